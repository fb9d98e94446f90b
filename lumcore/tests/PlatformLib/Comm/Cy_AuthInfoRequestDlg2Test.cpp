// The credentials requester with the real dialog on the headless window
// layer and the real profile file: what is offered, what OK and Cancel do
// to the remembered entries (server and proxy apart), the dialog running on
// the UI thread for worker threads (also while that thread waits for a
// load), one challenge at a time, an unanswered challenge ending as
// Cancel, and a server's 401 and a proxy's 407 answered
// with remembered credentials end to end.
#include "lumcore/PlatformLib/Comm/Cy_AuthInfoRequestDlg2.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumnet/Cy_HttpAuth.h"
#include "lumnet/Cy_HttpWininet.h"
#include "lumnet/Cy_ProxySettings.h"
#include "tests/Cy_TestPeers.h"
#include "tests/Cy_TestProxyPeers.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

std::u16string Text(HWND hwnd)
{
    char16_t buffer[256] = {};
    GetWindowTextW(hwnd, buffer, 256);
    return buffer;
}

void ClickItem(HWND dialog, int id)
{
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(CyAuthDialogItem(dialog, id), &rect));
    plat::headless::Click((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// What an open dialog showed.
struct Seen {
    HWND dialog = nullptr;
    DWORD thread = 0;
    std::u16string title;
    std::u16string realm;
    std::u16string user;
    std::u16string password;
    bool rememberVisible = true;
    int rememberChecked = -1;
};

// What the user does: a null user keeps the box as shown, an empty
// password leaves the password box untouched.
struct Answer {
    const char16_t* user = nullptr;
    const char16_t* password = u"";
    bool ok = true;
};

// The open dialog: its user-name box has the focus.
HWND OpenDialog()
{
    HWND focus = GetFocus();
    return focus ? GetParent(focus) : nullptr;
}

void ReadDialog(Seen& seen)
{
    seen.dialog = OpenDialog();
    seen.thread = GetCurrentThreadId();
    if (!seen.dialog)
        return;
    seen.title = Text(seen.dialog);
    seen.realm = Text(CyAuthDialogItem(seen.dialog, CY_AUTHDLG_PROMPT));
    seen.user = Text(CyAuthDialogItem(seen.dialog, CY_AUTHDLG_USERNAME));
    seen.password = Text(CyAuthDialogItem(seen.dialog, CY_AUTHDLG_PASSWORD));
    seen.rememberVisible = IsWindowVisible(CyAuthDialogItem(seen.dialog, CY_AUTHDLG_REMEMBER));
    seen.rememberChecked = CyAuthDialogChecked(seen.dialog, CY_AUTHDLG_REMEMBER);
}

// The next dialog that waits for input is read into seen and answered.
void AnswerNextDialog(Seen& seen, Answer answer)
{
    plat::headless::ScriptWhenBlocked([&seen, answer] {
        ReadDialog(seen);
        ASSERT_NE(seen.dialog, nullptr);
        if (answer.user) {
            ClickItem(seen.dialog, CY_AUTHDLG_USERNAME);
            plat::headless::Characters(std::u16string(seen.user.size(), u'\b') + answer.user);
        }
        if (*answer.password) {
            ClickItem(seen.dialog, CY_AUTHDLG_PASSWORD);
            plat::headless::Characters(answer.password);
        }
        ClickItem(seen.dialog, answer.ok ? CY_AUTHDLG_OK : CY_AUTHDLG_CANCEL);
    });
}

// The stored entry as "user|password", or "-1" when there is none.
std::string Stored(const char* site, int32_t proxy)
{
    Cy_XString user;
    Cy_XString password;
    if (Cy_PlatformApp::ReadAuthInfo(Cy_XString(site), proxy, user, password) != 0)
        return "-1";
    return std::string(user.GetString()) + "|" + password.GetString();
}

void Forget(const char* site)
{
    Cy_PlatformApp::RemoveAuthInfo(Cy_XString(site), 0);
    Cy_PlatformApp::RemoveAuthInfo(Cy_XString(site), 1);
}

// One challenge as a caller meets it; the pair the caller got back.
struct Asked {
    int32_t result = -99;
    std::string user;
    std::string password;
};

Asked Ask(Cy_AuthInfoRequestDlg2& requester, const char* site, int32_t proxy, const char* callerUser = "")
{
    Cy_XString user(callerUser);
    Cy_XString password;
    Asked asked;
    asked.result = requester.Request(user, password, Cy_XString("Realm A"), Cy_XString(site), proxy);
    asked.user = user.GetString();
    asked.password = password.GetString();
    return asked;
}

class AuthInfoRequestDlg2Test : public WindowScene {
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        if (const char* old = getenv("XDG_DATA_HOME"))
            m_savedDataHome = old;
        setenv("XDG_DATA_HOME", m_folder.Path().c_str(), 1);
        std::filesystem::create_directories(m_folder.Path() + "/lumetra/lumetra/14");
        // A dialog left waiting fails its test instead of the process.
        plat::headless::SetFailureHook([](const char* what) { ADD_FAILURE() << what; });

        m_window = new Cy_PlatformWnd();
        m_window->AddRef();
        m_window->SetOwner(m_global);
        ASSERT_EQ(m_window->Create(0, 0, 0, 0, 0, nullptr), 1);
        m_requester = new Cy_AuthInfoRequestDlg2();
        m_uiThread = GetCurrentThreadId();
    }
    void TearDown() override
    {
        m_requester = nullptr;
        // Its destruction would end the loop of the next test.
        m_global->SetHostMode(1);
        m_window->Destroy();
        m_window->Release();
        Pump();
        if (m_savedDataHome)
            setenv("XDG_DATA_HOME", m_savedDataHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        WindowScene::TearDown();
    }

    // Runs work on a worker thread whose challenges ask on this window's
    // thread, and dispatches this thread's messages until it has ended.
    void OnWorker(const std::function<void()>& work)
    {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            Cy_AuthInfoRequestDlg2::DialogWindowScope scope(m_window);
            work();
            done = true;
        });
        PumpUntil(done);
        worker.join();
    }

    static void PumpUntil(const std::atomic<bool>& done)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done && std::chrono::steady_clock::now() < limit) {
            Pump();
            std::this_thread::yield();
        }
        EXPECT_TRUE(done) << "the worker did not end";
        Pump();
    }

    TempFolder m_folder{"lum-credentials"};
    std::optional<std::string> m_savedDataHome;
    Cy_PlatformWnd* m_window = nullptr;
    Cy_ObjectPtrT<Cy_AuthInfoRequestDlg2> m_requester;
    DWORD m_uiThread = 0;
};

}  // namespace

