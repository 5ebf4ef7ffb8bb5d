#pragma once

// The patient window: the patient's record, the sheet of the latest four
// consultations, the meal plan page, the charts and the progress notes.
//
// Opening it on an existing patient:
//     TfrmPaciente janela;  janela.SelecionarPaciente(codigo);
//     janela.setWindowTitle(nome);  Modal::executar(janela);
// On a new patient:
//     TfrmPaciente janela;  janela.MudaEstadoCamposPacientes(false);
//     janela.InserirPaciente();  // throws db::DbError when the insert is refused
//     Modal::executar(janela);
// The window works on Sessao::banco() as it was when the window was created,
// in a transaction of its own (Transacao()).

#include "db/Database.h"
#include "ficha/Ficha.h"

#include <QByteArray>
#include <QDate>
#include <QDialog>
#include <QVector>

#include <array>

class AvaliacaoConsulta;
class QAction;
class GraficoIMC;
class GraficoPeso;
class GraficosPaciente;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace plano { class PainelPlano; }

class TfrmPaciente : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPaciente(QWidget *pai = nullptr);
    ~TfrmPaciente() override;

    // The open patient window, if any (cleared when it is destroyed).
    static TfrmPaciente *instancia();

    // Loads the patient with that code, the sheet and the charts.
    void SelecionarPaciente(int codigo);
    // Begins a new patient: reserves the next code and inserts the
    // provisional row, uncommitted. Throws db::DbError when the database
    // refuses it (another workstation holds the same code).
    void InserirPaciente();
    // Patient record read-only (browse) or editable (EditandoPaciente).
    void MudaEstadoCamposPacientes(bool somenteLeitura);
    // Fills the sheet: `data` empty, or "mm/dd/yyyy" to make column 1 the
    // newest consultation on or before that date (the history uses it).
    void SelecionarConsulta(const QString &data);

    int CodigoConsultaAtual() const { return codigoConsultaAtual_; }
    int CodigoPaciente() const { return codigoPaciente_; }  // 0 when none is loaded
    bool EditandoPaciente() const { return editandoPaciente_; }
    bool EditandoConsulta() const { return editandoConsulta_; }
    db::Transaction &Transacao() { return transacao_; }

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void reject() override;

