// The consultation sheet of the patient window: the three states, the four
// columns, new consultation through the date prompt, alter, confirm, cancel,
// delete and the entry rules of the cells.

#include "Paciente.h"
#include "assessment/Graficos.h"
#include "common/Cores.h"
#include "common/Formatos.h"

#include <QClipboard>

using namespace vmtest;

// Qt Test suite for the consultation sheet of TfrmPaciente. Each slot builds its own Ambiente,
// patient rows and Respostas collector, so tests share only what initTestCase sets once and what
// cleanup resets after every row.
class TstPacienteConsulta : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    // Each _data slot adds rows that Qt feeds one by one to the slot of the same name, where
    // QFETCH reads the columns back.
    void controlesDeCadaEstado_data();
    void controlesDeCadaEstado();
    void pacienteSemConsultas();
    void quatroMaisRecentesComDesempatePeloCodigo();
    void novaConsultaCopiaPlanoECardapioECancelarDesfaz();
    void primeiraConsultaGravaCelulasVaziasComoZero();
    void novaConsultaAnteriorAMaisRecente();
    void novaConsultaRecusadaNaoDeixaMetade();
    void confirmarGravaAColuna1EAsNotas();
    void celulasAceitamSoNumero();
    void valoresForaDaFaixaRecusados_data();
    void valoresForaDaFaixaRecusados();
    void excluirConsultaAntigaAbertaPorData();
    void promptSemDataNaoCriaConsulta_data();
    void promptSemDataNaoCriaConsulta();
    void novaConsultaAntesDoNascimentoRecusada();
    void naoFechaEnquantoEdita();
    void comandosAindaNaoFeitosDizemQueVem_data();
    void comandosAindaNaoFeitosDizemQueVem();
};

namespace {
const QDate kNascimento(2014, 3, 15);  // 10 years old on kHoje

// Formats a date the way the sheet labels show it, for example 15/03/2014.
QString dataBr(const QDate &d) { return d.toString("dd/MM/yyyy"); }

// Counts plan rows through the given transaction. Passing janela.Transacao() lets a test see rows
// the window has written but not committed, which a separate connection would not see.
int linhasDoPlano(db::Transaction &tr, int consulta)
{
    return db::Query::scalar(tr, "SELECT COUNT(*) FROM CONSULTAS_PLANO WHERE PLA_CON__ = :C", {{"C", consulta}}).asInt();
}

// Lists plan rows ordered by PLA_COD__, which is insertion order, so comparing two lists checks
// both content and order of a copy. A row inserted as ("05 - JANTAR", 21, 1) reads "05 -
// JANTAR/21/1", because arg() on the double 1.0 prints 1.
QStringList conteudoDoPlano(db::Transaction &tr, int consulta)
{
    db::Query q(tr, "SELECT PLA_REF__, PLA_ITE__, PLA_QTD__ FROM CONSULTAS_PLANO WHERE PLA_CON__ = :C ORDER BY PLA_COD__");
    q.bind("C", consulta);
    QStringList linhas;
    // open() runs the query; the loop then walks rows until eof(), reading fields by column name.
    for (q.open(); !q.eof(); q.next())
        linhas << QStringLiteral("%1/%2/%3").arg(q["PLA_REF__"].asString()).arg(q["PLA_ITE__"].asInt()).arg(
                      q["PLA_QTD__"].asDouble());
    return linhas;
}
}  // namespace

void TstPacienteConsulta::initTestCase() { registroTemporario(); }
// Runs after every test function and data row. Clearing the modal executor matters because
// novaConsultaAntesDoNascimentoRecusada installs a lambda capturing a local by reference, which
// must not reach later tests.
void TstPacienteConsulta::cleanup() { Modal::definirExecutor({}); }

void TstPacienteConsulta::controlesDeCadaEstado_data()
{
    QTest::addColumn<int>("estado");  // 0 browse, 1 EditandoPaciente, 2 EditandoConsulta
    QTest::newRow("navegação") << 0;
    QTest::newRow("EditandoPaciente") << 1;
    QTest::newRow("EditandoConsulta") << 2;
}

