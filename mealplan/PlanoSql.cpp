/*
 * Builds the statement set for each owner of a plan: consultation lines in CONSULTAS_PLANO and
 * template lines in DIETAS_ITENS. Both list statements alias their columns to the same PLA_ names
 * and both totals statements to the same PLA_*_T names, so PainelPlano reads either set the same
 * way; only the parameter and bind names differ, and they are kept in Sql beside the statements.
 * sql() builds each set once.
 */
#include "PlanoSql.h"

#include <QStringList>

namespace plano {

namespace {

// Joins the pieces with newlines; they are read as UTF-8 because of the accented unit text.
QString linhas(std::initializer_list<const char *> partes)
{
    QStringList l;
    for (const char *p : partes)
        l << QString::fromUtf8(p);
    return l.join(QLatin1Char('\n'));
}

Sql consulta()
{
    Sql s;
    // Each nutrient is the reference value per portion times the line's quantity (quantity 2 and
    // 80 calories give 160); rows come ordered by meal, then by line code.
    s.lista = linhas({"SELECT",
                      "PLA.PLA_COD__,",
                      "PLA.PLA_CON__,",
                      "PLA.PLA_REF__,",
                      "PLA.PLA_ITE__,",
                      "(SELECT REF_DES__ FROM REFERENCIAS WHERE REF_COD__ = PLA.PLA_ITE__) AS PLA_ITE_D,",
                      "('PORÇÃO(ÕES)') AS PLA_UNI__,",
                      "(SELECT REF_CAL__ FROM REFERENCIAS WHERE REF_COD__ = PLA.PLA_ITE__) * PLA.PLA_QTD__ AS PLA_CAL__,",
                      "(SELECT REF_CAR__ FROM REFERENCIAS WHERE REF_COD__ = PLA.PLA_ITE__) * PLA.PLA_QTD__ AS PLA_CAR__,",
                      "(SELECT REF_GOR__ FROM REFERENCIAS WHERE REF_COD__ = PLA.PLA_ITE__) * PLA.PLA_QTD__ AS PLA_GOR__,",
                      "(SELECT REF_PRO__ FROM REFERENCIAS WHERE REF_COD__ = PLA.PLA_ITE__) * PLA.PLA_QTD__ AS PLA_PRO__,",
                      "(SELECT REF_FER__ FROM REFERENCIAS WHERE REF_COD__ = PLA.PLA_ITE__) * PLA.PLA_QTD__ AS PLA_FER__,",
                      "PLA.PLA_QTD__",
                      "FROM",
                      "CONSULTAS_PLANO PLA",
                      "WHERE",
                      "PLA.PLA_CON__ = :CON_COD__",
                      "ORDER BY 3, 1"});
    s.parametroLista = QStringLiteral("CON_COD__");
    // The meal text is one of our fixed texts, yet it goes in a parameter:
    // the statement text stays the same for every meal.
    s.procura = QStringLiteral("SELECT PLA_COD__ FROM CONSULTAS_PLANO WHERE PLA_REF__ = :REF AND PLA_ITE__ = :ITE "
                               "AND PLA_CON__ = :DONO");
    // A new line starts with one portion, which InsereGrupo then raises by 1 per click.
    s.insere = QStringLiteral("INSERT INTO CONSULTAS_PLANO(PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__)\n"
                              "VALUES(:PLA_CON__, :PLA_REF__, :PLA_ITE__, 1)");
    s.insereDono = QStringLiteral("PLA_CON__");
    s.insereRefeicao = QStringLiteral("PLA_REF__");
    s.insereGrupo = QStringLiteral("PLA_ITE__");
    s.incrementaCodigo = QStringLiteral("PLA_COD__");
    s.incrementa = QStringLiteral("UPDATE CONSULTAS_PLANO SET PLA_QTD__ = PLA_QTD__ + 1 WHERE PLA_COD__ = :PLA_COD__");
    // Ends in "= " so the caller appends the line code.
    s.exclui = QStringLiteral("DELETE FROM CONSULTAS_PLANO WHERE PLA_COD__ = ");
    // The inner join leaves out lines whose item has no REFERENCIAS row, while the list's
    // subqueries keep them with null values.
    s.totais = linhas({"SELECT SUM(PLA_QTD__*REF_CAL__) AS PLA_CAL_T, SUM(PLA_QTD__*REF_CAR__) AS PLA_CAR_T, "
                       "SUM(PLA_QTD__*REF_GOR__) AS PLA_GOR_T,",
                       "SUM(PLA_QTD__*REF_PRO__) AS PLA_PRO_T, SUM(PLA_QTD__*REF_FER__) AS PLA_FER_T",
                       "FROM CONSULTAS_PLANO INNER JOIN REFERENCIAS ON (PLA_ITE__ = REF_COD__) WHERE PLA_CON__ = :CONSULTA"});
    s.parametroTotais = QStringLiteral("CONSULTA");
    return s;
}

Sql modelo()
{
    Sql s;
    // Template lines are ordered by line code alone.
    s.lista = linhas({"SELECT",
                      "DIT_COD__ AS PLA_COD__,",
                      "DIT_DIE__ AS PLA_CON__,",
                      "DIT_REF__ AS PLA_REF__,",
                      "DIT_ITE__ AS PLA_ITE__,",
                      "(SELECT REF_DES__ FROM REFERENCIAS WHERE REF_COD__ = DIETAS_ITENS.DIT_ITE__) AS PLA_ITE_D,",
                      "('PORÇÃO(ÕES)') AS PLA_UNI__,",
                      "(SELECT REF_CAL__ FROM REFERENCIAS WHERE REF_COD__ = DIETAS_ITENS.DIT_ITE__) * DIETAS_ITENS.DIT_QTD__ AS PLA_CAL__,",
                      "(SELECT REF_CAR__ FROM REFERENCIAS WHERE REF_COD__ = DIETAS_ITENS.DIT_ITE__) * DIETAS_ITENS.DIT_QTD__ AS PLA_CAR__,",
                      "(SELECT REF_GOR__ FROM REFERENCIAS WHERE REF_COD__ = DIETAS_ITENS.DIT_ITE__) * DIETAS_ITENS.DIT_QTD__ AS PLA_GOR__,",
                      "(SELECT REF_PRO__ FROM REFERENCIAS WHERE REF_COD__ = DIETAS_ITENS.DIT_ITE__) * DIETAS_ITENS.DIT_QTD__ AS PLA_PRO__,",
                      "(SELECT REF_FER__ FROM REFERENCIAS WHERE REF_COD__ = DIETAS_ITENS.DIT_ITE__) * DIETAS_ITENS.DIT_QTD__ AS PLA_FER__,",
                      "DIETAS_ITENS.DIT_QTD__ AS PLA_QTD__",
                      "FROM",
                      "DIETAS_ITENS",
                      "WHERE",
                      "DIETAS_ITENS.DIT_DIE__ = :DIE_COD__",
                      "ORDER BY 1"});
    s.parametroLista = QStringLiteral("DIE_COD__");
    s.procura = QStringLiteral("SELECT DIT_COD__ FROM DIETAS_ITENS WHERE DIT_REF__ = :REF AND DIT_ITE__ = :ITE "
                               "AND DIT_DIE__ = :DONO");
    // As for consultations, a new line starts with quantity 1.
    s.insere = QStringLiteral("INSERT INTO DIETAS_ITENS(DIT_DIE__, DIT_REF__, DIT_ITE__, DIT_QTD__)\n"
                              "VALUES(:DIT_DIE__, :DIT_REF__, :DIT_ITE__, 1)");
    s.insereDono = QStringLiteral("DIT_DIE__");
    s.insereRefeicao = QStringLiteral("DIT_REF__");
    s.insereGrupo = QStringLiteral("DIT_ITE__");
    s.incrementaCodigo = QStringLiteral("DIT_COD__");
    s.incrementa = QStringLiteral("UPDATE DIETAS_ITENS SET DIT_QTD__ = DIT_QTD__ + 1 WHERE DIT_COD__ = :DIT_COD__");
    s.exclui = QStringLiteral("DELETE FROM DIETAS_ITENS WHERE DIT_COD__ = ");
    s.totais = linhas({"SELECT SUM(DIT_QTD__*REF_CAL__) AS PLA_CAL_T, SUM(DIT_QTD__*REF_CAR__) AS PLA_CAR_T, "
                       "SUM(DIT_QTD__*REF_GOR__) AS PLA_GOR_T,",
                       "SUM(DIT_QTD__*REF_PRO__) AS PLA_PRO_T, SUM(DIT_QTD__*REF_FER__) AS PLA_FER_T",
                       "FROM DIETAS_ITENS INNER JOIN REFERENCIAS ON (DIT_ITE__ = REF_COD__) WHERE DIT_DIE__ = :DIETA"});
    s.parametroTotais = QStringLiteral("DIETA");
    return s;
}

}  // namespace

const Sql &sql(Dono dono)
{
    // Each set is built on the first call; any owner other than Dono::Consulta gets the template
    // set.
    static const Sql c = consulta();
    static const Sql m = modelo();
    return dono == Dono::Consulta ? c : m;
}

}  // namespace plano
