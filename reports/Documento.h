#pragma once

// A report prepared in full: every page with its texts already laid out
// into lines, its lines and its pictures, in millimetres from the paper's
// top left corner. Painting it needs no more measuring, so the preview, the
// printer and the PDF show the same pages.

#include "Descricao.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <variant>

class QPagedPaintDevice;
class QPainter;

namespace relatorio {

struct LinhaTexto {
    QPointF base;  // the start of the baseline
    QString texto;
};

struct ItemTexto {
    QRectF caixa;
    QList<LinhaTexto> linhas;
    Fonte fonte;
    unsigned lados = Nenhum;
};

struct ItemLinha {
    QLineF linha;
};

struct ItemImagem {
    QRectF caixa;
    QImage imagem;  // already scaled to the box's size at print resolution
};

using Item = std::variant<ItemTexto, ItemLinha, ItemImagem>;

struct PaginaPronta {
    QList<Item> itens;
};

class Documento {
public:
    Documento() = default;
    Documento(QString nome, Pagina pagina) : nome_(std::move(nome)), pagina_(pagina) {}

    const QString &nome() const { return nome_; }
    const Pagina &pagina() const { return pagina_; }
    const QList<PaginaPronta> &paginas() const { return paginas_; }
    QList<PaginaPronta> &paginas() { return paginas_; }

    // Every page on a device whose painting starts at the paper's corner;
    // false when the device cannot be painted on (a printer gone).
    bool imprimir(QPagedPaintDevice &dispositivo) const;
    void desenharPagina(QPainter &pintor, qsizetype pagina) const;
    // Writes the PDF; false with the reason in `erro` when the file cannot
    // be written.
    bool salvarPdf(const QString &caminho, QString *erro = nullptr) const;

private:
    QString nome_;
    Pagina pagina_;
    QList<PaginaPronta> paginas_;
};

// The font of a report text, sized in the units the document lays out in,
// and its measures; made once per kind of text.
const QFont &fonteDesenho(const Fonte &fonte);
const QFontMetricsF &metricas(const Fonte &fonte);
// Layout units: 1/7200 inch, so that a point is exactly 100 of them.
inline constexpr double kUnidadesPorMm = 7200.0 / 25.4;
// The thickness of every frame and line.
inline constexpr double kEspessuraLinha = 0.25;

}  // namespace relatorio
