// The main window: start-up and its fallback, the screen check, the closing
// question, the list order, the incremental search and the keys.

#include "Fixture.h"
#include "app/TfrmMenu.h"
#include "app/TfrmNews.h"
#include "app/TfrmSobre.h"
#include "common/Modal.h"
#include "common/Registro.h"
#include "patient/TfrmPaciente.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

namespace {

// Read by its stored name: the installation and older versions share it.
QString caminhoBD() { return LeRegistro(kChaveRegistro, QStringLiteral("CaminhoBD")); }

// The patient gets a fixed birth date, sex and colour. proxima and hora default to empty
// QVariants, for a patient with no next appointment, as DANIEL is in the order test.
void inserirPaciente(db::Database &banco, int codigo, const QString &nome, const QVariant &proxima = {},
                     const QVariant &hora = {})
{
    vmtest::executar(banco,
                     "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_NAS__, PAC_SEX__, PAC_COR__, "
                     "PAC_CON_P, PAC_CON_H) VALUES (:C, CURRENT_DATE, :N, '2000-01-01', 'F', 'BRANCO', :P, :H)",
                     {{"C", codigo}, {"N", nome}, {"P", proxima}, {"H", hora}});
}

// The Database object lives only in this scope, so it is gone before the menu under test connects
// to the same file.
void comoVersaoAnterior(const QString &caminho)
{
    db::Database anterior;
    anterior.connect(caminho);
    vmtest::comoVersaoAnterior(anterior);
}

}  // namespace

// Registered with QDesktopServices as the handler for a URL scheme. The slot is looked up by its
// name "abrir", so it must stay a slot with this signature.
class UrlsAbertas : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void abrir(const QUrl &url) { urls << url; }
};

// banco_ and respostas_ are rebuilt for each test. modais_ records each dialog the menu runs as
// "objectName|title".
class TstMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void withoutKeyFallsBackToTheLoopbackServer();
    void validKeyConnectsWithoutWarning();
    void unreachableFallbackIsReportedAndEnds_data();
    void unreachableFallbackIsReportedAndEnds();
    void connectingSaysWhereWhileTheServerKeepsSilent();
    void ctrlAOpensHelpFromTheSearchBox();
    void olderDatabaseIsBroughtUpToDateAtStart();
    void unalterableOlderDatabaseEndsTheStart();
    void screenCheck_data();
    void screenCheck();
    void closingAsksAndNoKeepsTheWindow();
    void listOrderFollowsTheSettings_data();
    void listOrderFollowsTheSettings();
    void orderChangeWaitsForTheNextConnection();
    void searchMovesTheSelection();
    void firstLetterReadsTheListAgain();
    void keysMoveBetweenSearchAndList();
    void aboutNewsHelpAndSearches();
    void helpThatCannotOpenIsSaid();
    void openingAPatientFromTheList();
    void patientDeletedElsewhereIsNotOpened();
    void newPatientFromTheCommand();
    void twoStationsCreatingAPatientAtOnce();

private:
    std::unique_ptr<vmtest::BancoTeste> banco_;
    std::unique_ptr<vmtest::Respostas> respostas_;
    QList<QString> modais_;
};

// Runs before each test. The screen is set to 1280x1024, so the screen check passes unless a test
// sets less. Every modal dialog is recorded and rejected at once, so no test blocks on a window.
void TstMenu::init()
{
    vmtest::registroTemporario();
    banco_ = std::make_unique<vmtest::BancoTeste>();
    respostas_ = std::make_unique<vmtest::Respostas>();
    modais_.clear();
    TfrmMenu::definirTamanhoTela([] { return QSize(1280, 1024); });
    TfrmMenu::definirPastaPrograma(banco_->pasta() + QLatin1Char('/'));
    Modal::definirExecutor([this](QDialog &janela) {
        modais_ << janela.objectName() + QLatin1Char('|') + janela.windowTitle();
        return int(QDialog::Rejected);
    });
}

void TstMenu::cleanup()
{
    // The executor is cleared before the objects are destroyed, because the init lambda captures
    // this.
    Modal::definirExecutor({});
    respostas_.reset();
    banco_.reset();
}

