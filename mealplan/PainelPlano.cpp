/*
 * Builds the plan panel and its list: a tree view over ModeloPlano with a painted footer of column
 * totals, the pyramid of click areas, an exclusive group of meal buttons, a frame of totals and
 * the chart. The selected meal lives in the pyramid panel's tooltip: btnCafeClick writes it there
 * and refeicaoSelecionada reads it back. A left click on a pyramid area reaches InsereGrupo and a
 * double click on the list reaches grdGradeDblClick; both act only while editavel() is true, and
 * both reopen the list through abrir, which refreshes the totals through AtualizaDados. Every
 * statement comes from sql(dono_) and runs in the owner's transaction tr_.
 */
#include "PainelPlano.h"

#include "BalaoDica.h"
#include "GraficoPlano.h"
#include "Piramide.h"
#include "Refeicoes.h"
#include "TotaisPlano.h"

#include "common/Formatos.h"
#include "common/Mensagens.h"
#include "common/Protegido.h"
#include "db/Database.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace plano {

// ---------------------------------------------------------------- list

namespace {

// Strip painted under the list rows, a child of the tree view placed by GradePlano::resizeEvent;
// it shows one bold, right-aligned total under each visible column that has footer text.
class RodapeGrade : public QWidget {
public:
    explicit RodapeGrade(GradePlano *grade) : QWidget(grade), grade_(grade)
    {
        setObjectName(QStringLiteral("rodapeGrade"));
        // Repaints whenever a section is resized, the header geometry changes or the model is
        // reset, so each total stays under its column and current.
        connect(grade->header(), &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
        connect(grade->header(), &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
        connect(grade->modelo(), &QAbstractItemModel::modelReset, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(palette().color(QPalette::WindowText));
        const QHeaderView *h = grade_->header();
        // sectionViewportPosition is in viewport coordinates, so dx shifts it into the footer's
        // own coordinates; with the viewport and the footer both at x = 1, dx is 0.
        const int dx = grade_->viewport()->x() - x();
        for (int c = 0; c < ModeloPlano::NColunas; ++c) {
            const QString texto = grade_->rodape(ModeloPlano::Coluna(c));
            if (texto.isEmpty() || h->isSectionHidden(c))
                continue;
            // The width is 4 pixels short of the section, so right-aligned text keeps a gap before
            // the next column.
            const QRect r(dx + h->sectionViewportPosition(c), 0, h->sectionSize(c) - 4, height());
            p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, texto);
        }
    }

private:
    GradePlano *grade_;
};

// Used both as the bottom viewport margin in the constructor and as the footer height in
// resizeEvent; the two must stay equal or the footer covers rows or leaves a gap.
constexpr int kAlturaRodape = 22;

}  // namespace

GradePlano::GradePlano(QWidget *parent) : QTreeView(parent), modelo_(new ModeloPlano(this))
{
    setObjectName(QStringLiteral("grdGrade"));
    setAccessibleName(QStringLiteral("Plano de Alimentação"));  // it has no caption to be named after
    setModel(modelo_);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(true);
    setFrameShape(QFrame::StyledPanel);
    // Columns the model declares hidden are hidden in the view too; the footer skips them through
    // isSectionHidden.
    for (int c = 0; c < ModeloPlano::NColunas; ++c)
        setColumnHidden(c, ModeloPlano::oculta(ModeloPlano::Coluna(c)));
    header()->setStretchLastSection(false);
    // Item absorbs the spare width, while the three numeric columns keep the fixed widths set just
    // below.
    header()->setSectionResizeMode(ModeloPlano::Item, QHeaderView::Stretch);
    for (int c : {ModeloPlano::Quantidade, ModeloPlano::Unidade, ModeloPlano::Calorias})
        header()->setSectionResizeMode(c, QHeaderView::Fixed);
    header()->resizeSection(ModeloPlano::Quantidade, 70);
    header()->resizeSection(ModeloPlano::Unidade, 110);
    header()->resizeSection(ModeloPlano::Calorias, 90);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Meal rows span the row: the meal and its energy read as one caption.
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] {
        // Spans are set per row of the root, so they are applied again after every reset, when the
        // list has new top-level rows.
        for (int i = 0; i < modelo_->rowCount(); ++i)
            setFirstColumnSpanned(i, {}, true);
    });
    rodape_ = new RodapeGrade(this);
    // Keeps kAlturaRodape pixels free under the rows; the footer widget is laid into that strip.
    setViewportMargins(0, 0, 0, kAlturaRodape);
}

