// Cy_Window: the small services components and libraries reach the system
// through: geometry and coordinates, showing and style, the system menu,
// icons and cursors, text on the clipboard, message boxes, system metrics,
// moving groups of windows and shaped windows.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Null until SetModuleInstance is called. It is the source of the default icon and of the cursor
// types 100 to 200; while it is null, SetDefaultIcon gives up and those cursor types are looked up
// among the system's own cursors instead.
HINSTANCE g_moduleInstance = nullptr;

// Resource id looked up in g_moduleInstance, so the module handed to SetModuleInstance has to
// carry an icon under this number.
constexpr uintptr_t kDefaultIconId = 21009;

// Orders the edges so that left <= right and top <= bottom: {50, 0, 10, 20} becomes (10, 0, 50,
// 20). Callers can then subtract edges without meeting a negative width or height.
Cy_Rect Normalised(const RECT& r)
{
    return Cy_Rect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                   std::max(r.top, r.bottom));
}

std::u16string ToUtf16(const Cy_XString& text)
{
    return CyToU16String(text.GetString(), text.GetLength());
}

// Passes -1 where the overload above passes a length, for plain C strings whose length the caller
// does not hold.
std::u16string ToUtf16(const char* text)
{
    return CyToU16String(text, -1);
}

// A property of a style object as an integer, 0 when unreadable.
int32_t IntProperty(const Cy_Object* object, const char* name)
{
    // A null object and a failed read both end as 0, so a caller cannot tell them from a property
    // that really is 0. RecalcWindowRegion relies on this: an unreadable width or radius simply
    // counts as zero.
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) != 0)
        return 0;
    return value.ToInt32();
}

}  // namespace

// Has to run before the first SetDefaultIcon or SetCursor(100..200); the handle is shared by all
// windows of the process and is not guarded by a lock.
void Cy_Window::SetModuleInstance(HINSTANCE instance)
{
    g_moduleInstance = instance;
}

// ---------------------------------------------------------------------------
// Geometry and coordinates

int Cy_Window::GetClientRect(Cy_Rect& rect)
{
    // Zeroed first, so that a failed system call leaves an empty rectangle rather than stray
    // values. The result is 1 either way and says nothing about success.
    RECT r{};
    ::GetClientRect(m_hwnd, &r);
    rect = Normalised(r);
    return 1;
}

// Screen coordinates, edges in order. Returns 0 and leaves rect as it was when there is no window;
// DeferEach uses that to skip such entries.
int Cy_Window::GetWindowRect(Cy_Rect& rect)
{
    if (!m_hwnd)
        return 0;
    RECT r{};
    ::GetWindowRect(m_hwnd, &r);
    rect = Normalised(r);
    return 1;
}

// Works on a bare handle and follows the other result convention: 0 for done, -1 for a null
// handle. Unlike GetWindowRect it passes the edges on as the system gave them, without ordering
// them.
int32_t Cy_Window::GetWindowPos(HWND hwnd, Cy_Rect& rect)
{
    if (!hwnd)
        return -1;
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    rect = Cy_Rect(r.left, r.top, r.right, r.bottom);
    return 0;
}

// Converts in place: the caller's point is both input and output, and 1 comes back whatever the
// system call answered.
int Cy_Window::ClientToScreen(Cy_Point& point)
{
    POINT p{point.x, point.y};
    ::ClientToScreen(m_hwnd, &p);
    point = Cy_Point(p.x, p.y);
    return 1;
}

int Cy_Window::ScreenToClient(Cy_Point& point)
{
    POINT p{point.x, point.y};
    ::ScreenToClient(m_hwnd, &p);
    point = Cy_Point(p.x, p.y);
    return 1;
}

int Cy_Window::IsChild(HWND parent, HWND child)
{
    return ::IsChild(parent, child) ? 1 : 0;
}

int Cy_Window::GetShowStatus()
{
    WINDOWPLACEMENT placement{};
    // The system requires the structure's size to be filled in before the call; without it the
    // placement is not read and showCmd would stay 0.
    placement.length = sizeof placement;
    ::GetWindowPlacement(m_hwnd, &placement);
    return int(placement.showCmd);
}

