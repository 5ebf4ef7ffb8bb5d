/*
 * Computes the derived measurements of a consultation from numbers already read from the cells.
 * The functions returning std::optional give no value when an input is not positive or the result
 * is not finite. The `!(x > 0)` form also rejects NaN. The two Calcula functions return 0 in place
 * of a value.
 */
#include "Formulas.h"

#include <cmath>

namespace Avaliacao {

namespace {

// Absurd inputs (a pasted 1e300) must not reach the screen as "inf".
std::optional<double> finito(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace

double CalculaGorduraPregas(const QString &sexo, const QString &cor, double triceps, double subescapular,
                            double idade)
{
    // Outside 0 to 18 years the result is 0. Any sex other than "M" takes the female formulas.
    if (idade < 0 || idade > 18)
        return 0;
    const double s = triceps + subescapular;
    if (sexo == QLatin1String("M")) {
        if (s > 35)
            return 0.783 * s + 1.6;
        const bool branco = cor == QLatin1String("BRANCO");
        double constante;
        if (idade < 12)
            constante = branco ? 1.7 : 3.5;
        else if (idade < 14)
            constante = branco ? 3.4 : 5.2;
        else
            constante = branco ? 5.5 : 6.8;
        // For example, a boy of 10 with "BRANCO" and folds summing 20 gets 1.21·20 − 0.008·400 −
        // 1.7 = 19.3.
        return 1.21 * s - 0.008 * s * s - constante;
    }
    if (s > 35)
        return 0.546 * s + 9.7;
    return 1.33 * s - 0.013 * s * s - 6.8;
}

double CalculaGorduraBioimpedancia(double idade, double resistencia, double peso, double altura)
{
    if (resistencia == 0)
        return 0;
    // Height squared over resistance gives the index. Lean mass then uses the coefficients of the
    // age band (up to 18, up to 29, older), and fat is the share of weight that is not lean.
    const double indice = altura * altura / resistencia;
    double massaMagra;
    if (idade <= 18)
        massaMagra = 0.61 * indice + 0.25 * peso + 1.31;
    else if (idade <= 29)
        massaMagra = 0.476 * indice + 0.295 * peso + 5.49;
    else
        massaMagra = 0.493 * indice + 0.141 * peso + 11.59;
    return (peso - massaMagra) / peso * 100;
}

std::optional<double> calculaIMC(double peso, double alturaCm)
{
    // Height comes in cm. For 70 kg and 175 cm, 70 / 1.75² ≈ 22.86.
    const double h = alturaCm / 100;
    if (!(peso > 0 && h > 0))
        return std::nullopt;
    return finito(peso / (h * h));
}

std::optional<double> calculaGEB(const QString &sexo, double peso, int idade)
{
    // Under 3 years there is no value. The bands are 3–9, 10–17 and 18 on; for example, a boy of 8
    // at 30 kg gets 22.7·30 + 495 = 1176.
    if (!(peso > 0) || idade < 3)
        return std::nullopt;
    const bool crianca = idade <= 9, adolescente = idade >= 10 && idade <= 17;
    if (sexo == QLatin1String("M"))
        return finito(crianca ? 22.7 * peso + 495 : adolescente ? 17.5 * peso + 651 : 15.3 * peso + 679);
    if (sexo == QLatin1String("F"))
        return finito(crianca ? 22.5 * peso + 499 : adolescente ? 12.2 * peso + 746 : 14.7 * peso + 496);
    return std::nullopt;
}

std::optional<double> calculaCMB(double perimetroBraco, double triceps)
{
    if (!(triceps > 0 && perimetroBraco > 0))
        return std::nullopt;
    // Triceps in mm times pi/10 gives cm; the result goes back to mm.
    return finito((perimetroBraco - 0.314 * triceps) * 10);
}

std::optional<double> calculaAMB(double cmb)
{
    if (!(cmb > 0))
        return std::nullopt;
    // 12.56 is about 4π. A CMB of 218.6 gives 47785.96 / 12.56 ≈ 3804.6.
    return finito(cmb * cmb / 12.56);
}

std::optional<double> calculaLDL(double colesterol, double hdl, double triglicerideos)
{
    if (!(colesterol > 0 && hdl > 0 && triglicerideos > 0))
        return std::nullopt;
    // Triglycerides over 5 stand for VLDL. For 200, 50 and 150 the result is 200 − (50 + 30) =
    // 120.
    return finito(colesterol - (hdl + triglicerideos / 5));
}

std::optional<double> calculaCasteli1(double colesterol, double hdl)
{
    if (!(colesterol > 0 && hdl > 0))
        return std::nullopt;
    // A total cholesterol of 200 with an HDL of 50 gives 4.
    return finito(colesterol / hdl);
}

std::optional<double> calculaCasteli2(double ldl, double hdl)
{
    if (!(ldl > 0 && hdl > 0))
        return std::nullopt;
    return finito(ldl / hdl);
}

}  // namespace Avaliacao
