// The web browser control on the GTK back end under Xvfb (each test skips
// without a display), against the loopback Python server of
// page_server.py: it is made through the class registry, navigates,
// draws the page into its window, reports its events, refuses what its
// rule refuses, posts bodies with their headers, sends the jar's cookies
// and answers its document. Without a display the class is not
// registered.
#include "BrowserView_p.h"
#include "PostRequest_p.h"
#include "WebServer.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComObject.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/OleSite.h"
#include "platform/com/UrlPolicy.h"
#include "platform/com/WebBrowser.h"
#include "platform/image/PngWrite.h"
#include "platform/inet/Inet.h"
#include "platform/com/TypeInfo.h"
#include "platform/window/Imm.h"
#include "platform/window/WinDib.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <curl/curl.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Exercises the browser control through its COM interfaces, as a form that hosts it would. For
// each display test the fixture makes a host window, a control activated in it, a policy that
// answers for addresses and a sink that records events. A test then starts something, such as a
// navigation, a post or typed input, and runs the message loop in WaitFor until the sink or the
// window's pixels show the result. What actually went over the wire is read back from the Python
// server's log with Logged. The server lives as long as the program, while the control, policy and
// sink are made anew for each test.
extern char** environ;

namespace {

// A variable that is set but empty counts as a display too, since only its presence is looked at.
// This also runs while kChosen is initialized, before main, so it must not depend on other globals
// of the program.
bool HasDisplay()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// The back end is chosen on the layer's first use: GTK where there is a
// display, headless otherwise.
const bool kChosen = !HasDisplay() || setenv("LUM_WINDOW_BACKEND", "gtk", 1) == 0;

// Each UTF-16 unit outside ASCII becomes one "?", so a surrogate pair gives two. That is enough
// for addresses and plain titles; the sink uses Utf8 because typed text is compared exactly.
std::string Narrow(const std::u16string& text)
{
    std::string out;
    for (char16_t unit : text)
        out += unit < 0x80 ? char(unit) : '?';
    return out;
}

// UTF-16 to UTF-8, for texts that leave the first plane.
std::string Utf8(const std::u16string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        // Joins a surrogate pair and steps over its second unit, so that one is not encoded again.
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which the last branch writes
        // as F0 9F 98 80. The bound on i + 1 keeps a high unit at the very end from reading past
        // the text.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Each byte becomes one unit without any decoding, so the text has to be ASCII; the addresses used
// here escape what is not.
std::u16string Wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// The loopback server, started once for the program.
class PageServer {
public:
    // The first call starts the server and the end of the program stops it. A start that fails
    // leaves the port at 0, which SetUp checks before it goes on.
    static PageServer& Get()
    {
        static PageServer server;
        return server;
    }
    ~PageServer()
    {
        // The guard matters: m_pid is -1 when nothing was started, and kill with -1 would signal
        // every process the user may signal. Waiting afterwards collects the child, so no zombie
        // is left.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    int Port() const { return m_port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    // The server's record of requests, as JSON.
    std::string Log() const
    {
        std::string body;
        CURL* curl = curl_easy_init();
        const std::string url = Url("/log");
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        // The plus turns the lambda into a plain function pointer. curl_easy_setopt takes variable
        // arguments, so without it the closure object itself would be passed.
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
            static_cast<std::string*>(out)->append(data, size * count);
            return size * count;
        });
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        // The transfer blocks the test's thread, so no window message is handled meanwhile. When
        // it fails with nothing received, the text stays empty and Logged finds no record.
        curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        return body;
    }

private:
    PageServer()
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end, which is how the server tells
        // the port it listens on. The child does not need the read end and closes it.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::string script = LUM_PAGE_SERVER;
        char python[] = "/usr/bin/python3";
        char* argv[] = {python, script.data(), nullptr};
        if (posix_spawn(&m_pid, python, &actions, nullptr, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to close its own write end before reading. Otherwise a server that died
        // without printing would leave fgets waiting for ever, because the pipe reports its end
        // only when no writer is left.
        close(pipeEnds[1]);
        char line[32] = {};
        FILE* out = fdopen(pipeEnds[0], "r");
        // The first line the server prints is its port number. With no line, m_port keeps its 0.
        if (out && std::fgets(line, sizeof line, out))
            m_port = std::atoi(line);
        if (out)
            std::fclose(out);
    }
    pid_t m_pid = -1;
    int m_port = 0;
};

// The host's rule: addresses of 127.0.0.1 (any port), and files under a
// trusted folder when one is set.
class LoopbackPolicy final : public plat::ComObjectT<LoopbackPolicy, IHostUrlPolicy> {
public:
    static bool Answers(REFIID iid) { return iid == IID_IHostUrlPolicy; }
    HRESULT AllowUrl(const char16_t* url) override
    {
        const std::string text = Narrow(url);
        asked.push_back(text);
        // rfind with position 0 can match only at the start, so both checks mean "begins with".
        // The test for an empty folder is needed because every address begins with the empty
        // string. A refusal is S_FALSE, which is a success code in COM, so the control has to
        // compare with S_OK and not use SUCCEEDED.
        const bool trusted = !trustedFolder.empty() && text.rfind(trustedFolder, 0) == 0;
        return trusted || text.rfind("http://127.0.0.1:", 0) == 0 ? S_OK : S_FALSE;
    }
    std::vector<std::string> asked;
    std::string trustedFolder;  // "file:///..." with a closing slash
};

// Holds copies of the arguments, because the strings of an event belong to the caller and are
// valid only during Invoke.
struct Event {
    DISPID id;
    std::vector<std::string> texts;  // the BSTR arguments, in order
    int32_t status = 0;
};

// The event sink: every event with its text arguments.
class Sink final : public plat::ComObjectT<Sink, IDispatch> {
public:
    // Advise on a connection point asks the sink for the event interface, so the sink answers to
    // that id as well as to IDispatch; both lead to the same Invoke.
    static bool Answers(REFIID iid) { return iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2; }
    HRESULT GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override
    {
        Event event {id, {}};
        // DISPPARAMS holds the arguments last to first, so counting down restores the declared
        // order. For NavigateError, pDisp is at 4, URL at 3, Frame at 2, StatusCode at 1 and
        // Cancel at 0, which gives the texts {URL, Frame} and the status. The loop form also copes
        // with no arguments, though the index is unsigned.
        for (UINT i = params->cArgs; i-- > 0;) {
            const VARIANT& arg = params->rgvarg[i];
            if (arg.vt == VT_BSTR)
                event.texts.push_back(Utf8(std::u16string(arg.bstrVal, SysStringLen(arg.bstrVal))));
            if (arg.vt == VT_I4)
                event.status = arg.lVal;
        }
        events.push_back(event);
        return S_OK;
    }
    // The first event of the id whose first text is text (any with "").
    const Event* Find(DISPID id, const std::string& text = "") const
    {
        // The pointer returned leads into the vector and is good only until the next event is
        // appended, so use it before messages are served again.
        for (const Event& event : events)
            if (event.id == id && (text.empty() || (!event.texts.empty() && event.texts[0] == text)))
                return &event;
        return nullptr;
    }
    std::vector<Event> events;
};

LRESULT HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Owns one reference to each COM object below and gives them up in TearDown. The pointers start as
// null because SetUp can stop halfway, at a failed assertion or a skip, and TearDown runs even
// then.
class WebBrowserTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 320, kHeight = 200;

    void SetUp() override
    {
        ASSERT_TRUE(kChosen);
        if (!HasDisplay())
            GTEST_SKIP() << "no display";
        ASSERT_GT(PageServer::Get().Port(), 0);
        // A window class can be registered only once under its name, so a static keeps the result
        // for the tests that follow in the same process.
        static const bool registered = [] {
            WNDCLASSEXW wc {};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = &HostProc;
            wc.lpszClassName = u"WebBrowserTestHost";
            return RegisterClassExW(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        host = CreateWindowExW(0, u"WebBrowserTestHost", u"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                               kWidth + 40, kHeight + 40, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(host);
        ASSERT_EQ(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IWebBrowser2,
                                   reinterpret_cast<void**>(&browser)),
                  S_OK);
        IUrlPolicyClient* client = nullptr;
        ASSERT_EQ(browser->QueryInterface(IID_IUrlPolicyClient, reinterpret_cast<void**>(&client)), S_OK);
        // The policy has to be set before the first navigation: without one the control loads
        // nothing but about:blank. The fixture keeps its own reference, so a test can still change
        // trustedFolder later.
        policy = new LoopbackPolicy;
        client->SetUrlPolicy(policy);
        client->Release();
        ASSERT_EQ(browser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole)), S_OK);
        // From (10, 10) to (330, 210), so the control is exactly kWidth x kHeight and a pixel's
        // place in the page is its place in the control's window image.
        const RECT at {10, 10, 10 + kWidth, 10 + kHeight};
        // Activation comes before GetWindow, since it is what puts the control into the host
        // window at this place.
        ASSERT_EQ(ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, host, &at), S_OK);
        IOleInPlaceObject* inPlace = nullptr;
        ASSERT_EQ(browser->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)), S_OK);
        inPlace->SetObjectRects(&at, &at);
        ASSERT_EQ(inPlace->GetWindow(&window), S_OK);
        inPlace->Release();
        IConnectionPointContainer* container = nullptr;
        ASSERT_EQ(browser->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
        ASSERT_EQ(container->FindConnectionPoint(DIID_DWebBrowserEvents2, &point), S_OK);
        container->Release();
        sink = new Sink;
        // The cookie is the token of this connection, which Unadvise needs in TearDown; it has
        // nothing to do with web cookies.
        ASSERT_EQ(point->Advise(static_cast<IDispatch*>(sink), &cookie), S_OK);
    }

    // Undoes SetUp in an order that matters. The sink is disconnected first, so it hears nothing
    // of the closing; the control is closed before its last reference goes; the host window goes
    // after the control that lives in it. The deadline is shared by the whole process, so it is
    // put back for the test that set a short one.
    void TearDown() override
    {
        if (point) {
            point->Unadvise(cookie);
            point->Release();
        }
        if (ole) {
            ole->Close(OLECLOSE_NOSAVE);
            ole->Release();
        }
        if (browser)
            browser->Release();
        if (sink)
            sink->Release();
        if (policy)
            policy->Release();
        if (host)
            DestroyWindow(host);
        plat::web::SetScriptDeadline(0);
    }

    // Serves the window layer (and GTK with it) until done() or 20 s.
    static bool WaitFor(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // GetMessageW blocks until a message comes. The timer delivers one about every 10 ms, so
        // the condition and the deadline are looked at even when nothing else happens.
        const UINT_PTR timer = SetTimer(nullptr, 0, 10, nullptr);
        MSG msg {};
        while (!done() && std::chrono::steady_clock::now() < deadline && GetMessageW(&msg, nullptr, 0, 0) > 0)
            DispatchMessageW(&msg);
        KillTimer(nullptr, timer);
        // Asks once more, so a condition that came true with the last message still counts. The
        // condition therefore runs many times and has to bear repetition.
        return done();
    }

    // S_OK means only that the control accepted the address. The load itself goes on while
    // messages are served, so a test follows this with Loaded or WaitFor.
    HRESULT Go(const std::string& url)
    {
        BSTR text = SysAllocString(Wide(url).c_str());
        const HRESULT hr = browser->Navigate(text, nullptr, nullptr, nullptr, nullptr);
        SysFreeString(text);
        return hr;
    }

    // Completions are counted from the start of the test, and the sink forgets none. A second
    // visit to an address must therefore ask for 2; asking for 1 would be satisfied at once by the
    // first visit.
    bool Loaded(const std::string& url, size_t times = 1)
    {
        return WaitFor([&] { return Count(DISPID_DOCUMENTCOMPLETE, url) >= times; });
    }

    // The first text of the load events is the address: pDisp comes before it but is no string, so
    // the sink leaves it out of the texts.
    size_t Count(DISPID id, const std::string& url) const
    {
        return size_t(std::count_if(sink->events.begin(), sink->events.end(), [&](const Event& e) {
            return e.id == id && !e.texts.empty() && e.texts[0] == url;
        }));
    }

    // Navigate2 with a body and headers.
    HRESULT Post(const std::string& url, const std::string& body, const std::string& headers,
                 VARTYPE tag = VT_ARRAY | VT_UI1)
    {
        VARIANT address, data, fields;
        VariantInit(&address);
        address.vt = VT_BSTR;
        address.bstrVal = SysAllocString(Wide(url).c_str());
        VariantInit(&data);
        // The tag is a parameter so that a test can hand over the same byte array marked as
        // VT_ARRAY alone, as some callers do.
        data.vt = tag;
        data.parray = SafeArrayCreateVector(VT_UI1, 0, ULONG(body.size()));
        void* bytes = nullptr;
        SafeArrayAccessData(data.parray, &bytes);
        std::copy(body.begin(), body.end(), static_cast<char*>(bytes));
        SafeArrayUnaccessData(data.parray);
        VariantInit(&fields);
        fields.vt = VT_BSTR;
        fields.bstrVal = SysAllocString(Wide(headers).c_str());
        const HRESULT hr = browser->Navigate2(&address, nullptr, nullptr, &data, &fields);
        VariantClear(&address);
        // VariantClear goes by the tag, so the full type is put back before it; that way the array
        // is freed whichever tag was sent.
        data.vt = VT_ARRAY | VT_UI1;
        VariantClear(&data);
        VariantClear(&fields);
        return hr;
    }

    // Whether the server's log holds a record with all these fields.
    static bool Logged(const std::vector<std::string>& fields)
    {
        // Fetches the log anew at each call, then looks at one record at a time, from a "{" to the
        // next "}". The fields have to stand in the same record, so a path from one request and a
        // cookie from another do not add up to a match. This relies on records that hold no nested
        // braces.
        const std::string log = PageServer::Get().Log();
        for (size_t at = log.find('{'); at != std::string::npos; at = log.find('{', at + 1)) {
            const std::string record = log.substr(at, log.find('}', at) - at);
            if (std::all_of(fields.begin(), fields.end(),
                            [&](const std::string& field) { return record.find(field) != std::string::npos; }))
                return true;
        }
        return false;
    }

    // A null document with S_OK is a valid result, for a control with no page or one still
    // loading, so callers check the pointer themselves. A document returned is the caller's to
    // release. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    IDispatch* Document()
    {
        IDispatch* document = nullptr;
        EXPECT_EQ(browser->get_Document(&document), S_OK);
        return document;
    }

    std::string Location()
    {
        BSTR url = nullptr;
        browser->get_LocationURL(&url);
        // A null BSTR is a valid empty string with length 0, so it is swapped for an empty literal
        // before the text is built.
        const std::string text = Narrow(std::u16string(url ? url : u"", SysStringLen(url)));
        SysFreeString(url);
        return text;
    }

    // A property of a dispatch object, as text.
    static HRESULT Read(IDispatch* object, const char16_t* name, VARIANT* value)
    {
        // Reads the property the way a script does: the name gives the id, then Invoke gets the
        // value. When the name is unknown, value is not touched; on success the caller has to
        // clear it.
        DISPID id = 0;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
        if (FAILED(hr))
            return hr;
        DISPPARAMS none {nullptr, nullptr, 0, 0};
        VariantInit(value);
        return object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value, nullptr, nullptr);
    }
    static std::string ReadText(IDispatch* object, const char16_t* name)
    {
        VARIANT value;
        if (FAILED(Read(object, name, &value)) || value.vt != VT_BSTR)
            return "<none>";
        const std::string text = Narrow(std::u16string(value.bstrVal, SysStringLen(value.bstrVal)));
        VariantClear(&value);
        return text;
    }

    HWND host = nullptr;
    // The control's own window inside the host; pixels are read from it and input is posted to it.
    HWND window = nullptr;
    IWebBrowser2* browser = nullptr;
    IOleObject* ole = nullptr;
    IConnectionPoint* point = nullptr;
    DWORD cookie = 0;
    Sink* sink = nullptr;
    LoopbackPolicy* policy = nullptr;
};

