// The runs of selected rows: the run list's range writes against a plain
// array of flags, and a multirow grid whose published selection (real
// areas, selected-row count, script arrays, row tests, painted cells)
// equals what reading every row's flag gives, after Shift ranges, Ctrl
// toggles and dataset changes made behind the grid's back, while the
// grid's own moves never read the flags row by row.
#include "../Core/GridCursorFixture_p.h"

#include "lumdata/Cy_FilteredDataset.h"

#include "lumbase/value/Cy_VariantArray.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace grid_cursor_test;
using SelRun = Cy_GridSelectRuns::Run;

namespace {

std::vector<SelRun> RunsOf(const std::vector<bool>& flags)
{
    std::vector<SelRun> runs;
    for (int32_t i = 0; i < static_cast<int32_t>(flags.size()); ++i) {
        if (!flags[size_t(i)])
            continue;
        if (!runs.empty() && runs.back().last == i - 1)
            runs.back().last = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

}  // namespace

// Each write lands on the runs left by the rows before it: touching,
// overlapping, inside, swallowing several, reversed ends, negative rows.
TEST(CyGridSelectRuns, RangeWritesMatchAFlagArray)
{
    enum Op { kOn, kOff, kFlip };
    struct Step {
        Op op;
        int32_t from, to;
    };
    const Step steps[] = {
        {kOn, 10, 20},  {kOn, 21, 25}, {kOn, 30, 30}, {kOn, 27, 28},  {kOff, 15, 16}, {kOff, 25, 27},
        {kFlip, 5, 35}, {kFlip, 5, 35}, {kOn, 0, 3},   {kOn, 4, 4},    {kOff, 0, 40},  {kOn, 8, 2},
        {kFlip, 0, 9},  {kOn, 40, 49}, {kFlip, 45, 45}, {kOff, -5, 1}, {kOn, -3, -1}, {kFlip, 1, 48},
        {kOff, 44, 44}, {kOn, 0, 49},
    };
    Cy_GridSelectRuns runs;
    std::vector<bool> flags(50);
    for (const Step& s : steps) {
        const int32_t lo = std::max(std::min(s.from, s.to), 0), hi = std::max(s.from, s.to);
        for (int32_t i = lo; i <= hi; ++i)
            flags[size_t(i)] = s.op == kOn ? true : s.op == kOff ? false : !flags[size_t(i)];
        if (s.op == kFlip)
            runs.Toggle(s.from, s.to);
        else
            runs.Set(s.from, s.to, s.op == kOn);
        const std::vector<SelRun> expected = RunsOf(flags);
        ASSERT_EQ(runs.Runs(), expected) << "after " << s.op << " " << s.from << ".." << s.to;
        int64_t count = 0;
        for (int32_t i = 0; i < 50; ++i) {
            count += flags[size_t(i)];
            ASSERT_EQ(runs.Contains(i), flags[size_t(i)]) << i;
        }
        EXPECT_EQ(runs.RowCount(), count);
    }
}

namespace {

struct Grid {
    explicit Grid(int rows) : dataset(Rows(rows)), grid(LaidOut(dataset.Get()))
    {
        (void)grid->set_selecttype(Cy_Variant(Cy_XString("multirow")));
    }
    int32_t Select(int32_t row, int32_t mode)
    {
        grid->shift = mode & 1;
        return grid->ChangeSelect(0, row, 0, mode, 0, Cy_Grid::kNoRow);
    }
    // Every view row's flag, read the way the published areas are: the
    // bound dataset's flag of the row the view shows.
    std::vector<bool> Scan() const
    {
        const Cy_FilteredDataset* view = grid->GetViewDataset();
        std::vector<bool> flags(size_t(view->GetRowCount()));
        for (int32_t r = 0; r < view->GetRowCount(); ++r) {
            const int32_t raw = view->GetRawIndex(r, -1);
            flags[size_t(r)] = raw >= 0 && dataset->GetSelect(raw) != 0;
        }
        return flags;
    }
    // A dataset method called as a script calls it.
    void Script(const char* name, std::vector<Cy_Variant> args)
    {
        Cy_Variant result;
        EXPECT_EQ(dataset->CallMethod(Cy_XString(name), args.data(), static_cast<int>(args.size()), result), 0)
            << name;
    }
    std::vector<int32_t> ScriptArray(const char* name) const
    {
        Cy_Variant value;
        EXPECT_EQ(grid->GetProperty(Cy_XString(name), value), 0);
        auto* array = dynamic_cast<Cy_VariantArrayObject*>(value.ToObject());
        std::vector<int32_t> out;
        for (int i = 0; array && i < array->GetCount(); ++i)
            out.push_back(array->GetAt(i).ToInt32());
        return out;
    }

    Cy_ObjectPtrT<Cy_NormalDataset> dataset;
    Cy_ObjectPtrT<CursorGrid> grid;
};

// What the grid publishes against one reading of every flag.
void ExpectPublishedAsScanned(Grid& g)
{
    const std::vector<bool> flags = g.Scan();
    std::vector<SelRun> runs = RunsOf(flags);
    std::vector<SelRun> published;
    for (const Cy_Grid::Area& a : g.grid->m_realAreas)
        if (a.startRow >= 0)
            published.push_back({a.startRow, a.endRow});
    EXPECT_EQ(published, runs);
    EXPECT_EQ(g.grid->m_nSelectCount, static_cast<int32_t>(std::max<size_t>(runs.size(), 1)));
    int32_t selected = 0;
    for (bool f : flags)
        selected += f;
    // Nothing selected still publishes one empty area, counted as a row.
    EXPECT_EQ(g.grid->GetSelectRowCount(), runs.empty() ? 1 : selected);
    std::vector<int32_t> starts, ends;
    for (const SelRun& r : runs) {
        starts.push_back(r.first);
        ends.push_back(r.last);
    }
    if (runs.empty())
        starts = ends = {Cy_Grid::kNoRow};
    EXPECT_EQ(g.ScriptArray("selectstartrow"), starts);
    EXPECT_EQ(g.ScriptArray("selectendrow"), ends);
    Cy_RawCell* cell = g.grid->GetBodyBand()->Get(0);
    for (int32_t r = 0; r < static_cast<int32_t>(flags.size()); ++r) {
        ASSERT_EQ(g.grid->IsInSeletedRow(r, 0) != 0, flags[size_t(r)]) << "row " << r;
        ASSERT_EQ(g.grid->CheckSelectedCell(cell, r, 0) != 0, flags[size_t(r)]) << "painted row " << r;
    }
}

}  // namespace

TEST(CyGridSelectRuns, PublishedSelectionIsWhatTheFlagsSay)
{
    struct Step {
        const char* name;
        std::function<void(Grid&)> act;
        bool readsFlags;  // a full reading of the flags is allowed
    };
    const Step steps[] = {
        {"plain click", [](Grid& g) { EXPECT_EQ(g.Select(10, 0), 1); }, true},
        {"Shift forward", [](Grid& g) { EXPECT_EQ(g.Select(20, 1), 1); }, false},
        {"Shift back past the anchor", [](Grid& g) { EXPECT_EQ(g.Select(5, 1), 1); }, false},
        {"Shift shrinking", [](Grid& g) { EXPECT_EQ(g.Select(8, 1), 1); }, false},
        {"Ctrl inside the range", [](Grid& g) { EXPECT_EQ(g.Select(9, 2), 1); }, false},
        {"Ctrl below it", [](Grid& g) { EXPECT_EQ(g.Select(30, 2), 1); }, false},
        {"Ctrl on a selected row", [](Grid& g) { EXPECT_EQ(g.Select(30, 2), 1); }, false},
        {"Shift and Ctrl", [](Grid& g) { EXPECT_EQ(g.Select(12, 3), 1); }, false},
        {"dataset row deleted inside", [](Grid& g) { EXPECT_GE(g.dataset->DeleteRow(7, 1), 0); }, true},
        {"dataset row inserted inside", [](Grid& g) { EXPECT_GE(g.dataset->InsertRow(9, 0), 0); }, true},
        {"dataset row filtered inside", [](Grid& g) { EXPECT_EQ(g.dataset->FilterRow(8, 1), 0); }, true},
        {"a script selects a row", [](Grid& g) { g.Script("selectRow", {Cy_Variant(40)}); }, false},
        {"a script deselects a row inside a run",
         [](Grid& g) { g.Script("selectRow", {Cy_Variant(20), Cy_Variant(false)}); }, false},
        {"another writer flags rows quietly",
         [](Grid& g) {
             g.dataset->EnableEvent(0);
             for (int row : {44, 45, 46})
                 g.dataset->SetSelect(row, 1);
             g.dataset->EnableEvent(1);
         },
         true},
        {"Ctrl after them", [](Grid& g) { EXPECT_EQ(g.Select(2, 2), 1); }, false},
        {"plain click clears every flag", [](Grid& g) { EXPECT_EQ(g.Select(15, 0), 1); }, false},
        {"Shift again", [](Grid& g) { EXPECT_EQ(g.Select(25, 1), 1); }, false},
        {"a script clears the dataset's selection", [](Grid& g) { g.Script("clearSelect", {}); }, true},
        {"select all", [](Grid& g) { EXPECT_EQ(g.grid->SelectAll(), 1); }, false},
        {"Ctrl out of all", [](Grid& g) { EXPECT_EQ(g.Select(3, 2), 1); }, false},
        {"Shift from the anchor after select all",
         [](Grid& g) {
             (void)g.grid->SelectAll();
             EXPECT_EQ(g.Select(11, 1), 1);
         },
         false},
    };
    Grid g(60);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const int32_t readings = g.grid->m_nSelectRunsReadings;
        step.act(g);
        ExpectPublishedAsScanned(g);
        if (!step.readsFlags)
            EXPECT_EQ(g.grid->m_nSelectRunsReadings, readings);
    }
}

// A grouped view shows summary rows that have no flag of their own: a range
// written across one leaves it clear, and the published areas, read from
// the flags there, go round it.
TEST(CyGridSelectRuns, GroupedViewPublishesAroundItsSummaryRows)
{
    Grid g(12);
    for (int row = 0; row < 12; ++row)
        ASSERT_GE(g.dataset->SetColumn(row, 0, Cy_Variant(int32_t(row < 6 ? 1 : 2))), 0);
    Cy_FilteredDataset* view = g.grid->GetViewDataset();
    view->SetCurrentKeyStr(Cy_XString("G:a"));
    ASSERT_EQ(view->SortOrGroup(), 1);
    ASSERT_EQ(view->GetRowCount(), 14);  // a summary row after each group, at 6 and 13
    ASSERT_EQ(view->GetRawIndex(6, -1), -1);
    EXPECT_EQ(g.Select(1, 0), 1);
    EXPECT_EQ(g.Select(9, 1), 1);
    EXPECT_EQ(g.Select(3, 2), 1);
    ExpectPublishedAsScanned(g);
    EXPECT_EQ(g.grid->m_nSelectCount, 3);  // 1..2, 4..5, 7..9
}
