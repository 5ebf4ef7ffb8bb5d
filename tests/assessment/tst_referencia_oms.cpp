// BMI for age against the WHO references: the row an age takes, z-scores
// with the restricted rule, percentiles and the SISVAN categories, checked
// against WHO's published tables.

#include "assessment/ReferenciaOms.h"

#include <QtTest>

#include <cmath>

using namespace Avaliacao::Oms;

// Checks the WHO BMI-for-age code. lms finds the L, M, S row for a sex and an age in days,
// interpolating between monthly rows. imcNoEscore and escoreZ convert between BMI and z on that
// row. avaliarImc, categoria, percentil and the text helpers turn a z into what the sheet and
// chart show. lerImc chains dates to days, finds the row and evaluates the BMI, and curva gives
// the chart's lines. The expected values are WHO's printed figures or interpolations written out
// in the data rows, and the metatype declaration lets Tabela be a data column.
Q_DECLARE_METATYPE(Avaliacao::Oms::Tabela)

class TstReferenciaOms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabelasPublicadas_data();
    void tabelasPublicadas();
    void linhaDaIdade_data();
    void linhaDaIdade();
    void foraDaReferencia_data();
    void foraDaReferencia();
    void regraRestrita();
    void escoreEImcSaoInversos();
    void percentis();
    void categoriasSisvan_data();
    void categoriasSisvan();
    void avaliacaoLeOEscoreComoEleAparece();
    void idadeEmDiasDasDatas();
    void textosDaLeitura_data();
    void textosDaLeitura();
    void percentisNosExtremos();
    void leituraSoDentroDaReferencia();
    void curvas();
};

void TstReferenciaOms::tabelasPublicadas_data()
{
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<double>("dias");
    QTest::addColumn<QList<double>>("sd");  // SD −3 … +3, as printed
    QTest::newRow("menino ao nascer") << "M" << 0.0 << QList<double>{10.2, 11.1, 12.2, 13.4, 14.8, 16.3, 18.1};
    QTest::newRow("menina ao nascer") << "F" << 0.0 << QList<double>{10.1, 11.1, 12.2, 13.3, 14.6, 16.1, 17.7};
    // This age is a whole number of months, so the row comes straight from the table with no
    // interpolation.
    QTest::newRow("menino 120 meses") << "M" << 120 * kDiasPorMes
                                      << QList<double>{12.8, 13.7, 14.9, 16.4, 18.5, 21.4, 26.1};
}

void TstReferenciaOms::tabelasPublicadas()
{
    QFETCH(QString, sexo);
    QFETCH(double, dias);
    QFETCH(QList<double>, sd);
    const auto linha = lms(sexo, dias);
    QVERIFY(linha);
    // sd is indexed from 0, so z = -3 reads sd[0] and z = +3 reads sd[6]. Rounding with round(x *
    // 10) / 10 matches the printed precision; the boys' birth median 13.4069 compares as 13.4.
    for (int z = -3; z <= 3; ++z)
        QCOMPARE(std::round(imcNoEscore(*linha, z) * 10) / 10, sd[z + 3]);
}

