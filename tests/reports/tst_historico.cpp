// The history window opened from the patient window: its rows, columns and
// values, reopening a consultation from a column header, and printing.

#include "../patient/Paciente.h"
#include "Pdf.h"
#include "reports/ModeloHistorico.h"
#include "reports/TfrmHistorico.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPrintPreviewDialog>
#include <QTableView>

using namespace vmtest;

// Qt Test case: initTestCase runs once before the tests, cleanup after each test function, and
// each test builds its own database with Ambiente before opening the patient window on it.
class TstHistorico : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Clears the dialog executor after every test, so that no handler outlives the test that set
    // it, whichever way that test ended.
    void cleanup();
    void umaConsultaLinhasEValores();
    void dezesseisConsultasMostramAsCatorzeMaisAntigasEImprimemTodas();
    void abrirConsultaPeloCabecalho_data();
    void abrirConsultaPeloCabecalho();
};

namespace {
// Birth date given to every patient these tests insert.
const QDate kNascimento(2014, 3, 15);

// Clicks "Mostrar Histórico do Paciente" and lets `agir` drive the history
// window it opens, and `outras` the windows that one opens; returns how the
// history window ended.
int abrirHistorico(TfrmPaciente &paciente, const std::function<void(TfrmHistorico &)> &agir,
                   const Modal::Executor &outras = {})
{
    // Stays -1 when the executor never receives the history window.
    int resultado = -1;
    // While set, the executor receives each dialog that would be run modally, and its return value
    // stands as that dialog's result; dialogs the history window opens come back through here too.
    Modal::definirExecutor([&](QDialog &janela) {
        auto *historico = qobject_cast<TfrmHistorico *>(&janela);
        // Other dialogs, such as the print preview and its file dialog, go to `outras` when it is
        // given.
        if (!historico && outras)
            return outras(janela);
        // Without `outras`, any dialog other than the history window stops the whole run.
        if (!historico)
            qFatal("expected the history window");
        // Shown so that clicks reach its widgets and isVisible below tells whether the actions
        // closed it.
        historico->show();
        agir(*historico);
        // A header click that is confirmed closes the window and result() says how; a window still
        // open reports -1, as the "não" row of abrirConsultaPeloCabecalho expects.
        resultado = historico->isVisible() ? -1 : historico->result();  // -1: still open
        return resultado;
    });
    // Returns only after the executor has handled the history window and everything it opened.
    clicar(paciente, "btnHistorico");
    // Cleared before returning because the handler captures `resultado` and `agir` by reference,
    // and both end with this call.
    Modal::definirExecutor({});
    return resultado;
}

QTableView *grade(TfrmHistorico &h) { return controle<QTableView>(h, "grdHistorico"); }

// Column 0 is the label column; the others carry one date each, or "-" when no consultation fills
// them.
QStringList cabecalhos(TfrmHistorico &h)
{
    QStringList r;
    const QAbstractItemModel *m = grade(h)->model();
    for (int c = 0; c < m->columnCount(); ++c)
        r << m->headerData(c, Qt::Horizontal).toString();
    return r;
}

// Display text of a cell; a cell with no value gives an empty string.
QString celula(TfrmHistorico &h, int linha, int coluna) { return grade(h)->model()->index(linha, coluna).data().toString(); }

// Clicks the header viewport 5 px right of the section's left edge and halfway down, so the click
// falls inside section `coluna`.
void clicarCabecalho(TfrmHistorico &h, int coluna)
{
    QHeaderView *cabecalho = grade(h)->horizontalHeader();
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {},
                      QPoint(cabecalho->sectionViewportPosition(coluna) + 5, cabecalho->height() / 2));
}
}  // namespace

void TstHistorico::initTestCase()
{
    registroTemporario();
    // Makes MostrarHistorico what the patient window's history button opens, for every test in
    // this file.
    TfrmPaciente::DefinirHistorico(&MostrarHistorico);
}

void TstHistorico::cleanup() { Modal::definirExecutor({}); }

