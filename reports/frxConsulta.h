#pragma once

// The printed appointments of a period, by appointment date.

#include "Descricao.h"
#include "Motor.h"

namespace db { class Transaction; }

namespace relatorio {

Relatorio frxConsulta();

// qryConfig and qryConsultas, the rows of the appointment search.
Dados dadosConsulta(db::Transaction &transacao, Tabela consultas);

}  // namespace relatorio
