// The printed reports over real databases, read back from their PDFs: the
// plan, the cardápio, the history and the two period reports, with the
// practice's header, footer and logo.

#include "Fixture.h"
#include "Pdf.h"

#include "db/ConfigRelatorios.h"
#include "db/Database.h"
#include "reports/Impressos.h"
#include "reports/Pesquisas.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

using namespace relatorio;

namespace {

// Each box's place on the cardápio page: left, top (paper corner, mm).
struct Lugar {
    // The group's caption exactly as printed.
    const char *grupo;
    // Energy of one portion, checked against the line "1 PORÇÃO = n CALORIAS".
    int calorias;
    // The box's left and top edges in mm. The caption is expected centred at x + 30 and within 4.5
    // mm under y.
    double x, y;
};
// The two left columns (15 and 82.5) take rows 32 and 143, and the two right ones (150 and 217)
// take rows 32 and 103; the columns are 67.5 mm apart.
const Lugar kLugares[] = {{"GRUPO BRANCO", 75, 15, 32},     {"GRUPO LARANJA", 35, 82.5, 32},
                          {"GRUPO AZUL", 55, 150, 32},      {"GRUPO AMARELO", 120, 217, 32},
                          {"GRUPO VERMELHO", 65, 150, 103}, {"GRUPO VERDE", 38, 217, 103},
                          {"GRUPO CINZA", 37, 15, 143},     {"GRUPO MARROM", 20, 82.5, 143}};

// Drops lines that are empty or only whitespace and collapses runs of spaces in the rest, so "
// GRUPO   BRANCO  2 " compares as "GRUPO BRANCO 2".
QStringList linhasNaoVazias(const QString &texto)
{
    QStringList l;
    for (const QString &s : texto.split(QLatin1Char('\n')))
        if (!s.trimmed().isEmpty())
            l << s.simplified();
    return l;
}

}  // namespace

// Calls the report builders directly, with no window. Each test starts from a fresh database, and
// the PDFs are read back for their text, word boxes, page sizes and images.
class TstRelatorios : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void planPrintsOneBoxPerMealInItsColumns();
    void planOfOneMealHasEqualMealAndPlanTotals();
    void longPlanContinuesWithoutCuttingAMeal();
    void planOfNothingOrOfNoConsultationIsRefused();
    void cardapioBoxesStandAtTheirPlaces();
    void cardapioLeavesOutAGroupWithoutFoods();
    void historyPrintsEveryConsultationByDateAcrossPages();
    void appointmentsCountPatientsPerDate();
    void paymentsGroupByDateThenForm();
    void paymentsOfOneFormHaveEqualFormAndDateTotals();
    void paymentFormWithQuotesIsFound();
    void periodReportsKeepEachDateOnOnePage();
    void emptyHeaderFooterAndLogoPrintAsSpace();
    void storedLogoPrintsInItsBox();

private:
    std::unique_ptr<vmtest::BancoTeste> base_;
    std::unique_ptr<db::Database> banco_;
    // Where every generated PDF is written to be read back.
    QTemporaryDir pasta_;

    void sql(const QString &s, const QVariantMap &p = {}) { vmtest::executar(*banco_, s, p); }
    // A missing next date or an empty hour is stored as NULL. Phones, birth date and sex are the
    // same for every patient, so report rows differ only in code, name, date and hour.
    void paciente(int codigo, const QString &nome, const QVariant &proxima = {}, const QString &hora = {});
    // Defaults to 3 April 2024 with cardápio PADRÃO; that date gives the plan's file name its
    // 03-04-2024.
    void consulta(int codigo, int paciente, const QDate &data = QDate(2024, 4, 3));
    // :D is bound to both date columns, so the consultation and its payment fall on the same day.
    void pagamento(int codigo, int paciente, const QDate &data, double valor, const QString &forma);
    // Adds a quantity of one group, by its REFERENCIAS code, to a meal. The meal is its full
    // label, the text printed as its title.
    void linhaPlano(int consulta, const char *refeicao, int grupo, int quantidade);
    // With no document, the aviso is logged and an empty Pdf is returned, so the test fails on its
    // checks instead of dereferencing null.
    vmtest::Pdf pdf(const Impresso &impresso)
    {
        if (!impresso.documento)
            qWarning("no report: %s", qPrintable(impresso.aviso));
        return impresso.documento ? vmtest::gerarPdf(*impresso.documento, pasta_) : vmtest::Pdf{};
    }
    // The report is built inside a transaction that ends when ler returns. The returned Impresso
    // is used, and turned into a PDF, only after that.
    template <typename F>
    Impresso ler(F &&f)
    {
        db::Transaction tr(*banco_);
        return f(tr);
    }
};

void TstRelatorios::init()
{
    base_ = std::make_unique<vmtest::BancoTeste>();
    banco_ = std::make_unique<db::Database>();
    banco_->connect(base_->caminho());
}

void TstRelatorios::cleanup()
{
    banco_.reset();
    base_.reset();
}

