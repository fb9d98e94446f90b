// What the surface's tests share: a host window standing in for the IDE's
// grid contents dialog, which logs the messages the surface sends it, and
// a scene: a platform global in design mode with the component and grid
// libraries registered, the host, a Cy_CtseFormBase initialised in it and
// a design grid placed on the surface and connected to its window, as the
// dialog does; input injected on the headless back end or given as real X
// input through xdotool on the GTK one; and the surface's window against a
// reference picture of tests/scenes.
#pragma once

#include "../grid/DesignGridFixture_p.h"

#include "lumsheetdesign/surface/Cy_CtseFormBase.h"
#include "lumsheetdesign/surface/Cy_CtseFormBaseWnd.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "platform/image/PngWrite.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ctse_scene {

// One message the host received, with what its parameters named while it
// was handled (they are valid only then).
struct Received {
    unsigned message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    // The canvas's component (2025, 2027) or the sender (the events), by
    // type name; the info's type name.
    std::string about;
    std::string info;
};

class RecordingHost {
public:
    RecordingHost()
    {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        if (!GetClassInfoExW(nullptr, u"CtseRecordingHost", &wc)) {
            wc.lpfnWndProc = &RecordingHost::Proc;
            wc.lpszClassName = u"CtseRecordingHost";
            (void)RegisterClassExW(&wc);
        }
        m_window = CreateWindowExW(0, u"CtseRecordingHost", u"", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                                   nullptr, nullptr);
        if (m_window) {
            Hosts()[m_window] = this;
            (void)ShowWindow(m_window, SW_SHOWNOACTIVATE);
        }
    }
    ~RecordingHost()
    {
        if (m_window) {
            Hosts().erase(m_window);
            DestroyWindow(m_window);
        }
    }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    HWND Handle() const { return m_window; }
    // "2025 2127 2027 ..."
    std::string Sequence() const
    {
        std::string text;
        for (const Received& entry : log)
            text += (text.empty() ? "" : " ") + std::to_string(entry.message);
        return text;
    }
    std::vector<Received> log;

private:
    static std::map<HWND, RecordingHost*>& Hosts()
    {
        static std::map<HWND, RecordingHost*> hosts;
        return hosts;
    }
    static std::string TypeOf(const Cy_Object* object)
    {
        return object && object->GetTypeName() ? object->GetTypeName() : "null";
    }
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        const auto found = Hosts().find(window);
        const bool ours = (message >= 2025 && message <= 2027) || (message >= 2125 && message <= 2133);
        if (found == Hosts().end() || !ours)
            return DefWindowProcW(window, message, wParam, lParam);
        Received entry{message, wParam, lParam, "", ""};
        if (message == 2025 || message == 2027) {
            const auto* canvas = reinterpret_cast<Cy_Canvas*>(wParam);
            entry.about = TypeOf(canvas ? canvas->GetAttachedObject() : nullptr);
        } else {
            entry.about = TypeOf(reinterpret_cast<const Cy_Object*>(wParam));
        }
        entry.info = TypeOf(reinterpret_cast<const Cy_Object*>(lParam));
        found->second->log.push_back(entry);
        return 0;
    }
    HWND m_window = nullptr;
};

// The dialog's own design form, as it derives one; opened for the fields
// the tests read.
class ContentsForm : public Cy_CtseFormBase {
public:
    int LayoutKind() const { return m_nLayoutKind; }
};

class CtseSurfaceScene : public ::testing::Test {
protected:
    // The surface's place in the host and the grid's on the surface.
    static constexpr int kSurfaceX = 20, kSurfaceY = 16;
    static constexpr int kGridLeft = 8, kGridTop = 8;

    static bool OnX() { return std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0; }

