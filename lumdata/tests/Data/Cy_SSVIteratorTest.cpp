// The incremental SSV reader: a body cut anywhere (in two, or byte by byte)
// loads what the whole body loads, updated rows keep their "O" records
// across a cut, deleted rows stay out, the error code reaches the finished
// datasets, and a target that keeps its own layout gets its own types.
#include "lumdata/Data/Cy_SSVIterator.h"
#include "SsvTestUtil.h"

#include "lumdata/Data/Cy_DataStreamFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ssvtest;

namespace {

std::string Ssv(const char* text)
{
    std::string out(text);
    for (char& c : out)
        c = c == '|' ? '\x1f' : c == '/' ? '\x1e' : c;
    return out;
}

std::string DumpAll(const Cy_VariableArray& variables, const Cy_DatasetArray& datasets,
                    const Cy_DataSAXCtxHandler& handler)
{
    std::string text = "error=" + std::to_string(handler.GetErrorCode()) + ":" + Str(handler.GetErrorMsg()) + "\n";
    for (int i = 0; i < variables.GetCount(); ++i)
        text += "var " + Str(variables.GetAt(i)->name) + "=" + Cell(variables.GetAt(i)->value) + "\n";
    for (int i = 0; i < datasets.GetCount(); ++i) {
        const auto* ds = static_cast<const Cy_NormalDataset*>(datasets.GetDataset(i));
        text += "[" + std::string(datasets.GetNameAt(i)) + "] loading=" + std::to_string(ds->GetLoadStatus()) +
                "\n" + Dump(*ds);
    }
    return text;
}

// Feeds the body in chunks ending at the cuts, as a receive stream does:
// the unconsumed rest and the next chunk, in a buffer of exactly that many
// bytes; LoadCompleted at the end.
std::string Feed(Cy_DataSSVCtxHandler& handler, const std::string& body, const std::vector<size_t>& cuts)
{
    Cy_SSVIterator iterator(&handler);
    std::string pending;
    size_t from = 0;
    std::vector<size_t> ends(cuts);
    ends.push_back(body.size());
    for (size_t end : ends) {
        pending.append(body, from, end - from);
        from = end;
        std::vector<char> exact(pending.begin(), pending.end());
        const int used = iterator.Parse(exact.data(), int(exact.size()));
        EXPECT_GE(used, 0);
        EXPECT_LE(used, int(exact.size()));
        pending.erase(0, size_t(used > 0 ? used : 0));
    }
    iterator.LoadCompleted();
    return pending;
}

std::string Load(const std::string& body, const std::vector<size_t>& cuts)
{
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_DataSSVCtxHandler handler(nullptr, &variables, &datasets);
    Feed(handler, body, cuts);
    return DumpAll(variables, datasets, handler);
}

// A body of values that look like structure, the example dataset, and a
// dataset whose last rows are an updated row with its "O" record and a
// row of one empty cell.
std::string Body()
{
    Cy_VariableArray variables;
    EXPECT_GE(variables.Set("ErrorCode", Cy_Variant(int32_t(0))), 0);
    EXPECT_GE(variables.Set("Dataset", Text("Dataset:x")), 0);
    EXPECT_GE(variables.Set("SSV", Text("a\x1f" "b=\"c\"")), 0);
    Cy_DatasetArray datasets;
    DatasetPtr example = MakeExample();
    datasets.Add("ds", example.Get());
    DatasetPtr tail(new Cy_NormalDataset());
    tail->SetName(Cy_XString("t"));
    AddColumn(*tail, "s", CY_COLTYPE_STRING, 4);
    AddRow(*tail, {Cy_Variant()});
    const int updated = AddRow(*tail, {Text("old")});
    tail->GetRecordset().WritableRecordset()->UpdateColumnValue(updated, 0, Text("n|w"));
    datasets.Add("t", tail.Get());
    Cy_Buffer output;
    CySsvStreamSave(variables, datasets, output, 65001, 1);
    return std::string(reinterpret_cast<const char*>(output.GetData()), size_t(output.GetLength()));
}

}  // namespace

