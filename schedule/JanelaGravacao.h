#pragma once

// The small windows that write one statement (next appointment, payment):
// a transaction of their own, ended before the window closes; Escape is no
// way out, only "Cancelar" is; a failed write is rolled back and reported
// with the window's own message, the server's text below it.

#include "db/Database.h"

#include <QDialog>

#include <functional>

class JanelaGravacao : public QDialog {
    Q_OBJECT

protected:
    JanelaGravacao(db::Database &banco, QWidget *pai);

    // Runs `gravar` (which commits), or rolls back and says `mensagemFalha`;
    // the window closes either way.
    void gravarEFechar(const QString &mensagemFalha, const std::function<void()> &gravar);

    void keyPressEvent(QKeyEvent *evento) override;

    db::Transaction transacao_;
};
