#pragma once

#include <QColor>

class QWidget;

namespace Cores {

// Background of a box the user cannot type into (colour value 15134711).
inline const QColor somenteLeitura{247, 239, 230};
// Text of the main list and the reference texts.
inline const QColor marromEscuro{115, 78, 36};
inline const QColor prata{192, 192, 192};  // 12632256

// Makes a line edit, memo, combo, spin box, check box or radio button
// read-only or editable, with the matching background (check boxes and
// radio buttons keep theirs).
void definirSomenteLeitura(QWidget *campo, bool somenteLeitura);
// Only the colour, for boxes whose read-only flag is handled elsewhere.
void pintarFundo(QWidget *campo, bool somenteLeitura);
// A window painted white behind its controls.
void fundoBranco(QWidget *janela);

}  // namespace Cores
