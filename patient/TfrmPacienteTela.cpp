// Building the controls of the patient window. Every control carries its
// name as objectName; the sheet's cells are generated from the row tables.

#include "TfrmPaciente.h"

#include "Cidades.h"
#include "assessment/Graficos.h"
#include "common/Cores.h"
#include "common/Entradas.h"
#include "mealplan/MenuPlanos.h"
#include "mealplan/PainelPlano.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Colour value 2379379 (0x00244E73, blue-green-red): the band behind column 1.
const QColor kFaixa(0x73, 0x4E, 0x24);
const QColor kLampada(255, 255, 0);

// Geometry of a sheet group box, in pixels.
constexpr int kXLegenda = 2, kLarguraLegenda = 126;
constexpr int kLarguraCelula = 56, kPassoCelula = 58;
constexpr int kXColuna4 = kXLegenda + kLarguraLegenda + 3;
constexpr int kXColuna1 = kXColuna4 + 3 * kPassoCelula + 8;
constexpr int kXNormal = kXColuna1 + kLarguraCelula + 5, kLarguraNormal = 86;
constexpr int kXLampada = kXNormal + kLarguraNormal + 5, kTamanhoLampada = 12;
constexpr int kYCabecalho = 17, kYPrimeiraLinha = 32, kPassoLinha = 18, kAlturaCelula = 17;

int xColuna(int coluna) { return coluna == 1 ? kXColuna1 : kXColuna4 + (4 - coluna) * kPassoCelula; }

template <typename W>
W *criar(QWidget *pai, const char *nome)
{
    auto *w = new W(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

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
    auto *l = rotulo(pai, texto, nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The grid of a sub-page of the patient panel.
QGridLayout *grade(QWidget *subpagina)
{
    auto *g = new QGridLayout(subpagina);
    g->setContentsMargins(6, 6, 6, 4);
    g->setSpacing(4);
    return g;
}

QPushButton *botao(QWidget *pai, const QString &texto, const char *nome)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Enter presses the focused button (Enter-as-Tab), never a default one.
    b->setAutoDefault(false);
    return b;
}

QComboBox *lista(QWidget *pai, const char *nome, const QStringList &itens)
{
    auto *c = criar<QComboBox>(pai, nome);
    c->addItems(itens);
    return c;
}

QPixmap desenhaLampada()
{
    QPixmap p(kTamanhoLampada, kTamanhoLampada);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QRadialGradient brilho(QPointF(4.5, 4.5), 7);
    brilho.setColorAt(0, Qt::white);
    brilho.setColorAt(0.35, kLampada);
    brilho.setColorAt(1, kLampada.darker(160));
    g.setBrush(brilho);
    g.setPen(QPen(QColor(90, 70, 0), 1));
    g.drawEllipse(QRectF(0.5, 0.5, kTamanhoLampada - 1, kTamanhoLampada - 1));
    return p;
}

QIcon desenhaReticencias()
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Qt::black);
    g.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i)
        g.drawEllipse(QRectF(2 + i * 4, 9, 2, 2));
    return QIcon(p);
}

template <typename Grafico>
Grafico *grafico(QWidget *pai, typename Grafico::Tamanho tamanho, const char *nome)
{
    auto *g = new Grafico(tamanho, pai);
    g->setObjectName(QLatin1String(nome));
    g->setFrameShape(QFrame::StyledPanel);
    return g;
}

}  // namespace

void TfrmPaciente::MontaTela()
{
    setFixedSize(992, 693);
    QFont fonte = font();
    fonte.setPointSize(8);
    setFont(fonte);

    pgcPaginas = criar<QTabWidget>(this, "pgcPaginas");
    pgcPaginas->setGeometry(4, 4, 984, 642);
    tabPerfil = MontaPaginaPerfil();
    tabPlano = MontaPaginaPlano();
    tabGrafico = MontaPaginaGrafico();
    tabObservacoes = MontaPaginaObservacoes();
    pgcPaginas->addTab(tabPerfil, QStringLiteral("  Perfil do Dia  "));
    pgcPaginas->addTab(tabPlano, QStringLiteral("    Plano de Alimentação   "));
    pgcPaginas->addTab(tabGrafico, QStringLiteral("     Acompanhamento Gráfico    "));
    pgcPaginas->addTab(tabObservacoes, QStringLiteral("   Observações   "));
    MontaBarraInferior();
}

