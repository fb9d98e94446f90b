// The chart's mouse through the headless window: a press and a release
// inside click, the releases that must not, the status pair with events
// off, the item a click or press info resolves (a bar, a point shape and a
// legend item, registered by hand where the painters would), what a kept
// info reads afterwards, drags: refused, carried, and drag moves and
// drops that reach nothing without a drag; and the presses of the x
// axis's scroll bar, which are the bar's.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "tests/Chart/ChartScene.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Notes its event's name in a log, with the info's properties it is told
// to read, and answers what it is told to.
class EventNote : public Cy_Object {
public:
    EventNote(std::string name, std::vector<std::string>& log, std::vector<std::string> reads, int answer)
        : m_name(std::move(name)), m_log(log), m_reads(std::move(reads)), m_answer(answer)
    {
    }
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string line = m_name;
        for (const std::string& read : m_reads) {
            Cy_Variant v;
            (void)info->GetProperty(Cy_XString(read.c_str()), v);
            line += " " + read + "=" + (v.IsNull() ? std::string("NULL") : std::string(v.ToString().GetString()));
        }
        m_log.push_back(line);
        kept = info;
        if (during)
            during();
        return m_answer;
    }
    void SetAnswer(int answer) { m_answer = answer; }
    Cy_ObjectPtr kept;
    std::function<void()> during;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    std::vector<std::string> m_reads;
    int m_answer;
};

// A chart at (10, 10), 200 by 150, whose board, and so the detail overlay,
// fills the client area, with a legend placed by hand at the bottom.
class ChartMouseInput : public chart_scene::ChartScene {
protected:
    void SetUp() override
    {
        chart_scene::ChartScene::SetUp();
        Build(220, 170,
              R"(<Chart id="c" left="10" top="10" width="200" height="150" text="sales"><Formats>)"
              R"(<Format id="default"><ChartBoard id="board"/><ChartLegend id="legend" location="inplace,left,top"/>)"
              R"(</Format></Formats></Chart>)");
        chart = Chart("c");
        ASSERT_NE(chart, nullptr);
        (void)chart->RecalcLayout(4);
        PaintAll();
        ASSERT_NE(chart->GetDetail(), nullptr);
        ASSERT_EQ(chart->GetDetail()->GetRect(), Cy_Rect(0, 0, 200, 150));
        g_DragDropMgr.SetDragMode(CY_DRAGMODE_NONE);
    }

    EventNote& Listen(Cy_Component& part, const char* event, std::vector<std::string> reads = {}, int answer = 0)
    {
        Cy_Variant made;
        EXPECT_EQ(part.GetProperty(Cy_XString(event), made), 0) << event;
        auto* object = dynamic_cast<Cy_EventObject*>(made.ToObject());
        m_notes.emplace_back(new EventNote(event, log, std::move(reads), answer));
        if (object)
            object->AddHandler(m_notes.back().Get(), CyEventHandler(&EventNote::Handle));
        return *m_notes.back();
    }

    // Far enough apart in time that no press makes a double click.
    void Press(int x, int y)
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseDown(x, y);
        Pump();
    }
    void Release(int x, int y)
    {
        plat::headless::MouseUp(x, y);
        Pump();
    }
    void Click(int x, int y)
    {
        Press(x, y);
        Release(x, y);
    }

    Cy_Chart* chart = nullptr;
    std::vector<std::string> log;
    std::vector<Cy_ObjectPtrT<EventNote>> m_notes;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(ChartMouseInput, APressAndAReleaseInsideClickOnce)
{
    for (const char* event : {"onlbuttondown", "onlbuttonup", "onclick"})
        Listen(*chart, event);

    Click(60, 60);
    EXPECT_EQ(log, (Log{"onlbuttondown", "onlbuttonup", "onclick"}));

    // A release without a press of the chart's, and a second release after
    // a click: no click.
    log.clear();
    Release(60, 60);
    Release(60, 60);
    EXPECT_EQ(log, (Log{"onlbuttonup", "onlbuttonup"}));

    // A release outside after a press inside still comes back to the
    // chart, and clicks nothing; nor does a later release inside.
    log.clear();
    Press(60, 60);
    Release(215, 165);
    Release(60, 60);
    EXPECT_EQ(log, (Log{"onlbuttondown", "onlbuttonup", "onlbuttonup"}));
    EXPECT_EQ(chart->GetMouseStatus().status, ChartPartMouse::kNormal);

    // With enableevent off nothing fires, yet the press and the release
    // move the codes.
    log.clear();
    ASSERT_EQ(chart->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    Press(60, 60);
    EXPECT_EQ(chart->GetMouseStatus().status, ChartPartMouse::kPressed);
    Release(60, 60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(chart->GetMouseStatus().previous, ChartPartMouse::kPressed);
    EXPECT_EQ(chart->GetMouseStatus().status, ChartPartMouse::kNormal);
}

TEST_F(ChartMouseInput, APressWithoutTheLeftButtonMovesNoCode)
{
    Listen(*chart, "onclick");
    CY_WINMSG_MOUSE_ARG press;
    press.size = sizeof press;
    press.code = CYWM_LBUTTONDOWN;
    press.target = static_cast<Cy_Canvas*>(chart->GetCanvas());
    press.x = press.y = 60;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&press));
    (void)chart->OnLButtonDown(press.target, info.Get());
    EXPECT_EQ(chart->GetMouseStatus().status, ChartPartMouse::kNormal);
    Release(60, 60);
    EXPECT_TRUE(log.empty());
}

