/*
 * Runs a dialog through the installed executor if any, else QDialog::exec, returning its result.
 */
#include "Modal.h"

#include <QDialog>

namespace Modal {

namespace {
Executor &executor()
{
    static Executor e;
    return e;
}
}  // namespace

int executar(QDialog &janela) { return executor() ? executor()(janela) : janela.exec(); }

void definirExecutor(Executor e) { executor() = std::move(e); }

}  // namespace Modal