TEST(SSVIterator, OneChunkLoadsValuesAndDatasetsWithoutDeletedRows)
{
    EXPECT_EQ(Load(Body(), {}), "error=0:\n"
                                "var ErrorCode=3:0\n"
                                "var Dataset=21:Dataset:x\n"
                                "var SSV=21:a\x1f" "b=\"c\"\n"
                                "[ds] loading=0\n"
                                "id=ds\n"
                                "const c1=21:x\n"
                                "col name:1(10):0:\n"
                                "col qty:2(4):0:\n"
                                "1[21:a,3:1]\n"
                                "4[21:b,3:2]{21:b,3:1}\n"
                                "2[21:c,3:3]\n"
                                "[t] loading=0\n"
                                "id=t\n"
                                "col s:1(4):0:\n"
                                "1[~]\n"
                                "4[21:n|w]{21:old}\n");
}

TEST(SSVIterator, EveryCutLoadsWhatOneChunkLoads)
{
    const std::string body = Body();
    const std::string whole = Load(body, {});
    for (size_t cut = 0; cut <= body.size(); ++cut)
        ASSERT_EQ(Load(body, {cut}), whole) << "cut at " << cut;
    std::vector<size_t> bytes;
    for (size_t cut = 1; cut < body.size(); ++cut)
        bytes.push_back(cut);
    EXPECT_EQ(Load(body, bytes), whole);
}

TEST(SSVIterator, UpdatedRowWaitsForTheRecordBehindIt)
{
    const std::string head = Ssv("SSV:utf-8/Dataset:u/_RowType_|s:STRING(4)/");
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_DataSSVCtxHandler handler(nullptr, &variables, &datasets);
    Cy_SSVIterator iterator(&handler);
    const std::string first = head + Ssv("N|a/U|b/");
    EXPECT_EQ(iterator.Parse(first.data(), int(first.size())), int(head.size()) + 4);
    // The "O" record arrives: both are read together.
    const std::string second = Ssv("U|b/O|a/U|c/N|d/U|e/");
    EXPECT_EQ(iterator.Parse(second.data(), int(second.size())), int(second.size()) - 4);
    // The body ends behind an updated row: it is read alone.
    EXPECT_EQ(iterator.LoadCompleted(), 1);
    const std::string dump = Dump(*static_cast<Cy_NormalDataset*>(datasets.GetDataset(0)));
    EXPECT_EQ(dump.substr(dump.find("(4):0:\n") + 7), "1[21:a]\n4[21:b]{21:a}\n4[21:c]\n1[21:d]\n4[21:e]\n");

    // The same when the updated row is the dataset's first.
    Cy_SSVIterator fresh(&handler);
    const std::string only = Ssv("SSV:utf-8/Dataset:w/_RowType_|s/U|z/");
    EXPECT_EQ(fresh.Parse(only.data(), int(only.size())), int(only.size()) - 4);
    EXPECT_EQ(fresh.LoadCompleted(), 1);
    EXPECT_EQ(Dump(*static_cast<Cy_NormalDataset*>(datasets.FindDataset("w"))), "id=w\ncol s:1(255):0:\n4[21:z]\n");
}

// What the writer gives for an updated row that holds no originals reads
// back, at every cut, with empty originals and the rows after it.
TEST(SSVIterator, UpdatedRowWithoutOriginalsKeepsTheRowsBehindIt)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("u"));
    AddColumn(*ds, "v", CY_COLTYPE_STRING, 5);
    const int raw = AddRow(*ds, {Text("now")}, CY_ROWTYPE_UPDATE);
    ds->GetRecordset().WritableRecord(raw)->ClearOldData();
    AddRow(*ds, {Text("next")});
    Cy_XString text;
    ASSERT_GE(ds->SaveSSV(text, 1, 65001, 1), 0);
    const std::string body = Str(text);
    const std::string whole = Load(body, {});
    EXPECT_NE(whole.find("col v:1(5):0:\n4[21:now]\n1[21:next]\n"), std::string::npos) << whole;
    for (size_t cut = 1; cut < body.size(); ++cut)
        ASSERT_EQ(Load(body, {cut}), whole) << cut;
}

namespace {

// Remembers what EndLoad was given.
class RecordingDataset : public Cy_NormalDataset {
public:
    void EndLoad(int32_t reason, int32_t errorCode, const Cy_XString& errorMsg) override
    {
        ends.push_back(std::to_string(reason) + "/" + std::to_string(errorCode) + "/" + Str(errorMsg));
        Cy_NormalDataset::EndLoad(reason, errorCode, errorMsg);
    }
    std::vector<std::string> ends;
};

// Names a destination dataset for some ids.
class TargetHandler : public Cy_DataSSVCtxHandler {
public:
    TargetHandler(Cy_VariableArray* variables, Cy_DatasetArray* datasets)
        : Cy_DataSSVCtxHandler(nullptr, variables, datasets)
    {
    }
    Cy_NormalDataset* FindResultDataset(const Cy_XString& name) override
    {
        for (auto& [id, dataset] : targets)
            if (name == id.c_str())
                return dataset.Get();
        return nullptr;
    }
    std::vector<std::pair<std::string, Cy_ObjectPtrT<Cy_NormalDataset>>> targets;
};

}  // namespace

