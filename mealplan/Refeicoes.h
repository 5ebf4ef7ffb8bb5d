#pragma once

// The fixed vocabulary of a meal plan: the fourteen meals and the eight
// food-exchange groups of the pyramid. Nothing here touches a widget.

#include <QColor>
#include <QRect>
#include <QString>

#include <array>

namespace plano {

struct Refeicao {
    const char *botao;    // objectName of its button
    QString legenda;      // caption of the button
    QString texto;        // what a line stores: sorting these gives the day's order
    int linha;            // 0 or 1: main meals on the first row, extras under them
    int coluna;           // 0..6
};

// In button order; the first is the meal selected at start.
const std::array<Refeicao, 14> &refeicoes();
inline const QString &refeicaoInicial() { return refeicoes().front().texto; }

struct Grupo {
    int codigo;           // REF_COD__
    const char *imagem;   // objectName of its click area
    QString titulo;       // balloon title, also the group's REF_DES__
    QString dica;         // balloon body
    QString exemplos;     // drawn inside the band where it fits
    QColor cor;
    QRect area;           // click area inside the pyramid panel
};

// From the apex down.
const std::array<Grupo, 8> &grupos();
const Grupo *grupoPorCodigo(int codigo);

}  // namespace plano
