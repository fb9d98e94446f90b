// The chart bound to a dataset: its series read their rows through it,
// write their selection into it, and the dataset's changes reach the
// chart's ondatachanged.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"
#include "lumplot/Series/SeriesDrawInfo.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Notes what ondatachanged carried.
class DataLog : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string line;
        for (const char* field : {"datacount", "dataindex", "seriesid", "seriesindex"}) {
            Cy_Variant v;
            (void)info->GetProperty(Cy_XString(field), v);
            line += std::string(line.empty() ? "" : " ") + v.ToString().GetString();
        }
        heard.push_back(line);
        return 0;
    }
    std::vector<std::string> heard;
};

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

class ChartBinding : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart = Cy_ObjectPtrT<Cy_Chart>(static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject()));
        ASSERT_TRUE(chart);
        ASSERT_EQ(chart->RunOnCreated(), 0);
        rows = new Cy_NormalDataset;
        ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0), 0);
        ASSERT_GE(rows->AddColumn(Cy_XString("sel"), CY_COLTYPE_INT, 4, 0), 0);
        for (int value : {5, 0, 8, 0, 2, 7, 1}) {
            const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
            ASSERT_GE(row, 0);
            if (value)
                ASSERT_GE(rows->SetColumn(row, 0, Cy_Variant(int32_t(value))), 0);
            ASSERT_GE(rows->SetColumn(row, 1, Cy_Variant(int32_t(0))), 0);
        }
    }
    void TearDown() override
    {
        if (log && chart->ondatachanged)
            chart->ondatachanged->RemoveHandler(log.Get(), CyEventHandler(&DataLog::Handle));
        chart->Destroy();
    }
    Cy_ChartSeries* Append(const char* name)
    {
        Cy_Variant result;
        const Cy_Variant args[] = {Text("bar"), Text(name), Text("bind:v")};
        EXPECT_EQ(chart->CallMethod(Cy_XString("appendSeries"), args, 3, result), 0);
        return chart->GetSeriesSet()->GetSeries(result.ToInt32());
    }
    void Bind()
    {
        Cy_Variant given;
        given.SetObject(rows.Get(), 0);
        ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), given), 0);
    }
    DataLog& Listen()
    {
        Cy_Variant made;
        EXPECT_EQ(chart->GetProperty(Cy_XString("ondatachanged"), made), 0);
        log = new DataLog;
        chart->ondatachanged->AddHandler(log.Get(), CyEventHandler(&DataLog::Handle));
        return *log;
    }
    std::string Read(const char* name)
    {
        Cy_Variant out;
        EXPECT_EQ(chart->GetProperty(Cy_XString(name), out), 0);
        return out.ToString().GetString();
    }
    std::string Cell(int row, int col)
    {
        Cy_Variant out;
        (void)rows->GetColumn(row, col, out);
        return out.ToString().GetString();
    }

    Cy_ObjectPtrT<Cy_Chart> chart;
    Cy_ObjectPtrT<Cy_NormalDataset> rows;
    Cy_ObjectPtrT<DataLog> log;
};

}  // namespace

TEST_F(ChartBinding, SeriesReadTheirRowsOnceTheChartIsBound)
{
    Cy_ChartSeries* series = Append("s");
    ASSERT_NE(series, nullptr);
    double value = -1;
    EXPECT_FALSE(series->GetItemValue(0, value));
    Bind();
    EXPECT_EQ(chart->GetBindDataset(), rows.Get());
    EXPECT_EQ(series->GetSeriesDataset(), rows.Get());
    EXPECT_EQ(series->GetRowCount(), 7);
    std::string values;
    for (int row = 0; row < 7; ++row)
        values += series->GetItemValue(row, value) ? std::to_string(int(value)) + " " : "- ";
    EXPECT_EQ(values, "5 - 8 - 2 7 1 ");
    EXPECT_EQ(chart->GetSeriesSet()->GetDataMax(), 8);
    EXPECT_EQ(std::string(chart->GetBindableProperties().ToString().GetString()), "value");

    // The first binding keeps the view loaded with it; a later one starts
    // again at the first row and scrolls to the last.
    ASSERT_EQ(chart->SetProperty(Cy_XString("viewmax"), Cy_Variant(int32_t(6))), 0);
    Cy_Variant none;
    (void)none.SetNULL();
    ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), none), 0);
    EXPECT_EQ(series->GetSeriesDataset(), nullptr);
    Bind();
    EXPECT_EQ(Read("viewmax"), "4");
    EXPECT_EQ(Read("scrollmax"), "6");
    // An object that is no dataset binds nothing.
    Cy_Variant other;
    other.SetObject(series, 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), other), 0);
    EXPECT_EQ(chart->GetBindDataset(), nullptr);
}

