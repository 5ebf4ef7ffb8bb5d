// The patient's charts: reference curves by sex, the patient's points, the
// weight charts with their axes and target line, and the rows they read.

#include "Fixture.h"

#include "assessment/DadosReferencia.h"
#include "assessment/EscalaEixo.h"
#include "assessment/Graficos.h"
#include "assessment/ReferenciaOms.h"

#include <QCategoryAxis>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QtTest>

#include <cmath>

// Registered so ConsultaGrafico can serve as a QtTest data column, as dicaDoPonto_data needs.
Q_DECLARE_METATYPE(ConsultaGrafico)

namespace {

// The four charts under one window, as the patient window holds them.
struct Janela {
    // raiz owns the four charts as children and deletes them when it goes; graficos is deleted
    // first in the destructor.
    QWidget raiz;
    GraficosPaciente *graficos = nullptr;
    Janela()
    {
        // Each chart is named and parented before GraficosPaciente is built, since it is handed
        // only raiz and yet returns the four through graficoP() and the others.
        auto criar = [this](auto *g, const char *nome) {
            g->setObjectName(QLatin1String(nome));
            g->setParent(&raiz);
        };
        criar(new GraficoIMC(GraficoIMC::Tamanho::Pequeno), "graficoP");
        criar(new GraficoIMC(GraficoIMC::Tamanho::Grande), "graficoG");
        criar(new GraficoPeso(GraficoPeso::Tamanho::Pequeno), "graficoAdultoP");
        criar(new GraficoPeso(GraficoPeso::Tamanho::Grande), "graficoAdultoG");
        graficos = new GraficosPaciente(&raiz);
        // Side by side, so that each is drawn on screen where it stands.
        auto *grade = new QGridLayout(&raiz);
        grade->addWidget(graficos->graficoP(), 0, 0);
        grade->addWidget(graficos->graficoAdultoP(), 0, 1);
        grade->addWidget(graficos->graficoG(), 1, 0);
        grade->addWidget(graficos->graficoAdultoG(), 1, 1);
        // A fixed size gives every chart room to lay out its axes and labels.
        raiz.resize(1200, 800);
    }
    ~Janela() { delete graficos; }
};

// What the screen shows of a chart against a fresh drawing of it: anything
// left over from earlier points shows as a difference.
bool telaIgualAoDesenho(QWidget &grafico)
{
    // A chart lays itself out and repaints in a few rounds of posted events.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // grabWindow takes coordinates within the top-level window, hence mapping the chart's origin
    // into it.
    const QPoint canto = grafico.mapTo(grafico.window(), QPoint());
    const QImage tela = grafico.screen()
                            ->grabWindow(grafico.window()->winId(), canto.x(), canto.y(), grafico.width(), grafico.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const QImage desenho = grafico.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return !tela.isNull() && tela == desenho;
}

// The axis title as the chart lays it out.
QRectF tituloDoEixo(QChartView *grafico, const QString &titulo)
{
    // Scans the laid-out scene for a text item with exactly that text; when none matches, the
    // empty rect returned fails the caller's width test.
    for (QGraphicsItem *item : grafico->scene()->items())
        if (auto *texto = qgraphicsitem_cast<QGraphicsTextItem *>(item); texto && texto->toPlainText() == titulo)
            return texto->sceneBoundingRect();
    return {};
}

// A consultation of a patient whose birth date and sex the chart is not told.
ConsultaGrafico consulta(const QDate &data, double idade, double peso, double imc)
{
    return {data, idade, peso, imc, QDate(), QString()};
}

// Weights 50, 55 and 60 in three different months, at ages 8.25, 8.7 and 9.4 years, with BMIs from
// 17.1 to 18.6.
QList<ConsultaGrafico> tresConsultas()
{
    return {consulta(QDate(2023, 3, 10), 8.25, 50, 17.1), consulta(QDate(2023, 9, 2), 8.7, 55, 17.9),
            consulta(QDate(2024, 4, 20), 9.4, 60, 18.6)};
}

}  // namespace

// Several tests show the window and wait for it to be exposed, because legends and screen grabs
// depend on it; the rest work on charts that are never shown.
class TstGraficos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void curvasDeReferencia_data();
    void curvasDeReferencia();
    void curvasSemSexoFicamVazias();
    void seriesLegendaEEixos();
    void pontosDoPaciente();
    void escalaDoEixo_data();
    void escalaDoEixo();
    void escalaDeValoresAbsurdos();
    void eixoDoPeso_data();
    void eixoDoPeso();
    void mesesRepetidosGanhamRotulosProprios();
    void muitasConsultasRotulamAsQueCabem();
    void semConsultasNadaMuda();
    void excluirAsConsultasUmaAUmaEsvaziaOsGraficos();
    void pesosAbsurdosNaoTravamOEixo();
    void visibilidadePorIdade();
    void leConsultasNaTransacaoDaJanela();
    void referenciaOmsEVoltaAoCdc();
    void pontosComDicasOms();
    void dicaSobOPonteiro();
    void dicaDoPonto_data();
    void dicaDoPonto();
};

