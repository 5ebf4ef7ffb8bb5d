#pragma once

// The small windows that write one statement (next appointment, payment):
// whatever fails is rolled back and reported with the window's own message,
// the server's text below it, and the window closes either way.

#include "common/Mensagens.h"
#include "db/Database.h"

#include <exception>

template <typename F>
void gravarOuDesfazer(db::Transaction &transacao, const QString &mensagemFalha, QWidget *janela, F &&gravar)
{
    try {
        gravar();
    } catch (const std::exception &e) {
        try {
            transacao.rollback();
        } catch (const std::exception &) {
            // The connection is gone: the server has dropped the transaction.
        }
        Mensagens::informacao(mensagemFalha + QStringLiteral("\n\n") + QString::fromUtf8(e.what()), janela);
    }
}
