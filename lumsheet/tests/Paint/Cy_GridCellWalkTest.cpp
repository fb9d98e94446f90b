// The cell walk of a row part is planned once per paint (which cells the
// part paints, their column spans, which neighbour draws their side
// lines, the display type their bound column gives): sizes and bound
// columns changed between paints show at the next paint exactly as a grid
// laid out or bound with them from the start paints them.
#include "GridScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int kWidth = 230, kHeight = 80, kGap = 10;

class GridCellWalkPaint : public grid_scene::GridScene {
protected:
    // What the window shows, saved as <name>.png into the folder
    // LUM_GRID_SCENE_SAVE names, when it names one.
    static void Save(const plat::WindowPixels& shown, const char* name)
    {
        if (const char* folder = std::getenv("LUM_GRID_SCENE_SAVE"))
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary | std::ios::trunc)
                << plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                   plat::PixelOrder::BGRA, true);
    }
    // The upper grid, changed between paints, against the lower one laid
    // out that way from the start: the change moved pixels, and the two
    // grids now show the same ones.
    static void ExpectChangedAsLaidOut(const plat::WindowPixels& before, const plat::WindowPixels& after)
    {
        int differing = 0, moved = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = kGap; x < kGap + kWidth; ++x) {
                differing += PixelOf(after, x, kGap + y) != PixelOf(after, x, 2 * kGap + kHeight + y);
                moved += PixelOf(before, x, kGap + y) != PixelOf(after, x, kGap + y);
            }
        EXPECT_GT(moved, 0);
        EXPECT_EQ(differing, 0);
    }
};

std::string GridOf(const char* id, int top, int firstCol)
{
    return std::string("<Grid id=\"") + id + "\" left=\"10\" top=\"" + std::to_string(top) + "\" width=\"" +
           std::to_string(kWidth) + "\" height=\"" + std::to_string(kHeight) +
           "\"><Formats><Format id=\"default\"><Columns><Col size=\"" + std::to_string(firstCol) +
           "\"/><Col size=\"60\"/><Col size=\"60\"/></Columns><Rows><Row band=\"head\" size=\"20\"/>"
           "<Row band=\"body\" size=\"20\"/></Rows><Band id=\"head\" cellline=\"1px solid #404040\">"
           "<Cell col=\"0\" text=\"a\"/><Cell col=\"1\" text=\"b\"/><Cell col=\"2\" text=\"c\"/></Band>"
           "<Band id=\"body\" cellline=\"2px solid #2050e0\" cellbackground=\"#f0f4f8\">"
           "<Cell col=\"0\" text=\"bind:v\"/>"
           "<Cell col=\"1\" background=\"#e0a040\"/><Cell col=\"2\"/></Band></Format></Formats></Grid>";
}

}  // namespace

TEST_F(GridCellWalkPaint, SizesChangedBetweenPaintsShowAtTheNextPaint)
{
    Build(kWidth + 2 * kGap, 2 * kHeight + 3 * kGap,
          GridOf("changed", kGap, 60) + GridOf("laidout", 2 * kGap + kHeight, 90));
    Cy_Grid* changed = Grid("changed");
    Cy_Grid* laidOut = Grid("laidout");
    ASSERT_NE(changed, nullptr);
    ASSERT_NE(laidOut, nullptr);
    for (Cy_Grid* grid : {changed, laidOut})
        Bind(*grid, {{"v", CY_COLTYPE_STRING}}, {{"x"}, {"y"}});
    const plat::WindowPixels before = Presented();

    Cy_Variant result;
    const Cy_Variant args[] = {Cy_Variant(0), Cy_Variant(90)};
    ASSERT_EQ(changed->CallMethod(Cy_XString("setRealColSize"), args, 2, result), 0);
    PaintAll();
    const plat::WindowPixels after = Presented();
    Save(after, "cellwalk-sizes");
    ExpectChangedAsLaidOut(before, after);
}

// The default display type follows the bound column: a text column's
// values start at the left, a number column's at the right.
TEST_F(GridCellWalkPaint, BoundColumnChangedBetweenPaintsShowsAtTheNextPaint)
{
    Build(kWidth + 2 * kGap, 2 * kHeight + 3 * kGap,
          GridOf("changed", kGap, 90) + GridOf("laidout", 2 * kGap + kHeight, 90));
    Cy_Grid* changed = Grid("changed");
    Cy_Grid* laidOut = Grid("laidout");
    ASSERT_NE(changed, nullptr);
    ASSERT_NE(laidOut, nullptr);
    Bind(*changed, {{"v", CY_COLTYPE_STRING}}, {{"17"}, {"42"}});
    Bind(*laidOut, {{"v", CY_COLTYPE_INT}}, {{"17"}, {"42"}});
    const plat::WindowPixels before = Presented();

    Bind(*changed, {{"v", CY_COLTYPE_INT}}, {{"17"}, {"42"}});
    const plat::WindowPixels after = Presented();
    Save(after, "cellwalk-bound");
    ExpectChangedAsLaidOut(before, after);
}

// A row's selection border runs from its band's top-left cell to its
// bottom-right one, found once per paint: cells moved between paints
// (their places swapped, the band's cells the same) are found again.
TEST_F(GridCellWalkPaint, RowBorderFollowsCellsMovedBetweenPaints)
{
    const auto grid = [](const char* id, int top, bool swapped) {
        const std::string a = "<Cell col=\"0\" background=\"#e0a040\"/>";
        const std::string b = "<Cell col=\"1\" text=\"bind:v\"/>";
        const std::string moved = "<Cell col=\"1\" background=\"#e0a040\"/>";
        const std::string other = "<Cell col=\"0\" text=\"bind:v\"/>";
        return std::string("<Grid id=\"") + id + "\" left=\"10\" top=\"" + std::to_string(top) + "\" width=\"" +
               std::to_string(kWidth) + "\" height=\"" + std::to_string(kHeight) +
               "\" selecttype=\"row\"><Formats><Format id=\"default\"><Columns><Col size=\"70\"/><Col size=\"90\"/>"
               "</Columns><Rows><Row band=\"body\" size=\"22\"/></Rows><Band id=\"body\" "
               "selectborder=\"2px solid #d03060\" cellline=\"1px solid #c8ced8\">" +
               (swapped ? moved + other : a + b) + "</Band></Format></Formats></Grid>";
    };
    Build(kWidth + 2 * kGap, 2 * kHeight + 3 * kGap,
          grid("changed", kGap, false) + grid("laidout", 2 * kGap + kHeight, true));
    Cy_Grid* changed = Grid("changed");
    Cy_Grid* laidOut = Grid("laidout");
    ASSERT_NE(changed, nullptr);
    ASSERT_NE(laidOut, nullptr);
    for (Cy_Grid* g : {changed, laidOut})
        Bind(*g, {{"v", CY_COLTYPE_STRING}}, {{"x"}, {"y"}});
    const plat::WindowPixels before = Presented();

    Cy_CellBand* body = changed->GetBodyBand();
    // Two cells never share a place, so the swap goes through a free column.
    ASSERT_EQ(body->Get(0)->set_col(Cy_Variant(2)), 0);
    ASSERT_EQ(body->Get(1)->set_col(Cy_Variant(0)), 0);
    ASSERT_EQ(body->Get(0)->set_col(Cy_Variant(1)), 0);
    changed->Redraw(0);
    PaintAll();
    const plat::WindowPixels after = Presented();
    Save(after, "cellwalk-moved");
    ExpectChangedAsLaidOut(before, after);
}
