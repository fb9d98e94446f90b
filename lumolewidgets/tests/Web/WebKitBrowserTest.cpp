// The web browser on a form over the WebKitGTK browser control, on the GTK
// back end under Xvfb (lumolewidgets_gtk_web; elsewhere the suite skips),
// against the loopback Python server of the control's own tests, which
// also stands for the application's host: the shared variables reach the
// server as cookies, "go" posts its body with its header, the page's
// title and completion become script events, the document reads the
// page's title, and an address the application may not reach is refused.
// All of them run in one process, each on a form and a control of its own.
#include "tests/Support/OleHostScene.h"

#include "lumolewidgets/Web/Cy_WebBrowser.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/WebBrowser.h"
#include "platform/inet/Inet.h"
#include "platform/registry/Registry.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

extern char** environ;

namespace {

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
    // The server's record of requests (JSON), read over a plain socket.
    std::string Log() const
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at {};
        at.sin_family = AF_INET;
        at.sin_port = htons(uint16_t(m_port));
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::string answer;
        if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) {
            const char request[] = "GET /log HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
            (void)!write(fd, request, sizeof request - 1);
            char buffer[4096];
            for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
                answer.append(buffer, size_t(got));
        }
        if (fd >= 0)
            close(fd);
        return answer;
    }

private:
    PageServer()
    {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::string script = LUM_PAGE_SERVER;
        char python[] = "/usr/bin/python3";
        char* argv[] = {python, script.data(), nullptr};
        if (posix_spawn(&m_pid, python, &actions, nullptr, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        char line[32] = {};
        FILE* out = fdopen(ends[0], "r");
        if (out && std::fgets(line, sizeof line, out))
            m_port = std::atoi(line);
        if (out)
            std::fclose(out);
    }
    pid_t m_pid = -1;
    int m_port = 0;
};

constexpr char kScript[] = R"(
    var heard = "";
    function on_load(obj, e) { heard += "load:" + e.url + ";"; }
    function on_error(obj, e) { heard += "error:" + e.url + ";"; }
    function on_title(obj, e) { heard += "title:" + e.title + ";"; }
    function hook() {
        web.addEventHandler("onloadcompleted", on_load, this);
        web.addEventHandler("onerror", on_error, this);
        web.addEventHandler("onusernotify", on_title, this);
        return "hooked";
    }
    function heardSoFar() { return heard; }
    function docTitle() { return web.document.title; }
)";

Cy_Variant Text(const std::string& text)
{
    return Cy_Variant(Cy_XString(text.c_str()));
}

class WebKitBrowser : public olehost_test::OleHostScene {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
            GTEST_SKIP() << "the browser control draws only on the GTK back end";
        OleHostScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_GT(PageServer::Get().Port(), 0);
        RestoreClassKeys();
        // The server is the application's own host.
        Global().SetADLUrl(Cy_XString(PageServer::Get().Url("/app/app.xadl").c_str()));
        plat::ClearInetCookies();
        Build(R"(<WebBrowser id="web" left="10" top="10" width="200" height="100"/>)", kScript, 240, 140);
        web = dynamic_cast<Cy_WebBrowser*>(ComponentOf("web"));
        ASSERT_NE(web, nullptr);
        ASSERT_EQ(Call("hook"), "hooked");
    }
    void TearDown() override
    {
        OleHostScene::TearDown();
        plat::ClearInetCookies();
    }
    // The control's server registers its class once a process, writing its
    // keys into the registry of that moment; every scene has a registry of
    // its own, so a scene after the first puts the keys back as the
    // registration wrote them.
    static void RestoreClassKeys()
    {
        std::u16string server;
        ASSERT_EQ(CoGetInprocServerName(CLSID_WebBrowser, &server), S_OK);
        OLECHAR id[64] = {};
        ASSERT_GT(StringFromGUID2(CLSID_WebBrowser, id, 64), 0);
        const std::u16string classKey = u"CLSID\\" + std::u16string(id);
        const std::pair<std::u16string, std::u16string> keys[] = {
            {classKey + u"\\InprocServer32", server},
            {classKey + u"\\ProgID", u"Shell.Explorer.2"},
            {u"Shell.Explorer.2\\CLSID", id},
        };
        for (const auto& [path, value] : keys) {
            plat::HKEY key = nullptr;
            ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, plat::KEY_WRITE,
                                            nullptr, &key, nullptr),
                      0);
            plat::RegSetValueExW(key, nullptr, 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(value.c_str()),
                                 uint32_t((value.size() + 1) * sizeof(char16_t)));
            plat::RegCloseKey(key);
        }
    }
    std::string ExtraComponentRows() const override
    {
        return R"(<Component id="WebBrowser" type="BIN" classname="WebBrowser" module="lumolewidgets"/>)";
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
    bool Heard(const std::string& text)
    {
        return WaitFor([&] { return Call("heardSoFar").find(text) != std::string::npos; });
    }
    void Share(const char* name, const char* value)
    {
        ASSERT_EQ(Global().GetGlobalVariableContext()->SetVariable(name, Cy_Variant(Cy_XString(value)), 1), 1);
    }

    Cy_WebBrowser* web = nullptr;
};

