// Tests of the splitter's bar and items: the item pass for each side and
// bind type, the drag (live and with the tracker bar), the limits that
// hold the bar, the events of a drag and the item methods.
#include "SplitterScene.h"

#include <gtest/gtest.h>

using namespace lum_splitter_test;

namespace {

// Adds nothing to the scene. It only gives these tests a suite name of their own; splitter, Drag,
// RectOf and the event log come from the base.
class SplitterTest : public SplitterScene {};

constexpr int32_t kOutOfRange = 0x05000003;
// The literal is above 2147483647, so it is cast to compare as the negative int32_t that Call
// returns.
constexpr int32_t kWrongArguments = static_cast<int32_t>(0x8500012bu);

// A horizontal bar at left 200, 5 wide; one item of offset 2 over a
// button; the bar dragged 30 pixels right, then far to the right.
TEST_F(SplitterTest, BoundComponentsFollowTheBar)
{
    struct Row {
        const char* bindType;
        const char* position;
        int left, right;         // the button before the drag
        Cy_Rect placed, dragged;  // after the item pass, after 30 pixels
        Cy_Rect far;              // after the bar went to 390-395
    };
    // The bar spans 200-205 and the offset is 2, so a leftortop item ends at 200 - 2 = 198 and a
    // rightorbottom item starts at 205 + 2 = 207. Resize keeps the button's other edge; move keeps
    // its width, as in 198 - 140 = 58. With the bar at 390-395 the near edge would be 397: the
    // resized button shrinks to zero width at 350, while the moved one runs on to 447, past the
    // 400 wide form.
    const Row rows[] = {
        {"resize", "leftortop", 10, 150, {10, 20, 198, 50}, {10, 20, 228, 50}, {10, 20, 388, 50}},
        {"move", "leftortop", 10, 150, {58, 20, 198, 50}, {88, 20, 228, 50}, {248, 20, 388, 50}},
        // Resized on its left edge, which stops at its right edge.
        {"resize", "rightorbottom", 300, 350, {207, 20, 350, 50}, {237, 20, 350, 50}, {350, 20, 350, 50}},
        {"move", "rightorbottom", 300, 350, {207, 20, 257, 50}, {237, 20, 287, 50}, {397, 20, 447, 50}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.bindType) + " " + row.position);
        BuildSplitter(R"(left="200" top="0" width="5" height="200")",
                      Format("default", Item("i1", "b", row.bindType, row.position, 2)),
                      "<Button id=\"b\" left=\"" + std::to_string(row.left) + "\" top=\"20\" width=\"" +
                          std::to_string(row.right - row.left) + "\" height=\"30\"/>");
        // Nothing has been dragged yet: building the form already ran the item pass.
        EXPECT_EQ(RectOf("b"), row.placed);
        // The press lands 2 pixels inside the bar and that distance is kept, so the pointer ends
        // at 232 and the bar's left edge at 230.
        Drag(202, 100, {30});
        EXPECT_EQ(RectOf("sp"), Cy_Rect(230, 0, 235, 200));
        EXPECT_EQ(RectOf("b"), row.dragged);
        // The bar is now at 230-235, so this press has to be at 232 to hit it. The pointer goes to
        // 732, far outside the form.
        Drag(232, 100, {500});
        EXPECT_EQ(RectOf("sp"), Cy_Rect(395, 0, 400, 200)) << "held at the form's right edge";
        (void)splitter->MovePosition(Cy_Rect(390, 0, 395, 200));
        EXPECT_EQ(RectOf("b"), row.far) << "a move by script moves the items too";
        // The framework sets the scene up once for the whole test, so each row renews it by hand.
        // Tearing down first and setting up last leaves a live scene for the framework's own final
        // TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(SplitterTest, AVerticalBarWorksOnTopAndBottom)
{
    // The type names the direction of travel: this bar lies flat, 400 wide and 4 high, and moves
    // up and down.
    BuildSplitter(R"(type="vertical" left="0" top="100" width="400" height="4")",
                  Format("default", Item("i1", "top", "resize", "leftortop", 0) +
                                        Item("i2", "bottom", "resize", "rightorbottom", 0)),
                  R"(<Button id="top" left="0" top="0" width="400" height="60"/>)"
                  R"(<Button id="bottom" left="0" top="150" width="400" height="90"/>)");
    // With offset 0 the buttons touch the bar: one ends at its top, 100, the other starts at its
    // bottom, 104.
    EXPECT_EQ(RectOf("top"), Cy_Rect(0, 0, 400, 100));
    EXPECT_EQ(RectOf("bottom"), Cy_Rect(0, 104, 400, 240));
    // The last argument applies the step to y: the pointer goes from 101 to 61 and the bar from
    // 100 to 60.
    Drag(50, 101, {-40}, true);
    EXPECT_EQ(RectOf("top"), Cy_Rect(0, 0, 400, 60));
    EXPECT_EQ(RectOf("bottom"), Cy_Rect(0, 64, 400, 240));
    EXPECT_EQ(splitter->GetDefaultCursor(), 32645);
    EXPECT_EQ(splitter->GetCSSObjTypeName(), Cy_XString("VSplitter"));
}

// Where a drag of the bar at 200-205 ends: the form's client area less
// its padding, min on the near edge, max on the far edge; max wins.
TEST_F(SplitterTest, TheBarStaysWithinItsLimits)
{
    struct Row {
        const char* name;
        const char* attributes;
        const char* formAttributes;
        int step;
        int left;
    };
    // The far limits hold the bar's right edge, so its width of 5 comes off: 400 - 30 - 5 = 365
    // with padding, 260 - 5 = 255 with max. When min is above max the bar goes to 250 - 5 = 245
    // whichever way it is dragged, even though a step of -10 alone would give 190.
    const Row rows[] = {
        {"left edge", "", "", -500, 0},
        {"padded left edge", "", R"(padding="0 0 0 20")", -500, 20},
        {"padded right edge", "", R"(padding="0 30 0 0")", 500, 365},
        {"min", R"(min="150")", "", -100, 150},
        {"max", R"(max="260")", "", 100, 255},
        {"max over min", R"(min="300" max="250")", "", 100, 245},
        {"max over min, moving left", R"(min="300" max="250")", "", -10, 245},
    };
    for (const Row& row : rows) {
        // Build is called directly because BuildSplitter has no parameter for the form's
        // attributes; the splitter pointer must then be fetched here.
        Build(400, 240,
              std::string(R"(<Splitter id="sp" left="200" top="0" width="5" height="200" )") + row.attributes +
                  "/>",
              row.formAttributes);
        splitter = Get<Cy_Splitter>("sp");
        ASSERT_NE(splitter, nullptr);
        Drag(202, 100, {row.step});
        EXPECT_EQ(RectOf("sp").left, row.left) << row.name;
        TearDown();
        SetUp();
    }
}

// Offsets and limits are any 32-bit number; the edges they give are held
// within 32767 pixels of the container's origin.
TEST_F(SplitterTest, HugeOffsetsAndLimitsGiveEdgesInRange)
{
    // The lowest 32-bit number is written as a subtraction because 2147483648 does not fit an int.
    // Both edges, 200 + 2147483648 and 205 + 2147483647, lie beyond the 32-bit range, so plain int
    // arithmetic would overflow.
    BuildSplitter(R"(left="200" top="0" width="5" height="200" min="2147483647")",
                  Format("default", Item("i1", "a", "resize", "leftortop", -2147483647 - 1) +
                                        Item("i2", "b", "move", "rightorbottom", 2147483647)),
                  R"(<Button id="a" left="10" top="0" width="50" height="30"/>)"
                  R"(<Button id="b" left="300" top="40" width="50" height="30"/>)");
    EXPECT_EQ(RectOf("a"), Cy_Rect(10, 0, 32767, 30));
    EXPECT_EQ(RectOf("b"), Cy_Rect(32717, 40, 32767, 70)) << "moved, it keeps its width";
    // The huge min outranks the form's right edge at 400: the bar lands at the end of the range
    // and keeps its width, 32767 - 5 = 32762.
    EXPECT_EQ(splitter->MoveSplitter(10, 0, 0, nullptr), 1);
    EXPECT_EQ(RectOf("sp"), Cy_Rect(32762, 0, 32767, 200));
}

TEST_F(SplitterTest, MinAndMaxRefuseValuesBelowTheirRange)
{
    BuildSplitter(R"(left="200" top="0" width="5" height="200" min="10" max="300")", "", "");
    // A refused value returns the error and leaves the old one in place, which the two getters
    // below confirm.
    EXPECT_EQ(splitter->SetProperty(Cy_XString("min"), Cy_Variant(-1)), kOutOfRange);
    EXPECT_EQ(splitter->SetProperty(Cy_XString("max"), Cy_Variant(-2)), kOutOfRange);
    EXPECT_EQ(splitter->GetMin(), 10);
    EXPECT_EQ(splitter->GetMax(), 300);
    // The lowest value max accepts is -1, one that min refuses.
    EXPECT_EQ(splitter->SetProperty(Cy_XString("max"), Cy_Variant(-1)), 0);
    EXPECT_EQ(splitter->GetMax(), -1);
    // An unknown type is not reported as an error: the call returns 0 and the type reads
    // horizontal.
    EXPECT_EQ(splitter->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("diagonal"))), 0);
    EXPECT_EQ(splitter->GetType(), Cy_Splitter::kHorizontal);
}

