// The applet host end to end, on the GTK back end of an X display: an
// application in a temporary folder whose form holds an "AppletComp"
// (applets.Greeter from the folder's own classes, two parameters in its
// Contents), a Static and two Buttons, opened by the host face as lumrun
// opens one. A click runs the form's script, which calls the applet's
// add(2, 3) and has the applet call the form's joined("a", "b") through
// LiveConnect; the script writes both into the Static. The applet's
// window lies over the component and follows it when the frame moves and
// when the form scrolls. With LUM_SHOT_DIR set, what the screen shows of
// the form is written there as applet_endtoend.png, and once scrolled as
// applet_endtoend_scrolled.png.
#include "Support/AppletVM.h"

#include "lumjavahost/Component/Cy_AppletComp.h"
#include "lumjavahost/Control/Cy_AppletRegistry.h"
#include "lumjavahost/Diag/Cy_AppletDiag.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include "lumcore/PlatformLib/Host/Cy_Host.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The application: the type definition, the definition and the form,
// with the compiled test applets copied into classes/.
std::string MakeApplication(const fs::path& folder)
{
    fs::create_directories(folder / "classes");
    fs::copy(fs::path(applet_test::AppletVM::Classes()) / "applets", folder / "classes" / "applets",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    WriteFile(folder / "td.xml",
              R"(<TypeDefinition><Services><Service prefixid="Base" type="form" url="./"/></Services><Components>
  <Component id="MainFrame" type="BIN" classname="MainFrame" module="lumwidgets"/>
  <Component id="ChildFrame" type="BIN" classname="ChildFrame" module="lumwidgets"/>
  <Component id="Form" type="BIN" classname="Form" module="lumwidgets"/>
  <Component id="Button" type="BIN" classname="Button" module="lumwidgets"/>
  <Component id="Static" type="BIN" classname="Static" module="lumwidgets"/>
  <Component id="AppletComp" type="BIN" classname="AppletComp" module="lumjavahost"/>
</Components></TypeDefinition>)");
    WriteFile(folder / "start.jadl",
              R"(<ADL version="1.0"><TypeDefinition url="td.xml"/>
<Application id="app"><Layout>
  <MainFrame id="mainframe" left="40" top="40" width="320" height="220" showtitlebar="false" showstatusbar="false">
    <ChildFrame id="work" formurl="Base::applet.jfdl"/>
  </MainFrame>
</Layout></Application></ADL>)");
    WriteFile(folder / "applet.jfdl",
              R"(<FDL version="2.0"><Form id="main"><Layout width="320" height="220">
  <AppletComp id="applet" left="10" top="10" width="200" height="110" code="applets.Greeter.class" codebase=")" +
                  (folder / "classes").string() + R"(">
    <Contents><Param name="greeting" value="Hello from Java"/><Param name="colour" value="green"/></Contents>
  </AppletComp>
  <Static id="st" left="10" top="130" width="300" height="30" text="waiting"/>
  <Button id="btnRun" left="10" top="170" width="100" height="28" text="Run" onclick="btnRun_onclick"/>
  <Button id="btnScroll" left="120" top="170" width="100" height="28" text="Scroll" onclick="btnScroll_onclick"/>
  <Static id="spacer" left="10" top="400" width="100" height="20" text=""/>
</Layout>
<Script type="vexlang4.0"><![CDATA[
  var sum = 0;
  function joined(a, b) { return a + "+" + b; }
  function btnRun_onclick(obj, e) {
    sum = applet.add(2, 3);
    st.text = sum + " " + applet.callForm("joined");
  }
  function btnScroll_onclick(obj, e) { this.vscrollbar.pos = 30; }
]]></Script></Form></FDL>)");
    return (folder / "start.jadl").string();
}

// The applet the application registered last.
Cy_AppletComp* RunningApplet()
{
    const std::vector<Cy_AppletRecord> records = Cy_AppletRegistry::Global().Snapshot();
    return records.empty() ? nullptr : dynamic_cast<Cy_AppletComp*>(records.back().component);
}

// What the screen shows of a rectangle, as a PNG (applets.Screen).
bool SaveScreen(const int rect[4], const std::string& path)
{
    JNIEnv* env = Cy_AppletJni::Env();
    jclass screen = env ? env->FindClass("applets/Screen") : nullptr;
    if (!screen) {
        if (env)
            env->ExceptionClear();
        return false;
    }
    jmethodID save = env->GetStaticMethodID(screen, "save", "(IIIILjava/lang/String;)Z");
    jstring file = env->NewStringUTF(path.c_str());
    const bool saved = save && env->CallStaticBooleanMethod(screen, save, rect[0], rect[1], rect[2] - rect[0],
                                                            rect[3] - rect[1], file) == JNI_TRUE;
    env->DeleteLocalRef(file);
    env->DeleteLocalRef(screen);
    return saved;
}

class AppletEndToEndDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* backend = std::getenv("LUM_WINDOW_BACKEND");
        if (!std::getenv("DISPLAY") || !backend || std::strcmp(backend, "gtk") != 0)
            GTEST_SKIP() << "needs the GTK back end on an X display";
        if (!fs::exists(fs::path(applet_test::AppletVM::Classes()) / "applets" / "Greeter.class"))
            GTEST_SKIP() << "no compiled test applets";
        m_folder = fs::temp_directory_path() /
                   ("applet-e2e-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        m_definition = MakeApplication(m_folder);
        lumhost::EngineOptions options;
        options.backend = lumhost::Backend::Gtk;
        options.dataFolder = (m_folder / "data").string();
        if (lumhost::Error error = lumhost::StartEngine(options))
            GTEST_SKIP() << "no engine: " << error.text;
        m_started = true;
    }
    void TearDown() override
    {
        if (m_started)
            lumhost::StopEngine();
        if (!m_folder.empty()) {
            std::error_code ignored;
            fs::remove_all(m_folder, ignored);
        }
    }

    std::string Read(lumhost::Application& app, const char* path)
    {
        std::string value;
        EXPECT_TRUE(app.Read(path, value)) << path;
        return value;
    }

    // The applet window's screen rectangle beside the component's.
    static void ExpectOverComponent(lumhost::Application& app, Cy_AppletComp& component)
    {
        int rect[4] = {};
        ASSERT_TRUE(app.ScreenRect("work.form.applet", rect));
        Cy_Window* window = component.GetAppletWindow();
        ASSERT_NE(window, nullptr);
        Cy_Rect shown;
        ASSERT_EQ(Cy_Window::GetWindowPos(window->GetWindowHandle(), shown), 0);
        EXPECT_EQ(shown.left, rect[0]);
        EXPECT_EQ(shown.top, rect[1]);
        EXPECT_EQ(shown.right - shown.left, rect[2] - rect[0]);
        EXPECT_EQ(shown.bottom - shown.top, rect[3] - rect[1]);
    }

    fs::path m_folder;
    std::string m_definition;
    bool m_started = false;
};

