// The sub-edit overlay: opening a Div limits the scope and the Tab walk to
// its components, a Tab opens its current page and EditTabComponent(1)
// switches the Tab's position mode, and Enter, Ctrl+Enter and Escape end
// the edit with the parent window's messages (once: a second end sends
// nothing); the layout-name labels go over every nested container form,
// of a Tab only over the current page.
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "platform/window/WinUser.h"
#include "tests/designsurface/TiPaintBuffer.h"
#include "tests/designsurface/overlays/TiModesSurface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Cy_SubEditLayoutTest {

// Opens a container of the loaded form for sub-editing, acts through keys or direct calls on the
// overlay, and then compares logged parent messages, painted pixels or component properties with
// what is expected. The parent's log grows through a whole test, so the tests that count messages
// note its size just before the step they measure and read on from there. Painting is checked
// against a second buffer on which the expected drawing is repeated with the same painter calls.
// Opening comes first throughout: without an open container the dimming pass draws nothing and an
// end call sends nothing.
struct SubEditOverlay : TiModesSurface {
    Cy_SubEditLayout* Layout() const { return surface->GetSubEditLayoutPtr(); }
    // The parent's messages from 2228 on, as "2230(0,0) 2228(0,0)".
    std::string Messages(size_t from = 0) const
    {
        std::string out;
        for (size_t i = from; i < scene.m_parent.m_log.size(); ++i) {
            const auto& m = scene.m_parent.m_log[i];
            // 2227 goes out with a dimming pass, so a repaint during the measured step could put
            // one anywhere in the string. Leaving it out keeps the expected texts independent of
            // painting.
            if (m.message == 2227)
                continue;
            out += (out.empty() ? "" : " ") + std::to_string(m.message) + "(" + std::to_string(m.wParam) + "," +
                   std::to_string(m.lParam) + ")";
        }
        return out;
    }
};

TEST_F(SubEditOverlay, ADivLimitsTheScopeAndTheTabWalk)
{
    ASSERT_EQ(surface->SubEdit(div), 1);
    EXPECT_EQ(surface->IsSubEdit(), 1);
    EXPECT_EQ(Layout()->GetSubEditObject(), div);
    EXPECT_EQ(surface->IsInSubEditScope(d), 1);
    EXPECT_EQ(surface->IsInSubEditScope(a), 0);
    EXPECT_EQ(surface->IsInSubEditScope(div), 0) << "the container itself is outside";
    EXPECT_EQ(surface->IsInSubEditScope(nullptr), 0);
    Select(d);
    // Two Tabs from d must give e and then d again. The second step proves the wrap-around, where
    // a scroll bar counted as a stop would show up between e and d.
    std::vector<Cy_Object*> walked;
    for (int i = 0; i < 2; ++i) {
        Key(9);
        walked.push_back(surface->GetMainSelectedComp());
    }
    EXPECT_EQ(walked, (std::vector<Cy_Object*>{e, d})) << "the Div's scroll bar is no stop";
}

TEST_F(SubEditOverlay, TheOpenContainersMarkAnswersOnlyItsRightAndBottomHandles)
{
    ASSERT_EQ(surface->SubEdit(div), 1);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, div, 0), 1);
    Cy_Tracker* mark = surface->FindTracker(div);
    ASSERT_TRUE(mark);
    (void)mark->HitTest(Cy_Point(0, 0));  // lays the handles out
    std::vector<int> answered;
    for (int handle = 0; handle < 8; ++handle) {
        // The probe is the middle of the handle's own rectangle, so the test depends on no handle
        // size or position.
        const Cy_Rect r = mark->GetNodeRect(handle);
        answered.push_back(mark->HitTest(Cy_Point((r.left + r.right) / 2, (r.top + r.bottom) / 2)));
    }
    // The answers arrive in handle order, which this test does not fix. Sorting them leaves a
    // plain count: five handles answer 0 and three answer their own code. The expected list must
    // therefore be in ascending order of the codes' values.
    std::sort(answered.begin(), answered.end());
    EXPECT_EQ(answered, (std::vector<int>{0, 0, 0, 0, 0, CYTRCKNODE_RIGHTBOTTOM, CYTRCKNODE_RIGHT,
                                          CYTRCKNODE_BOTTOM}));
    EXPECT_EQ(mark->HitTest(W(120, 90)), CYTRCKNODE_NONE) << "nor does its body";
}

