// The reference-table windows: which one each field button opens, their
// contents, and their two lifecycles.

#include "assessment/DadosReferencia.h"
#include "assessment/JanelasReferencia.h"
#include "assessment/TabelasReferencia.h"
#include "common/Modal.h"

#include <QPushButton>
#include <QtTest>

using namespace Avaliacao;

// Checks which reference-table window each field button opens, what the windows contain, and how
// they behave on closing. Each test installs a Modal executor that receives the dialog in place of
// a modal run, inspects or closes it and returns 0. After each open, pending deferred deletions
// are flushed, so a window freed on closing is already gone when instanciaJanelaReferencia is
// asked for it. cleanup installs an empty executor, so no test's lambda reaches the next test. The
// two metatype declarations let the field and window enums serve as data-table columns.
Q_DECLARE_METATYPE(Avaliacao::CampoReferencia)
Q_DECLARE_METATYPE(Avaliacao::JanelaReferencia)

namespace {

// Dispatches the pending DeferredDelete events (the kind deleteLater posts) for every object, so
// anything scheduled for deletion is destroyed now rather than whenever an event loop would next
// run.
void liberarPendentes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Reads one grid row as text, one cell per column up to the window's own colunas() count, so every
// row comes out at the grid's width.
QStringList linhaDaGrade(const JanelaTabela &j, int linha)
{
    QStringList t;
    for (int c = 0; c < j.colunas(); ++c)
        t << j.celula(linha, c);
    return t;
}

// Turns integers into decimal strings in the same order, to match percentile cells; {6, 7} gives
// "6", "7".
QStringList numeros(std::initializer_list<int> valores)
{
    QStringList t;
    for (int v : valores)
        t << QString::number(v);
    return t;
}

// What a window showed while it was open (checked after it closed, as some
// windows are freed on closing).
struct Retrato {
    // classe is the meta-object class name; botaoSair is the text of the child button named
    // btnSair, or empty when there is none.
    QString classe, titulo, botaoSair;
    QSize tamanho;
    // temFechar is set when the window flags include the title-bar close hint.
    bool temBotaoSair = false, temFechar = false;
    // The whole grid, one QStringList per row, starting at row 0.
    QList<QStringList> grade;
};

// Copies everything a later check needs while the dialog still exists. The static_cast relies on
// every dialog reaching the executor in these tests being a JanelaTabela. findChild searches all
// descendants, and a null result leaves temBotaoSair false and botaoSair empty.
Retrato retratar(QDialog &d)
{
    const auto &j = static_cast<JanelaTabela &>(d);
    Retrato r;
    r.classe = QString::fromLatin1(j.metaObject()->className());
    r.titulo = j.windowTitle();
    r.tamanho = j.size();
    auto *sair = j.findChild<QPushButton *>(QStringLiteral("btnSair"));
    r.temBotaoSair = sair;
    r.botaoSair = sair ? sair->text() : QString();
    r.temFechar = j.windowFlags() & Qt::WindowCloseButtonHint;
    for (int l = 0; l < j.linhas(); ++l)
        r.grade << linhaDaGrade(j, l);
    return r;
}

// Opens the window through its button's route, records it and closes it.
Retrato abrirEFechar(JanelaReferencia janela)
{
    Retrato r;
    // The lambda captures r by reference and fills it before closing the dialog, so the snapshot
    // survives whatever closing does to the window. The lambda stays installed until cleanup or
    // the next definirExecutor call.
    Modal::definirExecutor([&](QDialog &d) {
        r = retratar(d);
        d.close();
        return 0;
    });
    abrirJanelaReferencia(janela);
    // After this flush, a window freed on closing no longer shows up through
    // instanciaJanelaReferencia once abrirEFechar returns.
    liberarPendentes();
    return r;
}

}  // namespace

// Qt Test runs these slots in declaration order and calls init before each one and cleanup after
// it, so every test starts with filled tables and ends with no executor.
class TstJanelas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { PreencherTabelasReferencia(); }
    void cleanup() { Modal::definirExecutor({}); }
    void escolha_data();
    void escolha();
    void janelasQueSeLiberam();
    void janelasQueSoSeEscondem();
    void escapeTambemLibera();
    void titulosETamanhos();
    void percentisDoBraco_data();
    void percentisDoBraco();
    void cinturaDeCriancasIgualATabela();
    void classesEEnergiaEPressao();
};

