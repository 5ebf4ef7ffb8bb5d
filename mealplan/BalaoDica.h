#pragma once

// A balloon hint with a title, an information icon, a body and a close
// button, drawn inside a window with its stem on a given point. Escape
// closes it too.

#include <QFrame>

class QLabel;
class QToolButton;

namespace plano {

class BalaoDica : public QFrame {
    Q_OBJECT
public:
    explicit BalaoDica(QWidget *janela);
    // `ponto` in the window's coordinates.
    void mostrar(const QString &titulo, const QString &texto, const QPoint &ponto);
    QString titulo() const;
    QString texto() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLabel *icone_, *titulo_, *texto_;
    QToolButton *fechar_;
    bool pontaEmCima_ = false;
    int pontaX_ = 0;
};

}  // namespace plano
