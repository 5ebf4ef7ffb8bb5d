/*
 * Turns a Relatorio description and its Dados into a paged Documento. Montagem holds the
 * description, the data and the main row source, and evaluates each band's expressions against a
 * Contexto: the current row and the row range that sums cover. Each resulting BandaPronta goes to
 * a Paginador. executar fixes the order: title, page header and page footer are prepared once up
 * front, then the rows with their group headers and footers, then the fixed lists, then the cross
 * table; terminar closes the last page.
 */
#include "Motor.h"

#include "Composicao.h"
#include "Paginador.h"
#include "TabelaCruzada.h"
#include "common/Formatos.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QImageReader>
#include <QTime>

namespace relatorio {

// Null or invalid values print empty. An explicit format wins; otherwise the value's own type
// picks the layout, so a QDateTime without a format prints with seconds, while Formato::Hora
// prints only hours and minutes.
QString formatar(const QVariant &v, Formato formato)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (formato) {
    case Formato::DoisDecimais:
        return Formatos::doisDecimais(v.toDouble());
    case Formato::Data:
        return Formatos::data(v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate());
    case Formato::Hora:
        return (v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime()).toString(QStringLiteral("HH:mm"));
    case Formato::Sem:
        break;
    }
    switch (v.typeId()) {
    case QMetaType::Double:
        return Formatos::geral(v.toDouble());
    case QMetaType::QDate:
        return Formatos::data(v.toDate());
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    default:
        return v.toString();
    }
}

namespace {

// Tolerance in millimetres, so rounding never turns an exact fit or an edge position into a miss.
constexpr double kEps = 0.001;
// Pictures are kept at this resolution for their box, whatever their own size.
constexpr double kDpiImagem = 300;

// A list's rows print no smaller than this to fit their room.
constexpr double kMenorFonteQuadro = 5;

// 0 when the band has no text.
double maiorFonte(const Banda &b)
{
    double maior = 0;
    for (const Objeto &o : b.objetos)
        if (const auto *t = std::get_if<Texto>(&o))
            maior = std::max(maior, t->fonte.pontos);
    return maior;
}

// The band with its texts no larger than `pontos`, and its height and
// boxes as much smaller.
Banda reduzida(Banda b, double pontos)
{
    // Largest text 10 pt and pontos 7.5 give fator 0.75, so a 6 mm band becomes 4.5 mm and each
    // text's size, top and height shrink alike; x positions, widths, lines and pictures stay as
    // they are.
    const double fator = pontos / maiorFonte(b);
    b.altura *= fator;
    for (Objeto &o : b.objetos)
        if (auto *t = std::get_if<Texto>(&o)) {
            t->fonte.pontos *= fator;
            t->caixa.y *= fator;
            t->caixa.altura *= fator;
        }
    return b;
}

// The row a band is evaluated on, and the rows its sums and counts cover.
struct Contexto {
    qsizetype linha = -1;
    // fim is exclusive: a data band on row i uses {i, i, i + 1}.
    qsizetype inicio = 0, fim = 0;
};

class Montagem {
public:
    Montagem(const Relatorio &r, const Dados &d) : r_(r), d_(d), linhas_(tabela(r.fonte)) {}

    Documento executar();

private:
    // An unknown source name gives one shared empty table, so expressions on it evaluate against
    // no rows instead of stopping the report.
    const Tabela &tabela(const QString &nome) const
    {
        static const Tabela vazia;
        const auto it = d_.fontes.constFind(nome);
        return it == d_.fontes.cend() ? vazia : *it;
    }
    QString avaliar(const Expressao &e, const Contexto &c, const Tabela &linhas) const;
    std::optional<ItemImagem> imagem(const Imagem &i);
    BandaPronta preparar(const Banda &b, const Contexto &c, const Tabela &linhas);
    std::optional<BandaPronta> prepararUnica(TipoBanda tipo);
    QList<const Banda *> bandas(TipoBanda tipo, int grupo = -1) const;
    void percorrerLinhas(Paginador &paginador);
    void colocarQuadros(Paginador &paginador);

