/*
 * Hands an address to the desktop's default handler. When that fails, it shows the local file path
 * or the readable address in an information box, so the user can open it by hand.
 */
#include "Navegador.h"

#include "common/Mensagens.h"

#include <QDesktopServices>

bool abrirNoNavegador(const QUrl &endereco, QWidget *pai)
{
    if (QDesktopServices::openUrl(endereco))
        return true;
    const QString nome = endereco.isLocalFile() ? endereco.toLocalFile() : endereco.toDisplayString();
    Mensagens::informacao(QStringLiteral("Não foi possível abrir ") + nome +
                              QStringLiteral(" no navegador padrão. Verifique se há um navegador instalado "
                                             "e abra o endereço nele."),
                          pai);
    return false;
}
