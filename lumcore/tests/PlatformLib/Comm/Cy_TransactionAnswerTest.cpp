// Transaction answers: every format read whole and byte by byte into the
// response parameters and the client datasets, undecodable answers, where
// an answer's dataset goes, and the finishing steps of the answer's item.
#include "lumcore/PlatformLib/Resource/Cy_DatasetResourceItem.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Load/Cy_LoadResponse2.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Data/Cy_DataStreamFunctions.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

Cy_Buffer Bytes(const std::string& text)
{
    Cy_Buffer buffer;
    EXPECT_TRUE(buffer.Append(reinterpret_cast<const unsigned char*>(text.data()), int(text.size())));
    return buffer;
}

class AnswerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        global->SetADLUrl(Cy_XString("http://h/app/start.xadl"));
        ASSERT_GE(global->GetGlobalVariableContext()->GetDatasetList().Add("dsOut", output.Get()), 0);
    }
    void TearDown() override { global->Close(); }

    Cy_RequestDatasetInfoPtr Transaction(const char* outputList, int32_t async)
    {
        Cy_RequestDatasetInfoPtr request(new Cy_RequestDatasetInfo);
        Cy_Service* service = nullptr;
        EXPECT_EQ(request->InitTransaction(global.Get(), nullptr, Cy_XString("t1"), Cy_XString("svc"), Cy_XString(),
                                           Cy_XString(outputList), Cy_XString(), Cy_XString(), service, async, 0),
                  0);
        return request;
    }

    // An answer with ErrorCode 0, ErrorMsg "ok" and one dataset "out" of
    // two rows, in the format the writer makes.
    using Writer = std::function<int(const Cy_VariableArray&, Cy_DatasetArray&, Cy_Buffer&, uint32_t, int)>;
    static Cy_Buffer Answer(const Writer& write, const char* datasetId = "out")
    {
        Cy_VariableArray parameters;
        (void)parameters.Set("ErrorCode", Cy_Variant(int32_t(0)));
        (void)parameters.Set("ErrorMsg", Cy_Variant(Cy_XString("ok")));
        Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
        dataset->SetName(Cy_XString(datasetId));
        dataset->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 32, 0);
        for (const char* value : {"a", "b"})
            dataset->SetColumn(dataset->AppendRow(CY_ROWTYPE_NORMAL), 0, Cy_Variant(Cy_XString(value)));
        Cy_DatasetArray datasets;
        (void)datasets.Add(datasetId, dataset.Get());
        Cy_Buffer out;
        EXPECT_GT(write(parameters, datasets, out, 65001, 0), 0);
        return out;
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global{new Cy_PlatformGlobal};
    Cy_ObjectPtrT<Cy_NormalDataset> output{new Cy_NormalDataset};
};

// What a read gave: each named value as name=value (with "#" before an
// integer), then each dataset as [name:rows] with its cells.
std::string Describe(const Cy_VariableArray& parameters, const Cy_DatasetArray& datasets)
{
    std::string text;
    for (int i = 0; i < parameters.GetCount(); ++i) {
        const Cy_Variable* variable = parameters.GetAt(i);
        const Cy_XString value = variable->value.ToString();
        text += std::string(variable->name.GetString(), size_t(variable->name.GetLength())) + "=" +
                (variable->value.Deref().GetTag() == CY_VT_INT32 ? "#" : "") +
                std::string(value.GetString() ? value.GetString() : "", size_t(value.GetLength())) + ";";
    }
    for (int i = 0; i < datasets.GetCount(); ++i) {
        Cy_Dataset* dataset = datasets.GetDataset(i);
        text += std::string("[") + datasets.GetNameAt(i) + ":" + std::to_string(dataset->GetRowCount());
        for (int row = 0; row < dataset->GetRowCount(); ++row)
            for (int col = 0; col < dataset->GetRawColCount(); ++col) {
                Cy_Variant cell;
                (void)dataset->GetColumn(row, col, cell, -1);
                text += std::string(col == 0 ? "|" : ",") + cell.ToString().GetString();
            }
        text += "]";
    }
    return text;
}

std::string Cell(Cy_Dataset* dataset, int row)
{
    Cy_Variant value;
    dataset->GetColumn(row, 0, value);
    return value.ToString().GetString();
}

