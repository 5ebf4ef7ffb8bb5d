#pragma once

// The patient window: the patient's record, the sheet of the latest four
// consultations, the meal plan page, the charts and the progress notes.
//
// Opening it on an existing patient:
//     TfrmPaciente janela(banco);  janela.SelecionarPaciente(codigo);
//     janela.setWindowTitle(nome);  Modal::executar(janela);
// On a new patient:
//     TfrmPaciente janela(banco);  janela.MudaEstadoCamposPacientes(false);
//     janela.InserirPaciente();  // throws db::DbError when the insert is refused
//     Modal::executar(janela);
// The window works on `banco` in a transaction of its own (Transacao()).

#include "db/Database.h"

#include <QByteArray>
#include <QDate>
#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

class GraficosPaciente;
class QComboBox;
class QKeyEvent;
class QWidget;

namespace Ficha { struct LinhaHistorico; }
namespace paciente { struct Registro; }

class TfrmPaciente : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPaciente(db::Database &banco, QWidget *pai = nullptr);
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

    // The history's rows, the extra ones labelled as this window shows them.
    QList<Ficha::LinhaHistorico> LinhasHistorico() const;
    // Who opens the history window, which lives in a folder above this one;
    // the program sets it once at start.
    using AbridorHistorico = std::function<void(TfrmPaciente &janela)>;
    static void DefinirHistorico(AbridorHistorico abrir);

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
    struct Controles;

    // Building the window (TfrmPacienteTela.cpp).
    void MontaTela();
    QWidget *MontaPaginaPerfil();
    QWidget *MontaPainelPaciente(QWidget *pai);
    QWidget *MontaPaginaPlano();
    QWidget *MontaPaginaGrafico();
    QWidget *MontaPaginaObservacoes();
    void MontaBarraInferior();
    void LigaEventos();

    // The patient record (TfrmPaciente.cpp).
    void MostraPaciente(const paciente::Registro &p);
    paciente::Registro PacienteDosCampos() const;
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
    int PesoProgramado() const;
    void RecusaValor();
    void MostraFoto(const QByteArray &jpeg);
    void DefineMarcaEnter(bool marca);
    void FocaCodigo();
    static void DefineCombo(QComboBox *combo, const QString &texto);

    // Edits own their rows (TfrmPacienteEdicao.cpp). With `lido`, the
    // patient's record is read as locked into it.
    bool TravaParaEditar(int consulta, paciente::Registro *lido = nullptr);
    // Says the patient was deleted at another workstation and closes.
    void PacienteExcluido();
    void ReleAndamento();

    // The consultation commands (TfrmPacienteConsulta.cpp).
    void LimpaConsulta();
    void InserirConsulta(const QDate &data);
    void AtualizaConsulta(int codigo);
    void MudaEstadoCamposConsulta(bool somenteLeitura);
    void ConfiguraCampoExtra();
    void btnNovaConsultaClick();
    void btnAlterarConsultaClick();
    void btnConfirmaConsultaClick();
    void btnCancelaConsultaClick();
    void btnExcluirConsultaClick();
    void btnHistoricoClick();
    void btnSairClick();
    bool txtAndamentoKeyDown(QKeyEvent *tecla);
    void FocaPorPagina(QWidget *focoPerfil);

    // The charts (TfrmPacienteGraficos.cpp).
    void ConfiguraReferenciaInfantil();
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
    void FechaBalaoPlano();
    void AbrirConfirmaConsulta(const QString &codConsulta, const QString &codPaciente);
    void MostrarHistorico();
    void btnImprimePlanoClick();
    void btnImprimeCardapioClick();
    void btnImprimirClick();

    db::Transaction transacao_;
    std::unique_ptr<Controles> ui;
    int codigoPaciente_ = 0;
    int CodigoNovoPaciente = 0;
    int codigoConsultaAtual_ = 0;
    QDate dataConsultaAtual_;   // the date of column 1
    QString andamentoLido_;     // the notes as last read: a save writes them only when changed
    bool editandoPaciente_ = false;
    bool editandoConsulta_ = false;
    QByteArray BufferFoto;  // what the save writes into PAC_FOT__
    QString ultimaFoto_;    // the file last chosen in the photo dialog
};
