// Reference texts and lamps of every classified row, by sex and age, and
// the reference tables behind them.

#include "assessment/Classificacao.h"
#include "assessment/DadosReferencia.h"
#include "assessment/TabelasReferencia.h"

#include <QtTest>

using namespace Avaliacao;

// Registers Linha with Qt's meta-type system so it can be a QTest data column and be read with
// QFETCH.
Q_DECLARE_METATYPE(Avaliacao::Linha)

class TstClassificacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Per-function _data methods run after initTestCase, so the reference tables are filled before
    // any row is built or classified.
    void initTestCase() { PreencherTabelasReferencia(); }
    void antropometria_data();
    // Both slots run the same check; only their data tables differ.
    void antropometria() { verificar(); }
    void exames_data();
    void exames() { verificar(); }
    void leituraDaIdade();
    void tabelasDoBracoIguaisAosPercentis_data();
    void tabelasDoBracoIguaisAosPercentis();
    void tabelasCinturaEInsulina();

private:
    // Shared column layout; each _data function must call it before adding rows, or newRow would
    // find no columns.
    void colunas();
    void verificar();
};

namespace {

// A row the classification changes: it must return a result with this reference text and lamp
// state.
void linha(const char *nome, Linha l, double valor, const char *idade, const char *sexo, const char *texto,
           bool lampada)
{
    QTest::newRow(nome) << l << valor << QString::fromUtf8(idade) << QString::fromUtf8(sexo) << true
                        << QString::fromUtf8(texto) << lampada;
}

// The row keeps whatever it showed.
void inalterada(const char *nome, Linha l, double valor, const char *idade, const char *sexo)
{
    // Expects classificar to return nothing, so texto and lampada are never compared for these
    // rows.
    QTest::newRow(nome) << l << valor << QString::fromUtf8(idade) << QString::fromUtf8(sexo) << false << QString()
                        << false;
}

}  // namespace

void TstClassificacao::colunas()
{
    QTest::addColumn<Linha>("linha");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("idade");
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<bool>("muda");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("lampada");
}

void TstClassificacao::verificar()
{
    QFETCH(Linha, linha);
    QFETCH(double, valor);
    QFETCH(QString, idade);
    QFETCH(QString, sexo);
    QFETCH(bool, muda);
    QFETCH(QString, texto);
    QFETCH(bool, lampada);
    // The result converts to bool and is dereferenced with ->; empty means the row should keep
    // what it showed.
    const auto r = classificar(linha, valor, idade, sexo);
    QCOMPARE(bool(r), muda);
    if (r) {
        QCOMPARE(r->texto, texto);
        QCOMPARE(r->lampada, lampada);
    }
}

