// The runtime preview: the application definition it writes (to the byte,
// and well-formed), the names of its temporary file, created never over
// an existing one, the runtime's argument vector through a recording
// stand-in, the end posted once, the shutdown, and the stop timer.
#include "lumide/animation/core/AniPreviewState.h"
#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/core/RuntimePreview.h"

#include "tests/TiXmlLint.h"
#include "lumdesignkit/tests/TiRecordingWindow.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace RuntimePreviewTest {

using namespace lumide::animation;
namespace fs = std::filesystem;

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The definition the preview writes for the fixture application, with the
// trigger line of the animation.
std::string Expected(const std::string& mainFrameExtra, const std::string& trigger)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<ADL version=\"1.0\">\n"
           "  <TypeDefinition url=\"default_typedef.xml\"/>\n"
           "  <GlobalVariables url=\"globalvars.xml\"/>\n"
           "  <Application id=\"app\" codepage=\"utf-8\">\n"
           "    <Layout>\n"
           "      <MainFrame id=\"mainframe\" title=\"Orders\" width=\"640\" height=\"480\" "
           "onactivate=\"MainFrame_onactivate\" ondeactivate=\"MainFrame_ondeactivate\"" +
           mainFrameExtra +
           ">\n"
           "        <ChildFrame id=\"child\" showtitlebar=\"false\">\n"
           "          <Inner keep=\"1\"/>\n"
           "        </ChildFrame>\n"
           "      </MainFrame>\n"
           "    </Layout>\n"
           "  </Application>\n"
           "  <Script type=\"vexlang5.0\"><![CDATA[function MainFrame_ondeactivate(obj:MainFrame, e:ActivateEventInfo)\r\n"
           "{\r\n\texit();\r\n}\r\n"
           "function MainFrame_onactivate(obj:MainFrame, e:ActivateEventInfo)\r\n{\r\n\t" +
           trigger + "\r\n}\r\n]]></Script>\n</ADL>\n";
}

