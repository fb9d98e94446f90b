// The bind overlay: a form where nothing is bound shows no marks and keeps
// the focus; a component with a dataset, an effect and a gesture set gets
// the dataset mark at its corner and, 17 pixels to the left, the gesture
// mark over the effect mark, and an animation marks the component it
// moves; a click reports the mark on top, the hover repaints only the
// marks, zoom 2 doubles the squares but not the icons, and the form takes
// no input while the marks show.
#include "lumdesignkit/designsurface/overlays/Cy_BindLayout.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "tests/designsurface/TiAbcSurface.h"
#include "tests/designsurface/TiPaintBuffer.h"

#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Cy_BindLayoutTest {

struct BindMarks : TiSurfaceTest {
    Cy_BindLayout* Layout() const { return surface->GetBindLayoutPtr(); }
    void Load(const char* fixture) { ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture(fixture)), 1); }
    struct Seen {
        std::string id;
        int kind;
        Cy_Rect rect;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> Marks() const
    {
        std::vector<Seen> out;
        for (const auto& mark : Layout()->GetMarks())
            out.push_back({mark.component ? mark.component->GetName() : "", mark.kind, mark.rect});
        return out;
    }
};

TEST_F(BindMarks, AFormWithNothingBoundShowsNoMarks)
{
    Load("modes.jfdl");
    EXPECT_EQ(surface->ShowBindState(1), 0);
    EXPECT_EQ(Layout()->IsLayoutFocus(), 0);
    EXPECT_EQ(surface->IsFocusFormLayout(), 1);
}

TEST_F(BindMarks, DatasetEffectAndGestureMarksAndTheAnimatedComponent)
{
    Load("bind.jfdl");
    ASSERT_EQ(surface->ShowBindState(1), 1);
    EXPECT_EQ(Layout()->IsLayoutFocus(), 1);
    EXPECT_EQ(surface->IsFocusFormLayout(), 0) << "the form takes no input while the marks show";
    // "all" (40, 40, 160, 120); "moved" (200, 40, 260, 70).
    EXPECT_EQ(Marks(), (std::vector<Seen>{{"all", 1, Cy_Rect(149, 109, 162, 122)},
                                          {"all", 2, Cy_Rect(132, 109, 145, 122)},
                                          {"all", 3, Cy_Rect(132, 109, 145, 122)},
                                          {"moved", 2, Cy_Rect(249, 59, 262, 72)}}));
    ASSERT_EQ(Layout()->GetMarks().size(), 4u);
    const size_t from = surface->m_log.size();
    const Cy_Rect gesture = Layout()->WindowRect(Layout()->GetMarks()[2]);
    Cy_Point at(gesture.left + 3, gesture.top + 3);
    (void)surface->OnFormLButtonDown(at, 0);
    (void)surface->OnFormLButtonUp(at, 0);
    EXPECT_EQ(surface->Calls("OnClickedBindInfo").size(), 1u);
    ASSERT_GT(surface->m_log.size(), from);
    EXPECT_EQ(surface->Calls("OnClickedBindInfo").back(), "OnClickedBindInfo all 3");
    EXPECT_EQ(surface->ShowBindState(0), 1);
    EXPECT_TRUE(Layout()->GetMarks().empty());
    EXPECT_EQ(surface->IsFocusFormLayout(), 1);
}

TEST_F(BindMarks, TheHostsSimpleBindCountsAsADataset)
{
    Load("modes.jfdl");
    surface->m_simpleBound = {"B"};
    ASSERT_EQ(surface->ShowBindState(1), 1);
    // B (240, 60, 250, 70).
    EXPECT_EQ(Marks(), (std::vector<Seen>{{"B", 1, Cy_Rect(239, 59, 252, 72)}}));
    EXPECT_EQ(surface->Calls("HasBoundSimpleBind"),
              (std::vector<std::string>{"HasBoundSimpleBind div", "HasBoundSimpleBind D", "HasBoundSimpleBind E",
                                        "HasBoundSimpleBind A", "HasBoundSimpleBind B"}));
}

TEST_F(BindMarks, MovingOffTheMarksResetsTheHighlightAndRepaintsOnlyThem)
{
    Load("bind.jfdl");
    ASSERT_EQ(surface->ShowBindState(1), 1);
    const Cy_Rect first = Layout()->WindowRect(Layout()->GetMarks()[0]);
    Layout()->OnMouseMove(Cy_Point(first.left + 1, first.top + 1));
    EXPECT_EQ(Layout()->GetHotIndex(), 0);
    TiSurfaceScene::Pump();
    RECT pending{};
    ASSERT_FALSE(GetUpdateRect(scene.Window(), &pending, FALSE)) << "all painted";
    Layout()->OnMouseMove(Cy_Point(5, 5));
    EXPECT_EQ(Layout()->GetHotIndex(), -1);
    // What waits for the paint is the box around the marks, each grown by 2.
    Cy_Rect box(10000, 10000, -10000, -10000);
    for (const auto& mark : Layout()->GetMarks()) {
        Cy_Rect area = Layout()->WindowRect(mark);
        area.Inflate(2, 2);
        box = Cy_Rect(std::min(box.left, area.left), std::min(box.top, area.top), std::max(box.right, area.right),
                      std::max(box.bottom, area.bottom));
    }
    ASSERT_TRUE(GetUpdateRect(scene.Window(), &pending, FALSE));
    EXPECT_EQ(Cy_Rect(pending.left, pending.top, pending.right, pending.bottom), box);
}

TEST_F(BindMarks, AtZoomTwoTheSquareDoublesButTheIconStaysNineByNine)
{
    Load("bind.jfdl");
    TiTestStrip icon(1, 9, 9);
    surface->m_pictures[19904] = icon.Image();
    ASSERT_EQ(surface->ShowBindState(1), 1);
    surface->SetZoom(200);
    const Cy_Rect at = Layout()->WindowRect(Layout()->GetMarks()[0]);
    EXPECT_EQ(at.Width(), 26);
    EXPECT_EQ(at.Height(), 26);
    TiPaintBuffer drawn(800, 600, 0);
    Layout()->DrawLayout(*drawn.painter);
    EXPECT_EQ(drawn.Count(TiTestStrip::Cell(0), at), 81);
    EXPECT_EQ(drawn.Count(TiTestStrip::Cell(0), Cy_Rect(at.left + 2, at.top + 2, at.left + 11, at.top + 11)), 81);
}

}  // namespace Cy_BindLayoutTest
