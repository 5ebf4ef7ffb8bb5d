#include "JanelasMenu.h"

#include "common/Mensagens.h"
#include "common/Modal.h"
#include "db/Database.h"
#include "patient/TfrmPaciente.h"
#include "reports/TfrmPesquisas.h"
#include "schedule/TfrmConfirmaConsulta.h"
#include "settings/TfrmBackup.h"
#include "settings/TfrmConfig.h"

void AbrirJanelaPaciente(QWidget *pai, db::Database &banco, int codigo, const QString &nome)
{
    TfrmPaciente janela(banco, pai);
    janela.SelecionarPaciente(codigo);
    // The list was read earlier: another workstation may have deleted the
    // patient since. The main window reads its list again afterwards.
    if (janela.CodigoPaciente() == 0) {
        Mensagens::informacao(QStringLiteral("O paciente não existe mais: foi excluído em outra estação."), pai);
        return;
    }
    janela.setWindowTitle(nome);
    Modal::executar(janela);
}

void IncluirNovoPaciente(QWidget *pai, db::Database &banco)
{
    TfrmPaciente janela(banco, pai);
    janela.MudaEstadoCamposPacientes(false);
    // A refused insert (another workstation took the same code) reaches the
    // error box and the window is not shown.
    janela.InserirPaciente();
    Modal::executar(janela);
}

void AbrirPesquisas(QWidget *pai, db::Database &banco)
{
    TfrmPesquisas janela(banco, pai);
    Modal::executar(janela);
}

void AbrirConfiguracoes(QWidget *pai, db::Database &banco)
{
    TfrmConfig janela(banco, pai);
    Modal::executar(janela);
}

void AbrirBackup(QWidget *pai, db::Database &banco, std::function<void()> aposReconectar)
{
    TfrmBackup janela(banco, std::move(aposReconectar), pai);
    Modal::executar(janela);
}

void AgendarConsulta(QWidget *pai, db::Transaction &transacao, int codigoPaciente, const QDateTime &dataAtual)
{
    const int consulta =
        db::Query::scalar(transacao, QStringLiteral("SELECT FIRST 1 CON_COD__ FROM CONSULTAS WHERE CON_PAC__ = ")
                                         + QString::number(codigoPaciente) + QStringLiteral(" ORDER BY CON_COD__ DESC"))
            .asInt();
    // Nothing stays open on the server while the chooser is shown.
    transacao.commit();
    TfrmConfirmaConsulta janela(transacao.database(), dataAtual, consulta, codigoPaciente, std::nullopt, pai);
    Modal::executar(janela);
}
