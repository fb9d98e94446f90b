// The deploy wizard's choosing page headless over a scripted host: the
// themes an application or its screens use ticked, the files tree and
// what of it is ticked, the modules with their JSON marker and viewer, and
// the "Save changes?" question asked once for a whole selection.
#include "../BuildTestHost.h"
#include "HeadlessDialogs.h"

#include "lumide/build/core/CQDGenerateManager.h"
#include "lumide/build/ui/CDlgDeployWizard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace lumide::build::test {
namespace {

// Answers the wizard's questions about the project from public fields that a test fills
// beforehand, and keeps what the wizard saved or showed for the checks after it has closed.
class ChoosingHost : public ScriptedHost {
public:
    std::vector<ProjectApplication> applications;
    std::vector<ProjectTreeNode> tree;
    std::vector<std::string> modules;
    std::string library;
    std::set<std::string> unsaved;
    bool saveWorks = true;
    std::vector<std::string> saved;
    std::vector<std::pair<std::string, std::string>> shownJson;

    std::vector<ProjectApplication> ProjectApplications() override { return applications; }
    std::vector<ProjectTreeNode> ProjectTree() override { return tree; }
    std::vector<std::string> ModuleList() override { return modules; }
    std::string ProjectLibraryPath() override { return library; }
    bool IsUnsaved(const std::string& path) override { return unsaved.count(path) != 0; }
    // Notes the path even when the save is set to fail, so saved counts attempts. The path also
    // stays in unsaved, and asking for it again would save it again.
    bool SaveDocument(const std::string& path) override
    {
        saved.push_back(path);
        return saveWorks;
    }
    void ShowJson(const std::string& name, const std::string& text) override { shownJson.emplace_back(name, text); }
};

class DeployFilesTest : public HeadlessDialogTest {
protected:
    void SetUp() override
    {
        HeadlessDialogTest::SetUp();
        host.installFolder = scratch.Path() + "/install";
        host.projectFile = scratch.Path() + "/prj/orders.jprj";
        host.projectFolder = scratch.Path() + "/prj";
        // The second application is the active one, so a page that simply took the first would be
        // noticed.
        host.activeApplication = scratch.Path() + "/prj/second.jadl";
        host.library = scratch.Path() + "/lib/";
        std::filesystem::create_directories(site);
    }
    // The wizard of the kind open, the folder typed and Next chosen, then
    // the check run on the choosing page; the wizard is cancelled after.
    void OnChoosingPage(DeployKind kind, const std::function<void(CDlgDeployWizard&, HWND)>& check)
    {
        // The wizard lives only for this call. A check must copy out what it needs, as the tests
        // do with a DeployRequest of their own, and keep no page, control or tree item.
        CDlgDeployWizard wizard(host, manager, kind);
        plat::headless::ScriptWhenBlocked([&] {
            const HWND dialog = wizard.GetSafeHwnd();
            ::SetWindowTextW(ControlBelow(dialog, kDeployFolderEdit), CString::FromUtf8(site).GetString());
            ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kDeployNext, BN_CLICKED), 0);
            // Next was sent, not posted, so the choosing page is already up here. A failed ASSERT
            // in the check leaves only the check; the cancel is still posted and DoModal can
            // return.
            check(wizard, dialog);
            ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kDeployCancel, BN_CLICKED), 0);
        });
        EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    }
    std::string P(const std::string& relative) const { return scratch.Path() + "/prj/" + relative; }

    // Members are built in this order: manager takes the host and site takes the scratch path, so
    // both have to come after what they use.
    ScratchFolder scratch;
    ChoosingHost host;
    CQDGenerateManager manager{host};
    std::string site = scratch.Path() + "/site";
};

