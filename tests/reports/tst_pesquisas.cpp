// The period-search window: its date checks, the two searches ending in
// their report's preview (saved through "Salvar PDF"), the empty search,
// Escape, and a transaction that never stays open.

#include "Fixture.h"
#include "Pdf.h"

#include "common/Modal.h"
#include "common/Sessao.h"
#include "reports/TfrmPesquisas.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QtTest>

// Each test gets its own database, connection and window from init, and cleanup tears them down,
// so no row or dialog answer carries over between tests.
class TstPesquisas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void datesAreCheckedInOrder_data();
    void datesAreCheckedInOrder();
    void appointmentsOfOneDayArePreviewedAndSaved();
    void paymentsOfOneFormArePreviewedAndSaved();
    void searchWithoutRowsSaysSo();
    void escapeClosesAndEnterMovesOn();
    void noTransactionStaysOpen();

private:
    // Owns the test database file. banco_ connects to its path, and janela_ keeps a reference to
    // *banco_, which sets the teardown order in cleanup.
    std::unique_ptr<vmtest::BancoTeste> base_;
    std::unique_ptr<db::Database> banco_;
    std::unique_ptr<TfrmPesquisas> janela_;
    // Lives as long as the test object, so files from every test land in one folder; salvarPrevias
    // keeps them apart by numbering them with previas_.
    QTemporaryDir pasta_;
    // What the preview offered to save, and where the test saved it.
    QString sugerido_, salvo_;
    // Counts the print previews handed to the modal executor; init resets it so that each test
    // starts at zero.
    int previas_ = 0;

    // Looks a child up by its object name, as a QLineEdit unless another type is given; findChild
    // gives nullptr when the name or the type does not match.
    template <typename T = QLineEdit>
    T *w(const QString &nome) { return janela_->findChild<T *>(nome); }
    void sql(const QString &s, const QVariantMap &p = {}) { vmtest::executar(*banco_, s, p); }
    // Previews are saved to PDF through their "Salvar PDF" command.
    void salvarPrevias();
    // Reads the server's monitoring table for this connection only; the test below expects 0 after
    // each search.
    int transacoesAbertas()
    {
        // The count's own transaction is one of them.
        return vmtest::consultar(*banco_, "SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION").asInt() - 1;
    }
};

// Runs once before the first test, unlike init, which runs before each one.
void TstPesquisas::initTestCase() { vmtest::registroTemporario(); }

void TstPesquisas::init()
{
    base_ = std::make_unique<vmtest::BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(base_->caminho());
    // Pinned before the window is built, so anything taken from the session's date is the same on
    // every run.
    Sessao::definirDataAtual(QDateTime(QDate(2024, 5, 10), QTime(9, 30)));
    // ANA's next appointment is on 20 May and BRUNO's on 21 May; the literals are month first, as
    // '05/20/2024' shows.
    sql("INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__, PAC_NOM__, PAC_CON_P, PAC_CON_H) "
        "VALUES (1, '01/02/2024', 'F', 'BRANCO', 'ANA', '05/20/2024', '14:30')");
    sql("INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__, PAC_NOM__, PAC_CON_P, PAC_CON_H) "
        "VALUES (2, '01/02/2024', 'M', 'BRANCO', 'BRUNO', '05/21/2024', '08:00')");
    // Both payments fall on 4 March: 1200 by CHEQUE and 80 by DINHEIRO, which the financial
    // searches below filter on.
    sql("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_DAT_B, CON_VAL__, CON_FOR_P) "
        "VALUES (10, 1, '03/04/2024', '03/04/2024', 1200, 'CHEQUE')");
    sql("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_DAT_B, CON_VAL__, CON_FOR_P) "
        "VALUES (11, 2, '03/04/2024', '03/04/2024', 80, 'DINHEIRO')");
    // Built after the rows are inserted and after the session date is set.
    janela_ = std::make_unique<TfrmPesquisas>(*banco_);
    janela_->show();
    previas_ = 0;
    sugerido_.clear();
    salvo_.clear();
}

