#pragma once

// The rows of the consultation sheet: one entry per measurement or exam,
// from which the sheet builds, fills, classifies and saves its cells, and
// the history lists its rows.

#include "ficha/Classificadas.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <span>

namespace config { struct LinhaConfig; }
namespace db { class Field; }

namespace Ficha {

// Every row, in the order of the sheet (anthropometry, then exams) and of
// the history.
enum class Campo {
    Idade, Peso, Altura, IMC, PT, PSE, GorP, Res, GorR, PB, CMB, AMB, CA, GEB, Pressao,
    ExtraM1, ExtraM2, ExtraM3, ExtraM4,
    Glicemia, Glicemia120, Insulina, Colesterol, HDL, LDL, Trigli, TSH, T4L, Acido,
    Casteli1, Casteli2, Ferritina, Hemoglobina, Homocisteina, PCR,
    ExtraE1, ExtraE2, ExtraE3,
};
inline constexpr int kNumeroCampos = int(Campo::ExtraE3) + 1;

enum class Grupo { Antropometria, Exames };

enum class Tipo {
    Digitado,  // typed into column 1 while the consultation is edited
    Derivado,  // filled by the program (the age, the formulas)
    Extra      // a practice's own row, typed when the settings switch it on
};

// How a value is stored and shown.
enum class Formato { Numero, Texto };

// The "Val. Normal" cell of a row.
enum class Normal {
    Nenhum,    // no cell (the age row)
    Vazio,     // disabled, never filled
    ComBotao,  // filled by the classification, with a button to the reference table
    Campo      // filled by the classification
};

// The values a typed row accepts, bounds included: beyond them a value is a
// slip of the keyboard or a paste, and would wreck the charts and the formulas.
struct Faixa {
    double minimo, maximo;
    bool contem(double valor) const { return valor >= minimo && valor <= maximo; }
};

struct Linha {
    Campo campo;
    Grupo grupo;
    const char *legenda;    // caption shown left of the cells
    const char *rotulo;     // objectName of the caption label
    const char *radical;    // cells are radical + "1".."4", the normal cell radical + "N"
    const char *coluna;     // the column of CONSULTAS
    const char *lampada;    // objectName of the lamp, nullptr for none
    Normal normal;
    Tipo tipo;
    Formato formato;
    std::optional<Avaliacao::Linha> classificacao;
    const char *historico;  // label in the history; an extra row takes its caption
    int extra;              // 1..4 (anthropometry) or 1..3 (exams) for the extra rows, else 0
    std::optional<Faixa> faixa;  // the typed numeric rows; none for the derived and text rows

    constexpr bool entrada() const { return tipo != Tipo::Derivado; }
};

std::span<const Linha> linhas();  // all of them, in order
std::span<const Linha> antropometria();
std::span<const Linha> exames();
const Linha &linha(Campo campo);

inline QString celula(const Linha &l, int coluna) { return QLatin1String(l.radical) + QString::number(coluna); }
inline QString celulaNormal(const Linha &l) { return QLatin1String(l.radical) + QLatin1Char('N'); }

// "Extra 01" .. "Extra 04": the caption of an extra row that is not in use.
QString legendaExtraPadrao(int numero);
// Whether the settings switch an extra row on (false for the other rows).
bool extraEmUso(const Linha &l, const config::LinhaConfig &cfg);
// The caption the sheet shows: the configured name of an extra row in use,
// "Extra 0n" for one that is not, the fixed caption otherwise.
QString legenda(const Linha &l, const config::LinhaConfig &cfg);

// A stored value as the sheet and the history show it: numbers with the
// decimal comma and no grouping, texts as stored, NULL as an empty text.
QString texto(const Linha &l, const db::Field &valor);
// What a cell's text stores: a number read with the decimal comma (0 when
// empty or not a number), or the text unchanged.
QVariant valorGravado(const Linha &l, const QString &texto);
// Whether a typed cell's text may stand: empty, free text, or a number within
// the row's range.
bool aceita(const Linha &l, const QString &texto);
// Whether the text is a number outside the row's range (never for a row
// without one, nor for text that is no number).
bool foraDaFaixa(const Linha &l, const QString &texto);

// The history's rows, in order: its label (extra rows labelled as the sheet
// shows them with these settings) and the sheet row it shows.
struct LinhaHistorico {
    QString rotulo;
    const Linha *linha;
};
QList<LinhaHistorico> historico(const config::LinhaConfig &cfg);

}  // namespace Ficha
