// Opening the connection: automatic login or the login dialog, a declined
// login, failed opens, the remembered logins in the settings key, the
// options and the dialog's preselection.
#include "VssAdaptorFixture.h"

#include "vcs/common/secrets/SecretText.h"

#include <algorithm>

using namespace lumvss;

namespace {

int Opens()
{
    const auto& log = vsspeer::CallLog();
    return int(std::count_if(log.begin(), log.end(), [](const std::u16string& line) { return line.rfind(u"Open(", 0) == 0; }));
}

void Remember(const char* subKey, const CString& user, const CString& password, const CString& database)
{
    CAdaptorRegKey key;
    ASSERT_TRUE(key.Create(plat::HKEY_CURRENT_USER,
                           CString(kSettingsKey) + u"\\" + kSettingsSubKey + u"\\" + CString::FromUtf8(subKey)));
    CString stored;
    ASSERT_TRUE(lumvcs::ProtectSecretText(password, stored));
    key.WriteString(u"UserName", user);
    key.WriteString(u"PassWord", stored);
    key.WriteString(u"DataBase", database);
}

void SetLastHost(const CString& database)
{
    CAdaptorRegKey key;
    ASSERT_TRUE(key.Create(plat::HKEY_CURRENT_USER, CString(kSettingsKey) + u"\\" + kSettingsSubKey));
    key.WriteString(u"lastconnecthost", database);
}

}  // namespace

using VssConnection = VssAdaptorFixture;

TEST_F(VssConnection, WithoutAnAuxPathTheDialogLogsIn)
{
    LogIn();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(preselections, std::vector<int>{-1});
    EXPECT_TRUE(Adaptor().IsConnected());
    EXPECT_EQ(Adaptor().ProjectSsPath(), u"$/p");
    EXPECT_EQ(Adaptor().WorkingFolderRoot(), Text("w"));
    EXPECT_EQ(Adaptor().EnsureConnected(), 1);  // held: no second login
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(VssConnection, CancelDeclinesUntilTheDatabaseIsChanged)
{
    EXPECT_EQ(Adaptor().EnsureConnected(), 0);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(Adaptor().IsLoginDeclined());
    EXPECT_EQ(Adaptor().EnsureConnected(), 0);
    EXPECT_EQ(dialogs, 1);
    store.WriteFile("db/users/alice/ss.ini", "[$/]\r\n");
    login = TypedLogin{u"alice", u"secret", Ini()};
    EXPECT_EQ(Adaptor().ChangeDatabase(), 1);
    EXPECT_EQ(dialogs, 2);
    EXPECT_FALSE(Adaptor().IsLoginDeclined());
    EXPECT_TRUE(Adaptor().IsConnected());
}

TEST_F(VssConnection, AnAuxPathWithoutALoginOpensAnEmptyPath)
{
    SetLastHost(Ini());
    EXPECT_EQ(Adaptor().EnsureConnected(), 0);
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(vsspeer::CallLog().size(), 1u);
    EXPECT_EQ(vsspeer::CallLog()[0], u"Open(, , )");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "The SourceSafe database path  does not exist.");
    EXPECT_EQ(messages.shown[0].style, 0x10u);
    EXPECT_EQ(messages.captions[0], "SourceSafe - lumetra studio");
    // A failed open keeps no database: the next call tries again.
    EXPECT_EQ(Adaptor().Database(), nullptr);
    EXPECT_EQ(Adaptor().EnsureConnected(), 0);
    EXPECT_EQ(Opens(), 2);
}

