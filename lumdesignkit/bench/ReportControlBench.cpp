// The IDE report control beside GTK, and its clipboard beside its own
// cell calls.
//
// 1. A read-only list of 4 text columns over 100,000 rows (on the GTK back
//    end) beside a GtkTreeView on a GtkListStore, both in windows of the
//    same size, each side on its users' road: ours AddRow and SetCellData
//    for every row, then Populate; GTK's gtk_list_store_insert_with_values
//    into a store the view does not show yet, then gtk_tree_view_set_model
//    (fixed-height rows). Then a page-down scroll with its repaint (ours
//    SB_PAGEDOWN, GTK's adjustment moved by a page) and a thumb drag to a
//    random row with its repaint (ours the scroll bar's SB_THUMBTRACK at
//    the row, GTK's adjustment set to it); GTK's view is drawn at once.
//    Each side is checked after each run (row counts, the first row shown).
// 2. In a grid, a block pasted and copied back through the clipboard
//    beside the same cells set and read with SetCellData and GetCellData
//    alone (results compared), for blocks of 10^2, 10^3 and 10^4 cells
//    (200 x 20 is the main figure), so that the growth shows.
// Rounds interleave the sides, alternating which goes first; medians and
// their ratios are printed. Run it on a display (xvfb-run).
#include "Cy_BenchKit.h"
#include "Cy_GtkBenchKit.h"

#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lummfc/controlwindows/CommonControlClasses.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/WinUser.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace report_control_bench {

constexpr int kRecords = 100000;
// The four columns are also written out by hand in the caption lists, the column types of
// gtk_list_store_new and the column and value pairs of each GTK insert, so a change here has to be
// carried to all of them.
constexpr int kColumns = 4;
constexpr int kWidth = 560;
constexpr int kHeight = 600;
struct BlockSize {
    int rows;
    int columns;
};
// Rows by columns: 100, 1,000, 4,000 and 10,000 cells.
constexpr BlockSize kBlockSizes[] = {{10, 10}, {50, 20}, {200, 20}, {500, 20}};

// The same cell texts in two encodings, UTF-16 for our control and UTF-8 for GTK, built once
// before timing so that neither side pays for a conversion. Both are in row-major order: cell (r,
// c) is at r * kColumns + c.
struct Texts {
    std::vector<std::u16string> wide;
    std::vector<std::string> narrow;
};

Texts MakeTexts()
{
    Texts texts;
    for (int r = 0; r < kRecords; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // Row 2, column 3 becomes "Cell 2.3" and lands at index 2 * 4 + 3 = 11.
            const std::string s = "Cell " + std::to_string(r) + "." + std::to_string(c);
            texts.narrow.push_back(s);
            // Copying char by char into UTF-16 is right only because the text is plain ASCII.
            texts.wide.emplace_back(s.begin(), s.end());
        }
    return texts;
}

// Milliseconds for the three timed steps of a single run on one side.
struct Times {
    double fill = 0;
    double page = 0;
    double thumb = 0;
};

HWND MakeFrame() { return cy_bench::gtk::MakePaintNothingFrame(u"TiReportBenchFrame", kWidth, kHeight); }

// Each run builds its own frame and control, so the fill starts from an empty list and no scroll
// position is carried over. The thumb row is passed in so that both sides of a round go to the
// same one.
Times RunOurs(const Texts& texts, int thumbRow)
{
    HWND frame = MakeFrame();
    auto* report = new CTiReportControl();
    if (!frame || !report->Create(CRect(0, 0, kWidth, kHeight), CWnd::FromHandle(frame), 1, WS_CHILD | WS_VISIBLE,
                                  TIR_CONTROL_READONLYLIST))
        cy_bench::Fail("our windows");
    for (const char16_t* caption : {u"Name", u"First", u"Second", u"Third"})
        report->AddColumn(caption, 130, TIG_CELL_TEXT, 0);
    // Messages left from creating the windows are handled here, otherwise they would be counted in
    // the fill.
    cy_bench::gtk::PumpOurs();
    if (plat::GetNativeWindowId(frame, nullptr) == 0)
        cy_bench::Fail("our windows are not on the GTK back end");
    Times times;
    times.fill = cy_bench::Millis([&] {
        report->GetRecords()->Reserve(kRecords);
        size_t at = 0;
        for (int r = 0; r < kRecords; ++r) {
            CXTPReportRecord* record = report->AddRow2(FALSE);
            for (int c = 0; c < kColumns; ++c)
                report->SetCellData(record, c, texts.wide[at++].c_str());
        }
        // The repaint and the message pump are inside the timed block, so the fill ends with the
        // rows painted and not merely stored.
        report->Populate();
        report->UpdateWindow();
        cy_bench::gtk::PumpOurs();
    });
    if (report->GetRows()->GetCount() != kRecords)
        cy_bench::Fail("our row count");
    // The list is still at row 0, so after one page down the first row shown must equal this
    // count: with 30 rows in the area, row 30 comes to the top.
    const int page = report->GetReportAreaRows();
    times.page = cy_bench::Millis([&] {
        report->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        report->UpdateWindow();
        cy_bench::gtk::PumpOurs();
    });
    if (report->GetTopRowIndex() != page)
        cy_bench::Fail("our first row after a page");
    times.thumb = cy_bench::Millis([&] {
        // The row goes in through the scroll bar's position and the message carries 0. The message
        // has only 16 bits for a position, at most 65,535, while the row can be as high as 98,999.
        report->SetScrollPos(SB_VERT, thumbRow, FALSE);
        report->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), 0);
        report->UpdateWindow();
        cy_bench::gtk::PumpOurs();
    });
    if (report->GetTopRowIndex() != thumbRow)
        cy_bench::Fail("our first row after the thumb");
    // The control is deleted before the frame that is its parent, and the pump then clears what
    // both leave behind before the next side runs.
    delete report;
    DestroyWindow(frame);
    cy_bench::gtk::PumpOurs();
    return times;
}

