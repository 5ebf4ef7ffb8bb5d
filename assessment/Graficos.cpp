#include "Graficos.h"

#include "DadosReferencia.h"
#include "EscalaEixo.h"
#include "ReferenciaOms.h"
#include "common/Formatos.h"
#include "db/Database.h"

#include <QCategoryAxis>
#include <QCursor>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>

namespace {

const QColor kVermelho(255, 0, 0), kAzul(0, 0, 255), kVerde(0, 128, 0), kPreto(0, 0, 0), kLima(0, 255, 0),
    kAmarelo(255, 255, 0), kFucsia(255, 0, 255), kAzulPetroleo(0, 128, 128), kCiano(0, 255, 255),
    kGrena(128, 0, 0);

struct Curva {
    const char *titulo;
    QColor legenda, linha;
};

// The legend keeps the series' own colours while each curve is drawn in the
// colour given to its points.
const Curva kCurvas[GraficoIMC::kSeries - 1] = {
    {"3%", kVermelho, kVermelho},
    {"5%", kAzul, kAzul},
    {"10%", kVerde, kVerde},
    {"25%", kPreto, kPreto},
    {"50%", QColor(128, 255, 0), kLima},
    {"75%", QColor(255, 255, 128), kAmarelo},
    {"85%", kFucsia, kFucsia},
    {"90%", kAzulPetroleo, kAzulPetroleo},
    {"95%", QColor(128, 255, 255), kCiano},
    {"97%", kGrena, kGrena},
};

// WHO's lines z −3 … +3 as its own charts colour them: the median green,
// ±2 red, ±3 black.
struct LinhaOms {
    const char *titulo;
    QColor cor;
};
const QColor kLaranja(255, 140, 0);
const LinhaOms kLinhasOms[7] = {
    {"-3", kPreto}, {"-2", kVermelho}, {"-1", kLaranja}, {"0", kVerde},
    {"+1", kLaranja}, {"+2", kVermelho}, {"+3", kPreto},
};

QChart *novoGrafico()
{
    auto *grafico = new QChart;
    grafico->setLocalizeNumbers(true);
    grafico->setLocale(Formatos::ptBR());
    grafico->setBackgroundRoundness(0);
    return grafico;
}

QString html(const QString &linha)
{
    // Keep the runs of blanks of the title lines; an empty line still takes
    // its height.
    if (linha.isEmpty())
        return QStringLiteral("&nbsp;");
    return linha.toHtmlEscaped().replace(QStringLiteral("  "), QStringLiteral("&nbsp; "));
}

}  // namespace

// ---------------------------------------------------------------- base

GraficoBase::GraficoBase(const QStringList &titulo, Tamanho tamanho, QWidget *pai)
    : QChartView(novoGrafico(), pai), titulo_(titulo)
{
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    // The chart's white fills the whole view.
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    if (tamanho == Tamanho::Grande) {
        rodape_ = new QGraphicsSimpleTextItem(QStringLiteral("Varimeta"), chart());
        QMargins m = chart()->margins();
        m.setBottom(m.bottom() + QFontMetrics(rodape_->font()).height());
        chart()->setMargins(m);
    }
    aplicarTitulo();
}

void GraficoBase::definirLinhaTitulo(int indice, const QString &texto)
{
    while (titulo_.size() <= indice)
        titulo_.append(QString());
    titulo_[indice] = texto;
    aplicarTitulo();
}

QString GraficoBase::rodape() const { return rodape_ ? rodape_->text() : QString(); }

void GraficoBase::aplicarTitulo()
{
    QStringList linhas;
    for (const QString &l : std::as_const(titulo_))
        linhas << html(l);
    chart()->setTitle(QStringLiteral("<center>") + linhas.join(QStringLiteral("<br>")) + QStringLiteral("</center>"));
}

void GraficoBase::resizeEvent(QResizeEvent *evento)
{
    QChartView::resizeEvent(evento);
    if (rodape_) {
        const QRectF area = chart()->rect();
        const QRectF texto = rodape_->boundingRect();
        rodape_->setPos(area.center().x() - texto.width() / 2, area.bottom() - texto.height() - 4);
    }
}

// ---------------------------------------------------------------- BMI for age

