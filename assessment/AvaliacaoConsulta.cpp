/*
 * Wires the measurement and laboratory cells of a consultation sheet to their calculations and
 * classifications. The constructor takes each needed cell once, then walks kRotinas to connect
 * text changes, focus-leave handlers and reference-table buttons row by row. Change handlers
 * recompute derived cells in chains: weight and height give IMC, GEB and bioimpedance fat; the
 * skinfolds give skinfold fat and CMB, which gives AMB; the lipids give LDL and both Casteli
 * indices. Writing a derived cell fires that cell's own handlers, so its classification follows.
 * Missing cells or combos are tolerated: reads give empty text and writes are skipped.
 */
#include "AvaliacaoConsulta.h"

#include "Classificacao.h"
#include "EscolhaTabela.h"
#include "Formulas.h"
#include "JanelasReferencia.h"
#include "TabelasReferencia.h"
#include "common/Entradas.h"
#include "common/Formatos.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>

using Avaliacao::Linha;
using Ficha::Campo;

namespace {

// What a derived cell shows when its inputs are missing: a literal with a
// full stop, which the rest of the program reads back as 0.
const QString kSemValor = QStringLiteral("0.00");

using A = AvaliacaoConsulta;
using Rotina = void (AvaliacaoConsulta::*)();

// What each row's column-1 cell runs when its text changes and when the
// focus leaves it, and what its reference-table button opens.
struct Rotinas {
    // A null aoMudar or aoSair connects nothing for that event. botao is connected only when the
    // sheet also has a table action for the row.
    Campo campo;
    Rotina aoMudar, aoSair, botao;
};

// Several rows share handlers. Peso and Altura both run txtPeso1Change, PT and PSE run
// txtPT1Change, and Colesterol, HDL and Trigli run txtColesterol1Change on every change.
const Rotinas kRotinas[] = {
    {Campo::Peso, &A::txtPeso1Change, &A::txtPeso1Change, nullptr},
    {Campo::Altura, &A::txtPeso1Change, &A::txtPeso1Change, nullptr},
    {Campo::IMC, &A::txtIMC1Exit, &A::txtIMC1Exit, &A::txtIMCNButtonClick},
    {Campo::PT, &A::txtPT1Change, &A::txtPT1Exit, &A::txtPTNButtonClick},
    {Campo::PSE, &A::txtPT1Change, &A::txtPT1Change, nullptr},
    {Campo::Res, &A::txtRes1Change, &A::txtRes1Change, nullptr},
    {Campo::PB, &A::txtPB1Change, &A::txtPB1Change, nullptr},
    {Campo::CMB, &A::txtCMB1Change, &A::txtCMB1Exit, &A::txtCMBNButtonClick},
    {Campo::AMB, &A::txtAMB1Exit, &A::txtAMB1Exit, &A::txtAMBNButtonClick},
    {Campo::CA, &A::txtCA1Exit, &A::txtCA1Exit, &A::txtCANButtonClick},
    {Campo::GEB, nullptr, nullptr, &A::txtGEBNButtonClick},
    {Campo::Pressao, nullptr, nullptr, &A::txtPressaoNButtonClick},
    {Campo::Glicemia, nullptr, &A::txtGlicemia1Exit, nullptr},
    {Campo::Glicemia120, nullptr, &A::txtGlicemia1201Exit, nullptr},
    {Campo::Insulina, nullptr, &A::txtInsulina1Exit, nullptr},
    {Campo::Colesterol, &A::txtColesterol1Change, &A::txtColesterol1Exit, nullptr},
    {Campo::HDL, &A::txtColesterol1Change, &A::txtHDL1Exit, nullptr},
    {Campo::LDL, &A::txtLDL1Change, &A::txtLDL1Exit, nullptr},
    {Campo::Trigli, &A::txtColesterol1Change, &A::txtTrigli1Exit, nullptr},
    {Campo::TSH, nullptr, &A::txtTSH1Exit, nullptr},
    {Campo::T4L, nullptr, &A::txtT4L1Exit, nullptr},
    {Campo::Acido, nullptr, &A::txtAcido1Exit, nullptr},
    {Campo::Casteli1, nullptr, &A::txtCasteli1_1Exit, nullptr},
    {Campo::Casteli2, nullptr, &A::txtCasteli2_1Exit, nullptr},
    {Campo::Ferritina, nullptr, &A::txtFerritina1Exit, nullptr},
    {Campo::Hemoglobina, nullptr, &A::txtHemoglobina1Exit, nullptr},
    {Campo::Homocisteina, nullptr, &A::txtHomocisteina1Exit, nullptr},
    {Campo::PCR, nullptr, &A::txtPCR1Exit, nullptr},
};

// A linear search that returns null for a field with no entry.
const Rotinas *rotinas(Campo campo)
{
    for (const Rotinas &r : kRotinas)
        if (r.campo == campo)
            return &r;
    return nullptr;
}

}  // namespace

