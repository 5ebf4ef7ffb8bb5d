#pragma once

// "Controle de Cópias de Segurança": copies the installation's DADOS.FDB
// into a dated zip archive and restores one over it. Both close the
// program's connection while they work and open it again afterwards, on
// success and on failure alike; `aposReconectar` then lets the main window
// read its list again.

#include <QDialog>

#include <functional>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace db { class Database; }

class TfrmBackup : public QDialog {
    Q_OBJECT
public:
    TfrmBackup(db::Database &banco, std::function<void()> aposReconectar, QWidget *pai = nullptr);

    void btnIniciarClick();
    void btnFecharClick();
    void btnProcurarDestinoClick();
    void btnProcurarArquivoClick();

    // The folder and file dialogs; tests replace them.
    using SeletorPasta = std::function<QString(QWidget *pai)>;
    using SeletorArquivo = std::function<QString(QWidget *pai, const QString &filtro)>;
    static void definirSeletores(SeletorPasta pasta, SeletorArquivo arquivo);

public Q_SLOTS:
    void reject() override;

private:
    QWidget *criarPagina(const QString &legenda, QLineEdit *&caixa, const char *nomeCaixa, const char *nomeBotao,
                         void (TfrmBackup::*procurar)());
    void CriarCopia();
    void RestaurarCopia();
    // Enables the window, reconnects, reports the outcome.
    void terminar(const QString &falha, const QString &sucesso, QLineEdit *caixa);
    void trabalhando(bool sim);
    void mostrarProgresso(int percentual);
    void reconectar();
    void recusar(const QString &mensagem, QLineEdit *caixa);

    db::Database &banco_;
    std::function<void()> aposReconectar_;
    QString conexao_;  // the connection string to open again

    QToolButton *btnPaginaBackup_ = nullptr;
    QToolButton *btnPaginaRestauracao_ = nullptr;
    QStackedWidget *pgcBackup_ = nullptr;
    QLineEdit *txtDestino_ = nullptr;
    QLineEdit *txtArquivo_ = nullptr;
    QPushButton *btnIniciar_ = nullptr;
    QPushButton *btnFechar_ = nullptr;
    QProgressBar *prbProgresso_ = nullptr;
};
