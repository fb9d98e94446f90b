// The checkout dialog opened by the adaptor's Checkout command over the
// scratch repository: the root's folders, a folder's children added once,
// the module path a folder or file click builds, the settings and the
// checkout job that then runs.
#include "CvsScratch.h"
#include "CvsTestSupport.h"

#include "core/CCvsProc.h"
#include "dialogs/checkout/CheckoutModel.h"
#include "dialogs/connection/CvsRoot.h"
#include "resources/CvsResources.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CTreeCtrl.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

using namespace lumcvs;
namespace headless = plat::headless;

namespace checkout_dialog_test {

// Answers the modal windows as they come: each step waits until the active
// window has its caption and its button is enabled (the execution
// dialog's job is done), does its part and presses the button.
struct Step {
    CString caption;
    int button;
    // May be empty for a step that only presses its button; it runs on the active window just
    // before the click.
    std::function<void(HWND)> act;
};

// Handles at most one step per call of the script, then registers the remaining steps again. An
// empty list registers nothing, which ends the chain.
void Answer(std::vector<Step> steps)
{
    if (steps.empty())
        return;
    headless::ScriptWhenBlocked([steps]() mutable {
        HWND active = ::GetActiveWindow();
        CString caption;
        if (active)
            CWnd::FromHandle(active)->GetWindowText(caption);
        const HWND button = active ? ::GetDlgItem(active, steps.front().button) : nullptr;
        // Not this step's turn yet: the same list is registered again after a short pause. The
        // caption is compared first because another window may have a button with the same id,
        // IDOK for instance.
        if (caption != steps.front().caption || !button || !::IsWindowEnabled(button)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Answer(std::move(steps));
            return;
        }
        if (steps.front().act)
            steps.front().act(active);
        ::SendDlgItemMessageW(active, steps.front().button, BM_CLICK, 0, 0);
        // The click is sent, not posted, so its handler has returned before the step is dropped
        // and the next one is armed.
        steps.erase(steps.begin());
        Answer(std::move(steps));
    });
}

CTreeCtrl& Tree(HWND dialog)
{
    return *static_cast<CTreeCtrl*>(CWnd::FromHandle(::GetDlgItem(dialog, IDC_CVS_CO_TREE)));
}

// Names of the direct children in display order; a null parent stands for the top level. Only
// items already in the tree are seen, so a folder that was never selected may show none.
std::vector<CString> Children(CTreeCtrl& tree, HTREEITEM parent)
{
    std::vector<CString> names;
    for (HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); item;
         item = tree.GetNextSiblingItem(item))
        names.push_back(tree.GetItemText(item));
    return names;
}

// Compares the whole text among direct children only, so a deeper item takes one call for each
// level, as for "shop", then "a", then "b". Returns null when no child has the name.
HTREEITEM Child(CTreeCtrl& tree, HTREEITEM parent, const char16_t* name)
{
    for (HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); item;
         item = tree.GetNextSiblingItem(item))
        if (tree.GetItemText(item) == name)
            return item;
    return nullptr;
}

std::vector<CString> Files(HWND dialog)
{
    CListCtrl& list = *static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(dialog, IDC_CVS_CO_FILES)));
    std::vector<CString> names;
    for (int i = 0; i < list.GetItemCount(); ++i)
        names.push_back(list.GetItemText(i, 0) + u" " + list.GetItemText(i, 1));
    return names;
}

CString Text(HWND dialog, int id)
{
    CString text;
    CWnd::FromHandle(::GetDlgItem(dialog, id))->GetWindowText(text);
    return text;
}

class CvsCheckoutDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        UseCvsResources();
        if (const char* previous = std::getenv("XDG_CONFIG_HOME"))
            m_previous = previous;
        // The scratch is new for each test, and so are the settings kept below it: what one test
        // saves is not there for the other. This must come before the roots are added below.
        setenv("XDG_CONFIG_HOME", scratch.Path("config").c_str(), 1);
        setenv("XDG_CACHE_HOME", scratch.Path("cache").c_str(), 1);
        ASSERT_TRUE(scratch.Init());
        ASSERT_TRUE(scratch.Import("shop", {{"top.txt", "t\n"}, {"a/y.txt", "y\n"}, {"a/b/x.txt", "x\n"},
                                            {"a/b/w.txt", "w\n"}}));
        CStringArray none;
        // Add gets the list as it stands and the root to put into it. Two roots are remembered, so
        // the first test can tell whether the dialog picks the adaptor's own root and not simply
        // the sole entry.
        ASSERT_EQ(RecentCvsRoots::Add(none, u":local:/elsewhere"), 1);
        CStringArray one;
        one.Add(u":local:/elsewhere");
        ASSERT_EQ(RecentCvsRoots::Add(one, CString::FromUtf8(scratch.Root())), 1);
        // Built only now, after the environment, the repository and the recent roots are in place.
        proc.emplace();
        proc->SetProjectInfo(scratch.Wide("install"), u"shop", scratch.Wide("work"));
        ASSERT_EQ(proc->ProjectOpen(), 1);
    }
    void TearDown() override
    {
        // The adaptor goes first, while the runtime folder, the settings folder and the scratch
        // still exist; its password file lies in that runtime folder.
        proc.reset();
        unsetenv("XDG_CACHE_HOME");
        if (m_previous)
            setenv("XDG_CONFIG_HOME", m_previous->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    CvsScratch scratch;
    // Must stay below scratch: it is built from the scratch's path, and members are destroyed in
    // reverse order, so XDG_RUNTIME_DIR is restored before the folder is deleted.
    ScratchRuntime runtime{scratch};
    std::optional<CCvsProc> proc;

private:
    std::optional<std::string> m_previous;
};

TEST_F(CvsCheckoutDialog, BrowsesTheRepositoryAndChecksTheModuleOut)
{
    std::filesystem::create_directories(scratch.Path("co"));
    // Filled by the step while the dialog is open and checked after Execute returns, when its
    // controls can no longer be read. The step holds them by reference, so they must outlive the
    // Execute call.
    std::vector<CString> roots, shop, shopAgain, files, deeper;
    CString moduleOfFolder, moduleOfFile, selectedRoot;
    BOOL fullPath = FALSE;
    bool stayed = false;
    Answer({{u"CVS - Checkout", IDC_CVS_CO_OK,
             [&](HWND h) {
                 // The adaptor's CVSROOT is in the recent list: chosen and
                 // listed at once.
                 selectedRoot = Text(h, IDC_CVS_CO_ROOT);
                 fullPath = ::IsDlgButtonChecked(h, IDC_CVS_CO_FULL_PATH);
                 CTreeCtrl& tree = Tree(h);
                 roots = Children(tree, nullptr);
                 HTREEITEM top = Child(tree, nullptr, u"shop");
                 tree.SelectItem(top);
                 shop = Children(tree, top);
                 files = Files(h);
                 moduleOfFolder = Text(h, IDC_CVS_CO_MODULE);
                 // Selecting another folder and coming back makes "shop" the new selection a
                 // second time. If its children were added again, shopAgain would hold "a" twice.
                 tree.SelectItem(Child(tree, nullptr, u"CVSROOT"));
                 tree.SelectItem(top);
                 shopAgain = Children(tree, top);
                 HTREEITEM a = Child(tree, top, u"a");
                 tree.SelectItem(a);
                 tree.SelectItem(Child(tree, a, u"b"));
                 deeper = Files(h);
                 CListCtrl& list = *static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(h, IDC_CVS_CO_FILES)));
                 // Selecting row 0 by its state stands for the click on a file. The row is x.txt,
                 // as the list shows the last entry first, so the module path becomes
                 // shop/a/b/x.txt.
                 list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
                 moduleOfFile = Text(h, IDC_CVS_CO_MODULE);
                 // No working directory: the focus goes there and it stays.
                 ::SendDlgItemMessageW(h, IDC_CVS_CO_OK, BM_CLICK, 0, 0);
                 // Read before the fields are filled in: after this function returns, Answer
                 // presses the same button again, and that second press starts the checkout.
                 stayed = ::IsWindowVisible(h) && ::GetFocus() == ::GetDlgItem(h, IDC_CVS_CO_FOLDER);
                 ::SetDlgItemTextW(h, IDC_CVS_CO_MODULE, u"shop/a");
                 ::SetDlgItemTextW(h, IDC_CVS_CO_FOLDER, scratch.Wide("co").GetString());
             }},
            {u"CVS CHECKOUT - lumetra studio", IDOK, nullptr}});
    CStringArray none;
    // Returns only when both windows have been answered, so the steps must be registered
    // beforehand.
    EXPECT_EQ(proc->Execute(ID_CVS_CHECKOUT, none), 0);
    EXPECT_EQ(selectedRoot, CString::FromUtf8(scratch.Root()));
    EXPECT_TRUE(fullPath);  // nothing saved yet counts as "TRUE"
    EXPECT_EQ(roots, (std::vector<CString>{u"CVSROOT", u"shop"}));
    EXPECT_EQ(shop, (std::vector<CString>{u"a"}));
    EXPECT_EQ(shopAgain, shop);
    EXPECT_EQ(files, (std::vector<CString>{u"top.txt 1.1.1.1"}));
    EXPECT_EQ(moduleOfFolder, CString(u"shop"));
    EXPECT_EQ(deeper, (std::vector<CString>{u"x.txt 1.1.1.1", u"w.txt 1.1.1.1"}));
    EXPECT_EQ(moduleOfFile, CString(u"shop/a/b/x.txt"));
    EXPECT_TRUE(stayed);
    // The full path below the working directory, a working copy there.
    EXPECT_TRUE(scratch.Exists("co/shop/a/y.txt"));
    // Asks cvs itself, from inside the new folder: the status is found only if the checkout left
    // valid administrative files there.
    EXPECT_NE(scratch.Shell("cvs -Q status y.txt", "co/shop/a").find("Status: Up-to-date"), std::string::npos);
    CString path;
    // Starts as the opposite of the expected value, so the check below proves that LoadSettings
    // wrote it.
    bool full = false;
    CheckoutModel::LoadSettings(path, full);
    EXPECT_EQ(path, scratch.Wide("co"));
    EXPECT_TRUE(full);
}

TEST_F(CvsCheckoutDialog, WithoutTheFullPathTheModuleFillsTheWorkingDirectory)
{
    // Saved before the dialog opens, since the step expects the folder to be filled in already and
    // changes only the module.
    CheckoutModel::SaveSettings(scratch.Wide("flat"), false);
    std::filesystem::create_directories(scratch.Path("flat"));
    CString shownFolder;
    Answer({{u"CVS - Checkout", IDC_CVS_CO_OK,
             [&](HWND h) {
                 shownFolder = Text(h, IDC_CVS_CO_FOLDER);
                 ::SetDlgItemTextW(h, IDC_CVS_CO_MODULE, u"shop/a/b");
             }},
            {u"CVS CHECKOUT - lumetra studio", IDOK, nullptr}});
    CStringArray none;
    proc->Execute(ID_CVS_CHECKOUT, none);
    EXPECT_EQ(shownFolder, scratch.Wide("flat"));
    // The files of shop/a/b land directly in the folder. With the full path the file would be
    // flat/shop/a/b/x.txt, which the next check rules out.
    EXPECT_TRUE(scratch.Exists("flat/x.txt"));
    EXPECT_FALSE(scratch.Exists("flat/shop"));
}

}  // namespace checkout_dialog_test
