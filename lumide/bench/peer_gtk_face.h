/* The face the IDE start-up benchmark's GTK 3 peers share: the window at
 * 1024 x 768 with the IDE's top menus and its Standard and Build toolbars
 * above a vertical box the peer fills, and the one paint they time. Each
 * peer is one C file that includes this header. */
#ifndef LUMIDE_BENCH_PEER_GTK_FACE_H
#define LUMIDE_BENCH_PEER_GTK_FACE_H

#include <gtk/gtk.h>
#include <time.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int peer_painted = 0;

static gboolean peer_note_paint(GtkWidget *widget, cairo_t *cr, gpointer data)
{
    (void)widget;
    (void)cr;
    (void)data;
    peer_painted = 1;
    return FALSE;
}

static GtkWidget *peer_toolbar(int buttons)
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

/* The top-level window with the menu bar and the two toolbars packed in
 * *box, the box the rest goes into. */
static GtkWidget *peer_window(GtkWidget **box)
{
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "lumetra studio");
    gtk_window_set_default_size(GTK_WINDOW(window), 1024, 768);
    *box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(window), *box);
    GtkWidget *menus = gtk_menu_bar_new();
    static const char *tops[] = {"_File", "_Edit", "_View", "_Build", "_Debug", "_Tools", "_Window", "_Help"};
    for (int i = 0; i < 8; ++i) {
        GtkWidget *item = gtk_menu_item_new_with_mnemonic(tops[i]);
        GtkWidget *menu = gtk_menu_new();
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_menu_item_new_with_label("..."));
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
        gtk_menu_shell_append(GTK_MENU_SHELL(menus), item);
    }
    gtk_box_pack_start(GTK_BOX(*box), menus, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(*box), peer_toolbar(11), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(*box), peer_toolbar(6), FALSE, FALSE, 0);
    return window;
}

/* Shows the window, runs the loop until its first draw is done on the
 * server and gives the time since started. */
static double peer_paint_once(GtkWidget *window, double started)
{
    g_signal_connect_after(window, "draw", G_CALLBACK(peer_note_paint), NULL);
    gtk_widget_show_all(window);
    while (!peer_painted)
        gtk_main_iteration();
    gdk_display_sync(gdk_display_get_default());
    return now_ms() - started;
}

#endif
