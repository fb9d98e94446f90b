// The communication manager against the scripted HTTP peer on 127.0.0.1:
// the bytes of the requests it sends, how each kind of answer is reported,
// connection reuse, the cookie exchange with the shared variables, and the
// stop operations.
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"

#include "lumbase/io/Cy_Compress.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/Comm/Cy_AuthInfoRequestDlg2.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Resource/Cy_CommonResourceItem.h"
#include "tests/doubles/Cy_TestSettingsGlobal.h"
#include "lumnet/Cy_HttpWininet.h"
#include "tests/Cy_TestPeers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using lumtest::ScriptedHttpPeer;

// The literal has its top bit set and does not fit a signed 32-bit value, so the cast is needed
// and the constant is negative. That keeps it apart from 0, which Run takes as "the request was
// queued".
constexpr int32_t kStoppedByUser = int32_t(0x8001002C);

// The length is counted from the body, so Ok("hello") announces 5 bytes. The extra text goes in
// right before the blank line that ends the head, so each header in it must bring its own CRLF;
// without it the head would run into the body.
std::string Ok(const std::string& body, const std::string& extra = "")
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extra + "\r\n" + body;
}

// Copies by length and not up to a terminator, because the gzip cases compare packed bytes that
// may contain zeros.
std::string Text(const Cy_Buffer& data)
{
    return std::string(reinterpret_cast<const char*>(data.GetData()), size_t(data.GetLength()));
}