TEST_F(AuthInfoRequestDlg2Test, TypeNames)
{
    EXPECT_STREQ(m_requester->GetTypeName(), "AuthInfoRequestDlg");
    EXPECT_EQ(m_requester->IsInstanceOf("AuthInfoRequestDlg"), 1);
    EXPECT_EQ(m_requester->IsInstanceOf("AuthInfoRequest"), 1);
}

// On the UI thread the dialog runs in place; each row starts from one
// remembered entry (or none) for "h:80".
TEST_F(AuthInfoRequestDlg2Test, RememberedCredentialsAndWhatTheAnswerDoesToThem)
{
    struct Row {
        const char* name;
        int32_t storedKind;  // the entry's kind: 0 server, 1 proxy, -1 none
        const char* storedUser;
        const char* storedPassword;
        int32_t proxy;  // the challenge's kind
        const char* callerUser;
        Answer answer;
        const char16_t* shownUser;
        int32_t result;
        const char* user;
        const char* password;
        const char* serverEntry;
        const char* proxyEntry;
    };
    const Row rows[] = {
        {"remembered credentials are offered; OK stores them again", 0, "alice", "pa:ss", 0, "", {}, u"alice", 1,
         "alice", "pa:ss", "alice|pa:ss", "-1"},
        {"OK stores the edited pair", 0, "alice", "old", 0, "", {u"bob", u"n:ew"}, u"alice", 1, "bob", "n:ew",
         "bob|n:ew", "-1"},
        {"a cleared user name forgets", 0, "alice", "old", 0, "", {u""}, u"alice", 1, "", "old", "-1", "-1"},
        {"typed credentials for a new site are not stored", -1, "", "", 0, "", {u"carol", u"secret"}, u"", 1,
         "carol", "secret", "-1", "-1"},
        {"Cancel leaves the entry", 0, "alice", "old", 0, "", {u"mallory", u"x", false}, u"alice", 0, "alice",
         "old", "alice|old", "-1"},
        {"a proxy challenge is not offered the server's entry", 0, "alice", "old", 1, "", {u"px", u"pw"}, u"", 1,
         "px", "pw", "alice|old", "-1"},
        {"a server challenge is not offered the proxy's entry", 1, "px", "pp", 0, "", {u"srv", u"pw"}, u"", 1,
         "srv", "pw", "-1", "px|pp"},
        {"the proxy's entry is offered to the proxy", 1, "px", "pp", 1, "", {nullptr, u"p2"}, u"px", 1, "px", "p2",
         "-1", "px|p2"},
        {"a caller's own user name leaves the store alone", 0, "alice", "old", 0, "dave", {nullptr, u"pw2"},
         u"dave", 1, "dave", "pw2", "alice|old", "-1"},
    };
    Cy_AuthInfoRequestDlg2::DialogWindowScope scope(m_window);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Forget("h:80");
        if (row.storedKind >= 0) {
            ASSERT_EQ(Cy_PlatformApp::WriteAuthInfo(Cy_XString("h:80"), row.storedKind, Cy_XString(row.storedUser),
                                                    Cy_XString(row.storedPassword)),
                      0);
        }
        Seen seen;
        AnswerNextDialog(seen, row.answer);
        const Asked asked = Ask(*m_requester, "h:80", row.proxy, row.callerUser);

        EXPECT_EQ(seen.thread, m_uiThread);
        EXPECT_EQ(seen.title, u"Connect to h:80");
        EXPECT_EQ(seen.realm, u"Realm A");
        EXPECT_EQ(seen.user, row.shownUser);
        // A remembered password is never put on the screen.
        EXPECT_EQ(seen.password, u"");
        EXPECT_FALSE(seen.rememberVisible);
        EXPECT_EQ(asked.result, row.result);
        EXPECT_EQ(asked.user, row.user);
        EXPECT_EQ(asked.password, row.password);
        EXPECT_EQ(Stored("h:80", 0), row.serverEntry);
        EXPECT_EQ(Stored("h:80", 1), row.proxyEntry);
    }
    EXPECT_STREQ(m_requester->GetRealm().GetString(), "Realm A");
}

