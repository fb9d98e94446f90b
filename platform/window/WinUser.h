// The window layer's USER32 calls: window classes, windows, message queues,
// timers, input state, capture, focus, activation, painting and the present
// call that puts a window's pixels on screen.
//
// Names, signatures and results are Win32's (the W forms), so window code
// reads as it would on Windows. A call given a handle that names no live
// window answers Win32's failure result and sets the last error to
// ERROR_INVALID_WINDOW_HANDLE (1400), read through plat::GetLastError. No
// exception leaves a call.
//
// Threads:
// 1. A window belongs to the thread that created it; its window procedure
//    runs only on that thread. Each thread that creates a window or calls a
//    message function has its own queue.
// 2. Any thread may call the query functions, PostMessageW,
//    PostThreadMessageW, SendMessageW, InvalidateRect, SetTimer/KillTimer for
//    its own windows, and the geometry calls. SendMessageW to another
//    thread's window waits until that thread handles the message in one of
//    its GetMessageW, PeekMessageW or WaitMessage calls (or the window dies:
//    the send then answers 0).
// 3. Calls that change a window's state and send it messages (ShowWindow,
//    SetWindowPos, MoveWindow, DestroyWindow, SetFocus, SetActiveWindow,
//    SetCapture, EnableWindow, UpdateWindow, BeginPaint) belong on the
//    window's thread.
#pragma once

#include "platform/window/WinDef.h"
#include "platform/window/WinMessages.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct HACCEL__;
using HACCEL = HACCEL__*;

// Window classes.
ATOM RegisterClassExW(const WNDCLASSEXW* wc);
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);
BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR className, WNDCLASSEXW* out);
ULONG_PTR GetClassLongPtrW(HWND hwnd, int index);
int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount);

// Windows.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetParent(HWND hwnd);
HWND SetParent(HWND hwnd, HWND newParent);
HWND GetWindow(HWND hwnd, UINT cmd);
// The child at the top of hwnd's z-order (GetWindow with GW_CHILD); for a
// null hwnd, this process's topmost top-level window. Null when none.
HWND GetTopWindow(HWND hwnd);
HWND GetAncestor(HWND hwnd, UINT flags);
HWND GetDesktopWindow();
HWND GetLastActivePopup(HWND hwnd);
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName);
// The id of the window's thread; *processId (when given) receives this
// process's id.
DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId);
// Calls proc for every top-level window of this process, in z-order
// (topmost first), until it answers FALSE; the list is taken when the walk
// starts, and a window destroyed meanwhile is passed over. Never another
// program's windows. TRUE when the walk ran to its end.
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
BOOL EnumWindows(WNDENUMPROC proc, LPARAM data);
DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();

// Window data. Non-negative offsets address the class's extra bytes
// (cbWndExtra); a read or write that does not fit in them fails with
// ERROR_INVALID_INDEX (1413).
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value);
LONG GetWindowLongW(HWND hwnd, int index);
LONG SetWindowLongW(HWND hwnd, int index, LONG value);
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text);
int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount);
int GetWindowTextLengthW(HWND hwnd);

// Showing and state.
BOOL ShowWindow(HWND hwnd, int cmdShow);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL BringWindowToTop(HWND hwnd);
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);

// Geometry. Window rectangles are in screen coordinates; a child's origin
// is its parent's client origin plus its position. Windows here have no
// frame: the client area is the whole window.
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL GetWindowRect(HWND hwnd, RECT* rect);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// A batch of SetWindowPos calls, applied in order by EndDeferWindowPos.
HDWP BeginDeferWindowPos(int count);
HDWP DeferWindowPos(HDWP batch, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL EndDeferWindowPos(HDWP batch);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);
HWND WindowFromPoint(POINT point);
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint);
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);

// Monitors: the headless screen is one monitor.
HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags);
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info);
BOOL EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC proc, LPARAM data);

// Messages.
LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// SendMessageW with a bound on the wait for another thread's window: the
// send to a window of the calling thread runs at once; one to another
// thread's window waits at most timeoutMs for that thread to take it. A
// send the receiver has not taken when the time lapses is withdrawn (it
// never runs) and the call answers 0 with ERROR_TIMEOUT (1460); one the
// receiver has taken is waited for, as its arguments are in use. Nonzero
// when the message was handled, its answer in *result (when given); 0 with
// ERROR_INVALID_WINDOW_HANDLE for a handle that names no live window or a
// window that died first. The calling thread serves sends to its own
// windows while it waits, as SendMessageW does; flags (SMTO_*) are taken
// for Win32's sake: every wait blocks as SMTO_BLOCK does.
inline constexpr UINT SMTO_NORMAL = 0x0000;
inline constexpr UINT SMTO_BLOCK = 0x0001;
inline constexpr UINT SMTO_ABORTIFHUNG = 0x0002;
LRESULT SendMessageTimeoutW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeoutMs,
                            DWORD_PTR* result);
BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// 1 for a message, 0 for WM_QUIT, -1 for a bad window handle or filter.
BOOL GetMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageW(const MSG* msg);
LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Accelerator tables. A key message (WM_KEYDOWN, WM_SYSKEYDOWN) matches an
// entry with FVIRTKEY whose key is its virtual key and whose FSHIFT,
// FCONTROL and FALT are the modifier keys down; a character message
// (WM_CHAR, WM_SYSCHAR) matches an entry without FVIRTKEY whose key is the
// character, with Alt down exactly when the entry has FALT. A match sends
// hwnd WM_COMMAND with MAKEWPARAM(cmd, 1) and answers 1; otherwise 0.
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;
HACCEL CreateAcceleratorTableW(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL accel);
int TranslateAcceleratorW(HWND hwnd, HACCEL accel, MSG* msg);
// Numbers from 0xC000; the same name (compared without case) gives the same
// number for the life of the process. 0 for a null or empty name.
UINT RegisterWindowMessageW(LPCWSTR name);
BOOL InSendMessage();
DWORD InSendMessageEx(LPVOID reserved);
BOOL ReplyMessage(LRESULT result);
BOOL WaitMessage();
DWORD GetQueueStatus(UINT flags);
LONG GetMessageTime();
DWORD GetMessagePos();

// Message hooks, per thread (a thread id of 0 is refused), chained: the
// hook set last runs first and passes on with CallNextHookEx.
// WH_GETMESSAGE hooks run when GetMessageW or PeekMessageW with PM_REMOVE
// takes a message from the queue, before the call returns it (wParam
// PM_REMOVE, lParam the MSG*, which the hook may change). WH_CALLWNDPROC
// hooks run on the receiving thread before a sent message reaches its
// window procedure (wParam nonzero when the thread sent it itself, lParam a
// CWPSTRUCT* of what was sent). Hooks run with no lock of the layer held.
struct HHOOK__;
using HHOOK = HHOOK__*;
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);
struct CWPSTRUCT {
    LPARAM lParam;
    WPARAM wParam;
    UINT message;
    HWND hwnd;
};
inline constexpr int WH_GETMESSAGE = 3;
inline constexpr int WH_CALLWNDPROC = 4;
inline constexpr int HC_ACTION = 0;
HHOOK SetWindowsHookExW(int kind, HOOKPROC proc, HINSTANCE module, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

// Timers. With a window the timer belongs to (window, id) and a second
// SetTimer with the same pair re-arms it; without a window the layer picks
// an id. WM_TIMER is not queued but made when the queue is otherwise empty,
// at most one per timer, however many periods have passed.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Capture, focus and activation; all per thread, as on Windows.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);

// Key state, kept from the input the layer has seen. The high bit (0x8000
// as SHORT, 0x80 in the array) means down; bit 0 is the toggle state.
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);
BOOL GetKeyboardState(BYTE* keyState);
UINT MapVirtualKeyW(UINT code, UINT mapType);

// Cursors and icons. The standard cursors (IDC_*) are shared handles; a
// module's cursor is the one registered for it (plat::RegisterModuleCursor);
// other resources are not available and give null.
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);

// Menus: windows here have no menu bar; the system menu exists so that
// callers adding items to it keep working.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCWSTR text);

// The system's alert sound for a message box type (MB_OK, MB_ICONERROR...,
// 0xFFFFFFFF the plain beep): the display's bell on a desktop; headless,
// counted for tests (plat::headless::MessageBeepsHeard).
BOOL MessageBeep(UINT type);

// Painting. The update region is kept as its bounding rectangle.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
BOOL RedrawWindow(HWND hwnd, const RECT* update, HRGN region, UINT flags);
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
DWORD GetSysColor(int index);

// Layered windows. The pixels themselves go through plat::PresentWindow;
// these keep the window's constant alpha and colour key.
BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags);
BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags);

