// The patient record of the patient window: new patient, edit, checks,
// save, cancel, delete, photo, keyboard, and the chart pair chosen by age.

#include "Paciente.h"
#include "patient/Foto.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>

using namespace vmtest;

class TstPacienteRegistro : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void primeiroPacienteRecebeCodigoUmECancelarNaoGuardaNada();
    void novoPacienteGravadoComOsPadroes();
    void novoPacienteGravadoComOCodigoDigitado();
    void validacoesEmOrdem_data();
    void validacoesEmOrdem();
    void cancelarEdicaoRestauraOValorGravado();
    void codigoRepetidoAvisaMesmoComApostrofo();
    void nascimentoDaIdadeEDataInvalidaViraHoje();
    void idadeEscolheOsGraficos_data();
    void idadeEscolheOsGraficos();
    void excluirRecusadoComConsultaEPermitidoDepois();
    void fotoRemovidaGravaImagemBranca();
    void fotoGrandeReduzidaAoIncluir();
    void teclado();
    void listasDeCidadeEEstado();
    void nascimentoDepoisDeHojeOuDaPrimeiraConsulta_data();
    void nascimentoDepoisDeHojeOuDaPrimeiraConsulta();
    void valorComPontoDecimal_data();
    void valorComPontoDecimal();
    void pesoProgramadoEmQuilosInteiros_data();
    void pesoProgramadoEmQuilosInteiros();
    void confirmarECancelarTemAtalhosProprios();
    void estadoVazioGravadoComoNulo();
};

void TstPacienteRegistro::initTestCase() { registroTemporario(); }

void TstPacienteRegistro::primeiroPacienteRecebeCodigoUmECancelarNaoGuardaNada()
{
    Ambiente a;
    Respostas respostas;
    TfrmPaciente janela(a.banco());
    janela.MudaEstadoCamposPacientes(false);
    // InserirPaciente opens a provisional new record that is not committed until it is confirmed.
    janela.InserirPaciente();
    mostrar(janela);

    // With no patients the code offered is 1, and the field stays editable so that another can be
    // typed.
    QCOMPARE(campo(janela, "txtCodigo")->text(), QStringLiteral("1"));
    QVERIFY(!campo(janela, "txtCodigo")->isReadOnly());
    QVERIFY(janela.EditandoPaciente());
    QCOMPARE(janela.windowTitle(), QStringLiteral("Perfil do Paiente"));
    // Uncommitted: another transaction does not see it.
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM PACIENTES"), 0);

    janela.close();  // ignored while editing
    QVERIFY(janela.isVisible());
    clicar(janela, "btnCancelar");
    // Cancelling this first insertion hides the window and leaves the table empty.
    QVERIFY(!janela.isVisible());
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM PACIENTES"), 0);
    QVERIFY(respostas.textos().isEmpty());
}

