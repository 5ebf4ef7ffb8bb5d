// Bringing an older database up to this version: what is missing is added
// once, every row stays, and a database that cannot be altered is refused
// with a message and left as it was.

#include "Fixture.h"
#include "db/Atualizacao.h"
#include "db/ConfigRelatorios.h"

#include <QtTest>

namespace {

const char *const kTabelas[] = {"PACIENTES",    "CONSULTAS",     "CONSULTAS_PLANO",  "DIETAS",           "DIETAS_ITENS",
                                "DIETAS_GRUPOS", "REFERENCIAS", "REFERENCIAS_ITENS", "CONFIG_RELATORIOS"};

// Every table's row count, and the settings row as every version reads it.
QStringList retrato(db::Database &banco)
{
    QStringList r;
    for (const char *t : kTabelas)
        r << QStringLiteral("%1 %2").arg(QLatin1String(t)).arg(
            vmtest::consultar(banco, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).asInt());
    db::Transaction tr(banco);
    const config::LinhaConfig l = config::ler(tr, config::Relatorios | config::OrdemLista | config::Antropometria
                                                      | config::Exames);
    r << QString::number(l.codigo) << l.cabecalho << l.rodape << QString::fromLatin1(l.logo.toHex())
      << QString::number(l.ordem) << l.nomeAntropometria[1] << QString::number(l.usoAntropometria[1]);
    return r;
}

bool temReferencia(db::Database &banco)
{
    return vmtest::consultar(banco, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                    "WHERE RDB$RELATION_NAME = 'CONFIG_RELATORIOS' AND RDB$FIELD_NAME = 'CRE_REF_I'")
               .asInt()
           == 1;
}

}  // namespace

class TstAtualizacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void olderDatabaseGainsWhatIsMissingAndKeepsEveryRow();
    void upToDateDatabaseIsOnlyRead();
    void readOnlyOlderDatabaseIsRefusedAndLeftAsItWas();
    void anotherStationWorkingMeanwhile();

private:
    std::unique_ptr<vmtest::BancoTeste> base_;
    std::unique_ptr<db::Database> banco_;
};

void TstAtualizacao::init()
{
    base_ = std::make_unique<vmtest::BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(base_->caminho());
    vmtest::executar(*banco_, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_SEX__, PAC_COR__) "
                              "VALUES (1, CURRENT_DATE, 'ANA', 'F', 'BRANCO')");
    vmtest::executar(*banco_, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_PES__) "
                              "VALUES (1, 1, CURRENT_DATE, 41.5)");
    vmtest::executar(*banco_, "UPDATE CONFIG_RELATORIOS SET CRE_CAB__ = 'CLÍNICA', CRE_ORD_M = 1, "
                              "CRE_LOG__ = x'424D00', CRE_E2A_U = '1', CRE_E2A_N = 'PESCOÇO'");
}

void TstAtualizacao::cleanup()
{
    banco_.reset();
    base_.reset();
}

void TstAtualizacao::olderDatabaseGainsWhatIsMissingAndKeepsEveryRow()
{
    vmtest::comoVersaoAnterior(*banco_);
    QVERIFY(!temReferencia(*banco_));
    const QStringList antes = retrato(*banco_);

    QCOMPARE(db::atualizarEsquema(*banco_), 1);
    QVERIFY(temReferencia(*banco_));
    QCOMPARE(retrato(*banco_), antes);
    QCOMPARE(vmtest::consultar(*banco_, "SELECT CON_PES__ FROM CONSULTAS").asDouble(), 41.5);
    {
        db::Transaction tr(*banco_);
        QCOMPARE(config::ler(tr).referenciaInfantil, config::ReferenciaInfantil::Cdc2000);
    }
    // The next start finds nothing to do.
    QCOMPARE(db::atualizarEsquema(*banco_), 0);
}

// What the scripts create is already current: even read-only, it opens.
void TstAtualizacao::upToDateDatabaseIsOnlyRead()
{
    banco_->disconnect();
    vmtest::marcarSomenteLeitura(base_->caminho());
    banco_->connect(base_->caminho());
    QCOMPARE(db::atualizarEsquema(*banco_), 0);
}

void TstAtualizacao::readOnlyOlderDatabaseIsRefusedAndLeftAsItWas()
{
    vmtest::comoVersaoAnterior(*banco_);
    const QStringList antes = retrato(*banco_);
    banco_->disconnect();
    vmtest::marcarSomenteLeitura(base_->caminho());
    banco_->connect(base_->caminho());
    try {
        db::atualizarEsquema(*banco_);
        QFAIL("a read-only database was reported as brought up to date");
    } catch (const db::DbError &e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Não foi possível atualizar o banco de dados ")
                                        + base_->caminho() + QStringLiteral(" para esta versão do programa")),
                 qPrintable(e.message()));
        QVERIFY2(e.message().contains(QStringLiteral("somente leitura")), qPrintable(e.message()));
        // The server's own words follow, for whoever looks after the server.
        QVERIFY2(e.message().contains(QStringLiteral("read-only database")), qPrintable(e.message()));
    }
    QVERIFY(!temReferencia(*banco_));
    QCOMPARE(retrato(*banco_), antes);
}

// A workstation still on the previous version has the settings row open
// while this one starts: the column is added all the same, and that
// station keeps reading and writing the columns it knows.
void TstAtualizacao::anotherStationWorkingMeanwhile()
{
    if (!vmtest::servidorDisponivel())
        QSKIP("the loopback Firebird server is not running");
    vmtest::comoVersaoAnterior(*banco_);
    banco_->disconnect();
    db::Database a, b;
    a.connect(base_->caminhoServidor());
    b.connect(base_->caminhoServidor());
    db::Transaction antiga(b);
    QCOMPARE(db::Query::scalar(antiga, "SELECT CRE_ORD_M FROM CONFIG_RELATORIOS").asInt(), 1);

    QCOMPARE(db::atualizarEsquema(a), 1);
    db::Query(antiga, "UPDATE CONFIG_RELATORIOS SET CRE_CAB__ = 'B'").exec();
    antiga.commit();
    db::Transaction tr(a);
    const config::LinhaConfig l = config::ler(tr);
    QCOMPARE(l.cabecalho, QStringLiteral("B"));
    QCOMPARE(l.referenciaInfantil, config::ReferenciaInfantil::Cdc2000);
}

QTEST_GUILESS_MAIN(TstAtualizacao)
#include "tst_atualizacao.moc"
