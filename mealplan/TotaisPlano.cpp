/*
 * Turns the summed grams of a plan into kcal at 4/9/4 and into each macronutrient's share of that
 * energy, then formats values with their units for the panel and the chart. Iron is passed through
 * unchanged.
 */
#include "TotaisPlano.h"

#include "common/Formatos.h"

namespace plano {

Totais calcularTotais(const Somas &s)
{
    Totais t;
    t.gramasCar = s.carboidratos;
    t.gramasGor = s.gorduras;
    t.gramasPro = s.proteinas;
    // Worked example: 50 g carbohydrate, 10 g fat and 20 g protein give 200, 90 and 80 kcal, so
    // energia is 370. The shares are then 54.05 %, 24.32 % and 21.62 %.
    t.calCar = s.carboidratos * 4;
    t.calGor = s.gorduras * 9;
    t.calPro = s.proteinas * 4;
    t.energia = t.calCar + t.calGor + t.calPro;
    // When there is no energy the shares stay at 0 rather than being divided by zero, and
    // temGrafico() is false.
    if (t.energia > 0) {
        t.perCar = t.calCar / t.energia * 100;
        t.perGor = t.calGor / t.energia * 100;
        t.perPro = t.calPro / t.energia * 100;
    }
    t.ferro = s.ferro;
    return t;
}

QString gramas(double v) { return Formatos::doisDecimais(v) + QStringLiteral(" gr"); }
QString miligramas(double v) { return Formatos::doisDecimais(v) + QStringLiteral(" mg"); }
QString calorias(double v) { return Formatos::doisDecimais(v) + QStringLiteral(" cal"); }
QString percentual(double v) { return Formatos::doisDecimais(v) + QStringLiteral("%"); }

QString marca(double valor, double totalSerie)
{
    // A zero or negative series total gives 0 %. For example, 90 out of 370 is shown as "24,32 %".
    const double p = totalSerie > 0 ? valor / totalSerie * 100 : 0;
    // "##0.00" has no thousands separator, unlike the panel's "#,##0.00".
    return Formatos::ptBR().toString(p, 'f', 2).remove(Formatos::ptBR().groupSeparator()) + QStringLiteral(" %");
}

}  // namespace plano
