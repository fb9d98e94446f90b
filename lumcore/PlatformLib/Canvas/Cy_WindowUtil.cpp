// A canvas as a picture: captured through its root window's painter, and
// printed on the process's print sink, with the PDF sink that stands for
// a printer.
#include "lumcore/PlatformLib/Canvas/Cy_WindowUtil.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <algorithm>
#include <atomic>

#if defined(LUM_HAVE_CAIRO_PRINT)
#include <cairo-pdf.h>
#include <cairo.h>
#endif

namespace {

std::atomic<Cy_PrintSink*> g_printSink{nullptr};

}  // namespace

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

int Cy_WindowUtil::DoPrintCanvas(Cy_Canvas* canvas, const Cy_Rect& rect, int printDefault, int vAlign, int hAlign)
{
    Cy_PrintSink* sink = GetPrintSink();
    if (!sink || rect.Width() > kMaxCaptureSide || rect.Height() > kMaxCaptureSide)
        return 0;
    const std::unique_ptr<Cy_CanvasOwnBitmap> picture =
        CaptureCanvas(canvas, int32_t(rect.Width()), int32_t(rect.Height()));
    if (!picture)
        return 0;
    Cy_PrintPage page;
    page.pixels = picture->pixels;
    page.width = picture->width;
    page.height = picture->height;
    page.printDefault = printDefault;
    page.vAlign = vAlign;
    page.hAlign = hAlign;
    return sink->Print(page);
}

Cy_PrintSink* Cy_WindowUtil::SetPrintSink(Cy_PrintSink* sink)
{
    return g_printSink.exchange(sink);
}

Cy_PrintSink* Cy_WindowUtil::GetPrintSink()
{
    return g_printSink.load();
}

// --- the PDF sink ------------------------------------------------------------------------

bool Cy_PdfPrintSink::IsAvailable()
{
#if defined(LUM_HAVE_CAIRO_PRINT)
    return true;
#else
    return false;
#endif
}

#if defined(LUM_HAVE_CAIRO_PRINT)

int Cy_PdfPrintSink::Print(const Cy_PrintPage& page)
{
    if (!page.pixels || page.width <= 0 || page.height <= 0 || m_path.empty())
        return 0;
    // A4 in points; the picture's pixels are 96 to the inch.
    constexpr double kPageWidth = 595.28, kPageHeight = 841.89, kMargin = 36.0;
    const double room = std::min((kPageWidth - 2 * kMargin) / page.width, (kPageHeight - 2 * kMargin) / page.height);
    const double scale = std::min(72.0 / 96.0, room);
    const double width = page.width * scale, height = page.height * scale;
    const double x = page.hAlign == 1   ? kMargin
                     : page.hAlign == 2 ? kPageWidth - kMargin - width
                                        : (kPageWidth - width) / 2;
    const double y = page.vAlign == 1   ? kMargin
                     : page.vAlign == 2 ? kPageHeight - kMargin - height
                                        : (kPageHeight - height) / 2;

    cairo_surface_t* pdf = cairo_pdf_surface_create(m_path.c_str(), kPageWidth, kPageHeight);
    // The picture's bytes are cairo's own ARGB32 on this byte order:
    // premultiplied blue, green, red, alpha; it is only read.
    cairo_surface_t* image = cairo_image_surface_create_for_data(const_cast<unsigned char*>(page.pixels),
                                                                 CAIRO_FORMAT_ARGB32, page.width, page.height,
                                                                 page.width * 4);
    cairo_t* context = cairo_create(pdf);
    cairo_translate(context, x, y);
    cairo_scale(context, scale, scale);
    cairo_set_source_surface(context, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_NEAREST);
    cairo_paint(context);
    cairo_show_page(context);
    bool printed = cairo_status(context) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(context);
    cairo_surface_destroy(image);
    cairo_surface_finish(pdf);
    printed = printed && cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    return printed ? 1 : 0;
}

#else

int Cy_PdfPrintSink::Print(const Cy_PrintPage&)
{
    return 0;
}

#endif
