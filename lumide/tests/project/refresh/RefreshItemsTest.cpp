// Refresh over fixture files: a form's open view decides what is asked
// (nothing when unmodified, "Save changes?" or the old-version warning),
// services list again after the save question with their whole progress,
// a file changed on disk is offered for reload, and a project refresh
// cancelled at the save question does nothing.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "tests/ModelTestSupport.h"
#include "tests/TiBoxAnswer.h"
#include "tests/project/doubles/ProjectTree.h"
#include "tests/project/doubles/RecordingPorts.h"
#include "tests/project/doubles/TreeDump.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace refresh_items_test {

using lumide::project::CBarProjectModel;

// Small projects are written to disk and loaded into a real CBarProjectModel, with a recording
// frame in place of the main window and scripted answers to message boxes. Tests then change files
// or the frame's state, refresh an item and compare the tree dump, the frame's calls and the boxes
// shown. The component id passed here marks which text was read: it ends up as the deepest node of
// the dump, so "after" there proves a reload. Files, view state and box answers must be in place
// before the refresh, which runs to its end in one call.
std::string Form(const char* version, const char* component)
{
    return std::string("<FDL version=\"") + version +
           "\"><TypeDefinition url=\"../td.xml\"/><GlobalVariables url=\"../globals.xml\"/><Form id=\"f\"><Layout>"
           "<Button id=\"" + component + "\"/></Layout></Form></FDL>";
}

class ProjectRefresh : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        TiBoxAnswer::ResetBoxes();
        folder = Path("p");
        std::filesystem::create_directories(folder + "/Base");
        std::filesystem::create_directories(folder + "/Files");
        // Written without blanks between elements, because SetUp walks the nodes by position and a
        // text node would shift them.
        Write("p/td.xml", "<TypeDefinition version=\"1.1\"><Components/><Services>"
                          "<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/>"
                          "<Service prefixid=\"Files\" type=\"file\" url=\"./Files/\"/></Services></TypeDefinition>");
        Write("p/globals.xml", "<GlobalVariables/>");
        Write("p/p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><TypeDefinition url=\"td.xml\"/>"
                          "<GlobalVariables url=\"globals.xml\"/></Project>");
        Write("p/Base/f.jfdl", Form("1.5", "before"));
        Write("p/Files/n.txt", "x");
        formPath = folder + "/Base/f.jfdl";
        model.SetProjectFolder(folder.c_str());
        // The frame is set before the project is opened, so whatever opening reports is recorded
        // there.
        model.SetFrame(&frame);
        auto& tree = model.GetTree();
        root = project_doubles::OpenProjectTree(model, folder);
        ASSERT_NE(root, nullptr);
        // The second child of the root: Components comes first, then Services. Its own children
        // are the Base and Files elements used below.
        _xmlNode* services = model.GetTypedefItem()->GetNode()->children->next;
        base = tree.InsertItem("Base", 2, services->children, 0, root);
        files = tree.InsertItem("Files", 2, services->children->next, 0, root);
        // Loading the service creates the form's tree item, which is then the first child of Base.
        ASSERT_EQ(model.LoadServiceForms(base, 10), 1);
        form = tree.GetChildItem(base);
        // Drops what opening and loading recorded, so a test can compare calls exactly and
        // progress starts at 0.
        frame.calls.clear();
        frame.steps.clear();
        frame.progressSum = 0;
    }
    void TearDown() override
    {
        // The tree is emptied while the model is still whole, before the base fixture cleans up.
        model.GetTree().DeleteAllItems();
        ModelTest::TearDown();
    }
    std::string Dump(HTREEITEM item) { return project_doubles::DumpTree(model.GetTree(), item); }
    // A modified view is also an open one. False leaves modifiedFiles alone, which is empty after
    // SetUp.
    void OpenInView(bool modified)
    {
        frame.openFiles = {formPath};
        if (modified)
            frame.modifiedFiles = {formPath};
    }

    std::string folder, formPath;
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
    HTREEITEM root = nullptr, base = nullptr, files = nullptr, form = nullptr;
};

TEST_F(ProjectRefresh, FormWithAnUnmodifiedViewReloadsWithoutAsking)
{
    Write("p/Base/f.jfdl", Form("1.5", "after"));
    OpenInView(false);
    model.RefreshItem(form);
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
    EXPECT_EQ(Dump(form), "38 f\n  39 Layout\n    40 after\n");
    // The view is closed before the reload and opened again after it, so it does not keep showing
    // the replaced document.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"close views " + formPath, "open " + formPath, "status Ready"}));
}

