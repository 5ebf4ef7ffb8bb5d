/*
 * Defines the five shared reference tables and fills them. Each table keeps one value per single
 * year of age for each sex, expanded from bands of ages, with the first band's start as the index
 * origin. PreencherTabelasReferencia gives every table its list of bands through preencher, which
 * empties the table before refilling it, so a second call rebuilds the same contents. valor reads
 * a value back by subtracting that origin from the age.
 */
#include "TabelasReferencia.h"

namespace Avaliacao {

TabelaReferencia TabelaPT;
TabelaReferencia TabelaCMB;
TabelaReferencia TabelaAMB;
TabelaReferencia TabelaCA;
TabelaReferencia TabelaInsulina;

std::optional<double> TabelaReferencia::valor(const QString &sexo, int idade) const
{
    // The age becomes an index counted from the first age filled. TabelaPT starts at 1, so
    // valor("F", 30) looks at index 29, which lies in the band 25 to 34 and gives 34. Ages 0 and
    // 75 fall outside and give nothing.
    const int i = idade - idadeInicial_;
    if (i < 0 || i >= masculino_.size())
        return std::nullopt;
    // Both lists are filled together to the same length, so the bound checked on the male list
    // also holds for the female one.
    return sexo == QLatin1String("M") ? masculino_[i] : feminino_[i];
}

void TabelaReferencia::preencher(std::initializer_list<Faixa> faixas)
{
    masculino_.clear();
    feminino_.clear();
    // Only the first band sets the origin, and later bands are appended in the order given. They
    // must follow on from one another with no gap or overlap, so that index i means age
    // idadeInicial_ + i.
    idadeInicial_ = faixas.begin()->de;
    for (const Faixa &f : faixas) {
        // A band covers de through ate inclusive, so {19, 24, ...} adds six ages that share one
        // pair of values.
        for (int idade = f.de; idade <= f.ate; ++idade) {
            masculino_.append(f.masculino);
            feminino_.append(f.feminino);
        }
    }
}

void PreencherTabelasReferencia()
{
    // Triceps: 90th percentile; arm muscle circumference and area: 95th
    // percentile of the upper-arm norms, spread over single years.
    TabelaPT.preencher({{1, 1, 14, 14},   {2, 2, 14, 15},   {3, 3, 14, 14},   {4, 4, 12, 14},
                        {5, 5, 14, 15},   {6, 6, 13, 14},   {7, 7, 15, 16},   {8, 8, 13, 18},
                        {9, 9, 17, 20},   {10, 10, 18, 23}, {11, 11, 20, 24}, {12, 12, 22, 23},
                        {13, 13, 22, 26}, {14, 14, 21, 26}, {15, 15, 18, 25}, {16, 16, 16, 26},
                        {17, 17, 16, 30}, {18, 18, 20, 26}, {19, 24, 20, 30}, {25, 34, 20, 34},
                        {35, 44, 20, 35}, {45, 54, 20, 36}, {55, 64, 19, 36}, {65, 74, 19, 34}});
    // Each entry reads {first age, last age, male value, female value}. Ages 1 to 18 get one band
    // each, and adults come in ten-year bands up to 74.
    TabelaCMB.preencher({{1, 1, 147, 143},   {2, 2, 150, 147},   {3, 3, 153, 152},   {4, 4, 159, 157},
                         {5, 5, 169, 165},   {6, 6, 177, 171},   {7, 7, 190, 176},   {8, 8, 187, 194},
                         {9, 9, 202, 198},   {10, 10, 221, 197}, {11, 11, 230, 223}, {12, 12, 241, 220},
                         {13, 13, 245, 240}, {14, 14, 264, 247}, {15, 15, 272, 244}, {16, 16, 296, 249},
                         {17, 17, 312, 257}, {18, 18, 324, 245}, {19, 24, 321, 249}, {25, 34, 326, 264},
                         {35, 44, 327, 272}, {45, 54, 326, 274}, {55, 64, 320, 280}, {65, 74, 306, 279}});
    // Uses the same age bands as the circumference table, so both cover ages 1 to 74 with 74
    // entries per sex.
    TabelaAMB.preencher({{1, 1, 1720, 1621},   {2, 2, 1787, 1727},   {3, 3, 1853, 1846},   {4, 4, 2008, 1958},
                         {5, 5, 2285, 2159},   {6, 6, 2493, 2323},   {7, 7, 2886, 2469},   {8, 8, 2788, 2996},
                         {9, 9, 3257, 3112},   {10, 10, 3882, 3093}, {11, 11, 4226, 3953}, {12, 12, 4640, 3847},
                         {13, 13, 4794, 4568}, {14, 14, 5530, 4850}, {15, 15, 5900, 4756}, {16, 16, 6980, 4946},
                         {17, 17, 7726, 5251}, {18, 18, 8355, 4767}, {19, 24, 8200, 4940}, {25, 34, 8436, 5541},
                         {35, 44, 8488, 5877}, {45, 54, 8458, 5964}, {55, 64, 8149, 6247}, {65, 74, 7453, 6214}});
    // 90th percentile of the children's waist tables.
    TabelaCA.preencher({{5, 5, 59, 57},   {6, 6, 61, 60},   {7, 7, 61, 64},   {8, 8, 75, 73},   {9, 9, 77, 73},
                        {10, 10, 88, 75}, {11, 11, 90, 83}, {12, 12, 89, 83}, {13, 13, 95, 94}, {14, 14, 99, 96},
                        {15, 15, 99, 88}, {16, 16, 97, 93}, {17, 17, 90, 86}});
    // Ages 7 to 18, one band per year, which gives twelve entries per sex.
    TabelaInsulina.preencher({{7, 7, 7.5, 4.1},    {8, 8, 7.9, 6.7},    {9, 9, 8.3, 9.3},    {10, 10, 8.7, 12.0},
                              {11, 11, 10.4, 12.6}, {12, 12, 12.2, 13.3}, {13, 13, 13.0, 14.1}, {14, 14, 13.7, 14.9},
                              {15, 15, 12.6, 14.3}, {16, 16, 11.4, 13.7}, {17, 17, 9.1, 12.6},  {18, 18, 8.0, 12.0}});
}

}  // namespace Avaliacao
