#pragma once

// One copy of the program per computer and program folder, so that a second
// start neither fights the first for the database nor reaches a lock error.
// The first copy holds a lock file in the program folder and listens for the
// later ones, which ask it to come to the front and then end.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

class InstanciaUnica : public QObject {
    Q_OBJECT
public:
    explicit InstanciaUnica(const QString &pastaPrograma, QObject *pai = nullptr);

    // True for the first copy (or when the folder allows no lock file, where
    // nothing can be told); it then answers the later copies.
    bool adquirir();
    // For a later copy: asks the first to come to the front. False when it
    // did not answer.
    bool chamarPrimeira();
    void liberar();

Q_SIGNALS:
    void chamada();  // a later copy was started

private:
    QLockFile trava_;
    QLocalServer servidor_;
    QString nome_;
};
