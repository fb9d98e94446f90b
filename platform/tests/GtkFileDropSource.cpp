// A drag source in a program of its own for the drop tests: a small GTK
// window at (100, 640) that offers the paths of its arguments as
// text/uri-list (or, after "--text", its next argument as UTF8_STRING and
// text/plain), prints "ready" once it is on the screen and ends when the
// drag ends (or after 20 seconds).
#include <gtk/gtk.h>

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

std::vector<gchar*> g_uris;
const char* g_text = nullptr;

void OnDragDataGet(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer)
{
    if (g_text)
        gtk_selection_data_set_text(data, g_text, -1);
    else
        gtk_selection_data_set_uris(data, g_uris.data());
}

gboolean OnMapped(GtkWidget*, GdkEvent*, gpointer)
{
    std::printf("ready\n");
    std::fflush(stdout);
    return FALSE;
}

void OnDragEnd(GtkWidget*, GdkDragContext*, gpointer)
{
    gtk_main_quit();
}

gboolean Quit(gpointer)
{
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv)
{
    gtk_init(&argc, &argv);
    if (argc == 3 && std::string_view(argv[1]) == "--text")
        g_text = argv[2];
    for (int i = 1; i < argc && !g_text; ++i)
        g_uris.push_back(g_filename_to_uri(argv[i], nullptr, nullptr));
    g_uris.push_back(nullptr);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_move(GTK_WINDOW(window), 100, 640);
    gtk_window_set_default_size(GTK_WINDOW(window), 120, 80);
    gtk_widget_add_events(window, GDK_STRUCTURE_MASK);
    GtkTargetEntry files{const_cast<gchar*>("text/uri-list"), 0, 0};
    GtkTargetEntry texts[] = {{const_cast<gchar*>("UTF8_STRING"), 0, 0}, {const_cast<gchar*>("text/plain"), 0, 0}};
    if (g_text)
        gtk_drag_source_set(window, GDK_BUTTON1_MASK, texts, 2, GDK_ACTION_COPY);
    else
        gtk_drag_source_set(window, GDK_BUTTON1_MASK, &files, 1, GDK_ACTION_COPY);
    g_signal_connect(window, "drag-data-get", G_CALLBACK(OnDragDataGet), nullptr);
    g_signal_connect(window, "map-event", G_CALLBACK(OnMapped), nullptr);
    g_signal_connect(window, "drag-end", G_CALLBACK(OnDragEnd), nullptr);
    g_timeout_add_seconds(20, Quit, nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    for (gchar* uri : g_uris)
        g_free(uri);
    return 0;
}
