// The consultation sheet of the patient window: selecting, creating,
// altering, confirming, cancelling and deleting consultations, the extra
// rows and the progress notes.

#include "TfrmPaciente.h"

#include "assessment/AvaliacaoConsulta.h"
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

QLineEdit *TfrmPaciente::Celula(Ficha::Campo campo, int coluna) const
{
    const auto &linhas = Ficha::linha(campo).grupo == Ficha::Grupo::Antropometria ? linhasA_ : linhasE_;
    for (const LinhaTela &l : linhas)
        if (l.def->campo == campo)
            return l.celulas[coluna];
    return nullptr;
}

// ------------------------------------------------------------------ selecting

void TfrmPaciente::SelecionarConsulta(const QString &data)
{
    QString filtro;
    if (!data.trimmed().isEmpty()) {
        QDate ate = QDate::fromString(data.trimmed(), QStringLiteral("MM/dd/yyyy"));
        if (!ate.isValid())
            ate = QDate::fromString(data.trimmed(), QStringLiteral("M/d/yyyy"));
        if (!ate.isValid())
            throw db::DbError(QStringLiteral("Data inválida: %1").arg(data));
        filtro = QStringLiteral("AND CON_DAT__ <= '") + Formatos::dataSql(ate) + QLatin1Char('\'');
    }
    db::Query q(transacao_, QStringLiteral("SELECT FIRST 4  * FROM CONSULTAS WHERE CON_PAC__ = :PAC_COD__\n") + filtro
                                + QStringLiteral("\nORDER BY CON_DAT__ DESC, CON_COD__ DESC;"));
    q.bind(QStringLiteral("PAC_COD__"), codigoPaciente_);
    q.open();
    LimpaConsulta();
    if (q.eof()) {
        LimpaSeriesPaciente();
        AbrirPlano();  // with no consultation the plan shows no lines
        return;
    }
    for (int coluna = 1; coluna <= 4 && !q.eof(); ++coluna) {
        PreencheColuna(coluna, q);
        q.next();
    }
}

void TfrmPaciente::PreencheColuna(int coluna, const db::Query &q)
{
    const bool atual = coluna == 1;
    const QString data = Formatos::data(q[QStringLiteral("CON_DAT__")].asDate());

    auto preencher = [&](const QVector<LinhaTela> &linhas) {
        for (const LinhaTela &l : linhas) {
            // Placing the value raises the cell's change handlers as typing would.
            l.celulas[coluna]->setText(Ficha::texto(*l.def, q.value(QLatin1String(l.def->coluna))));
            l.celulas[coluna]->setCursorPosition(0);  // a long stored number shows its first digits
            if (atual)
                avaliacao_->valorCarregado(l.def->campo);
        }
    };

    if (atual) {
        codigoConsultaAtual_ = q[QStringLiteral("CON_COD__")].asInt();
        AbrirPlano();
    }
    lblDataA[coluna]->setText(data);
    preencher(linhasA_);
    if (atual) {
        DefineCombo(cboCardapio, q[QStringLiteral("CON_CAR__")].asString());
        DefineTituloGraficos();
    }
    lblDataM[coluna]->setText(data);
    preencher(linhasE_);
}

void TfrmPaciente::LimpaConsulta()
{
    for (int coluna = 1; coluna <= 4; ++coluna) {
        lblDataA[coluna]->clear();
        lblDataM[coluna]->clear();
    }
    codigoConsultaAtual_ = 0;
    for (const auto *linhas : {&linhasA_, &linhasE_})
        for (const LinhaTela &l : *linhas) {
            for (int coluna = 1; coluna <= 4; ++coluna)
                l.celulas[coluna]->clear();
            if (l.normal)
                l.normal->clear();
            if (l.lampada)
                l.lampada->hide();
        }
    cboCardapio->setCurrentIndex(-1);
}

// ------------------------------------------------------------------ states

void TfrmPaciente::MudaEstadoCamposConsulta(bool somenteLeitura)
{
    editandoConsulta_ = !somenteLeitura;
    for (const auto *linhas : {&linhasA_, &linhasE_})
        for (const LinhaTela &l : *linhas)
            if (l.def->entrada())
                Cores::definirSomenteLeitura(l.celulas[1], somenteLeitura);
    Cores::definirSomenteLeitura(cboCardapio, somenteLeitura);
    Cores::definirSomenteLeitura(txtAndamento, somenteLeitura);

    for (QPushButton *b : {btnHistorico, btnSair, btnExcluirConsulta})
        b->setEnabled(somenteLeitura);
    btnAlterarConsulta->setVisible(somenteLeitura);
    btnNovaConsulta->setVisible(somenteLeitura);
    btnConfirmaConsulta->setVisible(!somenteLeitura);
    btnCancelaConsulta->setVisible(!somenteLeitura);
    for (QPushButton *b : {btnEditar, btnExcluir, btnConfirmar, btnCancelar, btnImprimeCardapio, btnImprimePlano})
        b->setEnabled(somenteLeitura);
    if (!somenteLeitura) {
        btnIncluirFoto->setEnabled(false);
        btnRemoverFoto->setEnabled(false);
    }
}

