// The repository dialogs: their rules as tables, and the authentication
// dialog headless, alone and as the adaptor's login against svnserve.
#include "dialogs/repository/CDlgAuth.h"
#include "dialogs/repository/RepositoryDialogs.h"
#include "dialogs/repository/RepositoryRules.h"

#include "BoxScript.h"
#include "CoreFixture.h"

#include "vcs/common/auth/CRepositoryAuthList.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

using namespace lumvcssvn;
namespace headless = plat::headless;

// The saved logins that the rule tests and the dialogs share. Later checks rely on there being
// exactly two: an entry added to the authentication combo is row 2, and the import combo lists 2
// rows.
CRepositoryAuthList TwoLogins()
{
    CRepositoryAuthList logins;
    logins.Add(u"svn://h/saved", u"alice", u"pa55");
    logins.Add(u"svn://h/other", u"bob", u"pw");
    return logins;
}

TEST(SvnRepositoryRules, AuthOpensWithTheSavedOrGivenCredentials)
{
    const CRepositoryAuthList logins = TwoLogins();
    // One opening of the dialog: the fields the caller gives, the last repository's URL, the
    // fields expected after OpenAuth, and the text its combo then shows.
    struct Case {
        AuthFields given;
        const char16_t* last;
        AuthFields opened;
        const char16_t* combo;
    };
    // In row order: with no URL at all the fields stay empty; the last URL steps in when none is
    // given, and brings its saved login; a saved login replaces the given name and password, found
    // without regard to case while the URL keeps its given spelling; a given URL without a saved
    // login keeps the given credentials and ignores the last one.
    const Case cases[] = {
        {{u"", u"", u""}, u"", {u"", u"", u""}, u"svn://"},
        {{u"", u"", u""}, u"svn://h/saved", {u"alice", u"pa55", u"svn://h/saved"}, u"svn://h/saved"},
        {{u"me", u"mine", u"SVN://H/SAVED"}, u"", {u"alice", u"pa55", u"SVN://H/SAVED"}, u"SVN://H/SAVED"},
        {{u"me", u"mine", u"svn://h/new"}, u"svn://h/saved", {u"me", u"mine", u"svn://h/new"}, u"svn://h/new"},
    };
    for (const Case& c : cases) {
        const AuthFields opened = OpenAuth(c.given, c.last, logins);
        EXPECT_EQ(opened.userName, c.opened.userName) << c.given.url.ToUtf8();
        EXPECT_EQ(opened.password, c.opened.password) << c.given.url.ToUtf8();
        EXPECT_EQ(opened.url, c.opened.url) << c.given.url.ToUtf8();
        EXPECT_EQ(AuthComboText(opened.url), c.combo);
    }
    // An entry without saved credentials puts back the opening values.
    const AuthFields opened{u"me", u"mine", u"svn://h/new"};
    AuthFields chosen = ChooseAuthEntry(opened, u"svn://h/other", logins);
    EXPECT_EQ(chosen.userName, u"bob");
    // The values come from the opening fields, not from the choice before: after "bob" the name is
    // "me" again. Only the URL follows the chosen entry.
    chosen = ChooseAuthEntry(opened, u"svn://h/unsaved", logins);
    EXPECT_EQ(chosen.userName, u"me");
    EXPECT_EQ(chosen.password, u"mine");
    EXPECT_EQ(chosen.url, u"svn://h/unsaved");

    // The fields are checked in the order user name, password, URL, and the first empty one is
    // reported. The second case lacks both password and URL and yields Password.
    EXPECT_EQ(CheckAuth({u"", u"p", u"u"}), AuthField::UserName);
    EXPECT_EQ(CheckAuth({u"n", u"", u""}), AuthField::Password);
    EXPECT_EQ(CheckAuth({u"n", u"p", u""}), AuthField::Url);
    EXPECT_EQ(CheckAuth({u"n", u"p", u"u"}), AuthField::None);
}

