// The Chart as an object: its defaults, its member tables, its keyword and
// style properties, and the parts it holds and hands out.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartTitle.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Each test gets a new chart that has not been through RunOnCreated; the one that needs a created
// chart calls it itself.
class ChartObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart = Make<Cy_Chart>();
        ASSERT_TRUE(chart);
    }
    // Design mode is static state that outlives a test. Clearing it here, which happens even after
    // a failed ASSERT, keeps it from changing how parts read in the next test.
    void TearDown() override { Cy_DesignMode::Clear(); }

    // Gives an empty pointer when the class has no class object, so callers check the result with
    // ASSERT_TRUE before using it.
    template <class T>
    static Cy_ObjectPtrT<T> Make()
    {
        Cy_ClassObjectBase* kind = T::GetClassObject();
        return kind ? Cy_ObjectPtrT<T>(static_cast<T*>(kind->CreateInstanceObject())) : Cy_ObjectPtrT<T>();
    }
    std::string Read(const char* name) const
    {
        Cy_Variant out;
        EXPECT_EQ(chart->GetProperty(Cy_XString(name), out), 0) << name;
        return out.ToString().GetString();
    }
    // Returns a plain pointer while the variant that carried it ends here, so the object lasts
    // only as long as the chart or the test holds it. Null means that the property has no object;
    // the read itself must still answer 0.
    Cy_Object* ReadObject(const char* name) const
    {
        Cy_Variant out;
        EXPECT_EQ(chart->GetProperty(Cy_XString(name), out), 0) << name;
        return out.Deref().ToObject();
    }
    // Expects the code 0 even where the chart does not take the value: an unknown keyword or an
    // object of the wrong class is passed over without an error code.
    void Write(const char* name, const Cy_Variant& value)
    {
        EXPECT_EQ(chart->SetProperty(Cy_XString(name), value), 0) << name;
    }
    static Cy_Variant Text(const char* text) { return Cy_Variant(Cy_XString(text)); }

    Cy_ObjectPtrT<Cy_Chart> chart;
};

}  // namespace

TEST_F(ChartObject, ANewChartReadsItsInitialValues)
{
    struct Case {
        const char* name;
        const char* value;
    };
    // The first element names its type so that the list's type can be deduced; the others follow
    // it. The numbers agree with each other: a view from 0 with 5 rows ends at 4.
    for (const Case& c : {Case{"scrollmax", "5"}, {"scrollmin", "0"}, {"scrollpos", "0"}, {"viewcount", "5"},
                          {"viewmax", "4"}, {"viewmin", "0"}, {"scrollvisible", "axis"}, {"rotateaxis", "none"},
                          {"autominmax", "alldata"}, {"autofit", "false"}, {"gdidebug", "false"}, {"formatid", ""}})
        EXPECT_EQ(Read(c.name), c.value) << c.name;
}

