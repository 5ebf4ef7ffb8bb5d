#pragma once

// "Dados Financeiros da Consulta": how a consultation was paid (date,
// amount, form of payment, notes), kept in the consultation's own row, so
// registering again replaces it. Opened from the closing chooser only.

#include "JanelaGravacao.h"

#include <QDateTime>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The patient window's fee and health-plan boxes as they show: what a
// consultation not yet paid is proposed.
struct PadraoPagamento {
    QString valor;     // the fee box's text, "1.234,50"
    QString convenio;  // the health-plan box's text, often not a form of the list
};

class TfrmFinanceiro : public JanelaGravacao {
    Q_OBJECT

public:
    TfrmFinanceiro(db::Database &banco, const QDateTime &dataAtual, int codConsulta, const PadraoPagamento &padrao,
                   QWidget *pai = nullptr);

private:
    void PreencherPagamento(const QDateTime &dataAtual, const PadraoPagamento &padrao);
    void DefinirForma(const QString &forma);
    void btnConfirmarClick();
    void GravarPagamento(const QDate &data);

    const int codConsulta_;

    QLineEdit *txtData;
    QLineEdit *txtValor;
    QComboBox *cboForma;
    QPlainTextEdit *txtObs;
    QPushButton *btnConfirmar;
    QPushButton *btnCancelar;
};
