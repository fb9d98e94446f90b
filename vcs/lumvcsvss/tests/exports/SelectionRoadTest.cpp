// The IDE's road through the loaded library: its commands confirm their
// files in the selection dialogs, and the server is called with what the
// user left checked and typed.
#include "VcsTestLoader.h"
#include "VssMessages.h"
#include "VssStore.h"

#include "core/CLumvcsProc.h"
#include "dialogs/CDlgLogin.h"
#include "dialogs/CDlgSelection.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "vcs/common/registry/CAdaptorRegKey.h"
#include "vcs/common/secrets/SecretText.h"

#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace headless = plat::headless;

// Each test starts from the same state: one remembered login, a project $/p on the test server
// with one member a.txt, and a local folder w/p that also holds the unknown file new.txt. The
// adaptor is reached only through the loaded library, so the commands run as they do from the IDE.
class VssSelectionRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        // A remembered login for the last database: the project opens
        // without a login dialog.
        const CString ini = VssStore::Text(m_store.IniPath());
        CAdaptorRegKey key;
        // The login lies in the database_0 subkey, and lastconnecthost in the parent key names the
        // same ini path. Both must agree for the login to count as the last one used.
        ASSERT_TRUE(key.Create(plat::HKEY_CURRENT_USER,
                               CString(lumvss::kSettingsKey) + u"\\" + lumvss::kSettingsSubKey + u"\\database_0"));
        CString stored;
        ASSERT_TRUE(lumvcs::ProtectSecretText(u"secret", stored));
        key.WriteString(u"UserName", u"alice");
        key.WriteString(u"PassWord", stored);
        key.WriteString(u"DataBase", ini);
        CAdaptorRegKey settings;
        ASSERT_TRUE(settings.Create(plat::HKEY_CURRENT_USER, CString(lumvss::kSettingsKey) + u"\\" +
                                                                 lumvss::kSettingsSubKey));
        settings.WriteString(u"lastconnecthost", ini);
        m_store.WriteFile("db/users/alice/ss.ini", "[$/]\r\n");
        vsspeer::SeedItem(u"$/p", true);
        vsspeer::SeedItem(u"$/p/a.txt").versions.push_back({u"alice", 1, u"Created", 41703.5, u"", u"", u"", "one\n"});
        m_store.WriteFile("w/p/a.txt", "one\n");
        // The local copy is read-only, as SourceSafe leaves a file that is not checked out.
        // new.txt stays writable and has no item on the server, so it can be added later.
        chmod(m_store.Path("w/p/a.txt").c_str(), 0444);
        m_store.WriteFile("w/p/new.txt", "new\n");

        ASSERT_TRUE(m_loader.Load(LUMVCSVSS_MODULE_FOLDER, "lumvcsvss.dll"));
        ASSERT_NE(m_loader.CreateAdaptor(u"SourceSafe"), nullptr);
        m_loader.SetProjectInfo(u"", u"p", VssStore::Text(m_store.Path("w/p")));
        ASSERT_EQ(m_loader.ProjectOpen(), 1);
        // Opening the project logs in and leaves its own lines in the log. They are dropped here,
        // so the log begins with the test's own command.
        vsspeer::ClearCallLog();
    }
    // The reverse of SetUp: the library is unloaded before the headless state is reset.
    void TearDown() override
    {
        m_loader.Unload();
        headless::Reset();
    }

    // What the dialog showed before the script changed it. The comment stays empty when the dialog
    // has no comment field.
    struct Seen {
        std::string caption;
        std::vector<std::string> rows;
        std::string comment;
    };
    // Serves for a dialog's title and for the contents of an edit field, since both are the
    // window's text.
    static std::string Caption(HWND window)
    {
        CString text;
        CWnd::FromHandle(window)->GetWindowText(text);
        return text.ToUtf8();
    }
    // Runs the command on the path; the dialog that opens is looked at,
    // given a comment (and its check box ticked) and confirmed.
    Seen Execute(int command, const std::string& relative, const char16_t* comment, bool tick = false)
    {
        Seen seen;
        // The script must be set before the command runs: the command does not return while its
        // modal dialog is open, so the lambda works inside that call. Its references to the locals
        // are therefore still valid.
        headless::ScriptWhenBlocked([&] {
            const HWND window = ::GetActiveWindow();
            seen.caption = Caption(window);
            auto& list = *static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(window, lumvss::kSelectionListId)));
            for (int row = 0; row < list.GetItemCount(); ++row)
                seen.rows.push_back(list.GetItemText(row, 0).ToUtf8());
            // The offered comment is read before it is overwritten. A dialog without the field is
            // passed by.
            if (const HWND field = ::GetDlgItem(window, lumvss::kCommentId)) {
                seen.comment = Caption(field);
                ::SetWindowTextW(field, comment);
            }
            // BM_SETCHECK sets the state without the notification of a click. It has to come
            // before IDOK, which closes the dialog.
            if (tick)
                ::SendMessageW(::GetDlgItem(window, lumvss::kCheckOutAfterAddId), BM_SETCHECK, BST_CHECKED, 0);
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        });
        CStringArray paths;
        paths.Add(VssStore::Text(m_store.Path(relative)));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(m_loader.Execute(UINT(command), &paths), 1) << command;
        return seen;
    }
    // The server's calls of the members, with the local path shortened.
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> calls;
        const std::string folder = m_store.Path("w/p/");
        for (const std::u16string& line : vsspeer::CallLog()) {
            std::string text = CString(line.c_str()).ToUtf8();
            // The name must stand at the very start of the line, so "Checkout(" does not also
            // match "UndoCheckout(". Calls of other members, such as Open, are left out.
            for (const char* member : {"Checkout(", "Checkin(", "UndoCheckout(", "Add("}) {
                if (text.rfind(member, 0) != 0)
                    continue;
                // Each pass cuts one occurrence of the folder, until a path ending in w/p/a.txt is
                // just a.txt. The expected lines then do not depend on where the store lies.
                for (size_t at; (at = text.find(folder)) != std::string::npos;)
                    text.replace(at, folder.size(), "");
                calls.push_back(text);
            }
        }
        // Emptying the log makes each answer cover only the calls since the last one, so calling
        // this twice in a row gives an empty list.
        vsspeer::ClearCallLog();
        return calls;
    }

    // Members are destroyed in reverse order, so the loader goes first and the store with its
    // files last.
    VssStore m_store;
    VssMessages m_messages;
    VcsTestLoader m_loader;
};

