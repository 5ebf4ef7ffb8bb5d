#pragma once

// The consultation sheet of the patient window: the group boxes
// "Antropometria" and "Exames", built from the table of rows, with the
// latest four consultations in columns 1 to 4 and the assessment of
// column 1.

#include "ficha/Ficha.h"

#include <QDate>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class AvaliacaoConsulta;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace config {
struct LinhaConfig;
enum class ReferenciaInfantil;
}
namespace consulta { struct Registro; }

class PainelFicha : public QWidget {
    Q_OBJECT

public:
    // `sexo` and `cor` are the patient's fields the assessment reads;
    // `editandoConsulta` tells whether column 1 is being edited.
    PainelFicha(QWidget *pai, QComboBox *sexo, QComboBox *cor, std::function<bool()> editandoConsulta);

    // Captions and cells of the extra rows, as the settings switch them.
    void configurarExtras(const config::LinhaConfig &cfg);
    // The practice's reference for a child's BMI.
    void definirReferenciaInfantil(config::ReferenciaInfantil referencia);
    // The patient's birth date: with column 1's date, a child's age in days.
    // The BMI row is read again with it.
    void definirNascimento(const QDate &nascimento);
    // Column 1's BMI read against WHO, "z +1,23 (eutrofia)"; empty when it
    // is not.
    QString imcIdade() const;
    // Empties the date labels, every cell, the reference texts; hides the lamps.
    void limpar();
    // Shows a consultation in column 1..4. Column 1 runs each row's routine
    // after placing its value, as typing would.
    void mostrar(int coluna, const consulta::Registro &c);
    // Column 1 as typed, into the record.
    void lerColuna1(consulta::Registro &c) const;
    // Column 1's entry cells read-only (browse) or editable.
    void somenteLeitura(bool sim);
    // The first cell of column 1 typed with a number outside its row's
    // range, given the cell's message and the focus; none when all are fine.
    // A save must not store what the check of a cell refused.
    QLineEdit *recusaForaDaFaixa();

    // The history's rows, the extra ones labelled as the sheet shows them.
    QList<Ficha::LinhaHistorico> linhasHistorico() const;

    QLineEdit *celula(Ficha::Campo campo, int coluna = 1) const;
    QString data(int coluna) const;  // "dd/mm/yyyy" of column 1..4, empty when none

private:
    struct LinhaTela {
        const Ficha::Linha *def;
        QLabel *legenda = nullptr;
        QString nome{};                        // the caption as a screen reader says it
        std::array<QLineEdit *, 5> celulas{};  // [1]..[4]; [0] unused
        QLineEdit *normal = nullptr;
        QAction *tabela = nullptr;             // the reference-table button of the normal cell
        QLabel *lampada = nullptr;
    };

    // `letra` 'A' or 'M' names the date labels (lblDataA1..) and the "Val. Normal" heading.
    QGroupBox *montarGrupo(const QString &titulo, const char *nome, std::span<const Ficha::Linha> linhas,
                           std::array<QLabel *, 5> &datas, QChar letra);
    void txtIdade1Validate(const Ficha::Linha &def, QLineEdit *celula);
    void recusar(QLineEdit *celula);
    // Accessible names from the captions and the column's date.
    void nomearColuna(int coluna);
    void nomearLinhas();

    std::vector<LinhaTela> linhas_;  // indexed by Ficha::Campo
    std::array<QLabel *, 5> lblDataA{}, lblDataM{};
    AvaliacaoConsulta *avaliacao_ = nullptr;
    QDate nascimento_;
};
