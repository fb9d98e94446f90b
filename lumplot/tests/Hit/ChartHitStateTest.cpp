// The hit table: identifiers by kind, registration under an identifier
// already held (one item, now the newest), what a series' drawing pass
// drops, the walk newest first, its stops, and the tests of the
// point-shape, bar, line and legend kinds on a chart whose detail overlay
// and legend have canvases.
#include "lumplot/Hit/ChartHitState.h"

#include "../Chart/ChartScene.h"

#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Parts/Cy_ChartLegend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

Cy_XString Text(const char* text)
{
    return Cy_XString(text);
}

ChartHitItem Marker(int32_t series, int32_t row, int x, int y, const char* text = "  1.00")
{
    const Cy_Rect rect(x - 10, y - 10, x + 10, y + 10);
    const Cy_XString value(text);
    return MakePointShapeHitItem(&value, series, row, &rect);
}

}  // namespace

TEST(ChartHitItems, IdentifiersByKind)
{
    const Cy_XString none;
    const int32_t bar[4] = {1, 2, 3, 4};
    const int32_t pie[6] = {0, 0, 10, 10, 90, 45};
    struct Case {
        ChartHitItem item;
        const char* identifier;
        int32_t kind;
        const char* text;
    };
    const Case cases[] = {
        {Marker(0, 3, 5, 5), "@pointshape_0000_0003", kHitPointShapeItem, "  1.00"},
        {Marker(12345, 0, 5, 5), "@pointshape_12345_0000", kHitPointShapeItem, "  1.00"},
        {Marker(-5, 2147483647, 5, 5), "@pointshape_-005_2147483647", kHitPointShapeItem, "  1.00"},
        {MakeBarHitItem(&none, 2, 15, bar), "@series_BAR2D_item_0002_0015", kHitSeriesItem, "..."},
        {MakeLineHitItem(nullptr, 1, 7, bar), "@series_LINE2D_item_0001_0007", kHitSeriesItem, "..."},
        {MakePieHitItem(nullptr, 0, 2, pie), "@series_PIE2D_item_0000_0002", kHitSeriesItem, "..."},
        {MakeBarHitItem(nullptr, 2, 15, nullptr), "", kHitNone, ""},
        {MakeListHitItem(kHitLegendItem, 7, Cy_Rect(), nullptr), "@legend_item_0007", kHitLegendItem, ""},
        {MakeListHitItem(kHitBoardRuler, 3, Cy_Rect(), nullptr), "@board_ruler_0003", kHitBoardRuler, ""},
        {MakeListHitItem(kHitTitleText, 3, Cy_Rect(), nullptr), "", kHitNone, ""},
        {MakeAreaHitItem(kHitAxisY2Title, Cy_Rect(), nullptr), "@axis_y2_title", kHitAxisY2Title, "NO_VALUE"},
        {MakeAreaHitItem(kHitBoardBody, Cy_Rect(), &none), "@board_body", kHitBoardBody, "NO_VALUE"},
        {MakeAreaHitItem(kHitLegendItem, Cy_Rect(), nullptr), "", kHitNone, "NO_VALUE"},
    };
    ChartHitState state;
    for (const Case& c : cases) {
        EXPECT_STREQ(c.item.Identifier().GetString(), c.identifier);
        EXPECT_EQ(c.item.kind, c.kind) << c.identifier;
        EXPECT_STREQ(c.item.Text().GetString(), c.text) << c.identifier;
        // The identifier's text names the item's key, and finds it.
        ChartHitKey key;
        EXPECT_TRUE(HitKeyOfIdentifier(Text(c.identifier), key)) << c.identifier;
        EXPECT_EQ(key, c.item.Key()) << c.identifier;
        ASSERT_EQ(RegisterHitItem(state, c.item), 1);
        const std::optional<ChartHitItem> found = state.table->Find(Text(c.identifier));
        ASSERT_TRUE(found) << c.identifier;
        EXPECT_STREQ(found->Identifier().GetString(), c.identifier);
    }
    EXPECT_EQ(cases[5].item.data[5], 90);
    EXPECT_EQ(cases[5].item.data[6], 0);
    EXPECT_EQ(cases[5].item.data[7], 2);
    // The items of kind 0 share the empty identifier: the last one holds it.
    EXPECT_STREQ(state.table->Find(Text(""))->Text().GetString(), "NO_VALUE");
    EXPECT_EQ(state.table->Count(), 10 + 1);
}

