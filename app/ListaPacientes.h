#pragma once

// The main window's patient list: every patient, in the configured order,
// held as plain rows so that 20,000 of them cost little to read and to show.

#include <QAbstractTableModel>
#include <QDate>
#include <QTime>
#include <vector>

namespace db { class Transaction; }

struct LinhaPaciente {
    int codigo = 0;
    QString nome, sexo, cor, fone1, fone2, celular;
    QDate nascimento, proximaConsulta;
    QTime hora;
    int idade = 0;
    bool idadeNula = true;
};

class ListaPacientes : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { ProxConsulta, Hora, Codigo, Nome, Nascimento, Idade, Sexo, Cor, Fone1, Fone2, Celular, NumColunas };

    explicit ListaPacientes(QObject *pai = nullptr);

    // The list statement: the fixed columns, then the order list chosen from
    // CRE_ORD_M (0 by name, anything else by next appointment).
    static QString instrucao(int ordem);
    void definirOrdem(int ordem) { sql_ = instrucao(ordem); }
    QString sql() const { return sql_; }

    // Reads every row again in `tr`; the search parameter is always empty,
    // so the list holds every patient.
    void atualizar(db::Transaction &tr);

    // First row, in list order, whose name begins with `texto` (as typed,
    // case-sensitive); -1 when none.
    int localizar(const QString &texto) const;

    const LinhaPaciente &linha(int i) const { return linhas_[size_t(i)]; }
    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

    static int larguraPadrao(int coluna);
    static bool oculta(int coluna);

private:
    QString sql_;
    std::vector<LinhaPaciente> linhas_;
};
