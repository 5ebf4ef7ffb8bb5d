/*
 * A balloon hint drawn over a parent window. The constructor builds a grid of icon, bold title,
 * close button and body, and the hint starts hidden. mostrar fills the texts, sizes the frame from
 * its layout plus a stem strip, and places it above or below a point. It stores the stem side and
 * position in pontaEmCima_ and pontaX_, which paintEvent reads to draw the rounded body and the
 * triangular stem as one outline.
 */
#include "BalaoDica.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

namespace plano {

namespace {
constexpr int kPonta = 12;  // height of the stem
// Corner radius of the body; mostrar also keeps the stem at least kRaio + 4 pixels from either
// side, so it never starts on a curved corner.
constexpr int kRaio = 8;
}  // namespace

BalaoDica::BalaoDica(QWidget *janela) : QFrame(janela)
{
    setObjectName(QStringLiteral("balaoGrupo"));
    // The corners and the stem strip outside the drawn path stay see-through, since paintEvent
    // fills only the path.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *grade = new QGridLayout(this);
    grade->setHorizontalSpacing(8);
    icone_ = new QLabel(this);
    icone_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20, 20));
    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("lblTituloBalao"));
    QFont negrito = titulo_->font();
    negrito.setBold(true);
    titulo_->setFont(negrito);
    texto_ = new QLabel(this);
    texto_->setObjectName(QStringLiteral("lblTextoBalao"));
    fechar_ = new QToolButton(this);
    fechar_->setObjectName(QStringLiteral("btnFecharBalao"));
    fechar_->setText(QStringLiteral("✕"));
    fechar_->setAutoRaise(true);
    fechar_->setToolTip(QStringLiteral("Fechar"));
    connect(fechar_, &QToolButton::clicked, this, &QWidget::hide);
    // Escape closes the balloon first, before the window would take it; a
    // hidden balloon's shortcut does not fire.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::hide);
    grade->addWidget(icone_, 0, 0);
    grade->addWidget(titulo_, 0, 1);
    grade->addWidget(fechar_, 0, 2, Qt::AlignRight | Qt::AlignTop);
    grade->addWidget(texto_, 1, 1, 1, 2);
    // Starts hidden; mostrar is what sizes, places and shows it.
    hide();
}

QString BalaoDica::titulo() const { return titulo_->text(); }
QString BalaoDica::texto() const { return texto_->text(); }

void BalaoDica::mostrar(const QString &titulo, const QString &texto, const QPoint &ponto)
{
    titulo_->setText(titulo);
    // The hint texts break lines with CR LF; a label wants plain LF.
    QString corpo = texto;
    texto_->setText(corpo.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // Activated before sizeHint so the hint counts the texts just set.
    layout()->activate();
    const QSize corpoTam = layout()->sizeHint();
    const QSize tam(corpoTam.width() + 4, corpoTam.height() + kPonta);
    const QWidget *janela = parentWidget();

    // Above the point when there is room, below it otherwise; kept inside
    // the window sideways.
    pontaEmCima_ = ponto.y() - tam.height() < 0;
    // Example: a 204x72 frame, point (100, 50), 400-wide window: 50 - 72 < 0, so the stem goes on
    // top and y = 50; x = qBound(0, 76, 196) = 76; pontaX_ = qBound(12, 24, 192) = 24.
    int x = qBound(0, ponto.x() - 24, qMax(0, janela->width() - tam.width()));
    int y = pontaEmCima_ ? ponto.y() : ponto.y() - tam.height();
    pontaX_ = qBound(kRaio + 4, ponto.x() - x, tam.width() - kRaio - 4);
    // The stem strip is taken out of the contents area so the grid lays out only in the body.
    setContentsMargins(0, pontaEmCima_ ? kPonta : 0, 0, pontaEmCima_ ? 0 : kPonta);
    setGeometry(x, y, tam.width(), tam.height());
    raise();
    show();
}

void BalaoDica::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The body leaves the kPonta strip on the stem side; the half-pixel insets on the other sides
    // keep the 1-pixel pen inside the widget.
    const QRectF corpo = QRectF(rect()).adjusted(0.5, pontaEmCima_ ? kPonta : 0.5, -0.5, pontaEmCima_ ? -0.5 : -kPonta);
    QPainterPath caminho;
    caminho.addRoundedRect(corpo, kRaio, kRaio);
    QPolygonF ponta;
    if (pontaEmCima_)
        ponta << QPointF(pontaX_ - 8, corpo.top() + 1) << QPointF(pontaX_, 0.5) << QPointF(pontaX_ + 8, corpo.top() + 1);
    else
        ponta << QPointF(pontaX_ - 8, corpo.bottom() - 1) << QPointF(pontaX_, height() - 0.5)
              << QPointF(pontaX_ + 8, corpo.bottom() - 1);
    QPainterPath stem;
    stem.addPolygon(ponta);
    // United so the border runs around body and stem as one shape, with no line across the stem's
    // base.
    caminho = caminho.united(stem);
    p.setPen(QPen(QColor(118, 118, 118), 1));
    p.setBrush(QColor(255, 255, 225));
    p.drawPath(caminho);
}

}  // namespace plano
