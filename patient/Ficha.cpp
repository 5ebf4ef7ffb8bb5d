/*
 * Holds the two constant row tables of the consultation sheet, anthropometry and exams, and hands
 * them out as spans over static storage. Table order is the on-screen row order, because the panel
 * places each row by its index in the span. Each row gives its caption, label, cell radical,
 * CONSULTAS column and lamp, what its normal-value cell does, and whether column 1 is typed into.
 * The extra rows come last in each table, numbered from 1.
 */
#include "Ficha.h"

namespace Ficha {

namespace {

// 19 rows. Idade is the only row with no lamp and no normal cell. Column 1 is not typed into for
// Idade, IMC, both % Gord. rows, CMB, AMB and GEB. Pressão Arterial is the only free-text row. The
// trailing '_' of the extra radicals keeps the row number apart from the column digit:
// "txtExtraM1_" + "1" gives "txtExtraM1_1", not "txtExtraM11".
constexpr Linha kAntropometria[] = {
    {"Idade:", "lblIdadeConsulta", "txtIdade", "CON_IDA__", nullptr, Normal::Nenhum, false, false, 0},
    {"Peso (Kg):", "lblPeso", "txtPeso", "CON_PES__", "ledPeso", Normal::Vazio, true, false, 0},
    {"Est.(cm):", "lblAltura", "txtAltura", "CON_EST__", "ledAltura", Normal::Vazio, true, false, 0},
    {"IMC:", "lblIMC", "txtIMC", "CON_IMC__", "ledIMC", Normal::ComBotao, false, false, 0},
    {"PT (mm):", "lblPT", "txtPT", "CON_PRE_T", "ledPT", Normal::ComBotao, true, false, 0},
    {"PSE (mm):", "lblPSE", "txtPSE", "CON_PRE_S", "ledPSE", Normal::Vazio, true, false, 0},
    {"% Gord. (P):", "lblGorP", "txtGorP", "CON_GOR_P", "ledGorP", Normal::Vazio, false, false, 0},
    {"Res.(ohm):", "lblRes", "txtRes", "CON_RES__", "ledRes", Normal::Vazio, true, false, 0},
    {"% Gord. (R):", "lblGorR", "txtGorR", "CON_GOR_R", "ledGorR", Normal::Vazio, false, false, 0},
    {"PB (cm):", "lblPB", "txtPB", "CON_PER_B", "ledPB", Normal::Vazio, true, false, 0},
    {"CMB (mm):", "lblCMB", "txtCMB", "CON_CMB__", "ledCMB", Normal::ComBotao, false, false, 0},
    {"AMB (mm2):", "lblAMB", "txtAMB", "CON_AMB__", "ledAMB", Normal::ComBotao, false, false, 0},
    {"CA (cm):", "lblCA", "txtCA", "CON_CIR_A", "ledCA", Normal::ComBotao, true, false, 0},
    {"Gasto Energ. Basal:", "lblGEB", "txtGEB", "CON_GEB__", "ledGEB", Normal::ComBotao, false, false, 0},
    {"Pressão Arterial:", "lblPressao", "txtPressao", "CON_PRE_A", "ledPressao", Normal::ComBotao, true, true, 0},
    {"Extra 01", "lblMedida1", "txtExtraM1_", "CON_EX1_A", "ledExtraM1", Normal::Vazio, true, false, 1},
    {"Extra 02", "lblMedida2", "txtExtraM2_", "CON_EX2_A", "ledExtraM2", Normal::Vazio, true, false, 2},
    {"Extra 03", "lblMedida3", "txtExtraM3_", "CON_EX3_A", "ledExtraM3", Normal::Vazio, true, false, 3},
    {"Extra 04", "lblMedida4", "txtExtraM4_", "CON_EX4_A", "ledExtraM4", Normal::Vazio, true, false, 4},
};

// 19 rows: 16 exams, each with a normal cell filled by the classification, then three extra rows
// whose normal cell is disabled. Column 1 is not typed into for LDL and the two Casteli rows. The
// Casteli radicals end in '_' for the same reason as the extras.
constexpr Linha kExames[] = {
    {"Glicemia de Jejum:", "lblGlicemia", "txtGlicemia", "CON_GLI_J", "ledGlicemia", Normal::Campo, true, false, 0},
    {"Glicemia 120 minutos:", "lblGlicemia120", "txtGlicemia120", "CON_GLI_2", "ledGlicemia120", Normal::Campo, true, false, 0},
    {"Insulina de Jejum:", "lblInsulina", "txtInsulina", "CON_INS__", "ledInsulina", Normal::Campo, true, false, 0},
    {"Colesterol Total:", "lblColesterol", "txtColesterol", "CON_COL_T", "ledColesterol", Normal::Campo, true, false, 0},
    {"HDL:", "lblHDL", "txtHDL", "CON_HDL__", "ledHDL", Normal::Campo, true, false, 0},
    {"LDL:", "lblLDL", "txtLDL", "CON_LDL__", "ledLDL", Normal::Campo, false, false, 0},
    {"Triglicerídeos", "lblTrigli", "txtTrigli", "CON_TRI__", "ledTrigli", Normal::Campo, true, false, 0},
    {"TSH:", "lblTSH", "txtTSH", "CON_TSH__", "ledTSH", Normal::Campo, true, false, 0},
    {"T4 Livre:", "lblT4L", "txtT4L", "CON_T4L__", "ledT4L", Normal::Campo, true, false, 0},
    {"Ácido Úrico:", "lblAcido", "txtAcido", "CON_ACI_U", "ledAcido", Normal::Campo, true, false, 0},
    {"Casteli 1:", "lblCasteli1", "txtCasteli1_", "CON_CAS_1", "ledCasteli1", Normal::Campo, false, false, 0},
    {"Casteli 2:", "lblCasteli2", "txtCasteli2_", "CON_CAS_2", "ledCasteli2", Normal::Campo, false, false, 0},
    {"Ferritina:", "lblFerritina", "txtFerritina", "CON_FER__", "ledFerritina", Normal::Campo, true, false, 0},
    {"Hemoglobina:", "lblHemoglobina", "txtHemoglobina", "CON_HEM__", "ledHemoglobina", Normal::Campo, true, false, 0},
    {"Homocisteína:", "lblHomocisteina", "txtHomocisteina", "CON_HOM__", "ledHomocisteina", Normal::Campo, true, false, 0},
    {"PCR Ultra-sensível:", "lblPCR", "txtPCR", "CON_PCR__", "ledPCR", Normal::Campo, true, false, 0},
    {"Extra 01", "lblExame1", "txtExtraE1_", "CON_EX1_E", "ledExtraE1", Normal::Vazio, true, false, 1},
    {"Extra 02", "lblExame2", "txtExtraE2_", "CON_EX2_E", "ledExtraE2", Normal::Vazio, true, false, 2},
    {"Extra 03", "lblExame3", "txtExtraE3_", "CON_EX3_E", "ledExtraE3", Normal::Vazio, true, false, 3},
};

}  // namespace

// The spans point at the static arrays, so element addresses never change. A caller may keep
// pointers to rows and subtract data() to get a row's index.
std::span<const Linha> antropometria() { return kAntropometria; }
std::span<const Linha> exames() { return kExames; }

// Zero-padded to two digits: 1 gives "Extra 01" and 12 gives "Extra 12", matching the extra rows'
// captions in the tables.
QString legendaExtraPadrao(int numero) { return QStringLiteral("Extra %1").arg(numero, 2, 10, QLatin1Char('0')); }

}  // namespace Ficha
