/*
 * Runs the backup and the restore without a window. Each checks its refusal rules first, turns any
 * backup::Falha into a line on the error stream and returns 0 on success or 1 on failure. Progress
 * is passed as an empty callback, so nothing is reported while the work runs.
 */
#include "ComandosBackup.h"

#include "CopiaSeguranca.h"
#include "common/Registro.h"

#include <QTextStream>

namespace {

// Writes the text followed by a line end, and returns the exit code for failure.
int falhar(QTextStream &erros, const QString &texto)
{
    erros << texto << Qt::endl;
    return 1;
}

}  // namespace

int executarBackup(const QString &pasta, QTextStream &saida, QTextStream &erros)
{
    const QString caminhoVM = Registro::caminhoVM();
    const QString recusa = backup::recusaCopia(pasta, caminhoVM);
    if (!recusa.isEmpty())
        return falhar(erros, recusa);
    // Only backup::Falha is caught here. The archive's path is printed only when the copy
    // succeeds.
    try {
        saida << backup::copiar(caminhoVM, pasta, Registro::caminhoBD(), {}) << Qt::endl;
    } catch (const backup::Falha &f) {
        return falhar(erros, f.texto());
    }
    return 0;
}

int executarRestauracao(const QString &arquivo, QTextStream &saida, QTextStream &erros)
{
    const QString recusa = backup::recusaRestauracao(arquivo);
    if (!recusa.isEmpty())
        return falhar(erros, recusa);
    // Holds the exclusive lock taken by podeSubstituir until this object is destroyed when the
    // function returns.
    backup::Restauracao restauracao(Registro::caminhoVM());
    if (!restauracao.podeSubstituir())
        return falhar(erros, backup::msg::EmUso);
    try {
        restauracao.restaurar(arquivo, {});
    } catch (const backup::Falha &f) {
        return falhar(erros, f.texto());
    }
    saida << backup::msg::RestauracaoConcluida << Qt::endl;
    return 0;
}
