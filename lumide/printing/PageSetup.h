// The Print Set-up command (57606): the page margins the editors print
// with, asked of the page set-up dialog and kept in the print options.
// The dialog starts from the options' margins only when one of them is
// set (PSD_MARGINS); a confirmed dialog's four margins replace them.
#pragma once

#include "lumide/printing/EditorPrinting.h"

#include <functional>

namespace lumide::printing {

inline constexpr DWORD PSD_MARGINS = 0x00000002;

struct PageSetupRecord {
    HWND owner = nullptr;
    DWORD flags = 0;
    PrintMargins margins;  // in the user's units
};

// The dialog over the record; false when it was cancelled.
using PageSetupDialog = std::function<bool(PageSetupRecord& record)>;

// True when the dialog was confirmed and margins took its values.
bool RunPageSetup(PrintMargins& margins, HWND owner, const PageSetupDialog& dialog);

}  // namespace lumide::printing
