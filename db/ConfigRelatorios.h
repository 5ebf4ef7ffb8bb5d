#pragma once

// The single settings row of CONFIG_RELATORIOS: the one reader and writer
// every subsystem goes through, and the blank logo that stands in for an
// empty one.

#include "Trava.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace db { class Transaction; }

namespace config {

// The reference a child's BMI is read against, practice-wide.
enum class ReferenciaInfantil { Cdc2000 = 0, Oms2006_2007 = 1 };

struct LinhaConfig {
    bool existe = false;  // false: the table was empty; the next write inserts
    int codigo = 0;       // CE_COD__ as read
    QString cabecalho, rodape;
    QByteArray logo;
    std::array<bool, 4> usoAntropometria{};
    std::array<QString, 4> nomeAntropometria;
    std::array<bool, 3> usoExames{};
    std::array<QString, 3> nomeExames;
    int ordem = 0;        // 0 by name; anything else by next appointment
    ReferenciaInfantil referenciaInfantil = ReferenciaInfantil::Cdc2000;
};

// Groups of columns, so that a reader fetches only what it shows (the logo
// is a blob) and a settings section writes only what it edits.
enum Parte : unsigned {
    Relatorios = 1,     // header, footer, logo
    OrdemLista = 2,     // the main list's order
    Antropometria = 4,  // the four extra measurements: flags and names
    Exames = 8,         // the three extra exams: flags and names
    Referencia = 16,    // the children's BMI reference
    Geral = Relatorios | OrdemLista | Referencia,  // what the settings window's general section edits
    Todas = Relatorios | OrdemLista | Antropometria | Exames | Referencia,
};

// The first row of CONFIG_RELATORIOS; only the columns of `partes` are
// filled, the others keep their defaults.
LinhaConfig ler(db::Transaction &tr, unsigned partes = Todas);
// Updates the columns of `partes` of the row by the key it was read with,
// or inserts the whole row when there was none. Does not commit.
void gravar(db::Transaction &tr, const LinhaConfig &linha, unsigned partes = Todas);

// Locks the row for a settings section's edit, until `tr` ends. With no
// row there is nothing to lock: the section's confirmation inserts it.
db::Trava travar(db::Transaction &tr);

// A one-pixel white 24-bit Windows bitmap at 11811 pixels per metre.
QByteArray logoBranco();

}  // namespace config