void TstPacienteRegistro::novoPacienteGravadoComOsPadroes()
{
    Ambiente a;
    Respostas respostas;
    // The highest code is 7, so the new patient is offered 8.
    inserirPaciente(a.banco(), 7, "ANA", QDate(2010, 1, 1));
    TfrmPaciente janela(a.banco());
    janela.MudaEstadoCamposPacientes(false);
    janela.InserirPaciente();
    mostrar(janela);
    QCOMPARE(campo(janela, "txtCodigo")->text(), QStringLiteral("8"));
    QTest::keyClicks(campo(janela, "txtNome"), "maria souza");
    // The name is turned to upper case as it is typed.
    QCOMPARE(campo(janela, "txtNome")->text(), QStringLiteral("MARIA SOUZA"));
    QTest::keyClicks(campo(janela, "txtEmail"), "Maria@Exemplo.COM");
    // No birth, sex, colour, address or weight was typed, so the save must fill in the defaults
    // checked below.
    clicar(janela, "btnConfirmar");

    QVERIFY(respostas.textos().isEmpty());
    QVERIFY(!janela.EditandoPaciente());
    QVERIFY(janela.isVisible());
    db::Transaction tr(a.banco());
    db::Query q(tr, "SELECT * FROM PACIENTES WHERE PAC_COD__ = 8");
    q.open();
    QVERIFY(!q.eof());
    QCOMPARE(q["PAC_NOM__"].asString(), QStringLiteral("MARIA SOUZA"));
    // The e-mail is stored in lower case.
    QCOMPARE(q["PAC_EMA__"].asString(), QStringLiteral("maria@exemplo.com"));
    QCOMPARE(q["PAC_NAS__"].asDate(), QDate::currentDate());  // the server's today
    QCOMPARE(q["PAC_IDA__"].asInt(), 0);
    QCOMPARE(q["PAC_SEX__"].asString(), QStringLiteral("M"));
    QCOMPARE(q["PAC_COR__"].asString(), QStringLiteral("BRANCO"));
    // Masked fields left blank are stored as the mask's literals with spaces.
    QCOMPARE(q["PAC_CEP__"].asString(), QStringLiteral("  .   -   "));
    QCOMPARE(q["PAC_FON_1"].asString(), QStringLiteral("(  )     -    "));
    QCOMPARE(q["PAC_CEL__"].asString(), QStringLiteral("(  )     -    "));
    QCOMPARE(q["PAC_PES_P"].asInt(), 0);
    QImage foto;
    // With no photo chosen, a 1×1 JPEG is stored.
    QVERIFY(foto.loadFromData(q["PAC_FOT__"].asBytes(), "JPEG"));
    QCOMPARE(foto.size(), QSize(1, 1));

    // After the save the code field keeps Enter to itself.
    QCOMPARE(QApplication::focusWidget(), campo(janela, "txtCodigo"));
    // The code is selected, ready to be typed over.
    QCOMPARE(campo(janela, "txtCodigo")->selectedText(), QStringLiteral("8"));
    QTest::keyClick(campo(janela, "txtCodigo"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), campo(janela, "txtCodigo"));
}

void TstPacienteRegistro::novoPacienteGravadoComOCodigoDigitado()
{
    Ambiente a;
    Respostas respostas;
    TfrmPaciente janela(a.banco());
    janela.MudaEstadoCamposPacientes(false);
    janela.InserirPaciente();
    // setText puts in raw digits; the masks must format them on save.
    campo(janela, "txtCodigo")->setText("50");
    campo(janela, "txtNome")->setText("JOSE");
    campo(janela, "txtCEP")->setText("12345678");
    campo(janela, "txtFone1")->setText("1133334444");
    // A cleared weight is stored as 0.
    campo(janela, "txtPesoP")->clear();
    clicar(janela, "btnConfirmar");

    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM PACIENTES"), 1);
    QCOMPARE(consultar(a.banco(), "SELECT PAC_NOM__ FROM PACIENTES WHERE PAC_COD__ = 50").asString(),
             QStringLiteral("JOSE"));
    // 12345678 is stored as 12.345-678 and 1133334444 as (11) 3333-4444.
    QCOMPARE(consultar(a.banco(), "SELECT PAC_CEP__ FROM PACIENTES").asString(), QStringLiteral("12.345-678"));
    QCOMPARE(consultar(a.banco(), "SELECT PAC_FON_1 FROM PACIENTES").asString(), QStringLiteral("(11) 3333-4444"));
    QCOMPARE(consultar(a.banco(), "SELECT PAC_PES_P FROM PACIENTES").asInt(), 0);
    // The window moves to the saved code and locks the field again.
    QCOMPARE(janela.CodigoPaciente(), 50);
    QVERIFY(campo(janela, "txtCodigo")->isReadOnly());
}

void TstPacienteRegistro::validacoesEmOrdem_data()
{
    // The rows follow the order of the checks: an empty code fails first even with name and birth
    // also empty, code 0 is invalid, and a name of spaces counts as blank.
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("nascimento");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("foco");
    QTest::newRow("código") << "" << "" << "" << "Código inválido ou não informado." << "txtCodigo";
    QTest::newRow("código zero") << "0" << "ANA" << "" << "Código inválido ou não informado." << "txtCodigo";
    QTest::newRow("nome em branco") << "3" << "   " << "" << "Nome inválido ou não informado." << "txtNome";
    QTest::newRow("nascimento") << "3" << "ANA" << "" << "Data de Nascimento inválida ou não informada."
                                << "txtNascimento";
}

