// A dataset's identity, its creation and destruction as a form object, and
// the script members that count, clear, load and save it.
#include "Cy_DatasetTestUtil.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Cy_FilteredDataset.h"
#include "lumdata/Data/Cy_DatasetBin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds a copy of one onload event's fields; the message is a std::string, so a test can read it
// long after the handler has returned.
struct LoadRecord {
    int reason;
    int errorcode;
    std::string errormsg;
};

// Records the onload and load-start events of a dataset that delivers its
// callbacks at once.
class LoadRecorder : public Cy_Object {
public:
    // One entry for each onload, in order of arrival, so back() is the outcome of the latest load.
    std::vector<LoadRecord> loads;
    // Counted apart from loads so that a refused call, which fires neither event, can be told from
    // a failed load, which fires both.
    int starts = 0;

    void Attach(Cy_Dataset& ds)
    {
        // The result is used without a null check, so the call with 1 has to give an event object
        // even when nobody has asked for this event before.
        ds.GetEventObject(CY_DSEVENT_ONLOAD, 1)->AddHandler(this, CyEventHandler(&LoadRecorder::OnLoad));
        ds.GetEventObject(CY_DSEVENT_ONLOADSTART, 1)->AddHandler(this, CyEventHandler(&LoadRecorder::OnStart));
    }
    int32_t OnLoad(const Cy_Object*, Cy_Object* object)
    {
        // The cast is unchecked. It is right only because Attach binds this handler to
        // CY_DSEVENT_ONLOAD; bound to another event it would read the wrong type.
        auto* info = static_cast<Cy_DSLoadEventInfo*>(object);
        loads.push_back({info->reason, info->errorcode, info->errormsg.GetString()});
        return 1;
    }
    int32_t OnStart(const Cy_Object*, Cy_Object*)
    {
        ++starts;
        return 1;
    }
};

// A dataset created as a form creates its objects.
class FormDataset : public Cy_NormalDataset {
public:
    using Cy_NormalDataset::OnCreate;
};

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// Goes through ToString, so a value that is not text can be compared too: the integer 5 gives "5".
std::string Str(const Cy_Variant& value)
{
    return value.ToString().GetString();
}

// Columns a (INT) and b (STRING), rows 1, 2, 3; the script's own id "ds".
Cy_ObjectPtrT<lumtest::SyncDataset> Sample()
{
    // Column a holds the row index plus one, so IntAt(*ds, 2, 0) == 3 checks both the order of the
    // rows and that the third one arrived.
    auto ds = lumtest::MakeDataset<lumtest::SyncDataset>({1, 2, 3});
    // The saves write this name into their output, as in the "Dataset:ds" line of a CSV, so the
    // save tests depend on it.
    ds->SetName(Cy_XString("ds"));
    return ds;
}

}  // namespace

TEST(DatasetIdentity, TheNamePropertyStoresTheValueAsItIs)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    Cy_Variant name;
    ds->set_name(Text("lines"));
    EXPECT_STREQ(ds->GetName(), "lines");
    ds->get_name(name);
    EXPECT_EQ(name.GetTag(), CY_VT_STRING);
    EXPECT_EQ(Str(name), "lines");
    // A number is no name, but reads as its text.
    ds->set_name(Cy_Variant(int32_t(5)));
    // The two getters part here: GetName answers with the literal text "undefined" when the stored
    // value is not a string, while get_name hands on the stored value.
    EXPECT_STREQ(ds->GetName(), "undefined");
    ds->get_name(name);
    EXPECT_EQ(Str(name), "5");
}