TEST_F(ChartObject, ItsTablesHoldTheChartsRowsAboveTheContainers)
{
    // The 33 properties and 24 events, each found by name.
    const char* names[] = {
        "focusborder", "baritemminsize", "baritemspacing", "barspacing", "lineextendorigin", "scrollbarsize",
        "seriesextendaxis", "bargradationtype", "autofit", "autominmax", "binddataset", "formatid", "formats",
        "gdidebug", "rotateaxis", "scrollmax", "scrollmin", "scrollpos", "scrollvisible", "taborder", "tabstop",
        "text", "viewcount", "viewmax", "viewmin", "board", "legend", "seriesset", "title", "xaxis", "xaxisscroll",
        "y2axis", "yaxis", "onappendseries", "onclick", "ondatachanged", "ondataselectchanged", "ondblclick",
        "ondeleteseries", "ondrag", "ondragmove", "ondrop", "onlbuttondown", "onlbuttonup", "onmousedown",
        "onmouseup", "onrbuttondown", "onrbuttonup", "onselectchanged", "onupdateaxis", "onupdateseries",
        "onxscroll", "onkeydown", "onkeyup", "onkillfocus", "onsetfocus", "onformatchanged"};
    // 33 properties and 24 events make 57. This checks the list above itself, so a name dropped
    // from it doesn't go unnoticed.
    EXPECT_EQ(std::size(names), 57u);
    for (const char* name : names)
        EXPECT_NE(chart->FindObjPropInfo(name), nullptr) << name;
    // The container's rows come along.
    EXPECT_NE(chart->FindObjPropInfo("left"), nullptr);

    struct Look {
        const char* name;
        uint32_t flags;
        int32_t typeCode;
        int32_t category;
        const char* typeName;
        const char* defaultText;
    };
    // A sample of rows compared field by field. The default text belongs to the table and need not
    // be what a new chart holds: viewmax has "0" here but reads as 4 on a new chart.
    for (const Look& l : {Look{"seriesset", 0x2020, 120, 20, "ChartSeriesSet", ""},
                          {"board", 0x4020, 119, 20, "", ""},
                          {"binddataset", 0x2000, 107, 4, "", "0"},
                          {"viewmax", 0x100, 0, 2, "", "0"},
                          {"lineextendorigin", 0x8, 21, 5, "Enum", "none"},
                          {"focusborder", 0x8, 100, 5, "LineType", "1px dotted #808080"},
                          {"onformatchanged", 0x1000, 37, 6, "", ""}}) {
        const _MAP_OBJPROP_INFO* row = chart->FindObjPropInfo(l.name);
        // ASSERT, because the row is dereferenced right after.
        ASSERT_NE(row, nullptr) << l.name;
        EXPECT_EQ(row->info.flags, l.flags) << l.name;
        EXPECT_EQ(row->info.typeCode, l.typeCode) << l.name;
        EXPECT_EQ(row->info.category, l.category) << l.name;
        EXPECT_STREQ(row->info.typeName, l.typeName) << l.name;
        EXPECT_STREQ(row->info.defaultText, l.defaultText) << l.name;
    }
    EXPECT_STREQ(chart->FindObjPropInfo("onappendseries")->info.helpText,
                 "onappednseries(obj:Object,e:lumetra.ChartSeriesEventInfo)");

    // Exact counts: a status or pseudo added to the chart's tables has to be added here as well.
    EXPECT_EQ(chart->GetObjStatusMapCount(), 4);
    EXPECT_EQ(chart->GetObjPseudoMapCount(), 5);
    EXPECT_NE(chart->FindObjStatusInfo("mouseover"), nullptr);
    EXPECT_NE(chart->FindObjPseudoInfo("pushed"), nullptr);

    struct Method {
        const char* name;
        // The largest number of arguments the method takes. setScrollPos has 2 although it also
        // works with the position alone.
        int32_t most;
        int32_t third;
    };
    for (const Method& m : {Method{"appendSeries", 3, 1}, {"deleteSeries", 2, 1}, {"getScrollPos", 1, 0},
                            {"selectData", 3, 0}, {"selectSeries", 2, 0}, {"setScrollPos", 2, 0},
                            {"setViewCount", 2, 0}, {"setViewRange", 3, 0}, {"updateSeries", 3, 0}}) {
        const _MAP_OBJMETHOD_INFO* row = chart->FindObjMethodInfo(m.name);
        ASSERT_NE(row, nullptr) << m.name;
        EXPECT_EQ(row->info.methodTag, 1) << m.name;
        EXPECT_EQ(row->info.methodCount, m.most) << m.name;
        EXPECT_EQ(row->info.methodFlag, m.third) << m.name;
    }
    // The component's methods come along.
    EXPECT_GT(chart->GetObjMethodMapCount(), 9);
    // An event reads as its event object, named for the row.
    Cy_Object* onclick = ReadObject("onclick");
    ASSERT_NE(onclick, nullptr);
    EXPECT_EQ(onclick->IsInstanceOf(Cy_EventObject::_TypeCode()), 1);
    EXPECT_STREQ(onclick->GetName(), "onclick");
    // A second read gives the same event object, so handlers added through one read are there for
    // the next.
    EXPECT_EQ(ReadObject("onclick"), onclick);
    EXPECT_NE(ReadObject("onkeydown"), nullptr);
}

