// The hit table's own structure: drawn markers and whole items in one
// order, rows close together (a group's window) and spread far apart (the
// hash), registration again, drops and packing, all against a list that
// removes and appends; a repaint after a drop that allocates nothing; and
// running out of memory at each allocation of a registration, which leaves
// the table as it was.
#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Hit/ChartHitTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// What the table shows: each item newest first as identifier, text and
// numbers.
std::vector<std::string> Shown(const ChartHitTable& table)
{
    std::vector<std::string> shown;
    table.WalkNewestFirst([&](const ChartHitItem* item) {
        std::string line = std::string(item->Identifier().GetString()) + " '" + item->Text().GetString() + "'";
        for (const int32_t n : item->data)
            line += " " + std::to_string(n);
        shown.push_back(line);
        return true;
    });
    return shown;
}

struct AllocationLimit {
    explicit AllocationLimit(int count) { ChartHitLimitAllocations(count); }
    ~AllocationLimit() { ChartHitLimitAllocations(-1); }
};

Cy_Rect MarkerAt(int x, int y)
{
    return Cy_Rect(x - 10, y - 10, x + 10, y + 10);
}

// One registration of the model: a drawn marker (value), a marker with a
// text, or a list item.
struct Step {
    int kind;  // 0 drawn marker, 1 marker with a text, 2 list item
    int series;
    int row;
    int x;
};

int Register(ChartHitState& state, const Step& s)
{
    switch (s.kind) {
    case 0: return RegisterMarkerHitItem(state, s.x + 0.25, s.series, s.row, MarkerAt(s.x, s.row));
    case 1: {
        const Cy_XString text(("t" + std::to_string(s.x)).c_str());
        const Cy_Rect marker = MarkerAt(s.x, s.row);
        return RegisterHitItem(state, MakePointShapeHitItem(&text, s.series, s.row, &marker));
    }
    default: return RegisterHitItem(state, MakeListHitItem(kHitLegendItem, s.row, Cy_Rect(0, 0, s.x, 1), nullptr));
    }
}

std::string IdentifierOf(const Step& s)
{
    char id[64];
    if (s.kind == 2)
        std::snprintf(id, sizeof id, "@legend_item_%04d", s.row);
    else
        std::snprintf(id, sizeof id, "@pointshape_%04d_%04d", s.series, s.row);
    return id;
}

}  // namespace

// Passes that drop a series and draw it again, mixed with registrations of
// other series, of list items, of markers with texts, and rows spread so
// wide that their groups go to the hash: after every pass the walk shows
// what a list that removes and appends holds, newest first, each item with
// its last text and numbers, and every identifier is found exactly when
// held.
TEST(ChartHitTable, MixedRegistrationsKeepTheOrderOfRemoveAndAppend)
{
    ChartHitState state;
    std::vector<Step> model;  // oldest first
    uint32_t seed = 4242;
    const auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int(seed >> 8) % below;
    };
    const auto same = [](const Step& a, const Step& b) {
        return (a.kind == 2) == (b.kind == 2) && a.row == b.row && (a.kind == 2 || a.series == b.series);
    };
    for (int pass = 0; pass < 80; ++pass) {
        const int series = next(3);
        ForgetSeriesHitItems(state, series);
        model.erase(std::remove_if(model.begin(), model.end(),
                                   [&](const Step& m) { return m.kind != 2 && m.series == series; }),
                    model.end());
        if (state.table)
            ASSERT_EQ(state.table->Places(), size_t(state.table->Count()));
        // Series 2 draws rows far apart; the others mostly rows in order.
        const int count = next(300);
        const int start = next(200);
        for (int n = 0; n < count; ++n) {
            Step s{next(6) == 0 ? 1 : 0, next(6) == 0 ? next(3) : series, 0, pass * 1000 + n};
            s.row = s.series == 2 ? next(40) * 50000000 : (next(8) == 0 ? next(500) : start + n);
            if (next(20) == 0)
                s = Step{2, 0, next(30), pass * 1000 + n};
            ASSERT_EQ(Register(state, s), 1);
            const auto found = std::find_if(model.begin(), model.end(), [&](const Step& m) { return same(m, s); });
            if (found != model.end())
                model.erase(found);
            model.push_back(s);
        }
        if (!state.table)
            continue;
        ASSERT_EQ(state.table->Count(), int(model.size()));
        EXPECT_LE(state.table->Places(), 2 * model.size() + 16);
        std::vector<std::string> expected;
        for (auto m = model.rbegin(); m != model.rend(); ++m) {
            ChartHitItem item = m->kind == 2
                                    ? MakeListHitItem(kHitLegendItem, m->row, Cy_Rect(0, 0, m->x, 1), nullptr)
                                    : MakePointShapeHitItem(m->x + 0.25, m->series, m->row, MarkerAt(m->x, m->row));
            if (m->kind == 1)
                item.SetText(Cy_XString(("t" + std::to_string(m->x)).c_str()));
            std::string line = std::string(item.Identifier().GetString()) + " '" + item.Text().GetString() + "'";
            for (const int32_t n : item.data)
                line += " " + std::to_string(n);
            expected.push_back(line);
        }
        ASSERT_EQ(Shown(*state.table), expected) << "pass " << pass;
        for (const Step& m : model)
            ASSERT_TRUE(state.table->Find(Cy_XString(IdentifierOf(m).c_str()))) << IdentifierOf(m);
        for (int probe = 0; probe < 50; ++probe) {
            const Step s{0, next(3), next(2) ? next(500) : next(40) * 50000000, 0};
            const bool held =
                std::any_of(model.begin(), model.end(), [&](const Step& m) { return m.kind != 2 && same(m, s); });
            EXPECT_EQ(state.table->Find(Cy_XString(IdentifierOf(s).c_str())).has_value(), held) << IdentifierOf(s);
        }
    }
}

