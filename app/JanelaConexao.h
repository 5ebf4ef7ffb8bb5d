#pragma once

// Connecting while a small window says where: a server that accepts the
// connection and then keeps silent makes the start wait up to the connect
// timeout, and the user must see what the program is waiting for.

class QString;
class QWidget;
namespace db { class Database; }

// Throws what Database::connect throws. The window appears only when the
// connection takes long enough to be noticed.
void conectarMostrandoJanela(db::Database &banco, const QString &caminho, QWidget *pai = nullptr);