struct Active {
    Active()
        : doc(new Cy_XmlDoc())
    {
        EXPECT_TRUE(doc->LoadXML(Read(fs::path(LUM_IDE_FIXTURES) / "animation" / "preview.jadl").c_str(), -1));
    }
    std::string Built(const char* name, const char* target, bool move)
    {
        Cy_ObjectPtrT<Cy_XmlDoc> built = BuildPreviewDocument(doc->GetRootNode(), name, target, move);
        if (!built)
            return "<null>";
        Cy_XString text;
        EXPECT_EQ(SaveDOM(built.Get(), text), 1);
        EXPECT_EQ(TiXmlLintText(text.GetString()), 0);
        return text.GetString();
    }
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

TEST(RuntimePreviewDocument, TheDefinitionToTheByte)
{
    Active active;
    EXPECT_EQ(active.Built("ani1", "Button00", true),
              Expected(" style=\"moveeffect:ani1;\"", "Button00.move(300, 200);"));
    EXPECT_EQ(active.Built("ani2", "Button00", false), Expected("", "ani2.run(Button00);"));
    // A move without a target moves the main frame itself.
    EXPECT_EQ(active.Built("ani1", "", true), Expected(" style=\"moveeffect:ani1;\"", "obj.move(300, 200);"));
}

TEST(RuntimePreviewDocument, MissingPartsWriteNothing)
{
    for (const char* text : {"<ADL><TypeDefinition/></ADL>", "<ADL><Application/></ADL>",
                             "<ADL><Application><Layout/></Application></ADL>",
                             "<ADL><Application><MainFrames><MainFrame/></MainFrames></Application></ADL>"}) {
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        ASSERT_TRUE(doc->LoadXML(text, -1));
        EXPECT_EQ(BuildPreviewDocument(doc->GetRootNode(), "a", "", true).Get(), nullptr) << text;
    }
    // Element names are found without regard to case.
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    ASSERT_TRUE(doc->LoadXML("<ADL><application><LAYOUT><mainframe/></LAYOUT></application></ADL>", -1));
    EXPECT_NE(BuildPreviewDocument(doc->GetRootNode(), "a", "", true).Get(), nullptr);
}

class RuntimePreviewFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("lumide-preview-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "w" / "my.app");
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string At(const std::string& relative) const { return (folder / relative).string(); }
    fs::path folder;
};

TEST_F(RuntimePreviewFiles, NamesAndTheirCreation)
{
    EXPECT_EQ(std::string(MakePreviewFileName(At("w/default.jadl").c_str()).GetString()), At("w/default_PREV0.jadl"));
    EXPECT_EQ(std::string(MakePreviewFileName(At("w/my.app/default").c_str()).GetString()),
              At("w/my.app/default_PREV0"));

    AnimationHost host;
    {
        RuntimePreview first(host);
        ASSERT_EQ(first.WritePreviewFile(At("w/default.jadl").c_str(), "<ADL/>"), 1);
        EXPECT_EQ(std::string(first.GetPreviewPath().GetString()), At("w/default_PREV0.jadl"));
        EXPECT_EQ(Read(At("w/default_PREV0.jadl")), "<ADL/>");
        EXPECT_EQ(std::string(MakePreviewFileName(At("w/default.jadl").c_str()).GetString()),
                  At("w/default_PREV1.jadl"));
        // A second preview never writes over the first one's file.
        RuntimePreview second(host);
        ASSERT_EQ(second.WritePreviewFile(At("w/default.jadl").c_str(), "<B/>"), 1);
        EXPECT_EQ(std::string(second.GetPreviewPath().GetString()), At("w/default_PREV1.jadl"));
        EXPECT_EQ(Read(At("w/default_PREV0.jadl")), "<ADL/>");
        first.Shutdown();
        EXPECT_FALSE(fs::exists(At("w/default_PREV0.jadl")));
        EXPECT_EQ(std::string(MakePreviewFileName(At("w/default.jadl").c_str()).GetString()),
                  At("w/default_PREV0.jadl"));
    }
    // The IDE's end with previews running removes their files.
    EXPECT_FALSE(fs::exists(At("w/default_PREV1.jadl")));

    // A file a crash left, even a link, is only skipped.
    fs::create_symlink(At("w/elsewhere"), At("w/default_PREV0.jadl"));
    RuntimePreview third(host);
    ASSERT_EQ(third.WritePreviewFile(At("w/default.jadl").c_str(), "<C/>"), 1);
    EXPECT_EQ(std::string(third.GetPreviewPath().GetString()), At("w/default_PREV1.jadl"));
    EXPECT_FALSE(fs::exists(At("w/elsewhere")));
    EXPECT_EQ(third.WritePreviewFile("", "<C/>"), 0);
    EXPECT_EQ(third.WritePreviewFile(At("nosuchfolder/default.jadl").c_str(), "<C/>"), 0);
}

TEST(RuntimePreviewTimer, FormAndRuntimeStopTimers)
{
    EXPECT_EQ(StopTimerMs(kPreviewForm, 1000), 1500u);
    EXPECT_EQ(StopTimerMs(kPreviewGlobal, 1000), 2500u);
    EXPECT_EQ(StopTimerMs(kPreviewForm, 999.9), 1499u);
    EXPECT_EQ(StopTimerMs(kPreviewGlobal, 0), 1500u);
}

// The active application as the main frame hands it over, an install
// folder whose runtime is the recording stand-in.
struct LaunchHost : AnimationHost {
    CTiObject* item = nullptr;
    std::string path, install, library = "/lib/";
    CTiObject* ActiveApplicationItem() override { return item; }
    Cy_XString ActiveApplicationPath() override { return path.c_str(); }
    Cy_XString InstallFolder() override { return install.c_str(); }
    Cy_XString LibraryFolder() override { return library.c_str(); }
    int64_t ReportNumber() override { return 4242; }
};

bool PumpUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A generator stand-in: records its arguments, keeps a copy of the
// definition it was given and writes the start file where the generator
// does (-O folder, -P project), exiting with the given status.
void WriteGenerator(const fs::path& install, int status)
{
    const fs::path program = install / "lumemit";
    fs::remove(program);
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/lumemit.args\"\n"
                  "cp \"$2\" \"$(dirname \"$0\")/given.jadl\"\n"
                  "mkdir -p \"$4/$6\" && echo '{}' > \"$4/$6/start.json\"\nexit "
               << status << "\n";
    }
    fs::permissions(program, fs::perms::owner_all);
}

