#include "Aplicacao.h"
#include "TfrmMenu.h"
#include "common/Registro.h"

#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QFile>
#include <QStandardPaths>
#include <cstring>
#include <unistd.h>

namespace {

// Installation: records the program folder and, when no database is set
// yet, the DADOS.FDB of that folder (opened by the embedded engine).
int instalar(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString pasta = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    pasta = QDir::toNativeSeparators(pasta + QLatin1Char('/'));
    Registro::gravarCaminhoVM(pasta);
    if (Registro::caminhoBD().isEmpty())
        Registro::gravarCaminhoBD(pasta + QStringLiteral("DADOS.FDB"));
    return 0;
}

// The embedded engine keeps its lock files in a shared folder that only
// root may own; an ordinary user gets a folder of its own.
void prepararTravasDoFirebird()
{
    if (geteuid() == 0 || qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/varimeta-firebird");
    QDir().mkpath(pasta);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta));
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--instalar") == 0)
        return instalar(argc, argv);

    prepararTravasDoFirebird();
    Aplicacao app(argc, argv);
    TfrmMenu menu;
    if (!menu.FormCreate())
        return 1;
    menu.show();
    if (QScreen *tela = menu.screen())
        menu.move(tela->availableGeometry().center() - menu.rect().center());
    return app.exec();
}
