/*
 * Draws the food pyramid and provides the click areas over it. Each AreaGrupo sits at its group's
 * rectangle in panel coordinates and turns a left press and release inside it into clicada, and a
 * context menu request into dicaPedida. ImagemPiramide paints the bands once into a pixmap; the
 * band limits are derived from the click areas, so each band lines up with its area. icone reuses
 * the same painting, scaled into a square and without the example texts.
 */
#include "Piramide.h"

#include "Refeicoes.h"

#include <QContextMenuEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace plano {

// grupo_ is a reference, so the Grupo passed in must outlive the area.
AreaGrupo::AreaGrupo(const Grupo &grupo, QWidget *parent) : QWidget(parent), grupo_(grupo)
{
    setObjectName(QString::fromLatin1(grupo.imagem));
    setGeometry(grupo.area);
    setCursor(Qt::PointingHandCursor);
    setProperty("codigo", grupo.codigo);
    setProperty("HelpKeyword", grupo.titulo);
    setAccessibleName(grupo.titulo);
    setProperty("hint", grupo.dica);
}

void AreaGrupo::mousePressEvent(QMouseEvent *e)
{
    // Only a left press arms a click.
    pressionada_ = e->button() == Qt::LeftButton;
}

void AreaGrupo::mouseReleaseEvent(QMouseEvent *e)
{
    // A click needs a left release inside the area after a left press on it; dragging out before
    // releasing cancels it.
    const bool clique = pressionada_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressionada_ = false;
    if (clique)
        Q_EMIT clicada(grupo_.codigo);
}

void AreaGrupo::contextMenuEvent(QContextMenuEvent *e)
{
    Q_EMIT dicaPedida(grupo_.codigo, e->globalPos());
}

// ---------------------------------------------------------------- picture

namespace {

constexpr int kLargura = 342, kAltura = 284;
// The picture sits at (8, 2) inside the panel; the click areas are given in
// panel coordinates.
constexpr QPointF kOrigem(8, 2);
// Picture coordinates: apex at y 3, base at y 281, centre x 171 (half of 342), half base 169.
constexpr double kApiceY = 3, kBaseY = 281, kCentroX = 171, kMeiaBase = 169;

// Half-width grows linearly from 0 at the apex to 169 at the base; at y 142 it is 169 * 139 / 278
// = 84.5.
double meiaLargura(double y) { return kMeiaBase * (y - kApiceY) / (kBaseY - kApiceY); }

// Band limits: halfway between neighbouring click areas.
std::array<double, 9> limites()
{
    // Nine limits bound eight bands; an interior limit lies halfway between one area's bottom
    // (inclusive, hence + 1) and the next area's top, moved into picture coordinates by
    // subtracting 2: with bottom 40 and top 45 it is (41 + 45) / 2 - 2 = 41.
    std::array<double, 9> l{};
    const auto &g = grupos();
    l[0] = kApiceY;
    for (size_t i = 1; i < g.size(); ++i)
        l[i] = (g[i - 1].area.bottom() + 1 + g[i].area.top()) / 2.0 - kOrigem.y();
    l[8] = kBaseY;
    return l;
}

}  // namespace

ImagemPiramide::ImagemPiramide(QWidget *parent) : QWidget(parent), imagem_(desenhar())
{
    setObjectName(QStringLiteral("imgPiramide"));
    setGeometry(QRect(kOrigem.toPoint(), QSize(kLargura, kAltura)));
    // Lets presses fall through to the AreaGrupo widgets over the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImagemPiramide::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, imagem_);
}

QPixmap ImagemPiramide::desenhar()
{
    QPixmap pm(kLargura, kAltura);
    pm.fill(Qt::white);
    QPainter p(&pm);
    pintar(p, true);
    return pm;
}

QImage ImagemPiramide::icone(int lado)
{
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Fitted to the square's width; the examples would not be legible.
    const double escala = lado / (2.0 * kMeiaBase + 4);
    // Puts the apex at the square's horizontal centre and centres the pyramid's scaled height,
    // (281 - 3) * escala, vertically.
    p.translate(lado / 2.0, (lado - (kBaseY - kApiceY) * escala) / 2.0);
    p.scale(escala, escala);
    p.translate(-kCentroX, -kApiceY);
    pintar(p, false);
    return img;
}

void ImagemPiramide::pintar(QPainter &p, bool comExemplos)
{
    p.setRenderHint(QPainter::Antialiasing);
    QFont fonte = p.font();
    fonte.setPixelSize(10);
    fonte.setBold(true);
    p.setFont(fonte);

    const auto l = limites();
    const auto &g = grupos();
    for (size_t i = 0; i < g.size(); ++i) {
        // Each band stops 1.5 short of its limits, leaving a 3-pixel gap between bands; the top
        // band starts at the apex itself, so it is a triangle.
        const double y0 = l[i] + (i ? 1.5 : 0), y1 = l[i + 1] - 1.5;
        QPolygonF banda;
        if (i == 0)
            banda << QPointF(kCentroX, y0);
        else
            banda << QPointF(kCentroX - meiaLargura(y0), y0) << QPointF(kCentroX + meiaLargura(y0), y0);
        banda << QPointF(kCentroX + meiaLargura(y1), y1) << QPointF(kCentroX - meiaLargura(y1), y1);

        const QColor cor = g[i].cor;
        QLinearGradient brilho(0, y0, 0, y1);
        // A white band gets a white-to-grey gradient and a grey outline; any other band goes from
        // a lighter tint at the top to its own colour, outlined darker.
        brilho.setColorAt(0, cor.lighter(cor == Qt::white ? 100 : 135));
        brilho.setColorAt(1, cor == Qt::white ? QColor(236, 236, 236) : cor);
        p.setBrush(brilho);
        p.setPen(QPen(cor == Qt::white ? QColor(150, 150, 150) : cor.darker(150), 1.2));
        p.drawPolygon(banda);

        // The examples are written only when they fit the band's width at mid-height less 24
        // pixels.
        const double largura = 2 * meiaLargura((y0 + y1) / 2) - 24;
        if (comExemplos && p.fontMetrics().horizontalAdvance(g[i].exemplos) < largura) {
            const bool escura = cor.lightness() < 140 || cor == QColor(210, 35, 35);
            p.setPen(escura ? Qt::white : QColor(60, 60, 60));
            // In the top band the text box starts 10 pixels lower, where the triangle is wider.
            p.drawText(QRectF(0, y0 + (i == 0 ? 10 : 0), kLargura, y1 - y0 - (i == 0 ? 10 : 0)), Qt::AlignCenter,
                       g[i].exemplos);
        }
    }
}

}  // namespace plano