// The steps build on each other: the check-in and the undo each need the check-out before them, so
// they cannot be reordered or run alone.
TEST_F(VssSelectionRoad, CheckOutInUndoAndAddGoThroughTheDialogs)
{
    const std::string a = m_store.Path("w/p/a.txt");
    // The captions tell the command numbers apart: 39002 checks out, 39003 checks in, 39004 undoes
    // a check-out and 39005 adds.
    Seen seen = Execute(39002, "w/p/a.txt", u"to edit");
    EXPECT_EQ(seen.caption, "Check Out");
    EXPECT_EQ(seen.rows, std::vector<std::string>{a});
    EXPECT_EQ(Calls(), std::vector<std::string>{"Checkout($/p/a.txt, to edit, a.txt, 0)"});

    // The one file's check-out comment is offered again.
    seen = Execute(39003, "w/p/a.txt", u"edited");
    EXPECT_EQ(seen.caption, "Check In");
    EXPECT_EQ(seen.comment, "to edit");
    EXPECT_EQ(Calls(), std::vector<std::string>{"Checkin($/p/a.txt, edited, a.txt, 0)"});

    // This check-out only gives the undo something to undo. Its call is thrown away by the bare
    // Calls() below, or it would show up in the undo's list.
    Execute(39002, "w/p/a.txt", u"");
    Calls();
    seen = Execute(39004, "w/p/a.txt", u"");
    EXPECT_EQ(seen.caption, "Undo Check Out");
    EXPECT_EQ(Calls(), std::vector<std::string>{"UndoCheckout($/p/a.txt, a.txt, 0)"});

    // The ticked box turns one command into two server calls: Add on the project with the typed
    // comment, then Checkout of the new item with an empty one.
    seen = Execute(39005, "w/p/new.txt", u"first", true);
    EXPECT_EQ(seen.caption, "Add To Source Control");
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Add($/p, new.txt, first, 0)", "Checkout($/p/new.txt, , new.txt, 0)"}));
    // Holds for all the commands above: none of them raised a message box.
    EXPECT_TRUE(m_messages.shown.empty());
}

// "Change to SourceSafe Database" logs in again through the login dialog,
// the remembered login preselected and its password left to be typed.
TEST_F(VssSelectionRoad, ChangingTheDatabaseLogsInThroughTheDialog)
{
    // Filled by the script while the command is blocked in the dialog, and compared after it
    // returns. The password field is read before the script types into it.
    std::string database, user, password;
    headless::ScriptWhenBlocked([&] {
        const HWND window = ::GetActiveWindow();
        database = Caption(::GetDlgItem(window, lumvss::kLoginDatabaseId));
        user = Caption(::GetDlgItem(window, lumvss::kLoginUserId));
        password = Caption(::GetDlgItem(window, lumvss::kLoginPasswordId));
        ::SetWindowTextW(::GetDlgItem(window, lumvss::kLoginPasswordId), u"secret");
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
    });
    // The list is empty because this command works on the database and not on files.
    CStringArray paths;
    EXPECT_EQ(m_loader.Execute(39015, &paths), 1);
    EXPECT_EQ(database, m_store.IniPath());
    EXPECT_EQ(user, "alice");
    EXPECT_EQ(password, "");
    ASSERT_FALSE(vsspeer::CallLog().empty());
    // The log shows *** in place of the password, so the path and the user are what this line
    // compares.
    EXPECT_EQ(vsspeer::CallLog()[0], u"Open(" + std::u16string(VssStore::Text(m_store.IniPath()).GetString()) +
                                         u", alice, ***)");
    // Before the dialog, the warning that a database is already open.
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].style, 0x30u);
}

}  // namespace