GraficoIMC::GraficoIMC(Tamanho tamanho, QWidget *pai)
    : GraficoBase(tamanho == Tamanho::Grande
                      ? QStringList{QStringLiteral("Gráfico de Crescimento IMC"), QStringLiteral("[ ]"), QString()}
                      : QStringList{QString()},
                  tamanho, pai)
{
    QChart *g = chart();
    eixoX_ = new QValueAxis(g);
    eixoX_->setTitleText(QStringLiteral("Idade (meses)"));
    eixoX_->setRange(12, 240);
    eixoX_->setTickType(QValueAxis::TicksDynamic);
    eixoX_->setTickAnchor(12);
    eixoX_->setTickInterval(12);
    eixoX_->setLabelFormat(QStringLiteral("%.0f"));
    eixoY_ = new QValueAxis(g);
    eixoY_->setTitleText(QStringLiteral("IMC(kg/m2)"));
    eixoY_->setRange(0, 35);
    eixoY_->setTickCount(8);
    eixoY_->setLabelFormat(QStringLiteral("%.0f"));
    g->addAxis(eixoX_, Qt::AlignBottom);
    g->addAxis(eixoY_, Qt::AlignLeft);

    for (const Curva &c : kCurvas) {
        auto *s = new QLineSeries(g);
        s->setName(QLatin1String(c.titulo));
        s->setPen(QPen(c.linha, tamanho == Tamanho::Grande ? 2 : 1));
        s->setPointsVisible(false);
        s->setPointLabelsVisible(false);
        series_.append(s);
    }
    auto *pontos = new QScatterSeries(g);
    pontos->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    pontos->setMarkerSize(tamanho == Tamanho::Grande ? 9 : 6);
    pontos->setColor(kPreto);
    pontos->setBorderColor(kPreto);
    series_.append(pontos);
    connect(pontos, &QXYSeries::hovered, this, &GraficoIMC::mostrarDica);

    const int espessura = tamanho == Tamanho::Grande ? 2 : 1;
    for (const LinhaOms &l : kLinhasOms) {
        auto *s = new QLineSeries(g);
        s->setName(QLatin1String(l.titulo));
        s->setPen(QPen(l.cor, linhasOms_.size() == 3 ? espessura + 1 : espessura));
        linhasOms_.append(s);
    }

    // The patient's points go last, so that they are drawn over every line.
    QList<QXYSeries *> ordem = series_.mid(0, kSeries - 1);
    for (QLineSeries *s : std::as_const(linhasOms_))
        ordem.append(s);
    ordem.append(pontos);
    for (QXYSeries *s : std::as_const(ordem)) {
        g->addSeries(s);
        s->attachAxis(eixoX_);
        s->attachAxis(eixoY_);
    }

    QLegend *legenda = g->legend();
    legenda->setAlignment(Qt::AlignRight);
    legenda->setReverseMarkers(true);
    QFont fonte = legenda->font();
    fonte.setBold(true);
    if (tamanho == Tamanho::Pequeno) {
        // The small chart shares the top strip of the first page with the
        // patient panel: everything in it is drawn smaller.
        fonte.setPointSizeF(6.5);
        QFont rotulos = eixoX_->labelsFont();
        rotulos.setPointSizeF(6.5);
        QFont titulos = eixoX_->titleFont();
        titulos.setPointSizeF(7);
        for (QValueAxis *eixo : {eixoX_, eixoY_}) {
            eixo->setLabelsFont(rotulos);
            eixo->setTitleFont(titulos);
        }
        // Twenty month labels do not fit its width: a label every 24
        // months, with the 12-month grid kept by a minor line.
        eixoX_->setTickInterval(24);
        eixoX_->setMinorTickCount(1);
        // The labels fit between their ticks; Qt's estimate cuts the
        // three-digit ones to "1...".
        eixoX_->setTruncateLabels(false);
        // Its title is one empty line: drawn small, it leaves the legend
        // room for all ten percentiles.
        QFont titulo = g->titleFont();
        titulo.setPointSizeF(4);
        g->setTitleFont(titulo);
        g->setMargins(QMargins(2, 0, 2, 2));
    }
    legenda->setFont(fonte);
    legenda->setMarkerShape(QLegend::MarkerShapeRectangle);
    for (int i = 0; i < kSeries - 1; ++i)
        legenda->markers(series_[i]).first()->setBrush(kCurvas[i].legenda);
    for (int i = 0; i < linhasOms_.size(); ++i)
        legenda->markers(linhasOms_[i]).first()->setBrush(kLinhasOms[i].cor);
    legenda->markers(pontos).first()->setVisible(false);
    definirReferencia(config::ReferenciaInfantil::Cdc2000);
}