// A null string pointer becomes an empty text, so a field that was never filled can be compared
// with "" like any other.
std::string Text(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

// The head lines of a captured request, without the request line.
std::vector<std::string> HeadLines(const std::string& request)
{
    // Walks from one CRLF to the next and stops at the blank line, so body bytes are never taken
    // for headers. For "GET / HTTP/1.1\r\nHost: a\r\n\r\n" the search starts at 14, finds the next
    // CRLF at 23 and stores "Host: a"; the one after is at 25, which is 23 + 2, and ends the loop.
    // A request without any CRLF gives an empty list.
    std::vector<std::string> lines;
    size_t at = request.find("\r\n");
    while (at != std::string::npos) {
        const size_t next = request.find("\r\n", at + 2);
        if (next == std::string::npos || next == at + 2)
            break;
        lines.push_back(request.substr(at + 2, next - at - 2));
        at = next;
    }
    return lines;
}

std::string Field(const std::string& request, const std::string& name)
{
    // The name must match exactly, including case, and the first matching line wins. The 2 stands
    // for the colon and space, both in the comparison and in the cut.
    for (const std::string& line : HeadLines(request))
        if (line.compare(0, name.size() + 2, name + ": ") == 0)
            return line.substr(name.size() + 2);
    // A marker and not an empty string, so that a missing header differs from one sent with an
    // empty value.
    return "<none>";
}

// What one transfer reported, taken the way the load manager takes it.
struct Outcome {
    // The return value of CommRequest. Any value but 0 means that nothing was collected, and then
    // events, items and data stay empty.
    int32_t requestResult = 0;
    // One entry per WaitResponse call, the last being the one that ended the loop. items grows
    // only when a call also handed out an item, so the two lists need not share indexes.
    std::vector<int32_t> events;
    std::vector<Cy_CommResItemPtr> items;
    Cy_Buffer data;
    // Null when no item came, so tests check it before they read a status from it.
    Cy_CommResItemPtr Last() const { return items.empty() ? Cy_CommResItemPtr() : items.back(); }
    int32_t Final() const { return events.empty() ? 0 : events.back(); }
};

struct Transfer {
    // The kind alone does not choose the method: with an empty body, 5 goes out as a GET, and with
    // a body the same kind goes out as a POST of application/octet-stream.
    int32_t kind = 5;
    std::string url;
    std::string body;
    std::string entityTag;
    std::string lastModified;
    std::string referer;
    Cy_VariableArray headers;
    int32_t timeout = 5;
    int32_t retry = 1;
    int32_t keepAlive = 0;
    // Queue passes the address of this field, not its value. The tests keep the Transfer alive
    // until its outcome has been collected.
    int32_t callerState = 0;
};

class CommManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_global = new Cy_TestSettingsGlobal();
        m_global->hasApplication = true;
        // Short time-outs and a single retry. The ceiling and deadline settings are absent here;
        // the test that needs them adds them to this map, which is new for each test.
        m_global->settings = {{"httptimeout", "5"}, {"httpretry", "1"}, {"proxytimeout", "5"}, {"proxyretry", "1"}};
        m_variables = new Cy_GlobalVariableContext();
        m_global->context = m_variables.Get();
        // The result is the number of workers: 0 as first argument gives one, and 1 gives two. The
        // stop and keep-alive tests rely on exactly one worker, so that a second transfer has to
        // follow the first.
        ASSERT_EQ(StartCommQueue(0, -1), 1);
    }

    void TearDown() override
    {
        // The queue is emptied before the workers are stopped, so no transfer of this test is left
        // behind for the next one, which uses the same manager.
        Cy_CommManager2::GetManager().ClearQueueObjects();
        StopCommQueue(-1);
        // m_variables is declared after m_global and is therefore released first. Clearing the
        // context here leaves the global with no reference to it.
        m_global->context = nullptr;
    }

    bool StartPeer(const std::vector<std::string>& answers)
    {
        // On failure the reason goes to m_why, which the tests hand to the skip macro together
        // with the result of this call.
        std::string why;
        if (!m_peer.Start(ScriptedHttpPeer::Script(answers), why)) {
            m_why = why;
            return false;
        }
        // This makes the peer the application's origin. The cookie test depends on it: addresses
        // made by m_peer.Url share that origin, while "localhost" with the same port does not.
        m_global->SetADLUrl(m_peer.Url("/app/start.jadl").c_str());
        return true;
    }

    Cy_CommAnyResPtr Queue(const Transfer& transfer, Outcome& outcome)
    {
        Cy_CommAnyResPtr response(new Cy_CommAnyRes());
        // The owner is set before the request is queued, because HasRequest and StopRequests pick
        // transfers by this global.
        response->SetOwner(m_global.Get(), nullptr);
        Cy_RequestObjectPtr request;
        Cy_Buffer body(reinterpret_cast<const unsigned char*>(transfer.body.data()), int(transfer.body.size()));
        // The result is stored in the outcome and the response is returned either way, so a caller
        // must look at requestResult before it waits for events.
        outcome.requestResult =
            CommRequest(transfer.kind, transfer.url.c_str(), transfer.headers, 0, transfer.entityTag.c_str(),
                        transfer.lastModified.c_str(), body, response.Get(), request, transfer.referer.c_str(),
                        transfer.timeout, transfer.retry, transfer.keepAlive, &transfer.callerState);
        return response;
    }

    static void Collect(Cy_CommAnyRes* response, Outcome& outcome)
    {
        // Takes events until one is neither PROCESS nor START, so END, ERROR, CANCEL and whatever
        // a wait that runs out returns all finish the loop. The guard bounds it even if progress
        // events never cease.
        for (int guard = 0; guard < 100000; ++guard) {
            Cy_CommResItemPtr item;
            const int32_t event = response->WaitResponse(20000, item);
            outcome.events.push_back(event);
            if (item)
                outcome.items.push_back(item);
            if (event != CY_RESPONSE_PROCESS && event != CY_RESPONSE_START)
                break;
        }
        // Read only after the last event, when all the parts of the body have been received.
        response->GetAllData(outcome.data);
    }

    Outcome Run(const Transfer& transfer)
    {
        Outcome outcome;
        Cy_CommAnyResPtr response = Queue(transfer, outcome);
        // A refused request has no events to wait for. Skipping Collect leaves the event list
        // empty, and Final() then returns 0.
        if (outcome.requestResult == 0)
            Collect(response.Get(), outcome);
        return outcome;
    }

    ScriptedHttpPeer m_peer;
    std::string m_why;
    Cy_ObjectPtrT<Cy_TestSettingsGlobal> m_global;
    Cy_ObjectPtrT<Cy_GlobalVariableContext> m_variables;
};

TEST_F(CommManagerTest, GetSendsTheEngineHeadersInOrderAfterHost)
{
    LUM_SKIP_WITHOUT_PEER(StartPeer({ScriptedHttpPeer::Answer(Ok("hello"))}), m_why);
    Transfer transfer;
    transfer.url = m_peer.Url("/app/form.jfdl");
    transfer.referer = "http://127.0.0.1/app/start.jadl";
    transfer.entityTag = "\"v1\"";
    transfer.lastModified = "Wed, 21 Oct 2026 07:28:00 GMT";
    const Outcome outcome = Run(transfer);

    ASSERT_EQ(outcome.Final(), CY_RESPONSE_END);
    EXPECT_EQ(Text(outcome.data), "hello");
    const std::string request = m_peer.Request(0);
    // The 21 characters cover the method, the path and the start of "HTTP", which proves that
    // nothing follows the path; the protocol version is left open.
    EXPECT_EQ(request.compare(0, 21, "GET /app/form.jfdl HT"), 0) << request;
    const std::vector<std::string> lines = HeadLines(request);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].compare(0, 6, "Host: "), 0) << request;
    const std::vector<std::string> wanted = {"Accept: */*",
                                             "Cache-Control: no-cache",
                                             "Accept-Encoding: gzip, deflate",
                                             "Referer: http://127.0.0.1/app/start.jadl",
                                             "User-Agent: " + Text(m_global->GetUserAgent()),
                                             "If-None-Match: \"v1\"",
                                             "If-Modified-Since: Wed, 21 Oct 2026 07:28:00 GMT"};
    size_t from = 1;
    // Checks for a subsequence: other headers may stand between the wanted ones, but each search
    // starts behind the previous match. If Referer came before Accept-Encoding, the search for
    // Referer would run off the end and fail.
    for (const std::string& line : wanted) {
        size_t at = from;
        while (at < lines.size() && lines[at] != line)
            ++at;
        ASSERT_LT(at, lines.size()) << "missing or out of order: " << line << "\n" << request;
        from = at + 1;
    }
}

