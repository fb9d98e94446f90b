// The control queue: request ids in turn and round again, and the worker's
// handling of each exchange's outcome (the frame sent, the reply bound,
// timers on an empty reply, the success notice, one reconnect on a failed
// exchange unless the transport is itself closing).
#include "tests/Object/FakeTransport.h"
#include "tests/Queue/FakePushOwner.h"

#include "Tyrse/Object/Cy_ControlQueueManager.h"

#include <atomic>
#include <string>

#include <gtest/gtest.h>

namespace tyrse_test {
namespace {

// Stands in for the push owner and counts timer starts instead of making any, so a test can tell
// an empty reply, which asks for timers, from one with content.
class CountingOwner : public FakePushOwner {
public:
    int32_t QueueTimerStart() override
    {
        ++timerStarts;
        return 0;
    }
    // Gives a predictable text for each code, so the exact wording of a failed notice can be
    // compared: code 0 becomes "error 0".
    Cy_XString GetSysErrorText(int32_t error) const override
    {
        return Cy_XString(("error " + std::to_string(error)).c_str());
    }

    // Atomic because a queue worker may raise it on its own thread while the test thread reads it.
    std::atomic<int> timerStarts{0};
};

// Builds a request through the queue's own factory and fills it in without filing it. The caller
// then either files it with QueueControlRequest or runs it at once with ExecuteControlRequest. The
// reply bound is left as created.
Cy_ControlReqObjectPtr MakeRequest(Cy_ControlQueueManager& queue, Cy_PushTransport* transport, const char* type,
                                   const char* keys, int32_t kind)
{
    Cy_RequestObjectPtr made;
    EXPECT_EQ(queue.CreateRequestObject(made), 0);
    // The cast relies on this queue making control requests; the typed pointer is what keeps the
    // object once made goes out of scope.
    Cy_ControlReqObjectPtr request(static_cast<Cy_ControlReqObject*>(made.Get()));
    request->transport = transport;
    request->messageType = type;
    request->keys = keys;
    request->kind = kind;
    return request;
}

// Ids 0 to 10000 are 10001 values, so of 10002 requests the last one gets id 0 again and the next
// id is 1. The requests have no transport, so nothing is sent.
TEST(ControlQueueTest, RequestIdsRunFromZeroToTenThousandAndRoundAgain)
{
    Cy_ControlQueueManager queue;
    std::vector<std::string> names;
    for (int i = 0; i < 10002; ++i) {
        Cy_ControlReqObjectPtr request = MakeRequest(queue, nullptr, "", "", PUSH_KIND_KEEPALIVE);
        ASSERT_EQ(queue.QueueControlRequest(request.Get()), 0);
        names.push_back(request->GetName());
        // Nothing waits for long: no id comes round while still pending.
        if (i % 100 == 99)
            ASSERT_TRUE(queue.Drain());
    }
    EXPECT_EQ(names[0], "r00000000");
    EXPECT_EQ(names[1], "r00000001");
    EXPECT_EQ(names[9999], "r00009999");
    EXPECT_EQ(names[10000], "r00010000");
    EXPECT_EQ(names[10001], "r00000000");
    EXPECT_EQ(queue.GetNextRequestId(), 1);
}

// The last of the 10002 requests comes round to r00000000, which is still held. Filing it returns
// 0 all the same, but the pending count stays at 10001.
TEST(ControlQueueTest, AnIdStillPendingIsNotFiledAgain)
{
    // No worker: the ids come round while the first holder still waits.
    Cy_ControlQueueManager queue;
    for (int i = 0; i < 10002; ++i)
        ASSERT_EQ(queue.QueueControlRequest(MakeRequest(queue, nullptr, "", "", PUSH_KIND_KEEPALIVE).Get()), 0);
    EXPECT_EQ(queue.GetBusyCount(), 10001);
}

// One row of the outcome table: the members down to reconnectResult set up the request and the
// fake transport, those from frame on are what must be seen afterwards.
struct ExchangeCase {
    const char* label;
    int32_t kind;
    const char* type;
    const char* keys;
    FakeRequester::Answer answer;
    bool closing;
    int32_t reconnectResult;
    std::string frame;
    int timerStarts;
    // What the transport recorded for each reconnect, not its result: the refused row expects 0
    // here although its reconnect returns -201.
    std::vector<int32_t> reconnects;
    std::vector<std::pair<int32_t, std::string>> status;
};

TEST(ControlQueueTest, EachExchangesOutcomeIsHandledOnce)
{
    const std::string keepAlive = std::string("000001") + '\xFF';
    // The six digits count what follows them, terminator included: ADDF and MKDT are 8, the
    // separators and keys 5, the 0xFF 1, giving 14. The separators are added as single characters
    // because "\x11A" inside one literal would be read as one longer hex escape.
    const std::string addf = std::string("000014ADDFMKDT") + '\x11' + "A" + '\x11' + "B" + '\x11' + '\xFF';
    const std::string delf = std::string("000014DELFMKDT") + '\x11' + "A" + '\x11' + "B" + '\x11' + '\xFF';
    const std::string ok = std::string("OK") + '\x11' + "done";
    // A refusal in the reply is still a completed exchange, so its row expects neither a notice
    // nor a reconnect.
    const std::string ng = std::string("NG") + '\x11' + "no";
    const ExchangeCase cases[] = {
        {"empty reply", PUSH_KIND_KEEPALIVE, "", "", EmptyReply, false, 0, keepAlive, 1, {}, {{0, "Succ"}}},
        {"OK reply", PUSH_KIND_KEEPALIVE, "", "", Reply("", ok), false, 0, keepAlive, 0, {}, {{0, "Succ"}}},
        {"ok in lower case", PUSH_KIND_ADD, "MKDT", "A,B", Reply("ADDF", "ok"), false, 0, addf, 0, {}, {{0, "Succ"}}},
        {"NG reply", PUSH_KIND_DELETE, "MKDT", "A,B", Reply("DELF", ng), false, 0, delf, 0, {}, {}},
        {"send failed, reconnected", PUSH_KIND_ADD, "MKDT", "A,B", Fail(PUSH_IO_FAILED), false, 0, addf, 0, {0},
         {{100, "Connect Try OK"}}},
        {"refused, not reconnected", PUSH_KIND_ADD, "MKDT", "A,B", Fail(PUSH_REFUSED), false, -201, addf, 0, {0},
         {{-100, "error 0"}}},
        {"unterminated, reconnected", PUSH_KIND_KEEPALIVE, "", "", Fail(PUSH_NO_TERMINATOR), false, 0, keepAlive, 0,
         {0}, {{100, "Connect Try OK"}}},
        {"failed while closing", PUSH_KIND_ADD, "MKDT", "A,B", Fail(PUSH_IO_FAILED), true, 0, addf, 0, {}, {}},
        {"lost", PUSH_KIND_ADD, "MKDT", "A,B", Fail(PUSH_LOST), false, 0, addf, 0, {}, {}},
    };
    for (const ExchangeCase& c : cases) {
        SCOPED_TRACE(c.label);
        CountingOwner owner;
        FakeTransport transport(&owner);
        transport.SetClosing(c.closing);
        transport.reconnectResult = c.reconnectResult;
        transport.requester.SetAnswer(c.answer);
        // Declared after the owner and transport, so it is destroyed before the objects its
        // requests point to.
        Cy_ControlQueueManager queue;
        Cy_ControlReqObjectPtr request = MakeRequest(queue, &transport, c.type, c.keys, c.kind);
        request->replySeconds = 7;
        // Runs on the test's own thread with no worker started, so every effect can be checked as
        // soon as it returns.
        queue.ExecuteControlRequest(*request);

        const std::vector<SentRequest> sent = transport.requester.Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].frame, c.frame);
        EXPECT_EQ(sent[0].kind, c.kind);
        // The reply is waited for with the request's bound, never without.
        EXPECT_EQ(sent[0].timeout, 7);
        EXPECT_EQ(owner.timerStarts.load(), c.timerStarts);
        EXPECT_EQ(transport.Reconnects(), c.reconnects);
        std::vector<std::pair<int32_t, std::string>> status;
        for (const ToldStatus& told : transport.Status())
            status.emplace_back(told.code, told.text);
        EXPECT_EQ(status, c.status);
    }
}

