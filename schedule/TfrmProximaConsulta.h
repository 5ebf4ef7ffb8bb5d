#pragma once

// "Próxima Consulta": the date and time of a patient's next appointment,
// kept in the patient's row (one appointment per patient; scheduling again
// replaces it). Opened from the closing chooser only.

#include "JanelaGravacao.h"

#include <QDateTime>

class QLineEdit;
class QPushButton;

class TfrmProximaConsulta : public JanelaGravacao {
    Q_OBJECT

public:
    // Reads the stored appointment; without one it proposes `dataAtual`,
    // the start-up date and time of day.
    TfrmProximaConsulta(db::Database &banco, const QDateTime &dataAtual, int codPaciente, QWidget *pai = nullptr);

private:
    void btnConfirmarClick();
    void GravarAgendamento(const QDate &data, const QTime &hora);

    const int codPaciente_;

    QLineEdit *txtData;
    QLineEdit *txtHora;
    QPushButton *btnConfirmar;
    QPushButton *btnCancelar;
};
