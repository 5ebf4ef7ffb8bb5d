/*
 * Encodes pictures as JPEG at quality 90 into memory for storage. Any picture wider than 480 or
 * taller than 640 is first scaled down to fit that box. deArquivo reads a file and goes through
 * paraGravar; branca makes the one-pixel white picture.
 */
#include "Foto.h"

#include <QBuffer>
#include <QImageReader>

namespace Foto {

namespace {
constexpr int kQualidade = 90;

QByteArray jpeg(const QImage &imagem)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPEG", kQualidade);
    return bytes;
}
}  // namespace

QByteArray branca()
{
    QImage ponto(1, 1, QImage::Format_RGB32);
    ponto.fill(Qt::white);
    return jpeg(ponto);
}

bool seraReduzida(const QSize &tamanho)
{
    // Either side over its limit is enough: 500 x 300 is reduced, while 480 x 640 is not.
    return tamanho.width() > kTamanhoMaximo.width() || tamanho.height() > kTamanhoMaximo.height();
}

QByteArray paraGravar(const QImage &imagem)
{
    if (seraReduzida(imagem.size()))
        return jpeg(imagem.scaled(kTamanhoMaximo, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return jpeg(imagem);
}

QByteArray deArquivo(const QString &caminho, QSize *original)
{
    QImageReader leitor(caminho);
    leitor.setAutoTransform(true);  // a camera's rotation flag becomes the picture's
    const QImage imagem = leitor.read();
    // original is filled even when reading fails; a null image then reports 0 x 0.
    if (original)
        *original = imagem.size();
    return imagem.isNull() ? QByteArray() : paraGravar(imagem);
}

}  // namespace Foto
