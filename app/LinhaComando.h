#pragma once

// The command line, read in one place. Without options the program opens its
// main window; every option either answers at once (--help, --version) or
// runs one command without a window. An unknown option or a wrong number of
// arguments prints the usage on standard error and ends with code 2, before
// anything else happens (no window, no registry value touched).

#include <optional>

namespace LinhaComando {

// The exit code when the command line asked for something other than opening
// the program; nothing when the main window should open.
std::optional<int> executar(int &argc, char **argv);

}  // namespace LinhaComando
