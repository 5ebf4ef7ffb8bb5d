// The clinical assessment as the patient window runs it: derived values and
// lamps following what is typed into column 1, the classifications of a
// reopened consultation, the charts by age and sex, the reference buttons
// and what "Confirmar" stores.

#include "Paciente.h"
#include "assessment/Graficos.h"
#include "assessment/JanelasReferencia.h"
#include "ficha/Ficha.h"

#include <QAction>
#include <QCategoryAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

using namespace vmtest;

class TstPacienteAvaliacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Runs after every test, so an executor left by responderData or by the lambda in
    // botaoDeReferenciaAbreATabelaDaIdade, which captures a local list by reference, never
    // outlives the test that set it.
    void cleanup();
    void digitarPesoEAlturaNaNovaConsulta_data();
    void digitarPesoEAlturaNaNovaConsulta();
    void confirmarGravaOsValoresDerivados();
    void consultaGuardadaMostraSuasClassificacoes();
    void todaLinhaClassificadaDaTabelaEClassificada();
    void graficosPelaIdadeComOsPontosDoPaciente_data();
    void graficosPelaIdadeComOsPontosDoPaciente();
    void curvasSeguemOSexoEAAtivacao();
    void botaoDeReferenciaAbreATabelaDaIdade_data();
    void botaoDeReferenciaAbreATabelaDaIdade();
};

namespace {

// A lamp counts as lit when its own hidden flag is clear; unlike isVisible, this ignores whether
// the containers around it are on screen.
bool acesa(QWidget &janela, const char *lampada) { return !controle<QWidget>(janela, lampada)->isHidden(); }

// Gives the cell focus and sends real key clicks, one per character, so the window reacts to
// typing and focus as it would for a user; setText would change the text without any key events.
void digitar(QWidget &janela, const char *celula, const QString &texto)
{
    QLineEdit *c = campo(janela, celula);
    c->setFocus();
    QTest::keyClicks(c, texto);
}

// A consultation with its stored values, straight into the database.
void inserirConsultaCom(db::Database &banco, int codigo, int paciente, const QDate &data, int idade,
                        const QVariantMap &valores)
{
    // Each key of valores serves as both the column name and the parameter name: {"CON_PES__", 30}
    // adds ", CON_PES__" to the columns and ", :CON_PES__" to the markers. Both strings are built
    // in the same loop, so they stay in the same order; an empty map inserts only the fixed
    // columns.
    QString colunas, marcadores;
    QVariantMap params{{"C", codigo}, {"P", paciente}, {"D", data}, {"I", idade}};
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        colunas += QStringLiteral(", ") + it.key();
        marcadores += QStringLiteral(", :") + it.key();
        params.insert(it.key(), it.value());
    }
    // CON_CAR__ is always 'PADRÃO' here; callers choose only the extra measured columns.
    executar(banco,
             QStringLiteral("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__%1) "
                            "VALUES (:C, :P, :D, :I, 'PADRÃO'%2)")
                 .arg(colunas, marcadores),
             params);
}

// Returns the y of the first point of series 4, or -1 when that series is empty, so a cleared
// chart fails the comparison instead of reading past an empty list.
double inicioDaCurva50(GraficoIMC *grafico)
{
    const QList<QPointF> pontos = grafico->serie(4)->points();
    return pontos.isEmpty() ? -1 : pontos.first().y();
}

}  // namespace

void TstPacienteAvaliacao::initTestCase() { registroTemporario(); }
void TstPacienteAvaliacao::cleanup() { Modal::definirExecutor({}); }

