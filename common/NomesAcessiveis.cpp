#include "NomesAcessiveis.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <climits>

namespace NomesAcessiveis {

namespace {

bool ehEntrada(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

// A caption found for a field: its text, and the label showing it (none for
// a check box's text or a group's title).
struct Legenda {
    QString texto;
    QLabel *rotulo = nullptr;
    bool vazia() const { return texto.isEmpty(); }
};

// What a widget says as a caption: a label's text, or a check box's or radio
// button's when it stands before a field ("Utilizar … com o nome de :").
// Labels with no letter ("-" between two phone numbers) caption nothing.
Legenda legenda(QWidget *w)
{
    if (!w || w->isHidden())
        return {};
    Legenda l;
    l.rotulo = qobject_cast<QLabel *>(w);
    if (l.rotulo)
        l.texto = nomeDoRotulo(l.rotulo->text());
    else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
        l.texto = nomeDoRotulo(static_cast<QAbstractButton *>(w)->text());
    const bool temLetra = std::any_of(l.texto.cbegin(), l.texto.cend(), [](QChar c) { return c.isLetter(); });
    return temLetra ? l : Legenda{};
}

struct Posicao {
    QLayout *layout;
    int indice;
};

// The layouts holding `w`, innermost first, each with the index of the item
// that holds it.
bool procurar(QLayout *layout, const QWidget *w, QList<Posicao> &cadeia)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && procurar(item->layout(), w, cadeia))) {
            cadeia.append({layout, i});
            return true;
        }
    }
    return false;
}

Legenda legendaNaPosicao(const Posicao &p)
{
    if (auto *form = qobject_cast<QFormLayout *>(p.layout)) {
        QLayoutItem *item = form->itemAt(p.indice);
        return legenda(item->widget() ? form->labelForField(item->widget()) : form->labelForField(item->layout()));
    }
    if (auto *grade = qobject_cast<QGridLayout *>(p.layout)) {
        int linha, coluna, linhas, colunas;
        grade->getItemPosition(p.indice, &linha, &coluna, &linhas, &colunas);
        for (int c = coluna - 1; c >= 0; --c)
            if (QLayoutItem *item = grade->itemAtPosition(linha, c))
                if (const Legenda l = legenda(item->widget()); !l.vazia())
                    return l;
        return {};
    }
    if (auto *caixa = qobject_cast<QBoxLayout *>(p.layout)) {
        const bool vertical = caixa->direction() == QBoxLayout::TopToBottom || caixa->direction() == QBoxLayout::BottomToTop;
        // In a row the caption is the nearest one before the field (past a
        // field sharing it: "PAC.: [code] [name]"); in a column, right above.
        for (int i = p.indice - 1; i >= (vertical ? p.indice - 1 : 0) && i >= 0; --i)
            if (const Legenda l = legenda(caixa->itemAt(i)->widget()); !l.vazia())
                return l;
    }
    return {};
}

// For controls placed by coordinates: the nearest label on the same line to
// the left, else one just above and overlapping it.
Legenda legendaPorPosicao(const QWidget *w)
{
    const QRect r = w->geometry();
    Legenda esquerda, acima;
    int menorDistanciaEsquerda = INT_MAX, menorDistanciaAcima = INT_MAX;
    for (QObject *o : w->parentWidget()->children()) {
        auto *irmao = qobject_cast<QWidget *>(o);
        const Legenda t = legenda(irmao);
        if (t.vazia())
            continue;
        const QRect l = irmao->geometry();
        const bool mesmaLinha = l.top() <= r.center().y() && r.center().y() <= l.bottom();
        if (mesmaLinha && l.right() <= r.left() + 2 && r.left() - l.right() < menorDistanciaEsquerda) {
            menorDistanciaEsquerda = r.left() - l.right();
            esquerda = t;
        }
        const bool sobre = l.left() < r.right() && r.left() < l.right();
        const int vao = r.top() - l.bottom();
        if (sobre && vao >= -2 && vao <= r.height() && vao < menorDistanciaAcima) {
            menorDistanciaAcima = vao;
            acima = t;
        }
    }
    return esquerda.vazia() ? acima : esquerda;
}

