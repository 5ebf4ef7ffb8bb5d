// The delivered database: every table and column with its type, the computed
// ages, the generators, the cascading deletes and the seed rows.

#include "Fixture.h"

#include <QtTest>

using namespace db;

class TstSchema : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyColumnHasItsType();
    void ageIsInCompletedYears_data();
    void ageIsInCompletedYears();
    void computedAgesFollowTheBirthDate();
    void deletingOwnersTakesTheirLines();
    void lineCodesIncreaseInInsertionOrder();
    void patientWithConsultationsCannotBeDeleted();

private:
    // One database and one connection are shared by every test in this class, so each test deletes
    // the rows it inserted.
    vmtest::BancoTeste banco_;
    Database db_;
};

// initTestCase runs once for the whole class, so there is a single connection.
void TstSchema::initTestCase() { db_.connect(banco_.caminho()); }

void TstSchema::everyColumnHasItsType()
{
    // Type of each column as the system tables name it: field type code,
    // sub-type, character length; computed columns are only checked present.
    struct Coluna { const char *tabela, *coluna, *tipo; };
    // A plain "VARCHAR" with no length checks only the type; a length such as VARCHAR(100) must
    // match exactly.
    const QList<Coluna> esperadas = {
        {"PACIENTES", "PAC_COD__", "INTEGER"}, {"PACIENTES", "PAC_INC__", "DATE"},
        {"PACIENTES", "PAC_NOM__", "VARCHAR(100)"}, {"PACIENTES", "PAC_NAS__", "DATE"},
        {"PACIENTES", "PAC_SEX__", "CHAR(1)"}, {"PACIENTES", "PAC_COR__", "VARCHAR(10)"},
        {"PACIENTES", "PAC_OBS__", "BLOB TEXT"}, {"PACIENTES", "PAC_END__", "VARCHAR(60)"},
        {"PACIENTES", "PAC_CID__", "VARCHAR(60)"}, {"PACIENTES", "PAC_EST__", "CHAR(2)"},
        {"PACIENTES", "PAC_BAI__", "VARCHAR(50)"}, {"PACIENTES", "PAC_CEP__", "VARCHAR(10)"},
        {"PACIENTES", "PAC_FON_1", "VARCHAR(14)"}, {"PACIENTES", "PAC_FON_2", "VARCHAR(14)"},
        {"PACIENTES", "PAC_CEL__", "VARCHAR(14)"}, {"PACIENTES", "PAC_EMA__", "VARCHAR(100)"},
        {"PACIENTES", "PAC_FOT__", "BLOB BINARY"}, {"PACIENTES", "PAC_PES_P", "INTEGER"},
        {"PACIENTES", "PAC_AND__", "BLOB TEXT"}, {"PACIENTES", "PAC_CON_P", "DATE"},
        {"PACIENTES", "PAC_CON_H", "TIME"}, {"PACIENTES", "PAC_CON__", "VARCHAR(50)"},
        {"PACIENTES", "PAC_VAL__", "DOUBLE"}, {"PACIENTES", "PAC_IDA__", "COMPUTED"},
        {"PACIENTES", "PAC_IDA_E", "COMPUTED"},
        {"CONSULTAS", "CON_COD__", "INTEGER"}, {"CONSULTAS", "CON_PAC__", "INTEGER"},
        {"CONSULTAS", "CON_DAT__", "DATE"}, {"CONSULTAS", "CON_IDA__", "DOUBLE"},
        {"CONSULTAS", "CON_IDA_C", "COMPUTED"}, {"CONSULTAS", "CON_CAR__", "VARCHAR"},
        {"CONSULTAS", "CON_PRE_A", "VARCHAR"}, {"CONSULTAS", "CON_DAT_B", "DATE"},
        {"CONSULTAS", "CON_VAL__", "DOUBLE"}, {"CONSULTAS", "CON_FOR_P", "VARCHAR"},
        {"CONSULTAS", "CON_OBS_P", "VARCHAR"},
        {"CONSULTAS_PLANO", "PLA_COD__", "INTEGER"}, {"CONSULTAS_PLANO", "PLA_CON__", "INTEGER"},
        {"CONSULTAS_PLANO", "PLA_REF__", "VARCHAR"}, {"CONSULTAS_PLANO", "PLA_ITE__", "INTEGER"},
        {"CONSULTAS_PLANO", "PLA_QTD__", "NUMERIC"},
        {"DIETAS", "DIE_COD__", "INTEGER"}, {"DIETAS", "DIE_GRU__", "VARCHAR"},
        {"DIETAS", "DIE_DES__", "VARCHAR"}, {"DIETAS", "DIE_SIS__", "CHAR(1)"},
        {"DIETAS_ITENS", "DIT_COD__", "INTEGER"}, {"DIETAS_ITENS", "DIT_DIE__", "INTEGER"},
        {"DIETAS_ITENS", "DIT_REF__", "VARCHAR"}, {"DIETAS_ITENS", "DIT_ITE__", "INTEGER"},
        {"DIETAS_ITENS", "DIT_QTD__", "NUMERIC"},
        {"DIETAS_GRUPOS", "GRU_DES__", "VARCHAR"}, {"DIETAS_GRUPOS", "GRU_ORD__", "INTEGER"},
        {"REFERENCIAS", "REF_COD__", "INTEGER"}, {"REFERENCIAS", "REF_DES__", "VARCHAR"},
        {"REFERENCIAS", "REF_CAL__", "DOUBLE"}, {"REFERENCIAS", "REF_CAR__", "DOUBLE"},
        {"REFERENCIAS", "REF_GOR__", "DOUBLE"}, {"REFERENCIAS", "REF_PRO__", "DOUBLE"},
        {"REFERENCIAS", "REF_FER__", "DOUBLE"},
        {"REFERENCIAS_ITENS", "ITE_COD__", "INTEGER"}, {"REFERENCIAS_ITENS", "ITE_REF__", "INTEGER"},
        {"REFERENCIAS_ITENS", "ITE_GRU__", "VARCHAR"}, {"REFERENCIAS_ITENS", "ITE_DES__", "VARCHAR"},
        {"REFERENCIAS_ITENS", "ITE_POR__", "VARCHAR"},
        {"CONFIG_RELATORIOS", "CE_COD__", "INTEGER"}, {"CONFIG_RELATORIOS", "CRE_CAB__", "BLOB TEXT"},
        {"CONFIG_RELATORIOS", "CRE_ROD__", "BLOB TEXT"}, {"CONFIG_RELATORIOS", "CRE_LOG__", "BLOB BINARY"},
        {"CONFIG_RELATORIOS", "CRE_E1A_N", "VARCHAR(20)"}, {"CONFIG_RELATORIOS", "CRE_E3E_N", "VARCHAR(20)"},
        {"CONFIG_RELATORIOS", "CRE_ORD_M", "INTEGER"},
    };
    // Each measurement column of CONSULTAS is expected to be DOUBLE, and is added to the list
    // below.
    const char *measures[] = {"CON_PES__", "CON_EST__", "CON_IMC__", "CON_PRE_T", "CON_PRE_S", "CON_GOR_P",
                              "CON_RES__", "CON_GOR_R", "CON_PER_B", "CON_CMB__", "CON_AMB__", "CON_CIR_A",
                              "CON_GEB__", "CON_EX1_A", "CON_EX2_A", "CON_EX3_A", "CON_EX4_A", "CON_GLI_J",
                              "CON_GLI_2", "CON_INS__", "CON_COL_T", "CON_HDL__", "CON_LDL__", "CON_TRI__",
                              "CON_TSH__", "CON_T4L__", "CON_ACI_U", "CON_CAS_1", "CON_CAS_2", "CON_FER__",
                              "CON_HEM__", "CON_HOM__", "CON_PCR__", "CON_EX1_E", "CON_EX2_E", "CON_EX3_E"};
    QList<Coluna> todas = esperadas;
    for (const char *m : measures)
        todas.append({"CONSULTAS", m, "DOUBLE"});
    // The seven flag columns, E1A to E4A and E1E to E3E, are each expected as CHAR(1).
    for (const char *f : {"CRE_E1A_U", "CRE_E2A_U", "CRE_E3A_U", "CRE_E4A_U", "CRE_E1E_U", "CRE_E2E_U", "CRE_E3E_U"})
        todas.append({"CONFIG_RELATORIOS", f, "CHAR(1)"});

    Transaction tr(db_);
    // Joins each table column to its domain in RDB$FIELDS for the type code, sub-type, length,
    // computed flag and character set; the query is prepared once and reopened for each column.
    Query q(tr, "SELECT F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$CHARACTER_LENGTH, "
                "F.RDB$COMPUTED_BLR IS NOT NULL AS COMPUTADO, F.RDB$CHARACTER_SET_ID "
                "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                "WHERE R.RDB$RELATION_NAME = :T AND R.RDB$FIELD_NAME = :C");
    for (const Coluna &c : todas) {
        // Each pass rebinds and reopens the same query.
        q.bind("T", c.tabela);
        q.bind("C", c.coluna);
        q.open();
        // No row means the column does not exist.
        QVERIFY2(!q.eof(), qPrintable(QStringLiteral("%1.%2 missing").arg(c.tabela, c.coluna)));
        const int tipo = q.value(0).asInt(), sub = q.value(1).asInt(), len = q.value(2).asInt();
        QString got;
        // The computed check comes first, so a computed column's underlying type is never
        // compared.
        if (q.value(3).variant().toBool())
            got = "COMPUTED";
        else if (tipo == 8 && sub == 0)
            got = "INTEGER";
        else if (tipo == 27)
            got = "DOUBLE";
        else if (tipo == 12)
            got = "DATE";
        else if (tipo == 13)
            got = "TIME";
        else if (tipo == 261)
            got = sub == 1 ? "BLOB TEXT" : "BLOB BINARY";
        else if (tipo == 14)
            got = QStringLiteral("CHAR(%1)").arg(len);
        else if (tipo == 37)
            got = QStringLiteral("VARCHAR(%1)").arg(len);
        else if (tipo == 16 || tipo == 7 || tipo == 8)
            got = sub ? "NUMERIC" : "INTEGER";
        else
            got = QString::number(tipo);
        const QString want = QString::fromLatin1(c.tipo);
        // For example, an expected "VARCHAR" accepts "VARCHAR(60)", while an expected
        // "VARCHAR(100)" rejects it.
        const bool ok = want == "VARCHAR" ? got.startsWith("VARCHAR") : got == want;
        QVERIFY2(ok, qPrintable(QStringLiteral("%1.%2: %3, expected %4").arg(c.tabela, c.coluna, got, want)));
        // Character columns and text blobs are checked for character set id 53.
        if (got.startsWith("VARCHAR") || got.startsWith("CHAR") || got == "BLOB TEXT")
            QCOMPARE(q.value(4).asInt(), 53);  // WIN1252
    }
}

void TstSchema::ageIsInCompletedYears_data()
{
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<int>("idade");
    QTest::newRow("birthday itself") << QDate(2010, 6, 15) << QDate(2020, 6, 15) << 10;
    QTest::newRow("day before") << QDate(2010, 6, 15) << QDate(2020, 6, 14) << 9;
    // Born on 29 February, a person is still 0 on 28 February of a common year and becomes 1 only
    // on 1 March, as the next row shows.
    QTest::newRow("29 Feb, 28 Feb of a common year") << QDate(2008, 2, 29) << QDate(2009, 2, 28) << 0;
    QTest::newRow("29 Feb, 1 Mar of a common year") << QDate(2008, 2, 29) << QDate(2009, 3, 1) << 1;
    QTest::newRow("29 Feb, leap birthday") << QDate(2008, 2, 29) << QDate(2012, 2, 29) << 4;
    QTest::newRow("born today") << QDate(2026, 12, 12) << QDate(2026, 12, 12) << 0;
    // The day before the 18th birthday is still 17.
    QTest::newRow("day before 18") << QDate(2000, 1, 1) << QDate(2017, 12, 31) << 17;
}

void TstSchema::ageIsInCompletedYears()
{
    QFETCH(QDate, nascimento);
    QFETCH(QDate, data);
    QFETCH(int, idade);
    Transaction tr(db_);
    Query q(tr, "SELECT IDADE FROM SP_RETORNA_IDADE(:NASCIMENTO, :DATA_BASE)");
    // The birth date is bound as dd/MM/yyyy text and the base date as a QDate, so both kinds of
    // date parameter are tested.
    q.bind("NASCIMENTO", nascimento.toString("dd/MM/yyyy"));
    q.bind("DATA_BASE", data);
    q.open();
    QCOMPARE(q["IDADE"].asDouble(), double(idade));
    // The age must also read as text with no decimal part, for example "10".
    QCOMPARE(q["IDADE"].asString(), QString::number(idade));
}

void TstSchema::computedAgesFollowTheBirthDate()
{
    // PAC_IDA__ counts to today; check it against the procedure for birthdays
    // today, tomorrow and yesterday, ten years ago.
    const QDate hoje = vmtest::consultar(db_, "SELECT CURRENT_DATE FROM RDB$DATABASE").asDate();
    // Tenth birthday today gives 10, tomorrow gives 9 and yesterday gives 10, matching idades.
    const QList<QDate> nascimentos = {hoje.addYears(-10), hoje.addYears(-10).addDays(1), hoje.addYears(-10).addDays(-1)};
    const QList<int> idades = {10, 9, 10};
    for (int i = 0; i < nascimentos.size(); ++i) {
        vmtest::executar(db_, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__) "
                              "VALUES (:C, CURRENT_DATE, :N, 'M', 'BRANCO')", {{"C", 100 + i}, {"N", nascimentos[i]}});
        QCOMPARE(vmtest::consultar(db_, "SELECT PAC_IDA__ FROM PACIENTES WHERE PAC_COD__ = :C", {{"C", 100 + i}}).asInt(),
                 idades[i]);
    }
    // PAC_IDA_E is only checked for being non-empty.
    QVERIFY(!vmtest::consultar(db_, "SELECT PAC_IDA_E FROM PACIENTES WHERE PAC_COD__ = 100").asString().isEmpty());

    // Consultation age in decimal years: 7.5 years after birth.
    vmtest::executar(db_, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__) "
                          "VALUES (1, 100, :D, 7, 'PADRÃO')", {{"D", nascimentos[0].addDays(qRound(7.5 * 365.25))}});
    // qRound(7.5 × 365.25) is 2739 days, and 2739 / 365.25 ≈ 7.499, inside the 0.01 tolerance.
    QVERIFY(qAbs(vmtest::consultar(db_, "SELECT CON_IDA_C FROM CONSULTAS WHERE CON_COD__ = 1").asDouble() - 7.5) < 0.01);
    // The rows are removed because later tests use the same database.
    vmtest::executar(db_, "DELETE FROM CONSULTAS");
    vmtest::executar(db_, "DELETE FROM PACIENTES");
}

