// The closing chooser from its two openings: the main window's scheduling
// button and the patient window's confirmed consultation, down to what the
// database holds once every window has closed.

#include "Agenda.h"
#include "app/TfrmMenu.h"
#include "common/Modal.h"
#include "common/Registro.h"
#include "common/Sessao.h"
#include "patient/TfrmPaciente.h"
#include "schedule/TfrmConfirmaConsulta.h"

#include <QApplication>
#include <QTableView>

using namespace vmtest;

// Each test function gets a fresh database file from init, and cleanup drops it after clearing the
// modal executor.
class TstFinalizarConsulta : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void peloMenuPrincipal();
    void menuSemPaciente();
    void pelaJanelaDoPaciente();
    void pagamentoRecusadoNaoDesfazAConsulta();

private:
    // Reset in cleanup, so no file outlives its test.
    std::unique_ptr<BancoTeste> arquivo_;
};

namespace {

// What the chooser showed when it opened.
struct Finalizar {
    // The -1 defaults mark a record that was never filled from a chooser.
    int consulta = -1, paciente = -1;
    bool financeiro = false;
};

Finalizar lerFinalizar(QDialog &janela)
{
    // Any dialog that reaches an executor's fallthrough branch must be the closing chooser; any
    // other aborts the run and names the dialog.
    auto *chooser = qobject_cast<TfrmConfirmaConsulta *>(&janela);
    if (!chooser)
        qFatal("not the closing chooser: %s", qPrintable(janela.objectName()));
    // financeiro records whether the payment button was enabled when the chooser opened.
    return {chooser->CodConsulta(), chooser->CodPaciente(), controle<QPushButton>(janela, "btnFinanceiro")->isEnabled()};
}

// The patient window on patient 1, consultation 4 altered to a weight of
// 61,5 and confirmed, then closed; the windows that follow are the
// executor's to drive.
void confirmarConsulta(db::Database &banco)
{
    // The clock is set before the patient window is built, so it runs on kDataAtual.
    Sessao::definirDataAtual(kDataAtual);
    TfrmPaciente paciente(banco);
    paciente.SelecionarPaciente(1);
    clicar(paciente, "btnAlterarConsulta");
    controle(paciente, "txtPeso1")->setText("61,5");
    // The closing chooser, and any window it opens, runs during this click through whatever
    // executor the caller installed.
    clicar(paciente, "btnConfirmaConsulta");
    clicar(paciente, "btnSair");
    QVERIFY(!paciente.isVisible());
}

}  // namespace

void TstFinalizarConsulta::init()
{
    registroTemporario();
    arquivo_ = std::make_unique<BancoTeste>();
    TfrmMenu::definirTamanhoTela([] { return QSize(1280, 1024); });
}

void TstFinalizarConsulta::cleanup()
{
    // Cleared before the file goes, so no lambda capturing a finished test's locals stays
    // installed.
    Modal::definirExecutor({});
    arquivo_.reset();
}