TEST_F(DeployFilesTest, ThemesOfTheActiveApplicationTickedByUse)
{
    // The third list gives the rows and their files, the second the ticks. For second.jadl that
    // means three rows, with unused.jtheme unticked because it is missing from the second list.
    host.applications = {
        {P("first.jadl"), {"default.jtheme"}, {{"default.jtheme", P("theme/default.jtheme")}}},
        {P("second.jadl"),
         {"default.jtheme", "dark.jtheme"},
         {{"default.jtheme", P("theme/default.jtheme")},
          {"dark.jtheme", P("theme/dark.jtheme")},
          {"unused.jtheme", P("theme/unused.jtheme")}}},
    };
    // Both ticked themes are unsaved while one answer is scripted, so the second must be settled
    // by the first answer.
    host.unsaved = {P("theme/default.jtheme"), P("theme/dark.jtheme")};
    host.answers = {kBoxCancel};
    DeployRequest request;
    OnChoosingPage(DeployKind::Themes, [&](CDlgDeployWizard& wizard, HWND dialog) {
        EXPECT_EQ(WindowText(dialog), "Deploy Themes");
        EXPECT_EQ(WindowText(::GetDlgItem(dialog, kDeployNext)), "Deploy");
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog, kDeployPrevious)));
        EXPECT_FALSE(::IsWindowEnabled(ControlBelow(dialog, kDeployMerge)));
        HWND combo = ControlBelow(dialog, kDeployApplicationCombo);
        EXPECT_TRUE(::IsWindowVisible(combo));
        EXPECT_EQ(::SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);  // the active one
        CTiCheckListCtrl& themes = wizard.FilesPage().Themes();
        ASSERT_EQ(themes.GetItemCount(), 3);
        std::vector<std::pair<std::string, bool>> rows;
        for (int row = 0; row < 3; ++row)
            rows.emplace_back(themes.GetItemText(row, 0).ToUtf8(), themes.GetCheck(row) != FALSE);
        // The rows keep the order in which the application lists its themes; by name, dark.jtheme
        // would come first.
        const std::vector<std::pair<std::string, bool>> expected = {
            {"default.jtheme", true}, {"dark.jtheme", true}, {"unused.jtheme", false}};
        EXPECT_EQ(rows, expected);
        // Another application fills the list again.
        ::SendMessageW(combo, CB_SETCURSEL, 0, 0);
        ::SendMessageW(::GetParent(combo), WM_COMMAND, MAKEWPARAM(kDeployApplicationCombo, CBN_SELCHANGE),
                       LPARAM(combo));
        // CB_SETCURSEL sends no CBN_SELCHANGE of its own, so the test sends it to the combo's
        // parent, as a user's pick would. first.jadl has a single theme, hence one row.
        EXPECT_EQ(themes.GetItemCount(), 1);
        ::SendMessageW(combo, CB_SETCURSEL, 1, 0);
        ::SendMessageW(::GetParent(combo), WM_COMMAND, MAKEWPARAM(kDeployApplicationCombo, CBN_SELCHANGE),
                       LPARAM(combo));
        // Cancel to "Save changes?" leaves out that theme and the later
        // unsaved one without asking again.
        wizard.FilesPage().FillRequest(request);
    });
    // Going back to second.jadl ticked default and dark again. Cancel drops both, and unused was
    // never ticked, so no theme is left, yet the application is still passed on.
    EXPECT_EQ(request.themes, "");
    EXPECT_EQ(request.applications, P("second.jadl"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Confirm");
    EXPECT_EQ(host.boxes[0].text, "Save changes?");
    EXPECT_EQ(host.boxes[0].kind, BoxKind::YesNoCancelQuestion);
}

TEST_F(DeployFilesTest, SaveChangesOnceByAnswer)
{
    // One row is one whole selection. leaveOut says whether a path whose save failed is dropped
    // (true) or taken all the same (false); saves is the number of attempts, not of successes.
    struct Case {
        int answer;
        bool saveWorks, leaveOut;
        std::vector<bool> taken;  // the unsaved a, the saved b, the unsaved c
        size_t saves;
    };
    // In the second row a is asked about, its save fails and it is dropped; b has no changes and
    // passes; c is saved under the same Yes, fails too and is dropped. That makes two attempts and
    // one box.
    const Case cases[] = {
        {kBoxYes, true, true, {true, true, true}, 2},
        {kBoxYes, false, true, {false, true, false}, 2},   // a failed save leaves a theme out
        {kBoxYes, false, false, {true, true, true}, 2},    // a file is taken as it is
        {kBoxNo, true, true, {true, true, true}, 0},
        {kBoxCancel, true, true, {false, true, false}, 0},
    };
    for (const Case& c : cases) {
        // A new host and a new question for each row, because the question remembers its answer
        // and the host adds up boxes and saves.
        ChoosingHost one;
        one.unsaved = {"a", "c"};
        one.saveWorks = c.saveWorks;
        one.answers = {c.answer};
        SaveChangesOnce question(one, c.leaveOut);
        std::vector<bool> taken;
        // The saved b stands between the two unsaved paths, to show that it passes even after
        // Cancel and does not make c ask again.
        for (const char* path : {"a", "b", "c"})
            taken.push_back(question.Take(path));
        EXPECT_EQ(taken, c.taken) << c.answer;
        EXPECT_EQ(one.boxes.size(), 1u);
        EXPECT_EQ(one.saved.size(), c.saves);
    }
}

TEST_F(DeployFilesTest, FilesTreeAndWhatOfItIsTicked)
{
    // The rows differ from these nodes: the type definition gets none, and an application shows
    // the file name from its path, so "ADL 'first'" becomes first.jadl. The flag set on
    // second.jadl makes its row bold.
    host.tree = {
        {1, "TypeDefinition", P("td.xml"), false, {}},
        {21, "ADL 'first'", P("first.jadl"), false, {}},
        {21, "ADL 'second'", P("second.jadl"), true, {}},
        {2, "Base", "", false,
         {{38, "main", P("Base/main.jfdl"), false, {}},
          {53, "sub", "", false, {{47, "lib", P("Base/sub/lib.jjs"), false, {}}}},
          {38, "list", P("Base/list.jfdl"), false, {}}}},
    };
    host.unsaved = {P("Base/main.jfdl"), P("Base/list.jfdl")};
    host.answers = {kBoxYes};
    DeployRequest request;
    OnChoosingPage(DeployKind::Files, [&](CDlgDeployWizard& wizard, HWND dialog) {
        EXPECT_EQ(WindowText(dialog), "Deploy Files");
        CTiCheckTreeCtrl& tree = wizard.FilesPage().Files();
        HTREEITEM root = tree.GetRootItem();
        ASSERT_NE(root, nullptr);
        // The root carries the project file's name without its extension, from orders.jprj.
        EXPECT_EQ(tree.GetItemText(root).ToUtf8(), "orders");
        std::vector<std::string> top;
        for (HTREEITEM item = tree.GetChildItem(root); item != nullptr; item = tree.GetNextSiblingItem(item))
            top.push_back(tree.GetItemText(item).ToUtf8());
        EXPECT_EQ(top, (std::vector<std::string>{"first.jadl", "second.jadl", "Base"}));
        // Found by position, as the root's second child; the order checked just above has to hold
        // for this and for base below.
        HTREEITEM second = tree.GetNextSiblingItem(tree.GetChildItem(root));
        EXPECT_TRUE(tree.GetItemState(second, TVIS_BOLD) & TVIS_BOLD);
        HTREEITEM base = tree.GetNextSiblingItem(second);
        std::vector<std::string> below;
        for (HTREEITEM item = tree.GetChildItem(base); item != nullptr; item = tree.GetNextSiblingItem(item))
            below.push_back(tree.GetItemText(item).ToUtf8());
        // Order is that of the nodes: sub stays between the two forms and is not moved ahead of
        // them.
        EXPECT_EQ(below, (std::vector<std::string>{"main.jfdl", "sub", "list.jfdl"}));
        // The second application and the whole service ticked.
        tree.ToggleItem(second);
        // One toggle on the service must tick all that is below it, down to lib.jjs inside sub.
        tree.ToggleItem(base);
        wizard.FilesPage().FillRequest(request);
    });
    EXPECT_EQ(request.applications, P("second.jadl"));
    // The branch is walked depth first, so sub's file comes between main and list. Base and sub
    // have no path and add nothing; the ticked application goes into its own field.
    EXPECT_EQ(request.files, P("Base/main.jfdl") + "," + P("Base/sub/lib.jjs") + "," + P("Base/list.jfdl"));
    // lib.jjs has no unsaved changes and is not saved. The two forms are saved in tree order under
    // the single Yes.
    EXPECT_EQ(host.saved, (std::vector<std::string>{P("Base/main.jfdl"), P("Base/list.jfdl")}));
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(DeployFilesTest, ModulesWithTheirJsonMarkerAndViewer)
{
    // One module of each sort: no JSON at all, a good file in a subfolder, a file that does not
    // parse, and a file that is never written. The mixed-case endings show that case does not
    // matter.
    host.modules = {"grid.js", "chart/chart.Json", "bad.JSON", "gone.json"};
    scratch.Write("lib/component/chart/chart.Json", "{\"scripts\": [\"chart.js\"]}");
    scratch.Write("lib/component/bad.JSON", "{ not json");
    DeployRequest request;
    OnChoosingPage(DeployKind::Modules, [&](CDlgDeployWizard& wizard, HWND dialog) {
        EXPECT_EQ(WindowText(dialog), "Deploy Modules");
        EXPECT_TRUE(::IsWindowVisible(ControlBelow(dialog, kDeployFramework)));
        CTiCheckListCtrl& modules = wizard.FilesPage().Modules();
        ASSERT_EQ(modules.GetItemCount(), 4);
        for (int row = 0; row < 4; ++row) {
            EXPECT_TRUE(modules.GetCheck(row)) << row;
            LVITEMW own{};
            own.mask = LVIF_IMAGE;
            own.iItem = row;
            ASSERT_TRUE(modules.GetItem(&own));
            // Zeroed first, and the call's result is not asserted: a row without a marker leaves
            // iImage at 0, which differs from the marker's 2.
            LVITEMW marker{};
            marker.mask = LVIF_IMAGE;
            marker.iItem = row;
            marker.iSubItem = 1;
            modules.GetItem(&marker);
            EXPECT_EQ(own.iImage, row == 0 ? 0 : 1) << row;
            EXPECT_EQ(marker.iImage == 2, row != 0) << row;
        }
        // The first column shows nothing; the marker column the viewer, or
        // why not.
        for (int row : {1, 2, 3}) {
            // Index -1 addresses all rows, so the row of the round before is deselected and just
            // one is selected at the double click.
            modules.SetItemState(-1, 0, LVIS_SELECTED);
            modules.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
            // If column 0 reacted as well, the three rows would leave six results; the checks
            // below find one viewer and two boxes.
            wizard.FilesPage().OnModuleDoubleClick(row, 0);
            wizard.FilesPage().OnModuleDoubleClick(row, 1);
        }
        // Modules start ticked, so taking the tick off grid.js is what keeps it out of the
        // request.
        modules.SetCheck(0, FALSE);
        ::CheckDlgButton(::GetParent(ControlBelow(dialog, kDeployFramework)), kDeployFramework, BST_CHECKED);
        wizard.FilesPage().FillRequest(request);
    });
    ASSERT_EQ(host.shownJson.size(), 1u);
    // The viewer gets the bare file name, without the chart folder, and below that the file's text
    // as it was written.
    EXPECT_EQ(host.shownJson[0].first, "chart.Json");
    EXPECT_EQ(host.shownJson[0].second, "{\"scripts\": [\"chart.js\"]}");
    ASSERT_EQ(host.boxes.size(), 2u);
    // The boxes come in row order. bad.JSON exists but does not parse and is reported as a failed
    // read; gone.json is not there and has its own message.
    EXPECT_EQ(host.boxes[0].text, "Fail to read file.\n\"" + host.library + "component/bad.JSON\"");
    EXPECT_EQ(host.boxes[1].text, "JSON File is not exist.\n\"" + host.library + "component/gone.json\"");
    // Unlike the viewer's title, the request keeps the names as the module list gave them, folder
    // included.
    EXPECT_EQ(request.modules, "chart/chart.Json,bad.JSON,gone.json");
    EXPECT_TRUE(request.framework);
}

}  // namespace
}  // namespace lumide::build::test
