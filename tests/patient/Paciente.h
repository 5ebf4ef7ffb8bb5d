#pragma once

// What the patient-window tests share: a fresh database bound to the
// session, rows put straight into it, and the window's controls by name.

#include "Fixture.h"
#include "common/Modal.h"
#include "common/Sessao.h"
#include "patient/TfrmPaciente.h"
#include "schedule/TfrmGeraData.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace vmtest {

// The start-up date every test runs with.
inline const QDate kHoje(2024, 5, 10);

// The windows the patient window opens by itself (the closing chooser
// after a confirmed consultation) close at once unless a test drives them.
inline void fecharModais()
{
    Modal::definirExecutor([](QDialog &) { return int(QDialog::Rejected); });
}

// One workstation: its own connection to a fresh database.
struct Estacao {
    explicit Estacao(const QString &caminho)
    {
        banco.connect(caminho);
        Sessao::definirDataAtual(QDateTime(kHoje, QTime(9, 30)));
        fecharModais();
    }
    ~Estacao()
    {
        Modal::definirExecutor({});
    }
    db::Database banco;
};

struct Ambiente {
    BancoTeste arquivo;
    Estacao estacao{arquivo.caminho()};
    db::Database &banco() { return estacao.banco; }
};

inline void inserirPaciente(db::Database &banco, int codigo, const QString &nome, const QDate &nascimento,
                            const QString &sexo = QStringLiteral("F"))
{
    executar(banco,
             QStringLiteral("INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NOM__, PAC_NAS__, PAC_SEX__, PAC_COR__) "
                            "VALUES (:C, :I, :N, :NAS, :S, 'BRANCO')"),
             {{"C", codigo}, {"I", QDate(2020, 1, 2)}, {"N", nome}, {"NAS", nascimento}, {"S", sexo}});
}

inline void inserirConsulta(db::Database &banco, int codigo, int paciente, const QDate &data,
                            const QString &cardapio = QStringLiteral("PADRÃO"), double peso = 30)
{
    executar(banco,
             QStringLiteral("INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__, CON_PES__) "
                            "VALUES (:C, :P, :D, 10, :CAR, :PES)"),
             {{"C", codigo}, {"P", paciente}, {"D", data}, {"CAR", cardapio}, {"PES", peso}});
    // Codes come from the generator in real life: keep it past the codes used.
    const qlonglong atual = consultar(banco, "SELECT GEN_ID(GEN_CONSULTAS_ID, 0) FROM RDB$DATABASE").asInt();
    if (atual < codigo)
        consultar(banco, QStringLiteral("SELECT GEN_ID(GEN_CONSULTAS_ID, %1) FROM RDB$DATABASE").arg(codigo - atual));
}

inline void inserirLinhaPlano(db::Database &banco, int consulta, const QString &refeicao, int grupo, int quantidade)
{
    executar(banco,
             QStringLiteral("INSERT INTO CONSULTAS_PLANO (PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__) "
                            "VALUES (:C, :R, :G, :Q)"),
             {{"C", consulta}, {"R", refeicao}, {"G", grupo}, {"Q", quantidade}});
}

inline int contar(db::Database &banco, const QString &sql) { return consultar(banco, sql).asInt(); }

template <typename T = QLineEdit>
T *controle(QWidget &janela, const QString &nome)
{
    T *c = janela.findChild<T *>(nome);
    if (!c)
        qFatal("no control %s", qPrintable(nome));
    return c;
}

inline QLineEdit *campo(QWidget &janela, const QString &nome) { return controle<QLineEdit>(janela, nome); }
inline QPushButton *botao(QWidget &janela, const QString &nome) { return controle<QPushButton>(janela, nome); }
inline void clicar(QWidget &janela, const QString &nome) { botao(janela, nome)->click(); }

// Shows the window and makes it the active one, so focus and keys behave
// as on a screen.
inline void mostrar(QWidget &janela)
{
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
}

// Answers the date prompt of a new consultation: types `data` and presses
// "Confirmar" (questions are answered by the Respostas in use), or closes
// it abandoned when `data` is invalid.
inline void responderData(const QDate &data)
{
    Modal::definirExecutor([data](QDialog &janela) {
        auto *prompt = qobject_cast<TfrmGeraData *>(&janela);
        if (!prompt || !data.isValid())
            return int(QDialog::Rejected);
        prompt->show();
        controle<QLineEdit>(*prompt, "txtData")->setText(data.toString("dd/MM/yyyy"));
        clicar(*prompt, "btnConfirmar");
        return prompt->result();
    });
}

struct SemModais {
    ~SemModais() { Modal::definirExecutor({}); }
};

}  // namespace vmtest
