// Times opening the history window from the patient window on a patient
// with 60 consultations, every value of the sheet filled, among a thousand
// other patients: reading, building the grid and the first paint. Prints the
// median. Pass --servidor to go through the loopback server instead of the
// embedded engine.

#include "Conexao.h"
#include "Gerador.h"
#include "Medidas.h"
#include "common/Modal.h"
#include "patient/TfrmPaciente.h"
#include "reports/TfrmHistorico.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <vector>

namespace {
constexpr int kConsultas = 60, kMedicoes = 21;
}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool servidor = app.arguments().contains("--servidor");
    vmtest::BancoTeste arquivo;
    db::Database banco;
    if (!medidas::conectar(arquivo, banco, servidor))
        return 1;
    const int paciente = gerarDados(banco, {.pacientes = 1, .consultasPorPaciente = kConsultas, .linhasPorPlano = 12})
                             .primeiroPaciente;
    gerarDados(banco, {.pacientes = 1000, .consultasPorPaciente = 3, .linhasPorPlano = 12});
    vmtest::executar(banco, QStringLiteral(
        "UPDATE CONSULTAS SET CON_GOR_P = 18.5, CON_GOR_R = 21.3, CON_CMB__ = 169, CON_AMB__ = 2274, CON_GEB__ = 1100, "
        "CON_EX1_A = 1, CON_EX2_A = 2, CON_EX3_A = 3, CON_EX4_A = 4, CON_GLI_2 = 110, CON_INS__ = 8.5, "
        "CON_TSH__ = 2.1, CON_T4L__ = 1.5, CON_ACI_U = 4.2, CON_CAS_1 = 3.5, CON_CAS_2 = 2.1, CON_FER__ = 40, "
        "CON_HOM__ = 9, CON_PCR__ = 1, CON_EX1_E = 5, CON_EX2_E = 6, CON_EX3_E = 7 WHERE CON_PAC__ = :P"),
                      {{"P", paciente}});

    TfrmPaciente janela(banco);
    janela.SelecionarPaciente(paciente);
    janela.show();
    QApplication::processEvents();

    // "Ready" is the history shown and painted once.
    QElapsedTimer relogio;
    std::vector<double> abertura;
    Modal::definirExecutor([&](QDialog &historico) {
        historico.show();
        QApplication::processEvents();
        abertura.push_back(relogio.nsecsElapsed() / 1e6);
        return int(QDialog::Rejected);
    });
    double primeira = 0;
    for (int i = 0; i <= kMedicoes; ++i) {
        relogio.start();
        MostrarHistorico(janela);
        if (i == 0) {
            primeira = abertura.back();
            abertura.clear();
        }
        QApplication::processEvents();
    }
    Modal::definirExecutor({});

    std::printf("banco: %s\n", servidor ? "servidor local (127.0.0.1)" : "motor embutido");
    std::printf("abrir o histórico (%d consultas): mediana %.1f ms (alvo < 100 ms; primeira abertura %.1f ms), "
                "%d medições\n",
                kConsultas, medidas::mediana(abertura), primeira, kMedicoes);
    return 0;
}