TEST_F(ChartBinding, TheSelectionIsWrittenIntoTheBoundColumn)
{
    Cy_ChartSeries* series = Append("s");
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->SetProperty(Cy_XString("selectdata"), Text("bind:sel")), 0);
    Bind();
    Cy_Variant result;
    const Cy_Variant set[] = {Cy_Variant(int32_t(2)), Cy_Variant(true)};
    ASSERT_EQ(series->CallMethod(Cy_XString("setSelectData"), set, 2, result), 0);
    EXPECT_EQ(std::string(result.ToString().GetString()), "true");
    EXPECT_EQ(Cell(2, 1), "1");
    EXPECT_TRUE(series->IsItemSelected(2));
    ASSERT_EQ(series->CallMethod(Cy_XString("toggleSelectData"), set, 1, result), 0);
    EXPECT_EQ(std::string(result.ToString().GetString()), "true");
    EXPECT_EQ(Cell(2, 1), "0");
    ASSERT_EQ(series->CallMethod(Cy_XString("getSelectData"), set, 1, result), 0);
    EXPECT_EQ(std::string(result.ToString().GetString()), "false");

    // Through the chart, by name; a row past the last is refused.
    const Cy_Variant pick[] = {Text("s"), Cy_Variant(int32_t(4)), Cy_Variant(true)};
    ASSERT_EQ(chart->CallMethod(Cy_XString("selectData"), pick, 3, result), 0);
    EXPECT_EQ(Cell(4, 1), "1");
    const Cy_Variant past[] = {Text("s"), Cy_Variant(int32_t(7)), Cy_Variant(true)};
    EXPECT_EQ(chart->CallMethod(Cy_XString("selectData"), past, 3, result), 0x05000002);
    EXPECT_TRUE(result.IsNull());
}

TEST_F(ChartBinding, CellAndRowsetChangesReachOndatachanged)
{
    Cy_ChartSeries* a = Append("a");
    Cy_ChartSeries* b = Append("b");
    Cy_ChartSeries* c = Append("c");
    ASSERT_TRUE(a && b && c);
    for (Cy_ChartSeries* s : {a, c})
        ASSERT_EQ(s->SetProperty(Cy_XString("selectdata"), Text("bind:SEL")), 0);
    Bind();
    DataLog& heard = Listen();

    // The dataset's change is never refused while it is bound.
    ASSERT_GE(rows->SetColumn(3, 1, Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(Cell(3, 1), "1");
    ASSERT_GE(rows->SetColumn(3, 0, Cy_Variant(int32_t(9))), 0);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"1 3 a 0", "1 3 c 2"}));
    // The value axes follow a value beyond the range, and one that leaves
    // it; so does the range of the view (rows 0 to 4).
    EXPECT_EQ(chart->GetSeriesSet()->GetDataMax(), 9);
    EXPECT_EQ(chart->GetSeriesSet()->GetViewDataMax(), 9);
    ASSERT_GE(rows->SetColumn(2, 0, Cy_Variant(int32_t(-3))), 0);
    EXPECT_EQ(chart->GetSeriesSet()->GetDataMax(), 9);
    EXPECT_EQ(chart->GetSeriesSet()->GetDataMin(), -3);
    EXPECT_EQ(chart->GetSeriesSet()->GetViewDataMin(), -3);

    // A change in the x axis's label column names no series.
    heard.heard.clear();
    Cy_ObjectPtrT<Cy_ChartAxis> axis(
        static_cast<Cy_ChartAxis*>(Cy_ChartAxis::GetClassObject()->CreateInstanceObject()));
    ASSERT_TRUE(axis);
    axis->SetName("xaxis");
    ASSERT_EQ(axis->RunOnCreate(chart.Get(), nullptr, nullptr, 0), 0);
    ASSERT_EQ(axis->SetProperty(Cy_XString("label"), Text("bind:v")), 0);
    Cy_Variant part;
    part.SetObject(axis.Get(), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("xaxis"), part), 0);
    ASSERT_EQ(chart->GetXAxis(), axis.Get());
    ASSERT_GE(rows->SetColumn(5, 0, Cy_Variant(int32_t(4))), 0);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"1 5  -1"}));

    heard.heard.clear();
    Cy_DSColChangeEventInfo whole(-1, 1, 1, Cy_XString("sel"), Cy_Variant(), Cy_Variant());
    EXPECT_EQ(chart->OnColumnChanged(rows.Get(), &whole), 0);
    EXPECT_EQ(chart->OnColumnChanged(rows.Get(), nullptr), -1);
    Cy_DSRowsetChangeEventInfo reload(12, -1, 0);
    EXPECT_EQ(chart->OnRowsetChanged(rows.Get(), &reload), 0);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"-1 -1 a 0", "-1 -1 b 1", "-1 -1 c 2"}));

    heard.heard.clear();
    ASSERT_EQ(chart->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    EXPECT_EQ(chart->OnRowsetChanged(rows.Get(), &reload), 0);
    EXPECT_TRUE(heard.heard.empty());
}

