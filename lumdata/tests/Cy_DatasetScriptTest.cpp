// Datasets driven by scripts through the script engine: the property and
// method tables as scripts reach them, the event informations and their
// class objects, and the tables themselves as the design tools read them.
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_FilteredDataset.h"

#include "Cy_ScriptTestHost.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

namespace {

// Reported as a warning only: the script goes on and the run itself still answers 0.
constexpr int32_t kMissingColumn = 0x00010013;
// Ends the run and is also its return code. The literal does not fit a positive int32_t, so the
// cast makes it negative, and comparisons need the same type.
constexpr int32_t kMoreArguments = int32_t(0x8500012Bu);

Cy_Variant ObjectValue(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObjectValue(object, 0);
    return value;
}

// A host with two datasets: "ds" filled by the prelude script through its
// own methods, and "other", a source for copies, with a (INT), b and c.
struct Bench {
    // The members have initializers, so the host and both datasets exist before this body runs.
    // Only "other" gets its data here; the columns and rows of ds wait for the prelude.
    Bench()
    {
        host->AddVariable(Cy_XString("ds"), ObjectValue(ds.Get()));
        host->AddVariable(Cy_XString("other"), ObjectValue(other.Get()));
        other->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0);
        other->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 10, 0);
        other->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 10, 0);
        const int row = other->AppendRow(CY_ROWTYPE_NORMAL);
        other->SetColumn(row, 0, Cy_Variant(int32_t(9)));
        other->SetColumn(row, 1, Cy_Variant(Cy_XString("q")));
        other->SetColumn(row, 2, Cy_Variant(Cy_XString("w")));
        // The constant column is added before the prelude creates a and b, yet it is numbered
        // after them: a is 0, b is 1, k is 2.
        ds->AddRawConstColumn("k", Cy_Variant(int32_t(7)));
    }

    // The host goes first because its variables refer to both datasets. Left to the members' own
    // destruction, the order would be the reverse of their declaration, with the host last.
    ~Bench()
    {
        host.Release();
        ds->Destroy();
        other->Destroy();
    }

    // Runs the prelude and then text; the run code, the value in result.
    int32_t Run(const std::string& text, Cy_Variant& result)
    {
        // The prelude adds columns and rows each time it runs, so a test calls this once on a
        // bench and continues with Text, which sees the variables and functions of earlier runs.
        return host->Run(std::string(kPrelude) + text, result);
    }

    // The text of what text gives, run without the prelude.
    std::string Text(const std::string& text)
    {
        Cy_Variant result;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(host->Run(text, result), 0) << text;
        return result.ToString().GetString();
    }

    // A script function the host holds as a variable.
    Cy_JFunctionObject* Function(const char* name) const
    {
        // Gives null both for an unknown name and for a variable that is not a function; the type
        // is checked before the cast. The function exists only after the script declaring it has
        // run.
        Cy_Variant value;
        host->GetVariable(Cy_XString(name), value, 0);
        Cy_Object* object = value.ToObject();
        return object && object->IsInstanceOf(Cy_JFunctionObject::_TypeCode())
                   ? static_cast<Cy_JFunctionObject*>(object)
                   : nullptr;
    }

    // Leaves the rows (3, x), (1, y), (2, z), which most expected values below are worked out
    // from. The numbers are out of order on purpose of the sort cases: sorting by a changes the
    // row order, sorting by b does not. Cells are written once by id and once by index, so both
    // ways of naming a column are used on every run.
    static constexpr const char* kPrelude =
        "ds.addColumn('a', 'int');\n"
        "ds.addColumn('b', 'String', 10);\n"
        "var vals = [3, 1, 2];\n"
        "var names = ['x', 'y', 'z'];\n"
        "for (var i = 0; i < 3; i++) {\n"
        "  var r = ds.addRow();\n"
        "  ds.setColumn(r, 'a', vals[i]);\n"
        "  ds.setColumn(r, 1, names[i]);\n"
        "}\n";

    Cy_ObjectPtrT<ScriptTestHost> host{new ScriptTestHost};
    Cy_ObjectPtrT<Cy_NormalDataset> ds{new Cy_NormalDataset};
    Cy_ObjectPtrT<Cy_NormalDataset> other{new Cy_NormalDataset};
};

struct ScriptCase {
    const char* text;
    const char* expected;  // the result's text
    int tag;               // the result's tag, -1 for any
};

// Runs each case on a fresh bench and compares the result's text and tag.
void RunCases(std::initializer_list<ScriptCase> cases)
{
    // Each case may change columns, rows or settings freely, since the next one starts from a new
    // bench. A script that fails to run ends the whole list, because ASSERT returns from this
    // function; a wrong value only fails its own case.
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.text);
        Bench bench;
        Cy_Variant result;
        ASSERT_EQ(bench.Run(c.text, result), 0);
        EXPECT_EQ(std::string(result.ToString().GetString()), c.expected);
        if (c.tag >= 0) {
            EXPECT_EQ(result.Deref().GetTag(), c.tag);
        }
    }
}

