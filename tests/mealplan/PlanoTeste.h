#pragma once

// Rows the plan tests stand on: a patient with one consultation, the group
// nutrients pinned to known values, and helpers to click the panel.

#include "Fixture.h"
#include "mealplan/PainelPlano.h"
#include "mealplan/Refeicoes.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QAbstractItemView>
#include <QLabel>
#include <QtTest>

namespace planoteste {

constexpr int kConsulta = 10;

// Per portion: energy, carbohydrate, fat, protein, iron. White and red are
// the groups the tests add; blue is made carbohydrate only.
inline void prepararBanco(db::Database &banco)
{
    vmtest::executar(banco, "INSERT INTO PACIENTES (PAC_COD__, PAC_INC__, PAC_NAS__, PAC_SEX__, PAC_COR__, PAC_NOM__) "
                            "VALUES (1, '01/02/2024', '05/06/1980', 'F', 'BRANCO', 'MARIA')");
    vmtest::executar(banco, "INSERT INTO CONSULTAS (CON_COD__, CON_PAC__, CON_DAT__, CON_IDA__, CON_CAR__) "
                            "VALUES (10, 1, '03/04/2024', 43, 'PADRÃO')");
    vmtest::executar(banco, "UPDATE REFERENCIAS SET REF_CAL__ = 75, REF_CAR__ = 15, REF_GOR__ = 0.5, REF_PRO__ = 2, REF_FER__ = 0.6 WHERE REF_COD__ = 19");
    vmtest::executar(banco, "UPDATE REFERENCIAS SET REF_CAL__ = 65, REF_CAR__ = 0, REF_GOR__ = 4, REF_PRO__ = 7, REF_FER__ = 1 WHERE REF_COD__ = 24");
    vmtest::executar(banco, "UPDATE REFERENCIAS SET REF_CAL__ = 55, REF_CAR__ = 13, REF_GOR__ = 0, REF_PRO__ = 0, REF_FER__ = 0.1 WHERE REF_COD__ = 23");
}

inline void clicarGrupo(plano::PainelPlano &p, const char *imagem)
{
    auto *area = p.findChild<QWidget *>(QString::fromLatin1(imagem));
    QVERIFY(area);
    QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
}

inline void clicarRefeicao(plano::PainelPlano &p, const char *botao)
{
    auto *b = p.findChild<QAbstractButton *>(QString::fromLatin1(botao));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

// A real double-click: the view wants the press on the same row first.
inline void duploClique(QAbstractItemView *v, const QModelIndex &i, const QPoint &ponto = {})
{
    const QPoint p = i.isValid() ? v->visualRect(i).center() : ponto;
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
}

inline QString rotulo(const QWidget &w, const char *nome)
{
    auto *l = w.findChild<QLabel *>(QString::fromLatin1(nome));
    return l ? l->text() : QStringLiteral("<%1 missing>").arg(QLatin1String(nome));
}

}  // namespace planoteste
