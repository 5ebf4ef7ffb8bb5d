#pragma once

// The two period searches: the patients whose next appointment falls in a
// period, and the payments received in it (of one form of payment, or of
// all with "TODOS").

#include "Tabela.h"

#include <QDate>

namespace db { class Transaction; }

namespace relatorio {

inline const QString kTodasAsFormas = QStringLiteral("TODOS");

// Ordered by appointment date, then time: PAC_CON_P, PAC_CON_H, PAC_COD__,
// PAC_NOM__, PAC_FON_1, PAC_CEL__.
Tabela pesquisarConsultas(db::Transaction &transacao, const QDate &inicial, const QDate &final);
// Ordered by payment date, then form: CON_DAT_B, CON_FOR_P, PAC_COD__,
// PAC_NOM__, CON_VAL__.
Tabela pesquisarFinanceiro(db::Transaction &transacao, const QDate &inicial, const QDate &final, const QString &forma);

}  // namespace relatorio
