// The consultations in the patient window: selecting them into the sheet,
// creating, altering, confirming, cancelling and deleting them, the extra
// rows and the progress notes.

#include "TfrmPacienteControles.h"

#include "PainelFicha.h"
#include "RegistroConsulta.h"
#include "RegistroPaciente.h"
#include "common/Cores.h"
#include "common/Formatos.h"
#include "common/Mensagens.h"
#include "common/Modal.h"
#include "common/Sessao.h"
#include "db/ConfigRelatorios.h"
#include "schedule/TfrmGeraData.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

// ------------------------------------------------------------------ selecting

void TfrmPaciente::SelecionarConsulta(const QString &data)
{
    // An empty or blank date leaves `ate` as a null QDate, which goes to consulta::lerUltimas
    // unchanged. A non-empty date must be month-first: "MM/dd/yyyy" is tried first, then
    // "M/d/yyyy". For example, "3/7/2024" fails the first pattern and parses with the second. Any
    // other text throws db::DbError before the sheet or the current consultation is touched.
    QDate ate;
    if (!data.trimmed().isEmpty()) {
        ate = QDate::fromString(data.trimmed(), QStringLiteral("MM/dd/yyyy"));
        if (!ate.isValid())
            ate = QDate::fromString(data.trimmed(), QStringLiteral("M/d/yyyy"));
        if (!ate.isValid())
            throw db::DbError(QStringLiteral("Data inválida: %1").arg(data));
    }
    // The read uses the window's transaction_, the same one InserirConsulta writes into just
    // before it calls here.
    const QList<consulta::Registro> consultas = consulta::lerUltimas(transacao_, codigoPaciente_, ate);
    // The sheet and the current consultation are cleared before the result is checked. An empty
    // list therefore leaves code 0 and a null date, which btnAlterarConsulta, btnExcluirConsulta
    // and btnHistorico take as "no consultation".
    LimpaConsulta();
    if (consultas.isEmpty()) {
        LimpaSeriesPaciente();
        AbrirPlano();  // with no consultation the plan shows no lines
        return;
    }
    // The first record becomes the current consultation. Its code and date are set before
    // AbrirPlano; in the empty branch above, AbrirPlano runs with code 0 and shows no lines.
    codigoConsultaAtual_ = consultas.first().codigo;
    dataConsultaAtual_ = consultas.first().data;
    AbrirPlano();
    // Sheet columns count from 1, so record i goes to column i + 1. With three records, columns 1,
    // 2 and 3 are filled, and the first record is in column 1.
    for (int coluna = 1; coluna <= consultas.size(); ++coluna)
        ui->painelFicha->mostrar(coluna, consultas[coluna - 1]);
    // The menu combo and the chart title line follow the first record only, the one in column 1.
    DefineCombo(ui->cboCardapio, consultas.first().cardapio);
    DefineTituloGraficos();
}

// Leaves no current consultation (code 0, null date), an empty sheet and a menu combo with nothing
// selected (index -1).
void TfrmPaciente::LimpaConsulta()
{
    codigoConsultaAtual_ = 0;
    dataConsultaAtual_ = QDate();
    ui->painelFicha->limpar();
    ui->cboCardapio->setCurrentIndex(-1);
}

// ------------------------------------------------------------------ states

void TfrmPaciente::MudaEstadoCamposConsulta(bool somenteLeitura)
{
    // editandoConsulta_ is the flag read by the lambdas given to PainelFicha and PainelPlano, so
    // setting it here switches editing in both panels.
    editandoConsulta_ = !somenteLeitura;
    FechaBalaoPlano();
    ui->painelFicha->somenteLeitura(somenteLeitura);
    Cores::definirSomenteLeitura(ui->cboCardapio, somenteLeitura);
    Cores::definirSomenteLeitura(ui->txtAndamento, somenteLeitura);

    // History, exit and delete are usable only while browsing. Alter and New swap visibility with
    // Confirm and Cancel, so only one pair shows at a time.
    for (QPushButton *b : {ui->btnHistorico, ui->btnSair, ui->btnExcluirConsulta})
        b->setEnabled(somenteLeitura);
    ui->btnAlterarConsulta->setVisible(somenteLeitura);
    ui->btnNovaConsulta->setVisible(somenteLeitura);
    ui->btnConfirmaConsulta->setVisible(!somenteLeitura);
    ui->btnCancelaConsulta->setVisible(!somenteLeitura);
    // The patient record's buttons and the print buttons are also disabled for the whole of a
    // consultation edit.
    for (QPushButton *b : {ui->btnEditar, ui->btnExcluir, ui->btnConfirmar, ui->btnCancelar, ui->btnImprimeCardapio, ui->btnImprimePlano})
        b->setEnabled(somenteLeitura);
    // Entering edit disables both photo buttons. Leaving edit does not touch them.
    if (!somenteLeitura) {
        ui->btnIncluirFoto->setEnabled(false);
        ui->btnRemoverFoto->setEnabled(false);
    }
}