void TstPacienteAvaliacao::digitarPesoEAlturaNaNovaConsulta_data()
{
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("altura");
    QTest::addColumn<QString>("imc");
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<bool>("lampada");
    QTest::addColumn<QString>("geb");

    // At kHoje this man is 30. 70 / 1,65² = 70 / 2,7225 ≈ 25,71, which is above "19,1 a 25", so
    // the lamp is expected to be lit. In the next row, 50 / 2,7225 ≈ 18,37 is inside "18,1 a 24",
    // so the lamp stays off.
    QTest::newRow("homem de 30, sobrepeso") << "M" << QDate(1994, 1, 1) << "70" << "165" << "25,71" << "19,1 a 25"
                                            << true << "1750";
    QTest::newRow("mulher de 30, normal") << "F" << QDate(1994, 1, 1) << "50" << "165" << "18,37" << "18,1 a 24"
                                          << false << "1231";
    // A boy of 10 gets a BMI of 35 / 1,4² ≈ 17,86 but no reference text and no lamp.
    QTest::newRow("menino de 10, sem faixa") << "M" << QDate(2014, 3, 15) << "35" << "140" << "17,86" << ""
                                             << false << "1264";
}

void TstPacienteAvaliacao::digitarPesoEAlturaNaNovaConsulta()
{
    QFETCH(QString, sexo);
    QFETCH(QDate, nascimento);
    QFETCH(QString, peso);
    QFETCH(QString, altura);
    QFETCH(QString, imc);
    QFETCH(QString, referencia);
    QFETCH(bool, lampada);
    QFETCH(QString, geb);
    // Ambiente is declared before the window, so the window is destroyed first and never outlives
    // its connection.
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", nascimento, sexo);
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    // Must be set before the click, because the date prompt opens modally inside that click and is
    // answered with 10/05/2024.
    responderData(kHoje);
    clicar(janela, "btnNovaConsulta");
    QVERIFY(janela.EditandoConsulta());

    digitar(janela, "txtPeso1", peso);
    digitar(janela, "txtAltura1", altura);

    QCOMPARE(campo(janela, "txtIMC1")->text(), imc);
    QCOMPARE(campo(janela, "txtIMCN")->text(), referencia);
    // mostrar has run, so isVisible reflects the lamp itself here.
    QCOMPARE(controle<QWidget>(janela, "ledIMC")->isVisible(), lampada);
    QCOMPARE(campo(janela, "txtGEB1")->text(), geb);
    // No resistence yet: the fat from bioimpedance shows the literal.
    QCOMPARE(campo(janela, "txtGorR1")->text(), QStringLiteral("0.00"));
    QVERIFY(respostas.textos().isEmpty());
}

void TstPacienteAvaliacao::confirmarGravaOsValoresDerivados()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", QDate(2014, 3, 15), "M");  // a boy of 10
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    responderData(kHoje);
    clicar(janela, "btnNovaConsulta");
    // Captured before typing, then checked again after Confirmar to show that the reload stays on
    // the same consultation.
    const int codigo = janela.CodigoConsultaAtual();

    digitar(janela, "txtPeso1", "35");
    digitar(janela, "txtAltura1", "140");
    digitar(janela, "txtPT1", "10");
    digitar(janela, "txtPSE1", "8");
    digitar(janela, "txtRes1", "600");
    digitar(janela, "txtPB1", "20");
    digitar(janela, "txtColesterol1", "200");
    digitar(janela, "txtHDL1", "45");
    digitar(janela, "txtTrigli1", "150");
    campo(janela, "txtGlicemia1")->setFocus();  // leaving the triglycerides classifies them

    QCOMPARE(campo(janela, "txtGorP1")->text(), QStringLiteral("17,49"));
    QCOMPARE(campo(janela, "txtGorR1")->text(), QStringLiteral("14,32"));
    QCOMPARE(campo(janela, "txtCMB1")->text(), QStringLiteral("169"));
    QCOMPARE(campo(janela, "txtAMB1")->text(), QStringLiteral("2274"));
    // These values fit LDL = 200 − 45 − 150/5 = 125, Castelli 1 = 200/45 ≈ 4,44 and Castelli 2 =
    // 125/45 ≈ 2,78.
    QCOMPARE(campo(janela, "txtLDL1")->text(), QStringLiteral("125,00"));
    QCOMPARE(campo(janela, "txtCasteli1_1")->text(), QStringLiteral("4,44"));
    QCOMPARE(campo(janela, "txtCasteli2_1")->text(), QStringLiteral("2,78"));
    QCOMPARE(campo(janela, "txtLDLN")->text(), QStringLiteral("< 100"));
    QVERIFY(acesa(janela, "ledLDL"));
    QCOMPARE(campo(janela, "txtTrigliN")->text(), QStringLiteral("< 100"));
    QVERIFY(acesa(janela, "ledTrigli"));

    clicar(janela, "btnConfirmaConsulta");
    QVERIFY(respostas.textos().isEmpty());
    QVERIFY(!janela.EditandoConsulta());

    // Uses a new transaction on the same connection to read what Confirmar committed.
    db::Transaction tr(a.banco());
    db::Query q(tr, "SELECT * FROM CONSULTAS WHERE CON_COD__ = :C");
    q.bind("C", codigo);
    q.open();
    QVERIFY(!q.eof());
    const QList<QPair<const char *, double>> esperados{
        {"CON_IMC__", 17.86}, {"CON_GEB__", 1264}, {"CON_GOR_P", 17.49}, {"CON_GOR_R", 14.32},
        {"CON_CMB__", 169},   {"CON_AMB__", 2274}, {"CON_LDL__", 125},   {"CON_CAS_1", 4.44},
        {"CON_CAS_2", 2.78},
    };
    // The 0,005 tolerance accepts a stored value either rounded to two decimals or left unrounded,
    // e.g. 17,857 against 17,86.
    for (const auto &[coluna, valor] : esperados)
        QVERIFY2(qAbs(q[coluna].asDouble() - valor) < 0.005, coluna);

    // The reloaded sheet shows the stored values with their classifications.
    QCOMPARE(janela.CodigoConsultaAtual(), codigo);
    // After the reload, the stored 125 shows as "125", not with the two fixed decimals that
    // derivation wrote.
    QCOMPARE(campo(janela, "txtLDL1")->text(), QStringLiteral("125"));
    QVERIFY(acesa(janela, "ledLDL"));
    QCOMPARE(campo(janela, "txtCMBN")->text(), QStringLiteral("< 221"));
}

