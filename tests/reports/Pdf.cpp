/*
 * Turns a PDF into data tests can assert on, by running the command-line tools pdftotext and
 * pdfimages and parsing their output. lerPdf fills a Pdf with the layout text, the page count and
 * sizes, and every word with its page and box in millimetres. gerarPdf saves a report under a name
 * taken from the running test, optionally copies it out, and reads it back through lerPdf.
 * imagensPdf lists the pixel sizes of the embedded images.
 */
#include "Pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace vmtest {

namespace {

// Waits up to 60 s. A timeout, a failed start or a non-zero exit only logs a warning, and whatever
// stdout was collected, possibly nothing, is still returned. Callers then see empty text or no
// words.
QByteArray executar(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(programa), p.readAllStandardError().constData());
    return p.readAllStandardOutput();
}

// PDF units are 1/72 inch and an inch is 25.4 mm, so 72 points become 25.4 mm and a 595-point page
// width becomes about 209.9 mm.
constexpr double kMmPorPonto = 25.4 / 72;

}  // namespace

// Only whole words equal to t match, in document order, with every repeat kept.
QList<Palavra> Pdf::achar(const QString &t) const
{
    QList<Palavra> r;
    for (const Palavra &p : palavras)
        if (p.texto == t)
            r << p;
    return r;
}

// Substring match against the -layout text, so a hit returns the whole visual line, trimmed.
QStringList Pdf::linhasCom(const QString &trecho) const
{
    QStringList r;
    for (const QString &l : texto.split(QLatin1Char('\n')))
        if (l.contains(trecho))
            r << l.trimmed();
    return r;
}

Pdf lerPdf(const QString &arquivo)
{
    Pdf pdf;
    pdf.arquivo = arquivo;
    pdf.texto = QString::fromUtf8(executar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")}));
    // -bbox prints one page element per page with word elements inside it, each with its corner
    // coordinates.
    QXmlStreamReader xml(executar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), arquivo, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            // Pages are counted before their words are reached, so each word's page number starts
            // at 1.
            ++pdf.paginas;
            const auto a = xml.attributes();
            pdf.tamanhos << QSizeF(a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("height")).toDouble()) * kMmPorPonto;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            auto mm = [&](const char *n) { return a.value(QLatin1String(n)).toDouble() * kMmPorPonto; };
            const QRectF caixa(QPointF(mm("xMin"), mm("yMin")), QPointF(mm("xMax"), mm("yMax")));
            pdf.palavras.append({pdf.paginas, xml.readElementText(), caixa});
        }
    }
    return pdf;
}

// The name is the test function plus the data tag with spaces replaced. Function "teste" with tag
// "duas linhas" gives "teste-duas_linhas.pdf". A failed save only warns.
Pdf gerarPdf(const relatorio::Documento &documento, const QTemporaryDir &pasta)
{
    QString nome = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        nome += QLatin1Char('-') + QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    nome += QStringLiteral(".pdf");
    const QString arquivo = pasta.filePath(nome);
    QString erro;
    if (!documento.salvarPdf(arquivo, &erro))
        qWarning("%s", qPrintable(erro));
    if (const QByteArray copia = qgetenv("VM_COPIAR_PDF"); !copia.isEmpty()) {
        const QString destino = QString::fromLocal8Bit(copia) + QLatin1Char('/') + nome;
        // QFile::copy does not overwrite an existing file, so the old copy is removed first.
        QFile::remove(destino);
        QFile::copy(arquivo, destino);
    }
    return lerPdf(arquivo);
}

QList<QSize> imagensPdf(const QString &arquivo)
{
    QList<QSize> r;
    const QStringList linhas = QString::fromUtf8(executar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), arquivo}))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two heading lines, then: page num type width height ...
    for (qsizetype i = 2; i < linhas.size(); ++i) {
        const QStringList c = linhas[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // The size check guards the column indexes. Rows whose type is not "image" are skipped.
        if (c.size() > 4 && c[2] == QLatin1String("image"))
            r << QSize(c[3].toInt(), c[4].toInt());
    }
    return r;
}

}  // namespace vmtest
