/* The IDE start-up benchmark's peer: a GTK 3 window with the face of the
 * empty IDE at the same size (1024 x 768): a menu bar with the same top
 * menus, two toolbars with the Standard and Build buttons, a paned area
 * holding the project tree (a GtkTreeView, left) and the tabbed document
 * area (a GtkNotebook) above the output (a GtkTextView), and a status bar.
 *
 * Prints "peer: first-paint-ms N" (main's start to the window's first
 * draw) and "peer: peak-rss-kb N", then ends. Needs a display. */
#include "peer_gtk_face.h"

#include <gtk/gtk.h>
#include <stdio.h>
#include <sys/resource.h>

int main(int argc, char **argv)
{
    const double started = now_ms();
    if (!gtk_init_check(&argc, &argv)) {
        fprintf(stderr, "peer_gtk: no display (run it on an X server, e.g. under xvfb-run)\n");
        return 1;
    }
    GtkWidget *box;
    GtkWidget *window = peer_window(&box);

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

    const double paint_ms = peer_paint_once(window, started);
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    printf("peer: first-paint-ms %.1f\npeer: peak-rss-kb %ld\n", paint_ms, usage.ru_maxrss);
    fflush(stdout);
    gtk_widget_destroy(window);
    g_object_unref(model);
    return 0;
}
