/*
 * Keeps one process-wide set of print commands in a function-local static. definir replaces that
 * set by move, and comandos returns a reference to it.
 */
#include "ImpressoesPaciente.h"

namespace ImpressoesPaciente {

namespace {
Comandos &dados()
{
    static Comandos c;
    return c;
}
}  // namespace

void definir(Comandos comandos) { dados() = std::move(comandos); }

const Comandos &comandos() { return dados(); }

}  // namespace ImpressoesPaciente
