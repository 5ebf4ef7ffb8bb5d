#pragma once

// The plan's totals as the totals panel and the chart show them: grams,
// kcal at 4/9/4, each macronutrient's share of that energy, and iron.

#include <QString>

namespace plano {

// The sums of the totals statement (no lines gives zeros). The groups' own
// energy it also sums is the list footer's, not the panel's.
struct Somas {
    double carboidratos = 0, gorduras = 0, proteinas = 0, ferro = 0;
};

struct Totais {
    double gramasCar = 0, gramasGor = 0, gramasPro = 0;
    double calCar = 0, calGor = 0, calPro = 0;
    double energia = 0;  // calCar + calGor + calPro, not the groups' own kcal
    double perCar = 0, perGor = 0, perPro = 0;
    double ferro = 0;
    bool temGrafico() const { return energia > 0; }
};

Totais calcularTotais(const Somas &s);

// "#,##0.00" followed by the unit: "1.234,50 gr", "12,00 cal", "33,33%";
// iron is in milligrams, as the groups' portions give it.
QString gramas(double v);
QString miligramas(double v);
QString calorias(double v);
QString percentual(double v);
// The chart's marks: each bar's share of the series total, "##0.00 %".
QString marca(double valor, double totalSerie);

}  // namespace plano
