/*
 * Builds and runs the program's main window: a command strip, a search line above a patient table,
 * a scheduling button and a status bar with the date and the connection. FormCreate runs start-up
 * in a set order: screen size check, reference tables, connection with a loopback fallback, schema
 * update, then the server's current timestamp. It returns false when the screen is too small, no
 * connection works or the schema update fails. The list is read through transacaoLista_, a
 * transaction kept for the window's life and committed after each refresh. The patient, inclusion,
 * configuration, backup and scheduling commands end in retornarABusca, which reloads the list,
 * keeps the current patient selected and puts an empty search line in focus. Screen size and
 * program folder come from static hooks that can be replaced before start-up.
 */
#include "TfrmMenu.h"

#include "Decoracao.h"
#include "JanelaConexao.h"
#include "JanelasMenu.h"
#include "Navegador.h"
#include "TfrmNews.h"
#include "TfrmSobre.h"
#include "assessment/TabelasReferencia.h"
#include "common/Entradas.h"
#include "common/Mensagens.h"
#include "common/Modal.h"
#include "common/NomesAcessiveis.h"
#include "common/Protegido.h"
#include "common/Registro.h"
#include "common/Sessao.h"
#include "db/Atualizacao.h"
#include "db/ConfigRelatorios.h"
#include "patient/TfrmPaciente.h"
#include "reports/TfrmHistorico.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A function-local static, so the hook exists on first use. By default it returns the primary
// screen's size, or an invalid QSize when there is no screen. An invalid size has negative
// dimensions, so FormCreate rejects it as below the minimum.
std::function<QSize()> &tamanhoTela()
{
    static std::function<QSize()> f = [] {
        QScreen *s = QGuiApplication::primaryScreen();
        return s ? s->size() : QSize();
    };
    return f;
}

// Empty until definirPastaPrograma sets it, and PastaPrograma treats empty as not set.
QString &pastaPrograma()
{
    static QString p;
    return p;
}

const QString kEnderecoFabricante = QStringLiteral("https://example.com/varimeta/");

}  // namespace

void TfrmMenu::definirTamanhoTela(std::function<QSize()> tamanho) { tamanhoTela() = std::move(tamanho); }

void TfrmMenu::definirPastaPrograma(const QString &pasta) { pastaPrograma() = pasta; }

