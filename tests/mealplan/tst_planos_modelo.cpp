// The plan-template page and the template search window against a real
// database: create, alter, confirm, cancel, delete, duplicate, search.

#include "PlanoTeste.h"

#include "common/Modal.h"
#include "mealplan/PaginaPlanos.h"
#include "mealplan/TfrmLocalizaPlano.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace plano;
using namespace planoteste;

// Drives PaginaPlanos and its search dialog over a seeded test database; contarFora reads through
// the plain connection, contarDentro through the page's transaction, so a test can tell pending
// rows from committed ones.
class TstPlanosModelo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newTemplateIsUncommittedAndCancelLeavesNothing();
    void newTemplateConfirmedWithItsLines();
    void confirmRefusesMissingNameOrGroup_data();
    void confirmRefusesMissingNameOrGroup();
    void commandsWithoutSelectionExplain_data();
    void commandsWithoutSelectionExplain();
    void systemTemplateIsNeitherAlteredNorDeleted();
    void duplicateOfSystemTemplateIsUserCopyToName();
    void cancellingDuplicateUndoesIt();
    void deletingUserTemplateAsksFirst();
    void searchListsFiltersAndReturnsChoice();
    void searchCancelEmptiesThePage();
    void balloonGoesWhenEditingStartsOrEnds();
    void failedNewTemplateLeavesTheShownOneInBrowse();

private:
    std::unique_ptr<vmtest::BancoTeste> base_;
    std::unique_ptr<db::Database> banco_;
    std::unique_ptr<PaginaPlanos> pagina_;

    QPushButton *botao(const char *nome) { return pagina_->findChild<QPushButton *>(nome); }
    QLineEdit *campo(const char *nome) { return pagina_->findChild<QLineEdit *>(nome); }
    QComboBox *grupo() { return pagina_->findChild<QComboBox *>("cboGrupo"); }
    // What another workstation sees: only committed rows.
    int contarFora(const QString &sql) { return vmtest::consultar(*banco_, sql).asInt(); }
    // Sees rows the page has written but not committed, unlike contarFora.
    int contarDentro(const QString &sql) { return db::Query::scalar(pagina_->transacao(), sql).asInt(); }
};

void TstPlanosModelo::init()
{
    base_ = std::make_unique<vmtest::BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(base_->caminho());
    prepararBanco(*banco_);
    // Two system templates, one user template, one with code 0.
    vmtest::executar(*banco_, "INSERT INTO DIETAS VALUES (9001, 'DIABETES', 'DIABETES 1500 KCAL', 'S')");
    vmtest::executar(*banco_, "INSERT INTO DIETAS VALUES (9002, 'PADRÃO', 'PADRÃO 2000 KCAL', 'S')");
    vmtest::executar(*banco_, "INSERT INTO DIETAS VALUES (9003, 'PADRÃO', 'COPO D''ÁGUA', 'N')");
    vmtest::executar(*banco_, "INSERT INTO DIETAS VALUES (0, 'PADRÃO', 'SEM CÓDIGO', 'S')");
    // 9001 gets three white portions at breakfast and two red at lunch, five in all; 9003 gets one
    // red at lunch.
    vmtest::executar(*banco_, "INSERT INTO DIETAS_ITENS (DIT_DIE__, DIT_REF__, DIT_ITE__, DIT_QTD__) VALUES (9001, '01 - CAFÉ DA MANHÃ', 19, 3)");
    vmtest::executar(*banco_, "INSERT INTO DIETAS_ITENS (DIT_DIE__, DIT_REF__, DIT_ITE__, DIT_QTD__) VALUES (9001, '03 - ALMOÇO', 24, 2)");
    vmtest::executar(*banco_, "INSERT INTO DIETAS_ITENS (DIT_DIE__, DIT_REF__, DIT_ITE__, DIT_QTD__) VALUES (9003, '03 - ALMOÇO', 24, 1)");
    pagina_ = std::make_unique<PaginaPlanos>(*banco_);
    pagina_->resize(960, 620);
    pagina_->show();
}

void TstPlanosModelo::cleanup()
{
    // Clears the Modal executor so a dialog stub set by one test does not run in the next.
    Modal::definirExecutor({});
    pagina_.reset();
    banco_.reset();
    base_.reset();
}

