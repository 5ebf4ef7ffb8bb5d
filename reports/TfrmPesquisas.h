#pragma once

// "Pesquisas de Consultas / Financeiro": the patients whose next
// appointment falls in a period, and the payments received in a period,
// each printed as a report. It only reads, in a transaction of its own that
// is rolled back after every search, so none stays open.

#include "db/Database.h"
#include "reports/Impressos.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

class TfrmPesquisas : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPesquisas(db::Database &banco, QWidget *pai = nullptr);

private:
    void btnImprimeConsultaClick();
    void btnImprimeFinanceiroClick();
    // The period of two date fields, or the message and the focus of the
    // first field that fails.
    bool LePeriodo(QLineEdit *inicial, QLineEdit *final, QDate &di, QDate &df);
    // Runs a search and prepares its report; the transaction is rolled
    // back whatever happens.
    relatorio::Impresso Pesquisa(const std::function<relatorio::Impresso()> &ler);

    db::Transaction transacao_;
    QLineEdit *txtConsultaI, *txtConsultaF, *txtFinanceiroI, *txtFinanceiroF;
    QComboBox *txtForma;
    QPushButton *btnImprimeConsulta, *btnImprimeFinanceiro, *btnSair;
};
