// The scroll bar on a headless window: its parts laid out for its size and
// range, the "onscroll" sequences of line, page and shaft steps, of a
// press held on a button (driven by the window's timers on the virtual
// clock), of dragging the track bar past its end and back, of setting the
// position from script; the range owners set and read; and what it does
// not do: keys and right presses fire nothing.
#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "ScrollBarScene_p.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

std::string Text(const Cy_Rect& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

using cy_scrollbar_test::ScrollBarScene;
using Events = std::vector<std::string>;

bool Same(const Cy_Rect& a, const Cy_Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class ScrollBar : public ScrollBarScene {
protected:
    // The bar's place on the window: a point of its client area, for
    // injected input.
    static Cy_Point OnWindow(Cy_ScrollBar* bar, int x, int y) { return bar->Component2Window(Cy_Point(x, y)); }

    void Press(Cy_ScrollBar* bar, int x, int y)
    {
        const Cy_Point at = OnWindow(bar, x, y);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseDown(at.x, at.y);
        Pump();
    }
    void MoveTo(Cy_ScrollBar* bar, int x, int y)
    {
        const Cy_Point at = OnWindow(bar, x, y);
        plat::headless::MouseMove(at.x, at.y);
        Pump();
    }
    void Release(Cy_ScrollBar* bar, int x, int y)
    {
        const Cy_Point at = OnWindow(bar, x, y);
        plat::headless::MouseUp(at.x, at.y);
        Pump();
    }
};

TEST_F(ScrollBar, LaysOutButtonsShaftAndTrackBarForItsRange)
{
    // 17 wide, 234 high: a shaft of 200 between two square buttons.
    Cy_ScrollBar* bar = Place(Cy_Rect(10, 10, 27, 244), CY_SCROLLBAR_VERT, 0, 100, 50);
    EXPECT_TRUE(Same(PartRect(bar->GetDecButton()), Cy_Rect(0, 0, 17, 17))) << Text(PartRect(bar->GetDecButton()));
    EXPECT_TRUE(Same(PartRect(bar->GetIncButton()), Cy_Rect(0, 217, 17, 234))) << Text(PartRect(bar->GetIncButton()));
    EXPECT_TRUE(Same(bar->GetShaftRect(), Cy_Rect(0, 17, 17, 217))) << Text(bar->GetShaftRect());
    // View 10 of 0..100: 200 * 10 / 110 = 18 long, (200 - 18) * 50 / 100 =
    // 91 below the shaft's top.
    const Cy_Rect track = PartRect(bar->GetTrackBar());
    EXPECT_TRUE(Same(track, Cy_Rect(0, 17 + 91, 17, 17 + 91 + 18))) << Text(track);
    EXPECT_TRUE(bar->GetTrackBar()->IsVisible());

    // View 1: 1.8 long by the share, held to the least size 10.
    Cy_ObjectPtrT<Cy_ScrollEventInfo> range(new Cy_ScrollEventInfo());
    bar->GetScrollInfo(*range);
    range->view = 1;
    bar->SetScrollInfo(*range);
    EXPECT_EQ(PartRect(bar->GetTrackBar()).Height(), 10);

    // A shaft of 17 (the bar's thickness) holds no track bar.
    Cy_ScrollBar* stubby = Place(Cy_Rect(40, 10, 57, 61), CY_SCROLLBAR_VERT, 0, 100, 50);
    EXPECT_EQ(stubby->GetShaftRect().Height(), 17);
    EXPECT_TRUE(PartRect(stubby->GetTrackBar()).IsEmpty()) << Text(PartRect(stubby->GetTrackBar()));

    // Horizontal, 30 wide with both buttons 20: each shrinks to 15 and the
    // shaft is gone.
    Cy_ScrollBar* narrow = Place(Cy_Rect(10, 260, 40, 277), CY_SCROLLBAR_HORZ, 0, 100, 0);
    ASSERT_EQ(narrow->SetProperty(Cy_XString("decbtnsize"), Cy_Variant(Cy_XString("20"))), 0);
    ASSERT_EQ(narrow->SetProperty(Cy_XString("incbtnsize"), Cy_Variant(Cy_XString("20"))), 0);
    (void)narrow->RecalcLayout(4);
    EXPECT_TRUE(Same(PartRect(narrow->GetDecButton()), Cy_Rect(0, 0, 15, 17))) << Text(PartRect(narrow->GetDecButton()));
    EXPECT_TRUE(Same(PartRect(narrow->GetIncButton()), Cy_Rect(15, 0, 30, 17))) << Text(PartRect(narrow->GetIncButton()));
    EXPECT_EQ(narrow->GetShaftRect().Width(), 0);
}

TEST_F(ScrollBar, LineAndPageStepsReportEachChangeAndTheEnds)
{
    Cy_ScrollBar* bar = Place(Cy_Rect(10, 10, 27, 244), CY_SCROLLBAR_VERT, 0, 100, 98);
    Cy_ObjectPtrT<Cy_ScrollEventInfo> range(new Cy_ScrollEventInfo());
    bar->GetScrollInfo(*range);
    range->line = 5;
    bar->SetScrollInfo(*range);

    struct Step {
        const char* what;
        int32_t (Cy_ScrollBar::*click)(Cy_MouseEventInfo*);
        Events heard;
        std::vector<int32_t> codes;
        int32_t pos;
    };
    const Step steps[] = {
        {"down from 98 by 5 reaches max", &Cy_ScrollBar::ClickDown, {"linedown 100", "last 100"}, {2, 32}, 100},
        {"down again: only lastover", &Cy_ScrollBar::ClickDown, {"lastover 100"}, {34}, 100},
        {"up by 5", &Cy_ScrollBar::ClickUp, {"lineup 95"}, {1}, 95},
        {"page up by 3", &Cy_ScrollBar::ClickPageUp, {"pageup 92"}, {3}, 92},
        {"page down by 3", &Cy_ScrollBar::ClickPageDown, {"pagedown 95"}, {4}, 95},
    };
    for (const Step& step : steps) {
        EXPECT_EQ((bar->*step.click)(nullptr), 0) << step.what;
        EXPECT_EQ(recorder->codes, step.codes) << step.what;
        EXPECT_EQ(recorder->Take(), step.heard) << step.what;
        Cy_Variant pos;
        ASSERT_EQ(bar->GetProperty(Cy_XString("pos"), pos), 0);
        EXPECT_EQ(pos.Deref().ToInt32(), step.pos) << step.what;
    }

    // Line -1: the directional steps apply; down to min and past it.
    bar->GetScrollInfo(*range);
    range->line = -1;
    range->lineUp = 60;
    range->lineDown = 2;
    bar->SetScrollInfo(*range);
    EXPECT_EQ(bar->ClickUp(nullptr), 0);
    EXPECT_EQ(recorder->Take(), (Events{"lineup 35"}));
    EXPECT_EQ(bar->ClickUp(nullptr), 0);
    EXPECT_EQ(recorder->codes.size(), 2u);
    EXPECT_EQ(recorder->codes[0], 1);
    EXPECT_EQ(recorder->codes[1], 31);
    EXPECT_EQ(recorder->Take(), (Events{"lineup 0", "first 0"}));
    EXPECT_EQ(bar->ClickUp(nullptr), 0);
    EXPECT_EQ(recorder->codes, (std::vector<int32_t>{33}));
    EXPECT_EQ(recorder->Take(), (Events{"firstover 0"}));
    EXPECT_EQ(bar->ClickDown(nullptr), 0);
    EXPECT_EQ(recorder->Take(), (Events{"linedown 2"}));

    // A horizontal bar names its steps by their sides.
    Cy_ScrollBar* across = Place(Cy_Rect(10, 260, 210, 277), CY_SCROLLBAR_HORZ, 0, 10, 5);
    (void)across->ClickDown(nullptr);
    (void)across->ClickUp(nullptr);
    (void)across->ClickPageDown(nullptr);
    (void)across->ClickPageUp(nullptr);
    EXPECT_EQ(recorder->Take(), (Events{"lineright 6", "lineleft 5", "pageright 8", "pageleft 5"}));

    // A shaft step with the pointer off the bar, or without a pointer,
    // changes nothing.
    CY_WINDOW_MESSAGE_ARGUMENT bare;
    Cy_ObjectPtrT<Cy_MouseEventInfo> pointless(new Cy_MouseEventInfo(&bare));
    EXPECT_EQ(bar->ClickShaft(pointless.Get()), 0);
    CY_WINMSG_MOUSE_ARG away;
    away.size = sizeof(CY_WINMSG_MOUSE_ARG);
    away.x = 390;
    away.y = 290;
    Cy_ObjectPtrT<Cy_MouseEventInfo> off(new Cy_MouseEventInfo(&away));
    EXPECT_EQ(bar->ClickShaft(off.Get()), 0);
    EXPECT_TRUE(recorder->Take().empty());

    // A disabled bar takes no step and tells nothing.
    (void)bar->SetEnable(0);
    EXPECT_EQ(bar->ClickDown(nullptr), -1);
    EXPECT_EQ(bar->ClickShaft(nullptr), -1);
    EXPECT_TRUE(recorder->Take().empty());
}

TEST_F(ScrollBar, PressesOnTheButtonsStepAndAHeldPressRepeats)
{
    Cy_ScrollBar* bar = Place(Cy_Rect(10, 10, 27, 244), CY_SCROLLBAR_VERT, 0, 100, 0);
    // A press on the increment button steps at once, again after the hold
    // delay (500 ms) and then every 50 ms, until released.
    Press(bar, 8, 225);
    EXPECT_EQ(recorder->Take(), (Events{"linedown 1"}));
    plat::headless::AdvanceClock(499);
    Pump();
    EXPECT_EQ(recorder->Take(), Events{});
    plat::headless::AdvanceClock(1);
    Pump();
    EXPECT_EQ(recorder->Take(), (Events{"linedown 2"}));
    plat::headless::AdvanceClock(50);
    Pump();
    plat::headless::AdvanceClock(50);
    Pump();
    EXPECT_EQ(recorder->Take(), (Events{"linedown 3", "linedown 4"}));
    // Held with the pointer slid off the button: no step until it is back
    // (each move starts the hold delay again).
    MoveTo(bar, 8, 150);
    plat::headless::AdvanceClock(500);
    Pump();
    EXPECT_EQ(recorder->Take(), Events{});
    MoveTo(bar, 8, 225);
    plat::headless::AdvanceClock(500);
    Pump();
    EXPECT_EQ(recorder->Take(), (Events{"linedown 5"}));
    Release(bar, 8, 225);
    plat::headless::AdvanceClock(500);
    Pump();
    EXPECT_EQ(recorder->Take(), Events{});
    // The decrement button steps back.
    Press(bar, 8, 5);
    Release(bar, 8, 5);
    EXPECT_EQ(recorder->Take(), (Events{"lineup 4"}));
    // A press held on the shaft above the thumb pages up; once the thumb
    // has come under the pointer each repeat tells the info's last kind
    // again without moving.
    (void)bar->SetProperty(Cy_XString("pos"), Cy_Variant(int32_t(6)));
    recorder->Take();
    Press(bar, 8, 18);
    EXPECT_EQ(bar->GetPushStatus(), CY_SCROLLBAR_PRESSED);
    EXPECT_EQ(recorder->Take(), (Events{"pageup 3"}));
    plat::headless::AdvanceClock(500);
    Pump();
    EXPECT_EQ(recorder->Take(), (Events{"pageup 0", "first 0"}));
    plat::headless::AdvanceClock(50);
    Pump();
    EXPECT_EQ(recorder->Take(), (Events{"first 0"}));
    Release(bar, 8, 18);
    EXPECT_EQ(bar->GetPushStatus(), CY_SCROLLBAR_RELEASED);
}

TEST_F(ScrollBar, AShaftPressBelowTheThumbPagesToTheEnd)
{
    // From 97 with page 3: "pagedown" to 100, then "last".
    Cy_ScrollBar* bar = Place(Cy_Rect(10, 10, 27, 244), CY_SCROLLBAR_VERT, 0, 100, 97, 10);
    const Cy_Rect track = PartRect(bar->GetTrackBar());
    ASSERT_LT(track.bottom, 216);
    const int below = track.bottom + 2;
    Press(bar, 8, below);
    EXPECT_EQ(recorder->codes, (std::vector<int32_t>{4, 32}));
    EXPECT_EQ(recorder->Take(), (Events{"pagedown 100", "last 100"}));
    Release(bar, 8, below);
    EXPECT_EQ(bar->GetPushStatus(), CY_SCROLLBAR_RELEASED);
    // Off the bar, or with no track bar, a shaft step changes nothing.
    EXPECT_EQ(recorder->Take(), Events{});
}

TEST_F(ScrollBar, DraggingTheTrackBarReportsTheTrackAndItsEnds)
{
    Cy_ScrollBar* bar = Place(Cy_Rect(10, 10, 27, 244), CY_SCROLLBAR_VERT, 0, 100, 50);
    const Cy_Rect track = PartRect(bar->GetTrackBar());
    const int grip = track.top + 5;
    Press(bar, 8, grip);
    EXPECT_EQ(recorder->codes, (std::vector<int32_t>{11}));
    EXPECT_EQ(recorder->Take(), (Events{"trackstart 50"}));
    EXPECT_EQ(bar->GetTrackStatus(), CY_SCROLLBAR_TRACK_DRAGGING);
    // 182 pixels of room for 100 positions: 20 pixels down is 60.
    MoveTo(bar, 8, grip + 20);
    EXPECT_EQ(recorder->Take(), (Events{"track 60"}));
    EXPECT_EQ(PartRect(bar->GetTrackBar()).top, track.top + 20);
    // Past the end: "tracklast" once, then "tracklastover" for each move.
    MoveTo(bar, 8, grip + 150);
    EXPECT_EQ(recorder->codes, (std::vector<int32_t>{32}));
    EXPECT_EQ(recorder->Take(), (Events{"tracklast 100"}));
    MoveTo(bar, 8, grip + 160);
    MoveTo(bar, 8, grip + 170);
    EXPECT_EQ(recorder->codes, (std::vector<int32_t>{34, 34}));
    EXPECT_EQ(recorder->Take(), (Events{"tracklastover 100", "tracklastover 100"}));
    EXPECT_EQ(PartRect(bar->GetTrackBar()).bottom, 217);
    // Back inside: "track", and the flags start again.
    MoveTo(bar, 8, grip + 50);
    const Events back = recorder->Take();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].rfind("track ", 0), 0u) << back[0];
    Release(bar, 8, grip + 50);
    const Events end = recorder->Take();
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].rfind("trackend ", 0), 0u) << end[0];
    EXPECT_EQ(bar->GetTrackStatus(), CY_SCROLLBAR_TRACK_IDLE);
    // Up past the start: "trackfirst", then "trackfirstover".
    Press(bar, 8, PartRect(bar->GetTrackBar()).top + 2);
    recorder->Take();
    MoveTo(bar, 8, -40);
    MoveTo(bar, 8, -60);
    EXPECT_EQ(recorder->codes, (std::vector<int32_t>{31, 33}));
    EXPECT_EQ(recorder->Take(), (Events{"trackfirst 0", "trackfirstover 0"}));
    Release(bar, 8, -60);
    EXPECT_EQ(recorder->Take(), (Events{"trackend 0"}));
    // Without a drag the track bar's moves and releases tell nothing.
    MoveTo(bar, 8, 40);
    EXPECT_EQ(recorder->Take(), (Events{}));
}

