#pragma once

// DataAtual, the server's date and time that the main window reads once at
// start-up and every other window reads. (The connection is the main
// window's too; windows receive it as a constructor parameter.)

#include <QDateTime>

namespace Sessao {

QDateTime DataAtual();
void definirDataAtual(const QDateTime &agora);

}  // namespace Sessao