// A platform global with its platform window, started in a folder of its
// own that goes when the global has closed.
struct WindowedGlobal {
    explicit WindowedGlobal(const char* tag)
        : base(std::filesystem::temp_directory_path() /
               (std::string("lum-answer-") + tag + "-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(base);
        const Cy_XString definition("http://h/app/start.xadl");
        owner->SetADLUrl(definition);
        started = owner->Init(Cy_XString((base.string() + "/").c_str()), Cy_XString(), definition);
    }
    ~WindowedGlobal()
    {
        owner->Close();
        std::error_code ignored;
        std::filesystem::remove_all(base, ignored);
    }
    // The item of an asynchronous transaction whose answer's "out" goes to
    // the global's dsOut.
    Cy_DatasetResourceItemPtr AsyncItem() const
    {
        Cy_RequestDatasetInfoPtr request(new Cy_RequestDatasetInfo);
        Cy_Service* service = nullptr;
        EXPECT_EQ(request->InitTransaction(owner.Get(), nullptr, Cy_XString("t1"), Cy_XString("svc"), Cy_XString(),
                                           Cy_XString("dsOut=out"), Cy_XString(), Cy_XString(), service, 1, 0),
                  0);
        return Cy_DatasetResourceItemPtr(new Cy_DatasetResourceItem(request.Get()));
    }
    const std::filesystem::path base;
    Cy_ObjectPtrT<Cy_PlatformGlobal> owner{new Cy_PlatformGlobal};
    int32_t started = -1;
};

}  // namespace

TEST_F(AnswerTest, EveryFormatFillsTheClientDatasetWholeAndByteByByte)
{
    const struct {
        const char* name;
        Writer write;
    } formats[] = {
        {"xml", CyXmlStreamSave}, {"ssv", CySsvStreamSave}, {"binary", CyBinStreamSave}, {"csv", CyCsvStreamSave}};
    for (const auto& format : formats) {
        for (bool byteByByte : {false, true}) {
            SCOPED_TRACE(std::string(format.name) + (byteByByte ? " byte by byte" : " whole"));
            output->ClearData(0);
            output->ClearLayout(0);
            Cy_RequestDatasetInfoPtr request = Transaction("dsOut=out", 1);
            Cy_DatasetResourceItemPtr item(new Cy_DatasetResourceItem(request.Get()));
            const Cy_Buffer answer = Answer(format.write);
            if (byteByByte) {
                for (int i = 0; i < answer.GetLength(); ++i)
                    ASSERT_EQ(request->ParseChunk(Cy_Buffer(answer.GetData() + i, 1), item->GetResponseParameters(),
                                                  item->GetResponseDatasets()),
                              0);
            } else {
                ASSERT_EQ(request->ParseChunk(answer, item->GetResponseParameters(), item->GetResponseDatasets()), 0);
            }
            request->EndOfInput();
            ASSERT_EQ(output->GetRowCount(), 2);
            EXPECT_EQ(Cell(output, 0), "a");
            EXPECT_EQ(Cell(output, 1), "b");
            const Cy_Variable* code = item->GetResponseParameters().Lookup("ErrorCode");
            ASSERT_NE(code, nullptr);
            EXPECT_EQ(code->value.ToInt32(), 0);
        }
    }
}

