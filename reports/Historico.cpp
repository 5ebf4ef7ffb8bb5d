/*
 * Reads every consultation of a patient, ordered by date and then by code. For each one it takes
 * the value of every row of the consultation sheet, as Ficha::texto renders it. The rows given to
 * ler are kept as they are, for labelling.
 */
#include "Historico.h"

#include "db/Database.h"

namespace historico {

Historico ler(db::Transaction &transacao, int codigoPaciente, QList<Ficha::LinhaHistorico> linhas)
{
    Historico h{std::move(linhas), {}};
    db::Query q(transacao,
                QStringLiteral("SELECT  * FROM CONSULTAS WHERE CON_PAC__ = :PAC_COD__ ORDER BY CON_DAT__, CON_COD__;"));
    q.bind(QStringLiteral("PAC_COD__"), codigoPaciente);
    for (q.open(); !q.eof(); q.next()) {
        Consulta c;
        c.codigo = q[QStringLiteral("CON_COD__")].asInt();
        c.data = q[QStringLiteral("CON_DAT__")].asDate();
        // Each value is stored at its row's field index, which is where Historico::valor looks it
        // up.
        for (const Ficha::Linha &l : Ficha::linhas())
            c.valores[std::size_t(l.campo)] = Ficha::texto(l, q.value(QLatin1String(l.coluna)));
        h.consultas.append(std::move(c));
    }
    return h;
}

}  // namespace historico
