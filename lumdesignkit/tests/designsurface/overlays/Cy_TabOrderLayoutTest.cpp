// The tab-order overlay: the numbers a start makes distinct, clicks in
// order, the keys that spread, compact and step the next number, the
// completion that Escape's focus loss still runs, and the surface's
// queries for new components' numbers.
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"
#include "tests/designsurface/overlays/TiModesSurface.h"

#include <gtest/gtest.h>

namespace Cy_TabOrderLayoutTest {

// Starts a tab-order edit on the children of the form or of the Div, changes their numbers by
// clicks and keys, and reads them back both from the overlay's entries and from the "taborder"
// property. The selection made before TaborderEdit decides whose children are listed: the form for
// its top-level components, d for those of the Div. Clicks and keys change the entries alone, and
// Enter writes them to the components as texts. The last tests cover the surface's number queries
// and a form with nothing to edit.
struct TabOrderOverlay : TiModesSurface {
    Cy_TabOrderLayout* Layout() const { return surface->GetTabOrderLayoutPtr(); }
    void SetNumbers(std::initializer_list<std::pair<Cy_Object*, const char*>> numbers)
    {
        for (const auto& [object, text] : numbers)
            ASSERT_EQ(object->SetProperty(Cy_XString("taborder"), Cy_Variant(Cy_XString(text))), 0);
    }
    // The numbers of the entries in list order (highest first).
    std::vector<int> Numbers() const
    {
        std::vector<int> out;
        for (const auto& entry : Layout()->GetEntries())
            out.push_back(entry.number);
        return out;
    }
    int NumberOf(Cy_Object* object) const
    {
        for (const auto& entry : Layout()->GetEntries())
            if (entry.component == object)
                return entry.number;
        // No test expects -99, so a component missing from the list fails the comparison instead
        // of passing for a real number.
        return -99;
    }
    // Two more Buttons F and G in the Div, numbered D 0, E 1, F 2, G 3.
    void FourInTheDiv(Cy_Object*& f, Cy_Object*& g)
    {
        f = surface->CreateComponent(Cy_XString("Button"), Cy_XString("F"), 10, 80, 50, 100, div, 0);
        g = surface->CreateComponent(Cy_XString("Button"), Cy_XString("G"), 60, 80, 100, 100, div, 0);
        // Stops before SetNumbers would use a null object. Callers wrap this helper in
        // ASSERT_NO_FATAL_FAILURE, since an ASSERT in here does not end the test by itself.
        ASSERT_TRUE(f && g);
        SetNumbers({{d, "0"}, {e, "1"}, {f, "2"}, {g, "3"}});
    }
    Cy_Point Centre(Cy_Object* object) const
    {
        const Cy_Rect r = surface->GetRectRoot(object, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
        return W((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
};

TEST_F(TabOrderOverlay, SharedStartingNumbersBecomeDistinct)
{
    SetNumbers({{div, "5"}, {a, "5"}, {b, "7"}});
    surface->SelectForm();
    ASSERT_EQ(surface->TaborderEdit(), 1);
    // The two fives become 5 and 6, and the 7 can stay because 6 was still free. The list does not
    // show which of div and a received the 6.
    EXPECT_EQ(Numbers(), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(surface->IsFocusFormLayout(), 0);
}

TEST_F(TabOrderOverlay, ClicksInReverseOrderReverseTheNumbersWrittenAsTexts)
{
    SetNumbers({{div, "0"}, {a, "1"}});
    // B and a second top-level button make four: div 0, A 1, B 3 -> 2 after one more.
    SetNumbers({{b, "2"}});
    surface->SelectForm();
    ASSERT_EQ(surface->TaborderEdit(), 1);
    ASSERT_EQ(Numbers(), (std::vector<int>{2, 1, 0}));
    // From div 0, a 1, b 2: b takes 0 and pushes the others to div 1, a 2; a then takes 1 and
    // pushes div to 2; div finally takes the 2 it already has. The next number has gone from 0 to
    // 3.
    for (Cy_Object* clicked : {b, a, div})
        Click(Centre(clicked));
    EXPECT_EQ(NumberOf(b), 0);
    EXPECT_EQ(NumberOf(a), 1);
    EXPECT_EQ(NumberOf(div), 2);
    EXPECT_EQ(Layout()->GetNextNumber(), 3);
    // Enter is what carries the numbers over to the components, so the property is read after it.
    Key(13);
    EXPECT_EQ(Text(b, "taborder"), "0");
    EXPECT_EQ(Text(a, "taborder"), "1");
    EXPECT_EQ(Text(div, "taborder"), "2");
    EXPECT_EQ(surface->IsFocusFormLayout(), 1);
}

TEST_F(TabOrderOverlay, FourChildrenClickedThreeTwoOneZero)
{
    Cy_Object *f = nullptr, *g = nullptr;
    ASSERT_NO_FATAL_FAILURE(FourInTheDiv(f, g));
    Select(d);
    ASSERT_EQ(surface->TaborderEdit(), 1);
    ASSERT_EQ(Numbers(), (std::vector<int>{3, 2, 1, 0}));
    // The clicks go g, f, e, d. The numbers of d, e, f, g run from 0,1,2,3 through 1,2,3,0 and
    // 2,3,1,0 to 3,2,1,0, where the last click changes nothing.
    for (Cy_Point at : {Centre(g), Centre(f), W(110, 65), W(35, 35)})
        Click(at);
    Key(13);
    EXPECT_EQ(Text(g, "taborder"), "0");
    EXPECT_EQ(Text(f, "taborder"), "1");
    EXPECT_EQ(Text(e, "taborder"), "2");
    EXPECT_EQ(Text(d, "taborder"), "3");
}

TEST_F(TabOrderOverlay, TheSpecExampleShiftsTheRunTowardsTheGap)
{
    Cy_Object *f = nullptr, *g = nullptr;
    ASSERT_NO_FATAL_FAILURE(FourInTheDiv(f, g));
    Select(d);
    ASSERT_EQ(surface->TaborderEdit(), 1);
    // f leaves 2 and takes 0, so the run 0 to 1 moves up by one into the gap: d 1, e 2. g at 3
    // lies beyond the gap and stays.
    Click(Centre(f));  // C in A B C D
    EXPECT_EQ((std::vector<int>{NumberOf(d), NumberOf(e), NumberOf(f), NumberOf(g)}), (std::vector<int>{1, 2, 0, 3}));
    // g leaves 3 and takes 1, so d and e move up to 2 and 3, while f at 0 lies below the run and
    // keeps its number.
    Click(Centre(g));
    EXPECT_EQ((std::vector<int>{NumberOf(d), NumberOf(e), NumberOf(f), NumberOf(g)}), (std::vector<int>{2, 3, 0, 1}));
}

TEST_F(TabOrderOverlay, PageUpSpreadsAtMostTwiceAndPageDownCompacts)
{
    SetNumbers({{div, "0"}, {a, "1"}, {b, "2"}});
    surface->SelectForm();
    ASSERT_EQ(surface->TaborderEdit(), 1);
    // Key 33 is Page Up and multiplies the numbers by ten: 2, 1, 0 become 20, 10, 0 and then 200,
    // 100, 0. A third press has no effect.
    Key(33);
    EXPECT_EQ(Numbers(), (std::vector<int>{20, 10, 0}));
    Key(33);
    EXPECT_EQ(Numbers(), (std::vector<int>{200, 100, 0}));
    Key(33);
    EXPECT_EQ(Numbers(), (std::vector<int>{200, 100, 0}));
    // Key 34 is Page Down and renumbers from 0 without gaps, in the same order. Spreading works
    // again afterwards, here through the surface's own call, which turns a's 1 into 10.
    Key(34);
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 1, 0}));
    surface->SetTabOrderSizeUp();
    Key(13);
    EXPECT_EQ(Text(a, "taborder"), "10") << "numbers go as texts";
}

TEST_F(TabOrderOverlay, TheArrowsStepTheNextNumber)
{
    surface->SelectForm();
    ASSERT_EQ(surface->TaborderEdit(), 1);
    const struct {
        int start;
        unsigned key;
        int next;
    } cases[] = {{7, 37, 0}, {10, 37, 0}, {25, 37, 15}, {0, 40, 0}, {3, 40, 2}, {3, 38, 4}, {995, 39, 1005}};
    for (const auto& c : cases) {
        Layout()->SetNextNumber(c.start);
        Key(c.key);
        EXPECT_EQ(Layout()->GetNextNumber(), c.next) << c.start << " key " << c.key;
    }
}

TEST_F(TabOrderOverlay, EscapeKeepsTheNumbersButTheFocusLossStillReports)
{
    EXPECT_EQ(Text(b, "taborder"), "3");
    surface->SelectForm();
    ASSERT_EQ(surface->TaborderEdit(), 1);
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 2, 0})) << Text(div, "taborder");
    Click(Centre(b));
    EXPECT_EQ(NumberOf(b), 0);
    const size_t from = surface->m_log.size();
    Key(27);
    EXPECT_EQ(Text(b, "taborder"), "3");
    // The property update and the undo point are reported although b still has its old text "3",
    // so listeners cannot take the report as proof of a change.
    EXPECT_EQ(Hooks(from, {"OnUpdateSelection", "OnUpdateProperty", "OnUndoPoint"}),
              (std::vector<std::string>{"OnUpdateSelection", "OnUpdateProperty \"taborder\" \"\"", "OnUndoPoint",
                                        "OnUpdateSelection", "OnUpdateSelection"}));
    EXPECT_EQ(surface->IsFocusFormLayout(), 1);
}

