// The chart's layout: the two placement tables and the bands cut from what
// they leave, then a chart a form shows, laid out with its title, legend,
// axes, board and scroll bar, drawn, and its thumb dragged through the
// window.
#include "lumplot/Chart/Cy_Chart.h"

#include "ChartScene.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Parts/Cy_ChartTitle.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumdata/Cy_Dataset.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string Text(const Cy_Rect& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

using Table = Cy_Chart::SideTable;

}  // namespace

TEST(ChartLayout, ThePlacementTablesCutTheirSides)
{
    struct Case {
        Table table;
        const char* location;
        int32_t w, h;
        Cy_Rect before;
        const char* box;
        const char* after;
    };
    const Cy_Rect client(0, 0, 400, 300);
    const Cy_Rect odd(0, 0, 400, 301);
    const Case cases[] = {
        {Table::Title, "top", 100, 20, client, "(150, 0, 250, 20)", "(0, 20, 400, 300)"},
        {Table::Title, nullptr, 100, 20, client, "(150, 0, 250, 20)", "(0, 20, 400, 300)"},
        // Letter case counts: an unknown name is the default.
        {Table::Title, "Top", 100, 20, client, "(150, 0, 250, 20)", "(0, 20, 400, 300)"},
        {Table::Title, "top,left", 100, 20, client, "(0, 0, 100, 20)", "(0, 20, 400, 300)"},
        {Table::Title, "bottom,right", 100, 20, client, "(300, 280, 400, 300)", "(0, 0, 400, 280)"},
        {Table::Title, "left", 60, 20, odd, "(0, 140, 60, 160)", "(60, 0, 400, 301)"},
        {Table::Title, "left,bottom", 60, 20, client, "(0, 280, 60, 300)", "(60, 0, 400, 300)"},
        {Table::Title, "right,top", 60, 20, client, "(340, 0, 400, 20)", "(0, 0, 340, 300)"},
        // A half truncates: 51 wide about the middle 200 spans 175..225.
        {Table::Title, "top,center", 51, 20, client, "(175, 0, 225, 20)", "(0, 20, 400, 300)"},
        {Table::Legend, nullptr, 80, 50, Cy_Rect(0, 20, 400, 300), "(320, 20, 400, 70)", "(0, 20, 320, 300)"},
        {Table::Legend, "top", 80, 50, client, "(320, 0, 400, 50)", "(0, 50, 400, 300)"},
        {Table::Legend, "bottom", 80, 50, client, "(320, 250, 400, 300)", "(0, 0, 400, 250)"},
        {Table::Legend, "bottom,center", 80, 50, client, "(160, 250, 240, 300)", "(0, 0, 400, 250)"},
        {Table::Legend, "left", 80, 50, client, "(0, 0, 80, 50)", "(80, 0, 400, 300)"},
        {Table::Legend, "left,center", 80, 50, client, "(0, 125, 80, 175)", "(80, 0, 400, 300)"},
        {Table::Legend, "right,bottom", 80, 50, client, "(320, 250, 400, 300)", "(0, 0, 320, 300)"},
        {Table::Legend, "inplace,left,top", 80, 50, client, "(0, 0, 0, 0)", "(0, 0, 400, 300)"},
        {Table::Legend, "inplace", 80, 50, client, "(0, 0, 0, 0)", "(0, 0, 400, 300)"},
        // The title's table has no "inplace": the default takes the room.
        {Table::Title, "inplace", 100, 20, client, "(150, 0, 250, 20)", "(0, 20, 400, 300)"},
        // A box larger than any client stays a rectangle within int32.
        {Table::Title, "top,right", INT32_MAX, INT32_MAX, client, "(-2147483247, 0, 400, 2147483647)",
         "(0, 2147483647, 400, 300)"},
    };
    for (const Case& c : cases) {
        Cy_Rect r = c.before;
        const Cy_Rect box = Cy_Chart::PlaceSideBox(c.table, c.location, c.w, c.h, r);
        const char* name = c.location ? c.location : "(none)";
        EXPECT_EQ(Text(box), c.box) << name;
        EXPECT_EQ(Text(r), c.after) << name;
    }
}

