// The clinical assessment's part of the patient window: derived values,
// classifications with their reference texts and lamps, the reference-table
// buttons and the charts. The sheet calls these routines at fixed points
// (after placing a stored value into column 1, after loading a patient,
// when the sex changes or the window becomes active).

#include "TfrmPaciente.h"

#include "assessment/AvaliacaoConsulta.h"
#include "assessment/Graficos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// The assessment follows the cells of column 1 by itself (their change and
// exit events) and the buttons of the "Val. Normal" cells. The lipid indices
// are derived only while the consultation is edited.
void TfrmPaciente::LigaAvaliacao()
{
    CelulasFicha celulas;
    for (const auto *linhas : {&linhasA_, &linhasE_})
        for (const LinhaTela &l : *linhas)
            celulas[l.def->campo] = {l.celulas[1], l.normal, l.tabela, l.lampada};
    celulas.sexo = cboSexo;
    celulas.cor = cboCor;
    avaliacao_ = new AvaliacaoConsulta(this, celulas, [this] { return editandoConsulta_; });
}

GraficosPaciente TfrmPaciente::Graficos() const
{
    return GraficosPaciente(graficoP, graficoG, graficoAdultoP, graficoAdultoG);
}

void TfrmPaciente::MostraGraficosPorIdade(int idadePaciente) { Graficos().mostrarPorIdade(idadePaciente); }

// The patient's points and the weight charts, at the end of every patient load.
void TfrmPaciente::MontaGraficoIMC()
{
    const QList<ConsultaGrafico> consultas = lerConsultasGrafico(transacao_, codigoPaciente_);
    Graficos().MontaGraficoIMC(consultas, txtPesoP->text(), LinhaTituloGraficos());
}

// The reference curves of the small, then the large children's chart.
void TfrmPaciente::RedesenhaCurvas() { Graficos().MontaCurvasIMC(cboSexo->currentText()); }

void TfrmPaciente::LimpaSeriesPaciente() { Graficos().limparPontosPaciente(); }

// Second title line of the large charts: the consultation in column 1.
void TfrmPaciente::DefineTituloGraficos() { Graficos().definirLinhaTitulo(LinhaTituloGraficos()); }

QString TfrmPaciente::LinhaTituloGraficos() const
{
    return linhaTituloGrafico(lblDataA[1]->text(), Celula(Ficha::Campo::Peso, 1)->text(), Celula(Ficha::Campo::Altura, 1)->text());
}
