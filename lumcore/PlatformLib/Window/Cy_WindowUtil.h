// Cy_WindowUtil: window geometry and a canvas as a picture. The monitor and
// work area a window lies on, the size of a window's frame from the system
// metrics, the cursor and point conversion between a native window and the
// screen; drawing a canvas and everything on it into a bitmap of its own,
// and printing that picture as one page.
//
// The functions live with the engine windows because they need a canvas's
// root window (its native window, its painter) as well as the monitors.
//
// Printing goes to a print sink, one for the process, which stands for the
// printer and its dialog: a host or a harness may install one, such as
// Cy_PdfPrintSink, which writes each printed page as a PDF file; without
// one the page goes to the system's printers where the window back end has
// them (GTK's print dialog and jobs), else nothing is printed. Where the picture lands on the page is worked
// out here (LayoutPrintPage) from what the chosen printer tells of itself.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Cy_Canvas;
// A captured picture; include Raster/Cy_CanvasOwnBitmap.h to use one.
class Cy_CanvasOwnBitmap;

// Overrides of the frame parts GetCurrentClientAreaAdjustEx adds up; a
// negative field keeps the system's value (the status bar: 19).
struct tag_AreaInfo {
    int32_t captionHeight = -1;  // SM_CYCAPTION
    int32_t menuHeight = -1;     // SM_CYMENU
    int32_t edgeWidth = -1;      // SM_CXEDGE
    int32_t edgeHeight = -1;     // SM_CYEDGE
    int32_t frameHeight = -1;    // SM_CYFRAME or SM_CYDLGFRAME
    int32_t frameWidth = -1;     // SM_CXFRAME or SM_CXDLGFRAME
    int32_t statusHeight = -1;   // 19
};

// What a printer tells of itself, in its own pixels.
struct Cy_PrinterMetrics {
    int32_t dpiX = 600;  // pixels per inch across
    int32_t dpiY = 600;  // and down
    // The printable page (A4 at 600 dpi by default).
    int32_t pageWidth = 4960;
    int32_t pageHeight = 7016;
    // The height of the document name in the printer's font: the unit of
    // the top and bottom margins (a 12-point line at 600 dpi).
    int32_t textHeight = 100;
};

