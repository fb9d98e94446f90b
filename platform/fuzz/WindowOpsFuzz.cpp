// Fuzzes the window layer with random sequences of window operations,
// injected input, timers and message pumping, under window procedures that
// destroy windows, move capture and focus, hide and re-parent windows and
// send further messages while they handle one. It hunts for crashes,
// use of freed windows, undefined behaviour and leaks, and aborts when a
// law breaks:
//   - a destroyed window's handle never names a live window again;
//   - the layer never answers a handle of its own that IsWindow denies
//     (capture, focus, active window).
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// Each input acts as a program for the window layer: the entry point reads a byte to choose an
// operation, reads more for its arguments, runs it and then checks the laws. The window procedure
// draws from the same byte stream, so what a handler does in the middle of an operation is also
// decided by the input. Created handles stay in a shared list after their windows die, which lets
// later steps use stale ones, while a second set records the handles that must stay dead. The
// stream pointer and both collections are renewed at the start of each run.
struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    // Past the end this yields zeros, so a step cut short by the end of the input still completes,
    // with zeros for its remaining arguments.
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    // Reduces two bytes to 0..limit-1: bytes 1 and 1 make 257, which a limit of 4 turns into 1. A
    // limit of zero or less answers 0 and takes no bytes, which also avoids dividing by zero.
    int Int(int limit) { return limit <= 0 ? 0 : (Byte() | (Byte() << 8)) % limit; }
    bool Done() const { return at >= size; }
};

// Points at the entry point's local reader and is set only while the steps run; when null, the
// window procedure takes no actions of its own.
Input* g_in = nullptr;
std::vector<HWND> g_windows;
// Filled at WM_NCDESTROY, the last message a window gets, so windows destroyed indirectly, such as
// the children of a destroyed parent, are recorded too.
std::set<HWND> g_dead;
int g_depth = 0;

// May answer null, a live handle or one whose window is gone; callers pass it on unchecked,
// because such handles are part of the test. It reads through g_in, so call it only while that is
// set.
HWND AnyWindow()
{
    if (g_windows.empty()) {
        return nullptr;
    }
    return g_windows[static_cast<size_t>(g_in->Int(static_cast<int>(g_windows.size())))];
}

LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) {
        g_dead.insert(hwnd);
    }
    // At four nested actions the procedure only does default handling and takes no input, which
    // bounds recursion through SendMessageW and similar calls. The two destruction messages also
    // go straight to the default.
    if (g_in != nullptr && g_depth < 4 && message != WM_NCDESTROY && message != WM_DESTROY) {
        ++g_depth;
        const uint8_t pick = g_in->Byte();
        // Only 16 of the 256 byte values start an action: 247 minus 240 gives 7, a post, while 252
        // to 255 destroy the window being handled. Exhausted input reads as 0, so actions stop by
        // themselves.
        if (pick >= 240) {
            switch (pick - 240) {
            case 0:
            case 1:
                DestroyWindow(AnyWindow());
                break;
            case 2:
                SetCapture(AnyWindow());
                break;
            case 3:
                ReleaseCapture();
                break;
            case 4:
                SetFocus(AnyWindow());
                break;
            case 5:
                ShowWindow(AnyWindow(), g_in->Int(11));
                break;
            case 6:
                SendMessageW(AnyWindow(), WM_USER, 0, 0);
                break;
            case 7:
                PostMessageW(AnyWindow(), WM_USER + 1, 0, 0);
                break;
            case 8:
                SetParent(AnyWindow(), AnyWindow());
                break;
            case 9:
                EnableWindow(AnyWindow(), g_in->Byte() & 1);
                break;
            case 10:
                SetActiveWindow(AnyWindow());
                break;
            case 11:
                KillTimer(hwnd, g_in->Int(4));
                break;
            default:
                DestroyWindow(hwnd);
                break;
            }
            // The action replaces default handling, so a WM_NCCREATE answered here with 0 makes
            // the creation fail.
            --g_depth;
            return 0;
        }
        // Lowered before the default handling, so messages sent from DefWindowProcW do not count
        // as nested actions.
        --g_depth;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterOnce()
{
    // The static initialiser runs once per process, so later runs depend on the classes outliving
    // plat::headless::Reset.
    static const bool done = [] {
        for (const char16_t* name : {u"FuzzWindow", u"FuzzDblWindow"}) {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            // Index 4 is the first letter after "Fuzz": W in FuzzWindow, D in FuzzDblWindow, so
            // only the second class receives double clicks.
            wc.style = name[4] == u'D' ? UINT{CS_DBLCLKS} : UINT{0};
            wc.lpfnWndProc = Proc;
            wc.cbWndExtra = 16;
            wc.lpszClassName = name;
            RegisterClassExW(&wc);
        }
        return true;
    }();
    (void)done;
}

// Runs between steps, once all nested handlers have returned, and not from inside the procedure,
// where a destruction may be half done.
void CheckLaws()
{
    for (HWND h : g_dead) {
        if (IsWindow(h)) {
            std::abort();
        }
    }
    for (HWND h : {GetCapture(), GetFocus(), GetActiveWindow()}) {
        if (h != nullptr && !IsWindow(h)) {
            std::abort();
        }
    }
}

// The limit is needed because handlers can post new messages while others are dispatched, so the
// queue need not run dry.
void Pump(int limit)
{
    MSG m{};
    for (int i = 0; i < limit && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) {
        return 0;
    }
    RegisterOnce();
    plat::headless::Reset();
    Input in{data, size};
    g_in = &in;
    // Cleared after the reset, so handles recorded by windows it destroys do not carry over into
    // this run.
    g_windows.clear();
    g_dead.clear();
    // Each pass takes at least the operation byte, so an input of 4096 bytes gives at most 4096
    // steps.
    while (!in.Done()) {
        const uint8_t op = in.Byte() % 23;
        switch (op) {
        case 0: {
            const DWORD style = WS_POPUP | ((in.Byte() & 1) ? WS_VISIBLE : 0) | ((in.Byte() & 7) == 0 ? WS_DISABLED : 0);
            HWND h = CreateWindowExW(0, (in.Byte() & 1) ? u"FuzzDblWindow" : u"FuzzWindow", u"", style,
                                     in.Int(400) - 50, in.Int(400) - 50, in.Int(300), in.Int(300),
                                     (in.Byte() & 3) == 0 ? AnyWindow() : nullptr, nullptr, nullptr, nullptr);
            // Creation can fail, for instance when a handler rejects it; a null handle is kept out
            // of the list.
            if (h != nullptr) {
                g_windows.push_back(h);
            }
            break;
        }
        case 1: {
            HWND h = CreateWindowExW(0, u"FuzzWindow", u"", WS_CHILD | ((in.Byte() & 1) ? WS_VISIBLE : 0),
                                     in.Int(200), in.Int(200), in.Int(200), in.Int(200), AnyWindow(), nullptr,
                                     nullptr, nullptr);
            if (h != nullptr) {
                g_windows.push_back(h);
            }
            break;
        }
        case 2:
            DestroyWindow(AnyWindow());
            break;
        case 3:
            plat::headless::MouseMove(in.Int(500) - 50, in.Int(500) - 50);
            break;
        case 4: {
            static const int buttons[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2};
            const int button = buttons[in.Int(5)];
            const int x = in.Int(500) - 50;
            const int y = in.Int(500) - 50;
            if (in.Byte() & 1) {
                plat::headless::MouseDown(x, y, button);
            } else {
                plat::headless::MouseUp(x, y, button);
            }
            break;
        }
        case 5:
            // The delta runs from -480 to 480, up to four notches of 120 either way, partial
            // notches included.
            plat::headless::MouseWheel(in.Int(400), in.Int(400), in.Int(961) - 480);
            break;
        case 6:
            if (in.Byte() & 1) {
                plat::headless::KeyDown(in.Byte());
            } else {
                plat::headless::KeyUp(in.Byte());
            }
            break;
        case 7:
            // Two bytes cover the whole range 0 to 0xFFFF, so zero and lone surrogates occur.
            plat::headless::Characters(std::u16string(1, static_cast<char16_t>(in.Int(0x10000))));
            break;
        case 8:
            PostMessageW(AnyWindow(), WM_USER + in.Byte(), in.Byte(), 0);
            break;
        case 9:
            SendMessageW(AnyWindow(), WM_USER + in.Byte(), in.Byte(), 0);
            break;
        case 10:
            // Timer ids stay within 0 to 3, here and in both KillTimer calls, so that kills often
            // hit a timer that was set.
            SetTimer(AnyWindow(), in.Int(4), static_cast<UINT>(in.Int(1000)), nullptr);
            break;
        case 11:
            KillTimer(AnyWindow(), in.Int(4));
            break;
        case 12:
            plat::headless::AdvanceClock(static_cast<uint32_t>(in.Int(2000)));
            break;
        case 13:
            Pump(in.Int(64) + 1);
            break;
        case 14:
            if (in.Byte() & 1) {
                SetCapture(AnyWindow());
            } else {
                ReleaseCapture();
            }
            break;
        case 15:
            if (in.Byte() & 1) {
                SetFocus(AnyWindow());
            } else {
                SetActiveWindow(AnyWindow());
            }
            break;
        case 16:
            EnableWindow(AnyWindow(), in.Byte() & 1);
            break;
        case 17:
            ShowWindow(AnyWindow(), in.Int(11));
            break;
        case 18: {
            static HWND const after[] = {nullptr, HWND_TOPMOST, HWND_NOTOPMOST, HWND_BOTTOM};
            // The flags are any mix of the low eleven bits, so contradictory combinations are
            // tried as well.
            SetWindowPos(AnyWindow(), after[in.Int(4)], in.Int(400) - 50, in.Int(400) - 50, in.Int(300),
                         in.Int(300), static_cast<UINT>(in.Int(0x800)));
            break;
        }
        case 19: {
            // The edges are independent, so the rectangle can be empty or inverted, such as left
            // 80 with right 20.
            const RECT r{in.Int(100), in.Int(100), in.Int(300), in.Int(300)};
            InvalidateRect(AnyWindow(), (in.Byte() & 1) ? &r : nullptr, in.Byte() & 1);
            if (in.Byte() & 1) {
                UpdateWindow(AnyWindow());
            }
            break;
        }
        case 20: {
            TRACKMOUSEEVENT track{sizeof track, static_cast<DWORD>(in.Byte() & 3), AnyWindow(), HOVER_DEFAULT};
            TrackMouseEvent(&track);
            break;
        }
        case 21:
            SetParent(AnyWindow(), (in.Byte() & 1) ? AnyWindow() : nullptr);
            break;
        default: {
            std::vector<uint32_t> pixels(16 * 16, 0x80FF0000u);
            // The rectangle may be empty, inverted or reach beyond 16, the width and height of the
            // pixel buffer; 64 is the buffer's row length in bytes, 16 pixels of 4.
            const RECT r{in.Int(20) - 2, in.Int(20) - 2, in.Int(20), in.Int(20)};
            plat::PresentWindow(AnyWindow(), r, pixels.data(), 64, 16, 16, in.Byte() & 1);
            break;
        }
        }
        CheckLaws();
    }
    // Cleared before the reset so that windows torn down by it get default handling only, and so
    // that no pointer to the local reader outlives this call.
    g_in = nullptr;
    plat::headless::Reset();
    return 0;
}
