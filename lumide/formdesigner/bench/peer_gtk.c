/* The form-open bench's peer: the same form file opened as a GTK 3
 * developer would show it, to set the design canvas's open against. A
 * window of 1260 x 980 holding a GtkFixed is shown and painted empty
 * first (the canvas host exists before its form is loaded); then, timed
 * from the file's read to the first complete paint: the form read with
 * libxml2, a widget made for each component of its Layout (Button a
 * GtkButton, Edit a GtkEntry holding its value, Static a GtkLabel, Div a
 * GtkBox holding its three Buttons as GtkButtons) and put in the GtkFixed
 * at the component's place and size, the window painted once and what
 * reached the screen read back (the paint checked). Then one full redraw
 * (the window queued for drawing, its paint, the screen read back) and
 * the resident memory the load added.
 *
 *   peer_gtk FORM-FILE [--png FILE]   (--png keeps the first paint's picture)
 *
 * FORM-FILE may also be a form clipboard's document (root QdFormClipBoard,
 * the components its children): the paste bench's peer.
 *
 * Prints "peer: components N", "peer: first-paint-ms N",
 * "peer: repaint-ms N", "peer: load-rss-kb N" and "peer: rss-kb N" (the
 * same figures as lumide_formopen_bench). Needs a display (Xvfb). */
#include "peer_gtk_form.h"

static long resident_kb(void)
{
    long pages = 0, resident = 0;
    FILE *statm = fopen("/proc/self/statm", "r");
    if (statm) {
        if (fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        fclose(statm);
    }
    return resident * 4;
}

int main(int argc, char **argv)
{
    if (argc != 2 && !(argc == 4 && strcmp(argv[2], "--png") == 0)) {
        fprintf(stderr, "usage: peer_gtk FORM-FILE [--png FILE]\n");
        return 2;
    }
    gtk_init(&argc, &argv);
    GtkWidget *fixed = NULL;
    GtkWidget *window = form_window("Form open bench", &fixed);
    gtk_widget_show_all(window);
    if (paint_and_read(window, NULL) < 0) {
        fprintf(stderr, "peer_gtk: the empty window never reached the screen\n");
        return 1;
    }
    const long before = resident_kb();

    const double started = now_ms();
    if (build(fixed, argv[1]) != 0) {
        fprintf(stderr, "peer_gtk: %s holds no form layout\n", argv[1]);
        return 1;
    }
    gtk_widget_show_all(fixed);
    const long shown = paint_and_read(window, argc == 4 ? argv[3] : NULL);
    const double first_paint = now_ms() - started;
    const long loaded = resident_kb();

    const double repaint_started = now_ms();
    const long repainted = paint_and_read(window, NULL);
    const double repaint = now_ms() - repaint_started;
    if (shown <= 0 || repainted != shown) {
        fprintf(stderr, "peer_gtk: the paint is not what was asked for (%ld, then %ld pixels)\n", shown, repainted);
        return 1;
    }
    printf("peer: components %d\npeer: first-paint-ms %.1f\npeer: repaint-ms %.1f\npeer: load-rss-kb %ld\n"
           "peer: rss-kb %ld\n", components, first_paint, repaint, loaded - before, loaded);
    return 0;
}
