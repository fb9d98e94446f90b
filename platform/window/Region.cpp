// GDI regions as y-x bands, their handle table, and window shapes.
//
// Every operation that makes a region (rectangles, ellipses, polygons,
// combinations) produces the canonical form, so two regions covering the
// same pixels have equal band lists:
// 1. bands sorted by top, not overlapping, none empty;
// 2. spans of a band sorted, disjoint and not touching (touching spans are
//    one span);
// 3. a band that starts where the previous one ends never has the same
//    spans (it would have been merged into it).
#include "platform/window/WinGdi.h"

#include "platform/error/LastError.h"
#include "window/Dib_p.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace {

// GDI's coordinate space.
constexpr int64_t kCoordLimit = int64_t(1) << 27;
// A shape that would need more bands than this is refused rather than
// filling memory; screen-sized shapes need a few thousand.
constexpr size_t kMaxBands = size_t(1) << 18;
// Rows of a polygon scanned one by one (rows crossed by slanted edges);
// bounds the time a huge polygon takes even when its bands merge.
constexpr int64_t kMaxScanRows = int64_t(1) << 22;

struct Span {
    int32_t left;
    int32_t right;
    bool operator==(const Span&) const = default;
};

struct Band {
    int32_t top;
    int32_t bottom;
    std::vector<Span> spans;
};

struct Region {
    std::vector<Band> bands;
};

bool InRange(int64_t v)
{
    return v >= -kCoordLimit && v <= kCoordLimit;
}

// Appends a band keeping the canonical form: empty bands are dropped and a
// band that continues the previous one with the same spans extends it.
// False when the band limit is reached.
bool AppendBand(Region& r, int32_t top, int32_t bottom, std::vector<Span>&& spans)
{
    if (spans.empty() || top >= bottom)
        return true;
    if (!r.bands.empty()) {
        Band& last = r.bands.back();
        if (last.bottom == top && last.spans == spans) {
            last.bottom = bottom;
            return true;
        }
    }
    if (r.bands.size() >= kMaxBands)
        return false;
    r.bands.push_back(Band{top, bottom, std::move(spans)});
    return true;
}

int RegionKind(const Region& r)
{
    if (r.bands.empty())
        return NULLREGION;
    if (r.bands.size() == 1 && r.bands[0].spans.size() == 1)
        return SIMPLEREGION;
    return COMPLEXREGION;
}

RECT Box(const Region& r)
{
    if (r.bands.empty())
        return RECT{0, 0, 0, 0};
    RECT box{r.bands[0].spans.front().left, r.bands.front().top, r.bands[0].spans.back().right,
             r.bands.back().bottom};
    for (const Band& b : r.bands) {
        box.left = std::min(box.left, b.spans.front().left);
        box.right = std::max(box.right, b.spans.back().right);
    }
    return box;
}

Region RectRegion(int64_t l, int64_t t, int64_t r, int64_t b)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    Region out;
    if (l < r && t < b)
        out.bands.push_back(Band{int32_t(t), int32_t(b), {Span{int32_t(l), int32_t(r)}}});
    return out;
}

// Merges two span lists under a boolean operation on "inside a" and
// "inside b".
template <typename Op>
std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, Op op)
{
    std::vector<int32_t> xs;
    xs.reserve(2 * (a.size() + b.size()));
    for (const Span& s : a) {
        xs.push_back(s.left);
        xs.push_back(s.right);
    }
    for (const Span& s : b) {
        xs.push_back(s.left);
        xs.push_back(s.right);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    std::vector<Span> out;
    size_t ia = 0, ib = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        int32_t x0 = xs[i], x1 = xs[i + 1];
        while (ia < a.size() && a[ia].right <= x0)
            ++ia;
        while (ib < b.size() && b[ib].right <= x0)
            ++ib;
        bool inA = ia < a.size() && a[ia].left <= x0;
        bool inB = ib < b.size() && b[ib].left <= x0;
        if (!op(inA, inB))
            continue;
        if (!out.empty() && out.back().right == x0)
            out.back().right = x1;
        else
            out.push_back(Span{x0, x1});
    }
    return out;
}

