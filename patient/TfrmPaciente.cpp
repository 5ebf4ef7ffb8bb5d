// The patient window as a whole (states, closing) and the patient record.

#include "TfrmPacienteControles.h"

#include "Foto.h"
#include "PainelFicha.h"
#include "RegistroPaciente.h"
#include "common/Cores.h"
#include "common/EnterComoTab.h"
#include "common/Entradas.h"
#include "common/Formatos.h"
#include "common/Mensagens.h"
#include "common/Modal.h"
#include "common/NomesAcessiveis.h"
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

#include <cmath>

namespace {

// Holds the window constructed last, which instancia() returns. The destructor clears it only
// while it still points at that window.
TfrmPaciente *g_instancia = nullptr;

// Returns the session's current date, or the local clock's date when the session gives no valid
// one. The inclusion and birth fields correct themselves against this date when they are left.
QDate hoje()
{
    const QDate d = Sessao::DataAtual().date();
    return d.isValid() ? d : QDate::currentDate();
}

}  // namespace

TfrmPaciente *TfrmPaciente::instancia() { return g_instancia; }

TfrmPaciente::TfrmPaciente(db::Database &banco, QWidget *pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), transacao_(banco),
      ui(std::make_unique<Controles>())
{
    g_instancia = this;
    setObjectName(QStringLiteral("frmPaciente"));
    setWindowTitle(QStringLiteral("Perfil do Paiente"));
    MontaTela();
    LigaEventos();
    instalarEnterComoTab(this);
    NomesAcessiveis::nomearEntradas(this);

    // After building and wiring, the window starts in browse mode: the blank picture is in the
    // buffer, consultation and patient fields are read-only, and the code field is marked by
    // DefineMarcaEnter(true).
    BufferFoto = Foto::branca();
    MudaEstadoCamposConsulta(true);
    MudaEstadoCamposPacientes(true);
    DefineMarcaEnter(true);
    ConfiguraCampoExtra();
    ConfiguraReferenciaInfantil();
}

TfrmPaciente::~TfrmPaciente()
{
    if (g_instancia == this)
        g_instancia = nullptr;
}

