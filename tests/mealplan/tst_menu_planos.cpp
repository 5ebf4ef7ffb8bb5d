// The template menu of a consultation's plan list: groups then templates,
// and applying a template to the consultation being edited.

#include "PlanoTeste.h"

#include "mealplan/MenuPlanos.h"

#include <QComboBox>
#include <QMenu>

using namespace plano;
using namespace planoteste;

// init builds a fresh database, transaction, window, panel and menu for every test, and cleanup
// tears them all down, so the tests do not share state.
class TstMenuPlanos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void menuListsGroupsThenTheirTemplates();
    void applyingOutsideEditingCopiesNothing();
    void applyingToEmptyPlanAsksNothing();
    void applyingToFullPlanAsksBeforeReplacing();

private:
    std::unique_ptr<vmtest::BancoTeste> base_;
    std::unique_ptr<db::Database> banco_;
    std::unique_ptr<db::Transaction> tr_;
    std::unique_ptr<QWidget> janela_;
    // painel_ and cardapio_ are children of janela_ and are deleted with it.
    PainelPlano *painel_ = nullptr;
    QComboBox *cardapio_ = nullptr;
    MenuPlanos *menu_ = nullptr;
    // Read through the lambda given to definirEdicao, so a test changes it before triggering a
    // menu item.
    bool editando_ = true;

    // findChildren searches every descendant, so it reaches template items inside the group
    // submenus. It finds nothing until popPlanosPopup has built the menu.
    QAction *acao(const QString &texto)
    {
        for (QAction *a : menu_->menu()->findChildren<QAction *>())
            if (a->text() == texto)
                return a;
        return nullptr;
    }
    // Reads through the panel's own transaction, so uncommitted plan lines are counted.
    int linhas() { return db::Query::scalar(*tr_, "SELECT COUNT(*) FROM CONSULTAS_PLANO WHERE PLA_CON__ = 10").asInt(); }
};

void TstMenuPlanos::init()
{
    base_ = std::make_unique<vmtest::BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(base_->caminho());
    prepararBanco(*banco_);
    // Order 999 sorts this group last, and no template is inserted for it.
    vmtest::executar(*banco_, "INSERT INTO DIETAS_GRUPOS VALUES ('SEM PLANOS', 999)");
    // 9001 is a system template and 9004 is not; the menu lists both. Template 9001 gets 3
    // portions of group 19 and 2 of group 24, 5 in all.
    vmtest::executar(*banco_, "INSERT INTO DIETAS VALUES (9001, 'DIABETES', 'DIABETES 1500 KCAL', 'S')");
    vmtest::executar(*banco_, "INSERT INTO DIETAS VALUES (9004, 'DIABETES', 'DIABETES 1800 KCAL', 'N')");
    vmtest::executar(*banco_, "INSERT INTO DIETAS_ITENS (DIT_DIE__, DIT_REF__, DIT_ITE__, DIT_QTD__) VALUES (9001, '01 - CAFÉ DA MANHÃ', 19, 3)");
    vmtest::executar(*banco_, "INSERT INTO DIETAS_ITENS (DIT_DIE__, DIT_REF__, DIT_ITE__, DIT_QTD__) VALUES (9001, '03 - ALMOÇO', 24, 2)");
    // The panel and the tests' queries share this one transaction.
    tr_ = std::make_unique<db::Transaction>(*banco_);
    janela_ = std::make_unique<QWidget>();
    painel_ = new PainelPlano(Dono::Consulta, *tr_, janela_.get());
    cardapio_ = new QComboBox(janela_.get());
    cardapio_->setObjectName("cboCardapio");
    cardapio_->addItems({"PADRÃO", "GANHO DE MASSA", "DIABETES", "DISLIPIDEMIA", "HIPERTENSÃO", "HIPERURICEMIA"});
    editando_ = true;
    painel_->definirEdicao([this] { return editando_; });
    menu_ = new MenuPlanos(*painel_, cardapio_);
    painel_->resize(960, 560);
    janela_->show();
    // Opens consultation 10, which starts with no plan lines.
    painel_->abrir(kConsulta);
}

// The panel was given *tr_, so the window goes first, then the transaction, then the connection,
// then the file.
void TstMenuPlanos::cleanup()
{
    janela_.reset();
    tr_.reset();
    banco_.reset();
    base_.reset();
}

