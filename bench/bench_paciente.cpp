// Times the patient window on a patient with a long record: opening it
// (60 consultations, a 40-line plan, a photo, the charts), beginning to
// alter the current consultation, confirming it and a keystroke in the
// weight cell of the sheet with every derived value and classification that
// follows. Prints the median of each.
// Pass --servidor to go through the loopback server instead of the embedded
// engine.

#include "Conexao.h"
#include "Medidas.h"
#include "common/Modal.h"
#include "patient/Foto.h"
#include "patient/TfrmPaciente.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

// 60 consultations and a 40-line plan make up the long record. 21 samples are timed for each
// measurement besides the first opening.
constexpr int kConsultas = 60, kLinhasPlano = 40, kMedicoes = 21;

// Builds the whole record in one transaction, committed at the end. It inserts patient 1 with a
// 480×640 photo and 4000-character notes, then 60 monthly consultations from 2019-01-10 with
// weight rising 0.25 each (25.0 to 39.75), then 40 plan lines on the consultation with the highest
// code.
void criarProntuario(db::Database &banco)
{
    db::Transaction tr(banco);
    // Each pixel's colour depends on x, y and x·y, so the photo is not a flat image.
    QImage retrato(480, 640, QImage::Format_RGB32);
    for (int y = 0; y < retrato.height(); ++y)
        for (int x = 0; x < retrato.width(); ++x)
            retrato.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    db::Query paciente(tr, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_NAS__, PAC_SEX__, PAC_COR__, "
                           "PAC_FOT__, PAC_AND__, PAC_CID__, PAC_EST__) VALUES (1, '01/02/2015', 'PACIENTE DE TESTE', "
                           "'03/15/2012', 'F', 'BRANCO', :FOTO, :NOTAS, 'SAO PAULO', 'SP')");
    paciente.bind("FOTO", Foto::paraGravar(retrato));
    paciente.bind("NOTAS", QString(4000, 'X'));
    paciente.exec();

    db::Query consulta(tr, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__, CON_PES__, "
                           "CON_EST__, CON_IMC__, CON_PRE_T, CON_PRE_S, CON_GOR_P, CON_RES__, CON_GOR_R, CON_PER_B, "
                           "CON_CMB__, CON_AMB__, CON_CIR_A, CON_GEB__, CON_PRE_A, CON_GLI_J, CON_GLI_2, CON_INS__, "
                           "CON_COL_T, CON_HDL__, CON_LDL__, CON_TRI__, CON_TSH__, CON_T4L__, CON_ACI_U, CON_CAS_1, "
                           "CON_CAS_2, CON_FER__, CON_HEM__, CON_HOM__, CON_PCR__) VALUES (GEN_ID(GEN_CONSULTAS_ID, 1), "
                           "1, :DATA, 8, 'PADRÃO', :PESO, 130.5, 17.2, 12, 9, 18.5, 600, 21.3, 20, 169, 2274, 60, "
                           "1100, '10X6', 90, 110, 8.5, 160, 45, 95, 90, 2.1, 1.5, 4.2, 3.5, 2.1, 40, 12.5, 9, 1)");
    for (int i = 0; i < kConsultas; ++i) {
        // The same prepared statement is reused with new bindings; i = 59 gives 2023-12-10.
        consulta.bind("DATA", QDate(2019, 1, 10).addMonths(i));
        consulta.bind("PESO", 25.0 + i * 0.25);
        consulta.exec();
    }
    // The plan is attached to the highest consultation code present in the table.
    const int ultima = db::Query::scalar(tr, "SELECT MAX(CON_COD__) FROM CONSULTAS").asInt();
    db::Query linha(tr, "INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__) VALUES (:C, :R, :G, 1)");
    const QStringList refeicoes{"01 - CAFÉ DA MANHÃ", "02 - COLAÇÃO", "03 - ALMOÇO", "04 - LANCHE", "05 - JANTAR"};
    for (int i = 0; i < kLinhasPlano; ++i) {
        linha.bind("C", ultima);
        linha.bind("R", refeicoes[i % refeicoes.size()]);
        linha.bind("G", 19 + i % 8);
        linha.exec();
    }
    tr.commit();
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool servidor = app.arguments().contains("--servidor");
    vmtest::BancoTeste arquivo;
    db::Database banco;
    // When the embedded or server connection cannot be made, the benchmark exits with status 1.
    if (!medidas::conectar(arquivo, banco, servidor))
        return 1;
    criarProntuario(banco);

    QElapsedTimer relogio;
    double primeira = 0;
    std::vector<double> abertura;
    // kMedicoes + 1 openings: the first is reported apart, the other 21 feed the median.
    for (int i = 0; i <= kMedicoes; ++i) {
        // The timed span covers building the window, selecting the patient, showing it and
        // processing events up to the first paint. Destroying the window falls outside it.
        relogio.start();
        {
            TfrmPaciente janela(banco);
            janela.SelecionarPaciente(1);
            janela.setWindowTitle("PACIENTE DE TESTE");
            janela.show();
            QApplication::processEvents();
            const double ms = relogio.nsecsElapsed() / 1e6;
            if (i == 0)
                primeira = ms;  // reads the city list too
            else
                abertura.push_back(ms);
        }
        // Processing events after the window is gone lets pending work finish before the next
        // opening is timed.
        QApplication::processEvents();
    }

    // Beginning an edit locks the consultation and the patient and reads
    // them again, plan included.
    std::vector<double> alteracao;
    {
        TfrmPaciente janela(banco);
        janela.SelecionarPaciente(1);
        janela.show();
        auto *alterar = janela.findChild<QPushButton *>("btnAlterarConsulta");
        auto *cancelar = janela.findChild<QPushButton *>("btnCancelaConsulta");
        // Each sample clicks alterar and waits for events, then confirms an edit really began.
        // Cancel is then clicked so the next click starts from a non-editing state.
        for (int i = 0; i < kMedicoes; ++i) {
            QApplication::processEvents();
            relogio.start();
            alterar->click();
            QApplication::processEvents();
            alteracao.push_back(relogio.nsecsElapsed() / 1e6);
            if (!janela.EditandoConsulta()) {
                std::fprintf(stderr, "a alteração da consulta não começou\n");
                return 1;
            }
            cancelar->click();
        }
    }

    std::vector<double> confirmacao;
    {
        // The closing chooser that follows each confirmation is dismissed at once.
        Modal::definirExecutor([](QDialog &) { return int(QDialog::Rejected); });
        TfrmPaciente janela(banco);
        janela.SelecionarPaciente(1);
        janela.show();
        auto *alterar = janela.findChild<QPushButton *>("btnAlterarConsulta");
        auto *confirmar = janela.findChild<QPushButton *>("btnConfirmaConsulta");
        for (int i = 0; i < kMedicoes; ++i) {
            alterar->click();
            // The weight changes to 40 + i each time, so every confirmation writes a value
            // different from the stored one.
            janela.findChild<QLineEdit *>("txtPeso1")->setText(QString::number(40 + i));
            QApplication::processEvents();
            relogio.start();
            confirmar->click();
            QApplication::processEvents();
            confirmacao.push_back(relogio.nsecsElapsed() / 1e6);
        }
        // The executor is reset so later dialogs behave normally again.
        Modal::definirExecutor({});
    }

    std::vector<double> tecla;
    {
        TfrmPaciente janela(banco);
        janela.SelecionarPaciente(1);
        janela.show();
        janela.findChild<QPushButton *>("btnAlterarConsulta")->click();
        auto *peso = janela.findChild<QLineEdit *>("txtPeso1");
        // The weight cell starts at "35", with the edit already begun.
        peso->setText("35");
        QApplication::processEvents();
        for (int i = 0; i < 400; ++i) {
            relogio.start();
            // Even i types '5' ("355") and odd i is Backspace ("35"). The 400th key (i = 399) is a
            // Backspace, so the cell ends at "35".
            QTest::keyClick(peso, i % 2 ? Qt::Key_Backspace : Qt::Key_5);  // "355", back to "35"
            tecla.push_back(relogio.nsecsElapsed() / 1e6);
        }
        // With weight 35 and the stature 130.5 inserted for every consultation, 35 / 1.305² ≈
        // 20.55, shown with a decimal comma. Any other text means the keys did not reach the
        // weight cell.
        if (janela.findChild<QLineEdit *>("txtIMC1")->text() != "20,55") {
            std::fprintf(stderr, "as teclas não chegaram à célula do peso\n");
            return 1;
        }
        janela.findChild<QPushButton *>("btnCancelaConsulta")->click();
    }

    // All four medians are printed together, after the windows are gone.
    std::printf("banco: %s\n", servidor ? "servidor local (127.0.0.1)" : "motor embutido");
    std::printf("abrir a janela do paciente (%d consultas, plano de %d linhas): mediana %.1f ms "
                "(alvo < 150 ms; primeira abertura %.1f ms), %d medições\n",
                kConsultas, kLinhasPlano, medidas::mediana(abertura), primeira, kMedicoes);
    std::printf("alterar a consulta atual (travar e reler, plano de %d linhas): mediana %.1f ms (alvo < 30 ms), "
                "%d medições\n",
                kLinhasPlano, medidas::mediana(alteracao), kMedicoes);
    std::printf("confirmar a consulta: mediana %.1f ms (alvo < 100 ms), %d medições\n",
                medidas::mediana(confirmacao), kMedicoes);
    std::printf("uma tecla no peso, com os valores derivados e as classificações: mediana %.3f ms (alvo < 2 ms), "
                "%zu medições\n",
                medidas::mediana(tecla), tecla.size());
    return 0;
}