TEST(WebBrowserText, HeaderLinesKeepOnlyNamedLines)
{
    // Three lines fall out: "Bad Name" has a space in its name, ": empty" has no name, and "no
    // colon" has nothing to end one. "Z: a: b" stays whole because only the first colon ends the
    // name.
    EXPECT_EQ(plat::web::HeaderLines("X-A: 1\r\nBad Name: 2\r\n: empty\r\nY_b:3\nno colon\r\n\r\nZ: a: b"),
              (std::vector<std::string> {"X-A: 1", "Y_b:3", "Z: a: b"}));
    EXPECT_TRUE(plat::web::HeaderLines("").empty());
    // The framing names are dropped whatever their case, as the check works on a lower-cased copy;
    // a line that is kept has its own spelling.
    EXPECT_EQ(plat::web::HeaderLines("content-length: 3\r\nTransfer-Encoding: chunked\r\nConnection: close\r\nA: 1"),
              (std::vector<std::string> {"A: 1"}));
    // A lone CR or LF ends a line as CRLF does: nothing that reaches the
    // request holds a line break.
    EXPECT_EQ(plat::web::HeaderLines("A: x\rInjected: y"), (std::vector<std::string> {"A: x", "Injected: y"}));
}

TEST(WebBrowserText, HostOfAnAddress)
{
    // The rows cover what may surround a host: a port, a user part, capitals, a fragment straight
    // after it, and the brackets of an IPv6 address, which belong to the host and stay. Addresses
    // without a host give "".
    const std::pair<const char*, const char*> rows[] = {
        {"http://127.0.0.1:8080/page?q=1", "127.0.0.1"},
        {"https://User:pw@Example.COM/x", "example.com"},
        {"http://[::1]:80/", "[::1]"},
        {"http://host#frag", "host"},
        {"about:blank", ""},
        {"file:///tmp/a.html", ""},
    };
    for (const auto& [uri, host] : rows)
        EXPECT_EQ(plat::web::HostOf(uri), host) << uri;
}

