// The repository browser, headless over the peer's store: the tree as it
// grows, the file rows, and what the folder and file gets fetch.
#include "HarvestFixture.h"

#include "browser/CDlgHarvest.h"
#include "dialogs/CDlgFileLists.h"
#include "history/CDlgHistory.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/resources/TiResources.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

namespace lumvcsharvest::test {
namespace {

namespace headless = plat::headless;

// Drives the real browser dialog without a screen and checks what it shows and which client runs
// it causes. The fixture fills a small repository, Run opens the dialog and executes a test's
// steps while DoModal blocks, and the client log then tells which queries and check-outs took
// place. Reading the log also empties it, so the tests call TakeLog before a step to leave just
// that step's runs for the checks. The last test needs no dialog and checks the path and query
// rules of BrowserModel directly.
std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Adds the dialog templates, icon strips and extra repository items the browser needs to the
// common fixture.
class BrowserTest : public HarvestFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because the Store call below works on the store it prepares.
        HarvestFixture::SetUp();
        headless::Reset();
        RegisterBrowserDialog(AfxGetResourceHandle());
        RegisterFileListDialogs(AfxGetResourceHandle());
        // Both strips are read from the image folder and registered by id, as the dialogs look
        // them up; TearDown removes the same two ids.
        for (int id : {kHistoryIconsId, kBrowserTreeIconsId}) {
            const std::string png = ReadFileBytes(std::string(LUMVCSHARVEST_IMAGES) + "/" + std::to_string(id) + ".png");
            TiAddResource(kTiResourceBitmap, id, png.data(), png.size());
        }
        // Repo (1) / app (2) / main.txt, sub (4) / O'Brien.txt; app also
        // holds zeta (40) and lib (41) / l.txt, two files of the
        // adaptor's own (".qd" after the first letter) and names that are
        // no single local name.
        Store("UPDATE HARREPOSITORY SET ROOTPATHID = 1;"
              "INSERT INTO HARITEMS VALUES (40, 2, 'zeta', 0, 10), (41, 2, 'lib', 0, 10), (42, 41, 'l.txt', 1, 10),"
              " (43, 2, 'HarvestInfo.qd', 1, 10), (44, 2, 'x.qdrc', 1, 10), (45, 2, '..', 1, 10),"
              " (46, 2, 'a\\b.txt', 1, 10);"
              "INSERT INTO HARITEMNAME VALUES (140, 40, 'zeta'), (141, 41, 'lib'), (142, 42, 'l.txt'),"
              " (143, 43, 'HarvestInfo.qd'), (144, 44, 'x.qdrc'), (145, 45, '..'), (146, 46, 'a\\b.txt');"
              "INSERT INTO HARVERSIONS (VERSIONOBJID, ITEMOBJID, ITEMNAMEID, MAPPEDVERSION, VERSIONSTATUS, CONTENT)"
              " VALUES (140, 40, 140, 0, 'N', NULL), (141, 41, 141, 0, 'N', NULL), (142, 42, 142, 0, 'N', 'l'),"
              " (143, 43, 143, 0, 'N', 'i'), (144, 44, 144, 0, 'N', 'q'), (145, 45, 145, 0, 'N', 'd'),"
              " (146, 46, 146, 0, 'N', 'b');");
        // Whatever was logged during set-up is dropped, so a test's first look at the log shows
        // its own runs.
        TakeLog();
    }
    void TearDown() override
    {
        for (int id : {kHistoryIconsId, kBrowserTreeIconsId})
            TiRemoveResource(kTiResourceBitmap, id);
        // The base is torn down after the strips are gone, and the headless state is reset last,
        // ready for the next test.
        HarvestFixture::TearDown();
        headless::Reset();
    }