TEST_F(RuntimePreviewFiles, LaunchAndItsEnd)
{
    fs::create_directories(folder / "install");
    fs::copy_file(LUM_ARGV_RECORDER, folder / "install" / "lumetra");
    WriteGenerator(folder / "install", 0);
    Active active;
    fs::copy_file(fs::path(LUM_IDE_FIXTURES) / "animation" / "preview.jadl", At("w/default.jadl"));
    CTiObject item(active.doc->GetRootNode(), nullptr, nullptr, "default.jadl", 21, nullptr, 0);
    LaunchHost host;
    host.item = &item;
    host.path = At("w/default.jadl");
    host.install = At("install");

    Cy_ObjectPtrT<Cy_MoveAnimation> move(new Cy_MoveAnimation);
    move->SetName("gmove");
    move->OnCreated();
    ASSERT_EQ(move->SetProperty(Cy_XString("targetcomp"), Cy_Variant(Cy_XString("Button00"))), 0);

    TiRecordingWindow owner({WM_ANIPREVIEW_ENDED});
    RuntimePreview preview(host);
    ASSERT_EQ(preview.RunInRuntime(move.Get(), owner.Handle()), 1);
    const std::string written = At("w/default_PREV0.jadl");
    EXPECT_EQ(std::string(preview.GetPreviewPath().GetString()), written);
    EXPECT_EQ(Read(written), active.Built("gmove", "Button00", true));

    ASSERT_TRUE(PumpUntil([&] { return !owner.m_log.empty(); }));
    const std::string recorded = Read(At("install/lumetra.argv"));
    std::vector<std::string> args;
    for (size_t at = 0; at < recorded.size();) {
        const size_t end = recorded.find('\0', at);
        args.push_back(recorded.substr(at, end - at));
        at = end + 1;
    }
    // The runtime reads start files: the written definition was generated
    // first into the preview's own folder, and the runtime started on it.
    const std::string generated = preview.GetGeneratedFolder();
    ASSERT_FALSE(generated.empty());
    EXPECT_EQ(Read(At("install/lumemit.args")),
              "-A\n" + written + "\n-O\n" + generated + "\n-P\npreview\n-B\n/lib/\n");
    EXPECT_EQ(Read(At("install/given.jadl")), Read(written));
    EXPECT_EQ(args, (std::vector<std::string>{"-S", "file://" + generated + "/preview/start.json", "-q", "4242", "-k",
                                              "srb", "-C", At("install"), "-FJ", "/lib/framework/", "-CJ",
                                              "/lib/component/"}));
    EXPECT_EQ(std::string(preview.GetCommandText().GetString()).rfind(At("install/lumetra") + " -S file://", 0), 0u);
    // The end is posted once.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    ASSERT_TRUE(PumpUntil([] { return true; }));
    EXPECT_EQ(owner.Sequence(), "5027");
    preview.Shutdown();
    EXPECT_FALSE(fs::exists(written));
    EXPECT_FALSE(fs::exists(generated));
    EXPECT_FALSE(preview.IsRunning());

    // A runtime that has not ended by itself is ended by the stop, and
    // the stop posts nothing.
    fs::remove(folder / "install" / "lumetra");
    {
        std::ofstream script(folder / "install" / "lumetra");
        script << "#!/bin/sh\nexec sleep 30\n";
    }
    fs::permissions(folder / "install" / "lumetra", fs::perms::owner_all);
    owner.m_log.clear();
    ASSERT_EQ(preview.RunInRuntime(move.Get(), owner.Handle()), 1);
    EXPECT_TRUE(preview.IsRunning());
    const plat::ProcessId running = preview.GetProcessId();
    EXPECT_TRUE(plat::IsProcessRunning(running));
    preview.Shutdown();
    EXPECT_FALSE(plat::IsProcessRunning(running));
    EXPECT_FALSE(fs::exists(written));
    ASSERT_TRUE(PumpUntil([] { return true; }));
    EXPECT_TRUE(owner.m_log.empty());

    // A generator that fails: nothing starts and its folder is gone.
    WriteGenerator(folder / "install", 1);
    EXPECT_EQ(preview.RunInRuntime(move.Get(), owner.Handle()), 0);
    EXPECT_FALSE(preview.IsRunning());
    EXPECT_TRUE(preview.GetGeneratedFolder().empty());
    preview.Shutdown();
    EXPECT_FALSE(fs::exists(written));
    WriteGenerator(folder / "install", 0);

    // No runtime beside the IDE: nothing runs, the file goes at the stop.
    fs::remove(folder / "install" / "lumetra");
    EXPECT_EQ(preview.RunInRuntime(move.Get(), owner.Handle()), 0);
    preview.Shutdown();
    EXPECT_FALSE(fs::exists(written));
    // No active application: nothing written.
    host.item = nullptr;
    EXPECT_EQ(preview.RunInRuntime(move.Get(), owner.Handle()), 0);
    EXPECT_FALSE(fs::exists(written));
}