void TstPlanosModelo::newTemplateIsUncommittedAndCancelLeavesNothing()
{
    // Dinner is chosen before Novo; the new template still puts the panel back on breakfast.
    clicarRefeicao(*pagina_->painel(), "btnJantar");
    const int antes = contarFora("SELECT COUNT(*) FROM DIETAS");
    botao("btnNovoPlano")->click();
    QVERIFY(pagina_->EditandoPlano());
    QVERIFY(botao("btnConfirmaPlano")->isVisible());
    QVERIFY(!botao("btnNovoPlano")->isVisible());
    QVERIFY(!botao("btnExcluirPlano")->isEnabled());
    // The code comes from the database and is above zero, yet DIETAS seen outside keeps its count:
    // the row exists only in the page's transaction.
    const int codigo = campo("txtCodigo")->text().toInt();
    QVERIFY(codigo > 0);
    QCOMPARE(campo("txtNome")->text(), QString());
    QCOMPARE(grupo()->currentText(), QStringLiteral("PADRÃO"));
    QCOMPARE(pagina_->painel()->refeicaoSelecionada(), QStringLiteral("01 - CAFÉ DA MANHÃ"));
    QCOMPARE(contarFora("SELECT COUNT(*) FROM DIETAS"), antes);

    clicarGrupo(*pagina_->painel(), "imgBranco");
    // The white click wrote one line for that code inside the page's transaction; Cancelar must
    // leave neither template nor line outside and clear code, group and plan.
    QCOMPARE(contarDentro(QStringLiteral("SELECT COUNT(*) FROM DIETAS_ITENS WHERE DIT_DIE__ = %1").arg(codigo)), 1);
    botao("btnCancelaPlano")->click();
    QVERIFY(!pagina_->EditandoPlano());
    QCOMPARE(contarFora(QStringLiteral("SELECT COUNT(*) FROM DIETAS WHERE DIE_COD__ = %1").arg(codigo)), 0);
    QCOMPARE(contarFora(QStringLiteral("SELECT COUNT(*) FROM DIETAS_ITENS WHERE DIT_DIE__ = %1").arg(codigo)), 0);
    QCOMPARE(campo("txtCodigo")->text(), QString());
    QCOMPARE(grupo()->currentIndex(), -1);
    QVERIFY(pagina_->painel()->modelo()->vazio());
    QVERIFY(botao("btnNovoPlano")->isVisible());
}

void TstPlanosModelo::newTemplateConfirmedWithItsLines()
{
    botao("btnNovoPlano")->click();
    const int codigo = campo("txtCodigo")->text().toInt();
    // Typed in lower case, the name field holds upper case.
    QTest::keyClicks(campo("txtNome"), "minha dieta");
    QCOMPARE(campo("txtNome")->text(), QStringLiteral("MINHA DIETA"));
    grupo()->setCurrentText(QStringLiteral("DIABETES"));
    clicarGrupo(*pagina_->painel(), "imgVermelho");
    clicarGrupo(*pagina_->painel(), "imgVermelho");
    vmtest::Respostas respostas;
    botao("btnConfirmaPlano")->click();
    QVERIFY(respostas.mensagens().isEmpty());
    QVERIFY(!pagina_->EditandoPlano());
    // Confirm commits: outside, the row reads name/group/flag with N for a user template, and the
    // two red clicks are one line of quantity 2.
    QCOMPARE(vmtest::consultar(*banco_, QStringLiteral("SELECT DIE_DES__ || '/' || DIE_GRU__ || '/' || DIE_SIS__ FROM DIETAS WHERE DIE_COD__ = %1").arg(codigo)).asString(),
             QStringLiteral("MINHA DIETA/DIABETES/N"));
    QCOMPARE(vmtest::consultar(*banco_, QStringLiteral("SELECT DIT_QTD__ FROM DIETAS_ITENS WHERE DIT_DIE__ = %1").arg(codigo)).asDouble(), 2.0);
    QCOMPARE(campo("txtCodigo")->text(), QString::number(codigo));
    QCOMPARE(pagina_->painel()->modelo()->total(ModeloPlano::Quantidade), 2.0);
    // Browse again: the pyramid adds nothing.
    clicarGrupo(*pagina_->painel(), "imgVermelho");
    QCOMPARE(contarDentro(QStringLiteral("SELECT SUM(DIT_QTD__) FROM DIETAS_ITENS WHERE DIT_DIE__ = %1").arg(codigo)), 2);
}

void TstPlanosModelo::confirmRefusesMissingNameOrGroup_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("semGrupo");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("no name") << "" << false << "Nome do Plano Inválido ou não Informado.";
    // A name of blanks only counts as missing, like an empty one.
    QTest::newRow("blanks only") << "   " << false << "Nome do Plano Inválido ou não Informado.";
    QTest::newRow("no group") << "DIETA" << true << "Grupo do Plano Inválido ou não Informado.";
}

