// Windows and their classes: the handle table, creation and destruction,
// window data, the window tree, show state and geometry, and the system
// settings window code asks for.
#include "window/WindowState_p.h"

#include "platform/error/LastError.h"
#include "platform/window/Monitor.h"
#include "platform/window/WinFlash.h"
#include "platform/window/WinMenu.h"
#include "window/Menu_p.h"
#include "window/ScrollState_p.h"
#include "platform/thread/Thread.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <new>
#include <pthread.h>
#include <unistd.h>

namespace plat::win {

// Keeps the process's windows and window classes in one table behind one lock and implements the
// Win32-style window calls on it. A typical call looks its handle up under S().lock, changes or
// copies what it needs, drops the lock, and then sends messages or tells the back end, since a
// window procedure may call straight back in. CreateWindowExW fills a slot and runs the creation
// messages; DestroyWindow runs the closing ones and ends in FreeWindowLocked. Showing, moving,
// restacking and deferred batches go through SetWindowPos. Lookups repeated on the message path
// are kept per thread and hold while answersEra stands still.
std::atomic<State*> g_state{nullptr};

// Both function-local statics are built once even when several threads arrive together; the later
// ones wait and then store the same address.
State& MakeState()
{
    // Never destroyed: threads may still leave the layer while the process
    // exits.
    static State* state = new State;
    // The back end is chosen before any lock is taken, because the layer
    // calls it with its lock held (to wake threads and read the clock).
    static const bool chosen = (CurrentWindowBackend(), true);
    (void)chosen;
    // Stored after the back end is chosen, and with release order, so a thread that loads the
    // pointer with acquire also sees the finished State behind it.
    g_state.store(state, std::memory_order_release);
    return *state;
}

namespace {

// A handle's low 24 bits hold the slot number plus one; the bits above hold the slot's generation.
constexpr uint32_t kSlotBits = 24;
// Works out to 0xFFFFFF, the part of a handle that names the slot.
constexpr uintptr_t kSlotMask = (uintptr_t{1} << kSlotBits) - 1;
// The desktop is no window of the table; only a few queries answer for it.
HWND const kDesktop = reinterpret_cast<HWND>(uintptr_t{0xFFFFFF});

// Slot 4 in generation 3 becomes 0x3000005. The plus one keeps the low bits from being zero, which
// Find treats as no window. With 64-bit pointers the whole 32-bit generation fits above the slot
// bits.
HWND MakeHandle(uint32_t slot, uint32_t generation)
{
    return reinterpret_cast<HWND>((uintptr_t{generation} << kSlotBits) | (slot + 1));
}

// Ends the layer's part in a thread's life: its windows are destroyed
// without messages and senders waiting on them get 0.
struct ThreadExit {
    // Null until the thread first needs a queue (see CurrentShared). Windows and the thread map
    // share ownership, so the queue can outlive the thread.
    std::shared_ptr<ThreadQueue> queue;
    ~ThreadExit();
};
// One per thread; its destructor at thread exit is what starts the clean-up.
thread_local ThreadExit t_thread;
// The same queue as a plain pointer, read on every message and key-state
// ask (t_thread's destructor makes its every access a call through its
// wrapper). Set with t_thread.queue, cleared when the thread leaves.
thread_local ThreadQueue* t_queue = nullptr;

void FreeWindowLocked(HWND hwnd);

// Folds A to Z and leaves other letters alone, so class names that differ in the case of an
// accented letter stay two classes.
std::u16string Lower(const std::u16string& text)
{
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
    }
    return out;
}

// Looks a class up by atom or by name, ignoring ASCII case; the lock must be held. The shared
// pointer lets a window keep its class record for as long as it lives.
std::shared_ptr<WindowClass> FindClass(LPCWSTR name)
{
    State& s = S();
    if (name == nullptr) {
        return nullptr;
    }
    // This test has to come before the text is read: an atom is a small number passed in the
    // pointer, and following it as a string would crash.
    if (IS_INTRESOURCE(name)) {
        const ATOM atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(name));
        for (auto& c : s.classes) {
            if (c->atom == atom) {
                return c;
            }
        }
        return nullptr;
    }
    const std::u16string key = Lower(name);
    for (auto& c : s.classes) {
        if (c->key == key) {
            return c;
        }
    }
    return nullptr;
}

// Returns the live list, not a copy, so the caller must hold the lock and must drop the reference
// before the parent can be freed. A window whose parent is null or dead belongs with the top-level
// windows.
std::vector<HWND>& SiblingsOf(Window* w)
{
    if (w->parent != nullptr) {
        if (Window* p = Find(w->parent)) {
            return p->children;
        }
    }
    return S().topLevel;
}

// The index of w in its sibling list (list.size() when it is not there).
// A walk over the siblings (GW_CHILD, then GW_HWNDNEXT) asks for each one
// in turn, so each remembers its place: the walk costs one step a window,
// not a search of the list. After an insertion or removal ahead of it the
// window is looked for outward from where it stood, where it is near.
size_t PlaceAmongSiblings(const std::vector<HWND>& list, Window* w)
{
    const size_t count = list.size();
    if (count == 0) {
        return 0;
    }
    // The remembered place may lie past the end after removals: place 9 in a list of 5 starts the
    // search at 4.
    const size_t hint = std::min(w->siblingPlace, count - 1);
    // Steps outward on both sides until both have run off the list. With hint 2 and five entries
    // the order is 2, 1, 3, 0, 4.
    for (size_t distance = 0; distance <= hint || hint + distance < count; ++distance) {
        if (distance <= hint && list[hint - distance] == w->hwnd) {
            w->siblingPlace = hint - distance;
            return w->siblingPlace;
        }
        // At distance 0 both sides are the same entry, which the test above has already looked at.
        if (distance > 0 && hint + distance < count && list[hint + distance] == w->hwnd) {
            w->siblingPlace = hint + distance;
            return w->siblingPlace;
        }
    }
    return count;
}

// The sibling at index in list, which remembers its place (see above).
HWND SiblingAt(const std::vector<HWND>& list, size_t index)
{
    // GetWindow passes the place after the last sibling when it is asked for the next one, and
    // null is the right answer there.
    if (index >= list.size()) {
        return nullptr;
    }
    if (Window* sibling = Find(list[index])) {
        sibling->siblingPlace = index;
    }
    return list[index];
}

// Does nothing when the handle is not in the list. The siblings' remembered places are not
// corrected; they are starting points for a search, not facts.
void Unlink(std::vector<HWND>& list, HWND hwnd)
{
    list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
}

// Puts a window in its sibling list: top-most windows ahead of the rest.
void PlaceInZOrder(Window* w, HWND after)
{
    std::vector<HWND>& list = SiblingsOf(w);
    // Taken out first, so that restacking cannot list a window twice. It must also come before the
    // search below, because erasing invalidates iterators.
    Unlink(list, w->hwnd);
    // The top-most bit counts for top-level windows; a child carrying it is placed like its plain
    // siblings.
    const bool topmost = (w->exStyle & WS_EX_TOPMOST) != 0 && w->parent == nullptr;
    // The border between the two groups. Raising B in [T1, T2, A, B], where T1 and T2 are
    // top-most, gives [T1, T2, B, A]. A dead handle counts as plain, so the search ends at it.
    auto firstPlain = std::find_if(list.begin(), list.end(), [](HWND h) {
        Window* o = Find(h);
        return o == nullptr || (o->exStyle & WS_EX_TOPMOST) == 0;
    });
    std::vector<HWND>::iterator placed;
    if (after == HWND_BOTTOM) {
        placed = list.insert(list.end(), w->hwnd);
    } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST || after == nullptr) {
        placed = list.insert(topmost ? list.begin() : firstPlain, w->hwnd);
    } else {
        auto at = std::find(list.begin(), list.end(), after);
        // Reached when the window to go behind is no sibling, or is the window itself, which was
        // unlinked above. Either way it goes to the top of its group.
        if (at == list.end()) {
            placed = list.insert(topmost ? list.begin() : firstPlain, w->hwnd);
        } else {
            placed = list.insert(at + 1, w->hwnd);
        }
    }
    // Worked out from the iterator that insert returned, since the insertion may have moved the
    // list's storage.
    w->siblingPlace = static_cast<size_t>(placed - list.begin());
}

// Marks the whole subtree before its first destruction message goes out, so a handler that calls
// DestroyWindow on a part of it gets TRUE and starts no second round. Needs the lock.
void MarkDestroying(Window* w)
{
    w->destroying = true;
    for (HWND c : w->children) {
        if (Window* cw = Find(c)) {
            MarkDestroying(cw);
        }
    }
}

// Climbs from hwnd through its parents. A window counts as inside its own subtree; a dead handle
// is inside nothing. Owners are not followed.
bool InSubtree(HWND hwnd, HWND root)
{
    for (Window* w = Find(hwnd); w != nullptr; w = Find(w->parent)) {
        if (w->hwnd == root) {
            return true;
        }
    }
    return false;
}

// A child's rectangle is kept relative to its parent, so the parent's origin is added, and that is
// found by the same climb through ClientOrigin. A child at (10,20,60,40) in a parent at (100,50)
// is at (110,70,160,90) on the screen.
RECT ScreenRectOf(const Window* w)
{
    RECT r = w->rect;
    if (w->parent != nullptr) {
        if (const Window* p = Find(w->parent)) {
            const POINT o = ClientOrigin(p);
            r.left += o.x;
            r.right += o.x;
            r.top += o.y;
            r.bottom += o.y;
        }
    }
    return r;
}

// Needs the lock, because it walks the parents for the screen rectangle. An owned top-level window
// reports a null parent; its owner is not passed on.
NativeWindowInfo InfoOf(const Window* w)
{
    return NativeWindowInfo{w->parent, w->style, w->exStyle, ScreenRectOf(w)};
}

// Must run without the lock, since it sends. The children are read after the window's own
// WM_DESTROY, so children that its handler destroyed or created are taken as they then stand.
void SendDestroyTopDown(HWND hwnd)
{
    Send(hwnd, WM_DESTROY, 0, 0);
    std::vector<HWND> children;
    {
        std::lock_guard<std::mutex> held(S().lock);
        if (Window* w = Find(hwnd)) {
            children = w->children;
        }
    }
    // Walks a copy, because a child's handler may change the parent's list.
    for (HWND c : children) {
        SendDestroyTopDown(c);
    }
}

// Also the way out when WM_NCCREATE refuses a new window. In that case it runs alone and no
// WM_DESTROY is sent.
void NcDestroyBottomUp(HWND hwnd)
{
    std::vector<HWND> children;
    {
        std::lock_guard<std::mutex> held(S().lock);
        if (Window* w = Find(hwnd)) {
            children = w->children;
        }
    }
    for (HWND c : children) {
        NcDestroyBottomUp(c);
    }
    Send(hwnd, WM_NCDESTROY, 0, 0);
    std::unique_lock<std::mutex> held(S().lock);
    // A handler may have destroyed the window already, so it is looked up once more and freed a
    // single time.
    if (Find(hwnd) != nullptr) {
        FreeWindowLocked(hwnd);
        // Released before the calls below, which leave the table; the handle they get is already
        // dead and serves as a key.
        held.unlock();
        CurrentWindowBackend().DestroyNativeWindow(hwnd);
        plat::menus::WindowDestroyed(hwnd);
        plat::scrollbars::WindowDestroyed(hwnd);
    }
}

