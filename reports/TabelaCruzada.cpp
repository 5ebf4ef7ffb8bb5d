/*
 * Lays a cross table out on the report's pages. montarGrade turns the Tabela into a grid: one row
 * per distinct formatted caption of the row column, one column per distinct raw value of the
 * column column, sorted, and the formatted value of each pair. colocarCruzada then measures every
 * caption and cell, caps the widths to the body, and prints the columns in blocks that fit across
 * a page, each block split over as many pages as its rows need, following the Paginador's
 * position.
 */
#include "TabelaCruzada.h"

#include "Composicao.h"
#include "Motor.h"
#include "Paginador.h"


#include <algorithm>

namespace relatorio {

namespace {

// Widths are the widest text plus the cell's margins and a little air.
constexpr double kFolga = 2.0;

double larguraTexto(const QString &texto, const Fonte &fonte)
{
    return metricas(fonte).horizontalAdvance(texto) / kUnidadesPorMm + kFolga;
}

struct Grade {
    QStringList linhas;   // captions, by first appearance
    QList<QVariant> colunas;
    QStringList legendasColunas;
    // With 3 columns, row 2 and column 1 are key 7; a pair with no row in the table reads as an
    // empty string.
    QHash<qsizetype, QString> celulas;  // linha * colunas + coluna
    QString celula(qsizetype l, qsizetype c) const { return celulas.value(l * colunas.size() + c); }
};

Grade montarGrade(const Cruzada &x, const Tabela &t)
{
    Grade g;
    const int cl = t.coluna(x.linha), cc = t.coluna(x.coluna), cv = t.coluna(x.valor);
    QHash<QString, qsizetype> indiceLinha;
    for (qsizetype i = 0; i < t.linhas(); ++i) {
        const QString l = formatar(t.valor(i, cl), Formato::Sem);
        if (!indiceLinha.contains(l)) {
            indiceLinha.insert(l, g.linhas.size());
            g.linhas << l;
        }
        const QVariant c = t.valor(i, cc);
        // Columns are matched on the raw value, while rows are matched on their formatted text.
        if (!g.colunas.contains(c))
            g.colunas << c;
    }
    // Pairs that QVariant::compare cannot order are treated as not less than each other.
    std::sort(g.colunas.begin(), g.colunas.end(), [](const QVariant &a, const QVariant &b) {
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    });
    for (const QVariant &c : g.colunas)
        g.legendasColunas << formatar(c, Formato::Sem);
    // A pair that repeats shows its last value.
    for (qsizetype i = 0; i < t.linhas(); ++i) {
        // Cell keys use the column count after sorting, and indexOf finds each value's sorted
        // position.
        const qsizetype l = indiceLinha.value(formatar(t.valor(i, cl), Formato::Sem));
        const qsizetype c = g.colunas.indexOf(t.valor(i, cc));
        g.celulas.insert(l * g.colunas.size() + c, formatar(t.valor(i, cv), Formato::Sem));
    }
    return g;
}

Texto celula(const Fonte &fonte, Horizontal h) { return Texto{{}, {}, fonte, h, Vertical::Centro, Todos, Quebra::Nao}; }

}  // namespace

void colocarCruzada(const Cruzada &x, const Tabela &t, Paginador &paginador)
{
    const Grade g = montarGrade(x, t);
    if (g.linhas.isEmpty())
        return;
    const double largura = paginador.larguraCorpo();
    const Texto modeloLinha = celula(x.legendaLinhas, Horizontal::Direita);
    const Texto modeloColuna = celula(x.legendaColunas, Horizontal::Centro);
    const Texto modeloCelula = celula(x.celulas, Horizontal::Direita);

    double larguraLegendas = 0;
    for (const QString &l : g.linhas)
        larguraLegendas = std::max(larguraLegendas, larguraTexto(l, x.legendaLinhas));
    // The caption column takes at most a third of the body, and each value column at most what the
    // captions leave, so a block always fits at least one column.
    larguraLegendas = std::min(larguraLegendas, largura / 3);
    QList<double> larguras;
    for (qsizetype c = 0; c < g.colunas.size(); ++c) {
        double w = larguraTexto(g.legendasColunas[c], x.legendaColunas);
        for (qsizetype l = 0; l < g.linhas.size(); ++l)
            w = std::max(w, larguraTexto(g.celula(l, c), x.celulas));
        larguras << std::min(w, largura - larguraLegendas);
    }
    const double altura = std::max(compor(QStringLiteral("0"), modeloCelula, {}).altura,
                                   compor(QStringLiteral("0"), modeloLinha, {}).altura);

    // Blocks of columns that fit across the page, each printed down to its
    // last row before the next one starts.
    qsizetype c0 = 0;
    bool primeiroBloco = true;
    while (c0 < g.colunas.size()) {
        qsizetype c1 = c0 + 1;
        double usada = larguraLegendas + larguras[c0];
        // The 0.001 allowance keeps a column that fills the width exactly from being pushed out by
        // rounding; column c0 always joins the block.
        while (c1 < g.colunas.size() && usada + larguras[c1] <= largura + 0.001)
            usada += larguras[c1++];
        qsizetype l0 = 0;
        while (l0 < g.linhas.size()) {
            // The first block moves down to x.y below the top, never back up; every later one
            // starts a new page.
            if (primeiroBloco)
                paginador.pular(std::max(0.0, paginador.topo() + x.y - paginador.y()));
            else
                paginador.novaPagina();
            primeiroBloco = false;
            // Rows that fit below the current position, less one for the header row, and never
            // fewer than one: 50 left at a height of 5 gives 10 - 1 = 9 rows.
            const qsizetype cabem = std::max<qsizetype>(1, qsizetype((paginador.limite() - paginador.y()) / altura) - 1);
            const qsizetype l1 = std::min(g.linhas.size(), l0 + cabem);
            BandaPronta bloco;
            double xc = larguraLegendas;
            for (qsizetype c = c0; c < c1; ++c) {
                // Positions are relative to the block: the column header at 0, row l at (l - l0 +
                // 1) row heights.
                const QRectF caixa(xc, 0, larguras[c], altura);
                bloco.itens.append(compor(g.legendasColunas[c], modeloColuna, caixa).item);
                for (qsizetype l = l0; l < l1; ++l)
                    bloco.itens.append(compor(g.celula(l, c), modeloCelula, caixa.translated(0, (l - l0 + 1) * altura)).item);
                xc += larguras[c];
            }
            for (qsizetype l = l0; l < l1; ++l)
                bloco.itens.append(
                    compor(g.linhas[l], modeloLinha, QRectF(0, (l - l0 + 1) * altura, larguraLegendas, altura)).item);
            bloco.altura = (l1 - l0 + 1) * altura;
            paginador.colocarEm(bloco, paginador.esquerda(), paginador.y());
            paginador.pular(bloco.altura);
            l0 = l1;
        }
        c0 = c1;
    }
}

}  // namespace relatorio
