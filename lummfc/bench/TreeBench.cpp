// 100,000 tree items (1,000 top items of 99 children each) inserted, every
// top item expanded and the page at item 500's 50th child scrolled to and
// drawn: our tree view ("SysTreeView32" on the GTK back end) beside a
// GtkTreeView on a GtkTreeStore doing what its users would
// (gtk_tree_store_insert_with_values into a store the view does not show
// yet, gtk_tree_view_expand_all, gtk_tree_view_scroll_to_cell), each until
// its frame is drawn. Our side takes its users' road too: WM_SETREDRAW off
// around the inserts, TVM_EXPAND per top item, TVM_SELECTITEM with
// TVGN_FIRSTVISIBLE. Texts are made before the clock starts. Both sides
// are checked after each run (item counts, the first visible row). Rounds
// interleave the sides, alternating which goes first; the medians and
// their ratio are reported. Run it on a display (xvfb-run).
#include "Cy_BenchKit.h"
#include "Cy_GtkBenchKit.h"

#include "lummfc/controlwindows/CommonControlClasses.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtk/gtk.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kTops = 1000;
constexpr int kChildren = 99;
constexpr int kTargetTop = 500;
constexpr int kTargetChild = 49;
constexpr int kWidth = 320;
constexpr int kHeight = 600;

struct Texts {
    std::vector<std::u16string> wide;
    std::vector<std::string> narrow;
};

Texts MakeTexts()
{
    Texts texts;
    for (int top = 0; top < kTops; ++top)
        for (int child = -1; child < kChildren; ++child) {
            const std::string s = child < 0 ? "Folder " + std::to_string(top)
                                            : "Item " + std::to_string(top) + "." + std::to_string(child);
            texts.narrow.push_back(s);
            texts.wide.emplace_back(s.begin(), s.end());
        }
    return texts;
}

double RunOurs(const Texts& texts, bool holdRedraw)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!GetClassInfoExW(nullptr, u"LumTreeBenchFrame", &wc)) {
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &cy_bench::gtk::PaintNothingFrameProc;
        wc.lpszClassName = u"LumTreeBenchFrame";
        RegisterClassExW(&wc);
    }
    HWND frame = CreateWindowExW(0, u"LumTreeBenchFrame", u"ours", WS_OVERLAPPED | WS_VISIBLE, 0, 0, kWidth, kHeight,
                                 nullptr, nullptr, nullptr, nullptr);
    HWND tree = CreateWindowExW(0, WC_TREEVIEWW, u"", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                                0, 0, kWidth, kHeight, frame, nullptr, nullptr, nullptr);
    if (!frame || !tree)
        cy_bench::Fail("our windows");
    cy_bench::gtk::PumpOurs();
    // An X window behind the frame: the GTK back end, not the headless one.
    if (plat::GetNativeWindowId(frame, nullptr) == 0)
        cy_bench::Fail("our windows are not on the GTK back end");
    std::vector<HTREEITEM> tops;
    tops.reserve(kTops);
    HTREEITEM target = nullptr;
    const double ms = cy_bench::Millis([&] {
        if (holdRedraw)
            SendMessageW(tree, WM_SETREDRAW, FALSE, 0);
        size_t at = 0;
        for (int top = 0; top < kTops; ++top) {
            TVINSERTSTRUCTW insert{};
            insert.hParent = TVI_ROOT;
            insert.hInsertAfter = TVI_LAST;
            insert.item.mask = TVIF_TEXT;
            insert.item.pszText = const_cast<LPWSTR>(texts.wide[at++].c_str());
            HTREEITEM parent = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
            tops.push_back(parent);
            insert.hParent = parent;
            for (int child = 0; child < kChildren; ++child) {
                insert.item.pszText = const_cast<LPWSTR>(texts.wide[at++].c_str());
                HTREEITEM item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
                if (top == kTargetTop && child == kTargetChild)
                    target = item;
            }
        }
        if (holdRedraw)
            SendMessageW(tree, WM_SETREDRAW, TRUE, 0);
        for (HTREEITEM top : tops)
            SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(top));
        SendMessageW(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(target));
        UpdateWindow(tree);
        cy_bench::gtk::PumpOurs();
    });
    if (SendMessageW(tree, TVM_GETCOUNT, 0, 0) != kTops * (kChildren + 1))
        cy_bench::Fail("our item count");
    if (reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0)) != target)
        cy_bench::Fail("our first visible row");
    plat::WindowPixels pixels;
    if (!plat::ReadPresentedPixels(tree, &pixels) || pixels.width != kWidth)
        cy_bench::Fail("our tree presented nothing");
    // The page shows rows: ink (lines, buttons, text) on the white.
    size_t ink = 0;
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4)
        ink += pixels.bgra[i] < 128 && pixels.bgra[i + 1] < 128 && pixels.bgra[i + 2] < 128;
    if (ink < 500)
        cy_bench::Fail("our page shows no rows");
    DestroyWindow(frame);
    cy_bench::gtk::PumpOurs();
    return ms;
}

