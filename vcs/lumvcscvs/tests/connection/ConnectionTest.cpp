// CVSROOT composing and reading, the recent-CVSROOT list in the registry,
// and the import dialog driven headless against the scratch repository,
// directly and through the pserver wrapper.
#include "CvsPserver.h"
#include "CvsTestSupport.h"
#include "ScriptedPrompter.h"

#include "dialogs/connection/CDlgImport.h"
#include "dialogs/connection/CvsRoot.h"
#include "resources/CvsResources.h"

#include "vcs/common/registry/CAdaptorRegKey.h"

#include "lummfc/controls/CComboBox.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"

#include <gtest/gtest.h>

using namespace lumcvs;
namespace headless = plat::headless;

namespace {

// Stored reads this key directly to see what RecentCvsRoots wrote. If the path drifted from the
// one the library uses, every read would give an empty string, and the checks that expect an empty
// value would still pass.
constexpr const char16_t* kRootsKey = u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\CVS\\Settings\\CVSROOTs";

TEST(CvsRootText, ComposesEachKindAndRefusesWhatItCannot)
{
    // One row: the fields handed to ComposeCvsRoot, the root it must give, and the field it must
    // report as missing. A refused row expects an empty root, and its missing value also keeps it
    // out of the round trip below.
    struct Case {
        CvsRootFields fields;
        const char16_t* root;
        CvsRootMissing missing;
    };
    // The kinds treat the same input differently. A folder "/repo" under pserver gives ":/repo",
    // one slash, while under ext it gives "://repo", because ext puts its own slash before the
    // folder as typed. The ext row also drops its parameters "ignored" and its port "9".
    const Case cases[] = {
        {{u"pserver", u"", u"user1", u"srv1", u"", u"repo"}, u":pserver:user1@srv1:/repo", CvsRootMissing::None},
        {{u"pserver", u"", u"user1", u"srv1", u"", u"/repo"}, u":pserver:user1@srv1:/repo", CvsRootMissing::None},
        {{u"pserver", u"", u"user1", u"srv1", u"2401", u"repo"}, u":pserver:user1@srv1:2401/repo",
         CvsRootMissing::None},
        {{u"sspi", u"x=1", u"user1", u"srv1", u"", u"repo"}, u":sspi;x=1:user1@srv1:/repo", CvsRootMissing::None},
        // A folder starting with two slashes keeps both on the way back.
        {{u"pserver", u"", u"user1", u"srv1", u"", u"//repo"}, u":pserver:user1@srv1://repo", CvsRootMissing::None},
        {{u"ssh", u"", u"user1", u"srv1", u"22", u"//repo"}, u":ssh:user1@srv1:22//repo", CvsRootMissing::None},
        {{u"ext", u"ignored", u"user1", u"srv1", u"9", u"/repo"}, u":ext:user1@srv1://repo", CvsRootMissing::None},
        {{u"server", u"p", u"user1", u"srv1", u"", u"repo"}, u":server;p:user1@srv1:/repo", CvsRootMissing::None},
        {{u"local", u"p", u"u", u"s", u"1", u"D:\\repo"}, u":local:/D:\\repo", CvsRootMissing::None},
        {{u"gserver", u"", u"u", u"srv1", u"77", u"repo"}, u":gserver:srv1:77/repo", CvsRootMissing::None},
        {{u"ntserver", u"p", u"u", u"srv1", u"", u"repo"}, u":ntserver;p:srv1:/repo", CvsRootMissing::None},
        // Required fields: the user and the server send the focus to the
        // server, the folder to the folder, no kind to the list.
        {{u"pserver", u"", u"", u"srv1", u"", u"repo"}, u"", CvsRootMissing::Server},
        {{u"ext", u"", u"user1", u"", u"", u"repo"}, u"", CvsRootMissing::Server},
        {{u"pserver", u"", u"user1", u"srv1", u"", u""}, u"", CvsRootMissing::Folder},
        {{u"local", u"", u"", u"", u"", u""}, u"", CvsRootMissing::Folder},
        {{u"gserver", u"", u"user1", u"", u"", u"repo"}, u"", CvsRootMissing::Server},
        {{u"", u"", u"user1", u"srv1", u"", u"repo"}, u"", CvsRootMissing::Protocol},
        {{u"rsh", u"", u"user1", u"srv1", u"", u"repo"}, u"", CvsRootMissing::Protocol},
        // Names the remote shell would take for options or split.
        {{u"ext", u"", u"-oProxyCommand=x", u"srv1", u"", u"repo"}, u"", CvsRootMissing::Server},
        {{u"ext", u"", u"user1", u"-oProxyCommand=x", u"", u"repo"}, u"", CvsRootMissing::Server},
        {{u"ssh", u"", u"user 1", u"srv1", u"", u"repo"}, u"", CvsRootMissing::Server},
        {{u"server", u"", u"user1", u"srv\t1", u"", u"repo"}, u"", CvsRootMissing::Server},
        {{u"ntserver", u"", u"", u"srv\n1", u"", u"repo"}, u"", CvsRootMissing::Server},
    };
    for (const Case& c : cases) {
        CvsRootMissing missing = CvsRootMissing::None;
        EXPECT_EQ(ComposeCvsRoot(c.fields, missing), CString(c.root)) << CString(c.fields.keyword).ToUtf8();
        EXPECT_EQ(missing, c.missing) << CString(c.root).ToUtf8();
        // A refused row has no root to read back, so it stops here.
        if (c.missing != CvsRootMissing::None)
            continue;
        // Read back, each root gives its fields (the fields the kind has),
        // and composing them again gives the same root.
        const CvsRootFields back = ParseCvsRoot(c.root);
        EXPECT_EQ(back.keyword, c.fields.keyword);
        const int kind = ProtocolIndex(back.keyword);
        // ProtocolIndex gives -1 for a keyword it does not know. The fatal check ends the test
        // before that could index kProtocols.
        ASSERT_GE(kind, 0);
        // A field outside the kind's mask is lost in composing and must not be compared. The
        // gserver row has the user "u", but its root is ":gserver:srv1:77/repo", so no user can
        // come back.
        const unsigned used = kProtocols[kind].fields;
        if ((used & kFieldUser) != 0)
            EXPECT_EQ(back.user, c.fields.user);
        if ((used & kFieldServer) != 0)
            EXPECT_EQ(back.server, c.fields.server);
        if ((used & kFieldPort) != 0)
            EXPECT_EQ(back.port, c.fields.port);
        // The local row is given the parameters "p", yet its root is ":local:/D:\\repo" without
        // them, so local is left out of this comparison.
        if ((used & kFieldParameters) != 0 && back.keyword != u"local")
            EXPECT_EQ(back.parameters, c.fields.parameters);
        CString folder = c.fields.folder;
        // Works out the folder that reading should give. Under pserver "/repo" comes back as
        // "repo", since the root's one slash counts as the separator, and "//repo" comes back
        // whole. Under ext "/repo" keeps its slash, because the root holds both.
        if (back.keyword != u"ext" && folder.Left(1) == u"/" && folder.Left(2) != u"//")
            folder = folder.Mid(1);
        EXPECT_EQ(back.folder, folder) << CString(c.root).ToUtf8();
        EXPECT_EQ(ComposeCvsRoot(back, missing), CString(c.root));
    }
}

TEST(CvsRootText, ReadsWhatItCanOfAnyRoot)
{
    // The keyword is the text between the parentheses of the list's wording. A text without them,
    // or with an opening one alone, gives an empty keyword.
    EXPECT_EQ(ProtocolKeyword(u"Secure shell (ext)"), CString(u"ext"));
    EXPECT_EQ(ProtocolKeyword(u"no kind"), CString());
    EXPECT_EQ(ProtocolKeyword(u"("), CString());
    // The index is a position in kProtocols, so this pins the order of that table, on which Choose
    // also relies. A keyword has to match whole: "serv" does not find "server".
    EXPECT_EQ(ProtocolIndex(u"sserver"), 7);
    EXPECT_EQ(ProtocolIndex(u"serv"), -1);

    // A missing separator leaves its field empty and the rest unread.
    CvsRootFields f = ParseCvsRoot(u":pserver:srv1/repo");
    // Without an "@" there is no user, and without a further colon there is no server. The text
    // before the slash, "srv1", is then left to the port, and the folder is still found.
    EXPECT_EQ(f.user, CString());
    EXPECT_EQ(f.server, CString());
    EXPECT_EQ(f.port, CString(u"srv1"));
    EXPECT_EQ(f.folder, CString(u"repo"));
    f = ParseCvsRoot(u":fork;x:/r");
    EXPECT_EQ(f.keyword, CString(u"fork"));
    EXPECT_EQ(f.parameters, CString(u"x"));
    // The keyword and the parameters are split off for fork as well, but its "/r" is not taken as
    // a folder.
    EXPECT_EQ(f.folder, CString());
    f = ParseCvsRoot(u"/plain/path");
    // A text that does not start with a colon has no keyword, and nothing else is read from it
    // either.
    EXPECT_EQ(f.keyword, CString());
    EXPECT_EQ(f.folder, CString());
}

// The registry below a scratch folder.
class CvsRecentRoots : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        UseCvsResources();
        // The value is saved before it is overwritten. The optional tells a variable that was
        // unset from one that was set to an empty text, so that TearDown can restore either state.
        if (const char* previous = std::getenv("XDG_CONFIG_HOME"))
            m_previous = previous;
        setenv("XDG_CONFIG_HOME", scratch.Path("config").c_str(), 1);
    }
    void TearDown() override
    {
        if (m_previous)
            setenv("XDG_CONFIG_HOME", m_previous->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    // Reads the value CVSROOTn past RecentCvsRoots, opening the key anew on each call so that the
    // latest write is seen. A missing key or value gives an empty string, which the tests take as
    // "no such entry".
    static CString Stored(int n)
    {
        CAdaptorRegKey key;
        CString value;
        CString name;
        name.Format(u"CVSROOT%d", n);
        if (key.Open(plat::HKEY_CURRENT_USER, kRootsKey, 0))
            key.ReadString(name, value);
        return value;
    }

    // Each test gets its own fixture object and so its own folder, which is why the list of recent
    // roots starts out empty in every test.
    CvsScratch scratch;

private:
    std::optional<std::string> m_previous;
};

TEST_F(CvsRecentRoots, AddsInOrderRemovesWithoutGapAndIgnoresCase)
{
    CStringArray loaded;
    RecentCvsRoots::Load(loaded);
    EXPECT_EQ(loaded.GetSize(), 0);
    // The list is loaded again after each Add, so the next Add is given what the registry holds by
    // then. The return value 1 means that an entry was written.
    for (const char16_t* root : {u":pserver:a@s:/r1", u":pserver:b@s:/r2", u":local:/r3"}) {
        EXPECT_EQ(RecentCvsRoots::Add(loaded, root), 1);
        RecentCvsRoots::Load(loaded);
    }
    ASSERT_EQ(loaded.GetSize(), 3);
    // The same root in capitals counts as already listed: 0, and nothing is added.
    EXPECT_EQ(RecentCvsRoots::Add(loaded, u":PSERVER:A@S:/R1"), 0);

    // Removing the middle one of three entries moves the last one down. ":local:/r3" goes from
    // CVSROOT2 to CVSROOT1, and CVSROOT2 then reads as empty.
    EXPECT_EQ(RecentCvsRoots::Remove(loaded, u":PServer:b@s:/r2"), 1);
    EXPECT_EQ(Stored(0), CString(u":pserver:a@s:/r1"));
    EXPECT_EQ(Stored(1), CString(u":local:/r3"));
    EXPECT_EQ(Stored(2), CString());
    RecentCvsRoots::Load(loaded);
    ASSERT_EQ(loaded.GetSize(), 2);
    // A root that is not in the list removes nothing and gives 0.
    EXPECT_EQ(RecentCvsRoots::Remove(loaded, u":none:"), 0);

    // The loaded list has two entries, so the new root takes number 2, the one the removal freed.
    EXPECT_EQ(RecentCvsRoots::Add(loaded, u":ext:c@t://r4"), 1);
    EXPECT_EQ(Stored(2), CString(u":ext:c@t://r4"));
}

// Runs the import dialog with the scripted steps; its answer.
int RunDialog(CDlgImport& dialog, std::function<void(HWND)> step)
{
    // The script is queued before DoModal, which does not return until the dialog closes, so the
    // step has to end by closing it. The window handle is fetched when the script runs, because
    // there is no window before DoModal creates it.
    headless::ScriptWhenBlocked([&dialog, step] { step(dialog.GetSafeHwnd()); });
    return int(dialog.DoModal());
}

// CB_SETCURSEL sends no CBN_SELCHANGE, so the notification is sent by hand. Without it the dialog
// would not learn of the new kind and would leave its fields as they were. The rows of the combo
// box must be in the order of kProtocols.
void Choose(HWND dialog, const char16_t* keyword)
{
    HWND combo = ::GetDlgItem(dialog, IDC_CVS_PROTOCOL);
    ::SendMessageW(combo, CB_SETCURSEL, WPARAM(ProtocolIndex(keyword)), 0);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_CVS_PROTOCOL, CBN_SELCHANGE), LPARAM(combo));
}

