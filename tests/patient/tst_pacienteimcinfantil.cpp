// A child's BMI in the patient window when the practice reads it against
// WHO: the eutrofia range, the lamp and the reading on the BMI cell, the
// charts' lines, points and title; adults, and the CDC choice, as before.

#include "Paciente.h"
#include "assessment/Graficos.h"

#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

using namespace vmtest;

class TstPacienteImcInfantil : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void consultaGuardada_data();
    void consultaGuardada();
    void digitarNaNovaConsulta();
    void corrigirONascimentoReleOImc();
    void graficosComAsLinhasDaOms();
    void voltarAoCdcDevolveAFichaEOsGraficos();
};

namespace {

// Values written to CRE_REF_I: 0 selects CDC, 1 selects WHO.
enum Referencia { Cdc = 0, Oms = 1 };

// Each test calls this before building TfrmPaciente; as voltarAoCdcDevolveAFichaEOsGraficos shows,
// a change shows at the next opening of the window.
void escolherReferencia(db::Database &banco, Referencia r)
{
    executar(banco, "UPDATE CONFIG_RELATORIOS SET CRE_REF_I = :R", {{"R", int(r)}});
}

// Stores a consultation for patient 1 with only age and BMI; with no weight or height the chart
// title leaves Peso and Altura blank, as kTitulo expects.
void inserirConsultaImc(db::Database &banco, int codigo, const QDate &data, int idade, double imc)
{
    executar(banco,
             "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__, CON_IMC__) "
             "VALUES (:C, 1, :D, :I, 'PADRÃO', :IMC)",
             {{"C", codigo}, {"D", data}, {"I", idade}, {"IMC", imc}});
}

// Uses isHidden, the widget's own state, so the answer does not depend on the window being on
// screen.
bool lampadaAcesa(QWidget &janela) { return !controle<QWidget>(janela, "ledIMC")->isHidden(); }

// Returns the BMI cell's tooltip, or a fixed sentinel text when the tooltip and the accessible
// description differ, so any comparison then fails and shows the mismatch.
QString leitura(QWidget &janela)
{
    QLineEdit *imc = campo(janela, "txtIMC1");
    // What the pointer shows is what a screen reader says.
    if (imc->toolTip() != imc->accessibleDescription())
        return QStringLiteral("tooltip and accessible description differ");
    return imc->toolTip();
}

// The consultations below store no weight or height.
const QString kTitulo = QStringLiteral("[Data: 01/03/2024  -  Peso:  Kg  -  Altura:  cm]");

QString tituloGrande(QWidget &janela) { return controle<GraficoIMC>(janela, "graficoG")->linhasTitulo().at(1); }

}  // namespace

void TstPacienteImcInfantil::initTestCase() { registroTemporario(); }
// Clears any dialog executor a test installed, so it cannot answer the next test's dialogs.
void TstPacienteImcInfantil::cleanup() { Modal::definirExecutor({}); }

