/* The IDE start-up benchmark's peer with a project open: a GTK 3 window of
 * the IDE's face at 1024 x 768 (a menu bar, two toolbars, the project's
 * files in a GtkTreeView, a GtkNotebook whose page holds a GtkDrawingArea
 * with a form's components on it as GTK widgets at their positions, a
 * two-column property list of 120 rows and an output GtkTextView), painted
 * once. The form is read with libxml2 from its file: each element of its
 * Layout with an id and a position becomes a widget of its kind in a
 * GtkFixed (a Div's and a Tabpage's children in their own) and each of its
 * Objects (its datasets) a label in a strip below the form, so the peer
 * does the reading and the building an IDE does with the form open.
 *
 *   peer_gtk_project PROJECT-FOLDER FORM-FILE
 *
 * Prints "peer: components N" (the widgets built from the form),
 * "peer: first-paint-ms N" (main's start to the window's first draw) and
 * "peer: peak-rss-kb N", then ends. Needs a display. */
#include "peer_gtk_face.h"

#include <gtk/gtk.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>

enum { kPropertyRows = 120 };

static int components = 0;

/* The form's face under its components, as a designer paints it: the
 * background and the layout grid's dots. */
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

static void add_children(GtkWidget *fixed, xmlNode *parent);
static xmlNode *find_element(xmlNode *node, const char *name);

/* The GTK widget for one component, its children placed inside it. */
static GtkWidget *component_widget(xmlNode *node)
{
    xmlChar *text = xmlGetProp(node, (const xmlChar *)"text");
    xmlChar *id = xmlGetProp(node, (const xmlChar *)"id");
    const char *label = text ? (const char *)text : (const char *)id;
    GtkWidget *widget;
    if (is(node, "Static")) {
        widget = gtk_label_new(label);
        gtk_label_set_xalign(GTK_LABEL(widget), 0);
    } else if (is(node, "Edit") || is(node, "MaskEdit") || is(node, "Calendar")) {
        widget = gtk_entry_new();
        gtk_entry_set_width_chars(GTK_ENTRY(widget), 1);
    } else if (is(node, "Combo")) {
        widget = gtk_combo_box_text_new();
    } else if (is(node, "CheckBox")) {
        widget = gtk_check_button_new_with_label(label);
    } else if (is(node, "Button")) {
        widget = gtk_button_new_with_label(label);
    } else if (is(node, "Radio")) {
        widget = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
        GtkWidget *first = NULL;
        for (int i = 0; i < 3; ++i) {
            GtkWidget *button = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(first), "item");
            first = first ? first : button;
            gtk_box_pack_start(GTK_BOX(widget), button, TRUE, TRUE, 0);
        }
    } else if (is(node, "Div")) {
        widget = gtk_frame_new(NULL);
        GtkWidget *inner = gtk_fixed_new();
        gtk_container_add(GTK_CONTAINER(widget), inner);
        add_children(inner, find_element(node->children, "Layout"));
    } else if (is(node, "Tab")) {
        widget = gtk_notebook_new();
        xmlNode *pages = find_element(node->children, "Tabpages");
        for (xmlNode *page = pages ? pages->children : NULL; page; page = page->next) {
            if (!is(page, "Tabpage"))
                continue;
            xmlChar *title = xmlGetProp(page, (const xmlChar *)"text");
            GtkWidget *inner = gtk_fixed_new();
            xmlNode *layout = find_element(page->children, "Layout");
            if (layout)
                add_children(inner, layout);
            gtk_notebook_append_page(GTK_NOTEBOOK(widget), inner, gtk_label_new((const char *)title));
            xmlFree(title);
            ++components;
        }
    } else if (is(node, "Grid")) {
        GtkListStore *rows = gtk_list_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
        widget = gtk_tree_view_new_with_model(GTK_TREE_MODEL(rows));
        g_object_unref(rows);
        for (int column = 0; column < 2; ++column)
            gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(widget), -1, column ? "Amount" : "Category",
                                                        gtk_cell_renderer_text_new(), "text", column, NULL);
    } else {
        widget = gtk_label_new(label);
    }
    xmlFree(text);
    xmlFree(id);
    return widget;
}