TEST_F(ScrollBar, ADragKeepsItsGripWhenTheRangeMovesAndEndsWhenTheCaptureGoes)
{
    Cy_ScrollBar* bar = Place(Cy_Rect(10, 10, 27, 244), CY_SCROLLBAR_VERT, 0, 100, 50);
    const int grip = PartRect(bar->GetTrackBar()).top + 5;
    Press(bar, 8, grip);
    recorder->Take();
    // The owner moves the range to 0 mid-drag: the thumb jumps 91 up and
    // the drag anchor with it, so the pointer keeps its spot on the thumb.
    Cy_ObjectPtrT<Cy_ScrollEventInfo> range(new Cy_ScrollEventInfo());
    bar->GetScrollInfo(*range);
    range->pos = 0;
    bar->SetScrollInfo(*range);
    EXPECT_EQ(PartRect(bar->GetTrackBar()).top, 17);
    Cy_Rect thumb;
    Cy_Point anchor;
    ASSERT_EQ(bar->CheckPushPos(thumb, anchor), 1);
    EXPECT_EQ(anchor.y, grip - 91);
    EXPECT_EQ(bar->GetTrackBar()->GetCapture(), bar->GetTrackBar()->GetComponentCanvas());
    // One pixel below the grip is 92 below the anchor: back to about 50.
    MoveTo(bar, 8, grip + 1);
    EXPECT_EQ(recorder->Take(), (Events{"track 50"}));
    // The window loses the capture (another application took it): the
    // drag is over, without a word.
    ::ReleaseCapture();
    Pump();
    EXPECT_EQ(bar->GetTrackStatus(), CY_SCROLLBAR_TRACK_IDLE);
    EXPECT_EQ(bar->CheckPushPos(thumb, anchor), 0);
    MoveTo(bar, 8, grip + 40);
    Release(bar, 8, grip + 40);
    EXPECT_EQ(recorder->Take(), Events{});
}