TEST(SvnRepositoryRules, CheckoutExportAndImportValues)
{
    const RepositoryContext both{u"svn://h/root", u"svn://h/last", u"/home/u/Shop"};
    const RepositoryContext lastOnly{u"", u"svn://h/last", u"/home/u/Shop"};
    // A given URL wins, then the context's first URL, and its second one only when the first is
    // empty.
    EXPECT_EQ(InitialRepositoryUrl(u"svn://h/given", both), u"svn://h/given");
    EXPECT_EQ(InitialRepositoryUrl(u"", both), u"svn://h/root");
    EXPECT_EQ(InitialRepositoryUrl(u"", lastOnly), u"svn://h/last");
    // The combo lists the deepest choice first, so depth is 3 minus the position: row 0 is depth
    // 3, row 3 is depth 0.
    const int depths[] = {3, 2, 1, 0};
    for (int position = 0; position < 4; ++position)
        EXPECT_EQ(DepthOfPosition(position), depths[position]);
    EXPECT_EQ(InitialExportFolder(u"", both), u"/home/u/Shop");
    EXPECT_EQ(InitialExportFolder(u"/tmp/x", both), u"/tmp/x");

    // The URL gains the last component of the project folder, with one "/" between them whether or
    // not the URL ended in one. A URL that is empty, or is nothing but "/", gives an empty result
    // instead of "/Shop".
    EXPECT_EQ(ImportUrl(u"svn://h/r/", u"/home/u/Shop"), u"svn://h/r/Shop");
    EXPECT_EQ(ImportUrl(u"svn://h/r", u"/home/u/Shop"), u"svn://h/r/Shop");
    EXPECT_EQ(ImportUrl(u"/", u"/home/u/Shop"), u"");
    EXPECT_EQ(ImportUrl(u"", u"/home/u/Shop"), u"");
}

TEST(SvnRepositoryRules, OnlyAFolderHoldingAFileAsksBeforeCheckingOut)
{
    svntest::ScratchFolder scratch;
    namespace fs = std::filesystem;
    fs::create_directories(scratch / "subs/a/b");
    fs::create_directories(scratch / "linked");
    fs::create_symlink(scratch / "elsewhere.txt", scratch / "linked/dangling.txt");
    svntest::WriteFile(scratch / "elsewhere.txt", "x");
    fs::create_symlink(scratch / "elsewhere.txt", scratch / "linked/link.txt");
    fs::create_directories(scratch / "file");
    svntest::WriteFile(scratch / "file/Makefile", "all:\n");
    // An empty result means that there is nothing to ask. Folders nested in folders hold no file
    // and so ask nothing, nor does a folder that does not exist.
    EXPECT_EQ(NonEmptyFolderQuestion(CString::FromUtf8(scratch / "subs")), u"");
    EXPECT_EQ(NonEmptyFolderQuestion(CString::FromUtf8(scratch / "missing")), u"");
    // Links are not followed: a folder of links holds no file.
    EXPECT_EQ(NonEmptyFolderQuestion(CString::FromUtf8(scratch / "linked")), u"");
    // "*.*" takes names without a dot too.
    const CString folder = CString::FromUtf8(scratch / "file");
    EXPECT_EQ(NonEmptyFolderQuestion(folder),
              u"The target folder is not empty! Are you sure you want to checkout into that folder?\n\"" + folder + u"\"");
}

