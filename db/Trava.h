#pragma once

// How an edit takes its row: a SELECT … WITH LOCK in the window's own
// no-wait transaction, so another workstation that holds the row refuses the
// edit at once, and the lock lasts until the window's commit or rollback.

#include <QString>
#include <QVariantMap>

namespace db {

class Query;
class Transaction;

enum class Trava {
    Obtida,     // the row is this transaction's until it ends
    EmUso,      // another workstation is changing it
    Inexistente // no such row: another workstation deleted it
};

// What an edit refused because another workstation holds the row says.
inline const QString kRegistroEmUso =
    QStringLiteral("Este registro está sendo alterado em outra estação. Tente novamente em instantes.");

// Runs `select` (one row, ending in WITH LOCK) in `tr`. Any error other
// than a lock conflict is thrown.
Trava travar(Transaction &tr, const QString &select, const QVariantMap &parametros = {});
// The same with `q` prepared and bound; when the row is obtained, `q` stands
// on it, as locked.
Trava travar(Query &q);

}  // namespace db
