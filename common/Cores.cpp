#include "Cores.h"

#include <QAbstractSpinBox>
#include <QComboBox>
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
    else if (auto *c = qobject_cast<QComboBox *>(campo)) {
        // A combo has no read-only mode: the pick list is shut instead, while
        // the text stays readable.
        c->setProperty("somenteLeitura", ro);
        if (c->lineEdit())
            c->lineEdit()->setReadOnly(ro);
        c->setFocusPolicy(ro ? Qt::NoFocus : Qt::StrongFocus);
        c->setAttribute(Qt::WA_TransparentForMouseEvents, ro);
    }
    pintarFundo(campo, ro);
}

}  // namespace Cores
