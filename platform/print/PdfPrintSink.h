// A printer that writes each picture as a one-page PDF file (a job of
// several pages as one file of them), for both
// engines' harnesses and for hosts without a printer: the page has the
// printer's size (pixels at its pixels per inch) and the picture lands
// where the placement puts it, its top-down rows upright.
//
// Installed with SetNativePrinter it stands in for the system's printers.
// Its print dialog is a hook: with one set, a print that does not take
// the default printer asks it, and it may change the printer or cancel
// (false). Built without cairo it prints nothing (0).
#pragma once

#include "platform/print/Printing.h"

#include <functional>
#include <string>

namespace plat {

// Whether this build can write PDF files at all.
bool PdfPrintingAvailable();

// Writes the picture (32-bit premultiplied blue, green, red, alpha, rows
// top down, width × 4 bytes apart) as the one page of a PDF file at path,
// replacing it; the document's title is title. False for an empty picture,
// page or placement, or when the file cannot be written.
bool WritePdfPage(const std::string& path, const PrinterPage& printer, const PicturePlacement& placed,
                  const uint8_t* pixels, int32_t width, int32_t height, const std::string& title);

class PdfPrintSink : public NativePrinter {
public:
    using Dialog = std::function<bool(HWND owner, PrinterPage& printer)>;

    // A4 at 600 pixels per inch unless told otherwise; the name's height
    // a 12-point line.
    static PrinterPage DefaultPrinter() { return PrinterPage{600, 600, 4960, 7016, 100}; }

    explicit PdfPrintSink(std::string path, PrinterPage printer = DefaultPrinter())
        : m_path(std::move(path)), m_printer(printer)
    {
    }
    void SetDialog(Dialog dialog) { m_dialog = std::move(dialog); }
    int Print(const PrintPicture& picture) override;
    // All pages into the one file.
    int PrintPages(const PrintDocument& document) override;

private:
    std::string m_path;
    PrinterPage m_printer;
    Dialog m_dialog;
};

}  // namespace plat