void TfrmPaciente::LigaEventos()
{
    // Every button handler is run through protegido with this window; ligar receives one
    // member-function pointer per button.
    auto ligar = [this](QPushButton *b, void (TfrmPaciente::*acao)()) {
        connect(b, &QPushButton::clicked, this, [this, acao] { protegido([&] { (this->*acao)(); }, this); });
    };
    ligar(ui->btnEditar, &TfrmPaciente::btnEditarClick);
    ligar(ui->btnConfirmar, &TfrmPaciente::btnConfirmarClick);
    ligar(ui->btnCancelar, &TfrmPaciente::btnCancelarClick);
    ligar(ui->btnExcluir, &TfrmPaciente::btnExcluirClick);
    ligar(ui->btnIncluirFoto, &TfrmPaciente::btnIncluirFotoClick);
    ligar(ui->btnRemoverFoto, &TfrmPaciente::btnRemoverFotoClick);
    ligar(ui->btnNovaConsulta, &TfrmPaciente::btnNovaConsultaClick);
    ligar(ui->btnAlterarConsulta, &TfrmPaciente::btnAlterarConsultaClick);
    ligar(ui->btnConfirmaConsulta, &TfrmPaciente::btnConfirmaConsultaClick);
    ligar(ui->btnCancelaConsulta, &TfrmPaciente::btnCancelaConsultaClick);
    ligar(ui->btnExcluirConsulta, &TfrmPaciente::btnExcluirConsultaClick);
    ligar(ui->btnHistorico, &TfrmPaciente::btnHistoricoClick);
    ligar(ui->btnSair, &TfrmPaciente::btnSairClick);
    ligar(ui->btnImprimePlano, &TfrmPaciente::btnImprimePlanoClick);
    ligar(ui->btnImprimeCardapio, &TfrmPaciente::btnImprimeCardapioClick);
    ligar(ui->btnImprimir, &TfrmPaciente::btnImprimirClick);

    // Entry rules of the patient fields.
    ui->txtCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), ui->txtCodigo));
    // Whole kilograms: a decimal typed is kept until the field is left and
    // then rounded, so "70,5" never runs together into 705.
    ui->txtPesoP->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}([,.]\\d{0,2})?")), ui->txtPesoP));
    ui->txtPesoP->setToolTip(QStringLiteral("Informe o peso em quilos inteiros"));
    // On leaving, a non-empty editable weight is replaced by PesoProgramado's rounded whole
    // number; for example, "70," becomes "70".
    Entradas::aoSair(ui->txtPesoP, [this] {
        if (!ui->txtPesoP->isReadOnly() && !ui->txtPesoP->text().trimmed().isEmpty())
            ui->txtPesoP->setText(QString::number(PesoProgramado()));
    });
    for (QLineEdit *c : {ui->txtNome, ui->txtEndereco, ui->txtBairro, ui->txtConvenio})
        Entradas::maiusculas(c);
    Entradas::minusculas(ui->txtEmail);
    Entradas::maiusculas(ui->txtObs);
    Entradas::maiusculas(ui->txtAndamento);
    // Returns true only for a printable key, typed without Ctrl or Alt, that is not a digit,
    // comma, point or minus. Control keys and shortcuts get false.
    Entradas::aoTeclar(ui->txtValor, [](QKeyEvent *tecla) {
        const QString t = tecla->text();
        if (t.isEmpty() || !t.at(0).isPrint() || tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        return !(t.at(0).isDigit() || t.at(0) == QLatin1Char(',') || t.at(0) == QLatin1Char('.')
                 || t.at(0) == QLatin1Char('-'));
    });
    // On leaving, a value that reads, or an empty field, is rewritten through doisDecimais. Any
    // other text goes to RecusaValor, which returns the focus to this field.
    Entradas::aoSair(ui->txtValor, [this] {
        if (ui->txtValor->isReadOnly())
            return;
        bool valido = false;
        const double valor = Formatos::lerValor(ui->txtValor->text(), &valido);
        if (valido || ui->txtValor->text().trimmed().isEmpty())
            ui->txtValor->setText(Formatos::doisDecimais(valor));
        else
            RecusaValor();
    });
    ui->txtIdade->setFocusPolicy(Qt::ClickFocus);  // never typed into: Tab skips it
    Cores::definirSomenteLeitura(ui->txtIdade, true);

    Entradas::corrigeDataAoSair(ui->txtInclusao, hoje);
    Entradas::corrigeDataAoSair(ui->txtNascimento, hoje);
    // Leaving any of these three fields runs the code check. txtCodigoExit returns at once unless
    // the code is editable, a patient is being edited and the code is not blank.
    for (QWidget *c : {static_cast<QWidget *>(ui->txtCodigo), static_cast<QWidget *>(ui->txtPesoP),
                       static_cast<QWidget *>(ui->txtValor)})
        Entradas::aoSair(c, [this] { protegido([this] { txtCodigoExit(); }, this); });
    Entradas::aoSair(ui->txtNascimento, [this] { protegido([this] { txtNascimentoExit(); }, this); });
    Entradas::aoTeclar(ui->txtObs, [this](QKeyEvent *tecla) { return txtObsKeyDown(tecla); });
    Entradas::aoTeclar(ui->txtAndamento, [this](QKeyEvent *tecla) { return txtAndamentoKeyDown(tecla); });
    // Changing the sex redraws the curves at once.
    connect(ui->cboSexo, &QComboBox::currentTextChanged, this, [this] { RedesenhaCurvas(); });
}

// ------------------------------------------------------------------ states

