// A program that is editing a patient when the test signals it: the
// program's own signal handling around one attachment holding an update
// not yet confirmed. Prints "editando" once the update is in.

#include "app/EncerramentoPorSinal.h"
#include "db/Database.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    EncerramentoPorSinal::instalar();
    QCoreApplication app(argc, argv);
    db::Database banco;
    banco.connect(QString::fromLocal8Bit(argv[1]));
    EncerramentoPorSinal encerramento(banco, [] { std::puts("encerrado"); });
    db::Transaction edicao(banco);
    db::Query q(edicao, QStringLiteral("UPDATE PACIENTES SET PAC_NOM__ = 'ALTERADO' WHERE PAC_COD__ = 1"));
    q.exec();
    std::puts("editando");
    std::fflush(stdout);
    return app.exec();
}
