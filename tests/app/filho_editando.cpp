// A program that is editing a patient when the test ends it: one attachment
// holding an update not yet confirmed. Prints "editando" from its event loop
// once the update is in.
//
// It then waits for SIGTERM or SIGINT, which the program's own handling
// answers. Given "--fechar", it closes normally instead when a line arrives
// on its standard input, and handles SIGCHLD meanwhile, as Qt does where it
// cannot wait for a child process otherwise: a SIGCHLD from the test then
// cuts its event loop short the way the end of a browser opened for help
// would.

#include "app/EncerramentoPorSinal.h"
#include "db/Database.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

void filhoTerminou(int) {}

}  // namespace

int main(int argc, char **argv)
{
    EncerramentoPorSinal::instalar();
    QCoreApplication app(argc, argv);
    const bool fecharPelaEntrada = argc > 2 && std::strcmp(argv[2], "--fechar") == 0;
    db::Database banco;
    banco.connect(QString::fromLocal8Bit(argv[1]));
    EncerramentoPorSinal encerramento(banco, [] { std::puts("encerrado"); });

    if (fecharPelaEntrada) {
        struct sigaction acao {};
        acao.sa_handler = filhoTerminou;
        sigemptyset(&acao.sa_mask);
        sigaction(SIGCHLD, &acao, nullptr);
    }
    QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
    entrada.setEnabled(fecharPelaEntrada);
    QObject::connect(&entrada, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    db::Transaction edicao(banco);
    db::Query q(edicao, QStringLiteral("UPDATE PACIENTES SET PAC_NOM__ = 'ALTERADO' WHERE PAC_COD__ = 1"));
    q.exec();
    QTimer::singleShot(0, [] {
        std::puts("editando");
        std::fflush(stdout);
    });
    const int codigo = app.exec();
    // The normal close: the edit rolled back and the database closed by the
    // destructors, as when the main window closes.
    return codigo;
}