TEST_F(SubEditOverlay, EnterCtrlEnterAndEscapeSendTheirMessagesOnce)
{
    // Ctrl shows up as wParam 1 in both messages of the pair. Escape differs from Enter in the
    // first message, 2231 in place of 2230, and both ways close with 2228.
    const struct {
        bool ctrl;
        unsigned key;
        const char* messages;
    } cases[] = {
        {false, 13, "2230(0,0) 2228(0,0)"},
        {true, 13, "2230(1,0) 2228(1,0)"},
        {false, 27, "2231(0,0) 2228(0,0)"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(surface->SubEdit(div), 1);
        // Taken after SubEdit, so whatever opening the container sends is not counted.
        const size_t from = scene.m_parent.m_log.size();
        if (c.ctrl)
            scene.Hold(VK_CONTROL, true);
        Key(c.key);
        if (c.ctrl)
            scene.Hold(VK_CONTROL, false);
        EXPECT_EQ(Messages(from), c.messages) << c.key << (c.ctrl ? " ctrl" : "");
        EXPECT_EQ(surface->IsSubEdit(), 0);
        // The log's size is compared here and not the Messages text, so a stray 2227 would fail
        // the check as well. The 7 differs from the arguments used before, so a wrongly sent 2230
        // would be easy to recognise in the log.
        const size_t after = scene.m_parent.m_log.size();
        Layout()->EndCancelEdit();
        Layout()->EndCompleteEdit(7);
        EXPECT_EQ(scene.m_parent.m_log.size(), after) << "a second end sends nothing";
    }
}

TEST_F(SubEditOverlay, TheCompleteArgumentGoesWith2230)
{
    ASSERT_EQ(surface->SubEdit(div), 1);
    const size_t from = scene.m_parent.m_log.size();
    Layout()->EndCompleteEdit(5);
    // The argument travels as lParam of 2230, while 2228 keeps 0,0.
    EXPECT_EQ(Messages(from), "2230(0,5) 2228(0,0)");
}

TEST_F(SubEditOverlay, TheDimmedFormIsThePaintersBlendAndEachPassSends2227)
{
    // The buffer starts at 200, well away from the fill's 50, so a dimmed pixel cannot be mistaken
    // for an untouched one.
    TiPaintBuffer quiet(640, 480, 200);
    Layout()->DrawBackDisable(*quiet.painter);
    EXPECT_EQ(quiet.Drawn(), Cy_Rect()) << "nothing is dimmed without an open container";
    ASSERT_EQ(surface->SubEdit(div), 1);
    const size_t from = scene.m_parent.m_log.size();
    TiPaintBuffer dimmed(640, 480, 200), expected(640, 480, 200);
    Layout()->DrawBackDisable(*dimmed.painter);
    // The blend is repeated with the painter and not written down as a colour, so the test holds
    // whatever rounding the painter uses. EndOpacity takes the value that BeginOpacity returned.
    const double saved = expected.painter->BeginOpacity(30);
    expected.painter->FillRectangle(Cy_Brush(Cy_Colorref(50, 50, 50)), Layout()->GetLayoutRect());
    expected.painter->EndOpacity(saved);
    // Outside the Div nothing but the dimming is drawn.
    EXPECT_EQ(dimmed.At(400, 400), expected.At(400, 400));
    EXPECT_NE(dimmed.At(400, 400), dimmed.clear);
    // This has to be an ASSERT: without a new entry, the index on the next line would lie past the
    // end of the log.
    ASSERT_EQ(scene.m_parent.m_log.size(), from + 1);
    EXPECT_EQ(scene.m_parent.m_log[from].message, 2227u);
}

TEST_F(SubEditOverlay, OnlyAContainerThatIsAFormGetsItsBackgroundAndDots)
{
    const struct {
        // A pointer to member lets the table name the fixture's components; it is resolved for the
        // running test through this->* in the loop.
        Cy_Object* SubEditOverlay::*container;
        bool onlyDimmed;
    } rows[] = {{&SubEditOverlay::a, true}, {&SubEditOverlay::div, false}};
    for (const auto& row : rows) {
        Cy_Object* container = this->*row.container;
        ASSERT_EQ(surface->SubEdit(container), 1);
        TiPaintBuffer dimmed(640, 480, 200), expected(640, 480, 200);
        Layout()->DrawBackDisable(*dimmed.painter);
        const double saved = expected.painter->BeginOpacity(30);
        expected.painter->FillRectangle(Cy_Brush(Cy_Colorref(50, 50, 50)), Layout()->GetLayoutRect());
        expected.painter->EndOpacity(saved);
        // For a the whole buffer must equal the plain dimming. For div it must differ somewhere,
        // because the background and dots are painted on top; what they look like is not checked
        // here.
        EXPECT_EQ(dimmed.Same(expected), row.onlyDimmed) << container->GetName();
        // Closes the edit so that the next row opens its container from the idle state.
        Layout()->EndCancelEdit();
    }
}

// The parent repaints the design window when it hears 2227, from inside
// the paint that sent it: the paint finishes, and the nested repaint dims
// nothing a second time.
TEST_F(SubEditOverlay, AParentRepaintingOn2227FinishesWithoutASecondDimming)
{
    ASSERT_EQ(surface->SubEdit(div), 1);
    // Lets the messages left over from opening run out before the handler is installed and the log
    // index is taken, so their paints are not counted.
    TiSurfaceScene::Pump();
    Cy_PIDFormBaseWnd* window = surface->GetFormBaseWnd();
    int nested = 0;
    // nested++ is evaluated just for 2227, because the || stops at other messages. The first 2227
    // finds 0, repaints and leaves 1; a nested pass that dimmed again would raise it to 2. The
    // bound lets at most four repaints through, for the values 0 to 3.
    scene.m_parent.m_onMessage = [&](const TiRecordedMessage& m) {
        // The bound only keeps a fault from running the stack out.
        if (m.message != Cy_SubEditLayout::kDimmedMessage || nested++ > 3)
            return;
        window->InvalidateWindow();
        window->UpdateWindow();
    };
    const size_t from = scene.m_parent.m_log.size();
    window->InvalidateWindow();
    window->UpdateWindow();
    TiSurfaceScene::Pump();
    // The handler holds references to locals of this test, so it must be gone before they are.
    scene.m_parent.m_onMessage = nullptr;
    size_t dimmed = 0;
    for (size_t i = from; i < scene.m_parent.m_log.size(); ++i)
        dimmed += scene.m_parent.m_log[i].message == Cy_SubEditLayout::kDimmedMessage;
    EXPECT_EQ(dimmed, 1u);
    EXPECT_EQ(nested, 1) << "the nested repaint asked nothing more";
}

using SubEditOverlayTab = TiSurfaceTest;

TEST_F(SubEditOverlayTab, ATabOpensItsCurrentPageAndSwitchesItsPositionMode)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
    Cy_Object* tab = Get("tab00");
    ASSERT_TRUE(tab);
    ASSERT_EQ(surface->SubEdit(tab), 1);
    // The object being edited is the Tab's current page and not the Tab itself.
    Cy_Object* page = surface->GetSubEditLayoutPtr()->GetSubEditObject();
    ASSERT_TRUE(page);
    EXPECT_STREQ(page->GetName(), "page1");
    Cy_Variant before;
    ASSERT_EQ(tab->GetProperty(Cy_XString("position2"), before), 0);
    surface->GetSubEditLayoutPtr()->EditTabComponent(1);
    Cy_Variant type;
    ASSERT_EQ(tab->GetProperty(Cy_XString("positiontype"), type), 0);
    EXPECT_STREQ(type.Deref().ToString().GetString(), "position");
    // The position mode lasts no longer than the edit: ending it turns "positiontype" from
    // "position" back to "position2".
    surface->GetSubEditLayoutPtr()->EndCancelEdit();
    ASSERT_EQ(tab->GetProperty(Cy_XString("positiontype"), type), 0);
    EXPECT_STREQ(type.Deref().ToString().GetString(), "position2");
}