// The synchronous road reads the whole answer with the same reader as the
// chunks of the asynchronous road, so every cut gives the same values and
// datasets as the whole.
TEST_F(AnswerTest, AnAnswerReadsTheSameWholeAndCutAnywhere)
{
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::string answer;
        std::string expected;
    } rows[] = {
        // Bytes in a CSV name pass as they are; a NUL drops its item.
        {"csv nul in name", "CSV:utf-8\r\na\0b=1,c=2\r\n"s, "c=2;"},
        {"csv ff in name", "CSV:utf-8\r\na\xff" "b=1\r\n"s, "a\xff" "b=1;"},
        // A repeated name keeps its first value.
        {"csv repeated name", "CSV:utf-8\r\na=1,a=2\r\n", "a=1;"},
        // A typed name, as SSV writes it, is read as that name and type.
        {"csv typed names", "CSV:utf-8\r\nErrorCode:INT=-1,ErrorMsg:STRING=bad,a:b=c\r\n",
         "ErrorCode=#-1;ErrorMsg=bad;a:b=c;"},
        // The last line needs no end of its own.
        {"csv unended row", "CSV:utf-8\r\nx=1\r\nDataset:out\r\nname\r\n\"a\"\r\n\"b\"", "x=1;[out:2|a|b]"},
        {"csv unended variables", "CSV:utf-8\r\nx=1", "x=1;"},
        // The header runs to the first LF, here the end of a row, even when
        // a chunk holds only CR-ended lines of it: the "DatAset" line after
        // it then starts a dataset and the next line gives its columns.
        // Before, a chunk without an LF left the header in the text, and the
        // row with too few commas ran on over the dataset line.
        // Rows followed by the next dataset in one piece of text: the
        // second dataset's first line gives its columns. Before, the first
        // dataset's progress notice came after the second had started and
        // took the reader back to rows, so its last line became a row.
        {"csv rows then a dataset", "CSV\nDataset:a\rname\r\"x\"\nDataset:b\rname", "[a:1|x][b:0]"},
        {"csv header up to the first lf",
         "CSV\rDataset:out\rname,note\r\"a\"\nDatAsetout\r\nname\r\n\"b\"\r\n", "[ut:1|b]"},
        // Bytes that are no record of their place stop the reading there.
        {"ssv stray byte", "SSV:utf-8\x1e" "a:INT=7\x1e\x01\x1e" "Dataset:out\x1e_RowType_\x1fname:STRING(9)\x1eN\x1f" "a\x1e"s,
         "a=#7;\x01=undefined;[out:1|a]"},
        {"ssv unended record", "SSV:utf-8\x1e" "a:INT=7\x1e" "Dataset:out\x1e_RowType_\x1fname:STRING(9)\x1eN\x1f" "a",
         "a=#7;[out:1|a]"},
        // An XML answer whose structure breaks (a Parameter inside a
        // Parameter) is read up to there; before, a later chunk read the
        // text in front of the break again, into the open parameter.
        {"xml broken structure",
         "<?xml version=\"1.0\"?>\r\n<Root>\r\n<Parameters>\r\nstray<Parameter id=\"a\" type=\"STRING\">1</Parameter>"
         "\r\n<Parameter id=\"b\" type=\"STRING\">2<Parameter>\r\n</Parameters>\r\n</Root>\r\n",
         "a=1;b=2;"},
        {"xml wrong end tag",
         "<?xml version=\"1.0\"?>\r\n<Root>\r\n<Parameters>\r\nstray<Parameter id=\"a\" type=\"STRING\">1</X>\r\n"
         "<Parameter id=\"b\" type=\"STRING\">2</Parameter>\r\n</Parameters>\r\n</Root>\r\n",
         "a=null;"},
        // A chunk that ends inside a text or a tag's name leaves it for the
        // next chunk; before, a cut text reached a cell twice, and a cut
        // name was read as text.
        {"xml cut texts and names",
         "<?xml version=\"1.0\"?>\r\n<Root><Parameters><Parameter id=\"a\" type=\"STRING\">hello world</Parameter></Parameters>"
         "<Dataset id=\"out\"><ColumnInfo><Column id=\"name\" type=\"STRING\" size=\"32\"/></ColumnInfo>"
         "<Rows><Row><Col id=\"name\">alpha beta</Col></Row></Rows></Dataset></Root>",
         "a=hello world;[out:1|alpha beta]"},
        // A stray quote in an attribute list runs the tag on to the next
        // quote that closes it, here to the end: nothing is read, on every
        // road.
        {"xml malformed attribute list",
         "<?xml version=\"1.0\"?>\r\n<Root><Parameters><Parameter id=\"ErrorCode\"Code\" type=\"INT\">0</Parameter>"
         "<Parameter id=\"b\" type=\"STRING\">2</Parameter></Parameters></Root>",
         ""},
        {"ssv update without originals", "SSV:utf-8\x1e\x1e" "Dataset:out\x1e_RowType_\x1fname:STRING(9)\x1eU\x1f" "a\x1e",
         "[out:1|a]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Cy_Buffer answer = Bytes(row.answer);
        const auto read = [&](const std::vector<int>& cuts) {
            Cy_RequestDatasetInfoPtr request = Transaction("", 1);
            Cy_VariableArray parameters;
            Cy_DatasetArray datasets;
            if (cuts.empty()) {
                EXPECT_EQ(request->ParseWhole(answer, parameters, datasets), 0);
            } else {
                int from = 0;
                for (const int to : cuts) {
                    EXPECT_EQ(request->ParseChunk(Cy_Buffer(answer.GetData() + from, to - from), parameters, datasets),
                              0);
                    from = to;
                }
                request->EndOfInput();
            }
            return Describe(parameters, datasets);
        };
        EXPECT_EQ(read({}), row.expected);
        std::vector<int> everyByte;
        for (int i = 1; i <= answer.GetLength(); ++i)
            everyByte.push_back(i);
        EXPECT_EQ(read(everyByte), row.expected);
        for (int cut = 1; cut < answer.GetLength(); ++cut)
            EXPECT_EQ(read({cut, answer.GetLength()}), row.expected) << "cut at " << cut;
    }
}