// An overridden folder is returned exactly as given. Otherwise the result is the executable's
// folder with a trailing separator in native form, so callers append relative names such as
// HELP/INDEX.HTML directly.
QString TfrmMenu::PastaPrograma()
{
    if (!pastaPrograma().isEmpty())
        return pastaPrograma();
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

QString TfrmMenu::CaminhoAlternativo(const QString &pasta)
{
    QString p = pasta;
    if (!p.endsWith(QLatin1Char('/')) && !p.endsWith(QLatin1Char('\\')))
        p += QDir::separator();
#ifdef Q_OS_WIN
    // The file system ignores case here; elsewhere an upper-cased folder
    // would name one that does not exist.
    p = p.toUpper();
#endif
    return QStringLiteral("127.0.0.1:") + p + QStringLiteral("DADOS.FDB");
}

// Gives the patient window the history routine before any widget exists. No database work happens
// until FormCreate.
TfrmMenu::TfrmMenu(QWidget *pai) : QMainWindow(pai)
{
    TfrmPaciente::DefinirHistorico(&MostrarHistorico);
    montarJanela();
}

TfrmMenu::~TfrmMenu()
{
    // The list transaction is released while its connection is still open, before the connection
    // is dropped.
    transacaoLista_.reset();
    banco_.disconnect();
}

// Event filters go on the search line, the table and the table's viewport, and eventFilter depends
// on all three: Enter handling for the first two, column resizing for the viewport.
void TfrmMenu::montarJanela()
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QStringLiteral("Varimeta 2.0 - Menu Inicial"));
    setStyleSheet(QStringLiteral("TfrmMenu { background: white; }"));

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlCentral"));
    central->setAutoFillBackground(true);
    QPalette pal = central->palette();
    pal.setColor(QPalette::Window, Qt::white);
    central->setPalette(pal);
    auto *v = new QVBoxLayout(central);
    v->setContentsMargins(6, 4, 6, 2);
    v->setSpacing(4);

    // Command strip.
    auto *faixa = new QHBoxLayout;
    faixa->setSpacing(2);
    // Each strip button is built by botaoComando, which sets up both the click and the Ctrl
    // shortcut; News passes an empty sequence and so gets no Ctrl shortcut.
    faixa->addWidget(botaoComando(QStringLiteral("btnIncluir"), QStringLiteral("&Incluir Novo Paciente"),
                                  QKeySequence(QStringLiteral("Ctrl+I")), &TfrmMenu::btnIncluirClick));
    faixa->addWidget(botaoComando(QStringLiteral("btnPesquisas"), QStringLiteral("&Pesquisas"),
                                  QKeySequence(QStringLiteral("Ctrl+P")), &TfrmMenu::btnPesquisasClick));
    faixa->addWidget(botaoComando(QStringLiteral("btnConfiguracoes"), QStringLiteral("Con&figurações"),
                                  QKeySequence(QStringLiteral("Ctrl+F")), &TfrmMenu::btnConfiguracoesClick));
    faixa->addWidget(botaoComando(QStringLiteral("btnBackup"), QStringLiteral("Cópia de &Segurança"),
                                  QKeySequence(QStringLiteral("Ctrl+S")), &TfrmMenu::btnBackupClick));
    faixa->addStretch(1);
    faixa->addWidget(botaoComando(QStringLiteral("btnNews"), QStringLiteral("&News"), QKeySequence(),
                                  &TfrmMenu::btnNewsClick));
    faixa->addWidget(botaoComando(QStringLiteral("btnSobre"), QStringLiteral("So&bre"),
                                  QKeySequence(QStringLiteral("Ctrl+B")), &TfrmMenu::btnSobreClick));
    faixa->addWidget(botaoComando(QStringLiteral("btnAjuda"), QStringLiteral("&Ajuda"),
                                  QKeySequence(QStringLiteral("Ctrl+A")), &TfrmMenu::btnAjudaClick));
    faixa->addWidget(botaoComando(QStringLiteral("btnSair"), QStringLiteral("Sai&r"),
                                  QKeySequence(QStringLiteral("Ctrl+R")), &TfrmMenu::btnSairClick));
    v->addLayout(faixa);

    auto *figuras = new QHBoxLayout;
    figuras->addWidget(Decoracao::faixaTitulo(central), 1);
    figuras->addWidget(Decoracao::figuraPiramide(central));
    v->addLayout(figuras);

    auto *legenda = new QLabel(QStringLiteral("Digite o nome do paciente a ser localizado e pressione o <ENTER>"), central);
    legenda->setObjectName(QStringLiteral("lblBusca"));
    QFont negrito = legenda->font();
    negrito.setBold(true);
    legenda->setFont(negrito);
    v->addWidget(legenda);

    txtBusca = new QLineEdit(central);
    txtBusca->setObjectName(QStringLiteral("txtBusca"));
    txtBusca->setFont(negrito);
    txtBusca->installEventFilter(this);
    Entradas::maiusculas(txtBusca);  // the search compares with names stored in capitals
    connect(txtBusca, &QLineEdit::textChanged, this, &TfrmMenu::txtBuscaChange);
    v->addWidget(txtBusca);

    grdResultado = new QTableView(central);
    grdResultado->setObjectName(QStringLiteral("grdResultado"));
    grdResultado->setAccessibleName(QStringLiteral("Pacientes"));  // it has no caption to be named after
    grdResultado->setModel(&lista_);
    grdResultado->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdResultado->setSelectionMode(QAbstractItemView::SingleSelection);
    grdResultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdResultado->setShowGrid(false);
    QFont fonteLista = grdResultado->font();
    fonteLista.setPointSize(8);
    grdResultado->setFont(fonteLista);
    fonteLista.setBold(true);
    grdResultado->horizontalHeader()->setFont(fonteLista);
    grdResultado->setWordWrap(false);
    grdResultado->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdResultado->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grdResultado->verticalHeader()->hide();
    // Row height is the 8-point font's height plus 4 pixels and cannot be dragged, so every row
    // has the same height.
    grdResultado->verticalHeader()->setDefaultSectionSize(grdResultado->fontMetrics().height() + 4);
    grdResultado->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdResultado->horizontalHeader()->setHighlightSections(false);
    grdResultado->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grdResultado->setStyleSheet(QStringLiteral(
        "QTableView { color: rgb(115,78,36); selection-background-color: rgb(247,239,230); "
        "selection-color: rgb(128,0,0); }"
        "QTableView::item { padding: 0px 1px; border: none; }"));
    // Columns the model marks as hidden stay hidden, and ajustarLarguras skips the same columns
    // when it shares out the width.
    for (int c = 0; c < ListaPacientes::NumColunas; ++c)
        grdResultado->setColumnHidden(c, ListaPacientes::oculta(c));
    grdResultado->installEventFilter(this);
    // The Resize that triggers ajustarLarguras arrives on the viewport, not on the table.
    grdResultado->viewport()->installEventFilter(this);
    connect(grdResultado, &QTableView::doubleClicked, this, &TfrmMenu::grdResultadoDblClick);
    v->addWidget(grdResultado, 1);

    auto *agendar = new QPushButton(QStringLiteral("Agendar Consultas e Atualizar Financeiro"), central);
    agendar->setObjectName(QStringLiteral("btnAgendar"));
    // NoFocus keeps the keyboard focus on the search line or the table when this button is
    // clicked.
    agendar->setFocusPolicy(Qt::NoFocus);
    agendar->setMinimumHeight(30);
    connect(agendar, &QPushButton::clicked, this, &TfrmMenu::btnAgendarClick);
    v->addWidget(agendar);

    auto *link = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff\">%1</a>").arg(kEnderecoFabricante), central);
    link->setObjectName(QStringLiteral("lblLink"));
    link->setAlignment(Qt::AlignCenter);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The link's address is opened in the system browser instead of being followed inside the
    // label.
    connect(link, &QLabel::linkActivated, this, [this](const QString &url) { abrirNoNavegador(QUrl(url), this); });
    v->addWidget(link);

    setCentralWidget(central);

    painelData_ = new QLabel(this);
    painelData_->setObjectName(QStringLiteral("pnlData"));
    painelConexao_ = new QLabel(this);
    painelConexao_->setObjectName(QStringLiteral("pnlConexao"));
    for (QLabel *p : {painelData_, painelConexao_}) {
        p->setAlignment(Qt::AlignCenter);
        p->setFont(negrito);
        p->setFrameShape(QFrame::StyledPanel);
    }
    painelData_->setFixedWidth(300);
    painelConexao_->setMinimumWidth(190);
    statusBar()->addWidget(painelData_);
    statusBar()->addWidget(painelConexao_, 1);
    statusBar()->setSizeGripEnabled(false);

    // Fixed border, client area 1007 x 706.
    setFixedSize(1007, 706);
    // Called after every widget exists, so it sees the whole window.
    NomesAcessiveis::nomearEntradas(this);
}