void TstRelatorios::paciente(int codigo, const QString &nome, const QVariant &proxima, const QString &hora)
{
    sql("INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__, PAC_NOM__, PAC_CON_P, PAC_CON_H, "
        "PAC_FON_1, PAC_CEL__) VALUES (:C, '01/02/2024', '05/06/1980', 'F', 'BRANCO', :N, :P, :H, '(11) 3333-4444', "
        "'(11)99999-8888')",
        {{"C", codigo}, {"N", nome}, {"P", proxima}, {"H", hora.isEmpty() ? QVariant() : QVariant(hora)}});
}

void TstRelatorios::consulta(int codigo, int pac, const QDate &data)
{
    sql("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__) VALUES (:C, :P, :D, 43, 'PADRÃO')",
        {{"C", codigo}, {"P", pac}, {"D", data}});
}

void TstRelatorios::pagamento(int codigo, int pac, const QDate &data, double valor, const QString &forma)
{
    sql("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_DAT_B, CON_VAL__, CON_FOR_P) "
        "VALUES (:C, :P, :D, 43, :D, :V, :F)",
        {{"C", codigo}, {"P", pac}, {"D", data}, {"V", valor}, {"F", forma}});
}

void TstRelatorios::linhaPlano(int con, const char *refeicao, int grupo, int quantidade)
{
    sql("INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__) VALUES (:C, :R, :G, :Q)",
        {{"C", con}, {"R", QString::fromUtf8(refeicao)}, {"G", grupo}, {"Q", quantidade}});
}

// Meals are inserted out of order and print sorted by label: 01, then 01.1, then 02. Totals:
// breakfast 2×75 + 1×120 = 270, the extra 3×55 = 165, colação 65, and the plan 500.
void TstRelatorios::planPrintsOneBoxPerMealInItsColumns()
{
    paciente(1, "MARIA DA SILVA");
    consulta(10, 1);
    // Seed energies per portion: white 75, yellow 120, blue 55, red 65.
    linhaPlano(10, "02 - COLAÇÃO", 24, 1);
    linhaPlano(10, "01 - CAFÉ DA MANHÃ", 19, 2);
    linhaPlano(10, "01.1 - EXTRA 01", 23, 3);
    linhaPlano(10, "01 - CAFÉ DA MANHÃ", 21, 1);
    const Impresso impresso = ler([](db::Transaction &tr) { return impressoPlano(tr, 10); });
    QCOMPARE(impresso.arquivo, QStringLiteral("Plano - MARIA DA SILVA - 03-04-2024.pdf"));
    const vmtest::Pdf p = pdf(impresso);

    QCOMPARE(p.paginas, 1);
    const QStringList linhas = linhasNaoVazias(p.texto);
    // The header comes first and the footer address and VARIMETA last; each meal's rows sit
    // between its title and its total.
    QCOMPARE(linhas, QStringList({"CONSULTÓRIO DE NUTRIÇÃO",
                                  "PARA: MARIA DA SILVA",
                                  "REFEIÇÃO GRUPO QUANTIDADE",
                                  "01 - CAFÉ DA MANHÃ",
                                  "GRUPO BRANCO 2 PORÇÃO(ÔES)",
                                  "GRUPO AMARELO 1 PORÇÃO(ÔES)",
                                  "Total de 270 calorias",
                                  "01.1 - EXTRA 01",
                                  "GRUPO AZUL 3 PORÇÃO(ÔES)",
                                  "Total de 165 calorias",
                                  "02 - COLAÇÃO",
                                  "GRUPO VERMELHO 1 PORÇÃO(ÔES)",
                                  "Total de 65 calorias",
                                  "Total do Plano de 500 calorias",
                                  "Rua, número - Cidade - UF - Telefone",
                                  "VARIMETA"}));

    // Columns, in mm from the paper's left edge (10 mm margin): the group
    // centred in 64–157, the quantity ending at 169, the unit in 171–200,
    // the meal's total ending near the right edge of the box at 200.
    for (const vmtest::Palavra &w : p.achar("AMARELO"))
        QVERIFY(w.caixa.left() > 64 && w.caixa.right() < 157);
    // (64 + 157) / 2 = 110.5 is the group column's centre. The span from the row's "GRUPO" to
    // "BRANCO" must centre there within 1 mm.
    const QRectF branco = p.achar("BRANCO").first().caixa;
    const QRectF grupo = p.achar("GRUPO").at(1).caixa;  // the first is the caption
    QVERIFY(qAbs((grupo.left() + branco.right()) / 2 - 110.5) < 1);
    // Each word found as "3" is the extra's quantity. It must be right-aligned within 0.6 mm of
    // 168.5 and start right of the group column.
    for (const vmtest::Palavra &w : p.achar("3")) {
        QVERIFY(qAbs(w.caixa.right() - 168.5) < 0.6);
        QVERIFY(w.caixa.left() > 158);
    }
    for (const vmtest::Palavra &w : p.achar("PORÇÃO(ÔES)"))
        QVERIFY(w.caixa.left() > 171 && w.caixa.right() < 199.5);
    // Only the three meal totals have a "calorias" starting right of 150 mm; the count of 3 leaves
    // the plan total's out.
    int totais = 0;
    for (const vmtest::Palavra &w : p.achar("calorias"))
        if (w.caixa.left() > 150) {
            ++totais;
            QVERIFY(w.caixa.right() < 199.5 && w.caixa.right() > 195);
        }
    QCOMPARE(totais, 3);
    // 12.5 mm is 2.5 mm inside the 10 mm margin; the row must lie between 38 and 44.5 mm down,
    // below the header's space.
    const QRectF para = p.achar("PARA:").first().caixa;
    QVERIFY(qAbs(para.left() - 12.5) < 0.6 && para.top() > 10 + 28 && para.bottom() < 10 + 34.5);
}

