// Building the controls of the patient window. Every control carries its
// name as objectName; the sheet is a panel of its own.

#include "TfrmPacienteControles.h"

#include "Cidades.h"
#include "PainelFicha.h"
#include "assessment/Graficos.h"
#include "common/Cores.h"
#include "common/Entradas.h"
#include "mealplan/MenuPlanos.h"
#include "mealplan/PainelPlano.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Allocates W with a parent, so Qt's parent-child ownership deletes it. The C string name becomes
// its objectName.
template <typename W>
W *criar(QWidget *pai, const char *nome)
{
    auto *w = new W(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

// The name is optional: with null, objectName stays empty, as for the "-" label between the
// phones.
QLabel *rotulo(QWidget *pai, const QString &texto, const char *nome = nullptr)
{
    auto *l = new QLabel(texto, pai);
    if (nome)
        l->setObjectName(QLatin1String(nome));
    return l;
}

// A caption set flush against the field on its right.
QLabel *rotuloDireita(QWidget *pai, const QString &texto, const char *nome)
{
    // Right-aligned and vertically centred.
    auto *l = rotulo(pai, texto, nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The grid of a sub-page of the patient panel.
QGridLayout *grade(QWidget *subpagina)
{
    // The layout is installed on subpagina when it is created.
    auto *g = new QGridLayout(subpagina);
    g->setContentsMargins(6, 6, 6, 4);
    g->setSpacing(4);
    return g;
}

QPushButton *botao(QWidget *pai, const QString &texto, const char *nome)
{
    // The text is shown as given, so "&" marks a mnemonic.
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Enter presses the focused button (Enter-as-Tab), never a default one.
    b->setAutoDefault(false);
    return b;
}

// Items keep the order given. The first becomes current unless the caller sets another index.
QComboBox *lista(QWidget *pai, const char *nome, const QStringList &itens)
{
    auto *c = criar<QComboBox>(pai, nome);
    c->addItems(itens);
    return c;
}

template <typename Grafico>
Grafico *grafico(QWidget *pai, typename Grafico::Tamanho tamanho, const char *nome)
{
    // Grafico's constructor takes the size first and the parent second; every chart gets a styled
    // panel frame.
    auto *g = new Grafico(tamanho, pai);
    g->setObjectName(QLatin1String(nome));
    g->setFrameShape(QFrame::StyledPanel);
    return g;
}

}  // namespace

void TfrmPaciente::MontaTela()
{
    // Fixed at 992x693. The tab widget spans y 4 to 646 and the bottom bar y 650 to 690.
    setFixedSize(992, 693);
    QFont fonte = font();
    // The 8-point font is set on the window before any child is built, so children created
    // afterwards inherit it.
    fonte.setPointSize(8);
    setFont(fonte);

    ui->pgcPaginas = criar<QTabWidget>(this, "pgcPaginas");
    ui->pgcPaginas->setGeometry(4, 4, 984, 642);
    // The profile page is built first: it creates cboSexo and cboCor, which PainelFicha needs.
    ui->tabPerfil = MontaPaginaPerfil();
    ui->tabPlano = MontaPaginaPlano();
    ui->tabGrafico = MontaPaginaGrafico();
    ui->tabObservacoes = MontaPaginaObservacoes();
    ui->pgcPaginas->addTab(ui->tabPerfil, QStringLiteral("  Perfil do Dia  "));
    ui->pgcPaginas->addTab(ui->tabPlano, QStringLiteral("    Plano de Alimentação   "));
    ui->pgcPaginas->addTab(ui->tabGrafico, QStringLiteral("     Acompanhamento Gráfico    "));
    ui->pgcPaginas->addTab(ui->tabObservacoes, QStringLiteral("   Observações   "));
    MontaBarraInferior();
}

QWidget *TfrmPaciente::MontaPaginaPerfil()
{
    // Parented to the tab widget; addTab in MontaTela adds it as a tab afterwards.
    auto *pagina = criar<QWidget>(ui->pgcPaginas, "tabPerfil");

    auto *painel = MontaPainelPaciente(pagina);
    // 636x216 at the top left. The sheet below starts at y 220.
    painel->setGeometry(3, 1, 636, 216);

    ui->graficoP = grafico<GraficoIMC>(pagina, GraficoIMC::Tamanho::Pequeno, "graficoP");
    ui->graficoAdultoP = grafico<GraficoPeso>(pagina, GraficoPeso::Tamanho::Pequeno, "graficoAdultoP");
    // Both small charts share one rectangle. The weight chart starts hidden, so the BMI chart
    // shows until MostraGraficosPorIdade picks by age.
    for (QWidget *g : {static_cast<QWidget *>(ui->graficoP), static_cast<QWidget *>(ui->graficoAdultoP)})
        g->setGeometry(644, 7, 330, 210);
    ui->graficoAdultoP->hide();

    // The lambda reads editandoConsulta_ on each call, so the sheet always sees the current edit
    // state.
    ui->painelFicha = new PainelFicha(pagina, ui->cboSexo, ui->cboCor, [this] { return editandoConsulta_; });
    ui->painelFicha->setGeometry(3, 220, 971, 380);
    return pagina;
}

QWidget *TfrmPaciente::MontaPainelPaciente(QWidget *pai)
{
    auto *painel = new QGroupBox(QStringLiteral("Perfil do Paciente"), pai);
    painel->setObjectName(QStringLiteral("pnlPaciente"));
    QFont negrito = painel->font();
    negrito.setBold(true);
    // The bold font propagates to every child of the group box, so only the title stays bold. The
    // normal copy is applied to the content widget below.
    painel->setFont(negrito);
    QFont normal = negrito;
    normal.setBold(false);

    auto *conteudo = new QWidget(painel);
    conteudo->setFont(normal);
    // Starts at y 14, under the group box title, and fills the rest of the 216-pixel height.
    conteudo->setGeometry(0, 14, 636, 202);

    ui->txtFoto = criar<QLabel>(conteudo, "txtFoto");
    ui->txtFoto->setGeometry(8, 4, 126, 162);
    ui->txtFoto->setFrameShape(QFrame::Box);
    // Scaled contents stretches any photo to the 126x162 frame. The white background and grey text
    // show when there is no photo.
    ui->txtFoto->setScaledContents(true);
    ui->txtFoto->setAutoFillBackground(true);
    QPalette pf = ui->txtFoto->palette();
    pf.setColor(QPalette::Window, Qt::white);
    pf.setColor(QPalette::WindowText, QColor(160, 160, 160));
    ui->txtFoto->setPalette(pf);
    ui->btnIncluirFoto = botao(conteudo, QStringLiteral("Incluir"), "btnIncluirFoto");
    ui->btnRemoverFoto = botao(conteudo, QStringLiteral("Remover"), "btnRemoverFoto");
    ui->btnIncluirFoto->setToolTip(QStringLiteral("Incluir a foto do paciente (JPEG)"));
    ui->btnRemoverFoto->setToolTip(QStringLiteral("Remover a foto do paciente"));
    // The two buttons sit under the photo, at y 4 + 162 + 4 = 170, splitting its width.
    ui->btnIncluirFoto->setGeometry(8, 170, 62, 22);
    ui->btnRemoverFoto->setGeometry(72, 170, 62, 22);

    auto *lblInclusao = rotulo(conteudo, QStringLiteral("INCLUSÃO:"), "lblInclusao");
    // The inclusion date starts the right-hand column at x 536, which the patient buttons share.
    lblInclusao->setGeometry(536, 10, 94, 16);
    ui->txtInclusao = criar<QLineEdit>(conteudo, "txtInclusao");
    ui->txtInclusao->setGeometry(536, 27, 94, 21);
    ui->txtInclusao->setAlignment(Qt::AlignCenter);
    Entradas::mascaraData(ui->txtInclusao);

    ui->pgcPaciente = criar<QTabWidget>(conteudo, "pgcPaciente");
    // The tabs sit between the photo (ending at x 134) and the right-hand column.
    ui->pgcPaciente->setGeometry(140, 8, 390, 188);

    // "Dados Gerais"
    ui->tabDadosGerais = criar<QWidget>(ui->pgcPaciente, "tabDadosGerais");
    {
        auto *g = grade(ui->tabDadosGerais);
        g->addWidget(rotulo(ui->tabDadosGerais, QStringLiteral("PAC.:"), "lblCodigo"), 0, 0);
        ui->txtCodigo = criar<QLineEdit>(ui->tabDadosGerais, "txtCodigo");
        ui->txtCodigo->setFixedWidth(56);
        ui->txtCodigo->setAlignment(Qt::AlignRight);
        ui->txtNome = criar<QLineEdit>(ui->tabDadosGerais, "txtNome");
        ui->txtNome->setMaxLength(100);
        auto *linhaNome = new QHBoxLayout;
        linhaNome->addWidget(ui->txtCodigo);
        // Code and name share row 0. The name takes the remaining width (stretch 1).
        linhaNome->addWidget(ui->txtNome, 1);
        g->addLayout(linhaNome, 0, 1);

        g->addWidget(rotulo(ui->tabDadosGerais, QStringLiteral("NAS.:"), "lblNascimento"), 1, 0);
        ui->txtNascimento = criar<QLineEdit>(ui->tabDadosGerais, "txtNascimento");
        ui->txtNascimento->setFixedWidth(76);
        ui->txtNascimento->setAlignment(Qt::AlignCenter);
        Entradas::mascaraData(ui->txtNascimento);
        ui->txtIdade = criar<QLineEdit>(ui->tabDadosGerais, "txtIdade");
        ui->txtIdade->setFixedWidth(28);
        ui->txtIdade->setAlignment(Qt::AlignCenter);
        ui->cboCor = lista(ui->tabDadosGerais, "cboCor", {QStringLiteral("BRANCO"), QStringLiteral("NEGRO")});
        ui->cboCor->setFixedWidth(84);
        ui->cboSexo = lista(ui->tabDadosGerais, "cboSexo", {QStringLiteral("M"), QStringLiteral("F")});
        ui->cboSexo->setFixedWidth(42);
        // Empty until a patient is loaded, so the first load is a change of
        // sex and draws the reference curves.
        ui->cboSexo->setCurrentIndex(-1);
        auto *linhaNas = new QHBoxLayout;
        linhaNas->setSpacing(3);
        linhaNas->addWidget(ui->txtNascimento);
        linhaNas->addWidget(rotulo(ui->tabDadosGerais, QStringLiteral("IDA.:"), "lblIdade"));
        linhaNas->addWidget(ui->txtIdade);
        linhaNas->addWidget(rotulo(ui->tabDadosGerais, QStringLiteral("COR:"), "lblCor"));
        linhaNas->addWidget(ui->cboCor);
        linhaNas->addWidget(rotulo(ui->tabDadosGerais, QStringLiteral("SEXO:"), "lblSexo"));
        linhaNas->addWidget(ui->cboSexo);
        linhaNas->addStretch();
        g->addLayout(linhaNas, 1, 1);

        ui->txtObs = criar<QPlainTextEdit>(ui->tabDadosGerais, "txtObs");
        // With Tab changing focus, Tab leaves the field instead of inserting a tab character.
        ui->txtObs->setTabChangesFocus(true);
        ui->txtObs->setToolTip(QStringLiteral("Observações (Ctrl+Enter passa para Endereço)"));
        // The accessible name stands in for a caption, since the field has none.
        ui->txtObs->setAccessibleName(QStringLiteral("Observações"));  // it has no caption to be named after
        // Spans both columns, and row 2's stretch gives it all the spare height.
        g->addWidget(ui->txtObs, 2, 0, 1, 2);

        ui->txtPesoP = criar<QLineEdit>(ui->tabDadosGerais, "txtPesoP");
        ui->txtPesoP->setFixedWidth(48);
        ui->txtPesoP->setAlignment(Qt::AlignRight);
        auto *linhaPeso = new QHBoxLayout;
        linhaPeso->addWidget(rotulo(ui->tabDadosGerais, QStringLiteral("PESO PROGRAMADO (somente para Adulto):"), "lblPesoP"));
        linhaPeso->addWidget(ui->txtPesoP);
        linhaPeso->addWidget(rotulo(ui->tabDadosGerais, QStringLiteral("KG"), "lblKg"));
        linhaPeso->addStretch();
        g->addLayout(linhaPeso, 3, 0, 1, 2);
        g->setRowStretch(2, 1);
    }

    // "Endereço"
    ui->tabEndereco = criar<QWidget>(ui->pgcPaciente, "tabEndereco");
    {
        auto *g = grade(ui->tabEndereco);
        // Captures g by reference and puts a right-aligned caption in column 0 of the given row.
        auto legenda = [&](const QString &t, const char *nome, int linha) {
            g->addWidget(rotuloDireita(ui->tabEndereco, t, nome), linha, 0);
        };
        legenda(QStringLiteral("ENDER.:"), "lblEndereco", 0);
        ui->txtEndereco = criar<QLineEdit>(ui->tabEndereco, "txtEndereco");
        ui->txtEndereco->setMaxLength(60);
        // The address spans columns 1 to 3.
        g->addWidget(ui->txtEndereco, 0, 1, 1, 3);

        legenda(QStringLiteral("CIDADE:"), "lblCidade", 1);
        ui->txtCidade = criar<QComboBox>(ui->tabEndereco, "txtCidade");
        // The model is parented to the combo, so it is deleted with it.
        ui->txtCidade->setModel(new QStringListModel(Cidades::lista(), ui->txtCidade));
        // The minimum-contents policy and a 16-character minimum keep long city names from
        // widening the grid. The popup lists up to 20 rows at a time.
        ui->txtCidade->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        ui->txtCidade->setMinimumContentsLength(16);
        ui->txtCidade->setMaxVisibleItems(20);
        // QComboBox's default view is a QListView, so the cast holds. Uniform item sizes spare
        // measuring each city row.
        static_cast<QListView *>(ui->txtCidade->view())->setUniformItemSizes(true);
        g->addWidget(ui->txtCidade, 1, 1);
        g->addWidget(rotuloDireita(ui->tabEndereco, QStringLiteral("UF:"), "lblUF"), 1, 2);
        ui->cboUF = lista(ui->tabEndereco, "cboUF", Cidades::estados());
        ui->cboUF->setFixedWidth(56);
        g->addWidget(ui->cboUF, 1, 3);

        legenda(QStringLiteral("BAIRRO:"), "lblBairro", 2);
        ui->txtBairro = criar<QLineEdit>(ui->tabEndereco, "txtBairro");
        ui->txtBairro->setMaxLength(50);
        g->addWidget(ui->txtBairro, 2, 1);
        g->addWidget(rotuloDireita(ui->tabEndereco, QStringLiteral("CEP:"), "lblCEP"), 2, 2);
        ui->txtCEP = criar<QLineEdit>(ui->tabEndereco, "txtCEP");
        Entradas::mascaraCep(ui->txtCEP);
        ui->txtCEP->setFixedWidth(84);
        g->addWidget(ui->txtCEP, 2, 3, Qt::AlignLeft);

        legenda(QStringLiteral("FONES:"), "lblFones", 3);
        ui->txtFone1 = criar<QLineEdit>(ui->tabEndereco, "txtFone1");
        ui->txtFone2 = criar<QLineEdit>(ui->tabEndereco, "txtFone2");
        auto *linhaFones = new QHBoxLayout;
        // Both phones get the same mask and width, with an unnamed "-" label between them.
        for (QLineEdit *f : {ui->txtFone1, ui->txtFone2}) {
            Entradas::mascaraFone(f);
            f->setFixedWidth(104);
        }
        linhaFones->addWidget(ui->txtFone1);
        linhaFones->addWidget(rotulo(ui->tabEndereco, QStringLiteral("-")));
        linhaFones->addWidget(ui->txtFone2);
        linhaFones->addStretch();
        g->addLayout(linhaFones, 3, 1, 1, 3);

        legenda(QStringLiteral("CEL.:"), "lblCelular", 4);
        ui->txtCelular = criar<QLineEdit>(ui->tabEndereco, "txtCelular");
        Entradas::mascaraFone(ui->txtCelular);
        ui->txtCelular->setFixedWidth(104);
        // Left alignment keeps the fixed-width field from being centred in the stretching column.
        g->addWidget(ui->txtCelular, 4, 1, Qt::AlignLeft);

        legenda(QStringLiteral("EMAIL:"), "lblEmail", 5);
        ui->txtEmail = criar<QLineEdit>(ui->tabEndereco, "txtEmail");
        ui->txtEmail->setMaxLength(100);
        g->addWidget(ui->txtEmail, 5, 1, 1, 3);
        // Column 1 takes the spare width. The empty row 6 takes the spare height, keeping the rows
        // at the top.
        g->setColumnStretch(1, 1);
        g->setRowStretch(6, 1);
    }

    // "Financeiro"
    ui->tabFinanceiro = criar<QWidget>(ui->pgcPaciente, "tabFinanceiro");
    {
        auto *g = grade(ui->tabFinanceiro);
        // The same caption-and-stretch pattern as the address page, with two rows.
        g->addWidget(rotuloDireita(ui->tabFinanceiro, QStringLiteral("CONVÊNIO:"), "lblConvenio"), 0, 0);
        ui->txtConvenio = criar<QLineEdit>(ui->tabFinanceiro, "txtConvenio");
        ui->txtConvenio->setMaxLength(50);
        g->addWidget(ui->txtConvenio, 0, 1);
        g->addWidget(rotuloDireita(ui->tabFinanceiro, QStringLiteral("VALOR:"), "lblValor"), 1, 0);
        ui->txtValor = criar<QLineEdit>(ui->tabFinanceiro, "txtValor");
        ui->txtValor->setFixedWidth(100);
        ui->txtValor->setAlignment(Qt::AlignRight);
        g->addWidget(ui->txtValor, 1, 1, Qt::AlignLeft);
        g->setColumnStretch(1, 1);
        g->setRowStretch(2, 1);
    }
    // The order of these calls is the tab order: Dados Gerais, Endereço, Financeiro.
    ui->pgcPaciente->addTab(ui->tabDadosGerais, QStringLiteral("Dados Gerais"));
    ui->pgcPaciente->addTab(ui->tabEndereco, QStringLiteral("Endereço"));
    ui->pgcPaciente->addTab(ui->tabFinanceiro, QStringLiteral("Financeiro"));

    ui->btnEditar = botao(conteudo, QStringLiteral("E&ditar Perfil"), "btnEditar");
    ui->btnExcluir = botao(conteudo, QStringLiteral("E&xcluir Paciente"), "btnExcluir");
    ui->btnConfirmar = botao(conteudo, QStringLiteral("&Confirmar"), "btnConfirmar");
    ui->btnCancelar = botao(conteudo, QStringLiteral("Ca&ncelar"), "btnCancelar");
    // Editar and Confirmar share the spot at y 78, and Excluir and Cancelar the one at y 116.
    // Confirmar and Cancelar start hidden, so Editar and Excluir are shown first.
    for (auto [b, y] : {std::pair{ui->btnEditar, 78}, {ui->btnConfirmar, 78}, {ui->btnExcluir, 116}, {ui->btnCancelar, 116}}) {
        b->setGeometry(536, y, 94, 32);
        b->setFont(normal);
    }
    ui->btnConfirmar->hide();
    ui->btnCancelar->hide();
    return painel;
}

QWidget *TfrmPaciente::MontaPaginaPlano()
{
    auto *pagina = criar<QWidget>(ui->pgcPaginas, "tabPlano");
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(6, 6, 6, 6);

    auto *barra = new QHBoxLayout;
    auto *lblCardapio = rotulo(pagina, QStringLiteral("CARDÁPIO:"), "lblCardapio");
    QFont negrito = lblCardapio->font();
    negrito.setBold(true);
    lblCardapio->setFont(negrito);
    ui->cboCardapio = lista(pagina, "cboCardapio",
                        {QStringLiteral("PADRÃO"), QStringLiteral("GANHO DE MASSA"), QStringLiteral("DIABETES"),
                         QStringLiteral("DISLIPIDEMIA"), QStringLiteral("HIPERTENSÃO"), QStringLiteral("HIPERURICEMIA")});
    ui->cboCardapio->setFixedWidth(200);
    // No menu is selected until a consultation sets one through DefineCombo.
    ui->cboCardapio->setCurrentIndex(-1);
    ui->btnImprimePlano = botao(pagina, QStringLiteral("Imprimir Plano"), "btnImprimePlano");
    ui->btnImprimeCardapio = botao(pagina, QStringLiteral("Imprimir Cardápio"), "btnImprimeCardapio");
    for (QPushButton *b : {ui->btnImprimePlano, ui->btnImprimeCardapio})
        b->setMinimumSize(140, 28);
    barra->addWidget(lblCardapio);
    barra->addWidget(ui->cboCardapio);
    barra->addStretch();
    barra->addWidget(ui->btnImprimePlano);
    barra->addWidget(ui->btnImprimeCardapio);

    // The plan of the current consultation: changed only while the
    // consultation is edited, in the window's transaction; its list carries
    // the template menu, which also sets the cardápio.
    ui->pnlPlano = criar<QWidget>(pagina, "pnlPlano");
    auto *lp = new QVBoxLayout(ui->pnlPlano);
    lp->setContentsMargins(0, 0, 0, 0);
    // The plan panel gets the owner kind Consulta and the window's transaction.
    ui->painelPlano = new plano::PainelPlano(plano::Dono::Consulta, transacao_, ui->pnlPlano);
    // Like the sheet, the plan asks the window's flag whether editing is on at each call.
    ui->painelPlano->definirEdicao([this] { return editandoConsulta_; });
    lp->addWidget(ui->painelPlano);
    // Links the plan panel to the menu combo; the pointer returned is not stored.
    new plano::MenuPlanos(*ui->painelPlano, ui->cboCardapio);

    layout->addLayout(barra);
    // The plan takes all height below the menu bar.
    layout->addWidget(ui->pnlPlano, 1);
    return pagina;
}

QWidget *TfrmPaciente::MontaPaginaGrafico()
{
    auto *pagina = criar<QWidget>(ui->pgcPaginas, "tabGrafico");
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(6, 6, 6, 6);
    ui->graficoG = grafico<GraficoIMC>(pagina, GraficoIMC::Tamanho::Grande, "graficoG");
    ui->graficoAdultoG = grafico<GraficoPeso>(pagina, GraficoPeso::Tamanho::Grande, "graficoAdultoG");
    // Both large charts are in the layout with stretch 1. The hidden weight chart takes no space,
    // so the BMI chart fills the page first.
    ui->graficoAdultoG->hide();
    layout->addWidget(ui->graficoG, 1);
    layout->addWidget(ui->graficoAdultoG, 1);
    ui->btnImprimir = botao(pagina, QStringLiteral("Imprimir o Gráfico Selecionado"), "btnImprimir");
    // The print button sits alone at the right of the row below the charts.
    ui->btnImprimir->setMinimumSize(220, 28);
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(ui->btnImprimir);
    layout->addLayout(barra);
    return pagina;
}

QWidget *TfrmPaciente::MontaPaginaObservacoes()
{
    auto *pagina = criar<QWidget>(ui->pgcPaginas, "tabObservacoes");
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(6, 6, 6, 6);
    ui->txtAndamento = criar<QPlainTextEdit>(pagina, "txtAndamento");
    // The vertical scroll bar always shows. The tooltip names the F5 key that txtAndamentoKeyDown
    // handles.
    ui->txtAndamento->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui->txtAndamento->setToolTip(QStringLiteral("F5 acrescenta a data"));
    layout->addWidget(ui->txtAndamento);
    return pagina;
}

void TfrmPaciente::MontaBarraInferior()
{
    auto *barra = criar<QWidget>(this, "pnlBotoes");
    // The bar sits under the tab widget, at y 650.
    barra->setGeometry(4, 650, 984, 40);
    auto *layout = new QHBoxLayout(barra);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(6);
    ui->btnNovaConsulta = botao(barra, QStringLiteral("Iniciar Nova Consulta"), "btnNovaConsulta");
    ui->btnAlterarConsulta = botao(barra, QStringLiteral("Alterar Consulta Atual"), "btnAlterarConsulta");
    ui->btnConfirmaConsulta = botao(barra, QStringLiteral("Confirmar"), "btnConfirmaConsulta");
    ui->btnCancelaConsulta = botao(barra, QStringLiteral("Cancelar"), "btnCancelaConsulta");
    ui->btnExcluirConsulta = botao(barra, QStringLiteral("Excluir Consulta Atual"), "btnExcluirConsulta");
    ui->btnHistorico = botao(barra, QStringLiteral("Mostrar Histórico do Paciente"), "btnHistorico");
    ui->btnSair = botao(barra, QStringLiteral("Voltar ao Menu Principal"), "btnSair");
    for (QPushButton *b : {ui->btnNovaConsulta, ui->btnAlterarConsulta, ui->btnConfirmaConsulta, ui->btnCancelaConsulta,
                           ui->btnExcluirConsulta, ui->btnHistorico, ui->btnSair}) {
        // All seven buttons share a 150x34 minimum and a 34-pixel maximum height.
        b->setMinimumSize(150, 34);
        b->setMaximumHeight(34);
    }
    for (QPushButton *b : {ui->btnNovaConsulta, ui->btnAlterarConsulta, ui->btnConfirmaConsulta, ui->btnCancelaConsulta,
                           ui->btnExcluirConsulta, ui->btnHistorico})
        layout->addWidget(b);
    // The stretch is added before Sair, so Sair sits alone at the right edge.
    layout->addStretch();
    layout->addWidget(ui->btnSair);
    // Confirm and Cancel start hidden, matching the browse state that
    // MudaEstadoCamposConsulta(true) sets.
    ui->btnConfirmaConsulta->hide();
    ui->btnCancelaConsulta->hide();
}