// Fills the reference tables first so classification can run at once. A classified row lacking its
// value, reference or light cell only logs a warning; its slot is still filled, and later writes
// to the null cells are skipped.
AvaliacaoConsulta::AvaliacaoConsulta(QObject *pai, const CelulasFicha &c, std::function<bool()> editandoConsulta)
    : QObject(pai), editandoConsulta_(std::move(editandoConsulta))
{
    Avaliacao::PreencherTabelasReferencia();

    for (const Ficha::Linha &l : Ficha::linhas())
        if (l.classificacao) {
            const CelulasLinha &cl = c[l.campo];
            if (!cl.valor || !cl.referencia || !cl.lampada)
                qWarning("AvaliacaoConsulta: the sheet lacks a cell of the classified row %s", l.radical);
            linhas_[std::size_t(*l.classificacao)] = {cl.valor, cl.referencia, cl.lampada};
        }

    sexo_ = c.sexo;
    cor_ = c.cor;
    idade_ = c[Campo::Idade].valor;
    peso_ = c[Campo::Peso].valor;
    altura_ = c[Campo::Altura].valor;
    imc_ = c[Campo::IMC].valor;
    pt_ = c[Campo::PT].valor;
    pse_ = c[Campo::PSE].valor;
    gorP_ = c[Campo::GorP].valor;
    res_ = c[Campo::Res].valor;
    gorR_ = c[Campo::GorR].valor;
    pb_ = c[Campo::PB].valor;
    cmb_ = c[Campo::CMB].valor;
    amb_ = c[Campo::AMB].valor;
    geb_ = c[Campo::GEB].valor;
    colesterol_ = c[Campo::Colesterol].valor;
    hdl_ = c[Campo::HDL].valor;
    ldl_ = c[Campo::LDL].valor;
    trigli_ = c[Campo::Trigli].valor;
    casteli1_ = c[Campo::Casteli1].valor;
    casteli2_ = c[Campo::Casteli2].valor;

    // Change handlers use textChanged, so a programmatic setText that alters the text fires them
    // too. Leave handlers go through Entradas::aoSair.
    for (const Rotinas &r : kRotinas) {
        const CelulasLinha &cl = c[r.campo];
        if (r.aoMudar)
            aoMudar(cl.valor, r.aoMudar);
        if (r.aoSair)
            aoSair(cl.valor, r.aoSair);
        if (r.botao && cl.tabela)
            connect(cl.tabela, &QAction::triggered, this, r.botao);
    }
}

// After a stored value is loaded, runs the row's leave handler so its classification shows; rows
// without a classification are skipped. Each classified field's kRotinas entry is expected to
// carry an aoSair handler.
void AvaliacaoConsulta::valorCarregado(Campo campo)
{
    if (!Ficha::linha(campo).classificacao)
        return;
    if (const Rotinas *r = rotinas(campo))
        (this->*r->aoSair)();
}

void AvaliacaoConsulta::definirReferenciaInfantil(config::ReferenciaInfantil referencia)
{
    referenciaInfantil_ = referencia;
}

