// Getting a report out: the preview's "Salvar PDF", the chart printed on
// the printer (or offered as PDF when there is none), and the command
// line's PDF.

#include "Fixture.h"
#include "Pdf.h"

#include "assessment/Graficos.h"
#include "common/Modal.h"
#include "common/Registro.h"
#include "common/Sessao.h"
#include "patient/TfrmPaciente.h"
#include "db/Database.h"
#include "reports/ExportaPdf.h"
#include "reports/ImpressaoGrafico.h"
#include "reports/ImpressoesDoPaciente.h"
#include "reports/Impressora.h"
#include "reports/Impressos.h"
#include "reports/Visualizacao.h"

#include <QAction>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

// Qt Test case: init builds a fresh database and connection with patient 1 and consultations 10
// and 11 before each test, and cleanup drops them and restores the printers and dialog executor
// the tests change.
class TstImpressao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void fileNamesLeaveOutWhatAFileCannotHold();
    void previewSavesThePdfTheCommandLineWrites();
    void unwritableFileIsToldAndNothingElse();
    void chartPrintsLandscapeAndRestoresOrientation();
    void chartWithoutPrinterIsOfferedAsPdf();
    void chartNeverOverwritesTheFileAReportWasPrintedTo();
    void commandLineWritesOrSaysWhy_data();
    void commandLineWritesOrSaysWhy();
    void commandLineExitCodes();
    void programWritesThePdfWithoutAScreen();
    void patientWindowPrintsPlanCardapioAndChart();

private:
    // Test database, rebuilt for every test by init.
    std::unique_ptr<vmtest::BancoTeste> base_;
    std::unique_ptr<db::Database> banco_;
    // One temporary folder for every test of the object, so each test writes under names of its
    // own.
    QTemporaryDir pasta_;
    void sql(const QString &s) { vmtest::executar(*banco_, s); }
    // Stands in for the printer the chart goes to: one writing into `arquivo`.
    std::shared_ptr<QPrinter> imprimirGraficoEm(const QString &arquivo)
    {
        // With an output file name ending in ".pdf" QPrinter writes PDF; full page makes its
        // coordinates span the whole paper.
        auto p = std::make_shared<QPrinter>(QPrinter::HighResolution);
        p->setFullPage(true);
        p->setOutputFileName(arquivo);
        // The provider hands out the same printer each call, and its copy of the pointer keeps
        // that printer alive until cleanup clears the provider, even when the caller drops the
        // returned pointer.
        relatorio::definirImpressoraDoGrafico([p] { return p; });
        return p;
    }
    // Answers the save dialog with `arquivo` (empty: cancels it).
    void salvarEm(const QString &arquivo, int *aberturas = nullptr)
    {
        // Captures by value: `aberturas` is a pointer, so the int it points to must outlive the
        // executor.
        Modal::definirExecutor([=](QDialog &d) {
            if (auto *previa = qobject_cast<QPrintPreviewDialog *>(&d)) {
                // The preview is triggered to save and then ends rejected; its file dialog reaches
                // this handler as a separate dialog.
                previa->findChild<QAction *>(QStringLiteral("actSalvarPdf"))->trigger();
                return int(QDialog::Rejected);
            }
            auto *dialogo = qobject_cast<QFileDialog *>(&d);
            // Neither a cancelled dialog nor one that is not a file dialog is counted.
            if (!dialogo || arquivo.isEmpty())
                return int(QDialog::Rejected);
            if (aberturas)
                ++*aberturas;
            // Points the dialog at `arquivo` and accepts it; `aberturas` counts only these
            // accepted file dialogs.
            dialogo->selectFile(arquivo);
            return int(QDialog::Accepted);
        });
    }
};

void TstImpressao::initTestCase() { vmtest::registroTemporario(); }