TEST(ChartLayout, TheBandsShareWhatIsLeft)
{
    // y axis 40 wide, x axis 30 high in the client (0, 0, 400, 300).
    Cy_Chart::LayoutBands bands = Cy_Chart::CutLayoutBands(Cy_Rect(0, 0, 400, 300), 30, 40, 0);
    EXPECT_EQ(Text(bands.board), "(40, 0, 400, 270)");
    EXPECT_EQ(Text(bands.x), "(40, 270, 400, 300)");
    EXPECT_EQ(Text(bands.y), "(0, 0, 40, 270)");
    EXPECT_EQ(Text(bands.y2), "(400, 0, 400, 270)");

    // A "top" title 100 x 20 and a default legend 80 x 50 first.
    Cy_Rect r(0, 0, 400, 300);
    EXPECT_EQ(Text(Cy_Chart::PlaceSideBox(Table::Title, "top", 100, 20, r)), "(150, 0, 250, 20)");
    EXPECT_EQ(Text(Cy_Chart::PlaceSideBox(Table::Legend, nullptr, 80, 50, r)), "(320, 20, 400, 70)");
    bands = Cy_Chart::CutLayoutBands(r, 30, 40, 25);
    EXPECT_EQ(Text(bands.board), "(40, 20, 295, 270)");
    EXPECT_EQ(Text(bands.x), "(40, 270, 295, 300)");
    EXPECT_EQ(Text(bands.y), "(0, 20, 40, 270)");
    EXPECT_EQ(Text(bands.y2), "(295, 20, 320, 270)");

    // Bands wider than what is left are normalised, never inverted.
    bands = Cy_Chart::CutLayoutBands(Cy_Rect(0, 0, 50, 40), 60, 40, 40);
    EXPECT_EQ(Text(bands.board), "(10, -20, 40, 0)");
}

namespace {

const char kMonths[][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const int kSales[] = {12, 30, 24, 41, 35, 18, 27, 44, 38, 22, 31, 47};

// Notes each onxscroll: its type text and the chart's viewmin then.
class ScrollNote : public Cy_Object {
public:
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

class ChartLayoutPaint : public chart_scene::ChartScene {
protected:
    // A chart 400 x 300 with a title on top, a legend at its default
    // place, a y axis, an x axis labelled by month, a board with a y grid
    // and a bar series, bound to twelve months and showing six.
    Cy_Chart* BuildSales()
    {
        rows = new Cy_NormalDataset;
        EXPECT_GE(rows->AddColumn(Cy_XString("month"), CY_COLTYPE_STRING, 8, 0), 0);
        EXPECT_GE(rows->AddColumn(Cy_XString("sales"), CY_COLTYPE_INT, 4, 0), 0);
        for (int i = 0; i < 12; ++i) {
            const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
            EXPECT_GE(rows->SetColumn(row, 0, Cy_Variant(Cy_XString(kMonths[i]))), 0);
            EXPECT_GE(rows->SetColumn(row, 1, Cy_Variant(int32_t(kSales[i]))), 0);
        }
        // The x axis's band is as thick as the scroll bar that lies on it.
        const char* look = R"( labelfont="9 DejaVu Sans" labelcolor="#1a202c" rulermajorline="1px solid #404040")"
                           R"( rulermajorsize="4")";
        Build(400, 300,
              std::string(R"(<Chart id="c" left="0" top="0" width="400" height="300" background="#ffffff")"
                          R"( font="10 DejaVu Sans"><Formats><Format id="Default">)"
                          R"(<ChartTitle id="title" text="Monthly sales" font="bold 12 DejaVu Sans")"
                          R"( color="#1a3a5c" background="#dce6f2" padding="2 6 2 6"/>)"
                          R"(<ChartLegend id="legend" background="#ffffff" border="1px solid #8896a4")"
                          R"( padding="3" itemfont="9 DejaVu Sans" itemcolor="#333333"/>)"
                          R"(<ChartBoard id="board" background="#fbfbf8" yaxismajorunit="10")"
                          R"( yaxismajorline="1px solid #e0e0e0"/>)"
                          R"(<ChartAxis id="yaxis" rulermajorunit="10")") +
                  look + R"( axissize="2"/><ChartAxis id="xaxis" label="bind:month" axissize="12")" + look +
                  R"(/><ChartSeriesSet id="seriesset"><ChartSeries id="sales" label="Sales" type="bar")"
                  R"( data="bind:sales"/></ChartSeriesSet></Format></Formats></Chart>)");
        Cy_Chart* chart = Chart("c");
        EXPECT_NE(chart, nullptr);
        if (!chart)
            return nullptr;
        Cy_Variant bound;
        bound.SetObject(rows.Get(), 0);
        EXPECT_EQ(chart->SetProperty(Cy_XString("binddataset"), bound), 0);
        (void)chart->SetProperty(Cy_XString("scrollmax"), Cy_Variant(int32_t(6)));
        (void)chart->SetProperty(Cy_XString("viewcount"), Cy_Variant(int32_t(6)));
        Dress(chart->GetXAxisScroll());
        PaintAll();
        return chart;
    }

    // The bar's parts styled as a theme would: the chart gives its bar no
    // style of its own.
    static void Dress(Cy_ScrollBar* bar)
    {
        ASSERT_NE(bar, nullptr);
        (void)bar->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#e8eaee")));
        for (Cy_Component* part : {bar->GetDecButton(), bar->GetIncButton(), bar->GetTrackBar()}) {
            ASSERT_NE(part, nullptr);
            const char* fill = part == bar->GetTrackBar() ? "#7a8594" : "#c8ccd2";
            (void)part->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(fill)));
            (void)part->SetProperty(Cy_XString("border"), Cy_Variant(Cy_XString("1px solid #5a6470")));
        }
    }

    Cy_ObjectPtrT<Cy_NormalDataset> rows;
};

// The same chart driven through the headless window's input; not one of
// the painting scenes the GTK back end runs again.
class ChartLayoutInput : public ChartLayoutPaint {
protected:
    void TearDown() override
    {
        if (note && chart && chart->onxscroll)
            chart->onxscroll->RemoveHandler(note.Get(), CyEventHandler(&ScrollNote::Handle));
        ChartLayoutPaint::TearDown();
    }
    void Listen()
    {
        Cy_Variant made;
        ASSERT_EQ(chart->GetProperty(Cy_XString("onxscroll"), made), 0);
        note = new ScrollNote;
        chart->onxscroll->AddHandler(note.Get(), CyEventHandler(&ScrollNote::Handle));
    }
    Cy_Point Centre(Cy_Component& part)
    {
        Cy_Rect client;
        (void)part.GetClientRect(client, CY_COORD_CLIENT);
        return part.Component2Window(Cy_Point(client.Width() / 2, client.Height() / 2));
    }

