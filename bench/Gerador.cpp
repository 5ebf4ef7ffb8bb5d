/*
 * Fills a database with synthetic patients, each with a set number of consultations and plan
 * lines. Every choice is drawn from one Mersenne Twister seeded from the options, so the same seed
 * gives the same draws, while dates stay relative to the current day. gerarDados prepares three
 * insert statements once and rebinds them for each row, reading back each generated consultation
 * code to link its plan lines, and commits every 2,000 patients and again at the end. The
 * anonymous helpers supply names, phones, heights and BMIs, and criarBanco creates the empty
 * database by running the project's script.
 */
#include "Gerador.h"

#include "db/Database.h"

#include <QDate>
#include <QProcess>
#include <QStringList>
#include <cmath>
#include <random>
#include <stdexcept>

#ifndef VM_SOURCE_DIR
#error "VM_SOURCE_DIR must name the source folder"
#endif

namespace {

const char *kFemininos[] = {"MARIA", "ANA", "FRANCISCA", "ANTÔNIA", "ADRIANA", "JULIANA", "MÁRCIA", "FERNANDA",
                            "PATRÍCIA", "ALINE", "SANDRA", "CAMILA", "AMANDA", "BRUNA", "JÉSSICA", "LETÍCIA",
                            "JÚLIA", "LUCIANA", "VANESSA", "MARIANA", "GABRIELA", "BEATRIZ", "LARISSA", "RAFAELA",
                            "CLÁUDIA", "SIMONE", "HELENA", "ALICE", "LAURA", "VALENTINA", "SOFIA", "ISABELA",
                            "MANUELA", "LUÍSA", "HELOÍSA", "CECÍLIA", "ELOÁ", "LÍVIA", "GIOVANNA", "MARINA"};
const char *kMasculinos[] = {"JOSÉ", "JOÃO", "ANTÔNIO", "FRANCISCO", "CARLOS", "PAULO", "PEDRO", "LUCAS", "LUIZ",
                             "MARCOS", "LUÍS", "GABRIEL", "RAFAEL", "DANIEL", "MARCELO", "BRUNO", "EDUARDO",
                             "FELIPE", "RAIMUNDO", "RODRIGO", "MIGUEL", "ARTHUR", "HEITOR", "BERNARDO", "DAVI",
                             "THEO", "LORENZO", "MATHEUS", "ENZO", "NICOLAS", "GUSTAVO", "SAMUEL", "BENJAMIN",
                             "JOAQUIM", "VICENTE", "CAIO", "OTÁVIO", "RENATO", "SÉRGIO", "FÁBIO"};
const char *kSobrenomes[] = {"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA", "ALVES", "PEREIRA",
                             "LIMA", "GOMES", "COSTA", "RIBEIRO", "MARTINS", "CARVALHO", "ALMEIDA", "LOPES",
                             "SOARES", "FERNANDES", "VIEIRA", "BARBOSA", "ROCHA", "DIAS", "NASCIMENTO", "ANDRADE",
                             "MOREIRA", "NUNES", "MARQUES", "MACHADO", "MENDES", "FREITAS", "CARDOSO", "RAMOS",
                             "GONÇALVES", "SANTANA", "TEIXEIRA", "ARAÚJO", "PINTO", "CAVALCANTI", "D'AVILA",
                             "BRANDÃO", "CONCEIÇÃO", "AZEVEDO", "MONTEIRO", "CORRÊA", "BATISTA", "CAMPOS"};
const char *kCidades[] = {"SAO PAULO", "RIO DE JANEIRO", "BELO HORIZONTE", "CURITIBA", "PORTO ALEGRE",
                          "SALVADOR", "RECIFE", "FORTALEZA", "CAMPINAS", "GOIANIA", "FLORIANOPOLIS", "VITORIA"};
// This runs parallel to kCidades, so one index picks a city and its state. Both arrays must keep
// twelve entries in step to match the 0 to 11 draw below.
const char *kEstados[] = {"SP", "RJ", "MG", "PR", "RS", "BA", "PE", "CE", "SP", "GO", "SC", "ES"};
const char *kRefeicoes[] = {"01 - CAFÉ DA MANHÃ", "02 - COLAÇÃO", "03 - ALMOÇO", "04 - LANCHE", "05 - JANTAR", "06 - CEIA"};
const char *kCardapios[] = {"PADRÃO", "GANHO DE MASSA", "DIABETES", "DISLIPIDEMIA", "HIPERTENSÃO", "HIPERURICEMIA"};
const char *kFormas[] = {"DINHEIRO", "CHEQUE", "CARTÃO", "CONVÊNIO"};

// N is taken from the array's type, so the draw always spans every entry and a pool can grow
// without changing any caller.
template <typename T, size_t N>
const T &escolher(std::mt19937 &rng, const T (&lista)[N])
{
    return lista[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

// Builds a number such as "(47) 5123-4567". The area code is a digit from 1 to 9 then one from 0
// to 9. The next digit is 9 for a mobile or 2 to 5 for a landline, followed by three more digits,
// a dash and four digits.
QString fone(std::mt19937 &rng, bool celular)
{
    std::uniform_int_distribution<int> d(0, 9);
    QString s = QStringLiteral("(%1%2) ").arg(1 + d(rng) % 9).arg(d(rng));
    s += celular ? QStringLiteral("9") : QString::number(2 + d(rng) % 4);
    for (int i = 0; i < 3; ++i)
        s += QString::number(d(rng));
    s += QLatin1Char('-');
    for (int i = 0; i < 4; ++i)
        s += QString::number(d(rng));
    return s;
}

// Typical height (cm) and BMI for an age, with some spread.
double alturaPara(double idade, bool masculino, std::mt19937 &rng)
{
    std::normal_distribution<double> ruido(0, 5);
    // Below 18, height grows 6.2 cm a year from 75 cm, slowed after age 12 by 0.5 cm a year for
    // boys and 2.5 cm for girls. A girl of 15 gets 75 + 93 − 7.5 = 160.5 cm before noise, and
    // adults get a fixed 173 or 161 cm.
    double h = idade < 18 ? 75 + 6.2 * idade - (idade > 12 ? (idade - 12) * (masculino ? 0.5 : 2.5) : 0)
                          : (masculino ? 173 : 161);
    // Adds noise with a 5 cm standard deviation, then rounds to a tenth of a centimetre.
    return std::round((h + ruido(rng)) * 10) / 10;
}

double imcPara(double idade, std::mt19937 &rng)
{
    std::normal_distribution<double> ruido(0, idade < 18 ? 2 : 4);
    // The BMI base is 16 under 6 years, rises 0.5 a year to just under 22 before 18, and is 26 for
    // adults. The adult spread is twice the children's, and the result never drops below 13.
    const double base = idade < 6 ? 16 : idade < 18 ? 16 + (idade - 6) * 0.5 : 26;
    return std::max(13.0, base + ruido(rng));
}

}  // namespace

void criarBanco(const QString &caminho)
{
    QProcess p;
    // Merging the channels puts the script's error output into the exception text as well.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(VM_SOURCE_DIR "/scripts/create-database"), {caminho});
    // A run that takes over two minutes or ends with a non-zero exit code raises
    // std::runtime_error carrying everything the script printed.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        throw std::runtime_error("create-database: " + p.readAll().toStdString());
}

ResumoGerador gerarDados(db::Database &banco, const OpcoesGerador &op)
{
    std::mt19937 rng(op.semente);
    ResumoGerador r;
    db::Transaction tr(banco);
    int codigo = op.primeiroCodigo;
    // Zero asks for codes above the highest one already in PACIENTES, so the new patients do not
    // collide with existing ones.
    if (codigo == 0)
        codigo = db::Query::scalar(tr, QStringLiteral("SELECT MAX(PAC_COD__) FROM PACIENTES")).asInt() + 1;
    r.primeiroPaciente = codigo;
    const QDate hoje = QDate::currentDate();

    db::Query pac(tr, QStringLiteral(
        "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_NAS__, PAC_SEX__, PAC_COR__, PAC_END__, "
        "PAC_CID__, PAC_EST__, PAC_BAI__, PAC_CEP__, PAC_FON_1, PAC_FON_2, PAC_CEL__, PAC_EMA__, PAC_PES_P, "
        "PAC_CON_P, PAC_CON_H, PAC_CON__, PAC_VAL__) VALUES (:COD, :INC, :NOM, :NAS, :SEX, :COR, :END, :CID, "
        ":EST, :BAI, :CEP, :F1, :F2, :CEL, :EMA, :PESP, :CONP, :CONH, :CONV, :VAL)"));
    // The consultation code comes from the generator and is returned by the insert itself, so plan
    // lines can point to it without another query.
    db::Query con(tr, QStringLiteral(
        "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__, CON_PES__, CON_EST__, "
        "CON_IMC__, CON_PRE_T, CON_PRE_S, CON_RES__, CON_PER_B, CON_CIR_A, CON_PRE_A, CON_GLI_J, CON_COL_T, "
        "CON_HDL__, CON_TRI__, CON_LDL__, CON_HEM__, CON_DAT_B, CON_VAL__, CON_FOR_P) VALUES (GEN_ID(GEN_CONSULTAS_ID, 1), "
        ":PAC, :DAT, :IDA, :CAR, :PES, :EST, :IMC, :PT, :PSE, :RES, :PB, :CA, :PA, :GLI, :COL, :HDL, :TRI, :LDL, "
        ":HEM, :DATB, :VAL, :FOR) RETURNING CON_COD__"));
    db::Query lin(tr, QStringLiteral(
        "INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__) VALUES (:CON, :REF, :ITE, :QTD)"));

    // Covers up to 80 years of days, and is also taken modulo smaller ranges below as a general
    // source of integers.
    std::uniform_int_distribution<int> dia(0, 365 * 80);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < op.pacientes; ++i, ++codigo) {
        const bool masculino = u(rng) < 0.45;
        // Children and teenagers make up about a third of the practice.
        const int idadeDias = u(rng) < 0.35 ? 365 * 2 + dia(rng) % (365 * 16) : 365 * 18 + dia(rng) % (365 * 62);
        // Children end up between 2 and just under 18 years old (730 plus up to 5,839 days), and
        // adults between 18 and just under 80.
        const QDate nascimento = hoje.addDays(-idadeDias);
        QString nome = QString::fromUtf8(masculino ? escolher(rng, kMasculinos) : escolher(rng, kFemininos));
        // Three in ten get a second given name of the same sex, and every name then takes two
        // surnames.
        if (u(rng) < 0.3)
            nome += QLatin1Char(' ') + QString::fromUtf8(masculino ? escolher(rng, kMasculinos) : escolher(rng, kFemininos));
        nome += QLatin1Char(' ') + QString::fromUtf8(escolher(rng, kSobrenomes));
        nome += QLatin1Char(' ') + QString::fromUtf8(escolher(rng, kSobrenomes));
        const int cidade = std::uniform_int_distribution<int>(0, 11)(rng);
        const bool agendado = u(rng) < 0.6;
        pac.bind("COD", codigo);
        pac.bind("INC", hoje.addDays(-std::uniform_int_distribution<int>(0, 3000)(rng)));
        pac.bind("NOM", nome);
        pac.bind("NAS", nascimento);
        pac.bind("SEX", masculino ? "M" : "F");
        pac.bind("COR", u(rng) < 0.7 ? "BRANCO" : "NEGRO");
        pac.bind("END", QStringLiteral("RUA %1, %2").arg(QString::fromUtf8(escolher(rng, kSobrenomes))).arg(10 + dia(rng) % 2000));
        pac.bind("CID", kCidades[cidade]);
        pac.bind("EST", kEstados[cidade]);
        pac.bind("BAI", QStringLiteral("CENTRO"));
        pac.bind("CEP", QStringLiteral("%1.%2-%3").arg(10 + dia(rng) % 89).arg(100 + dia(rng) % 899).arg(100 + dia(rng) % 899));
        pac.bind("F1", fone(rng, false));
        pac.bind("F2", QStringLiteral("(  )     -    "));
        pac.bind("CEL", fone(rng, true));
        // The e-mail uses the first given name in lower case, so accented names keep their
        // accents.
        pac.bind("EMA", nome.section(QLatin1Char(' '), 0, 0).toLower() + QStringLiteral("@exemplo.com.br"));
        // Only adults get a desired weight, from 55 to 84 kg; children get 0.
        pac.bind("PESP", idadeDias >= 365 * 18 ? 55 + dia(rng) % 30 : 0);
        pac.bind("CONP", agendado ? QVariant(hoje.addDays(dia(rng) % 120)) : QVariant());
        // Six in ten patients have a next appointment within 120 days, at a quarter hour between
        // 8:00 and 17:45.
        pac.bind("CONH", agendado ? QVariant(QTime(8 + dia(rng) % 10, (dia(rng) % 4) * 15)) : QVariant());
        pac.bind("CONV", u(rng) < 0.4 ? QStringLiteral("UNIMED") : QString());
        pac.bind("VAL", 150.0 + 50 * (dia(rng) % 4));
        pac.exec();
        ++r.pacientes;

        // Starts about one month back per consultation, plus up to 59 more days. Each step below
        // adds 20 to 39 days, so the last consultation lands near today and can pass it by a few
        // days when the steps run long.
        QDate data = hoje.addDays(-30 * op.consultasPorPaciente - dia(rng) % 60);
        for (int c = 0; c < op.consultasPorPaciente; ++c) {
            data = data.addDays(20 + dia(rng) % 20);
            const double idade = nascimento.daysTo(data) / 365.25;
            const double altura = alturaPara(idade, masculino, rng);
            const double imc = imcPara(idade, rng);
            // Weight comes from the BMI and the height in cm. BMI 22 at 170 cm gives
            // 22·28,900/1,000 = 635.8, which rounds to 636, so 63.6 kg.
            const double peso = std::round(imc * altura * altura / 1000.0) / 10.0;
            const bool pago = u(rng) < 0.8;
            con.bind("PAC", codigo);
            con.bind("DAT", data);
            // Stores the whole years of age at the consultation.
            con.bind("IDA", std::floor(idade));
            con.bind("CAR", kCardapios[dia(rng) % 6]);
            con.bind("PES", peso);
            con.bind("EST", altura);
            // The stored BMI is the drawn value rounded to two decimals, not recomputed from the
            // rounded weight and height, so the two can differ in the last digit.
            con.bind("IMC", std::round(imc * 100) / 100);
            con.bind("PT", 6 + dia(rng) % 20);
            con.bind("PSE", 5 + dia(rng) % 20);
            con.bind("RES", 400 + dia(rng) % 300);
            // Tape measures read to the millimetre.
            con.bind("PB", std::round((15 + std::min(idade, 30.0) * 0.6) * 10) / 10);
            con.bind("CA", std::round((45 + std::min(idade, 40.0) * 1.2) * 10) / 10);
            // Produces blood pressure text such as "12X8", from 10 to 14 over 6 to 8.
            con.bind("PA", QStringLiteral("%1X%2").arg(10 + dia(rng) % 5).arg(6 + dia(rng) % 3));
            con.bind("GLI", 75 + dia(rng) % 40);
            con.bind("COL", 140 + dia(rng) % 100);
            con.bind("HDL", 35 + dia(rng) % 40);
            con.bind("TRI", 60 + dia(rng) % 150);
            con.bind("LDL", 70 + dia(rng) % 90);
            // Ranges from 11.0 to 14.9 in steps of 0.1.
            con.bind("HEM", 11 + (dia(rng) % 40) / 10.0);
            // One consultation in five stays unpaid, with its date, amount and method all null.
            con.bind("DATB", pago ? QVariant(data) : QVariant());
            con.bind("VAL", pago ? QVariant(150.0 + 50 * (dia(rng) % 4)) : QVariant());
            con.bind("FOR", pago ? QVariant(QString::fromUtf8(escolher(rng, kFormas))) : QVariant());
            con.exec();
            // Reads the code that the RETURNING clause gave for this row.
            const int codConsulta = con.value("CON_COD__").asInt();
            ++r.consultas;
            for (int l = 0; l < op.linhasPorPlano; ++l) {
                lin.bind("CON", codConsulta);
                lin.bind("REF", kRefeicoes[l % 6]);
                lin.bind("ITE", 19 + (l * 3 + l / 6) % 8);
                lin.bind("QTD", 1 + dia(rng) % 3);
                lin.exec();
                ++r.linhas;
            }
        }
        // True after the 2,000th, 4,000th and every further 2,000th patient.
        if (i % 2000 == 1999)
            tr.commit();  // keep the undo log of one transaction small
    }
    // Commits whatever was inserted since the last periodic commit; the summary counts every row
    // inserted.
    tr.commit();
    return r;
}
