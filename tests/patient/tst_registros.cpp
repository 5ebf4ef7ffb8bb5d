// The patient and consultation records without a window: every column
// written and read back, NULLs, quotes in the texts, and a row another
// workstation deleted.

#include "Fixture.h"
#include "patient/RegistroConsulta.h"
#include "patient/RegistroPaciente.h"

#include <QtTest>

using namespace vmtest;

// Each test gets a fresh database from init, so codes such as 1, 2, 3 and 5 in the inserts below
// never clash with rows from another test.
class TstRegistros : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pacienteGravaELeTodasAsColunas();
    void pacienteComNulos();
    void consultaGravaELeTodasAsLinhasDaFicha();
    void consultaComNulosGravaZero();
    void gravarLinhaExcluidaEmOutraEstacaoFalha();

private:
    // Runs f inside a transaction on the test connection and commits only after f returns, so each
    // write the tests make is already committed when they open a new transaction to read it back.
    void comTransacao(const std::function<void(db::Transaction &)> &f)
    {
        db::Transaction tr(*banco_);
        f(tr);
        tr.commit();
    }

    std::unique_ptr<BancoTeste> base_;
    std::unique_ptr<db::Database> banco_;
};

namespace {

// Fills every field with a non-default value, so a column that is skipped on write or read shows
// up as a mismatch. The texts carry apostrophes, double quotes, accents and newlines. The photo
// carries an embedded zero byte; the explicit length of 13 keeps the bytes after it.
paciente::Registro pacienteCompleto(int codigo)
{
    paciente::Registro p;
    p.codigo = codigo;
    p.inclusao = QDate(2021, 3, 4);
    p.nascimento = QDate(1990, 12, 31);
    p.nome = QStringLiteral("JOÃO D'AVILA");
    p.sexo = QStringLiteral("M");
    p.cor = QStringLiteral("NEGRO");
    p.observacoes = QStringLiteral("ALÉRGICO A \"CAMARÃO\"\nE A AMENDOIM");
    p.endereco = QStringLiteral("RUA SANT'ANNA, 10");
    p.cidade = QStringLiteral("SAO PAULO");
    p.estado = QStringLiteral("SP");
    p.bairro = QStringLiteral("CENTRO");
    p.cep = QStringLiteral("01.234-567");
    p.fone1 = QStringLiteral("(11) 2345-6789");
    p.fone2 = QStringLiteral("(  )     -    ");
    p.celular = QStringLiteral("(11) 9876-5432");
    p.email = QStringLiteral("joao@exemplo.com.br");
    p.convenio = QStringLiteral("PARTICULAR");
    p.valor = 1234.5;
    p.pesoProgramado = 72;
    p.foto = QByteArray("\xFF\xD8\xFF\x00 qualquer", 13);
    p.andamento = QStringLiteral("----\n01/02/2024\nVOLTOU BEM");
    return p;
}

// QCOMPARE failing inside this void helper returns from the helper only, but the failure is still
// recorded for the calling test. Both records must hold notes, since andamento is dereferenced.
// The age is not compared because it comes from the birth date.
void compararPacientes(const paciente::Registro &a, const paciente::Registro &b)
{
    QCOMPARE(a.codigo, b.codigo);
    QCOMPARE(a.inclusao, b.inclusao);
    QCOMPARE(a.nascimento, b.nascimento);
    const QList<QPair<QString, QString>> textos{
        {a.nome, b.nome},         {a.sexo, b.sexo},         {a.cor, b.cor},         {a.observacoes, b.observacoes},
        {a.endereco, b.endereco}, {a.cidade, b.cidade},     {a.estado, b.estado},   {a.bairro, b.bairro},
        {a.cep, b.cep},           {a.fone1, b.fone1},       {a.fone2, b.fone2},     {a.celular, b.celular},
        {a.email, b.email},       {a.convenio, b.convenio}, {*a.andamento, *b.andamento}};
    for (const auto &[x, y] : textos)
        QCOMPARE(x, y);
    QCOMPARE(a.valor, b.valor);
    QCOMPARE(a.pesoProgramado, b.pesoProgramado);
    QCOMPARE(a.foto, b.foto);
}

}  // namespace

