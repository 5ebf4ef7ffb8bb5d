#pragma once

// The program's home: the patient list with its incremental search, the
// command strip and the scheduling button. It owns the one database
// connection and DataAtual for the whole run.

#include "ListaPacientes.h"
#include "db/Database.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class TfrmMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMenu(QWidget *pai = nullptr);
    ~TfrmMenu() override;

    // The start-up sequence. False when the program must end (screen too
    // small, or no database reachable even through the fallback); the
    // reason has been shown to the user.
    bool FormCreate();

    // Runs after every successful connection: list order, list statement,
    // list opened.
    void BancoDeDadosAfterConnect();
    void AtualizarLista();

    QDateTime DataAtual() const { return dataAtual_; }
    db::Database &banco() { return banco_; }
    ListaPacientes &lista() { return lista_; }

    // What the start-up reads from the machine, replaceable by tests.
    static void definirTamanhoTela(std::function<QSize()> tamanho);
    static void definirPastaPrograma(const QString &pasta);  // ends with a separator
    static QString PastaPrograma();
    // The loopback form written when the configured database cannot be reached.
    static QString CaminhoAlternativo(const QString &pastaPrograma);

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *obj, QEvent *evento) override;

private Q_SLOTS:
    void txtBuscaChange(const QString &texto);
    void btnIncluirClick();
    void btnPesquisasClick();
    void btnConfiguracoesClick();
    void btnBackupClick();
    void btnNewsClick();
    void btnSobreClick();
    void btnAjudaClick();
    void btnAgendarClick();
    void btnSairClick();
    void grdResultadoDblClick();

private:
    void montarJanela();
    QPushButton *botaoComando(const QString &nome, const QString &texto, const QKeySequence &atalho,
                              void (TfrmMenu::*acao)());
    bool conectar();
    void AbrirPacienteSelecionado();
    int codigoSelecionado() const;
    void retornarABusca();
    void ajustarLarguras();

    db::Database banco_;
    std::unique_ptr<db::Transaction> transacaoLista_;
    ListaPacientes lista_;
    QDateTime dataAtual_;

    QLineEdit *txtBusca = nullptr;
    QTableView *grdResultado = nullptr;
    QLabel *painelData_ = nullptr;
    QLabel *painelConexao_ = nullptr;
};