TEST_F(CommManagerTest, ABodyGoesAsPostWithTheContentTypeOfItsKind)
{
    struct Case {
        int32_t kind;
        const char* type;
    };
    // Kind 5 is in the table although it is the kind of the plain GET tests: the body is what
    // turns it into a POST.
    const Case cases[] = {{3, "text/xml; charset=UTF-8"},
                          {4, "text/xml; charset=UTF-8"},
                          {8, "application/octet-stream"},
                          {5, "application/octet-stream"},
                          {17, "application/octet-stream"}};
    std::vector<std::string> answers;
    for (size_t i = 0; i < std::size(cases); ++i)
        answers.push_back(ScriptedHttpPeer::Answer(Ok("ok")));
    LUM_SKIP_WITHOUT_PEER(StartPeer(answers), m_why);
    int index = 0;
    for (const Case& c : cases) {
        Transfer transfer;
        transfer.kind = c.kind;
        transfer.url = m_peer.Url("/svc");
        transfer.body = "<in>body</in>";
        const Outcome outcome = Run(transfer);
        EXPECT_EQ(outcome.Final(), CY_RESPONSE_END) << c.kind;
        // Each transfer is finished before the next one is queued, so the n-th captured request
        // belongs to the n-th case.
        const std::string request = m_peer.Request(index++);
        EXPECT_EQ(request.compare(0, 10, "POST /svc "), 0) << request;
        EXPECT_EQ(Field(request, "Content-Type"), c.type) << c.kind;
        // The body has 13 characters, and comparing the tail of the request shows that it went out
        // unchanged with nothing after it.
        EXPECT_EQ(request.substr(request.size() - 13), "<in>body</in>") << c.kind;
    }
}

TEST_F(CommManagerTest, AnUploadGoesAsMultipartFormData)
{
    LUM_SKIP_WITHOUT_PEER(StartPeer({ScriptedHttpPeer::Answer(Ok("stored"))}), m_why);
    lumtest::TempDir dir;
    ASSERT_TRUE(dir.Write("a.txt", "file content"));
    Transfer transfer;
    transfer.kind = 9;
    transfer.url = m_peer.Url("/upload");
    // For this kind the body is not sent as it stands: it is a list of file paths, each closed by
    // a semicolon, and the contents of the files are what travels.
    transfer.body = dir.File("a.txt") + ";";
    const Outcome outcome = Run(transfer);
    EXPECT_EQ(outcome.Final(), CY_RESPONSE_END);
    EXPECT_EQ(Text(outcome.data), "stored");
    const std::string request = m_peer.Request(0);
    EXPECT_EQ(request.compare(0, 13, "POST /upload "), 0) << request;
    const std::string type = Field(request, "Content-Type");
    // The prefix up to and including "boundary=" is 30 characters long, so the boundary itself
    // starts at offset 30. It is taken from the header because the body has to use the same one.
    ASSERT_EQ(type.compare(0, 30, "multipart/form-data; boundary="), 0) << type;
    const std::string boundary = type.substr(30);
    EXPECT_FALSE(boundary.empty());
    EXPECT_NE(request.find("--" + boundary), std::string::npos);
    EXPECT_NE(request.find("file content"), std::string::npos);
    // The transfer size covers the whole multipart body with its delimiters and part headers, not
    // just the 12 bytes of the file.
    EXPECT_EQ(m_global->GetTransferSize(), std::stoi(Field(request, "Content-Length")));
}