TEST_F(ScrollBar, ItsStatesFollowThePointerAndTheFocus)
{
    Cy_ScrollBar* bar = Place(Cy_Rect(10, 10, 27, 244), CY_SCROLLBAR_VERT, 0, 100, 0);
    EXPECT_EQ(bar->GetHoverStatus(), CY_SCROLLBAR_HOVER_OUT);
    MoveTo(bar, 8, 150);
    EXPECT_EQ(bar->GetHoverStatus(), CY_SCROLLBAR_HOVER_IN);
    MoveTo(bar, 200, 150);
    EXPECT_EQ(bar->GetHoverStatus(), CY_SCROLLBAR_HOVER_OUT);
    // A press on the shaft takes the focus and pushes the bar; losing the
    // focus releases it.
    Press(bar, 8, 150);
    EXPECT_EQ(bar->GetFocusComponent(), bar);
    EXPECT_EQ(bar->GetPushStatus(), CY_SCROLLBAR_PRESSED);
    (void)root->SetFocus(1);
    Pump();
    EXPECT_EQ(bar->GetPushStatus(), CY_SCROLLBAR_RELEASED);
    Release(bar, 8, 150);
    // Disabling drops a drag.
    Press(bar, 8, PartRect(bar->GetTrackBar()).top + 2);
    EXPECT_EQ(bar->GetTrackStatus(), CY_SCROLLBAR_TRACK_DRAGGING);
    (void)bar->SetEnable(0);
    EXPECT_EQ(bar->GetTrackStatus(), CY_SCROLLBAR_TRACK_IDLE);
    EXPECT_FALSE(bar->GetTrackBar()->IsVisible());
    Release(bar, 8, 20);
}

