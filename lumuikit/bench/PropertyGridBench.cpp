// A property grid of 300 rows (three categories of 100) refreshed: every
// row takes a new value and the page is drawn; our grid (on the GTK back
// end) beside a GtkTreeView of the same 300 rows on a GtkTreeStore (three
// parents of 100, expanded), whose users refresh by setting the value
// column of each row (gtk_tree_store_set) and letting the view draw. Our
// side takes its users' road too: SetValue on each row, then the window
// drawn. Texts are made before the clock starts; each round alternates
// between two sets of values so every refresh changes every row. Both sides
// are checked after each run (the last row's value, ink on the page).
// Rounds interleave the sides, alternating which goes first; the medians
// and their ratio are reported, with the build of the 300 rows beside it.
// Run it on a display (xvfb-run).
#include "Cy_BenchKit.h"
#include "Cy_GtkBenchKit.h"

#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lummfc/controlwindows/CommonControlClasses.h"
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

constexpr int kCategories = 3;
constexpr int kRowsEach = 100;
// Value rows only. The three category rows come on top, so both checks expect 303.
constexpr int kRows = kCategories * kRowsEach;
constexpr int kWidth = 320;
constexpr int kHeight = 600;

// Both sides get the same texts: UTF-16 for our grid, UTF-8 for GTK. In the caption arrays index 0
// holds the categories and 1 the rows; in the value arrays the index is the value set.
struct Texts {
    std::vector<std::u16string> captions[2];  // category names, row names
    std::vector<std::string> narrowCaptions[2];
    std::vector<std::u16string> values[2];    // the two value sets
    std::vector<std::string> narrowValues[2];
};

// Widens byte by byte, which is right only for ASCII. A text with other characters would need real
// decoding here.
std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

Texts MakeTexts()
{
    Texts texts;
    for (int c = 0; c < kCategories; ++c) {
        std::string s = "Category " + std::to_string(c);
        texts.narrowCaptions[0].push_back(s);
        texts.captions[0].push_back(Wide(s));
    }
    for (int r = 0; r < kRows; ++r) {
        std::string s = "property" + std::to_string(r);
        texts.narrowCaptions[1].push_back(s);
        texts.captions[1].push_back(Wide(s));
        for (int set = 0; set < 2; ++set) {
            // The sets differ in the first word alone and have equal lengths: row 299 is "value
            // 2093" in set 0 and "other 2093" in set 1.
            std::string v = (set == 0 ? "value " : "other ") + std::to_string(r * 7);
            texts.narrowValues[set].push_back(v);
            texts.values[set].push_back(Wide(v));
        }
    }
    return texts;
}

// The grid is created as a child of the frame, which is declared first and so destroyed last. The
// row pointers are for quick access in the refresh; nothing here deletes through them.
struct Ours {
    CWnd frame;
    CXTPPropertyGrid grid;
    std::vector<CXTPPropertyGridItem*> rows;
};

// Replaces the whole content and always fills in value set 0. The stored row pointers are dropped
// before the grid is emptied, and drawing is off while the rows go in, so the page is drawn for
// the finished list and not along the way.
void BuildOurs(Ours& ours, const Texts& texts)
{
    ours.rows.clear();
    ours.grid.GetGridView().SetRedraw(FALSE);
    ours.grid.ResetContent();
    for (int c = 0; c < kCategories; ++c) {
        CXTPPropertyGridItem* category = ours.grid.AddCategory(texts.captions[0][static_cast<size_t>(c)].c_str());
        for (int r = 0; r < kRowsEach; ++r) {
            // Rows are numbered through all categories: category 2, row 5 is 205. The same index
            // picks the caption, the value and later the row to refresh.
            size_t at = static_cast<size_t>(c * kRowsEach + r);
            ours.rows.push_back(category->AddChildItem(
                new CXTPPropertyGridItem(texts.captions[1][at].c_str(), texts.values[0][at].c_str())));
        }
    }
    ours.grid.GetGridView().SetRedraw(TRUE);
    ours.grid.GetGridView().UpdateWindow();
    cy_bench::gtk::PumpOurs();
}