// Every classified row of the sheet's table, through the real window: its
// cells exist under the table's names and reopening a stored value writes
// the row's reference text.
void TstPacienteAvaliacao::todaLinhaClassificadaDaTabelaEClassificada()
{
    Ambiente a;
    inserirPaciente(a.banco(), 1, "BIA", QDate(1984, 1, 20), "M");
    QVariantMap valores;
    // Every classified row of the table gets the value 1 in its own column, so a single
    // consultation exercises all of them.
    for (const Ficha::Linha &l : Ficha::linhas())
        if (l.classificacao)
            valores.insert(QLatin1String(l.coluna), 1);
    inserirConsultaCom(a.banco(), 1, 1, QDate(2024, 4, 2), 40, valores);

    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    for (const Ficha::Linha &l : Ficha::linhas()) {
        if (!l.classificacao)
            continue;
        // controle calls qFatal when a name is missing, so a wrong cell or lamp name stops the
        // whole run instead of failing one check.
        QCOMPARE(campo(janela, Ficha::celula(l, 1))->text(), QStringLiteral("1"));
        QVERIFY2(!campo(janela, Ficha::celulaNormal(l))->text().isEmpty(), l.radical);
        QVERIFY(controle<QWidget>(janela, QLatin1String(l.lampada)));
    }
}