// A runtime standing in the install folder: the given program over the
// preview's arguments, headless, with the test fonts.
void WriteRuntime(const fs::path& install, const std::string& command)
{
    fs::remove(install / "lumetra");
    {
        std::ofstream script(install / "lumetra");
        script << "#!/bin/sh\nexport XDG_DATA_HOME='" << (install / "data").string() << "'\n"
               << "export FONTCONFIG_FILE='" << fs::absolute(LUM_FONT_CONFIG).string() << "'\n"
               << "exec " << command << " --backend headless \"$@\"\n";
    }
    fs::permissions(install / "lumetra", fs::perms::owner_all);
}

// A global animation of the orders sample previewed through the real
// generator and runtime (the runtime's test driver, which writes the
// main window's picture): the definition written and generated, the
// animation read from the global-variables file and played on the main
// frame (its end state in the picture), and nothing left behind.
TEST_F(RuntimePreviewFiles, AGlobalAnimationPlaysInTheRealRuntime)
{
    if (std::string(plat::CurrentWindowBackend().Name()) != "headless")
        GTEST_SKIP() << "the picture is the headless runtime's";
    fs::copy(LUM_ORDERS_APP, folder / "orders", fs::copy_options::recursive);
    fs::copy_file(fs::path(LUM_IDE_FIXTURES) / "animation" / "globals.xml", folder / "orders" / "globals.xml",
                  fs::copy_options::overwrite_existing);
    const fs::path install = folder / "install";
    fs::create_directories(install / "data");
    fs::create_symlink(fs::absolute(LUM_EMIT_PROGRAM), install / "lumemit");
    const std::string png = At("preview.png");
    WriteRuntime(install, "'" + fs::absolute(LUMETRA_DRIVER).string() + "' --png '" + png + "' --");

    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    ASSERT_TRUE(doc->LoadXML(Read(folder / "orders" / "start.jadl").c_str(), -1));
    CTiObject item(doc->GetRootNode(), nullptr, nullptr, "start.jadl", 21, nullptr, 0);
    LaunchHost host;
    host.item = &item;
    host.path = At("orders/start.jadl");
    host.install = install.string();
    host.library = fs::absolute(LUM_FIRST_LIBRARY).string() + "/";

    Cy_ObjectPtrT<Cy_PropertyAnimation> status(new Cy_PropertyAnimation);
    status->SetName("gstatus");
    status->OnCreated();
    ASSERT_EQ(status->SetProperty(Cy_XString("targetcomp"), Cy_Variant(Cy_XString("mainframe"))), 0);

    TiRecordingWindow owner({WM_ANIPREVIEW_ENDED});
    RuntimePreview preview(host);
    ASSERT_EQ(preview.RunInRuntime(status.Get(), owner.Handle()), 1);
    const std::string written = At("orders/start_PREV0.jadl");
    const std::string generated = preview.GetGeneratedFolder();
    EXPECT_TRUE(fs::exists(written));
    EXPECT_EQ(Read(fs::path(generated) / "preview" / "globals.xml"), Read(folder / "orders" / "globals.xml"));
    // The picture once it has settled: the animation set the status text.
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(png) && fs::file_size(png) > 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const fs::path reference = fs::path(LUM_IDE_FIXTURES) / ".." / "animation" / "expected" / "runtime-preview.png";
    if (std::getenv("LUMIDE_UPDATE_PICTURES"))
        fs::copy_file(png, reference, fs::copy_options::overwrite_existing);
    EXPECT_TRUE(Read(png) == Read(reference)) << png << " differs from " << reference;
    // Headless nothing deactivates the runtime's main frame, so its exit
    // never runs: the runtime plays on until the stop ends it, and the stop
    // leaves nothing behind.
    const plat::ProcessId running = preview.GetProcessId();
    EXPECT_TRUE(plat::IsProcessRunning(running));
    preview.Shutdown();
    EXPECT_FALSE(plat::IsProcessRunning(running));
    EXPECT_FALSE(fs::exists(written));
    EXPECT_FALSE(fs::exists(generated));
    ASSERT_TRUE(PumpUntil([] { return true; }));
    EXPECT_TRUE(owner.m_log.empty());
}

}  // namespace RuntimePreviewTest