// Frees a window's slot and every reference the layer keeps to it.
void FreeWindowLocked(HWND hwnd)
{
    State& s = S();
    Window* w = Find(hwnd);
    if (w == nullptr) {
        return;
    }
    // Each recursive call unlinks a child from this very list, so the loop needs a copy.
    for (HWND c : std::vector<HWND>(w->children)) {
        FreeWindowLocked(c);
    }
    // Done while the slot is still filled: the sibling list is found through the window's parent
    // handle.
    Unlink(SiblingsOf(w), hwnd);
    // UnregisterClassW refuses a class until this count is back at zero.
    w->cls->windowCount--;
    ForgetWindow(hwnd);
    // Clears what other windows say of this one, so that no owner or last pop-up names a dead
    // handle.
    for (auto& slot : s.slots) {
        if (slot && slot->lastActivePopup == hwnd) {
            slot->lastActivePopup = nullptr;
        }
        if (slot && slot->owner == hwnd) {
            slot->owner = nullptr;
        }
    }
    const uint32_t index = SlotOf(hwnd);
    s.slots[index].reset();
    // Makes old copies of the handle fail in Find. If 0x3000005 dies, the next window in that slot
    // is 0x4000005.
    s.generations[index]++;
    s.freeSlots.push_back(index);
    // Threads may have this window's thread, procedure or a word of its extra bytes kept; those
    // answers must end with it.
    ForgetKeptAnswers(s);
}

ThreadExit::~ThreadExit()
{
    // A thread that never had a queue has nothing registered in the layer.
    if (!queue) {
        return;
    }
    State& s = S();
    std::vector<HWND> gone;
    {
        std::lock_guard<std::mutex> held(s.lock);
        for (auto& slot : s.slots) {
            // Picks the thread's windows that have no live parent; what they contain is freed with
            // them by FreeWindowLocked. The handles are gathered first because freeing empties
            // slots of the list being walked.
            if (slot && slot->threadId == queue->id && Find(slot->parent) == nullptr) {
                gone.push_back(slot->hwnd);
            }
        }
        for (HWND h : gone) {
            FreeWindowLocked(h);
        }
        // Senders blocked on this thread would wait for ever. Their requests are marked done here,
        // and notify_all below lets them see it.
        for (auto& sent : queue->sends) {
            sent->done = true;
        }
        queue->sends.clear();
        queue->alive = false;
        s.timers.erase(std::remove_if(s.timers.begin(), s.timers.end(),
                                      [&](const Timer& t) { return t.threadId == queue->id; }),
                       s.timers.end());
        auto at = s.threads.find(queue->id);
        // The entry goes if it is still this queue; one registered later under the same thread id
        // is left alone.
        if (at != s.threads.end() && at->second == queue) {
            s.threads.erase(at);
        }
        s.changed.notify_all();
    }
    // The back end is told once the lock is free, as in the other destruction paths.
    for (HWND h : gone) {
        CurrentWindowBackend().DestroyNativeWindow(h);
    }
    // From here on CurrentIfMade answers null instead of pointing at a queue about to be released.
    t_queue = nullptr;
}

}  // namespace

// Needs the lock. A plain top-level window comes to the front of the plain ones and stays beneath
// the top-most group.
void RaiseLocked(Window* w)
{
    PlaceInZOrder(w, HWND_TOP);
}

// Undoes MakeHandle and ignores the generation. Low bits of zero would wrap round to 0xFFFFFFFF,
// so callers check the handle first, as Find does.
uint32_t SlotOf(HWND hwnd)
{
    return static_cast<uint32_t>((reinterpret_cast<uintptr_t>(hwnd) & kSlotMask) - 1);
}

// The caller must hold the lock, and the pointer is good for as long as it does: once it is
// released another thread may free the window.
Window* Find(HWND hwnd)
{
    State& s = S();
    const uintptr_t value = reinterpret_cast<uintptr_t>(hwnd);
    // The desktop is turned away here, so callers that want to answer for it test for kDesktop
    // themselves.
    if (value == 0 || (value & kSlotMask) == 0 || hwnd == kDesktop) {
        return nullptr;
    }
    const uint32_t index = SlotOf(hwnd);
    // Comparing the full handle also compares the generation, which tells a reused slot from the
    // window that had it before.
    if (index >= s.slots.size() || !s.slots[index] || s.slots[index]->hwnd != hwnd) {
        return nullptr;
    }
    return s.slots[index].get();
}

// For calls that must report a bad handle; Find is for internal walks where a dead handle is an
// ordinary case.
Window* FindOrFail(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (w == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return w;
}

// Makes the thread's queue on first use and enters it in the shared thread map, which is why the
// lock must be held for a call that may be the thread's first.
std::shared_ptr<ThreadQueue> CurrentShared()
{
    if (!t_thread.queue) {
        auto q = std::make_shared<ThreadQueue>();
        q->id = CurrentThreadId();
        S().threads[q->id] = q;
        t_thread.queue = q;
        t_queue = q.get();
    }
    return t_thread.queue;
}

// Reads a thread-local pointer, so it needs no lock and creates nothing; null means that the
// thread has no queue yet.
const ThreadQueue* CurrentIfMade()
{
    return t_queue;
}

// Once the queue exists this costs a thread-local read. A first call falls through to
// CurrentShared and its rule about the lock.
ThreadQueue& Current()
{
    // No count taken: t_thread holds the queue for the thread's life.
    if (ThreadQueue* q = t_queue) {
        return *q;
    }
    return *CurrentShared();
}

// Follows parents, not owners. A parent that is already gone ends the climb at the last live
// window, so a live argument gives a live answer.
Window* TopLevelOf(Window* w)
{
    while (w != nullptr && w->parent != nullptr) {
        Window* p = Find(w->parent);
        if (p == nullptr) {
            break;
        }
        w = p;
    }
    return w;
}

// Windows here have no frame, so the client area starts at the window's own top left corner.
POINT ClientOrigin(const Window* w)
{
    const RECT r = ScreenRectOf(w);
    return POINT{r.left, r.top};
}

// One hidden ancestor hides everything inside it. Null gives true, so callers pass a window they
// have found.
bool IsReallyVisible(const Window* w)
{
    for (; w != nullptr; w = Find(w->parent)) {
        if ((w->style & WS_VISIBLE) == 0) {
            return false;
        }
    }
    return true;
}

// Disabling a top-level window shuts off its whole contents, although the children's own style
// bits do not change.
bool IsReallyEnabled(const Window* w)
{
    for (; w != nullptr; w = Find(w->parent)) {
        if ((w->style & WS_DISABLED) != 0) {
            return false;
        }
    }
    return true;
}

namespace {

// Closing a window under a modal loop. A modal box or dialog disables its
// owner's top-level window for as long as its loop runs, and the code that
// started the loop, somewhere inside that window, runs on once the loop
// returns. So:
//  1. the desktop's close of a disabled window (its title bar, Alt+F4 on
//     it) is refused where the back end asks for it (CloseRequested);
//  2. a WM_CLOSE that still reaches a window that is not really enabled
//     (posted or sent by the program) is held, not given to its procedure;
//  3. once EnableWindow enables the window again (the loop has ended) each
//     close held within it is posted, and the window closes, or asks, then.
bool HoldClose(HWND hwnd)
{
    // Takes the lock itself, so the caller must not hold it. A dead or enabled window gives false,
    // and the message goes on to the procedure.
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = Find(hwnd);
    if (w == nullptr || IsReallyEnabled(w)) {
        return false;
    }
    // A mark, not a count: three closes sent while the window is disabled give one WM_CLOSE
    // afterwards.
    w->closeHeld = true;
    return true;
}

// The windows from w down whose close was held and that take input again
// (lock held); their marks are cleared. Children come before their
// parents: a window closes after what it holds.
void TakeHeldCloses(Window* w, std::vector<HWND>& out)
{
    for (HWND c : w->children) {
        if (Window* cw = Find(c)) {
            TakeHeldCloses(cw, out);
        }
    }
    // A child that is disabled in its own right keeps its mark until it is enabled too.
    if (w->closeHeld && IsReallyEnabled(w)) {
        w->closeHeld = false;
        out.push_back(w->hwnd);
    }
}

}  // namespace

// The lock must be free here: the procedure calls back into the layer, and std::mutex cannot be
// taken twice by one thread.
LRESULT CallProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (proc == nullptr) {
        return 0;
    }
    // The sender of a held close gets 0, the same answer as from a procedure that handled it.
    if (message == WM_CLOSE && HoldClose(hwnd)) {
        return 0;
    }
    try {
        return proc(hwnd, message, wParam, lParam);
    } catch (...) {
        // A procedure that throws has not handled the message.
        return 0;
    }
}

// Puts the layer back to its starting state without sending a message. Registered classes stay,
// and so do the threads' queues, which are emptied but not removed.
void ResetAll()
{
    State& s = S();
    std::vector<HWND> gone;
    {
        std::lock_guard<std::mutex> held(s.lock);
        // Copied because freeing a window takes it out of topLevel. Children and their slots go
        // with their parents.
        for (HWND h : std::vector<HWND>(s.topLevel)) {
            gone.push_back(h);
            FreeWindowLocked(h);
        }
        for (auto& [id, q] : s.threads) {
            for (auto& sent : q->sends) {
                // Threads waiting for an answer are let go, as in the exit of a thread; notify_all
                // below wakes them.
                sent->done = true;
            }
            q->sends.clear();
            q->posted.clear();
            q->input.clear();
            q->quitPending = false;
            q->focus = q->active = nullptr;
            q->keyState.Clear();
        }
        s.timers.clear();
        s.capture = s.foreground = s.mouseWindow = nullptr;
        s.cursor = POINT{};
        s.cursorShape = nullptr;
        s.asyncKeys.fill(0);
        s.asyncTable.Clear();
        s.tracking = MouseTracking{};
        s.lastClick = ClickMemory{};
        // These defaults are the usual Windows ones: 500 ms for a double click and three lines a
        // wheel notch.
        s.doubleClickTime = 500;
        s.wheelLines = 3;
        s.dragFullWindows = TRUE;
        s.mouseButtonsSwapped = FALSE;
        s.changed.notify_all();
    }
    for (HWND h : gone) {
        CurrentWindowBackend().DestroyNativeWindow(h);
    }
}

}  // namespace plat::win

// ---- Window classes --------------------------------------------------------