// Walks both band lists row interval by row interval. False when the result
// would pass the band limit.
template <typename Op>
bool CombineRegions(const Region& a, const Region& b, Op op, Region& out)
{
    static const std::vector<Span> kNone;
    std::vector<int32_t> ys;
    for (const Band& band : a.bands) {
        ys.push_back(band.top);
        ys.push_back(band.bottom);
    }
    for (const Band& band : b.bands) {
        ys.push_back(band.top);
        ys.push_back(band.bottom);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    size_t ia = 0, ib = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        int32_t y0 = ys[i], y1 = ys[i + 1];
        while (ia < a.bands.size() && a.bands[ia].bottom <= y0)
            ++ia;
        while (ib < b.bands.size() && b.bands[ib].bottom <= y0)
            ++ib;
        const std::vector<Span>& sa = ia < a.bands.size() && a.bands[ia].top <= y0 ? a.bands[ia].spans : kNone;
        const std::vector<Span>& sb = ib < b.bands.size() && b.bands[ib].top <= y0 ? b.bands[ib].spans : kNone;
        if (sa.empty() && sb.empty())
            continue;
        if (!AppendBand(out, y0, y1, CombineSpans(sa, sb, op)))
            return false;
    }
    return true;
}

int64_t FloorDiv(__int128 n, __int128 d)
{
    __int128 q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0)))
        --q;
    return int64_t(q);
}

int64_t CeilDiv(__int128 n, __int128 d)
{
    return -FloorDiv(-n, d);
}

uint64_t ISqrt(uint64_t v)
{
    uint64_t r = uint64_t(std::sqrt(static_cast<long double>(v)));
    while (r > 0 && r * r > v)
        --r;
    while ((r + 1) * (r + 1) <= v)
        ++r;
    return r;
}

// Columns [first, last] of row `row` of an ellipse filling w x h pixels: a
// pixel is in when its centre is inside the ellipse. In units of half a
// pixel from the box's centre, the centre of pixel (x, y) is
// u = 2x + 1 - w, v = 2y + 1 - h, and it is inside when
// u^2 h^2 + v^2 w^2 <= w^2 h^2. False for a row with no pixel.
bool EllipseRow(int64_t w, int64_t h, int64_t row, int64_t& first, int64_t& last)
{
    __int128 v = 2 * row + 1 - h;
    __int128 ww = __int128(w) * w, hh = __int128(h) * h;
    __int128 rest = ww * hh - v * v * ww;
    if (rest < 0)
        return false;
    int64_t umax = int64_t(ISqrt(uint64_t(rest / hh)));
    first = CeilDiv(__int128(w) - 1 - umax, 2);
    last = FloorDiv(__int128(w) - 1 + umax, 2);
    return first <= last;
}

// The rounded rectangle of GDI: the box loses its last column and row, the
// corner ellipse is limited to that size, and a corner ellipse narrower or
// lower than 2 pixels leaves a plain rectangle.
bool RoundRectRegion(int64_t l, int64_t t, int64_t r, int64_t b, int64_t ew, int64_t eh, Region& out)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    --r;
    --b;
    if (r <= l || b <= t) {
        out = Region{};
        return true;
    }
    int64_t width = r - l, height = b - t;
    ew = std::min(width, ew < 0 ? -ew : ew);
    eh = std::min(height, eh < 0 ? -eh : eh);
    if (ew < 2 || eh < 2) {
        out = RectRegion(l, t, r, b);
        return true;
    }
    int64_t half = eh / 2;
    Region res;
    auto row = [&](int64_t y, int64_t ellipseRow) {
        int64_t first = 0, last = ew - 1;
        if (ellipseRow >= 0 && !EllipseRow(ew, eh, ellipseRow, first, last))
            return true;
        std::vector<Span> spans{Span{int32_t(l + first), int32_t(r - (ew - 1 - last))}};
        return AppendBand(res, int32_t(y), int32_t(y + 1), std::move(spans));
    };
    for (int64_t k = 0; k < half; ++k)
        if (!row(t + k, k))
            return false;
    if (height - 2 * half > 0
        && !AppendBand(res, int32_t(t + half), int32_t(b - half), {Span{int32_t(l), int32_t(r)}}))
        return false;
    for (int64_t k = half - 1; k >= 0; --k)
        if (!row(b - 1 - k, eh - 1 - k))
            return false;
    out = std::move(res);
    return true;
}

struct Edge {
    int64_t x0, y0, x1, y1;  // y0 < y1
    int dir;
};

