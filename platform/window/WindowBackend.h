// The seam between the window layer and what shows its windows: the
// headless back end (memory images, the default) or the GTK 3 plug-in.
//
// The layer keeps every window's state (tree, geometry, styles, queues,
// timers, focus); a back end only mirrors windows natively, puts pixels on
// screen, keeps time and waits for native events. Native input and paint
// requests come back through the plat::window_input calls, which queue
// them as the matching window messages.
//
// Threads: CreateNativeWindow, DestroyNativeWindow, the Move/Show/Title/
// Cursor/Capture calls, Present, ReadPixels, WaitForEvents and PollEvents
// run on the window's (or the waiting) thread; WakeThread and NowMs may be
// called from any thread.
#pragma once

#include "platform/window/Monitor.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinFlash.h"

#include <string>
#include <vector>

namespace plat {

struct WindowPixels;

// What a back end needs to know of a window when it is made.
struct NativeWindowInfo {
    HWND parent;      // null for a top-level window
    DWORD style;      // WS_* bits
    DWORD exStyle;    // WS_EX_* bits
    RECT screenRect;  // where the window is, in screen coordinates
};

class WindowBackend {
public:
    virtual ~WindowBackend() = default;

    // "headless" or "gtk".
    virtual const char* Name() const = 0;
    // Whether the back end can show windows: false when its display did
    // not open. A native back end starts on the calling thread, which is
    // then the one its events come in on.
    virtual bool Usable() { return true; }

    // Window mirror. A back end may mirror child windows inside their
    // parent's native window; it must accept every call for any window.
    virtual bool CreateNativeWindow(HWND hwnd, const NativeWindowInfo& info) = 0;
    virtual void DestroyNativeWindow(HWND hwnd) = 0;
    virtual void MoveNativeWindow(HWND hwnd, const RECT& screenRect) = 0;
    virtual void ShowNativeWindow(HWND hwnd, bool show, bool activate) = 0;
    virtual void SetNativeTitle(HWND hwnd, const std::u16string& title) = 0;
    virtual void SetNativeCursor(HWND hwnd, HCURSOR cursor) = 0;
    // Null releases the native pointer grab.
    virtual void SetNativeCapture(HWND hwnd) = 0;
    virtual void SetNativeLayered(HWND hwnd, bool layered, BYTE constantAlpha) = 0;
    // The window's icons after a WM_SETICON (either may be null); a back end
    // that shows no window icons lets them go.
    virtual void SetNativeIcons(HWND hwnd, HICON bigIcon, HICON smallIcon)
    {
        (void)hwnd, (void)bigIcon, (void)smallIcon;
    }
    // Flashes (or marks urgent) a top-level window; FLASHW_STOP ends it.
    virtual void FlashNativeWindow(HWND hwnd, DWORD flags, UINT count, DWORD timeoutMs)
    {
        (void)hwnd, (void)flags, (void)count, (void)timeoutMs;
    }

    // The pixels of plat::PresentWindow, already checked by the layer, and
    // the window's client rectangle as the layer found it in that check.
    virtual bool Present(HWND hwnd, const RECT& client, const RECT& area, const void* bgra, int stride, int width,
                         int height, bool layeredWithAlpha) = 0;

    // Sounds the display's bell (MessageBeep); a back end without one lets
    // it go.
    virtual void Beep(UINT type) { (void)type; }

    // What the window shows (see plat::ReadWindowPixels), for a live
    // window already checked by the layer. Sets the last error when false.
    virtual bool ReadPixels(HWND hwnd, WindowPixels* out) = 0;
    // What the window last presented (see plat::ReadPresentedPixels); a
    // back end whose ReadPixels reads its own copy need not override it.
    virtual bool ReadPresented(HWND hwnd, WindowPixels* out) { return ReadPixels(hwnd, out); }
    // Serves the display until what the window last presented is drawn on
    // it and the display server has taken every request (plat::
    // WaitUntilShown); a back end whose present is its drawing answers at
    // once.
    virtual bool WaitUntilShown(HWND hwnd)
    {
        (void)hwnd;
        return true;
    }

    // Milliseconds of the layer's clock.
    virtual uint64_t NowMs() = 0;
    // Moves that clock on by ms at once, as a test's script does to keep two
    // clicks from making a double click or to let a timer fall due.
    virtual void AdvanceClock(uint32_t ms) = 0;
    // The screen, in screen coordinates.
    virtual RECT ScreenRect() = 0;
    // The desktop's monitors for plat::DisplayMonitors, in the order they
    // are enumerated; empty when the back end cannot tell them.
    virtual std::vector<MonitorDesc> Monitors() { return {}; }
    // The display's colour resolution in bits.
    virtual int ColorResolution() { return 24; }
    virtual void SetCursorPos(POINT screenPoint) = 0;
    // The pointer buttons the device itself holds down (MK_LBUTTON,
    // MK_RBUTTON, MK_MBUTTON), as the back end last heard from it, not as
    // input given to the layer by a program says; false where the back end
    // cannot tell (its only pointer is the layer's input).
    virtual bool DeviceButtons(DWORD* mkButtons)
    {
        (void)mkButtons;
        return false;
    }

