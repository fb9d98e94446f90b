// The IDE trees' base on the headless back end: where the expand glyph of
// an item goes (with and without state images and the check-box style),
// which glyph an expanded and a collapsed item show, drawn into a back
// buffer, and the check-box state images.
#include "lumdesignkit/controls/tree/CTiTreeCtrlBase.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/Headless.h"
#include "tests/TiRecordingWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace CTiTreeCtrlBaseTest {

constexpr COLORREF kGlyphGround = RGB(88, 88, 91);
constexpr COLORREF kGlyphInk = RGB(231, 231, 231);
constexpr COLORREF kPaper = RGB(255, 255, 255);

class CTiTreeBaseSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        parent = std::make_unique<TiRecordingWindow>();
    }
    void TearDown() override
    {
        if (tree.GetSafeHwnd())
            tree.DestroyWindow();
        parent.reset();
        plat::headless::Reset();
    }
    void Make(DWORD extraStyle)
    {
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT | extraStyle,
                                CRect(0, 0, 240, 200), CWnd::FromHandle(parent->Handle()), 1601));
        root = tree.InsertItem(u"Project");
        folder = tree.InsertItem(u"Forms", root);
        leaf = tree.InsertItem(u"main", folder);
        tree.Expand(root, TVE_EXPAND);
    }
    // Draws the item's glyph into a white back buffer and reads it back.
    COLORREF GlyphPixel(HTREEITEM item, int x, int y)
    {
        CClientDC window(&tree);
        CDC buffer;
        CBitmap paper;
        EXPECT_TRUE(buffer.CreateCompatibleDC(&window));
        EXPECT_TRUE(paper.CreateCompatibleBitmap(&window, 240, 200));
        CBitmap* previous = buffer.SelectObject(&paper);
        buffer.FillSolidRect(0, 0, 240, 200, kPaper);
        tree.DrawItemIcons(&buffer, item);
        const COLORREF pixel = buffer.GetPixel(x, y);
        buffer.SelectObject(previous);
        return pixel;
    }

    std::unique_ptr<TiRecordingWindow> parent;
    CTiTreeCtrlBase tree;
    HTREEITEM root = nullptr;
    HTREEITEM folder = nullptr;
    HTREEITEM leaf = nullptr;
};

TEST_F(CTiTreeBaseSuite, GlyphSitsLeftOfTheLabelByTheStateColumn)
{
    struct Row {
        DWORD style;
        bool stateImages;
        int shift;  // left of the label beyond the 14 pixels
    };
    const Row rows[] = {{0, false, 0}, {0, true, 13 + 4}, {TVS_CHECKBOXES, false, 16 + 3}};
    for (const Row& row : rows) {
        Make(row.style);
        if (row.stateImages)
            tree.InitControl();
        CRect label;
        ASSERT_TRUE(tree.GetItemRect(root, &label, TRUE));
        const CRect glyph = tree.GetExpandGlyphRect(root);
        EXPECT_EQ(label.left - 14 - row.shift, glyph.left) << row.style << row.stateImages;
        EXPECT_EQ(label.top + (label.Height() - 9) / 2 + 1, glyph.top) << row.style;
        EXPECT_EQ(9, glyph.Width());
        EXPECT_EQ(9, glyph.Height());
        EXPECT_TRUE(tree.GetExpandGlyphRect(leaf).IsRectEmpty()) << "an item without children has none";
        tree.DestroyWindow();
    }
}

TEST_F(CTiTreeBaseSuite, ExpandedItemsShowTheMinusAndCollapsedOnesThePlus)
{
    Make(0);
    const CRect open = tree.GetExpandGlyphRect(root);
    ASSERT_FALSE(open.IsRectEmpty());
    // The "+" has a vertical stroke through (4, 2); the "-" only the bar.
    EXPECT_EQ(kGlyphGround, GlyphPixel(root, open.left, open.top));
    EXPECT_EQ(kGlyphInk, GlyphPixel(root, open.left + 4, open.top + 4));
    EXPECT_EQ(kGlyphGround, GlyphPixel(root, open.left + 4, open.top + 2));
    const CRect closed = tree.GetExpandGlyphRect(folder);
    ASSERT_FALSE(closed.IsRectEmpty());
    EXPECT_EQ(kGlyphInk, GlyphPixel(folder, closed.left + 4, closed.top + 2));
    EXPECT_EQ(kPaper, GlyphPixel(leaf, closed.left + 4, closed.top + 2 + 40)) << "leaves draw nothing";
}

TEST_F(CTiTreeBaseSuite, StateImagesAreTheFourCheckBoxes)
{
    Make(0);
    tree.InitControl();
    CImageList* states = tree.GetImageList(TVSIL_STATE);
    ASSERT_NE(nullptr, states);
    EXPECT_EQ(4, states->GetImageCount());
    int cx = 0;
    int cy = 0;
    ASSERT_TRUE(states->GetIconSize(&cx, &cy));
    EXPECT_EQ(13, cx);
    EXPECT_EQ(13, cy);
}

}  // namespace CTiTreeCtrlBaseTest
