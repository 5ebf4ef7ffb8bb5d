/*
 * Builds and runs the two group boxes of the consultation sheet. Each row has four value columns,
 * a normal-value cell, an optional lamp and a date header per column. Column 1 holds the
 * consultation being edited, and columns 2..4 hold other records placed by mostrar. The
 * constructor makes one LinhaTela per row, lays out both groups, adds checks on typed numbers, and
 * hands column 1, the normal cells, the reference buttons and the lamps to AvaliacaoConsulta.
 * Accessible names are rebuilt whenever captions or dates change.
 */
#include "PainelFicha.h"

#include "RegistroConsulta.h"
#include "assessment/AvaliacaoConsulta.h"
#include "common/Cores.h"
#include "common/Entradas.h"
#include "common/Formatos.h"
#include "common/Mensagens.h"
#include "common/NomesAcessiveis.h"
#include "db/ConfigRelatorios.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

// Colour value 2379379 (0x00244E73, blue-green-red): the band behind column 1.
const QColor kFaixa(0x73, 0x4E, 0x24);
const QColor kLampada(255, 255, 0);
const QString kValNormal = QStringLiteral("Val. Normal");

// Geometry of a group box, in pixels.
constexpr int kXLegenda = 2, kLarguraLegenda = 126;
constexpr int kLarguraCelula = 56, kPassoCelula = 58;
constexpr int kXColuna4 = kXLegenda + kLarguraLegenda + 3;
constexpr int kXColuna1 = kXColuna4 + 3 * kPassoCelula + 4;
// Wide enough for a child's BMI range ("13,5 a 19,0") beside the button.
constexpr int kXNormal = kXColuna1 + kLarguraCelula + 3, kLarguraNormal = 94;
constexpr int kXLampada = kXNormal + kLarguraNormal + 3, kTamanhoLampada = 12;
// Row i of a group sits at y = 32 + 18*i, and cells are 17 high, leaving 1 pixel between rows.
// Nineteen rows end at 32 + 18*18 + 17 = 373, inside the 380-high box.
constexpr int kYCabecalho = 17, kYPrimeiraLinha = 32, kPassoLinha = 18, kAlturaCelula = 17;
constexpr int kLarguraGrupoA = 485, kXGrupoE = 488, kLarguraGrupoE = 483, kAlturaGrupo = 380;

// x positions: column 4 is at 131, column 3 at 189 and column 2 at 247. After a 4-pixel gap,
// column 1 is at 309, followed by the normal cell at 368 and the lamp at 465, which ends at 477,
// inside the 485-wide box.
int xColuna(int coluna) { return coluna == 1 ? kXColuna1 : kXColuna4 + (4 - coluna) * kPassoCelula; }

// Drawn once per group: a 12-pixel bulb whose radial gradient runs from a white highlight, offset
// up and left, to a darker yellow at the rim, outlined in dark brown.
QPixmap desenhaLampada()
{
    QPixmap p(kTamanhoLampada, kTamanhoLampada);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QRadialGradient brilho(QPointF(4.5, 4.5), 7);
    brilho.setColorAt(0, Qt::white);
    brilho.setColorAt(0.35, kLampada);
    brilho.setColorAt(1, kLampada.darker(160));
    g.setBrush(brilho);
    g.setPen(QPen(QColor(90, 70, 0), 1));
    g.drawEllipse(QRectF(0.5, 0.5, kTamanhoLampada - 1, kTamanhoLampada - 1));
    return p;
}

// A lamp is lit by showing it; a screen reader hears why it is lit.
class Lampada : public QLabel {
public:
    using QLabel::QLabel;
    // show() and hide() both go through this override, so the accessible description always
    // matches whether the lamp is lit.
    void setVisible(bool acesa) override
    {
        setAccessibleDescription(acesa ? QStringLiteral("fora da faixa de referência") : QString());
        QLabel::setVisible(acesa);
    }
};

