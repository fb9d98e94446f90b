// The "msctls_updown32" window class: two arrows that step a position
// through a range, usually shown in a buddy window (UDS_SETBUDDYINT), an
// edit beside it (UDS_AUTOBUDDY takes the sibling made just before;
// UDS_ALIGNRIGHT and UDS_ALIGNLEFT put the arrows over the buddy's edge
// and narrow it).
//
// The up arrow moves towards the range's upper end (which may be the
// smaller number). Each step first asks the parent with UDN_DELTAPOS (a
// nonzero answer refuses it), then moves (wrapping with UDS_WRAP, else
// stopping at the ends), writes the buddy and tells WM_VSCROLL (WM_HSCROLL
// with UDS_HORZ) with SB_THUMBPOSITION; the release tells SB_ENDSCROLL.
// A held arrow repeats, faster after the UDM_SETACCEL times.
#include "controlwindows/UpDownControl_p.h"

#include <algorithm>
#include <map>
#include <string>

namespace lummfc::controls {

namespace {

// Steps a number through a range by mouse, timer or arrow keys, and keeps it in step with a
// buddy's text. Every such step goes through Step, which reads the buddy, asks the parent, moves,
// writes the buddy and reports the new position. For the arrow keys the buddy is subclassed, and a
// map shared by all controls remembers its former procedure. Sent messages can destroy the
// control, so Step and its mouse caller check for that before they go on.
constexpr UINT_PTR kSpinRepeatTimer = 1;
// In milliseconds: one step comes at the press, the next after 500, and further ones every 100
// while the arrow is held.
constexpr UINT kSpinFirstDelay = 500;
constexpr UINT kSpinRepeatDelay = 100;

// The buddies whose arrow keys step their up-down control, with the
// procedure each had before.
struct SpinBuddyHook {
    // Gets every message the control doesn't use for itself.
    WNDPROC previous;
    // Null once the control has let go of a buddy that could not be unhooked; the entry then does
    // nothing but pass messages on.
    HWND updown;
};
// Keyed by the buddy's handle, so a buddy has one hook and belongs to one control at a time.
std::map<HWND, SpinBuddyHook>& SpinBuddyHooks()
{
    static std::map<HWND, SpinBuddyHook> hooks;
    return hooks;
}

// Checks the class first, because the window data at offset 0 is a ControlBase just for windows of
// this library's making. A null or destroyed window has no class name and gives null.
UpDownControl* SpinControlOf(HWND hwnd)
{
    // Room for the class name and its terminator; a longer name is cut off and doesn't match.
    WCHAR name[24];
    if (GetClassNameW(hwnd, name, 24) == 0 || std::u16string_view(name) != UPDOWN_CLASSW)
        return nullptr;
    auto* base = reinterpret_cast<ControlBase*>(GetWindowLongPtrW(hwnd, 0));
    return base != nullptr && base->Alive() ? static_cast<UpDownControl*>(base) : nullptr;
}

LRESULT SpinBuddyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto found = SpinBuddyHooks().find(hwnd);
    if (found == SpinBuddyHooks().end())
        return DefWindowProcW(hwnd, message, wParam, lParam);
    // A copy, since the step below runs the parent's code, which may change the buddy and erase
    // the map's entry.
    SpinBuddyHook hook = found->second;
    if (message == WM_KEYDOWN || message == WM_KEYUP) {
        UpDownControl* updown = SpinControlOf(hook.updown);
        // The control must still name this window as its buddy. Returning 0 keeps the key from the
        // edit, which would otherwise move its caret as well.
        if (updown != nullptr && updown->Buddy() == hwnd && updown->BuddyKey(message, wParam))
            return 0;
    }
    // The last message a window gets. The entry goes now, so that a later window with the same
    // handle value doesn't find it; the copy still carries the message to the old procedure.
    if (message == WM_NCDESTROY) {
        SpinBuddyHooks().erase(hwnd);
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook.previous));
    }
    return CallWindowProcW(hook.previous, hwnd, message, wParam, lParam);
}

