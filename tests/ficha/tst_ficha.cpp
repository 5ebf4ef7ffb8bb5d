// The one table of the sheet's rows against the database and the
// classification: every row stores into a column of CONSULTAS of its kind,
// every classified row has the cells the classification writes, and the
// history lists the rows in its fixed order with the extra rows' captions.

#include "Fixture.h"
#include "db/ConfigRelatorios.h"
#include "ficha/Ficha.h"

#include <QSet>
#include <QtTest>

// Registers Ficha::Campo with the meta-type system so it can be a QTest data column and be read
// with QFETCH.
Q_DECLARE_METATYPE(Ficha::Campo)

class TstFicha : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyRowStoresIntoAColumnOfItsKind();
    void everyClassifiedRowHasItsCells();
    void historyListsTheRowsInOrder();
    void storedValuesReadAndWriteByFormat_data();
    void storedValuesReadAndWriteByFormat();
};

// Reads the declared type of each CONSULTAS column from the system tables. Every sheet row must
// name an existing column of the right type that no other row uses. The number of distinct columns
// must equal kNumeroCampos.
void TstFicha::everyRowStoresIntoAColumnOfItsKind()
{
    vmtest::BancoTeste arquivo;
    db::Database banco;
    banco.connect(arquivo.caminho());
    db::Transaction tr(banco);
    // Field type 27 is DOUBLE PRECISION, 37 VARCHAR.
    db::Query q(tr, QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) AS NOME, F.RDB$FIELD_TYPE AS TIPO "
                                   "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                   "WHERE RF.RDB$RELATION_NAME = 'CONSULTAS'"));
    // The query trims the catalogue names so they compare equal to the rows' column texts.
    QHash<QString, int> tipos;
    for (q.open(); !q.eof(); q.next())
        tipos.insert(q.value(QStringLiteral("NOME")).asString(), q.value(QStringLiteral("TIPO")).asInt());

    QSet<QString> colunas;
    for (const Ficha::Linha &l : Ficha::linhas()) {
        const QString coluna = QLatin1String(l.coluna);
        QVERIFY2(tipos.contains(coluna), l.radical);
        QVERIFY2(!colunas.contains(coluna), l.radical);
        colunas.insert(coluna);
        // Texto rows need VARCHAR, and every other format needs DOUBLE PRECISION.
        QCOMPARE(tipos.value(coluna), l.formato == Ficha::Formato::Texto ? 37 : 27);
    }
    // With duplicates already rejected, this is the number of rows.
    QCOMPARE(colunas.size(), Ficha::kNumeroCampos);
}

// Each classified row must own its classification line alone, offer a reference-text cell and have
// a lamp.
void TstFicha::everyClassifiedRowHasItsCells()
{
    QSet<Avaliacao::Linha> classificadas;
    for (const Ficha::Linha &l : Ficha::linhas()) {
        if (!l.classificacao)
            continue;
        QVERIFY2(!classificadas.contains(*l.classificacao), l.radical);
        classificadas.insert(*l.classificacao);
        // The classification writes a reference text and lights a lamp.
        QVERIFY2(l.normal == Ficha::Normal::Campo || l.normal == Ficha::Normal::ComBotao, l.radical);
        QVERIFY2(l.lampada, l.radical);
    }
    // Holds when the rows cover as many distinct classification lines as PCR's value plus one.
    QCOMPARE(classificadas.size(), int(Avaliacao::Linha::PCR) + 1);
}

// The name of an extra slot is used only where its uso flag is set. Slot 1 shows "PESCOÇO", while
// slot 2, named but unused, keeps "Extra 03", its index plus one. Only exam slot 2 is switched on,
// so it shows "VITAMINA D".
void TstFicha::historyListsTheRowsInOrder()
{
    config::LinhaConfig cfg;
    cfg.usoAntropometria[1] = true;
    cfg.nomeAntropometria[1] = QStringLiteral("PESCOÇO");
    cfg.nomeAntropometria[2] = QStringLiteral("NÃO USADO");
    cfg.usoExames[2] = true;
    cfg.nomeExames[2] = QStringLiteral("VITAMINA D");
    const QStringList esperado{
        "Idade", "Peso", "Estatura", "IMC", "Prega Triciptal", "Prega Sub-Escapular", "% Gordura (Pregas)",
        "Resistência", "% Gordura (Resistência)", "Perímetro Braquial", "Circun. Muscular do Braço",
        "Área Muscular do Braço", "Circunferência Abdominal", "Gasto Energético Basal", "Pressão Arterial",
        "Extra 01", "PESCOÇO", "Extra 03", "Extra 04", "Glicemia de Jejum", "Glicemia de 120 minutos",
        "Insulina de Jejum", "Colesterol Total", "HDL", "LDL", "Triglicerídeos", "TSH", "T4 Livre", "Ácido Úrico",
        "Casteli 1", "Casteli 2", "Ferritina", "Hemoglobina", "Homocisteina", "PCR", "Extra 01", "Extra 02",
        "VITAMINA D"};
    const QList<Ficha::LinhaHistorico> h = Ficha::historico(cfg);
    QStringList rotulos;
    for (const Ficha::LinhaHistorico &l : h)
        rotulos << l.rotulo;
    QCOMPARE(rotulos, esperado);
    // Entry 20 is "Glicemia de 120 minutos" and entry 37 is the third exam extra. This checks that
    // entries point at the right rows, not only that the captions are right.
    QCOMPARE(QLatin1String(h[20].linha->coluna), QLatin1String("CON_GLI_2"));
    QCOMPARE(QLatin1String(h[37].linha->coluna), QLatin1String("CON_EX3_E"));
}

// guardado is the stored value, texto what the sheet shows, and gravado what that text writes
// back.
void TstFicha::storedValuesReadAndWriteByFormat_data()
{
    QTest::addColumn<Ficha::Campo>("campo");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QVariant>("gravado");
    // A number is shown with a decimal comma and written back as a double.
    QTest::newRow("número") << Ficha::Campo::Peso << QVariant(41.5) << "41,5" << QVariant(41.5);
    QTest::newRow("inteiro") << Ficha::Campo::Altura << QVariant(150.0) << "150" << QVariant(150.0);
    // A null number shows empty text but writes back 0.0, whereas an empty pressure, a text
    // format, writes back an empty string.
    QTest::newRow("nulo") << Ficha::Campo::Ferritina << QVariant() << "" << QVariant(0.0);
    QTest::newRow("pressão") << Ficha::Campo::Pressao << QVariant("12X8") << "12X8" << QVariant("12X8");
    QTest::newRow("pressão vazia") << Ficha::Campo::Pressao << QVariant() << "" << QVariant(QString());
}

// Round trip: stored value to shown text, then shown text to the value written back.
void TstFicha::storedValuesReadAndWriteByFormat()
{
    QFETCH(Ficha::Campo, campo);
    QFETCH(QVariant, guardado);
    QFETCH(QString, texto);
    QFETCH(QVariant, gravado);
    const Ficha::Linha &l = Ficha::linha(campo);
    QCOMPARE(Ficha::texto(l, db::Field(guardado)), texto);
    QCOMPARE(Ficha::valorGravado(l, texto), gravado);
}

QTEST_GUILESS_MAIN(TstFicha)
#include "tst_ficha.moc"