// Three 2-pixel dots at x 2, 6 and 10, near the bottom of a 14-pixel icon: the ellipsis shown on
// the reference-table button.
QIcon desenhaReticencias()
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Qt::black);
    g.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i)
        g.drawEllipse(QRectF(2 + i * 4, 9, 2, 2));
    return QIcon(p);
}

}  // namespace

// montarGrupo and celula() index linhas_ by campo, so each entry's position must equal its row's
// campo; it is filled before either group is built.
PainelFicha::PainelFicha(QWidget *pai, QComboBox *sexo, QComboBox *cor, std::function<bool()> editandoConsulta)
    : QWidget(pai)
{
    setObjectName(QStringLiteral("pnlFicha"));
    linhas_.reserve(Ficha::kNumeroCampos);
    for (const Ficha::Linha &def : Ficha::linhas())
        linhas_.push_back(LinhaTela{&def});

    auto *grpA = montarGrupo(QStringLiteral("  Antropometria    "), "grpAntropometria", Ficha::antropometria(), lblDataA,
                             QLatin1Char('A'));
    auto *grpE = montarGrupo(QStringLiteral("  Exames    "), "grpExames", Ficha::exames(), lblDataM, QLatin1Char('M'));
    grpA->setGeometry(0, 0, kLarguraGrupoA, kAlturaGrupo);
    grpE->setGeometry(kXGrupoE, 0, kLarguraGrupoE, kAlturaGrupo);
    // Called once both groups exist, because it reads every row's caption.
    nomearLinhas();

    // The numeric cells of column 1 check what was typed when they are left.
    for (const LinhaTela &l : linhas_)
        if (l.def->entrada() && l.def->formato == Ficha::Formato::Numero)
            Entradas::aoSair(l.celulas[1], [this, def = l.def, c = l.celulas[1]] { txtIdade1Validate(*def, c); });

    // Each row's column-1 cell, normal cell, reference button and lamp reach the evaluation under
    // its campo. The parts a row lacks are null, as the checks in limpar show.
    CelulasFicha celulas;
    for (const LinhaTela &l : linhas_)
        celulas[l.def->campo] = {l.celulas[1], l.normal, l.tabela, l.lampada};
    celulas.sexo = sexo;
    celulas.cor = cor;
    // Created last, once every cell it is handed exists.
    avaliacao_ = new AvaliacaoConsulta(this, celulas, std::move(editandoConsulta));
}

