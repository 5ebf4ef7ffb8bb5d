#pragma once

// What the window benchmarks share: a fresh database, reached through the
// loopback server when asked, the start-up date, and messages that would
// wait for a click printed instead.

#include "Fixture.h"
#include "common/Mensagens.h"
#include "common/Sessao.h"

#include <QDateTime>

#include <cstdio>

namespace medidas {

// Connects `banco` to the copy in `arquivo`: through the loopback server
// when `servidor`, the embedded engine otherwise. False, said on stderr,
// when the server does not answer.
inline bool conectar(const vmtest::BancoTeste &arquivo, db::Database &banco, bool servidor)
{
    if (servidor && !vmtest::servidorDisponivel()) {
        std::fprintf(stderr, "o servidor Firebird local não responde (scripts/firebird-server start)\n");
        return false;
    }
    Mensagens::definirResponder([](Mensagens::Tipo, const QString &texto) {
        std::fprintf(stderr, "mensagem inesperada: %s\n", qPrintable(texto));
        return true;
    });
    banco.connect(servidor ? arquivo.caminhoServidor() : arquivo.caminho());
    Sessao::definirDataAtual(QDateTime::currentDateTime());
    return true;
}

}  // namespace medidas