// One child per SISVAN category, both age columns, the edges of eutrofia and
// of the reference; adults keep their fixed ranges.
void TstPacienteImcInfantil::consultaGuardada_data()
{
    // Ages under 5 read "OMS 2006", from 5 on "OMS 2007". The lamp lights for every category but
    // eutrofia: the girl of 12 at 20,8, exactly the top of "14,4 a 20,8" with z +1,00, is still
    // eutrofia and unlit. The baby born 01/02/2024 is 29 days old on 01/03/2024 because February
    // 2024 has 29 days.
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<int>("idade");
    QTest::addColumn<double>("imc");
    QTest::addColumn<QString>("faixa");
    QTest::addColumn<bool>("lampada");
    QTest::addColumn<QString>("descricao");  // empty: the fixed rules
    QTest::addColumn<QString>("titulo");     // what the large chart's title adds

    QTest::newRow("menina de 3, magreza acentuada")
        << "F" << QDate(2021, 3, 1) << 3 << 12.0 << "13,1 a 16,8" << true
        << "IMC/idade: escore-z -3,13 (percentil 0,1): magreza acentuada (OMS 2006)"
        << " - IMC/I: z -3,13 (magreza acentuada)";
    QTest::newRow("menino de 8, magreza")
        << "M" << QDate(2016, 3, 1) << 8 << 12.8 << "13,3 a 17,4" << true
        << "IMC/idade: escore-z -2,53 (percentil 0,6): magreza (OMS 2007)" << " - IMC/I: z -2,53 (magreza)";
    QTest::newRow("menina de 12, eutrofia no limite de +1")
        << "F" << QDate(2012, 3, 1) << 12 << 20.8 << "14,4 a 20,8" << false
        << "IMC/idade: escore-z +1,00 (percentil 84,1): eutrofia (OMS 2007)" << " - IMC/I: z +1,00 (eutrofia)";
    QTest::newRow("menino de 4, risco de sobrepeso")
        << "M" << QDate(2019, 6, 1) << 4 << 17.0 << "12,9 a 16,6" << true
        << "IMC/idade: escore-z +1,25 (percentil 89,4): risco de sobrepeso (OMS 2006)"
        << " - IMC/I: z +1,25 (risco de sobrepeso)";
    QTest::newRow("menina de 10, sobrepeso")
        << "F" << QDate(2014, 3, 1) << 10 << 20.0 << "13,5 a 19,0" << true
        << "IMC/idade: escore-z +1,32 (percentil 90,7): sobrepeso (OMS 2007)" << " - IMC/I: z +1,32 (sobrepeso)";
    QTest::newRow("menino de 15, obesidade")
        << "M" << QDate(2009, 3, 1) << 15 << 29.0 << "16,0 a 22,7" << true
        << "IMC/idade: escore-z +2,35 (percentil 99,1): obesidade (OMS 2007)" << " - IMC/I: z +2,35 (obesidade)";
    QTest::newRow("menina de 17, obesidade grave")
        << "F" << QDate(2007, 3, 1) << 17 << 38.0 << "16,4 a 24,5" << true
        << "IMC/idade: escore-z +3,25 (percentil 99,9): obesidade grave (OMS 2007)"
        << " - IMC/I: z +3,25 (obesidade grave)";
    QTest::newRow("bebê de 29 dias")
        << "F" << QDate(2024, 2, 1) << 0 << 14.0 << "11,9 a 15,9" << false
        << "IMC/idade: escore-z -0,35 (percentil 36,3): eutrofia (OMS 2006)" << " - IMC/I: z -0,35 (eutrofia)";
    // Born 02/03/2005, she is still 18 on 01/03/2024, so the WHO table applies.
    QTest::newRow("um dia antes dos 19 anos")
        << "F" << QDate(2005, 3, 2) << 18 << 22.0 << "16,5 a 25,0" << false
        << "IMC/idade: escore-z +0,18 (percentil 57,1): eutrofia (OMS 2007)" << " - IMC/I: z +0,18 (eutrofia)";
    // From 19 on, the fixed adult ranges apply and differ by sex ("18,1 a 24" for her, "19,1 a 25"
    // for the man); 24,5 and 26,0 lie above them and light the lamp, with no reading and no title
    // suffix.
    QTest::newRow("aos 19 anos, a faixa de adultos")
        << "F" << QDate(2005, 3, 1) << 19 << 24.5 << "18,1 a 24" << true << "" << "";
    QTest::newRow("homem de 30") << "M" << QDate(1994, 1, 1) << 30 << 26.0 << "19,1 a 25" << true << "" << "";
}

void TstPacienteImcInfantil::consultaGuardada()
{
    QFETCH(QString, sexo);
    QFETCH(QDate, nascimento);
    QFETCH(int, idade);
    QFETCH(double, imc);
    Ambiente a;
    escolherReferencia(a.banco(), Oms);
    inserirPaciente(a.banco(), 1, "BIA", nascimento, sexo);
    inserirConsultaImc(a.banco(), 1, QDate(2024, 3, 1), idade, imc);

    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    // QTEST compares against the current data row's column of that name, so faixa, lampada and
    // descricao need no QFETCH.
    QTEST(campo(janela, "txtIMCN")->text(), "faixa");
    QTEST(lampadaAcesa(janela), "lampada");
    QTEST(leitura(janela), "descricao");
    QFETCH(QString, titulo);
    // For adults the titulo column is empty and the title is kTitulo alone.
    QCOMPARE(tituloGrande(janela), kTitulo + titulo);
}

