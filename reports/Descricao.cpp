/*
 * Builds expressions and measures the page. Each helper returns a one-part expression, and + joins
 * the parts in order. Pagina measures A4 paper in millimetres as oriented.
 */
#include "Descricao.h"

namespace relatorio {

Expressao::Expressao(const char *texto) : partes_{Parte{Parte::Tipo::Fixo, QString::fromUtf8(texto), {}, {}}} {}

Expressao &Expressao::operator+=(const Expressao &outra)
{
    partes_ += outra.partes_;
    return *this;
}

Expressao operator+(Expressao a, const Expressao &b) { return a += b; }

// With no source given, the field reads the report's own rows.
Expressao campo(const QString &nome, Formato formato) { return Parte{Parte::Tipo::Campo, nome, {}, formato}; }

Expressao campo(const QString &fonte, const QString &nome, Formato formato)
{
    return Parte{Parte::Tipo::Campo, nome, fonte, formato};
}

Expressao soma(const QString &nome, Formato formato) { return Parte{Parte::Tipo::Soma, nome, {}, formato}; }
Expressao contagem() { return Parte{Parte::Tipo::Contagem, {}, {}, Formato::Sem}; }
Expressao variavel(const QString &nome) { return Parte{Parte::Tipo::Variavel, nome, {}, Formato::Sem}; }

QSizeF Pagina::tamanho() const
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // Landscape swaps the sides: 210 by 297 mm becomes 297 by 210.
    return orientacao == QPageLayout::Portrait ? a4 : a4.transposed();
}

// For a portrait page with the default 10 mm margins, this gives 210 - 10 - 10 = 190 mm, the width
// the templates' full-width boxes use.
double Pagina::largura() const { return tamanho().width() - esquerda - direita; }
double Pagina::altura() const { return tamanho().height() - topo - base; }

QPageLayout Pagina::layout() const
{
    // The margins are the report's own: it draws from the paper's corner.
    return QPageLayout(QPageSize(QPageSize::A4), orientacao, QMarginsF(), QPageLayout::Millimeter);
}

}  // namespace relatorio
