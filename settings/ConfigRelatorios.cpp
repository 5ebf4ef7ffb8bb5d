/*
 * Reads and writes the one report settings row as a LinhaConfig, building its update and insert
 * statements from a fixed list of columns. Flags are stored as the text "1" or "0", and the order
 * column is folded to 0 or 1 both ways. A write updates the row when ler found one and inserts one
 * otherwise; the caller must commit. It also builds a one-pixel white bitmap and changes path case
 * on Windows only.
 */
#include "ConfigRelatorios.h"

#include "db/Database.h"

#include <QStringList>
#include <QtEndian>

namespace config {

namespace {

// Index i in each of these arrays matches index i of the LinhaConfig array of the same group.
const char *const kFlagsA[4] = {"CRE_E1A_U", "CRE_E2A_U", "CRE_E3A_U", "CRE_E4A_U"};
const char *const kNomesA[4] = {"CRE_E1A_N", "CRE_E2A_N", "CRE_E3A_N", "CRE_E4A_N"};
const char *const kFlagsE[3] = {"CRE_E1E_U", "CRE_E2E_U", "CRE_E3E_U"};
const char *const kNomesE[3] = {"CRE_E1E_N", "CRE_E2E_N", "CRE_E3E_N"};

// The order used by both statements. Every entry must also be bound in gravar.
const QStringList kColunas{"CRE_CAB__", "CRE_ROD__", "CRE_LOG__", "CRE_E1A_U", "CRE_E2A_U", "CRE_E3A_U",
                           "CRE_E4A_U", "CRE_E1E_U", "CRE_E2E_U", "CRE_E3E_U", "CRE_E1A_N", "CRE_E2A_N",
                           "CRE_E3A_N", "CRE_E4A_N", "CRE_E1E_N", "CRE_E2E_N", "CRE_E3E_N", "CRE_ORD_M"};

// Builds one "  COL = :COL" line per column, with a comma on every line but the last, and matches
// the row by the key it was read with.
QString textoAtualiza()
{
    QStringList l{QStringLiteral("update CONFIG_RELATORIOS"), QStringLiteral("set")};
    for (int i = 0; i < kColunas.size(); ++i)
        l << QStringLiteral("  %1 = :%1").arg(kColunas[i]) + (i + 1 < kColunas.size() ? QStringLiteral(",") : QString());
    l << QStringLiteral("where") << QStringLiteral("  CE_COD__ = :OLD_CE_COD__");
    return l.join(QLatin1Char('\n'));
}

// CE_COD__ is not in the list, so the insert leaves the key to the database.
QString textoInsere()
{
    QStringList parametros;
    for (const QString &c : kColunas)
        parametros << QLatin1Char(':') + c;
    return QStringLiteral("insert into CONFIG_RELATORIOS\n  (%1)\nvalues\n  (%2)")
        .arg(kColunas.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", ")));
}

// Stored as text. ler treats anything other than "1" as false.
QString flag(bool uso) { return uso ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

LinhaConfig ler(db::Transaction &tr)
{
    LinhaConfig l;
    db::Query q(tr, QStringLiteral("SELECT * FROM CONFIG_RELATORIOS"));
    q.open();
    // An empty table gives the defaults with existe false, so the next gravar inserts.
    if (q.eof())
        return l;
    l.existe = true;
    l.codigo = q.value(QStringLiteral("CE_COD__")).asInt();
    l.cabecalho = q.value(QStringLiteral("CRE_CAB__")).asString();
    l.rodape = q.value(QStringLiteral("CRE_ROD__")).asString();
    l.logo = q.value(QStringLiteral("CRE_LOG__")).asBytes();
    for (int i = 0; i < 4; ++i) {
        l.usoAntropometria[i] = q.value(QLatin1String(kFlagsA[i])).asString() == QLatin1String("1");
        l.nomeAntropometria[i] = q.value(QLatin1String(kNomesA[i])).asString();
    }
    for (int i = 0; i < 3; ++i) {
        l.usoExames[i] = q.value(QLatin1String(kFlagsE[i])).asString() == QLatin1String("1");
        l.nomeExames[i] = q.value(QLatin1String(kNomesE[i])).asString();
    }
    // Any nonzero stored value becomes 1.
    l.ordem = q.value(QStringLiteral("CRE_ORD_M")).asInt() == 0 ? 0 : 1;
    return l;
}

void gravar(db::Transaction &tr, const LinhaConfig &l)
{
    db::Query q(tr, l.existe ? textoAtualiza() : textoInsere());
    q.bind(QStringLiteral("CRE_CAB__"), l.cabecalho);
    q.bind(QStringLiteral("CRE_ROD__"), l.rodape);
    // An empty logo is written as NULL rather than as zero bytes.
    q.bind(QStringLiteral("CRE_LOG__"), l.logo.isEmpty() ? QVariant() : QVariant(l.logo));
    for (int i = 0; i < 4; ++i) {
        q.bind(QLatin1String(kFlagsA[i]), flag(l.usoAntropometria[i]));
        q.bind(QLatin1String(kNomesA[i]), l.nomeAntropometria[i]);
    }
    for (int i = 0; i < 3; ++i) {
        q.bind(QLatin1String(kFlagsE[i]), flag(l.usoExames[i]));
        q.bind(QLatin1String(kNomesE[i]), l.nomeExames[i]);
    }
    q.bind(QStringLiteral("CRE_ORD_M"), l.ordem == 0 ? 0 : 1);
    // OLD_CE_COD__ exists only in the update text, so it is bound only then.
    if (l.existe)
        q.bind(QStringLiteral("OLD_CE_COD__"), l.codigo);
    q.exec();
}

QByteArray logoBranco()
{
    // 58 bytes: a 14-byte file header, a 40-byte info header and one 4-byte pixel row.
    QByteArray b(58, '\0');
    auto *p = reinterpret_cast<uchar *>(b.data());
    auto u16 = [&](int pos, quint16 v) { qToLittleEndian(v, p + pos); };
    auto u32 = [&](int pos, quint32 v) { qToLittleEndian(v, p + pos); };
    p[0] = 'B';
    p[1] = 'M';
    u32(2, 58);      // file size
    u32(10, 54);     // pixels start after the two headers
    u32(14, 40);     // info header size
    u32(18, 1);      // width
    u32(22, 1);      // height
    u16(26, 1);      // planes
    u16(28, 24);     // bits per pixel
    u32(34, 4);      // one row: 3 bytes padded to 4
    u32(38, 11811);  // 300 dpi
    u32(42, 11811);
    p[54] = p[55] = p[56] = 0xFF;  // white, padding byte left 0
    return b;
}

bool caminhoIgnoraCaixa()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

// Upper-cased only on Windows. On other systems the path is returned unchanged.
QString caminhoNaCaixaDoSistema(const QString &caminho)
{
    return caminhoIgnoraCaixa() ? caminho.toUpper() : caminho;
}

}  // namespace config