// Folds the system's show states into three codes: 91 for minimised, 92 for maximised, 90 for the
// rest. A missing window also reports 90, so that code does not prove that a window exists.
int Cy_Window::GetWindowPlacement()
{
    if (!m_hwnd)
        return 90;
    switch (GetShowStatus()) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        return 91;
    case SW_SHOWMAXIMIZED:
        return 92;
    default:
        return 90;
    }
}

int Cy_Window::IsIconic()
{
    return m_hwnd && ::IsIconic(m_hwnd) ? 1 : 0;
}

// Moves the window only when the rectangle really changes, so repeating the same one costs no move
// and no repaint. The result is 1 even when nothing was done.
int Cy_Window::SetCanvasRect(const Cy_Rect& rect)
{
    if (m_hwnd && !(rect == m_canvasRect)) {
        // Stored before the move, because the system sends the move and size messages from inside
        // MoveWindow; handlers that read the canvas rectangle must already find the new one.
        m_canvasRect = rect;
        ::MoveWindow(m_hwnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    }
    return 1;
}

void Cy_Window::MoveWindow(int x, int y, int cx, int cy)
{
    ::MoveWindow(m_hwnd, x, y, cx, cy, TRUE);
}

// Keeps the present size by reading the window rectangle and passing its width and height on to
// the four-value overload.
void Cy_Window::MoveWindow(int x, int y)
{
    Cy_Rect rect;
    GetWindowRect(rect);
    MoveWindow(x, y, rect.right - rect.left, rect.bottom - rect.top);
}

void Cy_Window::ResizeWindow(int cx, int cy)
{
    Cy_Rect rect;
    GetWindowRect(rect);
    MoveWindow(rect.left, rect.top, cx, cy);
}

// The back buffer takes the new size before the window does, so that a paint set off by the resize
// finds a matching buffer. With SWP_NOSIZE the cx and cy are meaningless and the buffer is left
// alone: ShowWindow hides through here with 0 by 0, which must not shrink the buffer to nothing.
int Cy_Window::SetWindowPos(Cy_Window* after, int x, int y, int cx, int cy, UINT flags)
{
    // Without a painter the call does nothing at all, yet reports 1.
    if (!m_painter)
        return 1;
    // A refused size leaves no back buffer (nothing is painted), not a
    // window left in its old place.
    if (!(flags & SWP_NOSIZE))
        (void)m_painter->GetWindowImageBitmap().Resize(cx, cy);
    // A null after means the top of the z-order to the system, unless flags hold SWP_NOZORDER.
    return ::SetWindowPos(m_hwnd, after ? after->m_hwnd : nullptr, x, y, cx, cy, flags) ? 1 : 0;
}

namespace {

// One deferred batch over the windows; each window's new place comes from
// its current normalised rectangle.
int DeferEach(const std::vector<Cy_Window*>& windows, UINT flags, int dx, int dy, bool grow)
{
    // The count is only the room to reserve; null entries and those without a window are skipped
    // below, so fewer may be queued.
    HDWP batch = BeginDeferWindowPos(int(windows.size()));
    if (!batch)
        return -1;
    for (Cy_Window* window : windows) {
        if (!window)
            continue;
        Cy_Rect rect;
        if (!window->GetWindowRect(rect))
            continue;
        // For a window at (10, 20, 110, 70), width is 100 and height 50. With dx = 5 and dy = -5,
        // growing asks for 105 by 45, while moving asks for the position (15, 15).
        const int width = rect.right - rect.left, height = rect.bottom - rect.top;
        // The batch handle may change with each call, so the returned one must replace it. The
        // zeros stand in the places that the caller's SWP_NOMOVE or SWP_NOSIZE makes the system
        // ignore.
        batch = grow ? DeferWindowPos(batch, window->GetWindowHandle(), nullptr, 0, 0, width + dx, height + dy, flags)
                     : DeferWindowPos(batch, window->GetWindowHandle(), nullptr, rect.left + dx, rect.top + dy, 0, 0,
                                      flags);
        // After a failed DeferWindowPos the batch is gone and must not be passed to
        // EndDeferWindowPos, so the function leaves at once.
        if (!batch)
            return -1;
    }
    // Nothing moves until here: the queued windows change place together in one step.
    return EndDeferWindowPos(batch) ? 0 : -1;
}

}  // namespace

int Cy_Window::MoveWindows(int dx, int dy, const std::vector<Cy_Window*>& windows)
{
    return DeferEach(windows, SWP_NOZORDER | SWP_NOSIZE, dx, dy, false);
}

int Cy_Window::ResizeWindows(int dw, int dh, const std::vector<Cy_Window*>& windows)
{
    return DeferEach(windows, SWP_NOZORDER | SWP_NOMOVE, dw, dh, true);
}

int Cy_Window::BringWindowToTop()
{
    return m_hwnd && ::BringWindowToTop(m_hwnd) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Showing and style

int Cy_Window::IsVisible()
{
    // The system also looks at the ancestors: a child whose own visible style is set still counts
    // as not visible while its parent is hidden.
    return ::IsWindowVisible(m_hwnd) ? 1 : 0;
}

// A non-zero cmd goes to the system as it is; 0 means hide and takes the lower half. On the plain
// system calls the result is whether the window was visible before, not whether the call worked,
// so showing a hidden window returns 0.
int Cy_Window::ShowWindow(int cmd)
{
    if (cmd) {
        const int result = ::ShowWindow(m_hwnd, cmd) ? 1 : 0;
        if (cmd == SW_SHOW) {
            if (m_layered)
                InvalidateWindow();
            else
                InvalidateRect(nullptr, 1);
        }
        return result;
    }
    if (m_parentHwnd && !::IsWindowVisible(m_parentHwnd)) {
        // Hidden with its parent already out of sight: no activation or
        // z-order change may reach the parent.
        if (!IsVisible())
            return 0;
        // On this branch the result is that of SetWindowPos, success or failure, rather than the
        // former visibility. The flags leave place, size and z-order alone, so the zeros are not
        // used.
        return SetWindowPos(nullptr, 0, 0, 0, 0,
                            SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOMOVE |
                                SWP_NOSIZE);
    }
    return ::ShowWindow(m_hwnd, SW_HIDE) ? 1 : 0;
}

// Acts only when the wanted state differs from the one IsVisible reports. Returns 0 just for a
// change asked of a missing window; hiding a missing window agrees with its state already and
// returns 1.
int Cy_Window::SetVisible(int visible)
{
    const int want = visible ? 1 : 0;
    if (want != IsVisible()) {
        if (!m_hwnd)
            return 0;
        ::KillTimer(m_hwnd, CY_TIMER_PUSH);
        ::KillTimer(m_hwnd, CY_TIMER_HOVER);
        // The push and hover timers are stopped first, so that neither starts a further tick for
        // the state the window is leaving.
        ShowWindow(visible ? SW_SHOW : 0);
        return 1;
    }
    if (!visible) {
        // A hide asked for while the wait window's show is still pending
        // is carried out once that show is done.
        auto* hideFlag = static_cast<Cy_Boolean*>(m_extension[1]);
        // The flag is set only while it still reads 0 and the show state is exactly 3; with either
        // pointer missing, or in another state, the hide request changes nothing here.
        auto* showState = static_cast<int32_t*>(m_extension[2]);
        if (hideFlag && showState && hideFlag->GetValue().ToInt32() == 0 && *showState == 3)
            hideFlag->Init(1);
    }
    return 1;
}

// Returns 1 only when the style was changed; 0 stands for both a missing window and a style that
// already fits.
int Cy_Window::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags)
{
    if (!m_hwnd)
        return 0;
    const DWORD old = DWORD(GetWindowLongW(m_hwnd, GWL_STYLE));
    // Removal comes first, so a bit named in both remove and add ends up set: old 6, remove 2, add
    // 1 gives 5, and with add 3 it gives 7.
    const DWORD style = add | (old & ~remove);
    if (style == old)
        return 0;
    // The system caches frame data, so a style that alters the frame shows only after a
    // SetWindowPos with SWP_FRAMECHANGED; a caller asks for that through swpFlags. Zero skips the
    // second step.
    SetWindowLongW(m_hwnd, GWL_STYLE, LONG(style));
    if (swpFlags)
        ::SetWindowPos(m_hwnd, nullptr, 0, 0, 0, 0,
                       swpFlags | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    return 1;
}

void Cy_Window::SendSysCommand(DWORD command)
{
    // Sent, not posted: the command has been carried out by the time this returns, and one such as
    // close may have destroyed the window.
    SendMessageW(m_hwnd, WM_SYSCOMMAND, command, 0);
}

HMENU Cy_Window::GetSystemMenu(int revert)
{
    // With revert non-zero the system throws away the window's changed menu copy and returns null,
    // so menu handles taken earlier must not be used afterwards.
    return ::GetSystemMenu(m_hwnd, revert);
}

BOOL Cy_Window::RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    return ::RemoveMenu(menu, position, flags);
}

BOOL Cy_Window::AppendMenuW(HMENU menu, UINT flags, UINT_PTR id)
{
    // No text is passed, which suits separators; an item of another kind would appear without a
    // label.
    return ::AppendMenuW(menu, flags, id, nullptr);
}

BOOL Cy_Window::EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    return ::EnableMenuItem(menu, item, enable);
}

