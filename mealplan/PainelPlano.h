#pragma once

// The plan panel: the pyramid, the fourteen meal buttons, the plan list
// grouped by meal, the totals and the chart of the macronutrient shares.
// One panel serves both owners of a plan (a consultation or a template);
// its statements run in the owner's transaction and it never commits.

#include "BalaoDica.h"
#include "ModeloPlano.h"
#include "PlanoSql.h"
#include "TotaisPlano.h"

#include <QPointer>
#include <QTreeView>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QLabel;

namespace db { class Transaction; }

namespace plano {

class GraficoPlano;

// The plan list, with its footer of totals under the visible columns.
class GradePlano : public QTreeView {
    Q_OBJECT
public:
    explicit GradePlano(QWidget *parent);
    ModeloPlano *modelo() const { return modelo_; }
    // The footer text under a column ("" where there is none).
    QString rodape(ModeloPlano::Coluna c) const;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    ModeloPlano *modelo_;
    QWidget *rodape_;
};

class PainelPlano : public QWidget {
    Q_OBJECT
public:
    PainelPlano(Dono dono, db::Transaction &transacao, QWidget *parent = nullptr);

    // Whether the owner is being edited, asked at every change.
    void definirEdicao(std::function<bool()> editando) { editando_ = std::move(editando); }
    bool editavel() const { return editando_ && editando_(); }

    db::Transaction &transacao() const { return tr_; }
    int codigoDono() const { return codigo_; }

    // Opens the list of an owner and refreshes the totals.
    void abrir(int codigoDono);
    // No owner: empty list, zero totals, empty chart.
    void fechar();

    QString refeicaoSelecionada() const;
    // Presses a meal's button as the user would ("CAFÉ MANHÃ" by default).
    void pressionarRefeicao(const QString &texto);

    void InsereGrupo(int grupo, const QString &refeicao);
    void AtualizaDados();

    GradePlano *grade() const { return grdGrade_; }
    ModeloPlano *modelo() const { return grdGrade_->modelo(); }
    BalaoDica *balao() const { return balao_; }
    // The balloon stands over the whole window: it goes when the panel's
    // page is left and when the owner's state changes.
    void fecharBalao();
    // The chart's bars (label, value) and their marks, in order.
    QList<QPair<QString, double>> barras() const;
    QStringList marcas() const;

public Q_SLOTS:
    void btnCafeClick(QAbstractButton *botao);
    void imgBrancoClick(int grupo);
    void imgBrancoContextPopup(int grupo, const QPoint &posicaoTela);
    void grdGradeDblClick(const QModelIndex &indice);

protected:
    void hideEvent(QHideEvent *e) override;

private:
    QWidget *criarPiramide();
    QWidget *criarRefeicoes();
    QWidget *criarTotais();
    void mostrarTotais(const Totais &t);

    Dono dono_;
    db::Transaction &tr_;
    int codigo_ = 0;
    std::function<bool()> editando_;
    QWidget *pnlPiramide_ = nullptr;
    QButtonGroup *refeicoes_ = nullptr;
    GradePlano *grdGrade_ = nullptr;
    GraficoPlano *grafico_ = nullptr;
    QPointer<BalaoDica> balao_;
    QLabel *lblTotCar_, *lblTotGor_, *lblTotPro_, *lblCalCar_, *lblCalGor_, *lblCalPro_;
    QLabel *lblPerCar_, *lblPerGor_, *lblPerPro_, *lblFerro_;
};

}  // namespace plano