void TstPacienteAvaliacao::consultaGuardadaMostraSuasClassificacoes()
{
    Ambiente a;
    // Consultation 1 is the newest, so it fills column 1; the reference texts below are checked
    // against it.
    inserirPaciente(a.banco(), 1, "BIA", QDate(2016, 1, 20), "F");
    // A girl of 8. The stored LDL does not follow from the other lipids:
    // loading shows what was stored, it never derives it again.
    inserirConsultaCom(a.banco(), 1, 1, QDate(2024, 4, 2), 8,
                       {{"CON_PES__", 30}, {"CON_EST__", 130}, {"CON_IMC__", 17.5}, {"CON_PRE_T", 10},
                        {"CON_CIR_A", 74}, {"CON_COL_T", 200}, {"CON_HDL__", 38}, {"CON_TRI__", 150},
                        {"CON_LDL__", 99}, {"CON_TSH__", 7}, {"CON_GLI_J", 90}, {"CON_INS__", 5}});
    // An older consultation: column 2 is never classified.
    inserirConsultaCom(a.banco(), 2, 1, QDate(2023, 4, 2), 7, {{"CON_CIR_A", 90}});

    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);

    struct Esperado {
        const char *referencia, *lampada;
        QString texto;
        bool acesa;
    };
    // For a girl of 8 the BMI row has no reference, as for the boy of 10 in the first test, while
    // the other rows show their child ranges.
    const Esperado esperados[] = {
        {"txtIMCN", "ledIMC", "", false},
        {"txtPTN", "ledPT", "< 18", false},
        {"txtCAN", "ledCA", "< 73", true},
        {"txtHDLN", "ledHDL", "> 40", true},
        {"txtLDLN", "ledLDL", "< 100", false},
        {"txtTSHN", "ledTSH", "0,25 a 6,50", true},
        {"txtGlicemiaN", "ledGlicemia", "< 100", false},
        {"txtInsulinaN", "ledInsulina", "< 6,7", false},
        {"txtColesterolN", "ledColesterol", "< 170", true},
    };
    for (const Esperado &e : esperados) {
        QCOMPARE(campo(janela, e.referencia)->text(), e.texto);
        QVERIFY2(controle<QWidget>(janela, e.lampada)->isVisible() == e.acesa, e.lampada);
    }
    QCOMPARE(campo(janela, "txtLDL1")->text(), QStringLiteral("99"));
    // Castelli stays empty because loading never derives values; only the stored columns are
    // shown.
    QCOMPARE(campo(janela, "txtCasteli1_1")->text(), QString());
    // The stored 17.5 shows as "17,5", without padding to two decimals.
    QCOMPARE(campo(janela, "txtIMC1")->text(), QStringLiteral("17,5"));
    for (const char *lampada : {"ledPeso", "ledAltura", "ledGEB", "ledPressao"})
        QVERIFY2(!acesa(janela, lampada), lampada);

    // A patient without consultations: every reference text and lamp cleared.
    inserirPaciente(a.banco(), 2, "ANA", QDate(2016, 1, 20), "F");
    // Reselecting in the same window has to clear what the previous patient left; the patient with
    // no consultation has nothing to show.
    janela.SelecionarPaciente(2);
    for (const Esperado &e : esperados) {
        QCOMPARE(campo(janela, e.referencia)->text(), QString());
        QVERIFY2(!acesa(janela, e.lampada), e.lampada);
    }
}

// 17 and 18 are the two ages on either side of the switch from the child charts to the adult ones.
void TstPacienteAvaliacao::graficosPelaIdadeComOsPontosDoPaciente_data()
{
    QTest::addColumn<int>("anos");
    QTest::addColumn<bool>("crianca");
    QTest::newRow("17 anos") << 17 << true;
    QTest::newRow("18 anos") << 18 << false;
}