void TfrmPaciente::ConfiguraCampoExtra()
{
    // The sheet's extra rows come from the anthropometry and exam settings, read together in one
    // call.
    ui->painelFicha->configurarExtras(config::ler(transacao_, config::Antropometria | config::Exames));
}

// ------------------------------------------------------------------ commands

void TfrmPaciente::FocaPorPagina(QWidget *focoPerfil)
{
    // focoPerfil gets focus only on the profile page. The plan page focuses its grid and the chart
    // page its print button. The notes page gets no focus change.
    QWidget *pagina = ui->pgcPaginas->currentWidget();
    if (pagina == ui->tabPerfil)
        focoPerfil->setFocus();
    else if (pagina == ui->tabPlano)
        FocaGradePlano();
    else if (pagina == ui->tabGrafico)
        ui->btnImprimir->setFocus();
}

void TfrmPaciente::btnNovaConsultaClick()
{
    // The new consultation is this window's until it is committed; the
    // notes are edited with it.
    if (!TravaParaEditar(0))
        return;
    // The notes are read again after the patient row is locked. That way andamentoLido_ matches
    // what is stored, and AtualizaConsulta writes them only if they changed. TravaParaEditar(0)
    // locks only the patient row.
    ReleAndamento();
    // The date prompt is built with the birth date parsed from the patient record field.
    TfrmGeraData prompt(Formatos::lerData(ui->txtNascimento->text()), this);
    if (Modal::executar(prompt) != QDialog::Accepted) {
        // Rolling back releases the patient lock taken by TravaParaEditar.
        transacao_.rollback();
        return;
    }
    try {
        // Inserts the consultation and reloads the sheet bounded by its date.
        InserirConsulta(prompt.DataConsulta());
    } catch (...) {
        // Half a consultation must not wait in the transaction for the
        // next commit of this window.
        transacao_.rollback();
        throw;
    }
    // The edit state is entered only after the insert succeeded. The profile page is then shown
    // with focus on the weight cell.
    MudaEstadoCamposConsulta(false);
    ui->pgcPaginas->setCurrentWidget(ui->tabPerfil);
    ui->painelFicha->celula(Ficha::Campo::Peso)->setFocus();
}

void TfrmPaciente::InserirConsulta(const QDate &data)
{
    // The date goes back to SelecionarConsulta as text from Formatos::dataSql, so the reading is
    // bounded by the new consultation's date.
    consulta::inserir(transacao_, codigoPaciente_, Formatos::lerData(ui->txtNascimento->text()), data);
    SelecionarConsulta(Formatos::dataSql(data));
}

void TfrmPaciente::btnAlterarConsultaClick()
{
    // Code 0 is the "no consultation" state left by LimpaConsulta.
    if (codigoConsultaAtual_ == 0) {
        Mensagens::informacao(QStringLiteral("Não Existe Consulta para o Paciente Selecionado."), this);
        return;
    }
    // Locks the patient and this consultation. On failure, TravaParaEditar has already rolled back
    // and informed the user.
    if (!TravaParaEditar(codigoConsultaAtual_))
        return;
    // What is edited is what is stored now: the same consultation in column
    // 1, its plan and the notes.
    ReleAndamento();
    // Reloads the same consultation so column 1 shows what is stored now.
    SelecionarConsulta(Formatos::dataSql(dataConsultaAtual_));
    MudaEstadoCamposConsulta(false);
    FocaPorPagina(ui->painelFicha->celula(Ficha::Campo::Peso));
}

