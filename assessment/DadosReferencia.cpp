/*
 * Reads the CSV files compiled into the program as resources, and builds two lookups from them.
 * One is the children's BMI-for-age percentile curves per sex. The other is the upper-arm
 * percentile rows keyed by measure and sex. Each lookup is built inside a function-local static,
 * so the file is parsed on the first call only and later calls return the same object.
 */
#include "DadosReferencia.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <cmath>

// Resources of a static library are registered by hand before first use.
static void registrarRecursos() { Q_INIT_RESOURCE(assessment); }

namespace Avaliacao {

QList<QStringList> lerCsv(const QString &nome)
{
    registrarRecursos();
    QFile arquivo(QStringLiteral(":/avaliacao/") + nome);
    // A missing resource ends the program through qFatal instead of returning an empty table.
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("reference data %s is missing from the program", qPrintable(nome));
    QTextStream in(&arquivo);
    QList<QStringList> linhas;
    in.readLine();  // header
    while (!in.atEnd()) {
        // Blank lines are dropped. Fields are split at every comma, so a field cannot contain one.
        const QString linha = in.readLine().trimmed();
        if (!linha.isEmpty())
            linhas.append(linha.split(QLatin1Char(',')));
    }
    return linhas;
}

namespace {

struct Curvas {
    CurvasPorSexo masculino, feminino, nenhuma;
};

const Curvas &curvas()
{
    static const Curvas c = [] {
        Curvas r;
        // Columns: sex, agemos, L, M, S, P3 … P97.
        const int primeiroPercentil = 5;
        for (const QStringList &campos : lerCsv(QStringLiteral("cdc_bmi_for_age.csv"))) {
            // Any sex column other than "M" is filed under feminino. `nenhuma` is never filled, so
            // it stays ten empty curves.
            CurvasPorSexo &destino = campos[0] == QLatin1String("M") ? r.masculino : r.feminino;
            const double meses = campos[1].toDouble();
            for (int p = 0; p < kPercentisIMC; ++p) {
                // Percentile p is read from column 5 + p. Each value is rounded to six decimals;
                // for example, 14.7338216 becomes 14.733822.
                const double imc = std::round(campos[primeiroPercentil + p].toDouble() * 1e6) / 1e6;
                destino[p].append(QPointF(meses, imc));
            }
        }
        return r;
    }();
    return c;
}

using TabelasBraco = QHash<QString, QList<LinhaBraco>>;

QString chave(MedidaBraco medida, const QString &sexo)
{
    // The names are indexed by the MedidaBraco value, so their order must follow Triceps, CMB,
    // AMB. Each name is joined to the sex in the same way as the keys built from the file.
    static const char *nomes[] = {"triceps", "arm_muscle_circumference", "arm_muscle_area"};
    return QLatin1String(nomes[int(medida)]) + QLatin1Char('/') + sexo;
}

const TabelasBraco &tabelasBraco()
{
    static const TabelasBraco t = [] {
        TabelasBraco r;
        // Columns: measure, sex, age group "1-1.9", p5 … p95.
        for (const QStringList &campos : lerCsv(QStringLiteral("frisancho_1981_arm.csv"))) {
            LinhaBraco linha;
            // The group "1-1.9" gives de = 1 and ate = 1.9. A group without a dash leaves ate at
            // 0.
            const QStringList faixa = campos[2].split(QLatin1Char('-'));
            linha.de = faixa.value(0).toDouble();
            linha.ate = faixa.value(1).toDouble();
            for (int i = 0; i < 7; ++i)
                linha.valores[i] = campos[3 + i].toInt();
            // Rows are appended under "measure/sex" in the order they appear in the file.
            r[campos[0] + QLatin1Char('/') + campos[1]].append(linha);
        }
        return r;
    }();
    return t;
}

}  // namespace

const CurvasPorSexo &curvasIMC(const QString &sexo)
{
    if (sexo == QLatin1String("M"))
        return curvas().masculino;
    if (sexo == QLatin1String("F"))
        return curvas().feminino;
    return curvas().nenhuma;
}

const QList<LinhaBraco> &tabelaBraco(MedidaBraco medida, const QString &sexo)
{
    static const QList<LinhaBraco> vazia;
    const auto it = tabelasBraco().constFind(chave(medida, sexo));
    // An unknown measure/sex pair returns a static empty list, so the caller always gets a valid
    // reference.
    return it == tabelasBraco().cend() ? vazia : *it;
}

}  // namespace Avaliacao
