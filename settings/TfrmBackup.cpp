/*
 * Runs the backup window. Two page buttons switch a stacked widget between the backup page and the
 * restore page, and "Iniciar" runs whichever page is showing. Each run first checks the backup::
 * refusals and stops with a message if one applies. Otherwise it saves the connection string,
 * closes the connection, and runs the copy or restore, feeding a progress bar. `terminar` then
 * re-enables the window, reconnects, upgrades the schema and reports the result. The folder and
 * file choosers are static callbacks shared by every instance. While they are empty, the Qt file
 * dialogs are used.
 */
#include "TfrmBackup.h"

#include "CopiaSeguranca.h"
#include "common/Cores.h"
#include "common/EnterComoTab.h"
#include "common/Mensagens.h"
#include "common/NomesAcessiveis.h"
#include "common/Registro.h"
#include "db/Atualizacao.h"
#include "db/Database.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Function-local static, so every window shares one chooser and it is built on first use. An empty
// function makes btnProcurarDestinoClick fall back to QFileDialog.
TfrmBackup::SeletorPasta &seletorPasta()
{
    static TfrmBackup::SeletorPasta s;
    return s;
}

TfrmBackup::SeletorArquivo &seletorArquivo()
{
    static TfrmBackup::SeletorArquivo s;
    return s;
}

// Shows "(*.*)" as the caption always has, while listing the archives,
// whose names end in capitals when this program wrote them.
const QString kFiltroArquivos = QStringLiteral("Arquivos Compactados (*.*) (*.zip *.ZIP)");