// Row moves start from x, y, z in column b. moveRow(0, 2) gives y, z, x, so row 2 reads x;
// exchangeRow(0, 1) gives y, x, z; deleteRow(1) gives x, z. An id that is empty or not ASCII, or a
// call without a type, adds no column and answers -1.
TEST(DatasetScriptRun, ColumnsRowsAndCells)
{
    // setColumn answers whether the cell changed: row 0 already holds 3, so writing 3 gives false,
    // while 4 into row 1, which holds 1, gives true. Row 3 does not exist and gives false. Text
    // written into an INT column is converted, so '17' reads back as an integer. A constant column
    // can be read and written like a cell, but it has one value for the whole dataset: after
    // setting k through row 0, getConstColumn gives 8.
    RunCases({
        {"ds.getColumn(0, 'a')", "3", CY_VT_INT32},
        {"ds.getColumn(2, 1)", "z", CY_VT_STRING},
        {"ds.getRowType(0)", "2", CY_VT_INT32},
        {"ds.addColumn('c', 'FLOAT')", "2", CY_VT_INT32},
        {"ds.addColumn('c', 7, 4); ds.getColumnInfo('c').type", "DATETIME", CY_VT_STRING},
        {"ds.addColumn('\xC3\xA9t\xC3\xA9', 'INT')", "-1", CY_VT_INT32},
        {"ds.addColumn('', 'INT')", "-1", CY_VT_INT32},
        {"ds.addColumn('c')", "-1", CY_VT_INT32},
        {"ds.getColID(1)", "b", CY_VT_STRING},
        {"ds.setColumn(0, 'a', '17'); ds.getColumn(0, 'a')", "17", CY_VT_INT32},
        {"ds.setColumn(0, 'a', 3)", "false", CY_VT_BOOLEAN},
        {"ds.setColumn(3, 'a', 4)", "false", CY_VT_BOOLEAN},
        {"ds.setColumn(1, 'a', 4)", "true", CY_VT_BOOLEAN},
        {"ds.getOrgColumn(1, 'a')", "1", CY_VT_INT32},
        {"ds.moveRow(0, 2); ds.getColumn(2, 'b')", "x", CY_VT_STRING},
        {"ds.moveRow(0)", "-1", CY_VT_INT32},
        {"ds.exchangeRow(0, 1); ds.getColumn(0, 'b')", "y", CY_VT_STRING},
        {"ds.exchangeRow(0, 9)", "false", CY_VT_BOOLEAN},
        {"ds.deleteRow(1); ds.getColumn(1, 'b')", "z", CY_VT_STRING},
        {"ds.insertRow(1); ds.getRowType(1)", "2", CY_VT_INT32},
        {"ds.getColumnInfo(5)", "null", CY_VT_NULL},
        // Column deletion and row types stay with the dataset while it
        // tracks changes.
        {"ds.deleteColumn('a')", "false", CY_VT_BOOLEAN},
        {"ds.setRowType(0, 'normal')", "false", CY_VT_BOOLEAN},
        {"ds.updatecontrol = false; ds.deleteColumn('a') + ':' + ds.getColID(0)", "true:b", CY_VT_STRING},
        {"ds.updatecontrol = false; ds.deleteColumn('nosuch')", "false", CY_VT_BOOLEAN},
        {"ds.updatecontrol = false; ds.setRowType(0, 'normal') + ':' + ds.getRowType(0)", "true:1", CY_VT_STRING},
        {"ds.updateColID('b', 'name'); ds.getColID(1)", "name", CY_VT_STRING},
        {"ds.updateColID('b')", "-1", CY_VT_INT32},
        // Constant columns follow the data columns in one numbering.
        {"ds.getColID(2)", "k", CY_VT_STRING},
        {"ds.getColID(3)", "undefined", -1},
        {"ds.getConstColID(0)", "k", CY_VT_STRING},
        {"ds.getColumn(1, 'k')", "7", CY_VT_INT32},
        {"ds.setColumn(0, 'k', 8); ds.getConstColumn('k')", "8", CY_VT_INT32},
        {"ds.setConstColumn(0, 9)", "true", CY_VT_BOOLEAN},
        {"ds.setConstColumn('a', 9)", "false", CY_VT_BOOLEAN},
        {"ds.updateConstColID('k', 'kk'); ds.getColID(2)", "kk", CY_VT_STRING},
    });
}

