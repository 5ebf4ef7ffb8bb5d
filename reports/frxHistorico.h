#pragma once

// The printed history of a patient: every measure and exam of every
// consultation, one column per date, on landscape pages.

#include "Descricao.h"
#include "Historico.h"
#include "Motor.h"

namespace db { class Transaction; }

namespace relatorio {

Relatorio frxHistorico();

// qryConfig and qryHistorico: one row (DATA, EXAME, VALOR) per consultation
// and measure of `historico`, the extra rows labelled "Medida " or "Exame "
// followed by their caption.
Dados dadosHistorico(db::Transaction &transacao, const historico::Historico &historico);

}  // namespace relatorio