TEST_F(TabOrderOverlay, TheTabOrderViewIsOffWhileEditing)
{
    surface->ShowTabOrderView(1);
    surface->SelectForm();
    ASSERT_EQ(surface->TaborderEdit(), 1);
    EXPECT_EQ(surface->IsShowTabOrderView(), 0);
    // TaborderEdit works as a switch: called during an edit, it ends it, and the view flag set
    // before the edit comes back.
    ASSERT_EQ(surface->TaborderEdit(), 1) << "the second call ends the edit";
    EXPECT_EQ(surface->IsShowTabOrderView(), 1);
}

TEST_F(TabOrderOverlay, NextAndLastNumbersOfAContainer)
{
    Cy_Object* f = surface->CreateComponent(Cy_XString("Button"), Cy_XString("F"), 10, 80, 50, 100, div, 0);
    ASSERT_TRUE(f);
    SetNumbers({{d, "0"}, {e, "1"}, {f, "3"}});
    // The answer is the first unused number from the start value up: from 0 the 0 and 1 are taken,
    // giving 2; from 3 the 3 is taken, giving 4.
    EXPECT_EQ(surface->GetNextTaborder(div, nullptr, 0), 2);
    EXPECT_EQ(surface->GetNextTaborder(div, nullptr, 3), 4);
    EXPECT_EQ(surface->GetLastTaborder(div, nullptr), 3);
    EXPECT_EQ(surface->GetLastTaborder(div, f), 1) << "the excluded child is not counted";
    // Without a container both queries answer -1.
    EXPECT_EQ(surface->GetLastTaborder(nullptr, nullptr), -1);
    EXPECT_EQ(surface->GetNextTaborder(nullptr, nullptr, 0), -1);
}