    // Runs the browser, does `act` once it shows, then closes it.
    void Run(const std::function<void(CDlgHarvest&, HWND)>& act)
    {
        CDlgHarvest browser(*m_proc);
        // The steps are handed over before DoModal, which blocks until the dialog closes.
        // Capturing by reference works since this function is still waiting there when they run. A
        // failed ASSERT inside act leaves act alone, so the IDOK below is still sent and the
        // dialog can't hang the test.
        headless::ScriptWhenBlocked([&] {
            act(browser, browser.GetSafeHwnd());
            ::SendMessageW(browser.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(browser.DoModal(), IDOK);
    }
    // The get option dialog of the next folder get: into folder, with or
    // without the subfolders.
    static void AnswerGetOption(const std::string& folder, bool recursive)
    {
        // The values are copied, because this helper has returned by the time the option dialog
        // blocks and the script runs. It has to be called before the get that opens the dialog.
        headless::ScriptWhenBlocked([folder, recursive] {
            const HWND window = ::GetActiveWindow();
            CWnd::FromHandle(::GetDlgItem(window, kGetFolderId))->SetWindowText(CString::FromUtf8(folder));
            ::SendMessageW(::GetDlgItem(window, kRecursiveId), BM_SETCHECK, recursive ? BST_CHECKED : BST_UNCHECKED,
                           0);
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        });
    }
    static std::vector<std::string> Children(CTreeCtrl& tree, HTREEITEM node)
    {
        std::vector<std::string> names;
        // Direct children only, in the order the tree shows them, so the result checks the sorting
        // too.
        for (HTREEITEM child = tree.GetChildItem(node); child; child = tree.GetNextSiblingItem(child))
            names.push_back(tree.GetItemText(child).ToUtf8());
        return names;
    }
    static std::string Text(HWND window, int id)
    {
        CString text;
        CWnd::FromHandle(::GetDlgItem(window, id))->GetWindowText(text);
        return text.ToUtf8();
    }
    // The hco runs of the log: each as its items, "-vp" and "-cp" values.
    std::vector<std::string> CheckOuts()
    {
        std::vector<std::string> runs;
        // TakeLog empties the log, so a second call reports only the runs made since the first.
        for (const std::string& line : TakeLog()) {
            if (line.find("{\"client\": \"hco\"") != 0)
                continue;
            // The 9 is the length of the searched text, so argv stands on the first character
            // after the bracket.
            const size_t argv = line.find("\"argv\": [") + 9;
            // The items come before "-b", so the text up to there is the quoted item list.
            const size_t items = line.find(", \"-b\"", argv);
            auto value = [&](const std::string& option) {
                // The 5 counts the opening quote and the four characters between the option and
                // its value: for "-vp" the value starts 8 characters on.
                const size_t at = line.find("\"" + option + "\", \"", argv) + option.size() + 5;
                return line.substr(at, line.find('"', at) - at);
            };
            // The log's escapes are kept, so Repo\app appears with two backslashes, which the
            // expected literals write as four. A run reads as "main.txt", then the view path, then
            // the target folder.
            runs.push_back(line.substr(argv, items - argv) + " " + value("-vp") + " " + value("-cp"));
        }
        return runs;
    }
};

TEST_F(BrowserTest, TheTreeGrowsAsFoldersOpen)
{
    Run([&](CDlgHarvest& browser, HWND window) {
        CTreeCtrl& tree = browser.Tree();
        const HTREEITEM repo = tree.GetRootItem();
        ASSERT_NE(repo, nullptr);
        EXPECT_EQ(tree.GetItemText(repo).ToUtf8(), "Repo");
        EXPECT_EQ(tree.GetNextSiblingItem(repo), nullptr);
        // Before a folder is opened the path field shows the working folder; afterwards it shows
        // the repository path.
        EXPECT_EQ(Text(window, kBrowserPathId), m_work);
        browser.OpenFolder(repo);
        const HTREEITEM app = tree.GetChildItem(repo);
        ASSERT_NE(app, nullptr);
        EXPECT_EQ(tree.GetItemText(app).ToUtf8(), "app");
        // Subfolders in alphabetical places, the adaptor's own files and
        // names that are no single name never listed.
        TakeLog();
        browser.OpenFolder(app);
        // The store holds sub, zeta and lib in the order of their ids, so this also proves the
        // sorting.
        EXPECT_EQ(Children(tree, app), (std::vector<std::string>{"lib", "sub", "zeta"}));
        EXPECT_EQ(Text(window, kBrowserPathId), "Repo\\app");
        CListCtrl& list = browser.List();
        // Of the five files in app one is listed: two belong to the adaptor, and ".." and
        // "a\b.txt" are reported as skipped in the output field.
        ASSERT_EQ(list.GetItemCount(), 1);
        EXPECT_EQ(list.GetItemText(0, 0).ToUtf8(), "main.txt");
        EXPECT_EQ(list.GetItemText(0, 1).ToUtf8(), "1");
        const std::string output = Text(window, kBrowserOutputId);
        EXPECT_NE(output.find("Skipped \"..\": not a name of one file or folder."), std::string::npos) << output;
        EXPECT_NE(output.find("Skipped \"a\\b.txt\""), std::string::npos) << output;
        // With children in the tree, a folder asks for its files alone.
        const std::vector<std::string> log = TakeLog();
        // The first opening makes a single query without a type condition, which brings subfolders
        // and files together; the second, below, carries the condition.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].find("AND HARITEMS.ITEMTYPE = 1"), std::string::npos);
        browser.OpenFolder(app);
        const std::vector<std::string> again = TakeLog();
        ASSERT_EQ(again.size(), 1u);
        EXPECT_NE(again[0].find("AND HARITEMS.ITEMTYPE = 1 \\r\\n; "), std::string::npos);
        // A picture of the dialog is saved only when the environment variable names a folder.
        if (const char* folder = std::getenv("LUMVCSHARVEST_DIALOG_PNG")) {
            headless::Image image;
            if (headless::GetComposedImage(window, &image))
                headless::SaveImagePng(image, std::string(folder) + "/browser.png");
        }
    });
}

TEST_F(BrowserTest, FolderGets)
{
    Run([&](CDlgHarvest& browser, HWND) {
        CTreeCtrl& tree = browser.Tree();
        // No folder selected yet: nothing is fetched.
        AnswerGetOption(m_scratch + "/get", true);
        browser.GetSelected(1);
        EXPECT_TRUE(CheckOuts().empty());

        const HTREEITEM repo = tree.GetRootItem();
        browser.OpenFolder(repo);
        // Opening app last makes it the folder the gets below start from.
        browser.OpenFolder(tree.GetChildItem(repo));
        TakeLog();
        // The folder's own files only.
        AnswerGetOption(m_scratch + "/get", false);
        browser.GetSelected(1);
        EXPECT_EQ(CheckOuts(), (std::vector<std::string>{"\"main.txt\" Repo\\\\app " + m_scratch + "/get"}));
        // Depth first: the folder's files, then each subfolder in tree
        // order, each into its own folder.
        AnswerGetOption(m_scratch + "/get", true);
        browser.GetSelected(1);
        // The folder zeta holds no files and so causes no run. The apostrophe in O'Brien.txt has
        // to come through unchanged.
        EXPECT_EQ(CheckOuts(), (std::vector<std::string>{
                                   "\"main.txt\" Repo\\\\app " + m_scratch + "/get",
                                   "\"l.txt\" Repo\\\\app\\\\lib " + m_scratch + "/get/lib",
                                   "\"O'Brien.txt\" Repo\\\\app\\\\sub " + m_scratch + "/get/sub"}));
        EXPECT_EQ(browser.SelectedFile(), -1);
    });
}

TEST_F(BrowserTest, FileGets)
{
    Run([&](CDlgHarvest& browser, HWND) {
        CTreeCtrl& tree = browser.Tree();
        const HTREEITEM repo = tree.GetRootItem();
        browser.OpenFolder(repo);
        browser.OpenFolder(tree.GetChildItem(repo));
        // Selecting a row turns the target of the next get from the folder to the file.
        browser.SelectFile(0);
        EXPECT_FALSE(browser.FolderTarget());
        TakeLog();
        // Only mode 2 together with the update process gives "-up": mode 1 with that process, and
        // mode 2 with the browse process, both give "-br".
        struct Case {
            int mode;
            const char* process;
            const char* flag;
        } cases[] = {{1, "Check Out for Update", "\"-br\""}, {2, "Check Out for Update", "\"-up\""},
                     {2, "Check Out for Browse", "\"-br\""}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.mode) + " " + c.process);
            m_proc->Settings().checkoutProc = c.process;
            // Needed in each round, because a get fills the list again and leaves no row selected.
            browser.SelectFile(0);
            browser.GetSelected(c.mode);
            const std::vector<std::string> log = TakeLog();
            std::vector<std::string> hco;
            for (const std::string& line : log)
                if (line.find("{\"client\": \"hco\"") == 0)
                    hco.push_back(line);
            ASSERT_EQ(hco.size(), 1u);
            // Equal positions mean the argument list begins with main.txt and goes straight on to
            // "-b", so no other item was fetched.
            EXPECT_EQ(hco[0].find("\"argv\": [\"main.txt\", \"-b\""), hco[0].find("\"argv\""));
            EXPECT_NE(hco[0].find(c.flag), std::string::npos);
            // The file lands in the local folder that matches Repo\app, without a folder being
            // asked for.
            EXPECT_NE(hco[0].find("\"-cp\", \"" + m_project + "\""), std::string::npos);
            // Filled again, with no row selected.
            EXPECT_EQ(browser.SelectedFile(), -1);
        }
        browser.FocusTree();
        EXPECT_TRUE(browser.FolderTarget());
    });
}

TEST_F(BrowserTest, LocalPathsOfRepositoryPaths)
{
    // The repository name matches without regard to case, and alone it stands for the working
    // folder itself.
    EXPECT_EQ(BrowserModel::LocalPathOf("repo", "/w", "Repo"), "/w");
    EXPECT_EQ(BrowserModel::LocalPathOf("Repo\\app\\sub", "/w", "Repo"), "/w/app/sub");
    // Without a working folder there is nothing to map into, so the result is empty.
    EXPECT_EQ(BrowserModel::LocalPathOf("Repo\\app", "", "Repo"), "");
    // Another repository's path does not map into "Working Dir".
    EXPECT_EQ(BrowserModel::LocalPathOf("Other\\app", "/w", "Repo"), "");
    // A name that merely starts with "Repo" is another repository; the whole first part has to
    // match.
    EXPECT_EQ(BrowserModel::LocalPathOf("Repository\\app", "/w", "Repo"), "");
    // In turn: a parent step, a dot, an empty part, a slash inside a name, and a trailing
    // separator. Each would give a path that is not a plain folder chain below "/w".
    for (const char* outside : {"Repo\\..\\x", "Repo\\a\\.", "Repo\\a\\\\b", "Repo\\a/b", "Repo\\"})
        EXPECT_EQ(BrowserModel::LocalPathOf(outside, "/w", "Repo"), "") << outside;
    // An id that is not a plain number gives no query at all.
    EXPECT_FALSE(BrowserModel::FolderQuery("2 OR 1=1", false));
    EXPECT_FALSE(BrowserModel::RepositoriesQuery("7) OR (1=1"));
}

}  // namespace
}  // namespace lumvcsharvest::test
