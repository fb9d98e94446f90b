// The GTK file chooser behind the common file dialogs: the request's
// filters, folder and name set on a GtkFileChooserNative, which runs its own
// modal loop, and the chosen files and filter read back; GTK's own chooser
// window, once it shows, is placed for its owner and watched for where the
// user leaves it.
#include "platform/window/gtk/GtkFileChooser.h"

#include "window/gtk/GtkText_p.h"

#include <gtk/gtk.h>

#include <optional>
#include <string>

namespace {

// The engine keeps Windows separators in its texts; the chooser wants the
// system's.
std::string SystemPath(const std::u16string& text)
{
    std::string path = plat_gtk::ToUtf8(text);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

// "*.txt;*.text" adds two patterns; "*.*" means every file.
GtkFileFilter* MakeFilter(const std::pair<std::u16string, std::u16string>& pair)
{
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, plat_gtk::ToUtf8(pair.first).c_str());
    const std::string patterns = plat_gtk::ToUtf8(pair.second);
    size_t start = 0;
    while (start <= patterns.size()) {
        size_t end = patterns.find(';', start);
        if (end == std::string::npos)
            end = patterns.size();
        std::string one = patterns.substr(start, end - start);
        if (one == "*.*")
            one = "*";
        if (!one.empty())
            gtk_file_filter_add_pattern(filter, one.c_str());
        start = end + 1;
    }
    return filter;
}

GtkFileChooserAction ActionOf(plat::FileDialogKind kind)
{
    switch (kind) {
    case plat::FileDialogKind::kSave:
        return GTK_FILE_CHOOSER_ACTION_SAVE;
    case plat::FileDialogKind::kFolder:
        return GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER;
    default:
        return GTK_FILE_CHOOSER_ACTION_OPEN;
    }
}

void SetStart(GtkFileChooser* chooser, const plat::FileChooserRequest& request)
{
    if (!request.folder.empty())
        gtk_file_chooser_set_current_folder(chooser, SystemPath(request.folder).c_str());
    if (request.name.empty())
        return;
    const std::string name = SystemPath(request.name);
    if (request.kind == plat::FileDialogKind::kSave && name.find('/') == std::string::npos)
        gtk_file_chooser_set_current_name(chooser, name.c_str());
    else
        gtk_file_chooser_set_filename(chooser, name.c_str());
}

// The shown chooser's window: found among the toplevels once it maps (the
// native dialog keeps it to itself), made transient for the owner's window,
// moved to the corner asked for at the size the hook placed, and its corner
// read while it shows.
struct Placement {
    GdkWindow* owner = nullptr;
    std::optional<POINT> asked;
    GtkWindow* window = nullptr;  // weak: cleared when GTK destroys it
    std::optional<POINT> last;

    static gboolean Tick(gpointer data)
    {
        auto* self = static_cast<Placement*>(data);
        if (!self->window && !self->Find())
            return G_SOURCE_CONTINUE;
        if (self->window && gtk_widget_get_mapped(GTK_WIDGET(self->window))) {
            gint x = 0;
            gint y = 0;
            gtk_window_get_position(self->window, &x, &y);
            self->last = POINT{x, y};
        }
        return G_SOURCE_CONTINUE;
    }
    bool Find()
    {
        GList* all = gtk_window_list_toplevels();
        for (GList* it = all; it && !window; it = it->next)
            if (GTK_IS_FILE_CHOOSER(it->data) && gtk_widget_get_mapped(GTK_WIDGET(it->data)))
                window = GTK_WINDOW(it->data);
        g_list_free(all);
        if (!window)
            return false;
        g_object_add_weak_pointer(G_OBJECT(window), reinterpret_cast<gpointer*>(&window));
        GdkWindow* own = gtk_widget_get_window(GTK_WIDGET(window));
        if (owner && own)
            gdk_window_set_transient_for(own, owner);
        // Placed as a dialog of the layer's size: that is the size the
        // hook centred.
        if (asked) {
            gtk_window_resize(window, plat::kFileChooserSize.cx, plat::kFileChooserSize.cy);
            gtk_window_move(window, asked->x, asked->y);
        }
        return true;
    }
    void Forget()
    {
        if (window)
            g_object_remove_weak_pointer(G_OBJECT(window), reinterpret_cast<gpointer*>(&window));
        window = nullptr;
    }
};

class DesktopFileChooser final : public plat::NativeFileChooser {
public:
    DesktopFileChooser(std::function<bool()> onGtkThread, std::function<GdkWindow*(HWND)> nativeOf)
        : onGtkThread_(std::move(onGtkThread)), nativeOf_(std::move(nativeOf))
    {
    }

    std::optional<plat::FileChooserAnswer> Choose(const plat::FileChooserRequest& request, bool* failed) override
    {
        if (!onGtkThread_()) {
            *failed = true;
            return std::nullopt;
        }
        GtkFileChooserNative* native = gtk_file_chooser_native_new(
            plat_gtk::ToUtf8(request.title).c_str(), nullptr, ActionOf(request.kind), nullptr, nullptr);
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
        gtk_file_chooser_set_select_multiple(chooser, request.kind == plat::FileDialogKind::kOpenMultiple);
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, request.confirmOverwrite);
        gtk_file_chooser_set_local_only(chooser, TRUE);
        std::vector<GtkFileFilter*> filters;
        if (request.kind != plat::FileDialogKind::kFolder)
            for (const auto& pair : request.filters) {
                GtkFileFilter* filter = MakeFilter(pair);
                filters.push_back(filter);
                gtk_file_chooser_add_filter(chooser, filter);  // the chooser takes the floating reference
            }
        if (request.filterIndex >= 0 && size_t(request.filterIndex) < filters.size())
            gtk_file_chooser_set_filter(chooser, filters[size_t(request.filterIndex)]);
        SetStart(chooser, request);

        Placement placement;
        placement.owner = request.owner && nativeOf_ ? nativeOf_(request.owner) : nullptr;
        placement.asked = request.position;
        const guint watch = g_timeout_add(10, &Placement::Tick, &placement);
        const gint response = gtk_native_dialog_run(GTK_NATIVE_DIALOG(native));
        g_source_remove(watch);
        placement.Forget();

        std::optional<plat::FileChooserAnswer> answer;
        if (response == GTK_RESPONSE_ACCEPT) {
            plat::FileChooserAnswer chosen;
            chosen.filterIndex = request.filterIndex;
            GtkFileFilter* left = gtk_file_chooser_get_filter(chooser);
            for (size_t i = 0; i < filters.size(); ++i)
                if (filters[i] == left)
                    chosen.filterIndex = int(i);
            GSList* names = gtk_file_chooser_get_filenames(chooser);
            for (GSList* at = names; at; at = at->next) {
                chosen.paths.push_back(plat_gtk::ToUtf16(static_cast<const char*>(at->data)));
                g_free(at->data);
            }
            g_slist_free(names);
            chosen.position = placement.last;
            if (!chosen.paths.empty())
                answer = std::move(chosen);
        }
        g_object_unref(native);
        return answer;
    }

private:
    std::function<bool()> onGtkThread_;
    std::function<GdkWindow*(HWND)> nativeOf_;
};

}  // namespace

std::unique_ptr<plat::NativeFileChooser> plat_gtk::MakeDesktopFileChooser(std::function<bool()> onGtkThread,
                                                                          std::function<GdkWindow*(HWND)> nativeOf)
{
    return std::make_unique<DesktopFileChooser>(std::move(onGtkThread), std::move(nativeOf));
}
