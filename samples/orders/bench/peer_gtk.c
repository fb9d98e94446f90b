/* The orders sample's window, written straight on GTK 3 as a GTK developer
 * would write it, to set the engine's start-up time and memory against: the
 * entry fields (entries, a combo box, spin buttons, a calendar, radio and
 * check buttons), New and Save buttons, a notebook with the totals and a
 * help page, a tree view over a list store of every order, and a bar chart
 * of the totals by category drawn with cairo. The rows come from the same
 * server the engine reads (one POST of svc/orders_list, its SSV answer
 * parsed in place). The window is laid out at the sample's size in an
 * offscreen window, painted once, and the paint checked.
 *
 *   peer_gtk [--png FILE] BASE-URL        (BASE-URL as server.py prints it)
 *
 * Prints "peer: first-paint-ms N" (main's start to the painted window, on
 * the monotonic clock), "peer: process-ms N" (the same from the process's
 * start, to the kernel's 10 ms tick) and "peer: peak-rss-kb N", then exits.
 * GTK needs a display even offscreen: run it on an X server (Xvfb).
 */
#include <cairo.h>
#include <curl/curl.h>
#include <gtk/gtk.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

/* WIDTH and HEIGHT are both the size requested for the window and the size main checks after
   painting, so a form or list needing more room makes the run fail. LEFT_WIDTH is the least width
   of the entry form's side. */
enum { WIDTH = 1024, HEIGHT = 700, LEFT_WIDTH = 372 };

/* The order matters twice: it must match the type list given to gtk_list_store_new in main, and
   column k is filled from unit k + 1 of an order record, unit 0 being the row mark. COL_PRIORITY
   and COL_NOTE are stored but have no column in the list. */
enum {
    COL_ID, COL_CUSTOMER, COL_PRODUCT, COL_CATEGORY, COL_QUANTITY, COL_AMOUNT, COL_DATE, COL_PRIORITY, COL_PAID,
    COL_NOTE, N_COLUMNS
};

/* A growing byte string. It starts zeroed; once append has run, data is on the heap with a NUL at
   data[length], which length does not count. The caller frees data. */
typedef struct {
    char *data;
    size_t length;
} Buffer;

/* One category's sums, copied out of the answer so that they outlive its text. The code is cut to
   7 characters and a NUL. */
typedef struct {
    char category[8];
    double amount;
    int orders;
} Total;

/* Everything the widgets draw from. It is filled by parse_answer before the window is built, and
   its address goes to the draw handlers, so it must live as long as the window. order_rows counts
   what was parsed, to be compared later with what the store holds. */
typedef struct {
    GtkListStore *orders;
    int order_rows;
    Total totals[16];
    int total_rows;
    gboolean painted;
} Desk;

/* Seconds and nanoseconds become one count with its fraction: 2 s and 500000000 ns give 2500.0.
   Only readings of the same clock can be subtracted from each other. */
static double now_ms(clockid_t clock)
{
    struct timespec at;
    clock_gettime(clock, &at);
    return at.tv_sec * 1e3 + at.tv_nsec / 1e6;
}

/* Milliseconds since the process started: the kernel keeps the start in
 * clock ticks since boot (field 22 of /proc/self/stat), on the boot clock. */
static double process_age_ms(void)
{
    /* A file that cannot be opened leaves length 0 and an empty line, so the search for ')' fails
       and the result is -1, the mark for an unknown age. */
    FILE *stat = fopen("/proc/self/stat", "r");
    char line[1024];
    size_t length = stat ? fread(line, 1, sizeof line - 1, stat) : 0;
    if (stat)
        fclose(stat);
    line[length] = '\0';
    /* The command name may hold spaces: fields count from its closing ')'. */
    char *field = strrchr(line, ')');
    if (!field)
        return -1;
    /* The first space after ')' stands before field 3, so twenty steps, k from 2 to 21, end on the
       space before field 22. A line that is too short gives NULL and ends the loop early. */
    for (int k = 2; k < 22 && field; ++k)
        field = strchr(field + 1, ' ');
    if (!field)
        return -1;
    /* strtoull skips the space that field points at. With 100 ticks a second, 5000 ticks become
       50000 ms. The subtraction needs CLOCK_BOOTTIME, since the kernel's start value counts from
       boot with suspended time included. */
    const double start_ms = strtoull(field + 1, NULL, 10) * 1e3 / sysconf(_SC_CLK_TCK);
    return now_ms(CLOCK_BOOTTIME) - start_ms;
}