void TstPesquisas::cleanup()
{
    // Clearing the executor first keeps a later test's dialogs from being answered by this one's
    // lambda. The window then goes before the connection it refers to, and the connection before
    // the database file.
    Modal::definirExecutor({});
    janela_.reset();
    banco_.reset();
    base_.reset();
}

void TstPesquisas::salvarPrevias()
{
    // The answers are nested: triggering the preview's save action opens a file dialog, which
    // reaches this same executor. That branch records the suggested name, points the dialog at
    // salvo<n>.pdf in pasta_, where n is the preview count (salvo1.pdf for the first), and
    // accepts. The preview then falls through and is rejected, as is any other dialog.
    Modal::definirExecutor([this](QDialog &d) {
        if (auto *previa = qobject_cast<QPrintPreviewDialog *>(&d)) {
            ++previas_;
            previa->findChild<QAction *>(QStringLiteral("actSalvarPdf"))->trigger();
        } else if (auto *arquivo = qobject_cast<QFileDialog *>(&d)) {
            sugerido_ = QFileInfo(arquivo->selectedFiles().value(0)).fileName();
            salvo_ = pasta_.filePath(QStringLiteral("salvo%1.pdf").arg(previas_));
            arquivo->selectFile(salvo_);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
}

void TstPesquisas::datesAreCheckedInOrder_data()
{
    QTest::addColumn<QString>("caixa");  // the box: Consulta or Financeiro
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");  // I or F
    // Every case runs for both boxes, giving eight rows named like "Consulta: final vazia".
    for (const char *caixa : {"Consulta", "Financeiro"}) {
        // Streams the box name into the first column and hands the row back, so the other four
        // columns can follow it.
        auto linha = [&](const char *nome) -> QTestData & { return QTest::addRow("%s: %s", caixa, nome) << QString::fromLatin1(caixa); };
        // The initial date is checked before the final one, so with both empty only the initial
        // date's message comes. A date that does not exist is reported like an empty one, and a
        // start after the end is reported against the initial field.
        linha("ambas vazias") << "" << "" << "Data Inicial Inválida ou não Informada." << "I";
        linha("inicial inexistente") << "31/02/2024" << "01/03/2024" << "Data Inicial Inválida ou não Informada." << "I";
        linha("final vazia") << "01/03/2024" << "" << "Data Final Inválida ou não Informada." << "F";
        linha("final um dia antes") << "02/03/2024" << "01/03/2024" << "Data Inicial menor que a Data Final." << "I";
    }
}

void TstPesquisas::datesAreCheckedInOrder()
{
    // Field names are built from the box: "Financeiro" with foco "F" gives txtFinanceiroF. Exactly
    // one message and no preview mean the checks stop at the first failing date.
    QFETCH(QString, caixa);
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    salvarPrevias();
    vmtest::Respostas respostas;
    w(QStringLiteral("txt%1I").arg(caixa))->setText(inicial);
    w(QStringLiteral("txt%1F").arg(caixa))->setText(final);
    w<QPushButton>(QStringLiteral("btnImprime%1").arg(caixa))->click();
    QCOMPARE(respostas.textos(), QStringList{mensagem});
    QCOMPARE(janela_->focusWidget(), w(QStringLiteral("txt%1%2").arg(caixa, foco)));
    QCOMPARE(previas_, 0);
}

// Only ANA's next appointment is on 20 May, so BRUNO is absent. The count line appears twice, once
// as the date's total and once as the search's.
void TstPesquisas::appointmentsOfOneDayArePreviewedAndSaved()
{
    salvarPrevias();
    vmtest::Respostas respostas;
    w("txtConsultaI")->setText("20/05/2024");
    w("txtConsultaF")->setText("20/05/2024");
    w<QPushButton>("btnImprimeConsulta")->click();
    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(previas_, 1);
    // The dates in the suggested file name are written with dashes, as in 20-05-2024.
    QCOMPARE(sugerido_, QStringLiteral("Consultas - 20-05-2024 a 20-05-2024.pdf"));
    const vmtest::Pdf pdf = vmtest::lerPdf(salvo_);
    QCOMPARE(pdf.linhasCom("ANA").size(), 1);
    QVERIFY(pdf.linhasCom("BRUNO").isEmpty());
    QCOMPARE(pdf.linhasCom("Total de 1 consultas").size(), 2);
}

// March holds both seeded payments; choosing CHEQUE leaves only the 1200, printed as 1.200,00.
void TstPesquisas::paymentsOfOneFormArePreviewedAndSaved()
{
    salvarPrevias();
    w("txtFinanceiroI")->setText("01/03/2024");
    w("txtFinanceiroF")->setText("31/03/2024");
    auto *forma = w<QComboBox>("txtForma");
    QCOMPARE(forma->currentText(), QStringLiteral("TODOS"));
    QCOMPARE(forma->count(), 5);
    forma->setCurrentText(QStringLiteral("CHEQUE"));
    w<QPushButton>("btnImprimeFinanceiro")->click();
    QCOMPARE(sugerido_, QStringLiteral("Financeiro - 01-03-2024 a 31-03-2024 - CHEQUE.pdf"));
    const vmtest::Pdf pdf = vmtest::lerPdf(salvo_);
    QCOMPARE(pdf.linhasCom("TOTAL GERAL"), QStringList{QStringLiteral("TOTAL GERAL 1.200,00")});
    QVERIFY(pdf.linhasCom("DINHEIRO").isEmpty());
}

// Two empty searches run in one test: June has no appointments and no March payment is by CARTÃO.
// The same message is therefore collected twice, and nothing is previewed.
void TstPesquisas::searchWithoutRowsSaysSo()
{
    salvarPrevias();
    vmtest::Respostas respostas;
    w("txtConsultaI")->setText("01/06/2024");
    w("txtConsultaF")->setText("30/06/2024");
    w<QPushButton>("btnImprimeConsulta")->click();
    w("txtFinanceiroI")->setText("01/03/2024");
    w("txtFinanceiroF")->setText("31/03/2024");
    w<QComboBox>("txtForma")->setCurrentText(QStringLiteral("CARTÃO"));
    w<QPushButton>("btnImprimeFinanceiro")->click();
    QCOMPARE(respostas.textos(), QStringList(2, QStringLiteral("O Filtro informado não Retornou Nenhum Registro.")));
    QCOMPARE(previas_, 0);
}

// Return moves focus from the initial date field to the final one; Escape then hides the window
// and leaves it rejected.
void TstPesquisas::escapeClosesAndEnterMovesOn()
{
    QCOMPARE(janela_->windowTitle(), QStringLiteral("Pesquisas de Consultas / Financeiro"));
    janela_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela_.get()));
    w("txtConsultaI")->setFocus();
    QTest::keyClick(w("txtConsultaI"), Qt::Key_Return);
    QCOMPARE(janela_->focusWidget(), w("txtConsultaF"));
    QTest::keyClick(w("txtConsultaF"), Qt::Key_Escape);
    QVERIFY(!janela_->isVisible());
    QCOMPARE(janela_->result(), int(QDialog::Rejected));
}

// The first search, over May, finds both seeded appointments and is previewed; the second, over
// January 2020, finds nothing. The count is therefore checked after both the preview path and the
// no-rows path.
void TstPesquisas::noTransactionStaysOpen()
{
    salvarPrevias();
    w("txtConsultaI")->setText("01/05/2024");
    w("txtConsultaF")->setText("31/05/2024");
    w<QPushButton>("btnImprimeConsulta")->click();
    QCOMPARE(previas_, 1);
    QCOMPARE(transacoesAbertas(), 0);
    {
        vmtest::Respostas respostas;
        w("txtConsultaI")->setText("01/01/2020");
        w("txtConsultaF")->setText("02/01/2020");
        w<QPushButton>("btnImprimeConsulta")->click();
    }
    QCOMPARE(transacoesAbertas(), 0);
}

QTEST_MAIN(TstPesquisas)
#include "tst_pesquisas.moc"