// selectRow answers with the state before the call, so the first call gives false and the second,
// which clears the selection, gives true. Selecting rows 0 and 2 and deleting them leaves only the
// row with y.
TEST(DatasetScriptRun, SelectionCopiesAndDeletedRows)
{
    // The source row is (9, q, w) for a, b, c. In ' b = c ,,a' b takes c and a takes a, which
    // gives 9 and w. 'b=' has no source name and falls back to the same id, so b becomes q. 'c'
    // has no column of that id in ds, so nothing changes and b stays x. A row outside either
    // dataset, or a source that is no dataset, gives false.
    RunCases({
        // The answer is the selection before the call.
        {"ds.selectRow(1)", "false", CY_VT_BOOLEAN},
        {"ds.selectRow(1); ds.getSelect(1)", "true", CY_VT_BOOLEAN},
        {"ds.selectRow(1); ds.selectRow(1, false)", "true", CY_VT_BOOLEAN},
        {"ds.selectRow(1); ds.selectRow(1, false); ds.getSelect(1)", "false", CY_VT_BOOLEAN},
        {"ds.selectRow(0); ds.selectRow(2); ds.deleteMultiRows(); ds.getColumn(0, 'b')", "y", CY_VT_STRING},
        // Every source column into the column of the same id.
        {"ds.copyRow(0, other, 0) + ':' + ds.getColumn(0, 'a') + ds.getColumn(0, 'b')", "true:9q", CY_VT_STRING},
        // A list: target=source, blanks trimmed, empty items skipped.
        {"ds.copyRow(0, other, 0, ' b = c ,,a'); ds.getColumn(0, 'a') + ds.getColumn(0, 'b')", "9w", CY_VT_STRING},
        {"ds.copyRow(0, other, 0, 'b='); ds.getColumn(0, 'b')", "q", CY_VT_STRING},
        {"ds.copyRow(0, other, 0, 'c'); ds.getColumn(0, 'b')", "x", CY_VT_STRING},
        {"ds.copyRow(0, other, 1)", "false", CY_VT_BOOLEAN},
        {"ds.copyRow(3, other, 0)", "false", CY_VT_BOOLEAN},
        {"ds.copyRow(0, 5, 0)", "false", CY_VT_BOOLEAN},
        {"ds.applyChange(); ds.deleteRow(0); ds.getDeletedColumn(0, 'b') + ds.getDeletedColumn(0, 0)", "x3",
         CY_VT_STRING},
        {"ds.getDeletedRowCount()", "0", CY_VT_INT32},
    });
}

TEST(DatasetScriptRun, MissingColumnsWarnAndMissingArgumentsFail)
{
    struct Case {
        const char* text;
        // runCode is what Run returns and reported is what the host was told. They differ for
        // warnings, where the run succeeds with 0 but a code is still reported.
        int32_t runCode;
        int32_t reported;
    };
    // The trailing "; 1" in the column cases makes the result show that the script went on past
    // the warning.
    for (const Case c : {Case{"ds.getColumn(0, 'nosuch'); 1", 0, kMissingColumn},
                         Case{"ds.setColumn(0, 9, 1); 1", 0, kMissingColumn},
                         Case{"ds.getOrgColumn(0, 'nosuch'); 1", 0, kMissingColumn},
                         Case{"ds.updateColID('nosuch', 'x'); 1", 0, kMissingColumn},
                         Case{"ds.copyRow(0, other)", kMoreArguments, kMoreArguments},
                         Case{"ds.getDeletedColumn(0)", kMoreArguments, kMoreArguments},
                         Case{"ds.mergeData()", kMoreArguments, kMoreArguments}}) {
        SCOPED_TRACE(c.text);
        Bench bench;
        Cy_Variant result;
        EXPECT_EQ(bench.Run(c.text, result), c.runCode);
        // Exactly one report also means that the prelude itself reports nothing, and it guards the
        // reads of reports[0].
        ASSERT_EQ(bench.host->reports.size(), 1u);
        EXPECT_EQ(bench.host->reports[0].code, c.reported);
        if (c.runCode == 0) {
            EXPECT_EQ(bench.host->reports[0].errorClass, "Warning");
            EXPECT_EQ(result.ToInt32(), 1);
        }
    }
}

