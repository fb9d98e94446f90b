/* The IDE start-up benchmark's peer: a GTK 3 window with the face of the
 * empty IDE at the same size (1024 x 768): a menu bar with the same top
 * menus, two toolbars with the Standard and Build buttons, a paned area
 * holding the project tree (a GtkTreeView, left) and the tabbed document
 * area (a GtkNotebook) above the output (a GtkTextView), and a status bar.
 *
 * Prints "peer: first-paint-ms N" (main's start to the window's first
 * draw) and "peer: peak-rss-kb N", then ends. Needs a display. */
#include <gtk/gtk.h>
#include <stdio.h>
#include <sys/resource.h>
#include <time.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int painted = 0;

static gboolean note_paint(GtkWidget *widget, cairo_t *cr, gpointer data)
{
    (void)widget;
    (void)cr;
    (void)data;
    painted = 1;
    return FALSE;
}

static GtkWidget *toolbar(int buttons)
{
    static const char *icons[] = {"document-new", "document-open", "document-save", "document-save-as",
                                  "edit-cut", "edit-copy", "edit-paste", "media-playback-start",
                                  "system-run", "go-next", "go-previous"};
    GtkWidget *bar = gtk_toolbar_new();
    for (int i = 0; i < buttons; ++i) {
        GtkToolItem *item = gtk_tool_button_new(NULL, NULL);
        gtk_tool_button_set_icon_name(GTK_TOOL_BUTTON(item), icons[i % 11]);
        gtk_toolbar_insert(GTK_TOOLBAR(bar), item, -1);
    }
    return bar;
}

int main(int argc, char **argv)
{
    const double started = now_ms();
    if (!gtk_init_check(&argc, &argv)) {
        fprintf(stderr, "peer_gtk: no display (run it on an X server, e.g. under xvfb-run)\n");
        return 1;
    }
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "lumetra studio");
    gtk_window_set_default_size(GTK_WINDOW(window), 1024, 768);
    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(window), box);

    GtkWidget *menus = gtk_menu_bar_new();
    static const char *tops[] = {"_File", "_Edit", "_View", "_Build", "_Debug", "_Tools", "_Window", "_Help"};
    for (int i = 0; i < 8; ++i) {
        GtkWidget *item = gtk_menu_item_new_with_mnemonic(tops[i]);
        GtkWidget *menu = gtk_menu_new();
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_menu_item_new_with_label("..."));
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
        gtk_menu_shell_append(GTK_MENU_SHELL(menus), item);
    }
    gtk_box_pack_start(GTK_BOX(box), menus, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), toolbar(11), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), toolbar(6), FALSE, FALSE, 0);

    GtkWidget *across = gtk_paned_new(GTK_ORIENTATION_HORIZONTAL);
    GtkTreeStore *model = gtk_tree_store_new(1, G_TYPE_STRING);
    GtkWidget *tree = gtk_tree_view_new_with_model(GTK_TREE_MODEL(model));
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(tree), -1, "Project Explorer",
                                                gtk_cell_renderer_text_new(), "text", 0, NULL);
    gtk_widget_set_size_request(tree, 200, -1);
    gtk_paned_pack1(GTK_PANED(across), tree, FALSE, FALSE);
    GtkWidget *down = gtk_paned_new(GTK_ORIENTATION_VERTICAL);
    gtk_paned_pack1(GTK_PANED(down), gtk_notebook_new(), TRUE, FALSE);
    GtkWidget *output = gtk_text_view_new();
    gtk_text_view_set_editable(GTK_TEXT_VIEW(output), FALSE);
    gtk_widget_set_size_request(output, -1, 160);
    gtk_paned_pack2(GTK_PANED(down), output, FALSE, FALSE);
    gtk_paned_pack2(GTK_PANED(across), down, TRUE, FALSE);
    gtk_box_pack_start(GTK_BOX(box), across, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(box), gtk_statusbar_new(), FALSE, FALSE, 0);

    g_signal_connect_after(window, "draw", G_CALLBACK(note_paint), NULL);
    gtk_widget_show_all(window);
    while (!painted)
        gtk_main_iteration();
    gdk_display_sync(gdk_display_get_default());
    const double paint_ms = now_ms() - started;
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    printf("peer: first-paint-ms %.1f\npeer: peak-rss-kb %ld\n", paint_ms, usage.ru_maxrss);
    fflush(stdout);
    gtk_widget_destroy(window);
    g_object_unref(model);
    return 0;
}
