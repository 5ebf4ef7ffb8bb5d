/*
 * Maps a PACIENTES row to paciente::Registro and back, always inside the caller's transaction;
 * none of these functions commits. ler and travar share one reader, registro(), so a plain read
 * and a locked read fill the record the same way. gravar writes every field under a separate key,
 * which lets a new patient's code be retyped, and it turns an update that touches no row into
 * db::DbError(kExcluido). gravar writes the progress-notes column only when the record carries
 * notes; lerAndamento and gravarAndamento touch that column alone.
 */
#include "RegistroPaciente.h"

#include "db/Database.h"

namespace paciente {

namespace {

// An invalid date is bound as NULL, which keeps the record's rule that an invalid QDate stands for
// NULL.
QVariant dataOuNulo(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Another workstation may have deleted the patient meanwhile: writing into
// nothing must not pass for a save.
void exigirLinha(const db::Query &q)
{
    if (q.rowsAffected() == 0)
        throw db::DbError(kExcluido);
}

Registro registro(const db::Query &q)
{
    auto texto = [&](const char *coluna) { return q.value(QLatin1String(coluna)).asString(); };
    Registro r;
    r.codigo = q.value(QStringLiteral("PAC_COD__")).asInt();
    r.inclusao = q.value(QStringLiteral("PAC_INC__")).asDate();
    r.nome = texto("PAC_NOM__");
    r.nascimento = q.value(QStringLiteral("PAC_NAS__")).asDate();
    r.sexo = texto("PAC_SEX__");
    r.cor = texto("PAC_COR__");
    r.observacoes = texto("PAC_OBS__");
    r.endereco = texto("PAC_END__");
    r.cidade = texto("PAC_CID__");
    r.estado = texto("PAC_EST__").trimmed();  // CHAR(2): an empty state was stored as two blanks
    r.bairro = texto("PAC_BAI__");
    r.cep = texto("PAC_CEP__");
    r.fone1 = texto("PAC_FON_1");
    r.fone2 = texto("PAC_FON_2");
    r.celular = texto("PAC_CEL__");
    r.email = texto("PAC_EMA__");
    r.convenio = texto("PAC_CON__");
    r.valor = q.value(QStringLiteral("PAC_VAL__")).asDouble();
    r.pesoProgramado = q.value(QStringLiteral("PAC_PES_P")).asInt();
    r.foto = q.value(QStringLiteral("PAC_FOT__")).asBytes();
    r.andamento = texto("PAC_AND__");
    // A NULL age leaves idade empty rather than 0, and the window then shows a blank age field.
    const db::Field idade = q.value(QStringLiteral("PAC_IDA__"));
    if (!idade.isNull())
        r.idade = idade.asInt();
    return r;
}

}  // namespace

std::optional<Registro> ler(db::Transaction &tr, int codigo)
{
    db::Query q(tr, QStringLiteral("SELECT * FROM PACIENTES WHERE PAC_COD__ = :PAC_COD__;"));
    q.bind(QStringLiteral("PAC_COD__"), codigo);
    q.open();
    if (q.eof())
        return std::nullopt;
    return registro(q);
}

void gravar(db::Transaction &tr, const Registro &r, int chave)
{
    // The WHERE uses `chave`, not r.codigo, so the same statement can move the row to a new code.
    // For example, a provisional row under 42, saved with 50 typed, becomes patient 50. The
    // progress-notes assignment goes in only when r.andamento has a value; otherwise the column
    // keeps what is stored.
    db::Query q(tr, QStringLiteral("UPDATE PACIENTES SET\n"
                                   "PAC_COD__ = :PAC_COD__, PAC_INC__ = :PAC_INC__, PAC_NOM__ = :PAC_NOM__,\n"
                                   "PAC_NAS__ = :PAC_NAS__, PAC_SEX__ = :PAC_SEX__, PAC_COR__ = :PAC_COR__,\n"
                                   "PAC_OBS__ = :PAC_OBS__, PAC_END__ = :PAC_END__, PAC_CID__ = :PAC_CID__,\n"
                                   "PAC_EST__ = :PAC_EST__, PAC_BAI__ = :PAC_BAI__, PAC_CEP__ = :PAC_CEP__,\n"
                                   "PAC_FON_1 = :PAC_FON_1, PAC_FON_2 = :PAC_FON_2, PAC_CEL__ = :PAC_CEL__,\n"
                                   "PAC_EMA__ = :PAC_EMA__, PAC_FOT__ = :PAC_FOT__, PAC_PES_P = :PAC_PES_P,\n"
                                   "%1PAC_CON__ = :PAC_CON__, PAC_VAL__ = :PAC_VAL__\n"
                                   "WHERE PAC_COD__ = %2")
                        .arg(r.andamento ? QStringLiteral("PAC_AND__ = :PAC_AND__, ") : QString())
                        .arg(chave));
    q.bind(QStringLiteral("PAC_COD__"), r.codigo);
    q.bind(QStringLiteral("PAC_INC__"), dataOuNulo(r.inclusao));
    q.bind(QStringLiteral("PAC_NOM__"), r.nome);
    q.bind(QStringLiteral("PAC_NAS__"), dataOuNulo(r.nascimento));
    q.bind(QStringLiteral("PAC_SEX__"), r.sexo);
    q.bind(QStringLiteral("PAC_COR__"), r.cor);
    q.bind(QStringLiteral("PAC_OBS__"), r.observacoes);
    q.bind(QStringLiteral("PAC_END__"), r.endereco);
    q.bind(QStringLiteral("PAC_CID__"), r.cidade);
    // A state made only of blanks is bound as NULL, so the CHAR(2) column never receives two
    // blanks from a save.
    q.bind(QStringLiteral("PAC_EST__"), r.estado.trimmed().isEmpty() ? QVariant() : QVariant(r.estado));
    q.bind(QStringLiteral("PAC_BAI__"), r.bairro);
    q.bind(QStringLiteral("PAC_CEP__"), r.cep);
    q.bind(QStringLiteral("PAC_FON_1"), r.fone1);
    q.bind(QStringLiteral("PAC_FON_2"), r.fone2);
    q.bind(QStringLiteral("PAC_CEL__"), r.celular);
    q.bind(QStringLiteral("PAC_EMA__"), r.email);
    q.bind(QStringLiteral("PAC_FOT__"), r.foto);
    q.bind(QStringLiteral("PAC_PES_P"), r.pesoProgramado);
    if (r.andamento)
        q.bind(QStringLiteral("PAC_AND__"), *r.andamento);
    q.bind(QStringLiteral("PAC_CON__"), r.convenio);
    q.bind(QStringLiteral("PAC_VAL__"), r.valor);
    q.exec();
    exigirLinha(q);
}

int inserirNovo(db::Transaction &tr)
{
    // The next code is the current highest plus one; for example, 41 becomes 42. The insert fills
    // only the code, today for both inclusion and birth, 'BRANCO' and 'M'.
    const int codigo = db::Query::scalar(tr, QStringLiteral("SELECT MAX(PAC_COD__) AS CODIGO FROM PACIENTES")).asInt() + 1;
    db::Query(tr, QStringLiteral("INSERT INTO PACIENTES\n"
                                 "(PAC_COD__, PAC_INC__, PAC_NAS__, PAC_COR__, PAC_SEX__)\n"
                                 "VALUES (%1, CAST('TODAY' AS DATE), CAST('TODAY' AS DATE), 'BRANCO', 'M')")
                      .arg(codigo))
        .exec();
    return codigo;
}

void excluir(db::Transaction &tr, int codigo)
{
    db::Query(tr, QStringLiteral("DELETE FROM PACIENTES WHERE PAC_COD__ = %1").arg(codigo)).exec();
}

QString lerAndamento(db::Transaction &tr, int codigo)
{
    return db::Query::scalar(tr, QStringLiteral("SELECT PAC_AND__ FROM PACIENTES WHERE PAC_COD__ = %1").arg(codigo))
        .asString();
}

void gravarAndamento(db::Transaction &tr, int codigo, const QString &andamento)
{
    db::Query q(tr, QStringLiteral("UPDATE PACIENTES SET PAC_AND__ = :PAC_AND__ WHERE PAC_COD__ = :PAC_COD__;"));
    q.bind(QStringLiteral("PAC_AND__"), andamento);
    q.bind(QStringLiteral("PAC_COD__"), codigo);
    q.exec();
}

LimiteNascimento limiteNascimento(db::Transaction &tr, int codigo)
{
    // One query returns both the server's date and the first consultation date. For a patient
    // without consultations, MIN is NULL and the result falls through to today.
    db::Query q(tr, QStringLiteral("SELECT CAST('TODAY' AS DATE) AS HOJE,\n"
                                   "(SELECT MIN(CON_DAT__) FROM CONSULTAS WHERE CON_PAC__ = :PAC_COD__) AS PRIMEIRA\n"
                                   "FROM RDB$DATABASE"));
    q.bind(QStringLiteral("PAC_COD__"), codigo);
    q.open();
    const QDate hoje = q.value(QStringLiteral("HOJE")).asDate();
    const QDate primeira = q.value(QStringLiteral("PRIMEIRA")).asDate();
    // A first consultation earlier than today becomes the limit and is flagged porConsulta. A
    // first consultation dated today or later, or none at all, leaves today as the limit.
    if (primeira.isValid() && primeira < hoje)
        return {primeira, true};
    return {hoje, false};
}

db::Trava travar(db::Transaction &tr, int codigo, Registro *lido)
{
    // With `lido`, every column is selected so that registro() can fill the record from the locked
    // row; without it, only the key is read.
    db::Query q(tr, lido ? QStringLiteral("SELECT * FROM PACIENTES WHERE PAC_COD__ = :PAC_COD__ WITH LOCK")
                         : QStringLiteral("SELECT PAC_COD__ FROM PACIENTES WHERE PAC_COD__ = :PAC_COD__ WITH LOCK"));
    q.bind(QStringLiteral("PAC_COD__"), codigo);
    const db::Trava trava = db::travar(q);
    // The record is filled only when the lock was obtained; any other result leaves *lido
    // untouched.
    if (lido && trava == db::Trava::Obtida)
        *lido = registro(q);
    return trava;
}

}  // namespace paciente