TEST_F(ChartObject, ANotCreatedChartDrawsNothing)
{
    Cy_ObjectPtrT<Cy_Painter> painter = new Cy_Painter();
    // A real painter comes first, which shows that the refusal is due to the chart's state and not
    // to a missing painter.
    EXPECT_EQ(chart->OnDrawClient(painter.Get()), -1);
    EXPECT_EQ(chart->OnDrawClient(nullptr), -1);
}

TEST_F(ChartObject, PlainKeywordsTakeOnlyTheirSpelling)
{
    struct Case {
        const char* name;
        const char* written;
        const char* read;
    };
    // The rows run in order on one chart. "foo" is written while autominmax is "viewdata" and
    // reads back as "alldata", so an unknown word resets the property to its default instead of
    // leaving the old value. The empty text does the same to "horzmirror".
    for (const Case& c : {Case{"autominmax", "viewdata", "viewdata"}, {"autominmax", "foo", "alldata"},
                          {"autominmax", "VIEWDATA", "alldata"}, {"rotateaxis", "horzmirror", "horzmirror"},
                          {"rotateaxis", "", "none"}, {"scrollvisible", "none", "none"}}) {
        Write(c.name, Text(c.written));
        EXPECT_EQ(Read(c.name), c.read) << c.name << " = " << c.written;
    }
}

TEST_F(ChartObject, AStyleValueIsMadeOnUseAndDroppedByNull)
{
    // The style lookup asks with a result tagged 66 (no block or object
    // bits, so nothing is released): that never creates a value.
    auto query = [&](const char* name) {
        Cy_Variant asked;
        // Writes the type tag straight into the variant's first byte, so this depends on the tag
        // standing first in its layout.
        reinterpret_cast<uint8_t*>(&asked)[0] = 66;
        EXPECT_EQ(chart->GetProperty(Cy_XString(name), asked), 0);
        return asked.Deref().ToObject();
    };
    EXPECT_EQ(query("barspacing"), nullptr);
    // Asked twice, since a value made by the first query would only show in the second.
    EXPECT_EQ(query("barspacing"), nullptr);
    EXPECT_EQ(query("lineextendorigin"), nullptr);
    Write("baritemspacing", Text("7"));
    EXPECT_NE(query("baritemspacing"), nullptr);
    EXPECT_EQ(Read("baritemspacing"), "7");
    Cy_Variant null;
    (void)null.SetNULL();
    Write("baritemspacing", null);
    // Null removes the value object itself, so the query finds nothing again, just as before the
    // first write.
    EXPECT_EQ(query("baritemspacing"), nullptr);
    // Read plainly, a fresh value holding the class's default.
    EXPECT_EQ(Read("baritemspacing"), "");
    // The keyword styles answer their value object, which scripts change
    // in place.
    Cy_Object* origin = ReadObject("lineextendorigin");
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->IsInstanceOf(Cy_Enum::_TypeCode()), 1);
    Write("lineextendorigin", Text("both"));
    // The cast relies on the type check just above. "both" is held as the number 3.
    EXPECT_EQ(static_cast<Cy_Enum*>(ReadObject("lineextendorigin"))->GetCurValue(), 3);
}

