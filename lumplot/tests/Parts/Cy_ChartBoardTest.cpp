// The board: its rows and tables, and what it draws: the horizontal grid
// of the y axis's scale in its two units, the mark line, the vertical
// grid at every second category, and the border's shift of major lines
// (minor ones keep their rows); compared with the reference image.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartBoard.h"

#include "../Chart/ChartScene.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Cy_ObjectPtrT<Cy_ChartBoard> MakeBoard()
{
    return Cy_ObjectPtrT<Cy_ChartBoard>(
        static_cast<Cy_ChartBoard*>(Cy_ChartBoard::GetClassObject()->CreateInstanceObject()));
}

std::string Read(Cy_Object& object, const char* name)
{
    Cy_Variant out;
    EXPECT_EQ(object.GetProperty(Cy_XString(name), out), 0) << name;
    return out.ToString().GetString();
}

}  // namespace

TEST(ChartBoard, ItsTablesAndValues)
{
    Cy_ObjectPtrT<Cy_ChartBoard> board = MakeBoard();
    ASSERT_TRUE(board);
    for (const char* name :
         {"markliney", "markliney2", "originliney", "originliney2", "xaxismajorline", "yaxismajorline",
          "yaxisminorline", "gdidebug", "gdihistory", "position", "left", "top", "right", "bottom", "width", "height",
          "text", "usemarky", "usemarky2", "useoriginy", "useoriginy2", "xaxismajorunit", "yaxismajorunit",
          "yaxisminorunit", "position2", "positiontype", "positionstep", "onclick", "ondblclick", "ondrag",
          "ondragmove", "ondrop", "onlbuttondown", "onlbuttonup", "onmousedown", "onmousemove", "onmouseup",
          "onrbuttdown", "onrbuttup", "border", "margin", "padding"})
        EXPECT_NE(board->FindObjPropInfo(name), nullptr) << name;
    EXPECT_EQ(board->GetObjStatusMapCount(), 5);
    EXPECT_EQ(board->GetObjPseudoMapCount(), 6);
    const _MAP_OBJPROP_INFO* down = board->FindObjPropInfo("onrbuttdown");
    ASSERT_NE(down, nullptr);
    EXPECT_STREQ(down->info.helpText, "onrbuttondown(obj:ChartBoard,e:lumetra.ChartMouseEventInfo)");
    const _MAP_OBJPROP_INFO* unit = board->FindObjPropInfo("xaxismajorunit");
    ASSERT_NE(unit, nullptr);
    EXPECT_STREQ(unit->info.helpText, "Xaxismajorunit Property");
    EXPECT_STREQ(unit->info.defaultText, "0");

    // The x unit is an integer, the y units doubles.
    ASSERT_EQ(board->SetProperty(Cy_XString("xaxismajorunit"), Cy_Variant(2.75)), 0);
    ASSERT_EQ(board->SetProperty(Cy_XString("yaxismajorunit"), Cy_Variant(Cy_XString("2.5"))), 0);
    Cy_Variant value;
    ASSERT_EQ(board->GetProperty(Cy_XString("xaxismajorunit"), value), 0);
    EXPECT_EQ(value.GetTag(), CY_VT_INT32);
    EXPECT_EQ(value.ToInt32(), 2);
    ASSERT_EQ(board->GetProperty(Cy_XString("yaxismajorunit"), value), 0);
    EXPECT_EQ(value.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(value.ToDouble(), 2.5);
    EXPECT_EQ(Read(*board, "useoriginy"), "false");

    // The origin line's width, for the bars: none while useoriginy is off.
    ASSERT_EQ(board->SetProperty(Cy_XString("originliney"), Cy_Variant(Cy_XString("3px solid #ff0000"))), 0);
    EXPECT_EQ(board->GetBoardOriginLineWidth(1), 0);
    EXPECT_EQ(board->GetBoardOriginLineWidth(0), 3);
    ASSERT_EQ(board->SetProperty(Cy_XString("useoriginy"), Cy_Variant(true)), 0);
    EXPECT_EQ(board->GetBoardOriginLineWidth(1), 3);
    // Not created, no painter: nothing drawn.
    EXPECT_EQ(board->OnDrawClient(nullptr), -1);
}

namespace {

class ChartBoardPaint : public chart_scene::ChartScene {
protected:
    // A chart whose format holds a board, a y axis of unit 10 and a bar
    // series over a column of values 3 to 47, bound and autofit; its board
    // placed at (40, 10) with a client 200 x 200.
    Cy_ChartBoard* Place(Cy_Chart& chart)
    {
        Cy_Variant given;
        given.SetObject(rows.Get(), 0);
        EXPECT_EQ(chart.SetProperty(Cy_XString("binddataset"), given), 0);
        EXPECT_EQ(chart.SetProperty(Cy_XString("autofit"), Cy_Variant(true)), 0);
        Cy_ChartBoard* board = chart.GetBoard();
        EXPECT_NE(board, nullptr);
        if (board) {
            const Cy_Rect rect(40, 10, 240 + 2 * Border(*board), 210 + 2 * Border(*board));
            board->MovePosition(rect);
            MoveSeries(chart, rect);
        }
        return board;
    }
    static int Border(Cy_ChartBoard& board) { return Read(board, "border").empty() ? 0 : 2; }
    void MakeRows()
    {
        rows = new Cy_NormalDataset;
        ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0), 0);
        for (int value : {3, 47, 20, 35, 10}) {
            const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
            ASSERT_GE(row, 0);
            ASSERT_GE(rows->SetColumn(row, 0, Cy_Variant(int32_t(value))), 0);
        }
    }
    static std::string Element(const char* id, int left, const char* boardExtra)
    {
        return std::string("<Chart id=\"") + id + "\" left=\"" + std::to_string(left) +
               R"(" top="8" width="260" height="224" background="#f8f8f8"><Formats><Format id="Default">)"
               R"(<ChartBoard id="board" background="#ffffff" yaxismajorunit="10" yaxisminorunit="5")"
               R"( yaxismajorline="1px solid #808080" yaxisminorline="1px solid #d0d0f0" xaxismajorunit="2")"
               R"( xaxismajorline="1px solid #00a000" usemarky="true" markliney="1px solid #0000ff")" +
               boardExtra +
               R"(/><ChartAxis id="yaxis" rulermajorunit="10" markdata="25"/><ChartAxis id="xaxis"/>)"
               R"(<ChartSeriesSet id="seriesset"><ChartSeries id="s" type="bar" data="bind:v"/></ChartSeriesSet>)"
               R"(</Format></Formats></Chart>)";
    }

    Cy_ObjectPtrT<Cy_NormalDataset> rows;
};

}  // namespace

