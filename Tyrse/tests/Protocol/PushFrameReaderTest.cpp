// Reading frames from a stream: each exchange's variant over whole frames,
// frames in pieces, malformed and cut frames; that a read never takes a
// byte of the next frame; the one deadline for a frame; the "REQD" read;
// the frame trace.
#include "Tyrse/Protocol/Cy_PushFrameReader.h"
#include "Tyrse/Protocol/Cy_PushReply.h"
#include "Tyrse/Protocol/Cy_PushTrace.h"
#include "tests/Protocol/PushSocketPair.h"

#include "platform/clock/Clock.h"
#include "platform/debug/DebugOutput.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Copies by length, not up to a zero, since frame bodies here may hold zero bytes ("\0\x11\0" must
// compare as three bytes).
std::string Bytes(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

enum class Via { Auth, Control, Data, Single };

// Takes each variant from the same factory functions the exchanges are named for, so the rows run
// against the reader's real settings and not a copy of them. The timeout is in seconds.
Cy_PushReadVariant VariantOf(Via via, int32_t timeout)
{
    switch (via) {
    case Via::Auth:
        return PushAuthReplyRead(timeout);
    case Via::Control:
        return PushControlReplyRead(timeout);
    case Via::Data:
        return PushDataReceiverRead(timeout);
    case Via::Single:
        return PushSingleReceiverRead(timeout);
    }
    // Reached just for a value outside the enum. The switch has no default label, which lets a
    // compiler warn when a new Via is not handled.
    return PushAuthReplyRead(timeout);
}

const char* NameOf(Via via)
{
    switch (via) {
    case Via::Auth:
        return "auth";
    case Via::Control:
        return "control";
    case Via::Data:
        return "data";
    case Via::Single:
        return "single";
    }
    return "";
}

// Collects the debug output for the life of a test.
class PushReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture is gone; otherwise later debug output would write into a dead string.
        m_previous = plat::SetDebugSink([this](std::string_view text) { m_debug += text; });
    }
    void TearDown() override { plat::SetDebugSink(m_previous); }

    std::string m_debug;
    plat::DebugSink m_previous;
};

// Four bytes sent right behind a frame. Reading them back intact afterwards shows that the read
// took neither too much nor too little.
constexpr const char* kNext = "NEXT";

// One stream and what reading it must give. Each row runs once for each entry of via, on a fresh
// socket pair.
struct ReadRow {
    const char* what;
    std::vector<Via> via;
    std::string sent;  // followed by kNext unless the peer closes
    bool closes;
    int32_t result;
    // The parsed length stays in the record when the terminator check fails (8 with result -6),
    // while a frame cut by the peer's close leaves 0.
    int32_t length;
    std::string command;
    std::string body;
};

