// Two workstations on one database through the server: the second writer
// of a row gets the lock conflict at once, loses nothing, and its window
// stays usable.

#include "PlanoTeste.h"

#include "db/Trava.h"
#include "mealplan/PaginaPlanos.h"

#include <QLineEdit>
#include <QPushButton>

using namespace plano;
using namespace planoteste;

// Two Database connections on the server path to one test base act as workstations; rows locked by
// one uncommitted transaction must stop the other at once with a lock-conflict error.
class TstPlanoDuasEstacoes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void planLineIncrementedAtBothStations();
    void templateEditedAtOneAndDeletedAtTheOther();
    void templateAlteredAtOneStationAtATime();
    void templateDeletedElsewhereIsNotAltered();
    void templateDeletedElsewhereIsNotDuplicated();

private:
    std::unique_ptr<vmtest::BancoTeste> base_;
    std::unique_ptr<db::Database> estacaoA_, estacaoB_;
};

void TstPlanoDuasEstacoes::init()
{
    if (!vmtest::servidorDisponivel())
        QSKIP("the loopback Firebird server is not running");
    base_ = std::make_unique<vmtest::BancoTeste>();
    estacaoA_ = std::make_unique<db::Database>();
    estacaoB_ = std::make_unique<db::Database>();
    estacaoA_->connect(base_->caminhoServidor());
    estacaoB_->connect(base_->caminhoServidor());
    prepararBanco(*estacaoA_);
    // Seeds a committed plan line for consultation 10, group 19, quantity 1, and user template
    // 9003 named LEVE with one breakfast line of the same group.
    vmtest::executar(*estacaoA_, "INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__) VALUES (10, '01 - CAFÉ DA MANHÃ', 19, 1)");
    vmtest::executar(*estacaoA_, "INSERT INTO DIETAS VALUES (9003, 'PADRÃO', 'LEVE', 'N')");
    vmtest::executar(*estacaoA_, "INSERT INTO DIETAS_ITENS (DIT_DIE__, DIT_REF__, DIT_ITE__, DIT_QTD__) VALUES (9003, '01 - CAFÉ DA MANHÃ', 19, 1)");
}

void TstPlanoDuasEstacoes::cleanup()
{
    estacaoA_.reset();
    estacaoB_.reset();
    base_.reset();
}

void TstPlanoDuasEstacoes::planLineIncrementedAtBothStations()
{
    db::Transaction trA(*estacaoA_), trB(*estacaoB_);
    PainelPlano a(Dono::Consulta, trA), b(Dono::Consulta, trB);
    // Each panel has its own transaction on its own connection, always editing, and both open the
    // same consultation.
    for (PainelPlano *p : {&a, &b}) {
        p->definirEdicao([] { return true; });
        p->show();
        p->abrir(kConsulta);
    }
    // A's click raises the seeded row to 2 inside trA, which stays uncommitted and so keeps the
    // row locked.
    clicarGrupo(a, "imgBranco");

    vmtest::Respostas respostas;
    // B's click on the same row fails at once with one error whose text DbError reads as a lock
    // conflict; B's model still totals 1, the seeded quantity.
    clicarGrupo(b, "imgBranco");
    QCOMPARE(respostas.mensagens().size(), 1);
    QCOMPARE(respostas.mensagens().first().tipo, Mensagens::Tipo::Erro);
    QVERIFY2(db::DbError(respostas.ultima()).isLockConflict(), qPrintable(respostas.ultima()));
    QCOMPARE(b.modelo()->total(ModeloPlano::Quantidade), 1.0);

    // Still usable: another group at another meal goes in.
    clicarRefeicao(b, "btnLanche");
    clicarGrupo(b, "imgVermelho");
    QCOMPARE(b.modelo()->quantidadeRefeicoes(), 2);
    // Rolling back B drops its red line and committing A keeps the increment, so B's connection
    // then reads 2 on a single row.
    trB.rollback();  // what "Cancelar" does
    trA.commit();
    QCOMPARE(vmtest::consultar(*estacaoB_, "SELECT PLA_QTD__ FROM CONSULTAS_PLANO WHERE PLA_CON__ = 10 AND PLA_ITE__ = 19").asDouble(), 2.0);
    QCOMPARE(vmtest::consultar(*estacaoB_, "SELECT COUNT(*) FROM CONSULTAS_PLANO WHERE PLA_CON__ = 10").asInt(), 1);
}

