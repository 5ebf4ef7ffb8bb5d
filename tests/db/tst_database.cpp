// The data-access layer against a real database: parameters, types, blobs,
// transactions with their own parameters, errors and the forced close.

#include "Fixture.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace db;

class TstDatabase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namedParametersBecomePositional_data();
    void namedParametersBecomePositional();
    void roundTripsEveryType();
    void apostropheInParameterIsStoredAsTyped();
    void textBlobKeepsAccentsAndBinaryBlobKeepsBytes();
    void generatorCodesAreUniqueAcrossTransactions();
    void serverErrorCarriesServerText();
    void commitAndRollbackCloseOpenQueries();
    void eachTransactionKeepsItsOwnIsolation();
    void noWaitTransactionsConflictAtOnce();
    void forcedCloseRollsBackEveryOpenTransaction();
    void missingFileIsAClearError();
    void silentServerEndsAtTheConnectTimeout();
    void overlongTextIsRefusedNeverWrapped();
};

void TstDatabase::namedParametersBecomePositional_data()
{
    // Each row gives the named SQL, the expected positional SQL and the names in the order of
    // their placeholders.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("positional");
    QTest::addColumn<QStringList>("names");
    // The lowercase :b comes back as "B", so names are reported in upper case.
    QTest::newRow("simple") << "SELECT * FROM T WHERE A = :A AND B = :b" << "SELECT * FROM T WHERE A = ? AND B = ?"
                            << QStringList{"A", "B"};
    // Placeholders inside a quoted literal, including one with a doubled apostrophe, are left as
    // text; only :Y outside the quotes is replaced.
    QTest::newRow("literal kept") << "SELECT ':X' || :Y FROM T WHERE C = 'it''s :Z'"
                                  << "SELECT ':X' || ? FROM T WHERE C = 'it''s :Z'" << QStringList{"Y"};
    // A repeated name is reported once for each occurrence, so each ? is bound in its own
    // position; the trailing semicolon stays.
    QTest::newRow("repeated") << "UPDATE T SET A = :V WHERE B = :V;" << "UPDATE T SET A = ? WHERE B = ?;"
                              << QStringList{"V", "V"};
    QTest::newRow("comment kept") << "SELECT 1 /* :NOT */ FROM T -- :NOR\nWHERE A = :YES"
                                  << "SELECT 1 /* :NOT */ FROM T -- :NOR\nWHERE A = ?" << QStringList{"YES"};
    // Nine-character names with underscores, in the form of the column names, are read whole.
    QTest::newRow("nine-character names") << "VALUES (:PAC_COD__, :CON_GLI_J)" << "VALUES (?, ?)"
                                          << QStringList{"PAC_COD__", "CON_GLI_J"};
}

void TstDatabase::namedParametersBecomePositional()
{
    QFETCH(QString, sql);
    QFETCH(QString, positional);
    QFETCH(QStringList, names);
    QStringList got;
    // toPositional returns the rewritten SQL and fills got with the names.
    QCOMPARE(toPositional(sql, got), positional);
    QCOMPARE(got, names);
}