void TstImpressao::init()
{
    base_ = std::make_unique<vmtest::BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(base_->caminho());
    // Date literals are month first: '12/13/2026' is 13 December; consultation 10 has a plan item,
    // consultation 11 none.
    sql("INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__, PAC_NOM__, PAC_CON_P, PAC_CON_H) "
        "VALUES (1, '01/02/2024', 'F', 'BRANCO', 'MARIA DA SILVA', '05/20/2024', '14:30')");
    sql("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_DAT_B, CON_VAL__, CON_FOR_P) "
        "VALUES (10, 1, '12/12/2026', '03/04/2024', 1200, 'CHEQUE')");
    sql("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__) VALUES (11, 1, '12/13/2026')");
    sql("INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__) VALUES (10, '03 - ALMOÇO', 19, 2)");
}

// The program's printer keeps its output file and format between reports, so both are reset; the
// connection is dropped before the test database it was opened on.
void TstImpressao::cleanup()
{
    Modal::definirExecutor({});
    relatorio::definirImpressoraDoGrafico({});
    relatorio::impressora().setOutputFileName({});
    relatorio::impressora().setOutputFormat(QPrinter::NativeFormat);
    banco_.reset();
    base_.reset();
}

// Parts are joined with " - " and ".pdf" is appended; the expected names show a slash turning into
// a space, the colon, quotes, asterisk and question mark dropped, and an empty part left out.
void TstImpressao::fileNamesLeaveOutWhatAFileCannotHold()
{
    QCOMPARE(relatorio::nomeArquivo({"Plano", "MARIA DA SILVA", "12-12-2026"}),
             QStringLiteral("Plano - MARIA DA SILVA - 12-12-2026.pdf"));
    QCOMPARE(relatorio::nomeArquivo({"Plano", "ANA/BIA: \"C\"*?", "", "01-01-2024"}),
             QStringLiteral("Plano - ANA BIA C - 01-01-2024.pdf"));
}

void TstImpressao::previewSavesThePdfTheCommandLineWrites()
{
    const QString salvo = pasta_.filePath("salvo.pdf");
    int aberturas = 0;
    salvarEm(salvo, &aberturas);
    // The plan is only read, so the transaction is rolled back.
    db::Transaction tr(*banco_);
    const relatorio::Impresso plano = relatorio::impressoPlano(tr, 10);
    tr.rollback();
    QCOMPARE(plano.arquivo, QStringLiteral("Plano - MARIA DA SILVA - 12-12-2026.pdf"));
    // Shows the preview; through salvarEm it saves once, opening exactly one file dialog.
    relatorio::mostrar(plano, nullptr);
    QCOMPARE(aberturas, 1);

    const QString exportado = pasta_.filePath("exportado.pdf");
    // An empty message means the PDF was written; the arguments are report, consultation code and
    // file.
    QCOMPARE(relatorio::exportarPdf(*banco_, {"plano", "10", exportado}), QString());
    const vmtest::Pdf a = vmtest::lerPdf(salvo), b = vmtest::lerPdf(exportado);
    QVERIFY(a.texto.contains(QStringLiteral("PARA: MARIA DA SILVA")));
    // Saved and exported PDFs carry the same text and page sizes.
    QCOMPARE(a.texto, b.texto);
    QCOMPARE(a.tamanhos, b.tamanhos);
}

void TstImpressao::unwritableFileIsToldAndNothingElse()
{
    salvarEm(QStringLiteral("/pasta/que/nao/existe/plano.pdf"));
    vmtest::Respostas respostas;
    db::Transaction tr(*banco_);
    const relatorio::Impresso plano = relatorio::impressoPlano(tr, 10);
    // The file cannot be created, so the save fails with one message naming the file.
    QVERIFY(!relatorio::salvarPdfComo(*plano.documento, plano.arquivo, nullptr));
    QCOMPARE(respostas.textos().size(), 1);
    QVERIFY(respostas.ultima().startsWith(QStringLiteral("Não foi possível gravar o arquivo /")));
    QVERIFY(respostas.ultima().endsWith(QStringLiteral("/pasta/que/nao/existe/plano.pdf. Escolha outra pasta ou outro nome.")));
    // An empty answer cancels the file dialog.
    salvarEm({});  // the user gives up: nothing is said
    QVERIFY(!relatorio::salvarPdfComo(*plano.documento, plano.arquivo, nullptr));
    // Cancelling also fails, but adds no message.
    QCOMPARE(respostas.textos().size(), 1);
}

