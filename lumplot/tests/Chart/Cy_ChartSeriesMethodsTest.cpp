// The Chart's series methods: appending, deleting, updating and selecting
// series from a script, the events they fire and the data ranges the
// series set keeps.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Notes the fields of every info it hears.
class InfoLog : public Cy_Object {
public:
    // Keeps the pointers, not copies of the texts, so the field names must outlive the log; the
    // tests pass string literals.
    explicit InfoLog(std::vector<const char*> fields) : m_fields(std::move(fields)) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string line;
        // The values are joined in the order of the fields: seriesid, seriesindex and type give
        // "s1 0 bar".
        for (const char* field : m_fields) {
            // A new variant for each field, so a field that can't be read doesn't repeat the value
            // of the one before it.
            Cy_Variant v;
            (void)info->GetProperty(Cy_XString(field), v);
            line += std::string(line.empty() ? "" : " ") + v.ToString().GetString();
        }
        heard.push_back(line);
        return 0;
    }
    std::vector<std::string> heard;

private:
    std::vector<const char*> m_fields;
};

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

Cy_Variant Int(int32_t value)
{
    return Cy_Variant(value);
}

// Runs on a chart with no form and without RunOnCreated; the series methods, their events and the
// series set work on it as it is.
class ChartSeriesMethods : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cy_ClassObjectBase* kind = Cy_Chart::GetClassObject();
        ASSERT_NE(kind, nullptr);
        chart = Cy_ObjectPtrT<Cy_Chart>(static_cast<Cy_Chart*>(kind->CreateInstanceObject()));
        ASSERT_TRUE(chart);
    }
    void TearDown() override
    {
        // The handlers go while the chart is still there, since listening points at event members
        // inside it.
        for (auto& [event, log] : listening)
            (*event)->RemoveHandler(log.Get(), CyEventHandler(&InfoLog::Handle));
        chart->Destroy();
    }
    // The answer and the code of a call, as "result/code".
    std::string Call(const char* method, std::vector<Cy_Variant> args)
    {
        Cy_Variant result;
        const int32_t code = chart->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
        char hex[16];
        // Hex without leading zeros: the code 0x05000003 reads "5000003". Eight digits and the end
        // mark fit the buffer.
        snprintf(hex, sizeof hex, "%x", unsigned(code));
        return std::string(result.IsNull() ? "null" : result.ToString().GetString()) + "/" + hex;
    }
    // The name and the event must mean the same event of the chart. Reading the property by name
    // comes first, so that the member behind the reference holds its event object when the handler
    // is added. The log stays alive in listening, so the returned reference is good until the
    // fixture goes.
    InfoLog& Listen(const char* name, Cy_ObjectPtrT<Cy_EventObject>& event, std::vector<const char*> fields)
    {
        Cy_Variant made;
        EXPECT_EQ(chart->GetProperty(Cy_XString(name), made), 0);
        Cy_ObjectPtrT<InfoLog> log(new InfoLog(std::move(fields)));
        event->AddHandler(log.Get(), CyEventHandler(&InfoLog::Handle));
        listening.push_back({&event, log});
        return *log;
    }
    Cy_ChartSeriesSet& Set() { return *chart->GetSeriesSet(); }
    std::string Names()
    {
        // Each series ends with a space, the last one too: "s1:bar s2:bar ".
        std::string out;
        for (int i = 0; i < Set().GetSeriesCount(); ++i)
            out += std::string(Set().GetSeries(i)->GetName()) + ":" + Set().GetSeries(i)->GetSeriesTypeName() + " ";
        return out;
    }

    Cy_ObjectPtrT<Cy_Chart> chart;
    // The address of the chart's event member, with a counted reference to the log that listens on
    // it.
    std::vector<std::pair<Cy_ObjectPtrT<Cy_EventObject>*, Cy_ObjectPtrT<InfoLog>>> listening;
};

}  // namespace

