// The no-data placeholder drawn on a white canvas and read back, and the
// grid's small services beside it.
#include "../Core/GridFixture_p.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "platform/image/PngWrite.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Draws the grid's placeholder text straight into an in-memory bitmap and checks where the dark
// pixels land. SetUp clears the canvas to white and puts a font in the style; each test then calls
// DrawNoData on a grid that belongs to no form and measures the result with Ink. The plain tests
// further down need no canvas.
class NoDataPaint : public ::testing::Test {
protected:
    static constexpr int W = 120, H = 40;
    void SetUp() override
    {
        painter = new Cy_Painter();
        // Init reports success with 1, while the fill and the font load below report it with 0.
        ASSERT_EQ(painter->GetWindowImageBitmap().Init(W, H), 1);
        const Cy_Rect all(0, 0, W, H);
        // Ink counts every dark pixel, so the canvas must be white before anything is drawn.
        ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0), 0);
        font = new Cy_Font();
        ASSERT_EQ(font->Load(Cy_XString("antialias 10 DejaVu Sans"), Cy_XString()), 0);
        style.font.value = font;
    }
    void Save(const char* name) const
    {
        // The PNG is for looking at only; the checks read the bitmap itself. A row is W * 4 bytes,
        // four per pixel.
        std::ofstream(name, std::ios::binary) << plat::EncodePng(painter->GetWindowImageBitmap().GetPixels(), W, H,
                                                                 W * 4, plat::PixelOrder::BGRA, false);
    }
    // The box of the dark pixels: (left, top, right, bottom), empty when none.
    Cy_Rect Ink() const
    {
        // Starts inside out, so the first dark pixel sets all four sides. With none, left stays
        // 120 and right 0, and the test at the end returns an empty box.
        Cy_Rect box(W, H, 0, 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if ((painter->GetWindowImageBitmap().GetPixels()[y * W + x] & 0xff) < 128) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    // Right and bottom are exclusive: a single dark pixel at x = 5 gives left 5
                    // and right 6.
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box.left < box.right ? box : Cy_Rect();
    }
    Cy_ObjectPtrT<Cy_Painter> painter;
    Cy_ObjectPtrT<Cy_Font> font;
    Cy_GridStyleInfo style;
    Cy_ObjectPtrT<Cy_Grid> grid{new Cy_Grid};
};

}  // namespace

TEST_F(NoDataPaint, TheTextIsCentredWithoutAnAlign)
{
    ASSERT_EQ(grid->SetProperty(Cy_XString("nodatatext"), Cy_Variant(Cy_XString("No data"))), 0);
    EXPECT_EQ(grid->DrawNoData(painter.Get(), Cy_Rect(0, 0, W, H), style), 0);
    Save("grid-nodata-centred.png");
    const Cy_Rect ink = Ink();
    ASSERT_NE(ink, Cy_Rect());
    // Compares the two side margins: ink from 30 to 89 leaves 30 and 31, a difference of 1.
    EXPECT_LE(std::abs(ink.left - (W - ink.right)), 2);
    EXPECT_LE(std::abs(ink.top - (H - ink.bottom)), 3);
}

TEST_F(NoDataPaint, AlignAndEmptyText)
{
    Cy_ObjectPtrT<Cy_Align> align(new Cy_Align);
    align->Init(0, 0);  // left, top
    style.align.value = align;
    // Nothing to draw: the canvas stays white and the clip is closed again,
    // so the next drawing reaches the whole canvas.
    EXPECT_EQ(grid->DrawNoData(painter.Get(), Cy_Rect(0, 0, 10, 10), style), 0);
    EXPECT_EQ(Ink(), Cy_Rect());
    ASSERT_EQ(grid->SetProperty(Cy_XString("nodatatext"), Cy_Variant(Cy_XString("No data"))), 0);
    EXPECT_EQ(grid->DrawNoData(painter.Get(), Cy_Rect(0, 0, W, H), style), 0);
    Save("grid-nodata-lefttop.png");
    const Cy_Rect ink = Ink();
    EXPECT_LE(ink.left, 2);
    EXPECT_LE(ink.top, 4);
    // An empty box would pass the two checks above, and a clip left at the earlier 10 by 10 box
    // would stop the ink at 10; this one catches both.
    EXPECT_GT(ink.right, 30);
}

TEST(CyGridNoData, ReservedQuestionAndNewSizeEntries)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    // Starts at 7 so that an untouched value can be told from a written 0.
    int32_t out = 7;
    EXPECT_EQ(grid->ReservedMethod(2, nullptr, 0, &out), 0);
    EXPECT_EQ(out, 7);
    EXPECT_EQ(grid->ReservedMethod(1, nullptr, 0, &out), 1);
    EXPECT_EQ(out, 0);
    // Kind 1 makes a row and kind 2 a column; 3 gives null.
    EXPECT_EQ(Cy_Grid::NewCellSize(3, 0, 0, 20), nullptr);
    Cy_ObjectPtrT<Cy_CellSize> row(Cy_Grid::NewCellSize(1, -1, 1, 22));
    ASSERT_NE(dynamic_cast<Cy_CellSizeRow*>(row.Get()), nullptr);
    EXPECT_EQ(row->GetSize(), 22);
    EXPECT_EQ(row->GetBand(), -1);
    EXPECT_EQ(row->GetFix(), 1);
    Cy_ObjectPtrT<Cy_CellSize> col(Cy_Grid::NewCellSize(2, 0, 0, 40));
    EXPECT_NE(dynamic_cast<Cy_CellSizeCol*>(col.Get()), nullptr);
}

TEST(CyGridNoData, TheFormatsAreCopiedIntoTheFormsXml)
{
    Cy_ObjectPtrT<Cy_Grid> grid = grid_test::GridFrom(R"(<Grid><Formats><Format id="a"><Columns><Column size="40"/></Columns></Format><Format id="b"/></Formats></Grid>)");
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    const char xml[] = "<Grid/>";
    // The length leaves out the terminating zero.
    ASSERT_NE(doc->LoadXML(xml, int(sizeof xml - 1)), 0);
    Cy_XmlNode target(doc->GetRootNode());
    EXPECT_EQ(grid->SerializeXML_Contents(nullptr), -1);
    EXPECT_EQ(grid->SerializeXML_Contents(&target), 0);
    // The Format elements land directly under the target, without a Formats element around them.
    ASSERT_EQ(target.GetChildCount(), 2);
    Cy_XmlNode first(target.GetChild(0));
    EXPECT_STREQ(first.GetName(), "Format");
    EXPECT_STREQ(first.GetAttrStr("id"), "a");
    Cy_XmlNode column(Cy_XmlNode(first.GetChild(0)).GetChild(0));
    EXPECT_STREQ(column.GetAttrStr("size"), "40");
    Cy_ObjectPtrT<Cy_Grid> empty(new Cy_Grid);
    // A grid without formats succeeds, adds nothing and keeps the two children already there.
    EXPECT_EQ(empty->SerializeXML_Contents(&target), 0);
    EXPECT_EQ(target.GetChildCount(), 2);
}
