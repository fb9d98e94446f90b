// The media player control through the class registry, on clips made here
// with GStreamer: it opens a file, reports the clip's duration (against
// gst-discoverer-1.0) and size, draws the red frame into its window's
// image, reports its play states and seeks through its connection point
// on the UI thread, and ends what it refuses or cannot decode in
// MediaError.
#include "PlayerControl_p.h"
#include "PlayerTypeLib_p.h"

#include "platform/com/ClassRegistry.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gst/gst.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <atomic>
#include <functional>
#include <iterator>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// GStreamer's HTTP source loads libsoup at run time: its libraries'
// constructors keep GLib blocks for the life of the process, and the last
// reference to its shared session, dropped with the bus message that
// carried it, hands the session to a thread that is gone by the exit. Both
// stay in the libraries; full stacks let the suppressions see where a
// block came from.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dl_init\nleak:gst_structure_free\n";
}
extern "C" const char* __asan_default_options()
{
    // The fast unwinder follows frame pointers and stops short in libraries built without them;
    // the slow one reads the unwind tables and gets whole stacks.
    return "fast_unwind_on_malloc=0";
}

namespace {

using namespace plat::media;
namespace fs = std::filesystem;

// An event the control fired: its id and its arguments in script order.
struct Fired {
    DISPID id;
    // Integer and floating arguments alike, so that one list serves both PlayStateChange and
    // PositionChange.
    std::vector<double> numbers;
    // Filled only when an argument is an object that answers IWMPMedia, as in MediaError;
    // otherwise empty.
    std::u16string mediaUrl;
};

// Records what the control fires. It is a member of the fixture, so Release only counts down and
// deletes nothing; TearDown reads the count to see whether the control let go of it.
class EventSink final : public IDispatch {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        // The event interface's own id is refused as well, so the control has to make do with a
        // sink that is a plain IDispatch.
        if (iid != IID_IUnknown && iid != IID_IDispatch)
            return E_NOINTERFACE;
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++count; }
    ULONG Release() override { return --count; }
    HRESULT GetTypeInfoCount(UINT* n) override
    {
        *n = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override
    {
        Fired fired {id, {}, {}};
        // IDispatch passes arguments last first, so the loop runs from the end to restore script
        // order: PositionChange(0.0, 1.5) arrives as rgvarg[0] = 1.5 and rgvarg[1] = 0.0 and is
        // kept as {0.0, 1.5}. Testing before the decrement also makes it right for no arguments,
        // where an unsigned i must not go below 0.
        for (UINT i = params->cArgs; i-- > 0;) {
            const VARIANT& arg = params->rgvarg[i];
            if (arg.vt == VT_I4)
                fired.numbers.push_back(arg.lVal);
            else if (arg.vt == VT_R8)
                fired.numbers.push_back(arg.dblVal);
            else if (arg.vt == VT_DISPATCH && arg.pdispVal) {
                IWMPMedia* media = nullptr;
                // The event's argument is borrowed, but this query adds a reference of its own,
                // which the Release below gives back. The address is copied out first, because the
                // item may not live past the event.
                if (SUCCEEDED(arg.pdispVal->QueryInterface(IID_IWMPMedia, reinterpret_cast<void**>(&media)))) {
                    BSTR url = nullptr;
                    media->get_sourceURL(&url);
                    fired.mediaUrl.assign(url, SysStringLen(url));
                    SysFreeString(url);
                    media->Release();
                }
            }
        }
        // The list has no lock. It relies on events being fired on the test's own thread, either
        // inside a call such as put_URL or while WaitFor dispatches messages.
        events.push_back(fired);
        return S_OK;
    }

    std::vector<int32_t> States() const
    {
        std::vector<int32_t> out;
        // The order of firing is kept, so tests can compare the whole run of states. A state
        // change without a number would make at(0) throw instead of passing unseen.
        for (const Fired& fired : events)
            if (fired.id == DISPID_WMPCOREEVENT_PLAYSTATECHANGE)
                out.push_back(int32_t(fired.numbers.at(0)));
        return out;
    }
    int Count(DISPID id) const
    {
        int n = 0;
        for (const Fired& fired : events)
            n += fired.id == id;
        return n;
    }

    // Starts at 1 for the fixture's own reference, which is never released; TearDown expects to
    // find exactly this value again.
    ULONG count = 1;
    std::vector<Fired> events;
};

// Allows the addresses whose text starts with one of its prefixes, and
// records what it was asked.
class PrefixPolicy final : public IHostUrlPolicy {
public:
    explicit PrefixPolicy(std::vector<std::u16string> allowed) : prefixes(std::move(allowed)) {}
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IHostUrlPolicy)
            return E_NOINTERFACE;
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++count; }
    ULONG Release() override { return --count; }
    HRESULT AllowUrl(const char16_t* url) override
    {
        // Noted before the decision, so refused addresses are in the list too and a test can tell
        // a refusal by the policy from one made without asking it.
        asked.emplace_back(url);
        for (const std::u16string& prefix : prefixes)
            if (asked.back().rfind(prefix, 0) == 0)
                return S_OK;
        // S_FALSE passes the SUCCEEDED test, so the control must compare the answer with S_OK;
        // RefusedAddressesEndInMediaError depends on that with its http and https cases.
        return S_FALSE;
    }

    ULONG count = 1;
    std::vector<std::u16string> prefixes;
    std::vector<std::u16string> asked;
};

