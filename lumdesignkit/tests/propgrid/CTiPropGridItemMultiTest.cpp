// Multi-choice and hot-key texts as functions, then the rows: the check
// lists under a multi-choice row, the font-face list, and the hot-key
// panel with its modifier checks and keys, clicked as a user does.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropChoiceText.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/codepage/LocaleInfo.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

namespace CTiPropGridItemMultiTest {

// The stored spelling is upper case, with CONTROL shortened to CTRL and CTRL put in front, so
// alt+ctrl+f5 typed in any order ends as CTRL+ALT+F5. One unknown key name empties the whole text
// instead of keeping the modifiers.
TEST(TiPropChoiceText, HotKeysTakeTheEnginesSpelling)
{
    struct Case {
        const char16_t* typed;
        const char16_t* stored;
    } cases[] = {{u"ctrl+a", u"CTRL+A"},       {u"CONTROL+A", u"CTRL+A"}, {u"ALT+CTRL+F5", u"CTRL+ALT+F5"},
                 {u"CTRL+FOO", u""},          {u"shift+ctrl+a", u"CTRL+SHIFT+A"},
                 {u"F5", u"F5"},              {u"", u""},               {u"+", u""}};
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.stored), TiNormaliseHotKey(c.typed)) << CString(c.typed).ToUtf8();
    CString accelerator, key;
    // Both outputs come back without the plus that joined them.
    TiSplitHotKey(u"CTRL+SHIFT+A", accelerator, key);
    EXPECT_EQ(CString(u"CTRL+SHIFT"), accelerator);
    EXPECT_EQ(CString(u"A"), key);
    EXPECT_EQ(CString(u"SHIFT+F5"), TiComposeHotKey(u"SHIFT", u"F5"));
    // Modifiers without a key are no hot key. The panel relies on this while only a modifier is
    // checked.
    EXPECT_EQ(CString(u""), TiComposeHotKey(u"SHIFT", u""));
}

// A name meaning nothing chosen, here none or normal, is dropped in any case as soon as another
// name stands beside it, and kept when it is alone.
TEST(TiPropChoiceText, NamesAndFaceLists)
{
    EXPECT_EQ(CString(u"print,screen"), TiJoinChosenNames({u"print", u"screen"}, u","));
    EXPECT_EQ(CString(u"print"), TiJoinChosenNames({u"None", u"print"}, u","));
    EXPECT_EQ(CString(u"none"), TiJoinChosenNames({u"none"}, u","));
    EXPECT_EQ(CString(u"screen"), TiJoinChosenNames({u"normal", u"screen"}, u";"));
    // The last argument says whether case is ignored; enumeration names pass through with case,
    // font faces without.
    EXPECT_TRUE(TiHasCommaPart(u"print,screen", u"screen", false));
    EXPECT_FALSE(TiHasCommaPart(u"print,Screen", u"screen", false));
    EXPECT_TRUE(TiHasCommaPart(u"print,Screen", u"screen", true));
    EXPECT_EQ(CString(u"Arial,Tahoma"), TiToggleFontFace(u"Arial", u"Tahoma", true));
    // Adding a face that is already listed in another case changes nothing, and the spelling
    // already there stays.
    EXPECT_EQ(CString(u"Arial,Tahoma"), TiToggleFontFace(u"Arial,Tahoma", u"tahoma", true));
    // Removal ignores case too and keeps the other faces in order, including one that is not
    // installed.
    EXPECT_EQ(CString(u"Nowhere,Tahoma"), TiToggleFontFace(u"Nowhere,Arial,Tahoma", u"ARIAL", false));
    // The separator is trimmed, and an empty one falls back to a semicolon. Passing nullptr takes
    // the override away, which gives the comma again.
    plat::SetLocaleListSeparator(u";  ");
    EXPECT_EQ(CString(u";"), TiUserListSeparator());
    plat::SetLocaleListSeparator(u"");
    EXPECT_EQ(CString(u";"), TiUserListSeparator());
    plat::SetLocaleListSeparator(nullptr);
    EXPECT_EQ(CString(u","), TiUserListSeparator());
}