// A handler that lets the bar's last holder go.
class Dropper : public Cy_Object {
public:
    explicit Dropper(std::vector<Cy_ObjectPtrT<Cy_ScrollBar>>* holders) : m_holders(holders) {}
    int32_t Drop(const Cy_Object*, Cy_Object*)
    {
        m_holders->clear();
        return 0;
    }

private:
    std::vector<Cy_ObjectPtrT<Cy_ScrollBar>>* m_holders;
};

TEST_F(ScrollBar, AHandlerMayLetTheBarGoMidStep)
{
    // A line from 99 tells "linedown" and then "last": the bar goes after
    // the first, and the second still finds it.
    Cy_ScrollBar* bar = Place(Cy_Rect(10, 10, 27, 244), CY_SCROLLBAR_VERT, 0, 100, 99, 10, false);
    Cy_ObjectPtrT<Dropper> dropper(new Dropper(&bars));
    Cy_EventObject* onscroll = OnScroll(bar);
    ASSERT_NE(onscroll, nullptr);
    onscroll->AddHandler(dropper.Get(), CyEventHandler(&Dropper::Drop));
    onscroll->AddHandler(recorder.Get(), CyEventHandler(&cy_scrollbar_test::ScrollRecorder::Heard));
    EXPECT_EQ(bar->ClickDown(nullptr), 0);
    EXPECT_EQ(recorder->Take(), (Events{"linedown 100", "last 100"}));
}