TEST(DatasetScriptRun, PropertiesEventsAndHandlers)
{
    Bench bench;
    Cy_Variant result;
    // The steps of this test share one bench and build on each other: rows, handlers and the seen
    // list carry over, so changing their order changes the expected values further down.
    ASSERT_EQ(bench.Run("var seen = [];\n"
                        "function onPos(obj, e) { seen.push(e.oldrow + '>' + e.newrow); }\n"
                        "function veto(obj, e) { seen.push(e.columnid + '=' + e.newvalue); return e.newvalue != 99; }\n",
                        result),
              0);
    Cy_Dataset& ds = *bench.ds;
    // Set before any handler is attached, so the starting row is known and the first recorded move
    // is "0>2".
    ds.SetRowPosition(0, 0);
    ASSERT_NE(bench.Function("onPos"), nullptr);
    // Handlers can be attached only after the run above, since that run creates the script
    // functions.
    ds.GetEventObject(CY_DSEVENT_ONROWPOSCHANGED, 1)->AddHandler(bench.host.Get(), bench.Function("onPos"));
    ds.GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 1)->AddHandler(bench.host.Get(), bench.Function("veto"));

    // The same row again fires nothing; a row outside means none.
    EXPECT_EQ(bench.Text("ds.rowposition = 2; ds.rowposition = 2; ds.rowposition = 7; seen.join('|')"),
              "0>2|2>-1");
    EXPECT_EQ(ds.GetRowPosition(), -1);
    // veto sees every proposed value and returns false for 99, so that write is refused while 5
    // goes through. Both are recorded, and row 0 now holds 5 in column a.
    EXPECT_EQ(bench.Text("seen = []; ds.setColumn(0, 'a', 99) + ',' + ds.setColumn(0, 'a', 5) + ';' + seen.join('|')"),
              "false,true;a=99|a=5");

    // A copied row is announced once, as a whole row.
    bench.Text("function changed(obj, e) { seen.push(e.row + '/' + e.col + '/' + e.colidx + '/' + "
               "typeof e.oldvalue + '/' + typeof e.newvalue); }\n");
    ds.GetEventObject(CY_DSEVENT_ONCOLUMNCHANGED, 1)->AddHandler(bench.host.Get(), bench.Function("changed"));
    // veto is still attached and writes to the same list, so a single entry shows that a row copy
    // does not ask cancolumnchange. Column and index are -1 because the event stands for the whole
    // row. Row 1 is now (9, q).
    EXPECT_EQ(bench.Text("seen = []; ds.copyRow(1, other, 0) + ';' + seen.join('|')"),
              "true;1/-1/-1/string/undefined");

    // Reading an event property makes the event object once.
    EXPECT_EQ(bench.Text("ds.onload == ds.onload"), "true");
    EXPECT_EQ(bench.Text("ds.onrowsetchanged.name"), "onrowsetchanged");
    // The new name stays with ev; reading ds.onload again still gives the original name.
    EXPECT_EQ(bench.Text("var ev = ds.onload; ev.name = 'renamed'; ev.name + ':' + ds.onload.name"), "renamed:onload");
    // Asked with 0 this time: the event object must already be there from the scripts that read
    // ds.onload.
    EXPECT_NE(ds.GetEventObject(CY_DSEVENT_ONLOAD, 0), nullptr);

    // Switching events back on tells the script only through the rowset
    // event.
    EXPECT_EQ(bench.Text("ds.enableevent = false; ds.rowposition = 1; seen = []; ds.enableevent = true; "
                         "seen.length"),
              "0");
    EXPECT_EQ(ds.IsEnableEvent(), 1);

    // Writing reversesubsum with its value does not regroup.
    ds.GetEventObject(CY_DSEVENT_ONROWSETCHANGED, 1)->AddHandler(bench.host.Get(), bench.Function("changed"));
    // The property is already false, so this write changes nothing; a regrouping would announce
    // itself as a rowset change and make the length 1.
    EXPECT_EQ(bench.Text("seen = []; ds.reversesubsum = false; seen.length"), "0");

    // The key and filter objects, and the named variables of the dataset.
    EXPECT_EQ(bench.Text("var key = ds.keystring; key.current = 'S:a'; ds.keystring.current"), "S:a");
    EXPECT_EQ(bench.Text("ds.keystring.current = 'S:b'; ds.keystring.current"), "S:b");
    EXPECT_EQ(bench.Text("ds.keystring['current'] = 'S:a'; ds.keystring.current"), "S:a");
    // The rows held 5, 9 and 2 after the steps above, so 2,5,9 proves the sort took place. Writing
    // current sorts at once, although the script constructor has not run; assigning text to
    // ds.keystring before that only records it.
    EXPECT_EQ(bench.Text("ds.getColumn(0, 'a') + ',' + ds.getColumn(1, 'a') + ',' + ds.getColumn(2, 'a')"), "2,5,9");
    ds.AddVariable(Cy_XString("extra"), Cy_Variant(int32_t(41)), 0);
    // The variable keeps its numeric type: 41 + 1 gives 42 and not "411".
    EXPECT_EQ(bench.Text("ds.extra + 1"), "42");
}