// A row of the grid with its drop-down opened through the button.
class CTiPropGridChoicePopups : public ::testing::Test {
protected:
    // Separator and monitors are set outside the fixture, so a test that changes them would
    // otherwise affect the next one.
    void TearDown() override
    {
        plat::SetLocaleListSeparator(nullptr);
        plat::headless::SetMonitors({});
    }
    // Returns the row in its own type so that tests can call its special methods. The view is
    // painted and the queue pumped before anyone asks for the row's rectangle. The check is an
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    template <class Row>
    Row* Add(Row* row)
    {
        CXTPPropertyGridItem* category = scene.grid.GetCategoryItem(TI_CATEGORY_MISC, true);
        EXPECT_NE(nullptr, category->AddChildItem(row));
        scene.grid.GetGridView().UpdateWindow();
        TiGridScene::Pump();
        return row;
    }
    // The window that has the focus after the drop-down button.
    CWnd* Open(CTiPropGridItem* row)
    {
        row->Select();
        TiGridScene::Pump();
        CXTPPropertyGridInplaceButton drop(XTP_ID_PROPERTYGRID_COMBOBUTTON);
        row->OnInplaceButtonDown(&drop);
        TiGridScene::Pump();
        // The popup is found through the focus, so callers must cast the result to the class they
        // expect and test it for null.
        return CWnd::FromHandle(GetFocus());
    }
    // The x argument counts from the entry's left edge. Injected clicks take screen coordinates,
    // hence the conversion, and the entry must be scrolled into view or the click lands outside
    // it.
    static void ClickEntry(CListBox* list, int index, int x = 30)
    {
        CRect rc;
        list->GetItemRect(index, &rc);
        CPoint at(rc.left + x, rc.CenterPoint().y);
        list->ClientToScreen(&at);
        plat::headless::Click(at.x, at.y);
        TiGridScene::Pump();
    }
    // Five pixels into the row's own caption is inside the grid view but outside the popup, so the
    // popup loses the focus.
    void ClickElsewhere(CTiPropGridItem* row)
    {
        CRect caption = row->GetItemRect();
        CPoint at(caption.left + 5, caption.CenterPoint().y);
        scene.grid.GetGridView().ClientToScreen(&at);
        plat::headless::Click(at.x, at.y);
        TiGridScene::Pump();
    }
    TiGridScene scene;
};