// Ten values per sex, one per curve in order from 3% to 97%, at the first and last ages, 24 and
// 240 months.
void TstGraficos::curvasDeReferencia_data()
{
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QList<double>>("aos24");
    QTest::addColumn<QList<double>>("aos240");
    QTest::newRow("boys") << "M"
                          << QList<double>{14.520953, 14.737319, 15.090328, 15.741642, 16.575028, 17.557188, 18.162195,
                                           18.609481, 19.338011, 19.859858}
                          << QList<double>{18.702737, 19.120551, 19.819101, 21.167446, 23.020294, 25.423529, 27.046068,
                                           28.327698, 30.589643, 32.365366};
    QTest::newRow("girls") << "F"
                           << QList<double>{14.147347, 14.397871, 14.801341, 15.528076, 16.423397, 17.427457, 18.018206,
                                            18.441393, 19.106235, 19.564110}
                           << QList<double>{17.430311, 17.820090, 18.481956, 19.800176, 21.716999, 24.440096,
                                            26.478720, 28.237271, 31.764743, 35.056751};
}

void TstGraficos::curvasDeReferencia()
{
    QFETCH(QString, sexo);
    QFETCH(QList<double>, aos24);
    QFETCH(QList<double>, aos240);
    Janela j;
    // Drawing the other sex first proves that the second call replaces every series.
    j.graficos->MontaCurvasIMC(sexo == "M" ? QStringLiteral("F") : QStringLiteral("M"));  // redrawn, not appended to
    j.graficos->MontaCurvasIMC(sexo);
    // Both BMI chart sizes must carry the same curves.
    for (GraficoIMC *g : {j.graficos->graficoP(), j.graficos->graficoG()}) {
        for (int i = 0; i < 10; ++i) {
            const QList<QPointF> pontos = g->serie(i)->points();
            // 218 points: 24, then each half month from 24.5 to 239.5, which is 216 points, then
            // 240; index 216 is the last half-month point.
            QCOMPARE(pontos.size(), 218);
            QCOMPARE(pontos.first(), QPointF(24, aos24[i]));
            QCOMPARE(pontos[1].x(), 24.5);
            QCOMPARE(pontos[2].x(), 25.5);
            QCOMPARE(pontos[216].x(), 239.5);
            QCOMPARE(pontos.last(), QPointF(240, aos240[i]));
        }
    }
    // Series 4 is the 50% curve; its start of 16.575028 for boys shows as 16.58, and 16.423397 for
    // girls as 16.42.
    const double inicio50 = j.graficos->graficoG()->serie(4)->points().first().y();
    QCOMPARE(QString::number(inicio50, 'f', 2), QString(sexo == "M" ? "16.58" : "16.42"));
}

void TstGraficos::curvasSemSexoFicamVazias()
{
    Janela j;
    j.graficos->MontaCurvasIMC(QStringLiteral("M"));
    // An empty sex clears all ten curves rather than keeping the last sex drawn.
    j.graficos->MontaCurvasIMC(QString());
    for (int i = 0; i < 10; ++i)
        QVERIFY(j.graficos->graficoP()->serie(i)->points().isEmpty());
}

void TstGraficos::seriesLegendaEEixos()
{
    Janela j;
    GraficoIMC *g = j.graficos->graficoG();
    const QStringList titulos{"3%", "5%", "10%", "25%", "50%", "75%", "85%", "90%", "95%", "97%"};
    // Legend swatches differ from the lines for 50%, 75% and 95%, so the markers' brushes are set
    // apart from the pens.
    const QList<QColor> legenda{Qt::red, Qt::blue, QColor(0, 128, 0), Qt::black, QColor(128, 255, 0),
                                QColor(255, 255, 128), QColor(255, 0, 255), QColor(0, 128, 128), QColor(128, 255, 255),
                                QColor(128, 0, 0)};
    const QList<QColor> linha{Qt::red, Qt::blue, QColor(0, 128, 0), Qt::black, QColor(0, 255, 0), QColor(255, 255, 0),
                              QColor(255, 0, 255), QColor(0, 128, 128), QColor(0, 255, 255), QColor(128, 0, 0)};
    QLegend *l = g->chart()->legend();
    QVERIFY(l->reverseMarkers());
    QVERIFY(l->font().bold());
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(g->serie(i)->name(), titulos[i]);
        QCOMPARE(g->serie(i)->pen().color(), linha[i]);
        QCOMPARE(l->markers(g->serie(i)).first()->brush().color(), legenda[i]);
        QVERIFY(!g->serie(i)->pointsVisible());
    }
    // The patient's points sit on the chart but have no visible legend entry.
    QVERIFY(!l->markers(g->pontosPaciente()).first()->isVisible());
    int visiveis = 0;
    for (QAbstractSeries *s : g->chart()->series())
        visiveis += s->isVisible();
    // Eleven visible series: the ten percentiles and the patient's points; the seven WHO lines are
    // on the chart but hidden under the reference in force at startup.
    QCOMPARE(visiveis, 11);
    QCOMPARE(g->eixoIdade()->min(), 12.0);
    QCOMPARE(g->eixoIdade()->max(), 240.0);
    QCOMPARE(g->eixoIdade()->tickInterval(), 12.0);
    QCOMPARE(g->eixoIdade()->titleText(), QStringLiteral("Idade (meses)"));
    QCOMPARE(g->eixoIMC()->min(), 0.0);
    QCOMPARE(g->eixoIMC()->max(), 35.0);
    QCOMPARE(g->eixoIMC()->titleText(), QStringLiteral("IMC(kg/m2)"));
    // The large chart has three title lines, the second the placeholder "[ ]" until a patient is
    // loaded; the small one has a single empty line.
    QCOMPARE(g->linhasTitulo(), (QStringList{"Gráfico de Crescimento IMC", "[ ]", ""}));
    QCOMPARE(g->rodape(), QStringLiteral("Varimeta"));
    QCOMPARE(j.graficos->graficoP()->linhasTitulo(), QStringList{QString()});
    QCOMPARE(j.graficos->graficoAdultoP()->linhasTitulo(), QStringList{"Data da Consulta x Peso"});
    QCOMPARE(j.graficos->graficoAdultoG()->linhasTitulo(), (QStringList{"Data da Consulta x Peso", "[ ]"}));
    QCOMPARE(j.graficos->graficoAdultoG()->eixoConsultas()->titleText(), QStringLiteral("Data da Consulta"));
    QCOMPARE(j.graficos->graficoAdultoG()->eixoPeso()->titleText(), QStringLiteral("Peso (Kg)"));
    QVERIFY(!j.graficos->graficoAdultoG()->chart()->legend()->isVisible());
}