HWND Cy_Window::FindWindowW(const Cy_XString& className, const Cy_XString& title)
{
    // An empty text is matched as an empty string, never as "any".
    const std::u16string cls = ToUtf16(className);
    const std::u16string name = ToUtf16(title);
    return ::FindWindowW(cls.c_str(), name.c_str());
}

// ---------------------------------------------------------------------------
// Icons and cursors

HICON Cy_Window::SetIcon(HICON icon, UINT kind)
{
    // The answer is the icon that was set before, not the new one, so the caller can still dispose
    // of it if it owns it.
    return reinterpret_cast<HICON>(SendMessageW(m_hwnd, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon)));
}

HICON Cy_Window::SetDefaultIcon(UINT kind)
{
    if (!g_moduleInstance)
        return nullptr;
    return SetIcon(LoadIconW(g_moduleInstance, MAKEINTRESOURCEW(kDefaultIconId)), kind);
}

HCURSOR Cy_Window::SetCursor(HCURSOR cursor)
{
    return ::SetCursor(cursor);
}

HCURSOR Cy_Window::GetCursor()
{
    return ::GetCursor();
}

// Types 100 to 200, both included, are resources of the module; others are loaded with a null
// instance, which means the system's predefined cursors. The accessibility notice goes out with
// the requested type even if loading fails, and a null cursor then removes the pointer image.
HCURSOR Cy_Window::SetCursor(int cursorType)
{
    const bool own = cursorType >= 100 && cursorType <= 200;
    HCURSOR cursor = LoadCursorW(own ? g_moduleInstance : nullptr, MAKEINTRESOURCEW(uintptr_t(cursorType)));
    NotifyCursorAccessible(cursorType);
    return ::SetCursor(cursor);
}

