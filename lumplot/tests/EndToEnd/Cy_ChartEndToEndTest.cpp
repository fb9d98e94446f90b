// The chart end to end, as an application served over HTTP runs it: a
// server on 127.0.0.1 serves the files of app/ (start.jadl, a main frame
// holding a child frame; td.xml, the type definition with the form and
// service prefixes; main.jfdl, a form with the dataset dsSales and a Chart
// bound to it in the formats "default" and "pie") and answers the form's
// onload transaction with app/sales.ssv, twelve months of sales, cost,
// share and a selection flag in SSV. The form's script notes what the
// chart and the dataset tell in one log.
//
// ChartEndToEnd drives it as a user does, with input injected through the
// headless window layer, and asserts in order: the log of the load, the
// layout rectangles, the y axis's scale and labels for the served rows
// against the outside reckoning (served_axis.py over
// tests/oracles/axis_scale.py); a thumb drag on the x axis's scroll bar;
// setViewRange; a click on the empty plot where a marker was before the
// view moved, and one on the top of a bar (the value tip and the chart's
// onclick); selectData; the switch to "pie". ChartEndToEndPaint reaches
// the same states through the script methods and the overlay's own press
// handler, so that it runs on either back end, and compares each with
// scenes/endtoend-<state>.png: headless by default, on the screen with
// LUM_WINDOW_BACKEND=gtk on an X display (the -gtk.png files are what the
// GTK back end showed under Xvfb).
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartAxisStyles.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Scale/AxisRuler.h"
#include "lumplot/Scale/AxisScale.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "lumwidgets/Frame/Cy_ChildFrame.h"
#include "lumwidgets/Frame/Cy_MainFrame.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/image/PngWrite.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using namespace cy_transaction_road;

