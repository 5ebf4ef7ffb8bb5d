#pragma once

#include <QApplication>

// The application object. An error that escapes a window's command reaches
// the user in the error box instead of ending the program.
class Aplicacao : public QApplication {
public:
    Aplicacao(int &argc, char **argv);
    bool notify(QObject *receptor, QEvent *evento) override;
};