// 3×75 + 2×38 = 301. With one meal the meal total and the plan total agree, and "Total de " does
// not match "Total do Plano".
void TstRelatorios::planOfOneMealHasEqualMealAndPlanTotals()
{
    paciente(1, "ANA");
    consulta(10, 1);
    linhaPlano(10, "03 - ALMOÇO", 19, 3);
    linhaPlano(10, "03 - ALMOÇO", 25, 2);
    const vmtest::Pdf p = pdf(ler([](db::Transaction &tr) { return impressoPlano(tr, 10); }));
    QCOMPARE(p.linhasCom("Total de "), QStringList({"Total de 301 calorias"}));
    QCOMPARE(p.linhasCom("Total do Plano"), QStringList({"Total do Plano de 301 calorias"}));
}

// Each of the 14 meals holds groups 19, 22 and 25 once, 75 + 35 + 38 = 148 calories, so the plan
// totals 14 × 148 = 2072.
void TstRelatorios::longPlanContinuesWithoutCuttingAMeal()
{
    paciente(1, QStringLiteral("JOÃO ").repeated(19).trimmed());  // a name wider than the page
    consulta(10, 1);
    // A description longer than its cell wraps in it.
    sql("UPDATE REFERENCIAS SET REF_DES__ = 'GRUPO VERDE: HORTALIÇAS E LEGUMES FOLHOSOS COZIDOS' WHERE REF_COD__ = 25");
    const char *refeicoes[] = {"01 - CAFÉ DA MANHÃ", "01.1 - EXTRA 01", "02 - COLAÇÃO", "02.1 - EXTRA 02", "03 - ALMOÇO",
                               "03.1 EXTRA 03", "04 - LANCHE", "04.1 - EXTRA 04", "05 - JANTAR", "05.1 - EXTRA 05",
                               "06 - CEIA", "06.1 - EXTRA 06", "07 - EXTRA", "07.1 - EXTRA 07"};
    for (const char *r : refeicoes)
        for (int g : {19, 22, 25})
            linhaPlano(10, r, g, 1);
    const vmtest::Pdf p = pdf(ler([](db::Transaction &tr) { return impressoPlano(tr, 10); }));

    QVERIFY(p.paginas >= 2);
    // Every page repeats the header, the patient line, the column captions and the footer.
    for (const QString &pagina : p.textoPaginas()) {
        QVERIFY(pagina.contains(QStringLiteral("CONSULTÓRIO DE NUTRIÇÃO")));
        QVERIFY(pagina.contains(QStringLiteral("PARA: JOÃO JOÃO")));
        QVERIFY(pagina.contains(QLatin1String("QUANTIDADE")));
        QVERIFY(pagina.contains(QStringLiteral("Rua, número - Cidade - UF - Telefone")));
    }
    // Every meal's box, from its title to its total, on one page.
    for (const char *r : refeicoes) {
        // The title is the label's first word, e.g. "01.1". The meal's page is the last one with a
        // line starting with that word and a space, and the text after the full label on that page
        // must reach a 148 total.
        const QString titulo = QString::fromUtf8(r).section(QLatin1Char(' '), 0, 0);
        int pagina = 0;
        for (int i = 0; i < p.textoPaginas().size(); ++i)
            for (const QString &l : p.textoPaginas()[i].split(QLatin1Char('\n')))
                if (l.trimmed().startsWith(titulo + QLatin1Char(' ')))
                    pagina = i;
        const QStringList depois = p.textoPaginas()[pagina].section(QString::fromUtf8(r), 1).split(QLatin1Char('\n'));
        QVERIFY2(depois.filter(QStringLiteral("Total de 148 calorias")).size() >= 1, r);
    }
    // Fourteen meal totals and one plan total, none lost at a page break.
    QCOMPARE(p.linhasCom("Total de 148 calorias").size(), 14);
    QCOMPARE(p.linhasCom("Total do Plano de 2072 calorias").size(), 1);
    // The long description stays between the meal's empty cell and the quantity.
    int pedacos = 0;
    // The wrapped description prints HORTALIÇAS and COZIDOS once per meal, 14 × 2 = 28 pieces, all
    // inside the group column.
    for (const vmtest::Palavra &w : p.palavras)
        if (w.texto == QStringLiteral("HORTALIÇAS") || w.texto == QLatin1String("COZIDOS")) {
            ++pedacos;
            QVERIFY(w.caixa.left() > 64 && w.caixa.right() < 157);
        }
    QCOMPARE(pedacos, 28);
    // The name is cut at the page's edge, never printed past it.
    for (const vmtest::Palavra &w : p.achar("JOÃO"))
        QVERIFY(w.caixa.right() < 200);
}