// The counterpart of the display tests, and a plain TEST because the fixture would skip it. The
// failing call also has to leave the pointer null.
TEST(WebBrowserHeadless, ClassIsNotRegistered)
{
    if (HasDisplay())
        GTEST_SKIP() << "a display";
    IUnknown* object = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&object)),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
}

TEST_F(WebBrowserTest, NavigatesDrawsThePageAndReportsItsEvents)
{
    const std::string url = PageServer::Get().Url("/page?title=T1&color=00ff00");
    ASSERT_EQ(Go(url), S_OK);
    ASSERT_TRUE(Loaded(url));
    EXPECT_EQ(Location(), url);
    ASSERT_NE(sink->Find(DISPID_NAVIGATECOMPLETE2, url), nullptr);
    // Waited for on its own, because nothing promises that the title arrives before
    // DocumentComplete.
    EXPECT_TRUE(WaitFor([&] { return sink->Find(DISPID_TITLECHANGE, "T1") != nullptr; }));
    EXPECT_EQ(sink->Find(DISPID_NAVIGATEERROR), nullptr);
    // NavigateComplete2 comes before DocumentComplete.
    const auto at = [&](DISPID id) {
        return std::find_if(sink->events.begin(), sink->events.end(), [id](const Event& e) { return e.id == id; });
    };
    // Both are iterators into the same vector, so the comparison is one of position: the earlier
    // event has the smaller one.
    EXPECT_LT(at(DISPID_NAVIGATECOMPLETE2), at(DISPID_DOCUMENTCOMPLETE));

    // The page's green reaches the control's window image.
    plat::WindowPixels pixels;
    // The frame can reach the window after the load is reported, so this is polled. The size is
    // checked first, because the index is computed from the expected size. The middle (160, 100)
    // starts at byte (100 * 320 + 160) * 4 = 128640, and the bytes are blue, green, red, so pure
    // green reads 0, 255, 0.
    const auto green = [&] {
        if (!plat::ReadPresentedPixels(window, &pixels) || pixels.width != kWidth || pixels.height != kHeight)
            return false;
        const uint8_t* middle = &pixels.bgra[(size_t(kHeight / 2) * kWidth + kWidth / 2) * 4];
        return middle[0] == 0 && middle[1] == 255 && middle[2] == 0;
    };
    EXPECT_TRUE(WaitFor(green));
    // Encoded before the control is made smaller, so the picture written at the end shows the page
    // at full size.
    const std::string png =
        plat::EncodePng(pixels.bgra.data(), pixels.width, pixels.height, pixels.width * 4, plat::PixelOrder::BGRA, false);

    // A smaller place: the window and the page's frame follow.
    IOleInPlaceObject* inPlace = nullptr;
    ASSERT_EQ(browser->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)), S_OK);
    // 200 x 100 at a new place.
    const RECT smaller {20, 20, 220, 120};
    EXPECT_EQ(inPlace->SetObjectRects(&smaller, &smaller), S_OK);
    inPlace->Release();
    EXPECT_TRUE(WaitFor([&] {
        plat::WindowPixels resized;
        RECT client {};
        GetClientRect(window, &client);
        // The pixel looked at is (199, 50), in the last column. Its green byte is at (50 * 200 +
        // 199) * 4 + 1 = 40797, and a value other than 0 there shows that the page was drawn up to
        // the new right edge, not merely that the image changed size.
        return client.right == 200 && client.bottom == 100 && plat::ReadPresentedPixels(window, &resized) &&
               resized.width == 200 && resized.height == 100 && resized.bgra[(50 * 200 + 199) * 4 + 1] != 0;
    }));
    if (FILE* file = std::fopen("web_browser_page.png", "wb")) {
        std::fwrite(png.data(), 1, png.size(), file);
        std::fclose(file);
    }
}

