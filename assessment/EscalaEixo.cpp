#include "EscalaEixo.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any measurement, and small enough that the span of two such
// values is still a finite number.
constexpr double kLimite = 1e300;

double limitado(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -kLimite, kLimite); }

}  // namespace

EscalaEixo escalaEixo(double minimo, double maximo)
{
    EscalaEixo e{limitado(minimo), limitado(maximo)};
    if (e.maximo < e.minimo)
        std::swap(e.minimo, e.maximo);
    // Near 1e17 two weights 10 kg apart are the same double: give the range a
    // width that its gridlines can step across.
    const double menorLargura = std::max({std::abs(e.minimo), std::abs(e.maximo), 10.0}) * 1e-6;
    if (e.maximo - e.minimo < menorLargura)
        e.maximo = e.minimo + menorLargura;

    // About five gridlines, at the first round step that covers a fifth of the range.
    const double bruto = (e.maximo - e.minimo) / 5;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    e.passo = 10 * potencia;
    for (double fator : {1.0, 2.0, 5.0})
        if (potencia * fator >= bruto) {
            e.passo = potencia * fator;
            break;
        }
    return e;
}
