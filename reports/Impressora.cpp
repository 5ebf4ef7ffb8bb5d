#include "Impressora.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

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
    return p.outputFormat() == QPrinter::PdfFormat || !QPrinterInfo::availablePrinterNames().isEmpty();
}

}  // namespace relatorio
