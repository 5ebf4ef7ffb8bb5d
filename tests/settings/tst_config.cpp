// The settings window against a real database and a registry of its own:
// the three sections' alter / confirm / cancel, the logo, the location, the
// extra-field check boxes, the closing guard and two workstations.

#include "Fixture.h"

#include "common/Registro.h"
#include "db/ConfigRelatorios.h"
#include "db/Trava.h"
#include "settings/TfrmConfig.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

class TstConfig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Clears the file-chooser hook so that no later test calls a lambda holding references to a
    // finished test's locals. It then releases everything in reverse order of creation: window,
    // connection, test base.
    void cleanup();
    void blankLogoIsOnePixel24BitBitmap();
    void opensReadOnlyWithRowAndLocation();
    void generalConfirmWritesRowAndLocation();
    void generalCancelRestoresEverything();
    void generalSectionChoosesTheChildrensReference();
    void emptyLogoIsStoredAsBlankBitmap();
    void loadedLogoIsStoredAsTheFileHasIt();
    void unusableLogoFileIsRefusedWithAMessage_data();
    void unusableLogoFileIsRefusedWithAMessage();
    void extraSectionsWriteFlagsAndNames();
    void extraCheckBoxesFocusOrEmptyTheirName();
    void emptyTableGetsTheRowInserted();
    void leavingWhileEditingIsRefused_data();
    void leavingWhileEditingIsRefused();
    void secondStationIsRefusedUntilTheFirstEnds();
    void sectionsOfTwoStationsKeepEachOthersColumns();

private:
    // Test database file, created anew for each test in init and removed in cleanup.
    std::unique_ptr<vmtest::BancoTeste> base_;
    // Connection used by the window under test and by every check on the stored row.
    std::unique_ptr<db::Database> banco_;
    std::unique_ptr<TfrmConfig> janela_;

    // Finds a widget of the window by object name. A misspelt or renamed name yields null, and the
    // call made on it then fails in the test itself.
    template <typename T = QWidget>
    T *w(const char *nome) { return janela_->findChild<T *>(QString::fromLatin1(nome)); }
    // Goes through click(), so a disabled button does nothing, just as for a user.
    void clicar(const char *nome) { w<QPushButton>(nome)->click(); }
    // Builds the new window before the old one in janela_ is destroyed, so two windows exist for a
    // moment. A given connection stands in for another station.
    void abrir(db::Database *banco = nullptr)
    {
        janela_ = std::make_unique<TfrmConfig>(banco ? *banco : *banco_);
        janela_->show();
    }
    // The column name goes into the SQL text as is. With no WHERE clause, every check relies on
    // the table holding a single row.
    db::Field coluna(const char *nome)
    {
        return vmtest::consultar(*banco_, QStringLiteral("SELECT %1 FROM CONFIG_RELATORIOS").arg(QLatin1String(nome)));
    }
};

void TstConfig::init()
{
    // Each test gets its own registry, so locations written by one test never reach the next.
    vmtest::registroTemporario();
    base_ = std::make_unique<vmtest::BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(base_->caminho());
    // Written before the window opens, since the window reads the location when it is built.
    Registro::gravarCaminhoBD(QStringLiteral("localhost:/srv/Dados/DADOS.FDB"));
    // Known starting row: extra A2 on and named, ordering 0 (shown as rdbNome), no logo. The flag
    // is stored as the text '1', not a number.
    vmtest::executar(*banco_, "UPDATE CONFIG_RELATORIOS SET CRE_E2A_U = '1', CRE_E2A_N = 'PESCOÇO', CRE_ORD_M = 0, CRE_LOG__ = NULL");
    // Every test starts with a fresh window on that row.
    abrir();
}

void TstConfig::cleanup()
{
    TfrmConfig::definirSeletorArquivo({});
    janela_.reset();
    banco_.reset();
    base_.reset();
}

// The expected 58 bytes are a 14-byte file header, a 40-byte info header and one 3-byte pixel
// padded to a 4-byte row. In that layout, offset 28 holds the bits per pixel, and offsets 38 and
// 42 hold the horizontal and vertical resolution in pixels per metre.
void TstConfig::blankLogoIsOnePixel24BitBitmap()
{
    const QByteArray b = config::logoBranco();
    QCOMPARE(b.size(), 58);
    QVERIFY(b.startsWith("BM"));
    QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 28), quint16(24));
    QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 38), quint32(11811));
    QCOMPARE(qFromLittleEndian<quint32>(b.constData() + 42), quint32(11811));
    const QImage i = QImage::fromData(b, "BMP");
    QCOMPARE(i.size(), QSize(1, 1));
    QCOMPARE(i.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(i.dotsPerMeterX(), 11811);
}

