#pragma once

// Gives the patient window its print commands: the plan, the cardápio and
// the chart, each shown in the preview or printed as the reports do it.

namespace relatorio {

void ligarImpressoesDoPaciente();

}  // namespace relatorio
