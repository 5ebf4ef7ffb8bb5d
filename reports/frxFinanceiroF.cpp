/*
 * Builds the payment search report and hands it its rows. frxFinanceiroF lays out a portrait page
 * where rows of qryFinanceiro are grouped by payment date and, within that, by form of payment,
 * the order r.grupos lists them in. Each row shows patient code, name and value; a total follows
 * each form, another each date, and a grand total ends the report. dadosFinanceiro passes the
 * caller's search rows to dadosPesquisa under the same source name the layout reads.
 */
#include "frxFinanceiroF.h"

#include "Blocos.h"

namespace relatorio {

namespace {

// Captions and data rows share these x positions and widths, so each caption stands exactly over
// its column.
constexpr Caixa kCodigo{19, 0, 15, 5}, kNome{36, 0, 126, 5}, kValor{164, 0, 25, 5};

Expressao valor(const char *nome) { return campo(QString::fromLatin1(nome), Formato::DoisDecimais); }
// total sums CON_VAL__ with two decimals; it serves the form footer, the date footer and the
// summary alike.
Expressao total() { return soma(QStringLiteral("CON_VAL__"), Formato::DoisDecimais); }

}  // namespace

Relatorio frxFinanceiroF()
{
    Relatorio r;
    r.nome = QStringLiteral("Pesquisa Financeira");
    r.pagina = Pagina{QPageLayout::Portrait, 10, 10, 10, 15};
    r.fonte = QStringLiteral("qryFinanceiro");
    // A date or a form that fits on a page is never split over two: rows
    // with no date above them, or a total alone at the top of a page, leave
    // the reader guessing what they belong to.
    r.grupos = {Grupo{QStringLiteral("CON_DAT_B"), true}, Grupo{QStringLiteral("CON_FOR_P"), true}};

    const Banda data{TipoBanda::CabecalhoGrupo, 6, 0,
                     {texto({1, 0, 150, 6}, "DATA:  " + campo(QStringLiteral("CON_DAT_B")), negritoItalico(10))}};
    // The column captions sit in the form header, so they repeat under every form of every date.
    const Banda forma{TipoBanda::CabecalhoGrupo, 11, 1,
                      {texto({8, 0, 150, 5}, "FORMA:  " + campo(QStringLiteral("CON_FOR_P")), negritoItalico(10)),
                       texto(descer(kCodigo, 5), "CÓDIGO", negrito(10), Horizontal::Direita),
                       texto(descer(kNome, 5), "NOME", negrito(10)),
                       texto(descer(kValor, 5), "VALOR", negrito(10), Horizontal::Direita)}};

    Texto nome = texto(kNome, campo(QStringLiteral("PAC_NOM__")), normal(10));
    // Only the name may stretch; code and value keep the row's fixed height of 5.
    nome.quebra = Quebra::Esticando;
    const Banda pagamento{TipoBanda::Dados, 5, 0,
                          {texto(kCodigo, campo(QStringLiteral("PAC_COD__")), normal(10), Horizontal::Direita), nome,
                           texto(kValor, valor("CON_VAL__"), normal(10), Horizontal::Direita)}};

    const Banda totalForma{TipoBanda::RodapeGrupo, 7, 1,
                           {texto({0, 1, 189, 5}, "TOTAL DE " + campo(QStringLiteral("CON_FOR_P")) + "   " + total(),
                                  negrito(10), Horizontal::Direita)}};
    // Here the date is printed with Formato::Data, while the group header prints the raw field.
    const Banda totalData{TipoBanda::RodapeGrupo, 13, 0,
                          {texto({3, 2, 186, 5},
                                 "TOTAL EM " + campo(QStringLiteral("CON_DAT_B"), Formato::Data) + "  " + total(),
                                 negrito(10)),
                           linha(8.5)}};
    const Banda geral{TipoBanda::Resumo, 9, 0,
                      {texto({0, 1, 189, 6}, "TOTAL GERAL " + total(), negrito(10), Horizontal::Direita)}};

    // Band order: page header, outer then inner group header, rows, inner then outer footer,
    // summary, page footer.
    r.bandas = {cabecalhoPesquisa("PESQUISA FINANCEIRA "), data, forma, pagamento, totalForma, totalData, geral,
                rodapePaginaRetrato()};
    return r;
}

// The source name must equal r.fonte, or the layout finds no rows.
Dados dadosFinanceiro(db::Transaction &tr, Tabela pagamentos)
{
    return dadosPesquisa(tr, QStringLiteral("qryFinanceiro"), std::move(pagamentos));
}

}  // namespace relatorio
