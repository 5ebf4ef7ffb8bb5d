/*
 * Sets up the application object: Brazilian Portuguese locale, program names, drawn icon, Qt
 * translations and one dialog font for every window. It also turns exceptions thrown by event
 * handlers into an error box, and gives ordinary users their own lock folder for the embedded
 * database engine.
 */
#include "Aplicacao.h"

#include "Decoracao.h"
#include "TraducoesQt.h"
#include "common/Mensagens.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QStandardPaths>
#include <exception>
#include <unistd.h>

Aplicacao::Aplicacao(int &argc, char **argv) : QApplication(argc, argv)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    setOrganizationName(QStringLiteral("Varimeta"));
    setApplicationName(QStringLiteral("Varimeta20"));
    setDesktopFileName(QStringLiteral("varimeta"));
    setWindowIcon(Decoracao::icone());
    carregarTraducoesQt();
    // The windows' fixed sizes were laid out for a compact dialog font of
    // Arial's widths; Liberation Sans has them (DejaVu Sans is much wider).
    QFont fonte(QStringLiteral("Liberation Sans"), 9);
    fonte.setStyleHint(QFont::SansSerif);
    setFont(fonte);
}

bool Aplicacao::notify(QObject *receptor, QEvent *evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception &e) {
        Mensagens::erro(QString::fromUtf8(e.what()));
    }
    // Reached only after a caught exception: the event counts as unhandled and the event loop
    // keeps running.
    return false;
}

void Aplicacao::prepararTravasDoFirebird()
{
    // Root keeps the engine's shared folder, and a lock folder already set in the environment is
    // left as it is.
    if (geteuid() == 0 || qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/varimeta-firebird");
    QDir().mkpath(pasta);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta));
}