TEST_F(AnswerTest, UndecodableAnswersReportMinusOne)
{
    Cy_RequestDatasetInfoPtr request = Transaction("dsOut=out", 1);
    Cy_VariableArray parameters;
    Cy_DatasetArray datasets;
    (void)parameters.Set("ErrorMsg", Cy_Variant(Cy_XString("from the server")));
    EXPECT_EQ(request->ParseChunk(Bytes("HELLO, this is no answer at all"), parameters, datasets), -1);
    EXPECT_EQ(parameters.Lookup("ErrorCode")->value.ToInt32(), -1);
    EXPECT_EQ(parameters.Lookup("ErrorMsg")->value.ToString(), "invalid lumetra platform communication format");

    Cy_RequestDatasetInfoPtr whole = Transaction("dsOut=out", 0);
    Cy_VariableArray wholeParameters;
    EXPECT_EQ(whole->ParseWhole(Bytes("garbage"), wholeParameters, datasets), -1);
    EXPECT_EQ(wholeParameters.Lookup("ErrorMsg")->value.ToString(), "invalid lumetra platform communication format");
}

// An answer that ends without a single byte acknowledges nothing, on
// either road: read whole at the end of a synchronous load, or ended on the
// UI thread after no part at all, it fails as an answer of no known format.
TEST_F(AnswerTest, AnAnswerWithoutAByteFailsOnBothRoads)
{
    for (const int32_t async : {0, 1}) {
        SCOPED_TRACE(async ? "async" : "sync");
        Cy_RequestDatasetInfoPtr request = Transaction("dsOut=out", async);
        Cy_DatasetResourceItemPtr item(new Cy_DatasetResourceItem(request.Get()));
        if (async) {
            Cy_Variant args[2];
            args[0].SetBinary(Cy_Buffer());
            args[1].SetObject(item.Get(), 0);
            item->EndTransaction(args, 2);
        } else {
            Cy_LoadResponse2Ptr response(new Cy_LoadResponse2);
            (void)item->OnLoadEnded(nullptr, response.Get(), Cy_Buffer());
        }
        item->FinishTransaction();
        EXPECT_EQ(request->GetErrorCode(), -1);
        EXPECT_EQ(request->GetErrorMessage(), "invalid lumetra platform communication format");
    }
}

// A chunk the stream refuses fails the answer for good: what follows it,
// here the rest of the open ErrorCode parameter, is not read over the error.
TEST_F(AnswerTest, AFailedChunkKeepsItsErrorToTheEnd)
{
    Cy_RequestDatasetInfoPtr request = Transaction("", 1);
    Cy_VariableArray parameters;
    Cy_DatasetArray datasets;
    EXPECT_EQ(request->ParseChunk(Bytes("<?xml version=\"1.0\"?><Root><Parameters><Parameter id=\"ErrorCode\">"),
                                  parameters, datasets),
              0);
    EXPECT_EQ(request->ParseChunk(Cy_Buffer(), parameters, datasets), -1);
    EXPECT_EQ(request->ParseChunk(Bytes("0</Parameter><Parameter id=\"ErrorMsg\">fine</Parameter>"), parameters,
                                  datasets),
              -1);
    request->EndOfInput();
    EXPECT_EQ(Describe(parameters, datasets), "ErrorCode=#-1;ErrorMsg=Stream Data is null!;");
}

TEST_F(AnswerTest, BothRoadsIgnoreCaseInTheAnswersDatasetName)
{
    // Chunks (asynchronous): the server's "out" reaches the item "OUT".
    Cy_RequestDatasetInfoPtr request = Transaction("dsOut=OUT", 1);
    Cy_VariableArray parameters;
    Cy_DatasetArray datasets;
    ASSERT_EQ(request->ParseChunk(Answer(CyXmlStreamSave), parameters, datasets), 0);
    EXPECT_EQ(output->GetRowCount(), 2);

    // The synchronous copy at the end reads the name the same way.
    output->ClearData(0);
    Cy_RequestDatasetInfoPtr sync = Transaction("dsOut=OUT", 0);
    Cy_VariableArray syncParameters;
    Cy_DatasetArray syncDatasets;
    ASSERT_EQ(sync->ParseWhole(Answer(CyXmlStreamSave), syncParameters, syncDatasets), 0);
    output->ClearData(0);
    EXPECT_EQ(sync->CopyResponseDatasets(syncDatasets), 0);
    EXPECT_EQ(output->GetRowCount(), 2);
    Cy_RequestDatasetInfoPtr other = Transaction("dsOut=other", 0);
    output->ClearData(0);
    EXPECT_EQ(other->CopyResponseDatasets(syncDatasets), 0);
    EXPECT_EQ(output->GetRowCount(), 0);
}

