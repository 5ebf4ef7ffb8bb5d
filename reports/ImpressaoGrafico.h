#pragma once

// The chart on paper: whichever chart the user is looking at, printed as
// it shows on screen.

#include <QString>

class QWidget;

namespace relatorio {

class Documento;

// One landscape page with the chart fitted between 10 mm margins.
Documento documentoGrafico(QWidget &grafico);

// Prints on the program's printer in landscape without preview, then gives
// the printer back its orientation. With no printer installed it says so
// and offers to save the chart as PDF instead.
void imprimirGrafico(QWidget &grafico, const QString &arquivoSugerido, QWidget *pai);

}  // namespace relatorio