// The events of drags, live and with the tracker bar; cansplittermove is
// asked on every step and on the release; a release at the press point
// clicks, also after a drag that came back.
TEST_F(SplitterTest, TheEventsOfADrag)
{
    struct Row {
        const char* name;
        const char* preview;
        // Each step is relative to the one before, so {10, 20} takes the pointer from 202 to 212
        // and then to 232.
        std::initializer_list<int> steps;
        std::vector<std::string> events;
        int left;
    };
    // With preview "true" each step asks and then moves the bar, and the release only ends the
    // drag. With "false" the two steps only ask, and the release asks a third time before the
    // single move. Without steps no drag begins, so a click is all that is heard.
    const Row rows[] = {
        {"live",
         "true",
         {10, 20},
         {"onsplitterbeginmove", "cansplittermove", "onsplittermoved", "cansplittermove", "onsplittermoved",
          "onsplitterendmove"},
         230},
        {"tracker",
         "false",
         {10, 20},
         {"onsplitterbeginmove", "cansplittermove", "cansplittermove", "cansplittermove", "onsplittermoved",
          "onsplitterendmove"},
         230},
        {"back to the start", "true", {10, -10},
         {"onsplitterbeginmove", "cansplittermove", "onsplittermoved", "cansplittermove", "onsplittermoved",
          "onsplitterendmove", "onclick"},
         200},
        {"a click", "false", {}, {"onclick"}, 200},
    };
    for (const Row& row : rows) {
        BuildSplitter(std::string(R"(left="200" top="0" width="5" height="200" preview=")") + row.preview + "\"",
                      "", "");
        // The 1 is the handlers' answer and lets cansplittermove pass; the veto test below answers
        // 0.
        Listen(splitter, {"onsplitterbeginmove", "cansplittermove", "onsplittermoved", "onsplitterendmove",
                          "onclick"},
               1);
        log.clear();
        Drag(202, 100, row.steps);
        EXPECT_EQ(Events(), row.events) << row.name;
        EXPECT_EQ(RectOf("sp").left, row.left) << row.name;
        EXPECT_FALSE(splitter->IsTrackerShown()) << row.name;
        TearDown();
        SetUp();
    }
}