TEST_F(AuthInfoRequestDlg2Test, WithoutAWindowNoDialogOpensAndNothingIsConfirmed)
{
    ASSERT_EQ(Cy_PlatformApp::WriteAuthInfo(Cy_XString("h:80"), 0, Cy_XString("alice"), Cy_XString("old")), 0);
    EXPECT_EQ(Ask(*m_requester, "h:80", 0).result, -1);
    // Nor with a window that has no system window.
    Cy_ObjectPtrT<Cy_Window> gone(new Cy_Window());
    Cy_AuthInfoRequestDlg2::DialogWindowScope scope(gone.Get());
    EXPECT_EQ(Ask(*m_requester, "h:80", 0).result, -1);
    EXPECT_EQ(Stored("h:80", 0), "alice|old");
}

// A worker's challenge opens its dialog on the UI thread; several workers
// are answered one after the other, each with its own fields.
TEST_F(AuthInfoRequestDlg2Test, WorkersAskOnTheUiThreadOneAtATime)
{
    const char* sites[] = {"a:1", "b:2", "c:3"};
    Seen seen[3];
    Asked asked[3];
    // Each dialog is answered with the site its title names.
    for (Seen& one : seen) {
        plat::headless::ScriptWhenBlocked([&one] {
            ReadDialog(one);
            ASSERT_NE(one.dialog, nullptr);
            const std::u16string site = one.title.substr(std::u16string(u"Connect to ").size());
            ClickItem(one.dialog, CY_AUTHDLG_USERNAME);
            plat::headless::Characters(site);
            ClickItem(one.dialog, CY_AUTHDLG_OK);
        });
    }
    std::atomic<int> ended{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> workers;
    for (int i = 0; i < 3; ++i) {
        workers.emplace_back([&, i] {
            Cy_AuthInfoRequestDlg2::DialogWindowScope scope(m_window);
            asked[i] = Ask(*m_requester, sites[i], 0);
            if (++ended == 3)
                done = true;
        });
    }
    PumpUntil(done);
    for (std::thread& worker : workers)
        worker.join();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(sites[i]);
        EXPECT_EQ(seen[i].thread, m_uiThread);
        EXPECT_EQ(asked[i].result, 1);
        EXPECT_EQ(asked[i].user, sites[i]);
    }
    // Three dialogs, one after the other, each closed before the next.
    EXPECT_NE(seen[0].dialog, nullptr);
    for (const Seen& one : seen)
        EXPECT_FALSE(IsWindow(one.dialog));
}

