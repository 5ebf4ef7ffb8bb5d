/*
 * A two-level item model: each top-level row is a meal, and its children are that meal's lines. An
 * index's internal id tells the levels apart: 0 for a meal row, and the meal index plus one for a
 * line, so parent and linha recover the meal from the id alone. definirLinhas rebuilds the groups
 * and their energy sums inside a model reset; the other methods only read linhas_ and refeicoes_.
 */
#include "ModeloPlano.h"

#include "common/Formatos.h"

#include <QFont>
#include <QMap>

namespace plano {

void ModeloPlano::definirLinhas(QVector<Linha> linhas)
{
    beginResetModel();
    linhas_ = std::move(linhas);
    refeicoes_.clear();
    // A meal text sorts the day in order ("01 - ..." < "01.1 - ..." < "02 - ...").
    QMap<QString, int> porTexto;
    for (int i = 0; i < linhas_.size(); ++i)
        porTexto.insert(linhas_[i].refeicao, 0);
    int n = 0;
    for (auto it = porTexto.begin(); it != porTexto.end(); ++it) {
        // Numbering after all keys are in gives each meal its position in sorted order.
        it.value() = n++;
        refeicoes_.append({it.key(), {}, 0});
    }
    for (int i = 0; i < linhas_.size(); ++i) {
        GrupoRefeicao &g = refeicoes_[porTexto.value(linhas_[i].refeicao)];
        g.linhas.append(i);
        // Each line joins exactly one group, in the order of linhas_, and this fixes the order of
        // the children.
        g.calorias += linhas_[i].calorias;
    }
    endResetModel();
}

const Linha *ModeloPlano::linha(const QModelIndex &indice) const
{
    // Expects an index of this model; an invalid index or a meal row has no line.
    if (!indice.isValid() || indice.internalId() == 0)
        return nullptr;
    const GrupoRefeicao &g = refeicoes_.at(int(indice.internalId()) - 1);
    return &linhas_.at(g.linhas.at(indice.row()));
}

QString ModeloPlano::totalRefeicao(int i) const
{
    return QStringLiteral("-> TOTAL DE CALORIAS: ") + Formatos::doisDecimais(refeicoes_.at(i).calorias);
}

double ModeloPlano::valor(const Linha &l, Coluna c)
{
    switch (c) {
    case Quantidade: return l.quantidade;
    case Calorias: return l.calorias;
    case Carboidratos: return l.carboidratos;
    case Gorduras: return l.gorduras;
    case Proteinas: return l.proteinas;
    case Ferro: return l.ferro;
    // Text columns count as 0, so total of one of them is 0.
    default: return 0;
    }
}

double ModeloPlano::total(Coluna c) const
{
    double soma = 0;
    for (const Linha &l : linhas_)
        soma += valor(l, c);
    return soma;
}

QModelIndex ModeloPlano::index(int row, int column, const QModelIndex &parent) const
{
    if (column < 0 || column >= NColunas || row < 0)
        return {};
    if (!parent.isValid())
        return row < refeicoes_.size() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    // Only meal rows have children; a row past the meal's line count gets an invalid index.
    if (parent.internalId() != 0 || row >= refeicoes_.at(parent.row()).linhas.size())
        return {};
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex ModeloPlano::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return {};
    return createIndex(int(child.internalId()) - 1, 0, quintptr(0));
}

int ModeloPlano::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(refeicoes_.size());
    // Children hang only off column 0 of a meal row, as tree views expect.
    if (parent.internalId() == 0 && parent.column() == 0)
        return int(refeicoes_.at(parent.row()).linhas.size());
    return 0;
}

int ModeloPlano::columnCount(const QModelIndex &) const { return NColunas; }

QVariant ModeloPlano::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const auto c = Coluna(index.column());
    if (index.internalId() == 0) {
        const GrupoRefeicao &g = refeicoes_.at(index.row());
        // A meal row shows its capitalised text and calorie total under Item and its plain text
        // under Refeicao; the other columns are blank, and every column is bold.
        if (role == Qt::DisplayRole && (c == Item || c == Refeicao))
            return c == Item ? g.texto.toUpper() + QStringLiteral("      ") + totalRefeicao(index.row()) : g.texto;
        if (role == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    const Linha &l = *linha(index);
    if (role == Qt::DisplayRole) {
        switch (c) {
        case Item: return l.item;
        case Unidade: return l.unidade;
        case Refeicao: return l.refeicao;
        // Numeric columns show two decimals and are right-aligned below.
        default: return Formatos::doisDecimais(valor(l, c));
        }
    }
    if (role == Qt::TextAlignmentRole && c != Item && c != Unidade && c != Refeicao)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModeloPlano::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *legendas[NColunas] = {"Item", "Quant.", "Unidade", "Cal.", "Carb.",
                                             "Gord.", "Prot.", "Ferro", "REFEIÇÃO"};
    return QString::fromUtf8(legendas[section]);
}

Qt::ItemFlags ModeloPlano::flags(const QModelIndex &index) const
{
    // Rows can be selected but never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace plano