void TstPlanosModelo::confirmRefusesMissingNameOrGroup()
{
    QFETCH(QString, nome);
    QFETCH(bool, semGrupo);
    QFETCH(QString, mensagem);
    // Duplicating system template 9001, with the question answered yes, puts the page in editing
    // with an empty name, the state each row then tries to confirm from.
    pagina_->SelecionarPlano(9001);
    vmtest::Respostas respostas(true);
    botao("btnDuplicaPlano")->click();
    QTest::keyClicks(campo("txtNome"), nome);
    if (semGrupo)
        grupo()->setCurrentIndex(-1);
    botao("btnConfirmaPlano")->click();
    QCOMPARE(respostas.ultima(), mensagem);
    // A refused confirm keeps editing, puts focus back on the name and commits nothing: 9003 is
    // still the only user template outside.
    QVERIFY(pagina_->EditandoPlano());
    QCOMPARE(pagina_->window()->focusWidget(), campo("txtNome"));
    QCOMPARE(contarFora("SELECT COUNT(*) FROM DIETAS WHERE DIE_SIS__ = 'N'"), 1);
}

void TstPlanosModelo::commandsWithoutSelectionExplain_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("alter") << "btnAlterarPlano" << "Não Existe um Plano Selecionado para Alterar.";
    QTest::newRow("delete") << "btnExcluirPlano" << "Não Existe um Plano Selecionado para Excluir.";
    QTest::newRow("duplicate") << "btnDuplicaPlano" << "Não Existe um Plano Selecionado para Duplicar.";
}

void TstPlanosModelo::commandsWithoutSelectionExplain()
{
    QFETCH(QString, botao);
    QFETCH(QString, mensagem);
    vmtest::Respostas respostas(true);
    // The page opens with nothing selected, so each command answers with its own message and no
    // editing begins.
    pagina_->findChild<QPushButton *>(botao)->click();
    QCOMPARE(respostas.textos(), QStringList{mensagem});
    QVERIFY(!pagina_->EditandoPlano());
}

void TstPlanosModelo::systemTemplateIsNeitherAlteredNorDeleted()
{
    pagina_->SelecionarPlano(9001);
    QCOMPARE(campo("txtNome")->text(), QStringLiteral("DIABETES 1500 KCAL"));
    QCOMPARE(grupo()->currentText(), QStringLiteral("DIABETES"));
    // Two meals, breakfast and lunch, from the seeded lines.
    QCOMPARE(pagina_->painel()->modelo()->quantidadeRefeicoes(), 2);
    vmtest::Respostas respostas(true);
    botao("btnAlterarPlano")->click();
    // Alter on a system template gives one informational message and no editing; delete is refused
    // with its own text and the row stays.
    QCOMPARE(respostas.mensagens().size(), 1);
    QCOMPARE(respostas.mensagens().first().tipo, Mensagens::Tipo::Informacao);
    QVERIFY(!pagina_->EditandoPlano());
    botao("btnExcluirPlano")->click();
    QCOMPARE(respostas.ultima(), QStringLiteral("Impossível excluir um Plano Padrão do Sistema."));
    QCOMPARE(contarFora("SELECT COUNT(*) FROM DIETAS WHERE DIE_COD__ = 9001"), 1);
}

