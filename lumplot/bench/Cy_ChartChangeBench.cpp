// What one changed cell costs a large chart, and what a click costs its hit
// table: a chart of 1000 x 400 with a title, a legend of its series, a
// board, both axes and a bar and a line series over 100,000 rows, all of
// them in view (autofit), its parts on canvases of their own under a root
// canvas of no window; each part drawn through its own client drawing into
// one bitmap.
//
//   repaint   every part drawn once (board, axes, legend, title, both
//             series with their 200,000 markers registered)
//   change    one cell of the bar's column set: the chart hears it from
//             the dataset and lays itself out again (every part measured,
//             the series' data ranges taken again), then the same repaint
//   relayout  the chart's layout alone, as the change runs it
//   click     the hit walk for a point on the plot that no marker covers,
//             so every item is tested: the cost of a click on the empty
//             plot, the worst a click can cost
//
// Before any time counts it checks once: the relayout after a change the
// y axis must widen for (its labels grow), both series registering one
// marker a row, a click on a bar's top finding that row, and one on the
// empty plot finding nothing. The goals: a change within twice the
// repaint, a click under 1 ms. The sides run interleaved, round by round;
// printed are min and median milliseconds and the two ratios.
//
//   lumplot_change_bench [rounds]
#include "ChartBenchKit.h"

#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Parts/Cy_ChartTitle.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdata/Cy_Dataset.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using chart_bench::Fail;
using chart_bench::Millis;
using chart_bench::Samples;

namespace {

constexpr int kRows = 100000, kWidth = 1000, kHeight = 400;

double Sales(int row)
{
    return 50 + 40 * std::sin(row * 0.001) + (row * 7919 % 13);
}

Cy_ObjectPtrT<Cy_NormalDataset> Rows()
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
    if (rows->AddColumn(Cy_XString("sales"), CY_COLTYPE_FLOAT, 8, 0) < 0 ||
        rows->AddColumn(Cy_XString("cost"), CY_COLTYPE_FLOAT, 8, 0) < 0)
        Fail("columns");
    for (int i = 0; i < kRows; ++i) {
        const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
        if (row < 0 || rows->SetColumn(row, 0, Cy_Variant(Sales(i))) < 0 ||
            rows->SetColumn(row, 1, Cy_Variant(Sales(i) * 0.6)) < 0)
            Fail("row");
    }
    return rows;
}

constexpr char kElement[] =
    R"(<Chart id="c" left="0" top="0" width="1000" height="400" autofit="true" font="9 DejaVu Sans"><Formats>)"
    R"(<Format id="default"><ChartTitle id="title" text="Sales and cost" font="bold 11 DejaVu Sans"/>)"
    R"(<ChartLegend id="legend" location="right,top" itemfont="9 DejaVu Sans"/>)"
    R"(<ChartBoard id="board" background="#fbfbf8" yaxismajorunit="10" yaxismajorline="1px solid #e0e0e0"/>)"
    R"(<ChartAxis id="xaxis" axissize="15"/>)"
    R"(<ChartAxis id="yaxis" rulermajorunit="10" labelfont="9 DejaVu Sans"/><ChartSeriesSet id="seriesset">)"
    R"(<ChartSeries id="sales" label="Sales" type="bar" data="bind:sales" fillbrush="#4a90d9")"
    R"( strokepen="1px solid #1f4e79"/>)"
    R"(<ChartSeries id="cost" label="Cost" type="line" data="bind:cost" strokepen="1px solid #d04020"/>)"
    R"(</ChartSeriesSet></Format></Formats></Chart>)";

// The root canvas's owner: nothing of its own.
class Host : public Cy_Component {};

struct Scene {
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows();
    Cy_ObjectPtrT<Host> host = new Host;
    Cy_ObjectPtrT<Cy_ContainerCanvas> root = new Cy_ContainerCanvas;
    Cy_ObjectPtrT<Cy_Chart> chart;
    Cy_ObjectPtrT<Cy_Painter> painter = new Cy_Painter;

