// The border page in the style pane: loading the round border type with
// its corners, the type, corner and style choices with what they write,
// the widths on kill-focus, Enter and Tab; its picture against the
// reference.
#include "lumide/tests/views/style/StylePageHarness.h"

#include "lumide/tests/controls/ControlScenes.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"

namespace BorderPageTest_ns {

using namespace lumide::style;
using stylepagetest::PageFixture;
using Written = std::vector<std::string>;

class BorderPageSuite : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        ASSERT_NE(nullptr, Make(1, 250));
    }
    CDlgSPEBorder& page() { return pages->Border(); }
    void LoadType(const char* text)
    {
        Cy_ObjectPtrT<Cy_BorderType> type(new Cy_BorderType());
        type->Init(Cy_XString(text));
        pages->ResetParts();
        pages->LoadPart("bordertype", *type);
    }
    std::vector<bool> Corners()
    {
        std::vector<bool> checked;
        for (int id : kCornerIds)
            checked.push_back(page().IsButtonChecked(id));
        return checked;
    }
};

TEST_F(BorderPageSuite, LoadingARoundTypeChecksOnlyItsCorners)
{
    LoadType("round 4 6 lefttop righttop leftbottom rightbottom");
    EXPECT_EQ((std::vector<bool>{true, true, true, true}), Corners());
    LoadType("round 3 5 lefttop");
    EXPECT_TRUE(page().IsButtonChecked(kRoundButtonId));
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), Corners());
    EXPECT_EQ("3", page().ItemText(kRadiusXEditId));
    EXPECT_EQ("5", page().ItemText(kRadiusYEditId));
    EXPECT_TRUE(page().IsItemEnabled(kCornerIds[3]));
    EXPECT_TRUE(page().IsItemEnabled(kRadiusXEditId));
    // Any other type empties the radii and turns the corner controls off.
    LoadType("normal");
    EXPECT_TRUE(page().IsButtonChecked(kBorderTypeIds[0]));
    EXPECT_FALSE(page().IsButtonChecked(kRoundButtonId));
    EXPECT_EQ("", page().ItemText(kRadiusXEditId));
    EXPECT_FALSE(page().IsItemEnabled(kCornerIds[0]));
    EXPECT_TRUE(rows.written.empty());
}

TEST_F(BorderPageSuite, TypeCornerAndStyleChoices)
{
    LoadType("round 3 5 lefttop");
    // Round again: the type removed, the corner controls off, their
    // checks and radii left on screen.
    rows.states[114] = kStateSet;
    Click(page(), kRoundButtonId);
    EXPECT_FALSE(page().IsButtonChecked(kRoundButtonId));
    EXPECT_FALSE(page().IsItemEnabled(kCornerIds[0]));
    EXPECT_FALSE(page().IsItemEnabled(kRadiusYEditId));
    EXPECT_TRUE(page().IsButtonChecked(kCornerIds[0]));
    EXPECT_EQ("5", page().ItemText(kRadiusYEditId));
    // Round when not set turns them on; Normal turns them off.
    rows.states.clear();
    Click(page(), kRoundButtonId);
    EXPECT_TRUE(page().IsItemEnabled(kCornerIds[2]));
    Click(page(), kBorderTypeIds[0]);
    EXPECT_FALSE(page().IsItemEnabled(kCornerIds[2]));
    EXPECT_TRUE(page().IsButtonChecked(kBorderTypeIds[0]));
    EXPECT_FALSE(page().IsButtonChecked(kRoundButtonId));
    // A corner whose flag is true writes "false", never the empty text.
    rows.states[119] = kStateSet;
    Click(page(), kCornerIds[0]);
    EXPECT_FALSE(page().IsButtonChecked(kCornerIds[0]));
    Click(page(), kCornerIds[3]);
    EXPECT_TRUE(page().IsButtonChecked(kCornerIds[3]));
    // Dotted under Focus Border when already dotted; dashed on the border.
    rows.states[150] = kStateSet;
    Click(page(), kFocusStyleIds[3]);
    EXPECT_FALSE(page().IsButtonChecked(kFocusStyleIds[3]));
    Click(page(), kBorderStyleIds[4]);
    EXPECT_TRUE(page().IsButtonChecked(kBorderStyleIds[4]));
    EXPECT_FALSE(page().IsButtonChecked(kFocusStyleIds[4]));
    EXPECT_EQ((Written{"bordertype/type=", "bordertype/type=round", "bordertype/type=normal",
                       "bordertype/lefttop=false", "bordertype/rightbottom=true", "focusborder/style=",
                       "border/style=dashed"}),
              rows.written);
}

