// The consultation-date prompt: what it asks for dates before, on and after
// the start-up date, what it refuses, and what it returns.

#include "Fixture.h"
#include "common/Sessao.h"
#include "schedule/AvaliaData.h"
#include "schedule/TfrmGeraData.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using AvaliaData::Situacao;
Q_DECLARE_METATYPE(Situacao)

class TstGeraData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void avaliaContraADataDeInicio_data();
    void avaliaContraADataDeInicio();
    void propoeADataDeInicio();
    void confirma_data();
    void confirma();
    void cancelarAbandona();
};

namespace {
const QDate kHoje(2024, 3, 1);
const QDate kNascimento(2020, 1, 10);

QLineEdit *campoData(TfrmGeraData &janela) { return janela.findChild<QLineEdit *>("txtData"); }
void clicar(TfrmGeraData &janela, const char *botao) { janela.findChild<QPushButton *>(botao)->click(); }
}  // namespace

void TstGeraData::init()
{
    // Late in the evening of the start-up day: the computer's clock has no say.
    Sessao::definirDataAtual(QDateTime(kHoje, QTime(23, 59)));
}

void TstGeraData::avaliaContraADataDeInicio_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<Situacao>("situacao");
    QTest::addColumn<QDate>("data");
    QTest::newRow("hoje") << "01/03/2024" << Situacao::Hoje << kHoje;
    QTest::newRow("ontem") << "29/02/2024" << Situacao::Passado << QDate(2024, 2, 29);
    QTest::newRow("amanhã") << "02/03/2024" << Situacao::Futuro << QDate(2024, 3, 2);
    QTest::newRow("dia inexistente") << "30/02/2024" << Situacao::Invalida << QDate();
    QTest::newRow("máscara vazia") << "  /  /    " << Situacao::Invalida << QDate();
    QTest::newRow("incompleta") << "01/03/24  " << Situacao::Invalida << QDate();
}

void TstGeraData::avaliaContraADataDeInicio()
{
    QFETCH(QString, texto);
    QFETCH(Situacao, situacao);
    QFETCH(QDate, data);
    const auto r = AvaliaData::avaliar(texto, kHoje);
    QCOMPARE(r.situacao, situacao);
    QCOMPARE(r.data, data);
}

void TstGeraData::propoeADataDeInicio()
{
    TfrmGeraData janela(kNascimento);
    QCOMPARE(janela.windowTitle(), QStringLiteral("Data da Consulta"));
    QCOMPARE(campoData(janela)->text(), QStringLiteral("01/03/2024"));
    QCOMPARE(TfrmGeraData::instancia(), &janela);
}

void TstGeraData::confirma_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("resposta");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<bool>("aceita");

    const QString passado = QStringLiteral("A data inserida encontra-se no passado. Deseja continuar assim mesmo?");
    const QString futuro = QStringLiteral("A data inserida encontra-se no futuro. Deseja continuar assim mesmo?");
    const QString invalida = QStringLiteral("Data Inválida ou não Informada.");
    QTest::newRow("hoje não pergunta") << "01/03/2024" << false << QStringList() << true;
    QTest::newRow("passado, Sim") << "29/02/2024" << true << QStringList{passado} << true;
    QTest::newRow("passado, Não") << "29/02/2024" << false << QStringList{passado} << false;
    QTest::newRow("futuro, Sim") << "02/03/2024" << true << QStringList{futuro} << true;
    QTest::newRow("futuro, Não") << "02/03/2024" << false << QStringList{futuro} << false;
    QTest::newRow("inválida") << "31/04/2024" << true << QStringList{invalida} << false;
    QTest::newRow("vazia") << "" << true << QStringList{invalida} << false;
    // Before the birth date the stored age would be negative.
    QTest::newRow("véspera do nascimento")
        << "09/01/2020" << true
        << QStringList{"Data da Consulta inválida: anterior à data de nascimento do paciente, em 10/01/2020."} << false;
    QTest::newRow("dia do nascimento") << "10/01/2020" << true << QStringList{passado} << true;
}

void TstGeraData::confirma()
{
    QFETCH(QString, texto);
    QFETCH(bool, resposta);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, aceita);

    vmtest::Respostas respostas(resposta);
    TfrmGeraData janela(kNascimento);
    janela.show();
    QLineEdit *data = campoData(janela);
    data->setText(texto);
    data->clearFocus();
    clicar(janela, "btnConfirmar");

    QCOMPARE(respostas.textos(), mensagens);
    QCOMPARE(janela.isVisible(), !aceita);
    if (aceita) {
        QCOMPARE(janela.result(), int(QDialog::Accepted));
        QCOMPARE(janela.DataConsulta(), QDate::fromString(texto, "dd/MM/yyyy"));
    } else {
        QCOMPARE(janela.focusWidget(), data);
    }
}

void TstGeraData::cancelarAbandona()
{
    vmtest::Respostas respostas;
    TfrmGeraData janela(kNascimento);
    janela.show();
    clicar(janela, "btnCancelar");
    QVERIFY(!janela.isVisible());
    QCOMPARE(janela.result(), int(QDialog::Rejected));
    QVERIFY(respostas.textos().isEmpty());
}

QTEST_MAIN(TstGeraData)
#include "tst_geradata.moc"
