/*
 * Builds a grid of line edits, combo boxes and lamp frames that mirrors the consultation sheet and
 * attaches an AvaliacaoConsulta to it. Row 0 holds editable sex and colour combo boxes, and each
 * entry of Ficha::linhas() adds one grid row. That row has a value cell in column 0, an optional
 * read-only reference cell in column 1 with a trailing action when the line asks for a button, and
 * an optional hidden lamp in column 2. Every widget gets an objectName, because the helpers find
 * them by name with findChild. The test flips editandoConsulta after construction, and the
 * assessment reads it through a lambda.
 */
#include "FolhaTeste.h"

#include "assessment/AvaliacaoConsulta.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>

namespace {

// The objectName is the only handle the tests and the lookup helpers have on the cell.
QLineEdit *novaCelula(QWidget *pai, const QString &nome)
{
    auto *c = new QLineEdit(pai);
    c->setObjectName(nome);
    return c;
}

}  // namespace

FolhaTeste::FolhaTeste()
{
    auto *grade = new QGridLayout(this);
    CelulasFicha celulas;
    celulas.sexo = new QComboBox(this);
    celulas.sexo->setObjectName(QStringLiteral("cboSexo"));
    // Editable, so setCurrentText can place any text, including the empty or "?" sex the tests use
    // for an unknown patient.
    celulas.sexo->setEditable(true);
    celulas.sexo->addItems({QStringLiteral("M"), QStringLiteral("F")});
    celulas.cor = new QComboBox(this);
    celulas.cor->setObjectName(QStringLiteral("cboCor"));
    celulas.cor->setEditable(true);
    celulas.cor->addItems({QStringLiteral("BRANCO"), QStringLiteral("NEGRO")});
    grade->addWidget(celulas.sexo, 0, 0);
    grade->addWidget(celulas.cor, 0, 1);
    int y = 1;
    for (const Ficha::Linha &l : Ficha::linhas()) {
        // A reference into celulas, so the assignments below fill the structure handed to
        // AvaliacaoConsulta at the end.
        CelulasLinha &c = celulas[l.campo];
        c.valor = novaCelula(this, Ficha::celula(l, 1));
        grade->addWidget(c.valor, y, 0);
        if (l.normal != Ficha::Normal::Nenhum) {
            c.referencia = novaCelula(this, Ficha::celulaNormal(l));
            c.referencia->setReadOnly(true);
            if (l.normal == Ficha::Normal::ComBotao) {
                // The action is named after the reference cell plus "Button";
                // botaoDoCampoAbreTabela finds it by that name and triggers it.
                c.tabela = c.referencia->addAction(QIcon(), QLineEdit::TrailingPosition);
                c.tabela->setObjectName(Ficha::celulaNormal(l) + QStringLiteral("Button"));
            }
            grade->addWidget(c.referencia, y, 1);
        }
        if (l.lampada) {
            auto *lampada = new QFrame(this);
            lampada->setObjectName(QLatin1String(l.lampada));
            lampada->setFixedSize(10, 10);
            lampada->setStyleSheet(QStringLiteral("background: yellow"));
            // Lamps start hidden; lampadaAcesa reports a lamp as lit only once the assessment has
            // shown it.
            lampada->hide();
            grade->addWidget(lampada, y, 2);
            c.lampada = lampada;
        }
        ++y;
    }
    // Created last, after every cell exists. The lambda reads editandoConsulta at each call, so a
    // later change to the flag takes effect at once.
    avaliacao = new AvaliacaoConsulta(this, celulas, [this] { return editandoConsulta; });
}

QLineEdit *FolhaTeste::campo(const QString &nome) const
{
    auto *c = findChild<QLineEdit *>(nome);
    // Q_ASSERT_X only fires in debug builds; elsewhere a wrong name returns null and the caller
    // dereferences it.
    Q_ASSERT_X(c, "FolhaTeste", qPrintable(nome));
    return c;
}

QString FolhaTeste::texto(const QString &nome) const { return campo(nome)->text(); }

bool FolhaTeste::lampadaAcesa(const QString &nome) const
{
    auto *l = findChild<QWidget *>(nome);
    Q_ASSERT_X(l, "FolhaTeste", qPrintable(nome));
    // isHidden rather than isVisible, because the sheet itself is never shown and isVisible would
    // be false for every lamp.
    return !l->isHidden();
}

void FolhaTeste::definirPaciente(const QString &sexo, const QString &cor, const QString &idade)
{
    findChild<QComboBox *>(QStringLiteral("cboSexo"))->setCurrentText(sexo);
    findChild<QComboBox *>(QStringLiteral("cboCor"))->setCurrentText(cor);
    campo(QStringLiteral("txtIdade1"))->setText(idade);
}

void FolhaTeste::sair(const QString &nome)
{
    // The tab reason makes this count as leaving the cell; saidaPorTrocaDeJanelaNaoConta shows
    // that a window-switch reason does not.
    QFocusEvent evento(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(campo(nome), &evento);
}