void TstImpressao::chartPrintsLandscapeAndRestoresOrientation()
{
    GraficoIMC grafico(GraficoBase::Tamanho::Grande);
    grafico.resize(900, 560);
    MontaCurvasIMC(grafico, QStringLiteral("F"));
    const QString arquivo = pasta_.filePath("impressora.pdf");
    // The reference stays valid because the provider still holds the printer.
    QPrinter &p = *imprimirGraficoEm(arquivo);
    // Set to portrait so the check below shows the chart's landscape page did not stay on the
    // printer.
    p.setPageOrientation(QPageLayout::Portrait);
    vmtest::Respostas respostas;
    // Refuses any dialog: the chart must reach the printer without one, and without a message.
    Modal::definirExecutor([](QDialog &) { return int(QDialog::Rejected); });

    relatorio::imprimirGrafico(grafico, QStringLiteral("Gráfico.pdf"), nullptr);

    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(p.pageLayout().orientation(), QPageLayout::Portrait);
    const vmtest::Pdf pdf = vmtest::lerPdf(arquivo);
    QCOMPARE(pdf.paginas, 1);
    // One A4 landscape page, 297 × 210 mm, within 1 mm.
    QVERIFY(qAbs(pdf.tamanhos.first().width() - 297) < 1 && qAbs(pdf.tamanhos.first().height() - 210) < 1);
    // The screen's picture at three times its pixels.
    QCOMPARE(vmtest::imagensPdf(arquivo), QList<QSize>({QSize(2700, 1680)}));
}

void TstImpressao::chartWithoutPrinterIsOfferedAsPdf()
{
    // A provider returning no printer: the chart is offered as a PDF instead.
    relatorio::definirImpressoraDoGrafico([] { return nullptr; });
    GraficoPeso grafico(GraficoBase::Tamanho::Grande);
    grafico.resize(800, 500);
    const QString arquivo = pasta_.filePath("grafico.pdf");
    int aberturas = 0;
    salvarEm(arquivo, &aberturas);
    // Declined first: no file dialog and no file; then accepted: one file dialog and the file
    // written, so `aberturas` goes from 0 to 1.
    for (const bool aceita : {false, true}) {
        vmtest::Respostas respostas(aceita);
        relatorio::imprimirGrafico(grafico, QStringLiteral("Gráfico - ANA.pdf"), nullptr);
        QCOMPARE(respostas.textos(), QStringList{QStringLiteral("Não há nenhuma impressora instalada neste computador.\n"
                                                                "Deseja salvar o gráfico em um arquivo PDF?")});
        QCOMPARE(aberturas, aceita ? 1 : 0);
        QCOMPARE(QFile::exists(arquivo), aceita);
    }
    QCOMPARE(vmtest::lerPdf(arquivo).tamanhos.first().toSize(), QSize(297, 210));
}

void TstImpressao::chartNeverOverwritesTheFileAReportWasPrintedTo()
{
    // Without a printer the chart must fall back to the PDF offer this test relies on.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this machine has a printer: the chart would be printed on it");
    // The user printed the plan to a file from the preview's print dialog,
    // which the program's printer keeps for the next report.
    const QString plano = pasta_.filePath("plano.pdf");
    // The program's printer, which keeps the file chosen for one report as the output of the next.
    QPrinter &p = relatorio::impressora();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(plano);
    {
        db::Transaction tr(*banco_);
        QVERIFY(relatorio::impressoPlano(tr, 10).documento->imprimir(p));
    }
    QFile arquivo(plano);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    // Bytes of the plan's PDF, compared after the chart is printed.
    const QByteArray antes = arquivo.readAll();
    arquivo.close();

    GraficoPeso grafico(GraficoBase::Tamanho::Grande);
    grafico.resize(800, 500);
    const QString salvo = pasta_.filePath("grafico.pdf");
    salvarEm(salvo);
    vmtest::Respostas respostas;
    // No provider is set here, so the chart looks for an installed printer, finds none and offers
    // a PDF.
    relatorio::imprimirGrafico(grafico, QStringLiteral("Gráfico - MARIA.pdf"), nullptr);

    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    // The plan's file is byte for byte unchanged.
    QCOMPARE(arquivo.readAll(), antes);
    QCOMPARE(respostas.textos(), QStringList{QStringLiteral("Não há nenhuma impressora instalada neste computador.\n"
                                                            "Deseja salvar o gráfico em um arquivo PDF?")});
    QCOMPARE(vmtest::lerPdf(salvo).tamanhos.first().toSize(), QSize(297, 210));
    QCOMPARE(p.outputFileName(), plano);  // still the user's choice for the next report
}

