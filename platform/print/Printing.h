// The system's printers, as a window back end offers them: one picture
// printed as one page, on the default printer or on the one the user picks
// in the system's print dialog.
//
// The printer, and so the page's size and pixels per inch, is known only
// once the job has one, so the caller says where the picture goes through
// a callback the back end asks with the printer it got. The headless back
// end offers no printers (GetNativePrinter answers null); the GTK back end
// prints through GtkPrintOperation.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <functional>
#include <string>

namespace plat {

// What the printer a job goes to tells of itself, in its own pixels.
struct PrinterPage {
    int32_t dpiX = 0;
    int32_t dpiY = 0;
    // The printable area.
    int32_t pageWidth = 0;
    int32_t pageHeight = 0;
    // The height of the job's name in the printer's font.
    int32_t textHeight = 0;
};

// Where the picture lands on the page, in printer pixels.
struct PicturePlacement {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct PrintPicture {
    // 32-bit premultiplied blue, green, red, alpha, rows top down,
    // width × 4 bytes apart; read only while Print runs.
    const uint8_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    // true: the default printer, without a dialog.
    bool useDefaultPrinter = true;
    // The window the dialog belongs to (may be null).
    HWND owner = nullptr;
    std::string jobName = "lumetra";
    // Asked once the job has its printer; false prints nothing.
    std::function<bool(const PrinterPage& printer, PicturePlacement& out)> place;
    // A harness's road: when set, the page is written to this PDF file by
    // the back end's own export, with no printer and no dialog.
    std::string exportPdfPath;
};

class NativePrinter {
public:
    virtual ~NativePrinter() = default;
    // 1 when the page was printed; 0 when the dialog was cancelled, there is
    // no printer, the placement was refused or the job failed.
    virtual int Print(const PrintPicture& picture) = 0;
};

// Null removes it; the caller keeps the object alive while it is set.
void SetNativePrinter(NativePrinter* printer);
NativePrinter* GetNativePrinter();

}  // namespace plat
