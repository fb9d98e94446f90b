// The tree-list control beside GTK's tree view.
//
// The same 100,000 rows in three levels (1,000 top items, 9 children each,
// 10 grandchildren each) with two text columns, in a CTreeListCtrl (on the
// GTK back end) and in a GtkTreeView on a GtkTreeStore, in windows of the
// same size, each side on its users' road:
// 1. insert all: ours InsertItem and SetItemText under a held redraw;
//    GTK's gtk_tree_store_insert_with_values into a store the view shows
//    only afterwards (gtk_tree_view_set_model, fixed-height rows);
// 2. expand all: ours Expand of every parent under a held redraw, GTK's
//    gtk_tree_view_expand_all, both with a repaint;
// 3. the item of 10,000 random shown rows: ours GetTreeListItem(row),
//    GTK's gtk_tree_model_get_iter of the same rows' paths;
// 4. a page-down scroll with its repaint: ours SB_PAGEDOWN, GTK's
//    adjustment moved by a page, GTK's view drawn at once.
// Each side is checked after each run (counts, the texts found, the first
// row shown). Rounds interleave the sides, alternating which goes first;
// medians and their ratios are printed. Run it on a display (xvfb-run).
#include "Cy_BenchKit.h"
#include "Cy_GtkBenchKit.h"

#include "lumdesignkit/controls/treelist/CTreeListCtrl.h"
#include "platform/window/WinUser.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tree_list_bench {

// Times four operations on two tree controls that hold the same rows, and prints the medians with
// their ratios. main builds the texts once, then in each round draws one list of random rows and
// hands both to RunOurs and RunGtk, which build their own windows, time the steps in order and
// tear the windows down again. The order matters: lookup and paging work on the tree that the
// expand step has opened. A row number of that expanded tree is the common key: it indexes Texts,
// and PlaceOf turns it into a tree position. Comparisons of counts and texts stay outside the
// timed blocks.
constexpr int kTop = 1000;
constexpr int kChildren = 9;
constexpr int kGrandchildren = 10;
// A child with its grandchildren takes 1 + 10 = 11 rows and a top item with its children 1 + 9 *
// 11 = 100, so 1000 top items give 100,000 rows.
constexpr int kRows = kTop * (1 + kChildren * (1 + kGrandchildren));
constexpr int kLookups = 10000;
constexpr int kWidth = 400;
constexpr int kHeight = 600;

// Row r of the expanded tree as (top, child, grandchild), -1 for none.
struct Place {
    int top, child, grand;
};

// Inverts the depth-first order in which both sides insert, by division alone. Row 137: 137 / 100
// gives top 1 with 37 left; less the top item's own row that is 36, so child 36 / 11 = 3 with 3
// left, and grandchild 3 - 1 = 2. Expects a row from 0 to kRows - 1.
Place PlaceOf(int row)
{
    const int perTop = 1 + kChildren * (1 + kGrandchildren);
    Place p{row / perTop, -1, -1};
    int rest = row % perTop;
    // The first row of each block of 100 is the top item itself, so row 100 is top 1 with no
    // child.
    if (rest == 0)
        return p;
    rest -= 1;
    p.child = rest / (1 + kGrandchildren);
    const int inChild = rest % (1 + kGrandchildren);
    // Remainder 0 is the child's own row, so grand stays -1; the remainders 1 to 10 are
    // grandchildren 0 to 9.
    if (inChild > 0)
        p.grand = inChild - 1;
    return p;
}

// Joins the parts that are present with dots: row 137 becomes "Item 1.3.2" and row 100 just "Item
// 1". The loop can stop at the first -1 because a place without a child has no grandchild either.
std::string NameOf(const Place& p)
{
    std::string s = "Item ";
    s += std::to_string(p.top);
    for (int part : {p.child, p.grand}) {
        if (part < 0)
            break;
        s += '.';
        s += std::to_string(part);
    }
    return s;
}

// Both vectors hold two entries a row, the name of row r at 2 * r and its value at 2 * r + 1, so
// "Value 137" is at 275. Both Run functions rely on this layout when they insert and when they
// check.
struct Texts {
    std::vector<std::string> narrow;  // name, value by row of the expanded tree
    std::vector<std::u16string> wide;
};

