// The cost of a frame of a large grid: a 1280 x 800 grid of 20 columns
// over 10,000 and 1,000,000 bound rows in a window of the headless window
// layer, beside what the same frame costs drawn otherwise.
//
//   paint   the grid repainted through the window's paint road
//   line    one line step of the vertical bar, then the repaint
//   page    one page step of the bar, then the repaint
//   thumb   the thumb dragged to a random row, then the repaint
//   plain   the painter drawing the same visible cells' lines and texts
//           into a back buffer of the grid's size, straight through the
//           rasteriser
//   gtk     a GtkTreeView of 20 fixed-width columns over a GtkListStore of
//           the same strings, scrolled to a random row and drawn into an
//           offscreen cairo image surface (needs a display: run it under
//           Xvfb; without one the row is left out)
//
// The dataset has two text columns, the row number and "row <n>"; the
// grid's cells take them in turn. Before any time counts: after a thumb
// drag to row r the grid's top row is r and its first cells show r's
// texts; n line steps move the top row n rows; the tree view's first
// visible row after a scroll is the row asked for (or, far down, the one
// above it, shown in part). Printed per row count: min and median per
// operation, the ratio to the plain drawing, and the heap allocations one
// thumb step and repaint to row 5,000 makes; then the goals: a scroll
// step and its paint under 16.7 ms, within 1.5 times the plain drawing,
// 10,000 against 1,000,000 rows within 10 % (by the fastest runs), and
// allocations not growing with the rows.
//
//   lumsheet_paint_bench [rounds]
#include "GridBench.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdata/Cy_Dataset.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

using lum_bench::Fail;
using lum_bench::PerRun;
using lum_bench::Samples;

// Every heap allocation of the program, counted. The replacements take
// the memory from malloc and give it back with free, which GCC cannot see
// through.
namespace {
std::atomic<long> g_allocations{0};
}  // namespace

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kWidth = 1280, kHeight = 800;
constexpr int kColumns = 20, kColumnWidth = 64, kRowHeight = 20, kHeadHeight = 24;
const Cy_Colorref kInk(0x1a, 0x20, 0x2c, 255);
const Cy_Colorref kLine(0xc8, 0xce, 0xd8, 255);
constexpr unsigned kLeftMiddle = 0 | 1;

std::string Text(int row, int column)
{
    return column % 2 ? "row " + std::to_string(row) : std::to_string(row);
}

std::string Definition()
{
    std::string cols, head, body;
    for (int c = 0; c < kColumns; ++c) {
        cols += "<Col size=\"" + std::to_string(kColumnWidth) + "\"/>";
        head += "<Cell col=\"" + std::to_string(c) + "\" text=\"c" + std::to_string(c) + "\"/>";
        body += "<Cell col=\"" + std::to_string(c) + "\" text=\"bind:" + (c % 2 ? "b" : "a") + "\"/>";
    }
    return R"(<FDL version="2.0"><Form id="main"><Layout><Grid id="grid" left="0" top="0" width="1280" height="800">)"
           "<Formats><Format id=\"default\"><Columns>" +
           cols + "</Columns><Rows><Row band=\"head\" size=\"24\"/><Row band=\"body\" size=\"20\"/></Rows>" +
           R"(<Band id="head" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans">)" + head +
           R"(</Band><Band id="body" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans">)" + body +
           "</Band></Format></Formats></Grid></Layout></Form></FDL>";
}

// --- the grid -------------------------------------------------------------------------------

// The form of Definition in its window, the grid bound to rows rows.
class GridFrame : public lum_bench::GridFrame {
public:
    explicit GridFrame(int rows) : lum_bench::GridFrame(Definition(), "http://host/app/grid.xfdl", kWidth, kHeight)
    {
        m_rows = lum_bench::MakeDataset("rows", {{"a", CY_COLTYPE_STRING, 8}, {"b", CY_COLTYPE_STRING, 16}});
        for (int i = 0; i < rows; ++i) {
            const int row = m_rows->AppendRow(0);
            if (row < 0 || m_rows->SetColumn(row, 0, Cy_Variant(Cy_XString(Text(i, 0).c_str()))) < 0 ||
                m_rows->SetColumn(row, 1, Cy_Variant(Cy_XString(Text(i, 1).c_str()))) < 0)
                Fail("a row");
        }
        Bind(*m_rows, rows);
        bar = grid->GetVScrollBar();
        if (!bar || !bar->IsVisible())
            Fail("the vertical bar");
    }

    void Line()
    {
        (void)bar->ClickDown(nullptr);
        Paint();
    }
    void Page()
    {
        (void)bar->ClickPageDown(nullptr);
        Paint();
    }
    void Thumb(int32_t row)
    {
        Cy_ScrollEventInfo* own = bar->GetScrollEventInfo();
        (void)bar->GetScrollInfo(*own);
        own->SetType(12, "track");
        own->pos = row;
        (void)bar->SetScrollInfo(*own);
        bar->FireScrollEvent();
        Paint();
    }

