/*
 * Seeds rows with fixed filler columns and reads stored values back as flat strings, so a test
 * compares the database's final state with one QCOMPARE. The inserters and registrarPagamento
 * write through executar with named binds; agendamento and pagamento open their own local
 * transaction and query on the given database. transacoesAbertas lets a test check that the
 * windows under test left no transaction open on their connection. controle and clicar find a
 * child widget by object name and type, and abort the whole test run through qFatal when it is
 * missing.
 */
#pragma once

// What the scheduling and payment tests share: the start-up date, rows put
// straight into the database, controls by name, and what the database holds.

#include "Fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace vmtest {

// DataAtual of every test: the server's clock at start-up.
inline const QDateTime kDataAtual(QDate(2024, 5, 10), QTime(9, 30, 45));

// Inclusion date, birth date, sex and colour are fixed literals; the fee, plan, next date and next
// time default to an empty QVariant for tests that leave them unset.
inline void inserirPaciente(db::Database &banco, int codigo, const QString &nome, const QVariant &valor = {},
                            const QVariant &convenio = {}, const QVariant &proxima = {}, const QVariant &hora = {})
{
    executar(banco,
             QStringLiteral("INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_NAS__, PAC_SEX__, PAC_COR__, "
                            "PAC_VAL__, PAC_CON__, PAC_CON_P, PAC_CON_H) "
                            "VALUES (:C, '2020-01-02', :N, '1990-06-01', 'F', 'BRANCO', :V, :CV, :P, :H)"),
             {{"C", codigo}, {"N", nome}, {"V", valor}, {"CV", convenio}, {"P", proxima}, {"H", hora}});
}

// Age 33 and 'PADRÃO' are filler; code, patient and date are free, so a higher code may carry an
// earlier date.
inline void inserirConsulta(db::Database &banco, int codigo, int paciente, const QDate &data)
{
    executar(banco,
             QStringLiteral("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__) "
                            "VALUES (:C, :P, :D, 33, 'PADRÃO')"),
             {{"C", codigo}, {"P", paciente}, {"D", data}});
}

// An UPDATE and not an insert: the consultation must already exist, and with no such code the
// statement matches no row.
inline void registrarPagamento(db::Database &banco, int consulta, const QVariant &data, const QVariant &valor,
                               const QVariant &forma, const QVariant &obs)
{
    executar(banco,
             QStringLiteral("UPDATE CONSULTAS SET CON_DAT_B = :D, CON_VAL__ = :V, CON_FOR_P = :F, CON_OBS_P = :O "
                            "WHERE CON_COD__ = :C"),
             {{"C", consulta}, {"D", data}, {"V", valor}, {"F", forma}, {"O", obs}});
}

// "dd/mm/yyyy hh:mm:ss" of the stored appointment, blank parts for NULL.
inline QString agendamento(db::Database &banco, int paciente)
{
    db::Transaction tr(banco);
    db::Query q(tr, QStringLiteral("SELECT PAC_CON_P, PAC_CON_H FROM PACIENTES WHERE PAC_COD__ = :C"));
    q.bind(QStringLiteral("C"), paciente);
    q.open();
    // For an appointment on 2024-06-03 at 14:15 this gives "03/06/2024 14:15:00".
    return q[QStringLiteral("PAC_CON_P")].asDate().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ')
        + q[QStringLiteral("PAC_CON_H")].asTime().toString(QStringLiteral("HH:mm:ss"));
}

// The stored payment as "date|amount|form|notes", empty parts for NULL.
inline QString pagamento(db::Database &banco, int consulta)
{
    db::Transaction tr(banco);
    db::Query q(tr, QStringLiteral("SELECT CON_DAT_B, CON_VAL__, CON_FOR_P, CON_OBS_P FROM CONSULTAS WHERE CON_COD__ = :C"));
    q.bind(QStringLiteral("C"), consulta);
    q.open();
    // The null check keeps NULL apart from zero: NULL gives an empty part, 0 gives "0", and 1500
    // gives "1500", not "1.500,00".
    const QString valor = q[QStringLiteral("CON_VAL__")].isNull() ? QString()
                                                                   : QString::number(q[QStringLiteral("CON_VAL__")].asDouble());
    // A consultation with no payment joins to "|||", the kNuncaPago constant of the payment tests.
    return QStringList{q[QStringLiteral("CON_DAT_B")].asDate().toString(QStringLiteral("dd/MM/yyyy")), valor,
                       q[QStringLiteral("CON_FOR_P")].asString(), q[QStringLiteral("CON_OBS_P")].asString()}
        .join(QLatin1Char('|'));
}

// Transactions this attachment holds, besides the one that asks.
inline int transacoesAbertas(db::Database &banco)
{
    // MON$TRANSACTIONS is Firebird's monitoring table; CURRENT_CONNECTION limits the count to this
    // attachment, so 0 means every other transaction on it has ended.
    return consultar(banco, QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
               .asInt()
        - 1;
}

template <typename T = QLineEdit>
T *controle(QWidget &janela, const QString &nome)
{
    // findChild searches recursively and returns the first child with both this type and this
    // name. The default type QLineEdit lets text boxes be fetched without a template argument.
    T *c = janela.findChild<T *>(nome);
    if (!c)
        qFatal("no control %s", qPrintable(nome));
    return c;
}

// click() runs the button's connected slots before returning, so the checks after clicar see what
// its handlers did.
inline void clicar(QWidget &janela, const QString &nome) { controle<QPushButton>(janela, nome)->click(); }

}  // namespace vmtest
