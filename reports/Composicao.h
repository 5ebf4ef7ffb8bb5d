#pragma once

// Lays a text out in its box: lines (wrapped or not), their alignment, and
// the height the text needs.

#include "Descricao.h"
#include "Documento.h"

namespace relatorio {

// `caixa` in millimetres; the item's lines are placed inside it. `altura`
// is what the text needs, its margins included, whatever the box's height.
struct TextoComposto {
    ItemTexto item;
    double altura = 0;
};

TextoComposto compor(const QString &texto, const Texto &modelo, const QRectF &caixa);

}  // namespace relatorio