void TstFinalizarConsulta::peloMenuPrincipal()
{
    Respostas respostas;
    {
        // Scoped so this seeding connection is gone before the menu opens its own.
        db::Database preparo;
        preparo.connect(arquivo_->caminho());
        inserirPaciente(preparo, 1, "ANA");
        inserirPaciente(preparo, 2, "BRUNO");
        // The latest consultation is the highest code, whatever its date.
        inserirConsulta(preparo, 7, 1, QDate(2024, 1, 10));
        // Consultation 7 (January) and 3 (April): the chooser must show 7, the higher code,
        // although 3 is later.
        inserirConsulta(preparo, 3, 1, QDate(2024, 4, 1));
    }
    GravaRegistro(kChaveRegistro, true, arquivo_->caminho(), QStringLiteral("CaminhoBD"));
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    menu.show();
    // The menu must be the active window for the focus check on the search box to hold.
    QApplication::setActiveWindow(&menu);
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    auto *busca = controle(menu, "txtBusca");
    auto *grade = controle<QTableView>(menu, "grdResultado");

    QList<Finalizar> vistos;
    // The chooser's "schedule" button opens frmProximaConsulta nested inside it; that branch fills
    // 03/06/2024 14:15 and confirms, and returns early so it is not recorded in vistos.
    Modal::definirExecutor([&](QDialog &janela) {
        if (janela.objectName() == "frmProximaConsulta") {
            controle(janela, "txtData")->setText("03/06/2024");
            controle(janela, "txtHora")->setText("14:15");
            clicar(janela, "btnConfirmar");
            return janela.result();
        }
        vistos << lerFinalizar(janela);
        clicar(janela, "btnAgendar");
        return int(QDialog::Rejected);
    });
    // "AN" matches ANA but not BRUNO.
    busca->setText("AN");
    clicar(menu, "btnAgendar");
    QCOMPARE(vistos.size(), 1);
    QCOMPARE(vistos[0].consulta, 7);
    QCOMPARE(vistos[0].paciente, 1);
    QVERIFY(!vistos[0].financeiro);
    QVERIFY(respostas.textos().isEmpty());

    // Back in the list: the new appointment shows, the search is empty and focused.
    const LinhaPaciente &ana = menu.lista().linha(grade->currentIndex().row());
    QCOMPARE(ana.nome, QStringLiteral("ANA"));
    QCOMPARE(ana.proximaConsulta, QDate(2024, 6, 3));
    QCOMPARE(ana.hora, QTime(14, 15));
    QVERIFY(busca->text().isEmpty());
    QVERIFY(busca->hasFocus());
    // Nothing the chooser and appointment windows did left a transaction open on the menu's
    // connection.
    QCOMPARE(transacoesAbertas(menu.banco()), 0);

    // A patient without consultations.
    busca->setText("BR");
    clicar(menu, "btnAgendar");
    QCOMPARE(vistos.size(), 2);
    // BRUNO has no consultation, so the chooser opens with consultation code 0.
    QCOMPARE(vistos[1].consulta, 0);
    QCOMPARE(vistos[1].paciente, 2);
}

// The menu has no patient selected and the database is empty: the button must refuse with a
// message and open no dialog.
void TstFinalizarConsulta::menuSemPaciente()
{
    Respostas respostas;
    GravaRegistro(kChaveRegistro, true, arquivo_->caminho(), QStringLiteral("CaminhoBD"));
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    int abertas = 0;
    // The comma expression counts every dialog and rejects it; abertas must stay 0.
    Modal::definirExecutor([&](QDialog &) { return ++abertas, int(QDialog::Rejected); });
    clicar(menu, "btnAgendar");
    QCOMPARE(respostas.textos(), QStringList{"Impossível Continuar. Paciente Inválido ou não Informado."});
    QCOMPARE(abertas, 0);
}

// The fee 1500.0 and plan UNIMED stored for ANA must reach the payment window through the patient
// window; the executor switches the form to DINHEIRO and confirms.
void TstFinalizarConsulta::pelaJanelaDoPaciente()
{
    Respostas respostas;
    db::Database banco;
    banco.connect(arquivo_->caminho());
    inserirPaciente(banco, 1, "ANA", 1500.0, "UNIMED");
    inserirConsulta(banco, 4, 1, QDate(2024, 5, 10));

    QList<Finalizar> vistos;
    QStringList proposto;
    Modal::definirExecutor([&](QDialog &janela) {
        if (janela.objectName() == "frmFinanceiro") {
            proposto << controle(janela, "txtValor")->text() << controle<QComboBox>(janela, "cboForma")->currentText();
            controle<QComboBox>(janela, "cboForma")->setCurrentText("DINHEIRO");
            clicar(janela, "btnConfirmar");
            return janela.result();
        }
        vistos << lerFinalizar(janela);
        clicar(janela, "btnFinanceiro");
        return int(QDialog::Rejected);
    });
    confirmarConsulta(banco);
    // On failure, any messages shown are printed joined by "|".
    QVERIFY2(respostas.textos().isEmpty(), qPrintable(respostas.textos().join('|')));
    QCOMPARE(vistos.size(), 1);
    QCOMPARE(vistos[0].consulta, 4);
    QCOMPARE(vistos[0].paciente, 1);
    QVERIFY(vistos[0].financeiro);
    // The fee and health plan as the patient window shows them.
    QCOMPARE(proposto, (QStringList{"1.500,00", "UNIMED"}));
    // The date 10/05/2024, the fee as 1500 and the chosen form are stored; the notes stay empty.
    QCOMPARE(pagamento(banco, 4), QStringLiteral("10/05/2024|1500|DINHEIRO|"));
    // The "61,5" typed as weight is stored as 61.5.
    QCOMPARE(consultar(banco, "SELECT CON_PES__ FROM CONSULTAS WHERE CON_COD__ = 4").asDouble(), 61.5);
    QCOMPARE(transacoesAbertas(banco), 0);
}

