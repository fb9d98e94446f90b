// The filtered project tree's scaling, beside GTK's filtered tree model
// doing the same work. A project of N forms under 20 services, each form
// with 20 items below it, is filtered (the items marked, the filtered copy
// made), then N items are inserted while the copy is shown (each must
// reach the copy), then a find walks every item to the last one. Run at
// N = 500 and N = 2,000 (4x the items); the goal is the larger within
// 4.5x the smaller's time.
//
// The peer takes its users' road: a GtkTreeStore with label, type and
// visible columns, the visible column set by the same marking walk, a
// GtkTreeModelFilter on that column walked once (what showing it builds),
// inserts into the store with gtk_tree_store_insert_with_values (the
// filter follows them through its signals), and the find as a
// gtk_tree_model_foreach over the store. Trees are built before the clock
// starts; rounds interleave the sides and sizes, alternating which side
// goes first. Results are checked on both sides: the copy's items, the
// inserted items reaching it, the item found.
#include "lumide/project/model/tree/CQDFilterTreeModel.h"

#include "Cy_BenchKit.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kServices = 20;
constexpr int kItemsPerForm = 20;
constexpr int kRounds = 11;
constexpr const char* kFilter = "match";
constexpr const char* kLast = "the-last-one";

// One form in ten of every service passes the filter, at every size.
std::string FormName(int f)
{
    return ((f / kServices) % 10 == 0 ? "match" : "form") + std::to_string(f);
}

// The items the copy holds: the root, every service, the passing forms
// with their items.
size_t ExpectedCopy(int forms)
{
    size_t passing = 0;
    for (int f = 0; f < forms; ++f)
        passing += (f / kServices) % 10 == 0;
    return 1 + kServices + passing * (1 + kItemsPerForm);
}

double OursRound(int forms)
{
    using lumide::project::CQDFilterTreeModel;
    CQDFilterTreeModel tree;
    HTREEITEM root = tree.InsertItem("Project 'bench'", 0, nullptr, 0, nullptr);
    std::vector<HTREEITEM> services;
    for (int s = 0; s < kServices; ++s)
        services.push_back(tree.InsertItem(("Service" + std::to_string(s)).c_str(), 2, nullptr, 0, root));
    for (int f = 0; f < forms; ++f) {
        HTREEITEM form = tree.InsertItem(FormName(f).c_str(), 38, nullptr, 0, services[f % kServices]);
        for (int i = 0; i < kItemsPerForm; ++i)
            tree.InsertItem(("item" + std::to_string(i)).c_str(), 40, nullptr, 0, form);
    }
    HTREEITEM last = tree.InsertItem(kLast, 40, nullptr, 0, services.back());
    size_t inserted = 0;
    double ms = cy_bench::Millis([&] {
        tree.MarkVisible(kFilter, root);
        tree.ShowFiltered(true, true);
        for (int f = 0; f < forms; ++f) {
            HTREEITEM item = tree.InsertItem("added", 40, nullptr, 0, services[f % kServices]);
            inserted += tree.FindFilteredItem(nullptr, item) != nullptr;
        }
        if (tree.FindNextItem(kLast, false) != last)
            cy_bench::Fail("ours: the find walk");
    });
    if (inserted != size_t(forms))
        cy_bench::Fail("ours: inserts reaching the copy");
    if (tree.GetFilteredCopy().GetCount() != ExpectedCopy(forms) + size_t(forms) + 1)
        cy_bench::Fail("ours: the copy's items");
    return ms;
}

enum { kLabel, kType, kVisible };

bool Holds(const char* label, const char* part)
{
    std::string text = label ? label : "";
    for (char& c : text)
        c = char(g_ascii_tolower(c));
    return text.find(part) != std::string::npos;
}

// The same marking walk: services, forms and scripts pass when their label
// or a descendant's holds the filter; other items stay visible.
bool GtkMark(GtkTreeStore* store, GtkTreeIter* item)
{
    GtkTreeModel* model = GTK_TREE_MODEL(store);
    bool childPasses = false;
    GtkTreeIter child;
    if (gtk_tree_model_iter_children(model, &child, item))
        do
            childPasses |= GtkMark(store, &child);
        while (gtk_tree_model_iter_next(model, &child));
    gchar* label = nullptr;
    int type = 0;
    gtk_tree_model_get(model, item, kLabel, &label, kType, &type, -1);
    bool passes = childPasses || Holds(label, kFilter);
    g_free(label);
    if (type == 2 || type == 38 || type == 47)
        gtk_tree_store_set(store, item, kVisible, passes, -1);
    return passes;
}

size_t CountRows(GtkTreeModel* model, GtkTreeIter* parent)
{
    size_t count = 0;
    GtkTreeIter child;
    if (gtk_tree_model_iter_children(model, &child, parent))
        do
            count += 1 + CountRows(model, &child);
        while (gtk_tree_model_iter_next(model, &child));
    return count;
}

struct FindState {
    GtkTreePath* found = nullptr;
};