// Every section opens read-only and shows the stored row: A2 is checked because CRE_E2A_U is '1',
// and A1 is not.
void TstConfig::opensReadOnlyWithRowAndLocation()
{
    QCOMPARE(janela_->windowTitle(), QStringLiteral("Configurações Gerais do Sistema"));
    auto *paginas = w<QTabWidget>("pgcConfig");
    QCOMPARE(paginas->count(), 3);
    QCOMPARE(paginas->currentIndex(), 0);
    QCOMPARE(paginas->tabText(1), QStringLiteral("       Configuração dos Planos de  Alimentação      "));
    QCOMPARE(w<QPlainTextEdit>("txtCabecalho")->toPlainText(), coluna("CRE_CAB__").asString());
    QVERIFY(w<QPlainTextEdit>("txtCabecalho")->isReadOnly());
    QVERIFY(w<QLineEdit>("txtCaminhoBD")->isReadOnly());
    QCOMPARE(w<QLineEdit>("txtCaminhoBD")->text(), QStringLiteral("localhost:/srv/Dados/DADOS.FDB"));
    QVERIFY(w<QCheckBox>("chkExtraA2")->isChecked());
    QVERIFY(!w<QCheckBox>("chkExtraA1")->isChecked());
    QCOMPARE(w<QLineEdit>("txtExtraA2")->text(), QStringLiteral("PESCOÇO"));
    QVERIFY(w<QLineEdit>("txtExtraA2")->isReadOnly());
    QVERIFY(w<QRadioButton>("rdbNome")->isChecked());
    // Removing the photo is only offered while the general section is being edited.
    QVERIFY(!w<QAction>("mniRetirarFoto")->isEnabled());
    QVERIFY(!w<QPushButton>("btnConfirmarGeral")->isVisible());
    // A click on a read-only check box changes nothing.
    QTest::mouseClick(w("chkExtraA1"), Qt::LeftButton);
    QVERIFY(!w<QCheckBox>("chkExtraA1")->isChecked());
}

// Alterar enables only its own section, disables the other sections' Alterar, and puts the focus
// on the header.
void TstConfig::generalConfirmWritesRowAndLocation()
{
    clicar("btnAlterarGeral");
    QVERIFY(janela_->editando(TfrmConfig::Geral));
    QVERIFY(w<QPushButton>("btnConfirmarGeral")->isVisible());
    QVERIFY(!w<QPushButton>("btnAlterarAntropometria")->isEnabled());
    QCOMPARE(janela_->focusWidget(), w("txtCabecalho"));
    w<QPlainTextEdit>("txtCabecalho")->setPlainText(QStringLiteral("Dra. Ana — Nutrição\nCRN 1234"));
    w<QPlainTextEdit>("txtRodape")->setPlainText(QStringLiteral("Rua A, 1"));
    auto *local = w<QLineEdit>("txtCaminhoBD");
    local->clear();
    // Typed key by key, so the field's text-change handling runs as it would for a user.
    QTest::keyClicks(local, "servidor:/home/Dados/dados.fdb");
    w<QRadioButton>("rdbProximaConsulta")->click();
    clicar("btnConfirmarGeral");

    QVERIFY(!janela_->editando(TfrmConfig::Geral));
    QVERIFY(w<QPushButton>("btnAlterarAntropometria")->isEnabled());
    QVERIFY(w<QPlainTextEdit>("txtCabecalho")->isReadOnly());
    QCOMPARE(coluna("CRE_CAB__").asString(), QStringLiteral("Dra. Ana — Nutrição\nCRN 1234"));
    QCOMPARE(coluna("CRE_ROD__").asString(), QStringLiteral("Rua A, 1"));
    // Choosing the next consultation turns the ordering from the 0 set in init into 1.
    QCOMPARE(coluna("CRE_ORD_M").asInt(), 1);
    // The rest of the row is written back as it was.
    QCOMPARE(coluna("CRE_E2A_N").asString(), QStringLiteral("PESCOÇO"));
    QCOMPARE(coluna("CRE_E2A_U").asString(), QStringLiteral("1"));
    // A Linux path keeps its case: upper-casing it would name another file.
    QCOMPARE(Registro::caminhoBD(),
             Registro::caminhoIgnoraCaixa() ? QStringLiteral("SERVIDOR:/HOME/DADOS/DADOS.FDB")
                                          : QStringLiteral("servidor:/home/Dados/dados.fdb"));
}

