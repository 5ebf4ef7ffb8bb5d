// The assessment attached to a sheet: derived cells follow the measurements
// in the right order, with the sheet's display rules, and every row shows its
// reference text and lamp.

#include "FolhaTeste.h"

#include "assessment/AvaliacaoConsulta.h"
#include "assessment/JanelasReferencia.h"
#include "common/Modal.h"

#include <QAction>
#include <QLineEdit>
#include <QtTest>

// Each test types into FolhaTeste cells with setText and leaves them with sair or calls an Exit
// routine directly, then reads the derived cells, reference texts and lamps. The numbers are shown
// with a comma as the decimal mark.
class TstFolha : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void imcFicaQuandoFaltaAltura();
    void gastoEnergeticoBasal_data();
    void gastoEnergeticoBasal();
    void gorduraPorPregas_data();
    void gorduraPorPregas();
    void gorduraPorResistencia();
    void bracoUsaCircunferenciaArredondada();
    void tricepsZeroZeraDerivados();
    void tricepsClassificadoAoSair();
    void pesoReclassificaImc();
    void lipidiosSoEmEdicao();
    void lipidiosSemTriglicerideos();
    void ldlDigitadoReclassificaECalculaCasteli2();
    void casteliSoReclassificaAoSair();
    void preenchimentoDeConsultaGuardada();
    void sexoDesconhecidoNaoMudaLinhas();
    void saidaPorTrocaDeJanelaNaoConta();
    void entradasInvalidasNuncaMostramNanOuInf();
    void botaoDoCampoAbreTabela();
};

// 35 kg at 1,40 m gives 35 / 1,96 = 17,857, shown as 17,86; clearing the height or typing a
// non-number leaves that value in place.
void TstFolha::imcFicaQuandoFaltaAltura()
{
    FolhaTeste f;
    f.definirPaciente("M", "BRANCO", "30");
    f.campo("txtPeso1")->setText("35");
    f.campo("txtAltura1")->setText("140");
    QCOMPARE(f.texto("txtIMC1"), QStringLiteral("17,86"));
    f.campo("txtAltura1")->clear();
    QCOMPARE(f.texto("txtIMC1"), QStringLiteral("17,86"));
    f.campo("txtAltura1")->setText("abc");
    QCOMPARE(f.texto("txtIMC1"), QStringLiteral("17,86"));
}

void TstFolha::gastoEnergeticoBasal_data()
{
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QString>("idade");
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("esperado");
    // ANTERIOR is placed in the cell beforehand, so rows that expect it show inputs for which the
    // cell is not rewritten: age 2, no sex, no weight, empty age.
    QTest::newRow("boy of 7") << "M" << "7" << "20" << "949";
    QTest::newRow("girl of 12") << "F" << "12" << "40" << "1234";
    QTest::newRow("man of 30") << "M" << "30" << "70" << "1750";
    QTest::newRow("child of 2 keeps") << "M" << "2" << "20" << "ANTERIOR";
    QTest::newRow("no sex keeps") << "" << "30" << "70" << "ANTERIOR";
    QTest::newRow("no weight keeps") << "M" << "30" << "" << "ANTERIOR";
    QTest::newRow("empty age keeps") << "M" << "" << "70" << "ANTERIOR";
}

void TstFolha::gastoEnergeticoBasal()
{
    QFETCH(QString, sexo);
    QFETCH(QString, idade);
    QFETCH(QString, peso);
    QFETCH(QString, esperado);
    FolhaTeste f;
    f.definirPaciente(sexo, "BRANCO", idade);
    f.campo("txtGEB1")->setText("ANTERIOR");
    f.campo("txtPeso1")->setText(peso);
    // Leaves the weight cell as a user would before the energy cell is read.
    f.sair("txtPeso1");
    QCOMPARE(f.texto("txtGEB1"), esperado);
}

