/* The form-undo bench's peer: the form-open bench's GTK 3 program
 * (peer_gtk.c; the widget building both share is peer_gtk_form.h)
 * holding the same form's widgets in its GtkFixed, each moved 40 pixels
 * to the right as the drag of a whole selection would; then, timed: every
 * widget moved back to the place recorded for it (gtk_fixed_move) and the
 * window painted once, what reached the screen read back.
 *
 *   peer_gtk_undo FORM-FILE
 *
 * Prints "peer: components N" and "peer: move-undo-ms N". Needs a display
 * (Xvfb). */
#include "peer_gtk_form.h"

enum { kDrag = 40 };

typedef struct {
    GtkWidget *widget;
    int x, y;
} Place;

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: peer_gtk_undo FORM-FILE\n");
        return 2;
    }
    gtk_init(&argc, &argv);
    GtkWidget *fixed = NULL;
    GtkWidget *window = form_window("Form undo bench", &fixed);
    gtk_widget_show_all(window);
    if (build(fixed, argv[1]) != 0) {
        fprintf(stderr, "peer_gtk_undo: %s holds no form layout\n", argv[1]);
        return 1;
    }
    gtk_widget_show_all(fixed);
    const long shown = paint_and_read(window, NULL);

    /* The places recorded, then the drag. */
    GList *children = gtk_container_get_children(GTK_CONTAINER(fixed));
    const guint count = g_list_length(children);
    Place *places = g_new0(Place, count);
    guint n = 0;
    for (GList *at = children; at; at = at->next, ++n) {
        places[n].widget = at->data;
        gtk_container_child_get(GTK_CONTAINER(fixed), places[n].widget, "x", &places[n].x, "y", &places[n].y, NULL);
        gtk_fixed_move(GTK_FIXED(fixed), places[n].widget, places[n].x + kDrag, places[n].y);
    }
    g_list_free(children);
    const long moved = paint_and_read(window, NULL);

    const double started = now_ms();
    for (n = 0; n < count; ++n)
        gtk_fixed_move(GTK_FIXED(fixed), places[n].widget, places[n].x, places[n].y);
    const long back = paint_and_read(window, NULL);
    const double undo = now_ms() - started;
    g_free(places);
    /* Back where it was, but for a blinking caret or a hover. */
    if (shown <= 0 || moved <= 0 || labs(back - shown) * 100 > shown) {
        fprintf(stderr, "peer_gtk_undo: the paint is not what was asked for (%ld, %ld, then %ld pixels)\n", shown,
                moved, back);
        return 1;
    }
    printf("peer: components %d\npeer: move-undo-ms %.1f\n", components, undo);
    return 0;
}
