#pragma once

// "Histórico do Paciente": every measurement and exam of the patient's
// consultations side by side, one column per consultation, oldest first.
// A click on a consultation's header reopens the patient window on it; the
// context menu prints the history of every consultation.
//
// The patient window opens it from "Mostrar Histórico do Paciente" through
// MostrarHistorico(janela); the window itself takes only what it needs.

#include "ficha/Ficha.h"

#include <QDate>
#include <QDialog>
#include <QList>

#include <functional>

class ModeloHistorico;
class QAction;
class QTableView;
class TfrmPaciente;

namespace db { class Transaction; }

class TfrmHistorico : public QDialog {
    Q_OBJECT

public:
    // Selects, in the patient window, the newest consultation on or before a date.
    using AbrirConsulta = std::function<void(const QDate &data)>;

    // Reads the patient's consultations in `transacao` (the patient
    // window's, which the print reads in too) under the rows `linhas`.
    // Throws db::DbError when the database refuses the reading.
    TfrmHistorico(db::Transaction &transacao, int codigoPaciente, QList<Ficha::LinhaHistorico> linhas,
                  AbrirConsulta abrirConsulta, QWidget *pai = nullptr);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void MontaGrade();
    void AjustaColunas();
    void grdHistoricoColumnClick(int coluna);
    void mniImprimirHistoricoClick();

    ModeloHistorico *modelo_;
    AbrirConsulta abrirConsulta_;
    db::Transaction &transacao_;
    int codigoPaciente_;
    QList<int> larguras_;  // each column's natural width; the grid shares its width among them

    QTableView *grdHistorico;
    QAction *mniImprimirHistorico;
};

// The history of the patient window's patient, its extra rows labelled as
// that window shows them; opening a consultation there closes the history.
void MostrarHistorico(TfrmPaciente &janela);