// While the consultation is typed, the reading follows the BMI; before any
// weight there is the range and nothing to flag.
void TstPacienteImcInfantil::digitarNaNovaConsulta()
{
    Ambiente a;
    Respostas respostas;
    escolherReferencia(a.banco(), Oms);
    inserirPaciente(a.banco(), 1, "LEO", QDate(2019, 6, 1), "M");  // 1,805 days old today
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    // Answers the date question that btnNovaConsulta raises with kHoje.
    responderData(kHoje);
    clicar(janela, "btnNovaConsulta");
    QVERIFY(janela.EditandoConsulta());
    // The same range as the 4-year-old boy's row: at 1,805 days he is still under 5. Before any
    // weight nothing is flagged and there is no reading.
    QCOMPARE(campo(janela, "txtIMCN")->text(), QStringLiteral("12,9 a 16,6"));
    QVERIFY(!lampadaAcesa(janela));
    QCOMPARE(leitura(janela), QString());

    // Keys are typed into focused cells so the window receives real edits.
    for (const auto &[celula, texto] : {std::pair{"txtPeso1", "22"}, std::pair{"txtAltura1", "110"}}) {
        QLineEdit *c = campo(janela, celula);
        c->setFocus();
        QTest::keyClicks(c, texto);
    }
    // 22 kg at 110 cm: 22 / 1,10² = 22 / 1,21 = 18,18.
    QCOMPARE(campo(janela, "txtIMC1")->text(), QStringLiteral("18,18"));
    QVERIFY(lampadaAcesa(janela));
    // At this age 18,18 is risk of overweight, so the lamp lights and the reading follows without
    // any save.
    QCOMPARE(leitura(janela), QStringLiteral("IMC/idade: escore-z +1,95 (percentil 97,4): risco de sobrepeso (OMS 2006)"));

    // Typing the new consultation raises no message.
    QVERIFY(respostas.textos().isEmpty());
}

// A birth date typed wrong and corrected moves the child to another age:
// the BMI row is read again at once.
void TstPacienteImcInfantil::corrigirONascimentoReleOImc()
{
    Ambiente a;
    Respostas respostas;
    escolherReferencia(a.banco(), Oms);
    // Born 01/03/2014, she is 10 at the 01/03/2024 consultation, and BMI 20,0 is sobrepeso, as in
    // the data row above, so the lamp starts lit.
    inserirPaciente(a.banco(), 1, "BIA", QDate(2014, 3, 1), "F");
    inserirConsultaImc(a.banco(), 1, QDate(2024, 3, 1), 10, 20.0);
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    QVERIFY(lampadaAcesa(janela));

    clicar(janela, "btnEditar");
    QLineEdit *nascimento = campo(janela, "txtNascimento");
    nascimento->setFocus();
    // The new date makes her 14 on the consultation date.
    nascimento->setText(QStringLiteral("01/03/2010"));
    // Moving focus out of the birth field triggers the re-read: at 14 the range becomes 15,4 a
    // 22,7 and 20,0 is eutrofia.
    campo(janela, "txtNome")->setFocus();
    QCOMPARE(campo(janela, "txtIMCN")->text(), QStringLiteral("15,4 a 22,7"));
    QVERIFY(!lampadaAcesa(janela));
    QCOMPARE(leitura(janela), QStringLiteral("IMC/idade: escore-z +0,16 (percentil 56,4): eutrofia (OMS 2007)"));
}

