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

namespace {

// What a derived cell shows when its inputs are missing: a literal with a
// full stop, which the rest of the program reads back as 0.
const QString kSemValor = QStringLiteral("0.00");

struct DescricaoLinha {
    Linha linha;
    const char *valor, *referencia, *lampada;
};

const DescricaoLinha kLinhas[] = {
    {Linha::IMC, "txtIMC1", "txtIMCN", "ledIMC"},
    {Linha::PT, "txtPT1", "txtPTN", "ledPT"},
    {Linha::CMB, "txtCMB1", "txtCMBN", "ledCMB"},
    {Linha::AMB, "txtAMB1", "txtAMBN", "ledAMB"},
    {Linha::CA, "txtCA1", "txtCAN", "ledCA"},
    {Linha::Glicemia, "txtGlicemia1", "txtGlicemiaN", "ledGlicemia"},
    {Linha::Glicemia120, "txtGlicemia1201", "txtGlicemia120N", "ledGlicemia120"},
    {Linha::Insulina, "txtInsulina1", "txtInsulinaN", "ledInsulina"},
    {Linha::Colesterol, "txtColesterol1", "txtColesterolN", "ledColesterol"},
    {Linha::HDL, "txtHDL1", "txtHDLN", "ledHDL"},
    {Linha::LDL, "txtLDL1", "txtLDLN", "ledLDL"},
    {Linha::Trigli, "txtTrigli1", "txtTrigliN", "ledTrigli"},
    {Linha::TSH, "txtTSH1", "txtTSHN", "ledTSH"},
    {Linha::T4L, "txtT4L1", "txtT4LN", "ledT4L"},
    {Linha::Acido, "txtAcido1", "txtAcidoN", "ledAcido"},
    {Linha::Casteli1, "txtCasteli1_1", "txtCasteli1_N", "ledCasteli1"},
    {Linha::Casteli2, "txtCasteli2_1", "txtCasteli2_N", "ledCasteli2"},
    {Linha::Ferritina, "txtFerritina1", "txtFerritinaN", "ledFerritina"},
    {Linha::Hemoglobina, "txtHemoglobina1", "txtHemoglobinaN", "ledHemoglobina"},
    {Linha::Homocisteina, "txtHomocisteina1", "txtHomocisteinaN", "ledHomocisteina"},
    {Linha::PCR, "txtPCR1", "txtPCRN", "ledPCR"},
};

}  // namespace

