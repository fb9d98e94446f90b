// Placeholder bodies: every call fails until the layer is built.
#include "platform/window/WinUser.h"
#include "platform/window/Headless.h"
#include "platform/window/WindowBackend.h"

// Defines the window layer's entry points at global scope, then the plat, window_input and
// headless functions, so that callers link. Apart from CurrentWindowBackend, each body either
// returns a value-initialised result (0, FALSE or a null handle) or does nothing. Those bodies
// read no argument, write through no pointer, set no last error and run no callback or window
// procedure. No call therefore affects a later one, and no order of calls is needed. None of them
// touches the State tables or their lock.
ATOM RegisterClassExW(const WNDCLASSEXW* wc) { return {}; }
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance) { return {}; }
// The structure behind out is left as the caller had it, so its fields mean something only after a
// non-zero return.
BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR className, WNDCLASSEXW* out) { return {}; }
ULONG_PTR GetClassLongPtrW(HWND hwnd, int index) { return {}; }
int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount) { return {}; }
// No window is made and no WM_NCCREATE or WM_CREATE is sent, so param reaches no procedure; null
// is the result for any class name.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) { return {}; }
BOOL DestroyWindow(HWND hwnd) { return {}; }
BOOL IsWindow(HWND hwnd) { return {}; }
BOOL IsChild(HWND parent, HWND hwnd) { return {}; }
HWND GetParent(HWND hwnd) { return {}; }
HWND SetParent(HWND hwnd, HWND newParent) { return {}; }
HWND GetWindow(HWND hwnd, UINT cmd) { return {}; }
HWND GetAncestor(HWND hwnd, UINT flags) { return {}; }
HWND GetDesktopWindow() { return {}; }
HWND GetLastActivePopup(HWND hwnd) { return {}; }
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) { return {}; }
// A return of 0 comes with *processId unwritten. A caller that ignores the return and reads the
// variable sees whatever it held before.
DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) { return {}; }
DWORD GetCurrentThreadId() { return {}; }
DWORD GetCurrentProcessId() { return {}; }
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) { return {}; }
// Zero is ambiguous in the Win32 contract: it can be the previous value or a failure, told apart
// by clearing the last error first and reading it afterwards. As no last error is set here, that
// test reads the zero as a previous value of 0.
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) { return {}; }
LONG GetWindowLongW(HWND hwnd, int index) { return {}; }
LONG SetWindowLongW(HWND hwnd, int index, LONG value) { return {}; }
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) { return {}; }
// Not even a terminator is stored in buffer, so it can be read as a string only if the caller
// initialised it. The returned length is 0, the same as for an empty title.
int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) { return {}; }
int GetWindowTextLengthW(HWND hwnd) { return {}; }
BOOL ShowWindow(HWND hwnd, int cmdShow) { return {}; }
BOOL IsWindowVisible(HWND hwnd) { return {}; }
BOOL IsIconic(HWND hwnd) { return {}; }
BOOL IsZoomed(HWND hwnd) { return {}; }
BOOL EnableWindow(HWND hwnd, BOOL enable) { return {}; }
BOOL IsWindowEnabled(HWND hwnd) { return {}; }
BOOL BringWindowToTop(HWND hwnd) { return {}; }
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) { return {}; }
// The rectangle keeps its former content. A caller that starts from RECT{} sees an empty client
// area, while one that starts from 0,0,640,480 still sees that.
BOOL GetClientRect(HWND hwnd, RECT* rect) { return {}; }
BOOL GetWindowRect(HWND hwnd, RECT* rect) { return {}; }
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) { return {}; }
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) { return {}; }
BOOL ClientToScreen(HWND hwnd, POINT* point) { return {}; }
BOOL ScreenToClient(HWND hwnd, POINT* point) { return {}; }
// The points are not converted. Zero is also what Win32 returns when the two windows share an
// origin, so the result alone does not tell the cases apart.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) { return {}; }
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) { return {}; }
HWND WindowFromPoint(POINT point) { return {}; }
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) { return {}; }
BOOL GetCursorPos(POINT* point) { return {}; }
BOOL SetCursorPos(int x, int y) { return {}; }
HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) { return {}; }
HMONITOR MonitorFromPoint(POINT point, DWORD flags) { return {}; }
BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info) { return {}; }
// Returns at once without running a procedure or waiting for another thread. The 0 looks the same
// as a procedure's own answer of 0.
LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
void PostQuitMessage(int exitCode) { }
// Zero is the value that stands for WM_QUIT, so the usual loop `while (GetMessageW(...) > 0)` ends
// on its first test, whether or not PostQuitMessage was called. *msg is not filled in, so no exit
// code can be read from its wParam.
BOOL GetMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) { return {}; }
// FALSE means that no message matched, so a loop that drains the queue stops at once and msg must
// not be read.
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) { return {}; }
BOOL TranslateMessage(const MSG* msg) { return {}; }
LRESULT DispatchMessageW(const MSG* msg) { return {}; }
LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
// Zero tells a message loop that the key was not an accelerator, so the loop goes on to
// TranslateMessage and DispatchMessageW.
int TranslateAcceleratorW(HWND hwnd, HACCEL accel, MSG* msg) { return {}; }
// Every name gets 0, which is also the number of WM_NULL. Two names such as "a" and "b" are thus
// not distinct, and a non-zero check must come before the result is compared with a message.
UINT RegisterWindowMessageW(LPCWSTR name) { return {}; }
BOOL InSendMessage() { return {}; }
DWORD InSendMessageEx(LPVOID reserved) { return {}; }
BOOL ReplyMessage(LRESULT result) { return {}; }
// Does not block, so a loop that relies on it to sleep between peeks gets no pause here.
BOOL WaitMessage() { return {}; }
DWORD GetQueueStatus(UINT flags) { return {}; }
LONG GetMessageTime() { return {}; }
DWORD GetMessagePos() { return {}; }
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) { return {}; }
BOOL KillTimer(HWND hwnd, UINT_PTR id) { return {}; }
HWND SetCapture(HWND hwnd) { return {}; }
BOOL ReleaseCapture() { return {}; }
HWND GetCapture() { return {}; }
HWND SetFocus(HWND hwnd) { return {}; }
HWND GetFocus() { return {}; }
HWND SetActiveWindow(HWND hwnd) { return {}; }
HWND GetActiveWindow() { return {}; }
BOOL SetForegroundWindow(HWND hwnd) { return {}; }
HWND GetForegroundWindow() { return {}; }
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) { return {}; }
// A zero state reads as a key that is up and not toggled, since the high bit carries "down" and
// the low bit "toggled".
SHORT GetKeyState(int virtualKey) { return {}; }
SHORT GetAsyncKeyState(int virtualKey) { return {}; }
BOOL GetKeyboardState(BYTE* keyState) { return {}; }
UINT MapVirtualKeyW(UINT code, UINT mapType) { return {}; }
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) { return {}; }
HICON LoadIconW(HINSTANCE instance, LPCWSTR name) { return {}; }
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags) { return {}; }
HCURSOR SetCursor(HCURSOR cursor) { return {}; }
HCURSOR GetCursor() { return {}; }
BOOL DestroyIcon(HICON icon) { return {}; }
HMENU GetSystemMenu(HWND hwnd, BOOL revert) { return {}; }
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCWSTR text) { return {}; }
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) { return {}; }
BOOL ValidateRect(HWND hwnd, const RECT* rect) { return {}; }
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) { return {}; }
BOOL UpdateWindow(HWND hwnd) { return {}; }
// The null HDC comes with paint unfilled, so neither its rcPaint nor its hdc may be used for
// drawing.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) { return {}; }
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) { return {}; }
BOOL RedrawWindow(HWND hwnd, const RECT* update, HRGN region, UINT flags) { return {}; }
HDC GetDC(HWND hwnd) { return {}; }
int ReleaseDC(HWND hwnd, HDC dc) { return {}; }
DWORD GetSysColor(int index) { return {}; }
BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags) { return {}; }
BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags) { return {}; }
int GetSystemMetrics(int index) { return {}; }
BOOL SystemParametersInfoW(UINT action, UINT uiParam, LPVOID pvParam, UINT winIni) { return {}; }
UINT GetDoubleClickTime() { return {}; }
BOOL SetDoubleClickTime(UINT ms) { return {}; }
// The tick stands at 0, so the difference between two readings is 0 and a wait for elapsed time
// does not finish.
DWORD GetTickCount() { return {}; }
namespace plat {
bool PresentWindow(HWND hwnd, const RECT& area, const void* bgra, int stride, int width, int height, bool layeredWithAlpha) { return {}; }
void SetImeResultHook(ImeResultHook hook) { }
WindowBackend& CurrentWindowBackend() { static WindowBackend* b = nullptr; return *b; }
}
namespace plat::window_input {
// The window_input calls return nothing, so a caller gets no sign whether an event was taken; here
// each event is dropped and no message results.
void MouseMove(POINT screenPoint) { }
void MouseButtonDown(MouseButton button, POINT screenPoint) { }
void MouseButtonUp(MouseButton button, POINT screenPoint) { }
void MouseWheel(POINT screenPoint, int delta) { }
void MouseLeftScreen() { }
void KeyDown(UINT virtualKey, UINT scanCode, bool extended) { }
void KeyUp(UINT virtualKey, UINT scanCode, bool extended) { }
void Characters(const std::u16string& text) { }
void PaintRequested(HWND hwnd, const RECT& clientArea) { }
void CloseRequested(HWND hwnd) { }
void ActivateRequested(HWND hwnd) { }
void MovedNatively(HWND hwnd, const RECT& screenRect) { }
}
namespace plat::headless {
void Reset() { }
// Stays at 0 whatever AdvanceClock is given: after AdvanceClock(100) it still returns 0, so no
// timer falls due through it.
uint64_t Now() { return {}; }
void AdvanceClock(uint32_t ms) { }
// Shares its name with window_input's MouseMove but takes two ints instead of a POINT. The
// namespaces keep the two apart, and neither calls the other.
void MouseMove(int x, int y) { }
void MouseDown(int x, int y, int button) { }
void MouseUp(int x, int y, int button) { }
void Click(int x, int y, int button) { }
void MouseWheel(int x, int y, int delta) { }
void KeyDown(UINT virtualKey) { }
void KeyUp(UINT virtualKey) { }
void Characters(const std::u16string& text) { }
// The step is taken by value and destroyed when the call ends, without being run or stored.
void ScriptWhenBlocked(std::function<void()> step) { }
void SetBlockGrace(uint32_t ms) { }
void SetFailureHook(FailureHook hook) { }
// False leaves *out as it was, so the image must not be read unless the call returns true.
bool GetWindowImage(HWND hwnd, Image* out) { return {}; }
// No file is created at path, and one already there stays unchanged.
bool SaveWindowPng(HWND hwnd, const std::string& path) { return {}; }
}
