// Two workstations on one patient through the loopback server: an edit owns
// the rows it changes, so the second station is told at once and neither
// loses the other's work; a lock dies with the workstation that held it.

#include "Paciente.h"
#include "db/Trava.h"

#include <QElapsedTimer>
#include <QProcess>

using namespace vmtest;

class TstEdicaoTravada : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void notasDeOutraEstacaoSobrevivemAoCadastro();
    void consultaDeUmaEstacaoPorVez();
    void cadastroDeUmaEstacaoPorVez();
    void travaDeEstacaoQueCaiEhLiberada();

private:
    std::unique_ptr<BancoTeste> arquivo_;
    std::unique_ptr<db::Database> a_, b_;
};

namespace {

QPlainTextEdit *notas(QWidget &janela) { return controle<QPlainTextEdit>(janela, "txtAndamento"); }

QString coluna(db::Database &banco, const char *sql) { return consultar(banco, QString::fromLatin1(sql)).asString(); }

}  // namespace

void TstEdicaoTravada::init()
{
    if (!servidorDisponivel())
        QSKIP("the loopback Firebird server is not running (scripts/firebird-server start)");
    registroTemporario();
    arquivo_ = std::make_unique<BancoTeste>();
    a_ = std::make_unique<db::Database>();
    b_ = std::make_unique<db::Database>();
    a_->connect(arquivo_->caminhoServidor());
    b_->connect(arquivo_->caminhoServidor());
    Sessao::definirDataAtual(QDateTime(kHoje, QTime(9, 30)));
    fecharModais();
    inserirPaciente(*a_, 1, "ANA", QDate(2014, 3, 15));
    inserirConsulta(*a_, 1, 1, QDate(2024, 4, 2), QStringLiteral("PADRÃO"), 30);
}

void TstEdicaoTravada::cleanup()
{
    a_.reset();
    b_.reset();
    arquivo_.reset();
    Modal::definirExecutor({});
}

// A has the patient open while B writes the consultation's notes; A then
// edits the phone: both the phone and B's notes are stored.
void TstEdicaoTravada::notasDeOutraEstacaoSobrevivemAoCadastro()
{
    Respostas respostas;
    TfrmPaciente estacaoA(*a_);
    estacaoA.SelecionarPaciente(1);
    {
        TfrmPaciente estacaoB(*b_);
        estacaoB.SelecionarPaciente(1);
        clicar(estacaoB, "btnAlterarConsulta");
        notas(estacaoB)->setPlainText("PERDEU 2 KG");
        clicar(estacaoB, "btnConfirmaConsulta");
    }
    clicar(estacaoA, "btnEditar");
    QCOMPARE(notas(estacaoA)->toPlainText(), QStringLiteral("PERDEU 2 KG"));
    campo(estacaoA, "txtFone1")->setText("(11) 2345-6789");
    clicar(estacaoA, "btnConfirmar");
    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(coluna(*b_, "SELECT PAC_FON_1 FROM PACIENTES"), QStringLiteral("(11) 2345-6789"));
    QCOMPARE(coluna(*b_, "SELECT PAC_AND__ FROM PACIENTES"), QStringLiteral("PERDEU 2 KG"));
}

