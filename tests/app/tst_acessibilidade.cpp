// What a screen reader is told, read back through QAccessible: inputs named
// after their captions, the sheet's cells after their row and consultation
// date, lamps that say when they are lit.

#include "Fixture.h"

#include "app/TfrmMenu.h"
#include "app/TfrmNews.h"
#include "common/NomesAcessiveis.h"
#include "common/Sessao.h"
#include "db/ConfigRelatorios.h"
#include "ficha/Ficha.h"
#include "mealplan/TfrmLocalizaPlano.h"
#include "patient/TfrmPaciente.h"
#include "reports/TfrmHistorico.h"
#include "reports/TfrmPesquisas.h"
#include "schedule/TfrmConfirmaConsulta.h"
#include "schedule/TfrmFinanceiro.h"
#include "schedule/TfrmGeraData.h"
#include "schedule/TfrmProximaConsulta.h"
#include "settings/TfrmBackup.h"
#include "settings/TfrmConfig.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace vmtest;

// Each private slot is one test, and QTEST_MAIN runs them in declaration order. initTestCase runs
// first, once, before every other slot.
class TstAcessibilidade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void entradasNomeadasPelasLegendas();
    void celulasDaFichaPelaLinhaEData();
    void lampadaDescritaSoQuandoAcesa();
    void entradasDasJanelas();
};

namespace {

// The fixed moment the tests treat as now. initTestCase sets it as the session date, and the
// schedule windows in entradasDasJanelas receive it directly.
const QDateTime kAgora(QDate(2024, 5, 10), QTime(9, 30));

// What a screen reader reads as a control's name. Qt on Linux names a combo
// box by its current item: its caption comes through the label relation.
QString nome(QWidget *w)
{
    // For any other widget the reader's name is the interface's own Name text. For a combo box it
    // is the first Label relation's Name passed through nomeDoRotulo, which must turn a caption
    // such as "&UF:" into "UF", as the first test expects.
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    if (!qobject_cast<QComboBox *>(w))
        return i->text(QAccessible::Name);
    // A combo box with no label relation yields an empty name, so entradasDasJanelas reports it
    // among the unnamed inputs.
    const auto rotulos = i->relations(QAccessible::Label);
    return rotulos.isEmpty() ? QString() : NomesAcessiveis::nomeDoRotulo(rotulos.first().first->text(QAccessible::Name));
}

// The Description text, which lampadaDescritaSoQuandoAcesa expects to be filled only while the
// lamp is lit.
QString descricao(QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); }

QWidget *controle(QWidget &janela, const QString &nomeObjeto)
{
    // A missing object name aborts the whole run through qFatal instead of returning null, so a
    // renamed control shows up by its name and not as a crash later on.
    auto *w = janela.findChild<QWidget *>(nomeObjeto);
    if (!w)
        qFatal("no control %s", qPrintable(nomeObjeto));
    return w;
}

template <typename W>
W *novo(QWidget *pai, const char *nomeObjeto)
{
    // The object name is the key for both checks: controle finds a field by it, and the list from
    // NomesAcessiveis::entradas is compared by it.
    auto *w = new W(pai);
    w->setObjectName(QLatin1String(nomeObjeto));
    return w;
}

void inserirPaciente(db::Database &banco, int codigo, const QDate &nascimento)
{
    // Every patient is the same girl and only the code and birth date vary. executar binds :C and
    // :N from the map.
    executar(banco,
             "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_NAS__, PAC_SEX__, PAC_COR__) "
             "VALUES (:C, '2020-01-02', 'BIA', :N, 'F', 'BRANCO')",
             {{"C", codigo}, {"N", nascimento}});
}

void inserirConsulta(db::Database &banco, int codigo, int paciente, const QDate &data, double tsh = 0)
{
    // Each consultation records age 8 and weight 30. tsh defaults to 0, and only
    // lampadaDescritaSoQuandoAcesa sets it.
    executar(banco,
             "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__, CON_PES__, CON_TSH__) "
             "VALUES (:C, :P, :D, 8, 'PADRÃO', 30, :T)",
             {{"C", codigo}, {"P", paciente}, {"D", data}, {"T", tsh}});
}

}  // namespace

void TstAcessibilidade::initTestCase()
{
    // Runs once, before any test builds a window, so every window sees kAgora as the current date.
    registroTemporario();
    Sessao::definirDataAtual(kAgora);
}