    Cy_Chart* chart = nullptr;
    Cy_ObjectPtrT<ScrollNote> note;
};

}  // namespace

TEST_F(ChartLayoutPaint, TitleLegendAxesBoardAndScrollBar)
{
    Cy_Chart* chart = BuildSales();
    ASSERT_NE(chart, nullptr);
    const ChartLayoutRecord& record = chart->GetLayoutRecord();
    Cy_ChartTitle* title = chart->GetTitle();
    Cy_ChartLegend* legend = chart->GetLegend();
    ASSERT_TRUE(title && legend && chart->GetBoard() && chart->GetXAxis() && chart->GetYAxis());

    // The title in the middle of the top, the legend below it on the right.
    const Cy_Rect t = record.GetTitle().rect;
    EXPECT_EQ(t.top, 0);
    EXPECT_EQ(t.left + t.right, 400);
    EXPECT_EQ(Text(title->GetRect()), Text(t));
    const Cy_Rect l = record.GetLegend().rect;
    EXPECT_EQ(l.top, t.bottom);
    EXPECT_EQ(l.right, 400);
    EXPECT_EQ(Text(legend->GetRect()), Text(l));

    // The board between the y axis and the legend, above the x axis; the
    // axes overhang their bands by 20.
    const Cy_Rect b = record.GetBoard().rect;
    const Cy_Rect y = record.GetYAxisRect();
    const Cy_Rect x = record.GetXAxisRect();
    EXPECT_EQ(Text(chart->GetBoard()->GetRect()), Text(b));
    EXPECT_EQ(Text(y), Text(Cy_Rect(0, t.bottom - 20, b.left, b.bottom + 20)));
    EXPECT_EQ(Text(x), Text(Cy_Rect(b.left - 20, b.bottom, l.left + 20, 300)));
    EXPECT_EQ(b.top, t.bottom);
    EXPECT_EQ(b.right, l.left);
    EXPECT_GT(b.left, 0);
    EXPECT_LT(b.bottom, 300);
    EXPECT_EQ(Text(record.GetSeriesArea().rect), Text(b));
    EXPECT_EQ(Text(chart->GetDetail()->GetRect()), Text(b));

    // The scroll bar on the x axis's band, as thick as that band (no
    // margins here).
    Cy_ScrollBar* bar = chart->GetXAxisScroll();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Text(chart->GetScrollBarRect()), Text(Cy_Rect(b.left, b.bottom, b.right, b.bottom + 12)));
    EXPECT_EQ(Text(bar->GetRect()), Text(chart->GetScrollBarRect()));
    EXPECT_TRUE(bar->IsVisible());
    CompareWith("Chart", "layout");

    // A margin on the x axis moves the bar inside it.
    ASSERT_EQ(chart->GetXAxis()->SetProperty(Cy_XString("margin"), Cy_Variant(Cy_XString("3 5 0 7"))), 0);
    (void)chart->RecalcLayout(4);
    const Cy_Rect moved = record.GetBoard().rect;
    EXPECT_EQ(Text(chart->GetScrollBarRect()), Text(Cy_Rect(moved.left + 7, moved.bottom + 3, moved.right - 5,
                                                             moved.bottom + 15)));
}