// Cancel must undo the text, the location and a removed logo, and leave both the database and the
// registry as they were.
void TstConfig::generalCancelRestoresEverything()
{
    const QByteArray logo = config::logoBranco() + QByteArray("x");  // any bytes stand for the stored logo
    // These bytes differ from the blank bitmap, so a restored logo can be told apart from a
    // freshly blanked one.
    vmtest::executar(*banco_, "UPDATE CONFIG_RELATORIOS SET CRE_LOG__ = :L", {{"L", logo}});
    janela_.reset();
    // The window is reopened so that it loads this logo from the row.
    abrir();
    clicar("btnAlterarGeral");
    w<QPlainTextEdit>("txtCabecalho")->setPlainText(QStringLiteral("OUTRO"));
    w<QLineEdit>("txtCaminhoBD")->setText(QStringLiteral("outro:/x.fdb"));
    // Removing the photo replaces the logo in memory with the blank bitmap; nothing is written
    // yet.
    w<QAction>("mniRetirarFoto")->trigger();
    QCOMPARE(janela_->logo(), config::logoBranco());
    clicar("btnCancelarGeral");
    QCOMPARE(janela_->logo(), logo);
    QCOMPARE(coluna("CRE_LOG__").asBytes(), logo);
    QVERIFY(w<QPlainTextEdit>("txtCabecalho")->toPlainText() != QStringLiteral("OUTRO"));
    QCOMPARE(w<QLineEdit>("txtCaminhoBD")->text(), QStringLiteral("localhost:/srv/Dados/DADOS.FDB"));
    QCOMPARE(Registro::caminhoBD(), QStringLiteral("localhost:/srv/Dados/DADOS.FDB"));
    // Once the section is closed again, inserting a photo is disabled.
    QVERIFY(!w<QAction>("mniInserirFoto")->isEnabled());
}

void TstConfig::generalSectionChoosesTheChildrensReference()
{
    auto *cdc = w<QRadioButton>("rdbCdc");
    auto *oms = w<QRadioButton>("rdbOms");
    QCOMPARE(cdc->text(), QStringLiteral("CDC 2000 (percentis)"));
    QCOMPARE(oms->text(), QStringLiteral("OMS 2006/2007 (escore-z)"));
    QCOMPARE(w<QGroupBox>("rdgReferencia")->title(), QStringLiteral("Referência infantil de IMC:"));
    QVERIFY(cdc->isChecked());
    QTest::mouseClick(oms, Qt::LeftButton);
    QVERIFY(cdc->isChecked());  // read-only until the section is altered

    clicar("btnAlterarGeral");
    QTest::mouseClick(oms, Qt::LeftButton);
    clicar("btnConfirmarGeral");
    // Choosing OMS stores 1 in CRE_REF_I.
    QCOMPARE(coluna("CRE_REF_I").asInt(), 1);
    janela_.reset();
    // The reopened window shows OMS, so the choice is read back from the row.
    abrir();
    QVERIFY(w<QRadioButton>("rdbOms")->isChecked());

    clicar("btnAlterarGeral");
    QTest::mouseClick(w("rdbCdc"), Qt::LeftButton);
    // A cancelled change of reference leaves both the screen and the row on OMS.
    clicar("btnCancelarGeral");
    QVERIFY(w<QRadioButton>("rdbOms")->isChecked());
    QCOMPARE(coluna("CRE_REF_I").asInt(), 1);
}

void TstConfig::emptyLogoIsStoredAsBlankBitmap()
{
    // Only the general section fills an empty logo.
    clicar("btnAlterarExames");
    // Confirming the exams section leaves a NULL logo as NULL.
    clicar("btnConfirmarExames");
    QVERIFY(coluna("CRE_LOG__").isNull());
    clicar("btnAlterarGeral");
    // Confirming the general section fills a NULL logo with the blank bitmap.
    clicar("btnConfirmarGeral");
    QCOMPARE(coluna("CRE_LOG__").asBytes(), config::logoBranco());
}

