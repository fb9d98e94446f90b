// The chart's view range and scroll range: the setters' rules one table,
// autofit over a bound dataset and back, the four script methods with their
// codes, huge values kept in range, and the scroll bar following the range
// and moving the view when the user scrolls.
#include "lumplot/Chart/Cy_Chart.h"

#include "ChartScene.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_Dataset.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Makes a bare chart from its class object: it sits on no form and RunOnCreated has not run. The
// setter and method tests need no more than that; the autofit test calls RunOnCreated itself.
Cy_ObjectPtrT<Cy_Chart> NewChart()
{
    return Cy_ObjectPtrT<Cy_Chart>(static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject()));
}

// viewmin viewmax viewcount scrollmin scrollmax scrollpos, as one text.
std::string Range(Cy_Chart& chart)
{
    std::string out;
    // This order is the format of the expected texts. "0 4 5 0 5 0" reads as a view of rows 0 to
    // 4, five rows, a scroll range of 0 to 5 and position 0.
    for (const char* name : {"viewmin", "viewmax", "viewcount", "scrollmin", "scrollmax", "scrollpos"}) {
        Cy_Variant v;
        // EXPECT, not ASSERT, because an ASSERT can only stand in a function that returns void.
        EXPECT_EQ(chart.GetProperty(Cy_XString(name), v), 0) << name;
        out += std::string(out.empty() ? "" : " ") + v.ToString().GetString();
    }
    return out;
}

// One property write. The steps of a case run in order, and the order matters: a scrollmax written
// first makes a later viewmax behave differently.
struct Step {
    const char* name;
    int32_t value;
};

// A method call: its result as text (NULL for null) and its code.
struct Call {
    std::string result;
    int32_t code;
};

// The arguments come by value because CallMethod gets a pointer into them, so the const tables of
// cases stay untouched. An empty list passes the count 0.
Call Invoke(Cy_Chart& chart, const char* method, std::vector<Cy_Variant> args)
{
    Cy_Variant result;
    const int32_t code = chart.CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    // Result and code are both kept because a refused call may still give a value: setViewCount
    // with 0 rows answers false, but with an object it leaves the result null.
    return {result.IsNull() ? "NULL" : result.ToString().GetString(), code};
}

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

Cy_Variant Int(int32_t value)
{
    return Cy_Variant(value);
}

}  // namespace

TEST(ChartScroll, TheSettersKeepTheViewAndTheScrollRangeTogether)
{
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* range;  // viewmin viewmax viewcount scrollmin scrollmax scrollpos
    };
    // In these rows viewmax is viewmin + viewcount - 1. With an explicit maximum of 10, viewmin 20
    // is clamped to 10 and the view runs from 10 to 14, so its end may lie past scrollmax. With
    // viewmin 3 and then scrollmax 2, the start drops to 2, the end to 2 and the count to 1.
    const Case cases[] = {
        {"a new chart", {}, "0 4 5 0 5 0"},
        {"viewcount 10", {{"viewcount", 10}}, "0 9 10 0 5 0"},
        {"viewmax past an implicit maximum moves it", {{"viewmax", 20}}, "0 20 21 0 20 20"},
        {"an explicit maximum refuses viewmax and clamps viewmin",
         {{"scrollmax", 10}, {"viewmax", 20}, {"viewmin", 20}}, "10 14 5 0 10 10"},
        {"a maximum below viewmin pulls the view onto it", {{"viewmin", 3}, {"scrollmax", 2}}, "2 2 1 0 2 2"},
        {"a lower maximum leaves a start inside it", {{"scrollmax", 3}}, "0 4 5 0 3 0"},
        {"scrollmax 0 is not above scrollmin", {{"scrollmax", 0}}, "0 4 5 0 5 0"},
        {"scrollmin above the start moves the view", {{"scrollmin", 2}}, "2 6 5 2 5 2"},
        {"scrollmin not below scrollmax is ignored", {{"scrollmin", 5}}, "0 4 5 0 5 0"},
        {"scrollpos past the maximum widens it", {{"scrollpos", 8}}, "8 12 5 0 8 8"},
        {"scrollpos below an implicit minimum widens it", {{"scrollpos", -3}}, "-3 1 5 -3 5 -3"},
        {"an explicit minimum holds scrollpos and viewmin",
         {{"scrollmin", 1}, {"scrollpos", -4}, {"viewmin", -2}}, "1 5 5 1 5 1"},
        {"viewmin below an implicit minimum lowers it", {{"viewmin", -2}}, "-2 2 5 -2 5 -2"},
    };
    for (const Case& c : cases) {
        // A new chart for each case, since a scrollmin or scrollmax once written stays explicit
        // and would change what the next case does.
        Cy_ObjectPtrT<Cy_Chart> chart = NewChart();
        // The codes of the steps are not compared; a case states only the range left after its
        // last step.
        for (const Step& s : c.steps)
            (void)chart->SetProperty(Cy_XString(s.name), Int(s.value));
        EXPECT_EQ(Range(*chart), c.range) << c.what;
    }

    // scrollmax 0 was ignored but counts as explicit: viewmax may not pass
    // the maximum any more.
    Cy_ObjectPtrT<Cy_Chart> chart = NewChart();
    (void)chart->SetProperty(Cy_XString("scrollmax"), Int(0));
    (void)chart->SetProperty(Cy_XString("viewmax"), Int(9));
    // On a chart whose maximum is still implicit, viewmax 20 moved the maximum to 20. Here viewmax
    // 9 lies above 5 and all six values stay.
    EXPECT_EQ(Range(*chart), "0 4 5 0 5 0");
    // A value equal to the one held changes nothing and says so.
    EXPECT_EQ(chart->SetProperty(Cy_XString("viewcount"), Int(5)), 1);
    EXPECT_EQ(chart->SetProperty(Cy_XString("viewmin"), Int(0)), 1);
}

