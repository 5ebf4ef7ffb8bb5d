/*
 * Reads and writes the program's paths in the user's native settings store, the registry on
 * Windows, under a fixed organisation and application name. The older-style helpers ignore their
 * key argument and find values by name alone.
 */
#include "Registro.h"

#include <QSettings>

// Every key the program uses is the one above; QSettings maps this
// organisation and application to it on Windows.
static const QString kOrganizacao = QStringLiteral("Varimeta");
static const QString kAplicacao = QStringLiteral("Varimeta20");

QString LeRegistro(const QString &, const QString &nome)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrganizacao, kAplicacao);
    return s.value(nome).toString();
}

void GravaRegistro(const QString &, bool, const QString &texto, const QString &nome)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kOrganizacao, kAplicacao);
    s.setValue(nome, texto);
    // sync writes the value out at once, not when the settings object or the application ends.
    s.sync();
}

namespace Registro {

namespace {
const QString kCaminhoBD = QStringLiteral("CaminhoBD");
const QString kCaminhoVM = QStringLiteral("CaminhoVM");
}  // namespace

QString caminhoBD() { return LeRegistro(kChaveRegistro, kCaminhoBD); }

void gravarCaminhoBD(const QString &caminho) { GravaRegistro(kChaveRegistro, true, caminho, kCaminhoBD); }

QString caminhoVM() { return LeRegistro(kChaveRegistro, kCaminhoVM); }

void gravarCaminhoVM(const QString &pasta) { GravaRegistro(kChaveRegistro, true, pasta, kCaminhoVM); }

bool caminhoIgnoraCaixa()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

QString caminhoNaCaixaDoSistema(const QString &caminho)
{
    // Windows paths that differ only in case are the same path, so there a path is put in
    // capitals; elsewhere its case is kept.
    return caminhoIgnoraCaixa() ? caminho.toUpper() : caminho;
}

}  // namespace Registro