// Does nothing for a buddy without a hook, so callers need not check the style first.
void UnhookSpinBuddy(HWND buddy)
{
    auto found = SpinBuddyHooks().find(buddy);
    if (found == SpinBuddyHooks().end())
        return;
    // Only when nobody subclassed it after us can the old procedure go back.
    if (GetWindowLongPtrW(buddy, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&SpinBuddyProc)) {
        SetWindowLongPtrW(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.previous));
        SpinBuddyHooks().erase(found);
    } else {
        // The later subclass still calls SpinBuddyProc, so the entry has to stay for the
        // forwarding; without a control the keys pass through too.
        found->second.updown = nullptr;
    }
}

std::u16string SpinWindowText(HWND hwnd)
{
    if (hwnd == nullptr)
        return {};
    // One more for the terminator, which GetWindowTextW writes. The string is then cut to the
    // count really copied, as the length asked for beforehand may be too large.
    std::u16string text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, u'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Base 10 gives "-1,234" for -1234 with thousands on. Base 16 shows the bit pattern without a
// sign, so 255 is "0xFF" and -1 is "0xFFFFFFFF".
std::u16string FormatSpinNumber(int value, int base, bool thousands)
{
    std::u16string digits;
    bool negative = value < 0 && base == 10;
    // Negated as unsigned, because the smallest int has no positive counterpart: -2147483648 gives
    // 2147483648.
    uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    int count = 0;
    // Runs at least once, so 0 is written as "0".
    do {
        // Tested before a digit is put in front, so a comma appears only when a further digit
        // follows: 123 has none, 1234 gets one.
        if (thousands && base == 10 && count > 0 && count % 3 == 0)
            digits.insert(digits.begin(), u',');
        uint32_t digit = magnitude % static_cast<uint32_t>(base);
        digits.insert(digits.begin(), static_cast<char16_t>(digit < 10 ? u'0' + digit : u'A' + digit - 10));
        magnitude /= static_cast<uint32_t>(base);
        ++count;
    } while (magnitude != 0);
    if (base == 16)
        digits.insert(0, u"0x");
    if (negative)
        digits.insert(digits.begin(), u'-');
    return digits;
}

}  // namespace

// Until UDM_SETACCEL changes it, a held arrow moves by 1, after 2 seconds by 5 and after 5 seconds
// by 20.
UpDownControl::UpDownControl(HWND hwnd) : ControlBase(hwnd), m_accel{{0, 1}, {2, 5}, {5, 20}} {}

// The range may run downwards (low 100, high 0), while std::clamp needs the smaller bound first.
int UpDownControl::Clamp(int pos) const
{
    return std::clamp(pos, std::min(m_low, m_high), std::max(m_low, m_high));
}

// Lets go of the old buddy before taking the new one, and returns the old one. The old buddy's
// size is not restored here; that is up to RestoreBuddyPlace.
HWND UpDownControl::SetBuddy(HWND buddy)
{
    HWND previous = m_buddy;
    if (m_buddy != nullptr)
        UnhookSpinBuddy(m_buddy);
    // A handle that is no window, null included, leaves the control without a buddy.
    m_buddy = IsWindow(buddy) ? buddy : nullptr;
    if (m_buddy != nullptr && (Style() & UDS_ARROWKEYS)) {
        auto previousProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_buddy, GWLP_WNDPROC));
        if (previousProc != &SpinBuddyProc) {
            // Stored before the procedure is switched, so that the first message to arrive finds
            // its entry.
            SpinBuddyHooks()[m_buddy] = SpinBuddyHook{previousProc, m_hwnd};
            SetWindowLongPtrW(m_buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SpinBuddyProc));
        } else {
            // Our procedure is already in place. Saving it as the previous one would make it call
            // itself without end, so just the control is replaced.
            SpinBuddyHooks()[m_buddy].updown = m_hwnd;
        }
    }
    Align();
    return previous;
}

