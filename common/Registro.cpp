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
    s.sync();
}
