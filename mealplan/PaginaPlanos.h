#pragma once

// The plan-template page: the selected template's code, name and group,
// the commands that create, alter, confirm, cancel, delete, search and
// duplicate templates, and the plan panel of the template's lines. The page
// runs every statement in a transaction of its own; system templates ("S")
// can be looked at and duplicated but neither altered nor deleted.

#include <QWidget>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace db {
class Database;
class Transaction;
}  // namespace db

namespace plano {

class PainelPlano;

class PaginaPlanos : public QWidget {
    Q_OBJECT
public:
    explicit PaginaPlanos(db::Database &banco, QWidget *parent = nullptr);
    ~PaginaPlanos() override;

    bool EditandoPlano() const { return editando_; }
    int codigoSelecionado() const { return codigo_; }
    PainelPlano *painel() const { return painel_; }
    db::Transaction &transacao() const { return *tr_; }

    void SelecionarPlano(int codigo);
    void MudaEstadoCamposPlanos(bool somenteLeitura);
    // Empties the three fields: no template is selected any more.
    void LimparPlano();

    void btnNovoPlanoClick();
    void btnAlterarPlanoClick();
    void btnConfirmaPlanoClick();
    void btnCancelaPlanoClick();
    void btnExcluirPlanoClick();
    void btnDuplicaPlanoClick();
    void btnLocalizaPlanoClick();

private:
    int proximoCodigo();
    QPushButton *botao(const char *nome, const QString &texto, void (PaginaPlanos::*acao)());

    std::unique_ptr<db::Transaction> tr_;
    bool editando_ = false;
    int codigo_ = 0;        // the selected template, 0 for none
    bool sistema_ = false;  // its DIE_SIS__ is "S"
    QLineEdit *txtCodigo_, *txtNome_;
    QComboBox *cboGrupo_;
    QPushButton *btnNovoPlano_, *btnAlterarPlano_, *btnExcluirPlano_, *btnLocalizaPlano_, *btnDuplicaPlano_;
    QPushButton *btnConfirmaPlano_, *btnCancelaPlano_;
    PainelPlano *painel_;
};

}  // namespace plano
