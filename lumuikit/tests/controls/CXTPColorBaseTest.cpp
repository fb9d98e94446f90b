// The kit's colour controls: the base turns presses and drags into
// SetMarkerFromPoint for a derived bar, and the field picks hue and
// saturation from the point (clamped to it), tells its parent the colour,
// moves silently on SetHueSat, and marks its focus in the shared flag.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTPColorBase.h"
#include "lumuikit/theme/CXTPColorManager.h"

namespace CXTPColorBaseTest {

using namespace controls_scene;

class KitColour : public SceneTest {};

struct Bar : CXTPColorBase {
    std::vector<CPoint> points;
    void SetMarkerFromPoint(CPoint& point) override { points.push_back(point); }
};

TEST_F(KitColour, BaseHandsPressAndDragToTheBar)
{
    SceneParent parent;
    Bar bar;
    ASSERT_TRUE(bar.Create(u"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 28, 110), &parent, 2));
    POINT p{5, 20};
    ClientToScreen(bar, &p);
    plat::headless::MouseMove(p.x, p.y);
    plat::headless::MouseDown(p.x, p.y);
    Pump();
    EXPECT_EQ(::GetFocus(), bar.m_hWnd);
    plat::headless::MouseMove(p.x, p.y + 200);  // dragged past the bottom: still the bar's
    Pump();
    plat::headless::MouseUp(p.x, p.y + 200);
    plat::headless::MouseMove(p.x, p.y + 10);  // no button: nothing
    Pump();
    ASSERT_EQ(bar.points.size(), 2u);
    EXPECT_EQ(bar.points[0], CPoint(5, 20));
    EXPECT_EQ(bar.points[1], CPoint(5, 220));
}

TEST_F(KitColour, FieldPicksHueAndSaturation)
{
    SceneParent parent;
    parent.answers[XTP_WM_UPDATECOLOR] = [](WPARAM, LPARAM) { return 0; };
    CXTPColorWnd field;
    ASSERT_TRUE(field.Create(u"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 111, 111), &parent, 1));
    struct Row {
        CPoint click;
        double hue, sat;
        CPoint marker;
    };
    const Row rows[] = {
        {{0, 0}, 0.0, 1.0, {0, 0}},
        {{50, 100}, 0.5, 0.0, {50, 100}},
        {{25, 75}, 0.25, 0.25, {25, 75}},
    };
    for (const Row& row : rows) {
        parent.heard.clear();
        ClickAt(field, row.click.x, row.click.y);
        EXPECT_DOUBLE_EQ(field.m_dHue, row.hue);
        EXPECT_DOUBLE_EQ(field.m_dSat, row.sat);
        EXPECT_EQ(field.m_ptMousePos, row.marker);
        ASSERT_EQ(parent.heard.size(), 1u);
        EXPECT_EQ(parent.heard[0].wParam, CXTPColorManager::HLStoRGB(row.hue, 0.5, row.sat));
        EXPECT_EQ(parent.heard[0].lParam, reinterpret_cast<LPARAM>(field.m_hWnd));
    }
    // A point outside is brought in.
    CPoint outside(300, -40);
    field.SetMarkerFromPoint(outside);
    EXPECT_EQ(outside, CPoint(100, 0));
    EXPECT_DOUBLE_EQ(field.m_dHue, 1.0);

    parent.heard.clear();
    field.SetHueSat(0.5, 0.5);
    EXPECT_EQ(field.m_ptMousePos, CPoint(50, 50));
    EXPECT_TRUE(parent.heard.empty());
    Press(VK_LEFT);
    EXPECT_EQ(field.m_ptMousePos, CPoint(49, 50));
    EXPECT_EQ(parent.heard.size(), 1u);
}

TEST_F(KitColour, FieldMarksItsFocusInTheSharedFlag)
{
    SceneParent parent;
    CXTPColorWnd field;
    field.Create(u"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 60), &parent, 1);
    CXTPColorBase::m_eHasFocus = CXTPColorBase::focusNone;
    field.SetFocus();
    EXPECT_EQ(CXTPColorBase::m_eHasFocus, CXTPColorBase::focusColorWheel);
    parent.SetFocus();
    EXPECT_EQ(CXTPColorBase::m_eHasFocus, CXTPColorBase::focusNone);
    // Another control's mark is left alone.
    CXTPColorBase::m_eHasFocus = CXTPColorBase::focusLumination;
    field.SetFocus();
    CXTPColorBase::m_eHasFocus = CXTPColorBase::focusLumination;
    parent.SetFocus();
    EXPECT_EQ(CXTPColorBase::m_eHasFocus, CXTPColorBase::focusLumination);
    CXTPColorBase::m_eHasFocus = CXTPColorBase::focusNone;
}

}  // namespace CXTPColorBaseTest
