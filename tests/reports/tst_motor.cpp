// The report engine over made-up rows, read back from the PDFs it writes:
// groups and their sums, page breaks, wrapped and cut texts, pictures and
// the cross table.

#include "Pdf.h"

#include "reports/Blocos.h"
#include "reports/Motor.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

using namespace relatorio;

namespace {

// A4 portrait, 10 mm margins, a page header and footer on every page.
Relatorio simples()
{
    Relatorio r;
    r.pagina = Pagina{QPageLayout::Portrait, 10, 10, 10, 10};
    r.fonte = QStringLiteral("linhas");
    r.bandas = {Banda{TipoBanda::CabecalhoPagina, 10, 0, {texto({0, 0, 190, 10}, "CABECALHO", negrito(12))}},
                Banda{TipoBanda::RodapePagina, 10, 0, {texto({0, 0, 190, 10}, "RODAPE", negrito(10))}}};
    return r;
}

Tabela tabela(const QStringList &colunas, const QList<QVariantList> &linhas)
{
    Tabela t(colunas);
    for (const QVariantList &l : linhas)
        t.acrescentar(l);
    return t;
}

Dados dados(Tabela linhas, const QString &nome = QStringLiteral("linhas"))
{
    Dados d;
    d.fontes.insert(nome, std::move(linhas));
    return d;
}

// The page each word is on, by its text (the first one found).
int paginaDe(const vmtest::Pdf &pdf, const QString &palavra)
{
    const auto achadas = pdf.achar(palavra);
    return achadas.isEmpty() ? 0 : achadas.first().pagina;
}

QByteArray figura(const QSize &tamanho, const char *formato)
{
    QImage img(tamanho, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, formato);
    return bytes;
}

}  // namespace

class TstMotor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nestedGroupsSumAndCountTheirOwnRows();
    void pageBreaksNeverCutABandAndRepeatHeaderAndFooter();
    void groupKeptTogetherMovesWholeToTheNextPage();
    void groupHeaderNeverLastOnAPage();
    void wrappedTextGrowsItsBandAndCutTextStaysInItsBox();
    void pictureFittedScaledOrLeftOut_data();
    void pictureFittedScaledOrLeftOut();
    void crossTableRowsByFirstAppearanceColumnsAscending();
    void crossTableContinuesDownThenAcross();

private:
    QTemporaryDir pasta_;
};

void TstMotor::nestedGroupsSumAndCountTheirOwnRows()
{
    Relatorio r = simples();
    r.grupos = {Grupo{QStringLiteral("G"), false}, Grupo{QStringLiteral("H"), false}};
    r.bandas << Banda{TipoBanda::CabecalhoGrupo, 6, 0, {texto({0, 0, 190, 6}, "GRUPO " + campo(QStringLiteral("G")), normal(10))}}
             << Banda{TipoBanda::CabecalhoGrupo, 6, 1, {texto({10, 0, 180, 6}, "SUB " + campo(QStringLiteral("H")), normal(10))}}
             << Banda{TipoBanda::Dados, 5, 0, {texto({20, 0, 100, 5}, "V=" + campo(QStringLiteral("V")), normal(10))}}
             << Banda{TipoBanda::RodapeGrupo, 6, 1,
                      {texto({0, 0, 190, 6}, "SOMASUB=" + soma(QStringLiteral("V")) + " N=" + contagem(), normal(10))}}
             << Banda{TipoBanda::RodapeGrupo, 6, 0,
                      {texto({0, 0, 190, 6}, "SOMAGRUPO=" + soma(QStringLiteral("V"), Formato::DoisDecimais), normal(10))}}
             << Banda{TipoBanda::Resumo, 6, 0, {texto({0, 0, 190, 6}, "GERAL=" + soma(QStringLiteral("V")) + " N=" + contagem(), normal(10))}};
    const Tabela t = tabela({"G", "H", "V"}, {{"A", "X", 1.5}, {"A", "X", 2.0}, {"A", "Y", 1000.25}, {"B", "Y", 4.0}});
    const vmtest::Pdf pdf = vmtest::gerarPdf(preparar(r, dados(t)), pasta_);

    QStringList linhas;
    for (const QString &l : pdf.texto.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty() && !l.contains(QLatin1String("CABECALHO")) && !l.contains(QLatin1String("RODAPE")))
            linhas << l.simplified();
    // The inner group closes before the outer; a new outer group opens its
    // inner group again, even when the inner value is the same ("Y").
    QCOMPARE(linhas, QStringList({"GRUPO A", "SUB X", "V=1,5", "V=2", "SOMASUB=3,5 N=2", "SUB Y", "V=1000,25",
                                  "SOMASUB=1000,25 N=1", "SOMAGRUPO=1.003,75", "GRUPO B", "SUB Y", "V=4",
                                  "SOMASUB=4 N=1", "SOMAGRUPO=4,00", "GERAL=1007,75 N=4"}));
}

