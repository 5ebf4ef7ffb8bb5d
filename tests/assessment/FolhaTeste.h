#pragma once

// A stand-in for the consultation sheet of the patient window, built from
// the same table of rows: the same objectNames (column-1 cells, reference
// fields, lamps, sex and colour), with the assessment attached as the
// patient window attaches it.

#include <QWidget>

class AvaliacaoConsulta;
class QLineEdit;

class FolhaTeste : public QWidget {
public:
    // The reference fields carry their buttons where the sheet's do.
    FolhaTeste();

    QLineEdit *campo(const QString &nome) const;
    QString texto(const QString &nome) const;
    bool lampadaAcesa(const QString &nome) const;
    void definirPaciente(const QString &sexo, const QString &cor, const QString &idade);
    // Focus leaving a cell for another control of the window.
    void sair(const QString &nome);

    bool editandoConsulta = false;
    AvaliacaoConsulta *avaliacao = nullptr;
};
