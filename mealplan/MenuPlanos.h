#pragma once

// The template menu of a consultation's plan list: the diet groups, each
// with its templates; choosing one replaces the consultation's plan by a
// copy of the template and sets the consultation's cardápio to its group.

#include <QObject>

class QComboBox;
class QMenu;
class QPoint;

namespace plano {

class PainelPlano;

class MenuPlanos : public QObject {
    Q_OBJECT
public:
    // Attaches itself to the panel's list. The panel tells whether the
    // consultation is being edited and which consultation it is.
    MenuPlanos(PainelPlano &painel, QComboBox *cboCardapio);
    QMenu *menu() const { return popPlanos_; }

    void popPlanosPopup();
    void clicar_popPlanos(int codigoPlano, const QString &grupo);

private:
    void abrirEm(const QPoint &posicao);

    PainelPlano &painel_;
    QComboBox *cboCardapio_;
    QMenu *popPlanos_;
};

}  // namespace plano