void UpDownControl::Align()
{
    DWORD style = Style();
    if (m_buddy == nullptr || !(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)))
        return;
    HWND parent = Parent();
    RECT buddy, self;
    GetWindowRect(m_buddy, &buddy);
    GetWindowRect(m_hwnd, &self);
    // GetWindowRect answers in screen coordinates, but MoveWindow wants those of the parent.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&buddy), 2);
    int width = self.right - self.left;
    // The arrows overlap the buddy's border by two pixels.
    constexpr int kOverlap = 2;
    // Kept before the buddy is narrowed, so that RestoreBuddyPlace can undo it.
    m_buddyPlace = buddy;
    m_buddyMoved = true;
    // For a buddy 100 wide at x 10 and arrows 18 wide, this gives 84. On the right the arrows go
    // to 10 + 84 - 2 = 92 and end at 110, the buddy's old right edge.
    int buddyWidth = std::max(0, static_cast<int>(buddy.right - buddy.left) - width + kOverlap);
    int x;
    if (style & UDS_ALIGNRIGHT) {
        MoveWindow(m_buddy, buddy.left, buddy.top, buddyWidth, buddy.bottom - buddy.top, TRUE);
        x = buddy.left + buddyWidth - kOverlap;
    } else {
        // In the same example the buddy moves to 26 and still ends at 110.
        MoveWindow(m_buddy, buddy.left + width - kOverlap, buddy.top, buddyWidth, buddy.bottom - buddy.top, TRUE);
        x = buddy.left;
    }
    MoveWindow(m_hwnd, x, buddy.top, width, buddy.bottom - buddy.top, TRUE);
}

// Undoes a wrong guess of OnCreate. It works on m_buddy, so it has to run before SetBuddy replaces
// that.
void UpDownControl::RestoreBuddyPlace()
{
    if (m_buddy != nullptr && m_buddyMoved)
        MoveWindow(m_buddy, m_buddyPlace.left, m_buddyPlace.top, m_buddyPlace.right - m_buddyPlace.left,
                   m_buddyPlace.bottom - m_buddyPlace.top, TRUE);
    m_buddyMoved = false;
    // ShowInBuddy had written the position over the wrong window's text; this puts back what
    // OnCreate saved.
    if (m_buddy != nullptr && (Style() & UDS_SETBUDDYINT))
        SetWindowTextW(m_buddy, m_guessedText.c_str());
}

// Without UDS_SETBUDDYINT the buddy's text is left alone and the position lives in m_pos alone. An
// edit tells its parent of the new text, so the parent's code may run in here.
void UpDownControl::ShowInBuddy()
{
    if (m_buddy == nullptr || !(Style() & UDS_SETBUDDYINT))
        return;
    std::u16string text = FormatSpinNumber(m_pos, m_base, !(Style() & UDS_NOTHOUSANDS));
    SetWindowTextW(m_buddy, text.c_str());
}

// Gives the number the buddy shows, as the user may have typed over it. Unreadable text fails and
// gives m_pos; a number out of range fails and gives the nearest end, so "250" in 0 to 100 gives
// 100. Having no buddy to read is no failure.
int UpDownControl::ReadBuddy(bool* failed)
{
    *failed = false;
    if (m_buddy == nullptr || !(Style() & UDS_SETBUDDYINT))
        return m_pos;
    std::u16string text = SpinWindowText(m_buddy);
    size_t i = 0;
    bool negative = false;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int base = m_base;
    // The prefix is optional on reading, and "0x" with nothing behind it fails below for want of a
    // digit.
    if (base == 16 && i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        i += 2;
    int64_t value = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        char16_t c = text[i];
        int digit = c >= u'0' && c <= u'9' ? c - u'0'
                  : base == 16 && c >= u'a' && c <= u'f' ? c - u'a' + 10
                  : base == 16 && c >= u'A' && c <= u'F' ? c - u'A' + 10
                  : -1;
        // Takes back the separators FormatSpinNumber writes, wherever they stand: "1,234" reads as
        // 1234.
        if (c == u',' && base == 10)
            continue;
        if (digit < 0) {
            *failed = true;
            return m_pos;
        }
        // Capped after each digit, so text of any length can't overflow the 64 bits.
        value = std::min<int64_t>(value * base + digit, INT32_MAX);
        any = true;
    }
    // Reached with empty text, or with a sign and no digits.
    if (!any) {
        *failed = true;
        return m_pos;
    }
    int parsed = static_cast<int>(negative ? -value : value);
    if (parsed != Clamp(parsed)) {
        *failed = true;
        return Clamp(parsed);
    }
    return parsed;
}

