// "command" on a connected push client against the scripted push server,
// over one connection and over two: the frames the server receives for a
// registration, a repeated one and a withdrawal, a registration made
// while disconnected (reconnect, then the registry sent again), and the
// "Connect Fail" report that only a closed connection makes.
#include "tests/Support/PushServer.h"
#include "tests/Support/TyrseApplication.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdata/Cy_Dataset.h"
#include "Tyrse/Transport/Cy_PushTransport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tyrse_test {
namespace {

using namespace std::string_literals;

constexpr uint32_t kConnectFailed = 0x83000002u;

// The frame the client writes for a registration of type with keys.
std::string KeyFrame(const std::string& command, const std::string& type, const std::vector<std::string>& keys)
{
    std::string body = command + type + "\x11";
    for (const std::string& key : keys)
        body += key + "\x11";
    body += "\xff";
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06zu", body.size());
    return digits + body;
}

class CommandSession : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        std::string why;
        PushServer::Options options;
        options.mode = GetParam();
        if (!m_server.Start(options, why) || !m_app.Start(why)) {
            if (!HasFailure())
                GTEST_SKIP() << why;
            return;
        }
        const std::string objects = "<Tyrse id=\"push\" channeltype=\"" + std::string(GetParam()) +
                                    "\" iplist=\"127.0.0.1:" + std::to_string(m_server.Port()) +
                                    "\" userid=\"kim\" sessionid=\"s1\" timeout=\"5\" keeptimeout=\"5\"/>";
        Cy_FormBase* form = m_app.Build(objects);
        ASSERT_NE(form, nullptr);
        push = PushObjectOf(*form);
        ASSERT_NE(push, nullptr);
    }
    void TearDown() override
    {
        if (push && push->GetTransport() && push->GetTransport()->IsConnected()) {
            Cy_Variant result;
            (void)push->CallMethod(Cy_XString("disConnect"), nullptr, 0, result);
        }
    }

    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return push->CallMethod(Cy_XString(method), args.empty() ? nullptr : args.data(), int(args.size()),
                                result);
    }
    int32_t Command(const char* word, const char* keys)
    {
        std::vector<Cy_Variant> args(7);
        args[0].Set(Cy_XString(word));
        args[1].Set(Cy_XString("MKDT"));
        args[2].Set(Cy_XString(keys));
        args[3].SetObject(m_app.form.Get(), 0);
        args[4].SetObject(dataset.Get(), 0);
        args[5].Set(Cy_XString("Append"));
        args[6].Set(Cy_XString("onData"));
        Cy_Variant result;
        return Call("command", args, result);
    }
    bool Connect()
    {
        Cy_Variant result;
        return Call("connect", {}, result) == 0 && result.ToInt32() == 1;
    }
    // Pumps the UI thread until the server received count frames of
    // command (bounded).
    bool WaitReceived(const std::string& command, size_t count)
    {
        return TyrseApplication::PumpUntil([&] { return m_server.Received(command).size() >= count; });
    }
    int ConnectFailReports() const
    {
        int count = 0;
        for (const auto& error : m_app.global->errors)
            count += error.code == kConnectFailed && error.text == "Connect Fail";
        return count;
    }

    PushServer m_server;
    TyrseApplication m_app;
    Cy_PushObject* push = nullptr;
    Cy_ObjectPtrT<Cy_NormalDataset> dataset{new Cy_NormalDataset};
};

TEST_P(CommandSession, RegistersNewKeysOnceAndWithdrawsThem)
{
    ASSERT_TRUE(Connect());
    EXPECT_EQ(Command("ADDF", "A,B"), 0);
    ASSERT_TRUE(WaitReceived("ADDF", 1));
    EXPECT_EQ(m_server.Received("ADDF")[0], KeyFrame("ADDF", "MKDT", {"A", "B"}));

    // The same registration has no new key; the withdrawal after it is
    // the next frame the server gets (the control queue keeps order).
    EXPECT_EQ(Command("ADDF", "A,B"), 0);
    EXPECT_EQ(Command("DELF", "A,B"), 0);
    ASSERT_TRUE(WaitReceived("DELF", 1));
    EXPECT_EQ(m_server.Received("ADDF").size(), 1u);
    // The registry names the keys it took out last first.
    EXPECT_EQ(m_server.Received("DELF")[0], KeyFrame("DELF", "MKDT", {"B", "A"}));
    EXPECT_EQ(ConnectFailReports(), 0);
}