void TstGraficos::pontosDoPaciente()
{
    Janela j;
    // linhaTituloGrafico brackets date, weight in Kg and height in cm, joined by dashes.
    const QString titulo = linhaTituloGrafico("20/04/2024", "60", "150");
    QCOMPARE(titulo, QStringLiteral("[Data: 20/04/2024  -  Peso: 60 Kg  -  Altura: 150 cm]"));
    j.graficos->MontaGraficoIMC(tresConsultas(), "48", titulo);

    for (GraficoIMC *g : {j.graficos->graficoP(), j.graficos->graficoG()})
        QCOMPARE(g->pontosPaciente()->points(), (QList<QPointF>{{99, 17.1}, {104.4, 17.9}, {112.8, 18.6}}));
    // The title line reaches only the large charts.
    QCOMPARE(j.graficos->graficoG()->linhasTitulo().at(1), titulo);
    QCOMPARE(j.graficos->graficoAdultoG()->linhasTitulo().at(1), titulo);
    QCOMPARE(j.graficos->graficoP()->linhasTitulo(), QStringList{QString()});

    for (GraficoPeso *g : {j.graficos->graficoAdultoP(), j.graficos->graficoAdultoG()}) {
        // Weight charts place consultations by their order, 1 to n, not by date, and give every
        // point the same colour.
        QCOMPARE(g->serie(0)->points(), (QList<QPointF>{{1, 50}, {2, 55}, {3, 60}}));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(g->serie(0)->pointConfiguration(i).value(QXYSeries::PointConfiguration::Color).value<QColor>(),
                     QColor(128, 0, 0));
        // Each position is labelled with its month and year; the category for position 2 ends at
        // 2.
        QCOMPARE(g->eixoConsultas()->categoriesLabels(), (QStringList{"03/2023", "09/2023", "04/2024"}));
        QCOMPARE(g->eixoConsultas()->endValue("09/2023"), 2.0);
        QCOMPARE(g->eixoConsultas()->min(), 1.0);
        // The axis runs from 1 to n + 0.5, so 3.5 here and 1.5 with one consultation, leaving room
        // after the last point.
        QCOMPARE(g->eixoConsultas()->max(), 3.5);
        // The target line runs from 0 to the axis end at the target weight, green and 2 px wide.
        QCOMPARE(g->serie(1)->points(), (QList<QPointF>{{0, 48}, {3.5, 48}}));
        QCOMPARE(g->serie(1)->pen().color(), QColor(0, 128, 0));
        QCOMPARE(g->serie(1)->pen().width(), 2);
    }

    // A second patient load replaces, never appends.
    j.graficos->MontaGraficoIMC(tresConsultas().mid(0, 1), "48", titulo);
    // A reload with one consultation leaves one point on each chart and pulls the axis end to 1.5.
    QCOMPARE(j.graficos->graficoG()->pontosPaciente()->count(), 1);
    QCOMPARE(j.graficos->graficoAdultoG()->serie(0)->count(), 1);
    QCOMPARE(j.graficos->graficoAdultoG()->eixoConsultas()->categoriesLabels(), QStringList{"03/2023"});
    QCOMPARE(j.graficos->graficoAdultoG()->eixoConsultas()->max(), 1.5);

    // limparPontosPaciente empties the patient's points on all four charts.
    j.graficos->limparPontosPaciente();
    QCOMPARE(j.graficos->graficoP()->pontosPaciente()->count(), 0);
    QCOMPARE(j.graficos->graficoAdultoP()->serie(0)->count(), 0);
}

