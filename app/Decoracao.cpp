#include "Decoracao.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace Decoracao {

namespace {

// The eight bands of the food pyramid, apex to base.
const QColor kBandas[8] = {QColor(40, 90, 200), QColor(150, 150, 150), QColor(130, 80, 40), QColor(210, 40, 40),
                           QColor(240, 210, 40), QColor(245, 140, 30), QColor(60, 160, 60), QColor(250, 250, 245)};

void desenharPiramide(QPainter &p, const QRectF &r)
{
    const double alturaBanda = r.height() / 8.0;
    for (int i = 0; i < 8; ++i) {
        const double y0 = r.top() + i * alturaBanda, y1 = y0 + alturaBanda;
        const double m0 = (y0 - r.top()) / r.height() * r.width() / 2, m1 = (y1 - r.top()) / r.height() * r.width() / 2;
        const double cx = r.center().x();
        QPainterPath banda;
        banda.moveTo(cx - m0, y0);
        banda.lineTo(cx + m0, y0);
        banda.lineTo(cx + m1, y1);
        banda.lineTo(cx - m1, y1);
        banda.closeSubpath();
        p.fillPath(banda, kBandas[i]);
        p.setPen(QPen(QColor(90, 60, 30), 1));
        p.drawPath(banda);
    }
}

class Faixa : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(rect().topLeft(), rect().topRight());
        g.setColorAt(0, QColor(115, 78, 36));
        g.setColorAt(1, QColor(247, 239, 230));
        p.fillRect(rect(), g);
        QFont f = font();
        f.setPointSize(20);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(16, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Varimeta 2.0"));
        f.setPointSize(10);
        f.setBold(false);
        p.setFont(f);
        p.drawText(rect().adjusted(220, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Avaliação nutricional e planos de alimentação"));
    }
};

class Piramide : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        desenharPiramide(p, QRectF(rect()).adjusted(4, 4, -4, -4));
    }
};

}  // namespace

QIcon icone()
{
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    desenharPiramide(p, QRectF(4, 4, 56, 56));
    return QIcon(pm);
}

QWidget *faixaTitulo(QWidget *pai)
{
    auto *w = new Faixa(pai);
    w->setObjectName(QStringLiteral("imgTitulo"));
    w->setFixedHeight(64);
    return w;
}

QWidget *figuraPiramide(QWidget *pai)
{
    auto *w = new Piramide(pai);
    w->setObjectName(QStringLiteral("imgPiramide"));
    w->setFixedSize(80, 64);
    return w;
}

}  // namespace Decoracao