void TfrmPaciente::MudaEstadoCamposPacientes(bool somenteLeitura)
{
    // editandoPaciente_ drives reject(), the photo handlers and the exit checks of the code, birth
    // date and notes. The consultation buttons below are enabled only while the patient is
    // browsed, so no consultation work can start during a patient edit.
    editandoPaciente_ = !somenteLeitura;
    FechaBalaoPlano();
    const QList<QWidget *> campos{ui->txtNome,     ui->txtNascimento, ui->cboCor,    ui->cboSexo,   ui->txtObs,    ui->txtPesoP,
                                  ui->txtEndereco, ui->txtCidade,     ui->cboUF,     ui->txtBairro, ui->txtCEP,    ui->txtFone1,
                                  ui->txtFone2,    ui->txtCelular,    ui->txtEmail,  ui->txtConvenio, ui->txtValor, ui->txtAndamento};
    for (QWidget *c : campos)
        Cores::definirSomenteLeitura(c, somenteLeitura);
    // The code and inclusion fields follow the flag here. btnEditarClick locks them again for an
    // existing patient, and InserirPaciente repaints them for a new one. Their read-only state is
    // how confirm and cancel tell a new patient from an existing one.
    for (QLineEdit *c : {ui->txtCodigo, ui->txtInclusao}) {
        c->setReadOnly(somenteLeitura);
        Cores::pintarFundo(c, true);
    }
    ui->btnEditar->setVisible(somenteLeitura);
    ui->btnExcluir->setVisible(somenteLeitura);
    ui->btnConfirmar->setVisible(!somenteLeitura);
    ui->btnCancelar->setVisible(!somenteLeitura);
    ui->btnIncluirFoto->setEnabled(!somenteLeitura);
    ui->btnRemoverFoto->setEnabled(!somenteLeitura);
    for (QPushButton *b : {ui->btnNovaConsulta, ui->btnAlterarConsulta, ui->btnExcluirConsulta, ui->btnHistorico, ui->btnSair,
                           ui->btnConfirmaConsulta, ui->btnCancelaConsulta})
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
    // The curves are redrawn each time the window becomes the active one.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        RedesenhaCurvas();
}

// ------------------------------------------------------------------ loading

void TfrmPaciente::SelecionarPaciente(int codigo)
{
    const std::optional<paciente::Registro> p = paciente::ler(transacao_, codigo);
    // codigoPaciente_ becomes 0 when no row has the code; btnExcluirClick reads that as a patient
    // deleted at another station.
    codigoPaciente_ = p ? codigo : 0;
    if (p) {
        MostraPaciente(*p);
    } else {
        MostraGraficosPorIdade(0);
        BufferFoto.clear();
        MostraFoto(BufferFoto);
        LimparPaciente();
    }
    // The sheet gets the birth date from the field just filled or cleared, so with no patient it
    // receives an invalid date.
    ui->painelFicha->definirNascimento(Formatos::lerData(ui->txtNascimento->text()));
    SelecionarConsulta(QString());
    MontaGraficoIMC();
}

void TfrmPaciente::MostraPaciente(const paciente::Registro &p)
{
    // A patient without a known age gets the graphs for age 0.
    MostraGraficosPorIdade(p.idade.value_or(0));

    BufferFoto = p.foto;
    MostraFoto(BufferFoto);

    ui->txtInclusao->setText(Formatos::data(p.inclusao));
    ui->txtCodigo->setText(QString::number(p.codigo));
    ui->txtNome->setText(p.nome);
    ui->txtNascimento->setText(Formatos::data(p.nascimento));
    ui->txtIdade->setText(p.idade ? QString::number(*p.idade) : QString());
    DefineCombo(ui->cboCor, p.cor);
    DefineCombo(ui->cboSexo, p.sexo);
    ui->txtObs->setPlainText(p.observacoes);
    andamentoLido_ = p.andamento.value_or(QString());
    ui->txtAndamento->setPlainText(andamentoLido_);
    ui->txtPesoP->setText(QString::number(p.pesoProgramado));
    ui->txtEndereco->setText(p.endereco);
    DefineCombo(ui->txtCidade, p.cidade);
    DefineCombo(ui->cboUF, p.estado);
    ui->txtBairro->setText(p.bairro);
    ui->txtCEP->setText(p.cep);
    ui->txtFone1->setText(p.fone1);
    ui->txtFone2->setText(p.fone2);
    ui->txtCelular->setText(p.celular);
    ui->txtEmail->setText(p.email);
    ui->txtConvenio->setText(p.convenio);
    ui->txtValor->setText(Formatos::doisDecimais(p.valor));
}

