// Prints the time of adding one portion to a 40-line consultation plan
// (statements, list refresh, totals, chart) and of opening the settings
// window, each as the median of many runs on a fresh database copy.

#include "Fixture.h"

#include "db/Database.h"
#include "mealplan/PainelPlano.h"
#include "mealplan/Refeicoes.h"
#include "settings/TfrmConfig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Median, 90th percentile and maximum of one series of timings in milliseconds.
struct Medida { double mediana, p90, maximo; };

// Runs the action `vezes` times (which must be positive) and sorts the timings. It picks indices
// size/2, size·9/10 and the last, e.g. for 300 runs indices 150, 270 and 299.
Medida medir(int vezes, const std::function<void()> &acao)
{
    std::vector<double> ms;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        acao();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back()};
}

// Prints the three figures with two decimals; OK only when the median is strictly below the
// target, SLOW otherwise.
void imprimir(const char *nome, const Medida &m, double alvo)
{
    QTextStream(stdout) << QStringLiteral("%1: median %2 ms, p90 %3 ms, max %4 ms (target < %5 ms median) %6\n")
                               .arg(QLatin1String(nome))
                               .arg(m.mediana, 0, 'f', 2)
                               .arg(m.p90, 0, 'f', 2)
                               .arg(m.maximo, 0, 'f', 2)
                               .arg(alvo)
                               .arg(m.mediana < alvo ? QStringLiteral("OK") : QStringLiteral("SLOW"));
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vmtest::registroTemporario();
    vmtest::BancoTeste base;
    db::Database banco;
    banco.connect(base.caminho());

    vmtest::executar(banco, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__, PAC_NOM__) "
                            "VALUES (1, '01/02/2024', '05/06/1980', 'F', 'BRANCO', 'MARIA')");
    vmtest::executar(banco, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__) "
                            "VALUES (10, 1, '03/04/2024', 43, 'PADRÃO')");
    // Fills consultation 10's plan with up to 40 lines. The meal whose linha is 0 gets every
    // group; the other meals get only even-coded groups, until 40 are reached.
    int linhas = 0;
    for (const plano::Refeicao &r : plano::refeicoes())
        for (const plano::Grupo &g : plano::grupos())
            if (linhas < 40 && (r.linha == 0 || g.codigo % 2 == 0)) {
                vmtest::executar(banco, "INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__) VALUES (10, :R, :G, 1)",
                                 {{"R", r.texto}, {"G", g.codigo}});
                ++linhas;
            }

    {
        db::Transaction tr(banco);
        // The panel works inside this transaction, which is rolled back at the end. The 300
        // portions added while measuring are therefore discarded before the settings window is
        // timed.
        plano::PainelPlano painel(plano::Dono::Consulta, tr);
        // The edit check always answers true, so the panel accepts insertions.
        painel.definirEdicao([] { return true; });
        painel.resize(960, 560);
        painel.show();
        painel.abrir(10);
        app.processEvents();
        const auto &grupos = plano::grupos();
        int i = 0;
        // Each timed run inserts on top of the previous ones in the same open transaction and
        // includes the event processing that repaints the panel.
        const Medida m = medir(300, [&] {
            // Groups are taken in turn by i modulo their count, all into the initial meal.
            painel.InsereGrupo(grupos[i++ % grupos.size()].codigo, plano::refeicaoInicial());
            app.processEvents();
        });
        imprimir("add one portion to a 40-line plan", m, 20);
        tr.rollback();
    }

    // 30 samples: each builds, shows and destroys the settings window.
    const Medida m = medir(30, [&] {
        TfrmConfig janela(banco);
        janela.show();
        app.processEvents();
    });
    imprimir("open the settings window", m, 150);
    return 0;
}