void TstFolha::gorduraPorPregas_data()
{
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QString>("cor");
    QTest::addColumn<QString>("idade");
    QTest::addColumn<QString>("triceps");
    QTest::addColumn<QString>("subescapular");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("white boy of 10") << "M" << "BRANCO" << "10" << "10" << "8" << "17,49";
    QTest::newRow("girl of 10") << "F" << "BRANCO" << "10" << "12" << "10" << "16,17";
    QTest::newRow("boy, sum 40") << "M" << "NEGRO" << "10" << "25" << "15" << "32,92";
    // Skinfolds 9,5 and 8,5 add up to 18, the same sum as 10 and 8, and give the same 17,49.
    QTest::newRow("decimal skinfolds") << "M" << "BRANCO" << "10" << "9,5" << "8,5" << "17,49";
    // An adult of 19 gets 0,00 with a comma, while missing colour, sex, age or subscapular fold
    // give the literal text 0.00.
    QTest::newRow("adult of 19") << "F" << "BRANCO" << "19" << "12" << "10" << "0,00";
    QTest::newRow("empty colour") << "M" << "" << "10" << "10" << "8" << "0.00";
    QTest::newRow("empty sex") << "" << "BRANCO" << "10" << "10" << "8" << "0.00";
    QTest::newRow("age 0") << "M" << "BRANCO" << "0" << "10" << "8" << "0.00";
    QTest::newRow("no subscapular") << "M" << "BRANCO" << "10" << "10" << "" << "0.00";
}

void TstFolha::gorduraPorPregas()
{
    QFETCH(QString, sexo);
    QFETCH(QString, cor);
    QFETCH(QString, idade);
    QFETCH(QString, triceps);
    QFETCH(QString, subescapular);
    QFETCH(QString, esperado);
    FolhaTeste f;
    f.definirPaciente(sexo, cor, idade);
    f.campo("txtPSE1")->setText(subescapular);
    // Triceps is typed last, so when its change is handled the subscapular fold is already in
    // place.
    f.campo("txtPT1")->setText(triceps);
    QCOMPARE(f.texto("txtGorP1"), esperado);
}

void TstFolha::gorduraPorResistencia()
{
    FolhaTeste f;
    f.definirPaciente("M", "BRANCO", "10");
    f.campo("txtPeso1")->setText("35");
    f.campo("txtAltura1")->setText("140");
    // Without a resistance the cell shows 0.00 even though weight and height are set.
    QCOMPARE(f.texto("txtGorR1"), QStringLiteral("0.00"));  // no resistance yet
    f.campo("txtRes1")->setText("600");
    QCOMPARE(f.texto("txtGorR1"), QStringLiteral("14,32"));
    // Weight and height feed it too.
    f.campo("txtIdade1")->setText("25");
    f.campo("txtRes1")->setText("500");
    f.campo("txtAltura1")->setText("170");
    f.campo("txtPeso1")->setText("70");
    QCOMPARE(f.texto("txtGorR1"), QStringLiteral("23,35"));
    // The new age of 30 shows in the result once the resistance cell is left, moving it from 23,35
    // to 28,64.
    f.campo("txtIdade1")->setText("30");
    f.sair("txtRes1");
    QCOMPARE(f.texto("txtGorR1"), QStringLiteral("28,64"));
    // Clearing the weight resets the result to 0.00.
    f.campo("txtPeso1")->clear();
    QCOMPARE(f.texto("txtGorR1"), QStringLiteral("0.00"));
}

void TstFolha::bracoUsaCircunferenciaArredondada()
{
    FolhaTeste f;
    f.definirPaciente("M", "BRANCO", "10");
    f.campo("txtPT1")->setText("10");
    // Without an arm circumference the CMB cell stays 0.00.
    QCOMPARE(f.texto("txtCMB1"), QStringLiteral("0.00"));
    f.campo("txtPB1")->setText("20");
    // The expected AMB values follow from the CMB rounded to a whole number: 169² / (4 × 3.14) ≈
    // 2274 and 269² / (4 × 3.14) ≈ 5761.
    QCOMPARE(f.texto("txtCMB1"), QStringLiteral("169"));
    QCOMPARE(f.texto("txtAMB1"), QStringLiteral("2274"));
    // Both classified as they are written.
    QCOMPARE(f.texto("txtCMBN"), QStringLiteral("< 221"));
    QVERIFY(!f.lampadaAcesa("ledCMB"));
    QCOMPARE(f.texto("txtAMBN"), QStringLiteral("< 3882"));
    QVERIFY(!f.lampadaAcesa("ledAMB"));
    f.campo("txtPB1")->setText("30");
    QCOMPARE(f.texto("txtCMB1"), QStringLiteral("269"));
    QVERIFY(f.lampadaAcesa("ledCMB"));
    QCOMPARE(f.texto("txtAMB1"), QStringLiteral("5761"));
    QVERIFY(f.lampadaAcesa("ledAMB"));
}