// The record as the fields hold it; the key the save looks the row up by is
// given apart, since a new patient's code may have been retyped.
paciente::Registro TfrmPaciente::PacienteDosCampos() const
{
    paciente::Registro p;
    // A code that does not read as a number becomes 0, which ValidaPaciente refuses before any
    // save.
    p.codigo = ui->txtCodigo->text().trimmed().toInt();
    p.inclusao = Formatos::lerData(ui->txtInclusao->text());
    p.nome = ui->txtNome->text();
    p.nascimento = Formatos::lerData(ui->txtNascimento->text());
    p.sexo = ui->cboSexo->currentText();
    p.cor = ui->cboCor->currentText();
    p.observacoes = ui->txtObs->toPlainText();
    p.endereco = ui->txtEndereco->text();
    p.cidade = ui->txtCidade->currentText();
    p.estado = ui->cboUF->currentText();
    p.bairro = ui->txtBairro->text();
    // The masked fields are stored with their literals and blanks.
    p.cep = ui->txtCEP->displayText();
    p.fone1 = ui->txtFone1->displayText();
    p.fone2 = ui->txtFone2->displayText();
    p.celular = ui->txtCelular->displayText();
    p.email = ui->txtEmail->text();
    // The column is required: an emptied target weight is no target, 0.
    p.pesoProgramado = PesoProgramado();
    p.foto = BufferFoto;
    // Set only when the text differs from the notes as loaded into andamentoLido_. An unchanged
    // field leaves p.andamento empty, and gravar then leaves the column out.
    if (ui->txtAndamento->toPlainText() != andamentoLido_)
        p.andamento = ui->txtAndamento->toPlainText();
    p.convenio = ui->txtConvenio->text();
    p.valor = Formatos::lerValor(ui->txtValor->text());
    return p;
}

void TfrmPaciente::LimparPaciente()
{
    for (QLineEdit *c : {ui->txtCodigo, ui->txtNome, ui->txtInclusao, ui->txtNascimento, ui->txtIdade, ui->txtPesoP, ui->txtEndereco, ui->txtBairro,
                         ui->txtCEP, ui->txtFone1, ui->txtFone2, ui->txtCelular, ui->txtEmail, ui->txtConvenio})
        c->clear();
    // Combos are reset through DefineCombo, which selects no item for an empty text.
    for (QComboBox *c : {ui->cboCor, ui->cboSexo, ui->txtCidade, ui->cboUF})
        DefineCombo(c, QString());
    ui->txtObs->clear();
    andamentoLido_.clear();
    ui->txtAndamento->clear();
    ui->txtValor->setText(Formatos::doisDecimais(0));
}

