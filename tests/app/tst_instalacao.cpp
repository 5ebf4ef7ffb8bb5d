// The installed program and its place in the desktop's menu, as scripts/run
// lays them out: CMake's install step, then scripts/install-menu-entry on a
// program folder whose name needs every escape of a desktop entry.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs a command to its end; its output, or why it did not run, on failure.
bool rodar(const QString &programa, const QStringList &argumentos, QString *saida,
           const QProcessEnvironment &ambiente = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000)) {
        *saida = programa + ": " + p.errorString();
        return false;
    }
    *saida = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QMap<QString, QString> lerEntrada(const QString &caminho)
{
    QMap<QString, QString> chaves;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return chaves;
    for (const QString &linha : QString::fromUtf8(f.readAll()).split('\n')) {
        const int igual = linha.indexOf('=');
        if (igual > 0 && !linha.startsWith('#'))
            chaves.insert(linha.left(igual), linha.mid(igual + 1));
    }
    return chaves;
}

// The one argument of an Exec value: the value's escapes, then the quoting
// of the argument, then the field codes' %%.
QString argumentoExec(const QString &valor)
{
    QString texto;
    for (int i = 0; i < valor.size(); ++i) {
        if (valor[i] == '\\' && i + 1 < valor.size()) {
            const QChar c = valor[++i];
            texto += c == 's' ? QChar(' ') : c == 'n' ? QChar('\n') : c == 't' ? QChar('\t') : c;
        } else {
            texto += valor[i];
        }
    }
    if (!texto.startsWith('"') || !texto.endsWith('"'))
        return texto.replace("%%", "%");
    QString argumento;
    for (int i = 1; i < texto.size() - 1; ++i) {
        if (texto[i] == '\\' && i + 1 < texto.size() - 1)
            ++i;
        argumento += texto[i];
    }
    return argumento.replace("%%", "%");
}

}  // namespace

class TstInstalacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuEntryAndIconsOfTheInstalledProgram();
};

void TstInstalacao::menuEntryAndIconsOfTheInstalledProgram()
{
    QTemporaryDir raiz;
    const QString instalado = raiz.filePath("Meus Programas/Varimeta");
    QString saida;
    QVERIFY2(rodar(VM_CMAKE, {"--install", VM_BUILD_DIR, "--prefix", instalado}, &saida), qPrintable(saida));
    QVERIFY(QFileInfo(instalado + "/varimeta").isExecutable());
    QVERIFY(QFile::exists(instalado + "/translations/qtbase_pt_BR.qm"));
    QVERIFY(QFile::exists(instalado + "/HELP/INDEX.HTML"));
    // CMake cannot install into such a name; the script reaches it through a link.
    const QString pasta = raiz.filePath(R"(Programa "A" $B `C` 100% \D)");
    QVERIFY(QFile::link(instalado, pasta));

    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("HOME", raiz.path());
    ambiente.insert("XDG_DATA_HOME", raiz.filePath("dados"));
    const QString script = qEnvironmentVariable("VM_SOURCE_DIR") + "/scripts/install-menu-entry";
    QVERIFY2(rodar(script, {pasta}, &saida, ambiente), qPrintable(saida));

    const QString entrada = raiz.filePath("dados/applications/varimeta.desktop");
    QVERIFY2(rodar("desktop-file-validate", {entrada}, &saida), qPrintable(saida));
    // Hints are suggestions (MedicalSoftware could also sit under Science); warnings are not let through.
    QVERIFY2(!saida.contains("warning") && !saida.contains("error"), qPrintable(saida));
    const auto chaves = lerEntrada(entrada);
    QCOMPARE(chaves.value("Name"), "Varimeta");
    QCOMPARE(chaves.value("Categories"), "Office;MedicalSoftware;");
    QCOMPARE(argumentoExec(chaves.value("Exec")), QDir(pasta).filePath("varimeta"));

    QCOMPARE(chaves.value("Icon"), "varimeta");
    for (int lado : {48, 128, 256}) {
        const QImage icone(raiz.filePath(QStringLiteral("dados/icons/hicolor/%1x%1/apps/varimeta.png").arg(lado)));
        QCOMPARE(icone.size(), QSize(lado, lado));
        // The pyramid fills most of the centre column; the corners are left transparent.
        int opacos = 0;
        for (int y = 0; y < lado; ++y)
            opacos += qAlpha(icone.pixel(lado / 2, y)) == 255;
        QVERIFY2(opacos > lado / 2, qPrintable(QString::number(opacos)));
        QCOMPARE(qAlpha(icone.pixel(0, 0)), 0);
    }
}

QTEST_GUILESS_MAIN(TstInstalacao)
#include "tst_instalacao.moc"
