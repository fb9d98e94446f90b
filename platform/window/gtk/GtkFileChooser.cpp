// The GTK file chooser behind the common file dialogs: the request's
// filters, folder and name set on a GtkFileChooserNative, which runs its own
// modal loop, and the chosen files and filter read back.
#include "platform/window/gtk/GtkFileChooser.h"

#include "window/gtk/GtkText_p.h"

#include <gtk/gtk.h>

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

class DesktopFileChooser final : public plat::NativeFileChooser {
public:
    explicit DesktopFileChooser(std::function<bool()> onGtkThread) : onGtkThread_(std::move(onGtkThread)) {}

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

        std::optional<plat::FileChooserAnswer> answer;
        if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(native)) == GTK_RESPONSE_ACCEPT) {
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
            if (!chosen.paths.empty())
                answer = std::move(chosen);
        }
        g_object_unref(native);
        return answer;
    }

private:
    std::function<bool()> onGtkThread_;
};

}  // namespace

std::unique_ptr<plat::NativeFileChooser> plat_gtk::MakeDesktopFileChooser(std::function<bool()> onGtkThread)
{
    return std::make_unique<DesktopFileChooser>(std::move(onGtkThread));
}