// Only the columns from Calorias to Ferro, in the Coluna enumeration's order, get a total,
// formatted with two decimals from the model's sum; any other column gets an empty string, which
// the footer skips.
QString GradePlano::rodape(ModeloPlano::Coluna c) const
{
    if (c < ModeloPlano::Calorias || c > ModeloPlano::Ferro)
        return {};
    return Formatos::doisDecimais(modelo_->total(c));
}

void GradePlano::resizeEvent(QResizeEvent *e)
{
    QTreeView::resizeEvent(e);
    // The footer fills the bottom margin kept free under the rows.
    const QRect c = contentsRect();
    // contentsRect().bottom() is inclusive, hence the + 1: with contents from y 1 to y 300 the
    // footer starts at 301 - 22 = 279 and ends on 300.
    rodape_->setGeometry(c.left(), c.bottom() + 1 - kAlturaRodape, c.width(), kAlturaRodape);
}

// ---------------------------------------------------------------- panel

PainelPlano::PainelPlano(Dono dono, db::Transaction &transacao, QWidget *parent)
    : QWidget(parent), dono_(dono), tr_(transacao)
{
    setObjectName(QStringLiteral("painelPlano"));
    grdGrade_ = new GradePlano(this);
    // A double click on the list is the only way to delete a line; the handler runs inside
    // protegido.
    connect(grdGrade_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { protegido([&] { grdGradeDblClick(i); }, this); });

    grafico_ = new GraficoPlano(this);
    grafico_->setMinimumHeight(150);

    // The pyramid spans rows 0 and 1 of column 0, the list and the meal buttons stack in column 1,
    // totals and chart share row 2; column 1 and row 0 take any spare space.
    auto *grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(criarPiramide(), 0, 0, 2, 1, Qt::AlignTop);
    grade->addWidget(grdGrade_, 0, 1);
    grade->addWidget(criarRefeicoes(), 1, 1);
    grade->addWidget(criarTotais(), 2, 0);
    grade->addWidget(grafico_, 2, 1);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(0, 1);
}

QWidget *PainelPlano::criarPiramide()
{
    pnlPiramide_ = new QWidget(this);
    pnlPiramide_->setObjectName(QStringLiteral("pnlPiramide"));
    // Fills the panel with white, so the picture and the legend sit on white whatever the window
    // palette.
    pnlPiramide_->setAutoFillBackground(true);
    QPalette branco = pnlPiramide_->palette();
    branco.setColor(QPalette::Window, Qt::white);
    pnlPiramide_->setPalette(branco);
    // Fixed, because the click areas and the legend are placed in panel coordinates: picture at
    // (8, 2) sized 342 x 284, legend from y 288 to 324.
    pnlPiramide_->setFixedSize(354, 326);
    // The picture lets mouse events through, so presses reach the AreaGrupo widgets created over
    // it.
    new ImagemPiramide(pnlPiramide_);
    for (const Grupo &g : grupos()) {
        auto *area = new AreaGrupo(g, pnlPiramide_);
        // Left click inserts a portion through protegido; right click opens the group's balloon.
        connect(area, &AreaGrupo::clicada, this, [this](int c) { protegido([&] { imgBrancoClick(c); }, this); });
        connect(area, &AreaGrupo::dicaPedida, this, &PainelPlano::imgBrancoContextPopup);
    }
    auto *legenda = new QLabel(QStringLiteral("Clique com o botão de Atalho do mouse sobre\no Gupo para visualizar as suas propriedades"),
                               pnlPiramide_);
    legenda->setObjectName(QStringLiteral("lblPiramide"));
    QFont f = legenda->font();
    f.setBold(true);
    legenda->setFont(f);
    legenda->setAlignment(Qt::AlignCenter);
    legenda->setGeometry(0, 288, 354, 36);
    // The selected meal starts as refeicaoInicial(); criarPiramide runs before criarRefeicoes in
    // the constructor, so btnCafeClick always finds pnlPiramide_.
    pnlPiramide_->setToolTip(refeicaoInicial());
    return pnlPiramide_;
}

