// The Form's scrolling: the bars its scroll type and contents choose, the
// ranges it measures, the wheel's scroll notices, control-arrow steps,
// zoom, touch drags, the bars moving the canvas and the layout
// recalculation after the contents change; a scene of the bars as drawn.
#include "tests/Form/FormScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Display/Cy_Step.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

#include <gtest/gtest.h>


using namespace lum_form_test;

namespace {

// Notes the type text of each scroll notice a bar gives.
class ScrollTypes : public Cy_Object {
public:
    explicit ScrollTypes(std::vector<std::string>* log) : m_log(log) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        if (auto* scroll = dynamic_cast<Cy_ScrollEventInfo*>(info))
            m_log->push_back(std::to_string(scroll->code) + " " + scroll->type);
        return 0;
    }

private:
    std::vector<std::string>* m_log;
};

std::string Box(int width, int height)
{
    return R"(<Button id="box" left="0" top="0" width=")" + std::to_string(width) + R"(" height=")" +
           std::to_string(height) + R"(" text="x" background="#3366cc"/>)";
}

struct Shown {
    bool h, v, corner;
    bool operator==(const Shown&) const = default;
};

}  // namespace

class FormScroll : public FormScene {
protected:
    Shown Bars() const
    {
        return {form->GetHScrollBar()->IsVisible() != 0, form->GetVScrollBar()->IsVisible() != 0,
                form->GetResizeButton()->IsVisible() != 0};
    }
    void HearScrolls(Cy_ScrollBar* bar)
    {
        Cy_Variant value;
        ASSERT_EQ(bar->GetProperty(Cy_XString("onscroll"), value), 0);
        auto* event = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        ASSERT_NE(event, nullptr);
        m_types = new ScrollTypes(&notices);
        event->AddHandler(m_types.Get(), CyEventHandler(&ScrollTypes::Handle));
    }
    static Cy_ObjectPtrT<Cy_WinMsgEventInfo> KeyInfo(CY_WINMSG_KEY_ARG& key, int vk, int keys)
    {
        key.size = sizeof(key);
        key.code = CYWM_KEYDOWN;
        key.virtualKey = vk;
        key.keys = keys;
        return Cy_ObjectPtrT<Cy_WinMsgEventInfo>(new Cy_WinMsgEventInfo(&key));
    }
    std::vector<std::string> notices;

private:
    Cy_ObjectPtrT<ScrollTypes> m_types;
};

// The scroll types against the contents, on a form of 200 x 100.
TEST_F(FormScroll, TheScrollTypeAndTheContentsChooseTheBars)
{
    struct Case {
        const char* type;
        int width, height;  // of the contents
        Shown shown;
        bool hEnabled, vEnabled;
    };
    const Case cases[] = {
        // 10 pixels wider: the horizontal bar; its height then makes the
        // contents (90 high) taller than the 83 left, so the vertical one
        // too, and the button fills the corner.
        {"autoboth", 210, 90, {true, true, true}, true, true},
        {"autoboth", 210, 50, {true, false, false}, true, false},
        {"autoboth", 100, 50, {false, false, false}, false, false},
        // A bar that does not show is still enabled when its direction
        // does not fit.
        {"autovert", 400, 50, {false, false, false}, true, false},
        {"autohorz", 400, 300, {true, false, false}, true, true},
        // Always shown, but disabled while the contents fit.
        {"fixedvert", 100, 50, {false, true, false}, false, false},
        {"fixedboth", 100, 50, {true, true, true}, false, false},
        {"alwaysvert", 400, 50, {true, true, true}, true, false},
    };
    for (const Case& c : cases) {
        Build(200, 100, Box(c.width, c.height), std::string("scrollbars=\"") + c.type + "\"");
        EXPECT_EQ(Bars(), c.shown) << c.type << " " << c.width << "x" << c.height;
        EXPECT_EQ(form->GetHScrollBar()->IsEnabled() != 0, c.hEnabled) << c.type;
        EXPECT_EQ(form->GetVScrollBar()->IsEnabled() != 0, c.vEnabled) << c.type;
        TearDown();
        SetUp();
    }
}

// "none" shows no bar but still keeps both ranges.
TEST_F(FormScroll, NoneShowsNoBarButKeepsTheRanges)
{
    Build(200, 100, Box(400, 300), R"(scrollbars="none")");
    EXPECT_EQ(Bars(), (Shown{false, false, false}));
    EXPECT_EQ(form->GetHScrollBar()->GetScrollEventInfo()->max, 200);
    EXPECT_EQ(form->GetVScrollBar()->GetScrollEventInfo()->max, 200);
    EXPECT_FALSE(form->GetHScrollBar()->IsEnabled());
    EXPECT_FALSE(form->GetVScrollBar()->IsEnabled());
}