void TstPacienteRegistro::validacoesEmOrdem()
{
    QFETCH(QString, codigo);
    QFETCH(QString, nome);
    QFETCH(QString, nascimento);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);

    Ambiente a;
    Respostas respostas;
    TfrmPaciente janela(a.banco());
    janela.MudaEstadoCamposPacientes(false);
    janela.InserirPaciente();
    // Starting on another tab shows that a failed check brings the user back to tabDadosGerais.
    controle<QTabWidget>(janela, "pgcPaciente")->setCurrentIndex(1);
    campo(janela, "txtCodigo")->setText(codigo);
    campo(janela, "txtNome")->setText(nome);
    campo(janela, "txtNascimento")->setText(nascimento);
    clicar(janela, "btnConfirmar");

    QCOMPARE(respostas.textos(), QStringList{mensagem});
    QCOMPARE(controle<QTabWidget>(janela, "pgcPaciente")->currentWidget()->objectName(), QStringLiteral("tabDadosGerais"));
    // Focus lands on the field that the message names.
    QCOMPARE(janela.focusWidget()->objectName(), foco);
    // A failed check keeps the window in editing.
    QVERIFY(janela.EditandoPaciente());
    // Nothing half-written: the provisional row is still all there is.
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM PACIENTES"), 0);
}

void TstPacienteRegistro::cancelarEdicaoRestauraOValorGravado()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 4, "CARLA", QDate(2000, 6, 1));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(4);
    mostrar(janela);
    clicar(janela, "btnEditar");
    QVERIFY(janela.EditandoPaciente());
    // Editing an existing patient keeps the code locked and puts focus on the name.
    QVERIFY(campo(janela, "txtCodigo")->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), campo(janela, "txtNome"));
    campo(janela, "txtNome")->setText("OUTRA");
    clicar(janela, "btnCancelar");

    QVERIFY(janela.isVisible());
    QVERIFY(!janela.EditandoPaciente());
    // Cancel restores the name from the stored value.
    QCOMPARE(campo(janela, "txtNome")->text(), QStringLiteral("CARLA"));
    QCOMPARE(consultar(a.banco(), "SELECT PAC_NOM__ FROM PACIENTES").asString(), QStringLiteral("CARLA"));
}

void TstPacienteRegistro::codigoRepetidoAvisaMesmoComApostrofo()
{
    Ambiente a;
    Respostas respostas;
    // Apostrophes in both names check that the code lookup and the save handle quoted text.
    inserirPaciente(a.banco(), 1, "JOAO D'AVILA", QDate(2000, 6, 1));
    TfrmPaciente janela(a.banco());
    janela.MudaEstadoCamposPacientes(false);
    janela.InserirPaciente();
    mostrar(janela);
    QCOMPARE(campo(janela, "txtCodigo")->text(), QStringLiteral("2"));

    campo(janela, "txtNome")->setText("MARIA D'ANGELO");
    // The check runs when focus leaves the code field, hence the focus moves around setText.
    campo(janela, "txtCodigo")->setFocus();
    campo(janela, "txtCodigo")->setText("1");
    campo(janela, "txtNome")->setFocus();
    // The warning names the patient who holds the code, and focus returns to the code field.
    QCOMPARE(respostas.textos(),
             QStringList{"O código informado já esta sendo utilizado pelo paciente JOAO D'AVILA."});
    QCOMPARE(QApplication::focusWidget(), campo(janela, "txtCodigo"));

    // Advice only: the save goes on and the database refuses the key.
    respostas.limpar();
    // With a free code the save goes through and keeps the apostrophe.
    campo(janela, "txtCodigo")->setText("2");
    clicar(janela, "btnConfirmar");
    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(consultar(a.banco(), "SELECT PAC_NOM__ FROM PACIENTES WHERE PAC_COD__ = 2").asString(),
             QStringLiteral("MARIA D'ANGELO"));
}

