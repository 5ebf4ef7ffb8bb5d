#pragma once

// A consultation's row of CONSULTAS as the sheet shows and edits it, read
// and written without a window.

#include "db/Trava.h"
#include "ficha/Ficha.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace db { class Transaction; }

namespace consulta {

struct Registro {
    int codigo = 0;
    QDate data;
    QString cardapio;
    // Every row of the sheet as its cells show it (Ficha::texto).
    std::array<QString, Ficha::kNumeroCampos> valores;

    QString &operator[](Ficha::Campo c) { return valores[std::size_t(c)]; }
    const QString &operator[](Ficha::Campo c) const { return valores[std::size_t(c)]; }
};

// The patient's newest four consultations on or before `ate` (all of them
// when `ate` is invalid), newest first; of one date, the highest code first.
QList<Registro> lerUltimas(db::Transaction &tr, int paciente, const QDate &ate = {});
// Writes every row of the sheet and the cardápio. Throws db::DbError when the
// row is gone: another workstation deleted it.
void gravar(db::Transaction &tr, const Registro &r);
// Creates the patient's consultation of `data`, with the age on that date
// from `nascimento`, and the cardápio and a copy of the plan of the latest
// consultation before it; returns its code. Nothing is committed.
int inserir(db::Transaction &tr, int paciente, const QDate &nascimento, const QDate &data);
void excluir(db::Transaction &tr, int codigo);
// Locks the consultation's row for an edit, until `tr` ends.
db::Trava travar(db::Transaction &tr, int codigo);

}  // namespace consulta
