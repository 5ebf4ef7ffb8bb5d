/*
 * Maps each column of the CONFIG_RELATORIOS settings row to the LinhaConfig member it fills and to
 * the value written back, in one table built on first use. ler and gravar keep only the columns
 * whose group bit is set in a mask of Parte values. From those names they build a SELECT, an
 * UPDATE keyed on CE_COD__ or an INSERT, and bind each value under the column's own name. travar
 * locks the row, and logoBranco builds a blank bitmap in memory.
 */
#include "ConfigRelatorios.h"

#include "Database.h"

#include <QStringList>
#include <QtEndian>

#include <functional>
#include <vector>

namespace config {

namespace {

// One settings column: the group it belongs to, how it fills the row read
// and what the row writes back.
struct Coluna {
    QString nome;
    Parte parte;
    // Fills the matching LinhaConfig member from the field that was read.
    std::function<void(LinhaConfig &, const db::Field &)> ler;
    // Produces the value bound under the column's name when writing.
    std::function<QVariant(const LinhaConfig &)> valor;
};

// Flags are stored as the text "1" or "0"; on reading, only "1" counts as set.
QVariant flag(bool uso) { return uso ? QStringLiteral("1") : QStringLiteral("0"); }

// Builds an extra column's name, counting from one: group 'A', index 0 and kind 'U' give
// CRE_E1A_U.
QString colunaExtra(QChar grupo, std::size_t i, char qual)
{
    return QStringLiteral("CRE_E%1%2_%3").arg(i + 1).arg(grupo).arg(QLatin1Char(qual));
}

// Adds one flag column per array element; each lambda captures the member pointer and its own
// index by value, so the four antropometria flags become CRE_E1A_U to CRE_E4A_U, each bound to its
// own element.
template <std::size_t N>
void flagsExtras(std::vector<Coluna> &c, QChar grupo, Parte parte, std::array<bool, N> LinhaConfig::*uso)
{
    for (std::size_t i = 0; i < N; ++i)
        c.push_back({colunaExtra(grupo, i, 'U'), parte,
                     [=](LinhaConfig &l, const db::Field &f) { (l.*uso)[i] = f.asString() == QLatin1String("1"); },
                     [=](const LinhaConfig &l) { return flag((l.*uso)[i]); }});
}

// Same as flagsExtras for the name columns (kind 'N'), copying the text unchanged in both
// directions.
template <std::size_t N>
void nomesExtras(std::vector<Coluna> &c, QChar grupo, Parte parte, std::array<QString, N> LinhaConfig::*nome)
{
    for (std::size_t i = 0; i < N; ++i)
        c.push_back({colunaExtra(grupo, i, 'N'), parte,
                     [=](LinhaConfig &l, const db::Field &f) { (l.*nome)[i] = f.asString(); },
                     [=](const LinhaConfig &l) { return QVariant((l.*nome)[i]); }});
}

// Every settings column, in the order the row's statements list them.
const std::vector<Coluna> &colunas()
{
    // Built on the first call and never changed afterwards, so the pointers that dasPartes hands
    // out stay valid for the rest of the run.
    static const std::vector<Coluna> c = [] {
        std::vector<Coluna> c{
            {QStringLiteral("CRE_CAB__"), Relatorios, [](LinhaConfig &l, const db::Field &f) { l.cabecalho = f.asString(); },
             [](const LinhaConfig &l) { return QVariant(l.cabecalho); }},
            {QStringLiteral("CRE_ROD__"), Relatorios, [](LinhaConfig &l, const db::Field &f) { l.rodape = f.asString(); },
             [](const LinhaConfig &l) { return QVariant(l.rodape); }},
            {QStringLiteral("CRE_LOG__"), Relatorios, [](LinhaConfig &l, const db::Field &f) { l.logo = f.asBytes(); },
             [](const LinhaConfig &l) { return l.logo.isEmpty() ? QVariant() : QVariant(l.logo); }},
        };
        // The order of these calls is the order of the columns in the generated statements: flags
        // before names, antropometria before exames.
        flagsExtras(c, QLatin1Char('A'), Antropometria, &LinhaConfig::usoAntropometria);
        flagsExtras(c, QLatin1Char('E'), Exames, &LinhaConfig::usoExames);
        nomesExtras(c, QLatin1Char('A'), Antropometria, &LinhaConfig::nomeAntropometria);
        nomesExtras(c, QLatin1Char('E'), Exames, &LinhaConfig::nomeExames);
        // Any nonzero stored value reads as 1 and is written back as 1, so after a write the
        // column holds only 0 or 1.
        c.push_back({QStringLiteral("CRE_ORD_M"), OrdemLista,
                     [](LinhaConfig &l, const db::Field &f) { l.ordem = f.asInt() == 0 ? 0 : 1; },
                     [](const LinhaConfig &l) { return QVariant(l.ordem == 0 ? 0 : 1); }});
        // Any value but OMS's keeps the CDC curves every older version draws.
        c.push_back({QStringLiteral("CRE_REF_I"), Referencia,
                     [](LinhaConfig &l, const db::Field &f) {
                         l.referenciaInfantil = f.asInt() == int(ReferenciaInfantil::Oms2006_2007)
                                                    ? ReferenciaInfantil::Oms2006_2007
                                                    : ReferenciaInfantil::Cdc2000;
                     },
                     [](const LinhaConfig &l) { return QVariant(int(l.referenciaInfantil)); }});
        return c;
    }();
    return c;
}

// Keeps the columns whose group bit is in partes, in table order. For example, Geral (1|2|16)
// yields the three report columns, CRE_ORD_M and CRE_REF_I; a mask with no known bit yields
// nothing.
std::vector<const Coluna *> dasPartes(unsigned partes)
{
    std::vector<const Coluna *> r;
    for (const Coluna &c : colunas())
        if (c.parte & partes)
            r.push_back(&c);
    return r;
}

// Puts one assignment on each line, with a comma after every one but the last. The key is bound as
// OLD_CE_COD__, a name no settings column uses.
QString textoAtualiza(const std::vector<const Coluna *> &cs)
{
    QStringList l{QStringLiteral("update CONFIG_RELATORIOS"), QStringLiteral("set")};
    for (std::size_t i = 0; i < cs.size(); ++i)
        l << QStringLiteral("  %1 = :%1").arg(cs[i]->nome) + (i + 1 < cs.size() ? QStringLiteral(",") : QString());
    l << QStringLiteral("where") << QStringLiteral("  CE_COD__ = :OLD_CE_COD__");
    return l.join(QLatin1Char('\n'));
}

// The names and the placeholders come from the same list, so their positions match.
QString textoInsere(const std::vector<const Coluna *> &cs)
{
    QStringList nomes, parametros;
    for (const Coluna *c : cs) {
        nomes << c->nome;
        parametros << QLatin1Char(':') + c->nome;
    }
    return QStringLiteral("insert into CONFIG_RELATORIOS\n  (%1)\nvalues\n  (%2)")
        .arg(nomes.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", ")));
}

}  // namespace

