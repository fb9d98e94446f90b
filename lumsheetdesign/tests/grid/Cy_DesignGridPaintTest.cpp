// The design grid's drawing: the guide's line sets read back as pixels from
// a painter over a back buffer, the paint entry's refusals and paint word,
// the band looks, and the window scenes with their reference pictures.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "DesignGridScene_p.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace design_grid_paint_test {

using namespace design_grid_test;

class DesignGuide : public ::testing::Test {
protected:
    static constexpr int W = 200, H = 120;
    void SetUp() override
    {
        painter = new Cy_Painter();
        ASSERT_EQ(painter->GetWindowImageBitmap().Init(W, H), 1);
        Clear();
        grid = Loaded(Fixture("grid3x3.xml"));
        grid->SetRealRect(Cy_Rect(0, 0, 100, 60));
    }
    void Clear()
    {
        const Cy_Rect all(0, 0, W, H);
        ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0), 0);
    }
    uint32_t At(int x, int y) const { return painter->GetWindowImageBitmap().GetPixels()[y * W + x]; }
    bool Blue(int x, int y) const
    {
        const uint32_t p = At(x, y);
        return (p & 0xff) > 200 && ((p >> 8) & 0xff) < 80 && ((p >> 16) & 0xff) < 80;
    }
    bool Tinted(int x, int y) const
    {
        const uint32_t p = At(x, y);
        return int(p & 0xff) - int((p >> 16) & 0xff) > 60;
    }
    // The longest run of blue pixels and the count of gaps along a row
    // between two columns.
    std::pair<int, int> Runs(int y, int from, int to) const
    {
        int longest = 0, run = 0, gaps = 0;
        bool inGap = false;
        for (int x = from; x < to; ++x) {
            if (Blue(x, y)) {
                longest = std::max(longest, ++run);
                inGap = false;
            } else {
                run = 0;
                gaps += inGap ? 0 : 1;
                inGap = true;
            }
        }
        return {longest, gaps};
    }
    void Save(const std::string& name) const
    {
        std::ofstream(name, std::ios::binary) << plat::EncodePng(painter->GetWindowImageBitmap().GetPixels(), W, H,
                                                                 W * 4, plat::PixelOrder::BGRA, false);
    }
    Cy_ObjectPtrT<Cy_Painter> painter;
    Cy_ObjectPtrT<Cy_DesignGrid> grid;
};

// X0 = 28 + 1, Y0 = 20 + 1, X1 = 28 + 100, Y1 = 20 + 60, W = 28; the
// client is (0, 0)-(200, 120).
TEST_F(DesignGuide, EachModeDrawsItsLineSet)
{
    struct Probe {
        int x, y;
        bool blue;
    };
    const struct {
        int32_t mode;
        std::vector<Probe> probes;
    } rows[] = {
        {0, {{29, 50, true}, {127, 50, true}, {60, 21, true}, {60, 79, true}, {60, 50, false}, {150, 21, false}}},
        {1, {{150, 21, true}, {150, 80, true}, {29, 100, true}, {128, 100, true}, {10, 21, false}, {29, 10, false}}},
        {2, {{2, 21, true}, {2, 80, true}, {29, 2, true}, {128, 2, true}, {60, 50, false}}},
        {3, {{60, 80, true}, {160, 80, true}, {190, 80, false}, {128, 100, true}, {128, 10, false}, {60, 21, false},
             {29, 50, false}}},
        {4, {{2, 80, true}, {190, 80, true}, {128, 2, true}, {60, 21, false}, {29, 50, false}}},
        {5, {{60, 80, false}, {128, 50, false}, {29, 50, false}}},
        {7, {{60, 80, false}, {128, 50, false}}},
    };
    for (const auto& r : rows) {
        Clear();
        EXPECT_EQ(grid->DrawDesignGuide(painter.Get(), 0, 0, W, H, r.mode), 0) << r.mode;
        Save("design-guide-" + std::to_string(r.mode) + ".png");
        for (const Probe& p : r.probes)
            EXPECT_EQ(Blue(p.x, p.y), p.blue) << "mode " << r.mode << " at " << p.x << "," << p.y;
    }
}

TEST_F(DesignGuide, PenStyleAndWidthBits)
{
    // Solid: one run of full blue along the whole line; dot, dash and
    // dash-dot leave gaps (a stroked dot pattern shows as a half-tone);
    // 0x100 doubles the width.
    const auto drawn = [&](int32_t mode) {
        Clear();
        EXPECT_EQ(grid->DrawDesignGuide(painter.Get(), 0, 0, W, H, mode), 0);
    };
    const auto tintedRows = [&](int x) {
        int rows = 0;
        for (int y = 70; y < 90; ++y)
            rows += Tinted(x, y) ? 1 : 0;
        return rows;
    };
    drawn(3);
    EXPECT_EQ(Runs(80, 40, 160), std::make_pair(120, 0));
    EXPECT_EQ(tintedRows(100), 1);
    for (int32_t mode : {0x13, 0x23, 0x43}) {
        drawn(mode);
        Save("design-guide-style-" + std::to_string(mode) + ".png");
        int tinted = 0;
        for (int x = 40; x < 160; ++x)
            tinted += Tinted(x, 80) || Tinted(x, 79) ? 1 : 0;
        EXPECT_LT(Runs(80, 40, 160).first, 120) << mode;
        EXPECT_GT(tinted, 20) << mode;
    }
    drawn(0x23);
    const auto dash = Runs(80, 40, 160);
    EXPECT_GT(dash.second, 2);
    // What the paint draws: variant 3, dashed.
    drawn(Cy_DesignGrid::kPaintGuideMode);
    EXPECT_EQ(Runs(80, 40, 160), dash);
    drawn(0x103);
    EXPECT_GE(tintedRows(100), 2);
}