TEST(DatasetIdentity, CreationRecordsTheDefinitionsStringsAsDefaultsAndDestructionLetsGo)
{
    Cy_ObjectPtrT<FormDataset> ds(new FormDataset());
    Cy_ObjectPtr parent(new Cy_Object());
    // Both strings have to be set before OnCreate, which records the current texts as the defaults
    // checked below.
    ds->SetCurrentKeyStr(Cy_XString("S:a"));
    ds->SetCurrentFilterStr(Cy_XString("a > 1"));
    // Creation state moves in one direction through this test: 1 after OnCreate, 2 after the
    // script constructor, 3 after Destroy.
    ASSERT_EQ(ds->OnCreate(parent.Get(), nullptr, nullptr, 0), 0);
    EXPECT_EQ(ds->GetCreationState(), 1);
    EXPECT_EQ(ds->GetParentObject(), parent.Get());
    EXPECT_STREQ(ds->GetDefaultKeyStr(), "S:a");
    EXPECT_STREQ(ds->GetDefaultFilterStr(), "a > 1");

    Cy_Variant result;
    ds->method_constructor(nullptr, 0, result);
    EXPECT_EQ(ds->GetCreationState(), 2);

    // Taken before Destroy so that the key object can still be asked afterwards; by then its
    // pointer back to the dataset must be null.
    Cy_ObjectPtrT<Cy_DatasetKeyStringInfo> keys(ds->GetKeyStringInfo());
    ds->Destroy();
    EXPECT_EQ(ds->GetCreationState(), 3);
    EXPECT_EQ(ds->GetParentObject(), nullptr);
    EXPECT_EQ(keys->GetDataset(), nullptr);

    // A destroyed dataset turns messages and callbacks away, each with its own code: -2 for
    // sending, -1 for receiving.
    EXPECT_EQ(ds->SendCallbackMessage(0, nullptr), -2);
    EXPECT_EQ(ds->OnCallBack(nullptr, nullptr, 0), -1);
}

TEST(DatasetIdentity, ContentsGoIntoADefinitionElementAsColumnsAndRows)
{
    auto ds = Sample();
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    // 18 is the length of the text without its terminator and has to change together with the
    // text.
    ASSERT_TRUE(doc->LoadXML("<Dataset id=\"ds\"/>", 18));
    Cy_XmlNode element(doc->GetRootNode());
    EXPECT_EQ(ds->SerializeXML_Contents(nullptr), -1);
    ASSERT_EQ(ds->SerializeXML_Contents(&element), 0);

    // Reading the element back gives the same dataset.
    Cy_ObjectPtrT<Cy_NormalDataset> copy(new Cy_NormalDataset());
    // Any code that is not negative counts as success here; the row count and the cell below show
    // that the contents really came back.
    EXPECT_EQ(copy->LoadDOM(&element, 1) >= 0, true);
    ASSERT_EQ(copy->GetRowCount(), 3);
    EXPECT_EQ(lumtest::IntAt(*copy, 2, 0), 3);
    // Three rows and two columns still make only two children, so the number of child elements
    // does not grow with the data.
    EXPECT_EQ(element.GetChildCount(), 2);
}

TEST(DatasetScriptLoad, CountsTakeConstantColumnsWithTheColumns)
{
    auto ds = Sample();
    ds->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 1, 0);
    Cy_ObjectPtrT<lumtest::Listener> listener(new lumtest::Listener());
    // Attached after AddColumn, so that only the constant columns added from here on can be
    // counted.
    listener->Attach(*ds, CY_DSEVENT_ONROWSETCHANGED);
    Cy_Variant result;
    // The temporary vector lives until the end of this statement, so data() is valid during the
    // call and must not be kept. The answer is the index among the constant columns, 0 and then 1,
    // and ignores the three data columns.
    ds->method_addConstColumn(std::vector<Cy_Variant>{Text("k1"), Cy_Variant(int32_t(7))}.data(), 2, result);
    EXPECT_EQ(result.ToInt32(), 0);
    ds->method_addConstColumn(std::vector<Cy_Variant>{Text("k2"), Text("x")}.data(), 2, result);
    EXPECT_EQ(result.ToInt32(), 1);
    // An id without a value is refused with -1 and fires no event, which is why the listener still
    // counts two below.
    ds->method_addConstColumn(std::vector<Cy_Variant>{Text("k3")}.data(), 1, result);
    EXPECT_EQ(result.ToInt32(), -1);
    ASSERT_EQ(listener->Count(CY_DSEVENT_ONROWSETCHANGED), 2);
    EXPECT_EQ(listener->Last(CY_DSEVENT_ONROWSETCHANGED)->reason, CY_DSREASON_LAYOUT);

    ds->get_colcount(result);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    // Three data columns and two constant ones give 5, while GetRawColCount counts the data
    // columns alone and gives 3.
    EXPECT_EQ(result.ToInt32(), 5);
    ds->method_getConstCount(nullptr, 0, result);
    EXPECT_EQ(result.ToInt32(), 2);
    ds->method_getRowCount(nullptr, 0, result);
    EXPECT_EQ(result.ToInt32(), 3);
    ds->get_colinfos(result);
    EXPECT_EQ(result.ToObject(), ds->GetColInfos().Get());

    // clearData drops the rows and keeps the columns; clear also drops the columns and the
    // constants, so the count falls from 5 to 0.
    ds->method_clearData(nullptr, 0, result);
    EXPECT_EQ(ds->GetRowCount(), 0);
    EXPECT_EQ(ds->GetRawColCount(), 3);
    ds->method_clear(nullptr, 0, result);
    ds->get_colcount(result);
    EXPECT_EQ(result.ToInt32(), 0);
}

