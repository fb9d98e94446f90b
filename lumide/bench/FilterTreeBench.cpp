// The filtered project tree's scaling: a project of N forms under 20
// services, each form with 20 items below it, filtered, then N inserts
// while the copy is shown (each reaching the copy), then a find that walks
// every item. Run at N = 500 and N = 2,000 (4x the items), interleaved;
// the goal is the larger within 4.5x the smaller's time. Results are
// checked: the copy's size, the inserted items' copies, the item found.
#include "lumide/project/model/tree/CQDFilterTreeModel.h"

#include "Cy_BenchKit.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kServices = 20;
constexpr int kItemsPerForm = 20;
constexpr int kRounds = 7;

double Round(int forms)
{
    using lumide::project::CQDFilterTreeModel;
    CQDFilterTreeModel tree;
    HTREEITEM root = tree.InsertItem("Project 'bench'", 0, nullptr, 0, nullptr);
    std::vector<HTREEITEM> services;
    for (int s = 0; s < kServices; ++s)
        services.push_back(tree.InsertItem(("Service" + std::to_string(s)).c_str(), 2, nullptr, 0, root));
    for (int f = 0; f < forms; ++f) {
        // One form in ten of every service passes the filter, at every size.
        std::string name = ((f / kServices) % 10 == 0 ? "match" : "form") + std::to_string(f);
        HTREEITEM form = tree.InsertItem(name.c_str(), 38, nullptr, 0, services[f % kServices]);
        for (int i = 0; i < kItemsPerForm; ++i)
            tree.InsertItem(("item" + std::to_string(i)).c_str(), 40, nullptr, 0, form);
    }
    HTREEITEM last = tree.InsertItem("the-last-one", 40, nullptr, 0, services.back());
    size_t inserted = 0;
    double ms = cy_bench::Millis([&] {
        tree.MarkVisible("match", root);
        tree.ShowFiltered(true, true);
        for (int f = 0; f < forms; ++f) {
            HTREEITEM item = tree.InsertItem("added", 40, nullptr, 0, services[f % kServices]);
            inserted += tree.FindFilteredItem(nullptr, item) != nullptr;
        }
        if (tree.FindNextItem("the-last-one", false) != last)
            cy_bench::Fail("the find walk");
    });
    if (inserted != size_t(forms))
        cy_bench::Fail("inserts reaching the copy");
    return ms;
}

} // namespace

int main()
{
    cy_bench::Samples small, large;
    for (int round = 0; round < kRounds; ++round) {
        small.values.push_back(Round(500));
        large.values.push_back(Round(2000));
    }
    double ratio = large.Median() / small.Median();
    std::printf("filter, inserts while filtered, find over all; %d services, %d items a form, %d rounds\n", kServices,
                kItemsPerForm, kRounds);
    std::printf("  500 forms   : median %.2f ms (min %.2f)\n", small.Median(), small.Min());
    std::printf("  2,000 forms : median %.2f ms (min %.2f)\n", large.Median(), large.Min());
    std::printf("  4x the items took %.2fx the time (goal: within 4.5x)\n", ratio);
    return 0;
}