// One answer sent in parts, each after its delay in seconds.
std::string Parts(const std::vector<std::pair<std::string, double>>& parts, bool close = false)
{
    // Each part is first encoded as an answer of its own; the text between its first '[' and last
    // ']' is then lifted into one common list. Searching from both ends keeps brackets that occur
    // inside the encoded bytes.
    std::string joined;
    for (const auto& [bytes, delay] : parts) {
        const std::string one = ScriptedHttpPeer::Answer(bytes, false, delay);
        const size_t open = one.find('[') + 1;
        joined += (joined.empty() ? "" : ", ") + one.substr(open, one.rfind(']') - open);
    }
    return "{\"parts\": [" + joined + "], \"close\": " + (close ? "true" : "false") + "}";
}

std::string Gzip(const std::string& text)
{
    Cy_Compress compressor;
    Cy_Buffer packed;
    const Cy_Buffer plain(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    // EXPECT and not ASSERT, since the fatal form returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_GE(compressor.EncodeGzip(plain, packed, 6), 0);
    return Text(packed);
}

TEST_F(CommManagerTest, EachKindOfAnswerIsReportedWithItsStatusAndEvent)
{
    const std::string zipped = Gzip("compressed body");
    struct Case {
        const char* name;
        std::string answer;
        int32_t event;
        int32_t status;
        std::string data;  // GetAllData after the end
        std::string location;
    };
    // The gzip case expects the packed bytes back: the manager reports the encoding and leaves the
    // unpacking to its caller. A 304 counts as a normal end, while a 302 ends as an error that
    // carries its target in m_location instead of being followed.
    const std::vector<Case> cases = {
        {"plain", ScriptedHttpPeer::Answer(Ok("hello world")), CY_RESPONSE_END, 200, "hello world", ""},
        {"gzip", ScriptedHttpPeer::Answer(Ok(zipped, "Content-Encoding: gzip\r\n")), CY_RESPONSE_END, 200, zipped,
         ""},
        {"304",
         ScriptedHttpPeer::Answer("HTTP/1.1 304 Not Modified\r\nEtag: \"server\"\r\nContent-Length: 0\r\n\r\n"),
         CY_RESPONSE_END, 304, "", ""},
        {"302",
         ScriptedHttpPeer::Answer("HTTP/1.1 302 Found\r\nLocation: lumetra://elsewhere/start\r\n"
                                  "Content-Length: 0\r\n\r\n"),
         CY_RESPONSE_ERROR, 302, "", "lumetra://elsewhere/start"},
        {"404", ScriptedHttpPeer::Answer("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone"),
         CY_RESPONSE_ERROR, 404, "", ""},
        {"500", ScriptedHttpPeer::Answer("HTTP/1.1 500 Boom\r\nContent-Length: 0\r\n\r\n"), CY_RESPONSE_ERROR,
         500, "", ""},
    };
    std::vector<std::string> answers;
    for (const Case& c : cases)
        answers.push_back(c.answer);
    LUM_SKIP_WITHOUT_PEER(StartPeer(answers), m_why);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transfer transfer;
        transfer.url = m_peer.Url("/res");
        transfer.entityTag = "\"mine\"";
        transfer.lastModified = "Mon, 01 Jun 2026 00:00:00 GMT";
        const Outcome outcome = Run(transfer);
        ASSERT_EQ(outcome.Final(), c.event);
        const Cy_CommResItemPtr last = outcome.Last();
        ASSERT_TRUE(last);
        EXPECT_EQ(last->m_status, c.status);
        // Data is compared only after a normal end, so the "gone" in the 404 answer is not checked
        // at all.
        if (c.event == CY_RESPONSE_END) {
            EXPECT_EQ(Text(outcome.data), c.data);
        }
        EXPECT_EQ(Text(last->m_location), c.location);
        // The peer answers with the Etag "server", while the request carried "mine". Finding
        // "mine" here shows that the value of the request is kept and the one in the answer
        // ignored.
        if (c.status == 304) {
            // Not modified: the validators the request carried.
            EXPECT_EQ(Text(last->m_entityTag), "\"mine\"");
            EXPECT_EQ(Text(last->m_lastModified), "Mon, 01 Jun 2026 00:00:00 GMT");
        }
        if (c.status == 200) {
            EXPECT_EQ(Text(last->m_contentEncoding), std::string(c.name) == "gzip" ? "gzip" : "");
        }
    }
    // Six cases and six requests: neither the redirect nor the error answers led to a second
    // attempt.
    EXPECT_EQ(m_peer.RequestCount(), int(cases.size()));
}

