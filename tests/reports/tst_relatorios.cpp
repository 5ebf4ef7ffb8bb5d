// The printed reports over real databases, read back from their PDFs.

#include "Fixture.h"
#include "Pdf.h"

#include "db/Database.h"
#include "reports/Pesquisas.h"
#include "reports/frxCardapio.h"
#include "reports/frxConsulta.h"
#include "reports/frxFinanceiroF.h"
#include "reports/frxPlano.h"

#include <QtTest>

using namespace relatorio;

class TstRelatorios : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void rascunho();

private:
    std::unique_ptr<vmtest::BancoTeste> base_;
    std::unique_ptr<db::Database> banco_;
    QTemporaryDir pasta_;
    void sql(const QString &s, const QVariantMap &p = {}) { vmtest::executar(*banco_, s, p); }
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

void TstRelatorios::rascunho()
{
    sql("INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__, PAC_NOM__, PAC_CON_P, PAC_CON_H, PAC_FON_1, PAC_CEL__) "
        "VALUES (1, '01/02/2024', '05/06/1980', 'F', 'BRANCO', 'MARIA DA SILVA', '05/20/2024', '14:30', '(11) 3333-4444', '(11)99999-8888')");
    sql("INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__, PAC_NOM__, PAC_CON_P, PAC_CON_H) "
        "VALUES (2, '01/02/2024', '05/06/1980', 'M', 'BRANCO', 'JOSÉ DOS SANTOS', '05/20/2024', '09:00')");
    sql("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__, CON_DAT_B, CON_VAL__, CON_FOR_P) VALUES (10, 1, '03/04/2024', 43, 'PADRÃO', '03/04/2024', 1500, 'DINHEIRO')");
    sql("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__, CON_DAT_B, CON_VAL__, CON_FOR_P) VALUES (11, 2, '03/04/2024', 43, 'PADRÃO', '03/04/2024', 250.5, 'CHEQUE')");
    const char *refeicoes[] = {"01 - CAFÉ DA MANHÃ", "02 - COLAÇÃO", "03 - ALMOÇO", "04 - LANCHE", "05 - JANTAR"};
    for (const char *r : refeicoes)
        for (int g : {19, 21, 24})
            sql("INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__) VALUES (10, :R, :G, 2)",
                {{"R", QString::fromUtf8(r)}, {"G", g}});
    db::Transaction tr(*banco_);
    vmtest::gerarPdf(preparar(frxPlano(), dadosPlano(tr, 1, 10)), pasta_);
    vmtest::gerarPdf(preparar(frxCardapio(), dadosCardapio(tr, "PADRÃO")), pasta_);
    vmtest::gerarPdf(preparar(frxConsulta(), dadosConsulta(tr, pesquisarConsultas(tr, QDate(2024, 5, 1), QDate(2024, 5, 31)))), pasta_);
    vmtest::gerarPdf(preparar(frxFinanceiroF(), dadosFinanceiro(tr, pesquisarFinanceiro(tr, QDate(2024, 3, 1), QDate(2024, 3, 31), "TODOS"))), pasta_);
}

QTEST_MAIN(TstRelatorios)
#include "tst_relatorios.moc"