QWidget *TfrmPaciente::MontaPaginaPerfil()
{
    auto *pagina = criar<QWidget>(pgcPaginas, "tabPerfil");

    auto *painel = MontaPainelPaciente(pagina);
    painel->setGeometry(3, 1, 636, 216);

    graficoP = grafico<GraficoIMC>(pagina, GraficoIMC::Tamanho::Pequeno, "graficoP");
    graficoAdultoP = grafico<GraficoPeso>(pagina, GraficoPeso::Tamanho::Pequeno, "graficoAdultoP");
    for (QWidget *g : {static_cast<QWidget *>(graficoP), static_cast<QWidget *>(graficoAdultoP)})
        g->setGeometry(644, 7, 330, 210);
    graficoAdultoP->hide();

    // Column 1 of both boxes is created first, so Enter and Tab walk down
    // the entry cells of the current consultation.
    auto *grpA = MontaGrupoFicha(pagina, QStringLiteral("  Antropometria    "), "grpAntropometria",
                                 Ficha::antropometria(), linhasA_, lblDataA, QLatin1Char('A'));
    auto *grpE = MontaGrupoFicha(pagina, QStringLiteral("  Exames    "), "grpExames", Ficha::exames(), linhasE_,
                                 lblDataM, QLatin1Char('M'));
    grpA->setGeometry(3, 220, 485, 380);
    grpE->setGeometry(491, 220, 483, 380);
    return pagina;
}

