#pragma once

// Which reference-table window the button of a reference field opens for
// the patient's sex and age. Pure.

#include <QString>

namespace Avaliacao {

enum class JanelaReferencia {
    Nenhuma,
    IMCMasculino, IMCFeminino,
    PCTMasculino, PCTFeminino,
    CMBMasculino, CMBFeminino,
    AMBMasculino, AMBFeminino,
    CAMasculino, CAFeminino,
    CAMasculinoA, CAFemininoA,
    GetMasculino, GetFeminino,
    PressaoMasculino, PressaoFeminino
};

enum class CampoReferencia { IMC, PT, CMB, AMB, CA, GEB, Pressao };

// `idade` is the consultation's age text; Nenhuma when no table applies
// (a sex other than "M"/"F" never opens one).
JanelaReferencia escolherTabela(CampoReferencia campo, const QString &sexo, const QString &idade);

}  // namespace Avaliacao
