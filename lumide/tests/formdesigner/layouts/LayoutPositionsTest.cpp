// Positions in layouts: the step page a moved component lands on (pages of
// 400 on a form of three), a form without step pages left alone, and the
// Initialize commands taking a named layout's own positions away, entries
// left with too little going too, with their undo records.
#include "lumide/formdesigner/layouts/LayoutPositions.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"
#include "tests/formdesigner/edits/RecordingRecorder.h"
#include "tests/formdesigner/layouts/DesignTreeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumide::layouts;

namespace LayoutPositionsTest {

// Checks how a position moves between step pages and how the positions and sizes held by a named
// layout are removed or set. The page arithmetic runs on plain numbers from a table. The other
// tests share a scene built from kForm, where both the form and its container d0 have a layout
// named phone, so a command given the form's layout can be seen to reach into the container's as
// well. The commands edit the tree in place and report to the recorder, so the tests compare the
// resulting XML, the returned 0 or 1 and the recorded lines.
TEST(LayoutPositions, AMovedComponentLandsOnThePageOfItsAbsoluteLeftEdge)
{
    struct Row {
        int step, width, count, left;
        int moved, newStep, newLeft;
    };
    // The absolute edge is step * width + left. Step 2 with left -10 gives 2 * 400 - 10 = 790,
    // which is page 1 at 790 - 400 = 390. Step 1 with left 850 gives 1250, past the end at 3 * 400
    // = 1200, so it goes to page 0 and keeps 1250 as its left.
    const Row rows[] = {
        {0, 400, 3, 450, 1, 1, 50},     // onto the second page
        {1, 400, 3, 850, 1, 0, 1250},   // beyond the last page: page 0, the absolute edge
        {0, 400, 3, 1250, 0, 0, 1250},  // beyond, from page 0: stays
        {0, 400, 3, 1200, 0, 0, 1200},  // the last page's end itself: stays
        {2, 400, 3, -10, 1, 1, 390},    // back onto the page before
        {1, 400, 3, 20, 0, 0, 20},      // the same page
        {-1, 400, 3, 450, 0, 0, 450},   // pinned
        {0, 400, 0, 450, 0, 0, 450},    // a step count below 2 is one page
        {0, 400, 3, -450, 0, 0, -450},  // left of the first page: page 0
        {0, 0, 3, 450, 0, 0, 450},      // no step pages: no width to divide by
        {0, 0, 3, 0, 0, 0, 0},
        {1, -400, 3, 450, 0, 0, 450},
    };
    for (const Row& row : rows) {
        Cy_Rect position{row.left, 10, row.left + 100, 40};
        // A value no row expects, to show that newStep is left unwritten when nothing moves.
        int newStep = 99;
        EXPECT_EQ(MoveToStepPage(row.step, row.width, row.count, position, newStep), row.moved)
            << row.step << " " << row.width << " " << row.left;
        EXPECT_EQ(position.left, row.newLeft) << row.left;
        // Both edges shift by the same amount, so the width of 100 survives the move.
        EXPECT_EQ(position.right - position.left, 100);
        EXPECT_EQ(newStep, row.moved ? row.newStep : 99);
    }
}

// In the form's phone layout b0 has only positions, while b1 also has a text and d0 a style, so
// taking positions away empties the first entry and only trims the others.
constexpr char kForm[] = R"(<FDL version="1.3"><Form id="steps" width="400" height="300">
<Layout><Button id="b0" left="0" top="0" width="20" height="20"/><Button id="b1" left="0" top="30" width="20" height="20"/>
<Div id="d0" left="0" top="60" width="200" height="100"><Layout>
<Button id="c0" left="0" top="0" width="20" height="20"/></Layout>
<Layout name="phone" width="100" height="80"><Button id="c0" top="3"/></Layout></Div></Layout>
<Layout name="phone"><Button id="b0" left="5" top="6"/><Button id="b1" left="5" text="x"/>
<Div id="d0" width="50" style="color:red;"/></Layout></Form></FDL>)";

// gtest builds the fixture anew for each test, so edits to the tree and recorded lines do not
// carry over; phone points into the scene's tree.
struct LayoutPositionsScene : ::testing::Test {
    DesignTreeScene scene{kForm};
    RecordingRecorder recorder;
    _xmlNode* phone = nullptr;
    void SetUp() override
    {
        ASSERT_TRUE(scene.Ready());
        // The tests dereference these items unchecked; a fatal failure here keeps the test body
        // from running. A component in a container is addressed through it, as in d0.c0.
        for (const char* id : {"b0", "b1", "d0", "d0.c0"})
            ASSERT_NE(scene.Item(id), nullptr) << id;
        phone = FindLayoutByName(scene.FormItem()->GetNode(), "phone");
    }
    // Looks the layout up again at each call, so it shows the state after the latest edit.
    std::string SubLayout() { return RecordingRecorder::Xml(FindLayoutByName(scene.Item("d0")->GetNode(), "phone")); }
};

TEST_F(LayoutPositionsScene, TheStepOfAnEntryFallsBackToTheOwnElement)
{
    _xmlNode* b0 = scene.Item("b0")->GetNode();
    Cy_XmlNode(b0).SetAttrStr("positionstep", "2");
    // The phone entry of b0 has no step yet, so the 2 on the element itself counts; once the entry
    // has its own 1, that wins.
    EXPECT_EQ(StepOf(Cy_XmlNode(phone).GetFirstChild(), b0), 2);
    Cy_XmlNode(Cy_XmlNode(phone).GetFirstChild()).SetAttrStr("positionstep", "1");
    EXPECT_EQ(StepOf(Cy_XmlNode(phone).GetFirstChild(), b0), 1);
    // With neither an entry nor a step on the element the answer is 0.
    EXPECT_EQ(StepOf(nullptr, scene.Item("b1")->GetNode()), 0);
}

