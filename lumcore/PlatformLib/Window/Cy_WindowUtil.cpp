// Window geometry and a canvas as a picture: monitors, frame sizes, points
// between windows and the screen; the canvas captured through its root
// window's painter, placed on a printer's page and printed on the
// process's print sink (the system's printers when none is installed and
// the window back end has them), with the PDF sink that stands for a
// printer.
#include "lumcore/PlatformLib/Window/Cy_WindowUtil.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/print/PdfPrintSink.h"
#include "platform/print/Printing.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <atomic>


namespace {

std::atomic<Cy_PrintSink*> g_printSink{nullptr};

// The status bar's height when nothing overrides it.
constexpr int kStatusBarHeight = 19;

// The most pixels per inch a screen or printer may tell: beyond it the
// scales could not be stepped down in halves.
constexpr int32_t kMaxDpi = 65536;

// The monitor nearest the window: its monitor and work rectangles.
bool NearestMonitorInfo(HWND hwnd, MONITORINFO& info)
{
    HMONITOR monitor = MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST);
    info = MONITORINFO{};
    info.cbSize = sizeof info;
    return monitor && GetMonitorInfoW(monitor, &info);
}

// One axis's starting scale: the larger pixels per inch over the smaller.
float StartScale(int32_t screenDpi, int32_t printerDpi)
{
    const float scale = float(std::max(screenDpi, printerDpi)) / float(std::min(screenDpi, printerDpi));
    return std::max(scale, 1.0f);
}

// A size scaled, truncated toward zero as the printer's stretch takes it.
int32_t Scaled(int32_t size, float scale)
{
    return int32_t(std::clamp<double>(float(size) * scale, INT32_MIN, INT32_MAX));
}

// The system's printers, as the window back end offers them. The printer
// is known only once the job has one, so the page is placed anew then,
// from what that printer tells of itself; the printer chosen up front only
// says that there is one.
class Cy_SystemPrintSink final : public Cy_PrintSink {
public:
    bool ChoosePrinter(int printDefault, HWND owner, Cy_PrinterMetrics& printer) override
    {
        if (!plat::GetNativePrinter())
            return false;
        m_printDefault = printDefault;
        m_owner = owner;
        printer = Cy_PrinterMetrics{};
        return true;
    }

    [[nodiscard]] int Print(const Cy_PrintPage& page) override
    {
        plat::NativePrinter* native = plat::GetNativePrinter();
        if (!native)
            return 0;
        plat::PrintPicture picture;
        picture.pixels = page.pixels;
        picture.width = page.width;
        picture.height = page.height;
        picture.useDefaultPrinter = m_printDefault == 1;
        picture.owner = m_owner;
        picture.jobName = page.documentName ? page.documentName : "";
        picture.place = [&page](const plat::PrinterPage& printer, plat::PicturePlacement& out) {
            const Cy_PrinterMetrics metrics{printer.dpiX, printer.dpiY, printer.pageWidth, printer.pageHeight,
                                            printer.textHeight};
            Cy_PrintPlacement placed;
            if (!Cy_WindowUtil::LayoutPrintPage(page.width, page.height, Cy_WindowUtil::kScreenDpi,
                                                Cy_WindowUtil::kScreenDpi, metrics, page.vAlign, page.hAlign, placed))
                return false;
            out = plat::PicturePlacement{placed.x, placed.y, placed.width, placed.height};
            return true;
        };
        return native->Print(picture);
    }

private:
    int m_printDefault = 1;
    HWND m_owner = nullptr;
};

}  // namespace

bool Cy_PrintSink::ChoosePrinter(int, HWND, Cy_PrinterMetrics& printer)
{
    printer = Cy_PrinterMetrics{};
    return true;
}

// --- window geometry -----------------------------------------------------------------

int Cy_WindowUtil::GetCurrentMonitor(RECT& monitor, RECT& workArea)
{
    HWND window = GetParent(GetDesktopWindow());
    RECT windowRect{};
    const bool hasWindow = window && GetWindowRect(window, &windowRect);
    MONITORINFO info;
    if (NearestMonitorInfo(window, info)) {
        monitor = info.rcMonitor;
        workArea = info.rcWork;
    }
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    return hasWindow && screenWidth > 0 ? windowRect.left / screenWidth : 0;
}

