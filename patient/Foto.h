#pragma once

// The patient's photo as stored in PAC_FOT__: a JPEG picture.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace Foto {

// A photo larger than this is scaled down (keeping its proportions) before
// it is stored: the window shows it in a 126 x 162 frame, and a camera's
// full picture would make every patient load slow.
inline constexpr QSize kTamanhoMaximo{480, 640};

// The blank picture of one pixel that stands for "no photo".
QByteArray branca();

// The JPEG to store for a picture file, scaled down to kTamanhoMaximo when
// larger. Empty when the file cannot be read as a picture. `original`, when
// given, receives the picture's own size.
QByteArray deArquivo(const QString &caminho, QSize *original = nullptr);

// True when a picture of that size is stored smaller than it is.
bool seraReduzida(const QSize &tamanho);

// Scales down to kTamanhoMaximo when larger and encodes as JPEG.
QByteArray paraGravar(const QImage &imagem);

}  // namespace Foto
