// The payment of a consultation: what the window proposes, how the amount
// is typed and shown, what it refuses and what it stores.

#include "Agenda.h"
#include "schedule/TfrmFinanceiro.h"

#include <QApplication>

using namespace vmtest;

// Every test starts on a new file holding patient 1 and consultation 5 with no payment.
class TstFinanceiro : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void propoe_data();
    void propoe();
    void valorDigitado_data();
    void valorDigitado();
    void observacoesInteirasAteOTamanhoDaColuna();
    void formaMaiorQueAColuna();
    void dataInvalida_data();
    void dataInvalida();
    void cancelarNaoGrava();
    void gravacaoRecusadaGuardaODigitado();

private:
    std::unique_ptr<BancoTeste> arquivo_;
    // Reset before arquivo_ in cleanup, so the connection closes before the file goes.
    std::unique_ptr<db::Database> banco_;
};

namespace {
// The fee text and health plan the window receives as its defaults.
const PadraoPagamento kPadrao{"150,00", "UNIMED"};
// What pagamento returns while consultation 5 has no payment: four empty parts.
const QString kNuncaPago = QStringLiteral("|||");

// Activation is needed where a test types keys or checks focus.
void mostrar(QWidget &janela)
{
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
}
}  // namespace

void TstFinanceiro::init()
{
    arquivo_ = std::make_unique<BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(arquivo_->caminho());
    inserirPaciente(*banco_, 1, "ANA");
    inserirConsulta(*banco_, 5, 1, QDate(2024, 5, 10));
}

void TstFinanceiro::cleanup()
{
    banco_.reset();
    arquivo_.reset();
}

void TstFinanceiro::propoe_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QVariant>("forma");
    QTest::addColumn<QVariant>("obs");
    QTest::addColumn<QString>("honorario");
    QTest::addColumn<QString>("convenio");
    QTest::addColumn<QStringList>("mostra");  // date, amount, form, notes
    // The pick box has 4 fixed items; a proposed form outside them is added as a fifth. UNIMED
    // gives 5 and CHEQUE 4. An empty form adds nothing, so that row has 4.
    QTest::addColumn<int>("formas");           // items of the pick box

    const QVariant nulo;
    QTest::newRow("nunca paga: início, honorário e convênio")
        << nulo << nulo << nulo << nulo << "150,00" << "UNIMED" << QStringList{"10/05/2024", "150,00", "UNIMED", ""} << 5;
    // Once paid, the stored form wins and the plan is ignored: UNIMED is not added, so the box
    // keeps 4 items.
    QTest::newRow("paga: o que foi gravado")
        << QVariant(QDate(2024, 5, 9)) << QVariant(1234.5) << QVariant("CHEQUE") << QVariant("D'ÁVILA\nEM 2 VEZES")
        << "150,00" << "UNIMED" << QStringList{"09/05/2024", "1.234,50", "CHEQUE", "D'ÁVILA\nEM 2 VEZES"} << 4;
    // A stored amount of 0 shows the fee instead, while date and form stay as stored.
    QTest::newRow("valor gravado 0: o honorário")
        << QVariant(QDate(2024, 5, 9)) << QVariant(0.0) << QVariant("DINHEIRO") << QVariant("")
        << "150,00" << "UNIMED" << QStringList{"09/05/2024", "150,00", "DINHEIRO", ""} << 4;
    QTest::newRow("forma gravada fora da lista")
        << QVariant(QDate(2024, 5, 9)) << QVariant(90.0) << QVariant("PIX") << nulo
        << "150,00" << "UNIMED" << QStringList{"09/05/2024", "90,00", "PIX", ""} << 5;
    QTest::newRow("convênio da lista")
        << nulo << nulo << nulo << nulo << "1.500,00" << "CONVÊNIO" << QStringList{"10/05/2024", "1.500,00", "CONVÊNIO", ""}
        << 4;
    QTest::newRow("sem honorário nem convênio")
        << nulo << nulo << nulo << nulo << "" << "" << QStringList{"10/05/2024", "0,00", "", ""} << 4;
    // A fee that is not a number proposes 0,00.
    QTest::newRow("honorário que não é número")
        << nulo << nulo << nulo << nulo << "ABC" << "UNIMED" << QStringList{"10/05/2024", "0,00", "UNIMED", ""} << 5;
}

void TstFinanceiro::propoe()
{
    QFETCH(QVariant, data);
    QFETCH(QVariant, valor);
    QFETCH(QVariant, forma);
    QFETCH(QVariant, obs);
    QFETCH(QString, honorario);
    QFETCH(QString, convenio);
    // With the null row, the payment columns are written as NULL, the never-paid state.
    registrarPagamento(*banco_, 5, data, valor, forma, obs);

    // Never shown: the proposed values must be in the controls once construction returns.
    TfrmFinanceiro janela(*banco_, kDataAtual, 5, PadraoPagamento{honorario, convenio});
    QCOMPARE(janela.windowTitle(), QStringLiteral("Dados Financeiros da Consulta"));
    auto *formas = controle<QComboBox>(janela, "cboForma");
    const QStringList mostra{controle(janela, "txtData")->text(), controle(janela, "txtValor")->text(),
                             formas->currentText(), controle<QPlainTextEdit>(janela, "txtObs")->toPlainText()};
    QTEST(mostra, "mostra");
    QTEST(formas->count(), "formas");
    // Reading the proposal left no transaction open.
    QCOMPARE(transacoesAbertas(*banco_), 0);
}