// Finite bounds in order come back unchanged; reversed bounds are swapped, a NaN bound becomes 0,
// and the step grows with the range.
void TstGraficos::escalaDoEixo_data()
{
    QTest::addColumn<double>("minimo");
    QTest::addColumn<double>("maximo");
    QTest::addColumn<double>("minimoEixo");
    QTest::addColumn<double>("maximoEixo");
    QTest::addColumn<double>("passo");
    QTest::newRow("weights 50 to 60, target 48") << 45.0 << 65.0 << 45.0 << 65.0 << 5.0;
    QTest::newRow("no target") << -5.0 << 65.0 << -5.0 << 65.0 << 20.0;
    QTest::newRow("empty chart") << 0.0 << 100.0 << 0.0 << 100.0 << 20.0;
    QTest::newRow("100000 kg") << -5.0 << 100005.0 << -5.0 << 100005.0 << 50000.0;
    QTest::newRow("reversed") << 65.0 << 45.0 << 45.0 << 65.0 << 5.0;
    QTest::newRow("not a number") << qQNaN() << 50.0 << 0.0 << 50.0 << 10.0;
}

void TstGraficos::escalaDoEixo()
{
    QFETCH(double, minimo);
    QFETCH(double, maximo);
    // escalaEixo is pure, so the axis rules are checked here without any chart.
    const EscalaEixo e = escalaEixo(minimo, maximo);
    QTEST(e.minimo, "minimoEixo");
    QTEST(e.maximo, "maximoEixo");
    QTEST(e.passo, "passo");
}

void TstGraficos::escalaDeValoresAbsurdos()
{
    // Each pair breaks the scale in its own way: an overflowing range, infinities, NaNs, a
    // denormal, an empty range, and values near 1e17, where adjacent doubles lie 16 apart, so a
    // step under 8 would vanish.
    const QList<QPair<double, double>> casos{{-5, 1e308},   {-1e308, 1e308},     {1e17, 1e17},     {1e17 - 5, 1e17 + 5},
                                             {qInf(), -qInf()}, {qQNaN(), qQNaN()}, {5e-324, 5e-324}, {0, 0}};
    for (const auto &[minimo, maximo] : casos) {
        const EscalaEixo e = escalaEixo(minimo, maximo);
        QVERIFY2(std::isfinite(e.minimo) && std::isfinite(e.maximo) && e.minimo < e.maximo,
                 qPrintable(QString::number(minimo)));
        // No more than ten steps between the bounds.
        QVERIFY((e.maximo - e.minimo) / e.passo <= 10);
        // Stepping from gridline to gridline always moves on.
        QVERIFY(e.maximo + e.passo > e.maximo);
        QVERIFY(e.minimo - e.passo < e.minimo);
    }
}

// Weights are 50 to 60. The top is always 65, the heaviest plus 5, even with a target of 70; the
// floor is the lightest less 5, 45, unless the target reaches that low, when it becomes target −
// 5: 45 gives 40, 30 gives 25, and 0 or an empty target gives −5.
void TstGraficos::eixoDoPeso_data()
{
    QTest::addColumn<QString>("alvo");
    QTest::addColumn<double>("minimo");
    QTest::addColumn<double>("maximo");
    QTest::newRow("target 48") << "48" << 45.0 << 65.0;
    QTest::newRow("target 30") << "30" << 25.0 << 65.0;
    QTest::newRow("no target") << "0" << -5.0 << 65.0;
    QTest::newRow("empty target") << "" << -5.0 << 65.0;
    QTest::newRow("target above the weights") << "70" << 45.0 << 65.0;
    QTest::newRow("target exactly 5 below") << "45" << 40.0 << 65.0;
}

void TstGraficos::eixoDoPeso()
{
    QFETCH(QString, alvo);
    QFETCH(double, minimo);
    QFETCH(double, maximo);
    Janela j;
    j.graficos->MontaGraficoIMC(tresConsultas(), alvo, QString());
    QCOMPARE(j.graficos->graficoAdultoG()->eixoPeso()->min(), minimo);
    QCOMPARE(j.graficos->graficoAdultoG()->eixoPeso()->max(), maximo);
    // Both sizes share one scale.
    QCOMPARE(j.graficos->graficoAdultoP()->eixoPeso()->min(), minimo);
}

void TstGraficos::mesesRepetidosGanhamRotulosProprios()
{
    Janela j;
    j.graficos->MontaGraficoIMC({consulta(QDate(2024, 5, 2), 30, 70, 24), consulta(QDate(2024, 5, 30), 30, 69, 23.8)},
                                "0", QString());
    // QCategoryAxis keys categories by label, so the second 05/2024 must differ in spacing that
    // trimmed() removes.
    const QStringList rotulos = j.graficos->graficoAdultoG()->eixoConsultas()->categoriesLabels();
    QCOMPARE(rotulos.size(), 2);
    QCOMPARE(rotulos[0].trimmed(), QStringLiteral("05/2024"));
    QCOMPARE(rotulos[1].trimmed(), QStringLiteral("05/2024"));
}

