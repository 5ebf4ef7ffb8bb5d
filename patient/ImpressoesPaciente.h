#pragma once

// What the patient window's print commands run. The reports sit above this
// folder and give them when the program starts; a command given nothing
// says it is not available yet.

#include <QString>

#include <functional>

class QWidget;
namespace db { class Transaction; }

namespace ImpressoesPaciente {

struct Comandos {
    // "Imprimir Plano": the plan of the consultation, read in the window's transaction.
    std::function<void(QWidget *pai, db::Transaction &transacao, int codigoConsulta)> plano;
    // "Imprimir Cardápio": the cardápio the selector names.
    std::function<void(QWidget *pai, db::Transaction &transacao, const QString &cardapio)> cardapio;
    // "Imprimir o Gráfico Selecionado": the chart on screen, of the patient named.
    std::function<void(QWidget *pai, QWidget &grafico, const QString &paciente)> grafico;
};

void definir(Comandos comandos);
const Comandos &comandos();

}  // namespace ImpressoesPaciente
