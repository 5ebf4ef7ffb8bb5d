// Edits in the patient window own their rows: beginning one locks the
// patient's row (its record and its notes) and, for a consultation, the
// consultation's, in the window's own no-wait transaction, and reads them
// again; the save's commit or the cancel's rollback ends the lock. Browsing
// holds none.

#include "TfrmPacienteControles.h"

#include "RegistroConsulta.h"
#include "RegistroPaciente.h"
#include "common/Mensagens.h"

#include <QPlainTextEdit>

bool TfrmPaciente::TravaParaEditar(int consulta, paciente::Registro *lido)
{
    const db::Trava doPaciente = paciente::travar(transacao_, codigoPaciente_, lido);
    const db::Trava daConsulta =
        doPaciente == db::Trava::Obtida && consulta ? consulta::travar(transacao_, consulta) : db::Trava::Obtida;
    if (doPaciente == db::Trava::Obtida && daConsulta == db::Trava::Obtida)
        return true;
    transacao_.rollback();
    if (doPaciente == db::Trava::EmUso || daConsulta == db::Trava::EmUso) {
        Mensagens::informacao(db::kRegistroEmUso, this);
    } else if (doPaciente == db::Trava::Inexistente) {
        PacienteExcluido();
    } else {
        Mensagens::informacao(QStringLiteral("A consulta não existe mais: foi excluída em outra estação."), this);
        SelecionarPaciente(codigoPaciente_);
    }
    return false;
}

void TfrmPaciente::ReleAndamento()
{
    andamentoLido_ = paciente::lerAndamento(transacao_, codigoPaciente_);
    ui->txtAndamento->setPlainText(andamentoLido_);
}

void TfrmPaciente::PacienteExcluido()
{
    Mensagens::informacao(paciente::kExcluido, this);
    close();
}
