#pragma once

// The program's own pictures, drawn rather than shipped: the window icon,
// the title band and the small pyramid of the main window, the about picture.

#include <QIcon>

class QWidget;

namespace Decoracao {

QIcon icone();
QWidget *faixaTitulo(QWidget *pai);
QWidget *figuraPiramide(QWidget *pai);

}  // namespace Decoracao
