#pragma once

// The constant per-sex, per-age reference tables the classification reads.
// The main window fills them once at start-up with PreencherTabelasReferencia().

#include <QList>
#include <QString>

#include <optional>

namespace Avaliacao {

class TabelaReferencia {
public:
    // The "M" sequence for the text "M", the "F" one for any other text;
    // nothing for an age the table does not cover.
    std::optional<double> valor(const QString &sexo, int idade) const;

    int idadeInicial() const { return idadeInicial_; }
    int idadeFinal() const { return idadeInicial_ + int(masculino_.size()) - 1; }

    struct Faixa {
        int de, ate;
        double masculino, feminino;
    };
    // Every age from the first band's start to the last band's end, in order.
    void preencher(std::initializer_list<Faixa> faixas);

private:
    int idadeInicial_ = 0;
    QList<double> masculino_, feminino_;
};

extern TabelaReferencia TabelaPT;        // triceps skinfold, mm, ages 1 to 74
extern TabelaReferencia TabelaCMB;       // arm muscle circumference, mm, ages 1 to 74
extern TabelaReferencia TabelaAMB;       // arm muscle area, mm², ages 1 to 74
extern TabelaReferencia TabelaCA;        // waist circumference, cm, ages 5 to 17
extern TabelaReferencia TabelaInsulina;  // fasting insulin, ages 7 to 18

// Safe to call more than once.
void PreencherTabelasReferencia();

}  // namespace Avaliacao
