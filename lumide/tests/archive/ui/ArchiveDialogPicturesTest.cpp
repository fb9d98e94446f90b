// The archive makers' dialogs as they open, against their reference
// pictures (tests/controls/archive/scenes/), drawn with the bundled fonts:
// the theme archive dialog, the run template dialog and the project
// archive wizard's file page and its update information page, over a
// project of fixed paths.
#include "ArchiveDialogTestHost.h"

#include "../../controls/ControlScenes.h"
#include "lumide/archive/CDlgMakeHybArchiveStep1.h"
#include "lumide/archive/CDlgMakeHybThemeArchive.h"
#include "lumide/archive/CDlgMakeRunHtml.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

namespace archive_ui_test {

class ArchiveDialogPicturesTest : public HeadlessArchiveTest {
protected:
    void SetUp() override
    {
        HeadlessArchiveTest::SetUp();
        host.projectFile = "/projects/orders/orders.jprj";
        host.activeApplication = "/projects/orders/app/start.jadl";
        host.settings["outputpath"] = "/outputs";
        lumide::build::ProjectApplication app;
        app.path = host.activeApplication;
        app.usedThemes = {"default.jtheme"};
        app.themes = {{"default.jtheme", ""}, {"Lib::blue.jtheme", ""}};
        lumide::build::ProjectApplication other;
        other.path = "/projects/orders/app/other.jadl";
        host.applications = {app, other};
        using Node = lumide::build::ProjectTreeNode;
        Node style{34, "orders.css", "/projects/orders/app/theme/orders.css", false, {}};
        Node styles{33, "Styles", "", false, {style}};
        Node application{21, "ADL 'start'", host.activeApplication, true, {styles}};
        Node entry{38, "entry", "/projects/orders/app/forms/entry.jfdl", false, {}};
        Node list{38, "list", "/projects/orders/app/forms/list.jfdl", false, {}};
        Node forms{2, "Form", "", false, {entry, list}};
        host.tree = {application, forms};
    }
    template <typename Dialog>
    void Expect(Dialog& dialog, const char* name)
    {
        plat::headless::ScriptWhenBlocked([&] {
            controlscenes::ExpectShownReference(dialog.GetSafeHwnd(), name);
            ::PostMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    TestHost host;
};

TEST_F(ArchiveDialogPicturesTest, ThemeArchiveDialog)
{
    CDlgMakeHybThemeArchive dialog(host);
    Expect(dialog, "archive/theme_archive");
}

TEST_F(ArchiveDialogPicturesTest, RunTemplateDialog)
{
    CDlgMakeRunHtml dialog(host);
    Expect(dialog, "archive/run_template");
}

TEST_F(ArchiveDialogPicturesTest, ProjectArchiveFilePage)
{
    CDlgMakeHybArchiveWizard wizard(host);
    Expect(wizard, "archive/project_archive");
}

// The update information of a project with one system type, its
// operating system, device and two resources.
TEST_F(ArchiveDialogPicturesTest, ProjectArchiveUpdatePage)
{
    const std::string text =
        "<Project><ArchiveInfo><Update><Item systemtype=\"Android\" url=\"http://update.example/\" timeout=\"30\" "
        "retry=\"3\" autoupdate=\"auto\"><Os type=\"Android 4.4\" url=\"http://update.example/os\"><Device "
        "type=\"default\" desc=\"phones\"><Resource type=\"Object\" file=\"Archive00\" version=\"1\" "
        "failpass=\"true\"/><Resource type=\"Theme\" file=\"Archive00\" targetpath=\"themes\"/></Device></Os>"
        "</Item></Update></ArchiveInfo></Project>";
    xmlDoc* project = xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr, 0);
    host.templateProject.projectDoc = project;
    host.osDeviceFile = LUM_OS_DEVICE_XML;
    CDlgMakeHybArchiveWizard wizard(host);
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_TRUE(wizard.ShowPage(1));
        ::PostMessageW(wizard.GetSafeHwnd(), WM_NULL, 0, 0);
    });
    Expect(wizard, "archive/project_archive_update");
    xmlFreeDoc(project);
}

}  // namespace archive_ui_test