// Makes the narrow and the wide form up front, so that neither side pays for building or
// converting strings while it is timed.
Texts MakeTexts()
{
    Texts t;
    for (int r = 0; r < kRows; ++r) {
        const std::string name = NameOf(PlaceOf(r));
        const std::string value = "Value " + std::to_string(r);
        for (const std::string& s : {name, value}) {
            t.narrow.push_back(s);
            // Widening char by char is enough because the texts are plain ASCII.
            t.wide.emplace_back(s.begin(), s.end());
        }
    }
    return t;
}

// Milliseconds of one side in one round, one field for each timed step.
struct Times {
    double insert = 0;
    double expand = 0;
    double lookup = 0;
    double page = 0;
};

// Runs the four steps on a fresh CTreeListCtrl in its own frame. rows must hold row numbers of the
// fully expanded tree, as they are looked up only after everything is open.
Times RunOurs(const Texts& texts, const std::vector<int>& rows)
{
    HWND frame = cy_bench::gtk::MakePaintNothingFrame(u"TreeListBenchFrame", kWidth, kHeight);
    auto* list = new CTreeListCtrl();
    if (!frame || !list->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), CWnd::FromHandle(frame), 1))
        cy_bench::Fail("our windows");
    list->SetStyle(TLC_TREE | TLC_LINES | TLC_BUTTONS | TLC_HEADER);
    list->InsertColumn(u"Name", 0x00104144, 200);
    list->InsertColumn(u"Value", 0x00104144, 150);
    cy_bench::gtk::PumpOurs();
    // Collects the 1,000 top items and 9,000 children, the only items that have something to
    // expand.
    std::vector<CTreeListItem*> parents;
    Times times;
    times.insert = cy_bench::Millis([&] {
        // Holds painting back during the 100,000 inserts. The repaint follows inside the same
        // timed block, so its cost still counts.
        list->CWnd::SetRedraw(FALSE);
        // Moves on by two for each item. As the loops insert depth first, it stays at twice the
        // row number the item will have once the tree is expanded.
        size_t at = 0;
        for (int t = 0; t < kTop; ++t) {
            CTreeListItem* top = list->InsertItem(texts.wide[at].c_str());
            list->SetItemText(top, texts.wide[at + 1].c_str(), 1);
            at += 2;
            parents.push_back(top);
            for (int c = 0; c < kChildren; ++c) {
                CTreeListItem* child = list->InsertItem(texts.wide[at].c_str(), top);
                list->SetItemText(child, texts.wide[at + 1].c_str(), 1);
                at += 2;
                parents.push_back(child);
                for (int g = 0; g < kGrandchildren; ++g, at += 2) {
                    CTreeListItem* grand = list->InsertItem(texts.wide[at].c_str(), child);
                    list->SetItemText(grand, texts.wide[at + 1].c_str(), 1);
                }
            }
        }
        list->CWnd::SetRedraw(TRUE);
        list->UpdateWindow();
        cy_bench::gtk::PumpOurs();
    });
    // Nothing is expanded yet, so the control must count all rows but show only the top items.
    if (list->GetCount() != kRows || list->GetVisibleCount() != kTop)
        cy_bench::Fail("our counts after inserting");
    times.expand = cy_bench::Millis([&] {
        list->CWnd::SetRedraw(FALSE);
        // A parent stands before its children in this list, so each Expand acts on an item whose
        // ancestors are already open.
        for (CTreeListItem* parent : parents)
            list->Expand(parent, TLE_EXPAND);
        list->CWnd::SetRedraw(TRUE);
        list->UpdateWindow();
        cy_bench::gtk::PumpOurs();
    });
    if (list->GetVisibleCount() != kRows)
        cy_bench::Fail("our shown rows after expanding");
    // Sized before the timing starts, so the timed loop stores pointers without allocating.
    std::vector<CTreeListItem*> found(rows.size());
    times.lookup = cy_bench::Millis([&] {
        for (size_t i = 0; i < rows.size(); ++i)
            found[i] = list->GetTreeListItem(rows[i]);
    });
    // Checks a sample only: with 10,000 lookups a step of 997 tests 11 of them, at 0, 997 and so
    // on to 9970. The value column is compared because its text contains the row number and so is
    // different for each row.
    for (size_t i = 0; i < rows.size(); i += 997)
        if (!found[i] || std::u16string(list->GetItemText(found[i], 1)) != texts.wide[size_t(rows[i]) * 2 + 1])
            cy_bench::Fail("our item of a row");
    SCROLLINFO info{};
    // GetScrollInfo needs the structure's size filled in before the call.
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(list->m_hWnd, SB_VERT, &info);
    // Read before the scroll: the view starts at row 0, so after one page down the first row shown
    // must equal the page size.
    const int page = static_cast<int>(info.nPage);
    times.page = cy_bench::Millis([&] {
        list->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        list->UpdateWindow();
        cy_bench::gtk::PumpOurs();
    });
    if (list->GetTopIndex() != page)
        cy_bench::Fail("our first row after a page");
    // The control goes first, while its parent frame still exists.
    delete list;
    DestroyWindow(frame);
    cy_bench::gtk::PumpOurs();
    return times;
}

