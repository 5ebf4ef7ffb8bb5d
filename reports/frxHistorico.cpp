#include "frxHistorico.h"

#include "Blocos.h"

namespace relatorio {

namespace {

// The width of the report table's EXAME and VALOR fields.
constexpr qsizetype kComprimentoTexto = 50;

// The window labels an extra row by its caption alone; on paper it says
// whether it is a measurement or an exam.
QString rotulo(const Ficha::LinhaHistorico &l)
{
    if (l.linha->tipo != Ficha::Tipo::Extra)
        return l.rotulo;
    return (l.linha->grupo == Ficha::Grupo::Antropometria ? QStringLiteral("Medida ") : QStringLiteral("Exame ")) + l.rotulo;
}

}  // namespace

Relatorio frxHistorico()
{
    Relatorio r;
    r.nome = QStringLiteral("Histórico de Consultas");
    r.pagina = Pagina{QPageLayout::Landscape, 15, 5, 15, 5};

    // The header text over an empty line, then the title. The title has a
    // box of its own, so that a header of several lines never pushes it off.
    Texto cabecalho = texto({26, 0.25, 240, 11.4}, campo(QStringLiteral("qryConfig"), QStringLiteral("CRE_CAB__")),
                            negrito(14), Horizontal::Centro, Vertical::Topo);
    cabecalho.quebra = Quebra::NaCaixa;
    const Banda titulo{TipoBanda::Titulo, 18, 0,
                       {Imagem{{1, 0.5, 22, 17}, QStringLiteral("qryConfig"), QStringLiteral("CRE_LOG__")}, cabecalho,
                        texto({26, 11.6, 240, 6}, "HISTÓRICO DE CONSULTAS", negrito(14), Horizontal::Centro,
                              Vertical::Topo),
                        linha(18)}};
    const Banda rodape{TipoBanda::RodapePagina, 9, 0,
                       {texto({0, 0, 267, 4.5}, campo(QStringLiteral("qryConfig"), QStringLiteral("CRE_ROD__")),
                              negrito(11), Horizontal::Centro, Vertical::Centro, Topo),
                        texto({241, 4, 25, 5}, "VARIMETA", negrito(12), Horizontal::Centro)}};
    r.bandas = {titulo, rodape};
    r.cruzada = Cruzada{24,        QStringLiteral("qryHistorico"), QStringLiteral("EXAME"), QStringLiteral("DATA"),
                        QStringLiteral("VALOR"), normal(7), negrito(7), negrito(7)};
    return r;
}

Dados dadosHistorico(db::Transaction &tr, const historico::Historico &h)
{
    Tabela linhas({QStringLiteral("DATA"), QStringLiteral("EXAME"), QStringLiteral("VALOR")});
    QStringList rotulos;
    for (const Ficha::LinhaHistorico &l : h.linhas)
        rotulos << rotulo(l).left(kComprimentoTexto);
    for (qsizetype c = 0; c < h.consultas.size(); ++c)
        for (qsizetype l = 0; l < h.linhas.size(); ++l)
            linhas.acrescentar({h.consultas[c].data, rotulos[l], h.valor(int(l), int(c)).left(kComprimentoTexto)});

    Dados d;
    d.fontes.insert(QStringLiteral("qryConfig"), lerConfig(tr));
    d.fontes.insert(QStringLiteral("qryHistorico"), std::move(linhas));
    return d;
}

}  // namespace relatorio
