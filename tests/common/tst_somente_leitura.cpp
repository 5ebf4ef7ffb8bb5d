// Browsing never edits. Every pick list, check box, radio button and spin box
// that a window shows read-only ignores the wheel, the keys and the mouse,
// and the next alter-and-confirm stores what was stored before.

#include "Fixture.h"

#include "common/Cores.h"
#include "common/Modal.h"
#include "common/Sessao.h"
#include "mealplan/PaginaPlanos.h"
#include "patient/TfrmPaciente.h"
#include "settings/TfrmConfig.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>

namespace {

// Counts as a control of choice: any combo box, check box, radio button or spin box.
// QAbstractSpinBox also covers date boxes.
bool deEscolha(QWidget *w)
{
    return qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)
           || qobject_cast<QAbstractSpinBox *>(w);
}

// Gives a comparable snapshot of the control. A combo box gives index and text, for example
// "1:GANHO DE MASSA", so a change in either one shows. A button gives its checked state, and
// anything else is read as a spin box. The caller must pass only controls that deEscolha accepts.
QString valor(QWidget *w)
{
    if (auto *c = qobject_cast<QComboBox *>(w))
        return QString::number(c->currentIndex()) + QLatin1Char(':') + c->currentText();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->isChecked() ? QStringLiteral("marcado") : QStringLiteral("desmarcado");
    return static_cast<QAbstractSpinBox *>(w)->text();
}

void girar(QWidget *w, int passos)
{
    // The wheel event is built at the control's centre with an angle delta of 120 per step, which
    // is one wheel notch in Qt. It is sent straight to the control, so it needs neither focus nor
    // the mouse over it.
    const QPointF meio = QRectF(w->rect()).center();
    QWheelEvent roda(meio, w->mapToGlobal(meio), QPoint(), QPoint(0, 120 * passos), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &roda);
}

void tecla(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // QTest delivers the key to the given widget whether or not it has the focus.
    QTest::keyClick(w, k, m);
    // An editable pick list takes the keys in its text box.
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->lineEdit())
        QTest::keyClick(c->lineEdit(), k, m);
}

// What a user may do to a control without meaning to: turn the wheel, press
// the keys that step, open or search a list, click it.
const QList<std::pair<const char *, std::function<void(QWidget *)>>> kGestos{
    {"wheel up", [](QWidget *w) { girar(w, 1); }},
    {"wheel down", [](QWidget *w) { girar(w, -1); }},
    {"Down", [](QWidget *w) { tecla(w, Qt::Key_Down); }},
    {"Up", [](QWidget *w) { tecla(w, Qt::Key_Up); }},
    {"PageDown", [](QWidget *w) { tecla(w, Qt::Key_PageDown); }},
    {"End", [](QWidget *w) { tecla(w, Qt::Key_End); }},
    {"Home", [](QWidget *w) { tecla(w, Qt::Key_Home); }},
    {"Right", [](QWidget *w) { tecla(w, Qt::Key_Right); }},
    {"Space", [](QWidget *w) { tecla(w, Qt::Key_Space); }},
    {"letter", [](QWidget *w) { tecla(w, Qt::Key_H); }},
    {"click", [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }},
};

// The gestures that changed what the control shows.
QStringList mexer(QWidget *w)
{
    // Each gesture is compared with the value read just before it, so a change made by one gesture
    // is reported even if a later gesture undoes it.
    QStringList mudaram;
    for (const auto &[gesto, fazer] : kGestos) {
        const QString antes = valor(w);
        fazer(w);
        // Closing any list a gesture opened, so the next gesture reaches the control and not the
        // popup.
        if (auto *c = qobject_cast<QComboBox *>(w))
            c->hidePopup();
        if (valor(w) != antes)
            mudaram << QStringLiteral("%1 %2: %3 -> %4").arg(w->objectName(), QLatin1String(gesto), antes, valor(w));
    }
    return mudaram;
}

