#pragma once

// The items of the city and state pick lists of the patient's address.

#include <QStringList>

namespace Cidades {

// An empty item, then the Brazilian place names (capitals, no accents,
// sorted) shipped with the program. Read once.
const QStringList &lista();

// The state codes in alphabetical order ("EX", abroad, between "ES" and
// "GO"), then an empty item.
const QStringList &estados();

}  // namespace Cidades
