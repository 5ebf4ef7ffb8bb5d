// The patient window as a whole (states, closing) and the patient record.

#include "TfrmPaciente.h"

#include "Foto.h"
#include "common/Cores.h"
#include "common/EnterComoTab.h"
#include "common/Entradas.h"
#include "common/Formatos.h"
#include "common/Mensagens.h"
#include "common/Modal.h"
#include "common/Protegido.h"
#include "common/Sessao.h"

#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace {

TfrmPaciente *g_instancia = nullptr;

QDate hoje()
{
    const QDate d = Sessao::DataAtual().date();
    return d.isValid() ? d : QDate::currentDate();
}

}  // namespace

TfrmPaciente *TfrmPaciente::instancia() { return g_instancia; }

QVariant TfrmPaciente::dataOuNulo(const QLineEdit *campo)
{
    const QDate d = Formatos::lerData(campo->text());
    return d.isValid() ? QVariant(d) : QVariant();
}

TfrmPaciente::TfrmPaciente(QWidget *pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), transacao_(Sessao::banco())
{
    g_instancia = this;
    setObjectName(QStringLiteral("frmPaciente"));
    setWindowTitle(QStringLiteral("Perfil do Paiente"));
    MontaTela();
    LigaEventos();
    LigaAvaliacao();
    instalarEnterComoTab(this);

    BufferFoto = Foto::branca();
    MudaEstadoCamposConsulta(true);
    MudaEstadoCamposPacientes(true);
    DefineMarcaEnter(true);
    ConfiguraCampoExtra();
}

TfrmPaciente::~TfrmPaciente()
{
    if (g_instancia == this)
        g_instancia = nullptr;
}

void TfrmPaciente::LigaEventos()
{
    auto ligar = [this](QPushButton *b, void (TfrmPaciente::*acao)()) {
        connect(b, &QPushButton::clicked, this, [this, acao] { protegido([&] { (this->*acao)(); }, this); });
    };
    ligar(btnEditar, &TfrmPaciente::btnEditarClick);
    ligar(btnConfirmar, &TfrmPaciente::btnConfirmarClick);
    ligar(btnCancelar, &TfrmPaciente::btnCancelarClick);
    ligar(btnExcluir, &TfrmPaciente::btnExcluirClick);
    ligar(btnIncluirFoto, &TfrmPaciente::btnIncluirFotoClick);
    ligar(btnRemoverFoto, &TfrmPaciente::btnRemoverFotoClick);
    ligar(btnNovaConsulta, &TfrmPaciente::btnNovaConsultaClick);
    ligar(btnAlterarConsulta, &TfrmPaciente::btnAlterarConsultaClick);
    ligar(btnConfirmaConsulta, &TfrmPaciente::btnConfirmaConsultaClick);
    ligar(btnCancelaConsulta, &TfrmPaciente::btnCancelaConsultaClick);
    ligar(btnExcluirConsulta, &TfrmPaciente::btnExcluirConsultaClick);
    ligar(btnHistorico, &TfrmPaciente::btnHistoricoClick);
    ligar(btnSair, &TfrmPaciente::btnSairClick);
    ligar(btnImprimePlano, &TfrmPaciente::btnImprimePlanoClick);
    ligar(btnImprimeCardapio, &TfrmPaciente::btnImprimeCardapioClick);
    ligar(btnImprimir, &TfrmPaciente::btnImprimirClick);

    // Entry rules of the patient fields.
    txtCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), txtCodigo));
    txtPesoP->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), txtPesoP));
    for (QLineEdit *c : {txtNome, txtEndereco, txtBairro, txtConvenio})
        Entradas::maiusculas(c);
    Entradas::minusculas(txtEmail);
    Entradas::maiusculas(txtObs);
    Entradas::maiusculas(txtAndamento);
    Entradas::aoTeclar(txtValor, [](QKeyEvent *tecla) {
        const QString t = tecla->text();
        if (t.isEmpty() || !t.at(0).isPrint() || tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        return !(t.at(0).isDigit() || t.at(0) == QLatin1Char(',') || t.at(0) == QLatin1Char('.')
                 || t.at(0) == QLatin1Char('-'));
    });
    Entradas::aoSair(txtValor, [this] {
        if (!txtValor->isReadOnly())
            txtValor->setText(Formatos::doisDecimais(Formatos::lerNumero(txtValor->text())));
    });
    txtIdade->setFocusPolicy(Qt::ClickFocus);  // never typed into: Tab skips it
    Cores::definirSomenteLeitura(txtIdade, true);

    Entradas::corrigeDataAoSair(txtInclusao, hoje);
    Entradas::corrigeDataAoSair(txtNascimento, hoje);
    for (QWidget *c : {static_cast<QWidget *>(txtCodigo), static_cast<QWidget *>(txtPesoP),
                       static_cast<QWidget *>(txtValor)})
        Entradas::aoSair(c, [this] { protegido([this] { txtCodigoExit(); }, this); });
    Entradas::aoSair(txtNascimento, [this] { protegido([this] { txtNascimentoExit(); }, this); });
    Entradas::aoTeclar(txtObs, [this](QKeyEvent *tecla) { return txtObsKeyDown(tecla); });
    Entradas::aoTeclar(txtAndamento, [this](QKeyEvent *tecla) { return txtAndamentoKeyDown(tecla); });
    connect(cboSexo, &QComboBox::currentTextChanged, this, [this] { RedesenhaCurvas(); });

    // The numeric cells of column 1 check what was typed when they are left.
    for (auto *linhas : {&linhasA_, &linhasE_})
        for (const LinhaTela &l : *linhas)
            if (l.def->entrada() && l.def->formato == Ficha::Formato::Numero)
                Entradas::aoSair(l.celulas[1], [this, c = l.celulas[1]] { txtIdade1Validate(c); });
}