// A marker given right to left and bottom to top comes back as given, and
// the walk's entry holds it normalised.
TEST(ChartHitTable, AReversedMarkerComesBackAsGiven)
{
    ChartHitTable table;
    const Cy_Rect reversed(90, 80, 70, 60);
    ASSERT_TRUE(table.RegisterMarker(1.5, 3, 4, reversed));
    const std::optional<ChartHitItem> item = table.Find(Cy_XString("@pointshape_0003_0004"));
    ASSERT_TRUE(item);
    EXPECT_EQ(std::vector<int32_t>(item->data + 2, item->data + 6), (std::vector<int32_t>{90, 80, 70, 60}));
    EXPECT_STREQ(item->Text().GetString(), "  1.50");
    table.WalkEntriesNewestFirst([](const ChartHitTable::WalkEntry& entry, size_t) {
        EXPECT_EQ(std::vector<int32_t>(entry.marker, entry.marker + 4), (std::vector<int32_t>{70, 60, 90, 80}));
        return true;
    });
}

// The repaint of a series after its drop fits the memory the last one
// left: not one allocation.
TEST(ChartHitTable, ARepaintAfterADropAllocatesNothing)
{
    ChartHitState state;
    ASSERT_EQ(RegisterHitItem(state, MakeListHitItem(kHitLegendItem, 0, Cy_Rect(), nullptr)), 1);
    for (int pass = 0; pass < 3; ++pass) {
        ForgetSeriesHitItems(state, 1);
        const AllocationLimit none(pass == 0 ? -1 : 0);
        for (int row = 0; row < 5000; ++row)
            ASSERT_EQ(RegisterMarkerHitItem(state, row, 1, row, MarkerAt(row, 0)), 1) << pass << " " << row;
    }
    EXPECT_EQ(state.table->Count(), 5001);
}

// Each registration that needs memory, failed at each of its allocations
// in turn: the table shows what it showed and lacks the item; once memory
// suffices the item is there, newest.
TEST(ChartHitTable, RunningOutOfMemoryLeavesTheTableAsItWas)
{
    struct Case {
        const char* what;
        Step step;
    };
    const Case cases[] = {
        {"the next row past the window and the arrays' room", {0, 0, 16, 5}},
        {"a row far away: the group goes to the hash", {0, 0, 900000000, 5}},
        {"a new series", {0, 9, 3, 5}},
        {"a marker with a text", {1, 0, 16, 5}},
        {"a list item", {2, 0, 4, 5}},
    };
    for (const Case& c : cases) {
        for (int allowed = 0;; ++allowed) {
            // Sixteen items fill the arrays' first room, eight series the
            // groups', rows 0 to 8 of series 0 lie in a window of 16.
            ChartHitState state;
            for (int series = 1; series < 8; ++series)
                ASSERT_EQ(RegisterMarkerHitItem(state, 0, series, 0, MarkerAt(0, 0)), 1);
            for (int row = 0; row < 9; ++row)
                ASSERT_EQ(RegisterMarkerHitItem(state, row, 0, row, MarkerAt(row, 0)), 1);
            const std::vector<std::string> before = Shown(*state.table);
            int done = 0;
            {
                const AllocationLimit limit(allowed);
                done = Register(state, c.step);
            }
            if (done == 0) {
                EXPECT_EQ(Shown(*state.table), before) << c.what << ", allowed " << allowed;
                EXPECT_EQ(state.table->Count(), int(before.size())) << c.what;
                EXPECT_FALSE(state.table->Find(Cy_XString(IdentifierOf(c.step).c_str()))) << c.what;
                ASSERT_LT(allowed, 10) << c.what;
                continue;
            }
            EXPECT_GT(allowed, 0) << c.what << ": needs no memory";
            EXPECT_EQ(state.table->Count(), int(before.size()) + 1) << c.what;
            EXPECT_EQ(Shown(*state.table).front().substr(0, IdentifierOf(c.step).size()), IdentifierOf(c.step))
                << c.what;
            // The table still takes and finds what it held.
            ASSERT_EQ(RegisterMarkerHitItem(state, 1, 0, 3, MarkerAt(3, 0)), 1);
            EXPECT_TRUE(state.table->Find(Cy_XString("@pointshape_0000_0008"))) << c.what;
            break;
        }
    }
}