void AvaliacaoConsulta::definirDatas(const QDate &nascimento, const QDate &consulta)
{
    nascimento_ = nascimento;
    dataConsulta_ = consulta;
}

// A reading exists only when WHO is the chosen reference and the whole age is 18 or less. It uses
// the dates from definirDatas, so those must be set before the BMI cell is left.
std::optional<Avaliacao::Oms::LeituraImc> AvaliacaoConsulta::leituraImcOms() const
{
    // Whole ages up to 18 lie within 228 months; from 19 on the adult
    // ranges apply under either reference.
    if (referenciaInfantil_ != config::ReferenciaInfantil::Oms2006_2007 || Avaliacao::idadeInteira(idade()) > 18)
        return std::nullopt;
    return Avaliacao::Oms::lerImc(sexo(), nascimento_, dataConsulta_, numero(imc_));
}

// The same text becomes the tooltip and the accessible description; an empty string clears both.
void AvaliacaoConsulta::descreverImc(const QString &descricao)
{
    if (!imc_)
        return;
    imc_->setToolTip(descricao);
    imc_->setAccessibleDescription(descricao);
}

// ---------------------------------------------------------------- plumbing

QString AvaliacaoConsulta::texto(QLineEdit *c) const { return c ? c->text() : QString(); }

double AvaliacaoConsulta::numero(QLineEdit *c) const { return Formatos::lerNumero(texto(c)); }

QString AvaliacaoConsulta::sexo() const { return sexo_ ? sexo_->currentText() : QString(); }
QString AvaliacaoConsulta::cor() const { return cor_ ? cor_->currentText() : QString(); }

QString AvaliacaoConsulta::idade() const { return texto(idade_); }

void AvaliacaoConsulta::escrever(QLineEdit *c, const QString &t)
{
    if (c)
        c->setText(t);
}

// A missing result writes kSemValor in either mode, so a whole-number cell then shows two decimals
// too. A present result is formatted as an integer or with two decimals.
void AvaliacaoConsulta::escreverOuSemValor(QLineEdit *c, std::optional<double> valor, bool inteiro)
{
    if (!valor)
        escrever(c, kSemValor);
    else
        escrever(c, inteiro ? Formatos::inteiro(*valor) : Formatos::doisDecimais(*valor));
}

void AvaliacaoConsulta::aoMudar(QLineEdit *c, void (AvaliacaoConsulta::*handler)())
{
    if (c)
        connect(c, &QLineEdit::textChanged, this, handler);
}

void AvaliacaoConsulta::aoSair(QLineEdit *c, void (AvaliacaoConsulta::*handler)())
{
    if (c)
        Entradas::aoSair(c, [this, handler] { (this->*handler)(); });
}

// Reads the row's value with the sheet's age and sex. When Avaliacao::classificar has no result,
// the reference text and light keep what they showed before.
void AvaliacaoConsulta::classificar(Linha linha)
{
    const LinhaClassificada &l = linhas_[std::size_t(linha)];
    const auto r = Avaliacao::classificar(linha, numero(l.valor), idade(), sexo());
    if (!r)
        return;
    escrever(l.referencia, r->texto);
    if (l.lampada)
        l.lampada->setVisible(r->lampada);
}

// ---------------------------------------------------------------- derived measurements

void AvaliacaoConsulta::txtPeso1Change()
{
    // IMC and GEB are written only when their calculations return a value, so incomplete input
    // leaves the previous figures. Writing IMC fires its change handler, which classifies the BMI
    // row. Bioimpedance fat is recomputed last, since it also depends on weight and height.
    const double peso = numero(peso_);
    if (const auto imc = Avaliacao::calculaIMC(peso, numero(altura_)))
        escrever(imc_, Formatos::doisDecimais(*imc));
    if (const auto geb = Avaliacao::calculaGEB(sexo(), peso, Avaliacao::idadeInteira(idade())))
        escrever(geb_, Formatos::inteiro(*geb));
    txtRes1Change();
}