// Makes one flat strip button whose click calls acao through protegido, with this window as
// parent. A non-empty atalho adds a window-wide QShortcut that clicks the same button, so the
// shortcut and the mouse take the same path.
QPushButton *TfrmMenu::botaoComando(const QString &nome, const QString &texto, const QKeySequence &atalho,
                                    void (TfrmMenu::*acao)())
{
    auto *b = new QPushButton(texto, this);
    b->setObjectName(nome);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFlat(true);
    b->setFixedHeight(32);
    b->setStyleSheet(QStringLiteral("QPushButton { padding: 0 10px; border: 1px solid transparent; }"
                                    "QPushButton:hover { border: 1px solid rgb(115,78,36); background: rgb(247,239,230); }"));
    connect(b, &QPushButton::clicked, this, [this, acao] { protegido([&] { (this->*acao)(); }, this); });
    if (!atalho.isEmpty()) {
        // The caption's own mnemonic is Alt+letter; the strip also answers Ctrl+letter.
        auto *s = new QShortcut(atalho, this);
        connect(s, &QShortcut::activated, b, &QPushButton::click);
    }
    return b;
}

bool TfrmMenu::FormCreate()
{
    // 1. Screen check.
    const QSize tela = tamanhoTela()();
    // The invalid QSize from the default hook (no screen) fails this test too.
    if (tela.width() < 1024 || tela.height() < 768) {
        Mensagens::informacao(QStringLiteral("A resolução Mínima para a execução do programa é de 1024x768."));
        return false;
    }

    // 2. The reference tables the classifications read.
    Avaliacao::PreencherTabelasReferencia();

    // 3-5. Connect where the registry says; fall back to the local server.
    if (!conectar())
        return false;
    // An older database gains what this version adds; one it cannot take
    // it is not worked on.
    try {
        // Runs only after conectar has succeeded, so banco_ is open here. A DbError shows its
        // message and stops start-up.
        db::atualizarEsquema(banco_);
    } catch (const db::DbError &e) {
        Mensagens::erro(e.message());
        return false;
    }

    // 6. The server's "now", kept for the whole run.
    {
        // A short transaction just for this read. The one-row system table yields a single value:
        // the server's clock, not this machine's.
        db::Transaction tr(banco_);
        dataAtual_ = db::Query::scalar(tr, QStringLiteral("SELECT CAST('NOW' AS TIMESTAMP) AS DATA_ATUAL FROM RDB$DATABASE"))
                         .asDateTime();
        tr.commit();
    }
    // Passed to Sessao so code that does not hold this window sees the same server date.
    Sessao::definirDataAtual(dataAtual_);

    // 7-8. Status bar.
    painelData_->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(QDate::currentDate(), QLocale::LongFormat));
    // Reads the registry again, so when the fallback was used it shows the fallback, which
    // conectar has written by then.
    painelConexao_->setText(QStringLiteral("CONECTADO EM : ") + Registro::caminhoBD());
    return true;
}