/* --- fetching and parsing the orders ------------------------------------ */

static size_t append(char *bytes, size_t size, size_t count, void *target)
{
    /* libcurl calls this once for each piece of the body, so the pieces are joined here. The extra
       byte holds the NUL that parse_answer stops at. */
    Buffer *buffer = target;
    const size_t more = size * count;
    char *grown = realloc(buffer->data, buffer->length + more + 1);
    /* Returning fewer bytes than were offered makes libcurl end the transfer with a write error,
       which fetch_orders reports. The old block is still in buffer->data, because realloc leaves
       it alone when it fails. */
    if (!grown)
        return 0;
    memcpy(grown + buffer->length, bytes, more);
    buffer->data = grown;
    buffer->length += more;
    buffer->data[buffer->length] = '\0';
    return more;
}

/* Succeeds only for a finished transfer with status 200 and a body that is not empty, so on TRUE
   answer->data is a terminated string. The base must end in '/', since the path is joined to it
   directly. */
static gboolean fetch_orders(const char *base, Buffer *answer)
{
    char url[1024];
    snprintf(url, sizeof url, "%ssvc/orders_list", base);
    CURL *curl = curl_easy_init();
    if (!curl)
        return FALSE;
    curl_easy_setopt(curl, CURLOPT_URL, url);
    /* Setting the post fields, even to an empty string, is what turns the request into a POST. */
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, answer);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    long status = 0;
    const CURLcode result = curl_easy_perform(curl);
    /* The status is read before the cleanup, which ends the handle's life. It stays 0 when no
       response came. */
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK || status != 200 || !answer->data) {
        fprintf(stderr, "peer_gtk: %s: %s (HTTP %ld)\n", url, curl_easy_strerror(result), status);
        return FALSE;
    }
    return TRUE;
}

/* Splits one record (ending at RS) into its units in place: US ends a unit,
 * a unit opening with '"' runs to the closing quote with '\' escaping the
 * next byte. Returns the number of units; *next is the following record. */
static int split_record(char *record, char **units, int most, char **next)
{
    /* Decoding happens inside the record: a quoted unit starts in the slot of its opening quote
       and its bytes move left, so write never passes read. For N, US, "a\"b", RS the units are N
       and a"b, and the count is 2. */
    int count = 0;
    char *read = record;
    for (;;) {
        char *unit = read, *write = read;
        if (*read == '"') {
            ++read;
            while (*read && *read != '"') {
                /* Stepping over the backslash makes the next byte plain text, so an escaped quote
                   does not end the unit. A backslash that is the last byte before the NUL is kept
                   as it is. */
                if (*read == '\\' && read[1])
                    ++read;
                *write++ = *read++;
            }
            if (*read == '"')
                ++read;
            /* Bytes between the closing quote and the separator are added to the unit, and the
               reader still arrives at a separator or at the end. */
            while (*read && *read != '\x1f' && *read != '\x1e')
                *write++ = *read++;
        } else {
            while (*read && *read != '\x1f' && *read != '\x1e')
                ++read;
            write = read;
        }
        /* The separator must be saved first: in an unquoted unit write equals read, and the NUL
           stored next overwrites it. */
        const char end = *read;
        *write = '\0';
        /* Units past the limit are still read but not stored, so the end of the record is found
           all the same. At least one unit is always returned, even for an empty record, which lets
           the caller look at units[0] without a check. */
        if (count < most)
            units[count++] = unit;
        if (end == '\x1f') {
            ++read;
            continue;
        }
        *next = end == '\x1e' ? read + 1 : read;
        return count;
    }
}

/* Walks the records in order, remembering which dataset it is in, and fills the store and the
   totals. It changes the text as it goes and keeps no pointer into it after returning. Records
   matching no branch are skipped. */
