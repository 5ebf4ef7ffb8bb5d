/*
 * Edits the program's single settings row across three tabs: general settings, the meal plan page
 * and the extra fields. Three sections (Geral, Antropometria, Exames) each have Alterar, Confirmar
 * and Cancelar buttons. They share one transaction, trConfig_, which lives as long as the window.
 * Alterar locks and re-reads the row and unlocks that section's fields. It also disables every
 * Alterar button, so only one section edits at a time. Confirmar writes only that section's
 * columns, commits and re-reads. Cancelar rolls back. The logo's bytes are kept in logo_, apart
 * from linha_, until a confirm. Leaving is refused while any section or the plan page is editing.
 */
#include "TfrmConfig.h"

#include "common/Cores.h"
#include "common/EnterComoTab.h"
#include "common/Entradas.h"
#include "common/Mensagens.h"
#include "common/NomesAcessiveis.h"
#include "common/Protegido.h"
#include "common/Registro.h"
#include "db/Database.h"
#include "mealplan/PaginaPlanos.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Static chooser for the logo file. While it is empty, mniInserirFotoClick uses QFileDialog.
TfrmConfig::SeletorArquivo &seletor()
{
    static TfrmConfig::SeletorArquivo s;
    return s;
}

// Builds the filter from the formats Qt can read. For example, formats "png" and "jpg" give "All
// graphics (*.png *.jpg)".
QString filtroFiguras()
{
    QStringList padroes;
    for (const QByteArray &f : QImageReader::supportedImageFormats())
        padroes << QStringLiteral("*.") + QString::fromLatin1(f);
    return QStringLiteral("All graphics (%1)").arg(padroes.join(QLatin1Char(' ')));
}

// Qt passes a widget's font on to its children, so anything placed inside this bold box is bold
// unless `normal` resets it.
QGroupBox *grupo(const QString &titulo, QWidget *pai)
{
    auto *g = new QGroupBox(titulo, pai);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    return g;
}

// Children of a bold group box keep the normal weight.
template <typename W>
W *normal(W *w)
{
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
    return w;
}

}  // namespace

// The columns each section edits and so writes.
unsigned TfrmConfig::partesDaSecao(Secao s)
{
    // Maps a section to the mask of columns config::gravar may write. A value outside the three
    // sections gives 0.
    switch (s) {
    case Geral: return config::Geral;
    case Antropometria: return config::Antropometria;
    case Exames: return config::Exames;
    }
    return 0;
}

void TfrmConfig::definirSeletorArquivo(SeletorArquivo s) { seletor() = std::move(s); }

