// The standard scroll bars' numbers, kept per window and bar in a process
// table; the clamping rules are shared with the scroll bar controls.
#include "platform/window/WinScroll.h"

#include "platform/error/LastError.h"
#include "platform/window/WinUser.h"
#include "window/ScrollState_p.h"
#include "window/ServiceState_p.h"

#include <algorithm>
#include <climits>
#include <map>
#include <mutex>
#include <new>

namespace {

// The messages a scroll bar control answers (Win32's numbers).
constexpr UINT kSbmSetPos = 0x00E0;
constexpr UINT kSbmGetPos = 0x00E1;
constexpr UINT kSbmSetRange = 0x00E2;
constexpr UINT kSbmGetRange = 0x00E3;
// These repeat the SBM_ values of WinControls.h under local names; a number changed in one place
// must change in the other, or the SB_CTL branches below send a message the control does not
// answer.
constexpr UINT kSbmEnableArrows = 0x00E4;
constexpr UINT kSbmSetScrollInfo = 0x00E9;
constexpr UINT kSbmGetScrollInfo = 0x00EA;

// Keyed by window and bar, where bar is SB_HORZ or SB_VERT. Prune takes no lock, so its caller
// must already hold the mutex.
struct Bars {
    std::mutex mutex;
    std::map<std::pair<HWND, int>, plat::ScrollState> bars;
    size_t prunedAt = 64;