// Texts that look like identifiers but that no item prints name nothing,
// and find nothing even beside items of the numbers they hold.
TEST(ChartHitItems, TextsNoItemPrintsNameNothing)
{
    ChartHitState state;
    ASSERT_EQ(RegisterHitItem(state, Marker(3, 3, 0, 0)), 1);
    ASSERT_EQ(RegisterHitItem(state, MakeListHitItem(kHitAxisYItem, 12, Cy_Rect(), nullptr)), 1);
    for (const char* text : {"@pointshape_03_0003", "@pointshape_0003_3", "@pointshape_0003", "@pointshape_0003_0003x",
                             "@pointshape_0003_0003_", "@pointshape_+003_0003", "@axis_y_item_", "@axis_y_item_12",
                             "@axis_y_item_00012", "@series_BAR3D_item_0003_0003",
                             "@series_LINE2D_item_0003", "@title_text ", "@TITLE_TEXT", "pointshape_0003_0003"}) {
        ChartHitKey key;
        EXPECT_FALSE(HitKeyOfIdentifier(Text(text), key)) << text;
        EXPECT_FALSE(state.table->Find(Text(text))) << text;
    }
    EXPECT_TRUE(state.table->Find(Text("@pointshape_0003_0003")));
    EXPECT_TRUE(state.table->Find(Text("@axis_y_item_0012")));
    // Another kind of the same numbers is another item.
    EXPECT_FALSE(state.table->Find(Text("@axis_y2_item_0012")));
    EXPECT_FALSE(state.table->Find(Text("@series_LINE2D_item_0003_0003")));
}

// A drawn marker keeps its value and prints it as "%6.2f" when asked,
// through the walk too.
TEST(ChartHitItems, AMarkersTextIsItsValuePrinted)
{
    for (const double value : {2.5, -2.5, 0.0, -0.0, 1234567.891, 1e300, -1e-300, 0.005, 0.015, 99.995}) {
        char expected[400];
        std::snprintf(expected, sizeof expected, "%6.2f", value);
        const ChartHitItem item = MakePointShapeHitItem(value, 1, 2, Cy_Rect(0, 0, 20, 20));
        EXPECT_STREQ(item.Text().GetString(), expected) << value;
        EXPECT_STREQ(item.Identifier().GetString(), "@pointshape_0001_0002");
    }
    // Given a text afterwards, the item shows that one.
    ChartHitItem item = MakePointShapeHitItem(7.0, 1, 2, Cy_Rect(0, 0, 20, 20));
    item.SetText(Text("seven"));
    EXPECT_STREQ(item.Text().GetString(), "seven");
}

TEST(ChartHitItems, RegisteringAgainMovesTheItemLast)
{
    ChartHitState state;
    EXPECT_FALSE(state.table);
    for (int row = 0; row < 5; ++row)
        ASSERT_EQ(RegisterHitItem(state, Marker(0, row, 10 * row, 0)), 1);
    ASSERT_EQ(RegisterHitItem(state, Marker(0, 3, 99, 99, "  7.00")), 1);
    ASSERT_EQ(state.table->Count(), 5);
    const std::string order[] = {"0000", "0001", "0002", "0004", "0003"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::string(state.table->At(i)->Identifier().GetString()), "@pointshape_0000_" + order[i]);
    EXPECT_STREQ(state.table->Find(Text("@pointshape_0000_0003"))->Text().GetString(), "  7.00");

    // A repaint of many markers in another order: each once, in the new
    // order, and in time linear in the markers.
    constexpr int kMany = 20000;
    for (int row = kMany - 1; row >= 0; --row)
        ASSERT_EQ(RegisterHitItem(state, Marker(1, row, 0, 0)), 1);
    for (int row = kMany - 1; row >= 0; --row)
        ASSERT_EQ(RegisterHitItem(state, Marker(1, row, 0, 0)), 1);
    ASSERT_EQ(state.table->Count(), 5 + kMany);
    EXPECT_STREQ(state.table->At(5)->Identifier().GetString(), "@pointshape_0001_19999");
    EXPECT_STREQ(state.table->At(5 + kMany - 1)->Identifier().GetString(), "@pointshape_0001_0000");
    // The places the old items left are taken back as they pile up: the
    // array stays within twice the items.
    EXPECT_LE(state.table->Places(), size_t(2 * state.table->Count() + 16));
}

