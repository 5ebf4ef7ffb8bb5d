#include "Sessao.h"

#include <cassert>

namespace Sessao {

namespace {
db::Database *g_banco = nullptr;
QDateTime g_dataAtual;
}  // namespace

db::Database &banco()
{
    assert(g_banco && "the main window owns the connection");
    return *g_banco;
}

void definirBanco(db::Database *b) { g_banco = b; }

QDateTime DataAtual() { return g_dataAtual; }

void definirDataAtual(const QDateTime &agora) { g_dataAtual = agora; }

}  // namespace Sessao
