// Input: mouse and keyboard events from the back end, the messages they
// become, key state, mouse tracking, capture, focus and activation.
//
// Input is queued raw on the thread that owns its target and becomes a
// message when that thread takes it, as on Windows: for the mouse the
// layer then sends WM_NCHITTEST and WM_SETCURSOR, activates on a press
// (WM_MOUSEACTIVATE) and decides between client and non-client messages and
// double clicks; a press on a disabled window, or on one inside a disabled
// window, becomes only WM_SETCURSOR with HTERROR. Keys go to the focus
// window of the taking thread.
#include "window/WindowState_p.h"

#include "platform/error/LastError.h"
#include "platform/thread/Thread.h"

#include <cstdlib>

namespace plat::win {

namespace {

struct ScanRow {
    BYTE vk;
    BYTE scan;
};

// Scan codes of a US keyboard (set 1). Where a scan code serves two keys,
// the first row is what it maps back to.
constexpr ScanRow kScanCodes[] = {
    {VK_ESCAPE, 0x01}, {'1', 0x02}, {'2', 0x03}, {'3', 0x04}, {'4', 0x05}, {'5', 0x06}, {'6', 0x07},
    {'7', 0x08}, {'8', 0x09}, {'9', 0x0A}, {'0', 0x0B}, {VK_OEM_MINUS, 0x0C}, {VK_OEM_PLUS, 0x0D},
    {VK_BACK, 0x0E}, {VK_TAB, 0x0F}, {'Q', 0x10}, {'W', 0x11}, {'E', 0x12}, {'R', 0x13}, {'T', 0x14},
    {'Y', 0x15}, {'U', 0x16}, {'I', 0x17}, {'O', 0x18}, {'P', 0x19}, {VK_OEM_4, 0x1A}, {VK_OEM_6, 0x1B},
    {VK_RETURN, 0x1C}, {VK_CONTROL, 0x1D}, {VK_LCONTROL, 0x1D}, {VK_RCONTROL, 0x1D}, {'A', 0x1E},
    {'S', 0x1F}, {'D', 0x20}, {'F', 0x21}, {'G', 0x22}, {'H', 0x23}, {'J', 0x24}, {'K', 0x25},
    {'L', 0x26}, {VK_OEM_1, 0x27}, {VK_OEM_7, 0x28}, {VK_OEM_3, 0x29}, {VK_SHIFT, 0x2A},
    {VK_LSHIFT, 0x2A}, {VK_OEM_5, 0x2B}, {'Z', 0x2C}, {'X', 0x2D}, {'C', 0x2E}, {'V', 0x2F},
    {'B', 0x30}, {'N', 0x31}, {'M', 0x32}, {VK_OEM_COMMA, 0x33}, {VK_OEM_PERIOD, 0x34}, {VK_OEM_2, 0x35},
    {VK_RSHIFT, 0x36}, {VK_MULTIPLY, 0x37}, {VK_MENU, 0x38}, {VK_LMENU, 0x38}, {VK_RMENU, 0x38},
    {VK_SPACE, 0x39}, {VK_CAPITAL, 0x3A}, {VK_F1, 0x3B}, {VK_F2, 0x3C}, {VK_F3, 0x3D}, {VK_F4, 0x3E},
    {VK_F5, 0x3F}, {VK_F6, 0x40}, {VK_F7, 0x41}, {VK_F8, 0x42}, {VK_F9, 0x43}, {VK_F10, 0x44},
    {VK_NUMLOCK, 0x45}, {VK_SCROLL, 0x46}, {VK_HOME, 0x47}, {VK_NUMPAD7, 0x47}, {VK_UP, 0x48},
    {VK_NUMPAD8, 0x48}, {VK_PRIOR, 0x49}, {VK_NUMPAD9, 0x49}, {VK_SUBTRACT, 0x4A}, {VK_LEFT, 0x4B},
    {VK_NUMPAD4, 0x4B}, {VK_CLEAR, 0x4C}, {VK_NUMPAD5, 0x4C}, {VK_RIGHT, 0x4D}, {VK_NUMPAD6, 0x4D},
    {VK_ADD, 0x4E}, {VK_END, 0x4F}, {VK_NUMPAD1, 0x4F}, {VK_DOWN, 0x50}, {VK_NUMPAD2, 0x50},
    {VK_NEXT, 0x51}, {VK_NUMPAD3, 0x51}, {VK_INSERT, 0x52}, {VK_NUMPAD0, 0x52}, {VK_DELETE, 0x53},
    {VK_DECIMAL, 0x53}, {VK_F11, 0x57}, {VK_F12, 0x58}, {VK_LWIN, 0x5B}, {VK_RWIN, 0x5C},
    {VK_APPS, 0x5D}, {VK_HANJA, 0x71}, {VK_HANGUL, 0x72}, {VK_DIVIDE, 0x35},
};

// Keys whose scan code carries the extended flag.
bool IsExtendedKey(UINT vk)
{
    switch (vk) {
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS:
        return true;
    default:
        return false;
    }
}

// The characters of a US layout, unshifted and shifted.
char16_t CharOf(UINT vk, bool shift, bool caps, bool ctrl)
{
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl) {
            return static_cast<char16_t>(vk - 'A' + 1);
        }
        return static_cast<char16_t>((shift != caps) ? vk : vk - 'A' + 'a');
    }
    if (ctrl) {
        switch (vk) {
        case VK_RETURN:
            return u'\n';
        case VK_BACK:
            return 0x7F;
        case VK_OEM_4:
            return 0x1B;
        case VK_OEM_5:
            return 0x1C;
        case VK_OEM_6:
            return 0x1D;
        case VK_ESCAPE:
            return 0x1B;
        case VK_SPACE:
            return u' ';
        default:
            return 0;
        }
    }
    if (vk >= '0' && vk <= '9') {
        static constexpr char16_t kShifted[] = u")!@#$%^&*(";
        return shift ? kShifted[vk - '0'] : static_cast<char16_t>(vk);
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
        return static_cast<char16_t>(u'0' + (vk - VK_NUMPAD0));
    }
    switch (vk) {
    case VK_SPACE:
        return u' ';
    case VK_RETURN:
        return u'\r';
    case VK_BACK:
        return 0x08;
    case VK_TAB:
        return u'\t';
    case VK_ESCAPE:
        return 0x1B;
    case VK_MULTIPLY:
        return u'*';
    case VK_ADD:
        return u'+';
    case VK_SUBTRACT:
        return u'-';
    case VK_DECIMAL:
        return u'.';
    case VK_DIVIDE:
        return u'/';
    case VK_OEM_1:
        return shift ? u':' : u';';
    case VK_OEM_PLUS:
        return shift ? u'+' : u'=';
    case VK_OEM_COMMA:
        return shift ? u'<' : u',';
    case VK_OEM_MINUS:
        return shift ? u'_' : u'-';
    case VK_OEM_PERIOD:
        return shift ? u'>' : u'.';
    case VK_OEM_2:
        return shift ? u'?' : u'/';
    case VK_OEM_3:
        return shift ? u'~' : u'`';
    case VK_OEM_4:
        return shift ? u'{' : u'[';
    case VK_OEM_5:
        return shift ? u'|' : u'\\';
    case VK_OEM_6:
        return shift ? u'}' : u']';
    case VK_OEM_7:
        return shift ? u'"' : u'\'';
    default:
        return 0;
    }
}