// Runs after the clock has stopped. It looks at the list, at the last row's value and at the
// pixels, so a run that skipped rows or drew nothing does not pass as a fast one.
void CheckOurs(Ours& ours, const Texts& texts, int set)
{
    if (ours.grid.GetCount() != kRows + kCategories)
        cy_bench::Fail("our grid lists the wrong number of rows");
    if (ours.grid.FindItem(texts.captions[1].back().c_str())->GetValue() != CString(texts.values[set].back()))
        cy_bench::Fail("our last row's value");
    plat::WindowPixels pixels;
    if (!plat::ReadPresentedPixels(ours.grid.GetGridView().GetSafeHwnd(), &pixels) || pixels.width <= 0)
        cy_bench::Fail("our grid presented nothing");
    size_t ink = 0;
    // Pixels are four bytes each, in the order blue, green, red, alpha. One counts as ink when all
    // three colours are below 128; a blank light page stays under the 500 needed.
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4)
        ink += pixels.bgra[i] < 128 && pixels.bgra[i + 1] < 128 && pixels.bgra[i + 2] < 128;
    if (ink < 500)
        cy_bench::Fail("our page shows no rows");
}

double RefreshOurs(Ours& ours, const Texts& texts, int set)
{
    // Setting the values, drawing and pumping are all inside the clock, as drawing is on GTK's
    // side.
    const double ms = cy_bench::Millis([&] {
        for (size_t i = 0; i < ours.rows.size(); ++i)
            ours.rows[i]->SetValue(texts.values[set][i].c_str());
        ours.grid.GetGridView().UpdateWindow();
        cy_bench::gtk::PumpOurs();
    });
    CheckOurs(ours, texts, set);
    return ms;
}

double BuildOursTimed(Ours& ours, const Texts& texts)
{
    const double ms = cy_bench::Millis([&] { BuildOurs(ours, texts); });
    CheckOurs(ours, texts, 0);
    return ms;
}

// The handler runs before the view's own painting. Returning FALSE lets the signal go on to that
// painting; TRUE would stop it and leave the view undrawn.
gboolean NoteDrawn(GtkWidget*, cairo_t*, gpointer drawn)
{
    *static_cast<bool*>(drawn) = true;
    return FALSE;
}

// The address of the drawn flag is handed to the signal, so this object must stay in place while
// the view lives. The iterators stay valid as long as their rows exist, because a GtkTreeStore
// keeps them across changes; BuildGtk renews them with the store.
struct Gtk {
    GtkWidget* window = nullptr;
    GtkWidget* view = nullptr;
    GtkTreeStore* store = nullptr;
    std::vector<GtkTreeIter> rows;
    bool drawn = false;
};

// The flag is cleared before the draw is queued, so an earlier draw cannot end the wait. Each
// iteration blocks until there is an event and returns after its handlers have run, so the
// painting that set the flag is complete. The view must be on a display, or the wait does not end.
void WaitDrawn(Gtk& gtk)
{
    gtk.drawn = false;
    gtk_widget_queue_draw(gtk.view);
    while (!gtk.drawn)
        g_main_context_iteration(nullptr, TRUE);
    cy_bench::gtk::Drain();
}