    Cy_ScrollBar* bar = nullptr;

private:
    Cy_ObjectPtrT<Cy_NormalDataset> m_rows;
};

// --- the plain drawing ----------------------------------------------------------------------

// The head and the rows from top on, each cell its two lines and its text
// clipped to it, as the grid lays them out.
class Plain {
public:
    Plain()
    {
        m_painter->AddRef();
        if (m_painter->GetWindowImageBitmap().Init(kWidth, kHeight) != 1)
            Fail("the painter's back buffer");
    }
    ~Plain() { m_painter->Release(); }

    void Draw(int top, int rows)
    {
        const Cy_Rect all(0, 0, kWidth, kHeight);
        (void)m_painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0);
        const Cy_Pen line(kLine);
        for (int y = 0, row = top - 1; y < kHeight && row < rows; ++row) {
            const int height = row < top ? kHeadHeight : kRowHeight;
            for (int c = 0, x = 0; c < kColumns && x < kWidth; ++c, x += kColumnWidth) {
                const Cy_Rect cell(x, y, x + kColumnWidth, std::min(y + height, kHeight));
                m_painter->DrawLine(line, cell.right - 1, cell.top, cell.right - 1, cell.bottom);
                m_painter->DrawLine(line, cell.left, cell.bottom - 1, cell.right, cell.bottom - 1);
                m_painter->BeginClipping();
                m_painter->SetClippingRect(cell);
                m_text = row < top ? "c" + std::to_string(c) : Text(row, c);
                m_painter->CyDrawText(m_font, kInk, cell, Cy_XString(m_text.c_str()), kLeftMiddle, 0, 0);
                m_painter->EndClipping();
            }
            y += height;
        }
    }

private:
    Cy_Painter* m_painter = new Cy_Painter();
    Cy_VGFontInfo m_font{"DejaVu Sans", 10, Cy_VGFontInfo::kAntialias};
    std::string m_text;
};

// --- the GTK tree view ------------------------------------------------------------------------

class TreeView {
public:
    explicit TreeView(int rows) : m_rows(rows)
    {
        m_store = gtk_list_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
        GtkTreeIter iter;
        for (int i = 0; i < rows; ++i) {
            gtk_list_store_append(m_store, &iter);
            gtk_list_store_set(m_store, &iter, 0, Text(i, 0).c_str(), 1, Text(i, 1).c_str(), -1);
        }
        m_window = gtk_offscreen_window_new();
        gtk_window_set_default_size(GTK_WINDOW(m_window), kWidth, kHeight);
        GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
        m_view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(m_store));
        for (int c = 0; c < kColumns; ++c) {
            GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
            const std::string title = "c" + std::to_string(c);
            GtkTreeViewColumn* column =
                gtk_tree_view_column_new_with_attributes(title.c_str(), renderer, "text", c % 2, nullptr);
            gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
            gtk_tree_view_column_set_fixed_width(column, kColumnWidth);
            gtk_tree_view_append_column(GTK_TREE_VIEW(m_view), column);
        }
        gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(m_view), TRUE);
        gtk_tree_view_set_grid_lines(GTK_TREE_VIEW(m_view), GTK_TREE_VIEW_GRID_LINES_BOTH);
        gtk_container_add(GTK_CONTAINER(scrolled), m_view);
        gtk_container_add(GTK_CONTAINER(m_window), scrolled);
        gtk_widget_show_all(m_window);
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
        Settle();
    }
    ~TreeView()
    {
        cairo_surface_destroy(m_surface);
        gtk_widget_destroy(m_window);
        g_object_unref(m_store);
        Settle();
    }
    static void Settle()
    {
        while (gtk_events_pending())
            gtk_main_iteration();
    }
    // Scrolled to row and drawn; the first row in view.
    int ScrollAndDraw(int row)
    {
        GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
        gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(m_view), path, nullptr, TRUE, 0, 0);
        gtk_tree_path_free(path);
        Settle();
        // The scroll asks for a new allocation, which an offscreen window
        // gets only when it shows itself: given here, as a frame would.
        GtkAllocation all{0, 0, kWidth, kHeight};
        gtk_widget_size_allocate(m_window, &all);
        cairo_t* cr = cairo_create(m_surface);
        gtk_widget_draw(m_window, cr);
        cairo_destroy(cr);
        GtkTreePath* start = nullptr;
        int first = -1;
        if (gtk_tree_view_get_visible_range(GTK_TREE_VIEW(m_view), &start, nullptr) && start) {
            first = gtk_tree_path_get_indices(start)[0];
            gtk_tree_path_free(start);
        }
        return first;
    }

private:
    int m_rows;
    GtkListStore* m_store = nullptr;
    GtkWidget* m_window = nullptr;
    GtkWidget* m_view = nullptr;
    cairo_surface_t* m_surface = nullptr;
};

