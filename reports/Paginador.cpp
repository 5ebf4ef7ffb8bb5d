/*
 * Lays bands onto Documento pages, tracking y_, the next free position in millimetres on the last
 * page. abrirPagina appends a page, places the title (first page only) and the page header, and
 * records where the body starts. fecharPagina places the footer at limite(). The constructor
 * already opens the first page, so callers end with terminar, or the last page lacks its footer.
 */
#include "Paginador.h"

namespace relatorio {

namespace {

// Each text line's baseline moves as well, so the text stays inside its box.
Item deslocado(Item item, QPointF d)
{
    if (auto *t = std::get_if<ItemTexto>(&item)) {
        t->caixa.translate(d);
        for (LinhaTexto &l : t->linhas)
            l.base += d;
    } else if (auto *l = std::get_if<ItemLinha>(&item)) {
        l->linha.translate(d);
    } else if (auto *i = std::get_if<ItemImagem>(&item)) {
        i->caixa.translate(d);
    }
    return item;
}

}  // namespace

Paginador::Paginador(Documento &documento, std::optional<BandaPronta> titulo, std::optional<BandaPronta> cabecalho,
                     std::optional<BandaPronta> rodape)
    : doc_(documento), titulo_(std::move(titulo)), cabecalho_(std::move(cabecalho)), rodape_(std::move(rodape))
{
    abrirPagina();
}

double Paginador::limite() const
{
    const Pagina &p = doc_.pagina();
    // A 297 mm page with a 10 mm bottom margin and a 15 mm footer gives 272.
    return p.tamanho().height() - p.base - (rodape_ ? rodape_->altura : 0);
}

double Paginador::alturaCorpo() const
{
    return limite() - doc_.pagina().topo - (cabecalho_ ? cabecalho_->altura : 0);
}

void Paginador::colocarEm(const BandaPronta &banda, double x, double y)
{
    QList<Item> &itens = doc_.paginas().last().itens;
    for (const Item &i : banda.itens)
        itens.append(deslocado(i, QPointF(x, y)));
}

void Paginador::colocar(const BandaPronta &banda)
{
    // A band that does not fit on an empty page stays there, since a new page would have no more
    // room.
    if (!cabe(banda.altura) && !paginaVazia())
        novaPagina();
    colocarEm(banda, doc_.pagina().esquerda, y_);
    y_ += banda.altura;
}

void Paginador::novaPagina()
{
    fecharPagina();
    abrirPagina();
}

void Paginador::terminar() { fecharPagina(); }

void Paginador::abrirPagina()
{
    doc_.paginas().append(PaginaPronta{});
    y_ = doc_.pagina().topo;
    const double x = doc_.pagina().esquerda;
    // Counting pages makes the title print only on the first page.
    if (titulo_ && doc_.paginas().size() == 1) {
        colocarEm(*titulo_, x, y_);
        y_ += titulo_->altura;
    }
    if (cabecalho_) {
        colocarEm(*cabecalho_, x, y_);
        y_ += cabecalho_->altura;
    }
    inicioCorpo_ = y_;
}

void Paginador::fecharPagina()
{
    if (rodape_)
        colocarEm(*rodape_, doc_.pagina().esquerda, limite());
}

}  // namespace relatorio