void TstPacienteRegistro::nascimentoDaIdadeEDataInvalidaViraHoje()
{
    Ambiente a;
    Respostas respostas;
    TfrmPaciente janela(a.banco());
    janela.MudaEstadoCamposPacientes(false);
    janela.InserirPaciente();
    mostrar(janela);
    QLineEdit *nascimento = campo(janela, "txtNascimento");

    nascimento->setFocus();
    // Leaving the field fills in the age from the birth date: ten years ago gives 10.
    nascimento->setText(QDate::currentDate().addYears(-10).toString("dd/MM/yyyy"));
    campo(janela, "txtNome")->setFocus();
    QCOMPARE(campo(janela, "txtIdade")->text(), QStringLiteral("10"));

    nascimento->setFocus();
    // 31/02 does not exist and is replaced by today, with no message.
    nascimento->setText("31/02/2020");
    campo(janela, "txtNome")->setFocus();
    QCOMPARE(nascimento->text(), kHoje.toString("dd/MM/yyyy"));

    nascimento->setFocus();
    // A cleared birth date shows the empty mask and clears the age.
    nascimento->clear();
    campo(janela, "txtNome")->setFocus();
    QCOMPARE(nascimento->displayText(), QStringLiteral("  /  /    "));
    QCOMPARE(campo(janela, "txtIdade")->text(), QString());
    QVERIFY(respostas.textos().isEmpty());
}

void TstPacienteRegistro::idadeEscolheOsGraficos_data()
{
    QTest::addColumn<int>("anos");
    QTest::addColumn<bool>("crianca");
    // 17 is the last age with the child charts; at 18 the adult pair replaces them.
    QTest::newRow("17 anos") << 17 << true;
    QTest::newRow("18 anos") << 18 << false;
}

void TstPacienteRegistro::idadeEscolheOsGraficos()
{
    QFETCH(int, anos);
    QFETCH(bool, crianca);
    Ambiente a;
    // Born exactly anos years before the server's today.
    inserirPaciente(a.banco(), 1, "BIA", QDate::currentDate().addYears(-anos));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    QCOMPARE(campo(janela, "txtIdade")->text(), QString::number(anos));
    for (const char *nome : {"graficoP", "graficoG"})
        QCOMPARE(!controle<QWidget>(janela, nome)->isHidden(), crianca);
    for (const char *nome : {"graficoAdultoP", "graficoAdultoG"})
        QCOMPARE(!controle<QWidget>(janela, nome)->isHidden(), !crianca);
}

void TstPacienteRegistro::excluirRecusadoComConsultaEPermitidoDepois()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", QDate(2015, 3, 3));
    inserirConsulta(a.banco(), 10, 1, QDate(2024, 1, 5));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);

    // The consultation blocks the delete: a message is shown and the row stays.
    clicar(janela, "btnExcluir");
    QCOMPARE(respostas.textos(), QStringList{"Impossível excluir um Paciente com alguma consulta Cadastrada."});
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM PACIENTES"), 1);

    respostas.limpar();
    // The consultation delete asks first, and with the default answer the consultation is removed.
    clicar(janela, "btnExcluirConsulta");
    QCOMPARE(respostas.textos(), QStringList{"Tem Certeza que Deseja Excluir a Consulta Selecionada?"});
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM CONSULTAS"), 0);

    respostas.limpar();
    // The refusal holds for the next question only: the following click deletes the patient and
    // closes the window.
    respostas.responder(false);
    clicar(janela, "btnExcluir");
    QCOMPARE(respostas.textos(), QStringList{"Tem Certeza que Deseja Excluir esse Paciente Atual?"});
    QVERIFY(janela.isVisible());

    clicar(janela, "btnExcluir");
    QVERIFY(!janela.isVisible());
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM PACIENTES"), 0);
}

namespace {
// Encodes the image as JPEG into memory; the bytes stay empty if encoding fails.
QByteArray jpegDe(const QImage &imagem)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPEG");
    return bytes;
}

// Decodes the stored photo, giving a null image when the bytes are not a JPEG.
QImage fotoGravada(db::Database &banco)
{
    QImage foto;
    foto.loadFromData(consultar(banco, "SELECT PAC_FOT__ FROM PACIENTES").asBytes(), "JPEG");
    return foto;
}
}  // namespace

