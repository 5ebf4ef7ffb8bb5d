/*
 * Registers with ImpressoesPaciente the three print actions of the patient window: the plan and
 * the cardápio are built here and handed to mostrar, while the chart goes straight to
 * imprimirGrafico under a suggested file name.
 */
#include "ImpressoesDoPaciente.h"

#include "ImpressaoGrafico.h"
#include "Impressos.h"
#include "Visualizacao.h"
#include "common/Sessao.h"
#include "patient/ImpressoesPaciente.h"

namespace relatorio {

void ligarImpressoesDoPaciente()
{
    ImpressoesPaciente::definir({
        [](QWidget *pai, db::Transaction &tr, int consulta) { mostrar(impressoPlano(tr, consulta), pai); },
        [](QWidget *pai, db::Transaction &tr, const QString &cardapio) { mostrar(impressoCardapio(tr, cardapio), pai); },
        [](QWidget *pai, QWidget &grafico, const QString &paciente) {
            // Today's date as Sessao gives it, written dd-MM-yyyy so the file name carries no
            // slashes.
            const QString hoje = Sessao::DataAtual().date().toString(QStringLiteral("dd-MM-yyyy"));
            imprimirGrafico(grafico, nomeArquivo({QStringLiteral("Gráfico"), paciente, hoje}), pai);
        },
    });
}

}  // namespace relatorio
