// The series as an object: its rows and methods, its keyword and bindable
// properties, the changes the chart hears of, its selection methods and
// how the series set numbers its members.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_ItemCollection.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Notes what onupdateseries carried.
class UpdateLog : public Cy_Object {
public:
    // Turns one event into one line of text by reading four properties from the info object. A
    // label going from empty to Sales on the series at place 1 gives "label:>Sales@1", with
    // nothing between the colon and the arrow for the empty old value.
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        Cy_Variant propid, oldvalue, newvalue, index;
        (void)info->GetProperty(Cy_XString("propid"), propid);
        (void)info->GetProperty(Cy_XString("oldvalue"), oldvalue);
        (void)info->GetProperty(Cy_XString("newvalue"), newvalue);
        (void)info->GetProperty(Cy_XString("seriesindex"), index);
        // Wrapping the first piece in std::string makes the whole chain a string concatenation; a
        // bare char pointer plus a literal would not compile.
        heard.push_back(std::string(propid.ToString().GetString()) + ":" + oldvalue.ToString().GetString() + ">" +
                        newvalue.ToString().GetString() + "@" + index.ToString().GetString());
        return 0;
    }
    std::vector<std::string> heard;
};

// Holds one chart and works on that chart's own series set, so whatever AddSeries builds is a live
// member of a real chart. The set pointer is borrowed from the chart and is good only while the
// chart lives.
class ChartSeries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT here makes gtest skip the test body but still run TearDown, which then
        // finds an empty list and does nothing.
        chart = Make<Cy_Chart>();
        ASSERT_TRUE(chart);
        set = chart->GetSeriesSet();
        ASSERT_NE(set, nullptr);
    }
    void TearDown() override
    {
        // The fixture's members are destroyed after TearDown, so the chart and its set still exist
        // while the series are being destroyed.
        for (Cy_ChartSeries* s : made)
            s->Destroy();
    }

    template <class T>
    static Cy_ObjectPtrT<T> Make()
    {
        // A class with no class object yields an empty pointer instead of a crash, which is why
        // callers test the result. The cast below is unchecked, so T's class object must really
        // create a T.
        Cy_ClassObjectBase* kind = T::GetClassObject();
        return kind ? Cy_ObjectPtrT<T>(static_cast<T*>(kind->CreateInstanceObject())) : Cy_ObjectPtrT<T>();
    }
    // A series of the chart, at the end of its set; created when asked.
    Cy_ChartSeries* AddSeries(const char* name, const char* type = "line", bool created = true)
    {
        // This pointer ends with the function, while the raw pointer goes on being used by the
        // test and by TearDown. The series therefore has to be held elsewhere, by its place in the
        // set, until then.
        Cy_ObjectPtrT<Cy_ChartSeries> series = Make<Cy_ChartSeries>();
        // The ASSERT macros return without a value, so a function that gives back a pointer can
        // only use the EXPECT ones.
        EXPECT_TRUE(series);
        series->SetName(name);
        // The order follows how a series comes to life: it is tied to its set, given its type,
        // added, attached to the chart, and last told that creation is done. With a set that has
        // no chart this first call fails with -1, as a later test shows.
        EXPECT_EQ(series->RunOnCreate(set, nullptr, nullptr, 0), 0);
        EXPECT_EQ(series->SetProperty(Cy_XString("type"), Text(type)), 0);
        EXPECT_GE(set->Add(series.Get()), 0);
        // An answer of 1 means the series was attached; a series whose set has no chart gets 0.
        EXPECT_EQ(series->AttachSeries(-1), 1);
        // Leaving this step out gives a series still being loaded, so a test can write properties
        // first and run the step itself.
        if (created)
            EXPECT_EQ(series->RunOnCreated(), 0);
        made.push_back(series.Get());
        return series.Get();
    }
    static std::string Read(Cy_Object& object, const char* name)
    {
        Cy_Variant out;
        // A failing read is reported under the property's name, but the test goes on with whatever
        // text the variant holds.
        EXPECT_EQ(object.GetProperty(Cy_XString(name), out), 0) << name;
        return out.ToString().GetString();
    }
    static Cy_Variant Text(const char* text) { return Cy_Variant(Cy_XString(text)); }

    Cy_ObjectPtrT<Cy_Chart> chart;
    Cy_ChartSeriesSet* set = nullptr;
    std::vector<Cy_ChartSeries*> made;
};

}  // namespace

