/*
 * Brings an older database up to date by adding each column listed in kAcrescimos that the
 * catalogue table RDB$RELATION_FIELDS shows is missing. All the additions run in one transaction,
 * which commits only after every one of them has succeeded. Any DbError on the way is thrown again
 * with a message for the user that names the database, keeping the server's text and codes.
 */
#include "Atualizacao.h"

#include "Database.h"

namespace db {

namespace {

struct Acrescimo {
    const char *tabela, *coluna, *definicao;
};

// In the order they were introduced; a new version appends here and to
// schema.sql.
constexpr Acrescimo kAcrescimos[] = {
    {"CONFIG_RELATORIOS", "CRE_REF_I", "INTEGER DEFAULT 0 NOT NULL"},
};

// The table and column names are compared exactly as written in kAcrescimos, so each entry must
// use the case that the catalogue stores.
bool existe(Transaction &tr, const Acrescimo &a)
{
    return Query::scalar(tr,
                         QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                        "WHERE RDB$RELATION_NAME = :TABELA AND RDB$FIELD_NAME = :COLUNA"),
                         {{QStringLiteral("TABELA"), QLatin1String(a.tabela)},
                          {QStringLiteral("COLUNA"), QLatin1String(a.coluna)}})
               .asInt()
           > 0;
}

}  // namespace

int atualizarEsquema(Database &banco)
{
    // If anything throws, tr is destroyed while still active and its destructor rolls back the
    // additions already made, so the database is left as it was.
    Transaction tr(banco);
    int feitos = 0;
    try {
        for (const Acrescimo &a : kAcrescimos) {
            if (existe(tr, a))
                continue;
            Query(tr, QStringLiteral("ALTER TABLE %1 ADD %2 %3")
                          .arg(QLatin1String(a.tabela), QLatin1String(a.coluna), QLatin1String(a.definicao)))
                .exec();
            ++feitos;
        }
        // The commit runs even when nothing was added; the transaction then has only read the
        // catalogue.
        tr.commit();
    } catch (const DbError &e) {
        throw DbError(QStringLiteral("Não foi possível atualizar o banco de dados %1 para esta versão do programa, "
                                     "que não pode trabalhar com ele como está.\n\nVerifique se o arquivo não está "
                                     "marcado como somente leitura e se há permissão para alterá-lo, e abra o "
                                     "programa de novo.\n\n%2")
                          .arg(banco.name(), e.message()),
                      e.codes());
    }
    return feitos;
}

}  // namespace db
