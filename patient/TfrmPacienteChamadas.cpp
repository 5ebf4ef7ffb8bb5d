// The windows and panels the patient window calls out to: the plan panel
// of the current consultation, the closing chooser, the history and the
// printed reports. Each routine is called at its fixed point of the window.

#include "TfrmPaciente.h"

#include <QWidget>

// Reopens the plan list of the current consultation (CodigoConsultaAtual(),
// 0 when there is none) in pnlPlano, inside Transacao(); after every
// selection of the sheet.
void TfrmPaciente::AbrirPlano() {}

// Puts the focus in the plan grid (alter, confirm and cancel on the plan page).
void TfrmPaciente::FocaGradePlano()
{
    if (QWidget *primeiro = pnlPlano->nextInFocusChain(); primeiro && pnlPlano->isAncestorOf(primeiro))
        primeiro->setFocus();
}

// The closing chooser, after a consultation is confirmed.
void TfrmPaciente::AbrirConfirmaConsulta(const QString &, const QString &) {}

// The history of all consultations ("Mostrar Histórico do Paciente"); the
// patient has at least one consultation.
void TfrmPaciente::MostrarHistorico() {}

// "Imprimir Plano", "Imprimir Cardápio" and "Imprimir o Gráfico Selecionado".
void TfrmPaciente::btnImprimePlanoClick() {}
void TfrmPaciente::btnImprimeCardapioClick() {}
void TfrmPaciente::btnImprimirClick() {}