void AvaliacaoConsulta::txtRes1Change()
{
    const double resistencia = numero(res_), peso = numero(peso_), altura = numero(altura_);
    std::optional<double> gordura;
    // All three inputs must be positive and the result finite; otherwise gorR_ shows kSemValor.
    if (resistencia > 0 && peso > 0 && altura > 0) {
        const double g = Avaliacao::CalculaGorduraBioimpedancia(Avaliacao::idadeDecimal(idade()), resistencia, peso,
                                                               altura);
        if (std::isfinite(g))
            gordura = g;
    }
    escreverOuSemValor(gorR_, gordura, false);
}

void AvaliacaoConsulta::txtPT1Change()
{
    const double triceps = numero(pt_), subescapular = numero(pse_), anos = Avaliacao::idadeDecimal(idade());
    const QString sexo = this->sexo(), cor = this->cor();
    std::optional<double> gordura;
    // Needs both folds, a sex, a colour and a positive decimal age. It then chains to the CMB
    // calculation, which also reads PT.
    if (triceps > 0 && subescapular > 0 && !sexo.isEmpty() && anos > 0 && !cor.isEmpty()) {
        const double g = Avaliacao::CalculaGorduraPregas(sexo, cor, triceps, subescapular, anos);
        if (std::isfinite(g))
            gordura = g;
    }
    escreverOuSemValor(gorP_, gordura, false);
    txtPB1Change();
}

void AvaliacaoConsulta::txtPT1Exit()
{
    txtPT1Change();
    classificar(Linha::PT);
}

// CMB is written as a whole number. When its text changes, txtCMB1Change classifies CMB and writes
// AMB, whose change handler classifies AMB in turn.
void AvaliacaoConsulta::txtPB1Change() { escreverOuSemValor(cmb_, Avaliacao::calculaCMB(numero(pb_), numero(pt_)), true); }

void AvaliacaoConsulta::txtCMB1Change()
{
    classificar(Linha::CMB);
    // From the circumference as shown, already rounded to whole millimetres.
    escreverOuSemValor(amb_, Avaliacao::calculaAMB(numero(cmb_)), true);
}

void AvaliacaoConsulta::txtCMB1Exit() { txtCMB1Change(); }

// ---------------------------------------------------------------- classification

// With WHO as the children's reference, a child's BMI shows its eutrofia
// range and its reading; everyone else keeps the fixed rules.
void AvaliacaoConsulta::txtIMC1Exit()
{
    const std::optional<Avaliacao::Oms::LeituraImc> leitura = leituraImcOms();
    if (referenciaInfantil_ == config::ReferenciaInfantil::Oms2006_2007)
        descreverImc(leitura && leitura->imc ? Avaliacao::Oms::descricao(*leitura->imc, leitura->lms.tabela)
                                             : QString());
    if (!leitura)
        return classificar(Linha::IMC);
    const LinhaClassificada &l = linhas_[std::size_t(Linha::IMC)];
    escrever(l.referencia, Avaliacao::Oms::faixaEutrofia(leitura->lms));
    if (l.lampada)
        l.lampada->setVisible(leitura->imc && Avaliacao::Oms::foraDaEutrofia(*leitura->imc));
}

// Each of these only classifies its own row; none recomputes derived cells.
void AvaliacaoConsulta::txtAMB1Exit() { classificar(Linha::AMB); }
void AvaliacaoConsulta::txtCA1Exit() { classificar(Linha::CA); }
void AvaliacaoConsulta::txtGlicemia1Exit() { classificar(Linha::Glicemia); }
void AvaliacaoConsulta::txtGlicemia1201Exit() { classificar(Linha::Glicemia120); }
void AvaliacaoConsulta::txtInsulina1Exit() { classificar(Linha::Insulina); }
void AvaliacaoConsulta::txtLDL1Exit() { classificar(Linha::LDL); }
void AvaliacaoConsulta::txtTSH1Exit() { classificar(Linha::TSH); }
void AvaliacaoConsulta::txtT4L1Exit() { classificar(Linha::T4L); }
void AvaliacaoConsulta::txtAcido1Exit() { classificar(Linha::Acido); }
void AvaliacaoConsulta::txtCasteli1_1Exit() { classificar(Linha::Casteli1); }
void AvaliacaoConsulta::txtCasteli2_1Exit() { classificar(Linha::Casteli2); }
void AvaliacaoConsulta::txtFerritina1Exit() { classificar(Linha::Ferritina); }
void AvaliacaoConsulta::txtHemoglobina1Exit() { classificar(Linha::Hemoglobina); }
void AvaliacaoConsulta::txtHomocisteina1Exit() { classificar(Linha::Homocisteina); }
void AvaliacaoConsulta::txtPCR1Exit() { classificar(Linha::PCR); }