// Runs the same steps on a GtkTreeView. It draws into an image surface with direct calls, so
// layout and painting happen inside the timed blocks and do not wait for the main loop.
Times RunGtk(const Texts& texts, const std::vector<int>& rows)
{
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    GtkWidget* view = gtk_tree_view_new();
    const char* titles[2] = {"Name", "Value"};
    const int widths[2] = {200, 150};
    for (int c = 0; c < 2; ++c) {
        GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
        GtkTreeViewColumn* column = gtk_tree_view_column_new_with_attributes(titles[c], renderer, "text", c, nullptr);
        // Fixed-height mode requires fixed sizing on every column, so this has to be done before
        // the mode is switched on below.
        gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
        gtk_tree_view_column_set_fixed_width(column, widths[c]);
        gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
    }
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(view), TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), view);
    gtk_container_add(GTK_CONTAINER(window), scrolled);
    gtk_widget_show_all(window);
    // Lets GTK show and lay out the window first; the surface below takes its size from the view's
    // allocation.
    cy_bench::gtk::Drain();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, gtk_widget_get_allocated_width(view),
                                                          gtk_widget_get_allocated_height(view));
    cairo_t* cr = cairo_create(surface);
    GtkTreeStore* store = nullptr;
    Times times;
    times.insert = cy_bench::Millis([&] {
        store = gtk_tree_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
        size_t at = 0;
        // Position -1 appends, and the last -1 ends the column list. Passing the values with the
        // insert fills a row in one step, so it is never in the store empty.
        const auto add = [&](GtkTreeIter* parent, GtkTreeIter* iter) {
            gtk_tree_store_insert_with_values(store, iter, parent, -1, 0, texts.narrow[at].c_str(), 1,
                                              texts.narrow[at + 1].c_str(), -1);
            at += 2;
        };
        for (int t = 0; t < kTop; ++t) {
            // GtkTreeStore iterators stay valid while rows are added, so top and child can serve
            // as parents throughout the inner loops.
            GtkTreeIter top;
            add(nullptr, &top);
            for (int c = 0; c < kChildren; ++c) {
                GtkTreeIter child;
                add(&top, &child);
                for (int g = 0; g < kGrandchildren; ++g) {
                    GtkTreeIter grand;
                    add(&child, &grand);
                }
            }
        }
        // The view takes its own reference to the store; the one from gtk_tree_store_new is kept
        // for the lookups and released at the end.
        gtk_tree_view_set_model(GTK_TREE_VIEW(view), GTK_TREE_MODEL(store));
        // Does the pending layout now. Otherwise it would be left to the main loop and fall
        // outside the measured time.
        gtk_container_check_resize(GTK_CONTAINER(window));
        gtk_widget_draw(view, cr);
    });
    times.expand = cy_bench::Millis([&] {
        gtk_tree_view_expand_all(GTK_TREE_VIEW(view));
        gtk_container_check_resize(GTK_CONTAINER(window));
        gtk_widget_draw(view, cr);
    });
    // Paths are built before the clock starts, so that the lookup measures only the step from path
    // to iterator.
    std::vector<GtkTreePath*> paths;
    for (int row : rows) {
        const Place p = PlaceOf(row);
        // The index list ends at -1, so its length gives the depth: row 137 becomes the path 1, 3,
        // 2 and row 100 just 1.
        paths.push_back(p.child < 0   ? gtk_tree_path_new_from_indices(p.top, -1)
                        : p.grand < 0 ? gtk_tree_path_new_from_indices(p.top, p.child, -1)
                                      : gtk_tree_path_new_from_indices(p.top, p.child, p.grand, -1));
    }
    std::vector<GtkTreeIter> found(rows.size());
    times.lookup = cy_bench::Millis([&] {
        for (size_t i = 0; i < rows.size(); ++i)
            if (!gtk_tree_model_get_iter(GTK_TREE_MODEL(store), &found[i], paths[i]))
                cy_bench::Fail("GTK's iter of a path");
    });
    // The same sample and the same column as on our side.
    for (size_t i = 0; i < rows.size(); i += 997) {
        gchar* value = nullptr;
        gtk_tree_model_get(GTK_TREE_MODEL(store), &found[i], 1, &value, -1);
        // The null test comes first because a std::string cannot be compared with a null pointer.
        if (!value || texts.narrow[size_t(rows[i]) * 2 + 1] != value)
            cy_bench::Fail("GTK's row of a path");
        // gtk_tree_model_get returns a copy of the string, which the caller has to free.
        g_free(value);
    }
    for (GtkTreePath* path : paths)
        gtk_tree_path_free(path);
    GtkAdjustment* vertical = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view));
    // If all rows fitted on one page there would be nothing to scroll, and the paging time would
    // mean nothing.
    if (gtk_adjustment_get_upper(vertical) <= gtk_adjustment_get_page_size(vertical))
        cy_bench::Fail("GTK's rows after expanding");
    times.page = cy_bench::Millis([&] {
        // The adjustment limits the value to upper minus page size, so a page step cannot run past
        // the end.
        gtk_adjustment_set_value(vertical, gtk_adjustment_get_value(vertical) + gtk_adjustment_get_page_size(vertical));
        gtk_widget_draw(view, cr);
    });
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    gtk_widget_destroy(window);
    // Gives up our own reference, after the window and the view's reference have gone.
    g_object_unref(store);
    cy_bench::gtk::Drain();
    return times;
}

}  // namespace tree_list_bench

