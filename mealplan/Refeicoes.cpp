/*
 * Builds the fixed meal and food-group tables of a plan as function-local statics, so each is
 * built on its first call and then shared. The references returned, and the button and image names
 * they hold, stay valid for the whole run. grupoPorCodigo searches the group table by code and
 * returns a pointer into it. The groups' balloon texts are put together by a local helper from a
 * calorie figure and a list of examples.
 */
#include "Refeicoes.h"

namespace plano {

// Built once, on the first call. Each texto begins with a prefix that sorts, so an ascending sort
// of stored texts puts each extra right after the main meal with the same number. For example, "01
// - CAFÉ DA MANHÃ" comes before "01.1 - EXTRA 01" because a space sorts before '.', and both come
// before "02 - COLAÇÃO". The first seven entries are row 0, columns 0..6; the extras are row 1,
// columns 0..6.
const std::array<Refeicao, 14> &refeicoes()
{
    static const std::array<Refeicao, 14> lista{{
        {"btnCafe", QStringLiteral("CAFÉ MANHÃ"), QStringLiteral("01 - CAFÉ DA MANHÃ"), 0, 0},
        {"btnColocao", QStringLiteral("COLAÇÃO"), QStringLiteral("02 - COLAÇÃO"), 0, 1},
        {"btnAlmoco", QStringLiteral("ALMOÇO"), QStringLiteral("03 - ALMOÇO"), 0, 2},
        {"btnLanche", QStringLiteral("LANCHE"), QStringLiteral("04 - LANCHE"), 0, 3},
        {"btnJantar", QStringLiteral("JANTAR"), QStringLiteral("05 - JANTAR"), 0, 4},
        {"btnCeia", QStringLiteral("CEIA"), QStringLiteral("06 - CEIA"), 0, 5},
        {"btnExtra", QStringLiteral("EXTRA"), QStringLiteral("07 - EXTRA"), 0, 6},
        {"btnExtra1", QStringLiteral("EXTRA 01"), QStringLiteral("01.1 - EXTRA 01"), 1, 0},
        {"btnExtra2", QStringLiteral("EXTRA 02"), QStringLiteral("02.1 - EXTRA 02"), 1, 1},
        // Stored without the dash by every plan ever written: keep it so.
        {"btnExtra3", QStringLiteral("EXTRA 03"), QStringLiteral("03.1 EXTRA 03"), 1, 2},
        {"btnExtra4", QStringLiteral("EXTRA 04"), QStringLiteral("04.1 - EXTRA 04"), 1, 3},
        {"btnExtra5", QStringLiteral("EXTRA 05"), QStringLiteral("05.1 - EXTRA 05"), 1, 4},
        {"btnExtra6", QStringLiteral("EXTRA 06"), QStringLiteral("06.1 - EXTRA 06"), 1, 5},
        {"btnExtra7", QStringLiteral("EXTRA 07"), QStringLiteral("07.1 - EXTRA 07"), 1, 6},
    }};
    return lista;
}

namespace {
// The balloon body is a header line, then the calorie figure exactly as passed (its leading spaces
// are kept), then a blank line and the examples. Lines are separated by CRLF.
QString dica(const char *calorias, const char *exemplos)
{
    return QStringLiteral("1 PORÇÃO CONTÉM:\r\n") + QString::fromUtf8(calorias) + QStringLiteral("  CALORIAS\r\n\r\nEx.: ")
           + QString::fromUtf8(exemplos);
}
}  // namespace

const std::array<Grupo, 8> &grupos()
{
    // The groups are listed from apex to base, and each area is a band that widens as it goes
    // down. The first band spans x 153..201, y 9..45 and the last spans x 12..344, y 245..278. The
    // codes are not in table order (23, 20, 26, ...), so look a group up with grupoPorCodigo, not
    // by its index.
    static const std::array<Grupo, 8> lista{{
        {23, "imgAzul", QStringLiteral("GRUPO AZUL"), dica("              55,00", "BOMBOM, REFRIGERANTE, CERVEJA"),
         QStringLiteral("DOCES"), QColor(30, 110, 200), QRect(153, 9, 49, 37)},
        {20, "imgCinza", QStringLiteral("GRUPO CINZA"), dica("              37,00", "AZEITE, MANTEIGA, MAIONESE"),
         QStringLiteral("ÓLEOS"), QColor(150, 150, 150), QRect(134, 47, 88, 31)},
        {26, "imgMarrom", QStringLiteral("GRUPO MARROM"), dica("              20,00", "ERVILHA, FEIJÃO, SOJA"),
         QStringLiteral("LEGUMINOSAS"), QColor(140, 90, 45), QRect(115, 80, 126, 31)},
        {24, "imgVermelho", QStringLiteral("GRUPO VERMELHO"), dica("              65,00", "BIFE, OVO, MERLUZA"),
         QStringLiteral("CARNES E OVOS"), QColor(210, 35, 35), QRect(94, 113, 170, 31)},
        {21, "imgAmarelo", QStringLiteral("GRUPO AMARELO"), dica("            120,00", "IOGURTE, QUEIJO, LEITE"),
         QStringLiteral("LEITE E DERIVADOS"), QColor(250, 215, 0), QRect(74, 145, 207, 31)},
        {22, "imgLaranja", QStringLiteral("GRUPO LARANJA"), dica("              35,00", "LARANJA, UVA, MAÇA"),
         QStringLiteral("FRUTAS"), QColor(250, 140, 20), QRect(54, 179, 249, 31)},
        {25, "imgVerde", QStringLiteral("GRUPO VERDE"), dica("              38,00", "TOMATE, ALFACE, REPOLHO"),
         QStringLiteral("VERDURAS E LEGUMES"), QColor(60, 165, 60), QRect(32, 212, 291, 31)},
        {19, "imgBranco", QStringLiteral("GRUPO BRANCO"), dica("              75,00", "ARROZ, PÃO, BARRA DE CEREAIS"),
         QStringLiteral("PÃES, CEREAIS E MASSAS"), QColor(255, 255, 255), QRect(12, 245, 333, 34)},
    }};
    return lista;
}

// A linear search of the eight groups. The pointer points into the static array, so it stays
// valid; a code that no group has (0, or 27) gives nullptr.
const Grupo *grupoPorCodigo(int codigo)
{
    for (const Grupo &g : grupos())
        if (g.codigo == codigo)
            return &g;
    return nullptr;
}

}  // namespace plano