// ------------------------------------------------------------------ states

void TfrmPaciente::MudaEstadoCamposPacientes(bool somenteLeitura)
{
    editandoPaciente_ = !somenteLeitura;
    const QList<QWidget *> campos{txtNome,     txtNascimento, cboCor,    cboSexo,   txtObs,    txtPesoP,
                                  txtEndereco, txtCidade,     cboUF,     txtBairro, txtCEP,    txtFone1,
                                  txtFone2,    txtCelular,    txtEmail,  txtConvenio, txtValor, txtAndamento};
    for (QWidget *c : campos)
        Cores::definirSomenteLeitura(c, somenteLeitura);
    for (QLineEdit *c : {txtCodigo, txtInclusao}) {
        c->setReadOnly(somenteLeitura);
        Cores::pintarFundo(c, true);
    }
    btnEditar->setVisible(somenteLeitura);
    btnExcluir->setVisible(somenteLeitura);
    btnConfirmar->setVisible(!somenteLeitura);
    btnCancelar->setVisible(!somenteLeitura);
    btnIncluirFoto->setEnabled(!somenteLeitura);
    btnRemoverFoto->setEnabled(!somenteLeitura);
    for (QPushButton *b : {btnNovaConsulta, btnAlterarConsulta, btnExcluirConsulta, btnHistorico, btnSair,
                           btnConfirmaConsulta, btnCancelaConsulta})
        b->setEnabled(somenteLeitura);
}

// A dialog's close request goes through reject(): refusing here keeps the
// window open while either record is edited.
void TfrmPaciente::reject()
{
    if (!editandoPaciente_ && !editandoConsulta_)
        QDialog::reject();
}

