#pragma once

// Lays a text out in its box: lines (wrapped or not), their alignment, and
// the height the text needs.

#include "Descricao.h"
#include "Documento.h"

namespace relatorio {

// `caixa` in millimetres; the item holds the lines that fit inside it.
// `altura` is what the whole text needs, its margins included.
struct TextoComposto {
    ItemTexto item;
    double altura = 0;
};

TextoComposto compor(const QString &texto, const Texto &modelo, const QRectF &caixa);

}  // namespace relatorio