// Every control of choice under `janela` except `editaveis`, turned: what
// changed.
QStringList mexerEmTodos(QWidget &janela, const QStringList &editaveis = {})
{
    QStringList mudaram;
    int vistos = 0;
    // findChildren searches recursively, so controls on nested pages and panels are turned too.
    for (QWidget *w : janela.findChildren<QWidget *>()) {
        if (!deEscolha(w) || editaveis.contains(w->objectName()))
            continue;
        ++vistos;
        mudaram << mexer(w);
    }
    // With no control found, the result is not empty and the test fails, so a window with no
    // controls of choice cannot pass without anything being tried.
    if (vistos == 0)
        mudaram << QStringLiteral("no control of choice found");
    return mudaram;
}

QString linha(db::Database &banco, const QString &sql)
{
    // Reads the first row in a transaction of its own and joins its columns with '|', for example
    // "MEU PLANO NOVO|PADRÃO", so one string comparison covers the whole row.
    db::Transaction tr(banco);
    db::Query q(tr, sql);
    q.open();
    QStringList valores;
    for (int i = 0; i < q.columnCount(); ++i)
        valores << q.value(i).asString();
    return valores.join(QLatin1Char('|'));
}

// Finds the push button by object name anywhere under the window and clicks it.
void clicar(QWidget &janela, const char *botao) { janela.findChild<QPushButton *>(QLatin1String(botao))->click(); }

}  // namespace

class TstSomenteLeitura : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cadaTipoDeControle_data();
    void cadaTipoDeControle();
    void janelaDoPaciente();
    void configuracoesEPlanos();

private:
    std::unique_ptr<vmtest::BancoTeste> base_;
    std::unique_ptr<db::Database> banco_;
};

void TstSomenteLeitura::initTestCase() { vmtest::registroTemporario(); }

void TstSomenteLeitura::init()
{
    base_ = std::make_unique<vmtest::BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(base_->caminho());
    Sessao::definirDataAtual(QDateTime(QDate(2024, 5, 10), QTime(9, 30)));
    // The closing chooser a confirmed consultation opens closes at once.
    Modal::definirExecutor([](QDialog &) { return int(QDialog::Rejected); });
}

void TstSomenteLeitura::cleanup()
{
    Modal::definirExecutor({});
    banco_.reset();
    base_.reset();
}

