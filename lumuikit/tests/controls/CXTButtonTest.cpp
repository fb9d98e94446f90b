// The kit's first-generation button: its window is owner-drawn, the hot
// and checked states it adds to the draw-item record follow the mouse and
// the calls, and a click still reaches the parent.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTButton.h"

#include "lummfc/gdi/CDC.h"

namespace CXTButtonTest {

using namespace controls_scene;

// A theme made by run-time class, as the IDE's are: it paints the hot and
// checked states its own way and remembers the states it was shown.
class StateTheme : public CXTButtonTheme {
    LUM_DECLARE_DYNCREATE(StateTheme)
public:
    static std::vector<UINT> states;
    BOOL DrawButtonThemeBackground(LPDRAWITEMSTRUCT lpDIS, CXTButton* pButton) override
    {
        states.push_back(lpDIS->itemState);
        CDC dc;
        dc.Attach(lpDIS->hDC);
        const COLORREF fill = (lpDIS->itemState & ODS_HOTLIGHT) ? RGB(35, 31, 32)
                              : (lpDIS->itemState & (ODS_SELECTED | ODS_CHECKED)) ? RGB(60, 70, 72)
                                                                                 : RGB(231, 231, 231);
        dc.FillSolidRect(&lpDIS->rcItem, fill);
        dc.Detach();
        (void)pButton;
        return TRUE;
    }
};
std::vector<UINT> StateTheme::states;
LUM_IMPLEMENT_DYNCREATE(StateTheme, CXTButtonTheme)

class KitOldButton : public SceneTest {};

TEST_F(KitOldButton, OwnerDrawnWithHotAndCheckedStates)
{
    SceneParent parent;
    CXTButton button;
    ASSERT_TRUE(button.Create(u"OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, CRect(10, 10, 90, 33), &parent, 1));
    EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    EXPECT_EQ(button.GetExtraState(), 0u);

    MoveTo(button, 20, 10);
    EXPECT_TRUE(button.IsHighlighted());
    EXPECT_EQ(button.GetExtraState(), ODS_HOTLIGHT);
    button.SetChecked(TRUE);
    EXPECT_EQ(button.GetExtraState(), ODS_HOTLIGHT | ODS_CHECKED);
    ClickAt(button, 20, 10);
    EXPECT_EQ(parent.Count(WM_COMMAND, BN_CLICKED), 1u);

    MoveTo(parent, 250, 150);
    EXPECT_EQ(button.GetExtraState(), ODS_CHECKED);
    // Disabled under the mouse: not hot.
    MoveTo(button, 20, 10);
    button.EnableWindow(FALSE);
    EXPECT_EQ(button.GetExtraState() & ODS_HOTLIGHT, 0u);

    // A subclassed button becomes owner-drawn as well.
    HWND plain = CreateWindowExW(0, u"Button", u"Plain", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 40, 80, 23,
                                 parent.m_hWnd, nullptr, nullptr, nullptr);
    CXTButton subclassed;
    ASSERT_TRUE(subclassed.SubclassWindow(plain));
    EXPECT_EQ(subclassed.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    EXPECT_FALSE(subclassed.SetDisabledIcon(nullptr));
}

TEST_F(KitOldButton, ThemeMadeFromItsClassPaintsTheStates)
{
    SceneParent parent;
    CXTButton button(LUM_RUNTIME_CLASS(StateTheme));
    ASSERT_NE(button.GetTheme(), nullptr);
    EXPECT_EQ(button.GetTheme()->GetRuntimeClass(), LUM_RUNTIME_CLASS(StateTheme));
    button.Create(u"Run", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 33), &parent, 1);
    EXPECT_EQ(PixelAt(Picture(parent), 13, 20), RGB(231, 231, 231));
    MoveTo(button, 20, 10);
    EXPECT_EQ(PixelAt(Picture(parent), 13, 20), RGB(35, 31, 32));
    EXPECT_NE(StateTheme::states.back() & ODS_HOTLIGHT, 0u);
    MoveTo(parent, 250, 150);
    button.SetChecked(TRUE);
    EXPECT_EQ(PixelAt(Picture(parent), 13, 20), RGB(60, 70, 72));
    EXPECT_EQ(StateTheme::states.back() & (ODS_HOTLIGHT | ODS_CHECKED), ODS_CHECKED);
    // A class that is no button theme gives the plain theme.
    CXTButton plain(LUM_RUNTIME_CLASS(CWnd));
    ASSERT_NE(plain.GetTheme(), nullptr);
    EXPECT_EQ(plain.GetTheme()->GetRuntimeClass(), LUM_RUNTIME_CLASS(CXTButtonTheme));
    StateTheme::states.clear();
}

}  // namespace CXTButtonTest
