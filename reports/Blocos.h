#pragma once

// What every report carries: the practice's header text, footer text and
// logo from the settings row, and the blocks of the portrait reports.

#include "Descricao.h"
#include "Motor.h"
#include "Tabela.h"

namespace db { class Transaction; }

namespace relatorio {

// The settings row as the data source qryConfig (CRE_CAB__, CRE_ROD__, CRE_LOG__).
Tabela lerConfig(db::Transaction &transacao);
// qryConfig beside the rows of a period search under the name `fonte`.
Dados dadosPesquisa(db::Transaction &transacao, const QString &fonte, Tabela linhas);

// The header block of the portrait reports: the logo and the header text.
QList<Objeto> blocoCabecalho();
// The page footer of the portrait reports (14 mm).
Banda rodapePaginaRetrato();
// The page header of the period reports (36 mm) under the given title.
Banda cabecalhoPesquisa(const char *titulo);

// Shorthands for the templates: a text in a box, a line across.
Texto texto(Caixa caixa, Expressao conteudo, Fonte fonte, Horizontal h = Horizontal::Esquerda,
            Vertical v = Vertical::Centro, unsigned lados = Nenhum);
Linha linha(double y);
// The same box `y` millimetres down its band: a caption over its column.
inline Caixa descer(Caixa c, double y)
{
    c.y = y;
    return c;
}

inline Fonte normal(double pontos) { return Fonte{pontos, false, false, false}; }
inline Fonte negrito(double pontos) { return Fonte{pontos, true, false, false}; }
inline Fonte negritoItalico(double pontos) { return Fonte{pontos, true, true, false}; }

}  // namespace relatorio