void TfrmPaciente::keyPressEvent(QKeyEvent *evento)
{
    // Escape does not close this window; "Voltar ao Menu Principal" does.
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TfrmPaciente::changeEvent(QEvent *evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        RedesenhaCurvas();
}

// ------------------------------------------------------------------ loading

void TfrmPaciente::SelecionarPaciente(int codigo)
{
    db::Query q(transacao_, QStringLiteral("SELECT * FROM PACIENTES WHERE PAC_COD__ = :PAC_COD__;"));
    q.bind(QStringLiteral("PAC_COD__"), codigo);
    q.open();
    const bool achou = !q.eof();
    auto campo = [&](const char *coluna) { return achou ? q.value(QLatin1String(coluna)) : db::Field(); };
    codigoPaciente_ = achou ? codigo : 0;

    MostraGraficosPorIdade(campo("PAC_IDA__").asInt());

    BufferFoto = campo("PAC_FOT__").asBytes();
    MostraFoto(BufferFoto);

    txtInclusao->setText(Formatos::data(campo("PAC_INC__").asDate()));
    txtCodigo->setText(campo("PAC_COD__").asString());
    txtNome->setText(campo("PAC_NOM__").asString());
    txtNascimento->setText(Formatos::data(campo("PAC_NAS__").asDate()));
    txtIdade->setText(campo("PAC_IDA__").asString());
    DefineCombo(cboCor, campo("PAC_COR__").asString());
    DefineCombo(cboSexo, campo("PAC_SEX__").asString());
    txtObs->setPlainText(campo("PAC_OBS__").asString());
    txtAndamento->setPlainText(campo("PAC_AND__").asString());
    txtPesoP->setText(campo("PAC_PES_P").asString());
    txtEndereco->setText(campo("PAC_END__").asString());
    DefineCombo(txtCidade, campo("PAC_CID__").asString());
    DefineCombo(cboUF, campo("PAC_EST__").asString());
    txtBairro->setText(campo("PAC_BAI__").asString());
    txtCEP->setText(campo("PAC_CEP__").asString());
    txtFone1->setText(campo("PAC_FON_1").asString());
    txtFone2->setText(campo("PAC_FON_2").asString());
    txtCelular->setText(campo("PAC_CEL__").asString());
    txtEmail->setText(campo("PAC_EMA__").asString());
    txtConvenio->setText(campo("PAC_CON__").asString());
    txtValor->setText(Formatos::doisDecimais(campo("PAC_VAL__").asDouble()));
    q.close();

    SelecionarConsulta(QString());
    MontaGraficoIMC();
}

void TfrmPaciente::LimparPaciente()
{
    for (QLineEdit *c : {txtCodigo, txtNome, txtInclusao, txtNascimento, txtIdade, txtPesoP, txtEndereco, txtBairro,
                         txtCEP, txtFone1, txtFone2, txtCelular, txtEmail, txtConvenio})
        c->clear();
    for (QComboBox *c : {cboCor, cboSexo, txtCidade, cboUF})
        DefineCombo(c, QString());
    txtObs->clear();
    txtAndamento->clear();
    txtValor->setText(Formatos::doisDecimais(0));
}

void TfrmPaciente::DefineCombo(QComboBox *combo, const QString &texto)
{
    int i = combo->findText(texto, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (i < 0 && !texto.isEmpty()) {
        // A stored value outside the list is shown as it is, not lost.
        combo->addItem(texto);
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}

void TfrmPaciente::MostraFoto(const QByteArray &jpeg)
{
    QImage imagem;
    if (!jpeg.isEmpty() && imagem.loadFromData(jpeg))
        txtFoto->setPixmap(QPixmap::fromImage(imagem));
    else
        txtFoto->clear();
}

// ------------------------------------------------------------------ new patient

void TfrmPaciente::InserirPaciente()
{
    txtCodigo->setReadOnly(false);
    txtInclusao->setReadOnly(false);
    Cores::pintarFundo(txtCodigo, false);
    Cores::pintarFundo(txtInclusao, false);
    DefineMarcaEnter(false);

    CodigoNovoPaciente =
        db::Query::scalar(transacao_, QStringLiteral("SELECT MAX(PAC_COD__) AS CODIGO FROM PACIENTES")).asInt() + 1;
    db::Query insere(transacao_, QStringLiteral("INSERT INTO PACIENTES\n"
                                                "(PAC_COD__, PAC_INC__, PAC_NAS__, PAC_COR__, PAC_SEX__)\n"
                                                "VALUES (%1, CAST('TODAY' AS DATE), CAST('TODAY' AS DATE), "
                                                "'BRANCO', 'M')")
                                     .arg(CodigoNovoPaciente));
    insere.exec();
    SelecionarPaciente(CodigoNovoPaciente);
}

// ------------------------------------------------------------------ editing

void TfrmPaciente::btnEditarClick()
{
    MudaEstadoCamposPacientes(false);
    for (QLineEdit *c : {txtCodigo, txtInclusao}) {
        c->setReadOnly(true);
        Cores::pintarFundo(c, true);
    }
    pgcPaciente->setCurrentWidget(tabDadosGerais);
    txtNome->setFocus();
}

void TfrmPaciente::txtCodigoExit()
{
    if (txtCodigo->isReadOnly() || !editandoPaciente_ || txtCodigo->text().trimmed().isEmpty())
        return;
    // The name goes as a parameter: a quote in it (D'AVILA) is just a letter.
    db::Query q(transacao_,
                QStringLiteral("SELECT PAC_NOM__ FROM PACIENTES WHERE PAC_COD__ = :PAC_COD__ AND PAC_NOM__ <> :PAC_NOM__"));
    q.bind(QStringLiteral("PAC_COD__"), txtCodigo->text().trimmed().toInt());
    q.bind(QStringLiteral("PAC_NOM__"), txtNome->text());
    q.open();
    if (q.eof())
        return;
    const QString outro = q[QStringLiteral("PAC_NOM__")].asString();
    q.close();
    Mensagens::informacao(QStringLiteral("O código informado já esta sendo utilizado pelo paciente ") + outro
                              + QStringLiteral("."),
                          this);
    pgcPaciente->setCurrentWidget(tabDadosGerais);
    txtCodigo->setFocus();
}

void TfrmPaciente::txtNascimentoExit()
{
    if (!editandoPaciente_)
        return;
    const QVariant nascimento = dataOuNulo(txtNascimento);
    if (nascimento.isNull()) {
        // No date, no age: the server would only refuse the text.
        txtIdade->clear();
        return;
    }
    db::Query q(transacao_, QStringLiteral("SELECT IDADE FROM SP_RETORNA_IDADE(:NASCIMENTO, CAST('TODAY' AS DATE))"));
    q.bind(QStringLiteral("NASCIMENTO"), nascimento);
    q.open();
    txtIdade->setText(q.eof() ? QString() : q[QStringLiteral("IDADE")].asString());
}

bool TfrmPaciente::txtObsKeyDown(QKeyEvent *tecla)
{
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (!enter || (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier || !editandoPaciente_)
        return false;
    pgcPaciente->setCurrentWidget(tabEndereco);
    txtEndereco->setFocus();
    return true;
}

bool TfrmPaciente::ValidaPaciente()
{
    auto recusa = [this](const QString &texto, QWidget *campo) {
        Mensagens::informacao(texto, this);
        pgcPaciente->setCurrentWidget(tabDadosGerais);
        campo->setFocus();
        return false;
    };
    if (txtCodigo->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Código inválido ou não informado."), txtCodigo);
    if (txtNome->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Nome inválido ou não informado."), txtNome);
    if (Entradas::dataVazia(txtNascimento))
        return recusa(QStringLiteral("Data de Nascimento inválida ou não informada."), txtNascimento);
    if (cboCor->currentText().isEmpty())
        return recusa(QStringLiteral("Cor inválida ou não informada."), cboCor);
    return true;
}

void TfrmPaciente::btnConfirmarClick()
{
    if (!ValidaPaciente())
        return;
    const int chave = txtCodigo->isReadOnly() ? txtCodigo->text().trimmed().toInt() : CodigoNovoPaciente;
    AtualizarPaciente(chave);
    MudaEstadoCamposPacientes(true);
    pgcPaciente->setCurrentWidget(tabDadosGerais);
    FocaCodigo();
}

void TfrmPaciente::AtualizarPaciente(int chave)
{
    if (BufferFoto.isEmpty())
        BufferFoto = Foto::branca();  // the viewer is blank: store the blank picture

    db::Query q(transacao_, QStringLiteral("UPDATE PACIENTES SET\n"
                                           "PAC_COD__ = :PAC_COD__, PAC_INC__ = :PAC_INC__, PAC_NOM__ = :PAC_NOM__,\n"
                                           "PAC_NAS__ = :PAC_NAS__, PAC_SEX__ = :PAC_SEX__, PAC_COR__ = :PAC_COR__,\n"
                                           "PAC_OBS__ = :PAC_OBS__, PAC_END__ = :PAC_END__, PAC_CID__ = :PAC_CID__,\n"
                                           "PAC_EST__ = :PAC_EST__, PAC_BAI__ = :PAC_BAI__, PAC_CEP__ = :PAC_CEP__,\n"
                                           "PAC_FON_1 = :PAC_FON_1, PAC_FON_2 = :PAC_FON_2, PAC_CEL__ = :PAC_CEL__,\n"
                                           "PAC_EMA__ = :PAC_EMA__, PAC_FOT__ = :PAC_FOT__, PAC_PES_P = :PAC_PES_P,\n"
                                           "PAC_AND__ = :PAC_AND__, PAC_CON__ = :PAC_CON__, PAC_VAL__ = :PAC_VAL__\n"
                                           "WHERE PAC_COD__ = %1")
                                .arg(chave));
    const QString codigo = txtCodigo->text().trimmed();
    q.bind(QStringLiteral("PAC_COD__"), codigo.isEmpty() ? QVariant() : QVariant(codigo.toInt()));
    q.bind(QStringLiteral("PAC_INC__"), dataOuNulo(txtInclusao));
    q.bind(QStringLiteral("PAC_NOM__"), txtNome->text());
    q.bind(QStringLiteral("PAC_NAS__"), dataOuNulo(txtNascimento));
    q.bind(QStringLiteral("PAC_SEX__"), cboSexo->currentText());
    q.bind(QStringLiteral("PAC_COR__"), cboCor->currentText());
    q.bind(QStringLiteral("PAC_OBS__"), txtObs->toPlainText());
    q.bind(QStringLiteral("PAC_END__"), txtEndereco->text());
    q.bind(QStringLiteral("PAC_CID__"), txtCidade->currentText());
    q.bind(QStringLiteral("PAC_EST__"), cboUF->currentText());
    q.bind(QStringLiteral("PAC_BAI__"), txtBairro->text());
    // The masked fields are stored with their literals and blanks.
    q.bind(QStringLiteral("PAC_CEP__"), txtCEP->displayText());
    q.bind(QStringLiteral("PAC_FON_1"), txtFone1->displayText());
    q.bind(QStringLiteral("PAC_FON_2"), txtFone2->displayText());
    q.bind(QStringLiteral("PAC_CEL__"), txtCelular->displayText());
    q.bind(QStringLiteral("PAC_EMA__"), txtEmail->text());
    q.bind(QStringLiteral("PAC_FOT__"), BufferFoto);
    // The column is required: an emptied target weight is no target, 0.
    q.bind(QStringLiteral("PAC_PES_P"), txtPesoP->text().trimmed().toInt());
    q.bind(QStringLiteral("PAC_AND__"), txtAndamento->toPlainText());
    q.bind(QStringLiteral("PAC_CON__"), txtConvenio->text());
    q.bind(QStringLiteral("PAC_VAL__"), Formatos::lerNumero(txtValor->text()));
    q.exec();

    // Another workstation may have deleted the patient meanwhile: saving
    // into nothing must not pass for a save.
    if (q.rowsAffected() == 0)
        throw db::DbError(QStringLiteral("O paciente não existe mais: foi excluído em outra estação."));

    transacao_.commit();
    SelecionarPaciente(codigo.toInt());
}

void TfrmPaciente::btnCancelarClick()
{
    const bool novo = !txtCodigo->isReadOnly();
    transacao_.rollback();
    MudaEstadoCamposPacientes(true);
    // A new patient is gone with the rollback, whatever code was typed.
    if (novo)
        LimparPaciente();
    else if (!txtCodigo->text().trimmed().isEmpty())
        SelecionarPaciente(txtCodigo->text().trimmed().toInt());
    pgcPaciente->setCurrentWidget(tabDadosGerais);
    FocaCodigo();
    if (txtCodigo->text().trimmed().isEmpty())
        close();
}

void TfrmPaciente::btnExcluirClick()
{
    SelecionarPaciente(txtCodigo->text().trimmed().toInt());
    const QString codigo = txtCodigo->text().trimmed();
    if (codigo.isEmpty())
        return;
    if (codigoConsultaAtual_ != 0) {
        Mensagens::informacao(QStringLiteral("Impossível excluir um Paciente com alguma consulta Cadastrada."), this);
        return;
    }
    if (!Mensagens::confirmacao(QStringLiteral("Tem Certeza que Deseja Excluir esse Paciente Atual?"), this))
        return;
    db::Query(transacao_, QStringLiteral("DELETE FROM PACIENTES WHERE PAC_COD__ = %1").arg(codigo.toInt())).exec();
    LimparPaciente();
    transacao_.commit();
    close();
}

// ------------------------------------------------------------------ photo

void TfrmPaciente::btnIncluirFotoClick()
{
    if (!editandoPaciente_)
        return;
    QFileDialog dialogo(this, QStringLiteral("Foto do Paciente"));
    dialogo.setObjectName(QStringLiteral("dlgFoto"));
    dialogo.setNameFilter(QStringLiteral("JPEG Bitmap (JPG;JPEG) (*.jpg *.jpeg)"));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (!ultimaFoto_.isEmpty())
        dialogo.selectFile(ultimaFoto_);
    if (Modal::executar(dialogo) == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        ultimaFoto_ = dialogo.selectedFiles().constFirst();
    // Closing the dialog without choosing loads the last chosen file again.
    if (ultimaFoto_.isEmpty())
        return;
    QSize original;
    const QByteArray jpeg = Foto::deArquivo(ultimaFoto_, &original);
    if (jpeg.isEmpty()) {
        Mensagens::informacao(QStringLiteral("Não foi possível abrir a foto ") + ultimaFoto_ + QStringLiteral("."), this);
        return;
    }
    if (Foto::seraReduzida(original))
        Mensagens::informacao(QStringLiteral("A foto tem %1 x %2 pixels e foi reduzida para caber em %3 x %4 pixels, "
                                             "o bastante para a ficha, sem pesar no banco de dados.")
                                  .arg(original.width()).arg(original.height())
                                  .arg(Foto::kTamanhoMaximo.width()).arg(Foto::kTamanhoMaximo.height()),
                              this);
    BufferFoto = jpeg;
    MostraFoto(BufferFoto);
}

void TfrmPaciente::btnRemoverFotoClick()
{
    if (!editandoPaciente_)
        return;
    BufferFoto = Foto::branca();
    MostraFoto(BufferFoto);
}

// ------------------------------------------------------------------ keyboard

void TfrmPaciente::DefineMarcaEnter(bool marca) { txtCodigo->setProperty("enterPressiona", marca); }

void TfrmPaciente::FocaCodigo()
{
    txtCodigo->setFocus();
    txtCodigo->selectAll();
    DefineMarcaEnter(true);
}