static gboolean parse_answer(char *text, Desk *desk)
{
    char *units[16];
    char *next = text;
    const char *dataset = NULL;
    /* An answer that never states its ErrorCode keeps -1 and so counts as failed. */
    int error_code = -1;
    while (*next) {
        const int count = split_record(next, units, 16, &next);
        if (count == 1 && units[0][0] == '\0') {
            dataset = NULL;  /* the empty record closing a dataset */
        } else if (strncmp(units[0], "Dataset:", 8) == 0) {
            /* This points into the text itself. It stays good while later records are split,
               because each split writes only within its own record. */
            dataset = units[0] + 8;
        } else if (strncmp(units[0], "ErrorCode:INT=", 14) == 0) {
            error_code = atoi(units[0] + 14);
        } else if (dataset && strcmp(units[0], "N") == 0) {
            /* An order has 11 units, the mark N and ten columns; a total has 4. A row with another
               count is passed over and is not counted in order_rows. */
            if (strcmp(dataset, "orders") == 0 && count == 11) {
                /* The store makes its own copies of the strings, which is why main may free the
                   answer afterwards. Position -1 appends, keeping the server's order.
                   g_ascii_strtod reads '.' as the decimal point in every locale. */
                gtk_list_store_insert_with_values(desk->orders, NULL, -1, COL_ID, atoi(units[1]), COL_CUSTOMER,
                                                  units[2], COL_PRODUCT, units[3], COL_CATEGORY, units[4],
                                                  COL_QUANTITY, atoi(units[5]), COL_AMOUNT, g_ascii_strtod(units[6], NULL),
                                                  COL_DATE, units[7], COL_PRIORITY, units[8], COL_PAID,
                                                  atoi(units[9]) != 0, COL_NOTE, units[10], -1);
                ++desk->order_rows;
            } else if (strcmp(dataset, "totals") == 0 && count == 4 && desk->total_rows < 16) {
                /* At most 16 totals are kept. Orders of a further category would be missing from
                   main's sum, and its check would fail. */
                Total *total = &desk->totals[desk->total_rows++];
                g_strlcpy(total->category, units[1], sizeof total->category);
                total->amount = g_ascii_strtod(units[2], NULL);
                total->orders = atoi(units[3]);
            }
        }
    }
    if (error_code != 0)
        fprintf(stderr, "peer_gtk: the answer's ErrorCode is %d\n", error_code);
    return error_code == 0;
}

/* --- showing the values as the sample's grid does ----------------------- */

static const char *category_name(const char *code)
{
    if (strcmp(code, "HW") == 0)
        return "Hardware";
    if (strcmp(code, "SW") == 0)
        return "Software";
    if (strcmp(code, "SV") == 0)
        return "Services";
    /* An unknown code is shown as it is. The result may therefore be the caller's own string, so
       the caller must not free that string before it has used the result. */
    return code;
}

/* "#,##0.00" */
static void format_amount(double amount, char *text, size_t size)
{
    /* The digits are made without a sign and then copied with the commas put in. For 1234567.5
       they are "1234567.50" with 7 whole digits; commas go before digits 1 and 4, where 6 and 3
       digits remain, giving "1,234,567.50". */
    char digits[64];
    snprintf(digits, sizeof digits, "%.2f", fabs(amount));
    const char *point = strchr(digits, '.');
    const int whole = (int)(point - digits);
    size_t at = 0;
    if (amount < 0 && at + 1 < size)
        text[at++] = '-';
    /* Each round may write a comma and a digit, so it needs two free places and one more for the
       NUL. */
    for (int k = 0; k < whole && at + 2 < size; ++k) {
        if (k > 0 && (whole - k) % 3 == 0)
            text[at++] = ',';
        text[at++] = digits[k];
    }
    g_strlcpy(text + at, point, size - at);
}

/* Called by GTK for each cell it draws or measures. The model column comes packed in the user
   data, so this one function serves both the orders and the totals. */
static void show_amount(GtkTreeViewColumn *column, GtkCellRenderer *cell, GtkTreeModel *model, GtkTreeIter *iter,
                        gpointer data_column)
{
    (void)column;
    double amount = 0;
    char text[64];
    gtk_tree_model_get(model, iter, GPOINTER_TO_INT(data_column), &amount, -1);
    format_amount(amount, text, sizeof text);
    g_object_set(cell, "text", text, NULL);
}

static void show_date(GtkTreeViewColumn *column, GtkCellRenderer *cell, GtkTreeModel *model, GtkTreeIter *iter,
                      gpointer data_column)
{
    (void)column;
    char *date = NULL, text[16] = "";
    gtk_tree_model_get(model, iter, GPOINTER_TO_INT(data_column), &date, -1);
    /* Eight characters are taken as year, month and day: "20261231" is shown as "2026-12-31". A
       missing date or one of another length leaves the cell empty. */
    if (date && strlen(date) == 8)
        snprintf(text, sizeof text, "%.4s-%.2s-%.2s", date, date + 4, date + 6);
    g_object_set(cell, "text", text, NULL);
    /* gtk_tree_model_get hands out a copy of a string column, which belongs to this function. */
    g_free(date);
}