void TstFolha::tricepsZeroZeraDerivados()
{
    FolhaTeste f;
    f.definirPaciente("M", "BRANCO", "10");
    f.campo("txtPSE1")->setText("8");
    f.campo("txtPB1")->setText("20");
    f.campo("txtPT1")->setText("10");
    QCOMPARE(f.texto("txtAMB1"), QStringLiteral("2274"));
    // A triceps of zero turns fat by skinfolds, CMB and AMB back to 0.00.
    f.campo("txtPT1")->setText("0");
    QCOMPARE(f.texto("txtGorP1"), QStringLiteral("0.00"));
    QCOMPARE(f.texto("txtCMB1"), QStringLiteral("0.00"));
    QCOMPARE(f.texto("txtAMB1"), QStringLiteral("0.00"));
}

void TstFolha::tricepsClassificadoAoSair()
{
    FolhaTeste f;
    f.definirPaciente("M", "BRANCO", "4");
    f.campo("txtPT1")->setText("15,5");
    // Typing alone leaves the reference empty; only leaving the cell classifies it.
    QCOMPARE(f.texto("txtPTN"), QString());  // typing alone does not classify
    f.sair("txtPT1");
    QCOMPARE(f.texto("txtPTN"), QStringLiteral("< 12"));
    QVERIFY(f.lampadaAcesa("ledPT"));
    f.campo("txtPT1")->setText("11");
    f.sair("txtPT1");
    QVERIFY(!f.lampadaAcesa("ledPT"));
    // At 80 the age is outside the triceps table, so running the exit routine directly clears both
    // the text and the lamp.
    f.campo("txtIdade1")->setText("80");
    f.avaliacao->txtPT1Exit();
    QCOMPARE(f.texto("txtPTN"), QString());
    QVERIFY(!f.lampadaAcesa("ledPT"));
}

void TstFolha::pesoReclassificaImc()
{
    FolhaTeste f;
    f.definirPaciente("M", "BRANCO", "19");
    f.campo("txtAltura1")->setText("100");
    // 26 kg at 1,00 m gives a BMI of 26,00, which lights the lamp for a man of 19; changing the
    // weight reclassifies without leaving any cell.
    f.campo("txtPeso1")->setText("26");
    QCOMPARE(f.texto("txtIMC1"), QStringLiteral("26,00"));
    QCOMPARE(f.texto("txtIMCN"), QStringLiteral("19,1 a 25"));
    QVERIFY(f.lampadaAcesa("ledIMC"));
    f.campo("txtPeso1")->setText("22");
    QVERIFY(!f.lampadaAcesa("ledIMC"));
    // At 18 the BMI reference is cleared, as in the classification tests.
    f.campo("txtIdade1")->setText("18");
    f.avaliacao->txtIMC1Exit();
    QCOMPARE(f.texto("txtIMCN"), QString());
}