void TstRegistros::init()
{
    base_ = std::make_unique<BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(base_->caminho());
}

void TstRegistros::cleanup()
{
    banco_.reset();
    base_.reset();
}

// On an empty table the first new patient gets code 1. Saving it with code 7 while passing the old
// key 1 must move the row: afterwards code 1 reads as nothing and code 7 reads back every column.
void TstRegistros::pacienteGravaELeTodasAsColunas()
{
    int codigo = 0;
    comTransacao([&](db::Transaction &tr) { codigo = paciente::inserirNovo(tr); });
    QCOMPARE(codigo, 1);
    // A new patient's code may be retyped: the row is found by its old key.
    const paciente::Registro escrito = pacienteCompleto(7);
    comTransacao([&](db::Transaction &tr) { paciente::gravar(tr, escrito, codigo); });

    db::Transaction tr(*banco_);
    QVERIFY(!paciente::ler(tr, codigo));
    const std::optional<paciente::Registro> lido = paciente::ler(tr, 7);
    QVERIFY(lido);
    compararPacientes(*lido, escrito);
    // The birth date was set, so the read also yields an age.
    QVERIFY(lido->idade.has_value());
}

// Only the key, inclusion date, sex and colour are filled in the table. Every other column is
// NULL.
void TstRegistros::pacienteComNulos()
{
    executar(*banco_, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__) VALUES (3, '01/02/2020', 'F', 'BRANCO')");
    db::Transaction tr(*banco_);
    const std::optional<paciente::Registro> p = paciente::ler(tr, 3);
    QVERIFY(p);
    // NULL reads as an invalid date with no age, as empty texts and photo, and as a value of 0.
    // The notes are present but empty, not absent.
    QVERIFY(!p->nascimento.isValid());
    QVERIFY(!p->idade.has_value());
    QVERIFY(p->nome.isEmpty() && p->observacoes.isEmpty() && p->andamento->isEmpty() && p->foto.isEmpty());
    QCOMPARE(p->valor, 0.0);

    // Written back as read: the birth date stays NULL. Without notes, the
    // save leaves the stored ones alone.
    executar(*banco_, "UPDATE PACIENTES SET PAC_AND__ = 'DE OUTRA ESTAÇÃO'");
    // Resetting andamento marks the notes as absent. The checks below expect the stored text
    // changed by the UPDATE to survive the save, and the invalid birth date to be written as NULL.
    paciente::Registro semNotas = *p;
    semNotas.andamento.reset();
    paciente::gravar(tr, semNotas, 3);
    tr.commit();
    QVERIFY(consultar(*banco_, "SELECT PAC_NAS__ FROM PACIENTES WHERE PAC_COD__ = 3").isNull());
    QCOMPARE(consultar(*banco_, "SELECT PAC_AND__ FROM PACIENTES").asString(), QStringLiteral("DE OUTRA ESTAÇÃO"));
}

