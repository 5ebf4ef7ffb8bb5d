// What the user reads when the server refuses ordinary input: each refusal
// provoked on a real database, recognised by its code, explained in
// Portuguese with the server's text as detail; any other error as the
// server gave it. Shown through the default error box.

#include "Fixture.h"
#include "common/Protegido.h"

#include <QtTest>

using namespace db;

namespace {

// Run once by init; the "existing code" row runs it again to trigger the duplicate-code refusal.
const QString kPaciente = "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_SEX__, PAC_COR__) "
                          "VALUES (1, CURRENT_DATE, 'ANA', 'F', 'BRANCO')";

}  // namespace

class TstErrosServidor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ordinaryInputGetsAdvice_data();
    void ordinaryInputGetsAdvice();
    void rowLockedByAnotherStation();
    void otherErrorsKeepTheServerText();

private:
    // Rebuilt by init for each test function, so each test starts with only patient 1, named ANA.
    std::unique_ptr<vmtest::BancoTeste> banco_;
    Database db_;
};

void TstErrosServidor::init()
{
    banco_ = std::make_unique<vmtest::BancoTeste>();
    db_.connect(banco_->caminho());
    vmtest::executar(db_, kPaciente);
}

void TstErrosServidor::cleanup()
{
    // The connection closes before its database is removed.
    db_.disconnect();
    banco_.reset();
}

void TstErrosServidor::ordinaryInputGetsAdvice_data()
{
    QTest::addColumn<QString>("sql");
    // A null QVariant here means NULL is bound, or nothing is bound when the SQL has no :V.
    QTest::addColumn<QVariant>("valor");
    // Compared as a prefix of the text the user reads.
    QTest::addColumn<QString>("orientacao");
    QTest::newRow("existing code") << kPaciente << QVariant() << "Já existe um cadastro com este código.";
    // A null value binds NULL into the required inclusion date.
    QTest::newRow("emptied inclusion date") << "UPDATE PACIENTES SET PAC_INC__ = :V WHERE PAC_COD__ = 1" << QVariant()
                                            << "Um campo obrigatório ficou em branco.";
    QTest::newRow("character outside the code page")
        << "UPDATE PACIENTES SET PAC_NOM__ = :V WHERE PAC_COD__ = 1" << QVariant(QString::fromUtf8("ANA \u2192 BIA"))
        << "O texto tem um caractere que o banco de dados não aceita";
    QTest::newRow("same in a memo") << "UPDATE PACIENTES SET PAC_OBS__ = :V WHERE PAC_COD__ = 1"
                                    << QVariant(QString::fromUtf8("\u03A9")) << "O texto tem um caractere";
    QTest::newRow("text longer than its column")
        << "UPDATE PACIENTES SET PAC_CEP__ = :V WHERE PAC_COD__ = 1" << QVariant(QString(11, 'X'))
        << "O texto é mais longo do que o campo aceita.";
}

void TstErrosServidor::ordinaryInputGetsAdvice()
{
    QFETCH(QString, sql);
    QFETCH(QVariant, valor);
    QFETCH(QString, orientacao);
    // Collects the messages shown to the user, so their count and the last one can be checked.
    vmtest::Respostas respostas;
    // protegido returns false here because the statement throws.
    QVERIFY(!protegido([&] {
        QVariantMap parametros;
        // kPaciente has no :V, so its parameter map stays empty.
        if (sql.contains(":V"))
            parametros.insert("V", valor);
        vmtest::executar(db_, sql, parametros);
    }));
    // Exactly one message is shown for each refusal.
    QCOMPARE(respostas.mensagens().size(), 1);
    const QString texto = respostas.ultima();
    QVERIFY2(texto.startsWith(orientacao), qPrintable(texto));
    // The server's own words follow, for whoever must look further.
    const int detalhe = texto.indexOf("\n\nDetalhe: ");
    QVERIFY2(detalhe > 0, qPrintable(texto));
    // The advice before the detail contains none of the server's English wording.
    QVERIFY(!texto.left(detalhe).contains("violation") && !texto.left(detalhe).contains("Cannot"));
    // The name is still ANA, so no refusal changed the stored row.
    QCOMPARE(vmtest::consultar(db_, "SELECT PAC_NOM__ FROM PACIENTES WHERE PAC_COD__ = 1").asString(), "ANA");
}

void TstErrosServidor::rowLockedByAnotherStation()
{
    Database outra;
    outra.connect(banco_->caminho());
    Transaction edicao(outra);
    // The edicao transaction is never committed, so the row stays locked until outra is destroyed
    // at the end of the test.
    Query q(edicao, "UPDATE PACIENTES SET PAC_NOM__ = 'BIA' WHERE PAC_COD__ = 1");
    q.exec();
    try {
        // The update on db_ throws a lock conflict instead of waiting.
        vmtest::executar(db_, "UPDATE PACIENTES SET PAC_NOM__ = 'CAIO' WHERE PAC_COD__ = 1");
        QFAIL("the update went through a row another station holds");
    } catch (const DbError &e) {
        const QString texto = QString::fromUtf8(e.what());
        QVERIFY2(texto.startsWith("Este registro está sendo alterado em outra estação."), qPrintable(texto));
        // what() ends with the server's own message after "Detalhe: ".
        QVERIFY(texto.endsWith("Detalhe: " + e.message()));
        QVERIFY(e.isLockConflict());
    }
}

void TstErrosServidor::otherErrorsKeepTheServerText()
{
    try {
        vmtest::executar(db_, "SELECT * FROM NAO_EXISTE");
        QFAIL("a statement on a missing table ran");
    } catch (const DbError &e) {
        // With no advice that matches, what() is exactly the server's message.
        QCOMPARE(QString::fromUtf8(e.what()), e.message());
        QVERIFY(e.message().contains("NAO_EXISTE"));
    }
}

// QTEST_MAIN, unlike the GUILESS variant in the other files, gives this test a GUI application
// object.
QTEST_MAIN(TstErrosServidor)
#include "tst_errosservidor.moc"
