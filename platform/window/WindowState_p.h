// The window layer's process-wide state: the handle table, window classes,
// per-thread queues, timers, input state and the lock that guards them all.
//
// Locking protocol:
// 1. One mutex (State::lock) guards every table here. It is never held
//    while a window procedure, a timer procedure, a hook or the back end
//    runs, so procedures may call back into the layer from any thread.
// 2. Code that must call out takes what it needs under the lock, lets go,
//    calls, and looks the window up again afterwards: the window may be
//    gone by then, which the handle's generation tells.
// 3. A thread waiting for the reply to a cross-thread send waits on
//    State::changed, which is notified whenever a send is queued or
//    completed.
#pragma once

#include "platform/error/LastError.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "window/RingQueue_p.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plat::win {

struct ThreadQueue;

struct WindowClass {
    std::u16string name;  // as registered
    std::u16string key;   // lower case, for lookup
    ATOM atom = 0;
    WNDCLASSEXW wc{};
    int windowCount = 0;
};

struct Window {
    HWND hwnd = nullptr;
    std::shared_ptr<WindowClass> cls;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;  // WS_CHILD windows only
    HWND owner = nullptr;   // top-level windows created with a parent handle
    std::vector<HWND> children;  // z-order, topmost first
    // Where the window stood in its parent's list (or the top-level list)
    // when last placed or found there: a hint, checked before it is used.
    size_t siblingPlace = 0;
    RECT rect{};                 // parent's client coordinates; screen for top-level
    RECT normalRect{};           // the rectangle to restore after minimise or maximise
    std::u16string text;
    LONG_PTR userData = 0;
    LONG_PTR id = 0;
    HINSTANCE instance = nullptr;
    std::vector<uint8_t> extra;
    DWORD threadId = 0;
    std::shared_ptr<ThreadQueue> thread;
    bool destroying = false;
    // An MDI child's DestroyWindow went to its client as WM_MDIDESTROY
    // once; the client's own DestroyWindow then destroys it.
    bool mdiDestroySent = false;
    bool minimized = false;
    bool maximized = false;
    // Update region: its bounding rectangle, and the rectangles whose union
    // it is (at most kUpdateRects, update their bounding rectangle). No
    // rectangles with a non-empty update means the whole rectangle.
    RECT update{};
    std::vector<RECT> updateRects;
    bool erasePending = false;
    bool internalPaint = false;
    HWND lastActivePopup = nullptr;
    bool closeHeld = false;  // a WM_CLOSE waits for the window to be enabled
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    COLORREF layeredKey = 0;
    BYTE layeredAlpha = 255;
    DWORD layeredFlags = 0;
};

// A message sent to another thread's window, waiting for its reply.
struct SentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
    bool handled = false;  // a procedure ran it (not completed for a dead window)
};

// Hardware input as it arrives, turned into messages when the owning
// thread retrieves it.
struct InputEvent {
    enum Kind { Mouse, Key, Char } kind;
    UINT message;   // WM_MOUSEMOVE, WM_LBUTTONDOWN... / WM_KEYDOWN, WM_KEYUP / WM_CHAR
    HWND hwnd;      // target at injection time
    POINT pt;       // screen point
    WPARAM wParam;  // key or character; mouse: MK_ state (and X button / wheel delta)
    LPARAM lParam;  // key messages' flags
    DWORD time;
    bool captured;  // the target holds the capture
    std::array<BYTE, 256> keys;  // key state once this input has happened
};

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC proc;
    uint64_t due;
    DWORD threadId;
};

