#include "Impressora.h"

#include <QCoreApplication>
#include <QPrinter>

namespace relatorio {

namespace {

QPrinter *g_impressora = nullptr;

// Qt sets a new printer on the system's default printer (or the first
// there is), or makes it a PDF writer without a file when there is none.
std::unique_ptr<QPrinter> novaImpressora()
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The reports keep their own margins and draw from the paper's corner.
    p->setFullPage(true);
    return p;
}

}  // namespace

QPrinter &impressora()
{
    if (!g_impressora) {
        g_impressora = novaImpressora().release();
        qAddPostRoutine([] {
            delete g_impressora;
            g_impressora = nullptr;
        });
    }
    return *g_impressora;
}

bool haImpressora(const QPrinter &p)
{
    return p.outputFormat() == QPrinter::NativeFormat && p.outputFileName().isEmpty() && !p.printerName().isEmpty();
}

std::unique_ptr<QPrinter> impressoraPadrao()
{
    std::unique_ptr<QPrinter> p = novaImpressora();
    if (!haImpressora(*p))
        return nullptr;
    return p;
}

}  // namespace relatorio
