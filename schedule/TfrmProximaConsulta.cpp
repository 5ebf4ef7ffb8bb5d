/*
 * Edits a patient's single next appointment, held in two columns of that patient's row. The
 * constructor reads the stored date and time inside the window's transaction and commits right
 * away. It falls back to the start-up date and time when either stored value is missing. Confirm
 * checks the date first and then the time, then hands the update to gravarEFechar.
 * GravarAgendamento treats an update that matched no row as an error, so it never commits.
 */
#include "TfrmProximaConsulta.h"

#include "BotoesConfirmar.h"
#include "common/EnterComoTab.h"
#include "common/Entradas.h"
#include "common/Formatos.h"
#include "common/Mensagens.h"
#include "common/NomesAcessiveis.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The date and the time default independently. A stored date with no stored time shows that date
// with the start-up time of day.
TfrmProximaConsulta::TfrmProximaConsulta(db::Database &banco, const QDateTime &dataAtual, int codPaciente,
                                         QWidget *pai)
    : JanelaGravacao(banco, pai), codPaciente_(codPaciente)
{
    setObjectName(QStringLiteral("frmProximaConsulta"));
    setWindowTitle(QStringLiteral("Próxima Consulta"));

    auto *rotulo = new QLabel(QStringLiteral("PRÓXIMA CONSULTA:"), this);
    rotulo->setObjectName(QStringLiteral("lblProximaConsulta"));
    QFont negrito = rotulo->font();
    negrito.setBold(true);
    rotulo->setFont(negrito);

    // Fixed width and a time mask keep the time box compact beside the date box.
    txtData = Entradas::campoData(this, QStringLiteral("txtData"), 100);
    txtHora = new QLineEdit(this);
    txtHora->setObjectName(QStringLiteral("txtHora"));
    Entradas::mascaraHora(txtHora);
    txtHora->setAlignment(Qt::AlignCenter);
    txtHora->setFixedWidth(60);

    const BotoesConfirmar botoes = criarBotoesConfirmar(this);
    btnConfirmar = botoes.confirmar;
    btnCancelar = botoes.cancelar;

    auto *linha = new QHBoxLayout;
    linha->addWidget(rotulo);
    linha->addWidget(txtData);
    linha->addWidget(txtHora);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(linha);
    layout->addLayout(botoes.linha);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnConfirmar, &QPushButton::clicked, this, &TfrmProximaConsulta::btnConfirmarClick);
    instalarEnterComoTab(this);
    NomesAcessiveis::nomearEntradas(this);

    // The key is placed straight into the text as a number. Only the first row's two columns are
    // read.
    db::Query q(transacao_, QStringLiteral("SELECT PAC_CON_P, PAC_CON_H FROM PACIENTES WHERE PAC_COD__ = ")
                                + QString::number(codPaciente_));
    q.open();
    const QDate data = q.value(QStringLiteral("PAC_CON_P")).asDate();
    const QTime hora = q.value(QStringLiteral("PAC_CON_H")).asTime();
    // Nothing stays open on the server while the user types.
    transacao_.commit();
    // An invalid date, which includes a null column, counts as absent and is replaced by the
    // default.
    txtData->setText(Formatos::data(data.isValid() ? data : dataAtual.date()));
    txtHora->setText(Formatos::hora(hora.isValid() ? hora : dataAtual.time()));

    txtData->setFocus();
    txtData->selectAll();
}

// The date is checked before the time, so with both wrong only the date message shows and focus
// goes to the date box.
void TfrmProximaConsulta::btnConfirmarClick()
{
    const QDate data = Formatos::lerData(txtData->text());
    if (!data.isValid()) {
        Mensagens::informacao(QStringLiteral("Data Inválida ou não Informada."), this);
        txtData->setFocus();
        return;
    }
    const QTime hora = Formatos::lerHora(txtHora->text());
    if (!hora.isValid()) {
        Mensagens::informacao(QStringLiteral("Hora Inválida ou não Informada."), this);
        txtHora->setFocus();
        return;
    }
    // The lambda captures the checked date and time by reference and is called inside
    // gravarEFechar with the message given here.
    gravarEFechar(QStringLiteral("Ocorreu um erro durante o processo. A Consulta não foi Agendada."),
                  [&] { GravarAgendamento(data, hora); });
}

// Runs in the window's transaction. A thrown DbError leaves the commit below unreached.
void TfrmProximaConsulta::GravarAgendamento(const QDate &data, const QTime &hora)
{
    db::Query q(transacao_, QStringLiteral("UPDATE PACIENTES SET PAC_CON_P = :DATA, PAC_CON_H = :HORA WHERE PAC_COD__ = ")
                                + QString::number(codPaciente_));
    // Binds both values, replacing any appointment already stored for this patient.
    q.bind(QStringLiteral("DATA"), data);
    q.bind(QStringLiteral("HORA"), hora);
    q.exec();
    // An update of no row (the patient deleted at another workstation) is no appointment.
    if (q.rowsAffected() == 0)
        throw db::DbError(QStringLiteral("O paciente não existe mais: foi excluído em outra estação."));
    // Commits only after one or more rows were updated.
    transacao_.commit();
}
