#include "LinhaComando.h"

#include "Aplicacao.h"
#include "common/Registro.h"
#include "reports/ExportaPdf.h"
#include "settings/ComandosBackup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace LinhaComando {

namespace {

// Installation: records the program folder and, when no database is set
// yet, the DADOS.FDB of that folder (opened by the embedded engine).
int instalar(const QStringList &argumentos)
{
    QString pasta = QDir(argumentos.at(0)).absolutePath();
    pasta = QDir::toNativeSeparators(pasta + QLatin1Char('/'));
    Registro::gravarCaminhoVM(pasta);
    if (Registro::caminhoBD().isEmpty())
        Registro::gravarCaminhoBD(pasta + QStringLiteral("DADOS.FDB"));
    return 0;
}

// Runs a command that writes to standard output and standard error.
int comSaidas(int (*comando)(const QString &, QTextStream &, QTextStream &), const QString &argumento)
{
    QTextStream saida(stdout), erros(stderr);
    return comando(argumento, saida, erros);
}

// What a command needs around it: a plain application object, or a full one
// for commands that draw (fonts, printing), which needs no screen either.
enum class Aplicativo { Simples, Grafico };

struct Comando {
    QString opcao;             // --opcao
    QStringList argumentos;    // the names shown in the usage, one per argument
    QString descricao;
    Aplicativo aplicativo;
    std::function<int(const QStringList &)> executar;  // returns the exit code
    // The names stand for at least as many arguments; the command itself
    // checks how many its first ones call for.
    bool variavel = false;
};

// The commands the program runs without opening its window. To add one, add
// a line: the option, the names of its arguments, what it does, the kind of
// application object it needs, and the call of its library's function, which
// receives the arguments in order and returns the exit code.
const std::vector<Comando> &comandos()
{
    static const std::vector<Comando> lista = {
        {QStringLiteral("instalar"), {QStringLiteral("PASTA")},
         QStringLiteral("Registra PASTA como a pasta do programa e, se nenhum banco de dados estiver configurado, "
                        "o DADOS.FDB dessa pasta."),
         Aplicativo::Simples, instalar},
        {QStringLiteral("backup"), {QStringLiteral("PASTA")},
         QStringLiteral("Grava na PASTA uma cópia de segurança do banco de dados, o mesmo arquivo da janela "
                        "Cópia de Segurança, e escreve o caminho do arquivo criado."),
         Aplicativo::Simples, [](const QStringList &a) { return comSaidas(executarBackup, a.at(0)); }},
        {QStringLiteral("restore"), {QStringLiteral("ARQUIVO")},
         QStringLiteral("Restaura a cópia de segurança ARQUIVO sobre o DADOS.FDB da pasta do programa, que fica "
                        "guardado como DADOS.FDB.anterior."),
         Aplicativo::Simples, [](const QStringList &a) { return comSaidas(executarRestauracao, a.at(0)); }},
        {QStringLiteral("pdf"), {QStringLiteral("RELATÓRIO"), QStringLiteral("VALORES..."), QStringLiteral("ARQUIVO")},
         QStringLiteral("Grava o relatório no ARQUIVO em PDF, o mesmo do \"Salvar PDF\" da visualização: plano "
                        "CON_COD__, cardapio GRUPO, historico PAC_COD__, consultas DD/MM/AAAA DD/MM/AAAA, "
                        "financeiro DD/MM/AAAA DD/MM/AAAA FORMA."),
         Aplicativo::Grafico, relatorio::comandoPdf, true},
    };
    return lista;
}

QString versao() { return QStringLiteral(VARIMETA_VERSAO); }

QString uso(const QString &programa)
{
    QString texto = QStringLiteral("Uso: %1 [opção] [argumentos]\n"
                                   "Sem opções, abre o Varimeta.\n\n"
                                   "Opções:\n").arg(programa);
    auto linha = [&texto](const QString &opcao, const QString &descricao) {
        texto += QStringLiteral("  %1\n      %2\n").arg(opcao, descricao);
    };
    linha(QStringLiteral("-h, --help"), QStringLiteral("Mostra esta ajuda e termina."));
    linha(QStringLiteral("-v, --version"), QStringLiteral("Mostra a versão do programa e termina."));
    for (const Comando &c : comandos())
        linha((QStringLiteral("--") + c.opcao + QLatin1Char(' ') + c.argumentos.join(QLatin1Char(' '))).trimmed(),
              c.descricao);
    return texto;
}

void escrever(FILE *saida, const QString &texto)
{
    std::fputs(texto.toLocal8Bit().constData(), saida);
    std::fflush(saida);
}

int recusar(const QString &programa, const QString &motivo)
{
    escrever(stderr, motivo + QStringLiteral("\n\n") + uso(programa));
    return 2;
}

int rodar(const Comando &comando, const QStringList &argumentos, int &argc, char **argv)
{
    Aplicacao::prepararTravasDoFirebird();
    std::unique_ptr<QCoreApplication> app;
    if (comando.aplicativo == Aplicativo::Grafico) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<Aplicacao>(argc, argv);
    }
    else {
        app = std::make_unique<QCoreApplication>(argc, argv);
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    return comando.executar(argumentos);
}

}  // namespace

std::optional<int> executar(int &argc, char **argv)
{
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    const QString programa = argumentos.isEmpty() ? QStringLiteral("varimeta") : argumentos.first();

    QCommandLineParser leitor;
    // "-abc" is an unknown option, never three flags.
    leitor.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption ajuda(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versaoOpcao(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    leitor.addOption(ajuda);
    leitor.addOption(versaoOpcao);
    for (const Comando &c : comandos())
        leitor.addOption(QCommandLineOption(c.opcao));

    if (!leitor.parse(argumentos)) {
        const QStringList desconhecidas = leitor.unknownOptionNames();
        if (!desconhecidas.isEmpty())
            return recusar(programa, QStringLiteral("Opção desconhecida: %1").arg(desconhecidas.first()));
        return recusar(programa, leitor.errorText());
    }

    const Comando *escolhido = nullptr;
    int pedidos = 0;
    for (const Comando &c : comandos())
        if (leitor.isSet(c.opcao)) {
            escolhido = &c;
            ++pedidos;
        }
    pedidos += int(leitor.isSet(ajuda)) + int(leitor.isSet(versaoOpcao));
    if (pedidos > 1)
        return recusar(programa, QStringLiteral("Informe uma opção de cada vez."));

    const QStringList posicionais = leitor.positionalArguments();
    const qsizetype esperados = escolhido ? escolhido->argumentos.size() : 0;
    const bool variavel = escolhido && escolhido->variavel;
    if (variavel ? posicionais.size() < esperados : posicionais.size() != esperados) {
        if (!escolhido)
            return recusar(programa, QStringLiteral("Argumento inesperado: %1").arg(posicionais.first()));
        return recusar(programa, QStringLiteral("--%1 espera %2 e recebeu %3 argumento(s).")
                                     .arg(escolhido->opcao, escolhido->argumentos.join(QLatin1Char(' ')))
                                     .arg(posicionais.size()));
    }

    if (leitor.isSet(ajuda)) {
        escrever(stdout, uso(programa));
        return 0;
    }
    if (leitor.isSet(versaoOpcao)) {
        escrever(stdout, QStringLiteral("Varimeta versão %1\n").arg(versao()));
        return 0;
    }
    if (escolhido)
        return rodar(*escolhido, posicionais, argc, argv);
    return std::nullopt;
}

}  // namespace LinhaComando