namespace {

constexpr int kWidth = 440;
constexpr int kHeight = 320;

const std::string kFolder = std::string(LUM_ENGINE_SOURCE_DIR) + "lumplot/tests/EndToEnd/";

std::string ReadServed(const std::string& name)
{
    std::ifstream file(kFolder + "app/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string Rect(const Cy_Rect& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

bool Headless() { return std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0; }

// The log's notes one by one.
std::vector<std::string> Notes(const std::string& log)
{
    std::vector<std::string> notes;
    for (size_t start = 0, end; (end = log.find(';', start)) != std::string::npos; start = end + 1)
        notes.push_back(log.substr(start, end - start));
    return notes;
}

// The y axis as the chart reckons it for its rows, printed as
// served_axis.py prints it.
std::string ChartAxisReckoning(Cy_ChartAxis& axis, int32_t height)
{
    AxisStyleSet styles;
    AxisScale scale;
    if (!axis.ComputeAxisScale(&scale, &styles))
        return "no scale";
    const LabelDigits digits = CountLabelDigits(scale);
    const auto g17 = [](double value) {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", value);
        return "\"" + std::string(text) + "\"";
    };
    std::string out = "{\"min\":" + g17(scale.min) + ",\"max\":" + g17(scale.max) +
                      ",\"i\":" + std::to_string(digits.integer) + ",\"d\":" + std::to_string(digits.decimals) +
                      ",\"major\":[";
    const char* comma = "";
    for (const AxisTick& tick : MajorTicks(scale, height, AxisTickSkips{})) {
        out += std::string(comma) + "[" + g17(tick.value) + "," + std::to_string(tick.row) + ",\"" +
               axis.FormatAxisLabel(tick.value, digits).GetString() + "\"]";
        comma = ",";
    }
    return out + "]}";
}

// The outside reckoning of the same axis from the served answer.
std::string OracleAxisReckoning(int32_t height)
{
    const std::string command = "python3 " + kFolder + "served_axis.py " + kFolder + "app/sales.ssv 10 " +
                                std::to_string(height) + " sales cost";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "no oracle";
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

class ChartEndToEnd : public RoadPeer {
protected:
    void SetUp() override
    {
        if (!Headless() && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        RoadPeer::SetUp();
        if (HasFatalFailure() || !m_serving)
            return;
        std::string types = ReadServed("td.xml");
        const size_t at = types.find("@FOLDER@");
        ASSERT_NE(at, std::string::npos);
        types.replace(at, 8, peer.Url("/app/"));
        for (const char* name : {"start.jadl", "main.jfdl"})
            ASSERT_TRUE(peer.PutFile(std::string("/app/") + name, ReadServed(name))) << name;
        ASSERT_TRUE(peer.PutFile("/app/td.xml", types));
        const std::string answer = ReadServed("sales.ssv");
        ASSERT_FALSE(answer.empty());
        ASSERT_TRUE(peer.PutAnswer("/svc?f=sales", OkAnswer(answer)));
    }
    void TearDown() override
    {
        if (main)
            main->SetParentObject(nullptr);
        main = nullptr;
        global = nullptr;
        CyGetApp()->Destroy();
        RoadPeer::TearDown();
    }

    // The application started as a host starts it; the main form once its
    // transaction has called back, and its chart with the scroll bar
    // dressed.
    Cy_Chart* Start()
    {
        const std::string url = peer.Url("/app/start.jadl");
        global = CyGetApp()->CreatePlatformGlobal(Cy_XString(url.c_str()), nullptr,
                                                  Cy_XString(plat::ModuleFolder().c_str()), nullptr, 0, Cy_XString(),
                                                  nullptr, Cy_XString(), Cy_XString());
        if (!global)
            return nullptr;
        EXPECT_TRUE(RunUntil([&] {
            main = dynamic_cast<Cy_MainFrame*>(global->GetApplication()->GetMainFrame());
            return main;
        }));
        if (!main)
            return nullptr;
        EXPECT_NE(main->CreateFormWindow(WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr), nullptr);
        auto* work = dynamic_cast<Cy_ChildFrame*>(main->GetContentFrame());
        EXPECT_TRUE(RunUntil([&] {
            form = work ? work->GetMainForm() : nullptr;
            return dynamic_cast<Cy_Form*>(form) != nullptr;
        }));
        if (!form)
            return nullptr;
        (void)main->OnMovePosition(Cy_Rect(0, 0, kWidth, kHeight));
        (void)main->OnRecalcLayout();
        EXPECT_TRUE(RunUntil([&] { return Log().find("cb ") != std::string::npos; }));
        RunPending();
        auto* chart = dynamic_cast<Cy_Chart*>(form->GetComponentObject(Cy_XString("chart")));
        if (chart && chart->GetXAxisScroll())
            Dress(*chart->GetXAxisScroll());
        return chart;
    }

    std::string Log()
    {
        Cy_Variant log;
        EXPECT_EQ(form->GetVariable(Cy_XString("log"), log, 0), 0);
        return Text(log.Deref().ToString());
    }
    // The notes added since the last call.
    std::vector<std::string> NewNotes()
    {
        const std::string log = Log();
        const std::string fresh = log.substr(std::min(m_seen, log.size()));
        m_seen = log.size();
        return Notes(fresh);
    }

    static void Style(Cy_Component* component, std::initializer_list<std::pair<const char*, const char*>> values)
    {
        ASSERT_NE(component, nullptr);
        for (const auto& [name, value] : values)
            EXPECT_EQ(component->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    // The chart's scroll bar dressed as a theme would dress it (the
    // application serves no theme).
    static void Dress(Cy_ScrollBar& bar)
    {
        Style(&bar, {{"background", "#e8eaee"}});
        for (Cy_Component* button : {bar.GetDecButton(), bar.GetIncButton()})
            Style(button, {{"background", "#c8ccd2"}, {"border", "1px solid #5a6470"}});
        Style(bar.GetTrackBar(), {{"background", "#7a8594"}, {"border", "1px solid #5a6470"}});
    }

    static int32_t Int(Cy_Component& component, const char* name)
    {
        Cy_Variant value;
        EXPECT_EQ(component.GetProperty(Cy_XString(name), value), 0) << name;
        return value.Deref().ToInt32();
    }
    static std::string ViewRange(Cy_Chart& chart)
    {
        return std::to_string(Int(chart, "viewmin")) + ".." + std::to_string(Int(chart, "viewmax")) + " count " +
               std::to_string(Int(chart, "viewcount"));
    }
    static int32_t Call(Cy_Chart& chart, const char* method, std::initializer_list<Cy_Variant> args)
    {
        const std::vector<Cy_Variant> given(args);
        Cy_Variant result;
        const int32_t code = chart.CallMethod(Cy_XString(method), given.data(), int(given.size()), result);
        EXPECT_TRUE(result.Deref().ToBoolean()) << method;
        return code;
    }
    static int32_t SelCell(Cy_Chart& chart, int row)
    {
        auto* dataset = dynamic_cast<Cy_Dataset*>(chart.GetBindDataset());
        Cy_Variant cell;
        if (dataset)
            (void)dataset->GetColumn(row, dataset->GetColIndex("sel"), cell, -1);
        return cell.Deref().ToInt32();
    }

    // The point of the chart's client area on the screen.
    static POINT OnScreen(Cy_Chart& chart, int x, int y)
    {
        Cy_Rect at;
        if (Cy_Canvas* canvas = chart.GetComponentCanvas())
            (void)canvas->GetCanvasRect(at, CY_COORD_SCREEN);
        return POINT{at.left + x, at.top + y};
    }
    // The top of the bar of a row in view, in the chart's client area:
    // the middle of its category, the value's row on 0 to 70.
    static POINT BarTop(Cy_Chart& chart, int row, double value)
    {
        const Cy_Rect board = chart.GetBoard()->GetRect();
        const int count = Int(chart, "viewcount");
        const int category = board.Width() / count;
        const int first = Int(chart, "viewmin");
        return POINT{board.left + category * (row - first) + category / 2,
                     board.top + int(board.Height() - value * board.Height() / 70.0)};
    }
    // A left press on the plot as the overlay's own handler takes it, on
    // either back end; the window sits at the screen's origin.
    static void PressOverlay(Cy_Chart& chart, POINT at)
    {
        Cy_ChartDetail* detail = chart.GetDetail();
        ASSERT_NE(detail, nullptr);
        const POINT screen = OnScreen(chart, at.x, at.y);
        CY_WINMSG_MOUSE_ARG press;
        press.size = sizeof press;
        press.code = CYWM_LBUTTONDOWN;
        press.target = detail->GetComponentCanvas();
        press.x = press.screenX = screen.x;
        press.y = press.screenY = screen.y;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&press));
        (void)detail->OnLButtonDown(press.target, info.Get());
    }

    // The pixel (0xRRGGBB) beyond the edge of the pie by the distance along
    // the direction (degrees clockwise from the top), the pie inset in its
    // series' area by the largest indent, 10.
    static uint32_t PieEdgePixel(Cy_Chart& chart, const plat::WindowPixels& shown, double degrees, int beyond)
    {
        const Cy_Rect area = chart.GetDetail()->GetRect();
        const double a = area.Width() / 2.0 - 10, b = area.Height() / 2.0 - 10;
        const double ux = std::sin(degrees * M_PI / 180), uy = -std::cos(degrees * M_PI / 180);
        const double r = 1 / std::sqrt(ux * ux / (a * a) + uy * uy / (b * b)) + beyond;
        const POINT at = OnScreen(chart, area.left + int(std::lround(area.Width() / 2.0 + ux * r)),
                                  area.top + int(std::lround(area.Height() / 2.0 + uy * r)));
        if (at.x < 0 || at.y < 0 || at.x >= shown.width || at.y >= shown.height)
            return 0xDEADBEEF;
        const uint8_t* p = &shown.bgra[(size_t(at.y) * shown.width + at.x) * 4];
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }

    // What the window shows, painted afresh.
    plat::WindowPixels Shown()
    {
        Cy_Window* window = main->GetFormWindow();
        window->GetAttachedCanvas()->RedrawCanvas(4);
        window->UpdateWindow();
        RunPending();
        plat::WindowPixels pixels;
        EXPECT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &pixels));
        return pixels;
    }
    // The window against scenes/endtoend-<state>.png; LUM_CHART_SCENE_SAVE
    // names a folder that takes what it showed (with -gtk on that back
    // end).
    void CompareWith(const std::string& state)
    {
        const plat::WindowPixels shown = Shown();
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        const std::string name = "endtoend-" + state + (Headless() ? "" : "-gtk");
        if (const char* folder = std::getenv("LUM_CHART_SCENE_SAVE"))
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary | std::ios::trunc) << png;
        const std::string reference = kFolder + "scenes/endtoend-" + state + ".png";
        std::ifstream file(reference, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (png != expected) {
            std::ofstream(name + "-actual.png", std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << name
                          << "-actual.png";
        }
    }

    Cy_PlatformGlobalPtr global;
    Cy_ObjectPtrT<Cy_MainFrame> main;
    Cy_FormBase* form = nullptr;
    size_t m_seen = 0;
};

using Said = std::vector<std::string>;

}  // namespace

TEST_F(ChartEndToEnd, TheServedChartLoadsScrollsClicksSelectsAndTurnsToPie)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    if (!Headless())
        GTEST_SKIP() << "input is injected through the headless window layer";
    Cy_Chart* chart = Start();
    ASSERT_NE(chart, nullptr);

    // The load: the dataset's rows arrive inside the load bracket, which
    // announces no whole-rowset change, so no ondatachanged; the chart
    // hears onload first (its handler runs before the script's) and lays
    // itself out again for the rows, then the transaction calls back. The
    // layout fits the served rows: the y axis band is as wide as " 70".
    EXPECT_EQ(NewNotes(), (Said{"dsSales onload 0 rows 12", "cb load 0 rows 12"}));
    const ChartLayoutRecord& record = chart->GetLayoutRecord();
    EXPECT_EQ(Rect(record.GetTitle().rect), "(109,0,311,18)");
    EXPECT_EQ(Rect(record.GetLegend().rect), "(359,18,420,56)");
    EXPECT_EQ(Rect(record.GetBoard().rect), "(41,18,359,249)");
    EXPECT_EQ(Rect(chart->GetXAxis()->GetRect()), "(21,249,379,300)");
    EXPECT_EQ(Rect(chart->GetYAxis()->GetRect()), "(0,-2,41,269)");
    EXPECT_EQ(Rect(chart->GetXAxisScroll()->GetRect()), "(41,249,359,264)");
    // The y axis over all twelve rows of both series (18 to 63) in units
    // of 10: 0 to 70, labels three wide; its value range is the board's
    // height.
    const int32_t height = record.GetBoard().rect.Height();
    const std::string ours = ChartAxisReckoning(*chart->GetYAxis(), height);
    EXPECT_EQ(ours, OracleAxisReckoning(height));
    EXPECT_NE(ours.find("[\"70\",20,\" 70\"]"), std::string::npos) << ours;
    EXPECT_EQ(ViewRange(*chart), "0..4 count 5");
    CompareWith("loaded");

    // The thumb dragged to the right: the view follows every position, the
    // script hears the bar's notices but none of the track positions.
    Cy_ScrollBar* bar = chart->GetXAxisScroll();
    ASSERT_TRUE(bar->GetTrackBar() && bar->GetTrackBar()->GetComponentCanvas());
    Cy_Rect thumb;
    (void)bar->GetTrackBar()->GetComponentCanvas()->GetCanvasRect(thumb, CY_COORD_SCREEN);
    const int y = (thumb.top + thumb.bottom) / 2;
    int x = (thumb.left + thumb.right) / 2;
    plat::headless::AdvanceClock(1000);
    plat::headless::MouseMove(x, y);
    plat::headless::MouseDown(x, y);
    RunPending();
    // Where the marker of row 1's bar stood while the view started there:
    // the drag's last view no longer shows row 1.
    ChartHitState& hits = chart->GetHitState();
    const Cy_Rect plot = chart->GetDetail()->GetRect();
    POINT stale{-1, -1};
    std::vector<int32_t> followed;
    for (int step = 0; step < 6; ++step) {
        x += 20;
        plat::headless::MouseMove(x, y);
        RunPending();
        followed.push_back(Int(*chart, "viewmin"));
        const std::optional<ChartHitItem> row1 =
            hits.table ? hits.table->Find(Cy_XString("@pointshape_0000_0001")) : std::nullopt;
        if (followed.back() == 1 && row1)
            stale = POINT{plot.left + (row1->data[2] + row1->data[4]) / 2,
                          plot.top + (row1->data[3] + row1->data[5]) / 2};
    }
    plat::headless::MouseUp(x, y);
    plat::headless::MouseMove(5, 5);
    RunPending();
    EXPECT_EQ(followed, (std::vector<int32_t>{0, 0, 1, 1, 2, 2}));
    // Letting the thumb go is the bar's: no click of the chart's.
    EXPECT_EQ(NewNotes(), (Said{"onxscroll trackstart viewmin 0", "onxscroll trackfirst viewmin 0",
                               "onxscroll trackfirstover viewmin 0", "onxscroll trackend viewmin 2"}));
    EXPECT_EQ(ViewRange(*chart), "2..6 count 5");
    CompareWith("dragged");

    // Row 1 is out of view: its marker left the table with the repaint,
    // and no marker drawn now covers where it stood. A click there shows
    // no tip and finds nothing.
    ASSERT_TRUE(stale.x >= 0 && hits.table);
    EXPECT_FALSE(hits.table->Find(Cy_XString("@pointshape_0000_0001")));
    hits.table->WalkNewestFirst([&](const ChartHitItem* item) {
        EXPECT_FALSE(item->data[2] <= stale.x - plot.left && stale.x - plot.left < item->data[4] &&
                     item->data[3] <= stale.y - plot.top && stale.y - plot.top < item->data[5])
            << Text(item->Identifier());
        return true;
    });
    const POINT there = OnScreen(*chart, stale.x, stale.y);
    plat::headless::AdvanceClock(1000);
    plat::headless::Click(there.x, there.y);
    RunPending();
    EXPECT_STREQ(chart->GetHitState().hitText.GetString(), "");
    EXPECT_EQ(NewNotes(), (Said{"onclick 0 []"}));

    EXPECT_EQ(Call(*chart, "setViewRange", {Cy_Variant(Cy_XString("xaxis")), Cy_Variant(int32_t(3)),
                                            Cy_Variant(int32_t(8))}),
              0);
    RunPending();
    EXPECT_EQ(ViewRange(*chart), "3..8 count 6");
    EXPECT_TRUE(NewNotes().empty());
    CompareWith("view");

    // The top of the bar of row 4: its value as the tip, and the chart's
    // onclick with the row and the value.
    const POINT top = OnScreen(*chart, BarTop(*chart, 4, 42.0).x, BarTop(*chart, 4, 42.0).y);
    plat::headless::AdvanceClock(1000);
    plat::headless::Click(top.x, top.y);
    plat::headless::MouseMove(5, 5);
    RunPending();
    EXPECT_STREQ(chart->GetHitState().hitText.GetString(), " 42.00");
    EXPECT_EQ(NewNotes(), (Said{"onclick 4 [ 42.00]"}));
    CompareWith("tip");

    // The bar selected: its sel cell becomes 1, which the chart hears as a
    // change of the column its selection is bound to.
    EXPECT_EQ(Call(*chart, "selectData", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(4)), Cy_Variant(true)}), 0);
    RunPending();
    EXPECT_EQ(SelCell(*chart, 4), 1);
    EXPECT_EQ(NewNotes(), (Said{"ondatachanged sales 0 1 4", "ondataselectchanged sales 4 true"}));
    CompareWith("selected");

