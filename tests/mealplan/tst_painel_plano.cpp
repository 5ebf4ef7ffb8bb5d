// The plan panel on a consultation, against a real database: portions added
// by clicking the pyramid, meals, removal, totals, chart and balloon.

#include "PlanoTeste.h"

#include "mealplan/BalaoDica.h"

#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace plano;
using namespace planoteste;

// Builds a PainelPlano over a fresh test database for every test function, drives it with clicks,
// keys and context events, and checks both what the widgets show and which rows the transaction
// holds.
class TstPainelPlano : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void mealButtonsAreOneRadioGroupWithStoredTexts();
    void clicksCreateThenIncrementLinePerMealAndGroup();
    void nothingChangesOutsideEditing();
    void listGroupsMealsInDayOrderWithTheirEnergy();
    void totalsPanelAndFooterDisagreeOnEnergy();
    void carbohydrateOnlyPlanShowsFullShareAndThreeBars();
    void emptyPlanShowsZerosAndNoBars();
    void removalAsksAndNoKeepsTheLine();
    void doubleClickOnEmptyListDoesNothing();
    void rightClickShowsTheGroupBalloon();
    void balloonGoesWithItsPageAndOnEscape();

private:
    std::unique_ptr<vmtest::BancoTeste> base_;
    std::unique_ptr<db::Database> banco_;
    std::unique_ptr<db::Transaction> tr_;
    std::unique_ptr<PainelPlano> painel_;
    // Read by the lambda given to definirEdicao, so a test can take the panel out of editing
    // midway by assigning false; init sets it back to true before each test.
    bool editando_ = true;

    // Quantity stored for one meal label and one group code on consultation 10, read through tr_
    // so rows the panel wrote but never committed are seen.
    double quantidade(const QString &refeicao, int grupo);
    int linhas();
};

// The panel gets tr_, so every write it makes stays inside that transaction; nothing commits it,
// and each test starts from a new BancoTeste.
void TstPainelPlano::init()
{
    base_ = std::make_unique<vmtest::BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(base_->caminho());
    prepararBanco(*banco_);
    tr_ = std::make_unique<db::Transaction>(*banco_);
    editando_ = true;
    painel_ = std::make_unique<PainelPlano>(Dono::Consulta, *tr_);
    painel_->definirEdicao([this] { return editando_; });
    painel_->resize(960, 560);
    painel_->show();
    painel_->abrir(kConsulta);
}

// Torn down in the reverse of init's order: the panel uses the transaction, which uses the
// connection, which uses the test base.
void TstPainelPlano::cleanup()
{
    painel_.reset();
    tr_.reset();
    banco_.reset();
    base_.reset();
}

double TstPainelPlano::quantidade(const QString &refeicao, int grupo)
{
    return db::Query::scalar(*tr_, "SELECT PLA_QTD__ FROM CONSULTAS_PLANO WHERE PLA_CON__ = 10 AND PLA_REF__ = :R AND PLA_ITE__ = :G",
                             {{"R", refeicao}, {"G", grupo}})
        .asDouble();
}

int TstPainelPlano::linhas()
{
    return db::Query::scalar(*tr_, "SELECT COUNT(*) FROM CONSULTAS_PLANO WHERE PLA_CON__ = 10").asInt();
}

void TstPainelPlano::mealButtonsAreOneRadioGroupWithStoredTexts()
{
    // A freshly opened plan selects breakfast; the selection is the stored label with its number
    // prefix, while the button shows only the name, as the last check shows for COLAÇÃO.
    QCOMPARE(painel_->refeicaoSelecionada(), QStringLiteral("01 - CAFÉ DA MANHÃ"));
    QVERIFY(painel_->findChild<QAbstractButton *>("btnCafe")->isChecked());
    clicarRefeicao(*painel_, "btnExtra3");
    QCOMPARE(painel_->refeicaoSelecionada(), QStringLiteral("03.1 EXTRA 03"));
    clicarRefeicao(*painel_, "btnColocao");
    QCOMPARE(painel_->refeicaoSelecionada(), QStringLiteral("02 - COLAÇÃO"));
    // Counts checked buttons over every meal from refeicoes(); exactly one means choosing a meal
    // unchecks the previous one.
    int marcados = 0;
    for (const Refeicao &r : refeicoes())
        marcados += painel_->findChild<QAbstractButton *>(r.botao)->isChecked();
    QCOMPARE(marcados, 1);
    QCOMPARE(painel_->findChild<QAbstractButton *>("btnColocao")->text(), QStringLiteral("COLAÇÃO"));
}