void TstGraficos::muitasConsultasRotulamAsQueCabem()
{
    Janela j;
    QList<ConsultaGrafico> consultas;
    for (int i = 0; i < 60; ++i)
        consultas.append(consulta(QDate(2019, 1, 10).addMonths(i), 40, 80 - i * 0.2, 26));
    j.graficos->MontaGraficoIMC(consultas, "0", QString());

    for (GraficoPeso *g : {j.graficos->graficoAdultoP(), j.graficos->graficoAdultoG()}) {
        QCategoryAxis *x = g->eixoConsultas();
        const QStringList rotulos = x->categoriesLabels();
        // Labels are thinned to fit, always starting with the first consultation.
        QVERIFY(rotulos.size() > 1 && rotulos.size() < 20);
        QCOMPARE(rotulos.first(), QStringLiteral("01/2019"));
        // Evenly spaced, each under its own consultation's point.
        const double passo = x->endValue(rotulos[1]) - x->endValue(rotulos[0]);
        for (int i = 0; i < rotulos.size(); ++i)
            QCOMPARE(x->endValue(rotulos[i]), 1 + i * passo);
        QCOMPARE(g->serie(0)->count(), 60);
        // Gridlines at round weights.
        QCOMPARE(g->eixoPeso()->tickAnchor(), 0.0);
        QCOMPARE(g->eixoPeso()->tickInterval(), 20.0);
    }
    // The large chart has more room and keeps more labels.
    QVERIFY(j.graficos->graficoAdultoG()->eixoConsultas()->count()
            > j.graficos->graficoAdultoP()->eixoConsultas()->count());

    // A wider chart labels more of them.
    GraficoPeso *pequeno = j.graficos->graficoAdultoP();
    const int antes = pequeno->eixoConsultas()->count();
    // Once shown and resized, the small chart works out afresh how many labels fit.
    j.raiz.show();
    pequeno->resize(900, 300);
    QVERIFY(pequeno->eixoConsultas()->count() > antes);
}

// An empty list leaves the points and title as they were, without blanking them.
void TstGraficos::semConsultasNadaMuda()
{
    Janela j;
    j.graficos->MontaGraficoIMC(tresConsultas(), "48", QStringLiteral("[Data: x]"));
    j.graficos->MontaGraficoIMC({}, "48", QStringLiteral("[Data: y]"));
    QCOMPARE(j.graficos->graficoG()->pontosPaciente()->count(), 3);
    QCOMPARE(j.graficos->graficoG()->linhasTitulo().at(1), QStringLiteral("[Data: x]"));
}

void TstGraficos::excluirAsConsultasUmaAUmaEsvaziaOsGraficos()
{
    Janela j;
    // The large chart stands on a page of its own, not shown while the
    // consultations are deleted.
    GraficoPeso *grande = j.graficos->graficoAdultoG();
    // Moving the large chart onto a hidden page keeps it off screen, while the small one is
    // checked against fresh drawings after each deletion.
    auto *pagina = new QWidget(&j.raiz);
    (new QVBoxLayout(pagina))->addWidget(grande);
    static_cast<QGridLayout *>(j.raiz.layout())->addWidget(pagina, 1, 1);
    pagina->hide();
    j.graficos->MontaGraficoIMC(tresConsultas(), "48", linhaTituloGrafico("20/04/2024", "60", "150"));
    j.raiz.show();
    // The screen comparison needs the window actually exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&j.raiz));
    for (int n = 2; n >= 1; --n) {
        j.graficos->MontaGraficoIMC(tresConsultas().mid(0, n), "48", QString());
        // After each reload the screen must match a fresh paint, with no trace of the removed
        // point.
        QVERIFY(telaIgualAoDesenho(*j.graficos->graficoAdultoP()));
    }
    j.graficos->limparPontosPaciente();
    QVERIFY(telaIgualAoDesenho(*j.graficos->graficoAdultoP()));
    pagina->show();

    for (GraficoIMC *g : {j.graficos->graficoP(), j.graficos->graficoG()})
        QCOMPARE(g->pontosPaciente()->count(), 0);
    for (GraficoPeso *g : {j.graficos->graficoAdultoP(), grande}) {
        QCOMPARE(g->serie(0)->count(), 0);
        QCOMPARE(g->serie(1)->count(), 0);
        // With no points the weight axis falls back to 0–100, and the titles return to the
        // placeholder.
        QCOMPARE(g->eixoPeso()->min(), 0.0);
        QCOMPARE(g->eixoPeso()->max(), 100.0);
    }
    QCOMPARE(grande->linhasTitulo().at(1), QStringLiteral("[ ]"));
    QCOMPARE(j.graficos->graficoG()->linhasTitulo().at(1), QStringLiteral("[ ]"));
    // The bottom axis's title lies under the plot, one line wide.
    QCoreApplication::processEvents();
    // Wider than three heights means one line of text; a top below the plot area means it sits
    // under the plot.
    const QRectF titulo = tituloDoEixo(grande, QStringLiteral("Data da Consulta"));
    QVERIFY(titulo.width() > 3 * titulo.height());
    QVERIFY(titulo.top() > grande->chart()->plotArea().bottom());
}