private:
    struct LinhaTela {
        const Ficha::Linha *def;
        QLabel *legenda;
        std::array<QLineEdit *, 5> celulas{};  // [1]..[4]; [0] unused
        QLineEdit *normal = nullptr;
        QAction *tabela = nullptr;  // the reference-table button of the normal cell
        QLabel *lampada = nullptr;
    };

    // Building the window (TfrmPacienteTela.cpp).
    void MontaTela();
    QWidget *MontaPaginaPerfil();
    QWidget *MontaPainelPaciente(QWidget *pai);
    QWidget *MontaPaginaPlano();
    QWidget *MontaPaginaGrafico();
    QWidget *MontaPaginaObservacoes();
    void MontaBarraInferior();
    // `letra` 'A' or 'M' names the date labels (lblDataA1..) and the "Val. Normal" heading.
    QGroupBox *MontaGrupoFicha(QWidget *pai, const QString &titulo, const char *nome,
                               std::span<const Ficha::Linha> linhas, QVector<LinhaTela> &tela,
                               std::array<QLabel *, 5> &datas, QChar letra);
    void LigaEventos();

    // The patient record (TfrmPaciente.cpp).
    void LimparPaciente();
    void AtualizarPaciente(int chave);
    void btnEditarClick();
    void btnConfirmarClick();
    void btnCancelarClick();
    void btnExcluirClick();
    void btnIncluirFotoClick();
    void btnRemoverFotoClick();
    void txtCodigoExit();
    void txtNascimentoExit();
    bool txtObsKeyDown(QKeyEvent *tecla);
    bool ValidaPaciente();
    void MostraFoto(const QByteArray &jpeg);
    void DefineMarcaEnter(bool marca);
    void FocaCodigo();
    void DefineCombo(QComboBox *combo, const QString &texto);
    // A date field's date for a statement; NULL when it holds no valid date.
    static QVariant dataOuNulo(const QLineEdit *campo);

    // The consultation sheet (TfrmPacienteConsulta.cpp).
    void LimpaConsulta();
    void InserirConsulta(const QDate &data);
    void AtualizaConsulta(int codigo);
    void MudaEstadoCamposConsulta(bool somenteLeitura);
    void ConfiguraCampoExtra();
    void PreencheColuna(int coluna, const db::Query &consulta);
    void btnNovaConsultaClick();
    void btnAlterarConsultaClick();
    void btnConfirmaConsultaClick();
    void btnCancelaConsultaClick();
    void btnExcluirConsultaClick();
    void btnHistoricoClick();
    void btnSairClick();
    void txtIdade1Validate(QLineEdit *celula);
    bool txtAndamentoKeyDown(QKeyEvent *tecla);
    void FocaPorPagina(QWidget *focoPerfil);
    QLineEdit *Celula(Ficha::Campo campo, int coluna) const;

    // The clinical assessment of the sheet and the charts (TfrmPacienteAvaliacao.cpp).
    void LigaAvaliacao();
    void MostraGraficosPorIdade(int idadePaciente);
    void MontaGraficoIMC();
    void RedesenhaCurvas();
    void LimpaSeriesPaciente();
    void DefineTituloGraficos();
    QString LinhaTituloGraficos() const;
    GraficosPaciente Graficos() const;

    // What the plan, the closing chooser, the history and the reports fill
    // in (TfrmPacienteChamadas.cpp).
    void AbrirPlano();
    void FocaGradePlano();
    void AbrirConfirmaConsulta(const QString &codConsulta, const QString &codPaciente);
    void MostrarHistorico();
    void btnImprimePlanoClick();
    void btnImprimeCardapioClick();
    void btnImprimirClick();

    db::Transaction transacao_;
    int codigoPaciente_ = 0;
    int CodigoNovoPaciente = 0;
    int codigoConsultaAtual_ = 0;
    bool editandoPaciente_ = false;
    bool editandoConsulta_ = false;
    QByteArray BufferFoto;       // what the save writes into PAC_FOT__
    QString ultimaFoto_;         // the file last chosen in the photo dialog

    // Pages.
    QTabWidget *pgcPaginas;
    QWidget *tabPerfil, *tabPlano, *tabGrafico, *tabObservacoes;
    QTabWidget *pgcPaciente;
    QWidget *tabDadosGerais, *tabEndereco, *tabFinanceiro;

    // Patient record.
    QLineEdit *txtCodigo, *txtNome, *txtInclusao, *txtNascimento, *txtIdade;
    QComboBox *cboCor, *cboSexo, *txtCidade, *cboUF;
    QPlainTextEdit *txtObs;
    QLineEdit *txtPesoP, *txtEndereco, *txtBairro, *txtCEP, *txtFone1, *txtFone2, *txtCelular, *txtEmail;
    QLineEdit *txtConvenio, *txtValor;
    QLabel *txtFoto;
    QPushButton *btnIncluirFoto, *btnRemoverFoto;
    QPushButton *btnEditar, *btnExcluir, *btnConfirmar, *btnCancelar;

    // Charts: body-mass index for age (children), weight (adults).
    GraficoIMC *graficoP, *graficoG;
    GraficoPeso *graficoAdultoP, *graficoAdultoG;
    QPushButton *btnImprimir;

    // Consultation sheet.
    QVector<LinhaTela> linhasA_, linhasE_;
    std::array<QLabel *, 5> lblDataA{}, lblDataM{};

    // Plan page.
    QWidget *pnlPlano;
    plano::PainelPlano *painelPlano_;
    QComboBox *cboCardapio;
    QPushButton *btnImprimePlano, *btnImprimeCardapio;

    // Notes.
    QPlainTextEdit *txtAndamento;

    // Derived values, classifications and reference buttons of column 1.
    AvaliacaoConsulta *avaliacao_ = nullptr;

    // Bottom bar.
    QPushButton *btnNovaConsulta, *btnAlterarConsulta, *btnConfirmaConsulta, *btnCancelaConsulta;
    QPushButton *btnExcluirConsulta, *btnHistorico, *btnSair;
};