// One chart goes through these steps, so each expected text builds on the range the step before it
// left.
TEST(ChartScroll, HugeValuesStayInRange)
{
    Cy_ObjectPtrT<Cy_Chart> chart = NewChart();
    (void)chart->SetProperty(Cy_XString("viewmax"), Int(INT32_MAX));
    // Rows 0 to 2147483647 are 2147483648 rows, one more than an int32_t holds, so viewcount stops
    // at 2147483647.
    EXPECT_EQ(Range(*chart), "0 2147483647 2147483647 0 2147483647 2147483647");
    // Every later sum overflows a 32-bit integer: each ends at its limit.
    (void)chart->SetProperty(Cy_XString("viewmin"), Int(INT32_MAX));
    EXPECT_EQ(Range(*chart), "2147483647 2147483647 2147483647 0 2147483647 2147483647");
    (void)chart->SetProperty(Cy_XString("viewmin"), Int(INT32_MIN));
    // The start falls to the lowest integer and takes the implicit minimum and scrollpos with it.
    // The end is -2147483648 + 2147483647 - 1 = -2.
    EXPECT_EQ(Range(*chart), "-2147483648 -2 2147483647 -2147483648 2147483647 -2147483648");
    (void)chart->SetProperty(Cy_XString("viewmax"), Int(INT32_MAX));
    // The view now spans more rows than viewcount can say, so viewmax is no longer viewmin +
    // viewcount - 1. The maximum did not have to move, and scrollpos stays at the start.
    EXPECT_EQ(Range(*chart), "-2147483648 2147483647 2147483647 -2147483648 2147483647 -2147483648");
    const Call range = Invoke(*chart, "setViewRange", {Text("x"), Int(INT32_MIN), Int(INT32_MAX)});
    EXPECT_EQ(range.code, 0);
}

TEST(ChartScroll, TheMethodsAnswerWithTheirCodes)
{
    struct Case {
        const char* method;
        std::vector<Cy_Variant> args;
        const char* result;
        int32_t code;
        // The range after the call. In the refused cases it is that of a new chart, so a failed
        // call must leave no half-made change.
        const char* range;
    };
    // An object converts to no integer.
    const Cy_ObjectPtrT<Cy_Chart> other = NewChart();
    Cy_Variant object;
    object.SetObject(other.Get(), 0);
    // The axis name is optional for setScrollPos but not for setViewCount. Reversed ends are
    // swapped: 8 and 3 give rows 3 to 8, six of them, and since 8 passes the implicit maximum,
    // scrollmax and scrollpos become 8. Ends 1 and 2 stay below 5, so scrollmax is kept and
    // scrollpos is the start, 1.
    const Case cases[] = {
        {"getScrollPos", {}, "0", 0, "0 4 5 0 5 0"},
        {"getScrollPos", {Text("xaxis")}, "0", 0, "0 4 5 0 5 0"},
        {"getScrollPos", {Text("x"), Int(1)}, "-1", int32_t(0x8500012b), "0 4 5 0 5 0"},
        {"setScrollPos", {Int(3)}, "true", 0, "3 7 5 0 5 3"},
        {"setScrollPos", {Text("xaxisscroll"), Int(9)}, "true", 0, "9 13 5 0 9 9"},
        {"setScrollPos", {Text("x"), Int(1), Int(2)}, "NULL", 0x05000002, "0 4 5 0 5 0"},
        {"setScrollPos", {}, "NULL", 0x05000002, "0 4 5 0 5 0"},
        {"setScrollPos", {object}, "NULL", 0x05000001, "0 4 5 0 5 0"},
        {"setViewCount", {Text("x"), Int(8)}, "true", 0, "0 7 8 0 5 0"},
        {"setViewCount", {Text("x"), Int(0)}, "false", 0x05000002, "0 4 5 0 5 0"},
        {"setViewCount", {Text("x"), Int(-3)}, "false", 0x05000002, "0 4 5 0 5 0"},
        {"setViewCount", {Int(8)}, "NULL", int32_t(0x8500012b), "0 4 5 0 5 0"},
        {"setViewCount", {Text("x"), object}, "NULL", 0x05000001, "0 4 5 0 5 0"},
        {"setViewRange", {Text("x"), Int(8), Int(3)}, "true", 0, "3 8 6 0 8 8"},
        {"setViewRange", {Text("x"), Int(1), Int(2)}, "true", 0, "1 2 2 0 5 1"},
        {"setViewRange", {Text("x"), Int(1)}, "NULL", int32_t(0x8500012b), "0 4 5 0 5 0"},
        {"setViewRange", {Text("x"), object, Int(2)}, "NULL", 0x05000001, "0 4 5 0 5 0"},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_Chart> chart = NewChart();
        const Call call = Invoke(*chart, c.method, c.args);
        EXPECT_EQ(call.result, c.result) << c.method << " with " << c.args.size();
        EXPECT_EQ(call.code, c.code) << c.method << " with " << c.args.size();
        EXPECT_EQ(Range(*chart), c.range) << c.method << " with " << c.args.size();
    }
}

