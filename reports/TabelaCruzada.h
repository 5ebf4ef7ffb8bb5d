#pragma once

// The cross table of a report: rows by the first appearance of their
// caption, columns in ascending order, continuing on further pages.

#include "Descricao.h"
#include "Tabela.h"

namespace relatorio {

class Paginador;

void colocarCruzada(const Cruzada &cruzada, const Tabela &linhas, Paginador &paginador);

}  // namespace relatorio