void TstDatabase::roundTripsEveryType()
{
    // Each test in this class builds its own database and connection, so no state carries over
    // between tests.
    vmtest::BancoTeste b;
    Database banco;
    banco.connect(b.caminho());
    // Rolled back at the end of the test, so none of these rows remain.
    Transaction tr(banco);
    Query ins(tr, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__, PAC_NOM__, "
                  "PAC_CON_P, PAC_CON_H, PAC_VAL__, PAC_EST__) VALUES (:C, :I, :N, 'F', 'BRANCO', :NOME, :P, :H, :V, :UF)");
    ins.bind("C", 7);
    ins.bind("I", QDate(2024, 1, 31));
    // Read back below as 29 February 2008: 29 cannot be a month, so a day/month mix-up would not
    // pass.
    ins.bind("N", QStringLiteral("29/02/2008"));  // text into a date parameter: dd/mm/yyyy
    ins.bind("NOME", QStringLiteral("JOÃO DA CONCEIÇÃO"));
    ins.bind("P", QDate(2026, 12, 24));
    ins.bind("H", QTime(14, 30));
    ins.bind("V", 150.5);
    // bindNull sends SQL NULL, which the read below checks with isNull.
    ins.bindNull("UF");
    ins.exec();

    Query q(tr, "SELECT * FROM PACIENTES WHERE PAC_COD__ = :C");
    q.bind("C", 7);
    // open places the query on the first row.
    q.open();
    QVERIFY(!q.eof());
    QCOMPARE(q["PAC_COD__"].asInt(), 7);
    QCOMPARE(q["PAC_INC__"].asDate(), QDate(2024, 1, 31));
    QCOMPARE(q["PAC_NAS__"].asDate(), QDate(2008, 2, 29));
    QCOMPARE(q["PAC_NOM__"].asString(), QStringLiteral("JOÃO DA CONCEIÇÃO"));
    QCOMPARE(q["PAC_SEX__"].asString(), QStringLiteral("F"));  // fixed text comes back unpadded
    QCOMPARE(q["PAC_CON_H"].asTime(), QTime(14, 30));
    QCOMPARE(q["PAC_VAL__"].asDouble(), 150.5);
    QVERIFY(q["PAC_EST__"].isNull());
    QCOMPARE(q["PAC_EST__"].asString(), QString());   // NULL reads as empty
    QCOMPARE(q["PAC_CEP__"].asDouble(), 0.0);          // and as 0
    QCOMPARE(q["PAC_PES_P"].asInt(), 0);               // the column's default
    // next returns false past the last row and leaves eof true.
    QVERIFY(!q.next());
    QVERIFY(q.eof());

    // Rows touched: a save into a row that is gone must be noticed.
    Query atualiza(tr, "UPDATE PACIENTES SET PAC_NOM__ = 'X' WHERE PAC_COD__ = :C");
    atualiza.bind("C", 7);
    atualiza.exec();
    // rowsAffected counts the rows the statement changed: 1 for code 7, then 0 once the same query
    // is rebound to the missing code 8.
    QCOMPARE(atualiza.rowsAffected(), 1ull);
    atualiza.bind("C", 8);
    atualiza.exec();
    QCOMPARE(atualiza.rowsAffected(), 0ull);

    // Scaled numbers and aggregates.
    QCOMPARE(Query::scalar(tr, "SELECT CAST(12.35 AS NUMERIC(9,2)) FROM RDB$DATABASE").asDouble(), 12.35);
    // scalar returns the first column of the first row; the alias does not affect it.
    QCOMPARE(Query::scalar(tr, "SELECT MAX(PAC_COD__) AS CODIGO FROM PACIENTES").asInt(), 7);
    // Undoes the insert and the update.
    tr.rollback();
}

void TstDatabase::apostropheInParameterIsStoredAsTyped()
{
    vmtest::BancoTeste b;
    Database banco;
    banco.connect(b.caminho());
    vmtest::executar(banco, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__, PAC_NOM__) "
                            "VALUES (1, CURRENT_DATE, 'M', 'BRANCO', :N)", {{"N", "MARIA D'AVILA"}});
    QCOMPARE(vmtest::consultar(banco, "SELECT PAC_NOM__ FROM PACIENTES WHERE PAC_NOM__ LIKE '%' || :P || '%'",
                               {{"P", "D'AV"}}).asString(),
             QStringLiteral("MARIA D'AVILA"));
}

void TstDatabase::textBlobKeepsAccentsAndBinaryBlobKeepsBytes()
{
    vmtest::BancoTeste b;
    Database banco;
    banco.connect(b.caminho());
    QByteArray foto;
    // 7 shares no factor with 256, so every block of 256 consecutive values of i covers every byte
    // value, zero included; at 200,000 bytes the blob is also far beyond any 16-bit length.
    for (int i = 0; i < 200000; ++i)
        foto.append(char(i * 7));
    // The 70,000 non-ASCII characters push the text blob past 64K.
    const QString notas = QStringLiteral("EVOLUÇÃO ÓTIMA\nLINHA 2 ") + QString(70000, QChar(u'Ã'));
    vmtest::executar(banco, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__, PAC_FOT__, PAC_AND__) "
                            "VALUES (1, CURRENT_DATE, 'M', 'BRANCO', :F, :A)", {{"F", foto}, {"A", notas}});
    Transaction tr(banco);
    Query q(tr, "SELECT PAC_FOT__, PAC_AND__, PAC_OBS__ FROM PACIENTES");
    q.open();
    QCOMPARE(q["PAC_FOT__"].asBytes(), foto);
    QCOMPARE(q["PAC_AND__"].asString(), notas);
    // A blob that was never set reads as an empty string.
    QCOMPARE(q["PAC_OBS__"].asString(), QString());
    // Stored as WIN1252 single bytes, not as UTF-8 pairs.
    QCOMPARE(Query::scalar(tr, "SELECT OCTET_LENGTH(CAST(SUBSTRING(PAC_AND__ FROM 1 FOR 8) AS VARCHAR(8) "
                               "CHARACTER SET WIN1252)) FROM PACIENTES").asInt(), 8);
}