// A UI thread blocked on a load of its own dispatches nothing; waiting, it
// still answers the challenge of that load.
TEST_F(AuthInfoRequestDlg2Test, AUiThreadWaitingForALoadStillAsks)
{
    Seen seen;
    AnswerNextDialog(seen, {u"zoe", u"pw"});
    Asked asked;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        Cy_AuthInfoRequestDlg2::DialogWindowScope scope(m_window);
        asked = Ask(*m_requester, "h:80", 0);
        done = true;
    });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < limit) {
        Cy_AuthInfoRequestDlg2::RunWaitingDialogs();
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_EQ(seen.thread, m_uiThread);
    EXPECT_EQ(asked.result, 1);
    EXPECT_EQ(asked.user, "zoe");
    // The message that also carried the challenge finds it answered.
    Pump();
    EXPECT_EQ(Stored("h:80", 0), "-1");
}

// A worker waits for the user only so long: then the challenge counts as
// Cancel, its dialog closes, and the next challenge is asked as usual.
TEST_F(AuthInfoRequestDlg2Test, AnUnansweredChallengeEndsAsCancel)
{
    ASSERT_EQ(Cy_PlatformApp::WriteAuthInfo(Cy_XString("h:80"), 0, Cy_XString("alice"), Cy_XString("old")), 0);
    m_requester->SetAnswerTimeout(200);
    Seen left;
    // The user types but never confirms.
    plat::headless::ScriptWhenBlocked([&left] {
        ReadDialog(left);
        ASSERT_NE(left.dialog, nullptr);
        ClickItem(left.dialog, CY_AUTHDLG_PASSWORD);
        plat::headless::Characters(u"typed");
    });
    Asked asked;
    OnWorker([&] { asked = Ask(*m_requester, "h:80", 0); });
    EXPECT_EQ(asked.result, 0);
    EXPECT_EQ(asked.password, "old");
    EXPECT_EQ(Stored("h:80", 0), "alice|old");
    ASSERT_NE(left.dialog, nullptr);
    EXPECT_FALSE(IsWindow(left.dialog));

    m_requester->SetAnswerTimeout(Cy_AuthInfoRequestDlg2::kDefaultAnswerTimeoutMs);
    Seen next;
    AnswerNextDialog(next, {nullptr, u"new"});
    OnWorker([&] { asked = Ask(*m_requester, "h:80", 0); });
    EXPECT_EQ(next.user, u"alice");
    EXPECT_EQ(asked.result, 1);
    EXPECT_EQ(Stored("h:80", 0), "alice|new");
}

// A server's Basic challenge on a transfer of the communication manager's
// transport: the remembered pair is offered on the UI thread and sent.
TEST_F(AuthInfoRequestDlg2Test, ServerChallengeAnsweredWithTheRememberedPair)
{
    using lumtest::ScriptedHttpPeer;
    const std::string challenge =
        "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"Staff\"\r\nContent-Length: 0\r\n\r\n";
    ScriptedHttpPeer peer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(peer.Start(ScriptedHttpPeer::Script({
                                         ScriptedHttpPeer::Answer(challenge, true),
                                         ScriptedHttpPeer::Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true),
                                         ScriptedHttpPeer::Answer(challenge, true),
                                     }),
                                     why),
                          why);
    const std::string site = "127.0.0.1:" + std::to_string(peer.Port());
    ASSERT_EQ(Cy_PlatformApp::WriteAuthInfo(Cy_XString(site.c_str()), 0, Cy_XString("alice"), Cy_XString("pa:ss")),
              0);

    Seen seen;
    AnswerNextDialog(seen, {});
    int32_t opened = -99;
    int32_t status = 0;
    OnWorker([&] {
        Cy_ObjectPtrT<Cy_HttpWininet> http(new Cy_HttpWininet);
        http->Init(0, 5, 5, 0, 1);
        http->SetAuthRequest(m_requester.Get());
        opened = http->Open(peer.Url("/staff").c_str(), "GET", Cy_Buffer(), 0, 5);
        status = http->GetReturnCode();
    });
    EXPECT_EQ(seen.thread, m_uiThread);
    EXPECT_EQ(seen.realm, u"Staff");
    EXPECT_EQ(seen.user, u"alice");
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(status, 200);
    EXPECT_NE(peer.Request(1).find("\r\nAuthorization: Basic YWxpY2U6cGE6c3M=\r\n"), std::string::npos)
        << peer.Request(1);

    // Cancel sends nothing and leaves the entry.
    AnswerNextDialog(seen, {u"eve", u"guess", false});
    OnWorker([&] {
        Cy_ObjectPtrT<Cy_HttpWininet> http(new Cy_HttpWininet);
        http->Init(0, 5, 5, 0, 1);
        http->SetAuthRequest(m_requester.Get());
        opened = http->Open(peer.Url("/staff").c_str(), "GET", Cy_Buffer(), 0, 5);
        status = http->GetReturnCode();
    });
    EXPECT_EQ(status, 401);
    EXPECT_EQ(peer.RequestCount(), 3);
    EXPECT_EQ(Stored(site.c_str(), 0), "alice|pa:ss");
}

