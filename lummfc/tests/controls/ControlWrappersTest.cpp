// The framework's control objects (CButton, CEdit, CComboBox, CListBox,
// the bar controls, the extended combo box) in front of their windows, the combo box's item list
// without a window, the owner-draw messages reflected to the control
// objects, and CMenu on table-loaded and code-made popups.
#include "ControlTestWindow.h"

#include "lummfc/controls/CButton.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CComboBoxEx.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/controls/CListBox.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/controls/CProgressCtrl.h"
#include "lummfc/controls/CScrollBar.h"
#include "lummfc/controls/CSliderCtrl.h"
#include "lummfc/controls/CSpinButtonCtrl.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/gdi/CImageList.h"
#include "platform/window/Headless.h"
#include "platform/window/Icon.h"

#include <gtest/gtest.h>

namespace ControlWrappersTest {

using namespace ControlTestWindow;

// Keeps the itemState of each draw request that reaches the object, so a test can check both that
// the override ran and in which state the button was drawn.
class DrawnButton : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT draw) override { drawn.push_back(draw->itemState); }
    std::vector<UINT> drawn;
};

// Answers 30 as the height of every item, so reading 30 back from the list shows that the answer
// travelled from the object to the window. DrawItem notes the item indexes in the order they are
// painted.
class MeasuredList : public CListBox {
public:
    void MeasureItem(LPMEASUREITEMSTRUCT measure) override { measure->itemHeight = 30; }
    void DrawItem(LPDRAWITEMSTRUCT draw) override { drawn.push_back(draw->itemID); }
    std::vector<UINT> drawn;
};

class ControlObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use parent
        // as a live window without checking it again.
        ASSERT_TRUE(parent.CreateEx(0, nullptr, u"parent", WS_POPUP | WS_VISIBLE, 40, 40, 400, 300, nullptr, nullptr));
    }
    // Declared before parent, so it is built first and destroyed last, after the parent window
    // object has gone.
    LayerReset reset;
    CWnd parent;
};

TEST_F(ControlObjects, AComboBoxWithoutAWindowKeepsItsItems)
{
    // As the charset and language fillers use it.
    CComboBox combo;
    EXPECT_EQ(-1, combo.GetCurSel());
    EXPECT_EQ(0, combo.AddString(CString(u"Abc")));
    EXPECT_EQ(1, combo.AddString(u"ab"));
    EXPECT_EQ(2, combo.AddString(u"x"));
    // SetItemData answers 0 for success and -1 for an index with no item; 5 is past the three
    // items 0 to 2.
    EXPECT_EQ(0, combo.SetItemData(1, 65001));
    EXPECT_EQ(-1, combo.SetItemData(5, 1));
    EXPECT_EQ(65001u, combo.GetItemData(1));
    // A bad index reads as 0 here, not -1, so the answer alone does not tell it from an item whose
    // data is 0.
    EXPECT_EQ(0u, combo.GetItemData(9));
    // FindString matches the start of an item and ignores case, so "ab" stops at "Abc", index 0.
    // FindStringExact needs the whole text and passes on to index 1.
    EXPECT_EQ(0, combo.FindString(-1, u"ab"));
    EXPECT_EQ(1, combo.FindStringExact(-1, u"ab"));
    EXPECT_EQ(-1, combo.FindString(-1, u"zz"));
    EXPECT_EQ(2, combo.SetCurSel(2));
    // Index 3 is one past the last item. The call fails and also drops the choice of item 2 made
    // just before, which the next line checks.
    EXPECT_EQ(-1, combo.SetCurSel(3));
    EXPECT_EQ(-1, combo.GetCurSel());
    EXPECT_TRUE(combo.GetLBText(0) == u"Abc");
    EXPECT_TRUE(combo.GetLBText(7) == u"");
    EXPECT_EQ(3, combo.GetCount());
    combo.ResetContent();
    EXPECT_EQ(0, combo.GetCount());

    // The same questions of one with a window get the same answers.
    CComboBox windowed;
    ASSERT_TRUE(windowed.Create(CBS_DROPDOWNLIST | WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 150), &parent, 31));
    for (const char16_t* t : {u"Abc", u"ab", u"x"})
        windowed.AddString(t);
    EXPECT_EQ(0, windowed.SetItemData(1, 65001));
    EXPECT_EQ(65001u, windowed.GetItemData(1));
    EXPECT_EQ(0, windowed.FindString(-1, u"ab"));
    EXPECT_EQ(1, windowed.FindStringExact(-1, u"ab"));
    EXPECT_EQ(-1, windowed.FindString(-1, u"zz"));
    EXPECT_TRUE(windowed.GetLBText(0) == u"Abc");
    // Adding items chooses none of them, so the selection is still empty.
    EXPECT_EQ(-1, windowed.GetCurSel());
}

