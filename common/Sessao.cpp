/*
 * Keeps one process-wide date and time: definirDataAtual sets it, DataAtual returns it.
 */
#include "Sessao.h"

namespace Sessao {

namespace {
QDateTime g_dataAtual;
}  // namespace

QDateTime DataAtual() { return g_dataAtual; }

void definirDataAtual(const QDateTime &agora) { g_dataAtual = agora; }

}  // namespace Sessao