// Lays out one group box in this order: the dark band behind column 1 up to the lamp, the four
// date labels, the "Val. Normal" header, then the rows. It fills datas[1..4] (index 0 is not set)
// and the LinhaTela entries of its own rows.
QGroupBox *PainelFicha::montarGrupo(const QString &titulo, const char *nome, std::span<const Ficha::Linha> linhas,
                                    std::array<QLabel *, 5> &datas, QChar letra)
{
    auto *grupo = new QGroupBox(titulo, this);
    grupo->setObjectName(QLatin1String(nome));
    QFont negrito = grupo->font();
    negrito.setBold(true);
    grupo->setFont(negrito);
    QFont normal = negrito;
    normal.setBold(false);

    // The band runs from the header to the last row. For 19 rows its height is 32 + 342 - 17 + 1 =
    // 358; drawn from y 15, it ends at 373, the bottom of the last cell. It starts at x 305 and is
    // 176 wide, leaving 4 pixels beside column 1 and beside the lamp.
    const int alturaFaixa = kYPrimeiraLinha + int(linhas.size()) * kPassoLinha - kYCabecalho + 1;
    auto *faixa = new QFrame(grupo);
    faixa->setObjectName(QLatin1String(nome) + QStringLiteral("Faixa"));
    faixa->setGeometry(kXColuna1 - 4, kYCabecalho - 2, kXLampada + kTamanhoLampada + 4 - (kXColuna1 - 4), alturaFaixa);
    faixa->setStyleSheet(QStringLiteral("QFrame { background-color: %1; border: 1px solid yellow; }").arg(kFaixa.name()));

    for (int coluna = 1; coluna <= 4; ++coluna) {
        auto *l = new QLabel(grupo);
        l->setObjectName(QStringLiteral("lblData") + letra + QString::number(coluna));
        QFont pequena = normal;
        pequena.setPointSizeF(normal.pointSizeF() - 0.5);
        l->setFont(pequena);
        l->setGeometry(xColuna(coluna) - 1, kYCabecalho, kLarguraCelula + 2, 14);
        l->setAlignment(Qt::AlignCenter);
        if (coluna == 1)
            l->setStyleSheet(QStringLiteral("color: yellow;"));
        datas[coluna] = l;
    }
    auto *cabecalhoNormal = new QLabel(kValNormal, grupo);
    cabecalhoNormal->setObjectName(QStringLiteral("lblValNormal") + letra);
    cabecalhoNormal->setGeometry(kXNormal, kYCabecalho, kLarguraNormal, 14);
    cabecalhoNormal->setAlignment(Qt::AlignCenter);
    cabecalhoNormal->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold;"));

    const QPixmap lampada = desenhaLampada();
    const QIcon reticencias = desenhaReticencias();
    auto novaCelula = [&](const QString &nomeCelula, int x, int y, int largura) {
        auto *c = new QLineEdit(grupo);
        c->setObjectName(nomeCelula);
        c->setFont(normal);
        c->setGeometry(x, y, largura, kAlturaCelula);
        c->setTextMargins(0, 0, 0, 0);
        return c;
    };
    // A row's index is its offset in the span, so this works only for a def taken from linhas,
    // which is what the loops below pass in.
    auto y = [&](const Ficha::Linha &def) { return kYPrimeiraLinha + int(&def - linhas.data()) * kPassoLinha; };

    // Column 1 first (focus order), then the rest of each row.
    for (const Ficha::Linha &def : linhas) {
        LinhaTela &linha = linhas_[std::size_t(def.campo)];
        QLineEdit *c = novaCelula(Ficha::celula(def, 1), kXColuna1, y(def), kLarguraCelula);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Free-text rows are upper-cased and limited to 20 characters; every other row accepts
        // only numbers.
        if (def.formato == Ficha::Formato::Texto) {
            Entradas::maiusculas(c);
            c->setMaxLength(20);
        } else {
            Entradas::soNumero(c);
        }
        // Rows that are not typed into take focus only by click, so Tab skips them.
        if (!def.entrada())
            c->setFocusPolicy(Qt::ClickFocus);
        // Every cell starts read-only; somenteLeitura later unlocks only column 1 of the rows that
        // are typed into.
        Cores::definirSomenteLeitura(c, true);
        linha.celulas[1] = c;
    }
    for (const Ficha::Linha &def : linhas) {
        LinhaTela &linha = linhas_[std::size_t(def.campo)];
        linha.legenda = new QLabel(QString::fromUtf8(def.legenda), grupo);
        linha.legenda->setObjectName(QLatin1String(def.rotulo));
        linha.legenda->setFont(normal);
        linha.legenda->setGeometry(kXLegenda, y(def), kLarguraLegenda, kAlturaCelula);
        linha.legenda->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int coluna = 2; coluna <= 4; ++coluna) {
            QLineEdit *c = novaCelula(Ficha::celula(def, coluna), xColuna(coluna), y(def), kLarguraCelula);
            c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Columns 2..4 are for display only: reached by click alone and never unlocked.
            c->setFocusPolicy(Qt::ClickFocus);
            Entradas::soNumero(c);
            Cores::definirSomenteLeitura(c, true);
            linha.celulas[coluna] = c;
        }
        if (def.normal != Ficha::Normal::Nenhum) {
            QLineEdit *n = novaCelula(Ficha::celulaNormal(def), kXNormal, y(def), kLarguraNormal);
            n->setAlignment(Qt::AlignCenter);
            n->setFocusPolicy(Qt::ClickFocus);
            Entradas::soNumero(n);
            Cores::definirSomenteLeitura(n, true);
            // A disabled normal cell never receives a value. A ComBotao cell gets a trailing
            // ellipsis action named after the cell plus "Button", for example "txtIMCNButton".
            if (def.normal == Ficha::Normal::Vazio)
                n->setEnabled(false);
            if (def.normal == Ficha::Normal::ComBotao) {
                linha.tabela = n->addAction(reticencias, QLineEdit::TrailingPosition);
                linha.tabela->setObjectName(Ficha::celulaNormal(def) + QStringLiteral("Button"));
                linha.tabela->setText(QStringLiteral("Tabela de referência"));  // its tooltip too
            }
            linha.normal = n;
        }
        if (def.lampada) {
            auto *led = new Lampada(grupo);
            led->setObjectName(QLatin1String(def.lampada));
            led->setPixmap(lampada);
            // The lamp is centred in its row, (17 - 12) / 2 = 2 pixels below the cell's top.
            led->setGeometry(kXLampada, y(def) + (kAlturaCelula - kTamanhoLampada) / 2, kTamanhoLampada, kTamanhoLampada);
            // Hidden means unlit.
            led->hide();
            linha.lampada = led;
        }
    }
    // Keeps the band beneath every sibling, so it never covers the labels and cells created after
    // it.
    faixa->lower();
    return grupo;
}