// With no CaminhoBD stored, the menu tries the loopback server at the program folder, which here
// is the test database's folder. This needs a running server.
void TstMenu::withoutKeyFallsBackToTheLoopbackServer()
{
    if (!vmtest::servidorDisponivel())
        QSKIP("the loopback Firebird server is not running (scripts/firebird-server start)");
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    // The folder keeps its case on a file system that does not ignore it.
    const QString esperado = QStringLiteral("127.0.0.1:") + banco_->pasta() + QStringLiteral("/DADOS.FDB");
    QCOMPARE(caminhoBD(), esperado);
    // The fallback is reported with exactly one Atencao message quoting the location, and the
    // location is then stored.
    QCOMPARE(respostas_->mensagens().size(), 1);
    QCOMPARE(respostas_->mensagens()[0].tipo, Mensagens::Tipo::Atencao);
    QCOMPARE(respostas_->ultima(),
             QStringLiteral("ATENÇÃO, o sistema foi configurado para acesar os dados em ") + esperado
                 + QStringLiteral(". Caso esse não seja o caminho correto para o banco de dados verifique sua conexão "
                                  "de rede, ou entre em contato com o seu administrador de rede."));
    QVERIFY(menu.banco().isConnected());
    QCOMPARE(menu.findChild<QLabel *>("pnlConexao")->text(), QStringLiteral("CONECTADO EM : ") + esperado);
    QVERIFY(menu.DataAtual().isValid());
}

void TstMenu::validKeyConnectsWithoutWarning()
{
    // A stored path that opens gives no message at all.
    Registro::gravarCaminhoBD(banco_->caminho());
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    QVERIFY(respostas_->mensagens().isEmpty());
    QCOMPARE(caminhoBD(), banco_->caminho());
    QCOMPARE(menu.findChild<QLabel *>("pnlConexao")->text(), QStringLiteral("CONECTADO EM : ") + banco_->caminho());
    // The date label uses the Brazilian Portuguese long format.
    const QString hoje = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(QDate::currentDate(), QLocale::LongFormat);
    QCOMPARE(menu.findChild<QLabel *>("pnlData")->text(), hoje);
    QCOMPARE(menu.DataAtual().date(), QDate::currentDate());
}

void TstMenu::unreachableFallbackIsReportedAndEnds_data()
{
    QTest::addColumn<QString>("configurado");
    // In both rows, the fallback in the empty program folder fails as well, so nothing opens.
    QTest::newRow("a location that fails") << QStringLiteral("/nao/existe/DADOS.FDB");
    QTest::newRow("no location at all") << QString();
}

void TstMenu::unreachableFallbackIsReportedAndEnds()
{
    QFETCH(QString, configurado);
    QTemporaryDir vazia;
    TfrmMenu::definirPastaPrograma(vazia.path() + QLatin1Char('/'));
    if (!configurado.isEmpty())
        Registro::gravarCaminhoBD(configurado);
    TfrmMenu menu;
    QVERIFY(!menu.FormCreate());
    QCOMPARE(respostas_->mensagens().size(), 1);
    QCOMPARE(respostas_->mensagens()[0].tipo, Mensagens::Tipo::Erro);
    // Both locations tried, each with the server's own text.
    const QString texto = respostas_->ultima();
    // Each location tried is followed by a newline. When nothing is stored, the placeholder
    // "(nenhum local configurado)" stands in the first place, and the fallback path appears after
    // a blank line.
    QVERIFY2(texto.startsWith(QStringLiteral("Não foi possível abrir o banco de dados. Locais tentados:\n\n")
                              + (configurado.isEmpty() ? QStringLiteral("(nenhum local configurado)") : configurado) + '\n'),
             qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("\n\n") + TfrmMenu::CaminhoAlternativo(vazia.path()) + '\n'), qPrintable(texto));
    QVERIFY(!menu.banco().isConnected());
    // The setting stays as it was, for the next start to try again.
    QCOMPARE(caminhoBD(), configurado);
}