// Opposite edges and opposite corners share one cursor, since they resize along the same line.
// Other hit codes leave the present cursor untouched.
void Cy_Window::SetNcHittestCursor(int hitTest)
{
    switch (hitTest) {
    case HTLEFT:
    case HTRIGHT:
        SetCursor(int(IDC_SIZEWE_ID));
        break;
    case HTTOP:
    case HTBOTTOM:
        SetCursor(int(IDC_SIZENS_ID));
        break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        SetCursor(int(IDC_SIZENWSE_ID));
        break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        SetCursor(int(IDC_SIZENESW_ID));
        break;
    default:
        break;
    }
}

int Cy_Window::CyGetCurrentMousePoint(Cy_Point* point)
{
    POINT p{};
    const BOOL ok = GetCursorPos(&p);
    // The point is optional; a caller may ask only whether the position can be read.
    if (point)
        *point = Cy_Point(p.x, p.y);
    return ok;
}

// ---------------------------------------------------------------------------
// Text on the clipboard

int Cy_Window::CySetClipBoardData(UINT format, void* text)
{
    if ((format != CF_UNICODETEXT && format != CF_TEXT) || !text)
        return 0;
    // The void pointer must point to a Cy_XString, for both formats, not to raw characters.
    const std::u16string wide = ToUtf16(*static_cast<const Cy_XString*>(text));
    HGLOBAL block = nullptr;
    if (format == CF_UNICODETEXT) {
        const size_t bytes = wide.size() * sizeof(char16_t);
        // The clipboard demands moveable memory. The two extra zeroed bytes are the terminator:
        // "abc" copies 6 bytes into a block of 8.
        block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes + 2);
        if (!block)
            return 0;
        if (void* p = GlobalLock(block)) {
            std::memcpy(p, wide.data(), bytes);
            GlobalUnlock(block);
        }
    } else {
        const uint32_t codePage = CyGetLocaleCP();
        // A first call without a buffer only measures. An empty text skips it, and a negative
        // answer counts as no text, so the block always has at least its terminating zero.
        const int needed = wide.empty() ? 0 : CyToAscii(nullptr, 0, wide.data(), int(wide.size()), codePage);
        block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size_t(std::max(needed, 0)) + 1);
        if (!block)
            return 0;
        if (auto* p = static_cast<char*>(GlobalLock(block))) {
            if (needed > 0)
                CyToAscii(p, needed + 1, wide.data(), int(wide.size()), codePage);
            GlobalUnlock(block);
        }
    }
    // Another program (or thread) may hold the clipboard open: then nothing
    // was copied, and the caller must not act as if it had been (a cut
    // would lose the text).
    if (!OpenClipboard(nullptr)) {
        GlobalFree(block);
        return 0;
    }
    // The block is finished before the clipboard is opened, so a failed allocation leaves the old
    // contents in place. Emptying comes before setting, and once SetClipboardData succeeds the
    // system owns the block and it must not be freed here.
    const bool taken = EmptyClipboard() && SetClipboardData(format, block);
    if (!taken)
        GlobalFree(block);  // the clipboard did not take it over
    CloseClipboard();
    return taken ? 1 : 0;
}

