// The windows and panels the patient window calls out to: the plan panel
// of the current consultation, the closing chooser, the history and the
// printed reports. Each routine is called at its fixed point of the window.

#include "ImpressoesPaciente.h"
#include "TfrmPacienteControles.h"
#include "PainelFicha.h"

#include "assessment/Graficos.h"
#include "common/Mensagens.h"
#include "common/Modal.h"
#include "common/Sessao.h"
#include "mealplan/PainelPlano.h"
#include "schedule/TfrmConfirmaConsulta.h"

#include <QComboBox>
#include <QLineEdit>

// Reopens the plan list of the current consultation after every selection
// of the sheet; with no consultation the plan shows no lines.
void TfrmPaciente::AbrirPlano()
{
    if (codigoConsultaAtual_ > 0)
        ui->painelPlano->abrir(codigoConsultaAtual_);
    else
        ui->painelPlano->fechar();
}

// Puts the focus in the plan grid (alter, confirm and cancel on the plan page).
void TfrmPaciente::FocaGradePlano() { ui->painelPlano->grade()->setFocus(); }

// The pyramid's balloon, at every change of the window's state.
void TfrmPaciente::FechaBalaoPlano() { ui->painelPlano->fecharBalao(); }

// The closing chooser, after a consultation is confirmed. The payment
// proposes the fee and health plan as this window shows them.
void TfrmPaciente::AbrirConfirmaConsulta(const QString &codConsulta, const QString &codPaciente)
{
    TfrmConfirmaConsulta janela(transacao_.database(), Sessao::DataAtual(), codConsulta.toInt(), codPaciente.toInt(),
                                PadraoPagamento{ui->txtValor->text(), ui->txtConvenio->text()}, this);
    Modal::executar(janela);
}

namespace {
TfrmPaciente::AbridorHistorico &abridorHistorico()
{
    static TfrmPaciente::AbridorHistorico abridor;
    return abridor;
}
}  // namespace

void TfrmPaciente::DefinirHistorico(AbridorHistorico abrir) { abridorHistorico() = std::move(abrir); }

QList<Ficha::LinhaHistorico> TfrmPaciente::LinhasHistorico() const { return ui->painelFicha->linhasHistorico(); }

// The history of all consultations ("Mostrar Histórico do Paciente"); the
// patient has at least one consultation.
void TfrmPaciente::MostrarHistorico()
{
    if (abridorHistorico())
        abridorHistorico()(*this);
    else
        Mensagens::proximaVersao(this);
}

// "Imprimir Plano", "Imprimir Cardápio" and "Imprimir o Gráfico Selecionado":
// the printing lives with the reports.
void TfrmPaciente::btnImprimePlanoClick()
{
    if (const auto &imprimir = ImpressoesPaciente::comandos().plano)
        imprimir(this, transacao_, codigoConsultaAtual_);
    else
        Mensagens::proximaVersao(this);
}

void TfrmPaciente::btnImprimeCardapioClick()
{
    if (const auto &imprimir = ImpressoesPaciente::comandos().cardapio)
        imprimir(this, transacao_, ui->cboCardapio->currentText());
    else
        Mensagens::proximaVersao(this);
}

// Only one of the two large charts is shown, by the patient's age.
void TfrmPaciente::btnImprimirClick()
{
    QWidget *grafico = ui->graficoG->isHidden() ? static_cast<QWidget *>(ui->graficoAdultoG) : ui->graficoG;
    if (const auto &imprimir = ImpressoesPaciente::comandos().grafico)
        imprimir(this, *grafico, ui->txtNome->text());
    else
        Mensagens::proximaVersao(this);
}
