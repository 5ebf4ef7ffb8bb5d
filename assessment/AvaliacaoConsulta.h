#pragma once

// The assessment of the current consultation (column 1 of the sheet): the
// derived measurements, the classification of every value with its
// reference text and lamp, the lipid indices and the buttons that open the
// reference tables.
//
// The sheet hands over its widgets row by row (CelulasFicha, indexed by the
// sheet's rows). The object then follows the cells by itself (text changes
// and focus leaving a cell), and the sheet calls valorCarregado after it
// places a stored value into column 1. Emptying the sheet (reference texts
// and lamps included) is the sheet's.

#include "ReferenciaOms.h"
#include "db/ConfigRelatorios.h"
#include "ficha/Ficha.h"

#include <QDate>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QLineEdit;
class QWidget;

// The widgets of one row of the sheet that the assessment reads and writes.
struct CelulasLinha {
    QLineEdit *valor = nullptr;       // column 1
    QLineEdit *referencia = nullptr;  // "Val. Normal"
    QAction *tabela = nullptr;        // the reference-table button of that cell
    QWidget *lampada = nullptr;
};

struct CelulasFicha {
    std::array<CelulasLinha, Ficha::kNumeroCampos> linhas;
    QComboBox *sexo = nullptr, *cor = nullptr;

    CelulasLinha &operator[](Ficha::Campo c) { return linhas[std::size_t(c)]; }
    const CelulasLinha &operator[](Ficha::Campo c) const { return linhas[std::size_t(c)]; }
};

class AvaliacaoConsulta : public QObject {
    Q_OBJECT

public:
    // `editandoConsulta` tells whether the consultation is being edited; the
    // lipid indices are derived only then.
    AvaliacaoConsulta(QObject *pai, const CelulasFicha &celulas, std::function<bool()> editandoConsulta);

    // After a stored value was placed into column 1: the routine of that
    // row, so a reopened consultation shows its classifications.
    void valorCarregado(Ficha::Campo campo);

    // The practice's reference for a child's BMI, and the dates the age in
    // days comes from: the patient's birth and the consultation in column
    // 1. The BMI row reads them at its next classification.
    void definirReferenciaInfantil(config::ReferenciaInfantil referencia);
    void definirDatas(const QDate &nascimento, const QDate &consulta);
    // Column 1's BMI against WHO: with that reference, a whole age up to 18
    // and an age in days the references cover; none otherwise.
    std::optional<Avaliacao::Oms::LeituraImc> leituraImcOms() const;

public Q_SLOTS:
    // Derived measurements.
    void txtPeso1Change();
    void txtRes1Change();
    void txtPT1Change();
    void txtPT1Exit();
    void txtPB1Change();
    void txtCMB1Change();
    void txtCMB1Exit();

    // Classification of the anthropometric rows.
    void txtIMC1Exit();
    void txtAMB1Exit();
    void txtCA1Exit();

    // Laboratory exams.
    void txtGlicemia1Exit();
    void txtGlicemia1201Exit();
    void txtInsulina1Exit();
    void txtColesterol1Exit();
    void txtHDL1Exit();
    void txtLDL1Exit();
    void txtTrigli1Exit();
    void txtTSH1Exit();
    void txtT4L1Exit();
    void txtAcido1Exit();
    void txtCasteli1_1Exit();
    void txtCasteli2_1Exit();
    void txtFerritina1Exit();
    void txtHemoglobina1Exit();
    void txtHomocisteina1Exit();
    void txtPCR1Exit();
    void txtColesterol1Change();
    void txtLDL1Change();

    // Buttons of the reference fields.
    void txtIMCNButtonClick();
    void txtPTNButtonClick();
    void txtCMBNButtonClick();
    void txtAMBNButtonClick();
    void txtCANButtonClick();
    void txtGEBNButtonClick();
    void txtPressaoNButtonClick();

private:
    struct LinhaClassificada {
        QPointer<QLineEdit> valor, referencia;
        QPointer<QWidget> lampada;
    };

    QString texto(QLineEdit *campo) const;
    double numero(QLineEdit *campo) const;
    QString sexo() const;
    QString cor() const;
    QString idade() const;
    void escrever(QLineEdit *campo, const QString &texto);
    void escreverOuSemValor(QLineEdit *campo, std::optional<double> valor, bool inteiro);
    void classificar(Avaliacao::Linha linha);
    void aoMudar(QLineEdit *campo, void (AvaliacaoConsulta::*handler)());
    void aoSair(QLineEdit *campo, void (AvaliacaoConsulta::*handler)());
    void recalcularCasteli2();
    void descreverImc(const QString &descricao);

    std::function<bool()> editandoConsulta_;
    config::ReferenciaInfantil referenciaInfantil_ = config::ReferenciaInfantil::Cdc2000;
    QDate nascimento_, dataConsulta_;
    std::array<LinhaClassificada, std::size_t(Avaliacao::Linha::PCR) + 1> linhas_;

    QPointer<QComboBox> sexo_, cor_;
    QPointer<QLineEdit> idade_, peso_, altura_, imc_, pt_, pse_, gorP_, res_, gorR_, pb_, cmb_, amb_, geb_;
    QPointer<QLineEdit> colesterol_, hdl_, ldl_, trigli_, casteli1_, casteli2_;
};
