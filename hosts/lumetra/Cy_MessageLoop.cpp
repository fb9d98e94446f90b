// The program's message loop: idle rounds while the queue is empty, the
// accelerator table, the engine windows' pre-translation (their focused
// element first; keys of a hosted control's own window to the controls of
// the top-level engine window above it), and the stray timers the
// system's browser windows leave behind.
#include "Cy_Accelerators.h"
#include "Cy_WindowApp.h"

#include "lumengine/window/Cy_Window.h"

#include <cstring>

namespace lumrt {

namespace {

// Walks from hwnd up through the parents, asking at each step, until a
// top-level engine window is found or the chain ends: the last engine
// window met, or null.
Cy_Window* TopEngineWindowAbove(HWND hwnd)
{
    Cy_Window* last = nullptr;
    for (HWND up = hwnd; up; up = GetParent(up)) {
        if (Cy_Window* found = Cy_Window::GetWindowObject(up)) {
            last = found;
            if (!found->parentHwnd)
                break;
        }
    }
    return last;
}

bool IsStrayTimerWindow(HWND hwnd)
{
    char16_t name[256] = {};
    const int length = GetClassNameW(hwnd, name, 256);
    if (length <= 0)
        return false;
    const std::u16string_view text(name, size_t(length));
    return text == u"Internet Explorer_Hidden" || text == u"WorkerW";
}

// Messages whose handling never restarts the idle rounds.
bool KeepsIdleStopped(UINT message)
{
    return message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE || message == WM_PAINT || message == 0x0118;
}

}  // namespace

bool Cy_WindowApp::PreTranslate(MSG& msg)
{
    if (Cy_Window* window = Cy_Window::GetWindowObject(msg.hwnd))
        return window->WalkPreTranslateTree(msg) != 0;
    switch (msg.message) {
    case WM_LBUTTONDOWN:
        if (Cy_Window* top = TopEngineWindowAbove(msg.hwnd))
            (void)top->WalkPreTranslateTree(msg);
        return false;
    case WM_KEYDOWN:
    case WM_KEYUP: {
        Cy_Window* window = TopEngineWindowAbove(msg.hwnd);
        if (!window)
            return false;
        const int answer = window->TranslateAcceleratorW(msg);
        if (answer == 1)
            return true;
        if (answer == 0)
            window = Cy_Window::GetWindowObject(window->parentHwnd);
        return window && window->WalkPreTranslateTree(msg) != 0;
    }
    case WM_TIMER:
        if (IsStrayTimerWindow(msg.hwnd) && !m_engine->ExistWebBrowserControl()) {
            KillTimer(msg.hwnd, msg.wParam);
            return true;
        }
        return false;
    default:
        return false;
    }
}

int Cy_WindowApp::Run()
{
    HACCEL accelerators = LoadProgramAccelerators(kAcceleratorTableId);
    bool idle = true;
    int32_t idleCount = 0;
    MSG msg{};
    for (;;) {
        while (idle && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++))
                idle = false;
        }
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1)
            continue;
        if (got == 0)
            break;
        const bool translated = accelerators && TranslateAcceleratorW(msg.hwnd, accelerators, &msg) != 0;
        if (!translated && PreTranslate(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        m_engine->DrainReleased();
        if (!KeepsIdleStopped(msg.message)) {
            idle = true;
            idleCount = 0;
        }
    }
    if (accelerators)
        DestroyAcceleratorTable(accelerators);
    return int(msg.wParam);
}

}  // namespace lumrt
