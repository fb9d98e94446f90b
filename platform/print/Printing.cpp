// Where the window back end's printers are kept for the engine, jobs of
// several pages, and the jobs recorded when there is no printer.
#include "platform/print/Printing.h"

#include "platform/error/LastError.h"
#include "window/ServiceState_p.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <new>

namespace {

// Keeps the one printer pointer the process shares and turns the pages a PrintJob gathers into a
// PrintDocument for it. EndPage copies pictures in; EndDoc moves them out and lends them to the
// set printer through a callback, or files them in the locked record list when none is set.
// StartPage has to come before each EndPage, and a job takes no more pages after EndDoc or
// AbortDoc. The atomic covers just the pointer and does not keep the printer object alive.
std::atomic<plat::NativePrinter*> g_printer{nullptr};

// PrintRecords hands this out unlocked, so whoever touches jobs takes mutex first.
struct RecordedJobs {
    std::mutex mutex;
    std::vector<plat::headless::PrintedJob> jobs;
};

RecordedJobs& PrintRecords()
{
    static RecordedJobs* state = new RecordedJobs;  // outlives static destructors of callers
    return *state;
}

}  // namespace

void plat::SetNativePrinter(NativePrinter* printer)
{
    g_printer.store(printer);
}

plat::NativePrinter* plat::GetNativePrinter()
{
    return g_printer.load();
}

// The fallback for printers that implement only Print: one Print call a page, stopping at the
// first that fails and answering the count so far.
int plat::NativePrinter::PrintPages(const PrintDocument& document)
{
    if (!document.page)
        return 0;
    int printed = 0;
    for (int32_t index = 0; index < document.pageCount; ++index) {
        PrintPagePicture page;
        bool given = false;
        PrintPicture picture;
        // Pages after the first never ask for a dialog.
        picture.useDefaultPrinter = document.useDefaultPrinter || index > 0;
        picture.owner = document.owner;
        picture.jobName = document.jobName;
        picture.exportPdfPath = document.exportPdfPath;
        // The picture is known only once the printer is: asked through the
        // placement callback, which the printer calls first.
        picture.place = [&](const PrinterPage& printer, PicturePlacement& out) {
            // The second asking for this page, now with the real printer, so the placement is the
            // final one.
            given = document.page(index, printer, page);
            out = page.placed;
            return given;
        };
        // A printer reads the pixels only after the placement answered, so
        // the picture is asked for before: with the placement's own
        // printer unknown, PrintPicture needs its pixels up front.
        PrinterPage assumed{};
        if (!document.page(index, assumed, page) || !page.pixels)
            break;
        picture.pixels = page.pixels;
        picture.width = page.width;
        picture.height = page.height;
        // given stays false if Print never asked for the placement, and such a page is not
        // counted.
        if (Print(picture) != 1 || !given)
            break;
        ++printed;
    }
    return printed;
}

plat::PicturePlacement plat::FitToPage(const PrinterPage& printer, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || printer.pageWidth <= 0 || printer.pageHeight <= 0)
        return {};
    // The larger of the two scales that still fits both ways.
    const double scale = std::min(double(printer.pageWidth) / width, double(printer.pageHeight) / height);
    // A 2480 x 1000 picture on a 4960 x 7016 page has scales 2 and 7.016; the smaller gives 4960 x
    // 2000. The floor of 1 keeps a very thin picture from vanishing when its scaled side rounds
    // down to 0.
    return PicturePlacement{0, 0, std::max<int32_t>(1, int32_t(width * scale)),
                            std::max<int32_t>(1, int32_t(height * scale))};
}

plat::PrintJob::PrintJob(PrintJobInfo info) : info_(std::move(info)) {}

plat::PrintJob::~PrintJob() = default;

bool plat::PrintJob::StartPage()
{
    if (!open_ || inPage_)
        return false;
    inPage_ = true;
    return true;
}

bool plat::PrintJob::EndPage(const uint8_t* pixels, int32_t width, int32_t height, int32_t stride)
{
    if (!open_ || !inPage_)
        return false;
    // The page is closed before the checks, so after a refused picture the caller needs a new
    // StartPage.
    inPage_ = false;
    if (!pixels || width <= 0 || height <= 0 || stride < width * 4) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const size_t bytes = size_t(width) * size_t(height) * 4;
    // bytes_ never exceeds the limit, so this subtraction cannot wrap.
    if (bytes > kMaxPrintJobBytes - bytes_) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    try {
        Page page{width, height, std::vector<uint8_t>(bytes)};
        // Rows are packed as they are copied: with width 3 and stride 16, 12 bytes of each row are
        // kept.
        for (int32_t row = 0; row < height; ++row)
            std::memcpy(page.pixels.data() + size_t(row) * width * 4, pixels + size_t(row) * stride,
                        size_t(width) * 4);
        pages_.push_back(std::move(page));
        // Counted only after the page is stored, so a failed allocation leaves the total right.
        bytes_ += bytes;
        return true;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
}

int plat::PrintJob::EndDoc()
{
    if (!open_)
        return -1;
    // Closed before anything can fail: a second EndDoc answers -1 whatever became of the first.
    open_ = false;
    inPage_ = false;
    std::vector<Page> pages = std::move(pages_);
    pages_.clear();
    bytes_ = 0;
    if (pages.empty())
        return 0;
    NativePrinter* printer = GetNativePrinter();
    if (!printer) {
        try {
            headless::PrintedJob job{info_.jobName, info_.owner, {}};
            for (Page& page : pages)
                job.pages.push_back({page.width, page.height, std::move(page.pixels)});
            const int count = int(job.pages.size());
            RecordedJobs& r = PrintRecords();
            std::lock_guard lock(r.mutex);
            r.jobs.push_back(std::move(job));
            return count;
        } catch (const std::bad_alloc&) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return 0;
        }
    }
    PrintDocument document;
    document.pageCount = int32_t(pages.size());
    document.useDefaultPrinter = info_.useDefaultPrinter;
    document.owner = info_.owner;
    document.jobName = info_.jobName;
    document.exportPdfPath = info_.exportPdfPath;
    // Holds the local pages by reference and gives out pointers into them, so the document is good
    // only until PrintPages returns.
    document.page = [&pages](int32_t index, const PrinterPage& on, PrintPagePicture& out) {
        if (index < 0 || size_t(index) >= pages.size())
            return false;
        const Page& page = pages[size_t(index)];
        out = PrintPagePicture{page.pixels.data(), page.width, page.height, FitToPage(on, page.width, page.height)};
        return true;
    };
    try {
        return printer->PrintPages(document);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
}

void plat::PrintJob::AbortDoc()
{
    open_ = false;
    inPage_ = false;
    pages_.clear();
    bytes_ = 0;
}

int plat::PrintJob::PageCount() const
{
    return int(pages_.size());
}

std::vector<plat::headless::PrintedJob> plat::headless::PrintJobsDone()
{
    // The list is copied under the lock; the caller's copy does not follow later jobs.
    RecordedJobs& r = PrintRecords();
    std::lock_guard lock(r.mutex);
    return r.jobs;
}

void plat::services::ResetPrintJobs()
{
    RecordedJobs& r = PrintRecords();
    std::lock_guard lock(r.mutex);
    r.jobs.clear();
}