ATOM RegisterClassExW(const WNDCLASSEXW* wc)
{
    // An atom cannot serve as a new class's name, and the extra window bytes are limited to 0
    // through 40000, because each window of the class allocates that many.
    if (wc == nullptr || wc->cbSize != sizeof(WNDCLASSEXW) || wc->lpfnWndProc == nullptr ||
        wc->lpszClassName == nullptr || IS_INTRESOURCE(wc->lpszClassName) || wc->lpszClassName[0] == 0 ||
        wc->cbWndExtra < 0 || wc->cbWndExtra > 40000 || wc->cbClsExtra < 0) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return 0;
    }
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    // Names are compared without ASCII case, so "Panel" is refused once "PANEL" is registered.
    if (FindClass(wc->lpszClassName)) {
        SetLastError(plat::ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto c = std::make_shared<WindowClass>();
    c->name = wc->lpszClassName;
    c->key = Lower(c->name);
    c->wc = *wc;
    // The caller's string may go away after the call, so the record points at its own copy. That
    // copy keeps its address because the record lives on the heap and its name is not changed
    // afterwards.
    c->wc.lpszClassName = c->name.c_str();
    c->wc.lpszMenuName = nullptr;
    c->atom = s.nextAtom++;
    s.classes.push_back(c);
    return c->atom;
}

// Accepts a name or an atom. The instance is ignored, since classes are not kept apart by module.
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE)
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    auto c = FindClass(className);
    if (!c) {
        SetLastError(plat::ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // A class in use stays registered, so that no live window belongs to a class that cannot be
    // looked up.
    if (c->windowCount > 0) {
        SetLastError(plat::ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    s.classes.erase(std::remove(s.classes.begin(), s.classes.end(), c), s.classes.end());
    return TRUE;
}

// Returns the class's atom as its true value. With a null out it still answers whether the class
// exists. The name pointer handed out belongs to the class record and ends with it.
BOOL GetClassInfoExW(HINSTANCE, LPCWSTR className, WNDCLASSEXW* out)
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    auto c = FindClass(className);
    if (!c) {
        SetLastError(plat::ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (out != nullptr) {
        *out = c->wc;
    }
    return c->atom;
}

// Reads the class record, not the window: a procedure replaced with SetWindowLongPtrW does not
// show up under GCLP_WNDPROC.
ULONG_PTR GetClassLongPtrW(HWND hwnd, int index)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return 0;
    }
    const WNDCLASSEXW& wc = w->cls->wc;
    switch (index) {
    case GCL_STYLE:
        return wc.style;
    case GCLP_WNDPROC:
        return reinterpret_cast<ULONG_PTR>(wc.lpfnWndProc);
    case GCL_CBWNDEXTRA:
        return static_cast<ULONG_PTR>(wc.cbWndExtra);
    case GCLP_HICON:
        return reinterpret_cast<ULONG_PTR>(wc.hIcon);
    case GCLP_HICONSM:
        return reinterpret_cast<ULONG_PTR>(wc.hIconSm);
    case GCLP_HCURSOR:
        return reinterpret_cast<ULONG_PTR>(wc.hCursor);
    default:
        // Zero can be a genuine value, such as a class without an icon, so the last error is what
        // marks an unknown index.
        SetLastError(plat::ERROR_INVALID_INDEX);
        return 0;
    }
}

namespace {

// Cuts the text to fit and ends it with a zero: "Button" into a buffer of 4 gives "But" and
// returns 3. A null or empty buffer gets nothing and the answer is 0.
int CopyText(const std::u16string& text, LPWSTR buffer, int maxCount)
{
    if (buffer == nullptr || maxCount <= 0) {
        return 0;
    }
    const int n = std::min<int>(static_cast<int>(text.size()), maxCount - 1);
    std::copy(text.begin(), text.begin() + n, buffer);
    buffer[n] = 0;
    return n;
}

}  // namespace

// Gives the name in the spelling it was registered with, not the lower-case search key.
int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    return w == nullptr ? 0 : CopyText(w->cls->name, buffer, maxCount);
}

// ---- Creation and destruction ---------------------------------------------

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    // The window is complete in the table before its first message goes out, because handlers look
    // their own handle up. After the lock is released it may die in any handler, so what follows
    // works with the handle and asks again.
    State& s = S();
    std::unique_lock<std::mutex> held(s.lock);
    auto cls = FindClass(className);
    if (!cls) {
        SetLastError(plat::ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    if (parent == HWND_MESSAGE) {
        parent = nullptr;
    }
    HWND owner = nullptr;
    // With WS_CHILD the parent argument must be a live window. Without it the same argument names
    // an owner.
    if ((style & WS_CHILD) != 0) {
        if (parent == nullptr) {
            SetLastError(plat::ERROR_TLW_WITH_WSCHILD);
            return nullptr;
        }
        if (FindOrFail(parent) == nullptr) {
            return nullptr;
        }
    } else if (parent != nullptr) {
        Window* p = FindOrFail(parent);
        if (p == nullptr) {
            return nullptr;
        }
        // Ownership runs between top-level windows, so naming a button as owner makes the dialog
        // around it the owner.
        owner = TopLevelOf(p)->hwnd;
        parent = nullptr;
    }
    // A default x also overrides whatever y was passed.
    if (x == CW_USEDEFAULT) {
        x = y = 0;
    }
    // A default width sets the height as well: 640 by 480 for a top-level window, nothing for a
    // child.
    if (width == CW_USEDEFAULT) {
        width = (style & WS_CHILD) ? 0 : 640;
        height = (style & WS_CHILD) ? 0 : 480;
    }
    width = std::max(width, 0);
    height = std::max(height, 0);

    uint32_t index;
    // Freed slots are reused, the latest first; their generation was raised when they were freed,
    // so the new handle differs from the old one.
    if (!s.freeSlots.empty()) {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        // Stops the table one short, so that the highest low bits handed out are 0xFFFFFE and the
        // desktop's 0xFFFFFF stays apart.
        if (s.slots.size() >= kSlotMask - 1) {
            SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        index = static_cast<uint32_t>(s.slots.size());
        s.slots.emplace_back();
        // Generations start at 1; generation 0 is what the desktop's handle carries.
        s.generations.push_back(1);
    }
    auto w = std::make_unique<Window>();
    w->hwnd = MakeHandle(index, s.generations[index]);
    w->cls = cls;
    w->proc = cls->wc.lpfnWndProc;
    // Created hidden whatever was asked; the ShowWindow call at the end sets the bit, so that
    // showing runs its normal course. Windows that are not children also get WS_CLIPSIBLINGS.
    w->style = (style & ~WS_VISIBLE) | ((style & WS_CHILD) ? DWORD{0} : DWORD{WS_CLIPSIBLINGS});
    w->exStyle = exStyle;
    w->parent = parent;
    w->owner = owner;
    // Sides past the coordinate range end at its edge.
    const auto far = [](int start, int extent) {
        // The sum is made in 64 bits because int would overflow: 2147483000 plus 1000 ends at
        // 2147483647.
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(start) + extent, INT_MIN, INT_MAX));
    };
    w->rect = RECT{x, y, far(x, width), far(y, height)};
    w->normalRect = w->rect;
    w->text = windowName != nullptr ? std::u16string(windowName) : std::u16string();
    w->instance = instance;
    // For a child the menu argument carries its control id.
    w->id = (style & WS_CHILD) ? reinterpret_cast<LONG_PTR>(menu) : 0;
    // Zero-filled, so a procedure can tell that it has not yet stored its data there.
    w->extra.assign(static_cast<size_t>(cls->wc.cbWndExtra), 0);
    w->threadId = plat::CurrentThreadId();
    // Makes the thread's queue if this is its first window, which the lock held here allows.
    w->thread = CurrentShared();
    // Copied out because w is empty once it has been moved into the slot.
    const HWND hwnd = w->hwnd;
    Window* raw = w.get();
    s.slots[index] = std::move(w);
    cls->windowCount++;
    PlaceInZOrder(raw, HWND_TOP);
    // Gathered while the lock is held, since the screen rectangle depends on the parents.
    const NativeWindowInfo info = InfoOf(raw);
    // From here on the back end and the window procedures run, and both may need the lock.
    held.unlock();

    CurrentWindowBackend().CreateNativeWindow(hwnd, info);
    CREATESTRUCTW cs{param,  instance, menu,        parent != nullptr ? parent : owner, height, width, y, x,
                     static_cast<LONG>(style), windowName, className, exStyle};
    // This message comes ahead of WM_NCCREATE, so a procedure that sets up its data there must
    // cope with getting it before that data exists.
    if ((style & WS_CHILD) == 0 && (style & (WS_THICKFRAME | WS_CAPTION)) != 0) {
        const RECT screen = CurrentWindowBackend().ScreenRect();
        MINMAXINFO mmi{};
        mmi.ptMaxSize = POINT{screen.right - screen.left, screen.bottom - screen.top};
        mmi.ptMaxTrackSize = mmi.ptMaxSize;
        Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    }
    // A refusal here ends the window with WM_NCDESTROY alone.
    if (Send(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) == 0) {
        NcDestroyBottomUp(hwnd);
        return nullptr;
    }
    RECT calc = info.screenRect;
    Send(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&calc));
    // By now the window counts as created, so a refusal goes through the full DestroyWindow,
    // WM_DESTROY included.
    if (Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    // A handler may have destroyed its own window and still returned success.
    if (!IsWindow(hwnd)) {
        return nullptr;
    }
    Send(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<uint32_t>(width), static_cast<uint32_t>(height)));
    Send(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<uint32_t>(x), static_cast<uint32_t>(y)));
    // Comes last, so that the first paint and the activation find a window that has had WM_CREATE,
    // WM_SIZE and WM_MOVE.
    if ((style & WS_VISIBLE) != 0) {
        ShowWindow(hwnd, SW_SHOW);
    }
    // The size, move and show messages can end in destruction too, and the caller must not get a
    // dead handle.
    return IsWindow(hwnd) ? hwnd : nullptr;
}

// Destruction, in Windows' order:
// 1. windows this one owns are destroyed first;
// 2. the window is hidden, loses the capture, activation and focus;
// 3. WM_DESTROY goes to the window, then to its children (top down);
// 4. WM_NCDESTROY goes to the children, then to the window (bottom up), and
//    each handle dies right after its WM_NCDESTROY.
BOOL DestroyWindow(HWND hwnd)
{
    State& s = S();
    std::vector<HWND> owned;
    HWND mdiClient = nullptr;
    {
        std::lock_guard<std::mutex> held(s.lock);
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return FALSE;
        }
        // A thread can destroy its own windows and no others, since the messages have to run on
        // the thread that owns them.
        if (w->threadId != plat::CurrentThreadId()) {
            SetLastError(plat::ERROR_ACCESS_DENIED);
            return FALSE;
        }
        // A second call from within a destruction handler succeeds without repeating the messages.
        if (w->destroying) {
            return TRUE;
        }
        // An MDI child goes by its client, which lets the next child take
        // over and drops it from its list and its Window menu. A client
        // that does not destroy it (no MDI client at all) leaves the
        // destruction to this call.
        const Window* parent = (w->exStyle & WS_EX_MDICHILD) != 0 && !w->mdiDestroySent ? Find(w->parent) : nullptr;
        if (parent != nullptr && !parent->destroying) {
            // Set before the message goes out: the client's handler calls DestroyWindow on the
            // same child, and that inner call must take the ordinary path instead of asking the
            // client again.
            w->mdiDestroySent = true;
            mdiClient = parent->hwnd;
        }
    }
    if (mdiClient != nullptr) {
        SendMessageW(mdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(hwnd), 0);
        // If the child is still there the recursion ends at once in the ordinary path, because the
        // mark is now set.
        return IsWindow(hwnd) ? DestroyWindow(hwnd) : TRUE;
    }
    {
        std::lock_guard<std::mutex> held(s.lock);
        // The lock was free in between, so the window may be gone, which is what the caller
        // wanted.
        if (Find(hwnd) == nullptr) {
            return TRUE;
        }
        // Gathered first and destroyed afterwards, because each destruction sends messages and
        // changes the slots.
        for (auto& slot : s.slots) {
            if (slot && slot->owner == hwnd && !slot->destroying) {
                owned.push_back(slot->hwnd);
            }
        }
    }
    for (HWND o : owned) {
        DestroyWindow(o);
    }
    HWND activeAfter = nullptr;
    bool wasActive = false;
    bool hadCapture = false;
    {
        std::lock_guard<std::mutex> held(s.lock);
        Window* w = Find(hwnd);
        if (w == nullptr) {
            // Destroying an owned window ran foreign handlers, and one of them may have taken this
            // window along.
            return TRUE;
        }
        MarkDestroying(w);
        // Hidden without messages: the window is on its way out.
        if (w->style & WS_VISIBLE) {
            InvalidateBeneath(w, w->rect);
        }
        w->style &= ~WS_VISIBLE;
        ThreadQueue& q = Current();
        // Decided under the lock but acted on below, since ReleaseCapture is called with the lock
        // free.
        hadCapture = s.capture != nullptr && InSubtree(s.capture, hwnd);
        wasActive = q.active == hwnd;
        if (wasActive) {
            Window* o = Find(w->owner);
            // Activation goes back to the owner when it is live, visible and enabled. Code that
            // closes a modal dialog must therefore enable the owner first, or the activation goes
            // to no window.
            if (o != nullptr && !o->destroying && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED)) {
                activeAfter = o->hwnd;
            }
        }
    }
    CurrentWindowBackend().ShowNativeWindow(hwnd, false, false);
    if (hadCapture) {
        ReleaseCapture();
    }
    if (wasActive) {
        if (activeAfter != nullptr) {
            SetActiveWindow(activeAfter);
        } else {
            SetActiveWindow(nullptr);
        }
    }
    {
        std::lock_guard<std::mutex> held(s.lock);
        ThreadQueue& q = Current();
        // The activation change may have left the focus inside the dying subtree. It is cleared
        // here without a message.
        if (q.focus != nullptr && InSubtree(q.focus, hwnd)) {
            q.focus = nullptr;
        }
    }
    // Top down first and bottom up second: in WM_DESTROY a parent can still use its children, and
    // by its WM_NCDESTROY they are gone.
    SendDestroyTopDown(hwnd);
    NcDestroyBottomUp(hwnd);
    return TRUE;
}

