// The runtime window's services for scripts: counted enabling and tree
// locking, the rounded window region, flashing, the system-menu frame
// switch, and thin wrappers over the window layer's show, move, size,
// focus, conversion and title calls.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"
#include "platform/window/Icon.h"
#include "platform/window/WinFlash.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace lumrt {

void Cy_Window::SetEnableByRef(int enable, Cy_Window* except, int recurse, int kind)
{
    uint16_t& count = lockCount[kind == 1 ? 0 : 1];
    if (this != except) {
        if (enable != 1) {
            if (lockCount[0] == 0 && lockCount[1] == 0 && hwnd)
                EnableWindow(hwnd, FALSE);
            ++count;
        } else {
            // An unlock without its lock leaves the count at none rather
            // than wrapping it round to a tree that stays locked for ever.
            if (count > 0)
                --count;
            if (lockCount[0] == 0 && lockCount[1] == 0 && hwnd)
                EnableWindow(hwnd, TRUE);
        }
    }
    if (recurse == 1)
        for (Cy_Window* child : childWindows)
            if (child)
                child->SetEnableByRef(enable, except, recurse, kind);
}

void Cy_Window::LockWindows(int lock, Cy_Window* except, int kind)
{
    Cy_Window* top = this;
    for (HWND up = parentHwnd; up && up != top->hwnd;) {
        Cy_Window* parent = GetWindowObject(up);
        if (!parent || parent == top)
            break;
        top = parent;
        up = parent->parentHwnd;
    }
    top->SetEnableByRef(lock ? 0 : 1, except, 1, kind);
}

namespace {

// Cuts from `region` what of the corner square lies outside the ellipse
// drawn in that corner.
void CutCorner(HRGN region, const RECT& square, const RECT& ellipseBox)
{
    HRGN corner = CreateRectRgnIndirect(&square);
    HRGN ellipse = CreateEllipticRgnIndirect(&ellipseBox);
    CombineRgn(corner, corner, ellipse, RGN_DIFF);
    CombineRgn(region, region, corner, RGN_DIFF);
    DeleteObject(ellipse);
    DeleteObject(corner);
}

}  // namespace

void Cy_Window::RecalcWindowRegion(unsigned int min, unsigned int, unsigned int, unsigned int, unsigned int enable,
                                   unsigned int rx, unsigned int ry, unsigned int corners)
{
    if (!hwnd)
        return;
    if (enable != 1) {
        SetWindowRgn(hwnd, nullptr, TRUE);
        return;
    }
    RECT window{};
    ::GetWindowRect(hwnd, &window);
    const int w = window.right - window.left;
    const int h = window.bottom - window.top;
    const unsigned int m = static_cast<unsigned int>(std::max(0, std::min(w, h)));
    // Radii arrive unsigned from script; beyond the window they are halved
    // to it, so no shift below can overflow.
    unsigned int hr = std::max(rx, min);
    unsigned int vr = std::max(ry, min);
    if (hr > m / 2 + 1 || hr * 2 > m)
        hr = m / 2;
    if (vr > m / 2 + 1 || vr * 2 > m)
        vr = m / 2;
    if (corners == 15)
        corners = 1 | 2 | 4 | 8;
    HRGN region = CreateRectRgn(0, 0, w, h);
    const int a = static_cast<int>(hr);
    const int b = static_cast<int>(vr);
    if (a > 0 && b > 0) {
        // Elliptic regions leave out their box's right and bottom edge: the
        // boxes of the right and bottom corners reach one pixel beyond.
        if (corners & 1)
            CutCorner(region, {0, 0, a, b}, {0, 0, 2 * a, 2 * b});
        if (corners & 2)
            CutCorner(region, {w - a, 0, w, b}, {w - 2 * a, 0, w + 1, 2 * b});
        if (corners & 4)
            CutCorner(region, {0, h - b, a, h}, {0, h - 2 * b, 2 * a, h + 1});
        if (corners & 8)
            CutCorner(region, {w - a, h - b, w, h}, {w - 2 * a, h - 2 * b, w + 1, h + 1});
    }
    if (!SetWindowRgn(hwnd, region, TRUE))
        DeleteObject(region);
}

int Cy_Window::FlashWindow(HWND target, int type, int count, int timeout)
{
    static constexpr DWORD kFlags[] = {FLASHW_ALL, FLASHW_ALL | FLASHW_TIMER, FLASHW_ALL | FLASHW_TIMERNOFG,
                                       FLASHW_STOP};
    if (type < 0 || type > 3)
        return -1;
    FLASHWINFO info{sizeof(FLASHWINFO), target, kFlags[type], static_cast<UINT>(count),
                    static_cast<DWORD>(timeout)};
    FlashWindowEx(&info);
    return 0;
}

void Cy_Window::SetSystemMenuResizable(int on)
{
    if (!hwnd)
        return;
    if (HMENU menu = GetSystemMenu(hwnd, FALSE))
        for (UINT item : {UINT(SC_SIZE), UINT(SC_MAXIMIZE), UINT(SC_RESTORE), 0xF122u})
            EnableMenuItem(menu, item, on ? MF_ENABLED : MF_GRAYED);
    LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    constexpr LONG kFrame = WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    style = on ? (style | WS_SYSMENU | kFrame) : ((style & ~kFrame) | WS_SYSMENU);
    SetWindowLongW(hwnd, GWL_STYLE, style);
}

