/* The property-edit bench's peer: the same form file shown as GTK 3
 * widgets (as peer_gtk_form.h builds them: a GtkFixed in a window of 1260 x
 * 980), to set the design canvas's edits against. After the first paint,
 * each timed until what reached the screen was read back:
 *   1. one colour for every widget of the form: one CSS provider
 *      ("* { color: #0000ff; }") added to the screen, the window painted;
 *   2. one move of every widget of the form 10 pixels right
 *      (gtk_fixed_move), the window painted.
 *
 *   peer_edits_gtk FORM-FILE
 *
 * Prints "peer: components N", "peer: colour-ms N" and "peer: drag-ms N"
 * (the same figures as lumide_formedit_bench). Needs a display (Xvfb). */
#include "peer_gtk_form.h"

struct moved {
    GtkWidget *fixed;
    int count;
};

static void move_one(GtkWidget *widget, gpointer data)
{
    struct moved *state = data;
    int x = 0, y = 0;
    gtk_container_child_get(GTK_CONTAINER(state->fixed), widget, "x", &x, "y", &y, NULL);
    gtk_fixed_move(GTK_FIXED(state->fixed), widget, x + 10, y);
    ++state->count;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: peer_edits_gtk FORM-FILE\n");
        return 2;
    }
    gtk_init(&argc, &argv);
    GtkWidget *fixed = NULL;
    GtkWidget *window = form_window("Form edit bench", &fixed);
    if (build(fixed, argv[1]) != 0) {
        fprintf(stderr, "peer_edits_gtk: %s holds no form layout\n", argv[1]);
        return 1;
    }
    gtk_widget_show_all(window);
    const long shown = paint_and_read(window, NULL);
    if (shown <= 0) {
        fprintf(stderr, "peer_edits_gtk: the form never reached the screen\n");
        return 1;
    }

    const double colour_started = now_ms();
    GtkCssProvider *provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, "* { color: #0000ff; }", -1, NULL);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_USER);
    const long coloured = paint_and_read(window, NULL);
    const double colour = now_ms() - colour_started;

    const double drag_started = now_ms();
    struct moved state = {fixed, 0};
    gtk_container_foreach(GTK_CONTAINER(fixed), move_one, &state);
    const long dragged = paint_and_read(window, NULL);
    const double drag = now_ms() - drag_started;
    if (coloured <= 0 || dragged <= 0 || state.count == 0) {
        fprintf(stderr, "peer_edits_gtk: an edit did not reach the screen\n");
        return 1;
    }
    printf("peer: components %d\npeer: colour-ms %.1f\npeer: drag-ms %.1f\n", state.count, colour, drag);
    g_object_unref(provider);
    return 0;
}
