// The PDF printer through cairo's PDF surface.
#include "platform/print/PdfPrintSink.h"

#if defined(PLAT_HAVE_CAIRO_PDF)
#include <cairo-pdf.h>
#include <cairo.h>
#endif

namespace plat {

// Writes pictures in printer pixels to a PDF file, one picture to a page, when the build has
// cairo's PDF surface; otherwise the same calls compile to stubs that print nothing. Print settles
// the printer and placement of one picture and leaves the rest to WritePdfPage, while PrintPages
// asks a callback for each page in turn. Both open the file with OpenPdf, draw with DrawPdfPage
// and take their final answer from ClosePdf, since output can still fail while the file is being
// finished.
bool PdfPrintingAvailable()
{
#if defined(PLAT_HAVE_CAIRO_PDF)
    return true;
#else
    return false;
#endif
}

#if defined(PLAT_HAVE_CAIRO_PDF)

namespace {

bool PrinterUsable(const PrinterPage& printer)
{
    return printer.dpiX > 0 && printer.dpiY > 0 && printer.pageWidth > 0 && printer.pageHeight > 0;
}

bool PageUsable(const PicturePlacement& placed, const uint8_t* pixels, int32_t width, int32_t height)
{
    return pixels && width > 0 && height > 0 && placed.width > 0 && placed.height > 0;
}

// Draws one picture as the surface's next page.
bool DrawPdfPage(cairo_surface_t* pdf, const PrinterPage& printer, const PicturePlacement& placed,
                 const uint8_t* pixels, int32_t width, int32_t height)
{
    // The page in points; printer pixels are dpi to the inch.
    const double pointsX = 72.0 / printer.dpiX;
    const double pointsY = 72.0 / printer.dpiY;
    // The picture's bytes are cairo's own ARGB32 on this byte order; it is
    // only read.
    cairo_surface_t* image = cairo_image_surface_create_for_data(const_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                                                 width, height, width * 4);
    // Cairo applies the latest transform first, so a picture pixel is stretched to the placed
    // size, shifted in printer pixels, then turned into points. At 600 dpi, with a 400-pixel
    // picture placed at x 300 and 1200 wide, column 200 becomes 600, then 900, then 108 points.
    cairo_t* context = cairo_create(pdf);
    cairo_scale(context, pointsX, pointsY);
    cairo_translate(context, placed.x, placed.y);
    cairo_scale(context, double(placed.width) / width, double(placed.height) / height);
    cairo_set_source_surface(context, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_NEAREST);
    cairo_paint(context);
    cairo_show_page(context);
    // A cairo context keeps its first error, so this one test covers every call above.
    const bool drawn = cairo_status(context) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(context);
    cairo_surface_destroy(image);
    return drawn;
}

cairo_surface_t* OpenPdf(const std::string& path, const PrinterPage& printer, const std::string& title)
{
    // Cairo takes the page size in points: 4960 pixels at 600 dpi give 595.2.
    cairo_surface_t* pdf = cairo_pdf_surface_create(path.c_str(), printer.pageWidth * 72.0 / printer.dpiX,
                                                    printer.pageHeight * 72.0 / printer.dpiY);
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, title.c_str());
    return pdf;
}

bool ClosePdf(cairo_surface_t* pdf, bool drawn)
{
    // Finishing writes out what is left of the file, so the status is read after it and before
    // destroy drops the surface.
    cairo_surface_finish(pdf);
    drawn = drawn && cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    return drawn;
}

}  // namespace

bool WritePdfPage(const std::string& path, const PrinterPage& printer, const PicturePlacement& placed,
                  const uint8_t* pixels, int32_t width, int32_t height, const std::string& title)
{
    if (!PageUsable(placed, pixels, width, height) || path.empty() || !PrinterUsable(printer))
        return false;
    cairo_surface_t* pdf = OpenPdf(path, printer, title);
    return ClosePdf(pdf, DrawPdfPage(pdf, printer, placed, pixels, width, height));
}

int PdfPrintSink::PrintPages(const PrintDocument& document)
{
    PrinterPage printer = m_printer;
    if (!document.page || document.pageCount <= 0 || m_path.empty() || !PrinterUsable(printer))
        return 0;
    if (!document.useDefaultPrinter && m_dialog && !m_dialog(document.owner, printer))
        return 0;
    cairo_surface_t* pdf = OpenPdf(m_path, printer, document.jobName);
    int printed = 0;
    bool drawn = true;
    for (int32_t index = 0; index < document.pageCount && drawn; ++index) {
        PrintPagePicture page;
        // A refused or unusable page ends the job but keeps the earlier ones: refusing index 2 of
        // 5 gives 2.
        if (!document.page(index, printer, page) || !PageUsable(page.placed, page.pixels, page.width, page.height))
            break;
        drawn = DrawPdfPage(pdf, printer, page.placed, page.pixels, page.width, page.height);
        printed += drawn ? 1 : 0;
    }
    // Unlike a refused page, a drawing or closing error makes the whole count 0.
    return ClosePdf(pdf, drawn) ? printed : 0;
}

#else

int PdfPrintSink::PrintPages(const PrintDocument&)
{
    return 0;
}

bool WritePdfPage(const std::string&, const PrinterPage&, const PicturePlacement&, const uint8_t*, int32_t, int32_t,
                  const std::string&)
{
    return false;
}

#endif

// Shared by both builds: without cairo the dialog and placement callbacks still run, then
// WritePdfPage answers false.
int PdfPrintSink::Print(const PrintPicture& picture)
{
    PrinterPage printer = m_printer;
    if (!picture.useDefaultPrinter && m_dialog && !m_dialog(picture.owner, printer))
        return 0;
    PicturePlacement placed;
    if (picture.place && !picture.place(printer, placed))
        return 0;
    // Without a placement callback, each picture pixel covers one printer pixel from the top left
    // corner.
    if (!picture.place)
        placed = PicturePlacement{0, 0, picture.width, picture.height};
    return WritePdfPage(m_path, printer, placed, picture.pixels, picture.width, picture.height, picture.jobName) ? 1 : 0;
}

}  // namespace plat
