#pragma once

// The patient's charts: body-mass index for age against the reference
// percentile curves (children and adolescents) and weight by consultation
// against the target weight (adults), each in a small and a large version.

#include "db/ConfigRelatorios.h"

#include <QChartView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QGraphicsSimpleTextItem;
class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

namespace db { class Transaction; }

// A chart with title lines, and on the large ones a footer line under the plot.
class GraficoBase : public QChartView {
    Q_OBJECT

public:
    enum class Tamanho { Pequeno, Grande };

    QStringList linhasTitulo() const { return titulo_; }
    void definirLinhaTitulo(int indice, const QString &texto);
    QString rodape() const;

protected:
    // The large charts carry the program's name under the plot.
    GraficoBase(const QStringList &titulo, Tamanho tamanho, QWidget *pai);
    void resizeEvent(QResizeEvent *evento) override;

private:
    void aplicarTitulo();
    QStringList titulo_;
    QGraphicsSimpleTextItem *rodape_ = nullptr;
};

// Body mass index by age in months (graficoP, graficoG). Series 0 to 9 are
// the CDC percentile curves 3% … 97%, series 10 the patient's points; beside
// them the WHO lines z −3 … +3, shown instead of the percentiles when the
// practice reads children's BMI against WHO.
class GraficoIMC : public GraficoBase {
    Q_OBJECT

public:
    explicit GraficoIMC(Tamanho tamanho, QWidget *pai = nullptr);

    static constexpr int kSeries = 11;
    QXYSeries *serie(int indice) const { return series_[indice]; }
    QScatterSeries *pontosPaciente() const;
    QLineSeries *linhaOms(int z) const { return linhasOms_[z + 3]; }
    QValueAxis *eixoIdade() const { return eixoX_; }
    QValueAxis *eixoIMC() const { return eixoY_; }

    // Which reference lines and axes the chart shows; a change redraws the
    // lines of the sex last drawn.
    void definirReferencia(config::ReferenciaInfantil referencia);
    config::ReferenciaInfantil referencia() const { return referencia_; }

    // Empties the reference lines and draws those of the reference shown,
    // for the sex "M" or "F" (none for any other text).
    void montarCurvas(const QString &sexo);

    // The text shown when the pointer rests on each patient point, in the
    // order of the points; none for an empty list.
    void definirDicasPontos(const QStringList &dicas) { dicas_ = dicas; }
    QStringList dicasPontos() const { return dicas_; }

private:
    void mostrarDica(const QPointF &ponto, bool sobre);

    config::ReferenciaInfantil referencia_ = config::ReferenciaInfantil::Cdc2000;
    QString sexo_;
    QList<QXYSeries *> series_;
    QList<QLineSeries *> linhasOms_;
    QValueAxis *eixoX_, *eixoY_;
    QStringList dicas_;
};

// Weight by consultation (graficoAdultoP, graficoAdultoG): series 0 the
// weights, series 1 the target-weight line.
class GraficoPeso : public GraficoBase {
    Q_OBJECT

public:
    explicit GraficoPeso(Tamanho tamanho, QWidget *pai = nullptr);

    QLineSeries *serie(int indice) const { return indice == 0 ? peso_ : alvo_; }
    QCategoryAxis *eixoConsultas() const { return eixoX_; }
    QValueAxis *eixoPeso() const { return eixoY_; }

    // The weights at 1, 2, 3… with each consultation's month under its
    // point (as many months as fit the chart's width), the target-weight
    // line across, and the weight axis from `minimo` to `maximo`.
    void mostrar(const QList<QPointF> &pesos, const QStringList &meses, double meta, double minimo, double maximo);
    // No consultation: no points, months or target line, and the axes of an
    // empty chart.
    void limpar();

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void definirMeses(const QStringList &meses);
    void definirFaixaPeso(double minimo, double maximo);
    void aplicarMeses();
    void redesenhar();

    Tamanho tamanho_;
    QStringList meses_;
    int passo_ = 0;
    QLineSeries *peso_, *alvo_;
    QCategoryAxis *eixoX_;
    QValueAxis *eixoY_;
};

// The chart's reference lines for the sex "M" or "F" (GraficoIMC::montarCurvas).
void MontaCurvasIMC(GraficoIMC &grafico, const QString &sexo);

// One consultation as the charts read it.
struct ConsultaGrafico {
    QDate data;
    double idade = 0;  // decimal years on that date
    double peso = 0;
    double imc = 0;
    QDate nascimento;  // the patient's, for the age in days
    QString sexo;      // the patient's
};

// What the pointer shows on a patient point of a chart read against WHO:
// date, age, BMI and, within the reference, z-score, percentile and category.
QString dicaPontoOms(const ConsultaGrafico &consulta);

// The patient's consultations in date order, in the caller's transaction
// (so an uncommitted new consultation is included).
QList<ConsultaGrafico> lerConsultasGrafico(db::Transaction &transacao, int codigoPaciente);

// "[Data: 05/03/2024  -  Peso: 35 Kg  -  Altura: 140 cm]"
QString linhaTituloGrafico(const QString &data, const QString &peso, const QString &altura);

// The four charts of the patient window, given or found under it by
// objectName (graficoP, graficoG, graficoAdultoP, graficoAdultoG).
class GraficosPaciente {
public:
    explicit GraficosPaciente(QWidget *raiz);
    GraficosPaciente(GraficoIMC *p, GraficoIMC *g, GraficoPeso *adultoP, GraficoPeso *adultoG)
        : p_(p), g_(g), adultoP_(adultoP), adultoG_(adultoG)
    {
    }

    GraficoIMC *graficoP() const { return p_; }
    GraficoIMC *graficoG() const { return g_; }
    GraficoPeso *graficoAdultoP() const { return adultoP_; }
    GraficoPeso *graficoAdultoG() const { return adultoG_; }

    // Reference curves of the small, then the large children's chart.
    void MontaCurvasIMC(const QString &sexo);

    // The reference both children's charts read against.
    void definirReferencia(config::ReferenciaInfantil referencia);

    // The patient's points and both weight charts; `pesoProgramado` is the
    // target weight's text (whole kilograms, empty counts as 0). Nothing
    // changes when there is no consultation.
    void MontaGraficoIMC(const QList<ConsultaGrafico> &consultas, const QString &pesoProgramado,
                         const QString &linhaTitulo, const QString &imcIdade = QString());

    // Second title line of both large charts; the children's one adds
    // " - IMC/I: " and `imcIdade` when it is given ("z +1,23 (eutrofia)").
    void definirLinhaTitulo(const QString &linha, const QString &imcIdade = QString());

    // Removes the patient's own points, weights, months and target line and
    // the title's consultation (a patient with no consultation).
    void limparPontosPaciente();

    // Children's charts below 18 years (whole), adults' charts from 18 on.
    void mostrarPorIdade(int idadePaciente);

private:
    GraficoIMC *p_, *g_;
    GraficoPeso *adultoP_, *adultoG_;
};
