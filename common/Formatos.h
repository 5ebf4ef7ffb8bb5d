#pragma once

// Numbers and dates as the practice reads them: pt_BR, decimal comma.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace Formatos {

const QLocale &ptBR();

// "#,##0.00": two decimals with thousands grouping ("1.234,50").
QString doisDecimais(double valor);
// "0": rounded to a whole number, half away from zero, no grouping ("169", "1234").
QString inteiro(double valor);
// Shortest general form, no grouping ("7,5", "13", "1720").
QString geral(double valor);

// A typed number with the decimal comma (grouping dots allowed); empty or
// not a number reads as 0, and `ok` (when given) tells which it was.
double lerNumero(const QString &texto, bool *ok = nullptr);
// An amount typed as lerNumero reads it, or with a single point followed by
// one or two digits as the decimal separator, as the numeric keypad's
// decimal key gives it ("150.50", "1500.5"); "1.500" stays a thousand and
// five hundred.
double lerValor(const QString &texto, bool *ok = nullptr);

// dd/mm/yyyy in both directions; an invalid text gives an invalid date.
QString data(const QDate &d);
QDate lerData(const QString &texto);
// mm/dd/yyyy, the form of a date written into statement text.
QString dataSql(const QDate &d);

// hh:mm in both directions; an invalid text gives an invalid time.
QString hora(const QTime &t);
QTime lerHora(const QString &texto);

}  // namespace Formatos