static void show_category(GtkTreeViewColumn *column, GtkCellRenderer *cell, GtkTreeModel *model, GtkTreeIter *iter,
                          gpointer data_column)
{
    (void)column;
    char *code = NULL;
    gtk_tree_model_get(model, iter, GPOINTER_TO_INT(data_column), &code, -1);
    /* The code is freed only after this call, because category_name may return that same string;
       the renderer keeps its own copy. */
    g_object_set(cell, "text", category_name(code ? code : ""), NULL);
    g_free(code);
}

/* A fixed-width column showing a model column through an attribute (name
 * non-NULL) or through a cell data function. */
static void add_column(GtkTreeView *view, const char *title, int width, GtkCellRenderer *cell, const char *attribute,
                       int model_column, GtkTreeCellDataFunc show)
{
    GtkTreeViewColumn *column = gtk_tree_view_column_new();
    gtk_tree_view_column_set_title(column, title);
    /* A fixed column takes its width from the number given, so GTK need not measure the rows' text
       to find it. */
    gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(column, width);
    gtk_tree_view_column_set_resizable(column, TRUE);
    gtk_tree_view_column_pack_start(column, cell, TRUE);
    if (attribute)
        gtk_tree_view_column_add_attribute(column, cell, attribute, model_column);
    else
        gtk_tree_view_column_set_cell_data_func(column, cell, show, GINT_TO_POINTER(model_column), NULL);
    gtk_tree_view_append_column(view, column);
}

/* The new renderer has a floating reference, which the column takes over when add_column packs it,
   so each column needs a cell of its own. */
static GtkCellRenderer *text_cell(gboolean right)
{
    GtkCellRenderer *cell = gtk_cell_renderer_text_new();
    if (right)
        g_object_set(cell, "xalign", 1.0, NULL);
    return cell;
}

/* The view takes its own reference to the store, and desk keeps the first one, through which main
   counts the rows later. The column widths add up to 630 pixels; in a narrower pane the scroller
   shows a horizontal bar. */
static GtkWidget *orders_view(GtkListStore *store)
{
    GtkWidget *view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    GtkTreeView *tree = GTK_TREE_VIEW(view);
    gtk_tree_view_set_grid_lines(tree, GTK_TREE_VIEW_GRID_LINES_BOTH);
    add_column(tree, "No.", 56, text_cell(TRUE), "text", COL_ID, NULL);
    add_column(tree, "Date", 84, text_cell(FALSE), NULL, COL_DATE, show_date);
    add_column(tree, "Customer", 140, text_cell(FALSE), "text", COL_CUSTOMER, NULL);
    add_column(tree, "Product", 118, text_cell(FALSE), "text", COL_PRODUCT, NULL);
    add_column(tree, "Category", 76, text_cell(FALSE), NULL, COL_CATEGORY, show_category);
    add_column(tree, "Qty", 44, text_cell(TRUE), "text", COL_QUANTITY, NULL);
    add_column(tree, "Amount", 76, text_cell(TRUE), NULL, COL_AMOUNT, show_amount);
    add_column(tree, "Paid", 36, gtk_cell_renderer_toggle_new(), "active", COL_PAID, NULL);

    GtkWidget *scroller = gtk_scrolled_window_new(NULL, NULL);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_container_add(GTK_CONTAINER(scroller), view);
    return scroller;
}

static GtkWidget *totals_view(const Desk *desk)
{
    /* The totals are copied into a store of their own when the page is built, so later changes to
       desk would not show here. */
    GtkListStore *store = gtk_list_store_new(3, G_TYPE_STRING, G_TYPE_INT, G_TYPE_DOUBLE);
    for (int k = 0; k < desk->total_rows; ++k)
        gtk_list_store_insert_with_values(store, NULL, -1, 0, desk->totals[k].category, 1, desk->totals[k].orders, 2,
                                          desk->totals[k].amount, -1);
    GtkWidget *view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    /* The view holds a reference by now, so giving up this one leaves the store to live and die
       with the view. */
    g_object_unref(store);
    GtkTreeView *tree = GTK_TREE_VIEW(view);
    add_column(tree, "Category", 130, text_cell(FALSE), NULL, 0, show_category);
    add_column(tree, "Orders", 70, text_cell(TRUE), "text", 1, NULL);
    add_column(tree, "Amount", 116, text_cell(TRUE), NULL, 2, show_amount);
    /* Scrolled, so that the page takes the height the fields leave. */
    GtkWidget *scroller = gtk_scrolled_window_new(NULL, NULL);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_container_add(GTK_CONTAINER(scroller), view);
    return scroller;
}

