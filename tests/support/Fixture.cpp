/*
 * Provides test fixtures. BancoTeste copies the template database into a temporary folder that
 * another user's server can open. registroTemporario points QSettings at a private folder.
 * Respostas installs a Mensagens responder that logs each message and answers confirmations from a
 * queue until it is destroyed. executar and consultar each run one statement in a transaction they
 * commit themselves. ServidorMudo listens on a free loopback port and never accepts.
 */
#include "Fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vmtest {

namespace {

QString modelo()
{
    // An empty VM_TEST_TEMPLATE_DB counts as unset, so the compiled-in default path is used.
    const QByteArray env = qgetenv("VM_TEST_TEMPLATE_DB");
    return env.isEmpty() ? QStringLiteral(VM_TEMPLATE_DB_DEFAULT) : QString::fromLocal8Bit(env);
}

}  // namespace

BancoTeste::BancoTeste()
{
    // The loopback server runs as another user; it must reach the copy.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    caminho_ = dir_.filePath(QStringLiteral("DADOS.FDB"));
    // A failed copy aborts the whole run, so no test starts without its database.
    if (!QFile::copy(modelo(), caminho_))
        qFatal("cannot copy the template database %s", qPrintable(modelo()));
    // The copy is readable and writable by everyone, with no execute bits.
    QFile::setPermissions(caminho_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                        | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
}

bool servidorDisponivel()
{
    // If socket fails, connect on -1 fails too, so the result is false; a refused or absent
    // listener on 3050 also gives false.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_port = htons(3050);
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0;
    ::close(s);
    return ok;
}

void registroTemporario()
{
    QStandardPaths::setTestModeEnabled(true);
    // Being static, the folder lives until the process ends, and every call reuses it.
    static QTemporaryDir pasta;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta.path());
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varimeta"), QStringLiteral("Varimeta20"));
    // Clearing removes values left by an earlier test in the same process.
    s.clear();
    s.sync();
}

Respostas::Respostas(bool respostaPadrao) : padrao_(respostaPadrao)
{
    // The lambda captures this, which is why the destructor must remove it. Only Confirmacao
    // messages consume the queue; all other types are answered true.
    Mensagens::definirResponder([this](Mensagens::Tipo tipo, const QString &texto) {
        mensagens_.append({tipo, texto});
        if (tipo != Mensagens::Tipo::Confirmacao)
            return true;
        // Example: with Respostas(false) and responder(true), the first confirmation gets true and
        // the second gets false.
        return fila_.isEmpty() ? padrao_ : fila_.takeFirst();
    });
}

Respostas::~Respostas() { Mensagens::definirResponder({}); }

QStringList Respostas::textos() const
{
    QStringList t;
    for (const auto &m : mensagens_)
        t << m.texto;
    return t;
}

void comoVersaoAnterior(db::Database &banco)
{
    executar(banco, QStringLiteral("ALTER TABLE CONFIG_RELATORIOS DROP CRE_REF_I"));
}

void marcarSomenteLeitura(const QString &caminho)
{
    QProcess gfix;
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-mode"), QStringLiteral("read_only"), QStringLiteral("-user"),
                                        QLatin1String(db::Database::kUser), QStringLiteral("-password"),
                                        QLatin1String(db::Database::kPassword), caminho});
    // A failed start, a timeout at the default wait, or a non-zero exit aborts with gfix's stderr.
    if (!gfix.waitForFinished() || gfix.exitCode() != 0)
        qFatal("gfix could not mark %s read-only: %s", qPrintable(caminho), gfix.readAllStandardError().constData());
}

void executar(db::Database &banco, const QString &sql, const QVariantMap &params)
{
    // Parameters are bound by name in the map's key order. The commit comes only after exec, so a
    // failing statement is never committed.
    db::Transaction tr(banco);
    db::Query q(tr, sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    tr.commit();
}

db::Field consultar(db::Database &banco, const QString &sql, const QVariantMap &params)
{
    db::Transaction tr(banco);
    db::Field f = db::Query::scalar(tr, sql, params);
    tr.commit();
    return f;
}

ServidorMudo::ServidorMudo() : escuta_(::socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    // The port is left at 0, so bind picks any free port, and getsockname reads back which one.
    // Clients complete handshakes into the backlog of 4, but nothing ever accepts them.
    if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) != 0
        || ::listen(escuta_, 4) != 0 || ::getsockname(escuta_, reinterpret_cast<sockaddr *>(&endereco), &tamanho) != 0)
        qFatal("no silent server on 127.0.0.1");
    porta_ = ntohs(endereco.sin_port);
}

QString ServidorMudo::caminho() const { return QStringLiteral("127.0.0.1/%1:/dados/DADOS.FDB").arg(porta_); }

void ServidorMudo::fechar()
{
    // Setting the descriptor to -1 makes a second call, such as the destructor after an explicit
    // fechar, do nothing.
    if (escuta_ >= 0)
        ::close(escuta_);
    escuta_ = -1;
}

}  // namespace vmtest
