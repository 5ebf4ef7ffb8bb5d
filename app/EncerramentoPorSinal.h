#pragma once

// SIGTERM (a logout, `kill`) and SIGINT end the program cleanly: every open
// transaction rolled back, the database closed, exit code 0, whatever window
// is open. The handlers only write a byte to a pipe; the work is done on the
// interface thread when the event loop reads it.

#include <QObject>

#include <functional>

class QSocketNotifier;
namespace db { class Database; }

class EncerramentoPorSinal : public QObject {
public:
    // Once, first thing in main: before the database client starts threads or
    // installs handlers of its own (it chains to these, and the data layer
    // puts them back after it attaches).
    static void instalar();

    // `antesDeSair` releases what the program holds outside the database.
    EncerramentoPorSinal(db::Database &banco, std::function<void()> antesDeSair, QObject *pai = nullptr);

private:
    void encerrar();

    db::Database &banco_;
    std::function<void()> antesDeSair_;
    QSocketNotifier *aviso_;
};