TEST_F(CommManagerTest, EveryChunkOfAChunkedAnswerHasTheOpenLengthFlag)
{
    // Three parts sent apart, so that they arrive as separate reads.
    const std::string script =
        Parts({{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nEtag: \"c1\"\r\n\r\n5\r\nfirst\r\n", 0.0},
               {"6\r\nsecond\r\n", 0.2},
               {"5\r\nthird\r\n0\r\n\r\n", 0.2}});
    LUM_SKIP_WITHOUT_PEER(StartPeer({script}), m_why);
    Transfer transfer;
    transfer.url = m_peer.Url("/stream");
    const Outcome outcome = Run(transfer);
    ASSERT_EQ(outcome.Final(), CY_RESPONSE_END);
    EXPECT_EQ(Text(outcome.data), "firstsecondthird");
    int chunks = 0;
    // The last item belongs to the end event and is left out by the i + 1 bound; everything before
    // it must be a piece of the body.
    for (size_t i = 0; i + 1 < outcome.items.size(); ++i) {
        EXPECT_EQ(outcome.items[i]->m_responseType.load(), CY_RESPONSE_PROCESS);
        EXPECT_EQ(outcome.items[i]->m_openLength, 1) << i;
        ++chunks;
    }
    // Two and not three, because the network may still merge two of the parts into one read. One
    // chunk alone would mean that the body was held back until the end.
    EXPECT_GE(chunks, 2);
    EXPECT_EQ(Text(outcome.Last()->m_entityTag), "\"c1\"");
    EXPECT_EQ(outcome.Last()->m_status, 200);
}

// What WaitResponse would give next without waiting: each received item in
// turn once the transfer has ended, then nothing.
TEST_F(CommManagerTest, PeekingShowsTheNextEventThatHasComeWithoutTakingIt)
{
    LUM_SKIP_WITHOUT_PEER(StartPeer({ScriptedHttpPeer::Answer(Ok("hello"))}), m_why);
    Transfer transfer;
    transfer.url = m_peer.Url("/app/form.jfdl");
    Outcome outcome;
    Cy_CommAnyResPtr response = Queue(transfer, outcome);
    ASSERT_EQ(outcome.requestResult, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // GetLastEvent only looks and takes nothing, so both items are still queued when the loop
    // ends. The deadline keeps a transfer that never finishes from hanging the test.
    while (response->GetLastEvent() != CY_RESPONSE_END && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_EQ(response->GetLastEvent(), CY_RESPONSE_END);
    // Each event is peeked and then taken. If peeking consumed anything, the wait that follows
    // would return the next event instead of the same one.
    for (int32_t expected : {CY_RESPONSE_PROCESS, CY_RESPONSE_END}) {
        EXPECT_EQ(response->PeekNextEvent(), expected);
        Cy_CommResItemPtr item;
        EXPECT_EQ(response->WaitResponse(1000, item), expected);
    }
    EXPECT_EQ(response->PeekNextEvent(), 0);
}

TEST_F(CommManagerTest, FailuresWithoutAGoodAnswer)
{
    const std::string empty = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        int32_t kind;
        std::string body;
        int32_t timeout;
        // The two retry paths count differently. The empty GET runs with 2 and makes two requests
        // in all, whereas the slow GET runs with 1 and also makes two, one try and one repeat.
        int32_t retry;
        int32_t event;
        // A value of -1 means that no exact status is demanded, only that it is not 200, although
        // the head of the dropped answer said 200.
        int32_t status;
        int requests;
    };
    const std::vector<Case> cases = {
        // An empty answer to a GET is fetched again, then reported as 204.
        {"empty get", {ScriptedHttpPeer::Answer(empty), ScriptedHttpPeer::Answer(empty)}, 5, "", 5, 2,
         CY_RESPONSE_ERROR, 204, 2},
        // An empty answer to a POST is not sent again (the server may have
        // acted on it), but it is no answer either: 204 at once.
        {"empty post", {ScriptedHttpPeer::Answer(empty)}, 8, "data", 5, 3, CY_RESPONSE_ERROR, 204, 1},
        {"empty chunked post",
         {ScriptedHttpPeer::Answer("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n")}, 3,
         "<in/>", 5, 3, CY_RESPONSE_ERROR, 204, 1},
        // No head within the time-out, twice: the connection tries once
        // more (the retry count) before it gives up.
        {"slow",
         {ScriptedHttpPeer::Answer(Ok("late"), false, 3.0), ScriptedHttpPeer::Answer(Ok("late"), false, 3.0)},
         5, "", 1, 1, CY_RESPONSE_ERROR, 408, 2},
        // A POST that times out is not sent again.
        {"slow post", {ScriptedHttpPeer::Answer(Ok("late"), false, 3.0)}, 8, "data", 1, 3, CY_RESPONSE_ERROR, 408, 1},
        // The connection drops in the middle of the body.
        {"dropped",
         {ScriptedHttpPeer::Answer("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly ten b", true)},
         5, "", 5, 1, CY_RESPONSE_ERROR, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case has a peer of its own, so RequestCount starts from zero and counts only the
        // attempts of that case.
        ScriptedHttpPeer peer;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script(c.answers), why), why);
        Transfer transfer;
        transfer.kind = c.kind;
        transfer.url = peer.Url("/x");
        transfer.body = c.body;
        transfer.timeout = c.timeout;
        transfer.retry = c.retry;
        const Outcome outcome = Run(transfer);
        ASSERT_EQ(outcome.Final(), c.event);
        ASSERT_TRUE(outcome.Last());
        if (c.status >= 0) {
            EXPECT_EQ(outcome.Last()->m_status, c.status);
        } else {
            EXPECT_NE(outcome.Last()->m_status, 200);
        }
        EXPECT_EQ(peer.RequestCount(), c.requests);
    }
}

