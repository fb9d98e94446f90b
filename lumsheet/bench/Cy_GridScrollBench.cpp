// The grid over 10^4, 10^5 and 10^6 bound rows beside a GtkTreeView in
// fixed-height mode over a virtual GtkTreeModel of as many rows, each in a
// 300 × 200 client:
//
//   bind      the grid: binding the dataset, the full reset and the first
//             layout; the peer: setting the model and laying the view out
//   scroll    the grid: MoveVScrollCell to the last row and back to row 0,
//             with the last row's cell rectangle; the peer: scroll_to_cell
//             to the last row and back with get_cell_area
//   change    the grid: one oncolumnchanged with row autosizing on, which
//             lays the grid out again; the peer: one row-changed
//
// The scroll and change costs should stay flat from 10^4 to 10^6 rows: the
// grid reaches any row through the size tables' prefix sums. The peer
// needs a display (run under Xvfb); without one its cases are skipped.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumdata/Cy_Dataset.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// --- the grid ----------------------------------------------------------------------------------

class SizedGrid : public Cy_Grid {
public:
    // The same client is given for every coordinate space asked for, so layout needs no real
    // window. Its size equals the default size of the peer's window.
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE) override
    {
        rect = Cy_Rect(0, 0, 300, 200);
        return 0;
    }
};

// The columns add up to 100 + 180 = 280 pixels, the fixed width of the peer's only column. Under
// the 24 pixel head, 176 pixels are left for body rows of 20, so fewer than nine fit, however many
// are bound.
constexpr const char* kFormat = R"(<Grid><Formats><Format id="default">
    <Columns><Column size="100"/><Column size="180"/></Columns>
    <Rows><Row size="24" band="head"/><Row size="20"/></Rows>
    <Band id="head"><Cell text="a"/><Cell col="1" text="b"/></Band>
    <Band id="body"><Cell text="bind:a"/><Cell col="1" text="bind:b"/></Band>
    </Format></Formats></Grid>)";

// One dataset per row count, made once: making rows is not what is timed.
Cy_NormalDataset* DatasetOf(int rows)
{
    // The map holds each dataset until the process ends, so every grid case with the same row
    // count shares one dataset, including values written by earlier runs.
    static std::map<int, Cy_ObjectPtrT<Cy_NormalDataset>> made;
    // A count not seen before gets an empty entry here. Because this is a reference into the map,
    // the assignment below fills that entry, and the next call finds it.
    Cy_ObjectPtrT<Cy_NormalDataset>& dataset = made[rows];
    if (!dataset) {
        dataset = new Cy_NormalDataset;
        dataset->SetName("rows");
        (void)dataset->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0);
        (void)dataset->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 32, 0);
        for (int i = 0; i < rows; ++i)
            (void)dataset->AppendRow(0);
    }
    // The caller gets a plain pointer; the reference that keeps the dataset alive stays in the
    // map.
    return dataset.Get();
}

// Builds a grid ready to scroll: formats are loaded first, then the dataset is bound, then a full
// reset is requested. Callers unbind the grid when done, since the dataset outlives it.
Cy_ObjectPtrT<SizedGrid> BoundGrid(Cy_Dataset* dataset)
{
    Cy_ObjectPtrT<SizedGrid> grid(new SizedGrid);
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    const std::string xml = kFormat;
    (void)doc->LoadXML(xml.c_str(), static_cast<int>(xml.size()));
    Cy_XmlNode root(doc->GetRootNode());
    (void)grid->LoadContents(root);
    Cy_Variant value;
    value.SetObject(dataset, 0);
    (void)grid->set_binddataset(value);
    // No window creates this grid, so its created state is set by hand, ahead of the reset
    // request.
    grid->statusFlags = CY_COMPONENT_CREATED;
    (void)grid->RequestStyledReset(Cy_Grid::kResetAll, 1);
    return grid;
}

void GridBind(benchmark::State& state)
{
    Cy_Dataset* dataset = DatasetOf(static_cast<int>(state.range(0)));
    // All of BoundGrid is on the clock, including the parsing of kFormat, which is the same work
    // at every row count.
    for (auto _ : state) {
        Cy_ObjectPtrT<SizedGrid> grid = BoundGrid(dataset);
        benchmark::DoNotOptimize(grid->m_scroll.m_nBottomRow);
        // Unbinding and dropping the grid are kept off the clock, and the shared dataset is
        // unbound before the next grid is bound to it.
        state.PauseTiming();
        (void)grid->set_binddataset(Cy_Variant());
        grid.Release();
        state.ResumeTiming();
    }
}

void GridScroll(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Cy_ObjectPtrT<SizedGrid> grid = BoundGrid(DatasetOf(rows));
    Cy_Cell* cell = grid->GetBodyBand()->Get(1);
    Cy_Rect work;
    // A grid that did not bind would still give times, but for scrolling over nothing, so the case
    // is reported as an error instead.
    if (grid->m_nRowCount != rows || !cell) {
        state.SkipWithError("the grid is not bound");
        return;
    }
    // Each pass ends at row 0, so the next starts from the same place and both moves cover the
    // full distance: with 10,000 rows, from 0 to 9,999 and back.
    for (auto _ : state) {
        (void)grid->MoveVScrollCell(rows - 1, 1);
        benchmark::DoNotOptimize(grid->GetCellRect(work, cell, nullptr, nullptr, rows - 1, 0, 0, 0));
        (void)grid->MoveVScrollCell(0, 1);
    }
    (void)grid->set_binddataset(Cy_Variant());
}