QScatterSeries *GraficoIMC::pontosPaciente() const { return static_cast<QScatterSeries *>(series_[kSeries - 1]); }

void GraficoIMC::definirReferencia(config::ReferenciaInfantil referencia)
{
    const bool mudou = referencia != referencia_;
    referencia_ = referencia;
    const bool oms = referencia == config::ReferenciaInfantil::Oms2006_2007;
    QLegend *legenda = chart()->legend();
    const auto mostrar = [legenda](QXYSeries *s, bool visivel) {
        s->setVisible(visivel);
        legenda->markers(s).first()->setVisible(visivel);
    };
    for (int i = 0; i < kSeries - 1; ++i)
        mostrar(series_[i], !oms);
    for (QLineSeries *s : std::as_const(linhasOms_))
        mostrar(s, oms);
    // WHO's references run from birth to 228 months, the CDC's from 24 to
    // 240; WHO's +3 line reaches 36.2 kg/m² (girls at 228 months).
    eixoX_->setTickAnchor(oms ? 0 : 12);
    eixoX_->setRange(oms ? 0 : 12, oms ? Avaliacao::Oms::kUltimoMes2007 : 240);
    eixoY_->setTickCount(oms ? 9 : 8);
    eixoY_->setRange(0, oms ? 40 : 35);
    if (mudou)
        montarCurvas(sexo_);
}

void GraficoIMC::mostrarDica(const QPointF &ponto, bool sobre)
{
    if (dicas_.isEmpty())
        return;
    const qsizetype i = pontosPaciente()->points().indexOf(ponto);
    if (sobre && i >= 0 && i < dicas_.size())
        QToolTip::showText(QCursor::pos(), dicas_[i], this);
    else
        QToolTip::hideText();
}

void GraficoIMC::montarCurvas(const QString &sexo)
{
    sexo_ = sexo;
    // Only the reference shown is drawn; the other's lines stay empty.
    const bool oms = referencia_ == config::ReferenciaInfantil::Oms2006_2007;
    const Avaliacao::CurvasPorSexo &curvas = Avaliacao::curvasIMC(oms ? QString() : sexo);
    for (int i = 0; i < Avaliacao::kPercentisIMC; ++i)
        series_[i]->replace(curvas[i]);
    for (int z = -3; z <= 3; ++z)
        linhaOms(z)->replace(Avaliacao::Oms::curva(oms ? sexo : QString(), z));
}

void MontaCurvasIMC(GraficoIMC &grafico, const QString &sexo) { grafico.montarCurvas(sexo); }

// ---------------------------------------------------------------- weight

