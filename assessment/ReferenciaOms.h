#pragma once

// Body-mass index for age against the WHO growth references Brazil's public
// health uses: the 2006 standards from birth to 1,856 days, the 2007
// reference from 61 to 228 months. z-scores, percentiles and the SISVAN
// categories. Pure: reads the shipped LMS table, no widgets, no database.

#include <QDate>
#include <QList>
#include <QPointF>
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

// Outside eutrofia: what lights the sheet's lamp.
inline bool foraDaEutrofia(const ImcIdade &a) { return a.z < -2 || a.z > 1; }

// A child's BMI on a consultation, as the sheet and the charts show it:
// none when the sex is not "M"/"F", a date is missing or the age lies
// outside the references; `imc` only when a BMI (> 0) was measured.
struct LeituraImc {
    Lms lms;
    int dias = 0;
    std::optional<ImcIdade> imc;
};
std::optional<LeituraImc> lerImc(const QString &sexo, const QDate &nascimento, const QDate &consulta, double imc);

// "13,7 a 18,5": the eutrofia range of the row's age in kg/m² (the BMI at z
// −2 and at z +1), one decimal.
QString faixaEutrofia(const Lms &lms);
// "IMC/idade: escore-z +1,23 (percentil 89,1): eutrofia (OMS 2007)"
QString descricao(const ImcIdade &a, Tabela tabela);
// "z +1,23 (eutrofia)"
QString resumo(const ImcIdade &a);
// "+1,23": a z-score always with its sign.
QString escoreTexto(double z);
// "89,1"; beyond what one decimal can tell apart, "> 99,9" and "< 0,1".
QString percentilTexto(double percentil);

// The BMI at a whole z from −3 to +3 over the whole reference, as (age in
// months, kg/m²): weekly from birth through day 1,856, with days 730 and
// 731 on both sides of the step from length to height, then every month
// from 61 to 228. Empty for a sex other than "M"/"F". Built once per sex.
const QList<QPointF> &curva(const QString &sexo, int z);

}  // namespace Avaliacao::Oms
