// Numbers as the practice reads them: a value that rounds to zero never
// shows a minus sign.

#include "common/Formatos.h"

#include <QtTest>

class TstFormatos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void doisDecimais_data();
    void doisDecimais();
    void inteiro_data();
    void inteiro();
};

void TstFormatos::doisDecimais_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    // Each row pairs an input with the exact text expected: comma for decimals, dot for thousands,
    // and no minus sign on any value that shows as zero.
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("negative zero") << -0.0 << "0,00";
    QTest::newRow("a thousandth below zero") << -0.001 << "0,00";
    // Anything above -0.005 rounds to -0,00 at two decimals, so the sign is dropped along with the
    // digits.
    QTest::newRow("just above half a cent below zero") << -0.004999 << "0,00";
    QTest::newRow("far below a cent") << -1e-20 << "0,00";
    // Cholesterol 190,6, HDL 40,2, triglycerides 752: LDL is zero up to rounding.
    QTest::newRow("LDL left over") << 190.6 - 40.2 - 752 / 5.0 << "0,00";
    // Half a cent below zero is the first value that shows a nonzero cent, so the minus sign has
    // to stay.
    QTest::newRow("half a cent below zero") << -0.005 << "-0,01";
    QTest::newRow("negative with grouping") << -1234.5 << "-1.234,50";
    QTest::newRow("positive with grouping") << 1234.5 << "1.234,50";
}

void TstFormatos::doisDecimais()
{
    QFETCH(double, valor);
    QTEST(Formatos::doisDecimais(valor), "texto");
}

void TstFormatos::inteiro_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    // The whole-number form rounds half away from zero and has no thousands grouping: -0.4 gives
    // "0" with no sign, -0.5 gives "-1", and 1234.4 gives "1234".
    QTest::newRow("rounds to zero from below") << -0.4 << "0";
    QTest::newRow("half away from zero") << -0.5 << "-1";
    QTest::newRow("no grouping") << 1234.4 << "1234";
}

void TstFormatos::inteiro()
{
    QFETCH(double, valor);
    QTEST(Formatos::inteiro(valor), "texto");
}

QTEST_MAIN(TstFormatos)
#include "tst_formatos.moc"
