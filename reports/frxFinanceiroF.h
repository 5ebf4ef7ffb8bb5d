#pragma once

// The printed payments of a period, by payment date and form of payment.

#include "Descricao.h"
#include "Motor.h"

namespace db { class Transaction; }

namespace relatorio {

Relatorio frxFinanceiroF();

// qryConfig and qryFinanceiro, the rows of the payment search.
Dados dadosFinanceiro(db::Transaction &transacao, Tabela pagamentos);

}  // namespace relatorio