void TstImpressao::commandLineWritesOrSaysWhy_data()
{
    QTest::addColumn<QStringList>("argumentos");  // the file is added at the end
    QTest::addColumn<QString>("mensagem");         // empty: written
    QTest::addColumn<QString>("trecho");           // a text the PDF holds
    // Consultation 10 has a plan, 11 has none, 99 does not exist and "dez" is not a number.
    QTest::newRow("plano") << QStringList{"plano", "10"} << "" << "PARA: MARIA DA SILVA";
    QTest::newRow("plano vazio") << QStringList{"plano", "11"} << "Não existe nenhum item no Plano Alimentar atual." << "";
    QTest::newRow("consulta inexistente") << QStringList{"plano", "99"} << "A consulta 99 não existe." << "";
    QTest::newRow("código inválido") << QStringList{"plano", "dez"} << "Código de consulta inválido: dez." << "";
    QTest::newRow("cardápio") << QStringList{"cardapio", "PADRÃO"} << "" << "VARIMETA - GRUPO DE ALIMENTOS - PADRÃO";
    QTest::newRow("cardápio sem alimentos") << QStringList{"cardapio", "OUTRO"} << "O cardápio OUTRO não tem nenhum alimento." << "";
    // Dates on the command line are day first.
    QTest::newRow("consultas") << QStringList{"consultas", "01/05/2024", "31/05/2024"} << "" << "DATA DA CONSULTA:";
    QTest::newRow("consultas sem linhas") << QStringList{"consultas", "01/06/2024", "30/06/2024"}
                                          << "O Filtro informado não Retornou Nenhum Registro." << "";
    QTest::newRow("datas invertidas") << QStringList{"consultas", "31/05/2024", "01/05/2024"}
                                      << "Data Inicial menor que a Data Final." << "";
    // Month 13 makes the first date invalid.
    QTest::newRow("data inválida") << QStringList{"financeiro", "01/13/2024", "31/05/2024", "TODOS"}
                                   << "Data Inicial Inválida ou não Informada." << "";
    // With the form given as "cheque" the total still counts the 1200 paid by 'CHEQUE' in
    // consultation 10.
    QTest::newRow("financeiro") << QStringList{"financeiro", "01/03/2024", "31/03/2024", "cheque"} << ""
                                << "TOTAL GERAL 1.200,00";
    QTest::newRow("falta a forma") << QStringList{"financeiro", "01/03/2024", "31/03/2024"}
                                   << "O relatório financeiro pede 4 valores depois do nome." << "";
    QTest::newRow("histórico") << QStringList{"historico", "1"} << "" << "HISTÓRICO DE CONSULTAS";
    QTest::newRow("histórico sem consultas") << QStringList{"historico", "2"}
                                             << "Não Existem Consultas para o Paciente Selecionado." << "";
    QTest::newRow("paciente inexistente") << QStringList{"historico", "99"} << "O paciente 99 não existe." << "";
    QTest::newRow("desconhecido") << QStringList{"receita"} << "Relatório desconhecido: receita." << "";
}