TEST_F(FormScroll, TheBarsAndTheCornerAreLaidOutAlongTheEdges)
{
    Build(200, 100, Box(210, 90));
    EXPECT_EQ(form->GetVScrollBar()->GetRect(), Cy_Rect(183, 0, 200, 83));
    EXPECT_EQ(form->GetHScrollBar()->GetRect(), Cy_Rect(0, 83, 183, 100));
    EXPECT_EQ(form->GetResizeButton()->GetRect(), Cy_Rect(183, 83, 200, 100));
    int l = 0, t = 0, r = 0, b = 0;
    ASSERT_EQ(form->GetNCSize(l, t, r, b), 1);
    EXPECT_EQ(r, 17);
    EXPECT_EQ(b, 17);
    Cy_ScrollEventInfo* h = form->GetHScrollBar()->GetScrollEventInfo();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->max, 210 - 183);
    EXPECT_EQ(h->page, 183);
    EXPECT_EQ(h->line, 183 / 5);
}

// A client 2 pixels wide or less never shows the vertical bar.
TEST_F(FormScroll, ANarrowClientShowsNoVerticalBar)
{
    Build(2, 100, Box(400, 300), R"(scrollbars="fixedboth")");
    EXPECT_FALSE(form->GetVScrollBar()->IsVisible());
}

TEST_F(FormScroll, TheRangesOfAClient)
{
    Build(200, 100, Box(400, 300));
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> record(new Cy_ScrollEventInfo());
    // A client 4 pixels wide still steps a line of 1.
    Cy_Rect narrow(0, 0, 4, 50);
    record->pos = 0;
    EXPECT_EQ(form->CheckHScroll(narrow, *record), 1);
    EXPECT_EQ(record->line, 1);
    EXPECT_EQ(record->min, 0);
    EXPECT_EQ(record->max, 396);
    EXPECT_EQ(record->view, 4);
    // Contents that fit leave nothing to scroll.
    Cy_Rect wide(0, 0, 500, 400);
    EXPECT_EQ(form->CheckVScroll(wide, *record), 0);
    EXPECT_EQ(record->max, 0);
    EXPECT_EQ(record->pos, 0);
}

// Scrolled to the far right, shrinking the contents brings the position
// down to extent - width, and the canvas follows.
TEST_F(FormScroll, ShrinkingWhileScrolledRightKeepsTheEnd)
{
    Build(200, 100, Box(400, 50), R"(scrollbars="autohorz")");
    Cy_ScrollBar* h = form->GetHScrollBar();
    ASSERT_TRUE(h->IsVisible());
    ASSERT_EQ(h->set_pos(Cy_Variant(int32_t(200))), 0);
    EXPECT_EQ(form->GetComponentCanvas()->GetHScrollPos(), 200);
    ASSERT_EQ(Get<Cy_Button>("box")->SetProperty(Cy_XString("width"), Cy_Variant(Cy_XString("300"))), 0);
    (void)form->RecalcLayout(4);
    EXPECT_EQ(h->GetScrollEventInfo()->pos, 100);
    EXPECT_EQ(form->GetComponentCanvas()->GetHScrollPos(), 100);
}

// A bar's scroll fires the form's onhscroll and moves its canvas.
TEST_F(FormScroll, ABarScrollsTheCanvasAndTellsTheForm)
{
    Build(200, 100, Box(400, 300));
    ListenFormEvent({"onvscroll", "onhscroll"});
    ASSERT_EQ(form->GetVScrollBar()->set_pos(Cy_Variant(int32_t(40))), 0);
    EXPECT_EQ(form->GetComponentCanvas()->GetVScrollPos(), 40);
    ASSERT_EQ(form->GetHScrollBar()->set_pos(Cy_Variant(int32_t(30))), 0);
    EXPECT_EQ(form->GetComponentCanvas()->GetHScrollPos(), 30);
    EXPECT_EQ(Events(), (std::vector<std::string>{"onvscroll", "onhscroll"}));
    EXPECT_EQ(log[0].sender, form.Get());
}