void TstConfig::loadedLogoIsStoredAsTheFileHasIt()
{
    QTemporaryDir pasta;
    QImage figura(40, 20, QImage::Format_RGB32);
    figura.fill(Qt::red);
    const QString jpeg = pasta.filePath("logo.jpg");
    QVERIFY(figura.save(jpeg, "JPG"));
    QString filtro;
    // The hook stands in for the file dialog; it records the filter it is given and returns the
    // JPEG path.
    TfrmConfig::definirSeletorArquivo([&](QWidget *, const QString &f) { filtro = f; return jpeg; });
    clicar("btnAlterarGeral");
    w<QAction>("mniInserirFoto")->trigger();
    QVERIFY(filtro.startsWith("All graphics ("));
    // The chosen picture is shown in the window before anything is confirmed.
    QVERIFY(!w<QLabel>("imgLogo")->pixmap().isNull());
    clicar("btnConfirmarGeral");
    QFile f(jpeg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The stored bytes equal the file's bytes, so a JPEG stays a JPEG rather than being converted.
    QCOMPARE(coluna("CRE_LOG__").asBytes(), f.readAll());
}

void TstConfig::unusableLogoFileIsRefusedWithAMessage_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("mensagem");
    // Each row pairs a file name with part of the expected message. sumiu.jpg is never created,
    // pasta.jpg is a folder, texto.jpg holds plain text, and grande.bmp is a real picture.
    QTest::newRow("missing") << "sumiu.jpg" << "Não foi possível ler o arquivo";
    QTest::newRow("a folder") << "pasta.jpg" << "Não foi possível ler o arquivo";
    QTest::newRow("not a picture") << "texto.jpg" << "não contém uma figura";
    QTest::newRow("over 2 MB") << "grande.bmp" << "tem mais de 2 MB";
}

void TstConfig::unusableLogoFileIsRefusedWithAMessage()
{
    QFETCH(QString, arquivo);
    QFETCH(QString, mensagem);
    QTemporaryDir pasta;
    QVERIFY(QDir(pasta.path()).mkdir("pasta.jpg"));
    QFile texto(pasta.filePath("texto.jpg"));
    QVERIFY(texto.open(QIODevice::WriteOnly));
    texto.write("CABEÇALHO DO RELATÓRIO\n");
    texto.close();
    // A real picture, just past the limit.
    QImage grande(1000, 700, QImage::Format_RGB888);
    grande.fill(Qt::blue);
    QVERIFY(grande.save(pasta.filePath("grande.bmp"), "BMP"));
    // 1000 × 700 pixels × 3 bytes is 2,100,000 bytes of pixels, plus the header. That is over 2 ×
    // 1024 × 1024 = 2,097,152. Rows of 3000 bytes need no padding.
    QVERIFY(QFileInfo(pasta.filePath("grande.bmp")).size() > 2 * 1024 * 1024);

    const QByteArray anterior = config::logoBranco();
    vmtest::executar(*banco_, "UPDATE CONFIG_RELATORIOS SET CRE_LOG__ = :L", {{"L", anterior}});
    // Reopening loads the stored blank logo, which the refused file must not replace.
    abrir();
    // Records the messages shown while it exists, so the test can count them and read their text.
    vmtest::Respostas respostas;
    TfrmConfig::definirSeletorArquivo([&](QWidget *, const QString &) { return pasta.filePath(arquivo); });
    clicar("btnAlterarGeral");
    w<QAction>("mniInserirFoto")->trigger();
    // Exactly one message is shown, and it names the file that was refused.
    QCOMPARE(respostas.mensagens().size(), 1);
    QVERIFY2(respostas.ultima().contains(mensagem), qPrintable(respostas.ultima()));
    QVERIFY(respostas.ultima().contains(arquivo));
    QCOMPARE(janela_->logo(), anterior);
    clicar("btnConfirmarGeral");
    // Confirming after a refusal stores the previous logo unchanged.
    QCOMPARE(coluna("CRE_LOG__").asBytes(), anterior);
}