namespace {

// The window this thread looked up last. Message routing asks about the same handle over and over,
// and this answers without the lock.
thread_local KeptWindow t_keptWindow;

// The thread of the live window hwnd, or 0 (ERROR_INVALID_WINDOW_HANDLE
// when fail is set).
DWORD LiveWindowThread(HWND hwnd, bool fail)
{
    // The common case, with no lock taken. A miss takes the lock, looks in the table and keeps
    // what it found.
    if (const KeptWindow* kept = KeptWindowOf(hwnd)) {
        return kept->threadId;
    }
    std::lock_guard<std::mutex> held(S().lock);
    // A dead handle is not kept, so asking for it goes to the table every time and can set the
    // last error again.
    Window* w = fail ? FindOrFail(hwnd) : Find(hwnd);
    if (w == nullptr) {
        return 0;
    }
    KeepWindow(*w);
    return w->threadId;
}

}  // namespace

namespace plat::win {

// Good if the handle and the State match and the era has not moved since it was kept. The pointer
// leads to this thread's one entry, which the next KeepWindow overwrites.
const KeptWindow* KeptWindowOf(HWND hwnd)
{
    const State& s = S();
    const KeptWindow& kept = t_keptWindow;
    return hwnd != nullptr && kept.hwnd == hwnd && kept.state == &s &&
                   kept.era == s.answersEra.load(std::memory_order_acquire)
               ? &kept
               : nullptr;
}

// Called with the lock held. The lock already orders this load after changes made under it, so
// relaxed is enough.
void KeepWindow(const Window& w)
{
    const State& s = S();
    t_keptWindow = KeptWindow{&s, s.answersEra.load(std::memory_order_relaxed), w.hwnd, w.threadId, w.proc};
}

}  // namespace plat::win

// Sets no last error for a dead handle; callers that report one do so themselves. The desktop
// counts as a window although the table does not have it.
BOOL IsWindow(HWND hwnd)
{
    if (hwnd == kDesktop) {
        return TRUE;
    }
    return LiveWindowThread(hwnd, false) != 0 ? TRUE : FALSE;
}

// Starts from the parent, so a window is not its own child. Owned windows do not count.
BOOL IsChild(HWND parent, HWND hwnd)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = Find(hwnd);
    if (w == nullptr || Find(parent) == nullptr) {
        return FALSE;
    }
    for (Window* p = Find(w->parent); p != nullptr; p = Find(p->parent)) {
        if (p->hwnd == parent) {
            return TRUE;
        }
    }
    return FALSE;
}

// An owner is reported for WS_POPUP windows. Another owned window gets null, with no error set.
HWND GetParent(HWND hwnd)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return nullptr;
    }
    if (w->parent != nullptr) {
        return w->parent;
    }
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

// Moves the window to the top of its new siblings. Its rectangle keeps its numbers, which are now
// read against the new parent.
HWND SetParent(HWND hwnd, HWND newParent)
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return nullptr;
    }
    if (newParent != nullptr && FindOrFail(newParent) == nullptr) {
        return nullptr;
    }
    // Putting a window inside itself would close the chain of parents into a ring, and climbs such
    // as InSubtree would not end.
    if (newParent != nullptr && (newParent == hwnd || InSubtree(newParent, hwnd))) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A former top-level window reports the desktop, because null stands for failure.
    const HWND old = w->parent != nullptr ? w->parent : kDesktop;
    // Must come before the parent changes, since SiblingsOf goes by the current one.
    Unlink(SiblingsOf(w), hwnd);
    w->parent = newParent;
    // A child has no owner, so the old tie is dropped and the former owner's destruction no longer
    // reaches it.
    if (newParent != nullptr) {
        w->owner = nullptr;
    }
    PlaceInZOrder(w, HWND_TOP);
    return old;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM data)
{
    if (proc == nullptr) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The walk uses a copy of the list in stacking order. Windows made meanwhile are not visited,
    // and ones destroyed meanwhile are passed over.
    std::vector<HWND> list;
    {
        std::lock_guard<std::mutex> held(S().lock);
        list = S().topLevel;
    }
    // The procedure runs without the lock: it may create or destroy windows.
    for (HWND hwnd : list) {
        if (!IsWindow(hwnd))
            continue;
        // The procedure ends the walk with FALSE, which is also what the caller then gets.
        if (!proc(hwnd, data))
            return FALSE;
    }
    return TRUE;
}

HWND GetWindow(HWND hwnd, UINT cmd)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return nullptr;
    }
    // Child and owner are answered from the window itself, before the search through its siblings
    // that the other commands need.
    if (cmd == GW_CHILD) {
        return SiblingAt(w->children, 0);
    }
    if (cmd == GW_OWNER) {
        return w->owner;
    }
    if (cmd == GW_ENABLEDPOPUP) {
        return nullptr;
    }
    const std::vector<HWND>& list = SiblingsOf(w);
    const size_t at = PlaceAmongSiblings(list, w);
    switch (cmd) {
    case GW_HWNDFIRST:
        return SiblingAt(list, 0);
    case GW_HWNDLAST:
        // Tests for an empty list, where size() - 1 would wrap round.
        return list.empty() ? nullptr : SiblingAt(list, list.size() - 1);
    case GW_HWNDNEXT:
        return at == list.size() ? nullptr : SiblingAt(list, at + 1);
    case GW_HWNDPREV:
        // The test for 0 keeps the subtraction from wrapping, and a place equal to the size means
        // that the window is not in the list.
        return at == 0 || at == list.size() ? nullptr : SiblingAt(list, at - 1);
    default:
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

// Null asks for the front top-level window, and top-most windows stand first in that list.
HWND GetTopWindow(HWND hwnd)
{
    if (hwnd == nullptr) {
        std::lock_guard<std::mutex> held(S().lock);
        return S().topLevel.empty() ? nullptr : S().topLevel.front();
    }
    return GetWindow(hwnd, GW_CHILD);
}

// GA_PARENT names the desktop for a top-level window, while GetParent gives null or the owner.
HWND GetAncestor(HWND hwnd, UINT flags)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return nullptr;
    }
    switch (flags) {
    case GA_PARENT:
        return w->parent != nullptr ? w->parent : kDesktop;
    case GA_ROOT:
        return TopLevelOf(w)->hwnd;
    case GA_ROOTOWNER: {
        Window* r = TopLevelOf(w);
        // Owners were reduced to top-level windows when they were set, so following them needs no
        // climb in between.
        while (Window* o = Find(r->owner)) {
            r = o;
        }
        return r->hwnd;
    }
    default:
        return nullptr;
    }
}

HWND GetDesktopWindow()
{
    return kDesktop;
}

HWND GetLastActivePopup(HWND hwnd)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return nullptr;
    }
    Window* p = Find(w->lastActivePopup);
    // A pop-up that was closed, hidden or disabled since is no use for activation, and the window
    // itself is the answer then.
    if (p != nullptr && !p->destroying && (p->style & WS_VISIBLE) && !(p->style & WS_DISABLED)) {
        return p->hwnd;
    }
    return hwnd;
}

// Searches in stacking order and returns the first match. The title must match exactly, case
// included, and is the stored text; no WM_GETTEXT is sent.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName)
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    std::shared_ptr<WindowClass> cls;
    if (className != nullptr) {
        cls = FindClass(className);
        // A class that is not registered can have no windows, so the list is not searched.
        if (!cls) {
            return nullptr;
        }
    }
    for (HWND h : s.topLevel) {
        Window* w = Find(h);
        if (w == nullptr || (cls && w->cls != cls) || (windowName != nullptr && w->text != windowName)) {
            continue;
        }
        return h;
    }
    return nullptr;
}

namespace {

// The process id, asked of the kernel once: windows ask for it with every
// message they route. A fork child asks again.
std::atomic<DWORD> g_processId{0};

// Runs in the child of a fork, where the number copied from the parent process would be wrong.
void ForgetProcessIdInChild()
{
    g_processId.store(0, std::memory_order_relaxed);
}

// Zero means not asked yet. Two threads may both ask the first time, which does no harm as they
// store the same number.
DWORD ProcessId()
{
    DWORD id = g_processId.load(std::memory_order_relaxed);
    if (id == 0) {
        // As a static this registers the fork handler once, even though a fork child comes through
        // here again.
        static const int registered = pthread_atfork(nullptr, nullptr, ForgetProcessIdInChild);
        (void)registered;
        id = static_cast<DWORD>(getpid());
        g_processId.store(id, std::memory_order_relaxed);
    }
    return id;
}

}  // namespace

// Zero is the failure answer and leaves *processId untouched. A window looked up just before is
// answered without the lock.
DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId)
{
    const DWORD thread = LiveWindowThread(hwnd, true);
    if (thread == 0) {
        return 0;
    }
    if (processId != nullptr) {
        *processId = ProcessId();
    }
    return thread;
}

DWORD GetCurrentThreadId()
{
    return plat::CurrentThreadId();
}

DWORD GetCurrentProcessId()
{
    return ProcessId();
}

// ---- Window data -----------------------------------------------------------