void TstPacienteRegistro::fotoRemovidaGravaImagemBranca()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", QDate(2015, 3, 3));
    QImage retrato(120, 160, QImage::Format_RGB32);
    retrato.fill(Qt::darkBlue);
    // A 120×160 dark blue photo is written straight into the row.
    executar(a.banco(), "UPDATE PACIENTES SET PAC_FOT__ = :F", {{"F", jpegDe(retrato)}});

    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    QVERIFY(!controle<QLabel>(janela, "txtFoto")->pixmap().isNull());
    // The photo buttons are disabled while browsing.
    QVERIFY(!botao(janela, "btnRemoverFoto")->isEnabled());
    clicar(janela, "btnEditar");
    clicar(janela, "btnRemoverFoto");
    clicar(janela, "btnConfirmar");

    QVERIFY(respostas.textos().isEmpty());
    const QImage gravada = fotoGravada(a.banco());
    QCOMPARE(gravada.size(), QSize(1, 1));
    // A removed photo is stored as a 1×1 white picture, lightness 255.
    QCOMPARE(QColor(gravada.pixel(0, 0)).lightness(), 255);
    QCOMPARE(controle<QLabel>(janela, "txtFoto")->pixmap().size(), QSize(1, 1));
}

void TstPacienteRegistro::fotoGrandeReduzidaAoIncluir()
{
    Ambiente a;
    Respostas respostas;
    SemModais semModais;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("camera.jpg");
    // 2400×3200 is far over the limit: scaled by a fifth it becomes 480×640, keeping the 3:4
    // shape.
    QImage grande(2400, 3200, QImage::Format_RGB32);
    grande.fill(Qt::darkGreen);
    QVERIFY(grande.save(arquivo, "JPEG"));

    inserirPaciente(a.banco(), 1, "BIA", QDate(2015, 3, 3));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    clicar(janela, "btnEditar");
    int aberturas = 0;
    // Counts the dialogs: the first file dialog picks the big file and every later one is closed
    // without a choice.
    Modal::definirExecutor([&](QDialog &dialogo) {
        ++aberturas;
        auto *escolha = qobject_cast<QFileDialog *>(&dialogo);
        if (!escolha || aberturas > 1)
            return int(QDialog::Rejected);  // the second time: closed without choosing
        escolha->selectFile(arquivo);
        return int(QDialog::Accepted);
    });
    clicar(janela, "btnIncluirFoto");
    clicar(janela, "btnRemoverFoto");
    clicar(janela, "btnIncluirFoto");  // reloads the last file chosen
    clicar(janela, "btnConfirmar");

    // Two dialogs opened, one for each include click.
    QCOMPARE(aberturas, 2);
    // Each time the big picture is loaded the user is told it was made smaller.
    QCOMPARE(respostas.textos().size(), 2);
    QVERIFY(respostas.textos()[0].startsWith("A foto tem 2400 x 3200 pixels e foi reduzida para caber em 480 x 640"));
    // The stored picture is exactly the maximum size.
    QCOMPARE(fotoGravada(a.banco()).size(), Foto::kTamanhoMaximo);
}

