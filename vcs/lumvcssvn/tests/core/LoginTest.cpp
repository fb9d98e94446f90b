// Logins against svnserve: three wrong passwords, Cancel, and a saved
// login that a new adaptor reads back from the registry.
#include "core/CSvnProc.h"

#include "CoreFixture.h"

#include "vcs/common/registry/CAdaptorRegKey.h"

namespace {

using namespace lumvcssvn;
using svntest::CoreTest;

// The base SetUp runs first because the server is given m_scratch. A fatal failure in SetUp makes
// the test framework skip the test body, so no test runs against a server that did not start.
class SvnLoginTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        m_server = std::make_unique<svntest::Server>(m_scratch);
        ASSERT_TRUE(m_server->Running());
    }
    CString Url() const { return CString::FromUtf8(m_server->Url()); }

    std::unique_ptr<svntest::Server> m_server;
};

TEST_F(SvnLoginTest, ThreeWrongPasswordsThenCancel)
{
    CSvnProc& proc = MakeProc();
    // The last wrong password, "s3cret", is the beginning of "s3cret word", which the other test
    // logs in with, so a match on a prefix alone would show up here.
    for (const char16_t* wrong : {u"one", u"two", u"s3cret"})
        m_script.auth.push_back({Url(), u"tester", wrong, true});
    EXPECT_EQ(proc.Authenticate(Url()), 0);
    EXPECT_EQ(m_script.calls,
              (std::vector<std::string>{"auth " + m_server->Url(), "auth " + m_server->Url(), "auth " + m_server->Url(),
                                        "message Authentication error from server : username or password incorrect"}));
    EXPECT_EQ(proc.SavedLogins().GetCount(), 0);
    m_script.calls.clear();
    // No scripted answer is left, so this call asks once, takes that as Cancel and returns 0
    // without the error message.
    EXPECT_EQ(proc.Authenticate(Url()), 0);
    EXPECT_EQ(m_script.calls, std::vector<std::string>{"auth " + m_server->Url()});
}

TEST_F(SvnLoginTest, SavedLoginGoesToTheRegistryAndBack)
{
    CSvnProc& proc = MakeProc();
    m_script.auth.push_back({Url(), u"tester", u"wrong", true});
    m_script.auth.push_back({Url(), u"tester", u"s3cret word", true});
    EXPECT_EQ(proc.Authenticate(Url()), 1);
    EXPECT_EQ(proc.Session().userName, u"tester");
    EXPECT_EQ(proc.RepositoryRoot(), Url());
    // The login in use answers without a dialog.
    m_script.calls.clear();
    EXPECT_EQ(proc.Authenticate(Url()), 1);
    EXPECT_TRUE(m_script.calls.empty());

    m_proc.reset();  // the export saves before it destroys; here by hand
    {
        // The block destroys this second object before the registry is read, so the checks below
        // see stored values and not a live session.
        CSvnProc saving(std::make_unique<svntest::ScriptedDialogs>(m_script));
        m_script.auth.push_back({Url(), u"tester", u"s3cret word", true});
        EXPECT_EQ(saving.Authenticate(Url()), 1);
        saving.SaveSettings();
    }
    const CString tool = CString(kIdeKey) + u"\\SVN";
    CAdaptorRegKey key;
    ASSERT_EQ(key.Open(plat::HKEY_CURRENT_USER, tool, 0), 1);
    // The starting value tells a read that filled the string from one that left it alone.
    CString last = u"unset";
    EXPECT_EQ(key.ReadString(u"LastRepository", last), 1);
    EXPECT_EQ(last, Url());
    CString name;
    // Each login is a subkey named by its URL. Index 0 exists and index 1 does not, so exactly one
    // was saved.
    ASSERT_EQ(key.EnumSubKey(0, name), 1);
    EXPECT_EQ(name, Url());
    EXPECT_EQ(key.EnumSubKey(1, name), 0);
    CAdaptorRegKey login;
    ASSERT_EQ(login.Open(plat::HKEY_CURRENT_USER, tool, Url(), 0), 1);
    CString user;
    CString stored;
    EXPECT_EQ(login.ReadString(u"UserName", user), 1);
    EXPECT_EQ(user, u"tester");
    EXPECT_EQ(login.ReadString(u"PassWord", stored), 1);
    EXPECT_EQ(stored.Left(5), u"lpd1:");
    EXPECT_EQ(stored.Find(u"s3cret"), -1);

    // A new adaptor logs in to a working copy of that server from the
    // registry alone.
    const std::string wc = m_scratch / "served";
    // With --no-auth-cache the svn client does not store the login itself, so the later success
    // rests on the registry.
    Svn("checkout -q --non-interactive --no-auth-cache --username tester --password " +
        svntest::Quote("s3cret word") + " " + m_server->Url() + " " + svntest::Quote(wc));
    CSvnProc& again = MakeProc();
    EXPECT_EQ(again.SavedLogins().GetCount(), 1);
    again.SetProjectInfo(u"", u"app", CString::FromUtf8(wc));
    // Cleared so that an empty list after EnsureLogin proves that no dialog was asked.
    m_script.calls.clear();
    EXPECT_EQ(again.EnsureLogin(), 1);
    EXPECT_TRUE(m_script.calls.empty());
    EXPECT_EQ(again.Session().password, u"s3cret word");
}

}  // namespace