void TstPlanosModelo::duplicateOfSystemTemplateIsUserCopyToName()
{
    pagina_->SelecionarPlano(9001);
    // Supper is chosen before duplicating; the copy's panel still comes back on breakfast.
    clicarRefeicao(*pagina_->painel(), "btnCeia");
    vmtest::Respostas respostas(true);
    botao("btnDuplicaPlano")->click();
    QCOMPARE(respostas.textos(), QStringList{"Deseja Realmente Duplicar o Plano Selecionado?"});
    const int copia = campo("txtCodigo")->text().toInt();
    QVERIFY(copia != 9001 && copia > 0);
    QVERIFY(pagina_->EditandoPlano());
    QCOMPARE(campo("txtNome")->text(), QString());
    QCOMPARE(grupo()->currentText(), QStringLiteral("DIABETES"));
    QCOMPARE(pagina_->painel()->refeicaoSelecionada(), QStringLiteral("01 - CAFÉ DA MANHÃ"));
    // The copy is pending: a user template with no name yet, keeping the original's group.
    QCOMPARE(contarDentro(QStringLiteral("SELECT COUNT(*) FROM DIETAS WHERE DIE_COD__ = %1 AND DIE_SIS__ = 'N' AND DIE_DES__ IS NULL").arg(copia)), 1);

    // The copied line keeps its quantity and grows by one per click.
    clicarGrupo(*pagina_->painel(), "imgBranco");
    // The copied white line starts at 3 and the click raises it to 4; the red line stays at 2.
    QCOMPARE(contarDentro(QStringLiteral("SELECT DIT_QTD__ FROM DIETAS_ITENS WHERE DIT_DIE__ = %1 AND DIT_ITE__ = 19").arg(copia)), 4);
    QCOMPARE(contarDentro(QStringLiteral("SELECT DIT_QTD__ FROM DIETAS_ITENS WHERE DIT_DIE__ = %1 AND DIT_ITE__ = 24").arg(copia)), 2);

    QTest::keyClicks(campo("txtNome"), "diabetes ajustada");
    botao("btnConfirmaPlano")->click();
    QVERIFY(!pagina_->EditandoPlano());
    // After confirm, both copied lines are committed, and 9001 still sums 3 + 2 = 5.
    QCOMPARE(contarFora(QStringLiteral("SELECT COUNT(*) FROM DIETAS_ITENS WHERE DIT_DIE__ = %1").arg(copia)), 2);
    QCOMPARE(contarFora("SELECT SUM(DIT_QTD__) FROM DIETAS_ITENS WHERE DIT_DIE__ = 9001"), 5);  // original untouched
    // The copy is the user's: it can be altered.
    botao("btnAlterarPlano")->click();
    QVERIFY(pagina_->EditandoPlano());
}

void TstPlanosModelo::cancellingDuplicateUndoesIt()
{
    pagina_->SelecionarPlano(9003);
    vmtest::Respostas respostas(false);
    // Answering no leaves 9003 in browse; answering yes then cancelling removes the copy and every
    // line it brought, so the counts return to their earlier values.
    botao("btnDuplicaPlano")->click();
    QVERIFY(!pagina_->EditandoPlano());
    QCOMPARE(campo("txtCodigo")->text(), QStringLiteral("9003"));
    respostas.responder(true);
    const int antes = contarFora("SELECT COUNT(*) FROM DIETAS_ITENS");
    botao("btnDuplicaPlano")->click();
    QVERIFY(pagina_->EditandoPlano());
    botao("btnCancelaPlano")->click();
    QCOMPARE(contarFora("SELECT COUNT(*) FROM DIETAS WHERE DIE_SIS__ = 'N'"), 1);
    QCOMPARE(contarFora("SELECT COUNT(*) FROM DIETAS_ITENS"), antes);
    QCOMPARE(campo("txtCodigo")->text(), QString());
}

void TstPlanosModelo::deletingUserTemplateAsksFirst()
{
    pagina_->SelecionarPlano(9003);
    vmtest::Respostas respostas(false);
    // Declining keeps the row; accepting removes the template with its lines and clears the page.
    botao("btnExcluirPlano")->click();
    QCOMPARE(respostas.textos(), QStringList{"Tem Certeza que Deseja Excluir esse Plano?"});
    QCOMPARE(contarFora("SELECT COUNT(*) FROM DIETAS WHERE DIE_COD__ = 9003"), 1);
    respostas.responder(true);
    botao("btnExcluirPlano")->click();
    QCOMPARE(contarFora("SELECT COUNT(*) FROM DIETAS WHERE DIE_COD__ = 9003"), 0);
    QCOMPARE(contarFora("SELECT COUNT(*) FROM DIETAS_ITENS WHERE DIT_DIE__ = 9003"), 0);
    QCOMPARE(campo("txtCodigo")->text(), QString());
    QCOMPARE(campo("txtNome")->text(), QString());
    QVERIFY(pagina_->painel()->modelo()->vazio());
}

static void usarBusca(TfrmLocalizaPlano *busca);

// Reads column 0 of every row as an int code, in view order.
static QList<int> codigos(QTableView *grade)
{
    QList<int> c;
    for (int i = 0; i < grade->model()->rowCount(); ++i)
        c << grade->model()->index(i, 0).data().toInt();
    return c;
}

void TstPlanosModelo::searchListsFiltersAndReturnsChoice()
{
    // Stands in for running the dialog: the lambda drives it through usarBusca and returns
    // whatever result it holds afterwards; the page then shows the chosen template.
    Modal::definirExecutor([](QDialog &janela) {
        usarBusca(qobject_cast<TfrmLocalizaPlano *>(&janela));
        return janela.result();
    });
    vmtest::Respostas respostas;
    botao("btnLocalizaPlano")->click();
    QVERIFY(respostas.mensagens().isEmpty());
    // The template confirmed in the search, 9003, is now shown, its quote included in the name.
    QCOMPARE(campo("txtCodigo")->text(), QStringLiteral("9003"));
    QCOMPARE(campo("txtNome")->text(), QStringLiteral("COPO D'ÁGUA"));
}

