/*
 * Paints a document whose pages are already laid out, and keeps the fonts that both layout and
 * painting use. Item positions are in millimetres. They become layout units (1/7200 inch) here,
 * and the painter's scale maps those units to the device's pixels. imprimir paints every page on
 * one painter. salvarPdf sets up a PDF writer and passes it to imprimir.
 */
#include "Documento.h"

#include <QFileInfo>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace relatorio {

namespace {

// Millimetres to layout units: 25.4 mm is one inch, which is 7200 units.
QPointF u(const QPointF &mm) { return mm * kUnidadesPorMm; }
QRectF u(const QRectF &mm) { return {u(mm.topLeft()), u(mm.bottomRight())}; }

void desenharTexto(QPainter &p, const ItemTexto &t)
{
    // The font is set only when it changes. A box with no lines leaves the painter's font alone.
    if (!t.linhas.isEmpty() && p.font() != fonteDesenho(t.fonte))
        p.setFont(fonteDesenho(t.fonte));
    for (const LinhaTexto &l : t.linhas)
        p.drawText(u(l.base), l.texto);
    const QRectF c = u(t.caixa);
    if (t.lados & Esquerda)
        p.drawLine(c.topLeft(), c.bottomLeft());
    if (t.lados & Direita)
        p.drawLine(c.topRight(), c.bottomRight());
    if (t.lados & Topo)
        p.drawLine(c.topLeft(), c.topRight());
    if (t.lados & Base)
        p.drawLine(c.bottomLeft(), c.bottomRight());
}

}  // namespace

namespace {

struct Medidas {
    QFont fonte;
    QFontMetricsF metricas;
};

const Medidas &medidas(const Fonte &f)
{
    // One entry per size and style, made on first use and kept for the whole process. Layout and
    // painting get the same font and metrics from it.
    static QHash<int, Medidas> feitas;
    // The size in hundredths of a point, shifted left three bits over the style flags. For
    // example, 10 pt bold gives 1000 * 8 + 4 = 8004.
    const int chave = qRound(f.pontos * 100) * 8 + f.negrito * 4 + f.italico * 2 + f.sublinhado;
    auto it = feitas.constFind(chave);
    if (it != feitas.cend())
        return *it;
    QFont fonte;
    fonte.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    fonte.setStyleHint(QFont::SansSerif);
    // Hinting would fit the glyphs to the pixels of one device; the layout
    // must measure the same on screen, printer and PDF.
    fonte.setHintingPreference(QFont::PreferNoHinting);
    // The pixel size is in layout units, where a point is 100 units, so a 10 pt font is 1000 units
    // high.
    fonte.setPixelSize(qRound(f.pontos * 100));
    fonte.setBold(f.negrito);
    fonte.setItalic(f.italico);
    fonte.setUnderline(f.sublinhado);
    return *feitas.insert(chave, Medidas{fonte, QFontMetricsF(fonte)});
}

}  // namespace

const QFont &fonteDesenho(const Fonte &f) { return medidas(f).fonte; }
const QFontMetricsF &metricas(const Fonte &f) { return medidas(f).metricas; }

void Documento::desenharPagina(QPainter &p, qsizetype pagina) const
{
    // Maps layout units to device pixels. On a 1200 dpi PDF the scale is 1/6, so an inch of 7200
    // units paints as 1200 pixels.
    const double escala = p.device()->logicalDpiX() / 7200.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(escala, escala);
    // The width of every line and frame, 0.25 mm, in layout units (about 70.9 before scaling).
    p.setPen(QPen(Qt::black, kEspessuraLinha * kUnidadesPorMm, Qt::SolidLine, Qt::SquareCap));
    for (const Item &item : paginas_[pagina].itens) {
        if (const auto *t = std::get_if<ItemTexto>(&item))
            desenharTexto(p, *t);
        else if (const auto *l = std::get_if<ItemLinha>(&item))
            p.drawLine(QLineF(u(l->linha.p1()), u(l->linha.p2())));
        else if (const auto *i = std::get_if<ItemImagem>(&item))
            p.drawImage(u(i->caixa), i->imagem);
    }
    p.restore();
}

bool Documento::imprimir(QPagedPaintDevice &dispositivo) const
{
    QPainter p;
    if (!p.begin(&dispositivo))
        return false;
    for (qsizetype i = 0; i < paginas_.size(); ++i) {
        // A new page is opened only between pages, so the first page uses the one the painter
        // began on.
        if (i > 0 && !dispositivo.newPage())
            return false;
        desenharPagina(p, i);
    }
    return p.end();
}

bool Documento::salvarPdf(const QString &caminho, QString *erro) const
{
    QPdfWriter pdf(caminho);
    pdf.setResolution(1200);
    // The layout has no margins, so painting starts at the paper's corner, which imprimir needs.
    pdf.setPageLayout(pagina_.layout());
    pdf.setTitle(nome_);
    pdf.setCreator(QStringLiteral("Varimeta"));
    if (imprimir(pdf))
        return true;
    // erro is optional: with null, only the false result tells of the failure.
    if (erro)
        *erro = QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QFileInfo(caminho).absoluteFilePath());
    return false;
}

}  // namespace relatorio