WPARAM MouseKeys(const std::array<BYTE, 256>& keys)
{
    WPARAM mk = 0;
    if (keys[VK_LBUTTON] & 0x80) mk |= MK_LBUTTON;
    if (keys[VK_RBUTTON] & 0x80) mk |= MK_RBUTTON;
    if (keys[VK_MBUTTON] & 0x80) mk |= MK_MBUTTON;
    if (keys[VK_XBUTTON1] & 0x80) mk |= MK_XBUTTON1;
    if (keys[VK_XBUTTON2] & 0x80) mk |= MK_XBUTTON2;
    if (keys[VK_SHIFT] & 0x80) mk |= MK_SHIFT;
    if (keys[VK_CONTROL] & 0x80) mk |= MK_CONTROL;
    return mk;
}

void SetKey(std::array<BYTE, 256>& keys, UINT vk, bool down)
{
    BYTE& k = keys[vk & 0xFF];
    if (down && !(k & 0x80)) {
        k ^= 0x01;  // toggle state flips on each press
    }
    k = static_cast<BYTE>(down ? (k | 0x80) : (k & ~0x80));
}

// Left and right modifier keys also move their common key.
void SetKeyAndCommon(std::array<BYTE, 256>& keys, UINT vk, bool down)
{
    SetKey(keys, vk, down);
    auto common = [&](UINT left, UINT right, UINT both) {
        const bool any = (keys[left] & 0x80) || (keys[right] & 0x80);
        SetKey(keys, both, any);
    };
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        common(VK_LSHIFT, VK_RSHIFT, VK_SHIFT);
        break;
    case VK_LCONTROL:
    case VK_RCONTROL:
        common(VK_LCONTROL, VK_RCONTROL, VK_CONTROL);
        break;
    case VK_LMENU:
    case VK_RMENU:
        common(VK_LMENU, VK_RMENU, VK_MENU);
        break;
    default:
        break;
    }
}

