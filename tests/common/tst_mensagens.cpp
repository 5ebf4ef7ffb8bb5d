// The real question boxes: "Não" is the default of every question that
// deletes or replaces, so Enter (or Escape) there keeps the data; ordinary
// questions keep "Sim" as their default.

#include "Fixture.h"

#include "common/Mensagens.h"
#include "common/Modal.h"
#include "common/Sessao.h"
#include "mealplan/MenuPlanos.h"
#include "mealplan/PaginaPlanos.h"
#include "mealplan/PainelPlano.h"
#include "patient/TfrmPaciente.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Answers the next message box as a user would: a key on the button that
// has the focus, or a click on the button with that caption.
struct Caixa {
    // What the box showed while it was open: its window title, its text, and the caption of its
    // default button, which is empty if it has none.
    QString titulo, texto, padrao;
};

// The zero-delay timer is queued before perguntar runs, so it fires inside the event loop of the
// modal box that perguntar opens. It records the box and then answers it. If no message box is the
// active modal widget at that moment, nothing is recorded or answered, and the returned Caixa has
// empty fields.
Caixa responderProxima(const std::function<void(QMessageBox *)> &responder, const std::function<void()> &perguntar)
{
    Caixa vista;
    QTimer::singleShot(0, [&] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa)
            return;
        // The caption is read before responder runs, because answering closes the box.
        vista = {caixa->windowTitle(), caixa->text(), caixa->defaultButton() ? caixa->defaultButton()->text() : QString()};
        responder(caixa);
    });
    perguntar();
    return vista;
}

void tecla(QMessageBox *caixa, Qt::Key k)
{
    // The key goes to the focused button, as a user's keystroke would, so Enter acts on whichever
    // button holds the focus. With no focus widget it goes to the box itself.
    QTest::keyClick(caixa->focusWidget() ? caixa->focusWidget() : caixa, k);
}

void clicarEm(QMessageBox *caixa, const QString &legenda)
{
    // Captions are compared exactly, mnemonic '&' included, so the test passes "&Sim" and not
    // "Sim".
    for (QAbstractButton *b : caixa->buttons())
        if (b->text() == legenda)
            b->click();
}

// Returns the first value of the query as an integer, for the COUNT(*) queries in the rows.
int contar(db::Database &banco, const QString &sql) { return vmtest::consultar(banco, sql).asInt(); }

}  // namespace

class TstMensagens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void respostasDasPerguntas_data();
    void respostasDasPerguntas();
    void enterNaoExcluiNada_data();
    void enterNaoExcluiNada();

private:
    // init creates a fresh database file and connection for each test function. cleanup resets the
    // connection before the file, so the connection never outlives the database it points at.
    std::unique_ptr<vmtest::BancoTeste> base_;
    std::unique_ptr<db::Database> banco_;
};

void TstMensagens::initTestCase() { vmtest::registroTemporario(); }

void TstMensagens::init()
{
    base_ = std::make_unique<vmtest::BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(base_->caminho());
    // A fixed session date and time, so each run sees the same current date.
    Sessao::definirDataAtual(QDateTime(QDate(2024, 5, 10), QTime(9, 30)));
    // The closing chooser a confirmed consultation opens closes at once.
    Modal::definirExecutor([](QDialog &) { return int(QDialog::Rejected); });
}

void TstMensagens::cleanup()
{
    // Clears the executor set in init, so no stub carries over into whatever runs afterwards.
    Modal::definirExecutor({});
    banco_.reset();
    base_.reset();
}

void TstMensagens::respostasDasPerguntas_data()
{
    QTest::addColumn<bool>("exclusao");
    QTest::addColumn<QString>("resposta");  // a key, or the caption clicked
    QTest::addColumn<QString>("padrao");
    // The boolean the question function must return for that answer.
    QTest::addColumn<bool>("sim");
    QTest::newRow("ordinary, Enter") << false << "Enter" << "&Sim" << true;
    // Escape means No even on an ordinary question, whose default button is Sim.
    QTest::newRow("ordinary, Escape") << false << "Escape" << "&Sim" << false;
    QTest::newRow("deletion, Enter") << true << "Enter" << "&Não" << false;
    QTest::newRow("deletion, Return") << true << "Return" << "&Não" << false;
    QTest::newRow("deletion, Escape") << true << "Escape" << "&Não" << false;
    // A deliberate click on Sim still confirms a deletion; the "Não" default only changes what
    // Enter, Return and Escape do.
    QTest::newRow("deletion, Sim clicked") << true << "&Sim" << "&Não" << true;
}

void TstMensagens::respostasDasPerguntas()
{
    QFETCH(bool, exclusao);
    QFETCH(QString, resposta);
    QFETCH(bool, sim);
    // Starts opposite to the expected answer, so the comparison fails if the question function
    // never returns a value.
    bool respondeu = !sim;
    const Caixa caixa = responderProxima(
        [&](QMessageBox *c) {
            if (resposta == "Enter" || resposta == "Return" || resposta == "Escape")
                tecla(c, resposta == "Enter" ? Qt::Key_Enter : resposta == "Return" ? Qt::Key_Return : Qt::Key_Escape);
            else
                clicarEm(c, resposta);
        },
        [&] {
            respondeu = exclusao ? Mensagens::confirmacaoExclusao(QStringLiteral("Excluir?"))
                                 : Mensagens::confirmacao(QStringLiteral("Continuar?"));
        });
    // Both ordinary and deletion questions carry the title "Confirme".
    QCOMPARE(caixa.titulo, QStringLiteral("Confirme"));
    QTEST(caixa.padrao, "padrao");
    QCOMPARE(respondeu, sim);
}

