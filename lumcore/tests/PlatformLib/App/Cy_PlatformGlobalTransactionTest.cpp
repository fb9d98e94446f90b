// Transactions on the synchronous road against answers in local files: the
// client dataset filled, the callback's code and message, a failed load, and
// a target beyond the application's host that nobody allowed (refused, and
// called back with -1).
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Data/Cy_DataStreamFunctions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A global that records the callbacks made on it.
class CallbackGlobal : public Cy_PlatformGlobal {
public:
    using Cy_Object::CallMethod;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        std::string call = name.GetString();
        for (int i = 0; i < argc; ++i)
            call += std::string("|") + args[i].ToString().GetString();
        calls.push_back(call);
        result.SetNULL();
        return 0;
    }
    std::vector<std::string> calls;
};

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("lum-transaction-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_dir);
        global->SetADLUrl(Cy_XString(Url("start.xadl").c_str()));
        ASSERT_GE(global->GetGlobalVariableContext()->GetDatasetList().Add("dsOut", output.Get()), 0);
    }
    void TearDown() override
    {
        global->Close();
        std::filesystem::remove_all(m_dir);
    }

    std::string Url(const char* name) const { return "file://" + (m_dir / name).string(); }

    void WriteAnswer(const char* name, const char* message)
    {
        Cy_VariableArray parameters;
        (void)parameters.Set("ErrorCode", Cy_Variant(int32_t(0)));
        (void)parameters.Set("ErrorMsg", Cy_Variant(Cy_XString(message)));
        Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
        dataset->SetName(Cy_XString("out"));
        dataset->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 32, 0);
        dataset->SetColumn(dataset->AppendRow(CY_ROWTYPE_NORMAL), 0, Cy_Variant(Cy_XString("a")));
        Cy_DatasetArray datasets;
        (void)datasets.Add("out", dataset.Get());
        Cy_Buffer bytes;
        ASSERT_GT(CyXmlStreamSave(parameters, datasets, bytes, 65001, 0), 0);
        std::ofstream(m_dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength());
    }

    int32_t Run(const std::string& url)
    {
        return global->Transaction(nullptr, Cy_XString("t1"), Cy_XString(url.c_str()), Cy_XString(),
                                   Cy_XString("dsOut=out"), Cy_XString("a=1"), Cy_XString("cb"), 0, 0, 0);
    }

    std::filesystem::path m_dir;
    Cy_ObjectPtrT<CallbackGlobal> global{new CallbackGlobal};
    Cy_ObjectPtrT<Cy_NormalDataset> output{new Cy_NormalDataset};
};

}  // namespace

TEST_F(TransactionTest, SynchronousAnswerFillsTheDatasetAndCallsBack)
{
    WriteAnswer("answer.xml", "");
    EXPECT_EQ(Run(Url("answer.xml")), 0);
    EXPECT_EQ(output->GetRowCount(), 1);
    EXPECT_EQ(global->calls, std::vector<std::string>{"cb|t1|0|SUCCESS"});
    EXPECT_EQ(global->GetTransactionErrorCode(), 0);
}

TEST_F(TransactionTest, FailedLoadCallsBackWithMinusOne)
{
    EXPECT_EQ(Run(Url("missing.xml")), 0);
    EXPECT_EQ(global->calls, std::vector<std::string>{"cb|t1|-1|FAILED"});
    EXPECT_EQ(output->GetRowCount(), 0);
}

// Nothing is sent, yet the script hears that its transaction ended.
TEST_F(TransactionTest, ForeignHostWithoutLeaveSendsNothingAndCallsBackMinusOne)
{
    global->SetADLUrl(Cy_XString("http://www.example.org/start.xadl"));
    EXPECT_EQ(Run("http://elsewhere.example.com/svc"), 0);
    EXPECT_EQ(global->calls, std::vector<std::string>{"cb|t1|-1|FAILED"});
    EXPECT_EQ(output->GetRowCount(), 0);
}