// Tries the registry path first, then the loopback path built from the program folder. Each
// failure adds its path and error text to tentativas, so the final message lists every attempt.
// BancoDeDadosAfterConnect runs inside the attempt, so a connection whose list cannot load also
// counts as a failure and the next path is tried.
bool TfrmMenu::conectar()
{
    const QString configurado = Registro::caminhoBD();
    const QString alternativo = CaminhoAlternativo(PastaPrograma());
    QStringList tentativas;
    const auto tentar = [&](const QString &caminho) {
        try {
            conectarMostrandoJanela(banco_, caminho, this);
            BancoDeDadosAfterConnect();
            return true;
        } catch (const std::exception &e) {
            // An empty registry value is shown as a readable placeholder instead of a blank line.
            tentativas << (caminho.isEmpty() ? QStringLiteral("(nenhum local configurado)") : caminho)
                              + QStringLiteral("\n") + QString::fromUtf8(e.what());
            return false;
        }
    };
    if (tentar(configurado))
        return true;
    // The fallback is recorded only once it works: a setting that failed once
    // (a server briefly down, the file held by another program) may work at
    // the next start, and a loopback form that cannot work must not replace it.
    if (alternativo == configurado || !tentar(alternativo)) {
        // Reached when both attempts failed, or when the fallback equals the configured path and
        // so was not tried a second time; the message then lists one attempt.
        Mensagens::erro(QStringLiteral("Não foi possível abrir o banco de dados. Locais tentados:\n\n")
                        + tentativas.join(QStringLiteral("\n\n")));
        return false;
    }
    // The fallback is saved only after it has connected. The warning reads it back, so it shows
    // what was actually stored.
    Registro::gravarCaminhoBD(alternativo);
    Mensagens::atencao(QStringLiteral("ATENÇÃO, o sistema foi configurado para acesar os dados em ")
                       + Registro::caminhoBD()
                       + QStringLiteral(". Caso esse não seja o caminho correto para o banco de dados verifique sua "
                                        "conexão de rede, ou entre em contato com o seu administrador de rede."));
    return true;
}

// Opens a new list transaction, replacing any earlier one, and reads the saved list order through
// it before filling the list. It is also called from the backup window's callback.
void TfrmMenu::BancoDeDadosAfterConnect()
{
    transacaoLista_ = std::make_unique<db::Transaction>(banco_);
    lista_.definirOrdem(config::ler(*transacaoLista_, config::OrdemLista).ordem);
    AtualizarLista();
}

