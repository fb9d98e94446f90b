// Printing a picture, or a job of several pages, through GtkPrintOperation. The job runs on the GTK
// thread and the call waits for it, dialog and all (GTK's own nested main
// loop serves the windows meanwhile). The page is drawn in points; the
// printer's pixels, which the caller's placement is in, are points times
// the printer's pixels per inch over 72.
#include "platform/window/gtk/GtkPrint.h"

#include <gtk/gtk.h>

#include <cmath>

namespace {

// The printer's job name in this font sets the margin unit.
constexpr const char* kMarginFont = "Sans 12";

struct Job {
    const plat::PrintPicture& picture;
    bool drawn = false;
};

int32_t ToPixels(double points, double dpi)
{
    const double pixels = std::floor(points * dpi / 72.0);
    return pixels > 0 && pixels < 1e9 ? int32_t(pixels) : 0;
}

plat::PrinterPage PrinterOf(GtkPrintContext* context, const char* jobName)
{
    plat::PrinterPage printer;
    const double dpiX = gtk_print_context_get_dpi_x(context);
    const double dpiY = gtk_print_context_get_dpi_y(context);
    printer.dpiX = int32_t(std::lround(dpiX));
    printer.dpiY = int32_t(std::lround(dpiY));
    printer.pageWidth = ToPixels(gtk_print_context_get_width(context), dpiX);
    printer.pageHeight = ToPixels(gtk_print_context_get_height(context), dpiY);
    PangoLayout* layout = gtk_print_context_create_pango_layout(context);
    PangoFontDescription* font = pango_font_description_from_string(kMarginFont);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, jobName, -1);
    int width = 0, height = 0;
    pango_layout_get_size(layout, &width, &height);
    printer.textHeight = ToPixels(double(height) / PANGO_SCALE, dpiY);
    pango_font_description_free(font);
    g_object_unref(layout);
    return printer;
}

// Draws a picture where its placement puts it, in the printer's pixels.
bool DrawPicture(GtkPrintContext* context, const plat::PrinterPage& printer, const plat::PicturePlacement& placed,
                 const uint8_t* pixels, int32_t width, int32_t height)
{
    // The picture's bytes are cairo's own ARGB32 on this byte order; they
    // are only read.
    cairo_surface_t* image = cairo_image_surface_create_for_data(const_cast<unsigned char*>(pixels),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cr = gtk_print_context_get_cairo_context(context);
    cairo_save(cr);
    cairo_scale(cr, 72.0 / printer.dpiX, 72.0 / printer.dpiY);
    cairo_translate(cr, placed.x, placed.y);
    cairo_scale(cr, double(placed.width) / width, double(placed.height) / height);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
    return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

void DrawPage(GtkPrintOperation* operation, GtkPrintContext* context, gint, gpointer data)
{
    Job& job = *static_cast<Job*>(data);
    const plat::PrintPicture& picture = job.picture;
    const plat::PrinterPage printer = PrinterOf(context, picture.jobName.c_str());
    plat::PicturePlacement placed;
    if (printer.dpiX <= 0 || printer.dpiY <= 0 || !picture.place(printer, placed) || placed.width <= 0 ||
        placed.height <= 0) {
        gtk_print_operation_cancel(operation);
        return;
    }
    job.drawn = DrawPicture(context, printer, placed, picture.pixels, picture.width, picture.height);
}

// A job of several pages: each asked for as GTK draws it.
struct Pages {
    const plat::PrintDocument& document;
    int drawn = 0;
    bool failed = false;
};

void DrawDocumentPage(GtkPrintOperation* operation, GtkPrintContext* context, gint index, gpointer data)
{
    Pages& job = *static_cast<Pages*>(data);
    const plat::PrinterPage printer = PrinterOf(context, job.document.jobName.c_str());
    plat::PrintPagePicture page;
    if (job.failed || printer.dpiX <= 0 || printer.dpiY <= 0 || !job.document.page(index, printer, page) ||
        !page.pixels || page.width <= 0 || page.height <= 0 || page.placed.width <= 0 || page.placed.height <= 0) {
        job.failed = true;
        gtk_print_operation_cancel(operation);
        return;
    }
    if (DrawPicture(context, printer, page.placed, page.pixels, page.width, page.height))
        ++job.drawn;
    else
        job.failed = true;
}

// Runs a prepared operation as asked; whether GTK applied it.
bool RunOperation(GtkPrintOperation* operation, const std::string& jobName, bool useDefaultPrinter,
                  const std::string& exportPdfPath)
{
    gtk_print_operation_set_unit(operation, GTK_UNIT_POINTS);
    gtk_print_operation_set_job_name(operation, jobName.c_str());
    GtkPrintOperationAction action = useDefaultPrinter ? GTK_PRINT_OPERATION_ACTION_PRINT
                                                       : GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG;
    if (!exportPdfPath.empty()) {
        gtk_print_operation_set_export_filename(operation, exportPdfPath.c_str());
        action = GTK_PRINT_OPERATION_ACTION_EXPORT;
    }
    GError* error = nullptr;
    const GtkPrintOperationResult result = gtk_print_operation_run(operation, action, nullptr, &error);
    if (error)
        g_error_free(error);
    return result == GTK_PRINT_OPERATION_RESULT_APPLY;
}

class DesktopPrinter final : public plat::NativePrinter {
public:
    explicit DesktopPrinter(std::function<bool()> onGtkThread) : onGtkThread_(std::move(onGtkThread)) {}

    int Print(const plat::PrintPicture& picture) override
    {
        if (!onGtkThread_() || !picture.pixels || picture.width <= 0 || picture.height <= 0 || !picture.place)
            return 0;
        Job job{picture};
        GtkPrintOperation* operation = gtk_print_operation_new();
        gtk_print_operation_set_n_pages(operation, 1);
        g_signal_connect(operation, "draw-page", G_CALLBACK(DrawPage), &job);
        const bool applied =
            RunOperation(operation, picture.jobName, picture.useDefaultPrinter, picture.exportPdfPath);
        g_object_unref(operation);
        return applied && job.drawn ? 1 : 0;
    }

    int PrintPages(const plat::PrintDocument& document) override
    {
        if (!onGtkThread_() || document.pageCount <= 0 || !document.page)
            return 0;
        Pages job{document};
        GtkPrintOperation* operation = gtk_print_operation_new();
        gtk_print_operation_set_n_pages(operation, document.pageCount);
        g_signal_connect(operation, "draw-page", G_CALLBACK(DrawDocumentPage), &job);
        const bool applied =
            RunOperation(operation, document.jobName, document.useDefaultPrinter, document.exportPdfPath);
        g_object_unref(operation);
        return applied && !job.failed ? job.drawn : 0;
    }

private:
    std::function<bool()> onGtkThread_;
};

}  // namespace

std::unique_ptr<plat::NativePrinter> plat_gtk::MakeDesktopPrinter(std::function<bool()> onGtkThread)
{
    return std::make_unique<DesktopPrinter>(std::move(onGtkThread));
}