// Only the extra rows change. Each takes its caption from the configuration, is black when in use
// and silver when not, and has its four value cells enabled only when in use. Accessible names are
// then rebuilt, since they come from the captions.
void PainelFicha::configurarExtras(const config::LinhaConfig &cfg)
{
    for (const LinhaTela &l : linhas_) {
        if (l.def->tipo != Ficha::Tipo::Extra)
            continue;
        const bool emUso = Ficha::extraEmUso(*l.def, cfg);
        l.legenda->setText(Ficha::legenda(*l.def, cfg));
        QPalette p = l.legenda->palette();
        p.setColor(QPalette::WindowText, emUso ? QColor(Qt::black) : Cores::prata);
        l.legenda->setPalette(p);
        for (int coluna = 4; coluna >= 1; --coluna)
            l.celulas[coluna]->setEnabled(emUso);
    }
    nomearLinhas();
}

void PainelFicha::definirReferenciaInfantil(config::ReferenciaInfantil referencia)
{
    avaliacao_->definirReferenciaInfantil(referencia);
}

void PainelFicha::definirNascimento(const QDate &nascimento)
{
    nascimento_ = nascimento;
    // Passes the new birth date together with column 1's date, parsed back from its label, then
    // calls txtIMC1Exit so the evaluation runs again with both dates.
    avaliacao_->definirDatas(nascimento_, Formatos::lerData(data(1)));
    avaliacao_->txtIMC1Exit();
}

QString PainelFicha::imcIdade() const
{
    // Empty unless leituraImcOms gives a reading whose imc is set.
    const auto leitura = avaliacao_->leituraImcOms();
    return leitura && leitura->imc ? Avaliacao::Oms::resumo(*leitura->imc) : QString();
}

QList<Ficha::LinhaHistorico> PainelFicha::linhasHistorico() const
{
    QList<Ficha::LinhaHistorico> linhas;
    for (const LinhaTela &l : linhas_)
        linhas.append({l.def->historico ? QString::fromUtf8(l.def->historico) : l.legenda->text(), l.def});
    return linhas;
}

// Clears the dates, values and normal cells and turns every lamp off. Renaming the columns
// afterwards makes each cell announce "sem consulta".
void PainelFicha::limpar()
{
    for (int coluna = 1; coluna <= 4; ++coluna) {
        lblDataA[coluna]->clear();
        lblDataM[coluna]->clear();
    }
    for (const LinhaTela &l : linhas_) {
        for (int coluna = 1; coluna <= 4; ++coluna)
            l.celulas[coluna]->clear();
        if (l.normal)
            l.normal->clear();
        if (l.lampada)
            l.lampada->hide();
    }
    for (int coluna = 1; coluna <= 4; ++coluna)
        nomearColuna(coluna);
}

