#pragma once

// A patient's history: every row of the consultation sheet for each of the
// patient's consultations, oldest first. The history window shows the first
// fourteen consultations of it; the printed history all of them.

#include "ficha/Ficha.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace db { class Transaction; }

namespace historico {

struct Consulta {
    int codigo = 0;
    QDate data;
    // By Ficha::Campo: the stored value as the sheet shows it, uncut.
    std::array<QString, Ficha::kNumeroCampos> valores;
};

struct Historico {
    QList<Ficha::LinhaHistorico> linhas;  // the rows, labelled, in the sheet's order
    QList<Consulta> consultas;            // by date, then code

    const QString &valor(int linha, int consulta) const
    {
        return consultas[consulta].valores[std::size_t(linhas[linha].linha->campo)];
    }
};

// Reads the patient's consultations in `transacao` (the patient window's,
// so that the history shows what that window sees) under the rows `linhas`.
Historico ler(db::Transaction &transacao, int codigoPaciente, QList<Ficha::LinhaHistorico> linhas);

}  // namespace historico
