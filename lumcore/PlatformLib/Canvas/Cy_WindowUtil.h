// Cy_WindowUtil: what the engine does with a canvas as a picture: draw it
// and everything on it into a bitmap of its own, and print it.
//
// Printing goes to a print sink, one for the process. There is no system
// print road here: a host or a harness installs the sink that stands for
// the printer, such as Cy_PdfPrintSink, which writes each printed page as a
// PDF file; without a sink nothing is printed.
#pragma once

#include "lumcore/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"

#include <cstdint>
#include <memory>
#include <string>

class Cy_Canvas;

// One printed page: the canvas's picture (32-bit, premultiplied blue,
// green, red, alpha, rows top down, width × 4 bytes apart) and where it
// goes on the paper.
struct Cy_PrintPage {
    const uint8_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    // 1: the default printer without asking; 0: the user would pick one.
    int printDefault = 1;
    // 0 centred, 1 top, 2 bottom.
    int vAlign = 0;
    // 0 centred, 1 left, 2 right.
    int hAlign = 0;
};

class Cy_PrintSink {
public:
    virtual ~Cy_PrintSink() = default;
    // Non-zero when the page was printed.
    [[nodiscard]] virtual int Print(const Cy_PrintPage& page) = 0;
};

class Cy_WindowUtil {
public:
    Cy_WindowUtil() = delete;

    // The most pixels a side of a captured picture may have, and the most
    // bytes the picture may hold: a canvas sized by a script cannot make
    // the engine allocate without bound.
    static constexpr int32_t kMaxCaptureSide = 16384;
    static constexpr int64_t kMaxCaptureBytes = int64_t(256) << 20;

    // canvas and its children drawn through its root window's painter into
    // a new 32-bit bitmap of width × height, starting out transparent; null
    // without a canvas, window or painter, for a size with no area or
    // beyond the bounds above, or when drawing failed.
    static std::unique_ptr<Cy_CanvasOwnBitmap> CaptureCanvas(Cy_Canvas* canvas, int32_t width, int32_t height);

    // Prints the canvas's picture of rect's size on the installed sink;
    // non-zero when printed.
    [[nodiscard]] static int DoPrintCanvas(Cy_Canvas* canvas, const Cy_Rect& rect, int printDefault, int vAlign,
                                           int hAlign);

    // Installs the sink every print goes to (null: none, nothing prints)
    // and answers the one installed before. Not owned.
    static Cy_PrintSink* SetPrintSink(Cy_PrintSink* sink);
    static Cy_PrintSink* GetPrintSink();
};

// A sink that writes each page as a one-page A4 PDF to a file, replacing
// what the file held: the picture at 96 dots per inch, shrunk to fit the
// printable area inside 36-point margins when larger, placed by the
// page's alignment. Prints nothing (0) when the engine was built without
// cairo or the file cannot be written.
class Cy_PdfPrintSink : public Cy_PrintSink {
public:
    explicit Cy_PdfPrintSink(std::string path) : m_path(std::move(path)) {}
    [[nodiscard]] int Print(const Cy_PrintPage& page) override;
    // Whether this build can write PDF at all.
    static bool IsAvailable();

private:
    std::string m_path;
};