namespace {

// Reads or writes `size` bytes of the extra bytes; false (ERROR_INVALID_INDEX)
// when they do not fit.
bool ExtraBytes(Window* w, int index, size_t size)
{
    // Checks the range; the copying is left to the callers. With 16 extra bytes an 8-byte value
    // fits at index 8 but not at 12, where it would end at 20.
    if (index < 0 || static_cast<size_t>(index) + size > w->extra.size()) {
        SetLastError(plat::ERROR_INVALID_INDEX);
        return false;
    }
    return true;
}

// Reads the old style, lets WM_STYLECHANGING alter the new one, stores it, and reports it with
// WM_STYLECHANGED. The lock is dropped around both messages.
LONG_PTR SetStyle(HWND hwnd, int index, LONG_PTR value)
{
    DWORD old;
    {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return 0;
        }
        old = index == GWL_STYLE ? w->style : w->exStyle;
    }
    // Laid out like the Windows STYLESTRUCT, which is what handlers take lParam to point at.
    struct {
        DWORD styleOld;
        DWORD styleNew;
    } change{old, static_cast<DWORD>(value)};
    Send(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    {
        std::lock_guard<std::mutex> held(S().lock);
        // Looked up again because the handler of WM_STYLECHANGING may have destroyed the window.
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return 0;
        }
        (index == GWL_STYLE ? w->style : w->exStyle) = change.styleNew;
    }
    // A window made layered after creation needs a native window that keeps
    // per-pixel alpha, as one created layered has.
    if (index == GWL_EXSTYLE && ((old ^ change.styleNew) & WS_EX_LAYERED) != 0) {
        CurrentWindowBackend().SetNativeLayered(hwnd, (change.styleNew & WS_EX_LAYERED) != 0, 255);
    }
    Send(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    // Going through LONG extends the sign, so a style with the top bit set, such as WS_POPUP,
    // comes back negative, as it does from GetWindowLongPtrW.
    return static_cast<LONG_PTR>(static_cast<LONG>(old));
}

}  // namespace

// The named values have negative indices; anything else is taken as a byte offset into the extra
// bytes. Zero may be a value or a failure, which the last error tells apart.
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return 0;
    }
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(w->parent != nullptr ? w->parent : w->owner);
    case GWLP_ID:
        return w->id;
    case GWLP_USERDATA:
        return w->userData;
    case GWL_STYLE:
        return static_cast<LONG>(w->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(w->exStyle);
    default:
        break;
    }
    LONG_PTR value = 0;
    if (!ExtraBytes(w, index, sizeof value)) {
        return 0;
    }
    // Copied bytewise because the offset need not be aligned for a LONG_PTR.
    std::memcpy(&value, w->extra.data() + index, sizeof value);
    return value;
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value)
{
    // Handled before the lock is taken, since changing a style sends messages.
    if (index == GWL_STYLE || index == GWL_EXSTYLE) {
        return SetStyle(hwnd, index, value);
    }
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return 0;
    }
    LONG_PTR old = 0;
    switch (index) {
    case GWLP_WNDPROC:
        // A window must keep a procedure, so null is refused and the old one stays.
        if (value == 0) {
            SetLastError(plat::ERROR_INVALID_PARAMETER);
            return 0;
        }
        old = reinterpret_cast<LONG_PTR>(w->proc);
        w->proc = reinterpret_cast<WNDPROC>(value);
        // Threads keep the procedure together with the window (see KeepWindow) and would go on
        // calling the old one.
        ForgetKeptAnswers(S());
        return old;
    case GWLP_HINSTANCE:
        old = reinterpret_cast<LONG_PTR>(w->instance);
        w->instance = reinterpret_cast<HINSTANCE>(value);
        return old;
    case GWLP_HWNDPARENT:
        // Changes the owner of a top-level window.
        old = reinterpret_cast<LONG_PTR>(w->owner);
        if (w->parent == nullptr) {
            Window* o = Find(reinterpret_cast<HWND>(value));
            // Reduced to its top-level window, as at creation. A null or dead handle leaves the
            // window without an owner.
            w->owner = o != nullptr ? TopLevelOf(o)->hwnd : nullptr;
        }
        return old;
    case GWLP_ID:
        old = w->id;
        w->id = value;
        return old;
    case GWLP_USERDATA:
        old = w->userData;
        w->userData = value;
        return old;
    default:
        break;
    }
    if (!ExtraBytes(w, index, sizeof value)) {
        return 0;
    }
    std::memcpy(&old, w->extra.data() + index, sizeof old);
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    // The word just overwritten may be one that FindMarkedWindowWord has kept for some thread.
    ForgetKeptAnswers(S());
    return old;
}

namespace plat {

namespace {

// The calling thread's last word found, with the era it was read in. Only
// words found are kept: a miss sets the last error, which a kept answer
// would have to repeat, and the question that is asked on every message
// is one with an answer.
struct FoundWord {
    // This field and the next three are the question asked; a kept answer counts when the four of
    // them match.
    HWND hwnd;
    int markerIndex;
    uint32_t marker;
    int wordIndex;
    uint64_t era;  // 0: nothing kept
    LONG_PTR word;
};
// Built at compile time, so reading it needs no check whether this thread has initialised it yet.
constinit thread_local FoundWord t_foundWord{};

}  // namespace

// Reads the word at wordIndex if the 32-bit value at markerIndex equals marker, so a caller can
// tell its own kind of window from others before it uses the word. With the marker at 0 and the
// word at 8, the class needs at least 16 extra bytes.
bool FindMarkedWindowWord(HWND hwnd, int markerIndex, uint32_t marker, int wordIndex, LONG_PTR* word)
{
    using namespace plat::win;
    State& s = S();
    FoundWord& kept = t_foundWord;
    // Needs no lock: changes to extra bytes and the freeing of windows call ForgetKeptAnswers.
    if (kept.hwnd == hwnd && kept.markerIndex == markerIndex && kept.marker == marker &&
        kept.wordIndex == wordIndex && kept.era == s.answersEra.load(std::memory_order_acquire)) {
        if (word != nullptr) {
            *word = kept.word;
        }
        return true;
    }
    std::lock_guard<std::mutex> held(s.lock);
    Window* w = Find(hwnd);
    // A dead window gives false without an error; extra bytes too short for the marker set
    // ERROR_INVALID_INDEX.
    if (w == nullptr || !ExtraBytes(w, markerIndex, sizeof(uint32_t))) {
        return false;
    }
    uint32_t found = 0;
    std::memcpy(&found, w->extra.data() + markerIndex, sizeof found);
    if (found != marker || !ExtraBytes(w, wordIndex, sizeof(LONG_PTR))) {
        return false;
    }
    LONG_PTR value = 0;
    std::memcpy(&value, w->extra.data() + wordIndex, sizeof value);
    // Kept while the lock is still held, so the word and the era belong together.
    kept = FoundWord{hwnd, markerIndex, marker, wordIndex, s.answersEra.load(std::memory_order_relaxed), value};
    if (word != nullptr) {
        *word = value;
    }
    return true;
}

}  // namespace plat

// A negative index goes to the pointer-sized call and the answer is cut to 32 bits, so a pointer
// does not survive it. Other indices read four extra bytes.
LONG GetWindowLongW(HWND hwnd, int index)
{
    if (index < 0) {
        return static_cast<LONG>(GetWindowLongPtrW(hwnd, index));
    }
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    LONG value = 0;
    if (w == nullptr || !ExtraBytes(w, index, sizeof value)) {
        return 0;
    }
    std::memcpy(&value, w->extra.data() + index, sizeof value);
    return value;
}

// Writes four bytes where SetWindowLongPtrW writes eight, so neighbouring 32-bit fields can be set
// one at a time.
LONG SetWindowLongW(HWND hwnd, int index, LONG value)
{
    if (index < 0) {
        return static_cast<LONG>(SetWindowLongPtrW(hwnd, index, value));
    }
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    LONG old = 0;
    if (w == nullptr || !ExtraBytes(w, index, sizeof value)) {
        return 0;
    }
    std::memcpy(&old, w->extra.data() + index, sizeof old);
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    // A marker or half of a kept word may have changed.
    ForgetKeptAnswers(S());
    return old;
}