    const Relatorio &r_;
    const Dados &d_;
    // References a table inside d_ or the static empty one, so the Dados must outlive the
    // Montagem.
    const Tabela &linhas_;
    QHash<QString, QImage> imagens_;  // decoded once per report
};

// Concatenates the parts: fixed text as is, a field from the current row of `linhas` or from row 0
// of a named source, a sum or count over the context's range, or a report variable without format.
QString Montagem::avaliar(const Expressao &e, const Contexto &c, const Tabela &linhas) const
{
    QString s;
    for (const Parte &p : e.partes()) {
        switch (p.tipo) {
        case Parte::Tipo::Fixo:
            s += p.nome;
            break;
        case Parte::Tipo::Campo:
            s += p.fonte.isEmpty() ? formatar(linhas.valor(c.linha, p.nome), p.formato)
                                   : formatar(tabela(p.fonte).valor(0, p.nome), p.formato);
            break;
        case Parte::Tipo::Soma: {
            // A group footer with inicio 4 and fim 7 sums rows 4, 5 and 6, and its count prints 3.
            const int col = linhas.coluna(p.nome);
            double total = 0;
            for (qsizetype i = c.inicio; i < c.fim; ++i)
                total += linhas.valor(i, col).toDouble();
            s += formatar(total, p.formato);
            break;
        }
        case Parte::Tipo::Contagem:
            s += QString::number(c.fim - c.inicio);
            break;
        case Parte::Tipo::Variavel:
            s += formatar(d_.variaveis.value(p.nome), Formato::Sem);
            break;
        }
    }
    return s;
}

std::optional<ItemImagem> Montagem::imagem(const Imagem &i)
{
    const QRectF caixa = i.caixa.rect();
    // The box size is part of the key because the decoded size depends on it; the same field in
    // two boxes of different sizes is decoded twice.
    const QString chave = QStringLiteral("%1.%2.%3x%4").arg(i.fonte, i.campo).arg(i.caixa.largura).arg(i.caixa.altura);
    auto it = imagens_.find(chave);
    if (it == imagens_.end()) {
        QByteArray bytes = tabela(i.fonte).valor(0, i.campo).toByteArray();
        QBuffer buffer(&bytes);
        QImageReader leitor(&buffer);
        leitor.setAutoTransform(true);
        const QSize original = leitor.size();
        // The box in millimetres as pixels at 300 dpi: a 50.8 × 25.4 mm box allows at most 600 ×
        // 300 pixels.
        const QSize maximo(qRound(i.caixa.largura / 25.4 * kDpiImagem), qRound(i.caixa.altura / 25.4 * kDpiImagem));
        // A large picture is decoded straight to the size it prints at.
        if (original.isValid() && (original.width() > maximo.width() || original.height() > maximo.height()))
            leitor.setScaledSize(original.scaled(maximo, Qt::KeepAspectRatio));
        // A picture that fails to decode is cached as a null image too, so later bands skip it
        // without reading it again.
        it = imagens_.insert(chave, leitor.read());
    }
    if (it->isNull())
        return std::nullopt;
    // Fitted inside the box keeping its proportions and centred there: a square picture in a 60 ×
    // 30 box is drawn 30 × 30 in the middle.
    QSizeF ajustada = QSizeF(it->size()).scaled(caixa.size(), Qt::KeepAspectRatio);
    QRectF destino(QPointF(), ajustada);
    destino.moveCenter(caixa.center());
    return ItemImagem{destino, *it};
}

// Works in two passes. The first evaluates and lays out every text, and stretching texts raise the
// band's height to their top plus their laid-out height. The second emits the items in the band's
// own object order, lengthening or moving down by the growth whatever ends on the original bottom
// edge.
BandaPronta Montagem::preparar(const Banda &b, const Contexto &c, const Tabela &linhas)
{
    struct Composto {
        const Texto *modelo;
        QString texto;
        TextoComposto composto;
    };
    QList<Composto> textos;
    BandaPronta pronta;
    pronta.altura = b.altura;
    for (const Objeto &o : b.objetos)
        if (const auto *t = std::get_if<Texto>(&o)) {
            Composto k{t, avaliar(t->conteudo, c, linhas), {}};
            k.composto = compor(k.texto, *t, t->caixa.rect());
            if (t->quebra == Quebra::Esticando)
                pronta.altura = std::max(pronta.altura, t->caixa.y + k.composto.altura);
            textos.append(std::move(k));
        }
    // A taller band takes along what stands on its bottom edge, so that
    // frames and side lines stay closed.
    const double delta = pronta.altura - b.altura;
    // True only when the band grew and the object's bottom lies on the original bottom within
    // kEps.
    auto noFundo = [&](double baseObjeto) { return delta > 0 && baseObjeto >= b.altura - kEps; };
    qsizetype k = 0;
    for (const Objeto &o : b.objetos) {
        if (std::holds_alternative<Texto>(o)) {
            // textos was filled in the same order over the same objects, so k walks it in step
            // with the Texto objects.
            Composto &t = textos[k++];
            if (noFundo(t.modelo->caixa.y + t.modelo->caixa.altura)) {
                QRectF caixa = t.modelo->caixa.rect();
                caixa.setHeight(caixa.height() + delta);
                t.composto = compor(t.texto, *t.modelo, caixa);
            }
            pronta.itens.append(t.composto.item);
        } else if (const auto *l = std::get_if<Linha>(&o)) {
            const double y = noFundo(l->y) ? l->y + delta : l->y;
            // A negative x2 runs the line to the width of the page body.
            pronta.itens.append(ItemLinha{QLineF(l->x1, y, l->x2 < 0 ? r_.pagina.largura() : l->x2, y)});
        } else if (const auto *i = std::get_if<Imagem>(&o)) {
            if (auto item = imagem(*i))
                pronta.itens.append(*item);
        }
    }
    return pronta;
}

QList<const Banda *> Montagem::bandas(TipoBanda tipo, int grupo) const
{
    QList<const Banda *> l;
    for (const Banda &b : r_.bandas)
        if (b.tipo == tipo && (grupo < 0 || b.grupo == grupo))
            l << &b;
    return l;
}

std::optional<BandaPronta> Montagem::prepararUnica(TipoBanda tipo)
{
    const QList<const Banda *> l = bandas(tipo);
    if (l.isEmpty())
        return std::nullopt;
    // Title and page bands take row 0 as their current row and every row as their range, so their
    // sums and counts cover the whole report.
    return preparar(*l.first(), Contexto{0, 0, linhas_.linhas()}, linhas_);
}

// The bands of the rows in the order they print; a group header knows
// where its group ends, for keeping it together on one page.
void Montagem::percorrerLinhas(Paginador &paginador)
{
    // All bands are prepared into this list before any is placed, because a group header must know
    // the heights of the bands after it.
    struct Instancia {
        BandaPronta banda;
        bool cabecalhoGrupo = false;
        bool manterJunto = false;
        qsizetype fim = -1;  // a group header: the last band of its group
    };
    QList<Instancia> instancias;
    const qsizetype n = linhas_.linhas();
    const int niveis = int(r_.grupos.size());
    QList<int> colunas;
    for (const Grupo &g : r_.grupos)
        colunas << linhas_.coluna(g.campo);
    // inicio holds the first row of each open level; primeiraInstancia holds the index of that
    // level's first header instance, or -1 when the level has no header band.
    QList<qsizetype> inicio(niveis, 0), primeiraInstancia(niveis, -1);

    // Closes levels from the innermost out to `ate`. Footers take row fim - 1 as current and sum
    // from inicio[nivel] to fim - 1. The level's first header then records the last instance so
    // far, which is its group's last footer.
    auto fecharGrupos = [&](int ate, qsizetype fim) {
        for (int nivel = niveis - 1; nivel >= ate; --nivel) {
            for (const Banda *b : bandas(TipoBanda::RodapeGrupo, nivel))
                instancias.append({preparar(*b, Contexto{fim - 1, inicio[nivel], fim}, linhas_)});
            if (primeiraInstancia[nivel] >= 0)
                instancias[primeiraInstancia[nivel]].fim = instancias.size() - 1;
        }
    };
    // The first row after i where this level or any outer one differs: with levels city then
    // patient, rows [A,x], [A,x], [A,y] give 2 for level 1 from row 0.
    auto fimDoGrupo = [&](int nivel, qsizetype i) {
        qsizetype j = i + 1;
        auto mesmoGrupo = [&](qsizetype a) {
            for (int l = 0; l <= nivel; ++l)
                if (linhas_.valor(a, colunas[l]) != linhas_.valor(i, colunas[l]))
                    return false;
            return true;
        };
        while (j < n && mesmoGrupo(j))
            ++j;
        return j;
    };

    for (qsizetype i = 0; i < n; ++i) {
        // muda is the outermost level whose field changed from the previous row, or niveis when
        // none did; row 0 opens every level.
        int muda = niveis;
        for (int nivel = 0; nivel < niveis; ++nivel)
            if (i == 0 || linhas_.valor(i, colunas[nivel]) != linhas_.valor(i - 1, colunas[nivel])) {
                muda = nivel;
                break;
            }
        if (i > 0)
            fecharGrupos(muda, i);
        for (int nivel = muda; nivel < niveis; ++nivel) {
            inicio[nivel] = i;
            primeiraInstancia[nivel] = -1;
            // A header's range is its whole group, so it can print totals and counts ahead of the
            // rows.
            const Contexto c{i, i, fimDoGrupo(nivel, i)};
            for (const Banda *b : bandas(TipoBanda::CabecalhoGrupo, nivel)) {
                if (primeiraInstancia[nivel] < 0)
                    primeiraInstancia[nivel] = instancias.size();
                instancias.append({preparar(*b, c, linhas_), true, r_.grupos[nivel].manterJunto});
            }
        }
        for (const Banda *b : bandas(TipoBanda::Dados))
            instancias.append({preparar(*b, Contexto{i, i, i + 1}, linhas_)});
    }
    // With no rows no group was opened, so no footer prints; the summary still prints, with row -1
    // as its current row.
    if (n > 0)
        fecharGrupos(0, n);
    for (const Banda *b : bandas(TipoBanda::Resumo))
        instancias.append({preparar(*b, Contexto{n - 1, 0, n}, linhas_)});

    for (qsizetype i = 0; i < instancias.size(); ++i) {
        const Instancia &inst = instancias[i];
        // On an empty page the header is placed directly, since moving it would only leave that
        // page blank.
        if (inst.cabecalhoGrupo && !paginador.paginaVazia()) {
            // A group header never stays alone at the bottom of a page: it
            // goes with the bands up to its first row.
            double primeiro = 0;
            // Adds the header, any headers right after it (inner levels opening on the same row)
            // and the first band that is not a header.
            for (qsizetype j = i; j < instancias.size(); ++j) {
                primeiro += instancias[j].banda.altura;
                if (!instancias[j].cabecalhoGrupo)
                    break;
            }
            double todo = 0;
            if (inst.manterJunto && inst.fim >= i)
                for (qsizetype j = i; j <= inst.fim; ++j)
                    todo += instancias[j].banda.altura;
            // Keeping together applies only when the whole group fits in a page's body; a longer
            // group breaks anyway, so it needs room only for its first band.
            const bool grupoCabeNumaPagina = todo > 0 && todo <= paginador.alturaCorpo() + kEps;
            if (!paginador.cabe(primeiro) || (grupoCabeNumaPagina && !paginador.cabe(todo)))
                paginador.novaPagina();
        }
        paginador.colocar(inst.banda);
    }
}

void Montagem::colocarQuadros(Paginador &paginador)
{
    const Pagina &p = r_.pagina;
    for (const Quadro &q : r_.quadros) {
        const Tabela &linhas = tabela(q.fonte);
        if (linhas.vazia())
            continue;
        const BandaPronta cabecalho = preparar(q.cabecalho, Contexto{0, 0, linhas.linhas()}, linhas);
        // Room in millimetres for the rows, between the bottom of the list's header and its base.
        const double sala = q.base - q.y - cabecalho.altura;
        QList<BandaPronta> dados;
        // Tries the list at its own size first, then from the largest font downwards in steps of a
        // quarter point. With 8 pt the tries are 7.75, 7.5 and so on down to 5. It stops at the
        // first size whose rows fit; if none fits, the 5 pt try is kept even though it overflows.
        for (double pontos = 0; pontos == 0 || pontos >= kMenorFonteQuadro; pontos -= 0.25) {
            const Banda banda = pontos == 0 ? q.dados : reduzida(q.dados, pontos);
            dados.clear();
            double altura = 0;
            for (qsizetype i = 0; i < linhas.linhas(); ++i) {
                dados.append(preparar(banda, Contexto{i, i, i + 1}, linhas));
                altura += dados.last().altura;
            }
            if (altura <= sala + kEps)
                break;
            if (pontos == 0)
                pontos = maiorFonte(q.dados);
        }
        const double x = p.esquerda + q.x;
        // Lists go at fixed places on the current page, measured from the body's corner, and never
        // break onto a new page.
        double y = p.topo + q.y;
        paginador.colocarEm(cabecalho, x, y);
        y += cabecalho.altura;
        for (const BandaPronta &b : dados) {
            paginador.colocarEm(b, x, y);
            y += b.altura;
        }
    }
}

Documento Montagem::executar()
{
    Documento doc(r_.nome, r_.pagina);
    Paginador paginador(doc, prepararUnica(TipoBanda::Titulo), prepararUnica(TipoBanda::CabecalhoPagina),
                        prepararUnica(TipoBanda::RodapePagina));
    percorrerLinhas(paginador);
    colocarQuadros(paginador);
    if (r_.cruzada)
        colocarCruzada(*r_.cruzada, tabela(r_.cruzada->fonte), paginador);
    paginador.terminar();
    return doc;
}

}  // namespace

// A new Montagem for each call, so the picture cache lasts for one report only.
Documento preparar(const Relatorio &relatorio, const Dados &dados) { return Montagem(relatorio, dados).executar(); }

}  // namespace relatorio