void GridChange(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Cy_NormalDataset* dataset = DatasetOf(rows);
    Cy_ObjectPtrT<SizedGrid> grid = BoundGrid(dataset);
    grid->m_nAutoSizingType = 2;
    (void)grid->MoveVScrollCell(rows / 2, 1);
    // Counting up makes each write differ from the one before. A completed run leaves at least 2
    // in the shared dataset (1 from the check, 2 from the first timed pass), so a later run
    // starting again at 1 also changes the value.
    int value = 0;
    // The change must reach the grid and lay it out again.
    grid->m_wResetStatus.Change(0);
    (void)dataset->SetColumn(rows / 2, 0, Cy_Variant(++value));
    // The status was cleared just before the write, so a nonzero value shows that the change
    // arrived. The top row must still be the changed one, row 5,000 of 10,000, so that the timed
    // writes hit a row in view.
    if (grid->m_wResetStatus.current == 0 || grid->m_scroll.m_nTopRow != rows / 2) {
        state.SkipWithError("the column change did not lay the grid out");
        return;
    }
    for (auto _ : state)
        (void)dataset->SetColumn(rows / 2, 0, Cy_Variant(++value));
    (void)grid->set_binddataset(Cy_Variant());
}

// --- the peer: a virtual list model of n rows ------------------------------------------------------

struct VirtualList {
    // GObject requires the parent instance to come first; the casts between VirtualList and
    // GtkTreeModel depend on it.
    GObject parent;
    int rows;
};
struct VirtualListClass {
    GObjectClass parent;
};

// Declared ahead because the type macro below names it when registering the interface.
void virtual_list_tree_init(GtkTreeModelIface* iface);
G_DEFINE_TYPE_WITH_CODE(VirtualList, virtual_list, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(GTK_TYPE_TREE_MODEL, virtual_list_tree_init))

constexpr gint kStamp = 7;

void virtual_list_class_init(VirtualListClass*) {}
void virtual_list_init(VirtualList* list) { list->rows = 0; }

int RowsOf(GtkTreeModel* model) { return reinterpret_cast<VirtualList*>(model)->rows; }

// Iterators are filled in here alone, with the row index stored in the pointer itself, so no row
// needs memory. With 10,000 rows, indices 0 to 9,999 succeed and 10,000 gives FALSE, which is how
// iter_next ends a walk.
gboolean SetIter(GtkTreeModel* model, GtkTreeIter* iter, int index)
{
    if (index < 0 || index >= RowsOf(model))
        return FALSE;
    iter->stamp = kStamp;
    iter->user_data = GINT_TO_POINTER(index);
    return TRUE;
}

int IndexOf(GtkTreeIter* iter) { return GPOINTER_TO_INT(iter->user_data); }

void virtual_list_tree_init(GtkTreeModelIface* iface)
{
    iface->get_flags = [](GtkTreeModel*) {
        // Iterators persist because they hold only an index, and no row is inserted or removed
        // while a view uses the model.
        return GtkTreeModelFlags(GTK_TREE_MODEL_LIST_ONLY | GTK_TREE_MODEL_ITERS_PERSIST);
    };
    iface->get_n_columns = [](GtkTreeModel*) { return 1; };
    iface->get_column_type = [](GtkTreeModel*, gint) { return G_TYPE_STRING; };
    iface->get_iter = [](GtkTreeModel* model, GtkTreeIter* iter, GtkTreePath* path) {
        // The depth is tested before the first index is read; a deeper path would name a child,
        // which a flat list does not have.
        return gtk_tree_path_get_depth(path) == 1 ? SetIter(model, iter, gtk_tree_path_get_indices(path)[0]) : FALSE;
    };
    iface->get_path = [](GtkTreeModel*, GtkTreeIter* iter) { return gtk_tree_path_new_from_indices(IndexOf(iter), -1); };
    iface->get_value = [](GtkTreeModel*, GtkTreeIter* iter, gint, GValue* value) {
        char text[32];
        std::snprintf(text, sizeof text, "row %d", IndexOf(iter));
        // The value arrives uninitialized, so its type must be set before the string. The string
        // is copied, so the local buffer may go out of scope.
        g_value_init(value, G_TYPE_STRING);
        g_value_set_string(value, text);
    };
    iface->iter_next = [](GtkTreeModel* model, GtkTreeIter* iter) { return SetIter(model, iter, IndexOf(iter) + 1); };
    iface->iter_children = [](GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent) {
        return parent ? FALSE : SetIter(model, iter, 0);
    };
    iface->iter_has_child = [](GtkTreeModel*, GtkTreeIter*) { return FALSE; };
    // A null iterator stands for the root, whose children are all the rows; a row itself has none.
    iface->iter_n_children = [](GtkTreeModel* model, GtkTreeIter* iter) { return iter ? 0 : RowsOf(model); };
    iface->iter_nth_child = [](GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent, gint n) {
        return parent ? FALSE : SetIter(model, iter, n);
    };
    iface->iter_parent = [](GtkTreeModel*, GtkTreeIter*, GtkTreeIter*) { return FALSE; };
}

