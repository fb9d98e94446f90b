// Where the window back end's printers are kept for the engine.
#include "platform/print/Printing.h"

#include <atomic>

namespace {

std::atomic<plat::NativePrinter*> g_printer{nullptr};

}  // namespace

void plat::SetNativePrinter(NativePrinter* printer)
{
    g_printer.store(printer);
}

plat::NativePrinter* plat::GetNativePrinter()
{
    return g_printer.load();
}