// Spans of one pixel row of a polygon, sampled at the row's centre.
std::vector<Span> PolygonRow(const std::vector<Edge>& edges, int64_t y, int fillMode)
{
    struct Cross {
        int64_t x;  // first pixel whose centre lies right of the crossing
        int dir;
    };
    std::vector<Cross> cross;
    for (const Edge& e : edges) {
        if (2 * y + 1 <= 2 * e.y0 || 2 * y + 1 >= 2 * e.y1)
            continue;
        // Crossing at X = x0 + (y + 1/2 - y0) dx / dy; the first pixel at or
        // right of it is ceil(X - 1/2) = ceil((2 x0 dy + (2y + 1 - 2 y0) dx - dy) / (2 dy)).
        __int128 dy = e.y1 - e.y0, dx = e.x1 - e.x0;
        __int128 num = 2 * __int128(e.x0) * dy + (2 * __int128(y) + 1 - 2 * e.y0) * dx - dy;
        cross.push_back(Cross{CeilDiv(num, 2 * dy), e.dir});
    }
    std::sort(cross.begin(), cross.end(), [](const Cross& a, const Cross& b) { return a.x < b.x; });
    std::vector<Span> spans;
    int winding = 0;
    for (size_t i = 0; i + 1 < cross.size(); ++i) {
        winding += fillMode == WINDING ? cross[i].dir : 1;
        bool inside = fillMode == WINDING ? winding != 0 : (winding & 1) != 0;
        if (!inside || cross[i].x >= cross[i + 1].x)
            continue;
        if (!spans.empty() && spans.back().right >= cross[i].x)
            spans.back().right = int32_t(std::max<int64_t>(spans.back().right, cross[i + 1].x));
        else
            spans.push_back(Span{int32_t(cross[i].x), int32_t(cross[i + 1].x)});
    }
    return spans;
}

bool PolygonRegion(const POINT* pts, int count, int fillMode, Region& out)
{
    std::vector<Edge> edges;
    std::vector<int64_t> ys;
    for (int i = 0; i < count; ++i) {
        const POINT& p = pts[i];
        const POINT& q = pts[(i + 1) % count];
        ys.push_back(p.y);
        if (p.y == q.y)
            continue;
        if (p.y < q.y)
            edges.push_back(Edge{p.x, p.y, q.x, q.y, 1});
        else
            edges.push_back(Edge{q.x, q.y, p.x, p.y, -1});
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    Region res;
    int64_t scanned = 0;
    // Between two vertex rows the same edges are crossed; when all of them
    // are vertical every row has the same spans and one band serves.
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        int64_t y0 = ys[i], y1 = ys[i + 1];
        bool vertical = true;
        for (const Edge& e : edges)
            if (e.y0 <= y0 && e.y1 >= y1 && e.x0 != e.x1)
                vertical = false;
        if (vertical) {
            if (!AppendBand(res, int32_t(y0), int32_t(y1), PolygonRow(edges, y0, fillMode)))
                return false;
            continue;
        }
        scanned += y1 - y0;
        if (scanned > kMaxScanRows)
            return false;
        for (int64_t y = y0; y < y1; ++y)
            if (!AppendBand(res, int32_t(y), int32_t(y + 1), PolygonRow(edges, y, fillMode)))
                return false;
    }
    out = std::move(res);
    return true;
}

// The process's regions and the regions windows own.
class RegionTable {
public:
    HRGN Add(Region&& r)
    {
        std::lock_guard lock(mutex_);
        uintptr_t id = next_;
        next_ += 4;
        regions_[id] = std::make_unique<Region>(std::move(r));
        return reinterpret_cast<HRGN>(id);
    }

    // The region a handle names, or null with ERROR_INVALID_HANDLE. Callers
    // hold the lock.
    Region* Find(HRGN h)
    {
        auto it = regions_.find(reinterpret_cast<uintptr_t>(h));
        if (it == regions_.end()) {
            plat::SetLastError(plat::ERROR_INVALID_HANDLE);
            return nullptr;
        }
        return it->second.get();
    }

    bool Remove(HRGN h)
    {
        std::lock_guard lock(mutex_);
        if (!regions_.erase(reinterpret_cast<uintptr_t>(h))) {
            plat::SetLastError(plat::ERROR_INVALID_HANDLE);
            return false;
        }
        return true;
    }

    std::unique_ptr<Region> Take(HRGN h)
    {
        auto it = regions_.find(reinterpret_cast<uintptr_t>(h));
        if (it == regions_.end())
            return nullptr;
        auto r = std::move(it->second);
        regions_.erase(it);
        return r;
    }

    // Window shapes of windows that have died are dropped whenever a shape
    // changes; handles are never reused, so a stale entry is never seen.
    void DropDeadWindows()
    {
        for (auto it = windows_.begin(); it != windows_.end();)
            it = IsWindow(it->first) ? std::next(it) : windows_.erase(it);
    }