TEST_F(WebBrowserTest, RefusesAddressesItsRuleRefuses)
{
    const std::string other = "http://127.0.0.2:" + std::to_string(PageServer::Get().Port()) + "/page";
    // These are refused in the call itself, before any load starts. The file address and the other
    // host have a scheme the control accepts, so it is the policy that refuses them; the rest fail
    // on their scheme and the policy is not asked.
    for (const std::string& url : {std::string("ftp://127.0.0.1/x"), std::string("data:text/html,hi"),
                                   std::string("javascript:alert(1)"), std::string("file:///etc/passwd"), other,
                                   std::string("about:config")})
        EXPECT_EQ(Go(url), E_ACCESSDENIED) << url;
    // Another window is refused too.
    BSTR url = SysAllocString(Wide(PageServer::Get().Url("/page")).c_str());
    VARIANT target;
    VariantInit(&target);
    target.vt = VT_BSTR;
    target.bstrVal = SysAllocString(u"_blank");
    EXPECT_EQ(browser->Navigate(url, nullptr, &target, nullptr, nullptr), E_ACCESSDENIED);
    SysFreeString(url);
    VariantClear(&target);
    ASSERT_EQ(Go("about:blank"), S_OK);
    ASSERT_TRUE(Loaded("about:blank"));

    // What a page starts: a script's move to another scheme, a redirect to
    // a refused host, a download, a new window.
    struct Case {
        std::string page;
        std::string refused;
    };
    const Case cases[] = {
        {"/script?to=data:text/html,x", "data:text/html,x"},
        {"/redirect?to=" + other, other},
        {"/download", PageServer::Get().Url("/download")},
    };
    for (const Case& c : cases) {
        // The first address is allowed, so the call succeeds. The refusal comes later, as a
        // NavigateError that names the address refused and not the page that led there.
        ASSERT_EQ(Go(PageServer::Get().Url(c.page)), S_OK);
        EXPECT_TRUE(WaitFor([&] { return sink->Find(DISPID_NAVIGATEERROR, c.refused) != nullptr; })) << c.page;
        if (const Event* error = sink->Find(DISPID_NAVIGATEERROR, c.refused))
            EXPECT_EQ(uint32_t(error->status), 0x80070005u);
    }
    const std::string opener = PageServer::Get().Url("/opener");
    ASSERT_EQ(Go(opener), S_OK);
    ASSERT_TRUE(Loaded(opener));
    // Loading one more page gives a request from a new window time to reach the server, so its
    // absence from the log means something. The location also has to be this page, not one the
    // opener led to.
    const std::string after = PageServer::Get().Url("/page?title=Next");
    ASSERT_EQ(Go(after), S_OK);
    ASSERT_TRUE(Loaded(after));
    EXPECT_FALSE(Logged({"title=W"}));
    EXPECT_EQ(Location(), after);
}