// The last entry whose time has passed wins, so the entries should be in rising order of time.
// With the default table, 3 seconds held gives 5.
int UpDownControl::Increment() const
{
    if (m_accel.empty())
        return 1;
    // Arrow keys don't set m_pressed, so they count as 0 seconds. The unsigned difference stays
    // right when the tick count wraps.
    DWORD heldSeconds = m_pressed != 0 ? (GetTickCount() - m_pressStart) / 1000 : 0;
    int increment = static_cast<int>(m_accel.front().nInc);
    for (const UDACCEL& a : m_accel)
        if (heldSeconds >= a.nSec)
            increment = static_cast<int>(a.nInc);
    return increment;
}

// Direction is 1 for the up arrow and -1 for down. False means that the control is gone and the
// caller must stop; a refusal or a stop at the end of the range still gives true, so a held arrow
// keeps trying.
bool UpDownControl::Step(int direction)
{
    bool failed = false;
    m_pos = ReadBuddy(&failed);
    // In a range from 100 to 0 the up arrow has to count down, so the sign turns.
    int towardsHigh = m_high >= m_low ? 1 : -1;
    NMUPDOWN delta{{m_hwnd, Id(), UDN_DELTAPOS}, m_pos, direction * towardsHigh * Increment()};
    LRESULT refused = SendMessageW(Parent(), WM_NOTIFY, Id(), reinterpret_cast<LPARAM>(&delta));
    if (!Alive())
        return false;
    if (refused)
        return true;
    int low = std::min(m_low, m_high), high = std::max(m_low, m_high);
    // Read back from the structure, since the parent may have changed iDelta. The sum is 64 bits
    // wide so that it can't overflow near the ends of int.
    int64_t next = static_cast<int64_t>(m_pos) + delta.iDelta;
    // Wrapping lands on the other end and drops the excess: in 0 to 10, a step of 5 from 9 gives
    // 0, not 3.
    if (next > high)
        next = (Style() & UDS_WRAP) ? low : high;
    else if (next < low)
        next = (Style() & UDS_WRAP) ? high : low;
    // Already at the end: neither the buddy nor the parent hears of a step that changed nothing.
    if (next == m_pos)
        return true;
    m_pos = static_cast<int>(next);
    ShowInBuddy();
    if (!Alive())
        return false;
    // The message has room for the low 16 bits of the position; a parent with a larger range has
    // to ask with UDM_GETPOS32.
    SendMessageW(Parent(), Horizontal() ? WM_HSCROLL : WM_VSCROLL,
                 MAKEWPARAM(SB_THUMBPOSITION, static_cast<uint32_t>(m_pos)), reinterpret_cast<LPARAM>(m_hwnd));
    return Alive();
}

// Called for the buddy's keys and the control's own. True means the key was used; the release
// matters too, as it ends the scroll for the parent.
bool UpDownControl::BuddyKey(UINT message, WPARAM key)
{
    bool up = Horizontal() ? key == VK_RIGHT : key == VK_UP;
    bool down = Horizontal() ? key == VK_LEFT : key == VK_DOWN;
    if (!up && !down)
        return false;
    if (message == WM_KEYDOWN) {
        Step(up ? 1 : -1);
    } else {
        SendMessageW(Parent(), Horizontal() ? WM_HSCROLL : WM_VSCROLL,
                     MAKEWPARAM(SB_ENDSCROLL, static_cast<uint32_t>(m_pos)), reinterpret_cast<LPARAM>(m_hwnd));
    }
    return true;
}