/* --- the chart ----------------------------------------------------------- */

static void nice_scale(double most, double *top, double *step)
{
    /* Aims at about five steps, each 1, 2, 5 or 10 times a power of ten. For most = 12345, raw is
       2469, magnitude 1000 and fraction 2.469, so the step becomes 5000 and the top 15000. */
    const double raw = most > 0 ? most / 5 : 1;
    const double magnitude = pow(10, floor(log10(raw)));
    const double fraction = raw / magnitude;
    *step = (fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10) * magnitude;
    *top = ceil(most / *step) * *step;
}

static gboolean draw_chart(GtkWidget *area, cairo_t *cr, gpointer data)
{
    const Desk *desk = data;
    const double width = gtk_widget_get_allocated_width(area), height = gtk_widget_get_allocated_height(area);
    /* The plot's margins: 86 pixels on the left for the amounts, 120 on the right for the legend,
       34 above for the title and 30 below for the category names. */
    const double left = 86, right = width - 120, top = 34, bottom = height - 30;

    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    cairo_set_source_rgb(cr, 0.12, 0.16, 0.2);
    cairo_text_extents_t extents;
    const char *title = "Amount by category";
    cairo_text_extents(cr, title, &extents);
    cairo_move_to(cr, (width - extents.width) / 2, 20);
    cairo_show_text(cr, title);

    double most = 0, scale_top, step;
    for (int k = 0; k < desk->total_rows; ++k)
        most = fmax(most, desk->totals[k].amount);
    nice_scale(most, &scale_top, &step);

    /* the value axis, its grid lines and labels */
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    cairo_set_line_width(cr, 1);
    /* Half a step of slack keeps the top line even if the repeated additions end slightly above
       scale_top, and it is too little to let in another line. */
    for (double value = 0; value <= scale_top + step / 2; value += step) {
        /* A one-pixel line is sharp when it runs through pixel centres, hence the half. In an area
           208 high with a top of 15000, the value 5000 gives 178 - 48 = 130, drawn at 130.5. */
        const double y = floor(bottom - (bottom - top) * value / scale_top) + 0.5;
        char label[64];
        format_amount(value, label, sizeof label);
        *strchr(label, '.') = '\0';
        cairo_set_source_rgb(cr, 0.88, 0.9, 0.93);
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, right, y);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.37, 0.42, 0.48);
        cairo_text_extents(cr, label, &extents);
        cairo_move_to(cr, left - 6 - extents.width, y + extents.height / 2);
        cairo_show_text(cr, label);
    }
    cairo_set_source_rgb(cr, 0.37, 0.42, 0.48);
    cairo_move_to(cr, left + 0.5, top);
    cairo_line_to(cr, left + 0.5, bottom + 0.5);
    cairo_line_to(cr, right, bottom + 0.5);
    cairo_stroke(cr);

    /* the bars and the category axis */
    const double slot = desk->total_rows > 0 ? (right - left) / desk->total_rows : 0;
    for (int k = 0; k < desk->total_rows; ++k) {
        /* The bar takes the middle 60% of its slot: in a slot 100 wide it starts at 20 and leaves
           20 after it. */
        const double x = left + slot * k + slot * 0.2, bar = slot * 0.6;
        /* Cairo's y grows downwards, so a larger amount gives a smaller y. With 12345 of 15000 in
           an area 208 high, the bar is about 118.5 tall and starts near 59.5. */
        const double y = bottom - (bottom - top) * desk->totals[k].amount / scale_top;
        cairo_set_source_rgb(cr, 0.18, 0.37, 0.56);
        cairo_rectangle(cr, x, y, bar, bottom - y);
        cairo_fill(cr);
        const char *name = category_name(desk->totals[k].category);
        cairo_set_source_rgb(cr, 0.12, 0.16, 0.2);
        cairo_text_extents(cr, name, &extents);
        cairo_move_to(cr, x + (bar - extents.width) / 2, bottom + 16);
        cairo_show_text(cr, name);
    }

    /* the legend */
    cairo_set_source_rgb(cr, 0.18, 0.37, 0.56);
    cairo_rectangle(cr, right + 16, top, 12, 12);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.12, 0.16, 0.2);
    cairo_move_to(cr, right + 34, top + 10);
    cairo_show_text(cr, "Amount");
    return FALSE;
}