// The wheel over the vertical range: the notices it gives at each end.
TEST_F(FormScroll, TheWheelsNoticesAtTheEnds)
{
    Build(200, 100, Box(100, 300), R"(scrollbars="autovert")");
    Cy_ScrollBar* v = form->GetVScrollBar();
    ASSERT_TRUE(v->IsVisible());
    HearScrolls(v);
    const int32_t max = v->GetScrollEventInfo()->max;
    const int32_t line = v->GetScrollEventInfo()->line;
    ASSERT_GT(max, 3 * line);
    struct Case {
        const char* name;
        int32_t from;
        int delta;
        std::vector<std::string> heard;
        int32_t to;
    };
    const std::vector<Case> cases = {
        {"down at the bottom", max, -120, {"34 wheellastover"}, max},
        {"up at the top", 0, 120, {"33 wheelfirstover"}, 0},
        {"up onto the top", line, 120, {"22 wheelup", "31 wheelfirst"}, 0},
        {"down onto the bottom", max - line, -120, {"21 wheeldown", "32 wheellast"}, max},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(v->set_pos(Cy_Variant(c.from)), 0);
        notices.clear();
        plat::headless::MouseWheel(100, 50, c.delta);
        Pump();
        EXPECT_EQ(notices, c.heard) << c.name;
        EXPECT_EQ(v->GetScrollEventInfo()->pos, c.to) << c.name;
    }
}

// Ctrl+Right steps the horizontal bar one line ("linedown"); with that bar
// hidden it does nothing.
TEST_F(FormScroll, ControlArrowsStepTheVisibleBar)
{
    Build(200, 100, Box(400, 50), R"(scrollbars="autohorz")");
    Cy_ScrollBar* h = form->GetHScrollBar();
    HearScrolls(h);
    const int32_t line = h->GetScrollEventInfo()->line;
    CY_WINMSG_KEY_ARG key;
    auto info = KeyInfo(key, 39, CY_KEY_CTRL);
    (void)form->OnKeyDown(form->GetComponentCanvas(), info.Get());
    EXPECT_EQ(notices, std::vector<std::string>{"2 linedown"});
    EXPECT_EQ(h->GetScrollEventInfo()->pos, line);
    EXPECT_EQ(key.reserved, 1);
    notices.clear();
    CY_WINMSG_KEY_ARG back;
    auto info2 = KeyInfo(back, 37, CY_KEY_CTRL);
    (void)form->OnKeyDown(form->GetComponentCanvas(), info2.Get());
    EXPECT_EQ(notices, std::vector<std::string>{"1 lineup"});
    EXPECT_EQ(h->GetScrollEventInfo()->pos, 0);
    // Without Ctrl, or vertically with no vertical bar, nothing moves.
    notices.clear();
    CY_WINMSG_KEY_ARG plain, down;
    auto info3 = KeyInfo(plain, 39, 0);
    auto info4 = KeyInfo(down, 40, CY_KEY_CTRL);
    (void)form->OnKeyDown(form->GetComponentCanvas(), info3.Get());
    (void)form->OnKeyDown(form->GetComponentCanvas(), info4.Get());
    EXPECT_TRUE(notices.empty());
}

TEST_F(FormScroll, ControlRightWithTheBarHiddenDoesNothing)
{
    Build(200, 100, Box(100, 50));
    HearScrolls(form->GetHScrollBar());
    CY_WINMSG_KEY_ARG key;
    auto info = KeyInfo(key, 39, CY_KEY_CTRL);
    (void)form->OnKeyDown(form->GetComponentCanvas(), info.Get());
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(key.reserved, 0);
}

// Zooming from 100 to 200 around x = 50 at position 0 moves to 50.
TEST_F(FormScroll, ZoomKeepsThePointInPlace)
{
    Build(200, 100, Box(800, 50), R"(scrollbars="autohorz")");
    Cy_ScrollBar* h = form->GetHScrollBar();
    ASSERT_TRUE(h->IsVisible());
    form->AutoScrollByZoom(100, 200, 50, 0);
    EXPECT_EQ(h->GetScrollEventInfo()->pos, 50);
    form->AutoScrollByZoom(0, 200, 50, 0);
    EXPECT_EQ(h->GetScrollEventInfo()->pos, 50);
}

// With "dragscrolltype" "vert" a sideways drag does nothing.
TEST_F(FormScroll, ADragScrollTypeLimitsTouchScrolling)
{
    Build(200, 100, Box(400, 300), R"(selectscrollmode="scroll" dragscrolltype="vert")");
    CY_WINDOW_MESSAGE_ARGUMENT touch;
    touch.code = 2880;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&touch));
    EXPECT_EQ(form->OnHTouchScroll(form->GetComponentCanvas(), info.Get()), 0);
    EXPECT_EQ(form->GetHScrollBar()->GetScrollEventInfo()->pos, 0);
}

// Contents that grow after the layout get their bars at the next
// recalculation (resetScroll).
TEST_F(FormScroll, ResetScrollRecalculatesTheBars)
{
    Build(200, 100, Box(100, 50));
    EXPECT_EQ(Bars(), (Shown{false, false, false}));
    ASSERT_EQ(Get<Cy_Button>("box")->SetProperty(Cy_XString("height"), Cy_Variant(Cy_XString("400"))), 0);
    Cy_Variant result;
    ASSERT_EQ(form->CallMethod(Cy_XString("resetScroll"), nullptr, 0, result), 0);
    EXPECT_EQ(Bars(), (Shown{false, true, false}));
    EXPECT_EQ(form->RecalcScrollBars(), 0);
}

