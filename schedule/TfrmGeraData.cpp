/*
 * Asks for the date of a new consultation and accepts the dialog only once that date has passed
 * the checks in DataAceita. The constructor proposes today's session date, selected so that typing
 * replaces it. Confirm reads the text through AvaliaData against the same session date, stores the
 * parsed date and then either accepts or puts focus back on the field. A module-level pointer
 * publishes the one open prompt and is cleared when that prompt is destroyed.
 */
#include "TfrmGeraData.h"

#include "AvaliaData.h"
#include "BotoesConfirmar.h"
#include "common/EnterComoTab.h"
#include "common/Entradas.h"
#include "common/Formatos.h"
#include "common/Mensagens.h"
#include "common/NomesAcessiveis.h"
#include "common/Sessao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Holds the most recently built prompt, or null once that prompt has been destroyed.
TfrmGeraData *g_instancia = nullptr;
}

TfrmGeraData *TfrmGeraData::instancia() { return g_instancia; }

TfrmGeraData::TfrmGeraData(const QDate &nascimento, QWidget *pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), nascimento_(nascimento)
{
    // A second prompt built while one is open takes over this pointer.
    g_instancia = this;
    setObjectName(QStringLiteral("frmGeraData"));
    setWindowTitle(QStringLiteral("Data da Consulta"));

    auto *rotulo = new QLabel(QStringLiteral("Informe a Data da Consulta:"), this);
    rotulo->setObjectName(QStringLiteral("lblData"));
    QFont negrito = rotulo->font();
    negrito.setBold(true);
    rotulo->setFont(negrito);

    txtData = Entradas::campoData(this, QStringLiteral("txtData"), 110);
    txtData->setText(Formatos::data(Sessao::DataAtual().date()));

    const BotoesConfirmar botoes = criarBotoesConfirmar(this);
    btnConfirmar = botoes.confirmar;
    btnCancelar = botoes.cancelar;

    auto *linhaData = new QHBoxLayout;
    linhaData->addWidget(rotulo);
    linhaData->addWidget(txtData);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(linhaData);
    layout->addLayout(botoes.linha);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnConfirmar, &QPushButton::clicked, this, &TfrmGeraData::btnConfirmarClick);
    // Runs after the buttons and field exist, so Enter moves between them in the order they were
    // added.
    instalarEnterComoTab(this);
    NomesAcessiveis::nomearEntradas(this);
    txtData->setFocus();
    txtData->selectAll();
}

// Clears the pointer only if it still names this prompt, so destroying an older prompt never hides
// a newer one.
TfrmGeraData::~TfrmGeraData()
{
    if (g_instancia == this)
        g_instancia = nullptr;
}

void TfrmGeraData::btnConfirmarClick()
{
    const auto resultado = AvaliaData::avaliar(txtData->text(), Sessao::DataAtual().date());
    // Stored before the checks run, so after a refusal DataConsulta() returns the refused date.
    dataConsulta_ = resultado.data;
    // On refusal the dialog stays open with the text selected, ready to be retyped.
    if (!DataAceita(resultado)) {
        txtData->setFocus();
        txtData->selectAll();
        return;
    }
    accept();
}

// The birth-date check comes before the situation is examined. For a birth on 10/03/2020 and a
// typed 01/01/2020, the date is refused outright instead of being offered as a past date. The
// check is skipped when either date is invalid.
bool TfrmGeraData::DataAceita(const AvaliaData::Resultado &resultado)
{
    // The age stored with the consultation would be negative.
    if (resultado.data.isValid() && nascimento_.isValid() && resultado.data < nascimento_) {
        Mensagens::informacao(QStringLiteral("Data da Consulta inválida: anterior à data de nascimento do paciente, "
                                             "em %1.")
                                  .arg(Formatos::data(nascimento_)),
                              this);
        return false;
    }
    switch (resultado.situacao) {
    case AvaliaData::Situacao::Invalida:
        Mensagens::informacao(QStringLiteral("Data Inválida ou não Informada."), this);
        return false;
    case AvaliaData::Situacao::Passado:
        // Returns the user's answer, so declining keeps the dialog open.
        return Mensagens::confirmacao(
            QStringLiteral("A data inserida encontra-se no passado. Deseja continuar assim mesmo?"), this);
    case AvaliaData::Situacao::Futuro:
        return Mensagens::confirmacao(
            QStringLiteral("A data inserida encontra-se no futuro. Deseja continuar assim mesmo?"), this);
    // Today needs no question and falls through to acceptance.
    case AvaliaData::Situacao::Hoje:
        break;
    }
    return true;
}
