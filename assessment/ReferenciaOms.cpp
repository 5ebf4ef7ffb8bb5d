/*
 * Loads WHO BMI-for-age LMS parameters from a CSV once, split by sex into daily 2006 rows and
 * monthly 2007 rows, and turns a child's BMI into a z-score, percentile, category and pt-BR texts.
 * lms picks the parameters for an age in days: by rounded day up to kUltimoDia2006, by month
 * interpolated linearly beyond it. escoreZ and imcNoEscore invert each other, with a linear
 * extension past ±3. lerImc chains age, parameters and assessment, and curva caches the seven
 * z-curves per sex for charting.
 */
#include "ReferenciaOms.h"

#include "DadosReferencia.h"
#include "common/Formatos.h"

#include <array>
#include <cmath>
#include <vector>

namespace Avaliacao::Oms {

namespace {

struct Parametros {
    double L = 0, M = 0, S = 0;
};

struct PorSexo {
    std::vector<Parametros> dias2006;   // index: age in days, from 0
    std::vector<Parametros> meses2007;  // index: age in months − 61
};

struct Tabelas {
    PorSexo masculino, feminino;
};

const Tabelas &tabelas()
{
    // The lambda runs once, on the first call; a row out of order or a short table stops the
    // program through qFatal.
    static const Tabelas t = [] {
        Tabelas r;
        // Columns: reference, sex, unit, age, L, M, S, basis; sorted by
        // reference, sex and age, every age present.
        for (const QStringList &c : lerCsv(QStringLiteral("who_bmi_for_age.csv"))) {
            // Any sex other than "M" is stored as female, and any reference other than WHO2006 is
            // stored as monthly.
            PorSexo &sexo = c[1] == QLatin1String("M") ? r.masculino : r.feminino;
            const bool de2006 = c[0] == QLatin1String("WHO2006");
            std::vector<Parametros> &linhas = de2006 ? sexo.dias2006 : sexo.meses2007;
            // Each row's age must equal its position in its list. The first monthly row must carry
            // kPrimeiroMes2007; after three monthly rows the next must carry kPrimeiroMes2007 + 3.
            const int esperada = int(linhas.size()) + (de2006 ? 0 : kPrimeiroMes2007);
            if (c[3].toInt() != esperada)
                qFatal("who_bmi_for_age.csv: %s %s age %s out of order", qPrintable(c[0]), qPrintable(c[1]),
                       qPrintable(c[3]));
            linhas.push_back({c[4].toDouble(), c[5].toDouble(), c[6].toDouble()});
        }
        for (const PorSexo *s : {&r.masculino, &r.feminino})
            if (int(s->dias2006.size()) != kUltimoDia2006 + 1
                || int(s->meses2007.size()) != kUltimoMes2007 - kPrimeiroMes2007 + 1)
                qFatal("who_bmi_for_age.csv is incomplete");
        return r;
    }();
    return t;
}

Lms comTabela(Tabela tabela, const Parametros &p) { return {tabela, p.L, p.M, p.S}; }

// The BMI at z for |z| ≤ 3: M·(1 + L·S·z)^(1/L). No row has L = 0.
double desvio(const Lms &p, double z) { return p.M * std::pow(1 + p.L * p.S * z, 1 / p.L); }

}  // namespace

// The same day gives 0; invalid dates or a consultation before birth give no age.
std::optional<int> idadeEmDias(const QDate &nascimento, const QDate &consulta)
{
    if (!nascimento.isValid() || !consulta.isValid() || consulta < nascimento)
        return std::nullopt;
    return int(nascimento.daysTo(consulta));
}

std::optional<Lms> lms(const QString &sexo, double dias)
{
    const PorSexo *s = sexo == QLatin1String("M")   ? &tabelas().masculino
                       : sexo == QLatin1String("F") ? &tabelas().feminino
                                                    : nullptr;
    // !(dias >= 0) rejects NaN as well as negative ages.
    if (!s || !(dias >= 0))
        return std::nullopt;
    // Halves round away from zero: day 100.4 uses row 100, day 100.5 uses row 101.
    const double diaArredondado = std::round(dias);
    if (diaArredondado <= kUltimoDia2006)
        return comTabela(Tabela::Oms2006, s->dias2006[std::size_t(diaArredondado)]);
    // Past day 1,856 and short of 61 months lies less than a day that no
    // whole age in days reaches; the first 2007 row stands for it.
    const double meses = std::max(dias / kDiasPorMes, double(kPrimeiroMes2007));
    if (meses > kUltimoMes2007)
        return std::nullopt;
    // At 61.25 months, i is 0 and f is 0.25, so each parameter is a + 0.25·(b − a). At exactly the
    // last month f is 0, so no row past the end is read.
    const std::size_t i = std::size_t(std::floor(meses)) - kPrimeiroMes2007;
    const double f = meses - std::floor(meses);
    const Parametros &a = s->meses2007[i];
    if (f == 0)
        return comTabela(Tabela::Oms2007, a);
    const Parametros &b = s->meses2007[i + 1];
    return comTabela(Tabela::Oms2007, {a.L + f * (b.L - a.L), a.M + f * (b.M - a.M), a.S + f * (b.S - a.S)});
}

double escoreZ(const Lms &p, double imc)
{
    // The LMS z-score: ((BMI/M)^L − 1)/(L·S).
    const double z = (std::pow(imc / p.M, p.L) - 1) / (p.L * p.S);
    // Beyond ±3 the score grows linearly in steps of the distance between SD2 and SD3. With SD3
    // 30, SD2 26 and BMI 34, z is 3 + 4/4 = 4.
    if (z > 3) {
        const double sd3 = desvio(p, 3);
        return 3 + (imc - sd3) / (sd3 - desvio(p, 2));
    }
    if (z < -3) {
        const double sd3 = desvio(p, -3);
        return -3 + (imc - sd3) / (desvio(p, -2) - sd3);
    }
    return z;
}

double imcNoEscore(const Lms &p, double z)
{
    // Inverse of escoreZ, using the same linear extension beyond ±3.
    if (z > 3) {
        const double sd3 = desvio(p, 3);
        return sd3 + (z - 3) * (sd3 - desvio(p, 2));
    }
    if (z < -3) {
        const double sd3 = desvio(p, -3);
        return sd3 + (z + 3) * (desvio(p, -2) - sd3);
    }
    return desvio(p, z);
}

// The normal cumulative distribution as a percentage: z 0 gives 50, z 2 about 97.7.
double percentil(double z) { return 50 * std::erfc(-z / std::sqrt(2.0)); }

Categoria categoria(double z, int dias)
{
    // Under five years each band above z 1 is named one step milder.
    const bool menorDeCincoAnos = dias < kDiasCincoAnos;
    if (z < -3)
        return Categoria::MagrezaAcentuada;
    if (z < -2)
        return Categoria::Magreza;
    // Each upper bound is inclusive: z 1.00 is eutrofia, 1.01 is the next band.
    if (z <= 1)
        return Categoria::Eutrofia;
    if (z <= 2)
        return menorDeCincoAnos ? Categoria::RiscoDeSobrepeso : Categoria::Sobrepeso;
    if (z <= 3)
        return menorDeCincoAnos ? Categoria::Sobrepeso : Categoria::Obesidade;
    return menorDeCincoAnos ? Categoria::Obesidade : Categoria::ObesidadeGrave;
}

QString nomeCategoria(Categoria categoria)
{
    // The order must match the Categoria enumerators, since the enum value is the index.
    static const std::array<const char *, 7> nomes{"magreza acentuada", "magreza", "eutrofia", "risco de sobrepeso",
                                                   "sobrepeso", "obesidade", "obesidade grave"};
    return QString::fromUtf8(nomes[std::size_t(categoria)]);
}

QString nomeTabela(Tabela tabela)
{
    return tabela == Tabela::Oms2006 ? QStringLiteral("OMS 2006") : QStringLiteral("OMS 2007");
}

ImcIdade avaliarImc(const Lms &lms, int dias, double imc)
{
    // Adding 0 turns a rounded −0 into 0, which reads "+0,00" and not "-0,00".
    const double z = std::round(escoreZ(lms, imc) * 100) / 100 + 0.0;
    return {z, percentil(z), categoria(z, dias)};
}

std::optional<LeituraImc> lerImc(const QString &sexo, const QDate &nascimento, const QDate &consulta, double imc)
{
    const std::optional<int> dias = idadeEmDias(nascimento, consulta);
    if (!dias)
        return std::nullopt;
    const std::optional<Lms> linha = lms(sexo, *dias);
    if (!linha)
        return std::nullopt;
    LeituraImc l{*linha, *dias, std::nullopt};
    // A BMI of zero or less still returns the parameters and age, with no assessment.
    if (imc > 0)
        l.imc = avaliarImc(*linha, *dias, imc);
    return l;
}

QString faixaEutrofia(const Lms &lms)
{
    const QLocale &br = Formatos::ptBR();
    // The eutrofia band runs from z −2 to +1, matching the bounds in categoria.
    return br.toString(imcNoEscore(lms, -2), 'f', 1) + QStringLiteral(" a ") + br.toString(imcNoEscore(lms, 1), 'f', 1);
}

QString escoreTexto(double z)
{
    const QString t = Formatos::ptBR().toString(z, 'f', 2);
    // Zero also gets a sign and reads "+0,00".
    return z >= 0 ? QLatin1Char('+') + t : t;
}

QString percentilTexto(double percentil)
{
    // At one decimal a z beyond about ±3,7 would read 100,0 or 0,0, which
    // no child can be.
    const double p = std::round(percentil * 10) / 10;
    // For example, 99.96 rounds to 100.0 and reads "> 99,9".
    if (p >= 100)
        return QStringLiteral("> 99,9");
    if (p <= 0)
        return QStringLiteral("< 0,1");
    return Formatos::ptBR().toString(p, 'f', 1);
}

QString descricao(const ImcIdade &a, Tabela tabela)
{
    return QStringLiteral("IMC/idade: escore-z %1 (percentil %2): %3 (%4)")
        .arg(escoreTexto(a.z), percentilTexto(a.percentil), nomeCategoria(a.categoria), nomeTabela(tabela));
}

QString resumo(const ImcIdade &a)
{
    return QStringLiteral("z %1 (%2)").arg(escoreTexto(a.z), nomeCategoria(a.categoria));
}

// ---------------------------------------------------------------- curves

namespace {

using CurvasPorEscore = std::array<QList<QPointF>, 7>;  // z −3 … +3

CurvasPorEscore construirCurvas(const QString &sexo)
{
    std::vector<double> dias;
    // Weekly points through the 2006 range. When d first passes 730, days 730 and 731 are inserted
    // before it, so after 728 come 730, 731 and 735.
    for (int d = 0; d <= kUltimoDia2006; d += 7) {
        // The standard steps from length to height between these two days.
        if (d > 730 && dias.back() < 730)
            dias.insert(dias.end(), {730, 731});
        dias.push_back(d);
    }
    // Adds the last daily row when the weekly steps miss it, then one point per whole month of the
    // 2007 range.
    if (dias.back() != kUltimoDia2006)
        dias.push_back(kUltimoDia2006);
    for (int m = kPrimeiroMes2007; m <= kUltimoMes2007; ++m)
        dias.push_back(m * kDiasPorMes);

    CurvasPorEscore c;
    for (const double d : dias) {
        const Lms linha = *lms(sexo, d);
        for (int z = -3; z <= 3; ++z)
            c[std::size_t(z + 3)].append(QPointF(d / kDiasPorMes, imcNoEscore(linha, z)));
    }
    return c;
}

}  // namespace

const QList<QPointF> &curva(const QString &sexo, int z)
{
    // Both sexes are built on the first call and kept for the program's life, so the returned
    // references stay valid; a z outside −3…3 or any other sex gets the empty list.
    static const CurvasPorEscore masculino = construirCurvas(QStringLiteral("M")),
                                 feminino = construirCurvas(QStringLiteral("F"));
    static const QList<QPointF> nenhuma;
    if (z < -3 || z > 3)
        return nenhuma;
    if (sexo == QLatin1String("M"))
        return masculino[std::size_t(z + 3)];
    if (sexo == QLatin1String("F"))
        return feminino[std::size_t(z + 3)];
    return nenhuma;
}

}  // namespace Avaliacao::Oms
