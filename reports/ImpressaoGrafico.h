#pragma once

// The chart on paper: whichever chart the user is looking at, printed as
// it shows on screen.

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace relatorio {

class Documento;

// One landscape page with the chart fitted between 10 mm margins.
Documento documentoGrafico(QWidget &grafico);

// Prints in landscape without preview, then gives the printer back its
// orientation. With no printer to print on it says so and offers to save
// the chart as PDF instead.
void imprimirGrafico(QWidget &grafico, const QString &arquivoSugerido, QWidget *pai);

// Gives the printer the chart goes to, null when there is none: the
// program's printer as the user left it, or the system's default printer
// when that one was left writing into a file. Tests put a printer of theirs
// in its place; an empty function restores the program's choice.
using ImpressoraDoGrafico = std::function<std::shared_ptr<QPrinter>()>;
void definirImpressoraDoGrafico(ImpressoraDoGrafico escolha);

}  // namespace relatorio