TEST_F(ChartSeries, ItsTablesHold85RowsAndSixMethods)
{
    Cy_ObjectPtrT<Cy_ChartSeries> series = Make<Cy_ChartSeries>();
    ASSERT_TRUE(series);
    const char* names[] = {
        "datatextalign", "datatextbackground", "datatextborder", "datatextbordertype", "datatextcolor",
        "datatextfont", "datatextgradation", "datatextguideline", "datatextguidesize", "datatextguidetype",
        "datatextlocation", "datatextmargin", "datatextpadding", "extendoriginline", "fillbrush", "fillgradation",
        "fillhatch", "miterjoinlimit", "pointfillbrush", "pointfillgradation", "pointfillhatch",
        "pointmiterjoinlimit", "pointshape", "pointsize", "pointstrokecap", "pointstrokejoin", "pointstrokepen",
        "selectcolor", "selectdatatextbackground", "selectdatatextborder", "selectdatatextcolor",
        "selectdatatextfont", "selectdatatextgradation", "selectdatatextguideline", "selectfillbrush",
        "selectfillgradation", "selectfillhatch", "selectfont", "selectindent", "selectpointsize",
        "selectpointfillbrush", "selectpointfillgradation", "selectpointfillhatch", "selectpointstrokepen",
        "selectstrokepen", "startangle", "strokecap", "strokejoin", "strokepen", "gdidebug", "gdihistory", "data",
        "datatext", "label", "position", "left", "top", "right", "bottom", "width", "height", "select",
        "selectdata", "text", "tooltiptext", "type", "xaxis", "yaxis", "position2", "positiontype", "positionstep",
        "onclick", "ondatachanged", "ondataselectchanged", "ondrag", "ondragmove", "ondrop", "onlbuttondown",
        "onlbuttonup", "onmousedown", "onmousemove", "onmouseup", "onrbuttondown", "onrbuttonup",
        "onselectchanged"};
    // This counts the list above, not the class's own table. A row dropped or renamed in the class
    // fails below under its name, while a row added there goes unnoticed until it is listed here.
    EXPECT_EQ(std::size(names), 85u);
    for (const char* name : names)
        EXPECT_NE(series->FindObjPropInfo(name), nullptr) << name;
    // The component's rows come along, served by the series' own storage.
    for (const char* name : {"border", "margin", "padding", "visible"})
        EXPECT_NE(series->FindObjPropInfo(name), nullptr) << name;

    // The rows below are filled by position, so the order of these fields must match the order of
    // the values.
    struct Look {
        const char* name;
        uint32_t flags;
        int32_t typeCode;
        int32_t category;
        const char* typeName;
        const char* defaultText;
        const char* help;
    };
    // Naming Look on the first entry fixes the type of the list; the bare braces after it convert
    // to that type.
    for (const Look& l : {Look{"datatextguideline", 0x8, 100, 5, "LineType", "", "Datatextguideline Property"},
                          {"pointshape", 0x8, 21, 5, "Enum", "none", "Pointshape Property"},
                          {"pointmiterjoinlimit", 0x8, 0, 5, "Scalar", "3", "Pointmiterjoinlimit Property"},
                          {"selectindent", 0x8, 0, 5, "Scalar", "0", "Selectintent Property"},
                          {"extendoriginline", 0x8, 100, 5, "LineType", "", "ExtebdOriginLine Property"},
                          {"gdihistory", 0x20, 1, 8, "", "false", "Gdi debug Property"},
                          {"data", 0, 38, 4, "", "", "Data Property"},
                          {"selectdata", 0, 2, 4, "", "false", "Selectdata Property"},
                          {"height", 0x40, 0, 3, "", "", "Height Property"},
                          {"positiontype", 0x80, 21, 3, "Enum", "position", "PositionType Property"},
                          {"onmouseup", 0x1000, 37, 6, "", "",
                           "onmouseup(obj:ChartSeries,e:lumetra.ChartMouseEventInfo);"},
                          {"onclick", 0x1000, 37, 6, "", "",
                           "onclick(obj:ChartSeries,e:lumetra.ChartClickEventInfo)"}}) {
        const _MAP_OBJPROP_INFO* row = series->FindObjPropInfo(l.name);
        ASSERT_NE(row, nullptr) << l.name;
        EXPECT_EQ(row->info.flags, l.flags) << l.name;
        EXPECT_EQ(row->info.typeCode, l.typeCode) << l.name;
        EXPECT_EQ(row->info.category, l.category) << l.name;
        EXPECT_STREQ(row->info.typeName, l.typeName) << l.name;
        EXPECT_STREQ(row->info.defaultText, l.defaultText) << l.name;
        // Help texts are compared letter for letter, so a change of spelling in the class's table
        // has to be made here as well.
        EXPECT_STREQ(row->info.helpText, l.help) << l.name;
    }

    // Unlike the property rows, these two maps are checked by exact size, so adding or removing an
    // entry fails at once.
    EXPECT_EQ(series->GetObjStatusMapCount(), 5);
    EXPECT_EQ(series->GetObjPseudoMapCount(), 6);
    struct Method {
        const char* name;
        int32_t most;
        const char* help;
    };
    // The number is the argument count kept in the method's row. The selection test further down
    // shows it at work: toggleSelect, listed with 0, refuses a call with one argument.
    for (const Method& m : {Method{"getSelect", 0, "getSelect()"}, {"getSelectData", 1, "getSelectData(nDataIdx)"},
                            {"setSelect", 1, "setSelect(bSelect)"},
                            {"setSelectData", 2, "setSelectData(nDataIdx,bSelect)"},
                            {"toggleSelect", 0, "toggleSelect()"},
                            {"toggleSelectData", 1, "toggleSelectData(nDataIdx)"}}) {
        const _MAP_OBJMETHOD_INFO* row = series->FindObjMethodInfo(m.name);
        ASSERT_NE(row, nullptr) << m.name;
        EXPECT_EQ(row->info.methodTag, 1) << m.name;
        EXPECT_EQ(row->info.methodCount, m.most) << m.name;
        EXPECT_EQ(row->info.methodFlag, 0) << m.name;
        EXPECT_STREQ(row->info.helpText, m.help) << m.name;
    }
}