/* Every element of parent with an id and a width becomes a widget at its
 * left and top. */
static void add_children(GtkWidget *fixed, xmlNode *parent)
{
    if (!parent)
        return;
    for (xmlNode *node = parent->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || !xmlHasProp(node, (const xmlChar *)"id") ||
            !xmlHasProp(node, (const xmlChar *)"width"))
            continue;
        GtkWidget *widget = component_widget(node);
        gtk_widget_set_size_request(widget, number(node, "width"), number(node, "height"));
        gtk_fixed_put(GTK_FIXED(fixed), widget, number(node, "left"), number(node, "top"));
        ++components;
    }
}

static xmlNode *find_element(xmlNode *node, const char *name)
{
    for (; node; node = node->next) {
        if (is(node, name))
            return node;
        xmlNode *found = find_element(node->children, name);
        if (found)
            return found;
    }
    return NULL;
}

/* The form's page: the drawing area the size of the form's layout with the
 * components over it, in a scrolled window. */
static GtkWidget *form_page(const char *form_file)
{
    xmlDoc *document = xmlReadFile(form_file, NULL, XML_PARSE_NONET);
    xmlNode *layout = document ? find_element(xmlDocGetRootElement(document), "Layout") : NULL;
    if (!layout) {
        fprintf(stderr, "peer_gtk_project: %s holds no form layout\n", form_file);
        exit(1);
    }
    GtkWidget *overlay = gtk_overlay_new();
    GtkWidget *surface = gtk_drawing_area_new();
    gtk_widget_set_size_request(surface, number(layout, "width"), number(layout, "height"));
    g_signal_connect(surface, "draw", G_CALLBACK(draw_form), NULL);
    gtk_container_add(GTK_CONTAINER(overlay), surface);
    GtkWidget *fixed = gtk_fixed_new();
    add_children(fixed, layout);
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), fixed);
    /* The form's objects without a face (its datasets) in a strip below
     * it, as the designer lists them. */
    GtkWidget *objects = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
    xmlNode *listed = find_element(xmlDocGetRootElement(document), "Objects");
    for (xmlNode *node = listed ? listed->children : NULL; node; node = node->next) {
        xmlChar *id = node->type == XML_ELEMENT_NODE ? xmlGetProp(node, (const xmlChar *)"id") : NULL;
        if (!id)
            continue;
        gtk_box_pack_start(GTK_BOX(objects), gtk_label_new((const char *)id), FALSE, FALSE, 0);
        xmlFree(id);
        ++components;
    }
    xmlFreeDoc(document);
    GtkWidget *column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
    gtk_box_pack_start(GTK_BOX(column), overlay, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(column), objects, FALSE, FALSE, 0);
    GtkWidget *scrolled = gtk_scrolled_window_new(NULL, NULL);
    gtk_container_add(GTK_CONTAINER(scrolled), column);
    return scrolled;
}

static gint by_name(gconstpointer a, gconstpointer b)
{
    return g_strcmp0(*(const char *const *)a, *(const char *const *)b);
}

/* The project's files, folder by folder, sorted as a project pane shows
 * them. */
static void add_files(GtkTreeStore *model, GtkTreeIter *parent, const char *folder)
{
    GDir *dir = g_dir_open(folder, 0, NULL);
    if (!dir)
        return;
    GPtrArray *names = g_ptr_array_new_with_free_func(g_free);
    for (const char *name; (name = g_dir_read_name(dir));)
        g_ptr_array_add(names, g_strdup(name));
    g_dir_close(dir);
    g_ptr_array_sort(names, by_name);
    for (guint i = 0; i < names->len; ++i) {
        const char *name = g_ptr_array_index(names, i);
        GtkTreeIter row;
        gtk_tree_store_insert_with_values(model, &row, parent, -1, 0, name, -1);
        char *path = g_build_filename(folder, name, NULL);
        if (g_file_test(path, G_FILE_TEST_IS_DIR))
            add_files(model, &row, path);
        g_free(path);
    }
    g_ptr_array_free(names, TRUE);
}