GraficoPeso::GraficoPeso(Tamanho tamanho, QWidget *pai)
    : GraficoBase(tamanho == Tamanho::Grande
                      ? QStringList{QStringLiteral("Data da Consulta x Peso"), QStringLiteral("[ ]")}
                      : QStringList{QStringLiteral("Data da Consulta x Peso")},
                  tamanho, pai),
      tamanho_(tamanho)
{
    QChart *g = chart();
    eixoX_ = new QCategoryAxis(g);
    eixoX_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    eixoY_ = new QValueAxis(g);
    eixoY_->setLabelFormat(QStringLiteral("%.0f"));
    // Gridlines at round weights (multiples of 1, 2, 5, 10…) rather than at
    // fractions of the range; a step before the kind, as a step of 0 has no end.
    eixoY_->setTickInterval(20);
    eixoY_->setTickAnchor(0);
    eixoY_->setTickType(QValueAxis::TicksDynamic);
    if (tamanho == Tamanho::Grande) {
        eixoX_->setTitleText(QStringLiteral("Data da Consulta"));
        eixoY_->setTitleText(QStringLiteral("Peso (Kg)"));
    } else {
        // A blank title widens the left axis just enough for the first
        // month's label, which sits on the left edge; without it the label
        // is dropped.
        eixoY_->setTitleText(QStringLiteral(" "));
        // Small fonts, as in the small body-mass-index chart.
        QFont rotulos = eixoX_->labelsFont();
        rotulos.setPointSizeF(6.5);
        for (QAbstractAxis *eixo : {static_cast<QAbstractAxis *>(eixoX_), static_cast<QAbstractAxis *>(eixoY_)})
            eixo->setLabelsFont(rotulos);
        QFont titulo = g->titleFont();
        titulo.setPointSizeF(7.5);
        g->setTitleFont(titulo);
        g->setMargins(QMargins(2, 0, 6, 2));
    }
    g->addAxis(eixoX_, Qt::AlignBottom);
    g->addAxis(eixoY_, Qt::AlignLeft);

    peso_ = new QLineSeries(g);
    peso_->setName(QStringLiteral("Peso"));
    peso_->setPen(QPen(kVermelho, 1));
    peso_->setPointsVisible(true);
    peso_->setMarkerSize(3 * 2);  // a circle of radius 3
    peso_->setPointLabelsVisible(true);
    peso_->setPointLabelsFormat(QStringLiteral("@yPoint"));
    peso_->setPointLabelsColor(kPreto);
    peso_->setPointLabelsClipping(false);
    if (tamanho == Tamanho::Pequeno) {
        QFont marcas = peso_->pointLabelsFont();
        marcas.setPointSizeF(6.5);
        peso_->setPointLabelsFont(marcas);
    }
    alvo_ = new QLineSeries(g);
    alvo_->setPen(QPen(kVerde, 2));
    for (QLineSeries *s : {peso_, alvo_}) {
        g->addSeries(s);
        s->attachAxis(eixoX_);
        s->attachAxis(eixoY_);
    }
    g->legend()->hide();
    limpar();
}

void GraficoPeso::definirMeses(const QStringList &meses)
{
    meses_ = meses;
    passo_ = 0;
    aplicarMeses();
}

void GraficoPeso::resizeEvent(QResizeEvent *evento)
{
    GraficoBase::resizeEvent(evento);
    aplicarMeses();
}

// One month label per consultation while they fit side by side; with many
// consultations only every k-th is labelled, as overlapping labels would
// be unreadable (and each costs a text layout at every redraw).
void GraficoPeso::aplicarMeses()
{
    // Until a layout gives the chart its size, the size it has in the
    // patient window.
    const int largura = testAttribute(Qt::WA_Resized) ? width() : (tamanho_ == Tamanho::Grande ? 960 : 330);
    const int rotulo = QFontMetrics(eixoX_->labelsFont()).horizontalAdvance(QStringLiteral("00/0000")) + 10;
    const int cabem = std::max(1, (largura - 70) / rotulo);
    const int passo = std::max<int>(1, (meses_.size() + cabem - 1) / cabem);
    if (passo == passo_)
        return;
    passo_ = passo;
    for (const QString &r : eixoX_->categoriesLabels())
        eixoX_->remove(r);
    for (int i = 0; i < meses_.size(); i += passo)
        eixoX_->append(meses_[i], i + 1);
    // Qt does not lay out a category axis without categories, and its title
    // then falls down the chart's left edge: one blank category at the end.
    if (meses_.isEmpty())
        eixoX_->append(QStringLiteral(" "), eixoX_->max());
}

void GraficoPeso::definirFaixaPeso(double minimo, double maximo)
{
    const EscalaEixo e = escalaEixo(minimo, maximo);
    // Qt lays the axis out at once with the range and step it has at that
    // moment, so neither the old step on the new range nor the new step on
    // the old range may ask for more gridlines than the final scale: the
    // coarser step goes in first when it is the new one, last otherwise.
    if (e.passo >= eixoY_->tickInterval()) {
        eixoY_->setTickInterval(e.passo);
        eixoY_->setRange(e.minimo, e.maximo);
    } else {
        eixoY_->setRange(e.minimo, e.maximo);
        eixoY_->setTickInterval(e.passo);
    }
}

void GraficoPeso::mostrar(const QList<QPointF> &pesos, const QStringList &meses, double meta, double minimo,
                          double maximo)
{
    const double fim = pesos.size() + 0.5;
    definirMeses(meses);
    eixoX_->setStartValue(1);
    eixoX_->setRange(1, fim);
    definirFaixaPeso(minimo, maximo);
    alvo_->replace({QPointF(0, meta), QPointF(fim, meta)});
    peso_->replace(pesos);
    QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> cores;
    for (int i = 0; i < pesos.size(); ++i)
        cores[i][QXYSeries::PointConfiguration::Color] = kGrena;
    peso_->setPointsConfiguration(cores);
    redesenhar();
}