// One unit per byte, which is right for ASCII text only.
std::u16string U16(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// The caller owns the string and frees it with SysFreeString, also after passing it to the
// control.
BSTR Text(const std::u16string& text)
{
    return SysAllocStringLen(text.data(), UINT(text.size()));
}

// Makes a clip with GStreamer (the pipeline the README names), false when
// it cannot.
bool MakeClip(const std::string& path, const char* pattern, int width, int height, int frames)
{
    char description[512];
    // At the fixed 25 frames per second the frame count sets the duration: 75 frames are 3 s.
    std::snprintf(description, sizeof description,
                  "videotestsrc num-buffers=%d pattern=%s ! video/x-raw,width=%d,height=%d,framerate=25/1 ! "
                  "theoraenc ! oggmux ! filesink location=\"%s\"",
                  frames, pattern, width, height, path.c_str());
    GstElement* pipeline = gst_parse_launch(description, nullptr);
    if (!pipeline)
        return false;
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* done = gst_bus_timed_pop_filtered(bus, 60 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    // A null message means that 60 s went by without an end or an error, and counts as a failure
    // like an error does.
    const bool ok = done && GST_MESSAGE_TYPE(done) == GST_MESSAGE_EOS;
    if (done)
        gst_message_unref(done);
    gst_object_unref(bus);
    // The pipeline must be back in the NULL state before it is freed; this also closes the file
    // that filesink wrote.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return ok;
}

// gst-discoverer-1.0's duration of a file in seconds, -1 when it tells none.
double DiscoveredDuration(const std::string& path)
{
    gchar* out = nullptr;
    gint status = -1;
    const gchar* argv[] = {"gst-discoverer-1.0", path.c_str(), nullptr};
    if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out,
                      nullptr, &status, nullptr))
        return -1;
    const std::string text = out ? out : "";
    g_free(out);
    const size_t at = text.find("Duration: ");
    int hours = 0, minutes = 0;
    double seconds = 0;
    // All three numbers must be read. "Duration: 0:00:03.000000000" gives 0, 0 and 3.0, and so 3
    // s.
    if (at == std::string::npos || std::sscanf(text.c_str() + at, "Duration: %d:%d:%lf", &hours, &minutes, &seconds) != 3)
        return -1;
    return hours * 3600 + minutes * 60 + seconds;
}

// A loopback HTTP server on a thread of its own: "/clip.ogg" answers the
// file, "/moved" a redirect to "/clip.ogg", anything else 404.
class ClipServer {
public:
    // The port is left at 0 in the address, so the system picks a free one and getsockname tells
    // which. If any step fails, port stays 0 and no thread starts, which is what the test checks
    // first.
    explicit ClipServer(const std::string& clip)
    {
        std::ifstream in(clip, std::ios::binary);
        body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 8) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    ~ClipServer()
    {
        // The order matters: Serve is the only one that adds workers, so it is joined before the
        // list is walked, and the listener is closed when nobody polls it any more.
        stopping = true;
        if (thread.joinable())
            thread.join();
        for (std::thread& worker : workers)
            worker.join();
        if (listener >= 0)
            ::close(listener);
    }
    std::u16string Url(const std::string& path) const
    {
        return U16("http://127.0.0.1:" + std::to_string(port) + path);
    }

    int port = 0;
    // Atomic, since the workers raise it while the test reads it.
    std::atomic<int> requests {0};

private:
    // Touched by the serving thread alone until the destructor has joined it, so it needs no lock.
    std::vector<std::thread> workers;

private:
    void Serve()
    {
        while (!stopping) {
            pollfd ready {listener, POLLIN, 0};
            // Waits 50 ms at most, so that the loop sees the stopping flag soon even when no
            // client comes.
            if (poll(&ready, 1, 50) <= 0)
                continue;
            const int peer = accept(listener, nullptr, nullptr);
            if (peer < 0)
                continue;
            // Each connection on its own: a demuxer asks for the clip's end
            // on a second connection while the first still streams.
            workers.emplace_back([this, peer] {
                Answer(peer);
                ::close(peer);
            });
        }
    }
    // Answers one request and returns; the caller closes the connection. It gives up without an
    // answer when the client is silent for 2 s or hangs up before its request is complete.
    void Answer(int peer)
    {
        std::string request;
        char chunk[1024];
        // A request head ends with an empty line. The size limit ends the loop for a client that
        // never sends one.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            pollfd ready {peer, POLLIN, 0};
            if (poll(&ready, 1, 2000) <= 0)
                return;
            const ssize_t got = recv(peer, chunk, sizeof chunk, 0);
            if (got <= 0)
                return;
            request.append(chunk, size_t(got));
        }
        // Counted once the reading is done, so a connection that is opened and dropped without a
        // request does not count.
        ++requests;
        std::string head;
        std::string payload;
        // The space after the path belongs to the match: without it a longer path such as
        // "/clip.ogg2" would match too.
        if (request.rfind("GET /clip.ogg ", 0) == 0) {
            // "Range: bytes=N-", as a demuxer asks when it looks for the end.
            size_t from = 0;
            const size_t range = request.find("Range: bytes=");
            // 13 is the length of "Range: bytes=". For a body of 1000 bytes and "bytes=900-" the
            // payload is the last 100 bytes and the head says "bytes 900-999/1000". A start past
            // the end is cut to the body's size, because substr throws beyond it.
            if (range != std::string::npos)
                from = std::min(body.size(), size_t(std::strtoull(request.c_str() + range + 13, nullptr, 10)));
            payload = body.substr(from);
            head = range == std::string::npos ? "HTTP/1.1 200 OK" : "HTTP/1.1 206 Partial Content";
            head += "\r\nAccept-Ranges: bytes\r\nContent-Type: video/ogg\r\nContent-Length: " +
                    std::to_string(payload.size());
            if (range != std::string::npos && !body.empty())
                head += "\r\nContent-Range: bytes " + std::to_string(from) + "-" + std::to_string(body.size() - 1) +
                        "/" + std::to_string(body.size());
        } else if (request.rfind("GET /moved ", 0) == 0) {
            // A client that followed this would come back for "/clip.ogg" and raise requests a
            // second time; the redirect test looks for exactly that.
            head = "HTTP/1.1 302 Found\r\nLocation: /clip.ogg\r\nContent-Length: 0";
        } else {
            head = "HTTP/1.1 404 Not Found\r\nContent-Length: 0";
        }
        // Closing after each answer keeps Answer simple: it never has to look for a second request
        // on the same connection.
        const std::string answer = head + "\r\nConnection: close\r\n\r\n" + payload;
        size_t sent = 0;
        while (sent < answer.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a connection
            // the player has dropped into an error result; otherwise SIGPIPE would end the whole
            // test process.
            const ssize_t n = send(peer, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += size_t(n);
        }
    }

