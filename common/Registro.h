#pragma once

// The two registry values of the program, CaminhoBD and CaminhoVM, under
// HKEY_CURRENT_USER\SOFTWARE\Varimeta\Varimeta20 on Windows (a settings file
// of the user's on other systems).

#include <QString>

inline const QString kChaveRegistro = QStringLiteral("SOFTWARE\\Varimeta\\Varimeta20");

// A missing key or value reads as an empty text.
QString LeRegistro(const QString &chave, const QString &nome);
// Writes the value; `criar` allows the key to be created when missing.
void GravaRegistro(const QString &chave, bool criar, const QString &texto, const QString &nome);

namespace Registro {

// The database's connection string.
QString caminhoBD();
void gravarCaminhoBD(const QString &caminho);
// The installation folder, ending with a path separator.
QString caminhoVM();
void gravarCaminhoVM(const QString &pasta);

// Upper-casing a location only helps where the file system ignores case;
// elsewhere it would name another file.
bool caminhoIgnoraCaixa();
QString caminhoNaCaixaDoSistema(const QString &caminho);

}  // namespace Registro