// The timer fires after 1.5 s, while FormCreate is still waiting on the silent server. It reads
// the label of the visible frmConectando, then closes the server so the connection fails and
// FormCreate returns. This depends on events being processed during the wait.
void TstMenu::connectingSaysWhereWhileTheServerKeepsSilent()
{
    // A server that takes the connection and says nothing until it drops it.
    vmtest::ServidorMudo mudo;
    const QString lento = mudo.caminho();
    Registro::gravarCaminhoBD(lento);
    QTemporaryDir vazia;
    TfrmMenu::definirPastaPrograma(vazia.path() + QLatin1Char('/'));

    QString visto;
    // The lambda captures visto and mudo by reference, which is valid because both outlive
    // FormCreate.
    QTimer::singleShot(1500, [&] {
        for (QWidget *w : QApplication::allWidgets())
            if (w->objectName() == "frmConectando" && w->isVisible())
                visto = w->findChild<QLabel *>("lblConectando")->text();
        mudo.fechar();
    });
    TfrmMenu menu;
    QVERIFY(!menu.FormCreate());
    QVERIFY2(visto.contains(lento), qPrintable(visto));
    QCOMPARE(caminhoBD(), lento);
}

void TstMenu::ctrlAOpensHelpFromTheSearchBox()
{
    Registro::gravarCaminhoBD(banco_->caminho());
    UrlsAbertas urls;
    QDesktopServices::setUrlHandler("file", &urls, "abrir");
    // An empty INDEX.HTML is enough, since the help only needs the file to exist;
    // helpThatCannotOpenIsSaid shows a missing file is reported instead.
    QDir(banco_->pasta()).mkpath("HELP");
    QFile indice(banco_->pasta() + "/HELP/INDEX.HTML");
    QVERIFY(indice.open(QIODevice::WriteOnly));
    indice.close();
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    menu.show();
    // The window must be active for the key events to reach the focused search box.
    QApplication::setActiveWindow(&menu);
    auto *busca = menu.findChild<QLineEdit *>("txtBusca");
    busca->setFocus();
    QTest::keyClicks(busca, "MA");
    // In the search box, Ctrl+A opens the help instead of selecting all, which is why no text may
    // be selected afterwards.
    QTest::keyClick(busca, Qt::Key_A, Qt::ControlModifier);
    // The handler is removed before the checks, so a failing QCOMPARE cannot leave it pointing at
    // urls after urls is destroyed.
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(urls.urls.size(), 1);
    QVERIFY(urls.urls[0].toLocalFile().endsWith("HELP/INDEX.HTML"));
    QVERIFY(!busca->hasSelectedText());
}

void TstMenu::screenCheck_data()
{
    QTest::addColumn<QSize>("tela");
    QTest::addColumn<bool>("aceita");
    // The boundary: 1024x768 passes, 1024x600 fails on height alone, and 800x600 fails on both.
    QTest::newRow("1024x768") << QSize(1024, 768) << true;
    QTest::newRow("1024x600") << QSize(1024, 600) << false;
    QTest::newRow("800x600") << QSize(800, 600) << false;
}

void TstMenu::screenCheck()
{
    QFETCH(QSize, tela);
    QFETCH(bool, aceita);
    Registro::gravarCaminhoBD(banco_->caminho());
    TfrmMenu::definirTamanhoTela([tela] { return tela; });
    TfrmMenu menu;
    QCOMPARE(menu.FormCreate(), aceita);
    // A refused screen leaves the database unconnected.
    QCOMPARE(menu.banco().isConnected(), aceita);
    if (aceita)
        QVERIFY(respostas_->mensagens().isEmpty());
    else
        QCOMPARE(respostas_->textos(), QStringList{"A resolução Mínima para a execução do programa é de 1024x768."});
}