    std::string body;
    int listener = -1;
    std::atomic<bool> stopping {false};
    std::thread thread;
};

// The clips are encoded once for the suite, while every test gets a parent window, control, event
// sink and policy of its own. SetUp wires the sink and the policy to the control, and TearDown
// undoes it and checks that no reference was left behind.
class PlayerControlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        gst_init(nullptr, nullptr);
        // The process id keeps test runs that go on side by side out of each other's folder.
        folder = fs::temp_directory_path() / ("lumplayer-" + std::to_string(getpid()));
        fs::create_directories(folder);
        redClip = (folder / "red.ogg").string();
        shortClip = (folder / "short.ogg").string();
        // The red clip lasts 75 / 25 = 3 s, long enough to seek and scan in; the green one lasts 5
        // / 25 = 0.2 s, so that the loop test reaches its end several times quickly.
        clipsMade = MakeClip(redClip, "red", 320, 240, 75) && MakeClip(shortClip, "green", 64, 48, 5);
    }
    static void TearDownTestSuite()
    {
        // With an error code given, remove_all reports a failure there instead of throwing out of
        // the teardown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void SetUp() override
    {
        // SetUpTestSuite only records the failure; it is raised here, so each test names the
        // reason instead of failing later on a missing file.
        ASSERT_TRUE(clipsMade) << "GStreamer could not make the test clip";
        plat::headless::Reset();
        plat::headless::SetBlockGrace(100);
        plat::headless::SetFailureHook([](const char*) {});
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &DefWindowProcW;
        wc.lpszClassName = u"PlayerTestParent";
        (void)RegisterClassExW(&wc);
        parent = CreateWindowExW(0, u"PlayerTestParent", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(parent, nullptr);
        // A grey form behind the video.
        const std::vector<uint32_t> grey(400 * 300, 0xFFC0C0C0u);
        ASSERT_TRUE(plat::PresentWindow(parent, RECT {0, 0, 400, 300}, grey.data(), 400 * 4, 400, 300, false));
        ASSERT_EQ(CoCreateInstance(CLSID_WindowsMediaPlayer, nullptr, CLSCTX_INPROC_SERVER, IID_IWMPPlayer4,
                                   reinterpret_cast<void**>(&player)),
                  S_OK);
        // Reaches the control's class behind the interface, for its counters and its video window.
        // TearDown releases no reference for it, so it must not be used once player is released.
        control = PlayerControl::From(player);
        ASSERT_NE(control, nullptr);
        ASSERT_EQ(player->get_controls(&controls), S_OK);
        ASSERT_EQ(player->get_settings(&settings), S_OK);
        IConnectionPointContainer* container = nullptr;
        ASSERT_EQ(player->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
        ASSERT_EQ(container->FindConnectionPoint(DIID_WMPOCXEvents, &point), S_OK);
        container->Release();
        // The control holds a reference on the sink from here on; the cookie is what Unadvise
        // needs to end it.
        ASSERT_EQ(point->Advise(&sink, &cookie), S_OK);
        IUrlPolicyClient* client = nullptr;
        ASSERT_EQ(player->QueryInterface(IID_IUrlPolicyClient, reinterpret_cast<void**>(&client)), S_OK);
        // Without this every address would be refused, as WithoutPolicyNothingOpens shows.
        client->SetUrlPolicy(&policy);
        client->Release();
    }

    void TearDown() override
    {
        // SetUp may have stopped at a failed assertion, so each pointer is tested before its
        // release.
        if (point) {
            point->Unadvise(cookie);
            point->Release();
        }
        for (IUnknown* held : {static_cast<IUnknown*>(settings), static_cast<IUnknown*>(controls),
                               static_cast<IUnknown*>(player)})
            if (held)
                held->Release();
        // Checked after the last release: by then the control must have given back what it took on
        // the sink and the policy, so only the fixture's own reference is left.
        EXPECT_EQ(sink.count, 1u) << "the control keeps its event sink";
        EXPECT_EQ(policy.count, 1u) << "the control keeps its policy";
        plat::headless::Reset();
    }

    // In place at (10, 20), 320 x 240, in the parent window.
    void Activate()
    {
        IOleObject* ole = nullptr;
        ASSERT_EQ(player->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole)), S_OK);
        // The rectangle is as large as the red clip, 330 - 10 = 320 by 260 - 20 = 240, so pixels
        // of the window can be compared with those of the clip one to one.
        const RECT at {10, 20, 330, 260};
        ASSERT_EQ(ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, parent, &at), S_OK);
        ole->Release();
        ASSERT_NE(control->VideoWindow(), nullptr);
    }

    // Returns what put_URL says at once. A failure found later, by the connection or the decoder,
    // shows only as a MediaError event, so S_OK here does not mean that the clip plays.
    HRESULT Open(const std::u16string& url)
    {
        BSTR text = Text(url);
        const HRESULT hr = player->put_URL(text);
        SysFreeString(text);
        return hr;
    }

    // Runs the UI thread's messages until done() holds, up to 20 s.
    bool WaitFor(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is tested before the first wait, so something already true returns without
        // any message. It may run many times, so it must not change what it looks at.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            // Dispatching may just have made the condition true. Waiting then could sleep on, with
            // no further message due.
            if (!done())
                WaitMessage();
        }
        return true;
    }

    int32_t PlayState()
    {
        // Starts at a value that is none of the expected states, so a getter that writes nothing
        // fails the comparison.
        int32_t state = -1;
        player->get_playState(&state);
        return state;
    }

    static inline fs::path folder;
    static inline std::string redClip;
    static inline std::string shortClip;
    static inline bool clipsMade = false;

    HWND parent = nullptr;
    IWMPPlayer4* player = nullptr;
    PlayerControl* control = nullptr;
    IWMPControls* controls = nullptr;
    IWMPSettings* settings = nullptr;
    IConnectionPoint* point = nullptr;
    DWORD cookie = 0;
    EventSink sink;
    // Local files alone: http and https addresses are refused until a test puts other prefixes
    // here.
    PrefixPolicy policy {{u"/", u"file:///"}};
};