void TstHistorico::umaConsultaLinhasEValores()
{
    Ambiente a;
    // Records message boxes, so the test can check that none was shown.
    Respostas respostas;
    // One extra measurement in use; an extra exam that is not, with a value stored.
    executar(a.banco(), "UPDATE CONFIG_RELATORIOS SET CRE_E2A_U = '1', CRE_E2A_N = 'CINTURA', "
                        "CRE_E1E_U = '0', CRE_E1E_N = 'VITAMINA D'");
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 1, 5), "PADRÃO", 30.5);
    // The table holds one consultation, so this sets its values: a text pressure, the in-use extra
    // measurement, the unused extra exam, a very small negative number and a NULL.
    executar(a.banco(), "UPDATE CONSULTAS SET CON_PRE_A = '12X8', CON_EX2_A = 71, CON_EX1_E = 7.25, "
                        "CON_GLI_J = -0.0000000333333333333333, CON_TSH__ = NULL");
    TfrmPaciente paciente(a.banco());
    paciente.SelecionarPaciente(1);

    const int resultado = abrirHistorico(paciente, [&](TfrmHistorico &h) {
        QCOMPARE(h.windowTitle(), QStringLiteral("Histórico do Paciente"));
        // One consultation gives the label column, its date and 13 columns of "-": 15 headers, 14
        // of them for dates.
        QStringList esperados{"Medidas / Exames", "05/01/2024"};
        while (esperados.size() < 15)
            esperados << "-";
        QCOMPARE(cabecalhos(h), esperados);

        // Extras show "Extra NN" unless configured: only CRE_E2A gets a name, so row 16 reads
        // CINTURA, while the unused exam still has its row 35 labelled "Extra 01".
        QCOMPARE(grade(h)->model()->rowCount(), 38);
        const QList<QPair<int, QString>> rotulos{
            {0, "Idade"},      {1, "Peso"},          {14, "Pressão Arterial"}, {15, "Extra 01"},
            {16, "CINTURA"},   {17, "Extra 03"},     {18, "Extra 04"},         {19, "Glicemia de Jejum"},
            {33, "Homocisteina"}, {34, "PCR"},       {35, "Extra 01"},         {37, "Extra 03"}};
        for (const auto &[linha, rotulo] : rotulos)
            QCOMPARE(celula(h, linha, 0), rotulo);

        // Numbers use a decimal comma; the small value is cut to its first 20 characters and NULL
        // shows as empty.
        const QList<QPair<int, QString>> valores{
            {1, "30,5"}, {14, "12X8"}, {16, "71"}, {35, "7,25"},
            {19, "-3,33333333333333E-0"},  // cut to 20 characters
            {26, ""}};                     // NULL
        for (const auto &[linha, valor] : valores)
            QCOMPARE(celula(h, linha, 1), valor);
        // A date column with no consultation has empty cells, though its header shows "-".
        QVERIFY(celula(h, 1, 2).isEmpty());

        // Neither the label column nor an empty one opens anything.
        clicarCabecalho(h, 0);
        clicarCabecalho(h, 2);
        // No message box: clicking these columns does not ask to open a consultation.
        QVERIFY(respostas.mensagens().isEmpty());

        auto *imprimir = h.findChild<QAction *>("mniImprimirHistorico");
        // The print action sits in the grid's own actions, which is what its context menu offers.
        QVERIFY(imprimir && grade(h)->actions().contains(imprimir));
        QCOMPARE(imprimir->text(), QStringLiteral("Imprimir Histórico do Paciente"));
    });
    // Nothing done here closes the window.
    QCOMPARE(resultado, -1);
}

