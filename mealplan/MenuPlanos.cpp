/*
 * Builds a consultation plan list's context menu from the database on each opening, and copies a
 * chosen template's lines into the consultation. abrirEm runs popPlanosPopup, which makes one
 * entry per diet group with a submenu of its templates. Each template action calls
 * clicar_popPlanos with its code and group; that call replaces the consultation's lines in the
 * panel's transaction, updates the cardápio box and reopens the panel.
 */
#include "MenuPlanos.h"

#include "PainelPlano.h"

#include "common/Mensagens.h"
#include "common/Protegido.h"
#include "db/Database.h"

#include <QComboBox>
#include <QMenu>

namespace plano {

MenuPlanos::MenuPlanos(PainelPlano &painel, QComboBox *cboCardapio)
    : QObject(&painel), painel_(painel), cboCardapio_(cboCardapio), popPlanos_(new QMenu(painel.grade()))
{
    popPlanos_->setObjectName(QStringLiteral("popPlanos"));
    QWidget *lista = painel.grade();
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lista, &QWidget::customContextMenuRequested, this, &MenuPlanos::abrirEm);
}

void MenuPlanos::abrirEm(const QPoint &posicao)
{
    // The menu is rebuilt on every opening, and it pops up only when protegido returns true for
    // the rebuild, so a failed query shows no menu.
    if (!protegido([&] { popPlanosPopup(); }, painel_.window()))
        return;
    popPlanos_->popup(painel_.grade()->viewport()->mapToGlobal(posicao));
}

void MenuPlanos::popPlanosPopup()
{
    popPlanos_->clear();
    // clear() drops the actions only: the submenus of the last opening are
    // children of the menu and would pile up, each with its stale templates.
    qDeleteAll(popPlanos_->findChildren<QMenu *>(Qt::FindDirectChildrenOnly));
    db::Transaction &tr = painel_.transacao();
    QStringList grupos;
    {
        // Groups are read in display order, and this query is scoped so it is destroyed before the
        // template query runs.
        db::Query q(tr, QStringLiteral("SELECT GRU_DES__ FROM DIETAS_GRUPOS ORDER BY GRU_ORD__;"));
        for (q.open(); !q.eof(); q.next())
            grupos << q.value(0).asString();
    }
    // The group goes in a parameter: a name with an apostrophe must not
    // break the statement.
    db::Query planos(tr, QStringLiteral("SELECT DIE_COD__, DIE_DES__ FROM DIETAS WHERE DIE_GRU__ = :GRUPO ORDER BY DIE_COD__;"));
    for (int i = 0; i < grupos.size(); ++i) {
        const QString grupo = grupos[i];
        // The one template statement is rebound and reopened for each group, and closed before the
        // next group's bind.
        planos.bind(QStringLiteral("GRUPO"), grupo);
        QList<QPair<int, QString>> itens;
        for (planos.open(); !planos.eof(); planos.next())
            itens.append({planos.value(0).asInt(), planos.value(1).asString()});
        planos.close();

        QAction *item;
        if (itens.isEmpty()) {
            // A group with no templates becomes a plain action with no handler, so choosing it
            // does nothing.
            item = popPlanos_->addAction(grupo);
        } else {
            QMenu *sub = popPlanos_->addMenu(grupo);
            item = sub->menuAction();
            for (int j = 0; j < itens.size(); ++j) {
                QAction *a = sub->addAction(itens[j].second);
                a->setObjectName(QStringLiteral("mniSubMenuM%1S%2").arg(i).arg(j));
                a->setData(itens[j].first);
                const int codigo = itens[j].first;
                // codigo and grupo are captured by value, since the loop's locals are gone when
                // the action fires.
                connect(a, &QAction::triggered, this, [this, codigo, grupo] {
                    protegido([&] { clicar_popPlanos(codigo, grupo); }, painel_.window());
                });
            }
        }
        item->setObjectName(QStringLiteral("mniMenu%1").arg(i));
    }
}

void MenuPlanos::clicar_popPlanos(int codigoPlano, const QString &grupo)
{
    if (!painel_.editavel()) {
        Mensagens::informacao(QStringLiteral("Impossível inserir um plano sem a consulta estar sendo alterada."),
                              painel_.window());
        return;
    }
    db::Transaction &tr = painel_.transacao();
    const int consulta = painel_.codigoDono();
    // If the consultation already has lines, the user is asked first, then all of them are deleted
    // before the copy, so the template replaces the plan instead of being added to it.
    if (!painel_.modelo()->vazio()) {
        if (!Mensagens::confirmacaoExclusao(QStringLiteral("Já existe um Plano definido. Deseja realmente substituí-lo pelo outro selecionado?"),
                                    painel_.window()))
            return;
        db::Query exclui(tr, QStringLiteral("DELETE FROM CONSULTAS_PLANO WHERE PLA_CON__ = :PLA_CON__;"));
        exclui.bind(QStringLiteral("PLA_CON__"), consulta);
        exclui.exec();
    }
    db::Query copia(tr, QStringLiteral("INSERT INTO CONSULTAS_PLANO(PLA_CON__, PLA_REF__, PLA_ITE__, PLA_QTD__)\n"
                                       "SELECT :PLA_COD__, DIT_REF__, DIT_ITE__, DIT_QTD__ FROM DIETAS_ITENS WHERE DIT_DIE__ = :DIETA"));
    copia.bind(QStringLiteral("PLA_COD__"), consulta);
    copia.bind(QStringLiteral("DIETA"), codigoPlano);
    // Nothing is committed here; the delete and the copy stay in the panel's transaction.
    copia.exec();
    if (cboCardapio_) {
        // findText wants an exact match; a group not in the list is only typed into an editable
        // box, and otherwise the box is left as it was.
        const int i = cboCardapio_->findText(grupo);
        if (i >= 0)
            cboCardapio_->setCurrentIndex(i);
        else if (cboCardapio_->isEditable())
            cboCardapio_->setEditText(grupo);
    }
    painel_.abrir(consulta);
}

}  // namespace plano
