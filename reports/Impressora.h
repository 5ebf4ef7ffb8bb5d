#pragma once

// The program's one printer, the system's default one when there is any;
// it keeps what the user chose in the print dialog for the whole run.

class QPrinter;

namespace relatorio {

QPrinter &impressora();
// False when the system has no printer to print on (a printer writing
// into a file counts as one).
bool haImpressora(const QPrinter &impressora);

}  // namespace relatorio