TEST(SSVIterator, ErrorCodeReachesTheFinishedDatasets)
{
    const std::string body = Ssv("SSV:utf-8/ErrorCode:INT=-1|ErrorMsg:STRING=bad|ErrorMsg:STRING=worse/"
                                 "Dataset:a/_RowType_|v/N|1//Dataset:b/_RowType_|v/N|2//Dataset:c/_RowType_|v//");
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    TargetHandler handler(&variables, &datasets);
    Cy_ObjectPtrT<RecordingDataset> a(new RecordingDataset()), c(new RecordingDataset());
    handler.targets = {{"a", Cy_ObjectPtrT<Cy_NormalDataset>(a.Get())}, {"c", Cy_ObjectPtrT<Cy_NormalDataset>(c.Get())}};
    Feed(handler, body, {});
    EXPECT_EQ(a->ends, std::vector<std::string>{"0/-1/worse"});
    EXPECT_EQ(c->ends, std::vector<std::string>{"0/-1/worse"});
    // The first value of a name stays in the list.
    EXPECT_EQ(Str(variables.GetValue("ErrorMsg").ToString()), "bad");
    // Targets hold the rows as normal rows; a dataset without a target is
    // its own result and has finished loading too.
    EXPECT_EQ(a->GetRawCount(), 1);
    EXPECT_EQ(Cell(a->RawCell(0, 0)), "21:1");
    const auto* b = static_cast<const Cy_NormalDataset*>(datasets.FindDataset("b"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetLoadStatus(), 0);
    // An empty dataset hands its layout to a target without one.
    EXPECT_EQ(c->GetRawColCount(), 1);
}

TEST(SSVIterator, TargetKeepingItsLayoutGetsItsTypes)
{
    const std::string body = Ssv("SSV:utf-8/Dataset:k/_Const_|q:INT=9/_RowType_|y:STRING(3)|x:STRING(3)|z:STRING(1)/"
                                 "N|s|5|zz/I|t|x7|zz/D|u|6|zz//");
    for (int keep = 0; keep <= 1; ++keep) {
        Cy_VariableArray variables;
        Cy_DatasetArray datasets;
        TargetHandler handler(&variables, &datasets);
        DatasetPtr target(new Cy_NormalDataset());
        target->SetUseClientLayout(keep);
        AddColumn(*target, "x", CY_COLTYPE_INT, 4);
        AddColumn(*target, "y", CY_COLTYPE_STRING, 8);
        AddRow(*target, {Cy_Variant(int32_t(1)), Text("old")});
        handler.targets = {{"k", target}};
        Feed(handler, body, {body.size() / 2});
        const std::string dump = Dump(*target);
        if (keep)
            EXPECT_EQ(dump, "id=\ncol x:2(4):0:\ncol y:1(8):0:\n1[3:5,21:s]\n1[~,21:t]\n");
        else
            EXPECT_EQ(dump, "id=\nconst q=3:9\ncol y:1(3):0:\ncol x:1(3):0:\ncol z:1(1):0:\n"
                            "1[21:s,21:5,21:zz]\n1[21:t,21:x7,21:zz]\n");
    }
}

TEST(SSVIterator, ParseWithoutHandlerOrData)
{
    Cy_SSVIterator none(nullptr);
    EXPECT_EQ(none.Parse("x", 1), -1);
    EXPECT_EQ(none.LoadCompleted(), 0);
    Cy_DataSSVCtxHandler handler(nullptr, nullptr, nullptr);
    Cy_SSVIterator iterator(&handler);
    EXPECT_EQ(iterator.Parse(nullptr, 5), 0);
    EXPECT_EQ(iterator.Parse("SSV:utf-8", 0), 0);
    // Blanks and an incomplete record are left for the next chunk.
    EXPECT_EQ(iterator.Parse(" \r\nSSV:utf-8", 12), 0);
    EXPECT_EQ(iterator.LoadCompleted(), 0);
}