void MakeGtk(Gtk& gtk)
{
    gtk.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(gtk.window), kWidth, kHeight);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk.view = gtk_tree_view_new();
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(gtk.view), FALSE);
    // Two columns of fixed widths, rows of one height: the road for a list
    // of uniform rows.
    for (int column = 0; column < 2; ++column) {
        GtkTreeViewColumn* c =
            gtk_tree_view_column_new_with_attributes("", gtk_cell_renderer_text_new(), "text", column, nullptr);
        gtk_tree_view_column_set_sizing(c, GTK_TREE_VIEW_COLUMN_FIXED);
        gtk_tree_view_column_set_fixed_width(c, kWidth / 2 - 10);
        gtk_tree_view_append_column(GTK_TREE_VIEW(gtk.view), c);
    }
    // Fixed height mode requires every column to have fixed sizing, so it is switched on only
    // after both columns are in.
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(gtk.view), TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), gtk.view);
    gtk_container_add(GTK_CONTAINER(gtk.window), scrolled);
    gtk_widget_show_all(gtk.window);
    g_signal_connect(gtk.view, "draw", G_CALLBACK(NoteDrawn), &gtk.drawn);
    cy_bench::gtk::Drain();
}

void BuildGtk(Gtk& gtk, const Texts& texts)
{
    // Detaching the model first makes the view give up its reference, so the unref below frees the
    // old store, and it spares the view a notice for each inserted row.
    gtk_tree_view_set_model(GTK_TREE_VIEW(gtk.view), nullptr);
    if (gtk.store != nullptr)
        g_object_unref(gtk.store);
    gtk.store = gtk_tree_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
    gtk.rows.clear();
    for (int c = 0; c < kCategories; ++c) {
        GtkTreeIter parent;
        // Position -1 appends. The column and value pairs follow, ended by another -1; a category
        // fills column 0 alone.
        gtk_tree_store_insert_with_values(gtk.store, &parent, nullptr, -1, 0,
                                          texts.narrowCaptions[0][static_cast<size_t>(c)].c_str(), -1);
        for (int r = 0; r < kRowsEach; ++r) {
            size_t at = static_cast<size_t>(c * kRowsEach + r);
            GtkTreeIter row;
            gtk_tree_store_insert_with_values(gtk.store, &row, &parent, -1, 0, texts.narrowCaptions[1][at].c_str(), 1,
                                              texts.narrowValues[0][at].c_str(), -1);
            gtk.rows.push_back(row);
        }
    }
    // The view takes a reference of its own. The one from gtk_tree_store_new stays with this code
    // until the next build or the end of main.
    gtk_tree_view_set_model(GTK_TREE_VIEW(gtk.view), GTK_TREE_MODEL(gtk.store));
    // A newly set model starts collapsed, so without this only the three categories would be
    // drawn.
    gtk_tree_view_expand_all(GTK_TREE_VIEW(gtk.view));
    WaitDrawn(gtk);
}

void CheckGtk(Gtk& gtk, const Texts& texts, int set)
{
    gchar* value = nullptr;
    // The model returns a copy of the string, which has to be freed here, and only after the
    // comparison.
    gtk_tree_model_get(GTK_TREE_MODEL(gtk.store), &gtk.rows.back(), 1, &value, -1);
    bool same = value != nullptr && texts.narrowValues[set].back() == value;
    g_free(value);
    if (!same)
        cy_bench::Fail("GTK's last row's value");
    int count = 0;
    GtkTreeIter iter;
    // The iterator steps through the top level only; each category adds itself and its children, 3
    // * (1 + 100) = 303.
    for (gboolean ok = gtk_tree_model_get_iter_first(GTK_TREE_MODEL(gtk.store), &iter); ok;
         ok = gtk_tree_model_iter_next(GTK_TREE_MODEL(gtk.store), &iter))
        count += 1 + gtk_tree_model_iter_n_children(GTK_TREE_MODEL(gtk.store), &iter);
    if (count != kRows + kCategories)
        cy_bench::Fail("GTK's row count");
}

double RefreshGtk(Gtk& gtk, const Texts& texts, int set)
{
    const double ms = cy_bench::Millis([&] {
        for (size_t i = 0; i < gtk.rows.size(); ++i)
            gtk_tree_store_set(gtk.store, &gtk.rows[i], 1, texts.narrowValues[set][i].c_str(), -1);
        WaitDrawn(gtk);
    });
    CheckGtk(gtk, texts, set);
    return ms;
}