TEST(DatasetScriptLoad, AddColumnInfoTakesTheIdOfItsFirstArgument)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    Cy_ObjectPtrT<Cy_ColInfo> column(new Cy_ColInfo(Cy_XString("old"), CY_COLTYPE_INT, 4));
    Cy_Variant columnValue;
    columnValue.SetObject(column.Get(), 0);
    Cy_Variant result;

    const Cy_Variant alone[] = {columnValue};
    ds->method_addColumnInfo(alone, 1, result);
    EXPECT_EQ(result.ToInt32(), -1);
    const Cy_Variant notAColumn[] = {Text("amount"), Text("x")};
    ds->method_addColumnInfo(notAColumn, 2, result);
    EXPECT_EQ(result.ToInt32(), -1);
    // An id outside ASCII is refused even though the column beside it is valid.
    const Cy_Variant wide[] = {Text("\xEA\xB8\x88\xEC\x95\xA1"), columnValue};
    ds->method_addColumnInfo(wide, 2, result);
    EXPECT_EQ(result.ToInt32(), -1);

    // The column object was made as "old" but is stored under the id of the first argument; its
    // type, INT, still comes from the object.
    const Cy_Variant named[] = {Text("amount"), columnValue};
    ds->method_addColumnInfo(named, 2, result);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(ds->GetRawColFind("amount"), 0);
    EXPECT_EQ(ds->GetColType(0), CY_COLTYPE_INT);
    EXPECT_EQ(ds->GetRawColFind("old"), -1);

    // A second column of the same id is refused, not answered with the first.
    ds->method_addColumnInfo(named, 2, result);
    EXPECT_EQ(result.ToInt32(), -1);
    EXPECT_EQ(ds->GetRawColCount(), 1);
}

TEST(DatasetScriptLoad, LoadWithoutRowsEndsTheLoadAsFailed)
{
    Cy_ObjectPtrT<Cy_NormalDataset> empty(new Cy_NormalDataset());
    // With a column but no rows the SSV text is well formed, so the failure below comes from the
    // missing rows and not from bad input.
    empty->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0);
    Cy_XString ssv;
    ASSERT_GE(empty->SaveSSV(ssv, 0, 65001, 1), 0);

    Cy_ObjectPtrT<lumtest::SyncDataset> ds(new lumtest::SyncDataset());
    Cy_ObjectPtrT<LoadRecorder> recorder(new LoadRecorder());
    recorder->Attach(*ds);
    Cy_Variant result;
    const Cy_Variant args[] = {Cy_Variant(ssv)};
    ds->method_loadSSV(args, 1, result);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(recorder->starts, 1);
    ASSERT_EQ(recorder->loads.size(), 1u);
    EXPECT_EQ(recorder->loads[0].reason, 0);
    // A failed load still runs to its end: one start, one onload with -1 and "FAILED", a load
    // status back at 0 and no current row.
    EXPECT_EQ(recorder->loads[0].errorcode, -1);
    EXPECT_EQ(recorder->loads[0].errormsg, "FAILED");
    EXPECT_EQ(ds->GetLoadStatus(), 0);
    EXPECT_EQ(ds->GetRowPosition(), -1);
}