TEST(DatasetScriptRun, EventInformations)
{
    // Created by name, every field starts at zero and reads back as stored.
    Cy_ObjectPtr load(Cy_DSLoadEventInfo::GetClassObject()->CreateInstanceObject());
    ASSERT_NE(load.Get(), nullptr);
    // An instance leads back to the one shared class object, compared here by address.
    EXPECT_EQ(load->GetClassObjectBase(), Cy_DSLoadEventInfo::GetClassObject());
    Cy_Variant value;
    EXPECT_EQ(load->GetProperty(Cy_XString("errorcode"), value), 0);
    EXPECT_EQ(value.GetTag(), CY_VT_INT32);
    EXPECT_EQ(value.ToInt32(), 0);
    // A property converts what it is given to the type of its field: the number 12 is stored as
    // text here, and the text "3" becomes an integer in colidx further down.
    EXPECT_EQ(load->SetProperty(Cy_XString("errormsg"), Cy_Variant(int32_t(12))), 0);
    load->GetProperty(Cy_XString("errormsg"), value);
    EXPECT_EQ(value.GetTag(), CY_VT_STRING);

    // The old and the new value are stored as their text.
    Cy_ObjectPtr change(Cy_DSColChangeEventInfo::GetClassObject()->CreateInstanceObject());
    change->SetProperty(Cy_XString("oldvalue"), Cy_Variant(int32_t(5)));
    change->GetProperty(Cy_XString("oldvalue"), value);
    EXPECT_EQ(value.GetTag(), CY_VT_STRING);
    EXPECT_EQ(value.ToString(), Cy_XString("5"));
    change->SetProperty(Cy_XString("colidx"), Cy_Variant(Cy_XString("3")));
    change->GetProperty(Cy_XString("colidx"), value);
    EXPECT_EQ(value.GetTag(), CY_VT_INT32);
    EXPECT_EQ(value.ToInt32(), 3);

    // properties lists the class's own property names in table order, separated by commas, and
    // serves both as the expected text and as the source of their number.
    struct Shape {
        Cy_ClassObjectBase* classObject;
        const char* typeName;
        const char* properties;
    };
    for (const Shape& s : {Shape{Cy_DSLoadEventInfo::GetClassObject(), "Cy_DSLoadEventInfoClassObject",
                                 "reason,errorcode,errormsg"},
                           Shape{Cy_DSColChangeEventInfo::GetClassObject(), "Cy_DSColChangeEventInfoClassObject",
                                 "row,col,colidx,columnid,oldvalue,newvalue"},
                           Shape{Cy_DSRowPosChangeEventInfo::GetClassObject(),
                                 "Cy_DSRowPosChangeEventInfoClassObject", "oldrow,newrow,reason"},
                           Shape{Cy_DSRowsetChangeEventInfo::GetClassObject(),
                                 "Cy_DSRowsetChangeEventInfoClassObject", "reason,row,count"}}) {
        SCOPED_TRACE(s.typeName);
        EXPECT_STREQ(s.classObject->GetTypeName(), s.typeName);
        EXPECT_EQ(s.classObject->GetClassFlags(), 1u);
        EXPECT_EQ(s.classObject->GetStatus(), 0u);
        // The clone is checked by type name, so a class object that passed its base class's clone
        // on would fail here.
        Cy_ObjectPtr copy(s.classObject->GetCloneObj());
        EXPECT_STREQ(copy->GetTypeName(), s.typeName);
        Cy_ObjectPtr instance(s.classObject->CreateInstanceObject());
        EXPECT_TRUE(instance->IsInstanceOf(Cy_EventInfo::_TypeCode()));
        // The class's own rows first, then the event information's.
        std::string names;
        const Cy_ObjectMapPtr& map = s.classObject->GetInstanceObjPropertyMap();
        // Names are one more than commas: "reason,errorcode,errormsg" has two commas and gives
        // three rows.
        const int own = int(std::count(s.properties, s.properties + std::strlen(s.properties), ',')) + 1;
        // Stops at the class's own rows; the inherited ones follow them in the same map, which the
        // search for eventid confirms below.
        for (int k = 0; k < own; ++k) {
            const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, k);
            ASSERT_NE(row, nullptr);
            // Joins the names with commas in table order, so a missing, extra or swapped row shows
            // up in one comparison.
            names += (k ? "," : "") + std::string(row->item.name);
            EXPECT_EQ(row->info.flags, 0u);
            EXPECT_STREQ(row->info.defaultText, "1");
            EXPECT_EQ(row->info.callKind, 1);
        }
        EXPECT_EQ(names, s.properties);
        EXPECT_NE(CyObjMapFindProp(map, "eventid"), nullptr);
    }
}