TEST_F(PushReaderTest, EachVariantReadsOneFrameAndNoMore)
{
    const std::vector<Via> all = {Via::Auth, Via::Control, Via::Data, Via::Single};
    // Receivers and requesters are listed apart because a peer that closes gives them different
    // results: -1 for a receiver, -5 for a requester.
    const std::vector<Via> receivers = {Via::Data, Via::Single};
    const std::vector<Via> requesters = {Via::Auth, Via::Control};
    // The six digits count everything after them: "000011" covers AUTH (4), "OK\x11abc" (6) and
    // the terminator (1). Lengths below 5 leave command and body empty, and zero or negative ones
    // take nothing past the digits. Literals are split after \x11 because a, b and c would
    // otherwise be read as more hex digits of the escape. The s suffix keeps zero bytes, at which
    // a plain literal would end.
    const std::vector<ReadRow> rows = {
        {"keep-alive", all, "\x30\x30\x30\x30\x30\x31\xFF"s, false, 0, 1, "", ""},
        {"six zeros", all, "000000", false, 0, 0, "", ""},
        {"negative", all, "-00003", false, 0, -3, "", ""},
        {"not a number", all, "abcdef", false, 0, 0, "", ""},
        {"reply", all, "000011AUTHOK\x11" "abc\xFF"s, false, 0, 11, "AUTH", "OK\x11" "abc"},
        {"L 2", all, "000002A\xFF"s, false, 0, 2, "", ""},
        {"L 3", all, "000003AB\xFF"s, false, 0, 3, "", ""},
        {"L 4", all, "000004ABC\xFF"s, false, 0, 4, "", ""},
        {"L 4 unterminated DATA", {Via::Single}, "000004DATA", false, 0, 4, "", ""},
        {"command only", all, "000005ABCD\xFF"s, false, 0, 5, "ABCD", ""},
        {"no terminator", all, "000008ABCDEFGX", false, -6, 8, "", ""},
        {"DATA kept whole", {Via::Single}, "000008DATAxyzX", false, 0, 8, "DATA", "xyzX"},
        {"DATA refused elsewhere", {Via::Auth, Via::Control, Via::Data}, "000008DATAxyzX", false, -6, 8, "", ""},
        {"data in small letters", {Via::Single}, "000008dataxyzX", false, -6, 8, "", ""},
        {"terminated DATA", {Via::Single}, "000008DATAxyz\xFF"s, false, 0, 8, "DATA", "xyz"},
        {"zero bytes pass", all, "000008DATA\0\x11\0\xFF"s, false, 0, 8, "DATA", "\0\x11\0"s},
        {"nothing, closed", requesters, "", true, -5, 0, "", ""},
        {"nothing, closed", receivers, "", true, -1, 0, "", ""},
        {"short digits, closed", requesters, "000", true, -5, 0, "", ""},
        {"short digits, closed", receivers, "000", true, -1, 0, "", ""},
        {"short body, closed", requesters, "000010AUTHOK", true, -5, 0, "", ""},
        {"short body, closed", receivers, "000010AUTHOK", true, -1, 0, "", ""},
    };
    for (const ReadRow& row : rows) {
        for (Via via : row.via) {
            SCOPED_TRACE(std::string(row.what) + " via " + NameOf(via));
            PushSocketPair pair;
            ASSERT_TRUE(pair.IsOpen());
            // The following bytes are left out when the peer closes, since they would fill up the
            // frame that is meant to be cut short.
            ASSERT_TRUE(pair.Send(row.closes ? row.sent : row.sent + kNext));
            if (row.closes)
                pair.ClosePeer();
            PushFrameRecord record;
            // A stale command from an earlier read. The rows that expect "" pass only if ReadFrame
            // clears it, on failures as well.
            record.command = "OLD!";
            Cy_XString error;
            EXPECT_EQ(ReadFrame(pair.reader, VariantOf(via, 2), record, &error), row.result);
            EXPECT_EQ(record.length, row.length);
            EXPECT_EQ(Text(record.command), row.command);
            EXPECT_EQ(Bytes(record.body), row.body);
            if (!row.closes)
                EXPECT_EQ(pair.Unread(4), kNext);
            // A reader that failed says why, where its exchange keeps the
            // socket's error text: every reply read, a receiver's body.
            const bool texted = via == Via::Auth || (via != Via::Control && row.sent.size() > 6);
            // A control read gives no text. A receiver gives one only once the digits are
            // complete: "000" (3 bytes) leaves the error empty, "000010AUTHOK" (12 bytes) fills
            // it. Rows whose peer stays open expect no text either, even where the result is -6,
            // because the socket itself did not fail.
            EXPECT_EQ(row.closes && texted, !error.IsEmpty()) << Text(error);
        }
    }
}

TEST_F(PushReaderTest, DigitsInPiecesComplete)
{
    // The splits fall inside the digits, before the last digit, and inside the command, so both
    // the digits and the rest must be gathered over several receives.
    for (const std::vector<std::string>& pieces : std::vector<std::vector<std::string>>{
             {"0", "00008AUTHOK\x11\xFF"s},
             {"00000", "8AUTHOK\x11\xFF"s},
             {"000008", "A", "UTHOK", "\x11\xFF"s},
         }) {
        PushSocketPair pair;
        pair.SendPieces(pieces, 30);
        PushFrameRecord record;
        Cy_XString text;
        ASSERT_EQ(ReadFrame(pair.reader, PushAuthReplyRead(2), record, nullptr), 0) << pieces[0];
        // The body "OK\x11" has nothing after its separator, hence success with an empty text.
        EXPECT_EQ(CheckPushReply(Cy_PushReplyFor::Auth, record, text), 0);
        EXPECT_EQ(Text(record.command), "AUTH");
        EXPECT_TRUE(text.IsEmpty());
    }
}

