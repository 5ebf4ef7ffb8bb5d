#pragma once

// A patient's row of PACIENTES as the patient window edits it, read and
// written without a window.

#include <QByteArray>
#include <QDate>
#include <QString>

#include "db/Trava.h"

#include <optional>

namespace db { class Transaction; }

namespace paciente {

// What a window says of a patient another workstation deleted meanwhile.
inline const QString kExcluido = QStringLiteral("O paciente não existe mais: foi excluído em outra estação.");

struct Registro {
    int codigo = 0;
    QDate inclusao, nascimento;  // an invalid date is NULL
    QString nome, sexo, cor, observacoes;
    QString endereco, cidade, estado, bairro, cep, fone1, fone2, celular, email;
    QString convenio;
    double valor = 0;
    int pesoProgramado = 0;
    QByteArray foto;
    // The progress notes; a save leaves them as stored when none, so that
    // saving the record never writes back notes another station changed.
    std::optional<QString> andamento;
    std::optional<int> idade;    // whole years today, by the database; none without a birth date
};

// The patient with that code; none when no row has it.
std::optional<Registro> ler(db::Transaction &tr, int codigo);
// Writes every field of `r` (its code included, which a new patient may
// change) into the row whose key is `chave`. Throws db::DbError when no row
// has that key: another workstation deleted it.
void gravar(db::Transaction &tr, const Registro &r, int chave);
// The provisional row of a new patient under the highest code plus one,
// dated today; returns that code. Throws when another workstation holds it.
int inserirNovo(db::Transaction &tr);
void excluir(db::Transaction &tr, int codigo);
// The progress notes alone, as a consultation's save writes them.
QString lerAndamento(db::Transaction &tr, int codigo);
void gravarAndamento(db::Transaction &tr, int codigo, const QString &andamento);
// The latest birth date the patient may have: the server's today, or the
// date of the patient's first consultation when that is earlier.
struct LimiteNascimento {
    QDate data;
    bool porConsulta = false;
};
LimiteNascimento limiteNascimento(db::Transaction &tr, int codigo);
// Locks the patient's row for an edit, until `tr` ends; with `lido`, reads
// the row as locked into it.
db::Trava travar(db::Transaction &tr, int codigo, Registro *lido = nullptr);

}  // namespace paciente
