/*
 * Supplies the items of the address pick lists: city names read from a text file in the program's
 * resources, and a fixed list of state codes. Both are function-local statics, built on the first
 * call and shared from then on.
 */
#include "Cidades.h"

#include <QFile>

// Outside any namespace, as the resource initialiser requires.
static void iniciarRecursos() { Q_INIT_RESOURCE(patient); }

namespace Cidades {

const QStringList &lista()
{
    // Initialised once, with thread-safe static initialisation. The resource is registered before
    // the file is opened. Each line is trimmed, which also strips a trailing \r, and blank lines
    // are skipped. If the file cannot be opened, the list holds only its empty first item.
    static const QStringList nomes = [] {
        iniciarRecursos();
        QStringList l{QString()};
        QFile arquivo(QStringLiteral(":/patient/cidades.txt"));
        if (arquivo.open(QIODevice::ReadOnly))
            for (const QByteArray &linha : arquivo.readAll().split('\n'))
                if (!linha.trimmed().isEmpty())
                    l << QString::fromUtf8(linha.trimmed());
        return l;
    }();
    return nomes;
}

const QStringList &estados()
{
    // Holds 28 codes followed by the empty item; here the empty item comes last, whereas in
    // lista() it comes first.
    static const QStringList ufs{
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("EX"), QStringLiteral("GO"),
        QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"),
        QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"),
        QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
        QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO"), QString()};
    return ufs;
}

}  // namespace Cidades
