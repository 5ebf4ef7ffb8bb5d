/*
 * Formats and reads numbers, dates and times in Brazilian Portuguese through one shared locale.
 * The whole-number and general forms use a copy of that locale without group separators. The
 * readers turn bad or empty text into zero or an invalid value.
 */
#include "Formatos.h"

#include <QRegularExpression>

#include <cmath>

namespace Formatos {

const QLocale &ptBR()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

QString doisDecimais(double valor)
{
    // Example: -0.004 formats as "-0,00", which reads back as zero, so the sign is cut off and
    // "0,00" is returned.
    const QString texto = ptBR().toString(valor, 'f', 2);
    // A value that rounds to zero reads as zero: "-0,00" would say it lies
    // below zero.
    if (texto.startsWith(ptBR().negativeSign()) && ptBR().toDouble(texto) == 0)
        return texto.mid(ptBR().negativeSign().size());
    return texto;
}

namespace {
// "0" and the general form have no thousands separator (1234, not 1.234).
const QLocale &semGrupos()
{
    static const QLocale l = [] {
        QLocale r = ptBR();
        r.setNumberOptions(QLocale::OmitGroupSeparator);
        return r;
    }();
    return l;
}
}  // namespace

QString inteiro(double valor)
{
    // Format the rounded value so that -0.4 shows "0" and not "-0".
    const double r = std::round(valor);
    // std::round takes halves away from zero (2.5 to 3, -2.5 to -3); -0.4 gives -0.0, which equals
    // 0 and is replaced by a plain 0.0.
    return semGrupos().toString(r == 0 ? 0.0 : r, 'f', 0);
}

QString geral(double valor) { return semGrupos().toString(valor, 'g', 15); }

double lerNumero(const QString &texto, bool *ok)
{
    bool valido = false;
    const QString t = texto.trimmed();
    double v = t.isEmpty() ? 0.0 : ptBR().toDouble(t, &valido);
    // Infinity and NaN count as failures, so callers only ever get a finite number.
    if (!valido || !std::isfinite(v))
        v = 0.0, valido = false;
    if (ok)
        *ok = valido;
    return v;
}

double lerValor(const QString &texto, bool *ok)
{
    static const QRegularExpression pontoDecimal(QStringLiteral("^-?\\d*\\.\\d{1,2}$"));
    QString t = texto.trimmed();
    if (pontoDecimal.match(t).hasMatch())
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return lerNumero(t, ok);
}

QString data(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// An untouched date mask trims to "/  /", which gives an invalid date.
QDate lerData(const QString &texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

QString dataSql(const QDate &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

QString hora(const QTime &t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString(); }

QTime lerHora(const QString &texto) { return QTime::fromString(texto.trimmed(), QStringLiteral("HH:mm")); }

}  // namespace Formatos