void TstGraficos::pesosAbsurdosNaoTravamOEixo()
{
    // One window through the cases: each scale is laid over the one before.
    const QList<QList<double>> casos{{60}, {100000}, {1000000}, {1e308}, {-1e308, 1e308}, {1e17, 1e17}, {60}, {1e308}};
    // Going back to 60 after 1e308 checks that the axis recovers from a huge scale.
    Janela j;
    j.raiz.show();
    for (const QList<double> &pesos : casos) {
        QList<ConsultaGrafico> consultas;
        for (double p : pesos)
            consultas.append(consulta(QDate(2024, 1, 1).addMonths(consultas.size()), 40, p, 25));
        j.graficos->MontaGraficoIMC(consultas, "70", QString());
        for (GraficoPeso *g : {j.graficos->graficoAdultoP(), j.graficos->graficoAdultoG()}) {
            const QValueAxis *y = g->eixoPeso();
            QVERIFY(y->min() < y->max());
            // Up to twelve intervals are allowed here, looser than escalaEixo's ten.
            QVERIFY((y->max() - y->min()) / y->tickInterval() <= 12);
            QVERIFY(y->max() + y->tickInterval() > y->max());  // each gridline moves on from the last
            g->grab();  // lays the axis out and draws it
        }
    }
}

void TstGraficos::visibilidadePorIdade()
{
    Janela j;
    // Age 17 shows the two BMI charts and 18 the two weight charts, so 18 is the first adult age.
    j.graficos->mostrarPorIdade(17);
    QVERIFY(!j.graficos->graficoP()->isHidden());
    QVERIFY(!j.graficos->graficoG()->isHidden());
    QVERIFY(j.graficos->graficoAdultoP()->isHidden());
    QVERIFY(j.graficos->graficoAdultoG()->isHidden());
    j.graficos->mostrarPorIdade(18);
    QVERIFY(j.graficos->graficoP()->isHidden());
    QVERIFY(j.graficos->graficoG()->isHidden());
    QVERIFY(!j.graficos->graficoAdultoP()->isHidden());
    QVERIFY(!j.graficos->graficoAdultoG()->isHidden());
}

void TstGraficos::leConsultasNaTransacaoDaJanela()
{
    // A scratch database from the fixture, filled through its own connection.
    vmtest::BancoTeste b;
    db::Database banco;
    banco.connect(b.caminho());
    // Patient 7 is a girl born 01/01/2010; the consultation of patient 8 must not appear in
    // patient 7's list.
    vmtest::executar(banco, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__) "
                            "VALUES (7, '01/01/2020', '01/01/2010', 'F', 'BRANCO')");
    vmtest::executar(banco, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__) "
                            "VALUES (8, '01/01/2020', '01/01/2012', 'M', 'BRANCO')");
    // Dates are stored as month/day/year text: '07/02/2020' reads as 2 July 2020.
    vmtest::executar(banco, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_PES__, CON_IMC__) "
                            "VALUES (2, 7, '07/02/2020', 31, 17.5)");
    vmtest::executar(banco, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_PES__, CON_IMC__) "
                            "VALUES (1, 7, '01/01/2018', 27, 16.9)");
    vmtest::executar(banco, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_PES__) "
                            "VALUES (3, 8, '01/01/2020', 40)");

    db::Transaction tr(banco);
    // A consultation not yet confirmed belongs to the chart of its window.
    db::Query(tr, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__) VALUES (4, 7, '01/01/2021')").exec();
    // The list is read through tr, so it includes consultation 4, inserted in tr and not
    // committed.
    const QList<ConsultaGrafico> c = lerConsultasGrafico(tr, 7);
    QCOMPARE(c.size(), 3);
    // In date order: 2018, then 2020, then 2021.
    QCOMPARE(c[0].data, QDate(2018, 1, 1));
    QCOMPARE(c[0].peso, 27.0);
    QCOMPARE(c[0].imc, 16.9);
    // Age is the days between birth and consultation over 365.25: 2010-01-01 to 2018-01-01 is 2922
    // days, exactly 8 years.
    QCOMPARE(c[0].idade, 2922.0 / 365.25);
    QCOMPARE(c[1].data, QDate(2020, 7, 2));
    QCOMPARE(c[2].data, QDate(2021, 1, 1));
    QCOMPARE(c[2].peso, 0.0);  // NULL reads as 0
    // Birth date and sex come from the patient row and are carried on each consultation.
    QCOMPARE(c[2].nascimento, QDate(2010, 1, 1));
    QCOMPARE(c[2].sexo, QStringLiteral("F"));
    tr.rollback();
    // After the rollback, an unknown patient yields an empty list.
    QVERIFY(lerConsultasGrafico(tr, 99).isEmpty());
}

