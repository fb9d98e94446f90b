// Painting: update regions, WM_PAINT's begin and end, layered-window
// attributes and the present call that hands a window's pixels to the back
// end.
//
// A window's update region is kept in client coordinates as a short list
// of rectangles and their bounding rectangle. A new area inside a listed
// one adds nothing, listed ones inside it go, and two whose bounding box
// covers little more than the two of them become that box; past
// kUpdateRects the new area joins the rectangle it grows least. While the
// region is not empty and the window is visible, the window's thread gets
// WM_PAINT after its other queued messages; BeginPaint empties it, and
// plat::GetUpdateRects tells a painter beforehand which parts it holds.
#include "window/WindowState_p.h"

#include "platform/error/LastError.h"
#include "platform/thread/Thread.h"

#include <new>
#include <vector>

namespace plat::win {

namespace {

RECT ClientRectOf(const Window* w)
{
    return RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
}

bool Encloses(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// As a double: the product of two 32-bit spans does not fit 64 bits signed.
double AreaOf(const RECT& r)
{
    return double(r.right - r.left) * double(r.bottom - r.top);
}

// The update rectangle again as the bounding box of the list.
void BoundUpdateRects(Window* w)
{
    RECT box{};
    for (const RECT& r : w->updateRects) {
        box = Union(box, r);
    }
    w->update = box;
}

// Adds an area (inside the client area, not empty) to the list; see the
// file's opening comment for the merging.
void AddUpdateRect(Window* w, RECT area)
{
    std::vector<RECT>& rects = w->updateRects;
    if (rects.empty() && !IsEmptyRect(w->update)) {
        // The whole rectangle was invalid: it is the list's first entry.
        rects.reserve(plat::kUpdateRects);
        rects.push_back(w->update);
    }
    for (size_t i = 0; i < rects.size();) {
        const RECT& entry = rects[i];
        if (Encloses(entry, area)) {
            return;
        }
        const RECT bounds = Union(entry, area);
        if (Encloses(area, entry) || 3 * AreaOf(bounds) <= 4 * (AreaOf(entry) + AreaOf(area))) {
            rects.erase(rects.begin() + std::ptrdiff_t(i));
            area = bounds;
            i = 0;
            continue;
        }
        ++i;
    }
    if (rects.size() < size_t(plat::kUpdateRects)) {
        rects.push_back(area);
        return;
    }
    size_t best = 0;
    double growth = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        const double g = AreaOf(Union(rects[i], area)) - AreaOf(rects[i]);
        if (i == 0 || g < growth) {
            best = i;
            growth = g;
        }
    }
    rects[best] = Union(rects[best], area);
}

void Invalidate(Window* w, const RECT* rect, bool erase)
{
    const RECT client = ClientRectOf(w);
    const RECT area = rect != nullptr ? Intersect(*rect, client) : client;
    if (IsEmptyRect(area)) {
        return;
    }
    try {
        AddUpdateRect(w, area);
    } catch (...) {
        // Without room for the list the region is its bounding rectangle.
        w->updateRects.clear();
    }
    // The thread was woken when the region stopped being empty; until a
    // paint empties it again, more areas have nothing new to tell it.
    const bool wasEmpty = IsEmptyRect(w->update);
    w->update = Union(w->update, area);
    w->erasePending = w->erasePending || erase;
    if (wasEmpty) {
        Wake(*w->thread);
    }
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

// Takes `v` out of `u` where what is left is still one rectangle; otherwise
// `u` stays as it is (it is only a bound). An emptied `u` becomes RECT{}.
void TakeOut(RECT& u, const RECT& v)
{
    if (IsEmptyRect(u)) {
        return;
    }
    const bool coversX = v.left <= u.left && v.right >= u.right;
    const bool coversY = v.top <= u.top && v.bottom >= u.bottom;
    if (coversX && coversY) {
        u = RECT{};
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

// Takes `rect` out of each of the update region's rectangles, as TakeOut
// does; no rectangle leaves the whole region.
void Validate(Window* w, const RECT* rect)
{
    if (rect == nullptr) {
        w->update = RECT{};
        w->updateRects.clear();
        w->erasePending = false;
        w->internalPaint = false;
        return;
    }
    if (w->updateRects.empty()) {
        TakeOut(w->update, *rect);
    } else {
        std::vector<RECT>& rects = w->updateRects;
        for (RECT& r : rects) {
            TakeOut(r, *rect);
        }
        rects.erase(std::remove_if(rects.begin(), rects.end(), [](const RECT& r) { return IsEmptyRect(r); }),
                    rects.end());
        BoundUpdateRects(w);
    }
    if (IsEmptyRect(w->update)) {
        w->erasePending = false;
    }
}

// Device contexts here are only tokens naming their window.
HDC DcOf(HWND hwnd)
{
    return reinterpret_cast<HDC>(hwnd);
}

}  // namespace

void InvalidateDescendants(Window* w)
{
    for (HWND c : w->children) {
        if (Window* cw = Find(c)) {
            InvalidateTree(cw, nullptr, true, true);
        }
    }
}

void InvalidateBeneath(Window* w, const RECT& covered)
{
    Window* parent = Find(w->parent);
    if (parent == nullptr || parent->destroying || IsEmptyRect(covered)) {
        return;
    }
    Invalidate(parent, &covered, true);
    // Only the siblings lower in the z-order lay under the child.
    const std::vector<HWND>& siblings = parent->children;
    auto below = std::find(siblings.begin(), siblings.end(), w->hwnd);
    for (auto it = below == siblings.end() ? below : below + 1; it != siblings.end(); ++it) {
        Window* cw = Find(*it);
        if (cw == nullptr || cw->destroying || (cw->style & WS_VISIBLE) == 0) {
            continue;
        }
        const RECT r{covered.left - cw->rect.left, covered.top - cw->rect.top, covered.right - cw->rect.left,
                     covered.bottom - cw->rect.top};
        InvalidateTree(cw, &r, true, true);
    }
}

void InvalidateRestacked(Window* w, const std::vector<HWND>& before)
{
    Window* parent = Find(w->parent);
    if (parent == nullptr || parent->destroying || (w->style & WS_VISIBLE) == 0 || before == parent->children) {
        return;
    }
    const auto rank = [](const std::vector<HWND>& order, HWND h) {
        return std::find(order.begin(), order.end(), h) - order.begin();
    };
    const auto wasAbove = rank(before, w->hwnd);
    const auto isAbove = rank(parent->children, w->hwnd);
    for (HWND c : parent->children) {
        Window* cw = Find(c);
        if (cw == nullptr || cw == w || cw->destroying || (cw->style & WS_VISIBLE) == 0) {
            continue;
        }
        const bool overBefore = rank(before, c) < wasAbove;
        const bool overNow = rank(parent->children, c) < isAbove;
        const RECT both = Intersect(w->rect, cw->rect);
        if (overBefore == overNow || IsEmptyRect(both)) {
            continue;
        }
        // Whichever of the two now lies on top shows the overlap anew.
        Window* top = overNow ? cw : w;
        const RECT r{both.left - top->rect.left, both.top - top->rect.top, both.right - top->rect.left,
                     both.bottom - top->rect.top};
        InvalidateTree(top, &r, true, true);
    }
}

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

// Every repaint request ends here: the look that decides on the paint
// also serves the send.
BOOL UpdateWindow(HWND hwnd)
{
    std::unique_lock<std::mutex> held(S().lock);
    const Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return FALSE;
    }
    if ((!IsEmptyRect(w->update) || w->internalPaint) && IsReallyVisible(w)) {
        (void)SendFound(held, *w, WM_PAINT, 0, 0);
    }
    return TRUE;
}

namespace plat::win {
namespace {

// GetUpdateRects under the caller's hold of the layer's lock.
int CopyUpdateRects(const Window* w, RECT* rects, int capacity)
{
    if (IsEmptyRect(w->update)) {
        return 0;
    }
    if (w->updateRects.empty()) {
        if (rects != nullptr && capacity > 0) {
            rects[0] = w->update;
        }
        return 1;
    }
    const int count = int(w->updateRects.size());
    for (int i = 0; rects != nullptr && i < std::min(count, capacity); ++i) {
        rects[i] = w->updateRects[size_t(i)];
    }
    return count;
}

// BeginPaint, handing over the update rectangles first when rects is given.
HDC BeginPaintOf(HWND hwnd, PAINTSTRUCT* paint, RECT* rects, int capacity, int* count)
{
    if (count != nullptr) {
        *count = 0;
    }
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
        if (count != nullptr) {
            *count = CopyUpdateRects(w, rects, capacity);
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

}  // namespace
}  // namespace plat::win

int plat::GetUpdateRects(HWND hwnd, RECT* rects, int capacity)
{
    std::lock_guard<std::mutex> held(S().lock);
    const Window* w = FindOrFail(hwnd);
    return w != nullptr ? CopyUpdateRects(w, rects, capacity) : 0;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint)
{
    return BeginPaintOf(hwnd, paint, nullptr, 0, nullptr);
}

HDC plat::BeginPaintTakingRects(HWND hwnd, PAINTSTRUCT* paint, RECT* rects, int capacity, int* count)
{
    int taken = 0;
    const HDC dc = BeginPaintOf(hwnd, paint, rects, capacity, &taken);
    if (count != nullptr) {
        *count = taken;
    }
    return dc;
}

// BeginPaint took the update region already and a device context here is
// only a token, so the end has nothing to give back: as on Windows it
// succeeds for any paint, with no look at the window (which a handler of
// the paint may have destroyed meanwhile).
BOOL EndPaint(HWND, const PAINTSTRUCT* paint)
{
    return paint != nullptr;
}

namespace plat::win {
namespace {

// The windows a RedrawWindow reaches: the window, then (when `children`)
// its descendants, each before its own children; an area is kept in each
// one's own coordinates, null for the whole client area.
void RedrawTree(Window* w, const RECT* area, UINT flags, bool children, std::vector<HWND>& reached)
{
    if (flags & RDW_INVALIDATE) {
        Invalidate(w, area, (flags & RDW_ERASE) != 0);
    }
    if (flags & RDW_INTERNALPAINT) {
        w->internalPaint = true;
        Wake(*w->thread);
    }
    if (flags & RDW_VALIDATE) {
        Validate(w, area);
    }
    if (flags & RDW_NOINTERNALPAINT) {
        w->internalPaint = false;
    }
    reached.push_back(w->hwnd);
    if (!children) {
        return;
    }
    for (HWND c : w->children) {
        if (Window* cw = Find(c)) {
            const RECT own = area != nullptr ? *area : ClientRectOf(w);
            const RECT r{own.left - cw->rect.left, own.top - cw->rect.top, own.right - cw->rect.left,
                         own.bottom - cw->rect.top};
            RedrawTree(cw, &r, flags, true, reached);
        }
    }
}

}  // namespace
}  // namespace plat::win

BOOL RedrawWindow(HWND hwnd, const RECT* update, HRGN, UINT flags)
{
    std::vector<HWND> reached;
    {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return FALSE;
        }
        // Children are reached with RDW_ALLCHILDREN, and by default unless
        // the window clips them.
        const bool children = (flags & RDW_ALLCHILDREN) != 0 ||
                              ((flags & RDW_NOCHILDREN) == 0 && (w->style & WS_CLIPCHILDREN) == 0);
        try {
            RedrawTree(w, update, flags, children, reached);
        } catch (const std::bad_alloc&) {
            // Every window was marked; only the synchronous paint misses
            // some, and they paint from the queue as usual.
        }
    }
    if (flags & RDW_UPDATENOW) {
        // Each window paints before its children, as a paint from the queue
        // would come; a handler may destroy the ones after it.
        for (HWND h : reached) {
            if (IsWindow(h)) {
                UpdateWindow(h);
            }
        }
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

namespace {

// The client rectangle of the window this thread presented to last, with
// the era it was read in: a window repaints into the same size many times
// over, each present of a paint asking again.
struct PresentedClient {
    HWND hwnd;
    uint64_t era;  // 0: nothing kept
    RECT client;
};
constinit thread_local PresentedClient t_presented{};

}  // namespace

bool plat::PresentWindow(HWND hwnd, const RECT& area, const void* bgra, int stride, int width, int height,
                         bool layeredWithAlpha)
{
    // One look at the window both checks the handle and reads the client
    // rectangle the back end fits the pixels to; the look kept from the last
    // present stands while no window was resized or died.
    RECT client;
    State& s = S();
    PresentedClient& kept = t_presented;
    if (hwnd == GetDesktopWindow()) {
        // The desktop is no window of the table; its client area is the
        // screen.
        client = CurrentWindowBackend().ScreenRect();
    } else if (kept.hwnd == hwnd && kept.era == s.answersEra.load(std::memory_order_acquire)) {
        client = kept.client;
    } else {
        std::lock_guard<std::mutex> held(s.lock);
        const Window* w = Find(hwnd);
        if (w == nullptr) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return false;
        }
        client = ClientRectOf(w);
        kept = PresentedClient{hwnd, s.answersEra.load(std::memory_order_relaxed), client};
    }
    if (bgra == nullptr || width <= 0 || height <= 0 || width > 16384 || height > 16384 || stride < width * 4) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return CurrentWindowBackend().Present(hwnd, client, area, bgra, stride, width, height, layeredWithAlpha);
}

namespace plat {
namespace {

// The checks both read-backs make before they ask the back end.
bool CanReadInto(HWND hwnd, const WindowPixels* out)
{
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (out == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

}  // namespace
}  // namespace plat

// A window that has presented nothing yet paints first: its paint and its
// children's, due since it was shown, run now on this thread. An answer
// still empty means the window paints nothing of its own, which is an
// error rather than an empty picture (a window with no client area reads
// as empty).
bool plat::ReadWindowPixels(HWND hwnd, WindowPixels* out)
{
    if (!CanReadInto(hwnd, out) || !CurrentWindowBackend().ReadPixels(hwnd, out)) {
        return false;
    }
    RECT client{};
    if (out->width > 0 || !GetClientRect(hwnd, &client) || win::IsEmptyRect(client)) {
        return true;
    }
    RedrawWindow(GetAncestor(hwnd, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (!CurrentWindowBackend().ReadPixels(hwnd, out)) {
        return false;
    }
    if (out->width > 0) {
        return true;
    }
    SetLastError(ERROR_NOT_READY);
    return false;
}

uint64_t plat::GetNativeWindowId(HWND hwnd, POINT* origin)
{
    if (origin)
        *origin = POINT{0, 0};
    return IsWindow(hwnd) ? CurrentWindowBackend().NativeWindowId(hwnd, origin) : 0;
}

bool plat::ReadPresentedPixels(HWND hwnd, WindowPixels* out)
{
    return CanReadInto(hwnd, out) && CurrentWindowBackend().ReadPresented(hwnd, out);
}

bool plat::WaitUntilShown(HWND hwnd)
{
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    return CurrentWindowBackend().WaitUntilShown(hwnd);
}