void TstMotor::pageBreaksNeverCutABandAndRepeatHeaderAndFooter()
{
    Relatorio r = simples();
    r.bandas << Banda{TipoBanda::Dados, 13, 0,
                      {texto({0, 0, 50, 5}, "A" + campo(QStringLiteral("N")), normal(10)),
                       texto({0, 8, 50, 5}, "B" + campo(QStringLiteral("N")), normal(10))}};
    QList<QVariantList> linhas;
    for (int i = 1; i <= 60; ++i)
        linhas << QVariantList{i};
    const vmtest::Pdf pdf = vmtest::gerarPdf(preparar(r, dados(tabela({"N"}, linhas))), pasta_);

    // 297 - 20 margins - 20 header and footer leave 257 mm: 19 rows a page.
    QCOMPARE(pdf.paginas, 4);
    QCOMPARE(pdf.achar("CABECALHO").size(), 4);
    QCOMPARE(pdf.achar("RODAPE").size(), 4);
    for (int i = 1; i <= 60; ++i) {
        const int p = paginaDe(pdf, QStringLiteral("A%1").arg(i));
        QCOMPARE(paginaDe(pdf, QStringLiteral("B%1").arg(i)), p);
        QCOMPARE(p, (i - 1) / 19 + 1);
    }
    // The footer stands at the bottom of every page, under the last row.
    for (const vmtest::Palavra &w : pdf.achar("RODAPE"))
        QVERIFY(w.caixa.top() > 277 && w.caixa.bottom() < 287);
}

void TstMotor::groupKeptTogetherMovesWholeToTheNextPage()
{
    for (const bool junto : {true, false}) {
        Relatorio r = simples();
        r.grupos = {Grupo{QStringLiteral("G"), junto}};
        r.bandas << Banda{TipoBanda::CabecalhoGrupo, 8, 0, {texto({0, 0, 190, 8}, "INICIO" + campo(QStringLiteral("G")), normal(10))}}
                 << Banda{TipoBanda::Dados, 10, 0, {texto({0, 0, 190, 10}, campo(QStringLiteral("G")) + campo(QStringLiteral("N")), normal(10))}}
                 << Banda{TipoBanda::RodapeGrupo, 8, 0, {texto({0, 0, 190, 8}, "FIM" + campo(QStringLiteral("G")), normal(10))}};
        // Group A takes 196 mm of the 257; group B needs 66 more.
        QList<QVariantList> linhas;
        for (int i = 0; i < 18; ++i)
            linhas << QVariantList{"A", i};
        for (int i = 0; i < 5; ++i)
            linhas << QVariantList{"B", i};
        const vmtest::Pdf pdf = vmtest::gerarPdf(preparar(r, dados(tabela({"G", "N"}, linhas))), pasta_);
        QCOMPARE(paginaDe(pdf, "FIMA"), 1);
        QCOMPARE(paginaDe(pdf, "INICIOB"), junto ? 2 : 1);
        QCOMPARE(paginaDe(pdf, "B0"), junto ? 2 : 1);
        QCOMPARE(paginaDe(pdf, "FIMB"), 2);
    }
}

void TstMotor::groupHeaderNeverLastOnAPage()
{
    Relatorio r = simples();
    r.grupos = {Grupo{QStringLiteral("G"), false}};
    r.bandas << Banda{TipoBanda::CabecalhoGrupo, 8, 0, {texto({0, 0, 190, 8}, "INICIO" + campo(QStringLiteral("G")), normal(10))}}
             << Banda{TipoBanda::Dados, 10, 0, {texto({0, 0, 190, 10}, campo(QStringLiteral("G")) + campo(QStringLiteral("N")), normal(10))}};
    // 8 + 24 × 10 = 248 mm of group A leave 9 mm: room for B's header, not its first row.
    QList<QVariantList> linhas;
    for (int i = 0; i < 24; ++i)
        linhas << QVariantList{"A", i};
    linhas << QVariantList{"B", 0};
    const vmtest::Pdf pdf = vmtest::gerarPdf(preparar(r, dados(tabela({"G", "N"}, linhas))), pasta_);
    QCOMPARE(paginaDe(pdf, "A23"), 1);
    QCOMPARE(paginaDe(pdf, "INICIOB"), 2);
    QCOMPARE(paginaDe(pdf, "B0"), 2);
}

