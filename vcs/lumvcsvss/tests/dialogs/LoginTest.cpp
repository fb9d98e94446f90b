// The login dialog, headless over our own server: what it offers from the
// remembered logins, the user a chosen database brings, and OK, which
// closes only once the database is open.
#include "VssAdaptorFixture.h"

#include "dialogs/CDlgLogin.h"

#include "lummfc/controls/CComboBox.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CBitmap.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "vcs/common/secrets/SecretText.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

using namespace lumvss;

namespace {

namespace headless = plat::headless;

// Each test runs the modal dialog on its own thread. It leaves a script with the headless window
// layer, then makes the call that opens the dialog. The script runs once that call blocks, works
// the controls and has to close the dialog, or the call does not return. What it reads goes into
// locals captured by reference, which the test checks afterwards.
class VssLoginDialog : public VssAdaptorFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the lines below use its adaptor and its store.
        VssAdaptorFixture::SetUp();
        headless::Reset();
        RegisterLoginDialog(nullptr);
        // The dialog logs in itself, as in the IDE.
        Adaptor().SetLoginRunner(&RunLoginDialog);
        store.WriteFile("db/users/alice/ss.ini", "[$/]\r\n");
    }
    void TearDown() override
    {
        VssAdaptorFixture::TearDown();
        headless::Reset();
    }
    // Writes one login as a subkey of the settings key, in the form LoadLoginSettings reads, so
    // call it before that. It returns void because the ASSERT macros need that. A failed one
    // leaves this helper only, and the test goes on, marked as failed.
    void Remember(const char* subKey, const CString& user, const CString& password, const CString& database)
    {
        CAdaptorRegKey key;
        ASSERT_TRUE(key.Create(plat::HKEY_CURRENT_USER,
                               CString(kSettingsKey) + u"\\" + kSettingsSubKey + u"\\" + CString::FromUtf8(subKey)));
        CString stored;
        // The registry gets the protected form. A plain password here would not be what the
        // adaptor expects to read back.
        ASSERT_TRUE(lumvcs::ProtectSecretText(password, stored));
        key.WriteString(u"UserName", user);
        key.WriteString(u"PassWord", stored);
        key.WriteString(u"DataBase", database);
    }
    static std::string Caption(HWND window)
    {
        CString text;
        CWnd::FromHandle(window)->GetWindowText(text);
        return text.ToUtf8();
    }
    static std::string Field(HWND window, int id) { return Caption(::GetDlgItem(window, id)); }
    static void Type(HWND window, int id, const char16_t* text) { ::SetWindowTextW(::GetDlgItem(window, id), text); }
    // The cast holds only because the dialog has a CComboBox object attached to this control,
    // which FromHandle finds by the handle.
    static CComboBox& Databases(HWND window)
    {
        return *static_cast<CComboBox*>(CWnd::FromHandle(::GetDlgItem(window, kLoginDatabaseId)));
    }
    // Picks the list's entry as a click on it does.
    static void Choose(HWND window, int entry)
    {
        // SetCurSel sends no notification, so the CBN_SELCHANGE a real click would cause is sent
        // by hand. Without it the dialog would not learn of the choice and the user field would
        // stay as it was.
        Databases(window).SetCurSel(entry);
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(kLoginDatabaseId, CBN_SELCHANGE),
                       LPARAM(::GetDlgItem(window, kLoginDatabaseId)));
    }
    // SendMessage returns after the dialog has handled the command, so the next line of a script
    // already sees its effect.
    static void Click(HWND window, int id) { ::SendMessageW(window, WM_COMMAND, WPARAM(id), 0); }
    // Opens the connection through the dialog; `act` works in it.
    int Connect(std::function<void(HWND)> act)
    {
        // The script has to be in place before EnsureConnected, which does not return while the
        // dialog is open. It holds `act` by reference, which is fine because the parameter lives
        // until Connect returns.
        headless::ScriptWhenBlocked([&] { act(::GetActiveWindow()); });
        return Adaptor().EnsureConnected();
    }
};

}  // namespace

