// The closing chooser and the next appointment: what they propose, what they
// refuse, what they store, and what a second workstation can do to them.

#include "Agenda.h"
#include "common/Modal.h"
#include "schedule/TfrmConfirmaConsulta.h"
#include "schedule/TfrmProximaConsulta.h"

using namespace vmtest;

class TstProximaConsulta : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void propoeOAgendadoOuOInicio_data();
    void propoeOAgendadoOuOInicio();
    void agendarDuasVezesGuardaASegunda();
    void entradasInvalidas_data();
    void entradasInvalidas();
    void cancelarNaoGrava();
    void pacienteExcluidoEmOutraEstacao();
    void escolhasDoFinalizar();
    void financeiroSemConsultaOuSemPadrao();
    void bloqueioEmOutraEstacao();

private:
    std::unique_ptr<BancoTeste> arquivo_;
    std::unique_ptr<db::Database> banco_;
};

namespace {
const QString kFalha = QStringLiteral("Ocorreu um erro durante o processo. A Consulta não foi Agendada.");

void preencher(QWidget &janela, const QString &data, const QString &hora)
{
    controle(janela, "txtData")->setText(data);
    controle(janela, "txtHora")->setText(hora);
}
}  // namespace

void TstProximaConsulta::init()
{
    arquivo_ = std::make_unique<BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(arquivo_->caminho());
}

void TstProximaConsulta::cleanup()
{
    Modal::definirExecutor({});
    banco_.reset();
    arquivo_.reset();
}

void TstProximaConsulta::propoeOAgendadoOuOInicio_data()
{
    QTest::addColumn<QVariant>("proxima");
    QTest::addColumn<QVariant>("hora");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("horaMostrada");
    QTest::newRow("sem agendamento: o início") << QVariant() << QVariant() << "10/05/2024" << "09:30";
    QTest::newRow("agendado") << QVariant(QDate(2024, 6, 3)) << QVariant(QTime(14, 15)) << "03/06/2024" << "14:15";
}

void TstProximaConsulta::propoeOAgendadoOuOInicio()
{
    QFETCH(QVariant, proxima);
    QFETCH(QVariant, hora);
    inserirPaciente(*banco_, 1, "ANA", {}, {}, proxima, hora);
    TfrmProximaConsulta janela(*banco_, kDataAtual, 1);
    QCOMPARE(janela.windowTitle(), QStringLiteral("Próxima Consulta"));
    QTEST(controle(janela, "txtData")->text(), "data");
    QTEST(controle(janela, "txtHora")->text(), "horaMostrada");
}

void TstProximaConsulta::agendarDuasVezesGuardaASegunda()
{
    Respostas respostas;
    inserirPaciente(*banco_, 1, "ANA");
    inserirPaciente(*banco_, 2, "BIA", {}, {}, QDate(2024, 7, 1), QTime(8, 0));
    for (const auto &[data, hora] : {std::pair{"03/06/2024", "14:15"}, std::pair{"17/06/2024", "08:05"}}) {
        TfrmProximaConsulta janela(*banco_, kDataAtual, 1);
        janela.show();
        // Nothing is held on the server while the user types.
        QCOMPARE(transacoesAbertas(*banco_), 0);
        preencher(janela, data, hora);
        clicar(janela, "btnConfirmar");
        QVERIFY(!janela.isVisible());
        QCOMPARE(janela.result(), int(QDialog::Accepted));
        QCOMPARE(transacoesAbertas(*banco_), 0);
    }
    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(agendamento(*banco_, 1), QStringLiteral("17/06/2024 08:05:00"));
    QCOMPARE(agendamento(*banco_, 2), QStringLiteral("01/07/2024 08:00:00"));
}

