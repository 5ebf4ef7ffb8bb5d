/*
 * Lets the user pick a period for the next-appointments search, and a period and a payment form
 * for the financial one, then prints either as a report. Each print button first checks its two
 * date fields through LePeriodo, then runs the search through Pesquisa, which rolls the dialog's
 * own transaction back before the report is shown, on success or failure. The window is a
 * fixed-size dialog, left through its own button.
 */
#include "TfrmPesquisas.h"

#include "Impressos.h"
#include "Pesquisas.h"
#include "common/Cores.h"
#include "common/EnterComoTab.h"
#include "common/Entradas.h"
#include "common/Formatos.h"
#include "common/Mensagens.h"
#include "common/NomesAcessiveis.h"
#include "common/Sessao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A date field with the date mask, given a function returning the session's current date for its
// correction on leaving, 100 px wide; `nome` becomes its object name.
QLineEdit *campoData(QWidget *pai, const char *nome)
{
    auto *c = new QLineEdit(pai);
    c->setObjectName(QLatin1String(nome));
    Entradas::mascaraData(c);
    Entradas::corrigeDataAoSair(c, [] { return Sessao::DataAtual().date(); });
    c->setFixedWidth(100);
    return c;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Enter presses the focused button; it must not fall to a default one.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// CustomizeWindowHint with only the title hint leaves the title bar without its close, minimize
// and maximize buttons; the transaction is built on `banco`.
TfrmPesquisas::TfrmPesquisas(db::Database &banco, QWidget *pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), transacao_(banco)
{
    setObjectName(QStringLiteral("frmPesquisas"));
    setWindowTitle(QStringLiteral("Pesquisas de Consultas / Financeiro"));
    Cores::fundoBranco(this);

    auto *consultas = new QGroupBox(QStringLiteral(" Próximas Consultas   "), this);
    txtConsultaI = campoData(consultas, "txtConsultaI");
    txtConsultaF = campoData(consultas, "txtConsultaF");
    btnImprimeConsulta = botao(consultas, "btnImprimeConsulta", QStringLiteral("Imprimir Pesquisa"));
    auto *formConsultas = new QFormLayout;
    formConsultas->addRow(QStringLiteral("DATA INICIAL:"), txtConsultaI);
    formConsultas->addRow(QStringLiteral("DATA FINAL:"), txtConsultaF);
    auto *caixaConsultas = new QHBoxLayout(consultas);
    caixaConsultas->addLayout(formConsultas);
    caixaConsultas->addStretch();
    caixaConsultas->addWidget(btnImprimeConsulta, 0, Qt::AlignBottom);

    auto *financeiro = new QGroupBox(QStringLiteral(" Financeiro   "), this);
    txtFinanceiroI = campoData(financeiro, "txtFinanceiroI");
    txtFinanceiroF = campoData(financeiro, "txtFinanceiroF");
    txtForma = new QComboBox(financeiro);
    txtForma->setObjectName(QStringLiteral("txtForma"));
    txtForma->addItems({relatorio::kTodasAsFormas, QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE"),
                        QStringLiteral("CARTÃO"), QStringLiteral("CONVÊNIO")});
    txtForma->setFixedWidth(120);
    btnImprimeFinanceiro = botao(financeiro, "btnImprimeFinanceiro", QStringLiteral("Imprimir Pesquisa"));
    auto *formFinanceiro = new QFormLayout;
    formFinanceiro->addRow(QStringLiteral("DATA INICIAL:"), txtFinanceiroI);
    formFinanceiro->addRow(QStringLiteral("DATA FINAL:"), txtFinanceiroF);
    formFinanceiro->addRow(QStringLiteral("FORMA PAGTO:"), txtForma);
    auto *caixaFinanceiro = new QHBoxLayout(financeiro);
    caixaFinanceiro->addLayout(formFinanceiro);
    caixaFinanceiro->addStretch();
    caixaFinanceiro->addWidget(btnImprimeFinanceiro, 0, Qt::AlignBottom);

    btnSair = botao(this, "btnSair", QStringLiteral("Voltar ao Menu Principal"));
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnSair);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(12);
    layout->addWidget(consultas);
    layout->addWidget(financeiro);
    layout->addLayout(rodape);
    // The dialog keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (QPushButton *b : {btnImprimeConsulta, btnImprimeFinanceiro, btnSair})
        b->setMinimumWidth(150);

    connect(btnImprimeConsulta, &QPushButton::clicked, this, &TfrmPesquisas::btnImprimeConsultaClick);
    connect(btnImprimeFinanceiro, &QPushButton::clicked, this, &TfrmPesquisas::btnImprimeFinanceiroClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    instalarEnterComoTab(this);
    NomesAcessiveis::nomearEntradas(this);
    txtConsultaI->setFocus();
}

bool TfrmPesquisas::LePeriodo(QLineEdit *inicial, QLineEdit *final, QDate &di, QDate &df)
{
    // Shows the message, moves focus to the field and yields false, so each failed check can
    // return it directly.
    auto recusa = [this](QLineEdit *campo, const QString &mensagem) {
        Mensagens::informacao(mensagem, this);
        campo->setFocus();
        return false;
    };
    di = Formatos::lerData(inicial->text());
    if (!di.isValid())
        return recusa(inicial, QStringLiteral("Data Inicial Inválida ou não Informada."));
    df = Formatos::lerData(final->text());
    if (!df.isValid())
        return recusa(final, QStringLiteral("Data Final Inválida ou não Informada."));
    // Equal dates pass as a one-day period; an end before the start is refused with focus on the
    // initial field.
    if (df < di)
        return recusa(inicial, QStringLiteral("Data Inicial menor que a Data Final."));
    return true;
}

relatorio::Impresso TfrmPesquisas::Pesquisa(const std::function<relatorio::Impresso()> &ler)
{
    try {
        relatorio::Impresso impresso = ler();
        // The search only reads, so success rolls back too, and no transaction stays open while
        // the report is shown.
        transacao_.rollback();
        return impresso;
    } catch (...) {
        // Rolled back only while still active; the exception is then rethrown unchanged.
        if (transacao_.isActive())
            transacao_.rollback();
        throw;
    }
}

void TfrmPesquisas::btnImprimeConsultaClick()
{
    QDate di, df;
    if (LePeriodo(txtConsultaI, txtConsultaF, di, df))
        relatorio::mostrar(Pesquisa([&] { return relatorio::impressoConsultas(transacao_, di, df); }), this);
}

void TfrmPesquisas::btnImprimeFinanceiroClick()
{
    QDate di, df;
    if (!LePeriodo(txtFinanceiroI, txtFinanceiroF, di, df))
        return;
    // The form is read once, before the search starts.
    const QString forma = txtForma->currentText();
    relatorio::mostrar(Pesquisa([&] { return relatorio::impressoFinanceiro(transacao_, di, df, forma); }), this);
}
