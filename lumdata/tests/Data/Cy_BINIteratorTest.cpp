// The incremental binary reader: a body cut anywhere loads what the whole
// body loads, variables reach the handler and the finished datasets, a
// target that keeps its own layout gets values of its own types, and a block
// of a foreign version or marker stops the reading there.
#include "lumdata/Data/Cy_BINIterator.h"

#include "lumdata/Cy_DatasetArray.h"
#include "lumdata/Data/Cy_DatasetBin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromHex(const char* hex)
{
    Bytes bytes;
    std::istringstream in(hex);
    std::string pair;
    while (in >> pair)
        bytes.push_back(uint8_t(std::stoul(pair, nullptr, 16)));
    return bytes;
}

// Id ds, constant c1 = x, columns name (STRING) and qty (INT); rows a/1
// normal, b/2 updated from b/1, c/3 inserted, d/null deleted.
const Bytes kExample = FromHex(
    "fe 01 13 88 00 2e 00 02 64 73 fe 10 13 88 00 0b 00 01 00 02 63 31 00 15 00 01 78 00 02 00 04 6e 61 6d 65 00 "
    "01 00 0a 00 00 00 03 71 74 79 00 02 00 04 00 00 00 0f 00 01 00 02 00 15 00 01 61 00 03 00 00 00 01 00 1c 00 "
    "04 00 02 00 15 00 01 62 00 03 00 00 00 02 00 02 00 15 00 01 62 00 03 00 00 00 01 00 0f 00 02 00 02 00 15 00 "
    "01 63 00 03 00 00 00 03 00 0b 00 08 00 02 00 15 00 01 64 00 01 00 00 00 00");

// The example as it loads incrementally: the deleted row left out.
const Bytes kExampleLoaded = FromHex(
    "fe 01 13 88 00 2e 00 02 64 73 fe 10 13 88 00 0b 00 01 00 02 63 31 00 15 00 01 78 00 02 00 04 6e 61 6d 65 00 "
    "01 00 0a 00 00 00 03 71 74 79 00 02 00 04 00 00 00 0f 00 01 00 02 00 15 00 01 61 00 03 00 00 00 01 00 1c 00 "
    "04 00 02 00 15 00 01 62 00 03 00 00 00 02 00 02 00 15 00 01 62 00 03 00 00 00 01 00 0f 00 02 00 02 00 15 00 "
    "01 63 00 03 00 00 00 03 00 00 00 00");