/* --- the window ---------------------------------------------------------- */

static void add_field(GtkGrid *grid, int row, const char *label, GtkWidget *field)
{
    GtkWidget *caption = gtk_label_new(label);
    gtk_widget_set_halign(caption, GTK_ALIGN_START);
    gtk_grid_attach(grid, caption, 0, row, 1, 1);
    gtk_widget_set_hexpand(field, TRUE);
    gtk_grid_attach(grid, field, 1, row, 1, 1);
}

/* Needs the totals already parsed, since they fill both the category list and the totals page. The
   fields show constants and no handlers are connected, so the form is only laid out and painted. */
static GtkWidget *entry_form(const Desk *desk)
{
    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
    gtk_container_set_border_width(GTK_CONTAINER(box), 8);
    gtk_widget_set_size_request(box, LEFT_WIDTH, -1);
    GtkWidget *title = gtk_label_new(NULL);
    gtk_label_set_markup(GTK_LABEL(title), "<b>Order details</b>");
    gtk_widget_set_halign(title, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(box), title, FALSE, FALSE, 0);

    GtkWidget *fields = gtk_grid_new();
    GtkGrid *grid = GTK_GRID(fields);
    gtk_grid_set_row_spacing(grid, 0);
    gtk_grid_set_column_spacing(grid, 8);
    GtkWidget *order_id = gtk_entry_new();
    gtk_editable_set_editable(GTK_EDITABLE(order_id), FALSE);
    gtk_entry_set_text(GTK_ENTRY(order_id), "2000");
    add_field(grid, 0, "Order no.", order_id);
    GtkWidget *customer = gtk_entry_new();
    gtk_entry_set_max_length(GTK_ENTRY(customer), 40);
    gtk_entry_set_text(GTK_ENTRY(customer), "Northwind Traders");
    add_field(grid, 1, "Customer", customer);
    GtkWidget *product = gtk_entry_new();
    gtk_entry_set_max_length(GTK_ENTRY(product), 40);
    gtk_entry_set_text(GTK_ENTRY(product), "Laser Printer");
    add_field(grid, 2, "Product", product);
    GtkWidget *category = gtk_combo_box_text_new();
    /* The code is the row's id and the readable name is its text. */
    for (int k = 0; k < desk->total_rows; ++k)
        gtk_combo_box_text_append(GTK_COMBO_BOX_TEXT(category), desk->totals[k].category,
                                  category_name(desk->totals[k].category));
    gtk_combo_box_set_active(GTK_COMBO_BOX(category), 0);
    add_field(grid, 3, "Category", category);
    add_field(grid, 4, "Quantity", gtk_spin_button_new_with_range(0, 1e6, 1));
    GtkWidget *amount = gtk_spin_button_new_with_range(0, 1e9, 0.01);
    gtk_spin_button_set_digits(GTK_SPIN_BUTTON(amount), 2);
    add_field(grid, 5, "Amount", amount);
    GtkWidget *date = gtk_calendar_new();
    /* GTK counts months from 0, so 11 is December. The month is set before the day because a day
       is chosen within the month shown. */
    gtk_calendar_select_month(GTK_CALENDAR(date), 11, 2026);
    gtk_calendar_select_day(GTK_CALENDAR(date), 31);
    /* The month grid alone: the window keeps the sample's height. */
    gtk_calendar_set_display_options(GTK_CALENDAR(date), GTK_CALENDAR_SHOW_HEADING);
    add_field(grid, 6, "Order date", date);
    GtkWidget *priorities = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
    GtkWidget *high = gtk_radio_button_new_with_label(NULL, "High");
    GtkWidget *normal = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(high), "Normal");
    GtkWidget *low = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(high), "Low");
    /* The first button of a radio group starts active; activating this one turns High off. */
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(normal), TRUE);
    gtk_box_pack_start(GTK_BOX(priorities), high, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(priorities), normal, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(priorities), low, FALSE, FALSE, 0);
    add_field(grid, 7, "Priority", priorities);
    add_field(grid, 8, "Payment", gtk_check_button_new_with_label("Paid in full"));
    GtkWidget *note = gtk_entry_new();
    gtk_entry_set_max_length(GTK_ENTRY(note), 200);
    add_field(grid, 9, "Note", note);
    gtk_box_pack_start(GTK_BOX(box), fields, FALSE, FALSE, 0);

    GtkWidget *buttons = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_box_pack_start(GTK_BOX(buttons), gtk_button_new_with_label("New order"), FALSE, FALSE, 0);
    gtk_box_pack_end(GTK_BOX(buttons), gtk_button_new_with_label("Save"), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), buttons, FALSE, FALSE, 0);

    GtkWidget *notebook = gtk_notebook_new();
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), totals_view(desk), gtk_label_new("Totals by category"));
    GtkWidget *help = gtk_label_new("Pick an order in the list to edit it; Save sends the changed orders.");
    gtk_label_set_line_wrap(GTK_LABEL(help), TRUE);
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), help, gtk_label_new("Help"));
    /* Only the notebook expands, so it takes up whatever height the fields and buttons leave. */
    gtk_box_pack_start(GTK_BOX(box), notebook, TRUE, TRUE, 0);
    return box;
}