// Makes room for `count` more events in an input queue by merging its
// pointer moves when it is too full: only the newest move stays, in its
// place. Keys, characters, buttons and wheel turns are never dropped; each
// carries its own point, so the moves taken out only thin the pointer's
// path. False when the room cannot be made.
bool MakeInputRoom(RingQueue<InputEvent>& input, size_t count)
{
    if (input.size() + count <= plat::kThreadQueueLimit) {
        return true;
    }
    size_t newestMove = input.size();
    for (size_t i = input.size(); i-- > 0;) {
        if (input[i].message == WM_MOUSEMOVE) {
            newestMove = i;
            break;
        }
    }
    if (newestMove != input.size()) {
        size_t at = 0;
        input.erase_if([&](const InputEvent& e) { return at++ != newestMove && e.message == WM_MOUSEMOVE; });
    }
    return input.size() + count <= plat::kThreadQueueLimit;
}

bool QueueInput(InputEvent ev)
{
    Window* w = Find(ev.hwnd);
    if (w == nullptr) {
        return true;
    }
    ThreadQueue& q = *w->thread;
    // Moves not yet taken are merged into the newest one, as on Windows.
    if (ev.message == WM_MOUSEMOVE && !q.input.empty() && q.input.back().message == WM_MOUSEMOVE &&
        q.input.back().hwnd == ev.hwnd) {
        q.input.back() = ev;
    } else if (MakeInputRoom(q.input, 1)) {
        q.input.push_back(ev);
    } else {
        // Only keys and buttons are left: the thread has stopped taking its
        // input, and the new event is refused rather than held without end.
        return false;
    }
    Wake(q);
    return true;
}

// Mouse leave and hover, as the pointer moves (lock held).
void TrackPointer(State& s, HWND under)
{
    MouseTracking& tr = s.tracking;
    if (tr.hwnd == nullptr) {
        return;
    }
    if (tr.hwnd != under) {
        if (tr.flags & TME_LEAVE) {
            if (Window* w = Find(tr.hwnd)) {
                PostToThread(*w->thread, MSG{tr.hwnd, WM_MOUSELEAVE, 0, 0, static_cast<DWORD>(NowMs()), s.cursor});
            }
        }
        tr = MouseTracking{};
        return;
    }
    if ((tr.flags & TME_HOVER) && !PtIn(tr.hoverRect, s.cursor)) {
        // Hover counts from the last move out of the hover rectangle.
        tr.hoverDue = NowMs() + tr.hoverTime;
        tr.hoverRect = RECT{s.cursor.x - 2, s.cursor.y - 2, s.cursor.x + 3, s.cursor.y + 3};
    }
}

bool QueueMouse(UINT message, POINT pt, WPARAM high, UINT buttonVk, bool down)
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    s.cursor = pt;
    if (buttonVk != 0) {
        SetKey(s.asyncKeys, buttonVk, down);
        s.asyncTable.Store(s.asyncKeys);
    }
    const HWND under = WindowAt(pt);
    TrackPointer(s, under);
    s.mouseWindow = under;
    const HWND target = s.capture != nullptr ? s.capture : under;
    if (target == nullptr) {
        return true;
    }
    InputEvent ev{InputEvent::Mouse, message, target, pt, MouseKeys(s.asyncKeys) | (high << 16), 0,
                  static_cast<DWORD>(NowMs()), s.capture != nullptr, s.asyncKeys};
    return QueueInput(ev);
}

HWND KeyTarget(State& s)
{
    Window* fg = Find(s.foreground);
    if (fg == nullptr) {
        return nullptr;
    }
    return fg->thread->focus != nullptr ? fg->thread->focus : fg->hwnd;
}

// The activation change of SetActiveWindow, with how the window was
// activated (WA_ACTIVE or WA_CLICKACTIVE).
HWND Activate(HWND hwnd, WORD how)
{
    State& s = S();
    HWND old;
    {
        std::lock_guard<std::mutex> held(s.lock);
        ThreadQueue& q = Current();
        if (hwnd != nullptr) {
            Window* w = FindOrFail(hwnd);
            if (w == nullptr) {
                return nullptr;
            }
            if (w->threadId != q.id) {
                SetLastError(ERROR_ACCESS_DENIED);
                return nullptr;
            }
            hwnd = TopLevelOf(w)->hwnd;
        }
        old = q.active;
        if (old == hwnd) {
            return old;
        }
    }
    if (old != nullptr && IsWindow(old)) {
        Send(old, WM_NCACTIVATE, FALSE, 0);
        Send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old) ? 1u : 0u), reinterpret_cast<LPARAM>(hwnd));
    }
    {
        std::lock_guard<std::mutex> held(s.lock);
        Window* w = Find(hwnd);
        ThreadQueue& q = Current();
        q.active = w != nullptr ? hwnd : nullptr;
        if (w != nullptr) {
            s.foreground = hwnd;
            RaiseLocked(w);
            if (Window* o = Find(w->owner)) {
                o->lastActivePopup = hwnd;
            }
        } else if (s.foreground != nullptr && Find(s.foreground) != nullptr &&
                   Find(s.foreground)->threadId == q.id) {
            s.foreground = nullptr;
        }
    }
    if (hwnd != nullptr && IsWindow(hwnd)) {
        Send(hwnd, WM_NCACTIVATE, TRUE, 0);
        Send(hwnd, WM_ACTIVATE, MAKEWPARAM(how, IsIconic(hwnd) ? 1u : 0u), reinterpret_cast<LPARAM>(old));
    }
    // Focus left in a window that is no longer active goes away.
    HWND focus;
    HWND active;
    {
        std::lock_guard<std::mutex> held(s.lock);
        focus = Current().focus;
        active = Current().active;
    }
    if (focus != nullptr && (active == nullptr || GetAncestor(focus, GA_ROOT) != active)) {
        SetFocus(nullptr);
    }
    return old;
}

