// ChooseColorW on GTK: a GtkColorChooserDialog run modally on the GTK
// thread. COLORREF is 0x00BBGGRR; GDK's colours are doubles from 0 to 1.
#include "platform/window/gtk/GtkColorChooser.h"

#include <gtk/gtk.h>

#include <cmath>

namespace {

GdkRGBA ToRgba(COLORREF color)
{
    return GdkRGBA{(color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0, 1.0};
}

COLORREF ToColorRef(const GdkRGBA& rgba)
{
    auto channel = [](double v) { return COLORREF(std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 255.0)); };
    return channel(rgba.red) | (channel(rgba.green) << 8) | (channel(rgba.blue) << 16);
}

class DesktopColorChooser final : public plat::NativeColorChooser {
public:
    DesktopColorChooser(std::function<bool()> onGtkThread, std::function<GdkWindow*(HWND)> nativeOf)
        : onGtkThread_(std::move(onGtkThread)), nativeOf_(std::move(nativeOf))
    {
    }

    std::optional<plat::ColorChooserAnswer> Choose(const plat::ColorChooserRequest& request, bool* failed) override
    {
        if (!onGtkThread_()) {
            *failed = true;
            return std::nullopt;
        }
        GtkWidget* dialog = gtk_color_chooser_dialog_new("Color", nullptr);
        GtkColorChooser* chooser = GTK_COLOR_CHOOSER(dialog);
        gtk_color_chooser_set_use_alpha(chooser, FALSE);
        GdkRGBA custom[plat::kCustomColors];
        for (size_t i = 0; i < plat::kCustomColors; ++i)
            custom[i] = ToRgba(request.customColors[i]);
        gtk_color_chooser_add_palette(chooser, GTK_ORIENTATION_HORIZONTAL, 8, int(plat::kCustomColors), custom);
        if (request.initial) {
            const GdkRGBA initial = ToRgba(*request.initial);
            gtk_color_chooser_set_rgba(chooser, &initial);
        }
        g_object_set(dialog, "show-editor", request.fullOpen ? TRUE : FALSE, nullptr);
        gtk_widget_realize(dialog);
        GdkWindow* owner = request.owner && nativeOf_ ? nativeOf_(request.owner) : nullptr;
        if (owner && gtk_widget_get_window(dialog))
            gdk_window_set_transient_for(gtk_widget_get_window(dialog), owner);
        const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
        std::optional<plat::ColorChooserAnswer> answer;
        if (response == GTK_RESPONSE_OK) {
            GdkRGBA picked{};
            gtk_color_chooser_get_rgba(chooser, &picked);
            answer = plat::ColorChooserAnswer{ToColorRef(picked), std::nullopt};
        }
        gtk_widget_destroy(dialog);
        return answer;
    }

private:
    std::function<bool()> onGtkThread_;
    std::function<GdkWindow*(HWND)> nativeOf_;
};

}  // namespace

std::unique_ptr<plat::NativeColorChooser> plat_gtk::MakeDesktopColorChooser(std::function<bool()> onGtkThread,
                                                                            std::function<GdkWindow*(HWND)> nativeOf)
{
    return std::make_unique<DesktopColorChooser>(std::move(onGtkThread), std::move(nativeOf));
}
