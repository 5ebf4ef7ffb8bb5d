// The derivations of the consultation sheet as pure arithmetic: every band
// and constant, shown as the sheet shows them.

#include "assessment/Formulas.h"
#include "common/Formatos.h"

#include <QtTest>

using namespace Avaliacao;

// Each _data slot below declares columns and rows, and QtTest then runs the slot of the same name
// once per row with that row's values.
class TstFormulas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gorduraPregas_data();
    void gorduraPregas();
    void gorduraBioimpedancia_data();
    void gorduraBioimpedancia();
    void gastoEnergeticoBasal_data();
    void gastoEnergeticoBasal();
    void imcBracoELipidios();
    void entradasAbsurdasNaoDaoInfinito();
};

// Rows walk each age, sex and colour band of the skinfold estimate and its edges; results are
// compared as displayed text, so they only have to agree to two decimals.
void TstFormulas::gorduraPregas_data()
{
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QString>("cor");
    QTest::addColumn<double>("triceps");
    QTest::addColumn<double>("subescapular");
    QTest::addColumn<double>("idade");
    QTest::addColumn<QString>("esperado");

    // Worked: S = 10 + 8 = 18 gives 1.21·18 − 0.008·324 = 19.188, and 1.70 less, as in the 11.9
    // row, is 17.488, shown as 17,49.
    QTest::newRow("white boy of 10") << "M" << "BRANCO" << 10.0 << 8.0 << 10.0 << "17,49";
    QTest::newRow("girl of 10") << "F" << "BRANCO" << 12.0 << 10.0 << 10.0 << "16,17";
    QTest::newRow("boy, sum 40") << "M" << "NEGRO" << 25.0 << 15.0 << 10.0 << "32,92";
    // S = 20: 1.21·S − 0.008·S² = 21.
    QTest::newRow("white boy 11.9") << "M" << "BRANCO" << 10.0 << 10.0 << 11.9 << "19,30";
    // With S = 20 these rows differ only in how far they sit below that 21: 1.70 before 12, 3.40
    // from 12 until 14, and 5.50 from 14 to 18 inclusive, so 12 and 14 each open a band.
    QTest::newRow("white boy 12") << "M" << "BRANCO" << 10.0 << 10.0 << 12.0 << "17,60";
    QTest::newRow("white boy 13.9") << "M" << "BRANCO" << 10.0 << 10.0 << 13.9 << "17,60";
    QTest::newRow("white boy 14") << "M" << "BRANCO" << 10.0 << 10.0 << 14.0 << "15,50";
    QTest::newRow("white boy 18") << "M" << "BRANCO" << 10.0 << 10.0 << 18.0 << "15,50";
    // Black boys sit 3.50, 5.20 and 6.80 below the same 21 in those bands.
    QTest::newRow("black boy 11") << "M" << "NEGRO" << 10.0 << 10.0 << 11.0 << "17,50";
    QTest::newRow("black boy 12") << "M" << "NEGRO" << 10.0 << 10.0 << 12.0 << "15,80";
    QTest::newRow("black boy 14") << "M" << "NEGRO" << 10.0 << 10.0 << 14.0 << "14,20";
    // Any colour other than BRANCO takes the NEGRO values.
    QTest::newRow("other colour is not white") << "M" << "PARDO" << 10.0 << 10.0 << 14.0 << "14,20";
    QTest::newRow("girl, sum 20") << "F" << "NEGRO" << 10.0 << 10.0 << 16.0 << "14,60";
    QTest::newRow("girl, sum 40") << "F" << "BRANCO" << 20.0 << 20.0 << 16.0 << "31,54";
    // Any sex other than M takes the girls' values, which at sum 20 depend on neither colour nor
    // age.
    QTest::newRow("other sex takes girls'") << "X" << "BRANCO" << 10.0 << 10.0 << 10.0 << "14,60";
    // Sum 35 still takes the quadratic: 1.21·35 − 0.008·1225 = 32.55, less 1.70 is 30.85; any sum
    // above 35 takes the linear form.
    QTest::newRow("sum exactly 35 is quadratic") << "M" << "BRANCO" << 20.0 << 15.0 << 10.0 << "30,85";
    QTest::newRow("sum 35.5 is linear") << "M" << "BRANCO" << 20.0 << 15.5 << 10.0 << "29,40";
    // Ages past 18, and negative ages, fall in no band and give 0.
    QTest::newRow("age 18.5") << "M" << "BRANCO" << 10.0 << 10.0 << 18.5 << "0,00";
    QTest::newRow("age 19, girl") << "F" << "BRANCO" << 10.0 << 10.0 << 19.0 << "0,00";
    QTest::newRow("negative age") << "M" << "BRANCO" << 10.0 << 10.0 << -1.0 << "0,00";
}