// Consultation 10 exists but has no plan rows, and 0 matches no consultation; both give the same
// aviso.
void TstRelatorios::planOfNothingOrOfNoConsultationIsRefused()
{
    paciente(1, "ANA");
    consulta(10, 1);
    QCOMPARE(ler([](db::Transaction &tr) { return impressoPlano(tr, 10); }).aviso,
             QStringLiteral("Não existe nenhum item no Plano Alimentar atual."));
    // The patient window of a patient without consultations asks for consultation 0.
    QCOMPARE(ler([](db::Transaction &tr) { return impressoPlano(tr, 0); }).aviso,
             QStringLiteral("Não existe nenhum item no Plano Alimentar atual."));
}

// No rows are seeded here: the cardápio comes from rows the test database already holds for
// PADRÃO.
void TstRelatorios::cardapioBoxesStandAtTheirPlaces()
{
    const Impresso impresso = ler([](db::Transaction &tr) { return impressoCardapio(tr, QStringLiteral("PADRÃO")); });
    QCOMPARE(impresso.arquivo, QStringLiteral("Cardápio - PADRÃO.pdf"));
    const vmtest::Pdf p = pdf(impresso);
    QCOMPARE(p.paginas, 1);
    QCOMPARE(p.linhasCom("VARIMETA - GRUPO DE ALIMENTOS - PADRÃO").size(), 1);
    QVERIFY(p.texto.contains(QStringLiteral("CONSULTÓRIO DE NUTRIÇÃO")));

    for (const Lugar &l : kLugares) {
        // "GRUPO BRANCO" gives the colour "BRANCO".
        const QString cor = QString::fromLatin1(l.grupo).section(QLatin1Char(' '), 1);
        // The caption centred in its 60 mm cell, the energy under it.
        QList<QRectF> legendas;
        // The caption is the colour word whose box lies in the first 4.5 mm under the box's top;
        // exactly one such word must exist.
        for (const vmtest::Palavra &w : p.achar(cor))
            if (w.caixa.top() > l.y && w.caixa.bottom() < l.y + 4.5)
                legendas << w.caixa;
        QVERIFY2(legendas.size() == 1, l.grupo);
        const QRectF c = legendas.first();
        QRectF grupo;  // the word before the colour
        // Picks the rightmost "GRUPO" on the caption's line that ends left of the colour. A
        // default QRectF has a right edge of 0, so any such word replaces it.
        for (const vmtest::Palavra &w : p.achar("GRUPO"))
            if (qAbs(w.caixa.top() - c.top()) < 0.1 && w.caixa.right() < c.left() && w.caixa.right() > grupo.right())
                grupo = w.caixa;
        // For GRUPO BRANCO at x 15, the caption must centre at 45 mm, within 0.6 mm.
        QVERIFY2(qAbs((grupo.left() + c.right()) / 2 - (l.x + 30)) < 0.6, l.grupo);
        QVERIFY2(p.texto.contains(QStringLiteral("1 PORÇÃO = %1 CALORIAS").arg(l.calorias)), l.grupo);
    }
    // The rows under the caption, the food from the box's left edge; the
    // last rows of the bottom boxes stay above the page's last line.
    const QRectF arroz = p.achar("ARROZ").first().caixa;
    // ARROZ starts 0.5 mm inside the box's left edge at 15 and below 40 mm, under the caption and
    // energy lines.
    QVERIFY(qAbs(arroz.left() - 15.5) < 0.6 && arroz.top() > 32 + 8);
    // Words below 143 mm and left of 150 mm belong to the CINZA and MARROM boxes; each must end
    // above 195 mm.
    for (const vmtest::Palavra &w : p.palavras)
        if (w.caixa.top() > 143 && w.caixa.top() < 10 + 185 && w.caixa.left() < 150)
            QVERIFY2(w.caixa.bottom() < 10 + 185, qPrintable(w.texto));
}