// Puts the window into one of three states, then checks read-only, visible and enabled flags of
// each listed control against the column of its expected array chosen by estado.
void TstPacienteConsulta::controlesDeCadaEstado()
{
    QFETCH(int, estado);
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 4, 2));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    // Only one click happens per row. Row 0 clicks nothing and stays in browse.
    if (estado == 1)
        clicar(janela, "btnEditar");
    if (estado == 2)
        clicar(janela, "btnAlterarConsulta");
    // The two edit states exclude each other; browse has both flags false.
    QCOMPARE(janela.EditandoPaciente(), estado == 1);
    QCOMPARE(janela.EditandoConsulta(), estado == 2);

    // Expected value in browse, EditandoPaciente, EditandoConsulta.
    using Esperado = std::array<bool, 3>;
    // QLineEdit and QPlainTextEdit expose read-only natively. Other controls, such as the combo
    // box, are read through a dynamic "somenteLeitura" property, which reads false when it is not
    // set.
    const auto somenteLeitura = [&](const char *nome) {
        QWidget *w = controle<QWidget>(janela, nome);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->isReadOnly();
        if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            return m->isReadOnly();
        return w->property("somenteLeitura").toBool();
    };
    // For example, txtPeso1 {true, true, false} becomes writable only while editing the
    // consultation. txtPeso2 stays read-only in every state because only column 1 is editable.
    // txtAndamento is writable in both edit states.
    const std::pair<const char *, Esperado> leitura[] = {
        {"txtNome", {true, false, true}},       {"cboSexo", {true, false, true}},
        {"txtValor", {true, false, true}},      {"txtCodigo", {true, true, true}},
        {"txtInclusao", {true, true, true}},    {"txtAndamento", {true, false, false}},
        {"txtPeso1", {true, true, false}},      {"txtGlicemia1", {true, true, false}},
        {"txtExtraM1_1", {true, true, false}},  {"cboCardapio", {true, true, false}},
        {"txtIMC1", {true, true, true}},        {"txtPeso2", {true, true, true}},
    };
    for (const auto &[nome, esperado] : leitura)
        QVERIFY2(somenteLeitura(nome) == esperado[estado], nome);
    // The read-only background colour leaves txtNome only while the patient is being edited, and
    // stays in both other states.
    QCOMPARE(controle<QWidget>(janela, "txtNome")->palette().color(QPalette::Base) == Cores::somenteLeitura,
             estado != 1);

    // isHidden is used instead of isVisible because this window is never shown, so isVisible would
    // be false for every button.
    const std::pair<const char *, Esperado> visivel[] = {
        {"btnEditar", {true, false, true}},          {"btnExcluir", {true, false, true}},
        {"btnConfirmar", {false, true, false}},      {"btnCancelar", {false, true, false}},
        {"btnNovaConsulta", {true, true, false}},    {"btnAlterarConsulta", {true, true, false}},
        {"btnConfirmaConsulta", {false, false, true}}, {"btnCancelaConsulta", {false, false, true}},
    };
    for (const auto &[nome, esperado] : visivel)
        QVERIFY2(!botao(janela, nome)->isHidden() == esperado[estado], nome);
    // Visible and enabled differ. For example, btnNovaConsulta stays visible while the patient is
    // edited but is disabled. btnConfirmaConsulta counts as enabled in browse while hidden there.
    const std::pair<const char *, Esperado> habilitado[] = {
        {"btnEditar", {true, true, false}},          {"btnExcluir", {true, true, false}},
        {"btnIncluirFoto", {false, true, false}},    {"btnRemoverFoto", {false, true, false}},
        {"btnNovaConsulta", {true, false, true}},    {"btnAlterarConsulta", {true, false, true}},
        {"btnExcluirConsulta", {true, false, false}}, {"btnHistorico", {true, false, false}},
        {"btnSair", {true, false, false}},           {"btnImprimePlano", {true, true, false}},
        {"btnImprimeCardapio", {true, true, false}}, {"btnConfirmaConsulta", {true, false, true}},
    };
    for (const auto &[nome, esperado] : habilitado)
        QVERIFY2(botao(janela, nome)->isEnabled() == esperado[estado], nome);
}