void TstMenu::closingAsksAndNoKeepsTheWindow()
{
    Registro::gravarCaminhoBD(banco_->caminho());
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    menu.show();
    // Answering "no" to the closing question keeps the window and its connection; "yes" then lets
    // close() succeed.
    respostas_->responder(false);
    menu.findChild<QPushButton *>("btnSair")->click();
    QCOMPARE(respostas_->ultima(), QStringLiteral("Tem certeza que deseja encerrar o Varimeta?"));
    QVERIFY(menu.isVisible());
    QVERIFY(menu.banco().isConnected());
    respostas_->responder(true);
    QVERIFY(menu.close());
    QVERIFY(!menu.isVisible());
}
void TstMenu::olderDatabaseIsBroughtUpToDateAtStart()
{
    // The database is first turned into the older version's layout.
    comoVersaoAnterior(banco_->caminho());
    Registro::gravarCaminhoBD(banco_->caminho());
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    QVERIFY(respostas_->mensagens().isEmpty());
    // The start brings the database up to date without any message; CRE_REF_I is then readable and
    // holds 0.
    QCOMPARE(vmtest::consultar(menu.banco(), "SELECT CRE_REF_I FROM CONFIG_RELATORIOS").asInt(), 0);
}

// Not upgraded, the database is not worked on; the registry still names it.
void TstMenu::unalterableOlderDatabaseEndsTheStart()
{
    comoVersaoAnterior(banco_->caminho());
    // A read-only file cannot be upgraded, so FormCreate must fail with one Erro message.
    vmtest::marcarSomenteLeitura(banco_->caminho());
    Registro::gravarCaminhoBD(banco_->caminho());
    TfrmMenu menu;
    QVERIFY(!menu.FormCreate());
    QCOMPARE(respostas_->mensagens().size(), 1);
    QCOMPARE(respostas_->mensagens()[0].tipo, Mensagens::Tipo::Erro);
    QVERIFY2(respostas_->ultima().startsWith(QStringLiteral("Não foi possível atualizar o banco de dados ")),
             qPrintable(respostas_->ultima()));
    QCOMPARE(caminhoBD(), banco_->caminho());
}

void TstMenu::listOrderFollowsTheSettings_data()
{
    QTest::addColumn<int>("ordem");
    QTest::addColumn<QList<int>>("codigos");
    // By name: ANA(3), BEATRIZ(1), CARLOS(2), DANIEL(4). By appointment, DANIEL's NULL comes
    // first. CARLOS and ANA share 10/01/2027, and the hour puts 08:00 before 10:30; BEATRIZ's
    // March date comes last.
    QTest::newRow("by name") << 0 << QList<int>{3, 1, 2, 4};
    // NULL appointments come first in ascending order.
    QTest::newRow("by next appointment") << 1 << QList<int>{4, 2, 3, 1};
    // Only 0 orders by name, so 7 behaves like 1.
    QTest::newRow("any other value means by appointment") << 7 << QList<int>{4, 2, 3, 1};
}

void TstMenu::listOrderFollowsTheSettings()
{
    QFETCH(int, ordem);
    QFETCH(QList<int>, codigos);
    {
        // The preparing connection is scoped so it is gone before the menu connects.
        db::Database preparo;
        preparo.connect(banco_->caminho());
        inserirPaciente(preparo, 1, "BEATRIZ", QDate(2027, 3, 1), QTime(9, 0));
        inserirPaciente(preparo, 2, "CARLOS", QDate(2027, 1, 10), QTime(8, 0));
        inserirPaciente(preparo, 3, "ANA", QDate(2027, 1, 10), QTime(10, 30));
        inserirPaciente(preparo, 4, "DANIEL");
        vmtest::executar(preparo, "UPDATE CONFIG_RELATORIOS SET CRE_ORD_M = :O", {{"O", ordem}});
    }
    Registro::gravarCaminhoBD(banco_->caminho());
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    QList<int> lidos;
    for (int i = 0; i < menu.lista().rowCount(); ++i)
        lidos << menu.lista().linha(i).codigo;
    QCOMPARE(lidos, codigos);
    // Shown as the grid shows them: date, hours and minutes, empty for NULL.
    const QModelIndex carlos = menu.lista().index(lidos.indexOf(2), ListaPacientes::ProxConsulta);
    QCOMPARE(carlos.data().toString(), QStringLiteral("10/01/2027"));
    QCOMPARE(carlos.siblingAtColumn(ListaPacientes::Hora).data().toString(), QStringLiteral("08:00"));
    // DANIEL has no appointment, so his date cell is empty.
    QCOMPARE(menu.lista().index(lidos.indexOf(4), ListaPacientes::ProxConsulta).data().toString(), QString());
}