// The transaction is created first and kept for the window's whole life. Every lock, write, commit
// and rollback below goes through it.
TfrmConfig::TfrmConfig(db::Database &banco, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      trConfig_(std::make_unique<db::Transaction>(banco))
{
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(QStringLiteral("Configurações Gerais do Sistema"));
    Cores::fundoBranco(this);

    pgcConfig_ = new QTabWidget(this);
    pgcConfig_->setObjectName(QStringLiteral("pgcConfig"));
    pgcConfig_->addTab(criarPaginaGeral(), QStringLiteral("      Configurações Gerais do Sistema     "));
    // The plan page is tab 1. The sections' `pagina` values 0 and 2 point at the tabs on either
    // side of it.
    paginaPlanos_ = new plano::PaginaPlanos(banco, pgcConfig_);
    pgcConfig_->addTab(paginaPlanos_, QStringLiteral("       Configuração dos Planos de  Alimentação      "));
    pgcConfig_->addTab(criarPaginaExtras(), QStringLiteral("     Configuração dos Campos Extras    "));
    pgcConfig_->setCurrentIndex(0);
    for (int i = 0; i < pgcConfig_->count(); ++i)
        Cores::fundoBranco(pgcConfig_->widget(i));

    btnVoltar_ = new QPushButton(QStringLiteral("Voltar ao Menu Principal"), this);
    btnVoltar_->setObjectName(QStringLiteral("btnVoltar"));
    btnVoltar_->setAutoDefault(false);
    btnVoltar_->setMinimumSize(220, 32);
    connect(btnVoltar_, &QPushButton::clicked, this, &TfrmConfig::btnVoltarClick);

    auto *v = new QVBoxLayout(this);
    v->addWidget(pgcConfig_, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnVoltar_);
    v->addLayout(rodape);
    setFixedSize(992, 686);

    // The pages must exist before this point, because mostrarLinha writes into their widgets. The
    // database path comes from the registry, not from the row. The terminarEdicao loop starts
    // every section read-only with Confirmar and Cancelar hidden.
    protegido([&] { abrirLinha(); }, this);
    txtCaminhoBD_->setText(Registro::caminhoNaCaixaDoSistema(Registro::caminhoBD()));
    for (Secao s : {Geral, Antropometria, Exames})
        terminarEdicao(s);
    instalarEnterComoTab(this);
    NomesAcessiveis::nomearEntradas(this);
}

TfrmConfig::~TfrmConfig() = default;

// Creates one section's three buttons. Each button runs its action for `s` inside protegido.
void TfrmConfig::criarSecao(Secao s, const char *alterar, const QString &legenda, const char *confirmar, const char *cancelar)
{
    ControlesSecao &c = secoes_[s];
    auto botao = [&](const char *nome, const QString &texto, void (TfrmConfig::*acao)(Secao)) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        normal(b);  // buttons sit inside bold group boxes
        // `s` and `acao` are captured by value because the `botao` lambda's arguments are gone by
        // the time the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, s, acao] { protegido([&] { (this->*acao)(s); }, this); });
        return b;
    };
    c.alterar = botao(alterar, legenda, &TfrmConfig::btnAlterarClick);
    c.confirmar = botao(confirmar, QStringLiteral("Confirmar"), &TfrmConfig::btnConfirmarClick);
    c.cancelar = botao(cancelar, QStringLiteral("Cancelar"), &TfrmConfig::btnCancelarClick);
}