int main(int argc, char** argv)
{
    namespace bench = tree_list_bench;
    // The first argument is the number of rounds. Without one it is 5, and text that is no number,
    // zero or a negative value gives 1.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (!cy_bench::gtk::StartOnGtk(argc, argv, LUM_DESIGNKIT_FONT_CONFIG, "tree-list bench"))
        return 2;
    const bench::Texts texts = bench::MakeTexts();
    // A fixed seed makes each run draw the same rows with the same C library, so that runs can be
    // compared.
    std::srand(155);
    cy_bench::Samples oursInsert, gtkInsert, oursExpand, gtkExpand, oursLookup, gtkLookup, oursPage, gtkPage;
    for (int round = 0; round < rounds; ++round) {
        // Drawn anew for each round but shared by both sides, so they look up the same items. A
        // row may occur more than once.
        std::vector<int> rows;
        for (int i = 0; i < bench::kLookups; ++i)
            rows.push_back(std::rand() % bench::kRows);
        bench::Times ours, gtk;
        // Even rounds start with our side and odd ones with GTK, so that neither always gains from
        // going second. With five rounds ours goes first three times.
        if (round % 2 == 0) {
            ours = bench::RunOurs(texts, rows);
            gtk = bench::RunGtk(texts, rows);
        } else {
            gtk = bench::RunGtk(texts, rows);
            ours = bench::RunOurs(texts, rows);
        }
        oursInsert.values.push_back(ours.insert);
        gtkInsert.values.push_back(gtk.insert);
        oursExpand.values.push_back(ours.expand);
        gtkExpand.values.push_back(gtk.expand);
        oursLookup.values.push_back(ours.lookup);
        gtkLookup.values.push_back(gtk.lookup);
        oursPage.values.push_back(ours.page);
        gtkPage.values.push_back(gtk.page);
    }
    std::printf("tree-list of %d rows in three levels x 2 text columns beside GtkTreeView (%d rounds)\n",
                bench::kRows, rounds);
    // The ratio is that of the two medians, not a median of each round's ratios. Medians of 8 ms
    // and 10 ms print 0.80, and a value below 1 means our side was quicker.
    const auto line = [](const char* what, cy_bench::Samples& ours, cy_bench::Samples& gtk) {
        std::printf("  %-30s ours %8.2f ms, GTK %8.2f ms, ratio %.2f (goal at most 1.00)\n", what, ours.Median(),
                    gtk.Median(), ours.Median() / gtk.Median());
    };
    line("insert all:", oursInsert, gtkInsert);
    line("expand all:", oursExpand, gtkExpand);
    line("item of 10,000 random rows:", oursLookup, gtkLookup);
    line("page down and repaint:", oursPage, gtkPage);
    return 0;
}