TEST_F(PlayerControlTest, OpensClipReportsDurationSizeAndDrawsItsRedFrame)
{
    Activate();
    // With automatic start off, the clip is opened and shows its first frame but stays in state
    // 10, so there is time to look at it.
    ASSERT_EQ(settings->put_autoStart(VARIANT_FALSE), S_OK);
    ASSERT_EQ(Open(U16(redClip)), S_OK);
    // The policy is asked once, and with the address as the host gave it, not with the file URI
    // made from it.
    EXPECT_EQ(policy.asked, std::vector<std::u16string> {U16(redClip)});
    ASSERT_TRUE(WaitFor([&] { return PlayState() == 10 && control->Counters().framesPresented >= 1; }))
        << "state " << PlayState() << ", frames " << control->Counters().framesPresented << " shown, "
        << control->Counters().framesUnshown << " not";
    EXPECT_EQ(sink.States(), (std::vector<int32_t> {9, 10}));

    IWMPMedia* item = nullptr;
    ASSERT_EQ(controls->get_currentItem(&item), S_OK);
    ASSERT_NE(item, nullptr);
    double duration = 0;
    int32_t width = 0, height = 0;
    EXPECT_EQ(item->get_duration(&duration), S_OK);
    EXPECT_EQ(item->get_imageSourceWidth(&width), S_OK);
    EXPECT_EQ(item->get_imageSourceHeight(&height), S_OK);
    item->Release();
    // A second, independent reading of the same file; the fixed 3.0 below is the clip's 75 frames
    // at 25 per second.
    const double oracle = DiscoveredDuration(redClip);
    ASSERT_GT(oracle, 0) << "gst-discoverer-1.0 told no duration";
    EXPECT_NEAR(duration, oracle, 1e-6);
    EXPECT_NEAR(duration, 3.0, 1e-6);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);

    // A second item of the same URL reads the open clip; another URL's
    // item reads nothing.
    IWMPMedia* same = nullptr;
    IWMPMedia* other = nullptr;
    BSTR url = Text(U16(redClip));
    BSTR elsewhere = Text(u"/nowhere.ogg");
    ASSERT_EQ(player->newMedia(url, &same), S_OK);
    ASSERT_EQ(player->newMedia(elsewhere, &other), S_OK);
    SysFreeString(url);
    SysFreeString(elsewhere);
    // Starts at -1, so that the 0 expected below must have been written by the call.
    double sameDuration = 0, otherDuration = -1;
    same->get_duration(&sameDuration);
    other->get_duration(&otherDuration);
    same->Release();
    other->Release();
    EXPECT_NEAR(sameDuration, 3.0, 1e-6);
    EXPECT_EQ(otherDuration, 0);

    // Once the clip is closed, its items read nothing.
    ASSERT_EQ(player->newMedia(url = Text(U16(redClip)), &same), S_OK);
    SysFreeString(url);
    ASSERT_EQ(player->close(), S_OK);
    sameDuration = -1;
    same->get_duration(&sameDuration);
    same->Release();
    EXPECT_EQ(sameDuration, 0);
    EXPECT_EQ(PlayState(), 0);

    // The first frame, red as videotestsrc draws it (YUV rounding aside),
    // fills the video window's image.
    plat::WindowPixels pixels;
    // Read after close: closing the clip must leave the last frame in the window's image.
    ASSERT_TRUE(plat::ReadPresentedPixels(control->VideoWindow(), &pixels));
    ASSERT_EQ(pixels.width, 320);
    ASSERT_EQ(pixels.height, 240);
    // Two opposite corners and the middle, so a frame that is shifted, boxed or only partly drawn
    // is noticed.
    for (auto [x, y] : {std::pair {0, 0}, std::pair {160, 120}, std::pair {319, 239}}) {
        // Four bytes per pixel, blue first: for (160, 120) the offset is (120 * 320 + 160) * 4 =
        // 154240, and red is the byte two further on.
        const uint8_t* bgra = &pixels.bgra[(size_t(y) * 320 + x) * 4];
        EXPECT_NEAR(bgra[2], 253, 6) << x << "," << y;
        EXPECT_NEAR(bgra[1], 0, 6) << x << "," << y;
        EXPECT_NEAR(bgra[0], 0, 6) << x << "," << y;
    }
    // Kept past the run, to be looked at.
    plat::headless::Image composed;
    ASSERT_TRUE(plat::headless::GetComposedImage(parent, &composed));
    EXPECT_TRUE(plat::headless::SaveImagePng(composed, (fs::temp_directory_path() / "lumplayer-red-frame.png").string()));
}

TEST_F(PlayerControlTest, PlaysToTheEndAndStopsWithItsStatesInOrder)
{
    Activate();
    ASSERT_EQ(Open(U16(redClip)), S_OK);
    ASSERT_TRUE(WaitFor([&] { return sink.States().size() >= 4; }));
    // Automatic start is left as it is, so the clip goes from opening (9) straight to playing (3),
    // then ends (8) and stops (1), without the 10 that a clip waiting to be started reports.
    EXPECT_EQ(sink.States(), (std::vector<int32_t> {9, 3, 8, 1}));
    EXPECT_EQ(PlayState(), 1);
    // 75 frames at most, none shown twice.
    EXPECT_GE(control->Counters().framesPresented, 1u);
    // Paced play may drop late frames on a slow machine, so only the sum has a bound and one frame
    // shown is enough.
    EXPECT_LE(control->Counters().framesPresented + control->Counters().framesUnshown, 75u);
    double position = -1;
    EXPECT_EQ(controls->get_currentPosition(&position), S_OK);
    // Stopping at the end takes the position back to the start, not to the clip's 3 s.
    EXPECT_NEAR(position, 0, 0.05);
}

