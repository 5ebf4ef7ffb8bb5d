// Backup and restore against real databases: the archive, the refusals with
// their focus, bad archives that must leave the current file as it was, a
// full or vanished destination, the main list read again after both
// operations, and two stations through the loopback server (a restore
// refused, a backup taken while the other station writes).

#include "Fixture.h"

#include "app/TfrmMenu.h"
#include "common/Modal.h"
#include "common/Registro.h"
#include "settings/ArquivoZip.h"
#include "settings/CopiaSeguranca.h"
#include "settings/TfrmBackup.h"
#include "settings/TravaCopia.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <zip.h>

#include <optional>
#include <unistd.h>

namespace {

QByteArray soma(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void gravar(const QString &arquivo, const QByteArray &bytes)
{
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// An archive with the given entries, as another program might have made it.
void criarZip(const QString &arquivo, const QList<QPair<QString, QByteArray>> &entradas)
{
    int erro = 0;
    zip_t *za = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    QVERIFY(za);
    for (const auto &[nome, bytes] : entradas) {
        zip_source_t *fonte = zip_source_buffer(za, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        QVERIFY(zip_file_add(za, nome.toUtf8().constData(), fonte, 0) >= 0);
    }
    QCOMPARE(zip_close(za), 0);
}

struct Saida {
    int codigo;
    QString texto;
};

Saida rodar(const QString &programa, const QStringList &argumentos, const QProcessEnvironment &ambiente = {})
{
    QProcess p;
    if (!ambiente.isEmpty())
        p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

void inserirPaciente(db::Database &banco, int codigo, const QString &nome)
{
    vmtest::executar(banco,
                     "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_NAS__, PAC_SEX__, PAC_COR__) "
                     "VALUES (:C, CURRENT_DATE, :N, '2000-01-01', 'F', 'BRANCO')",
                     {{"C", codigo}, {"N", nome}});
}

void inserirConsulta(db::Database &banco, int codigo)
{
    vmtest::executar(banco, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_PES__) "
                            "VALUES (:C, 1, CURRENT_DATE, 70)",
                     {{"C", codigo}});
}

// A restore of `arquivo` into the folder, with nothing attached to its
// database: refused with `mensagem`, the current file as it was.
void restauracaoRecusada(const QString &pasta, const QString &arquivo, const QString &mensagem)
{
    const QString banco = pasta + QStringLiteral("/DADOS.FDB");
    const QByteArray antes = soma(banco);
    {
        backup::Restauracao restauracao(pasta + QLatin1Char('/'));
        QVERIFY(restauracao.podeSubstituir());
        try {
            restauracao.restaurar(arquivo, {});
            QFAIL("restored");
        } catch (const backup::Falha &f) {
            QCOMPARE(f.mensagem(), mensagem);
        }
    }
    QCOMPARE(soma(banco), antes);
    QCOMPARE(QDir(pasta).entryList(QDir::Files | QDir::Hidden), QStringList{"DADOS.FDB"});
}

int contar(db::Database &banco, const QString &tabela)
{
    return vmtest::consultar(banco, QStringLiteral("SELECT COUNT(*) FROM ") + tabela).asInt();
}

QStringList arquivosEm(const QString &pasta)
{
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A small file system of its own, to fill up. Needs root; empty otherwise.
class PastaPequena {
public:
    explicit PastaPequena(const QString &tamanho)
    {
        if (geteuid() == 0)
            montada_ = rodar(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=" + tamanho, "tmpfs", pasta_.path()})
                           .codigo
                       == 0;
    }
    ~PastaPequena()
    {
        // Lazily: a failed check may leave the database attached.
        if (montada_)
            rodar(QStringLiteral("umount"), {"-l", pasta_.path()});
    }
    bool montada() const { return montada_; }
    QString path() const { return pasta_.path(); }

private:
    QTemporaryDir pasta_;
    bool montada_ = false;
};

}  // namespace

class TstBackup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void archiveName_data();
    void archiveName();
    void entryHoldingTheDatabase_data();
    void entryHoldingTheDatabase();

    void backupRefusals_data();
    void backupRefusals();
    void restoreRefusals_data();
    void restoreRefusals();

    void backupAndRestoreRefillTheMainList();
    void restoredIntoAnotherInstallation();
    void badArchivesLeaveTheDatabaseUntouched_data();
    void badArchivesLeaveTheDatabaseUntouched();
    void onlyTheDatabaseEntryIsWritten();
    void restoreOnAFullDisk();
    void failedBackupLeavesNoArchive_data();
    void failedBackupLeavesNoArchive();

    void restoreRefusedWhileAnotherStationIsConnected();
    void backupWhileAnotherStationWrites();

    void commandLine();

private:
    // The installation: DADOS.FDB in a folder recorded as CaminhoVM, and the
    // program's connection to it.
    void instalar(const QString &conexao = {});
    TfrmBackup &abrir();
    template <typename T = QWidget>
    T *w(const char *nome) { return janela_->findChild<T *>(QString::fromLatin1(nome)); }
    void iniciarBackup(const QString &destino);
    void iniciarRestauracao(const QString &arquivo);
    // The window after any operation: connected again, buttons enabled,
    // progress back at 0.
    void conferirRetorno();

    std::unique_ptr<vmtest::BancoTeste> base_;
    std::unique_ptr<db::Database> banco_;
    std::unique_ptr<TfrmBackup> janela_;
    std::unique_ptr<vmtest::Respostas> respostas_;
    std::unique_ptr<QTemporaryDir> destino_;
    int reconexoes_ = 0;
    int maiorProgresso_ = 0;
};

void TstBackup::init()
{
    vmtest::registroTemporario();
    respostas_ = std::make_unique<vmtest::Respostas>();
    base_ = std::make_unique<vmtest::BancoTeste>();
    destino_ = std::make_unique<QTemporaryDir>();
    reconexoes_ = 0;
    maiorProgresso_ = 0;
}

void TstBackup::cleanup()
{
    janela_.reset();
    banco_.reset();
    base_.reset();
    respostas_.reset();
    TfrmBackup::definirSeletores({}, {});
    Modal::definirExecutor({});
}

void TstBackup::instalar(const QString &conexao)
{
    Registro::gravarCaminhoVM(base_->pasta() + QLatin1Char('/'));
    banco_ = std::make_unique<db::Database>();
    banco_->connect(conexao.isEmpty() ? base_->caminho() : conexao);
}

TfrmBackup &TstBackup::abrir()
{
    janela_ = std::make_unique<TfrmBackup>(*banco_, [this] { ++reconexoes_; });
    connect(w<QProgressBar>("prbProgresso"), &QProgressBar::valueChanged, this,
            [this](int v) { maiorProgresso_ = std::max(maiorProgresso_, v); });
    janela_->show();
    return *janela_;
}

void TstBackup::iniciarBackup(const QString &destino)
{
    TfrmBackup::definirSeletores([destino](QWidget *) { return destino; }, {});
    w<QToolButton>("btnPaginaBackup")->click();
    w<QToolButton>("btnProcurarDestino")->click();
    w<QPushButton>("btnIniciar")->click();
}

void TstBackup::iniciarRestauracao(const QString &arquivo)
{
    w<QToolButton>("btnPaginaRestauracao")->click();
    w<QLineEdit>("txtArquivo")->setText(arquivo);
    w<QPushButton>("btnIniciar")->click();
}

void TstBackup::conferirRetorno()
{
    QVERIFY(banco_->isConnected());
    QCOMPARE(contar(*banco_, "RDB$DATABASE"), 1);
    QVERIFY(w<QPushButton>("btnIniciar")->isEnabled());
    QVERIFY(w<QPushButton>("btnFechar")->isEnabled());
    QCOMPARE(w<QProgressBar>("prbProgresso")->value(), 0);
}

void TstBackup::archiveName_data()
{
    QTest::addColumn<QDateTime>("quando");
    QTest::addColumn<QString>("nome");
    QTest::newRow("afternoon") << QDateTime(QDate(2008, 12, 25), QTime(14, 30, 5)) << "VarimBK_25122008_143005.ZIP";
    QTest::newRow("small numbers") << QDateTime(QDate(2009, 2, 1), QTime(3, 4, 0)) << "VarimBK_01022009_030400.ZIP";
    QTest::newRow("next second") << QDateTime(QDate(2009, 2, 1), QTime(3, 4, 1)) << "VarimBK_01022009_030401.ZIP";
}

void TstBackup::archiveName()
{
    QFETCH(QDateTime, quando);
    QFETCH(QString, nome);
    QCOMPARE(backup::nomeArquivo(quando), nome);
}

void TstBackup::entryHoldingTheDatabase_data()
{
    QTest::addColumn<QStringList>("nomes");
    QTest::addColumn<int>("escolhida");
    QTest::newRow("bare name") << QStringList{"DADOS.FDB"} << 0;
    QTest::newRow("among others, any case") << QStringList{"LEIAME.TXT", "dados.fdb"} << 1;
    QTest::newRow("bare name wins over a folder") << QStringList{"velho/DADOS.FDB", "DADOS.FDB"} << 1;
    QTest::newRow("only one inside a folder") << QStringList{"LEIAME.TXT", "pasta/DADOS.FDB"} << 1;
    QTest::newRow("climbing out") << QStringList{"../../DADOS.FDB"} << 0;
    QTest::newRow("two folders: ambiguous") << QStringList{"a/DADOS.FDB", "b\\DADOS.FDB"} << -1;
    QTest::newRow("a folder of that name") << QStringList{"DADOS.FDB/", "DADOS.FDB/x"} << -1;
    QTest::newRow("none") << QStringList{"DADOS.FDB.anterior", "OUTRO.FDB"} << -1;
}

void TstBackup::entryHoldingTheDatabase()
{
    QFETCH(QStringList, nomes);
    QFETCH(int, escolhida);
    QCOMPARE(backup::escolherEntrada(nomes, backup::kArquivoBanco), escolhida);
}

void TstBackup::backupRefusals_data()
{
    QTest::addColumn<QString>("destino");
    QTest::addColumn<bool>("semBanco");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("no folder") << "" << false << backup::msg::SemDestino;
    QTest::newRow("blanks") << "   " << false << backup::msg::SemDestino;
    QTest::newRow("no database here") << "DESTINO" << true << backup::msg::BancoNaoEncontrado;
    QTest::newRow("folder cannot be written") << "/proc/sys" << false << backup::msg::SemPermissaoDestino;
    QTest::newRow("folder does not exist") << "DESTINO/nao/existe" << false << backup::msg::SemPermissaoDestino;
}

void TstBackup::backupRefusals()
{
    QFETCH(QString, destino);
    QFETCH(bool, semBanco);
    QFETCH(QString, mensagem);
    instalar();
    if (semBanco)
        Registro::gravarCaminhoVM(destino_->path() + QLatin1Char('/'));
    destino.replace(QLatin1String("DESTINO"), destino_->path());
    abrir();
    iniciarBackup(destino);
    QCOMPARE(respostas_->textos(), QStringList{mensagem});
    QCOMPARE(respostas_->mensagens()[0].tipo, Mensagens::Tipo::Informacao);
    QCOMPARE(janela_->focusWidget(), w("txtDestino"));
    QVERIFY(banco_->isConnected());
    QCOMPARE(reconexoes_, 0);
    QVERIFY(arquivosEm(destino_->path()).isEmpty());
}

void TstBackup::restoreRefusals_data()
{
    QTest::addColumn<bool>("confirma");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QStringList>("mensagens");
    const QString pergunta = backup::msg::ConfirmaRestauracao;
    QTest::newRow("answered No") << false << "ARQUIVO" << QStringList{pergunta};
    QTest::newRow("no file") << true << "  " << QStringList{pergunta, backup::msg::SemOrigem};
    QTest::newRow("file not found") << true << "ARQUIVO.nada" << QStringList{pergunta, backup::msg::BackupNaoEncontrado};
}

void TstBackup::restoreRefusals()
{
    QFETCH(bool, confirma);
    QFETCH(QString, arquivo);
    QFETCH(QStringList, mensagens);
    instalar();
    const QByteArray antes = soma(base_->caminho());
    const QString zip = destino_->filePath("copia.zip");
    criarZip(zip, {{"DADOS.FDB", conteudo(base_->caminho())}});
    arquivo.replace(QLatin1String("ARQUIVO"), zip);
    respostas_->responder(confirma);
    abrir();
    iniciarRestauracao(arquivo);
    QCOMPARE(respostas_->textos(), mensagens);
    if (mensagens.size() > 1) {
        QCOMPARE(respostas_->mensagens()[1].tipo, Mensagens::Tipo::Informacao);
        QCOMPARE(janela_->focusWidget(), w("txtArquivo"));
    }
    QVERIFY(banco_->isConnected());
    QCOMPARE(reconexoes_, 0);
    QCOMPARE(soma(base_->caminho()), antes);
}

// Through the main window: what its list shows after each operation comes
// from the database as it is then.
void TstBackup::backupAndRestoreRefillTheMainList()
{
    Registro::gravarCaminhoBD(base_->caminho());
    Registro::gravarCaminhoVM(base_->pasta() + QLatin1Char('/'));
    TfrmMenu::definirTamanhoTela([] { return QSize(1280, 1024); });
    TfrmMenu menu;
    QVERIFY(menu.FormCreate());
    QCOMPARE(menu.lista().rowCount(), 0);

    std::function<void(TfrmBackup &)> acao;
    QList<int> progressos;
    Modal::definirExecutor([&](QDialog &d) {
        auto &janela = dynamic_cast<TfrmBackup &>(d);
        connect(janela.findChild<QProgressBar *>("prbProgresso"), &QProgressBar::valueChanged, this,
                [&](int v) { progressos << v; });
        acao(janela);
        return int(QDialog::Rejected);
    });
    // A patient the list has not read yet.
    inserirPaciente(menu.banco(), 1, QStringLiteral("ANA"));
    TfrmBackup::definirSeletores([this](QWidget *) { return destino_->path(); }, {});
    acao = [](TfrmBackup &j) {
        j.findChild<QToolButton *>("btnProcurarDestino")->click();
        j.findChild<QPushButton *>("btnIniciar")->click();
    };
    menu.findChild<QPushButton *>("btnBackup")->click();
    QCOMPARE(respostas_->textos(), QStringList{backup::msg::BackupConcluido});
    QCOMPARE(respostas_->mensagens()[0].tipo, Mensagens::Tipo::Aviso);
    QCOMPARE(menu.lista().rowCount(), 1);
    QVERIFY(progressos.contains(100));
    QCOMPARE(progressos.last(), 0);

    const QStringList arquivos = arquivosEm(destino_->path());
    QCOMPARE(arquivos.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^VarimBK_\\d{8}_\\d{6}\\.ZIP$")).match(arquivos[0]).hasMatch());
    const QString primeiro = destino_->filePath(arquivos[0]);
    const Saida lista = rodar(QStringLiteral("unzip"), {"-Z1", primeiro});
    QCOMPARE(lista.texto, QStringLiteral("DADOS.FDB\n"));
    QCOMPARE(rodar(QStringLiteral("unzip"), {"-tq", primeiro}).codigo, 0);

    // A second backup, a second later, leaves the first one as it was.
    const QByteArray somaPrimeiro = soma(primeiro);
    QTest::qWait(1100);
    inserirPaciente(menu.banco(), 2, QStringLiteral("BRUNO"));
    menu.findChild<QPushButton *>("btnBackup")->click();
    QCOMPARE(arquivosEm(destino_->path()).size(), 2);
    QCOMPARE(soma(primeiro), somaPrimeiro);
    QCOMPARE(menu.lista().rowCount(), 2);

    // Restoring the first brings back the database it holds.
    respostas_->limpar();
    progressos.clear();
    acao = [&](TfrmBackup &j) {
        j.findChild<QToolButton *>("btnPaginaRestauracao")->click();
        j.findChild<QLineEdit *>("txtArquivo")->setText(primeiro);
        j.findChild<QPushButton *>("btnIniciar")->click();
    };
    menu.findChild<QPushButton *>("btnBackup")->click();
    QCOMPARE(respostas_->textos(), (QStringList{backup::msg::ConfirmaRestauracao, backup::msg::RestauracaoConcluida}));
    QCOMPARE(respostas_->mensagens()[1].tipo, Mensagens::Tipo::Aviso);
    QCOMPARE(menu.lista().rowCount(), 1);
    QCOMPARE(menu.lista().linha(0).nome, QStringLiteral("ANA"));
    QVERIFY(progressos.contains(100));
    QCOMPARE(progressos.last(), 0);

    // The replaced database is kept beside it.
    db::Database anterior;
    anterior.connect(base_->caminho() + QStringLiteral(".anterior"));
    QCOMPARE(contar(anterior, "PACIENTES"), 2);
    QVERIFY(!QFileInfo::exists(base_->caminho() + QStringLiteral(".restaurando")));
}

void TstBackup::restoredIntoAnotherInstallation()
{
    instalar();
    inserirPaciente(*banco_, 7, QStringLiteral("CARLA"));
    // Made by an earlier version: the restored database gains what this one adds.
    vmtest::comoVersaoAnterior(*banco_);
    const QString arquivo = backup::copiar(base_->pasta() + QLatin1Char('/'), destino_->path(), base_->caminho(), {});

    vmtest::BancoTeste outra;
    banco_->connect(outra.caminho());
    Registro::gravarCaminhoVM(outra.pasta() + QLatin1Char('/'));
    QCOMPARE(contar(*banco_, "PACIENTES"), 0);
    abrir();
    iniciarRestauracao(arquivo);
    QCOMPARE(respostas_->ultima(), backup::msg::RestauracaoConcluida);
    conferirRetorno();
    QCOMPARE(reconexoes_, 1);
    QCOMPARE(banco_->name(), outra.caminho());
    QCOMPARE(vmtest::consultar(*banco_, "SELECT PAC_NOM__ FROM PACIENTES").asString(), QStringLiteral("CARLA"));
    QCOMPARE(contar(*banco_, "RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = 'CRE_REF_I'"), 1);
}

void TstBackup::badArchivesLeaveTheDatabaseUntouched_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("not a zip") << "texto" << backup::msg::ArquivoDanificado;
    QTest::newRow("truncated") << "truncado" << backup::msg::ArquivoDanificado;
    QTest::newRow("damaged data") << "danificado" << backup::msg::ArquivoDanificado;
    QTest::newRow("no DADOS.FDB") << "semBanco" << backup::msg::SemBancoNoArquivo;
    QTest::newRow("DADOS.FDB is no database") << "naoBanco" << backup::msg::NaoEBanco;
    QTest::newRow("a database without PACIENTES") << "outroBanco" << backup::msg::NaoEBanco;
}

void TstBackup::badArchivesLeaveTheDatabaseUntouched()
{
    QFETCH(QString, tipo);
    QFETCH(QString, mensagem);
    const QString arquivo = destino_->filePath("ruim.zip");
    const QByteArray banco = conteudo(base_->caminho());
    if (tipo == "texto") {
        gravar(arquivo, "isto não é um arquivo compactado");
    } else if (tipo == "semBanco") {
        criarZip(arquivo, {{"LEIAME.TXT", "leia-me"}, {"DADOS.FDB.anterior", banco}});
    } else if (tipo == "naoBanco") {
        criarZip(arquivo, {{"DADOS.FDB", QByteArray(100000, 'x')}});
    } else if (tipo == "outroBanco") {
        const QString vazio = destino_->filePath("VAZIO.FDB");
        QProcess isql;
        isql.start(QStringLiteral("isql-fb"), {"-q"});
        isql.write(QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA' PASSWORD 'qorbelvin';\n"
                                  "CREATE TABLE OUTRA (A INTEGER);\nCOMMIT;\n").arg(vazio).toUtf8());
        isql.closeWriteChannel();
        QVERIFY(isql.waitForFinished(60000));
        criarZip(arquivo, {{"DADOS.FDB", conteudo(vazio)}});
    } else {
        criarZip(arquivo, {{"DADOS.FDB", banco}});
        QByteArray zip = conteudo(arquivo);
        if (tipo == "truncado") {
            zip.truncate(zip.size() / 2);
        } else {  // the compressed data, past the entry's local header
            for (int i = 200; i < 2200; ++i)
                zip[i] = char(zip[i] ^ 0x5a);
        }
        gravar(arquivo, zip);
    }
    restauracaoRecusada(base_->pasta(), arquivo, mensagem);
    if (QTest::currentTestFailed())
        return;

    // The window says so and the program is connected to the same data again.
    instalar();
    inserirPaciente(*banco_, 1, QStringLiteral("ANA"));
    abrir();
    iniciarRestauracao(arquivo);
    QCOMPARE(respostas_->mensagens().size(), 2);
    QVERIFY2(respostas_->ultima().startsWith(mensagem), qPrintable(respostas_->ultima()));
    QCOMPARE(respostas_->mensagens()[1].tipo, Mensagens::Tipo::Erro);
    QCOMPARE(janela_->focusWidget(), w("txtArquivo"));
    conferirRetorno();
    QCOMPARE(reconexoes_, 1);
    QCOMPARE(contar(*banco_, "PACIENTES"), 1);
    QCOMPARE(arquivosEm(base_->pasta()), QStringList{"DADOS.FDB"});
}

void TstBackup::onlyTheDatabaseEntryIsWritten()
{
    QTemporaryDir acima;
    const QString pasta = acima.filePath("VARIMETA");
    QVERIFY(QDir().mkpath(pasta));
    QFile::copy(base_->caminho(), pasta + "/DADOS.FDB");
    Registro::gravarCaminhoVM(pasta + QLatin1Char('/'));
    banco_ = std::make_unique<db::Database>();
    banco_->connect(pasta + "/DADOS.FDB");
    inserirPaciente(*banco_, 1, QStringLiteral("DA CÓPIA"));
    const QByteArray restaurado = conteudo(pasta + "/DADOS.FDB");
    vmtest::executar(*banco_, "DELETE FROM PACIENTES");

    const QString arquivo = destino_->filePath("varios.zip");
    criarZip(arquivo, {{"LEIAME.TXT", "x"}, {"../FORA.TXT", "x"}, {"../../pasta/DADOS.FDB", restaurado}});
    abrir();
    iniciarRestauracao(arquivo);
    QCOMPARE(respostas_->ultima(), backup::msg::RestauracaoConcluida);
    QCOMPARE(vmtest::consultar(*banco_, "SELECT PAC_NOM__ FROM PACIENTES").asString(), QStringLiteral("DA CÓPIA"));
    QCOMPARE(arquivosEm(pasta), (QStringList{"DADOS.FDB", "DADOS.FDB.anterior"}));
    QCOMPARE(arquivosEm(acima.path()), QStringList{});
}

void TstBackup::restoreOnAFullDisk()
{
    PastaPequena pequena(QStringLiteral("3m"));
    if (!pequena.montada())
        QSKIP("mounting a small file system needs root");
    QVERIFY(QFile::copy(base_->caminho(), pequena.path() + "/DADOS.FDB"));
    Registro::gravarCaminhoVM(pequena.path() + QLatin1Char('/'));
    banco_ = std::make_unique<db::Database>();
    const QString arquivo = destino_->filePath("copia.zip");
    criarZip(arquivo, {{"DADOS.FDB", conteudo(base_->caminho())}});
    restauracaoRecusada(pequena.path(), arquivo, backup::msg::NaoGravouRestauracao);
    if (QTest::currentTestFailed())
        return;

    banco_->connect(pequena.path() + "/DADOS.FDB");
    abrir();
    iniciarRestauracao(arquivo);
    QVERIFY2(respostas_->ultima().startsWith(backup::msg::NaoGravouRestauracao), qPrintable(respostas_->ultima()));
    conferirRetorno();
    QCOMPARE(arquivosEm(pequena.path()), QStringList{"DADOS.FDB"});
}

void TstBackup::failedBackupLeavesNoArchive_data()
{
    QTest::addColumn<bool>("removida");
    QTest::newRow("destination full") << false;
    QTest::newRow("destination removed midway") << true;
}

void TstBackup::failedBackupLeavesNoArchive()
{
    QFETCH(bool, removida);
    instalar();
    QString destino = destino_->filePath("PENDRIVE");
    QDir().mkpath(destino);
    std::optional<PastaPequena> pequena;
    if (!removida) {
        // The template database compresses to far more than this.
        pequena.emplace(QStringLiteral("40k"));
        if (!pequena->montada())
            QSKIP("mounting a small file system needs root");
        destino = pequena->path();
    }
    const QString anterior = destino + "/VarimBK_01012020_000000.ZIP";
    gravar(anterior, "uma cópia de antes");
    abrir();
    if (removida)
        connect(w<QProgressBar>("prbProgresso"), &QProgressBar::valueChanged, this, [&](int v) {
            if (v > 0 && QFileInfo::exists(destino))
                QDir(destino).removeRecursively();
        });
    iniciarBackup(destino);
    QVERIFY2(respostas_->ultima().startsWith(backup::msg::CopiaFalhou), qPrintable(respostas_->ultima()));
    QCOMPARE(respostas_->mensagens()[0].tipo, Mensagens::Tipo::Erro);
    QCOMPARE(janela_->focusWidget(), w("txtDestino"));
    conferirRetorno();
    QCOMPARE(reconexoes_, 1);
    if (removida) {
        QVERIFY(!QFileInfo::exists(destino));
    } else {
        QCOMPARE(arquivosEm(destino), QStringList{"VarimBK_01012020_000000.ZIP"});
        QCOMPARE(conteudo(anterior), QByteArray("uma cópia de antes"));
    }
    QCOMPARE(backup::estadoCopia(base_->caminho()), backup::EstadoCopia::Normal);
}

void TstBackup::restoreRefusedWhileAnotherStationIsConnected()
{
    if (!vmtest::servidorDisponivel())
        QSKIP("the loopback Firebird server is not running (scripts/firebird-server start)");
    const QString arquivo = destino_->filePath("copia.zip");
    criarZip(arquivo, {{"DADOS.FDB", conteudo(base_->caminho())}});
    instalar(base_->caminhoServidor());
    inserirPaciente(*banco_, 1, QStringLiteral("SÓ NO ATUAL"));
    db::Database outraEstacao;
    outraEstacao.connect(base_->caminhoServidor());

    abrir();
    iniciarRestauracao(arquivo);
    QCOMPARE(respostas_->textos(), (QStringList{backup::msg::ConfirmaRestauracao, backup::msg::EmUso}));
    QCOMPARE(respostas_->mensagens()[1].tipo, Mensagens::Tipo::Informacao);
    QCOMPARE(janela_->focusWidget(), w("txtArquivo"));
    conferirRetorno();
    QCOMPARE(reconexoes_, 1);
    QCOMPARE(contar(*banco_, "PACIENTES"), 1);
    QVERIFY(!QFileInfo::exists(base_->caminho() + ".anterior"));
    QVERIFY(outraEstacao.isConnected());
    QCOMPARE(contar(outraEstacao, "RDB$DATABASE"), 1);

    // Once the other station has left, the same restore goes through.
    outraEstacao.disconnect();
    respostas_->limpar();
    iniciarRestauracao(arquivo);
    QCOMPARE(respostas_->ultima(), backup::msg::RestauracaoConcluida);
    conferirRetorno();
    QCOMPARE(contar(*banco_, "PACIENTES"), 0);
}

// The other station commits a consultation at every step of the progress
// bar, so the file changes throughout the copy. The archive restored
// elsewhere must be a sound database holding every row committed before.
void TstBackup::backupWhileAnotherStationWrites()
{
    if (!vmtest::servidorDisponivel())
        QSKIP("the loopback Firebird server is not running (scripts/firebird-server start)");
    instalar(base_->caminhoServidor());
    db::Database outraEstacao;
    outraEstacao.connect(base_->caminhoServidor());
    inserirPaciente(outraEstacao, 1, QStringLiteral("ANA"));
    int codigo = 0;
    while (codigo < 300)
        inserirConsulta(outraEstacao, ++codigo);
    const int antes = codigo;

    abrir();
    connect(w<QProgressBar>("prbProgresso"), &QProgressBar::valueChanged, this, [&](int v) {
        if (v > 0)
            inserirConsulta(outraEstacao, ++codigo);
    });
    iniciarBackup(destino_->path());
    QCOMPARE(respostas_->ultima(), backup::msg::BackupConcluido);
    conferirRetorno();
    QVERIFY2(codigo - antes >= 3, "the other station wrote during the copy");
    // The writes made during the copy are merged back into the database.
    QCOMPARE(contar(outraEstacao, "CONSULTAS"), codigo);
    QCOMPARE(backup::estadoCopia(base_->caminho()), backup::EstadoCopia::Normal);
    QVERIFY(!QFileInfo::exists(base_->caminho() + ".delta"));

    QTemporaryDir outra;
    backup::Restauracao restauracao(outra.path() + QLatin1Char('/'));
    QVERIFY(restauracao.podeSubstituir());
    restauracao.restaurar(destino_->filePath(arquivosEm(destino_->path())[0]), {});
    const QString restaurado = outra.filePath("DADOS.FDB");
    const Saida verificacao = rodar(QStringLiteral("gfix"), {"-v", "-full", "-user", "SYSDBA", "-password",
                                                           QString::fromLatin1(db::Database::kPassword), restaurado});
    QCOMPARE(verificacao.codigo, 0);
    QCOMPARE(verificacao.texto, QString());
    db::Database copia;
    copia.connect(restaurado);
    QCOMPARE(vmtest::consultar(copia, QStringLiteral("SELECT COUNT(*) FROM CONSULTAS WHERE CON_COD__ <= %1").arg(antes))
                 .asInt(),
             antes);
}

// As a user runs them: the program itself, with a registry of its own.
void TstBackup::commandLine()
{
    QTemporaryDir config;
    QDir().mkpath(config.filePath("Varimeta"));
    gravar(config.filePath("Varimeta/Varimeta20.conf"),
           QStringLiteral("[General]\nCaminhoVM=%1/\nCaminhoBD=%2\n").arg(base_->pasta(), base_->caminho()).toUtf8());
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("XDG_CONFIG_HOME", config.path());
    const QString programa = qEnvironmentVariable("VM_VARIMETA");
    auto varimeta = [&](const QStringList &argumentos) { return rodar(programa, argumentos, ambiente); };
    {
        db::Database banco;
        banco.connect(base_->caminho());
        inserirPaciente(banco, 3, QStringLiteral("DORA"));
    }

    const Saida copia = varimeta({"--backup", destino_->path()});
    QCOMPARE(copia.codigo, 0);
    const QString arquivo = copia.texto.trimmed();
    QCOMPARE(QFileInfo(arquivo).absolutePath(), destino_->path());
    QCOMPARE(arquivosEm(destino_->path()), QStringList{QFileInfo(arquivo).fileName()});

    const Saida semPasta = varimeta({"--backup", destino_->filePath("nao/existe")});
    QCOMPARE(semPasta.codigo, 1);
    QCOMPARE(semPasta.texto.trimmed(), backup::msg::SemPermissaoDestino);

    {
        db::Database banco;
        banco.connect(base_->caminho());
        vmtest::executar(banco, "DELETE FROM PACIENTES");
    }
    const QString ruim = destino_->filePath("ruim.zip");
    gravar(ruim, "nada");
    const QByteArray antes = soma(base_->caminho());
    const Saida recusada = varimeta({"--restore", ruim});
    QCOMPARE(recusada.codigo, 1);
    QVERIFY2(recusada.texto.startsWith(backup::msg::ArquivoDanificado), qPrintable(recusada.texto));
    QCOMPARE(soma(base_->caminho()), antes);

    const Saida restauracao = varimeta({"--restore", arquivo});
    QCOMPARE(restauracao.codigo, 0);
    QCOMPARE(restauracao.texto.trimmed(), backup::msg::RestauracaoConcluida);
    QCOMPARE(soma(base_->caminho() + ".anterior"), antes);
    db::Database banco;
    banco.connect(base_->caminho());
    QCOMPARE(vmtest::consultar(banco, "SELECT PAC_NOM__ FROM PACIENTES").asString(), QStringLiteral("DORA"));
}

QTEST_MAIN(TstBackup)
#include "tst_backup.moc"