void TfrmPaciente::btnConfirmaConsultaClick()
{
    // A shortcut or a click may reach here without leaving the cell, whose
    // check would have refused the value.
    if (QLineEdit *recusada = ui->painelFicha->recusaForaDaFaixa()) {
        ui->pgcPaginas->setCurrentWidget(ui->tabPerfil);
        recusada->setFocus();
        return;
    }
    // The code is copied first so the confirmation receives the consultation that was saved,
    // whatever the reload leaves in codigoConsultaAtual_.
    const int codigo = codigoConsultaAtual_;
    AtualizaConsulta(codigo);
    // Read-only is restored before the reload, so the reloaded patient is shown in the browse
    // state.
    MudaEstadoCamposConsulta(true);
    SelecionarPaciente(ui->txtCodigo->text().trimmed().toInt());
    FocaPorPagina(ui->txtInclusao);
    AbrirConfirmaConsulta(QString::number(codigo), QString::number(codigoPaciente_));
}

void TfrmPaciente::AtualizaConsulta(int codigo)
{
    // The record carries only the code, the menu text and what column 1 holds.
    consulta::Registro c;
    c.codigo = codigo;
    c.cardapio = ui->cboCardapio->currentText();
    ui->painelFicha->lerColuna1(c);
    consulta::gravar(transacao_, c);
    // The notes are written only when the text differs from the text read when editing began. The
    // commit then ends the locks.
    if (ui->txtAndamento->toPlainText() != andamentoLido_)
        paciente::gravarAndamento(transacao_, codigoPaciente_, ui->txtAndamento->toPlainText());
    transacao_.commit();
}

void TfrmPaciente::btnCancelaConsultaClick()
{
    // Rolling back discards an inserted or altered consultation and its notes and releases the
    // locks. The patient is then reloaded from what is stored.
    transacao_.rollback();
    MudaEstadoCamposConsulta(true);
    SelecionarPaciente(ui->txtCodigo->text().trimmed().toInt());
    FocaPorPagina(ui->txtInclusao);
}

void TfrmPaciente::btnExcluirConsultaClick()
{
    if (codigoConsultaAtual_ == 0) {
        Mensagens::informacao(QStringLiteral("Não Existe uma Consulta para o Paciente Selecionado."), this);
        return;
    }
    if (!Mensagens::confirmacaoExclusao(QStringLiteral("Tem Certeza que Deseja Excluir a Consulta Selecionada?"), this))
        return;
    // The delete is committed at once, and the patient is then reloaded.
    consulta::excluir(transacao_, codigoConsultaAtual_);
    transacao_.commit();
    SelecionarPaciente(ui->txtCodigo->text().trimmed().toInt());
}

void TfrmPaciente::btnHistoricoClick()
{
    if (codigoConsultaAtual_ == 0) {
        Mensagens::informacao(QStringLiteral("Não Existem Consultas para o Paciente Selecionado."), this);
        return;
    }
    MostrarHistorico();
}

void TfrmPaciente::btnSairClick() { close(); }

// ------------------------------------------------------------------ notes

bool TfrmPaciente::txtAndamentoKeyDown(QKeyEvent *tecla)
{
    // Returns false for any key but F5, leaving the key to normal handling. F5 is always consumed,
    // even when the notes are read-only and nothing is added.
    if (tecla->key() != Qt::Key_F5)
        return false;
    if (ui->txtAndamento->isReadOnly())
        return true;
    // The cursor is a new one at the document end, so the text is appended whatever the user's
    // cursor position.
    QTextCursor fim(ui->txtAndamento->document());
    fim.movePosition(QTextCursor::End);
    const QString atual = ui->txtAndamento->toPlainText();
    // A newline is added first only if the text is non-empty and does not already end in one. For
    // example, "abc" becomes "abc\n" followed by 325 dashes, "\n", the session date and "\n".
    // Empty notes start directly with the dashes.
    const QString quebra = atual.isEmpty() || atual.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n");
    fim.insertText(quebra + QString(325, QLatin1Char('-')) + QLatin1Char('\n')
                   + Formatos::data(Sessao::DataAtual().date()) + QLatin1Char('\n'));
    return true;
}