// Remembers the current patient's code before reloading, then looks for that code in the new rows.
// A code of 0 skips the search, and a code not found selects row 0. Example: code 57 at row 3
// before a reload and at row 4 after it, so row 4 is selected.
void TfrmMenu::AtualizarLista()
{
    const int codigo = codigoSelecionado();
    lista_.atualizar(*transacaoLista_);
    // Every row is in memory now; nothing stays open on the server.
    transacaoLista_->commit();
    // An empty list has no row to select.
    if (lista_.rowCount() == 0)
        return;
    int linha = 0;
    for (int i = 0; i < lista_.rowCount() && codigo; ++i)
        if (lista_.linha(i).codigo == codigo) {
            linha = i;
            break;
        }
    grdResultado->selectRow(linha);
}

// Reloads only when the trimmed text has exactly one character: the first letter typed, or
// everything erased but one. Other keystrokes search the rows already in memory. Each change then
// selects the row localizar returns and scrolls its Nome cell into view; a negative result leaves
// the selection as it was.
void TfrmMenu::txtBuscaChange(const QString &texto)
{
    protegido([&] {
        if (texto.trimmed().size() == 1)
            AtualizarLista();
        const int linha = lista_.localizar(texto);
        if (linha >= 0) {
            grdResultado->selectRow(linha);
            grdResultado->scrollTo(lista_.index(linha, ListaPacientes::Nome));
        }
    }, this);
}

// Returns 0 when the table does not exist yet, when there is no current index, or when the current
// row is past the model's end. Callers treat 0 as "no patient".
int TfrmMenu::codigoSelecionado() const
{
    const QModelIndex atual = grdResultado ? grdResultado->currentIndex() : QModelIndex();
    if (!atual.isValid() || atual.row() >= lista_.rowCount())
        return 0;
    return lista_.linha(atual.row()).codigo;
}

// Reloads the list, keeping the current patient, and puts an empty search line in focus. Clearing
// emits textChanged with empty text, which does not reload again because only one-character text
// does.
void TfrmMenu::retornarABusca()
{
    protegido([&] { AtualizarLista(); }, this);
    txtBusca->setFocus();
    txtBusca->clear();
}

// Does nothing when no patient is current. The name is taken from the current row before the
// window opens. retornarABusca runs afterwards, so changes made in the patient window show in the
// list.
void TfrmMenu::AbrirPacienteSelecionado()
{
    const int codigo = codigoSelecionado();
    if (codigo == 0)
        return;
    const QString nome = lista_.linha(grdResultado->currentIndex().row()).nome;
    protegido([&] { AbrirJanelaPaciente(this, banco_, codigo, nome); }, this);
    retornarABusca();
}

void TfrmMenu::grdResultadoDblClick() { AbrirPacienteSelecionado(); }

void TfrmMenu::btnIncluirClick()
{
    protegido([&] { IncluirNovoPaciente(this, banco_); }, this);
    retornarABusca();
}

// Unlike the other database windows, this one is not followed by retornarABusca, so the list and
// search line stay as they were.
void TfrmMenu::btnPesquisasClick() { AbrirPesquisas(this, banco_); }

void TfrmMenu::btnConfiguracoesClick()
{
    AbrirConfiguracoes(this, banco_);
    retornarABusca();
}

void TfrmMenu::btnBackupClick()
{
    // The callback lets the backup window reopen the list transaction and reload the list through
    // BancoDeDadosAfterConnect.
    AbrirBackup(this, banco_, [this] { BancoDeDadosAfterConnect(); });
    retornarABusca();
}

void TfrmMenu::btnNewsClick()
{
    // A stack dialog shown modally through Modal::executar and destroyed when the method returns;
    // the same holds for the about window below.
    TfrmNews janela(this);
    Modal::executar(janela);
}

void TfrmMenu::btnSobreClick()
{
    TfrmSobre janela(this);
    Modal::executar(janela);
}

