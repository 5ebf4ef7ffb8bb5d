/*
 * The program's entry point. A command-line action may finish the run before any window exists.
 * Otherwise the application starts, a single-instance lock is taken in the program folder, and the
 * menu window is built, started and centred. A second start that finds the lock asks the first
 * copy to come forward and exits with 0, and the first copy answers through atenderSegundaCopia.
 */
#include "Aplicacao.h"
#include "EncerramentoPorSinal.h"
#include "InstanciaUnica.h"
#include "LinhaComando.h"
#include "TfrmMenu.h"
#include "common/Mensagens.h"
#include "reports/ImpressoesDoPaciente.h"

#include <QScreen>
#include <optional>

namespace {

const QString kJaAberto = QStringLiteral("O Varimeta já está aberto neste computador.");

// A second start brings the running copy to the front, over whatever window
// it has open, and says why.
void atenderSegundaCopia(TfrmMenu &menu)
{
    if (!menu.isVisible())
        return;  // still starting: its own window will show
    menu.showNormal();
    menu.raise();
    menu.activateWindow();
    QWidget *frente = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &menu;
    frente->raise();
    frente->activateWindow();
    Mensagens::informacao(kJaAberto, frente);
}

}  // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> codigo = LinhaComando::executar(argc, argv))
        return *codigo;

    EncerramentoPorSinal::instalar();
    Aplicacao::prepararTravasDoFirebird();
    Aplicacao app(argc, argv);

    InstanciaUnica instancia(TfrmMenu::PastaPrograma());
    if (!instancia.adquirir()) {
        // When the running copy cannot be reached, this copy shows the message itself.
        if (!instancia.chamarPrimeira())
            Mensagens::informacao(kJaAberto);
        return 0;
    }

    relatorio::ligarImpressoesDoPaciente();
    TfrmMenu menu;
    EncerramentoPorSinal encerramento(menu.banco(), [&instancia] { instancia.liberar(); });
    QObject::connect(&instancia, &InstanciaUnica::chamada, &menu, [&menu] { atenderSegundaCopia(menu); });
    // A failed start-up has already shown its reason, so the process just exits with 1.
    if (!menu.FormCreate())
        return 1;
    menu.show();
    // Centred on its screen's available area after show(), once the screen is known.
    if (QScreen *tela = menu.screen())
        menu.move(tela->availableGeometry().center() - menu.rect().center());
    return app.exec();
}
