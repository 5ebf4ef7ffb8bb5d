#pragma once

// The command line's backup and restore, for a scheduled nightly copy and a
// restore from a terminal: the window's operations and messages, on
// standard output and standard error. Both return the process's exit code.

#include <QString>

class QTextStream;

// Writes the archive into `pasta` and prints its path.
int executarBackup(const QString &pasta, QTextStream &saida, QTextStream &erros);
// Restores `arquivo` over the installation's database, with no question asked.
int executarRestauracao(const QString &arquivo, QTextStream &saida, QTextStream &erros);