QWidget *TfrmConfig::criarPaginaGeral()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("pagGeral"));

    auto *caixaLogo = grupo(QStringLiteral("Logotipo"), pagina);
    imgLogo_ = normal(new QLabel(caixaLogo));
    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    imgLogo_->setFixedSize(300, 220);
    imgLogo_->setAlignment(Qt::AlignCenter);
    imgLogo_->setFrameShape(QFrame::StyledPanel);
    Cores::fundoBranco(imgLogo_);
    // A right click on the logo shows the two actions added below as its menu.
    imgLogo_->setContextMenuPolicy(Qt::ActionsContextMenu);
    mniInserirFoto_ = new QAction(QStringLiteral("Inserir / Alterar Fotos"), imgLogo_);
    mniInserirFoto_->setObjectName(QStringLiteral("mniInserirFoto"));
    mniRetirarFoto_ = new QAction(QStringLiteral("Retirar Foto Atual"), imgLogo_);
    mniRetirarFoto_->setObjectName(QStringLiteral("mniRetirarFoto"));
    imgLogo_->addAction(mniInserirFoto_);
    imgLogo_->addAction(mniRetirarFoto_);
    connect(mniInserirFoto_, &QAction::triggered, this, &TfrmConfig::mniInserirFotoClick);
    connect(mniRetirarFoto_, &QAction::triggered, this, &TfrmConfig::mniRetirarFotoClick);
    auto *lLogo = new QVBoxLayout(caixaLogo);
    lLogo->addWidget(imgLogo_, 0, Qt::AlignCenter);
    auto *dica = normal(new QLabel(QStringLiteral("(botão direito do mouse para inserir ou retirar)"), caixaLogo));
    dica->setAlignment(Qt::AlignCenter);
    lLogo->addWidget(dica);
    lLogo->addStretch();

    auto memo = [&](const QString &titulo, const char *nome) {
        auto *g = grupo(titulo, pagina);
        auto *m = normal(new QPlainTextEdit(g));
        m->setObjectName(QString::fromLatin1(nome));
        (new QVBoxLayout(g))->addWidget(m);
        return std::make_pair(g, m);
    };
    auto [caixaCab, cab] = memo(QStringLiteral("Cabeçalho"), "txtCabecalho");
    auto [caixaRod, rod] = memo(QStringLiteral("Rodapé"), "txtRodape");
    txtCabecalho_ = cab;
    txtRodape_ = rod;

    auto *caixaBanco = grupo(QStringLiteral("Localização do Banco de Dados:"), pagina);
    txtCaminhoBD_ = normal(new QLineEdit(caixaBanco));
    txtCaminhoBD_->setObjectName(QStringLiteral("txtCaminhoBD"));
    // When the registry says path case is ignored, the field is forced to capitals.
    if (Registro::caminhoIgnoraCaixa())
        Entradas::maiusculas(txtCaminhoBD_);
    auto *aviso = normal(new QLabel(QStringLiteral(
        "IMPORTANTE\r\nNOS WINDOWS XP COM SP2 (QUE JÁ UTILIZA O FIREWALL DO WINDOWS), DEVERÁ\r\nSER LIBERADA A PORTA 3050 "
        "(REFERENTE AO FIREBIRD), PARA QUE A CONEXÃO\r\nENTRE O CLIENTE E SERVIDOR POSSAM SER ESTABELECIDAS."), caixaBanco));
    aviso->setObjectName(QStringLiteral("lblImportante"));
    aviso->setAlignment(Qt::AlignCenter);
    auto *lBanco = new QVBoxLayout(caixaBanco);
    lBanco->addWidget(txtCaminhoBD_);
    lBanco->addWidget(aviso);

    // A group of two exclusive choices side by side.
    auto escolha = [&](const QString &titulo, const char *nome, QRadioButton *&primeira, const QString &textoPrimeira,
                       const char *nomePrimeira, QRadioButton *&segunda, const QString &textoSegunda,
                       const char *nomeSegunda) {
        auto *caixa = grupo(titulo, pagina);
        caixa->setObjectName(QString::fromLatin1(nome));
        primeira = normal(new QRadioButton(textoPrimeira, caixa));
        primeira->setObjectName(QString::fromLatin1(nomePrimeira));
        segunda = normal(new QRadioButton(textoSegunda, caixa));
        segunda->setObjectName(QString::fromLatin1(nomeSegunda));
        auto *l = new QHBoxLayout(caixa);
        l->addWidget(primeira);
        l->addWidget(segunda);
        l->addStretch();
        return caixa;
    };
    auto *caixaOrdem = escolha(QStringLiteral("  Ordenar Paciente no Menu por:     "), "rdgOrdem", rdbNome_,
                               QStringLiteral("Nome"), "rdbNome", rdbProxima_, QStringLiteral("Próxima Consulta"),
                               "rdbProximaConsulta");
    auto *caixaReferencia = escolha(QStringLiteral("Referência infantil de IMC:"), "rdgReferencia", rdbCdc_,
                                    QStringLiteral("CDC 2000 (percentis)"), "rdbCdc", rdbOms_,
                                    QStringLiteral("OMS 2006/2007 (escore-z)"), "rdbOms");

    criarSecao(Geral, "btnAlterarGeral", QStringLiteral("Alterar Configurações Gerais"), "btnConfirmarGeral",
               "btnCancelarGeral");
    ControlesSecao &c = secoes_[Geral];
    // imgLogo_ is listed but skipped by somenteLeitura. The two photo actions are switched
    // instead.
    c.campos = {imgLogo_, txtCabecalho_, txtRodape_, txtCaminhoBD_, rdbNome_, rdbProxima_, rdbCdc_, rdbOms_};
    c.pagina = 0;
    // Receives the focus when Alterar opens this section.
    c.primeiro = txtCabecalho_;
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(c.alterar);
    botoes->addWidget(c.confirmar);
    botoes->addWidget(c.cancelar);

    auto *g = new QGridLayout(pagina);
    // The logo spans rows 0 and 1 of column 0, beside the header and footer. The path, the two
    // choices and the buttons fill the rows below.
    g->addWidget(caixaLogo, 0, 0, 2, 1);
    g->addWidget(caixaCab, 0, 1);
    g->addWidget(caixaRod, 1, 1);
    g->addWidget(caixaBanco, 2, 0, 1, 2);
    g->addWidget(caixaOrdem, 3, 0);
    g->addWidget(caixaReferencia, 3, 1);
    g->addLayout(botoes, 4, 0, 1, 2);
    g->setColumnStretch(1, 1);
    return pagina;
}