TEST_F(ChartLayoutInput, EdgesOfTheLayout)
{
    chart = BuildSales();
    ASSERT_NE(chart, nullptr);
    const ChartLayoutRecord& record = chart->GetLayoutRecord();
    Cy_ScrollBar* bar = chart->GetXAxisScroll();
    ASSERT_NE(bar, nullptr);

    // Without a bar size on the x axis and the chart's scrollbarsize unset,
    // the bar is 15 high at the top of the x band; the chart's own size
    // goes before that.
    ASSERT_EQ(chart->GetXAxis()->SetProperty(Cy_XString("axissize"), Cy_Variant(int32_t(0))), 0);
    (void)chart->RecalcLayout(4);
    Cy_Rect b = record.GetBoard().rect;
    EXPECT_EQ(Text(bar->GetRect()), Text(Cy_Rect(b.left, b.bottom, b.right, b.bottom + 15)));
    ASSERT_EQ(chart->SetProperty(Cy_XString("scrollbarsize"), Cy_Variant(int32_t(9))), 0);
    b = record.GetBoard().rect;
    EXPECT_EQ(Text(bar->GetRect()), Text(Cy_Rect(b.left, b.bottom, b.right, b.bottom + 9)));

    // scrollvisible none: hidden, but its range still follows.
    ASSERT_EQ(chart->SetProperty(Cy_XString("scrollvisible"), Cy_Variant(Cy_XString("none"))), 0);
    EXPECT_FALSE(bar->IsVisible());
    (void)chart->SetProperty(Cy_XString("scrollmax"), Cy_Variant(int32_t(9)));
    Cy_ObjectPtrT<Cy_ScrollEventInfo> info(new Cy_ScrollEventInfo());
    (void)bar->GetScrollInfo(*info);
    EXPECT_EQ(info->max, 9);
    ASSERT_EQ(chart->SetProperty(Cy_XString("scrollvisible"), Cy_Variant(Cy_XString("axis"))), 0);
    EXPECT_TRUE(bar->IsVisible());
    // Axes exchanged: the bar stands upright.
    ASSERT_EQ(chart->SetProperty(Cy_XString("rotateaxis"), Cy_Variant(Cy_XString("exchange"))), 0);
    EXPECT_EQ(bar->GetDirection(), CY_SCROLLBAR_VERT);
    ASSERT_EQ(chart->SetProperty(Cy_XString("rotateaxis"), Cy_Variant(Cy_XString("none"))), 0);

    // A legend in place takes no room and is moved to the empty rectangle.
    ASSERT_EQ(chart->GetLegend()->SetProperty(Cy_XString("location"), Cy_Variant(Cy_XString("inplace,left,top"))),
              0);
    (void)chart->RecalcLayout(4);
    EXPECT_EQ(Text(record.GetLegend().rect), "(0, 0, 0, 0)");
    EXPECT_EQ(Text(chart->GetLegend()->GetRect()), "(0, 0, 0, 0)");
    EXPECT_EQ(record.GetBoard().rect.right, 400);

    // A hidden y axis still moves, into a band of no width.
    ASSERT_EQ(chart->GetYAxis()->SetProperty(Cy_XString("visible"), Cy_Variant(false)), 0);
    (void)chart->RecalcLayout(4);
    const Cy_Rect t = record.GetTitle().rect;
    EXPECT_EQ(Text(record.GetYAxisRect()), Text(Cy_Rect(0, t.bottom - 20, 0, record.GetBoard().rect.bottom + 20)));
    EXPECT_EQ(Text(chart->GetYAxis()->GetRect()), Text(record.GetYAxisRect()));
    EXPECT_EQ(record.GetBoard().rect.left, 0);

    // With only a board the board fills the client; the bar, without its
    // axis, hides.
    for (Cy_Component* part : {static_cast<Cy_Component*>(chart->GetTitle()),
                               static_cast<Cy_Component*>(chart->GetLegend()),
                               static_cast<Cy_Component*>(chart->GetXAxis())})
        ASSERT_EQ(part->SetProperty(Cy_XString("visible"), Cy_Variant(false)), 0);
    (void)chart->RecalcLayout(4);
    EXPECT_EQ(Text(record.GetBoard().rect), "(0, 0, 400, 300)");
    EXPECT_EQ(Text(chart->GetBoard()->GetRect()), "(0, 0, 400, 300)");
    EXPECT_FALSE(bar->IsVisible());

    // A view over the whole 32-bit range lays out and paints in bounded
    // time; the bar's range follows it.
    for (Cy_Component* part : {static_cast<Cy_Component*>(chart->GetXAxis()),
                               static_cast<Cy_Component*>(chart->GetYAxis())})
        ASSERT_EQ(part->SetProperty(Cy_XString("visible"), Cy_Variant(true)), 0);
    (void)chart->SetProperty(Cy_XString("scrollmax"), Cy_Variant(int32_t(INT32_MAX)));
    (void)chart->SetProperty(Cy_XString("viewmax"), Cy_Variant(int32_t(INT32_MAX)));
    PaintAll();
    (void)bar->GetScrollInfo(*info);
    EXPECT_EQ(info->max, INT32_MAX);
    EXPECT_TRUE(bar->IsVisible());

    // An empty client moves nothing.
    const std::string board = Text(record.GetBoard().rect);
    chart->MovePosition(Cy_Rect(0, 0, 0, 300));
    EXPECT_EQ(Text(record.GetBoard().rect), board);
    EXPECT_EQ(Text(chart->GetBoard()->GetRect()), board);
}

