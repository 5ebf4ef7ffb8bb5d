#pragma once

#include <QApplication>

// The application object. An error that escapes a window's command reaches
// the user in the error box instead of ending the program.
class Aplicacao : public QApplication {
public:
    Aplicacao(int &argc, char **argv);
    bool notify(QObject *receptor, QEvent *evento) override;

    // Before anything attaches to a database: the embedded engine keeps its
    // lock files in a shared folder that only root may own; an ordinary user
    // gets a folder of its own.
    static void prepararTravasDoFirebird();
};