    void SetUp() override
    {
        if (OnX() && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the GTK back end";
        plat::headless::Reset();
        host = std::make_unique<RecordingHost>();
        ASSERT_NE(host->Handle(), nullptr);
        Cy_PlatformApp::SetDesignMode(1);
        CySetDesignMode(1);
        global = new Cy_PlatformGlobal();
        global->AddRef();
        global->SetDesignMode(1);
        ASSERT_EQ(global->InitClassRegistry(), 0);
        for (const char* name : {"lumwidgets", "lumsheet"}) {
            modules.push_back(plat::LoadModule(name));
            ASSERT_NE(modules.back(), nullptr) << name;
            ASSERT_EQ(global->RegisterModuleClasses(modules.back()), 0) << name;
        }
    }

    void TearDown() override
    {
        if (grid && surface && surface->GetCtseFormBaseWnd()) {
            Cy_ObjectPtr object(grid.Get());
            surface->GetCtseFormBaseWnd()->DetachCtseEvents(object);
        }
        if (grid)
            grid->Destroy();
        grid = nullptr;
        if (surface)
            surface->Destroy();
        surface = nullptr;
        if (global) {
            global->Close();
            global->Release();
            global = nullptr;
        }
        for (plat::ModuleHandle module : modules)
            if (module)
                plat::FreeModule(module);
        modules.clear();
        host.reset();
        CySetDesignMode(0);
        Cy_PlatformApp::ClearDesignMode();
        plat::headless::Reset();
    }

    // A surface as the dialog makes its own (not initialised).
    ContentsForm* MakeSurface()
    {
        surface = new ContentsForm();
        surface->SetPlatformGlobal(global);
        surface->SetUrl(Cy_XString("file:///tmp/design/contents.xfdl"));
        surface->SetName("ContentsForm");
        return surface.Get();
    }

    int InitSurface(int width, int height)
    {
        return MakeSurface()->Init(host->Handle(), CY_PIDLAYOUT_FORM, kSurfaceX, kSurfaceY, width, height, 0, 0, 0,
                                   0);
    }

    // A design grid on the surface at (kGridLeft, kGridTop), loaded from the
    // text unless it is empty, and connected to the window.
    void PlaceGrid(const std::string& contents, const char* formatId, int width, int height)
    {
        grid = new Cy_DesignGrid;
        grid->SetPlatformGlobal(global);
        ASSERT_GE(surface->AddChild("design", grid.Get()), 0);
        grid->SetParentObject(surface.Get());
        ASSERT_NE(grid->CreateComponentCanvas(grid.Get(), surface->GetComponentCanvas(), surface.Get()), nullptr);
        grid->statusFlags |= CY_COMPONENT_CREATED;
        (void)grid->OnCreated();
        grid->MovePosition(Cy_Rect(kGridLeft, kGridTop, kGridLeft + width, kGridTop + height));
        if (!contents.empty())
            ASSERT_EQ(grid->LoadDesignContents(Cy_XString(contents.c_str()), Cy_XString(formatId)), 0);
        Cy_ObjectPtr object(grid.Get());
        surface->GetCtseFormBaseWnd()->AttachCtseEvents(object);
        Paint();
    }

    // The window painted (the grid lays itself out as it paints).
    void Paint()
    {
        Cy_CtseFormBaseWnd* window = surface->GetCtseFormBaseWnd();
        window->InvalidateWindow();
        window->UpdateWindow();
        Pump(OnX() ? 500 : 0);
    }

    // Serves the queue: on GTK for a while through a blocking loop, as a
    // program's loop reads the display's events; headless until it is empty.
    void Pump(int ms)
    {
        MSG msg{};
        const HWND hwnd = surface ? surface->GetWindowHandle() : nullptr;
        if (!OnX() || !hwnd) {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            return;
        }
        PumpUntil([] { return false; }, ms);
    }

    // The loop until done answers true (asked at each tick of a 20 ms
    // timer) or ms passed; whether done answered true.
    bool PumpUntil(const std::function<bool()>& done, int ms)
    {
        constexpr UINT_PTR kTick = 4244;
        const HWND hwnd = surface->GetWindowHandle();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        SetTimer(hwnd, kTick, 20, nullptr);
        bool reached = done();
        MSG msg{};
        while (!reached && std::chrono::steady_clock::now() < deadline && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kTick) {
                reached = done();
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        KillTimer(hwnd, kTick);
        return reached;
    }

    static bool XInput(const std::vector<std::string>& arguments) { return design_grid_test::XInput(arguments); }
    static bool HaveXInput() { return OnX() && XInput({"getmouselocation"}); }

    // A click of the button at a point of the surface's window (with Shift
    // held when asked), later on the clock than the one before so that no
    // two make a double click; on X the loop runs until the host has more
    // messages than before, and a little longer for the release.
    void ClickAt(Cy_Point at, bool shift = false, int button = 1)
    {
        RECT placed{};
        ASSERT_TRUE(GetWindowRect(surface->GetWindowHandle(), &placed));
        const int x = placed.left + at.x, y = placed.top + at.y;
        if (OnX()) {
            const size_t before = host->log.size();
            std::vector<std::string> steps{"mousemove", std::to_string(x), std::to_string(y)};
            if (shift)
                steps.insert(steps.end(), {"keydown", "shift"});
            steps.insert(steps.end(), {"click", std::to_string(button)});
            if (shift)
                steps.insert(steps.end(), {"keyup", "shift"});
            ASSERT_TRUE(XInput(steps));
            EXPECT_TRUE(PumpUntil([&] { return host->log.size() > before; }, 5000)) << "no answer at " << x << "," << y;
            Pump(200);
            return;
        }
        const int vk = button == 3 ? VK_RBUTTON : VK_LBUTTON;
        plat::headless::AdvanceClock(1000);
        if (shift)
            plat::headless::KeyDown(VK_SHIFT);
        plat::headless::MouseMove(x, y);
        Pump(0);
        plat::headless::MouseDown(x, y, vk);
        Pump(0);
        plat::headless::MouseUp(x, y, vk);
        Pump(0);
        if (shift)
            plat::headless::KeyUp(VK_SHIFT);
        Pump(0);
    }

    // The centre of a design cell (band code, row in the band, column) in
    // the surface's window.
    Cy_Point CellCentre(int32_t band, int row, int col) const
    {
        return design_grid_test::CellCentre(*grid, Cy_Point(kGridLeft, kGridTop), band, row, col);
    }

    // The surface's window as it presents itself, against the reference
    // picture of tests/scenes (LUM_UPDATE_REFERENCES=1 writes it instead).
    void CompareWith(const char* scene)
    {
        Paint();
        Cy_CtseFormBaseWnd* window = surface->GetCtseFormBaseWnd();
        plat::WindowPixels shown;
        ASSERT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &shown));
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, false);
        const std::string reference = std::string(LUM_SHEETDESIGN_SCENES) + "/" + scene + ".png";
        const char* update = std::getenv("LUM_UPDATE_REFERENCES");
        if (update && std::string(update) == "1") {
            std::ofstream(reference, std::ios::binary | std::ios::trunc) << png;
            return;
        }
        std::ifstream file(reference, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (png != expected) {
            const std::string actual = ::testing::TempDir() + scene + "-actual.png";
            std::ofstream(actual, std::ios::binary | std::ios::trunc) << png;
            ADD_FAILURE() << "the surface differs from " << reference << "; what it showed is in " << actual;
        }
    }

    // A script method of the grid called as the dialog calls it: the
    // argument array, its count and a result variant.
    using Method = int32_t (Cy_DesignGrid::*)(const Cy_Variant*, int, Cy_Variant&);
    Cy_Variant Call(Method method, std::vector<Cy_Variant> args)
    {
        Cy_Variant result;
        EXPECT_EQ((grid.Get()->*method)(args.data(), static_cast<int>(args.size()), result), 0);
        Paint();
        return result;
    }
    static Cy_Variant Text(const char* text) { return Cy_Variant(Cy_XString(text)); }

    std::unique_ptr<RecordingHost> host;
    Cy_PlatformGlobal* global = nullptr;
    std::vector<plat::ModuleHandle> modules;
    Cy_ObjectPtrT<ContentsForm> surface;
    Cy_ObjectPtrT<Cy_DesignGrid> grid;
};

}  // namespace ctse_scene