    // Called by a thread whose queue has nothing to give it. timeoutMs is
    // how long until its next timer falls due (INFINITE_WAIT: no timer).
    // Returns true when the thread should look at its queue again (native
    // events delivered, time moved, a wake-up), false when the wait failed
    // and the blocking call must fail.
    virtual bool WaitForEvents(DWORD threadId, uint32_t timeoutMs) = 0;
    // Called by a thread that looks at its queue without waiting
    // (PeekMessage) and finds nothing in it: serves the native events and
    // requests at hand, never blocking, as a peek on Windows takes in the
    // input that arrived and a window shown meanwhile reaches the screen.
    // True when anything was served, so the thread looks again.
    virtual bool PollEvents(DWORD threadId)
    {
        (void)threadId;
        return false;
    }
    // Ends or pre-empts the wait of a thread whose queue got something.
    virtual void WakeThread(DWORD threadId) = 0;

    // Where the thread's system caret of hwnd now is, in hwnd's client
    // coordinates (null: the caret is gone); a back end with an input
    // method places the method's candidate window there.
    virtual void SetNativeCaret(HWND hwnd, const RECT* rect) { (void)hwnd, (void)rect; }
    // An accessibility event of a live window (NotifyWinEvent), from any
    // thread; a back end without screen readers lets it go.
    virtual void NotifyAccessibleEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild)
    {
        (void)event, (void)hwnd, (void)idObject, (void)idChild;
    }
    // The X11 window id of the native window that shows hwnd (its
    // top-level window's) and hwnd's client origin inside it; 0 where no X
    // window stands behind it (headless, Wayland, not made yet).
    virtual uint64_t NativeWindowId(HWND hwnd, POINT* origin)
    {
        (void)hwnd, (void)origin;
        return 0;
    }
};

inline constexpr uint32_t INFINITE_WAIT = 0xFFFFFFFF;

// The back end in use: chosen once, on first use, from the environment
// variable LUM_WINDOW_BACKEND ("gtk" loads the plug-in module
// kGtkWindowModule through plat::LoadModule and calls its entry point
// kWindowBackendEntry; unset, empty or "headless" gives the headless back
// end). A plug-in that cannot be loaded falls back to headless and says so
// on the debug output.
WindowBackend& CurrentWindowBackend();

inline constexpr const char* kGtkWindowModule = "lumwindowgtk";
// extern "C" plat::WindowBackend* LumCreateWindowBackend(); the layer owns
// the object it returns. It runs before the layer's first call completes,
// so it must not call the layer itself.
inline constexpr const char* kWindowBackendEntry = "LumCreateWindowBackend";
using CreateWindowBackendFn = WindowBackend* (*)();

}  // namespace plat

// What back ends deliver into the layer. Each call queues the matching
// messages on the thread that owns the window concerned, as Windows does
// with hardware input; any thread may call them. A call answers false when
// that thread's input queue is full of keys and buttons it has not taken
// (pointer moves are merged first to make room): the input is refused.
namespace plat::window_input {

enum class MouseButton { Left, Right, Middle, X1, X2 };

// Pointer events at a screen point. The layer finds the window under the
// point (or the capture window), its hit-test and client coordinates.
bool MouseMove(POINT screenPoint);
bool MouseButtonDown(MouseButton button, POINT screenPoint);
bool MouseButtonUp(MouseButton button, POINT screenPoint);
// delta in WHEEL_DELTA units of 120 per notch; positive is away from the user.
bool MouseWheel(POINT screenPoint, int delta);
// The pointer left every window of the layer.
void MouseLeftScreen();

// Keys go to the focus window of the active window's thread. scanCode 0
// takes the key's usual scan code.
bool KeyDown(UINT virtualKey, UINT scanCode, bool extended);
bool KeyUp(UINT virtualKey, UINT scanCode, bool extended);
// Characters with no key behind them (input methods, paste as typing): one
// WM_CHAR per UTF-16 unit.
bool Characters(const std::u16string& text);

// Native requests about a window. A close request for a disabled window
// (the owner of a modal box or dialog) is refused.
void PaintRequested(HWND hwnd, const RECT& clientArea);
void CloseRequested(HWND hwnd);
void ActivateRequested(HWND hwnd);
void MovedNatively(HWND hwnd, const RECT& screenRect);

// Files dropped from another program (FileDrop.h): whether a window at the
// point takes them (it or an ancestor accepts files), and the drop itself,
// posted as WM_DROPFILES to that window; false when none takes it.
bool AcceptsFilesAt(POINT screenPoint);
bool FilesDropped(const std::vector<std::u16string>& paths, POINT screenPoint);

}  // namespace plat::window_input