// The form "nested.jfdl": the Div "outer" holding the Div "inner", and a
// Tab showing its second page, each page holding a Div.
struct SubEditLabels : TiSurfaceTest {
    void SetUp() override
    {
        TiSurfaceTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the load would go on with a half-built scene.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("nested.jfdl")), 1);
        surface->ShowSubLayoutName(1);
    }
    Cy_SubEditLayout* Layout() const { return surface->GetSubEditLayoutPtr(); }
    Cy_Object* Nested(std::initializer_list<const char*> path) const
    {
        Cy_Object* at = surface;
        // A missing id turns the result into null, and the rest of the path keeps it null. Callers
        // get nullptr for a broken path and no crash.
        for (const char* id : path)
            at = at ? TiModesSurface::Find(at, id) : nullptr;
        return at;
    }
    // The labels as the painter writes them: "default" at the left and
    // top of each placed object's window rectangle, plus 2 and minus 2.
    void Expect(TiPaintBuffer& out, std::initializer_list<Cy_Object*> placed)
    {
        for (Cy_Object* object : placed) {
            // In a helper this ASSERT leaves the helper and not the test. The caller goes on with
            // the remaining labels undrawn, but the failure is already recorded.
            ASSERT_TRUE(object);
            Cy_Rect rect = surface->GetRectRoot(object, CYGETRECT_FORM, CYGETSTEPRECT_NONE);
            // The label is drawn in window coordinates, so the form rectangle has to be converted
            // before its left and top are used.
            surface->ConvertToBaseRect(rect, 0, 1);
            const double saved = out.painter->BeginOpacity(50);
            out.painter->CyDrawText(Cy_VGFontInfo("Arial", 9, 0), Cy_Colorref(0, 0, 0), rect.left + 2, rect.top - 2,
                                    Cy_XString("default"));
            out.painter->EndOpacity(saved);
        }
    }
};

