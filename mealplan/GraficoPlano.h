#pragma once

// The bar chart of the three macronutrient shares, each bar in its colour
// and marked with its percentage of the series total.

#include <QChartView>
#include <QList>
#include <QPair>

class QBarCategoryAxis;
class QGraphicsSimpleTextItem;
class QStackedBarSeries;
class QValueAxis;

namespace plano {

class GraficoPlano : public QChartView {
    Q_OBJECT
public:
    explicit GraficoPlano(QWidget *parent);
    void limpar();
    void mostrar(double carboidratos, double gorduras, double proteinas);
    QList<QPair<QString, double>> barras() const { return barras_; }
    QStringList marcas() const;

private:
    void posicionarMarcas();

    QStackedBarSeries *serie_;
    QBarCategoryAxis *eixoX_;
    QValueAxis *eixoY_;
    QList<QPair<QString, double>> barras_;
    QList<QGraphicsSimpleTextItem *> marcas_;
};

}  // namespace plano
