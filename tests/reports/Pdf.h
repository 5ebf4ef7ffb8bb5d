#pragma once

// Reading a report back from its PDF: the text as pdftotext lays it out,
// and every word with its place on the page in millimetres.

#include "reports/Documento.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>

namespace vmtest {

struct Palavra {
    int pagina;  // from 1
    QString texto;
    QRectF caixa;  // millimetres from the paper's top left corner
};

struct Pdf {
    QString arquivo;
    QString texto;  // pdftotext -layout, pages separated by form feeds
    QList<Palavra> palavras;
    int paginas = 0;
    QList<QSizeF> tamanhos;  // of each page, in millimetres

    QStringList textoPaginas() const { return texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts); }
    // Words equal to `texto`, in reading order.
    QList<Palavra> achar(const QString &texto) const;
    // Lines of the layout text containing `trecho`.
    QStringList linhasCom(const QString &trecho) const;
};

// Reads a PDF file written elsewhere.
Pdf lerPdf(const QString &arquivo);
// Writes the document into `pasta` and reads it back. With VM_COPIAR_PDF
// set to a folder, a copy named after the test stays there to be looked at.
Pdf gerarPdf(const relatorio::Documento &documento, const QTemporaryDir &pasta);
// pdfimages -list: width and height of each picture drawn.
QList<QSize> imagensPdf(const QString &arquivo);

}  // namespace vmtest
