#pragma once

// The settings window: the report header, footer and logo, the database
// location, the order of the main list and the children's BMI reference
// (general section), the plan templates, and the extra measurement and exam
// fields. Each section is altered, then confirmed (the whole settings row is
// written and committed) or cancelled (rolled back). The window cannot be
// left while anything edits.

#include "db/ConfigRelatorios.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace db {
class Database;
class Transaction;
}  // namespace db
namespace plano { class PaginaPlanos; }

class TfrmConfig : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfig(db::Database &banco, QWidget *parent = nullptr);
    ~TfrmConfig() override;

    enum Secao { Geral, Antropometria, Exames };
    bool editando(Secao s) const { return editando_[s]; }
    bool algumaEdicao() const;
    QByteArray logo() const { return logo_; }

    void btnAlterarClick(Secao s);
    void btnConfirmarClick(Secao s);
    void btnCancelarClick(Secao s);
    void mniInserirFotoClick();
    void mniRetirarFotoClick();
    void btnVoltarClick();

    // The file dialog of "Inserir / Alterar Fotos"; tests replace it.
    using SeletorArquivo = std::function<QString(QWidget *pai, const QString &filtro)>;
    static void definirSeletorArquivo(SeletorArquivo seletor);

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    struct ControlesSecao {
        QPushButton *alterar, *confirmar, *cancelar;
        QList<QWidget *> campos;
        int pagina;
        QWidget *primeiro;
    };

    QWidget *criarPaginaGeral();
    QWidget *criarPaginaExtras();
    void criarSecao(Secao s, const char *alterar, const QString &legenda, const char *confirmar, const char *cancelar);
    static unsigned partesDaSecao(Secao s);
    void abrirLinha();
    void mostrarLinha();
    config::LinhaConfig linhaDosCampos() const;
    void mostrarLogo();
    void somenteLeitura(Secao s, bool sim);
    void terminarEdicao(Secao s);
    void chkExtraClick(QCheckBox *marcador, QLineEdit *nome, Secao s);

    std::unique_ptr<db::Transaction> trConfig_;
    config::LinhaConfig linha_;
    QByteArray logo_;
    std::array<bool, 3> editando_{};
    std::array<ControlesSecao, 3> secoes_{};

    QTabWidget *pgcConfig_;
    plano::PaginaPlanos *paginaPlanos_;
    QLabel *imgLogo_;
    QAction *mniInserirFoto_, *mniRetirarFoto_;
    QPlainTextEdit *txtCabecalho_, *txtRodape_;
    QLineEdit *txtCaminhoBD_;
    QRadioButton *rdbNome_, *rdbProxima_;
    QRadioButton *rdbCdc_, *rdbOms_;
    std::array<QCheckBox *, 4> chkAntropometria_{};
    std::array<QLineEdit *, 4> txtAntropometria_{};
    std::array<QCheckBox *, 3> chkExames_{};
    std::array<QLineEdit *, 3> txtExames_{};
    QPushButton *btnVoltar_;
};
