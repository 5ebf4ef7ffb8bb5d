#pragma once

// Classification of a consultation's values against reference values by
// sex and age: the text of the "Val. Normal" column and whether the row's
// lamp is lit. Pure: reads the reference tables, no widgets.

#include "ficha/Classificadas.h"

#include <QString>

#include <optional>

namespace Avaliacao {

struct Referencia {
    QString texto;
    bool lampada = false;
    bool operator==(const Referencia &) const = default;
};

// `valor` is the cell read as a number (0 when empty or not a number);
// `idade` the age text of the consultation, read whole or decimal as the row
// requires. No result means the row's text and lamp stay as they are (a sex
// other than "M"/"F" on rows that split by sex).
std::optional<Referencia> classificar(Linha linha, double valor, const QString &idade, const QString &sexo);

// Age text read as a whole number (what is not one reads as 0) or as a
// decimal number with the decimal comma (what is not one reads as 0).
int idadeInteira(const QString &idade);
double idadeDecimal(const QString &idade);

}  // namespace Avaliacao
