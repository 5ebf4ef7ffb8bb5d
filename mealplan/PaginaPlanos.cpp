/*
 * Manages diet templates, the rows of DIETAS, through code, name and group fields, a button row
 * and a PainelPlano made with Dono::Modelo. The page owns one transaction, shared with the panel.
 * A new, duplicated or altered template stays uncommitted until Confirmar commits it or Cancelar
 * rolls it back, while Excluir commits at once. SelecionarPlano sets codigo_ and sistema_ for the
 * selected template. MudaEstadoCamposPlanos sets editando_, which switches browse and edit and
 * which the panel asks. Every button runs its handler inside protegido.
 */
#include "PaginaPlanos.h"

#include "PainelPlano.h"
#include "Refeicoes.h"
#include "TfrmLocalizaPlano.h"

#include "common/Cores.h"
#include "common/Entradas.h"
#include "common/Mensagens.h"
#include "common/Modal.h"
#include "common/Protegido.h"
#include "db/Database.h"
#include "db/Trava.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace plano {

namespace {
// Shown when an expected template is gone: a failed lock with no row, a save that changed no row,
// or a duplicate with nothing to copy.
const QString kPlanoExcluido = QStringLiteral("O plano não existe mais: foi excluído em outra estação.");
}  // namespace

PaginaPlanos::PaginaPlanos(db::Database &banco, QWidget *parent)
    : QWidget(parent), tr_(std::make_unique<db::Transaction>(banco))
{
    setObjectName(QStringLiteral("pagPlanos"));

    auto *titulo = new QLabel(QStringLiteral("PLANO:"), this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 2);
    titulo->setFont(negrito);
    QPalette marrom = titulo->palette();
    marrom.setColor(QPalette::WindowText, QColor(128, 0, 0));
    titulo->setPalette(marrom);

    txtCodigo_ = new QLineEdit(this);
    txtCodigo_->setObjectName(QStringLiteral("txtCodigo"));
    txtCodigo_->setFixedWidth(70);
    txtCodigo_->setAlignment(Qt::AlignRight);
    Cores::definirSomenteLeitura(txtCodigo_, true);
    txtCodigo_->setFocusPolicy(Qt::NoFocus);
    txtNome_ = new QLineEdit(this);
    txtNome_->setObjectName(QStringLiteral("txtNome"));
    txtNome_->setMaxLength(100);
    Entradas::maiusculas(txtNome_);
    cboGrupo_ = new QComboBox(this);
    cboGrupo_->setObjectName(QStringLiteral("cboGrupo"));
    cboGrupo_->setMinimumWidth(200);

    btnNovoPlano_ = botao("btnNovoPlano", QStringLiteral("Criar Novo Plano em Branco"), &PaginaPlanos::btnNovoPlanoClick);
    btnConfirmaPlano_ = botao("btnConfirmaPlano", QStringLiteral("Confirmar"), &PaginaPlanos::btnConfirmaPlanoClick);
    btnAlterarPlano_ = botao("btnAlterarPlano", QStringLiteral("Alterar Plano"), &PaginaPlanos::btnAlterarPlanoClick);
    btnCancelaPlano_ = botao("btnCancelaPlano", QStringLiteral("Cancelar"), &PaginaPlanos::btnCancelaPlanoClick);
    btnExcluirPlano_ = botao("btnExcluirPlano", QStringLiteral("Excluir Plano"), &PaginaPlanos::btnExcluirPlanoClick);
    btnLocalizaPlano_ = botao("btnLocalizaPlano", QStringLiteral("Localizar Plano"), &PaginaPlanos::btnLocalizaPlanoClick);
    btnDuplicaPlano_ = botao("btnDuplicaPlano", QStringLiteral("Duplicar Plano Selecionado"), &PaginaPlanos::btnDuplicaPlanoClick);

    auto *campos = new QHBoxLayout;
    campos->addWidget(titulo);
    campos->addSpacing(6);
    campos->addWidget(new QLabel(QStringLiteral("Código:"), this));
    campos->addWidget(txtCodigo_);
    campos->addWidget(new QLabel(QStringLiteral("Nome:"), this));
    campos->addWidget(txtNome_, 1);
    campos->addWidget(new QLabel(QStringLiteral("Grupo:"), this));
    campos->addWidget(cboGrupo_);
    auto *botoes = new QHBoxLayout;
    // Confirm and cancel stand where new and alter stand in browse.
    for (QPushButton *b : {btnNovoPlano_, btnConfirmaPlano_, btnAlterarPlano_, btnCancelaPlano_, btnExcluirPlano_,
                           btnLocalizaPlano_, btnDuplicaPlano_})
        botoes->addWidget(b);
    botoes->addStretch();

    painel_ = new PainelPlano(Dono::Modelo, *tr_, this);
    // The panel asks this page, each time, whether editing is on.
    painel_->definirEdicao([this] { return editando_; });

    auto *v = new QVBoxLayout(this);
    v->addLayout(campos);
    v->addLayout(botoes);
    v->addWidget(painel_, 1);

    // Groups are loaded once, in DIETAS_GRUPOS order; groups added later appear only on a new
    // page.
    protegido([&] {
        db::Query grupos(*tr_, QStringLiteral("SELECT GRU_DES__ FROM DIETAS_GRUPOS ORDER BY GRU_ORD__"));
        cboGrupo_->clear();
        for (grupos.open(); !grupos.eof(); grupos.next())
            cboGrupo_->addItem(grupos.value(0).asString());
    }, this);
    // No group shows until a template is selected.
    cboGrupo_->setCurrentIndex(-1);
    // The page starts in browse mode.
    MudaEstadoCamposPlanos(true);
}