void TstFolha::lipidiosSoEmEdicao()
{
    FolhaTeste f;
    f.definirPaciente("F", "BRANCO", "30");
    f.campo("txtLDL1")->setText("90");
    f.campo("txtColesterol1")->setText("200");
    f.campo("txtHDL1")->setText("45");
    f.campo("txtTrigli1")->setText("150");
    f.sair("txtTrigli1");
    // While browsing, the stored LDL stays and no Castelli ratio is computed.
    QCOMPARE(f.texto("txtLDL1"), QStringLiteral("90"));  // browsing: stored values stay
    QCOMPARE(f.texto("txtCasteli1_1"), QString());

    f.editandoConsulta = true;
    // "150,0" changes the text, so the change is handled again with editing on. Then LDL = 200 −
    // 45 − 150/5 = 125, Castelli 1 = 200/45 = 4,44 and Castelli 2 = 125/45 = 2,78.
    f.campo("txtTrigli1")->setText("150,0");
    QCOMPARE(f.texto("txtLDL1"), QStringLiteral("125,00"));
    QCOMPARE(f.texto("txtCasteli1_1"), QStringLiteral("4,44"));
    QCOMPARE(f.texto("txtCasteli2_1"), QStringLiteral("2,78"));
    f.sair("txtTrigli1");
    QCOMPARE(f.texto("txtTrigliN"), QStringLiteral("< 150"));
    QVERIFY(!f.lampadaAcesa("ledTrigli"));
    // The computed LDL of 125 is classified against < 100 and lights its lamp.
    QCOMPARE(f.texto("txtLDLN"), QStringLiteral("< 100"));  // written LDL is classified
    QVERIFY(f.lampadaAcesa("ledLDL"));
}

void TstFolha::lipidiosSemTriglicerideos()
{
    FolhaTeste f;
    f.editandoConsulta = true;
    f.definirPaciente("F", "BRANCO", "30");
    f.campo("txtColesterol1")->setText("200");
    f.campo("txtHDL1")->setText("45");
    // Without triglycerides, LDL and Castelli 2 stay 0.00, but Castelli 1 = 200/45 = 4,44 is still
    // computed.
    QCOMPARE(f.texto("txtLDL1"), QStringLiteral("0.00"));
    QCOMPARE(f.texto("txtCasteli2_1"), QStringLiteral("0.00"));
    QCOMPARE(f.texto("txtCasteli1_1"), QStringLiteral("4,44"));
}

void TstFolha::ldlDigitadoReclassificaECalculaCasteli2()
{
    FolhaTeste f;
    f.definirPaciente("M", "BRANCO", "40");
    f.campo("txtHDL1")->setText("50");
    f.campo("txtLDL1")->setText("150");
    // While browsing, a typed LDL is neither classified nor used for Castelli 2.
    QCOMPARE(f.texto("txtLDLN"), QString());  // not while browsing
    QCOMPARE(f.texto("txtCasteli2_1"), QString());
    f.editandoConsulta = true;
    f.campo("txtLDL1")->setText("120");
    QCOMPARE(f.texto("txtLDLN"), QStringLiteral("< 100"));
    QVERIFY(f.lampadaAcesa("ledLDL"));
    // Castelli 2 from the typed values: 120 / 50 = 2,40.
    QCOMPARE(f.texto("txtCasteli2_1"), QStringLiteral("2,40"));
}

void TstFolha::casteliSoReclassificaAoSair()
{
    FolhaTeste f;
    f.editandoConsulta = true;
    f.definirPaciente("M", "BRANCO", "40");
    f.campo("txtColesterol1")->setText("300");
    f.campo("txtHDL1")->setText("50");
    // Castelli 1 = 300 / 50 = 6,00 is written at once, but its reference and lamp wait until the
    // cell is left.
    QCOMPARE(f.texto("txtCasteli1_1"), QStringLiteral("6,00"));
    QCOMPARE(f.texto("txtCasteli1_N"), QString());
    QVERIFY(!f.lampadaAcesa("ledCasteli1"));
    f.sair("txtCasteli1_1");
    QCOMPARE(f.texto("txtCasteli1_N"), QStringLiteral("< 4,9"));
    QVERIFY(f.lampadaAcesa("ledCasteli1"));
}