// The rows pin which table serves an age and how ages between monthly rows are filled in. Day 1856
// still uses 2006 for a girl. Day 1857 falls in 2007, between months 61 and 62. Each of L, M and S
// then moves linearly by the fraction dias / kDiasPorMes - 61 of its step to the next row.
void TstReferenciaOms::linhaDaIdade_data()
{
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<double>("dias");
    QTest::addColumn<Tabela>("tabela");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("S");
    const auto a2006 = Tabela::Oms2006;
    const auto a2007 = Tabela::Oms2007;
    QTest::newRow("último dia de 2006") << "F" << 1856.0 << a2006 << -0.5684 << 15.2798 << 0.09825;
    QTest::newRow("61 meses, primeira linha de 2007") << "F" << 61 * kDiasPorMes << a2007 << -0.8886 << 15.2441
                                                      << 0.09692;
    QTest::newRow("dia 1857, entre 61 e 62 meses")
        << "F" << 1857.0 << a2007 << -0.8886 + (1857 / kDiasPorMes - 61) * (-0.9068 + 0.8886)
        << 15.2441 + (1857 / kDiasPorMes - 61) * (15.2434 - 15.2441)
        << 0.09692 + (1857 / kDiasPorMes - 61) * (0.09738 - 0.09692);
    // Half a month past 120, so the expected L, M and S lie halfway between the rows for months
    // 120 and 121.
    QTest::newRow("meio mês interpola") << "M" << 120.5 * kDiasPorMes << a2007 << -1.74375 << 16.462 << 0.105875;
    // Days are rounded before the 2006 row is chosen. 730.4 becomes 730 and takes the lying-down
    // row, while 730.5 becomes 731 and the standing row, which is why M jumps from 15.7356 to
    // 16.0189.
    QTest::newRow("dias arredondados: 730,4 ainda deitado") << "M" << 730.4 << a2006 << -0.6473 << 15.7356 << 0.07771;
    QTest::newRow("dias arredondados: 730,5 já em pé") << "M" << 730.5 << a2006 << -0.6187 << 16.0189 << 0.07785;
    // 6939 is the last accepted day. The factors 0.0159, 0.0369 and 0.00009 are the steps from the
    // 227-month row to the 228-month row.
    QTest::newRow("6939 dias, entre 227 e 228 meses") << "M" << 6939.0 << a2007 << -0.8578 + (6939 / kDiasPorMes - 227) * 0.0159
                                         << 22.1514 + (6939 / kDiasPorMes - 227) * 0.0369
                                         << 0.12939 + (6939 / kDiasPorMes - 227) * 0.00009;
}

void TstReferenciaOms::linhaDaIdade()
{
    QFETCH(QString, sexo);
    QFETCH(double, dias);
    QFETCH(Tabela, tabela);
    QFETCH(double, L);
    QFETCH(double, M);
    QFETCH(double, S);
    const auto linha = lms(sexo, dias);
    QVERIFY(linha);
    QCOMPARE(linha->tabela, tabela);
    // Interpolation happens in doubles, so the values are compared within 1e-9 rather than
    // exactly.
    QVERIFY(std::abs(linha->L - L) < 1e-9);
    QVERIFY(std::abs(linha->M - M) < 1e-9);
    QVERIFY(std::abs(linha->S - S) < 1e-9);
}

// Day 6940 and 229 months both lie past the 228-month end. A negative age and an empty sex also
// give no row.
void TstReferenciaOms::foraDaReferencia_data()
{
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<double>("dias");
    QTest::newRow("229 meses") << "M" << 229 * kDiasPorMes;
    QTest::newRow("um dia além de 228 meses") << "F" << 6940.0;
    QTest::newRow("antes do nascimento") << "M" << -1.0;
    QTest::newRow("sexo vazio") << "" << 100.0;
}

void TstReferenciaOms::foraDaReferencia()
{
    QFETCH(QString, sexo);
    QFETCH(double, dias);
    QVERIFY(!lms(sexo, dias));
}

// WHO prints 23.821 as the girls' SD4 at 61 months; the plain LMS formula
// would put it at 3.80.
void TstReferenciaOms::regraRestrita()
{
    // The row used is the first 2007 row. escoreZ need only come within 0.005 of 4, but avaliarImc
    // must report exactly 4.0, since it keeps z at the two decimals it is shown with. imcNoEscore
    // at 4, rounded to three decimals, must give the printed 23.821.
    const auto linha = lms(QStringLiteral("F"), 61 * kDiasPorMes);
    QVERIFY(linha);
    QVERIFY(std::abs(escoreZ(*linha, 23.821) - 4.0) < 0.005);
    QCOMPARE(avaliarImc(*linha, 1857, 23.821).z, 4.0);
    QCOMPARE(std::round(imcNoEscore(*linha, 4) * 1000) / 1000, 23.821);
}