void TstMotor::wrappedTextGrowsItsBandAndCutTextStaysInItsBox()
{
    Relatorio r = simples();
    Texto longo = texto({0, 0, 40, 5}, campo(QStringLiteral("T")), normal(10));
    longo.quebra = Quebra::Esticando;
    r.bandas << Banda{TipoBanda::Dados, 5, 0,
                      {longo, texto({40, 0, 30, 5}, campo(QStringLiteral("C")), normal(10)),
                       texto({70, 0, 20, 5}, "PROXIMA", normal(10))}};
    const QString frase = QStringLiteral("PALAVRA ").repeated(12) + QStringLiteral("SEMESPACOSMUITOLONGASEMFIMALGUM");
    const vmtest::Pdf pdf = vmtest::gerarPdf(
        preparar(r, dados(tabela({"T", "C"}, {{frase, "CORTADOCORTADOCORTADO"}, {"SEGUINTE", "X"}}))), pasta_);

    // Columns start 10 mm in (the margin): 10–50, 50–80, then 80. Every
    // piece of the long text stays in its column, and none is lost.
    double fundo = 0;
    QString juntas;
    for (const vmtest::Palavra &w : pdf.palavras)
        if (frase.contains(w.texto)) {
            QVERIFY2(w.caixa.left() >= 10 && w.caixa.right() <= 50, qPrintable(w.texto));
            fundo = std::max(fundo, w.caixa.bottom());
            juntas += w.texto;
        }
    QCOMPARE(juntas, QString(frase).remove(QLatin1Char(' ')));
    for (const vmtest::Palavra &w : pdf.palavras)
        if (w.texto.startsWith(QLatin1String("CORTADO"))) {
            QVERIFY2(w.caixa.right() <= 80, qPrintable(w.texto));
            QVERIFY(w.texto.size() < QStringLiteral("CORTADOCORTADOCORTADO").size());
        }
    // The next row starts under the last wrapped line.
    QVERIFY(pdf.achar("SEGUINTE").first().caixa.top() >= fundo);
}

void TstMotor::pictureFittedScaledOrLeftOut_data()
{
    QTest::addColumn<QByteArray>("logo");
    QTest::addColumn<QSize>("impressa");  // empty: no picture printed
    // A 28 × 23 mm box holds at most 331 × 272 pixels at 300 dpi.
    QTest::newRow("jpeg") << figura({200, 100}, "JPG") << QSize(200, 100);
    QTest::newRow("png") << figura({120, 160}, "PNG") << QSize(120, 160);
    QTest::newRow("bmp") << figura({64, 64}, "BMP") << QSize(64, 64);
    QTest::newRow("5000 x 5000") << figura({5000, 5000}, "JPG") << QSize(272, 272);
    QTest::newRow("não é figura") << QByteArray("isto não é uma figura") << QSize();
    QTest::newRow("vazio") << QByteArray() << QSize();
}

void TstMotor::pictureFittedScaledOrLeftOut()
{
    QFETCH(QByteArray, logo);
    QFETCH(QSize, impressa);
    Relatorio r = simples();
    r.bandas << Banda{TipoBanda::Titulo, 30, 0,
                      {Imagem{{1, 1, 28, 23}, QStringLiteral("qryConfig"), QStringLiteral("CRE_LOG__")},
                       texto({30, 1, 160, 23}, "TITULO", negrito(16))}};
    Dados d = dados(tabela({"N"}, {{1}}));
    d.fontes.insert(QStringLiteral("qryConfig"), tabela({"CRE_LOG__"}, {{logo}}));
    const vmtest::Pdf pdf = vmtest::gerarPdf(preparar(r, d), pasta_);
    QVERIFY(pdf.texto.contains(QLatin1String("TITULO")));
    const QList<QSize> imagens = vmtest::imagensPdf(pdf.arquivo);
    if (impressa.isEmpty()) {
        QVERIFY(imagens.isEmpty());
        return;
    }
    QCOMPARE(imagens.size(), 1);
    QCOMPARE(imagens.first(), impressa);
}