void TstPacienteConsulta::pacienteSemConsultas()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    // Code 0 marks that the patient has no consultation to show. The date labels and column 1
    // cells are then empty.
    QCOMPARE(janela.CodigoConsultaAtual(), 0);
    for (const char *nome : {"lblDataA1", "lblDataA4", "lblDataM1"})
        QVERIFY(controle<QLabel>(janela, nome)->text().isEmpty());
    QVERIFY(campo(janela, "txtPeso1")->text().isEmpty());

    // Each of the three commands records one message in click order, and none of them starts an
    // edit.
    clicar(janela, "btnAlterarConsulta");
    clicar(janela, "btnExcluirConsulta");
    clicar(janela, "btnHistorico");
    QCOMPARE(respostas.textos(), (QStringList{"Não Existe Consulta para o Paciente Selecionado.",
                                              "Não Existe uma Consulta para o Paciente Selecionado.",
                                              "Não Existem Consultas para o Paciente Selecionado."}));
    QVERIFY(!janela.EditandoConsulta());
}

// Five consultations feed four columns, newest first, so the one of 05/01/2024 (weight 10) is left
// out. Codes 5 and 4 share 05/04/2024 and are inserted 5 first. Column 1 still shows code 5 (50,5)
// and column 2 code 4 (40), so a date tie is broken by the higher code.
void TstPacienteConsulta::quatroMaisRecentesComDesempatePeloCodigo()
{
    Ambiente a;
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 1, 5), "PADRÃO", 10);
    inserirConsulta(a.banco(), 2, 1, QDate(2024, 2, 5), "PADRÃO", 20);
    inserirConsulta(a.banco(), 3, 1, QDate(2024, 3, 5), "PADRÃO", 30);
    inserirConsulta(a.banco(), 5, 1, QDate(2024, 4, 5), "DIABETES", 50.5);
    inserirConsulta(a.banco(), 4, 1, QDate(2024, 4, 5), "PADRÃO", 40);
    // Marks code 4 alone with a pressure value, so txtPressao2 proves which consultation landed in
    // column 2.
    executar(a.banco(), "UPDATE CONSULTAS SET CON_PRE_A = '12X8' WHERE CON_COD__ = 4");

    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    QCOMPARE(janela.CodigoConsultaAtual(), 5);
    // Weights show a decimal comma, and whole numbers show no decimals.
    const QStringList pesos{"50,5", "40", "30", "20"};
    const QStringList datas{"05/04/2024", "05/04/2024", "05/03/2024", "05/02/2024"};
    for (int coluna = 1; coluna <= 4; ++coluna) {
        QCOMPARE(campo(janela, QStringLiteral("txtPeso%1").arg(coluna))->text(), pesos[coluna - 1]);
        QCOMPARE(controle<QLabel>(janela, QStringLiteral("lblDataA%1").arg(coluna))->text(), datas[coluna - 1]);
        QCOMPARE(controle<QLabel>(janela, QStringLiteral("lblDataM%1").arg(coluna))->text(), datas[coluna - 1]);
    }
    QCOMPARE(campo(janela, "txtPressao2")->text(), QStringLiteral("12X8"));
    QCOMPARE(campo(janela, "txtAltura1")->text(), QString());  // NULL shows empty
    // The meal-plan combo follows column 1, here code 5 with DIABETES.
    QCOMPARE(controle<QComboBox>(janela, "cboCardapio")->currentText(), QStringLiteral("DIABETES"));
    // The second title line of the IMC chart is built from column 1. The NULL height leaves
    // nothing between "Altura:" and "cm".
    QCOMPARE(controle<GraficoIMC>(janela, "graficoG")->linhasTitulo().value(1),
             QStringLiteral("[Data: 05/04/2024  -  Peso: 50,5 Kg  -  Altura:  cm]"));
}