// What the patient window does when it places a stored consultation in
// column 1: each value, then the row's routine, while browsing.
void TstFolha::preenchimentoDeConsultaGuardada()
{
    FolhaTeste f;
    // The age is left empty here and placed later through colocar, as the stored consultation
    // supplies it.
    f.definirPaciente("F", "BRANCO", "");
    AvaliacaoConsulta &a = *f.avaliacao;
    auto colocar = [&](const char *campo, const char *valor) { f.campo(campo)->setText(valor); };
    colocar("txtIdade1", "8");
    colocar("txtPeso1", "30");
    colocar("txtAltura1", "130");
    colocar("txtIMC1", "17,75");
    a.txtIMC1Exit();
    colocar("txtPT1", "19");
    a.txtPT1Exit();
    colocar("txtPSE1", "12");
    // Stored fat, CMB, AMB, energy, LDL and Castelli values are placed after their inputs, so they
    // overwrite whatever the formulas computed.
    colocar("txtGorP1", "25,5");
    colocar("txtRes1", "0");
    colocar("txtGorR1", "0");
    colocar("txtPB1", "22");
    colocar("txtCMB1", "160");
    a.txtCMB1Exit();
    colocar("txtAMB1", "2038");
    a.txtAMB1Exit();
    colocar("txtCA1", "74");
    a.txtCA1Exit();
    colocar("txtGEB1", "1174");
    colocar("txtColesterol1", "180");
    a.txtColesterol1Exit();
    colocar("txtHDL1", "38");
    a.txtHDL1Exit();
    colocar("txtLDL1", "110");
    a.txtLDL1Exit();
    colocar("txtTrigli1", "160");
    a.txtTrigli1Exit();
    colocar("txtCasteli1_1", "4,74");
    a.txtCasteli1_1Exit();

    // Stored values win over what the formulas computed on the way.
    const QList<QPair<const char *, const char *>> guardados{
        {"txtIMC1", "17,75"}, {"txtGorP1", "25,5"}, {"txtCMB1", "160"}, {"txtAMB1", "2038"},
        {"txtGEB1", "1174"},  {"txtLDL1", "110"},   {"txtCasteli1_1", "4,74"}};
    for (const auto &[campo, valor] : guardados)
        QCOMPARE(f.texto(campo), QString::fromLatin1(valor));
    // The BMI reference stays empty for a girl of 8, since BMI is classified only from 19.
    QCOMPARE(f.texto("txtIMCN"), QString());
    QCOMPARE(f.texto("txtPTN"), QStringLiteral("< 18"));
    QVERIFY(f.lampadaAcesa("ledPT"));
    QCOMPARE(f.texto("txtCMBN"), QStringLiteral("< 194"));
    QCOMPARE(f.texto("txtAMBN"), QStringLiteral("< 2996"));
    QCOMPARE(f.texto("txtCAN"), QStringLiteral("< 73"));
    QVERIFY(f.lampadaAcesa("ledCA"));
    QCOMPARE(f.texto("txtColesterolN"), QStringLiteral("< 170"));
    QVERIFY(f.lampadaAcesa("ledColesterol"));
    QCOMPARE(f.texto("txtHDLN"), QStringLiteral("> 40"));
    QVERIFY(f.lampadaAcesa("ledHDL"));
    QCOMPARE(f.texto("txtLDLN"), QStringLiteral("< 100"));
    QCOMPARE(f.texto("txtTrigliN"), QStringLiteral("< 100"));
    // Castelli 1 at age 8 is INDEF. with its lamp off.
    QCOMPARE(f.texto("txtCasteli1_N"), QStringLiteral("INDEF."));
    QVERIFY(!f.lampadaAcesa("ledCasteli1"));
}

void TstFolha::sexoDesconhecidoNaoMudaLinhas()
{
    FolhaTeste f;
    f.definirPaciente("M", "BRANCO", "30");
    f.campo("txtCA1")->setText("100");
    QCOMPARE(f.texto("txtCAN"), QStringLiteral("< 94"));
    QVERIFY(f.lampadaAcesa("ledCA"));
    // With the sex cleared, a waist of 70 leaves the earlier text and lamp in place.
    f.definirPaciente("", "BRANCO", "30");
    f.campo("txtCA1")->setText("70");
    QCOMPARE(f.texto("txtCAN"), QStringLiteral("< 94"));
    QVERIFY(f.lampadaAcesa("ledCA"));
}

