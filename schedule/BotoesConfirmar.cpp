/*
 * Builds the two buttons and the row holding them; the row is right-aligned by a leading stretch.
 * Only "Cancelar" is wired here, so the caller places the row and connects "Confirmar".
 */
#include "BotoesConfirmar.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

BotoesConfirmar criarBotoesConfirmar(QDialog *janela)
{
    auto *confirmar = new QPushButton(QStringLiteral("Confirmar"), janela);
    confirmar->setObjectName(QStringLiteral("btnConfirmar"));
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), janela);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    auto *linha = new QHBoxLayout;
    linha->addStretch();
    for (QPushButton *b : {confirmar, cancelar}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        linha->addWidget(b);
    }
    QObject::connect(cancelar, &QPushButton::clicked, janela, &QDialog::reject);
    return {confirmar, cancelar, linha};
}
