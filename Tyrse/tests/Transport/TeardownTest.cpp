// Destroying a push client object while its transport's threads are at
// work: a server whose every connection authenticates and then sends a
// frame without terminator keeps the receive thread reconnecting, and each
// reconnect hands the re-registration of the server keys to a thread of
// its own. The object goes in the middle of that, round after round (the
// race shows in a few rounds only, and the sanitizers see what a late
// thread touches): no thread of the transport may run once it is gone.
// Beside it, what the end does to a transport's later calls: every wait
// on its sockets is cancelled, so none can hold a thread past it; and a
// reset made while another thread reconnects.
#include "tests/Object/PushObjectFixture.h"
#include "tests/Queue/FakePushOwner.h"
#include "tests/Support/CannedReplyListener.h"
#include "tests/Support/EngineWindow.h"
#include "tests/Transport/TransportFixture.h"
#include "Tyrse/Queue/Cy_ServerKey.h"
#include "Tyrse/Transport/Cy_PushDualObject.h"
#include "Tyrse/Transport/Cy_PushSingleObject.h"
#include "platform/net/Socket.h"

#include <dirent.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tyrse_test {
namespace {

// The threads of this process.
int ThreadCount()
{
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks))
            count += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return count;
}

// The accepted authentication, then a frame whose last byte is not the
// terminator: the reader reconnects at once.
const std::string kAuthThenBroken = FrameBytes("AUTH", "OK\x11") + "000008MKDTabcx";

// More addresses than the reconnects a round has time for.
constexpr int kCopies = 1000;

class TeardownTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenEngineWindow(global, window)); }
    void TearDown() override { CloseEngineWindow(global, window); }

    // One round: connect through listener's port, repeated in the address
    // list so that the reconnects go on through the teardown, wait for
    // some, and destroy the object.
    void ConnectReconnectAndDestroy(CannedReplyListener& listener)
    {
        Cy_ObjectPtrT<Cy_PushObject> object(MakePushObject());
        ASSERT_EQ(CreatePushObject(*object, global.Get(), nullptr), 0);
        std::string list;
        for (int copy = 0; copy < kCopies; ++copy)
            list += (list.empty() ? "" : ",") + std::string("127.0.0.1:") + std::to_string(listener.Port());
        const auto set = [&](const char* name, const Cy_Variant& value) {
            ASSERT_EQ(object->SetProperty(Cy_XString(name), value), 0) << name;
        };
        set("channeltype", Cy_Variant(Cy_XString(GetParam())));
        set("iplist", Cy_Variant(Cy_XString(list.c_str())));
        set("userid", Cy_Variant(Cy_XString("u")));
        set("sessionid", Cy_Variant(Cy_XString("s")));
        set("timeout", Cy_Variant(int32_t(5)));
        set("keeptimeout", Cy_Variant(int32_t(5)));
        // Keys to register again, so that each re-registration sends and
        // waits.
        for (const char* type : {"MKDT", "QTDT", "ORDR"}) {
            Cy_ServerKeyPtr key(new Cy_ServerKey);
            key->type = type;
            key->keyText = "K1,K2";
            key->ParseKeys();
            Cy_XString added;
            ASSERT_EQ(AddServerKey(object->GetServerKeys(), key.Get(), added), 0);
        }
        const int before = listener.Connections();
        Cy_Variant result;
        ASSERT_EQ(object->CallMethod(Cy_XString("connect"), nullptr, 0, result), 0);
        ASSERT_EQ(result.ToInt32(), 1);
        ASSERT_TRUE(PumpUntil([&] { return listener.Connections() >= before + 3; }));
        object->OnDestroy();
        object->SetParentObject(nullptr);
    }

    Cy_ObjectPtrT<EngineWindowGlobal> global;
    Cy_ObjectPtrT<EngineWindow> window;
};

TEST_P(TeardownTest, NoThreadOfTheTransportOutlivesItsObject)
{
    // The connections stay open until the client gives them up: a hang-up
    // would fail the client's next send with a reset, another road.
    CannedReplyListener listener(kAuthThenBroken, true);
    ASSERT_NE(listener.Port(), 0);
    // Counted once the listener runs: a sanitizer starts a thread of its
    // own with the first thread the program makes.
    const int threads = ThreadCount();
    for (int round = 0; round < 50; ++round) {
        ASSERT_NO_FATAL_FAILURE(ConnectReconnectAndDestroy(listener)) << "round " << round;
        listener.CloseAnswered();
    }
    // A thread that was let go would still be counted (its end takes a
    // moment to show, hence the wait).
    EXPECT_TRUE(PumpUntil([&] { return ThreadCount() <= threads; })) << ThreadCount() << " > " << threads;
}