void Cy_Window::ProcSysCommand(int command)
{
    static constexpr int kShow[] = {0, SW_RESTORE, SW_MINIMIZE, SW_SHOWMAXIMIZED};
    if (hwnd && command >= 1 && command <= 3)
        ::ShowWindow(hwnd, kShow[command]);
}

int Cy_Window::ShowWindow(int cmd)
{
    if (!hwnd)
        return 0;
    if (cmd != 0) {
        const int result = ::ShowWindow(hwnd, subPopup ? SW_SHOWNA : cmd);
        if (cmd == SW_SHOW)
            InvalidateRect(hwnd, nullptr, FALSE);
        return result;
    }
    if (!parentHwnd || parentHwnd == hwnd || IsWindowVisible(parentHwnd))
        return ::ShowWindow(hwnd, SW_HIDE);
    if (!IsWindowVisible(hwnd))
        return 0;
    if (!painter)
        return 1;
    return ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                          SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

int Cy_Window::SetEnable(int enable)
{
    if (!hwnd)
        return 0;
    EnableWindow(hwnd, enable == 1 ? TRUE : FALSE);
    return 1;
}

int Cy_Window::GetEnable()
{
    return hwnd && IsWindowEnabled(hwnd) ? 1 : 0;
}

void Cy_Window::SetFocus(int focus)
{
    ::SetFocus(focus ? hwnd : nullptr);
}

bool Cy_Window::IsActive() const
{
    return hwnd && GetForegroundWindow() == hwnd;
}

bool Cy_Window::IsVisible() const
{
    return hwnd && IsWindowVisible(hwnd);
}

int Cy_Window::MoveWindow(int x, int y)
{
    return ::SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

int Cy_Window::MoveWindow(int x, int y, int w, int h)
{
    return ::MoveWindow(hwnd, x, y, w, h, FALSE);
}

int Cy_Window::ResizeWindow(int w, int h)
{
    return ::SetWindowPos(hwnd, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER);
}

int Cy_Window::SetWindowPos(HWND insertAfter, int x, int y, int w, int h, unsigned int flags)
{
    if (!painter)
        return 1;
    if (!(flags & SWP_NOSIZE))
        backBuffer.Resize(w, h);
    return ::SetWindowPos(hwnd, insertAfter, x, y, w, h, flags) ? 1 : 0;
}

void Cy_Window::ZoomSceneGraph(int percent)
{
    zoom = percent;
    scene.SetSceneZoom(percent);
}

int Cy_Window::ClientToScreen(Cy_Point& point)
{
    POINT p{point.x, point.y};
    const BOOL ok = ::ClientToScreen(hwnd, &p);
    point = {p.x, p.y};
    return ok;
}

int Cy_Window::ScreenToClient(Cy_Point& point)
{
    POINT p{point.x, point.y};
    const BOOL ok = ::ScreenToClient(hwnd, &p);
    point = {p.x, p.y};
    return ok;
}

void Cy_Window::GetWindowRect(Cy_Rect* rect)
{
    GetWindowRect(hwnd, rect);
}

void Cy_Window::GetWindowRect(HWND target, Cy_Rect* rect)
{
    RECT r{};
    if (target && rect && ::GetWindowRect(target, &r))
        *rect = {r.left, r.top, r.right, r.bottom};
}

void Cy_Window::SetResizeArea(int a, int b, int c, int d)
{
    resizeArea[0] = a;
    resizeArea[1] = b;
    resizeArea[2] = c;
    resizeArea[3] = d;
}

void Cy_Window::GetResizeArea(int* a, int* b, int* c, int* d) const
{
    *a = resizeArea[0];
    *b = resizeArea[1];
    *c = resizeArea[2];
    *d = resizeArea[3];
}

namespace {

// Sets both slots to icon and destroys the made icons they held before
// (one, when both held the same), other than icon itself. The window
// layer's own handling is called directly: as the window is destroyed the
// object may hold no reference, and a trip through its procedure would
// take and drop one.
void ReplaceIcons(HWND hwnd, HICON icon)
{
    auto put = [&](WPARAM which) {
        return reinterpret_cast<HICON>(DefWindowProcW(hwnd, WM_SETICON, which, reinterpret_cast<LPARAM>(icon)));
    };
    const HICON small = put(ICON_SMALL);
    const HICON big = put(ICON_BIG);
    auto drop = [&](HICON old) {
        if (old && old != icon && !plat::StandardIconId(old))
            DestroyIcon(old);
    };
    drop(small);
    if (big != small)
        drop(big);
}

}  // namespace

void Cy_Window::SetIcon(HICON icon)
{
    if (!icon || !hwnd)
        return;
    ReplaceIcons(hwnd, icon);
}

void Cy_Window::DropIcons()
{
    if (hwnd)
        ReplaceIcons(hwnd, nullptr);
}

int Cy_Window::SetText(const Cy_XString& text)
{
    if (!hwnd)
        return 1;
    return SendSystemMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString())) ? 0 : 1;
}

}  // namespace lumrt