// Each row pairs a field, a sex code and an age text with the window escolherTabela must pick.
// Together the rows pin the age limits. Waist needs at least 5 and switches to the adult tables at
// 18. BMI starts at 18. Energy covers 0 to 18. Pressure answers at 17 and not at 19. Triceps, CMB
// and AMB ignore the age, even when it is empty.
void TstJanelas::escolha_data()
{
    using C = CampoReferencia;
    using J = JanelaReferencia;
    QTest::addColumn<CampoReferencia>("campo");
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QString>("idade");
    QTest::addColumn<JanelaReferencia>("janela");
    QTest::newRow("waist girl 8") << C::CA << "F" << "8" << J::CAFeminino;
    QTest::newRow("waist boy 5") << C::CA << "M" << "5" << J::CAMasculino;
    QTest::newRow("waist boy 17") << C::CA << "M" << "17" << J::CAMasculino;
    QTest::newRow("waist girl 18") << C::CA << "F" << "18" << J::CAFemininoA;
    QTest::newRow("waist man 40") << C::CA << "M" << "40" << J::CAMasculinoA;
    QTest::newRow("waist 4") << C::CA << "F" << "4" << J::Nenhuma;
    QTest::newRow("BMI 17") << C::IMC << "M" << "17" << J::Nenhuma;
    QTest::newRow("BMI 18") << C::IMC << "F" << "18" << J::IMCFeminino;
    QTest::newRow("BMI 19") << C::IMC << "M" << "19" << J::IMCMasculino;
    QTest::newRow("energy 17") << C::GEB << "M" << "17" << J::GetMasculino;
    QTest::newRow("energy 0") << C::GEB << "F" << "0" << J::GetFeminino;
    QTest::newRow("energy 18") << C::GEB << "F" << "18" << J::GetFeminino;
    QTest::newRow("energy 19") << C::GEB << "M" << "19" << J::Nenhuma;
    QTest::newRow("pressure 17") << C::Pressao << "F" << "17" << J::PressaoFeminino;
    QTest::newRow("pressure 19") << C::Pressao << "M" << "19" << J::Nenhuma;
    QTest::newRow("triceps any age") << C::PT << "M" << "80" << J::PCTMasculino;
    QTest::newRow("CMB empty age") << C::CMB << "F" << "" << J::CMBFeminino;
    QTest::newRow("AMB") << C::AMB << "M" << "3" << J::AMBMasculino;
    // Every field is also tried with an empty and with an unknown sex code, and each must give
    // Nenhuma whatever the age. addRow takes a printf format, so the field's integer value names
    // the row.
    for (C c : {C::IMC, C::PT, C::CMB, C::AMB, C::CA, C::GEB, C::Pressao}) {
        QTest::addRow("no sex, field %d", int(c)) << c << "" << "30" << J::Nenhuma;
        QTest::addRow("unknown sex, field %d", int(c)) << c << "X" << "8" << J::Nenhuma;
    }
}

void TstJanelas::escolha()
{
    QFETCH(CampoReferencia, campo);
    QFETCH(QString, sexo);
    QFETCH(QString, idade);
    QFETCH(JanelaReferencia, janela);
    QCOMPARE(escolherTabela(campo, sexo, idade), janela);
}

// Clicking btnSair must close the triceps window and also delete it. A QPointer only becomes null
// once its object is destroyed, so the two isNull checks show that each window was actually freed.
void TstJanelas::janelasQueSeLiberam()
{
    QList<QPointer<QDialog>> abertas;
    Modal::definirExecutor([&](QDialog &janela) {
        abertas << &janela;
        // The click goes through the button itself, which titulosETamanhos shows exists on every
        // freed window.
        janela.findChild<QPushButton *>(QStringLiteral("btnSair"))->click();
        return 0;
    });
    abrirJanelaReferencia(JanelaReferencia::PCTMasculino);
    liberarPendentes();
    QVERIFY(!instanciaJanelaReferencia(JanelaReferencia::PCTMasculino));
    // A second open after the first window was freed must build a fresh window, and that one must
    // be freed as well.
    abrirJanelaReferencia(JanelaReferencia::PCTMasculino);
    liberarPendentes();
    QCOMPARE(abertas.size(), 2);
    QVERIFY(abertas[0].isNull());  // each press made a window of its own
    QVERIFY(abertas[1].isNull());
    QVERIFY(!instanciaJanelaReferencia(JanelaReferencia::PCTMasculino));
}