// System settings.
int GetSystemMetrics(int index);
// Exchanges the meaning of the two mouse buttons (SM_SWAPBUTTON); answers
// whether they were exchanged before. Only the setting is kept: injected
// presses stay the physical buttons they name.
BOOL SwapMouseButton(BOOL swap);
BOOL SystemParametersInfoW(UINT action, UINT uiParam, LPVOID pvParam, UINT winIni);
UINT GetDoubleClickTime();
BOOL SetDoubleClickTime(UINT ms);
// The layer's millisecond clock: the virtual clock in the headless back end,
// the monotonic clock otherwise. Message times come from it.
DWORD GetTickCount();

namespace plat {

// Makes `cursor` (a shared standard cursor, say) the answer of
// LoadCursorW(module, name) and of LoadImageW for it: how a library gives
// its cursor resources. Names are ids or texts (texts compared without
// ASCII case, "#<number>" naming the id as on Windows); a null cursor forgets the entry; a null module or name is
// ignored (null is the standard cursors' module).
void RegisterModuleCursor(HINSTANCE module, LPCWSTR name, HCURSOR cursor);

// Last error of a call given a handle that names no live window.
inline constexpr uint32_t ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr uint32_t ERROR_INVALID_MENU_HANDLE = 1401;
inline constexpr uint32_t ERROR_INVALID_HOOK_HANDLE = 1404;
inline constexpr uint32_t ERROR_INVALID_ACCEL_HANDLE = 1403;
inline constexpr uint32_t ERROR_CANNOT_FIND_WND_CLASS = 1407;
inline constexpr uint32_t ERROR_WINDOW_OF_OTHER_THREAD = 1408;
inline constexpr uint32_t ERROR_CLASS_ALREADY_EXISTS = 1410;
inline constexpr uint32_t ERROR_CLASS_DOES_NOT_EXIST = 1411;
inline constexpr uint32_t ERROR_CLASS_HAS_WINDOWS = 1412;
inline constexpr uint32_t ERROR_INVALID_INDEX = 1413;
inline constexpr uint32_t ERROR_TLW_WITH_WSCHILD = 1406;
inline constexpr uint32_t ERROR_INVALID_THREAD_ID = 1444;
// Last error of a post to a thread whose queue is full.
inline constexpr uint32_t ERROR_NOT_ENOUGH_QUOTA = 1816;

// How many posted messages, and how many input events, a thread's queue
// holds before a post is refused with ERROR_NOT_ENOUGH_QUOTA (Windows'
// default quota per thread): a thread that stops taking its messages costs
// a bounded amount of memory.
inline constexpr size_t kThreadQueueLimit = 10000;

// Puts a window's pixels on screen (the role of SetDIBitsToDevice and
// UpdateLayeredWindow). `bgra` is a top-down buffer of width x height pixels,
// 4 bytes each in B, G, R, A order, `stride` bytes a row. For a plain window
// the part of the buffer inside `area` (client coordinates, clipped to the
// buffer and the window) replaces the same part of the window's image. For
// a layered window (`layeredWithAlpha`) `area` is ignored: the whole buffer
// becomes the window's image with its per-pixel alpha (premultiplied), and
// the window takes the buffer's size. Call on the window's thread. False
// with ERROR_INVALID_WINDOW_HANDLE or ERROR_INVALID_PARAMETER (null buffer,
// negative size, stride below width x 4).
bool PresentWindow(HWND hwnd, const RECT& area, const void* bgra, int stride, int width, int height,
                   bool layeredWithAlpha);

// The rectangles whose union is a window's update region (client
// coordinates; a region holds at most kUpdateRects of them): up to
// `capacity` are written to `rects`, and the answer is how many the region
// holds, 0 when it is empty or the handle names no window. Asked before
// BeginPaint, it tells the painter which parts the paint is for; their
// bounding rectangle is the paint's rcPaint unless the region grew in
// between.
inline constexpr int kUpdateRects = 16;
int GetUpdateRects(HWND hwnd, RECT* rects, int capacity);
// BeginPaint that reads the update rectangles as GetUpdateRects does in the
// same look at the window, before it empties the region: their bounding
// rectangle is then always rcPaint. *count (0 for a failed call) is how
// many the region held.
HDC BeginPaintTakingRects(HWND hwnd, PAINTSTRUCT* paint, RECT* rects, int capacity, int* count);

// The pointer-sized extra word at wordIndex of a window whose 32-bit extra
// word at markerIndex reads marker, found in one look under the layer's
// lock, or with none while no window's extra bytes changed since the
// calling thread last found it (code that keeps its object behind its
// windows' handles asks this on every message). False when the handle
// names no live window (no last error, as IsWindow), when the marker
// differs, or when an index lies outside the window's extra bytes
// (ERROR_INVALID_INDEX, as GetWindowLongW); *word is written only on
// success.
bool FindMarkedWindowWord(HWND hwnd, int markerIndex, uint32_t marker, int wordIndex, LONG_PTR* word);

// Sends a message as SendMessageW does when hwnd belongs to the calling
// thread, with one look at the window for both questions; *result takes
// the answer. Returns the window's thread: 0, with nothing sent and the
// last error as it was, when the handle names no live window (the
// desktop included); another thread's id, with nothing sent, for a window
// of another thread.
DWORD SendMessageOnOwnThread(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// What GetKeyState answers for each of keys[0, count), into states, from
// one look at the calling thread's key table (every message conversion
// asks for the modifier keys).
void GetKeyStates(const int* keys, SHORT* states, int count);

// Whether the message the calling thread retrieved last is the key-up of a
// lone Alt: pressed and let go with no other key or button in between, its
// key-down seen by DefWindowProc (a menu's loop that took the key-down, to
// close, made it no lone Alt). Answered once: DefWindowProc asks it for
// WM_SYSKEYUP and opens the top-level window's menu; a host whose windows
// take the key-up themselves asks it as it pre-translates.
bool TakeLoneAltRelease();

// The X11 window id behind a window, for code that embeds another
// toolkit's window in it: that of the top-level window that shows hwnd,
// with hwnd's client origin in it in *origin (when given). 0 under the
// headless back end, on a display that is not X11, for a handle that
// names no live window and off the back end's own thread.
uint64_t GetNativeWindowId(HWND hwnd, POINT* origin);
// What a window shows, read back from where its back end put it: the
// headless back end's image of the window, or the screen itself under a
// native back end. width x height pixels, top-down, 4 bytes a pixel in B,
// G, R, A order with no row padding; empty before the window's first
// present.
struct WindowPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bgra;
    // False when the screen keeps no alpha for the window (a layered window
    // on a display without a compositor shows its premultiplied colours
    // over black): the alpha bytes are then 255 and only B, G and R say
    // what is seen.
    bool alphaKept = true;
};
// Call on the window's thread; a native back end serves its display until
// what was presented is on screen, and reads what is seen where the window
// lies. False with ERROR_INVALID_WINDOW_HANDLE, ERROR_INVALID_PARAMETER
// (null out; under a native back end also a hidden window or one off the
// screen), ERROR_NOT_SUPPORTED (a thread the back end cannot serve its
// display on), ERROR_TIMEOUT (the display did not show the window in
// time) or ERROR_NOT_READY (the window presented nothing, not even after
// the paints due to it ran, which a window that has presented nothing
// yet gets first).
bool ReadWindowPixels(HWND hwnd, WindowPixels* out);
// What the window last presented, from the back end's own copy rather
// than the screen: the same pixels on every back end, whatever covers the
// window or wherever it lies. Empty before the first present. Call on the
// window's thread; false with ERROR_INVALID_WINDOW_HANDLE or
// ERROR_INVALID_PARAMETER (null out).
bool ReadPresentedPixels(HWND hwnd, WindowPixels* out);
// Returns once what the window last presented is on the screen: a native
// back end serves its display until its draw of the window has run and the
// display server has taken it (the moment a toolkit's own window counts as
// painted); headless answers at once. Call on the window's thread; false
// with ERROR_INVALID_WINDOW_HANDLE, ERROR_INVALID_PARAMETER (a hidden
// window under a native back end), ERROR_NOT_SUPPORTED (a thread the back
// end cannot serve its display on) or ERROR_TIMEOUT.
bool WaitUntilShown(HWND hwnd);

// The input-method module (which owns the IME calls) installs this hook.
// DefWindowProcW hands it each WM_IME_COMPOSITION whose lParam carries
// GCS_RESULTSTR; the hook answers the window's result string, and
// DefWindowProcW sends the window one WM_IME_CHAR per UTF-16 unit, in order.
// Without a hook, or for an empty answer, nothing is sent. Null removes it.
using ImeResultHook = std::u16string (*)(HWND hwnd);
void SetImeResultHook(ImeResultHook hook);

}  // namespace plat