TEST_F(ControlObjects, AnExtendedComboBoxKeepsEachItemsImageAndData)
{
    // Two 16 x 16 images: red, blue.
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 2, 0));
    // The blue value picks the colour: 0 gives the bytes 0, 0, 255, 255, which is opaque red in
    // BGRA order, and 255 gives 255, 0, 0, 255, which is blue. Green is never written and stays at
    // the vector's zero.
    for (uint8_t blue : {uint8_t(0), uint8_t(255)}) {
        std::vector<uint8_t> bgra(16 * 16 * 4);
        for (size_t i = 0; i < bgra.size(); i += 4) {
            bgra[i] = blue;
            bgra[i + 2] = blue != 0 ? 0 : 255;
            bgra[i + 3] = 255;
        }
        HICON icon = plat::CreateIconFromPixels(16, 16, bgra.data());
        images.Add(icon);
        // The icon goes as soon as it has been added, and the red pixel looked for at the end of
        // the test must still come out, so the image list may not lean on the icon.
        DestroyIcon(icon);
    }
    CComboBoxEx combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 200), &parent, 51));
    // The answer is the list that was set before, which is null the first time. Afterwards the
    // object gives back the same CImageList pointer, while the window message gives the bare
    // handle.
    EXPECT_EQ(nullptr, combo.SetImageList(&images));
    EXPECT_EQ(&images, combo.GetImageList());
    EXPECT_EQ(reinterpret_cast<LRESULT>(images.GetSafeHandle()), combo.SendMessage(CBEM_GETIMAGELIST));

    std::u16string first = u"first";
    std::u16string second = u"second";
    COMBOBOXEXITEMW item;
    // The mask names the fields that count in a call, so each field named here is filled in before
    // InsertItem.
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    item.iItem = 0;
    item.pszText = first.data();
    item.iImage = item.iSelectedImage = 0;
    item.lParam = 42;
    EXPECT_EQ(0, combo.InsertItem(&item));
    item.iItem = 0;  // before the first
    item.pszText = second.data();
    item.iImage = item.iSelectedImage = 1;
    // All bits set checks that the data keeps its full pointer width. It also means GetItemData
    // can rightly return a value that looks like an error.
    item.lParam = -1;
    EXPECT_EQ(0, combo.InsertItem(&item));
    // With two items the places 0 to 2 can be inserted at. Place 5 is refused and the count stays
    // at 2.
    item.iItem = 5;  // past the end
    EXPECT_EQ(-1, combo.InsertItem(&item));
    EXPECT_EQ(2, combo.GetCount());
    EXPECT_TRUE(combo.GetLBText(1) == u"first");
    EXPECT_EQ(42u, combo.GetItemData(1));
    EXPECT_EQ(DWORD_PTR(-1), combo.GetItemData(0));

    // Room for three letters and the closing null, so "first" comes back as "fir".
    WCHAR text[4];
    COMBOBOXEXITEMW back;
    back.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_LPARAM;
    back.iItem = 1;
    back.pszText = text;
    back.cchTextMax = 4;  // cut to the room
    ASSERT_TRUE(combo.GetItem(&back));
    EXPECT_EQ(std::u16string(u"fir"), std::u16string(text));
    EXPECT_EQ(0, back.iImage);
    EXPECT_EQ(42, back.lParam);
    back.iItem = 2;
    EXPECT_FALSE(combo.GetItem(&back));
    COMBOBOXEXITEMW change;
    // Without CBEIF_TEXT the text is left alone, and pszText need not be set. Only the image and
    // the data of item 1 change.
    change.mask = CBEIF_IMAGE | CBEIF_LPARAM;
    change.iItem = 1;
    change.iImage = 1;
    change.lParam = 7;
    EXPECT_TRUE(combo.SetItem(&change));
    EXPECT_EQ(7u, combo.GetItemData(1));
    back.iItem = 1;
    ASSERT_TRUE(combo.GetItem(&back));
    EXPECT_EQ(1, back.iImage);
    change.iItem = 9;
    EXPECT_FALSE(combo.SetItem(&change));
    change.iImage = 0;  // the first image again for the picture below
    change.iItem = 1;
    combo.SetItem(&change);
    // DeleteItem answers how many items remain. With "second" gone, "first" and its red image move
    // from index 1 to index 0, the one chosen below.
    EXPECT_EQ(1, combo.DeleteItem(0));

    // The chosen item's image shows in the field, left of its text.
    combo.SetCurSel(0);
    combo.RedrawWindow();
    Pump();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(combo.GetSafeHwnd(), &image));
    // Checked before the pixel is read, so that the middle row exists and the image is not just a
    // sliver.
    ASSERT_GT(image.height, 10);
    // Pixel 10 of the middle row lies inside a 16-pixel image at the left edge. In a picture 200
    // wide and 22 high, for example, that is pixel 11 * 200 + 10 = 2210, at byte 8840.
    const uint8_t* p = image.bgra.data() + (static_cast<size_t>(image.height / 2) * image.width + 10) * 4;
    EXPECT_EQ(255, p[2]);
    EXPECT_EQ(0, p[0]);
}

