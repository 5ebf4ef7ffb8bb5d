/*
 * Builds the "Finalizar Consulta" chooser: a shadowed title over three equal buttons. "Agendar
 * Nova Consulta" opens TfrmProximaConsulta for the patient, "Incluir Financeiro" opens
 * TfrmFinanceiro for the consultation with the default payment, and "Retornar" rejects. Each child
 * window lives on the stack of its click handler and runs modally through Modal::executar. Neither
 * handler closes the chooser, so the user may schedule and register the payment in turn before
 * returning.
 */
#include "TfrmConfirmaConsulta.h"

#include "TfrmProximaConsulta.h"
#include "common/EnterComoTab.h"
#include "common/Mensagens.h"
#include "common/Modal.h"
#include "common/Protegido.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmConfirmaConsulta::TfrmConfirmaConsulta(db::Database &banco, const QDateTime &dataAtual, int codConsulta,
                                           int codPaciente, std::optional<PadraoPagamento> padraoPagamento,
                                           QWidget *pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      banco_(banco),
      dataAtual_(dataAtual),
      codConsulta_(codConsulta),
      codPaciente_(codPaciente),
      padraoPagamento_(std::move(padraoPagamento))
{
    setObjectName(QStringLiteral("frmConfirmaConsulta"));
    setWindowTitle(QStringLiteral("Finalizar Consulta"));

    auto *titulo = new QLabel(QStringLiteral("O que você deseja fazer ???"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    QFont grande = titulo->font();
    grande.setPointSize(20);
    grande.setBold(true);
    titulo->setFont(grande);
    auto *sombra = new QGraphicsDropShadowEffect(titulo);
    sombra->setOffset(2, 2);
    sombra->setBlurRadius(3);
    sombra->setColor(Qt::gray);
    titulo->setGraphicsEffect(sombra);

    auto botao = [this](const QString &nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(nome);
        // Enter presses the focused button; it must not fall to a default one.
        b->setAutoDefault(false);
        QFont negrito = b->font();
        negrito.setPointSize(11);
        negrito.setBold(true);
        b->setFont(negrito);
        return b;
    };
    btnAgendar = botao(QStringLiteral("btnAgendar"), QStringLiteral("Agendar Nova Consulta"));
    btnFinanceiro = botao(QStringLiteral("btnFinanceiro"), QStringLiteral("Incluir Financeiro"));
    btnRetornar = botao(QStringLiteral("btnRetornar"), QStringLiteral("Retornar"));
    // Enabled only with a default payment; btnFinanceiroClick dereferences padraoPagamento_ and
    // relies on this.
    btnFinanceiro->setEnabled(padraoPagamento_.has_value());

    // Three equal buttons, as wide as the longest caption needs.
    const int largura = std::max(190, btnAgendar->fontMetrics().horizontalAdvance(btnAgendar->text()) + 30);
    auto *botoes = new QHBoxLayout;
    botoes->setSpacing(10);
    for (QPushButton *b : {btnAgendar, btnFinanceiro, btnRetornar}) {
        b->setFixedSize(largura, 64);
        botoes->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addWidget(titulo);
    layout->addLayout(botoes);
    // The window takes exactly the size its content needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A window that cannot open (its reading refused) reports in the error
    // box; the chooser stays open.
    connect(btnAgendar, &QPushButton::clicked, this, [this] { protegido([this] { btnAgendarClick(); }, this); });
    // Both handlers run inside protegido, so a window failing while it opens is reported without
    // leaving the chooser.
    connect(btnFinanceiro, &QPushButton::clicked, this, [this] { protegido([this] { btnFinanceiroClick(); }, this); });
    // Escape reaches QDialog::reject from any control: the same as "Retornar".
    connect(btnRetornar, &QPushButton::clicked, this, &QDialog::reject);
    instalarEnterComoTab(this);
    // Focus starts on scheduling, the first choice.
    btnAgendar->setFocus();
}

void TfrmConfirmaConsulta::btnAgendarClick()
{
    // The window exists only during the modal run and is destroyed when this method returns.
    TfrmProximaConsulta janela(banco_, dataAtual_, codPaciente_, this);
    Modal::executar(janela);
}

void TfrmConfirmaConsulta::btnFinanceiroClick()
{
    // With no consultation (code 0) there is no row to pay, so nothing opens.
    if (codConsulta_ <= 0) {
        Mensagens::informacao(QStringLiteral("Impossível Continuar. Não existe uma Consulta para esse Paciente."), this);
        return;
    }
    // The disabled button guarantees padraoPagamento_ holds a value here.
    TfrmFinanceiro janela(banco_, dataAtual_, codConsulta_, *padraoPagamento_, this);
    Modal::executar(janela);
}