void TstMensagens::enterNaoExcluiNada_data()
{
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<QString>("contagem");  // what must still be there
    // Each row pairs the exact question text with a query that counts the row the question would
    // delete or replace; it is 1 before and must still be 1 after.
    QTest::newRow("patient") << "Tem Certeza que Deseja Excluir esse Paciente Atual?"
                             << "SELECT COUNT(*) FROM PACIENTES WHERE PAC_COD__ = 2";
    QTest::newRow("consultation") << "Tem Certeza que Deseja Excluir a Consulta Selecionada?"
                                  << "SELECT COUNT(*) FROM CONSULTAS WHERE CON_COD__ = 10";
    QTest::newRow("plan line") << "Tem certeza que deseja excluir o item selecionado ?"
                               << "SELECT COUNT(*) FROM CONSULTAS_PLANO WHERE PLA_CON__ = 10";
    QTest::newRow("plan replaced by a template")
        << "Já existe um Plano definido. Deseja realmente substituí-lo pelo outro selecionado?"
        << "SELECT COUNT(*) FROM CONSULTAS_PLANO WHERE PLA_CON__ = 10 AND PLA_ITE__ = 24";
    QTest::newRow("template") << "Tem Certeza que Deseja Excluir esse Plano?"
                              << "SELECT COUNT(*) FROM DIETAS WHERE DIE_COD__ = 22";
}

// One Enter too many on each question that deletes: the row stays, in the
// window and in the database.
void TstMensagens::enterNaoExcluiNada()
{
    QFETCH(QString, pergunta);
    QFETCH(QString, contagem);
    db::Database &b = *banco_;
    // Patient 1 owns consultation 10, whose plan has one line (item 24). Patient 2, who has no
    // consultation, is the one the patient row tries to delete. Template 22 has one item of its
    // own.
    vmtest::executar(b, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_NAS__, PAC_SEX__, PAC_COR__) "
                        "VALUES (1, '01/02/2020', 'ANA', '03/15/1990', 'F', 'BRANCO')");
    vmtest::executar(b, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_NAS__, PAC_SEX__, PAC_COR__) "
                        "VALUES (2, '01/02/2020', 'BIA', '03/15/1991', 'F', 'BRANCO')");
    vmtest::executar(b, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__) "
                        "VALUES (10, 1, '04/02/2024', 34, 'PADRÃO')");
    vmtest::executar(b, "INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__) "
                        "VALUES (10, '01 - CAFÉ DA MANHÃ', 24, 2)");
    vmtest::executar(b, "INSERT INTO DIETAS VALUES (22, 'PADRÃO', 'MEU PLANO', 'N')");
    vmtest::executar(b, "INSERT INTO DIETAS_ITENS (DIT_DIE__, DIT_REF__, DIT_ITE__, DIT_QTD__) "
                        "VALUES (22, '03 - ALMOÇO', 19, 1)");
    const int antes = contar(b, contagem);
    // Every count starts at 1, so an unchanged count after the answer means the row survived.
    QCOMPARE(antes, 1);

    std::function<void()> perguntar;
    std::unique_ptr<QWidget> janela;
    // The template question is asked by the template page; every other question is asked from the
    // patient window.
    if (pergunta.contains("Plano?")) {
        auto *pagina = new plano::PaginaPlanos(b);
        janela.reset(pagina);
        pagina->SelecionarPlano(22);
        perguntar = [pagina] { pagina->btnExcluirPlanoClick(); };
    } else {
        auto *paciente = new TfrmPaciente(b);
        janela.reset(paciente);
        // Patient 2 for the patient deletion; patient 1 for the rows that act on consultation 10.
        paciente->SelecionarPaciente(pergunta.contains("Paciente") ? 2 : 1);
        auto *painel = paciente->findChild<plano::PainelPlano *>();
        if (pergunta.contains("Paciente"))
            perguntar = [paciente] { paciente->findChild<QPushButton *>("btnExcluir")->click(); };
        else if (pergunta.contains("Consulta"))
            perguntar = [paciente] { paciente->findChild<QPushButton *>("btnExcluirConsulta")->click(); };
        else if (pergunta.contains("item"))
            perguntar = [paciente, painel] {
                // Puts consultation 10 into edit, then double-clicks the first child of the first
                // top-level row of the plan tree, which is the plan line, to ask for its removal.
                paciente->findChild<QPushButton *>("btnAlterarConsulta")->click();
                painel->grdGradeDblClick(painel->modelo()->index(0, 0, painel->modelo()->index(0, 0)));
            };
        else
            perguntar = [paciente, painel] {
                paciente->findChild<QPushButton *>("btnAlterarConsulta")->click();
                // Picks template 22 from the plan menu while the consultation already has a plan
                // line, which brings up the replace question.
                painel->findChild<plano::MenuPlanos *>()->clicar_popPlanos(22, QStringLiteral("PADRÃO"));
            };
    }
    janela->show();

    // Only Enter is sent, and it lands on whichever button has the focus, so the result depends on
    // the box's default.
    const Caixa caixa = responderProxima([](QMessageBox *c) { tecla(c, Qt::Key_Enter); }, perguntar);
    QCOMPARE(caixa.texto, pergunta);
    QCOMPARE(caixa.padrao, QStringLiteral("&Não"));
    // Answering No leaves the window open.
    QVERIFY(janela->isVisible());
    // If the question came up inside a consultation edit, confirming the edit makes the count
    // below read what the consultation stored, not only what the window shows.
    if (auto *paciente = qobject_cast<TfrmPaciente *>(janela.get()); paciente && paciente->EditandoConsulta())
        paciente->findChild<QPushButton *>("btnConfirmaConsulta")->click();
    QCOMPARE(contar(b, contagem), antes);
}

QTEST_MAIN(TstMensagens)
#include "tst_mensagens.moc"
