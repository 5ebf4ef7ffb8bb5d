#pragma once

// "Data da Consulta": asks the date of a new consultation, proposing the
// start-up date and asking again for a date in the past or the future.
// Accepted (QDialog::Accepted) with DataConsulta() set, or abandoned.

#include <QDate>
#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmGeraData : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGeraData(QWidget *pai = nullptr);
    ~TfrmGeraData() override;

    QDate DataConsulta() const { return dataConsulta_; }

    // The open prompt, if any (cleared when it is destroyed).
    static TfrmGeraData *instancia();

private:
    void btnConfirmarClick();

    QLineEdit *txtData;
    QPushButton *btnConfirmar;
    QPushButton *btnCancelar;
    QDate dataConsulta_;
};
