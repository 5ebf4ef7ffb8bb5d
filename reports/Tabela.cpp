/*
 * Holds report rows as lists of QVariant under named columns, with an upper-cased name index so
 * lookups ignore case. lerTabela resolves each requested name to the statement's column once, then
 * copies rows until the end.
 */
#include "Tabela.h"

#include "db/Database.h"

namespace relatorio {

Tabela::Tabela(QStringList colunas) : colunas_(std::move(colunas))
{
    // A repeated name keeps the index of its last occurrence.
    for (int i = 0; i < colunas_.size(); ++i)
        indices_.insert(colunas_[i].toUpper(), i);
}

QVariant Tabela::valor(qsizetype linha, int coluna) const
{
    if (coluna < 0 || linha < 0 || linha >= valores_.size())
        return {};
    const QVariantList &l = valores_[linha];
    return coluna < l.size() ? l[coluna] : QVariant();
}

Tabela lerTabela(db::Query &consulta, const QStringList &colunas)
{
    Tabela t(colunas);
    QList<int> indices;
    // Every name is checked before any row is read, so a missing column throws before a partial
    // table is built.
    for (const QString &c : colunas) {
        const int i = consulta.columnIndex(c);
        if (i < 0)
            throw db::DbError(QStringLiteral("Coluna inexistente: %1").arg(c));
        indices << i;
    }
    for (; !consulta.eof(); consulta.next()) {
        QVariantList linha;
        linha.reserve(indices.size());
        for (int i : indices)
            linha << consulta.value(i).variant();
        t.acrescentar(std::move(linha));
    }
    return t;
}

}  // namespace relatorio
