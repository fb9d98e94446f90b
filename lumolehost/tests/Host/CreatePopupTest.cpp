// Where a popup-style control window is made: a top-level window lies in
// screen coordinates, so the canvas's place in the root window's client
// area is moved by where that window lies on the screen and by the origin
// offset of the canvas the component belongs to. The canvases are made by
// code so that a sub-control canvas under an owner with an offset can be
// set up; the control itself plays no part in making the window.
#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <gtest/gtest.h>

namespace {

// An owner canvas whose origin is offset, as a scaled or shifted root's is.
class OffsetCanvas : public Cy_ContainerCanvas {
public:
    Cy_Point GetRootCanvasOffset() const override { return Cy_Point(7, 5); }
};

class CreatePopup : public cy_paint_test::PaintScene {
protected:
    void TearDown() override
    {
        if (m_ax) {
            (void)m_ax->DestroyAxWindow();
            if (m_ax->canvas)
                static_cast<Cy_AxCanvas*>(m_ax->canvas.Get())->Destroy();
            m_ax = nullptr;
        }
        cy_paint_test::PaintScene::TearDown();
    }

    // A popup-style component at rect of parent, its canvas created with
    // the flags; the root window moved to (40, 30) on the screen.
    Cy_AxComponent* PopupIn(Cy_Canvas* parent, const Cy_Rect& rect, int flags)
    {
        m_ax = new Cy_AxComponent();
        m_ax->SetPlatformGlobal(m_global);
        m_ax->m_bWindowed = 1;
        m_ax->m_bPopupStyle = 1;
        m_ax->canvas = Cy_AxHost::NewComponentCanvas();
        EXPECT_EQ(m_ax->canvas->Create(m_ax.Get(), parent, nullptr, rect, 0, m_ax->GetCanvasCreateFlag() | flags), 0);
        EXPECT_TRUE(SetWindowPos(Window()->GetWindowHandle(), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
        return m_ax.Get();
    }

    static Cy_Rect ScreenRectOf(Cy_AxComponent* ax)
    {
        RECT at {};
        EXPECT_TRUE(GetWindowRect(ax->m_pAxWindow->GetWindowHandle(), &at));
        return Cy_Rect(at.left, at.top, at.right, at.bottom);
    }

private:
    Cy_ObjectPtrT<Cy_AxComponent> m_ax;
};

// The component's canvas is its own base: the holder's offset does not
// count.
TEST_F(CreatePopup, APopupLiesAtTheCanvasPlaceOnTheScreen)
{
    Cy_ContainerCanvas* root = MakeWindow(240, 160, 0xFFF4F1EA);
    auto* holder = Container<OffsetCanvas>(root, Cy_Rect(20, 10, 200, 150), 0xFFD0D8E0);
    Cy_AxComponent* ax = PopupIn(holder, Cy_Rect(10, 20, 110, 80), 0);
    ASSERT_EQ(ax->canvas->GetParentBaseCanvas(), ax->canvas.Get());
    ASSERT_EQ(ax->CreateAxWindow(), 0);
    ASSERT_TRUE(ax->m_pAxWindow);
    EXPECT_EQ(DWORD(GetWindowLongW(ax->m_pAxWindow->GetWindowHandle(), GWL_STYLE)) & (WS_CHILD | WS_POPUP),
              DWORD(WS_POPUP));
    // (30, 30)-(130, 90) in the root window, whose client area starts at
    // (40, 30) on the screen.
    EXPECT_EQ(ScreenRectOf(ax), Cy_Rect(70, 60, 170, 120));
}

// A sub-control's canvas belongs to its owner's: (7, 5) further.
TEST_F(CreatePopup, ASubControlPopupIsMovedByItsOwnersOffset)
{
    Cy_ContainerCanvas* root = MakeWindow(240, 160, 0xFFF4F1EA);
    auto* owner = Container<OffsetCanvas>(root, Cy_Rect(20, 10, 200, 150), 0xFFD0D8E0);
    Cy_AxComponent* ax = PopupIn(owner, Cy_Rect(10, 20, 110, 80), CY_CANVAS_SUBWINDOW);
    ASSERT_EQ(ax->canvas->GetParentBaseCanvas(), owner);
    ASSERT_EQ(ax->CreateAxWindow(), 0);
    ASSERT_TRUE(ax->m_pAxWindow);
    EXPECT_EQ(ScreenRectOf(ax), Cy_Rect(77, 65, 177, 125));
}

}  // namespace