double BuildGtkTimed(Gtk& gtk, const Texts& texts)
{
    const double ms = cy_bench::Millis([&] { BuildGtk(gtk, texts); });
    CheckGtk(gtk, texts, 0);
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    // The first argument sets the number of rounds. Text that is no number reads as 0 and is
    // raised to 1, so the medians have at least one sample.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    if (!cy_bench::gtk::StartOnGtk(argc, argv, LUMUIKIT_FONT_CONFIG, "property grid bench"))
        return 2;
    lummfc::RegisterCommonControlClasses();
    const Texts texts = MakeTexts();

    Ours ours;
    if (!ours.frame.CreateEx(0, nullptr, u"ours", WS_OVERLAPPED | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr) ||
        !ours.grid.Create(CRect(0, 0, kWidth, kHeight), &ours.frame, 1))
        cy_bench::Fail("our windows");
    ours.grid.ShowHelp(FALSE);
    cy_bench::gtk::PumpOurs();
    // An id of 0 means the frame has no native window, and then the times would not be those of
    // the GTK back end.
    if (plat::GetNativeWindowId(ours.frame.GetSafeHwnd(), nullptr) == 0)
        cy_bench::Fail("our windows are not on the GTK back end");
    Gtk gtk;
    MakeGtk(gtk);

    cy_bench::Samples oursRefresh, gtkRefresh, oursBuild, gtkBuild;
    for (int round = 0; round < rounds; ++round) {
        const int set = (round + 1) % 2;
        // Even rounds build ours first, odd rounds GTK first, so neither side always gets the
        // warmer or colder caches.
        if (round % 2 == 0) {
            oursBuild.values.push_back(BuildOursTimed(ours, texts));
            gtkBuild.values.push_back(BuildGtkTimed(gtk, texts));
        } else {
            gtkBuild.values.push_back(BuildGtkTimed(gtk, texts));
            oursBuild.values.push_back(BuildOursTimed(ours, texts));
        }
        // Two refreshes per round give twice as many refresh samples as build samples: 30 against
        // 15 on each side with the default rounds.
        for (int refresh = 0; refresh < 2; ++refresh) {
            const int values = (set + refresh) % 2 == 0 ? 1 : 0;
            // The order also flips within a round: in round 0 ours goes first in refresh 0 and GTK
            // in refresh 1, in round 1 the other way round.
            if ((round + refresh) % 2 == 0) {
                oursRefresh.values.push_back(RefreshOurs(ours, texts, values));
                gtkRefresh.values.push_back(RefreshGtk(gtk, texts, values));
            } else {
                gtkRefresh.values.push_back(RefreshGtk(gtk, texts, values));
                oursRefresh.values.push_back(RefreshOurs(ours, texts, values));
            }
        }
    }
    std::printf("property grid of %d rows in %d categories, every value refreshed and drawn (%d rounds)\n", kRows,
                kCategories, rounds);
    std::printf("  ours (CXTPPropertyGrid, GTK back end): median %7.2f ms, min %7.2f ms\n", oursRefresh.Median(),
                oursRefresh.Min());
    std::printf("  GtkTreeView on GtkTreeStore:           median %7.2f ms, min %7.2f ms\n", gtkRefresh.Median(),
                gtkRefresh.Min());
    // Below 1 our grid is the faster one.
    std::printf("  ratio ours / GTK (medians): %.2f\n", oursRefresh.Median() / gtkRefresh.Median());
    std::printf("  the 300 rows built and drawn: ours median %7.2f ms, GTK median %7.2f ms (ratio %.2f)\n",
                oursBuild.Median(), gtkBuild.Median(), oursBuild.Median() / gtkBuild.Median());
    // Destroying the window releases the view's hold on the store; the unref then gives up the
    // last one held here.
    gtk_widget_destroy(gtk.window);
    g_object_unref(gtk.store);
    ours.frame.DestroyWindow();
    cy_bench::gtk::PumpOurs();
    return 0;
}