QWidget *TfrmPaciente::MontaPainelPaciente(QWidget *pai)
{
    auto *painel = new QGroupBox(QStringLiteral("Perfil do Paciente"), pai);
    painel->setObjectName(QStringLiteral("pnlPaciente"));
    QFont negrito = painel->font();
    negrito.setBold(true);
    painel->setFont(negrito);
    QFont normal = negrito;
    normal.setBold(false);

    auto *conteudo = new QWidget(painel);
    conteudo->setFont(normal);
    conteudo->setGeometry(0, 14, 636, 202);

    txtFoto = criar<QLabel>(conteudo, "txtFoto");
    txtFoto->setGeometry(8, 4, 126, 162);
    txtFoto->setFrameShape(QFrame::Box);
    txtFoto->setScaledContents(true);
    txtFoto->setAutoFillBackground(true);
    QPalette pf = txtFoto->palette();
    pf.setColor(QPalette::Window, Qt::white);
    pf.setColor(QPalette::WindowText, QColor(160, 160, 160));
    txtFoto->setPalette(pf);
    btnIncluirFoto = botao(conteudo, QStringLiteral("Incluir"), "btnIncluirFoto");
    btnRemoverFoto = botao(conteudo, QStringLiteral("Remover"), "btnRemoverFoto");
    btnIncluirFoto->setToolTip(QStringLiteral("Incluir a foto do paciente (JPEG)"));
    btnRemoverFoto->setToolTip(QStringLiteral("Remover a foto do paciente"));
    btnIncluirFoto->setGeometry(8, 170, 62, 22);
    btnRemoverFoto->setGeometry(72, 170, 62, 22);

    auto *lblInclusao = rotulo(conteudo, QStringLiteral("INCLUSÃO:"), "lblInclusao");
    lblInclusao->setGeometry(536, 10, 94, 16);
    txtInclusao = criar<QLineEdit>(conteudo, "txtInclusao");
    txtInclusao->setGeometry(536, 27, 94, 21);
    txtInclusao->setAlignment(Qt::AlignCenter);
    Entradas::mascaraData(txtInclusao);

    pgcPaciente = criar<QTabWidget>(conteudo, "pgcPaciente");
    pgcPaciente->setGeometry(140, 8, 390, 188);

    // "Dados Gerais"
    tabDadosGerais = criar<QWidget>(pgcPaciente, "tabDadosGerais");
    {
        auto *g = grade(tabDadosGerais);
        g->addWidget(rotulo(tabDadosGerais, QStringLiteral("PAC.:"), "lblCodigo"), 0, 0);
        txtCodigo = criar<QLineEdit>(tabDadosGerais, "txtCodigo");
        txtCodigo->setFixedWidth(56);
        txtCodigo->setAlignment(Qt::AlignRight);
        txtNome = criar<QLineEdit>(tabDadosGerais, "txtNome");
        txtNome->setMaxLength(100);
        auto *linhaNome = new QHBoxLayout;
        linhaNome->addWidget(txtCodigo);
        linhaNome->addWidget(txtNome, 1);
        g->addLayout(linhaNome, 0, 1);

        g->addWidget(rotulo(tabDadosGerais, QStringLiteral("NAS.:"), "lblNascimento"), 1, 0);
        txtNascimento = criar<QLineEdit>(tabDadosGerais, "txtNascimento");
        txtNascimento->setFixedWidth(76);
        txtNascimento->setAlignment(Qt::AlignCenter);
        Entradas::mascaraData(txtNascimento);
        txtIdade = criar<QLineEdit>(tabDadosGerais, "txtIdade");
        txtIdade->setFixedWidth(28);
        txtIdade->setAlignment(Qt::AlignCenter);
        cboCor = lista(tabDadosGerais, "cboCor", {QStringLiteral("BRANCO"), QStringLiteral("NEGRO")});
        cboCor->setFixedWidth(84);
        cboSexo = lista(tabDadosGerais, "cboSexo", {QStringLiteral("M"), QStringLiteral("F")});
        cboSexo->setFixedWidth(42);
        // Empty until a patient is loaded, so the first load is a change of
        // sex and draws the reference curves.
        cboSexo->setCurrentIndex(-1);
        auto *linhaNas = new QHBoxLayout;
        linhaNas->setSpacing(3);
        linhaNas->addWidget(txtNascimento);
        linhaNas->addWidget(rotulo(tabDadosGerais, QStringLiteral("IDA.:"), "lblIdade"));
        linhaNas->addWidget(txtIdade);
        linhaNas->addWidget(rotulo(tabDadosGerais, QStringLiteral("COR:"), "lblCor"));
        linhaNas->addWidget(cboCor);
        linhaNas->addWidget(rotulo(tabDadosGerais, QStringLiteral("SEXO:"), "lblSexo"));
        linhaNas->addWidget(cboSexo);
        linhaNas->addStretch();
        g->addLayout(linhaNas, 1, 1);

        txtObs = criar<QPlainTextEdit>(tabDadosGerais, "txtObs");
        txtObs->setTabChangesFocus(true);
        txtObs->setToolTip(QStringLiteral("Observações (Ctrl+Enter passa para Endereço)"));
        g->addWidget(txtObs, 2, 0, 1, 2);

        txtPesoP = criar<QLineEdit>(tabDadosGerais, "txtPesoP");
        txtPesoP->setFixedWidth(48);
        txtPesoP->setAlignment(Qt::AlignRight);
        auto *linhaPeso = new QHBoxLayout;
        linhaPeso->addWidget(rotulo(tabDadosGerais, QStringLiteral("PESO PROGRAMADO (somente para Adulto):"), "lblPesoP"));
        linhaPeso->addWidget(txtPesoP);
        linhaPeso->addWidget(rotulo(tabDadosGerais, QStringLiteral("KG"), "lblKg"));
        linhaPeso->addStretch();
        g->addLayout(linhaPeso, 3, 0, 1, 2);
        g->setRowStretch(2, 1);
    }

    // "Endereço"
    tabEndereco = criar<QWidget>(pgcPaciente, "tabEndereco");
    {
        auto *g = grade(tabEndereco);
        auto legenda = [&](const QString &t, const char *nome, int linha) {
            g->addWidget(rotuloDireita(tabEndereco, t, nome), linha, 0);
        };
        legenda(QStringLiteral("ENDER.:"), "lblEndereco", 0);
        txtEndereco = criar<QLineEdit>(tabEndereco, "txtEndereco");
        txtEndereco->setMaxLength(60);
        g->addWidget(txtEndereco, 0, 1, 1, 3);

        legenda(QStringLiteral("CIDADE:"), "lblCidade", 1);
        txtCidade = criar<QComboBox>(tabEndereco, "txtCidade");
        txtCidade->setModel(new QStringListModel(Cidades::lista(), txtCidade));
        txtCidade->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        txtCidade->setMinimumContentsLength(16);
        txtCidade->setMaxVisibleItems(20);
        static_cast<QListView *>(txtCidade->view())->setUniformItemSizes(true);
        g->addWidget(txtCidade, 1, 1);
        g->addWidget(rotuloDireita(tabEndereco, QStringLiteral("UF:"), "lblUF"), 1, 2);
        cboUF = lista(tabEndereco, "cboUF", Cidades::estados());
        cboUF->setFixedWidth(56);
        g->addWidget(cboUF, 1, 3);

        legenda(QStringLiteral("BAIRRO:"), "lblBairro", 2);
        txtBairro = criar<QLineEdit>(tabEndereco, "txtBairro");
        txtBairro->setMaxLength(50);
        g->addWidget(txtBairro, 2, 1);
        g->addWidget(rotuloDireita(tabEndereco, QStringLiteral("CEP:"), "lblCEP"), 2, 2);
        txtCEP = criar<QLineEdit>(tabEndereco, "txtCEP");
        Entradas::mascaraCep(txtCEP);
        txtCEP->setFixedWidth(84);
        g->addWidget(txtCEP, 2, 3, Qt::AlignLeft);

        legenda(QStringLiteral("FONES:"), "lblFones", 3);
        txtFone1 = criar<QLineEdit>(tabEndereco, "txtFone1");
        txtFone2 = criar<QLineEdit>(tabEndereco, "txtFone2");
        auto *linhaFones = new QHBoxLayout;
        for (QLineEdit *f : {txtFone1, txtFone2}) {
            Entradas::mascaraFone(f);
            f->setFixedWidth(104);
        }
        linhaFones->addWidget(txtFone1);
        linhaFones->addWidget(rotulo(tabEndereco, QStringLiteral("-")));
        linhaFones->addWidget(txtFone2);
        linhaFones->addStretch();
        g->addLayout(linhaFones, 3, 1, 1, 3);

        legenda(QStringLiteral("CEL.:"), "lblCelular", 4);
        txtCelular = criar<QLineEdit>(tabEndereco, "txtCelular");
        Entradas::mascaraFone(txtCelular);
        txtCelular->setFixedWidth(104);
        g->addWidget(txtCelular, 4, 1, Qt::AlignLeft);

        legenda(QStringLiteral("EMAIL:"), "lblEmail", 5);
        txtEmail = criar<QLineEdit>(tabEndereco, "txtEmail");
        txtEmail->setMaxLength(100);
        g->addWidget(txtEmail, 5, 1, 1, 3);
        g->setColumnStretch(1, 1);
        g->setRowStretch(6, 1);
    }

    // "Financeiro"
    tabFinanceiro = criar<QWidget>(pgcPaciente, "tabFinanceiro");
    {
        auto *g = grade(tabFinanceiro);
        g->addWidget(rotuloDireita(tabFinanceiro, QStringLiteral("CONVÊNIO:"), "lblConvenio"), 0, 0);
        txtConvenio = criar<QLineEdit>(tabFinanceiro, "txtConvenio");
        txtConvenio->setMaxLength(50);
        g->addWidget(txtConvenio, 0, 1);
        g->addWidget(rotuloDireita(tabFinanceiro, QStringLiteral("VALOR:"), "lblValor"), 1, 0);
        txtValor = criar<QLineEdit>(tabFinanceiro, "txtValor");
        txtValor->setFixedWidth(100);
        txtValor->setAlignment(Qt::AlignRight);
        g->addWidget(txtValor, 1, 1, Qt::AlignLeft);
        g->setColumnStretch(1, 1);
        g->setRowStretch(2, 1);
    }
    pgcPaciente->addTab(tabDadosGerais, QStringLiteral("Dados Gerais"));
    pgcPaciente->addTab(tabEndereco, QStringLiteral("Endereço"));
    pgcPaciente->addTab(tabFinanceiro, QStringLiteral("Financeiro"));

    btnEditar = botao(conteudo, QStringLiteral("E&ditar Perfil"), "btnEditar");
    btnExcluir = botao(conteudo, QStringLiteral("E&xcluir Paciente"), "btnExcluir");
    btnConfirmar = botao(conteudo, QStringLiteral("&Confirmar"), "btnConfirmar");
    btnCancelar = botao(conteudo, QStringLiteral("&Cancelar"), "btnCancelar");
    for (auto [b, y] : {std::pair{btnEditar, 78}, {btnConfirmar, 78}, {btnExcluir, 116}, {btnCancelar, 116}}) {
        b->setGeometry(536, y, 94, 32);
        b->setFont(normal);
    }
    btnConfirmar->hide();
    btnCancelar->hide();
    return painel;
}