TEST_F(ProjectRefresh, ModifiedViewAnswers)
{
    // For a 1.5 file the answer decides only whether the view is saved: No still reloads. For a
    // 1.2 file No stops the refresh, so it is neither saved nor reloaded.
    struct Case {
        const char* version;
        const char16_t* answer;
        const char16_t* caption;
        bool saved;
        bool reloaded;
    } cases[] = {
        {"1.5", u"&No", u"Error", false, true},
        {"1.5", u"&Yes", u"Error", true, true},
        {"1.2", u"&No", u"Warning", false, false},
        {"1.2", u"&Yes", u"Warning", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + (c.saved ? " yes" : " no"));
        // Boxes and calls start empty in each round, so the count of one box belongs to this case
        // alone.
        TiBoxAnswer::ResetBoxes();
        frame.calls.clear();
        Write("p/Base/f.jfdl", Form(c.version, "disk"));
        OpenInView(true);
        // Queued beforehand, since the question comes up inside RefreshItem.
        TiBoxAnswer::AnswerBox(c.answer);
        model.RefreshItem(form);
        const auto shown = TiBoxAnswer::BoxesShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, c.caption);
        if (std::string(c.version) == "1.5")
            EXPECT_EQ(shown[0].text, u"Save changes?");
        else
            EXPECT_EQ(shown[0].text, u"lumetra razori14 use the new version of FDL. Do you want to save as new "
                                     u"version?\n\"" +
                                         std::u16string(formPath.begin(), formPath.end()) +
                                         u"\"\n( Warning! : New version is not compatible with previous versions. )");
        const bool saved = std::find(frame.calls.begin(), frame.calls.end(), "save view " + formPath) != frame.calls.end();
        EXPECT_EQ(saved, c.saved);
        // Both sides are truth values: the tree must show "disk" exactly when the case expects a
        // reload.
        EXPECT_EQ(Dump(form) == "38 f\n  39 Layout\n    40 disk\n", c.reloaded);
        // Brings the tree back to "before", with no view open so that nothing is asked. Without
        // this the "disk" read by the 1.5 cases would still be there, and the 1.2 case answered No
        // would look reloaded.
        Write("p/Base/f.jfdl", Form("1.5", "before"));
        frame.openFiles.clear();
        frame.modifiedFiles.clear();
        model.RefreshItem(form);
    }
}

TEST_F(ProjectRefresh, ServicesListAgainAfterTheSaveQuestion)
{
    OpenInView(true);
    frame.saveAllAnswer = false;
    // Turned down at the save question, the reload returns 0 after that single call. The form
    // keeps its tree item, so nothing was removed.
    EXPECT_EQ(model.ReloadFormService(base), 0);
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"save all " + formPath}));
    EXPECT_EQ(model.GetTree().GetChildItem(base), form);

    frame.saveAllAnswer = true;
    // A new file on disk shows that the folder is read again, not just the forms already known.
    Write("p/Base/g.jfdl", Form("1.5", "g1"));
    EXPECT_EQ(model.ReloadFormService(base), 1);
    EXPECT_EQ(Dump(base), "2 Base\n  38 f\n    39 Layout\n      40 before\n  38 g\n    39 Layout\n      40 g1\n");
    EXPECT_EQ(frame.progressSum, 500000);  // the scripts' share stepped at once

    // The sum adds up over calls, so it is cleared to measure the file service alone.
    frame.progressSum = 0;
    Write("p/Files/m.txt", "x");
    EXPECT_EQ(model.ReloadFileService(files), 1);
    // m.txt was written after n.txt but is listed before it.
    EXPECT_EQ(Dump(files), "2 Files\n  54 m.txt\n  54 n.txt\n");
    EXPECT_EQ(frame.progressSum, 500000);
}

TEST_F(ProjectRefresh, ChangedFileIsOfferedForReload)
{
    EXPECT_EQ(model.ConfirmReload(form), 0);  // unchanged: nothing asked
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());
    // The time stamp is moved an hour ahead, so the change is seen however coarse the file
    // system's clock is.
    std::filesystem::last_write_time(formPath, std::filesystem::last_write_time(formPath) + std::chrono::hours(1));
    TiBoxAnswer::AnswerBox(u"&No");
    // Declining gives 0, the same result as an unchanged file; only the box tells the two apart.
    EXPECT_EQ(model.ConfirmReload(form), 0);
    ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].text, u"This file has been changed. Do you want to reload?");
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].caption, u"Confirm");
    Write("p/Base/f.jfdl", Form("1.5", "again"));
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(model.ConfirmReload(form), 1);
    EXPECT_EQ(Dump(form), "38 f\n  39 Layout\n    40 again\n");
}

TEST_F(ProjectRefresh, ProjectRefreshCancelledDoesNothing)
{
    // 2 is the Windows result for Cancel.
    frame.saveModifiedAnswer = 2;
    model.RefreshItem(root);
    // The status is set back to Ready even though the refresh was given up.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"save modified", "status Ready"}));
    // The project still has its old tree item, so the tree was not built again.
    EXPECT_EQ(model.GetProjectItem()->GetTreeItem(), root);
}

// A refreshed type definition is a new document: the service items take
// their elements from it (reading the old one was a use after free).
TEST_F(ProjectRefresh, ServicesFollowARefreshedTypeDefinition)
{
    // Two changes at once: the prefix is now spelled "base", and the Files service is gone.
    Write("p/td.xml", "<TypeDefinition version=\"1.1\"><Components/><Services>"
                      "<Service prefixid=\"base\" type=\"form\" url=\"./Base/\"/></Services></TypeDefinition>");
    model.RefreshItem(model.GetTypedefItem()->GetTreeItem());
    // The new spelling proves the element comes from the new document.
    EXPECT_EQ(lumide::project::AttributeOf(model.GetTree().GetItemData(base)->GetNode(), "prefixid"), "base");
    // The item for Files stays in the tree, but without an element, so code using it must expect
    // null.
    EXPECT_EQ(model.GetTree().GetItemData(files)->GetNode(), nullptr);  // gone from the file
    EXPECT_EQ(model.ReloadFormService(base), 1);
    // The tree keeps the label Base, although the element now says "base".
    EXPECT_EQ(Dump(base), "2 Base\n  38 f\n    39 Layout\n      40 before\n");
}

} // namespace refresh_items_test
