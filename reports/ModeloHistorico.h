#pragma once

// The history grid's data: the label column "Medidas / Exames", then one
// column per consultation for the oldest fourteen, each captioned by its
// date; the columns no consultation fills are captioned "-".

#include "Historico.h"

#include <QAbstractTableModel>

#include <optional>

class ModeloHistorico : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColunasConsulta = 14;
    static constexpr int kComprimentoValor = 20;  // longer values are cut

    explicit ModeloHistorico(historico::Historico historico, QObject *pai = nullptr);

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    // The date of the consultation shown in grid column `coluna`; none for
    // the label column and the columns captioned "-".
    std::optional<QDate> dataDaColuna(int coluna) const;

    const historico::Historico &historico() const { return historico_; }

private:
    // The consultation of grid column `coluna`, or -1.
    int consulta(int coluna) const;

    historico::Historico historico_;
};
