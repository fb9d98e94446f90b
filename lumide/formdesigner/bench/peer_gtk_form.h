/* What the GTK 3 peers of the form benches share: a form file's
 * components made as widgets in a GtkFixed (Button a GtkButton, Edit a
 * GtkEntry holding its value, Static a GtkLabel, Div a GtkBox holding its
 * Buttons), the window they are shown in, and the paint served until it
 * is on the screen and read back. Each peer is one program including
 * this. */
#pragma once

#include <gtk/gtk.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { kWidth = 1260, kHeight = 980, kOffset = 30 };

static int components = 0;
static gboolean painted = FALSE;

static double now_ms(void)
{
    struct timespec at;
    clock_gettime(CLOCK_MONOTONIC, &at);
    return at.tv_sec * 1e3 + at.tv_nsec / 1e6;
}

static int number(xmlNode *node, const char *name)
{
    xmlChar *value = xmlGetProp(node, (const xmlChar *)name);
    const int result = value ? atoi((const char *)value) : 0;
    xmlFree(value);
    return result;
}

static int is(xmlNode *node, const char *name)
{
    return node->type == XML_ELEMENT_NODE && strcmp((const char *)node->name, name) == 0;
}

static xmlNode *child(xmlNode *node, const char *name)
{
    for (xmlNode *at = node ? node->children : NULL; at; at = at->next)
        if (is(at, name))
            return at;
    return NULL;
}

static GtkWidget *button(xmlNode *node)
{
    xmlChar *text = xmlGetProp(node, (const xmlChar *)"text");
    GtkWidget *widget = gtk_button_new_with_label(text ? (const char *)text : "");
    xmlFree(text);
    ++components;
    return widget;
}

/* The widget of one component of the form's Layout; NULL for a kind the
 * bench's forms do not hold. */
static GtkWidget *component_widget(xmlNode *node)
{
    if (is(node, "Button"))
        return button(node);
    GtkWidget *widget = NULL;
    if (is(node, "Edit")) {
        widget = gtk_entry_new();
        gtk_entry_set_width_chars(GTK_ENTRY(widget), 1);
        xmlChar *value = xmlGetProp(node, (const xmlChar *)"value");
        gtk_entry_set_text(GTK_ENTRY(widget), value ? (const char *)value : "");
        xmlFree(value);
    } else if (is(node, "Static")) {
        xmlChar *text = xmlGetProp(node, (const xmlChar *)"text");
        widget = gtk_label_new(text ? (const char *)text : "");
        gtk_label_set_xalign(GTK_LABEL(widget), 0);
        xmlFree(text);
    } else if (is(node, "Div")) {
        widget = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 3);
        for (xmlNode *at = child(node, "Layout") ? child(node, "Layout")->children : NULL; at; at = at->next)
            if (is(at, "Button"))
                gtk_box_pack_start(GTK_BOX(widget), button(at), TRUE, TRUE, 0);
    }
    if (widget)
        ++components;
    return widget;
}

/* Every component of the form file in the fixed; -1 when it is no form. */
static int build(GtkWidget *fixed, const char *path)
{
    xmlDoc *document = xmlReadFile(path, NULL, XML_PARSE_NONET);
    xmlNode *root = document ? xmlDocGetRootElement(document) : NULL;
    /* A form clipboard's document holds the components at its root. */
    xmlNode *layout = root && is(root, "QdFormClipBoard") ? root : child(child(root, "Form"), "Layout");
    if (!layout) {
        xmlFreeDoc(document);
        return -1;
    }
    for (xmlNode *node = layout->children; node; node = node->next) {
        GtkWidget *widget = node->type == XML_ELEMENT_NODE ? component_widget(node) : NULL;
        if (!widget)
            continue;
        gtk_widget_set_size_request(widget, number(node, "width"), number(node, "height"));
        gtk_fixed_put(GTK_FIXED(fixed), widget, kOffset + number(node, "left"), kOffset + number(node, "top"));
    }
    xmlFreeDoc(document);
    return 0;
}

static gboolean note_paint(GtkWidget *window, cairo_t *cr, gpointer data)
{
    (void)window;
    (void)cr;
    (void)data;
    painted = TRUE;
    return FALSE;
}

/* Served until the window's next paint is on the screen; the pixels of
 * the screen that differ from the window's top-left one, -1 when none
 * could be read. */
static long paint_and_read(GtkWidget *window, const char *png)
{
    painted = FALSE;
    gtk_widget_queue_draw(window);
    while (!painted)
        gtk_main_iteration();
    GdkWindow *native = gtk_widget_get_window(window);
    gdk_display_sync(gdk_window_get_display(native));
    GdkPixbuf *pixels = gdk_pixbuf_get_from_window(native, 0, 0, kWidth, kHeight);
    if (!pixels)
        return -1;
    const guchar *data = gdk_pixbuf_get_pixels(pixels);
    const int stride = gdk_pixbuf_get_rowstride(pixels), step = gdk_pixbuf_get_n_channels(pixels);
    long differing = 0;
    for (int y = 0; y < gdk_pixbuf_get_height(pixels); ++y)
        for (int x = 0; x < gdk_pixbuf_get_width(pixels); ++x) {
            const guchar *at = data + y * stride + x * step;
            differing += at[0] != data[0] || at[1] != data[1] || at[2] != data[2];
        }
    if (png && !gdk_pixbuf_save(pixels, png, "png", NULL, NULL))
        fprintf(stderr, "peer_gtk: %s was not written\n", png);
    g_object_unref(pixels);
    return differing;
}

/* The bench's window of kWidth x kHeight at the screen's corner holding
 * an empty GtkFixed, its paints noted; not shown yet. */
static GtkWidget *form_window(const char *title, GtkWidget **fixed)
{
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), title);
    gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
    gtk_window_move(GTK_WINDOW(window), 0, 0);
    *fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(window), *fixed);
    g_signal_connect_after(window, "draw", G_CALLBACK(note_paint), NULL);
    return window;
}