// Needs two attachments to the server: station B's uncommitted update of consultation 4 must block
// station A's payment write.
void TstFinalizarConsulta::pagamentoRecusadoNaoDesfazAConsulta()
{
    if (!servidorDisponivel())
        QSKIP("the loopback Firebird server is not running (scripts/firebird-server start)");
    Respostas respostas;
    db::Database estacaoA, estacaoB;
    estacaoA.connect(arquivo_->caminhoServidor());
    estacaoB.connect(arquivo_->caminhoServidor());
    inserirPaciente(estacaoA, 1, "ANA", 150.0, "UNIMED");
    inserirConsulta(estacaoA, 4, 1, QDate(2024, 5, 10));
    registrarPagamento(estacaoA, 4, QDate(2024, 5, 9), 80.0, "CHEQUE", "METADE");

    // Declared outside the executor so B's transaction stays open after the lambda returns, while
    // A confirms payment.
    db::Transaction edicaoB(estacaoB);
    Modal::definirExecutor([&](QDialog &janela) {
        if (janela.objectName() == "frmFinanceiro") {
            controle(janela, "txtValor")->setText("160,00");
            clicar(janela, "btnConfirmar");
            return janela.result();
        }
        // The other station changes this consultation and has not committed yet.
        db::Query(edicaoB, "UPDATE CONSULTAS SET CON_OBS_P = 'OUTRA ESTAÇÃO' WHERE CON_COD__ = 4").exec();
        clicar(janela, "btnFinanceiro");
        return int(QDialog::Rejected);
    });
    confirmarConsulta(estacaoA);
    QCOMPARE(respostas.mensagens().size(), 1);
    QVERIFY2(respostas.ultima().startsWith(
                 "Ocorreu um erro durante o processo. O Pagamento da Consulta não foi Efetuado."),
             qPrintable(respostas.ultima()));
    // The error text must parse as a lock conflict, not as some other failure.
    QVERIFY2(db::DbError(respostas.ultima()).isLockConflict(), qPrintable(respostas.ultima()));
    // The refused payment left no transaction open on A.
    QCOMPARE(transacoesAbertas(estacaoA), 0);
    // B's change is discarded, so the read below shows only what A registered, without 'OUTRA
    // ESTAÇÃO'.
    edicaoB.rollback();

    // The consultation saved before the refused payment is still there; the payment is as it was.
    QCOMPARE(consultar(estacaoA, "SELECT CON_PES__ FROM CONSULTAS WHERE CON_COD__ = 4").asDouble(), 61.5);
    // The payment keeps the values from registrarPagamento: 09/05/2024, 80, CHEQUE, METADE; the
    // 160 is not stored.
    QCOMPARE(pagamento(estacaoA, 4), QStringLiteral("09/05/2024|80|CHEQUE|METADE"));
}

QTEST_MAIN(TstFinalizarConsulta)
#include "tst_finalizarconsulta.moc"