gboolean FindLabel(GtkTreeModel* model, GtkTreePath* path, GtkTreeIter* iter, gpointer data)
{
    gchar* label = nullptr;
    gtk_tree_model_get(model, iter, kLabel, &label, -1);
    bool hit = label && std::strlen(label) >= std::strlen(kLast) && Holds(label, kLast);
    g_free(label);
    if (hit)
        static_cast<FindState*>(data)->found = gtk_tree_path_copy(path);
    return hit;
}

double GtkRound(int forms)
{
    GtkTreeStore* store = gtk_tree_store_new(3, G_TYPE_STRING, G_TYPE_INT, G_TYPE_BOOLEAN);
    GtkTreeIter root;
    gtk_tree_store_insert_with_values(store, &root, nullptr, -1, kLabel, "Project 'bench'", kType, 0, kVisible, TRUE,
                                      -1);
    std::vector<GtkTreeIter> services(kServices);
    for (int s = 0; s < kServices; ++s)
        gtk_tree_store_insert_with_values(store, &services[s], &root, -1, kLabel, ("Service" + std::to_string(s)).c_str(),
                                          kType, 2, kVisible, TRUE, -1);
    for (int f = 0; f < forms; ++f) {
        GtkTreeIter form, item;
        gtk_tree_store_insert_with_values(store, &form, &services[f % kServices], -1, kLabel, FormName(f).c_str(),
                                          kType, 38, kVisible, TRUE, -1);
        for (int i = 0; i < kItemsPerForm; ++i)
            gtk_tree_store_insert_with_values(store, &item, &form, -1, kLabel, ("item" + std::to_string(i)).c_str(),
                                              kType, 40, kVisible, TRUE, -1);
    }
    GtkTreeIter last;
    gtk_tree_store_insert_with_values(store, &last, &services.back(), -1, kLabel, kLast, kType, 40, kVisible, TRUE, -1);
    GtkTreePath* lastPath = gtk_tree_model_get_path(GTK_TREE_MODEL(store), &last);
    GtkTreeModel* filter = nullptr;
    size_t shown = 0, inserted = 0;
    double ms = cy_bench::Millis([&] {
        GtkMark(store, &root);
        filter = gtk_tree_model_filter_new(GTK_TREE_MODEL(store), nullptr);
        gtk_tree_model_filter_set_visible_column(GTK_TREE_MODEL_FILTER(filter), kVisible);
        shown = CountRows(filter, nullptr);
        for (int f = 0; f < forms; ++f) {
            GtkTreeIter item, mirrored;
            gtk_tree_store_insert_with_values(store, &item, &services[f % kServices], -1, kLabel, "added", kType, 40,
                                              kVisible, TRUE, -1);
            inserted += gtk_tree_model_filter_convert_child_iter_to_iter(GTK_TREE_MODEL_FILTER(filter), &mirrored, &item);
        }
        FindState state;
        gtk_tree_model_foreach(GTK_TREE_MODEL(store), FindLabel, &state);
        if (!state.found || gtk_tree_path_compare(state.found, lastPath) != 0)
            cy_bench::Fail("GTK: the find walk");
        gtk_tree_path_free(state.found);
    });
    if (shown != ExpectedCopy(forms) + 1)
        cy_bench::Fail("GTK: the filtered rows");
    if (inserted != size_t(forms))
        cy_bench::Fail("GTK: inserts reaching the filter");
    gtk_tree_path_free(lastPath);
    g_object_unref(filter);
    g_object_unref(store);
    return ms;
}

} // namespace

int main()
{
    cy_bench::Samples ours500, ours2000, gtk500, gtk2000;
    for (int round = 0; round < kRounds; ++round) {
        if (round % 2 == 0) {
            ours500.values.push_back(OursRound(500));
            gtk500.values.push_back(GtkRound(500));
            ours2000.values.push_back(OursRound(2000));
            gtk2000.values.push_back(GtkRound(2000));
        } else {
            gtk500.values.push_back(GtkRound(500));
            ours500.values.push_back(OursRound(500));
            gtk2000.values.push_back(GtkRound(2000));
            ours2000.values.push_back(OursRound(2000));
        }
    }
    std::printf("filter, inserts while filtered, find over all; %d services, %d items a form, %d rounds\n", kServices,
                kItemsPerForm, kRounds);
    std::printf("               ours: median (min)      GTK tree model filter: median (min)\n");
    std::printf("  500 forms   : %7.2f ms (%7.2f)     %7.2f ms (%7.2f)\n", ours500.Median(), ours500.Min(),
                gtk500.Median(), gtk500.Min());
    std::printf("  2,000 forms : %7.2f ms (%7.2f)     %7.2f ms (%7.2f)\n", ours2000.Median(), ours2000.Min(),
                gtk2000.Median(), gtk2000.Min());
    std::printf("  4x the items took %.2fx the time here, %.2fx with GTK (goal: within 4.5x)\n",
                ours2000.Median() / ours500.Median(), gtk2000.Median() / gtk500.Median());
    std::printf("  ours / GTK: %.2f at 500 forms, %.2f at 2,000\n", ours500.Median() / gtk500.Median(),
                ours2000.Median() / gtk2000.Median());
    return 0;
}