// One window with every way a caption stands by its field.
void TstAcessibilidade::entradasNomeadasPelasLegendas()
{
    QWidget janela;
    auto *v = new QVBoxLayout(&janela);

    // In a grid, the caption in the cell to the left names the field, with the trailing colon
    // dropped: "CIDADE:" becomes "CIDADE".
    auto *grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("CIDADE:"), &janela), 0, 0);
    grade->addWidget(novo<QLineEdit>(&janela, "grade"), 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("&UF:"), &janela), 0, 2);
    auto *uf = novo<QComboBox>(&janela, "combo");
    uf->setEditable(true);  // its own line edit is part of it, not an input of the window
    grade->addWidget(uf, 0, 3);
    // A check box's text, with its trailing " :" dropped, names the line edit in the next cell,
    // while the check box itself is not counted as an input.
    grade->addWidget(new QCheckBox(QStringLiteral("Utilizar Campo Extra 01 com o nome de :"), &janela), 1, 0);
    grade->addWidget(novo<QLineEdit>(&janela, "marcador"), 1, 1);
    v->addLayout(grade);

    auto *linha = new QHBoxLayout;
    // The "-" label between the two phone fields must not name fone2; both fields expect "FONES".
    linha->addWidget(new QLabel(QStringLiteral("FONES:"), &janela));
    linha->addWidget(novo<QLineEdit>(&janela, "fone1"));
    linha->addWidget(new QLabel(QStringLiteral("-"), &janela));
    linha->addWidget(novo<QLineEdit>(&janela, "fone2"));
    v->addLayout(linha);

    auto *form = new QFormLayout;
    // A QFormLayout row's label names its field.
    form->addRow(QStringLiteral("Bairro:"), novo<QLineEdit>(&janela, "formulario"));
    v->addLayout(form);

    // The caption right above a field names it, with runs of spaces collapsed into one: "Salvar
    // arquivo   de backup em:" becomes "Salvar arquivo de backup em".
    v->addWidget(new QLabel(QStringLiteral("Salvar arquivo   de backup em:"), &janela));
    v->addWidget(novo<QLineEdit>(&janela, "abaixo"));

    // A buddy names its field wherever it stands: here over the caption right above.
    auto *amigo = new QLabel(QStringLiteral("E-&mail:"), &janela);
    // The mnemonic ampersand is dropped, so "E-&mail:" becomes "E-mail".
    amigo->setBuddy(novo<QLineEdit>(&janela, "amigo"));
    v->addWidget(new QLabel(QStringLiteral("Outro:"), &janela));
    v->addWidget(amigo->buddy());

    auto *nomeado = novo<QLineEdit>(&janela, "nomeado");
    // A name set beforehand is kept rather than replaced by a caption.
    nomeado->setAccessibleName(QStringLiteral("Já nomeado"));
    v->addWidget(nomeado);

    // A group box's title names the one field inside it.
    auto *grupo = new QGroupBox(QStringLiteral("Cabeçalho"), &janela);
    (new QVBoxLayout(grupo))->addWidget(novo<QPlainTextEdit>(grupo, "grupo"));
    v->addWidget(grupo);

    auto *abas = new QTabWidget(&janela);
    auto *sozinho = new QWidget;
    (new QVBoxLayout(sozinho))->addWidget(novo<QPlainTextEdit>(sozinho, "aba"));
    // A tab holding a single field lends that field its text, trimmed of the surrounding spaces.
    abas->addTab(sozinho, QStringLiteral("   Observações   "));
    // These two fields expect empty names, so they must not borrow the tab text "Dados".
    auto *dois = new QWidget;  // two fields with no caption: nothing to name them after
    auto *ld = new QVBoxLayout(dois);
    ld->addWidget(novo<QLineEdit>(dois, "semLegenda1"));
    ld->addWidget(novo<QLineEdit>(dois, "semLegenda2"));
    abas->addTab(dois, QStringLiteral("Dados"));
    v->addWidget(abas);

    // Placed by coordinates, as the sheet and the patient panel are.
    auto *solto = new QWidget(&janela);
    new QLabel(QStringLiteral("INCLUSÃO:"), solto);
    solto->findChild<QLabel *>()->setGeometry(0, 0, 94, 16);
    novo<QLineEdit>(solto, "porCima")->setGeometry(0, 17, 94, 21);
    (new QLabel(QStringLiteral("Hora:"), solto))->setGeometry(0, 60, 40, 20);
    (new QLabel(QStringLiteral("Longe:"), solto))->setGeometry(0, 30, 40, 20);
    novo<QLineEdit>(solto, "aEsquerda")->setGeometry(45, 60, 60, 20);
    v->addWidget(solto);

    // Names are assigned once, after every control exists, because captions are found from the
    // finished window.
    NomesAcessiveis::nomearEntradas(&janela);

    const QList<std::pair<const char *, QString>> esperados = {
        {"grade", "CIDADE"},
        {"combo", "UF"},
        {"marcador", "Utilizar Campo Extra 01 com o nome de"},
        {"fone1", "FONES"},
        {"fone2", "FONES"},
        {"formulario", "Bairro"},
        {"abaixo", "Salvar arquivo de backup em"},
        {"amigo", "E-mail"},
        {"nomeado", "Já nomeado"},
        {"grupo", "Cabeçalho"},
        {"aba", "Observações"},
        {"semLegenda1", ""},
        {"semLegenda2", ""},
        {"porCima", "INCLUSÃO"},
        {"aEsquerda", "Hora"},
    };
    // The sorted object names that entradas reports must equal exactly the names created above.
    // That keeps labels, the check box and the editable combo's inner line edit out of the inputs.
    QStringList nomesObjetos;
    for (QWidget *e : NomesAcessiveis::entradas(&janela))
        nomesObjetos << e->objectName();
    nomesObjetos.sort();
    QStringList criados;
    for (const auto &[objeto, esperado] : esperados) {
        criados << QLatin1String(objeto);
        QCOMPARE(nome(controle(janela, QLatin1String(objeto))), esperado);
    }
    criados.sort();
    QCOMPARE(nomesObjetos, criados);
}