// A series' drawing pass drops what it left before: its point shapes and
// series items go, those of other series and of other kinds stay, and the
// order of what stays is kept. The whole table and the tip go at once.
TEST(ChartHitItems, ASeriesForgetsOnlyItsOwnItems)
{
    ChartHitState state;
    ForgetSeriesHitItems(state, 0);
    EXPECT_FALSE(state.table);
    const int32_t bar[4] = {1, 2, 3, 4};
    ASSERT_EQ(RegisterHitItem(state, Marker(0, 1, 0, 0)), 1);
    ASSERT_EQ(RegisterHitItem(state, MakeListHitItem(kHitLegendItem, 0, Cy_Rect(), nullptr)), 1);
    ASSERT_EQ(RegisterHitItem(state, Marker(1, 1, 0, 0)), 1);
    ASSERT_EQ(RegisterHitItem(state, MakeBarHitItem(nullptr, 0, 2, bar)), 1);
    ASSERT_EQ(RegisterHitItem(state, MakeBarHitItem(nullptr, 1, 2, bar)), 1);
    ASSERT_EQ(RegisterHitItem(state, Marker(0, 5, 0, 0)), 1);
    ForgetSeriesHitItems(state, 0);
    std::string left;
    for (int i = 0; i < state.table->Count(); ++i)
        left += std::string(state.table->At(i)->Identifier().GetString()) + " ";
    EXPECT_EQ(left, "@legend_item_0000 @pointshape_0001_0001 @series_BAR2D_item_0001_0002 ");
    EXPECT_FALSE(state.table->Find(Text("@pointshape_0000_0005")));
    // Drawn again, a marker registers as new.
    ASSERT_EQ(RegisterHitItem(state, Marker(0, 5, 0, 0)), 1);
    EXPECT_STREQ(state.table->At(3)->Identifier().GetString(), "@pointshape_0000_0005");

    state.pressX = state.pressY = 7;
    state.hitText = Text(" 42.00");
    ForgetAllHitItems(state);
    EXPECT_FALSE(state.table);
    EXPECT_EQ(state.pressX, 0);
    EXPECT_STREQ(state.hitText.GetString(), "");
}

// Registrations in a scrambled order, many of them again, across the
// index's growth: the walk sees each identifier once, newest first, in the
// order a list that removes and appends keeps, and each holds its last
// item.
TEST(ChartHitItems, TheWalkKeepsTheOrderOfRemoveAndAppend)
{
    ChartHitState state;
    std::vector<int> model;  // rows, oldest first
    std::vector<int> last(3000, -1);
    uint32_t seed = 12345;
    for (int step = 0; step < 20000; ++step) {
        seed = seed * 1103515245u + 12345u;
        const int row = int(seed >> 8) % 3000;
        ASSERT_EQ(RegisterHitItem(state, Marker(2, row, step, 0)), 1);
        if (last[size_t(row)] >= 0)
            model.erase(std::find(model.begin(), model.end(), row));
        model.push_back(row);
        last[size_t(row)] = step;
    }
    ASSERT_EQ(state.table->Count(), int(model.size()));
    std::vector<int> walked;
    state.table->WalkNewestFirst([&](const ChartHitItem* item) {
        walked.push_back(item->data[1]);
        EXPECT_EQ(item->data[2], last[size_t(item->data[1])] - 10);
        return true;
    });
    EXPECT_EQ(walked, std::vector<int>(model.rbegin(), model.rend()));
    EXPECT_EQ(state.table->At(0)->data[1], model.front());
    EXPECT_EQ(state.table->Find(Text("@pointshape_0002_0007"))->data[2], last[7] - 10);
    EXPECT_FALSE(state.table->Find(Text("@pointshape_0003_0007")));
    // The walk stops where the callback says.
    int visited = 0;
    state.table->WalkNewestFirst([&](const ChartHitItem*) { return ++visited < 3; });
    EXPECT_EQ(visited, 3);
}