// --- the rounds ---------------------------------------------------------------------------

struct Figures {
    Samples paint, line, page, thumb, plain, gtk;
    long allocations = 0;  // per thumb step and repaint
};

Figures Measure(int rows, int rounds, bool display)
{
    constexpr int kRuns = 10;
    Figures f;
    GridFrame frame(rows);
    Plain plain;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anywhere(0, rows - 100);

    // The checks: a drag lands where it says and shows that row's texts;
    // line steps move one row each.
    const int target = anywhere(random);
    frame.Thumb(target);
    if (frame.grid->m_scroll.m_nTopRow != target || frame.CellText(0, target) != Text(target, 0) ||
        frame.CellText(1, target) != Text(target, 1))
        Fail("a thumb drag shows the row it names");
    for (int i = 1; i <= 5; ++i) {
        frame.Line();
        if (frame.grid->m_scroll.m_nTopRow != target + i)
            Fail("a line step moves one row");
    }
    const int shown = frame.grid->m_scroll.m_nBottomRow - frame.grid->m_scroll.m_nTopRow + 1;
    std::unique_ptr<TreeView> tree(display ? new TreeView(rows) : nullptr);
    if (tree) {
        const int first = tree->ScrollAndDraw(target);
        // Far down GTK may leave the row above in view by a part.
        if (first != target && first != target - 1) {
            std::fprintf(stderr, "the tree view shows row %d first, asked for %d\n", first, target);
            Fail("the tree view scrolls to the row it is given");
        }
    }

    // The same rows in view whatever the row count, so that only the
    // count differs.
    frame.Thumb(4000);
    const long before = g_allocations.load();
    frame.Thumb(5000);
    f.allocations = g_allocations.load() - before;

    for (int round = 0; round < rounds; ++round) {
        frame.Thumb(0);
        f.paint.seconds.push_back(PerRun(kRuns, [&] { frame.Repaint(); }));
        f.line.seconds.push_back(PerRun(kRuns, [&] { frame.Line(); }));
        f.page.seconds.push_back(PerRun(kRuns, [&] { frame.Page(); }));
        f.thumb.seconds.push_back(PerRun(kRuns, [&] { frame.Thumb(anywhere(random)); }));
        f.plain.seconds.push_back(PerRun(kRuns, [&] { plain.Draw(anywhere(random), rows); }));
        if (tree)
            f.gtk.seconds.push_back(PerRun(kRuns, [&] { (void)tree->ScrollAndDraw(anywhere(random)); }));
    }
    std::printf("\n%d rows x %d columns, a %d x %d grid (%d rows in view); %d rounds\n", rows, kColumns, kWidth,
                kHeight, shown, rounds);
    lum_bench::PrintHeader(36, "x plain");
    lum_bench::PrintRow(36, "plain: the painter draws the cells", f.plain, f.plain);
    lum_bench::PrintRow(36, "grid paint", f.paint, f.plain);
    lum_bench::PrintRow(36, "grid line step and repaint", f.line, f.plain);
    lum_bench::PrintRow(36, "grid page step and repaint", f.page, f.plain);
    lum_bench::PrintRow(36, "grid thumb to a random row, repaint", f.thumb, f.plain);
    if (tree)
        lum_bench::PrintRow(36, "gtk tree view scroll and draw", f.gtk, f.plain);
    std::printf("  allocations of one thumb step and repaint: %ld\n", f.allocations);
    return f;
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

}  // namespace

int main(int argc, char** argv)
{
    lum_bench::UseBundledFonts();
    const int rounds = lum_bench::Rounds(argc, argv);
    const bool display = gtk_init_check(nullptr, nullptr);
    if (!display)
        std::printf("no display: the tree view is left out\n");
    const Figures small = Measure(10000, rounds, display);
    const Figures large = Measure(1000000, rounds, display);

    double worst = 0;
    for (const Samples* s : {&large.line, &large.page, &large.thumb})
        worst = std::max(worst, s->Median());
    // Row counts compared by the fastest runs: a shared machine's noise
    // moves the medians more than the row count does.
    const double flat = large.thumb.Min() / small.thumb.Min();
    std::printf("\ngoals (1,000,000 rows, medians):\n");
    std::printf("  a scroll step and its paint under 16.7 ms: %.2f ms, %s\n", worst * 1e3, Verdict(worst < 0.0167));
    std::printf("  within 1.5 x the plain drawing: %.2f x, %s\n", worst / large.plain.Median(),
                Verdict(worst <= 1.5 * large.plain.Median()));
    std::printf("  10,000 against 1,000,000 rows within 10 %% (thumb step, min): %.2f, %s\n", flat,
                Verdict(flat <= 1.10 && flat >= 0.90));
    std::printf("  allocations not growing with the rows: %ld against %ld, %s\n", small.allocations, large.allocations,
                Verdict(large.allocations <= small.allocations + small.allocations / 10 + 8));
    return 0;
}
