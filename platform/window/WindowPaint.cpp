// Painting: update regions, WM_PAINT's begin and end, layered-window
// attributes and the present call that hands a window's pixels to the back
// end.
//
// A window's update region is kept as its bounding rectangle in client
// coordinates. While it is not empty and the window is visible, the
// window's thread gets WM_PAINT after its other queued messages;
// BeginPaint empties it.
#include "window/WindowState_p.h"

#include "platform/error/LastError.h"
#include "platform/thread/Thread.h"

namespace plat::win {

namespace {

RECT ClientRectOf(const Window* w)
{
    return RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
}

void Invalidate(Window* w, const RECT* rect, bool erase)
{
    const RECT client = ClientRectOf(w);
    const RECT area = rect != nullptr ? Intersect(*rect, client) : client;
    if (IsEmptyRect(area)) {
        return;
    }
    w->update = Union(w->update, area);
    w->erasePending = w->erasePending || erase;
    Wake(*w->thread);
}

void InvalidateTree(Window* w, const RECT* rect, bool erase, bool children)
{
    Invalidate(w, rect, erase);
    if (!children) {
        return;
    }
    for (HWND c : w->children) {
        if (Window* cw = Find(c)) {
            // The child's share of the area, in its own coordinates.
            RECT r = rect != nullptr ? *rect : ClientRectOf(w);
            r.left -= cw->rect.left;
            r.right -= cw->rect.left;
            r.top -= cw->rect.top;
            r.bottom -= cw->rect.top;
            InvalidateTree(cw, &r, erase, true);
        }
    }
}

// Takes `rect` out of the update region where what is left is still one
// rectangle; otherwise the region stays as it is (it is only a bound).
void Validate(Window* w, const RECT* rect)
{
    if (rect == nullptr) {
        w->update = RECT{};
        w->erasePending = false;
        w->internalPaint = false;
        return;
    }
    RECT& u = w->update;
    if (IsEmptyRect(u)) {
        return;
    }
    const RECT& v = *rect;
    const bool coversX = v.left <= u.left && v.right >= u.right;
    const bool coversY = v.top <= u.top && v.bottom >= u.bottom;
    if (coversX && coversY) {
        u = RECT{};
        w->erasePending = false;
    } else if (coversX && v.top <= u.top && v.bottom > u.top) {
        u.top = v.bottom;
    } else if (coversX && v.bottom >= u.bottom && v.top < u.bottom) {
        u.bottom = v.top;
    } else if (coversY && v.left <= u.left && v.right > u.left) {
        u.left = v.right;
    } else if (coversY && v.right >= u.right && v.left < u.right) {
        u.right = v.left;
    }
    if (IsEmptyRect(u)) {
        u = RECT{};
    }
}

// Device contexts here are only tokens naming their window.
HDC DcOf(HWND hwnd)
{
    return reinterpret_cast<HDC>(hwnd);
}

}  // namespace

}  // namespace plat::win

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    if (hwnd == nullptr) {
        // The whole screen: every top-level window and its children.
        for (HWND h : s.topLevel) {
            if (Window* w = Find(h)) {
                InvalidateTree(w, nullptr, erase != FALSE, true);
            }
        }
        return TRUE;
    }
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return FALSE;
    }
    // Children are painted with their parent unless it clips them.
    InvalidateTree(w, rect, erase != FALSE, (w->style & WS_CLIPCHILDREN) == 0);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return FALSE;
    }
    Validate(w, rect);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase)
{
    bool mustErase;
    bool empty;
    {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return FALSE;
        }
        empty = IsEmptyRect(w->update);
        if (rect != nullptr) {
            *rect = empty ? RECT{} : w->update;
        }
        mustErase = erase && !empty && w->erasePending;
        if (mustErase) {
            w->erasePending = false;
        }
    }
    if (mustErase) {
        Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(DcOf(hwnd)), 0);
    }
    return !empty;
}

BOOL UpdateWindow(HWND hwnd)
{
    bool paint;
    {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return FALSE;
        }
        paint = (!IsEmptyRect(w->update) || w->internalPaint) && IsReallyVisible(w);
    }
    if (paint) {
        Send(hwnd, WM_PAINT, 0, 0);
    }
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint)
{
    if (paint == nullptr) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    bool erase;
    {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return nullptr;
        }
        *paint = PAINTSTRUCT{};
        paint->hdc = DcOf(hwnd);
        paint->rcPaint = IsEmptyRect(w->update) ? RECT{} : w->update;
        erase = w->erasePending;
        Validate(w, nullptr);
    }
    // fErase tells the caller the background is still to be erased: the
    // window did not erase it on WM_ERASEBKGND.
    paint->fErase = erase ? (Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) == 0) : FALSE;
    return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint)
{
    return paint != nullptr && IsWindow(hwnd);
}

BOOL RedrawWindow(HWND hwnd, const RECT* update, HRGN, UINT flags)
{
    {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return FALSE;
        }
        if (flags & RDW_INVALIDATE) {
            const bool children = (flags & RDW_ALLCHILDREN) != 0 ||
                                  ((flags & RDW_NOCHILDREN) == 0 && (w->style & WS_CLIPCHILDREN) == 0);
            InvalidateTree(w, update, (flags & RDW_ERASE) != 0, children);
        }
        if (flags & RDW_INTERNALPAINT) {
            w->internalPaint = true;
            Wake(*w->thread);
        }
        if (flags & RDW_VALIDATE) {
            Validate(w, update);
        }
        if (flags & RDW_NOINTERNALPAINT) {
            w->internalPaint = false;
        }
    }
    if (flags & RDW_UPDATENOW) {
        UpdateWindow(hwnd);
    }
    return TRUE;
}

HDC GetDC(HWND hwnd)
{
    if (hwnd != nullptr && !IsWindow(hwnd)) {
        SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return DcOf(hwnd != nullptr ? hwnd : GetDesktopWindow());
}

int ReleaseDC(HWND, HDC dc)
{
    return dc != nullptr ? 1 : 0;
}

BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags)
{
    {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return FALSE;
        }
        if ((w->exStyle & WS_EX_LAYERED) == 0) {
            SetLastError(plat::ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        w->layeredKey = key;
        w->layeredAlpha = alpha;
        w->layeredFlags = flags;
    }
    CurrentWindowBackend().SetNativeLayered(hwnd, true, (flags & LWA_ALPHA) ? alpha : 255);
    return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return FALSE;
    }
    if (key != nullptr) *key = w->layeredKey;
    if (alpha != nullptr) *alpha = w->layeredAlpha;
    if (flags != nullptr) *flags = w->layeredFlags;
    return TRUE;
}

bool plat::PresentWindow(HWND hwnd, const RECT& area, const void* bgra, int stride, int width, int height,
                         bool layeredWithAlpha)
{
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (bgra == nullptr || width <= 0 || height <= 0 || width > 16384 || height > 16384 || stride < width * 4) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return CurrentWindowBackend().Present(hwnd, area, bgra, stride, width, height, layeredWithAlpha);
}

bool plat::ReadWindowPixels(HWND hwnd, WindowPixels* out)
{
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (out == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return CurrentWindowBackend().ReadPixels(hwnd, out);
}