PaginaPlanos::~PaginaPlanos() = default;

QPushButton *PaginaPlanos::botao(const char *nome, const QString &texto, void (PaginaPlanos::*acao)())
{
    auto *b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    // acao is a pointer to a member handler; it is captured by value and called on this page
    // inside protegido.
    connect(b, &QPushButton::clicked, this, [this, acao] { protegido([&] { (this->*acao)(); }, this); });
    return b;
}

void PaginaPlanos::SelecionarPlano(int codigo)
{
    // 0 stands for "no template" (a search that chose nothing, a deletion).
    if (codigo <= 0) {
        LimparPlano();
        painel_->fechar();
        return;
    }
    db::Query q(*tr_, QStringLiteral("SELECT * FROM\nDIETAS\nWHERE\nDIE_COD__ = :DIE_COD__;"));
    q.bind(QStringLiteral("DIE_COD__"), codigo);
    q.open();
    // Cleared before reading, so a code with no row leaves empty fields, codigo_ 0 and sistema_
    // false, while the panel is still opened with that code.
    LimparPlano();
    if (!q.eof()) {
        codigo_ = q.value(QStringLiteral("DIE_COD__")).asInt();
        // S in DIE_SIS__ marks a system template, which Alterar and Excluir refuse.
        sistema_ = q.value(QStringLiteral("DIE_SIS__")).asString() == QLatin1String("S");
        txtCodigo_->setText(QString::number(codigo_));
        txtNome_->setText(q.value(QStringLiteral("DIE_DES__")).asString());
        // findText gives -1 for a group missing from the combo, which clears the selection.
        cboGrupo_->setCurrentIndex(cboGrupo_->findText(q.value(QStringLiteral("DIE_GRU__")).asString()));
    }
    q.close();
    painel_->abrir(codigo);
}

void PaginaPlanos::LimparPlano()
{
    txtCodigo_->clear();
    txtNome_->clear();
    cboGrupo_->setCurrentIndex(-1);
    codigo_ = 0;
    sistema_ = false;
}

void PaginaPlanos::MudaEstadoCamposPlanos(bool somenteLeitura)
{
    Cores::definirSomenteLeitura(txtNome_, somenteLeitura);
    Cores::definirSomenteLeitura(cboGrupo_, somenteLeitura);
    // In edit mode, new and alter are hidden and confirm and cancel are shown in their places;
    // delete, find and duplicate stay visible but disabled.
    btnNovoPlano_->setVisible(somenteLeitura);
    btnAlterarPlano_->setVisible(somenteLeitura);
    btnExcluirPlano_->setEnabled(somenteLeitura);
    btnLocalizaPlano_->setEnabled(somenteLeitura);
    btnDuplicaPlano_->setEnabled(somenteLeitura);
    btnConfirmaPlano_->setVisible(!somenteLeitura);
    btnCancelaPlano_->setVisible(!somenteLeitura);
    // The panel reads this through the predicate given in the constructor.
    editando_ = !somenteLeitura;
    // Any open balloon hint is closed on every switch.
    painel_->fecharBalao();
}