bool unicaEntradaEm(const QWidget *area, const QList<QWidget *> &todas)
{
    return std::count_if(todas.cbegin(), todas.cend(), [area](QWidget *e) { return area->isAncestorOf(e); }) == 1;
}

// The title of the nearest group box, and of the nearest tab page, that
// holds `w` and no other input.
QString tituloDaArea(const QWidget *w, const QWidget *janela, const QList<QWidget *> &todas)
{
    bool grupoVisto = false;
    for (const QWidget *a = w->parentWidget(); a && a != janela; a = a->parentWidget()) {
        auto *grupo = qobject_cast<const QGroupBox *>(a);
        if (grupo && !grupoVisto) {
            grupoVisto = true;
            if (const QString t = nomeDoRotulo(grupo->title()); !t.isEmpty() && unicaEntradaEm(a, todas))
                return t;
        }
        auto *pilha = qobject_cast<QStackedWidget *>(a->parentWidget());
        auto *abas = pilha ? qobject_cast<QTabWidget *>(pilha->parentWidget()) : nullptr;
        if (abas) {
            const QString t = nomeDoRotulo(abas->tabText(abas->indexOf(const_cast<QWidget *>(a))));
            return !t.isEmpty() && unicaEntradaEm(a, todas) ? t : QString();
        }
    }
    return {};
}

}  // namespace

QList<QWidget *> entradas(QWidget *janela)
{
    QList<QWidget *> lista;
    for (QWidget *w : janela->findChildren<QWidget *>()) {
        if (!ehEntrada(w) || w->window() != janela)
            continue;
        bool parteDeOutra = false;
        for (QWidget *p = w->parentWidget(); p && p != janela && !parteDeOutra; p = p->parentWidget())
            parteDeOutra = ehEntrada(p);
        if (!parteDeOutra)
            lista.append(w);
    }
    return lista;
}

void nomearEntradas(QWidget *janela)
{
    QHash<const QWidget *, QLabel *> porBuddy;
    for (QLabel *l : janela->findChildren<QLabel *>())
        if (l->buddy())
            porBuddy.insert(l->buddy(), l);

    const QList<QWidget *> todas = entradas(janela);
    for (QWidget *w : todas) {
        if (!w->accessibleName().isEmpty())
            continue;
        Legenda achada = legenda(porBuddy.value(w));
        QList<Posicao> cadeia;
        if (achada.vazia() && w->parentWidget()->layout())
            procurar(w->parentWidget()->layout(), w, cadeia);
        for (qsizetype i = 0; achada.vazia() && i < cadeia.size(); ++i)
            achada = legendaNaPosicao(cadeia[i]);
        if (achada.vazia() && cadeia.isEmpty())
            achada = legendaPorPosicao(w);
        if (achada.vazia())
            achada.texto = tituloDaArea(w, janela, todas);
        if (achada.vazia())
            continue;
        w->setAccessibleName(achada.texto);
        // The label-for relation is what screen readers on Linux read for a
        // combo box, which Qt names there by its current item.
        if (achada.rotulo && !achada.rotulo->buddy())
            achada.rotulo->setBuddy(w);
    }
}

QString nomeDoRotulo(const QString &legenda)
{
    QString semAtalho;
    semAtalho.reserve(legenda.size());
    for (qsizetype i = 0; i < legenda.size(); ++i) {
        if (legenda[i] == QLatin1Char('&')) {
            // "&&" shows one "&"; a single one marks the mnemonic letter.
            if (i + 1 < legenda.size() && legenda[i + 1] == QLatin1Char('&'))
                semAtalho += legenda[++i];
            continue;
        }
        semAtalho += legenda[i];
    }
    QString nome = semAtalho.simplified();
    while (nome.endsWith(QLatin1Char(':')))
        nome = nome.chopped(1).trimmed();
    return nome;
}

}  // namespace NomesAcessiveis
