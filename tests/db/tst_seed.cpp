// The rows the delivered database carries: the exchange groups, the food
// lists of every diet group and the system plan templates.

#include "Fixture.h"

#include <QRegularExpression>
#include <QtTest>

using namespace db;

namespace {

// The diet groups in the order GRU_ORD__ must return them. everyDietGroupListsEveryExchangeGroup
// compares the whole list, so a renamed, added or reordered group fails there.
// systemTemplatesAreWellFormed uses the list to check each template's group and that every group
// has at least two templates.
const QStringList kGruposDieta = {"PADRÃO", "GANHO DE MASSA", "DIABETES", "DISLIPIDEMIA", "HIPERTENSÃO",
                                  "HIPERURICEMIA"};

// The fourteen meal texts in the day's order.
const QStringList kRefeicoes = {"01 - CAFÉ DA MANHÃ", "01.1 - EXTRA 01", "02 - COLAÇÃO", "02.1 - EXTRA 02",
                                "03 - ALMOÇO",        "03.1 EXTRA 03",   "04 - LANCHE",  "04.1 - EXTRA 04",
                                "05 - JANTAR",        "05.1 - EXTRA 05", "06 - CEIA",    "06.1 - EXTRA 06",
                                "07 - EXTRA",         "07.1 - EXTRA 07"};

// The match is not anchored, so a pattern finds its word anywhere in a description. Case stays
// sensitive, which relies on the seeded texts being upper case, as seededTextsAreUpperCaseWin1252
// checks.
QRegularExpression padrao(const QString &texto)
{
    // Unicode word characters, so that \bMEL\b does not match MELÃO.
    return QRegularExpression(texto, QRegularExpression::UseUnicodePropertiesOption);
}

}  // namespace

// Qt Test runs the private slots in declaration order, with initTestCase first. That opens the one
// connection all tests share, and each test then opens its own Transaction on it.
class TstSeed : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void exchangeGroupsMatchThePyramid_data();
    void exchangeGroupsMatchThePyramid();
    void everyDietGroupListsEveryExchangeGroup();
    void seededTextsAreUpperCaseWin1252();
    void restrictedListsAvoidForbiddenFoods_data();
    void restrictedListsAvoidForbiddenFoods();
    void systemTemplatesAreWellFormed();

private:
    // Used by restrictedListsAvoidForbiddenFoods both for the group under test and for its control
    // group.
    QStringList descricoes(const QString &grupoDieta);

    // Declared before db_, so the database file is built before the connection and destroyed after
    // it.
    vmtest::BancoTeste banco_;
    Database db_;
};

// Connects once for the whole class; every test then reads through db_.
void TstSeed::initTestCase() { db_.connect(banco_.caminho()); }

// One row per exchange code, 19 to 26. These are the codes the other tests take as the full range
// of REFERENCIAS.
void TstSeed::exchangeGroupsMatchThePyramid_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<double>("calorias");  // as the pyramid's balloon says
    QTest::newRow("19") << 19 << "GRUPO BRANCO" << 75.0;
    QTest::newRow("20") << 20 << "GRUPO CINZA" << 37.0;
    QTest::newRow("21") << 21 << "GRUPO AMARELO" << 120.0;
    QTest::newRow("22") << 22 << "GRUPO LARANJA" << 35.0;
    QTest::newRow("23") << 23 << "GRUPO AZUL" << 55.0;
    QTest::newRow("24") << 24 << "GRUPO VERMELHO" << 65.0;
    QTest::newRow("25") << 25 << "GRUPO VERDE" << 38.0;
    QTest::newRow("26") << 26 << "GRUPO MARROM" << 20.0;
}

