// The PDF printer through cairo's PDF surface.
#include "platform/print/PdfPrintSink.h"

#if defined(PLAT_HAVE_CAIRO_PDF)
#include <cairo-pdf.h>
#include <cairo.h>
#endif

namespace plat {

bool PdfPrintingAvailable()
{
#if defined(PLAT_HAVE_CAIRO_PDF)
    return true;
#else
    return false;
#endif
}

#if defined(PLAT_HAVE_CAIRO_PDF)

bool WritePdfPage(const std::string& path, const PrinterPage& printer, const PicturePlacement& placed,
                  const uint8_t* pixels, int32_t width, int32_t height, const std::string& title)
{
    if (!pixels || width <= 0 || height <= 0 || path.empty() || printer.dpiX <= 0 || printer.dpiY <= 0 ||
        printer.pageWidth <= 0 || printer.pageHeight <= 0 || placed.width <= 0 || placed.height <= 0)
        return false;
    // The page in points; printer pixels are dpi to the inch.
    const double pointsX = 72.0 / printer.dpiX;
    const double pointsY = 72.0 / printer.dpiY;
    cairo_surface_t* pdf = cairo_pdf_surface_create(path.c_str(), printer.pageWidth * pointsX, printer.pageHeight * pointsY);
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, title.c_str());
    // The picture's bytes are cairo's own ARGB32 on this byte order; it is
    // only read.
    cairo_surface_t* image = cairo_image_surface_create_for_data(const_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                                                 width, height, width * 4);
    cairo_t* context = cairo_create(pdf);
    cairo_scale(context, pointsX, pointsY);
    cairo_translate(context, placed.x, placed.y);
    cairo_scale(context, double(placed.width) / width, double(placed.height) / height);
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
    return printed;
}

#else

bool WritePdfPage(const std::string&, const PrinterPage&, const PicturePlacement&, const uint8_t*, int32_t, int32_t,
                  const std::string&)
{
    return false;
}

#endif

int PdfPrintSink::Print(const PrintPicture& picture)
{
    PrinterPage printer = m_printer;
    if (!picture.useDefaultPrinter && m_dialog && !m_dialog(picture.owner, printer))
        return 0;
    PicturePlacement placed;
    if (picture.place && !picture.place(printer, placed))
        return 0;
    if (!picture.place)
        placed = PicturePlacement{0, 0, picture.width, picture.height};
    return WritePdfPage(m_path, printer, placed, picture.pixels, picture.width, picture.height, picture.jobName) ? 1 : 0;
}

}  // namespace plat
