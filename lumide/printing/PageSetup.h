// The Print Set-up command (57606): the paper and the page margins the
// editors print with, asked of the page set-up dialog. The margins are
// the print options' four values in the user's units; the paper is the
// printer's page, which the jobs lay their pages out on. The dialog starts
// from the options' margins only when one of them is set (PSD_MARGINS),
// else from the printer's unprintable ones, which are also the least it
// takes: a smaller margin is raised to them, as printing would. A
// confirmed dialog's margins replace the options' and its paper the
// printer's page size; a cancelled one changes nothing.
#pragma once

#include "lumide/printing/EditorPrinting.h"
#include "lummfc/print/CPageSetupDialog.h"

#include <functional>

namespace lumide::printing {

// The record's flag: the margins are the options' (the framework's).
using ::PSD_MARGINS;

struct PageSetupRecord {
    HWND owner = nullptr;
    DWORD flags = 0;
    PrintMargins margins;  // in the user's units
    // The printer's unprintable margins, in the same units.
    PrintMargins minimum;
    bool metric = true;
    // The paper as oriented (wider than high in landscape), in the units.
    int32_t paperWidth = 0;
    int32_t paperHeight = 0;
};

// The dialog over the record; false when it was cancelled. Empty: the
// framework's page set-up dialog (FrameworkPageSetup).
using PageSetupDialog = std::function<bool(PageSetupRecord& record)>;

// The framework's page set-up dialog over the record.
bool FrameworkPageSetup(PageSetupRecord& record);

// True when the dialog was confirmed: margins and the printer's page took
// its values.
bool RunPageSetup(PrintMargins& margins, PrinterGeometry& printer, bool metric, HWND owner,
                  const PageSetupDialog& dialog);

}  // namespace lumide::printing
