/*
 * Turns command-line arguments into a report and writes it as a PDF. impressoPedido checks the
 * count and form of the arguments and whether the record exists, then builds the report. Wrong
 * arguments throw Uso. A report that cannot be made comes back with no document and a message in
 * aviso. exportar reads inside one transaction, which it rolls back, then saves the document to
 * the last argument. exportarPdf turns a Uso into its message, and comandoPdf opens the database
 * and maps each outcome to an exit code.
 */
#include "ExportaPdf.h"

#include "Impressos.h"
#include "common/Formatos.h"
#include "common/Registro.h"
#include "db/Database.h"

#include <QTextStream>

namespace relatorio {

namespace {

// Arguments the user got wrong, as opposed to a report that could not be made.
struct Uso {
    QString mensagem;
};

// An unreadable or empty date throws Uso with the given message.
QDate data(const QString &texto, const QString &mensagem)
{
    const QDate d = Formatos::lerData(texto);
    if (!d.isValid())
        throw Uso{mensagem};
    return d;
}

// A code that is not a whole number, empty ones included, throws Uso with the text put in place of
// %1.
int lerCodigo(const QString &texto, const QString &mensagem)
{
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    if (!ok)
        throw Uso{mensagem.arg(texto)};
    return codigo;
}

bool existe(db::Transaction &tr, const QString &contagem, int codigo)
{
    return db::Query::scalar(tr, contagem, {{QStringLiteral("CODIGO"), codigo}}).asInt() > 0;
}

// quantos counts the report's name and the file too. "plano 12 saida.pdf" is 3, and the message
// asks for 3 - 1 = 2 values.
void conferirQuantos(const QStringList &a, qsizetype quantos)
{
    if (a.size() != quantos)
        throw Uso{QStringLiteral("O relatório %1 pede %2 valores depois do nome.").arg(a.value(0)).arg(quantos - 1)};
}

Impresso impressoPedido(db::Transaction &tr, const QStringList &a)
{
    const QString tipo = a.value(0);
    if (tipo == QLatin1String("plano")) {
        conferirQuantos(a, 3);
        const int codigo = lerCodigo(a[1], QStringLiteral("Código de consulta inválido: %1."));
        // The existence check comes first, so a missing consultation gives a message and no report
        // is built.
        if (!existe(tr, QStringLiteral("SELECT COUNT(*) FROM CONSULTAS WHERE CON_COD__ = :CODIGO"), codigo))
            return Impresso{std::nullopt, QStringLiteral("A consulta %1 não existe.").arg(codigo), {}};
        return impressoPlano(tr, codigo);
    }
    if (tipo == QLatin1String("cardapio")) {
        conferirQuantos(a, 3);
        Impresso i = impressoCardapio(tr, a[1]);
        // The group is checked only after the report is built, and only when it has a document. An
        // existing group with no food items gives a message instead of a PDF.
        if (i.documento && db::Query::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM REFERENCIAS_ITENS WHERE ITE_GRU__ = :G"),
                                             {{QStringLiteral("G"), a[1]}})
                                   .asInt()
                               == 0)
            return Impresso{std::nullopt, QStringLiteral("O cardápio %1 não tem nenhum alimento.").arg(a[1]), {}};
        return i;
    }
    if (tipo == QLatin1String("consultas") || tipo == QLatin1String("financeiro")) {
        const bool financeiro = tipo == QLatin1String("financeiro");
        // The name, two dates, the payment form (financeiro only) and the file.
        conferirQuantos(a, financeiro ? 5 : 4);
        const QDate di = data(a[1], QStringLiteral("Data Inicial Inválida ou não Informada."));
        const QDate df = data(a[2], QStringLiteral("Data Final Inválida ou não Informada."));
        // Equal dates are accepted; only an end before the start is refused.
        if (df < di)
            throw Uso{QStringLiteral("Data Inicial menor que a Data Final.")};
        return financeiro ? impressoFinanceiro(tr, di, df, a[3].toUpper()) : impressoConsultas(tr, di, df);
    }
    if (tipo == QLatin1String("historico")) {
        conferirQuantos(a, 3);
        const int codigo = lerCodigo(a[1], QStringLiteral("Código de paciente inválido: %1."));
        if (!existe(tr, QStringLiteral("SELECT COUNT(*) FROM PACIENTES WHERE PAC_COD__ = :CODIGO"), codigo))
            return Impresso{std::nullopt, QStringLiteral("O paciente %1 não existe.").arg(codigo), {}};
        return impressoHistorico(tr, codigo);
    }
    // An empty list also ends here: value(0) gives an empty name instead of reading past the end.
    throw Uso{QStringLiteral("Relatório desconhecido: %1.").arg(tipo)};
}

QString exportar(db::Database &banco, const QStringList &argumentos)
{
    db::Transaction tr(banco);
    const Impresso impresso = impressoPedido(tr, argumentos);
    // Nothing is written here, so the reads are rolled back.
    tr.rollback();
    if (!impresso.documento)
        return impresso.aviso;
    QString erro;
    // conferirQuantos has fixed the count, so the last argument is the file. erro stays empty when
    // the save succeeds.
    impresso.documento->salvarPdf(argumentos.constLast(), &erro);
    return erro;
}

}  // namespace

QString usoPdf()
{
    return QStringLiteral("--pdf plano CON_COD__ ARQUIVO\n"
                          "--pdf cardapio GRUPO ARQUIVO\n"
                          "--pdf historico PAC_COD__ ARQUIVO\n"
                          "--pdf consultas DD/MM/AAAA DD/MM/AAAA ARQUIVO\n"
                          "--pdf financeiro DD/MM/AAAA DD/MM/AAAA FORMA ARQUIVO");
}

QString exportarPdf(db::Database &banco, const QStringList &argumentos)
{
    try {
        return exportar(banco, argumentos);
    } catch (const Uso &u) {
        // Wrong arguments come back as a message like any other failure, so a caller of
        // exportarPdf cannot tell the two apart.
        return u.mensagem;
    }
}

int comandoPdf(const QStringList &argumentos)
{
    QTextStream erro(stderr);
    try {
        db::Database banco;
        const QString caminho = Registro::caminhoBD();
        try {
            banco.connect(caminho);
        } catch (const db::DbError &e) {
            // A database that cannot be opened exits with 1, and no usage text is printed.
            erro << QStringLiteral("Não foi possível abrir o banco de dados %1: %2\n").arg(caminho, e.message());
            return 1;
        }
        const QString mensagem = exportar(banco, argumentos);
        if (mensagem.isEmpty())
            return 0;
        erro << mensagem << '\n';
        return 1;
    } catch (const Uso &u) {
        // Only wrong arguments print the usage lines, after a blank line, and exit with 2.
        erro << u.mensagem << "\n\n" << usoPdf() << '\n';
        return 2;
    } catch (const std::exception &e) {
        erro << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
}

}  // namespace relatorio
