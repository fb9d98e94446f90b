// The system's printers, as a window back end offers them: one picture
// printed as one page, or a job of several pages, on the default printer or
// on the one the user picks in the system's print dialog.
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
#include <memory>
#include <string>
#include <vector>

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

// One page of a job of several: its picture (as PrintPicture's, read
// until the next page is asked for or the job ends) and where it lands.
struct PrintPagePicture {
    const uint8_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    PicturePlacement placed;
};

struct PrintDocument {
    int32_t pageCount = 0;
    bool useDefaultPrinter = true;
    HWND owner = nullptr;
    std::string jobName = "lumetra";
    std::string exportPdfPath;
    // Asked for each page in order (from 0) once the job has its printer,
    // perhaps more than once for a page (a printer of single pictures asks
    // first with an empty PrinterPage, for the pixels); false ends the job
    // with the pages before.
    std::function<bool(int32_t index, const PrinterPage& printer, PrintPagePicture& out)> page;
};

class NativePrinter {
public:
    virtual ~NativePrinter() = default;
    // 1 when the page was printed; 0 when the dialog was cancelled, there is
    // no printer, the placement was refused or the job failed.
    virtual int Print(const PrintPicture& picture) = 0;
    // The pages printed, as one job; 0 when the dialog was cancelled, there
    // is no printer or the job failed. A printer that prints only single
    // pictures gets a job a page (and one dialog, for the first).
    virtual int PrintPages(const PrintDocument& document);
};

// Null removes it; the caller keeps the object alive while it is set.
void SetNativePrinter(NativePrinter* printer);
NativePrinter* GetNativePrinter();

}  // namespace plat

namespace plat {

// A print job in the shape of StartDoc, StartPage, EndPage and EndDoc:
// the caller draws each page into a picture of the page size it was given
// (the printer is not known until the job is printed) and hands it over at
// EndPage; EndDoc gives the pages to the back end's printer as one job,
// each fitted into the printable area keeping its proportions. Without a
// printer (headless) EndDoc records the job for tests
// (plat::headless::PrintJobsDone) and answers its pages.
//
// Pages wait in memory until EndDoc: a job holds at most kMaxPrintJobBytes
// of pictures, and an EndPage past it fails.
inline constexpr size_t kMaxPrintJobBytes = size_t(1) << 30;

struct PrintJobInfo {
    std::string jobName = "lumetra";
    HWND owner = nullptr;
    bool useDefaultPrinter = true;
    std::string exportPdfPath;
};

class PrintJob {
public:
    // StartDoc.
    explicit PrintJob(PrintJobInfo info);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // False outside a job (after EndDoc or AbortDoc) or inside a page.
    bool StartPage();
    // The page's picture: width x height premultiplied B, G, R, A pixels,
    // rows top down, `stride` bytes apart; copied. False outside a page,
    // for an empty picture or past kMaxPrintJobBytes.
    bool EndPage(const uint8_t* pixels, int32_t width, int32_t height, int32_t stride);
    // The pages printed (0: none, cancelled or failed; -1 outside a job).
    int EndDoc();
    void AbortDoc();
    int PageCount() const;

private:
    struct Page {
        int32_t width;
        int32_t height;
        std::vector<uint8_t> pixels;
    };
    PrintJobInfo info_;
    std::vector<Page> pages_;
    size_t bytes_ = 0;
    bool open_ = true;
    bool inPage_ = false;
};

// Where a picture of width x height lands fitted into the printer's
// printable area keeping its proportions, at the top-left.
PicturePlacement FitToPage(const PrinterPage& printer, int32_t width, int32_t height);

}  // namespace plat

namespace plat::headless {

// The jobs EndDoc recorded while no printer was set, oldest first; cleared
// by ResetServices.
struct PrintedJob {
    std::string jobName;
    HWND owner = nullptr;
    struct Page {
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> bgra;
    };
    std::vector<Page> pages;
};
std::vector<PrintedJob> PrintJobsDone();

}  // namespace plat::headless