LRESULT UpDownControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Built once and shared by all controls. Losing the capture ends a press like a release does,
    // and a double click counts as a second press.
    static const MessageRow<UpDownControl> kRows[] = {
        {WM_CREATE, &UpDownControl::OnCreate},
        {WM_WINDOWPOSCHANGED, &UpDownControl::OnWindowPosChanged},
        {WM_DESTROY, &UpDownControl::OnDestroy},
        {WM_PAINT, &UpDownControl::OnPaint},
        {WM_ERASEBKGND, &UpDownControl::OnEraseBackground},
        {WM_ENABLE, &UpDownControl::OnEnable},
        {WM_LBUTTONDOWN, &UpDownControl::OnLButtonDown},
        {WM_LBUTTONDBLCLK, &UpDownControl::OnLButtonDown},
        {WM_TIMER, &UpDownControl::OnTimer},
        {WM_LBUTTONUP, &UpDownControl::OnLButtonUp},
        {WM_CAPTURECHANGED, &UpDownControl::OnLButtonUp},
        {WM_KEYDOWN, &UpDownControl::OnKeyDown},
        {WM_KEYUP, &UpDownControl::OnKeyDown},
        {UDM_SETRANGE, &UpDownControl::OnSetRange},
        {UDM_GETRANGE, &UpDownControl::OnGetRange},
        {UDM_SETRANGE32, &UpDownControl::OnSetRange32},
        {UDM_GETRANGE32, &UpDownControl::OnGetRange32},
        {UDM_SETPOS, &UpDownControl::OnSetPos},
        {UDM_SETPOS32, &UpDownControl::OnSetPos},
        {UDM_GETPOS, &UpDownControl::OnGetPos},
        {UDM_GETPOS32, &UpDownControl::OnGetPos32},
        {UDM_SETBUDDY, &UpDownControl::OnSetBuddy},
        {UDM_GETBUDDY, &UpDownControl::OnGetBuddy},
        {UDM_SETACCEL, &UpDownControl::OnSetAccel},
        {UDM_GETACCEL, &UpDownControl::OnGetAccel},
        {UDM_SETBASE, &UpDownControl::OnSetBase},
        {UDM_GETBASE, &UpDownControl::OnGetBase},
    };
    static const MessageTable kMessages(kRows);
    return kMessages.Dispatch(*this, message, wParam, lParam,
                              [&] { return DefWindowProcW(m_hwnd, message, wParam, lParam); });
}

LRESULT UpDownControl::OnCreate(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Style() & UDS_AUTOBUDDY) {
        // The sibling made just before: the one above when windows are
        // put at the bottom as they are made (a table's order); the
        // one below when the new window went on top, unless the maker
        // then moves it to the bottom, which WM_WINDOWPOSCHANGED sees.
        HWND previous = GetWindow(m_hwnd, GW_HWNDPREV);
        // Marks the buddy below as a guess, which OnWindowPosChanged may still correct.
        m_autoBuddyOnTop = previous == nullptr;
        if (previous == nullptr) {
            previous = GetWindow(m_hwnd, GW_HWNDNEXT);
            // Has to be read before ShowInBuddy overwrites it.
            m_guessedText = SpinWindowText(previous);
        }
        SetBuddy(previous);
        ShowInBuddy();
    }
    return 0;
}