void TstRelatorios::cardapioLeavesOutAGroupWithoutFoods()
{
    // Deleting group 26's items from DIABETES must take out the MARROM box and its 20-calorie
    // line, while the other seven captions each print once.
    sql("DELETE FROM REFERENCIAS_ITENS WHERE ITE_GRU__ = 'DIABETES' AND ITE_REF__ = 26");
    const vmtest::Pdf p = pdf(ler([](db::Transaction &tr) { return impressoCardapio(tr, QStringLiteral("DIABETES")); }));
    QVERIFY(p.achar("MARROM").isEmpty());
    QVERIFY(!p.texto.contains(QStringLiteral("1 PORÇÃO = 20 CALORIAS")));
    for (const char *cor : {"BRANCO", "LARANJA", "AZUL", "AMARELO", "VERMELHO", "VERDE", "CINZA"})
        QCOMPARE(p.linhasCom(QStringLiteral("GRUPO ") + QLatin1String(cor)).size(), 1);
    QVERIFY(p.texto.contains(QLatin1String("VARIMETA - GRUPO DE ALIMENTOS - DIABETES")));
    // A name made only of spaces is refused as if no cardápio were chosen.
    QCOMPARE(ler([](db::Transaction &tr) { return impressoCardapio(tr, QStringLiteral("  ")); }).aviso,
             QStringLiteral("Não existe um cardápio selecionado."));
}

// Three patients share 20 May with hours out of insertion order and print by hour: 08:05, 10:00,
// 14:30. Patient 5's 22 May is past the period and patient 6 has no date, so neither prints.
void TstRelatorios::appointmentsCountPatientsPerDate()
{
    paciente(1, "CARLA", QDate(2024, 5, 20), "14:30");
    paciente(2, "BRUNO", QDate(2024, 5, 20), "08:05");
    paciente(3, "DANIEL", QDate(2024, 5, 20), "10:00");
    paciente(4, "ELISA", QDate(2024, 5, 21), "09:00");
    paciente(5, "FORA DO PERÍODO", QDate(2024, 5, 22), "09:00");
    paciente(6, "SEM CONSULTA MARCADA");
    const Impresso impresso =
        ler([](db::Transaction &tr) { return impressoConsultas(tr, QDate(2024, 5, 20), QDate(2024, 5, 21)); });
    QCOMPARE(impresso.arquivo, QStringLiteral("Consultas - 20-05-2024 a 21-05-2024.pdf"));
    const QStringList linhas = linhasNaoVazias(pdf(impresso).texto);
    // mid(1, 13) skips the first line. Each date closes with its own count, and the search closes
    // with the grand count, 3 + 1 = 4.
    QCOMPARE(linhas.mid(1, 13),
             QStringList({"PESQUISA DE CONSULTAS", "DATA DA CONSULTA: 20/05/2024", "HORA CÓDIGO NOME TELEFONE CELULAR",
                          "08:05 2 BRUNO (11) 3333-4444 (11)99999-8888", "10:00 3 DANIEL (11) 3333-4444 (11)99999-8888",
                          "14:30 1 CARLA (11) 3333-4444 (11)99999-8888", "Total de 3 consultas",
                          "DATA DA CONSULTA: 21/05/2024", "HORA CÓDIGO NOME TELEFONE CELULAR",
                          "09:00 4 ELISA (11) 3333-4444 (11)99999-8888", "Total de 1 consultas", "Total de 4 consultas",
                          "Rua, número - Cidade - UF - Telefone"}));
    // June has no appointments, so there is no document, only the aviso.
    QCOMPARE(ler([](db::Transaction &tr) { return impressoConsultas(tr, QDate(2024, 6, 1), QDate(2024, 6, 30)); }).aviso,
             QStringLiteral("O Filtro informado não Retornou Nenhum Registro."));
}

// Within a date, CHEQUE prints before DINHEIRO even though it was inserted second. 4 March: 250,50
// + 1.500,00 = 1.750,50; 5 March: 100,00; overall 1.850,50, with April's 999 left out.
void TstRelatorios::paymentsGroupByDateThenForm()
{
    paciente(1, "ANA");
    paciente(2, "BIA");
    pagamento(10, 1, QDate(2024, 3, 4), 1500, "DINHEIRO");
    pagamento(11, 2, QDate(2024, 3, 4), 250.5, "CHEQUE");
    pagamento(12, 2, QDate(2024, 3, 5), 100, "DINHEIRO");
    pagamento(13, 1, QDate(2024, 4, 5), 999, "DINHEIRO");  // outside the period
    const QStringList linhas = linhasNaoVazias(
        pdf(ler([](db::Transaction &tr) { return impressoFinanceiro(tr, QDate(2024, 3, 1), QDate(2024, 3, 31), kTodasAsFormas); }))
            .texto);
    QCOMPARE(linhas.mid(1, 17), QStringList({"PESQUISA FINANCEIRA",
                                             "DATA: 04/03/2024",
                                             "FORMA: CHEQUE",
                                             "CÓDIGO NOME VALOR",
                                             "2 BIA 250,50",
                                             "TOTAL DE CHEQUE 250,50",
                                             "FORMA: DINHEIRO",
                                             "CÓDIGO NOME VALOR",
                                             "1 ANA 1.500,00",
                                             "TOTAL DE DINHEIRO 1.500,00",
                                             "TOTAL EM 04/03/2024 1.750,50",
                                             "DATA: 05/03/2024",
                                             "FORMA: DINHEIRO",
                                             "CÓDIGO NOME VALOR",
                                             "2 BIA 100,00",
                                             "TOTAL DE DINHEIRO 100,00",
                                             "TOTAL EM 05/03/2024 100,00"}));
    // The grand total follows the last date's total.
    QCOMPARE(linhas.at(18), QStringLiteral("TOTAL GERAL 1.850,50"));
}