int PaginaPlanos::proximoCodigo()
{
    // A Firebird generator: each call takes a new value, and a value is not given back when the
    // transaction rolls back, so codes can skip.
    return db::Query::scalar(*tr_, QStringLiteral("SELECT GEN_ID(GEN_DIETAS_ID,1) AS CODIGO FROM RDB$DATABASE")).asInt();
}

void PaginaPlanos::btnNovoPlanoClick()
{
    const int codigo = proximoCodigo();
    // The new row gets group 'PADRÃO', is not a system template and has no name yet; it stays
    // uncommitted until Confirmar.
    db::Query q(*tr_, QStringLiteral("INSERT INTO DIETAS (DIE_COD__, DIE_GRU__, DIE_SIS__) VALUES (:DIE_COD__, 'PADRÃO', 'N')"));
    q.bind(QStringLiteral("DIE_COD__"), codigo);
    q.exec();
    // Editing starts on the new template only: had the insert failed, the
    // template shown before would have been the one open to "Confirmar".
    SelecionarPlano(codigo);
    MudaEstadoCamposPlanos(false);
    painel_->pressionarRefeicao(refeicaoInicial());
    txtNome_->setFocus();
}

void PaginaPlanos::btnAlterarPlanoClick()
{
    if (codigo_ == 0) {
        Mensagens::informacao(QStringLiteral("Não Existe um Plano Selecionado para Alterar."), this);
        return;
    }
    if (sistema_) {
        Mensagens::informacao(QStringLiteral("Impossível alterar um Plano Padrão do Sistema. "
                                             "Utilize \"Duplicar Plano Selecionado\" para criar uma cópia alterável."),
                              this);
        return;
    }
    // The template is this page's until confirmed or cancelled, and what is
    // edited is what is stored now.
    const db::Trava trava = db::travar(*tr_, QStringLiteral("SELECT DIE_COD__ FROM DIETAS WHERE DIE_COD__ = :DIE_COD__ WITH LOCK"),
                                       {{QStringLiteral("DIE_COD__"), codigo_}});
    // Any result but Obtida rolls back the transaction. EmUso keeps the selection so the user can
    // retry; any other result is read as the row being gone and clears the page.
    if (trava != db::Trava::Obtida) {
        tr_->rollback();
        if (trava == db::Trava::EmUso) {
            Mensagens::informacao(db::kRegistroEmUso, this);
            return;
        }
        Mensagens::informacao(kPlanoExcluido, this);
        SelecionarPlano(0);
        return;
    }
    SelecionarPlano(codigo_);
    MudaEstadoCamposPlanos(false);
    txtNome_->setFocus();
}

void PaginaPlanos::btnConfirmaPlanoClick()
{
    // Both name and group must be non-blank after trimming before anything is written.
    if (txtNome_->text().trimmed().isEmpty()) {
        Mensagens::informacao(QStringLiteral("Nome do Plano Inválido ou não Informado."), this);
        txtNome_->setFocus();
        return;
    }
    if (cboGrupo_->currentText().trimmed().isEmpty()) {
        Mensagens::informacao(QStringLiteral("Grupo do Plano Inválido ou não Informado."), this);
        txtNome_->setFocus();
        return;
    }
    // The code comes from the field, which SelecionarPlano filled from codigo_.
    const int codigo = txtCodigo_->text().toInt();
    db::Query q(*tr_, QStringLiteral("UPDATE DIETAS SET\nDIE_GRU__ = :DIE_GRU__, DIE_DES__ = :DIE_DES__ WHERE DIE_COD__ = ")
                          + QString::number(codigo));
    q.bind(QStringLiteral("DIE_GRU__"), cboGrupo_->currentText());
    q.bind(QStringLiteral("DIE_DES__"), txtNome_->text());
    q.exec();
    // Renaming nothing must not pass for a save.
    if (q.rowsAffected() == 0)
        throw db::DbError(kPlanoExcluido);
    // The commit ends the edit, and with it the row lock taken by Alterar.
    tr_->commit();
    MudaEstadoCamposPlanos(true);
    // Back to browse first, then reloaded so the fields show what was stored.
    SelecionarPlano(codigo);
}

