// The system's printers for the GTK back end: a picture printed as one page
// through GtkPrintOperation, on the default printer or through GTK's print
// dialog.
#pragma once

#include "platform/print/Printing.h"

#include <functional>
#include <memory>

namespace plat_gtk {

// onGtkThread answers whether the caller is on the GTK thread: a print runs
// GTK's dialog and job there, waiting for them; other threads print nothing.
std::unique_ptr<plat::NativePrinter> MakeDesktopPrinter(std::function<bool()> onGtkThread);

}  // namespace plat_gtk