TEST_F(ControlObjects, OwnerDrawMessagesReachTheControlObjects)
{
    DrawnButton button;
    ASSERT_TRUE(button.Create(u"", BS_OWNERDRAW | WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 35), &parent, 41));
    MeasuredList list;
    ASSERT_TRUE(list.Create(LBS_OWNERDRAWVARIABLE | WS_CHILD | WS_VISIBLE, CRect(100, 10, 200, 100), &parent, 42));
    // Without LBS_HASSTRINGS an owner-drawn list stores the pointer argument as the item's data
    // and does not read it as text, so the numbers 1 and 2 can stand here though they point at
    // nothing.
    list.AddString(reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(1)));
    list.AddString(reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(2)));
    // A list with variable heights asks for the height of each item as it is added, so the answer
    // of MeasureItem is already in place before anything is painted.
    EXPECT_EQ(30, list.GetItemHeight(0));
    button.UpdateWindow();
    list.UpdateWindow();
    Pump();
    ASSERT_FALSE(button.drawn.empty());
    // State 0 means neither selected, focused nor disabled. The last entry is taken because the
    // button may have been painted more than once.
    EXPECT_EQ(0u, button.drawn.back());
    // Both 30-pixel rows fit in the 90-pixel list, and each is expected exactly once, in order. A
    // second painting of the list would fail this.
    EXPECT_EQ((std::vector<UINT>{0, 1}), list.drawn);
}

TEST_F(ControlObjects, EditAndBarObjectsSendTheirMessages)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(ES_MULTILINE | ES_AUTOHSCROLL | WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 80), &parent, 51));
    edit.SetWindowText(u"one\r\ntwo");
    // The line break takes positions 3 and 4, so "two" starts at 5 and the range 6 to 8 covers
    // "wo". Replacing it with "2" leaves "t2" as the second line.
    edit.SetSel(6, 8);
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(6, start);
    EXPECT_EQ(8, end);
    edit.ReplaceSel(u"2", TRUE);
    WCHAR line[8] = {};
    EXPECT_EQ(2, edit.GetLine(1, line, 8));
    EXPECT_EQ(u"t2", std::u16string(line, 2));
    // The TRUE passed to ReplaceSel is what makes the replacement undoable.
    EXPECT_TRUE(edit.CanUndo());
    EXPECT_EQ(2, edit.GetLineCount());

    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(UDS_SETBUDDYINT | WS_CHILD | WS_VISIBLE, CRect(210, 10, 226, 30), &parent, 52));
    // SetBuddy answers the previous buddy, and there was none.
    EXPECT_EQ(nullptr, spin.SetBuddy(&edit));
    EXPECT_EQ(edit.GetSafeHwnd(), spin.GetBuddy()->GetSafeHwnd());
    spin.SetRange32(-5, 5);
    // With UDS_SETBUDDYINT the new position is written into the buddy as text, replacing the two
    // lines the edit held.
    spin.SetPos32(-3);
    EXPECT_EQ(u"-3", TextOf(edit));
    int low = 0, high = 0;
    spin.GetRange32(low, high);
    EXPECT_EQ(-5, low);
    EXPECT_EQ(5, high);

    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(TBS_HORZ | WS_CHILD | WS_VISIBLE, CRect(10, 90, 200, 120), &parent, 53));
    slider.SetRange(10, 20, TRUE);
    // 25 lies above the range 10 to 20 and is pulled back to 20.
    slider.SetPos(25);
    EXPECT_EQ(20, slider.GetPos());
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(10, 130, 200, 146), &parent, 54));
    progress.SetRange32(5, 50);
    progress.GetRange(low, high);
    EXPECT_EQ(5, low);
    EXPECT_EQ(50, high);
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(SBS_HORZ | WS_CHILD | WS_VISIBLE, CRect(10, 150, 200, 167), &parent, 55));
    // The fields after the mask are minimum 0, maximum 99, page 10 and position 0. The last
    // reachable position is 99 - 10 + 1 = 90, so a request for 95 ends at 90.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, 99, 10, 0, 0};
    bar.SetScrollInfo(&info);
    EXPECT_EQ(90, bar.GetScrollLimit());
    // The answer is the position before the call, not the new one.
    EXPECT_EQ(0, bar.SetScrollPos(95));
    EXPECT_EQ(90, bar.GetScrollPos());
}