// Sends the hit test for a point and answers the window the mouse message
// belongs to, with its hit-test code. A window answering HTTRANSPARENT (a
// group box over its radio buttons, a static label) lets the point through
// to the window beneath it, a sibling lower in the z-order or else its
// parent, as long as that window belongs to the same thread; the last
// window asked keeps the point when none does.
HWND HitTarget(HWND hwnd, POINT pt, LRESULT* hit)
{
    // Each window answers once, so the walk ends; the bound only stops
    // procedures that make a new window on each hit test.
    constexpr size_t kMostPassedThrough = 256;
    const LPARAM screenPos = MAKELPARAM(static_cast<uint32_t>(pt.x), static_cast<uint32_t>(pt.y));
    std::vector<HWND> passing;
    *hit = Send(hwnd, WM_NCHITTEST, 0, screenPos);
    while (*hit == HTTRANSPARENT && passing.size() < kMostPassedThrough) {
        passing.push_back(hwnd);
        HWND below;
        {
            std::lock_guard<std::mutex> held(S().lock);
            below = WindowAt(pt, passing);
            const Window* w = Find(below);
            if (w == nullptr || w->threadId != plat::CurrentThreadId()) {
                return hwnd;
            }
        }
        hwnd = below;
        *hit = Send(hwnd, WM_NCHITTEST, 0, screenPos);
    }
    return hwnd;
}

bool IsAltKey(WPARAM vk) { return vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU; }

// Notes for each input, as the thread takes it, whether Alt stays alone and
// whether its key-up ends a lone Alt (ThreadQueue).
void NoteAltAlone(ThreadQueue& q, const InputEvent& ev)
{
    q.altReleasing = false;
    if (ev.kind == InputEvent::Mouse) {
        if (ev.message != WM_MOUSEMOVE && ev.message != WM_MOUSEWHEEL && ev.message != WM_MOUSEHWHEEL)
            q.altAlone = false;
        return;
    }
    const bool down = ev.message == WM_KEYDOWN || ev.message == WM_SYSKEYDOWN;
    const bool up = ev.message == WM_KEYUP || ev.message == WM_SYSKEYUP;
    if (ev.kind != InputEvent::Key || !IsAltKey(ev.wParam)) {
        q.altAlone = false;
        return;
    }
    const bool repeat = (ev.lParam & (LPARAM(1) << 30)) != 0;
    if (down && !repeat) {
        const bool held = (ev.keys[VK_CONTROL] | ev.keys[VK_LBUTTON] | ev.keys[VK_RBUTTON] | ev.keys[VK_MBUTTON] |
                           ev.keys[VK_XBUTTON1] | ev.keys[VK_XBUTTON2]) & 0x80;
        q.altAlone = held == 0;
        q.altDefaulted = false;
    } else if (up) {
        q.altReleasing = q.altAlone && q.altDefaulted && ev.message == WM_SYSKEYUP;
        q.altAlone = false;
    }
}

}  // namespace

void NoteAltDownDefaulted()
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    Current().altDefaulted = true;
}

bool TakeAltReleasedAlone()
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    ThreadQueue& q = Current();
    const bool alone = q.altReleasedAlone;
    q.altReleasedAlone = false;
    return alone;
}