TEST_F(ScrollBar, OwnersSetAndReadTheRange)
{
    Cy_ScrollBar* bar = Place(Cy_Rect(10, 10, 27, 244), CY_SCROLLBAR_VERT, 0, 100, 50);
    Cy_ObjectPtrT<Cy_ScrollEventInfo> info(new Cy_ScrollEventInfo());
    // A reversed range: pos is raised to min, then lowered to max.
    info->min = 10;
    info->max = 5;
    info->pos = 0;
    info->line = 2;
    info->lineDown = 3;
    info->lineUp = 4;
    info->page = 5;
    info->pageUp = 6;
    info->pageDown = 7;
    info->view = 8;
    info->enabled = 1;
    EXPECT_EQ(bar->SetScrollInfo(*info), 1);
    Cy_ObjectPtrT<Cy_ScrollEventInfo> read(new Cy_ScrollEventInfo());
    EXPECT_EQ(bar->GetScrollInfo(*read), 1);
    const int32_t values[] = {read->min,      read->max,    read->pos,    read->line,     read->lineDown,
                              read->lineUp, read->page, read->pageUp, read->pageDown, read->view};
    const int32_t expected[] = {10, 5, 5, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(values[i], expected[i]) << i;
    EXPECT_EQ(read->enabled, 1);
    EXPECT_EQ(bar->GetScrollEventInfo()->pos, 5);
    // Setting the range tells nothing.
    EXPECT_TRUE(recorder->Take().empty());

    // A disabled bar's info carries enabled 0 and disables the bar it is
    // given to; the track bar hides with it.
    Cy_ScrollBar* other = Place(Cy_Rect(40, 10, 57, 244), CY_SCROLLBAR_VERT, 0, 100, 50);
    (void)bar->SetEnable(0);
    bar->GetScrollInfo(*read);
    EXPECT_EQ(read->enabled, 0);
    other->SetScrollInfo(*read);
    EXPECT_FALSE(other->IsEnabled());
    EXPECT_FALSE(other->GetTrackBar()->IsVisible());
    read->enabled = 1;
    read->min = 0;
    read->max = 100;
    other->SetScrollInfo(*read);
    EXPECT_TRUE(other->IsEnabled());
    EXPECT_TRUE(other->GetTrackBar()->IsVisible());
}

TEST_F(ScrollBar, SettingThePositionFromScript)
{
    Cy_ScrollBar* bar = Place(Cy_Rect(10, 10, 27, 244), CY_SCROLLBAR_VERT, 0, 100, 50);
    struct Write {
        Cy_Variant value;
        Events heard;
        int32_t pos;
    };
    const Write writes[] = {
        {Cy_Variant(int32_t(50)), {}, 50},               // the same value
        {Cy_Variant(int32_t(70)), {"none 70"}, 70},
        {Cy_Variant(Cy_XString("30")), {"none 30"}, 30},  // read as a number
        {Cy_Variant(int32_t(500)), {"none 100"}, 100},   // held to max
        {Cy_Variant(int32_t(900)), {}, 100},              // clamps to where it is
        {Cy_Variant(int32_t(-5)), {"none 0"}, 0},
    };
    for (const Write& write : writes) {
        EXPECT_EQ(bar->SetProperty(Cy_XString("pos"), write.value), 0);
        EXPECT_EQ(recorder->Take(), write.heard) << write.pos;
        Cy_Variant pos;
        ASSERT_EQ(bar->GetProperty(Cy_XString("pos"), pos), 0);
        EXPECT_EQ(pos.Deref().ToInt32(), write.pos);
    }
    EXPECT_EQ(PartRect(bar->GetTrackBar()).top, 17);
    // The other range values are read-only to scripts.
    EXPECT_NE(bar->SetProperty(Cy_XString("max"), Cy_Variant(int32_t(7))), 0);
    Cy_Variant max;
    ASSERT_EQ(bar->GetProperty(Cy_XString("max"), max), 0);
    EXPECT_EQ(max.Deref().ToInt32(), 100);
    // Without an "onscroll" event object the position still changes.
    Cy_ScrollBar* quiet = Place(Cy_Rect(40, 10, 57, 244), CY_SCROLLBAR_VERT, 0, 100, 0, 10, false);
    EXPECT_EQ(quiet->SetProperty(Cy_XString("pos"), Cy_Variant(int32_t(20))), 0);
    EXPECT_EQ(quiet->ClickDown(nullptr), 0);
    Cy_Variant pos;
    ASSERT_EQ(quiet->GetProperty(Cy_XString("pos"), pos), 0);
    EXPECT_EQ(pos.Deref().ToInt32(), 21);
}

TEST_F(ScrollBar, KeysRightPressesAndTheWheelFireNothing)
{
    Cy_ScrollBar* bar = Place(Cy_Rect(10, 10, 27, 244), CY_SCROLLBAR_VERT, 0, 100, 50);
    int heard = 0;
    struct Counter : Cy_Object {
        int* count = nullptr;
        int32_t Hear(const Cy_Object*, Cy_Object*)
        {
            ++*count;
            return 0;
        }
    };
    Cy_ObjectPtrT<Counter> counter(new Counter());
    counter->count = &heard;
    for (const char* name : {"onkeydown", "onkeyup", "onrbuttondown", "onrbuttonup"}) {
        Cy_Variant event;
        ASSERT_EQ(bar->GetProperty(Cy_XString(name), event), 0) << name;
        auto* object = dynamic_cast<Cy_EventObject*>(event.Deref().ToObject());
        ASSERT_NE(object, nullptr) << name;
        object->AddHandler(counter.Get(), CyEventHandler(&Counter::Hear));
    }
    (void)bar->SetFocus();
    Pump();
    for (UINT key : {UINT(VK_DOWN), UINT(VK_NEXT), UINT(VK_END)}) {
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        Pump();
    }
    const Cy_Rect track = PartRect(bar->GetTrackBar());
    const Cy_Point at = OnWindow(bar, 8, track.bottom + 10);
    plat::headless::MouseDown(at.x, at.y, VK_RBUTTON);
    plat::headless::MouseUp(at.x, at.y, VK_RBUTTON);
    // The wheel scrolls containers, not the bar under it.
    plat::headless::MouseWheel(at.x, at.y, -120);
    Pump();
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(recorder->Take().empty());
    Cy_Variant pos;
    ASSERT_EQ(bar->GetProperty(Cy_XString("pos"), pos), 0);
    EXPECT_EQ(pos.Deref().ToInt32(), 50);
    for (const char* name : {"onkeydown", "onkeyup", "onrbuttondown", "onrbuttonup"}) {
        Cy_Variant event;
        ASSERT_EQ(bar->GetProperty(Cy_XString(name), event), 0);
        dynamic_cast<Cy_EventObject*>(event.Deref().ToObject())->RemoveHandler(counter.Get());
    }
}

TEST_F(ScrollBar, ItsScriptSurface)
{
    Cy_ScrollBar* bar = Place(Cy_Rect(10, 10, 27, 244), CY_SCROLLBAR_VERT, 0, 100, 50);
    EXPECT_TRUE(bar->IsInstanceOf("ContainerComponent"));
    EXPECT_TRUE(bar->IsInstanceOf(Cy_Component::_TypeCode()));
    // The sub-controls by name.
    for (const char* name : {"incbutton", "decbutton", "trackbar", "subincbutton", "subdecbutton"}) {
        Cy_Variant part;
        ASSERT_EQ(bar->GetProperty(Cy_XString(name), part), 0) << name;
        auto* control = dynamic_cast<Cy_Component*>(part.Deref().ToObject());
        ASSERT_NE(control, nullptr) << name;
        EXPECT_STREQ(control->GetName(), name);
        EXPECT_EQ(control->GetStyleUseType(), 2);
    }
    // The sub-step buttons show only when asked for, and then take the
    // shaft's ends.
    EXPECT_FALSE(bar->GetSubIncButton()->IsVisible());
    bar->SetUseSubbutton(1);
    EXPECT_TRUE(bar->GetSubIncButton()->IsVisible());
    EXPECT_TRUE(Same(PartRect(bar->GetSubDecButton()), Cy_Rect(0, 17, 17, 34)));
    EXPECT_TRUE(Same(bar->GetShaftRect(), Cy_Rect(0, 34, 17, 200))) << Text(bar->GetShaftRect());
    (void)bar->ClickSubDown(nullptr);
    (void)bar->ClickSubDown(nullptr);
    (void)bar->ClickSubUp(nullptr);
    EXPECT_EQ(recorder->codes, (std::vector<int32_t>{42, 42, 41}));
    EXPECT_EQ(recorder->Take(), (Events{"subdown 50", "subdown 50", "subup 50"}));
    EXPECT_EQ(bar->GetScrollEventInfo()->subPos, 2);  // the sub position before the step
    (void)bar->ClickSubUp(nullptr);
    (void)bar->ClickSubUp(nullptr);
    EXPECT_EQ(recorder->Take(), (Events{"subup 50", "firstover 50"}));
    bar->SetUseSubbutton(0);
    EXPECT_FALSE(bar->GetSubIncButton()->IsVisible());

    // Direction by keyword; sizes as style values, made on first read.
    Cy_Variant value;
    ASSERT_EQ(bar->GetProperty(Cy_XString("direction"), value), 0);
    EXPECT_EQ(std::string(value.Deref().ToString().GetString()), "vert");
    ASSERT_EQ(bar->GetProperty(Cy_XString("trackbarsize"), value), 0);
    auto* size = dynamic_cast<Cy_Scalar*>(value.Deref().ToObject());
    ASSERT_NE(size, nullptr);
    ASSERT_EQ(bar->SetProperty(Cy_XString("trackbarsize"), Cy_Variant(Cy_XString("40"))), 0);
    EXPECT_EQ(PartRect(bar->GetTrackBar()).Height(), 40);
    ASSERT_EQ(bar->SetProperty(Cy_XString("trackbarsize"), Cy_Variant()), 0);
    EXPECT_EQ(PartRect(bar->GetTrackBar()).Height(), 18);
    ASSERT_EQ(bar->SetProperty(Cy_XString("direction"), Cy_Variant(Cy_XString("horizontal"))), 0);
    EXPECT_TRUE(bar->IsHorizontal());
    ASSERT_EQ(bar->GetProperty(Cy_XString("direction"), value), 0);
    EXPECT_EQ(std::string(value.Deref().ToString().GetString()), "horizontal");
    EXPECT_EQ(std::string(bar->GetCSSObjTypeName().GetString()), "HScrollBar");
    // A text that names no direction leaves it; the row names lumcore's
    // table for the tools.
    ASSERT_EQ(bar->SetProperty(Cy_XString("direction"), Cy_Variant(Cy_XString("Vert"))), 0);
    EXPECT_TRUE(bar->IsHorizontal());
    const _MAP_OBJPROP_INFO* directionRow = bar->FindObjPropInfo("direction");
    ASSERT_NE(directionRow, nullptr);
    EXPECT_EQ(directionRow->info.valueTable, &g_Enum_ScrollDirection);
    EXPECT_EQ(bar->SetDirection(7), 0);
    EXPECT_EQ(bar->SetDirection(CY_SCROLLBAR_VERT), 1);
    EXPECT_EQ(std::string(bar->GetCSSObjTypeName().GetString()), "VScrollBar");

    // The status and pseudo maps, with their empty last rows.
    EXPECT_EQ(bar->GetObjStatusMapCount(), 5);
    EXPECT_EQ(bar->GetObjPseudoMapCount(), 6);
    EXPECT_NE(bar->FindObjPseudoInfo("pushed"), nullptr);
    EXPECT_EQ(bar->FindObjStatusInfo("pushed"), nullptr);
    EXPECT_EQ(bar->GetAccessibleRole(0), 3);
    // Child 1 is the increment button, 2 the decrement button.
    recorder->Take();
    EXPECT_EQ(bar->AccessibleDoDefaultAction(1), 0);
    EXPECT_EQ(bar->AccessibleDoDefaultAction(2), 0);
    EXPECT_EQ(recorder->Take(), (Events{"linedown 51", "lineup 50"}));
    // The help text of the event row.
    const _MAP_OBJPROP_INFO* row = bar->FindObjPropInfo("onscroll");
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->info.helpText, "onscroll(obj:Object,e:lumetra.ScrollEventInfo)");
}

}  // namespace
