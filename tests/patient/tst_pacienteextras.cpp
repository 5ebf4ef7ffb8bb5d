// The extra rows of the sheet, switched on and named by the settings, and
// the progress notes with their date stamp.

#include "Paciente.h"
#include "common/Cores.h"

using namespace vmtest;

class TstPacienteExtras : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void linhasExtras_data();
    void linhasExtras();
    void valorDeLinhaDesligadaSobreviveAoSalvar();
    void f5CarimbaADataDeInicio();
    void notasGravadasPeloConfirmarERestauradasPeloCancelar();
};

namespace {
// One row of extra measurements: the objectName of its caption label and the prefix of its cells,
// whose names are the prefix plus 1 to 4 for the value columns and plus N for the last.
struct Linha {
    const char *rotulo;
    const char *celula;
};
// Seven rows in sheet order, four measurement rows then three exam rows; the test indexes this
// array, kPadrao and the emUso flags with the same i.
const Linha kLinhas[] = {
    {"lblMedida1", "txtExtraM1_"}, {"lblMedida2", "txtExtraM2_"}, {"lblMedida3", "txtExtraM3_"},
    {"lblMedida4", "txtExtraM4_"}, {"lblExame1", "txtExtraE1_"},  {"lblExame2", "txtExtraE2_"},
    {"lblExame3", "txtExtraE3_"},
};
// Captions shown when a row gets no name from the settings; the exam rows restart at "Extra 01",
// so only the index, not the text, tells rows apart.
const QStringList kPadrao{"Extra 01", "Extra 02", "Extra 03", "Extra 04", "Extra 01", "Extra 02", "Extra 03"};
}  // namespace

void TstPacienteExtras::initTestCase() { registroTemporario(); }

void TstPacienteExtras::linhasExtras_data()
{
    // As the third row shows, CRE_E2A drives the second measurement row (index 1) and CRE_E3E the
    // third exam row (index 6). A name only counts when its _U flag is '1': the second row's
    // 'COXA' with flag '0' still shows "Extra 01".
    QTest::addColumn<QString>("configuracao");  // SQL run on CONFIG_RELATORIOS first
    QTest::addColumn<QStringList>("legendas");
    QTest::addColumn<QList<bool>>("emUso");
    // With no settings row at all, every row keeps its default caption and stays off.
    QTest::newRow("sem linha de configuração") << "DELETE FROM CONFIG_RELATORIOS" << kPadrao
                                              << QList<bool>(7, false);
    QTest::newRow("flag 0 com nome") << "UPDATE CONFIG_RELATORIOS SET CRE_E1A_U = '0', CRE_E1A_N = 'COXA'" << kPadrao
                                     << QList<bool>(7, false);
    QTest::newRow("algumas em uso")
        << "UPDATE CONFIG_RELATORIOS SET CRE_E2A_U = '1', CRE_E2A_N = 'PERIM. COXA', "
           "CRE_E3E_U = '1', CRE_E3E_N = 'VITAMINA D', CRE_E1E_U = '0', CRE_E1E_N = NULL"
        << QStringList{"Extra 01", "PERIM. COXA", "Extra 03", "Extra 04", "Extra 01", "Extra 02", "VITAMINA D"}
        << QList<bool>{false, true, false, false, false, false, true};
}

void TstPacienteExtras::linhasExtras()
{
    QFETCH(QString, configuracao);
    QFETCH(QStringList, legendas);
    QFETCH(QList<bool>, emUso);
    Ambiente a;
    // The settings change goes in before the patient, the consultation and the window are created.
    executar(a.banco(), configuracao);
    inserirPaciente(a.banco(), 1, "BIA", QDate(2014, 3, 15));
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 4, 2));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    // The cells are checked in consultation editing, so a disabled cell here means the row is
    // switched off, not merely that the sheet is browsing.
    clicar(janela, "btnAlterarConsulta");
    for (int i = 0; i < 7; ++i) {
        auto *rotulo = controle<QLabel>(janela, kLinhas[i].rotulo);
        QCOMPARE(rotulo->text(), legendas[i]);
        // A row in use has a black caption, a switched-off row the grey Cores::prata.
        QCOMPARE(rotulo->palette().color(QPalette::WindowText), emUso[i] ? QColor(Qt::black) : Cores::prata);
        for (int coluna = 1; coluna <= 4; ++coluna)
            QCOMPARE(campo(janela, kLinhas[i].celula + QString::number(coluna))->isEnabled(), bool(emUso[i]));
        // The N column is disabled in every case, rows in use included.
        QVERIFY(!campo(janela, kLinhas[i].celula + QStringLiteral("N"))->isEnabled());
    }
}