void TstDatabase::generatorCodesAreUniqueAcrossTransactions()
{
    vmtest::BancoTeste b;
    Database banco;
    banco.connect(b.caminho());
    // Two transactions are open at once on the same connection.
    Transaction t1(banco), t2(banco);
    const QString sql = "SELECT GEN_ID(GEN_CONSULTAS_ID,1) AS CODIGO FROM RDB$DATABASE";
    const int a = Query::scalar(t1, sql).asInt();
    const int c = Query::scalar(t2, sql).asInt();
    t1.rollback();  // a drawn value is never given back
    const int d = Query::scalar(t2, sql).asInt();
    // Each draw gives a new value and the values rise in draw order, whichever transaction draws
    // them.
    QVERIFY(a != c && c != d && a != d);
    QVERIFY(d > c && c > a);
}

void TstDatabase::serverErrorCarriesServerText()
{
    vmtest::BancoTeste b;
    Database banco;
    banco.connect(b.caminho());
    Transaction tr(banco);
    try {
        // The failing open throws DbError, so the QFAIL after it runs only if no error is raised.
        Query(tr, "SELECT NAO_EXISTE FROM PACIENTES").open();
        QFAIL("no error");
    } catch (const DbError &e) {
        // The message has to include the unknown column name reported by the server.
        QVERIFY2(e.message().contains("NAO_EXISTE"), qPrintable(e.message()));
    }
    // The transaction stays usable after a refused statement.
    QCOMPARE(Query::scalar(tr, "SELECT COUNT(*) FROM PACIENTES").asInt(), 0);
}

void TstDatabase::commitAndRollbackCloseOpenQueries()
{
    vmtest::BancoTeste b;
    Database banco;
    banco.connect(b.caminho());
    Transaction tr(banco);
    Query q(tr, "SELECT REF_COD__ FROM REFERENCIAS ORDER BY REF_COD__");
    q.open();
    QVERIFY(!q.eof());
    // The commit closes the open query, so eof becomes true.
    tr.commit();
    QVERIFY(q.eof());
    q.open();  // prepares again in the next transaction
    // The test expects the first code in REFERENCIAS, in code order, to be 19.
    QCOMPARE(q["REF_COD__"].asInt(), 19);
    // The commit left tr usable for the reopen; the rollback then leaves it inactive.
    tr.rollback();
    QVERIFY(!tr.isActive());
}

void TstDatabase::eachTransactionKeepsItsOwnIsolation()
{
    vmtest::BancoTeste b;
    Database banco;
    banco.connect(b.caminho());
    // Default parameters; the count after the outside insert shows this transaction sees changes
    // committed after it began.
    Transaction lista(banco);
    // The Snapshot transaction keeps the view it had when it started.
    Transaction foto(banco, {TransactionParams::Isolation::Snapshot, false});
    const QString conta = "SELECT COUNT(*) FROM PACIENTES";
    QCOMPARE(Query::scalar(lista, conta).asInt(), 0);
    QCOMPARE(Query::scalar(foto, conta).asInt(), 0);
    // executar runs and commits on its own, outside both open transactions.
    vmtest::executar(banco, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__) "
                            "VALUES (1, CURRENT_DATE, 'M', 'BRANCO')");
    QCOMPARE(Query::scalar(lista, conta).asInt(), 1);  // sees the newest commit
    QCOMPARE(Query::scalar(foto, conta).asInt(), 0);   // still its starting picture
}

void TstDatabase::noWaitTransactionsConflictAtOnce()
{
    // Two attachments that conflict need the loopback server, so the test is skipped when it is
    // not running.
    if (!vmtest::servidorDisponivel())
        QSKIP("the loopback Firebird server is not running (scripts/firebird-server start)");
    vmtest::BancoTeste b;
    Database estacao1, estacao2;
    estacao1.connect(b.caminhoServidor());
    // Two separate Database objects act as two stations on the same database.
    estacao2.connect(b.caminhoServidor());
    vmtest::executar(estacao1, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__) "
                               "VALUES (1, CURRENT_DATE, 'M', 'BRANCO')");
    Transaction t1(estacao1), t2(estacao2);
    // t1 holds an uncommitted update on the row.
    Query(t1, "UPDATE PACIENTES SET PAC_NOM__ = 'A' WHERE PAC_COD__ = 1").exec();
    QElapsedTimer relogio;
    relogio.start();
    try {
        // The same row from the other station must be refused rather than made to wait.
        Query(t2, "UPDATE PACIENTES SET PAC_NOM__ = 'B' WHERE PAC_COD__ = 1").exec();
        QFAIL("no conflict");
    } catch (const DbError &e) {
        QVERIFY2(e.isLockConflict(), qPrintable(e.message()));
        // Under two seconds shows the refusal came without waiting for t1.
        QVERIFY(relogio.elapsed() < 2000);
    }
    // The refused transaction is rolled back before t1 commits.
    t2.rollback();
    t1.commit();
    // consultar starts a new read after t1's commit, so the other station sees 'A'.
    QCOMPARE(vmtest::consultar(estacao2, "SELECT PAC_NOM__ FROM PACIENTES").asString(), QStringLiteral("A"));
}

