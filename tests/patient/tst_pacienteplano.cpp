// The plan page of the patient window: the consultation's plan in the plan
// panel, changed only while the consultation is edited and kept or undone
// with it, and the template menu that replaces it and sets the cardápio.

#include "Paciente.h"

#include "mealplan/MenuPlanos.h"
#include "mealplan/PainelPlano.h"

#include <QMenu>

using namespace vmtest;

class TstPacientePlano : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void planFollowsTheConsultationEditing();
    void templateMenuReplacesPlanAndSetsCardapio();
    void patientWithoutConsultationShowsEmptyPlan();
    void balloonGoesWhenTheWindowChangesState();
};

namespace {

// The meal name as stored in plan rows and returned by the model's refeicao().
const QString kCafe = QStringLiteral("01 - CAFÉ DA MANHÃ");

// Clicks the centre of the widget with that objectName, as a user clicking a food-group picture
// does.
void clicarGrupo(QWidget &janela, const char *imagem)
{
    auto *area = controle<QWidget>(janela, QString::fromLatin1(imagem));
    QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
}

plano::PainelPlano &painel(QWidget &janela) { return *controle<plano::PainelPlano>(janela, "painelPlano"); }

// The balloon may not exist yet, so a null pointer counts as not shown.
bool balaoVisivel(QWidget &janela)
{
    plano::BalaoDica *balao = painel(janela).balao();
    return balao && balao->isVisible();
}

// Opens the context balloon for index 25 at a point on the panel, then checks that it appeared.
void mostrarBalao(QWidget &janela)
{
    painel(janela).imgBrancoContextPopup(25, painel(janela).mapToGlobal(QPoint(150, 200)));
    QVERIFY(balaoVisivel(janela));
}

// popPlanosPopup builds the menu before its actions are searched; returns null when no action
// carries that text.
QAction *itemDoMenu(QWidget &janela, const QString &texto)
{
    auto *menu = janela.findChild<plano::MenuPlanos *>();
    menu->popPlanosPopup();
    for (QAction *a : menu->menu()->findChildren<QAction *>())
        if (a->text() == texto)
            return a;
    return nullptr;
}

}  // namespace

void TstPacientePlano::initTestCase() { registroTemporario(); }
void TstPacientePlano::cleanup() { Modal::definirExecutor({}); }

void TstPacientePlano::planFollowsTheConsultationEditing()
{
    Ambiente a;
    inserirPaciente(a.banco(), 1, "ANA", QDate(1980, 3, 4));
    inserirConsulta(a.banco(), 10, 1, QDate(2024, 4, 1));
    // One line: item 19, quantity 2, in the breakfast meal, so the plan total starts at 2.
    inserirLinhaPlano(a.banco(), 10, kCafe, 19, 2);
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    // The panel belongs to consultation 10, the patient's only one.
    QCOMPARE(painel(janela).codigoDono(), 10);
    QCOMPARE(painel(janela).modelo()->total(plano::ModeloPlano::Quantidade), 2.0);

    clicarGrupo(janela, "imgVermelho");  // browse: ignored
    QCOMPARE(painel(janela).modelo()->total(plano::ModeloPlano::Quantidade), 2.0);

    clicar(janela, "btnAlterarConsulta");
    // While the consultation is edited, the red group adds a quantity of 1, raising the total to
    // 3.
    clicarGrupo(janela, "imgVermelho");
    QCOMPARE(painel(janela).modelo()->total(plano::ModeloPlano::Quantidade), 3.0);
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM CONSULTAS_PLANO"), 1);  // not committed yet
    clicar(janela, "btnCancelaConsulta");
    // Cancel drops the unsaved line: back to 2.
    QCOMPARE(painel(janela).modelo()->total(plano::ModeloPlano::Quantidade), 2.0);

    clicar(janela, "btnAlterarConsulta");
    clicarGrupo(janela, "imgVermelho");
    clicar(janela, "btnConfirmaConsulta");
    QVERIFY(!janela.EditandoConsulta());
    // The confirmed line is item 24 in consultation 10.
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM CONSULTAS_PLANO WHERE PLA_CON__ = 10 AND PLA_ITE__ = 24"), 1);
    QCOMPARE(painel(janela).modelo()->total(plano::ModeloPlano::Quantidade), 3.0);
}

