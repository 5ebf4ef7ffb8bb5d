#include "Aplicacao.h"
#include "LinhaComando.h"
#include "TfrmMenu.h"

#include <QScreen>
#include <optional>

int main(int argc, char **argv)
{
    if (const std::optional<int> codigo = LinhaComando::executar(argc, argv))
        return *codigo;

    Aplicacao::prepararTravasDoFirebird();
    Aplicacao app(argc, argv);
    TfrmMenu menu;
    if (!menu.FormCreate())
        return 1;
    menu.show();
    if (QScreen *tela = menu.screen())
        menu.move(tela->availableGeometry().center() - menu.rect().center());
    return app.exec();
}
