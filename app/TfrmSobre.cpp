/*
 * An about dialog with no window frame. All its content sits in a white QFrame with a brown
 * border, and the outer layout fills the dialog with it at zero margins, so the frame serves as
 * the window's edge. It shows the icon, the credits and the build label, and its button accepts.
 */
#include "TfrmSobre.h"

#include "Decoracao.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// FramelessWindowHint removes the title bar, so the dialog is closed from its own button or with
// Escape.
TfrmSobre::TfrmSobre(QWidget *pai) : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSobre"));
    setWindowTitle(QStringLiteral("Sobre o Varimeta"));
    auto *moldura = new QFrame(this);
    moldura->setFrameShape(QFrame::Box);
    // QLabel is itself a QFrame, so the selector is narrowed by object name to keep the border and
    // background off the labels inside.
    moldura->setStyleSheet(QStringLiteral("QFrame#moldura { background: white; border: 2px solid rgb(115,78,36); }"));
    moldura->setObjectName(QStringLiteral("moldura"));
    auto *v = new QVBoxLayout(moldura);

    auto *figura = new QLabel(moldura);
    figura->setObjectName(QStringLiteral("imgSobre"));
    figura->setPixmap(Decoracao::icone().pixmap(96, 96));
    figura->setAlignment(Qt::AlignCenter);
    v->addWidget(figura);

    auto *creditos = new QLabel(QStringLiteral(
        "<h2>Varimeta 2.0</h2>"
        "<p>Cadastro de pacientes, avaliação antropométrica e laboratorial,<br>"
        "planos de alimentação por grupos de substituição,<br>agenda, financeiro e relatórios.</p>"
        "<p><small>Curvas de IMC por idade: CDC/NCHS 2000 (domínio público).<br>"
        "Escore-z de IMC por idade: OMS 2006/2007, World Health Organization (GPL-3).<br>"
        "Percentis do braço: Frisancho, Am J Clin Nutr 34:2540-2545 (1981).<br>"
        "Localidades: IBGE, compilação MIT, Copyright (c) 2023 MediaCentre-BR.</small></p>"), moldura);
    creditos->setObjectName(QStringLiteral("lblCreditos"));
    creditos->setAlignment(Qt::AlignCenter);
    v->addWidget(creditos);

    auto *build = new QLabel(QStringLiteral("Build 2.0.003"), moldura);
    build->setObjectName(QStringLiteral("lblBuild"));
    build->setAlignment(Qt::AlignCenter);
    v->addWidget(build);

    auto *retornar = new QPushButton(QStringLiteral("&Retornar"), moldura);
    retornar->setObjectName(QStringLiteral("btnRetornar"));
    connect(retornar, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(retornar, 0, Qt::AlignCenter);

    auto *fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(moldura);
    // Escape closes a QDialog by itself (reject), as the return button does.
}
