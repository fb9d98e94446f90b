// The plain frame set: its children made from the definition (the ones
// without a position cascading from the corner, a second of one name
// taking the first one's place), its keywords, the row of minimised
// children, removing the maximised child, "arrange" and the Ctrl+Tab walk.
#include "tests/Frame/FrameSetScene.h"
#include "tests/Frame/MainFrameScene.h"

#include "lumwidgets/Frame/Cy_ChildFrame.h"
#include "lumwidgets/Frame/Cy_HFrameSet.h"
#include "lumwidgets/Frame/Cy_MainFrame.h"
#include "lumwidgets/Frame/Cy_VFrameSet.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <gtest/gtest.h>

namespace {

using lum_frameset_test::FrameSetScene;

class FrameSetTest : public FrameSetScene {};

TEST_F(FrameSetTest, ChildrenComeFromTheDefinition)
{
    Cy_FrameSet* set = Make("<FrameSet><ChildFrame id=\"a\"/><Bogus id=\"x\"/><childframe id=\"b\"/>"
                            "<ChildFrame id=\"p\" left=\"5\" top=\"6\" width=\"50\" height=\"40\"/></FrameSet>",
                            Cy_Rect(0, 0, 100, 100));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(Names(set), (std::vector<std::string>{"a", "b", "p"}));
    // Without a position: 60 x 60, each one step (20) further in.
    EXPECT_EQ(RectOf(Child(set, "a")), Cy_Rect(0, 0, 60, 60));
    EXPECT_EQ(RectOf(Child(set, "b")), Cy_Rect(20, 20, 80, 80));
    EXPECT_EQ(RectOf(Child(set, "p")), Cy_Rect(5, 6, 55, 46));
    EXPECT_EQ(set->GetAccessibleRole(0), 9);
    EXPECT_EQ(set->IsFrameSet(), 1);
    EXPECT_EQ(set->GetMainForm(), nullptr);
    for (Cy_FrameBase* child : set->Children())
        EXPECT_EQ(child->GetActivateStatus(), CY_ACTIVATE_INACTIVE);
    Cy_Variant active;
    EXPECT_EQ(Run(set, "getActiveFrame", {}, active), 0);
    EXPECT_EQ(active.ToObject(), Child(set, "p"));
}

// The design tools save a set's frames inside a "Frames" holder (any
// case); they are the set's, in order with any written beside it.
TEST_F(FrameSetTest, FramesInsideAFramesHolderAreTheSets)
{
    Cy_FrameSet* set = Make("<VFrameSet><ChildFrame id=\"a\"/><frames><ChildFrame id=\"b\"/>"
                            "<HFrameSet id=\"c\"><Frames><ChildFrame id=\"d\"/></Frames></HFrameSet></frames>"
                            "</VFrameSet>",
                            Cy_Rect(0, 0, 100, 100));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(Names(set), (std::vector<std::string>{"a", "b", "c"}));
    auto* inner = dynamic_cast<Cy_FrameSet*>(Child(set, "c"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(Names(inner), (std::vector<std::string>{"d"}));
}

TEST_F(FrameSetTest, TheSecondChildOfANameStays)
{
    Cy_FrameSet* set = Make("<FrameSet><ChildFrame id=\"a\" titletext=\"first\"/>"
                            "<ChildFrame id=\"a\" titletext=\"second\"/></FrameSet>",
                            Cy_Rect(0, 0, 100, 100));
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->GetFrames()->GetCount(), 1);
    EXPECT_EQ(Read(Child(set, "a"), "titletext"), "second");
}

TEST_F(FrameSetTest, UnknownKeywordsFallBack)
{
    Cy_FrameSet* set = Make(SetOf("FrameSet", 1), Cy_Rect(0, 0, 100, 100));
    ASSERT_NE(set, nullptr);
    struct Case {
        const char* property;
        const char* written;
        const char* read;
    } cases[] = {
        {"minimizedchildposition", "top", "top"},   {"minimizedchildposition", "sideways", "bottom"},
        {"ctrltaborder", "index", "index"},         {"ctrltaborder", "random", "active"},
        {"ctrltabtype", "swap", "swap"},            {"ctrltabtype", "", "order"},
        {"separatesize", " 10, *", " 10, *"},       {"keepseparatesizewhenswap", "true", "true"},
    };
    for (const Case& c : cases) {
        Write(set, c.property, c.written);
        EXPECT_EQ(Read(set, c.property), c.read) << c.property << " " << c.written;
    }
}

// The set's title and status, followed by the active child's.
TEST_F(FrameSetTest, TitlesJoinTheActiveChilds)
{
    struct Case {
        const char* own;
        const char* child;
        int withActive;
        const char* joined;
    } cases[] = {
        {"Set", "Doc", 1, "Set - Doc"}, {"", "Doc", 1, "Doc"}, {"Set", "", 1, "Set"}, {"Set", "Doc", 0, "Set"},
    };
    for (const Case& c : cases) {
        Cy_FrameSet* set = Make(SetOf("FrameSet", 1), Cy_Rect(0, 0, 100, 100));
        ASSERT_NE(set, nullptr);
        Write(set, "titletext", c.own);
        Write(set, "statustext", c.own);
        Write(Child(set, "c0"), "titletext", c.child);
        Write(Child(set, "c0"), "statustext", c.child);
        ASSERT_EQ(set->SetActivate(Child(set, "c0")), 0);
        Cy_XString title, status;
        EXPECT_EQ(set->GetTitleText(title, c.withActive), 0);
        EXPECT_EQ(set->GetStatusText(status, c.withActive), 0);
        EXPECT_STREQ(title.GetString(), c.joined) << c.own << " " << c.child;
        EXPECT_STREQ(status.GetString(), c.joined) << c.own << " " << c.child;
    }
}

// The children's effects: read as an effect object made on first read and
// kept, cleared by null; an empty one gives the frame base nothing to run.
TEST_F(FrameSetTest, TheChildrensEffects)
{
    Cy_FrameSet* set = Make(SetOf("FrameSet", 1), Cy_Rect(0, 0, 100, 100));
    ASSERT_NE(set, nullptr);
    for (const char* name : {"childmoveeffect", "childopenstatuseffect"}) {
        Cy_Variant first, again;
        ASSERT_EQ(set->GetProperty(Cy_XString(name), first), 0);
        ASSERT_NE(first.ToObject(), nullptr) << name;
        EXPECT_STREQ(first.ToObject()->GetTypeName(), "Cy_EffectTrigger") << name;
        ASSERT_EQ(set->GetProperty(Cy_XString(name), again), 0);
        EXPECT_EQ(again.ToObject(), first.ToObject()) << name;
        Cy_Variant none;
        none.SetNULL();
        EXPECT_EQ(set->SetProperty(Cy_XString(name), none), 0);
        ASSERT_EQ(set->GetProperty(Cy_XString(name), again), 0);
        EXPECT_NE(again.ToObject(), first.ToObject()) << name;
    }
    EXPECT_EQ(set->GetChildMoveEffect().Get(), nullptr);
    EXPECT_EQ(set->GetChildOpenStatusEffect().Get(), nullptr);
}

// Minimised children line up in a row or a column at the chosen edge,
// 125 wide and as high as their title bar.
TEST_F(FrameSetTest, MinimisedChildrenLineUpAtTheChosenEdge)
{
    struct Case {
        const char* side;
        std::vector<Cy_Rect> rects;
    } cases[] = {
        {"bottom", {{0, 180, 125, 200}, {125, 180, 250, 200}, {250, 180, 375, 200}}},
        {"top", {{0, 0, 125, 20}, {125, 0, 250, 20}, {250, 0, 375, 20}}},
        {"left", {{0, 0, 125, 20}, {0, 20, 125, 40}, {0, 40, 125, 60}}},
        {"right", {{175, 0, 300, 20}, {175, 20, 300, 40}, {175, 40, 300, 60}}},
    };
    for (const Case& c : cases) {
        Cy_FrameSet* set = Make(SetOf("FrameSet", 3, std::string("minimizedchildposition=\"") + c.side + "\""),
                                Cy_Rect(0, 0, 300, 200));
        ASSERT_NE(set, nullptr);
        for (Cy_FrameBase* child : set->Children())
            EXPECT_EQ(child->onminimize(child, nullptr), 0);
        std::vector<Cy_FrameBase*> children = set->Children();
        for (size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(RectOf(children[i]), c.rects[i]) << c.side << " " << i;
            EXPECT_EQ(children[i]->GetCurOpenStatus(), CY_OPENSTATUS_MINIMIZE);
            EXPECT_EQ(children[i]->GetExtraStatus(), 13);
        }
    }
}

// A minimise size at the edge of the int range stops at the edge.
TEST_F(FrameSetTest, AHugeMinimiseSizeStaysInRange)
{
    for (const char* side : {"right", "bottom", "left"}) {
        Cy_FrameSet* set = Make(SetOf("FrameSet", 1, std::string("minimizedchildposition=\"") + side + "\"",
                                      "minimizewidth=\"2147483647\" minimizeheight=\"2147483647\""),
                                Cy_Rect(0, 0, 300, 200));
        ASSERT_NE(set, nullptr);
        Cy_FrameBase* child = Child(set, "c0");
        ASSERT_EQ(child->onminimize(child, nullptr), 0);
        const Cy_Rect rect = RectOf(child);
        EXPECT_LE(rect.left, rect.right) << side;
        EXPECT_LE(rect.top, rect.bottom) << side;
    }
}

TEST_F(FrameSetTest, RestoringAChildPutsItBack)
{
    Cy_FrameSet* set = Make(SetOf("FrameSet", 2), Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(set, nullptr);
    Cy_FrameBase* first = Child(set, "c0");
    const Cy_Rect before = RectOf(first);
    ASSERT_EQ(first->onminimize(first, nullptr), 0);
    EXPECT_EQ(RectOf(first), Cy_Rect(0, 180, 125, 200));
    ASSERT_EQ(first->onrestore(first, nullptr), 0);
    EXPECT_EQ(RectOf(first), before);
    EXPECT_EQ(first->GetCurOpenStatus(), CY_OPENSTATUS_NORMAL);
    ASSERT_EQ(first->onmaximize(first, nullptr), 0);
    EXPECT_EQ(set->GetMaximizedChild(), first);
    EXPECT_EQ(RectOf(first), Cy_Rect(0, 0, 300, 200));
    // Maximising another one brings the first one back.
    Cy_FrameBase* second = Child(set, "c1");
    ASSERT_EQ(second->onmaximize(second, nullptr), 0);
    EXPECT_EQ(set->GetMaximizedChild(), second);
    EXPECT_EQ(RectOf(first), before);
    EXPECT_EQ(RectOf(second), Cy_Rect(0, 0, 300, 200));
}

TEST_F(FrameSetTest, DeletingTheMaximisedChildMaximisesTheTopMostOne)
{
    Cy_FrameSet* set = Make(SetOf("FrameSet", 3), Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(set, nullptr);
    Cy_FrameBase* doomed = Child(set, "c1");
    ASSERT_EQ(doomed->onmaximize(doomed, nullptr), 0);
    ASSERT_EQ(set->GetMaximizedChild(), doomed);
    // The maximised child came to the front; the one below it is c2.
    EXPECT_EQ(set->GetTopOrderFrame(1), doomed);
    EXPECT_EQ(set->DeleteFrame(doomed), 0);
    Cy_FrameBase* next = Child(set, "c2");
    EXPECT_EQ(Names(set), (std::vector<std::string>{"c0", "c2"}));
    EXPECT_EQ(set->GetMaximizedChild(), next);
    EXPECT_EQ(set->GetActiveFrame(), next);
    EXPECT_EQ(RectOf(next), Cy_Rect(0, 0, 300, 200));
    EXPECT_EQ(set->DeleteFrame(nullptr), 0);
}

}  // namespace

namespace {

std::vector<Cy_Rect> RectsOf(Cy_FrameSet* set)
{
    std::vector<Cy_Rect> rects;
    for (Cy_FrameBase* child : set->Children())
        rects.push_back(FrameSetScene::RectOf(child));
    return rects;
}

// "arrange" over the children in list order c0, c1, ... (c0 at the
// bottom of the stack, the last one on top).
TEST_F(FrameSetTest, ArrangeCascadesAndTiles)
{
    struct Case {
        const char* kind;
        int children;
        Cy_Rect set;
        std::vector<Cy_Rect> rects;
    } cases[] = {
        // Under 100 pixels high: no steps, all on the client area.
        {"cascade", 3, {0, 0, 300, 99}, {{0, 0, 300, 99}, {0, 0, 300, 99}, {0, 0, 300, 99}}},
        // 229 high: 2 steps of 20; the bottom-most child first.
        {"cascade", 4, {0, 0, 300, 229}, {{0, 0, 260, 189}, {20, 20, 280, 209}, {40, 40, 300, 229}, {0, 0, 260, 189}}},
        {"Cascade", 4, {0, 0, 300, 230}, {{0, 0, 240, 170}, {20, 20, 260, 190}, {40, 40, 280, 210}, {60, 60, 300, 230}}},
        // 5 children: 2 columns, the right one of 3 with the top-most child
        // at its bottom, the left one of 2.
        {"tilevertical",
         5,
         {0, 0, 300, 200},
         {{0, 0, 150, 100}, {0, 100, 150, 200}, {150, 0, 300, 66}, {150, 66, 300, 132}, {150, 132, 300, 198}}},
        {"tilehorizontal", 3, {0, 0, 300, 200}, {{0, 0, 300, 66}, {0, 66, 300, 132}, {0, 132, 300, 198}}},
        {"TILEVERTICAL", 3, {0, 0, 300, 200}, {{0, 0, 100, 200}, {100, 0, 200, 200}, {200, 0, 300, 200}}},
        // Top-most first, each row one pixel short of the next.
        {"horizontal", 3, {0, 0, 200, 300}, {{0, 200, 200, 299}, {0, 100, 200, 199}, {0, 0, 200, 99}}},
        {"vertical", 3, {0, 0, 300, 100}, {{200, 0, 299, 100}, {100, 0, 199, 100}, {0, 0, 99, 100}}},
    };
    for (const Case& c : cases) {
        Cy_FrameSet* set = Make(SetOf("FrameSet", c.children), c.set);
        ASSERT_NE(set, nullptr);
        Cy_Variant result;
        EXPECT_EQ(Run(set, "arrange", {Cy_Variant(Cy_XString(c.kind))}, result), 0);
        EXPECT_EQ(RectsOf(set), c.rects) << c.kind << " of " << c.children;
    }
}

TEST_F(FrameSetTest, ArrangeWantsItsKindAndRestoresAMaximisedChild)
{
    Cy_FrameSet* set = Make(SetOf("FrameSet", 2), Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(set, nullptr);
    const std::vector<Cy_Rect> before = RectsOf(set);
    Cy_Variant result;
    EXPECT_EQ(Run(set, "arrange", {}, result), int32_t(0x8500012b));
    EXPECT_EQ(Run(set, "arrange", {Cy_Variant(Cy_XString("diagonal"))}, result), 0);
    EXPECT_EQ(RectsOf(set), before);
    Cy_FrameBase* first = Child(set, "c0");
    ASSERT_EQ(first->onmaximize(first, nullptr), 0);
    EXPECT_EQ(Run(set, "arrange", {Cy_Variant(Cy_XString("vertical"))}, result), 0);
    EXPECT_EQ(set->GetMaximizedChild(), nullptr);
    EXPECT_NE(first->GetCurOpenStatus(), CY_OPENSTATUS_MAXIMIZE);
    // The maximised child came to the top: it is the first one.
    EXPECT_EQ(RectsOf(set), (std::vector<Cy_Rect>{{0, 0, 149, 200}, {150, 0, 299, 200}}));
}

void Key(Cy_FrameSet* set, uint32_t code, int virtualKey, int keys)
{
    CY_WINMSG_KEY_ARG key;
    key.size = sizeof key;
    key.code = code;
    key.virtualKey = virtualKey;
    key.keys = keys;
    EXPECT_EQ(set->ProcessPreTranslateMsg(&key), 0);
}

// Ctrl+Tab from c2 (on top) over c0, c1, c2 while Ctrl stays down: the
// active child after each step and the stacking order, bottom first.
TEST_F(FrameSetTest, TheCtrlTabWalk)
{
    struct Case {
        const char* order;
        const char* type;
        std::vector<int> steps;  // 0 forward, 1 backward
        std::vector<const char*> active;
        std::vector<std::string> stack;
    } cases[] = {
        // The one left goes to the bottom; the list stays as it was taken.
        {"active", "order", {0, 0, 0}, {"c1", "c0", "c2"}, {"c0", "c1", "c2"}},
        {"active", "order", {1, 1}, {"c0", "c1"}, {"c0", "c2", "c1"}},
        // The one left stays where it is.
        {"active", "swap", {0, 0}, {"c1", "c0"}, {"c2", "c1", "c0"}},
        // In list order, wrapping.
        {"index", "order", {0, 0}, {"c0", "c1"}, {"c2", "c0", "c1"}},
        // The first step over the taken list, the next in list order.
        {"index", "swap", {0, 1}, {"c1", "c0"}, {"c2", "c1", "c0"}},
    };
    for (const Case& c : cases) {
        Cy_FrameSet* set = Make(SetOf("FrameSet", 3, std::string("ctrltaborder=\"") + c.order +
                                                         "\" ctrltabtype=\"" + c.type + "\""),
                                Cy_Rect(0, 0, 300, 200));
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(set->SetActivate(Child(set, "c2")), 0);
        Key(set, 1280, 17, 1);
        ASSERT_TRUE(set->IsOrderHeld());
        ASSERT_EQ(set->GetOrderList().size(), 3u);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(set->ActivateNextFrame(c.steps[i]), 0);
            EXPECT_EQ(set->GetActiveFrame(), Child(set, c.active[i])) << c.order << " " << c.type << " " << i;
        }
        std::vector<std::string> stack;
        for (Cy_FrameBase* frame = set->GetTopOrderFrame(1); frame; frame = set->GetNextOrderFrame(frame, 1))
            stack.insert(stack.begin(), frame->GetName());
        EXPECT_EQ(stack, c.stack) << c.order << " " << c.type;
        Key(set, 1281, 17, 0);
        EXPECT_FALSE(set->IsOrderHeld());
        EXPECT_TRUE(set->GetOrderList().empty());
    }
}

// The keys themselves: Ctrl+Tab walks one way, Ctrl+Shift+Tab the other.
TEST_F(FrameSetTest, ShiftReversesTheWalk)
{
    Cy_FrameSet* set = Make(SetOf("FrameSet", 3, "ctrltabtype=\"swap\""), Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->SetActivate(Child(set, "c1")), 0);
    const auto press = [&](int keys) {
        CY_WINMSG_KEY_ARG key;
        key.size = sizeof key;
        key.code = 1280;
        key.virtualKey = 9;
        key.keys = keys;
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&key));
        EXPECT_EQ(set->OnKeyDown(set->GetComponentCanvas(), info.Get()), 1);
        return std::string(set->GetActiveFrame()->GetName());
    };
    const std::string one = press(1);
    EXPECT_NE(one, "c1");
    EXPECT_EQ(press(3), "c1");
}

TEST_F(FrameSetTest, TheIndexWalkTakesHiddenChildren)
{
    Cy_FrameSet* set = Make(SetOf("FrameSet", 3, "ctrltaborder=\"index\""), Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(set, nullptr);
    Write(Child(set, "c1"), "visible", "false");
    ASSERT_EQ(set->SetActivate(Child(set, "c0")), 0);
    EXPECT_EQ(set->ActivateNextFrame(0), 0);
    EXPECT_EQ(set->GetActiveFrame(), Child(set, "c1"));
    // Without an active child the walk does nothing.
    ASSERT_EQ(set->SetActivate(nullptr), 0);
    EXPECT_EQ(set->ActivateNextFrame(0), 0);
    EXPECT_EQ(set->GetActiveFrame(), nullptr);
}

// The cover of a locked set inside another spans the outer set's client
// area whenever the inner one moves.
TEST_F(FrameSetTest, TheCoverOfALockedSetSpansItsOwner)
{
    Cy_FrameSet* set = Make("<FrameSet><FrameSet id=\"inner\" left=\"10\" top=\"10\" width=\"50\" height=\"40\"/>"
                            "</FrameSet>",
                            Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(set, nullptr);
    auto* inner = dynamic_cast<Cy_FrameSet*>(Child(set, "inner"));
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->CoverLock(nullptr), 0);
    auto* cover = dynamic_cast<Cy_Component*>(inner->GetCoverForm());
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(inner->OnMovePosition(Cy_Rect(20, 20, 80, 70)), 0);
    EXPECT_EQ(RectOf(cover), Cy_Rect(0, 0, 300, 200));
    EXPECT_EQ(RectOf(inner), Cy_Rect(20, 20, 80, 70));
}

// Sets in sets stop at a depth; the element too deep is refused and
// reported, and what is above it stays.
TEST_F(FrameSetTest, NestingStopsAtADepth)
{
    std::string element;
    const int levels = Cy_FrameSet::kMaxNesting + 8;
    for (int i = 0; i < levels; ++i)
        element += "<FrameSet id=\"s" + std::to_string(i) + "\">";
    element += "<ChildFrame id=\"leaf\"/>";
    for (int i = 0; i < levels; ++i)
        element += "</FrameSet>";
    Cy_FrameSet* set = Make(element, Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(set, nullptr);
    int depth = 0;
    for (Cy_FrameSet* level = set; level && level->GetFrames()->GetCount() == 1; ++depth)
        level = dynamic_cast<Cy_FrameSet*>(level->Children().front());
    EXPECT_EQ(depth, Cy_FrameSet::kMaxNesting - 1);
}

}  // namespace

namespace {

class FrameSetInMainFrame : public lum_mainframe_test::MainFrameScene {};

// The content of a main frame: made before the main frame has a size, it
// fills the client area once laid out, its children cascade inside it from
// 3/5 of that, and its maximised child fills it.
TEST_F(FrameSetInMainFrame, TheSetFillsTheClientArea)
{
    Cy_MainFrame* frame = MakeShown("<MainFrame><FrameSet><ChildFrame id=\"a\"/><ChildFrame id=\"b\"/></FrameSet>"
                                    "</MainFrame>",
                                    Cy_Rect(0, 0, 400, 330));
    ASSERT_NE(frame, nullptr);
    auto* set = dynamic_cast<Cy_FrameSet*>(frame->GetContentFrame());
    ASSERT_NE(set, nullptr);
    Cy_Rect client;
    (void)frame->GetClientRect(client, static_cast<_CYCANVASCOORDINATE>(1));
    EXPECT_EQ(RectOf(set).Width(), client.Width());
    EXPECT_EQ(RectOf(set).Height(), client.Height());
    Cy_FrameBase* a = FrameSetScene::Child(set, "a");
    Cy_FrameBase* b = FrameSetScene::Child(set, "b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(RectOf(a), Cy_Rect(0, 0, 240, 180));
    EXPECT_EQ(RectOf(b), Cy_Rect(20, 20, 260, 200));
    ASSERT_EQ(b->onmaximize(b, nullptr), 0);
    EXPECT_EQ(RectOf(b), Cy_Rect(0, 0, int32_t(client.Width()), int32_t(client.Height())));
    EXPECT_EQ(set->GetActiveFrame(), b);
}

// The attributes a project's frames are written with are listed for the
// design tools: the generator writes only such rows as setters.
TEST(FrameDesignRows, WrittenFrameAttributesAreDesigned)
{
    const std::pair<const Cy_ObjectMapPtr&, const char*> rows[] = {
        {Cy_ChildFrame::GetPropertyMapList(), "formurl"},
        {Cy_FrameSet::GetPropertyMapList(), "separatesize"},
        {Cy_VFrameSet::GetPropertyMapList(), "separatesize"},
        {Cy_HFrameSet::GetPropertyMapList(), "separatesize"},
        {Cy_MainFrame::GetPropertyMapList(), "showtitlebar"},
        {Cy_MainFrame::GetPropertyMapList(), "showstatusbar"},
    };
    for (const auto& [map, name] : rows) {
        const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(map, name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->info.designFlag, 1) << name;
    }
}

}  // namespace
