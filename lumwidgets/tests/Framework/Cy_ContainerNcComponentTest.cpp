// The scrolling container base with its real bars and corner button on a
// headless window: the sub-controls it makes and lets go, the bar and
// corner layout for the scroll types against contents of known size, the
// wheel's "onscroll" sequences at and between the ends, touch drags that
// the drag scroll type lets through or holds, the kinetic release handed
// to the window, and its script rows.
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"

#include "ContainerScene_p.h"
#include "ScrollContainer_p.h"
#include "lumwidgets/Button/Cy_Button.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragScrollEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cy_container_test::ContainerScene;
using cy_container_test::ScrollContainer;
using cy_container_test::ScrollListener;
using Heard = std::vector<std::string>;

// A script handler that answers 7.
class Answering : public Cy_Object {
public:
    int32_t Heard(const Cy_Object*, Cy_Object* info)
    {
        heard += dynamic_cast<Cy_DragScrollEventInfo*>(info) ? 1 : 0;
        return 7;
    }
    int heard = 0;
};

class ContainerNc : public ContainerScene {
protected:
    void SetUp() override
    {
        ContainerScene::SetUp();
        container->SetPlatformGlobal(global.Get());
    }
    void TearDown() override
    {
        container->DestroyCanvas();
        container->OnDestroy();
        container.Release();
        listener.Release();
        ContainerScene::TearDown();
    }

    // Places the container at 10, 10 with the given size and lays it out.
    void Place(int width, int height)
    {
        ASSERT_GE(container->CreateCanvas(container.Get(), root.Get(), nullptr, Cy_Rect(10, 10, 10 + width, 10 + height),
                                          0, 0),
                  0);
        (void)container->OnCreated();
        // Created, the component stands where its position says.
        (void)container->MovePosition(Cy_Rect(10, 10, 10 + width, 10 + height));
        Relayout();
    }
    void Relayout()
    {
        container->asked.clear();
        (void)container->RecalcLayout(0);
    }
    Cy_ScrollBar* H() { return container->GetHScrollBar(); }
    Cy_ScrollBar* V() { return container->GetVScrollBar(); }
    // The corner is made from the push button class: anything else reads as none.
    Cy_Button* Corner() { return dynamic_cast<Cy_Button*>(container->GetResizeButton()); }
    static Cy_Rect RectOf(Cy_Component* control) { return control->GetCanvasRect(); }

    // A wheel message over the container.
    int Wheel(int delta, int lines)
    {
        CY_WINMSG_MOUSE_ARG record;
        record.size = sizeof record;
        record.code = CYWM_MOUSEWHEEL;
        record.target = container->GetComponentCanvas();
        record.buttons = 255;
        record.wheelDelta = delta;
        record.wheelLines = lines;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info = new Cy_WinMsgEventInfo(&record);
        return container->OnMouseWheel(record.target, info.Get());
    }
    // A touch message (2880 drag across, 2881 drag down, 2882 release) with
    // its values, as the touch tracking sends it.
    int Touch(uint32_t code, std::vector<Cy_Variant> values)
    {
        CY_WINMSG_CONTROL_ARG record;
        record.size = sizeof record;
        record.code = code;
        record.target = container->GetComponentCanvas();
        record.parameter = int32_t(values.size());
        record.arguments = values.empty() ? nullptr : values.data();
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info = new Cy_WinMsgEventInfo(&record);
        switch (code) {
        case 2880: return container->OnHTouchScroll(record.target, info.Get());
        case 2881: return container->OnVTouchScroll(record.target, info.Get());
        default: return container->OnKineticScroll(record.target, info.Get());
        }
    }
    int32_t PosOf(Cy_ScrollBar* bar)
    {
        Cy_ObjectPtrT<Cy_ScrollEventInfo> info = new Cy_ScrollEventInfo();
        (void)bar->GetScrollInfo(*info);
        return info->pos;
    }
    void Set(const char* property, const char* keyword)
    {
        ASSERT_EQ(container->SetProperty(Cy_XString(property), Cy_Variant(Cy_XString(keyword))), 0) << property;
    }

