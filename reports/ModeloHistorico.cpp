/*
 * Presents a historico::Historico, held by value, as a flat table: one row per history line, with
 * column 0 holding its label and columns 1 to 14 the consultations in the order consultas holds
 * them. consulta maps a grid column to a consultation index. data, headerData and dataDaColuna all
 * go through it, so they agree on which columns are empty.
 */
#include "ModeloHistorico.h"

#include "common/Formatos.h"

ModeloHistorico::ModeloHistorico(historico::Historico historico, QObject *pai)
    : QAbstractTableModel(pai), historico_(std::move(historico))
{
}

int ModeloHistorico::rowCount(const QModelIndex &pai) const { return pai.isValid() ? 0 : int(historico_.linhas.size()); }

int ModeloHistorico::columnCount(const QModelIndex &pai) const { return pai.isValid() ? 0 : 1 + kColunasConsulta; }

int ModeloHistorico::consulta(int coluna) const
{
    const int n = coluna - 1;
    // Column 3 gives consultation 2 when at least three exist; column 0, columns past 14 and
    // columns after the last consultation give -1.
    return n >= 0 && n < kColunasConsulta && n < historico_.consultas.size() ? n : -1;
}

QVariant ModeloHistorico::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid())
        return {};
    if (papel == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (papel != Qt::DisplayRole)
        return {};
    if (indice.column() == 0)
        return historico_.linhas[indice.row()].rotulo;
    const int n = consulta(indice.column());
    // A 25-character value shows only its first 20 characters.
    return n < 0 ? QString() : historico_.valor(indice.row(), n).left(kComprimentoValor);
}

QVariant ModeloHistorico::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (secao == 0)
        return QStringLiteral("Medidas / Exames");
    const int n = consulta(secao);
    return n < 0 ? QStringLiteral("-") : Formatos::data(historico_.consultas[n].data);
}

std::optional<QDate> ModeloHistorico::dataDaColuna(int coluna) const
{
    const int n = consulta(coluna);
    if (n < 0 || !historico_.consultas[n].data.isValid())
        return std::nullopt;
    return historico_.consultas[n].data;
}
