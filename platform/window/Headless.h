// Test control of the headless window back end: injected input, the virtual
// clock, what a thread does when it would block, read-back of what windows
// presented, and a reset between tests.
//
// The headless back end keeps time on a virtual clock that moves only when
// a test moves it or a blocked thread skips to its next timer. When a UI
// thread would block with an empty queue it takes, in this order:
// 1. the next scripted step (ScriptWhenBlocked), run on that thread;
// 2. its next timer: the clock jumps to when it falls due;
// 3. a real wait for another thread's post or send, up to the block grace;
// 4. otherwise the failure hook is called and the blocking call fails
//    (GetMessageW answers -1, WaitMessage FALSE).
//
// Threads: any thread may call these; injected input is queued for the
// thread that owns the target window.
#pragma once

#include "platform/window/Monitor.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinMessages.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat::headless {

// Screen size of the headless back end (one monitor at the origin).
inline constexpr int kScreenWidth = 1920;
inline constexpr int kScreenHeight = 1080;

// The monitors the back end tells, in enumeration order (see
// plat::DisplayMonitors); the screen (ScreenRect, the maximised size) is
// the primary one. An empty list restores the default: one primary
// kScreenWidth x kScreenHeight monitor at the origin whose work area is
// all of it. Reset restores the default too.
void SetMonitors(std::vector<MonitorDesc> monitors);
// The display's colour resolution in bits; 24 by default and after Reset.
void SetColorResolution(int bits);

// Destroys every window without sending it messages, kills every timer,
// empties every queue, clears key state, capture, focus, activation, mouse
// tracking, scripts and images, sets the clock back to kClockStart and
// restores the block grace and the failure hook. Window classes and
// registered message numbers stay, as code registers them once a process.
// Call between tests, with no other thread using the layer.
void Reset();
inline constexpr uint64_t kClockStart = 1'000'000;

// The virtual clock in milliseconds.
uint64_t Now();
// Moves the clock forward; timers falling due post their WM_TIMER on the
// next message retrieval of their thread.
void AdvanceClock(uint32_t ms);

// Injected input, as a user at the screen would give it (see
// plat::window_input for what each becomes, and when it is refused).
bool MouseMove(int x, int y);
bool MouseDown(int x, int y, int button = VK_LBUTTON);
bool MouseUp(int x, int y, int button = VK_LBUTTON);
// Down and up at one point.
bool Click(int x, int y, int button = VK_LBUTTON);
bool MouseWheel(int x, int y, int delta);
bool KeyDown(UINT virtualKey);
bool KeyUp(UINT virtualKey);
bool Characters(const std::u16string& text);
// Blocking. Steps run in the order given, each once, on the thread that
// would block.
void ScriptWhenBlocked(std::function<void()> step);
// How long a blocked thread waits (real time) for another thread before it
// fails; 10 s by default, long enough for a loaded machine.
void SetBlockGrace(uint32_t ms);
// Called with a description when a blocking call would block forever. The
// default writes the description to stderr and aborts the process (the
// test fails rather than hangs in a loop that ignores GetMessageW's -1); a
// hook that returns lets the blocking call fail instead. Null restores the
// default.
using FailureHook = void (*)(const char* what);
void SetFailureHook(FailureHook hook);

// What a window presented: width x height BGRA pixels, top-down, 4 bytes a
// pixel with no row padding. Empty before the first present. A layered
// window keeps the alpha it presented; an ordinary one is opaque (255), as
// on the screen.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bgra;
};
// False with ERROR_INVALID_WINDOW_HANDLE for a bad handle.
bool GetWindowImage(HWND hwnd, Image* out);
// The window as the screen would show it: its own image with every
// visible child window's image laid over it at the child's place, lowest
// in the z-order first, each cut to its parent's client area and to its
// window region (SetWindowRgn). Part of a child that presented nothing
// there leaves what lies below. The window's own size; empty before its
// first present.
bool GetComposedImage(HWND hwnd, Image* out);
// Writes the window's image as a PNG file (RGBA, 8 bits a channel).
bool SaveWindowPng(HWND hwnd, const std::string& path);
// Writes an image as a PNG file, as SaveWindowPng does.
bool SaveImagePng(const Image& image, const std::string& path);

}  // namespace plat::headless