void TstConfig::extraSectionsWriteFlagsAndNames()
{
    clicar("btnAlterarAntropometria");
    // Altering the anthropometry section switches to its tab (index 2) and focuses its first check
    // box.
    QCOMPARE(w<QTabWidget>("pgcConfig")->currentIndex(), 2);
    QCOMPARE(janela_->focusWidget(), w("chkExtraA1"));
    QVERIFY(!w<QPushButton>("btnAlterarGeral")->isEnabled());
    QTest::mouseClick(w("chkExtraA1"), Qt::LeftButton);
    QTest::keyClicks(w("txtExtraA1"), "Coxa");
    clicar("btnConfirmarAntropometria");
    // Flags are stored as the text "1" or "0", and names as they were typed.
    QCOMPARE(coluna("CRE_E1A_U").asString(), QStringLiteral("1"));
    QCOMPARE(coluna("CRE_E1A_N").asString(), QStringLiteral("Coxa"));
    QVERIFY(w<QLineEdit>("txtExtraA1")->isReadOnly());

    clicar("btnAlterarExames");
    QTest::mouseClick(w("chkExtraE3"), Qt::LeftButton);
    QTest::keyClicks(w("txtExtraE3"), "VITAMINA D");
    // Cancel unchecks the box, empties the name and leaves the stored flag at "0".
    clicar("btnCancelarExames");
    QVERIFY(!w<QCheckBox>("chkExtraE3")->isChecked());
    QCOMPARE(w<QLineEdit>("txtExtraE3")->text(), QString());
    QCOMPARE(coluna("CRE_E3E_U").asString(), QStringLiteral("0"));
}

void TstConfig::extraCheckBoxesFocusOrEmptyTheirName()
{
    clicar("btnAlterarAntropometria");
    // Unchecking a box clears its name. Checking it again leaves the name empty and moves the
    // focus to the name field.
    QTest::mouseClick(w("chkExtraA2"), Qt::LeftButton);  // was on: off empties the name
    QCOMPARE(w<QLineEdit>("txtExtraA2")->text(), QString());
    QTest::mouseClick(w("chkExtraA2"), Qt::LeftButton);  // on again: empty, with the focus
    QVERIFY(w<QCheckBox>("chkExtraA2")->isChecked());
    QCOMPARE(w<QLineEdit>("txtExtraA2")->text(), QString());
    QCOMPARE(janela_->focusWidget(), w("txtExtraA2"));
    QTest::mouseClick(w("chkExtraA2"), Qt::LeftButton);
    // With the box left unchecked, confirming stores flag "0" and an empty name.
    clicar("btnConfirmarAntropometria");
    QCOMPARE(coluna("CRE_E2A_U").asString(), QStringLiteral("0"));
    QCOMPARE(coluna("CRE_E2A_N").asString(), QString());
}

void TstConfig::emptyTableGetsTheRowInserted()
{
    janela_.reset();
    // With no settings row, the window opens with empty fields.
    vmtest::executar(*banco_, "DELETE FROM CONFIG_RELATORIOS");
    abrir();
    QCOMPARE(w<QPlainTextEdit>("txtCabecalho")->toPlainText(), QString());
    clicar("btnAlterarGeral");
    w<QPlainTextEdit>("txtCabecalho")->setPlainText(QStringLiteral("NOVO"));
    // The first confirm inserts the row, including the blank logo.
    clicar("btnConfirmarGeral");
    QCOMPARE(vmtest::consultar(*banco_, "SELECT COUNT(*) FROM CONFIG_RELATORIOS").asInt(), 1);
    QCOMPARE(coluna("CRE_CAB__").asString(), QStringLiteral("NOVO"));
    QCOMPARE(coluna("CRE_LOG__").asBytes(), config::logoBranco());
    // The reread row is the one edited next: no second insert.
    clicar("btnAlterarExames");
    clicar("btnConfirmarExames");
    QCOMPARE(vmtest::consultar(*banco_, "SELECT COUNT(*) FROM CONFIG_RELATORIOS").asInt(), 1);
}

void TstConfig::leavingWhileEditingIsRefused_data()
{
    QTest::addColumn<QString>("alterar");
    QTest::addColumn<QString>("cancelar");
    QTest::newRow("general") << "btnAlterarGeral" << "btnCancelarGeral";
    QTest::newRow("anthropometry") << "btnAlterarAntropometria" << "btnCancelarAntropometria";
    QTest::newRow("exams") << "btnAlterarExames" << "btnCancelarExames";
    // The templates section uses its own button names for starting and cancelling.
    QTest::newRow("templates") << "btnNovoPlano" << "btnCancelaPlano";
}

