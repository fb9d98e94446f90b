// The font dialog's anti-alias box on the headless back end: the flag
// checks the box, clicks and Alt+A write it back, Cancel keeps the last
// click, and the box takes the colour label's place (the label and combo
// moving onto one row) or, without them, its fixed place.
#include "lumdesignkit/dialogs/font/CTiFontDialog.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"
#include "tests/TiBoxAnswer.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace CTiFontDialogTest {

namespace headless = plat::headless;

CRect ClientPlace(HWND dialog, int id)
{
    CRect r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&r.left));
    ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&r.right));
    return r;
}

// Apart enough that two clicks are not a double click.
void ClickBox(HWND dialog)
{
    headless::AdvanceClock(1000);
    const POINT at = TiBoxAnswer::ControlCentre(dialog, IDC_TI_FONT_ANTIALIAS);
    headless::Click(at.x, at.y);
}

void Press(HWND dialog, int id) { ::SendDlgItemMessageW(dialog, id, BM_CLICK, 0, 0); }

bool Checked(HWND dialog) { return ::IsDlgButtonChecked(dialog, IDC_TI_FONT_ANTIALIAS) == BST_CHECKED; }

}  // namespace CTiFontDialogTest

using namespace CTiFontDialogTest;

class CTiFontDialogSuite : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
    void TearDown() override { headless::Reset(); }
};

TEST_F(CTiFontDialogSuite, TheFlagChecksTheBoxAndClicksWriteItBack)
{
    CTiFontDialog dialog(nullptr, CF_SCREENFONTS | CF_EFFECTS);
    dialog.m_bAntiAlias = 1;
    bool startedChecked = false, afterOne = true;
    int flagAfterOne = -1;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        startedChecked = Checked(h);
        CString caption;
        CWnd::FromHandle(::GetDlgItem(h, IDC_TI_FONT_ANTIALIAS))->GetWindowText(caption);
        EXPECT_EQ(CString(u"AntiAlias(&A)"), caption);
        EXPECT_EQ(0x50014003u, static_cast<DWORD>(::GetWindowLongW(::GetDlgItem(h, IDC_TI_FONT_ANTIALIAS), GWL_STYLE)));
        ClickBox(h);
    });
    // Injected input reaches the box when the loop next runs: one step each.
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        afterOne = Checked(h);
        flagAfterOne = dialog.m_bAntiAlias;
        ClickBox(h);
    });
    headless::ScriptWhenBlocked([&] { Press(dialog.GetSafeHwnd(), IDOK); });
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(startedChecked);
    EXPECT_FALSE(afterOne);
    EXPECT_EQ(0, flagAfterOne);
    EXPECT_EQ(1, dialog.m_bAntiAlias);
}

TEST_F(CTiFontDialogSuite, CancelKeepsTheLastClickAndAltAToggles)
{
    CTiFontDialog dialog(nullptr, CF_SCREENFONTS | CF_EFFECTS);
    int afterAltA = -1;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        EXPECT_FALSE(Checked(h));
        headless::KeyDown(VK_MENU);
        headless::KeyDown('A');
        headless::KeyUp('A');
        headless::KeyUp(VK_MENU);
    });
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        afterAltA = dialog.m_bAntiAlias;
        EXPECT_EQ(afterAltA == 1, Checked(h));
        ClickBox(h);
    });
    for (int i = 0; i < 2; ++i)
        headless::ScriptWhenBlocked([&] { ClickBox(dialog.GetSafeHwnd()); });
    headless::ScriptWhenBlocked([&] { Press(dialog.GetSafeHwnd(), IDCANCEL); });
    ASSERT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(1, afterAltA);
    EXPECT_EQ(0, dialog.m_bAntiAlias);  // Alt+A on, three clicks: off
}

TEST_F(CTiFontDialogSuite, TheBoxTakesTheColourLabelsPlace)
{
    // The label's and combo's places in the plain dialog.
    CRect label, combo;
    {
        CFontDialog plain(nullptr, CF_SCREENFONTS | CF_EFFECTS);
        headless::ScriptWhenBlocked([&] {
            HWND h = plain.GetSafeHwnd();
            label = ClientPlace(h, lummfc::kFontColorLabelId);
            combo = ClientPlace(h, lummfc::kFontColorId);
            Press(h, IDCANCEL);
        });
        plain.DoModal();
    }
    ASSERT_FALSE(label.IsRectEmpty());
    combo.OffsetRect(0, 6);

    CTiFontDialog dialog(nullptr, CF_SCREENFONTS | CF_EFFECTS);
    CRect box, movedLabel, movedCombo;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        box = ClientPlace(h, IDC_TI_FONT_ANTIALIAS);
        movedLabel = ClientPlace(h, lummfc::kFontColorLabelId);
        movedCombo = ClientPlace(h, lummfc::kFontColorId);
        Press(h, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(CRect(label.left, label.top + 2, label.left + 100, label.bottom + 2), box);
    const int width = label.Width() - 12;
    const int top = combo.top + (combo.Height() - label.Height()) / 2 + 1;
    EXPECT_EQ(CRect(label.left, top, label.left + width, top + label.Height()), movedLabel);
    EXPECT_EQ(CRect(combo.left + width, combo.top, combo.right, combo.bottom), movedCombo);
}

TEST_F(CTiFontDialogSuite, WithoutTheColourControlsTheBoxHasItsFixedPlace)
{
    for (int missing : {int(lummfc::kFontColorId), int(lummfc::kFontColorLabelId)}) {
        DialogTemplate table = lummfc::FontDialogTemplate();
        std::erase_if(table.items, [missing](const DialogItemTemplate& item) { return item.id == missing; });
        CTiFontDialog dialog(nullptr, CF_SCREENFONTS | CF_EFFECTS);
        dialog.InitModalIndirect(&table);
        CRect box;
        headless::ScriptWhenBlocked([&] {
            HWND h = dialog.GetSafeHwnd();
            box = ClientPlace(h, IDC_TI_FONT_ANTIALIAS);
            Press(h, IDCANCEL);
        });
        dialog.DoModal();
        EXPECT_EQ(CRect(CTiFontDialog::kDefaultAntiAliasRect), box) << missing;
    }
}

TEST_F(CTiFontDialogSuite, AsOpenedWithTheBoxChecked)
{
    LOGFONTW font{};
    font.lfHeight = -12;
    std::char_traits<char16_t>::copy(font.lfFaceName, u"DejaVu Sans", 12);
    CTiFontDialog dialog(&font, CF_SCREENFONTS | CF_EFFECTS);
    dialog.m_bAntiAlias = TRUE;
    headless::ScriptWhenBlocked([&] {
        TiScenes::ExpectScene(dialog.GetSafeHwnd(), "dialogs/font_dialog");
        Press(dialog.GetSafeHwnd(), IDCANCEL);
    });
    dialog.DoModal();
}
