/*
 * Base of the single-write windows. gravarEFechar closes the window only when the write returns;
 * any std::exception rolls back and is reported, and the window stays open.
 */
#include "JanelaGravacao.h"

#include "common/Mensagens.h"

#include <QKeyEvent>

JanelaGravacao::JanelaGravacao(db::Database &banco, QWidget *pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), transacao_(banco)
{
}

void JanelaGravacao::gravarEFechar(const QString &mensagemFalha, const std::function<void()> &gravar)
{
    try {
        gravar();
        // Reached only when gravar returned, so a failed write never closes the window.
        accept();
    } catch (const std::exception &e) {
        try {
            transacao_.rollback();
        } catch (const std::exception &) {
            // The connection is gone: the server has dropped the transaction.
        }
        Mensagens::informacao(mensagemFalha + QStringLiteral("\n\n") + QString::fromUtf8(e.what()), this);
    }
}

void JanelaGravacao::keyPressEvent(QKeyEvent *evento)
{
    // Escape is consumed here, before QDialog can turn it into reject.
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}