TEST(ChartScroll, AutofitCoversEveryRowAndGivesTheRangeBack)
{
    Cy_ObjectPtrT<Cy_Chart> chart = NewChart();
    ASSERT_EQ(chart->RunOnCreated(), 0);
    Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
    ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0), 0);
    // A hundred rows, so the last row index is 99.
    for (int i = 0; i < 100; ++i)
        ASSERT_GE(rows->AppendRow(CY_ROWTYPE_NORMAL), 0);
    Cy_Variant given;
    given.SetObject(rows.Get(), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), given), 0);
    // Binding alone leaves the range as it was; it is autofit that fits it to the rows.
    ASSERT_EQ(Range(*chart), "0 4 5 0 5 0");

    // scrollmax goes first and so turns explicit: viewmax 99 is refused
    // and viewcount 100 reaches it.
    ASSERT_EQ(chart->SetProperty(Cy_XString("autofit"), Cy_Variant(true)), 0);
    // The maximum of 1 agrees with rows - viewcount + 1, here 100 - 100 + 1.
    EXPECT_EQ(Range(*chart), "0 99 100 0 1 0");
    // Off: the six of before, then the range again from them.
    ASSERT_EQ(chart->SetProperty(Cy_XString("autofit"), Cy_Variant(false)), 0);
    // The view is back at five rows, and the maximum follows from them: 100 - 5 + 1 = 96, not the
    // 5 of before autofit.
    EXPECT_EQ(Range(*chart), "0 4 5 0 96 0");
    chart->Destroy();
}

namespace {

using chart_scene::ChartScene;

// Notes each onxscroll: its type text and the chart's viewmin then.
class ScrollLog : public Cy_Object {
public:
    // Reads viewmin from the sender while the event is running, so an entry such as "lineright@12"
    // also tells whether the view had moved before the script heard of it.
    int32_t Handle(const Cy_Object* sender, Cy_Object* info)
    {
        Cy_Variant type, viewmin;
        (void)info->GetProperty(Cy_XString("type"), type);
        (void)const_cast<Cy_Object*>(sender)->GetProperty(Cy_XString("viewmin"), viewmin);
        heard.push_back(std::string(type.ToString().GetString()) + "@" + viewmin.ToString().GetString());
        return 0;
    }
    std::vector<std::string> heard;
};

class ChartScrollBar : public ChartScene {
protected:
    void SetUp() override
    {
        ChartScene::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be asked for here
        // before anything is built.
        if (IsSkipped())
            return;
        Build(400, 300, "<Chart id=\"c\" left=\"0\" top=\"0\" width=\"400\" height=\"300\"/>");
        chart = Chart("c");
        ASSERT_NE(chart, nullptr);
        bar = chart->GetXAxisScroll();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs after a skip or a failed SetUp, when these may still be null. The
        // handler goes before the base takes the scene down, and it is removed with the same
        // object and method it was added with.
        if (log && chart && chart->onxscroll)
            chart->onxscroll->RemoveHandler(log.Get(), CyEventHandler(&ScrollLog::Handle));
        ChartScene::TearDown();
    }
    ScrollLog& Listen()
    {
        Cy_Variant made;
        // The property is read first so that chart->onxscroll holds an event object when the
        // handler is added.
        EXPECT_EQ(chart->GetProperty(Cy_XString("onxscroll"), made), 0);
        // Call Listen once in a test: a second call would replace this log, and TearDown removes
        // only the one held here.
        log = new ScrollLog;
        chart->onxscroll->AddHandler(log.Get(), CyEventHandler(&ScrollLog::Handle));
        return *log;
    }
    // min max pos enabled of the bar.
    std::string BarRange()
    {
        Cy_ObjectPtrT<Cy_ScrollEventInfo> info(new Cy_ScrollEventInfo());
        (void)bar->GetScrollInfo(*info);
        return std::to_string(info->min) + " " + std::to_string(info->max) + " " + std::to_string(info->pos) + " " +
               std::to_string(info->enabled);
    }
    // What the bar does when the user moves it: the new position, then its
    // onscroll with the type.
    void UserScroll(int32_t code, const char* type, int32_t pos)
    {
        Cy_ObjectPtrT<Cy_ScrollEventInfo> info(new Cy_ScrollEventInfo());
        (void)bar->GetScrollInfo(*info);
        // Only the position changes; the minimum, maximum and enabled state go back as they were
        // just read.
        info->pos = pos;
        (void)bar->SetScrollInfo(*info);
        // The type goes into the bar's own event info, not the local one above, and must be set
        // before the event is fired.
        bar->GetScrollEventInfo()->SetType(code, type);
        bar->FireScrollEvent();
    }