TEST_F(SplitterTest, WithoutPreviewOnlyTheTrackerMovesUntilTheRelease)
{
    BuildSplitter(R"(left="200" top="0" width="5" height="200" preview="false")",
                  Format("default", Item("i1", "b", "resize", "leftortop", 2)),
                  R"(<Button id="b" left="10" top="20" width="140" height="30"/>)");
    // The input is injected by hand because Drag would release before the state in mid-drag could
    // be checked.
    plat::headless::MouseMove(202, 100);
    plat::headless::MouseDown(202, 100);
    plat::headless::MouseMove(242, 100);
    Pump();
    EXPECT_TRUE(splitter->IsTrackerShown());
    EXPECT_EQ(splitter->GetTrackerRect(), Cy_Rect(240, 0, 245, 200));
    EXPECT_EQ(RectOf("sp"), Cy_Rect(200, 0, 205, 200));
    EXPECT_EQ(RectOf("b"), Cy_Rect(10, 20, 198, 50));
    // The release is 10 pixels short of the last move, which shows that the bar goes to the
    // release point, 200 + 30, and not to where the tracker was last seen.
    plat::headless::MouseUp(232, 100);
    Pump();
    EXPECT_FALSE(splitter->IsTrackerShown());
    EXPECT_EQ(RectOf("sp"), Cy_Rect(230, 0, 235, 200));
    EXPECT_EQ(RectOf("b"), Cy_Rect(10, 20, 228, 50));
}