void TstPacienteAvaliacao::graficosPelaIdadeComOsPontosDoPaciente()
{
    QFETCH(int, anos);
    QFETCH(bool, crianca);
    Ambiente a;
    // The birth date is set relative to the machine's real date, not kHoje, putting the patient 40
    // days past that birthday.
    inserirPaciente(a.banco(), 1, "BIA", QDate::currentDate().addYears(-anos).addDays(-40), "M");
    // The value stored here is expected below as series 1: a flat line at 48 from x 0 to 3,5.
    executar(a.banco(), "UPDATE PACIENTES SET PAC_PES_P = 48");
    inserirConsultaCom(a.banco(), 1, 1, QDate(2022, 3, 1), 15, {{"CON_PES__", 50}, {"CON_IMC__", 19.5}});
    inserirConsultaCom(a.banco(), 2, 1, QDate(2023, 3, 1), 16, {{"CON_PES__", 60}, {"CON_IMC__", 21}});
    inserirConsultaCom(a.banco(), 3, 1, QDate(2024, 3, 1), 17,
                       {{"CON_PES__", 55}, {"CON_EST__", 170}, {"CON_IMC__", 19.03}});

    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);

    auto *p = controle<GraficoIMC>(janela, "graficoP");
    auto *g = controle<GraficoIMC>(janela, "graficoG");
    auto *adultoP = controle<GraficoPeso>(janela, "graficoAdultoP");
    auto *adultoG = controle<GraficoPeso>(janela, "graficoAdultoG");
    QCOMPARE(p->isVisible(), crianca);
    QCOMPARE(adultoP->isVisible(), !crianca);
    // g and adultoG are checked by their own hidden flag, because their container may not be on
    // screen even when they are the chosen chart.
    QCOMPARE(!g->isHidden(), crianca);
    QCOMPARE(!adultoG->isHidden(), !crianca);

    // All four are filled whatever the age.
    for (GraficoIMC *grafico : {p, g}) {
        const QList<QPointF> pontos = grafico->pontosPaciente()->points();
        QCOMPARE(pontos.size(), 3);
        // The last point is the newest consultation's BMI, and x grows with the consultation date.
        QCOMPARE(pontos.last().y(), 19.03);
        QVERIFY(pontos.first().x() < pontos.last().x());
    }
    for (GraficoPeso *grafico : {adultoP, adultoG}) {
        // Series 0 is expected to hold one point per consultation at x 1, 2 and 3, oldest first,
        // with weights 50, 60 and 55.
        QCOMPARE(grafico->serie(0)->points(), (QList<QPointF>{{1, 50}, {2, 60}, {3, 55}}));
        QCOMPARE(grafico->serie(1)->points(), (QList<QPointF>{{0, 48}, {3.5, 48}}));
        QCOMPARE(grafico->eixoPeso()->min(), 45.0);
        QCOMPARE(grafico->eixoPeso()->max(), 65.0);
    }
    for (GraficoBase *grafico : {static_cast<GraficoBase *>(g), static_cast<GraficoBase *>(adultoG)})
        QCOMPARE(grafico->linhasTitulo().value(1), QStringLiteral("[Data: 01/03/2024  -  Peso: 55 Kg  -  Altura: 170 cm]"));

    // Deleting every consultation takes the patient's points away.
    Respostas respostas(true);
    // Each click removes the current consultation, so three clicks empty the patient and
    // CodigoConsultaAtual becomes 0.
    for (int i = 0; i < 3; ++i)
        clicar(janela, "btnExcluirConsulta");
    QCOMPARE(janela.CodigoConsultaAtual(), 0);
    for (GraficoIMC *grafico : {p, g})
        QVERIFY(grafico->pontosPaciente()->points().isEmpty());
    for (GraficoPeso *grafico : {adultoP, adultoG}) {
        QVERIFY(grafico->serie(0)->points().isEmpty());
        QVERIFY(grafico->serie(1)->points().isEmpty());
        // Blank category labels may remain, so only their joined and trimmed text has to be empty.
        QCOMPARE(grafico->eixoConsultas()->categoriesLabels().join(QString()).trimmed(), QString());
    }
    for (GraficoBase *grafico : {static_cast<GraficoBase *>(g), static_cast<GraficoBase *>(adultoG)})
        QCOMPARE(grafico->linhasTitulo().value(1), QStringLiteral("[ ]"));
}

void TstPacienteAvaliacao::curvasSeguemOSexoEAAtivacao()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "JOAO", QDate(2016, 1, 20), "M");
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    auto *p = controle<GraficoIMC>(janela, "graficoP");
    // These checks run before mostrar, proving that loading the patient alone fills the curves.
    auto *g = controle<GraficoIMC>(janela, "graficoG");
    // Drawn by the load itself, before the window was ever active.
    QCOMPARE(qRound(inicioDaCurva50(p) * 100), 1658);
    QCOMPARE(qRound(inicioDaCurva50(g) * 100), 1658);
    QCOMPARE(g->serie(4)->points().size(), 218);

    mostrar(janela);
    clicar(janela, "btnEditar");
    // While editing, changing the sex combo redraws both charts at once: the series 4 start goes
    // from 16,58 to 16,42.
    controle<QComboBox>(janela, "cboSexo")->setCurrentText("F");
    QCOMPARE(qRound(inicioDaCurva50(p) * 100), 1642);
    QCOMPARE(qRound(inicioDaCurva50(g) * 100), 1642);
    clicar(janela, "btnCancelar");  // the stored sex comes back
    QCOMPARE(qRound(inicioDaCurva50(g) * 100), 1658);

    // Becoming the active window again redraws them.
    for (GraficoIMC *grafico : {p, g})
        for (int i = 0; i < 10; ++i)
            grafico->serie(i)->clear();
    // Activating another window and then this one again is the only thing that can refill the
    // cleared series, so the checks below prove the redraw on activation.
    QWidget outra;
    mostrar(outra);
    mostrar(janela);
    QCOMPARE(qRound(inicioDaCurva50(p) * 100), 1658);
    QCOMPARE(g->serie(9)->points().size(), 218);
}

