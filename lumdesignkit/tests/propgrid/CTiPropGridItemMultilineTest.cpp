// The multi-line text row's popup editor: where it opens (above the row
// near the bottom of the work area), and Enter, Ctrl+Enter and a click
// elsewhere through injected input.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

namespace CTiPropGridItemMultilineTest {

class CTiPropGridMultilineRow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CXTPPropertyGridItem* category = scene.grid.GetCategoryItem(TI_CATEGORY_MISC, true);
        row = new CTiPropGridItemMultilineString(CString(u"text"));
        ASSERT_NE(nullptr, category->AddChildItem(row));
        // A value set from code does not notify the owner, so the counts in the tests start from
        // zero.
        row->SetValue(u"one");
        scene.grid.GetGridView().UpdateWindow();
        TiGridScene::Pump();
    }
    void TearDown() override { plat::headless::SetMonitors({}); }
    // Opens the popup through the row's drop-down button.
    HWND Open()
    {
        row->Select();
        TiGridScene::Pump();
        CXTPPropertyGridInplaceButton drop(XTP_ID_PROPERTYGRID_COMBOBUTTON);
        row->OnInplaceButtonDown(&drop);
        TiGridScene::Pump();
        HWND popup = GetFocus();
        // If the focus had stayed on the grid, IsWindow would still succeed and the typed text
        // would go to the wrong window.
        EXPECT_NE(popup, scene.grid.GetGridView().GetSafeHwnd());
        return popup;
    }
    TiGridScene scene;
    CTiPropGridItemMultilineString* row = nullptr;
};

TEST_F(CTiPropGridMultilineRow, EnterCommitsAndCtrlEnterBreaksTheLine)
{
    HWND popup = Open();
    ASSERT_TRUE(IsWindow(popup));
    // Puts the caret behind the three letters of "one" with nothing selected, so that typing adds
    // to the text and does not replace it.
    SendMessageW(popup, EM_SETSEL, 3, 3);
    // Ctrl has to be down while Return is pressed, and up again before "two" is typed so that the
    // letters arrive as plain text.
    plat::headless::KeyDown(VK_CONTROL);
    TiGridScene::Press(VK_RETURN);
    plat::headless::KeyUp(VK_CONTROL);
    TiGridScene::Pump();
    TiGridScene::Type(u"two");
    // The popup is still open, which shows that Ctrl+Enter broke the line without committing.
    ASSERT_TRUE(IsWindow(popup));
    TiGridScene::Press(VK_RETURN);
    EXPECT_FALSE(IsWindow(popup));
    const CString value = row->GetValue();
    EXPECT_TRUE(value == CString(u"one\r\ntwo") || value == CString(u"one\ntwo")) << value.ToUtf8();
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

TEST_F(CTiPropGridMultilineRow, AClickElsewhereCancels)
{
    HWND popup = Open();
    ASSERT_TRUE(IsWindow(popup));
    // The text reaches only the popup's editor. The row keeps "one" until a commit, so cancelling
    // has nothing to undo.
    TiGridScene::Type(u"lost");
    CRect caption = row->GetItemRect();
    CPoint at(caption.left + 5, caption.CenterPoint().y);
    scene.grid.GetGridView().ClientToScreen(&at);
    plat::headless::Click(at.x, at.y);
    TiGridScene::Pump();
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(CString(u"one"), row->GetValue());
    EXPECT_EQ(0, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

TEST_F(CTiPropGridMultilineRow, NearTheBottomItOpensAboveTheRow)
{
    CXTPPropertyGridView& view = scene.grid.GetGridView();
    const CRect item = row->GetItemRect();
    CRect below = CTiPropGridInplaceMultilineEdit::PopupRect(&view, row, item, 10);
    CPoint top(item.left, item.top);
    view.ClientToScreen(&top);
    EXPECT_EQ(top.y + item.Height(), below.top);
    // Eight lines of the height passed in, 10, plus 4 pixels: 84.
    EXPECT_EQ(8 * 10 + 4, below.Height());
    // A work area ending just under the row.
    plat::headless::SetMonitors({{RECT{0, 0, 1920, 1080}, RECT{0, top.y - 400, 1920, top.y + item.Height() + 20}, true}});
    // Only 20 pixels are left under the row and 84 are needed, so the popup moves above it, ending
    // one pixel over the row's top. Its height must not shrink.
    CRect above = CTiPropGridInplaceMultilineEdit::PopupRect(&view, row, item, 10);
    EXPECT_EQ(top.y - 1, above.bottom);
    EXPECT_EQ(below.Height(), above.Height());
}

}  // namespace CTiPropGridItemMultilineTest
