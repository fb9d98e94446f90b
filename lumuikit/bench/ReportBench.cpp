// The report beside GTK: 100,000 records of three text cells made,
// populated and drawn, then pages scrolled: our report control (on the GTK
// back end) beside a GtkTreeView on a GtkListStore doing what its users
// would (gtk_list_store_insert_with_values into a store the view does not
// show yet, then gtk_tree_view_set_model; fixed-height rows; a page scroll
// by the vertical adjustment, the view then drawn at once). Our side takes its users' road too: records
// and items made with new, added to the records, Populate; a page scroll
// is the scroll bar's SB_PAGEDOWN. Each side runs until its frame is
// drawn. Texts are made before the clock starts. Both sides are checked
// after each run (row counts, the first visible row after the scrolls,
// ink on our page). Rounds interleave the sides, alternating which goes
// first; the medians and their ratios are reported. Run it on a display
// (xvfb-run).
#include "Cy_BenchKit.h"
#include "Cy_GtkBenchKit.h"

#include "lumuikit/report/CXTPReportControl.h"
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

constexpr int kRecords = 100000;
constexpr int kColumns = 3;
constexpr int kPages = 10;
constexpr int kWidth = 480;
constexpr int kHeight = 600;

struct Texts {
    std::vector<std::u16string> wide;
    std::vector<std::string> narrow;
};

Texts MakeTexts()
{
    Texts texts;
    texts.wide.reserve(static_cast<size_t>(kRecords) * kColumns);
    texts.narrow.reserve(static_cast<size_t>(kRecords) * kColumns);
    for (int r = 0; r < kRecords; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const std::string s = c == 0 ? "Record " + std::to_string(r)
                                         : "Cell " + std::to_string(r) + "." + std::to_string(c);
            texts.narrow.push_back(s);
            texts.wide.emplace_back(s.begin(), s.end());
        }
    return texts;
}

struct Times {
    double populate = 0;
    double scroll = 0;
    double scrollFrameClock = 0;  // GTK: until the frame clock drew it
};

Times RunOurs(const Texts& texts)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!GetClassInfoExW(nullptr, u"LumReportBenchFrame", &wc)) {
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &cy_bench::gtk::PaintNothingFrameProc;
        wc.lpszClassName = u"LumReportBenchFrame";
        RegisterClassExW(&wc);
    }
    HWND frame = CreateWindowExW(0, u"LumReportBenchFrame", u"ours", WS_OVERLAPPED | WS_VISIBLE, 0, 0, kWidth,
                                 kHeight, nullptr, nullptr, nullptr, nullptr);
    auto* report = new CXTPReportControl();
    if (!frame || !report->Create(WS_VISIBLE, CRect(0, 0, kWidth, kHeight), CWnd::FromHandle(frame), 1))
        cy_bench::Fail("our windows");
    report->GetReportHeader()->SetAutoColumnSizing(FALSE);
    report->AddColumn(new CXTPReportColumn(0, u"Name", 160, FALSE));
    report->AddColumn(new CXTPReportColumn(1, u"First", 140, FALSE));
    report->AddColumn(new CXTPReportColumn(2, u"Second", 140, FALSE));
    cy_bench::gtk::PumpOurs();
    // An X window behind the frame: the GTK back end, not the headless one.
    if (plat::GetNativeWindowId(frame, nullptr) == 0)
        cy_bench::Fail("our windows are not on the GTK back end");
    Times times;
    times.populate = cy_bench::Millis([&] {
        CXTPReportRecords* records = report->GetRecords();
        records->Reserve(kRecords);
        size_t at = 0;
        for (int r = 0; r < kRecords; ++r) {
            auto* record = new CXTPReportRecord();
            for (int c = 0; c < kColumns; ++c)
                record->AddItem(new CXTPReportRecordItemText(texts.wide[at++].c_str()));
            records->Add(record);
        }
        report->Populate();
        report->UpdateWindow();
        cy_bench::gtk::PumpOurs();
    });
    if (report->GetRows()->GetCount() != kRecords)
        cy_bench::Fail("our row count");
    const int page = report->GetReportAreaRows();
    plat::WindowPixels before;
    if (!plat::ReadPresentedPixels(report->m_hWnd, &before))
        cy_bench::Fail("our report presented nothing");
    times.scroll = cy_bench::Millis([&] {
        for (int i = 0; i < kPages; ++i) {
            report->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
            report->UpdateWindow();
            cy_bench::gtk::PumpOurs();
        }
    }) / kPages;
    if (report->GetTopRowIndex() != page * kPages)
        cy_bench::Fail("our first visible row");
    plat::WindowPixels pixels;
    if (!plat::ReadPresentedPixels(report->m_hWnd, &pixels) || pixels.width <= 0)
        cy_bench::Fail("our report presented nothing");
    // The page shown is another one, and it shows rows: dark text on the white.
    if (pixels.bgra == before.bgra)
        cy_bench::Fail("our scrolled page was not presented");
    size_t ink = 0;
    for (size_t i = 0; i + 3 < pixels.bgra.size(); i += 4)
        ink += pixels.bgra[i] < 128 && pixels.bgra[i + 1] < 128 && pixels.bgra[i + 2] < 128;
    if (ink < 500)
        cy_bench::Fail("our page shows no rows");
    delete report;
    DestroyWindow(frame);
    cy_bench::gtk::PumpOurs();
    return times;
}

gboolean NoteDrawn(GtkWidget*, cairo_t*, gpointer drawn)
{
    *static_cast<bool*>(drawn) = true;
    return FALSE;
}

void DrawNow(GtkWidget* view, bool& drawn)
{
    drawn = false;
    gtk_widget_queue_draw(view);
    while (!drawn)
        g_main_context_iteration(nullptr, TRUE);
    cy_bench::gtk::Drain();
}

