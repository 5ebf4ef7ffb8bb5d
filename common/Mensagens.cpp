/*
 * Shows the program's message boxes, or passes them to a responder kept in a function-local static
 * when one is installed. Each public call goes through mostrar. It picks the caption and icon by
 * type and adds Sim/Não buttons for confirmations or a single OK otherwise, then runs the box
 * modally.
 */
#include "Mensagens.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Mensagens {

namespace {

Responder &responder()
{
    static Responder r;
    return r;
}

bool mostrar(Tipo tipo, const QString &texto, QWidget *pai, bool naoPorPadrao = false)
{
    // With a responder set, no box is built and its answer is returned as is; only confirmations
    // use that answer.
    if (responder())
        return responder()(tipo, texto);

    // Without a given parent, the active window becomes the box's parent.
    QMessageBox box(pai ? pai : QApplication::activeWindow());
    box.setText(texto);
    switch (tipo) {
    case Tipo::Informacao:
        box.setWindowTitle(QStringLiteral("Informação"));
        box.setIcon(QMessageBox::Information);
        break;
    case Tipo::Confirmacao:
        box.setWindowTitle(QStringLiteral("Confirme"));
        box.setIcon(QMessageBox::Question);
        break;
    case Tipo::Atencao:
        box.setWindowTitle(QStringLiteral("Atenção"));
        box.setIcon(QMessageBox::Warning);
        break;
    case Tipo::Erro:
        box.setWindowTitle(QStringLiteral("Erro"));
        box.setIcon(QMessageBox::Critical);
        break;
    case Tipo::Aviso:
        box.setWindowTitle(QStringLiteral("Aviso"));
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if (tipo == Tipo::Confirmacao) {
        QPushButton *sim = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
        QPushButton *nao = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
        box.setDefaultButton(naoPorPadrao ? nao : sim);
        // Escape or closing the box counts as Não: clickedButton is then the escape button, so the
        // result is false.
        box.setEscapeButton(nao);
        box.exec();
        return box.clickedButton() == sim;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    // A box with only OK always reports true.
    return true;
}

}  // namespace

void informacao(const QString &texto, QWidget *pai) { mostrar(Tipo::Informacao, texto, pai); }
bool confirmacao(const QString &texto, QWidget *pai) { return mostrar(Tipo::Confirmacao, texto, pai); }
bool confirmacaoExclusao(const QString &texto, QWidget *pai) { return mostrar(Tipo::Confirmacao, texto, pai, true); }
void atencao(const QString &texto, QWidget *pai) { mostrar(Tipo::Atencao, texto, pai); }
void erro(const QString &texto, QWidget *pai) { mostrar(Tipo::Erro, texto, pai); }
void aviso(const QString &texto, QWidget *pai) { mostrar(Tipo::Aviso, texto, pai); }

void proximaVersao(QWidget *pai)
{
    informacao(QStringLiteral("Esta função estará disponível em uma próxima versão do Varimeta."), pai);
}

void definirResponder(Responder r) { responder() = std::move(r); }

}  // namespace Mensagens