void TstPacienteRegistro::teclado()
{
    Ambiente a;
    Respostas respostas;
    TfrmPaciente janela(a.banco());
    janela.MudaEstadoCamposPacientes(false);
    janela.InserirPaciente();
    mostrar(janela);

    // Enter moves on like Tab; the age box is skipped.
    campo(janela, "txtNascimento")->setFocus();
    // From the birth field, Enter goes past the age box to the colour box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cboCor"));

    // In the observations memo Enter is a new line, Ctrl+Enter goes to the address.
    auto *obs = controle<QPlainTextEdit>(janela, "txtObs");
    obs->setFocus();
    QTest::keyClicks(obs, "alergia");
    QTest::keyClick(obs, Qt::Key_Return);
    QTest::keyClicks(obs, "x");
    // The memo upper-cases the typed text, and Enter added the line break.
    QCOMPARE(obs->toPlainText(), QStringLiteral("ALERGIA\nX"));
    QTest::keyClick(obs, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(controle<QTabWidget>(janela, "pgcPaciente")->currentWidget()->objectName(), QStringLiteral("tabEndereco"));
    // Ctrl+Enter adds nothing to the memo.
    QCOMPARE(obs->toPlainText(), QStringLiteral("ALERGIA\nX"));
}

void TstPacienteRegistro::listasDeCidadeEEstado()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", QDate(2015, 3, 3));
    // Neither list holds these values, and the window must keep them.
    executar(a.banco(), "UPDATE PACIENTES SET PAC_CID__ = 'LUGAR QUE NAO ESTA NA LISTA', PAC_EST__ = 'EX'");
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);

    auto *uf = controle<QComboBox>(janela, "cboUF");
    // The unknown state is inserted in alphabetical place, between ES and GO, and the last item is
    // empty.
    QCOMPARE(uf->count(), 29);
    QCOMPARE(uf->itemText(7), QStringLiteral("ES"));
    QCOMPARE(uf->itemText(8), QStringLiteral("EX"));
    QCOMPARE(uf->itemText(9), QStringLiteral("GO"));
    QCOMPARE(uf->itemText(28), QString());
    QCOMPARE(uf->currentText(), QStringLiteral("EX"));

    auto *cidade = controle<QComboBox>(janela, "txtCidade");
    // Item 0 is empty and the cities follow in order; SAO PAULO must be among them.
    QVERIFY(cidade->count() > 8000);
    QCOMPARE(cidade->itemText(0), QString());
    QCOMPARE(cidade->itemText(1), QStringLiteral("ABADIA"));
    QVERIFY(cidade->findText("SAO PAULO") > 0);
    // A stored name outside the list is shown and saved back, not lost.
    QCOMPARE(cidade->currentText(), QStringLiteral("LUGAR QUE NAO ESTA NA LISTA"));
    clicar(janela, "btnEditar");
    clicar(janela, "btnConfirmar");
    QCOMPARE(consultar(a.banco(), "SELECT PAC_CID__ FROM PACIENTES").asString(),
             QStringLiteral("LUGAR QUE NAO ESTA NA LISTA"));

    clicar(janela, "btnEditar");
    // Picking from the lists saves the chosen city and state.
    cidade->setCurrentIndex(cidade->findText("ZORTEA"));
    uf->setCurrentIndex(uf->findText("RS"));
    clicar(janela, "btnConfirmar");
    QCOMPARE(consultar(a.banco(), "SELECT PAC_CID__ || '/' || PAC_EST__ FROM PACIENTES").asString(),
             QStringLiteral("ZORTEA/RS"));
    QVERIFY(respostas.textos().isEmpty());
}

void TstPacienteRegistro::nascimentoDepoisDeHojeOuDaPrimeiraConsulta_data()
{
    QTest::addColumn<bool>("comConsulta");
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<QString>("mensagem");
    // Today is the server's: the age is counted from it.
    const QDate hoje = QDate::currentDate();
    // A birth date of tomorrow is refused, today is accepted.
    QTest::newRow("amanhã") << false << hoje.addDays(1) << "Data de Nascimento inválida: posterior à data de hoje.";
    QTest::newRow("hoje") << false << hoje << "";
    QTest::newRow("depois da primeira consulta")
        << true << QDate(2023, 3, 2)
        << "Data de Nascimento inválida: posterior à primeira consulta do paciente, em 01/03/2023.";
    // The day of the first consultation itself is allowed.
    QTest::newRow("no dia da primeira consulta") << true << QDate(2023, 3, 1) << "";
}

void TstPacienteRegistro::nascimentoDepoisDeHojeOuDaPrimeiraConsulta()
{
    QFETCH(bool, comConsulta);
    QFETCH(QDate, nascimento);
    QFETCH(QString, mensagem);
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", QDate(2015, 3, 3));
    if (comConsulta) {
        // The later consultation is stored first, so the check must use the earliest date and not
        // the first row.
        inserirConsulta(a.banco(), 10, 1, QDate(2024, 1, 5));
        inserirConsulta(a.banco(), 11, 1, QDate(2023, 3, 1));
    }
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    clicar(janela, "btnEditar");
    campo(janela, "txtNascimento")->setText(nascimento.toString("dd/MM/yyyy"));
    clicar(janela, "btnConfirmar");

    const QDate gravado = consultar(a.banco(), "SELECT PAC_NAS__ FROM PACIENTES").asDate();
    // An accepted date is stored. On refusal, 03/03/2015 stays stored and the window stays in
    // editing with focus on the birth field.
    if (mensagem.isEmpty()) {
        QVERIFY(respostas.textos().isEmpty());
        QCOMPARE(gravado, nascimento);
        return;
    }
    QCOMPARE(respostas.textos(), QStringList{mensagem});
    QCOMPARE(QApplication::focusWidget(), campo(janela, "txtNascimento"));
    QVERIFY(janela.EditandoPaciente());
    QCOMPARE(gravado, QDate(2015, 3, 3));
}