// The text is set by the window's procedure through WM_SETTEXT, so a control can take it in its
// own way. A result of 0 counts as failure.
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text)
{
    if (!IsWindow(hwnd)) {
        SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return Send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount)
{
    if (!IsWindow(hwnd)) {
        SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // A negative count would turn into a huge WPARAM and tell the procedure that the buffer is
    // enormous, so it becomes 0.
    return static_cast<int>(Send(hwnd, WM_GETTEXT, static_cast<WPARAM>(std::max(maxCount, 0)),
                                 reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND hwnd)
{
    if (!IsWindow(hwnd)) {
        SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return static_cast<int>(Send(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

// ---- Show state ------------------------------------------------------------

BOOL IsWindowVisible(HWND hwnd)
{
    // Takes the ancestors into account: a child with WS_VISIBLE set inside a hidden parent is not
    // visible.
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = Find(hwnd);
    return w != nullptr && IsReallyVisible(w);
}

BOOL IsIconic(HWND hwnd)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = Find(hwnd);
    return w != nullptr && w->minimized;
}

BOOL FlashWindowEx(const FLASHWINFO* info)
{
    if (info == nullptr) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!IsWindow(info->hwnd)) {
        SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // The attention belongs to the window the desktop shows.
    HWND root = GetAncestor(info->hwnd, GA_ROOT);
    // The window may have died since the check above, leaving no root; the handle as given is
    // passed on then.
    plat::CurrentWindowBackend().FlashNativeWindow(root ? root : info->hwnd, info->dwFlags, info->uCount,
                                                   info->dwTimeout);
    return TRUE;
}

BOOL IsZoomed(HWND hwnd)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = Find(hwnd);
    return w != nullptr && w->maximized;
}

// Looks at the window's own bit. A button in a disabled dialog still answers TRUE, although
// IsReallyEnabled says no.
BOOL IsWindowEnabled(HWND hwnd)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = Find(hwnd);
    return w != nullptr && (w->style & WS_DISABLED) == 0;
}

// Returns whether the window was disabled before, not whether the call worked, as on Windows.
BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    bool wasDisabled;
    bool loseFocus = false;
    HWND loseCapture = nullptr;
    std::vector<HWND> heldCloses;
    {
        State& s = S();
        std::lock_guard<std::mutex> held(s.lock);
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return FALSE;
        }
        wasDisabled = (w->style & WS_DISABLED) != 0;
        if (enable) {
            w->style &= ~WS_DISABLED;
            if (wasDisabled) {
                // Must follow the clearing of the bit, since it collects windows that are enabled
                // by now, ancestors included.
                TakeHeldCloses(w, heldCloses);
            }
        } else if (!wasDisabled) {
            w->style |= WS_DISABLED;
            // The focus belongs to the window's own thread, so that thread's queue is asked, not
            // the caller's.
            ThreadQueue* q = w->thread.get();
            loseFocus = q->focus != nullptr && InSubtree(q->focus, hwnd);
            // A press held in a window inside it (a modal dialog opened
            // from the press) ends as well: no input reaches it any more.
            loseCapture = s.capture != nullptr && InSubtree(s.capture, hwnd) ? s.capture : nullptr;
        }
    }
    if (!enable && !wasDisabled) {
        // A window being disabled gives up the mouse and the keyboard.
        if (loseCapture != nullptr) {
            Send(loseCapture, WM_CANCELMODE, 0, 0);
        }
        // SetFocus acts on the calling thread, so it is called if that thread owns the window.
        if (loseFocus && GetWindowThreadProcessId(hwnd, nullptr) == plat::CurrentThreadId()) {
            SetFocus(nullptr);
        }
    }
    // Posted, not sent: the code that ran the modal loop is still inside this window and must
    // return before the close is handled.
    for (HWND closing : heldCloses) {
        PostMessageW(closing, WM_CLOSE, 0, 0);
    }
    // Nothing changed, so no WM_ENABLE goes out. Enabling an enabled window compares false with
    // false, and disabling a disabled one true with true.
    if (wasDisabled == !enable) {
        return wasDisabled;
    }
    Send(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

// Returns whether the window was visible before. The visible bit itself is set or cleared by
// SetWindowPos.
BOOL ShowWindow(HWND hwnd, int cmdShow)
{
    bool wasVisible;
    bool topLevel;
    bool ownThread;
    bool wasMin;
    bool wasMax;
    {
        // The state is noted before the first message, because later steps compare with what was
        // true on entry.
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return FALSE;
        }
        wasVisible = (w->style & WS_VISIBLE) != 0;
        topLevel = w->parent == nullptr;
        ownThread = w->threadId == plat::CurrentThreadId();
        wasMin = w->minimized;
        wasMax = w->maximized;
    }
    // Activation is for top-level windows of the calling thread, and for the commands that imply
    // it.
    const bool activate = topLevel && ownThread &&
                          (cmdShow == SW_SHOW || cmdShow == SW_SHOWNORMAL || cmdShow == SW_RESTORE ||
                           cmdShow == SW_SHOWMAXIMIZED || cmdShow == SW_SHOWDEFAULT);
    // By default the window keeps its place, size and stacking; the maximise and restore branches
    // take the move and size bits out again.
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (activate ? UINT{0} : UINT{SWP_NOACTIVATE});
    switch (cmdShow) {
    case SW_HIDE:
        if (!wasVisible) {
            return FALSE;
        }
        Send(hwnd, WM_SHOWWINDOW, FALSE, 0);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, flags | SWP_HIDEWINDOW);
        return TRUE;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
        {
            std::lock_guard<std::mutex> held(S().lock);
            if (Window* w = Find(hwnd)) {
                // The normal rectangle is saved only when coming from the normal state. A 640 by
                // 480 window that is maximised and then minimised still restores to 640 by 480.
                if (!w->minimized && !w->maximized) {
                    w->normalRect = w->rect;
                }
                // Minimised is a mark: the rectangle stays, and WindowAt passes the window over
                // because of it.
                w->minimized = true;
                w->maximized = false;
            }
        }
        if (!wasVisible) {
            Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
        }
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                                                    SWP_SHOWWINDOW);
        // SetWindowPos ran with SWP_NOSIZE, so the change to minimised has to be reported here,
        // once.
        if (!wasMin) {
            Send(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
        }
        // SW_MINIMIZE hands the activation to the owner; the other two minimising commands leave
        // it alone.
        if (cmdShow == SW_MINIMIZE && GetActiveWindow() == hwnd) {
            SetActiveWindow(GetWindow(hwnd, GW_OWNER));
        }
        return wasVisible;
    }
    case SW_SHOWMAXIMIZED: {
        // Asked for before the lock is taken, so the call into the back end runs without it.
        RECT screen = CurrentWindowBackend().ScreenRect();
        {
            std::lock_guard<std::mutex> held(S().lock);
            if (Window* w = Find(hwnd)) {
                if (!w->minimized && !w->maximized) {
                    w->normalRect = w->rect;
                }
                w->minimized = false;
                w->maximized = true;
            }
        }
        if (!wasVisible) {
            Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
        }
        // The move and size bits are removed, so the window really takes on the screen's
        // rectangle.
        SetWindowPos(hwnd, nullptr, screen.left, screen.top, screen.right - screen.left,
                     screen.bottom - screen.top, (flags & ~(SWP_NOMOVE | SWP_NOSIZE)) | SWP_SHOWWINDOW);
        if (!wasMax) {
            Send(hwnd, WM_SIZE, SIZE_MAXIMIZED,
                 MAKELPARAM(static_cast<uint32_t>(screen.right - screen.left),
                            static_cast<uint32_t>(screen.bottom - screen.top)));
        }
        return wasVisible;
    }
    default:
        break;
    }
    // Applies to a minimised or maximised window. In the normal state these commands are a plain
    // show, handled at the end.
    if ((cmdShow == SW_RESTORE || cmdShow == SW_SHOWNORMAL) && (wasMin || wasMax)) {
        RECT r{};
        {
            std::lock_guard<std::mutex> held(S().lock);
            if (Window* w = Find(hwnd)) {
                w->minimized = w->maximized = false;
                // Copied under the lock, since SetWindowPos takes the lock itself.
                r = w->normalRect;
            }
        }
        if (!wasVisible) {
            Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
        }
        SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     (flags & ~(SWP_NOMOVE | SWP_NOSIZE)) | SWP_SHOWWINDOW);
        Send(hwnd, WM_SIZE, SIZE_RESTORED,
             MAKELPARAM(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top)));
        return wasVisible;
    }
    if (!wasVisible) {
        Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
    }
    // SW_SHOW ends here too, which leaves a minimised window minimised: its mark is not touched.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, flags | SWP_SHOWWINDOW);
    return wasVisible;
}

// Without SWP_NOACTIVATE the call also activates a visible top-level window of the calling thread.
BOOL BringWindowToTop(HWND hwnd)
{
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// A null placement gives FALSE with no last error, unlike a bad handle.
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr || placement == nullptr) {
        return FALSE;
    }
    placement->flags = 0;
    // Visibility is looked at last, so a hidden window that is maximised still reports
    // SW_SHOWMAXIMIZED.
    placement->showCmd = w->minimized   ? SW_SHOWMINIMIZED
                         : w->maximized ? SW_SHOWMAXIMIZED
                         : (w->style & WS_VISIBLE) ? SW_SHOWNORMAL
                                                   : SW_HIDE;
    // Windows uses (-1,-1) for a position that has not been set.
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    // While minimised or maximised the live rectangle is not the one to restore, so the saved one
    // is given.
    placement->rcNormalPosition = (w->minimized || w->maximized) ? w->normalRect : w->rect;
    return TRUE;
}

// ---- Geometry --------------------------------------------------------------

namespace {

// The desktop answers with the whole screen for either rectangle.
template <class Of>
BOOL ReadWindowRect(HWND hwnd, RECT* rect, Of of)
{
    // Tested before the table is asked, where the desktop would count as a bad handle. The
    // callable runs with the lock held and must not take it.
    if (hwnd == kDesktop && rect != nullptr) {
        *rect = CurrentWindowBackend().ScreenRect();
        return TRUE;
    }
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr || rect == nullptr) {
        return FALSE;
    }
    *rect = of(w);
    return TRUE;
}

}  // namespace

// The same size as the window, moved to (0,0), as there is no frame to subtract.
BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    return ReadWindowRect(hwnd, rect, [](Window* w) {
        return RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    });
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    return ReadWindowRect(hwnd, rect, [](Window* w) { return ScreenRectOf(w); });
}

// Leaves stacking and activation alone. A repaint of FALSE turns into SWP_NOREDRAW.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? UINT{0} : UINT{SWP_NOREDRAW}));
}

namespace plat::win {
namespace {
// The window and rectangle its native window has already taken, while
// PlaceAsNative places the window there.
struct NativePlace {
    HWND hwnd;
    RECT rect;
};
// Points at a local of the running PlaceAsNative and is null outside it. Being per thread, it does
// not affect moves made elsewhere.
constinit thread_local const NativePlace* t_nativePlace = nullptr;
}  // namespace

// Takes over a move the desktop has already made. Without the note left here SetWindowPos would
// ask the native window to move again, which could start an endless exchange. The screen
// coordinates go in as x and y, which suits a top-level window.
void PlaceAsNative(HWND hwnd, const RECT& screenRect)
{
    // Message handlers inside SetWindowPos may lead back here, so the outer note is put back
    // afterwards.
    const NativePlace* outer = t_nativePlace;
    const NativePlace place{hwnd, screenRect};
    t_nativePlace = &place;
    SetWindowPos(hwnd, nullptr, screenRect.left, screenRect.top, screenRect.right - screenRect.left,
                 screenRect.bottom - screenRect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    t_nativePlace = outer;
}
}  // namespace plat::win

// Works in stages: WM_WINDOWPOSCHANGING may edit the request, the table is changed under the lock,
// the back end follows, and WM_WINDOWPOSCHANGED reports the outcome before any activation. The
// lock is free whenever a message or native call goes out.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    WINDOWPOS pos{hwnd, insertAfter, x, y, std::max(cx, 0), std::max(cy, 0), flags};
    bool ownThread;
    bool topLevel;
    {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return FALSE;
        }
        ownThread = w->threadId == plat::CurrentThreadId();
        topLevel = w->parent == nullptr;
    }
    // The handler gets pos itself and may change it, so the geometry below reads pos and not the
    // arguments.
    if ((flags & SWP_NOSENDCHANGING) == 0) {
        Send(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    }
    bool moved = false;
    bool sized = false;
    bool shown = false;
    bool hidden = false;
    RECT screen{};
    {
        std::lock_guard<std::mutex> held(S().lock);
        // The handler may have destroyed the window, and the earlier pointer was given up with the
        // lock.
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return FALSE;
        }
        // Measured before the move, so that a move keeps the size. From (10,10,110,60), a request
        // for x 30, y 10, 100 by 80 first gives (30,10,130,60) and then (30,10,130,90).
        const int width = w->rect.right - w->rect.left;
        const int height = w->rect.bottom - w->rect.top;
        const RECT before = w->rect;
        if ((pos.flags & SWP_NOMOVE) == 0 && (pos.x != w->rect.left || pos.y != w->rect.top)) {
            w->rect = RECT{pos.x, pos.y, pos.x + width, pos.y + height};
            moved = true;
        }
        if ((pos.flags & SWP_NOSIZE) == 0 && (pos.cx != width || pos.cy != height)) {
            w->rect.right = w->rect.left + pos.cx;
            w->rect.bottom = w->rect.top + pos.cy;
            sized = true;
            ForgetKeptAnswers(S());
        }
        if ((pos.flags & SWP_NOZORDER) == 0) {
            // Set before the window is placed, because PlaceInZOrder chooses the group by this
            // bit.
            if (pos.hwndInsertAfter == HWND_TOPMOST) {
                w->exStyle |= WS_EX_TOPMOST;
            } else if (pos.hwndInsertAfter == HWND_NOTOPMOST) {
                w->exStyle &= ~WS_EX_TOPMOST;
            }
            // The order as it was, needed to find what the restacking covers or uncovers.
            // Top-level windows skip this.
            const std::vector<HWND> before = w->parent != nullptr ? SiblingsOf(w) : std::vector<HWND>{};
            PlaceInZOrder(w, pos.hwndInsertAfter);
            if (w->parent != nullptr && !(pos.flags & SWP_NOREDRAW)) {
                InvalidateRestacked(w, before);
            }
        }
        // An already visible window does not count as shown, so the native show call is not
        // repeated.
        if ((pos.flags & SWP_SHOWWINDOW) && !(w->style & WS_VISIBLE)) {
            w->style |= WS_VISIBLE;
            shown = true;
        }
        if ((pos.flags & SWP_HIDEWINDOW) && (w->style & WS_VISIBLE)) {
            w->style &= ~WS_VISIBLE;
            hidden = true;
            // A hidden window uncovers what lies beneath it, which then has to be painted.
            InvalidateBeneath(w, w->rect);
        }
        const bool redrawn = (moved || sized) && !(pos.flags & SWP_NOREDRAW) && (w->style & WS_VISIBLE);
        if (redrawn && w->parent != nullptr) {
            // A child moved or sized leaves where it was to the windows
            // beneath, and shows its pixels again where it now is.
            InvalidateBeneath(w, before);
        }
        // Repaints the whole window when it appears, changes size, or is a child that moved. A
        // top-level window that only moved is not repainted here.
        if ((shown || (sized && !(pos.flags & SWP_NOREDRAW)) || (redrawn && w->parent != nullptr)) &&
            !IsEmptyRect(w->rect)) {
            w->update = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
            // The single rectangle now covers the whole window, so the smaller pieces collected
            // before are dropped.
            w->updateRects.clear();
            w->erasePending = true;
            // The owning thread may be asleep in its message wait and must look for the paint.
            Wake(*w->thread);
        }
        if (moved && redrawn && w->parent != nullptr) {
            // Its children moved on the screen with it: they paint again
            // there too (on GTK their pixels would stay where they were).
            InvalidateDescendants(w);
        }
        // Worked out under the lock, for use after it is released.
        screen = ScreenRectOf(w);
        // Rewrites pos to say what happened, not what was asked, so a WM_WINDOWPOSCHANGED handler
        // can skip its layout when SWP_NOSIZE is set.
        if (!moved) {
            pos.flags |= SWP_NOMOVE;
        }
        if (!sized) {
            pos.flags |= SWP_NOSIZE;
        }
        pos.x = w->rect.left;
        pos.y = w->rect.top;
        pos.cx = w->rect.right - w->rect.left;
        pos.cy = w->rect.bottom - w->rect.top;
    }
    WindowBackend& backend = CurrentWindowBackend();
    // A rectangle the native window already has is not asked for again
    // (a handler that changed it, as a frame keeping its minimum size
    // does, is).
    const auto* native = plat::win::t_nativePlace;
    const bool alreadyThere = native && native->hwnd == hwnd && native->rect.left == screen.left &&
                              native->rect.top == screen.top && native->rect.right == screen.right &&
                              native->rect.bottom == screen.bottom;
    if ((moved || sized) && !alreadyThere) {
        backend.MoveNativeWindow(hwnd, screen);
    }
    if (shown || hidden) {
        backend.ShowNativeWindow(hwnd, shown, (flags & SWP_NOACTIVATE) == 0);
    }
    if (shown && topLevel) {
        // Owned windows stay above their owner. A display without a window
        // manager stacks the window shown last on top, so an owner shown
        // after its owned windows (a frame whose floating panes were made
        // first) would hide them: they are shown, and so raised, again.
        std::vector<HWND> owned;
        {
            State& s = S();
            std::lock_guard<std::mutex> held(s.lock);
            for (auto& slot : s.slots) {
                if (slot && slot->owner == hwnd && !slot->destroying && (slot->style & WS_VISIBLE)) {
                    owned.push_back(slot->hwnd);
                }
            }
        }
        // Gathered under the lock and shown without it.
        for (HWND o : owned) {
            backend.ShowNativeWindow(o, true, true);
        }
    }
    // Sent even when nothing changed; the flags then say so.
    Send(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    // A hidden window cannot stay active, so its owner takes over, or no window when it has none.
    if (hidden && GetActiveWindow() == hwnd) {
        SetActiveWindow(GetWindow(hwnd, GW_OWNER));
    }
    // Applies to a plain move too: a caller that does not want the window activated must pass
    // SWP_NOACTIVATE. Visibility is asked again, as a handler may have hidden the window.
    if ((flags & SWP_NOACTIVATE) == 0 && topLevel && ownThread && IsWindowVisible(hwnd)) {
        SetActiveWindow(hwnd);
    }
    return TRUE;
}