// WHO's seven lines replace the percentiles, with their own axes; choosing
// CDC again gives back today's chart.
void TstGraficos::referenciaOmsEVoltaAoCdc()
{
    Janela j;
    // A legend tells which markers it shows only once it is on screen.
    j.raiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&j.raiz));
    // The reference is switched before the curves are drawn, so the WHO lines take the sex given
    // next.
    j.graficos->definirReferencia(config::ReferenciaInfantil::Oms2006_2007);
    j.graficos->MontaCurvasIMC(QStringLiteral("F"));
    const QStringList titulos{"-3", "-2", "-1", "0", "+1", "+2", "+3"};
    for (GraficoIMC *g : {j.graficos->graficoP(), j.graficos->graficoG()}) {
        QLegend *l = g->chart()->legend();
        for (int i = 0; i < 10; ++i) {
            // Under WHO the ten percentile curves are emptied and hidden, their legend entries
            // too.
            QVERIFY(g->serie(i)->points().isEmpty());
            QVERIFY(!g->serie(i)->isVisible());
            QVERIFY(!l->markers(g->serie(i)).first()->isVisible());
        }
        for (int z = -3; z <= 3; ++z) {
            QLineSeries *s = g->linhaOms(z);
            QVERIFY(s->isVisible());
            QVERIFY(l->markers(s).first()->isVisible());
            QCOMPARE(s->name(), titulos[z + 3]);
            QCOMPARE(s->points(), Avaliacao::Oms::curva(QStringLiteral("F"), z));
            // Only the z 0 line is drawn thicker than the others.
            QVERIFY(z == 0 || s->pen().width() < g->linhaOms(0)->pen().width());
        }
        QCOMPARE(g->eixoIdade()->min(), 0.0);
        // The age axis runs from birth, 0 months, to 228, that is 19 years; the BMI axis reaches
        // at least the top of the +3 line.
        QCOMPARE(g->eixoIdade()->max(), 228.0);
        QCOMPARE(g->eixoIdade()->tickAnchor(), 0.0);
        QCOMPARE(g->eixoIMC()->min(), 0.0);
        QVERIFY(g->eixoIMC()->max() >= g->linhaOms(3)->points().last().y());
        // The points are drawn over the lines.
        QCOMPARE(g->chart()->series().last(), g->pontosPaciente());
    }

    // Back to CDC: today's curves for the same sex, without being asked.
    j.graficos->definirReferencia(config::ReferenciaInfantil::Cdc2000);
    // Switching back redraws the curves for the sex last given, F, with no new MontaCurvasIMC
    // call.
    for (GraficoIMC *g : {j.graficos->graficoP(), j.graficos->graficoG()}) {
        QLegend *l = g->chart()->legend();
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(g->serie(i)->points(), Avaliacao::curvasIMC(QStringLiteral("F"))[i]);
            QVERIFY(g->serie(i)->isVisible());
            QVERIFY(l->markers(g->serie(i)).first()->isVisible());
        }
        for (int z = -3; z <= 3; ++z) {
            QVERIFY(g->linhaOms(z)->points().isEmpty());
            QVERIFY(!g->linhaOms(z)->isVisible());
            QVERIFY(!l->markers(g->linhaOms(z)).first()->isVisible());
        }
        // The CDC axes come back: 12 to 240 months, ticks anchored at 12, BMI up to 35.
        QCOMPARE(g->eixoIdade()->min(), 12.0);
        QCOMPARE(g->eixoIdade()->max(), 240.0);
        QCOMPARE(g->eixoIdade()->tickAnchor(), 12.0);
        QCOMPARE(g->eixoIMC()->max(), 35.0);
    }
}

// An infant's points at the exact age, each with its reading under the
// pointer; the large chart's title reads the consultation shown.
void TstGraficos::pontosComDicasOms()
{
    Janela j;
    j.graficos->definirReferencia(config::ReferenciaInfantil::Oms2006_2007);
    const QDate nascimento(2023, 1, 15);
    // Ages are days over 365.25; 76 days after a 15 January birth is 1 April 2023.
    const QList<ConsultaGrafico> consultas{
        {QDate(2023, 4, 1), 76 / 365.25, 5.9, 15.8, nascimento, QStringLiteral("F")},
        {QDate(2024, 1, 20), 370 / 365.25, 9.1, 16.4, nascimento, QStringLiteral("F")},
    };
    const QString linha = linhaTituloGrafico("20/01/2024", "9,1", "74,5");
    // The fourth argument is the WHO reading, which the large BMI chart appends to its title after
    // " - IMC/I: "; the weight chart's title goes without it.
    j.graficos->MontaGraficoIMC(consultas, "0", linha, QStringLiteral("z +0,11 (eutrofia)"));
    for (GraficoIMC *g : {j.graficos->graficoP(), j.graficos->graficoG()}) {
        const QList<QPointF> pontos = g->pontosPaciente()->points();
        QCOMPARE(pontos.size(), 2);
        // Under WHO the x position is days over kDiasPorMes rather than years times 12, so infants
        // sit at their exact age.
        QVERIFY(std::abs(pontos[0].x() - 76 / Avaliacao::Oms::kDiasPorMes) < 1e-9);
        QCOMPARE(g->dicasPontos(), (QStringList{dicaPontoOms(consultas[0]), dicaPontoOms(consultas[1])}));
    }
    QCOMPARE(j.graficos->graficoG()->linhasTitulo().at(1), linha + QStringLiteral(" - IMC/I: z +0,11 (eutrofia)"));
    QCOMPARE(j.graficos->graficoAdultoG()->linhasTitulo().at(1), linha);

    // Read against CDC the points carry no WHO reading.
    j.graficos->definirReferencia(config::ReferenciaInfantil::Cdc2000);
    j.graficos->MontaGraficoIMC(consultas, "0", linha);
    // Under CDC the same consultations carry no tooltips, and the title ignores the reading.
    QVERIFY(j.graficos->graficoG()->dicasPontos().isEmpty());
    QCOMPARE(j.graficos->graficoG()->linhasTitulo().at(1), linha);
}

