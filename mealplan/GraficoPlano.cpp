/*
 * Draws a bar chart of carbohydrates, fat and protein as a stacked series where each bar set has a
 * value only in its own category, so each bar takes its set's colour. mostrar rebuilds the sets
 * and one boxed label per bar, keeping barras_ and marcas_ index-aligned with the categories.
 * posicionarMarcas places each box above its bar and runs again whenever the plot area changes.
 * limpar removes the sets, the stored values and the label items together.
 */
#include "GraficoPlano.h"

#include "TotaisPlano.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace plano {

namespace {
const QStringList kNomes{QStringLiteral("Carboidratos"), QStringLiteral("Gorduras"), QStringLiteral("Proteinas")};
// Index-aligned with kNomes: the first colour goes to the first category, and so on.
const QColor kCores[3] = {QColor(255, 255, 0), QColor(0, 128, 0), QColor(255, 0, 0)};
}  // namespace

GraficoPlano::GraficoPlano(QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("Chart1"));
    setRenderHint(QPainter::Antialiasing);
    auto *grafico = new QChart;
    grafico->legend()->hide();
    grafico->setMargins(QMargins(4, 4, 4, 4));
    grafico->setBackgroundRoundness(0);
    QLinearGradient fundo(0, 0, 0, 1);
    fundo.setCoordinateMode(QGradient::ObjectBoundingMode);
    fundo.setColorAt(0, QColor(255, 255, 255));
    fundo.setColorAt(1, QColor(214, 226, 240));
    grafico->setBackgroundBrush(fundo);

    // One bar per category: each set holds its value at its own category
    // only, so every bar keeps its own colour.
    serie_ = new QStackedBarSeries;
    serie_->setObjectName(QStringLiteral("BarSeries1"));
    serie_->setBarWidth(0.6);
    grafico->addSeries(serie_);
    eixoX_ = new QBarCategoryAxis;
    eixoX_->append(kNomes);
    eixoX_->setGridLineVisible(false);
    eixoY_ = new QValueAxis;
    // A fixed range, not fitted to the values shown.
    eixoY_->setRange(0, 118);
    eixoY_->setGridLineVisible(false);
    eixoY_->setLabelsVisible(false);
    eixoY_->setLineVisible(false);
    eixoY_->setTickCount(2);
    grafico->addAxis(eixoX_, Qt::AlignBottom);
    grafico->addAxis(eixoY_, Qt::AlignLeft);
    serie_->attachAxis(eixoX_);
    serie_->attachAxis(eixoY_);
    setChart(grafico);
    // The labels are scene items, not part of the series, so they must be moved by hand when a
    // resize moves the bars.
    connect(grafico, &QChart::plotAreaChanged, this, &GraficoPlano::posicionarMarcas);
}

void GraficoPlano::limpar()
{
    serie_->clear();
    barras_.clear();
    for (auto *m : marcas_)
        delete m->parentItem();  // the box, and the text with it
    marcas_.clear();
}

void GraficoPlano::mostrar(double carboidratos, double gorduras, double proteinas)
{
    limpar();
    const double valores[3] = {carboidratos, gorduras, proteinas};
    // Each bar's label is made from its value and this sum of all three.
    const double total = carboidratos + gorduras + proteinas;
    QList<QBarSet *> conjuntos;
    for (int i = 0; i < 3; ++i) {
        auto *c = new QBarSet(kNomes[i]);
        c->setColor(kCores[i]);
        c->setBorderColor(kCores[i].darker(140));
        for (int j = 0; j < 3; ++j)
            c->append(j == i ? valores[i] : 0.0);
        conjuntos << c;
        barras_ << qMakePair(kNomes[i], valores[i]);

        // The box is parented to the chart item and the text to the box, so deleting the box in
        // limpar also deletes the text, and marcas_ needs to hold only the text.
        auto *fundo = new QGraphicsRectItem(chart());
        fundo->setBrush(QColor(255, 255, 225));
        fundo->setPen(QPen(QColor(120, 120, 120)));
        auto *texto = new QGraphicsSimpleTextItem(marca(valores[i], total), fundo);
        QFont f = texto->font();
        f.setPointSize(8);
        texto->setFont(f);
        fundo->setZValue(10);
        marcas_ << texto;
    }
    serie_->append(conjuntos);
    posicionarMarcas();
}

QStringList GraficoPlano::marcas() const
{
    QStringList l;
    for (const auto *m : marcas_)
        l << m->text();
    return l;
}

void GraficoPlano::posicionarMarcas()
{
    for (int i = 0; i < marcas_.size(); ++i) {
        auto *texto = marcas_[i];
        auto *fundo = static_cast<QGraphicsRectItem *>(texto->parentItem());
        // mapToPosition gives the scene point of bar i's top, with category index i on x and the
        // stored value on y; the box is centred on it, 4 pixels above.
        const QPointF topo = chart()->mapToPosition(QPointF(i, barras_[i].second), serie_);
        const QRectF r = texto->boundingRect().adjusted(-3, -1, 3, 1);
        fundo->setRect(QRectF(0, 0, r.width(), r.height()));
        texto->setPos(3, 1);
        fundo->setPos(topo.x() - r.width() / 2, topo.y() - r.height() - 4);
    }
}

}  // namespace plano
