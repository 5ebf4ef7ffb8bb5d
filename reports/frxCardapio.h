#pragma once

// The printed cardápio: for one diet group, the foods of each of the eight
// exchange groups with their portions, in boxes at fixed places of one
// landscape page.

#include "Descricao.h"
#include "Motor.h"

namespace db { class Transaction; }

namespace relatorio {

Relatorio frxCardapio();

// qryConfig, the eight lists qryBranco … qryVerde for the diet group, and
// the variable GRUPO.
Dados dadosCardapio(db::Transaction &transacao, const QString &grupo);

}  // namespace relatorio
