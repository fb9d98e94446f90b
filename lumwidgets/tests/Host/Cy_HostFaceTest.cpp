// The host face over a real application of this library's components: a
// start and a stop leave nothing behind and a second start works; paths
// read and write properties and form variables; input given through the
// back end reaches the form's script; pictures and figures come from the
// settled start; errors come back as values of their kind.
#include "lumcore/PlatformLib/Host/Cy_Host.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WindowBackend.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr char kDefinition[] = R"(<ADL version="1.0"><TypeDefinition url="td.xml"/>
<Application id="app"><Layout>
  <MainFrame id="mainframe" left="0" top="0" width="320" height="200" showtitlebar="false" showstatusbar="false">
    <ChildFrame id="work" formurl="Base::main.jfdl"/>
  </MainFrame>
</Layout></Application></ADL>)";

constexpr char kTypeDefinition[] = R"(<TypeDefinition><Services>
  <Service prefixid="Base" type="form" url="./"/>
</Services><Components>
  <Component id="MainFrame" type="BIN" classname="MainFrame" module="lumwidgets"/>
  <Component id="ChildFrame" type="BIN" classname="ChildFrame" module="lumwidgets"/>
  <Component id="Form" type="BIN" classname="Form" module="lumwidgets"/>
  <Component id="Button" type="BIN" classname="Button" module="lumwidgets"/>
  <Component id="Edit" type="BIN" classname="Edit" module="lumwidgets"/>
  <Component id="TabFrame" type="BIN" classname="TabFrame" module="lumwidgets"/>
  <Component id="TabFramePage" type="BIN" classname="TabFramePage" module="lumwidgets"/>
</Components></TypeDefinition>)";

// The form of kDefinition, on each of two pages of a tab frame.
constexpr char kTabsDefinition[] = R"(<ADL version="1.0"><TypeDefinition url="td.xml"/>
<Application id="app"><Layout>
  <MainFrame id="mainframe" left="0" top="0" width="320" height="200" showtitlebar="false" showstatusbar="false">
    <TabFrame id="tabs"><TabFramePages>
      <TabFramePage id="pgOne" formurl="Base::main.jfdl" titletext="One"/>
      <TabFramePage id="pgTwo" formurl="Base::main.jfdl" titletext="Two"/>
    </TabFramePages></TabFrame>
  </MainFrame>
</Layout></Application></ADL>)";

constexpr char kForm[] = R"(<FDL version="2.0"><Form id="main" onload="main_onload">
<Layout width="320" height="200">
  <Button id="btnCount" left="10" top="10" width="100" height="28" text="Count" onclick="btnCount_onclick"/>
  <Edit id="edName" left="10" top="50" width="150" height="24" font="antialias 9 DejaVu Sans" color="#000000"/>
</Layout>
<Script type="vexlang4.0"><![CDATA[
  var loaded = 0;
  var clicks = 0;
  var builtins = "";
  function main_onload(obj, e) { loaded = 1; builtins = Math.floor(2.5) + "/" + new Date(2026, 0, 2).getFullYear(); }
  function btnCount_onclick(obj, e) { clicks++; }
]]></Script></Form></FDL>)";

class HostFace : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        char pattern[] = "/tmp/lum-hostface-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        Write("start.jadl", kDefinition);
        Write("td.xml", kTypeDefinition);
        Write("main.jfdl", kForm);
        options.dataFolder = folder + "/data";
    }
    void TearDown() override
    {
        lumhost::StopEngine();
        plat::headless::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void Write(const std::string& name, const std::string& text)
    {
        std::ofstream(folder + "/" + name) << text;
    }
    // Opened and settled, or a failure.
    void Open(lumhost::Application& app)
    {
        const lumhost::Error error = app.Open(folder + "/start.jadl", plat::ModuleFolder());
        ASSERT_FALSE(error) << error.text;
        ASSERT_TRUE(app.WaitUntilSettled(20000));
    }
    std::string Read(lumhost::Application& app, const std::string& path)
    {
        std::string value;
        return app.Read(path, value) ? value : "<nothing>";
    }

    std::string folder;
    lumhost::EngineOptions options;
};