void TstImpressao::commandLineWritesOrSaysWhy()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, mensagem);
    QFETCH(QString, trecho);
    // Patient 2 has no consultations, for the "histórico sem consultas" row.
    sql("INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__, PAC_NOM__) "
        "VALUES (2, '01/02/2024', 'M', 'BRANCO', 'SEM CONSULTAS')");
    // Each data row writes its own file, named after its tag, in the shared folder.
    const QString arquivo = pasta_.filePath(QStringLiteral("%1.pdf").arg(QString::fromUtf8(QTest::currentDataTag())));
    // Appends the file as the last argument to this row's copy of the list.
    QCOMPARE(relatorio::exportarPdf(*banco_, argumentos << arquivo), mensagem);
    // The file exists exactly when no message was returned.
    QCOMPARE(QFile::exists(arquivo), mensagem.isEmpty());
    if (!trecho.isEmpty())
        QCOMPARE(vmtest::lerPdf(arquivo).linhasCom(trecho).size(), 1);
}

void TstImpressao::commandLineExitCodes()
{
    const QString arquivo = pasta_.filePath("cli.pdf");
    // comandoPdf reads the database path from the registry instead of taking a connection.
    Registro::gravarCaminhoBD(base_->caminho());
    banco_.reset();  // the command opens the database itself
    // Exit codes: 0 when the file is written; 1 for an empty plan, an unwritable file or a
    // database that cannot be opened; 2 for a missing file argument or an unknown report.
    QCOMPARE(relatorio::comandoPdf({"plano", "10", arquivo}), 0);
    QVERIFY(QFile::exists(arquivo));
    QCOMPARE(relatorio::comandoPdf({"plano", "11", arquivo}), 1);
    QCOMPARE(relatorio::comandoPdf({"plano", "10", "/pasta/que/nao/existe/x.pdf"}), 1);
    QCOMPARE(relatorio::comandoPdf({"plano", "10"}), 2);
    QCOMPARE(relatorio::comandoPdf({"extrato", arquivo}), 2);
    Registro::gravarCaminhoBD(pasta_.filePath("NAO_EXISTE.FDB"));
    QCOMPARE(relatorio::comandoPdf({"plano", "10", arquivo}), 1);
}