QGroupBox *TfrmPaciente::MontaGrupoFicha(QWidget *pai, const QString &titulo, const char *nome,
                                         std::span<const Ficha::Linha> linhas, QVector<LinhaTela> &tela,
                                         std::array<QLabel *, 5> &datas, QChar letra)
{
    auto *grupo = new QGroupBox(titulo, pai);
    grupo->setObjectName(QLatin1String(nome));
    QFont negrito = grupo->font();
    negrito.setBold(true);
    grupo->setFont(negrito);
    QFont normal = negrito;
    normal.setBold(false);

    const int alturaFaixa = kYPrimeiraLinha + int(linhas.size()) * kPassoLinha - kYCabecalho + 1;
    auto *faixa = new QFrame(grupo);
    faixa->setObjectName(QLatin1String(nome) + QStringLiteral("Faixa"));
    faixa->setGeometry(kXColuna1 - 4, kYCabecalho - 2, kXLampada + kTamanhoLampada + 4 - (kXColuna1 - 4), alturaFaixa);
    faixa->setStyleSheet(QStringLiteral("QFrame { background-color: %1; border: 1px solid yellow; }").arg(kFaixa.name()));

    for (int coluna = 1; coluna <= 4; ++coluna) {
        auto *l = rotulo(grupo, QString(), nullptr);
        l->setObjectName(QStringLiteral("lblData") + letra + QString::number(coluna));
        QFont pequena = normal;
        pequena.setPointSizeF(normal.pointSizeF() - 0.5);
        l->setFont(pequena);
        l->setGeometry(xColuna(coluna) - 1, kYCabecalho, kLarguraCelula + 2, 14);
        l->setAlignment(Qt::AlignCenter);
        if (coluna == 1)
            l->setStyleSheet(QStringLiteral("color: yellow;"));
        datas[coluna] = l;
    }
    auto *cabecalhoNormal = rotulo(grupo, QStringLiteral("Val. Normal"));
    cabecalhoNormal->setObjectName(QStringLiteral("lblValNormal") + letra);
    cabecalhoNormal->setGeometry(kXNormal, kYCabecalho, kLarguraNormal, 14);
    cabecalhoNormal->setAlignment(Qt::AlignCenter);
    cabecalhoNormal->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold;"));

    const QPixmap lampada = desenhaLampada();
    const QIcon reticencias = desenhaReticencias();
    tela.clear();
    tela.reserve(int(linhas.size()));
    for (const Ficha::Linha &def : linhas)
        tela.append(LinhaTela{&def, nullptr});

    auto novaCelula = [&](const QString &nomeCelula, int x, int y, int largura) {
        auto *c = new QLineEdit(grupo);
        c->setObjectName(nomeCelula);
        c->setFont(normal);
        c->setGeometry(x, y, largura, kAlturaCelula);
        c->setTextMargins(0, 0, 0, 0);
        return c;
    };

    // Column 1 first (focus order), then the rest of each row.
    for (int i = 0; i < tela.size(); ++i) {
        LinhaTela &linha = tela[i];
        const int y = kYPrimeiraLinha + i * kPassoLinha;
        QLineEdit *c = novaCelula(Ficha::celula(*linha.def, 1), kXColuna1, y, kLarguraCelula);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (linha.def->formato == Ficha::Formato::Texto) {
            Entradas::maiusculas(c);
            c->setMaxLength(20);
        } else {
            Entradas::soNumero(c);
        }
        if (!linha.def->entrada())
            c->setFocusPolicy(Qt::ClickFocus);
        Cores::definirSomenteLeitura(c, true);
        linha.celulas[1] = c;
    }
    for (int i = 0; i < tela.size(); ++i) {
        LinhaTela &linha = tela[i];
        const int y = kYPrimeiraLinha + i * kPassoLinha;
        linha.legenda = rotulo(grupo, QString::fromUtf8(linha.def->legenda), linha.def->rotulo);
        linha.legenda->setFont(normal);
        linha.legenda->setGeometry(kXLegenda, y, kLarguraLegenda, kAlturaCelula);
        linha.legenda->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int coluna = 2; coluna <= 4; ++coluna) {
            QLineEdit *c = novaCelula(Ficha::celula(*linha.def, coluna), xColuna(coluna), y, kLarguraCelula);
            c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            c->setFocusPolicy(Qt::ClickFocus);
            Entradas::soNumero(c);
            Cores::definirSomenteLeitura(c, true);
            linha.celulas[coluna] = c;
        }
        if (linha.def->normal != Ficha::Normal::Nenhum) {
            QLineEdit *n = novaCelula(Ficha::celulaNormal(*linha.def), kXNormal, y, kLarguraNormal);
            n->setAlignment(Qt::AlignCenter);
            n->setFocusPolicy(Qt::ClickFocus);
            Entradas::soNumero(n);
            Cores::definirSomenteLeitura(n, true);
            if (linha.def->normal == Ficha::Normal::Vazio)
                n->setEnabled(false);
            if (linha.def->normal == Ficha::Normal::ComBotao) {
                linha.tabela = n->addAction(reticencias, QLineEdit::TrailingPosition);
                linha.tabela->setObjectName(Ficha::celulaNormal(*linha.def) + QStringLiteral("Button"));
                linha.tabela->setToolTip(QStringLiteral("Tabela de referência"));
            }
            linha.normal = n;
        }
        if (linha.def->lampada) {
            auto *led = rotulo(grupo, QString(), linha.def->lampada);
            led->setPixmap(lampada);
            led->setGeometry(kXLampada, y + (kAlturaCelula - kTamanhoLampada) / 2, kTamanhoLampada, kTamanhoLampada);
            led->hide();
            linha.lampada = led;
        }
    }
    faixa->lower();
    return grupo;
}