void TstAcessibilidade::celulasDaFichaPelaLinhaEData()
{
    BancoTeste arquivo;
    db::Database banco;
    banco.connect(arquivo.caminho());
    // Turns on extra measurement 01 under the name CINTURA, so its row takes that name instead of
    // "Extra 01".
    executar(banco, "UPDATE CONFIG_RELATORIOS SET CRE_E1A_U = '1', CRE_E1A_N = 'CINTURA'");
    inserirPaciente(banco, 1, QDate(2016, 1, 20));
    // Patient 1 has two consultations. The expected names show column 1 is the later one
    // (02/04/2024), column 2 the earlier one, and column 3 has none.
    inserirConsulta(banco, 1, 1, QDate(2024, 4, 2));
    inserirConsulta(banco, 2, 1, QDate(2023, 9, 25));
    // Patient 2 has no consultation, for the reload check at the end.
    inserirPaciente(banco, 2, QDate(2016, 1, 20));

    TfrmPaciente janela(banco);
    janela.SelecionarPaciente(1);
    using Ficha::Campo;
    const auto celula = [&](Campo campo, int coluna) {
        // Cells are found by the object name that Ficha::celula builds from a field's row and a
        // column.
        return controle(janela, Ficha::celula(Ficha::linha(campo), coluna));
    };
    struct Caso {
        Campo campo;
        int coluna;
        QString nome;
    };
    const Caso casos[] = {
        {Campo::Peso, 1, "Peso (Kg), 02/04/2024"},           // typed
        {Campo::IMC, 2, "IMC, 25/09/2023"},                  // derived
        {Campo::Pressao, 1, "Pressão Arterial, 02/04/2024"},  // text
        {Campo::ExtraM1, 1, "CINTURA, 02/04/2024"},          // extra in use, under its configured name
        {Campo::ExtraE1, 2, "Extra 01, 25/09/2023"},         // extra not in use
        {Campo::Trigli, 3, "Triglicerídeos, sem consulta"},  // a column without a consultation
    };
    for (const Caso &c : casos)
        QCOMPARE(nome(celula(c.campo, c.coluna)), c.nome);

    // The normal-value cell is named after its row plus "Val. Normal", and its tool button is
    // named as well.
    QWidget *normal = controle(janela, Ficha::celulaNormal(Ficha::linha(Campo::IMC)));
    QCOMPARE(nome(normal), QStringLiteral("IMC, Val. Normal"));
    QCOMPARE(nome(normal->findChild<QToolButton *>()), QStringLiteral("Tabela de referência"));

    // Another patient: the names follow the sheet as it is reloaded.
    janela.SelecionarPaciente(2);
    // With no consultations, every column of the reloaded sheet reads "sem consulta".
    QCOMPARE(nome(celula(Campo::Peso, 1)), QStringLiteral("Peso (Kg), sem consulta"));
    QCOMPARE(nome(celula(Campo::IMC, 2)), QStringLiteral("IMC, sem consulta"));
}