    Cy_ObjectPtrT<ScrollContainer> container = new ScrollContainer();
    Cy_ObjectPtrT<ScrollListener> listener = new ScrollListener();
};

TEST_F(ContainerNc, MakesTwoBarsAndACornerButtonAsHiddenNonClientControls)
{
    container->SetScrollTypeKeyword("none");
    Place(200, 150);
    ASSERT_NE(H(), nullptr);
    ASSERT_NE(V(), nullptr);
    ASSERT_NE(Corner(), nullptr);
    EXPECT_STREQ(H()->GetName(), "hscrollbar");
    EXPECT_STREQ(V()->GetName(), "vscrollbar");
    EXPECT_STREQ(Corner()->GetName(), "resizebutton");
    EXPECT_EQ(H()->GetDirection(), 1);
    EXPECT_EQ(V()->GetDirection(), 0);
    EXPECT_EQ(container->GetControlCount(), 3);
    for (Cy_Component* control : {static_cast<Cy_Component*>(H()), static_cast<Cy_Component*>(V()),
                                  static_cast<Cy_Component*>(Corner())}) {
        ASSERT_NE(control->GetComponentCanvas(), nullptr) << control->GetName();
        EXPECT_EQ(control->GetComponentCanvas()->GetParent(), container->GetComponentCanvas()) << control->GetName();
        EXPECT_EQ(control->GetStyleUseType(), 2) << control->GetName();
        // Scroll type none: nothing shows and nothing can be used.
        EXPECT_FALSE(control->IsVisible()) << control->GetName();
        EXPECT_FALSE(control->IsEnabled()) << control->GetName();
    }
    Relayout();
    EXPECT_EQ(container->asked, (std::vector<std::string>{"N"}));

    // Script reads the three controls.
    Cy_Variant read;
    ASSERT_EQ(container->GetProperty(Cy_XString("vscrollbar"), read), 0);
    EXPECT_EQ(read.Deref().ToObject(), V());

    const Cy_ObjectPtrT<Cy_ScrollBar> bar = V();
    container->DestroyCanvas();
    EXPECT_EQ(H(), nullptr);
    EXPECT_EQ(V(), nullptr);
    EXPECT_EQ(Corner(), nullptr);
    EXPECT_EQ(container->GetControlCount(), 0);
    EXPECT_EQ(bar->GetParentObject(), nullptr);
    // Without its controls the layout changes nothing.
    EXPECT_EQ(container->OnResetScrollBar(), -1);
}

TEST_F(ContainerNc, BarsAndCornerFollowTheScrollTypeAndTheContent)
{
    const Cy_Rect none;
    struct Case {
        const char* type;
        int width, height, contentWidth, contentHeight;
        Cy_Rect horizontal, vertical, corner;  // none: not shown
    };
    const Case cases[] = {
        // Only the height overflows at first; the vertical bar leaves 183
        // and the content is 190 wide, so the horizontal bar comes too,
        // both stop short of the corner and the button takes it.
        {"autoboth", 200, 150, 190, 400, {0, 133, 183, 150}, {183, 0, 200, 133}, {183, 133, 200, 150}},
        {"autoboth", 200, 150, 180, 400, none, {183, 0, 200, 150}, none},
        {"autoboth", 200, 150, 100, 100, none, none, none},
        {"autohorz", 200, 150, 500, 400, {0, 133, 200, 150}, none, none},
        {"fixedboth", 200, 150, 1, 1, {0, 133, 183, 150}, {183, 0, 200, 133}, {183, 133, 200, 150}},
        // Narrower than the bar: no vertical bar even though it is fixed.
        {"fixedvert", 10, 150, 1, 1, none, none, none},
        {"fixedvert", 200, 150, 1, 1, none, {183, 0, 200, 150}, none},
    };
    Place(200, 150);
    for (const Case& c : cases) {
        const std::string label = std::string(c.type) + " " + std::to_string(c.width) + " content " +
                                  std::to_string(c.contentWidth) + "x" + std::to_string(c.contentHeight);
        container->SetScrollTypeKeyword(c.type);
        container->contentWidth = c.contentWidth;
        container->contentHeight = c.contentHeight;
        (void)container->MovePosition(Cy_Rect(10, 10, 10 + c.width, 10 + c.height));
        Relayout();
        EXPECT_EQ(bool(H()->IsVisible()), !c.horizontal.IsEmpty()) << label;
        EXPECT_EQ(bool(V()->IsVisible()), !c.vertical.IsEmpty()) << label;
        EXPECT_EQ(bool(Corner()->IsVisible()), !c.corner.IsEmpty()) << label;
        if (!c.horizontal.IsEmpty()) {
            EXPECT_EQ(RectOf(H()), c.horizontal) << label;
        }
        if (!c.vertical.IsEmpty()) {
            EXPECT_EQ(RectOf(V()), c.vertical) << label;
        }
        if (!c.corner.IsEmpty()) {
            EXPECT_EQ(RectOf(Corner()), c.corner) << label;
        }
    }
}