void TfrmMenu::btnAjudaClick()
{
    // The help page is looked for under the program folder. When it is missing, the message
    // includes the full path tried. When present, it opens in the system browser, not inside the
    // program.
    const QString pagina = PastaPrograma() + QStringLiteral("HELP/INDEX.HTML");
    if (!QFile::exists(pagina)) {
        Mensagens::informacao(QStringLiteral("A ajuda não foi encontrada na pasta do programa (") + pagina +
                                  QStringLiteral("). Instale o programa novamente."),
                              this);
        return;
    }
    abrirNoNavegador(QUrl::fromLocalFile(pagina), this);
}

void TfrmMenu::btnSairClick() { close(); }

void TfrmMenu::btnAgendarClick()
{
    // Scheduling needs a current patient. It receives the list transaction and the server date
    // read at start-up, not the machine's clock.
    const int codigo = codigoSelecionado();
    if (codigo <= 0) {
        Mensagens::informacao(QStringLiteral("Impossível Continuar. Paciente Inválido ou não Informado."), this);
        return;
    }
    protegido([&] { AgendarConsulta(this, *transacaoLista_, codigo, dataAtual_); }, this);
    retornarABusca();
}

// Enter in the search line moves focus to the table. Enter in the table opens the current patient,
// while Ctrl+Enter goes back to the search line. The keypad flag is masked so Ctrl with keypad
// Enter still counts as Ctrl+Enter. Handled keys return true, so neither widget also receives
// them.
bool TfrmMenu::eventFilter(QObject *obj, QEvent *evento)
{
    // The search box, where the focus usually is, would take Ctrl+A as
    // "select all"; refusing it the key lets the command strip's shortcut run.
    if (evento->type() == QEvent::ShortcutOverride && obj == txtBusca
        && static_cast<QKeyEvent *>(evento)->matches(QKeySequence::SelectAll)) {
        evento->ignore();
        return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (enter && obj == txtBusca) {
            grdResultado->setFocus();
            return true;
        }
        if (enter && obj == grdResultado) {
            if ((tecla->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)
                txtBusca->setFocus();
            else
                AbrirPacienteSelecionado();
            return true;
        }
    }
    // Column widths are recomputed whenever the table's viewport changes size.
    if (evento->type() == QEvent::Resize && obj == grdResultado->viewport())
        ajustarLarguras();
    return QMainWindow::eventFilter(obj, evento);
}

// Each visible column other than Hora gets larguraPadrao(c) * resto / soma. Integer division drops
// fractions, so the last visible column, whichever it is, takes the leftover pixels and the
// columns fill the viewport exactly. Example: viewport 901, Hora 40, two other columns of 100 and
// 300 give resto 861 and soma 400, so widths 215 and 645. The sum is 900, and the last column
// gains 1.
void TfrmMenu::ajustarLarguras()
{
    // The visible columns share the width in proportion to their widths;
    // "Hora" keeps a fixed width: 34 pixels, or what "00:00" needs in this font.
    const int larguraHora = std::max(ListaPacientes::larguraPadrao(ListaPacientes::Hora),
                                     grdResultado->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 10);
    const int disponivel = grdResultado->viewport()->width();
    int soma = 0;
    for (int c = 0; c < ListaPacientes::NumColunas; ++c)
        if (!ListaPacientes::oculta(c) && c != ListaPacientes::Hora)
            soma += ListaPacientes::larguraPadrao(c);
    const int resto = disponivel - larguraHora;
    int usado = 0, ultima = -1;
    for (int c = 0; c < ListaPacientes::NumColunas; ++c) {
        if (ListaPacientes::oculta(c))
            continue;
        const int w = c == ListaPacientes::Hora ? larguraHora : ListaPacientes::larguraPadrao(c) * resto / soma;
        grdResultado->setColumnWidth(c, w);
        usado += w;
        ultima = c;
    }
    if (ultima >= 0)
        grdResultado->setColumnWidth(ultima, grdResultado->columnWidth(ultima) + disponivel - usado);
}

// Both the Sair button and the window's own close come here. Declining the confirmation keeps the
// window open.
void TfrmMenu::closeEvent(QCloseEvent *evento)
{
    if (Mensagens::confirmacao(QStringLiteral("Tem certeza que deseja encerrar o Varimeta?"), this))
        evento->accept();
    else
        evento->ignore();
}
