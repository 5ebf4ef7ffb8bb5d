// Prints the time of writing the meal plan of 40 lines (also under a logo
// of 5,000 x 5,000 pixels), the history of a patient with 100 consultations
// and the payments of a year with 5,000 paid consultations to PDF (read,
// prepare, write), each beside the floor: QPdfWriter drawing as many text
// items, on as many pages, with no layout at all.

#include "Fixture.h"
#include "Gerador.h"
#include "Medidas.h"

#include "db/Database.h"
#include "reports/Documento.h"
#include "reports/Impressos.h"
#include "reports/Pesquisas.h"
#include "reports/frxFinanceiroF.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QRadialGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Counts text lines across every page, adding each ItemTexto's lines and ignoring other kinds of
// item. The floor then draws that many texts.
qsizetype itensDeTexto(const relatorio::Documento &doc)
{
    qsizetype n = 0;
    for (const relatorio::PaginaPronta &p : doc.paginas())
        for (const relatorio::Item &i : p.itens)
            if (const auto *t = std::get_if<relatorio::ItemTexto>(&i))
                n += t->linhas.size();
    return n;
}

// QPdfWriter drawing `itens` short texts over `paginas` pages, nothing measured.
void piso(const QString &arquivo, qsizetype itens, qsizetype paginas)
{
    // At 1200 dpi, coordinates are in device dots: three columns at x = 500, 3500 and 6500, and
    // rows 150 dots apart.
    QPdfWriter pdf(arquivo);
    pdf.setResolution(1200);
    QPainter p(&pdf);
    p.setFont(relatorio::fonteDesenho(relatorio::Fonte{10, false, false, false}));
    // Rounds up, e.g. 95 items over 4 pages gives 24 per page, so no more than `paginas` pages are
    // used.
    const qsizetype porPagina = (itens + paginas - 1) / paginas;
    for (qsizetype i = 0; i < itens; ++i) {
        if (i > 0 && i % porPagina == 0)
            pdf.newPage();
        p.drawText(QPointF(500 + (i % 3) * 3000, 500 + (i % porPagina) * 150), QStringLiteral("TEXTO %1").arg(i));
    }
}