// Both press "Alterar Consulta Atual": B is refused while A edits; once A
// has saved weight and note, B edits what A stored and adds the height.
// A's cancel frees the consultation too.
void TstEdicaoTravada::consultaDeUmaEstacaoPorVez()
{
    Respostas respostas;
    TfrmPaciente estacaoA(*a_), estacaoB(*b_);
    estacaoA.SelecionarPaciente(1);
    estacaoB.SelecionarPaciente(1);

    clicar(estacaoA, "btnAlterarConsulta");
    QVERIFY(estacaoA.EditandoConsulta());
    clicar(estacaoB, "btnAlterarConsulta");
    QCOMPARE(respostas.textos(), QStringList{db::kRegistroEmUso});
    QCOMPARE(respostas.mensagens()[0].tipo, Mensagens::Tipo::Informacao);
    QVERIFY(!estacaoB.EditandoConsulta());
    QVERIFY(!botao(estacaoB, "btnAlterarConsulta")->isHidden());
    // Nor can B begin another consultation of the patient: the notes are A's.
    respostas.limpar();
    clicar(estacaoB, "btnNovaConsulta");
    QCOMPARE(respostas.textos(), QStringList{db::kRegistroEmUso});

    campo(estacaoA, "txtPeso1")->setText("41");
    notas(estacaoA)->setPlainText("RETORNO EM 30 DIAS");
    clicar(estacaoA, "btnConfirmaConsulta");

    respostas.limpar();
    clicar(estacaoB, "btnAlterarConsulta");
    QVERIFY(respostas.textos().isEmpty());
    QVERIFY(estacaoB.EditandoConsulta());
    QCOMPARE(campo(estacaoB, "txtPeso1")->text(), QStringLiteral("41"));
    QCOMPARE(notas(estacaoB)->toPlainText(), QStringLiteral("RETORNO EM 30 DIAS"));
    campo(estacaoB, "txtAltura1")->setText("150");
    clicar(estacaoB, "btnConfirmaConsulta");
    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(consultar(*a_, "SELECT CON_PES__ FROM CONSULTAS").asDouble(), 41.0);
    QCOMPARE(consultar(*a_, "SELECT CON_EST__ FROM CONSULTAS").asDouble(), 150.0);
    QCOMPARE(coluna(*a_, "SELECT PAC_AND__ FROM PACIENTES"), QStringLiteral("RETORNO EM 30 DIAS"));

    clicar(estacaoA, "btnAlterarConsulta");
    clicar(estacaoB, "btnAlterarConsulta");
    QCOMPARE(respostas.textos(), QStringList{db::kRegistroEmUso});
    clicar(estacaoA, "btnCancelaConsulta");
    respostas.limpar();
    clicar(estacaoB, "btnAlterarConsulta");
    QVERIFY(respostas.textos().isEmpty());
    QVERIFY(estacaoB.EditandoConsulta());
    clicar(estacaoB, "btnCancelaConsulta");
}

// A renames the patient while B waits its turn, then B changes the address
// of the record as A left it.
void TstEdicaoTravada::cadastroDeUmaEstacaoPorVez()
{
    Respostas respostas;
    TfrmPaciente estacaoA(*a_), estacaoB(*b_);
    estacaoA.SelecionarPaciente(1);
    estacaoB.SelecionarPaciente(1);

    clicar(estacaoA, "btnEditar");
    clicar(estacaoB, "btnEditar");
    QCOMPARE(respostas.textos(), QStringList{db::kRegistroEmUso});
    QVERIFY(!estacaoB.EditandoPaciente());
    campo(estacaoA, "txtNome")->setText("ANA MARIA");
    clicar(estacaoA, "btnConfirmar");

    respostas.limpar();
    clicar(estacaoB, "btnEditar");
    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(campo(estacaoB, "txtNome")->text(), QStringLiteral("ANA MARIA"));
    campo(estacaoB, "txtEndereco")->setText("RUA B, 2");
    clicar(estacaoB, "btnConfirmar");
    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(coluna(*a_, "SELECT PAC_NOM__ FROM PACIENTES"), QStringLiteral("ANA MARIA"));
    QCOMPARE(coluna(*a_, "SELECT PAC_END__ FROM PACIENTES"), QStringLiteral("RUA B, 2"));
}

// A workstation that dies in the middle of an edit: the server ends its
// attachment, and with it the lock.
void TstEdicaoTravada::travaDeEstacaoQueCaiEhLiberada()
{
    QProcess outra;
    outra.start(QStringLiteral(VM_TRAVA_PACIENTE), {arquivo_->caminhoServidor(), QStringLiteral("1")});
    QVERIFY(outra.waitForReadyRead(30000));
    QCOMPARE(outra.readAllStandardOutput().trimmed(), QByteArray("TRAVADO"));

    Respostas respostas;
    TfrmPaciente estacaoB(*b_);
    estacaoB.SelecionarPaciente(1);
    clicar(estacaoB, "btnEditar");
    QCOMPARE(respostas.textos(), QStringList{db::kRegistroEmUso});

    outra.kill();
    QVERIFY(outra.waitForFinished(10000));
    QElapsedTimer espera;
    espera.start();
    do {
        respostas.limpar();
        clicar(estacaoB, "btnEditar");
    } while (!estacaoB.EditandoPaciente() && espera.elapsed() < 30000 && (QTest::qWait(200), true));
    QVERIFY(estacaoB.EditandoPaciente());
    QVERIFY(respostas.textos().isEmpty());
    clicar(estacaoB, "btnCancelar");
}

QTEST_MAIN(TstEdicaoTravada)
#include "tst_edicaotravada.moc"
