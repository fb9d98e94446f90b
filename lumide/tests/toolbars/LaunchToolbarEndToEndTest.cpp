// The launch toolbar end to end on the scene project (headless, the real
// project model and theme manager): it lists the project's application,
// its themes (a global one and a recent one in a service folder, shown by
// its service URL) and its screens; the theme and screen chosen go to the
// runtime's quick view, whose recording program writes its argument
// vector; and a script view's text printed into the PDF sink.
#include "lumide/toolbars/launch/ProjectLaunchSite.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumide/launch/RunQuickView.h"
#include "lumide/printing/EditorPrinting.h"
#include "lumide/resources/StudioIds.h"
#include "lumide/themes/ProjectThemeAccess.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "tests/toolbars/ComboEntries.h"
#include "platform/print/PdfPrintSink.h"
#include "platform/window/WinUser.h"
#include "tests/project/ops/OpsProjectScene.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace launch_toolbar_end_to_end_test {

using toolbar_test_support::Entries;

// The runtime beside a scratch install folder, writing its argv.
struct RecordingLaunchHost : lumide::ILaunchHost {
    Cy_XString InstallFolder() override { return Cy_XString(install.c_str()); }
    lumide::LaunchProject Project() override { return project; }
    Cy_XString GetProjectLibraryPath() override { return Cy_XString("/lib/lumetra14lib/"); }
    uint64_t ReportNumber() override { return 77; }
    void RouteToGenerateManager(UINT) override {}
    plat::ProcessId GeneratorProcessId() override { return -1; }
    void DebugProcess(plat::ProcessId) override {}
    std::string install;
    lumide::LaunchProject project;
};

class LaunchToolbarEndToEnd : public ops_project_scene::OpsProjectScene {
protected:
    void SetUp() override
    {
        OpsProjectScene::SetUp();
        Write("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
                          "<Application id=\"a\" themeid=\"default.jtheme\"><Style url=\"Base::form.css\"/>"
                          "<ScreenInfo><Screen name=\"phone\"/><Screen name=\"tablet\"/></ScreenInfo>"
                          "</Application></ADL>");
        std::filesystem::create_directories(Path("themes"));
        Write("themes/default.jtheme", "g");
        Write("p/Base/blue.jtheme", "b");
        lumide::RegisterStudioResources();
    }
};

TEST_F(LaunchToolbarEndToEnd, TheProjectsChoicesReachTheQuickView)
{
    lumide::themes::PaneThemeManager themes(model, Path("themes"));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(themes.Manager().AddTheme(folder + "/Base/blue.jtheme"));

    ProjectLaunchSite site(model, &themes.Manager());
    CQDLaunchToolbar bar;
    bar.SetSite(&site);
    ASSERT_TRUE(bar.SetButtons(CQDLaunchToolbar::kButtons, 13));
    bar.MakeSpecialControls();
    bar.Refresh();
    ASSERT_EQ(1, bar.GetApplicationCombo()->GetCount());
    EXPECT_EQ(0, bar.GetApplicationCombo()->GetCurSel()) << "the active application";
    EXPECT_EQ((std::vector<std::string>{"default.jtheme", "Base::blue.jtheme"}), Entries(bar.GetThemeCombo()));
    EXPECT_STREQ("default.jtheme", bar.GetSelectedTheme().GetString());
    EXPECT_EQ((std::vector<std::string>{"(none)", "phone", "tablet"}), Entries(bar.GetScreenCombo()));
    EXPECT_TRUE(bar.IsRuntimeSelected());

    bar.GetThemeCombo()->SetCurSel(1);
    bar.GetScreenCombo()->SetCurSel(2);
    EXPECT_STREQ("Base::blue.jtheme", bar.GetSelectedTheme().GetString());

    const std::filesystem::path root = Path("install");
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(root / "out" / "p");
    std::ofstream(root / "out" / "p" / "a.jadl.js") << "//\n";
    const std::filesystem::path program = root / "bin" / "lumetra";
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/argv.txt\"\n";
    ::chmod(program.c_str(), 0755);
    RecordingLaunchHost host;
    host.install = (root / "bin").string();
    host.project = lumide::LaunchProject{Cy_XString((root / "out").c_str()), Cy_XString("p.jprj"),
                                         Cy_XString((folder + "/a.jadl").c_str())};
    const std::string start = "file://" + (root / "out" / "p" / "start.json").string();
    plat::ProcessId id = 0;
    ASSERT_EQ(1, lumide::RunQuickView(host, bar.MakeLaunchArguments("-VQ", start), 0, &id));
    int32_t code = -1;
    ASSERT_TRUE(plat::WaitProcess(id, code));
    std::ifstream in(root / "bin" / "argv.txt");
    std::vector<std::string> argv;
    for (std::string line; std::getline(in, line);)
        argv.push_back(line);
    ASSERT_GE(argv.size(), 6u);
    EXPECT_EQ((std::vector<std::string>{"-VQ", "true", "-S", start, "-SCR", "tablet"}),
              std::vector<std::string>(argv.begin(), argv.begin() + 6));

    // A script view's text printed into the PDF sink.
    HWND parent = CreateWindowExW(0, u"Static", u"view", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                  nullptr, nullptr);
    {
        CLumcodeedit editor;
        ASSERT_TRUE(editor.Create(u"", WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(parent), 100));
        editor.SetTextUtf8(Read(folder + "/Lib/calc.js"));
        lumide::printing::EditorPrintJob job;
        job.editor = &editor;
        job.title = u"calc.js";
        plat::PdfPrintSink sink(Path("calc.pdf"));
        plat::SetNativePrinter(&sink);
        const auto report = lumide::printing::PrintEditorText(job);
        plat::SetNativePrinter(nullptr);
        EXPECT_EQ(1, report.printed);
        ASSERT_EQ(1u, report.footers.size());
        EXPECT_EQ(u"1 / 1", report.footers[0]);
        if (plat::PdfPrintingAvailable())
            EXPECT_TRUE(std::filesystem::file_size(Path("calc.pdf")) > 0);
    }
    DestroyWindow(parent);
    model.CloseProject(false);
}

} // namespace launch_toolbar_end_to_end_test