int Cy_WindowUtil::GetCurrentClientAreaAdjustEx(int framed, int menu, int statusBar, int caption, int borderKind,
                                                int& width, int& height, const tag_AreaInfo* info)
{
    const bool dialogFrame = borderKind == 0 || (framed == 0 && caption == 0 && borderKind == 1);
    int c = GetSystemMetrics(SM_CYCAPTION);
    int m = GetSystemMetrics(SM_CYMENU);
    int ex = GetSystemMetrics(SM_CXEDGE);
    int ey = GetSystemMetrics(SM_CYEDGE);
    int fy = GetSystemMetrics(dialogFrame ? SM_CYDLGFRAME : SM_CYFRAME);
    int fx = GetSystemMetrics(dialogFrame ? SM_CXDLGFRAME : SM_CXFRAME);
    int s = kStatusBarHeight;
    if (info) {
        auto take = [](int& value, int32_t override) {
            if (override >= 0)
                value = override;
        };
        take(c, info->captionHeight);
        take(m, info->menuHeight);
        take(ex, info->edgeWidth);
        take(ey, info->edgeHeight);
        take(fy, info->frameHeight);
        take(fx, info->frameWidth);
        take(s, info->statusHeight);
    }
    int w = 2 * fx + 2 * ex;
    int h = 2 * (ey + fy);
    if (framed) {
        if (borderKind != 1 && caption != 1)
            w = 2 * fx;
        if (caption == 1)
            h = c + h;
        else if (borderKind != 1)
            h = 2 * fy;
    } else if (!(caption == 1 || (caption == 0 && borderKind == 1))) {
        w = 0;
        h = 0;
    }
    width = w;
    height = h + (menu ? m : 0) + (statusBar ? s : 0);
    return 1;
}

void Cy_WindowUtil::GetCurrentMousePos(Cy_Point& point)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    point = Cy_Point(cursor.x, cursor.y);
}

namespace {

// A point through one of the window layer's conversions: 1 and the
// converted point, or 0 with the outputs untouched when it fails.
int ConvertPoint(BOOL (*convert)(HWND, POINT*), HWND hwnd, long x, long y, long* outX, long* outY)
{
    POINT point{int32_t(x), int32_t(y)};
    if (convert(hwnd, &point) != 1)
        return 0;
    if (outX)
        *outX = point.x;
    if (outY)
        *outY = point.y;
    return 1;
}

}  // namespace

int Cy_WindowUtil::GetScreenToClient(HWND hwnd, long x, long y, long* outX, long* outY)
{
    return ConvertPoint(&ScreenToClient, hwnd, x, y, outX, outY);
}

int Cy_WindowUtil::GetClientToScreen(HWND hwnd, long x, long y, long* outX, long* outY)
{
    return ConvertPoint(&ClientToScreen, hwnd, x, y, outX, outY);
}

void Cy_WindowUtil::GetScreenSize(Cy_Canvas* canvas, Cy_Rect& out)
{
    HWND window = nullptr;
    if (canvas) {
        if (Cy_Window* root = canvas->GetRootWindow())
            window = root->GetWindowHandle() ? root->GetWindowHandle() : root->GetParentHandle();
    } else {
        window = GetActiveWindow();
        if (!window)
            window = GetDesktopWindow();
    }
    MONITORINFO info;
    if (NearestMonitorInfo(window, info)) {
        const RECT& work = info.rcWork;
        out = Cy_Rect(std::min(work.left, work.right), std::min(work.top, work.bottom),
                      std::max(work.left, work.right), std::max(work.top, work.bottom));
        return;
    }
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    out = Cy_Rect(work.left, work.top, work.right, work.bottom);
}

// --- a canvas as a picture -----------------------------------------------------------

std::unique_ptr<Cy_CanvasOwnBitmap> Cy_WindowUtil::CaptureCanvas(Cy_Canvas* canvas, int32_t width, int32_t height)
{
    if (!canvas || width <= 0 || height <= 0 || width > kMaxCaptureSide || height > kMaxCaptureSide ||
        int64_t(width) * height * 4 > kMaxCaptureBytes)
        return nullptr;
    // Drawing runs the components' draw hooks, script among them: what it
    // draws with stays alive until it is done.
    Cy_Window* window = canvas->GetRootWindow();
    const Cy_ObjectPtrT<Cy_Canvas> holdCanvas(canvas->GetRefCount() > 0 ? canvas : nullptr);
    const Cy_ObjectPtrT<Cy_Window> holdWindow(window && window->GetRefCount() > 0 ? window : nullptr);
    Cy_Painter* painter = window ? window->GetPainter() : nullptr;
    if (!painter)
        return nullptr;
    auto bitmap = std::make_unique<Cy_CanvasOwnBitmap>();
    // Created cleared, so a canvas that draws nothing gives a transparent
    // picture and never what the memory held before.
    if (!bitmap->Create(width, height, 4, 0) || !bitmap->pixels)
        return nullptr;
    if (canvas->DrawCanvasToBitmap(*painter, Cy_Rect(0, 0, width, height), bitmap.get(), 0, 0, 1, 0) != 0)
        return nullptr;
    return bitmap;
}