// Through a proxy that wants Basic credentials to a server that does too:
// each challenge is offered its own remembered entry for the same store.
TEST_F(AuthInfoRequestDlg2Test, ProxyAndServerEntriesStayApart)
{
    using lumtest::ScriptedHttpPeer;
    lumtest::ProxyPeer proxy;
    ScriptedHttpPeer origin;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(proxy.StartTinyproxy({"alice", "s3cret"}, why), why);
    LUM_SKIP_WITHOUT_PEER(
        origin.Start(ScriptedHttpPeer::Script({
                         ScriptedHttpPeer::Answer("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic "
                                                  "realm=\"Staff\"\r\nContent-Length: 0\r\n\r\n",
                                                  true),
                         ScriptedHttpPeer::Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true),
                     }),
                     why),
        why);
    const std::map<std::string, std::string> env = {{"http_proxy", "http://127.0.0.1:" + std::to_string(proxy.Port())}};
    Cy_ProxySettings::Instance().Refresh([&env](const char* name) {
        const auto found = env.find(name);
        return found == env.end() ? Cy_XString() : Cy_XString(found->second.c_str());
    });
    Cy_HttpAuthMap::ProxyMap().Clear();

    const std::string proxySite = "127.0.0.1:" + std::to_string(proxy.Port());
    const std::string serverSite = "localhost:" + std::to_string(origin.Port());
    ASSERT_EQ(Cy_PlatformApp::WriteAuthInfo(Cy_XString(proxySite.c_str()), 1, Cy_XString("alice"),
                                            Cy_XString("s3cret")),
              0);
    ASSERT_EQ(Cy_PlatformApp::WriteAuthInfo(Cy_XString(serverSite.c_str()), 0, Cy_XString("srv"), Cy_XString("p:w")),
              0);

    Seen proxyDialog;
    Seen serverDialog;
    AnswerNextDialog(proxyDialog, {});
    AnswerNextDialog(serverDialog, {});
    int32_t status = 0;
    OnWorker([&] {
        Cy_ObjectPtrT<Cy_HttpWininet> http(new Cy_HttpWininet);
        // Two dialogs: the proxy's and the server's.
        http->Init(0, 5, 5, 1, 2);
        http->SetAuthRequest(m_requester.Get());
        (void)http->Open(("http://" + serverSite + "/staff").c_str(), "GET", Cy_Buffer(), 0, 5);
        status = http->GetReturnCode();
    });
    Cy_ProxySettings::Instance().Refresh([](const char*) { return Cy_XString(); });
    Cy_HttpAuthMap::ProxyMap().Clear();

    EXPECT_EQ(proxyDialog.title, u"Connect to " + std::u16string(proxySite.begin(), proxySite.end()));
    EXPECT_EQ(proxyDialog.user, u"alice");
    EXPECT_EQ(serverDialog.title, u"Connect to " + std::u16string(serverSite.begin(), serverSite.end()));
    EXPECT_EQ(serverDialog.user, u"srv");
    EXPECT_EQ(status, 200);
    EXPECT_NE(origin.Request(1).find("\r\nAuthorization: Basic c3J2OnA6dw==\r\n"), std::string::npos)
        << origin.Request(1);
    EXPECT_EQ(Stored(proxySite.c_str(), 1), "alice|s3cret");
    EXPECT_EQ(Stored(serverSite.c_str(), 0), "srv|p:w");
    EXPECT_EQ(Stored(proxySite.c_str(), 0), "-1");
    EXPECT_EQ(Stored(serverSite.c_str(), 1), "-1");
}