// As a host opens a clip: the URL, then stretching. Frames then come at
// the window's size, and follow it when the window is resized.
TEST_F(PlayerControlTest, StretchToFitScalesFramesToTheWindow)
{
    Activate();
    ASSERT_EQ(settings->put_autoStart(VARIANT_FALSE), S_OK);
    ASSERT_EQ(Open(U16(redClip)), S_OK);
    ASSERT_TRUE(WaitFor([&] { return control->Counters().framesPresented >= 1; }));
    EXPECT_EQ(control->Counters().frameWidth, 320);
    // Set while the clip is already open, so the change has to reach the running pipeline and not
    // just the next clip.
    ASSERT_EQ(player->put_stretchToFit(VARIANT_TRUE), S_OK);
    IOleInPlaceObject* inPlace = nullptr;
    ASSERT_EQ(player->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)), S_OK);
    const RECT smaller {0, 0, 200, 100};
    ASSERT_EQ(inPlace->SetObjectRects(&smaller, &smaller), S_OK);
    inPlace->Release();
    ASSERT_EQ(controls->play(), S_OK);
    // Frames of the old size may still be under way, so the test waits for the first of the new
    // width.
    ASSERT_TRUE(WaitFor([&] { return control->Counters().frameWidth == 200; }));
    EXPECT_EQ(control->Counters().frameHeight, 100);
    plat::WindowPixels pixels;
    ASSERT_TRUE(plat::ReadPresentedPixels(control->VideoWindow(), &pixels));
    ASSERT_EQ(pixels.width, 200);
    // Filled to the corners: stretched, not boxed.
    for (auto [x, y] : {std::pair {0, 0}, std::pair {199, 99}}) {
        const uint8_t* bgra = &pixels.bgra[(size_t(y) * 200 + x) * 4];
        EXPECT_NEAR(bgra[2], 253, 6) << x << "," << y;
        EXPECT_NEAR(bgra[1], 0, 6) << x << "," << y;
    }
}

// In "loop" mode the end starts the clip again; out of it, the clip stops.
TEST_F(PlayerControlTest, LoopModeStartsTheClipAgainAtItsEnd)
{
    BSTR loop = Text(u"loop");
    ASSERT_EQ(settings->setMode(loop, VARIANT_TRUE), S_OK);
    ASSERT_EQ(Open(U16(shortClip)), S_OK);
    ASSERT_TRUE(WaitFor([&] { return sink.States().size() >= 6; }));
    // Each end (8) is followed directly by playing (3). A stop (1) or a new opening (9) in between
    // would show that the clip was stopped or opened afresh instead of started again.
    EXPECT_EQ(sink.States(), (std::vector<int32_t> {9, 3, 8, 3, 8, 3}));
    // Switched off while the clip runs: the mode is looked at when the end comes, so the current
    // pass still plays out and then stops.
    ASSERT_EQ(settings->setMode(loop, VARIANT_FALSE), S_OK);
    SysFreeString(loop);
    ASSERT_TRUE(WaitFor([&] { return PlayState() == 1; }));
    EXPECT_EQ(sink.States().back(), 1);
}

TEST_F(PlayerControlTest, AnUnreachableHostEndsInMediaError)
{
    // The policy must allow the address, or the control would refuse it itself and the connection
    // would never be tried.
    policy.prefixes = {u"http://127.0.0.1:"};
    // A port nothing listens on: bound, then closed.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(probe, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int port = ntohs(address.sin_port);
    ::close(probe);

    const std::u16string url = U16("http://127.0.0.1:" + std::to_string(port) + "/clip.ogg");
    // The address is in order, so the call succeeds; that nobody listens is found out later, while
    // WaitFor runs the messages.
    EXPECT_EQ(Open(url), S_OK);
    ASSERT_TRUE(WaitFor([&] { return sink.Count(DISPID_WMPCOREEVENT_MEDIAERROR) == 1; }));
    for (const Fired& fired : sink.events)
        if (fired.id == DISPID_WMPCOREEVENT_MEDIAERROR)
            EXPECT_EQ(fired.mediaUrl, url);
    EXPECT_EQ(PlayState(), 1);
}

// Over HTTP the clip plays as from a file; a redirect is not followed, as
// the policy never saw where it leads.
TEST_F(PlayerControlTest, PlaysOverHttpAndRefusesRedirects)
{
    ClipServer server(redClip);
    ASSERT_NE(server.port, 0);
    policy.prefixes = {u"http://127.0.0.1:"};
    ASSERT_EQ(settings->put_autoStart(VARIANT_FALSE), S_OK);
    ASSERT_EQ(Open(server.Url("/clip.ogg")), S_OK);
    ASSERT_TRUE(WaitFor([&] { return PlayState() == 10; }));
    double duration = 0;
    IWMPMedia* item = nullptr;
    ASSERT_EQ(controls->get_currentItem(&item), S_OK);
    ASSERT_NE(item, nullptr);
    item->get_duration(&duration);
    item->Release();
    EXPECT_NEAR(duration, 3.0, 1e-6);

    // Cleared so that the MediaError counted below can only come from the second address.
    sink.events.clear();
    const int before = server.requests;
    EXPECT_EQ(Open(server.Url("/moved")), S_OK);
    ASSERT_TRUE(WaitFor([&] { return sink.Count(DISPID_WMPCOREEVENT_MEDIAERROR) == 1; }));
    EXPECT_EQ(PlayState(), 1);
    // One more request is the one for "/moved" itself; following it would have added one for
    // "/clip.ogg".
    EXPECT_EQ(server.requests, before + 1) << "the redirect was followed";
}