// A thread's key state as of the last input message it retrieved. Only the
// thread itself stores it (as it takes its input), always under the lock,
// besides the reset of the whole layer; so the thread reads single keys
// without the lock (a window asks for several keys on every pointer move)
// and each read gives the value of one store or the other, as under the lock.
class KeyStateTable {
public:
    BYTE operator[](size_t vk) const
    {
        const uint64_t word = words_[(vk & 0xFF) / 8].load(std::memory_order_relaxed);
        BYTE bytes[8];
        std::memcpy(bytes, &word, sizeof bytes);
        return bytes[vk % 8];
    }
    // Eight keys a store: the state is stored on every input message taken.
    void Store(const std::array<BYTE, 256>& keys)
    {
        for (size_t i = 0; i < words_.size(); ++i) {
            uint64_t word;
            std::memcpy(&word, keys.data() + i * 8, sizeof word);
            words_[i].store(word, std::memory_order_relaxed);
        }
    }
    void Clear() { Store(std::array<BYTE, 256>{}); }

private:
    std::array<std::atomic<uint64_t>, 32> words_{};
};

struct ThreadQueue {
    DWORD id = 0;
    bool alive = true;
    // The clock when the queue's timers were last offered to a retrieval:
    // one already due then and not taken was filtered out, and must not
    // shorten the next wait.
    uint64_t timersCheckedAt = 0;
    std::deque<std::shared_ptr<SentMessage>> sends;
    RingQueue<MSG> posted;
    RingQueue<InputEvent> input;
    bool quitPending = false;
    int quitCode = 0;
    HWND focus = nullptr;
    HWND active = nullptr;
    DWORD lastMessageTime = 0;
    DWORD lastMessagePos = 0;
    KeyStateTable keyState;
    // A lone Alt (pressed and released with no other key or button in
    // between) opens the menu as F10 does:
    // 1. Alt's first key-down, with no Ctrl and no button held, sets
    //    altAlone and clears altDefaulted; any other key or a button, down
    //    or up, clears altAlone.
    // 2. DefWindowProc's WM_SYSKEYDOWN of Alt sets altDefaulted: a window
    //    or a menu's loop that takes the key-down itself (an open menu
    //    closes on it) keeps the release from opening the menu.
    // 3. Alt's key-up (a system key-up) moves altAlone && altDefaulted
    //    into altReleasing.
    // 4. Each message the thread retrieves moves altReleasing into
    //    altReleasedAlone, and the next retrieval clears it: it holds for
    //    the key-up's message only.
    // 5. DefWindowProc's WM_SYSKEYUP of Alt takes altReleasedAlone and
    //    sends the top-level window SC_KEYMENU 0.
    bool altAlone = false;
    bool altDefaulted = false;
    bool altReleasing = false;
    bool altReleasedAlone = false;
};

struct MouseTracking {
    HWND hwnd = nullptr;
    DWORD flags = 0;
    DWORD hoverTime = 0;
    uint64_t hoverDue = 0;
    RECT hoverRect{};  // screen
};

struct ClickMemory {
    HWND hwnd = nullptr;
    UINT message = 0;
    DWORD time = 0;
    POINT pt{};
};

struct State {
    std::mutex lock;
    std::condition_variable changed;

    // Handle table. A handle packs a slot number (low 24 bits) with the
    // slot's generation; freeing a slot bumps its generation, so a stale
    // handle never names a later window.
    std::vector<std::unique_ptr<Window>> slots;
    std::vector<uint32_t> generations;
    std::vector<uint32_t> freeSlots;
    std::vector<HWND> topLevel;  // z-order, topmost first

    std::vector<std::shared_ptr<WindowClass>> classes;
    ATOM nextAtom = 0xC000;
    std::map<std::u16string, UINT> registeredMessages;
    UINT nextRegisteredMessage = kFirstRegisteredMessage;

    std::map<DWORD, std::shared_ptr<ThreadQueue>> threads;

    std::vector<Timer> timers;
    UINT_PTR nextThreadTimerId = 0x7FF0;