// A body that stops arriving ends the read within the time-out. A peer
// that keeps sending one byte now and then never lets a single wait run
// out: the frame's own deadline ends that read too.
TEST_F(PushReaderTest, ABodyThatStopsOrTricklesEndsWithinTheTimeOut)
{
    // The digits promise 100 bytes and at most 40 follow, so the frame can never complete and only
    // a time limit can end the read.
    std::vector<std::string> trickle = {"000100"};
    for (int i = 0; i < 40; ++i)
        trickle.push_back("x");
    const std::vector<std::string> stops = {"000100", "abc"};
    for (const auto& [via, pieces] : std::vector<std::pair<Via, std::vector<std::string>>>{
             {Via::Auth, trickle}, {Via::Data, trickle}, {Via::Control, stops}, {Via::Single, stops}}) {
        SCOPED_TRACE(NameOf(via));
        PushSocketPair pair;
        pair.SendPieces(pieces, 150);
        std::atomic<int32_t> cancel{0};
        // Set before the read so that there is a bound to find again: a read that cleared the
        // bounds instead of restoring them would lose the cancel pointer.
        pair.reader.SetBounds(&cancel, 0);
        PushFrameRecord record;
        Cy_XString error;
        const uint64_t start = plat::GetTickCount64();
        const bool requester = via == Via::Auth || via == Via::Control;
        EXPECT_EQ(ReadFrame(pair.reader, VariantOf(via, 1), record, &error), requester ? -5 : -1);
        const uint64_t took = plat::GetTickCount64() - start;
        // With a time-out of one second, the lower limit shows that the read did wait, and the
        // upper one that trickled bytes did not extend it. Both leave room for a coarse clock and
        // a busy machine.
        EXPECT_GE(took, 800u);
        EXPECT_LT(took, 1500u);
        if (via != Via::Control)
            EXPECT_NE(Text(error).find("(10060)"), std::string::npos) << Text(error);
        // The bounds that were in force are as they were, and the frame's
        // own deadline is gone.
        EXPECT_EQ(pair.reader.GetCancelBound(), &cancel);
        EXPECT_EQ(pair.reader.GetDeadlineBound(), 0u);
        EXPECT_EQ(pair.reader.GetRecvDeadline(), 0u);
        // The trickle may still have pieces to send when the read gives up, so the writer is
        // stopped before the pair goes out of scope.
        pair.StopWriter();
    }
}

TEST_F(PushReaderTest, AnEarlierDeadlineStaysInForce)
{
    PushSocketPair pair;
    ASSERT_TRUE(pair.Send("000100x"));
    // 300 ms from now, well before the five seconds the read itself allows. Ending under 1500 ms
    // shows that the nearer limit won, and the bound must still be in place afterwards.
    const uint64_t deadline = plat::GetTickCount64() + 300;
    pair.reader.SetBounds(nullptr, deadline);
    PushFrameRecord record;
    const uint64_t start = plat::GetTickCount64();
    EXPECT_EQ(ReadFrame(pair.reader, PushControlReplyRead(5), record, nullptr), -5);
    EXPECT_LT(plat::GetTickCount64() - start, 1500u);
    EXPECT_EQ(pair.reader.GetDeadlineBound(), deadline);
}

// The frame's deadline bounds the receives alone: a request another thread
// sends on the connection while a frame is read is not cut short by it.
TEST_F(PushReaderTest, TheFrameDeadlineLeavesSendsAlone)
{
    PushSocketPair pair;
    // One millisecond in the past, so a receive is overdue before it starts, while the send below
    // must still succeed.
    pair.reader.SetRecvDeadline(plat::GetTickCount64() - 1);
    EXPECT_EQ(pair.reader.SendPacket(reinterpret_cast<const unsigned char*>("000001\xFF"), 7), 0);
    Cy_Buffer got;
    // Fails although the call allows a second of its own: the passed deadline decides, and it is
    // reported as a time-out.
    EXPECT_EQ(pair.reader.RecvPacket(got, 1, 1), -1);
    EXPECT_EQ(pair.reader.GetLastError(), 10060);
    pair.reader.SetRecvDeadline(0);
}

