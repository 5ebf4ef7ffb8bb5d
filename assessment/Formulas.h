#pragma once

// Values derived from the measurements of a consultation. Pure arithmetic:
// the sheet reads its cells, calls these and decides what to show.
// An empty optional means the value cannot be derived from these inputs.

#include <QString>

#include <optional>

namespace Avaliacao {

// Body fat (%) from the triceps and subscapular skinfolds (mm); 0 outside
// ages 0 to 18. Only "M" takes the boys' equations, and only "BRANCO" the
// white boys' constants.
double CalculaGorduraPregas(const QString &sexo, const QString &cor, double triceps, double subescapular,
                            double idade);

// Body fat (%) from resistance (ohm), weight (kg) and height (cm); 0 when
// the resistance is 0.
double CalculaGorduraBioimpedancia(double idade, double resistencia, double peso, double altura);

// kg/m² from weight (kg) and height (cm).
std::optional<double> calculaIMC(double peso, double alturaCm);

// kcal/day; there is no equation below 3 years or for a sex other than "M"/"F".
std::optional<double> calculaGEB(const QString &sexo, double peso, int idade);

// Arm muscle circumference in mm from the arm circumference (cm) and the
// triceps skinfold (mm).
std::optional<double> calculaCMB(double perimetroBraco, double triceps);

// Arm muscle area in mm² from the arm muscle circumference in mm.
std::optional<double> calculaAMB(double cmb);

// Lipid indices from total cholesterol, HDL and triglycerides.
std::optional<double> calculaLDL(double colesterol, double hdl, double triglicerideos);
std::optional<double> calculaCasteli1(double colesterol, double hdl);
std::optional<double> calculaCasteli2(double ldl, double hdl);

}  // namespace Avaliacao