TEST_F(CTiPropGridChoicePopups, ChecksRewriteTheValueAndClosingCommits)
{
    // A semicolon tells reading from writing: the value is set with commas and still checks both
    // names, but is written back with the user's separator.
    plat::SetLocaleListSeparator(u";");
    auto* row = Add(new CTiPropGridItemMultiEnum(CString(u"media")));
    // The order of the names fixes the entry indexes used below, 0 for none to 3 for Screen. The
    // last two differ only in case.
    for (const char16_t* name : {u"none", u"print", u"screen", u"Screen"})
        row->GetConstraints()->AddConstraint(name);
    row->SetValue(u"print,screen");
    auto* list = LUM_DYNAMIC_DOWNCAST(CTiPropGridInplaceCheckCombo, Open(row));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(0, list->GetCheck(0));
    EXPECT_EQ(1, list->GetCheck(1));
    EXPECT_EQ(1, list->GetCheck(2));
    EXPECT_EQ(0, list->GetCheck(3)) << "enumeration names match with case";
    // The handle is kept because the list object must not be touched once the popup has closed;
    // IsWindow needs only the handle.
    const HWND window = list->GetSafeHwnd();
    ClickEntry(list, 1);
    EXPECT_EQ(CString(u"screen"), row->GetValue()) << "the row shows each change at once";
    // Clicks rewrite the row's text, but the owner hears nothing until the popup closes.
    EXPECT_EQ(0, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    ClickEntry(list, 0);
    EXPECT_EQ(CString(u"screen"), row->GetValue()) << "none with another name is left out";
    ClickEntry(list, 3);
    EXPECT_EQ(CString(u"screen;Screen"), row->GetValue());
    TiGridScene::ExpectWindowPicture(window, "multienumlist.png");
    // Three clicks and one Return make a single notification.
    TiGridScene::Press(VK_RETURN);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(CString(u"screen;Screen"), row->GetValue());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

// A click elsewhere commits a check list just as Return does, whereas the multi-line text popup
// throws its text away.
TEST_F(CTiPropGridChoicePopups, NoneAloneAndAClickElsewhere)
{
    auto* row = Add(new CTiPropGridItemMultiEnum(CString(u"media")));
    for (const char16_t* name : {u"none", u"print"})
        row->GetConstraints()->AddConstraint(name);
    auto* list = LUM_DYNAMIC_DOWNCAST(CTiPropGridInplaceCheckCombo, Open(row));
    ASSERT_NE(nullptr, list);
    const HWND window = list->GetSafeHwnd();
    ClickEntry(list, 0);
    EXPECT_EQ(CString(u"none"), row->GetValue());
    ClickElsewhere(row);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

TEST_F(CTiPropGridChoicePopups, TheFontListKeepsTheCheckOrderAndUnknownFaces)
{
    auto* row = Add(new CTiPropGridItemMultiFontFace(CString(u"fontfamily")));
    // The first face is not in the list of fonts and the second is in lower case. Neither may be
    // lost or respelled when other entries are toggled.
    row->SetValue(u"nowhere sans,dejavu sans");
    auto* list = LUM_DYNAMIC_DOWNCAST(CTiPropGridInplaceCheckFontCombo, Open(row));
    ASSERT_NE(nullptr, list);
    ASSERT_GT(list->GetCount(), 1);
    ASSERT_TRUE(list->SetSelFont(u"DejaVu Sans"));
    const int dejavu = list->GetCurSel();
    EXPECT_EQ(1, list->GetCheck(dejavu)) << "faces match in any case";
    CString face;
    ASSERT_TRUE(list->GetSelFont(face));
    EXPECT_EQ(CString(u"DejaVu Sans"), face);
    // Picks an entry that is surely not DejaVu Sans, wherever that one was sorted; the count above
    // 1 asserted earlier makes index 1 valid.
    const int other = dejavu == 0 ? 1 : 0;
    CString otherFace;
    list->GetText(other, otherFace);
    // The new face goes to the end although its entry may come earlier in the list, because the
    // value follows the order of checking.
    list->ToggleEntry(other);
    EXPECT_EQ(CString(u"nowhere sans,dejavu sans,") + otherFace, row->GetValue());
    list->ToggleEntry(dejavu);
    EXPECT_EQ(CString(u"nowhere sans,") + otherFace, row->GetValue());
    CRect placed;
    list->GetWindowRect(&placed);
    EXPECT_GE(placed.Width(), 285);
    TiGridScene::ExpectWindowPicture(list->GetSafeHwnd(), "fontfacelist.png");
    // A TrueType face carries the marker right of its check box, centred on
    // the entry: the two "T"s of bitmap 9301's second image (the grey one's
    // bar from (1, 2), the dark one's stem at (9, 13)), magenta
    // transparent, 22 pixels before the entry's text.
    plat::headless::Image shown;
    ASSERT_TRUE(plat::headless::GetComposedImage(list->GetSafeHwnd(), &shown));
    // The picture is stored row by row with four bytes a pixel, blue first. In a picture 100 wide,
    // the point (2, 3) starts at byte (3 * 100 + 2) * 4 = 1208. RGB wants red first, so the bytes
    // are taken in reverse.
    const auto pixel = [&shown](CPoint at) {
        const uint8_t* p = &shown.bgra[(size_t(at.y) * size_t(shown.width) + size_t(at.x)) * 4];
        return RGB(p[2], p[1], p[0]);
    };
    int marked = 0;
    // Starts at the first visible entry and stops at one that is cut off below, since its pixels
    // would lie outside the picture.
    for (int i = list->GetTopIndex(); i < list->GetCount(); ++i) {
        CRect entry;
        if (list->GetItemRect(i, &entry) == LB_ERR || entry.bottom > shown.height)
            break;
        // The selected entry is left out because its background need not be COLOR_WINDOW, which
        // the transparency check below compares with.
        if (i == list->GetCurSel())
            continue;
        // Each entry's item data points to its font record, whose dwType tells whether the face is
        // TrueType.
        const auto* record = reinterpret_cast<const CXTPLogFont*>(list->GetItemData(i));
        ASSERT_NE(nullptr, record);
        // Centres the 16 pixel image: in an entry 20 high it starts 2 pixels down.
        const int top = entry.top + (entry.Height() - 16) / 2;
        int left = -1;
        // Looks along image row 2 for the first grey pixel. The grey bar starts in image column 1,
        // so a hit at x = 19 puts the image's left edge at 18. Without a hit, left stays -1.
        for (int x = entry.left; x < entry.left + 40 && left < 0; ++x)
            if (pixel(CPoint(x, top + 2)) == RGB(128, 128, 128))
                left = x - 1;
        const bool trueType = (record->dwType & TRUETYPE_FONTTYPE) != 0;
        // Tested both ways: a TrueType face must have the marker and any other face must not.
        ASSERT_EQ(trueType, left >= 0) << i;
        if (!trueType)
            continue;
        EXPECT_EQ(RGB(32, 32, 32), pixel(CPoint(left + 9, top + 13))) << i;
        // This image pixel is a transparent one, so the window colour has to show through.
        EXPECT_EQ(GetSysColor(COLOR_WINDOW), pixel(CPoint(left + 1, top + 13))) << i;
        marked += 1;
    }
    // Without this the test would pass even if no TrueType entry had been looked at.
    EXPECT_GT(marked, 0);
    TiGridScene::Press(VK_RETURN);
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

// PopupRect is asked directly, so no popup has to open. Its numbers are the entry height, the
// entry count and the least width, so 3 entries of 10 plus 4 pixels make 34.
TEST_F(CTiPropGridChoicePopups, NearTheBottomListsOpenAbove)
{
    auto* row = Add(new CTiPropGridItemMultiEnum(CString(u"media")));
    CXTPPropertyGridView& view = scene.grid.GetGridView();
    const CRect item = row->GetItemRect();
    CPoint top(item.left, item.top);
    view.ClientToScreen(&top);
    const CRect below = CTiPropGridInplaceCheckCombo::PopupRect(&view, row, item, 10, 3, 0);
    EXPECT_EQ(top.y + item.Height(), below.top);
    EXPECT_EQ(3 * 10 + 4, below.Height());
    // The work area now ends 20 pixels under the row, too little for 34, while 400 pixels are free
    // above it.
    plat::headless::SetMonitors({{RECT{0, 0, 1920, 1080}, RECT{0, top.y - 400, 1920, top.y + item.Height() + 20}, true}});
    const CRect above = CTiPropGridInplaceCheckCombo::PopupRect(&view, row, item, 10, 3, 0);
    EXPECT_EQ(top.y - 1, above.bottom);
    // A least width of 285 widens the popup to the left; the right edge stays where it was.
    const CRect wide = CTiPropGridInplaceCheckCombo::PopupRect(&view, row, item, 10, 3, 285);
    EXPECT_EQ(285, wide.Width());
    EXPECT_EQ(above.right, wide.right);
}

TEST_F(CTiPropGridChoicePopups, TheHotKeyPanelPutsTheKeyTogether)
{
    auto* row = Add(new CTiPropGridItemHotKey(CString(u"hotkey")));
    // The lower-case text is normalised on the way in, so the key list can find F5 by its own
    // spelling.
    row->SetValue(u"f5");
    EXPECT_EQ(CString(u"F5"), row->GetValue());
    ASSERT_NE(nullptr, Open(row));
    // The panel itself holds the focus, not one of its two lists, which is why the cast to the
    // panel succeeds.
    auto* panel = LUM_DYNAMIC_DOWNCAST(CTiPropGridInplacePanelHK, CWnd::FromHandle(GetFocus()));
    ASSERT_NE(nullptr, panel);
    const HWND window = panel->GetSafeHwnd();
    CInplaceListBoxHK* keys = panel->GetKeyList();
    CTiPropGridInplaceCheckComboHK* modifiers = panel->GetModifierList();
    ASSERT_TRUE(keys && modifiers);
    CString selected;
    keys->GetText(keys->GetCurSel(), selected);
    EXPECT_EQ(CString(u"F5"), selected);
    ASSERT_EQ(3, modifiers->GetCount());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(0, modifiers->GetCheck(i));
    TiGridScene::ExpectWindowPicture(window, "hotkeypanel.png");
    // Modifier entry 1 is SHIFT, and checking it keeps the key that was already selected.
    ClickEntry(modifiers, 1);
    EXPECT_EQ(CString(u"SHIFT+F5"), row->GetValue());
    // The entry below the top visible one is certain to be on screen wherever the list has
    // scrolled to. Its name is read from the list so that the test does not depend on the order of
    // the keys.
    const int shown = keys->GetTopIndex() + 1;
    CString key;
    keys->GetText(shown, key);
    ClickEntry(keys, shown, 10);
    EXPECT_EQ(CString(u"SHIFT+") + key, row->GetValue());
    // As with the check lists, the owner is told only when the panel closes.
    EXPECT_EQ(0, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    ClickElsewhere(row);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(CString(u"SHIFT+") + key, row->GetValue());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

// The first key is selected on opening, yet checking CTRL leaves the row empty. The panel keeps
// the modifier by itself until a key is clicked, and only then composes CTRL+C.
TEST_F(CTiPropGridChoicePopups, AnEmptyHotKeyWaitsForItsKey)
{
    auto* row = Add(new CTiPropGridItemHotKey(CString(u"hotkey")));
    ASSERT_NE(nullptr, Open(row));
    auto* panel = LUM_DYNAMIC_DOWNCAST(CTiPropGridInplacePanelHK, CWnd::FromHandle(GetFocus()));
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(0, panel->GetKeyList()->GetCurSel());
    ClickEntry(panel->GetModifierList(), 0);
    EXPECT_EQ(CString(u"CTRL"), panel->getStrAccelerator());
    EXPECT_TRUE(row->GetValue().IsEmpty());
    const HWND window = panel->GetSafeHwnd();
    // A double click on a key closes the panel and commits.
    CRect rc;
    panel->GetKeyList()->GetItemRect(2, &rc);
    CPoint at(rc.left + 10, rc.CenterPoint().y);
    panel->GetKeyList()->ClientToScreen(&at);
    // Both clicks go to the same point with no pumping in between, which makes them a double
    // click; ClickEntry would pump after each one.
    plat::headless::Click(at.x, at.y);
    plat::headless::Click(at.x, at.y);
    TiGridScene::Pump();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(CString(u"CTRL+C"), row->GetValue());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

TEST_F(CTiPropGridChoicePopups, NearTheBottomTheHotKeyPanelOpensAbove)
{
    auto* row = Add(new CTiPropGridItemHotKey(CString(u"hotkey")));
    const CRect item = row->GetItemRect();
    CPoint top(item.left, item.top);
    scene.grid.GetGridView().ClientToScreen(&top);
    // Has to be set before Open, because the panel takes its position as it opens.
    plat::headless::SetMonitors({{RECT{0, 0, 1920, 1080}, RECT{0, top.y - 400, 1920, top.y + item.Height() + 20}, true}});
    ASSERT_NE(nullptr, Open(row));
    auto* panel = LUM_DYNAMIC_DOWNCAST(CTiPropGridInplacePanelHK, CWnd::FromHandle(GetFocus()));
    ASSERT_NE(nullptr, panel);
    CRect placed;
    panel->GetWindowRect(&placed);
    EXPECT_EQ(top.y - 1, placed.bottom);
    EXPECT_EQ(CTiPropGridInplacePanelHK::kRowPanelHeight, placed.Height());
    // Closing through destroy() notifies the owner once as well, even though no key or modifier
    // was touched.
    panel->destroy();
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

}  // namespace CTiPropGridItemMultiTest
