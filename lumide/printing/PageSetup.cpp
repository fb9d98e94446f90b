// The page set-up record filled from the print options and read back.
#include "lumide/printing/PageSetup.h"

namespace lumide::printing {

bool RunPageSetup(PrintMargins& margins, HWND owner, const PageSetupDialog& dialog)
{
    PageSetupRecord record;
    record.owner = owner;
    if (margins.left != 0 || margins.top != 0 || margins.right != 0 || margins.bottom != 0) {
        record.flags |= PSD_MARGINS;
        record.margins = margins;
    }
    if (!dialog || !dialog(record))
        return false;
    margins = record.margins;
    return true;
}

}  // namespace lumide::printing