void TstMenuPlanos::menuListsGroupsThenTheirTemplates()
{
    QCOMPARE(painel_->grade()->contextMenuPolicy(), Qt::CustomContextMenu);
    menu_->popPlanosPopup();
    const int itensUmaVez = int(menu_->menu()->findChildren<QAction *>().size());
    menu_->popPlanosPopup();  // rebuilt, not appended to, on every opening
    QCOMPARE(menu_->menu()->findChildren<QAction *>().size(), itensUmaVez);
    const QList<QAction *> grupos = menu_->menu()->actions();
    QStringList legendas;
    for (QAction *a : grupos)
        legendas << a->text();
    QStringList esperadas;
    db::Query q(*tr_, "SELECT GRU_DES__ FROM DIETAS_GRUPOS ORDER BY GRU_ORD__");
    for (q.open(); !q.eof(); q.next())
        esperadas << q.value(0).asString();
    QCOMPARE(legendas, esperadas);
    const int diabetes = legendas.indexOf("DIABETES");
    // Object names carry the group's position in the menu.
    QCOMPARE(grupos[diabetes]->objectName(), QStringLiteral("mniMenu%1").arg(diabetes));
    QMenu *sub = grupos[diabetes]->menu();
    QVERIFY(sub);
    // The group's templates by code: ours have the highest codes.
    const QList<QAction *> planos = sub->actions();
    // Template items are ordered by code, which each item carries in its data.
    for (int j = 1; j < planos.size(); ++j)
        QVERIFY(planos[j - 1]->data().toInt() < planos[j]->data().toInt());
    const int n = int(planos.size());
    QVERIFY(n >= 2);
    QCOMPARE(planos[n - 2]->text(), QStringLiteral("DIABETES 1500 KCAL"));
    QCOMPARE(planos[n - 1]->text(), QStringLiteral("DIABETES 1800 KCAL"));
    // The item name carries the group index and the item's position in the submenu.
    QCOMPARE(planos[n - 1]->objectName(), QStringLiteral("mniSubMenuM%1S%2").arg(diabetes).arg(n - 1));
    QCOMPARE(planos[n - 1]->data().toInt(), 9004);
    // A group with no template is an item without sub-items.
    QCOMPARE(legendas.last(), QStringLiteral("SEM PLANOS"));
    QVERIFY(!grupos.last()->menu());
}

// When the consultation is not being edited, the template only raises a message. It inserts
// nothing and leaves the cardápio combo unchanged.
void TstMenuPlanos::applyingOutsideEditingCopiesNothing()
{
    editando_ = false;
    vmtest::Respostas respostas;
    menu_->popPlanosPopup();
    acao("DIABETES 1500 KCAL")->trigger();
    QCOMPARE(respostas.textos(), QStringList{"Impossível inserir um plano sem a consulta estar sendo alterada."});
    QCOMPARE(linhas(), 0);
    QCOMPARE(cardapio_->currentText(), QStringLiteral("PADRÃO"));
}

// An empty plan takes the template without a question. It gets its two lines in two meals, with
// the second meal expanded and 3 + 2 = 5 portions in total, and the combo switches to the
// template's group.
void TstMenuPlanos::applyingToEmptyPlanAsksNothing()
{
    vmtest::Respostas respostas;
    menu_->clicar_popPlanos(9001, "DIABETES");
    QVERIFY(respostas.mensagens().isEmpty());
    QCOMPARE(linhas(), 2);
    QCOMPARE(cardapio_->currentText(), QStringLiteral("DIABETES"));
    QCOMPARE(painel_->modelo()->quantidadeRefeicoes(), 2);
    QVERIFY(painel_->grade()->isExpanded(painel_->modelo()->index(1, 0)));
    QCOMPARE(painel_->modelo()->total(ModeloPlano::Quantidade), 5.0);
    // A copied line keeps the template's quantity and grows by one per click.
    clicarGrupo(*painel_, "imgBranco");
    // The white line copied with 3 portions becomes 4.
    QCOMPARE(db::Query::scalar(*tr_, "SELECT PLA_QTD__ FROM CONSULTAS_PLANO WHERE PLA_CON__ = 10 AND PLA_ITE__ = 19").asDouble(), 4.0);
    // Nothing is committed by the panel: the owner's rollback undoes it.
    tr_->rollback();
    QCOMPARE(linhas(), 0);
}

// A plan with one red line at supper asks first. Answering no keeps the line and the combo.
// Answering yes replaces the plan with the template's two lines, removes the supper line and
// switches the combo.
void TstMenuPlanos::applyingToFullPlanAsksBeforeReplacing()
{
    clicarRefeicao(*painel_, "btnCeia");
    clicarGrupo(*painel_, "imgVermelho");
    vmtest::Respostas respostas(false);
    menu_->popPlanosPopup();
    acao("DIABETES 1500 KCAL")->trigger();
    QCOMPARE(respostas.textos(), QStringList{"Já existe um Plano definido. Deseja realmente substituí-lo pelo outro selecionado?"});
    QCOMPARE(linhas(), 1);
    QCOMPARE(cardapio_->currentText(), QStringLiteral("PADRÃO"));
    respostas.responder(true);
    acao("DIABETES 1500 KCAL")->trigger();
    QCOMPARE(linhas(), 2);
    QCOMPARE(db::Query::scalar(*tr_, "SELECT COUNT(*) FROM CONSULTAS_PLANO WHERE PLA_CON__ = 10 AND PLA_REF__ = '06 - CEIA'").asInt(), 0);
    QCOMPARE(cardapio_->currentText(), QStringLiteral("DIABETES"));
}

QTEST_MAIN(TstMenuPlanos)
#include "tst_menu_planos.moc"