// As a script runs it: the program itself, with a registry of its own and
// no screen at all.
void TstImpressao::programWritesThePdfWithoutAScreen()
{
    QTemporaryDir casa;
    // Settings file at the place the program reads under XDG_CONFIG_HOME, giving it the test
    // database's path.
    QDir().mkpath(casa.filePath("config/Varimeta"));
    QFile conf(casa.filePath("config/Varimeta/Varimeta20.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("[General]\nCaminhoBD=%1\n").arg(base_->caminho()).toUtf8());
    conf.close();
    // The test's connection is closed before the other process opens the database.
    banco_.reset();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("XDG_CONFIG_HOME", casa.filePath("config"));
    ambiente.insert("XDG_CACHE_HOME", casa.filePath("cache"));
    QDir().mkpath(casa.filePath("run"));
    // A runtime folder with owner-only permissions keeps Qt from warning about it, so the output
    // can be required to be empty below.
    QFile::setPermissions(casa.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ambiente.insert("XDG_RUNTIME_DIR", casa.filePath("run"));  // as a user's session has it
    // With no platform and no display variables the program has no screen to use.
    ambiente.remove("QT_QPA_PLATFORM");
    ambiente.remove("DISPLAY");
    ambiente.remove("WAYLAND_DISPLAY");
    struct Saida {
        int codigo;
        QString saida, erros;
    };
    auto varimeta = [&](const QStringList &argumentos) {
        QProcess p;
        p.setProcessEnvironment(ambiente);
        // VM_VARIMETA names the program to run; every run starts with "--pdf".
        p.start(qEnvironmentVariable("VM_VARIMETA"), QStringList{"--pdf"} + argumentos);
        p.waitForFinished(120000);
        // A crash gives -1 instead of an exit code.
        return Saida{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                     QString::fromLocal8Bit(p.readAllStandardOutput()), QString::fromLocal8Bit(p.readAllStandardError())};
    };

    const QString arquivo = pasta_.filePath("financeiro.pdf");
    const Saida certo = varimeta({"financeiro", "01/03/2024", "31/03/2024", "TODOS", arquivo});
    QCOMPARE(certo.codigo, 0);
    // A successful run prints nothing, neither on standard output nor on standard error.
    QCOMPARE(certo.saida + certo.erros, QString());
    QCOMPARE(vmtest::lerPdf(arquivo).linhasCom("TOTAL GERAL 1.200,00").size(), 1);

    const Saida vazio = varimeta({"plano", "11", pasta_.filePath("vazio.pdf")});
    QCOMPARE(vazio.codigo, 1);
    // An empty plan exits with 1, says why on standard error and writes no file.
    QCOMPARE(vazio.erros.trimmed(), QStringLiteral("Não existe nenhum item no Plano Alimentar atual."));
    QVERIFY(!QFile::exists(pasta_.filePath("vazio.pdf")));

    const Saida curto = varimeta({"plano", arquivo});
    QCOMPARE(curto.codigo, 2);
    // Too few values exit with 2 and print the usage line.
    QVERIFY(curto.erros.contains(QStringLiteral("--pdf RELATÓRIO VALORES... ARQUIVO")));
}

void TstImpressao::patientWindowPrintsPlanCardapioAndChart()
{
    sql("INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__, PAC_NOM__) "
        "VALUES (2, '01/02/2024', '05/06/2016', 'M', 'BRANCO', 'PEDRO')");
    sql("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__) VALUES (20, 2, '04/03/2024', 7, 'DIABETES')");
    sql("INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__) VALUES (20, '04 - LANCHE', 22, 3)");
    // Fixes the session's current date, so what the window takes from today is the same on every
    // run.
    Sessao::definirDataAtual(QDateTime(QDate(2024, 5, 10), QTime(9, 30)));
    relatorio::ligarImpressoesDoPaciente();
    TfrmPaciente janela(*banco_);
    janela.SelecionarPaciente(2);
    // Shown so that the chart's visibility can be checked once its tab is selected.
    janela.show();
    auto clicar = [&](const char *nome) { janela.findChild<QPushButton *>(QString::fromLatin1(nome))->click(); };

    int aberturas = 0;
    salvarEm(pasta_.filePath("plano.pdf"), &aberturas);
    clicar("btnImprimePlano");
    // Each print goes through the preview and its save, opening one file dialog per report.
    QCOMPARE(vmtest::lerPdf(pasta_.filePath("plano.pdf")).linhasCom("Total do Plano de 105 calorias").size(), 1);
    salvarEm(pasta_.filePath("cardapio.pdf"), &aberturas);
    clicar("btnImprimeCardapio");
    QCOMPARE(vmtest::lerPdf(pasta_.filePath("cardapio.pdf")).linhasCom("GRUPO DE ALIMENTOS - DIABETES").size(), 1);
    // Two reports, two file dialogs.
    QCOMPARE(aberturas, 2);

    // On the chart page, the child's chart is the one shown: it goes to the printer.
    QWidget *grande = janela.findChild<QWidget *>("graficoG");
    // Selects, in every tab widget of the window, the tab whose page contains the chart, so nested
    // tabs all lead to it.
    for (QTabWidget *abas : janela.findChildren<QTabWidget *>())
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(grande))
                abas->setCurrentIndex(i);
    QVERIFY(grande->isVisible());
    imprimirGraficoEm(pasta_.filePath("grafico.pdf"));
    clicar("btnImprimir");
    // As in the landscape test, the printed picture is the widget's size at three times its
    // pixels.
    QCOMPARE(vmtest::imagensPdf(pasta_.filePath("grafico.pdf")).value(0), grande->size() * 3);

    vmtest::Respostas respostas;
    vmtest::executar(*banco_, "DELETE FROM CONSULTAS_PLANO");
    // Selected again so the window reloads the plan that was just deleted.
    janela.SelecionarPaciente(2);
    clicar("btnImprimePlano");
    QCOMPARE(respostas.textos(), QStringList{QStringLiteral("Não existe nenhum item no Plano Alimentar atual.")});
    // An empty plan gives the message and opens no file dialog.
    QCOMPARE(aberturas, 2);
}

QTEST_MAIN(TstImpressao)
#include "tst_impressao.moc"