// Sorting (3, x), (1, y), (2, z) by a puts y first and x last, hence "yx". filter('a > 1') answers
// 0 and leaves two rows, hence "0:2"; with the constructor run, 'a >= 2' leaves x and z, so count
// 2 and row 1 give "2z". The end of a range is excluded: getSum(0, 1, 3) adds rows 1 and 2, 1 + 2
// = 3, and findRow('a', '1', 2) starts behind the match in row 1. An average over nothing is
// Infinity, a sum over nothing is 0.
TEST(DatasetScriptRun, SearchesAggregatesAndRoundTrip)
{
    // For 'a > 1' the rows with 3 and 2 hold: count 2, sum 5, average 2.5. A text column adds 0,
    // and a condition that does not parse counts 0 without ending the run. Grouping by a gives
    // three groups of one row, each with a subtotal, so 6 rows; the first three are data,
    // subtotal, data, which counts 2, and the sum stays 6. In the round trip loadXML replaces what
    // "other" held, so its own row with 9 is gone and the three rows of ds are there.
    RunCases({
        // Sort and filter once the dataset is created; before that the texts
        // are only recorded.
        {"ds.constructor(); ds.keystring = 'S:a'; ds.getColumn(0, 'b') + ds.getColumn(2, 'b')", "yx", CY_VT_STRING},
        {"ds.keystring = 'S:a'; ds.getColumn(0, 'b')", "x", CY_VT_STRING},
        {"ds.updateSortGroup('S:b'); ds.getColumn(0, 'a')", "3", CY_VT_INT32},
        {"ds.filter('a > 1') + ':' + ds.rowcount", "0:2", CY_VT_STRING},
        {"ds.filter('a > 1', 2)", "-1", CY_VT_INT32},
        {"ds.constructor(); ds.filterstr = 'a >= 2'; ds.getRowCount() + ds.getColumn(1, 'b')", "2z", CY_VT_STRING},
        {"ds.filterstr = 'a >= 2'; ds.rowcount", "3", CY_VT_INT32},
        {"ds.filterRow(1); ds.getColumn(1, 'b')", "z", CY_VT_STRING},
        // Aggregates: a column by id or index, anything else an expression.
        {"ds.getSum('a')", "6", -1},
        {"ds.getSum(0, 1, 3)", "3", -1},
        {"ds.getSum('a * 2')", "12", -1},
        {"ds.getSum()", "0", CY_VT_DOUBLE},
        {"ds.getAvg()", "Infinity", CY_VT_DOUBLE},
        {"ds.getAvg('a')", "2", -1},
        {"ds.getMin('a')", "1", CY_VT_INT32},
        {"ds.getMax('b')", "z", CY_VT_STRING},
        {"ds.getMax()", "undefined", -1},
        {"ds.getCountNF()", "3", CY_VT_INT32},
        {"ds.getSumNF('a')", "6", -1},
        {"ds.getAvgNF()", "Infinity", CY_VT_DOUBLE},
        // Searches: text comparison, prefix comparison, expressions.
        {"ds.findRow('b', 'z')", "2", CY_VT_INT32},
        {"ds.findRow('a', '1', 2)", "-1", CY_VT_INT32},
        {"ds.findRow('b')", "-1", CY_VT_INT32},
        {"ds.findRowExpr('a == 2')", "2", CY_VT_INT32},
        {"ds.lookup('b', 'y', 'a')", "1", CY_VT_INT32},
        {"ds.lookup('b', 'y', 'a * 10')", "10", -1},
        {"ds.lookup('b', 'nope', 'a')", "undefined", -1},
        {"ds.lookup('nosuch', 'y', 'a')", "undefined", -1},
        {"ds.lookupExpr('a == 2', 'b')", "z", CY_VT_STRING},
        {"typeof ds.getColumnSet(0, 'a')", "object", -1},
        // Case aggregates over the rows whose condition holds.
        {"ds.getCaseCount('a > 1')", "2", CY_VT_INT32},
        {"ds.getCaseCount('a > 1', 1, 2)", "0", CY_VT_INT32},
        {"ds.getCaseCount('a >')", "0", CY_VT_INT32},
        {"ds.getCaseSum('a > 1', 'a')", "5", CY_VT_DOUBLE},
        {"ds.getCaseSum('a > 1', 'b')", "0", CY_VT_DOUBLE},
        {"ds.getCaseSum('a > 1', 'a * 2')", "10", CY_VT_DOUBLE},
        {"ds.getCaseMin('a > 0', 'a')", "1", CY_VT_INT32},
        {"ds.getCaseMax('a > 0', 'b')", "z", CY_VT_STRING},
        {"ds.getCaseMax('a > 5', 'b')", "undefined", CY_VT_EMPTY},
        {"ds.getCaseAvg('a > 1', 'a')", "2.5", CY_VT_DOUBLE},
        {"ds.getCaseAvg('a > 9', 'a')", "Infinity", CY_VT_DOUBLE},
        // Subtotal rows of a grouped view take no part.
        {"ds.updateSortGroup('G:a'); ds.getRowCount() + ':' + ds.getCaseCount('true', 0, 3) + ':' + "
         "ds.getCaseSum('true', 'a')",
         "6:2:6", CY_VT_STRING},
        // What saveXML writes, loadXML reads back into another dataset.
        {"var x = ds.saveXML(); other.loadXML(x); "
         "other.getRowCount() + ':' + other.getColID(0) + other.getColumn(2, 'b') + other.getColumn(0, 'a')",
         "3:az3", CY_VT_STRING},
    });
}