// Reading frame after frame into one record must reuse its storage, which spares the receive loop
// an allocation per frame.
TEST_F(PushReaderTest, AWarmRecordKeepsItsBuffers)
{
    PushSocketPair pair;
    const std::string frame = "000015DATA0123456789\xFF"s;
    // Three equal frames of 4 + 10 + 1 = 15 bytes, so the buffers the first read leaves behind are
    // large enough for the other two.
    ASSERT_TRUE(pair.Send(frame + frame + frame));
    PushFrameRecord record;
    ASSERT_EQ(ReadFrame(pair.reader, PushSingleReceiverRead(2), record, nullptr), 0);
    // Addresses are taken after the first read, which may allocate. From then on the same
    // addresses with the right contents mean that nothing was reallocated.
    const char* body = record.body.GetDataPointer();
    const char* command = record.command.GetDataPointer();
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(ReadFrame(pair.reader, PushSingleReceiverRead(2), record, nullptr), 0);
        EXPECT_EQ(Bytes(record.body), "0123456789");
        EXPECT_EQ(record.body.GetDataPointer(), body);
        EXPECT_EQ(record.command.GetDataPointer(), command);
    }
}

// result and text are what CheckPushReply makes of the reply; the read before it must succeed in
// each row.
struct ReplyRow {
    const char* what;
    Via via;
    Cy_PushReplyFor reply;
    std::string sent;
    int32_t result;
    std::string text;
};

TEST_F(PushReaderTest, RepliesReadAndClassified)
{
    using R = Cy_PushReplyFor;
    // The same OK or NG gives a different result by the exchange it answers: 0 and -3 for Auth, 11
    // and -11 for Session. HEAD with NG gives -2 after AUTH and after a request alike, while
    // another command answering a request gives 0. The text is what follows \x11, and "ok" in
    // small letters counts as OK.
    const std::vector<ReplyRow> rows = {
        {"HEAD NG after AUTH", Via::Auth, R::Auth, "\x30\x30\x30\x30\x30\x38\x48\x45\x41\x44\x4E\x47\x11\xFF"s, -2, ""},
        {"HEAD NG after a request", Via::Control, R::Control, "000008HEADNG\x11\xFF"s, -2, ""},
        {"OK and one byte", Via::Auth, R::Auth, "000008AUTHOK\x11\xFF"s, 0, ""},
        {"OK with a text", Via::Auth, R::Auth, "000012AUTHok\x11sess\xFF"s, 0, "sess"},
        {"refused", Via::Auth, R::Auth, "000011AUTHNG\x11" "bad\xFF"s, -3, "bad"},
        {"SESS accepted", Via::Auth, R::Session, "000010SESSOK\x11S2\xFF"s, 11, "S2"},
        {"SESS refused", Via::Auth, R::Session, "000010SESSNG\x11no\xFF"s, -11, "no"},
        {"any reply to a request", Via::Control, R::Control, "000008ADDFOK\x11\xFF"s, 0, ""},
    };
    for (const ReplyRow& row : rows) {
        SCOPED_TRACE(row.what);
        PushSocketPair pair;
        ASSERT_TRUE(pair.Send(row.sent));
        PushFrameRecord record;
        Cy_XString text;
        // A refusal is still a well-formed frame, so the read returns 0 and the refusal shows up
        // only in the check that follows.
        ASSERT_EQ(ReadFrame(pair.reader, VariantOf(row.via, 2), record, nullptr), 0);
        EXPECT_EQ(CheckPushReply(row.reply, record, text), row.result);
        EXPECT_EQ(Text(text), row.text);
    }
}

// read is the result of the read and result that of the check on the raw bytes. When read is not 0
// the check is skipped, and result and text go unused.
struct DataReplyRow {
    const char* what;
    std::string sent;
    bool closes;
    int32_t read;
    std::string raw;
    int32_t result;  // of the "REQD" check
    std::string text;
};

