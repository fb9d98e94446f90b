// The page set-up record filled from the print options and the printer,
// shown in the framework's dialog, and read back.
#include "lumide/printing/PageSetup.h"

#include "lummfc/print/CPageSetupDialog.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/MessageBox.h"

#include <algorithm>

namespace lumide::printing {

namespace {

// Rounds a non-negative value to the nearest whole unit. A resolution of 0 gives 0 instead of a
// division by zero. A page width survives the trip to user units and back: 1240 pixels at 150 dpi
// become 20997 hundredths of a millimetre, and those become 1240 again.
int Scale(int value, int numerator, int denominator)
{
    if (denominator <= 0)
        return 0;
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + denominator / 2) / denominator);
}

// The printer's unprintable margins in pixels.
PrintMargins Unprintable(const PrinterGeometry& printer)
{
    return {printer.offsetX, printer.offsetY, printer.physicalWidth - printer.offsetX - printer.printableWidth,
            printer.physicalHeight - printer.offsetY - printer.printableHeight};
}

RECT AsRect(const PrintMargins& m)
{
    return RECT{m.left, m.top, m.right, m.bottom};
}

}  // namespace

// The record is written only after OK, so a cancelled dialog leaves it as it was.
bool FrameworkPageSetup(PageSetupRecord& record)
{
    // The unit flag has to match record.metric, because paper and margins pass in and out of the
    // dialog unscaled.
    CPageSetupDialog dialog(PSD_MINMARGINS | (record.flags & PSD_MARGINS) |
                                (record.metric ? PSD_INHUNDREDTHSOFMILLIMETERS : PSD_INTHOUSANDTHSOFINCHES),
                            record.owner != nullptr ? CWnd::FromHandle(record.owner) : nullptr);
    dialog.m_psd.ptPaperSize = POINT{record.paperWidth, record.paperHeight};
    dialog.m_psd.rtMargin = AsRect(record.margins);
    dialog.m_psd.rtMinMargin = AsRect(record.minimum);
    if (dialog.DoModal() != IDOK)
        return false;
    const RECT& chosen = dialog.m_psd.rtMargin;
    record.margins = {chosen.left, chosen.top, chosen.right, chosen.bottom};
    record.paperWidth = dialog.m_psd.ptPaperSize.x;
    record.paperHeight = dialog.m_psd.ptPaperSize.y;
    return true;
}

// The dialog works in user units throughout. Margins are stored back in those units and turned
// into pixels only when printing, while the paper is converted to printer pixels here.
bool RunPageSetup(PrintMargins& margins, PrinterGeometry& printer, bool metric, HWND owner,
                  const PageSetupDialog& dialog)
{
    const int units = metric ? 2540 : 1000;
    const PrintMargins unprintable = Unprintable(printer);
    PageSetupRecord record;
    record.owner = owner;
    record.metric = metric;
    // An unprintable margin of 25 pixels at 150 dpi becomes 423 hundredths of a millimetre.
    record.minimum = {Scale(unprintable.left, units, printer.dpiX), Scale(unprintable.top, units, printer.dpiY),
                      Scale(unprintable.right, units, printer.dpiX), Scale(unprintable.bottom, units, printer.dpiY)};
    record.paperWidth = Scale(printer.physicalWidth, units, printer.dpiX);
    record.paperHeight = Scale(printer.physicalHeight, units, printer.dpiY);
    if (margins.left != 0 || margins.top != 0 || margins.right != 0 || margins.bottom != 0) {
        record.flags |= PSD_MARGINS;
        record.margins = margins;
    }
    if (!(dialog ? dialog(record) : FrameworkPageSetup(record)))
        return false;
    margins = record.margins;
    const int width = Scale(record.paperWidth, printer.dpiX, units);
    const int height = Scale(record.paperHeight, printer.dpiY, units);
    // The printer keeps its unprintable margins on the new paper.
    if (width > unprintable.left + unprintable.right && height > unprintable.top + unprintable.bottom) {
        // Reached only when the paper is larger than its unprintable margins both ways, so the
        // printable size stays positive; otherwise the old page remains, though the new margins
        // are already taken. The offsets do not change: a width of 1754 with margins of 25 leaves
        // 1704 printable.
        printer.physicalWidth = width;
        printer.physicalHeight = height;
        printer.printableWidth = width - unprintable.left - unprintable.right;
        printer.printableHeight = height - unprintable.top - unprintable.bottom;
    }
    return true;
}

}  // namespace lumide::printing