INSTANTIATE_TEST_SUITE_P(BothTransports, TeardownTest, ::testing::Values("single", "dual"));

struct EndCase {
    const char* name;
    std::function<std::unique_ptr<Cy_PushTransport>(Cy_PushOwner*)> make;
    std::function<std::vector<Cy_PushChannel*>(Cy_PushTransport&)> channels;
};

TEST(TransportEndTest, TheEndCancelsEveryWaitOnTheTransportsSockets)
{
    const EndCase cases[] = {
        {"single", [](Cy_PushOwner* owner) { return std::make_unique<Cy_PushSingleObject>(owner); },
         [](Cy_PushTransport& transport) {
             return std::vector<Cy_PushChannel*>{&static_cast<Cy_PushSingleObject&>(transport).GetChannel()};
         }},
        {"dual", [](Cy_PushOwner* owner) { return std::make_unique<Cy_PushDualObject>(owner); },
         [](Cy_PushTransport& transport) {
             auto& dual = static_cast<Cy_PushDualObject&>(transport);
             return std::vector<Cy_PushChannel*>{&dual.GetControlChannel(), &dual.GetDataChannel()};
         }},
    };
    // A server that would accept, were the connects made.
    CannedReplyListener listener(FrameBytes("AUTH", "OK\x11"));
    ASSERT_NE(listener.Port(), 0);
    for (const EndCase& row : cases) {
        SCOPED_TRACE(row.name);
        FakePushOwner owner;
        std::unique_ptr<Cy_PushTransport> transport = row.make(&owner);
        const std::vector<Cy_PushChannel*> channels = row.channels(*transport);
        for (Cy_PushChannel* channel : channels) {
            ASSERT_NE(channel->GetSocket().GetCancelBound(), nullptr);
            EXPECT_EQ(channel->GetSocket().GetCancelBound()->load(), 0);
        }
        transport->End();
        EXPECT_TRUE(transport->IsEnded());
        for (Cy_PushChannel* channel : channels) {
            EXPECT_NE(channel->GetSocket().GetCancelBound()->load(), 0);
            // A connect begun afterwards gives up before its first attempt.
            EXPECT_NE(channel->Cy_PushChannel::Connect("127.0.0.1", listener.Port(), 1, 5), PUSH_OK);
            EXPECT_EQ(channel->GetSocket().GetLastError(), int32_t(plat::WSAEINTR));
        }
        // Nothing is left to reconnect, and no reader starts.
        EXPECT_NE(transport->Reconnect(0), 0);
        EXPECT_FALSE(transport->IsReaderRunning());
        EXPECT_FALSE(transport->IsRestoreRunning());
    }
}

// An owner whose every pick is the one listener's address.
class OneAddressOwner : public FakePushOwner {
public:
    explicit OneAddressOwner(int port) : m_port(port) {}
    Cy_IPPtr PickNextAddress() override
    {
        Cy_IPPtr address(new Cy_IP);
        address->host = "127.0.0.1";
        address->port = m_port;
        return address;
    }

private:
    int m_port;
};

// A reset on the UI thread while the control worker reconnects: the
// reconnect's first control connection is never answered, so it waits in
// its authentication when the reset comes; the next one succeeds, and its
// data connection too. Once both are over nothing the reconnect opened is
// left open, and no handle was given up under a call on it.
TEST(TransportResetTest, AResetDuringAReconnectLeavesNoConnectionOpen)
{
    CannedReplyListener listener(FrameBytes("AUTH", "OK\x11"), true);
    ASSERT_NE(listener.Port(), 0);
    listener.LeaveUnanswered(0);
    OneAddressOwner owner(listener.Port());
    Cy_PushDualObject transport(&owner);
    transport.GetControlChannel().SetUserId(Cy_XString("u"));
    transport.GetControlChannel().SetCredential(Cy_XString("s"));
    std::thread worker([&] { (void)transport.Reconnect(0); });
    ASSERT_TRUE(PumpUntil([&] { return listener.Connections() >= 1; }));
    transport.Reset();
    worker.join();
    EXPECT_FALSE(transport.GetControlChannel().IsOpen());
    EXPECT_FALSE(transport.GetDataChannel().IsOpen());
    transport.End();
    (void)owner.GetRecvThread().StopThread(-1);
    listener.CloseAnswered();
}

}  // namespace
}  // namespace tyrse_test