// The pressure windows follow the other lifecycle. Closing only hides them, and the next open
// hands the same object to the executor again. Raw pointers are enough in abertas because the test
// expects the dialog to survive, and the QPointer primeira guards the final check.
void TstJanelas::janelasQueSoSeEscondem()
{
    QList<QDialog *> abertas;
    Modal::definirExecutor([&](QDialog &janela) {
        abertas << &janela;
        // A window that was never shown already reports isHidden, so showing it first makes the
        // later isHidden check prove that close hid it.
        janela.show();
        janela.close();
        return 0;
    });
    abrirJanelaReferencia(JanelaReferencia::PressaoFeminino);
    liberarPendentes();
    QPointer<JanelaTabela> primeira = instanciaJanelaReferencia(JanelaReferencia::PressaoFeminino);
    QVERIFY(primeira);
    QVERIFY(primeira->isHidden());
    abrirJanelaReferencia(JanelaReferencia::PressaoFeminino);
    liberarPendentes();
    QCOMPARE(abertas.size(), 2);
    // Equal addresses mean the second open reused the window it had hidden.
    QCOMPARE(abertas[1], abertas[0]);
    QVERIFY(primeira);
}

// Escape is the dialog's reject key, and the BMI window must end up freed after it just as after
// btnSair.
void TstJanelas::escapeTambemLibera()
{
    Modal::definirExecutor([&](QDialog &janela) {
        janela.show();
        QTest::keyClick(&janela, Qt::Key_Escape);
        return 0;
    });
    abrirJanelaReferencia(JanelaReferencia::IMCFeminino);
    liberarPendentes();
    QVERIFY(!instanciaJanelaReferencia(JanelaReferencia::IMCFeminino));
}

// For each window the test checks its title, its exact size and the header in cell (0,0). The enum
// order carries meaning here. Every value before GetMasculino is expected to be a freed window
// with btnSair and no close box. Every later value is expected to hide, to keep its close box and
// to still exist after closing.
void TstJanelas::titulosETamanhos()
{
    struct Esperado {
        JanelaReferencia janela;
        const char *titulo, *cabecalho;
        QSize tamanho;
    };
    using J = JanelaReferencia;
    const Esperado esperados[] = {
        {J::IMCMasculino, "Tabela de Referência do IMC para homens", "IMC MASCULINO", {354, 271}},
        {J::IMCFeminino, "Tabela de Referência do IMC para mulheres", "IMC FEMININO", {354, 271}},
        {J::PCTMasculino, "Percentil para Pregas Cutâneas do Tríceps  Masculino",
         "PERCENTIL PARA PREGA CUTÂNEA DO TRÍCEPS (MM)", {578, 666}},
        {J::PCTFeminino, "Percentil para Pregas Cutâneas do Tríceps  Feminino",
         "PERCENTIL PARA PREGA CUTÂNEA DO TRÍCEPS (MM)", {578, 666}},
        {J::CMBMasculino, "Percentil para Circunferência Muscular do Braço Masculino",
         "PERCENTIL PARA CIRCUN. MUSCULAR DO BRAÇO (MM)", {578, 666}},
        {J::CMBFeminino, "Percentil para Circunferência Muscular do Braço Feminino",
         "PERCENTIL PARA CIRCUN. MUSCULAR DO BRAÇO (MM)", {578, 666}},
        {J::AMBMasculino, "Percentil para Área Muscular do Braço Masculino",
         "PERCENTIL PARA ÁREA MUSCULAR DO BRAÇO (MM2)", {578, 666}},
        {J::AMBFeminino, "Percentil para Área Muscular do Braço Feminino",
         "PERCENTIL PARA ÁREA MUSCULAR DO BRAÇO (MM2)", {578, 666}},
        {J::CAMasculino, "Percentil para Circunferência Abdominal Masculino",
         "PERCENTIL PARA CIRCUNFERÊNCIA ABDOMINAL (CM)", {341, 406}},
        {J::CAFeminino, "Percentil para Circunferência Abdominal Feminino",
         "PERCENTIL PARA CIRCUNFERÊNCIA ABDOMINAL (CM)", {341, 406}},
        {J::CAMasculinoA, "Percentil para Circunferência Abdominal Masculino",
         "PERCENTIL PARA CIRCUNFERÊNCIA ABDOMINAL (CM)", {341, 178}},
        {J::CAFemininoA, "Percentil para Circunferência Abdominal Feminino",
         "PERCENTIL PARA CIRCUNFERÊNCIA ABDOMINAL (CM)", {341, 178}},
        {J::GetMasculino, "Varimeta - Gasto Energético Total em Crianças e Adolecentes do sexo Masculino", nullptr,
         {642, 388}},
        {J::GetFeminino, "Varimeta - Gasto Energético Total em Crianças e Adolecentes do sexo Feminino", nullptr,
         {642, 388}},
        {J::PressaoMasculino, "Varimeta - Pressão Arterial em Crianças e Adolecentes do Sexo Masculino",
         "IDADE (ANOS)", {642, 388}},
        {J::PressaoFeminino, "Varimeta - Pressão Arterial em Crianças e Adolecentes do Sexo Feminino",
         "IDADE (ANOS)", {642, 388}},
    };
    for (const Esperado &e : esperados) {
        const Retrato r = abrirEFechar(e.janela);
        QCOMPARE(r.titulo, QString::fromUtf8(e.titulo));
        QCOMPARE(r.tamanho, e.tamanho);
        // The energy rows give no header at (0,0). For them, only cell (0,3) of GetMasculino is
        // checked, after the loop.
        if (e.cabecalho)
            QCOMPARE(r.grade.value(0).value(0), QString::fromUtf8(e.cabecalho));
        // The energy and pressure windows only hide and have the close box.
        const bool seLibera = e.janela < J::GetMasculino;
        QCOMPARE(r.temBotaoSair, seLibera);
        QCOMPARE(r.temFechar, !seLibera);
        if (seLibera) {
            QCOMPARE(r.botaoSair, QStringLiteral("Voltar ao Peril do Dia"));
            QVERIFY(!instanciaJanelaReferencia(e.janela));
        } else {
            QVERIFY(instanciaJanelaReferencia(e.janela));
        }
    }
    // This works only because GetMasculino hides rather than frees, so the instance from the loop
    // still exists to be read.
    QCOMPARE(instanciaJanelaReferencia(J::GetMasculino)->celula(0, 3),
             QStringLiteral("NECESSIDADE ENERGÉTICA ESTIMADA (KCAL/DIA)"));
}