TEST(DatasetScriptLoad, LoadsReportRowsAndTheReasonOfTheirForm)
{
    auto source = Sample();
    Cy_XString ssv, csv, xml;
    source->SaveSSV(ssv, 0, 65001, 1);
    source->SaveCSV(csv, 0, 65001);
    source->SaveXml(xml, 0, 0);

    // Member function pointers let one loop drive three loaders. The reason depends on the second
    // argument: 0 when it is left out, CY_DSREASON_ROWADDED when false is passed.
    const struct {
        const char* label;
        int32_t (Cy_Dataset::*load)(const Cy_Variant*, int, Cy_Variant&);
        Cy_XString data;
        int argc;
        int reason;
    } cases[] = {
        {"ssv", &Cy_Dataset::method_loadSSV, ssv, 1, 0},
        {"ssv, no clear", &Cy_Dataset::method_loadSSV, ssv, 2, CY_DSREASON_ROWADDED},
        {"csv", &Cy_Dataset::method_loadCSV, csv, 2, CY_DSREASON_ROWADDED},
        {"xml", &Cy_Dataset::method_loadXML, xml, 1, 0},
    };
    for (const auto& c : cases) {
        Cy_ObjectPtrT<lumtest::SyncDataset> ds(new lumtest::SyncDataset());
        Cy_ObjectPtrT<LoadRecorder> recorder(new LoadRecorder());
        recorder->Attach(*ds);
        // Both arguments are always built; argc decides whether the loader gets to see the false.
        const Cy_Variant args[] = {Cy_Variant(c.data), Cy_Variant(false)};
        Cy_Variant result;
        (ds.Get()->*c.load)(args, c.argc, result);
        EXPECT_EQ(result.ToInt32(), 3) << c.label;
        EXPECT_EQ(lumtest::IntAt(*ds, 2, 0), 3) << c.label;
        ASSERT_FALSE(recorder->loads.empty()) << c.label;
        // Only the last event is judged, so a loader may fire onload more than once and still
        // pass.
        EXPECT_EQ(recorder->loads.back().reason, c.reason) << c.label;
        EXPECT_EQ(recorder->loads.back().errorcode, 0) << c.label;
        EXPECT_EQ(recorder->loads.back().errormsg, "SUCCESS") << c.label;
        // A successful load moves the position to the first row; the load without rows leaves it
        // at -1.
        EXPECT_EQ(ds->GetRowPosition(), 0) << c.label;
    }
}

TEST(DatasetScriptLoad, LoadsRefuseOtherArgumentCountsAndOtherDatasets)
{
    Cy_ObjectPtrT<lumtest::SyncDataset> ds(new lumtest::SyncDataset());
    Cy_ObjectPtrT<LoadRecorder> recorder(new LoadRecorder());
    recorder->Attach(*ds);
    const Cy_Variant three[] = {Text("<Dataset/>"), Cy_Variant(true), Cy_Variant(true)};
    // Preset with text, so the integer 0 below shows that a refused load overwrites the result
    // instead of leaving it alone.
    Cy_Variant result = Text("untouched");
    ds->method_loadXML(three, 3, result);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.ToInt32(), 0);
    ds->method_loadCSV(three, 0, result);
    ds->method_loadBIN(three, 0, result);
    // A wrong argument count is caught before the load starts, so not even onloadstart is fired.
    EXPECT_EQ(recorder->starts, 0);
    EXPECT_TRUE(recorder->loads.empty());

    auto source = Sample();
    // The bytes are valid, written by a normal dataset, so the 0 and the empty view come from the
    // kind of dataset that loads them.
    Cy_ObjectPtrT<Cy_FilteredDataset> view(new Cy_FilteredDataset());
    Cy_Variant bytes;
    source->method_saveBIN(nullptr, 0, bytes);
    view->method_loadBIN(&bytes, 1, result);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(view->GetRowCount(), 0);
}

