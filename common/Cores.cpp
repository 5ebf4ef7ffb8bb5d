#include "Cores.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace Cores {

void pintarFundo(QWidget *campo, bool ro)
{
    QPalette p = campo->palette();
    // QPalette() is the application's palette: the system's window colours.
    p.setColor(QPalette::Base, ro ? somenteLeitura : QPalette().color(QPalette::Base));
    p.setColor(QPalette::Button, ro ? somenteLeitura : QPalette().color(QPalette::Button));
    campo->setPalette(p);
}

void fundoBranco(QWidget *janela)
{
    janela->setAutoFillBackground(true);
    QPalette p = janela->palette();
    p.setColor(QPalette::Window, Qt::white);
    janela->setPalette(p);
}

namespace {

// Pick lists, check boxes and radio buttons have no read-only mode: while
// read-only they swallow the mouse, the wheel, the keys and their mnemonic,
// and take no focus, keeping their look.
class FiltroSomenteLeitura : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (!obj->property("somenteLeitura").toBool())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
        }
    }
};

void travar(QWidget *campo, bool ro)
{
    // One filter serves every control; installing it again on a control
    // keeps a single copy.
    static auto *filtro = new FiltroSomenteLeitura(qApp);
    campo->installEventFilter(filtro);
    campo->setProperty("somenteLeitura", ro);
    campo->setFocusPolicy(ro ? Qt::NoFocus : Qt::StrongFocus);
}

}  // namespace

void definirSomenteLeitura(QWidget *campo, bool ro)
{
    if (auto *e = qobject_cast<QLineEdit *>(campo))
        e->setReadOnly(ro);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(campo))
        m->setReadOnly(ro);
    else if (auto *t = qobject_cast<QTextEdit *>(campo))
        t->setReadOnly(ro);
    else if (auto *s = qobject_cast<QAbstractSpinBox *>(campo))
        s->setReadOnly(ro);
    else if (qobject_cast<QAbstractButton *>(campo)) {
        travar(campo, ro);
        return;  // a check box keeps its own colours
    } else if (auto *c = qobject_cast<QComboBox *>(campo)) {
        travar(c, ro);
        if (c->lineEdit())
            c->lineEdit()->setReadOnly(ro);
    }
    pintarFundo(campo, ro);
}

}  // namespace Cores
