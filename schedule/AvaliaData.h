#pragma once

// How a typed consultation date compares with the start-up date: the
// questions of the date prompt depend on it.

#include <QDate>
#include <QString>

namespace AvaliaData {

enum class Situacao { Invalida, Passado, Hoje, Futuro };

struct Resultado {
    Situacao situacao;
    QDate data;  // invalid when the text is not a date
};

// `texto` as typed in the box (dd/mm/yyyy, blanks of the mask allowed);
// `hoje` is the date part of DataAtual, never the clock of this computer.
Resultado avaliar(const QString &texto, const QDate &hoje);

}  // namespace AvaliaData
