#pragma once

// The plan's lines grouped by meal, as the plan list shows them: one
// top-level row per meal (in text order, which is the day's order) carrying
// the meal's energy, its lines under it in the statement's order.

#include <QAbstractItemModel>
#include <QString>
#include <QVector>

namespace plano {

struct Linha {
    int codigo = 0;       // PLA_COD__ (or DIT_COD__)
    QString refeicao;     // PLA_REF__
    QString item;         // PLA_ITE_D
    QString unidade;      // PLA_UNI__
    double quantidade = 0;
    double calorias = 0, carboidratos = 0, gorduras = 0, proteinas = 0, ferro = 0;
};

class ModeloPlano : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Coluna { Item, Quantidade, Unidade, Calorias, Carboidratos, Gorduras, Proteinas, Ferro, Refeicao, NColunas };

    using QAbstractItemModel::QAbstractItemModel;

    void definirLinhas(QVector<Linha> linhas);
    void limpar() { definirLinhas({}); }
    bool vazio() const { return linhas_.isEmpty(); }

    // The line under an index; nullptr for a meal row.
    const Linha *linha(const QModelIndex &indice) const;
    int quantidadeRefeicoes() const { return int(refeicoes_.size()); }
    QString refeicao(int i) const { return refeicoes_.at(i).texto; }
    // "-> TOTAL DE CALORIAS: 1.234,00"
    QString totalRefeicao(int i) const;
    // Footer sums of the numeric columns.
    double total(Coluna c) const;
    static double valor(const Linha &l, Coluna c);
    static bool oculta(Coluna c) { return c >= Carboidratos; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct GrupoRefeicao {
        QString texto;
        QVector<int> linhas;  // indices into linhas_
        double calorias = 0;
    };
    QVector<Linha> linhas_;
    QVector<GrupoRefeicao> refeicoes_;
};

}  // namespace plano