TEST_F(SubEditLabels, EveryNestedContainerAndOnlyTheCurrentPageGetALabel)
{
    Cy_Object* tab = Nested({"tab"});
    ASSERT_TRUE(tab);
    TiPaintBuffer drawn(640, 480, 255), expected(640, 480, 255);
    Layout()->DrawBack(*drawn.painter);
    // Four labels are expected: the two nested Divs, the Tab itself and the Div on its second
    // page. The Div on the other page has none, so a label for it would make the buffers differ.
    Expect(expected, {Nested({"outer"}), Nested({"outer", "inner"}), tab, Nested({"tab", "second", "onsecond"})});
    EXPECT_TRUE(drawn.Same(expected));
    // Two blank buffers would also be the same, so this makes sure that something was drawn at
    // all.
    EXPECT_NE(drawn.Drawn(), Cy_Rect());
    surface->ShowSubLayoutName(0);
    TiPaintBuffer off(640, 480, 255);
    Layout()->DrawBack(*off.painter);
    EXPECT_EQ(off.Drawn(), Cy_Rect()) << "the switch is off";
}

TEST_F(SubEditLabels, ASubEditLabelsOnlyWhatLiesInsideTheOpenContainer)
{
    Cy_Object* outer = Nested({"outer"});
    ASSERT_EQ(surface->SubEdit(outer), 1);
    TiPaintBuffer drawn(640, 480, 255), expected(640, 480, 255);
    Layout()->DrawBack(*drawn.painter);
    // With "outer" open, neither "outer" itself nor the Tab beside it keeps its label; "inner" is
    // the one left.
    Expect(expected, {Nested({"outer", "inner"})});
    EXPECT_TRUE(drawn.Same(expected));
}

}  // namespace Cy_SubEditLayoutTest