// A seekable clip scans backwards at rate -2 to its start, where it ends;
// play after that runs forwards again.
TEST_F(PlayerControlTest, FastReverseScansBackToTheStart)
{
    // This test never calls Activate, so states, position and scanning have to work without a
    // window in place.
    ASSERT_EQ(settings->put_autoStart(VARIANT_FALSE), S_OK);
    ASSERT_EQ(Open(U16(redClip)), S_OK);
    ASSERT_TRUE(WaitFor([&] { return PlayState() == 10; }));
    // From 1.0 s the scan at twice the speed reaches the start after about half a second.
    ASSERT_EQ(controls->put_currentPosition(1.0), S_OK);
    ASSERT_EQ(controls->fastReverse(), S_OK);
    EXPECT_EQ(PlayState(), 5);
    ASSERT_TRUE(WaitFor([&] { return PlayState() == 1; }));
    // Reaching the start in reverse counts as an end: 8 and then 1, as after forward play.
    EXPECT_EQ(sink.States(), (std::vector<int32_t> {9, 10, 5, 8, 1}));
    ASSERT_EQ(controls->play(), S_OK);
    ASSERT_TRUE(WaitFor([&] { return PlayState() == 3; }));
    double position = 0;
    ASSERT_TRUE(WaitFor([&] {
        controls->get_currentPosition(&position);
        return position > 0.2;
    }));

    // Play in the middle of a scan turns it forwards from there.
    ASSERT_EQ(controls->fastReverse(), S_OK);
    EXPECT_EQ(PlayState(), 5);
    ASSERT_EQ(controls->play(), S_OK);
    EXPECT_EQ(PlayState(), 3);
    // Taken right after the turn. A scan that still ran backwards would lower the position, so
    // passing this value by 0.2 s proves the direction.
    double from = 0;
    controls->get_currentPosition(&from);
    ASSERT_TRUE(WaitFor([&] {
        controls->get_currentPosition(&position);
        return position > from + 0.2;
    }));
}

TEST_F(PlayerControlTest, PauseStopSeekAndSettings)
{
    ASSERT_EQ(settings->put_autoStart(VARIANT_FALSE), S_OK);
    ASSERT_EQ(Open(U16(redClip)), S_OK);
    ASSERT_TRUE(WaitFor([&] { return PlayState() == 10; }));
    ASSERT_EQ(controls->put_currentPosition(1.5), S_OK);
    // No waiting here: PositionChange is fired inside the call that seeks.
    ASSERT_EQ(sink.Count(DISPID_WMPCOREEVENT_POSITIONCHANGE), 1);
    EXPECT_EQ(sink.events.back().numbers, (std::vector<double> {0.0, 1.5}));
    EXPECT_EQ(controls->put_currentPosition(-1), E_INVALIDARG);
    // NAN is tested apart from -1 because it compares false with every number, so a check for less
    // than 0 alone would let it through.
    EXPECT_EQ(controls->put_currentPosition(NAN), E_INVALIDARG);

    ASSERT_EQ(controls->play(), S_OK);
    ASSERT_TRUE(WaitFor([&] { return PlayState() == 3; }));
    ASSERT_EQ(controls->pause(), S_OK);
    EXPECT_EQ(PlayState(), 2);
    ASSERT_EQ(controls->stop(), S_OK);
    EXPECT_EQ(PlayState(), 1);
    // The refused positions and the seek leave no trace here: a seek reports a PositionChange, not
    // a change of state.
    EXPECT_EQ(sink.States(), (std::vector<int32_t> {9, 10, 3, 2, 1}));

    // Volume 0-100, mute and the one mode, "loop".
    EXPECT_EQ(settings->put_volume(101), E_INVALIDARG);
    EXPECT_EQ(settings->put_volume(-1), E_INVALIDARG);
    ASSERT_EQ(settings->put_volume(30), S_OK);
    int32_t volume = 0;
    settings->get_volume(&volume);
    EXPECT_EQ(volume, 30);
    VARIANT_BOOL on = VARIANT_FALSE;
    ASSERT_EQ(settings->put_mute(VARIANT_TRUE), S_OK);
    settings->get_mute(&on);
    EXPECT_EQ(on, VARIANT_TRUE);
    // In capitals on purpose: the mode's name is matched without regard to case.
    BSTR loop = Text(u"LOOP");
    BSTR shuffle = Text(u"shuffle");
    EXPECT_EQ(settings->setMode(loop, VARIANT_TRUE), S_OK);
    // Reset, because it still holds the TRUE read from mute and would hide a getMode that writes
    // nothing.
    on = VARIANT_FALSE;
    EXPECT_EQ(settings->getMode(loop, &on), S_OK);
    EXPECT_EQ(on, VARIANT_TRUE);
    // An unknown mode is an error, not simply reported as off.
    EXPECT_EQ(settings->getMode(shuffle, &on), E_INVALIDARG);
    SysFreeString(loop);
    SysFreeString(shuffle);
}

TEST_F(PlayerControlTest, UiModeTakesTheFourWordsAndInvisibleHidesTheVideo)
{
    Activate();
    // Given text and the text read back: the word is matched in any case and kept in lower case.
    // "invisible" comes last so that the video is hidden when the check after the loop runs.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"MINI", u"mini"}, {u"none", u"none"}, {u"Full", u"full"}, {u"invisible", u"invisible"}};
    for (auto [given, kept] : cases) {
        BSTR mode = Text(given);
        EXPECT_EQ(player->put_uiMode(mode), S_OK);
        SysFreeString(mode);
        BSTR read = nullptr;
        player->get_uiMode(&read);
        EXPECT_EQ(std::u16string(read, SysStringLen(read)), kept);
        SysFreeString(read);
    }
    EXPECT_FALSE(IsWindowVisible(control->VideoWindow()));
    BSTR none = Text(u"none");
    player->put_uiMode(none);
    SysFreeString(none);
    EXPECT_TRUE(IsWindowVisible(control->VideoWindow()));

    // The host's verbs hide and show the video too.
    IOleObject* ole = nullptr;
    ASSERT_EQ(player->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole)), S_OK);
    const RECT at {10, 20, 330, 260};
    EXPECT_EQ(ole->DoVerb(OLEIVERB_HIDE, nullptr, nullptr, 0, parent, &at), S_OK);
    EXPECT_FALSE(IsWindowVisible(control->VideoWindow()));
    EXPECT_EQ(ole->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, parent, &at), S_OK);
    EXPECT_TRUE(IsWindowVisible(control->VideoWindow()));
    ole->Release();
    BSTR large = Text(u"large");
    EXPECT_EQ(player->put_uiMode(large), E_INVALIDARG);
    SysFreeString(large);
}