TEST_F(AnswerTest, DatasetUrlLoadTakesOutputOrTheFirstDataset)
{
    for (const char* id : {"output", "first"}) {
        SCOPED_TRACE(id);
        Cy_RequestDatasetInfoPtr request(new Cy_RequestDatasetInfo);
        Cy_Service* service = nullptr;
        Cy_ObjectPtrT<Cy_NormalDataset> target(new Cy_NormalDataset);
        ASSERT_EQ(request->InitDatasetUrl(global.Get(), nullptr, target.Get(), Cy_XString("data.xml"), Cy_XString(),
                                          Cy_XString(), service, 1, 0),
                  0);
        Cy_VariableArray parameters;
        Cy_DatasetArray datasets;
        ASSERT_EQ(request->ParseChunk(Answer(CyXmlStreamSave, id), parameters, datasets), 0);
        EXPECT_EQ(target->GetRowCount(), 2);
    }
}

TEST_F(AnswerTest, FinishingStepsSetKnownVariablesAndTheResult)
{
    ASSERT_EQ(global->GetGlobalVariableContext()->AddVariable(Cy_XString("gvKnown"), Cy_XString("old"), 0), 0);
    Cy_RequestDatasetInfoPtr request = Transaction("dsOut=out", 1);
    Cy_DatasetResourceItemPtr item(new Cy_DatasetResourceItem(request.Get()));
    (void)item->GetResponseParameters().Set("gvKnown", Cy_Variant(Cy_XString("new")));
    (void)item->GetResponseParameters().Set("gvUnknown", Cy_Variant(Cy_XString("x")));
    item->FinishTransaction();
    EXPECT_EQ(item->IsFinished(), 1);
    EXPECT_EQ(global->GetGlobalVariableContext()->FindVariable(Cy_XString("gvKnown"))->value.ToString(), "new");
    EXPECT_EQ(global->GetGlobalVariableContext()->FindVariable(Cy_XString("gvUnknown")), nullptr);
    EXPECT_EQ(request->GetErrorCode(), 0);
    EXPECT_EQ(request->GetErrorMessage(), "SUCCESS");

    // A failed load without a code of its own reports -1, "FAILED".
    Cy_RequestDatasetInfoPtr failing = Transaction("", 0);
    Cy_DatasetResourceItemPtr failed(new Cy_DatasetResourceItem(failing.Get()));
    EXPECT_EQ(failed->OnLoadFailed(nullptr, -1), -1);
    failed->FinishTransaction();
    EXPECT_EQ(failing->GetErrorCode(), -1);
    EXPECT_EQ(failing->GetErrorMessage(), "FAILED");

    // A terminated item is never finished.
    Cy_DatasetResourceItemPtr terminated(new Cy_DatasetResourceItem(Transaction("", 0).Get()));
    terminated->SetStatus(-999);
    terminated->FinishTransaction();
    EXPECT_EQ(terminated->IsFinished(), 0);
}

