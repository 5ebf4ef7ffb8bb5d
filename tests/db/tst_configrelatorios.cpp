// The one reader and writer of the settings row: a reader gets only the
// groups it asks for, a writer touches only the groups it names, and a
// missing row is inserted whole.

#include "Fixture.h"
#include "db/ConfigRelatorios.h"

#include <QtTest>

namespace {

// A row unlike the seeded one in every column.
config::LinhaConfig outraLinha(config::LinhaConfig l)
{
    // The row is taken by value, so codigo and existe stay as the caller read them and only the
    // compared groups are replaced; the accents and the apostrophe test that such text is stored
    // as typed.
    l.cabecalho = QStringLiteral("CLÍNICA D'AVILA");
    // The embedded newline checks that a multi-line footer comes back with its line break.
    l.rodape = QStringLiteral("RUA A, 1\nFONE 2");
    l.logo = config::logoBranco();
    l.usoAntropometria = {true, false, true, true};
    // The empty second name sits beside a true flag, so the round trip has to keep each name in
    // its own position.
    l.nomeAntropometria = {QStringLiteral("COXA"), QString(), QStringLiteral("PESCOÇO"), QStringLiteral("PUNHO")};
    l.usoExames = {false, true, true};
    l.nomeExames = {QString(), QStringLiteral("VITAMINA D"), QStringLiteral("B12")};
    // readerFetchesOnlyItsGroups expects this exact order value after a full write, so changing it
    // means changing that test too.
    l.ordem = 1;
    // everyColumnRoundTrips expects CRE_REF_I to hold 1 after writing this value, which ties this
    // enum value to the stored integer.
    l.referenciaInfantil = config::ReferenciaInfantil::Oms2006_2007;
    return l;
}

// Compares two rows on one group only; a group with no case here returns false, so every loop over
// kPartes fails until the group is handled.
bool mesmaParte(const config::LinhaConfig &a, const config::LinhaConfig &b, config::Parte parte)
{
    switch (parte) {
    case config::Relatorios: return a.cabecalho == b.cabecalho && a.rodape == b.rodape && a.logo == b.logo;
    case config::OrdemLista: return a.ordem == b.ordem;
    case config::Antropometria: return a.usoAntropometria == b.usoAntropometria && a.nomeAntropometria == b.nomeAntropometria;
    case config::Exames: return a.usoExames == b.usoExames && a.nomeExames == b.nomeExames;
    case config::Referencia: return a.referenciaInfantil == b.referenciaInfantil;
    default: return false;
    }
}

// Every loop in these tests checks only the groups listed here; a group left out is never
// compared.
const config::Parte kPartes[] = {config::Relatorios, config::OrdemLista, config::Antropometria, config::Exames,
                                 config::Referencia};

}  // namespace

class TstConfigRelatorios : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyColumnRoundTrips();
    void referenceIsCdcUnlessOms();
    void writerTouchesOnlyItsGroups_data();
    void writerTouchesOnlyItsGroups();
    void readerFetchesOnlyItsGroups();
    void missingRowIsInsertedWhole();

private:
    config::LinhaConfig lerTudo();

    // Rebuilt by init before each test function, so each one starts from a freshly seeded
    // database.
    std::unique_ptr<vmtest::BancoTeste> base_;
    // Depends on base_; cleanup resets it first so the connection closes before the database it
    // points at is removed.
    std::unique_ptr<db::Database> banco_;
};

void TstConfigRelatorios::init()
{
    base_ = std::make_unique<vmtest::BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    // A connect failure throws inside init, so the test function does not run.
    banco_->connect(base_->caminho());
}

void TstConfigRelatorios::cleanup()
{
    // The connection is released before the database it uses.
    banco_.reset();
    base_.reset();
}

config::LinhaConfig TstConfigRelatorios::lerTudo()
{
    // The transaction is never committed; it is dropped at return, so the read cannot change
    // anything.
    db::Transaction tr(*banco_);
    // ler with no group argument reads every group and sets existe to show whether the row was
    // found.
    return config::ler(tr);
}