// Owns the window and one reference to the model. The model is attached only in Bind, so building
// the widgets can stay apart from what is timed.
struct Peer {
    GtkWidget* window = nullptr;
    GtkWidget* view = nullptr;
    GtkTreeModel* model = nullptr;

    explicit Peer(int rows)
    {
        model = GTK_TREE_MODEL(g_object_new(virtual_list_get_type(), nullptr));
        reinterpret_cast<VirtualList*>(model)->rows = rows;
        window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_default_size(GTK_WINDOW(window), 300, 200);
        GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
        view = gtk_tree_view_new();
        GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
        GtkTreeViewColumn* column = gtk_tree_view_column_new_with_attributes("a", renderer, "text", 0, nullptr);
        // Fixed-height mode accepts only columns with fixed sizing, so this must precede the call
        // that turns the mode on.
        gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
        gtk_tree_view_column_set_fixed_width(column, 280);
        gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
        gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(view), TRUE);
        gtk_container_add(GTK_CONTAINER(scrolled), view);
        gtk_container_add(GTK_CONTAINER(window), scrolled);
        gtk_widget_show_all(window);
        // Showing the window queues work; running it here keeps it out of the first timed Bind.
        Settle();
    }
    ~Peer()
    {
        // Destroying the window makes the view drop its hold on the model before Peer gives up its
        // own reference.
        gtk_widget_destroy(window);
        g_object_unref(model);
        Settle();
    }
    void Bind()
    {
        gtk_tree_view_set_model(GTK_TREE_VIEW(view), model);
        Settle();
    }
    // GTK leaves much of its layout and scrolling to the main loop. Without this drain, a timed
    // call would return with that work still queued.
    static void Settle()
    {
        while (gtk_events_pending())
            gtk_main_iteration();
    }
};

bool Display()
{
    // GTK is initialized once, at the first peer case. This form reports a missing display by
    // returning false, where gtk_init would end the process.
    static const bool ready = gtk_init_check(nullptr, nullptr);
    return ready;
}

void PeerBind(benchmark::State& state)
{
    if (!Display()) {
        state.SkipWithError("no display");
        return;
    }
    Peer peer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        peer.Bind();
        state.PauseTiming();
        // Setting the model a view already has does nothing, so it is detached, off the clock, to
        // make the next Bind do the full work. Peer's own reference keeps the model alive
        // meanwhile.
        gtk_tree_view_set_model(GTK_TREE_VIEW(peer.view), nullptr);
        Peer::Settle();
        state.ResumeTiming();
    }
}

void PeerScroll(benchmark::State& state)
{
    if (!Display()) {
        state.SkipWithError("no display");
        return;
    }
    const int rows = static_cast<int>(state.range(0));
    Peer peer(rows);
    peer.Bind();
    GtkTreePath* last = gtk_tree_path_new_from_indices(rows - 1, -1);
    GtkTreePath* first = gtk_tree_path_new_from_indices(0, -1);
    GdkRectangle area;
    for (auto _ : state) {
        gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(peer.view), last, nullptr, FALSE, 0, 0);
        // The scroll must be carried out before the cell area is read, or the area would belong to
        // the old position.
        Peer::Settle();
        gtk_tree_view_get_cell_area(GTK_TREE_VIEW(peer.view), last, nullptr, &area);
        benchmark::DoNotOptimize(area);
        gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(peer.view), first, nullptr, FALSE, 0, 0);
        Peer::Settle();
    }
    gtk_tree_path_free(last);
    gtk_tree_path_free(first);
}

void PeerChange(benchmark::State& state)
{
    if (!Display()) {
        state.SkipWithError("no display");
        return;
    }
    const int rows = static_cast<int>(state.range(0));
    Peer peer(rows);
    peer.Bind();
    GtkTreePath* middle = gtk_tree_path_new_from_indices(rows / 2, -1);
    gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(peer.view), middle, nullptr, FALSE, 0, 0);
    // The middle row is brought into view and settled before timing, so the signal concerns a row
    // on screen.
    Peer::Settle();
    GtkTreeIter iter;
    (void)gtk_tree_model_get_iter(peer.model, &iter, middle);
    for (auto _ : state) {
        // The row's text stays the same; the signal alone makes the view treat it as changed. One
        // iterator serves every pass because the model's iterators persist.
        gtk_tree_model_row_changed(peer.model, middle, &iter);
        Peer::Settle();
    }
    gtk_tree_path_free(middle);
}

}  // namespace

// Each grid case is followed by its peer with the same counts and unit, so the results can be read
// in pairs.
BENCHMARK(GridBind)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PeerBind)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GridScroll)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PeerScroll)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GridChange)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PeerChange)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