    // The pie: the selected slice pulled out by its indent; the bars'
    // markers and the tip went with their format.
    ASSERT_EQ(chart->SetProperty(Cy_XString("formatid"), Cy_Variant(Cy_XString("pie"))), 0);
    RunPending();
    EXPECT_EQ(NewNotes(), (Said{"onformatchanged 10  pie"}));
    EXPECT_STREQ(chart->GetHitState().hitText.GetString(), "");
    EXPECT_TRUE(!chart->GetHitState().table || chart->GetHitState().table->Count() == 0);
    CompareWith("pie");
    // The shares add up to 100, clockwise from the top: row 4 takes 26 to
    // 34, around 108 degrees, row 5 34 to 43, around 139. Five pixels
    // beyond the pie's edge along the middle of row 4 lies its own fill,
    // pulled out by 10; along the middle of row 5, the board.
    const plat::WindowPixels shown = Shown();
    EXPECT_EQ(PieEdgePixel(*chart, shown, 108.0, 5), 0xF0A030u);
    EXPECT_EQ(PieEdgePixel(*chart, shown, 138.6, 5), 0xFBFBF8u);
}

// The same states reached through the chart's script methods and the
// overlay's own press handler, which every back end runs alike.
class ChartEndToEndPaint : public ChartEndToEnd {};

