#pragma once

// A consistent copy of a database file that other stations may be writing:
// the server's own backup lock (ALTER DATABASE BEGIN BACKUP) sends every
// write to a separate delta file while the main file is copied, and END
// BACKUP merges them back. The main file keeps the lock's state in its
// header page, so a copy of it must have that state cleared before it opens
// on its own.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace db { class Database; }

namespace backup {

// What the header page of a database file says about the backup lock.
enum class EstadoCopia { NaoEBanco, Normal, Travado, Mesclando };
EstadoCopia estadoCopia(const QByteArray &inicioDoArquivo);
EstadoCopia estadoCopia(const QString &arquivo);

// Clears the lock's state from the header page, given the bytes at
// `posicao` of a copy of a locked file (any slice of the file).
void liberarCopia(qint64 posicao, char *dados, qint64 n);

class TravaCopia {
public:
    // Locks `arquivo`, attaching through the first of `rotas` (connection
    // strings) whose lock really reaches that file. Throws db::DbError.
    TravaCopia(const QString &arquivo, const QStringList &rotas);
    ~TravaCopia();  // ends the lock if liberar() was not reached
    TravaCopia(const TravaCopia &) = delete;
    TravaCopia &operator=(const TravaCopia &) = delete;

    // Ends the lock: the writes made meanwhile merge into the main file.
    void liberar();

private:
    std::unique_ptr<db::Database> conexao_;
};

}  // namespace backup
