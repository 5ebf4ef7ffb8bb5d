#include "FolhaTeste.h"

#include "assessment/AvaliacaoConsulta.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>

namespace {

// Row stem, reference-field name and lamp name, as on the sheet.
struct Linha {
    const char *celula, *referencia, *lampada;
};

const Linha kLinhas[] = {
    {"txtPeso1", "txtPesoN", "ledPeso"},          {"txtAltura1", "txtAlturaN", "ledAltura"},
    {"txtIMC1", "txtIMCN", "ledIMC"},             {"txtPT1", "txtPTN", "ledPT"},
    {"txtPSE1", "txtPSEN", "ledPSE"},             {"txtGorP1", "txtGorPN", "ledGorP"},
    {"txtRes1", "txtResN", "ledRes"},             {"txtGorR1", "txtGorRN", "ledGorR"},
    {"txtPB1", "txtPBN", "ledPB"},                {"txtCMB1", "txtCMBN", "ledCMB"},
    {"txtAMB1", "txtAMBN", "ledAMB"},             {"txtCA1", "txtCAN", "ledCA"},
    {"txtGEB1", "txtGEBN", "ledGEB"},             {"txtPressao1", "txtPressaoN", "ledPressao"},
    {"txtGlicemia1", "txtGlicemiaN", "ledGlicemia"}, {"txtGlicemia1201", "txtGlicemia120N", "ledGlicemia120"},
    {"txtInsulina1", "txtInsulinaN", "ledInsulina"}, {"txtColesterol1", "txtColesterolN", "ledColesterol"},
    {"txtHDL1", "txtHDLN", "ledHDL"},             {"txtLDL1", "txtLDLN", "ledLDL"},
    {"txtTrigli1", "txtTrigliN", "ledTrigli"},    {"txtTSH1", "txtTSHN", "ledTSH"},
    {"txtT4L1", "txtT4LN", "ledT4L"},             {"txtAcido1", "txtAcidoN", "ledAcido"},
    {"txtCasteli1_1", "txtCasteli1_N", "ledCasteli1"}, {"txtCasteli2_1", "txtCasteli2_N", "ledCasteli2"},
    {"txtFerritina1", "txtFerritinaN", "ledFerritina"}, {"txtHemoglobina1", "txtHemoglobinaN", "ledHemoglobina"},
    {"txtHomocisteina1", "txtHomocisteinaN", "ledHomocisteina"}, {"txtPCR1", "txtPCRN", "ledPCR"},
};

QLineEdit *novaCelula(QWidget *pai, const char *nome)
{
    auto *c = new QLineEdit(pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

}  // namespace

FolhaTeste::FolhaTeste()
{
    auto *grade = new QGridLayout(this);
    auto *sexo = new QComboBox(this);
    sexo->setObjectName(QStringLiteral("cboSexo"));
    sexo->setEditable(true);
    sexo->addItems({QStringLiteral("M"), QStringLiteral("F")});
    auto *cor = new QComboBox(this);
    cor->setObjectName(QStringLiteral("cboCor"));
    cor->setEditable(true);
    cor->addItems({QStringLiteral("BRANCO"), QStringLiteral("NEGRO")});
    grade->addWidget(sexo, 0, 0);
    grade->addWidget(cor, 0, 1);
    grade->addWidget(novaCelula(this, "txtIdade1"), 0, 2);
    int linha = 1;
    for (const Linha &l : kLinhas) {
        grade->addWidget(novaCelula(this, l.celula), linha, 0);
        auto *referencia = novaCelula(this, l.referencia);
        referencia->setReadOnly(true);
        referencia->addAction(QIcon(), QLineEdit::TrailingPosition)
            ->setObjectName(QLatin1String(l.referencia) + QStringLiteral("Button"));
        grade->addWidget(referencia, linha, 1);
        auto *lampada = new QFrame(this);
        lampada->setObjectName(QLatin1String(l.lampada));
        lampada->setFixedSize(10, 10);
        lampada->setStyleSheet(QStringLiteral("background: yellow"));
        lampada->hide();
        grade->addWidget(lampada, linha, 2);
        ++linha;
    }
    avaliacao = new AvaliacaoConsulta(this, [this] { return editandoConsulta; });
}

QLineEdit *FolhaTeste::campo(const QString &nome) const
{
    auto *c = findChild<QLineEdit *>(nome);
    Q_ASSERT_X(c, "FolhaTeste", qPrintable(nome));
    return c;
}

QString FolhaTeste::texto(const QString &nome) const { return campo(nome)->text(); }

bool FolhaTeste::lampadaAcesa(const QString &nome) const
{
    auto *l = findChild<QWidget *>(nome);
    Q_ASSERT_X(l, "FolhaTeste", qPrintable(nome));
    return !l->isHidden();
}

void FolhaTeste::definirPaciente(const QString &sexo, const QString &cor, const QString &idade)
{
    findChild<QComboBox *>(QStringLiteral("cboSexo"))->setCurrentText(sexo);
    findChild<QComboBox *>(QStringLiteral("cboCor"))->setCurrentText(cor);
    campo(QStringLiteral("txtIdade1"))->setText(idade);
}

void FolhaTeste::sair(const QString &nome)
{
    QFocusEvent evento(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(campo(nome), &evento);
}
