#include "EscolhaTabela.h"

#include "Classificacao.h"

namespace Avaliacao {

namespace {

// Any sex other than "M" or "F" opens no window.
JanelaReferencia porSexo(const QString &sexo, JanelaReferencia masculino, JanelaReferencia feminino)
{
    if (sexo == QLatin1String("M"))
        return masculino;
    if (sexo == QLatin1String("F"))
        return feminino;
    return JanelaReferencia::Nenhuma;
}

}  // namespace

JanelaReferencia escolherTabela(CampoReferencia campo, const QString &sexo, const QString &idade)
{
    using J = JanelaReferencia;
    // BMI, GEB and pressure use the decimal age, so 17,9 opens no BMI table. The waist rule reads
    // whole years, so 17,9 counts as 17 and opens the children's waist table. PT, CMB and AMB
    // ignore age.
    const double a = idadeDecimal(idade);
    switch (campo) {
    case CampoReferencia::IMC:
        return a >= 18 ? porSexo(sexo, J::IMCMasculino, J::IMCFeminino) : J::Nenhuma;
    case CampoReferencia::PT:
        return porSexo(sexo, J::PCTMasculino, J::PCTFeminino);
    case CampoReferencia::CMB:
        return porSexo(sexo, J::CMBMasculino, J::CMBFeminino);
    case CampoReferencia::AMB:
        return porSexo(sexo, J::AMBMasculino, J::AMBFeminino);
    case CampoReferencia::CA: {
        const int anos = idadeInteira(idade);
        if (anos >= 5 && anos <= 17)
            return porSexo(sexo, J::CAMasculino, J::CAFeminino);
        return anos >= 18 ? porSexo(sexo, J::CAMasculinoA, J::CAFemininoA) : J::Nenhuma;
    }
    case CampoReferencia::GEB:
        // The range is inclusive on both ends: 18 opens the table and 18,5 does not.
        return a >= 0 && a <= 18 ? porSexo(sexo, J::GetMasculino, J::GetFeminino) : J::Nenhuma;
    case CampoReferencia::Pressao:
        return a >= 0 && a <= 18 ? porSexo(sexo, J::PressaoMasculino, J::PressaoFeminino) : J::Nenhuma;
    }
    // Reached only for a value outside the listed CampoReferencia cases.
    return J::Nenhuma;
}

}  // namespace Avaliacao