void TstConfig::leavingWhileEditingIsRefused()
{
    QFETCH(QString, alterar);
    QFETCH(QString, cancelar);
    vmtest::Respostas respostas;
    clicar(qPrintable(alterar));
    clicar("btnVoltar");
    // Both Voltar and Escape are refused, each with one message, which gives the two identical
    // texts.
    QTest::keyClick(janela_.get(), Qt::Key_Escape);
    QCOMPARE(respostas.textos(), QStringList(2, "Confirme os Dados em Aberto antes de sair das Configurações."));
    QVERIFY(janela_->isVisible());
    clicar(qPrintable(cancelar));
    // Once the section is cancelled, Voltar closes the window as accepted and shows no further
    // message.
    clicar("btnVoltar");
    QVERIFY(!janela_->isVisible());
    QCOMPARE(janela_->result(), int(QDialog::Accepted));
    QCOMPARE(respostas.mensagens().size(), 2);
}

// A section being edited owns the settings row: another station's "Alterar"
// is refused at once, and works again once the first ends.
void TstConfig::secondStationIsRefusedUntilTheFirstEnds()
{
    // A second connection to the same database file stands for another workstation.
    db::Database outra;
    outra.connect(base_->caminho());
    {
        TfrmConfig estacaoB(outra);
        vmtest::Respostas respostas;
        clicar("btnAlterarGeral");
        estacaoB.findChild<QPushButton *>("btnAlterarExames")->click();
        // Station B gets a single informational message with the in-use text.
        QCOMPARE(respostas.textos(), QStringList{db::kRegistroEmUso});
        QCOMPARE(respostas.mensagens()[0].tipo, Mensagens::Tipo::Informacao);
        QVERIFY(!estacaoB.editando(TfrmConfig::Exames));
        // B's Alterar stays enabled, so B can try again later.
        QVERIFY(estacaoB.findChild<QPushButton *>("btnAlterarExames")->isEnabled());

        clicar("btnCancelarGeral");
        respostas.limpar();
        // After A cancels, the same click on B starts editing with no message.
        estacaoB.findChild<QPushButton *>("btnAlterarExames")->click();
        QVERIFY(respostas.textos().isEmpty());
        QVERIFY(estacaoB.editando(TfrmConfig::Exames));
        // Ends B's editing before B's window is destroyed at the end of the scope.
        estacaoB.findChild<QPushButton *>("btnCancelarExames")->click();
    }
}

// Station A opened the window before B changed the header; A's extra
// section then writes only its own columns over what B stored.
void TstConfig::sectionsOfTwoStationsKeepEachOthersColumns()
{
    db::Database outra;
    outra.connect(base_->caminho());
    {
        // B's window lives only in this scope, while the outra connection outlives it.
        TfrmConfig estacaoB(outra);
        // B changes and confirms the header after A's window has already loaded the row.
        estacaoB.findChild<QPushButton *>("btnAlterarGeral")->click();
        estacaoB.findChild<QPlainTextEdit *>("txtCabecalho")->setPlainText(QStringLiteral("CABEÇALHO DE B"));
        estacaoB.findChild<QPushButton *>("btnConfirmarGeral")->click();
    }
    // Altering rereads the row, so A's fields now show B's header.
    clicar("btnAlterarExames");
    // What A edits is what is stored now.
    QCOMPARE(w<QPlainTextEdit>("txtCabecalho")->toPlainText(), QStringLiteral("CABEÇALHO DE B"));
    w<QCheckBox>("chkExtraE1")->click();
    w<QLineEdit>("txtExtraE1")->setText(QStringLiteral("VITAMINA D"));
    clicar("btnConfirmarExames");
    // A's confirm of the exams section keeps B's header and writes its own extra exam columns.
    QCOMPARE(coluna("CRE_CAB__").asString(), QStringLiteral("CABEÇALHO DE B"));
    QCOMPARE(coluna("CRE_E1E_N").asString(), QStringLiteral("VITAMINA D"));
    QCOMPARE(coluna("CRE_E1E_U").asString(), QStringLiteral("1"));
}

// Creates the application and runs each test slot, with init before and cleanup after every one.
QTEST_MAIN(TstConfig)
#include "tst_config.moc"