void TstPainelPlano::clicksCreateThenIncrementLinePerMealAndGroup()
{
    // imgBranco is group 19: the first click inserts a row with quantity 1, the second adds 1 to
    // the same row so the count stays 1, and the same group at another meal gets a row of its own.
    clicarGrupo(*painel_, "imgBranco");
    QCOMPARE(quantidade("01 - CAFÉ DA MANHÃ", 19), 1.0);
    clicarGrupo(*painel_, "imgBranco");
    QCOMPARE(quantidade("01 - CAFÉ DA MANHÃ", 19), 2.0);
    QCOMPARE(linhas(), 1);
    clicarRefeicao(*painel_, "btnExtra3");
    clicarGrupo(*painel_, "imgBranco");
    QCOMPARE(quantidade("03.1 EXTRA 03", 19), 1.0);
    QCOMPARE(linhas(), 2);
    // The list follows each click.
    QCOMPARE(painel_->modelo()->quantidadeRefeicoes(), 2);
    // First child of the first meal row, breakfast: the white line, now at 2, with the group's
    // name and the portion unit.
    const Linha *cafe = painel_->modelo()->linha(painel_->modelo()->index(0, 0, painel_->modelo()->index(0, 0)));
    QCOMPARE(cafe->quantidade, 2.0);
    QCOMPARE(cafe->item, QStringLiteral("GRUPO BRANCO"));
    QCOMPARE(cafe->unidade, QStringLiteral("PORÇÃO(ÕES)"));
}

void TstPainelPlano::nothingChangesOutsideEditing()
{
    // Made while still editing, so one red line, group 24, exists before editing is switched off.
    clicarGrupo(*painel_, "imgVermelho");
    editando_ = false;
    // With no answer set, Respostas just records messages; the empty list at the end shows the
    // double-click asked no removal question.
    vmtest::Respostas respostas;
    clicarGrupo(*painel_, "imgVermelho");
    QCOMPARE(quantidade("01 - CAFÉ DA MANHÃ", 24), 1.0);
    auto *grade = painel_->grade();
    const QModelIndex l = grade->model()->index(0, 0, grade->model()->index(0, 0));
    duploClique(grade, l);
    QCOMPARE(linhas(), 1);
    QVERIFY(respostas.mensagens().isEmpty());
    // Choosing a meal is allowed at any time.
    clicarRefeicao(*painel_, "btnJantar");
    QCOMPARE(painel_->refeicaoSelecionada(), QStringLiteral("05 - JANTAR"));
}

void TstPainelPlano::listGroupsMealsInDayOrderWithTheirEnergy()
{
    clicarRefeicao(*painel_, "btnColocao");
    // Clicks go to Colação, then Extra 1, then breakfast, yet the model lists breakfast first; its
    // 140 is one white portion at 75 plus one red at 65.
    clicarGrupo(*painel_, "imgBranco");
    clicarRefeicao(*painel_, "btnExtra1");
    clicarGrupo(*painel_, "imgVermelho");
    clicarRefeicao(*painel_, "btnCafe");
    clicarGrupo(*painel_, "imgBranco");
    clicarGrupo(*painel_, "imgVermelho");
    ModeloPlano *m = painel_->modelo();
    QCOMPARE(m->quantidadeRefeicoes(), 3);
    QCOMPARE(m->refeicao(0), QStringLiteral("01 - CAFÉ DA MANHÃ"));
    QCOMPARE(m->refeicao(1), QStringLiteral("01.1 - EXTRA 01"));
    QCOMPARE(m->refeicao(2), QStringLiteral("02 - COLAÇÃO"));
    QCOMPARE(m->totalRefeicao(0), QStringLiteral("-> TOTAL DE CALORIAS: 140,00"));
    // Every meal stays expanded after a refresh.
    for (int i = 0; i < 3; ++i)
        QVERIFY(painel_->grade()->isExpanded(m->index(i, 0)));
    // Only item, quantity, unit and energy are shown.
    QStringList visiveis;
    // Walks every model column and keeps the headers of those the view has not hidden.
    for (int c = 0; c < m->columnCount(); ++c)
        if (!painel_->grade()->isColumnHidden(c))
            visiveis << m->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(visiveis, (QStringList{"Item", "Quant.", "Unidade", "Cal."}));
}

