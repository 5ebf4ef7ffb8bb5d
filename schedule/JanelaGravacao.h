#pragma once

// The small windows that write one statement (next appointment, payment):
// a transaction of their own, ended before the window closes; Escape is no
// way out, only "Cancelar" is; a failed write is rolled back and reported
// with the window's own message, the server's text below it, and the window
// stays open with what was typed, to be corrected or tried again.

#include "db/Database.h"

#include <QDialog>

#include <functional>

class JanelaGravacao : public QDialog {
    Q_OBJECT

protected:
    JanelaGravacao(db::Database &banco, QWidget *pai);

    // Runs `gravar` (which commits) and closes the window; when it fails,
    // rolls back, says `mensagemFalha` and keeps the window open.
    void gravarEFechar(const QString &mensagemFalha, const std::function<void()> &gravar);

    void keyPressEvent(QKeyEvent *evento) override;

    db::Transaction transacao_;
};