Times RunGtk(const Texts& texts, int thumbRow)
{
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    GtkWidget* view = gtk_tree_view_new();
    const char* titles[kColumns] = {"Name", "First", "Second", "Third"};
    for (int c = 0; c < kColumns; ++c) {
        GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
        GtkTreeViewColumn* column = gtk_tree_view_column_new_with_attributes(titles[c], renderer, "text", c, nullptr);
        // Fixed-height mode, set below, requires every column to have fixed sizing, so this has to
        // come first.
        gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
        gtk_tree_view_column_set_fixed_width(column, 130);
        gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
    }
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(view), TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), view);
    gtk_container_add(GTK_CONTAINER(window), scrolled);
    gtk_widget_show_all(window);
    // Once the window is shown and its events are drained the view has its allocation, which gives
    // the surface below its size.
    cy_bench::gtk::Drain();
    // GTK's own road to a drawn view: lay out and draw at once, without
    // waiting for the frame clock's next tick.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, gtk_widget_get_allocated_width(view),
                                                          gtk_widget_get_allocated_height(view));
    cairo_t* cr = cairo_create(surface);
    GtkListStore* store = nullptr;
    Times times;
    times.fill = cy_bench::Millis([&] {
        store = gtk_list_store_new(kColumns, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING);
        size_t at = 0;
        // The index steps by a whole row: row 2 reads texts 8 to 11.
        for (int r = 0; r < kRecords; ++r, at += kColumns) {
            GtkTreeIter iter;
            // The first -1 is the position and appends the row; the last -1 ends the list of
            // column and value pairs. The store copies the strings.
            gtk_list_store_insert_with_values(store, &iter, -1, 0, texts.narrow[at].c_str(), 1,
                                              texts.narrow[at + 1].c_str(), 2, texts.narrow[at + 2].c_str(), 3,
                                              texts.narrow[at + 3].c_str(), -1);
        }
        // The view takes its own reference to the store; the one from creating it is kept until
        // the end of the run.
        gtk_tree_view_set_model(GTK_TREE_VIEW(view), GTK_TREE_MODEL(store));
        // Does the pending layout now, inside the timing; left to the main loop, it would come
        // after the draw.
        gtk_container_check_resize(GTK_CONTAINER(window));
        gtk_widget_draw(view, cr);
    });
    if (gtk_tree_model_iter_n_children(GTK_TREE_MODEL(store), nullptr) != kRecords)
        cy_bench::Fail("GTK's row count");
    GtkAdjustment* vertical = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view));
    times.page = cy_bench::Millis([&] {
        // GTK clamps the value to the adjustment's upper bound less one page, so a move past the
        // end stops at the last page.
        gtk_adjustment_set_value(vertical, gtk_adjustment_get_value(vertical) + gtk_adjustment_get_page_size(vertical));
        gtk_widget_draw(view, cr);
    });
    // The row height from the whole height of the rows.
    const double rowHeight = (gtk_adjustment_get_upper(vertical) - gtk_adjustment_get_lower(vertical)) / kRecords;
    times.thumb = cy_bench::Millis([&] {
        // The adjustment counts pixels, not rows: at 24 pixels a row, row 5,000 is at 120,000.
        gtk_adjustment_set_value(vertical, thumbRow * rowHeight);
        gtk_widget_draw(view, cr);
    });
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    GtkTreePath* first = nullptr;
    GtkTreePath* last = nullptr;
    if (!gtk_tree_view_get_visible_range(GTK_TREE_VIEW(view), &first, &last))
        cy_bench::Fail("GTK's visible range");
    // The position is in pixels, so the first visible row may be one off from the row asked for.
    if (std::abs(gtk_tree_path_get_indices(first)[0] - thumbRow) > 1)
        cy_bench::Fail("GTK's first row after the thumb");
    // The visible range hands over both paths, and the caller has to free them.
    gtk_tree_path_free(first);
    gtk_tree_path_free(last);
    gtk_widget_destroy(window);
    // Drops the reference from creating the store, after the window and its view are gone.
    g_object_unref(store);
    cy_bench::gtk::Drain();
    return times;
}

