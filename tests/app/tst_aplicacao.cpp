// What the application object sets up before the first window: Qt's own
// texts in Portuguese (from Qt's folder or the copy beside the program) and
// the icon every window carries.

#include "app/Aplicacao.h"
#include "app/TraducoesQt.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Builds a new button box on each call, so the text shows which Qt catalogue is installed at that
// moment; a catalogue added or removed between two calls shows up in the second.
QString textoCancelar()
{
    QDialogButtonBox caixa(QDialogButtonBox::Cancel);
    return caixa.button(QDialogButtonBox::Cancel)->text();
}

}  // namespace

class TstAplicacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qtSpeaksPortugueseFromTheStart();
    void everyWindowCarriesTheIcon();
    void catalogueFallsBackToTheProgramsCopy_data();
    void catalogueFallsBackToTheProgramsCopy();
};

void TstAplicacao::qtSpeaksPortugueseFromTheStart()
{
    QCOMPARE(textoCancelar(), QStringLiteral("Cancelar"));
    QLineEdit caixa;
    // createStandardContextMenu hands the menu to the caller, so the unique_ptr deletes it when
    // the test ends.
    std::unique_ptr<QMenu> menu(caixa.createStandardContextMenu());
    QStringList acoes;
    // Separators are skipped because they carry no text. The mnemonic ampersand and the shortcut
    // after the tab are dropped, so "&Copiar\tCtrl+C" compares as "Copiar".
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            acoes << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    QCOMPARE(acoes, (QStringList{"Desfazer", "Refazer", "Recortar", "Copiar", "Colar", "Excluir", "Selecionar tudo"}));
}

void TstAplicacao::everyWindowCarriesTheIcon()
{
    QDialog janela;
    const QList<QSize> tamanhos = janela.windowIcon().availableSizes();
    // The dialog sets no icon of its own, so it shows the icon the application gives every window.
    // The failure message names the side that is missing.
    for (int lado : {48, 128, 256})
        QVERIFY2(tamanhos.contains(QSize(lado, lado)), qPrintable(QString::number(lado)));
}

void TstAplicacao::catalogueFallsBackToTheProgramsCopy_data()
{
    QTest::addColumn<bool>("noQt");
    QTest::addColumn<bool>("aoLado");
    QTest::addColumn<QString>("cancelar");
    // The copy beside the program is placed in the second folder in every row. In "neither", both
    // folders point at the empty directory, so nothing loads and Qt falls back to its English
    // "Cancel".
    QTest::newRow("Qt's folder") << true << false << "Cancelar";
    QTest::newRow("the program's copy") << false << true << "Cancelar";
    QTest::newRow("neither") << false << false << "Cancel";
}

void TstAplicacao::catalogueFallsBackToTheProgramsCopy()
{
    QFETCH(bool, noQt);
    QFETCH(bool, aoLado);
    QFETCH(QString, cancelar);
    // Removes the translators the application installed as its children, so only what this call
    // loads decides the text. QtTest runs slots in declaration order, so this test comes after the
    // two that rely on those translators.
    qDeleteAll(qApp->findChildren<QTranslator *>());
    QTemporaryDir vazia, copia;
    const QString original = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pt_BR.qm";
    QVERIFY(QFile::copy(original, copia.filePath("qtbase_pt_BR.qm")));

    // Qt's folder is offered first and the program's copy second.
    const int carregados = carregarTraducoesQt({noQt ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : vazia.path(),
                                                aoLado ? copia.path() : vazia.path()});
    // Each Portuguese row expects exactly one catalogue loaded; the English row expects none.
    QCOMPARE(carregados, cancelar == "Cancelar" ? 1 : 0);
    QCOMPARE(textoCancelar(), cancelar);
}

int main(int argc, char **argv)
{
    // The application is built before any test, so its setup is already in place when the first
    // test looks.
    Aplicacao app(argc, argv);
    TstAplicacao teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_aplicacao.moc"