void TstFolha::saidaPorTrocaDeJanelaNaoConta()
{
    FolhaTeste f;
    f.definirPaciente("M", "BRANCO", "30");
    f.campo("txtGlicemia1")->setText("120");
    // A focus loss caused by switching windows does not classify the glucose row.
    QFocusEvent trocaDeJanela(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.campo("txtGlicemia1"), &trocaDeJanela);
    QCOMPARE(f.texto("txtGlicemiaN"), QString());
    f.sair("txtGlicemia1");
    QCOMPARE(f.texto("txtGlicemiaN"), QStringLiteral("< 100"));
    QVERIFY(f.lampadaAcesa("ledGlicemia"));
}

void TstFolha::entradasInvalidasNuncaMostramNanOuInf()
{
    // Junk input: non-numbers, a bare comma, a negative value, overflowing and tiny numbers, the
    // words nan and inf, and two commas.
    const QStringList lixo{"abc", "", ",", "-5", "1e999", "1e308", "0,0000000001", "99999999999999999999", "nan",
                           "inf", "12,5,3"};
    const QStringList entradas{"txtPeso1", "txtAltura1", "txtPT1", "txtPSE1", "txtRes1", "txtPB1", "txtCA1",
                               "txtColesterol1", "txtHDL1", "txtTrigli1", "txtIdade1"};
    // Runs the junk through each sex the code distinguishes, plus an empty one and an unknown one.
    for (const QString &sexo : {QStringLiteral("M"), QStringLiteral("F"), QString(), QStringLiteral("?")}) {
        FolhaTeste f;
        // Editing is on, so the lipid formulas run as well.
        f.editandoConsulta = true;
        f.definirPaciente(sexo, "BRANCO", "10");
        for (const QString &valor : lixo) {
            for (const QString &campo : entradas) {
                f.campo(campo)->setText(valor);
                f.sair(campo);
            }
            // Every cell the assessment writes; the typed ones hold what was typed.
            for (QLineEdit *c : f.findChildren<QLineEdit *>()) {
                // Typed cells are skipped because they still hold the junk, such as "nan", as it
                // was typed.
                if (entradas.contains(c->objectName()))
                    continue;
                // Lowercased so that NaN, INF and any other casing are caught.
                const QString t = c->text().toLower();
                QVERIFY2(!t.contains("inf") && !t.contains("nan"), qPrintable(c->objectName() + ": " + t));
            }
        }
    }
}

void TstFolha::botaoDoCampoAbreTabela()
{
    QStringList abertas;
    // Replaces running the dialog: the executor records the dialog's class name, closes it and
    // returns 0, so no window waits for a user.
    Modal::definirExecutor([&](QDialog &janela) {
        abertas << QString::fromLatin1(janela.metaObject()->className());
        janela.close();
        return 0;
    });
    FolhaTeste f;
    f.definirPaciente("F", "BRANCO", "8");
    // Seven actions fire but only six dialogs are expected, so one of these buttons opens nothing
    // for a girl of 8.
    const QStringList botoes{"txtIMCNButton", "txtPTNButton",  "txtCMBNButton",     "txtAMBNButton",
                             "txtCANButton",  "txtGEBNButton", "txtPressaoNButton"};
    for (const QString &b : botoes) {
        auto *acao = f.findChild<QAction *>(b);
        QVERIFY2(acao, qPrintable(b));
        acao->trigger();
    }
    // Processes pending deferred deletions so that dialogs scheduled for deletion are destroyed
    // before the list is compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(abertas, (QStringList{"TfrmPCTFeminino", "TfrmCMBFeminino", "TfrmAMBFeminino", "TfrmCAFeminino",
                                   "TfrmGetFeminino", "TfrmPressaoFeminino"}));

    // One button per field, answering for the patient's own sex and age.
    abertas.clear();
    f.definirPaciente("M", "BRANCO", "30");
    // After the patient changes, the waist field still carries exactly one action.
    QCOMPARE(f.campo("txtCAN")->actions().size(), 1);
    f.campo("txtCAN")->actions().first()->trigger();
    // Restores the default executor before any later test opens a dialog.
    Modal::definirExecutor({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // For a man of 30 the same waist button opens the male adult table.
    QCOMPARE(abertas, QStringList{"TfrmCAMasculinoA"});
}

QTEST_MAIN(TstFolha)
#include "tst_folha.moc"
