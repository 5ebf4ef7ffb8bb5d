// The clinical assessment's part of the patient window: derived values,
// classifications with their reference texts and lamps, the reference-table
// buttons and the charts. The sheet calls these routines at fixed points
// (after placing a stored value into column 1, after loading a patient,
// when the sex changes or the window becomes active); their bodies belong
// to the assessment.

#include "TfrmPaciente.h"

#include <QWidget>

// Wires the assessment to the cells of column 1 (their change and exit
// events) and to the buttons of the "Val. Normal" cells, whose actions are
// named after the cell plus "Button" (txtIMCNButton, txtPTNButton, ...).
void TfrmPaciente::LigaAvaliacao() {}

void TfrmPaciente::txtIMC1Exit() {}
void TfrmPaciente::txtPT1Exit() {}
void TfrmPaciente::txtCMB1Exit() {}
void TfrmPaciente::txtAMB1Exit() {}
void TfrmPaciente::txtCA1Exit() {}
void TfrmPaciente::txtGlicemia1Exit() {}
void TfrmPaciente::txtGlicemia1201Exit() {}
void TfrmPaciente::txtInsulina1Exit() {}
void TfrmPaciente::txtColesterol1Exit() {}
void TfrmPaciente::txtHDL1Exit() {}
void TfrmPaciente::txtLDL1Exit() {}
void TfrmPaciente::txtTrigli1Exit() {}
void TfrmPaciente::txtTSH1Exit() {}
void TfrmPaciente::txtT4L1Exit() {}
void TfrmPaciente::txtAcido1Exit() {}
void TfrmPaciente::txtCasteli1_1Exit() {}
void TfrmPaciente::txtCasteli2_1Exit() {}
void TfrmPaciente::txtFerritina1Exit() {}
void TfrmPaciente::txtHemoglobina1Exit() {}
void TfrmPaciente::txtHomocisteina1Exit() {}
void TfrmPaciente::txtPCR1Exit() {}

// The patient's points and the weight charts, at the end of every patient load.
void TfrmPaciente::MontaGraficoIMC() {}

// The reference curves of one children's chart (graficoP, graficoG) for a sex.
void TfrmPaciente::MontaCurvasIMC(QWidget *, const QString &) {}

// The patient has no consultation: the patient's own series of the four
// charts are emptied.
void TfrmPaciente::LimpaSeriesPaciente() {}

// Second title line of the large charts (graficoG, graficoAdultoG) for the
// consultation in column 1; kept on them until the charts draw it.
void TfrmPaciente::DefineTituloGraficos(const QString &linha)
{
    graficoG->setProperty("linhaTitulo", linha);
    graficoAdultoG->setProperty("linhaTitulo", linha);
}
