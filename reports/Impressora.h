#pragma once

// The program's one printer, the system's default one when there is any;
// it keeps what the user chose in the print dialog for the whole run.

#include <memory>

class QPrinter;

namespace relatorio {

QPrinter &impressora();
// False when the printer puts nothing on paper: no printer installed, or
// the user left it writing into a file.
bool haImpressora(const QPrinter &impressora);
// A printer of its own on the system's default printer, untouched by the
// print dialog; null when the system has none.
std::unique_ptr<QPrinter> impressoraPadrao();

}  // namespace relatorio