// The patient and the consultation row exist beforehand, so gravar updates consultation 5 rather
// than creating it.
void TstRegistros::consultaGravaELeTodasAsLinhasDaFicha()
{
    executar(*banco_, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__) VALUES (1, '01/02/2020', 'F', 'BRANCO')");
    executar(*banco_, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__) VALUES (5, 1, '04/02/2024')");
    consulta::Registro escrito;
    escrito.codigo = 5;
    escrito.cardapio = QStringLiteral("HIPERTENSÃO");
    // Each cell gets a comma-decimal text from its field index. Index 0 gives "1,25" and index 4
    // gives "5,25". Pressure is then overwritten with a free text holding a quote.
    for (const Ficha::Linha &l : Ficha::linhas())
        escrito[l.campo] = QStringLiteral("%1,25").arg(int(l.campo) + 1);
    escrito[Ficha::Campo::Pressao] = QStringLiteral("12'8 X");
    comTransacao([&](db::Transaction &tr) { consulta::gravar(tr, escrito); });

    db::Transaction tr(*banco_);
    const QList<consulta::Registro> lidas = consulta::lerUltimas(tr, 1);
    QCOMPARE(lidas.size(), 1);
    QCOMPARE(lidas[0].codigo, 5);
    // The literal '04/02/2024' reads back as 2 April, so the database takes it as month/day/year.
    QCOMPARE(lidas[0].data, QDate(2024, 4, 2));
    QCOMPARE(lidas[0].cardapio, escrito.cardapio);
    for (const Ficha::Linha &l : Ficha::linhas())
        QCOMPARE(lidas[0][l.campo], escrito[l.campo]);
    // The stored ferritin column is numeric. "N,25" must have been parsed as N + 0.25, so the
    // comma is the decimal separator.
    QCOMPARE(consultar(*banco_, "SELECT CON_FER__ FROM CONSULTAS").asDouble(),
             int(Ficha::Campo::Ferritina) + 1.25);
}

// A consultation row with only its keys reads as all cells empty. value(0) yields a default record
// if nothing is read, and then the loop would find nothing to fail on.
void TstRegistros::consultaComNulosGravaZero()
{
    executar(*banco_, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__) VALUES (1, '01/02/2020', 'F', 'BRANCO')");
    executar(*banco_, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__) VALUES (5, 1, '04/02/2024')");
    db::Transaction tr(*banco_);
    consulta::Registro c = consulta::lerUltimas(tr, 1).value(0);
    for (const Ficha::Linha &l : Ficha::linhas())
        QVERIFY2(c[l.campo].isEmpty(), l.coluna);
    // An empty cell is stored as 0, a text one as an empty text.
    consulta::gravar(tr, c);
    tr.commit();
    // The weight column comes back as the double 0.0, not NULL. The pressure column comes back as
    // an empty text.
    QCOMPARE(consultar(*banco_, "SELECT CON_PES__ FROM CONSULTAS").variant(), QVariant(0.0));
    QCOMPARE(consultar(*banco_, "SELECT CON_PRE_A FROM CONSULTAS").asString(), QString());
}

// Both records are read and the transaction committed before a second connection deletes their
// rows. This mimics another workstation.
void TstRegistros::gravarLinhaExcluidaEmOutraEstacaoFalha()
{
    executar(*banco_, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__) VALUES (1, '01/02/2020', 'F', 'BRANCO')");
    executar(*banco_, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_SEX__, PAC_COR__) VALUES (2, '01/02/2020', 'F', 'BRANCO')");
    executar(*banco_, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__) VALUES (5, 1, '04/02/2024')");
    db::Transaction tr(*banco_);
    const paciente::Registro p = *paciente::ler(tr, 2);
    const consulta::Registro c = consulta::lerUltimas(tr, 1).value(0);
    tr.commit();

    db::Database outra;
    outra.connect(base_->caminho());
    executar(outra, "DELETE FROM CONSULTAS WHERE CON_COD__ = 5");
    executar(outra, "DELETE FROM PACIENTES WHERE PAC_COD__ = 2");

    // Each save must throw DbError because its row no longer exists. After the rollback, the count
    // of 1 shows patient 2 was not recreated.
    QVERIFY_THROWS_EXCEPTION(db::DbError, paciente::gravar(tr, p, 2));
    QVERIFY_THROWS_EXCEPTION(db::DbError, consulta::gravar(tr, c));
    tr.rollback();
    QCOMPARE(consultar(*banco_, "SELECT COUNT(*) FROM PACIENTES").asInt(), 1);
}

// Runs the tests with a console application only. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstRegistros)
#include "tst_registros.moc"
