#include "CopiaSeguranca.h"

#include "ArquivoZip.h"
#include "TravaCopia.h"
#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace backup {

namespace fs = std::filesystem;

namespace {

// A name that no earlier archive has: archives taken within the same
// second wait for the next one.
QString proximoArquivo(const QString &pasta)
{
    for (;;) {
        const QString caminho =
            QDir::toNativeSeparators(QDir(pasta).filePath(nomeArquivo(QDateTime::currentDateTime())));
        if (!QFileInfo::exists(caminho))
            return caminho;
        QThread::msleep(100);
    }
}

void validar(const QString &banco)
{
    if (estadoCopia(banco) != EstadoCopia::Normal)
        throw Falha(msg::NaoEBanco);
    try {
        db::Database conexao;
        conexao.connect(banco);
        db::Transaction tr(conexao);
        db::Query::scalar(tr, QStringLiteral("SELECT FIRST 1 PAC_COD__ FROM PACIENTES"));
        tr.commit();
    } catch (const db::DbError &e) {
        throw Falha(msg::NaoEBanco, e.message());
    }
}

void descarregarPasta(const fs::path &pasta)
{
    const int d = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

// `novo` takes the place of `atual` in one rename, so that at every moment
// one complete database bears the name; the old one stays as .anterior.
void substituir(const QString &novo, const QString &atual)
{
    const fs::path caminhoAtual = QFile::encodeName(atual).toStdString();
    const fs::path anterior = caminhoAtual.string() + ".anterior";
    const fs::path anteriorNovo = caminhoAtual.string() + ".anterior.novo";
    std::error_code erro;
    if (fs::exists(caminhoAtual)) {
        fs::remove(anteriorNovo);
        fs::create_hard_link(caminhoAtual, anteriorNovo, erro);
        if (erro) {  // a file system without hard links
            fs::copy_file(caminhoAtual, anteriorNovo);
            QFile copia(QString::fromStdString(anteriorNovo.string()));
            if (!copia.open(QIODevice::ReadOnly) || ::fsync(copia.handle()) != 0)
                throw fs::filesystem_error("fsync", anteriorNovo, std::error_code(errno, std::generic_category()));
        }
        fs::rename(anteriorNovo, anterior);
    }
    fs::rename(QFile::encodeName(novo).toStdString(), caminhoAtual);
    descarregarPasta(caminhoAtual.parent_path());
}

}  // namespace

QString nomeArquivo(const QDateTime &quando)
{
    return QStringLiteral("VarimBK") + quando.toString(QStringLiteral("_ddMMyyyy_HHmmss")) + QStringLiteral(".ZIP");
}

QString caminhoBanco(const QString &caminhoVM)
{
    return caminhoVM.isEmpty() ? QString() : caminhoVM + kArquivoBanco;
}

Falha::Falha(const QString &mensagem, const QString &detalhe)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem), detalhe_(detalhe)
{
}

QString Falha::texto() const { return detalhe_.isEmpty() ? mensagem_ : mensagem_ + QStringLiteral("\n\n") + detalhe_; }

QString recusaCopia(const QString &pasta, const QString &caminhoVM)
{
    if (pasta.trimmed().isEmpty())
        return msg::SemDestino;
    const QString banco = caminhoBanco(caminhoVM);
    if (banco.isEmpty() || !QFileInfo(banco).isFile())
        return msg::BancoNaoEncontrado;
    // The archive is written beside its final name first, as this file is.
    QTemporaryFile teste(QDir(pasta.trimmed()).filePath(nomeArquivo(QDateTime::currentDateTime())
                                                        + QStringLiteral(".XXXXXX")));
    if (!teste.open())
        return msg::SemPermissaoDestino;
    return {};
}

QString copiar(const QString &caminhoVM, const QString &pasta, const QString &rotaPrograma, const Progresso &progresso)
{
    const QString banco = caminhoBanco(caminhoVM);
    QStringList rotas;
    if (!rotaPrograma.isEmpty())
        rotas << rotaPrograma;
    rotas << banco;

    std::optional<TravaCopia> trava;
    try {
        trava.emplace(banco, rotas);
    } catch (const db::DbError &e) {
        throw Falha(msg::NaoTravou, e.message());
    }

    const QString arquivo = proximoArquivo(pasta.trimmed());
    try {
        // The copy of the locked file carries the lock's state in its header;
        // cleared on the way in, the archived database opens on its own.
        compactar(banco, arquivo, kArquivoBanco, liberarCopia, [&](double f) {
            if (progresso)
                progresso(int(f * 100));
        });
    } catch (const ErroZip &e) {
        throw Falha(msg::CopiaFalhou, e.detalhe());
    }
    try {
        trava->liberar();
    } catch (const db::DbError &e) {
        QFile::remove(arquivo);
        throw Falha(msg::CopiaFalhou, e.message());
    }
    return arquivo;
}

QString recusaRestauracao(const QString &arquivo)
{
    if (arquivo.trimmed().isEmpty())
        return msg::SemOrigem;
    if (!QFileInfo(arquivo.trimmed()).isFile())
        return msg::BackupNaoEncontrado;
    return {};
}

Restauracao::Restauracao(const QString &caminhoVM) : caminhoVM_(caminhoVM) {}

Restauracao::~Restauracao()
{
    if (trava_ >= 0)
        ::close(trava_);
}

QString Restauracao::temporario() const { return caminhoBanco(caminhoVM_) + QStringLiteral(".restaurando"); }

bool Restauracao::podeSubstituir()
{
    const QString banco = caminhoBanco(caminhoVM_);
    if (banco.isEmpty())
        return false;
    QFile teste(temporario());
    if (!teste.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    teste.close();
    teste.remove();

    if (!QFileInfo::exists(banco))
        return true;
    // The engine, embedded or server, holds an exclusive lock on the file of
    // every database it has open. Taking that lock ourselves tells whether
    // anyone has it open, keeps every engine from opening it until the swap,
    // and leaves the file's bytes as they are.
    const int trava = ::open(QFile::encodeName(banco).constData(), O_RDONLY | O_CLOEXEC);
    if (trava < 0)
        return false;
    if (::flock(trava, LOCK_EX | LOCK_NB) != 0) {
        ::close(trava);
        return false;
    }
    trava_ = trava;
    return true;
}

void Restauracao::restaurar(const QString &arquivo, const Progresso &progresso)
{
    const QString banco = caminhoBanco(caminhoVM_);
    const QString novo = temporario();
    try {
        try {
            extrair(arquivo.trimmed(), kArquivoBanco, novo, [&](double f) {
                if (progresso)
                    progresso(int(f * 100));
            });
        } catch (const ErroZip &e) {
            switch (e.motivo()) {
            case ErroZip::Motivo::SemEntrada: throw Falha(msg::SemBancoNoArquivo);
            case ErroZip::Motivo::Gravacao: throw Falha(msg::NaoGravouRestauracao, e.detalhe());
            default: throw Falha(msg::ArquivoDanificado, e.detalhe());
            }
        }
        if (QFileInfo::exists(banco))
            QFile::setPermissions(novo, QFile::permissions(banco));
        validar(novo);
        // Still under the lock of podeSubstituir(): a station opening the
        // database now is refused until the new file bears the name.
        try {
            substituir(novo, banco);
        } catch (const fs::filesystem_error &e) {
            throw Falha(msg::NaoSubstituiu, QString::fromLocal8Bit(e.what()));
        }
    } catch (const Falha &) {
        QFile::remove(novo);
        throw;
    }
}

}  // namespace backup
