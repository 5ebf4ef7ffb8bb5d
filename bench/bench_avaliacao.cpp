// Costs the nutritionist feels on the consultation sheet: redrawing the
// reference curves of both children's charts (each time the patient window
// becomes active), redrawing the large chart with a long record against
// each reference, and one keystroke in the weight cell with everything that
// follows it. Prints median figures.

#include "FolhaTeste.h"
#include "Medidas.h"

#include "assessment/Graficos.h"
#include "assessment/ReferenciaOms.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The step gets a counter starting at 0, which callers use to alternate between two states on
// successive runs.
double medianaMs(int vezes, const std::function<void(int)> &passo)
{
    int i = 0;
    return medidas::mediana(medidas::repetir(vezes, [&] { passo(i++); }));
}

// A new painter on each call, so every render begins and ends a full paint on the image.
void renderizar(QWidget *w, QImage &imagem)
{
    QPainter p(&imagem);
    w->render(&p);
}

}  // namespace

int main(int argc, char **argv)
{
    // The offscreen platform must be set before QApplication is built, so the benchmark runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QWidget janela;
    auto *layout = new QVBoxLayout(&janela);
    auto *pequeno = new GraficoIMC(GraficoIMC::Tamanho::Pequeno);
    pequeno->setObjectName(QStringLiteral("graficoP"));
    pequeno->setFixedSize(420, 250);
    auto *grande = new GraficoIMC(GraficoIMC::Tamanho::Grande);
    grande->setObjectName(QStringLiteral("graficoG"));
    grande->setFixedSize(980, 620);
    layout->addWidget(pequeno);
    layout->addWidget(grande);
    // Two hidden weight charts join the window under the adult charts' names; only the two
    // children's charts are timed.
    for (const char *nome : {"graficoAdultoP", "graficoAdultoG"}) {
        auto *g = new GraficoPeso(GraficoPeso::Tamanho::Pequeno);
        g->setObjectName(QLatin1String(nome));
        g->hide();
        layout->addWidget(g);
    }
    janela.show();
    // GraficosPaciente gets the window only after all four charts are in its layout.
    GraficosPaciente graficos(&janela);
    // A first build and an event pass before any timing keep one-time work for "M" out of the
    // medians.
    graficos.MontaCurvasIMC(QStringLiteral("M"));
    QCoreApplication::processEvents();

    const double curvas = medianaMs(50, [&](int) { graficos.MontaCurvasIMC(QStringLiteral("M")); });
    QImage imagemP(pequeno->size(), QImage::Format_ARGB32_Premultiplied);
    QImage imagemG(grande->size(), QImage::Format_ARGB32_Premultiplied);
    const double curvasEPintura = medianaMs(30, [&](int i) {
        // Alternating the sex makes each run replace the curves rather than redraw the same ones.
        graficos.MontaCurvasIMC(i % 2 ? QStringLiteral("F") : QStringLiteral("M"));
        renderizar(pequeno, imagemP);
        renderizar(grande, imagemG);
    });

    // Sixty consultations, one every two months from birth, along z +0,5.
    const QDate nascimento(2010, 1, 1);
    QList<ConsultaGrafico> sessenta;
    for (int i = 0; i < 60; ++i) {
        // Consultation i falls 2i + 1 months after birth, from 1 to 119 months, so every age lies
        // inside the references and lms returns a row to dereference.
        const QDate data = nascimento.addMonths(2 * i + 1);
        const int dias = int(nascimento.daysTo(data));
        const double imc = Avaliacao::Oms::imcNoEscore(*Avaliacao::Oms::lms(QStringLiteral("M"), dias), 0.5);
        // The age is given in years, and the BMI sits on the z +0.5 line of that day's row.
        sessenta.append({data, dias / 365.25, 20, imc, nascimento, QStringLiteral("M")});
    }
    struct Redesenho {
        double pintura, montagem;
    };
    // Sets the reference and builds the curves and the 60 points once. It then times 50 bare
    // repaints and 30 full rebuilds with repaint.
    const auto redesenhoGrande = [&](config::ReferenciaInfantil referencia) {
        graficos.definirReferencia(referencia);
        graficos.MontaCurvasIMC(QStringLiteral("M"));
        graficos.MontaGraficoIMC(sessenta, QStringLiteral("0"), QStringLiteral("[ ]"), QStringLiteral("z +0,50 (eutrofia)"));
        QCoreApplication::processEvents();
        Redesenho r;
        r.pintura = medianaMs(50, [&](int) { renderizar(grande, imagemG); });
        r.montagem = medianaMs(30, [&](int i) {
            graficos.MontaCurvasIMC(i % 2 ? QStringLiteral("F") : QStringLiteral("M"));
            graficos.MontaGraficoIMC(sessenta, QStringLiteral("0"), QStringLiteral("[ ]"), QStringLiteral("z +0,50 (eutrofia)"));
            renderizar(grande, imagemG);
        });
        return r;
    };
    // CDC is measured first, then WHO, and each call leaves its reference selected.
    const Redesenho grandeCdc = redesenhoGrande(config::ReferenciaInfantil::Cdc2000);
    const Redesenho grandeOms = redesenhoGrande(config::ReferenciaInfantil::Oms2006_2007);

    FolhaTeste folha;
    folha.definirPaciente(QStringLiteral("M"), QStringLiteral("BRANCO"), QStringLiteral("19"));
    folha.campo(QStringLiteral("txtAltura1"))->setText(QStringLiteral("140"));
    folha.campo(QStringLiteral("txtRes1"))->setText(QStringLiteral("600"));
    QLineEdit *peso = folha.campo(QStringLiteral("txtPeso1"));
    peso->setText(QStringLiteral("35"));
    // Even runs type a 5 after "35" and odd runs erase it. 2,000 runs is an even count, so the
    // cell ends on "35".
    const double tecla = medianaMs(2000, [&](int i) {
        if (i % 2)
            QTest::keyClick(peso, Qt::Key_Backspace);  // back to "35"
        else
            QTest::keyClick(peso, Qt::Key_5);
    });

    // The keystrokes must have reached the sheet: the last one left "35".
    if (peso->text() != QStringLiteral("35") || folha.texto(QStringLiteral("txtIMC1")) != QStringLiteral("17,86")) {
        // 35 kg at 140 cm gives 35 / 1.96 = 17.857, shown as 17,86. Any other text means the key
        // events never drove the sheet's recalculation.
        std::fprintf(stderr, "the keystrokes did not reach the weight cell\n");
        return 1;
    }
    // The medians print only after the check passes, so a sheet that did not react exits with code
    // 1 and no figures.
    std::printf("median of each (targets: curves 20 ms, large chart 16 ms, keystroke 2 ms)\n");
    medidas::linha("reference curves, both children's charts", curvas);
    medidas::linha("the same, painted", curvasEPintura);
    medidas::linha("large chart, CDC curves and 60 points: repaint", grandeCdc.pintura);
    medidas::linha("large chart, WHO lines and 60 points: repaint", grandeOms.pintura);
    medidas::linha("large chart, CDC: curves and points set, painted", grandeCdc.montagem);
    medidas::linha("large chart, WHO: lines and points set, painted", grandeOms.montagem);
    medidas::linha("keystroke in the weight cell, all that follows", tecla);
    return 0;
}
