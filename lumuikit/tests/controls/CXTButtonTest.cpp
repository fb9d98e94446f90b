// The kit's first-generation button: its window is owner-drawn, the hot
// and checked states it adds to the draw-item record follow the mouse and
// the calls, and a click still reaches the parent.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTButton.h"

namespace CXTButtonTest {

using namespace controls_scene;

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

}  // namespace CXTButtonTest