void TstFormulas::gorduraPregas()
{
    QFETCH(QString, sexo);
    QFETCH(QString, cor);
    QFETCH(double, triceps);
    QFETCH(double, subescapular);
    QFETCH(double, idade);
    QFETCH(QString, esperado);
    // doisDecimais renders the result as the sheet shows it, with a decimal comma and two places.
    QCOMPARE(Formatos::doisDecimais(CalculaGorduraPregas(sexo, cor, triceps, subescapular, idade)), esperado);
}

// Weight and height stay fixed, so only the age band moves the result: 18 and below use the child
// equation, above 18 up to 29 inclusive the next one, and above 29 the last.
void TstFormulas::gorduraBioimpedancia_data()
{
    QTest::addColumn<double>("idade");
    QTest::addColumn<double>("resistencia");
    QTest::addColumn<double>("peso");
    QTest::addColumn<double>("altura");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("child of 10") << 10.0 << 600.0 << 35.0 << 140.0 << "14,32";
    QTest::newRow("adult of 25") << 25.0 << 500.0 << 70.0 << 170.0 << "23,35";
    QTest::newRow("adult of 30") << 30.0 << 500.0 << 70.0 << 170.0 << "28,64";
    QTest::newRow("exactly 29 is 18 to 29") << 29.0 << 500.0 << 70.0 << 170.0 << "23,35";
    QTest::newRow("exactly 18 is a child") << 18.0 << 500.0 << 70.0 << 170.0 << "22,76";
    QTest::newRow("18.5 is 18 to 29") << 18.5 << 500.0 << 70.0 << 170.0 << "23,35";
    QTest::newRow("29.5 is above 29") << 29.5 << 500.0 << 70.0 << 170.0 << "28,64";
    // Zero resistance yields 0.
    QTest::newRow("no resistance") << 30.0 << 0.0 << 70.0 << 170.0 << "0,00";
    // A hair below zero shows as zero, not "-0,00".
    QTest::newRow("boy of 18 at zero") << 18.0 << 928.7 << 30.5 << 181.2 << "0,00";
}

void TstFormulas::gorduraBioimpedancia()
{
    QFETCH(double, idade);
    QFETCH(double, resistencia);
    QFETCH(double, peso);
    QFETCH(double, altura);
    QFETCH(QString, esperado);
    QCOMPARE(Formatos::doisDecimais(CalculaGorduraBioimpedancia(idade, resistencia, peso, altura)), esperado);
}

