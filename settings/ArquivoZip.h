#pragma once

// The backup archive on disk: one file compressed into one entry of a new
// zip archive, and that entry extracted again. Nothing here knows about the
// database beyond the bytes it is handed.

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace backup {

// Fraction done, 0 to 1.
using Fracao = std::function<void(double fracao)>;

class ErroZip : public std::runtime_error {
public:
    enum class Motivo {
        ArquivoInvalido,  // not a zip, damaged, truncated, a bad checksum
        SemEntrada,       // the archive holds no entry of the name asked for
        Gravacao,         // the file being written could not be written
        Leitura           // the file being compressed could not be read
    };
    ErroZip(Motivo motivo, const QString &detalhe);
    Motivo motivo() const { return motivo_; }
    QString detalhe() const { return detalhe_; }

private:
    Motivo motivo_;
    QString detalhe_;
};

// Lets the caller amend the bytes read from the file being compressed:
// `dados` holds `n` bytes starting at offset `posicao` of the file.
using Ajuste = std::function<void(qint64 posicao, char *dados, qint64 n)>;

// Writes a new archive `arquivo` holding `origem` as its one entry `entrada`,
// deflated at level 9. Never replaces an existing file. On failure nothing
// is left at `arquivo`; throws ErroZip.
void compactar(const QString &origem, const QString &arquivo, const QString &entrada, const Ajuste &ajuste,
               const Fracao &progresso);

// Extracts the entry chosen by escolherEntrada into `destino` (created or
// truncated), flushed to disk before returning. Throws ErroZip.
void extrair(const QString &arquivo, const QString &entrada, const QString &destino, const Fracao &progresso);

// The index in `nomes` of the entry holding `entrada`: the one of that bare
// name (case ignored), or failing that the only one of that file name inside
// a folder. -1 when there is none or the choice is ambiguous.
int escolherEntrada(const QStringList &nomes, const QString &entrada);

}  // namespace backup
