/*
 * Edits the payment fields of one CONSULTAS row: date, value, form of payment and notes. The
 * constructor builds the form and calls PreencherPagamento, which reads what is stored in the
 * window's own transaction, commits at once, and proposes the start-up date, the patient's fee or
 * health plan where nothing is stored. btnConfirmarClick checks date, value and form length before
 * gravarEFechar runs GravarPagamento, which updates the row, throws when no row changed and
 * commits last. Any throw leaves the base class to roll back, and the window stays open with what
 * was typed.
 */
#include "TfrmFinanceiro.h"

#include "BotoesConfirmar.h"
#include "common/Cores.h"
#include "common/EnterComoTab.h"
#include "common/Entradas.h"
#include "common/Formatos.h"
#include "common/Mensagens.h"
#include "common/NomesAcessiveis.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The lengths of CON_FOR_P and CON_OBS_P.
constexpr int kTamanhoForma = 20;
constexpr int kTamanhoObs = 2000;

}  // namespace

TfrmFinanceiro::TfrmFinanceiro(db::Database &banco, const QDateTime &dataAtual, int codConsulta,
                               const PadraoPagamento &padrao, QWidget *pai)
    : JanelaGravacao(banco, pai), codConsulta_(codConsulta)
{
    setObjectName(QStringLiteral("frmFinanceiro"));
    setWindowTitle(QStringLiteral("Dados Financeiros da Consulta"));
    Cores::fundoBranco(this);

    auto rotulo = [this](const QString &texto) {
        auto *l = new QLabel(texto, this);
        QFont negrito = l->font();
        negrito.setBold(true);
        l->setFont(negrito);
        return l;
    };

    txtData = Entradas::campoData(this, QStringLiteral("txtData"), 100);

    txtValor = new QLineEdit(this);
    txtValor->setObjectName(QStringLiteral("txtValor"));
    txtValor->setAlignment(Qt::AlignRight);
    txtValor->setFixedWidth(130);
    // Accepts at most two decimals, in the ptBR locale and standard notation, within ±1e12.
    auto *numeros = new QDoubleValidator(-1e12, 1e12, 2, txtValor);
    numeros->setNotation(QDoubleValidator::StandardNotation);
    numeros->setLocale(Formatos::ptBR());
    txtValor->setValidator(numeros);
    // Shown as it is stored: thousands separators, two decimals; empty is 0.
    // A half-typed number ("-", "1.23" pasted) stays as typed, for "Confirmar" to refuse.
    Entradas::aoSair(txtValor, [this] {
        bool numero = false;
        const double valor = Formatos::lerNumero(txtValor->text(), &numero);
        // Text that is neither a number nor blank is left alone, so btnConfirmarClick can point
        // the user back to it.
        if (numero || txtValor->text().trimmed().isEmpty())
            txtValor->setText(Formatos::doisDecimais(valor));
    });

    cboForma = new QComboBox(this);
    cboForma->setObjectName(QStringLiteral("cboForma"));
    // The four fixed forms; any other text enters the list only through DefinirForma.
    cboForma->addItems({QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE"), QStringLiteral("CARTÃO"),
                        QStringLiteral("CONVÊNIO")});
    cboForma->setFixedWidth(180);

    txtObs = new QPlainTextEdit(this);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    // Tab leaves the notes box instead of typing a tab character.
    txtObs->setTabChangesFocus(true);
    Entradas::maiusculas(txtObs);
    Entradas::limitarTamanho(txtObs, kTamanhoObs);
    txtObs->setAccessibleName(QStringLiteral("Observações"));  // it has no caption to be named after

    const BotoesConfirmar botoes = criarBotoesConfirmar(this);
    btnConfirmar = botoes.confirmar;
    btnCancelar = botoes.cancelar;

    auto *campos = new QGridLayout;
    campos->setVerticalSpacing(6);
    campos->addWidget(rotulo(QStringLiteral("DATA DO PAGAMENTO:")), 0, 0);
    campos->addWidget(txtData, 0, 1);
    campos->addWidget(rotulo(QStringLiteral("VALOR PAGO:")), 1, 0);
    campos->addWidget(txtValor, 1, 1);
    campos->addWidget(rotulo(QStringLiteral("FORMA DE PAGAMENTO:")), 2, 0);
    campos->addWidget(cboForma, 2, 1);
    campos->setRowStretch(3, 1);
    auto *direita = new QVBoxLayout;
    direita->setSpacing(6);
    direita->addWidget(txtObs, 1);
    direita->addLayout(botoes.linha);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    layout->addLayout(campos);
    layout->addLayout(direita, 1);
    // 574×117 is the least size; expandedTo grows it when the content needs more, then the size is
    // fixed.
    setFixedSize(QSize(574, 117).expandedTo(minimumSizeHint()));

    // Only "Confirmar" is connected here; criarBotoesConfirmar already made "Cancelar" reject.
    connect(btnConfirmar, &QPushButton::clicked, this, &TfrmFinanceiro::btnConfirmarClick);
    instalarEnterComoTab(this);
    NomesAcessiveis::nomearEntradas(this);

    // Runs after every widget exists, since it writes into all of them.
    PreencherPagamento(dataAtual, padrao);
    txtData->setFocus();
    txtData->selectAll();
}