void TstProximaConsulta::entradasInvalidas_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("hora");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");
    const QString data = QStringLiteral("Data Inválida ou não Informada.");
    const QString hora = QStringLiteral("Hora Inválida ou não Informada.");
    QTest::newRow("data vazia") << "" << "10:00" << data << "txtData";
    QTest::newRow("data inexistente") << "31/02/2024" << "10:00" << data << "txtData";
    QTest::newRow("ano com dois dígitos") << "03/06/24" << "10:00" << data << "txtData";
    QTest::newRow("hora vazia") << "03/06/2024" << "" << hora << "txtHora";
    QTest::newRow("hora 24") << "03/06/2024" << "24:00" << hora << "txtHora";
    QTest::newRow("minuto 60") << "03/06/2024" << "12:60" << hora << "txtHora";
    QTest::newRow("sem minutos") << "03/06/2024" << "12:" << hora << "txtHora";
}

void TstProximaConsulta::entradasInvalidas()
{
    QFETCH(QString, data);
    QFETCH(QString, hora);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    Respostas respostas;
    inserirPaciente(*banco_, 1, "ANA", {}, {}, QDate(2024, 4, 1), QTime(10, 0));
    TfrmProximaConsulta janela(*banco_, kDataAtual, 1);
    janela.show();
    preencher(janela, data, hora);
    clicar(janela, "btnConfirmar");
    QCOMPARE(respostas.textos(), QStringList{mensagem});
    QVERIFY(janela.isVisible());
    QCOMPARE(janela.focusWidget()->objectName(), foco);
    QCOMPARE(agendamento(*banco_, 1), QStringLiteral("01/04/2024 10:00:00"));
}

void TstProximaConsulta::cancelarNaoGrava()
{
    inserirPaciente(*banco_, 1, "ANA");
    TfrmProximaConsulta janela(*banco_, kDataAtual, 1);
    janela.show();
    preencher(janela, "03/06/2024", "14:15");
    // Escape is not a way out of this window: only "Cancelar" is.
    QTest::keyClick(controle(janela, "txtData"), Qt::Key_Escape);
    QVERIFY(janela.isVisible());
    clicar(janela, "btnCancelar");
    QVERIFY(!janela.isVisible());
    QCOMPARE(janela.result(), int(QDialog::Rejected));
    QCOMPARE(agendamento(*banco_, 1), QStringLiteral(" "));
}

void TstProximaConsulta::pacienteExcluidoEmOutraEstacao()
{
    Respostas respostas;
    inserirPaciente(*banco_, 1, "ANA");
    TfrmProximaConsulta janela(*banco_, kDataAtual, 1);
    janela.show();
    {
        db::Database outra;
        outra.connect(arquivo_->caminho());
        executar(outra, "DELETE FROM PACIENTES WHERE PAC_COD__ = 1");
    }
    clicar(janela, "btnConfirmar");
    // An update of no row is no appointment.
    QVERIFY2(respostas.ultima().startsWith(kFalha), qPrintable(respostas.ultima()));
    QVERIFY(janela.isVisible());
    QCOMPARE(transacoesAbertas(*banco_), 0);
    clicar(janela, "btnCancelar");
    QVERIFY(!janela.isVisible());
}

void TstProximaConsulta::escolhasDoFinalizar()
{
    Respostas respostas;
    inserirPaciente(*banco_, 1, "ANA", {}, {}, QDate(2024, 6, 3), QTime(14, 15));
    inserirConsulta(*banco_, 4, 1, QDate(2024, 5, 10));
    registrarPagamento(*banco_, 4, QDate(2024, 5, 9), 80.0, "CHEQUE", {});
    TfrmConfirmaConsulta chooser(*banco_, kDataAtual, 4, 1, PadraoPagamento{"150,00", "UNIMED"});
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Finalizar Consulta"));
    chooser.show();

    // Each choice opens its window on this patient's row or this consultation's.
    QStringList abertas;
    Modal::definirExecutor([&](QDialog &janela) {
        if (janela.objectName() == "frmProximaConsulta")
            abertas << controle(janela, "txtData")->text();
        else
            abertas << controle(janela, "txtValor")->text();
        return int(QDialog::Rejected);
    });
    clicar(chooser, "btnAgendar");
    clicar(chooser, "btnFinanceiro");
    QCOMPARE(abertas, (QStringList{"03/06/2024", "80,00"}));
    QVERIFY(chooser.isVisible());
    QVERIFY(respostas.textos().isEmpty());

    // Escape returns, whichever button has the focus.
    controle<QPushButton>(chooser, "btnFinanceiro")->setFocus();
    QTest::keyClick(controle<QPushButton>(chooser, "btnFinanceiro"), Qt::Key_Escape);
    QVERIFY(!chooser.isVisible());
    QCOMPARE(chooser.result(), int(QDialog::Rejected));
}