TEST_F(HostFace, StartsTwiceAndLeavesNothingBehind)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_FALSE(lumhost::StartEngine(options));
        EXPECT_TRUE(lumhost::IsEngineStarted());
        {
            lumhost::Application app;
            Open(app);
            EXPECT_EQ(Read(app, "work.form.loaded"), "1");
            EXPECT_EQ(app.WindowIds(), std::vector<std::string>{"mainframe"});
            EXPECT_EQ(CyGetApp()->GetPlatformGlobalCount(), 1);
        }
        EXPECT_EQ(CyGetApp()->GetPlatformGlobalCount(), 0);
        lumhost::StopEngine();
        EXPECT_FALSE(lumhost::IsEngineStarted());
        EXPECT_FALSE(CyGetApp()->IsManagersStarted());
    }
    // The back end stays the process's: asking for another fails.
    ASSERT_FALSE(lumhost::StartEngine(options));
    lumhost::EngineOptions gtk = options;
    gtk.backend = lumhost::Backend::Gtk;
    const lumhost::Error other = lumhost::StartEngine(gtk);
    EXPECT_EQ(other.kind, lumhost::ErrorKind::Failed);
    EXPECT_EQ(other.text, "the engine already runs on the headless window back end");
}

TEST_F(HostFace, PathsInputPicturesAndFigures)
{
    ASSERT_FALSE(lumhost::StartEngine(options));
    lumhost::Application app;
    Open(app);

    // Paths: a frame, its form, a component, a property or a variable.
    EXPECT_EQ(Read(app, "work.form.btnCount.text"), "Count");
    EXPECT_EQ(Read(app, "work.form"), "main");
    EXPECT_EQ(Read(app, "work.form.clicks"), "0");
    // A form's script inside the frames reaches the script language's own
    // global objects.
    EXPECT_EQ(Read(app, "work.form.builtins"), "2/2026");
    for (const char* nothing : {"", "nowhere.form", "work.form.nobody.text", "work..form", "work.form.btnCount.x.y"})
        EXPECT_EQ(Read(app, nothing), "<nothing>") << nothing;
    EXPECT_TRUE(app.Write("work.form.btnCount.text", "Counted"));
    EXPECT_EQ(Read(app, "work.form.btnCount.text"), "Counted");
    EXPECT_FALSE(app.Write("work.form.nobody.text", "x"));

    // Input goes in through the back end and reaches the script.
    int rect[4];
    ASSERT_TRUE(app.ScreenRect("work.form.btnCount", rect));
    EXPECT_EQ(rect[2] - rect[0], 100);
    EXPECT_EQ(rect[3] - rect[1], 28);
    ASSERT_TRUE(app.Click("work.form.btnCount"));
    ASSERT_TRUE(app.Click("work.form.btnCount", 5, 5));
    EXPECT_EQ(app.Run(5000, [&] { return Read(app, "work.form.clicks") == "2"; }), lumhost::RunEnd::ConditionHeld);
    ASSERT_TRUE(app.Click("work.form.edName"));
    (void)app.Run(100);
    ASSERT_TRUE(app.Type("Ab"));
    ASSERT_TRUE(app.Key(0x08));  // backspace
    ASSERT_TRUE(app.Type("c"));
    EXPECT_EQ(app.Run(5000, [&] { return Read(app, "work.form.edName.text") == "Ac"; }), lumhost::RunEnd::ConditionHeld)
        << Read(app, "work.form.edName.text");
    EXPECT_FALSE(app.Click("work.form.nobody"));
    EXPECT_FALSE(app.Key(0));

    // A picture of the one window, and the figures of the start.
    std::vector<std::string> written;
    ASSERT_FALSE(app.WritePngs(folder + "/shots", &written));
    ASSERT_EQ(written, std::vector<std::string>{folder + "/shots/mainframe.png"});
    EXPECT_GT(std::filesystem::file_size(written.front()), 100u);
    const lumhost::Stats stats = app.GetStats();
    EXPECT_GE(stats.firstPaintMs, 0);
    EXPECT_EQ(stats.forms, 1);
    EXPECT_EQ(stats.components, 2);
    EXPECT_GT(stats.peakResidentKb, 0);

    // A run with a limit ends with it.
    EXPECT_EQ(app.Run(50), lumhost::RunEnd::TimedOut);
    app.Close();
    EXPECT_FALSE(app.IsOpen());
    EXPECT_EQ(app.Run(50), lumhost::RunEnd::Closed);
}