// Both sides of ±3 on both tables, lengths and heights included.
void TstReferenciaOms::escoreEImcSaoInversos()
{
    // The ages straddle both switches in the tables, 730/731 and 1856/1857, plus the ends. The z
    // values beyond ±3 exercise the restricted rule, which must stay invertible and keep BMI
    // rising with z.
    for (const double dias : {0.0, 730.0, 731.0, 1856.0, 1857.0, 120 * kDiasPorMes, 6939.0})
        for (const QString &sexo : {QStringLiteral("M"), QStringLiteral("F")}) {
            const auto linha = lms(sexo, dias);
            QVERIFY(linha);
            for (const double z : {-5.0, -3.5, -3.0, -2.0, 0.0, 1.0, 2.5, 3.0, 3.5, 5.0}) {
                const double imc = imcNoEscore(*linha, z);
                QVERIFY2(imc > 0 && std::abs(escoreZ(*linha, imc) - z) < 1e-9,
                         qPrintable(QStringLiteral("%1 %2 dias, z %3").arg(sexo).arg(dias).arg(z)));
            }
            QVERIFY(imcNoEscore(*linha, 3.5) > imcNoEscore(*linha, 3));
            QVERIFY(imcNoEscore(*linha, -3.5) < imcNoEscore(*linha, -3));
        }
}

// The percentile is the standard normal distribution at z, times 100. For example, z = -2 gives
// 2.275 and z = 1 gives 84.134, each within 0.001.
void TstReferenciaOms::percentis()
{
    const struct {
        double z, p;
    } casos[] = {{0, 50}, {1.23, 89.065}, {-2, 2.275}, {1, 84.134}, {4, 99.997}};
    for (const auto &c : casos)
        QVERIFY2(std::abs(percentil(c.z) - c.p) < 0.001, qPrintable(QString::number(c.z)));
}

void TstReferenciaOms::categoriasSisvan_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<int>("dias");
    QTest::addColumn<QString>("nome");
    const struct {
        double z;
        const char *ateCinco, *deCincoADezenove;
    } limites[] = {
        {-3.01, "magreza acentuada", "magreza acentuada"},
        {-3.00, "magreza", "magreza"},
        {-2.01, "magreza", "magreza"},
        {-2.00, "eutrofia", "eutrofia"},
        {1.00, "eutrofia", "eutrofia"},
        {1.01, "risco de sobrepeso", "sobrepeso"},
        {2.00, "risco de sobrepeso", "sobrepeso"},
        {2.01, "sobrepeso", "obesidade"},
        {3.00, "sobrepeso", "obesidade"},
        {3.01, "obesidade", "obesidade grave"},
    };
    // The columns change on day 1,826, inside the 2006 table.
    for (const auto &l : limites) {
        QTest::addRow("z %+.2f, 1825 dias", l.z) << l.z << 1825 << QString::fromUtf8(l.ateCinco);
        QTest::addRow("z %+.2f, 1826 dias", l.z) << l.z << 1826 << QString::fromUtf8(l.deCincoADezenove);
    }
}

void TstReferenciaOms::categoriasSisvan()
{
    QFETCH(double, z);
    QFETCH(int, dias);
    QFETCH(QString, nome);
    QCOMPARE(nomeCategoria(categoria(z, dias)), nome);
}

// A z of +1,004 is shown as +1,00: its category and percentile are those of
// +1,00, and a z just under 0 does not show as −0,00.
void TstReferenciaOms::avaliacaoLeOEscoreComoEleAparece()
{
    const auto linha = lms(QStringLiteral("M"), 3000);
    QVERIFY(linha);
    // The raw z of this BMI is 1.004. Once reduced to 1.00, it stays in eutrofia rather than the
    // sobrepeso that z above 1 gets on day 3000.
    const ImcIdade quaseUm = avaliarImc(*linha, 3000, imcNoEscore(*linha, 1.004));
    QCOMPARE(quaseUm.z, 1.0);
    QCOMPARE(quaseUm.categoria, Categoria::Eutrofia);
    QCOMPARE(quaseUm.percentil, percentil(1.0));
    const ImcIdade quaseZero = avaliarImc(*linha, 3000, imcNoEscore(*linha, -0.001));
    QCOMPARE(quaseZero.z, 0.0);
    // QCOMPARE treats -0.0 and 0.0 as equal, hence the separate sign check.
    QVERIFY(!std::signbit(quaseZero.z));
}