void TstSomenteLeitura::cadaTipoDeControle_data()
{
    QTest::addColumn<QString>("tipo");
    // One row for each kind of control; the date box is a QDateEdit, which is also a spin box.
    for (const char *t : {"pick list", "editable pick list", "check box", "radio button", "spin box", "date box"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

// The mechanism itself, on one control of each kind: read-only it takes
// nothing, made editable again it answers as before.
void TstSomenteLeitura::cadaTipoDeControle()
{
    QFETCH(QString, tipo);
    QWidget janela;
    QWidget *controle = nullptr;
    if (tipo.contains("pick list")) {
        auto *c = new QComboBox(&janela);
        c->addItems({"PADRÃO", "GANHO DE MASSA", "DIABETES", "DISLIPIDEMIA"});
        c->setEditable(tipo.startsWith("editable"));
        // Index 1 leaves entries both before and after it, so Up, Down, Home and End each have
        // somewhere to move to.
        c->setCurrentIndex(1);
        controle = c;
    } else if (tipo == "check box") {
        controle = new QCheckBox("&Grupo", &janela);
    } else if (tipo == "radio button") {
        auto *r = new QRadioButton("&Grupo", &janela);
        // A second radio button in the same parent gives the arrow keys another button to move the
        // check to.
        new QRadioButton("Outro", &janela);
        controle = r;
    } else if (tipo == "spin box") {
        auto *s = new QSpinBox(&janela);
        // A value of 5 leaves room to step both up and down.
        s->setValue(5);
        controle = s;
    } else {
        controle = new QDateEdit(QDate(2024, 5, 10), &janela);
    }
    janela.show();
    // The window must be active for the Alt+G mnemonic to reach it.
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));

    Cores::definirSomenteLeitura(controle, true);
    // Only controls that are not buttons are checked for the read-only background colour.
    if (!qobject_cast<QAbstractButton *>(controle))  // check boxes keep their own colours
        QCOMPARE(controle->palette().color(QPalette::Base), Cores::somenteLeitura);
    // An empty string means that none of the gestures changed the value.
    QCOMPARE(mexer(controle).join("; "), QString());
    // The mnemonic of "&Grupo" presses a button after a short animation.
    const bool botao = qobject_cast<QAbstractButton *>(controle);
    const QString antes = valor(controle);
    QTest::keyClick(&janela, Qt::Key_G, Qt::AltModifier);
    // Buttons get 300 ms for the animated press before the value is read again; other controls are
    // read at once.
    QTest::qWait(botao ? 300 : 0);
    QCOMPARE(valor(controle), antes);

    // Editable again, it answers the same gestures: they are ones that
    // reach it.
    Cores::definirSomenteLeitura(controle, false);
    // A non-empty result proves the gestures do reach the control, so the empty result above came
    // from read-only mode and not from input that never arrived.
    QVERIFY(!mexer(controle).isEmpty());
    if (qobject_cast<QCheckBox *>(controle)) {
        const QString agora = valor(controle);
        QTest::keyClick(&janela, Qt::Key_G, Qt::AltModifier);
        // QTRY_VERIFY polls until the animated mnemonic press has toggled the check box.
        QTRY_VERIFY(valor(controle) != agora);
    }
}

void TstSomenteLeitura::janelaDoPaciente()
{
    // One patient with one consultation whose menu is DISLIPIDEMIA; the later checks compare
    // against these stored values.
    vmtest::executar(*banco_, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_NAS__, PAC_SEX__, PAC_COR__, "
                              "PAC_CID__, PAC_EST__) VALUES (1, '01/02/2020', 'ANA', '03/15/1990', 'F', 'NEGRO', "
                              "'CAMPINAS', 'SP')");
    vmtest::executar(*banco_, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__, CON_PES__) "
                              "VALUES (1, 1, '04/02/2024', 34, 'DISLIPIDEMIA', 60)");
    const QString paciente = "SELECT PAC_NOM__, PAC_SEX__, PAC_COR__, PAC_CID__, PAC_EST__ FROM PACIENTES";
    const QString consulta = "SELECT CON_CAR__ FROM CONSULTAS";
    const QString pacienteAntes = linha(*banco_, paciente);
    // Its messages list must still be empty at the end, so nothing in this test may show a
    // message.
    vmtest::Respostas respostas;

    TfrmPaciente janela(*banco_);
    janela.SelecionarPaciente(1);
    janela.show();
    // The patient's own fields, which may change while the patient is being edited; they are left
    // out of the turning.
    const QStringList doPaciente{"cboCor", "cboSexo", "txtCidade", "cboUF"};

    QCOMPARE(mexerEmTodos(janela).join("; "), QString());
    clicar(janela, "btnEditar");
    // During the patient edit, every control except the patient's own fields stays read-only.
    QCOMPARE(mexerEmTodos(janela, doPaciente).join("; "), QString());
    clicar(janela, "btnConfirmar");
    // The confirm stored exactly what browse showed, since none of the gestures got through.
    QCOMPARE(linha(*banco_, paciente), pacienteAntes);

    QCOMPARE(mexerEmTodos(janela).join("; "), QString());
    clicar(janela, "btnAlterarConsulta");
    // During the consultation edit, only the menu pick list is editable.
    QCOMPARE(mexerEmTodos(janela, {"cboCardapio"}).join("; "), QString());
    clicar(janela, "btnConfirmaConsulta");
    QCOMPARE(linha(*banco_, consulta), QStringLiteral("DISLIPIDEMIA"));

    // A cancelled edit leaves browse as read-only as it found it.
    clicar(janela, "btnAlterarConsulta");
    clicar(janela, "btnCancelaConsulta");
    QCOMPARE(mexerEmTodos(janela).join("; "), QString());
    // After the cancel, the menu still shows the stored value.
    QCOMPARE(janela.findChild<QComboBox *>("cboCardapio")->currentText(), QStringLiteral("DISLIPIDEMIA"));
    QVERIFY(respostas.mensagens().isEmpty());
}