TEST_P(CommandSession, ARegistrationWhileDisconnectedReconnectsAndSendsTheRegistry)
{
    ASSERT_TRUE(Connect());
    EXPECT_EQ(Command("ADDF", "A"), 0);
    ASSERT_TRUE(WaitReceived("ADDF", 1));
    Cy_Variant result;
    EXPECT_EQ(Call("disConnect", {}, result), 0);
    ASSERT_TRUE(WaitReceived("BYEC", 1));
    ASSERT_TRUE(TyrseApplication::PumpUntil([&] { return !push->GetTransport()->IsConnected(); }));

    // The good-bye dropped the registrations: the reconnect registers only
    // what is recorded now, once.
    const size_t auths = m_server.Received("AUTH").size();
    EXPECT_EQ(Command("ADDF", "C,D"), 0);
    EXPECT_EQ(ConnectFailReports(), 1);
    EXPECT_TRUE(push->GetTransport()->IsConnected());
    EXPECT_GT(m_server.Received("AUTH").size(), auths);
    ASSERT_TRUE(WaitReceived("ADDF", 2));
    const std::vector<std::string> added = m_server.Received("ADDF");
    EXPECT_EQ(added[1], KeyFrame("ADDF", "MKDT", {"C", "D"}));
    // A marker request: nothing else was queued before it.
    EXPECT_EQ(Command("DELF", "C"), 0);
    ASSERT_TRUE(WaitReceived("DELF", 1));
    EXPECT_EQ(m_server.Received("ADDF").size(), 2u);
    EXPECT_EQ(m_server.Received("DELF")[0], KeyFrame("DELF", "MKDT", {"C"}));
}

INSTANTIATE_TEST_SUITE_P(BothTransports, CommandSession, ::testing::Values("single", "dual"));

// From a form's script: a form argument that is no form is reported with
// the object's name, and the call itself succeeds.
TEST(CommandFromScript, AFormArgumentThatIsNoFormIsReported)
{
    TyrseApplication app;
    if (!StartOrSkip(app))
        return;
    Cy_FormBase* form = app.Build("<Tyrse id=\"T1\"/>",
                                  "function bad() { T1.command('ADDF', 'MKDT', 'A', 5, null, 'Append', 'cb');"
                                  " return 'went on'; }");
    ASSERT_NE(form, nullptr);
    app.global->errors.clear();
    EXPECT_EQ(app.Call("bad"), "went on");
    EXPECT_TRUE(app.global->scriptErrors.empty());
    std::vector<RecordedError> invalid;
    for (const RecordedError& error : app.global->errors)
        if (error.code == 0x8700003bu)
            invalid.push_back(error);
    ASSERT_EQ(invalid.size(), 1u);
    EXPECT_EQ(invalid[0].unit, "Cy_PushDualObject");
    EXPECT_EQ(invalid[0].text, "T1|command|objform");
}

// "mappingdatasetgrid" on the object itself: the binding the decoding
// looks up, found by the dataset.
TEST(CommandFromScript, MappingDatasetGridRecordsTheBinding)
{
    TyrseApplication app;
    if (!StartOrSkip(app))
        return;
    Cy_FormBase* form = app.Build("<Tyrse id=\"push\"/>");
    ASSERT_NE(form, nullptr);
    auto* push = PushObjectOf(*form);
    ASSERT_NE(push, nullptr);
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    Cy_ObjectPtrT<Cy_Component> grid(new Cy_Component);
    Cy_Variant args[2];
    args[0].SetObject(dataset.Get(), 0);
    args[1].SetObject(grid.Get(), 0);
    Cy_Variant result;
    EXPECT_EQ(push->CallMethod(Cy_XString("mappingdatasetgrid"), args, 2, result), 0);
    ASSERT_NE(push->GetBindings(), nullptr);
    EXPECT_EQ(push->GetBindings()->FindGrid(dataset.Get()), grid.Get());
    // The binding does not keep the grid: deleted, it is no longer found.
    args[1].Set(int32_t(0));
    grid.Release();
    EXPECT_EQ(push->GetBindings()->FindGrid(dataset.Get()), nullptr);
}

}  // namespace
}  // namespace tyrse_test
