#pragma once

// The rows a report runs over: named columns and their values, read whole
// from a statement or built in memory.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db { class Query; }

namespace relatorio {

class Tabela {
public:
    Tabela() = default;
    explicit Tabela(QStringList colunas);

    const QStringList &colunas() const { return colunas_; }
    int coluna(const QString &nome) const { return indices_.value(nome.toUpper(), -1); }
    qsizetype linhas() const { return valores_.size(); }
    bool vazia() const { return valores_.isEmpty(); }

    // A value of a row; an unknown column or a NULL gives an invalid QVariant.
    QVariant valor(qsizetype linha, int coluna) const;
    QVariant valor(qsizetype linha, const QString &nome) const { return valor(linha, coluna(nome)); }

    void acrescentar(QVariantList linha) { valores_.append(std::move(linha)); }

private:
    QStringList colunas_;
    QHash<QString, int> indices_;
    QList<QVariantList> valores_;
};

// The named columns of every row of an opened statement, from the row it
// stands on to the end.
Tabela lerTabela(db::Query &consulta, const QStringList &colunas);

}  // namespace relatorio