    HWND capture = nullptr;
    HWND foreground = nullptr;
    HWND mouseWindow = nullptr;  // window under the pointer
    POINT cursor{};
    HCURSOR cursorShape = nullptr;
    std::array<BYTE, 256> asyncKeys{};
    // asyncKeys again, stored after each change under the lock and read
    // without it: GetAsyncKeyState is asked on every pointer message.
    KeyStateTable asyncTable;
    MouseTracking tracking;
    ClickMemory lastClick;
    UINT doubleClickTime = 500;
    UINT wheelLines = 3;
    BOOL dragFullWindows = TRUE;
    // The user's choice to work the mouse with the left hand.
    BOOL mouseButtonsSwapped = FALSE;

    // Read without the lock: the input method installs it on every context
    // it hands out, and the default procedure reads it per composition.
    std::atomic<ImeResultHook> imeHook{nullptr};

    // Counts the changes of any window's extra bytes, size or procedure and
    // the windows that died, bumped under the lock after each. While it
    // stands, what a thread read of a live window (a word, its client size,
    // that it lives, its thread, its procedure) still reads the same, so
    // the thread may keep the answer without another look under the lock.
    std::atomic<uint64_t> answersEra{1};
};

// After a change to a window's extra bytes, size or procedure, or its
// death (lock held): what threads kept from their looks is asked again.
inline void ForgetKeptAnswers(State& s)
{
    s.answersEra.fetch_add(1, std::memory_order_release);
}

// The layer's state, made on first use; read on every call into the layer,
// so the made state is one load away.
extern std::atomic<State*> g_state;
State& MakeState();
inline State& S()
{
    State* state = g_state.load(std::memory_order_acquire);
    return state != nullptr ? *state : MakeState();
}

// Handle table, all with the lock held.
Window* Find(HWND hwnd);
// As Find, setting ERROR_INVALID_WINDOW_HANDLE when there is no window.
Window* FindOrFail(HWND hwnd);
uint32_t SlotOf(HWND hwnd);

// What the calling thread last learnt of a live window, good while the
// answers era stands (no window freed, no extra bytes, size or procedure
// set since): a window's thread never changes, and a freed handle names no
// later window. The message calls ask it of the window they serve, again
// and again, before they take the lock.
struct KeptWindow {
    const State* state = nullptr;
    uint64_t era = 0;
    HWND hwnd = nullptr;
    DWORD threadId = 0;
    WNDPROC proc = nullptr;
};
// The kept answer for hwnd, or null when there is none standing (no lock
// needed).
const KeptWindow* KeptWindowOf(HWND hwnd);
// Keeps what w is now (lock held).
void KeepWindow(const Window& w);

// The calling thread's queue, made on first use (lock held).
ThreadQueue& Current();
std::shared_ptr<ThreadQueue> CurrentShared();
// The calling thread's queue without making one (null before its first use
// of the layer); needs no lock.
const ThreadQueue* CurrentIfMade();

// The window's top-level ancestor (lock held).
Window* TopLevelOf(Window* w);
// Client origin in screen coordinates (lock held).
POINT ClientOrigin(const Window* w);
// Visible with all its ancestors (lock held).
bool IsReallyVisible(const Window* w);
// Enabled with all its ancestors (lock held): a window inside a disabled
// one (the owner of a modal box or dialog) takes no input either.
bool IsReallyEnabled(const Window* w);

// Calls a window procedure with no lock held; no exception escapes. A
// WM_CLOSE for a window that is not really enabled is held instead (see
// WindowCore.cpp).
LRESULT CallProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Queues a posted message on a thread and wakes it (lock held). False when
// the thread has no queue, or (last error ERROR_NOT_ENOUGH_QUOTA) when its
// queue already holds kThreadQueueLimit posted messages.
bool PostToThread(ThreadQueue& q, const MSG& msg);
// Wakes a thread that may be waiting for its queue (lock held).
void Wake(ThreadQueue& q);

// Ends every send waiting on a window with result 0, and drops its posted
// messages, input and timers (lock held). Used when the window dies.
void ForgetWindow(HWND hwnd);

