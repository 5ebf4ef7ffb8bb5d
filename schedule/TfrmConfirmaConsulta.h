#pragma once

// "Finalizar Consulta": what to do at the end of a visit — schedule the
// patient's next appointment, register the consultation's payment, or
// return. It writes nothing itself and holds no transaction.

#include "TfrmFinanceiro.h"

#include <QDateTime>
#include <QDialog>

#include <optional>

class QPushButton;

namespace db { class Database; }

class TfrmConfirmaConsulta : public QDialog {
    Q_OBJECT

public:
    // `codConsulta` is the consultation the payment belongs to (0 when the
    // patient has none). The payment proposes the patient window's fee and
    // health plan; without them (opened from the main window) "Incluir
    // Financeiro" is disabled.
    TfrmConfirmaConsulta(db::Database &banco, const QDateTime &dataAtual, int codConsulta, int codPaciente,
                         std::optional<PadraoPagamento> padraoPagamento, QWidget *pai = nullptr);

    int CodConsulta() const { return codConsulta_; }
    int CodPaciente() const { return codPaciente_; }

private:
    void btnAgendarClick();
    void btnFinanceiroClick();

    db::Database &banco_;
    const QDateTime dataAtual_;
    const int codConsulta_;
    const int codPaciente_;
    const std::optional<PadraoPagamento> padraoPagamento_;

    QPushButton *btnAgendar;
    QPushButton *btnFinanceiro;
    QPushButton *btnRetornar;
};
