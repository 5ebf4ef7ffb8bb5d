#pragma once

// Puts prepared bands on pages: the title on the first page, the page
// header at the top and the page footer at the bottom of every page, and
// a new page whenever a band does not fit in what is left.

#include "Descricao.h"
#include "Documento.h"

#include <optional>

namespace relatorio {

// A band with its texts laid out, positioned from its own top left corner.
struct BandaPronta {
    double altura = 0;
    QList<Item> itens;
};

class Paginador {
public:
    Paginador(Documento &documento, std::optional<BandaPronta> titulo, std::optional<BandaPronta> cabecalho,
              std::optional<BandaPronta> rodape);

    // Millimetres from the top of the paper.
    double y() const { return y_; }
    double inicioCorpo() const { return inicioCorpo_; }
    double topo() const { return doc_.pagina().topo; }
    double esquerda() const { return doc_.pagina().esquerda; }
    double larguraCorpo() const { return doc_.pagina().largura(); }
    double limite() const;         // where the page footer starts
    double alturaCorpo() const;    // of a page with nothing but its header
    bool cabe(double altura) const { return y_ + altura <= limite() + 0.001; }
    bool paginaVazia() const { return y_ <= inicioCorpo_ + 0.001; }

    // On the current page at y(), or on a new page when it does not fit
    // (a band taller than a whole page is placed anyway and cut).
    void colocar(const BandaPronta &banda);
    // At a fixed place of the current page, from the paper's corner.
    void colocarEm(const BandaPronta &banda, double x, double y);
    void pular(double altura) { y_ += altura; }
    void novaPagina();
    // Puts the footer on the last page.
    void terminar();

private:
    void abrirPagina();
    void fecharPagina();

    Documento &doc_;
    std::optional<BandaPronta> titulo_, cabecalho_, rodape_;
    double y_ = 0, inicioCorpo_ = 0;
};

}  // namespace relatorio