QWidget *PainelPlano::criarRefeicoes()
{
    auto *caixa = new QWidget(this);
    caixa->setObjectName(QStringLiteral("pnlRefeicoes"));
    auto *grade = new QGridLayout(caixa);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(2);
    refeicoes_ = new QButtonGroup(this);
    refeicoes_->setExclusive(true);
    for (const Refeicao &r : refeicoes()) {
        auto *b = new QToolButton(caixa);
        b->setObjectName(QString::fromLatin1(r.botao));
        b->setText(r.legenda);
        // pressionarRefeicao and btnCafeClick both work on this tooltip text.
        b->setToolTip(r.texto);  // the meal text a line stores
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setMinimumHeight(26);
        refeicoes_->addButton(b);
        grade->addWidget(b, r.linha, r.coluna);
    }
    // The meal that takes the portions must stand out at a glance.
    caixa->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid #9a9a9a; border-radius: 3px; background: #f4f4f4; }"
        "QToolButton:hover { background: #e6eef8; }"
        "QToolButton:checked { background: #800000; color: white; font-weight: bold; border-color: #500000; }"));
    // setChecked emits no buttonClicked, so the pyramid's tooltip keeps the value set in
    // criarPiramide; the list from refeicoes() must not be empty.
    refeicoes_->buttons().first()->setChecked(true);
    connect(refeicoes_, &QButtonGroup::buttonClicked, this, &PainelPlano::btnCafeClick);
    return caixa;
}