TEST(DatasetScriptRun, RowOperationsAnswerOnlyOnANormalDataset)
{
    Cy_ObjectPtrT<Cy_FilteredDataset> view(new Cy_FilteredDataset);
    struct Case {
        const char* method;
        const char* expected;
    };
    // Each method has its own answer for a dataset that is not a normal one: -1 where a row index
    // is expected, 0 for the others, and no answer at all from applyChange.
    for (const Case c : {Case{"addRow", "-1"}, Case{"insertRow", "-1"}, Case{"deleteAll", "0"},
                         Case{"assign", "0"}, Case{"applyChange", "untouched"}}) {
        SCOPED_TRACE(c.method);
        Cy_Variant args[1] = {Cy_Variant(int32_t(0))};
        Cy_Variant result(Cy_XString("untouched"));
        // The call itself succeeds with 0 because the method is found in the table; that nothing
        // was done can be read only from result, which is why it is preset.
        EXPECT_EQ(view->CallMethod(Cy_XString(c.method), args, 1, result), 0);
        EXPECT_EQ(std::string(result.ToString().GetString()), c.expected);
    }
    view->Destroy();
}

TEST(DatasetScriptRun, MemberTablesAsStored)
{
    // The dataset's own method rows come first, in their stored order.
    const std::string expected =
        "constructor 0 0 0|clear 1 0 1|getColCount 2 0 1|getConstCount 3 0 1|getRowCount 5 0 1|"
        "getDeletedRowCount 6 0 1|getDeletedRowset 7 0 1|addConstColumn 11 3 1|addColumn 11 3 1|"
        "addColumnInfo 12 1 1|deleteColumn 13 1 1|getColID 14 1 1|getConstColID 15 1 1|getColumnInfo 16 1 1|"
        "updateColID 17 1 1|updateConstColID 18 1 1|addRow 21 0 1|insertRow 22 1 1|deleteRow 23 1 1|"
        "moveRow 24 2 1|exchangeRow 25 2 1|deleteAll 26 0 1|clearData 27 0 1|deleteMultiRows 28 0 1|"
        "selectRow 29 1 0|clearSelect 30 0 0|filterRow 31 1 1|getRowType 41 1 1|getRowLevel 42 1 1|"
        "getGroupRangeStart 43 1 1|getGroupRangeCount 44 1 1|getSelect 45 1 0|setRowType 50 2 1|"
        "getConstColumn 61 1 1|getColumn 62 2 1|getColumnSet 63 2 0|getOrgColumn 64 2 1|"
        "getDeletedColumn 65 2 1|setConstColumn 71 2 1|setColumn 72 3 1|copyRow 81 0 1|filter 91 1 1|"
        "updateSortGroup 92 0 1|copyData 101 0 1|mergeData 102 0 1|appendData 103 0 1|loadXML 111 1 1|"
        "saveXML 112 0 1|loadCSV 113 1 1|saveCSV 114 0 1|loadBIN 115 1 0|saveBIN 116 0 0|loadSSV 113 1 1|"
        "saveSSV 114 0 1|applyChange 121 0 1|reset 125 0 1|assign 126 1 1|getSum 132 1 1|getMin 133 1 1|"
        "getMax 134 1 1|getAvg 135 1 1|lookup 141 3 1|lookupAs 142 3 1|lookupExpr 143 3 0|findRow 144 2 1|"
        "findRowAs 145 2 1|findRowExpr 146 1 1|getCaseCount 151 1 1|getCaseSum 152 2 1|getCaseMin 153 2 1|"
        "getCaseMax 154 2 1|getCaseAvg 155 2 1|getCountNF 161 0 1|getSumNF 162 1 1|getMinNF 163 1 1|"
        "getMaxNF 164 1 1|getAvgNF 165 1 1";
    // Names, tags, counts and flags are compared as one string, so adding, removing or moving a
    // method means changing that string and the number of rows read below.
    const Cy_ObjectMapPtr& methods = Cy_Dataset::GetMethodMapList();
    std::string stored;
    for (int k = 0; k < 77; ++k) {
        const _MAP_OBJMETHOD_INFO* row = CyObjMapMethodAt(methods, k);
        ASSERT_NE(row, nullptr);
        // An entry reads name, tag, count, flag, as in "getColumn 62 2 1". The tag does not
        // identify a method, since loadCSV and loadSSV both have 113. The count is no strict limit
        // on arguments either: addColumn is stored with 3 but runs with two.
        stored += (k ? "|" : "") + std::string(row->item.name) + " " + std::to_string(row->info.methodTag) + " " +
                  std::to_string(row->info.methodCount) + " " + std::to_string(row->info.methodFlag);
        EXPECT_EQ(row->info.callKind, 1);
    }
    EXPECT_EQ(stored, expected);
    // The event sink's methods follow; a normal dataset answers with the
    // same rows.
    EXPECT_NE(CyObjMapFindMethod(methods, "addEventHandler"), nullptr);
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset);
    // Compares addresses: the normal dataset has to hand out the very row of the shared table, not
    // an equal copy.
    EXPECT_EQ(ds->FindObjMethodInfo("copyRow"), CyObjMapFindMethod(methods, "copyRow"));
    // The help text has one line for each way to call the method, by column index and by column
    // id.
    EXPECT_STREQ(CyObjMapFindMethod(methods, "getColumn")->info.helpText,
                 "getColumn(nRow,nColIdx)\ngetColumn(nRow,strColID)");
    EXPECT_STREQ(CyObjMapFindMethod(methods, "exchangeRow")->info.helpText, "exchangeRow(nRow1,nEow2)");
    EXPECT_STREQ(CyObjMapFindMethod(methods, "getAvg")->info.helpText, "getAvg(strExpr[,nStar[,nCnt]])");

    struct Prop {
        const char* name;
        uint32_t flags;
        int32_t typeCode;
        const char* defaultText;
        bool writable;
    };
    // The order matters, because the loop compares entry k with stored row k. The entries that are
    // not writable, such as the counts and the events, must have no setter in the table.
    const Prop props[] = {
        {"name", 0x20, 1, "0", true},           {"rowposition", 0x20, 37, "", true},
        {"updatecontrol", 0, 2, "1", true},     {"enableevent", 0, 2, "1", true},
        {"keystring", 0, 117, "", true},        {"loadkeymode", 0x1, 21, "", true},
        {"filterstr", 0, 117, "", true},        {"loadfiltermode", 0x1, 21, "", true},
        {"reversesubsum", 0, 2, "0", true},     {"loadstatus", 0x20, 2, "1", false},
        {"colcount", 0x20, 37, "", false},      {"constcount", 0x20, 37, "", false},
        {"rowcount", 0x20, 37, "", false},      {"colinfos", 0x20, 37, "", false},
        {"onload", 0x1000, 37, "", false},      {"cancolumnchange", 0x1000, 37, "", false},
        {"oncolumnchanged", 0x1000, 37, "", false}, {"onvaluechanged", 0x1000, 37, "", false},
        {"canrowposchange", 0x1000, 37, "", false}, {"onrowposchanged", 0x1000, 37, "", false},
        {"onrowsetchanged", 0x1000, 37, "", false},
    };
    const Cy_ObjectMapPtr& properties = Cy_Dataset::GetPropertyMapList();
    for (int k = 0; k < int(std::size(props)); ++k) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(properties, k);
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(props[k].name);
        EXPECT_STREQ(row->item.name, props[k].name);
        EXPECT_EQ(row->info.flags, props[k].flags);
        EXPECT_EQ(row->info.typeCode, props[k].typeCode);
        EXPECT_STREQ(row->info.defaultText, props[k].defaultText);
        EXPECT_EQ(CyHasSetter(&row->info), props[k].writable);
        // The category follows from the flags: the event rows with 0x1000 are in 6, the others in
        // 8. In the same way only the two rows with flag 0x1 have the type name "Enum".
        EXPECT_EQ(row->info.category, props[k].flags == 0x1000 ? 6 : 8);
        EXPECT_STREQ(row->info.typeName, props[k].flags == 0x1 ? "Enum" : "");
    }
    EXPECT_STREQ(CyObjMapFindProp(properties, "onvaluechanged")->info.helpText,
                 "onvaluechanged(obj:Object, e:lumetra.DSColChangeEventInfo)");
    EXPECT_STREQ(CyObjMapFindProp(properties, "onrowsetchanged")->info.helpText,
                 "onrowsetchanged(obj:Object,e:lumetra.DSRowsetChangeEventInfo)");
    const _MAP_OBJPROP_INFO* layout = ds->FindObjPropInfo("useclientlayout");
    ASSERT_NE(layout, nullptr);
    EXPECT_STREQ(layout->info.defaultText, "0");
    // Index 0 of the normal dataset is its own useclientlayout, while index 0 of the Cy_Dataset
    // map above is name, so an index from one must not be used with the other.
    EXPECT_EQ(ds->GetObjPropInfo(0), layout);

    // The key and filter objects: text properties, not marked for the
    // designer.
    for (const char* name : {"default", "current"}) {
        const _MAP_OBJPROP_INFO* row = ds->GetKeyStringInfo()->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->info.flags, 0x20u);
        EXPECT_EQ(row->info.typeCode, 1);
        // The contrast is the dataset's own name property, checked after the loop, which has the
        // flag set to 1.
        EXPECT_EQ(row->info.designFlag, 0);
        EXPECT_STREQ(row->info.helpText, name);
        EXPECT_STREQ(row->info.defaultText, "0");
    }
    EXPECT_EQ(CyObjMapFindProp(properties, "name")->info.designFlag, 1);
}

}  // namespace