// A transfer is bounded as a whole, whatever each wait sees: a body that
// never ends stops at the ceiling of its kind (the application's
// "httptransferlimit", in MiB) with 223, and one that drips a byte at a
// time stops at the deadline of the whole exchange ("httptransfertime", in
// seconds) as a time-out, though no wait ever runs out of its time-out.
TEST_F(CommManagerTest, ATransferStopsAtItsCeilingOrItsDeadline)
{
    constexpr int64_t kMiB = 1 << 20;
    // 64 KiB is 65536 bytes, or 10000 in hexadecimal, which is the size line the chunked case
    // writes before each piece. The two must change together or the chunk framing breaks.
    const std::string piece(64 << 10, 'x');
    // 80 bytes at 0.05 seconds each take about four seconds, well past the one-second deadline,
    // while each gap stays far below the five-second time-out of a single wait. Only the deadline
    // of the whole exchange can end this case.
    std::vector<std::pair<std::string, double>> drip{{"HTTP/1.1 200 OK\r\nContent-Length: 80\r\n\r\n", 0}};
    for (int i = 0; i < 80; ++i)
        drip.emplace_back("d", 0.05);  // four seconds in all
    struct Case {
        const char* name;
        std::string answer;
        int32_t status;
    };
    // The three large cases differ in how the end of the body is marked: by closing, by chunks, or
    // by a length. The announced 4194304 bytes are four times the ceiling of 1 MiB.
    const std::vector<Case> cases = {
        {"endless", ScriptedHttpPeer::Endless("HTTP/1.1 200 OK\r\n\r\n", piece, 64), 223},
        {"endless chunked",
         ScriptedHttpPeer::Endless("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                                   "10000\r\n" + piece + "\r\n", 64),
         223},
        {"announced beyond the ceiling",
         ScriptedHttpPeer::Endless("HTTP/1.1 200 OK\r\nContent-Length: 4194304\r\n\r\n", piece, 64), 223},
        {"dripping", ScriptedHttpPeer::Parts(drip), 408},
    };
    m_global->settings["httptransferlimit"] = "1";
    m_global->settings["httptransfertime"] = "1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHttpPeer peer;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({c.answer}), why), why);
        Transfer transfer;
        transfer.url = peer.Url("/big");
        const Outcome outcome = Run(transfer);
        ASSERT_EQ(outcome.Final(), CY_RESPONSE_ERROR);
        EXPECT_EQ(outcome.Last()->m_status, c.status);
        int64_t received = 0;
        // Only body pieces are summed. The total may reach the ceiling but not pass it, so the
        // piece that would cross it must not be delivered whole.
        for (const Cy_CommResItemPtr& item : outcome.items)
            if (item->m_responseType.load() == CY_RESPONSE_PROCESS)
                received += item->m_data.GetLength();
        EXPECT_LE(received, kMiB);
        // These endings are final: the transfers are GETs with a retry count of 1, and still only
        // one request is made.
        EXPECT_EQ(peer.RequestCount(), 1);
    }
}

TEST_F(CommManagerTest, HttpTransfersOfOneWorkerShareAConnectionOnlyWithKeepAlive)
{
    // The server offers to keep the connection, as web servers do.
    const std::string answer = ScriptedHttpPeer::Answer(Ok("one", "Connection: keep-alive\r\n"));
    for (const int32_t keepAlive : {1, 0}) {
        SCOPED_TRACE(keepAlive);
        ScriptedHttpPeer peer;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({answer, answer}), why), why);
        // The transfers run one after the other on the single worker started in SetUp, so the
        // second could reuse the connection of the first in both rounds. The flag alone makes the
        // difference.
        for (int i = 0; i < 2; ++i) {
            Transfer transfer;
            transfer.url = peer.Url("/k");
            transfer.keepAlive = keepAlive;
            EXPECT_EQ(Run(transfer).Final(), CY_RESPONSE_END);
        }
        ASSERT_EQ(peer.RequestCount(), 2);
        // Compares two truth values: with keepAlive 1 the connection numbers must be equal, and
        // with 0 they must differ.
        EXPECT_EQ(peer.RequestConnection(0) == peer.RequestConnection(1), keepAlive == 1);
        EXPECT_EQ(Field(peer.Request(0), "Connection"), keepAlive ? "Keep-Alive" : "Close");
    }
}