void TstClassificacao::antropometria_data()
{
    colunas();
    using L = Linha;
    // A man of 19 with BMI 26 gets the range text and a lit lamp; at 18 the next row gets an empty
    // text, so the row is cleared rather than left unchanged.
    linha("BMI man 19 high", L::IMC, 26, "19", "M", "19,1 a 25", true);
    linha("BMI man 18 empty", L::IMC, 26, "18", "M", "", false);
    // Both limits are inclusive: 25 and 19.1 leave the lamp off, while 19.09 lights it.
    linha("BMI man upper limit", L::IMC, 25, "30", "M", "19,1 a 25", false);
    linha("BMI man low", L::IMC, 19.09, "30", "M", "19,1 a 25", true);
    linha("BMI man lower limit", L::IMC, 19.1, "30", "M", "19,1 a 25", false);
    linha("BMI woman high", L::IMC, 24.01, "30", "F", "18,1 a 24", true);
    linha("BMI woman lower limit", L::IMC, 18.1, "30", "F", "18,1 a 24", false);
    // A zero value still shows the range text but never lights the lamp.
    linha("BMI empty value", L::IMC, 0, "30", "F", "18,1 a 24", false);
    linha("BMI empty age", L::IMC, 30, "", "F", "", false);
    // With no sex the BMI row is left as it was, unlike triceps, where an empty sex reads as
    // female.
    inalterada("BMI unknown sex", L::IMC, 30, "30", "");

    linha("triceps boy 4", L::PT, 15.5, "4", "M", "< 12", true);
    linha("triceps boy 4 at limit", L::PT, 12, "4", "M", "< 12", false);
    linha("triceps girl 4", L::PT, 15, "4", "F", "< 14", true);
    // Expected text and lamp are the same as for the girl of 4 two rows up, so an empty sex takes
    // the female table.
    linha("triceps other sex reads F", L::PT, 15, "4", "", "< 14", true);
    // Zero values with ages 1, 24, 25 and 74 pick out the age bands at their edges without
    // lighting lamps.
    linha("triceps age 1", L::PT, 0, "1", "M", "< 14", false);
    linha("triceps man 24", L::PT, 0, "24", "M", "< 20", false);
    linha("triceps woman 24", L::PT, 0, "24", "F", "< 30", false);
    linha("triceps woman 25", L::PT, 0, "25", "F", "< 34", false);
    linha("triceps woman 74", L::PT, 0, "74", "F", "< 34", false);
    // Ages 75 and 0 and an empty age fall outside the 1-to-74 span checked in
    // tabelasDoBracoIguaisAosPercentis, and give an empty text.
    linha("triceps age 75", L::PT, 40, "75", "F", "", false);
    linha("triceps age 0", L::PT, 40, "0", "M", "", false);
    linha("triceps empty age", L::PT, 40, "", "M", "", false);
    linha("CMB boy 5", L::CMB, 170, "5", "M", "< 169", true);
    linha("CMB man 65", L::CMB, 0, "65", "M", "< 306", false);
    linha("CMB age 75", L::CMB, 400, "75", "M", "", false);
    // 3000 under the limit of 3093 stays dark; 1721 against 1720 in the next row lights the lamp.
    linha("AMB girl 10", L::AMB, 3000, "10", "F", "< 3093", false);
    linha("AMB boy 1", L::AMB, 1721, "1", "M", "< 1720", true);
    linha("AMB age 0", L::AMB, 9000, "0", "M", "", false);

    // A waist of 73 equals the limit and stays dark, while 74 lights the lamp; age 4 is below the
    // table, which starts at 5.
    linha("waist girl 8 high", L::CA, 74, "8", "F", "< 73", true);
    linha("waist girl 8 at limit", L::CA, 73, "8", "F", "< 73", false);
    linha("waist child 4", L::CA, 74, "4", "F", "", false);
    linha("waist girl 5", L::CA, 0, "5", "F", "< 57", false);
    linha("waist boy 17", L::CA, 91, "17", "M", "< 90", true);
    linha("waist woman 30", L::CA, 81, "30", "F", "< 80 ", true);
    // Adult men share the limit 94 from 18 on: 94 stays dark at 30, while 95 lights it at 18.
    linha("waist man 30", L::CA, 94, "30", "M", "< 94", false);
    linha("waist man 18", L::CA, 95, "18", "M", "< 94", true);
    // An adult waist of unknown sex is left unchanged.
    inalterada("waist adult unknown sex", L::CA, 95, "30", "");
}

