#pragma once

// Every message box of the program goes through here, with the Portuguese
// captions and buttons. Tests install a responder that records each message
// and answers it, so no test ever waits on a modal box.

#include <QString>
#include <functional>

class QWidget;

namespace Mensagens {

enum class Tipo {
    Informacao,   // "Informação", OK
    Confirmacao,  // "Confirme", Sim/Não
    Atencao,      // "Atenção", OK (warning icon)
    Erro,         // "Erro", OK
    Aviso         // plain box "Aviso", OK
};

void informacao(const QString &texto, QWidget *pai = nullptr);
bool confirmacao(const QString &texto, QWidget *pai = nullptr);  // true only for "&Sim"
// The question before something is deleted or replaced: "&Não" is its
// default button, so one Enter too many keeps the data.
bool confirmacaoExclusao(const QString &texto, QWidget *pai = nullptr);
void atencao(const QString &texto, QWidget *pai = nullptr);
void erro(const QString &texto, QWidget *pai = nullptr);
void aviso(const QString &texto, QWidget *pai = nullptr);
// What a command that is not built yet says, instead of doing nothing.
void proximaVersao(QWidget *pai = nullptr);

// Returns true for "Sim" (only read for confirmations).
using Responder = std::function<bool(Tipo tipo, const QString &texto)>;
void definirResponder(Responder responder);  // an empty one restores the real boxes

}  // namespace Mensagens