// Finds the group by code and checks its name and stored energy. It then checks the stored energy
// against the macronutrients within 10%. For example, a 75 kcal group passes when 4·carbohydrate +
// 9·fat + 4·protein lies between 67.5 and 82.5.
void TstSeed::exchangeGroupsMatchThePyramid()
{
    QFETCH(int, codigo);
    QFETCH(QString, nome);
    QFETCH(double, calorias);
    Transaction tr(db_);
    Query q(tr, "SELECT * FROM REFERENCIAS WHERE REF_COD__ = :C");
    q.bind("C", codigo);
    q.open();
    // eof right after open means no row has this code, and the column reads below would have
    // nothing to read.
    QVERIFY(!q.eof());
    QCOMPARE(q["REF_DES__"].asString(), nome);
    QCOMPARE(q["REF_CAL__"].asDouble(), calorias);
    // 4 kcal per gram of carbohydrate and protein, 9 per gram of fat.
    const double porGramas = 4 * q["REF_CAR__"].asDouble() + 9 * q["REF_GOR__"].asDouble() + 4 * q["REF_PRO__"].asDouble();
    QVERIFY2(qAbs(porGramas - calorias) <= 0.1 * calorias,
             qPrintable(QStringLiteral("4/9/4 gives %1 kcal").arg(porGramas)));
    // Together with the eight data rows, a count of eight means there is no exchange group outside
    // 19 to 26.
    QCOMPARE(Query::scalar(tr, "SELECT COUNT(*) FROM REFERENCIAS").asInt(), 8);
}

// First the diet groups must come back in order. Then each of the 6 × 8 group/code pairs must list
// at least six foods with no repeated description. Finally no food row may point outside those
// groups and codes or lack a portion text.
void TstSeed::everyDietGroupListsEveryExchangeGroup()
{
    Transaction tr(db_);
    QStringList grupos;
    Query g(tr, "SELECT GRU_DES__ FROM DIETAS_GRUPOS ORDER BY GRU_ORD__");
    for (g.open(); !g.eof(); g.next())
        grupos << g.value(0).asString();
    QCOMPARE(grupos, kGruposDieta);

    // Counted through a bound parameter, as the printed cardápio selects them.
    Query q(tr, "SELECT COUNT(*), COUNT(DISTINCT ITE_DES__) FROM REFERENCIAS_ITENS WHERE ITE_GRU__ = :G AND ITE_REF__ = :R");
    // The query is prepared once and rebound and reopened for each of the 48 pairs.
    for (const QString &grupo : kGruposDieta) {
        for (int ref = 19; ref <= 26; ++ref) {
            q.bind("G", grupo);
            q.bind("R", ref);
            q.open();
            const QString onde = QStringLiteral("%1 / %2").arg(grupo).arg(ref);
            // Column 0 counts rows and column 1 counts distinct descriptions. Seven rows with only
            // six distinct descriptions passes this check but fails the next one.
            QVERIFY2(q.value(0).asInt() >= 6, qPrintable(onde + ": fewer than six foods"));
            QVERIFY2(q.value(1).asInt() == q.value(0).asInt(), qPrintable(onde + ": a food listed twice"));
        }
    }
    // TRIM(NULL) = '' is unknown rather than true in SQL, so the separate IS NULL term is what
    // catches a null portion.
    QCOMPARE(Query::scalar(tr, "SELECT COUNT(*) FROM REFERENCIAS_ITENS WHERE ITE_GRU__ NOT IN "
                               "(SELECT GRU_DES__ FROM DIETAS_GRUPOS) OR ITE_REF__ NOT BETWEEN 19 AND 26 "
                               "OR TRIM(ITE_POR__) = '' OR ITE_POR__ IS NULL")
                 .asInt(),
             0);
}