void TstPacienteConsulta::novaConsultaCopiaPlanoECardapioECancelarDesfaz()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 3, 1), "DIABETES");
    // Plan rows go in out of meal order, so the later comparison of ordered lists also checks that
    // the copy keeps insertion order.
    inserirLinhaPlano(a.banco(), 1, "03 - ALMOÇO", 24, 2);
    inserirLinhaPlano(a.banco(), 1, "01 - CAFÉ DA MANHÃ", 19, 1);
    inserirLinhaPlano(a.banco(), 1, "03 - ALMOÇO", 19, 3);

    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    // The window must be shown for the focus check at the end of setup to work.
    mostrar(janela);
    // Queues the answer for the date prompt before the click that opens it.
    responderData(kHoje);
    clicar(janela, "btnNovaConsulta");

    QCOMPARE(respostas.textos(), QStringList());  // today asks nothing
    QVERIFY(janela.EditandoConsulta());
    const int nova = janela.CodigoConsultaAtual();
    // The new consultation gets a code that differs from the empty marker 0 and from the existing
    // 1.
    QVERIFY(nova != 0 && nova != 1);
    QCOMPARE(controle<QLabel>(janela, "lblDataA1")->text(), dataBr(kHoje));
    QCOMPARE(controle<QLabel>(janela, "lblDataA2")->text(), QStringLiteral("01/03/2024"));
    QCOMPARE(campo(janela, "txtIdade1")->text(), QStringLiteral("10"));
    QCOMPARE(controle<QComboBox>(janela, "cboCardapio")->currentText(), QStringLiteral("DIABETES"));
    // Both sides are read through the window's transaction, since the copied plan rows are not
    // committed yet.
    QCOMPARE(conteudoDoPlano(janela.Transacao(), nova), conteudoDoPlano(janela.Transacao(), 1));
    QCOMPARE(QApplication::focusWidget(), campo(janela, "txtPeso1"));
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM CONSULTAS"), 1);  // nothing committed

    // Cancelling undoes the new consultation inside the window's transaction. The sheet returns to
    // code 1, and the copied plan rows are gone even from the window's own view.
    clicar(janela, "btnCancelaConsulta");
    QVERIFY(!janela.EditandoConsulta());
    QCOMPARE(janela.CodigoConsultaAtual(), 1);
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM CONSULTAS"), 1);
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM CONSULTAS_PLANO"), 3);
    QCOMPARE(linhasDoPlano(janela.Transacao(), nova), 0);
}

// With no earlier consultation there is nothing to copy: the combo starts at PADRÃO and the plan
// is empty. Confirming commits at once.
void TstPacienteConsulta::primeiraConsultaGravaCelulasVaziasComoZero()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    responderData(kHoje);
    clicar(janela, "btnNovaConsulta");
    const int nova = janela.CodigoConsultaAtual();
    QCOMPARE(controle<QComboBox>(janela, "cboCardapio")->currentText(), QStringLiteral("PADRÃO"));
    QCOMPARE(linhasDoPlano(janela.Transacao(), nova), 0);
    clicar(janela, "btnConfirmaConsulta");

    QVERIFY(respostas.textos().isEmpty());
    QVERIFY(!janela.EditandoConsulta());
    QCOMPARE(janela.CodigoConsultaAtual(), nova);
    // A separate transaction on the database sees only committed rows, so finding the row here
    // proves the confirm committed.
    db::Transaction tr(a.banco());
    db::Query q(tr, "SELECT * FROM CONSULTAS");
    q.open();
    QCOMPARE(q["CON_IDA__"].asDouble(), 10.0);
    // Empty numeric cells are stored as 0, not NULL. The text column CON_PRE_A stays empty, as
    // checked just after.
    for (const char *coluna : {"CON_PES__", "CON_IMC__", "CON_GLI_J", "CON_EX1_A", "CON_EX3_E", "CON_GEB__"}) {
        QVERIFY2(!q[coluna].isNull(), coluna);
        QCOMPARE(q[coluna].asDouble(), 0.0);
    }
    QCOMPARE(q["CON_PRE_A"].asString(), QString());
    QCOMPARE(q["CON_CAR__"].asString(), QStringLiteral("PADRÃO"));
    // After the confirm the sheet reloads and shows 0 in the cells that were empty.
    for (const char *nome : {"txtPeso1", "txtIMC1", "txtGlicemia1", "txtPCR1"})
        QCOMPARE(campo(janela, nome)->text(), QStringLiteral("0"));
}