int Cy_Window::CyGetClipBoardData(UINT format, void* text)
{
    if ((format != CF_UNICODETEXT && format != CF_TEXT) || !text)
        return 0;
    if (!OpenClipboard(nullptr))
        return 0;
    // The asked format is tried first, the other text format second. A caller asking for CF_TEXT
    // still gets its text when only CF_UNICODETEXT can be had, and the reverse.
    const UINT order[2] = {format, format == CF_TEXT ? UINT(CF_UNICODETEXT) : UINT(CF_TEXT)};
    int read = 0;
    for (UINT kind : order) {
        auto block = static_cast<HGLOBAL>(GetClipboardData(kind));
        if (!block)
            continue;
        // The size is that of the allocation, which may exceed the text; it serves as the upper
        // limit for the terminator searches below.
        const SIZE_T size = GlobalSize(block);
        const void* p = GlobalLock(block);
        if (!p)
            continue;
        auto* out = static_cast<Cy_XString*>(text);
        // A block from another program need not end in a terminator: read
        // no further than the block.
        if (kind == CF_UNICODETEXT) {
            const auto* units = static_cast<const char16_t*>(p);
            // Counts whole units, so an odd last byte is left out: a block of 7 bytes is searched
            // for at most 3 units.
            size_t count = 0;
            while (count < size / 2 && units[count])
                ++count;
            out->Set(units, int(count));
        } else {
            const auto* bytes = static_cast<const char*>(p);
            const size_t length = strnlen(bytes, size);
            // One unit more than there are bytes, so the buffer is not empty even when length is
            // 0.
            std::u16string wide(length + 1, u'\0');
            const int units = length ? CyToUnicode(wide.data(), int(wide.size()), bytes, int(length), CyGetLocaleCP()) : 0;
            out->Set(wide.data(), std::max(units, 0));
        }
        // Unlocked only after the text has been handed over, because the pointer is good only
        // while the block is locked. The block belongs to the clipboard and is therefore not
        // freed.
        GlobalUnlock(block);
        read = 1;
        break;
    }
    CloseClipboard();
    return read;
}

int Cy_Window::GetSystemMetrics(int index)
{
    return ::GetSystemMetrics(index);
}

