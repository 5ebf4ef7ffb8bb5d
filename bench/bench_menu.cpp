// The main window over 20,000 patients: start-up to the list ready, one list
// refresh, the search's time per keystroke; isql-fb running the same list
// statement as the yardstick.

#include "Gerador.h"
#include "Medidas.h"
#include "app/TfrmMenu.h"
#include "common/Mensagens.h"
#include "common/Registro.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

using namespace medidas;

int main(int argc, char **argv)
{
    // The offscreen platform is forced unconditionally here, even when QT_QPA_PLATFORM is already
    // set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pacientes = argc > 1 ? std::atoi(argv[1]) : 20000;

    QTemporaryDir pasta;
    // Test mode plus a settings path inside the temporary folder keep this run's settings and
    // standard paths out of the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    const QString caminho = pasta.filePath(QStringLiteral("DADOS.FDB"));
    criarBanco(caminho);
    {
        // The braces end this connection before isql opens the same file, since the embedded
        // engine lets one process at a time open it.
        db::Database banco;
        banco.connect(caminho);
        OpcoesGerador op;
        op.pacientes = pacientes;
        op.consultasPorPaciente = 1;
        op.linhasPorPlano = 4;
        const double ms = cronometrar([&] { gerarDados(banco, op); });
        std::printf("Lista de pacientes: %d pacientes (gerados em %.1f s)\n", pacientes, ms / 1000);
    }

    // The yardstick first: the embedded engine opens the file for one process at a time.
    const QString sqlLista = ListaPacientes::instrucao(0).replace(QStringLiteral(":PACIENTE"), QStringLiteral("''")) + ';';
    // vazio times a trivial statement (isql start-up and connecting), and lista times the real
    // list statement, five of each.
    std::vector<double> vazio, lista;
    for (int i = 0; i < 5; ++i) {
        vazio.push_back(isql(caminho, QStringLiteral("SELECT 1 FROM RDB$DATABASE;")));
        lista.push_back(isql(caminho, sqlLista));
    }
    // Subtracting the trivial statement's median leaves roughly the fetch time, e.g. 180 − 175 = 5
    // ms. The floor of 0.01 ms keeps the ratios below from dividing by zero or a negative value
    // when the difference is noise (170 − 175).
    const double isqlBusca = std::max(0.01, mediana(lista) - mediana(vazio));

    // The stored database path, a fixed 1280×1024 screen and an answer of true to every message
    // let TfrmMenu start without touching a real screen or stopping on a dialog.
    Registro::gravarCaminhoBD(caminho);
    TfrmMenu::definirTamanhoTela([] { return QSize(1280, 1024); });
    Mensagens::definirResponder([](Mensagens::Tipo, const QString &) { return true; });

    // Each start-up sample builds a menu, runs FormCreate and destroys it, so the destruction is
    // inside the timing too.
    std::vector<double> partidas;
    for (int i = 0; i < 5; ++i)
        partidas.push_back(cronometrar([&] {
            TfrmMenu menu;
            menu.FormCreate();
        }));

    TfrmMenu menu;
    menu.FormCreate();
    menu.show();
    // The menu stays open, and its list is refreshed 15 times, each timed.
    const std::vector<double> atualizacoes = repetir(15, [&] { menu.AtualizarLista(); });

    // Keystrokes: type the first letters of names of the list; the first
    // letter of each search reads the list again.
    auto *busca = menu.findChild<QLineEdit *>(QStringLiteral("txtBusca"));
    // A fixed seed picks the same names on every run, so results compare between runs.
    std::mt19937 rng(7);
    std::vector<double> teclas, primeiras;
    for (int n = 0; n < 40; ++n) {
        // Picks a random row of the menu's current list and types from that patient's name.
        const QString nome = menu.lista().linha(int(rng() % unsigned(menu.lista().rowCount()))).nome;
        busca->clear();
        // At most the first 8 letters are typed; shorter names are typed in full.
        for (int k = 0; k < std::min<int>(8, nome.size()); ++k) {
            // QChar::toLatin1 gives 0 for characters outside Latin-1; those are typed as 'A'
            // instead.
            const double ms = cronometrar([&] { QTest::keyClick(busca, nome[k].toLatin1() ? nome[k].toLatin1() : 'A'); });
            (k == 0 ? primeiras : teclas).push_back(ms);
        }
    }

    // Every ratio divides a median by isqlBusca. Keystrokes use four decimals because they are
    // expected to be a small fraction of it.
    char razao[64];
    linha("isql-fb: same list statement, fetch only (median)", isqlBusca);
    std::snprintf(razao, sizeof razao, "(%.2fx isql-fb)", mediana(partidas) / isqlBusca);
    linha("start-up to the list ready (median of 5)", mediana(partidas), razao);
    std::snprintf(razao, sizeof razao, "(%.2fx isql-fb; target <= 2x)", mediana(atualizacoes) / isqlBusca);
    linha("list refresh (median of 15)", mediana(atualizacoes), razao);
    std::snprintf(razao, sizeof razao, "(%.4fx isql-fb; target < 5 ms)", mediana(teclas) / isqlBusca);
    linha("keystroke, later letters (median)", mediana(teclas), razao);
    std::snprintf(razao, sizeof razao, "(%.2fx isql-fb)", mediana(primeiras) / isqlBusca);
    linha("keystroke, first letter re-reads the list (median)", mediana(primeiras), razao);
    return 0;
}