void TstSchema::deletingOwnersTakesTheirLines()
{
    vmtest::executar(db_, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__) "
                          "VALUES (1, CURRENT_DATE, CURRENT_DATE, 'M', 'BRANCO')");
    vmtest::executar(db_, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__) VALUES (50, 1, CURRENT_DATE)");
    vmtest::executar(db_, "INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__) "
                          "VALUES (50, '01 - CAFÉ DA MANHÃ', 19, 1)");
    // Deleting the consultation must also remove its plan lines.
    vmtest::executar(db_, "DELETE FROM CONSULTAS WHERE CON_COD__ = 50");
    QCOMPARE(vmtest::consultar(db_, "SELECT COUNT(*) FROM CONSULTAS_PLANO WHERE PLA_CON__ = 50").asInt(), 0);

    vmtest::executar(db_, "INSERT INTO DIETAS (DIE_COD__, DIE_GRU__, DIE_DES__, DIE_SIS__) VALUES (9000, 'PADRÃO', 'X', 'N')");
    vmtest::executar(db_, "INSERT INTO DIETAS_ITENS (DIT_DIE__, DIT_REF__, DIT_ITE__, DIT_QTD__) "
                          "VALUES (9000, '01 - CAFÉ DA MANHÃ', 19, 2)");
    // Deleting the diet must also remove its items.
    vmtest::executar(db_, "DELETE FROM DIETAS WHERE DIE_COD__ = 9000");
    QCOMPARE(vmtest::consultar(db_, "SELECT COUNT(*) FROM DIETAS_ITENS WHERE DIT_DIE__ = 9000").asInt(), 0);
    // Consultation 50 is already gone, so patient 1 can be deleted.
    vmtest::executar(db_, "DELETE FROM PACIENTES");
}