void TstSomenteLeitura::configuracoesEPlanos()
{
    // Extra fields E1A and E2E are marked in use and the list order is 0, so browse shows both
    // checked and unchecked boxes.
    vmtest::executar(*banco_, "UPDATE CONFIG_RELATORIOS SET CRE_E1A_U = '1', CRE_E1A_N = 'PESCOÇO', CRE_E2E_U = '1', "
                              "CRE_E2E_N = 'VITAMINA D', CRE_ORD_M = 0");
    vmtest::executar(*banco_, "INSERT INTO DIETAS VALUES (22, 'PADRÃO', 'MEU PLANO', 'N')");
    const QString configuracao = "SELECT CRE_E1A_U, CRE_E2A_U, CRE_E3A_U, CRE_E4A_U, CRE_E1E_U, CRE_E2E_U, CRE_E3E_U, "
                                 "CRE_ORD_M, CRE_REF_I FROM CONFIG_RELATORIOS";
    const QString configuracaoAntes = linha(*banco_, configuracao);
    vmtest::Respostas respostas;

    TfrmConfig janela(*banco_);
    janela.show();
    // The template page lives inside the settings window, so the turning below covers its controls
    // too once template 22 is selected.
    auto *planos = janela.findChild<plano::PaginaPlanos *>("pagPlanos");
    planos->SelecionarPlano(22);
    QCOMPARE(mexerEmTodos(janela).join("; "), QString());

    // While one section edits, the others stay read-only; confirming stores
    // what browse showed.
    const QList<std::pair<const char *, QStringList>> secoes{
        {"Geral", {"rdbNome", "rdbProximaConsulta", "rdbCdc", "rdbOms"}},
        {"Antropometria", {"chkExtraA1", "chkExtraA2", "chkExtraA3", "chkExtraA4"}},
        {"Exames", {"chkExtraE1", "chkExtraE2", "chkExtraE3"}}};
    for (const auto &[secao, editaveis] : secoes) {
        // The button names are built from the section name, for example btnAlterarGeral and
        // btnConfirmarGeral.
        clicar(janela, qPrintable(QStringLiteral("btnAlterar%1").arg(secao)));
        // While a section is in edit, only its own controls are exempt; every other control, the
        // template page's included, must ignore the gestures.
        QCOMPARE(mexerEmTodos(janela, editaveis).join("; "), QString());
        clicar(janela, qPrintable(QStringLiteral("btnConfirmar%1").arg(secao)));
        QCOMPARE(mexerEmTodos(janela).join("; "), QString());
    }
    // Three edit-and-confirm cycles later, the settings row is unchanged.
    QCOMPARE(linha(*banco_, configuracao), configuracaoAntes);

    // A rename of the template keeps the group browse showed.
    clicar(*planos, "btnAlterarPlano");
    // During the template edit, only the group pick list is exempt.
    QCOMPARE(mexerEmTodos(janela, {"cboGrupo"}).join("; "), QString());
    auto *nome = planos->findChild<QLineEdit *>("txtNome");
    nome->setText("MEU PLANO NOVO");
    clicar(*planos, "btnConfirmaPlano");
    // The new name is stored and the group stays as browse showed it.
    QCOMPARE(linha(*banco_, "SELECT DIE_DES__, DIE_GRU__ FROM DIETAS WHERE DIE_COD__ = 22"),
             QStringLiteral("MEU PLANO NOVO|PADRÃO"));
    QCOMPARE(mexerEmTodos(janela).join("; "), QString());
    QVERIFY(respostas.mensagens().isEmpty());
}

QTEST_MAIN(TstSomenteLeitura)
#include "tst_somente_leitura.moc"
