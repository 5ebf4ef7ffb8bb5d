/*
 * Builds fixed-size dialogs that each show one reference table as a grid of bordered labels, and
 * keeps one instance per table kind. Static data arrays, plus arm tables from
 * Avaliacao::tabelaBraco, are turned into lists of JanelaTabela::Celula by the grade… builders;
 * each subclass constructor passes its title, size, lifecycle and cells to the JanelaTabela
 * constructor, which lays them out and keeps the grid so celula, linhas and colunas can read it
 * back. abrirJanelaReferencia creates a window on first use, or again after a freed one destroyed
 * itself, and hands it to Modal::executar. A post routine deletes whatever instances remain when
 * the application object goes away.
 */
#include "JanelasReferencia.h"

#include "DadosReferencia.h"
#include "common/Formatos.h"
#include "common/Modal.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

// ---------------------------------------------------------------- the grid

JanelaTabela::JanelaTabela(const QString &titulo, const QSize &tamanho, Ciclo ciclo, const QList<Celula> &celulas)
{
    setWindowTitle(titulo);
    // CustomizeWindowHint with only the title hint leaves the title bar without a close button;
    // only the hide-on-close kind gets one back, so the freed kind is left through its own button
    // below.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (ciclo == Ciclo::EsconderAoFechar)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setFixedSize(tamanho);
    // However it is closed (button, Escape, close()), this kind is freed.
    if (ciclo == Ciclo::LiberarAoFechar)
        setAttribute(Qt::WA_DeleteOnClose);
    // Header cells are told apart by the dynamic property set on each label below, so the second
    // rule tints only cells built with cabecalho true.
    setStyleSheet(QStringLiteral("QLabel { border: 1px solid #8c8c8c; background: #ffffff; font-weight: bold; }"
                                 "QLabel[cabecalho=\"true\"] { background: #e3ecf7; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    // Kept in grade_ so celula, linhas and colunas can query it later; stretch 1 gives the grid
    // all spare height, leaving the button below at its natural size.
    grade_ = new QGridLayout;
    grade_->setSpacing(2);
    layout->addLayout(grade_, 1);
    // Each Celula becomes one label at its own row and column with its own span; cells are placed
    // in list order and none are checked for overlap.
    for (const Celula &c : celulas) {
        auto *rotulo = new QLabel(c.texto, this);
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setWordWrap(true);  // long headings of the narrow windows
        rotulo->setProperty("cabecalho", c.cabecalho);
        grade_->addWidget(rotulo, c.linha, c.coluna, c.linhas, c.colunas);
    }
    // Only the freed kind gets this button; its close() triggers WA_DeleteOnClose, which destroys
    // the window and nulls the QPointer that holds it.
    if (ciclo == Ciclo::LiberarAoFechar) {
        auto *sair = new QPushButton(QStringLiteral("Voltar ao Peril do Dia"), this);
        sair->setObjectName(QStringLiteral("btnSair"));
        connect(sair, &QPushButton::clicked, this, &QWidget::close);
        layout->addWidget(sair);
    }
}

// itemAtPosition also returns a label that merely covers the position through a span, so the
// label's own origin is checked before its text is returned.
QString JanelaTabela::celula(int linha, int coluna) const
{
    QLayoutItem *item = grade_->itemAtPosition(linha, coluna);
    if (!item || !item->widget())
        return {};
    int l, c, ls, cs;
    grade_->getItemPosition(grade_->indexOf(item->widget()), &l, &c, &ls, &cs);
    // For example, a title at (0,0) spanning two columns: celula(0,1) finds that label, but its
    // start column is 0, so the result is empty.
    if (l != linha || c != coluna)
        return {};  // inside a spanned cell, not where it starts
    // The cast holds because the constructor adds only QLabel widgets to the grid.
    return static_cast<QLabel *>(item->widget())->text();
}

// Counts include rows and columns reached only through spans; with the energy title at column 3
// spanning four, that grid reports seven columns.
int JanelaTabela::linhas() const { return grade_->rowCount(); }
int JanelaTabela::colunas() const { return grade_->columnCount(); }

// ---------------------------------------------------------------- contents

namespace {

using Ciclo = JanelaTabela::Ciclo;

QString inteiro(int v) { return QString::number(v); }

// Range and class are kept as UTF-8 literals and shown exactly as written, extra spaces included;
// nothing here is parsed as a number.
struct LinhaTexto {
    const char *faixa, *classe;
};

const std::array<LinhaTexto, 5> kImcHomens{{{"ABAIXO DE 19", "BAIXO PESO"},
                                            {"19,1 a 25", "NORMAL"},
                                            {"25,1  A  30", "SOBREPESO"},
                                            {"30,1  A  40", "OBESIDADE"},
                                            {"ACIMA DE 40,1", "OBESIDADE MÓRBIDA"}}};
const std::array<LinhaTexto, 5> kImcMulheres{{{"ABAIXO DE 18", "BAIXO PESO"},
                                              {"18,1 a 24", "NORMAL"},
                                              {"24,1  A  29", "SOBREPESO"},
                                              {"29,1  A  40", "OBESIDADE"},
                                              {"ACIMA DE 40,1", "OBESIDADE MÓRBIDA"}}};
const std::array<LinhaTexto, 3> kCinturaHomens{
    {{"MENOR QUE 94", "NORMAL"}, {"DE 94,1 A 103", "RISCO"}, {"MAIOR QUE 103,1", "ALTO RISCO"}}};
const std::array<LinhaTexto, 3> kCinturaMulheres{
    {{"MENOR QUE 80", "NORMAL"}, {"DE 80,1 A 88", "RISCO"}, {"MAIOR QUE 88,1", "ALTO RISCO"}}};

// Each field becomes one column, in order, under the headings IDADE, n, 50 and 90 in
// gradeCinturaCrianca.
struct LinhaCinturaCrianca {
    int idade, n, p50, p90;
};
const std::array<LinhaCinturaCrianca, 13> kCinturaMeninos{{{5, 28, 52, 59},
                                                          {6, 44, 54, 61},
                                                          {7, 54, 55, 61},
                                                          {8, 95, 59, 75},
                                                          {9, 53, 62, 77},
                                                          {10, 72, 64, 88},
                                                          {11, 97, 68, 90},
                                                          {12, 102, 70, 89},
                                                          {13, 82, 77, 95},
                                                          {14, 88, 73, 99},
                                                          {15, 58, 73, 99},
                                                          {16, 41, 77, 97},
                                                          {17, 22, 79, 90}}};
const std::array<LinhaCinturaCrianca, 13> kCinturaMeninas{{{5, 34, 51, 57},
                                                          {6, 60, 53, 60},
                                                          {7, 55, 54, 64},
                                                          {8, 75, 58, 73},
                                                          {9, 84, 60, 73},
                                                          {10, 67, 63, 75},
                                                          {11, 95, 66, 83},
                                                          {12, 89, 67, 83},
                                                          {13, 78, 69, 94},
                                                          {14, 54, 69, 96},
                                                          {15, 58, 69, 88},
                                                          {16, 58, 68, 93},
                                                          {17, 42, 66, 86}}};

// Each row fills seven columns: age, weight with one decimal, height with two, then the four kcal
// values in heading order.
struct LinhaEnergia {
    int idade;
    double peso, altura;
    std::array<int, 4> kcal;  // sedentary, low active, active, very active
};
const std::array<LinhaEnergia, 16> kEnergiaMeninos{{{3, 14.3, 0.95, {1162, 1324, 1485, 1683}},
                                                    {4, 16.2, 1.02, {1215, 1390, 1566, 1783}},
                                                    {5, 18.4, 1.09, {1275, 1466, 1658, 1894}},
                                                    {6, 20.7, 1.15, {1328, 1535, 1742, 1997}},
                                                    {7, 23.1, 1.22, {1393, 1617, 1840, 2115}},
                                                    {8, 25.6, 1.28, {1453, 1692, 1931, 2225}},
                                                    {9, 28.6, 1.34, {1530, 1787, 2043, 2359}},
                                                    {10, 31.9, 1.39, {1601, 1875, 2149, 2486}},
                                                    {11, 35.9, 1.44, {1691, 1985, 2279, 2640}},
                                                    {12, 40.5, 1.49, {1798, 2113, 2428, 2817}},
                                                    {13, 45.6, 1.56, {1935, 2276, 2618, 3038}},
                                                    {14, 51.0, 1.64, {2090, 2459, 2829, 3283}},
                                                    {15, 56.3, 1.70, {2223, 2618, 3013, 3499}},
                                                    {16, 60.9, 1.74, {2320, 2736, 3152, 3663}},
                                                    {17, 64.6, 1.75, {2366, 2796, 3226, 3754}},
                                                    {18, 67.2, 1.76, {2383, 2823, 3263, 3804}}}};
const std::array<LinhaEnergia, 16> kEnergiaMeninas{{{3, 13.9, 0.94, {1080, 1243, 1395, 1649}},
                                                    {4, 15.8, 1.01, {1133, 1310, 1475, 1750}},
                                                    {5, 17.9, 1.08, {1189, 1379, 1557, 1854}},
                                                    {6, 20.2, 1.15, {1247, 1451, 1642, 1961}},
                                                    {7, 22.8, 1.21, {1298, 1515, 1719, 2058}},
                                                    {8, 25.6, 1.28, {1360, 1593, 1810, 2173}},
                                                    {9, 29.0, 1.33, {1415, 1660, 1890, 2273}},
                                                    {10, 32.9, 1.38, {1470, 1729, 1972, 2376}},
                                                    {11, 37.2, 1.44, {1538, 1813, 2071, 2500}},
                                                    {12, 41.6, 1.51, {1617, 1909, 2183, 2640}},
                                                    {13, 45.8, 1.57, {1684, 1992, 2281, 2762}},
                                                    {14, 49.4, 1.60, {1718, 2036, 2334, 2831}},
                                                    {15, 52.0, 1.62, {1731, 2057, 2362, 2870}},
                                                    {16, 53.9, 1.63, {1729, 2059, 2368, 2883}},
                                                    {17, 55.1, 1.63, {1710, 2042, 2353, 2871}},
                                                    {18, 56.2, 1.63, {1690, 2024, 2336, 2858}}}};

struct Pressao {
    int sistolica, diastolica;
};
// Each age fills two grid rows: the first uses the 50th-percentile height and its two pressures,
// the second the 75th.
struct LinhaPressao {
    int idade, estatura50, estatura75;
    Pressao p90Estatura50, p95Estatura50, p90Estatura75, p95Estatura75;
};
const std::array<LinhaPressao, 7> kPressaoMeninos{{{1, 76, 78, {98, 53}, {102, 57}, {100, 54}, {104, 58}},
                                                   {3, 97, 99, {105, 61}, {109, 65}, {107, 62}, {111, 66}},
                                                   {6, 116, 119, {110, 70}, {114, 74}, {111, 70}, {115, 75}},
                                                   {9, 132, 136, {113, 74}, {117, 79}, {115, 75}, {119, 80}},
                                                   {12, 150, 155, {119, 77}, {123, 81}, {121, 78}, {125, 82}},
                                                   {15, 168, 174, {127, 79}, {131, 83}, {129, 80}, {133, 84}},
                                                   {17, 176, 180, {133, 83}, {136, 87}, {134, 84}, {138, 88}}}};
const std::array<LinhaPressao, 7> kPressaoMeninas{{{1, 74, 77, {100, 54}, {104, 58}, {102, 55}, {105, 59}},
                                                   {3, 96, 98, {103, 62}, {107, 66}, {104, 63}, {108, 67}},
                                                   {6, 115, 118, {107, 69}, {111, 73}, {109, 69}, {112, 73}},
                                                   {9, 132, 137, {113, 73}, {117, 77}, {114, 74}, {118, 78}},
                                                   {12, 152, 155, {119, 76}, {123, 80}, {120, 77}, {124, 81}},
                                                   {15, 161, 166, {124, 79}, {128, 83}, {125, 80}, {129, 84}},
                                                   {17, 163, 167, {125, 80}, {129, 84}, {126, 81}, {130, 85}}}};

using Celulas = QList<JanelaTabela::Celula>;

// Uses the pt-BR locale, so 14.3 with one decimal reads "14,3" and 0.95 with two reads "0,95".
QString decimal(double v, int casas) { return Formatos::ptBR().toString(v, 'f', casas); }

// Header cells are 1×1 and take consecutive columns from colunaInicial; plain rows built by linha
// always start at column 0.
void cabecalho(Celulas &c, int linha, const QStringList &textos, int colunaInicial = 0)
{
    for (int i = 0; i < textos.size(); ++i)
        c.append({linha, colunaInicial + i, textos[i], 1, 1, true});
}

void linha(Celulas &c, int linha, const QStringList &textos)
{
    for (int i = 0; i < textos.size(); ++i)
        c.append({linha, i, textos[i]});
}

template <std::size_t N>
Celulas gradeClasses(const QString &titulo, const QStringList &colunas, const std::array<LinhaTexto, N> &linhas)
{
    // The title spans both columns of row 0. With no column headings, data starts at row 1 (IMC
    // rows 1–5); with headings, those take row 1 and data starts at row 2 (waist rows 2–4).
    Celulas c{{0, 0, titulo, 1, 2, true}};
    int l = 1;
    if (!colunas.isEmpty())
        cabecalho(c, l++, colunas);
    for (const LinhaTexto &t : linhas)
        linha(c, l++, {QString::fromUtf8(t.faixa), QString::fromUtf8(t.classe)});
    return c;
}

Celulas gradeBraco(const QString &titulo, Avaliacao::MedidaBraco medida, const QString &sexo)
{
    // The title spans eight columns: the age range plus the seven percentile headings.
    Celulas c{{0, 0, titulo, 1, 8, true}};
    cabecalho(c, 1, {QStringLiteral("IDADE"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("25"),
                     QStringLiteral("50"), QStringLiteral("75"), QStringLiteral("90"), QStringLiteral("95")});
    const QList<Avaliacao::LinhaBraco> &linhas = Avaliacao::tabelaBraco(medida, sexo);
    for (int i = 0; i < linhas.size(); ++i) {
        const Avaliacao::LinhaBraco &b = linhas[i];
        // The last row shows only its lower bound. With de 1 and ate 1.9, an inner row reads "1,0
        // -  1,9" and a last row reads "ACIMA DE 1,0 ", trailing space included.
        const bool ultima = i == linhas.size() - 1;
        QStringList textos{ultima ? QStringLiteral("ACIMA DE ") + decimal(b.de, 1) + QLatin1Char(' ')
                                  : decimal(b.de, 1) + QStringLiteral("  -  ") + decimal(b.ate, 1)};
        // Each entry of valores becomes one more cell to the right of the range.
        for (int v : b.valores)
            textos << inteiro(v);
        linha(c, 2 + i, textos);
    }
    return c;
}

Celulas gradeCinturaCrianca(const std::array<LinhaCinturaCrianca, 13> &linhas)
{
    // Title in row 0, headings in row 1, one row per age from row 2, so the 13 ages fill rows
    // 2–14.
    Celulas c{{0, 0, QStringLiteral("PERCENTIL PARA CIRCUNFERÊNCIA ABDOMINAL (CM)"), 1, 4, true}};
    cabecalho(c, 1, {QStringLiteral("IDADE"), QStringLiteral("n"), QStringLiteral("50"), QStringLiteral("90")});
    int l = 2;
    for (const LinhaCinturaCrianca &t : linhas)
        linha(c, l++, {inteiro(t.idade), inteiro(t.n), inteiro(t.p50), inteiro(t.p90)});
    return c;
}

Celulas gradeEnergia(const std::array<LinhaEnergia, 16> &linhas)
{
    // The title sits over columns 3–6 only, the four activity columns, and leaves row 0 of the
    // age, weight and height columns empty.
    Celulas c{{0, 3, QStringLiteral("NECESSIDADE ENERGÉTICA ESTIMADA (KCAL/DIA)"), 1, 4, true}};
    cabecalho(c, 1, {QStringLiteral("IDADE"), QStringLiteral("PESO"), QStringLiteral("ALTURA"), QStringLiteral("NAF"),
                     QStringLiteral("NAF"), QStringLiteral("NAF"), QStringLiteral("NAF")});
    cabecalho(c, 2, {QStringLiteral("(ANOS)"), QStringLiteral("(KG)"), QStringLiteral("(M)"),
                     QStringLiteral("SEDENTÁRIO"), QStringLiteral("POUCO ATIVO"), QStringLiteral("ATIVO"),
                     QStringLiteral("MUITO ATIVO")});
    // Two heading rows (1 and 2) come first, so data starts at row 3; the first boy row reads 3,
    // "14,3", "0,95", 1162…
    int l = 3;
    for (const LinhaEnergia &t : linhas) {
        QStringList textos{inteiro(t.idade), decimal(t.peso, 1), decimal(t.altura, 2)};
        for (int kcal : t.kcal)
            textos << inteiro(kcal);
        linha(c, l++, textos);
    }
    return c;
}

// "50 th  (76)", "50 th (116)": heights line up on their closing bracket.
QString estatura(int percentil, int cm)
{
    // The extra space goes only before heights under 100; all other heights in these tables have
    // three digits.
    return QString::number(percentil) + QStringLiteral(" th ") + (cm < 100 ? QStringLiteral(" (") : QStringLiteral("("))
           + inteiro(cm) + QLatin1Char(')');
}

// " 98 / 53": systolic values line up on the slash.
QString pressao(Pressao p)
{
    // A field width of 3 right-pads the systolic value with spaces; the diastolic value has no
    // padding.
    return QStringLiteral("%1 / %2").arg(p.sistolica, 3).arg(p.diastolica);
}

Celulas gradePressao(const std::array<LinhaPressao, 7> &linhas)
{
    // Age and height headings span both heading rows; the pressure heading spans the two
    // percentile columns, whose own headings start at column 2 of row 1.
    Celulas c{{0, 0, QStringLiteral("IDADE (ANOS)"), 2, 1, true},
              {0, 1, QStringLiteral("ESTATURA (CM)"), 2, 1, true},
              {0, 2, QStringLiteral("PRESSÃO ARTERIAL (mmHg)"), 1, 2, true}};
    cabecalho(c, 1, {QStringLiteral("PERCENTIL 90"), QStringLiteral("PERCENTIL 95")}, 2);
    int l = 2;
    for (const LinhaPressao &t : linhas) {
        // The age cell spans both rows of its pair; l steps by two, so ages occupy rows 2–3, 4–5 …
        // up to 14–15.
        c.append({l, 0, inteiro(t.idade), 2, 1});
        c.append({l, 1, estatura(50, t.estatura50)});
        c.append({l, 2, pressao(t.p90Estatura50)});
        c.append({l, 3, pressao(t.p95Estatura50)});
        c.append({l + 1, 1, estatura(75, t.estatura75)});
        c.append({l + 1, 2, pressao(t.p90Estatura75)});
        c.append({l + 1, 3, pressao(t.p95Estatura75)});
        l += 2;
    }
    return c;
}

// Pixel sizes passed to setFixedSize; windows of the same shape share one.
const QSize kTamanhoIMC(354, 271), kTamanhoBraco(578, 666), kTamanhoCintura(341, 406), kTamanhoCinturaA(341, 178),
    kTamanhoGrande(642, 388);

// Each title serves both the male and female window of its measure.
const QString kTituloPCT = QStringLiteral("PERCENTIL PARA PREGA CUTÂNEA DO TRÍCEPS (MM)");
const QString kTituloCMB = QStringLiteral("PERCENTIL PARA CIRCUN. MUSCULAR DO BRAÇO (MM)");
const QString kTituloAMB = QStringLiteral("PERCENTIL PARA ÁREA MUSCULAR DO BRAÇO (MM2)");
const QString kTituloCA = QStringLiteral("PERCENTIL PARA CIRCUNFERÊNCIA ABDOMINAL (CM)");
const QStringList kColunasCinturaA{QStringLiteral("CIRCUNFERÊNCIA"), QStringLiteral("SITUAÇÃO")};

}  // namespace

// Each subclass only picks its title, size, lifecycle and cell list; the cells are built anew
// every time a window is constructed.
TfrmIMCMasculino::TfrmIMCMasculino()
    : JanelaTabela(QStringLiteral("Tabela de Referência do IMC para homens"), kTamanhoIMC, Ciclo::LiberarAoFechar,
                   gradeClasses(QStringLiteral("IMC MASCULINO"), {}, kImcHomens))
{
}

TfrmIMCFeminino::TfrmIMCFeminino()
    : JanelaTabela(QStringLiteral("Tabela de Referência do IMC para mulheres"), kTamanhoIMC, Ciclo::LiberarAoFechar,
                   gradeClasses(QStringLiteral("IMC FEMININO"), {}, kImcMulheres))
{
}

// The arm windows differ only in the measure and in the sex string passed to tabelaBraco.
TfrmPCTMasculino::TfrmPCTMasculino()
    : JanelaTabela(QStringLiteral("Percentil para Pregas Cutâneas do Tríceps  Masculino"), kTamanhoBraco,
                   Ciclo::LiberarAoFechar, gradeBraco(kTituloPCT, Avaliacao::MedidaBraco::Triceps, QStringLiteral("M")))
{
}

TfrmPCTFeminino::TfrmPCTFeminino()
    : JanelaTabela(QStringLiteral("Percentil para Pregas Cutâneas do Tríceps  Feminino"), kTamanhoBraco,
                   Ciclo::LiberarAoFechar, gradeBraco(kTituloPCT, Avaliacao::MedidaBraco::Triceps, QStringLiteral("F")))
{
}

TfrmCMBMasculino::TfrmCMBMasculino()
    : JanelaTabela(QStringLiteral("Percentil para Circunferência Muscular do Braço Masculino"), kTamanhoBraco,
                   Ciclo::LiberarAoFechar, gradeBraco(kTituloCMB, Avaliacao::MedidaBraco::CMB, QStringLiteral("M")))
{
}

TfrmCMBFeminino::TfrmCMBFeminino()
    : JanelaTabela(QStringLiteral("Percentil para Circunferência Muscular do Braço Feminino"), kTamanhoBraco,
                   Ciclo::LiberarAoFechar, gradeBraco(kTituloCMB, Avaliacao::MedidaBraco::CMB, QStringLiteral("F")))
{
}

TfrmAMBMasculino::TfrmAMBMasculino()
    : JanelaTabela(QStringLiteral("Percentil para Área Muscular do Braço Masculino"), kTamanhoBraco,
                   Ciclo::LiberarAoFechar, gradeBraco(kTituloAMB, Avaliacao::MedidaBraco::AMB, QStringLiteral("M")))
{
}

TfrmAMBFeminino::TfrmAMBFeminino()
    : JanelaTabela(QStringLiteral("Percentil para Área Muscular do Braço Feminino"), kTamanhoBraco,
                   Ciclo::LiberarAoFechar, gradeBraco(kTituloAMB, Avaliacao::MedidaBraco::AMB, QStringLiteral("F")))
{
}

// These two use the per-age child tables; the …A variants below use the adult classes with a
// heading row.
TfrmCAMasculino::TfrmCAMasculino()
    : JanelaTabela(QStringLiteral("Percentil para Circunferência Abdominal Masculino"), kTamanhoCintura,
                   Ciclo::LiberarAoFechar, gradeCinturaCrianca(kCinturaMeninos))
{
}

TfrmCAFeminino::TfrmCAFeminino()
    : JanelaTabela(QStringLiteral("Percentil para Circunferência Abdominal Feminino"), kTamanhoCintura,
                   Ciclo::LiberarAoFechar, gradeCinturaCrianca(kCinturaMeninas))
{
}

TfrmCAMasculinoA::TfrmCAMasculinoA()
    : JanelaTabela(QStringLiteral("Percentil para Circunferência Abdominal Masculino"), kTamanhoCinturaA,
                   Ciclo::LiberarAoFechar, gradeClasses(kTituloCA, kColunasCinturaA, kCinturaHomens))
{
}

TfrmCAFemininoA::TfrmCAFemininoA()
    : JanelaTabela(QStringLiteral("Percentil para Circunferência Abdominal Feminino"), kTamanhoCinturaA,
                   Ciclo::LiberarAoFechar, gradeClasses(kTituloCA, kColunasCinturaA, kCinturaMulheres))
{
}

// The energy and pressure windows use EsconderAoFechar: closing hides them, and the same instance
// is shown again on the next open.
TfrmGetMasculino::TfrmGetMasculino()
    : JanelaTabela(QStringLiteral("Varimeta - Gasto Energético Total em Crianças e Adolecentes do sexo Masculino"),
                   kTamanhoGrande, Ciclo::EsconderAoFechar, gradeEnergia(kEnergiaMeninos))
{
}

TfrmGetFeminino::TfrmGetFeminino()
    : JanelaTabela(QStringLiteral("Varimeta - Gasto Energético Total em Crianças e Adolecentes do sexo Feminino"),
                   kTamanhoGrande, Ciclo::EsconderAoFechar, gradeEnergia(kEnergiaMeninas))
{
}

TfrmPressaoMasculino::TfrmPressaoMasculino()
    : JanelaTabela(QStringLiteral("Varimeta - Pressão Arterial em Crianças e Adolecentes do Sexo Masculino"),
                   kTamanhoGrande, Ciclo::EsconderAoFechar, gradePressao(kPressaoMeninos))
{
    // This one opens where it was placed, not centred.
    move(120, 90);
}

TfrmPressaoFeminino::TfrmPressaoFeminino()
    : JanelaTabela(QStringLiteral("Varimeta - Pressão Arterial em Crianças e Adolecentes do Sexo Feminino"),
                   kTamanhoGrande, Ciclo::EsconderAoFechar, gradePressao(kPressaoMeninas))
{
}

// ---------------------------------------------------------------- instances

namespace Avaliacao {

namespace {

// Slots are indexed by the enum's int value, so every window value must lie between 0 and
// PressaoFeminino.
constexpr int kJanelas = int(JanelaReferencia::PressaoFeminino) + 1;

// A function-local static, created on first use. QPointer nulls itself when its window is
// destroyed, so a freed window leaves an empty slot.
std::array<QPointer<JanelaTabela>, kJanelas> &instancias()
{
    static std::array<QPointer<JanelaTabela>, kJanelas> a;
    return a;
}

// The windows that only hide live until the program ends.
void apagarInstancias()
{
    // Slots whose windows were freed are already null, and deleting a null pointer does nothing;
    // only windows still alive, such as the hidden ones, are deleted.
    for (QPointer<JanelaTabela> &j : instancias())
        delete j.data();
}

// Windows are created without a parent, so they are top-level; Nenhuma maps to null.
JanelaTabela *criar(JanelaReferencia janela)
{
    using J = JanelaReferencia;
    switch (janela) {
    case J::IMCMasculino: return new TfrmIMCMasculino;
    case J::IMCFeminino: return new TfrmIMCFeminino;
    case J::PCTMasculino: return new TfrmPCTMasculino;
    case J::PCTFeminino: return new TfrmPCTFeminino;
    case J::CMBMasculino: return new TfrmCMBMasculino;
    case J::CMBFeminino: return new TfrmCMBFeminino;
    case J::AMBMasculino: return new TfrmAMBMasculino;
    case J::AMBFeminino: return new TfrmAMBFeminino;
    case J::CAMasculino: return new TfrmCAMasculino;
    case J::CAFeminino: return new TfrmCAFeminino;
    case J::CAMasculinoA: return new TfrmCAMasculinoA;
    case J::CAFemininoA: return new TfrmCAFemininoA;
    case J::GetMasculino: return new TfrmGetMasculino;
    case J::GetFeminino: return new TfrmGetFeminino;
    case J::PressaoMasculino: return new TfrmPressaoMasculino;
    case J::PressaoFeminino: return new TfrmPressaoFeminino;
    case J::Nenhuma: break;
    }
    return nullptr;
}

}  // namespace

void abrirJanelaReferencia(JanelaReferencia janela)
{
    if (janela == JanelaReferencia::Nenhuma)
        return;
    // The reference binds to the slot itself, so assigning below stores the new window in the
    // registry.
    QPointer<JanelaTabela> &instancia = instancias()[int(janela)];
    // Null both before the first open and after a freed window deleted itself, so freed kinds are
    // rebuilt on each open.
    if (!instancia) {
        // The static initializer runs once, so the cleanup is registered on the first creation
        // only; qAddPostRoutine routines run when the QCoreApplication is destroyed.
        static const bool limpezaRegistrada = (qAddPostRoutine(apagarInstancias), true);
        (void)limpezaRegistrada;
        instancia = criar(janela);
    }
    // criar returns null only for Nenhuma, which was turned away above, so there is a window here
    // to pass.
    Modal::executar(*instancia);
}

// Null when the window was never opened or was freed on close; unlike abrirJanelaReferencia, this
// does not check for Nenhuma.
JanelaTabela *instanciaJanelaReferencia(JanelaReferencia janela) { return instancias()[int(janela)].data(); }

}  // namespace Avaliacao