// The MF_POPUP row heads the column and the five rows after it are its items. The separator takes
// a position too, so 3003 sits at position 3.
const MENUTABLEROW kContextRows[] = {
    {MF_POPUP, 0, u"Context"},
    {MF_STRING, 3001, u"&Open"},
    {MF_STRING | MF_GRAYED, 3002, u"&Delete"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 3003, u"&Small"},
    {MF_STRING, 3004, u"&Large"},
};

TEST_F(ControlObjects, MenusFromTablesAndFromCode)
{
    // The row count is passed by hand and has to follow the length of kContextRows. The table must
    // be registered before LoadMenu can find it under 7001.
    lummfc::RegisterMenuTable(AfxGetResourceHandle(), 7001, kContextRows, 6);
    CMenu table;
    ASSERT_TRUE(table.LoadMenu(7001));
    CMenu* popup = table.GetSubMenu(0);
    ASSERT_NE(nullptr, popup);
    // Looking up a handle gives back the object that already stands for it, both for the submenu
    // and for the loaded menu itself.
    EXPECT_EQ(popup, CMenu::FromHandle(popup->GetSafeHmenu()));
    EXPECT_EQ(&table, CMenu::FromHandle(table.GetSafeHmenu()));
    EXPECT_EQ(5u, popup->GetMenuItemCount());
    EXPECT_EQ(3003u, popup->GetMenuItemID(3));
    CString text;
    popup->GetMenuString(3001, text, MF_BYCOMMAND);
    EXPECT_TRUE(text == u"&Open");
    EXPECT_TRUE(popup->CheckMenuRadioItem(3003, 3004, 3004, MF_BYCOMMAND));
    EXPECT_TRUE(popup->GetMenuState(3004, MF_BYCOMMAND) & MF_CHECKED);

    struct Row {
        UINT pick;
        UINT answered;
    };
    // A disabled item answers nothing; no pick answers 0.
    for (Row row : {Row{3001, 3001}, Row{3002, 0}, Row{0, 0}}) {
        // The pick is set up first, because TrackPopupMenu returns only when the menu has been
        // answered.
        plat::headless::PickPopupMenuItem(row.pick);
        EXPECT_EQ(static_cast<BOOL>(row.answered),
                  popup->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, 100, 100, &parent))
            << "pick " << row.pick;
    }

    CMenu made;
    ASSERT_TRUE(made.CreatePopupMenu());
    EXPECT_TRUE(made.AppendMenu(MF_STRING, 4001, u"&First"));
    EXPECT_TRUE(made.AppendMenu(MF_SEPARATOR));
    // Inserting at position 0 gives Zero, First, separator. ModifyMenu then turns 4001 into 4002
    // in place, so 4002 is found at position 1 and the count stays at 3.
    EXPECT_TRUE(made.InsertMenu(0, MF_BYPOSITION | MF_STRING, 4000, u"&Zero"));
    EXPECT_TRUE(made.ModifyMenu(4001, MF_BYCOMMAND | MF_STRING, 4002, u"&Second"));
    EXPECT_EQ(3u, made.GetMenuItemCount());
    EXPECT_EQ(4002u, made.GetMenuItemID(1));
    made.EnableMenuItem(4000, MF_BYCOMMAND | MF_GRAYED);
    plat::headless::PickPopupMenuItem(4002);
    EXPECT_EQ(4002, made.TrackPopupMenu(TPM_RETURNCMD, 50, 50, &parent));
    EXPECT_TRUE(made.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_EQ(2u, made.GetMenuItemCount());
    // Detach hands the menu over to the caller: the object no longer holds it, so it has to be
    // destroyed by hand.
    HMENU handle = made.Detach();
    EXPECT_EQ(nullptr, made.GetSafeHmenu());
    EXPECT_TRUE(DestroyMenu(handle));
    // Frees the temporary objects made for handles that no CMenu owns, such as the one from
    // GetSubMenu, so popup must not be used after this.
    CMenu::DeleteTempMap();
}

}  // namespace ControlWrappersTest
