#include "ImpressaoGrafico.h"

#include "Documento.h"
#include "Impressora.h"
#include "Visualizacao.h"
#include "common/Mensagens.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace relatorio {

namespace {

// The screen's picture at three times its pixels prints sharp on A4.
constexpr int kAmpliacao = 3;
constexpr double kMargem = 10;

// A file the user chose in the print dialog was for the report printed
// then: the chart would silently overwrite it and nothing would come out
// on paper, so it goes to the default printer instead.
std::shared_ptr<QPrinter> impressoraDoSistema()
{
    QPrinter &comum = impressora();
    if (haImpressora(comum))
        return std::shared_ptr<QPrinter>(&comum, [](QPrinter *) {});
    return impressoraPadrao();
}

ImpressoraDoGrafico &escolhaImpressora()
{
    static ImpressoraDoGrafico escolha;
    return escolha;
}

}  // namespace

Documento documentoGrafico(QWidget &grafico)
{
    QImage imagem(grafico.size() * kAmpliacao, QImage::Format_ARGB32_Premultiplied);
    imagem.setDevicePixelRatio(kAmpliacao);
    imagem.fill(Qt::white);
    {
        QPainter p(&imagem);
        grafico.render(&p);
    }
    Documento doc(QStringLiteral("Gráfico"), Pagina{QPageLayout::Landscape, kMargem, kMargem, kMargem, kMargem});
    const Pagina &pg = doc.pagina();
    const QRectF area(pg.esquerda, pg.topo, pg.largura(), pg.altura());
    QRectF caixa(QPointF(), QSizeF(imagem.size()).scaled(area.size(), Qt::KeepAspectRatio));
    caixa.moveCenter(area.center());
    doc.paginas().append(PaginaPronta{{ItemImagem{caixa, imagem}}});
    return doc;
}

void imprimirGrafico(QWidget &grafico, const QString &arquivoSugerido, QWidget *pai)
{
    const Documento doc = documentoGrafico(grafico);
    const std::shared_ptr<QPrinter> destino = escolhaImpressora() ? escolhaImpressora()() : impressoraDoSistema();
    if (!destino) {
        if (Mensagens::confirmacao(QStringLiteral("Não há nenhuma impressora instalada neste computador.\n"
                                                  "Deseja salvar o gráfico em um arquivo PDF?"),
                                   pai))
            salvarPdfComo(doc, arquivoSugerido, pai);
        return;
    }
    QPrinter &p = *destino;
    const QPageLayout::Orientation anterior = p.pageLayout().orientation();
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Landscape);
    p.setDocName(doc.nome());
    const bool impresso = doc.imprimir(p);
    p.setPageOrientation(anterior);
    if (!impresso)
        Mensagens::informacao(QStringLiteral("Não foi possível imprimir o gráfico na impressora %1.").arg(p.printerName()),
                              pai);
}

void definirImpressoraDoGrafico(ImpressoraDoGrafico escolha) { escolhaImpressora() = std::move(escolha); }

}  // namespace relatorio
