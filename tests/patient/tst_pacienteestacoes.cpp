// Two workstations on one database through the loopback server: no-wait
// conflicts reach the user at once and leave both stations consistent.

#include "Paciente.h"

using namespace vmtest;

class TstPacienteEstacoes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void doisNovosPacientesAoMesmoTempo();
    void consultaEmEdicaoNaoPodeSerExcluidaNaOutra();
    void editarAlgoExcluidoNaOutraEstacaoNaoComeca();
    void excluirPacienteJaExcluidoNaOutraEstacao();

private:
    std::unique_ptr<BancoTeste> arquivo_;
    db::Database a_, b_;
};

void TstPacienteEstacoes::init()
{
    if (!servidorDisponivel())
        QSKIP("the loopback Firebird server is not running (scripts/firebird-server start)");
    registroTemporario();
    arquivo_ = std::make_unique<BancoTeste>();
    a_.connect(arquivo_->caminhoServidor());
    b_.connect(arquivo_->caminhoServidor());
    Sessao::definirDataAtual(QDateTime(kHoje, QTime(9, 30)));
    fecharModais();
}

void TstPacienteEstacoes::cleanup()
{
    if (a_.isConnected())
        a_.disconnect();
    if (b_.isConnected())
        b_.disconnect();
    Modal::definirExecutor({});
}

void TstPacienteEstacoes::doisNovosPacientesAoMesmoTempo()
{
    Respostas respostas;
    inserirPaciente(a_, 1, "ANA", QDate(2000, 1, 1));

    TfrmPaciente estacaoA(a_);
    estacaoA.MudaEstadoCamposPacientes(false);
    estacaoA.InserirPaciente();
    QCOMPARE(campo(estacaoA, "txtCodigo")->text(), QStringLiteral("2"));

    // The second station computes the same code; its insert is refused at
    // once and its window is not to be shown.
    {
        TfrmPaciente estacaoB(b_);
        estacaoB.MudaEstadoCamposPacientes(false);
        QVERIFY_THROWS_EXCEPTION(db::DbError, estacaoB.InserirPaciente());
    }

    campo(estacaoA, "txtNome")->setText("BETO");
    clicar(estacaoA, "btnConfirmar");
    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(consultar(b_, "SELECT LIST(PAC_NOM__, ',') FROM PACIENTES").asString(), QStringLiteral("ANA,BETO"));

    // With the first one committed, the second station gets the next code.
    TfrmPaciente outra(b_);
    outra.MudaEstadoCamposPacientes(false);
    outra.InserirPaciente();
    QCOMPARE(campo(outra, "txtCodigo")->text(), QStringLiteral("3"));
}

void TstPacienteEstacoes::consultaEmEdicaoNaoPodeSerExcluidaNaOutra()
{
    Respostas respostas;
    inserirPaciente(a_, 1, "ANA", QDate(2014, 3, 15));
    inserirConsulta(a_, 1, 1, QDate(2024, 4, 2));
    inserirLinhaPlano(a_, 1, "03 - ALMOÇO", 19, 2);

    TfrmPaciente estacaoA(a_);
    estacaoA.SelecionarPaciente(1);
    clicar(estacaoA, "btnAlterarConsulta");
    // What the plan panel does with a click on a group: its line changes
    // inside the window's transaction.
    db::Query(estacaoA.Transacao(), "UPDATE CONSULTAS_PLANO SET PLA_QTD__ = PLA_QTD__ + 1 WHERE PLA_CON__ = 1").exec();
    campo(estacaoA, "txtPeso1")->setText("41");

    TfrmPaciente estacaoB(b_);
    estacaoB.SelecionarPaciente(1);
    clicar(estacaoB, "btnExcluirConsulta");
    QCOMPARE(respostas.mensagens().size(), 2);  // the question, then the server's refusal
    QCOMPARE(respostas.mensagens().last().tipo, Mensagens::Tipo::Erro);
    QVERIFY(!respostas.ultima().isEmpty());
    QCOMPARE(estacaoB.CodigoConsultaAtual(), 1);

    respostas.limpar();
    clicar(estacaoA, "btnConfirmaConsulta");
    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(consultar(b_, "SELECT CON_PES__ FROM CONSULTAS WHERE CON_COD__ = 1").asDouble(), 41.0);
    QCOMPARE(consultar(b_, "SELECT PLA_QTD__ FROM CONSULTAS_PLANO WHERE PLA_CON__ = 1").asDouble(), 3.0);
}

// A window still shows what another station deleted since: beginning an
// edit of it says so and edits nothing.
void TstPacienteEstacoes::editarAlgoExcluidoNaOutraEstacaoNaoComeca()
{
    Respostas respostas;
    inserirPaciente(a_, 1, "ANA", QDate(2014, 3, 15));
    inserirPaciente(a_, 2, "BETO", QDate(2014, 3, 15));
    inserirConsulta(a_, 1, 1, QDate(2024, 4, 2));
    inserirConsulta(a_, 2, 1, QDate(2024, 3, 2));

    TfrmPaciente consulta(a_);
    consulta.SelecionarPaciente(1);
    TfrmPaciente paciente(a_);
    paciente.SelecionarPaciente(2);

    executar(b_, "DELETE FROM CONSULTAS WHERE CON_COD__ = 1");
    executar(b_, "DELETE FROM PACIENTES WHERE PAC_COD__ = 2");

    clicar(consulta, "btnAlterarConsulta");
    QCOMPARE(respostas.textos(), QStringList{"A consulta não existe mais: foi excluída em outra estação."});
    QVERIFY(!consulta.EditandoConsulta());
    QCOMPARE(consulta.CodigoConsultaAtual(), 2);  // the sheet shows what is left

    respostas.limpar();
    paciente.show();
    clicar(paciente, "btnEditar");
    QCOMPARE(respostas.textos(), QStringList{"O paciente não existe mais: foi excluído em outra estação."});
    QVERIFY(!paciente.EditandoPaciente());
    QVERIFY(!paciente.isVisible());
    QCOMPARE(contar(b_, "SELECT COUNT(*) FROM PACIENTES"), 1);
}

// Deleting a patient another station deleted since says so and closes the
// window, instead of leaving it blank with the consultation commands on.
void TstPacienteEstacoes::excluirPacienteJaExcluidoNaOutraEstacao()
{
    Respostas respostas;
    inserirPaciente(a_, 2, "BETO", QDate(2014, 3, 15));
    TfrmPaciente janela(a_);
    janela.SelecionarPaciente(2);
    janela.show();
    executar(b_, "DELETE FROM PACIENTES WHERE PAC_COD__ = 2");

    clicar(janela, "btnExcluir");
    QCOMPARE(respostas.textos(), QStringList{"O paciente não existe mais: foi excluído em outra estação."});
    QCOMPARE(respostas.mensagens()[0].tipo, Mensagens::Tipo::Informacao);
    QVERIFY(!janela.isVisible());
}

QTEST_MAIN(TstPacienteEstacoes)
#include "tst_pacienteestacoes.moc"