// 4 March holds two cheques, 250,50 + 49,50 = 300,00, and 6 March one of 300,00. With one form per
// date, each form total equals its date total, and the grand total is 600,00.
void TstRelatorios::paymentsOfOneFormHaveEqualFormAndDateTotals()
{
    paciente(1, "ANA");
    paciente(2, "BIA");
    pagamento(10, 1, QDate(2024, 3, 4), 1500, "DINHEIRO");
    pagamento(11, 2, QDate(2024, 3, 4), 250.5, "CHEQUE");
    pagamento(12, 1, QDate(2024, 3, 4), 49.5, "CHEQUE");
    pagamento(13, 2, QDate(2024, 3, 6), 300, "CHEQUE");
    const Impresso impresso =
        ler([](db::Transaction &tr) { return impressoFinanceiro(tr, QDate(2024, 3, 1), QDate(2024, 3, 31), "CHEQUE"); });
    QCOMPARE(impresso.arquivo, QStringLiteral("Financeiro - 01-03-2024 a 31-03-2024 - CHEQUE.pdf"));
    const vmtest::Pdf p = pdf(impresso);
    QCOMPARE(p.linhasCom("FORMA:"), QStringList({"FORMA: CHEQUE", "FORMA: CHEQUE"}));
    QCOMPARE(p.linhasCom("TOTAL DE CHEQUE"), QStringList({"TOTAL DE CHEQUE 300,00", "TOTAL DE CHEQUE 300,00"}));
    QCOMPARE(p.linhasCom("TOTAL EM"), QStringList({"TOTAL EM 04/03/2024 300,00", "TOTAL EM 06/03/2024 300,00"}));
    QCOMPARE(p.linhasCom("TOTAL GERAL"), QStringList({"TOTAL GERAL 600,00"}));
    QVERIFY(!p.texto.contains(QLatin1String("DINHEIRO")));
}

// The form's name holds a single quote and two double quotes. The filter must still match it
// exactly, giving 80,00 and leaving out the 20 paid in DINHEIRO.
void TstRelatorios::paymentFormWithQuotesIsFound()
{
    paciente(1, "ANA");
    const QString forma = QStringLiteral("D'ÁGUA \"PIX\"");
    pagamento(10, 1, QDate(2024, 3, 4), 80, forma);
    pagamento(11, 1, QDate(2024, 3, 4), 20, "DINHEIRO");
    const vmtest::Pdf p =
        pdf(ler([&](db::Transaction &tr) { return impressoFinanceiro(tr, QDate(2024, 3, 4), QDate(2024, 3, 4), forma); }));
    QCOMPARE(p.linhasCom("TOTAL GERAL"), QStringList({"TOTAL GERAL 80,00"}));
    QCOMPARE(p.linhasCom("FORMA:"), QStringList({"FORMA: D'ÁGUA \"PIX\""}));
}

// A date's rows, under its caption and over its total, on one page: a page
// that starts with rows of a date printed on the one before leaves the
// reader guessing the date.
void TstRelatorios::periodReportsKeepEachDateOnOnePage()
{
    // Twenty dates of four appointments and four payments (two forms) each:
    // about four and a half dates fill a page.
    int codigo = 0;
    // Codes run from 1 to 80. Date d gets four patients with next appointments on 1 May + d and
    // four payments on 1 March + d: the first two by CHEQUE, the last two by DINHEIRO.
    for (int d = 0; d < 20; ++d)
        for (int i = 0; i < 4; ++i) {
            ++codigo;
            paciente(codigo, QStringLiteral("PACIENTE %1").arg(codigo), QDate(2024, 5, 1).addDays(d), "09:00");
            pagamento(codigo, codigo, QDate(2024, 3, 1).addDays(d), 100, i < 2 ? "CHEQUE" : "DINHEIRO");
        }
    const vmtest::Pdf consultas =
        pdf(ler([](db::Transaction &tr) { return impressoConsultas(tr, QDate(2024, 5, 1), QDate(2024, 5, 31)); }));
    const vmtest::Pdf pagamentos = pdf(ler(
        [](db::Transaction &tr) { return impressoFinanceiro(tr, QDate(2024, 3, 1), QDate(2024, 3, 31), kTodasAsFormas); }));
    QVERIFY(consultas.paginas >= 4 && pagamentos.paginas >= 4);
    // Holds a report, by reference, with the patterns that open and close one group in it.
    struct Par {
        const vmtest::Pdf &pdf;
        QRegularExpression inicio, fim;
    };
    // Appointment groups end at "Total de 4 consultas", anchored so the final "Total de 80
    // consultas" is not taken for one. Payments are checked twice, once by date and once by form.
    const Par pares[] = {{consultas, QRegularExpression("^DATA DA CONSULTA: "), QRegularExpression("^Total de 4 consultas$")},
                         {pagamentos, QRegularExpression("^DATA: "), QRegularExpression("^TOTAL EM ")},
                         {pagamentos, QRegularExpression("^FORMA: "), QRegularExpression("^TOTAL DE ")}};
    // On each page, openings and closings must alternate and nothing may be left open at the
    // page's end; a page that starts with a closing line fails.
    for (const Par &par : pares) {
        int grupos = 0;
        for (const QString &pagina : par.pdf.textoPaginas()) {
            bool aberto = false;
            for (const QString &linha : linhasNaoVazias(pagina)) {
                if (linha.contains(par.inicio)) {
                    QVERIFY2(!aberto, qPrintable(linha));
                    aberto = true;
                    ++grupos;
                } else if (linha.contains(par.fim)) {
                    QVERIFY2(aberto, qPrintable(linha));
                    aberto = false;
                }
            }
            QVERIFY2(!aberto, qPrintable(pagina));
        }
        // Twenty dates give 20 date groups and, with two forms each, 40 form groups.
        QCOMPARE(grupos, par.inicio.pattern().startsWith("^FORMA") ? 40 : 20);
    }
}