void TstMenu::orderChangeWaitsForTheNextConnection()
{
    {
        db::Database preparo;
        preparo.connect(banco_->caminho());
        inserirPaciente(preparo, 1, "ANA", QDate(2027, 3, 1));
        inserirPaciente(preparo, 2, "BIA", QDate(2027, 1, 1));
    }
    Registro::gravarCaminhoBD(banco_->caminho());
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    // The executor is replaced after FormCreate, so the start is unaffected. It stands in for the
    // settings window: it writes the new order and accepts.
    Modal::definirExecutor([&](QDialog &) {
        // The settings window changes the order to "by next appointment".
        vmtest::executar(menu.banco(), "UPDATE CONFIG_RELATORIOS SET CRE_ORD_M = 1");
        return int(QDialog::Accepted);
    });
    menu.findChild<QPushButton *>("btnConfiguracoes")->click();
    // The list is re-read after the window closes, but still by name. The new order applies only
    // after BancoDeDadosAfterConnect, which puts BIA (January) first.
    QCOMPARE(menu.lista().linha(0).nome, QStringLiteral("ANA"));  // refreshed, same order
    menu.banco().disconnect();
    menu.banco().connect(banco_->caminho());
    menu.BancoDeDadosAfterConnect();
    QCOMPARE(menu.lista().linha(0).nome, QStringLiteral("BIA"));
}

void TstMenu::searchMovesTheSelection()
{
    {
        db::Database preparo;
        preparo.connect(banco_->caminho());
        inserirPaciente(preparo, 1, "MARIA SOUZA", QDate(2027, 5, 1));
        inserirPaciente(preparo, 2, "MARCOS LIMA", QDate(2027, 2, 1));
        inserirPaciente(preparo, 3, "MARIANA D'AVILA", QDate(2027, 1, 1));
        inserirPaciente(preparo, 4, "D'AVILA, JOANA");
        inserirPaciente(preparo, 5, "PEDRO MA");
        // The order is by appointment, so JOANA and PEDRO (NULL) come first, then MARIANA
        // (January), MARCOS (February) and MARIA (May).
        vmtest::executar(preparo, "UPDATE CONFIG_RELATORIOS SET CRE_ORD_M = 1");
    }
    Registro::gravarCaminhoBD(banco_->caminho());
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    menu.show();
    auto *busca = menu.findChild<QLineEdit *>("txtBusca");
    auto *grade = menu.findChild<QTableView *>("grdResultado");
    auto nomeSelecionado = [&] { return menu.lista().linha(grade->currentIndex().row()).nome; };

    // By appointment, the first "MA…" is MARIANA (January), not MARCOS.
    QTest::keyClicks(busca, "ma");
    // The typed lowercase letters are shown in uppercase.
    QCOMPARE(busca->text(), QStringLiteral("MA"));
    // Matching is by prefix from the top of the list: JOANA does not start with "MA", and neither
    // does "PEDRO MA". MARIANA is the first that does.
    QCOMPARE(nomeSelecionado(), QStringLiteral("MARIANA D'AVILA"));
    QTest::keyClicks(busca, "rc");
    // "MARC" then matches MARCOS.
    QCOMPARE(nomeSelecionado(), QStringLiteral("MARCOS LIMA"));
    // No such name: the selection stays.
    QTest::keyClicks(busca, "x");
    QCOMPARE(nomeSelecionado(), QStringLiteral("MARCOS LIMA"));
    // Blanks and apostrophes are part of the text typed.
    busca->clear();
    QTest::keyClicks(busca, "d'a");
    QCOMPARE(nomeSelecionado(), QStringLiteral("D'AVILA, JOANA"));
    busca->clear();
    // "PEDRO MA" is found with its blank as a whole-name prefix.
    QTest::keyClicks(busca, "pedro ma");
    QCOMPARE(nomeSelecionado(), QStringLiteral("PEDRO MA"));
}

