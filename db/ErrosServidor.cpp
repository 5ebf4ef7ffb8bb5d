/*
 * Turns a refused statement's error codes into text for the user: a Portuguese instruction
 * followed by the server's own text as detail, or the server's text alone. userText walks the
 * codes in the order the server gave them and looks each up in kOrientacoes; the first code found
 * there picks the instruction.
 */
#include "ErrosServidor.h"

#include <ibase.h>

namespace db {

namespace {

struct Orientacao {
    long long codigo;
    const char *texto;
};

const char *const kDuplicado =
    "Já existe um cadastro com este código. Informe outro código e confirme novamente.";
const char *const kObrigatorio =
    "Um campo obrigatório ficou em branco. Preencha-o e confirme novamente.";
const char *const kCaractere =
    "O texto tem um caractere que o banco de dados não aceita (um símbolo copiado de outro programa, por exemplo). "
    "Retire esse caractere e tente novamente.";
const char *const kLongo = "O texto é mais longo do que o campo aceita. Encurte-o e tente novamente.";
const char *const kTravado =
    "Este registro está sendo alterado em outra estação. Espere que lá a alteração seja confirmada ou cancelada "
    "e tente novamente.";

// Several codes share one text: a duplicate key may arrive as either duplicate code, and all three
// conflict codes read as the row being held elsewhere.
const Orientacao kOrientacoes[] = {
    {isc_unique_key_violation, kDuplicado},
    {isc_no_dup, kDuplicado},
    {isc_not_valid, kObrigatorio},
    {isc_transliteration_failed, kCaractere},
    {isc_string_truncation, kLongo},
    {isc_lock_conflict, kTravado},
    {isc_update_conflict, kTravado},
    {isc_deadlock, kTravado},
};

}  // namespace

QString userText(const std::vector<long long> &codes, const QString &serverText)
{
    // The outer loop runs over the server's codes, so their order decides: with codes {X, Y}, both
    // in the table, X's text wins whatever the table order.
    for (const long long codigo : codes)
        for (const Orientacao &o : kOrientacoes)
            if (o.codigo == codigo)
                return QString::fromUtf8(o.texto) + QStringLiteral("\n\nDetalhe: ") + serverText;
    // No known code, or an empty list, leaves the server's text unchanged.
    return serverText;
}

}  // namespace db