TEST_F(ChartSeries, KeywordsReadAsWrittenAndUnknownTypesAreLines)
{
    Cy_ChartSeries* series = AddSeries("s");
    EXPECT_EQ(Read(*series, "type"), "line");
    struct Case {
        const char* property;
        const char* written;
        const char* read;
    };
    // The cases run in order on one series, so each starts from what the last one left. After pie,
    // the unknown donut reads as line, which shows that an unknown word falls back to the default
    // and does not keep the old value. BAR does the same because case counts. The write itself
    // still answers 0.
    for (const Case& c : {Case{"type", "pie", "pie"}, {"type", "donut", "line"}, {"type", "BAR", "line"},
                          {"yaxis", "y2axis", "y2axis"}, {"yaxis", "z", "yaxis"}, {"xaxis", "x2axis", "x2axis"},
                          {"pointstrokecap", "round", "round"}, {"pointshape", "rhombus", "rhombus"},
                          {"datatextlocation", "origin", "origin"}}) {
        ASSERT_EQ(series->SetProperty(Cy_XString(c.property), Text(c.written)), 0) << c.written;
        EXPECT_EQ(Read(*series, c.property), c.read) << c.property << "=" << c.written;
    }
    // The last type written was BAR, so the name used inside the class agrees with the property's
    // fallback.
    EXPECT_STREQ(series->GetSeriesTypeName(), "line");

    // The line's cap is an object a script changes in place.
    Cy_Variant cap, pointCap;
    ASSERT_EQ(series->GetProperty(Cy_XString("strokecap"), cap), 0);
    ASSERT_EQ(series->GetProperty(Cy_XString("pointstrokecap"), pointCap), 0);
    // Deref comes first because the property may hand out a reference to the value. The point's
    // cap, in contrast, reads as the plain word set in the loop above.
    EXPECT_NE(cap.Deref().ToObject(), nullptr);
    EXPECT_EQ(std::string(pointCap.ToString().GetString()), "round");
}