    // A window's entries go when it is destroyed; the windows that go
    // with their thread are not told, and their entries go whenever the
    // table has doubled since the last sweep (handles are never reused).
    void Prune()
    {
        // The threshold spreads the cost of a full sweep over many calls. With 100 entries left
        // after a sweep the next one waits for 200; with 10 left it waits for 64.
        if (bars.size() < prunedAt)
            return;
        // erase returns the iterator after the removed entry, so the loop never advances from an
        // erased one.
        for (auto it = bars.begin(); it != bars.end();)
            it = IsWindow(it->first.first) ? std::next(it) : bars.erase(it);
        prunedAt = std::max<size_t>(64, bars.size() * 2);
    }
};

Bars& ScrollBars()
{
    static Bars* state = new Bars;  // outlives static destructors of callers
    return *state;
}

bool StandardBar(int bar)
{
    return bar == SB_HORZ || bar == SB_VERT;
}

// Anything but SB_HORZ is taken as vertical, so a bar must pass StandardBar before it comes here.
DWORD StyleOf(int bar)
{
    return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
}

// Checks the window and bar; false with the last error set.
bool CheckBar(HWND hwnd, int bar)
{
    // The window is tested before the bar, so a call wrong in both reports the handle.
    if (!IsWindow(hwnd)) {
        plat::SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (!StandardBar(bar)) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

bool InfoSizeOk(LPCSCROLLINFO info)
{
    // Two sizes pass: the whole record, and the one without the trailing int nTrackPos. A null
    // pointer fails with the same error as a wrong size.
    if (info && (info->cbSize == sizeof(SCROLLINFO) || info->cbSize == sizeof(SCROLLINFO) - sizeof(int)))
        return true;
    plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
    return false;
}

// The bar's numbers when the window has the bar or was given numbers.
bool Read(HWND hwnd, int bar, plat::ScrollState* out)
{
    Bars& s = ScrollBars();
    std::lock_guard lock(s.mutex);
    // A stored entry wins over the style, so a window that was given numbers reads them back even
    // without WS_HSCROLL or WS_VSCROLL.
    auto it = s.bars.find({hwnd, bar});
    if (it != s.bars.end()) {
        *out = it->second;
        return true;
    }
    // A bar that has the style but no entry yet reads as default numbers, and reading adds nothing
    // to the table.
    if (GetWindowLongW(hwnd, GWL_STYLE) & StyleOf(bar)) {
        *out = plat::ScrollState{};
        return true;
    }
    plat::SetLastError(plat::ERROR_NO_SCROLLBARS);
    return false;
}

}  // namespace

// Fields outside the mask keep their old values, but the clamping below runs whatever the mask
// holds. The result is the position after clamping, not the one asked for.
int plat::ApplyScrollInfo(ScrollState& state, const SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        state.min = info.nMin;
        // An inverted range collapses onto its minimum: 10 to 5 becomes 10 to 10, so the span
        // below is at least 1.
        state.max = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE)
        state.page = info.nPage;
    if (info.fMask & SIF_POS)
        state.pos = info.nPos;
    // The page fits in the range, the position in what the page leaves.
    const long long span = (long long)state.max - state.min + 1;
    // The page must be cut before the highest position is derived from it. The span is 64-bit
    // because a range from INT_MIN to INT_MAX holds 2^32 values.
    state.page = UINT(std::min<long long>(state.page, span));
    // For range 0 to 99 and page 10 the top is 90, so a position of 95 becomes 90. Pages 0 and 1
    // both leave the top at max.
    const long long top = (long long)state.max - std::max<long long>((long long)state.page - 1, 0);
    state.pos = int(std::clamp<long long>(state.pos, state.min, std::max<long long>(top, state.min)));
    if (info.fMask & (SIF_POS | SIF_RANGE | SIF_PAGE))
        state.trackPos = state.pos;
    return state.pos;
}

void plat::ReadScrollInfo(const ScrollState& state, SCROLLINFO* info)
{
    if (info->fMask & SIF_RANGE) {
        info->nMin = state.min;
        info->nMax = state.max;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = state.page;
    if (info->fMask & SIF_POS)
        info->nPos = state.pos;
    // A caller with the shorter record has no room for nTrackPos, and writing it would run past
    // the caller's memory.
    if ((info->fMask & SIF_TRACKPOS) && info->cbSize == sizeof(SCROLLINFO))
        info->nTrackPos = state.trackPos;
}

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw)
{
    // For SB_CTL the handle is the control itself. The message goes out before the table's mutex
    // is taken, so the control's procedure may call back into these functions.
    if (bar == SB_CTL)
        return int(SendMessageW(hwnd, kSbmSetScrollInfo, WPARAM(redraw), reinterpret_cast<LPARAM>(info)));
    if (!CheckBar(hwnd, bar) || !InfoSizeOk(info))
        return 0;
    Bars& s = ScrollBars();
    std::lock_guard lock(s.mutex);
    try {
        s.Prune();
        // The subscript creates the entry on first use, which is where memory can run out. It does
        // so even for a window without the bar's style.
        return plat::ApplyScrollInfo(s.bars[{hwnd, bar}], *info);
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info)
{
    if (bar == SB_CTL)
        return BOOL(SendMessageW(hwnd, kSbmGetScrollInfo, 0, reinterpret_cast<LPARAM>(info)));
    plat::ScrollState state;
    // The tests run left to right and stop at the first failure, whose last error is the one the
    // caller sees. Read copies the numbers out, so the caller's record is filled after the lock is
    // released.
    if (!CheckBar(hwnd, bar) || !InfoSizeOk(info) || !Read(hwnd, bar, &state))
        return FALSE;
    plat::ReadScrollInfo(state, info);
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    if (bar == SB_CTL)
        return int(SendMessageW(hwnd, kSbmSetPos, WPARAM(pos), LPARAM(redraw)));
    plat::ScrollState before;
    if (!CheckBar(hwnd, bar))
        return 0;
    // Read releases the mutex before SetScrollInfo takes it again; std::mutex is not recursive, so
    // holding it across both would deadlock.
    const int previous = Read(hwnd, bar, &before) ? before.pos : 0;
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(hwnd, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar)
{
    if (bar == SB_CTL)
        return int(SendMessageW(hwnd, kSbmGetPos, 0, 0));
    plat::ScrollState state;
    return CheckBar(hwnd, bar) && Read(hwnd, bar, &state) ? state.pos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw)
{
    if (bar == SB_CTL)
        return BOOL(SendMessageW(hwnd, kSbmSetRange, WPARAM(minPos), LPARAM(maxPos)));
    if (!CheckBar(hwnd, bar))
        return FALSE;
    // The subtraction is done in 64 bits: -2000000000 to 2000000000 spans 4000000000 and is
    // refused. An inverted range passes here and collapses in ApplyScrollInfo.
    if ((long long)maxPos - minPos > INT_MAX) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SCROLLINFO info{sizeof info, SIF_RANGE, minPos, maxPos, 0, 0, 0};
    SetScrollInfo(hwnd, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos)
{
    // Checked ahead of the SB_CTL branch as well, because the control receives these pointers in
    // the message.
    if (!minPos || !maxPos) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (bar == SB_CTL) {
        SendMessageW(hwnd, kSbmGetRange, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos));
        return TRUE;
    }
    plat::ScrollState state;
    if (!CheckBar(hwnd, bar) || !Read(hwnd, bar, &state)) {
        *minPos = *maxPos = 0;
        return FALSE;
    }
    *minPos = state.min;
    *maxPos = state.max;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    if (bar == SB_CTL)
        return ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE), TRUE;
    if (!IsWindow(hwnd)) {
        plat::SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    DWORD bits = 0;
    if (bar == SB_HORZ || bar == SB_BOTH)
        bits |= WS_HSCROLL;
    if (bar == SB_VERT || bar == SB_BOTH)
        bits |= WS_VSCROLL;
    // No bits means the bar was none of SB_HORZ, SB_VERT and SB_BOTH.
    if (!bits) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const DWORD style = DWORD(GetWindowLongW(hwnd, GWL_STYLE));
    const DWORD wanted = show ? (style | bits) : (style & ~bits);
    // Only the style changes; numbers in the table survive hiding and showing the bar.
    if (wanted != style)
        SetWindowLongW(hwnd, GWL_STYLE, LONG(wanted));
    return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows)
{
    if (bar == SB_CTL)
        return BOOL(SendMessageW(hwnd, kSbmEnableArrows, WPARAM(arrows), 0));
    if (!IsWindow(hwnd)) {
        plat::SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (bar != SB_HORZ && bar != SB_VERT && bar != SB_BOTH) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Bars& s = ScrollBars();
    std::lock_guard lock(s.mutex);
    bool changed = false;
    try {
        s.Prune();
        for (int one : {SB_HORZ, SB_VERT}) {
            if (bar != SB_BOTH && int(bar) != one)
                continue;
            plat::ScrollState& state = s.bars[{hwnd, one}];
            // The comparison must come before the store. Bits outside ESB_DISABLE_BOTH are
            // dropped, and FALSE without an error means the arrows already stood that way.
            changed = changed || state.disabledArrows != (arrows & ESB_DISABLE_BOTH);
            state.disabledArrows = arrows & ESB_DISABLE_BOTH;
        }
    } catch (const std::bad_alloc&) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    return changed ? TRUE : FALSE;
}

void plat::scrollbars::WindowDestroyed(HWND hwnd)
{
    Bars& s = ScrollBars();
    std::lock_guard lock(s.mutex);
    s.bars.erase({hwnd, SB_HORZ});
    s.bars.erase({hwnd, SB_VERT});
}

// The count can include bars of dead windows that no sweep has reached yet.
size_t plat::scrollbars::KeptBars()
{
    Bars& s = ScrollBars();
    std::lock_guard lock(s.mutex);
    return s.bars.size();
}

void plat::services::ResetScrollBars()
{
    Bars& s = ScrollBars();
    std::lock_guard lock(s.mutex);
    s.bars.clear();
    s.prunedAt = 64;
}
