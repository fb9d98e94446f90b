// Printing a picture through GtkPrintOperation. The job runs on the GTK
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
    // The picture's bytes are cairo's own ARGB32 on this byte order; they
    // are only read.
    cairo_surface_t* image = cairo_image_surface_create_for_data(const_cast<unsigned char*>(picture.pixels),
                                                                 CAIRO_FORMAT_ARGB32, picture.width,
                                                                 picture.height, picture.width * 4);
    cairo_t* cr = gtk_print_context_get_cairo_context(context);
    cairo_save(cr);
    cairo_scale(cr, 72.0 / printer.dpiX, 72.0 / printer.dpiY);
    cairo_translate(cr, placed.x, placed.y);
    cairo_scale(cr, double(placed.width) / picture.width, double(placed.height) / picture.height);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    job.drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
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
        gtk_print_operation_set_unit(operation, GTK_UNIT_POINTS);
        gtk_print_operation_set_job_name(operation, picture.jobName.c_str());
        g_signal_connect(operation, "draw-page", G_CALLBACK(DrawPage), &job);
        GtkPrintOperationAction action = picture.useDefaultPrinter ? GTK_PRINT_OPERATION_ACTION_PRINT
                                                                   : GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG;
        if (!picture.exportPdfPath.empty()) {
            gtk_print_operation_set_export_filename(operation, picture.exportPdfPath.c_str());
            action = GTK_PRINT_OPERATION_ACTION_EXPORT;
        }
        GError* error = nullptr;
        const GtkPrintOperationResult result = gtk_print_operation_run(operation, action, nullptr, &error);
        if (error)
            g_error_free(error);
        g_object_unref(operation);
        return result == GTK_PRINT_OPERATION_RESULT_APPLY && job.drawn ? 1 : 0;
    }

private:
    std::function<bool()> onGtkThread_;
};

}  // namespace

std::unique_ptr<plat::NativePrinter> plat_gtk::MakeDesktopPrinter(std::function<bool()> onGtkThread)
{
    return std::make_unique<DesktopPrinter>(std::move(onGtkThread));
}
