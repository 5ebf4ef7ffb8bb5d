// Backup and restore of a large practice database beside `zip -9` and
// `unzip` of the same file in the same run, as ratios.
//   bench-backup [MEGABYTES [BANCO]]
// fills a fresh database with made-up practice data up to MEGABYTES
// (default 200), or uses BANCO as it is when given and present.

#include "Gerador.h"
#include "Medidas.h"
#include "db/Database.h"
#include "settings/CopiaSeguranca.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace medidas;

namespace {

// Each of the four timings is taken this many times and the median is printed; with three samples
// the median is the middle one, so one slow outlier run does not move it.
constexpr int kVezes = 3;

// Runs an external program with its standard output thrown away and waits with no time limit. If
// it fails to finish or exits non-zero, the program name goes to stderr and the whole benchmark
// exits with status 1. This keeps a missing or failing zip/unzip from producing a ratio.
void rodar(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(programa, argumentos);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s falhou\n", qPrintable(programa));
        std::exit(1);
    }
}

// Creates the database, then adds batches of 2000 patients (10 consultations each, 12 plan lines)
// until the file reaches `bytes`. The size is checked only between batches, so the file can pass
// the target by up to one batch. Bumping semente makes each batch's data differ from the last.
void gerar(const QString &caminho, qint64 bytes)
{
    criarBanco(caminho);
    db::Database banco;
    banco.connect(caminho);
    OpcoesGerador op;
    op.pacientes = 2000;
    op.consultasPorPaciente = 10;
    op.linhasPorPlano = 12;
    while (QFileInfo(caminho).size() < bytes) {
        gerarDados(banco, op);
        ++op.semente;
    }
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric argument gives 0 here, and then gerar adds no data. The shift by 20 turns
    // megabytes into bytes, e.g. 200 << 20 = 209,715,200.
    const qint64 megabytes = argc > 1 ? std::atoll(argv[1]) : 200;
    QTemporaryDir pasta;
    const QString instalacao = pasta.filePath(QStringLiteral("VARIMETA")) + QLatin1Char('/');
    const QString destino = pasta.filePath(QStringLiteral("COPIAS"));
    QDir().mkpath(instalacao);
    QDir().mkpath(destino);
    const QString banco = backup::caminhoBanco(instalacao);
    try {
        // BANCO is used only when the file exists; otherwise execution falls through to generating
        // data up to MEGABYTES.
        if (argc > 2 && QFile::exists(QString::fromLocal8Bit(argv[2]))) {
            QFile::copy(QString::fromLocal8Bit(argv[2]), banco);
        } else {
            // cronometrar's result is printed divided by 1000 as seconds.
            const double ms = cronometrar([&] { gerar(banco, megabytes << 20); });
            std::printf("Banco gerado em %.1f s\n", ms / 1000);
        }
        std::printf("Cópia e restauração de um banco de %.1f MB (mediana de %d)\n",
                    QFileInfo(banco).size() / 1048576.0, kVezes);

        std::vector<double> copias, zips, restauracoes, unzips;
        QString arquivo;
        qint64 tamanhoCopia = 0;
        for (int i = 0; i < kVezes; ++i) {
            // The archive path returned by copiar is kept so the restore in this same iteration
            // reads that copy.
            copias.push_back(cronometrar([&] { arquivo = backup::copiar(instalacao, destino, banco, {}); }));
            const QString zipado = pasta.filePath(QStringLiteral("zip.zip"));
            // zip adds to an existing archive instead of replacing it, so the previous iteration's
            // archive is removed first. -9 is maximum compression, -j drops directory paths and -q
            // is quiet.
            QFile::remove(zipado);
            zips.push_back(cronometrar([&] { rodar(QStringLiteral("zip"), {"-9", "-j", "-q", zipado, banco}); }));

            // The restore timing includes building Restauracao and its podeSubstituir check. A
            // false answer throws and ends the run through the catch below.
            restauracoes.push_back(cronometrar([&] {
                backup::Restauracao restauracao(instalacao);
                if (!restauracao.podeSubstituir())
                    throw backup::Falha(backup::msg::EmUso);
                restauracao.restaurar(arquivo, {});
            }));
            const QString extraido = pasta.filePath(QStringLiteral("UNZIP"));
            // -o overwrites without asking, so every iteration can extract into the same UNZIP
            // folder.
            unzips.push_back(cronometrar([&] { rodar(QStringLiteral("unzip"), {"-o", "-q", zipado, "-d", extraido}); }));
            // The size is read before the copy is removed, so copies do not pile up in destino
            // across iterations.
            tamanhoCopia = QFileInfo(arquivo).size();
            QFile::remove(arquivo);
        }
        // The ratio lines divide the tool's median by the utility's, e.g. a 1.2 s copy over a 1.0
        // s zip prints "1.20x zip -9".
        const double copia = mediana(copias), zip = mediana(zips);
        const double restauracao = mediana(restauracoes), unzip = mediana(unzips);
        char razao[64];
        std::snprintf(razao, sizeof razao, "%.2fx zip -9 (alvo 1,2x)", copia / zip);
        linha("cópia de segurança", copia, razao);
        linha("zip -9", zip);
        std::snprintf(razao, sizeof razao, "%.2fx unzip (alvo 1,5x)", restauracao / unzip);
        linha("restauração, com a conferência do banco", restauracao, razao);
        linha("unzip", unzip);
        // The zip size comes from the last iteration's archive, which is never removed.
        std::printf("  arquivos: %.1f MB da cópia, %.1f MB do zip -9\n", tamanhoCopia / 1048576.0,
                    QFileInfo(pasta.filePath(QStringLiteral("zip.zip"))).size() / 1048576.0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