LRESULT UpDownControl::OnWindowPosChanged(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_autoBuddyOnTop) {
        HWND previous = GetWindow(m_hwnd, GW_HWNDPREV);
        if (previous != nullptr) {
            // Cleared first, because aligning to the new buddy moves this window and brings the
            // same message again.
            m_autoBuddyOnTop = false;
            if (previous != m_buddy) {
                RestoreBuddyPlace();
                SetBuddy(previous);
                ShowInBuddy();
            }
        }
    }
    // Still needed after our own work, as the default handling is what sends WM_SIZE and WM_MOVE.
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT UpDownControl::OnDestroy(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The buddy may live on, and its hook must not keep pointing at this window.
    if (m_buddy != nullptr)
        UnhookSpinBuddy(m_buddy);
    m_buddy = nullptr;
    return 0;
}

LRESULT UpDownControl::OnPaint(UINT message, WPARAM wParam, LPARAM lParam)
{
    Paint();
    return 0;
}

LRESULT UpDownControl::OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Claims the background as erased, which avoids flicker and leaves the whole area to Paint.
    return 1;
}

LRESULT UpDownControl::OnEnable(UINT message, WPARAM wParam, LPARAM lParam)
{
    Redraw();
    return 0;
}

LRESULT UpDownControl::OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindowEnabled(m_hwnd))
        return 0;
    RECT client;
    GetClientRect(m_hwnd, &client);
    bool first = Horizontal() ? GET_X_LPARAM(lParam) < client.right / 2 : GET_Y_LPARAM(lParam) < client.bottom / 2;
    // The upper half steps up; of a horizontal pair, the right one.
    m_pressed = Horizontal() ? (first ? -1 : 1) : (first ? 1 : -1);
    m_pressStart = GetTickCount();
    // With the capture, a release outside the window still arrives and ends the press.
    SetCapture(m_hwnd);
    Redraw();
    if (m_buddy != nullptr && GetFocus() != m_buddy)
        SetFocus(m_buddy);
    // Taking the focus runs other windows' code, so the control may be gone before the step as
    // well as after it. The timer starts just for a control that survived both.
    if (Alive() && Step(m_pressed))
        SetTimer(m_hwnd, kSpinRepeatTimer, kSpinFirstDelay, nullptr);
    return 0;
}

LRESULT UpDownControl::OnTimer(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam == kSpinRepeatTimer) {
        // The press can end while its first step is still running, before the timer is set; such a
        // late timer is stopped here.
        if (m_pressed == 0) {
            KillTimer(m_hwnd, kSpinRepeatTimer);
            return 0;
        }
        // The same id replaces the running timer, which turns the first delay into the shorter
        // one. Done before the step, which may destroy the control.
        SetTimer(m_hwnd, kSpinRepeatTimer, kSpinRepeatDelay, nullptr);
        Step(m_pressed);
    }
    return 0;
}

LRESULT UpDownControl::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pressed == 0)
        return 0;
    // Cleared before the capture is released: that sends WM_CAPTURECHANGED, which comes back here,
    // finds 0 and returns, so the parent gets a single SB_ENDSCROLL.
    m_pressed = 0;
    KillTimer(m_hwnd, kSpinRepeatTimer);
    if (message == WM_LBUTTONUP && GetCapture() == m_hwnd)
        ReleaseCapture();
    Redraw();
    SendMessageW(Parent(), Horizontal() ? WM_HSCROLL : WM_VSCROLL,
                 MAKEWPARAM(SB_ENDSCROLL, static_cast<uint32_t>(m_pos)), reinterpret_cast<LPARAM>(m_hwnd));
    return 0;
}

LRESULT UpDownControl::OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    BuddyKey(message, wParam);
    return 0;
}

LRESULT UpDownControl::OnSetRange(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The upper end is in the low word and the lower end in the high word, both signed 16 bits:
    // MAKELPARAM(100, 0) means 0 to 100.
    m_high = static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lParam)));
    m_low = static_cast<SHORT>(HIWORD(static_cast<uintptr_t>(lParam)));
    m_pos = Clamp(m_pos);
    return 0;
}

LRESULT UpDownControl::OnGetRange(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Carries 16 bits of each end; a range set with UDM_SETRANGE32 may need UDM_GETRANGE32 to come
    // back whole.
    return MAKELRESULT(static_cast<uint32_t>(m_high), static_cast<uint32_t>(m_low));
}

