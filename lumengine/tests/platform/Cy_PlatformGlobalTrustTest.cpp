// The trust checks: the application's own domain, the permitted folders
// and domains of the cache database, the "Confirm" dialog answered by a
// scripted user, the file and network secure levels and the sandbox
// message. Host names resolve through the resolver hook.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "../graphics/font/FontFixture.h"
#include "SysUtilFixture.h"
#include "lumengine/comm/Cy_CacheManager.h"
#include "lumengine/comm/Cy_LoadCarrier.h"
#include "lumengine/comm/Cy_Error.h"
#include "lumengine/platform/Cy_ConfirmDialog.h"
#include "lumengine/platform/Cy_DomainItem.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lumrt {
namespace {

using namespace lumrt::testing;
namespace fs = std::filesystem;

std::map<std::string, std::vector<std::string>>& Names()
{
    static std::map<std::string, std::vector<std::string>> names;
    return names;
}
int s_lookups = 0;

int TestResolve(const Cy_XString& host, std::vector<Cy_XString>& addresses)
{
    ++s_lookups;
    const auto found = Names().find(S(host));
    if (found == Names().end())
        return -1;
    for (const std::string& a : found->second)
        addresses.push_back(X(a));
    return 0;
}

// Python's sqlite3 module reading the database as another program would.
std::string PythonRows(const std::string& file, const std::string& sql)
{
    const std::string command = "python3 -c \"import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); "
                                "print(';'.join('|'.join(str(v) for v in r) for r in c.execute(sys.argv[2])))\" '" +
                                file + "' '" + sql + "'";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

class Trust : public UserTree {
protected:
    void SetUp() override
    {
        UserTree::SetUp();
        lumrt_test::UseTestFonts();
        m_previous = Cy_DomainItem::SetResolver(&TestResolve);
        Names().clear();
        Names()["named.host"] = {"10.1.2.7"};
        Names()["app.example.com"] = {"192.0.2.9", "10.9.9.1"};
        s_lookups = 0;
        Cy_ConfirmDialog::Reset();
        plat::headless::ResetServices();
        m_global.m_appDefUrl = X("http://app.example.com/app/start.json");
        m_user = S(Cy_PlatformGlobal::GetTrustUserName());
        fs::create_directories(m_root + "/cache");
        ASSERT_EQ(m_cache.Open(X("demo"), X(m_root + "/cache/"), m_global.m_appDefUrl, 0), 0);
        m_global.SetConfirmationStore(&m_cache);
        (void)Cy_Error::SetMsg(X("msg_access_invalid_domain"), X("The application asks to reach\r\n%0"));
        (void)Cy_Error::SetMsg(X("msg_permit_domain"), X("Always allow"));
    }
    void TearDown() override
    {
        m_global.ClearDomainCache();
        m_global.SetConfirmationStore(nullptr);
        m_cache.Close();
        Cy_DomainItem::SetResolver(m_previous);
        Cy_ConfirmDialog::Reset();
        plat::headless::ResetServices();
        Cy_Error::ClearMessages();
        UserTree::TearDown();
    }
    std::string DatabaseFile() { return m_root + "/cache/" + S(m_cache.GetFileName()); }
    // The next dialog: the box checked or not, then Yes or No clicked.
    static void Answer(int button, bool check)
    {
        Cy_ConfirmDialog::Script([button, check](HWND dialog, const Cy_ConfirmDialog::Layout&) {
            if (check)
                Cy_ConfirmDialog::Click(dialog, Cy_ConfirmDialog::kCheckBox);
            Cy_ConfirmDialog::Click(dialog, button);
        });
    }

    Cy_PlatformGlobal m_global;
    Cy_CacheManager m_cache;
    Cy_HostResolver m_previous = nullptr;
    std::string m_user;
};

TEST_F(Trust, OwnDomain)
{
    struct Row { const char* app; const char* url; int expected; } rows[] = {
        {"http://app.example.com/a/start.json", "http://cdn.EXAMPLE.com:81/x.js", 1},
        {"http://app.example.com/a/start.json", "http://example.com/x.js", 0},  // two labels against three
        {"http://app.example.com/a/start.json", "http://a.b.example.com/x.js", 0},
        {"http://app.example.com/a/start.json", "http://app.other.com/x.js", 0},
        // Two labels compare as wholes: example.com is no key to every .com.
        {"http://example.com/start.json", "http://evil.com/x.js", 0},
        {"http://example.com/start.json", "http://Example.COM/x.js", 1},
        {"http://10.1.2.3/start.json", "http://10.1.2.99/x.js", 1},
        {"http://10.1.2.3/start.json", "http://10.1.3.4/x.js", 0},
        {"http://intranet/start.json", "http://wiki/x.js", 1},
        {"http://intranet/start.json", "http://wiki.corp/x.js", 0},
        {"http://app.example.com/a/start.json", "http://LOCALHOST:8080/x.js", 1},
        {"http://app.example.com/a/start.json", "http://127.0.0.1/x.js", 1},
        {"http://app.example.com/a/start.json", "http:///x.js", 0},
        {"file:///home/u/app/start.json", "http://anything.example.org/x.js", 1},
        {"/home/u/app/start.json", "http://anything.example.org/x.js", 1},
        // A name against an address: its resolved addresses' /24 network.
        {"http://10.1.2.3/start.json", "http://named.host/x.js", 1},
        {"http://10.1.3.3/start.json", "http://named.host/x.js", 0},
        {"http://10.1.2.3/start.json", "http://unknown.host/x.js", 0},
        {"http://app.example.com/a/start.json", "http://10.9.9.200/x.js", 1},
    };
    for (const Row& row : rows) {
        m_global.m_appDefUrl = X(row.app);
        EXPECT_EQ(m_global.CheckValidDomain(X(row.url)), row.expected) << row.app << " " << row.url;
    }
    // Each name was asked once; a failed lookup is not retried.
    const int asked = s_lookups;
    m_global.m_appDefUrl = X("http://10.1.2.3/start.json");
    EXPECT_EQ(m_global.CheckValidDomain(X("http://unknown.host/")), 0);
    EXPECT_EQ(m_global.CheckValidDomain(X("http://named.host/")), 1);
    EXPECT_EQ(s_lookups, asked);
    ASSERT_EQ(m_global.m_domainCache.Count(), 3);
    EXPECT_EQ(S(m_global.m_domainCache.KeyAt(0)), "named.host");
    EXPECT_EQ(m_global.m_domainCache.ValueAt(1)->m_addresses.Count(), 0);  // unknown.host
    EXPECT_EQ(S(m_global.m_domainCache.ValueAt(2)->m_addresses.KeyAt(1)), "10.9.9.1");
}

TEST_F(Trust, PermittedDomains)
{
    // An empty list trusts nothing, localhost included.
    EXPECT_EQ(m_global.IsTrustDomain(X("http://localhost/x")), 0);
    ASSERT_EQ(m_cache.AddTrustDomain(X(m_user), X("app.example.com"), 8080), 0);
    ASSERT_EQ(m_cache.AddTrustDomain(X(m_user), X("example.org"), -1), 0);
    ASSERT_EQ(m_cache.AddTrustDomain(X(m_user), X("10.2.3.4"), 80), 0);
    ASSERT_EQ(m_cache.AddTrustDomain(X("someone-else"), X("other.net"), 80), 0);
    struct Row { const char* url; int expected; } rows[] = {
        {"http://localhost/x", 1},
        {"https://www.example.com:443/x", 1},  // the stored port is not compared
        {"http://example.com/x", 0},
        {"http://www.other.com/x", 0},
        {"http://example.org/x", 1},
        {"http://evil.org/x", 0},
        {"http://10.2.3.200/x", 1},
        {"http://10.2.4.4/x", 0},
        {"http://named.host/x", 0},
        {"http://other.net/x", 0},  // another user's permission
        {"", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(m_global.IsTrustDomain(X(row.url)), row.expected) << row.url;
}

TEST_F(Trust, ConfirmStoresOnlyWithTheBoxChecked)
{
    const std::string sql = "SELECT userid, domain, port FROM tbl_remoteconfirm";
    // Yes alone: allowed once, nothing stored.
    Answer(Cy_ConfirmDialog::kYes, false);
    EXPECT_EQ(m_global.ConfirmAccess(X("http://far.example.net:8443/data"), 1), 1);
    m_cache.UpdateData();
    EXPECT_EQ(PythonRows(DatabaseFile(), sql), "");
    // No: refused.
    Answer(Cy_ConfirmDialog::kNo, true);
    EXPECT_EQ(m_global.ConfirmAccess(X("http://far.example.net:8443/data"), 1), 0);
    // Yes with the box: the host and its port.
    Answer(Cy_ConfirmDialog::kYes, true);
    EXPECT_EQ(m_global.ConfirmAccess(X("http://far.example.net:8443/data"), 1), 1);
    Answer(Cy_ConfirmDialog::kYes, true);
    EXPECT_EQ(m_global.ConfirmAccess(X("http://near.example.net/data"), 1), 1);
    m_cache.UpdateData();
    EXPECT_EQ(PythonRows(DatabaseFile(), sql + " ORDER BY domain"),
              m_user + "|far.example.net|8443;" + m_user + "|near.example.net|-1");
    EXPECT_EQ(m_global.IsTrustDomain(X("http://www.example.net/")), 1);

    const std::vector<Cy_ConfirmDialog::Shown> shown = Cy_ConfirmDialog::ShownDialogs();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(S(shown[0].message), "The application asks to reach\r\nhttp://far.example.net:8443/data");
    EXPECT_EQ(S(shown[0].checkText), "Always allow");
    EXPECT_EQ(shown[0].checked, 0);
    EXPECT_EQ(shown[2].checked, 1);
    EXPECT_EQ(shown[1].answer, Cy_ConfirmDialog::kNo);
    // Without a scripted user the headless dialog refuses.
    EXPECT_EQ(m_global.ConfirmAccess(X("http://x.example.net/"), 1), 0);
}

std::vector<std::string> s_events;
char s_before = 0, s_after = 0;

TEST_F(Trust, ConfirmFiresTheApplicationsEventsAroundTheDialog)
{
    ASSERT_NE(m_global.m_eventTable, nullptr);
    const Cy_ScriptHooks kept = CyScriptHooks();
    CyScriptHooks().call = [](Cy_ScriptFunction fn, int argc, const intptr_t*) -> intptr_t {
        s_events.push_back(std::string(fn == &s_before ? "before" : "after") + "/" + std::to_string(argc) + "/" +
                           std::to_string(Cy_ConfirmDialog::ShownDialogs().size()));
        return 0;
    };
    m_global.m_eventTable->SetHandle(X("onbeforeuserconfirm"), &s_before);
    m_global.m_eventTable->SetHandle(X("onafteruserconfirm"), &s_after);
    s_events.clear();
    Answer(Cy_ConfirmDialog::kNo, false);
    EXPECT_EQ(m_global.ConfirmAccess(X("http://far.example.net/"), 1), 0);
    // No arguments; the dialog shows between the two.
    EXPECT_EQ(s_events, (std::vector<std::string>{"before/0/0", "after/0/1"}));
    m_global.m_eventTable->RemoveHandle(X("onbeforeuserconfirm"));
    m_global.m_eventTable->RemoveHandle(X("onafteruserconfirm"));
    CyScriptHooks() = kept;
}

TEST_F(Trust, FileAccess)
{
    const std::string outside = m_root + "/shared/reports/";
    fs::create_directories(outside);
    // Personal folders need nobody's leave; a sibling of the documents
    // folder is not one of them.
    EXPECT_EQ(m_global.CheckFileAccess(X(m_root + "/Documents/a/b.txt")), 0);
    EXPECT_EQ(m_global.CheckFileAccess(X(m_root + "/Documents2/b.txt")), -1);
    EXPECT_EQ(Cy_ConfirmDialog::ShownDialogs().size(), 1u);  // asked, unanswered: refused
    // Allowed and remembered: the folder and every folder below it.
    Answer(Cy_ConfirmDialog::kYes, true);
    EXPECT_EQ(m_global.CheckFileAccess(X(outside + "q1.csv")), 0);
    EXPECT_EQ(m_global.IsTrustPath(X(outside)), 1);
    EXPECT_EQ(m_global.IsTrustPath(X(outside + "2027")), 1);
    EXPECT_EQ(m_global.IsTrustPath(X(m_root + "/shared/reportsX")), 0);
    EXPECT_EQ(m_global.CheckFileAccess(X(outside + "2027/q2.csv")), 0);
    EXPECT_EQ(Cy_ConfirmDialog::ShownDialogs().size(), 2u);
    m_cache.UpdateData();
    EXPECT_EQ(PythonRows(DatabaseFile(), "SELECT path FROM tbl_localconfirm"), outside);
    // File secure level 1: every non-personal access fails without asking.
    m_global.m_fileSecureLevel = 1;
    EXPECT_EQ(m_global.CheckFileAccess(X(outside + "q1.csv")), -1);
    EXPECT_EQ(m_global.CheckFileAccess(X(m_root + "/elsewhere/x")), -1);
    EXPECT_EQ(m_global.CheckFileAccess(X(m_root + "/Documents/x")), 0);
    EXPECT_EQ(Cy_ConfirmDialog::ShownDialogs().size(), 2u);
}

TEST_F(Trust, RefusedRequestShowsTheSandboxMessage)
{
    // The definition's host is compared with localhost, not its text.
    m_global.m_appDefUrl = X("http://localhost.evil.example/app/start.json");
    plat::headless::AnswerMessageBox(IDOK);
    Answer(Cy_ConfirmDialog::kNo, false);
    EXPECT_EQ(m_global.CheckNetworkAccess(X("http://bank.example.com/pay")), 0);
    EXPECT_EQ(m_global.CheckNetworkAccess(X("http://cdn.evil.example/x.js")), 1);
    std::vector<plat::headless::MessageBoxShown> boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Try to Access Unsafe Domain.\nPlease note.\n\nhttp://bank.example.com/pay");
    EXPECT_EQ(boxes[0].caption, u"lumetra platform 14 - SandBox");
    // A real local definition reaches anything; network secure level 1
    // refuses outside the own domain without asking.
    m_global.m_appDefUrl = X("http://localhost:8080/app/start.json");
    EXPECT_EQ(m_global.CheckNetworkAccess(X("http://bank.example.com/pay")), 1);
    m_global.m_appDefUrl = X("http://app.example.com/app/start.json");
    m_global.m_networkSecureLevel = 1;
    ASSERT_EQ(m_cache.AddTrustDomain(X(m_user), X("www.bank.example"), 80), 0);
    plat::headless::AnswerMessageBox(IDOK);
    EXPECT_EQ(m_global.CheckNetworkAccess(X("http://www.bank.example/")), 0);
    EXPECT_EQ(Cy_ConfirmDialog::ShownDialogs().size(), 1u);
    m_global.m_networkSecureLevel = 0;
    EXPECT_EQ(m_global.CheckNetworkAccess(X("http://www.bank.example/")), 1);
}

TEST_F(Trust, TheLoadsAskTheTrustArea)
{
    Cy_LoadHost* host = m_global.GetLoadHost();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->CheckValidDomain(X("http://cdn.example.com/x")), 0);  // own domain
    EXPECT_EQ(host->CheckValidDomain(X("http://bank.example.org/x")), 1);
    EXPECT_EQ(host->IsTrustDomain(X("http://bank.example.org/x")), 0);
    ASSERT_EQ(m_cache.AddTrustDomain(X(m_user), X("www.example.org"), 80), 0);
    EXPECT_EQ(host->IsTrustDomain(X("http://bank.example.org/x")), 1);
    EXPECT_EQ(host->IsAccessPermitted(1), 1);
    m_global.m_networkSecureLevel = 1;
    EXPECT_EQ(host->IsAccessPermitted(1), 0);
    Answer(Cy_ConfirmDialog::kYes, false);
    EXPECT_EQ(host->ConfirmUntrustedAccess(X("http://far.example.net/"), 1), 1);
    plat::headless::AnswerMessageBox(IDOK);
    host->ShowSandboxNotice(X("Try to Access Unsafe Domain.\nPlease note.\n\nhttp://far.example.net/"));
    ASSERT_EQ(plat::headless::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(plat::headless::MessageBoxesShown()[0].caption, u"lumetra platform 14 - SandBox");
}

TEST(ConfirmDialogLayout, FollowsTheLongestLine)
{
    lumrt_test::UseTestFonts();
    // Resource units at the font's 6 x 13 average character: 331 x 154.
    const Cy_ConfirmDialog::Layout base = Cy_ConfirmDialog::MakeLayout(270, 40, 500, 400);
    EXPECT_EQ(base.dialog, (Cy_Rect{335, 323, 666, 477}));
    EXPECT_EQ(base.text, (Cy_Rect{51, 11, 321, 87}));
    EXPECT_EQ(base.yes, (Cy_Rect{81, 120, 156, 142}));
    EXPECT_EQ(base.no, (Cy_Rect{174, 120, 249, 142}));
    EXPECT_EQ(base.checkBox, (Cy_Rect{136, 92, 195, 108}));
    // A longer line widens the dialog by the difference; the check box and
    // the buttons stay centred with their sizes and gap.
    const Cy_ConfirmDialog::Layout wide = Cy_ConfirmDialog::MakeLayout(400, 40, 500, 400);
    EXPECT_EQ(wide.dialog.right - wide.dialog.left, 461);
    EXPECT_EQ(wide.text.right - wide.text.left, 400);
    EXPECT_EQ(wide.yes.left, (461 - 168) / 2);
    EXPECT_EQ(wide.no.left - wide.yes.right, 18);
    EXPECT_EQ(wide.checkBox.left, (461 - 59) / 2);
    // A message of one short word never pushes the buttons out.
    const Cy_ConfirmDialog::Layout narrow = Cy_ConfirmDialog::MakeLayout(0, 0, 500, 400);
    EXPECT_GE(narrow.yes.left, 0);
    EXPECT_LE(narrow.no.right, narrow.dialog.right - narrow.dialog.left);
    // The longest of the "\r\n" lines is measured.
    EXPECT_GT(Cy_ConfirmDialog::MeasureLongestLine(X("a\r\nmuch longer line\r\nb")),
              Cy_ConfirmDialog::MeasureLongestLine(X("much longer")));
}

}  // namespace
}  // namespace lumrt