TEST_F(WebKitBrowser, SharedVariablesReachTheServerAsCookiesAndThePageAnswers)
{
    auto* canvas = dynamic_cast<Cy_AxCanvas*>(web->GetComponentCanvas());
    ASSERT_TRUE(canvas && canvas->GetControlObject()) << "no browser control";
    Share("a", "1");
    Share("b", "x");
    ASSERT_EQ(web->SetProperty(Cy_XString("cookiesynctype"), Text("always")), 0);
    const std::string page = PageServer::Get().Url("/page?title=T1");
    ASSERT_EQ(web->SetProperty(Cy_XString("url"), Text(page)), 0);
    ASSERT_TRUE(Heard("load:" + page + ";")) << Call("heardSoFar");
    // The title may come before or after the completion.
    EXPECT_TRUE(Heard("title:T1;")) << Call("heardSoFar");
    EXPECT_EQ(Call("docTitle"), "T1");
    EXPECT_NE(PageServer::Get().Log().find(R"("cookie": "a=1; b=x")"), std::string::npos) << PageServer::Get().Log();
}

TEST_F(WebKitBrowser, GoPostsTheBodyWithTheHeader)
{
    const std::string echo = PageServer::Get().Url("/echo");
    Cy_Variant args[] = {Text(echo), Text("a=1&b=two"), Text("X-Test: posted\r\n")};
    Cy_Variant result;
    ASSERT_EQ(web->CallMethod(Cy_XString("go"), args, 3, result), 0);
    ASSERT_TRUE(Heard("load:")) << Call("heardSoFar");
    const std::string log = PageServer::Get().Log();
    EXPECT_NE(log.find(R"("method": "POST", "path": "/echo")"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("xtest": "posted")"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("body": "a=1&b=two")"), std::string::npos) << log;
}

// Another port of the loopback host is another server, which the
// application may not reach: the control refuses the navigation at once
// and its code is the setter's answer; nothing loads.
TEST_F(WebKitBrowser, AnAddressTheApplicationMayNotReachIsRefused)
{
    const std::string elsewhere = "http://127.0.0.1:1/";
    EXPECT_EQ(web->SetProperty(Cy_XString("url"), Text(elsewhere)), int32_t(E_ACCESSDENIED));
    const std::string page = PageServer::Get().Url("/page?title=After");
    ASSERT_EQ(web->SetProperty(Cy_XString("url"), Text(page)), 0);
    ASSERT_TRUE(Heard("load:" + page + ";")) << Call("heardSoFar");
    EXPECT_EQ(Call("heardSoFar").find(elsewhere), std::string::npos) << Call("heardSoFar");
}

}  // namespace