// A batch is just the list of requests. It lives from BeginDeferWindowPos until EndDeferWindowPos,
// or until a failed DeferWindowPos deletes it.
struct HDWP__ {
    std::vector<WINDOWPOS> moves;
};

HDWP BeginDeferWindowPos(int count)
{
    // The count is checked and otherwise not used; the list grows as needed.
    if (count < 0) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* batch = new (std::nothrow) HDWP__;
    if (batch == nullptr) {
        SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
    }
    return batch;
}

HDWP DeferWindowPos(HDWP batch, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    // Null comes from an earlier step that failed, so a chain that feeds each result into the next
    // call ends with EndDeferWindowPos returning FALSE.
    if (batch == nullptr) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!IsWindow(hwnd)) {
        // As on Windows, a failed step ends the batch.
        SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        // The caller's handle is dead after this, and going on with the returned null is what
        // keeps it from being used.
        delete batch;
        return nullptr;
    }
    batch->moves.push_back(WINDOWPOS{hwnd, insertAfter, x, y, cx, cy, flags});
    return batch;
}

BOOL EndDeferWindowPos(HDWP batch)
{
    if (batch == nullptr) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    BOOL ok = TRUE;
    for (const WINDOWPOS& p : batch->moves) {
        // The call stands first in the condition on purpose: with ok in front, one failure would
        // skip the remaining moves. They are applied in the order they were added.
        ok = SetWindowPos(p.hwnd, p.hwndInsertAfter, p.x, p.y, p.cx, p.cy, p.flags) && ok;
    }
    delete batch;
    return ok;
}

BOOL ClientToScreen(HWND hwnd, POINT* point)
{
    // Moves the point by the client origin, found by adding up the parents' offsets.
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr || point == nullptr) {
        return FALSE;
    }
    const POINT o = ClientOrigin(w);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr || point == nullptr) {
        return FALSE;
    }
    const POINT o = ClientOrigin(w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

// Converts by way of the screen. From a window at (100,50) to one at (30,20) the offset is
// (70,30), so (5,5) becomes (75,35). Null and the desktop stand for the screen, with offset zero.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    std::lock_guard<std::mutex> held(S().lock);
    POINT a{};
    POINT b{};
    if (from != nullptr && from != kDesktop) {
        Window* w = FindOrFail(from);
        if (w == nullptr) {
            return 0;
        }
        a = ClientOrigin(w);
    }
    if (to != nullptr && to != kDesktop) {
        Window* w = FindOrFail(to);
        if (w == nullptr) {
            return 0;
        }
        b = ClientOrigin(w);
    }
    const LONG dx = a.x - b.x;
    const LONG dy = a.y - b.y;
    // With null points the loop is skipped and the call still reports the offset.
    for (UINT i = 0; points != nullptr && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // An offset of zero returns 0, just like a failure, so the last error is cleared for callers
    // that need to tell them apart.
    SetLastError(plat::ERROR_SUCCESS);
    return static_cast<int>(MAKELONG(static_cast<uint32_t>(dx), static_cast<uint32_t>(dy)));
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD, BOOL, DWORD)
{
    // Windows here have no frame: the window rectangle is the client's.
    return rect != nullptr;
}

namespace {

// A plain search, which suits the short lists of windows to look through.
bool Passing(const std::vector<HWND>& passing, HWND hwnd)
{
    return std::find(passing.begin(), passing.end(), hwnd) != passing.end();
}

// Tries the children from the front of the stacking order and goes into the first that holds the
// point, without coming back out. Hidden, disabled and passed-over children leave the point to
// what lies beneath, in the end to w itself.
HWND DeepestAt(Window* w, POINT screen, const std::vector<HWND>& passing)
{
    for (HWND c : w->children) {
        Window* cw = Find(c);
        if (cw == nullptr || (cw->style & WS_VISIBLE) == 0 || (cw->style & WS_DISABLED) != 0 ||
            Passing(passing, c)) {
            continue;
        }
        if (PtIn(ScreenRectOf(cw), screen)) {
            return DeepestAt(cw, screen, passing);
        }
    }
    return w->hwnd;
}

}  // namespace

namespace plat::win {

// Needs the lock. A top-level rectangle is already in screen coordinates. Disabled top-level
// windows are found unless the caller lists them in passing, while disabled children are skipped
// in DeepestAt.
HWND WindowAt(POINT screen, const std::vector<HWND>& passing)
{
    for (HWND h : S().topLevel) {
        Window* w = Find(h);
        if (w != nullptr && (w->style & WS_VISIBLE) && !w->minimized && PtIn(w->rect, screen) &&
            !Passing(passing, h)) {
            return DeepestAt(w, screen, passing);
        }
    }
    return nullptr;
}

}  // namespace plat::win

HWND WindowFromPoint(POINT point)
{
    // As on Windows, disabled windows are looked through: the floating
    // drag images and markers under the mouse are disabled pop-ups.
    std::lock_guard<std::mutex> held(S().lock);
    // WindowAt does not skip disabled top-level windows by itself, so they are listed for it.
    std::vector<HWND> disabled;
    for (HWND h : S().topLevel) {
        const Window* w = Find(h);
        if (w != nullptr && (w->style & WS_DISABLED) != 0) {
            disabled.push_back(h);
        }
    }
    return WindowAt(point, disabled);
}

// Looks one level down, and hidden or disabled children count as well. The parent is the answer
// where no child is, and null means that the point lies outside the client area.
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(parent);
    if (w == nullptr) {
        return nullptr;
    }
    const RECT client{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    if (!PtIn(client, clientPoint)) {
        return nullptr;
    }
    for (HWND c : w->children) {
        Window* cw = Find(c);
        // A child's rectangle and the point are both in the parent's client coordinates, so
        // nothing has to be converted.
        if (cw != nullptr && PtIn(cw->rect, clientPoint)) {
            return c;
        }
    }
    return parent;
}

// Answers with the position the layer has recorded; the back end is not asked.
BOOL GetCursorPos(POINT* point)
{
    if (point == nullptr) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> held(S().lock);
    *point = S().cursor;
    return TRUE;
}

// The layer's own record changes first, so a GetCursorPos right after this sees the new place. The
// back end is called with the lock free.
BOOL SetCursorPos(int x, int y)
{
    {
        std::lock_guard<std::mutex> held(S().lock);
        S().cursor = POINT{x, y};
    }
    CurrentWindowBackend().SetCursorPos(POINT{x, y});
    return TRUE;
}

// ---- Cursors, icons and menus ----------------------------------------------

namespace {

// Standard cursors and icons are handles made from their numbers; nothing
// is loaded for them.
constexpr uintptr_t kStockBase = 0x7F000000;

// The modules' registered cursors, keyed by module and name: an id as
// "#<number>" (the text that names it), a text in upper case.
struct ModuleCursors {
    // Separate from the window lock, so cursor lookups and window calls do not hold each other up.
    std::mutex lock;
    // The handles are stored as plain values; taking an entry out does not destroy the cursor.
    std::map<std::pair<HINSTANCE, std::u16string>, HCURSOR> cursors;
};

ModuleCursors& TheModuleCursors()
{
    static auto* cursors = new ModuleCursors;  // outlives the callers' static destructors
    return *cursors;
}

// Number 101 becomes "#101", so a caller who passes that text finds the same entry. The text
// "hand" becomes "HAND".
std::u16string CursorNameKey(LPCWSTR name)
{
    std::u16string key;
    // As in FindClass, a number must be recognised before the pointer is read as text.
    if (IS_INTRESOURCE(name)) {
        const std::string digits = std::to_string(reinterpret_cast<uintptr_t>(name));
        key.reserve(digits.size() + 1);
        key.push_back(u'#');
        for (char c : digits)
            key.push_back(static_cast<char16_t>(c));
        return key;
    }
    // Lower-case ASCII letters lie 32 above the capitals: 'a' is 97 and 'A' is 65. Other
    // characters stay as they are.
    for (const char16_t* c = name; *c; ++c)
        key.push_back(*c >= u'a' && *c <= u'z' ? static_cast<char16_t>(*c - 32) : *c);
    return key;
}

}  // namespace

// Registering a name again replaces its cursor, and a null cursor takes the name out. Without a
// module or a name the call does nothing.
void plat::RegisterModuleCursor(HINSTANCE module, LPCWSTR name, HCURSOR cursor)
{
    if (module == nullptr || name == nullptr)
        return;
    ModuleCursors& registry = TheModuleCursors();
    std::lock_guard<std::mutex> held(registry.lock);
    if (cursor == nullptr)
        registry.cursors.erase({module, CursorNameKey(name)});
    else
        registry.cursors[{module, CursorNameKey(name)}] = cursor;
}

// IDC_ARROW, number 0x7F00, gives the handle 0x7F007F00. Numbers are not checked against the known
// cursors. With a module given, what RegisterModuleCursor recorded is looked up.
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name)
{
    if (instance == nullptr && IS_INTRESOURCE(name) && name != nullptr) {
        return reinterpret_cast<HCURSOR>(kStockBase + reinterpret_cast<uintptr_t>(name));
    }
    if (instance != nullptr && name != nullptr) {
        ModuleCursors& registry = TheModuleCursors();
        std::lock_guard<std::mutex> held(registry.lock);
        auto it = registry.cursors.find({instance, CursorNameKey(name)});
        if (it != registry.cursors.end())
            return it->second;
    }
    SetLastError(plat::ERROR_FILE_NOT_FOUND);
    return nullptr;
}

