// The project archive wizard headless: the file page's tree from the
// project (application, styles, a service's files), ticks per archive,
// Finish refusing an archive without files and then building every
// archive with its index.
#include "ArchiveDialogTestHost.h"

#include "../model/ArchiveTestSupport.h"
#include "lumide/archive/CDlgMakeHybArchiveStep1.h"
#include "lumide/archive/CDlgMakeHybThemeArchive.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace archive_ui_test {

using namespace lumide::archive;
using archive_test::Quoted;
using archive_test::Scratch;
using archive_test::Shell;
using archive_test::WriteFile;

// Drives the wizard through one modal run over a small project built in a scratch folder. SetUp
// writes the sources and their generated counterparts and gives the host a tree that matches them.
// The test then queues a script that ticks items and presses buttons while DoModal blocks, and
// reads the finished zips back with command line tools. The script has to be queued before
// DoModal, because the test body gets no further until the wizard closes.
class ProjectArchiveWizardTest : public HeadlessArchiveTest {
protected:
    void SetUp() override
    {
        HeadlessArchiveTest::SetUp();
        for (const char* source : {"app/app.jadl", "app/css/s.css", "app/forms/a.jfdl"})
            WriteFile(scratch / source, "source");
        // Each generated file holds its own path as text. The paths follow from the settings
        // below: output path gen, then the project file's stem orders, then the source path
        // relative to the application's folder plus .js, so app/css/s.css becomes
        // gen/orders/css/s.css.js.
        for (const char* made : {"gen/orders/app.jadl.js", "gen/orders/css/s.css.js", "gen/orders/forms/a.jfdl.js"})
            WriteFile(scratch / made, made);
        host.projectFile = scratch / "orders.jprj";
        host.activeApplication = scratch / "app/app.jadl";
        host.settings["outputpath"] = scratch / "gen";
        using Node = lumide::build::ProjectTreeNode;
        // Built from the leaves up, as each parent names its children in its braces. Application,
        // Styles, s.css, Forms and a.jfdl make the five items the test counts.
        Node style{34, "s.css", scratch / "app/css/s.css", false, {}};
        Node styles{33, "Styles", "", false, {style}};
        Node app{21, "app", host.activeApplication, true, {styles}};
        Node form{38, "a.jfdl", scratch / "app/forms/a.jfdl", false, {}};
        Node service{2, "Forms", "", false, {form}};
        host.tree = {app, service};
        // Finish saves the update information into the project first.
        xmlDocSetRootElement(project, xmlNewDocNode(project, nullptr, BAD_CAST "Project", nullptr));
        host.templateProject.projectDoc = project;
        host.templateProject.projectFile = host.projectFile;
    }
    // The host has only a pointer to this document. Freeing it here is in time because the wizard,
    // a local of the test body, is already gone.
    void TearDown() override
    {
        xmlFreeDoc(project);
        HeadlessArchiveTest::TearDown();
    }
    // Sent rather than posted, so the button's handler has finished when Press returns and the
    // next line can check its effect.
    static void Press(CWnd& window, int id)
    {
        ::SendMessageW(window.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
    Scratch scratch;
    TestHost host;
    xmlDoc* project = xmlNewDoc(BAD_CAST "1.0");
};

TEST_F(ProjectArchiveWizardTest, TicksPerArchiveThenFinishBuildsEach)
{
    CDlgMakeHybArchiveWizard wizard(host);
    plat::headless::ScriptWhenBlocked([&] {
        CDlgMakeHybArchiveStep1& page = wizard.FilePage();
        ArchiveTree& model = page.Model();
        ASSERT_EQ(model.ItemCount(), 5);
        EXPECT_EQ(page.Archives().GetItemCount(), 1);
        EXPECT_EQ(page.Archives().GetItemText(0, 0).ToUtf8(), "Archive00");
        EXPECT_FALSE(page.GetDlgItem(kArchiveDelete)->IsWindowEnabled());
        EXPECT_EQ(page.CheckReady(), -1);
        // Items are looked up by their tree labels, not by disk paths: the style is
        // app/Styles/s.css here but app/css/s.css on disk.
        const int form = model.FindByLabels("Forms/a.jfdl");
        const int style = model.FindByLabels("app/Styles/s.css");
        ASSERT_GE(form, 0);
        ASSERT_GE(style, 0);
        page.ClickTick(form);
        // State image 2 is the ticked box and 1 the empty one.
        EXPECT_EQ(page.Tree().GetItemState(page.TreeItem(form), TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
        Press(page, kArchiveAdd);
        EXPECT_EQ(page.Archives().GetItemText(1, 0).ToUtf8(), "Archive01");
        EXPECT_TRUE(page.GetDlgItem(kArchiveDelete)->IsWindowEnabled());
        // The tree now shows the new archive's ticks, so the form looks unticked. Archive00 still
        // keeps its own tick, as its zip proves below.
        EXPECT_EQ(page.Tree().GetItemState(page.TreeItem(form), TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
        page.SetDlgItemText(kArchiveOutputCombo, CString::FromUtf8(scratch / "out"));
        // The second archive has nothing yet: Finish says so and stays.
        Press(wizard, 1233);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, "There is no file selected [Archive01].");
        EXPECT_FALSE(std::filesystem::exists(scratch / "out"));
        page.ClickTick(style);
        Press(wizard, 1233);
    });
    EXPECT_EQ(wizard.DoModal(), IDOK);
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(Shell("zipinfo -1 " + Quoted(scratch / "out/Archive00.jzip") + " | sort"),
              "Include_Files.txt\nforms/a.jfdl.js\n");
    // The byte order mark stands in a literal of its own because a hex escape takes in all hex
    // digits that follow: \xBF directly before Forms would swallow the F.
    EXPECT_EQ(Shell("unzip -p " + Quoted(scratch / "out/Archive00.jzip") + " Include_Files.txt"),
              "\xEF\xBB\xBF"
              "Forms::a.jfdl, forms/a.jfdl.js");
    // The application's only style ticked its group and the application.
    EXPECT_EQ(Shell("unzip -p " + Quoted(scratch / "out/Archive01.jzip") + " Include_Files.txt"),
              "\xEF\xBB\xBF"
              "app.jadl, app.jadl.js\n./css/s.css, css/s.css.js");
    // The refused Finish and the successful one leave a single history entry between them.
    EXPECT_EQ(host.HistoryUrls(true), std::vector<std::string>{scratch / "out"});
}

}  // namespace archive_ui_test