// ---- the clipboard beside the cell calls ----

struct BlockTimes {
    // Setting the clipboard, pasting, copying and reading the result back.
    double clipboard = 0;
    // Setting each cell, then reading each one into a single text.
    double cells = 0;
};

// Tabs stand between cells and newlines between rows, with nothing after the last cell. A 2 x 2
// block is v0_0, tab, v0_1, newline, v1_0, tab, v1_1. RunBlock compares whole texts, so the grid's
// copy has to use exactly this form.
std::u16string BlockText(BlockSize size)
{
    std::u16string text;
    for (int r = 0; r < size.rows; ++r) {
        for (int c = 0; c < size.columns; ++c) {
            const std::string s = "v" + std::to_string(r) + "_" + std::to_string(c);
            text += std::u16string(s.begin(), s.end());
            if (c + 1 < size.columns)
                text += u'\t';
        }
        text += r + 1 < size.rows ? u"\n" : u"";
    }
    return text;
}

// Times one block both ways on the same grid. The cells must be the text split in row-major order,
// and the grid must already have the block's rows and columns. Both ways write the same values, so
// repeated rounds work on the same contents.
BlockTimes RunBlock(CTiReportControl& grid, BlockSize size, const std::u16string& text,
                    const std::vector<std::u16string>& cells)
{
    BlockTimes times;
    std::u16string copied;
    times.clipboard = cy_bench::Millis([&] {
        if (!OpenClipboard(nullptr))
            cy_bench::Fail("clipboard");
        EmptyClipboard();
        // The size is in bytes, two for each UTF-16 unit, with one more unit for the terminating
        // zero. The 10 x 10 block has 400 units of cell text and 99 separators, so (499 + 1) * 2 =
        // 1,000 bytes.
        SetClipboardData(CF_UNICODETEXT, plat::NewGlobalBlock(text.c_str(), (text.size() + 1) * 2));
        // Closed before the paste so that the grid can open the clipboard itself.
        CloseClipboard();
        // The paste starts at the current cell, so it is put at the top left. Nothing is selected
        // between paste and copy: the copy relies on the paste leaving its block selected.
        grid.SetCurCell(0, 0);
        grid.OnEditPaste();
        grid.OnEditCopy();
        OpenClipboard(nullptr);
        std::string bytes;
        // The bytes are copied out while the clipboard is still open, since the handle belongs to
        // it.
        plat::CopyGlobalBlock(static_cast<HGLOBAL>(GetClipboardData(CF_UNICODETEXT)), bytes);
        CloseClipboard();
        // Drops the terminating zero: 1,000 bytes give 499 units.
        copied.assign(bytes.size() / 2 - 1, u'\0');
        std::memcpy(copied.data(), bytes.data(), copied.size() * 2);
    });
    // Compared outside the timed block, so the check costs neither side.
    if (copied != text)
        cy_bench::Fail("the copied block");
    std::u16string read;
    times.cells = cy_bench::Millis([&] {
        size_t at = 0;
        for (int r = 0; r < size.rows; ++r)
            for (int c = 0; c < size.columns; ++c)
                grid.SetCellData(r, c, cells[at++].c_str());
        // The cells are joined with the same separators as BlockText, so that one comparison
        // covers them all.
        read.clear();
        CString cell;
        for (int r = 0; r < size.rows; ++r) {
            for (int c = 0; c < size.columns; ++c) {
                grid.GetCellData(r, c, cell);
                read.append(cell.GetString(), static_cast<size_t>(cell.GetLength()));
                if (c + 1 < size.columns)
                    read += u'\t';
            }
            read += r + 1 < size.rows ? u"\n" : u"";
        }
    });
    if (read != text)
        cy_bench::Fail("the cells read back");
    return times;
}

}  // namespace report_control_bench