    std::mutex mutex_;
    std::map<uintptr_t, std::unique_ptr<Region>> regions_;
    std::map<HWND, std::unique_ptr<Region>> windows_;

private:
    uintptr_t next_ = 0x10004;
};

RegionTable& Table()
{
    static RegionTable* table = new RegionTable;  // outlives static destructors of callers
    return *table;
}

HRGN MakeRegion(bool ok, Region&& r)
{
    if (!ok) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return Table().Add(std::move(r));
}

bool CheckCoords(std::initializer_list<int64_t> values)
{
    for (int64_t v : values)
        if (!InRange(v)) {
            plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
            return false;
        }
    return true;
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    if (!CheckCoords({left, top, right, bottom}))
        return nullptr;
    return MakeRegion(true, RectRegion(left, top, right, bottom));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    if (!rect) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    if (!CheckCoords({left, top, right, bottom}))
        return nullptr;
    Region r;
    try {
        bool ok = RoundRectRegion(left, top, right, bottom, ellipseWidth, ellipseHeight, r);
        return MakeRegion(ok, std::move(r));
    } catch (const std::bad_alloc&) {
        return MakeRegion(false, Region{});
    }
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    if (!CheckCoords({left, top, right, bottom}))
        return nullptr;
    int64_t w = int64_t(right) - left, h = int64_t(bottom) - top;
    return CreateRoundRectRgn(left, top, right, bottom, int(w < 0 ? -w : w), int(h < 0 ? -h : h));
}

HRGN CreateEllipticRgnIndirect(const RECT* rect)
{
    if (!rect) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (!points || count < 2 || (fillMode != ALTERNATE && fillMode != WINDING)) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    for (int i = 0; i < count; ++i)
        if (!CheckCoords({points[i].x, points[i].y}))
            return nullptr;
    Region r;
    try {
        bool ok = PolygonRegion(points, count, fillMode, r);
        return MakeRegion(ok, std::move(r));
    } catch (const std::bad_alloc&) {
        return MakeRegion(false, Region{});
    }
}

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode)
{
    RegionTable& t = Table();
    std::lock_guard lock(t.mutex_);
    Region* d = t.Find(dest);
    Region* a = t.Find(src1);
    Region* b = mode == RGN_COPY ? a : t.Find(src2);
    if (!d || !a || !b)
        return RGN_ERROR;
    Region out;
    bool ok = true;
    try {
        switch (mode) {
        case RGN_AND: ok = CombineRegions(*a, *b, [](bool x, bool y) { return x && y; }, out); break;
        case RGN_OR: ok = CombineRegions(*a, *b, [](bool x, bool y) { return x || y; }, out); break;
        case RGN_XOR: ok = CombineRegions(*a, *b, [](bool x, bool y) { return x != y; }, out); break;
        case RGN_DIFF: ok = CombineRegions(*a, *b, [](bool x, bool y) { return x && !y; }, out); break;
        case RGN_COPY: out = *a; break;
        default: plat::SetLastError(plat::ERROR_INVALID_PARAMETER); return RGN_ERROR;
        }
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return RGN_ERROR;
    }
    *d = std::move(out);
    return RegionKind(*d);
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    RegionTable& t = Table();
    std::lock_guard lock(t.mutex_);
    Region* r = t.Find(region);
    if (!r)
        return RGN_ERROR;
    if (!r->bands.empty()) {
        RECT box = Box(*r);
        if (!InRange(int64_t(box.left) + dx) || !InRange(int64_t(box.right) + dx)
            || !InRange(int64_t(box.top) + dy) || !InRange(int64_t(box.bottom) + dy)) {
            plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
            return RGN_ERROR;
        }
    }
    for (Band& b : r->bands) {
        b.top += dy;
        b.bottom += dy;
        for (Span& s : b.spans) {
            s.left += dx;
            s.right += dx;
        }
    }
    return RegionKind(*r);
}