void TstMenu::firstLetterReadsTheListAgain()
{
    // Two connections share one database here, so a running server is needed.
    if (!vmtest::servidorDisponivel())
        QSKIP("the loopback Firebird server is not running (scripts/firebird-server start)");
    Registro::gravarCaminhoBD(banco_->caminhoServidor());
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    menu.show();
    // The list is read while the table is still empty.
    QCOMPARE(menu.lista().rowCount(), 0);
    // Another workstation adds a patient.
    db::Database outra;
    outra.connect(banco_->caminhoServidor());
    inserirPaciente(outra, 1, "ZULEICA");
    auto *busca = menu.findChild<QLineEdit *>("txtBusca");
    QTest::keyClicks(busca, "z");
    // The first letter typed reads the list again, so the patient added by the other connection
    // appears.
    QCOMPARE(menu.lista().rowCount(), 1);
    inserirPaciente(outra, 2, "ZORAIDE");
    QTest::keyClicks(busca, "o");  // not a first letter: no re-read
    QCOMPARE(menu.lista().rowCount(), 1);
    busca->clear();
    QTest::keyClicks(busca, "z");
    // After clearing, "z" is a first letter again, so the re-read brings ZORAIDE in, and the
    // search selects her.
    QCOMPARE(menu.lista().rowCount(), 2);
    QCOMPARE(menu.lista().linha(menu.findChild<QTableView *>("grdResultado")->currentIndex().row()).nome,
             QStringLiteral("ZORAIDE"));
}

void TstMenu::keysMoveBetweenSearchAndList()
{
    Registro::gravarCaminhoBD(banco_->caminho());
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    menu.show();
    QApplication::setActiveWindow(&menu);
    auto *busca = menu.findChild<QLineEdit *>("txtBusca");
    auto *grade = menu.findChild<QTableView *>("grdResultado");

    // An empty list: Enter and a double-click open nothing.
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Return);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(modais_.isEmpty());
    QVERIFY(respostas_->mensagens().isEmpty());

    busca->setFocus();
    // Enter in the search box moves the focus to the grid, and Ctrl+Enter in the grid moves it
    // back.
    QTest::keyClick(busca, Qt::Key_Return);
    QVERIFY(grade->hasFocus());
    QTest::keyClick(grade, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(busca->hasFocus());
}

void TstMenu::aboutNewsHelpAndSearches()
{
    Registro::gravarCaminhoBD(banco_->caminho());
    UrlsAbertas urls;
    // Both the local help and the https link in the news page go to the recording handler, so no
    // browser starts.
    QDesktopServices::setUrlHandler("file", &urls, "abrir");
    QDesktopServices::setUrlHandler("https", &urls, "abrir");
    QDir(banco_->pasta()).mkpath("HELP");
    QFile pagina(banco_->pasta() + "/HELP/NOVIDADES.HTML");
    QVERIFY(pagina.open(QIODevice::WriteOnly));
    pagina.write("<html><body><h1>Novidades</h1><a href=\"https://example.com/x\">site</a></body></html>");
    pagina.close();
    QFile indice(banco_->pasta() + "/HELP/INDEX.HTML");
    QVERIFY(indice.open(QIODevice::WriteOnly));
    indice.close();

    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    menu.findChild<QPushButton *>("btnAjuda")->click();
    // The help is the first URL opened: the INDEX.HTML in the program folder.
    QCOMPARE(urls.urls.value(0), QUrl::fromLocalFile(banco_->pasta() + "/HELP/INDEX.HTML"));

    menu.findChild<QPushButton *>("btnSobre")->click();
    menu.findChild<QPushButton *>("btnNews")->click();
    menu.findChild<QPushButton *>("btnPesquisas")->click();
    // Each button runs its window through Modal, in click order, recorded as objectName|title.
    QCOMPARE(modais_, (QStringList{"frmSobre|Sobre o Varimeta", "frmNews|Novidades do Varimeta",
                                   "frmPesquisas|Pesquisas de Consultas / Financeiro"}));

    // The windows are built here directly to check their own contents outside the menu.
    TfrmSobre sobre;
    QVERIFY(sobre.findChild<QLabel *>("lblBuild")->text() == "Build 2.0.003");
    TfrmNews news;
    QCOMPARE(news.size(), QSize(742, 473));
    QVERIFY(news.navegador()->toPlainText().contains("Novidades"));
    // Emitting anchorClicked stands for a click on the link, which must reach the desktop handler
    // as the second URL.
    emit news.navegador()->anchorClicked(QUrl("https://example.com/x"));
    QCOMPARE(urls.urls.value(1), QUrl("https://example.com/x"));
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("https");
    QVERIFY(respostas_->mensagens().isEmpty());
}