// Checkable tool button used as a page tab. The QButtonGroup in the constructor makes the two tabs
// exclusive. NoFocus keeps keyboard focus in the line edits and the push buttons.
QToolButton *botaoPagina(const QString &nome, const QString &texto, const QIcon &figura, QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setIcon(figura);
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// Replaces both choosers for every window, including ones already open, since the storage is
// static. Passing empty functions brings back the Qt dialogs.
void TfrmBackup::definirSeletores(SeletorPasta pasta, SeletorArquivo arquivo)
{
    seletorPasta() = std::move(pasta);
    seletorArquivo() = std::move(arquivo);
}

TfrmBackup::TfrmBackup(db::Database &banco, std::function<void()> aposReconectar, QWidget *pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      banco_(banco),
      aposReconectar_(std::move(aposReconectar))
{
    setObjectName(QStringLiteral("frmBackup"));
    setWindowTitle(QStringLiteral("Controle de Cópias de Segurança"));

    btnPaginaBackup_ = botaoPagina(QStringLiteral("btnPaginaBackup"), QStringLiteral("Criar Cópia de Segurança"),
                                   style()->standardIcon(QStyle::SP_DialogSaveButton), this);
    btnPaginaRestauracao_ =
        botaoPagina(QStringLiteral("btnPaginaRestauracao"), QStringLiteral("Restaurar Cópia de Segurança"),
                    style()->standardIcon(QStyle::SP_BrowserReload), this);
    // The ids 0 and 1 are also the stacked widget's page indexes, so idClicked can feed
    // setCurrentIndex directly. btnIniciarClick reads index 0 as the backup page.
    auto *abas = new QButtonGroup(this);
    abas->addButton(btnPaginaBackup_, 0);
    abas->addButton(btnPaginaRestauracao_, 1);
    btnPaginaBackup_->setChecked(true);

    pgcBackup_ = new QStackedWidget(this);
    pgcBackup_->setObjectName(QStringLiteral("pgcBackup"));
    // criarPagina creates txtDestino_ through its reference parameter. The read-only call after
    // the connect depends on that having happened.
    pgcBackup_->addWidget(criarPagina(QStringLiteral("Salvar arquivo de backup em:"), txtDestino_, "txtDestino",
                                      "btnProcurarDestino", &TfrmBackup::btnProcurarDestinoClick));
    pgcBackup_->addWidget(criarPagina(QStringLiteral("Selecione o arquivo a ser Restaurado:"), txtArquivo_,
                                      "txtArquivo", "btnProcurarArquivo", &TfrmBackup::btnProcurarArquivoClick));
    connect(abas, &QButtonGroup::idClicked, pgcBackup_, &QStackedWidget::setCurrentIndex);
    // Only the browse button fills the destination.
    Cores::definirSomenteLeitura(txtDestino_, true);

    btnIniciar_ = new QPushButton(QStringLiteral("&Iniciar"), this);
    btnIniciar_->setObjectName(QStringLiteral("btnIniciar"));
    btnFechar_ = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar_->setObjectName(QStringLiteral("btnFechar"));
    // Not auto-default, so a focused push button never becomes the dialog's default button.
    for (QPushButton *b : {btnIniciar_, btnFechar_}) {
        b->setAutoDefault(false);
        b->setFixedSize(90, 28);
    }
    connect(btnIniciar_, &QPushButton::clicked, this, &TfrmBackup::btnIniciarClick);
    connect(btnFechar_, &QPushButton::clicked, this, &TfrmBackup::btnFecharClick);

    prbProgresso_ = new QProgressBar(this);
    prbProgresso_->setObjectName(QStringLiteral("prbProgresso"));
    prbProgresso_->setRange(0, 100);
    prbProgresso_->setValue(0);
    prbProgresso_->setTextVisible(false);
    prbProgresso_->setFixedHeight(14);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(4);
    auto *topo = new QHBoxLayout;
    topo->setSpacing(2);
    topo->addWidget(btnPaginaBackup_);
    topo->addWidget(btnPaginaRestauracao_);
    topo->addStretch(1);
    v->addLayout(topo);
    auto *meio = new QHBoxLayout;
    meio->addWidget(pgcBackup_, 1);
    auto *botoes = new QVBoxLayout;
    botoes->addWidget(btnIniciar_);
    botoes->addWidget(btnFechar_);
    botoes->addStretch(1);
    meio->addLayout(botoes);
    v->addLayout(meio, 1);
    v->addWidget(prbProgresso_);
    setFixedSize(537, 156);

    instalarEnterComoTab(this);
    NomesAcessiveis::nomearEntradas(this);
}

// Builds one page: a caption, a line edit that is stored into `caixa`, and a browse button wired
// to the member function `procurar`.
QWidget *TfrmBackup::criarPagina(const QString &legenda, QLineEdit *&caixa, const char *nomeCaixa,
                                 const char *nomeBotao, void (TfrmBackup::*procurar)())
{
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(4, 8, 4, 0);
    v->addWidget(new QLabel(legenda, pagina));
    auto *linha = new QHBoxLayout;
    linha->setSpacing(0);
    caixa = new QLineEdit(pagina);
    caixa->setObjectName(QString::fromLatin1(nomeCaixa));
    linha->addWidget(caixa, 1);
    auto *botao = new QToolButton(pagina);
    botao->setObjectName(QString::fromLatin1(nomeBotao));
    botao->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    botao->setFocusPolicy(Qt::NoFocus);
    connect(botao, &QToolButton::clicked, this, procurar);
    linha->addWidget(botao);
    v->addLayout(linha);
    v->addStretch(1);
    return pagina;
}

// A cancelled chooser returns an empty text and leaves the field as it was. A result such as
// "C:/Copias" is shown as "C:\Copias" on Windows.
void TfrmBackup::btnProcurarDestinoClick()
{
    const QString pasta = seletorPasta() ? seletorPasta()(this)
                                         : QFileDialog::getExistingDirectory(this, QString(), txtDestino_->text());
    if (!pasta.isEmpty())
        txtDestino_->setText(QDir::toNativeSeparators(pasta));
}

void TfrmBackup::btnProcurarArquivoClick()
{
    // A test chooser receives the same filter text the real dialog would get.
    const QString arquivo =
        seletorArquivo() ? seletorArquivo()(this, kFiltroArquivos)
                         : QFileDialog::getOpenFileName(this, QString(), txtArquivo_->text(), kFiltroArquivos, nullptr,
                                                        QFileDialog::HideNameFilterDetails);
    if (!arquivo.isEmpty())
        txtArquivo_->setText(QDir::toNativeSeparators(arquivo));
}

void TfrmBackup::btnIniciarClick()
{
    if (pgcBackup_->currentIndex() == 0)
        CriarCopia();
    else
        RestaurarCopia();
}

// Closes through done() directly, because reject() is overridden to do nothing.
void TfrmBackup::btnFecharClick() { done(QDialog::Rejected); }

// Escape does not close this window; "&Fechar" does, and never while it works.
void TfrmBackup::reject() {}

// The refusals are checked while the connection is still open, so a refused backup changes
// nothing. From the disconnect on, every path ends in terminar, which reconnects with conexao_.
void TfrmBackup::CriarCopia()
{
    const QString caminhoVM = Registro::caminhoVM();
    const QString recusa = backup::recusaCopia(txtDestino_->text(), caminhoVM);
    if (!recusa.isEmpty()) {
        recusar(recusa, txtDestino_);
        return;
    }
    conexao_ = banco_.name();
    banco_.disconnect();
    trabalhando(true);
    QString falha;
    try {
        backup::copiar(caminhoVM, txtDestino_->text(), conexao_, [this](int p) { mostrarProgresso(p); });
    } catch (const backup::Falha &f) {
        falha = f.texto();
    }
    // An empty `falha` means the copy succeeded.
    terminar(falha, backup::msg::BackupConcluido, txtDestino_);
}

// The user confirms before the archive path is even checked. After the disconnect, every path
// reconnects, whether through the refusal branch or through terminar.
void TfrmBackup::RestaurarCopia()
{
    if (!Mensagens::confirmacao(backup::msg::ConfirmaRestauracao, this))
        return;
    const QString recusa = backup::recusaRestauracao(txtArquivo_->text());
    if (!recusa.isEmpty()) {
        recusar(recusa, txtArquivo_);
        return;
    }
    const QString caminhoVM = Registro::caminhoVM();
    conexao_ = banco_.name();
    banco_.disconnect();
    QString falha;
    {
        backup::Restauracao restauracao(caminhoVM);
        // The lock could not be taken or the folder cannot take a new file. The connection is
        // reopened at once, and the window was never disabled.
        if (!restauracao.podeSubstituir()) {
            reconectar();
            recusar(backup::msg::EmUso, txtArquivo_);
            return;
        }
        // Disabled only once the lock is held, so a refusal leaves the buttons usable.
        trabalhando(true);
        try {
            restauracao.restaurar(txtArquivo_->text(), [this](int p) { mostrarProgresso(p); });
        } catch (const backup::Falha &f) {
            falha = f.texto();
        }
    }
    terminar(falha, backup::msg::RestauracaoConcluida, txtArquivo_);
}

// Reconnects before reporting, so the main window's list has been refreshed by the time the
// message appears. The bar is cleared last.
void TfrmBackup::terminar(const QString &falha, const QString &sucesso, QLineEdit *caixa)
{
    trabalhando(false);
    reconectar();
    if (falha.isEmpty()) {
        Mensagens::aviso(sucesso, this);
    } else {
        Mensagens::erro(falha, this);
        caixa->setFocus();
    }
    prbProgresso_->setValue(0);
}

void TfrmBackup::recusar(const QString &mensagem, QLineEdit *caixa)
{
    Mensagens::informacao(mensagem, this);
    caixa->setFocus();
}

// With Fechar disabled and reject() empty, the window cannot be closed while work runs.
void TfrmBackup::trabalhando(bool sim)
{
    btnIniciar_->setEnabled(!sim);
    btnFechar_->setEnabled(!sim);
}

void TfrmBackup::mostrarProgresso(int percentual)
{
    // Repeated reports of the same percentage, say 42 many times over, cause only one repaint and
    // one event pass.
    if (percentual == prbProgresso_->value())
        return;
    prbProgresso_->setValue(percentual);
    // The window repaints while the archive is written; no input reaches it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Any std::exception from connecting, from the schema upgrade or from the callback is shown with
// the detail text. The callback is skipped if an earlier step throws, and the window stays open.
void TfrmBackup::reconectar()
{
    try {
        banco_.connect(conexao_);
        // An archive made by an earlier version gains what this one adds,
        // as the database does at start.
        db::atualizarEsquema(banco_);
        if (aposReconectar_)
            aposReconectar_();
    } catch (const std::exception &e) {
        Mensagens::erro(backup::msg::NaoReconectou + QStringLiteral("\n\n") + QString::fromUtf8(e.what()), this);
    }
}
