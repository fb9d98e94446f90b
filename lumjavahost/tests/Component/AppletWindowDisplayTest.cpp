// The applet window with a running applet on an X display: the applet's
// frame shows at the component's place in the form's window, goes along
// when the component moves and is cut where the form scrolled it away. The screen is written as a PNG to look
// at. Needs the GTK back end on X11 and a Java runtime.
#include "tests/Component/AppletPlacementScene.h"

#include "Support/AppletVM.h"

#include "lumjavahost/Control/Cy_AppletRegistry.h"
#include "lumjavahost/Diag/Cy_AppletDiag.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

using namespace applet_place_test;

namespace {

constexpr uint32_t kClockBlue = 0xFF2060C0;

// The screen as the X server composes it, read through java.awt.Robot: the
// window layer's own read-back of a window leaves out the frame's X
// window inside it.
class ScreenReader {
public:
    explicit ScreenReader(JNIEnv* env) : m_env(env)
    {
        jclass type = env->FindClass("java/awt/Robot");
        jmethodID make = type ? env->GetMethodID(type, "<init>", "()V") : nullptr;
        m_robot = make ? env->NewObject(type, make) : nullptr;
        m_pixel = type ? env->GetMethodID(type, "getPixelColor", "(II)Ljava/awt/Color;") : nullptr;
        m_capture = type ? env->GetMethodID(type, "createScreenCapture",
                                            "(Ljava/awt/Rectangle;)Ljava/awt/image/BufferedImage;")
                         : nullptr;
        if (env->ExceptionCheck())
            env->ExceptionClear();
    }

    // 0xAARRGGBB of the screen pixel; 0 when it cannot be read.
    uint32_t Pixel(int x, int y)
    {
        if (!m_robot || !m_pixel)
            return 0;
        jobject colour = m_env->CallObjectMethod(m_robot, m_pixel, jint(x), jint(y));
        if (!colour)
            return 0;
        jclass type = m_env->GetObjectClass(colour);
        const jint rgb = m_env->CallIntMethod(colour, m_env->GetMethodID(type, "getRGB", "()I"));
        m_env->DeleteLocalRef(type);
        m_env->DeleteLocalRef(colour);
        return uint32_t(rgb);
    }

    // The screen rectangle written as a PNG file.
    bool Save(const Cy_Rect& at, const char* path)
    {
        if (!m_robot || !m_capture)
            return false;
        jclass rectangle = m_env->FindClass("java/awt/Rectangle");
        jobject area = m_env->NewObject(rectangle, m_env->GetMethodID(rectangle, "<init>", "(IIII)V"), jint(at.left),
                                        jint(at.top), jint(at.Width()), jint(at.Height()));
        jobject image = m_env->CallObjectMethod(m_robot, m_capture, area);
        jclass fileType = m_env->FindClass("java/io/File");
        jstring name = m_env->NewStringUTF(path);
        jobject file =
            m_env->NewObject(fileType, m_env->GetMethodID(fileType, "<init>", "(Ljava/lang/String;)V"), name);
        jclass io = m_env->FindClass("javax/imageio/ImageIO");
        jmethodID write =
            m_env->GetStaticMethodID(io, "write", "(Ljava/awt/image/RenderedImage;Ljava/lang/String;Ljava/io/File;)Z");
        jstring format = m_env->NewStringUTF("png");
        const bool written = image && m_env->CallStaticBooleanMethod(io, write, image, format, file) == JNI_TRUE;
        if (m_env->ExceptionCheck())
            m_env->ExceptionClear();
        for (jobject local :
             {jobject(rectangle), area, image, jobject(fileType), jobject(name), file, jobject(io), jobject(format)})
            m_env->DeleteLocalRef(local);
        return written;
    }

private:
    JNIEnv* m_env;
    jobject m_robot = nullptr;
    jmethodID m_pixel = nullptr;
    jmethodID m_capture = nullptr;
};

class AppletWindowDisplay : public AppletPlacementScene {
protected:
    // Waits up to five seconds for the screen to show colour at x, y of
    // the form's window.
    // The X server applies moves and shapes when it gets to them: a pixel
    // is watched for a while, not read once.
    bool ShowsWithin(ScreenReader& screen, int x, int y, uint32_t colour) { return Within(screen, x, y, colour, true); }
    bool ClearsWithin(ScreenReader& screen, int x, int y, uint32_t colour)
    {
        return Within(screen, x, y, colour, false);
    }
    bool Within(ScreenReader& screen, int x, int y, uint32_t colour, bool shows)
    {
        Cy_Point at(x, y);
        (void)Window()->ClientToScreen(at);
        for (int i = 0; i < 100; ++i) {
            Serve();
            if ((screen.Pixel(at.x, at.y) == colour) == shows)
                return true;
        }
        return false;
    }

    // Runs the window's messages for 50 ms the way a message loop does:
    // GTK hands its events (the window's repaints among them) to a thread
    // that waits for its messages, not to one that only looks.
    void Serve()
    {
        constexpr UINT_PTR kTick = 0x5e7e;
        HWND hwnd = Window()->GetWindowHandle();
        (void)SetTimer(hwnd, kTick, 50, nullptr);
        MSG msg{};
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kTick)
                break;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        (void)KillTimer(hwnd, kTick);
    }

    // The form's window on the screen.
    Cy_Rect OnScreen()
    {
        Cy_Point at(0, 0);
        (void)Window()->ClientToScreen(at);
        return Cy_Rect(at.x, at.y, at.x + kWidth, at.y + kHeight);
    }
};

}  // namespace