// A missing help folder, and a desktop with no browser to hand the page to
// (the offscreen platform has none), are said rather than ignored.
void TstMenu::helpThatCannotOpenIsSaid()
{
    // The path is written directly under its stored name.
    GravaRegistro(kChaveRegistro, true, banco_->caminho(), QStringLiteral("CaminhoBD"));
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    const QString pagina = banco_->pasta() + "/HELP/INDEX.HTML";
    menu.findChild<QPushButton *>("btnAjuda")->click();
    // First click: there is no HELP folder, so the message names the full page path.
    QCOMPARE(respostas_->ultima(), "A ajuda não foi encontrada na pasta do programa (" + pagina +
                                       "). Instale o programa novamente.");

    QDir(banco_->pasta()).mkpath("HELP");
    QFile indice(pagina);
    QVERIFY(indice.open(QIODevice::WriteOnly));
    indice.close();
    menu.findChild<QPushButton *>("btnAjuda")->click();
    // Second click: the file exists, but the offscreen platform has no browser, so a second
    // message follows.
    QCOMPARE(respostas_->ultima(), "Não foi possível abrir " + pagina +
                                       " no navegador padrão. Verifique se há um navegador instalado e abra o "
                                       "endereço nele.");
    QCOMPARE(respostas_->mensagens().size(), 2);
}

void TstMenu::openingAPatientFromTheList()
{
    {
        db::Database preparo;
        preparo.connect(banco_->caminho());
        inserirPaciente(preparo, 1, "ANA D'AVILA");
        inserirPaciente(preparo, 2, "BRUNO");
    }
    Registro::gravarCaminhoBD(banco_->caminho());
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    menu.show();
    QApplication::setActiveWindow(&menu);
    auto *busca = menu.findChild<QLineEdit *>("txtBusca");
    auto *grade = menu.findChild<QTableView *>("grdResultado");
    QList<int> codigos;
    // Records each window's title and the patient code it was opened with; a window that is not a
    // patient window records -1.
    Modal::definirExecutor([&](QDialog &janela) {
        auto *paciente = qobject_cast<TfrmPaciente *>(&janela);
        modais_ << janela.windowTitle();
        codigos << (paciente ? paciente->CodigoPaciente() : -1);
        return int(QDialog::Rejected);
    });

    QTest::keyClicks(busca, "br");
    QTest::keyClick(busca, Qt::Key_Return);
    // "br" selected BRUNO, and Enter moved the focus to the grid; Shift+Enter there opens the
    // selected patient.
    QTest::keyClick(grade, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(modais_, QStringList{"BRUNO"});
    // Back from the window: the search is empty and focused.
    QVERIFY(busca->text().isEmpty());
    QVERIFY(busca->hasFocus());

    grade->selectRow(0);
    // Key_Enter, the keypad key, opens row 0, ANA (code 1).
    QTest::keyClick(grade, Qt::Key_Enter);
    const QRect linha = grade->visualRect(menu.lista().index(1, ListaPacientes::Nome));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, linha.center());
    // The single click selects row 1, and the double-click opens BRUNO again. That gives codes 2,
    // 1, 2.
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, linha.center());
    QCOMPARE(modais_, (QStringList{"BRUNO", "ANA D'AVILA", "BRUNO"}));
    QCOMPARE(codigos, (QList<int>{2, 1, 2}));
}