static GtkWidget *property_list(void)
{
    GtkListStore *rows = gtk_list_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
    for (int i = 0; i < kPropertyRows; ++i) {
        char name[32], value[32];
        snprintf(name, sizeof name, "property%d", i);
        snprintf(value, sizeof value, "%d", i * 4);
        gtk_list_store_insert_with_values(rows, NULL, -1, 0, name, 1, value, -1);
    }
    GtkWidget *view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(rows));
    g_object_unref(rows);
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "Property", gtk_cell_renderer_text_new(),
                                                "text", 0, NULL);
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "Value", gtk_cell_renderer_text_new(),
                                                "text", 1, NULL);
    GtkWidget *scrolled = gtk_scrolled_window_new(NULL, NULL);
    gtk_container_add(GTK_CONTAINER(scrolled), view);
    gtk_widget_set_size_request(scrolled, 220, -1);
    return scrolled;
}

int main(int argc, char **argv)
{
    const double started = now_ms();
    if (argc != 3) {
        fprintf(stderr, "usage: peer_gtk_project PROJECT-FOLDER FORM-FILE\n");
        return 2;
    }
    if (!gtk_init_check(&argc, &argv)) {
        fprintf(stderr, "peer_gtk_project: no display (run it on an X server, e.g. under xvfb-run)\n");
        return 1;
    }
    GtkWidget *box;
    GtkWidget *window = peer_window(&box);

    GtkTreeStore *model = gtk_tree_store_new(1, G_TYPE_STRING);
    add_files(model, NULL, argv[1]);
    GtkWidget *tree = gtk_tree_view_new_with_model(GTK_TREE_MODEL(model));
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(tree), -1, "Project Explorer",
                                                gtk_cell_renderer_text_new(), "text", 0, NULL);
    gtk_tree_view_expand_all(GTK_TREE_VIEW(tree));
    gtk_widget_set_size_request(tree, 200, -1);

    GtkWidget *documents = gtk_notebook_new();
    gtk_notebook_append_page(GTK_NOTEBOOK(documents), form_page(argv[2]), gtk_label_new("entry.jfdl"));
    GtkWidget *output = gtk_text_view_new();
    gtk_text_view_set_editable(GTK_TEXT_VIEW(output), FALSE);
    gtk_widget_set_size_request(output, -1, 160);
    GtkWidget *down = gtk_paned_new(GTK_ORIENTATION_VERTICAL);
    gtk_paned_pack1(GTK_PANED(down), documents, TRUE, FALSE);
    gtk_paned_pack2(GTK_PANED(down), output, FALSE, FALSE);

    GtkWidget *right = gtk_paned_new(GTK_ORIENTATION_HORIZONTAL);
    gtk_paned_pack1(GTK_PANED(right), down, TRUE, FALSE);
    gtk_paned_pack2(GTK_PANED(right), property_list(), FALSE, FALSE);
    GtkWidget *across = gtk_paned_new(GTK_ORIENTATION_HORIZONTAL);
    gtk_paned_pack1(GTK_PANED(across), tree, FALSE, FALSE);
    gtk_paned_pack2(GTK_PANED(across), right, TRUE, FALSE);
    gtk_box_pack_start(GTK_BOX(box), across, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(box), gtk_statusbar_new(), FALSE, FALSE, 0);

    const double paint_ms = peer_paint_once(window, started);
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    printf("peer: components %d\npeer: first-paint-ms %.1f\npeer: peak-rss-kb %ld\n", components, paint_ms,
           usage.ru_maxrss);
    fflush(stdout);
    gtk_widget_destroy(window);
    g_object_unref(model);
    return 0;
}