// A missing transport and a kind outside the known ones, here 9, are both dropped before any frame
// or notice.
TEST(ControlQueueTest, ARequestWithoutTransportOrWithAnUnknownKindSendsNothing)
{
    CountingOwner owner;
    FakeTransport transport(&owner);
    Cy_ControlQueueManager queue;
    queue.ExecuteControlRequest(*MakeRequest(queue, nullptr, "MKDT", "A", PUSH_KIND_ADD));
    queue.ExecuteControlRequest(*MakeRequest(queue, &transport, "MKDT", "A", 9));
    EXPECT_EQ(transport.requester.SentCount(), 0u);
    EXPECT_TRUE(transport.Status().empty());

    // A request without a positive bound waits the default one.
    queue.ExecuteControlRequest(*MakeRequest(queue, &transport, "", "", PUSH_KIND_KEEPALIVE));
    ASSERT_EQ(transport.requester.SentCount(), 1u);
    EXPECT_EQ(transport.requester.Sent()[0].timeout, Cy_ControlQueueManager::kDefaultReplySeconds);
}

TEST(ControlQueueTest, TheWorkerSendsInFilingOrder)
{
    CountingOwner owner;
    FakeTransport transport(&owner);
    transport.requester.SetAnswer(EmptyReply);
    Cy_ControlQueueManager queue;
    // A single worker is what makes the sending order follow the filing order; with several,
    // requests could overtake each other.
    ASSERT_EQ(queue.StartQueueHandler(1), 1);
    const char* keys[] = {"A", "B", "C", "D"};
    for (const char* key : keys)
        ASSERT_EQ(queue.QueueControlRequest(MakeRequest(queue, &transport, "MKDT", key, PUSH_KIND_DATA).Get()), 0);
    // Sending happens on the worker's thread, so the frames are read only after all four have gone
    // out.
    ASSERT_TRUE(transport.requester.WaitSent(4));
    const std::vector<SentRequest> sent = transport.requester.Sent();
    // Data frames carry the keys but not the message type: DATA, one key letter and the terminator
    // make 6, and MKDT does not appear.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(sent[i].frame, std::string("000006DATA") + keys[i] + '\xFF');
    (void)queue.StopQueueHandler(5000);
    EXPECT_EQ(queue.GetLiveThreadCount(), 0);
}

}  // namespace
}  // namespace tyrse_test