TEST_F(CommManagerTest, SharedVariablesTravelAsCookiesOnlyWithTheApplicationsOrigin)
{
    // Both answers set the same cookie, so the different results below come from the origin of the
    // request and not from what the server sent.
    const std::string answer = ScriptedHttpPeer::Answer(Ok("c", "Set-Cookie: sid=fromserver; Path=/\r\n"));
    LUM_SKIP_WITHOUT_PEER(StartPeer({answer, answer}), m_why);
    ASSERT_GE(m_variables->SetVariable("sid", Cy_XString("local"), 1), -1);
    auto sid = [this] {
        Cy_Variant value;
        m_variables->GetVariable("sid", value, 0);
        return Text(value.ToString());
    };
    ASSERT_EQ(sid(), "local");

    // Another origin (same server, another host name): nothing goes out,
    // nothing comes back into the variables.
    Transfer foreign;
    // The foreign request goes first, while the variable still holds "local". Had its answer been
    // stored, the second request would carry "fromserver".
    foreign.url = "http://localhost:" + std::to_string(m_peer.Port()) + "/other";
    ASSERT_EQ(Run(foreign).Final(), CY_RESPONSE_END);
    EXPECT_EQ(Field(m_peer.Request(0), "Cookie"), "<none>");
    EXPECT_EQ(sid(), "local");

    Transfer own;
    own.url = m_peer.Url("/app/data");
    ASSERT_EQ(Run(own).Final(), CY_RESPONSE_END);
    EXPECT_EQ(Field(m_peer.Request(1), "Cookie").rfind("sid=local", 0), 0u);
    EXPECT_EQ(sid(), "fromserver");
}

TEST_F(CommManagerTest, ACancelledCallerQueuesNothing)
{
    LUM_SKIP_WITHOUT_PEER(StartPeer({ScriptedHttpPeer::Answer(Ok("never"))}), m_why);
    Transfer transfer;
    transfer.url = m_peer.Url("/x");
    // The state is already cancelled when CommRequest reads it, so the call must refuse the
    // request before anything reaches the queue or the peer.
    transfer.callerState = CY_RESPONSE_CANCEL;
    const Outcome outcome = Run(transfer);
    EXPECT_EQ(outcome.requestResult, kStoppedByUser);
    EXPECT_EQ(Cy_CommManager2::GetManager().HasRequest(m_global.Get(), nullptr, -1), 0);
    EXPECT_EQ(m_peer.RequestCount(), 0);
}

TEST_F(CommManagerTest, StopRequestsCancelsPendingAndRunningTransfersOfTheGlobal)
{
    LUM_SKIP_WITHOUT_PEER(StartPeer({ScriptedHttpPeer::Answer(Ok("slow answer"), false, 1.0)}), m_why);
    Cy_CommManager2& manager = Cy_CommManager2::GetManager();
    Transfer transfer;
    transfer.url = m_peer.Url("/slow");
    Outcome running, pending;
    Cy_CommAnyResPtr first = Queue(transfer, running);
    ASSERT_FALSE(m_peer.Request(0).empty());  // the one worker has taken it
    Cy_CommAnyResPtr second = Queue(transfer, pending);
    EXPECT_EQ(manager.HasRequest(m_global.Get(), nullptr, 1), 1);

    // A second global that owns no transfers: stopping its requests must succeed and leave those
    // of m_global alone, as the repeated HasRequest shows.
    Cy_ObjectPtrT<Cy_TestSettingsGlobal> other(new Cy_TestSettingsGlobal());
    EXPECT_EQ(manager.HasRequest(other.Get(), nullptr, 1), 0);
    EXPECT_EQ(manager.StopRequests(other.Get(), nullptr, 1), 0);
    EXPECT_EQ(manager.HasRequest(m_global.Get(), nullptr, 1), 1);

    EXPECT_EQ(manager.StopRequests(m_global.Get(), nullptr, 1), 0);
    EXPECT_EQ(manager.HasRequest(m_global.Get(), nullptr, 1), 0);
    Collect(second.Get(), pending);
    // The whole list is compared, since a transfer that never left the queue may report nothing
    // but the cancel. For the running one only the last event is fixed.
    EXPECT_EQ(pending.events, std::vector<int32_t>{CY_RESPONSE_CANCEL});
    Collect(first.Get(), running);
    EXPECT_EQ(running.Final(), CY_RESPONSE_CANCEL);
    // The peer saw only the running transfer; the pending one was dropped before a worker could
    // send it.
    EXPECT_EQ(m_peer.RequestCount(), 1);
}

