// The IDE property grid beside a GtkTreeView on a GtkTreeStore, on the GTK
// back end, both in windows of the same size, with the same rows: (a) an
// object of a bench class with 300 properties in 10 categories (text and
// Boolean rows) and (b) lumsheet's Grid with the rows its class shows.
//
// Each side on its users' road:
// - fill: ours ShowProperties of the object (the owners' entry, which
//   builds the rows), then the repaint; GTK's gtk_tree_store_insert_with_values
//   into a store the view does not show yet (a parent per category, a text
//   renderer for the caption and for text values, a combo renderer for the
//   Boolean ones), gtk_tree_view_set_model, expand all, then
//   gtk_widget_draw into an image.
// - paint and scroll: page by page from the top to the end, each page
//   painted (ours SB_PAGEDOWN on the grid's view and its repaint, GTK's
//   adjustment moved by a page and gtk_widget_draw).
// - refresh (ours only): ShowProperties of a second object of the class,
//   which refreshes the values of the rows in place; its goal is a share of
//   our own fill. Then the refresh back to the first object, as a user
//   going from component to component refreshes the same grid again.
// Each side is checked after each run (row counts per category, a value,
// the number of pages scrolled). Rounds interleave the sides, alternating
// which goes first; medians and their ratios are printed. A size series of
// ours follows: fill and refresh of classes of 100, 1,000 and 10,000 rows.
// Run it on a display (xvfb-run).
#include "Cy_BenchKit.h"
#include "Cy_GtkBenchKit.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lummfc/controlwindows/CommonControlClasses.h"
#include "platform/module/Module.h"
#include "platform/window/WinUser.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace prop_grid_bench {

constexpr int kWidth = 400;
constexpr int kHeight = 600;
constexpr int kRows = 300;
constexpr int kCategories = 10;
// The groups of the bench class's rows: ten of the grid's categories.
constexpr std::array<int, kCategories> kGroups = {0, 1, 2, 3, 4, 6, 7, 9, 10, 11};

// ---- the bench class ----

// An object with 300 properties; every third is a Boolean. Its values
// depend on a seed, so a second object shows other values in the same rows.
class BenchObject : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit BenchObject(int seed) : m_seed(seed) {}
    int32_t GetNamed(const char* name, Cy_Variant& out) const
    {
        const int index = std::atoi(name + 1);
        if (index % 3 == 2)
            out = Cy_Variant((index + m_seed) % 2 == 0);
        else
            out = Cy_Variant(Cy_XString(("value " + std::to_string(index) + "/" + std::to_string(m_seed)).c_str()));
        return 0;
    }

private:
    int m_seed;
};

// The rows of a bench class of N properties, their names kept in names.
template <int N>
std::array<_MAP_OBJPROP_INFO, N> MakeRows(std::array<std::string, N>& names)
{
    std::array<_MAP_OBJPROP_INFO, N> rows{};
    for (int i = 0; i < N; ++i) {
        char name[8];
        std::snprintf(name, sizeof(name), "p%03d", i);
        names[static_cast<size_t>(i)] = name;
        _MAP_OBJPROP_INFO& row = rows[static_cast<size_t>(i)];
        row.item = {CY_MAP_PROPERTY, names[static_cast<size_t>(i)].c_str()};
        row.info.callKind = 2;
        row.info.getter.byName = static_cast<CY_PROP_NAMED_GETTER>(&BenchObject::GetNamed);
        row.info.typeName = "";
        row.info.typeCode = i % 3 == 2 ? CY_VTBOOL : CY_VTSTR;
        row.info.defaultText = "";
        row.info.helpText = "A bench property";
        row.info.category = kGroups[static_cast<size_t>(i % kCategories)];
    }
    return rows;
}

std::array<std::string, kRows> g_names;
std::array<_MAP_OBJPROP_INFO, kRows> g_rows = MakeRows<kRows>(g_names);

// The size series: classes of the same kind with 100, 1,000 and 10,000
// properties (their values read by BenchObject's getter).
#define PROP_GRID_SERIES_CLASS(Name, Count)                                     \
    class Name : public BenchObject {                                          \
        CY_DECLARE_MEMBER_MAPS()                                               \
    public:                                                                    \
        using BenchObject::BenchObject;                                        \
    };                                                                         \
    std::array<std::string, Count> g_names##Name;                              \
    std::array<_MAP_OBJPROP_INFO, Count> g_rows##Name = MakeRows<Count>(g_names##Name);