AvaliacaoConsulta::AvaliacaoConsulta(QWidget *raiz, std::function<bool()> editandoConsulta)
    : QObject(raiz), raiz_(raiz), editandoConsulta_(std::move(editandoConsulta))
{
    Avaliacao::PreencherTabelasReferencia();

    for (const DescricaoLinha &d : kLinhas) {
        LinhaClassificada &l = linhas_[int(d.linha)];
        l.valor = campo(d.valor);
        l.referencia = campo(d.referencia);
        l.lampada = raiz->findChild<QWidget *>(QLatin1String(d.lampada));
    }

    sexo_ = raiz->findChild<QComboBox *>(QStringLiteral("cboSexo"));
    cor_ = raiz->findChild<QComboBox *>(QStringLiteral("cboCor"));
    idade_ = campo("txtIdade1");
    peso_ = campo("txtPeso1");
    altura_ = campo("txtAltura1");
    imc_ = campo("txtIMC1");
    pt_ = campo("txtPT1");
    pse_ = campo("txtPSE1");
    gorP_ = campo("txtGorP1");
    res_ = campo("txtRes1");
    gorR_ = campo("txtGorR1");
    pb_ = campo("txtPB1");
    cmb_ = campo("txtCMB1");
    amb_ = campo("txtAMB1");
    geb_ = campo("txtGEB1");
    colesterol_ = campo("txtColesterol1");
    hdl_ = campo("txtHDL1");
    ldl_ = campo("txtLDL1");
    trigli_ = campo("txtTrigli1");
    casteli1_ = campo("txtCasteli1_1");
    casteli2_ = campo("txtCasteli2_1");

    using A = AvaliacaoConsulta;
    aoMudar(peso_, &A::txtPeso1Change);
    aoSair(peso_, &A::txtPeso1Change);
    aoMudar(altura_, &A::txtPeso1Change);
    aoSair(altura_, &A::txtPeso1Change);
    aoMudar(res_, &A::txtRes1Change);
    aoSair(res_, &A::txtRes1Change);
    aoMudar(pt_, &A::txtPT1Change);
    aoSair(pt_, &A::txtPT1Exit);
    aoMudar(pse_, &A::txtPT1Change);
    aoSair(pse_, &A::txtPT1Change);
    aoMudar(pb_, &A::txtPB1Change);
    aoSair(pb_, &A::txtPB1Change);
    aoMudar(cmb_, &A::txtCMB1Change);
    aoSair(cmb_, &A::txtCMB1Exit);
    aoMudar(imc_, &A::txtIMC1Exit);
    aoSair(imc_, &A::txtIMC1Exit);
    aoMudar(amb_, &A::txtAMB1Exit);
    aoSair(amb_, &A::txtAMB1Exit);
    aoMudar(campo("txtCA1"), &A::txtCA1Exit);
    aoSair(campo("txtCA1"), &A::txtCA1Exit);

    aoSair(campo("txtGlicemia1"), &A::txtGlicemia1Exit);
    aoSair(campo("txtGlicemia1201"), &A::txtGlicemia1201Exit);
    aoSair(campo("txtInsulina1"), &A::txtInsulina1Exit);
    aoSair(colesterol_, &A::txtColesterol1Exit);
    aoSair(hdl_, &A::txtHDL1Exit);
    aoSair(ldl_, &A::txtLDL1Exit);
    aoSair(trigli_, &A::txtTrigli1Exit);
    aoSair(campo("txtTSH1"), &A::txtTSH1Exit);
    aoSair(campo("txtT4L1"), &A::txtT4L1Exit);
    aoSair(campo("txtAcido1"), &A::txtAcido1Exit);
    aoSair(casteli1_, &A::txtCasteli1_1Exit);
    aoSair(casteli2_, &A::txtCasteli2_1Exit);
    aoSair(campo("txtFerritina1"), &A::txtFerritina1Exit);
    aoSair(campo("txtHemoglobina1"), &A::txtHemoglobina1Exit);
    aoSair(campo("txtHomocisteina1"), &A::txtHomocisteina1Exit);
    aoSair(campo("txtPCR1"), &A::txtPCR1Exit);
    aoMudar(colesterol_, &A::txtColesterol1Change);
    aoMudar(hdl_, &A::txtColesterol1Change);
    aoMudar(trigli_, &A::txtColesterol1Change);
    aoMudar(ldl_, &A::txtLDL1Change);

    instalarBotao("txtIMCN", &A::txtIMCNButtonClick);
    instalarBotao("txtPTN", &A::txtPTNButtonClick);
    instalarBotao("txtCMBN", &A::txtCMBNButtonClick);
    instalarBotao("txtAMBN", &A::txtAMBNButtonClick);
    instalarBotao("txtCAN", &A::txtCANButtonClick);
    instalarBotao("txtGEBN", &A::txtGEBNButtonClick);
    instalarBotao("txtPressaoN", &A::txtPressaoNButtonClick);
}

// ---------------------------------------------------------------- plumbing

QLineEdit *AvaliacaoConsulta::campo(const char *nome)
{
    auto *c = raiz_->findChild<QLineEdit *>(QLatin1String(nome));
    if (!c)
        qWarning("AvaliacaoConsulta: no cell named %s", nome);
    return c;
}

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

void AvaliacaoConsulta::instalarBotao(const char *referencia, void (AvaliacaoConsulta::*handler)())
{
    QLineEdit *c = campo(referencia);
    if (!c)
        return;
    // The sheet carries the button: an action named after the field plus "Button".
    const QString nome = QLatin1String(referencia) + QStringLiteral("Button");
    QAction *acao = nullptr;
    for (QAction *a : c->actions())
        if (a->objectName() == nome)
            acao = a;
    if (!acao) {
        qWarning("AvaliacaoConsulta: no button %s", qPrintable(nome));
        return;
    }
    connect(acao, &QAction::triggered, this, handler);
}

void AvaliacaoConsulta::classificar(Linha linha)
{
    const LinhaClassificada &l = linhas_[int(linha)];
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

void AvaliacaoConsulta::txtPB1Change() { escreverOuSemValor(cmb_, Avaliacao::calculaCMB(numero(pb_), numero(pt_)), true); }

void AvaliacaoConsulta::txtCMB1Change()
{
    classificar(Linha::CMB);
    // From the circumference as shown, already rounded to whole millimetres.
    escreverOuSemValor(amb_, Avaliacao::calculaAMB(numero(cmb_)), true);
}

void AvaliacaoConsulta::txtCMB1Exit() { txtCMB1Change(); }

// ---------------------------------------------------------------- classification

void AvaliacaoConsulta::txtIMC1Exit() { classificar(Linha::IMC); }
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
    if (!editandoConsulta_ || !editandoConsulta_())
        return;
    const double colesterol = numero(colesterol_), hdl = numero(hdl_);
    escreverOuSemValor(ldl_, Avaliacao::calculaLDL(colesterol, hdl, numero(trigli_)), false);
    escreverOuSemValor(casteli1_, Avaliacao::calculaCasteli1(colesterol, hdl), false);
    recalcularCasteli2();
}

void AvaliacaoConsulta::txtLDL1Change()
{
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