QWidget *TfrmConfig::criarPaginaExtras()
{
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("pagExtras"));
    auto *v = new QVBoxLayout(pagina);

    // One framed section per call. The size of `marcadores` sets the number of rows. For i = 0
    // with suffix "A", this gives the caption "Utilizar Campo Extra 01", the check box
    // "chkExtraA1" and the field "txtExtraA1".
    auto quadro = [&](Secao s, const QString &titulo, auto &marcadores, auto &nomes, const char *sufixo,
                      const char *alterar, const QString &legenda, const char *confirmar, const char *cancelar) {
        auto *caixa = grupo(titulo, pagina);
        auto *g = new QGridLayout(caixa);
        criarSecao(s, alterar, legenda, confirmar, cancelar);
        ControlesSecao &c = secoes_[s];
        for (int i = 0; i < int(marcadores.size()); ++i) {
            auto *chk = normal(new QCheckBox(QStringLiteral("Utilizar Campo Extra %1 com o nome de :").arg(i + 1, 2, 10, QLatin1Char('0')), caixa));
            chk->setObjectName(QStringLiteral("chkExtra%1%2").arg(QLatin1String(sufixo)).arg(i + 1));
            auto *nome = normal(new QLineEdit(caixa));
            nome->setObjectName(QStringLiteral("txtExtra%1%2").arg(QLatin1String(sufixo)).arg(i + 1));
            nome->setMaxLength(20);
            nome->setFixedWidth(260);
            connect(chk, &QCheckBox::clicked, this, [this, chk, nome, s] { chkExtraClick(chk, nome, s); });
            marcadores[i] = chk;
            nomes[i] = nome;
            c.campos << chk << nome;
            g->addWidget(chk, i, 0);
            g->addWidget(nome, i, 1);
        }
        g->setColumnStretch(2, 1);
        auto *botoes = new QHBoxLayout;
        botoes->addStretch();
        botoes->addWidget(c.alterar);
        botoes->addWidget(c.confirmar);
        botoes->addWidget(c.cancelar);
        // The buttons take the row after the last field. With four fields that is row 4, spanning
        // three columns.
        g->addLayout(botoes, int(marcadores.size()), 0, 1, 3);
        // Both extra-field sections live on tab 2.
        c.pagina = 2;
        c.primeiro = marcadores[0];
        v->addWidget(caixa);
    };
    quadro(Antropometria, QStringLiteral("  Campos Extras de  Antropometria   "), chkAntropometria_, txtAntropometria_, "A",
           "btnAlterarAntropometria", QStringLiteral("Alterar Campos Extras de Antropometria"),
           "btnConfirmarAntropometria", "btnCancelarAntropometria");
    quadro(Exames, QStringLiteral("  Campos Extras de  Exames   "), chkExames_, txtExames_, "E", "btnAlterarExames",
           QStringLiteral("Alterar Campos Extras de Exames"), "btnConfirmarExames", "btnCancelarExames");
    v->addStretch();
    return pagina;
}

// True while the plan page or any of the three sections is in the middle of an edit.
bool TfrmConfig::algumaEdicao() const
{
    return paginaPlanos_->EditandoPlano() || editando_[Geral] || editando_[Antropometria] || editando_[Exames];
}

void TfrmConfig::abrirLinha()
{
    // logo_ is copied separately so that inserting or removing a picture does not touch linha_
    // until Confirmar builds a new row.
    linha_ = config::ler(*trConfig_);
    logo_ = linha_.logo;
    mostrarLinha();
}

void TfrmConfig::mostrarLinha()
{
    txtCabecalho_->setPlainText(linha_.cabecalho);
    txtRodape_->setPlainText(linha_.rodape);
    (linha_.ordem == 0 ? rdbNome_ : rdbProxima_)->setChecked(true);
    (linha_.referenciaInfantil == config::ReferenciaInfantil::Oms2006_2007 ? rdbOms_ : rdbCdc_)->setChecked(true);
    // The counts 4 and 3 are the numbers of Antropometria and Exames check boxes created by
    // criarPaginaExtras.
    for (int i = 0; i < 4; ++i) {
        chkAntropometria_[i]->setChecked(linha_.usoAntropometria[i]);
        txtAntropometria_[i]->setText(linha_.nomeAntropometria[i]);
    }
    for (int i = 0; i < 3; ++i) {
        chkExames_[i]->setChecked(linha_.usoExames[i]);
        txtExames_[i]->setText(linha_.nomeExames[i]);
    }
    mostrarLogo();
}