void TstPainelPlano::totalsPanelAndFooterDisagreeOnEnergy()
{
    clicarGrupo(*painel_, "imgBranco");
    clicarGrupo(*painel_, "imgBranco");
    clicarGrupo(*painel_, "imgVermelho");
    // Footer: the groups' own energy, 2 x 75 + 65.
    QCOMPARE(painel_->grade()->rodape(ModeloPlano::Calorias), QStringLiteral("215,00"));
    // Panel: from grams at 4/9/4: 30 g, 5 g, 11 g -> 120 + 45 + 44 = 209 kcal.
    QCOMPARE(rotulo(*painel_, "lblTotCar"), QStringLiteral("30,00 gr"));
    QCOMPARE(rotulo(*painel_, "lblTotGor"), QStringLiteral("5,00 gr"));
    QCOMPARE(rotulo(*painel_, "lblTotPro"), QStringLiteral("11,00 gr"));
    QCOMPARE(rotulo(*painel_, "lblCalCar"), QStringLiteral("120,00 cal"));
    QCOMPARE(rotulo(*painel_, "lblCalGor"), QStringLiteral("45,00 cal"));
    QCOMPARE(rotulo(*painel_, "lblCalPro"), QStringLiteral("44,00 cal"));
    // Shares divide by the 209 kcal rebuilt from grams, not the 215 of the footer: 120 / 209 =
    // 57,42%, 45 / 209 = 21,53%, 44 / 209 = 21,05%.
    QCOMPARE(rotulo(*painel_, "lblPerCar"), QStringLiteral("57,42%"));
    QCOMPARE(rotulo(*painel_, "lblPerGor"), QStringLiteral("21,53%"));
    QCOMPARE(rotulo(*painel_, "lblPerPro"), QStringLiteral("21,05%"));
    QCOMPARE(rotulo(*painel_, "lblFerro"), QStringLiteral("2,20 mg"));
    // The chart marks repeat the shares, with a space before the percent sign, in carbohydrate,
    // fat, protein order.
    QCOMPARE(painel_->marcas(), (QStringList{"57,42 %", "21,53 %", "21,05 %"}));
}

void TstPainelPlano::carbohydrateOnlyPlanShowsFullShareAndThreeBars()
{
    // Two blue portions carry carbohydrate only, so it takes 100% and the other two 0%; the chart
    // still keeps all three bars, the zero ones included.
    clicarGrupo(*painel_, "imgAzul");
    clicarGrupo(*painel_, "imgAzul");
    QCOMPARE(rotulo(*painel_, "lblPerCar"), QStringLiteral("100,00%"));
    QCOMPARE(rotulo(*painel_, "lblPerGor"), QStringLiteral("0,00%"));
    QCOMPARE(rotulo(*painel_, "lblPerPro"), QStringLiteral("0,00%"));
    const auto barras = painel_->barras();
    QCOMPARE(barras.size(), 3);
    QCOMPARE(barras[0].first, QStringLiteral("Carboidratos"));
    QCOMPARE(barras[0].second, 100.0);
    QCOMPARE(barras[1], qMakePair(QStringLiteral("Gorduras"), 0.0));
    QCOMPARE(barras[2], qMakePair(QStringLiteral("Proteinas"), 0.0));
    QCOMPARE(painel_->marcas(), (QStringList{"100,00 %", "0,00 %", "0,00 %"}));
}

void TstPainelPlano::emptyPlanShowsZerosAndNoBars()
{
    // Three bars exist before the removal, so the empty checks after it show the bars going away.
    clicarGrupo(*painel_, "imgBranco");
    QCOMPARE(painel_->barras().size(), 3);
    // Built with true, so the removal question is answered yes and the only line is deleted.
    vmtest::Respostas respostas(true);
    auto *grade = painel_->grade();
    const QModelIndex l = grade->model()->index(0, 0, grade->model()->index(0, 0));
    duploClique(grade, l);
    QCOMPARE(linhas(), 0);
    QCOMPARE(rotulo(*painel_, "lblTotCar"), QStringLiteral("0,00 gr"));
    QCOMPARE(rotulo(*painel_, "lblCalGor"), QStringLiteral("0,00 cal"));
    QCOMPARE(rotulo(*painel_, "lblPerPro"), QStringLiteral("0,00%"));
    QCOMPARE(rotulo(*painel_, "lblFerro"), QStringLiteral("0,00 mg"));
    // With no line left there are neither bars nor marks, unlike the carbohydrate-only plan, whose
    // zero shares still get bars.
    QVERIFY(painel_->barras().isEmpty());
    QVERIFY(painel_->marcas().isEmpty());
    QCOMPARE(painel_->grade()->rodape(ModeloPlano::Calorias), QStringLiteral("0,00"));
}

void TstPainelPlano::removalAsksAndNoKeepsTheLine()
{
    clicarGrupo(*painel_, "imgBranco");
    clicarGrupo(*painel_, "imgVermelho");
    auto *grade = painel_->grade();
    // Rebuilds the index on each call, as a stored QModelIndex may not survive a model refresh.
    auto linhaVermelha = [&] { return grade->model()->index(1, 0, grade->model()->index(0, 0)); };
    // Answers no first: the question text is checked and both rows stay; responder(true) flips the
    // answer for the second double-click.
    vmtest::Respostas respostas(false);
    duploClique(grade, linhaVermelha());
    QCOMPARE(respostas.textos(), QStringList{"Tem certeza que deseja excluir o item selecionado ?"});
    QCOMPARE(linhas(), 2);
    respostas.responder(true);
    duploClique(grade, linhaVermelha());
    QCOMPARE(linhas(), 1);
    QCOMPARE(quantidade("01 - CAFÉ DA MANHÃ", 19), 1.0);
    QCOMPARE(painel_->modelo()->rowCount(painel_->modelo()->index(0, 0)), 1);
    // One white portion alone holds 2 g of protein; with two white and one red the total was 11 g.
    QCOMPARE(rotulo(*painel_, "lblTotPro"), QStringLiteral("2,00 gr"));
    // A meal row is not a line: nothing to remove there.
    duploClique(grade, grade->model()->index(0, 0));
    QCOMPARE(linhas(), 1);
    // The two messages are the two removal questions; the double-click on the meal row added none.
    QCOMPARE(respostas.mensagens().size(), 2);
}