QWidget *TfrmPaciente::MontaPaginaPlano()
{
    auto *pagina = criar<QWidget>(pgcPaginas, "tabPlano");
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(6, 6, 6, 6);

    auto *barra = new QHBoxLayout;
    auto *lblCardapio = rotulo(pagina, QStringLiteral("CARDÁPIO:"), "lblCardapio");
    QFont negrito = lblCardapio->font();
    negrito.setBold(true);
    lblCardapio->setFont(negrito);
    cboCardapio = lista(pagina, "cboCardapio",
                        {QStringLiteral("PADRÃO"), QStringLiteral("GANHO DE MASSA"), QStringLiteral("DIABETES"),
                         QStringLiteral("DISLIPIDEMIA"), QStringLiteral("HIPERTENSÃO"), QStringLiteral("HIPERURICEMIA")});
    cboCardapio->setFixedWidth(200);
    cboCardapio->setCurrentIndex(-1);
    btnImprimePlano = botao(pagina, QStringLiteral("Imprimir Plano"), "btnImprimePlano");
    btnImprimeCardapio = botao(pagina, QStringLiteral("Imprimir Cardápio"), "btnImprimeCardapio");
    for (QPushButton *b : {btnImprimePlano, btnImprimeCardapio})
        b->setMinimumSize(140, 28);
    barra->addWidget(lblCardapio);
    barra->addWidget(cboCardapio);
    barra->addStretch();
    barra->addWidget(btnImprimePlano);
    barra->addWidget(btnImprimeCardapio);

    // The plan of the current consultation: changed only while the
    // consultation is edited, in the window's transaction; its list carries
    // the template menu, which also sets the cardápio.
    pnlPlano = criar<QWidget>(pagina, "pnlPlano");
    auto *lp = new QVBoxLayout(pnlPlano);
    lp->setContentsMargins(0, 0, 0, 0);
    painelPlano_ = new plano::PainelPlano(plano::Dono::Consulta, transacao_, pnlPlano);
    painelPlano_->definirEdicao([this] { return editandoConsulta_; });
    lp->addWidget(painelPlano_);
    new plano::MenuPlanos(*painelPlano_, cboCardapio);

    layout->addLayout(barra);
    layout->addWidget(pnlPlano, 1);
    return pagina;
}