TEST_F(WebBrowserTest, PostsTheBodyWithItsHeadersAndShowsTheAnswer)
{
    // The cookie field is compared as a whole further down, so leftovers from an earlier test
    // would break the match.
    plat::ClearInetCookies();
    const std::string echo = PageServer::Get().Url("/echo");
    ASSERT_TRUE(InternetSetCookieW(Wide(echo).c_str(), nullptr, u"a=1"));
    ASSERT_TRUE(InternetSetCookieW(Wide(echo).c_str(), nullptr, u"b=x"));
    // No Content-Type is given, so the request has to add the form type itself, and the log is
    // checked for it. "%3B" has to arrive as written, which shows that the body is neither decoded
    // nor encoded again.
    ASSERT_EQ(Post(echo, "k=v&n=%3B", "X-Test: yes\r\n"), S_OK);
    ASSERT_TRUE(Loaded(echo));
    EXPECT_TRUE(Logged({"\"method\": \"POST\"", "\"path\": \"/echo\"", "\"xtest\": \"yes\"",
                        "\"body\": \"k=v&n=%3B\"", "\"cookie\": \"a=1; b=x\"",
                        "\"type\": \"application/x-www-form-urlencoded\""}));
    EXPECT_EQ(Location(), echo);
    IDispatch* document = Document();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(ReadText(document, u"title"), "posted");
    VARIANT body;
    ASSERT_EQ(Read(document, u"body", &body), S_OK);
    EXPECT_EQ(ReadText(body.pdispVal, u"innerText"), "k=v&n=%3B");
    VariantClear(&body);
    document->Release();

    // A cookie the server set goes with the next post, beside the jar's.
    const std::string setter = PageServer::Get().Url("/setcookie");
    ASSERT_EQ(Go(setter), S_OK);
    ASSERT_TRUE(Loaded(setter));
    ASSERT_EQ(Post(echo, "again=1", ""), S_OK);
    ASSERT_TRUE(Loaded(echo, 2));
    const std::string log = PageServer::Get().Log();
    // The cookies are looked for one by one, because they come from two places, the jar and the
    // server's answer, and their order is not part of what is tested.
    EXPECT_TRUE(Logged({"\"body\": \"again=1\"", "s=9", "a=1", "b=x"})) << log;

    // An answer that sends the form on is followed with GET.
    ASSERT_EQ(Post(PageServer::Get().Url("/moved"), "x=1", ""), S_OK);
    const std::string after = PageServer::Get().Url("/page?title=After");
    // libcurl does not follow the redirect, so the control loads the next address itself, and the
    // completed document is that one and not "/moved".
    ASSERT_TRUE(Loaded(after));
    // Bytes tagged with the array flag alone are bytes all the same; a
    // header line whose name is no name is not sent.
    ASSERT_EQ(Post(echo, "only=flag", "X-Test: tagged\r\nBad Name: z\r\n", VT_ARRAY), S_OK);
    ASSERT_TRUE(Loaded(echo, 3));
    EXPECT_TRUE(Logged({"\"body\": \"only=flag\"", "\"xtest\": \"tagged\""}));
    // A post that gets no answer stops at once when the page is stopped.
    ASSERT_EQ(Post(PageServer::Get().Url("/hang"), "wait=1", ""), S_OK);
    // Waits until the server has the request, so that Stop meets a post really under way and not
    // one that is yet to connect.
    ASSERT_TRUE(WaitFor([] { return Logged({"\"path\": \"/hang\""}); }));
    const auto stopping = std::chrono::steady_clock::now();
    EXPECT_EQ(browser->Stop(), S_OK);
    // The transfer may run for 60 seconds by its own limit, so ending within 3 shows that Stop
    // cancels it and does not wait it out.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(3));
    // A body over the limit is refused before anything is sent.
    EXPECT_EQ(Post(echo, std::string(plat::web::kMaxPostBytes + 1, 'x'), ""), E_INVALIDARG);
    plat::ClearInetCookies();
}

TEST_F(WebBrowserTest, PagesCarryTheJarsCookies)
{
    plat::ClearInetCookies();
    const std::string url = PageServer::Get().Url("/page?title=C");
    // The second call adds a cookie with another name and leaves the first in place, so the
    // request has to carry both in one header.
    ASSERT_TRUE(InternetSetCookieW(Wide(url).c_str(), nullptr, u"a=1"));
    ASSERT_TRUE(InternetSetCookieW(Wide(url).c_str(), nullptr, u"b=x"));
    ASSERT_EQ(Go(url), S_OK);
    ASSERT_TRUE(Loaded(url));
    EXPECT_TRUE(Logged({"\"path\": \"/page?title=C\"", "\"cookie\": \"a=1; b=x\""}));
    plat::ClearInetCookies();
}

