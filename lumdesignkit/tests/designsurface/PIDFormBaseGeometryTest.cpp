// The design surface's geometry: conversions between window and base
// space under zoom and scroll, the resize arithmetic of the handles, zoom
// and scroll commands, and moves that keep a position's units.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/overlays/Cy_BindLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"
#include "tests/designsurface/TiRecordingSurface.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

namespace PIDFormBaseGeometryTest {

// Zero (25, 25) with the rulers shown.
struct PIDFormBaseGeometry : ::testing::Test {
    TiSurfaceScene scene;
    TiRecordingSurface* surface = nullptr;
    void SetUp() override
    {
        ASSERT_EQ(scene.InitSurface(), 1);
        surface = scene.Surface();
        ASSERT_EQ(surface->GetZeroPos(), Cy_Point(25, 25));
    }
};

TEST_F(PIDFormBaseGeometry, ConversionsUnderZoomAndScroll)
{
    surface->SetScrollPos(0, 100, 0);
    surface->SetZoom(200);
    Cy_Point point(125, 45);
    surface->ConvertToBasePoint(point, 1, 1);
    EXPECT_EQ(point, Cy_Point(100, 10));
    Cy_Rect rect(100, 10, 150, 30);
    surface->ConvertToBaseRect(rect, 0, 1);
    EXPECT_EQ(rect, Cy_Rect(125, 45, 225, 85));
    // And back without the zoom: window to base and base to window undo
    // each other.
    Cy_Point there(100, 10);
    surface->ConvertToBasePoint(there, 0, 0);
    surface->ConvertToBasePoint(there, 1, 0);
    EXPECT_EQ(there, Cy_Point(100, 10));

    // The truncation comes before the zero position is taken off: 24.5
    // becomes 24, then -1.
    surface->SetScrollPos(0, 0, 0);
    Cy_Point edge(24, 25);
    surface->ConvertToBasePoint(edge, 1, 1);
    EXPECT_EQ(edge.x, -1);

    // Scaling about the zero position.
    Cy_Point scaled(125, 25);
    surface->ConvertToBaseScalePoint(scaled, 1);
    EXPECT_EQ(scaled, Cy_Point(225, 25));
    surface->ConvertToBaseScalePoint(scaled, 0);
    EXPECT_EQ(scaled, Cy_Point(125, 25));
}

TEST_F(PIDFormBaseGeometry, ResizeDeltasPerHandleAndKeys)
{
    const Cy_Rect r(0, 0, 100, 50);
    struct Row {
        int node;
        double sx, sy;
        int status;
        Cy_Rect expected;
    };
    const Row rows[] = {
        {4, 1.5, 1.0, 0, Cy_Rect(0, 0, 50, 0)},
        {4, 1.5, 1.0, 1, Cy_Rect(-50, 0, 50, 0)},
        {0, 1.5, 1.5, 0, Cy_Rect()},
        {1, 1.5, 1.5, 1, Cy_Rect()},
        {2, 0.5, 0.5, 0, Cy_Rect(50, 25, 0, 0)},
        {7, 1.0, 2.0, 0, Cy_Rect(0, -50, 0, 0)},
        {9, 1.0, 2.0, 1, Cy_Rect(0, -50, 0, 50)},
        {6, 0.5, 1.0, 1, Cy_Rect(50, 0, -50, 0)},
        // Shift on an edge is no key at all.
        {8, 0.5, 1.0, 2, Cy_Rect(0, 0, -50, 0)},
        // Shift on a corner keeps the ratio 1:2: the wider change stands.
        // Corner 4 grown to 150 x 60 (D -50, E -10): the bottom follows
        // the width.
        {4, 1.5, 1.2, 2, Cy_Rect(0, 0, 50, 25)},
        // Corner 2 shrunk to 80 x 20 (D 20, E 30): |q| 0.25 is below the
        // ratio 0.5, so the top follows the width.
        {2, 0.8, 0.4, 2, Cy_Rect(20, 10, 0, 0)},
        // Corner 3 dragged through the left edge (a negative width): the
        // right side is reflected through the left, -2W + 0.
        {3, -0.5, 1.0, 2, Cy_Rect(0, 0, -200, 0)},
        // Ctrl and Shift: the ratio about the centre; the drag's slope
        // (15 / 40) is below the ratio, so the top follows the width ...
        {2, 0.9, 0.2, 3, Cy_Rect(10, 5, -10, -5)},
        // ... and with no horizontal change at all the left follows the
        // height.
        {5, 0.5, 0.8, 3, Cy_Rect(20, 10, -20, -10)},
    };
    for (const Row& row : rows) {
        const Cy_Rect got = Cy_PIDFormBase::GetResizeRect(r, row.sx, row.sy, static_cast<_CYTRCKNODE>(row.node),
                                                          static_cast<_CYKEYSTATUS>(row.status));
        EXPECT_EQ(got, row.expected) << "node " << row.node << " status " << row.status << " got " << got.left << ","
                                     << got.top << "," << got.right << "," << got.bottom;
    }
    // Node 6 with both keys is node 6 with none.
    EXPECT_EQ(Cy_PIDFormBase::GetResizeRect(r, 0.5, 1.0, CYTRCKNODE_LEFT, CYKEYSTATUS_CTRLSHIFT),
              Cy_PIDFormBase::GetResizeRect(r, 0.5, 1.0, CYTRCKNODE_LEFT, CYKEYSTATUS_NONE));
    EXPECT_EQ(Cy_PIDFormBase::GetResizeRect(r, 1.5, 1.0, CYTRCKNODE_RIGHTBOTTOM, 1, 0), Cy_Rect(-50, 0, 50, 0));
    // A rectangle of no width keeps no ratio and divides by nothing.
    EXPECT_EQ(Cy_PIDFormBase::GetResizeRect(Cy_Rect(0, 0, 0, 50), 2.0, 2.0, CYTRCKNODE_LEFTTOP, CYKEYSTATUS_SHIFT),
              Cy_Rect(0, -50, 0, 0));

    _CYTRCKNODE node = CYTRCKNODE_LEFTTOP;
    Cy_PIDFormBase::MakeRightWayTrack(node, -1, -1);
    EXPECT_EQ(node, CYTRCKNODE_RIGHTBOTTOM);
    node = CYTRCKNODE_LEFT;
    Cy_PIDFormBase::MakeRightWayTrack(node, -1, 1);
    EXPECT_EQ(node, CYTRCKNODE_RIGHT);
    node = CYTRCKNODE_TOP;
    Cy_PIDFormBase::MakeRightWayTrack(node, 1, -1);
    EXPECT_EQ(node, CYTRCKNODE_BOTTOM);
    Cy_Rect turned(10, 20, 0, 5);
    Cy_PIDFormBase::MakeRightWayRect(turned);
    EXPECT_EQ(turned, Cy_Rect(0, 5, 10, 20));
}

TEST_F(PIDFormBaseGeometry, ZoomTellsTheParentOnce)
{
    scene.m_parent.m_log.clear();
    surface->SetZoom(150);
    EXPECT_EQ(surface->GetZoomFactor(), 1.5);
    ASSERT_EQ(scene.m_parent.Sequence(), "2227");
    EXPECT_EQ(scene.m_parent.m_log[0].wParam, 0u);
    EXPECT_EQ(scene.m_parent.m_log[0].lParam, 0);
    EXPECT_EQ(surface->GetZoom(), 150);
}

TEST_F(PIDFormBaseGeometry, ScrollMovesTheScrolledOverlaysAndTheWindow)
{
    surface->SetRedrawAllComp(0);
    surface->m_log.clear();
    surface->SetScrollPos(0, 40, 0);
    const Cy_PIDLayout* const scrolled[] = {
        reinterpret_cast<Cy_PIDLayout*>(surface->GetGridLayoutPtr()),
        reinterpret_cast<Cy_PIDLayout*>(surface->GetRulerLayoutPtr()),
        reinterpret_cast<Cy_PIDLayout*>(surface->GetInplaceEditorLayoutPtr()),
        reinterpret_cast<Cy_PIDLayout*>(surface->GetTabOrderLayoutPtr()),
        reinterpret_cast<Cy_PIDLayout*>(surface->GetStepLayoutPtr()),
    };
    for (const Cy_PIDLayout* layout : scrolled)
        EXPECT_EQ(const_cast<Cy_PIDLayout*>(layout)->GetScrollPos(0), 40) << layout->GetTypeName();
    EXPECT_EQ(reinterpret_cast<Cy_PIDLayout*>(surface->GetInvCompLayoutPtr())->GetScrollPos(0), 0);
    EXPECT_EQ(surface->GetFormBaseWnd()->GetScrollPos(0), 40);
    EXPECT_EQ(surface->GetScrollPos(0), 40);
    EXPECT_EQ(surface->GetScrollPos(1), 0);
    EXPECT_EQ(surface->GetRedrawAllComp(), 0);
    EXPECT_EQ(surface->Count("GetHandledWndClientRect"), 0u);
    surface->SetScrollPos(1, 30, 1);
    EXPECT_EQ(surface->GetScrollPos(1), 30);
    EXPECT_EQ(surface->GetRedrawAllComp(), 1);
    EXPECT_EQ(surface->Count("GetHandledWndClientRect"), 1u);
}

// Three steps of 60: the pressed one is the third while the button is down.
class PressedSteps : public Cy_StepLayout {
public:
    PressedSteps()
    {
        SetStepCount(3);
        SetStepSize(60, 100);
        m_nPressedStep = 2;
        m_bButtonDown = 1;
    }
};

TEST_F(PIDFormBaseGeometry, EveryStepComponentsLandOnThePressedStep)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("simple.jfdl")), 1);
    const Cy_ObjectPtrT<PressedSteps> steps(new PressedSteps());
    surface->SetStepLayout(steps.Get());
    Cy_Object* button = surface->GetComponentObject(Cy_XString("btn00"));
    Cy_Object* edit = surface->GetComponentObject(Cy_XString("edt00"));
    ASSERT_GE(button->SetProperty(Cy_XString("positionstep"), Cy_Variant(Cy_XString("-1"))), 0);
    ASSERT_GE(edit->SetProperty(Cy_XString("positionstep"), Cy_Variant(Cy_XString("1"))), 0);
    EXPECT_EQ(surface->GetPositionStep(button), -1);
    EXPECT_EQ(surface->GetRectRoot(button, CYGETRECT_ROOT, CYGETSTEPRECT_PRESSED), Cy_Rect(130, 10, 210, 34));
    EXPECT_EQ(surface->GetRectRoot(button, CYGETRECT_ROOT, CYGETSTEPRECT_OWN), Cy_Rect(10, 10, 90, 34));
    EXPECT_EQ(surface->GetRectRoot(edit, CYGETRECT_ROOT, CYGETSTEPRECT_PRESSED), Cy_Rect(200, 40, 300, 60));
    EXPECT_EQ(surface->GetRectRoot(edit, CYGETRECT_ROOT, CYGETSTEPRECT_NONE), Cy_Rect(140, 40, 240, 60));
    // An x on every step is placed on the pressed step, b steps on.
    Cy_Point point(25 + 130, 0);
    surface->ConvertToBasePointStep(point, -1, 0);
    EXPECT_EQ(point.x, 25 + 10);
    surface->SetStepLayout(nullptr);
}