QWidget *TfrmPaciente::MontaPaginaGrafico()
{
    auto *pagina = criar<QWidget>(pgcPaginas, "tabGrafico");
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(6, 6, 6, 6);
    graficoG = grafico<GraficoIMC>(pagina, GraficoIMC::Tamanho::Grande, "graficoG");
    graficoAdultoG = grafico<GraficoPeso>(pagina, GraficoPeso::Tamanho::Grande, "graficoAdultoG");
    graficoAdultoG->hide();
    layout->addWidget(graficoG, 1);
    layout->addWidget(graficoAdultoG, 1);
    btnImprimir = botao(pagina, QStringLiteral("Imprimir o Gráfico Selecionado"), "btnImprimir");
    btnImprimir->setMinimumSize(220, 28);
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(btnImprimir);
    layout->addLayout(barra);
    return pagina;
}

QWidget *TfrmPaciente::MontaPaginaObservacoes()
{
    auto *pagina = criar<QWidget>(pgcPaginas, "tabObservacoes");
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(6, 6, 6, 6);
    txtAndamento = criar<QPlainTextEdit>(pagina, "txtAndamento");
    txtAndamento->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAndamento->setToolTip(QStringLiteral("F5 acrescenta a data"));
    layout->addWidget(txtAndamento);
    return pagina;
}