void TfrmPaciente::ConfiguraCampoExtra()
{
    const config::LinhaConfig cfg = config::ler(transacao_, config::Antropometria | config::Exames);
    for (const auto *linhas : {&linhasA_, &linhasE_})
        for (const LinhaTela &l : *linhas) {
            if (l.def->tipo != Ficha::Tipo::Extra)
                continue;
            const bool emUso = Ficha::extraEmUso(*l.def, cfg);
            l.legenda->setText(Ficha::legenda(*l.def, cfg));
            QPalette p = l.legenda->palette();
            p.setColor(QPalette::WindowText, emUso ? QColor(Qt::black) : Cores::prata);
            l.legenda->setPalette(p);
            for (int coluna = 4; coluna >= 1; --coluna)
                l.celulas[coluna]->setEnabled(emUso);
        }
}

// ------------------------------------------------------------------ commands

void TfrmPaciente::FocaPorPagina(QWidget *focoPerfil)
{
    QWidget *pagina = pgcPaginas->currentWidget();
    if (pagina == tabPerfil)
        focoPerfil->setFocus();
    else if (pagina == tabPlano)
        FocaGradePlano();
    else if (pagina == tabGrafico)
        btnImprimir->setFocus();
}

void TfrmPaciente::btnNovaConsultaClick()
{
    TfrmGeraData prompt(this);
    if (Modal::executar(prompt) != QDialog::Accepted)
        return;
    try {
        InserirConsulta(prompt.DataConsulta());
    } catch (...) {
        // Half a consultation must not wait in the transaction for the
        // next commit of this window.
        transacao_.rollback();
        throw;
    }
    MudaEstadoCamposConsulta(false);
    pgcPaginas->setCurrentWidget(tabPerfil);
    Celula(Ficha::Campo::Peso, 1)->setFocus();
}

void TfrmPaciente::InserirConsulta(const QDate &data)
{
    const QString paciente = QString::number(codigoPaciente_);
    int anterior = 0;
    QString cardapio;
    {
        // Among consultations of the latest date, the newest one.
        db::Query q(transacao_, QStringLiteral("SELECT FIRST 1 CON_COD__, CON_CAR__ FROM CONSULTAS WHERE CON_PAC__ = ")
                                    + paciente + QStringLiteral(" ORDER BY CON_DAT__ DESC, CON_COD__ DESC"));
        q.open();
        if (!q.eof()) {
            anterior = q[QStringLiteral("CON_COD__")].asInt();
            cardapio = q[QStringLiteral("CON_CAR__")].asString();
        }
    }
    const int codigo =
        db::Query::scalar(transacao_, QStringLiteral("SELECT GEN_ID(GEN_CONSULTAS_ID,1) AS CODIGO FROM RDB$DATABASE"))
            .asInt();

    db::Query idade(transacao_, QStringLiteral("SELECT IDADE FROM SP_RETORNA_IDADE(:NASCIMENTO, :DATA_BASE)"));
    idade.bind(QStringLiteral("NASCIMENTO"), dataOuNulo(txtNascimento));
    idade.bind(QStringLiteral("DATA_BASE"), data);
    idade.open();
    const double anos = idade.eof() ? 0.0 : idade[QStringLiteral("IDADE")].asDouble();
    idade.close();

    db::Query insere(transacao_, QStringLiteral("INSERT INTO CONSULTAS\n"
                                                "(CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__)\n"
                                                "VALUES (%1, %2, '%3', :IDADE, :CON_CAR__)")
                                     .arg(codigo)
                                     .arg(paciente, Formatos::dataSql(data)));
    insere.bind(QStringLiteral("IDADE"), anos);
    insere.bind(QStringLiteral("CON_CAR__"), cardapio.trimmed().isEmpty() ? QStringLiteral("PADRÃO") : cardapio);
    insere.exec();

    if (anterior != 0) {
        // In line-code order, so the copy lists each meal as the original did.
        db::Query copia(transacao_, QStringLiteral("INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__)\n"
                                                   "SELECT %1, PLA_REF__, PLA_ITE__, PLA_QTD__ FROM CONSULTAS_PLANO\n"
                                                   "WHERE PLA_CON__ = %2 ORDER BY PLA_COD__")
                                        .arg(codigo)
                                        .arg(anterior));
        copia.exec();
    }
    SelecionarConsulta(Formatos::dataSql(data));
}