void TstHistorico::dezesseisConsultasMostramAsCatorzeMaisAntigasEImprimemTodas()
{
    Ambiente a;
    executar(a.banco(), "UPDATE CONFIG_RELATORIOS SET CRE_E2A_U = '1', CRE_E2A_N = 'CINTURA'");
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    // Inserted newest first, so that the order comes from the dates.
    for (int i = 16; i >= 1; --i)
        inserirConsulta(a.banco(), i, 1, QDate(2022, 1, 10).addMonths(i - 1), "PADRÃO", 20 + i);
    TfrmPaciente paciente(a.banco());
    paciente.SelecionarPaciente(1);

    // The context menu's print opens the preview; its "Salvar PDF" writes here.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("historico.pdf"));
    // The file name the file dialog proposes, kept before the test replaces it.
    QString sugerido;
    // The preview runs its "Salvar PDF", which opens the file dialog through this same handler;
    // the file dialog is then pointed at the temporary folder.
    const auto salvar = [&](QDialog &d) {
        if (auto *previa = qobject_cast<QPrintPreviewDialog *>(&d))
            previa->findChild<QAction *>(QStringLiteral("actSalvarPdf"))->trigger();
        else if (auto *dialogo = qobject_cast<QFileDialog *>(&d)) {
            sugerido = QFileInfo(dialogo->selectedFiles().value(0)).fileName();
            dialogo->selectFile(arquivo);
            return int(QDialog::Accepted);
        }
        // The preview itself ends rejected once its save has run; any other dialog is refused.
        return int(QDialog::Rejected);
    };

    QStringList datas;
    for (int i = 0; i < 16; ++i)
        datas << QDate(2022, 1, 10).addMonths(i).toString("dd/MM/yyyy");
    abrirHistorico(
        paciente,
        [&](TfrmHistorico &h) {
            // The window shows only the 14 oldest dates, oldest first, after the label column.
            QCOMPARE(cabecalhos(h).mid(1), datas.mid(0, 14));
            QCOMPARE(celula(h, 1, 14), QStringLiteral("34"));
            h.findChild<QAction *>("mniImprimirHistorico")->trigger();
        },
        salvar);

    QCOMPARE(sugerido, QStringLiteral("Histórico - BIA.pdf"));
    const vmtest::Pdf pdf = vmtest::lerPdf(arquivo);
    // Unlike the window, the printed history holds all 16 dates, each exactly once.
    for (const QString &data : datas)
        QCOMPARE(pdf.achar(data).size(), 1);
    // One line with the CINTURA label per page.
    QCOMPARE(pdf.linhasCom("Medida CINTURA").size(), pdf.paginas);
    QVERIFY(pdf.texto.contains(QStringLiteral("HISTÓRICO DE CONSULTAS")));
}

void TstHistorico::abrirConsultaPeloCabecalho_data()
{
    QTest::addColumn<int>("coluna");
    QTest::addColumn<bool>("sim");
    QTest::addColumn<int>("consultaAtual");  // column 1 of the sheet afterwards
    QTest::addColumn<int>("resultado");
    // Columns 2 and 3 share a date: either opens the one with the higher code.
    QTest::newRow("mais antiga") << 1 << true << 1 << int(QDialog::Accepted);
    QTest::newRow("mesma data, código menor") << 2 << true << 3 << int(QDialog::Accepted);
    QTest::newRow("mesma data, código maior") << 3 << true << 3 << int(QDialog::Accepted);
    // Declining leaves the window open and the current consultation at 4, the newest.
    QTest::newRow("não") << 2 << false << 4 << -1;
}

void TstHistorico::abrirConsultaPeloCabecalho()
{
    QFETCH(int, coluna);
    QFETCH(bool, sim);
    QFETCH(int, consultaAtual);
    QFETCH(int, resultado);
    Ambiente a;
    // Answers the confirmation with yes or no, as the row asks.
    Respostas respostas(sim);
    inserirPaciente(a.banco(), 1, "BIA", kNascimento);
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 1, 5));
    inserirConsulta(a.banco(), 2, 1, QDate(2024, 3, 1));
    inserirConsulta(a.banco(), 3, 1, QDate(2024, 3, 1));
    inserirConsulta(a.banco(), 4, 1, QDate(2024, 4, 10));
    TfrmPaciente paciente(a.banco());
    paciente.SelecionarPaciente(1);

    QCOMPARE(abrirHistorico(paciente, [&](TfrmHistorico &h) { clicarCabecalho(h, coluna); }), resultado);
    // The question is asked exactly once whatever the answer.
    QCOMPARE(respostas.textos(), QStringList{"Deseja Realmente Abrir a Consulta Selecionada ?"});
    QCOMPARE(paciente.CodigoConsultaAtual(), consultaAtual);
}

QTEST_MAIN(TstHistorico)
#include "tst_historico.moc"