// Drawing passes that forget a series and register its markers again,
// mixed with the other series' registrations, across the index's growth:
// after each pass the walk matches a list that removes and appends, every
// identifier left is found and every one forgotten is not, and each item
// keeps its kind and marker rectangle.
TEST(ChartHitItems, ForgettingASeriesKeepsTheOrderAndTheIndex)
{
    ChartHitState state;
    using Key = std::pair<int, int>;  // (series, row)
    std::vector<Key> model;          // oldest first
    uint32_t seed = 777;
    const auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int(seed >> 8) % below;
    };
    const auto drop = [&model](int series) {
        model.erase(std::remove_if(model.begin(), model.end(), [&](const auto& m) { return m.first == series; }),
                    model.end());
    };
    for (int pass = 0; pass < 60; ++pass) {
        const int series = next(4);
        ForgetSeriesHitItems(state, series);
        drop(series);
        // A drop packs the array: no empty places are left to walk over.
        if (state.table)
            ASSERT_EQ(state.table->Places(), size_t(state.table->Count()));
        for (int n = next(400); n > 0; --n) {
            const int s = next(5) == 0 ? next(4) : series;
            const int row = next(300);
            ASSERT_EQ(RegisterHitItem(state, Marker(s, row, row, pass)), 1);
            const auto found = std::find(model.begin(), model.end(), Key(s, row));
            if (found != model.end())
                model.erase(found);
            model.emplace_back(s, row);
        }
        ASSERT_EQ(state.table->Count(), int(model.size()));
        std::vector<Key> walked;
        state.table->WalkNewestFirst([&](const ChartHitItem* item) {
            walked.emplace_back(item->data[0], item->data[1]);
            EXPECT_EQ(item->kind, kHitPointShapeItem);
            EXPECT_EQ(item->data[2], item->data[1] - 10) << item->Identifier().GetString();
            return true;
        });
        ASSERT_EQ(walked, std::vector<Key>(model.rbegin(), model.rend())) << "pass " << pass;
        for (int s = 0; s < 4; ++s)
            for (int row = 0; row < 300; row += 7) {
                char id[32];
                snprintf(id, sizeof id, "@pointshape_%04d_%04d", s, row);
                const bool held = std::find(model.begin(), model.end(), Key(s, row)) != model.end();
                EXPECT_EQ(state.table->Find(Text(id)).has_value(), held) << id;
            }
    }
}

namespace {

class ChartHitPaint : public chart_scene::ChartScene {};

}  // namespace

