/*
 * Builds the pieces that report templates share. lerConfig turns the settings row into the one-row
 * source qryConfig, and dadosPesquisa puts it beside a search's rows. The portrait header and
 * footer bands read their texts and logo from qryConfig through fields named as its columns.
 */
#include "Blocos.h"

#include "db/ConfigRelatorios.h"

namespace relatorio {

Tabela lerConfig(db::Transaction &transacao)
{
    const config::LinhaConfig c = config::ler(transacao, config::Relatorios);
    // These column names are the field names that blocoCabecalho and rodapePaginaRetrato ask
    // qryConfig for, so renaming one here needs the same change there.
    Tabela t({QStringLiteral("CRE_CAB__"), QStringLiteral("CRE_ROD__"), QStringLiteral("CRE_LOG__")});
    t.acrescentar({c.cabecalho, c.rodape, c.logo});
    return t;
}

Dados dadosPesquisa(db::Transaction &transacao, const QString &fonte, Tabela linhas)
{
    Dados d;
    d.fontes.insert(QStringLiteral("qryConfig"), lerConfig(transacao));
    d.fontes.insert(fonte, std::move(linhas));
    return d;
}

Texto texto(Caixa caixa, Expressao conteudo, Fonte fonte, Horizontal h, Vertical v, unsigned lados)
{
    return Texto{caixa, std::move(conteudo), fonte, h, v, lados, Quebra::Nao};
}

// An x2 below zero runs the line to the right margin, so every line made here spans the band from
// x 0 to the margin.
Linha linha(double y) { return Linha{y, 0, -1}; }

QList<Objeto> blocoCabecalho()
{
    Texto cabecalho = texto({30, 1, 160, 23}, campo(QStringLiteral("qryConfig"), QStringLiteral("CRE_CAB__")),
                            Fonte{16, true, true, true}, Horizontal::Centro, Vertical::Centro);
    // The header text wraps inside its 23 mm box and is cut at the box's bottom; it never makes
    // the band taller.
    cabecalho.quebra = Quebra::NaCaixa;
    return {Imagem{{1, 1, 28, 23}, QStringLiteral("qryConfig"), QStringLiteral("CRE_LOG__")}, cabecalho};
}

Banda rodapePaginaRetrato()
{
    return Banda{TipoBanda::RodapePagina, 14, 0,
                 {texto({0, 0, 190, 9}, campo(QStringLiteral("qryConfig"), QStringLiteral("CRE_ROD__")), negrito(10),
                        Horizontal::Centro, Vertical::Centro, Topo),
                  texto({164, 9.5, 25, 4}, "VARIMETA", negritoItalico(8), Horizontal::Direita)}};
}

Banda cabecalhoPesquisa(const char *titulo)
{
    // In the 36 mm band, the logo and header text fill 1 to 24 mm, a line sits at 25, the title at
    // 27 to 33, and a line at 34.
    Banda b{TipoBanda::CabecalhoPagina, 36, 0, blocoCabecalho()};
    b.objetos << linha(25) << texto({0, 27, 190, 6}, titulo, negrito(12), Horizontal::Centro) << linha(34);
    return b;
}

}  // namespace relatorio