TEST_F(ChartBoardPaint, GridsMarkLineAndTheBorderShift)
{
    MakeRows();
    Build(544, 240, Element("plain", 8, "") + Element("framed", 276, R"( border="2px solid #000000")"));
    Cy_Chart* plain = Chart("plain");
    Cy_Chart* framed = Chart("framed");
    ASSERT_TRUE(plain && framed);
    ASSERT_NE(Place(*plain), nullptr);
    ASSERT_NE(Place(*framed), nullptr);
    PaintAll();

    // The plain board's client starts at (48, 18) in the window. Scale 0
    // to 50 over 200 rows: 4 rows a unit.
    const auto at = [this](int x, int y) { return PixelAt(48 + x, 18 + y) & 0xFFFFFF; };
    EXPECT_EQ(at(10, 160), 0x808080u);  // major, 10
    EXPECT_EQ(at(10, 40), 0x808080u);   // major, 40
    EXPECT_EQ(at(10, 180), 0xD0D0F0u);  // minor, 5
    EXPECT_EQ(at(10, 100), 0x0000FFu);  // the mark at 25, over the minor line
    EXPECT_EQ(at(10, 150), 0xFFFFFFu);
    // Categories 0, 2 and 4 of five over 200 columns, at their centres.
    EXPECT_EQ(at(20, 50), 0x00A000u);
    EXPECT_EQ(at(100, 50), 0x00A000u);
    EXPECT_EQ(at(180, 50), 0x00A000u);
    EXPECT_EQ(at(60, 50), 0xFFFFFFu);

    // The framed board's client starts at (318, 20); its plot is the client
    // grown by both borders to 204 rows (4.08 a unit). Major lines move up
    // and left by the border's 2 pixels, minor lines keep their rows.
    const auto framedAt = [this](int x, int y) { return PixelAt(318 + x, 20 + y) & 0xFFFFFF; };
    EXPECT_EQ(framedAt(10, 184), 0xD0D0F0u);  // minor, 5: 204 - 20.4
    EXPECT_EQ(framedAt(10, 161), 0x808080u);  // major, 10: 204 - 40.8, less 2
    EXPECT_EQ(framedAt(10, 163), 0xD0D0F0u);  // the minor line of 10 beneath it
    EXPECT_EQ(framedAt(18, 50), 0x00A000u);   // the first category's centre, less 2
    CompareWith("Parts", "boards");
}

TEST_F(ChartBoardPaint, NoUnitNoGridAndAHugeViewStaysBounded)
{
    MakeRows();
    Build(276, 240, Element("plain", 8, ""));
    Cy_Chart* chart = Chart("plain");
    ASSERT_NE(chart, nullptr);
    Cy_ChartBoard* board = Place(*chart);
    ASSERT_NE(board, nullptr);
    const auto at = [this](int x, int y) { return PixelAt(48 + x, 18 + y) & 0xFFFFFF; };
    ASSERT_EQ(board->SetProperty(Cy_XString("yaxismajorunit"), Cy_Variant(0.0)), 0);
    ASSERT_EQ(board->SetProperty(Cy_XString("yaxisminorunit"), Cy_Variant(0.0)), 0);
    ASSERT_EQ(board->SetProperty(Cy_XString("xaxismajorunit"), Cy_Variant(int32_t(0))), 0);
    PaintAll();
    EXPECT_EQ(at(10, 160), 0xFFFFFFu);
    EXPECT_EQ(at(10, 180), 0xFFFFFFu);
    EXPECT_EQ(at(20, 50), 0xFFFFFFu);
    EXPECT_EQ(at(10, 100), 0x0000FFu);  // the mark line stays

    // A minor unit of a millionth: at most 1001 lines a run, all on the
    // origin's row under the client.
    ASSERT_EQ(board->SetProperty(Cy_XString("yaxisminorunit"), Cy_Variant(1e-6)), 0);
    PaintAll();
    EXPECT_EQ(at(10, 199), 0xFFFFFFu);
    EXPECT_EQ(at(10, 150), 0xFFFFFFu);

    // A view of the whole 32-bit range with a line at every category: one
    // line a column, in bounded time.
    ASSERT_EQ(chart->SetProperty(Cy_XString("autofit"), Cy_Variant(false)), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("scrollmax"), Cy_Variant(int32_t(2147483647))), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("viewmax"), Cy_Variant(int32_t(2147483647))), 0);
    ASSERT_EQ(board->SetProperty(Cy_XString("xaxismajorunit"), Cy_Variant(int32_t(1))), 0);
    PaintAll();
    for (int x : {0, 37, 111, 199})
        EXPECT_EQ(at(x, 50), 0x00A000u) << x;
}