// Checks that accented texts were stored as one WIN1252 byte per character and read back as the
// same Qt string. It then checks that every seeded text uses only upper-case letters, digits, the
// listed accented capitals and a few punctuation marks.
void TstSeed::seededTextsAreUpperCaseWin1252()
{
    Transaction tr(db_);
    // One byte per character: "PADRÃO" read by isql as UTF-8, not as two
    // Latin characters per accent.
    QCOMPARE(Query::scalar(tr, "SELECT OCTET_LENGTH(CAST(GRU_DES__ AS VARCHAR(50) CHARACTER SET WIN1252)) "
                               "FROM DIETAS_GRUPOS WHERE GRU_ORD__ = 1")
                 .asInt(),
             6);
    // The byte count above checks storage; this checks that the driver also decodes the value back
    // to the same accented string.
    QCOMPARE(Query::scalar(tr, "SELECT GRU_DES__ FROM DIETAS_GRUPOS WHERE GRU_ORD__ = 1").asString(), QString("PADRÃO"));

    // Wrongly read accents would show up as characters outside this set.
    const QRegularExpression permitido(QStringLiteral("^[A-Z0-9ÁÀÂÃÉÊÍÓÔÕÚÇ ,.;:()/%+\\-]+$"));
    // UNION ALL keeps duplicates, so every stored value is matched and counted, even when two
    // columns hold the same text.
    Query q(tr, "SELECT ITE_DES__ FROM REFERENCIAS_ITENS UNION ALL SELECT ITE_POR__ FROM REFERENCIAS_ITENS "
                "UNION ALL SELECT DIE_DES__ FROM DIETAS UNION ALL SELECT DIE_GRU__ FROM DIETAS "
                "UNION ALL SELECT DIT_REF__ FROM DIETAS_ITENS UNION ALL SELECT REF_DES__ FROM REFERENCIAS");
    // The count is advanced in the loop step, so it counts each row that was matched.
    int textos = 0;
    for (q.open(); !q.eof(); q.next(), ++textos)
        QVERIFY2(permitido.match(q.value(0).asString()).hasMatch(), qPrintable(q.value(0).asString()));
    // Stops a near-empty result from passing the loop vacuously.
    QVERIFY(textos > 400);
}

// Each row gives a restricted diet group, the patterns no food of its list may match, and a
// control group.
void TstSeed::restrictedListsAvoidForbiddenFoods_data()
{
    QTest::addColumn<QString>("grupo");
    QTest::addColumn<QStringList>("proibidos");
    QTest::addColumn<QString>("controle");  // a list where the first pattern does occur

    // A negative lookahead placed after a word. "SUCO DE LARANJA" still matches the diabetes
    // pattern, while "REFRIGERANTE ZERO" does not, because ZERO appears after the word. A DIET or
    // ZERO written before the word is not seen.
    const QString semDiet = QStringLiteral("(?!.*\\b(DIET|ZERO)\\b)");
    QTest::newRow("diabetes") << "DIABETES"
                              << QStringList{"\\bAÇÚCAR", "\\bMEL\\b", "\\bCERVEJA", "\\bGOIABADA", "\\bRAPADURA",
                                             "\\bLEITE CONDENSADO", "\\bBOMBOM", "\\bGRANOLA", "\\bACHOCOLATADO",
                                             "\\bPAÇOCA", "\\bPASSA\\b", "\\bSECA\\b",
                                             "\\b(REFRIGERANTE|CHOCOLATE|GELEIA|SORVETE|SUCO|DOCE DE|PUDIM|GELATINA|"
                                             "IOGURTE DE FRUTAS)\\b" + semDiet}
                              << "PADRÃO";
    // The last pattern lets nuts and butter through only when "SEM SAL" appears after them.
    QTest::newRow("hypertension")
        << "HIPERTENSÃO"
        << QStringList{"\\bCONSERVA", "\\bSALAME", "\\bPRESUNTO", "\\bAPRESUNTADO", "\\bBACON", "\\bSALSICHA",
                       "\\bLINGUIÇA", "\\bMORTADELA", "\\bDEFUMAD", "\\bCHARQUE", "\\bCARNE SECA", "\\bCARNE DE SOL",
                       "\\bBACALHAU", "\\bENLATAD", "\\bEM LATA", "\\bAZEITONA", "\\bPICLES", "\\bPALMITO",
                       "\\bPARMESÃO", "\\bPROVOLONE", "\\bQUEIJO PRATO", "\\bMUÇARELA", "\\bREQUEIJÃO", "\\bSALGAD",
                       "\\bÁGUA E SAL", "\\bCREAM CRACKER", "\\bSHOYU", "\\bCALDO", "\\bTEMPERO PRONTO",
                       "\\bPÃO DE QUEIJO", "\\bMARGARINA",
                       "\\b(AMENDOIM|CASTANHA|NOZES|AMÊNDOAS|MANTEIGA)\\b(?!.*\\bSEM SAL\\b)"}
        << "PADRÃO";
    // Whole dairy is forbidden only when INTEGRAL follows the dairy word. Prefixes such as \bFRIT
    // catch every word beginning that way.
    QTest::newRow("dyslipidaemia")
        << "DISLIPIDEMIA"
        << QStringList{"\\bMANTEIGA", "\\bBACON", "\\bTORRESMO", "\\bLINGUIÇA", "\\bSALSICHA", "\\bSALAME",
                       "\\bMORTADELA", "\\bFRIT", "\\bBANHA", "\\bCREME DE LEITE", "\\bLEITE CONDENSADO",
                       "\\b(LEITE|IOGURTE|QUEIJO)\\b.*\\bINTEGRAL\\b", "\\bFÍGADO", "\\bMIÚDOS", "\\bCOSTELA",
                       "\\bPICANHA", "\\bCUPIM", "\\bQUEIJO PRATO", "\\bMUÇARELA", "\\bPARMESÃO", "\\bCHEDDAR",
                       "\\bREQUEIJÃO CREMOSO", "\\bGEMA", "\\bCOCO\\b", "\\bCHOCOLATE AO LEITE", "\\bBOMBOM",
                       "\\bSORVETE DE MASSA", "\\bDOCE DE LEITE", "\\bMAIONESE", "\\bCOM PELE"}
        << "PADRÃO";
    QTest::newRow("hyperuricaemia")
        << "HIPERURICEMIA"
        << QStringList{"\\bSARDINHA", "\\bFÍGADO", "\\bRIM\\b", "\\bCORAÇÃO", "\\bMIÚDOS", "\\bMOELA",
                       "\\bDOBRADINHA", "\\bBUCHO", "\\bMOCOTÓ", "\\bANCHOVA", "\\bARENQUE", "\\bCAVALA",
                       "\\bTRUTA", "\\bATUM", "\\bBACALHAU", "\\bCAMARÃO", "\\bMARISCO", "\\bMEXILHÃO", "\\bOSTRA",
                       "\\bLAGOSTA", "\\bCARANGUEJO", "\\bSIRI\\b", "\\bLULA\\b", "\\bPOLVO", "\\bFRUTOS DO MAR",
                       "\\bCERVEJA", "\\bVINHO", "\\bCACHAÇA", "\\bCALDO DE CARNE", "\\bEXTRATO DE CARNE",
                       "\\bMEL\\b", "\\bREFRIGERANTE\\b" + semDiet, "\\bSUCO\\b", "\\bCARNE BOVINA",
                       "\\bCARNE MOÍDA", "\\bPORCO", "\\bCORDEIRO", "\\bCABRITO"}
        << "PADRÃO";
    // The control is DIABETES, so the diabetes list must hold at least one \bDIET\b food for this
    // row to pass.
    QTest::newRow("mass gain") << "GANHO DE MASSA"
                               << QStringList{"\\bDIET\\b", "\\bLIGHT\\b", "\\bZERO\\b", "\\bDESNATAD",
                                              "\\bSEMIDESNATAD", "\\bADOÇANTE"}
                               << "DIABETES";
}

