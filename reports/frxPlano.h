#pragma once

// The printed meal plan of a consultation: one box per meal with its
// groups and portions, each meal's energy and the plan's.

#include "Descricao.h"
#include "Motor.h"

namespace db { class Transaction; }

namespace relatorio {

Relatorio frxPlano();

// qryConfig, qryPaciente (the patient) and qryPlano (the consultation's
// plan list), read in the caller's transaction.
Dados dadosPlano(db::Transaction &transacao, int codigoPaciente, int codigoConsulta);

}  // namespace relatorio