TEST_F(ChartSeriesMethods, AppendSeriesChecksItsArgumentsAndTellsOfTheNewSeries)
{
    InfoLog& appended = Listen("onappendseries", chart->onappendseries, {"seriesid", "seriesindex", "type"});
    // The answer is the position of the new series: 0, then 1.
    EXPECT_EQ(Call("appendSeries", {Text("bar"), Text("s1"), Text("c")}), "0/0");
    // The type is matched without regard to case, and the series then reports it as "bar".
    EXPECT_EQ(Call("appendSeries", {Text("BAR"), Text("s2"), Text("c")}), "1/0");
    struct Case {
        std::vector<Cy_Variant> args;
        const char* answer;
    };
    // A name already taken, an unknown type and an empty type share one code. A single text
    // argument gets a code of its own, while two arguments or none fail on the count.
    const Case cases[] = {
        {{Text("line"), Text("s1"), Text("c")}, "null/5000003"},
        {{Text("area"), Text("s3"), Text("c")}, "null/5000003"},
        {{Text(""), Text("s3"), Text("c")}, "null/5000003"},
        {{Text("<Series/>")}, "-1/5000004"},
        {{Text("bar"), Text("s3")}, "null/8500012b"},
        {{}, "null/8500012b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call("appendSeries", c.args), c.answer) << c.args.size();
    EXPECT_EQ(Names(), "s1:bar s2:bar ");
    // Only the two calls that added a series were heard; the refused ones fired nothing.
    EXPECT_EQ(appended.heard, (std::vector<std::string>{"s1 0 bar", "s2 1 bar"}));
    EXPECT_EQ(Set().GetSeries(1)->GetTypeOrdinal(), 1);
    EXPECT_EQ(chart->GetChildObject("s2"), Set().GetSeries(1));
}

TEST_F(ChartSeriesMethods, DeleteSeriesByNameOrPositionAnswersTheCountAsked)
{
    for (const char* name : {"a", "b", "c"}) {
        // The count before the call is the position the new series gets, so the three answers are
        // "0/0", "1/0" and "2/0".
        const std::string next = std::to_string(Set().GetSeriesCount()) + "/0";
        ASSERT_EQ(Call("appendSeries", {Text("line"), Text(name), Text("v")}), next);
    }
    InfoLog& deleted = Listen("ondeleteseries", chart->ondeleteseries, {"seriesid", "seriesindex"});
    // A reference of the test's own, so that the series "a" outlives its deletion and can still be
    // asked for its chart.
    Cy_ObjectPtrT<Cy_ChartSeries> kept(Set().GetSeries(0));

    // Names are matched by case, unlike types: "A" does not find "a".
    EXPECT_EQ(Call("deleteSeries", {Text("A")}), "-1/5000002");
    EXPECT_EQ(Call("deleteSeries", {Int(-1)}), "-1/5000002");
    EXPECT_EQ(Call("deleteSeries", {Int(0), Int(-2)}), "-1/5000002");
    EXPECT_EQ(Call("deleteSeries", {Int(0), Text("x")}), "null/5000001");
    EXPECT_EQ(Call("deleteSeries", {}), "null/5000001");
    EXPECT_EQ(Call("deleteSeries", {Int(0), Int(1), Int(1)}), "null/8500012b");
    // A count of 0 is valid and deletes nothing, while the count -2 above is refused.
    EXPECT_EQ(Call("deleteSeries", {Int(0), Int(0)}), "0/0");
    EXPECT_EQ(Names(), "a:line b:line c:line ");

    EXPECT_EQ(Call("deleteSeries", {Text("a")}), "1/0");
    EXPECT_EQ(Names(), "b:line c:line ");
    // "c" stood at 2 and moved to 1 when "a" went, so the indexes are kept without gaps.
    EXPECT_EQ(Set().GetSeries(1)->GetSeriesIndex(), 1);
    // A count far beyond the series stops once none is left there.
    EXPECT_EQ(Call("deleteSeries", {Int(1), Int(2000000000)}), "2000000000/0");
    EXPECT_EQ(Names(), "b:line ");
    // The index is the one held when the series was deleted: "c" is told as 1, not as the 2 it
    // began with.
    EXPECT_EQ(deleted.heard, (std::vector<std::string>{"a 0", "c 1"}));
    // A series a script still holds no longer reaches the chart.
    EXPECT_EQ(kept->GetChart(), nullptr);
    EXPECT_EQ(chart->GetChildObject("a"), nullptr);
}

TEST_F(ChartSeriesMethods, UpdateAndSelectFindTheirSeries)
{
    ASSERT_EQ(Call("appendSeries", {Text("line"), Text("s"), Text("v")}), "0/0");
    InfoLog& selected =
        Listen("onselectchanged", chart->onselectchanged, {"seriesid", "seriesindex", "dataindex", "select"});
    EXPECT_EQ(Call("updateSeries", {Int(0), Text("label"), Text("Sales")}), "true/0");
    EXPECT_EQ(Set().GetSeriesLabel(0).GetString(), std::string("Sales"));
    EXPECT_EQ(Call("updateSeries", {Int(3), Text("label"), Text("x")}), "null/5000002");
    EXPECT_EQ(Call("updateSeries", {Text("S"), Text("label"), Text("x")}), "null/5000002");
    EXPECT_EQ(Call("updateSeries", {Int(0), Text("label")}), "null/8500012b");

    EXPECT_EQ(Call("selectSeries", {Int(0), Cy_Variant(true)}), "true/0");
    EXPECT_TRUE(Set().GetSeries(0)->IsSelected());
    EXPECT_EQ(Call("selectSeries", {Text("t"), Cy_Variant(true)}), "null/5000002");
    EXPECT_EQ(Call("selectSeries", {Int(0)}), "null/8500012b");
    // A whole series was selected, so dataindex is -1. The refused calls added no entry.
    EXPECT_EQ(selected.heard, (std::vector<std::string>{"s 0 -1 true"}));

    // A plain selectdata has nowhere to write.
    EXPECT_EQ(Call("selectData", {Int(0), Int(0), Cy_Variant(true)}), "null/85000002");
    // The row argument is converted before the series' selectdata is looked at: a text fails with
    // its own code even though nothing is bound yet.
    EXPECT_EQ(Call("selectData", {Int(0), Text("x"), Cy_Variant(true)}), "null/5000001");
    EXPECT_EQ(Call("selectData", {Int(4), Int(0), Cy_Variant(true)}), "null/5000002");
    ASSERT_EQ(Set().GetSeries(0)->SetProperty(Cy_XString("selectdata"), Text("bind:sel")), 0);
    // The row count is the dataset's; no dataset, no rows.
    EXPECT_EQ(Call("selectData", {Int(0), Int(0), Cy_Variant(true)}), "null/5000002");
}

TEST_F(ChartSeriesMethods, TheSetKeepsTheRangeOfItsLineAndBarData)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
    ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0), 0);
    // The values add up to 121, the sum checked below; row 5, with 30, lies outside the default
    // view of rows 0 to 4.
    for (int value : {12, 3, 47, 20, 9, 30}) {
        const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
        ASSERT_GE(row, 0);
        ASSERT_GE(rows->SetColumn(row, 0, Int(value)), 0);
    }
    auto add = [&](const char* type, const char* name) {
        const std::string next = std::to_string(Set().GetSeriesCount()) + "/0";
        // An ASSERT in here leaves only the lambda, not the test.
        ASSERT_EQ(Call("appendSeries", {Text(type), Text(name), Text("bind:v")}), next);
        (void)Set().GetSeries(Set().GetSeriesCount() - 1)->SetSeriesDataset(rows.Get());
    };
    add("bar", "b");
    // Run after the series are added and before the ranges are read, here and again below.
    ASSERT_EQ(Set().RenumberSeries(), 1);
    EXPECT_EQ(Set().GetDataMin(), 3);
    EXPECT_EQ(Set().GetDataMax(), 47);
    // The view rows 0..4 hold 3..47, widened to 0.
    EXPECT_EQ(Set().GetViewDataMin(), 0);
    EXPECT_EQ(Set().GetViewDataMax(), 47);
    EXPECT_EQ(Set().GetSeriesSum(0), 121);
    // A position past the last series sums to 0 instead of failing.
    EXPECT_EQ(Set().GetSeriesSum(5), 0);

    // A pie first is left out, and the range starts from 0.
    ASSERT_EQ(Call("deleteSeries", {Int(0)}), "1/0");
    add("pie", "p");
    add("line", "l");
    ASSERT_EQ(Set().RenumberSeries(), 1);
    // The line's lowest value is 3, yet the minimum is 0 because the pie stands first; with the
    // bar alone it was 3.
    EXPECT_EQ(Set().GetDataMin(), 0);
    EXPECT_EQ(Set().GetDataMax(), 47);
    // With no label set, the series' name stands in; a position that finds no series gives
    // "untitled".
    EXPECT_EQ(Set().GetSeriesLabel(0).GetString(), std::string("p"));
    EXPECT_EQ(Set().GetSeriesLabel(-1).GetString(), std::string("untitled"));
}