// For column 1 the evaluation receives the dates before any value is placed, so the handlers that
// setText sets off already work with the right age. The accessible names are refreshed right after
// the date labels change.
void PainelFicha::mostrar(int coluna, const consulta::Registro &c)
{
    const QString data = Formatos::data(c.data);
    lblDataA[coluna]->setText(data);
    lblDataM[coluna]->setText(data);
    if (coluna == 1)
        avaliacao_->definirDatas(nascimento_, c.data);
    nomearColuna(coluna);
    for (const LinhaTela &l : linhas_) {
        // Placing the value raises the cell's change handlers as typing would.
        l.celulas[coluna]->setText(c[l.def->campo]);
        l.celulas[coluna]->setCursorPosition(0);  // a long stored number shows its first digits
        if (coluna == 1)
            avaliacao_->valorCarregado(l.def->campo);
    }
}

// Copies every row of column 1, including the derived rows that are not typed into.
void PainelFicha::lerColuna1(consulta::Registro &c) const
{
    for (const LinhaTela &l : linhas_)
        c[l.def->campo] = l.celulas[1]->text();
}

// Only rows that are typed into are toggled; derived cells and columns 2..4 always stay read-only.
void PainelFicha::somenteLeitura(bool sim)
{
    for (const LinhaTela &l : linhas_)
        if (l.def->entrada())
            Cores::definirSomenteLeitura(l.celulas[1], sim);
}

// No range check: coluna must be 1..4.
QLineEdit *PainelFicha::celula(Ficha::Campo campo, int coluna) const
{
    return linhas_[std::size_t(campo)].celulas[coluna];
}

// Reads the anthropometry label; the exams label holds the same text, because mostrar sets both.
QString PainelFicha::data(int coluna) const { return lblDataA[coluna]->text(); }

// A screen reader says a cell as its row and its consultation's date.
void PainelFicha::nomearColuna(int coluna)
{
    // Each cell's name is the row's name, then ", ", then the column's date, or "sem consulta"
    // when the column is empty.
    const QString data = lblDataA[coluna]->text();
    const QString sufixo = QStringLiteral(", ") + (data.isEmpty() ? QStringLiteral("sem consulta") : data);
    for (const LinhaTela &l : linhas_)
        l.celulas[coluna]->setAccessibleName(l.nome + sufixo);
}

// Row names come from the captions on screen, so this must run again whenever a caption changes.
void PainelFicha::nomearLinhas()
{
    for (LinhaTela &l : linhas_) {
        l.nome = NomesAcessiveis::nomeDoRotulo(l.legenda->text());
        if (l.normal)
            l.normal->setAccessibleName(l.nome + QStringLiteral(", ") + kValNormal);
        if (l.lampada)
            l.lampada->setAccessibleName(l.nome);
    }
    for (int coluna = 1; coluna <= 4; ++coluna)
        nomearColuna(coluna);
}

// Runs when a numeric column-1 cell is left. setText resets isModified, so values placed by
// mostrar are never checked here.
void PainelFicha::txtIdade1Validate(const Ficha::Linha &def, QLineEdit *celula)
{
    // Only what the user typed is checked: the derived cells may hold "0.00".
    if (celula->isReadOnly() || !celula->isModified() || Ficha::aceita(def, celula->text()))
        return;
    recusar(celula);
}

// Scans column 1 in row order and stops at the first editable, user-modified cell whose value is
// out of range. It reports that cell and returns it; nullptr means every row passed.
QLineEdit *PainelFicha::recusaForaDaFaixa()
{
    for (const LinhaTela &l : linhas_) {
        QLineEdit *c = l.celulas[1];
        if (!c->isReadOnly() && c->isModified() && Ficha::foraDaFaixa(*l.def, c->text())) {
            recusar(c);
            return c;
        }
    }
    return nullptr;
}

// Focus goes back to the refused cell, and the typed text is left in place.
void PainelFicha::recusar(QLineEdit *celula)
{
    Mensagens::informacao(QStringLiteral("O Valor Informado é Inválido."), window());
    celula->setFocus();
}
