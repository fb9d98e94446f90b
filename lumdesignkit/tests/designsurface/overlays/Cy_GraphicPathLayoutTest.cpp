// The point editor on the path P of "path.jfdl" (40, 30; data "M 10 10 l
// 20 0 z"; zero (25, 25), so a point (x, y) of P is the window point
// (x + 65, y + 55)): starting, the undo list, removing and adding points
// by keys and presses, Tab, completing and cancelling.
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "platform/window/WinMessages.h"
#include "tests/designsurface/TiRecordingSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Cy_GraphicPathLayoutTest {

// Drives the path editor through keys routed to the layout control, presses on the form and direct
// calls, then checks the working text, the undo state and what reaches the component and the host.
// The fixture selects P and gives it a rotation, so the tests that end an edit can check that the
// rotation is back. Start opens the edit and empties the log, so a test that needs other data sets
// it before Start. Text reads the editor's working text, while Data reads the property stored in
// P.
struct PathEdit : ::testing::Test {
    TiSurfaceScene scene;
    TiRecordingSurface* surface = nullptr;
    Cy_Object* path = nullptr;
    Cy_GraphicPathLayout* edit = nullptr;
    void SetUp() override
    {
        ASSERT_EQ(scene.InitSurface(), 1);
        surface = scene.Surface();
        ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("path.jfdl")), 1);
        path = surface->GetComponentObject(Cy_XString("P"));
        ASSERT_NE(path, nullptr);
        edit = surface->GetGraphicpathLayoutPtr();
        // Stands for the host's consent: with 0, CanGraphicpathEdit gives 0 and GraphicpathEdit
        // starts nothing.
        surface->m_answerGraphicpath = 1;
        ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, path, 0), 1);
        (void)path->SetProperty(Cy_XString("transformation"), Cy_Variant(Cy_XString("0,0 [rotate 10]")));
    }
    void Start()
    {
        ASSERT_EQ(surface->CanGraphicpathEdit(), 1);
        surface->GraphicpathEdit();
        ASSERT_EQ(surface->IsFocusGraphicpathLayout(), 1);
        // Drops the calls logged while selecting and starting, so later checks on the log see only
        // what the edit itself caused.
        surface->m_log.clear();
    }
    std::string Data() const
    {
        Cy_Variant value;
        (void)path->GetProperty(Cy_XString("data"), value);
        return value.GetTag() == CY_VT_EMPTY ? std::string() : std::string(value.ToString().GetString());
    }
    std::string Text() const { return edit->GetPathValue().GetString(); }
    void Key(unsigned int key) { (void)surface->GetLayoutControl()->RouteKeyDown(key); }
    static Cy_Point W(int x, int y) { return Cy_Point(x + 65, y + 55); }
};

TEST_F(PathEdit, UndoNeedsAChangeAndRedoIsDroppedByANewOne)
{
    Start();
    EXPECT_EQ(Text(), "M 10 10 l 20 0 z ");
    // The argument 0 means undo and 1 means redo; with no change made yet, both the query and the
    // step answer 0.
    EXPECT_EQ(edit->CanUndo(0), 0);
    EXPECT_EQ(edit->doUndo(0), 0);
    Key(39);  // the current tracker (the close) one pixel right
    const std::string moved = Text();
    EXPECT_NE(moved, "M 10 10 l 20 0 z ");
    EXPECT_EQ(edit->doUndo(0), 1);
    EXPECT_EQ(Text(), "M 10 10 l 20 0 z ");
    EXPECT_EQ(edit->doUndo(1), 1);
    EXPECT_EQ(Text(), moved);
    // Undoes once more so that a redo step is waiting; without it the last check would hold even
    // if a new change did not drop the redo.
    EXPECT_EQ(edit->doUndo(0), 1);
    Key(40);
    EXPECT_EQ(edit->CanUndo(1), 0);
}

TEST_F(PathEdit, TabWrapsToTheOriginWhereRemovingDoesNothing)
{
    Start();
    EXPECT_EQ(edit->GetCurrentTrackerType(), CYGPTRCK_CLOSE);
    Key(9);
    EXPECT_EQ(edit->GetCurrentTrackerType(), CYGPTRCK_ORIGIN);
    edit->RemoveCurrent();
    EXPECT_EQ(Text(), "M 10 10 l 20 0 z ");
    // The refused removal leaves no undo step behind either.
    EXPECT_EQ(edit->CanUndo(0), 0);
    Key(9);
    EXPECT_EQ(edit->GetCurrentTrackerType(), CYGPTRCK_MOVETO);
    Key(9);
    EXPECT_EQ(edit->GetCurrentTrackerType(), CYGPTRCK_LINETO);
    EXPECT_EQ(edit->IsControlPointAvailable(), 1);  // a line shows its handles
}

