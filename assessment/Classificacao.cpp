/*
 * Maps a row, the value read from its cell, the consultation's age text and the sex to a
 * Referencia, which holds the "Val. Normal" text and whether the lamp is lit. The anthropometric
 * rows read the age as whole years and may consult the age-and-sex tables. The laboratory rows go
 * through `exame`, which reads the age as a decimal. Three helpers set the lamp: over a limit,
 * under a limit, or outside a range. An empty Referencia blanks the text and leaves the lamp off,
 * while no result leaves the row as it is.
 */
#include "Classificacao.h"

#include "TabelasReferencia.h"
#include "common/Formatos.h"

#include <cmath>

namespace Avaliacao {

namespace {

using Resultado = std::optional<Referencia>;

const QString kIndefinido = QStringLiteral("INDEF.");

// The limit itself does not light the lamp. A glicemia of 100 stays off and 100,1 lights it.
Referencia acimaDe(const QString &texto, double valor, double limite) { return {texto, valor > limite}; }

// Low values are flagged only when something was typed: an empty cell reads 0.
Referencia abaixoDe(const QString &texto, double valor, double limite)
{
    // A ferritin of 0 (empty cell) stays off, 11 lights it, and exactly 12 does not.
    return {texto, valor > 0 && valor < limite};
}

Referencia foraDaFaixa(const QString &texto, double valor, double minimo, double maximo)
{
    // Both bounds are inside the range. A TSH of 6,5 at age 15 stays off and 6,6 lights it, while
    // an empty cell (0) never lights.
    return {texto, valor > 0 && (valor < minimo || valor > maximo)};
}

bool masculino(const QString &sexo) { return sexo == QLatin1String("M"); }
bool feminino(const QString &sexo) { return sexo == QLatin1String("F"); }

// "< " and the table value in its shortest form ("< 147", "< 7,5").
Resultado porTabela(const TabelaReferencia &tabela, double valor, int idade, const QString &sexo)
{
    // The table gives the limit for that sex and whole age. When it has none, the row gets a blank
    // text and an unlit lamp rather than no result.
    const auto limite = tabela.valor(sexo, idade);
    if (!limite)
        return Referencia{};
    return acimaDe(QStringLiteral("< ") + Formatos::geral(*limite), valor, *limite);
}

Resultado imc(double v, const QString &idade, const QString &sexo)
{
    // Up to and including 18 years the row is blanked, so an adult range never classifies a child.
    if (idadeInteira(idade) <= 18)
        return Referencia{};
    // For a man, 25 stays off and 25,1 lights the lamp. A sex other than "M"/"F" gives no result,
    // so the row is left unchanged.
    if (masculino(sexo))
        return foraDaFaixa(QStringLiteral("19,1 a 25"), v, 19.1, 25);
    if (feminino(sexo))
        return foraDaFaixa(QStringLiteral("18,1 a 24"), v, 18.1, 24);
    return std::nullopt;
}

Resultado cintura(double v, const QString &idade, const QString &sexo)
{
    const int a = idadeInteira(idade);
    // Under 5 years the row is blanked. From 5 to 17 the limit comes from TabelaCA. From 18 on, a
    // fixed limit by sex applies.
    if (a <= 4)
        return Referencia{};
    if (a <= 17)
        return porTabela(TabelaCA, v, a, sexo);
    if (masculino(sexo))
        return acimaDe(QStringLiteral("< 94"), v, 94);
    if (feminino(sexo))
        return acimaDe(QStringLiteral("< 80 "), v, 80);
    return std::nullopt;
}

Resultado insulina(double v, const QString &idade, const QString &sexo)
{
    const int a = idadeInteira(idade);
    // Up to 6 years the row shows INDEF. From 7 to 18 the limit comes from TabelaInsulina. Above
    // 18 the limit is one value for either sex, so an unknown sex still classifies.
    if (a <= 6)
        return Referencia{kIndefinido};
    if (a <= 18)
        return porTabela(TabelaInsulina, v, a, sexo);
    return acimaDe(QStringLiteral("< 12"), v, 12);
}

// `a` is a decimal age here, so 1,9 years still counts as under 2 and shows the undefined text.
// Each exam compares against thresholds for its age band.
Resultado exame(Linha linha, double v, double a, const QString &sexo)
{
    switch (linha) {
    case Linha::Glicemia:
        return a < 2 ? Referencia{kIndefinido} : acimaDe(QStringLiteral("< 100"), v, 100);
    case Linha::Glicemia120:
        if (a < 2)
            return Referencia{kIndefinido};
        // Ages of 20 and under use 120. An age of 20,5 already uses the 200 limit.
        return a <= 20 ? acimaDe(QStringLiteral("< 120"), v, 120) : acimaDe(QStringLiteral("< 200"), v, 200);
    case Linha::Colesterol:
        if (a < 2)
            return Referencia{kIndefinido};
        return a <= 20 ? acimaDe(QStringLiteral("< 170"), v, 170) : acimaDe(QStringLiteral("< 200"), v, 200);
    case Linha::HDL:
        if (a < 2)
            return Referencia{QStringLiteral("INDEF")};
        if (a > 10 && a <= 20)
            return abaixoDe(QStringLiteral("> 35"), v, 35);
        return abaixoDe(QStringLiteral("> 40"), v, 40);
    case Linha::LDL:
        return a < 2 ? Referencia{kIndefinido} : acimaDe(QStringLiteral("< 100"), v, 100);
    case Linha::Trigli:
        if (a < 2)
            return Referencia{kIndefinido};
        if (a <= 10)
            return acimaDe(QStringLiteral("< 100"), v, 100);
        return a <= 20 ? acimaDe(QStringLiteral("< 130"), v, 130) : acimaDe(QStringLiteral("< 150"), v, 150);
    case Linha::TSH:
        if (a < 2)
            return Referencia{kIndefinido};
        return a <= 20 ? foraDaFaixa(QStringLiteral("0,25 a 6,50"), v, 0.25, 6.5)
                       : foraDaFaixa(QStringLiteral("0,40 a 5,00"), v, 0.4, 5);
    case Linha::T4L:
        return a < 2 ? Referencia{kIndefinido} : foraDaFaixa(QStringLiteral("1,40 a 3,80"), v, 1.4, 3.8);
    case Linha::Acido:
        // Uric acid and both Castelli indices need at least 20 years. Homocysteine and CRP below
        // need more than 20, so exactly 20 shows INDEF for them.
        if (a < 20)
            return Referencia{kIndefinido};
        if (masculino(sexo))
            return foraDaFaixa(QStringLiteral("3,40 a 7,20"), v, 3.4, 7.2);
        if (feminino(sexo))
            return foraDaFaixa(QStringLiteral("2,40 a 6,00"), v, 2.4, 6);
        return std::nullopt;
    case Linha::Casteli1:
        if (a < 20)
            return Referencia{kIndefinido};
        if (masculino(sexo))
            return acimaDe(QStringLiteral("< 4,9"), v, 4.9);
        if (feminino(sexo))
            return acimaDe(QStringLiteral("< 4,3"), v, 4.3);
        return std::nullopt;
    case Linha::Casteli2:
        if (a < 20)
            return Referencia{kIndefinido};
        if (masculino(sexo))
            return acimaDe(QStringLiteral("< 3,3"), v, 3.3);
        if (feminino(sexo))
            return acimaDe(QStringLiteral("< 2,9"), v, 2.9);
        return std::nullopt;
    case Linha::Ferritina:
        return a < 2 ? Referencia{kIndefinido} : abaixoDe(QStringLiteral("> 12"), v, 12);
    case Linha::Hemoglobina:
        if (a < 2)
            return Referencia{kIndefinido};
        // Up to 10 years only a low value lights the lamp, whatever the sex. Above 10 the range
        // depends on the sex.
        if (a <= 10)
            return abaixoDe(QStringLiteral("> 11,5"), v, 11.5);
        if (masculino(sexo))
            return foraDaFaixa(QStringLiteral("13,50 a 18,00"), v, 13.5, 18);
        if (feminino(sexo))
            return foraDaFaixa(QStringLiteral("11,50 a 15,40"), v, 11.5, 15.4);
        return std::nullopt;
    case Linha::Homocisteina:
        return a > 20 ? acimaDe(QStringLiteral("< 31"), v, 31) : Referencia{kIndefinido};
    case Linha::PCR:
        return a > 20 ? acimaDe(QStringLiteral("< 3"), v, 3) : Referencia{kIndefinido};
    default:
        return std::nullopt;
    }
}

}  // namespace

int idadeInteira(const QString &idade)
{
    // Whole years; a fractional text ("8,5") counts its whole years.
    const double anos = std::trunc(idadeDecimal(idade));
    // Clamping to ±1000 before the conversion keeps a huge typed age within int. For example,
    // "1e12" becomes 1000 and "-3,7" truncates to -3.
    return anos > 1000 ? 1000 : anos < -1000 ? -1000 : int(anos);
}

double idadeDecimal(const QString &idade) { return Formatos::lerNumero(idade); }

std::optional<Referencia> classificar(Linha linha, double valor, const QString &idade, const QString &sexo)
{
    // PT, CMB and AMB read only their table by whole age. Every row not listed falls through to
    // `exame` with the decimal age.
    switch (linha) {
    case Linha::IMC:
        return imc(valor, idade, sexo);
    case Linha::PT:
        return porTabela(TabelaPT, valor, idadeInteira(idade), sexo);
    case Linha::CMB:
        return porTabela(TabelaCMB, valor, idadeInteira(idade), sexo);
    case Linha::AMB:
        return porTabela(TabelaAMB, valor, idadeInteira(idade), sexo);
    case Linha::CA:
        return cintura(valor, idade, sexo);
    case Linha::Insulina:
        return insulina(valor, idade, sexo);
    default:
        return exame(linha, valor, idadeDecimal(idade), sexo);
    }
}

}  // namespace Avaliacao