int GetRgnBox(HRGN region, RECT* box)
{
    RegionTable& t = Table();
    std::lock_guard lock(t.mutex_);
    Region* r = t.Find(region);
    if (!r || !box) {
        if (r)
            plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return RGN_ERROR;
    }
    *box = Box(*r);
    return RegionKind(*r);
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    RegionTable& t = Table();
    std::lock_guard lock(t.mutex_);
    Region* r = t.Find(region);
    if (!r)
        return FALSE;
    for (const Band& b : r->bands) {
        if (y < b.top)
            break;
        if (y >= b.bottom)
            continue;
        for (const Span& s : b.spans)
            if (x >= s.left && x < s.right)
                return TRUE;
        break;
    }
    return FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect)
{
    RegionTable& t = Table();
    std::lock_guard lock(t.mutex_);
    Region* r = t.Find(region);
    if (!r || !rect)
        return FALSE;
    int32_t l = std::min(rect->left, rect->right), rr = std::max(rect->left, rect->right);
    int32_t top = std::min(rect->top, rect->bottom), bot = std::max(rect->top, rect->bottom);
    for (const Band& b : r->bands) {
        if (b.top >= bot)
            break;
        if (b.bottom <= top)
            continue;
        for (const Span& s : b.spans)
            if (s.left < rr && s.right > l)
                return TRUE;
    }
    return FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b)
{
    RegionTable& t = Table();
    std::lock_guard lock(t.mutex_);
    Region* ra = t.Find(a);
    Region* rb = t.Find(b);
    if (!ra || !rb)
        return FALSE;
    if (ra->bands.size() != rb->bands.size())
        return FALSE;
    for (size_t i = 0; i < ra->bands.size(); ++i) {
        const Band& x = ra->bands[i];
        const Band& y = rb->bands[i];
        if (x.top != y.top || x.bottom != y.bottom || x.spans != y.spans)
            return FALSE;
    }
    return TRUE;
}

namespace {

std::atomic<plat::GdiObjectDeleter> g_objectDeleter{nullptr};

}  // namespace

void plat::SetGdiObjectDeleter(GdiObjectDeleter deleter) { g_objectDeleter.store(deleter); }

BOOL DeleteObject(HGDIOBJ object)
{
    if (plat::win::IsDibHandle(object))
        return plat::win::DeleteDibObject(object) ? TRUE : FALSE;
    if (Table().Remove(static_cast<HRGN>(object)))
        return TRUE;
    const plat::GdiObjectDeleter deleter = g_objectDeleter.load();
    return deleter && object && deleter(object) ? TRUE : FALSE;
}

int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw)
{
    if (!IsWindow(hwnd))
        return 0;
    RegionTable& t = Table();
    {
        std::lock_guard lock(t.mutex_);
        std::unique_ptr<Region> shape;
        if (region) {
            shape = t.Take(region);
            if (!shape) {
                plat::SetLastError(plat::ERROR_INVALID_HANDLE);
                return 0;
            }
        }
        t.DropDeadWindows();
        if (shape)
            t.windows_[hwnd] = std::move(shape);
        else
            t.windows_.erase(hwnd);
    }
    if (redraw)
        InvalidateRect(hwnd, nullptr, TRUE);
    return 1;
}

int GetWindowRgn(HWND hwnd, HRGN region)
{
    if (!IsWindow(hwnd))
        return RGN_ERROR;
    RegionTable& t = Table();
    std::lock_guard lock(t.mutex_);
    Region* dest = t.Find(region);
    if (!dest)
        return RGN_ERROR;
    auto it = t.windows_.find(hwnd);
    if (it == t.windows_.end())
        return RGN_ERROR;
    *dest = *it->second;
    return RegionKind(*dest);
}

bool plat::GetWindowRegionRects(HWND hwnd, std::vector<RECT>* rects)
{
    rects->clear();
    if (!IsWindow(hwnd))
        return false;
    RegionTable& t = Table();
    std::lock_guard lock(t.mutex_);
    auto it = t.windows_.find(hwnd);
    if (it == t.windows_.end())
        return false;
    for (const Band& b : it->second->bands)
        for (const Span& s : b.spans)
            rects->push_back(RECT{s.left, b.top, s.right, b.bottom});
    return true;
}

bool plat::GetRegionRects(HRGN region, std::vector<RECT>* rects)
{
    rects->clear();
    RegionTable& t = Table();
    std::lock_guard lock(t.mutex_);
    const Region* r = t.Find(region);
    if (!r)
        return false;
    for (const Band& b : r->bands)
        for (const Span& s : b.spans)
            rects->push_back(RECT{s.left, b.top, s.right, b.bottom});
    return true;
}

bool plat::GetWindowRegionClientRects(HWND hwnd, std::vector<RECT>* rects)
{
    if (!GetWindowRegionRects(hwnd, rects))
        return false;
    RECT window{};
    POINT client{0, 0};
    if (!GetWindowRect(hwnd, &window) || !ClientToScreen(hwnd, &client)) {
        rects->clear();
        return false;
    }
    const LONG dx = window.left - client.x, dy = window.top - client.y;
    for (RECT& r : *rects)
        r = RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    return true;
}