// Leaving a lipid cell recomputes the dependent indices before classifying. When not editing, the
// recomputation returns at once and only the classification runs.
void AvaliacaoConsulta::txtColesterol1Exit()
{
    txtColesterol1Change();
    classificar(Linha::Colesterol);
}

void AvaliacaoConsulta::txtHDL1Exit()
{
    txtColesterol1Change();
    classificar(Linha::HDL);
}

void AvaliacaoConsulta::txtTrigli1Exit()
{
    txtColesterol1Change();
    classificar(Linha::Trigli);
}

// Only while the consultation is edited: loading a stored consultation must
// show the stored indices, not recompute them.
void AvaliacaoConsulta::txtColesterol1Change()
{
    // A missing predicate counts as not editing.
    if (!editandoConsulta_ || !editandoConsulta_())
        return;
    const double colesterol = numero(colesterol_), hdl = numero(hdl_);
    // LDL is written before Casteli2, because recalcularCasteli2 reads the LDL cell. Writing LDL
    // also fires txtLDL1Change, which classifies LDL and recomputes Casteli2 from the new value.
    escreverOuSemValor(ldl_, Avaliacao::calculaLDL(colesterol, hdl, numero(trigli_)), false);
    escreverOuSemValor(casteli1_, Avaliacao::calculaCasteli1(colesterol, hdl), false);
    recalcularCasteli2();
}

void AvaliacaoConsulta::txtLDL1Change()
{
    // Covers an LDL typed by hand, under the same editing rule as the other lipid cells.
    if (!editandoConsulta_ || !editandoConsulta_())
        return;
    classificar(Linha::LDL);
    recalcularCasteli2();
}

void AvaliacaoConsulta::recalcularCasteli2()
{
    escreverOuSemValor(casteli2_, Avaliacao::calculaCasteli2(numero(ldl_), numero(hdl_)), false);
}

// ---------------------------------------------------------------- reference tables

namespace {
// escolherTabela picks the table from the field, the sex text and the age text, and the window
// opens for that choice.
void abrir(Avaliacao::CampoReferencia campo, const QString &sexo, const QString &idade)
{
    Avaliacao::abrirJanelaReferencia(Avaliacao::escolherTabela(campo, sexo, idade));
}
}  // namespace

void AvaliacaoConsulta::txtIMCNButtonClick() { abrir(Avaliacao::CampoReferencia::IMC, sexo(), idade()); }
void AvaliacaoConsulta::txtPTNButtonClick() { abrir(Avaliacao::CampoReferencia::PT, sexo(), idade()); }
void AvaliacaoConsulta::txtCMBNButtonClick() { abrir(Avaliacao::CampoReferencia::CMB, sexo(), idade()); }
void AvaliacaoConsulta::txtAMBNButtonClick() { abrir(Avaliacao::CampoReferencia::AMB, sexo(), idade()); }
void AvaliacaoConsulta::txtCANButtonClick() { abrir(Avaliacao::CampoReferencia::CA, sexo(), idade()); }
void AvaliacaoConsulta::txtGEBNButtonClick() { abrir(Avaliacao::CampoReferencia::GEB, sexo(), idade()); }
void AvaliacaoConsulta::txtPressaoNButtonClick() { abrir(Avaliacao::CampoReferencia::Pressao, sexo(), idade()); }