bool CookInput(const InputEvent& ev, MSG* out)
{
    State& s = S();
    HWND hwnd = ev.hwnd;
    HWND top;
    bool enabled;
    bool doubleClicks;
    bool captured = false;
    {
        std::lock_guard<std::mutex> held(s.lock);
        ThreadQueue& q = Current();
        q.keyState.Store(ev.keys);
        NoteAltAlone(q, ev);
        if (ev.kind != InputEvent::Mouse) {
            // Keys go where the focus is when they are taken.
            const bool alt = (ev.keys[VK_MENU] & 0x80) != 0;
            if (q.focus != nullptr && Find(q.focus) != nullptr) {
                hwnd = q.focus;
            } else if (q.active != nullptr && Find(q.active) != nullptr) {
                hwnd = q.active;
            }
            UINT message = ev.message;
            if (hwnd == q.active && q.focus == nullptr && !alt && ev.kind == InputEvent::Key) {
                // Without a focus window the active window gets keys as
                // system keys.
                message = message == WM_KEYDOWN ? WM_SYSKEYDOWN : message == WM_KEYUP ? WM_SYSKEYUP : message;
            }
            if (Find(hwnd) == nullptr) {
                return false;
            }
            *out = MSG{hwnd, message, ev.wParam, ev.lParam, ev.time, ev.pt};
            return true;
        }
        // The mouse goes where the capture is when the input is taken, as
        // a window may take or let go of the capture between queueing and
        // taking (a list starting a drag on the first move of several
        // queued at once).
        captured = ev.captured;
        const Window* holder = Find(s.capture);
        if (holder != nullptr && holder->threadId == q.id) {
            hwnd = s.capture;
            captured = true;
        } else if (captured) {
            const Window* under = Find(WindowAt(ev.pt));
            if (under != nullptr && under->threadId == q.id) {
                hwnd = under->hwnd;
                captured = false;
            }
        }
        if (Find(hwnd) == nullptr) {
            return false;
        }
    }
    const UINT raw = ev.message;
    const LPARAM screenPos = MAKELPARAM(static_cast<uint32_t>(ev.pt.x), static_cast<uint32_t>(ev.pt.y));
    const bool press = raw == WM_LBUTTONDOWN || raw == WM_RBUTTONDOWN || raw == WM_MBUTTONDOWN || raw == WM_XBUTTONDOWN;
    LRESULT hit = HTCLIENT;
    if (!captured) {
        hwnd = HitTarget(hwnd, ev.pt, &hit);
    }
    {
        std::lock_guard<std::mutex> held(s.lock);
        Window* w = Find(hwnd);
        if (w == nullptr) {
            return false;
        }
        top = TopLevelOf(w)->hwnd;
        // A window takes the mouse only while it and every window it lies
        // in are enabled: a modal dialog's disabled owner keeps its bars
        // and panes from being clicked too.
        enabled = IsReallyEnabled(w);
        doubleClicks = (w->cls->wc.style & CS_DBLCLKS) != 0;
    }
    if (!enabled) {
        if (raw != WM_MOUSEWHEEL && (press || raw == WM_MOUSEMOVE)) {
            Send(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                 MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(HTERROR)), raw));
        }
        return false;
    }
    if (!captured && raw != WM_MOUSEWHEEL) {
        Send(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
             MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(hit)), raw));
    }
    if (press && GetActiveWindow() != top) {
        const LRESULT how = Send(hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                 MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(hit)), raw));
        // A window made with WS_EX_NOACTIVATE (drop-downs, tooltips) is not
        // activated by a click, whatever it answered.
        const bool activatable = (GetWindowLongW(top, GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0;
        if (activatable && (how == MA_ACTIVATE || how == MA_ACTIVATEANDEAT)) {
            Activate(top, WA_CLICKACTIVE);
        }
        if (how == MA_ACTIVATEANDEAT || how == MA_NOACTIVATEANDEAT) {
            return false;
        }
    }
    if (!IsWindow(hwnd)) {
        return false;
    }
    if (raw == WM_MOUSEWHEEL) {
        *out = MSG{hwnd, raw, ev.wParam, screenPos, ev.time, ev.pt};
        return true;
    }
    const bool client = captured || hit == HTCLIENT;
    UINT message = client ? raw : raw - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    WPARAM wParam = client ? ev.wParam : (static_cast<WPARAM>(static_cast<WORD>(static_cast<SHORT>(hit))) |
                                          (ev.wParam & 0xFFFF0000));
    LPARAM lParam = screenPos;
    std::lock_guard<std::mutex> held(s.lock);
    Window* w = Find(hwnd);
    if (w == nullptr) {
        return false;
    }
    if (client) {
        const POINT o = ClientOrigin(w);
        lParam = MAKELPARAM(static_cast<uint32_t>(ev.pt.x - o.x), static_cast<uint32_t>(ev.pt.y - o.y));
    }
    if (press) {
        // A second press of the same button on the same window, soon enough
        // and near enough, is a double click; the press after that starts
        // over. Client double clicks need a CS_DBLCLKS class.
        ClickMemory& last = s.lastClick;
        const UINT which = raw == WM_XBUTTONDOWN ? raw | (HIWORD(ev.wParam) << 16) : raw;
        const bool isDouble = last.hwnd == hwnd && last.message == which && ev.time - last.time <= s.doubleClickTime &&
                              std::abs(ev.pt.x - last.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                              std::abs(ev.pt.y - last.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2 &&
                              (!client || doubleClicks);
        if (isDouble) {
            message += 2;
            last = ClickMemory{};
        } else {
            last = ClickMemory{hwnd, which, ev.time, ev.pt};
        }
    }
    *out = MSG{hwnd, message, wParam, lParam, ev.time, ev.pt};
    return true;
}

}  // namespace plat::win

// ---- From the back end -----------------------------------------------------

namespace plat::window_input {

namespace {

void ButtonCodes(MouseButton button, bool down, UINT* message, UINT* vk, WPARAM* high)
{
    *high = 0;
    switch (button) {
    case MouseButton::Left:
        *message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        *vk = VK_LBUTTON;
        break;
    case MouseButton::Right:
        *message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        *vk = VK_RBUTTON;
        break;
    case MouseButton::Middle:
        *message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        *vk = VK_MBUTTON;
        break;
    case MouseButton::X1:
    case MouseButton::X2:
        *message = down ? WM_XBUTTONDOWN : WM_XBUTTONUP;
        *vk = button == MouseButton::X1 ? VK_XBUTTON1 : VK_XBUTTON2;
        *high = button == MouseButton::X1 ? XBUTTON1 : XBUTTON2;
        break;
    }
}

}  // namespace

bool MouseMove(POINT screenPoint)
{
    return QueueMouse(WM_MOUSEMOVE, screenPoint, 0, 0, false);
}

bool MouseButtonDown(MouseButton button, POINT screenPoint)
{
    UINT message = 0;
    UINT vk = 0;
    WPARAM high = 0;
    ButtonCodes(button, true, &message, &vk, &high);
    return QueueMouse(message, screenPoint, high, vk, true);
}

bool MouseButtonUp(MouseButton button, POINT screenPoint)
{
    UINT message = 0;
    UINT vk = 0;
    WPARAM high = 0;
    ButtonCodes(button, false, &message, &vk, &high);
    return QueueMouse(message, screenPoint, high, vk, false);
}

bool MouseWheel(POINT screenPoint, int delta)
{
    return QueueMouse(WM_MOUSEWHEEL, screenPoint, static_cast<WORD>(static_cast<SHORT>(delta)), 0, false);
}

void MouseLeftScreen()
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    TrackPointer(s, nullptr);
    s.mouseWindow = nullptr;
}

namespace {

bool QueueKey(UINT vk, UINT scanCode, bool extended, bool down)
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    vk &= 0xFF;
    if (scanCode == 0) {
        scanCode = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    }
    extended = extended || IsExtendedKey(vk);
    const bool wasDown = (s.asyncKeys[vk] & 0x80) != 0;
    SetKeyAndCommon(s.asyncKeys, vk, down);
    if (vk == VK_SHIFT) {
        SetKey(s.asyncKeys, VK_LSHIFT, down);
    } else if (vk == VK_CONTROL) {
        SetKey(s.asyncKeys, VK_LCONTROL, down);
    } else if (vk == VK_MENU) {
        SetKey(s.asyncKeys, VK_LMENU, down);
    }
    s.asyncTable.Store(s.asyncKeys);
    const bool alt = (s.asyncKeys[VK_MENU] & 0x80) != 0;
    const bool ctrl = (s.asyncKeys[VK_CONTROL] & 0x80) != 0;
    // Alt makes system keys, unless Ctrl is down too (AltGr); F10 and Alt
    // itself are always system keys.
    const bool system = (alt && !ctrl) || vk == VK_F10 || (vk == VK_MENU && !ctrl);
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    uint32_t flags = 1 | ((scanCode & 0xFF) << 16);
    if (extended) flags |= 1u << 24;
    if (alt && !ctrl) flags |= 1u << 29;
    if (down ? wasDown : true) flags |= 1u << 30;
    if (!down) flags |= 1u << 31;
    const HWND target = KeyTarget(s);
    if (target == nullptr) {
        return true;
    }
    return QueueInput(InputEvent{InputEvent::Key, message, target, s.cursor, vk, static_cast<LPARAM>(flags),
                          static_cast<DWORD>(NowMs()), false, s.asyncKeys});
}

}  // namespace