void TstPacienteConsulta::novaConsultaAnteriorAMaisRecente()
{
    Ambiente a;
    // The true given to Respostas is the answer it returns to yes/no questions. Here the past-date
    // question is accepted.
    Respostas respostas(true);
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 5, 1), "DIABETES");
    inserirConsulta(a.banco(), 2, 1, QDate(2024, 3, 1), "HIPERTENSÃO");
    inserirLinhaPlano(a.banco(), 1, "05 - JANTAR", 21, 1);
    inserirLinhaPlano(a.banco(), 2, "02 - COLAÇÃO", 22, 1);

    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    // 01/04/2024 falls between consultation 2 (01/03) and consultation 1 (01/05).
    responderData(QDate(2024, 4, 1));
    clicar(janela, "btnNovaConsulta");

    QCOMPARE(respostas.textos(),
             QStringList{"A data inserida encontra-se no passado. Deseja continuar assim mesmo?"});
    const int nova = janela.CodigoConsultaAtual();
    QVERIFY(nova > 2);
    QCOMPARE(controle<QLabel>(janela, "lblDataA1")->text(), QStringLiteral("01/04/2024"));
    QCOMPARE(controle<QLabel>(janela, "lblDataA2")->text(), QStringLiteral("01/03/2024"));
    // Menu and plan are copied from the most recent consultation by date (code 1: DIABETES,
    // JANTAR). They are not copied from code 2, the one just before the new date.
    QCOMPARE(controle<QComboBox>(janela, "cboCardapio")->currentText(), QStringLiteral("DIABETES"));
    QCOMPARE(conteudoDoPlano(janela.Transacao(), nova), QStringList{"05 - JANTAR/21/1"});

    // After the confirm the sheet sorts again by date. Code 1 returns to column 1 and the new
    // consultation moves to column 2.
    clicar(janela, "btnConfirmaConsulta");
    QCOMPARE(janela.CodigoConsultaAtual(), 1);
    QCOMPARE(controle<QLabel>(janela, "lblDataA2")->text(), QStringLiteral("01/04/2024"));
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM CONSULTAS"), 3);
}

void TstPacienteConsulta::novaConsultaRecusadaNaoDeixaMetade()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 3, 1));
    inserirLinhaPlano(a.banco(), 1, "05 - JANTAR", 21, 1);
    // The plan copy, after the consultation row, is refused.
    executar(a.banco(), "CREATE EXCEPTION E_COPIA 'copia recusada'");
    // The trigger fails every insert into CONSULTAS_PLANO, so the plan copy fails after the
    // consultation row has already been written in the transaction.
    executar(a.banco(), "CREATE TRIGGER T_COPIA FOR CONSULTAS_PLANO BEFORE INSERT AS BEGIN EXCEPTION E_COPIA; END");

    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    responderData(kHoje);
    clicar(janela, "btnNovaConsulta");
    // Exactly one error message, and it carries the text of the server exception.
    QCOMPARE(respostas.mensagens().size(), 1);
    QCOMPARE(respostas.mensagens().first().tipo, Mensagens::Tipo::Erro);
    QVERIFY(respostas.ultima().contains("copia recusada"));
    // The failed creation leaves the sheet in browse on the previous consultation.
    QVERIFY(!janela.EditandoConsulta());
    QCOMPARE(janela.CodigoConsultaAtual(), 1);

    // The next commit of the window must not carry half a consultation.
    clicar(janela, "btnEditar");
    clicar(janela, "btnConfirmar");
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM CONSULTAS"), 1);
}

void TstPacienteConsulta::confirmarGravaAColuna1EAsNotas()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 4, 2));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    clicar(janela, "btnAlterarConsulta");
    // The decimal comma is read as 35.5.
    campo(janela, "txtPeso1")->setText("35,5");
    // A cleared cell is stored as 0 and shown again as "0" after the reload.
    campo(janela, "txtAltura1")->clear();
    campo(janela, "txtGlicemia1")->setText("1,2,3");  // not a number: stored as 0
    campo(janela, "txtPressao1")->setText("12X8");
    campo(janela, "txtExtraM2_1")->setText("7");     // a slot not in use still saves
    controle<QComboBox>(janela, "cboCardapio")->setCurrentText("HIPERTENSÃO");
    // The progress notes go to the patient row (PAC_AND__), yet the consultation confirm saves
    // them.
    controle<QPlainTextEdit>(janela, "txtAndamento")->setPlainText("RETORNO EM 30 DIAS");
    clicar(janela, "btnConfirmaConsulta");

    QVERIFY(respostas.textos().isEmpty());
    db::Transaction tr(a.banco());
    db::Query q(tr, "SELECT * FROM CONSULTAS WHERE CON_COD__ = 1");
    q.open();
    QCOMPARE(q["CON_PES__"].asDouble(), 35.5);
    QCOMPARE(q["CON_EST__"].asDouble(), 0.0);
    QCOMPARE(q["CON_GLI_J"].asDouble(), 0.0);
    QCOMPARE(q["CON_PRE_A"].asString(), QStringLiteral("12X8"));
    QCOMPARE(q["CON_EX2_A"].asDouble(), 7.0);
    QCOMPARE(q["CON_CAR__"].asString(), QStringLiteral("HIPERTENSÃO"));
    QCOMPARE(consultar(a.banco(), "SELECT PAC_AND__ FROM PACIENTES").asString(), QStringLiteral("RETORNO EM 30 DIAS"));
    QCOMPARE(campo(janela, "txtPeso1")->text(), QStringLiteral("35,5"));
    QCOMPARE(campo(janela, "txtAltura1")->text(), QStringLiteral("0"));
    QCOMPARE(campo(janela, "txtExtraM2_1")->text(), QStringLiteral("7"));
}