TEST_F(SplitterTest, AVetoKeepsTheBarWhereItIs)
{
    BuildSplitter(R"(left="200" top="0" width="5" height="200")", "", "");
    // The two events need different answers, hence two calls. A refusal does not stop the drag:
    // the second step asks again, and the end is still announced.
    Listen(splitter, {"cansplittermove"}, 0);
    Listen(splitter, {"onsplitterendmove"}, 1);
    Drag(202, 100, {20, 20});
    EXPECT_EQ(RectOf("sp").left, 200);
    EXPECT_EQ(Events(), (std::vector<std::string>{"cansplittermove", "cansplittermove", "onsplitterendmove"}));
}

// A handler of cansplittermove that keeps the info it is handed, as a
// script storing it in a variable would, and notes what it read then.
class KeepingHandler : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        // Reads the info while the step is still being handled; this copy is what the later
        // reading is compared with. Returning 1 lets the bar move.
        kept = info;
        seen = Read();
        return 1;
    }
    std::vector<std::string> Read() const
    {
        std::vector<std::string> values;
        for (const char* name : {"screenX", "screenY", "canvasX", "canvasY", "clientX", "clientY", "button",
                                 "ctrlKey", "shiftKey", "altKey", "fromobject", "fromreferenceobject"}) {
            Cy_Variant value;
            (void)kept->GetProperty(Cy_XString(name), value);
            // An object is noted by its address, so two readings match only when they name the
            // same object.
            const Cy_Object* object = value.Deref().GetObjectRaw();
            values.push_back(std::string(name) + "=" +
                             (object ? std::to_string(reinterpret_cast<uintptr_t>(object))
                                     : std::string(value.ToString().GetString())));
        }
        return values;
    }

    // Holds the info beyond the handler's call, so that Read can run again after the drag.
    Cy_ObjectPtr kept;
    std::vector<std::string> seen;
};

// The info of a step a handler kept answers, once the drag and its
// messages are over, what it answered during the step.
TEST_F(SplitterTest, AKeptStepInfoAnswersWhatItAnsweredDuringTheStep)
{
    BuildSplitter(R"(left="200" top="0" width="5" height="200")", "", "");
    Cy_Variant value;
    ASSERT_EQ(splitter->GetProperty(Cy_XString("cansplittermove"), value), 0);
    // The event object is taken from the property because this test needs its own handler, which
    // Listen does not install.
    auto* event = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
    ASSERT_NE(event, nullptr);
    const Cy_ObjectPtrT<KeepingHandler> handler(new KeepingHandler);
    event->AddHandler(handler.Get(), CyEventHandler(&KeepingHandler::Handle));
    Drag(202, 100, {20});
    ASSERT_TRUE(handler->kept);
    EXPECT_EQ(handler->Read(), handler->seen);
    // Two equal readings of -1 would satisfy the comparison above, so the coordinate must also
    // differ from that.
    EXPECT_NE(handler->seen[0], "screenX=-1");
    EXPECT_EQ(RectOf("sp").left, 220);
    // Drops the info while the form still exists.
    handler->kept = nullptr;
}

// The pointer over the bar gives it the mouse-over look, leaving gives the
// normal one back; the hot key clicks at (-1, -1).
TEST_F(SplitterTest, HoverLooksAndTheHotKey)
{
    BuildSplitter(R"(left="200" top="0" width="5" height="200")", "", "");
    EXPECT_EQ(splitter->GetObjStatusMapCount(), 3);
    EXPECT_EQ(splitter->GetObjPseudoMapCount(), 3);
    // The state is looked up as "disabled", but its text has no final d. The assertion protects
    // the dereference that follows.
    ASSERT_NE(splitter->FindObjStatusInfo("disabled"), nullptr);
    EXPECT_STREQ(splitter->FindObjStatusInfo("disabled")->statusText, "disable");
    // Starts off the bar, so that the next move is an entry.
    plat::headless::MouseMove(100, 100);
    plat::headless::MouseMove(202, 100);
    Pump();
    EXPECT_EQ(splitter->GetCurPseudo(), 17);
    plat::headless::MouseMove(100, 100);
    Pump();
    EXPECT_EQ(splitter->GetCurPseudo(), 1);
    Listen(splitter, {"onclick"});
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(nullptr));
    EXPECT_EQ(splitter->OnHotKeyDown(splitter->GetComponentCanvas(), info.Get()), 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].event, "onclick");
}

