#include "Composicao.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace relatorio {

namespace {

// The space between a box's edges and its text.
constexpr double kFolgaX = 0.5, kFolgaY = 0.25;

struct LinhaComposta {
    QString texto;
    double largura;  // natural width, trailing blanks included
};

QList<LinhaComposta> quebrarParagrafo(const QString &paragrafo, const QFont &fonte, const QFontMetricsF &m,
                                      double larguraUtil, bool quebrar)
{
    // Most texts are one line that fits: measuring it is all they need.
    const double natural = m.horizontalAdvance(paragrafo);
    if (!quebrar || natural <= larguraUtil)
        return {{paragrafo, natural}};
    QTextLayout layout(paragrafo, fonte);
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Blanks written at the end of a caption ("QUANTIDADE   ") move it away
    // from the box's edge, as they do at its start.
    opcao.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(opcao);
    QList<LinhaComposta> linhas;
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(larguraUtil);
        QString t = paragrafo.mid(l.textStart(), l.textLength());
        // A wrapped line's trailing blank is where it broke, not part of it.
        if (l.textStart() + l.textLength() < paragrafo.size())
            while (t.endsWith(QLatin1Char(' ')))
                t.chop(1);
        linhas.append({t, 0});
    }
    layout.endLayout();
    for (LinhaComposta &l : linhas)
        l.largura = m.horizontalAdvance(l.texto);
    return linhas;
}

// The longest start of the line that fits the width.
LinhaComposta cortar(const QString &texto, const QFontMetricsF &m, double largura)
{
    qsizetype cabe = 0, naoCabe = texto.size();
    while (naoCabe - cabe > 1) {
        const qsizetype meio = (cabe + naoCabe) / 2;
        if (m.horizontalAdvance(texto.left(meio)) <= largura)
            cabe = meio;
        else
            naoCabe = meio;
    }
    const QString inicio = texto.left(cabe);
    return {inicio, m.horizontalAdvance(inicio)};
}

}  // namespace

TextoComposto compor(const QString &texto, const Texto &modelo, const QRectF &caixa)
{
    TextoComposto r;
    r.item.caixa = caixa;
    r.item.fonte = modelo.fonte;
    r.item.lados = modelo.lados;

    const QFont &fonte = fonteDesenho(modelo.fonte);
    const QFontMetricsF &m = metricas(modelo.fonte);
    const double larguraUtil = (caixa.width() - 2 * kFolgaX) * kUnidadesPorMm;
    const double alturaLinha = m.lineSpacing() / kUnidadesPorMm;
    const double ascendente = m.ascent() / kUnidadesPorMm;

    QList<LinhaComposta> linhas;
    if (!texto.isEmpty()) {
        QString t = texto;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString &p : t.split(QLatin1Char('\n')))
            linhas += quebrarParagrafo(p, fonte, m, larguraUtil, modelo.quebra != Quebra::Nao);
    }
    // An empty text still takes the height of a line, as a row with an
    // empty cell keeps its height.
    const double alturaTexto = std::max<qsizetype>(linhas.size(), 1) * alturaLinha;
    r.altura = alturaTexto + 2 * kFolgaY;

    // What does not fit the box is left out, never printed over its
    // neighbours: the lines below its bottom and the end of a line too wide.
    const qsizetype cabem = std::max<qsizetype>(1, qsizetype((caixa.height() + 0.01) / alturaLinha));
    if (linhas.size() > cabem)
        linhas.resize(cabem);
    const double alturaVisivel = std::max<qsizetype>(linhas.size(), 1) * alturaLinha;
    // The margins give way before the text does: a 14 pt line fits a 6 mm box.
    const double sobra = caixa.height() - alturaVisivel;
    const double folga = std::clamp(sobra / 2, 0.0, kFolgaY);
    double y = caixa.top() + folga;
    if (sobra > 0 && modelo.vertical == Vertical::Centro)
        y = caixa.top() + sobra / 2;
    else if (sobra > 0 && modelo.vertical == Vertical::Base)
        y = caixa.bottom() - folga - alturaVisivel;
    for (LinhaComposta &l : linhas) {
        // A line a little too wide takes the box's margins before it loses
        // its end: "CÓDIGO" in bold fits its 15 mm column.
        double folgaX = kFolgaX;
        if (l.largura > larguraUtil + 0.5) {
            folgaX = 0;
            const double larguraCaixa = caixa.width() * kUnidadesPorMm;
            if (l.largura > larguraCaixa)
                l = cortar(l.texto, m, larguraCaixa);
        }
        const double largura = l.largura / kUnidadesPorMm;
        double x = caixa.left() + folgaX;
        if (modelo.horizontal == Horizontal::Centro)
            x = caixa.left() + (caixa.width() - largura) / 2;
        else if (modelo.horizontal == Horizontal::Direita)
            x = caixa.right() - folgaX - largura;
        r.item.linhas.append({QPointF(x, y + ascendente), l.texto});
        y += alturaLinha;
    }
    return r;
}

}  // namespace relatorio
