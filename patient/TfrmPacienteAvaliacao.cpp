// The clinical assessment's part of the patient window: derived values,
// classifications with their reference texts and lamps, the reference-table
// buttons and the charts. The sheet calls these routines at fixed points
// (after placing a stored value into column 1, after loading a patient,
// when the sex changes or the window becomes active).

#include "TfrmPaciente.h"

#include "assessment/AvaliacaoConsulta.h"
#include "assessment/Graficos.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

// The assessment follows the cells of column 1 by itself (their change and
// exit events) and the buttons of the "Val. Normal" cells (txtIMCNButton,
// txtPTNButton, ...). The lipid indices are derived only while the
// consultation is edited.
void TfrmPaciente::LigaAvaliacao()
{
    avaliacao_ = new AvaliacaoConsulta(this, [this] { return editandoConsulta_; });
}

// After a stored value was placed into column 1: the routine of that row,
// so a reopened consultation shows its classifications.
void TfrmPaciente::ClassificaValorCarregado(const char *radical)
{
    using Rotina = void (AvaliacaoConsulta::*)();
    static const QHash<QByteArray, Rotina> rotinas{
        {"txtIMC", &AvaliacaoConsulta::txtIMC1Exit},
        {"txtPT", &AvaliacaoConsulta::txtPT1Exit},
        {"txtCMB", &AvaliacaoConsulta::txtCMB1Exit},
        {"txtAMB", &AvaliacaoConsulta::txtAMB1Exit},
        {"txtCA", &AvaliacaoConsulta::txtCA1Exit},
        {"txtGlicemia", &AvaliacaoConsulta::txtGlicemia1Exit},
        {"txtGlicemia120", &AvaliacaoConsulta::txtGlicemia1201Exit},
        {"txtInsulina", &AvaliacaoConsulta::txtInsulina1Exit},
        {"txtColesterol", &AvaliacaoConsulta::txtColesterol1Exit},
        {"txtHDL", &AvaliacaoConsulta::txtHDL1Exit},
        {"txtLDL", &AvaliacaoConsulta::txtLDL1Exit},
        {"txtTrigli", &AvaliacaoConsulta::txtTrigli1Exit},
        {"txtTSH", &AvaliacaoConsulta::txtTSH1Exit},
        {"txtT4L", &AvaliacaoConsulta::txtT4L1Exit},
        {"txtAcido", &AvaliacaoConsulta::txtAcido1Exit},
        {"txtCasteli1_", &AvaliacaoConsulta::txtCasteli1_1Exit},
        {"txtCasteli2_", &AvaliacaoConsulta::txtCasteli2_1Exit},
        {"txtFerritina", &AvaliacaoConsulta::txtFerritina1Exit},
        {"txtHemoglobina", &AvaliacaoConsulta::txtHemoglobina1Exit},
        {"txtHomocisteina", &AvaliacaoConsulta::txtHomocisteina1Exit},
        {"txtPCR", &AvaliacaoConsulta::txtPCR1Exit},
    };
    if (const auto r = rotinas.constFind(QByteArray(radical)); r != rotinas.cend())
        (avaliacao_->*r.value())();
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
    return linhaTituloGrafico(lblDataA[1]->text(), Celula("txtPeso", 1)->text(), Celula("txtAltura", 1)->text());
}