gboolean NoteDrawn(GtkWidget*, cairo_t*, gpointer drawn)
{
    *static_cast<bool*>(drawn) = true;
    return FALSE;
}

double RunGtk(const Texts& texts)
{
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    GtkWidget* view = gtk_tree_view_new();
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
    GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
    GtkTreeViewColumn* column = gtk_tree_view_column_new_with_attributes("", renderer, "text", 0, nullptr);
    // Large models' road: rows of one height, laid out without measuring
    // each (fixed sizing, fixed-height mode).
    gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(column, kWidth - 20);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(view), TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), view);
    gtk_container_add(GTK_CONTAINER(window), scrolled);
    gtk_widget_show_all(window);
    cy_bench::gtk::Drain();
    bool drawn = false;
    g_signal_connect(view, "draw", G_CALLBACK(NoteDrawn), &drawn);
    GtkTreeStore* store = nullptr;
    const double ms = cy_bench::Millis([&] {
        store = gtk_tree_store_new(1, G_TYPE_STRING);
        size_t at = 0;
        for (int top = 0; top < kTops; ++top) {
            GtkTreeIter parent;
            gtk_tree_store_insert_with_values(store, &parent, nullptr, -1, 0, texts.narrow[at++].c_str(), -1);
            for (int child = 0; child < kChildren; ++child) {
                GtkTreeIter item;
                gtk_tree_store_insert_with_values(store, &item, &parent, -1, 0, texts.narrow[at++].c_str(), -1);
            }
        }
        gtk_tree_view_set_model(GTK_TREE_VIEW(view), GTK_TREE_MODEL(store));
        gtk_tree_view_expand_all(GTK_TREE_VIEW(view));
        GtkTreePath* path = gtk_tree_path_new_from_indices(kTargetTop, kTargetChild, -1);
        gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(view), path, nullptr, TRUE, 0.0F, 0.0F);
        gtk_tree_path_free(path);
        drawn = false;
        gtk_widget_queue_draw(view);
        while (!drawn)
            g_main_context_iteration(nullptr, TRUE);
        cy_bench::gtk::Drain();
    });
    int count = gtk_tree_model_iter_n_children(GTK_TREE_MODEL(store), nullptr);
    GtkTreeIter iter;
    for (gboolean ok = gtk_tree_model_get_iter_first(GTK_TREE_MODEL(store), &iter); ok;
         ok = gtk_tree_model_iter_next(GTK_TREE_MODEL(store), &iter))
        count += gtk_tree_model_iter_n_children(GTK_TREE_MODEL(store), &iter);
    if (count != kTops * (kChildren + 1))
        cy_bench::Fail("GTK's item count");
    GtkTreePath* first = nullptr;
    GtkTreePath* last = nullptr;
    if (!gtk_tree_view_get_visible_range(GTK_TREE_VIEW(view), &first, &last))
        cy_bench::Fail("GTK's visible range");
    GtkTreePath* wanted = gtk_tree_path_new_from_indices(kTargetTop, kTargetChild, -1);
    if (gtk_tree_path_compare(first, wanted) != 0)
        cy_bench::Fail("GTK's first visible row");
    gtk_tree_path_free(wanted);
    gtk_tree_path_free(first);
    gtk_tree_path_free(last);
    gtk_widget_destroy(window);
    g_object_unref(store);
    cy_bench::gtk::Drain();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    if (!cy_bench::gtk::StartOnGtk(argc, argv, LUMMFC_FONT_CONFIG, "tree bench"))
        return 2;
    lummfc::RegisterCommonControlClasses();
    const Texts texts = MakeTexts();
    cy_bench::Samples ours, gtk, oursPainting;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            ours.values.push_back(RunOurs(texts, true));
            gtk.values.push_back(RunGtk(texts));
        } else {
            gtk.values.push_back(RunGtk(texts));
            ours.values.push_back(RunOurs(texts, true));
        }
        // Beside the ratio: the same without holding the redraw, which a
        // careless caller does; inserts must not lay the tree out.
        oursPainting.values.push_back(RunOurs(texts, false));
    }
    std::printf("tree of %d items, inserted, expanded, a page scrolled and drawn (%d rounds)\n", kTops * (kChildren + 1),
                rounds);
    std::printf("  ours (SysTreeView32, GTK back end): median %8.1f ms, min %8.1f ms\n", ours.Median(), ours.Min());
    std::printf("  GtkTreeView on GtkTreeStore:        median %8.1f ms, min %8.1f ms\n", gtk.Median(), gtk.Min());
    std::printf("  ratio ours / GTK (medians): %.2f (goal at most 1.50)\n", ours.Median() / gtk.Median());
    std::printf("  ours without WM_SETREDRAW around the inserts: median %8.1f ms\n", oursPainting.Median());
    return 0;
}