void TstClassificacao::exames_data()
{
    colunas();
    using L = Linha;
    // Glucose is classified from age 2; an age of 1,9 gives INDEF. with the lamp off, so the comma
    // decimal in the age counts.
    linha("glucose 2", L::Glicemia, 101, "2", "M", "< 100", true);
    linha("glucose 1.9", L::Glicemia, 101, "1,9", "M", "INDEF.", false);
    // The 120-minute glucose switches limits between 20 and 20,5, which again depends on the
    // fractional age.
    linha("glucose 120 at 20", L::Glicemia120, 121, "20", "F", "< 120", true);
    linha("glucose 120 at 20.5", L::Glicemia120, 121, "20,5", "F", "< 200", false);
    linha("glucose 120 at 1", L::Glicemia120, 300, "1", "F", "INDEF.", false);

    // A value equal to the limit of 12,2 stays dark, and 12.3 lights it.
    linha("insulin boy 12 at 12.2", L::Insulina, 12.2, "12", "M", "< 12,2", false);
    linha("insulin boy 12 at 12.3", L::Insulina, 12.3, "12", "M", "< 12,2", true);
    // Age 6 is below the insulin table, which starts at 7, and gives INDEF.
    linha("insulin boy 6", L::Insulina, 50, "6", "M", "INDEF.", false);
    linha("insulin boy 7", L::Insulina, 7.6, "7", "M", "< 7,5", true);
    linha("insulin boy 18", L::Insulina, 0, "18", "M", "< 8", false);
    linha("insulin girl 10", L::Insulina, 0, "10", "F", "< 12", false);
    linha("insulin adult 19", L::Insulina, 12.5, "19", "F", "< 12", true);
    // Insulin with an empty sex reads the female table.
    linha("insulin unknown sex reads F", L::Insulina, 0, "13", "", "< 14,1", false);

    linha("cholesterol 20", L::Colesterol, 171, "20", "M", "< 170", true);
    linha("cholesterol 21", L::Colesterol, 171, "21", "M", "< 200", false);
    linha("cholesterol 1", L::Colesterol, 300, "1", "M", "INDEF.", false);

    // HDL has a lower bound, so lamps light when the value falls below it; a zero value shows the
    // bound but stays dark.
    linha("HDL 38 at 15", L::HDL, 38, "15", "M", "> 35", false);
    linha("HDL 38 at 8", L::HDL, 38, "8", "M", "> 40", true);
    linha("HDL 0 at 8", L::HDL, 0, "8", "M", "> 40", false);
    linha("HDL at 1", L::HDL, 20, "1", "M", "INDEF", false);
    // HDL limits change between 10 and 10,5 and again between 20 and 21.
    linha("HDL at 10", L::HDL, 38, "10", "F", "> 40", true);
    linha("HDL at 10.5", L::HDL, 38, "10,5", "F", "> 35", false);
    linha("HDL at 20", L::HDL, 34, "20", "F", "> 35", true);
    linha("HDL at 21", L::HDL, 38, "21", "F", "> 40", true);

    linha("LDL 2", L::LDL, 125, "2", "M", "< 100", true);
    linha("LDL 1", L::LDL, 125, "1", "M", "INDEF.", false);
    linha("triglycerides 10", L::Trigli, 101, "10", "M", "< 100", true);
    linha("triglycerides 11", L::Trigli, 101, "11", "M", "< 130", false);
    linha("triglycerides 20", L::Trigli, 131, "20", "M", "< 130", true);
    linha("triglycerides 21", L::Trigli, 131, "21", "M", "< 150", false);
    linha("triglycerides 1", L::Trigli, 131, "1", "M", "INDEF.", false);

    // TSH is a range: both 0.3 and 5.1 light the lamp at 30, while at 20 the wider range accepts
    // 0.3.
    linha("TSH 0 at 30", L::TSH, 0, "30", "F", "0,40 a 5,00", false);
    linha("TSH 0.3 at 30", L::TSH, 0.3, "30", "F", "0,40 a 5,00", true);
    linha("TSH 5.1 at 30", L::TSH, 5.1, "30", "F", "0,40 a 5,00", true);
    linha("TSH 0.3 at 20", L::TSH, 0.3, "20", "F", "0,25 a 6,50", false);
    linha("TSH 6.6 at 20", L::TSH, 6.6, "20", "F", "0,25 a 6,50", true);
    linha("TSH at 1", L::TSH, 9, "1", "F", "INDEF.", false);
    linha("free T4 low", L::T4L, 1.3, "2", "F", "1,40 a 3,80", true);
    linha("free T4 at 1", L::T4L, 1.3, "1", "F", "INDEF.", false);

    linha("uric acid man", L::Acido, 7.3, "20", "M", "3,40 a 7,20", true);
    linha("uric acid woman", L::Acido, 6.1, "20", "F", "2,40 a 6,00", true);
    linha("uric acid 19.9", L::Acido, 9, "19,9", "F", "INDEF.", false);
    // Sex-dependent exam rows are left unchanged when the sex is empty or any other text, such as
    // "X".
    inalterada("uric acid unknown sex", L::Acido, 9, "30", "");
    linha("Castelli 1 man", L::Casteli1, 5, "20", "M", "< 4,9", true);
    // A ratio equal to the limit, 4.3 against < 4,3, stays dark.
    linha("Castelli 1 woman", L::Casteli1, 4.3, "20", "F", "< 4,3", false);
    linha("Castelli 1 at 19", L::Casteli1, 9, "19", "F", "INDEF.", false);
    inalterada("Castelli 1 unknown sex", L::Casteli1, 9, "30", "X");
    linha("Castelli 2 man", L::Casteli2, 3.4, "40", "M", "< 3,3", true);
    linha("Castelli 2 woman", L::Casteli2, 2.78, "40", "F", "< 2,9", false);
    inalterada("Castelli 2 unknown sex", L::Casteli2, 9, "30", "");

    linha("ferritin low", L::Ferritina, 11, "2", "M", "> 12", true);
    linha("ferritin empty", L::Ferritina, 0, "2", "M", "> 12", false);
    linha("ferritin at 1", L::Ferritina, 11, "1", "M", "INDEF.", false);
    linha("haemoglobin at 10", L::Hemoglobina, 11, "10", "M", "> 11,5", true);
    // Haemoglobin ranges differ by sex; 18.5 is above the male range, and 15.4 is the female upper
    // limit and stays dark.
    linha("haemoglobin man", L::Hemoglobina, 18.5, "11", "M", "13,50 a 18,00", true);
    linha("haemoglobin woman", L::Hemoglobina, 15.4, "11", "F", "11,50 a 15,40", false);
    linha("haemoglobin at 1", L::Hemoglobina, 5, "1", "F", "INDEF.", false);
    inalterada("haemoglobin unknown sex", L::Hemoglobina, 5, "11", "");
    // Homocysteine is classified only from 21 and gives INDEF. at 20; CRP changes from INDEF. at
    // 20 to a limit at 20,5.
    linha("homocysteine at 20", L::Homocisteina, 40, "20", "M", "INDEF.", false);
    linha("homocysteine at 21", L::Homocisteina, 32, "21", "M", "< 31", true);
    linha("CRP at 20", L::PCR, 4, "20", "M", "INDEF.", false);
    linha("CRP at 20.5", L::PCR, 4, "20,5", "M", "< 3", true);
}

