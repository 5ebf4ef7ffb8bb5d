// The program as a process among others: a second copy on the same
// computer, SIGTERM or SIGINT reaching a copy that is editing, and a copy
// closing normally after a signal it handles interrupted its event loop.

#include "Fixture.h"
#include "app/InstanciaUnica.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class TstProcesso : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondCopyCallsTheFirstAndEnds();
    void signalEndsAnEditingCopyCleanly_data();
    void signalEndsAnEditingCopyCleanly();
    void closesNormallyAfterAHandledSignal();
};

namespace {

void inserirAna(const vmtest::BancoTeste &banco)
{
    db::Database preparo;
    preparo.connect(banco.caminho());
    vmtest::executar(preparo, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_SEX__, PAC_COR__) "
                              "VALUES (1, CURRENT_DATE, 'ANA', 'F', 'BRANCO')");
}

void esperarEdicao(QProcess &filho)
{
    QVERIFY(filho.waitForStarted());
    QByteArray saida;
    while (!saida.contains("editando") && filho.waitForReadyRead(20000))
        saida += filho.readAllStandardOutput();
    QVERIFY2(saida.contains("editando"), filho.readAllStandardError().constData());
    QTest::qWait(200);  // let it go back to waiting in its event loop, where signals find it
}

// The edit was rolled back and the database is free again.
void verificarDesfeito(const QString &caminho)
{
    db::Database depois;
    depois.connect(caminho);
    QCOMPARE(vmtest::consultar(depois, "SELECT PAC_NOM__ FROM PACIENTES WHERE PAC_COD__ = 1").asString(), "ANA");
}

}  // namespace

void TstProcesso::secondCopyCallsTheFirstAndEnds()
{
    // This test is the first copy, holding the lock of the real program's folder.
    InstanciaUnica primeira(QFileInfo(VM_EXECUTAVEL).absolutePath());
    QVERIFY(primeira.adquirir());
    QSignalSpy chamadas(&primeira, &InstanciaUnica::chamada);

    QTemporaryDir casa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("HOME", casa.path());
    ambiente.insert("XDG_CONFIG_HOME", casa.path() + "/config");
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess segunda;
    segunda.setProcessEnvironment(ambiente);
    segunda.start(VM_EXECUTAVEL, {});
    // The first copy answers while the second waits for it.
    QVERIFY(chamadas.wait(20000));
    QVERIFY2(segunda.waitForFinished(20000), "the second copy went on starting");
    QCOMPARE(segunda.exitStatus(), QProcess::NormalExit);
    QCOMPARE(segunda.exitCode(), 0);
    QVERIFY2(!QFile::exists(casa.path() + "/config"), "the second copy touched the registry");

    // Once the first copy ends, a new one may start.
    primeira.liberar();
    InstanciaUnica depois(QFileInfo(VM_EXECUTAVEL).absolutePath());
    QVERIFY(depois.adquirir());
    depois.liberar();
}

void TstProcesso::signalEndsAnEditingCopyCleanly_data()
{
    QTest::addColumn<int>("sinal");
    QTest::addColumn<bool>("servidor");
    QTest::newRow("SIGTERM, embedded") << int(SIGTERM) << false;
    QTest::newRow("SIGINT, embedded") << int(SIGINT) << false;
    QTest::newRow("SIGTERM, through the server") << int(SIGTERM) << true;
}

void TstProcesso::signalEndsAnEditingCopyCleanly()
{
    QFETCH(int, sinal);
    QFETCH(bool, servidor);
    if (servidor && !vmtest::servidorDisponivel())
        QSKIP("the loopback Firebird server is not running (scripts/firebird-server start)");
    vmtest::BancoTeste banco;
    inserirAna(banco);

    QProcess filho;
    filho.start(VM_FILHO, {servidor ? banco.caminhoServidor() : banco.caminho()});
    esperarEdicao(filho);
    if (QTest::currentTestFailed())
        return;

    ::kill(pid_t(filho.processId()), sinal);
    QVERIFY2(filho.waitForFinished(20000), "the copy went on running after the signal");
    QCOMPARE(filho.exitStatus(), QProcess::NormalExit);
    QCOMPARE(filho.exitCode(), 0);
    QVERIFY(filho.readAllStandardOutput().contains("encerrado"));
    verificarDesfeito(servidor ? banco.caminhoServidor() : banco.caminho());
}

void TstProcesso::closesNormallyAfterAHandledSignal()
{
    // A handled signal cuts the event loop's wait short and leaves EINTR in
    // errno, on which the embedded engine would spin closing the database.
    vmtest::BancoTeste banco;
    inserirAna(banco);

    QProcess filho;
    filho.start(VM_FILHO, {banco.caminho(), "--fechar"});
    esperarEdicao(filho);
    if (QTest::currentTestFailed())
        return;

    ::kill(pid_t(filho.processId()), SIGCHLD);
    filho.write("fechar\n");
    QVERIFY2(filho.waitForFinished(20000), "the copy hung closing its database");
    QCOMPARE(filho.exitStatus(), QProcess::NormalExit);
    QCOMPARE(filho.exitCode(), 0);
    verificarDesfeito(banco.caminho());
}

QTEST_GUILESS_MAIN(TstProcesso)
#include "tst_processo.moc"
