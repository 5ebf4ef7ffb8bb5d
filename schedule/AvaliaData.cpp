/*
 * Parses the typed date and ranks it against `hoje`; an unreadable text gives Invalida with an
 * invalid date.
 */
#include "AvaliaData.h"

#include "common/Formatos.h"

namespace AvaliaData {

Resultado avaliar(const QString &texto, const QDate &hoje)
{
    const QDate data = Formatos::lerData(texto);
    if (!data.isValid())
        return {Situacao::Invalida, {}};
    if (data < hoje)
        return {Situacao::Passado, data};
    if (data > hoje)
        return {Situacao::Futuro, data};
    return {Situacao::Hoje, data};
}

}  // namespace AvaliaData
