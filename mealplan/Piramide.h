#pragma once

// The food pyramid: a picture of eight coloured bands and, over it, one
// transparent click area per band. A left click on an area asks for a portion
// of its group, a right click for the group's balloon.

#include <QImage>
#include <QPixmap>
#include <QWidget>

class QPainter;

namespace plano {

struct Grupo;

class AreaGrupo : public QWidget {
    Q_OBJECT
public:
    AreaGrupo(const Grupo &grupo, QWidget *parent);

Q_SIGNALS:
    void clicada(int codigo);
    void dicaPedida(int codigo, const QPoint &posicaoTela);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    const Grupo &grupo_;
    bool pressionada_ = false;
};

// The picture alone, 342 x 284.
class ImagemPiramide : public QWidget {
public:
    explicit ImagemPiramide(QWidget *parent);
    static QPixmap desenhar();
    // The bands alone, centred in a transparent square: the program's icon.
    static QImage icone(int lado);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    static void pintar(QPainter &p, bool comExemplos);
    QPixmap imagem_;
};

}  // namespace plano