TEST_F(AppletWindowDisplay, TheFrameShowsAtTheComponentFollowsItAndIsCutWithIt)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0 || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display: an applet cannot be made";
    const std::filesystem::path classes(applet_test::AppletVM::Classes());
    if (!std::filesystem::exists(classes / "applets"))
        GTEST_SKIP() << "no compiled test applets";
    const std::string url = "file://" + classes.parent_path().string() + "/placement.xfdl";
    // The form below a strip of the window, so that what scrolls out of it
    // is still inside the window.
    root = MakeWindow(kWidth, kHeight, kBackground);
    MakeForm(root, Cy_Rect(0, 20, kWidth, kHeight), url.c_str());
    PaintAll();
    Cy_AppletComp* applet = Place(*form, Cy_Rect(20, 20, 140, 100), false, false);
    Cy_AppletCtrl* control = applet->GetAppletCtrl();
    ASSERT_NE(control, nullptr);
    control->m_strCode = "applets.Clock.class";
    control->m_strCodeBase = classes.string().c_str();
    // A loader an earlier test left over another code base would not find
    // the clock.
    if (Cy_AppletJni::Env())
        Cy_AppletCtrl::ReleaseClassLoader();
    (void)applet->OnCreated();
    if (!Cy_AppletJni::Env())
        GTEST_SKIP() << "no Java runtime";
    ASSERT_NE(applet->GetAppletWindow(), nullptr);
    ASSERT_NE(control->m_jFrame, nullptr) << CyAppletLoadTrace().GetString();

    ScreenReader screen(Cy_AppletJni::Env());
    // The clock's blue corners at the component's (window rows 40 to 120),
    // nothing of it left of or above it.
    EXPECT_TRUE(ShowsWithin(screen, 23, 43, kClockBlue));
    EXPECT_TRUE(ShowsWithin(screen, 137, 117, kClockBlue));
    for (const auto& [x, y] : {std::pair{10, 50}, {60, 30}})
        EXPECT_TRUE(ClearsWithin(screen, x, y, kClockBlue)) << x << "," << y;
    EXPECT_TRUE(screen.Save(OnScreen(), "applet_window_placed.png"));

    // Moved, the frame goes along.
    (void)applet->MovePosition(Cy_Rect(90, 10, 210, 90));
    PaintAll();
    EXPECT_TRUE(ShowsWithin(screen, 93, 33, kClockBlue));
    EXPECT_TRUE(ShowsWithin(screen, 207, 107, kClockBlue));
    EXPECT_TRUE(screen.Save(OnScreen(), "applet_window_moved.png"));

    // The form scrolled by 40: the frame spans window rows -10 to 70, and
    // what lies above the form (row 20) is cut away with the applet
    // window's region.
    static_cast<Cy_ContainerCanvas*>(form->canvas->ContainerCanvas())->SetVScrollPos(40);
    applet->RepositionAppletWindow();
    PaintAll();
    EXPECT_TRUE(ShowsWithin(screen, 93, 25, kClockBlue));
    EXPECT_TRUE(ClearsWithin(screen, 93, 15, kClockBlue));
    EXPECT_TRUE(screen.Save(OnScreen(), "applet_window_cut.png"));

    // Hidden, nothing of the frame shows; shown again, it is back.
    (void)applet->canvas->SetVisible(0, 0);
    applet->RepositionAppletWindow();
    EXPECT_TRUE(ClearsWithin(screen, 93, 25, kClockBlue));
    (void)applet->canvas->SetVisible(1, 0);
    applet->RepositionAppletWindow();
    EXPECT_TRUE(ShowsWithin(screen, 93, 25, kClockBlue));

    (void)control->StopApplet();
    (void)control->UnloadApplet();
}

TEST_F(AppletWindowDisplay, ADesignTimeAppletLeavesNoRecordBehindItsCanvas)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0 || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display: an applet cannot be made";
    const std::filesystem::path classes(applet_test::AppletVM::Classes());
    if (!std::filesystem::exists(classes / "applets"))
        GTEST_SKIP() << "no compiled test applets";
    Cy_DesignMode::Set(1);
    const std::string url = "file://" + classes.parent_path().string() + "/placement.xfdl";
    BuildForm(url.c_str());
    Cy_AppletComp* applet = Place(*form, Cy_Rect(20, 20, 140, 100), false, false);
    Cy_AppletCtrl* control = applet->GetAppletCtrl();
    control->m_strCode = "applets.Clock.class";
    control->m_strCodeBase = classes.string().c_str();
    if (Cy_AppletJni::Env())
        Cy_AppletCtrl::ReleaseClassLoader();
    (void)applet->OnCreated();
    if (!Cy_AppletJni::Env())
        GTEST_SKIP() << "no Java runtime";
    const auto recorded = [&] {
        for (const Cy_AppletRecord& record : Cy_AppletRegistry::Global().Snapshot())
            if (record.component == applet)
                return true;
        return false;
    };
    // Loaded and reflected for the designer, not started.
    ASSERT_NE(control->m_jApplet, nullptr);
    EXPECT_TRUE(recorded());
    (void)applet->OnDestroyCanvas(applet->canvas.Get());
    EXPECT_FALSE(recorded());
    EXPECT_EQ(control->m_jApplet, nullptr);
    Cy_DesignMode::Clear();
}
