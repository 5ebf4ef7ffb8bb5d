/*
 * Installs Qt's own Brazilian Portuguese translation catalogues on the application, looking for
 * each catalogue in a list of folders.
 */
#include "TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QStringList pastasTraducoesQt()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
}

int carregarTraducoesQt(const QStringList &pastas)
{
    // The Qt modules the program uses that may have a catalogue: Widgets,
    // Gui and PrintSupport are all in qtbase.
    static const QStringList catalogos = {QStringLiteral("qtbase"), QStringLiteral("qtcharts")};
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    int carregados = 0;
    for (const QString &catalogo : catalogos) {
        for (const QString &pasta : pastas) {
            auto *tradutor = new QTranslator(QCoreApplication::instance());
            // For each catalogue the first folder that loads it wins, and later folders are not
            // tried. A translator that fails to load is deleted at once; loaded ones are parented
            // to the application object.
            if (tradutor->load(portugues, catalogo, QStringLiteral("_"), pasta)) {
                QCoreApplication::installTranslator(tradutor);
                ++carregados;
                break;
            }
            delete tradutor;
        }
    }
    return carregados;
}