Times RunGtk(const Texts& texts)
{
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    GtkWidget* view = gtk_tree_view_new();
    const char* titles[kColumns] = {"Name", "First", "Second"};
    const int widths[kColumns] = {160, 140, 140};
    for (int c = 0; c < kColumns; ++c) {
        GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
        GtkTreeViewColumn* column = gtk_tree_view_column_new_with_attributes(titles[c], renderer, "text", c, nullptr);
        // Large models' road: fixed sizing and fixed-height rows.
        gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
        gtk_tree_view_column_set_fixed_width(column, widths[c]);
        gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
    }
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(view), TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), view);
    gtk_container_add(GTK_CONTAINER(window), scrolled);
    gtk_widget_show_all(window);
    cy_bench::gtk::Drain();
    bool drawn = false;
    g_signal_connect(view, "draw", G_CALLBACK(NoteDrawn), &drawn);
    GtkListStore* store = nullptr;
    Times times;
    times.populate = cy_bench::Millis([&] {
        store = gtk_list_store_new(kColumns, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING);
        size_t at = 0;
        for (int r = 0; r < kRecords; ++r) {
            GtkTreeIter iter;
            gtk_list_store_insert_with_values(store, &iter, -1, 0, texts.narrow[at].c_str(), 1,
                                              texts.narrow[at + 1].c_str(), 2, texts.narrow[at + 2].c_str(), -1);
            at += kColumns;
        }
        gtk_tree_view_set_model(GTK_TREE_VIEW(view), GTK_TREE_MODEL(store));
        DrawNow(view, drawn);
    });
    if (gtk_tree_model_iter_n_children(GTK_TREE_MODEL(store), nullptr) != kRecords)
        cy_bench::Fail("GTK's row count");
    GtkAdjustment* vertical = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view));
    const double start = gtk_adjustment_get_value(vertical);
    const auto pageDown = [&] {
        gtk_adjustment_set_value(vertical, gtk_adjustment_get_value(vertical) + gtk_adjustment_get_page_size(vertical));
    };
    // The frame clock paces GTK's own drawing (a frame every 16 ms or so),
    // which measures the pace more than the work; the ratio takes the view
    // drawn at once (gtk_widget_draw into an image of the view's size), the
    // work alone, and the paced figure is shown beside it.
    times.scrollFrameClock = cy_bench::Millis([&] {
        for (int i = 0; i < kPages; ++i) {
            pageDown();
            DrawNow(view, drawn);
        }
    }) / kPages;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, gtk_widget_get_allocated_width(view),
                                                          gtk_widget_get_allocated_height(view));
    cairo_t* cr = cairo_create(surface);
    times.scroll = cy_bench::Millis([&] {
        for (int i = 0; i < kPages; ++i) {
            pageDown();
            gtk_widget_draw(view, cr);
        }
    }) / kPages;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (gtk_adjustment_get_value(vertical) <= start)
        cy_bench::Fail("GTK did not scroll");
    GtkTreePath* first = nullptr;
    GtkTreePath* last = nullptr;
    if (!gtk_tree_view_get_visible_range(GTK_TREE_VIEW(view), &first, &last))
        cy_bench::Fail("GTK's visible range");
    // Twenty pages of at least ten rows each lie above the first shown.
    if (gtk_tree_path_get_indices(first)[0] < 2 * kPages * 10)
        cy_bench::Fail("GTK's first visible row");
    gtk_tree_path_free(first);
    gtk_tree_path_free(last);
    gtk_widget_destroy(window);
    g_object_unref(store);
    cy_bench::gtk::Drain();
    return times;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    if (!cy_bench::gtk::StartOnGtk(argc, argv, LUMUIKIT_FONT_CONFIG, "report bench"))
        return 2;
    lummfc::RegisterCommonControlClasses();
    const Texts texts = MakeTexts();
    cy_bench::Samples oursPopulate, gtkPopulate, oursScroll, gtkScroll, gtkScrollPaced;
    for (int round = 0; round < rounds; ++round) {
        Times ours, gtk;
        if (round % 2 == 0) {
            ours = RunOurs(texts);
            gtk = RunGtk(texts);
        } else {
            gtk = RunGtk(texts);
            ours = RunOurs(texts);
        }
        oursPopulate.values.push_back(ours.populate);
        gtkPopulate.values.push_back(gtk.populate);
        oursScroll.values.push_back(ours.scroll);
        gtkScroll.values.push_back(gtk.scroll);
        gtkScrollPaced.values.push_back(gtk.scrollFrameClock);
    }
    std::printf("report of %d records x %d text cells (%d rounds)\n", kRecords, kColumns, rounds);
    std::printf("  made, populated and drawn: ours %8.1f ms (min %8.1f), GTK %8.1f ms (min %8.1f)\n",
                oursPopulate.Median(), oursPopulate.Min(), gtkPopulate.Median(), gtkPopulate.Min());
    std::printf("    ratio ours / GTK (medians): %.2f (goal at most 1.50)\n",
                oursPopulate.Median() / gtkPopulate.Median());
    std::printf("  a page scrolled and drawn: ours %8.2f ms (min %8.2f), GTK drawn at once %8.2f ms (min %8.2f)\n",
                oursScroll.Median(), oursScroll.Min(), gtkScroll.Median(), gtkScroll.Min());
    std::printf("    (GtkTreeView until its frame clock drew it: %8.2f ms)\n", gtkScrollPaced.Median());
    std::printf("    ratio ours / GTK (medians): %.2f (goal at most 1.50)\n", oursScroll.Median() / gtkScroll.Median());
    return 0;
}