DWORD Cy_Window::GetSysColor(int index)
{
    return ::GetSysColor(index);
}

// ---------------------------------------------------------------------------
// Message boxes

int Cy_Window::MessageBoxX(const char* text, const char* caption, UINT type)
{
    HWND owner = m_hwnd ? m_hwnd : m_parentHwnd;
    // A box shown while a press is dispatched takes the mouse away before
    // the release comes: the capture the press set goes after dispatch.
    if (m_leftPressDispatching)
        m_releaseCaptureAfterPress = 1;
    // The box runs its own message loop, in which handlers may destroy this window; the reference
    // keeps the object alive until the calls after the box are done.
    Cy_ObjectPtrT<Cy_Window> hold(this);
    const std::u16string body = ToUtf16(text), title = ToUtf16(caption);
    const int result = ::MessageBoxW(owner, body.c_str(), title.c_str(), type);
    if (Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal()))
        focusState->SetGlobalCapturedWindow(nullptr);
    return result;
}

int Cy_Window::MessageBoxW(Cy_Window* owner, const char* text, const char* caption, UINT type)
{
    const std::u16string body = ToUtf16(text), title = ToUtf16(caption);
    // Works from the given owner alone, null for none, and leaves the press and capture state that
    // MessageBoxX looks after untouched.
    return ::MessageBoxW(owner ? owner->m_hwnd : nullptr, body.c_str(), title.c_str(), type);
}

// ---------------------------------------------------------------------------
// Regions

void Cy_Window::SetWindowRegion(Cy_Rect area, int redraw)
{
    if (!m_hwnd)
        return;
    // The rectangle counts from the window's upper left corner, frame included, not from the
    // client area. After a successful SetWindowRgn the system owns the region, so it is deleted
    // only on failure.
    HRGN region = CreateRectRgn(area.left, area.top, area.right, area.bottom);
    if (region && !SetWindowRgn(m_hwnd, region, redraw == 1))
        DeleteObject(region);
}

namespace {

// Takes away the part of a corner square that lies outside its quarter
// ellipse.
void CutRoundCorner(HRGN region, RECT square, RECT ellipse)
{
    HRGN corner = CreateRectRgn(square.left, square.top, square.right, square.bottom);
    HRGN oval = CreateEllipticRgn(ellipse.left, ellipse.top, ellipse.right, ellipse.bottom);
    if (corner && oval) {
        HRGN outside = CreateRectRgn(0, 0, 0, 0);
        if (outside) {
            // The XOR keeps what lies in just one of the two shapes, and the AND then drops the
            // oval's part beyond the square. What remains is the square without the oval.
            CombineRgn(outside, corner, oval, RGN_XOR);
            CombineRgn(outside, outside, corner, RGN_AND);
            // XOR works as subtraction only while the region still holds these pixels; one that
            // was cut already would be put back.
            CombineRgn(region, region, outside, RGN_XOR);
            DeleteObject(outside);
        }
    }
    if (corner)
        DeleteObject(corner);
    if (oval)
        DeleteObject(oval);
}

void CutTriangle(HRGN region, POINT a, POINT b, POINT c)
{
    const POINT points[3] = {a, b, c};
    if (HRGN triangle = CreatePolygonRgn(points, 3, WINDING)) {
        // Subtracts by XOR as well, so the triangle has to lie in a part of the region that has
        // not been cut.
        CombineRgn(region, region, triangle, RGN_XOR);
        DeleteObject(triangle);
    }
}

}  // namespace