// A keyword style row names the style system's table, through which a
// style sheet's value for it is parsed (the object model's table there
// would be read as what it is not).
TEST_F(ChartSeries, KeywordStyleRowsNameTheStyleTables)
{
    Cy_ChartSeries* series = AddSeries("s");
    // Each row is paired with the keyword table whose style part it must point to.
    const std::pair<const char*, const Cy_ChartKeywordTable*> rows[] = {
        {"datatextguidetype", &g_Enum_ChartSeries_DataTextGuideType},
        {"datatextlocation", &g_Enum_ChartSeries_DataTextLocation},
        {"pointshape", &g_Enum_ChartSeries_PointShape},
        {"pointstrokecap", &g_Enum_ChartSeries_PointStrokeCap},
        {"pointstrokejoin", &g_Enum_ChartSeries_PointStrokeJoin},
        {"strokecap", &g_Enum_ChartSeries_StrokeCap},
        {"strokejoin", &g_Enum_ChartSeries_StrokeJoin},
    };
    for (const auto& [name, table] : rows) {
        const _MAP_OBJPROP_INFO* row = series->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr) << name;
        // Addresses are compared, not contents: a row pointing at another table with the same
        // words would still fail.
        EXPECT_EQ(row->info.valueTable, static_cast<const void*>(&table->style)) << name;
    }
}

TEST_F(ChartSeries, ABindingOnAFillIsKeptAsItsText)
{
    // The series is left short of its creation step, so the binding is written while loading and
    // then has to survive RunOnCreated.
    Cy_ChartSeries* series = AddSeries("s", "bar", false);
    ASSERT_EQ(series->SetProperty(Cy_XString("fillbrush"), Text("bind:c")), 0);
    EXPECT_EQ(Read(*series, "fillbrush"), "bind:c");
    ASSERT_EQ(series->RunOnCreated(), 0);
    EXPECT_EQ(Read(*series, "fillbrush"), "bind:c");
    // These are written after creation, with other letter cases and with brackets, and must come
    // back exactly as typed.
    for (const char* text : {"EXPR(a+b)", "Bind(c)"}) {
        ASSERT_EQ(series->SetProperty(Cy_XString("strokepen"), Text(text)), 0);
        EXPECT_EQ(Read(*series, "strokepen"), text);
    }
    // A plain value reads as the value; NULL clears text and value.
    ASSERT_EQ(series->SetProperty(Cy_XString("fillbrush"), Text("#ff0000")), 0);
    // Only the loss of the binding text is checked; how a brush spells its colour is not fixed
    // here.
    EXPECT_NE(Read(*series, "fillbrush"), "bind:c");
    Cy_Variant null;
    (void)null.SetNULL();
    ASSERT_EQ(series->SetProperty(Cy_XString("fillbrush"), null), 0);
    EXPECT_EQ(Read(*series, "fillbrush"), "");
}

