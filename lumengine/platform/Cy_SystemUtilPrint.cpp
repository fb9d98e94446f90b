// Printing one picture on one page through the window layer's printers
// (a GTK print operation, or a PDF printer a harness installs; the
// headless layer has none, and nothing is printed).
#include "lumengine/platform/Cy_SystemUtil.h"

#include "platform/Cy_SystemUtilPrint_p.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <climits>

namespace lumrt {
namespace sysutil {
namespace {

constexpr int32_t kMaxDpi = 100000;

double StartScale(int32_t screen, int32_t printer)
{
    return double(std::max(screen, printer)) / double(std::min(screen, printer));
}

int64_t Scaled(int32_t size, double scale)
{
    return scale <= 0 ? 0 : int64_t(double(size) * scale);
}

}  // namespace

bool LayoutPrintImage(int32_t width, int32_t height, int32_t screenDpiX, int32_t screenDpiY,
                      const plat::PrinterPage& printer, int vertical, int horizontal, plat::PicturePlacement& out)
{
    auto dpiOk = [](int32_t dpi) { return dpi > 0 && dpi <= kMaxDpi; };
    if (width <= 0 || height <= 0 || printer.pageWidth <= 0 || printer.pageHeight <= 0 || !dpiOk(screenDpiX) ||
        !dpiOk(screenDpiY) || !dpiOk(printer.dpiX) || !dpiOk(printer.dpiY))
        return false;
    double scaleX = StartScale(screenDpiX, printer.dpiX);
    double scaleY = StartScale(screenDpiY, printer.dpiY);
    // Halves are exact in a double and a scale at or below 0 fits any
    // page, so both loops end.
    while (printer.pageWidth / 2 < Scaled(width, scaleX) / 2) {
        scaleX -= 0.5;
        scaleY -= 0.5;
    }
    while (printer.pageHeight / 2 < Scaled(height, scaleY) / 2) {
        scaleX -= 0.5;
        scaleY -= 0.5;
    }
    const int64_t scaledWidth = Scaled(width, scaleX);
    const int64_t scaledHeight = Scaled(height, scaleY);
    // A picture far larger than the page would print as nothing.
    if (scaledWidth <= 0 || scaledHeight <= 0)
        return false;
    const int64_t margin = 4 * int64_t(printer.textHeight);
    const int64_t y = vertical == 1   ? margin
                      : vertical == 2 ? int64_t(printer.pageHeight) - margin - scaledHeight
                                      : (int64_t(printer.pageHeight) - scaledHeight) / 2;
    const int64_t x = horizontal == 1   ? 0
                      : horizontal == 2 ? int64_t(printer.pageWidth) - scaledWidth
                                        : (int64_t(printer.pageWidth) - scaledWidth) / 2;
    out.x = int32_t(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
    out.y = int32_t(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX));
    out.width = int32_t(scaledWidth);
    out.height = int32_t(scaledHeight);
    return true;
}

}  // namespace sysutil

namespace Cy_SystemUtil {

int DoPrintImage(const void* owner, const void* pixels, int width, int height, int useDefaultPrinter, int vertical,
                 int horizontal)
{
    plat::NativePrinter* printer = plat::GetNativePrinter();
    if (!printer || !pixels || width <= 0 || height <= 0 || int64_t(width) * height > (int64_t(1) << 28))
        return 0;
    HWND window = static_cast<HWND>(const_cast<void*>(owner));
    if (!window)
        window = GetActiveWindow();
    if (!window)
        window = GetDesktopWindow();
    plat::PrintPicture picture;
    picture.pixels = static_cast<const uint8_t*>(pixels);
    picture.width = width;
    picture.height = height;
    picture.useDefaultPrinter = useDefaultPrinter == 1;
    picture.owner = window;
    picture.jobName = "lumetra platform";
    picture.place = [&](const plat::PrinterPage& page, plat::PicturePlacement& out) {
        return sysutil::LayoutPrintImage(width, height, sysutil::kScreenDpi, sysutil::kScreenDpi, page, vertical,
                                         horizontal, out);
    };
    return printer->Print(picture) == 1 ? 1 : 0;
}

}  // namespace Cy_SystemUtil
}  // namespace lumrt