// Drives the search window the way the user would.
static void usarBusca(TfrmLocalizaPlano *busca)
{
    {
        auto *grade = busca->findChild<QTableView *>("grdPlanos");
        auto *grupo = busca->findChild<QComboBox *>("cboGrupo");
        auto *descricao = busca->findChild<QLineEdit *>("txtDescricao");
        auto *localizar = busca->findChild<QPushButton *>("btnLocalizar");
        QCOMPARE(busca->windowTitle(), QStringLiteral("Seleção de Planos"));
        QCOMPARE(grupo->currentText(), QStringLiteral("TODOS"));
        QCOMPARE(grupo->itemText(1), QStringLiteral("PADRÃO"));
        // At opening: every template, by the group's order, then code.
        QList<int> todos = codigos(grade);
        QVERIFY(todos.contains(0));
        QVERIFY(todos.indexOf(9002) < todos.indexOf(9001));  // PADRÃO before DIABETES
        localizar->click();
        QList<int> semZero = todos;
        semZero.removeAll(0);
        QCOMPARE(codigos(grade), semZero);
        // Filtering by DIABETES keeps 9001, drops 9002, and every row's column 1 reads DIABETES.
        grupo->setCurrentText(QStringLiteral("DIABETES"));
        localizar->click();
        QVERIFY(codigos(grade).contains(9001));
        QVERIFY(!codigos(grade).contains(9002));
        for (int i = 0; i < grade->model()->rowCount(); ++i)
            QCOMPARE(grade->model()->index(i, 1).data().toString(), QStringLiteral("DIABETES"));
        grupo->setCurrentIndex(0);
        QTest::keyClicks(descricao, "copo d'");
        localizar->click();
        QCOMPARE(codigos(grade), QList<int>{9003});
        QCOMPARE(grade->model()->index(0, 3).data().toString(), QStringLiteral("N"));
        busca->findChild<QPushButton *>("btnConfirmar")->click();
    }
}

void TstPlanosModelo::searchCancelEmptiesThePage()
{
    pagina_->SelecionarPlano(9001);
    // The stub clicks Cancelar and reports Rejected; the page then drops 9001 and shows nothing.
    Modal::definirExecutor([](QDialog &janela) {
        janela.findChild<QPushButton *>("btnCancelar")->click();
        return int(QDialog::Rejected);
    });
    botao("btnLocalizaPlano")->click();
    QCOMPARE(campo("txtCodigo")->text(), QString());
    QCOMPARE(pagina_->codigoSelecionado(), 0);
    QVERIFY(pagina_->painel()->modelo()->vazio());
}

void TstPlanosModelo::failedNewTemplateLeavesTheShownOneInBrowse()
{
    // The next code is one a template already has: the insert fails.
    vmtest::executar(*banco_, "SET GENERATOR GEN_DIETAS_ID TO 9000");
    vmtest::Respostas respostas;
    pagina_->SelecionarPlano(9001);
    const int planos = contarFora("SELECT COUNT(*) FROM DIETAS");
    // Novo fails with one server message; the page stays in browse on 9001, with confirm hidden,
    // the name read-only and no template added.
    botao("btnNovoPlano")->click();
    QCOMPARE(respostas.mensagens().size(), 1);  // the server's refusal
    QVERIFY(!pagina_->EditandoPlano());
    QVERIFY(!botao("btnConfirmaPlano")->isVisible());
    QVERIFY(campo("txtNome")->isReadOnly());
    QCOMPARE(pagina_->codigoSelecionado(), 9001);
    QCOMPARE(contarFora("SELECT COUNT(*) FROM DIETAS"), planos);
}

void TstPlanosModelo::balloonGoesWhenEditingStartsOrEnds()
{
    pagina_->SelecionarPlano(9003);
    PainelPlano *painel = pagina_->painel();
    // Alter enters editing, Cancela leaves it, Novo enters it again; the white balloon is opened
    // before each, and each change of mode must hide it.
    for (const char *comando : {"btnAlterarPlano", "btnCancelaPlano", "btnNovoPlano"}) {
        painel->imgBrancoContextPopup(19, painel->mapToGlobal(QPoint(150, 200)));
        QVERIFY(painel->balao()->isVisible());
        botao(comando)->click();
        QVERIFY2(!painel->balao()->isVisible(), comando);
    }
}

QTEST_MAIN(TstPlanosModelo)
#include "tst_planos_modelo.moc"