void TstPacienteAvaliacao::botaoDeReferenciaAbreATabelaDaIdade_data()
{
    QTest::addColumn<int>("idade");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("janela");  // empty: nothing opens

    // Rows pair a consultation age with a reference action and the dialog class expected to open;
    // an empty class means none opens at that age.
    QTest::newRow("cintura aos 8") << 8 << "txtCANButton" << "TfrmCAFeminino";
    QTest::newRow("cintura aos 18") << 18 << "txtCANButton" << "TfrmCAFemininoA";
    QTest::newRow("cintura aos 4") << 4 << "txtCANButton" << "";
    QTest::newRow("IMC aos 17") << 17 << "txtIMCNButton" << "";
    QTest::newRow("IMC aos 19") << 19 << "txtIMCNButton" << "TfrmIMCFeminino";
    QTest::newRow("energia aos 17") << 17 << "txtGEBNButton" << "TfrmGetFeminino";
    QTest::newRow("energia aos 19") << 19 << "txtGEBNButton" << "";
    QTest::newRow("pressão aos 17") << 17 << "txtPressaoNButton" << "TfrmPressaoFeminino";
    QTest::newRow("tríceps aos 40") << 40 << "txtPTNButton" << "TfrmPCTFeminino";
    QTest::newRow("CMB aos 3") << 3 << "txtCMBNButton" << "TfrmCMBFeminino";
    QTest::newRow("AMB aos 70") << 70 << "txtAMBNButton" << "TfrmAMBFeminino";
}

void TstPacienteAvaliacao::botaoDeReferenciaAbreATabelaDaIdade()
{
    QFETCH(int, idade);
    QFETCH(QString, botao);
    QFETCH(QString, janela);
    Ambiente a;
    // The patient's age today differs from the consultation's: the table
    // follows the age of the consultation in column 1.
    inserirPaciente(a.banco(), 1, "BIA", QDate(2011, 6, 1), "F");
    // The consultation's age is the one under test; the patient's age at kHoje is different.
    inserirConsultaCom(a.banco(), 1, 1, QDate(2024, 4, 2), idade, {});

    TfrmPaciente paciente(a.banco());
    paciente.SelecionarPaciente(1);
    QStringList abertas;
    // Records the class name of every dialog the action tries to open and rejects it at once, so
    // the test sees how many dialogs open and which ones.
    Modal::definirExecutor([&](QDialog &d) {
        abertas << QString::fromLatin1(d.metaObject()->className());
        d.reject();
        return int(QDialog::Rejected);
    });
    // The reference buttons are QActions, so triggering the action is what a click on the button
    // would do.
    controle<QAction>(paciente, botao)->trigger();
    QCOMPARE(abertas, janela.isEmpty() ? QStringList() : QStringList{janela});

    // With the sex empty nothing opens.
    abertas.clear();
    clicar(paciente, "btnEditar");
    // Index -1 leaves the sex combo with no selection at all, which is the empty-sex case.
    controle<QComboBox>(paciente, "cboSexo")->setCurrentIndex(-1);
    controle<QAction>(paciente, botao)->trigger();
    QCOMPARE(abertas, QStringList());
}

// The moc output is included because Q_OBJECT is declared in this .cpp; QTEST_MAIN creates the
// application and runs the slots in the order they are declared.
QTEST_MAIN(TstPacienteAvaliacao)
#include "tst_pacienteavaliacao.moc"