TEST_F(WebBrowserTest, DocumentReadsThePageWithinTheDeadline)
{
    // Before the first navigation there is no page: the call succeeds with a null document.
    IDispatch* none = Document();
    EXPECT_EQ(none, nullptr);
    const std::string url = PageServer::Get().Url("/page?title=Doc&text=Some%20words");
    ASSERT_EQ(Go(url), S_OK);
    ASSERT_TRUE(Loaded(url));
    IDispatch* document = Document();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(ReadText(document, u"title"), "Doc");
    EXPECT_EQ(ReadText(document, u"URL"), url);
    EXPECT_EQ(ReadText(document, u"readyState"), "complete");
    VARIANT body;
    ASSERT_EQ(Read(document, u"body", &body), S_OK);
    ASSERT_EQ(body.vt, VT_DISPATCH);
    EXPECT_EQ(ReadText(body.pdispVal, u"innerText"), "Some words");
    // Nothing can be written.
    DISPID id = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"title")};
    ASSERT_EQ(document->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(u"x");
    // A property put passes its value as a named argument with this id, so the call is well
    // formed. The error then shows that the member cannot be written, not that the arguments were
    // wrong.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params {&value, &put, 1, 1};
    EXPECT_EQ(document->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    VariantClear(&value);
    document->Release();

    // A page that never finishes: no document once the deadline passed.
    plat::web::SetScriptDeadline(300);
    ASSERT_EQ(Go(PageServer::Get().Url("/slow")), S_OK);
    const auto started = std::chrono::steady_clock::now();
    IDispatch* pending = Document();
    EXPECT_EQ(pending, nullptr);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    if (pending)
        pending->Release();
    EXPECT_EQ(browser->Stop(), S_OK);
    VariantClear(&body);
}

// One more control in the test's host window beside the fixture's: made,
// activated, its events heard, and closed when it goes.
struct OtherControl {
    // A constructor cannot use ASSERT, so each step that fails leaves its member null or false and
    // Ready reports the outcome. A test has to check Ready before it uses the control.
    OtherControl(HWND host, IHostUrlPolicy* policy, const RECT& at)
    {
        if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IWebBrowser2,
                                    reinterpret_cast<void**>(&browser))))
            return;
        IUrlPolicyClient* client = nullptr;
        if (SUCCEEDED(browser->QueryInterface(IID_IUrlPolicyClient, reinterpret_cast<void**>(&client)))) {
            client->SetUrlPolicy(policy);
            client->Release();
        }
        if (SUCCEEDED(browser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole))))
            ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, host, &at);
        IConnectionPointContainer* container = nullptr;
        if (SUCCEEDED(browser->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)))) {
            if (SUCCEEDED(container->FindConnectionPoint(DIID_DWebBrowserEvents2, &point)))
                advised = SUCCEEDED(point->Advise(static_cast<IDispatch*>(sink), &cookie));
            container->Release();
        }
    }
    // Goes in the order of the fixture's TearDown: disconnect, close, release. The sink is always
    // made with the object, so it needs no null check.
    ~OtherControl()
    {
        if (point) {
            point->Unadvise(cookie);
            point->Release();
        }
        if (ole) {
            ole->Close(OLECLOSE_NOSAVE);
            ole->Release();
        }
        if (browser)
            browser->Release();
        sink->Release();
    }
    bool Ready() const { return browser && ole && advised; }
    HRESULT Go(const std::string& url) const
    {
        BSTR text = SysAllocString(Wide(url).c_str());
        const HRESULT hr = browser->Navigate(text, nullptr, nullptr, nullptr, nullptr);
        SysFreeString(text);
        return hr;
    }

    IWebBrowser2* browser = nullptr;
    IOleObject* ole = nullptr;
    IConnectionPoint* point = nullptr;
    DWORD cookie = 0;
    bool advised = false;
    Sink* sink = new Sink;
};

// Controls share the process's web context: a control made after another
// one went, and two at once, each load their own pages, hear their own
// events and read their own documents.
TEST_F(WebBrowserTest, ControlsOneAfterAnotherAndTwoAtOnce)
{
    const RECT at {10, 10, 10 + kWidth / 2, 10 + kHeight / 2};
    // ASSERT inside a lambda leaves only the lambda, so the test goes on after a failure here. The
    // title is part of the address, which makes each load's events distinct.
    const auto loadsAndReads = [&](OtherControl& other, const std::string& title) {
        const std::string url = PageServer::Get().Url("/page?title=" + title + "&text=" + title);
        ASSERT_EQ(other.Go(url), S_OK);
        ASSERT_TRUE(WaitFor([&] { return other.sink->Find(DISPID_DOCUMENTCOMPLETE, url) != nullptr; })) << title;
        EXPECT_TRUE(WaitFor([&] { return other.sink->Find(DISPID_TITLECHANGE, title) != nullptr; })) << title;
        IDispatch* document = nullptr;
        ASSERT_EQ(other.browser->get_Document(&document), S_OK);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(ReadText(document, u"title"), title);
        document->Release();
    };
    for (const char* title : {"First", "Second"}) {
        // Lives for one pass of the loop, so the first control is closed and gone before the
        // second is made.
        OtherControl other(host, policy, at);
        ASSERT_TRUE(other.Ready()) << title;
        loadsAndReads(other, title);
    }

    // Two at once: the fixture's control and another one, loading together.
    OtherControl other(host, policy, at);
    ASSERT_TRUE(other.Ready());
    const std::string mine = PageServer::Get().Url("/page?title=Mine");
    const std::string theirs = PageServer::Get().Url("/page?title=Theirs");
    ASSERT_EQ(Go(mine), S_OK);
    // Started without waiting for the first load, so that the two overlap. The checks below look
    // for each address in the other control's sink, where it must not appear.
    ASSERT_EQ(other.Go(theirs), S_OK);
    ASSERT_TRUE(Loaded(mine));
    ASSERT_TRUE(WaitFor([&] { return other.sink->Find(DISPID_DOCUMENTCOMPLETE, theirs) != nullptr; }));
    EXPECT_EQ(sink->Find(DISPID_DOCUMENTCOMPLETE, theirs), nullptr);
    EXPECT_EQ(other.sink->Find(DISPID_DOCUMENTCOMPLETE, mine), nullptr);
    EXPECT_EQ(Location(), mine);
    // Loads once more, to show that the second control still works after both were busy together.
    loadsAndReads(other, "Again");
}