// Places a top-level window where its native window already is (the
// desktop moved or sized it): its rectangle, messages and children follow,
// and the native window is not asked again for that same rectangle, so an
// echo sent late cannot undo a later move from outside.
void PlaceAsNative(HWND hwnd, const RECT& screenRect);

// The next time (virtual ms) one of the thread's timers or hover tracking
// falls due, or UINT64_MAX (lock held).
uint64_t NextDue(DWORD threadId, uint64_t after);
// Makes the next WM_TIMER or WM_MOUSEHOVER for the thread that matches the
// filter and has fallen due (lock held).
bool TakeTimerMessage(ThreadQueue& q, HWND filter, UINT minMsg, UINT maxMsg, bool remove, MSG* out);

// Turns one queued input event into its message, running the hit-test,
// cursor and activation steps on the calling thread (no lock held). False
// when the event yields no message (eaten by activation or a disabled
// window).
bool CookInput(const InputEvent& ev, MSG* out);

// For DefWindowProc (the lone Alt, ThreadQueue): the calling thread's Alt
// key-down reached it; whether the message the thread took last is the
// key-up of a lone Alt (answered once).
void NoteAltDownDefaulted();
bool TakeAltReleasedAlone();

// A child window stopped showing over `covered` (its rectangle in its
// parent's client coordinates, lock held): the parent and the siblings
// beneath it get that area to paint again, erased, so no pixels of the
// child stay behind on a screen that keeps them.
void InvalidateBeneath(Window* w, const RECT& covered);

// A child window moved on the screen (lock held): every one of its
// descendants gets its whole area to paint again, erased.
void InvalidateDescendants(Window* w);

// A child window changed its place among its siblings (`before`: their
// order before, lock held): where it and a sibling overlap and the one
// on top changed, the one now on top paints the overlap again.
void InvalidateRestacked(Window* w, const std::vector<HWND>& before);

// Whether the thread has a window needing WM_PAINT that matches the filter
// (lock held).
HWND FindPaintWindow(const ThreadQueue& q, HWND filter);

// The window under a screen point (lock held): the topmost visible
// top-level window holding it, then its deepest visible, enabled child.
// Windows in `passing` (those that answered HTTRANSPARENT) are looked
// through, with what they hold: the search goes on with the siblings
// beneath them, then their parent.
HWND WindowAt(POINT screen, const std::vector<HWND>& passing = {});

// Millisecond clock of the back end in use.
uint64_t NowMs();

// Destroys every window and empties every queue without sending any message
// (headless reset).
void ResetAll();

// Sends with the lock released; the window may be of any thread.
LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// SendMessageTimeoutW's wait for a window of another thread.
LRESULT SendWithTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT timeoutMs, DWORD_PTR* result);
// Send to a window the caller found under held, so that a call that looked
// the window up for its own reasons sends without a second look. The lock
// is let go for the window procedure and may be held again on return.
LRESULT SendFound(std::unique_lock<std::mutex>& held, const Window& window, UINT message, WPARAM wParam,
                  LPARAM lParam);

// Puts a top-level window ahead of its z-order group (lock held).
void RaiseLocked(Window* w);

// Geometry helpers shared by several files.
inline bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline RECT Intersect(const RECT& a, const RECT& b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (IsEmptyRect(r)) {
        return RECT{};
    }
    return r;
}
inline RECT Union(const RECT& a, const RECT& b)
{
    if (IsEmptyRect(a)) {
        return b;
    }
    if (IsEmptyRect(b)) {
        return a;
    }
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}
inline bool PtIn(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace plat::win

// The exported entry points are defined at global scope, after each file's
// own section inside plat::win, and name the state and the back end without
// qualification.
using namespace plat::win;
using plat::SetLastError;
using plat::CurrentWindowBackend;
using plat::INFINITE_WAIT;
using plat::ImeResultHook;
using plat::WindowBackend;
using plat::NativeWindowInfo;