TEST_F(BorderPageSuite, WidthsAndRadiiAreWrittenOnKillFocusAndTabLeaves)
{
    ASSERT_NE(nullptr, Make(2, 250));
    CWnd* width = page().GetDlgItem(kBorderWidthEditId);
    width->SetFocus();
    page().SetItemText(kBorderWidthEditId, "3");
    MSG enter{width->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_TRUE(page().PreTranslateMessage(&enter));
    EXPECT_EQ(Written{"border/width=3"}, rows.written);
    EXPECT_EQ(width->GetSafeHwnd(), ::GetFocus());
    page().SetItemText(kRadiusXEditId, "");
    Notify(page(), kRadiusXEditId, EN_KILLFOCUS);
    // Tab from the focus width: the width is written on the way out.
    CWnd* focusWidth = page().GetDlgItem(kFocusWidthEditId);
    focusWidth->SetFocus();
    page().SetItemText(kFocusWidthEditId, "2");
    MSG tab{focusWidth->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(page().PreTranslateMessage(&tab));
    EXPECT_EQ(pages->Background().GetDlgItem(kBackColourEditId)->GetSafeHwnd(), ::GetFocus());
    // (the width edit wrote again when it gave the focus up)
    EXPECT_EQ((Written{"border/width=3", "bordertype/radiusx=", "border/width=3", "focusborder/width=2"}),
              rows.written);
    // The focus colour group writes its own row.
    rows.written.clear();
    picker.script = PickedColour{0, 0x80, 0xff, 255};
    Notify(page(), kFocusSwatchId, STN_CLICKED);
    EXPECT_EQ(Written{"focusborder/color=#0080ffff"}, rows.written);
}

TEST_F(BorderPageSuite, LoadsLinesAndEnablesByPart)
{
    Cy_ObjectPtrT<Cy_Border> border(new Cy_Border());
    border->Init(Cy_XString("2 dotted #336699"));
    pages->LoadPart("border", *border);
    EXPECT_EQ("#336699", page().ItemText(kBorderColourEditId));
    EXPECT_EQ("2", page().ItemText(kBorderWidthEditId));
    EXPECT_TRUE(page().IsButtonChecked(kBorderStyleIds[3]));
    EXPECT_FALSE(page().IsButtonChecked(kFocusStyleIds[3]));
    // A Static without "bordertype": its eight buttons and radii are off.
    pages->EnablePart("bordertype", false);
    for (int id : {kBorderTypeIds[0], kRoundButtonId, kCornerIds[0], kRadiusXEditId})
        EXPECT_FALSE(page().IsItemEnabled(id)) << id;
    EXPECT_TRUE(page().IsItemEnabled(kBorderWidthEditId));
    pages->EnablePart("border", false);
    EXPECT_FALSE(page().IsItemEnabled(kFocusWidthEditId));
    EXPECT_FALSE(page().IsItemEnabled(kBorderSwatchId));
    pages->ResetParts();
    EXPECT_EQ("", page().ItemText(kBorderWidthEditId));
    EXPECT_FALSE(page().IsButtonChecked(kBorderStyleIds[3]));
    EXPECT_TRUE(rows.written.empty());
}

TEST_F(BorderPageSuite, ThePicture)
{
    Cy_ObjectPtrT<Cy_Border> border(new Cy_Border());
    border->Init(Cy_XString("1 solid #cc3300"));
    pages->LoadPart("border", *border);
    LoadType("round 4 4 lefttop rightbottom");
    pages->LoadPart("border", *border);
    wizardharness::Pump();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(page().GetSafeHwnd(), &image));
    controlscenes::ExpectReference(image, "style/border-page");
}

}  // namespace BorderPageTest_ns