void Click(HWND dialog, int id)
{
    ::SendDlgItemMessageW(dialog, id, BM_CLICK, 0, 0);
}

CString Text(HWND dialog, int id)
{
    CString text;
    CWnd::FromHandle(::GetDlgItem(dialog, id))->GetWindowText(text);
    return text;
}

std::vector<CString> Modules(HWND dialog)
{
    // The cast is unchecked, so this id has to belong to a combo box. The names come back in the
    // order of its rows, and the tests compare that order too.
    CComboBox* combo = static_cast<CComboBox*>(CWnd::FromHandle(::GetDlgItem(dialog, IDC_CVS_MODULES)));
    std::vector<CString> names;
    for (int i = 0; i < combo->GetCount(); ++i)
        names.push_back(combo->GetLBText(i));
    return names;
}

TEST_F(CvsRecentRoots, ImportDialogComposesFetchesAndRemembers)
{
    ASSERT_TRUE(scratch.Init());
    ASSERT_TRUE(scratch.Import("orders", {{"start.jadl", "x\n"}}));
    CDlgImport dialog;
    dialog.m_strCvsPath = u"cvs";
    dialog.m_strWorkFolder = scratch.Wide("work");
    dialog.m_strModule = u"proposed";
    CString caption, module;
    // Both flags start as the opposite of what is expected, so a script that did not run would
    // fail the checks instead of passing them.
    BOOL portEnabled = TRUE, folderEnabled = FALSE;
    bool focusedFolder = false;
    std::vector<CString> modules;
    // The script gathers its results in the locals above, and they are checked once the dialog has
    // closed. Capturing them by reference works because the script runs inside RunDialog, while
    // they are still alive.
    const int answer = RunDialog(dialog, [&](HWND h) {
        CWnd::FromHandle(h)->GetWindowText(caption);
        module = Text(h, IDC_CVS_MODULE);
        Choose(h, u"local");
        portEnabled = ::IsWindowEnabled(::GetDlgItem(h, IDC_CVS_PORT));
        folderEnabled = ::IsWindowEnabled(::GetDlgItem(h, IDC_CVS_REPOSITORY));
        Click(h, IDOK);  // no folder: the focus goes there, the dialog stays
        focusedFolder = ::GetFocus() == ::GetDlgItem(h, IDC_CVS_REPOSITORY);
        ::SetDlgItemTextW(h, IDC_CVS_REPOSITORY, CString::FromUtf8(scratch.Root().substr(1)).GetString());
        // The click is sent, not posted, and the module list is read right after it, so the fetch
        // has to be finished when Click returns.
        Click(h, IDC_CVS_FETCH);
        modules = Modules(h);
        ::SetDlgItemTextW(h, IDC_CVS_MODULE, u"orders2");
        Click(h, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(caption, CString(u"CVS - Import"));
    EXPECT_EQ(module, CString(u"proposed"));
    EXPECT_FALSE(portEnabled);
    EXPECT_TRUE(folderEnabled);
    EXPECT_TRUE(focusedFolder);
    // CVSROOT is the repository's own administrative folder. It is listed beside the imported
    // module.
    EXPECT_EQ(modules, (std::vector<CString>{u"CVSROOT", u"orders"}));
    // The folder was typed without its leading slash and composing puts it back: "tmp/x" becomes
    // ":local:/tmp/x".
    EXPECT_EQ(dialog.m_strCvsRoot, u":local:" + CString::FromUtf8(scratch.Root()));
    EXPECT_EQ(dialog.m_strModule, CString(u"orders2"));
    // OK also stores the root. The list was empty before, so it becomes entry 0.
    EXPECT_EQ(Stored(0), dialog.m_strCvsRoot);
}

TEST_F(CvsRecentRoots, ConnectionModeTakesARecentRootAndRemovesOne)
{
    CStringArray none;
    ASSERT_EQ(RecentCvsRoots::Add(none, u":pserver:user1@srv1:2401/repo"), 1);
    // This list repeats what the registry holds after the first Add, so that the second root is
    // stored behind the first one and not in its place.
    CStringArray one;
    one.Add(u":pserver:user1@srv1:2401/repo");
    ASSERT_EQ(RecentCvsRoots::Add(one, u":local:/tmp/r"), 1);

    CDlgImport dialog;
    dialog.m_bImportMode = FALSE;
    dialog.m_strModule = u"kept";
    CString caption, user, server, port, folder, parameters;
    BOOL moduleEnabled = TRUE, parametersEnabled = FALSE;
    std::vector<plat::headless::PopupMenuShown> shown;
    int rowsAfter = -1;
    CString folderAfter;
    // Two scripts, run in the order they are queued. The first reads the fields and picks Remove
    // from the context menu. The second runs when the dialog next blocks and looks at the list
    // after the removal.
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        dialog.GetWindowText(caption);
        moduleEnabled = ::IsWindowEnabled(::GetDlgItem(h, IDC_CVS_MODULE));
        // Row 0 was selected on opening, which filled the fields.
        user = Text(h, IDC_CVS_USER);
        server = Text(h, IDC_CVS_SERVER);
        port = Text(h, IDC_CVS_PORT);
        folder = Text(h, IDC_CVS_REPOSITORY);
        parametersEnabled = ::IsWindowEnabled(::GetDlgItem(h, IDC_CVS_PARAMETERS));
        // The choice is set before the message that opens the menu, since the menu takes its
        // answer while that message is being handled.
        headless::PickPopupMenuItem(ID_CVS_REMOVE_ROOT);
        ::SendMessageW(h, WM_CONTEXTMENU, WPARAM(::GetDlgItem(h, IDC_CVS_ROOTS)), MAKELPARAM(20, 20));
    });
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        shown = headless::PopupMenusShown();
        HWND list = ::GetDlgItem(h, IDC_CVS_ROOTS);
        rowsAfter = int(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        // Selects the row that is left, now row 0, as a click would. The mask limits the change to
        // the selected bit, and the new selection makes the dialog fill its fields from that root.
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED;
        item.state = LVIS_SELECTED;
        ::SendMessageW(list, LVM_SETITEMSTATE, 0, LPARAM(&item));
        folderAfter = Text(h, IDC_CVS_REPOSITORY);
        Click(h, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(caption, CString(u"CVS"));
    EXPECT_FALSE(moduleEnabled);
    EXPECT_EQ(user, CString(u"user1"));
    EXPECT_EQ(server, CString(u"srv1"));
    EXPECT_EQ(port, CString(u"2401"));
    EXPECT_EQ(folder, CString(u"repo"));
    EXPECT_TRUE(parametersEnabled);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].items.size(), 1u);
    EXPECT_EQ(shown[0].items[0].id, ID_CVS_REMOVE_ROOT);
    EXPECT_EQ(rowsAfter, 1);
    // Reading ":local:/tmp/r" leaves the slash out of the field, and composing on OK puts it back
    // into the root below.
    EXPECT_EQ(folderAfter, CString(u"tmp/r"));
    // Connection mode hands back the CVSROOT only; it is in the list
    // already, so nothing is written.
    EXPECT_EQ(dialog.m_strCvsRoot, CString(u":local:/tmp/r"));
    // The module box is disabled in this mode, and the caller's module stays as it was.
    EXPECT_EQ(dialog.m_strModule, CString(u"kept"));
    EXPECT_EQ(Stored(0), CString(u":local:/tmp/r"));
    EXPECT_EQ(Stored(1), CString());
}

TEST_F(CvsRecentRoots, FetchListThroughThePasswordServer)
{
    ScratchRuntime runtime{scratch};
    ASSERT_TRUE(scratch.Init());
    ASSERT_TRUE(scratch.Import("orders", {{"start.jadl", "x\n"}}));
    CvsPserver pserver(scratch);
    // A machine where the password server cannot be set up skips the test instead of failing it.
    // This has to come before the server's root is used.
    if (!pserver.Ready())
        GTEST_SKIP() << "pserver road skipped: " << pserver.Why();
    // The server's root is taken apart so that each part can be typed into its own box, as a user
    // would do it.
    const CvsRootFields fields = ParseCvsRoot(CString::FromUtf8(pserver.Root()));
    CDlgImport dialog;
    dialog.m_strCvsPath = u"cvs";
    dialog.m_strWorkFolder = scratch.Wide("work");
    std::vector<CString> modules;
    CString asked;
    // This script is interrupted halfway. Its click on Fetch opens the password dialog, which
    // blocks in turn and runs the second script. When that dialog closes, the click returns and
    // the module list can be read.
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        Choose(h, u"pserver");
        ::SetDlgItemTextW(h, IDC_CVS_USER, fields.user.GetString());
        ::SetDlgItemTextW(h, IDC_CVS_SERVER, fields.server.GetString());
        ::SetDlgItemTextW(h, IDC_CVS_PORT, fields.port.GetString());
        ::SetDlgItemTextW(h, IDC_CVS_REPOSITORY, fields.folder.GetString());
        Click(h, IDC_CVS_FETCH);
        modules = Modules(h);
        Click(h, IDCANCEL);
    });
    headless::ScriptWhenBlocked([&] {
        // The test has no object for the password dialog, so it is found as the active window.
        HWND password = ::GetActiveWindow();
        CWnd::FromHandle(password)->GetWindowText(asked);
        ::SetDlgItemTextW(password, IDC_CVS_PASSWORD, u"pw 1");
        ::SendDlgItemMessageW(password, IDOK, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(asked, CString(u"CVS - Password"));
    EXPECT_EQ(modules, (std::vector<CString>{u"CVSROOT", u"orders"}));
    // Cancel stores no root, even though the fetch with it succeeded.
    EXPECT_EQ(Stored(0), CString());
}

TEST_F(CvsRecentRoots, ARefusedListingShowsTheToolsWordsAndTheModule)
{
    ScriptedPrompter prompter;
    // This stands in for cvs. It prints the abort line and ends with the status of echo, which is
    // 0, so the text alone tells that the listing failed.
    scratch.Write("refusing", "#!/bin/sh\necho 'cvs [rls aborted]: no repository'\n");
    ::chmod(scratch.Path("refusing").c_str(), 0755);
    CDlgImport dialog;
    dialog.m_strCvsPath = scratch.Wide("refusing");
    dialog.m_strWorkFolder = scratch.Wide("");
    dialog.m_strModule = u"orders";
    std::vector<CString> modules;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        Choose(h, u"local");
        ::SetDlgItemTextW(h, IDC_CVS_REPOSITORY, u"nowhere");
        Click(h, IDC_CVS_FETCH);
        modules = Modules(h);
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // When the listing fails, the list holds the module the caller proposed instead of names from
    // the repository.
    EXPECT_EQ(modules, (std::vector<CString>{u"orders"}));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].caption, "CVS - lumetra studio");
    EXPECT_EQ(prompter.shown[0].style, 0x30u);
    EXPECT_EQ(prompter.shown[0].text, "cvs [rls aborted]: no repository\n");
}

}  // namespace
