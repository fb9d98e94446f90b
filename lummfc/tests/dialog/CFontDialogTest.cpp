// The font dialog: its table keeps the ids callers rely on, the families
// come from fontconfig, the initial font is shown, and a choice made in the
// controls comes back through GetCurrentFont.
#include "DialogTestSupport.h"

#include "lummfc/dialog/CFontDialog.h"

#include <algorithm>

using namespace dialogtest;

namespace CFontDialogTest {

// CB_SETCURSEL does not notify the parent, unlike a choice made by a user. The CBN_SELCHANGE is
// therefore sent by hand, or the dialog would not learn of the new selection.
void Choose(HWND dialog, int id, WPARAM index)
{
    SendDlgItemMessageW(dialog, id, CB_SETCURSEL, index, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// With no selection CB_GETCURSEL answers -1 and the result is empty. CB_GETLBTEXT takes no buffer
// size, so items must stay below 64 characters.
std::u16string Selected(HWND dialog, int id)
{
    const LRESULT at = SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0);
    char16_t text[64] = {};
    if (at >= 0)
        SendDlgItemMessageW(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text));
    return text;
}

}  // namespace CFontDialogTest

using namespace CFontDialogTest;

class FontDialog : public DialogTest {};

TEST_F(FontDialog, TheTableKeepsTheIdsCallersRelyOn)
{
    const DialogTemplate t = lummfc::FontDialogTemplate();
    // The ids are spelled out as numbers and not taken from constants such as kFontFaceId;
    // otherwise a changed constant would change the test along with it.
    for (int id : {1136, 1137, 1138, 1139, 1091, 1040, 1041, 1072, 1073, 1092, int(IDOK), int(IDCANCEL)})
        EXPECT_NE(t.FindItem(id), nullptr) << id;

    const std::vector<std::u16string> families = lummfc::FontFamilies();
    ASSERT_FALSE(families.empty());
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
    EXPECT_NE(std::find(families.begin(), families.end(), u"DejaVu Sans"), families.end());
}

TEST_F(FontDialog, TheInitialFontShowsAndTheChoiceComesBack)
{
    HWND owner = MakeOwner();
    LOGFONTW initial{};
    // At 96 dots per inch, 16 pixels are 16 * 72 / 96 = 12 points; the minus sign asks for
    // character height rather than cell height.
    initial.lfHeight = -16;  // 12 points
    initial.lfWeight = FW_NORMAL;
    std::u16string face = u"DejaVu Sans";
    // Copies no terminator; the zeroed LOGFONTW supplies it after the 11 characters.
    std::copy(face.begin(), face.end(), initial.lfFaceName);
    CFontDialog dialog(&initial, CF_SCREENFONTS | CF_EFFECTS, nullptr, CWnd::FromHandle(owner));
    // Set before DoModal so that the colour list can start on the matching entry, "Red".
    dialog.m_cf.rgbColors = RGB(255, 0, 0);

    std::u16string shownFace, shownSize, shownStyle, shownColour;
    plat::headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        // The initial selections are read before anything is changed, as the window is gone once
        // DoModal returns.
        shownFace = Selected(h, lummfc::kFontFaceId);
        shownSize = Selected(h, lummfc::kFontSizeId);
        shownStyle = Selected(h, lummfc::kFontStyleId);
        shownColour = Selected(h, lummfc::kFontColorId);
        Choose(h, lummfc::kFontStyleId, 3);  // Bold Italic
        // Sent messages finish before the next line runs, so the strikeout is already set when OK
        // is clicked.
        SendDlgItemMessageW(h, lummfc::kFontStrikeoutId, BM_CLICK, 0, 0);
        SendDlgItemMessageW(h, IDOK, BM_CLICK, 0, 0);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shownFace, u"DejaVu Sans");
    EXPECT_EQ(shownSize, u"12");
    EXPECT_EQ(shownStyle, u"Regular");
    EXPECT_EQ(shownColour, u"Red");

    LOGFONTW chosen{};
    dialog.GetCurrentFont(&chosen);
    EXPECT_EQ(std::u16string(chosen.lfFaceName), u"DejaVu Sans");
    // Only style and strikeout were changed, so face, height and colour must come back as they
    // went in.
    EXPECT_EQ(chosen.lfHeight, -16);
    EXPECT_EQ(chosen.lfWeight, FW_BOLD);
    EXPECT_EQ(chosen.lfItalic, 1);
    EXPECT_EQ(chosen.lfStrikeOut, 1);
    EXPECT_EQ(chosen.lfUnderline, 0);
    // GetSize counts in tenths of a point: 12 points give 120.
    EXPECT_EQ(dialog.GetSize(), 120);
    EXPECT_EQ(dialog.GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(dialog.GetStyleName(), u"Bold Italic");
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(FontDialog, WithoutEffectsTheirControlsAreHidden)
{
    CFontDialog dialog(nullptr, CF_SCREENFONTS);
    // Both start as true, so the test fails if the script never runs.
    bool strikeoutShown = true, colourShown = true;
    plat::headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        // Looks at the control's own style bit. IsWindowVisible would also depend on whether the
        // dialog itself is visible.
        strikeoutShown = (GetWindowLongW(GetDlgItem(h, lummfc::kFontStrikeoutId), GWL_STYLE) & WS_VISIBLE) != 0;
        colourShown = (GetWindowLongW(GetDlgItem(h, lummfc::kFontColorId), GWL_STYLE) & WS_VISIBLE) != 0;
        SendDlgItemMessageW(h, IDCANCEL, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(strikeoutShown);
    EXPECT_FALSE(colourShown);
}