TEST(PIDFormBaseGeometryAlone, WithoutWindowOrOverlaysTheScrollIsZero)
{
    TiSurfaceScene scene;
    TiRecordingSurface* surface = scene.MakeSurface();
    EXPECT_EQ(surface->GetScrollPos(0), 0);
    EXPECT_EQ(surface->GetZeroPos(), Cy_Point());
    EXPECT_EQ(Cy_PIDFormBase::GetRect(nullptr), Cy_Rect());
    EXPECT_EQ(surface->GetRectRoot(nullptr, CYGETRECT_ROOT, CYGETSTEPRECT_OWN), Cy_Rect());
}

TEST_F(PIDFormBaseGeometry, RootRectanglesAndMovesKeepUnits)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
    Cy_Object* button = surface->GetComponentObject(Cy_XString("btn00"));
    Cy_Object* div = surface->GetComponentObject(Cy_XString("div00"));
    ASSERT_TRUE(button && div);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(button), Cy_Rect(10, 10, 90, 34));
    EXPECT_EQ(surface->GetRectRoot(button, CYGETRECT_ROOT, CYGETSTEPRECT_OWN), Cy_Rect(10, 10, 90, 34));
    // A component inside a Div: its place in the form.
    auto* inner = static_cast<Cy_FormBase*>(div)->GetComponentObject(Cy_XString("btn01"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(surface->GetRectRoot(inner, CYGETRECT_ROOT, CYGETSTEPRECT_OWN), Cy_Rect(20, 60, 100, 84));
    EXPECT_EQ(surface->GetPositionStep(inner), 0);

    // Moved, the button reports its new place; a percent position keeps
    // being a percent.
    Cy_PIDFormBase::MovePosition(button, Cy_Rect(20, 30, 120, 60));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(button), Cy_Rect(20, 30, 120, 60));
    Cy_Variant left;
    ASSERT_GE(button->GetProperty(Cy_XString("left"), left), 0);
    EXPECT_STREQ(left.Deref().ToString().GetString(), "20");
    Cy_Object* edit = surface->GetComponentObject(Cy_XString("edt00"));
    ASSERT_GE(edit->SetProperty(Cy_XString("left"), Cy_Variant(Cy_XString("50%"))), 0);
    Cy_PIDFormBase::MovePosition(edit, Cy_Rect(60, 10, 180, 34));
    ASSERT_GE(edit->GetProperty(Cy_XString("left"), left), 0);
    EXPECT_NE(std::string(left.Deref().ToString().GetString()).find('%'), std::string::npos)
        << left.Deref().ToString().GetString();
}

}  // namespace PIDFormBaseGeometryTest