int main(int argc, char** argv)
{
    namespace bench = report_control_bench;
    // The first argument is the number of rounds. Text that is not a number reads as 0 and is
    // raised to 1, so the medians have at least one sample.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (!cy_bench::gtk::StartOnGtk(argc, argv, LUM_DESIGNKIT_FONT_CONFIG, "report control bench"))
        return 2;
    // Done before the first frame or control is created, as a window needs its class registered.
    lummfc::RegisterCommonControlClasses();
    const bench::Texts texts = bench::MakeTexts();
    // A fixed seed gives the same thumb rows on every run with the same C library.
    std::srand(154);
    cy_bench::Samples oursFill, gtkFill, oursPage, gtkPage, oursThumb, gtkThumb;
    for (int round = 0; round < rounds; ++round) {
        // Gives rows 1,000 to 98,999. Staying clear of the end matters: near it the last page
        // would stop the scroll before the row reached the top, and the checks would fail.
        const int thumbRow = 1000 + std::rand() % (bench::kRecords - 2000);
        bench::Times ours, gtk;
        if (round % 2 == 0) {
            ours = bench::RunOurs(texts, thumbRow);
            gtk = bench::RunGtk(texts, thumbRow);
        } else {
            gtk = bench::RunGtk(texts, thumbRow);
            ours = bench::RunOurs(texts, thumbRow);
        }
        oursFill.values.push_back(ours.fill);
        gtkFill.values.push_back(gtk.fill);
        oursPage.values.push_back(ours.page);
        gtkPage.values.push_back(gtk.page);
        oursThumb.values.push_back(ours.thumb);
        gtkThumb.values.push_back(gtk.thumb);
    }
    std::printf("read-only list of %d rows x %d text columns beside GtkTreeView (%d rounds)\n", bench::kRecords,
                bench::kColumns, rounds);
    // The ratio is that of the two medians, not a median of each round's ratios; below 1.00 our
    // side is the faster.
    const auto line = [](const char* what, cy_bench::Samples& ours, cy_bench::Samples& gtk) {
        std::printf("  %-28s ours %8.2f ms, GTK %8.2f ms, ratio %.2f (goal at most 1.00)\n", what, ours.Median(),
                    gtk.Median(), ours.Median() / gtk.Median());
    };
    line("fill and populate:", oursFill, gtkFill);
    line("page down and repaint:", oursPage, gtkPage);
    line("thumb to a row and repaint:", oursThumb, gtkThumb);

    // The grid's clipboard beside its own cell calls.
    HWND frame = bench::MakeFrame();
    std::printf("a block in a grid, pasted and copied back beside set and read by cell (%d rounds)\n", rounds * 4);
    for (const bench::BlockSize size : bench::kBlockSizes) {
        // Each size gets a fresh grid with just the block's rows and columns, so that all pasted
        // values have a cell and no contents remain from a smaller block.
        CTiReportControl grid;
        grid.Create(CRect(0, 0, bench::kWidth, bench::kHeight), CWnd::FromHandle(frame), 2, WS_CHILD | WS_VISIBLE,
                    TIR_CONTROL_GRID);
        for (int c = 0; c < size.columns; ++c)
            grid.AddColumn(u"c", 60, TIG_CELL_TEXT, 0);
        for (int r = 0; r < size.rows; ++r)
            grid.AddRow(nullptr, FALSE);
        grid.RefreshRowNumber(0);
        grid.Populate();
        const std::u16string text = bench::BlockText(size);
        std::vector<std::u16string> cells;
        size_t start = 0;
        // The loop goes one past the end because the last cell has no separator after it. For "a",
        // tab, "b", index 1 adds "a" and index 3, the size, adds "b".
        for (size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == u'\t' || text[i] == u'\n') {
                cells.push_back(text.substr(start, i - start));
                start = i + 1;
            }
        cy_bench::Samples clipboard, direct;
        for (int round = 0; round < rounds * 4; ++round) {
            const bench::BlockTimes times = bench::RunBlock(grid, size, text, cells);
            clipboard.values.push_back(times.clipboard);
            direct.values.push_back(times.cells);
        }
        // The last figure turns milliseconds into nanoseconds per cell: 2 ms over 4,000 cells is
        // 500 ns. If it stays level as the blocks grow, the cost is linear.
        std::printf("  %3d x %2d (%5d cells): clipboard %8.3f ms, by cell %8.3f ms, ratio %.2f (goal at most 3.00), "
                    "%.1f ns a cell\n",
                    size.rows, size.columns, size.rows * size.columns, clipboard.Median(), direct.Median(),
                    clipboard.Median() / direct.Median(), clipboard.Median() * 1e6 / (size.rows * size.columns));
        // The window goes before the grid object leaves scope, while the shared frame stays for
        // the next size.
        grid.DestroyWindow();
    }
    return 0;
}