void TstPacienteConsulta::celulasAceitamSoNumero()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 4, 2));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    clicar(janela, "btnAlterarConsulta");
    QLineEdit *peso = campo(janela, "txtPeso1");
    peso->selectAll();
    // Letters and '.' are dropped as they are typed, and commas are kept. "12a,5.x,1" becomes 1,
    // 2, comma, 5, comma, 1, which is "12,5,1".
    QTest::keyClicks(peso, "12a,5.x,1");
    QCOMPARE(peso->text(), QStringLiteral("12,5,1"));
    QTest::keyClick(peso, Qt::Key_Return);  // Enter leaves the cell like Tab

    // Two commas are not a number. Leaving the cell records the refusal, keeps the focus on it and
    // keeps its text.
    QCOMPARE(respostas.textos(), QStringList{"O Valor Informado é Inválido."});
    QCOMPARE(QApplication::focusWidget(), peso);
    QCOMPARE(peso->text(), QStringLiteral("12,5,1"));

    respostas.limpar();
    // Two backspaces remove ",1", which leaves the valid "12,5". Enter then moves the focus to the
    // next cell, txtAltura1.
    QTest::keyClick(peso, Qt::Key_Backspace);
    QTest::keyClick(peso, Qt::Key_Backspace);
    QTest::keyClick(peso, Qt::Key_Return);
    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(QApplication::focusWidget(), campo(janela, "txtAltura1"));

    QLineEdit *pressao = campo(janela, "txtPressao1");
    pressao->setFocus();
    // The pressure cell accepts 'x' and turns it into upper case. Tab then leaves it without any
    // numeric check.
    QTest::keyClicks(pressao, "12x8");
    QCOMPARE(pressao->text(), QStringLiteral("12X8"));
    QTest::keyClick(pressao, Qt::Key_Tab);
    QVERIFY(respostas.textos().isEmpty());
}

// An absurd value typed or pasted is refused when the cell is left, and the
// save refuses it too, however it was reached: it never reaches the charts.
void TstPacienteConsulta::valoresForaDaFaixaRecusados_data()
{
    QTest::addColumn<QString>("celula");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("colado");
    QTest::addColumn<bool>("aceito");
    // The pairs show the limits. 700 kg is accepted and 100000 refused. 300 cm is accepted and
    // 300,5 refused, so 300 itself is inside the range. Hemoglobin 14,2 is accepted and 142
    // refused.
    QTest::newRow("peso de 700 kg") << "txtPeso1" << "CON_PES__" << "700" << false << true;
    QTest::newRow("peso de 100000") << "txtPeso1" << "CON_PES__" << "100000" << false << false;
    // Pasted rows contain '-' or 'e'. The text check below confirms they reach the cell unchanged,
    // so the refusal comes from the range check on leaving the cell.
    QTest::newRow("peso negativo colado") << "txtPeso1" << "CON_PES__" << "-5" << true << false;
    QTest::newRow("peso 1e308 colado") << "txtPeso1" << "CON_PES__" << "1e308" << true << false;
    QTest::newRow("estatura de 300 cm") << "txtAltura1" << "CON_EST__" << "300" << false << true;
    QTest::newRow("estatura de 300,5 cm") << "txtAltura1" << "CON_EST__" << "300,5" << false << false;
    QTest::newRow("prega de 150 mm") << "txtPT1" << "CON_PRE_T" << "150" << false << false;
    QTest::newRow("glicemia negativa colada") << "txtGlicemia1" << "CON_GLI_J" << "-90" << true << false;
    QTest::newRow("hemoglobina de 14,2") << "txtHemoglobina1" << "CON_HEM__" << "14,2" << false << true;
    QTest::newRow("hemoglobina de 142") << "txtHemoglobina1" << "CON_HEM__" << "142" << false << false;
}