void PaginaPlanos::btnCancelaPlanoClick()
{
    // The rollback also undoes the insert of a template made by Criar Novo or Duplicar, so
    // reselecting its code finds no row and leaves the fields empty.
    tr_->rollback();
    MudaEstadoCamposPlanos(true);
    SelecionarPlano(txtCodigo_->text().toInt());
}

void PaginaPlanos::btnExcluirPlanoClick()
{
    if (codigo_ == 0) {
        Mensagens::informacao(QStringLiteral("Não Existe um Plano Selecionado para Excluir."), this);
        return;
    }
    if (sistema_) {
        Mensagens::informacao(QStringLiteral("Impossível excluir um Plano Padrão do Sistema."), this);
        return;
    }
    if (!Mensagens::confirmacaoExclusao(QStringLiteral("Tem Certeza que Deseja Excluir esse Plano?"), this))
        return;
    db::Query q(*tr_, QStringLiteral("DELETE FROM DIETAS WHERE DIE_COD__ = ") + QString::number(codigo_));
    q.exec();
    // The deletion is committed at once, without an edit mode.
    tr_->commit();
    SelecionarPlano(0);
}

void PaginaPlanos::btnDuplicaPlanoClick()
{
    if (codigo_ == 0) {
        Mensagens::informacao(QStringLiteral("Não Existe um Plano Selecionado para Duplicar."), this);
        return;
    }
    if (!Mensagens::confirmacao(QStringLiteral("Deseja Realmente Duplicar o Plano Selecionado?"), this))
        return;
    const int original = codigo_;
    const int copia = proximoCodigo();
    // The copy takes the original's group but always gets DIE_SIS__ 'N', so a copy of a system
    // template can be altered. DIE_DES__ is not copied, so the copy opens with an empty name that
    // must be filled before Confirmar.
    db::Query plano(*tr_, QStringLiteral("INSERT INTO DIETAS (DIE_COD__, DIE_GRU__, DIE_SIS__) SELECT :DIE_COD__, DIE_GRU__, 'N' "
                                         "FROM DIETAS WHERE DIE_COD__ = :PLANO"));
    plano.bind(QStringLiteral("DIE_COD__"), copia);
    plano.bind(QStringLiteral("PLANO"), original);
    plano.exec();
    // Another workstation deleted the original since: there is nothing to copy.
    if (plano.rowsAffected() == 0) {
        tr_->rollback();
        Mensagens::informacao(kPlanoExcluido, this);
        SelecionarPlano(0);
        return;
    }
    db::Query itens(*tr_, QStringLiteral("INSERT INTO DIETAS_ITENS (DIT_DIE__, DIT_REF__, DIT_ITE__, DIT_QTD__) SELECT :DIT_DIE__, "
                                         "DIT_REF__, DIT_ITE__, DIT_QTD__ FROM DIETAS_ITENS WHERE DIT_DIE__ = :PLANO"));
    itens.bind(QStringLiteral("DIT_DIE__"), copia);
    itens.bind(QStringLiteral("PLANO"), original);
    // The lines are copied with their meal, item and quantity under the new code.
    itens.exec();
    SelecionarPlano(copia);
    painel_->pressionarRefeicao(refeicaoInicial());
    // Like Criar Novo, the copy is left uncommitted in edit mode; Cancelar discards both inserts.
    MudaEstadoCamposPlanos(false);
    txtNome_->setFocus();
}

void PaginaPlanos::btnLocalizaPlanoClick()
{
    // The search runs on this page's transaction.
    TfrmLocalizaPlano busca(*tr_, this);
    Modal::executar(busca);
    SelecionarPlano(busca.codigo());
}

}  // namespace plano