void TstProximaConsulta::financeiroSemConsultaOuSemPadrao()
{
    Respostas respostas;
    int abertas = 0;
    Modal::definirExecutor([&](QDialog &) { return ++abertas, int(QDialog::Rejected); });
    inserirPaciente(*banco_, 1, "ANA");

    TfrmConfirmaConsulta semConsulta(*banco_, kDataAtual, 0, 1, PadraoPagamento{"150,00", "UNIMED"});
    clicar(semConsulta, "btnFinanceiro");
    QCOMPARE(respostas.textos(), QStringList{"Impossível Continuar. Não existe uma Consulta para esse Paciente."});

    // From the main window: no patient window to take the fee from.
    inserirConsulta(*banco_, 4, 1, QDate(2024, 5, 10));
    TfrmConfirmaConsulta semPadrao(*banco_, kDataAtual, 4, 1, std::nullopt);
    QVERIFY(!controle<QPushButton>(semPadrao, "btnFinanceiro")->isEnabled());
    QVERIFY(controle<QPushButton>(semPadrao, "btnAgendar")->isEnabled());
    QCOMPARE(abertas, 0);
}

void TstProximaConsulta::bloqueioEmOutraEstacao()
{
    if (!servidorDisponivel())
        QSKIP("the loopback Firebird server is not running (scripts/firebird-server start)");
    Respostas respostas;
    banco_->disconnect();  // the embedded engine would keep the server from the file
    db::Database estacaoA, estacaoB;
    estacaoA.connect(arquivo_->caminhoServidor());
    estacaoB.connect(arquivo_->caminhoServidor());
    inserirPaciente(estacaoA, 1, "ANA", {}, {}, QDate(2024, 4, 1), QTime(10, 0));

    TfrmProximaConsulta janela(estacaoA, kDataAtual, 1);
    janela.show();
    // The other station is saving this patient and has not committed yet.
    db::Transaction edicaoB(estacaoB);
    db::Query(edicaoB, "UPDATE PACIENTES SET PAC_NOM__ = 'ANA MARIA' WHERE PAC_COD__ = 1").exec();

    preencher(janela, "03/06/2024", "14:15");
    clicar(janela, "btnConfirmar");
    QCOMPARE(respostas.mensagens().size(), 1);
    QVERIFY2(respostas.ultima().startsWith(kFalha), qPrintable(respostas.ultima()));
    QVERIFY2(db::DbError(respostas.ultima()).isLockConflict(), qPrintable(respostas.ultima()));
    QCOMPARE(transacoesAbertas(estacaoA), 0);
    // Still open with what was typed, to try again once the other station is done.
    QVERIFY(janela.isVisible());
    QCOMPARE(controle(janela, "txtData")->text(), QStringLiteral("03/06/2024"));
    QCOMPARE(controle(janela, "txtHora")->text(), QStringLiteral("14:15"));

    edicaoB.commit();
    QCOMPARE(agendamento(estacaoA, 1), QStringLiteral("01/04/2024 10:00:00"));
    QCOMPARE(consultar(estacaoA, "SELECT PAC_NOM__ FROM PACIENTES").asString(), QStringLiteral("ANA MARIA"));
    clicar(janela, "btnConfirmar");
    QCOMPARE(respostas.mensagens().size(), 1);
    QVERIFY(!janela.isVisible());
    QCOMPARE(agendamento(estacaoA, 1), QStringLiteral("03/06/2024 14:15:00"));
}

QTEST_MAIN(TstProximaConsulta)
#include "tst_proximaconsulta.moc"