// A bar of row 4 at (40, 30)-(60, 100) of the plot and a point shape of
// row 7 on top of its upper end: the infos resolve the item under the
// pointer when a handler first reads it, once, and a kept info reads -1
// and NULL after the firing.
TEST_F(ChartMouseInput, InfosResolveTheItemUnderThePointerOnce)
{
    ChartHitState& hits = chart->GetHitState();
    const int32_t bar[4] = {40, 30, 60, 100};
    const Cy_XString barText(" 42.00"), pointText(" 17.50");
    ASSERT_EQ(RegisterHitItem(hits, MakeBarHitItem(&barText, 0, 4, bar)), 1);
    const Cy_Rect marker(140, 40, 160, 60);
    ASSERT_EQ(RegisterHitItem(hits, MakePointShapeHitItem(&pointText, 1, 7, &marker)), 1);

    EventNote& down = Listen(*chart, "onlbuttondown", {"value", "itemindex"});
    EventNote& click = Listen(*chart, "onclick", {"itemindex", "value"});
    // Between the reads of value and itemindex a new item covers the bar:
    // the info keeps what it found first.
    down.during = [&] {
        const int32_t cover[4] = {0, 0, 200, 150};
        (void)RegisterHitItem(hits, MakeBarHitItem(&pointText, 0, 9, cover));
    };
    Click(10 + 50, 10 + 60);
    EXPECT_EQ(log, (Log{"onlbuttondown value= 42.00 itemindex=4", "onclick itemindex=9 value= 17.50"}));

    Cy_Variant index, value;
    ASSERT_EQ(click.kept->GetProperty(Cy_XString("itemindex"), index), 0);
    EXPECT_EQ(index.ToInt32(), 9);
    EventNote& up = Listen(*chart, "onlbuttonup");
    log.clear();
    Click(10 + 150, 10 + 50);
    // Read only after the firing: nothing resolves any more.
    ASSERT_EQ(up.kept->GetProperty(Cy_XString("itemindex"), index), 0);
    ASSERT_EQ(up.kept->GetProperty(Cy_XString("value"), value), 0);
    EXPECT_EQ(index.ToInt32(), -1);
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(log[0], "onlbuttondown value= 17.50 itemindex=9");

    // Nothing under the pointer: the zeroed record's 0 and an empty text.
    down.during = nullptr;
    hits.table.reset();
    log.clear();
    Click(10 + 5, 10 + 5);
    EXPECT_EQ(log, (Log{"onlbuttondown value= itemindex=0", "onlbuttonup", "onclick itemindex=0 value="}));
}

TEST_F(ChartMouseInput, ALegendItemAnswersTheLegendsClick)
{
    Cy_ChartLegend* legend = chart->GetLegend();
    ASSERT_NE(legend, nullptr);
    // The board and the overlay leave the legend's band free, as a layout
    // would.
    chart->GetBoard()->MovePosition(Cy_Rect(0, 0, 200, 110));
    chart->GetDetail()->MovePosition(Cy_Rect(0, 0, 200, 110));
    legend->MovePosition(Cy_Rect(20, 120, 180, 140));
    (void)chart->GetLayoutRecord().SetLegend(1, Cy_Rect(20, 120, 180, 140));
    ASSERT_EQ(RegisterHitItem(chart->GetHitState(), MakeListHitItem(kHitLegendItem, 2, Cy_Rect(10, 2, 50, 12), nullptr)),
              1);
    Listen(*legend, "onclick", {"itemindex"});
    Listen(*chart, "onclick", {"itemindex"});
    Click(10 + 20 + 10, 10 + 120 + 2);
    // The legend's click first; the release bubbles on to the chart.
    EXPECT_EQ(log, (Log{"onclick itemindex=2", "onclick itemindex=2"}));
}

TEST_F(ChartMouseInput, ADoubleClickFiresOndblclick)
{
    for (const char* event : {"onlbuttondown", "onlbuttonup", "onclick", "ondblclick"})
        Listen(*chart, event);
    plat::headless::AdvanceClock(1000);
    plat::headless::Click(60, 60);
    plat::headless::Click(60, 60);
    Pump();
    EXPECT_EQ(log, (Log{"onlbuttondown", "onlbuttonup", "onclick", "ondblclick", "onlbuttonup"}));
}