// Reads whatever row the SELECT returns first, with no ORDER BY. An empty table gives a
// LinhaConfig with existe false and every default. CE_COD__ is always fetched so that a later
// gravar can update by it.
LinhaConfig ler(db::Transaction &tr, unsigned partes)
{
    const std::vector<const Coluna *> cs = dasPartes(partes);
    QStringList nomes{QStringLiteral("CE_COD__")};
    for (const Coluna *c : cs)
        nomes << c->nome;
    LinhaConfig l;
    db::Query q(tr, QStringLiteral("SELECT %1 FROM CONFIG_RELATORIOS").arg(nomes.join(QStringLiteral(", "))));
    q.open();
    if (q.eof())
        return l;
    l.existe = true;
    l.codigo = q.value(QStringLiteral("CE_COD__")).asInt();
    for (const Coluna *c : cs)
        c->ler(l, q.value(c->nome));
    return l;
}

void gravar(db::Transaction &tr, const LinhaConfig &l, unsigned partes)
{
    // A first row is written whole, so no group is left to the defaults.
    const std::vector<const Coluna *> cs = dasPartes(l.existe ? partes : Todas);
    // An INSERT does not list CE_COD__, so the key of a first row is left to the table.
    db::Query q(tr, l.existe ? textoAtualiza(cs) : textoInsere(cs));
    for (const Coluna *c : cs)
        q.bind(c->nome, c->valor(l));
    // Only an UPDATE has the key parameter; the INSERT text has no :OLD_CE_COD__ to bind.
    if (l.existe)
        q.bind(QStringLiteral("OLD_CE_COD__"), l.codigo);
    q.exec();
}

// In Firebird, SELECT ... WITH LOCK locks each row it fetches; the lock is held within tr.
db::Trava travar(db::Transaction &tr)
{
    return db::travar(tr, QStringLiteral("SELECT CE_COD__ FROM CONFIG_RELATORIOS WITH LOCK"));
}

// Writes the 14-byte file header and the 40-byte info header, then one pixel row of 3 colour bytes
// padded to 4: 14 + 40 + 4 = 58 bytes. Fields left zero mean no compression and no colour table.
// 300 dpi is 300 / 0.0254 m, about 11811 pixels per metre.
QByteArray logoBranco()
{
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

}  // namespace config
