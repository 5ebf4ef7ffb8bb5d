#include "Impressora.h"

#include <QCoreApplication>
#include <QPrinter>

namespace relatorio {

namespace {
QPrinter *g_impressora = nullptr;
}

QPrinter &impressora()
{
    if (!g_impressora) {
        g_impressora = new QPrinter(QPrinter::HighResolution);
        // The reports keep their own margins and draw from the paper's corner.
        g_impressora->setFullPage(true);
        qAddPostRoutine([] {
            delete g_impressora;
            g_impressora = nullptr;
        });
    }
    return *g_impressora;
}

bool haImpressora(const QPrinter &p)
{
    // With no printer installed Qt makes the printer a PDF writer without
    // a file: nothing could be printed on it.
    if (p.outputFormat() == QPrinter::PdfFormat)
        return !p.outputFileName().isEmpty();
    return !p.printerName().isEmpty();
}

}  // namespace relatorio