// The list was read before another station deleted the patient: opening it
// says so, shows no window and reads the list again.
void TstMenu::patientDeletedElsewhereIsNotOpened()
{
    // This connection stays open, so its DELETE comes after the menu has already read the list.
    db::Database outra;
    outra.connect(banco_->caminho());
    inserirPaciente(outra, 1, "ANA");
    inserirPaciente(outra, 2, "BRUNO");
    Registro::gravarCaminhoBD(banco_->caminho());
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    auto *grade = menu.findChild<QTableView *>("grdResultado");
    QCOMPARE(menu.lista().rowCount(), 2);

    vmtest::executar(outra, "DELETE FROM PACIENTES WHERE PAC_COD__ = 2");
    grade->selectRow(1);
    // The signal is emitted directly, without mouse events.
    grade->doubleClicked(grade->currentIndex());
    QCOMPARE(respostas_->textos(), QStringList{"O paciente não existe mais: foi excluído em outra estação."});
    QCOMPARE(respostas_->mensagens()[0].tipo, Mensagens::Tipo::Informacao);
    QVERIFY(modais_.isEmpty());
    // After the message, the list is read again and holds only ANA.
    QCOMPARE(menu.lista().rowCount(), 1);
}

void TstMenu::newPatientFromTheCommand()
{
    Registro::gravarCaminhoBD(banco_->caminho());
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    menu.show();
    bool editando = false;
    Modal::definirExecutor([&](QDialog &janela) {
        auto *paciente = qobject_cast<TfrmPaciente *>(&janela);
        // In an empty table, the new patient is expected to get code 1, and the window opens in
        // edit mode.
        editando = paciente && paciente->EditandoPaciente() && paciente->CodigoPaciente() == 1;
        // The user names the patient and confirms.
        janela.findChild<QLineEdit *>("txtNome")->setText("CLARA");
        janela.findChild<QPushButton *>("btnConfirmar")->click();
        return int(QDialog::Accepted);
    });
    menu.findChild<QPushButton *>("btnIncluir")->click();
    QVERIFY(editando);
    QVERIFY2(respostas_->mensagens().isEmpty(), qPrintable(respostas_->textos().join('|')));
    // The list shows the new patient at once.
    QCOMPARE(menu.lista().rowCount(), 1);
    QCOMPARE(menu.lista().linha(0).nome, QStringLiteral("CLARA"));
}

void TstMenu::twoStationsCreatingAPatientAtOnce()
{
    if (!vmtest::servidorDisponivel())
        QSKIP("the loopback Firebird server is not running (scripts/firebird-server start)");
    // Both menus connect to the same server database, each as its own station.
    Registro::gravarCaminhoBD(banco_->caminhoServidor());
    TfrmMenu estacao1, estacao2;
    QVERIFY(estacao1.FormCreate());
    QVERIFY(estacao2.FormCreate());
    int abertas = 0;
    Modal::definirExecutor([&](QDialog &janela) {
        ++abertas;
        // Only the first window does the work. The second click happens inside the first window's
        // run, before PRIMEIRA is confirmed, so both stations reach the same code.
        if (abertas == 1) {
            // While the first station's new patient is still uncommitted,
            // the second station begins one too and computes the same code.
            estacao2.findChild<QPushButton *>("btnIncluir")->click();
            janela.findChild<QLineEdit *>("txtNome")->setText("PRIMEIRA");
            janela.findChild<QPushButton *>("btnConfirmar")->click();
        }
        return int(QDialog::Accepted);
    });
    estacao1.findChild<QPushButton *>("btnIncluir")->click();
    // The second station fails with a primary-key or lock-conflict error before its window shows,
    // leaving exactly one row, PRIMEIRA.
    QCOMPARE(abertas, 1);  // the second station's window was never shown
    QCOMPARE(respostas_->mensagens().size(), 1);
    QCOMPARE(respostas_->mensagens()[0].tipo, Mensagens::Tipo::Erro);
    QVERIFY2(respostas_->ultima().contains("PK_PACIENTES") || respostas_->ultima().contains("lock conflict"),
             qPrintable(respostas_->ultima()));
    QCOMPARE(vmtest::consultar(estacao1.banco(), "SELECT COUNT(*) FROM PACIENTES").asInt(), 1);
    QCOMPARE(vmtest::consultar(estacao1.banco(), "SELECT PAC_NOM__ FROM PACIENTES").asString(), QStringLiteral("PRIMEIRA"));
}

QTEST_MAIN(TstMenu)
#include "tst_menu.moc"