TEST_F(ChartObject, PartsAreMissingAtRunTimeAndMadeInDesignMode)
{
    // Reading a missing part outside design mode gives null and must not make one; code that uses
    // these properties has to expect null.
    for (const char* part : {"board", "legend", "title", "xaxis", "yaxis", "y2axis", "xaxisscroll"})
        EXPECT_EQ(ReadObject(part), nullptr) << part;
    // The series set is always there.
    Cy_Object* set = ReadObject("seriesset");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->IsInstanceOf(Cy_ChartSeriesSet::_TypeCode()), 1);
    // The same set on each read, so series added to it are not lost.
    EXPECT_EQ(ReadObject("seriesset"), set);

    // From here on, reading a part that is missing makes it.
    Cy_DesignMode::Set(1);
    // xaxisscroll is left out of this list, so the test says nothing about the scroll bar in
    // design mode.
    for (const char* part : {"board", "legend", "title", "xaxis", "yaxis", "y2axis"}) {
        Cy_Object* made = ReadObject(part);
        ASSERT_NE(made, nullptr) << part;
        EXPECT_EQ(ReadObject(part), made) << part;
        // A part made by a read also becomes a child of the chart, found under the property's
        // name.
        EXPECT_EQ(chart->GetChildObject(part), made) << part;
    }
    // The six parts from the loop. The series set was read before them and is not counted.
    EXPECT_EQ(chart->GetChildCount(), 6);
    EXPECT_EQ(ReadObject("xaxis")->IsInstanceOf(Cy_ChartAxis::_TypeCode()), 1);
}

TEST_F(ChartObject, APartTakesOnlyAnObjectOfItsClass)
{
    Cy_ObjectPtrT<Cy_ChartAxis> axis = Make<Cy_ChartAxis>();
    Cy_ObjectPtrT<Cy_ChartTitle> title = Make<Cy_ChartTitle>();
    ASSERT_TRUE(axis && title);
    Cy_Variant wrong;
    wrong.SetObject(axis.Get(), 0);
    // The write answers 0 although an axis is no title; only reading the property back shows that
    // it was refused.
    Write("title", wrong);
    EXPECT_EQ(ReadObject("title"), nullptr);
    Write("title", Text("title"));
    EXPECT_EQ(ReadObject("title"), nullptr);
    Cy_Variant holder;
    holder.SetObject(title.Get(), 0);
    Write("title", holder);
    // The chart hands back the very object it was given, not a copy.
    EXPECT_EQ(ReadObject("title"), title.Get());
    Cy_Variant axisHolder;
    axisHolder.SetObject(axis.Get(), 0);
    // The same axis object that title refused is taken here, so it was its class that title turned
    // down.
    Write("y2axis", axisHolder);
    EXPECT_EQ(ReadObject("y2axis"), axis.Get());
    // The scroll bar is read-only.
    EXPECT_NE(chart->SetProperty(Cy_XString("xaxisscroll"), axisHolder), 0);
}

// Once created, the parts the chart holds are its controls, found by
// name; the series set is none.
TEST_F(ChartObject, OnCreatedMakesThePartsControls)
{
    Cy_ObjectPtrT<Cy_ChartBoard> board = Make<Cy_ChartBoard>();
    Cy_ObjectPtrT<Cy_ChartAxis> axis = Make<Cy_ChartAxis>();
    ASSERT_TRUE(board && axis);
    // The names are set before the parts are handed over, because the chart's children are looked
    // up by name.
    board->SetName("board");
    axis->SetName("xaxis");
    Cy_Variant value;
    value.SetObject(board.Get(), 0);
    Write("board", value);
    value.SetObject(axis.Get(), 0);
    Write("xaxis", value);
    // Makes sure the set exists before the chart is created, so that its absence from the children
    // below means something.
    ASSERT_NE(ReadObject("seriesset"), nullptr);
    ASSERT_EQ(chart->RunOnCreated(), 0);
    EXPECT_EQ(chart->GetChildObject("board"), board.Get());
    EXPECT_EQ(chart->GetChildObject("xaxis"), axis.Get());
    // Just the board and the x axis that were given; creating the chart adds no other parts as
    // children.
    EXPECT_EQ(chart->GetChildCount(), 2);
    EXPECT_EQ(chart->GetChildPos(ReadObject("seriesset")), -1);
    chart->Destroy();
    // Destroy empties the chart's list of children, while board and axis themselves are still held
    // by the test's own pointers.
    EXPECT_EQ(chart->GetChildCount(), 0);
}
