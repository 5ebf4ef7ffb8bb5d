// vm-gerar-dados BANCO PACIENTES [CONSULTAS [LINHAS]]
// Adds made-up patients to a database (created first when it does not exist).

#include "Gerador.h"
#include "db/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Fewer than two arguments prints the usage and exits with status 2.
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s BANCO PACIENTES [CONSULTAS_POR_PACIENTE [LINHAS_POR_PLANO]]\n", argv[0]);
        return 2;
    }
    try {
        const QString caminho = QString::fromLocal8Bit(argv[1]);
        // A path containing ':' is never created here and goes straight to connect; a local path
        // is created only when the file is missing.
        if (!caminho.contains(QLatin1Char(':')) && !QFile::exists(caminho))
            criarBanco(caminho);
        OpcoesGerador op;
        // A non-numeric count becomes 0. The two optional counts keep OpcoesGerador's defaults
        // when not given.
        op.pacientes = std::atoi(argv[2]);
        if (argc > 3) op.consultasPorPaciente = std::atoi(argv[3]);
        if (argc > 4) op.linhasPorPlano = std::atoi(argv[4]);
        db::Database banco;
        banco.connect(caminho);
        QElapsedTimer t;
        t.start();
        const ResumoGerador r = gerarDados(banco, op);
        // The totals come from gerarDados's summary, and the elapsed milliseconds are printed as
        // seconds.
        std::printf("%d pacientes, %d consultas, %d linhas de plano em %.1f s\n", r.pacientes, r.consultas, r.linhas,
                    t.elapsed() / 1000.0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
