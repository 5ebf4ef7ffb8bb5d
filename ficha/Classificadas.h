#pragma once

// The rows of the sheet that are classified against reference values.

namespace Avaliacao {

enum class Linha {
    IMC, PT, CMB, AMB, CA,
    Glicemia, Glicemia120, Insulina, Colesterol, HDL, LDL, Trigli, TSH, T4L, Acido,
    Casteli1, Casteli2, Ferritina, Hemoglobina, Homocisteina, PCR
};

}  // namespace Avaliacao