// Empty or unreadable bytes leave the label blank. Otherwise the picture is fitted to the label's
// inner area, keeping its proportions. For example, 600x300 shown in a 296x216 area becomes
// 296x148.
void TfrmConfig::mostrarLogo()
{
    QImage figura;
    figura.loadFromData(logo_);
    if (figura.isNull()) {
        imgLogo_->setPixmap(QPixmap());
        return;
    }
    const QSize area = imgLogo_->contentsRect().size();
    imgLogo_->setPixmap(QPixmap::fromImage(figura.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

config::LinhaConfig TfrmConfig::linhaDosCampos() const
{
    // Starts from the row as read, so columns with no widget keep their stored values.
    config::LinhaConfig l = linha_;
    l.cabecalho = txtCabecalho_->toPlainText();
    l.rodape = txtRodape_->toPlainText();
    l.logo = logo_;
    l.ordem = rdbProxima_->isChecked() ? 1 : 0;
    l.referenciaInfantil = rdbOms_->isChecked() ? config::ReferenciaInfantil::Oms2006_2007
                                                : config::ReferenciaInfantil::Cdc2000;
    for (int i = 0; i < 4; ++i) {
        l.usoAntropometria[i] = chkAntropometria_[i]->isChecked();
        l.nomeAntropometria[i] = txtAntropometria_[i]->text();
    }
    for (int i = 0; i < 3; ++i) {
        l.usoExames[i] = chkExames_[i]->isChecked();
        l.nomeExames[i] = txtExames_[i]->text();
    }
    return l;
}

// imgLogo_ is a label with no editing of its own. For Geral, the photo actions are turned on or
// off with the fields.
void TfrmConfig::somenteLeitura(Secao s, bool sim)
{
    for (QWidget *w : secoes_[s].campos)
        if (w != imgLogo_)
            Cores::definirSomenteLeitura(w, sim);
    if (s == Geral) {
        mniInserirFoto_->setEnabled(!sim);
        mniRetirarFoto_->setEnabled(!sim);
    }
}

// Re-enables every Alterar button, because Alterar disabled them all.
void TfrmConfig::terminarEdicao(Secao s)
{
    somenteLeitura(s, true);
    secoes_[s].confirmar->hide();
    secoes_[s].cancelar->hide();
    editando_[s] = false;
    for (const ControlesSecao &c : secoes_)
        c.alterar->setEnabled(true);
}

// Only one section edits at a time, since every section shares the transaction and the row.
void TfrmConfig::btnAlterarClick(Secao s)
{
    // The section owns the settings row until it is confirmed or cancelled,
    // and edits what is stored now.
    if (config::travar(*trConfig_) == db::Trava::EmUso) {
        // The rollback ends the transaction that tried the lock. The section stays read-only.
        trConfig_->rollback();
        Mensagens::informacao(db::kRegistroEmUso, this);
        return;
    }
    // Re-reads under the lock, which replaces anything shown before, including a logo chosen
    // earlier.
    abrirLinha();
    somenteLeitura(s, false);
    secoes_[s].confirmar->show();
    secoes_[s].cancelar->show();
    for (const ControlesSecao &c : secoes_)
        c.alterar->setEnabled(false);
    editando_[s] = true;
    pgcConfig_->setCurrentIndex(secoes_[s].pagina);
    secoes_[s].primeiro->setFocus();
}

void TfrmConfig::btnConfirmarClick(Secao s)
{
    // The row carries every field on screen, but gravar writes only the columns in this section's
    // mask.
    config::LinhaConfig l = linhaDosCampos();
    // A confirmed general section never leaves the reports without a logo.
    if (s == Geral && l.logo.isEmpty())
        l.logo = config::logoBranco();
    config::gravar(*trConfig_, l, partesDaSecao(s));
    // The path goes to the registry before the commit. If gravar throws, the registry is left
    // untouched.
    if (s == Geral)
        Registro::gravarCaminhoBD(Registro::caminhoNaCaixaDoSistema(txtCaminhoBD_->text()));
    trConfig_->commit();
    // Re-reads after the commit so the screen shows what was stored.
    abrirLinha();
    terminarEdicao(s);
}

void TfrmConfig::btnCancelarClick(Secao s)
{
    // The rollback discards the edit and ends the lock. The path field is restored from the
    // registry, because abrirLinha does not fill it.
    trConfig_->rollback();
    abrirLinha();
    if (s == Geral)
        txtCaminhoBD_->setText(Registro::caminhoNaCaixaDoSistema(Registro::caminhoBD()));
    terminarEdicao(s);
}

void TfrmConfig::chkExtraClick(QCheckBox *marcador, QLineEdit *nome, Secao s)
{
    // Clicks are ignored while the section is not being edited.
    if (!editando_[s])
        return;
    if (marcador->isChecked())
        nome->setFocus();
    else
        nome->clear();
}

// The chosen picture only replaces logo_ and the preview. Nothing is stored until the general
// section is confirmed.
void TfrmConfig::mniInserirFotoClick()
{
    const QString filtro = filtroFiguras();
    const QString arquivo = seletor() ? seletor()(this, filtro)
                                      : QFileDialog::getOpenFileName(this, QString(), QString(), filtro);
    if (arquivo.isEmpty())
        return;
    const QString nome = QDir::toNativeSeparators(arquivo);
    // The logo travels in the settings row to every report: a file larger
    // than any logo needs is refused before it is read.
    constexpr qint64 kMaximo = 2 * 1024 * 1024;
    const QString grandeDemais = QStringLiteral("O arquivo %1 tem mais de 2 MB. Escolha uma figura menor para o logotipo.");
    // The size test runs before the read. kMaximo is 2,097,152 bytes, so a file of 2,097,153 bytes
    // is refused here.
    if (QFileInfo(arquivo).size() > kMaximo) {
        Mensagens::informacao(grandeDemais.arg(nome), this);
        return;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        Mensagens::informacao(QStringLiteral("Não foi possível ler o arquivo %1 (%2). Verifique se ele existe e se "
                                             "pode ser aberto por este usuário.")
                                  .arg(nome, f.errorString()),
                              this);
        return;
    }
    // Reads at most one byte past the limit, so a file that grew after the size test is still
    // refused.
    const QByteArray bytes = f.read(kMaximo + 1);
    if (bytes.size() > kMaximo) {
        Mensagens::informacao(grandeDemais.arg(nome), this);
        return;
    }
    // Kept as the file has it, so a JPEG stays compact; only a picture the
    // reports can read is taken.
    if (QImage::fromData(bytes).isNull()) {
        Mensagens::informacao(QStringLiteral("O arquivo %1 não contém uma figura que o Varimeta consiga ler. "
                                             "Escolha um arquivo JPEG, PNG ou BMP.")
                                  .arg(nome),
                              this);
        return;
    }
    logo_ = bytes;
    mostrarLogo();
}

void TfrmConfig::mniRetirarFotoClick()
{
    // Uses the blank logo that Confirmar would store anyway for an empty logo.
    logo_ = config::logoBranco();
    mostrarLogo();
}

void TfrmConfig::btnVoltarClick()
{
    // Accepts only when no section and no plan is open for editing.
    if (algumaEdicao()) {
        Mensagens::informacao(QStringLiteral("Confirme os Dados em Aberto antes de sair das Configurações."), this);
        return;
    }
    QDialog::accept();
}

void TfrmConfig::reject()
{
    // Escape goes through the same guard as the button.
    btnVoltarClick();
}

// A visible window with an open edit ignores the close and shows the same message as the button. A
// hidden window closes regardless.
void TfrmConfig::closeEvent(QCloseEvent *e)
{
    if (algumaEdicao() && isVisible()) {
        e->ignore();
        btnVoltarClick();
        return;
    }
    QDialog::closeEvent(e);
}