TEST_F(WebBrowserTest, ErrorsAndHistory)
{
    // Nothing has been loaded, so there is no entry to go to in either direction.
    EXPECT_EQ(browser->GoBack(), E_FAIL);
    EXPECT_EQ(browser->GoForward(), E_FAIL);
    // A port nothing listens on (WebKit keeps some low ports for itself).
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The address has port 0, which lets the system choose a free one; getsockname reads it back.
    // The socket never listens and is closed again, so a connection to that port is refused.
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size), 0);
    close(probe);
    const std::string unreachable = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/page";
    ASSERT_EQ(Go(unreachable), S_OK);
    ASSERT_TRUE(WaitFor([&] { return sink->Find(DISPID_NAVIGATEERROR, unreachable) != nullptr; }));
    // The status has two forms: an HRESULT when no answer came, as here, and the plain HTTP status
    // when the server answered, as with 404 below.
    EXPECT_EQ(uint32_t(sink->Find(DISPID_NAVIGATEERROR, unreachable)->status), 0x800C0005u);
    const std::string missing = PageServer::Get().Url("/missing");
    ASSERT_EQ(Go(missing), S_OK);
    // A 404 still brings a page to show, so the document completes and the error is reported as
    // well.
    ASSERT_TRUE(Loaded(missing));
    ASSERT_NE(sink->Find(DISPID_NAVIGATEERROR, missing), nullptr);
    EXPECT_EQ(sink->Find(DISPID_NAVIGATEERROR, missing)->status, 404);
    // Checked only after a later page has loaded, which gives a wrongly sent completion time to
    // show up.
    EXPECT_EQ(Count(DISPID_DOCUMENTCOMPLETE, unreachable), 0u);

    const std::string first = PageServer::Get().Url("/page?title=A"), second = PageServer::Get().Url("/page?title=B");
    ASSERT_EQ(Go(first), S_OK);
    ASSERT_TRUE(Loaded(first));
    ASSERT_EQ(Go(second), S_OK);
    ASSERT_TRUE(Loaded(second));
    ASSERT_EQ(browser->GoBack(), S_OK);
    // The counts add up over the test: the first page completes by Go and by GoBack, the second by
    // Go, by GoForward and by Refresh, which makes 2 and 3.
    ASSERT_TRUE(Loaded(first, 2));
    EXPECT_EQ(Location(), first);
    ASSERT_EQ(browser->GoForward(), S_OK);
    ASSERT_TRUE(Loaded(second, 2));
    ASSERT_EQ(browser->Refresh(), S_OK);
    ASSERT_TRUE(Loaded(second, 3));
}

TEST_F(WebBrowserTest, RedirectsEndAtTheirAddressAndHeadersRideOnRequests)
{
    // A redirect the rule allows: the completed document and the location
    // are the address it ended at.
    const std::string final = PageServer::Get().Url("/page?title=Z");
    // The target is escaped inside the query: %3F is "?" and %3D is "=", so the server sends the
    // control on to /page?title=Z.
    ASSERT_EQ(Go(PageServer::Get().Url("/redirect?to=/page%3Ftitle%3DZ")), S_OK);
    ASSERT_TRUE(Loaded(final));
    EXPECT_EQ(Location(), final);

    const std::string url = PageServer::Get().Url("/page?title=H");
    BSTR address = SysAllocString(Wide(url).c_str());
    VARIANT headers;
    VariantInit(&headers);
    headers.vt = VT_BSTR;
    headers.bstrVal = SysAllocString(u"X-Test: get\r\n");
    // Headers without a body keep the request a GET; the log is checked for both the method and
    // the header.
    ASSERT_EQ(browser->Navigate(address, nullptr, nullptr, nullptr, &headers), S_OK);
    SysFreeString(address);
    VariantClear(&headers);
    ASSERT_TRUE(Loaded(url));
    EXPECT_TRUE(Logged({"\"method\": \"GET\"", "\"path\": \"/page?title=H\"", "\"xtest\": \"get\""}));
}

TEST_F(WebBrowserTest, CookiesSetLaterReachLoadsThePageStarts)
{
    plat::ClearInetCookies();
    const std::string url = PageServer::Get().Url("/page?title=R");
    ASSERT_EQ(Go(url), S_OK);
    ASSERT_TRUE(Loaded(url));
    // Set while the page shows; the reload is WebKit's own request.
    ASSERT_TRUE(InternetSetCookieW(Wide(url).c_str(), nullptr, u"late=3"));
    ASSERT_EQ(browser->Refresh(), S_OK);
    ASSERT_TRUE(Loaded(url, 2));
    // The first load went out with an empty jar, so a record with exactly this cookie can come
    // only from the reload.
    EXPECT_TRUE(Logged({"\"path\": \"/page?title=R\"", "\"cookie\": \"late=3\""}));
    plat::ClearInetCookies();
}

TEST_F(WebBrowserTest, ClicksOfTheWindowReachThePageAndTheViewDraws)
{
    const std::string url = PageServer::Get().Url("/link");
    ASSERT_EQ(Go(url), S_OK);
    ASSERT_TRUE(Loaded(url));
    // The page's red, drawn into a DIB as a host draws a control's image.
    ASSERT_TRUE(WaitFor([&] {
        plat::WindowPixels pixels;
        // Waits until pixel (50, 50) is red: its red byte is at (50 * 320 + 50) * 4 + 2 = 64202
        // and its blue byte two before that. The click below goes to the same point, so by then
        // the link is known to be drawn there.
        return plat::ReadPresentedPixels(window, &pixels) && pixels.width == kWidth && pixels.bgra.size() > 4 * 100 &&
               pixels.bgra[(size_t(50) * kWidth + 50) * 4 + 2] == 255 && pixels.bgra[(size_t(50) * kWidth + 50) * 4] == 0;
    }));
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    // A negative height makes the rows run from the top down, so bits[50 * 320 + 50] is row 50 of
    // the page. With a positive height it would be row 149 from the top.
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_TRUE(bitmap);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    IViewObject* view = nullptr;
    ASSERT_EQ(browser->QueryInterface(IID_IViewObject2, reinterpret_cast<void**>(&view)), S_OK);
    const RECT bounds {0, 0, kWidth, kHeight};
    EXPECT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, &bounds, nullptr, 0), S_OK);
    view->Release();
    EXPECT_EQ(static_cast<const uint32_t*>(bits)[50 * kWidth + 50], 0xFFFF0000u);
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);

    const LPARAM at = MAKELPARAM(50, 50);
    // The messages are posted, not sent, so they are handled in order inside the loop that Loaded
    // runs, where GTK is served too. The move comes first, so the pointer is over the link when
    // the button goes down. MAKELPARAM puts x in the low word and y in the high one.
    PostMessageW(window, WM_MOUSEMOVE, 0, at);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
    EXPECT_TRUE(Loaded(PageServer::Get().Url("/page?title=Clicked")));
}

