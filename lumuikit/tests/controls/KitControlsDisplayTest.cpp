// The kit's controls on a real display through the GTK back end
// (LUM_WINDOW_BACKEND=gtk on an X display, skipped otherwise): what the
// screen shows of a flat combo's frame (drawn over the window's own
// painting), a checked kit button's face from its theme, a check list's
// tick and the kit scroll bar's thumb.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTPButton.h"
#include "lumuikit/controls/CXTPCheckListBox.h"
#include "lumuikit/controls/CXTPComboBox.h"
#include "lumuikit/controls/CXTPCommandBarScrollBarCtrl.h"
#include "controls/ControlsLook_p.h"

#include "platform/window/WindowBackend.h"

#include <cstdlib>
#include <cstring>

namespace KitControlsDisplayTest {

using namespace controls_scene;
namespace look = lumuikit::controls_look;

bool Shows(const plat::WindowPixels& pixels, const CRect& rc, COLORREF c)
{
    for (int y = std::max(0L, static_cast<long>(rc.top)); y < rc.bottom && y < pixels.height; ++y)
        for (int x = std::max(0L, static_cast<long>(rc.left)); x < rc.right && x < pixels.width; ++x) {
            const uint8_t* p = pixels.bgra.data() + (static_cast<size_t>(y) * pixels.width + x) * 4;
            if (RGB(p[2], p[1], p[0]) == c)
                return true;
        }
    return false;
}

CRect PlaceOf(CWnd& parent, CWnd& child)
{
    CRect rc;
    child.GetWindowRect(&rc);
    parent.ScreenToClient(&rc);
    return rc;
}

struct PressedTheme : CXTPButtonThemeOffice2013 {
    void RefreshMetrics(CXTPButton* pButton) override
    {
        CXTPButtonThemeOffice2013::RefreshMetrics(pButton);
        m_crBackPushed = look::kPressedFill;
        m_crBorderPushed = look::kPressedFrame;
    }
};

TEST(KitControlsDisplay, TheScreenShowsTheKitsFaces)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end";
    SceneParent parent(360, 220);
    CXTFlatComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 160, 120), &parent, 1);
    combo.AddString(u"px");
    combo.SetCurSel(0);
    CXTPButton button;
    button.Create(u"Bold", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(180, 10, 260, 34), &parent, 2);
    button.SetTheme(new PressedTheme);
    button.SetChecked(TRUE);
    CXTPCheckListBox list;
    list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(10, 50, 160, 120), &parent, 3);
    list.Initialize();
    list.AddString(u"alpha.js");
    list.SetCheck(0, 1);
    CXTPCommandBarScrollBarCtrl bar;
    bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 140, 250, 157), &parent, 4);
    bar.SetScrollRange(0, 240);
    Pump();

    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(parent.m_hWnd, &shown));
    const CRect comboRect = PlaceOf(parent, combo);
    EXPECT_TRUE(Shows(shown, CRect(comboRect.left, comboRect.top, comboRect.right, comboRect.top + 1),
                      look::kGroundLight));
    EXPECT_TRUE(Shows(shown, PlaceOf(parent, button), look::kPressedFill));
    EXPECT_TRUE(Shows(shown, PlaceOf(parent, list), look::kPressedFill));  // the tick
    EXPECT_TRUE(Shows(shown, PlaceOf(parent, bar), look::kFaceDark));      // the thumb
}

}  // namespace KitControlsDisplayTest
