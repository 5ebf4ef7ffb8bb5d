#pragma once

// Qt's own texts (file chooser, print dialogs, context menus, standard
// buttons) in Brazilian Portuguese.

#include <QStringList>

// Where the catalogues are looked for, in order: Qt's translations folder,
// then the copy installed beside the program for systems without it.
QStringList pastasTraducoesQt();

// Installs on the application every catalogue found in the first folder that
// has it; returns how many. Must run before the first window is built.
int carregarTraducoesQt(const QStringList &pastas = pastasTraducoesQt());