// Each row gives the seven percentile cells of the first age band (1,0 - 1,9) and of the last band
// (above 65,0) for one arm window. The first triceps band is the same for both sexes.
void TstJanelas::percentisDoBraco_data()
{
    using J = JanelaReferencia;
    QTest::addColumn<JanelaReferencia>("janela");
    QTest::addColumn<QStringList>("primeira");
    QTest::addColumn<QStringList>("ultima");
    QTest::newRow("triceps M") << J::PCTMasculino << numeros({6, 7, 8, 10, 12, 14, 16}) << numeros({4, 6, 8, 11, 15, 19, 22});
    QTest::newRow("triceps F") << J::PCTFeminino << numeros({6, 7, 8, 10, 12, 14, 16})
                               << numeros({12, 14, 18, 24, 29, 34, 36});
    QTest::newRow("CMB M") << J::CMBMasculino << numeros({110, 113, 119, 127, 135, 144, 147})
                           << numeros({223, 235, 251, 268, 284, 298, 306});
    QTest::newRow("CMB F") << J::CMBFeminino << numeros({105, 111, 117, 124, 132, 139, 143})
                           << numeros({185, 195, 208, 225, 244, 264, 279});
    QTest::newRow("AMB M") << J::AMBMasculino << numeros({956, 1014, 1133, 1278, 1447, 1644, 1720})
                           << numeros({3973, 4411, 5031, 5716, 6432, 7074, 7453});
    QTest::newRow("AMB F") << J::AMBFeminino << numeros({885, 973, 1084, 1221, 1378, 1535, 1621})
                           << numeros({2737, 3018, 3444, 4019, 4739, 5566, 6214});
}

// Each arm grid has 26 rows: the header, the column titles, then 24 age bands. Row 2 + k is the
// band starting at k + 1 years up to row 19 (18,0 - 18,9). From row 20 the bands widen, and row 25
// has no upper limit. The labels keep the double spaces around the dash and the trailing space
// after 65,0.
void TstJanelas::percentisDoBraco()
{
    QFETCH(JanelaReferencia, janela);
    QFETCH(QStringList, primeira);
    QFETCH(QStringList, ultima);
    const QList<QStringList> g = abrirEFechar(janela).grade;
    QCOMPARE(g.size(), 26);
    QCOMPARE(g[1], (QStringList{"IDADE", "5", "10", "25", "50", "75", "90", "95"}));
    QCOMPARE(g[2], QStringList{"1,0  -  1,9"} + primeira);
    QCOMPARE(g[3].first(), QStringLiteral("2,0  -  2,9"));
    QCOMPARE(g[19].first(), QStringLiteral("18,0  -  18,9"));
    QCOMPARE(g[20].first(), QStringLiteral("19,0  -  24,9"));
    QCOMPARE(g[24].first(), QStringLiteral("55,0  -  64,9"));
    QCOMPARE(g[25], QStringList{"ACIMA DE 65,0 "} + ultima);
}

