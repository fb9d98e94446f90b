// The runtime's start: start paths of every kind, and RunQuickView's
// refusals, its offer to generate, the exact argument vector the started
// program receives and the debugger's hand-over.
#include "tests/wizards/base/WizardHarness.h"

#include "lumide/launch/LaunchStartPath.h"
#include "lumide/launch/RunQuickView.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace lumide;

namespace LaunchTest {

TEST(LaunchStartPath, EveryKindGivesItsPathInTheGeneratedProject)
{
    struct Row {
        const char* generatePath;
        const char* project;
        const char* adl;
        const char* kind;
        const char* path;
    } rows[] = {
        {"/out", "Demo.jprj", "/p/Demo/Application.jadl", "", "/out/Demo"},
        {"/out", "Demo.jprj", "", "start", "/out/Demo/start.json"},
        {"/out/", "Demo.jprj", "", "START.JSON", "/out/Demo/start.json"},
        {"/out", "Demo.jprj", "/p/Demo/Application.jadl", "ADL", "file:///out/Demo/Application.jadl.js"},
        {"/out", "Demo.jprj", "/p/Demo/Application.jadl", "jadl", "file:///out/Demo/Application.jadl.js"},
        {"/out", "Demo.jprj", "/p/Demo/Application.jadl", "quickview", "file:///out/Demo/Application.jadl.quickview.js"},
        {"/out", "Demo.jprj", "", "adl", "/out/Demo/"},
        {"/out", "Demo.jprj", "Application.jadl", "quickview", "/out/Demo/"},
        {"FILE:///out", "Demo.jprj", "/p/Demo/Application.jadl", "adl", "FILE:///out/Demo/Application.jadl.js"},
        {"/out", "Demo.jprj", "", "QuickView.html", "/out/Demo/QuickView.html"},
        {"/out", "Demo.jprj", "", "index", "/out/Demo/index.html"},
        {"/out", "Demo.jprj", "", "index.html", "/out/Demo/index.html"},
        {"/out", "Demo.jprj", "", "start_android", "/out/Demo/start_android.json"},
        {"/out", "Demo.jprj", "", "start_ios.json", "/out/Demo/start_ios.json"},
        {"/out", "Demo.jprj", "", "other", "/out/Demo/"},
        {"/out", "", "", "", "/out/"},
        {"/out", "", "", "start", "/out/start.json"},
    };
    for (const Row& row : rows) {
        const LaunchProject project{Cy_XString(row.generatePath), Cy_XString(row.project), Cy_XString(row.adl)};
        Cy_XString path("old");
        MakeLaunchStartPath(project, path, Cy_XString(row.kind));
        EXPECT_STREQ(path.GetString(), row.path) << row.generatePath << " " << row.kind;
    }
}

// A host over a scratch install folder whose "lumetra" is a script that
// writes its argument vector to a file.
struct Host : ILaunchHost {
    Cy_XString InstallFolder() override { return Cy_XString(install.c_str()); }
    LaunchProject Project() override { return project; }
    Cy_XString GetProjectLibraryPath() override { return Cy_XString("/lib/lumetra14lib/"); }
    uint64_t ReportNumber() override { return 4321; }
    void RouteToGenerateManager(UINT command) override
    {
        routed.push_back(command);
        generating = 3;  // ends after a few looks
    }
    plat::ProcessId GeneratorProcessId() override { return generating > 0 ? (generating--, 99) : -1; }
    void DebugProcess(plat::ProcessId id) override { debugged.push_back(id); }

    std::string install;
    LaunchProject project;
    std::vector<UINT> routed;
    int generating = 0;
    std::vector<plat::ProcessId> debugged;
};

class RunQuickViewSuite : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        root = std::filesystem::temp_directory_path() / ("quickview-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "bin");
        std::filesystem::create_directories(root / "out" / "Demo");
        host.install = (root / "bin").string();
        host.project = LaunchProject{Cy_XString((root / "out").c_str()), Cy_XString("Demo.jprj"),
                                     Cy_XString("/p/Demo/Application.jadl")};
    }
    void TearDown() override
    {
        std::filesystem::remove_all(root);
        WizardTest::TearDown();
    }
    void MakeRuntime()
    {
        const std::filesystem::path program = root / "bin" / "lumetra";
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/argv.txt\"\n";
        ::chmod(program.c_str(), 0755);
    }
    void MakeStartFile() { std::ofstream(root / "out" / "Demo" / "Application.jadl.js") << "//\n"; }
    std::vector<std::string> Argv()
    {
        std::ifstream in(root / "bin" / "argv.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path root;
    Host host;
};

TEST_F(RunQuickViewSuite, RefusalsComeWithTheirMessagesOrNone)
{
    EXPECT_EQ(RunQuickView(host, "", 0), 0);  // no runtime beside the IDE
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty());

    MakeRuntime();
    host.project.generatePath = Cy_XString("");
    plat::headless::AnswerMessageBox(IDOK);
    EXPECT_EQ(RunQuickView(host, "", 0), 0);
    auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Generate Path is empty! Please set up in Options Menu.");
    EXPECT_EQ(boxes[0].caption, u"Error");
    EXPECT_EQ(boxes[0].type, UINT(MB_OK | MB_ICONSTOP));

    host.project.generatePath = Cy_XString((root / "out").c_str());
    plat::headless::AnswerMessageBox(IDNO);
    EXPECT_EQ(RunQuickView(host, "", 0), 0);
    boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, u"Generate Project not found. Generate?");
    EXPECT_EQ(boxes[1].caption, u"Confirm");
    EXPECT_EQ(boxes[1].type, UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_TRUE(host.routed.empty());
}

TEST_F(RunQuickViewSuite, TheRuntimeGetsExactlyItsArgumentVector)
{
    MakeRuntime();
    plat::headless::AnswerMessageBox(IDYES);
    plat::ProcessId id = 0;
    // No start file yet: the user asks to generate; the generate manager
    // runs until its generator is gone, then the runtime starts.
    EXPECT_EQ(RunQuickView(host, "-S \"file:///out/Demo/start.json\" -x \"a b\"", 1, &id), 1);
    EXPECT_EQ(host.routed, (std::vector<UINT>{32932}));
    EXPECT_EQ(host.generating, 0);
    int32_t code = -1;
    ASSERT_TRUE(plat::WaitProcess(id, code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(host.debugged, (std::vector<plat::ProcessId>{id}));
    const std::string install = (root / "bin").string();
    EXPECT_EQ(Argv(), (std::vector<std::string>{"-S", "file:///out/Demo/start.json", "-x", "a b", "-q", "4321", "-k",
                                                "srb", "-C", install, "-FJ", "/lib/lumetra14lib/framework/", "-CJ",
                                                "/lib/lumetra14lib/component/"}));

    // With the start file there, no question; a plain run hands nothing on.
    MakeStartFile();
    std::filesystem::remove(root / "bin" / "argv.txt");
    EXPECT_EQ(RunQuickView(host, "", 0, &id), 1);
    ASSERT_TRUE(plat::WaitProcess(id, code));
    EXPECT_EQ(host.debugged.size(), 1u);
    EXPECT_EQ(plat::headless::MessageBoxesShown().size(), 1u);
    ASSERT_FALSE(Argv().empty());
    EXPECT_EQ(Argv().front(), "-q");
}

}  // namespace LaunchTest