TEST_F(WebBrowserTest, TypeLibraryDescribesTheClassAndItsEvents)
{
    ITypeLib* library = nullptr;
    // SetUp has already made a control, so the class and its library are registered by now and can
    // be found by name.
    ASSERT_EQ(LoadTypeLib(u"inproc:LumWebBrowserLib", &library), S_OK);
    ITypeInfo* events = nullptr;
    ASSERT_EQ(library->GetTypeInfoOfGuid(DIID_DWebBrowserEvents2, &events), S_OK);
    std::vector<std::pair<DISPID, std::string>> found;
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(events->GetTypeAttr(&attributes), S_OK);
    for (UINT i = 0; i < attributes->cFuncs; ++i) {
        FUNCDESC* func = nullptr;
        ASSERT_EQ(events->GetFuncDesc(i, &func), S_OK);
        BSTR name = nullptr;
        UINT count = 0;
        events->GetNames(func->memid, &name, 1, &count);
        found.emplace_back(func->memid, Narrow(std::u16string(name, SysStringLen(name))));
        SysFreeString(name);
        events->ReleaseFuncDesc(func);
    }
    events->ReleaseTypeAttr(attributes);
    events->Release();
    library->Release();
    // Comparing the whole list checks more than the names: the ids, the order and that there is no
    // fifth event.
    EXPECT_EQ(found, (std::vector<std::pair<DISPID, std::string>> {{DISPID_TITLECHANGE, "TitleChange"},
                                                                  {DISPID_NAVIGATECOMPLETE2, "NavigateComplete2"},
                                                                  {DISPID_DOCUMENTCOMPLETE, "DocumentComplete"},
                                                                  {DISPID_NAVIGATEERROR, "NavigateError"}}));
    std::u16string server;
    ASSERT_EQ(CoGetInprocServerName(CLSID_WebBrowser, &server), S_OK);
    EXPECT_EQ(server, u"inproc:LumWebBrowserLib");
}

TEST_F(WebBrowserTest, TypedCharactersReachThePage)
{
    const std::string url = PageServer::Get().Url("/form");
    ASSERT_EQ(Go(url), S_OK);
    ASSERT_TRUE(Loaded(url));
    // Typed input goes to the view of the window that has the focus, so this comes before the
    // first character.
    SetFocus(window);
    // A character beyond the first plane comes as two units.
    for (char16_t c : std::u16string(u"a\U0001F600b"))
        PostMessageW(window, WM_CHAR, WPARAM(c), 1);
    // The literal is split before "b" because a hex escape takes as many hex digits as follow, and
    // "\x80b" would be read as one number.
    EXPECT_TRUE(WaitFor([&] { return sink->Find(DISPID_TITLECHANGE, "a\xF0\x9F\x98\x80" "b") != nullptr; }));
    // An editing key comes as its key.
    PostMessageW(window, WM_KEYDOWN, VK_BACK, 1);
    PostMessageW(window, WM_KEYUP, VK_BACK, 1);
    EXPECT_TRUE(WaitFor([&] {
        // Looks at the last event only. The title without "b" may have been reported already while
        // the text was typed, so Find could succeed before the key had any effect.
        return sink->events.back().id == DISPID_TITLECHANGE && sink->events.back().texts[0] == "a\xF0\x9F\x98\x80";
    }));
}

TEST_F(WebBrowserTest, TheImesCompositionShowsInThePageAndItsResultIsTyped)
{
    const std::string url = PageServer::Get().Url("/form");
    ASSERT_EQ(Go(url), S_OK);
    ASSERT_TRUE(Loaded(url));
    SetFocus(window);
    HIMC context = ImmGetContext(window);
    ASSERT_TRUE(context);
    // Compositions need an input method that is open, so the window's context is opened first and
    // then released.
    ImmSetOpenStatus(context, TRUE);
    ImmReleaseContext(window, context);
    // One character with one attribute and the cursor at 1, just behind it.
    ASSERT_TRUE(plat::ime_input::Compose(window, u"\u304B", {ATTR_INPUT}, 1));
    // The composition is in the field (its input event names it) before
    // anything is committed.
    EXPECT_TRUE(WaitFor([&] { return sink->Find(DISPID_TITLECHANGE, "\xE3\x81\x8B") != nullptr; }));
    ASSERT_TRUE(plat::ime_input::Commit(window, u"\u6F22"));
    // The title holds the committed character alone (U+6F22, bytes E6 BC A2), so the commit has
    // replaced the composed text and was not added after it.
    EXPECT_TRUE(WaitFor([&] { return sink->Find(DISPID_TITLECHANGE, "\xE6\xBC\xA2") != nullptr; }));
}

TEST_F(WebBrowserTest, WithoutAPolicyOnlyTheBlankPageLoads)
{
    IUrlPolicyClient* client = nullptr;
    ASSERT_EQ(browser->QueryInterface(IID_IUrlPolicyClient, reinterpret_cast<void**>(&client)), S_OK);
    // Takes away the policy that SetUp gave. about:blank still loads, because the control accepts
    // it before it looks for a policy.
    EXPECT_EQ(client->SetUrlPolicy(nullptr), S_OK);
    client->Release();
    EXPECT_EQ(Go(PageServer::Get().Url("/page")), E_ACCESSDENIED);
    EXPECT_EQ(Go("about:blank"), S_OK);
    EXPECT_TRUE(Loaded("about:blank"));
    // The closing quote is part of the field, so only a bare "/page" matches, not the
    // "/page?title=..." of other tests.
    EXPECT_FALSE(Logged({"\"path\": \"/page\""}));
}

TEST_F(WebBrowserTest, LoadsFilesOnlyUnderTrustedFolders)
{
    char folder[] = "/tmp/webbrowsertestXXXXXX";
    // mkdtemp writes the chosen name over the X characters in place, so folder has to be a
    // writable array and not a pointer to a literal.
    ASSERT_TRUE(mkdtemp(folder));
    const std::string page = std::string(folder) + "/local.html";
    if (FILE* file = std::fopen(page.c_str(), "w")) {
        std::fputs("<html><head><title>Local</title></head><body>here</body></html>", file);
        std::fclose(file);
    }
    const std::string url = "file://" + page;
    EXPECT_EQ(Go(url), E_ACCESSDENIED);
    // The closing slash ends the folder's name; without it a sibling folder whose name merely
    // begins the same way would count as trusted. The page was refused just above with the folder
    // unset, so this line alone makes the difference.
    policy->trustedFolder = "file://" + std::string(folder) + "/";
    ASSERT_EQ(Go(url), S_OK);
    EXPECT_TRUE(Loaded(url));
    // The file goes first, since rmdir removes only an empty folder.
    std::remove(page.c_str());
    rmdir(folder);
}

}  // namespace