namespace {

Relatorio comCruzada()
{
    // As the history: a title on the first page, no page header.
    Relatorio r = simples();
    r.pagina.orientacao = QPageLayout::Landscape;
    r.bandas.removeFirst();
    r.bandas << Banda{TipoBanda::Titulo, 18, 0, {texto({0, 0, 277, 18}, "TITULO", negrito(14))}};
    r.cruzada = Cruzada{24, QStringLiteral("hist"), QStringLiteral("EXAME"), QStringLiteral("DATA"), QStringLiteral("VALOR"),
                        normal(7), negrito(7), negrito(7)};
    return r;
}

}  // namespace

void TstMotor::crossTableRowsByFirstAppearanceColumnsAscending()
{
    // Dates out of order, and a measure that first appears at the second date.
    const Tabela t = tabela({"DATA", "EXAME", "VALOR"},
                            {{QDate(2024, 3, 1), "Peso", "30"},
                             {QDate(2024, 3, 1), "Idade", "8"},
                             {QDate(2023, 1, 15), "Peso", "27,5"},
                             {QDate(2023, 1, 15), "Altura", "120"},
                             {QDate(2023, 1, 15), "Idade", "7"},
                             {QDate(2024, 3, 1), "Peso", "31"}});  // the same date again: the last value shows
    const vmtest::Pdf pdf = vmtest::gerarPdf(preparar(comCruzada(), dados(t, QStringLiteral("hist"))), pasta_);

    QCOMPARE(pdf.paginas, 1);
    QStringList linhas;
    for (const QString &l : pdf.texto.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            linhas << l.simplified();
    const qsizetype i = linhas.indexOf(QStringLiteral("15/01/2023 01/03/2024"));
    QVERIFY2(i > 0, qPrintable(linhas.join(QLatin1Char('|'))));
    QCOMPARE(linhas.mid(i + 1, 3), QStringList({"Peso 27,5 31", "Idade 7 8", "Altura 120"}));
    // The table starts 24 mm under the top margin: below the title band.
    QVERIFY(qAbs(pdf.achar("15/01/2023").first().caixa.top() - 34) < 1.5);
    // Every cell is framed: the row captions stand right-aligned against the first column.
    QVERIFY(pdf.achar("Altura").first().caixa.right() < pdf.achar("15/01/2023").first().caixa.left());
}

void TstMotor::crossTableContinuesDownThenAcross()
{
    // 90 measures are more than a landscape page holds; 30 dates wider than it.
    QList<QVariantList> linhas;
    for (int d = 0; d < 30; ++d)
        for (int m = 0; m < 90; ++m)
            linhas << QVariantList{QDate(2020, 1, 1).addDays(d), QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0')),
                                   QStringLiteral("v%1x%2").arg(m).arg(d)};
    const vmtest::Pdf pdf = vmtest::gerarPdf(preparar(comCruzada(), dados(tabela({"DATA", "EXAME", "VALOR"}, linhas), QStringLiteral("hist"))), pasta_);

    QVERIFY(pdf.paginas >= 4);
    QCOMPARE(pdf.achar("TITULO").size(), 1);
    QCOMPARE(pdf.achar("RODAPE").size(), pdf.paginas);
    // Each page repeats the dates over its rows and the measures beside its
    // columns; a measure's cells are on the pages where its caption is.
    QList<int> paginasDaPrimeiraData, paginasDaUltimaData;
    for (const vmtest::Palavra &w : pdf.achar("01/01/2020"))
        paginasDaPrimeiraData << w.pagina;
    for (const vmtest::Palavra &w : pdf.achar("30/01/2020"))
        paginasDaUltimaData << w.pagina;
    QCOMPARE(paginasDaPrimeiraData.size(), paginasDaUltimaData.size());
    QVERIFY(paginasDaPrimeiraData.size() >= 2);
    // Down first: every page of the first dates comes before any page of the last.
    QVERIFY(paginasDaPrimeiraData.last() < paginasDaUltimaData.first());
    for (int m : {0, 45, 89})
        for (int d : {0, 29}) {
            const QString valor = QStringLiteral("v%1x%2").arg(m).arg(d);
            const int p = paginaDe(pdf, valor);
            QVERIFY2(p > 0, qPrintable(valor));
            QVERIFY(pdf.textoPaginas().at(p - 1).contains(QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0'))));
            QVERIFY(pdf.textoPaginas().at(p - 1).contains(QDate(2020, 1, 1).addDays(d).toString("dd/MM/yyyy")));
        }
}

QTEST_MAIN(TstMotor)
#include "tst_motor.moc"