TEST(SvnRepositoryRules, NamesBecomeOneUrlComponent)
{
    // Only the exact names "." and ".." are refused for their dots, so ".x" and "..." pass. An
    // empty name, or one with a "/" anywhere, would not be a single component.
    for (const char16_t* name : {u"new", u"a b", u".x", u"..."})
        EXPECT_TRUE(IsUrlComponentName(name)) << CString(name).ToUtf8();
    for (const char16_t* name : {u"", u".", u"..", u"a/b", u"/", u"../up"})
        EXPECT_FALSE(IsUrlComponentName(name)) << CString(name).ToUtf8();
    // Characters with a meaning in a URL are escaped: "%" becomes %25, "#" becomes %23 and "?"
    // becomes %3F. The space is left as it is.
    EXPECT_EQ(EncodeUrlName(u"50%#1?.txt"), u"50%25%231%3F.txt");
    EXPECT_EQ(EncodeUrlName(u"plain b.txt"), u"plain b.txt");

    EXPECT_EQ(DeleteRepositoryText(u"Delete", u"svn://h/r/trunk/a.txt"), u"Delete a.txt");
    // Case is ignored here and in IsExistingName: a name that differs from the original only in
    // case does not enable saving, and "B.txt" counts as existing beside "b.TXT".
    EXPECT_FALSE(SaveAsEnabled(u"A.TXT", u"a.txt"));
    EXPECT_TRUE(SaveAsEnabled(u"b.txt", u"a.txt"));
    EXPECT_TRUE(IsExistingName(u"B.txt", {u"a.txt", u"b.TXT"}));
    EXPECT_FALSE(IsExistingName(u"c.txt", {u"a.txt", u"b.TXT"}));
    EXPECT_EQ(AlreadyExistsMessage(u"b.txt"), u"The file is already exist.\n\"b.txt\"");
}

// Reads a control's text through its CWnd. The id must belong to a control of the dialog, because
// the looked-up window is used without a check.
CString ItemText(HWND dialog, int id)
{
    CString text;
    CWnd::FromHandle(::GetDlgItem(dialog, id))->GetWindowText(text);
    return text;
}

// The dialog's state as the script saw it.
struct AuthSeen {
    CString user;
    CString password;
    CString combo;
    bool saveChecked = false;
    bool masked = false;
    int focusAfterEmptyOk = 0;
    bool openAfterEmptyOk = false;
    CString userAfterChoice;
    CString passwordAfterChoice;
};

