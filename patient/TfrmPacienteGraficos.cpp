// The charts of the patient window: which pair shows by age, the patient's
// points, the reference curves and the title line of the large charts. The
// window calls these routines at fixed points (after loading a patient, when
// the sex changes or the window becomes active).

#include "TfrmPacienteControles.h"

#include "PainelFicha.h"
#include "assessment/Graficos.h"

#include <QComboBox>
#include <QLineEdit>

GraficosPaciente TfrmPaciente::Graficos() const
{
    return GraficosPaciente(ui->graficoP, ui->graficoG, ui->graficoAdultoP, ui->graficoAdultoG);
}

void TfrmPaciente::MostraGraficosPorIdade(int idadePaciente) { Graficos().mostrarPorIdade(idadePaciente); }

// The patient's points and the weight charts, at the end of every patient load.
void TfrmPaciente::MontaGraficoIMC()
{
    const QList<ConsultaGrafico> consultas = lerConsultasGrafico(transacao_, codigoPaciente_);
    Graficos().MontaGraficoIMC(consultas, ui->txtPesoP->text(), LinhaTituloGraficos());
}

// The reference curves of the small, then the large children's chart.
void TfrmPaciente::RedesenhaCurvas() { Graficos().MontaCurvasIMC(ui->cboSexo->currentText()); }

void TfrmPaciente::LimpaSeriesPaciente() { Graficos().limparPontosPaciente(); }

// Second title line of the large charts: the consultation in column 1.
void TfrmPaciente::DefineTituloGraficos() { Graficos().definirLinhaTitulo(LinhaTituloGraficos()); }

QString TfrmPaciente::LinhaTituloGraficos() const
{
    const PainelFicha &ficha = *ui->painelFicha;
    return linhaTituloGrafico(ficha.data(1), ficha.celula(Ficha::Campo::Peso)->text(),
                              ficha.celula(Ficha::Campo::Altura)->text());
}