// Ages are whole days from birth to consultation. From 2000-01-01, 2018-12-31 gives 6939 (19 × 365
// + 5 leap days - 1), the last day lms accepts, and the day after gives 6940, which lms rejects. A
// consultation before birth or an invalid birth date gives no value.
void TstReferenciaOms::idadeEmDiasDasDatas()
{
    const QDate nascimento(2000, 1, 1);
    QCOMPARE(idadeEmDias(nascimento, QDate(2000, 1, 1)), std::optional<int>(0));
    QCOMPARE(idadeEmDias(nascimento, QDate(2018, 12, 31)), std::optional<int>(6939));
    QCOMPARE(idadeEmDias(nascimento, QDate(2019, 1, 1)), std::optional<int>(6940));
    QVERIFY(!lms(QStringLiteral("M"), *idadeEmDias(nascimento, QDate(2019, 1, 1))));
    QVERIFY(!idadeEmDias(nascimento, QDate(1999, 12, 31)));
    QVERIFY(!idadeEmDias(QDate(), QDate(2019, 1, 1)));
}

// What the sheet's reference cell, its tooltip and the chart's title say.
void TstReferenciaOms::textosDaLeitura_data()
{
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<QDate>("consulta");
    QTest::addColumn<double>("z");  // the BMI is the one at this z
    QTest::addColumn<QString>("faixa");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("resumo");
    // 3,652 days: 119.98 months, between the 2007 rows of 119 and 120.
    QTest::newRow("menino de 10 anos, sobrepeso")
        << "M" << QDate(2010, 1, 1) << QDate(2020, 1, 1) << 1.23 << "13,7 a 18,5"
        << "IMC/idade: escore-z +1,23 (percentil 89,1): sobrepeso (OMS 2007)" << "z +1,23 (sobrepeso)";
    // A consultation on the day of birth means age 0 and the 2006 table.
    QTest::newRow("menina ao nascer, magreza")
        << "F" << QDate(2024, 5, 2) << QDate(2024, 5, 2) << -2.5 << "11,1 a 14,6"
        << "IMC/idade: escore-z -2,50 (percentil 0,6): magreza (OMS 2006)" << "z -2,50 (magreza)";
    QTest::newRow("menino de um ano, eutrofia no limite")
        << "M" << QDate(2023, 3, 1) << QDate(2024, 3, 1) << 0.0 << "14,4 a 18,2"
        << "IMC/idade: escore-z +0,00 (percentil 50,0): eutrofia (OMS 2006)" << "z +0,00 (eutrofia)";
}

// Reading with a BMI of 0 still returns the row but no evaluation. That row then builds a BMI at
// exactly z, so the expected texts need no BMI figures. faixaEutrofia spans SD -2 to +1 of the
// row; for a girl at birth that is 11,1 a 14,6.
void TstReferenciaOms::textosDaLeitura()
{
    QFETCH(QString, sexo);
    QFETCH(QDate, nascimento);
    QFETCH(QDate, consulta);
    QFETCH(double, z);
    QFETCH(QString, faixa);
    QFETCH(QString, descricao);
    QFETCH(QString, resumo);
    const auto semImc = lerImc(sexo, nascimento, consulta, 0);
    QVERIFY(semImc);
    QVERIFY(!semImc->imc);
    const double imc = imcNoEscore(semImc->lms, z);
    const auto leitura = lerImc(sexo, nascimento, consulta, imc);
    QVERIFY(leitura && leitura->imc);
    QCOMPARE(faixaEutrofia(leitura->lms), faixa);
    QCOMPARE(Avaliacao::Oms::descricao(*leitura->imc, leitura->lms.tabela), descricao);
    QCOMPARE(Avaliacao::Oms::resumo(*leitura->imc), resumo);
}

