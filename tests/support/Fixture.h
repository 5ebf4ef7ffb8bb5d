#pragma once

// What every test needs: a fresh DADOS.FDB copied from the template made by
// the schema and seed scripts, a registry of its own, and a recorder that
// answers the message boxes.

#include "common/Mensagens.h"
#include "db/Database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vmtest {

// A private copy of the template database in a temporary folder.
class BancoTeste {
public:
    BancoTeste();
    QString caminho() const { return caminho_; }  // plain path: embedded engine
    QString pasta() const { return dir_.path(); }
    // Through the loopback server (for two-workstation tests).
    QString caminhoServidor() const { return QStringLiteral("127.0.0.1:") + caminho_; }

private:
    QTemporaryDir dir_;
    QString caminho_;
};

// True when the loopback Firebird server answers (scripts/test starts it).
bool servidorDisponivel();

// Points QSettings at a folder of the test's own and empties it.
void registroTemporario();

// Records every message and answers confirmations from a queue (default:
// the answer given to the constructor). Restores the real boxes on exit.
class Respostas {
public:
    explicit Respostas(bool respostaPadrao = true);
    ~Respostas();
    void responder(bool resposta) { fila_.append(resposta); }
    struct Mensagem { Mensagens::Tipo tipo; QString texto; };
    const QList<Mensagem> &mensagens() const { return mensagens_; }
    QStringList textos() const;
    QString ultima() const { return mensagens_.isEmpty() ? QString() : mensagens_.last().texto; }
    void limpar() { mensagens_.clear(); }

private:
    bool padrao_;
    QList<bool> fila_;
    QList<Mensagem> mensagens_;
};

// Takes back what this version added to the schema, leaving a database as
// the previous version's scripts made it, rows and all.
void comoVersaoAnterior(db::Database &banco);

// Marks a database read-only, as an archived copy may be; nothing may be
// attached to it.
void marcarSomenteLeitura(const QString &caminho);

// Runs an SQL text in its own committed transaction (setting up rows).
void executar(db::Database &banco, const QString &sql, const QVariantMap &params = {});
db::Field consultar(db::Database &banco, const QString &sql, const QVariantMap &params = {});

// A port on 127.0.0.1 that takes connections (the kernel's backlog) and never
// answers them: a server that hangs.
class ServidorMudo {
public:
    ServidorMudo();
    ~ServidorMudo() { fechar(); }
    ServidorMudo(const ServidorMudo &) = delete;
    ServidorMudo &operator=(const ServidorMudo &) = delete;
    // A database "on" it, for a connection.
    QString caminho() const;
    // Drops the connections it holds.
    void fechar();

private:
    int escuta_ = -1;
    quint16 porta_ = 0;
};

}  // namespace vmtest