TEST_F(DesignGuide, NothingWithoutAPainterOrAHeadCell)
{
    EXPECT_EQ(grid->DrawDesignGuide(nullptr, 0, 0, W, H, 1), -1);
    Cy_ObjectPtrT<Cy_DesignGrid> empty(new Cy_DesignGrid);
    empty->SetRealRect(Cy_Rect(0, 0, 100, 60));
    EXPECT_EQ(empty->DrawDesignGuide(painter.Get(), 0, 0, W, H, 1), -1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_FALSE(Blue(x, y)) << x << "," << y;
}

TEST_F(DesignGuide, ThePaintEntryRefusesWhatItCannotPaint)
{
    // Not created, no painter, or re-entered: -1 and the paint word as it was.
    EXPECT_EQ(grid->OnDrawClient(painter.Get()), -1);
    grid->statusFlags |= CY_COMPONENT_CREATED;
    EXPECT_EQ(grid->OnDrawClient(nullptr), -1);
    grid->m_wPaintStatus.Change(Cy_Grid::kPainting);
    EXPECT_EQ(grid->OnDrawClient(painter.Get()), -1);
    EXPECT_EQ(grid->m_wPaintStatus.current, Cy_Grid::kPainting);
    // A grid without a client area: painted word, -1.
    grid->m_wPaintStatus.Change(Cy_Grid::kPainted);
    grid->m_wPaintStatus.Change(5);
    EXPECT_EQ(grid->OnDrawClient(painter.Get()), -1);
    EXPECT_EQ(grid->m_wPaintStatus.current, Cy_Grid::kPainted);
    EXPECT_EQ(grid->m_wPaintStatus.previous, Cy_Grid::kPainting);
    EXPECT_TRUE(grid->IsDesignMode());
}

TEST(DesignGridLooks, TheSummaryTakesTheHeadsLookTheBodyDoesNot)
{
    const auto grid = Loaded(Fixture("grid3x3.xml"));
    ASSERT_EQ(grid->GetDesignHeadBand()->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#ff0000"))),
              0);
    const Cy_Grid::BandLooks looks = grid->GetBandLooks();
    EXPECT_TRUE(looks[0].background);
    EXPECT_FALSE(looks[1].background);
    EXPECT_EQ(looks[2].background, looks[0].background);
    ASSERT_EQ(grid->GetDesignSummBand()->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#00ff00"))),
              0);
    const Cy_Grid::BandLooks own = grid->GetBandLooks();
    EXPECT_TRUE(own[2].background);
    EXPECT_NE(own[2].background, own[0].background);
}

using design_grid_scene::DesignGridScene;

class DesignGridPaint : public DesignGridScene {};

TEST_F(DesignGridPaint, LabelsGuideAndResizeLine)
{
    Build(320, 200, Fixture("grid3x3.xml"));
    // The real rectangle the editor gives: the real format's columns and
    // rows.
    grid->SetRealRect(Cy_Rect(0, 0, 60 + 70 + 80, 24 + 22 + 26));
    // Without the labels: one label column and the label row less.
    const Cy_Rect head = grid->GetHeadDrawRect(0), real = grid->GetRealHeadDrawRect();
    EXPECT_EQ(real.left, head.left + 28 + 1);
    EXPECT_EQ(real.right, head.right - 28 - 1);
    EXPECT_EQ(real.top, head.top + 20 + 1);
    const Cy_Rect body = grid->GetBodyDrawRect(0), realBody = grid->GetRealBodyDrawRect();
    EXPECT_EQ(realBody.left, body.left + 29);
    EXPECT_EQ(realBody.top, body.top);
    PaintAll();
    EXPECT_EQ(grid->m_wPaintStatus.current, Cy_Grid::kPainted);
    CompareWith("design-labels");
    // A column border of the label row held half way through a drag.
    const Cy_Point divider = ColumnDivider(2), to(divider.x + 30, divider.y + 40);
    Drag(divider, to, false);
    CompareWith("design-resizing");
    plat::headless::MouseUp(to.x, to.y);
    Loop();
    PaintAll();
    EXPECT_NEAR(grid->GetDesignCols()->GetSize(2), 70 + 30, 1);
    EXPECT_EQ(grid->GetRealCols()->GetSize(1), grid->GetDesignCols()->GetSize(2));
    CompareWith("design-resized");
}

TEST_F(DesignGridPaint, AnEmptyDesignViewStillPaints)
{
    Build(200, 120, "<Formats><Format id=\"default\"/></Formats>");
    EXPECT_EQ(grid->GetDesignCols()->Count(), 0);
    EXPECT_EQ(grid->GetRealHeadDrawRect(), grid->GetHeadDrawRect(0));
    EXPECT_EQ(grid->m_wPaintStatus.current, Cy_Grid::kPainted);
}

}  // namespace design_grid_paint_test