TEST_F(ChartBinding, TheAxesHoldTheBoundDatasetToo)
{
    const auto makeAxis = [this](const char* name) {
        Cy_ObjectPtrT<Cy_ChartAxis> axis(
            static_cast<Cy_ChartAxis*>(Cy_ChartAxis::GetClassObject()->CreateInstanceObject()));
        EXPECT_TRUE(axis);
        axis->SetName(name);
        EXPECT_EQ(axis->RunOnCreate(chart.Get(), nullptr, nullptr, 0), 0);
        EXPECT_EQ(axis->RunOnCreated(), 0);
        return axis;
    };
    Cy_ObjectPtrT<Cy_ChartAxis> x = makeAxis("xaxis");
    Cy_ObjectPtrT<Cy_ChartAxis> y = makeAxis("yaxis");
    for (const auto& [slot, axis] : {std::pair{"xaxis", x.Get()}, std::pair{"yaxis", y.Get()}}) {
        Cy_Variant part;
        part.SetObject(axis, 0);
        ASSERT_EQ(chart->SetProperty(Cy_XString(slot), part), 0);
    }
    EXPECT_EQ(x->GetAxisDataset(), nullptr);
    Bind();
    EXPECT_EQ(x->GetAxisDataset(), rows.Get());
    EXPECT_EQ(y->GetAxisDataset(), rows.Get());
    // One made after the binding takes it when it is created.
    EXPECT_EQ(makeAxis("y2axis")->GetAxisDataset(), rows.Get());
    // Unbound, every axis lets the rows go.
    Cy_Variant none;
    (void)none.SetNULL();
    ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), none), 0);
    EXPECT_EQ(x->GetAxisDataset(), nullptr);
    EXPECT_EQ(y->GetAxisDataset(), nullptr);
}

