#include "frxConsulta.h"

#include "Blocos.h"

namespace relatorio {

namespace {

// The columns of the captions and of the rows under them.
constexpr Caixa kHora{1, 0, 17, 5}, kCodigo{20, 0, 15, 5}, kNome{37, 0, 95, 5}, kTelefone{134, 0, 27, 5},
    kCelular{163, 0, 27, 5};

}  // namespace

Relatorio frxConsulta()
{
    Relatorio r;
    r.nome = QStringLiteral("Pesquisa de Consultas");
    r.pagina = Pagina{QPageLayout::Portrait, 10, 10, 10, 15};
    r.fonte = QStringLiteral("qryConsultas");
    // A date that fits on a page is never split over two: rows at the top
    // of a page with no date above them leave the reader guessing it.
    r.grupos = {Grupo{QStringLiteral("PAC_CON_P"), true}};

    // The captions stand as their columns are aligned.
    const Banda data{TipoBanda::CabecalhoGrupo, 15, 0,
                     {texto({1, 1, 150, 6}, "DATA DA CONSULTA:  " + campo(QStringLiteral("PAC_CON_P")), negritoItalico(10)),
                      texto(descer(kHora, 9), "HORA", negrito(10), Horizontal::Direita),
                      texto(descer(kCodigo, 9), "CÓDIGO", negrito(10), Horizontal::Direita),
                      texto(descer(kNome, 9), "NOME", negrito(10)),
                      texto(descer(kTelefone, 9), "TELEFONE", negrito(10), Horizontal::Direita),
                      texto(descer(kCelular, 9), "CELULAR", negrito(10), Horizontal::Direita)}};

    Texto nome = texto(kNome, campo(QStringLiteral("PAC_NOM__")), normal(10));
    nome.quebra = Quebra::Esticando;
    const Banda paciente{
        TipoBanda::Dados, 5, 0,
        {texto(kHora, campo(QStringLiteral("PAC_CON_H"), Formato::Hora), normal(10), Horizontal::Direita),
         texto(kCodigo, campo(QStringLiteral("PAC_COD__")), normal(10), Horizontal::Direita), nome,
         texto(kTelefone, campo(QStringLiteral("PAC_FON_1")), normal(10), Horizontal::Direita),
         texto(kCelular, campo(QStringLiteral("PAC_CEL__")), normal(10), Horizontal::Direita)}};

    const Banda totalData{TipoBanda::RodapeGrupo, 13, 0,
                          {texto({0, 2, 190, 6}, "Total de " + contagem() + " consultas", negrito(10), Horizontal::Direita),
                           linha(11)}};
    const Banda total{TipoBanda::Resumo, 9, 0,
                      {texto({0, 1, 190, 6}, "Total de " + contagem() + " consultas", negrito(10))}};

    r.bandas = {cabecalhoPesquisa("PESQUISA DE CONSULTAS"), data, paciente, totalData, total, rodapePaginaRetrato()};
    return r;
}

Dados dadosConsulta(db::Transaction &tr, Tabela consultas)
{
    return dadosPesquisa(tr, QStringLiteral("qryConsultas"), std::move(consultas));
}

}  // namespace relatorio