TEST_F(CommManagerTest, StoppingAnOwnersRequestCancelsOnlyTheTransferItServes)
{
    LUM_SKIP_WITHOUT_PEER(StartPeer({ScriptedHttpPeer::Answer(Ok("slow answer"), false, 1.0),
                                     ScriptedHttpPeer::Answer(Ok("slow answer"), false, 1.0)}),
                          m_why);
    // SetUp has started a single worker, so that queue is stopped before one with two is started.
    // With one worker the second request would not reach the peer while the first is still being
    // served.
    StopCommQueue(-1);
    ASSERT_EQ(StartCommQueue(1, -1), 2);  // two workers: both transfers run at once

    Cy_ObjectPtr owner(new Cy_Object());
    Cy_ObjectPtrT<Cy_CommonResourceItem> item(new Cy_CommonResourceItem());
    item->SetOwnerObject(owner.Get());
    Transfer transfer;
    transfer.url = m_peer.Url("/slow");
    Outcome owned, other;
    Cy_CommAnyResPtr ownedResponse = Queue(transfer, owned);
    // The link from response to item to owner is the only difference between the two transfers,
    // and it is how Stop tells them apart. It has to be in place before Stop is called.
    ownedResponse->SetTargetObject(item.Get());
    Cy_CommAnyResPtr otherResponse = Queue(transfer, other);
    ASSERT_FALSE(m_peer.Request(1).empty());  // both workers are waiting on the peer

    EXPECT_EQ(CyGetApp()->Stop(m_global.Get(), nullptr, owner.Get()), 0);
    Collect(ownedResponse.Get(), owned);
    EXPECT_EQ(owned.Final(), CY_RESPONSE_CANCEL);
    Collect(otherResponse.Get(), other);
    // The other transfer has the same global and address, so a stop that matched on those would
    // have cancelled it as well.
    EXPECT_EQ(other.Final(), CY_RESPONSE_END);
    EXPECT_EQ(Text(other.data), "slow answer");
}

TEST_F(CommManagerTest, SecureTransfersNeverShareAConnection)
{
    lumtest::TestCertificates certificates;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(certificates.Make(why), why);
    lumtest::TempDir root;
    ASSERT_TRUE(root.Write("index.txt", "secure hello"));
    lumtest::NginxPeer nginx;
    lumtest::NginxPeer::Options options;
    options.root = root.Path();
    options.certificate = certificates.goodCertificate;
    options.key = certificates.goodKey;
    LUM_SKIP_WITHOUT_PEER(nginx.Start(options, why), why);
    // The certificate store is set through a static call and outlives the test. The destructor
    // resets it on every way out, including the early return of a failed ASSERT, so later tests do
    // not inherit this authority.
    struct TrustedForTheTest {
        explicit TrustedForTheTest(const std::string& ca) { Cy_HttpWininet::SetCertificateStore(ca, ""); }
        ~TrustedForTheTest() { Cy_HttpWininet::SetCertificateStore("", ""); }
    } trusted(certificates.caCertificate);

    for (int i = 0; i < 2; ++i) {
        Transfer transfer;
        transfer.url = "https://localhost:" + std::to_string(nginx.Port()) + "/index.txt";
        // Keep-alive is requested on purpose: over plain HTTP the same flag makes two transfers
        // share a connection, so separate connections here are due to the secure scheme.
        transfer.keepAlive = 1;
        const Outcome outcome = Run(transfer);
        ASSERT_EQ(outcome.Final(), CY_RESPONSE_END);
        EXPECT_EQ(Text(outcome.data), "secure hello");
    }
    // One line per request: "connection status request".
    const std::string log = nginx.WaitForAccessLog(2);
    // If the log has no line break, find returns npos and adding 1 wraps to 0. The check on the
    // next line catches that before the second line is cut out.
    const size_t second = log.find('\n') + 1;
    ASSERT_GT(second, 0u);
    // The connection number is the text before the first space of a line; it is compared as text,
    // since only equality matters.
    const std::string first = log.substr(0, log.find(' '));
    const std::string next = log.substr(second, log.find(' ', second) - second);
    EXPECT_NE(first, next) << log;
}
}  // namespace