// Closing the main frame's window, as the desktop asks it to, ends the
// loop: Run answers Closed and the application is closed.
TEST_F(HostFace, PathsReachTheFormsOfATabFramesPages)
{
    Write("tabs.jadl", kTabsDefinition);
    ASSERT_FALSE(lumhost::StartEngine(options));
    lumhost::Application app;
    const lumhost::Error error = app.Open(folder + "/tabs.jadl", plat::ModuleFolder());
    ASSERT_FALSE(error) << error.text;
    // Settled means every page's form has loaded.
    ASSERT_TRUE(app.WaitUntilSettled(20000));
    for (const char* path : {"pgOne.form.loaded", "pgTwo.form.loaded", "tabs.pgTwo.form.loaded"})
        EXPECT_EQ(Read(app, path), "1") << path;
    EXPECT_EQ(Read(app, "tabs.pgOne.form.btnCount.text"), "Count");
    EXPECT_EQ(Read(app, "tabs.pgThree.form.loaded"), "<nothing>");
}

TEST_F(HostFace, TheLoopEndsWhenTheMainFrameCloses)
{
    ASSERT_FALSE(lumhost::StartEngine(options));
    lumhost::Application app;
    Open(app);
    ASSERT_EQ(CyGetApp()->GetPlatformGlobalCount(), 1);
    Cy_FrameBase* main = CyGetApp()->GetPlatformGlobalAt(0)->GetApplication()->GetMainFrame();
    ASSERT_TRUE(main && main->GetFormWindow());
    plat::window_input::CloseRequested(main->GetFormWindow()->GetWindowHandle());
    EXPECT_EQ(app.Run(10000), lumhost::RunEnd::Closed);
    EXPECT_FALSE(app.IsOpen());
}

