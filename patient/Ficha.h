#pragma once

// The rows of the consultation sheet: one entry per measurement or exam,
// from which the two group boxes are built, filled and saved.

#include <QString>

#include <span>

namespace Ficha {

// The "Val. Normal" cell of a row.
enum class Normal {
    Nenhum,    // no cell (the age row)
    Vazio,     // disabled, never filled
    ComBotao,  // filled by the classification, with a button to the reference table
    Campo      // filled by the classification
};

struct Linha {
    const char *legenda;  // caption shown left of the cells
    const char *rotulo;   // objectName of the caption label
    const char *radical;  // cells are radical + "1".."4", the normal cell radical + "N"
    const char *coluna;   // the column of CONSULTAS
    const char *lampada;  // objectName of the lamp, nullptr for none
    Normal normal;
    bool entrada;         // column 1 is typed into while the consultation is edited
    bool texto;           // free text instead of a number (blood pressure)
    int extra;            // 1..4 (anthropometry) or 1..3 (exams) for the extra rows, else 0
};

std::span<const Linha> antropometria();
std::span<const Linha> exames();

// "Extra 01" .. "Extra 04": the caption of an extra row that is not in use.
QString legendaExtraPadrao(int numero);

inline QString celula(const Linha &l, int coluna) { return QLatin1String(l.radical) + QString::number(coluna); }
inline QString celulaNormal(const Linha &l) { return QLatin1String(l.radical) + QLatin1Char('N'); }

}  // namespace Ficha