    Scene()
    {
        if (painter->GetWindowImageBitmap().Init(kWidth, kHeight) != 1)
            Fail("bitmap");
        root->Create(host.Get(), nullptr, nullptr, Cy_Rect(0, 0, kWidth, kHeight), 0, 0);
        Cy_XmlDoc document;
        if (!document.LoadXML(kElement, int(sizeof kElement - 1)))
            Fail("parse");
        Cy_XmlNode element(document.GetRootNode());
        chart = static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject());
        if (!chart || chart->RunOnCreate(nullptr, &element, nullptr, 0) != 0 ||
            !chart->CreateComponentCanvas(chart.Get(), root.Get(), nullptr) || chart->RunOnCreated() != 0)
            Fail("build");
        Cy_Variant given;
        given.SetObject(rows.Get(), 0);
        if (chart->SetProperty(Cy_XString("binddataset"), given) != 0 || !chart->GetSeriesSet() ||
            chart->GetSeriesSet()->GetSeriesCount() != 2)
            Fail("bind");
        (void)chart->RecalcLayout(4);
    }
    ~Scene() { chart->Destroy(); }

    // Every part through its own client drawing.
    void Repaint()
    {
        const Cy_Rect all(0, 0, kWidth, kHeight);
        (void)painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0);
        Cy_Component* parts[] = {chart->GetBoard(), chart->GetXAxis(), chart->GetYAxis(), chart->GetLegend(),
                                 chart->GetTitle()};
        for (Cy_Component* part : parts)
            if (!part || part->OnDrawClient(painter.Get()) != 0)
                Fail("part drawing");
        Cy_ChartSeriesSet* set = chart->GetSeriesSet();
        for (int i = 0; i < set->GetSeriesCount(); ++i)
            (void)set->GetSeries(i)->OnDrawClient(painter.Get());
    }
    void SetSales(int row, double value)
    {
        if (rows->SetColumn(row, 0, Cy_Variant(value)) < 0)
            Fail("cell");
    }
    // The kind the walk found at a point of the chart's client area.
    int32_t Click(const Cy_Point& at)
    {
        ChartHitRecord record;
        Cy_XString text;
        Cy_ChartDetail* detail = chart->GetDetail();
        if (!detail || HitTestItems(chart->GetHitState(), detail->canvas.Get(), at, chart.Get(), &record, &text) != 1)
            Fail("walk");
        return record.kind;
    }
};

void Print(const char* name, const Samples& s)
{
    std::printf("  %-9s min %8.3f ms  median %8.3f ms\n", name, s.Min(), s.Median());
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    Scene scene;

    // The checks, once.
    scene.Repaint();
    const ChartHitState& hits = scene.chart->GetHitState();
    if (!hits.table || hits.table->Count() != 2 * kRows)
        Fail("one marker a row for both series");
    const int32_t narrow = scene.chart->GetYAxis()->GetRect().Width();
    scene.SetSales(kRows / 2, 1e7);
    if (scene.chart->GetYAxis()->GetRect().Width() <= narrow)
        Fail("the change laid the chart out again");
    scene.SetSales(kRows / 2, Sales(kRows / 2));
    if (scene.chart->GetYAxis()->GetRect().Width() != narrow)
        Fail("the change back");
    scene.Repaint();
    const std::optional<ChartHitItem> top = hits.table->Find(Cy_XString("@pointshape_0000_50000"));
    const Cy_Rect plot = scene.chart->GetDetail()->GetRect();
    if (!top ||
        scene.Click(Cy_Point(plot.left + (top->data[2] + top->data[4]) / 2,
                             plot.top + (top->data[3] + top->data[5]) / 2)) != kHitPointShapeItem)
        Fail("a bar's top");
    // Above the highest marker (the data stay below 104 on an axis to 110).
    const Cy_Point empty(plot.left + plot.Width() / 2, plot.top + 1);
    if (scene.Click(empty) != 0)
        Fail("the empty plot");

    Samples repaint, change, relayout, click;
    for (int round = 0; round < rounds; ++round) {
        repaint.values.push_back(Millis([&] { scene.Repaint(); }));
        const int row = (round * 7919) % kRows;
        change.values.push_back(Millis([&] {
            scene.SetSales(row, Sales(row) + 1);
            scene.Repaint();
        }));
        relayout.values.push_back(Millis([&] { (void)scene.chart->OnRecalcLayout(); }));
        click.values.push_back(Millis([&] { (void)scene.Click(empty); }));
    }
    std::printf("%d rows of a bar and a line series on %d x %d, %d items in the hit table; %d rounds\n", kRows,
                kWidth, kHeight, hits.table->Count(), rounds);
    Print("repaint", repaint);
    Print("change", change);
    Print("relayout", relayout);
    Print("click", click);
    std::printf("  change / repaint %.2fx (goal 2x); click %.3f ms (goal 1 ms)\n",
                change.Median() / repaint.Median(), click.Median());
    return 0;
}