TEST_F(ChartBinding, RowQueriesOfTheIndentTheRangeAndThePlace)
{
    Cy_ChartSeries* a = Append("a");
    Cy_ChartSeries* s = Append("s");
    ASSERT_TRUE(a && s);
    ASSERT_EQ(s->SetProperty(Cy_XString("selectindent"), Text("bind:v")), 0);
    ASSERT_EQ(a->SetProperty(Cy_XString("selectindent"), Text("4")), 0);
    Bind();
    // Values 5, -, 8, -, 2, 7, 1: a row without one takes the style's 0.
    std::string indents;
    for (int row = 0; row < 7; ++row)
        indents += std::to_string(s->GetItemSelectIndent(row)) + " ";
    EXPECT_EQ(indents, "5 0 8 0 2 7 1 ");
    EXPECT_EQ(s->GetMaxSelectIndent(2), 5);
    EXPECT_EQ(s->GetMaxSelectIndent(7), 8);
    EXPECT_EQ(s->GetMaxSelectIndent(0), 0);
    EXPECT_EQ(a->GetItemSelectIndent(3), 4);

    // The view in either order; under autofit every row.
    ASSERT_EQ(chart->SetProperty(Cy_XString("viewmin"), Cy_Variant(int32_t(7))), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("viewmax"), Cy_Variant(int32_t(3))), 0);
    SeriesDrawInfo info;
    ASSERT_EQ(s->GetDataRange(&info), 1);
    EXPECT_EQ(std::vector<int>({info.first, info.last, info.visibleCount, info.firstDataIndex,
                                info.lastDataIndex, info.dataCount}),
              std::vector<int>({3, 7, 5, 0, 6, 7}));
    ASSERT_EQ(chart->SetProperty(Cy_XString("autofit"), Cy_Variant(true)), 0);
    ASSERT_EQ(s->GetDataRange(&info), 1);
    EXPECT_EQ(std::vector<int>({info.first, info.last, info.visibleCount}), std::vector<int>({0, 6, 7}));
    EXPECT_EQ(s->GetDataRange(nullptr), 0);

    // A view to the last 32-bit row holds every row. Autofit made the
    // scroll maximum explicit: the view may only reach it once it is raised.
    ASSERT_EQ(chart->SetProperty(Cy_XString("autofit"), Cy_Variant(false)), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("scrollmax"), Cy_Variant(int32_t(2147483647))), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("viewmin"), Cy_Variant(int32_t(0))), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("viewmax"), Cy_Variant(int32_t(2147483647))), 0);
    ASSERT_EQ(chart->GetSeriesSet()->RenumberSeries(), 1);
    EXPECT_EQ(chart->GetSeriesSet()->GetViewDataMax(), 8);
    ASSERT_EQ(s->GetDataRange(&info), 1);
    EXPECT_EQ(info.visibleCount, 2147483647);

    ASSERT_EQ(s->GetSeriesOrdinals(&info), 1);
    EXPECT_EQ(std::vector<int>({info.seriesCount, info.seriesIndex, info.barSeriesCount, info.barOrdinal}),
              std::vector<int>({2, 1, 2, 1}));
}

// A dataset declared without columns and filled by a load (a
// transaction's answer): the columns arrive with the rows, after the
// series bound their values, and the load makes them find the columns. So
// does a new layout, announced as a whole-rowset change outside a load.
TEST_F(ChartBinding, ColumnsThatArriveWithALoadAreFound)
{
    Cy_ChartSeries* series = Append("s");
    ASSERT_NE(series, nullptr);
    Cy_ObjectPtrT<Cy_NormalDataset> empty(new Cy_NormalDataset);
    rows = empty;
    Bind();
    DataLog& heard = Listen();
    double value = -1;
    EXPECT_FALSE(series->GetItemValue(0, value));

    rows->StartLoad();
    ASSERT_GE(rows->AddColumn(Cy_XString("k"), CY_COLTYPE_INT, 4, 0), 0);
    ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0), 0);
    for (int v : {4, 9, 6})
        ASSERT_GE(rows->SetColumn(rows->AppendRow(CY_ROWTYPE_NORMAL), 1, Cy_Variant(int32_t(v))), 0);
    rows->EndLoad(0, 0, Cy_XString());
    // The load's onload, as the form's thread hands it over.
    EXPECT_EQ(chart->OnLoad(rows.Get(), nullptr), 0);
    ASSERT_TRUE(series->GetItemValue(1, value));
    EXPECT_EQ(value, 9);
    EXPECT_EQ(chart->GetSeriesSet()->GetDataMax(), 9);
    // The load announces no rowset change of its own.
    EXPECT_TRUE(heard.heard.empty());

    // The column in front of it deleted: "v" is the first now.
    ASSERT_GE(rows->DeleteColumn(0), 0);
    ASSERT_EQ(rows->GetColIndex("v"), 0);
    ASSERT_TRUE(series->GetItemValue(2, value));
    EXPECT_EQ(value, 6);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"-1 -1 s 0"}));
}