// Each refused address: MediaError with the address, nothing opened, and
// the policy asked only about addresses the control itself would open.
TEST_F(PlayerControlTest, RefusedAddressesEndInMediaError)
{
    struct Case {
        std::u16string url;
        bool policyAsked;
    };
    // The first six are stopped by PlayableUri. The line break is below 0x20, "fileserver" is not
    // this machine, and the other four match neither http, https nor file:, so they are taken as
    // paths and fail for not starting with "/". The last two pass it and are stopped by the
    // policy.
    const Case cases[] = {
        {u"rtsp://127.0.0.1/clip", false},
        {u"data:video/ogg;base64,AAAA", false},
        {u"appsrc://", false},
        {u"clips/red.ogg", false},
        {u"file:///tmp/a\nb.ogg", false},
        {u"file://fileserver/clips/red.ogg", false},
        {u"http://127.0.0.1:9/clip.ogg", true},   // the policy refuses http here
        {u"https://example.com/clip.ogg", true},
    };
    for (const Case& c : cases) {
        sink.events.clear();
        policy.asked.clear();
        // Both kinds of refusal give the host the same code; only the policy's list tells them
        // apart.
        EXPECT_EQ(Open(c.url), E_ACCESSDENIED);
        // Checked without running messages: for a refusal the event is fired inside put_URL.
        ASSERT_EQ(sink.Count(DISPID_WMPCOREEVENT_MEDIAERROR), 1);
        EXPECT_EQ(sink.events.front().mediaUrl, c.url);
        EXPECT_EQ(policy.asked.size(), c.policyAsked ? 1u : 0u);
        IWMPMedia* item = nullptr;
        controls->get_currentItem(&item);
        EXPECT_EQ(item, nullptr);
        EXPECT_EQ(PlayState(), 1);
    }
}

TEST_F(PlayerControlTest, WithoutPolicyNothingOpens)
{
    IUrlPolicyClient* client = nullptr;
    ASSERT_EQ(player->QueryInterface(IID_IUrlPolicyClient, reinterpret_cast<void**>(&client)), S_OK);
    // Takes back the policy that SetUp gave; the control must then refuse even a file that the
    // policy would have allowed.
    client->SetUrlPolicy(nullptr);
    client->Release();
    EXPECT_EQ(Open(U16(redClip)), E_ACCESSDENIED);
    EXPECT_EQ(sink.Count(DISPID_WMPCOREEVENT_MEDIAERROR), 1);
}

// What GStreamer cannot play ends in MediaError from the bus or at once,
// and the control stays usable: the good clip opens after it.
TEST_F(PlayerControlTest, UndecodableOrMissingFilesEndInMediaError)
{
    const std::string junk = (folder / "junk.ogg").string();
    {
        std::ofstream out(junk, std::ios::binary);
        // The same bytes on every run (0, 239, 222 and so on), so the decoder always meets the
        // same input.
        for (int i = 0; i < 4096; ++i)
            out.put(char((i * 7919) & 0xFF));
    }
    const std::string text = (folder / "notes.ogg").string();
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the control opens it.
    std::ofstream(text) << "plain text, not a clip\n";
    for (const std::string& path : {junk, text, (folder / "missing.ogg").string()}) {
        sink.events.clear();
        // The result is not looked at, since the failure may come at once or only from the bus;
        // the event is the common ground.
        Open(U16(path));
        ASSERT_TRUE(WaitFor([&] { return sink.Count(DISPID_WMPCOREEVENT_MEDIAERROR) == 1; })) << path;
        // MediaError comes before the state change that ends the attempt, so a host handling the
        // error is told of the stop afterwards.
        EXPECT_EQ(sink.events.back().id, DISPID_WMPCOREEVENT_PLAYSTATECHANGE);
        EXPECT_EQ(PlayState(), 1) << path;
        IWMPMedia* item = nullptr;
        controls->get_currentItem(&item);
        EXPECT_EQ(item, nullptr) << path;
    }
    sink.events.clear();
    ASSERT_EQ(settings->put_autoStart(VARIANT_FALSE), S_OK);
    ASSERT_EQ(Open(U16(redClip)), S_OK);
    ASSERT_TRUE(WaitFor([&] { return PlayState() == 10; }));
    EXPECT_EQ(sink.Count(DISPID_WMPCOREEVENT_MEDIAERROR), 0);
}

TEST_F(PlayerControlTest, WithoutClipControlsDoNothingAndFastReverseIsNotImplemented)
{
    // With no clip open there is nothing to scan; with a seekable clip the same call succeeds, as
    // FastReverseScansBackToTheStart shows.
    EXPECT_EQ(controls->fastReverse(), E_NOTIMPL);
    EXPECT_EQ(controls->play(), S_OK);
    EXPECT_EQ(controls->pause(), S_OK);
    EXPECT_EQ(controls->stop(), S_OK);
    double position = -1;
    EXPECT_EQ(controls->get_currentPosition(&position), S_OK);
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(sink.events.empty());
    // A control that never had a clip is in state 0, not in the 1 of a stopped one.
    EXPECT_EQ(PlayState(), 0);
}

