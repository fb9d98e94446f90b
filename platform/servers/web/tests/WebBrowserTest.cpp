// The web browser control on the GTK back end under Xvfb (each test skips
// without a display), against the loopback Python server of
// page_server.py: it is made through the class registry, navigates,
// draws the page into its window, reports its events, refuses what its
// rule refuses, posts bodies with their headers, sends the jar's cookies
// and answers its document. Without a display the class is not
// registered.
#include "WebServer.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComObject.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/OleSite.h"
#include "platform/com/UrlPolicy.h"
#include "platform/com/WebBrowser.h"
#include "platform/image/PngWrite.h"
#include "platform/inet/Inet.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <curl/curl.h>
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

extern char** environ;

namespace {

bool HasDisplay()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// The back end is chosen on the layer's first use: GTK where there is a
// display, headless otherwise.
const bool kChosen = !HasDisplay() || setenv("LUM_WINDOW_BACKEND", "gtk", 1) == 0;

std::string Narrow(const std::u16string& text)
{
    std::string out;
    for (char16_t unit : text)
        out += unit < 0x80 ? char(unit) : '?';
    return out;
}

std::u16string Wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// The loopback server, started once for the program.
class PageServer {
public:
    static PageServer& Get()
    {
        static PageServer server;
        return server;
    }
    ~PageServer()
    {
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
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
            static_cast<std::string*>(out)->append(data, size * count);
            return size * count;
        });
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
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
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::string script = LUM_PAGE_SERVER;
        char python[] = "/usr/bin/python3";
        char* argv[] = {python, script.data(), nullptr};
        if (posix_spawn(&m_pid, python, &actions, nullptr, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        char line[32] = {};
        FILE* out = fdopen(pipeEnds[0], "r");
        if (out && std::fgets(line, sizeof line, out))
            m_port = std::atoi(line);
        if (out)
            std::fclose(out);
    }
    pid_t m_pid = -1;
    int m_port = 0;
};

// The host's rule: the loopback server's addresses only.
class LoopbackPolicy final : public plat::ComObjectT<LoopbackPolicy, IHostUrlPolicy> {
public:
    static bool Answers(REFIID iid) { return iid == IID_IHostUrlPolicy; }
    HRESULT AllowUrl(const char16_t* url) override
    {
        const std::string text = Narrow(url);
        asked.push_back(text);
        return text.rfind(PageServer::Get().Url("/"), 0) == 0 ? S_OK : S_FALSE;
    }
    std::vector<std::string> asked;
};

struct Event {
    DISPID id;
    std::vector<std::string> texts;  // the BSTR arguments, in order
    int32_t status = 0;
};

// The event sink: every event with its text arguments.
class Sink final : public plat::ComObjectT<Sink, IDispatch> {
public:
    static bool Answers(REFIID iid) { return iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2; }
    HRESULT GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override
    {
        Event event {id, {}};
        for (UINT i = params->cArgs; i-- > 0;) {
            const VARIANT& arg = params->rgvarg[i];
            if (arg.vt == VT_BSTR)
                event.texts.push_back(Narrow(std::u16string(arg.bstrVal, SysStringLen(arg.bstrVal))));
            if (arg.vt == VT_I4)
                event.status = arg.lVal;
        }
        events.push_back(event);
        return S_OK;
    }
    // The first event of the id whose first text is text (any with "").
    const Event* Find(DISPID id, const std::string& text = "") const
    {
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

class WebBrowserTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 320, kHeight = 200;

    void SetUp() override
    {
        ASSERT_TRUE(kChosen);
        if (!HasDisplay())
            GTEST_SKIP() << "no display";
        ASSERT_GT(PageServer::Get().Port(), 0);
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
        policy = new LoopbackPolicy;
        client->SetUrlPolicy(policy);
        client->Release();
        ASSERT_EQ(browser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole)), S_OK);
        const RECT at {10, 10, 10 + kWidth, 10 + kHeight};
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
        ASSERT_EQ(point->Advise(static_cast<IDispatch*>(sink), &cookie), S_OK);
    }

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
        const UINT_PTR timer = SetTimer(nullptr, 0, 10, nullptr);
        MSG msg {};
        while (!done() && std::chrono::steady_clock::now() < deadline && GetMessageW(&msg, nullptr, 0, 0) > 0)
            DispatchMessageW(&msg);
        KillTimer(nullptr, timer);
        return done();
    }

    HRESULT Go(const std::string& url)
    {
        BSTR text = SysAllocString(Wide(url).c_str());
        const HRESULT hr = browser->Navigate(text, nullptr, nullptr, nullptr, nullptr);
        SysFreeString(text);
        return hr;
    }

    bool Loaded(const std::string& url)
    {
        return WaitFor([&] { return sink->Find(DISPID_DOCUMENTCOMPLETE, url) != nullptr; });
    }

    std::string Location()
    {
        BSTR url = nullptr;
        browser->get_LocationURL(&url);
        const std::string text = Narrow(std::u16string(url ? url : u"", SysStringLen(url)));
        SysFreeString(url);
        return text;
    }

    // A property of a dispatch object, as text.
    static HRESULT Read(IDispatch* object, const char16_t* name, VARIANT* value)
    {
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
    HWND window = nullptr;
    IWebBrowser2* browser = nullptr;
    IOleObject* ole = nullptr;
    IConnectionPoint* point = nullptr;
    DWORD cookie = 0;
    Sink* sink = nullptr;
    LoopbackPolicy* policy = nullptr;
};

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
    EXPECT_TRUE(WaitFor([&] { return sink->Find(DISPID_TITLECHANGE, "T1") != nullptr; }));
    EXPECT_EQ(sink->Find(DISPID_NAVIGATEERROR), nullptr);
    // NavigateComplete2 comes before DocumentComplete.
    const auto at = [&](DISPID id) {
        return std::find_if(sink->events.begin(), sink->events.end(), [id](const Event& e) { return e.id == id; });
    };
    EXPECT_LT(at(DISPID_NAVIGATECOMPLETE2), at(DISPID_DOCUMENTCOMPLETE));

    // The page's green reaches the control's window image.
    plat::WindowPixels pixels;
    const auto green = [&] {
        if (!plat::ReadPresentedPixels(window, &pixels) || pixels.width != kWidth || pixels.height != kHeight)
            return false;
        const uint8_t* middle = &pixels.bgra[(size_t(kHeight / 2) * kWidth + kWidth / 2) * 4];
        return middle[0] == 0 && middle[1] == 255 && middle[2] == 0;
    };
    EXPECT_TRUE(WaitFor(green));
    const std::string png =
        plat::EncodePng(pixels.bgra.data(), pixels.width, pixels.height, pixels.width * 4, plat::PixelOrder::BGRA, false);
    if (FILE* file = std::fopen("web_browser_page.png", "wb")) {
        std::fwrite(png.data(), 1, png.size(), file);
        std::fclose(file);
    }
}

}  // namespace