void TstPlanoDuasEstacoes::templateEditedAtOneAndDeletedAtTheOther()
{
    PaginaPlanos a(*estacaoA_);
    PaginaPlanos b(*estacaoB_);
    a.show();
    b.show();
    a.SelecionarPlano(9003);
    b.SelecionarPlano(9003);

    // A enters alter mode, and its click updates 9003's line inside A's pending transaction.
    a.findChild<QPushButton *>("btnAlterarPlano")->click();
    clicarGrupo(*a.painel(), "imgBranco");

    // Answers yes to the deletion question; B's delete then meets A's lock and B keeps 9003
    // selected and shown.
    vmtest::Respostas respostas(true);
    b.findChild<QPushButton *>("btnExcluirPlano")->click();
    QCOMPARE(respostas.mensagens().size(), 2);  // the question, then the server's error
    QCOMPARE(respostas.mensagens().last().tipo, Mensagens::Tipo::Erro);
    QVERIFY2(db::DbError(respostas.ultima()).isLockConflict(), qPrintable(respostas.ultima()));
    QCOMPARE(b.codigoSelecionado(), 9003);
    QCOMPARE(b.findChild<QLineEdit *>("txtCodigo")->text(), QStringLiteral("9003"));

    respostas.limpar();
    // A confirms with no message: the line is 2 and the name still LEVE, so B's failed delete
    // changed nothing.
    a.findChild<QPushButton *>("btnConfirmaPlano")->click();
    QVERIFY(respostas.mensagens().isEmpty());
    QVERIFY(!a.EditandoPlano());
    QCOMPARE(vmtest::consultar(*estacaoA_, "SELECT DIT_QTD__ FROM DIETAS_ITENS WHERE DIT_DIE__ = 9003").asDouble(), 2.0);
    QCOMPARE(vmtest::consultar(*estacaoA_, "SELECT DIE_DES__ FROM DIETAS WHERE DIE_COD__ = 9003").asString(), QStringLiteral("LEVE"));
}

void TstPlanoDuasEstacoes::templateAlteredAtOneStationAtATime()
{
    PaginaPlanos a(*estacaoA_);
    PaginaPlanos b(*estacaoB_);
    a.SelecionarPlano(9003);
    b.SelecionarPlano(9003);
    vmtest::Respostas respostas;
    a.findChild<QPushButton *>("btnAlterarPlano")->click();
    QVERIFY(a.EditandoPlano());
    // While A edits 9003, B's alter is refused with the in-use text and B stays in browse; after A
    // cancels, the same request succeeds.
    b.findChild<QPushButton *>("btnAlterarPlano")->click();
    QCOMPARE(respostas.textos(), QStringList{db::kRegistroEmUso});
    QVERIFY(!b.EditandoPlano());

    a.findChild<QPushButton *>("btnCancelaPlano")->click();
    respostas.limpar();
    b.findChild<QPushButton *>("btnAlterarPlano")->click();
    QVERIFY(respostas.textos().isEmpty());
    QVERIFY(b.EditandoPlano());
}

// A's page still shows a template B deleted: renaming it is refused before
// anything is typed, and the page forgets it.
void TstPlanoDuasEstacoes::templateDeletedElsewhereIsNotAltered()
{
    PaginaPlanos a(*estacaoA_);
    a.SelecionarPlano(9003);
    // The row goes through B's connection before A asks to alter it; A's connection then counts no
    // such template.
    vmtest::executar(*estacaoB_, "DELETE FROM DIETAS WHERE DIE_COD__ = 9003");
    vmtest::Respostas respostas;
    a.findChild<QPushButton *>("btnAlterarPlano")->click();
    QCOMPARE(respostas.textos(), QStringList{"O plano não existe mais: foi excluído em outra estação."});
    QVERIFY(!a.EditandoPlano());
    QCOMPARE(a.codigoSelecionado(), 0);
    QVERIFY(a.findChild<QLineEdit *>("txtCodigo")->text().isEmpty());
    QCOMPARE(vmtest::consultar(*estacaoA_, "SELECT COUNT(*) FROM DIETAS WHERE DIE_COD__ = 9003").asInt(), 0);
}

// Duplicating a template B deleted since copies nothing: it is said, and no
// empty copy is left open to edit.
void TstPlanoDuasEstacoes::templateDeletedElsewhereIsNotDuplicated()
{
    PaginaPlanos a(*estacaoA_);
    a.SelecionarPlano(9003);
    vmtest::executar(*estacaoB_, "DELETE FROM DIETAS WHERE DIE_COD__ = 9003");
    vmtest::Respostas respostas(true);
    // The duplicate question is answered yes; the second message is informational, not an error,
    // and A leaves 9003 unselected.
    a.findChild<QPushButton *>("btnDuplicaPlano")->click();
    QCOMPARE(respostas.textos().size(), 2);  // the question, then what happened
    QCOMPARE(respostas.ultima(), QStringLiteral("O plano não existe mais: foi excluído em outra estação."));
    QCOMPARE(respostas.mensagens().last().tipo, Mensagens::Tipo::Informacao);
    QVERIFY(!a.EditandoPlano());
    QCOMPARE(a.codigoSelecionado(), 0);
}

QTEST_MAIN(TstPlanoDuasEstacoes)
#include "tst_plano_duas_estacoes.moc"