void TstPacienteConsulta::valoresForaDaFaixaRecusados()
{
    QFETCH(QString, celula);
    QFETCH(QString, coluna);
    QFETCH(QString, texto);
    QFETCH(bool, colado);
    QFETCH(bool, aceito);
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "ANA", QDate(1990, 3, 15));
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 4, 2));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    clicar(janela, "btnAlterarConsulta");
    // The stored value is read before editing, so a refused save can be compared with it at the
    // end.
    const QString gravadoAntes = consultar(a.banco(), QStringLiteral("SELECT %1 FROM CONSULTAS").arg(coluna)).asString();

    QLineEdit *c = campo(janela, celula);
    c->setFocus();
    c->selectAll();
    if (colado) {
        QApplication::clipboard()->setText(texto);
        QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(c, texto);
    }
    // Typed or pasted, the cell must hold exactly the given text before leaving, otherwise the row
    // would test the input filter instead of the range.
    QCOMPARE(c->text(), texto);
    // Leaving the cell gives either no message (accepted) or one refusal that keeps the focus on
    // the cell.
    QTest::keyClick(c, Qt::Key_Tab);
    const QStringList recusa{"O Valor Informado é Inválido."};
    QCOMPARE(respostas.textos(), aceito ? QStringList() : recusa);
    QCOMPARE(QApplication::focusWidget() == c, !aceito);

    // Confirmed from another page, the cell never left again.
    controle<QTabWidget>(janela, "pgcPaginas")->setCurrentIndex(3);
    respostas.limpar();
    // The confirm checks the range again on its own. Here the cell is not left again and the
    // current page is another one.
    clicar(janela, "btnConfirmaConsulta");
    const db::Field gravado = consultar(a.banco(), QStringLiteral("SELECT %1 FROM CONSULTAS").arg(coluna));
    if (aceito) {
        QVERIFY(respostas.textos().isEmpty());
        // The stored number must equal the parsed text, for example "14,2" gives 14.2.
        QCOMPARE(gravado.asDouble(), Formatos::lerNumero(texto));
        return;
    }
    QCOMPARE(respostas.textos(), recusa);
    QVERIFY(janela.EditandoConsulta());
    // A refused save switches back to page 0 and focuses the offending cell. The row stays as it
    // was, compared as text so that NULL also matches.
    QCOMPARE(controle<QTabWidget>(janela, "pgcPaginas")->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), c);
    QCOMPARE(gravado.asString(), gravadoAntes);
}

void TstPacienteConsulta::excluirConsultaAntigaAbertaPorData()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 1, 10));
    inserirConsulta(a.banco(), 2, 1, QDate(2024, 3, 10));
    inserirLinhaPlano(a.banco(), 1, "05 - JANTAR", 21, 1);
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    // The date string is month first: consultation 1 of 10 January 2024 is opened as "01/10/2024",
    // while the sheet labels show day first.
    janela.SelecionarConsulta("01/10/2024");
    QCOMPARE(janela.CodigoConsultaAtual(), 1);
    // The opened older consultation takes column 1. Nothing is older, so column 2 is empty.
    QVERIFY(controle<QLabel>(janela, "lblDataA2")->text().isEmpty());

    clicar(janela, "btnExcluirConsulta");
    // LIST joins the remaining codes, and only "2" is left.
    QCOMPARE(consultar(a.banco(), "SELECT LIST(CON_COD__) FROM CONSULTAS").asString(), QStringLiteral("2"));
    // After the delete the sheet falls back to the remaining consultation.
    QCOMPARE(janela.CodigoConsultaAtual(), 2);
    QCOMPARE(controle<QLabel>(janela, "lblDataA1")->text(), QStringLiteral("10/03/2024"));
}

void TstPacienteConsulta::promptSemDataNaoCriaConsulta_data()
{
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QStringList>("mensagens");
    // An invalid QDate stands for the prompt being dismissed without a date, which asks nothing.
    QTest::newRow("abandonado") << QDate() << QStringList();
    QTest::newRow("futuro, Não")
        << kHoje.addDays(1) << QStringList{"A data inserida encontra-se no futuro. Deseja continuar assim mesmo?"};
}

