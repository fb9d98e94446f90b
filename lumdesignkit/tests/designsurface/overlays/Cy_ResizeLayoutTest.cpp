// The resize overlay: which container it lists, the toggles of clicks and
// what Enter, Escape and a change of overlay write through SetFixedResize,
// and the marker in a fixed component's top-right corner.
#include "lumdesignkit/designsurface/overlays/Cy_ResizeLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"
#include "tests/designsurface/TiPaintBuffer.h"
#include "tests/designsurface/overlays/TiModesSurface.h"

#include <gtest/gtest.h>

namespace Cy_ResizeLayoutTest {

// Checks the resize overlay from the choice of the container to the flags it writes back.
// ResizeEdit fills the entry list from the selection, top-most child first, each entry with its
// component and its fixed flag. Clicks change only the flags in that list; SetFixedResize is
// called when Enter or a change of overlay ends the mode, and not after Escape. Tests therefore
// set m_fixed, the ids that start as fixed, before ResizeEdit, and note the log's size before
// clicking so that only later calls count.
struct ResizeOverlay : TiModesSurface {
    Cy_ResizeLayout* Layout() const { return surface->GetResizeLayoutPtr(); }
    std::vector<Cy_Object*> Listed() const
    {
        std::vector<Cy_Object*> out;
        for (const auto& entry : Layout()->GetEntries())
            out.push_back(entry.component);
        return out;
    }
};

TEST_F(ResizeOverlay, AComponentInADivListsTheDivsChildrenAndSelectsTheDiv)
{
    surface->m_fixed = {"E"};
    Select(d);
    ASSERT_EQ(surface->ResizeEdit(), 1);
    EXPECT_EQ(surface->IsResizing(), 1);
    EXPECT_TRUE(Layout()->IsLayoutFocus());
    EXPECT_EQ(Listed(), (std::vector<Cy_Object*>{e, d})) << "top-most child first";
    EXPECT_EQ(Layout()->GetEntries()[0].fixed, 1);
    EXPECT_EQ(Layout()->GetEntries()[1].fixed, 0);
    // The selection has moved from D to its container, and the single tracker shows that D did not
    // stay selected beside it.
    EXPECT_EQ(surface->GetMainSelectedComp(), div);
    EXPECT_EQ(surface->GetTrackerCount(), 1);
    EXPECT_EQ(surface->IsFocusFormLayout(), 0);
}

TEST_F(ResizeOverlay, NothingSelectedListsTheFormsComponentsAndSelectsTheForm)
{
    surface->SelectForm();
    ASSERT_EQ(surface->ResizeEdit(), 1);
    // D and E are missing because the list holds the container's direct children and does not
    // reach into the Div.
    EXPECT_EQ(Listed(), (std::vector<Cy_Object*>{b, a, div}));
    EXPECT_EQ(surface->GetMainSelectedComp(), nullptr);
    EXPECT_EQ(surface->GetMainTracker()->GetTrackerType(), CYTRCK_FORM);
}

using ResizeOverlayBare = TiSurfaceTest;

TEST_F(ResizeOverlayBare, AFormWithNothingToListGivesTheFocusBackAtOnce)
{
    ASSERT_EQ(scene.Load("<?xml version=\"1.0\"?><FDL version=\"1.3\"><Form id=\"f\" left=\"0\" top=\"0\" "
                         "width=\"200\" height=\"100\"><Layout/></Form></FDL>"),
              1);
    // The answer is 1 although the mode is already over, so a caller learns from IsResizing, not
    // from this result, whether the overlay is active.
    EXPECT_EQ(surface->ResizeEdit(), 1);
    EXPECT_EQ(surface->IsFocusFormLayout(), 1);
    EXPECT_EQ(surface->IsResizing(), 0);
    EXPECT_EQ(surface->Count("SetFixedResize"), 0u);
}

TEST_F(ResizeOverlay, AClickOnTheOverlapTogglesTheBottomMostChild)
{
    Select(d);
    ASSERT_EQ(surface->ResizeEdit(), 1);
    Click(W(70, 50));  // inside D and E; E lies above D
    // Entries run from the top-most child down, so of the two hit at (70, 50) the later entry, D
    // at index 1, is the one toggled.
    EXPECT_EQ(Layout()->GetEntries()[1].fixed, 1) << "D";
    EXPECT_EQ(Layout()->GetEntries()[0].fixed, 0) << "E";
    Click(W(5, 5));  // no component: nothing changes
    EXPECT_EQ(Layout()->GetEntries()[1].fixed, 1);
}

TEST_F(ResizeOverlay, TogglingTwiceAndEnterWritesTheStartingFlagsOfEveryChild)
{
    surface->m_fixed = {"E"};
    Select(d);
    ASSERT_EQ(surface->ResizeEdit(), 1);
    const size_t from = surface->m_log.size();
    // E starts at 1 and goes 1, 0, 1 over the two clicks, ending where it began.
    Click(W(100, 65));  // E only
    Click(W(100, 65));
    Key(13);
    // Enter writes an entry for each child in list order, including D, which was never clicked,
    // and E, whose flag is unchanged.
    EXPECT_EQ(Hooks(from, {"SetFixedResize"}),
              (std::vector<std::string>{"SetFixedResize E 1", "SetFixedResize D 0"}));
    EXPECT_EQ(surface->IsResizing(), 0);
    EXPECT_EQ(surface->IsFocusFormLayout(), 1);
    EXPECT_EQ(surface->GetMainSelectedComp(), div) << "the container stays selected";
}

TEST_F(ResizeOverlay, EscapeWritesNoFlagAndLeavesTheContainerSelected)
{
    Select(d);
    ASSERT_EQ(surface->ResizeEdit(), 1);
    const size_t from = surface->m_log.size();
    // Toggles D first, so that Escape has a pending change to discard.
    Click(W(35, 35));
    Key(27);
    EXPECT_TRUE(Hooks(from, {"SetFixedResize"}).empty());
    EXPECT_EQ(surface->GetMainSelectedComp(), div);
    EXPECT_EQ(surface->IsResizing(), 0);
}

TEST_F(ResizeOverlay, SwitchingToAnotherOverlayKeepsTheToggledFlags)
{
    Select(d);
    ASSERT_EQ(surface->ResizeEdit(), 1);
    const size_t from = surface->m_log.size();
    Click(W(35, 35));  // D only
    // Taking the focus away ends the mode as Enter does: E is written with its untouched 0 and D
    // with its toggled 1.
    surface->GetLayoutControl()->SetFocus(surface->GetTabOrderLayoutPtr());
    EXPECT_EQ(Hooks(from, {"SetFixedResize"}),
              (std::vector<std::string>{"SetFixedResize E 0", "SetFixedResize D 1"}));
}

TEST_F(ResizeOverlay, TheMarkerSitsInTheTopRightCornerOfASmallComponent)
{
    TiTestStrip marker(1, 12, 12);
    surface->m_pictures[Cy_ResizeLayout::kMarkerPicture] = marker.Image();
    // B alone is fixed, so the bounds of everything drawn are the bounds of its one marker.
    surface->m_fixed = {"B"};
    surface->SelectForm();
    ASSERT_EQ(surface->ResizeEdit(), 1);
    TiPaintBuffer buffer(640, 480);
    Layout()->DrawBack(*buffer.painter);
    // B is 10 x 10 at base (240, 60): the 16-pixel square ends at its right.
    const Cy_Rect square(250 + 25 - 16, 60 + 25, 250 + 25, 60 + 25 + 16);
    // The square is (259, 85, 275, 101) and the 12 x 12 picture fills its top-left part, up to
    // (271, 97). B's left edge is at 240 + 25 = 265, so the marker of so small a component reaches
    // 6 pixels out to the left.
    EXPECT_EQ(buffer.Drawn(), Cy_Rect(square.left, square.top, square.left + 12, square.top + 12));
    // 12 * 12 = 144 pixels of the picture's colour: it is drawn at its own size, not stretched to
    // the 16-pixel square.
    EXPECT_EQ(buffer.Count(TiTestStrip::Cell(0), square), 144);
}

}  // namespace Cy_ResizeLayoutTest
