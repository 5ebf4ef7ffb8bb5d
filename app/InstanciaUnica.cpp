#include "InstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

InstanciaUnica::InstanciaUnica(const QString &pastaPrograma, QObject *pai)
    : QObject(pai), trava_(QDir(pastaPrograma).filePath(QStringLiteral("varimeta.lock")))
{
    // One name per program folder: two installations do not call each other.
    const QByteArray pasta = QDir(pastaPrograma).absolutePath().toUtf8();
    nome_ = QStringLiteral("varimeta-")
            + QString::fromLatin1(QCryptographicHash::hash(pasta, QCryptographicHash::Sha1).toHex().left(16));
    trava_.setStaleLockTime(0);  // only a dead owner frees it, never its age
    connect(&servidor_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = servidor_.nextPendingConnection())
            s->deleteLater();
        Q_EMIT chamada();
    });
}

bool InstanciaUnica::adquirir()
{
    if (!trava_.tryLock(0))
        return trava_.error() != QLockFile::LockFailedError;
    // A socket left by a copy that did not end cleanly would block listening.
    QLocalServer::removeServer(nome_);
    servidor_.listen(nome_);
    return true;
}

bool InstanciaUnica::chamarPrimeira()
{
    QLocalSocket s;
    s.connectToServer(nome_);
    if (!s.waitForConnected(2000))
        return false;
    s.disconnectFromServer();
    return true;
}

void InstanciaUnica::liberar()
{
    servidor_.close();
    trava_.unlock();
}