// The fee is the default of every payment: a point typed from the numeric
// keypad is the decimal separator, and what cannot be read is refused, on
// leaving the field and on saving, never stored as 0.
void TstPacienteRegistro::valorComPontoDecimal_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("sai");  // leaves the field before saving
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<double>("gravado");
    // A single point with one or two digits after it is a decimal point; with three, as in 1.500,
    // it separates thousands. Leaving the field reformats with the comma, so 1500.5 becomes
    // 1.500,50.
    QTest::newRow("ponto e dois decimais") << "150.50" << true << "150,50" << 150.5;
    QTest::newRow("ponto e um decimal") << "1500.5" << true << "1.500,50" << 1500.5;
    // Saving without leaving keeps the typed text on screen but still stores 150,5.
    QTest::newRow("ponto salvo sem sair") << "150.50" << false << "150.50" << 150.5;
    QTest::newRow("vírgula") << "150,5" << true << "150,50" << 150.5;
    QTest::newRow("ponto de milhar") << "1.500" << true << "1.500,00" << 1500.0;
    // Two points cannot be read: the message comes on leaving and again on saving, and the stored
    // 80 stays.
    QTest::newRow("dois pontos") << "1.2.3" << true << "" << 80.0;
    QTest::newRow("dois pontos salvo sem sair") << "1.2.3" << false << "" << 80.0;
}

void TstPacienteRegistro::valorComPontoDecimal()
{
    QFETCH(QString, digitado);
    QFETCH(bool, sai);
    QFETCH(QString, mostrado);
    QFETCH(double, gravado);
    // An empty expected display marks a refused row.
    const bool recusado = mostrado.isEmpty();
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", QDate(2015, 3, 3));
    // A known stored fee, so that a refusal can be seen to keep it.
    executar(a.banco(), "UPDATE PACIENTES SET PAC_VAL__ = 80");
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    clicar(janela, "btnEditar");
    controle<QTabWidget>(janela, "pgcPaciente")->setCurrentWidget(controle<QWidget>(janela, "tabFinanceiro"));
    QLineEdit *valor = campo(janela, "txtValor");
    valor->setFocus();
    // Selecting all makes the typing replace the current value.
    valor->selectAll();
    QTest::keyClicks(valor, digitado);
    if (sai) {
        QTest::keyClick(valor, Qt::Key_Tab);
        QCOMPARE(respostas.textos(), recusado ? QStringList{"O Valor Informado é Inválido."} : QStringList());
        QCOMPARE(valor->text(), recusado ? digitado : mostrado);
    }
    // Cleared so that only the save's message is counted below.
    respostas.limpar();
    clicar(janela, "btnConfirmar");

    QCOMPARE(consultar(a.banco(), "SELECT PAC_VAL__ FROM PACIENTES").asDouble(), gravado);
    // A refused value keeps the window in editing.
    QCOMPARE(janela.EditandoPaciente(), recusado);
    if (recusado) {
        QCOMPARE(respostas.textos(), QStringList{"O Valor Informado é Inválido."});
        QCOMPARE(QApplication::focusWidget(), valor);
        QCOMPARE(valor->text(), digitado);
    } else {
        QVERIFY(respostas.textos().isEmpty());
    }
}