// The child waist windows have 15 rows: the header, the column titles, then ages 5 to 17 at row
// idade - 3, so age 5 is row 2 and age 17 is row 14. Column 3, under the "90" title, must parse to
// TabelaCA's value for that sex and age.
void TstJanelas::cinturaDeCriancasIgualATabela()
{
    for (const QString &sexo : {QStringLiteral("M"), QStringLiteral("F")}) {
        const QList<QStringList> g =
            abrirEFechar(sexo == "M" ? JanelaReferencia::CAMasculino : JanelaReferencia::CAFeminino).grade;
        QCOMPARE(g.size(), 15);
        QCOMPARE(g[1], (QStringList{"IDADE", "n", "50", "90"}));
        for (int idade = 5; idade <= 17; ++idade) {
            QCOMPARE(g[idade - 3][0], QString::number(idade));
            QCOMPARE(g[idade - 3][3].toDouble(), *TabelaCA.valor(sexo, idade));
        }
    }
}

// Spot-checks the other layouts. The BMI window has six rows. The adult waist window lists its
// risk bands. The energy window puts age 3 to 18 on the row of the same number, below two title
// rows. The pressure window gives each age two rows, the second with an empty age cell.
void TstJanelas::classesEEnergiaEPressao()
{
    // Only the grid matters in this test, so the rest of the snapshot is dropped.
    auto abrirEVer = [](JanelaReferencia janela) { return abrirEFechar(janela).grade; };
    QList<QStringList> imc = abrirEVer(JanelaReferencia::IMCFeminino);
    QCOMPARE(imc.size(), 6);
    QCOMPARE(imc[1], (QStringList{"ABAIXO DE 18", "BAIXO PESO"}));
    QCOMPARE(imc[3], (QStringList{"24,1  A  29", "SOBREPESO"}));
    QCOMPARE(imc[5], (QStringList{"ACIMA DE 40,1", "OBESIDADE MÓRBIDA"}));

    QList<QStringList> cintura = abrirEVer(JanelaReferencia::CAMasculinoA);
    QCOMPARE(cintura[1], (QStringList{"CIRCUNFERÊNCIA", "SITUAÇÃO"}));
    QCOMPARE(cintura[3], (QStringList{"DE 94,1 A 103", "RISCO"}));

    QList<QStringList> energia = abrirEVer(JanelaReferencia::GetFeminino);
    QCOMPARE(energia.size(), 19);
    QCOMPARE(energia[1], (QStringList{"IDADE", "PESO", "ALTURA", "NAF", "NAF", "NAF", "NAF"}));
    QCOMPARE(energia[2],
             (QStringList{"(ANOS)", "(KG)", "(M)", "SEDENTÁRIO", "POUCO ATIVO", "ATIVO", "MUITO ATIVO"}));
    QCOMPARE(energia[3], (QStringList{"3", "13,9", "0,94", "1080", "1243", "1395", "1649"}));
    QCOMPARE(energia[18], (QStringList{"18", "56,2", "1,63", "1690", "2024", "2336", "2858"}));

    QList<QStringList> pressao = abrirEVer(JanelaReferencia::PressaoMasculino);
    QCOMPARE(pressao.size(), 16);
    QCOMPARE(pressao[0], (QStringList{"IDADE (ANOS)", "ESTATURA (CM)", "PRESSÃO ARTERIAL (mmHg)", ""}));
    QCOMPARE(pressao[1], (QStringList{"", "", "PERCENTIL 90", "PERCENTIL 95"}));
    // Cells are padded to equal width: a two-digit height gets two spaces before its parenthesis
    // and a three-digit one gets one space, as in row 6, and a two-digit systolic value gets a
    // leading space.
    QCOMPARE(pressao[2], (QStringList{"1", "50 th  (76)", " 98 / 53", "102 / 57"}));
    QCOMPARE(pressao[3], (QStringList{"", "75 th  (78)", "100 / 54", "104 / 58"}));
    QCOMPARE(pressao[6], (QStringList{"6", "50 th (116)", "110 / 70", "114 / 74"}));
    QCOMPARE(pressao[15], (QStringList{"", "75 th (180)", "134 / 84", "138 / 88"}));
}

// QTEST_MAIN builds a full application object, which the widget-based windows and the simulated
// key press need.
QTEST_MAIN(TstJanelas)
#include "tst_janelas.moc"