// Three remembered logins, the second preselected: the databases sorted,
// the preselected one and its user shown, never a password.
TEST_F(VssLoginDialog, OffersTheRememberedLogins)
{
    Remember("database_0", u"carol", u"c", u"/srv/c/srcsafe.ini");
    Remember("database_1", u"alice", u"secret", Ini());
    Remember("database_2", u"bob", u"b", u"/srv/a/srcsafe.ini");
    ASSERT_EQ(Adaptor().LoadLoginSettings(), 1);
    // The preselection counts the logins as remembered, not as sorted: 1 is database_1 with alice,
    // though its database is listed last. -1 is no preselection, and 3 is one past the last index,
    // 2. Both leave the fields empty.
    const struct {
        int preselection;
        std::string database;
        std::string user;
    } cases[] = {{1, Ini().ToUtf8(), "alice"}, {-1, "", ""}, {3, "", ""}};
    for (const auto& c : cases) {
        // Declared inside the loop so that each case starts empty. Otherwise the second run would
        // add its three databases to those of the first.
        std::vector<std::string> listed;
        std::string database, user, password, project, caption;
        headless::ScriptWhenBlocked([&] {
            const HWND window = ::GetActiveWindow();
            caption = Caption(window);
            for (int i = 0; i < Databases(window).GetCount(); ++i)
                listed.push_back(Databases(window).GetLBText(i).ToUtf8());
            database = Field(window, kLoginDatabaseId);
            user = Field(window, kLoginUserId);
            password = Field(window, kLoginPasswordId);
            project = Field(window, kLoginProjectId);
            // The picture is wanted only of the case with filled fields, and only when the
            // variable names a folder. The checks do not depend on it.
            if (c.preselection == 1)
                if (const char* folder = std::getenv("LUMVCSVSS_DIALOG_PNG")) {
                    headless::Image image;
                    if (headless::GetComposedImage(window, &image))
                        headless::SaveImagePng(image, std::string(folder) + "/login.png");
                }
            Click(window, IDCANCEL);
        });
        EXPECT_EQ(RunLoginDialog(Adaptor(), c.preselection), IDCANCEL);
        EXPECT_EQ(caption, "Change to SourceSafe Database");
        EXPECT_EQ(listed, (std::vector<std::string>{"/srv/a/srcsafe.ini", "/srv/c/srcsafe.ini", Ini().ToUtf8()}));
        EXPECT_EQ(database, c.database) << c.preselection;
        EXPECT_EQ(user, c.user) << c.preselection;
        // Holds for alice too, whose password was remembered: the dialog shows the user but leaves
        // this field for typing.
        EXPECT_EQ(password, "");
    }
}