// The control step proves each pattern table can match real seeded text. Then every pattern must
// be valid and match no food of the restricted group.
void TstSeed::restrictedListsAvoidForbiddenFoods()
{
    QFETCH(QString, grupo);
    QFETCH(QStringList, proibidos);
    QFETCH(QString, controle);

    // The table must bite: its first pattern finds a food of an open list.
    const QStringList aberta = descricoes(controle);
    // A mistyped or never-matching first pattern fails here instead of passing silently below. An
    // invalid regex matches nothing, so it also fails here first.
    QVERIFY(std::any_of(aberta.begin(), aberta.end(),
                        [&](const QString &d) { return padrao(proibidos.first()).match(d).hasMatch(); }));

    const QStringList lista = descricoes(grupo);
    // An empty list would make every check below pass vacuously.
    QVERIFY(!lista.isEmpty());
    for (const QString &p : proibidos) {
        const QRegularExpression re = padrao(p);
        // An invalid pattern never matches, so without this check it would pass the loop below.
        QVERIFY2(re.isValid(), qPrintable(p));
        for (const QString &d : lista)
            QVERIFY2(!re.match(d).hasMatch(), qPrintable(QStringLiteral("%1: %2 (%3)").arg(grupo, d, p)));
    }
}

// Loads the energy of each exchange code. For every system template ('S'), it checks the group,
// the meal order, the codes and whole quantities. It then sums quantity × energy and compares the
// sum with the kcal figure ending the template's name.
void TstSeed::systemTemplatesAreWellFormed()
{
    Transaction tr(db_);
    // QMap::value gives 0.0 for a code missing from REFERENCIAS.
    QMap<int, double> calorias;
    Query r(tr, "SELECT REF_COD__, REF_CAL__ FROM REFERENCIAS");
    for (r.open(); !r.eof(); r.next())
        calorias[r.value(0).asInt()] = r.value(1).asDouble();

    QMap<QString, int> porGrupo;
    Query t(tr, "SELECT DIE_COD__, DIE_GRU__, DIE_DES__ FROM DIETAS WHERE DIE_SIS__ = 'S' ORDER BY DIE_COD__");
    // Prepared once and rebound with each template's code.
    Query l(tr, "SELECT DIT_REF__, DIT_ITE__, DIT_QTD__ FROM DIETAS_ITENS WHERE DIT_DIE__ = :D ORDER BY DIT_COD__");
    // The name must end with a number and " KCAL"; for example, "DIABETES 1500 KCAL" captures
    // 1500.
    const QRegularExpression energia(QStringLiteral("\\b(\\d+) KCAL$"));
    for (t.open(); !t.eof(); t.next()) {
        const QString nome = t["DIE_DES__"].asString();
        QVERIFY2(kGruposDieta.contains(t["DIE_GRU__"].asString()), qPrintable(nome));
        ++porGrupo[t["DIE_GRU__"].asString()];

        l.bind("D", t["DIE_COD__"].asInt());
        double total = 0;
        // Starts at 0, the first meal's index, so the first line may belong to any meal.
        int refeicaoAnterior = 0, linhas = 0;
        for (l.open(); !l.eof(); l.next(), ++linhas) {
            // indexOf gives -1 for a text that is not one of the fourteen meals, so order is
            // judged by position in kRefeicoes, not alphabetically.
            const int refeicao = kRefeicoes.indexOf(l["DIT_REF__"].asString());
            const int item = l["DIT_ITE__"].asInt();
            const double quantidade = l["DIT_QTD__"].asDouble();
            QVERIFY2(refeicao >= 0, qPrintable(nome + ": " + l["DIT_REF__"].asString()));
            // Lines ordered by DIT_COD__ may repeat a meal, but may never go back to an earlier
            // one.
            QVERIFY2(refeicao >= refeicaoAnterior, qPrintable(nome + ": lines out of the day's order"));
            QVERIFY2(item >= 19 && item <= 26, qPrintable(nome));
            // Whole portions only: 2.5 fails because its floor is 2.
            QVERIFY2(quantidade >= 1 && quantidade == std::floor(quantidade), qPrintable(nome));
            refeicaoAnterior = refeicao;
            // For example, three portions of a 75 kcal group add 225.
            total += quantidade * calorias.value(item);
        }
        QVERIFY2(linhas >= 10, qPrintable(nome + ": too few lines"));
        const auto m = energia.match(nome);
        QVERIFY2(m.hasMatch(), qPrintable(nome + ": no energy in the name"));
        const double alvo = m.captured(1).toDouble();
        // A 1500 KCAL template passes with a sum from 1350 to 1650.
        QVERIFY2(qAbs(total - alvo) <= 0.1 * alvo, qPrintable(QStringLiteral("%1 sums %2 kcal").arg(nome).arg(total)));
    }
    // value() gives 0 for a group with no template, so such a group fails.
    for (const QString &grupo : kGruposDieta)
        QVERIFY2(porGrupo.value(grupo) >= 2, qPrintable(grupo));
}

// Runs in its own transaction and returns the group's descriptions ordered by item code. An
// unknown group gives an empty list.
QStringList TstSeed::descricoes(const QString &grupoDieta)
{
    Transaction tr(db_);
    Query q(tr, "SELECT ITE_DES__ FROM REFERENCIAS_ITENS WHERE ITE_GRU__ = :G ORDER BY ITE_COD__");
    q.bind("G", grupoDieta);
    QStringList lista;
    for (q.open(); !q.eof(); q.next())
        lista << q.value(0).asString();
    return lista;
}

QTEST_GUILESS_MAIN(TstSeed)
#include "tst_seed.moc"