TEST_F(ChartEndToEndPaint, EveryStateShowsAsOnTheHeadlessScreen)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_Chart* chart = Start();
    ASSERT_NE(chart, nullptr);
    CompareWith("loaded");
    EXPECT_EQ(Call(*chart, "setScrollPos", {Cy_Variant(int32_t(2))}), 0);
    EXPECT_EQ(ViewRange(*chart), "2..6 count 5");
    CompareWith("dragged");
    EXPECT_EQ(Call(*chart, "setViewRange", {Cy_Variant(Cy_XString("xaxis")), Cy_Variant(int32_t(3)),
                                            Cy_Variant(int32_t(8))}),
              0);
    CompareWith("view");
    PressOverlay(*chart, BarTop(*chart, 4, 42.0));
    EXPECT_STREQ(chart->GetHitState().hitText.GetString(), " 42.00");
    CompareWith("tip");
    EXPECT_EQ(Call(*chart, "selectData", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(4)), Cy_Variant(true)}), 0);
    CompareWith("selected");
    ASSERT_EQ(chart->SetProperty(Cy_XString("formatid"), Cy_Variant(Cy_XString("pie"))), 0);
    CompareWith("pie");
    EXPECT_EQ(Log(), "dsSales onload 0 rows 12;cb load 0 rows 12;ondatachanged sales 0 1 4;"
                     "ondataselectchanged sales 4 true;onformatchanged 10  pie;");
}