// Where the picture goes on the page, in printer pixels: at (x, y), width
// × height, stretched by the two scales.
struct Cy_PrintPlacement {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// One printed page: the canvas's picture (32-bit, premultiplied blue,
// green, red, alpha, rows top down, width × 4 bytes apart), the printer it
// goes to and where on the paper.
struct Cy_PrintPage {
    const uint8_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    // 1: the default printer without asking; 0: the user picked one.
    int printDefault = 1;
    // 0 centred, 1 top, 2 bottom.
    int vAlign = 0;
    // 0 centred, 1 left, 2 right.
    int hAlign = 0;
    // The name the print job carries.
    const char* documentName = "lumetra";
    Cy_PrinterMetrics printer;
    Cy_PrintPlacement placement;
};

class Cy_PrintSink {
public:
    virtual ~Cy_PrintSink() = default;
    // The printer the page goes to, into printer: with printDefault 1 the
    // default one without asking, otherwise the one the user picks in the
    // print dialog, owned by owner (may be null). false when the dialog was
    // cancelled or failed, or there is no printer. The default answers the
    // default printer's metrics.
    virtual bool ChoosePrinter(int printDefault, HWND owner, Cy_PrinterMetrics& printer);
    // Prints the page as placed; non-zero when the page was printed.
    [[nodiscard]] virtual int Print(const Cy_PrintPage& page) = 0;
};

namespace Cy_WindowUtil {

// --- window geometry -----------------------------------------------------------------

// The monitor nearest the desktop's parent window, whose monitor and work
// rectangles are copied out; answers that window's left edge divided by the
// primary screen's width (0 when there is no such window, as in practice).
int GetCurrentMonitor(RECT& monitor, RECT& workArea);

// The extra width and height a window's frame adds to its client area,
// from the system metrics or the overrides of info (may be null): framed
// and caption say whether the window has a frame and a caption, borderKind
// 0 is a dialog frame, 1 a plain one; menu and statusBar add their bars'
// heights to height. Always 1.
int GetCurrentClientAreaAdjustEx(int framed, int menu, int statusBar, int caption, int borderKind, int& width,
                                 int& height, const tag_AreaInfo* info);

// The cursor position in screen coordinates.
void GetCurrentMousePos(Cy_Point& point);

// A point from screen to the window's client coordinates and back: 1 and
// the point, or 0 with the outputs untouched when the window cannot
// convert it (no such window).
int GetScreenToClient(HWND hwnd, long x, long y, long* outX, long* outY);
int GetClientToScreen(HWND hwnd, long x, long y, long* outX, long* outY);

// The work area of the monitor that holds the canvas's window (or the one
// nearest to it): the root window's native window, else the parent it was
// created under; without a canvas the active window, else the desktop. The
// primary monitor's work area when the monitor cannot be told.
void GetScreenSize(Cy_Canvas* canvas, Cy_Rect& out);

// --- a canvas as a picture -----------------------------------------------------------

// The most pixels a side of a captured picture may have, and the most
// bytes the picture may hold: a canvas sized by a script cannot make the
// engine allocate without bound.
inline constexpr int32_t kMaxCaptureSide = 16384;
inline constexpr int64_t kMaxCaptureBytes = int64_t(256) << 20;

// The screen's pixels per inch, both ways, which the picture is drawn at.
inline constexpr int32_t kScreenDpi = 96;

// canvas and its children drawn through its root window's painter into a
// new 32-bit bitmap of width × height, starting out transparent; null
// without a canvas, window or painter, for a size with no area or beyond
// the bounds above, or when drawing failed.
std::unique_ptr<Cy_CanvasOwnBitmap> CaptureCanvas(Cy_Canvas* canvas, int32_t width, int32_t height);

// Where a picture of width × height drawn at the screen's pixels per inch
// lands on the printer's page. Each scale starts at the larger of the
// screen's and the printer's pixels per inch over the smaller, never below
// 1; both scales step down by 0.5 while half the scaled width exceeds half
// the page width, then again while half the scaled height exceeds half
// the page height. vAlign 1 puts it four text heights from the top, 2 as
// far from the bottom, else centred; hAlign 1 at the left edge, 2 at the
// right, else centred. Scaled sizes are truncated, halves are whole.
// false, out untouched, for a picture or page without area, pixels per
// inch not above 0, or when the picture would shrink to nothing.
bool LayoutPrintPage(int32_t width, int32_t height, int32_t screenDpiX, int32_t screenDpiY,
                     const Cy_PrinterMetrics& printer, int vAlign, int hAlign, Cy_PrintPlacement& out);

// Prints the canvas's picture of area's size (only the size counts: the
// picture starts at the canvas's origin) as one page on the installed
// sink, through the printer dialog unless printDefault is 1. 1 when
// printed; 0 without a canvas, root window or sink, when drawing fails,
// the dialog is cancelled or the printer fails.
[[nodiscard]] int DoPrintCanvas(Cy_Canvas* canvas, Cy_Rect area, int printDefault, int vAlign, int hAlign);

// Installs the sink every print goes to (null: none, the system's printers
// when there are any) and answers the one installed before. Not owned.
Cy_PrintSink* SetPrintSink(Cy_PrintSink* sink);
Cy_PrintSink* GetPrintSink();

}  // namespace Cy_WindowUtil

// A printer that writes each page as a one-page PDF file, replacing what
// the file held: a page of the printer's size (pixels at its pixels per
// inch), the picture where the placement puts it. Its print dialog is a
// hook: with one set, a print that does not take the default printer asks
// it, and it may change the printer or cancel (false); without one the
// page goes to the file as to the default printer. Prints nothing (0) when
// the engine was built without cairo or the file cannot be written.
class Cy_PdfPrintSink : public Cy_PrintSink {
public:
    using Dialog = std::function<bool(HWND owner, Cy_PrinterMetrics& printer)>;

    explicit Cy_PdfPrintSink(std::string path, Cy_PrinterMetrics printer = {})
        : m_path(std::move(path)), m_printer(printer)
    {
    }
    void SetDialog(Dialog dialog) { m_dialog = std::move(dialog); }
    bool ChoosePrinter(int printDefault, HWND owner, Cy_PrinterMetrics& printer) override;
    [[nodiscard]] int Print(const Cy_PrintPage& page) override;
    // Whether this build can write PDF at all.
    static bool IsAvailable();

private:
    std::string m_path;
    Cy_PrinterMetrics m_printer;
    Dialog m_dialog;
};