// Uses the same base as the cursors, so an icon and a cursor with one number share a handle value,
// and the value does not tell which it is.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name)
{
    if (instance == nullptr && IS_INTRESOURCE(name) && name != nullptr) {
        return reinterpret_cast<HICON>(kStockBase + reinterpret_cast<uintptr_t>(name));
    }
    SetLastError(plat::ERROR_FILE_NOT_FOUND);
    return nullptr;
}

// Passes cursors and icons on; the size and the flags play no part. Other image types fail.
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int, int, UINT)
{
    if (type == IMAGE_CURSOR) {
        return LoadCursorW(instance, name);
    }
    if (type == IMAGE_ICON) {
        return LoadIconW(instance, name);
    }
    SetLastError(plat::ERROR_FILE_NOT_FOUND);
    return nullptr;
}

// The shape is one for the whole layer, not one for each window. The old one is returned so a
// caller can put it back.
HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR old;
    HWND under;
    {
        std::lock_guard<std::mutex> held(S().lock);
        old = S().cursorShape;
        S().cursorShape = cursor;
        under = S().mouseWindow;
    }
    // The back end is bothered if the shape really changed and the pointer is over one of the
    // layer's windows.
    if (under != nullptr && old != cursor) {
        CurrentWindowBackend().SetNativeCursor(under, cursor);
    }
    return old;
}

HCURSOR GetCursor()
{
    std::lock_guard<std::mutex> held(S().lock);
    return S().cursorShape;
}

HMENU GetSystemMenu(HWND hwnd, BOOL)
{
    if (!IsWindow(hwnd)) {
        SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // The system menu is named by its window; items added to it are not
    // shown anywhere.
    return reinterpret_cast<HMENU>(hwnd);
}

// Takes two kinds of handle: a loaded menu, and a window's handle standing for its system menu.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCWSTR text)
{
    // Tested first, since everything else is taken for a window handle below.
    if (plat::IsLoadedMenu(menu))
        return plat::menus::AppendItem(menu, flags, idNewItem, text);
    // An append to the system menu of a live window succeeds; a dead window makes the handle
    // invalid.
    if (menu == nullptr || !IsWindow(reinterpret_cast<HWND>(menu))) {
        SetLastError(plat::ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    return TRUE;
}

// ---- System settings -------------------------------------------------------

namespace {

// The union of all monitors.
RECT VirtualScreen()
{
    // Monitors at (0,0,1920,1080) and (-1280,0,0,1024) give (-1280,0,1920,1080), which is 3200
    // wide. The left and top edges can be negative.
    RECT all{};
    for (const plat::MonitorDesc& m : plat::DisplayMonitors()) {
        all = Union(all, m.monitor);
    }
    return all;
}

}  // namespace

// Figures that span the monitors are answered first, and the rest come from the main screen or are
// fixed. An unknown index gives 0 with no error set.
int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXVIRTUALSCREEN: {
        const RECT all = VirtualScreen();
        return all.right - all.left;
    }
    case SM_CYVIRTUALSCREEN: {
        const RECT all = VirtualScreen();
        return all.bottom - all.top;
    }
    case SM_XVIRTUALSCREEN:
        return VirtualScreen().left;
    case SM_YVIRTUALSCREEN:
        return VirtualScreen().top;
    case SM_CMONITORS:
        return int(plat::DisplayMonitors().size());
    default:
        break;
    }
    // Asked for before the second switch and without the lock, which is taken further down for the
    // one setting that needs it.
    const RECT screen = CurrentWindowBackend().ScreenRect();
    switch (index) {
    // Windows have no frame and maximise to the whole screen, so these three widths are the same.
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED:
        return screen.right - screen.left;
    case SM_CYSCREEN:
    case SM_CYFULLSCREEN:
    case SM_CYMAXIMIZED:
        return screen.bottom - screen.top;
    case SM_CXVSCROLL:
    case SM_CXHTHUMB:
    case SM_CYHSCROLL:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
        return 20;
    case SM_CXMIN:
        return 136;
    case SM_CYMIN:
        return 39;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 18;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_MOUSEPRESENT:
        return 1;
    case SM_SWAPBUTTON: {
        std::lock_guard<std::mutex> held(S().lock);
        return S().mouseButtonsSwapped ? 1 : 0;
    }
    default:
        return 0;
    }
}

// Records the setting and returns the one before, so a caller can restore it.
BOOL SwapMouseButton(BOOL swap)
{
    std::lock_guard<std::mutex> held(S().lock);
    const BOOL before = S().mouseButtonsSwapped;
    S().mouseButtonsSwapped = swap ? TRUE : FALSE;
    return before;
}

// The lock is held throughout, DisplayMonitors below included, so nothing called from here may
// take it.
BOOL SystemParametersInfoW(UINT action, UINT uiParam, LPVOID pvParam, UINT)
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    // Writes a UINT answer through the caller's pointer; a null pointer makes the whole call fail.
    auto put = [&](UINT value) {
        if (pvParam == nullptr) {
            return FALSE;
        }
        *static_cast<UINT*>(pvParam) = value;
        return TRUE;
    };
    switch (action) {
    case SPI_GETWHEELSCROLLLINES:
        return put(s.wheelLines);
    case SPI_SETWHEELSCROLLLINES:
        // The set calls take their value from uiParam, while the get calls write through pvParam.
        s.wheelLines = uiParam;
        return TRUE;
    case SPI_GETWHEELSCROLLCHARS:
        return put(3);
    case SPI_GETDRAGFULLWINDOWS:
        // Leaves the switch, so a null pointer ends in ERROR_INVALID_PARAMETER below.
        if (pvParam == nullptr) {
            break;
        }
        *static_cast<BOOL*>(pvParam) = s.dragFullWindows;
        return TRUE;
    case SPI_SETDRAGFULLWINDOWS:
        s.dragFullWindows = uiParam != 0;
        return TRUE;
    case SPI_GETMOUSEHOVERWIDTH:
    case SPI_GETMOUSEHOVERHEIGHT:
        return put(4);
    case SPI_GETMOUSEHOVERTIME:
        return put(400);
    case SPI_GETKEYBOARDDELAY:
        return put(1);
    case SPI_GETKEYBOARDSPEED:
        return put(31);
    case SPI_GETWORKAREA:
        if (pvParam == nullptr) {
            break;
        }
        // The work area belongs to one monitor, the primary one, and not to the whole virtual
        // screen.
        for (const plat::MonitorDesc& m : plat::DisplayMonitors()) {
            if (m.primary) {
                *static_cast<RECT*>(pvParam) = m.work;
            }
        }
        return TRUE;
    default:
        break;
    }
    SetLastError(plat::ERROR_INVALID_PARAMETER);
    return FALSE;
}

UINT GetDoubleClickTime()
{
    std::lock_guard<std::mutex> held(S().lock);
    return S().doubleClickTime;
}

BOOL SetDoubleClickTime(UINT ms)
{
    std::lock_guard<std::mutex> held(S().lock);
    // Zero restores the default of 500 ms, as on Windows.
    S().doubleClickTime = ms == 0 ? 500 : ms;
    return TRUE;
}

// The position in the table is the colour's index, so the order must not change. Blue is the high
// byte: the highlight 0xD77800 is blue D7, green 78, red 00.
DWORD GetSysColor(int index)
{
    // The default colours of the current Windows desktop theme, 0x00BBGGRR.
    static constexpr DWORD kColours[] = {
        0xC8C8C8,  // COLOR_SCROLLBAR
        0x000000,  // COLOR_BACKGROUND
        0xD1B499,  // COLOR_ACTIVECAPTION
        0xDBCDBF,  // COLOR_INACTIVECAPTION
        0xF0F0F0,  // COLOR_MENU
        0xFFFFFF,  // COLOR_WINDOW
        0x646464,  // COLOR_WINDOWFRAME
        0x000000,  // COLOR_MENUTEXT
        0x000000,  // COLOR_WINDOWTEXT
        0x000000,  // COLOR_CAPTIONTEXT
        0xB4B4B4,  // COLOR_ACTIVEBORDER
        0xFCF7F4,  // COLOR_INACTIVEBORDER
        0xABABAB,  // COLOR_APPWORKSPACE
        0xD77800,  // COLOR_HIGHLIGHT
        0xFFFFFF,  // COLOR_HIGHLIGHTTEXT
        0xF0F0F0,  // COLOR_BTNFACE
        0xA0A0A0,  // COLOR_BTNSHADOW
        0x6D6D6D,  // COLOR_GRAYTEXT
        0x000000,  // COLOR_BTNTEXT
        0x000000,  // COLOR_INACTIVECAPTIONTEXT
        0xFFFFFF,  // COLOR_BTNHIGHLIGHT
        0x696969,  // COLOR_3DDKSHADOW
        0xE3E3E3,  // COLOR_3DLIGHT
        0x000000,  // COLOR_INFOTEXT
        0xE1FFFF,  // COLOR_INFOBK
        0x000000,  // (unused)
        0xCC6600,  // COLOR_HOTLIGHT
        0xEAD1B9,  // COLOR_GRADIENTACTIVECAPTION
        0xF2E4D7,  // COLOR_GRADIENTINACTIVECAPTION
        0xFF9933,  // COLOR_MENUHILIGHT
        0xF0F0F0,  // COLOR_MENUBAR
    };
    // Out of range gives 0, which is also black, so the answer alone does not reveal a bad index.
    if (index < 0 || index >= int(sizeof(kColours) / sizeof(kColours[0])))
        return 0;
    return kColours[index];
}

// Cut to 32 bits, it starts again from 0 after about 49.7 days. Unsigned subtraction of two
// readings still gives the right interval across that point.
DWORD GetTickCount()
{
    return static_cast<DWORD>(NowMs());
}