void TstAcessibilidade::lampadaDescritaSoQuandoAcesa()
{
    BancoTeste arquivo;
    db::Database banco;
    banco.connect(arquivo.caminho());
    // A girl of 8: a TSH of 7 is above her range, 3 within it.
    inserirPaciente(banco, 1, QDate(2016, 1, 20));
    // Both patients share a birth date and a consultation date and differ only in TSH, 7 against
    // 3, so only the range check changes the lamp.
    inserirConsulta(banco, 1, 1, QDate(2024, 4, 2), 7);
    inserirPaciente(banco, 2, QDate(2016, 1, 20));
    inserirConsulta(banco, 2, 2, QDate(2024, 4, 2), 3);

    TfrmPaciente janela(banco);
    // The lamp is fetched once and reused, so the test checks the same widget being updated as the
    // patient changes.
    QWidget *lampada = controle(janela, "ledTSH");
    janela.SelecionarPaciente(1);
    QVERIFY(!lampada->isHidden());
    QCOMPARE(nome(lampada), QStringLiteral("TSH"));
    QCOMPARE(descricao(lampada), QStringLiteral("fora da faixa de referência"));

    janela.SelecionarPaciente(2);
    // When the lamp goes out, its description must be emptied too, not left from the previous
    // patient.
    QVERIFY(lampada->isHidden());
    QCOMPARE(descricao(lampada), QString());
}

// One input of each window by its caption, and no input of any left unnamed.
void TstAcessibilidade::entradasDasJanelas()
{
    BancoTeste arquivo;
    db::Database banco;
    banco.connect(arquivo.caminho());
    inserirPaciente(banco, 1, QDate(1990, 6, 1));
    inserirConsulta(banco, 1, 1, QDate(2024, 4, 2));
    // This single transaction feeds the windows that take a db::Transaction rather than the
    // database: TfrmLocalizaPlano and TfrmHistorico.
    db::Transaction transacao(banco);

    struct Caso {
        std::function<QWidget *()> criar;
        QList<std::pair<const char *, QString>> nomes;
    };
    // Each case builds its window lazily, names a few inputs with their expected captions, and is
    // then checked for any input still unnamed.
    const Caso casos[] = {
        {[&] { return new TfrmPaciente(banco); },
         {{"txtNascimento", "NAS."},
          {"txtInclusao", "INCLUSÃO"},
          {"cboUF", "UF"},
          {"txtAndamento", "Observações"},
          {"cboCardapio", "CARDÁPIO"},
          {"grdGrade", "Plano de Alimentação"},
          {"imgAzul", "GRUPO AZUL"}}},
        {[&] { return new TfrmConfig(banco); },
         {{"txtCaminhoBD", "Localização do Banco de Dados"},
          {"txtExtraA1", "Utilizar Campo Extra 01 com o nome de"},
          {"txtNome", "Nome"}}},
        {[&] { return new TfrmGeraData(QDate()); }, {{"txtData", "Informe a Data da Consulta"}}},
        {[&] { return new TfrmConfirmaConsulta(banco, kAgora, 1, 1, PadraoPagamento{}); },
         {{"btnAgendar", "Agendar Nova Consulta"}}},
        {[&] { return new TfrmProximaConsulta(banco, kAgora, 1); }, {{"txtHora", "PRÓXIMA CONSULTA"}}},
        {[&] { return new TfrmFinanceiro(banco, kAgora, 1, PadraoPagamento{}); },
         {{"txtValor", "VALOR PAGO"}, {"txtObs", "Observações"}}},
        {[&] { return new plano::TfrmLocalizaPlano(transacao); }, {{"txtDescricao", "Descrição"}}},
        {[&] { return new TfrmBackup(banco, [] {}); }, {{"txtArquivo", "Selecione o arquivo a ser Restaurado"}}},
        {[&] { return new TfrmPesquisas(banco); }, {{"txtConsultaF", "DATA FINAL"}, {"txtForma", "FORMA PAGTO"}}},
        {[&] { return new TfrmHistorico(transacao, 1, Ficha::historico(config::LinhaConfig{}), {}); },
         {{"grdHistorico", "Histórico do Paciente"}}},
        {[&] { return new TfrmNews; }, {{"wbNews", "Novidades do Varimeta"}}},
        {[&] { return new TfrmMenu; },
         {{"txtBusca", "Digite o nome do paciente a ser localizado e pressione o <ENTER>"}}},
    };
    for (const Caso &c : casos) {
        // The unique_ptr deletes each window before the next case builds its own.
        std::unique_ptr<QWidget> janela(c.criar());
        for (const auto &[objeto, esperado] : c.nomes)
            QCOMPARE(nome(controle(*janela, QLatin1String(objeto))), esperado);
        QStringList semNome;
        for (QWidget *e : NomesAcessiveis::entradas(janela.get()))
            if (nome(e).isEmpty())
                semNome << e->objectName();
        // On failure the message gives the window's object name followed by the object names of
        // its unnamed inputs.
        QVERIFY2(semNome.isEmpty(), qPrintable(janela->objectName() + QStringLiteral(": ") + semNome.join(", ")));
    }
}

// QTEST_MAIN creates the application object and runs the slots. The .moc include is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstAcessibilidade)
#include "tst_acessibilidade.moc"
