/* The drag bench's peer: a GTK 3 window of 1260 x 980 holding a GtkFixed
 * over a drawing area, with the generated form's components
 * (make_drag_form.py) as GTK widgets at their positions (a Button as a
 * GtkButton, an Edit as a GtkEntry, a Static as a GtkLabel), shown and
 * painted; then STEPS times every widget moved by one pixel right and down
 * (gtk_fixed_move), the window laid out and painted at once (not waiting
 * for the frame clock's next frame) and the display synchronised, so each
 * step is on the screen before the next. Timed from the first move to the
 * last step's paint. Checked: every widget at its place plus the offset,
 * and one paint a step.
 *
 *   peer_gtk_drag FORM-FILE STEPS
 *
 * Prints "peer: components N", "peer: moved N", "peer: drag-ms N" and
 * "peer: step-ms N". Needs a display. */
#include <gtk/gtk.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { kWidth = 1260, kHeight = 980, kMaxComponents = 4096 };

static int paints = 0;

static double now_ms(void)
{
    struct timespec at;
    clock_gettime(CLOCK_MONOTONIC, &at);
    return at.tv_sec * 1000.0 + at.tv_nsec / 1e6;
}

static int number(xmlNode *node, const char *name)
{
    xmlChar *value = xmlGetProp(node, (const xmlChar *)name);
    const int result = value ? atoi((const char *)value) : 0;
    xmlFree(value);
    return result;
}

static gboolean draw_form(GtkWidget *widget, cairo_t *cr, gpointer data)
{
    (void)data;
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
    for (int y = 0; y < height; y += 8)
        for (int x = 0; x < width; x += 8)
            cairo_rectangle(cr, x, y, 1, 1);
    cairo_fill(cr);
    return FALSE;
}

static gboolean note_paint(GtkWidget *widget, cairo_t *cr, gpointer data)
{
    (void)widget;
    (void)cr;
    (void)data;
    ++paints;
    return FALSE;
}

static xmlNode *find_layout(xmlNode *node)
{
    for (; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && strcmp((const char *)node->name, "Layout") == 0)
            return node;
        xmlNode *found = find_layout(node->children);
        if (found)
            return found;
    }
    return NULL;
}

static GtkWidget *component_widget(xmlNode *node)
{
    const char *kind = (const char *)node->name;
    xmlChar *text = xmlGetProp(node, (const xmlChar *)"text");
    GtkWidget *widget;
    if (strcmp(kind, "Edit") == 0) {
        widget = gtk_entry_new();
        gtk_entry_set_width_chars(GTK_ENTRY(widget), 1);
        xmlChar *value = xmlGetProp(node, (const xmlChar *)"value");
        gtk_entry_set_text(GTK_ENTRY(widget), value ? (const char *)value : "");
        xmlFree(value);
    } else if (strcmp(kind, "Button") == 0) {
        widget = gtk_button_new_with_label(text ? (const char *)text : "");
    } else {
        widget = gtk_label_new(text ? (const char *)text : "");
    }
    xmlFree(text);
    return widget;
}

/* The window laid out and painted now, then on the screen. */
static void paint_now(GtkWidget *window)
{
    gtk_container_check_resize(GTK_CONTAINER(window));
    GdkWindow *native = gtk_widget_get_window(window);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_process_updates(native, TRUE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gdk_display_sync(gdk_window_get_display(native));
}

int main(int argc, char **argv)
{
    if (argc != 3 || atoi(argv[2]) < 1) {
        fprintf(stderr, "usage: peer_gtk_drag FORM-FILE STEPS\n");
        return 2;
    }
    if (!gtk_init_check(&argc, &argv)) {
        fprintf(stderr, "peer_gtk_drag: no display (run it on an X server, e.g. under xvfb-run)\n");
        return 1;
    }
    const int steps = atoi(argv[2]);
    xmlDoc *document = xmlReadFile(argv[1], NULL, XML_PARSE_NONET);
    xmlNode *layout = document ? find_layout(xmlDocGetRootElement(document)) : NULL;
    if (!layout) {
        fprintf(stderr, "peer_gtk_drag: %s holds no form layout\n", argv[1]);
        return 1;
    }
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Form drag bench");
    gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
    GtkWidget *overlay = gtk_overlay_new();
    GtkWidget *surface = gtk_drawing_area_new();
    g_signal_connect(surface, "draw", G_CALLBACK(draw_form), NULL);
    gtk_container_add(GTK_CONTAINER(overlay), surface);
    GtkWidget *fixed = gtk_fixed_new();
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), fixed);
    gtk_container_add(GTK_CONTAINER(window), overlay);

    static GtkWidget *widgets[kMaxComponents];
    static int left[kMaxComponents], top[kMaxComponents];
    int count = 0;
    for (xmlNode *node = layout->children; node && count < kMaxComponents; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || !xmlHasProp(node, (const xmlChar *)"id"))
            continue;
        GtkWidget *widget = component_widget(node);
        gtk_widget_set_size_request(widget, number(node, "width"), number(node, "height"));
        left[count] = number(node, "left");
        top[count] = number(node, "top");
        gtk_fixed_put(GTK_FIXED(fixed), widget, left[count], top[count]);
        widgets[count++] = widget;
    }
    xmlFreeDoc(document);
    g_signal_connect_after(window, "draw", G_CALLBACK(note_paint), NULL);
    gtk_widget_show_all(window);
    while (paints == 0)
        gtk_main_iteration();
    gdk_display_sync(gdk_display_get_default());

    const int painted_before = paints;
    const double started = now_ms();
    for (int step = 1; step <= steps; ++step) {
        for (int i = 0; i < count; ++i)
            gtk_fixed_move(GTK_FIXED(fixed), widgets[i], left[i] + step, top[i] + step);
        paint_now(window);
    }
    const double took = now_ms() - started;

    int moved = 0;
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        gtk_container_child_get(GTK_CONTAINER(fixed), widgets[i], "x", &x, "y", &y, NULL);
        GtkAllocation at;
        gtk_widget_get_allocation(widgets[i], &at);
        moved += x == left[i] + steps && y == top[i] + steps && at.x == x && at.y == y;
    }
    printf("peer: components %d\npeer: moved %d\npeer: paints %d\npeer: drag-ms %.1f\npeer: step-ms %.3f\n", count,
           moved, paints - painted_before, took, took / steps);
    fflush(stdout);
    gtk_widget_destroy(window);
    return paints - painted_before >= steps ? 0 : 1;
}