void TfrmPaciente::MontaBarraInferior()
{
    auto *barra = criar<QWidget>(this, "pnlBotoes");
    barra->setGeometry(4, 650, 984, 40);
    auto *layout = new QHBoxLayout(barra);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(6);
    btnNovaConsulta = botao(barra, QStringLiteral("Iniciar Nova Consulta"), "btnNovaConsulta");
    btnAlterarConsulta = botao(barra, QStringLiteral("Alterar Consulta Atual"), "btnAlterarConsulta");
    btnConfirmaConsulta = botao(barra, QStringLiteral("Confirmar"), "btnConfirmaConsulta");
    btnCancelaConsulta = botao(barra, QStringLiteral("Cancelar"), "btnCancelaConsulta");
    btnExcluirConsulta = botao(barra, QStringLiteral("Excluir Consulta Atual"), "btnExcluirConsulta");
    btnHistorico = botao(barra, QStringLiteral("Mostrar Histórico do Paciente"), "btnHistorico");
    btnSair = botao(barra, QStringLiteral("Voltar ao Menu Principal"), "btnSair");
    for (QPushButton *b : {btnNovaConsulta, btnAlterarConsulta, btnConfirmaConsulta, btnCancelaConsulta,
                           btnExcluirConsulta, btnHistorico, btnSair}) {
        b->setMinimumSize(150, 34);
        b->setMaximumHeight(34);
    }
    for (QPushButton *b : {btnNovaConsulta, btnAlterarConsulta, btnConfirmaConsulta, btnCancelaConsulta,
                           btnExcluirConsulta, btnHistorico})
        layout->addWidget(b);
    layout->addStretch();
    layout->addWidget(btnSair);
    btnConfirmaConsulta->hide();
    btnCancelaConsulta->hide();
}
