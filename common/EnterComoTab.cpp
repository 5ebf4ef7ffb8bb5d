/*
 * Makes Enter act as Tab inside one window. A filter owned by the window is installed on the whole
 * application. It clicks buttons and leaves alone multi-line editors, opted-out widgets and fields
 * whose completer list is open. Otherwise it moves the focus along the chain to the next enabled,
 * visible control of the window that takes Tab focus.
 */
#include "EnterComoTab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCompleter>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

void focarProximo(QWidget *janela, QWidget *atual)
{
    // Goes once round the focus chain and stops when it is back at the current widget, so a window
    // with no other tab stop keeps the focus where it is.
    for (QWidget *w = atual->nextInFocusChain(); w && w != atual; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(janela)
            && janela->isAncestorOf(w) && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

class FiltroEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(ev);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Shift, Ctrl or Alt with Enter lets the key through; only the keypad flag is ignored, so
        // the keypad's Enter counts too.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        QWidget *w = QApplication::focusWidget();
        auto *janela = static_cast<QWidget *>(parent());
        // An application filter sees the key again each time it propagates to a parent; acting
        // only on the event sent to the focused widget itself handles it once.
        if (!w || !janela->isAncestorOf(w) || w != obj)
            return false;
        if (qobject_cast<QAbstractButton *>(w)) {
            static_cast<QAbstractButton *>(w)->click();
            return true;
        }
        if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
            return false;
        if (w->property("enterPressiona").toBool())
            return false;
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && edit->completer()
            && edit->completer()->popup() && edit->completer()->popup()->isVisible())
            return false;
        focarProximo(janela, w);
        return true;
    }
};

}  // namespace

void instalarEnterComoTab(QWidget *janela)
{
    auto *filtro = new FiltroEnter(janela);
    // Key events go to the focused widget; filter every descendant, present
    // and future, through the application so none is missed.
    qApp->installEventFilter(filtro);
}