// Late-bound callers find the faces' members by name and reach them.
TEST_F(PlayerControlTest, DispatchFindsMembersOfAllFacesByName)
{
    struct Case {
        const char16_t* name;
        DISPID id;
    };
    const Case cases[] = {{u"URL", kUrlId}, {u"play", kPlayId}, {u"currentPosition", kPositionId},
                          {u"volume", kVolumeId}};
    for (const Case& c : cases) {
        LPOLESTR names[] = {const_cast<LPOLESTR>(c.name)};
        DISPID id = 0;
        // All names are asked of the player's IDispatch, although play and volume belong to other
        // interfaces; that works because the ids are numbered across all of them.
        EXPECT_EQ(player->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
        EXPECT_EQ(id, c.id);
    }
    LPOLESTR unknown[] = {const_cast<LPOLESTR>(u"rewindTo")};
    DISPID id = 0;
    EXPECT_EQ(player->GetIDsOfNames(IID_NULL, unknown, 1, 0, &id), DISP_E_UNKNOWNNAME);

    VARIANT url;
    VariantInit(&url);
    url.vt = VT_BSTR;
    url.bstrVal = Text(U16(redClip));
    DISPID put = DISPID_PROPERTYPUT;
    // A property put passes its value as a named argument, whose name is DISPID_PROPERTYPUT: one
    // argument, one of them named.
    DISPPARAMS putParams {&url, &put, 1, 1};
    ASSERT_EQ(player->Invoke(kUrlId, IID_NULL, 0, DISPATCH_PROPERTYPUT, &putParams, nullptr, nullptr, nullptr), S_OK);
    // The caller still owns the string after Invoke and clears it.
    VariantClear(&url);
    VARIANT read;
    VariantInit(&read);
    DISPPARAMS none {nullptr, nullptr, 0, 0};
    ASSERT_EQ(player->Invoke(kUrlId, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &read, nullptr, nullptr), S_OK);
    ASSERT_EQ(read.vt, VT_BSTR);
    EXPECT_EQ(std::u16string(read.bstrVal, SysStringLen(read.bstrVal)), U16(redClip));
    VariantClear(&read);
    ASSERT_EQ(player->Invoke(kPlayStateId, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &read, nullptr, nullptr), S_OK);
    EXPECT_EQ(read.vt, VT_I4);
    // Still opening: no message has been dispatched since the URL was put, so the control has had
    // no chance to report the clip ready.
    EXPECT_EQ(read.lVal, 9);

    // A number given as text is converted; one out of range is refused.
    VARIANT volume;
    VariantInit(&volume);
    volume.vt = VT_BSTR;
    volume.bstrVal = Text(u"40");
    DISPPARAMS volumeParams {&volume, &put, 1, 1};
    EXPECT_EQ(player->Invoke(kVolumeId, IID_NULL, 0, DISPATCH_PROPERTYPUT, &volumeParams, nullptr, nullptr, nullptr),
              S_OK);
    VariantClear(&volume);
    int32_t level = 0;
    settings->get_volume(&level);
    EXPECT_EQ(level, 40);
    // volumeParams points at this variable, so changing it changes the argument of the next calls.
    // The old string was cleared above, so nothing is leaked by overwriting the type.
    volume.vt = VT_I4;
    volume.lVal = 400;
    EXPECT_EQ(player->Invoke(kVolumeId, IID_NULL, 0, DISPATCH_PROPERTYPUT, &volumeParams, nullptr, nullptr, nullptr),
              E_INVALIDARG);
    // playState has a get row only in the type library, so a put finds no member, whatever its
    // value.
    EXPECT_EQ(player->Invoke(kPlayStateId, IID_NULL, 0, DISPATCH_PROPERTYPUT, &volumeParams, nullptr, nullptr,
                             nullptr),
              DISP_E_MEMBERNOTFOUND);
}

// A host reads the class and its events from the type library.
TEST(PlayerTypeLibTest, TheClassNamesThePlayerAndItsEvents)
{
    IUnknown* made = nullptr;
    // Creating the class makes the registry load the library, whose entry registers the type
    // library; LoadTypeLib below relies on that when this test runs alone. The object itself is
    // not needed and goes at once.
    ASSERT_EQ(CoCreateInstance(CLSID_WindowsMediaPlayer, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&made)),
              S_OK);
    made->Release();
    ITypeLib* library = nullptr;
    ASSERT_EQ(LoadTypeLib(u"inproc:MediaPlayerLib", &library), S_OK);
    ITypeInfo* coclass = nullptr;
    ASSERT_EQ(library->GetTypeInfoOfGuid(CLSID_WindowsMediaPlayer, &coclass), S_OK);
    HREFTYPE ref = 0;
    // Index 1 is the second entry of the class's implemented types, the event interface; the
    // player is at 0.
    ASSERT_EQ(coclass->GetRefTypeOfImplType(1, &ref), S_OK);
    ITypeInfo* events = nullptr;
    ASSERT_EQ(coclass->GetRefTypeInfo(ref, &events), S_OK);
    std::vector<std::u16string> names;
    for (DISPID id : {DISPID_WMPCOREEVENT_PLAYSTATECHANGE, DISPID_WMPCOREEVENT_POSITIONCHANGE,
                      DISPID_WMPCOREEVENT_ERROR, DISPID_WMPCOREEVENT_MEDIAERROR}) {
        BSTR name = nullptr;
        UINT count = 0;
        // Hands out a new string for each id, freed below once its text is copied.
        EXPECT_EQ(events->GetNames(id, &name, 1, &count), S_OK);
        names.emplace_back(name, SysStringLen(name));
        SysFreeString(name);
    }
    EXPECT_EQ(names, (std::vector<std::u16string> {u"PlayStateChange", u"PositionChange", u"Error", u"MediaError"}));
    events->Release();
    coclass->Release();
    library->Release();
}

}  // namespace
