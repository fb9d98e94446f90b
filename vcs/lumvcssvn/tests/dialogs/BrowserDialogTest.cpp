// The repository browser over a file:// repository and svnserve: the
// tree and the list as the client lists them, the menus of the root, a
// folder and a file, the changing commands through the progress dialog
// with the reloads after them (the parent shown after the current folder
// is renamed from the tree), folders deleted or made outside, the
// offset from the export dialog and the login put back as it closes.
#include "dialogs/browser/CDlgRepositoryBrowser.h"

#include "dialogs/log/CDlgLog.h"

#include "dialogs/repository/RepositoryDialogs.h"
#include "dialogs/workingcopy/ItemDialogs.h"

#include "CoreFixture.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CTreeCtrl.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace lumvcssvn;
namespace headless = plat::headless;

// The tests on this fixture share one pattern. A step queued with ScriptWhenBlocked runs once
// DoModal waits for input; it drives the dialog, copies what it sees into locals of the test and
// closes the dialog. The expectations follow after DoModal has returned, so they do not touch a
// window that is gone. A step that forgets to close the dialog leaves DoModal waiting.
class SvnBrowserDialog : public svntest::CoreTest {
protected:
    // The headless answers and the dialogs shown stay with this test.
    void TearDown() override
    {
        headless::ResetServices();
        headless::Reset();
        svntest::CoreTest::TearDown();
    }
    void SetUp() override
    {
        svntest::CoreTest::SetUp();
        // Reset here as well as in TearDown, so that nothing left by a test of another fixture in
        // the same process can answer for this one.
        headless::Reset();
        // Under the application's module, where the menus are looked for.
        const HINSTANCE module = lummfc::GetApplicationModule();
        RegisterBrowserDialog(module);
        RegisterRepositoryDialogs(module);
        RegisterItemDialogs(module);
        RegisterBrowserImages();
        RegisterLogDialog(module);
    }
};

CTreeCtrl* Tree(HWND dialog)
{
    // The cast is unchecked: it holds only while the control with this id is a tree. List below
    // relies on the same for its own id.
    return static_cast<CTreeCtrl*>(CWnd::FromHandle(::GetDlgItem(dialog, kBrowserTreeId)));
}

CListCtrl* List(HWND dialog)
{
    return static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(dialog, kBrowserListId)));
}

// Each row's cells joined by "|".
std::vector<CString> Rows(HWND dialog)
{
    std::vector<CString> rows;
    CListCtrl* list = List(dialog);
    for (int row = 0; row < list->GetItemCount(); ++row) {
        CString text = list->GetItemText(row, 0);
        // Six columns are read, so each row holds at least five bars even when cells are empty.
        // That is why the tests can get the name with Left(Find(u'|')): the first bar is there in
        // every row.
        for (int column = 1; column < 6; ++column)
            text += u"|" + list->GetItemText(row, column);
        rows.push_back(text);
    }
    return rows;
}

std::vector<CString> Children(HWND dialog, HTREEITEM item)
{
    // Only direct children are collected, in the order the tree shows them, so comparing the
    // result with a literal list checks the sorting as well as the names.
    std::vector<CString> names;
    CTreeCtrl* tree = Tree(dialog);
    for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child))
        names.push_back(tree->GetItemText(child));
    return names;
}

// Compares the whole item text and looks at direct children only. It returns null when there is no
// match; callers hand the result straight to SelectItem, so a missing folder is not reported here
// but shows in the values read afterwards.
HTREEITEM Child(HWND dialog, HTREEITEM item, const CString& name)
{
    CTreeCtrl* tree = Tree(dialog);
    for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child))
        if (tree->GetItemText(child) == name)
            return child;
    return nullptr;
}