Bytes Variables(int version)
{
    Cy_ObjectPtrT<Cy_VariableArrayObject> list(new Cy_VariableArrayObject());
    EXPECT_GE(list->Add("ErrorCode", Cy_Variant(int32_t(-1))), 0);
    EXPECT_GE(list->Add("ErrorMsg", Cy_Variant(Cy_XString("broken"))), 0);
    Cy_Buffer out;
    EXPECT_GT(list->Save(out, 1, version), 0);
    return Bytes(out.GetData(), out.GetData() + out.GetLength());
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A block of the example under another id and version.
Bytes ExampleAs(uint8_t idSecond, uint16_t version)
{
    Bytes b = kExample;
    b[9] = idSecond;
    b[2] = uint8_t(version >> 8);
    b[3] = uint8_t(version);
    return b;
}

struct Outcome {
    std::vector<std::string> names;
    std::vector<Bytes> datasets;
    Bytes variables;
    int errorCode = 0;
    std::string errorMsg;
    size_t left = 0;
    int completed = 0;
    bool operator==(const Outcome&) const = default;
};

// Drives the iterator as a receive stream does: each chunk is added to what
// is left, parsed until nothing more is consumed, and the consumed bytes cut;
// every parse sees an exact-size copy, so a read past it is caught.
Outcome Feed(Cy_DataBINCtxHandler& handler, const Bytes& body, const std::vector<size_t>& cuts)
{
    Cy_BINIterator iterator(&handler);
    Bytes pending;
    size_t from = 0;
    std::vector<size_t> ends = cuts;
    ends.push_back(body.size());
    for (size_t end : ends) {
        pending.insert(pending.end(), body.begin() + long(from), body.begin() + long(end));
        from = end;
        while (!pending.empty()) {
            std::unique_ptr<uint8_t[]> exact(new uint8_t[pending.size()]);
            std::memcpy(exact.get(), pending.data(), pending.size());
            const int used = iterator.Parse(exact.get(), int(pending.size()));
            if (used <= 0)
                break;
            pending.erase(pending.begin(), pending.begin() + used);
        }
    }
    Outcome outcome;
    outcome.completed = iterator.LoadCompleted();
    outcome.left = pending.size();
    Cy_DatasetArray* datasets = handler.GetDatasetArray();
    for (int i = 0; datasets && i < datasets->GetCount(); ++i) {
        outcome.names.push_back(datasets->GetNameAt(i));
        Cy_Buffer saved;
        datasets->GetDataset(i)->SaveBin(saved, 1, CY_DSBIN_VERSION);
        outcome.datasets.emplace_back(saved.GetData(), saved.GetData() + saved.GetLength());
    }
    if (Cy_VariableArrayObject* list = handler.GetVariableArray()->Get()) {
        Cy_Buffer saved;
        list->Save(saved, 0, 0);
        outcome.variables.assign(saved.GetData(), saved.GetData() + saved.GetLength());
    }
    outcome.errorCode = handler.GetErrorCode();
    outcome.errorMsg = handler.GetErrorMsg().GetString();
    return outcome;
}

Outcome Feed(const Bytes& body, const std::vector<size_t>& cuts)
{
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_DataBINCtxHandler handler(nullptr, &variables, &datasets);
    return Feed(handler, body, cuts);
}

// A handler of the transaction layer's kind: the dataset "ds" goes to a
// target of its own.
class TargetHandler : public Cy_DataBINCtxHandler {
public:
    using Cy_DataBINCtxHandler::Cy_DataBINCtxHandler;
    Cy_ObjectPtrT<Cy_NormalDataset> target;
    Cy_NormalDataset* FindResultDataset(const Cy_XString& name) override
    {
        return name.Compare("ds") == 0 ? target.Get() : nullptr;
    }
};

// A host's dataset: the load events it is asked to deliver are kept.
class HostDataset : public Cy_NormalDataset {
public:
    std::vector<Cy_ObjectPtrT<Cy_DSLoadEventInfo>> loads;
    int32_t SendCallbackMessage(int count, Cy_Variant* values) override
    {
        if (count >= 3)
            if (auto* info = dynamic_cast<Cy_DSLoadEventInfo*>(values[2].ToObject()))
                loads.emplace_back(info);
        return 0;
    }
};

class LoadListener : public Cy_Object {
public:
    int32_t OnLoad(const Cy_Object*, Cy_Object*) { return 1; }
};

}  // namespace

TEST(BINIterator, WholeBodyLoadsVariablesAndDatasets)
{
    const Outcome outcome = Feed(Concat({Variables(CY_DSBIN_VERSION), kExample}), {});
    EXPECT_EQ(outcome.left, 0u);
    EXPECT_EQ(outcome.completed, 1);
    ASSERT_EQ(outcome.names, std::vector<std::string>{"ds"});
    // Row types and originals kept, the deleted row not loaded.
    EXPECT_EQ(outcome.datasets[0], kExampleLoaded);
    EXPECT_EQ(outcome.errorCode, -1);
    EXPECT_EQ(outcome.errorMsg, "broken");
    EXPECT_FALSE(outcome.variables.empty());
}

TEST(BINIterator, EveryCutLoadsWhatTheWholeBodyLoads)
{
    const Bytes body = Concat({Variables(CY_DSBIN_VERSION), kExample, ExampleAs('2', 0)});
    const Outcome whole = Feed(body, {});
    ASSERT_EQ(whole.names, (std::vector<std::string>{"ds", "d2"}));
    for (size_t cut = 0; cut <= body.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_TRUE(Feed(body, {cut}) == whole);
    }
    std::vector<size_t> everyByte;
    for (size_t cut = 1; cut < body.size(); ++cut)
        everyByte.push_back(cut);
    EXPECT_TRUE(Feed(body, everyByte) == whole);
}