QWidget *PainelPlano::criarTotais()
{
    auto *caixa = new QFrame(this);
    caixa->setObjectName(QStringLiteral("pnlTotais"));
    caixa->setFrameShape(QFrame::StyledPanel);
    caixa->setFixedWidth(354);
    auto *g = new QGridLayout(caixa);
    g->setVerticalSpacing(2);
    // Bold by default; column 0 is left aligned and every other column right aligned, so numbers
    // line up.
    auto rotulo = [&](const QString &texto, int linha, int coluna, bool negrito = true) {
        auto *l = new QLabel(texto, caixa);
        QFont f = l->font();
        f.setBold(negrito);
        l->setFont(f);
        l->setAlignment(coluna == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, linha, coluna);
        return l;
    };
    // Value labels start at "0,00" in normal weight and carry an object name so they can be found
    // by name.
    auto valor = [&](const char *nome, int linha, int coluna) {
        QLabel *l = rotulo(QStringLiteral("0,00"), linha, coluna, false);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    // Row 0 holds the headers, rows 1 to 3 the grams, calories and percentages per nutrient, row 4
    // the iron.
    rotulo(QStringLiteral("Carboidratos"), 0, 1);
    rotulo(QStringLiteral("Gorduras"), 0, 2);
    rotulo(QStringLiteral("Proteinas"), 0, 3);
    lblTotCar_ = valor("lblTotCar", 1, 1);
    lblTotGor_ = valor("lblTotGor", 1, 2);
    lblTotPro_ = valor("lblTotPro", 1, 3);
    lblCalCar_ = valor("lblCalCar", 2, 1);
    lblCalGor_ = valor("lblCalGor", 2, 2);
    lblCalPro_ = valor("lblCalPro", 2, 3);
    rotulo(QStringLiteral("Calorias:"), 3, 0);
    lblPerCar_ = valor("lblPerCar", 3, 1);
    lblPerGor_ = valor("lblPerGor", 3, 2);
    lblPerPro_ = valor("lblPerPro", 3, 3);
    rotulo(QStringLiteral("Ferro:"), 4, 2);
    lblFerro_ = valor("lblFerro", 4, 3);
    return caixa;
}

QString PainelPlano::refeicaoSelecionada() const { return pnlPiramide_->toolTip(); }

// Matches the meal by tooltip text; btnCafeClick is called directly because setChecked does not
// emit buttonClicked. A text no button carries changes nothing.
void PainelPlano::pressionarRefeicao(const QString &texto)
{
    for (QAbstractButton *b : refeicoes_->buttons()) {
        if (b->toolTip() == texto) {
            b->setChecked(true);
            btnCafeClick(b);
            return;
        }
    }
}

// Shared by all meal buttons through the group's buttonClicked.
void PainelPlano::btnCafeClick(QAbstractButton *botao)
{
    pnlPiramide_->setToolTip(botao->toolTip());
}

void PainelPlano::imgBrancoClick(int grupo)
{
    // Outside edit mode a click on the pyramid does nothing.
    if (editavel())
        InsereGrupo(grupo, refeicaoSelecionada());
}

void PainelPlano::imgBrancoContextPopup(int grupo, const QPoint &posicaoTela)
{
    const Grupo *g = grupoPorCodigo(grupo);
    QWidget *janela = window();
    // The balloon is reused while its parent is the current window; on first use, or when the
    // panel now lies in another window, the old one (null or not) is deleted and a new one is made
    // on that window.
    if (!balao_ || balao_->parentWidget() != janela) {
        delete balao_;
        balao_ = new BalaoDica(janela);
    }
    // The point 20 pixels above the mouse, in the window's coordinates.
    balao_->mostrar(g->titulo, g->dica, janela->mapFromGlobal(posicaoTela) - QPoint(0, 20));
}

void PainelPlano::fecharBalao()
{
    if (balao_)
        balao_->hide();
}

void PainelPlano::hideEvent(QHideEvent *e)
{
    // The balloon belongs to the window, not to the panel, so it would stay visible after the
    // panel is hidden.
    fecharBalao();
    QWidget::hideEvent(e);
}

// Adds one portion of a group to a meal: a line with the same owner, meal and group has its
// quantity raised by 1, otherwise a new line is inserted with quantity 1, so two clicks on one
// group in one meal give one line of quantity 2.
void PainelPlano::InsereGrupo(int grupo, const QString &refeicao)
{
    const Sql &s = sql(dono_);
    int linha = 0;
    {
        // The lookup query lives in its own scope, so it is closed before the insert or update
        // runs in the same transaction.
        db::Query procura(tr_, s.procura);
        procura.bind(QStringLiteral("REF"), refeicao);
        procura.bind(QStringLiteral("ITE"), grupo);
        procura.bind(QStringLiteral("DONO"), codigo_);
        procura.open();
        // linha stays 0 when no line matches; 0 stands for "not found".
        if (!procura.eof())
            linha = procura.value(0).asInt();
    }
    if (linha == 0) {
        db::Query insere(tr_, s.insere);
        // Bind names come from Sql because the column names differ per owner; the lookup's names
        // REF, ITE and DONO are the same in both statement sets.
        insere.bind(s.insereDono, codigo_);
        insere.bind(s.insereRefeicao, refeicao);
        insere.bind(s.insereGrupo, grupo);
        insere.exec();
    } else {
        db::Query incrementa(tr_, s.incrementa);
        incrementa.bind(s.incrementaCodigo, linha);
        incrementa.exec();
    }
    abrir(codigo_);
}

void PainelPlano::grdGradeDblClick(const QModelIndex &indice)
{
    const Linha *l = modelo()->linha(indice);
    // Nothing happens outside edit mode or where linha() yields no line for the index.
    if (!editavel() || !l)
        return;
    if (!Mensagens::confirmacaoExclusao(QStringLiteral("Tem certeza que deseja excluir o item selecionado ?"), this))
        return;
    // The statement ends in "= ", and the integer code is appended as text.
    db::Query exclui(tr_, sql(dono_).exclui + QString::number(l->codigo));
    exclui.exec();
    abrir(codigo_);
}

void PainelPlano::abrir(int codigoDono)
{
    // Set before anything else, so AtualizaDados totals the same owner the list was read for.
    codigo_ = codigoDono;
    const Sql &s = sql(dono_);
    QVector<Linha> linhas;
    {
        db::Query lista(tr_, s.lista);
        lista.bind(s.parametroLista, codigoDono);
        for (lista.open(); !lista.eof(); lista.next()) {
            Linha l;
            // Both owners' list statements alias their columns to these PLA_ names, so one reading
            // serves both.
            l.codigo = lista.value(QStringLiteral("PLA_COD__")).asInt();
            l.refeicao = lista.value(QStringLiteral("PLA_REF__")).asString();
            l.item = lista.value(QStringLiteral("PLA_ITE_D")).asString();
            l.unidade = lista.value(QStringLiteral("PLA_UNI__")).asString();
            l.calorias = lista.value(QStringLiteral("PLA_CAL__")).asDouble();
            l.carboidratos = lista.value(QStringLiteral("PLA_CAR__")).asDouble();
            l.gorduras = lista.value(QStringLiteral("PLA_GOR__")).asDouble();
            l.proteinas = lista.value(QStringLiteral("PLA_PRO__")).asDouble();
            l.ferro = lista.value(QStringLiteral("PLA_FER__")).asDouble();
            l.quantidade = lista.value(QStringLiteral("PLA_QTD__")).asDouble();
            linhas.append(l);
        }
    }
    modelo()->definirLinhas(std::move(linhas));
    AtualizaDados();
}

void PainelPlano::fechar()
{
    codigo_ = 0;
    modelo()->limpar();
    mostrarTotais(calcularTotais({}));
}

void PainelPlano::AtualizaDados()
{
    const Sql &s = sql(dono_);
    Somas somas;
    {
        db::Query totais(tr_, s.totais);
        totais.bind(s.parametroTotais, codigo_);
        totais.open();
        // With no row, every sum stays at its Somas default.
        if (!totais.eof()) {
            somas.carboidratos = totais.value(QStringLiteral("PLA_CAR_T")).asDouble();
            somas.gorduras = totais.value(QStringLiteral("PLA_GOR_T")).asDouble();
            somas.proteinas = totais.value(QStringLiteral("PLA_PRO_T")).asDouble();
            somas.ferro = totais.value(QStringLiteral("PLA_FER_T")).asDouble();
        }
    }
    mostrarTotais(calcularTotais(somas));
}

void PainelPlano::mostrarTotais(const Totais &t)
{
    lblTotCar_->setText(gramas(t.gramasCar));
    lblTotGor_->setText(gramas(t.gramasGor));
    lblTotPro_->setText(gramas(t.gramasPro));
    lblCalCar_->setText(calorias(t.calCar));
    lblCalGor_->setText(calorias(t.calGor));
    lblCalPro_->setText(calorias(t.calPro));
    lblPerCar_->setText(percentual(t.perCar));
    lblPerGor_->setText(percentual(t.perGor));
    lblPerPro_->setText(percentual(t.perPro));
    lblFerro_->setText(miligramas(t.ferro));
    // The chart is cleared rather than drawn when temGrafico() is false.
    if (t.temGrafico())
        grafico_->mostrar(t.perCar, t.perGor, t.perPro);
    else
        grafico_->limpar();
    // Every meal row is expanded after each refresh, so each line shows without a click.
    grdGrade_->expandAll();
}

// Both pass the chart's content through unchanged.
QList<QPair<QString, double>> PainelPlano::barras() const { return grafico_->barras(); }
QStringList PainelPlano::marcas() const { return grafico_->marcas(); }

}  // namespace plano
