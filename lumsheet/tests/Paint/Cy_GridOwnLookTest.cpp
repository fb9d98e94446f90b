// The grid's own "color", "font" and "line" are the look its cells fall
// back to when neither cell nor band sets one; a grid that takes them after
// it was created must paint exactly as one whose layout gave them.
#include "GridScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

class GridOwnLookPaint : public grid_scene::GridScene {};

// Bands that set no cell colour, font or line of their own.
constexpr char kFormats[] = R"(<Formats><Format id="default">
<Columns><Col size="40"/><Col size="90"/></Columns>
<Rows><Row band="head" size="24"/><Row band="body" size="22"/></Rows>
<Band id="head"><Cell col="0" text="id"/><Cell col="1" text="name"/></Band>
<Band id="body"><Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/></Band>
</Format></Formats>)";

// Each case is a pair of grids, one above the other: the upper takes the
// value in its layout, the lower (which may start from a value of its own)
// by SetProperty once both have painted.
struct Case {
    const char* name;
    const char* value;
    const char* from;
};
constexpr Case kCases[] = {
    {"color", "#c02020", nullptr},
    {"font", "antialias bold 12 DejaVu Sans", nullptr},
    {"line", "2px solid #2050e0", nullptr},
    {"color", "#20a020", "#c02020"},
    {"font", "antialias 9 DejaVu Sans Mono", "antialias bold 12 DejaVu Sans"},
    {"line", "1px solid #e02080", "2px solid #2050e0"},
};
constexpr int kWidth = 160, kHeight = 90, kGap = 10;

int LeftOf(int c) { return kGap + c * (kWidth + kGap); }
int TopOf(int i) { return kGap + i * (kHeight + kGap); }

}  // namespace

TEST_F(GridOwnLookPaint, ValuesSetAfterCreationPaintAsValuesSetAtCreation)
{
    const int count = int(std::size(kCases));
    std::string layout;
    for (int c = 0; c < count; ++c)
        for (int i = 0; i < 2; ++i) {
            const char* value = i == 0 ? kCases[c].value : kCases[c].from;
            const std::string attribute =
                value ? std::string(" ") + kCases[c].name + "=\"" + value + "\"" : std::string();
            layout += "<Grid id=\"g" + std::to_string(c) + std::to_string(i) + "\" left=\"" +
                      std::to_string(LeftOf(c)) + "\" top=\"" + std::to_string(TopOf(i)) + "\" width=\"" +
                      std::to_string(kWidth) + "\" height=\"" + std::to_string(kHeight) + "\"" + attribute + ">" +
                      kFormats + "</Grid>";
        }
    Build(LeftOf(count), TopOf(2), layout);
    for (int c = 0; c < count; ++c)
        for (int i = 0; i < 2; ++i) {
            Cy_Grid* grid = Grid(("g" + std::to_string(c) + std::to_string(i)).c_str());
            ASSERT_NE(grid, nullptr);
            Bind(*grid, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}}, {{"1", "Anna"}, {"2", "Bert"}});
        }
    const plat::WindowPixels before = Presented();
    for (int c = 0; c < count; ++c)
        EXPECT_EQ(Grid(("g" + std::to_string(c) + "1").c_str())
                      ->SetProperty(Cy_XString(kCases[c].name), Cy_Variant(Cy_XString(kCases[c].value))),
                  0);
    PaintAll();
    const plat::WindowPixels after = Presented();
    if (const char* save = std::getenv("LUM_GRID_SCENE_SAVE"))
        std::ofstream(std::string(save) + "/ownlook.png", std::ios::binary | std::ios::trunc)
            << plat::EncodePng(after.bgra.data(), after.width, after.height, after.width * 4, plat::PixelOrder::BGRA,
                               true);
    for (int c = 0; c < count; ++c) {
        SCOPED_TRACE(std::string(kCases[c].name) + (kCases[c].from ? " again" : ""));
        int differing = 0, changed = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = LeftOf(c); x < LeftOf(c) + kWidth; ++x) {
                differing += PixelOf(after, x, TopOf(0) + y) != PixelOf(after, x, TopOf(1) + y);
                changed += PixelOf(before, x, TopOf(1) + y) != PixelOf(after, x, TopOf(1) + y);
            }
        EXPECT_GT(changed, 0);
        EXPECT_EQ(differing, 0);
    }
    // Unchanged values leave every grid the looks it holds from the last
    // paint; the comparison must not start each paint afresh.
    std::vector<uint64_t> changes;
    for (int c = 0; c < count; ++c)
        for (int i = 0; i < 2; ++i)
            changes.push_back(Grid(("g" + std::to_string(c) + std::to_string(i)).c_str())->m_drawCaches.lookChanges);
    PaintAll();
    for (int c = 0, k = 0; c < count; ++c)
        for (int i = 0; i < 2; ++i, ++k)
            EXPECT_EQ(Grid(("g" + std::to_string(c) + std::to_string(i)).c_str())->m_drawCaches.lookChanges,
                      changes[size_t(k)])
                << c << i;
}
