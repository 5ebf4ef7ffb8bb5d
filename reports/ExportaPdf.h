#pragma once

// The reports' PDF from the command line, for scripts and checks:
//     varimeta --pdf plano CON_COD__ ARQUIVO
//     varimeta --pdf cardapio GRUPO ARQUIVO
//     varimeta --pdf historico PAC_COD__ ARQUIVO
//     varimeta --pdf consultas DD/MM/AAAA DD/MM/AAAA ARQUIVO
//     varimeta --pdf financeiro DD/MM/AAAA DD/MM/AAAA FORMA ARQUIVO
// writes the same PDF the preview's "Salvar PDF" writes.

#include <QString>
#include <QStringList>

namespace db { class Database; }

namespace relatorio {

// The usage lines, for the command line's help.
QString usoPdf();

// `argumentos`: the report's name, its values, the file. Empty on success,
// otherwise the message saying what went wrong. Reads in a transaction of
// its own, rolled back.
QString exportarPdf(db::Database &banco, const QStringList &argumentos);

// The whole command: opens the configured database and exports. Prints
// nothing on success; on failure prints the message on standard error.
// Returns the exit code: 0, 1 when it failed, 2 for wrong arguments.
int comandoPdf(const QStringList &argumentos);

}  // namespace relatorio