void TstPacienteConsulta::promptSemDataNaoCriaConsulta()
{
    QFETCH(QDate, data);
    QFETCH(QStringList, mensagens);
    Ambiente a;
    // false answers No to the future-date question, so no consultation is created.
    Respostas respostas(false);
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    responderData(data);
    clicar(janela, "btnNovaConsulta");
    QCOMPARE(respostas.textos(), mensagens);
    QVERIFY(!janela.EditandoConsulta());
    QCOMPARE(janela.CodigoConsultaAtual(), 0);
    // Counted through the window's transaction, so even an uncommitted insert would show up.
    QCOMPARE(db::Query::scalar(janela.Transacao(), "SELECT COUNT(*) FROM CONSULTAS").asInt(), 0);
}

void TstPacienteConsulta::novaConsultaAntesDoNascimentoRecusada()
{
    Ambiente a;
    Respostas respostas(true);
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    // The day before the birth is refused and the prompt waits for another date.
    bool ficouAberto = false;
    // The executor replaces the normal run of the modal prompt and drives it by hand, then returns
    // its result in the same way.
    Modal::definirExecutor([&](QDialog &prompt) {
        prompt.show();
        QLineEdit *data = controle<QLineEdit>(prompt, "txtData");
        // The day before the birth is refused. The prompt must stay visible with the focus back on
        // the date field.
        data->setText(dataBr(kNascimento.addDays(-1)));
        clicar(prompt, "btnConfirmar");
        ficouAberto = prompt.isVisible() && prompt.focusWidget() == data;
        // The birth date itself is accepted. It is in the past, so the question that follows is
        // answered yes by Respostas(true).
        data->setText(dataBr(kNascimento));
        clicar(prompt, "btnConfirmar");
        return prompt.result();
    });
    clicar(janela, "btnNovaConsulta");

    QVERIFY(ficouAberto);
    QCOMPARE(respostas.textos(),
             (QStringList{"Data da Consulta inválida: anterior à data de nascimento do paciente, em 15/03/2014.",
                          "A data inserida encontra-se no passado. Deseja continuar assim mesmo?"}));
    QVERIFY(janela.EditandoConsulta());
    fecharModais();
    clicar(janela, "btnConfirmaConsulta");
    db::Transaction tr(a.banco());
    db::Query q(tr, "SELECT CON_DAT__, CON_IDA__ FROM CONSULTAS");
    q.open();
    // Only one consultation is saved, dated on the birth day, with age 0.
    QCOMPARE(q["CON_DAT__"].asDate(), kNascimento);
    QCOMPARE(q["CON_IDA__"].asDouble(), 0.0);
    q.next();
    QVERIFY(q.eof());
}

void TstPacienteConsulta::naoFechaEnquantoEdita()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 4, 2));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    clicar(janela, "btnAlterarConsulta");
    // Neither close() nor Escape ends the window while the consultation is being edited.
    janela.close();
    QTest::keyClick(&janela, Qt::Key_Escape);
    QVERIFY(janela.isVisible());
    clicar(janela, "btnCancelaConsulta");
    QTest::keyClick(&janela, Qt::Key_Escape);  // not a way out in browse either
    QVERIFY(janela.isVisible());
    // btnSair is the command that hides the window.
    clicar(janela, "btnSair");
    QVERIFY(!janela.isVisible());
}

void TstPacienteConsulta::comandosAindaNaoFeitosDizemQueVem_data()
{
    QTest::addColumn<QString>("botao");
    for (const char *b : {"btnHistorico", "btnImprimePlano", "btnImprimeCardapio", "btnImprimir"})
        QTest::newRow(b) << QString::fromLatin1(b);
}

void TstPacienteConsulta::comandosAindaNaoFeitosDizemQueVem()
{
    QFETCH(QString, botao);
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 4, 2));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    clicar(janela, botao);
    QCOMPARE(respostas.textos(), QStringList{"Esta função estará disponível em uma próxima versão do Varimeta."});
}

// QTEST_MAIN supplies main, which runs the slots in the order they are declared. The .moc include
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TstPacienteConsulta)
#include "tst_pacienteconsulta.moc"
