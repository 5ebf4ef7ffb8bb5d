#pragma once

// A prepared report in the print preview, from which the user prints it or
// saves it as PDF.

#include <QString>
#include <QStringList>

class QWidget;

namespace relatorio {

class Documento;

// The preview on the program's printer, with a "Salvar PDF" command that
// proposes `arquivoSugerido`. Opens also with no printer installed.
void visualizar(const Documento &documento, const QString &arquivoSugerido, QWidget *pai);

// Asks where to save, proposing `arquivoSugerido` in the folder used last,
// and writes the PDF. False when the user gave up or the file could not be
// written (which the user is told).
bool salvarPdfComo(const Documento &documento, const QString &arquivoSugerido, QWidget *pai);

// "Plano - MARIA DA SILVA - 12-12-2026.pdf": the parts joined by " - ",
// without the characters a file name cannot hold.
QString nomeArquivo(const QStringList &partes);

}  // namespace relatorio