// Prints the median against the target and the floor median, plus their ratio, e.g. 120 ms over a
// 40 ms floor gives 3.0.
void relatar(const char *o_que, const std::vector<double> &ms, const std::vector<double> &piso, double alvo)
{
    const double m = medidas::mediana(ms), p = medidas::mediana(piso);
    std::printf("  %-50s median %8.1f ms (target < %4.0f ms) %s  floor %7.1f ms  ratio %.1f\n", o_que, m, alvo,
                m < alvo ? "OK  " : "SLOW", p, m / p);
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vmtest::BancoTeste base;
    db::Database banco;
    banco.connect(base.caminho());
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("r.pdf"));

    // A year of a busy practice: 1,000 patients, seven consultations each,
    // four in five paid; and one plan of 40 lines over 14 meals.
    OpcoesGerador op;
    op.pacientes = 1000;
    op.consultasPorPaciente = 7;
    // Zero plan lines per generated consultation leaves consultation -1's plan as the only one in
    // the database.
    op.linhasPorPlano = 0;
    gerarDados(banco, op);
    // Consultation -1 belongs to generated patient 1 and is dated today; the plan lines below
    // reference it.
    vmtest::executar(banco, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__) VALUES (-1, 1, CURRENT_DATE)");
    const char *refeicoes[] = {"01 - CAFÉ DA MANHÃ", "01.1 - EXTRA 01", "02 - COLAÇÃO", "02.1 - EXTRA 02", "03 - ALMOÇO",
                               "03.1 EXTRA 03", "04 - LANCHE", "04.1 - EXTRA 04", "05 - JANTAR", "05.1 - EXTRA 05",
                               "06 - CEIA", "06.1 - EXTRA 06", "07 - EXTRA", "07.1 - EXTRA 07"};
    // l % 14 walks the 14 meals, so 40 lines cover all meals twice and the first twelve a third
    // time; groups cycle 19 to 26.
    for (int l = 0; l < 40; ++l)
        vmtest::executar(banco, "INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__) VALUES (-1, :R, :G, 2)",
                         {{"R", QString::fromUtf8(refeicoes[l % 14])}, {"G", 19 + l % 8}});
    // A patient followed for years: 100 consultations, every measurement and
    // the common exams filled.
    vmtest::executar(banco, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__, PAC_NOM__) "
                            "VALUES (-1, '01/02/2010', '05/06/1980', 'F', 'BRANCO', 'PACIENTE DE LONGA DATA')");
    // Codes run -100 to -199, dated every 36 days from 2010-02-01, with weight falling 0.05 each
    // from 70 to 65.05.
    for (int c = 0; c < 100; ++c)
        vmtest::executar(
            banco,
            "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_PES__, CON_EST__, CON_IMC__, "
            "CON_PRE_T, CON_PRE_S, CON_GOR_P, CON_RES__, CON_GOR_R, CON_PER_B, CON_CMB__, CON_AMB__, CON_CIR_A, "
            "CON_GEB__, CON_PRE_A, CON_GLI_J, CON_COL_T, CON_HDL__, CON_LDL__, CON_TRI__) VALUES (:C, -1, :D, 30, :P, "
            "1.68, 24.8, 18.5, 21.25, 27.3, 512, 26.9, 31.5, 25.4, 51.3, 88.5, 1432.7, '12X8', 92, 187, 48, 112, 135)",
            {{"C", -100 - c}, {"D", QDate(2010, 2, 1).addDays(c * 36)}, {"P", 70 - c * 0.05}});
    // 364 days back plus today spans 365 days with both ends included, matching BETWEEN.
    const QDate fim = QDate::currentDate(), inicio = fim.addDays(-364);
    // Counts consultations whose CON_DAT_B falls in the year; the count is only printed.
    const int pagos = vmtest::consultar(banco, "SELECT COUNT(*) FROM CONSULTAS WHERE CON_DAT_B BETWEEN :I AND :F",
                                        {{"I", inicio}, {"F", fim}})
                          .asInt();

    // Each run reads in a fresh transaction and rolls it back before writing. The timing covers
    // reading, preparing and writing the PDF. itens and paginas keep the last document's counts,
    // which size the matching floor.
    auto medirPdf = [&](int vezes, const std::function<relatorio::Impresso(db::Transaction &)> &ler, qsizetype &itens,
                        qsizetype &paginas) {
        return medidas::repetir(vezes, [&] {
            db::Transaction tr(banco);
            const relatorio::Impresso i = ler(tr);
            tr.rollback();
            i.documento->salvarPdf(arquivo);
            itens = itensDeTexto(*i.documento);
            paginas = i.documento->paginas().size();
        });
    };

    qsizetype itens = 0, paginas = 0;
    const auto plano = medirPdf(31, [](db::Transaction &tr) { return relatorio::impressoPlano(tr, -1); }, itens, paginas);
    // The floor reuses the plan's item and page counts just captured by medirPdf.
    const auto pisoPlano = medidas::repetir(31, [&] { piso(arquivo, itens, paginas); });
    std::printf("meal plan of 40 lines: %lld pages, %lld text items\n", qlonglong(paginas), qlonglong(itens));
    relatar("meal plan of 40 lines to PDF", plano, pisoPlano, 150);

    // The same plan under a logo of 5,000 x 5,000 pixels, as a photo taken
    // with a phone and stored as it came.
    {
        // A 5000×5000 radial gradient saved as JPEG at quality 90 is stored as the logo on every
        // row of CONFIG_RELATORIOS.
        QImage foto(5000, 5000, QImage::Format_RGB32);
        QPainter p(&foto);
        QRadialGradient degrade(2500, 2500, 2500);
        degrade.setColorAt(0, Qt::darkGreen);
        degrade.setColorAt(1, Qt::yellow);
        p.fillRect(foto.rect(), degrade);
        p.end();
        QByteArray jpeg;
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        foto.save(&b, "JPG", 90);
        vmtest::executar(banco, "UPDATE CONFIG_RELATORIOS SET CRE_LOG__ = :L", {{"L", jpeg}});
    }
    const auto planoLogo = medirPdf(31, [](db::Transaction &tr) { return relatorio::impressoPlano(tr, -1); }, itens, paginas);
    // The logo adds no text, so the plan's floor is reused as is.
    relatar("meal plan of 40 lines, 5000 x 5000 logo, to PDF", planoLogo, pisoPlano, 150);
    // The logo is cleared so the history and payments reports run without it.
    vmtest::executar(banco, "UPDATE CONFIG_RELATORIOS SET CRE_LOG__ = NULL");

    const auto historico
        = medirPdf(15, [](db::Transaction &tr) { return relatorio::impressoHistorico(tr, -1); }, itens, paginas);
    const auto pisoHistorico = medidas::repetir(15, [&] { piso(arquivo, itens, paginas); });
    std::printf("history of 100 consultations: %lld pages, %lld text items\n", qlonglong(paginas), qlonglong(itens));
    relatar("history of 100 consultations to PDF", historico, pisoHistorico, 1000);

    const auto financeiro = medirPdf(
        7, [&](db::Transaction &tr) { return relatorio::impressoFinanceiro(tr, inicio, fim, relatorio::kTodasAsFormas); },
        itens, paginas);
    const auto pisoFinanceiro = medidas::repetir(7, [&] { piso(arquivo, itens, paginas); });
    std::printf("payments of a year: %d paid consultations, %lld pages, %lld text items\n", pagos, qlonglong(paginas),
                qlonglong(itens));
    relatar("payments of a year to PDF", financeiro, pisoFinanceiro, 2000);

    // Where the payments' time goes.
    db::Transaction tr(banco);
    relatorio::Tabela pagamentos;
    const double leitura = medidas::cronometrar(
        [&] { pagamentos = relatorio::pesquisarFinanceiro(tr, inicio, fim, relatorio::kTodasAsFormas); });
    relatorio::Dados dados;
    const double config = medidas::cronometrar([&] { dados = relatorio::dadosFinanceiro(tr, pagamentos); });
    // The transaction is rolled back after the two database steps; preparing and writing work from
    // the data already read.
    tr.rollback();
    relatorio::Documento doc;
    const double preparo = medidas::cronometrar([&] { doc = relatorio::preparar(relatorio::frxFinanceiroF(), dados); });
    const double escrita = medidas::cronometrar([&] { doc.salvarPdf(arquivo); });
    std::printf("  of which: search %.1f ms, settings row %.1f ms, layout %.1f ms, PDF %.1f ms\n", leitura, config,
                preparo, escrita);
    return 0;
}