// An infant on WHO's lines from birth, each point at its exact age with its
// reading under the pointer.
void TstPacienteImcInfantil::graficosComAsLinhasDaOms()
{
    Ambiente a;
    escolherReferencia(a.banco(), Oms);
    // The three consultations fall 30, 122 and 182 days after 01/09/2023; 2024 has a 29 February.
    const QDate nascimento(2023, 9, 1);
    inserirPaciente(a.banco(), 1, "BIA", nascimento, "F");
    // CON_IDA__ is 0 for all three, yet the points below differ: their ages come from the dates.
    inserirConsultaImc(a.banco(), 1, QDate(2023, 10, 1), 0, 14.5);
    inserirConsultaImc(a.banco(), 2, QDate(2024, 1, 1), 0, 16.0);
    inserirConsultaImc(a.banco(), 3, QDate(2024, 3, 1), 0, 16.5);
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);

    // The small and the large chart must agree.
    for (const char *nome : {"graficoP", "graficoG"}) {
        auto *g = controle<GraficoIMC>(janela, nome);
        QVERIFY(!g->isHidden());
        QCOMPARE(g->eixoIdade()->min(), 0.0);
        // 0 to 228 months, that is from birth to 19 years.
        QCOMPARE(g->eixoIdade()->max(), 228.0);
        // The ten CDC series stay hidden under WHO.
        for (int i = 0; i < 10; ++i)
            QVERIFY(!g->serie(i)->isVisible());
        for (int z = -3; z <= 3; ++z) {
            QVERIFY(g->linhaOms(z)->isVisible());
            QCOMPARE(g->linhaOms(z)->points().first().x(), 0.0);
        }
        // The girls' median at birth, not the boys'.
        QCOMPARE(g->linhaOms(0)->points().first().y(), 13.3363);
        const QList<QPointF> pontos = g->pontosPaciente()->points();
        QCOMPARE(pontos.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(std::abs(pontos[i].x() - QList<int>{30, 122, 182}[i] / 30.4375) < 1e-9);
        const QStringList dicas = g->dicasPontos();
        QCOMPARE(dicas.size(), 3);
        // 122 days / 30,4375 is about 4,01, shown as 4 meses.
        QCOMPARE(dicas[1], QStringLiteral("Data: 01/01/2024\nIdade: 4 meses\nIMC: 16,00 kg/m²\nEscore-z: -0,45\n"
                                          "Percentil: 32,6\nCategoria: eutrofia (OMS 2006)"));
    }
    QVERIFY(tituloGrande(janela).endsWith(QStringLiteral(" - IMC/I: z -0,27 (eutrofia)")));
}

// Choosing CDC again gives back today's sheet and charts at the next opening.
void TstPacienteImcInfantil::voltarAoCdcDevolveAFichaEOsGraficos()
{
    Ambiente a;
    inserirPaciente(a.banco(), 1, "BIA", QDate(2014, 3, 1), "F");
    inserirConsultaImc(a.banco(), 1, QDate(2024, 3, 1), 10, 20.0);
    // WHO first, then CDC, each time on a new window over the same database.
    for (const Referencia r : {Oms, Cdc}) {
        escolherReferencia(a.banco(), r);
        TfrmPaciente janela(a.banco());
        janela.SelecionarPaciente(1);
        mostrar(janela);
        auto *g = controle<GraficoIMC>(janela, "graficoG");
        if (r == Oms) {
            QCOMPARE(campo(janela, "txtIMCN")->text(), QStringLiteral("13,5 a 19,0"));
            QVERIFY(!leitura(janela).isEmpty());
            QVERIFY(g->linhaOms(0)->isVisible());
            // Under WHO a few checks suffice; the CDC pass below does the full comparison.
            continue;
        }
        // Under CDC the BMI row has no range, no lamp and no reading, and the title has no suffix.
        QCOMPARE(campo(janela, "txtIMCN")->text(), QString());
        QVERIFY(!lampadaAcesa(janela));
        QCOMPARE(leitura(janela), QString());
        QCOMPARE(tituloGrande(janela), kTitulo);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(g->serie(i)->isVisible());
            // All ten CDC series are visible, with 218 points each.
            QCOMPARE(g->serie(i)->count(), 218);
        }
        for (int z = -3; z <= 3; ++z)
            QVERIFY(!g->linhaOms(z)->isVisible());
        // The CDC axis runs from 12 to 240 months (1 to 20 years), with BMI up to 35.
        QCOMPARE(g->eixoIdade()->min(), 12.0);
        QCOMPARE(g->eixoIdade()->max(), 240.0);
        QCOMPARE(g->eixoIMC()->max(), 35.0);
        // The single point is at 3653 days (01/03/2014 to 01/03/2024, three 29 Februaries) /
        // 365,25 × 12, about 120,02 months, at BMI 20.
        QCOMPARE(g->pontosPaciente()->points(), QList<QPointF>{QPointF(3653 / 365.25 * 12, 20)});
        QVERIFY(g->dicasPontos().isEmpty());
    }
}

QTEST_MAIN(TstPacienteImcInfantil)
#include "tst_pacienteimcinfantil.moc"
