// The plain frame set: its children made from the definition (the ones
// without a position cascading from the corner, a second of one name
// taking the first one's place), its keywords, the row of minimised
// children, removing the maximised child, "arrange" and the Ctrl+Tab walk.
#include "tests/Frame/FrameSetScene.h"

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
