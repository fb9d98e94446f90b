// Printing of a code editor's text, as every text view of the IDE prints:
// the text laid out page by page by the editor's own range format (message
// 2151), under a header band with the title and a rule, over a footer band
// with "page / pages" and a rule. The margins are the print options' four
// values in the user's measurement units (hundredths of a millimetre when
// the locale measures in metric, thousandths of an inch otherwise); all
// four 0 means the printer's unprintable margins, and a margin smaller
// than the printer's unprintable one is raised to it.
//
// The printer is the framework's print job; its pages are pictures of the
// printable area at the printer's resolution, which the job's settings
// give (the system's printer is known only when the job goes to it).
#pragma once

#include "lummfc/gdi/CGeometry.h"
#include "lummfc/print/CPrintDialog.h"
#include "platform/window/WinDef.h"

#include <functional>
#include <string>
#include <vector>

class CDC;
class CLumcodeedit;

namespace lumide::printing {

// The printer as the job's settings describe it, in its pixels.
struct PrinterGeometry {
    int32_t dpiX = 150;
    int32_t dpiY = 150;
    int32_t physicalWidth = 1240;   // A4
    int32_t physicalHeight = 1754;
    int32_t offsetX = 25;           // the unprintable left and top margins
    int32_t offsetY = 25;
    int32_t printableWidth = 1190;
    int32_t printableHeight = 1704;
};

// The print options' margins, in the user's units.
struct PrintMargins {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// Whether the user's locale measures in metric (LC_MEASUREMENT).
bool IsMetricMeasurement();

// The margins in printer pixels: each the larger of the option and the
// printer's unprintable margin, or those alone when every option is 0.
CRect MarginsInPixels(const PrintMargins& margins, bool metric, const PrinterGeometry& printer);

// The system's print dialog over the record (false: cancelled). The
// default asks the framework's print dialog.
using PrintDialogHook = std::function<bool(PRINTDLGW& record)>;

struct EditorPrintJob {
    CLumcodeedit* editor = nullptr;
    std::u16string title;
    bool showDialog = false;
    PrintMargins margins;
    bool metric = true;
    PrinterGeometry printer;
    HWND owner = nullptr;
    PrintDialogHook dialog;
    // A harness's road: the job written to this PDF file.
    std::string exportPdfPath;
};

// What a job did, for its callers and its tests.
struct EditorPrintReport {
    bool cancelled = false;
    int pageCount = 0;                    // of the range printed
    std::vector<int> pagesDrawn;          // their numbers
    std::vector<std::u16string> footers;  // as drawn
    bool headerDrawn = false;
    CRect printRect;                      // in the page picture
    int headerLine = 0;                   // h and f
    int footerLine = 0;
    int printed = 0;                      // pages the printer took
    CString headerFace;                   // the face the header font got
};

// The header and footer font's line height (bold Arial, 9 points at the
// printer's vertical resolution, with its external leading), and the
// face it resolved to.
int HeaderLineHeight(int dpiY, CString* face = nullptr);

EditorPrintReport PrintEditorText(const EditorPrintJob& job);

}  // namespace lumide::printing