TEST_F(ChartHitPaint, TheWalkFindsTheNewestItemOnItsPartsCanvas)
{
    Build(200, 160,
          R"(<Chart id="c" left="0" top="0" width="200" height="160"><Formats><Format id="Default">)"
          R"(<ChartLegend id="legend"/></Format></Formats></Chart>)");
    Cy_Chart* chart = Chart("c");
    ASSERT_NE(chart, nullptr);
    Cy_Object* detail = chart->GetDetail() ? chart->GetDetail()->GetCanvas() : nullptr;
    ASSERT_NE(detail, nullptr);
    (void)chart->GetLayoutRecord().SetDetail(1, Cy_Rect(20, 10, 180, 150));
    ChartHitState& state = chart->GetHitState();
    ChartHitRecord record;
    Cy_XString text;

    // Nothing registered yet: a completed walk, the record untouched.
    EXPECT_EQ(HitTestItems(state, detail, Cy_Point(50, 50), chart, &record, &text), 1);
    EXPECT_EQ(record.kind, 0);
    EXPECT_EQ(HitTestItems(state, nullptr, Cy_Point(50, 50), chart, &record, &text), 0);

    // Two overlapping markers (detail coordinates): the later one wins.
    ASSERT_EQ(RegisterHitItem(state, Marker(0, 1, 30, 30, "  1.00")), 1);
    ASSERT_EQ(RegisterHitItem(state, Marker(1, 4, 40, 40, "  2.50")), 1);
    EXPECT_EQ(HitTestItems(state, detail, Cy_Point(20 + 35, 10 + 35), chart, &record, &text), 1);
    EXPECT_EQ(record.kind, kHitPointShapeItem);
    EXPECT_EQ(record.series, 1);
    EXPECT_EQ(record.index, 4);
    EXPECT_EQ(record.canvas, detail);
    EXPECT_STREQ(text.GetString(), "  2.50");
    // Only the first marker there; the right edge is outside.
    record = ChartHitRecord();
    EXPECT_EQ(HitTestItems(state, detail, Cy_Point(20 + 21, 10 + 21), chart, &record, &text), 1);
    EXPECT_EQ(record.index, 1);
    record = ChartHitRecord();
    EXPECT_EQ(HitTestItems(state, detail, Cy_Point(20 + 50, 10 + 35), chart, &record, &text), 1);
    EXPECT_EQ(record.kind, 0);
    // A marker rectangle given reversed is tested normalised.
    const Cy_Rect reversed(90, 90, 70, 70);
    const Cy_XString three("  3.00");
    ASSERT_EQ(RegisterHitItem(state, MakePointShapeHitItem(&three, 2, 9, &reversed)), 1);
    record = ChartHitRecord();
    EXPECT_EQ(HitTestItems(state, detail, Cy_Point(20 + 70, 10 + 89), chart, &record, &text), 1);
    EXPECT_EQ(record.index, 9);
    EXPECT_STREQ(text.GetString(), "  3.00");
    record = ChartHitRecord();
    EXPECT_EQ(HitTestItems(state, detail, Cy_Point(20 + 90, 10 + 80), chart, &record, &text), 1);
    EXPECT_EQ(record.kind, 0);
    // Another canvas than the detail's: no point-shape item answers.
    EXPECT_EQ(HitTestItems(state, chart->GetCanvas(), Cy_Point(20 + 35, 10 + 35), chart, &record, &text), 1);
    EXPECT_EQ(record.kind, 0);

    // A line item: near either end of its segment a hit, on another
    // canvas none.
    const int32_t segment[4] = {100, 100, 150, 120};
    ASSERT_EQ(RegisterHitItem(state, MakeLineHitItem(nullptr, 2, 6, segment)), 1);
    for (const Cy_Point& p : {Cy_Point(101, 100), Cy_Point(149, 119), Cy_Point(125, 123)}) {
        record = ChartHitRecord();
        EXPECT_EQ(HitTestItems(state, detail, Cy_Point(20 + p.x, 10 + p.y), chart, &record, &text), 1);
        EXPECT_EQ(record.kind, kHitSeriesItem) << p.x;
        EXPECT_EQ(record.series, 2);
    }
    record = ChartHitRecord();
    EXPECT_EQ(HitTestItems(state, detail, Cy_Point(20 + 125, 10 + 80), chart, &record, &text), 1);
    EXPECT_EQ(record.kind, 0);

    // A legend item: its left and top edges inside, right and bottom not.
    Cy_Object* legend = chart->GetLegend() ? chart->GetLegend()->GetCanvas() : nullptr;
    ASSERT_NE(legend, nullptr);
    (void)chart->GetLayoutRecord().SetLegend(1, Cy_Rect(0, 140, 200, 160));
    ASSERT_EQ(RegisterHitItem(state, MakeListHitItem(kHitLegendItem, 2, Cy_Rect(10, 2, 50, 12), nullptr)), 1);
    const struct {
        Cy_Point at;
        int32_t kind;
    } edges[] = {{{10, 142}, kHitLegendItem}, {{49, 151}, kHitLegendItem}, {{50, 145}, 0}, {{20, 152}, 0}};
    for (const auto& e : edges) {
        record = ChartHitRecord();
        EXPECT_EQ(HitTestItems(state, legend, e.at, chart, &record, &text), 1);
        EXPECT_EQ(record.kind, e.kind) << e.at.x << "," << e.at.y;
    }

    // An item of kind 0 stops the walk: nothing before it is tested.
    ASSERT_EQ(RegisterHitItem(state, MakeListHitItem(kHitTitleText, 0, Cy_Rect(), nullptr)), 1);
    record = ChartHitRecord();
    EXPECT_EQ(HitTestItems(state, detail, Cy_Point(20 + 35, 10 + 35), chart, &record, &text), 0);
    EXPECT_EQ(record.kind, 0);
}