// The column is whole kilograms: a decimal typed is rounded, never run into
// the digits before it.
void TstPacienteRegistro::pesoProgramadoEmQuilosInteiros_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("sai");
    QTest::addColumn<int>("gravado");
    // Rounded half up: 70,5 and 70.5 give 71 and 70,4 gives 70; a trailing comma reads as 68.
    QTest::newRow("vírgula") << "70,5" << true << 71;
    QTest::newRow("ponto") << "70.5" << true << 71;
    QTest::newRow("vírgula salvo sem sair") << "70,4" << false << 70;
    QTest::newRow("inteiro") << "68" << true << 68;
    QTest::newRow("vírgula sem decimais") << "68," << true << 68;
}

void TstPacienteRegistro::pesoProgramadoEmQuilosInteiros()
{
    QFETCH(QString, digitado);
    QFETCH(bool, sai);
    QFETCH(int, gravado);
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", QDate(1990, 3, 3));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    clicar(janela, "btnEditar");
    QLineEdit *peso = campo(janela, "txtPesoP");
    peso->setFocus();
    peso->selectAll();
    QTest::keyClicks(peso, digitado);
    // While typing, the text is kept just as typed.
    QCOMPARE(peso->text(), digitado);
    if (sai) {
        QTest::keyClick(peso, Qt::Key_Tab);
        // Leaving the field shows the rounded whole number.
        QCOMPARE(peso->text(), QString::number(gravado));
    }
    clicar(janela, "btnConfirmar");

    QVERIFY(respostas.textos().isEmpty());
    QCOMPARE(consultar(a.banco(), "SELECT PAC_PES_P FROM PACIENTES").asInt(), gravado);
    // After the save the field shows the stored value, even when it was never left.
    QCOMPARE(peso->text(), QString::number(gravado));
}

void TstPacienteRegistro::confirmarECancelarTemAtalhosProprios()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", QDate(2015, 3, 3));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    // The & makes Alt+N the cancel shortcut, leaving Alt+C to confirm.
    QCOMPARE(botao(janela, "btnCancelar")->text(), QStringLiteral("Ca&ncelar"));

    clicar(janela, "btnEditar");
    campo(janela, "txtNome")->setText("BEATRIZ");
    // A mnemonic presses its button after a short animation.
    QTest::keyClick(&janela, Qt::Key_C, Qt::AltModifier);
    // QTRY_VERIFY polls until the button has been pressed.
    QTRY_VERIFY(!janela.EditandoPaciente());
    QCOMPARE(consultar(a.banco(), "SELECT PAC_NOM__ FROM PACIENTES").asString(), QStringLiteral("BEATRIZ"));

    clicar(janela, "btnEditar");
    campo(janela, "txtNome")->setText("OUTRA");
    // Alt+N cancels and brings back BEATRIZ.
    QTest::keyClick(&janela, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(!janela.EditandoPaciente());
    QCOMPARE(campo(janela, "txtNome")->text(), QStringLiteral("BEATRIZ"));
    QCOMPARE(consultar(a.banco(), "SELECT PAC_NOM__ FROM PACIENTES").asString(), QStringLiteral("BEATRIZ"));
    QVERIFY(respostas.textos().isEmpty());
}

void TstPacienteRegistro::estadoVazioGravadoComoNulo()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "BIA", QDate(2015, 3, 3));
    // As earlier saves left an empty state in the CHAR(2) column.
    executar(a.banco(), "UPDATE PACIENTES SET PAC_EST__ = ''");
    TfrmPaciente janela(a.banco());
    auto *uf = controle<QComboBox>(janela, "cboUF");
    // The item count before any selection, to show that reloading adds no empty item.
    const int itens = uf->count();
    // Twice over: the first save must turn '' into NULL, and the second must keep NULL.
    for (int vez = 0; vez < 2; ++vez) {
        janela.SelecionarPaciente(1);
        QCOMPARE(uf->count(), itens);
        // An empty state selects the empty text.
        QCOMPARE(uf->currentText(), QString());
        clicar(janela, "btnEditar");
        clicar(janela, "btnConfirmar");
        QVERIFY(consultar(a.banco(), "SELECT PAC_EST__ FROM PACIENTES").isNull());
    }
    QCOMPARE(uf->count(), itens);
    QVERIFY(respostas.textos().isEmpty());
}

QTEST_MAIN(TstPacienteRegistro)
#include "tst_pacienteregistro.moc"