void TstRelatorios::historyPrintsEveryConsultationByDateAcrossPages()
{
    // A 400 × 200 JPEG is built in memory through a QBuffer and stored as the logo.
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    QImage logo(400, 200, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    logo.save(&b, "JPG");
    // A header of two lines; one extra measurement and one extra exam in use.
    sql("UPDATE CONFIG_RELATORIOS SET CRE_CAB__ = :C, CRE_LOG__ = :L, CRE_E2A_U = '1', CRE_E2A_N = 'CINTURA', "
        "CRE_E1E_U = '1', CRE_E1E_N = 'VITAMINA D'",
        {{"C", QStringLiteral("CLÍNICA DE NUTRIÇÃO\nDRA. ANA")}, {"L", jpeg}});
    paciente(1, "MARIA DA SILVA");
    paciente(2, "OUTRA");
    // Another patient's consultation in 2030 must not appear in this history, as checked below.
    consulta(99, 2, QDate(2030, 1, 1));
    // Twenty dates, inserted newest first so that the order comes from the dates.
    const QDate primeira(2023, 1, 10);
    // Consultation i falls i − 1 months after 10 January 2023, with weight 20 + i, measurement 50
    // + i and exam 30.5 + i, so code 1 has weight 21 and exam 31.5.
    for (int i = 20; i >= 1; --i)
        sql("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_PES__, CON_EX2_A, CON_EX1_E) "
            "VALUES (:C, 1, :D, :P, :M, :E)",
            {{"C", i}, {"D", primeira.addMonths(i - 1)}, {"P", 20 + i}, {"M", 50 + i}, {"E", 30.5 + i}});
    // A second consultation on the last date shares its column, and shows there.
    sql("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_PES__) VALUES (21, 1, :D, 99)",
        {{"D", primeira.addMonths(19)}});

    const Impresso impresso = ler([](db::Transaction &tr) { return impressoHistorico(tr, 1); });
    QCOMPARE(impresso.arquivo, QStringLiteral("Histórico - MARIA DA SILVA.pdf"));
    const vmtest::Pdf p = pdf(impresso);

    QCOMPARE(p.paginas, 2);  // 38 rows fit down; twenty dates do not fit across
    // Both pages are landscape A4, 297 × 210 mm.
    for (const QSizeF &t : p.tamanhos)
        QCOMPARE(t.toSize(), QSize(297, 210));
    QStringList datas;
    int pagina = 1;
    // Each date appears once. Dates never move back a page, and on one page each date starts right
    // of the one before.
    for (int i = 0; i < 20; ++i) {
        const QString data = primeira.addMonths(i).toString(QStringLiteral("dd/MM/yyyy"));
        const QList<vmtest::Palavra> achadas = p.achar(data);
        QCOMPARE(achadas.size(), 1);
        // Ascending across the page, then on to the next.
        QVERIFY(achadas.first().pagina >= pagina);
        if (achadas.first().pagina == pagina && i > 0)
            QVERIFY(achadas.first().caixa.left() > p.achar(datas.last()).first().caixa.right());
        pagina = achadas.first().pagina;
        datas << data;
        // The table starts 24 mm under the top margin, then at the top of the next pages.
        QVERIFY(qAbs(achadas.first().caixa.top() - (pagina == 1 ? 29 : 5)) < 1.5);
    }
    QVERIFY(p.achar("01/01/2030").isEmpty());

    // Every page: all 38 rows in the sheet's order, their captions repeated,
    // the extra rows said to be a measurement or an exam.
    const QStringList rotulos{"Idade", "Peso", "Pressão Arterial", "Medida Extra 01", "Medida CINTURA", "Medida Extra 04",
                              "Glicemia de Jejum", "PCR", "Exame VITAMINA D", "Exame Extra 02", "Exame Extra 03"};
    QStringList pesos;
    for (const QString &texto : p.textoPaginas()) {
        const QStringList linhas = linhasNaoVazias(texto);
        qsizetype anterior = -1;
        for (const QString &r : rotulos) {
            const qsizetype i = linhas.indexOf(QRegularExpression(QRegularExpression::escape(r) + "( .*)?"));
            QVERIFY2(i > anterior, qPrintable(r));
            anterior = i;
        }
        // The Peso row's values, after "Peso ", are gathered from every page in turn: 21 to 39,
        // then 99, twenty in all.
        pesos += linhas.filter(QRegularExpression("^Peso ")).first().mid(5).split(' ');
        QVERIFY(linhas.filter(QRegularExpression("^Medida CINTURA ")).size() == 1);
    }
    QStringList esperados;
    for (int i = 1; i <= 19; ++i)
        esperados << QString::number(20 + i);
    esperados << "99";  // the higher code of the shared date
    QCOMPARE(pesos, esperados);
    // The first two exam values, 30.5 + 1 and 30.5 + 2, print with a decimal comma.
    QCOMPARE(p.linhasCom("Exame VITAMINA D").first().simplified().left(26), QStringLiteral("Exame VITAMINA D 31,5 32,5"));

    // The header and the title on the first page only; the footer on every page.
    QCOMPARE(p.linhasCom("HISTÓRICO DE CONSULTAS").size(), 1);
    QVERIFY(p.textoPaginas().first().contains(QStringLiteral("CLÍNICA DE NUTRIÇÃO")));
    QVERIFY(p.textoPaginas().first().contains(QStringLiteral("DRA. ANA")));
    QVERIFY(!p.textoPaginas().last().contains(QStringLiteral("DRA. ANA")));
    QCOMPARE(p.linhasCom("Rua, número - Cidade - UF - Telefone").size(), 2);
    const QList<vmtest::Palavra> varimeta = p.achar("VARIMETA");
    QCOMPARE(varimeta.size(), 2);
    // On both pages, VARIMETA sits right of 256 mm (15 + 241) and ends above 205 mm.
    for (const vmtest::Palavra &w : varimeta)
        QVERIFY(w.caixa.left() > 15 + 241 && w.caixa.bottom() < 205);
    // The stored logo is the only image, embedded once in the file.
    QCOMPARE(vmtest::imagensPdf(p.arquivo).size(), 1);
}

void TstRelatorios::emptyHeaderFooterAndLogoPrintAsSpace()
{
    // Header NULL, footer empty and logo NULL, all in one update.
    sql("UPDATE CONFIG_RELATORIOS SET CRE_CAB__ = NULL, CRE_ROD__ = '', CRE_LOG__ = NULL");
    paciente(1, "ANA");
    consulta(10, 1);
    linhaPlano(10, "03 - ALMOÇO", 19, 1);
    const vmtest::Pdf p = pdf(ler([](db::Transaction &tr) { return impressoPlano(tr, 10); }));
    // With no header text the patient line comes first, and with no footer address VARIMETA comes
    // last.
    QCOMPARE(linhasNaoVazias(p.texto).first(), QStringLiteral("PARA: ANA"));
    QCOMPARE(linhasNaoVazias(p.texto).last(), QStringLiteral("VARIMETA"));
    QVERIFY(vmtest::imagensPdf(p.arquivo).isEmpty());
    // The row stays where it is with a header: the header's space is kept.
    QVERIFY(qAbs(p.achar("PARA:").first().caixa.top() - (10 + 28)) < 1.5);
}

void TstRelatorios::storedLogoPrintsInItsBox()
{
    // A 600 × 300 picture, so its ratio is 2:1.
    QImage logo(600, 300, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    logo.save(&b, "JPG");
    sql("UPDATE CONFIG_RELATORIOS SET CRE_LOG__ = :L", {{"L", jpeg}});
    const vmtest::Pdf p = pdf(ler([](db::Transaction &tr) { return impressoCardapio(tr, QStringLiteral("PADRÃO")); }));
    // 23 × 18 mm at 300 dpi holds 272 × 136 of a 2:1 picture.
    QCOMPARE(vmtest::imagensPdf(p.arquivo), QList<QSize>({QSize(272, 136)}));

    // The blank picture the settings window stores for "no logo" prints as nothing to see.
    sql("UPDATE CONFIG_RELATORIOS SET CRE_LOG__ = :L", {{"L", config::logoBranco()}});
    const vmtest::Pdf branco = pdf(ler([](db::Transaction &tr) { return impressoCardapio(tr, QStringLiteral("PADRÃO")); }));
    // The blank picture is embedded as a single 1 × 1 image.
    QCOMPARE(vmtest::imagensPdf(branco.arquivo), QList<QSize>({QSize(1, 1)}));
}

QTEST_MAIN(TstRelatorios)
#include "tst_relatorios.moc"