TEST_F(ContainerNc, TheBarsTakeTheRangesTheContentAsksForAndTheNonClientRoom)
{
    container->contentWidth = 190;
    container->contentHeight = 400;
    Place(200, 150);
    Relayout();
    // Horizontal fits 200, vertical overflows 150; the horizontal range is
    // refreshed for 183 and asked again there; the last answers are for
    // the 183 x 133 that both bars leave.
    EXPECT_EQ(container->asked, (std::vector<std::string>{"H200", "V150", "H183", "H183", "H183", "V133"}));
    Cy_ObjectPtrT<Cy_ScrollEventInfo> h = new Cy_ScrollEventInfo(), v = new Cy_ScrollEventInfo();
    (void)H()->GetScrollInfo(*h);
    (void)V()->GetScrollInfo(*v);
    EXPECT_EQ(h->max, 190 - 183);
    EXPECT_EQ(v->max, 400 - 133);
    EXPECT_EQ(h->enabled, 1);
    EXPECT_EQ(v->enabled, 1);
    int left = -1, top = -1, right = -1, bottom = -1;
    EXPECT_EQ(container->GetNCSize(left, top, right, bottom), 1);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(right, 17);
    EXPECT_EQ(bottom, 17);

    // A content that fits leaves the fixed bar shown but disabled.
    container->SetScrollTypeKeyword("fixedvert");
    container->contentHeight = 10;
    Relayout();
    EXPECT_TRUE(V()->IsVisible());
    EXPECT_FALSE(V()->IsEnabled());
}