// An answer sets plain variables only: never one that holds an object, a
// dataset or a function, and never past a form's own name to a global.
TEST_F(AnswerTest, AnswersSetOnlyExistingPlainVariables)
{
    Cy_GlobalVariableContext* context = global->GetGlobalVariableContext();
    Cy_ObjectPtr held(new Cy_Object);
    Cy_Variant object;
    object.SetObjectValue(held.Get(), 0);
    for (const char* name : {"gvPlain", "gvObject", "shadowed", "fvObject"})
        ASSERT_EQ(context->AddVariable(Cy_XString(name), Cy_XString("old"), 0), 0);
    ASSERT_EQ(context->SetVariable(Cy_XString("gvObject"), object), 0);

    Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase);
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    ASSERT_EQ(form->AddVariable(Cy_XString("fvPlain"), Cy_Variant(Cy_XString("old")), 0), 0);
    ASSERT_EQ(form->AddVariable(Cy_XString("fvObject"), object, 0), 0);
    ASSERT_GE(form->AddAllList(Cy_XString("shadowed"), dataset.Get()), 0);

    Cy_RequestDatasetInfoPtr request(new Cy_RequestDatasetInfo);
    Cy_Service* service = nullptr;
    ASSERT_EQ(request->InitTransaction(global.Get(), form.Get(), Cy_XString("t1"), Cy_XString("http://h/svc"),
                                       Cy_XString(), Cy_XString(), Cy_XString(), Cy_XString(), service, 0, 0),
              0);
    Cy_VariableArray answer;
    for (const char* name : {"fvPlain", "fvObject", "gvPlain", "gvObject", "shadowed", "unknown"})
        (void)answer.Set(name, Cy_Variant(Cy_XString("new")));
    request->ApplyResponseVariables(answer);

    const auto formValue = [&](const char* name) {
        Cy_Variant value;
        EXPECT_EQ(form->GetVariable(Cy_XString(name), value, 0), 0) << name;
        return value;
    };
    EXPECT_EQ(formValue("fvPlain").ToString(), "new");
    EXPECT_EQ(formValue("fvObject").Deref().ToObject(), held.Get());
    EXPECT_EQ(formValue("shadowed").Deref().ToObject(), dataset.Get());
    EXPECT_EQ(context->FindVariable(Cy_XString("gvPlain"))->value.ToString(), "new");
    EXPECT_EQ(context->FindVariable(Cy_XString("gvObject"))->value.Deref().ToObject(), held.Get());
    // The form's dataset and object variable shadow the globals of their names.
    EXPECT_EQ(context->FindVariable(Cy_XString("shadowed"))->value.ToString(), "old");
    EXPECT_EQ(context->FindVariable(Cy_XString("fvObject"))->value.ToString(), "old");
    EXPECT_EQ(context->FindVariable(Cy_XString("unknown")), nullptr);
    Cy_Variant none;
    EXPECT_NE(form->GetVariable(Cy_XString("unknown"), none, 0), 0);

    // Without a form the globals alone are asked.
    Cy_RequestDatasetInfoPtr bare = Transaction("", 0);
    Cy_VariableArray second;
    (void)second.Set("gvObject", Cy_Variant(Cy_XString("newer")));
    (void)second.Set("shadowed", Cy_Variant(Cy_XString("newer")));
    bare->ApplyResponseVariables(second);
    EXPECT_EQ(context->FindVariable(Cy_XString("gvObject"))->value.Deref().ToObject(), held.Get());
    EXPECT_EQ(context->FindVariable(Cy_XString("shadowed"))->value.ToString(), "newer");
    form->Destroy();
}

// The loading thread reaches the platform window only through the handle
// the item took on the UI thread: a chunk sent from another thread is read
// here, and once the global has let go of its window a send finds nothing
// and returns.
TEST_F(AnswerTest, TheLoadingThreadSendsThroughTheWindowsHandle)
{
    WindowedGlobal windowed("window");
    ASSERT_EQ(windowed.started, 0);
    Cy_ObjectPtrT<Cy_PlatformGlobal>& owner = windowed.owner;
    ASSERT_NE(owner->GetPlatformWnd(), nullptr);

    const auto item = [&] {
        Cy_RequestDatasetInfoPtr request(new Cy_RequestDatasetInfo);
        Cy_Service* service = nullptr;
        EXPECT_EQ(request->InitTransaction(owner.Get(), nullptr, Cy_XString("t1"), Cy_XString("svc"), Cy_XString(),
                                           Cy_XString(), Cy_XString(), Cy_XString(), service, 1, 0),
                  0);
        return Cy_DatasetResourceItemPtr(new Cy_DatasetResourceItem(request.Get()));
    };
    const Cy_Buffer answer = Answer(CyXmlStreamSave);
    const auto sendFromAnotherThread = [&](Cy_DatasetResourceItem* target) {
        std::atomic<bool> done{false};
        std::thread loader([&] {
            (void)target->OnLoadProgress(nullptr, answer);
            done = true;
        });
        MSG msg{};
        while (!done) {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            std::this_thread::yield();
        }
        loader.join();
    };

    Cy_DatasetResourceItemPtr live = item();
    Cy_DatasetResourceItemPtr late = item();
    sendFromAnotherThread(live.Get());
    const Cy_Variable* message = live->GetResponseParameters().Lookup("ErrorMsg");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->value.ToString(), "ok");

    owner->OnDestroy();
    EXPECT_EQ(owner->GetPlatformWnd(), nullptr);
    sendFromAnotherThread(late.Get());
    EXPECT_EQ(late->GetResponseParameters().GetCount(), 0);
}

