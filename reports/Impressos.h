#pragma once

// Every printed report of the program, read and prepared, with the file
// name "Salvar PDF" proposes for it; or, when there is nothing to print,
// the message that says so. The windows show them in the preview, the
// command line writes their PDF.

#include "Documento.h"
#include "Historico.h"

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

namespace db { class Transaction; }

namespace relatorio {

struct Impresso {
    std::optional<Documento> documento;  // none: `aviso` says why
    QString aviso;
    QString arquivo;
};

Impresso impressoPlano(db::Transaction &transacao, int codigoConsulta);
Impresso impressoCardapio(db::Transaction &transacao, const QString &grupo);
// The history as the history window read it, of patient `codigoPaciente`.
Impresso impressoHistorico(db::Transaction &transacao, int codigoPaciente, const historico::Historico &historico);
// The history of every consultation of the patient, read in `transacao`,
// the extra rows labelled as the settings name them.
Impresso impressoHistorico(db::Transaction &transacao, int codigoPaciente);
Impresso impressoConsultas(db::Transaction &transacao, const QDate &inicial, const QDate &final);
Impresso impressoFinanceiro(db::Transaction &transacao, const QDate &inicial, const QDate &final, const QString &forma);

// The report in the preview, or its message.
void mostrar(const Impresso &impresso, QWidget *pai);

}  // namespace relatorio