void TstDatabase::forcedCloseRollsBackEveryOpenTransaction()
{
    vmtest::BancoTeste b;
    Database banco;
    banco.connect(b.caminho());
    Transaction janela1(banco), janela2(banco);
    // janela1 holds an uncommitted insert when the connection is closed.
    Query(janela1, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__) "
                   "VALUES (1, CURRENT_DATE, 'M', 'BRANCO')").exec();
    Query lista(janela2, "SELECT * FROM REFERENCIAS");
    lista.open();
    // disconnect runs with two active transactions and an open query.
    banco.disconnect();
    QVERIFY(!janela1.isActive());
    QVERIFY(lista.eof());
    banco.connect(b.caminho());
    // The count of 0 shows the insert was rolled back by disconnect, not committed.
    QCOMPARE(vmtest::consultar(banco, "SELECT COUNT(*) FROM PACIENTES").asInt(), 0);
    lista.open();  // the same objects work on the new attachment
    // The reopened query returns rows on the new attachment.
    QCOMPARE(lista["REF_COD__"].asInt() >= 19, true);
}

void TstDatabase::missingFileIsAClearError()
{
    Database banco;
    try {
        // A path that does not exist must throw a DbError whose message includes that path.
        banco.connect("/nao/existe/DADOS.FDB");
        QFAIL("connected");
    } catch (const DbError &e) {
        QVERIFY2(e.message().contains("/nao/existe/DADOS.FDB"), qPrintable(e.message()));
    }
    // A failed connect leaves the Database disconnected.
    QVERIFY(!banco.isConnected());
}

void TstDatabase::silentServerEndsAtTheConnectTimeout()
{
    vmtest::ServidorMudo mudo;

    Database banco;
    QElapsedTimer relogio;
    relogio.start();
    // The fourth argument, 2, is passed as the connect timeout; the connect must throw DbError.
    QVERIFY_THROWS_EXCEPTION(DbError, banco.connect(mudo.caminho(),
                                                   Database::kUser, Database::kPassword, 2));
    // Without a timeout of its own the client waits three minutes.
    QVERIFY2(relogio.elapsed() < 60000, qPrintable(QString::number(relogio.elapsed())));
    // A timed-out connect leaves the Database disconnected.
    QVERIFY(!banco.isConnected());
}

void TstDatabase::overlongTextIsRefusedNeverWrapped()
{
    vmtest::BancoTeste b;
    Database banco;
    banco.connect(b.caminho());
    vmtest::executar(banco, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_SEX__, PAC_COR__) "
                            "VALUES (1, CURRENT_DATE, 'ANA', 'F', 'BRANCO')");
    // 65,546 bytes: a 16-bit length would say 10.
    const QString longo(65546, QLatin1Char('X'));
    try {
        // PAC_NOM__ is a VARCHAR(100), so this text must be refused with DbError rather than sent.
        vmtest::executar(banco, "UPDATE PACIENTES SET PAC_NOM__ = :N WHERE PAC_COD__ = 1", {{"N", longo}});
        QFAIL("an overlong text was sent");
    } catch (const DbError &e) {
        // The Portuguese refusal is read from what(), not from message().
        QVERIFY2(QString::fromUtf8(e.what()).startsWith("O texto informado é longo demais"), e.what());
    }
    // The name is still ANA: the refused update changed nothing.
    QCOMPARE(vmtest::consultar(banco, "SELECT PAC_NOM__ FROM PACIENTES").asString(), QStringLiteral("ANA"));
    // A memo takes the same text whole.
    vmtest::executar(banco, "UPDATE PACIENTES SET PAC_OBS__ = :N WHERE PAC_COD__ = 1", {{"N", longo}});
    // The memo returns all 65,546 characters.
    QCOMPARE(vmtest::consultar(banco, "SELECT PAC_OBS__ FROM PACIENTES").asString(), longo);
}

QTEST_GUILESS_MAIN(TstDatabase)
#include "tst_database.moc"