void TstFinanceiro::valorDigitado_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("mostra");
    QTest::addColumn<bool>("recusa");
    QTest::addColumn<double>("grava");  // what was stored before (200) when refused
    QTest::newRow("zero grava zero") << "0" << "0,00" << false << 0.0;
    QTest::newRow("vazio é zero") << "" << "0,00" << false << 0.0;
    // The amount shows with "." for thousands and "," for decimals once the box is left.
    QTest::newRow("milhar") << "1234,5" << "1.234,50" << false << 1234.5;
    QTest::newRow("negativo") << "-1234,5" << "-1.234,50" << false << -1234.5;
    // Letters are dropped as typed, so "12a3" becomes 123.
    QTest::newRow("letras não entram") << "12a3" << "123,00" << false << 123.0;
    // A third decimal is not accepted, so "7,125" stops at 7,12.
    QTest::newRow("só duas decimais") << "7,125" << "7,12" << false << 7.12;
    // A half-typed number is refused, never stored as 0.
    QTest::newRow("só o sinal") << "-" << "-" << true << 200.0;
}

void TstFinanceiro::valorDigitado()
{
    QFETCH(QString, teclas);
    QFETCH(bool, recusa);
    QFETCH(double, grava);
    Respostas respostas;
    // A stored payment of 200 on 09/05/2024: refused rows must leave it, and accepted rows change
    // only the amount.
    registrarPagamento(*banco_, 5, QDate(2024, 5, 9), 200.0, "DINHEIRO", {});
    TfrmFinanceiro janela(*banco_, kDataAtual, 5, kPadrao);
    mostrar(janela);
    QLineEdit *valor = controle(janela, "txtValor");
    valor->setFocus();
    valor->clear();
    QTest::keyClicks(valor, teclas);
    // The amount is formatted on leaving the box, so the displayed text is checked after this key.
    QTest::keyClick(valor, Qt::Key_Return);  // to the next box, as Tab
    QTEST(valor->text(), "mostra");
    clicar(janela, "btnConfirmar");
    QCOMPARE(respostas.textos(), recusa ? QStringList{"O Valor Informado é Inválido."} : QStringList());
    // Confirming closes the window only when the amount is accepted.
    QCOMPARE(janela.isVisible(), recusa);
    if (recusa)
        QCOMPARE(janela.focusWidget(), valor);
    // arg formats the double like QString::number in pagamento, so 1234.5 expects "1234.5" and 0.0
    // expects "0".
    QCOMPARE(pagamento(*banco_, 5), QStringLiteral("09/05/2024|%1|DINHEIRO|").arg(grava));
}

void TstFinanceiro::observacoesInteirasAteOTamanhoDaColuna()
{
    Respostas respostas;
    TfrmFinanceiro janela(*banco_, kDataAtual, 5, PadraoPagamento{"99,90", "CHEQUE"});
    mostrar(janela);
    auto *obs = controle<QPlainTextEdit>(janela, "txtObs");
    QString longa;
    // Each piece is 24 characters: 87 pieces make 2088, so the loop stops at 88 pieces, 2112
    // characters, more than the box takes.
    while (longa.size() < 2100)
        longa += QStringLiteral("D'ÁVILA PAGOU 'À VISTA'\n");
    obs->setFocus();
    obs->insertPlainText(longa);  // as a paste
    // A paste over the limit keeps the first 2000 characters, quotes and apostrophes included.
    QCOMPARE(obs->toPlainText(), longa.left(2000));
    QTest::keyClick(obs, Qt::Key_X);  // a full box takes no more
    QCOMPARE(obs->toPlainText(), longa.left(2000));

    clicar(janela, "btnConfirmar");
    QVERIFY(respostas.textos().isEmpty());
    // The fee "99,90" is stored as 99.9, and the notes exactly as kept.
    QCOMPARE(pagamento(*banco_, 5), QStringLiteral("10/05/2024|99.9|CHEQUE|") + longa.left(2000));
}

