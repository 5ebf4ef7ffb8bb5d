#pragma once

// Names for screen readers: every input of a window is named after the
// caption a sighted user reads for it, so the windows are built without a
// second, spoken copy of their captions.

#include <QList>
#include <QString>

class QWidget;

namespace NomesAcessiveis {

// The entry fields, lists and tables of `janela`, without the parts Qt
// builds inside them (a combo box's list, a table's header).
QList<QWidget *> entradas(QWidget *janela);

// Gives each input of `janela` that has no accessible name yet the text of
// its caption: a label whose buddy it is; else the nearest label (or check
// box) before it in its layout row, a label directly above it in a vertical
// layout, or, for controls placed by hand, the label on its left or just
// above; else the title of its group box or tab page when it is the only
// input there. An input with none of these keeps no name: its window names it.
// A caption label with no buddy yet takes the field as its buddy.
void nomearEntradas(QWidget *janela);

// A caption as a spoken name: no mnemonic "&", no closing ":", single blanks.
QString nomeDoRotulo(const QString &legenda);

}  // namespace NomesAcessiveis