class FormScrollPaint : public FormScene {};

TEST_F(FormScrollPaint, BothBarsAndTheCorner)
{
    Build(200, 100,
          R"(<Button id="box" left="10" top="10" width="300" height="200" text="wide" background="#3366cc" )"
          R"(color="#ffffff" font="12 Dejavu Sans"/>)");
    // The bars dressed as a theme would dress them.
    auto dress = [](Cy_Component* part, const char* background) {
        ASSERT_NE(part, nullptr);
        (void)part->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(background)));
        (void)part->SetProperty(Cy_XString("border"), Cy_Variant(Cy_XString("1px solid #5a6470")));
    };
    for (Cy_ScrollBar* bar : {form->GetHScrollBar(), form->GetVScrollBar()}) {
        (void)bar->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#e8eaee")));
        dress(bar->GetDecButton(), "#c8ccd2");
        dress(bar->GetIncButton(), "#c8ccd2");
        dress(bar->GetTrackBar(), "#7a8594");
    }
    dress(form->GetResizeButton(), "#d0d4da");
    ASSERT_EQ(form->GetHScrollBar()->set_pos(Cy_Variant(int32_t(60))), 0);
    ASSERT_EQ(form->GetVScrollBar()->set_pos(Cy_Variant(int32_t(40))), 0);
    PaintAll();
    ExpectFormScene(Presented(), "form-scrollbars");
}

// A child moved out past the contents' edge brings the bars up at once; a
// move inside them changes nothing.
TEST_F(FormScroll, AChildMovingOutRecalculatesTheBars)
{
    Build(200, 100, Box(100, 50));
    auto* box = Get<Cy_Button>("box");
    (void)box->MovePosition(Cy_Rect(0, 0, 150, 50));
    EXPECT_EQ(form->OnMoveChildPosition(box), 0);
    EXPECT_FALSE(form->GetHScrollBar()->IsVisible());
    (void)box->MovePosition(Cy_Rect(0, 0, 300, 50));
    EXPECT_EQ(form->OnMoveChildPosition(box), 0);
    EXPECT_TRUE(form->GetHScrollBar()->IsVisible());
    EXPECT_EQ(form->OnMoveChildPosition(form->GetHScrollBar()), 0);
    EXPECT_EQ(form->OnMoveChildPosition(nullptr), 0);
}

// Scrolling a component into view brings its far edge in, then its near
// edge back.
TEST_F(FormScroll, AComponentIsScrolledIntoView)
{
    Build(200, 100,
          R"(<Button id="near" left="10" top="10" width="50" height="24" text="n"/>)"
          R"(<Button id="far" left="300" top="10" width="50" height="24" text="f"/>)");
    Cy_ScrollBar* h = form->GetHScrollBar();
    ASSERT_TRUE(h->IsVisible());
    EXPECT_EQ(form->ResetScrollPos(Get<Cy_Button>("far")), 0);
    EXPECT_EQ(h->GetScrollEventInfo()->pos, 150);
    EXPECT_EQ(form->ResetScrollPos(Get<Cy_Button>("near")), 0);
    EXPECT_EQ(h->GetScrollEventInfo()->pos, 0);
}

// Hidden and shown again, the form shows the bars its contents need and
// no others.
TEST_F(FormScroll, ShownAgainTheFormKeepsItsBars)
{
    Build(200, 100, Box(400, 50), R"(scrollbars="autoboth")");
    ASSERT_EQ(Bars(), (Shown{true, false, false}));
    (void)form->SetVisible(0);
    Pump();
    (void)form->SetVisible(1);
    Pump();
    EXPECT_EQ(Bars(), (Shown{true, false, false}));
    EXPECT_FALSE(form->GetStepControlPart()->IsVisible());
}

// Disabled and enabled again, a bar the contents do not need stays
// disabled.
TEST_F(FormScroll, EnabledAgainTheFormKeepsAnUnneededBarDisabled)
{
    Build(200, 100, Box(100, 50), R"(scrollbars="fixedvert")");
    Cy_ScrollBar* v = form->GetVScrollBar();
    ASSERT_TRUE(v->IsVisible());
    ASSERT_FALSE(v->IsEnabled());
    (void)form->SetEnable(0);
    Pump();
    (void)form->SetEnable(1);
    Pump();
    EXPECT_TRUE(v->IsVisible());
    EXPECT_FALSE(v->IsEnabled());
}
