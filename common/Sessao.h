#pragma once

// What the main window owns for the whole run and every other window reads:
// the one database connection and DataAtual, the server's date and time read
// once at start-up.

#include <QDateTime>

namespace db { class Database; }

namespace Sessao {

db::Database &banco();
void definirBanco(db::Database *banco);

QDateTime DataAtual();
void definirDataAtual(const QDateTime &agora);

}  // namespace Sessao