// A part the load has more behind is posted, and so is the end: the
// loading thread goes on without waiting for the UI thread, which reads the
// parts in their order, before the last one, which is waited for, and then
// finishes the transaction. On the UI thread itself the end is handled at
// once. A part still queued when the window goes away lets go of its item.
TEST_F(AnswerTest, PartsWithMoreBehindThemAndTheEndArePostedAndReadInOrder)
{
    WindowedGlobal windowed("posted");
    ASSERT_EQ(windowed.started, 0);
    Cy_ObjectPtrT<Cy_PlatformGlobal>& owner = windowed.owner;
    Cy_ObjectPtrT<Cy_NormalDataset> target(new Cy_NormalDataset);
    ASSERT_GE(owner->GetGlobalVariableContext()->GetDatasetList().Add("dsOut", target.Get()), 0);

    const auto item = [&] { return windowed.AsyncItem(); };
    MSG msg{};
    const auto pumpUntil = [&](const std::function<bool()>& state) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!state() && std::chrono::steady_clock::now() < deadline) {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            std::this_thread::yield();
        }
        return state();
    };
    // Runs step on a loading thread, serving this thread's messages only
    // with pump or once the step has had its time; true when it returned
    // without being served.
    const auto onLoader = [&](const std::function<void()>& step, bool pump) {
        std::atomic<bool> done{false};
        std::thread loader([&] {
            step();
            done = true;
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!pump && !done && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        const bool withoutWaiting = done;
        (void)pumpUntil([&] { return done.load(); });
        loader.join();
        return withoutWaiting;
    };
    // Hands on parts as the load manager does, the last with more behind it
    // or not.
    const auto handOn = [](Cy_LoadResponse2* response, const std::vector<Cy_Buffer>& parts, bool moreBehindLast) {
        for (size_t i = 0; i < parts.size(); ++i) {
            Cy_LoadResponseItemPtr part(new Cy_LoadResponseItem);
            part->m_body = parts[i];
            part->m_nextQueued = i + 1 < parts.size() || moreBehindLast ? 1 : 0;
            (void)response->OnProcess(part.Get());
        }
    };
    const Cy_Buffer answer = Answer(CyXmlStreamSave);
    const int third = answer.GetLength() / 3;
    const std::vector<Cy_Buffer> parts = {Cy_Buffer(answer.GetData(), third),
                                          Cy_Buffer(answer.GetData() + third, third),
                                          Cy_Buffer(answer.GetData() + 2 * third, answer.GetLength() - 2 * third)};

    Cy_DatasetResourceItemPtr live = item();
    Cy_LoadResponse2Ptr response(new Cy_LoadResponse2);
    response->Attach(live.Get(), nullptr, owner.Get());
    EXPECT_TRUE(onLoader([&] { handOn(response.Get(), {parts[0], parts[1]}, true); }, false));
    EXPECT_EQ(live->GetResponseParameters().GetCount(), 0);
    EXPECT_EQ(target->GetRowCount(), 0);
    (void)onLoader([&] { handOn(response.Get(), {parts[2]}, false); }, true);
    const Cy_Variable* message = live->GetResponseParameters().Lookup("ErrorMsg");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->value.ToString(), "ok");
    ASSERT_EQ(target->GetRowCount(), 2);
    EXPECT_EQ(Cell(target.Get(), 0), "a");
    EXPECT_EQ(Cell(target.Get(), 1), "b");
    EXPECT_TRUE(onLoader(
        [&] {
            Cy_LoadResponseItemPtr end(new Cy_LoadResponseItem);
            (void)response->OnEndResponse(end.Get());
        },
        false));
    EXPECT_TRUE(pumpUntil([&] { return live->IsFinished() == 1; }));
    EXPECT_EQ(live->GetRequest()->GetErrorCode(), 0);
    EXPECT_EQ(target->GetRowCount(), 2);

    // A load delivered on the UI thread itself (the local road) finishes
    // before its delivery returns.
    Cy_DatasetResourceItemPtr local = item();
    Cy_LoadResponse2Ptr localResponse(new Cy_LoadResponse2);
    localResponse->Attach(local.Get(), nullptr, owner.Get());
    Cy_LoadResponseItemPtr whole(new Cy_LoadResponseItem);
    whole->m_body = answer;
    (void)localResponse->OnEndResponse(whole.Get());
    EXPECT_EQ(local->IsFinished(), 1);
    EXPECT_EQ(local->GetRequest()->GetErrorCode(), 0);

    Cy_DatasetResourceItemPtr queued = item();
    Cy_LoadResponse2Ptr queuedResponse(new Cy_LoadResponse2);
    queuedResponse->Attach(queued.Get(), nullptr, owner.Get());
    const int32_t before = queued->GetRefCount();
    EXPECT_TRUE(onLoader([&] { handOn(queuedResponse.Get(), {parts[0]}, true); }, false));
    EXPECT_GT(queued->GetRefCount(), before);
    queuedResponse.Release();
    owner->OnDestroy();
    EXPECT_EQ(queued->GetRefCount(), 1);
    EXPECT_EQ(queued->GetResponseParameters().GetCount(), 0);
}