TEST_F(LayoutPositionsScene, InitializeTakesThePositionsOfTheWholeFormAway)
{
    EXPECT_EQ(InitializeLayout(scene.FormItem(), phone, &recorder), 1);
    EXPECT_EQ(RecordingRecorder::Xml(phone),
              R"(<Layout name="phone"><Button id="b1" text="x"/><Div id="d0" style="color:red;"/></Layout>)");
    // The container's phone layout loses its width and height, and c0, which had only a top, goes
    // altogether.
    EXPECT_EQ(SubLayout(), R"(<Layout name="phone"/>)");
    ASSERT_EQ(recorder.lines.size(), 4u);
    EXPECT_EQ(recorder.lines[0].substr(0, 9), "11 steps ");
    // The state before already lacks width and height: the size was taken away in an earlier step
    // than the entries.
    EXPECT_EQ(recorder.lines[3], R"(11 d0 <Layout name="phone"><Button id="c0" top="3"/></Layout> -> <Layout name="phone"/>)");
    // Nothing of the default layout is touched.
    EXPECT_STREQ(Cy_XmlNode(scene.Item("b0")->GetNode()).GetAttrStr("left"), "0");
    recorder.lines.clear();
    // A second run finds no positions left, so it returns 0 and records nothing. The default
    // layout is refused with 0 too, since its positions are the components' own.
    EXPECT_EQ(InitializeLayout(scene.FormItem(), phone, &recorder), 0);
    EXPECT_TRUE(recorder.lines.empty());
    EXPECT_EQ(InitializeLayout(scene.FormItem(), FindDefaultLayout(scene.FormItem()->GetNode()), &recorder), 0);
}

TEST_F(LayoutPositionsScene, SelectInitializeResetsTheSelectionAndOnlyTheSizesOfTheirSubLayouts)
{
    EXPECT_EQ(InitializeSelectedInLayout(scene.FormItem(), {scene.Item("d0")}, phone, &recorder), 1);
    EXPECT_EQ(RecordingRecorder::Xml(phone),
              R"(<Layout name="phone"><Button id="b0" left="5" top="6"/><Button id="b1" left="5" )"
              R"(text="x"/><Div id="d0" style="color:red;"/></Layout>)");
    // Selecting the container clears the size of its phone layout but keeps the entries inside it,
    // unlike initializing the whole form.
    EXPECT_EQ(SubLayout(), R"(<Layout name="phone"><Button id="c0" top="3"/></Layout>)");
    EXPECT_EQ(recorder.lines.size(), 2u);
    EXPECT_EQ(recorder.lines[1], R"(11 d0 <Layout name="phone" width="100" height="80"><Button id="c0" top="3"/></Layout>)"
                                 R"( -> <Layout name="phone"><Button id="c0" top="3"/></Layout>)");
    // A component inside the container: the container's same-named layout.
    EXPECT_EQ(InitializeSelectedInLayout(scene.FormItem(), {scene.Item("d0.c0")}, phone, &recorder), 1);
    // The top was all that c0's entry held, so the entry goes with it.
    EXPECT_EQ(SubLayout(), R"(<Layout name="phone"/>)");
    EXPECT_EQ(InitializeSelectedInLayout(scene.FormItem(), {}, phone, &recorder), 0);
    EXPECT_EQ(InitializeSelectedInLayout(scene.FormItem(), {scene.Item("b0")}, nullptr, &recorder), 0);
}

TEST_F(LayoutPositionsScene, ResizingTheSubEditedContainerChangesOnlyTheSelectedSubLayout)
{
    CTiObject* div = scene.Item("d0");
    EXPECT_EQ(ResizeSubLayout(div, "phone", 120, 90, &recorder), 1);
    EXPECT_EQ(SubLayout(), R"(<Layout name="phone" width="120" height="90"><Button id="c0" top="3"/></Layout>)");
    // The name "default" reaches the unnamed layout, which had no size before.
    EXPECT_EQ(ResizeSubLayout(div, "default", 210, 110, &recorder), 1);
    EXPECT_STREQ(Cy_XmlNode(FindDefaultLayout(div->GetNode())).GetAttrStr("width"), "210");
    // An unknown name changes nothing and adds no record, so three lines remain below.
    EXPECT_EQ(ResizeSubLayout(div, "tall", 1, 1, &recorder), 0);
    // A named layout is recorded as its whole XML before and after, the default layout as one line
    // for each attribute, with '' for one that was not set.
    EXPECT_EQ(recorder.lines,
              (std::vector<std::string>{
                  R"(11 d0 <Layout name="phone" width="100" height="80"><Button id="c0" top="3"/></Layout> -> )"
                  R"(<Layout name="phone" width="120" height="90"><Button id="c0" top="3"/></Layout>)",
                  "12 d0 width '' -> '210'", "12 d0 height '' -> '110'"}));
    // The container's own size stays.
    EXPECT_STREQ(Cy_XmlNode(div->GetNode()).GetAttrStr("width"), "200");
    EXPECT_STREQ(Cy_XmlNode(div->GetNode()).GetAttrStr("height"), "100");
}

} // namespace LayoutPositionsTest