void TstFinanceiro::formaMaiorQueAColuna()
{
    Respostas respostas;
    // A 31-character plan becomes the proposed form and is only refused on confirm.
    TfrmFinanceiro janela(*banco_, kDataAtual, 5, PadraoPagamento{"150,00", "PLANO DOS SERVIDORES MUNICIPAIS"});
    janela.show();
    auto *formas = controle<QComboBox>(janela, "cboForma");
    QCOMPARE(formas->currentText(), QStringLiteral("PLANO DOS SERVIDORES MUNICIPAIS"));
    clicar(janela, "btnConfirmar");
    QCOMPARE(respostas.textos(),
             QStringList{"Impossível Continuar. A forma de pagamento \"PLANO DOS SERVIDORES MUNICIPAIS\" tem mais de 20 "
                         "caracteres: escolha uma forma da lista e anote o convênio nas observações."});
    QVERIFY(janela.isVisible());
    // Focus returns to the pick box, and nothing is stored.
    QCOMPARE(janela.focusWidget(), formas);
    QCOMPARE(pagamento(*banco_, 5), kNuncaPago);

    formas->setCurrentText(QStringLiteral("CONVÊNIO"));
    clicar(janela, "btnConfirmar");
    // A form from the list is then accepted with the same window.
    QCOMPARE(pagamento(*banco_, 5), QStringLiteral("10/05/2024|150|CONVÊNIO|"));
}

void TstFinanceiro::dataInvalida_data()
{
    QTest::addColumn<QString>("data");
    QTest::newRow("vazia") << "";
    QTest::newRow("máscara vazia") << "  /  /    ";
    // 2024 is a leap year, yet 30 February still does not exist.
    QTest::newRow("inexistente") << "30/02/2024";
    // Only a four-digit year is accepted.
    QTest::newRow("ano com dois dígitos") << "09/05/24";
}

void TstFinanceiro::dataInvalida()
{
    QFETCH(QString, data);
    Respostas respostas;
    TfrmFinanceiro janela(*banco_, kDataAtual, 5, kPadrao);
    janela.show();
    controle(janela, "txtData")->setText(data);
    clicar(janela, "btnConfirmar");
    QCOMPARE(respostas.textos(), QStringList{"Data Inválida ou não Informada."});
    QVERIFY(janela.isVisible());
    // Focus goes back to the date box for correction.
    QCOMPARE(janela.focusWidget()->objectName(), QStringLiteral("txtData"));
    QCOMPARE(pagamento(*banco_, 5), kNuncaPago);
}

void TstFinanceiro::cancelarNaoGrava()
{
    TfrmFinanceiro janela(*banco_, kDataAtual, 5, kPadrao);
    janela.show();
    controle(janela, "txtValor")->setText("300,00");
    // Cancelling closes the window and stores nothing, even after an amount was typed.
    clicar(janela, "btnCancelar");
    QVERIFY(!janela.isVisible());
    QCOMPARE(pagamento(*banco_, 5), kNuncaPago);
}

void TstFinanceiro::gravacaoRecusadaGuardaODigitado()
{
    Respostas respostas;
    // A partial payment already stored, which the refused write must leave untouched.
    registrarPagamento(*banco_, 5, QDate(2024, 5, 9), 80.0, "CHEQUE", "METADE");
    TfrmFinanceiro janela(*banco_, kDataAtual, 5, kPadrao);
    mostrar(janela);
    // A symbol pasted from another program that the database cannot store.
    const QString obs = QStringLiteral("PAGOU O RESTANTE \u2713 NO PIX");
    auto *txtObs = controle<QPlainTextEdit>(janela, "txtObs");
    txtObs->setPlainText(obs);
    controle(janela, "txtValor")->setText("160,00");
    clicar(janela, "btnConfirmar");

    // A single message: the error text together with the advice to remove the character.
    QCOMPARE(respostas.mensagens().size(), 1);
    QVERIFY2(respostas.ultima().startsWith(
                 "Ocorreu um erro durante o processo. O Pagamento da Consulta não foi Efetuado."),
             qPrintable(respostas.ultima()));
    QVERIFY2(respostas.ultima().contains("Retire esse caractere"), qPrintable(respostas.ultima()));
    // Still open with what was typed, for the user to correct.
    QVERIFY(janela.isVisible());
    QCOMPARE(txtObs->toPlainText(), obs);
    QCOMPARE(controle(janela, "txtValor")->text(), QStringLiteral("160,00"));
    // The failed write left no transaction open.
    QCOMPARE(transacoesAbertas(*banco_), 0);
    QCOMPARE(pagamento(*banco_, 5), QStringLiteral("09/05/2024|80|CHEQUE|METADE"));

    txtObs->setPlainText(QStringLiteral("PAGOU O RESTANTE NO PIX"));
    // The second confirm stores with no further message, so the count stays 1. The date and form
    // stay as proposed from the earlier payment.
    clicar(janela, "btnConfirmar");
    QCOMPARE(respostas.mensagens().size(), 1);
    QVERIFY(!janela.isVisible());
    QCOMPARE(pagamento(*banco_, 5), QStringLiteral("09/05/2024|160|CHEQUE|PAGOU O RESTANTE NO PIX"));
}

QTEST_MAIN(TstFinanceiro)
#include "tst_financeiro.moc"