namespace {

// The platform window's own procedure, and what runs once it has handled
// WM_DESTROY (by then the window has completed every record queued for it).
WNDPROC g_platformProc = nullptr;
std::function<void()> g_afterDestroy;

LRESULT AfterDestroyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallWindowProcW(g_platformProc, hwnd, message, wParam, lParam);
    if (message == WM_DESTROY && g_afterDestroy)
        std::exchange(g_afterDestroy, nullptr)();
    return result;
}

}  // namespace

// A part handed on by the loading thread after the dying platform window
// has completed its queue is refused, and the item lets go of it at once
// instead of leaving a record in a queue that dies with the window.
TEST_F(AnswerTest, APartPostedWhileThePlatformWindowGoesLetsGoOfItsItem)
{
    WindowedGlobal windowed("closing");
    ASSERT_EQ(windowed.started, 0);
    Cy_ObjectPtrT<Cy_PlatformGlobal>& owner = windowed.owner;
    Cy_DatasetResourceItemPtr item = windowed.AsyncItem();
    Cy_LoadResponse2Ptr response(new Cy_LoadResponse2);
    response->Attach(item.Get(), nullptr, owner.Get());

    const HWND hwnd = owner->GetPlatformWndHandle();
    ASSERT_NE(hwnd, nullptr);
    g_platformProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    bool handedOn = false;
    g_afterDestroy = [&] {
        std::thread loader([&] {
            Cy_LoadResponseItemPtr part(new Cy_LoadResponseItem);
            part->m_body = Answer(CyXmlStreamSave);
            part->m_nextQueued = 1;
            (void)response->OnProcess(part.Get());
        });
        loader.join();
        handedOn = true;
    };
    (void)SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfterDestroyProc));
    owner->OnDestroy();
    EXPECT_TRUE(handedOn);
    EXPECT_FALSE(IsWindow(hwnd));
    response.Release();
    EXPECT_EQ(item->GetRefCount(), 1);
    EXPECT_EQ(item->GetResponseParameters().GetCount(), 0);
}

namespace {

// Stands for the load's record: it holds the response, which holds the
// item, as the real one does, and notes the thread it ends on.
struct LoadRecord : Cy_Object {
    Cy_LoadResponse2Ptr response;
    std::atomic<uint32_t>* endedOn = nullptr;
    ~LoadRecord() override { endedOn->store(GetCurrentThreadId()); }
};

}  // namespace

// The end of an asynchronous transaction takes the load's record along to
// the UI thread, which lets it go once it has read the end; an end still
// queued when the window goes lets go of it too, so the record, its
// response and the item do not keep one another.
TEST_F(AnswerTest, TheEndTakesTheLoadsRecordToTheUIThread)
{
    WindowedGlobal windowed("record");
    ASSERT_EQ(windowed.started, 0);
    Cy_ObjectPtrT<Cy_PlatformGlobal>& owner = windowed.owner;
    const auto endOnLoader = [&](Cy_DatasetResourceItem* item, std::atomic<uint32_t>& endedOn) {
        Cy_ObjectPtrT<LoadRecord> record(new LoadRecord);
        record->endedOn = &endedOn;
        record->response = new Cy_LoadResponse2;
        record->response->Attach(item, nullptr, owner.Get());
        std::thread loader([&] {
            Cy_LoadResponseItemPtr whole(new Cy_LoadResponseItem);
            whole->m_body = Answer(CyXmlStreamSave);
            item->KeepUntilRead(record.Get());
            (void)record->response->OnEndResponse(whole.Get());
            item->KeepUntilRead(nullptr);
            record.Release();
        });
        loader.join();
    };

    std::atomic<uint32_t> endedOn{0};
    Cy_DatasetResourceItemPtr item = windowed.AsyncItem();
    endOnLoader(item.Get(), endedOn);
    EXPECT_EQ(endedOn.load(), 0u);
    EXPECT_EQ(item->IsFinished(), 0);
    MSG msg{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (endedOn.load() == 0 && std::chrono::steady_clock::now() < deadline)
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    EXPECT_EQ(item->IsFinished(), 1);
    EXPECT_EQ(endedOn.load(), GetCurrentThreadId());
    EXPECT_EQ(item->GetRefCount(), 1);

    std::atomic<uint32_t> queuedEndedOn{0};
    Cy_DatasetResourceItemPtr queued = windowed.AsyncItem();
    endOnLoader(queued.Get(), queuedEndedOn);
    EXPECT_EQ(queuedEndedOn.load(), 0u);
    owner->OnDestroy();
    EXPECT_NE(queuedEndedOn.load(), 0u);
    EXPECT_EQ(queued->GetRefCount(), 1);
    EXPECT_EQ(queued->IsFinished(), 0);
}
