#pragma once

// Backup and restore of the installation's DADOS.FDB, shared by the backup
// window and the command line: the archive's name, the checks made before
// anything starts, the copy under the server's backup lock, and a restore
// that replaces the current file only once the extracted copy has been
// validated, keeping the previous one as DADOS.FDB.anterior.

#include <QDateTime>
#include <QString>

#include <functional>
#include <stdexcept>

namespace backup {

namespace msg {
inline const QString SemDestino = QStringLiteral("Impossível Continuar. O Destino do arquivo não foi informado.");
inline const QString BancoNaoEncontrado =
    QStringLiteral("Impossível Continuar. O Banco de Dados não foi encontrado nesse Computador.");
inline const QString SemPermissaoDestino =
    QStringLiteral("Impossível Continuar. Você não tem permissão para gravar no destino especificado.");
inline const QString BackupConcluido = QStringLiteral("Backup executado com sucesso!");
inline const QString ConfirmaRestauracao = QStringLiteral(
    "A Restauração da Cópia de Segurança ira sobrescrever o arquivo de Banco de Dados Atual.\r\n"
    "Voce tem Certeza de que deseja Continuar ???");
inline const QString SemOrigem = QStringLiteral("Impossível Continuar. O Arquivo de origem não foi informado.");
inline const QString BackupNaoEncontrado =
    QStringLiteral("Impossível Continuar. O arquivo de Backup não foi encontrado nesse Computador.");
inline const QString EmUso = QStringLiteral(
    "Impossível Continuar. Você não tem permissão para gravar no destino especificado ou o programa esta em uso "
    "em outra estação.");
inline const QString RestauracaoConcluida = QStringLiteral("Restauração executada com sucesso!");

inline const QString NaoTravou = QStringLiteral(
    "Não foi possível preparar o Banco de Dados para a cópia de segurança. Nenhuma cópia foi feita.");
inline const QString CopiaFalhou = QStringLiteral(
    "A cópia de segurança não foi concluída e nenhum arquivo foi deixado no destino. Verifique se há espaço livre "
    "no destino e se ele continua conectado, e tente de novo.");
inline const QString ArquivoDanificado = QStringLiteral(
    "Impossível Continuar. O arquivo de Backup está danificado ou não é um arquivo compactado. O Banco de Dados "
    "Atual não foi alterado.");
inline const QString SemBancoNoArquivo = QStringLiteral(
    "Impossível Continuar. O arquivo de Backup não contém o arquivo DADOS.FDB. O Banco de Dados Atual não foi "
    "alterado.");
inline const QString NaoEBanco = QStringLiteral(
    "Impossível Continuar. O arquivo DADOS.FDB da cópia de segurança não é um Banco de Dados do Varimeta válido. "
    "O Banco de Dados Atual não foi alterado.");
inline const QString NaoGravouRestauracao = QStringLiteral(
    "Impossível Continuar. Não foi possível gravar o Banco de Dados restaurado na pasta do programa (falta de "
    "espaço ou de permissão). O Banco de Dados Atual não foi alterado.");
inline const QString NaoSubstituiu =
    QStringLiteral("Impossível Continuar. Não foi possível substituir o Banco de Dados Atual. Ele não foi alterado.");
inline const QString NaoReconectou = QStringLiteral("Não foi possível conectar novamente ao Banco de Dados.");
}  // namespace msg

inline const QString kArquivoBanco = QStringLiteral("DADOS.FDB");

// "VarimBK" + "_ddMMyyyy_HHmmss" + ".ZIP".
QString nomeArquivo(const QDateTime &quando);
// CaminhoVM ends with a separator; an empty one names no file.
QString caminhoBanco(const QString &caminhoVM);

// Percentage done, 0 to 100.
using Progresso = std::function<void(int percentual)>;

// A copy or restore that failed once started: what the user is told, and
// the system's own text.
class Falha : public std::runtime_error {
public:
    explicit Falha(const QString &mensagem, const QString &detalhe = {});
    QString mensagem() const { return mensagem_; }
    QString detalhe() const { return detalhe_; }
    QString texto() const;  // both, for a message box or standard error

private:
    QString mensagem_, detalhe_;
};

// The refusals before a backup starts (destination, database file, write
// test): the message, or an empty text.
QString recusaCopia(const QString &pasta, const QString &caminhoVM);

// Writes the archive of the installation's DADOS.FDB into `pasta` and
// returns its path. The file is frozen meanwhile by the server's backup lock,
// reached through `rotaPrograma` (the connection string every station uses)
// or the file's own path, so stations may go on writing. Throws Falha.
QString copiar(const QString &caminhoVM, const QString &pasta, const QString &rotaPrograma,
               const Progresso &progresso);

// The refusals before a restore starts (archive not given, not found).
QString recusaRestauracao(const QString &arquivo);

class Restauracao {
public:
    explicit Restauracao(const QString &caminhoVM);
    ~Restauracao();
    Restauracao(const Restauracao &) = delete;
    Restauracao &operator=(const Restauracao &) = delete;

    // The installation folder takes a new file and nobody has the database
    // open. From here until this object goes, no station can open it.
    bool podeSubstituir();

    // Extracts DADOS.FDB beside the current file, validates it and swaps it
    // in. Throws Falha; the current file is untouched unless it returns.
    void restaurar(const QString &arquivo, const Progresso &progresso);

private:
    QString temporario() const;

    QString caminhoVM_;
    int trava_ = -1;  // descriptor holding the current file's lock
};

}  // namespace backup