void TstPainelPlano::doubleClickOnEmptyListDoesNothing()
{
    vmtest::Respostas respostas;
    auto *grade = painel_->grade();
    // An invalid index at a point in the empty view must raise no question and no error.
    duploClique(grade, {}, QPoint(50, 10));
    QVERIFY(respostas.mensagens().isEmpty());
}

void TstPainelPlano::rightClickShowsTheGroupBalloon()
{
    auto *verde = painel_->findChild<QWidget *>("imgVerde");
    // The group code rides on the widget's codigo property; green is 25.
    QCOMPARE(verde->property("codigo").toInt(), 25);
    const QPoint local = verde->rect().center();
    // The same event is sent to imgBranco later, so both balloons open at the same local point.
    QContextMenuEvent e(QContextMenuEvent::Mouse, local, verde->mapToGlobal(local));
    QApplication::sendEvent(verde, &e);
    BalaoDica *balao = painel_->balao();
    QVERIFY(balao && balao->isVisible());
    QCOMPARE(balao->titulo(), QStringLiteral("GRUPO VERDE"));
    // Built from the group's energy per portion, 38,00, padded, then a line of example foods.
    QCOMPARE(balao->texto(), QStringLiteral("1 PORÇÃO CONTÉM:\n              38,00  CALORIAS\n\nEx.: TOMATE, ALFACE, REPOLHO"));
    // Its stem points 20 pixels above the mouse.
    const QPoint ponta = painel_->window()->mapFromGlobal(verde->mapToGlobal(local)) - QPoint(0, 20);
    // The window point 20 pixels above the mouse must fall inside the balloon's rectangle widened
    // by one pixel on each side.
    QVERIFY(balao->geometry().adjusted(-1, -1, 1, 1).contains(ponta));
    // Allowed outside editing too, and it adds nothing.
    editando_ = false;
    QApplication::sendEvent(painel_->findChild<QWidget *>("imgBranco"), &e);
    QCOMPARE(balao->titulo(), QStringLiteral("GRUPO BRANCO"));
    QCOMPARE(linhas(), 0);
    balao->findChild<QAbstractButton *>("btnFecharBalao")->click();
    QVERIFY(!balao->isVisible());
}

void TstPainelPlano::balloonGoesWithItsPageAndOnEscape()
{
    // The panel on one page of a dialog, as the two windows hold it.
    QDialog janela;
    // The tab widget, the panel and the second page are parented to janela through addTab and the
    // layout, so they go when janela leaves scope, before cleanup resets tr_.
    auto *paginas = new QTabWidget(&janela);
    auto *painel = new PainelPlano(Dono::Consulta, *tr_);
    paginas->addTab(painel, "Plano");
    paginas->addTab(new QWidget, "Gráfico");
    (new QVBoxLayout(&janela))->addWidget(paginas);
    janela.resize(960, 620);
    janela.show();
    // Waiting for activation lets the Escape key clicks reach the dialog.
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    // Opens the white group's balloon directly through imgBrancoContextPopup at a point inside the
    // panel, and returns the panel's balloon.
    auto balao = [&] {
        painel->imgBrancoContextPopup(19, painel->mapToGlobal(QPoint(150, 200)));
        return painel->balao();
    };

    QVERIFY(balao()->isVisible());
    paginas->setCurrentIndex(1);
    QVERIFY(!painel->balao()->isVisible());
    paginas->setCurrentIndex(0);
    QVERIFY(!painel->balao()->isVisible());  // it does not come back with the page

    QVERIFY(balao()->isVisible());
    // The first Escape is taken by the open balloon and the dialog stays; the second reaches
    // QDialog, whose Escape rejects and hides it.
    QTest::keyClick(&janela, Qt::Key_Escape);
    QVERIFY(!painel->balao()->isVisible());
    QVERIFY(janela.isVisible());
    // With no balloon, Escape is the window's again.
    QTest::keyClick(&janela, Qt::Key_Escape);
    QVERIFY(!janela.isVisible());
}

QTEST_MAIN(TstPainelPlano)
#include "tst_painel_plano.moc"
