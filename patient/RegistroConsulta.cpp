/*
 * Reads and writes the CONSULTAS rows behind the patient's consultation sheet, always inside a
 * transaction the caller owns; nothing here commits. The sheet's row table, Ficha::linhas(),
 * drives both directions: each row names its column, so a read turns every column into cell text
 * with Ficha::texto, and a save binds Ficha::valorGravado of every cell under that column's
 * parameter. inserir creates a consultation that takes the cardápio and copies the plan lines of
 * the patient's newest consultation, and travar locks one row for editing.
 */
#include "RegistroConsulta.h"

#include "common/Formatos.h"
#include "db/Database.h"

#include <QStringList>

namespace consulta {

namespace {

// Builds one "column = :column" assignment per sheet row, with the parameter named after its
// column, plus the cardápio. gravar binds each value by the same column name, so a row added to
// the table is also saved, with no change here.
QString textoAtualiza()
{
    QStringList atribuicoes;
    for (const Ficha::Linha &l : Ficha::linhas())
        atribuicoes << QStringLiteral("%1 = :%1").arg(QLatin1String(l.coluna));
    atribuicoes << QStringLiteral("CON_CAR__ = :CON_CAR__");
    return QStringLiteral("UPDATE CONSULTAS SET\n") + atribuicoes.join(QStringLiteral(",\n"))
           + QStringLiteral("\nWHERE CON_COD__ = :CON_COD__");
}

}  // namespace

QList<Registro> lerUltimas(db::Transaction &tr, int paciente, const QDate &ate)
{
    // An invalid `ate` leaves the filter empty, so the read draws on all of the patient's
    // consultations.
    const QString filtro = ate.isValid() ? QStringLiteral("AND CON_DAT__ <= '") + Formatos::dataSql(ate) + QLatin1Char('\'')
                                         : QString();
    // FIRST 4 applies after the ordering, so it yields the four newest; consultations of the same
    // date go to the higher code first.
    db::Query q(tr, QStringLiteral("SELECT FIRST 4  * FROM CONSULTAS WHERE CON_PAC__ = :PAC_COD__\n") + filtro
                        + QStringLiteral("\nORDER BY CON_DAT__ DESC, CON_COD__ DESC;"));
    q.bind(QStringLiteral("PAC_COD__"), paciente);
    QList<Registro> r;
    for (q.open(); !q.eof(); q.next()) {
        Registro c;
        c.codigo = q.value(QStringLiteral("CON_COD__")).asInt();
        c.data = q.value(QStringLiteral("CON_DAT__")).asDate();
        c.cardapio = q.value(QStringLiteral("CON_CAR__")).asString();
        for (const Ficha::Linha &l : Ficha::linhas())
            c[l.campo] = Ficha::texto(l, q.value(QLatin1String(l.coluna)));
        r.append(c);
    }
    return r;
}

void gravar(db::Transaction &tr, const Registro &r)
{
    db::Query q(tr, textoAtualiza());
    for (const Ficha::Linha &l : Ficha::linhas())
        q.bind(QLatin1String(l.coluna), Ficha::valorGravado(l, r[l.campo]));
    q.bind(QStringLiteral("CON_CAR__"), r.cardapio);
    q.bind(QStringLiteral("CON_COD__"), r.codigo);
    q.exec();
    // Another workstation may have deleted the consultation meanwhile: an
    // update of nothing must not pass for a save.
    if (q.rowsAffected() == 0)
        throw db::DbError(QStringLiteral("A consulta não existe mais: foi excluída em outra estação."));
}

int inserir(db::Transaction &tr, int paciente, const QDate &nascimento, const QDate &data)
{
    int anterior = 0;
    QString cardapio;
    {
        // Among consultations of the latest date, the newest one.
        db::Query q(tr, QStringLiteral("SELECT FIRST 1 CON_COD__, CON_CAR__ FROM CONSULTAS WHERE CON_PAC__ = %1"
                                       " ORDER BY CON_DAT__ DESC, CON_COD__ DESC")
                            .arg(paciente));
        q.open();
        // With no earlier consultation, anterior stays 0 and cardapio stays empty: no plan is
        // copied below, and the default cardápio is stored.
        if (!q.eof()) {
            anterior = q[QStringLiteral("CON_COD__")].asInt();
            cardapio = q[QStringLiteral("CON_CAR__")].asString();
        }
    }
    // The new code comes from the generator, so it is known before the insert and can key the plan
    // copy further down.
    const int codigo =
        db::Query::scalar(tr, QStringLiteral("SELECT GEN_ID(GEN_CONSULTAS_ID,1) AS CODIGO FROM RDB$DATABASE")).asInt();

    db::Query idade(tr, QStringLiteral("SELECT IDADE FROM SP_RETORNA_IDADE(:NASCIMENTO, :DATA_BASE)"));
    // An invalid birth date is bound as NULL. When the procedure returns no row, the stored age is
    // 0.
    idade.bind(QStringLiteral("NASCIMENTO"), nascimento.isValid() ? QVariant(nascimento) : QVariant());
    idade.bind(QStringLiteral("DATA_BASE"), data);
    idade.open();
    const double anos = idade.eof() ? 0.0 : idade[QStringLiteral("IDADE")].asDouble();
    idade.close();

    db::Query insere(tr, QStringLiteral("INSERT INTO CONSULTAS\n"
                                        "(CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__)\n"
                                        "VALUES (%1, %2, '%3', :IDADE, :CON_CAR__)")
                             .arg(codigo)
                             .arg(paciente)
                             .arg(Formatos::dataSql(data)));
    insere.bind(QStringLiteral("IDADE"), anos);
    // A blank cardápio, whether there was no earlier consultation or its cardápio was empty, falls
    // back to "PADRÃO".
    insere.bind(QStringLiteral("CON_CAR__"), cardapio.trimmed().isEmpty() ? QStringLiteral("PADRÃO") : cardapio);
    insere.exec();

    if (anterior != 0)
        // In line-code order, so the copy lists each meal as the original did.
        db::Query(tr, QStringLiteral("INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__)\n"
                                     "SELECT %1, PLA_REF__, PLA_ITE__, PLA_QTD__ FROM CONSULTAS_PLANO\n"
                                     "WHERE PLA_CON__ = %2 ORDER BY PLA_COD__")
                          .arg(codigo)
                          .arg(anterior))
            .exec();
    return codigo;
}

void excluir(db::Transaction &tr, int codigo)
{
    db::Query(tr, QStringLiteral("DELETE FROM CONSULTAS WHERE CON_COD__ = %1").arg(codigo)).exec();
}

db::Trava travar(db::Transaction &tr, int codigo)
{
    return db::travar(tr, QStringLiteral("SELECT CON_COD__ FROM CONSULTAS WHERE CON_COD__ = :CON_COD__ WITH LOCK"),
                      {{QStringLiteral("CON_COD__"), codigo}});
}

}  // namespace consulta