TEST(SvnAuthDialog, OpensFillsChoosesAndChecksItsFields)
{
    headless::Reset();
    RegisterRepositoryDialogs(nullptr);
    const CRepositoryAuthList logins = TwoLogins();
    {
        CDlgAuth dialog(logins, u"");
        AuthSeen seen;
        // The script is queued before DoModal, which blocks until the dialog closes, so each
        // script has to end by closing it. The window exists only inside that call; what the
        // script sees is therefore stored in seen and checked afterwards.
        headless::ScriptWhenBlocked([&] {
            const HWND window = dialog.GetSafeHwnd();
            seen.combo = ItemText(window, kAuthUrlId);
            seen.saveChecked = ::IsDlgButtonChecked(window, kAuthSaveId) == BST_CHECKED;
            seen.masked = (::GetWindowLongW(::GetDlgItem(window, kAuthPasswordId), GWL_STYLE) & ES_PASSWORD) != 0;
            // Typed, then an unsaved entry chosen: the opening values return.
            ::SetDlgItemTextW(window, kAuthUserId, u"typed");
            ::SetDlgItemTextW(window, kAuthPasswordId, u"typedpw");
            ::SendDlgItemMessageW(window, kAuthUrlId, CB_ADDSTRING, 0, LPARAM(u"svn://h/unsaved"));
            ::SendDlgItemMessageW(window, kAuthUrlId, CB_SETCURSEL, 2, 0);
            ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(kAuthUrlId, CBN_SELCHANGE),
                           LPARAM(::GetDlgItem(window, kAuthUrlId)));
            // Selecting a combo row by message sends no CBN_SELCHANGE, which is why the script
            // sends it itself. Row 2 is the entry just added behind the two saved logins.
            seen.userAfterChoice = ItemText(window, kAuthUserId);
            seen.passwordAfterChoice = ItemText(window, kAuthPasswordId);
            // OK with an empty user name stays open on that edit.
            ::SetDlgItemTextW(window, kAuthPasswordId, u"pw");
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
            // SendMessage returns once OK has been handled, so the window's state and the focus
            // can be read at once.
            seen.openAfterEmptyOk = ::IsWindow(window) && ::IsWindowVisible(window);
            seen.focusAfterEmptyOk = ::GetDlgCtrlID(::GetFocus());
            ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(seen.combo, u"svn://");
        EXPECT_TRUE(seen.saveChecked);
        EXPECT_TRUE(seen.masked);
        // This dialog was opened without a last repository, so its opening values are empty, and
        // they replace "typed" and "typedpw".
        EXPECT_EQ(seen.userAfterChoice, u"");
        EXPECT_EQ(seen.passwordAfterChoice, u"");
        EXPECT_TRUE(seen.openAfterEmptyOk);
        EXPECT_EQ(seen.focusAfterEmptyOk, kAuthUserId);
    }
    {
        // The last repository's saved login fills the edits; Enter in the
        // combo is OK.
        CDlgAuth dialog(logins, u"svn://h/saved");
        AuthSeen seen;
        headless::ScriptWhenBlocked([&] {
            const HWND window = dialog.GetSafeHwnd();
            seen.user = ItemText(window, kAuthUserId);
            seen.password = ItemText(window, kAuthPasswordId);
            seen.combo = ItemText(window, kAuthUrlId);
            ::CheckDlgButton(window, kAuthSaveId, BST_UNCHECKED);
            // The picture is optional: without the environment variable this step is skipped and
            // the checks stay the same.
            if (const char* picture = std::getenv("LUMVCSSVN_AUTH_PNG")) {
                headless::Image image;
                if (headless::GetComposedImage(window, &image))
                    headless::SaveImagePng(image, picture);
            }
            ::SetFocus(::GetDlgItem(window, kAuthUrlId));
            // A real key press, not a WM_COMMAND, so the way from the focused combo to OK is
            // tested as well.
            headless::KeyDown(VK_RETURN);
            headless::KeyUp(VK_RETURN);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(seen.user, u"alice");
        EXPECT_EQ(seen.password, u"pa55");
        EXPECT_EQ(seen.combo, u"svn://h/saved");
        // The fields are members of the dialog object and can still be read after its window has
        // closed. The cleared check box arrives as m_save 0.
        EXPECT_EQ(dialog.m_fields.userName, u"alice");
        EXPECT_EQ(dialog.m_fields.url, u"svn://h/saved");
        EXPECT_EQ(dialog.m_save, 0);
    }
}

bool Enabled(HWND dialog, int id)
{
    return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE;
}

// Sends the dialog the notification of a click without going through the button, so it would
// arrive even from a disabled one. It returns only when the handler is done, including a chooser
// that the handler opens.
void Press(HWND dialog, int id)
{
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(::GetDlgItem(dialog, id)));
}

// Runs the dialog with the script; its DoModal result. With
// LUMVCSSVN_DIALOG_PNG set to a folder, the dialog's picture as it opened
// goes there, named by its caption.
template <class Dialog>
INT_PTR RunWith(Dialog& dialog, const std::function<void(HWND)>& script)
{
    // The picture is taken before the script runs, because the script changes the fields and
    // closes the dialog. Capturing by reference works since DoModal runs the lambda before this
    // function returns.
    headless::ScriptWhenBlocked([&] {
        if (const char* folder = std::getenv("LUMVCSSVN_DIALOG_PNG")) {
            CString caption;
            dialog.GetWindowText(caption);
            headless::Image image;
            if (headless::GetComposedImage(dialog.GetSafeHwnd(), &image))
                headless::SaveImagePng(image, std::string(folder) + "/" + caption.ToUtf8() + ".png");
        }
        script(dialog.GetSafeHwnd());
    });
    return dialog.DoModal();
}

TEST(SvnRepositoryDialogs, CheckoutAsksBeforeAFolderHoldingFiles)
{
    headless::Reset();
    RegisterRepositoryDialogs(nullptr);
    svntest::ScratchFolder scratch;
    svntest::WriteFile(scratch / "README", "x");
    const CString folder = CString::FromUtf8(scratch.Path());
    const CRepositoryAuthList logins = TwoLogins();
    svntest::BoxScript boxes;
    // One answer for each OK in the script: No keeps the dialog open, Yes lets the second OK close
    // it.
    boxes.answers = {IDNO, IDYES};
    CDlgCheckout dialog({u"svn://h/root", u"svn://h/last", u""}, logins);
    CString url;
    int depthRows = 0;
    // -1 is also what CB_GETCURSEL gives for no selection, so a script that never ran cannot pass
    // for row 0.
    int depthShown = -1;
    CString depthText;
    bool openAfterNo = false;
    const INT_PTR result = RunWith(dialog, [&](HWND window) {
        url = ItemText(window, kRepositoryUrlId);
        const HWND depth = ::GetDlgItem(window, kCheckoutDepthId);
        depthRows = int(::SendMessageW(depth, CB_GETCOUNT, 0, 0));
        depthShown = int(::SendMessageW(depth, CB_GETCURSEL, 0, 0));
        depthText = ItemText(window, kCheckoutDepthId);
        ::SendMessageW(depth, CB_SETCURSEL, 2, 0);
        ::SetDlgItemTextW(window, kCheckoutFolderId, folder.GetString());
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        openAfterNo = ::IsWindowVisible(window) != FALSE;
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(url, u"svn://h/root");
    EXPECT_EQ(depthRows, 4);
    EXPECT_EQ(depthShown, 0);
    EXPECT_EQ(depthText, u"Fully recursive");
    EXPECT_TRUE(openAfterNo);
    // The question is asked again at the second OK; an earlier No is not remembered.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text,
              u"The target folder is not empty! Are you sure you want to checkout into that folder?\n\"" + folder + u"\"");
    EXPECT_EQ(boxes.shown[0].style, 52u);
    EXPECT_EQ(boxes.shown[0].caption, u"SVN - lumetra studio");
    EXPECT_EQ(dialog.m_folder, folder);
    // The script chose row 2, which DepthOfPosition turns into depth 1.
    EXPECT_EQ(dialog.m_depth, 1);
    EXPECT_EQ(dialog.m_url, u"svn://h/root");
}

TEST(SvnRepositoryDialogs, ExportProposesTheProjectFolderAndImportNamesTheProject)
{
    headless::Reset();
    RegisterRepositoryDialogs(nullptr);
    // The first URL is empty, so the export proposes the second. The folder does not exist, which
    // shows that the proposal does not depend on the disk.
    const RepositoryContext context{u"", u"svn://h/last", u"/nowhere/at/all/Shop"};
    {
        CDlgExport dialog(context);
        CString url;
        CString folder;
        bool okAtStart = false;
        // Starts at the opposite of the expected value, so the check fails if the script never
        // sets it.
        bool okCleared = true;
        CString afterCancel;
        CString afterChoice;
        RunWith(dialog, [&](HWND window) {
            url = ItemText(window, kRepositoryUrlId);
            folder = ItemText(window, kExportFolderId);
            okAtStart = Enabled(window, IDOK);
            // The folder chooser: cancelled keeps the edit's text; a
            // choice comes without its trailing "/".
            headless::CancelFileDialog();
            // The chooser's outcome is set before the press, because the press does not return
            // until the chooser has closed.
            Press(window, kExportBrowseFolderId);
            afterCancel = ItemText(window, kExportFolderId);
            headless::AnswerFileDialog({u"/tmp/chosen/"});
            Press(window, kExportBrowseFolderId);
            afterChoice = ItemText(window, kExportFolderId);
            ::SetDlgItemTextW(window, kExportFolderId, u"");
            okCleared = Enabled(window, IDOK);
            ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(url, u"svn://h/last");
        EXPECT_EQ(folder, u"/nowhere/at/all/Shop");
        EXPECT_TRUE(okAtStart);
        EXPECT_FALSE(okCleared);
        EXPECT_EQ(afterCancel, u"/nowhere/at/all/Shop");
        EXPECT_EQ(afterChoice, u"/tmp/chosen");
        // The cancelled chooser counts too, hence two.
        const auto shown = headless::FileDialogsShown();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(CString(shown[0].title.c_str()), u"Folder Selection");
    }
    {
        const CRepositoryAuthList logins = TwoLogins();
        CDlgImport dialog(context, logins);
        std::vector<CString> picked;
        // Stands in for the repository browser: it gets the combo's URL by reference, puts the
        // picked one in its place and returns true to have it taken.
        dialog.m_pickUrl = [&](CWnd*, CString& url) {
            picked.push_back(url);
            url = u"svn://h/r/";
            return true;
        };
        int listed = 0;
        const INT_PTR result = RunWith(dialog, [&](HWND window) {
            listed = int(::SendDlgItemMessageW(window, kRepositoryUrlId, CB_GETCOUNT, 0, 0));
            Press(window, kRepositoryBrowseUrlId);  // no URL: nothing
            ::SetDlgItemTextW(window, kRepositoryUrlId, u"svn://h/start");
            Press(window, kRepositoryBrowseUrlId);
            ::SetDlgItemTextW(window, kImportMessageId, u"first\r\nimport");
            ::CheckDlgButton(window, kIncludeIgnoredId, BST_CHECKED);
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(listed, 2);
        // One call only: the first press, with the combo still empty, did not reach the picker.
        EXPECT_EQ(picked, std::vector<CString>{u"svn://h/start"});
        EXPECT_EQ(dialog.m_url, u"svn://h/r/Shop");
        EXPECT_EQ(dialog.m_message, u"first\r\nimport");
        EXPECT_EQ(dialog.m_includeIgnored, 1);
    }
}

TEST(SvnRepositoryDialogs, NewNamesStayOneComponentAndSaveAsRefusesExistingNames)
{
    headless::Reset();
    RegisterRepositoryDialogs(nullptr);
    {
        CDlgCreateRepository dialog;
        bool okAtStart = true;
        bool okTyped = false;
        bool openAfterDotDot = false;
        const INT_PTR result = RunWith(dialog, [&](HWND window) {
            okAtStart = Enabled(window, IDOK);
            // OK is sent as a command after each refused name, so the dialog's own check is tried
            // and not just the button's state. One look after the loop covers all three names,
            // since an accepted one would have closed the dialog.
            for (const char16_t* refused : {u"..", u"a/b", u"."}) {
                ::SetDlgItemTextW(window, kNewNameId, refused);
                ::SendMessageW(window, WM_COMMAND, IDOK, 0);
            }
            openAfterDotDot = ::IsWindowVisible(window) && ::GetDlgCtrlID(::GetFocus()) == kNewNameId;
            ::SetDlgItemTextW(window, kNewNameId, u"branches");
            okTyped = Enabled(window, IDOK);
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_FALSE(okAtStart);
        EXPECT_TRUE(okTyped);
        EXPECT_TRUE(openAfterDotDot);
        EXPECT_EQ(dialog.m_name, u"branches");
    }
    {
        CDlgDeleteRepository dialog;
        // Set before DoModal, because the text is read as soon as the dialog has opened.
        dialog.m_url = u"svn://h/r/trunk/a.txt";
        CString text;
        const INT_PTR result = RunWith(dialog, [&](HWND window) {
            text = ItemText(window, kDeleteTextId);
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(text, u"Delete a.txt");
        EXPECT_EQ(dialog.m_message, u"");
    }
    {
        svntest::BoxScript boxes;
        CDlgSaveAs dialog;
        dialog.m_name = u"a.txt";
        dialog.m_existing = {u"a.txt", u"b.txt"};
        std::vector<bool> okStates;
        int rows = 0;
        CString column;
        int columnWidth = 0;
        bool openAfterExisting = false;
        const INT_PTR result = RunWith(dialog, [&](HWND window) {
            const HWND list = ::GetDlgItem(window, kSaveAsListId);
            CListCtrl* control = static_cast<CListCtrl*>(CWnd::FromHandle(list));
            rows = control->GetItemCount();
            LVCOLUMNW header{};
            char16_t text[64] = {};
            // The mask names the members that GetColumn is to fill; for the text the caller
            // supplies the buffer and its size.
            header.mask = LVCF_TEXT | LVCF_WIDTH;
            header.pszText = text;
            header.cchTextMax = 64;
            control->GetColumn(0, &header);
            column = text;
            columnWidth = header.cx;
            // Three states are gathered: at opening with "a.txt", then for "A.TXT", the same name
            // but for case, and for "B.txt". The last enables OK although that file exists, since
            // existing names are refused only when OK is pressed.
            okStates.push_back(Enabled(window, IDOK));
            for (const char16_t* typed : {u"A.TXT", u"B.txt"}) {
                ::SetDlgItemTextW(window, kSaveAsNameId, typed);
                okStates.push_back(Enabled(window, IDOK));
            }
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
            openAfterExisting = ::IsWindowVisible(window) != FALSE;
            ::SetDlgItemTextW(window, kSaveAsNameId, u"c.txt");
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(rows, 2);
        EXPECT_EQ(column, u"File List");
        EXPECT_EQ(columnWidth, 500);
        EXPECT_EQ(okStates, (std::vector<bool>{false, false, true}));
        EXPECT_TRUE(openAfterExisting);
        // Only "B.txt" brings a box, quoting the name as typed and not as listed; "c.txt" closes
        // the dialog without one.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, u"The file is already exist.\n\"B.txt\"");
        EXPECT_EQ(boxes.shown[0].style, 16u);
        EXPECT_EQ(dialog.m_name, u"c.txt");
    }
}

// Adds nothing to CoreTest but a suite name of its own; the scratch folder used below comes from
// the base.
class SvnAuthLoginTest : public svntest::CoreTest {};

// The adaptor's own dialogs: the login typed into the authentication
// dialog is tried against svnserve and saved.
TEST_F(SvnAuthLoginTest, TheTypedLoginIsTriedAndSaved)
{
    headless::Reset();
    RegisterRepositoryDialogs(nullptr);
    svntest::Server server(m_scratch);
    ASSERT_TRUE(server.Running());
    const CString url = CString::FromUtf8(server.Url());
    CSvnProc proc;
    int shown = 0;
    // A named std::function, because the script has to queue itself again for the second dialog.
    std::function<void()> answer = [&] {
        // The dialog is opened inside Authenticate, so the test holds no object for it and takes
        // the active window.
        const HWND window = ::GetActiveWindow();
        ASSERT_EQ(ItemText(window, kAuthUrlId), url);
        ::SetDlgItemTextW(window, kAuthUserId, u"tester");
        ::SetDlgItemTextW(window, kAuthPasswordId, ++shown == 1 ? u"wrong" : u"s3cret word");
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        // The first password is wrong, so a second dialog will open and needs a script of its own.
        // After the second, right one nothing more is queued.
        if (shown == 1)
            headless::ScriptWhenBlocked(answer);
    };
    headless::ScriptWhenBlocked(answer);
    EXPECT_EQ(proc.Authenticate(url), 1);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(proc.Session().userName, u"tester");
    CString user;
    CString password;
    // The saved password is the one from the second try; the refused "wrong" was not kept.
    EXPECT_EQ(proc.SavedLogins().Lookup(url, user, password), 0);
    EXPECT_EQ(password, u"s3cret word");
}

}  // namespace