void SelectRow(HWND dialog, int row)
{
    CListCtrl* list = List(dialog);
    // Rows other than the wanted one are cleared, so a command that follows acts on a single row.
    // A row outside the list, such as the -1 that RowNamed returns, clears the whole selection.
    // The mask limits the change to the selected bit.
    for (int i = 0; i < list->GetItemCount(); ++i)
        list->SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

// Asks the control for its context menu.
void AskForMenu(HWND dialog, int control)
{
    // The control gets the focus first, as it would from a real right click. WM_CONTEXTMENU
    // carries screen coordinates, so the point is taken from the window rectangle, 20 pixels in
    // from its top left corner. The message is sent, not posted, so the call returns only after
    // the menu and whatever was chosen from it are done.
    const HWND window = ::GetDlgItem(dialog, control);
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    ::SetFocus(window);
    ::SendMessageW(dialog, WM_CONTEXTMENU, WPARAM(window), MAKELPARAM(bounds.left + 20, bounds.top + 20));
}

// Whether asking for the menu returned without a popup: one that opened
// would block with no step to answer it, which ends the test.
bool NoMenu(HWND dialog, int control)
{
    AskForMenu(dialog, control);
    return CXTPCommandBars::GetOpenPopup() == nullptr;
}

// The context menu of the control: the captions of the popup it tracks,
// the one named chosen, then the step for the dialog it opens.
std::vector<CString> ContextMenu(HWND dialog, int control, const CString& choose,
                                 std::function<void()> then = {}, std::vector<CString>* withIcons = nullptr)
{
    std::vector<CString> captions;
    // This step has to be queued before AskForMenu, which does not return while the popup is open.
    // For the same reason it may capture the locals and parameters by reference: it runs inside
    // the call below, while they still exist. Without a popup it returns early and the captions
    // stay empty.
    headless::ScriptWhenBlocked([&] {
        CXTPPopupBar* popup = CXTPCommandBars::GetOpenPopup();
        if (!popup)
            return;
        // Only for looking at the result by eye: when the variable is set, the tree's menu is
        // saved as a picture. No expectation depends on it.
        const char* picture = std::getenv("LUMVCSSVN_BROWSER_MENU_PNG");
        headless::Image image;
        if (picture && control == kBrowserTreeId && headless::GetComposedImage(popup->GetSafeHwnd(), &image))
            headless::SaveImagePng(image, picture);
        // Stays at -1, -1 when no caption matches, so the click then lands on no item instead of
        // on a wrong one.
        POINT at{-1, -1};
        for (int i = 0; i < popup->GetControlCount(); ++i) {
            CXTPControl* item = popup->GetControl(i);
            captions.push_back(item->GetCaption());
            if (withIcons && item->GetCustomIcon())
                withIcons->push_back(item->GetCaption());
            if (item->GetCaption() == choose) {
                // The item rectangle is relative to the popup while Click takes screen
                // coordinates, hence the conversion of the centre before it is used.
                const CPoint centre = item->GetRect().CenterPoint();
                at = {centre.x, centre.y};
                ::ClientToScreen(popup->GetSafeHwnd(), &at);
            }
        }
        // Queued ahead of the click, so the step is already waiting when the chosen item opens its
        // dialog.
        if (then)
            headless::ScriptWhenBlocked(then);
        headless::Click(at.x, at.y);
    });
    AskForMenu(dialog, control);
    return captions;
}

// The step that gives the modal dialog the text in the edit, then OK.
std::function<void()> AnswerWith(int edit, const CString& text)
{
    // The edit id and the text are captured by value because the returned function outlives the
    // arguments. The dialog is looked up only when the step runs, since it does not exist yet when
    // the step is made.
    return [edit, text] {
        const HWND dialog = ::GetActiveWindow();
        ::SetDlgItemTextW(dialog, edit, text.GetString());
        ::SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    };
}

TEST_F(SvnBrowserDialog, WalksTheRepositoryAndChangesItThroughItsMenus)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    const CString url = CString::FromUtf8(m_repository->Url());
    const std::string repo = m_repository->Url();
    // Both commits are made before the browser opens, so its first listing already has the folder
    // docs, and sub holds "a b.txt" next to c.js.
    Svn("mkdir -q -m docs " + svntest::Quote(repo + "/docs"));
    Svn("import -q -m spaced " + svntest::Quote(m_wc + "/a.js") + " " + svntest::Quote(repo + "/sub/a b.txt"));

    CDlgRepositoryBrowser browser(proc);
    browser.m_url = url;
    bool rootHasNoMenu = false;
    std::vector<CString> withIcons, fileIcons;
    std::vector<int> treeImages, rowImages;
    std::vector<CString> rootRows, rootChildren, subRows, folderMenu, fileMenu, afterMkdir, afterDelete,
        afterRename, afterOutside;
    CString subUrl, currentAfterRename;
    headless::ScriptWhenBlocked([&] {
        const HWND window = browser.GetSafeHwnd();
        CTreeCtrl* tree = Tree(window);
        const HTREEITEM root = tree->GetRootItem();
        rootRows = Rows(window);
        rootChildren = Children(window, root);
        for (int row = 0; row < List(window)->GetItemCount(); ++row) {
            // GetItem fills only the fields named in the mask, so the mask must ask for the image
            // before iImage means anything.
            LVITEMW item{};
            item.mask = LVIF_IMAGE;
            item.iItem = row;
            List(window)->GetItem(&item);
            rowImages.push_back(item.iImage);
        }
        // The root and its first child, docs, stand for the two kinds of tree item. The index
        // starts at -1, so a call that filled in nothing would not pass for image 0.
        for (HTREEITEM item : {root, tree->GetChildItem(root)}) {
            int image = -1;
            int selected = -1;
            tree->GetItemImage(item, image, selected);
            treeImages.push_back(image);
        }
        rootHasNoMenu = NoMenu(window, kBrowserTreeId);

        // Selecting an item lists its folder before SelectItem returns, so the rows and the
        // current folder can be read on the next lines without another step.
        tree->SelectItem(Child(window, root, u"sub"));
        subRows = Rows(window);
        subUrl = browser.ItemUrl(browser.CurrentFolder());
        if (const char* picture = std::getenv("LUMVCSSVN_BROWSER_PNG")) {
            headless::Image image;
            if (headless::GetComposedImage(window, &image))
                headless::SaveImagePng(image, picture);
        }
        // The whole chain runs inside this call: the menu, the name dialog answered with "made",
        // the progress dialog and the reload. The children read on the next line are therefore
        // already the new ones.
        folderMenu = ContextMenu(window, kBrowserTreeId, u"Create Folder", AnswerWith(kNewNameId, u"made"), &withIcons);
        afterMkdir = Children(window, browser.CurrentFolder());

        SelectRow(window, 1);  // "a b.txt", after the folder
        fileMenu = ContextMenu(window, kBrowserListId, u"Delete", AnswerWith(kDeleteMessageId, u"gone"), &fileIcons);
        afterDelete = Rows(window);

        // The current folder renamed from the tree: its parent is shown.
        tree->SelectItem(Child(window, browser.CurrentFolder(), u"made"));
        ::SetFocus(tree->GetSafeHwnd());
        // The rename dialog opens inside the SendMessage that follows and blocks it, so its answer
        // has to be queued first.
        headless::ScriptWhenBlocked(AnswerWith(kRenameNameId, u"renamed"));
        ::SendMessageW(window, WM_COMMAND, kBrowserRenameId, 0);
        currentAfterRename = tree->GetItemText(browser.CurrentFolder());
        afterRename = Children(window, browser.CurrentFolder());

        // Made and deleted outside: the next load of the parent follows.
        Svn("rm -q -m out " + svntest::Quote(repo + "/docs"));
        // These changes go past the browser, through the command line client. The tree still shows
        // docs until the root is listed again.
        Svn("mkdir -q -m in " + svntest::Quote(repo + "/aaa") + " " + svntest::Quote(repo + "/zzz"));
        tree->SelectItem(root);
        // Listing the root again drops docs, keeps sub and adds the two new folders in sorted
        // places, which gives aaa, sub, zzz.
        afterOutside = Children(window, root);
        ::SendMessageW(window, WM_COMMAND, kBrowserOpenId, 0);
    });
    EXPECT_EQ(browser.DoModal(), IDOK);

    // The folder first; the files with their revision, author, size and date.
    ASSERT_EQ(rootRows.size(), 4u);
    EXPECT_EQ(rootRows[0].Left(rootRows[0].Find(u'|')), u"docs");
    EXPECT_EQ(rootRows[1].Left(rootRows[1].Find(u'|')), u"sub");
    EXPECT_EQ(rootRows[2].Left(rootRows[2].Find(u'|')), u"a.js");
    // The bars on both sides make this match a whole cell holding 1, not a digit inside a size or
    // a date.
    EXPECT_NE(rootRows[2].Find(u"|1|"), -1) << rootRows[2].ToUtf8();
    EXPECT_EQ(rootChildren, (std::vector<CString>{u"docs", u"sub"}));
    EXPECT_TRUE(rootHasNoMenu);
    EXPECT_EQ(subUrl, url + u"/sub");
    ASSERT_EQ(subRows.size(), 2u);
    EXPECT_EQ(subRows[0].Left(subRows[0].Find(u'|')), u"a b.txt");
    EXPECT_EQ(subRows[1].Left(subRows[1].Find(u'|')), u"c.js");

    EXPECT_EQ(folderMenu, (std::vector<CString>{u"Show Log", u"Export", u"Checkout", u"Refresh", u"Create Folder",
                                                u"Add File", u"Add Folder", u"Rename", u"Delete"}));
    // Five of the nine folder entries carry an icon; the file menu checked on the next line
    // carries none.
    EXPECT_EQ(withIcons, (std::vector<CString>{u"Export", u"Checkout", u"Create Folder", u"Add File", u"Add Folder"}));
    EXPECT_TRUE(fileIcons.empty());
    // Image 0 is a folder and 1 a file: docs and sub come first, then the two files.
    EXPECT_EQ(rowImages, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(treeImages, (std::vector<int>{0, 0}));
    EXPECT_EQ(afterMkdir, std::vector<CString>{u"made"});
    EXPECT_EQ(fileMenu, (std::vector<CString>{u"Show Log", u"Rename", u"Delete", u"Save as"}));
    ASSERT_EQ(afterDelete.size(), 2u);
    EXPECT_EQ(afterDelete[0].Left(afterDelete[0].Find(u'|')), u"made");
    EXPECT_EQ(afterDelete[1].Left(afterDelete[1].Find(u'|')), u"c.js");
    EXPECT_EQ(currentAfterRename, u"sub");
    EXPECT_EQ(afterRename, std::vector<CString>{u"renamed"});
    EXPECT_EQ(afterOutside, (std::vector<CString>{u"aaa", u"sub", u"zzz"}));
    // The root was the selected folder when Open was sent, so the dialog hands back the root URL
    // and not the sub folder visited before.
    EXPECT_EQ(browser.m_url, url);

    // Each change went through the progress dialog with its inputs.
    ASSERT_EQ(m_script.progress.size(), 3u);
    EXPECT_EQ(m_script.progress[0].operation, kOpMkdir);
    EXPECT_EQ(m_script.progress[0].paths, std::vector<CString>{url + u"/sub/made"});
    EXPECT_EQ(m_script.progress[1].operation, kOpDelete);
    // A space stays as it is in the path given to the operation, while "#", "?" and "%" are
    // encoded, as NamesWithUrlSignsReachTheirOwnItems shows.
    EXPECT_EQ(m_script.progress[1].paths, std::vector<CString>{url + u"/sub/a b.txt"});
    EXPECT_EQ(m_script.progress[1].message, u"gone");
    EXPECT_TRUE(m_script.progress[1].withMessage);
    // A rename is carried out as a move within the same parent: the item made in sub ends up at
    // /sub/renamed.
    EXPECT_EQ(m_script.progress[2].operation, kOpMove);
    EXPECT_EQ(m_script.progress[2].destination, url + u"/sub/renamed");
    // Asks the repository itself, so the test covers what was really committed and not just the
    // requests recorded by the script. The deleted "a b.txt" is gone and "made" appears under its
    // new name.
    EXPECT_EQ(Svn("ls -R " + svntest::Quote(repo + "/sub")), "c.js\nrenamed/\n");
}

// The file menu's Save as and the folder menu's additions from the
// local disk: each through the progress dialog, the folder reloaded.
TEST_F(SvnBrowserDialog, SavesAsAndAddsLocalFilesAndFolders)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    const CString url = CString::FromUtf8(m_repository->Url());
    const std::string local = m_scratch / "local";
    svntest::WriteFile(local + "/folder/inner.js", "inner\n");
    svntest::WriteFile(local + "/single.js", "single\n");

    CDlgRepositoryBrowser browser(proc);
    browser.m_url = url;
    std::vector<CString> afterSaveAs, afterAddFile, afterAddFolder, menu;
    headless::ScriptWhenBlocked([&] {
        const HWND window = browser.GetSafeHwnd();
        CTreeCtrl* tree = Tree(window);
        tree->SelectItem(Child(window, tree->GetRootItem(), u"sub"));
        SelectRow(window, 0);  // c.js
        menu = ContextMenu(window, kBrowserListId, u"Save as", AnswerWith(kSaveAsNameId, u"copy.js"));
        afterSaveAs = Rows(window);

        ::SetFocus(tree->GetSafeHwnd());
        // The answer is stored before the command is sent, because the command opens the file
        // dialog and takes the answer while SendMessage is still running. Each of the two commands
        // gets its own answer.
        headless::AnswerFileDialog({CString::FromUtf8(local + "/single.js").GetString()});
        ::SendMessageW(window, WM_COMMAND, kBrowserAddFileId, 0);
        afterAddFile = Rows(window);
        headless::AnswerFileDialog({CString::FromUtf8(local + "/folder").GetString()});
        ::SendMessageW(window, WM_COMMAND, kBrowserAddFolderId, 0);
        // The added folder is looked for in the tree, since Children reads folders, while the
        // added file above is looked for in the list rows.
        afterAddFolder = Children(window, browser.CurrentFolder());
        ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(browser.DoModal(), IDCANCEL);

    EXPECT_EQ(menu, (std::vector<CString>{u"Show Log", u"Rename", u"Delete", u"Save as"}));
    ASSERT_EQ(afterSaveAs.size(), 2u);
    EXPECT_EQ(afterSaveAs[0].Left(afterSaveAs[0].Find(u'|')), u"c.js");
    EXPECT_EQ(afterSaveAs[1].Left(afterSaveAs[1].Find(u'|')), u"copy.js");
    ASSERT_EQ(afterAddFile.size(), 3u);
    EXPECT_EQ(afterAddFile[2].Left(afterAddFile[2].Find(u'|')), u"single.js");
    EXPECT_EQ(afterAddFolder, std::vector<CString>{u"folder"});

    ASSERT_EQ(m_script.progress.size(), 3u);
    // Save as copies from one repository URL to another; nothing is written to the local disk.
    EXPECT_EQ(m_script.progress[0].operation, kOpCopy);
    EXPECT_EQ(m_script.progress[0].paths, std::vector<CString>{url + u"/sub/c.js"});
    EXPECT_EQ(m_script.progress[0].destination, url + u"/sub/copy.js");
    // A file from the disk is imported: the client copies only versioned
    // items.
    EXPECT_EQ(m_script.progress[1].operation, kOpImport);
    EXPECT_EQ(m_script.progress[1].importUrl, url + u"/sub/single.js");
    EXPECT_EQ(m_script.progress[2].operation, kOpImport);
    // The folder itself is added, not its contents beside the files.
    EXPECT_EQ(m_script.progress[2].importUrl, url + u"/sub/folder");
    EXPECT_TRUE(m_script.progress[2].includeIgnored);
    // Reading the files back through the client shows that their contents arrived, including the
    // one nested inside the added folder.
    EXPECT_EQ(Svn("cat " + svntest::Quote(m_repository->Url() + "/sub/folder/inner.js")), "inner\n");
    EXPECT_EQ(Svn("cat " + svntest::Quote(m_repository->Url() + "/sub/single.js")), "single\n");
}

// A double click on a folder row opens it in the tree, F5 lists the
// current folder again and Show Log on a file row shows the URL's
// history.
TEST_F(SvnBrowserDialog, OpensFoldersReloadsAndShowsAFilesLog)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    const CString url = CString::FromUtf8(m_repository->Url());
    CDlgRepositoryBrowser browser(proc);
    browser.m_url = url;
    CString opened, logCaption;
    std::vector<CString> openedRows, afterF5, logRows;
    // Declared before the first step so that the step can capture it by reference, and filled in
    // further down. That works because the step does not run until DoModal, by which time the
    // function has been assigned.
    std::function<void()> afterKey;
    headless::ScriptWhenBlocked([&] {
        const HWND window = browser.GetSafeHwnd();
        CListCtrl* list = List(window);
        SelectRow(window, 0);  // the folder sub
        // The notification a list sends its parent on a double click, built by hand: the header
        // names the list, its id and NM_DBLCLK, and iItem names the row to open.
        NMITEMACTIVATE activate{};
        activate.hdr = {list->GetSafeHwnd(), UINT_PTR(kBrowserListId), UINT(NM_DBLCLK)};
        activate.iItem = 0;
        ::SendMessageW(window, WM_NOTIFY, WPARAM(kBrowserListId), LPARAM(&activate));
        opened = browser.ItemUrl(browser.CurrentFolder());
        openedRows = Rows(window);

        Svn("mkdir -q -m new " + svntest::Quote(m_repository->Url() + "/sub/new"));
        ::SetFocus(Tree(window)->GetSafeHwnd());
        // The key goes in as input, unlike the commands sent elsewhere, so the dialog's own loop
        // has to pick it up after this step returns. The reloaded tree is therefore read in
        // afterKey, the next time the dialog waits, and not here.
        headless::KeyDown(VK_F5);
        headless::KeyUp(VK_F5);
        headless::ScriptWhenBlocked(afterKey);
    });
    afterKey = [&] {
        const HWND window = browser.GetSafeHwnd();
        afterF5 = Children(window, browser.CurrentFolder());
        SelectRow(window, 1);  // c.js, after the new folder
        ::SetFocus(List(window)->GetSafeHwnd());
        // The log opens as a second modal dialog inside the command sent below. This inner step
        // reads its caption and rows and closes it, so that the command can return and the browser
        // can be cancelled.
        headless::ScriptWhenBlocked([&] {
            const HWND log = ::GetActiveWindow();
            CWnd::FromHandle(log)->GetWindowText(logCaption);
            CListCtrl* revisions = static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(log, kLogRevisionListId)));
            for (int row = 0; row < revisions->GetItemCount(); ++row)
                logRows.push_back(revisions->GetItemText(row, 0) + u" " + revisions->GetItemText(row, 1));
            ::SendMessageW(log, WM_COMMAND, IDOK, 0);
        });
        ::SendMessageW(window, WM_COMMAND, kBrowserShowLogId, 0);
        ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    };
    EXPECT_EQ(browser.DoModal(), IDCANCEL);
    EXPECT_EQ(opened, url + u"/sub");
    ASSERT_EQ(openedRows.size(), 1u);
    EXPECT_EQ(openedRows[0].Left(openedRows[0].Find(u'|')), u"c.js");
    EXPECT_EQ(afterF5, std::vector<CString>{u"new"});
    EXPECT_EQ(logCaption, u"Log Messages");
    // Only the revision that added c.js is listed. The commit that made the folder "new" beside it
    // does not belong to the history of that file.
    EXPECT_EQ(logRows, std::vector<CString>{u"1 Added"});
}

