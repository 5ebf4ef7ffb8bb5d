/*
 * Draws the program's pictures in code from the meal-plan module's pyramid image: a window icon in
 * several sizes, a title band with a brown-to-cream gradient and two lines of text, and a small
 * centred pyramid. The two widgets are created as children of the caller's widget, with fixed
 * sizes and object names, and repaint on each paint event.
 */
#include "Decoracao.h"

#include "mealplan/Piramide.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace Decoracao {

namespace {

// The plan panel's own pyramid, scaled to fit.
QPixmap piramide(const QSize &tamanho)
{
    // Drawn once, on first use, and kept for the program's life; each paint only rescales it, so
    // the 80x64 widget asks for 72x56 and gets the largest fit that keeps the aspect ratio.
    static const QPixmap original = plano::ImagemPiramide::desenhar();
    return original.scaled(tamanho, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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
        // The subtitle starts at a fixed 220 pixels from the left edge, not after the title's
        // measured width.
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
        const QPixmap figura = piramide(size() - QSize(8, 8));
        // The pixmap is at least 8 pixels smaller on each axis, so centring leaves a margin of 4
        // or more on every side.
        p.drawPixmap((width() - figura.width()) / 2, (height() - figura.height()) / 2, figura);
    }
};

}  // namespace

QIcon icone()
{
    QIcon icone;
    // Each size is drawn on its own rather than scaled from one, so the icon offers a drawn pixmap
    // for each listed size.
    for (int lado : {16, 24, 32, 48, 64, 128, 256})
        icone.addPixmap(QPixmap::fromImage(plano::ImagemPiramide::icone(lado)));
    return icone;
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