// Resting the pointer on a point shows that point's reading.
void TstGraficos::dicaSobOPonteiro()
{
    Janela j;
    j.graficos->definirReferencia(config::ReferenciaInfantil::Oms2006_2007);
    const QDate nascimento(2015, 5, 20);
    // The second consultation, on 2024-04-01, finds a boy born 2015-05-20 aged 8 years to
    // 2023-05-20, then 10 months to 2024-03-20.
    const QList<ConsultaGrafico> consultas{
        {QDate(2023, 4, 1), 2873 / 365.25, 25, 15.1, nascimento, QStringLiteral("M")},
        {QDate(2024, 4, 1), 3239 / 365.25, 30, 17.8, nascimento, QStringLiteral("M")},
    };
    j.graficos->MontaGraficoIMC(consultas, "0", QString());
    j.raiz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&j.raiz));
    GraficoIMC *g = j.graficos->graficoG();
    // Maps the second point from chart values to viewport pixels.
    const QPoint ponto = g->mapFromScene(g->chart()->mapToPosition(g->pontosPaciente()->at(1)));
    // Starting 40 px below makes the pointer enter the point; QTRY then waits until the tooltip
    // shows.
    QTest::mouseMove(g->viewport(), ponto + QPoint(0, 40));
    QTest::mouseMove(g->viewport(), ponto);
    QTRY_COMPARE(QToolTip::text(), dicaPontoOms(consultas[1]));
    QVERIFY(QToolTip::text().contains(QStringLiteral("Idade: 8 anos e 10 meses")));
}

// Ages come from birth and consultation dates, not from idade, which is 0 in every row: 15 January
// to 27 June 2023 is 5 months and 12 days.
void TstGraficos::dicaDoPonto_data()
{
    QTest::addColumn<ConsultaGrafico>("consulta");
    QTest::addColumn<QString>("dica");
    const QDate menina(2023, 1, 15);
    QTest::newRow("bebê, OMS 2006")
        << ConsultaGrafico{QDate(2023, 6, 27), 0, 7, 16.2, menina, "F"}
        << "Data: 27/06/2023\nIdade: 5 meses e 12 dias\nIMC: 16,20 kg/m²\nEscore-z: -0,45\nPercentil: 32,6\n"
           "Categoria: eutrofia (OMS 2006)";
    QTest::newRow("um dia de vida")
        << ConsultaGrafico{QDate(2023, 1, 16), 0, 3, 13.3, menina, "F"}
        << "Data: 16/01/2023\nIdade: 1 dia\nIMC: 13,30 kg/m²\nEscore-z: -0,01\nPercentil: 49,6\n"
           "Categoria: eutrofia (OMS 2006)";
    // The infant rows read as OMS 2006, the ten-year-old as OMS 2007.
    QTest::newRow("menino de 10 anos, OMS 2007")
        << ConsultaGrafico{QDate(2020, 4, 1), 0, 40, 21.4, QDate(2010, 1, 1), "M"}
        << "Data: 01/04/2020\nIdade: 10 anos e 3 meses\nIMC: 21,40 kg/m²\nEscore-z: +1,93\nPercentil: 97,3\n"
           "Categoria: sobrepeso (OMS 2007)";
    // With no BMI, or at 19 years outside the reference, the z-score, percentile and category
    // lines are left out; with no birth date the age line goes too.
    QTest::newRow("sem IMC") << ConsultaGrafico{QDate(2020, 4, 1), 0, 40, 0, QDate(2019, 1, 1), "M"}
                             << "Data: 01/04/2020\nIdade: 1 ano e 3 meses\nIMC: não medido";
    QTest::newRow("aos 19 anos, fora da referência")
        << ConsultaGrafico{QDate(2019, 1, 1), 0, 60, 20, QDate(2000, 1, 1), "F"}
        << "Data: 01/01/2019\nIdade: 19 anos\nIMC: 20,00 kg/m²";
    QTest::newRow("sem data de nascimento") << ConsultaGrafico{QDate(2020, 4, 1), 0, 40, 18, QDate(), "M"}
                                            << "Data: 01/04/2020\nIMC: 18,00 kg/m²";
}

void TstGraficos::dicaDoPonto()
{
    QFETCH(ConsultaGrafico, consulta);
    QTEST(dicaPontoOms(consulta), "dica");
}

// The widgets need a full application, unlike the appless formula tests.
QTEST_MAIN(TstGraficos)
#include "tst_graficos.moc"
