// vm-icones FOLDER SIZE...: writes the program's icon as FOLDER/NxN/varimeta.png
// for every size N, the layout of an icon theme's folders.

#include "mealplan/Piramide.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "uso: vm-icones PASTA TAMANHO...\n");
        return 2;
    }
    for (const QString &texto : args.mid(2)) {
        const int lado = texto.toInt();
        const QString pasta = QStringLiteral("%1/%2x%2").arg(args.at(1)).arg(lado);
        if (lado <= 0 || !QDir().mkpath(pasta) || !plano::ImagemPiramide::icone(lado).save(pasta + QStringLiteral("/varimeta.png"))) {
            std::fprintf(stderr, "vm-icones: não foi possível gravar o ícone de %s pixels em %s\n", qPrintable(texto),
                         qPrintable(pasta));
            return 1;
        }
    }
    return 0;
}
