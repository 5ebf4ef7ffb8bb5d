#pragma once

// Reference data shipped with the program (compiled in as resources): the
// body-mass-index-for-age percentile curves of children and adolescents and
// the upper-arm percentile norms. Read once, on first use.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>

namespace Avaliacao {

// The rows of a shipped CSV file after its header, split at the commas.
QList<QStringList> lerCsv(const QString &nome);

// Percentiles 3, 5, 10, 25, 50, 75, 85, 90, 95 and 97, in that order.
inline constexpr int kPercentisIMC = 10;
using CurvasPorSexo = std::array<QList<QPointF>, kPercentisIMC>;

// Points (age in months, kg/m² to six decimals) from 24 to 240 months; empty
// curves for a sex other than "M" or "F".
const CurvasPorSexo &curvasIMC(const QString &sexo);

enum class MedidaBraco { Triceps, CMB, AMB };

struct LinhaBraco {
    double de = 0, ate = 0;     // ages in years, e.g. 1 to 1.9
    std::array<int, 7> valores{};  // percentiles 5, 10, 25, 50, 75, 90, 95
};

// The rows of one measure for "M" or "F", youngest first.
const QList<LinhaBraco> &tabelaBraco(MedidaBraco medida, const QString &sexo);

}  // namespace Avaliacao