using TabOrderOverlayBare = TiSurfaceTest;

TEST_F(TabOrderOverlayBare, AFormWhoseChildrenAreAllHiddenCannotBeEdited)
{
    ASSERT_EQ(scene.Load("<?xml version=\"1.0\"?><FDL version=\"1.3\"><Form id=\"f\" left=\"0\" top=\"0\" "
                         "width=\"200\" height=\"100\"><Layout><Button id=\"h\" left=\"0\" top=\"0\" width=\"20\" "
                         "height=\"20\"/></Layout></Form></FDL>"),
              1);
    EXPECT_EQ(surface->CanTaborderEdit(), 1);
    Cy_Canvas* canvas = Cy_PIDFormBase::GetCanvas(Get("h"));
    ASSERT_TRUE(canvas);
    (void)canvas->SetVisible(0, 0);
    // The result of SetVisible is dropped, so the status bit is checked to be sure that the button
    // really is hidden.
    ASSERT_TRUE(canvas->GetStatus() & CY_CANVAS_HIDDEN);
    EXPECT_EQ(surface->CanTaborderEdit(), 0);
    // The call returns 1 even though no edit stays open, so its result does not tell whether one
    // has started; IsFocusFormLayout does.
    EXPECT_EQ(surface->TaborderEdit(), 1);
    EXPECT_EQ(surface->IsFocusFormLayout(), 1) << "nothing to edit: the focus is back at once";
}

}  // namespace Cy_TabOrderLayoutTest