void TfrmPaciente::DefineCombo(QComboBox *combo, const QString &texto)
{
    // The match is exact and case-sensitive. For example, "branco" does not select "BRANCO"; since
    // it is not blank, it is added as a new item.
    int i = combo->findText(texto, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // A blank text is no value: the empty item, never a blank-looking new one.
    if (i < 0 && !texto.trimmed().isEmpty()) {
        // A stored value outside the list is shown as it is, not lost.
        combo->addItem(texto);
        i = combo->count() - 1;
    }
    // When i is still -1, the text was blank and not in the list, and the combo shows no
    // selection.
    combo->setCurrentIndex(i);
}

void TfrmPaciente::MostraFoto(const QByteArray &jpeg)
{
    QImage imagem;
    // An empty buffer, or bytes that QImage cannot decode, leave the picture area blank rather
    // than showing the previous patient's picture.
    if (!jpeg.isEmpty() && imagem.loadFromData(jpeg))
        ui->txtFoto->setPixmap(QPixmap::fromImage(imagem));
    else
        ui->txtFoto->clear();
}

// ------------------------------------------------------------------ new patient

void TfrmPaciente::InserirPaciente()
{
    // A new patient's code and inclusion date are editable, on the normal background, and
    // txtCodigo loses the Enter mark.
    ui->txtCodigo->setReadOnly(false);
    ui->txtInclusao->setReadOnly(false);
    Cores::pintarFundo(ui->txtCodigo, false);
    Cores::pintarFundo(ui->txtInclusao, false);
    DefineMarcaEnter(false);

    // The provisional row is inserted into the window's transaction and read back from it. Its
    // code is kept as the key the save will update, even if another code is typed; a cancel rolls
    // the row back.
    CodigoNovoPaciente = paciente::inserirNovo(transacao_);
    SelecionarPaciente(CodigoNovoPaciente);
}

// ------------------------------------------------------------------ editing

void TfrmPaciente::btnEditarClick()
{
    // What is edited is what is stored now, not what was loaded before.
    paciente::Registro lido;
    // When locking fails, the window stays in browse mode. Otherwise the row read under the lock
    // is shown before the fields open.
    if (!TravaParaEditar(0, &lido))
        return;
    MostraPaciente(lido);
    MudaEstadoCamposPacientes(false);
    // MudaEstadoCamposPacientes(false) opened the code and inclusion fields. They are locked again
    // here, and that read-only code later marks the save as one of an existing patient.
    for (QLineEdit *c : {ui->txtCodigo, ui->txtInclusao}) {
        c->setReadOnly(true);
        Cores::pintarFundo(c, true);
    }
    ui->pgcPaciente->setCurrentWidget(ui->tabDadosGerais);
    ui->txtNome->setFocus();
}

void TfrmPaciente::txtCodigoExit()
{
    if (ui->txtCodigo->isReadOnly() || !editandoPaciente_ || ui->txtCodigo->text().trimmed().isEmpty())
        return;
    // The name goes as a parameter: a quote in it (D'AVILA) is just a letter.
    db::Query q(transacao_,
                QStringLiteral("SELECT PAC_NOM__ FROM PACIENTES WHERE PAC_COD__ = :PAC_COD__ AND PAC_NOM__ <> :PAC_NOM__"));
    q.bind(QStringLiteral("PAC_COD__"), ui->txtCodigo->text().trimmed().toInt());
    q.bind(QStringLiteral("PAC_NOM__"), ui->txtNome->text());
    q.open();
    // No row means the code is free, or it belongs to a patient with this same name. For example,
    // code 12 of "MARIA" while the name field reads "JOAO" names MARIA in the message and sends
    // the focus back to the code.
    if (q.eof())
        return;
    const QString outro = q[QStringLiteral("PAC_NOM__")].asString();
    q.close();
    Mensagens::informacao(QStringLiteral("O código informado já esta sendo utilizado pelo paciente ") + outro
                              + QStringLiteral("."),
                          this);
    ui->pgcPaciente->setCurrentWidget(ui->tabDadosGerais);
    ui->txtCodigo->setFocus();
}

void TfrmPaciente::txtNascimentoExit()
{
    if (!editandoPaciente_)
        return;
    // The sheet gets the date even when it does not read, before the age is worked out.
    ui->painelFicha->definirNascimento(Formatos::lerData(ui->txtNascimento->text()));
    const QDate nascimento = Formatos::lerData(ui->txtNascimento->text());
    if (!nascimento.isValid()) {
        // No date, no age: the server would only refuse the text.
        ui->txtIdade->clear();
        return;
    }
    // The age comes from the same server procedure that inserir uses, measured here against the
    // server's today.
    db::Query q(transacao_, QStringLiteral("SELECT IDADE FROM SP_RETORNA_IDADE(:NASCIMENTO, CAST('TODAY' AS DATE))"));
    q.bind(QStringLiteral("NASCIMENTO"), nascimento);
    q.open();
    ui->txtIdade->setText(q.eof() ? QString() : q[QStringLiteral("IDADE")].asString());
}

bool TfrmPaciente::txtObsKeyDown(QKeyEvent *tecla)
{
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Acts only on Ctrl+Enter while editing; either Enter key counts, since the keypad flag is
    // masked out. Every other key returns false and stays with the field.
    if (!enter || (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier || !editandoPaciente_)
        return false;
    ui->pgcPaciente->setCurrentWidget(ui->tabEndereco);
    ui->txtEndereco->setFocus();
    return true;
}

bool TfrmPaciente::ValidaPaciente()
{
    // Shows the message, switches to the general tab and focuses the field. It returns false, so
    // each check can end validation in one return.
    auto recusa = [this](const QString &texto, QWidget *campo) {
        Mensagens::informacao(texto, this);
        ui->pgcPaciente->setCurrentWidget(ui->tabDadosGerais);
        campo->setFocus();
        return false;
    };
    // Code 0 would be a patient the main window's list can never open.
    if (ui->txtCodigo->text().trimmed().toInt() < 1)
        return recusa(QStringLiteral("Código inválido ou não informado."), ui->txtCodigo);
    if (ui->txtNome->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Nome inválido ou não informado."), ui->txtNome);
    if (Entradas::dataVazia(ui->txtNascimento))
        return recusa(QStringLiteral("Data de Nascimento inválida ou não informada."), ui->txtNascimento);
    // A birth date after today or after a consultation is a negative age.
    const paciente::LimiteNascimento limite = paciente::limiteNascimento(transacao_, codigoPaciente_);
    // For example, with a first consultation earlier than today, a birth date one day after it is
    // refused, and the message names that consultation's date.
    if (Formatos::lerData(ui->txtNascimento->text()) > limite.data)
        return recusa(limite.porConsulta
                          ? QStringLiteral("Data de Nascimento inválida: posterior à primeira consulta do paciente, "
                                           "em %1.").arg(Formatos::data(limite.data))
                          : QStringLiteral("Data de Nascimento inválida: posterior à data de hoje."),
                      ui->txtNascimento);
    if (ui->cboCor->currentText().isEmpty())
        return recusa(QStringLiteral("Cor inválida ou não informada."), ui->cboCor);
    bool valorValido = false;
    Formatos::lerValor(ui->txtValor->text(), &valorValido);
    // An empty fee passes this check; only text that does not read as a value is refused.
    if (!valorValido && !ui->txtValor->text().trimmed().isEmpty()) {
        RecusaValor();
        return false;
    }
    return true;
}

int TfrmPaciente::PesoProgramado() const
{
    // Comma or point, the decimal separator typed; alone at the end, nothing.
    QString texto = ui->txtPesoP->text().trimmed();
    // Both separators become a comma, and a trailing one is dropped, so "70." reads as 70.
    // std::lround rounds halves away from zero.
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    if (texto.endsWith(QLatin1Char(',')))
        texto.chop(1);
    return int(std::lround(Formatos::lerNumero(texto)));
}

// A fee the practice did not mean must never pass for 0: it is the default
// of every payment.
void TfrmPaciente::RecusaValor()
{
    Mensagens::informacao(QStringLiteral("O Valor Informado é Inválido."), this);
    ui->pgcPaciente->setCurrentWidget(ui->tabFinanceiro);
    ui->txtValor->setFocus();
}

void TfrmPaciente::btnConfirmarClick()
{
    if (!ValidaPaciente())
        return;
    // A read-only code marks an existing patient, whose key is the code shown. For a new patient,
    // the key is the provisional CodigoNovoPaciente: with 42 provisional and 50 typed, the row
    // keyed 42 is rewritten with code 50.
    const int chave = ui->txtCodigo->isReadOnly() ? ui->txtCodigo->text().trimmed().toInt() : CodigoNovoPaciente;
    AtualizarPaciente(chave);
    MudaEstadoCamposPacientes(true);
    ui->pgcPaciente->setCurrentWidget(ui->tabDadosGerais);
    FocaCodigo();
}

void TfrmPaciente::AtualizarPaciente(int chave)
{
    if (BufferFoto.isEmpty())
        BufferFoto = Foto::branca();  // the viewer is blank: store the blank picture
    const paciente::Registro p = PacienteDosCampos();
    paciente::gravar(transacao_, p, chave);
    // The commit comes before the reload, so the reload reads the saved row under its new code, if
    // one was typed.
    transacao_.commit();
    SelecionarPaciente(p.codigo);
}

void TfrmPaciente::btnCancelarClick()
{
    // Read before the rollback and before MudaEstadoCamposPacientes(true), which makes the code
    // read-only for every patient.
    const bool novo = !ui->txtCodigo->isReadOnly();
    transacao_.rollback();
    MudaEstadoCamposPacientes(true);
    // A new patient is gone with the rollback, whatever code was typed.
    if (novo)
        LimparPaciente();
    else if (!ui->txtCodigo->text().trimmed().isEmpty())
        SelecionarPaciente(ui->txtCodigo->text().trimmed().toInt());
    ui->pgcPaciente->setCurrentWidget(ui->tabDadosGerais);
    FocaCodigo();
    // When no code is left to show, as after cancelling a new patient, the window closes.
    if (ui->txtCodigo->text().trimmed().isEmpty())
        close();
}

void TfrmPaciente::btnExcluirClick()
{
    if (ui->txtCodigo->text().trimmed().isEmpty())
        return;
    // Read again: whether it has consultations is asked of what is stored now.
    SelecionarPaciente(ui->txtCodigo->text().trimmed().toInt());
    if (codigoPaciente_ == 0) {
        PacienteExcluido();
        return;
    }
    const QString codigo = ui->txtCodigo->text().trimmed();
    // After the reload, a nonzero current consultation code is taken as the patient having
    // consultations, and the deletion is blocked.
    if (codigoConsultaAtual_ != 0) {
        Mensagens::informacao(QStringLiteral("Impossível excluir um Paciente com alguma consulta Cadastrada."), this);
        return;
    }
    if (!Mensagens::confirmacaoExclusao(QStringLiteral("Tem Certeza que Deseja Excluir esse Paciente Atual?"), this))
        return;
    // The code was copied before LimparPaciente clears its field. The delete is committed after
    // the fields are cleared, and then the window closes.
    paciente::excluir(transacao_, codigo.toInt());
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
    // deArquivo gives the picture's bytes, empty when the file cannot be used, and fills
    // `original` for the reduction notice below.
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
    // The new picture stays in BufferFoto and reaches the database only when the patient is
    // confirmed.
    BufferFoto = jpeg;
    MostraFoto(BufferFoto);
}

void TfrmPaciente::btnRemoverFotoClick()
{
    if (!editandoPaciente_)
        return;
    // Removing stores the blank picture rather than an empty buffer; AtualizarPaciente falls back
    // to the same picture.
    BufferFoto = Foto::branca();
    MostraFoto(BufferFoto);
}

// ------------------------------------------------------------------ keyboard

void TfrmPaciente::DefineMarcaEnter(bool marca) { ui->txtCodigo->setProperty("enterPressiona", marca); }

void TfrmPaciente::FocaCodigo()
{
    ui->txtCodigo->setFocus();
    // The code is selected so that a newly typed code replaces the old one.
    ui->txtCodigo->selectAll();
    DefineMarcaEnter(true);
}
