// Input at the screen for the design surface's end-to-end tests: injected
// into the headless back end, or real X input through xdotool when the
// tests run on GTK under a display. Points are client points of the
// design window; every step serves the message queue afterwards, so the
// window has seen the input before the test reads the surface.
#pragma once

#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace TiScreen {

inline bool OnGtk() { return std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0; }

// Input at the screen: injected headless, real X input through xdotool on
// GTK. Points are client points of the design window.
class Screen {
public:
    explicit Screen(HWND window) : m_window(window) {}
    void Move(int x, int y) { Run("mousemove " + Abs(x, y), [&] { return plat::headless::MouseMove(X(x), Y(y)); }); }
    void Down(int x, int y)
    {
        Move(x, y);
        Run("mousedown 1", [&] { return plat::headless::MouseDown(X(x), Y(y)); });
    }
    void Up(int x, int y)
    {
        Move(x, y);
        Run("mouseup 1", [&] { return plat::headless::MouseUp(X(x), Y(y)); });
    }
    void Drag(int x, int y, int toX, int toY)
    {
        Down(x, y);
        Move((x + toX) / 2, (y + toY) / 2);
        Move(toX, toY);
        Up(toX, toY);
    }
    void Click(int x, int y)
    {
        Down(x, y);
        Up(x, y);
    }
    void Hold(UINT key, bool down)
    {
        Run(std::string(down ? "keydown " : "keyup ") + KeyName(key),
            [&] { return down ? plat::headless::KeyDown(key) : plat::headless::KeyUp(key); });
    }
    void Key(UINT key)
    {
        Run(std::string("key ") + KeyName(key),
            [&] { return plat::headless::KeyDown(key) && plat::headless::KeyUp(key); });
    }
    // Text typed at the keyboard (plain ASCII letters).
    void Type(const std::string& text)
    {
        Run("type --delay 40 '" + text + "'",
            [&] { return plat::headless::Characters(std::u16string(text.begin(), text.end())); });
    }
    // Time passes: longer than a double click takes.
    void Wait(int ms)
    {
        if (!OnGtk())
            plat::headless::AdvanceClock(uint32_t(ms));
        Pump(ms);
    }
    // Serves the queue: on GTK for a while, as a program's loop reads the
    // display's events; headless until it is empty.
    void Pump(int ms = 150)
    {
        MSG msg{};
        if (!OnGtk()) {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            return;
        }
        constexpr UINT_PTR kStop = 4343;
        SetTimer(m_window, kStop, UINT(ms), nullptr);
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (msg.message == WM_TIMER && msg.hwnd == m_window && msg.wParam == kStop)
                break;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        KillTimer(m_window, kStop);
    }

private:
    template <class F>
    void Run(const std::string& xdotool, F headless)
    {
        if (!OnGtk()) {
            EXPECT_TRUE(headless()) << xdotool;
            Pump();
            return;
        }
        const std::string command = "xdotool " + xdotool;
        std::thread run([command] { (void)std::system(command.c_str()); });
        Pump();
        run.join();
        Pump(60);
    }
    int X(int x) const { return Origin().left + x; }
    int Y(int y) const { return Origin().top + y; }
    std::string Abs(int x, int y) const { return std::to_string(X(x)) + " " + std::to_string(Y(y)); }
    RECT Origin() const
    {
        RECT placed{};
        (void)GetWindowRect(m_window, &placed);
        return placed;
    }
    static const char* KeyName(UINT key)
    {
        switch (key) {
        case VK_SHIFT: return "shift";
        case VK_CONTROL: return "ctrl";
        case VK_DELETE: return "Delete";
        case VK_RIGHT: return "Right";
        case VK_DOWN: return "Down";
        case VK_RETURN: return "Return";
        case VK_ESCAPE: return "Escape";
        default: return "space";
        }
    }
    HWND m_window;
};

// The window repainted whole, its pixels as shown once the queue is served.
inline plat::WindowPixels Repainted(Cy_Window* window, Screen& screen)
{
    window->InvalidateWindow();
    window->UpdateWindow();
    screen.Pump(300);
    plat::WindowPixels shown;
    EXPECT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &shown));
    return shown;
}

// The picture (PNG bytes) against the one the headless run committed as
// fixtures/designsurface/<name>.png, on every back end: written to
// LUM_SURFACE_SCENE_SAVE when set (to renew it), and on a difference to the
// test folder as <name>-actual.png.
inline void ExpectCommittedPicture(const std::string& png, const std::string& name)
{
    if (const char* folder = std::getenv("LUM_SURFACE_SCENE_SAVE"))
        std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(std::string(LUM_DESIGNKIT_FIXTURES) + "/designsurface/" + name + ".png", std::ios::binary);
    const std::string committed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != committed) {
        const std::string actual = ::testing::TempDir() + name + "-actual.png";
        std::ofstream(actual, std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the final picture differs from " << name << ".png; what it showed is in " << actual;
    }
}

}  // namespace TiScreen