bool KeyDown(UINT virtualKey, UINT scanCode, bool extended)
{
    return QueueKey(virtualKey, scanCode, extended, true);
}

bool KeyUp(UINT virtualKey, UINT scanCode, bool extended)
{
    return QueueKey(virtualKey, scanCode, extended, false);
}

bool Characters(const std::u16string& text)
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    const HWND target = KeyTarget(s);
    Window* w = Find(target);
    if (w == nullptr) {
        return true;
    }
    // A text goes in whole or not at all.
    if (!MakeInputRoom(w->thread->input, text.size())) {
        return false;
    }
    for (char16_t unit : text) {
        QueueInput(InputEvent{InputEvent::Char, WM_CHAR, target, s.cursor, unit, 1, static_cast<DWORD>(NowMs()),
                              false, s.asyncKeys});
    }
    return true;
}

void PaintRequested(HWND hwnd, const RECT& clientArea)
{
    InvalidateRect(hwnd, &clientArea, FALSE);
}

void CloseRequested(HWND hwnd)
{
    // A window that takes no input (the owner of a modal box) refuses it.
    {
        std::lock_guard<std::mutex> held(S().lock);
        const Window* w = Find(hwnd);
        if (w == nullptr || !IsReallyEnabled(w)) {
            return;
        }
    }
    PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void ActivateRequested(HWND hwnd)
{
    SetForegroundWindow(hwnd);
}

void MovedNatively(HWND hwnd, const RECT& screenRect)
{
    if (GetWindowThreadProcessId(hwnd, nullptr) == plat::CurrentThreadId())
        plat::win::PlaceAsNative(hwnd, screenRect);
}

}  // namespace plat::window_input

