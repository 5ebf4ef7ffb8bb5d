#pragma once

// "Data da Consulta": asks the date of a new consultation, proposing the
// start-up date and asking again for a date in the past or the future; a
// date before the patient's birth is refused. Accepted (QDialog::Accepted)
// with DataConsulta() set, or abandoned.

#include "AvaliaData.h"

#include <QDate>
#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmGeraData : public QDialog {
    Q_OBJECT

public:
    // `nascimento`: the patient's birth date; invalid when not known.
    explicit TfrmGeraData(const QDate &nascimento, QWidget *pai = nullptr);
    ~TfrmGeraData() override;

    QDate DataConsulta() const { return dataConsulta_; }

    // The open prompt, if any (cleared when it is destroyed).
    static TfrmGeraData *instancia();

private:
    void btnConfirmarClick();
    // Says why a date is refused, or asks about one in the past or the future.
    bool DataAceita(const AvaliaData::Resultado &resultado);

    QLineEdit *txtData;
    QPushButton *btnConfirmar;
    QPushButton *btnCancelar;
    QDate nascimento_;
    QDate dataConsulta_;
};