TEST_F(ChartLayoutInput, DraggingTheThumbMovesTheViewAtEveryPosition)
{
    chart = BuildSales();
    ASSERT_NE(chart, nullptr);
    Cy_ScrollBar* bar = chart->GetXAxisScroll();
    ASSERT_TRUE(bar && bar->GetTrackBar());
    Listen();
    const Cy_Point start = Centre(*bar->GetTrackBar());
    std::vector<std::string> views;
    const auto viewmin = [this] {
        Cy_Variant v;
        (void)chart->GetProperty(Cy_XString("viewmin"), v);
        return std::string(v.ToString().GetString());
    };
    plat::headless::MouseMove(start.x, start.y);
    plat::headless::MouseDown(start.x, start.y);
    Pump();
    // About 38 pixels of travel a position: 268 of shaft less a thumb of 38
    // over six positions.
    for (int dx : {60, 120, 180}) {
        plat::headless::MouseMove(start.x + dx, start.y);
        Pump();
        views.push_back(viewmin());
    }
    plat::headless::MouseUp(start.x + 180, start.y);
    Pump();
    // The view followed each position, one further each time.
    ASSERT_EQ(views.size(), 3u);
    EXPECT_LT(std::stoi(views[0]), std::stoi(views[1]));
    EXPECT_LT(std::stoi(views[1]), std::stoi(views[2]));
    EXPECT_GT(std::stoi(views[0]), 0);
    // onxscroll heard the start and the end, never a track position.
    ASSERT_EQ(note->heard.size(), 2u) << ::testing::PrintToString(note->heard) << ::testing::PrintToString(views);
    EXPECT_EQ(note->heard[0], "trackstart@0");
    EXPECT_EQ(note->heard[1], "trackend@" + views[2]);
}