// A press and a move with the button held start a drag: ondrag answering
// 2 ends it, answering 1 lets the chart's text go; moves and drops reach
// their handlers only while a drag runs.
TEST_F(ChartMouseInput, DragsGoOnOnlyWhenOndragAnswersOne)
{
    EventNote& drag = Listen(*chart, "ondrag", {"itemindex", "value"}, 2);
    Listen(*chart, "ondragmove");
    Listen(*chart, "ondrop");
    Press(60, 60);
    plat::headless::MouseMove(80, 70);
    Pump();
    EXPECT_EQ(log, (Log{"ondrag itemindex=-1 value=reserved"}));
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
    EXPECT_EQ(g_DragDropMgr.GetDragSourceCanvas(), nullptr);
    ASSERT_NE(g_DragDropMgr.GetDragData(), nullptr);
    EXPECT_TRUE(g_DragDropMgr.GetDragData()->IsNull());
    plat::headless::MouseMove(90, 75);
    Release(90, 75);
    EXPECT_EQ(log.size(), 1u);

    // Called with no drag running, the move and the drop fire nothing.
    CY_WINMSG_DRAG_ARG record;
    record.size = sizeof record;
    record.code = CYWM_DRAGSTART;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    EXPECT_EQ(chart->OnDragMove(nullptr, info.Get()), 0);
    EXPECT_EQ(chart->OnDrop(nullptr, info.Get()), 0);
    EXPECT_EQ(log.size(), 1u);

    // Answered 1 without a data object: the engine's own drag, carrying
    // the chart's text.
    Cy_Variant data;
    record.dragData = &data;
    record.x = record.y = 70;
    drag.SetAnswer(1);
    EXPECT_EQ(chart->OnDrag(nullptr, info.Get()), 1);
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_ENGINE);
    EXPECT_EQ(record.dragSource, chart->GetCanvas());
    EXPECT_STREQ(data.ToString().GetString(), "sales");
    log.clear();
    (void)chart->OnDragMove(nullptr, info.Get());
    (void)chart->OnDrop(nullptr, info.Get());
    EXPECT_EQ(log, (Log{"ondragmove", "ondrop"}));
    g_DragDropMgr.SetDragMode(CY_DRAGMODE_NONE);
}

// A chart with an x axis, whose band holds the scroll bar: pressing and
// letting go of the bar's buttons or thumb scrolls and is no click of the
// chart's, though the messages bubble on to it; a click on the plot
// beside still is one.
class ChartScrollBarInput : public ChartMouseInput {
protected:
    void SetUp() override
    {
        chart_scene::ChartScene::SetUp();
        Build(220, 170,
              R"(<Chart id="c" left="10" top="10" width="200" height="150" scrollmax="9"><Formats>)"
              R"(<Format id="default"><ChartBoard id="board"/><ChartAxis id="xaxis" axissize="15"/>)"
              R"(</Format></Formats></Chart>)");
        chart = Chart("c");
        ASSERT_NE(chart, nullptr);
        (void)chart->RecalcLayout(4);
        PaintAll();
        ASSERT_TRUE(chart->GetXAxisScroll() && chart->GetXAxisScroll()->IsVisible());
    }
    // The middle of a part of the bar on the window.
    static POINT Middle(Cy_Component* part)
    {
        Cy_Rect at;
        if (part && part->GetComponentCanvas())
            (void)part->GetComponentCanvas()->GetCanvasRect(at, CY_COORD_SCREEN);
        return POINT{(at.left + at.right) / 2, (at.top + at.bottom) / 2};
    }
};

TEST_F(ChartScrollBarInput, ThePressesOfTheBarAreNoClicksOfTheChart)
{
    for (const char* event : {"onlbuttonup", "onclick"})
        Listen(*chart, event);
    Cy_ScrollBar* bar = chart->GetXAxisScroll();
    const POINT increment = Middle(bar->GetIncButton());
    Click(increment.x, increment.y);
    const POINT thumb = Middle(bar->GetTrackBar());
    Press(thumb.x, thumb.y);
    plat::headless::MouseMove(thumb.x + 30, thumb.y);
    Pump();
    Release(thumb.x + 30, thumb.y);
    EXPECT_EQ(log, (Log{"onlbuttonup", "onlbuttonup"}));
    Cy_Variant pos;
    ASSERT_EQ(chart->GetProperty(Cy_XString("scrollpos"), pos), 0);
    EXPECT_GT(pos.ToInt32(), 0);

    log.clear();
    Click(10 + 100, 10 + 40);
    EXPECT_EQ(log, (Log{"onlbuttonup", "onclick"}));
}