void TstSchema::lineCodesIncreaseInInsertionOrder()
{
    // Code 9001 avoids the 9000 used by the earlier test.
    vmtest::executar(db_, "INSERT INTO DIETAS (DIE_COD__, DIE_GRU__, DIE_DES__, DIE_SIS__) VALUES (9001, 'PADRÃO', 'Y', 'N')");
    int anterior = 0;
    // Items are inserted in descending order from 26 to 19, so rising codes follow insertion order
    // and not the item value.
    for (int g = 26; g >= 19; --g) {
        vmtest::executar(db_, "INSERT INTO DIETAS_ITENS (DIT_DIE__, DIT_REF__, DIT_ITE__, DIT_QTD__) "
                              "VALUES (9001, '02 - COLAÇÃO', :G, 1)", {{"G", g}});
        // MAX is the newest code, since the codes must rise with each insert.
        const int cod = vmtest::consultar(db_, "SELECT MAX(DIT_COD__) FROM DIETAS_ITENS").asInt();
        QVERIFY(cod > anterior);
        anterior = cod;
    }
    const int maxSistema = vmtest::consultar(db_, "SELECT MAX(DIE_COD__) FROM DIETAS WHERE DIE_SIS__ = 'S'").asInt();
    // The next generator value has to be above every code among the rows whose DIE_SIS__ is 'S';
    // this draw uses up one value.
    QVERIFY(vmtest::consultar(db_, "SELECT GEN_ID(GEN_DIETAS_ID, 1) FROM RDB$DATABASE").asInt() > maxSistema);
    vmtest::executar(db_, "DELETE FROM DIETAS WHERE DIE_COD__ = 9001");
}

void TstSchema::patientWithConsultationsCannotBeDeleted()
{
    vmtest::executar(db_, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__) "
                          "VALUES (1, CURRENT_DATE, CURRENT_DATE, 'M', 'BRANCO')");
    vmtest::executar(db_, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__) VALUES (51, 1, CURRENT_DATE)");
    // A patient who still has a consultation cannot be deleted.
    QVERIFY_THROWS_EXCEPTION(DbError, vmtest::executar(db_, "DELETE FROM PACIENTES WHERE PAC_COD__ = 1"));
    // A new patient's code rewritten at its first confirmation.
    vmtest::executar(db_, "DELETE FROM CONSULTAS");
    // Once the consultations are gone, the patient's code can be changed.
    vmtest::executar(db_, "UPDATE PACIENTES SET PAC_COD__ = 2 WHERE PAC_COD__ = 1");
    // Removes the patient so the shared database is left empty.
    vmtest::executar(db_, "DELETE FROM PACIENTES WHERE PAC_COD__ = 2");
}

QTEST_GUILESS_MAIN(TstSchema)
#include "tst_schema.moc"
