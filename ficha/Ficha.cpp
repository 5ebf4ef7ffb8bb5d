/*
 * Holds the sheet's rows in one constant table, kLinhas, whose entries sit in Campo order, and
 * answers questions about them. Compile-time checks keep that order and make each typed numeric
 * row carry a range, so linha() can index the table directly and the group spans can split it at
 * the first exam. The other functions read an entry together with the practice's settings, to pick
 * captions, or with a cell's text or stored value, to show, store and range-check it.
 */
#include "Ficha.h"

#include "common/Formatos.h"
#include "db/ConfigRelatorios.h"
#include "db/Database.h"

namespace Ficha {

namespace {

using C = Campo;
using N = Normal;
using T = Tipo;
using L = Avaliacao::Linha;
// Short aliases keep each table entry on one line; the group also decides which settings arrays an
// extra row reads.
constexpr Grupo A = Grupo::Antropometria, E = Grupo::Exames;
constexpr Formato Num = Formato::Numero, Txt = Formato::Texto;
// Sem is the absent classification and Livre the absent range, used by rows that are derived or
// stored as text.
constexpr std::optional<Avaliacao::Linha> Sem;
constexpr std::optional<Faixa> Livre;
// A practice's own row measures whatever it names: only what no measure is.
constexpr Faixa kExtra{0, 100000};

// row, group, caption, caption label, cell radical, column, lamp, normal cell, kind, format,
// classification, history label, extra slot, accepted values
constexpr Linha kLinhas[] = {
    {C::Idade, A, "Idade:", "lblIdadeConsulta", "txtIdade", "CON_IDA__", nullptr, N::Nenhum, T::Derivado, Num, Sem, "Idade", 0, Livre},
    {C::Peso, A, "Peso (Kg):", "lblPeso", "txtPeso", "CON_PES__", "ledPeso", N::Vazio, T::Digitado, Num, Sem, "Peso", 0, Faixa{0, 700}},
    {C::Altura, A, "Est.(cm):", "lblAltura", "txtAltura", "CON_EST__", "ledAltura", N::Vazio, T::Digitado, Num, Sem, "Estatura", 0, Faixa{0, 300}},
    {C::IMC, A, "IMC:", "lblIMC", "txtIMC", "CON_IMC__", "ledIMC", N::ComBotao, T::Derivado, Num, L::IMC, "IMC", 0, Livre},
    {C::PT, A, "PT (mm):", "lblPT", "txtPT", "CON_PRE_T", "ledPT", N::ComBotao, T::Digitado, Num, L::PT, "Prega Triciptal", 0, Faixa{0, 100}},
    {C::PSE, A, "PSE (mm):", "lblPSE", "txtPSE", "CON_PRE_S", "ledPSE", N::Vazio, T::Digitado, Num, Sem, "Prega Sub-Escapular", 0, Faixa{0, 100}},
    {C::GorP, A, "% Gord. (P):", "lblGorP", "txtGorP", "CON_GOR_P", "ledGorP", N::Vazio, T::Derivado, Num, Sem, "% Gordura (Pregas)", 0, Livre},
    {C::Res, A, "Res.(ohm):", "lblRes", "txtRes", "CON_RES__", "ledRes", N::Vazio, T::Digitado, Num, Sem, "Resistência", 0, Faixa{0, 2000}},
    {C::GorR, A, "% Gord. (R):", "lblGorR", "txtGorR", "CON_GOR_R", "ledGorR", N::Vazio, T::Derivado, Num, Sem, "% Gordura (Resistência)", 0, Livre},
    {C::PB, A, "PB (cm):", "lblPB", "txtPB", "CON_PER_B", "ledPB", N::Vazio, T::Digitado, Num, Sem, "Perímetro Braquial", 0, Faixa{0, 100}},
    {C::CMB, A, "CMB (mm):", "lblCMB", "txtCMB", "CON_CMB__", "ledCMB", N::ComBotao, T::Derivado, Num, L::CMB, "Circun. Muscular do Braço", 0, Livre},
    {C::AMB, A, "AMB (mm2):", "lblAMB", "txtAMB", "CON_AMB__", "ledAMB", N::ComBotao, T::Derivado, Num, L::AMB, "Área Muscular do Braço", 0, Livre},
    {C::CA, A, "CA (cm):", "lblCA", "txtCA", "CON_CIR_A", "ledCA", N::ComBotao, T::Digitado, Num, L::CA, "Circunferência Abdominal", 0, Faixa{0, 300}},
    {C::GEB, A, "Gasto Energ. Basal:", "lblGEB", "txtGEB", "CON_GEB__", "ledGEB", N::ComBotao, T::Derivado, Num, Sem, "Gasto Energético Basal", 0, Livre},
    {C::Pressao, A, "Pressão Arterial:", "lblPressao", "txtPressao", "CON_PRE_A", "ledPressao", N::ComBotao, T::Digitado, Txt, Sem, "Pressão Arterial", 0, Livre},
    {C::ExtraM1, A, "Extra 01", "lblMedida1", "txtExtraM1_", "CON_EX1_A", "ledExtraM1", N::Vazio, T::Extra, Num, Sem, nullptr, 1, kExtra},
    {C::ExtraM2, A, "Extra 02", "lblMedida2", "txtExtraM2_", "CON_EX2_A", "ledExtraM2", N::Vazio, T::Extra, Num, Sem, nullptr, 2, kExtra},
    {C::ExtraM3, A, "Extra 03", "lblMedida3", "txtExtraM3_", "CON_EX3_A", "ledExtraM3", N::Vazio, T::Extra, Num, Sem, nullptr, 3, kExtra},
    {C::ExtraM4, A, "Extra 04", "lblMedida4", "txtExtraM4_", "CON_EX4_A", "ledExtraM4", N::Vazio, T::Extra, Num, Sem, nullptr, 4, kExtra},
    {C::Glicemia, E, "Glicemia de Jejum:", "lblGlicemia", "txtGlicemia", "CON_GLI_J", "ledGlicemia", N::Campo, T::Digitado, Num, L::Glicemia, "Glicemia de Jejum", 0, Faixa{0, 3000}},
    {C::Glicemia120, E, "Glicemia 120 minutos:", "lblGlicemia120", "txtGlicemia120", "CON_GLI_2", "ledGlicemia120", N::Campo, T::Digitado, Num, L::Glicemia120, "Glicemia de 120 minutos", 0, Faixa{0, 3000}},
    {C::Insulina, E, "Insulina de Jejum:", "lblInsulina", "txtInsulina", "CON_INS__", "ledInsulina", N::Campo, T::Digitado, Num, L::Insulina, "Insulina de Jejum", 0, Faixa{0, 2000}},
    {C::Colesterol, E, "Colesterol Total:", "lblColesterol", "txtColesterol", "CON_COL_T", "ledColesterol", N::Campo, T::Digitado, Num, L::Colesterol, "Colesterol Total", 0, Faixa{0, 2000}},
    {C::HDL, E, "HDL:", "lblHDL", "txtHDL", "CON_HDL__", "ledHDL", N::Campo, T::Digitado, Num, L::HDL, "HDL", 0, Faixa{0, 500}},
    {C::LDL, E, "LDL:", "lblLDL", "txtLDL", "CON_LDL__", "ledLDL", N::Campo, T::Derivado, Num, L::LDL, "LDL", 0, Livre},
    {C::Trigli, E, "Triglicerídeos", "lblTrigli", "txtTrigli", "CON_TRI__", "ledTrigli", N::Campo, T::Digitado, Num, L::Trigli, "Triglicerídeos", 0, Faixa{0, 20000}},
    {C::TSH, E, "TSH:", "lblTSH", "txtTSH", "CON_TSH__", "ledTSH", N::Campo, T::Digitado, Num, L::TSH, "TSH", 0, Faixa{0, 1000}},
    {C::T4L, E, "T4 Livre:", "lblT4L", "txtT4L", "CON_T4L__", "ledT4L", N::Campo, T::Digitado, Num, L::T4L, "T4 Livre", 0, Faixa{0, 100}},
    {C::Acido, E, "Ácido Úrico:", "lblAcido", "txtAcido", "CON_ACI_U", "ledAcido", N::Campo, T::Digitado, Num, L::Acido, "Ácido Úrico", 0, Faixa{0, 100}},
    {C::Casteli1, E, "Casteli 1:", "lblCasteli1", "txtCasteli1_", "CON_CAS_1", "ledCasteli1", N::Campo, T::Derivado, Num, L::Casteli1, "Casteli 1", 0, Livre},
    {C::Casteli2, E, "Casteli 2:", "lblCasteli2", "txtCasteli2_", "CON_CAS_2", "ledCasteli2", N::Campo, T::Derivado, Num, L::Casteli2, "Casteli 2", 0, Livre},
    {C::Ferritina, E, "Ferritina:", "lblFerritina", "txtFerritina", "CON_FER__", "ledFerritina", N::Campo, T::Digitado, Num, L::Ferritina, "Ferritina", 0, Faixa{0, 100000}},
    {C::Hemoglobina, E, "Hemoglobina:", "lblHemoglobina", "txtHemoglobina", "CON_HEM__", "ledHemoglobina", N::Campo, T::Digitado, Num, L::Hemoglobina, "Hemoglobina", 0, Faixa{0, 30}},
    {C::Homocisteina, E, "Homocisteína:", "lblHomocisteina", "txtHomocisteina", "CON_HOM__", "ledHomocisteina", N::Campo, T::Digitado, Num, L::Homocisteina, "Homocisteina", 0, Faixa{0, 500}},
    {C::PCR, E, "PCR Ultra-sensível:", "lblPCR", "txtPCR", "CON_PCR__", "ledPCR", N::Campo, T::Digitado, Num, L::PCR, "PCR", 0, Faixa{0, 1000}},
    {C::ExtraE1, E, "Extra 01", "lblExame1", "txtExtraE1_", "CON_EX1_E", "ledExtraE1", N::Vazio, T::Extra, Num, Sem, nullptr, 1, kExtra},
    {C::ExtraE2, E, "Extra 02", "lblExame2", "txtExtraE2_", "CON_EX2_E", "ledExtraE2", N::Vazio, T::Extra, Num, Sem, nullptr, 2, kExtra},
    {C::ExtraE3, E, "Extra 03", "lblExame3", "txtExtraE3_", "CON_EX3_E", "ledExtraE3", N::Vazio, T::Extra, Num, Sem, nullptr, 3, kExtra},
};

// linha(campo) indexes the table by the row's own value.
constexpr bool emOrdem()
{
    // Entry i must carry Campo value i, so a missing, duplicated or reordered entry stops
    // compilation; linha() relies on this.
    int i = 0;
    for (const Linha &l : kLinhas)
        if (int(l.campo) != i++)
            return false;
    // Catches a table that ends before the enum's last value.
    return i == kNumeroCampos;
}
static_assert(emOrdem(), "kLinhas lists every Campo once, in the order of the enum");

constexpr bool faixasNasDigitadas()
{
    // A range is present exactly when the row is entered and numeric: Peso has 0..700, IMC
    // (derived) and Pressao (text) have none, and extra rows take kExtra.
    for (const Linha &l : kLinhas)
        if (l.faixa.has_value() != (l.entrada() && l.formato == Formato::Numero))
            return false;
    return true;
}
static_assert(faixasNasDigitadas(), "every typed numeric row, and only those, has its range");

// With the table in enum order, Glicemia's index, 19, is where the exams start.
constexpr std::size_t kPrimeiroExame = std::size_t(Campo::Glicemia);

}  // namespace

std::span<const Linha> linhas() { return kLinhas; }
// first(19) yields Idade through ExtraM4; subspan(19) yields Glicemia through ExtraE3.
std::span<const Linha> antropometria() { return linhas().first(kPrimeiroExame); }
std::span<const Linha> exames() { return linhas().subspan(kPrimeiroExame); }
// A plain index with no bounds check; `campo` must be one of the enum's values.
const Linha &linha(Campo campo) { return kLinhas[std::size_t(campo)]; }

// Padded to two digits in base 10: 3 gives "Extra 03".
QString legendaExtraPadrao(int numero) { return QStringLiteral("Extra %1").arg(numero, 2, 10, QLatin1Char('0')); }

bool extraEmUso(const Linha &l, const config::LinhaConfig &cfg)
{
    // Rows that are not extras are never in use, which also keeps their zero slot from being
    // turned into an index.
    if (l.tipo != Tipo::Extra)
        return false;
    // Slots are 1-based in the table: ExtraM4 reads index 3 of the anthropometry arrays, ExtraE1
    // index 0 of the exam arrays.
    const std::size_t i = std::size_t(l.extra - 1);
    return l.grupo == Grupo::Antropometria ? cfg.usoAntropometria[i] : cfg.usoExames[i];
}

// Three cases: the fixed caption, the default for an extra switched off, or the configured name;
// an unused ExtraE2 reads "Extra 02".
QString legenda(const Linha &l, const config::LinhaConfig &cfg)
{
    if (l.tipo != Tipo::Extra)
        return QString::fromUtf8(l.legenda);
    if (!extraEmUso(l, cfg))
        return legendaExtraPadrao(l.extra);
    const std::size_t i = std::size_t(l.extra - 1);
    return l.grupo == Grupo::Antropometria ? cfg.nomeAntropometria[i] : cfg.nomeExames[i];
}

QString texto(const Linha &l, const db::Field &valor)
{
    // NULL shows as an empty cell instead of the 0 that Field would read.
    if (valor.isNull())
        return {};
    // A value that arrives as a string is shown as stored even in a numeric row; any other value
    // is read as a double and formatted.
    if (l.formato == Formato::Texto || valor.variant().typeId() == QMetaType::QString)
        return valor.asString();
    return Formatos::geral(valor.asDouble());
}

QVariant valorGravado(const Linha &l, const QString &texto)
{
    // Numeric rows store whatever lerNumero returns, without asking whether the read succeeded;
    // aceita is where a cell's text is checked.
    return l.formato == Formato::Texto ? QVariant(texto) : QVariant(Formatos::lerNumero(texto));
}

bool aceita(const Linha &l, const QString &texto)
{
    // Text rows and blank cells always stand; trimming makes a cell of spaces count as blank.
    if (l.formato == Formato::Texto || texto.trimmed().isEmpty())
        return true;
    bool numero = false;
    // Only the flag is needed here; foraDaFaixa reads the number again.
    Formatos::lerNumero(texto, &numero);
    // In Peso, "abc" is refused as no number and "800" as outside 0..700.
    return numero && !foraDaFaixa(l, texto);
}

bool foraDaFaixa(const Linha &l, const QString &texto)
{
    bool numero = false;
    const double valor = Formatos::lerNumero(texto, &numero);
    // Bounds are inclusive, so 700 in Peso passes; text that is no number, or a row without a
    // range, is never out of range.
    return numero && l.faixa && !l.faixa->contem(valor);
}

QList<LinhaHistorico> historico(const config::LinhaConfig &cfg)
{
    QList<LinhaHistorico> r;
    // Exactly one history row per table entry.
    r.reserve(kNumeroCampos);
    // Rows with a fixed history label use it; the extra rows, which have none, take the caption
    // the sheet shows under these settings. The pointer refers into the static table, so it
    // outlives the list.
    for (const Linha &l : kLinhas)
        r.append({l.historico ? QString::fromUtf8(l.historico) : legenda(l, cfg), &l});
    return r;
}

}  // namespace Ficha
