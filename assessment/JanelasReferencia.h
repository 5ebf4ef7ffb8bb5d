#pragma once

// The reference-table windows opened from the buttons of the "Val. Normal"
// fields. Each shows one fixed table as a grid of bordered cells built from
// data. Twelve are freed when closed (button "Voltar ao Peril do Dia"); the
// energy-requirement and blood-pressure windows only hide and are shown
// again by the next press, until the program ends.

#include "EscolhaTabela.h"

#include <QDialog>

class QGridLayout;

class JanelaTabela : public QDialog {
    Q_OBJECT

public:
    // Text of the cell that starts at (linha, coluna) of the grid; empty
    // when there is none. Row 0 is the heading.
    QString celula(int linha, int coluna) const;
    int linhas() const;
    int colunas() const;

    enum class Ciclo { LiberarAoFechar, EsconderAoFechar };
    struct Celula {
        int linha, coluna;
        QString texto;
        int linhas = 1, colunas = 1;
        bool cabecalho = false;
    };

protected:
    JanelaTabela(const QString &titulo, const QSize &tamanho, Ciclo ciclo, const QList<Celula> &celulas);

private:
    QGridLayout *grade_;
};

class TfrmIMCMasculino : public JanelaTabela { Q_OBJECT public: TfrmIMCMasculino(); };
class TfrmIMCFeminino : public JanelaTabela { Q_OBJECT public: TfrmIMCFeminino(); };
class TfrmPCTMasculino : public JanelaTabela { Q_OBJECT public: TfrmPCTMasculino(); };
class TfrmPCTFeminino : public JanelaTabela { Q_OBJECT public: TfrmPCTFeminino(); };
class TfrmCMBMasculino : public JanelaTabela { Q_OBJECT public: TfrmCMBMasculino(); };
class TfrmCMBFeminino : public JanelaTabela { Q_OBJECT public: TfrmCMBFeminino(); };
class TfrmAMBMasculino : public JanelaTabela { Q_OBJECT public: TfrmAMBMasculino(); };
class TfrmAMBFeminino : public JanelaTabela { Q_OBJECT public: TfrmAMBFeminino(); };
class TfrmCAMasculino : public JanelaTabela { Q_OBJECT public: TfrmCAMasculino(); };
class TfrmCAFeminino : public JanelaTabela { Q_OBJECT public: TfrmCAFeminino(); };
class TfrmCAMasculinoA : public JanelaTabela { Q_OBJECT public: TfrmCAMasculinoA(); };
class TfrmCAFemininoA : public JanelaTabela { Q_OBJECT public: TfrmCAFemininoA(); };
class TfrmGetMasculino : public JanelaTabela { Q_OBJECT public: TfrmGetMasculino(); };
class TfrmGetFeminino : public JanelaTabela { Q_OBJECT public: TfrmGetFeminino(); };
class TfrmPressaoMasculino : public JanelaTabela { Q_OBJECT public: TfrmPressaoMasculino(); };
class TfrmPressaoFeminino : public JanelaTabela { Q_OBJECT public: TfrmPressaoFeminino(); };

namespace Avaliacao {

// Shows the window modally (through Modal::executar), creating it first when
// the program holds no instance of it. Nenhuma does nothing.
void abrirJanelaReferencia(JanelaReferencia janela);

// The instance the program holds now, or null.
JanelaTabela *instanciaJanelaReferencia(JanelaReferencia janela);

}  // namespace Avaliacao
