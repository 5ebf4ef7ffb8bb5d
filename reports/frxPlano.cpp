/*
 * Builds the meal-plan report and its data. frxPlano lays out a portrait page whose header repeats
 * the common header block, the patient's name and a framed caption row; each meal (PLA_REF__) then
 * opens a box, its rows give group and portions, and its footer sums PLA_CAL__ for that meal,
 * while the summary sums it for the whole plan. dadosPlano fills the three sources the layout
 * names, qryConfig, qryPaciente and qryPlano, all read in the caller's transaction.
 */
#include "frxPlano.h"

#include "Blocos.h"
#include "db/Database.h"
#include "mealplan/PlanoSql.h"

namespace relatorio {

Relatorio frxPlano()
{
    Relatorio r;
    r.nome = QStringLiteral("Plano Alimentar");
    r.pagina = Pagina{QPageLayout::Portrait, 10, 10, 10, 15};
    r.fonte = QStringLiteral("qryPlano");
    // A meal never starts at the bottom of one page and ends on the next.
    r.grupos = {Grupo{QStringLiteral("PLA_REF__"), true}};

    Banda cabecalho{TipoBanda::CabecalhoPagina, 45, 0, blocoCabecalho()};
    // The three captions share top and bottom borders; the first adds the left one and the last
    // the right one, so together they draw one framed strip.
    cabecalho.objetos << linha(26)
                      << texto({2, 28, 188, 6}, "PARA: " + campo(QStringLiteral("qryPaciente"), QStringLiteral("PAC_NOM__")),
                               negritoItalico(14))
                      << texto({0, 36, 93, 9}, "  REFEIÇÃO", negrito(12), Horizontal::Esquerda, Vertical::Centro,
                               Esquerda | Topo | Base)
                      << texto({93, 36, 55, 9}, "GRUPO", negrito(12), Horizontal::Esquerda, Vertical::Centro, Topo | Base)
                      << texto({148, 36, 42, 9}, "QUANTIDADE   ", negrito(12), Horizontal::Centro, Vertical::Centro,
                               Direita | Topo | Base);

    // The meal header draws left, right and top borders: it opens the meal's box, which the rows
    // continue and the footer's line closes.
    const Banda refeicao{TipoBanda::CabecalhoGrupo, 8, 0,
                         {texto({0, 0, 190, 8}, "    " + campo(QStringLiteral("PLA_REF__")), negrito(10),
                                Horizontal::Esquerda, Vertical::Centro, Esquerda | Direita | Topo)}};

    Texto grupo = texto({54, 0, 93, 5}, campo(QStringLiteral("PLA_ITE_D")), normal(10), Horizontal::Centro);
    grupo.quebra = Quebra::Esticando;
    // The empty text at the left and the "PORÇÃO(ÔES)" text at the right carry the box's side
    // borders down every row.
    const Banda linhaPlano{TipoBanda::Dados, 5, 0,
                           {texto({0, 0, 41, 5}, "", normal(10), Horizontal::Esquerda, Vertical::Centro, Esquerda), grupo,
                            texto({148, 0, 11, 5}, campo(QStringLiteral("PLA_QTD__")), normal(10), Horizontal::Direita),
                            texto({161, 0, 29, 5}, "PORÇÃO(ÔES)   ", normal(10), Horizontal::Direita, Vertical::Centro,
                                  Direita)}};

    // The line under each meal closes its box also when the next meal
    // starts on another page.
    const Banda totalRefeicao{
        TipoBanda::RodapeGrupo, 6, 0,
        {texto({0, 0, 13, 6}, "", normal(10), Horizontal::Esquerda, Vertical::Centro, Esquerda),
         texto({124, 0, 66, 6}, "Total de " + soma(QStringLiteral("PLA_CAL__")) + " calorias  ", negrito(10),
               Horizontal::Direita, Vertical::Centro, Direita),
         linha(6)}};

    // Its top border closes the last meal's box before the plan total.
    const Banda total{TipoBanda::Resumo, 9, 0,
                      {texto({0, 0, 190, 9}, " Total do Plano de " + soma(QStringLiteral("PLA_CAL__")) + " calorias",
                             negrito(10), Horizontal::Esquerda, Vertical::Base, Topo)}};

    r.bandas = {cabecalho, refeicao, linhaPlano, totalRefeicao, total, rodapePaginaRetrato()};
    return r;
}

Dados dadosPlano(db::Transaction &tr, int codigoPaciente, int codigoConsulta)
{
    Dados d;
    d.fontes.insert(QStringLiteral("qryConfig"), lerConfig(tr));

    // Of the patient's row only PAC_NOM__ is kept.
    db::Query paciente(tr, QStringLiteral("SELECT * FROM\nPACIENTES\nWHERE\nPAC_COD__ = :PAC_COD__;"));
    paciente.bind(QStringLiteral("PAC_COD__"), codigoPaciente);
    paciente.open();
    d.fontes.insert(QStringLiteral("qryPaciente"), lerTabela(paciente, {QStringLiteral("PAC_NOM__")}));

    // The statement and its parameter name come together from plano::sql, so the bind follows
    // whatever name the consultation's list statement uses.
    const plano::Sql &sql = plano::sql(plano::Dono::Consulta);
    db::Query lista(tr, sql.lista);
    lista.bind(sql.parametroLista, codigoConsulta);
    lista.open();
    // Only the four fields the layout reads are kept.
    d.fontes.insert(QStringLiteral("qryPlano"),
                    lerTabela(lista, {QStringLiteral("PLA_REF__"), QStringLiteral("PLA_ITE_D"), QStringLiteral("PLA_QTD__"),
                                      QStringLiteral("PLA_CAL__")}));
    return d;
}

}  // namespace relatorio
