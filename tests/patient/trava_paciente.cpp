// A workstation that begins editing a patient and never ends: it takes the
// patient's row as "Editar Perfil" does, says so on its output and waits to
// be killed. Usage: vm-trava-paciente CONNECTION PAC_COD__

#include "db/Database.h"
#include "patient/RegistroPaciente.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    db::Database banco;
    banco.connect(QString::fromLocal8Bit(argv[1]));
    db::Transaction tr(banco);
    if (paciente::travar(tr, QByteArray(argv[2]).toInt()) != db::Trava::Obtida)
        return 1;
    std::puts("TRAVADO");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}