TEST_F(VssConnection, TheControlFilesDatabaseWithARememberedLoginLogsInAlone)
{
    Remember("database_0", u"bob", u"hunter2", u"/elsewhere/srcsafe.ini");
    Remember("database_1", u"alice", u"secret", Ini());
    store.WriteFile("db/users/alice/ss.ini", "[$/]\r\n");
    store.WriteFile("w/p/p.jprjscc", "[p.jprj]\r\nQD_SCC_Aux_Path=" + store.IniPath() + "\r\n");
    EXPECT_EQ(Adaptor().EnsureConnected(), 1);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(Adaptor().RememberedLoginIndex(), 1);
    EXPECT_EQ(vsspeer::CallLog().front(), (std::u16string(u"Open(") + Ini().GetString() + u", alice, ***)"));
    EXPECT_TRUE(messages.shown.empty());
    // The working folder is registered for this computer.
    EXPECT_EQ(store.ReadFile("db/users/alice/ss.ini"), "[$/]\r\n" + WorkingFolderKey().ToUtf8() + "=" +
                                                           store.Path("w") + "\r\n");
}

TEST_F(VssConnection, NoAutomaticLoginShowsTheDialogWithThePreselection)
{
    Remember("database_0", u"alice", u"secret", Ini());
    SetLastHost(Ini());
    ASSERT_EQ(Adaptor().SetOption(CString(kOptionNoAutoLogin).MakeUpper(), u"True"), 1);
    EXPECT_EQ(Adaptor().EnsureConnected(), 0);
    EXPECT_EQ(preselections, std::vector<int>{0});
}

TEST_F(VssConnection, SavingANewLoginMakesTheNextSubkey)
{
    Remember("database_0", u"a", u"1", u"/d0");
    Remember("database_1", u"b", u"2", u"/d1");
    Remember("odd name", u"c", u"3", u"/d2");
    LogIn();
    CAdaptorRegKey key;
    ASSERT_TRUE(key.Open(plat::HKEY_CURRENT_USER, CString(kSettingsKey) + u"\\" + kSettingsSubKey + u"\\database_3", 0));
    CString user, stored, database, last;
    EXPECT_TRUE(key.ReadString(u"UserName", user));
    EXPECT_TRUE(key.ReadString(u"PassWord", stored));
    EXPECT_TRUE(key.ReadString(u"DataBase", database));
    EXPECT_EQ(user, u"alice");
    EXPECT_NE(stored, u"secret");
    EXPECT_EQ(lumvcs::UnprotectSecretText(stored), u"secret");
    EXPECT_EQ(database, Ini());
    CAdaptorRegKey settings;
    ASSERT_TRUE(settings.Open(plat::HKEY_CURRENT_USER, CString(kSettingsKey) + u"\\" + kSettingsSubKey, 0));
    EXPECT_TRUE(settings.ReadString(u"lastconnecthost", last));
    EXPECT_EQ(last, Ini());
}

TEST_F(VssConnection, AWrongPasswordInTheDialogKeepsNothing)
{
    store.WriteFile("db/users/alice/ss.ini", "[$/]\r\n");
    login = TypedLogin{u"alice", u"wrong", Ini()};
    EXPECT_EQ(Adaptor().EnsureConnected(), 0);
    EXPECT_EQ(loginErrors, std::vector<std::string>{"Invalid SourceSafe password for alice"});
    EXPECT_EQ(Adaptor().Database(), nullptr);
}

TEST_F(VssConnection, SetOption)
{
    const struct {
        const char16_t* name;
        const char16_t* value;
        int result;
        int on;
    } rows[] = {
        {u"GET LAST VERSION EVERYTHING WHEN OPENING A PROJECT", u"TRUE", 1, 1},
        {u"Get Last Version everything when opening a project", u"yes", 1, 0},
        {u"Get Last Version everything when opening a project", u"true", 1, 1},
        {u"no such option", u"true", 0, 1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Adaptor().SetOption(row.name, row.value), row.result);
        EXPECT_EQ(Adaptor().Option(21090), row.on);
    }
    EXPECT_EQ(Adaptor().SetOption(u"program used for DIFF", u"meld %s %s"), 1);
    EXPECT_EQ(Adaptor().DiffProgram(), u"meld %s %s");
    CStringArray names, kinds;
    EXPECT_EQ(Adaptor().GetOptions(&names, &kinds), 1);
    ASSERT_EQ(names.GetSize(), 5);
    EXPECT_EQ(names[3], kOptionNoAutoLogin);
    EXPECT_EQ(kinds[4], u"FILENAME");
}