TEST_F(HostFace, ErrorsComeBackAsValuesOfTheirKind)
{
    lumhost::Application app;
    EXPECT_EQ(app.Open(folder + "/start.jadl").kind, lumhost::ErrorKind::Failed);  // not started
    ASSERT_FALSE(lumhost::StartEngine(options));
    struct Row {
        std::string definition;
        lumhost::ErrorKind kind;
    } rows[] = {
        {"", lumhost::ErrorKind::Refused},
        {folder + "/none.jadl", lumhost::ErrorKind::NotFound},
        {"file://" + folder + "/none.jadl", lumhost::ErrorKind::NotFound},
        {"gopher://example.com/start.jadl", lumhost::ErrorKind::Refused},
        {"https:///start.jadl", lumhost::ErrorKind::Refused},
        {"file://relative/start.jadl", lumhost::ErrorKind::Refused},
    };
    for (const Row& row : rows) {
        const lumhost::Error error = app.Open(row.definition, plat::ModuleFolder());
        EXPECT_EQ(error.kind, row.kind) << row.definition << ": " << error.text;
        EXPECT_FALSE(error.text.empty());
        EXPECT_FALSE(app.IsOpen());
    }
    // A form whose script does not compile.
    Write("main.jfdl", R"(<FDL version="2.0"><Form id="main"><Layout/>
<Script type="vexlang4.0"><![CDATA[ function f( { ]]></Script></Form></FDL>)");
    lumhost::Error error = app.Open(folder + "/start.jadl", plat::ModuleFolder());
    if (!error)
        (void)app.WaitUntilSettled(20000), error = app.FirstError();
    EXPECT_EQ(error.kind, lumhost::ErrorKind::ScriptError) << error.text;
    app.Close();
    EXPECT_EQ(CyGetApp()->GetPlatformGlobalCount(), 0);
}

// On the GTK back end (an X display, LUM_WINDOW_BACKEND=gtk): a settled
// start, and so its first-paint figure, has its windows on the screen as
// they were painted last, with no serving of the display in between. The
// form repaints on every tick of a fast timer, so the settling round has
// always just painted. The screen is read through GDK as the back end
// already loaded it.
constexpr char kTickingForm[] = R"(<FDL version="2.0"><Form id="main" onload="main_onload" ontimer="main_ontimer">
<Layout width="320" height="200">
  <Button id="btnCount" left="10" top="10" width="100" height="28" text="0"/>
</Layout>
<Script type="vexlang4.0"><![CDATA[
  var ticks = 0;
  function main_onload(obj, e) { this.setTimer(1, 1); }
  function main_ontimer(obj, e) { ticks++; btnCount.text = "" + ticks; }
]]></Script></Form></FDL>)";

class HostFacePaint : public HostFace {};

TEST_F(HostFacePaint, TheSettledStartIsOnTheScreen)
{
    const char* backend = std::getenv("LUM_WINDOW_BACKEND");
    if (!backend || std::string(backend) != "gtk" || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs the GTK back end on a display";
    options.backend = lumhost::Backend::Gtk;
    Write("main.jfdl", kTickingForm);
    ASSERT_FALSE(lumhost::StartEngine(options));
    lumhost::Application app;
    Open(app);
    EXPECT_GE(app.GetStats().firstPaintMs, 0);
    EXPECT_NE(Read(app, "work.form.ticks"), "0") << "the timer ticks";
    Cy_FrameBase* main = CyGetApp()->GetPlatformGlobalAt(0)->GetApplication()->GetMainFrame();
    ASSERT_TRUE(main && main->GetFormWindow());
    HWND hwnd = main->GetFormWindow()->GetWindowHandle();

    void* gdk = dlopen("libgdk-3.so.0", RTLD_NOW | RTLD_NOLOAD);
    void* pixbufs = dlopen("libgdk_pixbuf-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    void* objects = dlopen("libgobject-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_TRUE(gdk && pixbufs && objects) << "the GTK back end is loaded";
    auto root = reinterpret_cast<void* (*)()>(dlsym(gdk, "gdk_get_default_root_window"));
    auto shoot = reinterpret_cast<void* (*)(void*, int, int, int, int)>(dlsym(gdk, "gdk_pixbuf_get_from_window"));
    auto pixelsOf = reinterpret_cast<unsigned char* (*)(void*)>(dlsym(pixbufs, "gdk_pixbuf_get_pixels"));
    auto strideOf = reinterpret_cast<int (*)(void*)>(dlsym(pixbufs, "gdk_pixbuf_get_rowstride"));
    auto channelsOf = reinterpret_cast<int (*)(void*)>(dlsym(pixbufs, "gdk_pixbuf_get_n_channels"));
    auto unref = reinterpret_cast<void (*)(void*)>(dlsym(objects, "g_object_unref"));
    ASSERT_TRUE(root && shoot && pixelsOf && strideOf && channelsOf && unref);

    RECT place{};
    ASSERT_TRUE(GetWindowRect(hwnd, &place));
    // The screen first, before anything else can serve the display.
    void* shot = shoot(root(), place.left, place.top, place.right - place.left, place.bottom - place.top);
    ASSERT_TRUE(shot);
    plat::WindowPixels painted;
    ASSERT_TRUE(plat::ReadPresentedPixels(hwnd, &painted));
    ASSERT_EQ(painted.width, place.right - place.left);
    ASSERT_EQ(painted.height, place.bottom - place.top);
    int wrong = 0;
    for (int y = 0; y < painted.height; ++y)
        for (int x = 0; x < painted.width; ++x) {
            const unsigned char* s = pixelsOf(shot) + y * strideOf(shot) + x * channelsOf(shot);
            const uint8_t* p = &painted.bgra[(size_t(y) * painted.width + x) * 4];
            wrong += s[0] != p[2] || s[1] != p[1] || s[2] != p[0];
        }
    unref(shot);
    EXPECT_EQ(wrong, 0);
}

}  // namespace
