#pragma once

// Prepares a described report over its rows into pages: bands in order,
// groups opened and closed as their fields change, sums over each group,
// page breaks that never cut a band, page header and footer on every page,
// then the fixed lists and the cross table.

#include "Descricao.h"
#include "Documento.h"
#include "Tabela.h"

#include <QHash>
#include <QVariant>

namespace relatorio {

struct Dados {
    QHash<QString, Tabela> fontes;  // by the names the expressions use
    QHash<QString, QVariant> variaveis;
};

Documento preparar(const Relatorio &relatorio, const Dados &dados);

// A value as a report prints it.
QString formatar(const QVariant &valor, Formato formato);

}  // namespace relatorio
