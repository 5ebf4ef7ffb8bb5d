#pragma once

// The template search window: every template at first, then those of a
// group and/or whose name contains a text. Returns the chosen code (0 for
// none). Reads in the template page's transaction.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableView;

namespace db { class Transaction; class Query; }

namespace plano {

class ModeloBusca;

class TfrmLocalizaPlano : public QDialog {
    Q_OBJECT
public:
    TfrmLocalizaPlano(db::Transaction &transacao, QWidget *parent = nullptr);
    int codigo() const { return codigo_; }

    void btnLocalizarClick();
    void btnConfirmarClick();
    void btnCancelarClick();

private:
    void carregar(db::Query &q);

    db::Transaction &tr_;
    int codigo_ = 0;
    QComboBox *cboGrupo_;
    QLineEdit *txtDescricao_;
    QTableView *grdPlanos_;
    ModeloBusca *modelo_;
};

}  // namespace plano
