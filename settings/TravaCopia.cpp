#include "TravaCopia.h"

#include "db/Database.h"

#include <QFile>
#include <QtGlobal>

#include <cstring>

namespace backup {

namespace {

// The header page of an on-disk structure 12 database, in the byte order of
// the machine that wrote it (the file is local, so ours).
constexpr int kTipoPagina = 0;         // 1 on the header page
constexpr int kVersaoOds = 18;         // 12, with Firebird's 0x8000 mark
constexpr int kFlags = 42;             // 16-bit flags word
constexpr quint16 kMascaraCopia = 0x0C00;
constexpr quint16 kTravado = 0x0400;
constexpr quint16 kMesclando = 0x0800;
// The lock's two bits lie in one byte of the flags word.
constexpr int kByteCopia = kFlags + (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 1 : 0);
constexpr char kBitsCopia = char(kMascaraCopia >> 8);

quint16 palavra(const QByteArray &b, int posicao)
{
    quint16 v;
    std::memcpy(&v, b.constData() + posicao, sizeof v);
    return v;
}

void executar(db::Database &conexao, const QString &sql)
{
    db::Transaction tr(conexao);
    db::Query q(tr, sql);
    q.exec();
    tr.commit();
}

}  // namespace

EstadoCopia estadoCopia(const QByteArray &inicio)
{
    if (inicio.size() < kFlags + 2 || inicio[kTipoPagina] != 1 || palavra(inicio, kVersaoOds) != (0x8000 | 12))
        return EstadoCopia::NaoEBanco;
    switch (palavra(inicio, kFlags) & kMascaraCopia) {
    case 0: return EstadoCopia::Normal;
    case kTravado: return EstadoCopia::Travado;
    case kMesclando: return EstadoCopia::Mesclando;
    default: return EstadoCopia::NaoEBanco;
    }
}

EstadoCopia estadoCopia(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return EstadoCopia::NaoEBanco;
    return estadoCopia(f.read(kFlags + 2));
}

void liberarCopia(qint64 posicao, char *dados, qint64 n)
{
    if (kByteCopia >= posicao && kByteCopia < posicao + n)
        dados[kByteCopia - posicao] &= char(~kBitsCopia);
}

TravaCopia::TravaCopia(const QString &arquivo, const QStringList &rotas)
{
    QStringList candidatas = rotas;
    candidatas.removeDuplicates();
    std::unique_ptr<db::DbError> ultimoErro;
    for (const QString &rota : candidatas) {
        auto conexao = std::make_unique<db::Database>();
        try {
            conexao->connect(rota);
        } catch (const db::DbError &e) {
            ultimoErro = std::make_unique<db::DbError>(e);
            continue;
        }
        executar(*conexao, QStringLiteral("ALTER DATABASE BEGIN BACKUP"));
        if (estadoCopia(arquivo) == EstadoCopia::Travado) {
            conexao_ = std::move(conexao);
            return;
        }
        // This route reaches another database than the file to be copied.
        executar(*conexao, QStringLiteral("ALTER DATABASE END BACKUP"));
    }
    if (ultimoErro)
        throw *ultimoErro;
    throw db::DbError(QStringLiteral("Nenhuma conexão alcança o arquivo %1.").arg(arquivo));
}

TravaCopia::~TravaCopia()
{
    if (!conexao_)
        return;
    try {
        executar(*conexao_, QStringLiteral("ALTER DATABASE END BACKUP"));
    } catch (const db::DbError &) {
        // The copy has already failed; that failure is the one reported.
    }
}

void TravaCopia::liberar()
{
    executar(*conexao_, QStringLiteral("ALTER DATABASE END BACKUP"));
    conexao_.reset();
}

}  // namespace backup