// A switched-off row still shows its stored value, and saving the consultation must not blank it.
void TstPacienteExtras::valorDeLinhaDesligadaSobreviveAoSalvar()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", QDate(2014, 3, 15));
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 4, 2));
    executar(a.banco(), "UPDATE CONSULTAS SET CON_EX1_A = 42.5, CON_EX2_E = 3");
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    // The stored 42.5 is shown with the decimal comma, in a cell that stays disabled.
    QCOMPARE(campo(janela, "txtExtraM1_1")->text(), QStringLiteral("42,5"));
    QVERIFY(!campo(janela, "txtExtraM1_1")->isEnabled());
    clicar(janela, "btnAlterarConsulta");
    // Edit then confirm with nothing typed: both stored values must come back unchanged.
    clicar(janela, "btnConfirmaConsulta");
    QCOMPARE(consultar(a.banco(), "SELECT CON_EX1_A FROM CONSULTAS").asDouble(), 42.5);
    QCOMPARE(consultar(a.banco(), "SELECT CON_EX2_E FROM CONSULTAS").asDouble(), 3.0);
}

void TstPacienteExtras::f5CarimbaADataDeInicio()
{
    Ambiente a;
    Respostas respostas;
    // Started yesterday evening: the stamp still shows the start-up date.
    Sessao::definirDataAtual(QDateTime(kHoje, QTime(23, 50)));
    inserirPaciente(a.banco(), 1, "BIA", QDate(2014, 3, 15));
    executar(a.banco(), "UPDATE PACIENTES SET PAC_AND__ = 'PRIMEIRA VISITA'");
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    auto *notas = controle<QPlainTextEdit>(janela, "txtAndamento");

    // While browsing, F5 leaves the notes untouched.
    QTest::keyClick(notas, Qt::Key_F5);
    QCOMPARE(notas->toPlainText(), QStringLiteral("PRIMEIRA VISITA"));  // browse: nothing

    clicar(janela, "btnEditar");
    notas->moveCursor(QTextCursor::Start);  // the stamp goes to the end wherever the caret is
    // Shift+F5 stamps just as plain F5 does, so these two presses give two identical stamps.
    QTest::keyClick(notas, Qt::Key_F5, Qt::ShiftModifier);
    QTest::keyClick(notas, Qt::Key_F5);
    // Each stamp is a rule of 325 dashes followed by the date on its own line, appended after a
    // newline.
    const QString linha = QString(325, '-') + "\n10/05/2024\n";
    QCOMPARE(notas->toPlainText(), "PRIMEIRA VISITA\n" + linha + linha);
    // The letter lands at the start, where the caret was left, and comes out upper case.
    QTest::keyClicks(notas, "a");
    QVERIFY(notas->toPlainText().startsWith("APRIMEIRA"));
}

// The progress notes are edited with the consultation: cancel restores the stored text, confirm
// writes PAC_AND__.
void TstPacienteExtras::notasGravadasPeloConfirmarERestauradasPeloCancelar()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", QDate(2014, 3, 15));
    inserirConsulta(a.banco(), 1, 1, QDate(2024, 4, 2));
    executar(a.banco(), "UPDATE PACIENTES SET PAC_AND__ = 'ANTES'");
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    auto *notas = controle<QPlainTextEdit>(janela, "txtAndamento");

    clicar(janela, "btnAlterarConsulta");
    notas->setPlainText("DESCARTADA");
    clicar(janela, "btnCancelaConsulta");
    QCOMPARE(notas->toPlainText(), QStringLiteral("ANTES"));

    clicar(janela, "btnAlterarConsulta");
    notas->setPlainText("GUARDADA");
    clicar(janela, "btnConfirmaConsulta");
    QCOMPARE(consultar(a.banco(), "SELECT PAC_AND__ FROM PACIENTES").asString(), QStringLiteral("GUARDADA"));
    QCOMPARE(notas->toPlainText(), QStringLiteral("GUARDADA"));
    // After confirming, the notes are read-only again.
    QVERIFY(notas->isReadOnly());
}

QTEST_MAIN(TstPacienteExtras)
#include "tst_pacienteextras.moc"
