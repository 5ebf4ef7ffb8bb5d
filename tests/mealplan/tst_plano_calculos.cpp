// The plan's arithmetic and grouping, without a database or a window.

#include "mealplan/ModeloPlano.h"
#include "mealplan/TotaisPlano.h"

#include <QtTest>

using namespace plano;

// Checks the totals arithmetic, the chart mark format and ModeloPlano's grouping with hand-built
// data only.
class TstPlanoCalculos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void totais_data();
    void totais();
    void marcasDoGrafico_data();
    void marcasDoGrafico();
    void refeicoesNaOrdemDoDia();
    void totaisPorRefeicaoERodape();
};

void TstPlanoCalculos::totais_data()
{
    QTest::addColumn<double>("car");
    QTest::addColumn<double>("gor");
    QTest::addColumn<double>("pro");
    QTest::addColumn<QStringList>("textos");  // grams, kcal, shares (car, gor, pro)
    QTest::addColumn<bool>("grafico");
    // Each row feeds grams of carbohydrate, fat and protein plus 2,2 mg of iron; energy is 4, 9
    // and 4 kcal per gram and shares divide by the sum, so zero energy prints 0,00% everywhere and
    // temGrafico is false.
    QTest::newRow("empty plan shows zeros") << 0.0 << 0.0 << 0.0
        << QStringList{"0,00 gr", "0,00 gr", "0,00 gr", "0,00 cal", "0,00 cal", "0,00 cal", "0,00%", "0,00%", "0,00%"}
        << false;
    QTest::newRow("carbohydrate only") << 26.0 << 0.0 << 0.0
        << QStringList{"26,00 gr", "0,00 gr", "0,00 gr", "104,00 cal", "0,00 cal", "0,00 cal", "100,00%", "0,00%", "0,00%"}
        << true;
    // 300 g gives 1200 kcal, printed with a thousands dot as 1.200,00; the sum is 1200 + 45 + 44 =
    // 1289, so 1200 / 1289 = 93,10%, 45 / 1289 = 3,49%, 44 / 1289 = 3,41%.
    QTest::newRow("4/9/4 with grouping") << 300.0 << 5.0 << 11.0
        << QStringList{"300,00 gr", "5,00 gr", "11,00 gr", "1.200,00 cal", "45,00 cal", "44,00 cal", "93,10%", "3,49%", "3,41%"}
        << true;
}

void TstPlanoCalculos::totais()
{
    QFETCH(double, car);
    QFETCH(double, gor);
    QFETCH(double, pro);
    QFETCH(QStringList, textos);
    QFETCH(bool, grafico);
    const Totais t = calcularTotais({car, gor, pro, 2.2});
    QCOMPARE((QStringList{gramas(t.gramasCar), gramas(t.gramasGor), gramas(t.gramasPro), calorias(t.calCar),
                          calorias(t.calGor), calorias(t.calPro), percentual(t.perCar), percentual(t.perGor),
                          percentual(t.perPro)}),
             textos);
    QCOMPARE(t.temGrafico(), grafico);
    QCOMPARE(miligramas(t.ferro), QStringLiteral("2,20 mg"));
}

void TstPlanoCalculos::marcasDoGrafico_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("marca");
    // marca is valor over total as a percentage with a space before the sign: 57.4163 / 100 rounds
    // to 57,42, and 1 / 4 gives 25,00.
    QTest::newRow("share") << 57.4163 << 100.0 << "57,42 %";
    QTest::newRow("all of it, no grouping") << 100.0 << 100.0 << "100,00 %";
    QTest::newRow("zero bar") << 0.0 << 100.0 << "0,00 %";
    QTest::newRow("of a series not summing to 100") << 1.0 << 4.0 << "25,00 %";
}

void TstPlanoCalculos::marcasDoGrafico()
{
    QFETCH(double, valor);
    QFETCH(double, total);
    QFETCH(QString, marca);
    QCOMPARE(plano::marca(valor, total), marca);
}

// One line with the given code, meal label and energy, plus 1 g of carbohydrate.
static Linha linha(int codigo, const char *refeicao, double calorias)
{
    Linha l;
    l.codigo = codigo;
    l.refeicao = QString::fromUtf8(refeicao);
    l.calorias = calorias;
    l.carboidratos = 1;
    return l;
}

void TstPlanoCalculos::refeicoesNaOrdemDoDia()
{
    ModeloPlano m;
    // The template list comes by line code only; the view still groups by meal.
    m.definirLinhas({linha(1, "02 - COLAÇÃO", 10), linha(2, "03.1 EXTRA 03", 10), linha(3, "01.1 - EXTRA 01", 10),
                     linha(4, "03 - ALMOÇO", 10), linha(5, "01 - CAFÉ DA MANHÃ", 10), linha(6, "02 - COLAÇÃO", 10)});
    // The lines arrive by code with meals mixed; the model gives one meal row per distinct label,
    // in day order, breakfast first, whichever line came first.
    QStringList ordem;
    for (int i = 0; i < m.quantidadeRefeicoes(); ++i)
        ordem << m.refeicao(i);
    QCOMPARE(ordem, (QStringList{"01 - CAFÉ DA MANHÃ", "01.1 - EXTRA 01", "02 - COLAÇÃO", "03 - ALMOÇO", "03.1 EXTRA 03"}));
    // Within a meal the lines keep the statement's order.
    const QModelIndex colacao = m.index(2, 0);
    QCOMPARE(m.rowCount(colacao), 2);
    QCOMPARE(m.linha(m.index(0, 0, colacao))->codigo, 1);
    QCOMPARE(m.linha(m.index(1, 0, colacao))->codigo, 6);
    // A meal row is not a line, so linha returns null for it.
    QVERIFY(!m.linha(colacao));
}

void TstPlanoCalculos::totaisPorRefeicaoERodape()
{
    ModeloPlano m;
    // Breakfast sums 150 + 1000.5 = 1150.5, printed 1.150,50; dinner is meal 1 since there are
    // only two meals; the Calorias total adds every line, 1215.5.
    m.definirLinhas({linha(1, "01 - CAFÉ DA MANHÃ", 150), linha(2, "01 - CAFÉ DA MANHÃ", 1000.5), linha(3, "05 - JANTAR", 65)});
    QCOMPARE(m.totalRefeicao(0), QStringLiteral("-> TOTAL DE CALORIAS: 1.150,50"));
    QCOMPARE(m.totalRefeicao(1), QStringLiteral("-> TOTAL DE CALORIAS: 65,00"));
    QCOMPARE(m.total(ModeloPlano::Calorias), 1215.5);
    // The meal row's Item cell carries its total text, and a line's Calorias cell prints its
    // energy with two decimals.
    QVERIFY(m.data(m.index(0, ModeloPlano::Item), Qt::DisplayRole).toString().contains(m.totalRefeicao(0)));
    QCOMPARE(m.data(m.index(0, ModeloPlano::Calorias, m.index(1, 0)), Qt::DisplayRole).toString(), QStringLiteral("65,00"));
}

QTEST_MAIN(TstPlanoCalculos)
#include "tst_plano_calculos.moc"