TEST_F(SplitterTest, TheItemMethods)
{
    BuildSplitter(R"(left="200" top="0" width="5" height="200")", "",
                  R"(<Button id="a" left="10" top="0" width="50" height="30"/>)"
                  R"(<Button id="b" left="10" top="40" width="50" height="30"/>)"
                  R"(<Button id="c" left="10" top="80" width="50" height="30"/>)");
    Cy_Variant result;
    const auto text = [](const char* s) { return Cy_Variant(Cy_XString(s)); };
    ASSERT_EQ(Call("getItemCount", {}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    // Call returns the status, while the method's own answer goes to result: here 0 for success
    // and 0 for the new item's index.
    ASSERT_EQ(Call("addItem", {text("i1"), text("a"), text("resize"), Cy_Variant(5)}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    // Added, the pass ran: a ends 5 before the bar.
    EXPECT_EQ(RectOf("a"), Cy_Rect(10, 0, 195, 30));
    // An id or a component id in use.
    ASSERT_EQ(Call("addItem", {text("I1"), text("b")}, result), 0);
    // A duplicate is refused through the result, with status still 0. "I1" and "A" clash with "i1"
    // and "a", so ids are compared without regard to case.
    EXPECT_EQ(result.ToInt32(), -1);
    ASSERT_EQ(Call("addItem", {text("i9"), text("A")}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    // Inserting at 0 pushes i1 to index 1. The next call's 99 is past the end and appends, giving
    // i2, i1, i3.
    ASSERT_EQ(Call("insertItem", {Cy_Variant(0), text("i2"), text("b")}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    ASSERT_EQ(Call("insertItem", {Cy_Variant(99), text("i3"), text("c"), text("move")}, result), 0);
    EXPECT_EQ(result.ToInt32(), 2);
    ASSERT_EQ(Call("insertItem", {Cy_Variant(-1), text("i4"), text("d")}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    ASSERT_EQ(Call("getComponentId", {Cy_Variant(0)}, result), 0);
    EXPECT_EQ(result.ToString(), Cy_XString("b"));
    // A number selects an item by index, a text by its id.
    ASSERT_EQ(Call("getComponentId", {text("i3")}, result), 0);
    EXPECT_EQ(result.ToString(), Cy_XString("c"));
    ASSERT_EQ(Call("findItem", {text("I3")}, result), 0);
    EXPECT_EQ(result.ToInt32(), 2);
    // The variable holds false, and with it as third argument moveItem takes the first two as ids.
    // Moving i3 to the place of i2 gives i3, i2, i1.
    Cy_Variant byId;
    byId.SetBoolean(0);
    ASSERT_EQ(Call("moveItem", {text("i3"), text("i2"), byId}, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    EXPECT_EQ(splitter->ItemAt(0)->GetItemName(), Cy_XString("i3"));
    ASSERT_EQ(Call("deleteItem", {text("nobody")}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    // Deleting answers with the index removed; i2 goes, leaving i3 and i1.
    ASSERT_EQ(Call("deleteItem", {Cy_Variant(1)}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    ASSERT_EQ(Call("getItemCount", {}, result), 0);
    EXPECT_EQ(result.ToInt32(), 2);
    // Missing arguments fail the call itself, unlike the refusals above, which return status 0 and
    // a result of -1.
    for (const char* method : {"addItem", "deleteItem", "findItem", "getComponentId", "setFormat"})
        EXPECT_EQ(Call(method, {}, result), kWrongArguments) << method;
    EXPECT_EQ(Call("insertItem", {Cy_Variant(0)}, result), kWrongArguments);
    EXPECT_EQ(Call("moveItem", {Cy_Variant(0)}, result), kWrongArguments);
}

}  // namespace