void TstFormulas::gastoEnergeticoBasal_data()
{
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<int>("idade");
    QTest::addColumn<double>("peso");
    QTest::addColumn<QString>("esperado");  // empty: no equation

    // Weight 10 in the edge rows isolates the age bands: boys give 722 from 3 to 9, 826 from 10 to
    // 17 and 832 from 18; girls give 724, 868 and 643.
    QTest::newRow("boy of 7") << "M" << 7 << 20.0 << "949";
    QTest::newRow("girl of 12") << "F" << 12 << 40.0 << "1234";
    QTest::newRow("man of 30") << "M" << 30 << 70.0 << "1750";
    // Under 3, with an empty sex or with no weight there is no equation, and the optional stays
    // empty.
    QTest::newRow("child of 2") << "M" << 2 << 20.0 << "";
    QTest::newRow("boy of 3") << "M" << 3 << 10.0 << "722";
    QTest::newRow("boy of 9") << "M" << 9 << 10.0 << "722";
    QTest::newRow("boy of 10") << "M" << 10 << 10.0 << "826";
    QTest::newRow("boy of 17") << "M" << 17 << 10.0 << "826";
    QTest::newRow("man of 18") << "M" << 18 << 10.0 << "832";
    QTest::newRow("girl of 3") << "F" << 3 << 10.0 << "724";
    QTest::newRow("girl of 9") << "F" << 9 << 10.0 << "724";
    QTest::newRow("girl of 10") << "F" << 10 << 10.0 << "868";
    QTest::newRow("girl of 17") << "F" << 17 << 10.0 << "868";
    QTest::newRow("woman of 18") << "F" << 18 << 10.0 << "643";
    QTest::newRow("no sex") << "" << 30 << 70.0 << "";
    QTest::newRow("no weight") << "M" << 30 << 0.0 << "";
}

void TstFormulas::gastoEnergeticoBasal()
{
    QFETCH(QString, sexo);
    QFETCH(int, idade);
    QFETCH(double, peso);
    QFETCH(QString, esperado);
    // calculaGEB takes weight before age, the reverse of the columns; an empty optional compares
    // as an empty string, a value as a whole number.
    const auto geb = calculaGEB(sexo, peso, idade);
    QCOMPARE(geb ? Formatos::inteiro(*geb) : QString(), esperado);
}

void TstFormulas::imcBracoELipidios()
{
    // 17,86 is 35 / 1.40²: height goes in as centimetres. Zero or negative inputs give no value.
    QCOMPARE(Formatos::doisDecimais(*calculaIMC(35, 140)), QStringLiteral("17,86"));
    QVERIFY(!calculaIMC(35, 0));
    QVERIFY(!calculaIMC(0, 140));
    QVERIFY(!calculaIMC(-35, 140));

    QCOMPARE(Formatos::inteiro(*calculaCMB(20, 10)), QStringLiteral("169"));
    QVERIFY(!calculaCMB(20, 0));
    QVERIFY(!calculaCMB(0, 10));
    // The area comes from the rounded circumference: 169 gives 2274, the
    // unrounded 168.6 would give 2263.
    QCOMPARE(Formatos::inteiro(*calculaAMB(169)), QStringLiteral("2274"));
    QVERIFY(!calculaAMB(0));

    // Worked: 200 − 45 − 150/5 = 125. The second case cancels, 190.6 − 40.2 = 150.4 = 752/5, and
    // must show as 0,00, never -0,00.
    QCOMPARE(Formatos::doisDecimais(*calculaLDL(200, 45, 150)), QStringLiteral("125,00"));
    QCOMPARE(Formatos::doisDecimais(*calculaLDL(190.6, 40.2, 752)), QStringLiteral("0,00"));
    // The ratios: 200/45 = 4.44 and 125/45 = 2.78; a zero divisor, or a zero first argument, gives
    // no value.
    QCOMPARE(Formatos::doisDecimais(*calculaCasteli1(200, 45)), QStringLiteral("4,44"));
    QCOMPARE(Formatos::doisDecimais(*calculaCasteli2(125, 45)), QStringLiteral("2,78"));
    QVERIFY(!calculaLDL(200, 45, 0));
    QVERIFY(!calculaCasteli1(200, 0));
    QVERIFY(!calculaCasteli2(0, 45));
}

void TstFormulas::entradasAbsurdasNaoDaoInfinito()
{
    // Inputs whose result would overflow to infinity give no value instead.
    QVERIFY(!calculaIMC(1e308, 1e-300));
    QVERIFY(!calculaGEB(QStringLiteral("M"), 1e308, 30));
    QVERIFY(!calculaAMB(1e200));
    QVERIFY(!calculaCasteli1(1e308, 1e-308));
}

// No application object is built, since these formulas need no GUI or event loop.
QTEST_APPLESS_MAIN(TstFormulas)
#include "tst_formulas.moc"