// ---- Capture, focus and activation -----------------------------------------

HWND SetCapture(HWND hwnd)
{
    HWND old;
    {
        std::lock_guard<std::mutex> held(S().lock);
        if (FindOrFail(hwnd) == nullptr) {
            return nullptr;
        }
        old = S().capture;
        S().capture = hwnd;
    }
    CurrentWindowBackend().SetNativeCapture(hwnd);
    if (old != nullptr && old != hwnd) {
        Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    }
    return old;
}

BOOL ReleaseCapture()
{
    HWND old;
    {
        std::lock_guard<std::mutex> held(S().lock);
        old = S().capture;
        S().capture = nullptr;
    }
    if (old != nullptr) {
        CurrentWindowBackend().SetNativeCapture(nullptr);
        Send(old, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND GetCapture()
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = Find(S().capture);
    return w != nullptr && w->threadId == plat::CurrentThreadId() ? w->hwnd : nullptr;
}

// Focus moves in this order: WM_KILLFOCUS to the window losing it (wParam
// the window gaining it), then WM_SETFOCUS to the window gaining it (wParam
// the window losing it). A window of an inactive top-level window first
// activates that window.
HWND SetFocus(HWND hwnd)
{
    State& s = S();
    HWND top = nullptr;
    HWND previous;
    HWND active;
    // One look under the lock answers the usual call, focus asked again
    // for the window that has it in the active window.
    {
        std::lock_guard<std::mutex> held(s.lock);
        ThreadQueue& q = Current();
        if (hwnd != nullptr) {
            Window* w = FindOrFail(hwnd);
            if (w == nullptr) {
                return nullptr;
            }
            if (w->threadId != q.id) {
                SetLastError(plat::ERROR_ACCESS_DENIED);
                return nullptr;
            }
            top = TopLevelOf(w)->hwnd;
        }
        previous = q.focus;
        active = q.active;
    }
    HWND old = previous;
    if (top != nullptr && active != top) {
        // Activation gives the focus to the window by its own handling.
        Activate(top, WA_ACTIVE);
        std::lock_guard<std::mutex> held(s.lock);
        old = Current().focus;
    }
    if (old == hwnd) {
        return previous;
    }
    if (hwnd != nullptr && !IsWindow(hwnd)) {
        return nullptr;
    }
    if (old != nullptr && IsWindow(old)) {
        Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    }
    {
        std::lock_guard<std::mutex> held(s.lock);
        Current().focus = Find(hwnd) != nullptr ? hwnd : nullptr;
    }
    if (hwnd != nullptr && IsWindow(hwnd)) {
        Send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    }
    return previous;
}

HWND GetFocus()
{
    std::lock_guard<std::mutex> held(S().lock);
    return Current().focus;
}

// Activation moves in this order: WM_NCACTIVATE (FALSE) and WM_ACTIVATE
// (WA_INACTIVE) to the window losing it, then WM_NCACTIVATE (TRUE) and
// WM_ACTIVATE to the window gaining it, whose default handling gives it the
// focus (WM_KILLFOCUS, WM_SETFOCUS).
HWND SetActiveWindow(HWND hwnd)
{
    return Activate(hwnd, WA_ACTIVE);
}

HWND GetActiveWindow()
{
    std::lock_guard<std::mutex> held(S().lock);
    return Current().active;
}

BOOL SetForegroundWindow(HWND hwnd)
{
    DWORD thread;
    {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return FALSE;
        }
        thread = w->threadId;
        if (thread != plat::CurrentThreadId()) {
            // Another thread's window: it becomes the keyboard's target; its
            // thread sees the activation when it next activates a window.
            S().foreground = TopLevelOf(w)->hwnd;
            return TRUE;
        }
    }
    Activate(hwnd, WA_ACTIVE);
    return TRUE;
}

HWND GetForegroundWindow()
{
    std::lock_guard<std::mutex> held(S().lock);
    return Find(S().foreground) != nullptr ? S().foreground : nullptr;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track)
{
    if (track == nullptr || track->cbSize != sizeof(TRACKMOUSEEVENT)) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    MouseTracking& tr = s.tracking;
    if (track->dwFlags & TME_QUERY) {
        track->dwFlags = tr.flags;
        track->hwndTrack = tr.hwnd;
        track->dwHoverTime = tr.hoverTime;
        return TRUE;
    }
    Window* w = FindOrFail(track->hwndTrack);
    if (w == nullptr) {
        return FALSE;
    }
    if (track->dwFlags & TME_CANCEL) {
        if (tr.hwnd == track->hwndTrack) {
            tr.flags &= ~(track->dwFlags & (TME_HOVER | TME_LEAVE));
            if ((tr.flags & (TME_HOVER | TME_LEAVE)) == 0) {
                tr = MouseTracking{};
            }
        }
        return TRUE;
    }
    if (s.mouseWindow != track->hwndTrack) {
        // Not under the pointer: a leave is reported at once.
        if (track->dwFlags & TME_LEAVE) {
            PostToThread(*w->thread, MSG{track->hwndTrack, WM_MOUSELEAVE, 0, 0, static_cast<DWORD>(NowMs()), s.cursor});
        }
        return TRUE;
    }
    if (tr.hwnd != track->hwndTrack) {
        tr = MouseTracking{};
        tr.hwnd = track->hwndTrack;
    }
    tr.flags |= track->dwFlags & (TME_HOVER | TME_LEAVE | TME_NONCLIENT);
    if (track->dwFlags & TME_HOVER) {
        tr.hoverTime = track->dwHoverTime == HOVER_DEFAULT ? 400 : track->dwHoverTime;
        tr.hoverDue = NowMs() + tr.hoverTime;
        tr.hoverRect = RECT{s.cursor.x - 2, s.cursor.y - 2, s.cursor.x + 3, s.cursor.y + 3};
    }
    return TRUE;
}

// ---- Key state -------------------------------------------------------------

namespace {

SHORT KeyStateIn(const ThreadQueue* q, int virtualKey)
{
    // A thread that has no queue yet has taken no input: every key is up.
    const BYTE k = q ? q->keyState[static_cast<BYTE>(virtualKey)] : 0;
    return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

}  // namespace

SHORT GetKeyState(int virtualKey)
{
    return KeyStateIn(CurrentIfMade(), virtualKey);
}

bool plat::TakeLoneAltRelease()
{
    return plat::win::TakeAltReleasedAlone();
}

void plat::GetKeyStates(const int* keys, SHORT* states, int count)
{
    if (!keys || !states)
        return;
    const ThreadQueue* q = CurrentIfMade();
    for (int i = 0; i < count; ++i)
        states[i] = KeyStateIn(q, keys[i]);
}

SHORT GetAsyncKeyState(int virtualKey)
{
    const BYTE k = S().asyncTable[static_cast<BYTE>(virtualKey)];
    return static_cast<SHORT>((k & 0x80) ? 0x8000 : 0);
}

BOOL GetKeyboardState(BYTE* keyState)
{
    if (keyState == nullptr) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> held(S().lock);
    const KeyStateTable& k = Current().keyState;
    for (size_t i = 0; i < 256; ++i) {
        keyState[i] = k[i];
    }
    return TRUE;
}

UINT MapVirtualKeyW(UINT code, UINT mapType)
{
    switch (mapType) {
    case MAPVK_VK_TO_VSC:
        for (const ScanRow& r : kScanCodes) {
            if (r.vk == code) {
                return r.scan;
            }
        }
        return 0;
    case MAPVK_VSC_TO_VK:
    case MAPVK_VSC_TO_VK_EX:
        for (const ScanRow& r : kScanCodes) {
            if (r.scan == (code & 0xFF)) {
                if (mapType == MAPVK_VSC_TO_VK_EX) {
                    switch (r.vk) {
                    case VK_SHIFT:
                        return VK_LSHIFT;
                    case VK_CONTROL:
                        return VK_LCONTROL;
                    case VK_MENU:
                        return VK_LMENU;
                    default:
                        break;
                    }
                }
                return r.vk;
            }
        }
        return 0;
    case MAPVK_VK_TO_CHAR:
        return CharOf(code, false, true, false);
    default:
        return 0;
    }
}

BOOL TranslateMessage(const MSG* msg)
{
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) {
        return FALSE;
    }
    const UINT vk = static_cast<UINT>(msg->wParam);
    if (vk == VK_PROCESSKEY) {
        return TRUE;
    }
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    const auto& k = Current().keyState;
    const bool alt = (k[VK_MENU] & 0x80) != 0;
    const bool ctrl = (k[VK_CONTROL] & 0x80) != 0;
    const char16_t c = CharOf(vk, (k[VK_SHIFT] & 0x80) != 0, (k[VK_CAPITAL] & 0x01) != 0, ctrl && !alt);
    if (c == 0) {
        return TRUE;
    }
    Window* w = Find(msg->hwnd);
    if (w == nullptr) {
        return TRUE;
    }
    // The character is the next message the thread gets.
    const UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    if (w->thread->posted.size() >= plat::kThreadQueueLimit) {
        SetLastError(plat::ERROR_NOT_ENOUGH_QUOTA);
        return FALSE;
    }
    w->thread->posted.push_front(MSG{msg->hwnd, charMessage, c, msg->lParam, msg->time, msg->pt});
    Wake(*w->thread);
    return TRUE;
}
