// The design surface on either window back end: the end-to-end form (a
// Button, Static, Edit, a Div with a Button, a Tab of two pages, a Grid, a
// Chart and a dataset) loaded in design mode at zoom 100 with the rulers
// hidden, painted and read back as the window presented it, equals the
// committed picture, so the GTK run under xvfb-run equals the headless
// one; and a click on the Button (headless input, or xdotool's real X
// input on GTK) fires none of the Button's events.
#include "lumbase/object/Cy_EventObject.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/designsurface/TiRecordingSurface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace PIDSurfaceDisplayTest {

constexpr int kZero = 10;  // the margin, rulers hidden

bool OnGtk()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0;
}

// A native handler noting the events of the Button.
class Heard : public Cy_Object {
public:
    Heard(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    int32_t Handle(const Cy_Object*, Cy_Object*)
    {
        m_log->push_back(m_name);
        return 0;
    }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

class PIDSurfaceDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (OnGtk() && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the GTK back end";
        scene.emplace(true);
        ASSERT_EQ(scene->InitSurface(640, 480), 1);
        surface = scene->Surface();
        surface->ShowRuler(0);
        ASSERT_EQ(scene->Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
        surface->SetZoom(100);
        PumpFor(500);  // mapped and placed
    }

    void TearDown() override
    {
        listeners.clear();
        scene.reset();
    }

    // Serves the queue: on GTK for a while through a blocking loop, as a
    // program's loop reads the display's events; headless until it is empty.
    void PumpFor(int ms)
    {
        MSG msg{};
        if (!OnGtk() || !surface || !surface->GetWindowHandle()) {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            return;
        }
        const HWND hwnd = surface->GetWindowHandle();
        constexpr UINT_PTR kStop = 4242;
        SetTimer(hwnd, kStop, UINT(ms), nullptr);
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kStop)
                break;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        KillTimer(hwnd, kStop);
    }

    void Listen(Cy_Object* button, const char* event)
    {
        Cy_Variant value;
        ASSERT_EQ(button->GetProperty(Cy_XString(event), value), 0) << event;
        auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        ASSERT_NE(object, nullptr) << event;
        listeners.emplace_back(new Heard(&heard, event));
        object->AddHandler(listeners.back().Get(), CyEventHandler(&Heard::Handle));
    }

    std::optional<TiSurfaceScene> scene;
    TiRecordingSurface* surface = nullptr;
    std::vector<std::string> heard;
    std::vector<Cy_ObjectPtrT<Heard>> listeners;
};

TEST_F(PIDSurfaceDisplay, PicturesEqualOnEveryBackEnd)
{
    Cy_PIDFormBaseWnd* window = surface->GetFormBaseWnd();
    window->InvalidateWindow();
    window->UpdateWindow();
    PumpFor(300);
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &shown));
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, false);
    if (const char* folder = std::getenv("LUM_SURFACE_SCENE_SAVE"))
        std::ofstream(std::string(folder) + "/surface.png", std::ios::binary | std::ios::trunc) << png;
    const std::string reference = std::string(LUM_DESIGNKIT_FIXTURES) + "/designsurface/surface.png";
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        const std::string actual = ::testing::TempDir() + "surface-actual.png";
        std::ofstream(actual, std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the design window differs from " << reference << "; what it showed is in " << actual;
    }
}

TEST_F(PIDSurfaceDisplay, AClickOnTheButtonFiresNothing)
{
    Cy_Object* button = surface->GetComponentObject(Cy_XString("btn00"));
    ASSERT_NE(button, nullptr);
    for (const char* event : {"onclick", "onlbuttondown", "onlbuttonup", "onmouseenter"})
        Listen(button, event);
    surface->m_log.clear();
    // The Button's centre on the screen: the design window at the parent's
    // corner, the margin, then (10, 10, 90, 34).
    RECT placed{};
    ASSERT_TRUE(GetWindowRect(surface->GetWindowHandle(), &placed));
    const int x = placed.left + kZero + 50, y = placed.top + kZero + 22;
    if (OnGtk()) {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "needs xdotool";
        for (const std::string& step : {"xdotool mousemove " + std::to_string(x) + " " + std::to_string(y),
                                        std::string("xdotool click 1")}) {
            std::thread run([step] { (void)std::system(step.c_str()); });
            PumpFor(400);
            run.join();
        }
    } else {
        ASSERT_TRUE(plat::headless::MouseMove(x, y));
        ASSERT_TRUE(plat::headless::Click(x, y));
        PumpFor(0);
    }
    EXPECT_TRUE(heard.empty()) << heard.front();
    // The pointer did reach the design window: the surface saw it move.
    EXPECT_GT(surface->Count("OnMouseMove"), 0u);
}

}  // namespace PIDSurfaceDisplayTest