void GraficoPeso::redesenhar()
{
    // The weights' labels reach outside their series' area, and Qt repaints
    // only that area when points change: what was left of the old labels
    // and markers stayed on screen.
    viewport()->update();
}

void GraficoPeso::limpar()
{
    peso_->clear();
    peso_->clearPointsConfiguration();
    alvo_->clear();
    eixoX_->setStartValue(0);
    eixoX_->setRange(0, 1);
    definirMeses({});
    definirFaixaPeso(0, 100);
    redesenhar();
}

// ---------------------------------------------------------------- patient data

QList<ConsultaGrafico> lerConsultasGrafico(db::Transaction &transacao, int codigoPaciente)
{
    // The patient's birth date and sex come along: a WHO reading needs the
    // age in whole days.
    db::Query q(transacao, QStringLiteral("SELECT C.CON_DAT__, C.CON_IDA_C AS CON_IDA__, C.CON_PES__, C.CON_IMC__,\n"
                                          "  P.PAC_NAS__, P.PAC_SEX__\n"
                                          "FROM CONSULTAS C\n"
                                          "JOIN PACIENTES P ON P.PAC_COD__ = C.CON_PAC__\n"
                                          "WHERE C.CON_PAC__ = :PAC_COD__\n"
                                          "ORDER BY C.CON_DAT__;"));
    q.bind(QStringLiteral("PAC_COD__"), codigoPaciente);
    q.open();
    QList<ConsultaGrafico> consultas;
    for (; !q.eof(); q.next())
        consultas.append({q.value(QStringLiteral("CON_DAT__")).asDate(), q.value(QStringLiteral("CON_IDA__")).asDouble(),
                          q.value(QStringLiteral("CON_PES__")).asDouble(),
                          q.value(QStringLiteral("CON_IMC__")).asDouble(),
                          q.value(QStringLiteral("PAC_NAS__")).asDate(),
                          q.value(QStringLiteral("PAC_SEX__")).asString().trimmed()});
    return consultas;
}

namespace {

QString plural(int n, const char *um, const char *varios)
{
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? um : varios);
}

// "8 anos e 3 meses", "5 meses e 12 dias", "9 dias": completed calendar
// units, as a birthday counts.
QString idadeTexto(const QDate &nascimento, const QDate &data)
{
    int meses = (data.year() - nascimento.year()) * 12 + data.month() - nascimento.month();
    if (nascimento.addMonths(meses) > data)
        --meses;
    const int dias = int(nascimento.addMonths(meses).daysTo(data));
    if (meses >= 12)
        return plural(meses / 12, "ano", "anos")
               + (meses % 12 ? QStringLiteral(" e ") + plural(meses % 12, "mês", "meses") : QString());
    if (meses >= 1)
        return plural(meses, "mês", "meses") + (dias ? QStringLiteral(" e ") + plural(dias, "dia", "dias") : QString());
    return plural(dias, "dia", "dias");
}

}  // namespace

QString dicaPontoOms(const ConsultaGrafico &c)
{
    namespace Oms = Avaliacao::Oms;
    QStringList linhas{QStringLiteral("Data: ") + Formatos::data(c.data)};
    if (Oms::idadeEmDias(c.nascimento, c.data))
        linhas << QStringLiteral("Idade: ") + idadeTexto(c.nascimento, c.data);
    linhas << QStringLiteral("IMC: ")
                  + (c.imc > 0 ? Formatos::doisDecimais(c.imc) + QStringLiteral(" kg/m²") : QStringLiteral("não medido"));
    if (const auto l = Oms::lerImc(c.sexo, c.nascimento, c.data, c.imc); l && l->imc)
        linhas << QStringLiteral("Escore-z: ") + Oms::escoreTexto(l->imc->z)
               << QStringLiteral("Percentil: ") + Oms::percentilTexto(l->imc->percentil)
               << QStringLiteral("Categoria: ") + Oms::nomeCategoria(l->imc->categoria) + QStringLiteral(" (")
                      + Oms::nomeTabela(l->lms.tabela) + QLatin1Char(')');
    return linhas.join(QLatin1Char('\n'));
}