void TfrmFinanceiro::PreencherPagamento(const QDateTime &dataAtual, const PadraoPagamento &padrao)
{
    db::Query q(transacao_, QStringLiteral("SELECT CON_DAT_B, CON_VAL__, CON_FOR_P, CON_OBS_P FROM CONSULTAS WHERE CON_COD__ = ")
                                + QString::number(codConsulta_));
    q.open();
    const QDate data = q.value(QStringLiteral("CON_DAT_B")).asDate();
    const double valor = q.value(QStringLiteral("CON_VAL__")).asDouble();
    const QString forma = q.value(QStringLiteral("CON_FOR_P")).asString();
    const QString obs = q.value(QStringLiteral("CON_OBS_P")).asString();
    // Nothing stays open on the server while the user types.
    transacao_.commit();

    // A null stored date proposes the date part of dataAtual.
    txtData->setText(Formatos::data(data.isValid() ? data : dataAtual.date()));
    // A stored value of 0 or less counts as not yet paid and proposes the fee parsed from
    // padrao.valor.
    txtValor->setText(Formatos::doisDecimais(valor > 0 ? valor : Formatos::lerNumero(padrao.valor)));
    // A blank stored form proposes the health plan, which DefinirForma adds to the list when it is
    // not there.
    DefinirForma(forma.trimmed().isEmpty() ? padrao.convenio : forma);
    txtObs->setPlainText(obs);
}

// The box accepts only its list, yet shows a stored form or a health plan
// that is not in it: such a text becomes one more item, so it is kept.
void TfrmFinanceiro::DefinirForma(const QString &forma)
{
    // Uppercased so that a stored "cheque" finds the item "CHEQUE".
    const QString texto = forma.toUpper();
    if (texto.isEmpty()) {
        // Index -1 leaves no selection, so currentText is empty.
        cboForma->setCurrentIndex(-1);
        return;
    }
    int indice = cboForma->findText(texto, Qt::MatchExactly);
    // An unknown text is added once; a later call with the same text finds it.
    if (indice < 0) {
        cboForma->addItem(texto);
        indice = cboForma->count() - 1;
    }
    cboForma->setCurrentIndex(indice);
}

void TfrmFinanceiro::btnConfirmarClick()
{
    const QDate data = Formatos::lerData(txtData->text());
    // The date is checked first, and focus moves to the first field refused.
    if (!data.isValid()) {
        Mensagens::informacao(QStringLiteral("Data Inválida ou não Informada."), this);
        txtData->setFocus();
        return;
    }
    // A half-typed number must not pass for 0.
    bool numero = false;
    Formatos::lerNumero(txtValor->text(), &numero);
    // Blank passes: GravarPagamento then writes it as 0.
    if (!numero && !txtValor->text().trimmed().isEmpty()) {
        Mensagens::informacao(QStringLiteral("O Valor Informado é Inválido."), this);
        txtValor->setFocus();
        return;
    }
    // A health plan may be longer than a form of payment can be: the server
    // would refuse it and the payment would be lost with the window.
    if (cboForma->currentText().size() > kTamanhoForma) {
        Mensagens::informacao(QStringLiteral("Impossível Continuar. A forma de pagamento \"%1\" tem mais de %2 "
                                             "caracteres: escolha uma forma da lista e anote o convênio nas "
                                             "observações.")
                                  .arg(cboForma->currentText())
                                  .arg(kTamanhoForma),
                              this);
        cboForma->setFocus();
        return;
    }
    // The lambda holds `data` by reference; gravarEFechar runs it before returning, while `data`
    // is still alive.
    gravarEFechar(QStringLiteral("Ocorreu um erro durante o processo. O Pagamento da Consulta não foi Efetuado."),
                  [&] { GravarPagamento(data); });
}

void TfrmFinanceiro::GravarPagamento(const QDate &data)
{
    db::Query q(transacao_, QStringLiteral("UPDATE CONSULTAS SET CON_DAT_B = :DATA, CON_VAL__ = :VALOR, CON_FOR_P = "
                                           ":FORMA, CON_OBS_P = :OBS WHERE CON_COD__ = ")
                                + QString::number(codConsulta_));
    q.bind(QStringLiteral("DATA"), data);
    // The text is parsed again here, already checked by btnConfirmarClick.
    q.bind(QStringLiteral("VALOR"), Formatos::lerNumero(txtValor->text()));
    q.bind(QStringLiteral("FORMA"), cboForma->currentText());
    q.bind(QStringLiteral("OBS"), txtObs->toPlainText());
    q.exec();
    // An update of no row (the consultation deleted at another workstation) is no payment.
    if (q.rowsAffected() == 0)
        throw db::DbError(QStringLiteral("A consulta não existe mais: foi excluída em outra estação."));
    // Commit comes after the row count check, so a throw above leaves the update uncommitted for
    // gravarEFechar to roll back.
    transacao_.commit();
}