TEST_F(PathEdit, RemovingTheMiddleOfACurveChainKeepsTheNextControlPoint)
{
    (void)path->SetProperty(Cy_XString("data"), Cy_Variant(Cy_XString("M 0 0 C 0 0 5 5 10 0 C 0 0 4 8 20 0")));
    Start();
    // The last curve's second control point lies at its start + c2 =
    // (10 + 4, 0 + 8) = (14, 8); its start becomes (0, 0).
    Key(9);
    // The edit starts on the last curve, so the three Tabs go to the origin, the move and then the
    // first curve, the one ending at (10, 0). The type alone does not tell the two curves apart.
    Key(9);
    Key(9);
    ASSERT_EQ(edit->GetCurrentTrackerType(), CYGPTRCK_CURVETO);
    edit->RemoveCurrent();
    EXPECT_EQ(Text(), "M 0 0 C 0 0 14 8 20 0 ");
}

TEST_F(PathEdit, APressOnEmptySpaceAddsACurveWrittenAsALine)
{
    Start();
    Cy_Point at = W(60, 40);
    (void)surface->OnFormLButtonDown(at, MK_LBUTTON);
    (void)surface->OnFormLButtonUp(at, 0);
    // The press lies at (60, 40) of P and the offsets count from the line's end (10 + 20, 10) =
    // (30, 10), giving 60 - 30 = 30 and 40 - 10 = 30. The first handle sits on the start (0 0) and
    // the second on the end (30 30).
    EXPECT_EQ(Text(), "M 10 10 l 20 0 z c 0 0 30 30 30 30 ");
    EXPECT_EQ(edit->CanUndo(0), 1);
    Key(13);
    EXPECT_EQ(edit->IsEditing(), 0);
    // The curve whose handles never moved is a line; the host hears of the
    // data, then the undo point; the transformation is back.
    EXPECT_EQ(edit->GetPathValue(), Cy_XString("M 10 10 l 20 0 z l 30 30 "));
    std::vector<std::string> hooks;
    for (const std::string& line : surface->m_log)
        if (line.rfind("OnUpdateProperty", 0) == 0 || line.rfind("OnUndoPoint", 0) == 0)
            hooks.push_back(line);
    // The whole list is compared, so a repeated call or a swapped order fails as well.
    EXPECT_EQ(hooks, (std::vector<std::string>{"OnUpdateProperty \"data\" \"\"", "OnUndoPoint"}));
    Cy_Variant transform;
    (void)path->GetProperty(Cy_XString("transformation"), transform);
    EXPECT_EQ(std::string(transform.ToString().GetString()), "0,0 [rotate 10]");
    EXPECT_EQ(surface->IsFocusGraphicpathLayout(), 0);
}

TEST_F(PathEdit, EscRestoresTheStartingTextAndTransformation)
{
    (void)path->SetProperty(Cy_XString("data"), Cy_Variant(Cy_XString("M 10.5 10 L 30 10")));
    // Read back from the property rather than taken from the literal, because the editor's own
    // text differs from it, for example by a trailing blank.
    const std::string before = Data();
    Start();
    EXPECT_EQ(Text(), "M 10.5 10 L 30 10 ");
    // Two moves and a removal, so Escape has several steps to take back, not just the latest one.
    Key(37);
    Key(38);
    edit->RemoveCurrent();
    Key(27);
    EXPECT_EQ(edit->IsEditing(), 0);
    EXPECT_EQ(Data(), before);
    Cy_Variant transform;
    (void)path->GetProperty(Cy_XString("transformation"), transform);
    EXPECT_EQ(std::string(transform.ToString().GetString()), "0,0 [rotate 10]");
    // The host hears nothing of a cancelled edit, neither a property change nor an undo point.
    EXPECT_EQ(surface->Count("OnUpdateProperty") + surface->Count("OnUndoPoint"), 0u);
}

TEST_F(PathEdit, NoEditForWhatTheHostRefuses)
{
    surface->m_answerGraphicpath = 0;
    EXPECT_EQ(surface->CanGraphicpathEdit(), 0);
    // Called in spite of the refusal above: GraphicpathEdit must itself leave the editor without a
    // component and without the focus.
    surface->GraphicpathEdit();
    EXPECT_EQ(edit->GetComponent(), nullptr);
    EXPECT_EQ(surface->IsFocusGraphicpathLayout(), 0);
}

}  // namespace Cy_GraphicPathLayoutTest