    Cy_Chart* chart = nullptr;
    Cy_ScrollBar* bar = nullptr;
    Cy_ObjectPtrT<ScrollLog> log;
};

}  // namespace

TEST_F(ChartScrollBar, TheBarFollowsTheRange)
{
    EXPECT_EQ(BarRange(), "0 5 0 1");
    EXPECT_EQ(bar->GetDirection(), CY_SCROLLBAR_HORZ);
    (void)chart->SetProperty(Cy_XString("viewmax"), Int(20));
    // The bar's position is scrollpos, not viewmin: viewmax 20 leaves the view starting at 0 but
    // puts scrollpos at 20.
    EXPECT_EQ(BarRange(), "0 20 20 1");
    (void)chart->SetProperty(Cy_XString("viewmin"), Int(7));
    EXPECT_EQ(BarRange(), "0 20 7 1");

    // Under autofit the bar shows every row and takes no input.
    Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
    ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0), 0);
    for (int i = 0; i < 100; ++i)
        ASSERT_GE(rows->AppendRow(CY_ROWTYPE_NORMAL), 0);
    Cy_Variant given;
    given.SetObject(rows.Get(), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), given), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("autofit"), Cy_Variant(true)), 0);
    // The bar's maximum is the last row index, 99, and its enabled number turns 0.
    EXPECT_EQ(BarRange(), "0 99 0 0");
    EXPECT_FALSE(bar->IsEnabled());
    ASSERT_EQ(chart->SetProperty(Cy_XString("autofit"), Cy_Variant(false)), 0);
    EXPECT_TRUE(bar->IsEnabled());
    // A later binding starts the view again, and the bar with it.
    Cy_Variant none;
    (void)none.SetNULL();
    ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), none), 0);
    // The view is that of a new chart, but with no rows bound scrollmax is 0 instead of 5.
    EXPECT_EQ(Range(*chart), "0 4 5 0 0 0");
    EXPECT_EQ(BarRange(), "0 0 0 1");
}

TEST_F(ChartScrollBar, AUserScrollMovesTheViewAndTellsAllButTrackPositions)
{
    ScrollLog& heard = Listen();
    (void)chart->SetProperty(Cy_XString("scrollmax"), Int(30));
    UserScroll(CY_SCROLLCODE_trackstart, __scrolltype_trackstart, 0);
    UserScroll(CY_SCROLLCODE_track, __scrolltype_track, 4);
    EXPECT_EQ(Range(*chart), "4 8 5 0 30 4");
    UserScroll(CY_SCROLLCODE_track, __scrolltype_track, 11);
    EXPECT_EQ(Range(*chart), "11 15 5 0 30 11");
    UserScroll(CY_SCROLLCODE_trackend, __scrolltype_trackend, 11);
    UserScroll(CY_SCROLLCODE_linedown, __scrolltype_lineright, 12);
    // The two track positions, 4 and 11, moved the view but are missing here. The number after
    // each type is the bar's new position, so the view moves before the event is fired.
    const std::vector<std::string> expected = {"trackstart@0", "trackend@11", "lineright@12"};
    EXPECT_EQ(heard.heard, expected);
    EXPECT_EQ(BarRange(), "0 30 12 1");

    // With enableevent off the view still follows, and no script hears it.
    ASSERT_EQ(chart->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    UserScroll(CY_SCROLLCODE_linedown, __scrolltype_lineright, 13);
    EXPECT_EQ(Range(*chart), "13 17 5 0 30 13");
    // Still the three entries from before enableevent was turned off.
    EXPECT_EQ(heard.heard.size(), 3u);
}