TEST_F(ChartSeries, TheChartHearsOfEachRealChangeOnce)
{
    Cy_ChartSeries* first = AddSeries("a");
    Cy_ChartSeries* series = AddSeries("b");
    // The second series is the one under test because its place, 1, can't be mistaken for a
    // default of 0 or for the -1 that stands for an unknown place.
    ASSERT_EQ(series->GetSeriesIndex(), 1);
    (void)first;
    Cy_Variant event;
    ASSERT_EQ(chart->GetProperty(Cy_XString("onupdateseries"), event), 0);
    Cy_ObjectPtrT<UpdateLog> log(new UpdateLog);
    // Subscribing after both series exist keeps the type writes made by AddSeries out of the log.
    chart->onupdateseries->AddHandler(log.Get(), CyEventHandler(&UpdateLog::Handle));

    ASSERT_EQ(series->SetProperty(Cy_XString("label"), Text("Sales")), 0);
    // Writing the same text again is no change, so it must add nothing to the log.
    ASSERT_EQ(series->SetProperty(Cy_XString("label"), Text("Sales")), 0);
    // Through the table the series' place is not known.
    _MAP_OBJPROP_INFO* row = series->FindObjPropInfo("type");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(series->InvokeSetProperty(&row->info, Text("bar")), 0);
    // From here the chart is silent: the label does change to Costs, yet no third entry appears.
    ASSERT_EQ(chart->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    ASSERT_EQ(series->SetProperty(Cy_XString("label"), Text("Costs")), 0);
    const std::vector<std::string> expected = {"label:>Sales@1", "type:line>bar@-1"};
    // Comparing the whole list checks order and number as well as text, so a repeated event would
    // fail too.
    EXPECT_EQ(log->heard, expected);
    // The log dies at the end of this test, before the chart does, so the chart must let go of it
    // first.
    chart->onupdateseries->RemoveHandler(log.Get(), CyEventHandler(&UpdateLog::Handle));
}

TEST_F(ChartSeries, TheSetNumbersItsMembersByType)
{
    Cy_ChartSeries* a = AddSeries("a", "line");
    Cy_ChartSeries* b = AddSeries("b", "bar");
    Cy_ChartSeries* c = AddSeries("c", "line");
    Cy_ChartSeries* d = AddSeries("d", "bar");
    EXPECT_EQ(set->GetSeriesCount(), 4);
    EXPECT_EQ(set->CountBarSeries(), 2);
    // Writes each series as its place in the set, a dot, and its place among the series of its own
    // type.
    auto places = [&] {
        std::string out;
        for (Cy_ChartSeries* s : {a, b, c, d})
            out += std::to_string(s->GetSeriesIndex()) + "." + std::to_string(s->GetTypeOrdinal()) + " ";
        return out;
    };
    // The entry 2.1 is c: third in the set and second among the lines, after a.
    EXPECT_EQ(places(), "0.0 1.0 2.1 3.1 ");
    // A new type renumbers at once.
    ASSERT_EQ(a->SetProperty(Cy_XString("type"), Text("bar")), 0);
    // The bars are now a, b and d, numbered 0, 1 and 2, and c drops to 0 as the one line left.
    // Places in the set don't move.
    EXPECT_EQ(places(), "0.0 1.1 2.0 3.2 ");
    EXPECT_EQ(set->CountBarSeries(), 3);
}

// A tool holding only the set as an object learns which class its members
// are made of, by the script class name a class manager requests.
TEST_F(ChartSeries, TheSetNamesTheClassOfItsMembers)
{
    // Going through the base pointer makes the cast below a real run-time lookup, so it succeeds
    // only if the set truly is an item collection.
    Cy_Object* asObject = set;
    const auto* collection = dynamic_cast<const Cy_ItemCollection*>(asObject);
    ASSERT_NE(collection, nullptr);
    EXPECT_STREQ(collection->GetItemTypeName(), "ChartSeries");
}

TEST_F(ChartSeries, ASetOfNoChartLoadsNothing)
{
    Cy_ObjectPtrT<Cy_ChartSeriesSet> lone(new Cy_ChartSeriesSet);
    Cy_ObjectPtrT<Cy_ChartSeries> series = Make<Cy_ChartSeries>();
    ASSERT_TRUE(series);
    // The refusal leaves the series without a chart, and attaching it afterwards answers 0 where
    // AddSeries expects 1.
    EXPECT_EQ(series->RunOnCreate(lone.Get(), nullptr, nullptr, 0), -1);
    EXPECT_EQ(series->GetChart(), nullptr);
    EXPECT_EQ(series->AttachSeries(0), 0);
    // This series never entered the fixture's list, so TearDown won't destroy it.
    series->Destroy();
}

TEST_F(ChartSeries, SelectionMethodsCheckTheirArguments)
{
    Cy_ChartSeries* series = AddSeries("s");
    Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
    ASSERT_GE(rows->AddColumn(Cy_XString("sel"), CY_COLTYPE_STRING, 10, 0), 0);
    // Five rows make 0 to 4 the valid indexes, so 5 is the first one past the end.
    for (int i = 0; i < 5; ++i)
        ASSERT_GE(rows->AppendRow(0), 0);
    ASSERT_EQ(series->SetSeriesDataset(rows.Get()), 1);

    const Cy_Variant two(int32_t(2)), five(int32_t(5)), yes(true), word = Text("x");
    struct Case {
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t code;
        const char* result;
    };
    // A wrong argument count gives 0x8500012b, a value of the wrong type 0x05000001 and a row out
    // of range 0x05000002. The range is checked before the binding: row 5 reports the range
    // although selectdata is empty, while row 2 gets past that check and fails for want of a
    // binding. The casts are needed because codes starting with 0x85 don't fit a signed 32-bit
    // integer, and braces forbid narrowing.
    const Case cases[] = {
        {"setSelectData", {two}, int32_t(0x8500012b), "false"},
        {"setSelectData", {word, yes}, 0x05000001, "null"},
        {"setSelectData", {five, yes}, 0x05000002, "null"},
        // Without a binding in selectdata there is nowhere to write.
        {"setSelectData", {two, yes}, int32_t(0x85000002), "null"},
        {"toggleSelectData", {two}, int32_t(0x85000002), "null"},
        {"toggleSelectData", {}, int32_t(0x8500012b), "false"},
        {"getSelectData", {}, int32_t(0x8500012b), "null"},
        {"getSelectData", {Cy_Variant(int32_t(-1))}, 0x05000002, "null"},
        {"setSelect", {}, int32_t(0x8500012b), "false"},
        {"toggleSelect", {yes}, int32_t(0x8500012b), "false"},
    };
    for (const Case& c : cases) {
        Cy_Variant result;
        EXPECT_EQ(series->CallMethod(Cy_XString(c.method), c.args.data(), int(c.args.size()), result), c.code)
            << c.method << "/" << c.args.size();
        // Null is spelled out separately, so a method that leaves no result can't pass for one
        // that answers false.
        EXPECT_EQ(result.IsNull() ? std::string("null") : std::string(result.ToString().GetString()), c.result)
            << c.method << "/" << c.args.size();
    }
    // None of the refused calls may have changed the selection of the series.
    EXPECT_FALSE(series->IsSelected());

    // toggleSelect answers the old state; a selected series with no
    // selectdata selects every row, but getSelectData still reads false.
    Cy_Variant result;
    ASSERT_EQ(series->CallMethod(Cy_XString("toggleSelect"), nullptr, 0, result), 0);
    EXPECT_EQ(std::string(result.ToString().GetString()), "false");
    EXPECT_TRUE(series->IsSelected());
    EXPECT_TRUE(series->IsItemSelected(3));
    ASSERT_EQ(series->CallMethod(Cy_XString("getSelectData"), &two, 1, result), 0);
    EXPECT_EQ(std::string(result.ToString().GetString()), "false");
    // The word x is not accepted as a boolean, and the refused call must leave the series
    // selected.
    ASSERT_EQ(series->CallMethod(Cy_XString("setSelect"), &word, 1, result), 0x05000001);
    EXPECT_TRUE(series->IsSelected());

    // A data text without a prefix gives no row a value.
    ASSERT_EQ(series->SetProperty(Cy_XString("data"), Text("sel")), 0);
    // Starting at 7 proves that the method sets the value to 0 even when it answers false.
    double value = 7;
    EXPECT_FALSE(series->GetItemValue(0, value));
    EXPECT_EQ(value, 0);
    // The dataset is local to this test, while the series lives on until TearDown, so the link is
    // cut before the rows go away.
    series->SetSeriesDataset(nullptr);
}

TEST_F(ChartSeries, TheSetCopiesAnotherSetAndWritesItsMembers)
{
    Cy_ChartSeries* a = AddSeries("a", "bar");
    Cy_ChartSeries* b = AddSeries("b");
    Cy_ObjectPtrT<Cy_ChartSeriesSet> copy = Make<Cy_ChartSeriesSet>();
    ASSERT_TRUE(copy);
    copy->FromObject(set);
    ASSERT_EQ(copy->GetSeriesCount(), 2);
    // The copy holds the very same series objects, not clones, so a change made through one set
    // shows in the other.
    EXPECT_EQ(copy->GetSeries(0), a);
    EXPECT_EQ(copy->GetSeries(1), b);
    // A plain array is no set of series: the copy keeps what it holds.
    Cy_ObjectPtrT<Cy_ObjectArrayObject> plain(new Cy_ObjectArrayObject);
    copy->FromObject(plain.Get());
    EXPECT_EQ(copy->GetSeriesCount(), 2);
    copy->RemoveAll();
    // Emptying the copy must not take members out of the set it was copied from.
    EXPECT_EQ(set->GetSeriesCount(), 2);

    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    const std::string shell = "<ChartSeriesSet/>";
    // The root element is an empty shell for the set to write its members into.
    ASSERT_TRUE(doc->LoadXML(shell.c_str(), int(shell.size())));
    Cy_XmlNode root(doc->GetRootNode());
    ASSERT_EQ(set->SerializeXML_Contents(&root), 0);
    Cy_XString text;
    (void)root.SaveXML_NODECL(text, 0);
    const std::string written = text.GetString();
    const size_t first = written.find("id=\"a\"");
    const size_t second = written.find("id=\"b\"");
    ASSERT_NE(first, std::string::npos) << written;
    ASSERT_NE(second, std::string::npos) << written;
    // Members are written in set order, so a must come before b in the text.
    EXPECT_LT(first, second);
    EXPECT_NE(written.find("type=\"bar\""), std::string::npos) << written;
    // With no node to write into, the call answers -1.
    EXPECT_EQ(set->SerializeXML_Contents(nullptr), -1);
}