// A listed database brings its user; a typed one leaves the user as it is.
TEST_F(VssLoginDialog, AChosenDatabaseFillsItsUser)
{
    // Remembered in the reverse of the sorted order, so that a list position and a login index
    // differ. Entry 1 of the list is /srv/c and has to bring carol, who is login 0. Entry 0 is
    // /srv/a and brings bob. A dialog that took the position for the index would swap the two.
    Remember("database_0", u"carol", u"c", u"/srv/c/srcsafe.ini");
    Remember("database_1", u"bob", u"b", u"/srv/a/srcsafe.ini");
    ASSERT_EQ(Adaptor().LoadLoginSettings(), 1);
    std::vector<std::string> users;
    headless::ScriptWhenBlocked([&] {
        const HWND window = ::GetActiveWindow();
        // Typed before the choices, to show at the end that neither of them touches the password.
        Type(window, kLoginPasswordId, u"typed");
        Choose(window, 1);
        users.push_back(Field(window, kLoginUserId));
        Choose(window, 0);
        users.push_back(Field(window, kLoginUserId));
        // Setting the text sends no CBN_SELCHANGE, so bob from the last choice has to remain.
        Type(window, kLoginDatabaseId, u"/elsewhere/srcsafe.ini");
        users.push_back(Field(window, kLoginUserId));
        users.push_back(Field(window, kLoginPasswordId));
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(RunLoginDialog(Adaptor(), -1), IDCANCEL);
    EXPECT_EQ(users, (std::vector<std::string>{"carol", "bob", "bob", "typed"}));
}

// OK checks its fields, shows a failed open's text and stays open with the
// values; the right password logs in, and the login is the adaptor's.
TEST_F(VssLoginDialog, OkLogsInOrStaysOpen)
{
    std::vector<std::string> kept;
    std::string project;
    int opensBeforeRightPassword = 0;
    // Four clicks on OK in one session. The first finds no user and the second no database. The
    // third reaches the server with a wrong password, and the fourth logs in and closes the
    // dialog, which lets EnsureConnected return 1.
    const int connected = Connect([&](HWND window) {
        project = Field(window, kLoginProjectId);
        Click(window, IDOK);
        Type(window, kLoginUserId, u"alice");
        Click(window, IDOK);
        Type(window, kLoginDatabaseId, Ini().GetString());
        Type(window, kLoginPasswordId, u"wrong");
        Click(window, IDOK);
        // Read after the failed open and before the next typing, so these are the values the
        // dialog itself kept.
        kept = {Field(window, kLoginUserId), Field(window, kLoginPasswordId), Field(window, kLoginDatabaseId)};
        opensBeforeRightPassword = int(vsspeer::CallLog().size());
        Type(window, kLoginPasswordId, u"secret");
        Click(window, IDOK);
    });
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(project, "$/p");
    // An ASSERT, since the lines below index the three messages.
    ASSERT_EQ(messages.shown.size(), 3u);
    // User and database were both empty at the first click. One message came, so the user is
    // checked first.
    EXPECT_EQ(messages.shown[0].text, "User Name is empty!");
    EXPECT_EQ(messages.shown[0].style, 0x30u);
    EXPECT_EQ(messages.shown[1].text, "Database is empty!");
    EXPECT_EQ(messages.shown[1].style, 0x30u);
    EXPECT_EQ(messages.shown[2].style, 0x10u);
    // Only some text is required here, because the wording comes from the failed open and not from
    // the dialog.
    EXPECT_FALSE(messages.shown[2].text.empty());
    EXPECT_EQ(messages.captions[2], "SourceSafe - lumetra studio");
    EXPECT_EQ(kept, (std::vector<std::string>{"alice", "wrong", Ini().ToUtf8()}));
    // One open for three clicks: the two that failed the field checks never reached the server.
    EXPECT_EQ(opensBeforeRightPassword, 1);
    EXPECT_EQ(Adaptor().UserName(), u"alice");
    EXPECT_EQ(Adaptor().DatabasePath(), Ini());
    EXPECT_TRUE(Adaptor().IsConnected());
}

// An empty password is tried: the server decides.
TEST_F(VssLoginDialog, AnEmptyPasswordIsTried)
{
    // Cancel is still needed after OK, because the refused login leaves the dialog open. The 0
    // shows that the empty password did not connect.
    EXPECT_EQ(Connect([&](HWND window) {
                  Type(window, kLoginUserId, u"alice");
                  Type(window, kLoginDatabaseId, Ini().GetString());
                  Click(window, IDOK);
                  Click(window, IDCANCEL);
              }),
              0);
    EXPECT_TRUE(Adaptor().IsLoginDeclined());
    ASSERT_FALSE(vsspeer::CallLog().empty());
    // The third argument is empty, so the password went to the server as it was, without a message
    // about a missing one.
    EXPECT_EQ(vsspeer::CallLog()[0], u"Open(" + std::u16string(Ini().GetString()) + u", alice, )");
}

// The dialog as drawn with the bundled fonts, whole against its reference
// (pictures/login.png; LUMVCSVSS_DIALOG_PNG writes what was drawn).
TEST_F(VssLoginDialog, LooksAsDrawn)
{
    // Constant paths, since they are drawn in the dialog and the comparison below allows no pixel
    // to differ.
    Remember("database_0", u"alice", u"secret", u"/srv/orders/srcsafe.ini");
    Remember("database_1", u"bob", u"b", u"/srv/archive/srcsafe.ini");
    CAdaptorRegKey settings;
    ASSERT_TRUE(settings.Create(plat::HKEY_CURRENT_USER, CString(kSettingsKey) + u"\\" + kSettingsSubKey));
    settings.WriteString(u"lastconnecthost", u"/srv/orders/srcsafe.ini");
    ASSERT_EQ(Adaptor().SetOption(kOptionNoAutoLogin, u"TRUE"), 1);
    headless::Image image;
    EXPECT_EQ(Connect([&](HWND window) {
                  headless::GetComposedImage(window, &image);
                  // Saved before anything is compared, so the picture is there even when the test
                  // fails. Its name differs from that of the first test, so both fit in one
                  // folder.
                  if (const char* folder = std::getenv("LUMVCSVSS_DIALOG_PNG"))
                      headless::SaveImagePng(image, std::string(folder) + "/login-reference.png");
                  Click(window, IDCANCEL);
              }),
              0);
    std::ifstream file(std::string(LUMVCSVSS_PICTURES) + "/login.png", std::ios::binary);
    ASSERT_TRUE(file) << "no reference picture";
    // The extra parentheses around the first iterator keep this line from being read as the
    // declaration of a function.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    CBitmap reference;
    ASSERT_TRUE(reference.LoadFromMemory(bytes.data(), bytes.size()));
    // The loop below uses one offset for both pictures, so their sizes have to agree first. With a
    // smaller reference it would read past the end.
    ASSERT_EQ(image.width, reference.GetWidth());
    ASSERT_EQ(image.height, reference.GetHeight());
    // Counts pixels, not bytes. Each has four bytes, of which the first three, the colours, are
    // compared and the alpha is left out. A pixel that differs in two colours adds 1.
    int differing = 0;
    for (size_t i = 0; i < size_t(image.width) * size_t(image.height); ++i)
        differing += std::memcmp(image.bgra.data() + i * 4, reference.GetPixels() + i * 4, 3) != 0;
    EXPECT_EQ(differing, 0);
}