TEST(BINIterator, TargetGetsTheRowsAndTheErrorCode)
{
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    TargetHandler handler(nullptr, &variables, &datasets);
    Cy_ObjectPtrT<HostDataset> host(new HostDataset());
    handler.target = host.Get();
    Cy_ObjectPtrT<LoadListener> listener(new LoadListener());
    host->GetEventObject(CY_DSEVENT_ONLOAD, 1)->AddHandler(listener.Get(), CyEventHandler(&LoadListener::OnLoad));

    Feed(handler, Concat({Variables(CY_DSBIN_VERSION), kExample}), {7, 60});
    Cy_NormalDataset& target = *handler.target;
    EXPECT_EQ(target.GetLoadStatus(), 0);
    ASSERT_FALSE(host->loads.empty());
    EXPECT_EQ(host->loads.back()->reason, 0);
    EXPECT_EQ(host->loads.back()->errorcode, -1);
    EXPECT_STREQ(host->loads.back()->errormsg.GetString(), "broken");
    // The target's rows are normal rows.
    ASSERT_EQ(target.GetRawCount(), 3);
    const char* names[] = {"a", "b", "c"};
    for (int raw = 0; raw < 3; ++raw) {
        EXPECT_EQ(target.GetRawRowType(raw), CY_ROWTYPE_NORMAL);
        EXPECT_STREQ(target.RawCell(raw, 0).ToString().GetString(), names[raw]);
    }
    EXPECT_EQ(target.RawCell(1, 1).ToInt32(), 2);
}

TEST(BINIterator, ClientLayoutTargetKeepsItsColumnsAndTypes)
{
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    TargetHandler handler(nullptr, &variables, &datasets);
    handler.target = new Cy_NormalDataset();
    Cy_NormalDataset& target = *handler.target;
    target.SetUseClientLayout(1);
    target.AddColumn(Cy_XString("qty"), CY_COLTYPE_FLOAT, 8, 0);
    target.AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 20, 0);
    target.AddColumn(Cy_XString("extra"), CY_COLTYPE_INT, 4, 0);

    Feed(handler, kExample, {50});
    ASSERT_EQ(target.GetRawColCount(), 3);
    EXPECT_EQ(target.GetRawColInfo(0)->GetColType(), CY_COLTYPE_FLOAT);
    EXPECT_EQ(target.GetRawColInfo(1)->GetColSize(), 20);
    EXPECT_EQ(target.GetConstCount(), 0);
    ASSERT_EQ(target.GetRawCount(), 3);
    for (int raw = 0; raw < 3; ++raw) {
        EXPECT_EQ(target.RawCell(raw, 0).GetTag(), CY_VT_DOUBLE);
        EXPECT_EQ(target.RawCell(raw, 0).ToDouble(), double(raw + 1));
        EXPECT_TRUE(target.RawCell(raw, 2).IsEmpty());
    }
    EXPECT_STREQ(target.RawCell(2, 1).ToString().GetString(), "c");
}

// Reading stops in front of a block it refuses; what came before stays.
TEST(BINIterator, RefusedBlocksStopTheReading)
{
    const Bytes foreign = ExampleAs('2', 4000);
    Bytes badMarker = kExample;
    badMarker[1] = 0x02;
    Bytes badRow = kExample;
    badRow[76] = 0x63;  // row b's first value gets a tag that names no value
    const struct {
        const char* what;
        Bytes body;
        size_t consumed;
        std::vector<std::string> names;
    } cases[] = {
        {"dataset block of version 4000", Concat({kExample, foreign}), kExample.size(), {"ds"}},
        {"variable block of version 4000", Concat({Variables(4000), kExample}), 0, {}},
        {"foreign marker", badMarker, 0, {}},
        {"foreign marker after a dataset", Concat({kExample, badMarker}), kExample.size(), {"ds"}},
        {"a value that does not decode", badRow, 69, {"ds"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Feed(c.body, {});
        EXPECT_EQ(outcome.left, c.body.size() - c.consumed);
        EXPECT_EQ(outcome.names, c.names);
        EXPECT_TRUE(outcome.variables.empty());
    }
}

// A body that ends inside a dataset still delivers the rows read.
TEST(BINIterator, LoadCompletedFinishesACutDataset)
{
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    TargetHandler handler(nullptr, &variables, &datasets);
    handler.target = new Cy_NormalDataset();
    Bytes cut = kExample;
    cut.resize(90);  // inside row b's originals
    const Outcome outcome = Feed(handler, cut, {});
    EXPECT_EQ(outcome.completed, 1);
    EXPECT_EQ(handler.target->GetLoadStatus(), 0);
    EXPECT_EQ(handler.target->GetRawCount(), 1);
    EXPECT_EQ(handler.target->GetRawColCount(), 2);

    Cy_BINIterator idle(&handler);
    EXPECT_EQ(idle.Parse(static_cast<const unsigned char*>(nullptr), 0), 0);
    EXPECT_EQ(idle.LoadCompleted(), 0);
    Cy_BINIterator orphan(nullptr);
    EXPECT_EQ(orphan.Parse(kExample.data(), int(kExample.size())), -1);
}
