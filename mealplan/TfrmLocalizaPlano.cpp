#include "TfrmLocalizaPlano.h"

#include "common/EnterComoTab.h"
#include "common/Entradas.h"
#include "common/NomesAcessiveis.h"
#include "common/Protegido.h"
#include "db/Database.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace plano {

// A read-only, four-column table model over a vector of templates. It owns its rows and replaces
// all of them at once through definir.
class ModeloBusca : public QAbstractTableModel {
public:
    struct Plano { int codigo; QString grupo, descricao, sistema; };
    using QAbstractTableModel::QAbstractTableModel;

    // Takes the vector by value and moves it in. The begin/endResetModel pair around the swap
    // makes the view drop its rows and its current index before the old data goes away.
    void definir(QVector<Plano> planos)
    {
        beginResetModel();
        planos_ = std::move(planos);
        endResetModel();
    }
    // Uses at(), so linha must be a valid row (0..rowCount()-1).
    const Plano &plano(int linha) const { return planos_.at(linha); }

    // A flat table: a valid parent has no children, as Qt requires of table models.
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(planos_.size()); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        const Plano &p = planos_.at(i.row());
        if (role == Qt::DisplayRole) {
            switch (i.column()) {
            case 0: return QString::number(p.codigo);
            case 1: return p.grupo;
            case 2: return p.descricao;
            // The default branch serves column 3 (Sistema).
            default: return p.sistema;
            }
        }
        // The code is right-aligned and the system column centred. The two text columns (Grupo,
        // Descrição) keep the default left alignment.
        if (role == Qt::TextAlignmentRole && i.column() != 1 && i.column() != 2)
            return int((i.column() == 0 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // Indexed by section, so it relies on the view asking only for the sections 0..3 that
        // columnCount reports.
        static const char *t[] = {"Código", "Grupo", "Descrição", "Sistema"};
        return QString::fromUtf8(t[s]);
    }

private:
    QVector<Plano> planos_;
};

namespace {
// The first combo item, meaning no group filter; btnLocalizarClick recognises it by its text.
const QString kTodos = QStringLiteral("TODOS");
// The ORDER BY shared by both statements: templates are sorted by their group's GRU_ORD__ (looked
// up through the group's description), then by code. It ends with the semicolon, so it must always
// be appended last.
const QString kOrdem = QStringLiteral(
    "ORDER BY (SELECT GRU_ORD__ FROM DIETAS_GRUPOS WHERE GRU_DES__ = DIETAS.DIE_GRU__), DIE_COD__;");
}  // namespace

// The window flags give a title bar without the system buttons.
TfrmLocalizaPlano::TfrmLocalizaPlano(db::Transaction &transacao, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), tr_(transacao)
{
    setObjectName(QStringLiteral("frmLocalizaPlano"));
    setWindowTitle(QStringLiteral("Seleção de Planos"));

    cboGrupo_ = new QComboBox(this);
    cboGrupo_->setObjectName(QStringLiteral("cboGrupo"));
    cboGrupo_->setMinimumWidth(200);
    txtDescricao_ = new QLineEdit(this);
    txtDescricao_->setObjectName(QStringLiteral("txtDescricao"));
    Entradas::maiusculas(txtDescricao_);
    auto *btnLocalizar = new QPushButton(QStringLiteral("Localizar Plano"), this);
    btnLocalizar->setObjectName(QStringLiteral("btnLocalizar"));
    modelo_ = new ModeloBusca(this);
    grdPlanos_ = new QTableView(this);
    grdPlanos_->setObjectName(QStringLiteral("grdPlanos"));
    grdPlanos_->setAccessibleName(QStringLiteral("Planos"));  // it has no caption to be named after
    grdPlanos_->setModel(modelo_);
    grdPlanos_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPlanos_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPlanos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPlanos_->verticalHeader()->hide();
    grdPlanos_->verticalHeader()->setDefaultSectionSize(22);
    grdPlanos_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grdPlanos_->setColumnWidth(0, 60);
    grdPlanos_->setColumnWidth(1, 150);
    grdPlanos_->setColumnWidth(3, 60);
    auto *btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    auto *btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    // No button is auto-default, so pressing Enter does not trigger a focused button and is left
    // to the handler that instalarEnterComoTab installs.
    for (QPushButton *b : {btnLocalizar, btnConfirmar, btnCancelar})
        b->setAutoDefault(false);

    auto *filtros = new QGridLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Grupo:"), this), 0, 0);
    filtros->addWidget(cboGrupo_, 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Descrição:"), this), 1, 0);
    filtros->addWidget(txtDescricao_, 1, 1);
    filtros->addWidget(btnLocalizar, 1, 2);
    filtros->setColumnStretch(1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    auto *v = new QVBoxLayout(this);
    v->addLayout(filtros);
    v->addWidget(grdPlanos_);
    v->addLayout(botoes);
    setFixedSize(640, 440);

    // Only the search touches the database, so it is the only slot wrapped in protegido.
    connect(btnLocalizar, &QPushButton::clicked, this, [this] { protegido([&] { btnLocalizarClick(); }, this); });
    connect(btnConfirmar, &QPushButton::clicked, this, &TfrmLocalizaPlano::btnConfirmarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmLocalizaPlano::btnCancelarClick);
    instalarEnterComoTab(this);
    NomesAcessiveis::nomearEntradas(this);

    protegido([&] {
        db::Query todos(tr_, QStringLiteral("SELECT * FROM DIETAS ") + kOrdem);
        carregar(todos);
        cboGrupo_->addItem(kTodos);
        db::Query grupos(tr_, QStringLiteral("SELECT * FROM DIETAS_GRUPOS ORDER BY GRU_ORD__"));
        for (grupos.open(); !grupos.eof(); grupos.next())
            cboGrupo_->addItem(grupos.value(QStringLiteral("GRU_DES__")).asString());
        cboGrupo_->setCurrentIndex(0);
    }, this);
}

// Opens q, copies each row into a Plano, closes q, then replaces the model's rows. The first row
// is made current, so Confirmar has a choice without a click. With no rows the current index stays
// invalid, and Confirmar then gives 0.
void TfrmLocalizaPlano::carregar(db::Query &q)
{
    QVector<ModeloBusca::Plano> planos;
    for (q.open(); !q.eof(); q.next())
        planos.append({q.value(QStringLiteral("DIE_COD__")).asInt(), q.value(QStringLiteral("DIE_GRU__")).asString(),
                       q.value(QStringLiteral("DIE_DES__")).asString(), q.value(QStringLiteral("DIE_SIS__")).asString()});
    q.close();
    modelo_->definir(std::move(planos));
    if (modelo_->rowCount() > 0)
        grdPlanos_->setCurrentIndex(modelo_->index(0, 0));
}

// Only the optional clauses that apply are appended, and only their parameters are bound, so the
// placeholders and bindings always match. For example, group "X" with description "ARROZ" adds
// both AND clauses and binds GRUPO = "X" and DESCRICAO = "%ARROZ%". A description of spaces alone
// counts as empty. Otherwise the text is bound untrimmed, so any outer spaces become part of the
// pattern.
void TfrmLocalizaPlano::btnLocalizarClick()
{
    // The typed texts reach the server as parameters: an apostrophe in a
    // description is searched for like any other character.
    QStringList sql{QStringLiteral("SELECT * FROM DIETAS WHERE (DIE_COD__ > 0)")};
    const QString grupo = cboGrupo_->currentText();
    const QString descricao = txtDescricao_->text();
    const bool porGrupo = grupo != kTodos;
    const bool porDescricao = !descricao.trimmed().isEmpty();
    if (porGrupo)
        sql << QStringLiteral("AND (DIE_GRU__ = :GRUPO)");
    if (porDescricao)
        sql << QStringLiteral("AND (DIE_DES__ LIKE :DESCRICAO)");
    sql << kOrdem;
    db::Query q(tr_, sql.join(QLatin1Char('\n')));
    if (porGrupo)
        q.bind(QStringLiteral("GRUPO"), grupo);
    if (porDescricao)
        q.bind(QStringLiteral("DESCRICAO"), QStringLiteral("%") + descricao + QStringLiteral("%"));
    carregar(q);
    grdPlanos_->setFocus();
}

// Gives 0 when no row is current, which happens when the last search found nothing.
void TfrmLocalizaPlano::btnConfirmarClick()
{
    const QModelIndex atual = grdPlanos_->currentIndex();
    codigo_ = atual.isValid() ? modelo_->plano(atual.row()).codigo : 0;
    accept();
}

// Resets codigo_, so a dialog confirmed earlier and then cancelled reports no choice.
void TfrmLocalizaPlano::btnCancelarClick()
{
    codigo_ = 0;
    reject();
}

}  // namespace plano
