// The command line of the real program, run as a process: help and version,
// --instalar, and every malformed line refused with the usage and code 2
// before a window opens or a registry value is written.

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// On a timeout, terminou is false, codigo stays -1 and both texts stay empty.
struct Resultado {
    bool terminou = false;
    int codigo = -1;
    QString saida, erros;
};

// Runs the program with a registry (settings folder) and home of its own; a
// program that opens its window instead of answering never ends by itself.
Resultado rodar(const QStringList &argumentos, const QString &casa)
{
    // HOME and the XDG folders point inside the temporary folder, so the settings file lands where
    // valorRegistro reads it. Without this, the real user's settings could be written. The
    // offscreen platform lets a window open with no display.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("HOME", casa);
    ambiente.insert("XDG_CONFIG_HOME", casa + "/config");
    ambiente.insert("XDG_CACHE_HOME", casa + "/cache");
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(VM_EXECUTAVEL, argumentos);
    Resultado r;
    // The wait lasts 30 s. A run that opens its window never ends, so it is killed and waited for
    // again, so no process outlives the test.
    r.terminou = p.waitForFinished(30000);
    if (!r.terminou) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // A crash also reports -1, so it is never taken for a normal exit code.
    r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Standard output and standard error are read apart, because the tests require usage errors on
    // standard error only.
    r.saida = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.erros = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

QString valorRegistro(const QString &casa, const QString &nome)
{
    // This is the INI file under XDG_CONFIG_HOME that the program writes; an absent key reads as
    // an empty string.
    QSettings s(casa + "/config/Varimeta/Varimeta20.conf", QSettings::IniFormat);
    return s.value(nome).toString();
}

}  // namespace

class TstLinhaComando : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpAndVersionAnswerInPortuguese();
    void instalarRecordsTheFolder();
    void malformedLinesAreRefused_data();
    void malformedLinesAreRefused();
};

void TstLinhaComando::helpAndVersionAnswerInPortuguese()
{
    QTemporaryDir casa;
    const Resultado ajuda = rodar({"--help"}, casa.path());
    QVERIFY(ajuda.terminou);
    QCOMPARE(ajuda.codigo, 0);
    QVERIFY2(ajuda.saida.startsWith("Uso: "), qPrintable(ajuda.saida));
    QVERIFY(ajuda.saida.contains("--instalar PASTA"));
    QVERIFY(ajuda.erros.isEmpty());

    const Resultado versao = rodar({"-v"}, casa.path());
    QCOMPARE(versao.codigo, 0);
    QVERIFY2(versao.saida.startsWith("Varimeta versão 2."), qPrintable(versao.saida));
    // No config folder means answering help or version wrote nothing to the registry.
    QVERIFY(!QFile::exists(casa.path() + "/config"));
}

void TstLinhaComando::instalarRecordsTheFolder()
{
    QTemporaryDir casa, pasta;
    // The folder is stored in native form with a trailing separator. For example, /tmp/abc gives
    // "/tmp/abc/", and CaminhoBD is "/tmp/abc/DADOS.FDB".
    const QString esperado = QDir::toNativeSeparators(pasta.path() + '/');
    const Resultado r = rodar({"--instalar", pasta.path()}, casa.path());
    QVERIFY(r.terminou);
    QCOMPARE(r.codigo, 0);
    QCOMPARE(valorRegistro(casa.path(), "CaminhoVM"), esperado);
    QCOMPARE(valorRegistro(casa.path(), "CaminhoBD"), esperado + "DADOS.FDB");
}

void TstLinhaComando::malformedLinesAreRefused_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("motivo");
    // The reason quotes the option without its dashes. The argument count excludes the option
    // itself, so "--instalar /a /b" reports 2.
    QTest::newRow("mistyped option") << QStringList{"--instalr", "/tmp"} << "Opção desconhecida: instalr";
    QTest::newRow("option no one adds") << QStringList{"--imprimir", "plano", "1", "a.pdf"} << "Opção desconhecida: imprimir";
    QTest::newRow("folder missing") << QStringList{"--instalar"} << "--instalar espera PASTA e recebeu 0 argumento(s).";
    QTest::newRow("one folder too many") << QStringList{"--instalar", "/a", "/b"} << "--instalar espera PASTA e recebeu 2 argumento(s).";
    QTest::newRow("argument without an option") << QStringList{"DADOS.FDB"} << "Argumento inesperado: DADOS.FDB";
    QTest::newRow("two options at once") << QStringList{"--help", "--version"} << "Informe uma opção de cada vez.";
}

void TstLinhaComando::malformedLinesAreRefused()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, motivo);
    QTemporaryDir casa;
    const Resultado r = rodar(argumentos, casa.path());
    QVERIFY2(r.terminou, "the program opened instead of refusing the line");
    QCOMPARE(r.codigo, 2);
    // Standard error must hold the reason, a blank line, then the usage.
    QVERIFY2(r.erros.startsWith(motivo + "\n\nUso: "), qPrintable(r.erros));
    QVERIFY(r.saida.isEmpty());
    // A refused line must leave the temporary home without a config folder.
    QVERIFY2(!QFile::exists(casa.path() + "/config"), "the registry was touched");
}

QTEST_GUILESS_MAIN(TstLinhaComando)
#include "tst_linhacomando.moc"