void TstPacientePlano::templateMenuReplacesPlanAndSetsCardapio()
{
    Ambiente a;
    inserirPaciente(a.banco(), 1, "ANA", QDate(1980, 3, 4));
    inserirConsulta(a.banco(), 10, 1, QDate(2024, 4, 1));
    // The current plan holds only a CEIA line, which the template must replace.
    inserirLinhaPlano(a.banco(), 10, QStringLiteral("06 - CEIA"), 21, 1);
    // Diet 9001: cboCardapio shows its second column and the menu lists its third.
    executar(a.banco(), "INSERT INTO DIETAS VALUES (9001, 'DIABETES', 'DIABETES TESTE', 'S')");
    // The template has a single breakfast line of item 19, quantity 3.
    executar(a.banco(), "INSERT INTO DIETAS_ITENS (DIT_DIE__, DIT_REF__, DIT_ITE__, DIT_QTD__) VALUES (9001, '01 - CAFÉ DA MANHÃ', 19, 3)");
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    // The replacement question below must be answered yes, since the template is then applied.
    Respostas respostas(true);

    itemDoMenu(janela, "DIABETES TESTE")->trigger();
    // Outside consultation editing the menu only warns and changes nothing.
    QCOMPARE(respostas.textos(), QStringList{"Impossível inserir um plano sem a consulta estar sendo alterada."});

    clicar(janela, "btnAlterarConsulta");
    respostas.limpar();
    itemDoMenu(janela, "DIABETES TESTE")->trigger();
    // A plan already exists, so the user is asked before it is replaced.
    QCOMPARE(respostas.textos(),
             QStringList{"Já existe um Plano definido. Deseja realmente substituí-lo pelo outro selecionado?"});
    QCOMPARE(controle<QComboBox>(janela, "cboCardapio")->currentText(), QStringLiteral("DIABETES"));
    // The CEIA meal is gone: one meal, the breakfast.
    QCOMPARE(painel(janela).modelo()->quantidadeRefeicoes(), 1);
    QCOMPARE(painel(janela).modelo()->refeicao(0), kCafe);
    clicar(janela, "btnConfirmaConsulta");
    // Confirm writes the cardápio and the template's lines, and removes the CEIA line.
    QCOMPARE(consultar(a.banco(), "SELECT CON_CAR__ FROM CONSULTAS WHERE CON_COD__ = 10").asString(), QStringLiteral("DIABETES"));
    QCOMPARE(consultar(a.banco(), "SELECT SUM(PLA_QTD__) FROM CONSULTAS_PLANO WHERE PLA_CON__ = 10").asDouble(), 3.0);
    QCOMPARE(contar(a.banco(), "SELECT COUNT(*) FROM CONSULTAS_PLANO WHERE PLA_CON__ = 10 AND PLA_REF__ = '06 - CEIA'"), 0);
}

void TstPacientePlano::patientWithoutConsultationShowsEmptyPlan()
{
    Ambiente a;
    inserirPaciente(a.banco(), 1, "ANA", QDate(1980, 3, 4));
    inserirPaciente(a.banco(), 2, "BIA", QDate(1990, 3, 4));
    inserirConsulta(a.banco(), 10, 1, QDate(2024, 4, 1));
    inserirLinhaPlano(a.banco(), 10, kCafe, 19, 2);
    TfrmPaciente janela(a.banco());
    // Patient 2 has no consultation, and patient 1's plan must not show through.
    janela.SelecionarPaciente(2);
    mostrar(janela);
    QVERIFY(painel(janela).modelo()->vazio());
    // An empty plan reads 0,00 gr and draws no bars.
    QCOMPARE(controle<QLabel>(janela, "lblTotCar")->text(), QStringLiteral("0,00 gr"));
    QVERIFY(painel(janela).barras().isEmpty());
}

void TstPacientePlano::balloonGoesWhenTheWindowChangesState()
{
    Ambiente a;
    Respostas respostas;
    inserirPaciente(a.banco(), 1, "ANA", QDate(1980, 3, 4));
    inserirConsulta(a.banco(), 10, 1, QDate(2024, 4, 1));
    TfrmPaciente janela(a.banco());
    janela.SelecionarPaciente(1);
    mostrar(janela);
    auto *paginas = controle<QTabWidget>(janela, "pgcPaginas");
    paginas->setCurrentWidget(controle<QWidget>(janela, "tabPlano"));

    // Buttons come in pairs: Confirma needs Alterar before it, and Cancelar needs Editar. Each
    // change of state must close the balloon.
    for (const char *botao : {"btnAlterarConsulta", "btnConfirmaConsulta", "btnEditar", "btnCancelar"}) {
        mostrarBalao(janela);
        clicar(janela, botao);
        QVERIFY2(!balaoVisivel(janela), botao);
    }
    mostrarBalao(janela);
    // Leaving the plan tab closes it as well.
    paginas->setCurrentWidget(controle<QWidget>(janela, "tabGrafico"));
    QVERIFY(!balaoVisivel(janela));
}

QTEST_MAIN(TstPacientePlano)
#include "tst_pacienteplano.moc"