static GtkWidget *list_side(Desk *desk)
{
    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
    gtk_container_set_border_width(GTK_CONTAINER(box), 8);
    GtkWidget *heading = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    GtkWidget *title = gtk_label_new(NULL);
    gtk_label_set_markup(GTK_LABEL(title), "<b>Orders</b>");
    gtk_box_pack_start(GTK_BOX(heading), title, FALSE, FALSE, 0);
    gtk_box_pack_end(GTK_BOX(heading), gtk_label_new("Click a column title to sort"), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), heading, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), orders_view(desk->orders), TRUE, TRUE, 0);
    GtkWidget *chart = gtk_drawing_area_new();
    gtk_widget_set_size_request(chart, -1, 208);
    /* The handler gets desk itself, not a copy, and reads the totals afresh at each draw. */
    g_signal_connect(chart, "draw", G_CALLBACK(draw_chart), desk);
    gtk_box_pack_start(GTK_BOX(box), chart, FALSE, FALSE, 0);
    return box;
}

static GtkWidget *desk_window(Desk *desk)
{
    GtkWidget *window = gtk_offscreen_window_new();
    /* This is a minimum, not a fixed size: content that needs more makes the window grow, and
       main's size check then fails. */
    gtk_widget_set_size_request(window, WIDTH, HEIGHT);
    GtkWidget *outer = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    GtkWidget *bar = gtk_header_bar_new();
    gtk_header_bar_set_title(GTK_HEADER_BAR(bar), "Orders desk");
    gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(bar), TRUE);
    gtk_box_pack_start(GTK_BOX(outer), bar, FALSE, FALSE, 0);
    GtkWidget *panes = gtk_paned_new(GTK_ORIENTATION_HORIZONTAL);
    /* The form's side does not take extra width, which goes to the list, and neither side may
       shrink below what it needs. */
    gtk_paned_pack1(GTK_PANED(panes), entry_form(desk), FALSE, FALSE);
    gtk_paned_pack2(GTK_PANED(panes), list_side(desk), TRUE, FALSE);
    gtk_box_pack_start(GTK_BOX(outer), panes, TRUE, TRUE, 0);
    GtkWidget *status = gtk_statusbar_new();
    gtk_statusbar_push(GTK_STATUSBAR(status), 0, "Ready");
    gtk_box_pack_start(GTK_BOX(outer), status, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(window), outer);
    return window;
}

/* GTK has painted the offscreen window in its frame clock's paint phase. */
static gboolean note_paint(GtkWidget *window, cairo_t *cr, gpointer data)
{
    (void)window, (void)cr;
    ((Desk *)data)->painted = TRUE;
    return FALSE;
}