QString linhaTituloGrafico(const QString &data, const QString &peso, const QString &altura)
{
    return QStringLiteral("[Data: ") + data + QStringLiteral("  -  Peso: ") + peso + QStringLiteral(" Kg  -  Altura: ")
           + altura + QStringLiteral(" cm]");
}

GraficosPaciente::GraficosPaciente(QWidget *raiz)
    : p_(raiz->findChild<GraficoIMC *>(QStringLiteral("graficoP"))),
      g_(raiz->findChild<GraficoIMC *>(QStringLiteral("graficoG"))),
      adultoP_(raiz->findChild<GraficoPeso *>(QStringLiteral("graficoAdultoP"))),
      adultoG_(raiz->findChild<GraficoPeso *>(QStringLiteral("graficoAdultoG")))
{
    if (!p_ || !g_ || !adultoP_ || !adultoG_)
        qFatal("GraficosPaciente: the window lacks one of graficoP, graficoG, graficoAdultoP, graficoAdultoG");
}

void GraficosPaciente::MontaCurvasIMC(const QString &sexo)
{
    ::MontaCurvasIMC(*p_, sexo);
    ::MontaCurvasIMC(*g_, sexo);
}

void GraficosPaciente::definirReferencia(config::ReferenciaInfantil referencia)
{
    p_->definirReferencia(referencia);
    g_->definirReferencia(referencia);
}

void GraficosPaciente::definirLinhaTitulo(const QString &linha, const QString &imcIdade)
{
    g_->definirLinhaTitulo(1, imcIdade.isEmpty() ? linha : linha + QStringLiteral(" - IMC/I: ") + imcIdade);
    adultoG_->definirLinhaTitulo(1, linha);
}

void GraficosPaciente::limparPontosPaciente()
{
    for (GraficoIMC *g : {p_, g_}) {
        g->pontosPaciente()->clear();
        g->definirDicasPontos({});
    }
    for (GraficoPeso *g : {adultoP_, adultoG_})
        g->limpar();
    // The title described the consultation that is gone.
    definirLinhaTitulo(QStringLiteral("[ ]"));
}

void GraficosPaciente::mostrarPorIdade(int idadePaciente)
{
    const bool crianca = idadePaciente < 18;
    p_->setVisible(crianca);
    g_->setVisible(crianca);
    adultoP_->setVisible(!crianca);
    adultoG_->setVisible(!crianca);
}

void GraficosPaciente::MontaGraficoIMC(const QList<ConsultaGrafico> &consultas, const QString &pesoProgramado,
                                       const QString &linhaTitulo, const QString &imcIdade)
{
    if (consultas.isEmpty())
        return;
    definirLinhaTitulo(linhaTitulo, imcIdade);

    // The age in decimal years counts days of 365.25, so twelve times it is
    // the age in WHO's months of 30.4375 days: the same place in both
    // references.
    QList<QPointF> imc, pesos;
    QStringList dicas;
    const bool oms = p_->referencia() == config::ReferenciaInfantil::Oms2006_2007;
    double maior = -99999, menor = 99999;
    for (int r = 0; r < consultas.size(); ++r) {
        const ConsultaGrafico &c = consultas[r];
        imc.append(QPointF(c.idade * 12, c.imc));
        if (oms)
            dicas.append(dicaPontoOms(c));
        pesos.append(QPointF(r + 1, c.peso));
        maior = std::max(maior, c.peso);
        menor = std::min(menor, c.peso);
    }
    for (GraficoIMC *g : {p_, g_}) {
        g->pontosPaciente()->replace(imc);
        g->definirDicasPontos(dicas);
    }

    // Not a whole number (empty included) reads as 0.
    const double meta = Formatos::ptBR().toInt(pesoProgramado.trimmed());

    // The month of each consultation under its point; labels of a category
    // axis must differ, so a repeated month gets trailing blanks.
    QStringList meses;
    for (const ConsultaGrafico &c : consultas) {
        QString mes = c.data.toString(QStringLiteral("MM/yyyy"));
        while (meses.contains(mes))
            mes += QLatin1Char(' ');
        meses << mes;
    }
    const double minimo = menor - 5 >= meta ? meta - 5 : menor - 5;
    for (GraficoPeso *g : {adultoP_, adultoG_})
        g->mostrar(pesos, meses, meta, minimo, maior + 5);
}