LRESULT UpDownControl::OnSetRange32(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_low = static_cast<int>(wParam);
    m_high = static_cast<int>(lParam);
    m_pos = Clamp(m_pos);
    return 0;
}

LRESULT UpDownControl::OnGetRange32(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Either pointer may be null when the caller wants just one end.
    if (wParam != 0)
        *reinterpret_cast<int*>(wParam) = m_low;
    if (lParam != 0)
        *reinterpret_cast<int*>(lParam) = m_high;
    return 0;
}

LRESULT UpDownControl::OnSetPos(UINT message, WPARAM wParam, LPARAM lParam)
{
    bool failed = false;
    // Read before the buddy is rewritten, so the answer is the number shown until now, typed text
    // included.
    int previous = ReadBuddy(&failed);
    // UDM_SETPOS carries a signed 16-bit position, UDM_SETPOS32 a full int; both are held to the
    // range.
    m_pos = Clamp(message == UDM_SETPOS ? static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lParam)))
                                        : static_cast<int>(lParam));
    ShowInBuddy();
    return previous;
}

LRESULT UpDownControl::OnGetPos(UINT message, WPARAM wParam, LPARAM lParam)
{
    bool failed = false;
    m_pos = ReadBuddy(&failed);
    // The high word is 1 when the buddy's text was unreadable or out of range; the low word holds
    // 16 bits of the position.
    return MAKELRESULT(static_cast<uint32_t>(m_pos), failed ? 1u : 0u);
}

LRESULT UpDownControl::OnGetPos32(UINT message, WPARAM wParam, LPARAM lParam)
{
    bool failed = false;
    // What was read becomes the position, so a number typed out of range leaves m_pos at the
    // nearest end.
    m_pos = ReadBuddy(&failed);
    if (lParam != 0)
        *reinterpret_cast<BOOL*>(lParam) = failed;
    return m_pos;
}

LRESULT UpDownControl::OnSetBuddy(UINT message, WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(SetBuddy(reinterpret_cast<HWND>(wParam)));
}

LRESULT UpDownControl::OnGetBuddy(UINT message, WPARAM wParam, LPARAM lParam)
{
    return reinterpret_cast<LRESULT>(m_buddy);
}

LRESULT UpDownControl::OnSetAccel(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* accel = reinterpret_cast<const UDACCEL*>(lParam);
    // A refused table leaves the old one in force. The entries are copied, so the caller's array
    // need not last.
    if (accel == nullptr || wParam == 0 || wParam > 64)
        return FALSE;
    m_accel.assign(accel, accel + wParam);
    return TRUE;
}

LRESULT UpDownControl::OnGetAccel(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* out = reinterpret_cast<UDACCEL*>(lParam);
    size_t n = std::min(static_cast<size_t>(wParam), m_accel.size());
    if (out != nullptr)
        std::copy_n(m_accel.begin(), n, out);
    // The full count, even if fewer entries were copied; a null pointer can thus be used to ask
    // for the size.
    return static_cast<LRESULT>(m_accel.size());
}

LRESULT UpDownControl::OnSetBase(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Other bases are refused with 0, which can't be mistaken for a previous base.
    if (wParam != 10 && wParam != 16)
        return 0;
    int previous = m_base;
    m_base = static_cast<int>(wParam);
    // Rewrites the same position in the new base, so that the next ReadBuddy can parse it.
    ShowInBuddy();
    return previous;
}

LRESULT UpDownControl::OnGetBase(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_base;
}

void RegisterUpDownClass()
{
    // CS_DBLCLKS makes a quick second press arrive as WM_LBUTTONDBLCLK, which is why the table
    // sends that to OnLButtonDown.
    RegisterControlClass(UPDOWN_CLASSW, ControlProc<UpDownControl>, CS_DBLCLKS | CS_PARENTDC);
}

}  // namespace lummfc::controls