void TfrmPaciente::btnAlterarConsultaClick()
{
    if (codigoConsultaAtual_ == 0) {
        Mensagens::informacao(QStringLiteral("Não Existe Consulta para o Paciente Selecionado."), this);
        return;
    }
    MudaEstadoCamposConsulta(false);
    FocaPorPagina(Celula(Ficha::Campo::Peso, 1));
}

void TfrmPaciente::btnConfirmaConsultaClick()
{
    const int codigo = codigoConsultaAtual_;
    AtualizaConsulta(codigo);
    MudaEstadoCamposConsulta(true);
    SelecionarPaciente(txtCodigo->text().trimmed().toInt());
    FocaPorPagina(txtInclusao);
    AbrirConfirmaConsulta(QString::number(codigo), QString::number(codigoPaciente_));
}

void TfrmPaciente::AtualizaConsulta(int codigo)
{
    QStringList atribuicoes;
    for (const Ficha::Linha &l : Ficha::linhas())
        atribuicoes << QStringLiteral("%1 = :%1").arg(QLatin1String(l.coluna));
    atribuicoes << QStringLiteral("CON_CAR__ = :CON_CAR__");
    db::Query q(transacao_, QStringLiteral("UPDATE CONSULTAS SET\n") + atribuicoes.join(QStringLiteral(",\n"))
                                + QStringLiteral("\nWHERE CON_COD__ = :CON_COD__"));
    for (const auto *linhas : {&linhasA_, &linhasE_})
        for (const LinhaTela &l : *linhas)
            q.bind(QLatin1String(l.def->coluna), Ficha::valorGravado(*l.def, l.celulas[1]->text()));
    q.bind(QStringLiteral("CON_CAR__"), cboCardapio->currentText());
    q.bind(QStringLiteral("CON_COD__"), codigo);
    q.exec();

    // Another workstation may have deleted the consultation meanwhile: an
    // update of nothing must not pass for a save.
    if (q.rowsAffected() == 0)
        throw db::DbError(QStringLiteral("A consulta não existe mais: foi excluída em outra estação."));

    db::Query notas(transacao_, QStringLiteral("UPDATE PACIENTES SET PAC_AND__ = :PAC_AND__ WHERE PAC_COD__ = :PAC_COD__;"));
    notas.bind(QStringLiteral("PAC_AND__"), txtAndamento->toPlainText());
    notas.bind(QStringLiteral("PAC_COD__"), codigoPaciente_);
    notas.exec();
    transacao_.commit();
}

void TfrmPaciente::btnCancelaConsultaClick()
{
    transacao_.rollback();
    MudaEstadoCamposConsulta(true);
    SelecionarPaciente(txtCodigo->text().trimmed().toInt());
    FocaPorPagina(txtInclusao);
}

void TfrmPaciente::btnExcluirConsultaClick()
{
    if (codigoConsultaAtual_ == 0) {
        Mensagens::informacao(QStringLiteral("Não Existe uma Consulta para o Paciente Selecionado."), this);
        return;
    }
    if (!Mensagens::confirmacao(QStringLiteral("Tem Certeza que Deseja Excluir a Consulta Selecionada?"), this))
        return;
    db::Query(transacao_, QStringLiteral("DELETE FROM CONSULTAS WHERE CON_COD__ = %1").arg(codigoConsultaAtual_)).exec();
    transacao_.commit();
    SelecionarPaciente(txtCodigo->text().trimmed().toInt());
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

// ------------------------------------------------------------------ cells and notes

void TfrmPaciente::txtIdade1Validate(QLineEdit *celula)
{
    // Only what the user typed is checked: the derived cells may hold "0.00".
    if (celula->isReadOnly() || !celula->isModified() || celula->text().trimmed().isEmpty())
        return;
    bool numero = false;
    Formatos::lerNumero(celula->text(), &numero);
    if (numero)
        return;
    Mensagens::informacao(QStringLiteral("O Valor Informado é Inválido."), this);
    celula->setFocus();
}

bool TfrmPaciente::txtAndamentoKeyDown(QKeyEvent *tecla)
{
    if (tecla->key() != Qt::Key_F5)
        return false;
    if (txtAndamento->isReadOnly())
        return true;
    QTextCursor fim(txtAndamento->document());
    fim.movePosition(QTextCursor::End);
    const QString atual = txtAndamento->toPlainText();
    const QString quebra = atual.isEmpty() || atual.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n");
    fim.insertText(quebra + QString(325, QLatin1Char('-')) + QLatin1Char('\n')
                   + Formatos::data(Sessao::DataAtual().date()) + QLatin1Char('\n'));
    return true;
}