// Another login made inside the browser lasts until it closes.
TEST_F(SvnBrowserDialog, ALoginMadeInsideLastsUntilItCloses)
{
    svntest::Server server(m_scratch);
    ASSERT_TRUE(server.Running());
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    // Puts known values in the session, unlike those of the server login, so that the checks at
    // the end can tell a restored login from one that was left over.
    proc.RestoreLogin(u"nobody", u"nothing", u"file:///kept");
    m_script.auth.push_back({CString::FromUtf8(server.Url()), u"other", u"pw2", false});
    CString userInside;
    std::vector<CString> rowsInside;
    {
        // The inner block destroys the browser before the login is checked, so the old values must
        // be back once the dialog is closed and gone.
        CDlgRepositoryBrowser browser(proc);
        browser.m_url = CString::FromUtf8(m_repository->Url());
        headless::ScriptWhenBlocked([&] {
            const HWND window = browser.GetSafeHwnd();
            ::SetDlgItemTextW(window, kBrowserUrlId, CString::FromUtf8(server.Url()).GetString());
            ::PostMessageW(window, CRepositoryCombo::kEnterMessage, 0, 0);
            // The enter message was posted, not sent, so it is handled only after the current step
            // ends. This next step runs when the browser waits again, after the scripted login and
            // the listing of the server.
            headless::ScriptWhenBlocked([&] {
                userInside = proc.Session().userName;
                rowsInside = Rows(browser.GetSafeHwnd());
                ::SendMessageW(browser.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
            });
        });
        EXPECT_EQ(browser.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(userInside, u"other");
    // Three rows show that the listing came through under the new login.
    EXPECT_EQ(rowsInside.size(), 3u);
    EXPECT_EQ(proc.Session().userName, u"nobody");
    EXPECT_EQ(proc.Session().password, u"nothing");
    EXPECT_EQ(proc.RepositoryRoot(), u"file:///kept");
}

// Opened from the export dialog the browser sits 10 pixels right and
// down of where it would open otherwise.
TEST_F(SvnBrowserDialog, OpensTenPixelsOffFromTheExportDialog)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    const RepositoryContext context{proc.RepositoryRoot(), proc.LastRepository(), proc.ProjectFolder()};
    auto placeFrom = [&](CWnd* opener) {
        CDlgRepositoryBrowser browser(proc, opener);
        browser.m_url = CString::FromUtf8(m_repository->Url());
        // Starts as all zeros. If the step never ran, both rectangles would stay zero and the
        // comparison with the 10 pixel offset would fail instead of passing by accident.
        RECT place{};
        headless::ScriptWhenBlocked([&] {
            ::GetWindowRect(browser.GetSafeHwnd(), &place);
            ::SendMessageW(browser.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
        });
        browser.DoModal();
        return place;
    };
    CDlgExport exportDialog(context);
    // Neither opener is ever shown; each only serves as the parent passed to the browser. The
    // checkout dialog is the control case, giving the place without the offset.
    CDlgCheckout checkoutDialog(context, proc.SavedLogins());
    const RECT plain = placeFrom(&checkoutDialog);
    const RECT offset = placeFrom(&exportDialog);
    EXPECT_EQ(offset.left, plain.left + 10);
    EXPECT_EQ(offset.top, plain.top + 10);
}

// Looks for an exact match in the first column and returns the first such row, or -1. The test
// checks the result because SelectRow accepts -1 and then selects nothing.
int RowNamed(HWND dialog, const CString& name)
{
    CListCtrl* list = List(dialog);
    for (int row = 0; row < list->GetItemCount(); ++row)
        if (list->GetItemText(row, 0) == name)
            return row;
    return -1;
}

// Names holding "%", "#" and "?" as the real client lists them: the rows
// and tree items show them whole, and a folder listed or a file deleted
// reaches the item of that name through its encoded URL.
TEST_F(SvnBrowserDialog, NamesWithUrlSignsReachTheirOwnItems)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    const CString url = CString::FromUtf8(m_repository->Url());
    const std::string repo = m_repository->Url();
    // The client takes URLs, so the signs are written encoded: %23 is "#", %3F is "?" and %25 is
    // "%". The name p%25c%23d%3F.txt therefore stands for p%c#d?.txt, which is how the row is
    // looked up further down.
    Svn("mkdir -q -m signs " + svntest::Quote(repo + "/sub/x%23y"));
    Svn("import -q -m in " + svntest::Quote(m_wc + "/a.js") + " " + svntest::Quote(repo + "/sub/x%23y/in%3F.js"));
    Svn("import -q -m odd " + svntest::Quote(m_wc + "/a.js") + " " + svntest::Quote(repo + "/sub/p%25c%23d%3F.txt"));

    CDlgRepositoryBrowser browser(proc);
    browser.m_url = url;
    std::vector<CString> subChildren, innerRows;
    CString innerUrl;
    int oddRow = -1;
    headless::ScriptWhenBlocked([&] {
        const HWND window = browser.GetSafeHwnd();
        CTreeCtrl* tree = Tree(window);
        const HTREEITEM sub = Child(window, tree->GetRootItem(), u"sub");
        tree->SelectItem(sub);
        subChildren = Children(window, sub);
        tree->SelectItem(Child(window, sub, u"x#y"));
        innerUrl = browser.ItemUrl(browser.CurrentFolder());
        for (int row = 0; row < List(window)->GetItemCount(); ++row)
            innerRows.push_back(List(window)->GetItemText(row, 0));
        // Back to sub first, because the list now holds the rows of the inner folder and the odd
        // file would not be among them.
        tree->SelectItem(sub);
        oddRow = RowNamed(window, u"p%c#d?.txt");
        SelectRow(window, oddRow);
        ContextMenu(window, kBrowserListId, u"Delete", AnswerWith(kDeleteMessageId, u"gone"));
        ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(browser.DoModal(), IDCANCEL);

    EXPECT_EQ(subChildren, std::vector<CString>{u"x#y"});
    EXPECT_EQ(innerUrl, url + u"/sub/x%23y");
    EXPECT_EQ(innerRows, std::vector<CString>{u"in?.js"});
    EXPECT_GE(oddRow, 0);
    ASSERT_EQ(m_script.progress.size(), 1u);
    EXPECT_EQ(m_script.progress[0].operation, kOpDelete);
    // The name shown in the row was encoded again for the operation. Sent as it is shown, "#"
    // would begin a fragment and "?" a query, and the URL would not name this file.
    EXPECT_EQ(m_script.progress[0].paths, std::vector<CString>{url + u"/sub/p%25c%23d%3F.txt"});
    // The listing prints decoded names: the odd file is gone, while c.js and the folder x#y are
    // untouched.
    EXPECT_EQ(Svn("ls " + svntest::Quote(repo + "/sub")), "c.js\nx#y/\n");
}

// The folder menu's Export and Checkout: each opens its dialog with the
// folder's URL, and what the dialog names goes through the progress
// dialog.
TEST_F(SvnBrowserDialog, ExportsAndChecksOutTheChosenFolder)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    const CString url = CString::FromUtf8(m_repository->Url());
    const std::string exported = m_scratch / "exported";
    const std::string checkedOut = m_scratch / "checked-out";
    CDlgRepositoryBrowser browser(proc);
    browser.m_url = url;
    CString exportUrl, checkoutUrl;
    // The folder is captured by value because the step is kept for later, but the URL by
    // reference, so that the text read from the dialog reaches the test's own variable. It is read
    // before OK, which closes the dialog.
    auto answer = [](int folderId, const std::string& folder, CString& shownUrl) {
        return [folderId, folder, &shownUrl] {
            const HWND dialog = ::GetActiveWindow();
            CWnd::FromHandle(::GetDlgItem(dialog, kRepositoryUrlId))->GetWindowText(shownUrl);
            ::SetDlgItemTextW(dialog, folderId, CString::FromUtf8(folder).GetString());
            ::SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        };
    };
    headless::ScriptWhenBlocked([&] {
        const HWND window = browser.GetSafeHwnd();
        CTreeCtrl* tree = Tree(window);
        tree->SelectItem(Child(window, tree->GetRootItem(), u"sub"));
        // The two menus can follow each other directly, since each call returns only when its
        // dialog is finished and sub is still the current folder.
        ContextMenu(window, kBrowserTreeId, u"Export", answer(kExportFolderId, exported, exportUrl));
        ContextMenu(window, kBrowserTreeId, u"Checkout", answer(kCheckoutFolderId, checkedOut, checkoutUrl));
        ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(browser.DoModal(), IDCANCEL);

    EXPECT_EQ(exportUrl, url + u"/sub");
    EXPECT_EQ(checkoutUrl, url + u"/sub");
    ASSERT_EQ(m_script.progress.size(), 2u);
    EXPECT_EQ(m_script.progress[0].operation, kOpExport);
    // The two operations use their fields differently. An export has the source URL in paths and
    // its target in exportFolder; a checkout has the source in checkoutUrl and the local target in
    // paths.
    EXPECT_EQ(m_script.progress[0].paths, std::vector<CString>{url + u"/sub"});
    EXPECT_EQ(m_script.progress[0].exportFolder, CString::FromUtf8(exported));
    EXPECT_EQ(m_script.progress[1].operation, kOpCheckout);
    EXPECT_EQ(m_script.progress[1].checkoutUrl, url + u"/sub");
    EXPECT_EQ(m_script.progress[1].paths, std::vector<CString>{CString::FromUtf8(checkedOut)});
    EXPECT_EQ(svntest::ReadFile(exported + "/c.js"), svntest::ReadFile(m_wc + "/sub/c.js"));
    // An export is a plain copy without client data, whereas a checkout makes a working copy, so
    // only the second folder has .svn.
    EXPECT_FALSE(std::filesystem::exists(exported + "/.svn"));
    EXPECT_TRUE(std::filesystem::exists(checkedOut + "/.svn"));
}

// A right click in the tree at a point of its client area, by the mouse;
// the folder menu it opens is answered with Refresh, then the next step.
void RightClickInTree(HWND dialog, POINT at, std::function<void()> then)
{
    // The next step is captured by value because this function returns before the popup opens: the
    // click at the end is input that the dialog's loop handles later. Callers therefore put
    // whatever comes next in that step and not after the call. If the popup has no Refresh entry,
    // the next step never runs.
    headless::ScriptWhenBlocked([then] {
        CXTPPopupBar* popup = CXTPCommandBars::GetOpenPopup();
        for (int i = 0; popup && i < popup->GetControlCount(); ++i)
            if (popup->GetControl(i)->GetCaption() == u"Refresh") {
                const CPoint centre = popup->GetControl(i)->GetRect().CenterPoint();
                POINT point{centre.x, centre.y};
                ::ClientToScreen(popup->GetSafeHwnd(), &point);
                headless::ScriptWhenBlocked(then);
                headless::Click(point.x, point.y);
            }
    });
    ::ClientToScreen(Tree(dialog)->GetSafeHwnd(), &at);
    // The point was converted from the tree's client area to the screen. It is a copy, so the
    // caller's point is unchanged.
    headless::Click(at.x, at.y, VK_RBUTTON);
}

// A right click over a folder selects it, which lists it; one below the
// items takes the selected look off and keeps the current folder. A
// listing that fails (the folder deleted outside) empties the whole tree
// and leaves no current folder, so the tree has no menu; the list keeps
// its rows.
TEST_F(SvnBrowserDialog, ARightClickSelectsTheFolderUnderItAndAFailedListingEmptiesTheTree)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    const std::string repo = m_repository->Url();
    Svn("mkdir -q -m docs " + svntest::Quote(repo + "/docs"));
    CDlgRepositoryBrowser browser(proc);
    browser.m_url = CString::FromUtf8(repo);
    CString currentAfterClick, currentBelow;
    UINT stateAfterClick = 0, stateBelow = 0;
    std::vector<CString> rowsAfterClick, rowsAfterFailure;
    bool emptied = false, noMenu = false;
    HTREEITEM sub = nullptr;
    RECT item{};
    // Filled in below, before DoModal starts. Each is copied only when the step before it runs,
    // and by then it has its value. The order is the click on sub, then below, then failed.
    std::function<void()> below, failed;
    headless::ScriptWhenBlocked([&] {
        const HWND window = browser.GetSafeHwnd();
        CTreeCtrl* tree = Tree(window);
        sub = Child(window, tree->GetRootItem(), u"sub");
        // TRUE asks for the rectangle of the label alone, so its centre is a point on the text and
        // not on the empty part of the row.
        ASSERT_TRUE(tree->GetItemRect(sub, &item, TRUE));
        RightClickInTree(window, {(item.left + item.right) / 2, (item.top + item.bottom) / 2}, below);
    });
    below = [&] {
        const HWND window = browser.GetSafeHwnd();
        CTreeCtrl* tree = Tree(window);
        currentAfterClick = tree->GetItemText(browser.CurrentFolder());
        stateAfterClick = tree->GetItemState(sub, TVIS_SELECTED);
        rowsAfterClick = Rows(window);
        RECT client{};
        ::GetClientRect(tree->GetSafeHwnd(), &client);
        // Four pixels above the bottom edge of the tree, which is under the last item as long as
        // the few items do not fill the control. The menu still opens there, because sub remains
        // the current folder.
        RightClickInTree(window, {item.left, client.bottom - 4}, failed);
    };
    failed = [&] {
        const HWND window = browser.GetSafeHwnd();
        CTreeCtrl* tree = Tree(window);
        currentBelow = tree->GetItemText(browser.CurrentFolder());
        stateBelow = tree->GetItemState(sub, TVIS_SELECTED);
        // The folder is removed behind the browser's back, so its item is still in the tree and
        // can be selected; the listing this starts is the one that fails.
        Svn("rm -q -m out " + svntest::Quote(repo + "/docs"));
        tree->SelectItem(Child(window, tree->GetRootItem(), u"docs"));
        emptied = tree->GetCount() == 0 && browser.CurrentFolder() == nullptr;
        rowsAfterFailure = Rows(window);
        noMenu = NoMenu(window, kBrowserTreeId);
        ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    };
    EXPECT_EQ(browser.DoModal(), IDCANCEL);
    EXPECT_EQ(currentAfterClick, u"sub");
    EXPECT_EQ(stateAfterClick & TVIS_SELECTED, UINT(TVIS_SELECTED));
    ASSERT_EQ(rowsAfterClick.size(), 1u);
    EXPECT_EQ(rowsAfterClick[0].Left(rowsAfterClick[0].Find(u'|')), u"c.js");
    EXPECT_EQ(currentBelow, u"sub");
    // The selected look and the current folder are separate: the highlight is gone although
    // CurrentFolder still gives sub.
    EXPECT_EQ(stateBelow & TVIS_SELECTED, 0u);
    EXPECT_TRUE(emptied);
    // The failed listing leaves the earlier rows in place, so the list still shows c.js from sub
    // beside an empty tree.
    EXPECT_EQ(rowsAfterFailure, rowsAfterClick);
    EXPECT_TRUE(noMenu);
}

}  // namespace