/* How many pixels differ from the top-left one: a blank paint has none. */
static long varied_pixels(cairo_surface_t *surface)
{
    /* Cairo may hold back drawing; flushing makes the bytes current before they are read directly. */
    cairo_surface_flush(surface);
    const unsigned char *pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    if (!pixels)
        return 0;
    /* Reading 32 bits per pixel is right only for formats such as ARGB32, which main uses. Rows
       are found by the stride, in bytes, since a row may be longer than its pixels. */
    const uint32_t first = *(const uint32_t *)pixels;
    long varied = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            varied += ((const uint32_t *)(pixels + (size_t)y * stride))[x] != first;
    return varied;
}

int main(int argc, char **argv)
{
    /* Taken before any other work, so that GTK's initialisation, the fetch and the parsing all
       count towards the first paint. */
    const double started = now_ms(CLOCK_MONOTONIC);
    const char *png = NULL, *base = NULL;
    for (int k = 1; k < argc; ++k) {
        if (strcmp(argv[k], "--png") == 0 && k + 1 < argc)
            png = argv[++k];
        else
            base = argv[k];
    }
    if (!base) {
        fprintf(stderr, "usage: peer_gtk [--png FILE] BASE-URL\n");
        return 2;
    }
    /* Unlike gtk_init, this returns when there is no display, so the program can print its own
       message and exit with 1. */
    if (!gtk_init_check(&argc, &argv)) {
        fprintf(stderr, "peer_gtk: no display (run it on an X server, e.g. under xvfb-run)\n");
        return 1;
    }

    Desk desk = {0};
    desk.orders = gtk_list_store_new(N_COLUMNS, G_TYPE_INT, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_INT,
                                     G_TYPE_DOUBLE, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_BOOLEAN, G_TYPE_STRING);
    /* The zeroed buffer lets the first realloc in append act as a plain allocation. */
    Buffer answer = {0};
    curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!fetch_orders(base, &answer) || !parse_answer(answer.data, &desk))
        return 1;
    free(answer.data);

    GtkWidget *window = desk_window(&desk);
    /* Connected after the default handler, so painted is set once the children have been drawn,
       and before the window is shown, so the first paint cannot be missed. */
    g_signal_connect_after(window, "draw", G_CALLBACK(note_paint), &desk);
    gtk_widget_show_all(window);
    /* Each call waits for an event when none is pending, so the loop does not spin while the frame
       clock gets ready. */
    while (!desk.painted)
        gtk_main_iteration();
    /* The surface belongs to the window and must not be destroyed here. */
    cairo_surface_t *painted = gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(window));
    /* Both times are taken before the checks and the PNG, which would otherwise be counted in
       them. */
    const double paint_ms = now_ms(CLOCK_MONOTONIC) - started;
    const double process_ms = process_age_ms();

    /* The checks: every order of the answer is in the store, the totals
     * count the same orders, the window has its size and shows something. */
    int counted = 0;
    for (int k = 0; k < desk.total_rows; ++k)
        counted += desk.totals[k].orders;
    /* With no parent given, this counts the top-level rows, which in a list store are all of them. */
    const int stored = gtk_tree_model_iter_n_children(GTK_TREE_MODEL(desk.orders), NULL);
    GtkAllocation size;
    gtk_widget_get_allocation(window, &size);
    /* The window's surface need not be an image surface, and only those give access to their
       pixels, so it is painted onto one first. */
    cairo_surface_t *image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
    cairo_t *cr = cairo_create(image);
    cairo_set_source_surface(cr, painted, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    const long varied = varied_pixels(image);
    if (png)
        cairo_surface_write_to_png(image, png);
    cairo_surface_destroy(image);

    struct rusage usage;
    /* On Linux ru_maxrss is in kilobytes and is the peak of the whole run so far, including the
       image copied for the checks. */
    getrusage(RUSAGE_SELF, &usage);
    printf("peer: first-paint-ms %.1f\npeer: process-ms %.0f\npeer: peak-rss-kb %ld\n", paint_ms, process_ms,
           usage.ru_maxrss);
    printf("peer: rows %d totals %d size %dx%d varied-pixels %ld\n", stored, counted, size.width, size.height, varied);
    fflush(stdout);
    /* The figures are already printed and flushed when this fails, so a caller must look at the
       exit status before using them. An answer without orders fails too. */
    if (stored != desk.order_rows || stored != counted || stored == 0 || size.width != WIDTH ||
        size.height != HEIGHT || varied == 0) {
        fprintf(stderr, "peer_gtk: the paint is not what was asked for\n");
        return 1;
    }
    return 0;
}