// One decimal cannot tell z +3,8 from +4 or show a percentile of 100.
void TstReferenciaOms::percentisNosExtremos()
{
    // Percentiles show one decimal with a comma. z = 3 (99.865) still reads 99,9 and z = -3
    // (0.135) reads 0,1, but z = 3.8, whose percentile would round to 100,0, reads > 99,9.
    const struct {
        double z;
        const char *texto;
    } casos[] = {{3.0, "99,9"}, {3.8, "> 99,9"}, {4.0, "> 99,9"}, {-3.0, "0,1"}, {-3.8, "< 0,1"}, {-2.0, "2,3"}};
    for (const auto &c : casos)
        QCOMPARE(percentilTexto(percentil(c.z)), QString::fromUtf8(c.texto));
    // Scores keep two decimals with a comma, and negatives use a plain hyphen.
    QCOMPARE(escoreTexto(-0.5), QStringLiteral("-0,50"));
}

// lerImc returns nothing when any step fails: the day after the last one (6940), an invalid birth
// date, a consultation before birth, or an empty sex. Day 6939 still reads.
void TstReferenciaOms::leituraSoDentroDaReferencia()
{
    const QDate nascimento(2000, 1, 1);
    QVERIFY(lerImc(QStringLiteral("F"), nascimento, QDate(2018, 12, 31), 20));
    QVERIFY(!lerImc(QStringLiteral("F"), nascimento, QDate(2019, 1, 1), 20));
    QVERIFY(!lerImc(QStringLiteral("F"), QDate(), QDate(2010, 1, 1), 20));
    QVERIFY(!lerImc(QStringLiteral("F"), nascimento, QDate(1999, 6, 1), 20));
    QVERIFY(!lerImc(QString(), nascimento, QDate(2010, 1, 1), 20));
}

// The seven lines the chart draws: from birth to 228 months, ordered from
// −3 to +3 everywhere, the 24-month step kept, and the tables' values at
// their own ages.
void TstReferenciaOms::curvas()
{
    for (const QString &sexo : {QStringLiteral("M"), QStringLiteral("F")}) {
        // x is the age in months, from 0 to 228.
        const QList<QPointF> &mediana = curva(sexo, 0);
        QCOMPARE(mediana.first().x(), 0.0);
        QCOMPARE(mediana.last().x(), 228.0);
        for (int z = -3; z <= 3; ++z) {
            const QList<QPointF> &c = curva(sexo, z);
            QCOMPARE(c.size(), mediana.size());
            for (int i = 0; i < c.size(); ++i) {
                QCOMPARE(c[i].x(), mediana[i].x());
                QVERIFY(i == 0 || c[i].x() > c[i - 1].x());
                // Each line must lie strictly above the line one z below it, at every point.
                QVERIFY(z == -3 || c[i].y() > curva(sexo, z - 1)[i].y());
            }
        }
        // Finds the median point whose x, converted back to days, equals d. -1 marks a missing
        // point, and no M equals it, so the comparison fails.
        const auto dia = [&](double d) {
            for (const QPointF &p : mediana)
                if (std::abs(p.x() * kDiasPorMes - d) < 1e-6)
                    return p.y();
            return -1.0;
        };
        // Both sides of the 730/731 switch, the last 2006 day and the first 2007 month must all be
        // points on the median, at the tables' own values.
        QCOMPARE(dia(730), lms(sexo, 730)->M);
        QCOMPARE(dia(731), lms(sexo, 731)->M);
        QCOMPARE(dia(kUltimoDia2006), lms(sexo, kUltimoDia2006)->M);
        QCOMPARE(dia(61 * kDiasPorMes), lms(sexo, 61 * kDiasPorMes)->M);
    }
    // The first point is the boys' median at birth, and the second lies 7 days later, expressed in
    // months.
    QCOMPARE(curva(QStringLiteral("M"), 0).first().y(), 13.4069);
    QCOMPARE(curva(QStringLiteral("M"), 0)[1].x(), 7 / kDiasPorMes);
    QCOMPARE(std::round(curva(QStringLiteral("F"), 3).last().y() * 10) / 10, 36.2);
    // An empty sex, or a z outside -3 to +3, gives an empty line.
    QVERIFY(curva(QString(), 0).isEmpty());
    QVERIFY(curva(QStringLiteral("M"), 4).isEmpty());
}

// Nothing here needs widgets, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(TstReferenciaOms)
#include "tst_referencia_oms.moc"