PROP_GRID_SERIES_CLASS(Series100, 100)
PROP_GRID_SERIES_CLASS(Series1000, 1000)
PROP_GRID_SERIES_CLASS(Series10000, 10000)

}  // namespace prop_grid_bench

CY_IMPLEMENT_MEMBER_MAPS(prop_grid_bench::BenchObject, Cy_Object, prop_grid_bench::g_rows,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(prop_grid_bench::Series100, Cy_Object, prop_grid_bench::g_rowsSeries100,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(prop_grid_bench::Series1000, Cy_Object, prop_grid_bench::g_rowsSeries1000,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(prop_grid_bench::Series10000, Cy_Object, prop_grid_bench::g_rowsSeries10000,
                         std::span<const _MAP_OBJMETHOD_INFO>())

namespace prop_grid_bench {

// ---- the rows both sides show ----

struct Row {
    std::string caption;
    std::string value;
    bool combo = false;
};

struct Category {
    std::string caption;
    std::vector<Row> rows;
};

std::string Narrow(const CString& text) { return text.ToUtf8(); }

// What our grid shows, category by category: what GTK is given, and what
// each of our runs is checked against.
std::vector<Category> ReadGrid(CTiPropGrid& grid)
{
    std::vector<Category> shown;
    CXTPPropertyGridItems* categories = grid.GetTiGridView().GetCategories();
    for (int c = 0; c < categories->GetCount(); ++c) {
        CXTPPropertyGridItem* category = categories->GetAt(c);
        Category entry{Narrow(category->GetCaption()), {}};
        for (int r = 0; r < category->GetChilds()->GetCount(); ++r) {
            CXTPPropertyGridItem* row = category->GetChilds()->GetAt(r);
            auto* tiRow = dynamic_cast<CTiPropGridItem*>(row);
            entry.rows.push_back({Narrow(row->GetCaption()), Narrow(row->GetValue()),
                                  tiRow && tiRow->GetEditType() == CY_VTBOOL});
        }
        shown.push_back(std::move(entry));
    }
    return shown;
}

bool SameRows(const std::vector<Category>& a, const std::vector<Category>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t c = 0; c < a.size(); ++c) {
        if (a[c].caption != b[c].caption || a[c].rows.size() != b[c].rows.size())
            return false;
        for (size_t r = 0; r < a[c].rows.size(); ++r)
            if (a[c].rows[r].caption != b[c].rows[r].caption || a[c].rows[r].value != b[c].rows[r].value)
                return false;
    }
    return true;
}

struct Times {
    double fill = 0;
    double scroll = 0;
    double refresh = 0;
    double again = 0;
    int pages = 0;
};

HWND MakeFrame() { return cy_bench::gtk::MakePaintNothingFrame(u"TiPropGridBenchFrame", kWidth, kHeight); }

struct OurGrid {
    HWND frame = nullptr;
    CTiPropGrid* grid = nullptr;
};

OurGrid MakeGrid()
{
    OurGrid ours;
    ours.frame = MakeFrame();
    ours.grid = new CTiPropGrid();
    if (!ours.frame || !ours.grid->Create(CRect(0, 0, kWidth, kHeight), CWnd::FromHandle(ours.frame), 7))
        cy_bench::Fail("our windows");
    cy_bench::gtk::PumpOurs();
    if (plat::GetNativeWindowId(ours.frame, nullptr) == 0)
        cy_bench::Fail("our windows are not on the GTK back end");
    return ours;
}

void DropGrid(OurGrid& ours)
{
    ours.grid->DestroyWindow();
    delete ours.grid;
    DestroyWindow(ours.frame);
    cy_bench::gtk::PumpOurs();
}

void Repaint(CTiPropGrid& grid)
{
    grid.GetGridView().UpdateWindow();
    cy_bench::gtk::PumpOurs();
}

// Scrolls the view a page at a time to its end; the pages scrolled.
int ScrollToEnd(CTiPropGrid& grid)
{
    CXTPPropertyGridView& view = grid.GetGridView();
    int pages = 0;
    for (int top = view.GetTopIndex();; ++pages) {
        view.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        Repaint(grid);
        const int now = view.GetTopIndex();
        if (now == top)
            return pages;
        top = now;
    }
}

Times RunOurs(Cy_Object* first, Cy_Object* second, const std::vector<Category>& firstRows,
              const std::vector<Category>& secondRows)
{
    OurGrid ours = MakeGrid();
    Times times;
    times.fill = cy_bench::Millis([&] {
        ours.grid->ShowProperties(first, true, true, false);
        Repaint(*ours.grid);
    });
    if (!SameRows(ReadGrid(*ours.grid), firstRows))
        cy_bench::Fail("our rows after the fill");
    times.scroll = cy_bench::Millis([&] { times.pages = ScrollToEnd(*ours.grid); });
    const int builds = ours.grid->GetBuildCount();
    times.refresh = cy_bench::Millis([&] {
        ours.grid->ShowProperties(second, true, true, false);
        Repaint(*ours.grid);
    });
    if (ours.grid->GetBuildCount() != builds || !SameRows(ReadGrid(*ours.grid), secondRows))
        cy_bench::Fail("our rows after the refresh");
    times.again = cy_bench::Millis([&] {
        ours.grid->ShowProperties(first, true, true, false);
        Repaint(*ours.grid);
    });
    if (ours.grid->GetBuildCount() != builds || !SameRows(ReadGrid(*ours.grid), firstRows))
        cy_bench::Fail("our rows after the refresh back");
    DropGrid(ours);
    return times;
}

// ---- GTK ----

enum { kColumnCaption, kColumnText, kColumnEditable, kColumnChoice, kColumnChoices, kColumnCount };

// Text values show in a text renderer, Booleans in a combo renderer over a
// shared model of their two choices.
void AddColumns(GtkTreeView* view)
{
    GtkCellRenderer* caption = gtk_cell_renderer_text_new();
    GtkTreeViewColumn* first = gtk_tree_view_column_new_with_attributes("Property", caption, "text", kColumnCaption,
                                                                        nullptr);
    gtk_tree_view_column_set_sizing(first, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(first, kWidth / 2);
    gtk_tree_view_append_column(view, first);
    GtkTreeViewColumn* value = gtk_tree_view_column_new();
    gtk_tree_view_column_set_title(value, "Value");
    gtk_tree_view_column_set_sizing(value, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(value, kWidth / 2);
    GtkCellRenderer* text = gtk_cell_renderer_text_new();
    gtk_tree_view_column_pack_start(value, text, TRUE);
    gtk_tree_view_column_add_attribute(value, text, "text", kColumnText);
    gtk_tree_view_column_add_attribute(value, text, "editable", kColumnEditable);
    GtkCellRenderer* combo = gtk_cell_renderer_combo_new();
    g_object_set(combo, "text-column", 0, "has-entry", FALSE, nullptr);
    gtk_tree_view_column_pack_start(value, combo, TRUE);
    gtk_tree_view_column_add_attribute(value, combo, "text", kColumnChoice);
    gtk_tree_view_column_add_attribute(value, combo, "model", kColumnChoices);
    gtk_tree_view_append_column(view, value);
}

struct GtkSide {
    GtkWidget* window = nullptr;
    GtkWidget* view = nullptr;
    GtkTreeStore* store = nullptr;
};

Times RunGtk(const std::vector<Category>& shown, GtkListStore* choices)
{
    GtkSide side;
    side.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(side.window), kWidth, kHeight);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    side.view = gtk_tree_view_new();
    AddColumns(GTK_TREE_VIEW(side.view));
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(side.view), TRUE);
    gtk_container_add(GTK_CONTAINER(scrolled), side.view);
    gtk_container_add(GTK_CONTAINER(side.window), scrolled);
    gtk_widget_show_all(side.window);
    cy_bench::gtk::Drain();
    // Laid out and drawn straight into an image, as the scroll below draws
    // (waiting for the window's next frame would time the frame clock too).
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                                          gtk_widget_get_allocated_width(side.view),
                                                          gtk_widget_get_allocated_height(side.view));
    cairo_t* cr = cairo_create(surface);
    Times times;
    times.fill = cy_bench::Millis([&] {
        side.store = gtk_tree_store_new(kColumnCount, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_BOOLEAN, G_TYPE_STRING,
                                        GTK_TYPE_TREE_MODEL);
        for (const Category& category : shown) {
            GtkTreeIter parent;
            gtk_tree_store_insert_with_values(side.store, &parent, nullptr, -1, kColumnCaption,
                                              category.caption.c_str(), -1);
            for (const Row& row : category.rows) {
                GtkTreeIter child;
                if (row.combo)
                    gtk_tree_store_insert_with_values(side.store, &child, &parent, -1, kColumnCaption,
                                                      row.caption.c_str(), kColumnChoice, row.value.c_str(),
                                                      kColumnChoices, choices, -1);
                else
                    gtk_tree_store_insert_with_values(side.store, &child, &parent, -1, kColumnCaption,
                                                      row.caption.c_str(), kColumnText, row.value.c_str(),
                                                      kColumnEditable, TRUE, -1);
            }
        }
        gtk_tree_view_set_model(GTK_TREE_VIEW(side.view), GTK_TREE_MODEL(side.store));
        gtk_tree_view_expand_all(GTK_TREE_VIEW(side.view));
        // The new rows' layout at once, not at the window's next frame.
        gtk_container_check_resize(GTK_CONTAINER(side.window));
        gtk_widget_draw(side.view, cr);
    });
    GtkTreeModel* model = GTK_TREE_MODEL(side.store);
    if (gtk_tree_model_iter_n_children(model, nullptr) != static_cast<int>(shown.size()))
        cy_bench::Fail("GTK's categories");
    GtkTreeIter parent;
    gtk_tree_model_get_iter_first(model, &parent);
    for (const Category& category : shown) {
        if (gtk_tree_model_iter_n_children(model, &parent) != static_cast<int>(category.rows.size()))
            cy_bench::Fail("GTK's rows of a category");
        gtk_tree_model_iter_next(model, &parent);
    }
    GtkAdjustment* vertical = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(side.view));
    times.scroll = cy_bench::Millis([&] {
        for (;; ++times.pages) {
            const double at = gtk_adjustment_get_value(vertical);
            gtk_adjustment_set_value(vertical, at + gtk_adjustment_get_page_size(vertical));
            gtk_widget_draw(side.view, cr);
            if (gtk_adjustment_get_value(vertical) == at)
                break;
        }
    });
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (gtk_adjustment_get_value(vertical) + gtk_adjustment_get_page_size(vertical) <
        gtk_adjustment_get_upper(vertical) - 1)
        cy_bench::Fail("GTK's scroll to the end");
    gtk_widget_destroy(side.window);
    g_object_unref(side.store);
    cy_bench::gtk::Drain();
    return times;
}

// ---- the engine ----

struct Engine {
    Cy_PlatformGlobal* global = nullptr;
    Cy_ObjectPtr firstGrid;
    Cy_ObjectPtr secondGrid;
};

// The platform global with the components' and lumsheet's classes, and
// two Grids.
void StartEngine(Engine& engine)
{
    engine.global = new Cy_PlatformGlobal();
    engine.global->AddRef();
    if (engine.global->InitClassRegistry() != 0)
        cy_bench::Fail("the class registry");
    // The components' classes first: the Grid builds on them.
    for (const char* name : {"lumwidgets", "lumsheet"}) {
        plat::ModuleHandle module = plat::LoadModule(name);
        if (!module || engine.global->RegisterModuleClasses(module) != 0)
            cy_bench::Fail("a component library's classes");
    }
    Cy_ClassObjectBase* grid = engine.global->GetClassObjectManager().Find("Grid");
    if (!grid)
        cy_bench::Fail("lumsheet's Grid class");
    engine.firstGrid = Cy_ObjectPtr(grid->CreateInstanceObject());
    engine.secondGrid = Cy_ObjectPtr(grid->CreateInstanceObject());
    if (!engine.firstGrid || !engine.secondGrid)
        cy_bench::Fail("lumsheet's Grid objects");
}

// What the grid shows for the object, read once to give GTK the same rows.
std::vector<Category> RowsOf(Cy_Object* object)
{
    OurGrid ours = MakeGrid();
    ours.grid->ShowProperties(object, true, true, false);
    std::vector<Category> shown = ReadGrid(*ours.grid);
    DropGrid(ours);
    return shown;
}

int CountRows(const std::vector<Category>& shown)
{
    int count = 0;
    for (const Category& category : shown)
        count += static_cast<int>(category.rows.size());
    return count;
}

void RunShape(const char* what, Cy_Object* first, Cy_Object* second, int rounds, GtkListStore* choices)
{
    const std::vector<Category> firstRows = RowsOf(first);
    const std::vector<Category> secondRows = RowsOf(second);
    cy_bench::Samples oursFill, gtkFill, oursScroll, gtkScroll, refresh, again;
    int oursPages = 0, gtkPages = 0;
    for (int round = 0; round < rounds; ++round) {
        Times ours, gtk;
        if (round % 2 == 0) {
            ours = RunOurs(first, second, firstRows, secondRows);
            gtk = RunGtk(firstRows, choices);
        } else {
            gtk = RunGtk(firstRows, choices);
            ours = RunOurs(first, second, firstRows, secondRows);
        }
        oursFill.values.push_back(ours.fill);
        gtkFill.values.push_back(gtk.fill);
        oursScroll.values.push_back(ours.scroll);
        gtkScroll.values.push_back(gtk.scroll);
        refresh.values.push_back(ours.refresh);
        again.values.push_back(ours.again);
        oursPages = ours.pages;
        gtkPages = gtk.pages;
    }
    std::printf("%s: %d rows in %zu categories beside GtkTreeView on a GtkTreeStore (%d rounds)\n", what,
                CountRows(firstRows), firstRows.size(), rounds);
    std::printf("  %-30s ours %8.2f ms, GTK %8.2f ms, ratio %.2f (goal at most 1.50)\n", "fill with paint:",
                oursFill.Median(), gtkFill.Median(), oursFill.Median() / gtkFill.Median());
    std::printf("  %-30s ours %8.2f ms (%d pages), GTK %8.2f ms (%d pages), ratio %.2f (goal at most 1.50)\n",
                "paint page by page to the end:", oursScroll.Median(), oursPages, gtkScroll.Median(), gtkPages,
                oursScroll.Median() / gtkScroll.Median());
    std::printf("  %-30s ours %8.2f ms, %.2f of our fill (goal at most 0.25)\n", "refresh for a second object:",
                refresh.Median(), refresh.Median() / oursFill.Median());
    std::printf("  %-30s ours %8.2f ms, %.2f of our fill\n", "refresh back to the first:", again.Median(),
                again.Median() / oursFill.Median());
}

// Ours only: the fill and the refresh of a class of `count` rows, their
// medians over `rounds` rounds.
template <class Object>
void RunSeries(int count, int rounds, double& perRowFirst)
{
    Cy_ObjectPtrT<Object> first(new Object(1));
    Cy_ObjectPtrT<Object> second(new Object(2));
    const std::vector<Category> firstRows = RowsOf(first.Get());
    const std::vector<Category> secondRows = RowsOf(second.Get());
    cy_bench::Samples fill, refresh, again;
    for (int round = 0; round < rounds; ++round) {
        const Times ours = RunOurs(first.Get(), second.Get(), firstRows, secondRows);
        fill.values.push_back(ours.fill);
        refresh.values.push_back(ours.refresh);
        again.values.push_back(ours.again);
    }
    const double perRow = refresh.Median() / count;
    if (perRowFirst == 0)
        perRowFirst = perRow;
    std::printf("  %6d rows: fill %8.2f ms, refresh %8.2f ms, %.2f of the fill, refresh per row %.2f of 100 rows'; "
                "back %.2f of the fill\n",
                count, fill.Median(), refresh.Median(), refresh.Median() / fill.Median(), perRow / perRowFirst,
                again.Median() / fill.Median());
}

}  // namespace prop_grid_bench

