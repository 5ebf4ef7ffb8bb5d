/*
 * Describes a landscape report whose title band carries the logo, the configured header and the
 * chosen group, and eight boxes, one per entry of kListas, each fed by its own named source.
 * dadosCardapio fills those sources with one statement per box, plus the configuration table and
 * the GRUPO variable, so the source names in kListas tie the layout to the data.
 */
#include "frxCardapio.h"

#include "Blocos.h"
#include "db/Database.h"

namespace relatorio {

namespace {

struct Lista {
    // `fonte` names the source the box reads and dadosCardapio stores its rows under; `grupo` is
    // the REF_DES__ value the box's rows are selected by.
    const char *fonte, *grupo;
    double x, y;
    double base;  // where the box below, or the page's last line, begins
};

// Where each exchange group's box stands on the page.
const Lista kListas[] = {
    {"qryBranco", "GRUPO BRANCO", 0, 22, 131},        {"qryLaranja", "GRUPO LARANJA", 67.5, 22, 131},
    {"qryAzul", "GRUPO AZUL", 135, 22, 91},           {"qryAmarelo", "GRUPO AMARELO", 202, 22, 91},
    {"qryVermelho", "GRUPO VERMELHO", 135, 93, 183},  {"qryVerde", "GRUPO VERDE", 202, 93, 183},
    {"qryCinza", "GRUPO CINZA", 0, 133, 183},         {"qryMarrom", "GRUPO MARROM", 67.5, 133, 183},
};

// Each box has an 8-high header with the reference's description and calories, and a 3.4-high data
// band with the food and its portion side by side, 30 wide each.
Quadro quadro(const Lista &l)
{
    Quadro q;
    q.x = l.x;
    q.y = l.y;
    q.base = l.base;
    q.fonte = QString::fromLatin1(l.fonte);
    q.cabecalho = Banda{TipoBanda::CabecalhoGrupo, 8, 0,
                        {texto({0, 0, 60, 8},
                               campo(QStringLiteral("REF_DES__")) + "\n1 PORÇÃO = " + campo(QStringLiteral("REF_CAL__"))
                                   + " CALORIAS",
                               negrito(7), Horizontal::Centro, Vertical::Centro, Todos)}};
    Texto alimento = texto({0, 0, 30, 3.4}, campo(QStringLiteral("ITE_DES__")), normal(7), Horizontal::Esquerda, Vertical::Topo);
    Texto porcao = texto({30, 0, 30, 3.4}, campo(QStringLiteral("ITE_POR__")), normal(7), Horizontal::Esquerda, Vertical::Topo);
    alimento.quebra = porcao.quebra = Quebra::Esticando;
    q.dados = Banda{TipoBanda::Dados, 3.4, 0, {alimento, porcao}};
    return q;
}

}  // namespace

Relatorio frxCardapio()
{
    Relatorio r;
    r.nome = QStringLiteral("Cardápio");
    r.pagina = Pagina{QPageLayout::Landscape, 15, 10, 15, 10};
    Texto cabecalho = texto({26, 1, 240, 18}, campo(QStringLiteral("qryConfig"), QStringLiteral("CRE_CAB__")), negrito(16),
                            Horizontal::Centro, Vertical::Centro);
    cabecalho.quebra = Quebra::NaCaixa;
    // The 190-high title band holds the logo and header at the top, a line at 20 and, at 185, the
    // group caption on the left and a right-aligned caption.
    r.bandas = {Banda{TipoBanda::Titulo, 190, 0,
                      {Imagem{{1, 1, 23, 18}, QStringLiteral("qryConfig"), QStringLiteral("CRE_LOG__")}, cabecalho,
                       linha(20),
                       texto({0, 185, 240, 5}, "VARIMETA - GRUPO DE ALIMENTOS - " + variavel(QStringLiteral("GRUPO")),
                             negrito(11)),
                       texto({0, 185, 267, 5}, "VARIMETA", negrito(11), Horizontal::Direita, Vertical::Centro, Topo)}}};
    for (const Lista &l : kListas)
        r.quadros << quadro(l);
    return r;
}

Dados dadosCardapio(db::Transaction &tr, const QString &grupo)
{
    Dados d;
    d.fontes.insert(QStringLiteral("qryConfig"), lerConfig(tr));
    d.variaveis.insert(QStringLiteral("GRUPO"), grupo);
    for (const Lista &l : kListas) {
        // Each entry's statement keeps the items of the chosen group, bound as a parameter, whose
        // reference has the entry's fixed group text as description, in item code order.
        db::Query q(tr, QStringLiteral("SELECT REF_DES__, REF_CAL__, ITE_DES__, ITE_POR__ FROM REFERENCIAS INNER JOIN "
                                       "REFERENCIAS_ITENS\nON (REF_COD__ = ITE_REF__) WHERE ITE_GRU__ = :GRUPO AND "
                                       "REF_DES__ = '%1' ORDER BY ITE_COD__")
                            .arg(QLatin1String(l.grupo)));
        q.bind(QStringLiteral("GRUPO"), grupo);
        q.open();
        d.fontes.insert(QString::fromLatin1(l.fonte),
                        lerTabela(q, {QStringLiteral("REF_DES__"), QStringLiteral("REF_CAL__"), QStringLiteral("ITE_DES__"),
                                      QStringLiteral("ITE_POR__")}));
    }
    return d;
}

}  // namespace relatorio
