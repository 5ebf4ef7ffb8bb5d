/*
 * Runs the two period searches over the patient and consultation tables and returns each result as
 * a Tabela of fixed columns. Both bind the period's dates as parameters, open the statement in the
 * caller's transaction and hand it to lerTabela, whose column list also fixes the order of the
 * Tabela's columns. The financial search adds a payment-form clause only when a single form is
 * asked for.
 */
#include "Pesquisas.h"

#include "db/Database.h"

namespace relatorio {

Tabela pesquisarConsultas(db::Transaction &tr, const QDate &inicial, const QDate &final)
{
    // BETWEEN includes both ends, so a period of one day returns that day's appointments.
    db::Query q(tr, QStringLiteral("SELECT * FROM PACIENTES WHERE PAC_CON_P BETWEEN :DATAI AND :DATAF "
                                   "ORDER BY PAC_CON_P, PAC_CON_H"));
    q.bind(QStringLiteral("DATAI"), inicial);
    q.bind(QStringLiteral("DATAF"), final);
    q.open();
    return lerTabela(q, {QStringLiteral("PAC_CON_P"), QStringLiteral("PAC_CON_H"), QStringLiteral("PAC_COD__"),
                         QStringLiteral("PAC_NOM__"), QStringLiteral("PAC_FON_1"), QStringLiteral("PAC_CEL__")});
}

Tabela pesquisarFinanceiro(db::Transaction &tr, const QDate &inicial, const QDate &final, const QString &forma)
{
    QString sql = QStringLiteral("SELECT * FROM CONSULTAS INNER JOIN PACIENTES ON (CON_PAC__ = PAC_COD__) "
                                 "WHERE CON_DAT_B BETWEEN :DATAI AND :DATAF");
    // The form of payment is text another program may have stored with a
    // quote in it: it goes in a parameter, never into the statement.
    const bool umaForma = forma != kTodasAsFormas;
    if (umaForma)
        sql += QStringLiteral("\nAND CON_FOR_P = :FORMA");
    sql += QStringLiteral("\nORDER BY CON_DAT_B, CON_FOR_P");
    db::Query q(tr, sql);
    q.bind(QStringLiteral("DATAI"), inicial);
    q.bind(QStringLiteral("DATAF"), final);
    // Bound only when the clause above was added, so the parameters always match the statement.
    if (umaForma)
        q.bind(QStringLiteral("FORMA"), forma);
    q.open();
    return lerTabela(q, {QStringLiteral("CON_DAT_B"), QStringLiteral("CON_FOR_P"), QStringLiteral("PAC_COD__"),
                         QStringLiteral("PAC_NOM__"), QStringLiteral("CON_VAL__")});
}

}  // namespace relatorio