TEST_F(ContainerNc, TheWheelStepsTheVerticalBarAndTellsItsEnds)
{
    container->contentHeight = 250;  // range 0 .. 100, line 5
    Place(200, 150);
    listener->Listen(V());
    struct Case {
        int32_t pos;
        int delta, lines;
        int handled;
        int32_t after;
        Heard heard;
    };
    const Case cases[] = {
        {0, 120, 3, 0, 0, {"vscrollbar wheelfirstover 0"}},
        {90, -120, 2, 1, 100, {"vscrollbar wheeldown 100", "vscrollbar wheeldown 100", "vscrollbar wheellast 100"}},
        {100, -120, 1, 0, 100, {"vscrollbar wheellastover 100"}},
        {50, 240, 1, 1, 40, {"vscrollbar wheelup 40", "vscrollbar wheelup 40"}},
        {3, 120, 1, 1, 0, {"vscrollbar wheelup 0", "vscrollbar wheelup 0", "vscrollbar wheelfirst 0"}},
    };
    for (const Case& c : cases) {
        (void)V()->set_pos(Cy_Variant(c.pos));
        listener->heard.clear();
        EXPECT_EQ(Wheel(c.delta, c.lines), c.handled) << c.pos << " " << c.delta;
        EXPECT_EQ(listener->heard, c.heard) << c.pos << " " << c.delta;
        EXPECT_EQ(PosOf(V()), c.after) << c.pos << " " << c.delta;
    }
    // A disabled bar does not scroll.
    (void)V()->SetEnable(0);
    listener->heard.clear();
    EXPECT_EQ(Wheel(-120, 1), 0);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(ContainerNc, TouchDragsMoveOnlyTheDirectionsTheDragScrollTypeAllows)
{
    container->contentWidth = 400;
    container->contentHeight = 400;
    Place(200, 150);
    listener->Listen(H());
    listener->Listen(V());
    (void)H()->set_pos(Cy_Variant(50));
    (void)V()->set_pos(Cy_Variant(50));
    struct Case {
        const char* mode;
        const char* type;
        uint32_t code;
        int32_t movement, flags;
        int handled;
        int32_t hpos, vpos;
    };
    const Case cases[] = {
        // Not in scroll mode (and not a touch device): nothing moves.
        {"default", "both", 2880, -10, 0x001, 0, 50, 50},
        {"select", "both", 2881, -10, 0x010, 0, 50, 50},
        // "vert" ignores drags across.
        {"scroll", "vert", 2880, -10, 0x001, 0, 50, 50},
        {"scroll", "vert", 2881, -10, 0x010, 1, 50, 60},
        {"scroll", "horz", 2880, 20, 0x001, 1, 30, 60},
        // "both" holds the direction the other one dominates, yet counts
        // the step as handled; "all" moves it.
        {"scroll", "both", 2880, -10, 0x111, 1, 30, 60},
        {"scroll", "both", 2881, -10, 0x211, 1, 30, 60},
        {"scroll", "all", 2880, -10, 0x111, 1, 40, 60},
        // The kinetic timer's own steps (255) and the range's ends.
        {"scroll", "both", 2881, 1000, 255, 1, 40, 0},
        {"scroll", "none", 2881, -10, 0x010, 0, 40, 0},
    };
    for (const Case& c : cases) {
        Set("selectscrollmode", c.mode);
        Set("dragscrolltype", c.type);
        EXPECT_EQ(Touch(c.code, {Cy_Variant(c.movement), Cy_Variant(c.flags)}), c.handled)
            << c.mode << " " << c.type << " " << c.code << " " << c.flags;
        EXPECT_EQ(PosOf(H()), c.hpos) << c.mode << " " << c.type << " " << c.code << " " << c.flags;
        EXPECT_EQ(PosOf(V()), c.vpos) << c.mode << " " << c.type << " " << c.code << " " << c.flags;
    }
    // Each move reported as a set position; the component is dragging.
    EXPECT_EQ(listener->heard.back(), "vscrollbar none 0");
    EXPECT_EQ(container->touchScrollStatus, 121);
    // A message without values is not a step.
    Set("dragscrolltype", "both");
    EXPECT_EQ(Touch(2881, {}), 0);

    // The script hears every drag first; where the bar cannot move, its
    // answer is the message's.
    Cy_Variant event;
    ASSERT_EQ(container->GetProperty(Cy_XString("ondragscroll"), event), 0);
    const Cy_ObjectPtrT<Answering> script = new Answering();
    static_cast<Cy_EventObject*>(event.Deref().ToObject())->AddHandler(script.Get(),
                                                                      CyEventHandler(&Answering::Heard));
    EXPECT_EQ(Touch(2881, {Cy_Variant(-5), Cy_Variant(0x010)}), 1);
    (void)V()->SetEnable(0);
    EXPECT_EQ(Touch(2881, {Cy_Variant(-5), Cy_Variant(0x010)}), 7);
    EXPECT_EQ(script->heard, 2);
}

TEST_F(ContainerNc, AKineticReleaseHandsTheWindowTheVelocitiesItMayKeep)
{
    Place(200, 150);
    Cy_Canvas* canvas = container->GetComponentCanvas();
    Set("selectscrollmode", "select");
    EXPECT_EQ(Touch(2882, {Cy_Variant(3.0), Cy_Variant(-4.0), Cy_Variant(0x211)}), 0);
    EXPECT_EQ(window->GetKineticScrollCount(), 0u);

    Set("selectscrollmode", "scroll");
    EXPECT_EQ(Touch(2882, {Cy_Variant(3.0), Cy_Variant(-4.0)}), 1);  // without its flags: not a release
    EXPECT_EQ(window->GetKineticScrollCount(), 0u);

    struct Case {
        const char* type;
        int32_t flags;
        double vx, vy;
    };
    const Case cases[] = {{"both", 0x211, 3.0, 0.0}, {"both", 0x111, 0.0, -4.0}, {"all", 0x211, 3.0, -4.0}};
    for (const Case& c : cases) {
        Set("dragscrolltype", c.type);
        EXPECT_EQ(Touch(2882, {Cy_Variant(3.0), Cy_Variant(-4.0), Cy_Variant(c.flags)}), 1) << c.type;
        EXPECT_EQ(canvas->KineticVelocityX(), c.vx) << c.type << " " << c.flags;
        EXPECT_EQ(canvas->KineticVelocityY(), c.vy) << c.type << " " << c.flags;
        // Listed once however many releases come.
        EXPECT_EQ(window->GetKineticScrollCount(), 1u);
    }
}

TEST_F(ContainerNc, TheThumbsShowOnlyWhileTheContainerIsEnabled)
{
    container->contentWidth = 400;
    container->contentHeight = 400;
    Place(200, 150);
    ASSERT_TRUE(V()->GetTrackBar()->IsVisible());
    (void)container->SetEnable(0);
    EXPECT_FALSE(H()->GetTrackBar()->IsVisible());
    EXPECT_FALSE(V()->GetTrackBar()->IsVisible());
    // A layout of a disabled container leaves its controls disabled.
    Relayout();
    EXPECT_FALSE(V()->IsEnabled());
    EXPECT_FALSE(Corner()->IsEnabled());
    (void)container->SetEnable(1);
    Relayout();
    EXPECT_TRUE(H()->GetTrackBar()->IsVisible());
    EXPECT_TRUE(V()->GetTrackBar()->IsVisible());
    EXPECT_TRUE(V()->IsEnabled());
    EXPECT_TRUE(Corner()->IsEnabled());
}

TEST_F(ContainerNc, TheScrollTypeKeywordLaysOutAgain)
{
    container->contentWidth = 400;
    Place(200, 150);
    EXPECT_TRUE(H()->IsVisible());
    Cy_Variant read;
    ASSERT_EQ(container->get_scrolltype(read), 0);
    EXPECT_STREQ(read.ToString().GetString(), "autoboth");
    ASSERT_EQ(container->set_scrolltype(Cy_Variant(Cy_XString("none"))), 0);
    EXPECT_FALSE(H()->IsVisible());
    ASSERT_EQ(container->get_scrolltype(read), 0);
    EXPECT_STREQ(read.ToString().GetString(), "none");
    ASSERT_EQ(container->set_scrolltype(Cy_Variant(Cy_XString("fixedboth"))), 0);
    EXPECT_TRUE(H()->IsVisible());
    EXPECT_TRUE(V()->IsVisible());
    EXPECT_TRUE(Corner()->IsVisible());
}

// A container that notes its layout stages and bar resets.
class StagedNc : public ScrollContainer {
public:
    int32_t OnRecalcClient() override { return Note("client"); }
    int32_t OnRecalcNC() override { return Note("nc"); }
    int32_t OnRecalcControls() override { return Note("controls"); }
    int32_t OnResetTitleBar() override { return Note("title"); }
    int32_t OnResetMenuBar() override { return Note("menu"); }
    int32_t OnResetButtonBar() override { return Note("button"); }
    int32_t OnResetStatusBar() override { return Note("status"); }
    int32_t OnResetScrollBar() override
    {
        (void)Note("scroll");
        return ScrollContainer::OnResetScrollBar();
    }
    std::vector<std::string> stages;

private:
    int32_t Note(const char* stage)
    {
        stages.push_back(stage);
        return 0;
    }
};

TEST(ContainerNcStages, TheNonClientBarsAreLaidOutBetweenTheNonClientPartAndTheControls)
{
    const Cy_ObjectPtrT<StagedNc> staged = new StagedNc();
    EXPECT_EQ(staged->OnRecalcLayout(), 0);
    EXPECT_EQ(staged->stages, (std::vector<std::string>{"client", "nc", "title", "menu", "button", "status", "scroll",
                                                        "controls"}));
    // Without its controls the bars' layout changes nothing.
    EXPECT_EQ(staged->ScrollContainer::OnResetScrollBar(), -1);
}

TEST_F(ContainerNc, AnswersItsRowsAndKeywords)
{
    struct Row {
        const char* name;
        int32_t typeCode, category, level;
        uint32_t flags;
        const char* help;
        bool writable;
    };
    const Row rows[] = {
        {"selectscrollmode", 21, 8, 1, 0, "SelectScrollmode Property", true},
        {"dragscrolltype", 21, 8, 1, 0, "DragScrollType Property", true},
        {"hscrollbar", 100, 20, 1, 0x4020, "HorizentalScrollbar Property", false},
        {"vscrollbar", 100, 20, 1, 0x4020, "VerticalScrollbar Property", false},
        {"resizebutton", 100, 20, 0, 0x4020, "ResizeButton Property", false},
        {"onmousewheel", 37, 6, 0, 0x1000, "onmousewheel(obj:Object,e:lumetra.MouseWheelEventInfo)", false},
        {"ondragscroll", 37, 6, 0, 0x1000, "ondragscroll(obj:Object,e:lumetra.DragScrollEventInfo)", false},
    };
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const Row& r = rows[i];
        _MAP_OBJPROP_INFO* row = container->FindObjPropInfo(r.name);
        ASSERT_NE(row, nullptr) << r.name;
        EXPECT_EQ(row, container->GetObjPropInfo(i)) << r.name;  // own rows first, in order
        EXPECT_EQ(row->info.typeCode, r.typeCode) << r.name;
        EXPECT_EQ(row->info.category, r.category) << r.name;
        EXPECT_EQ(row->info.designFlag, r.level) << r.name;
        EXPECT_EQ(row->info.flags, r.flags) << r.name;
        EXPECT_STREQ(row->info.helpText, r.help) << r.name;
        EXPECT_EQ(row->info.setter.byValue != nullptr, r.writable) << r.name;
    }
    // The base's padding row follows.
    EXPECT_EQ(container->FindObjPropInfo("padding"), container->GetObjPropInfo(7));

    struct Keyword {
        const char* property;
        const char* written;
        const char* read;
        int32_t value;
    };
    const Keyword keywords[] = {
        {"selectscrollmode", "scroll", "scroll", 2},
        {"selectscrollmode", "bogus", "default", 0},
        {"dragscrolltype", "all", "all", 4},
        {"dragscrolltype", "bogus", "both", 3},
    };
    for (const Keyword& k : keywords) {
        Set(k.property, k.written);
        Cy_Variant read;
        ASSERT_EQ(container->GetProperty(Cy_XString(k.property), read), 0);
        EXPECT_STREQ(read.Deref().ToString().GetString(), k.read) << k.property << " " << k.written;
        const int32_t held = std::string(k.property) == "selectscrollmode" ? container->GetSelectScrollMode()
                                                                            : container->GetDragScrollType();
        EXPECT_EQ(held, k.value) << k.property << " " << k.written;
    }
    // The drag-scroll event is made and named on first read.
    Cy_Variant event;
    ASSERT_EQ(container->GetProperty(Cy_XString("ondragscroll"), event), 0);
    ASSERT_NE(event.Deref().ToObject(), nullptr);
    EXPECT_STREQ(event.Deref().ToObject()->GetName(), "ondragscroll");
    EXPECT_EQ(container->GetObjStatusMapCount(), 5);
    EXPECT_NE(container->FindObjStatusInfo("mousemove"), nullptr);
}

}  // namespace