TEST(DatasetScriptLoad, SaveTypesComeFromTheFirstLetterOfTheSecondArgument)
{
    auto ds = Sample();
    ds->SetLoadStatus(1);
    // The save types can differ only if the data does: one deleted row holding 9, row 0 marked as
    // inserted, and a sorted view over rows stored as 1, 2, 3.
    const int extra = lumtest::AddRawRow(*ds, CY_ROWTYPE_DELETE);
    ds->SetColumn(extra, 0, Cy_Variant(int32_t(9)));
    ds->SetLoadStatus(0);
    ds->GetRecordset().WritableRecordset()->SetRowType(0, CY_ROWTYPE_INSERT);
    ds->SetCurrentKeyStr(Cy_XString("S:-a"));
    ds->SortOrGroup();

    // Only the first letter counts, in either case, so "Update" acts like "u", and an unknown
    // letter falls back to 0. CSV has no type 3: "v" gives 3 for the other formats and 0 for CSV.
    const struct {
        const char* letter;
        int xmlType;
        int csvType;
    } cases[] = {
        {"", 0, 0}, {"all", 1, 1}, {"A", 1, 1}, {"u", 2, 2}, {"Update", 2, 2}, {"v", 3, 0}, {"V", 3, 0}, {"x", 0, 0},
    };
    for (const auto& c : cases) {
        const Cy_Variant args[] = {Text(""), Text(c.letter)};
        Cy_Variant result;
        Cy_XString expected;

        ds->method_saveXML(args, 2, result);
        // expected is reused for three formats without being cleared, so each save has to replace
        // its contents and not append.
        ds->SaveXml(expected, c.xmlType, 0);
        EXPECT_EQ(Str(result), expected.GetString()) << c.letter;

        ds->method_saveSSV(args, 2, result);
        ds->SaveSSV(expected, c.xmlType, 65001, 1);
        EXPECT_EQ(Str(result), expected.GetString()) << c.letter;

        ds->method_saveCSV(args, 2, result);
        ds->SaveCSV(expected, c.csvType, 65001);
        EXPECT_EQ(Str(result), expected.GetString()) << c.letter;

        ds->method_saveBIN(args, 2, result);
        Cy_Buffer bin;
        ds->SaveBin(bin, c.xmlType, CY_DSBIN_VERSION);
        ASSERT_EQ(result.GetTag(), CY_VT_BLOB) << c.letter;
        const Cy_Buffer got = result.GetBlobRaw();
        // Compared with explicit lengths, because binary data may contain zero bytes that would
        // end a C string early.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(got.GetData()), size_t(got.GetLength())),
                  std::string(reinterpret_cast<const char*>(bin.GetData()), size_t(bin.GetLength())))
            << c.letter;
    }

    // The save types differ on this dataset, so the table above tells them
    // apart.
    Cy_XString types[4];
    // Compares all six pairs of the four types; if two came out equal, a mix-up between them would
    // pass the table above.
    for (int t = 0; t < 4; ++t)
        ds->SaveXml(types[t], t, 0);
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_NE(types[a], types[b]) << a << " " << b;
}

TEST(DatasetScriptLoad, SavesWriteUnderTheGivenIdAndBinaryRoundTrips)
{
    auto ds = Sample();
    const Cy_Variant id[] = {Text("other")};
    Cy_Variant result;
    ds->method_saveCSV(id, 1, result);
    EXPECT_NE(Str(result).find("Dataset:other\r\n"), std::string::npos);
    // The id given to the call before applied to that call only: without arguments the dataset's
    // own name is written again.
    ds->method_saveCSV(nullptr, 0, result);
    // rfind from position 0 that returns 0 means the text starts with these lines.
    EXPECT_EQ(Str(result).rfind("CSV:utf-8\r\nDataset:ds\r\n", 0), 0u);

    Cy_Variant bytes;
    ds->method_saveBIN(id, 1, bytes);
    const Cy_Buffer block = bytes.GetBlobRaw();
    // Guards the reads of the first four bytes below.
    ASSERT_GE(block.GetLength(), 4);
    // Marker FE 01, then the version the readers take.
    EXPECT_EQ(block.GetData()[0], 0xFE);
    EXPECT_EQ(block.GetData()[1], 0x01);
    // The version is stored high byte first: bytes 0x12 and 0x34 would read as 0x1234. The shift
    // binds tighter than the or, so no parentheses are needed.
    EXPECT_EQ(block.GetData()[2] << 8 | block.GetData()[3], CY_DSBIN_VERSION);

    Cy_ObjectPtrT<lumtest::SyncDataset> copy(new lumtest::SyncDataset());
    Cy_ObjectPtrT<LoadRecorder> recorder(new LoadRecorder());
    recorder->Attach(*copy);
    copy->method_loadBIN(&bytes, 1, result);
    EXPECT_EQ(result.ToInt32(), 3);
    // The name comes from the data, so the copy is called "other" although its source is "ds".
    EXPECT_STREQ(copy->GetName(), "other");
    EXPECT_EQ(lumtest::IntAt(*copy, 1, 0), 2);
    ASSERT_EQ(recorder->loads.size(), 1u);
    EXPECT_EQ(recorder->loads[0].errormsg, "SUCCESS");

    // A number carries no bytes: the load fails and leaves no rows.
    const Cy_Variant number[] = {Cy_Variant(int32_t(5)), Cy_Variant(true)};
    // copy holds three rows from the load before, so the count of 0 shows that a failed load with
    // true also removes the old rows.
    copy->method_loadBIN(number, 2, result);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(copy->GetRowCount(), 0);
    ASSERT_EQ(recorder->loads.size(), 2u);
    EXPECT_EQ(recorder->loads[1].reason, 0);
    EXPECT_EQ(recorder->loads[1].errorcode, -1);
}