void TstClassificacao::leituraDaIdade()
{
    // idadeInteira truncates a comma decimal (12,7 gives 12), reads non-numbers and empty text as
    // 0, and caps a huge value at 1000.
    QCOMPARE(idadeInteira(QStringLiteral("12")), 12);
    QCOMPARE(idadeInteira(QStringLiteral("12,7")), 12);
    QCOMPARE(idadeInteira(QStringLiteral("")), 0);
    QCOMPARE(idadeInteira(QStringLiteral("DOZE")), 0);
    QCOMPARE(idadeInteira(QStringLiteral("1e300")), 1000);
    // idadeDecimal reads a comma as the decimal point and gives 0.0 for text that is not a number.
    QCOMPARE(idadeDecimal(QStringLiteral("10,5")), 10.5);
    QCOMPARE(idadeDecimal(QStringLiteral("?")), 0.0);
}

void TstClassificacao::tabelasDoBracoIguaisAosPercentis_data()
{
    QTest::addColumn<MedidaBraco>("medida");
    QTest::addColumn<QString>("sexo");
    // Index into LinhaBraco::valores for the percentile the arm tables must copy.
    QTest::addColumn<int>("percentil");  // column of the shipped norms
    QTest::newRow("triceps M p90") << MedidaBraco::Triceps << "M" << 5;
    QTest::newRow("triceps F p90") << MedidaBraco::Triceps << "F" << 5;
    QTest::newRow("CMB M p95") << MedidaBraco::CMB << "M" << 6;
    QTest::newRow("CMB F p95") << MedidaBraco::CMB << "F" << 6;
    QTest::newRow("AMB M p95") << MedidaBraco::AMB << "M" << 6;
    QTest::newRow("AMB F p95") << MedidaBraco::AMB << "F" << 6;
}

void TstClassificacao::tabelasDoBracoIguaisAosPercentis()
{
    QFETCH(MedidaBraco, medida);
    QFETCH(QString, sexo);
    QFETCH(int, percentil);
    // Picks the flattened per-age table that matches the norm under test.
    const TabelaReferencia &tabela =
        medida == MedidaBraco::Triceps ? TabelaPT : medida == MedidaBraco::CMB ? TabelaCMB : TabelaAMB;
    QCOMPARE(tabela.idadeInicial(), 1);
    QCOMPARE(tabela.idadeFinal(), 74);
    // The norm for each measurement and sex holds 24 age bands.
    const QList<LinhaBraco> &norma = tabelaBraco(medida, sexo);
    QCOMPARE(norma.size(), 24);
    int idadesVistas = 0;
    for (const LinhaBraco &faixa : norma) {
        // Band ends are cast to int and walked age by age; each age's table value must equal the
        // band's value at the chosen percentile.
        for (int idade = int(faixa.de); idade <= int(faixa.ate); ++idade, ++idadesVistas)
            QVERIFY2(tabela.valor(sexo, idade) == double(faixa.valores[percentil]),
                     qPrintable(QStringLiteral("age %1").arg(idade)));
    }
    // Together the bands cover 74 ages, the same count as the table's span from 1 to 74.
    QCOMPARE(idadesVistas, 74);
}

void TstClassificacao::tabelasCinturaEInsulina()
{
    QCOMPARE(TabelaCA.idadeInicial(), 5);
    QCOMPARE(TabelaCA.idadeFinal(), 17);
    // valor returns an empty result outside the table's ages, here 4 and 18 for the waist table.
    QVERIFY(!TabelaCA.valor(QStringLiteral("M"), 4));
    QVERIFY(!TabelaCA.valor(QStringLiteral("M"), 18));
    QCOMPARE(*TabelaCA.valor(QStringLiteral("M"), 13), 95.0);
    QCOMPARE(*TabelaCA.valor(QStringLiteral("F"), 15), 88.0);
    QCOMPARE(TabelaInsulina.idadeInicial(), 7);
    QCOMPARE(TabelaInsulina.idadeFinal(), 18);
    QCOMPARE(*TabelaInsulina.valor(QStringLiteral("M"), 15), 12.6);
    QCOMPARE(*TabelaInsulina.valor(QStringLiteral("F"), 9), 9.3);
    QCOMPARE(*TabelaInsulina.valor(QStringLiteral("F"), 18), 12.0);
}

QTEST_GUILESS_MAIN(TstClassificacao)
#include "tst_classificacao.moc"
