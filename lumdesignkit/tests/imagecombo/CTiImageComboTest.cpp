// The image combo on the headless back end: the popup's size in whole
// rows, its rows asked of the combo (texts cut to the request's buffer),
// the row tips, and the keys and clicks of the popup: a click on the combo
// opens and closes it, Escape keeps the selection from before, Enter takes
// the selected row, the arrows move the combo's selection within its rows.
#include "lumdesignkit/controls/imagecombo/CTiImageCombo.h"

#include "lumdesignmodel/util/TiObjectMaps.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "tests/TiHostWindow.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

#include <string>

namespace CTiImageComboTest {

void Key(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    TiPumpMessages();
}

void ClickCentre(CWnd& window)
{
    plat::headless::AdvanceClock(1000);
    CRect rect;
    window.GetWindowRect(&rect);
    plat::headless::Click(rect.CenterPoint().x, rect.CenterPoint().y);
    TiPumpMessages();
}

int TypeOfName(const Cy_XString& name) { return name.GetLength() > 6 ? 2 : 1; }

class CTiImageComboSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
        HWND raw = ::CreateWindowExW(0, WC_COMBOBOXW, u"",
                                     WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                                     10, 10, 200, 160, host.GetSafeHwnd(), nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, raw);
        ASSERT_TRUE(combo.SubclassWindow(raw));
        for (int i = 0; i < 30; ++i) {
            const std::u16string text = u"Class" + std::u16string(1, char16_t(u'A' + i % 26)) + std::u16string(i / 26, u'z');
            combo.SetItemData(combo.AddString(text.c_str()), static_cast<DWORD_PTR>(i % 4));
        }
        combo.SetCurSel(3);
    }
    void TearDown() override
    {
        combo.DestroyWindow();
        host.DestroyWindow();
        plat::headless::Reset();
    }
    TiHostWindow host{WM_COMMAND};
    CTiImageCombo combo;
};

TEST_F(CTiImageComboSuite, ThePopupShowsWholeRowsAndANarrowerColumn)
{
    EXPECT_EQ(200, combo.GetDroppedWidth());
    combo.SetDroppedHeight(100);
    combo.DisplayList(TRUE);
    TiPumpMessages();
    CTooltipListCtrl& popup = combo.GetPopup();
    ASSERT_TRUE(combo.GetDroppedState());
    CRect first, window, under;
    popup.GetItemRect(0, &first, LVIR_BOUNDS);
    popup.GetWindowRect(&window);
    combo.GetWindowRect(&under);
    const int rows = 100 / first.Height();
    EXPECT_EQ(rows * first.Height() + 4, window.Height());
    EXPECT_EQ(200, window.Width());
    EXPECT_EQ(under.bottom, window.top);
    EXPECT_EQ(under.left, window.left);
    EXPECT_EQ(200 - ::GetSystemMetrics(SM_CXVSCROLL), popup.GetColumnWidth(0));
    EXPECT_EQ(30, popup.GetItemCount());
    EXPECT_EQ(3, popup.GetNextItem(-1, LVNI_SELECTED));
    TiScenes::ExpectScene(popup.GetSafeHwnd(), "imagecombo/popup_open");

    // A few rows fit whole: the height is theirs and the column the width.
    combo.DisplayList(FALSE);
    EXPECT_FALSE(combo.GetDroppedState());
    combo.SetDroppedHeight(10000);
    combo.DisplayList(TRUE);
    popup.GetWindowRect(&window);
    EXPECT_EQ(30 * first.Height() + 4, window.Height());
    EXPECT_EQ(200, popup.GetColumnWidth(0));
}

TEST_F(CTiImageComboSuite, RowTextsAreCutToTheRequestsBuffer)
{
    const std::u16string longText(300, u'L');
    const int index = combo.AddString(longText.c_str());
    combo.SetItemData(index, 2);
    char16_t buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    NMLVDISPINFOW request{};
    request.item.mask = LVIF_TEXT | LVIF_IMAGE;
    request.item.iItem = index;
    request.item.pszText = buffer;
    request.item.cchTextMax = 8;
    combo.GetPopup().AnswerDisplayInfo(&request);
    EXPECT_EQ(u"LLLLLLL", std::u16string(buffer));
    EXPECT_EQ(u'#', buffer[8]) << "nothing written past the buffer";
    EXPECT_EQ(2, request.item.iImage);
    request.item.iItem = 99;
    request.item.iImage = -7;
    combo.GetPopup().AnswerDisplayInfo(&request);
    EXPECT_EQ(-7, request.item.iImage);
}

TEST_F(CTiImageComboSuite, TipsFromTheObjectTypes)
{
    EXPECT_EQ(-1, combo.SetItemTip(30, CString(u"past")));
    EXPECT_EQ(29, combo.SetItemTip(29, CString(u"last")));
    combo.SetListTooltip(&TypeOfName);
    for (int row : {0, 29}) {
        const CString text = combo.GetLBText(row);
        EXPECT_EQ(GetObjectTypeTooltip(TypeOfName(Cy_XString(text.ToUtf8().c_str())), text, CString()),
                  combo.GetPopup().GetItemTip(row));
    }
}

TEST_F(CTiImageComboSuite, ClicksAndKeysOfThePopup)
{
    ClickCentre(combo);
    ASSERT_TRUE(combo.GetDroppedState()) << "a click opens";
    ClickCentre(combo);
    EXPECT_FALSE(combo.GetDroppedState()) << "a second click closes";

    // Escape: the arrows moved the combo, the selection from before stays.
    ClickCentre(combo);
    Key(VK_DOWN);
    Key(VK_RIGHT);
    EXPECT_EQ(5, combo.GetCurSel());
    Key(VK_ESCAPE);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(3, combo.GetCurSel());

    // Enter takes the row the arrows selected.
    ClickCentre(combo);
    Key(VK_UP);
    Key(VK_LEFT);
    Key(VK_RETURN);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(1, combo.GetCurSel());

    // Not below the first row, not past the last.
    combo.SetCurSel(0);
    ClickCentre(combo);
    Key(VK_UP);
    EXPECT_EQ(0, combo.GetCurSel());
    Key(VK_ESCAPE);
    combo.SetCurSel(29);
    ClickCentre(combo);
    Key(VK_DOWN);
    EXPECT_EQ(29, combo.GetCurSel());
    Key(VK_RETURN);
    EXPECT_EQ(29, combo.GetCurSel());
}

}  // namespace CTiImageComboTest
