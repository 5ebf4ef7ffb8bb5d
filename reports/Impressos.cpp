/*
 * Builds each report as an Impresso. Each builder reads the rows the report needs in the caller's
 * transaction and runs preparar with the matching frx description into a Documento. It also names
 * the file from the report kind, the patient or period and, for the plan, the consultation date.
 * When the rows come back empty, aviso returns an Impresso that has no document and only carries
 * the message. mostrar consumes either kind: it opens the preview when a document is present and
 * shows the message otherwise.
 */
#include "Impressos.h"

#include "Pesquisas.h"
#include "Visualizacao.h"
#include "frxCardapio.h"
#include "frxConsulta.h"
#include "frxFinanceiroF.h"
#include "frxHistorico.h"
#include "frxPlano.h"
#include "common/Mensagens.h"
#include "db/ConfigRelatorios.h"
#include "db/Database.h"

namespace relatorio {

namespace {

const QString kNenhumRegistro = QStringLiteral("O Filtro informado não Retornou Nenhum Registro.");

// Dates in file names use dashes, and a period joins its two dates with " a ".
QString dataArquivo(const QDate &d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }
QString periodo(const QDate &di, const QDate &df) { return dataArquivo(di) + QStringLiteral(" a ") + dataArquivo(df); }

// No document and no file name, so mostrar shows only `texto`.
Impresso aviso(const QString &texto) { return Impresso{std::nullopt, texto, {}}; }

}  // namespace

Impresso impressoPlano(db::Transaction &tr, int codigoConsulta)
{
    // The plan's file name needs the consultation's patient and date, so they are read from the
    // consultation row before the plan data.
    db::Query consulta(tr, QStringLiteral("SELECT CON_PAC__, CON_DAT__ FROM CONSULTAS WHERE CON_COD__ = :CON_COD__"));
    consulta.bind(QStringLiteral("CON_COD__"), codigoConsulta);
    consulta.open();
    const int paciente = consulta.value(QStringLiteral("CON_PAC__")).asInt();
    const QDate data = consulta.value(QStringLiteral("CON_DAT__")).asDate();
    consulta.close();

    // No consultation has no plan either.
    const Dados dados = dadosPlano(tr, paciente, codigoConsulta);
    // The plan's own rows decide: an empty qryPlano means nothing to print, even when the patient
    // row was found.
    if (dados.fontes.value(QStringLiteral("qryPlano")).vazia())
        return aviso(QStringLiteral("Não existe nenhum item no Plano Alimentar atual."));
    const QString nome = dados.fontes.value(QStringLiteral("qryPaciente")).valor(0, QStringLiteral("PAC_NOM__")).toString();
    return Impresso{preparar(frxPlano(), dados), {}, nomeArquivo({QStringLiteral("Plano"), nome, dataArquivo(data)})};
}

Impresso impressoCardapio(db::Transaction &tr, const QString &grupo)
{
    // A group made only of spaces counts as no selection.
    if (grupo.trimmed().isEmpty())
        return aviso(QStringLiteral("Não existe um cardápio selecionado."));
    return Impresso{preparar(frxCardapio(), dadosCardapio(tr, grupo)), {},
                    nomeArquivo({QStringLiteral("Cardápio"), grupo})};
}

Impresso impressoHistorico(db::Transaction &tr, int codigoPaciente, const historico::Historico &h)
{
    if (h.consultas.isEmpty())
        return aviso(QStringLiteral("Não Existem Consultas para o Paciente Selecionado."));
    // Only the patient's name, for the file name, is read here; the history itself arrives already
    // read in `h`.
    const QString nome = db::Query::scalar(tr, QStringLiteral("SELECT PAC_NOM__ FROM PACIENTES WHERE PAC_COD__ = :PAC_COD__"),
                                           {{QStringLiteral("PAC_COD__"), codigoPaciente}})
                             .asString();
    return Impresso{preparar(frxHistorico(), dadosHistorico(tr, h)), {}, nomeArquivo({QStringLiteral("Histórico"), nome})};
}

Impresso impressoHistorico(db::Transaction &tr, int codigoPaciente)
{
    // The settings are read first because Ficha::historico needs them to label the anthropometry
    // and exam rows.
    const config::LinhaConfig extras = config::ler(tr, config::Antropometria | config::Exames);
    return impressoHistorico(tr, codigoPaciente, historico::ler(tr, codigoPaciente, Ficha::historico(extras)));
}

Impresso impressoConsultas(db::Transaction &tr, const QDate &inicial, const QDate &final)
{
    Tabela consultas = pesquisarConsultas(tr, inicial, final);
    if (consultas.vazia())
        return aviso(kNenhumRegistro);
    return Impresso{preparar(frxConsulta(), dadosConsulta(tr, std::move(consultas))), {},
                    nomeArquivo({QStringLiteral("Consultas"), periodo(inicial, final)})};
}

Impresso impressoFinanceiro(db::Transaction &tr, const QDate &inicial, const QDate &final, const QString &forma)
{
    Tabela pagamentos = pesquisarFinanceiro(tr, inicial, final, forma);
    if (pagamentos.vazia())
        return aviso(kNenhumRegistro);
    return Impresso{preparar(frxFinanceiroF(), dadosFinanceiro(tr, std::move(pagamentos))), {},
                    nomeArquivo({QStringLiteral("Financeiro"), periodo(inicial, final),
                                 forma == kTodasAsFormas ? QString() : forma})};
}

void mostrar(const Impresso &impresso, QWidget *pai)
{
    if (impresso.documento)
        visualizar(*impresso.documento, impresso.arquivo, pai);
    else
        Mensagens::informacao(impresso.aviso, pai);
}

}  // namespace relatorio