bool Cy_WindowUtil::LayoutPrintPage(int32_t width, int32_t height, int32_t screenDpiX, int32_t screenDpiY,
                                    const Cy_PrinterMetrics& printer, int vAlign, int hAlign,
                                    Cy_PrintPlacement& out)
{
    auto dpiOk = [](int32_t dpi) { return dpi > 0 && dpi <= kMaxDpi; };
    if (width <= 0 || height <= 0 || printer.pageWidth <= 0 || printer.pageHeight <= 0 || !dpiOk(screenDpiX) ||
        !dpiOk(screenDpiY) || !dpiOk(printer.dpiX) || !dpiOk(printer.dpiY))
        return false;
    Cy_PrintPlacement placed;
    placed.scaleX = StartScale(screenDpiX, printer.dpiX);
    placed.scaleY = StartScale(screenDpiY, printer.dpiY);
    // Each step takes half a unit off a scale of at most kMaxDpi, which a
    // float holds exactly in halves, and a scale at or below 0 fits any
    // page: the loops end. Both axes shrink together so the picture keeps its shape.
    while (printer.pageWidth / 2 < Scaled(width, placed.scaleX) / 2) {
        placed.scaleX -= 0.5f;
        placed.scaleY -= 0.5f;
    }
    while (printer.pageHeight / 2 < Scaled(height, placed.scaleY) / 2) {
        placed.scaleX -= 0.5f;
        placed.scaleY -= 0.5f;
    }
    placed.width = Scaled(width, placed.scaleX);
    placed.height = Scaled(height, placed.scaleY);
    // A picture far larger than the page would print as nothing, or
    // mirrored: that is no page.
    if (placed.width <= 0 || placed.height <= 0)
        return false;
    const int64_t margin = 4 * int64_t(printer.textHeight);
    const int64_t y = vAlign == 1   ? margin
                      : vAlign == 2 ? int64_t(printer.pageHeight) - margin - placed.height
                                    : printer.pageHeight / 2 - placed.height / 2;
    const int64_t x = hAlign == 1   ? 0
                      : hAlign == 2 ? int64_t(printer.pageWidth) - placed.width
                                    : printer.pageWidth / 2 - placed.width / 2;
    placed.x = int32_t(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
    placed.y = int32_t(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX));
    out = placed;
    return true;
}

int Cy_WindowUtil::DoPrintCanvas(Cy_Canvas* canvas, Cy_Rect area, int printDefault, int vAlign, int hAlign)
{
    Cy_PrintSink* sink = GetPrintSink();
    if (!sink || !canvas)
        return 0;
    // Only the area's size counts; a negative side is measured the other way.
    const int64_t width = std::abs(int64_t(area.right) - area.left);
    const int64_t height = std::abs(int64_t(area.bottom) - area.top);
    if (width > kMaxCaptureSide || height > kMaxCaptureSide)
        return 0;
    const std::unique_ptr<Cy_CanvasOwnBitmap> picture = CaptureCanvas(canvas, int32_t(width), int32_t(height));
    if (!picture)
        return 0;
    Cy_Window* root = canvas->GetRootWindow();
    Cy_PrintPage page;
    if (!sink->ChoosePrinter(printDefault == 1 ? 1 : 0, root ? root->GetWindowHandle() : nullptr, page.printer))
        return 0;
    if (!LayoutPrintPage(picture->width, picture->height, kScreenDpi, kScreenDpi, page.printer, vAlign, hAlign,
                         page.placement))
        return 0;
    page.pixels = picture->pixels;
    page.width = picture->width;
    page.height = picture->height;
    page.printDefault = printDefault;
    page.vAlign = vAlign;
    page.hAlign = hAlign;
    return sink->Print(page) ? 1 : 0;
}

Cy_PrintSink* Cy_WindowUtil::SetPrintSink(Cy_PrintSink* sink)
{
    return g_printSink.exchange(sink);
}

Cy_PrintSink* Cy_WindowUtil::GetPrintSink()
{
    if (Cy_PrintSink* installed = g_printSink.load())
        return installed;
    static Cy_SystemPrintSink system;
    return plat::GetNativePrinter() ? &system : nullptr;
}

// --- the PDF sink ------------------------------------------------------------------------

bool Cy_PdfPrintSink::IsAvailable()
{
    return plat::PdfPrintingAvailable();
}

bool Cy_PdfPrintSink::ChoosePrinter(int printDefault, HWND owner, Cy_PrinterMetrics& printer)
{
    printer = m_printer;
    if (printDefault == 1 || !m_dialog)
        return true;
    return m_dialog(owner, printer);
}

// The page itself is written by the platform's PDF printer, which both
// engines print through.
int Cy_PdfPrintSink::Print(const Cy_PrintPage& page)
{
    const plat::PrinterPage printer{page.printer.dpiX, page.printer.dpiY, page.printer.pageWidth,
                                    page.printer.pageHeight, page.printer.textHeight};
    const plat::PicturePlacement placed{page.placement.x, page.placement.y, page.placement.width,
                                        page.placement.height};
    return plat::WritePdfPage(m_path, printer, placed, page.pixels, page.width, page.height,
                              page.documentName ? page.documentName : "")
               ? 1
               : 0;
}
