/*
 * Takes an edit's row lock by opening a locking SELECT and turning the outcome into a Trava value.
 */
#include "Trava.h"

#include "Database.h"

namespace db {

Trava travar(Transaction &tr, const QString &select, const QVariantMap &parametros)
{
    Query q(tr, select);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        q.bind(it.key(), it.value());
    return travar(q);
}

Trava travar(Query &q)
{
    try {
        q.open();
    } catch (const DbError &e) {
        // Only a lock conflict becomes EmUso; any other error is rethrown.
        if (e.isLockConflict())
            return Trava::EmUso;
        throw;
    }
    return q.eof() ? Trava::Inexistente : Trava::Obtida;
}

}  // namespace db
