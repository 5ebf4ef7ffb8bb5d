#pragma once

// A report described as data: the page, the bands in the order they print,
// and in each band its texts, lines and pictures at millimetre positions.
// A text's content is a list of parts (fixed texts, fields, sums, counts),
// so a template reads like the table of bands it stands for.

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <optional>
#include <variant>

namespace relatorio {

struct Fonte {
    double pontos = 10;
    bool negrito = false, italico = false, sublinhado = false;
};

// The sides of a text's box that carry a line.
enum Lado : unsigned { Nenhum = 0, Esquerda = 1, Direita = 2, Topo = 4, Base = 8, Todos = 15 };

enum class Horizontal { Esquerda, Centro, Direita };
enum class Vertical { Topo, Centro, Base };

// How a value prints. Sem: as the value comes (numbers in their shortest
// form with the decimal comma, dates dd/mm/yyyy, texts as stored).
enum class Formato { Sem, DoisDecimais, Data, Hora };

struct Parte {
    enum class Tipo {
        Fixo,      // `nome` is the text itself
        Campo,     // field `nome` of the current row, or of the first row of `fonte`
        Soma,      // sum of field `nome` over the rows of the band's group (the report's, in the summary)
        Contagem,  // the number of those rows
        Variavel,  // a value the caller gives the report
    };
    Tipo tipo = Tipo::Fixo;
    QString nome;
    QString fonte;  // empty: the report's own rows
    Formato formato = Formato::Sem;
};

class Expressao {
public:
    Expressao() = default;
    Expressao(const char *texto);  // a fixed text, so templates can write "TOTAL GERAL " + soma(...)
    Expressao(Parte parte) : partes_{std::move(parte)} {}
    const QList<Parte> &partes() const { return partes_; }
    Expressao &operator+=(const Expressao &outra);

private:
    QList<Parte> partes_;
};

Expressao operator+(Expressao a, const Expressao &b);

Expressao campo(const QString &nome, Formato formato = Formato::Sem);
Expressao campo(const QString &fonte, const QString &nome, Formato formato = Formato::Sem);
Expressao soma(const QString &nome, Formato formato = Formato::Sem);
Expressao contagem();
Expressao variavel(const QString &nome);

// A box in millimetres from the band's top left corner (across: from the
// left margin).
struct Caixa {
    double x = 0, y = 0, largura = 0, altura = 0;
    QRectF rect() const { return {x, y, largura, altura}; }
};

// What a text does with what does not fit its box: it is cut at the box,
// never printed over the next one; a wrapped text may make its band taller.
enum class Quebra { Nao, NaCaixa, Esticando };

struct Texto {
    Caixa caixa;
    Expressao conteudo;
    Fonte fonte;
    Horizontal horizontal = Horizontal::Esquerda;
    Vertical vertical = Vertical::Topo;
    unsigned lados = Nenhum;
    Quebra quebra = Quebra::Nao;
};

// A line across the band at `y` (or from x1 to x2).
struct Linha {
    double y = 0, x1 = 0, x2 = -1;  // x2 < 0: to the right margin
};

// A picture from a binary field, fitted into its box keeping its
// proportions and centred. One that does not decode prints as empty space.
struct Imagem {
    Caixa caixa;
    QString fonte, campo;
};

enum class TipoBanda {
    Titulo,           // the first page only, before the page header
    CabecalhoPagina,  // every page
    CabecalhoGrupo,   // whenever the group's field changes
    Dados,            // one per row
    RodapeGrupo,      // after the group's last row
    Resumo,           // after the last row
    RodapePagina,     // at the bottom of every page
};

using Objeto = std::variant<Texto, Linha, Imagem>;

struct Banda {
    TipoBanda tipo = TipoBanda::Dados;
    double altura = 0;
    int grupo = 0;  // the group of a group header or footer, 0 the outermost
    QList<Objeto> objetos;
};

struct Grupo {
    QString campo;
    // The whole group moves to the next page when it does not fit in what
    // is left of this one but fits on a page of its own.
    bool manterJunto = false;
};

struct Pagina {
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    double esquerda = 10, topo = 10, direita = 10, base = 10;  // margins in millimetres
    QSizeF tamanho() const;       // the paper in millimetres, as oriented
    double largura() const;       // between the margins
    double altura() const;
    QPageLayout layout() const;
};

// A list at a fixed place of the first page over rows of its own: its
// caption band prints only above rows, then one band per row. Rows that
// would pass the bottom of its room print smaller until they fit.
struct Quadro {
    double x = 0, y = 0;  // from the top left margin corner
    double base = 0;      // the bottom of its room, from the top margin
    QString fonte;
    Banda cabecalho, dados;
};

// Rows by the first appearance of `linha`, columns by ascending `coluna`,
// each cell the `valor` of that pair (the last one, if a pair repeats);
// every cell framed. Wider or longer than the page, it continues on further
// pages: down first, then across, captions repeated on every page.
struct Cruzada {
    double y = 0;  // from the top of the first page's body
    QString fonte, linha, coluna, valor;
    Fonte celulas, legendaLinhas, legendaColunas;
};

struct Relatorio {
    QString nome;
    Pagina pagina;
    QString fonte;  // the rows the data bands run over
    QList<Grupo> grupos;
    QList<Banda> bandas;
    QList<Quadro> quadros;
    std::optional<Cruzada> cruzada;
};

}  // namespace relatorio