void TstConfigRelatorios::everyColumnRoundTrips()
{
    const config::LinhaConfig semeada = lerTudo();
    QVERIFY(semeada.existe);
    // Built from the seeded row so it keeps that row's codigo; the check after the write confirms
    // that writing does not change the code.
    const config::LinhaConfig nova = outraLinha(semeada);
    {
        db::Transaction tr(*banco_);
        // With no group mask, gravar is expected to write every group, since each one is compared
        // below.
        config::gravar(tr, nova);
        tr.commit();
    }
    const config::LinhaConfig lida = lerTudo();
    for (config::Parte p : kPartes)
        QVERIFY2(mesmaParte(lida, nova, p), qPrintable(QString::number(p)));
    QCOMPARE(lida.codigo, semeada.codigo);
    // The flags are stored as the texts "1" and "0".
    QCOMPARE(vmtest::consultar(*banco_, "SELECT CRE_E2A_U || CRE_E1A_U FROM CONFIG_RELATORIOS").asString(),
             QStringLiteral("01"));
    // Oms2006_2007, set in outraLinha, is stored as the integer 1.
    QCOMPARE(vmtest::consultar(*banco_, "SELECT CRE_REF_I FROM CONFIG_RELATORIOS").asInt(), 1);
}

// The seeded row, and a value no version writes, keep the CDC curves.
void TstConfigRelatorios::referenceIsCdcUnlessOms()
{
    // The seeded row selects the CDC curves.
    QCOMPARE(lerTudo().referenciaInfantil, config::ReferenciaInfantil::Cdc2000);
    // executar writes directly and commits, so the next ler meets an integer that has no matching
    // enum value and must fall back to Cdc2000.
    vmtest::executar(*banco_, "UPDATE CONFIG_RELATORIOS SET CRE_REF_I = 7");
    QCOMPARE(lerTudo().referenciaInfantil, config::ReferenciaInfantil::Cdc2000);
}

void TstConfigRelatorios::writerTouchesOnlyItsGroups_data()
{
    // Each row holds a bitmask of Parte values joined with |.
    QTest::addColumn<unsigned>("partes");
    QTest::newRow("geral") << unsigned(config::Geral);
    QTest::newRow("antropometria") << unsigned(config::Antropometria);
    QTest::newRow("exames") << unsigned(config::Exames);
    // Two groups in one mask: both must change and all the others must keep their earlier values.
    QTest::newRow("relatórios e exames") << unsigned(config::Relatorios | config::Exames);
}

void TstConfigRelatorios::writerTouchesOnlyItsGroups()
{
    QFETCH(unsigned, partes);
    const config::LinhaConfig antes = lerTudo();
    {
        db::Transaction tr(*banco_);
        // The whole new row is passed, but only the groups in the mask may reach the database.
        config::gravar(tr, outraLinha(antes), partes);
        tr.commit();
    }
    const config::LinhaConfig depois = lerTudo();
    for (config::Parte p : kPartes)
        QVERIFY2(mesmaParte(depois, (partes & p) ? outraLinha(antes) : antes, p), qPrintable(QString::number(p)));
}

void TstConfigRelatorios::readerFetchesOnlyItsGroups()
{
    {
        db::Transaction tr(*banco_);
        // A full write first makes every stored group differ from a default LinhaConfig, which the
        // equality checks below depend on.
        config::gravar(tr, outraLinha(lerTudo()));
        tr.commit();
    }
    db::Transaction tr(*banco_);
    // Only the OrdemLista group is requested.
    const config::LinhaConfig l = config::ler(tr, config::OrdemLista);
    QVERIFY(l.existe);
    QCOMPARE(l.ordem, 1);
    // The stored groups differ from the defaults, so still matching a default-constructed row
    // shows these groups were never read.
    QVERIFY(mesmaParte(l, config::LinhaConfig{}, config::Relatorios));
    QVERIFY(mesmaParte(l, config::LinhaConfig{}, config::Exames));
}

void TstConfigRelatorios::missingRowIsInsertedWhole()
{
    // Without the row, ler reports existe as false.
    vmtest::executar(*banco_, "DELETE FROM CONFIG_RELATORIOS");
    config::LinhaConfig vazia = lerTudo();
    QVERIFY(!vazia.existe);
    {
        db::Transaction tr(*banco_);
        // Only Exames is requested, but because the row is missing the insert has to write every
        // group.
        config::gravar(tr, outraLinha(vazia), config::Exames);
        tr.commit();
    }
    const config::LinhaConfig lida = lerTudo();
    QVERIFY(lida.existe);
    for (config::Parte p : kPartes)
        QVERIFY(mesmaParte(lida, outraLinha(vazia), p));
    // Exactly one row afterwards: the insert does not add a second row.
    QCOMPARE(vmtest::consultar(*banco_, "SELECT COUNT(*) FROM CONFIG_RELATORIOS").asInt(), 1);
}

QTEST_GUILESS_MAIN(TstConfigRelatorios)
#include "tst_configrelatorios.moc"
