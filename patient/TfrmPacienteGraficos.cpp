// The charts of the patient window: which pair shows by age, the patient's
// points, the reference curves and the title line of the large charts. The
// window calls these routines at fixed points (after loading a patient, when
// the sex changes or the window becomes active).

#include "TfrmPacienteControles.h"

#include "PainelFicha.h"
#include "assessment/Graficos.h"
#include "db/ConfigRelatorios.h"

#include <QComboBox>
#include <QLineEdit>

GraficosPaciente TfrmPaciente::Graficos() const
{
    return GraficosPaciente(ui->graficoP, ui->graficoG, ui->graficoAdultoP, ui->graficoAdultoG);
}

// The practice's reference for children's BMI, read once: a change in the
// settings shows the next time the window opens.
void TfrmPaciente::ConfiguraReferenciaInfantil()
{
    const config::ReferenciaInfantil referencia = config::ler(transacao_, config::Referencia).referenciaInfantil;
    ui->painelFicha->definirReferenciaInfantil(referencia);
    Graficos().definirReferencia(referencia);
}

void TfrmPaciente::MostraGraficosPorIdade(int idadePaciente) { Graficos().mostrarPorIdade(idadePaciente); }

// The patient's points and the weight charts, at the end of every patient load.
void TfrmPaciente::MontaGraficoIMC()
{
    const QList<ConsultaGrafico> consultas = lerConsultasGrafico(transacao_, codigoPaciente_);
    Graficos().MontaGraficoIMC(consultas, ui->txtPesoP->text(), LinhaTituloGraficos(), ui->painelFicha->imcIdade());
}

// The reference curves of the small, then the large children's chart.
void TfrmPaciente::RedesenhaCurvas() { Graficos().MontaCurvasIMC(ui->cboSexo->currentText()); }

void TfrmPaciente::LimpaSeriesPaciente() { Graficos().limparPontosPaciente(); }

// Second title line of the large charts: the consultation in column 1.
void TfrmPaciente::DefineTituloGraficos()
{
    Graficos().definirLinhaTitulo(LinhaTituloGraficos(), ui->painelFicha->imcIdade());
}

QString TfrmPaciente::LinhaTituloGraficos() const
{
    const PainelFicha &ficha = *ui->painelFicha;
    return linhaTituloGrafico(ficha.data(1), ficha.celula(Ficha::Campo::Peso)->text(),
                              ficha.celula(Ficha::Campo::Altura)->text());
}