int main(int argc, char** argv)
{
    namespace bench = prop_grid_bench;
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    if (!cy_bench::gtk::StartOnGtk(argc, argv, LUM_DESIGNKIT_FONT_CONFIG, "property grid bench"))
        return 2;
    lummfc::RegisterCommonControlClasses();
    bench::Engine engine;
    bench::StartEngine(engine);
    GtkListStore* choices = gtk_list_store_new(1, G_TYPE_STRING);
    for (const char* choice : {"true", "false"}) {
        GtkTreeIter iter;
        gtk_list_store_insert_with_values(choices, &iter, -1, 0, choice, -1);
    }
    Cy_ObjectPtrT<bench::BenchObject> first(new bench::BenchObject(1));
    Cy_ObjectPtrT<bench::BenchObject> second(new bench::BenchObject(2));
    bench::RunShape("bench class", first.Get(), second.Get(), rounds, choices);
    bench::RunShape("lumsheet's Grid", engine.firstGrid.Get(), engine.secondGrid.Get(), rounds, choices);
    std::printf("size series, ours (%d rounds):\n", rounds);
    double perRowFirst = 0;
    bench::RunSeries<bench::Series100>(100, rounds, perRowFirst);
    bench::RunSeries<bench::Series1000>(1000, rounds, perRowFirst);
    bench::RunSeries<bench::Series10000>(10000, rounds, perRowFirst);
    g_object_unref(choices);
    return 0;
}
