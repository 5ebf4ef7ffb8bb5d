/*
 * Shows a patient's history in a read-only grid built on a ModeloHistorico, which is read in the
 * given transaction while the dialog is constructed. MontaGrade computes each column's natural
 * width once into larguras_ and sizes the window to them, capped by the screen; from then on every
 * resize of the grid's viewport reaches eventFilter, which has AjustaColunas share the viewport
 * width among the columns in those proportions. A click on the header of a column with a date asks
 * for confirmation, hands the date to the AbrirConsulta callback and closes the dialog; the
 * context menu prints the same history.
 */
#include "TfrmHistorico.h"

#include "Impressos.h"
#include "ModeloHistorico.h"
#include "common/Formatos.h"
#include "common/Mensagens.h"
#include "common/Modal.h"
#include "patient/TfrmPaciente.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {
constexpr int kLarguraRotulo = 134, kLarguraConsulta = 60;
}  // namespace

// historico::ler runs in the initializer list, so when it throws no dialog is built.
TfrmHistorico::TfrmHistorico(db::Transaction &transacao, int codigoPaciente, QList<Ficha::LinhaHistorico> linhas,
                             AbrirConsulta abrirConsulta, QWidget *pai)
    : QDialog(pai),
      modelo_(new ModeloHistorico(historico::ler(transacao, codigoPaciente, std::move(linhas)), this)),
      abrirConsulta_(std::move(abrirConsulta)),
      transacao_(transacao),
      codigoPaciente_(codigoPaciente)
{
    setObjectName(QStringLiteral("frmHistorico"));
    setWindowTitle(QStringLiteral("Histórico do Paciente"));
    MontaGrade();
    // The grid has no caption of its own: it is the window.
    grdHistorico->setAccessibleName(windowTitle());
}

void TfrmHistorico::MontaGrade()
{
    grdHistorico = new QTableView(this);
    grdHistorico->setObjectName(QStringLiteral("grdHistorico"));
    QFont fonte = grdHistorico->font();
    fonte.setPointSize(8);
    grdHistorico->setFont(fonte);
    grdHistorico->setModel(modelo_);
    grdHistorico->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdHistorico->setSelectionMode(QAbstractItemView::SingleSelection);
    grdHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHistorico->setWordWrap(false);
    // No horizontal bar is needed since AjustaColunas always fills the viewport's width.
    grdHistorico->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // All 38 rows fit a 768-line screen; a smaller one gets a scroll bar
    // rather than losing the exams at the bottom.
    grdHistorico->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    const QFontMetrics medida(fonte);
    auto *linhas = grdHistorico->verticalHeader();
    linhas->hide();
    linhas->setDefaultSectionSize(medida.height() + 4);
    linhas->setSectionResizeMode(QHeaderView::Fixed);
    auto *cabecalho = grdHistorico->horizontalHeader();
    cabecalho->setSectionsClickable(true);
    cabecalho->setHighlightSections(false);
    cabecalho->setSectionResizeMode(QHeaderView::Fixed);
    connect(cabecalho, &QHeaderView::sectionClicked, this, &TfrmHistorico::grdHistoricoColumnClick);

    // The columns keep the proportions of their natural widths, widened
    // where the font needs more room for a label or a date.
    constexpr int folga = 10;
    // The label column is 134 px or the widest of its header and every row's label plus 10: a 150
    // px label gives 160.
    int rotulo = std::max(kLarguraRotulo,
                          medida.horizontalAdvance(modelo_->headerData(0, Qt::Horizontal).toString()) + folga);
    for (int r = 0; r < modelo_->rowCount(); ++r)
        rotulo = std::max(rotulo, medida.horizontalAdvance(modelo_->index(r, 0).data().toString()) + folga);
    // Every consultation column gets the same width, enough for a date shaped like 00/00/0000.
    const int consulta = std::max(kLarguraConsulta, medida.horizontalAdvance(QStringLiteral("00/00/0000")) + folga);
    larguras_ = {rotulo};
    for (int c = 0; c < ModeloHistorico::kColunasConsulta; ++c)
        larguras_.append(consulta);
    // The viewport, not the dialog, is watched because its width is what the columns must share.
    grdHistorico->viewport()->installEventFilter(this);

    mniImprimirHistorico = new QAction(QStringLiteral("Imprimir Histórico do Paciente"), this);
    mniImprimirHistorico->setObjectName(QStringLiteral("mniImprimirHistorico"));
    connect(mniImprimirHistorico, &QAction::triggered, this, &TfrmHistorico::mniImprimirHistoricoClick);
    grdHistorico->setContextMenuPolicy(Qt::ActionsContextMenu);
    grdHistorico->addAction(mniImprimirHistorico);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdHistorico);

    // Width is the sum of natural widths, height the header plus every fixed-height row, both plus
    // the frame on each side.
    const int moldura = 2 * grdHistorico->frameWidth();
    QSize tamanho(std::accumulate(larguras_.begin(), larguras_.end(), 0) + moldura,
                  cabecalho->sizeHint().height() + modelo_->rowCount() * linhas->defaultSectionSize() + moldura);
    if (const QScreen *tela = screen())
        tamanho = tamanho.boundedTo(tela->availableGeometry().size());
    resize(tamanho);
}

bool TfrmHistorico::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == grdHistorico->viewport() && evento->type() == QEvent::Resize)
        AjustaColunas();
    return QDialog::eventFilter(objeto, evento);
}

// Fits the columns to the grid's width, so that it never scrolls sideways.
void TfrmHistorico::AjustaColunas()
{
    const int disponivel = grdHistorico->viewport()->width();
    const int natural = std::accumulate(larguras_.begin(), larguras_.end(), 0);
    int usado = 0;
    for (int c = 0; c < larguras_.size(); ++c) {
        // The last column takes what is left, so integer division never leaves a gap: widths 134,
        // 60, 60 in 500 px give 263, 118 and 500 - 381 = 119.
        const int largura = c + 1 == larguras_.size() ? disponivel - usado : larguras_[c] * disponivel / natural;
        grdHistorico->setColumnWidth(c, largura);
        usado += largura;
    }
}

void TfrmHistorico::grdHistoricoColumnClick(int coluna)
{
    const std::optional<QDate> data = modelo_->dataDaColuna(coluna);
    if (!data)
        return;
    if (!Mensagens::confirmacao(QStringLiteral("Deseja Realmente Abrir a Consulta Selecionada ?"), this))
        return;
    // The callback runs before accept, while the dialog still exists.
    abrirConsulta_(*data);
    accept();
}

// Prints what the grid was built from, every consultation included.
void TfrmHistorico::mniImprimirHistoricoClick()
{
    relatorio::mostrar(relatorio::impressoHistorico(transacao_, codigoPaciente_, modelo_->historico()), this);
}

void MostrarHistorico(TfrmPaciente &janela)
{
    // The dialog lives on the stack and runs modally within this call, so the lambda's reference
    // to the window stays valid; the date reaches the window as SQL date text.
    TfrmHistorico historico(
        janela.Transacao(), janela.CodigoPaciente(), janela.LinhasHistorico(),
        [&janela](const QDate &data) { janela.SelecionarConsulta(Formatos::dataSql(data)); }, &janela);
    Modal::executar(historico);
}