// Starts from the full window rectangle and cuts away the shaped corners. With border or
// borderType null the plain rectangle is set, which replaces an earlier shape.
void Cy_Window::RecalcWindowRegion(const Cy_Object* border, const Cy_Object* borderType)
{
    if (!m_hwnd)
        return;
    RECT window{};
    ::GetWindowRect(m_hwnd, &window);
    const int W = window.right - window.left, H = window.bottom - window.top;
    HRGN region = CreateRectRgn(0, 0, W, H);
    if (!region)
        return;
    if (border && borderType) {
        const int32_t w = IntProperty(border, "width");
        // Stays 0 when the property cannot be read or is not a Cy_Enum; no branch below cuts for
        // 0, so the window stays rectangular.
        int type = 0;
        {
            Cy_Variant value;
            if (borderType->GetProperty(Cy_XString("type"), value) == 0)
                if (Cy_Object* object = value.GetObjectRaw(); object && object->IsInstanceOf(Cy_Enum::_TypeCode()))
                    type = static_cast<Cy_Enum*>(object)->GetCurValue();
        }
        const int32_t rx = IntProperty(borderType, "radiusx"), ry = IntProperty(borderType, "radiusy");

        bool shaped[4] = {false, false, false, false};  // top-left, top-right, bottom-left, bottom-right
        // For a border type of another class all four entries stay false, and nothing is cut
        // whatever the type says.
        if (borderType->IsInstanceOf(Cy_BorderType::_TypeCode())) {
            const auto* bt = static_cast<const Cy_BorderType*>(borderType);
            // Corners left at their default count as shaped only while all four are. Setting just
            // the top-left to true shapes that corner alone; setting it to false leaves type 1
            // with no shaped corner. Types 2 and 3 shape all four regardless.
            bool allDefault = true;
            for (int i = 0; i < 4; ++i)
                if (Cy_Boolean* corner = bt->GetCorner(i); corner && !corner->ChkDefault())
                    allDefault = false;
            for (int i = 0; i < 4; ++i) {
                Cy_Boolean* corner = bt->GetCorner(i);
                shaped[i] = allDefault || type == 2 || type == 3 ||
                            (corner && !corner->ChkDefault() && corner->GetValue().ToInt32() != 0);
            }
        }

        if (type == 3) {
            // The cut follows half the border width: a width of 10 gives a = 5 and a top-left
            // triangle of (0, 0), (4, 0), (0, 4).
            const int a = w / 2;
            if (shaped[0])
                CutTriangle(region, {0, 0}, {a - 1, 0}, {0, a - 1});
            if (shaped[1])
                CutTriangle(region, {W, 0}, {W - a + 1, 0}, {W, a - 1});
            if (shaped[2])
                CutTriangle(region, {0, H}, {a, H}, {0, H - a});
            if (shaped[3])
                CutTriangle(region, {W, H}, {W - a, H}, {W, H - a});
        } else if (type == 1 || type == 2) {
            int hr, vr;
            if (type == 2) {
                hr = vr = w / 2;
            } else {
                // Type 1 radii are at least the border width and at most half the window's shorter
                // side, so the corner squares do not overlap. With W = 100, H = 40, w = 4, rx = 30
                // and ry = 10, m is 40: 40 < 60 makes hr 20, and 40 >= 20 keeps vr at 10.
                const int rxw = std::max(rx, w), ryw = std::max(ry, w);
                const int m = std::min(std::abs(W), std::abs(H));
                hr = m < 2 * rxw ? m / 2 : rxw;
                vr = m >= 2 * ryw ? ryw : m / 2;
            }
            // Each square measures hr by vr and its ellipse twice that, so a quarter of the
            // ellipse fills the square. On the right and bottom sides the ellipse is shifted by
            // one pixel: W = 100 and hr = 20 give a square from 80 to 100 and an ellipse from 61
            // to 101.
            if (shaped[0])
                CutRoundCorner(region, {0, 0, hr, vr}, {0, 0, 2 * hr, 2 * vr});
            if (shaped[1])
                CutRoundCorner(region, {W - hr, 0, W, vr}, {W - 2 * hr + 1, 0, W + 1, 2 * vr});
            if (shaped[2])
                CutRoundCorner(region, {0, H - vr, hr, H}, {0, H - 2 * vr + 1, 2 * hr, H + 1});
            if (shaped[3])
                CutRoundCorner(region, {W - hr, H - vr, W, H}, {W - 2 * hr + 1, H - 2 * vr + 1, W + 1, H + 1});
        }
    }
    // On success the region passes to the system and must not be touched again; only a refused one
    // is still ours to delete.
    if (!SetWindowRgn(m_hwnd, region, TRUE))
        DeleteObject(region);
}