TEST_F(PushReaderTest, DataRequestReplyIsThirteenBytes)
{
    // The shortest reply is 6 digits and 7 bytes, 13 in all. A reason makes it longer, and the
    // length then decides: "000011" brings in "\x11why" as well. The terminator is dropped from
    // raw. A close after nine bytes still reads as 0 with what arrived, and the check turns it
    // into -1; a close within the digits fails the read with -5.
    const std::vector<DataReplyRow> rows = {
        {"accepted", "000007REQDOK\xFF"s, false, 0, "000007REQDOK", 12, ""},
        {"refused with a reason", "000011REQDNG\x11why\xFF"s, false, 0, "000011REQDNG\x11why", -12, "why"},
        {"closed after seven", "000007REQ", true, 0, "000007REQ", -1, ""},
        {"closed after five", "00000", true, -5, "", 0, ""},
    };
    for (const DataReplyRow& row : rows) {
        SCOPED_TRACE(row.what);
        PushSocketPair pair;
        ASSERT_TRUE(pair.Send(row.closes ? row.sent : row.sent + kNext));
        if (row.closes)
            pair.ClosePeer();
        Cy_Buffer raw;
        Cy_XString error;
        ASSERT_EQ(ReadDataRequestReply(pair.reader, 2, raw, &error), row.read);
        EXPECT_EQ(Bytes(raw), row.raw);
        if (row.read != 0) {
            // A failed read must say why, and it leaves no bytes to classify.
            EXPECT_FALSE(error.IsEmpty());
            continue;
        }
        Cy_XString text;
        // Unlike a frame record, raw still starts with the six digits, so this form of the check
        // is given the whole reply.
        EXPECT_EQ(CheckPushReply(Cy_PushReplyFor::Data, raw.GetData(), size_t(raw.GetLength()), text), row.result);
        EXPECT_EQ(Text(text), row.text);
        if (!row.closes)
            EXPECT_EQ(pair.Unread(4), kNext);
    }
}

TEST_F(PushReaderTest, DataReceiverTracesWhatItCut)
{
    PushSocketPair pair;
    // The first frame has a zero inside its body (4 + 5 + 1 = 10 bytes), the second is there for
    // the single receiver below. The literal is split after \xFF so that the next frame's digits
    // are not taken into the escape.
    ASSERT_TRUE(pair.Send("000010DATAab\0cd\xFF" "000005PINF\xFF"s));
    PushFrameRecord record;
    ASSERT_EQ(ReadFrame(pair.reader, PushDataReceiverRead(2), record, nullptr), 0);
    const std::string head = "\n=======================================================\n Time : ";
    ASSERT_EQ(m_debug.substr(0, head.size()), head);
    const size_t recv = m_debug.find("\nPUSH RecvData:");
    // The text between the heading and this mark is the time, which varies from run to run; it is
    // parsed on its own and the rest compared exactly.
    ASSERT_NE(recv, std::string::npos);
    // seconds since 1970 with a fraction
    const double when = std::stod(m_debug.substr(head.size(), recv - head.size()));
    EXPECT_NEAR(when, double(plat::UnixTimeMs()) / 1000.0, 60.0);
    // The trace shows the digits and the frame up to the zero byte, so "cd" is missing from it.
    EXPECT_EQ(m_debug.substr(recv), "\nPUSH RecvData:000010DATAab\n");

    // The single receiver cuts without tracing.
    m_debug.clear();
    // Reads the PINF frame left on the stream, which also shows that the traced read stopped at
    // its own end.
    ASSERT_EQ(ReadFrame(pair.reader, PushSingleReceiverRead(2), record, nullptr), 0);
    EXPECT_EQ(m_debug, "");
}

TEST_F(PushReaderTest, OnlyReceiversTraceAMissingTerminator)
{
    const std::string fail = "\n*******************************************************\n"
                             "\n     Last Byte Fail \n"
                             "\n*******************************************************\n";
    for (Via via : {Via::Auth, Via::Control, Via::Data, Via::Single}) {
        // The sink appends for the whole test, so without this a receiver's message would be
        // counted against the next variant.
        m_debug.clear();
        PushSocketPair pair;
        // Six bytes with X where the terminator belongs. The four variants return -6 alike and
        // differ only in whether they print the message.
        ASSERT_TRUE(pair.Send("000006ABCDEX"));
        PushFrameRecord record;
        EXPECT_EQ(ReadFrame(pair.reader, VariantOf(via, 2), record, nullptr), -6);
        EXPECT_EQ(m_debug, via == Via::Data || via == Via::Single ? fail : "") << NameOf(via);
    }
}

TEST_F(PushReaderTest, SentControlFrameTrace)
{
    Cy_Buffer frame;
    // The trace shows the length 13: ADDF (4), MKDT (4), \x11, K1 (2), \x11 and the terminator.
    ASSERT_EQ(BuildFilterFrame(frame, "MKDT", "K1", PUSH_KIND_ADD), 0);
    TracePushSend(frame);
    // The sink takes standard UTF-8: the terminator, no UTF-8 byte, shows
    // as '?'.
    EXPECT_EQ(m_debug, "\n*************************************************"
                       "\nPUSH Control SendData:000013ADDFMKDT\x11K1\x11?"
                       "\n=======================================================\n");
}

}  // namespace
