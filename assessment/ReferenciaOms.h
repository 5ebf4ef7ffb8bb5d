#pragma once

// Body-mass index for age against the WHO growth references Brazil's public
// health uses: the 2006 standards from birth to 1,856 days, the 2007
// reference from 61 to 228 months. z-scores, percentiles and the SISVAN
// categories. Pure: reads the shipped LMS table, no widgets, no database.

#include <QDate>
#include <QString>

#include <optional>

namespace Avaliacao::Oms {

// WHO's month: an age in months is the age in days divided by this.
inline constexpr double kDiasPorMes = 30.4375;
inline constexpr int kUltimoDia2006 = 1856;
inline constexpr int kPrimeiroMes2007 = 61;
inline constexpr int kUltimoMes2007 = 228;
// The SISVAN categories change column at five years.
inline constexpr int kDiasCincoAnos = 1826;

enum class Tabela { Oms2006, Oms2007 };

struct Lms {
    Tabela tabela = Tabela::Oms2006;
    double L = 0, M = 0, S = 0;
};

enum class Categoria { MagrezaAcentuada, Magreza, Eutrofia, RiscoDeSobrepeso, Sobrepeso, Obesidade, ObesidadeGrave };

// Whole days from birth to the consultation; none when the consultation
// comes before the birth or either date is missing.
std::optional<int> idadeEmDias(const QDate &nascimento, const QDate &consulta);

// The row as WHO's own software takes it: up to 1,856 days the 2006 row of
// the age rounded to whole days; beyond, the 2007 rows interpolated linearly
// at the exact age in months. None for a sex other than "M"/"F", a negative
// age or one above 228 months.
std::optional<Lms> lms(const QString &sexo, double dias);

// The z-score of a BMI (> 0), with WHO's restricted rule beyond ±3: there
// the distance is counted in units of the 2-to-3 SD distance at that age.
double escoreZ(const Lms &lms, double imc);
// The BMI at a z-score, the inverse of escoreZ.
double imcNoEscore(const Lms &lms, double z);
// 100·Φ(z).
double percentil(double z);

// The SISVAN category: the under-five column below 1,826 days, the five to
// nineteen column from there on.
Categoria categoria(double z, int dias);
QString nomeCategoria(Categoria categoria);  // "magreza acentuada", …
QString nomeTabela(Tabela tabela);           // "OMS 2006", "OMS 2007"

// What the sheet and the charts say about one BMI (> 0) at an age in whole
// days, from that age's row. z is rounded to the two decimals it is shown
// with, and the percentile and the category follow that z, so that what is
// read never contradicts itself.
struct ImcIdade {
    double z = 0;
    double percentil = 0;
    Categoria categoria = Categoria::Eutrofia;
};
ImcIdade avaliarImc(const Lms &lms, int dias, double imc);

}  // namespace Avaliacao::Oms