TEST_F(AppletEndToEndDisplay, TheFormAndItsAppletCallEachOther)
{
    lumhost::Application app;
    ASSERT_FALSE(app.Open(m_definition)) << app.FirstError().text;
    ASSERT_TRUE(app.WaitUntilSettled(30000));
    if (!Cy_AppletJni::Env())
        GTEST_SKIP() << "no Java runtime";
    Cy_AppletComp* component = RunningApplet();
    ASSERT_NE(component, nullptr) << CyAppletLoadTrace().GetString();
    EXPECT_TRUE(component->statusFlags & Cy_AppletComp::kFlagLoaded);
    ExpectOverComponent(app, *component);

    EXPECT_EQ(Read(app, "work.form.st.text"), "waiting");
    ASSERT_TRUE(app.Click("work.form.btnRun"));
    (void)app.Run(10000, [&] {
        std::string text;
        return app.Read("work.form.st.text", text) && text != "waiting";
    });
    EXPECT_EQ(Read(app, "work.form.sum"), "5");
    EXPECT_EQ(Read(app, "work.form.st.text"), "5 a+b");
    (void)app.Run(300);

    if (const char* folder = std::getenv("LUM_SHOT_DIR")) {
        int frame[4] = {};
        ASSERT_TRUE(app.ScreenRect("work.form", frame));
        EXPECT_TRUE(SaveScreen(frame, std::string(folder) + "/applet_endtoend.png"));
    }

    // The frame moves: the applet window goes with the component.
    ASSERT_TRUE(app.Write("mainframe.left", "90"));
    ASSERT_TRUE(app.Write("mainframe.top", "70"));
    (void)app.Run(500);
    ExpectOverComponent(app, *component);

    // The form scrolls by 30: the window keeps its size at the component's
    // new place (the part above the form is cut from its region).
    int before[4] = {};
    ASSERT_TRUE(app.ScreenRect("work.form.applet", before));
    ASSERT_TRUE(app.Click("work.form.btnScroll"));
    (void)app.Run(500);
    int after[4] = {};
    ASSERT_TRUE(app.ScreenRect("work.form.applet", after));
    EXPECT_EQ(after[1], before[1] - 30);
    ExpectOverComponent(app, *component);
    if (const char* folder = std::getenv("LUM_SHOT_DIR")) {
        int frame[4] = {};
        ASSERT_TRUE(app.ScreenRect("work.form", frame));
        EXPECT_TRUE(SaveScreen(frame, std::string(folder) + "/applet_endtoend_scrolled.png"));
    }
    app.Close();
}

}  // namespace
