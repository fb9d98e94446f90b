// CDC's life, handle maps, selected objects, modes, coordinates, clipping
// and saved states. Drawing is in CDCDraw.cpp, blits in CDCBlit.cpp, text
// in CDCText.cpp.
#include "lummfc/gdi/CDC.h"

#include "gdi/DcState_p.h"
#include "gdi/GdiMaps_p.h"
#include "gdi/WindowBuffer_p.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

using namespace lummfc::gdi;

namespace {

// The live CDCs of each handle, latest last (several window DCs may share
// a window's handle), and the temporary ones FromHandle made.
struct DcMaps {
    // Guards both containers below. It is held just for look-ups and edits, since mapping or
    // unmapping a DC takes it again and one thread cannot lock a std::mutex twice.
    std::mutex mutex;
    std::map<HDC, std::vector<CDC*>> live;
    // Owns its DCs until DeleteTempMap; each of them is listed in live as well.
    std::vector<std::unique_ptr<CDC>> temporary;
};

DcMaps& DcMapsOf()
{
    static DcMaps* maps = new DcMaps;  // outlives static destructors of callers
    return *maps;
}

void MapDc(CDC* dc)
{
    DcMaps& m = DcMapsOf();
    std::lock_guard lock(m.mutex);
    // Appending matters: look-ups take back(), so the newest DC on a handle answers for it.
    m.live[dc->m_hDC].push_back(dc);
}

void UnmapDc(CDC* dc)
{
    DcMaps& m = DcMapsOf();
    std::lock_guard lock(m.mutex);
    auto it = m.live.find(dc->m_hDC);
    if (it == m.live.end())
        return;
    std::erase(it->second, dc);
    // A handle without DCs leaves the map, so it does not fill up with handles long gone.
    if (it->second.empty())
        m.live.erase(it);
}

// A temporary DC over a handle nobody wraps: a window's (as a client DC
// would) or one of the window layer's memory DCs.
class TemporaryDC : public CDC {
public:
    bool Wrap(HDC dc)
    {
        HWND hwnd = reinterpret_cast<HWND>(dc);
        // A handle with a bitmap selected is a memory DC; any other is taken to be a window
        // handle, the form window DCs have here.
        if (GetSelectedBitmap(dc))
            return Attach(dc) != FALSE;
        if ((hwnd != GetDesktopWindow() && !IsWindow(hwnd)) || !AttachWindow(hwnd, false))
            return false;
        GetState()->presentAtOnce = true;
        return true;
    }
    ~TemporaryDC() override
    {
        // Drawing still pending is shown first. The handle belongs to someone else, so it is let
        // go by Detach, here or in the base destructor, and not deleted.
        PresentDrawn();
        if (IsWindowDC())
            return;
        Detach();
    }
};

HGDIOBJ Stock(int index) { return StockObject(index); }

// DefWindowProcW's erase: the class brush (or system colour index + 1)
// over the client area, through the window DC that holds the message's
// handle (the paint DC in its BeginPaint). A window no DC of ours draws on
// now (another library's, or an erase outside a paint) is left alone.
void EraseWithClassBrush(HWND hwnd, HDC hdc, HBRUSH brush)
{
    CDC* dc = nullptr;
    {
        DcMaps& m = DcMapsOf();
        std::lock_guard lock(m.mutex);
        auto it = m.live.find(hdc);
        if (it != m.live.end() && !it->second.empty())
            dc = it->second.back();
    }
    RECT client{};
    if (!dc || !dc->IsWindowDC() || !GetClientRect(hwnd, &client))
        return;
    const uintptr_t value = reinterpret_cast<uintptr_t>(brush);
    // Values 1 to 31 are no handles but a colour index plus one: COLOR_WINDOW + 1 is 6 and picks
    // index 5.
    HBRUSH fill = value > 0 && value <= 31 ? SysColorBrush(int(value - 1)) : brush;
    // The client rectangle starts at 0, 0, so both origins are zeroed for the fill and put back
    // after it; the paint code then finds the ones it had set.
    const CPoint viewport = dc->SetViewportOrg(0, 0), window = dc->SetWindowOrg(0, 0);
    dc->FillRect(&client, CBrush::FromHandle(fill));
    dc->SetViewportOrg(viewport);
    dc->SetWindowOrg(window);
}

// The comma expression installs the hook during static initialisation; the bool just gives it a
// place to run.
const bool g_eraseInstalled = (plat::SetEraseBackgroundHook(&EraseWithClassBrush), true);

}  // namespace

namespace lummfc::gdi {

RECT UnionRect(const RECT& a, const RECT& b)
{
    // An empty operand is dropped, not merged. BoundingBox starts from 0, 0, 0, 0, and merging
    // that would stretch each box to the origin.
    if (IsEmpty(a))
        return b;
    if (IsEmpty(b))
        return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

std::vector<RECT> IntersectRects(const std::vector<RECT>& rects, const RECT& with)
{
    // Empty pieces are left out, so an empty list means nothing is left; KindOfRects relies on
    // that to answer NULLREGION.
    std::vector<RECT> out;
    out.reserve(rects.size());
    for (const RECT& r : rects) {
        const RECT i = Intersect(r, with);
        if (!IsEmpty(i))
            out.push_back(i);
    }
    return out;
}

// Cuts a rectangle out of each one in the list, keeping the pieces free of overlap: those above
// and below take the full width, those at the sides just the rows of the cut. Cutting 2, 3, 6, 7
// out of 0, 0, 10, 10 leaves 0, 0, 10, 3 and 0, 7, 10, 10, then 0, 3, 2, 7 and 6, 3, 10, 7.
std::vector<RECT> SubtractRect(const std::vector<RECT>& rects, const RECT& cut)
{
    std::vector<RECT> out;
    for (const RECT& r : rects) {
        const RECT i = Intersect(r, cut);
        if (IsEmpty(i)) {
            out.push_back(r);
            continue;
        }
        // Up to four pieces: above, below, and the two sides of the cut.
        if (r.top < i.top)
            out.push_back(RECT{r.left, r.top, r.right, i.top});
        if (i.bottom < r.bottom)
            out.push_back(RECT{r.left, i.bottom, r.right, r.bottom});
        if (r.left < i.left)
            out.push_back(RECT{r.left, i.top, i.left, i.bottom});
        if (i.right < r.right)
            out.push_back(RECT{i.right, i.top, r.right, i.bottom});
    }
    return out;
}

RECT BoundingBox(const std::vector<RECT>& rects)
{
    RECT box{0, 0, 0, 0};
    for (const RECT& r : rects)
        box = UnionRect(box, r);
    return box;
}

HRGN RegionOfRects(const std::vector<RECT>& rects)
{
    // The region is the caller's to delete; the parts joined into it are deleted here.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (const RECT& r : rects) {
        HRGN part = CreateRectRgnIndirect(&r);
        if (part) {
            CombineRgn(region, region, part, RGN_OR);
            DeleteObject(part);
        }
    }
    return region;
}

std::vector<RECT> RectsOfRegion(HRGN region)
{
    std::vector<RECT> rects;
    plat::GetRegionRects(region, &rects);
    return rects;
}

void DeselectBitmapEverywhere(HGDIOBJ bitmap)
{
    // Holders are gathered under the lock and changed after it, so no bitmap is selected while the
    // map is locked.
    std::vector<CDC*> holders;
    {
        DcMaps& m = DcMapsOf();
        std::lock_guard lock(m.mutex);
        for (auto& [handle, dcs] : m.live)
            for (CDC* dc : dcs)
                if (!dc->IsWindowDC() && dc->GetState()->a.bitmap == bitmap)
                    holders.push_back(dc);
    }
    for (CDC* dc : holders) {
        HBITMAP fallback = dc->GetState()->defaultBitmap;
        // A DC whose default is this very bitmap has nothing to fall back on and is left alone.
        if (fallback && fallback != bitmap)
            dc->SelectObject(static_cast<HGDIOBJ>(fallback));
    }
}

int KindOfRects(const std::vector<RECT>& rects)
{
    if (rects.empty())
        return NULLREGION;
    // The count alone decides: two rectangles that together form one still answer COMPLEXREGION.
    return rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace lummfc::gdi

// ---- State ----

CDC::State::~State() = default;

Surface CDC::State::GetSurface() const
{
    Surface s;
    if (kind == DcKind::Window && window) {
        s.pixels = window->pixels.data();
        s.width = window->width;
        s.height = window->height;
        s.stride = window->width;
    } else if (kind == DcKind::Memory) {
        DibView view;
        if (a.bitmap && GetDibView(a.bitmap, &view) && view.pixels) {
            s.width = view.width;
            s.height = view.height;
            // For a bottom-up bitmap the surface starts at the last row in memory and steps
            // backwards, so row 0 is the top one for every reader. With width 4 and height 3,
            // pixels starts at offset 8 with stride -4, and row 2 lands on offset 0.
            s.stride = view.topDown ? view.width : -ptrdiff_t(view.width);
            s.pixels = view.topDown ? view.pixels : view.pixels + ptrdiff_t(view.height - 1) * view.width;
        }
    }
    return s;
}

void CDC::State::MarkDrawn(const RECT& device)
{
    if (kind != DcKind::Window)
        return;
    // A DC that presents at once shows the area now, cut to the buffer; otherwise the area joins
    // drawn and waits for PresentDrawn.
    if (presentAtOnce && window)
        PresentWindowBuffer(*window, Intersect(device, GetSurface().Bounds()));
    else
        drawn = UnionRect(drawn, device);
}

Cy_Painter* CDC::State::Painter() { return ThreadPainter(); }

LOGPEN CDC::State::Pen() const
{
    if (!a.penRecord)
        return LOGPEN{PS_NULL, POINT{0, 0}, 0};
    LOGPEN pen = a.penRecord->pen;
    // The stock DC_PEN takes its colour from this DC's attributes, as SetDCPenColor stores it
    // there and not in the pen's record.
    if (a.pen == reinterpret_cast<HPEN>(StockObject(DC_PEN)))
        pen.lopnColor = a.dcPenColour;
    return pen;
}

LOGBRUSH CDC::State::Brush() const
{
    if (!a.brushRecord)
        return LOGBRUSH{BS_NULL, 0, 0};
    LOGBRUSH brush = a.brushRecord->brush;
    if (a.brush == reinterpret_cast<HBRUSH>(StockObject(DC_BRUSH)))
        brush.lbColor = a.dcBrushColour;
    return brush;
}

// ---- Life and handles ----

CDC::CDC() : m_state(std::make_unique<State>())
{
    Attributes& a = m_state->a;
    a.pen = static_cast<HPEN>(Stock(BLACK_PEN));
    a.brush = static_cast<HBRUSH>(Stock(WHITE_BRUSH));
    a.font = static_cast<HFONT>(Stock(SYSTEM_FONT));
    a.palette = static_cast<HPALETTE>(Stock(DEFAULT_PALETTE));
    // Handle and record are kept as a pair, since Pen() and Brush() read the record; whatever
    // changes one must change the other, as SelectObject does.
    a.penRecord = FindObject(a.pen);
    a.brushRecord = FindObject(a.brush);
    a.fontRecord = FindObject(a.font);
}

CDC::~CDC()
{
    // Both ways end in Detach, which presents and unmaps; DeleteDC also deletes a memory DC this
    // object created.
    if (m_state->ownsDc)
        DeleteDC();
    else
        Detach();
}

CDC* CDC::FromHandle(HDC dc)
{
    if (!dc)
        return nullptr;
    DcMaps& m = DcMapsOf();
    {
        std::lock_guard lock(m.mutex);
        auto it = m.live.find(dc);
        if (it != m.live.end() && !it->second.empty())
            return it->second.back();
    }
    // Wrapped without the lock, because attaching calls MapDc, which takes it. Once mapped, the
    // temporary is found in live, so the next call for this handle returns it again. The pointer
    // lasts until DeleteTempMap.
    auto temporary = std::make_unique<TemporaryDC>();
    if (!temporary->Wrap(dc))
        return nullptr;
    CDC* answer = temporary.get();
    std::lock_guard lock(m.mutex);
    m.temporary.push_back(std::move(temporary));
    return answer;
}

void CDC::DeleteTempMap()
{
    std::vector<std::unique_ptr<CDC>> gone;
    {
        DcMaps& m = DcMapsOf();
        std::lock_guard lock(m.mutex);
        // Swapped out under the lock and destroyed after it: each destructor unmaps its DC and
        // needs the lock itself.
        gone.swap(m.temporary);
    }
    gone.clear();
    DeleteTemporaryWrappers();
}

BOOL CDC::Attach(HDC dc)
{
    // A DC holds one handle at a time; Detach has to come before another Attach.
    if (m_hDC || !dc)
        return FALSE;
    if (!GetSelectedBitmap(dc))
        return AttachWindowHandle(dc);
    m_hDC = m_hAttribDC = dc;
    m_state->kind = DcKind::Memory;
    m_state->a.bitmap = GetSelectedBitmap(dc);
    // Remembered as the bitmap DeselectBitmapEverywhere puts back when the selected one has to
    // leave.
    m_state->defaultBitmap = m_state->a.bitmap;
    // GetSurface reads kind and bitmap, so both must be set before the visible part is taken from
    // it.
    m_state->base = {m_state->GetSurface().Bounds()};
    MapDc(this);
    m_state->mapped = true;
    return TRUE;
}

namespace {

// A window DC may draw on, and read, what its visible part and clip hold:
// the buffer's tiles there are made to hold their pixels first.
void FillVisible(CDC::State& s)
{
    if (s.kind != lummfc::gdi::DcKind::Window || !s.window)
        return;
    for (const RECT& r : s.base)
        lummfc::gdi::FillWindowBuffer(*s.window, r);
    if (s.a.clipSelected)
        for (const RECT& r : s.a.clip)
            lummfc::gdi::FillWindowBuffer(*s.window, r);
}

// Takes the window's visible children out of a window DC's visible part
// when the window clips them (WS_CLIPCHILDREN): its paint never draws
// under them.
void ExcludeChildren(CDC::State& s)
{
    if (s.kind != lummfc::gdi::DcKind::Window || !s.hwnd || (GetWindowLongW(s.hwnd, GWL_STYLE) & WS_CLIPCHILDREN) == 0)
        return;
    for (HWND child = ::GetWindow(s.hwnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        RECT r{};
        if (!GetWindowRect(child, &r))
            continue;
        // Window rectangles come in screen coordinates, while the visible part is counted from the
        // client area's corner.
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        MapWindowPoints(nullptr, s.hwnd, corners, 2);
        const RECT inClient{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        if (lummfc::gdi::IsEmpty(inClient))
            continue;
        s.base = lummfc::gdi::SubtractRect(s.base, inClient);
        // A selected clip is a separate list, so the child has to be cut from it as well as from
        // the visible part.
        if (s.a.clipSelected)
            s.a.clip = lummfc::gdi::SubtractRect(s.a.clip, inClient);
    }
}

}  // namespace

BOOL CDC::AttachWindowHandle(HDC dc)
{
    HWND hwnd = reinterpret_cast<HWND>(dc);
    if (hwnd != GetDesktopWindow() && !IsWindow(hwnd))
        return FALSE;
    // The DC drawing on the window now (an owner-draw handler's parent
    // paint) lends its visible part and state; without one nobody
    // presents for this DC, so it presents as it draws.
    CDC* live = nullptr;
    {
        DcMaps& m = DcMapsOf();
        std::lock_guard lock(m.mutex);
        // This look-up has to come before AttachWindow, which adds this DC to the same list;
        // back() would then return this DC itself.
        auto it = m.live.find(dc);
        if (it != m.live.end() && !it->second.empty())
            live = it->second.back();
    }
    const bool lent = live && live->IsWindowDC();
    // Passing lent as paint skips the filling of the whole client area; the lender's smaller
    // visible part replaces it below and is filled then.
    if (!AttachWindow(hwnd, lent))
        return FALSE;
    if (lent) {
        m_state->base = live->m_state->base;
        // A copy of the lender's objects, colours, origins and clip: later changes here do not
        // reach the lender.
        m_state->a = live->m_state->a;
        FillVisible(*m_state);
    } else {
        m_state->presentAtOnce = true;
    }
    return TRUE;
}

HDC CDC::Detach()
{
    // First, because presenting needs the window buffer that is dropped below.
    PresentDrawn();
    HDC dc = m_hDC;
    // UnmapDc finds the entry by m_hDC, so it must run before the handle is cleared. The handle is
    // returned undeleted; selected attributes and saved states stay in the object.
    if (m_state->mapped)
        UnmapDc(this);
    m_state->mapped = false;
    m_hDC = m_hAttribDC = nullptr;
    m_state->kind = DcKind::None;
    m_state->window.reset();
    m_state->hwnd = nullptr;
    m_state->ownsDc = false;
    return dc;
}

BOOL CDC::AttachWindow(HWND hwnd, bool paint)
{
    // No window, or the desktop: the screen's DC, which measures text
    // with the selected font and draws nowhere (its clip is empty).
    const bool screen = hwnd == nullptr || hwnd == GetDesktopWindow();
    if (screen)
        hwnd = GetDesktopWindow();
    if (m_hDC || (!screen && !IsWindow(hwnd)))
        return FALSE;
    m_state->kind = DcKind::Window;
    m_state->hwnd = hwnd;
    // The screen gets no buffer, so its visible part stays empty and there is nothing to draw on.
    m_state->window = screen ? nullptr : WindowBufferOf(hwnd);
    m_state->base.clear();
    if (m_state->window)
        m_state->base.push_back(RECT{0, 0, m_state->window->width, m_state->window->height});
    // A paint's DC is limited to the update next (LimitVisible); any other
    // window DC may draw on the whole client area.
    if (!paint)
        FillVisible(*m_state);
    // The handle BeginPaint and GetDC answer for the window.
    m_hDC = m_hAttribDC = GetDC(hwnd);
    // MapDc files the DC under m_hDC, so the handle has to be set by now.
    MapDc(this);
    m_state->mapped = true;
    return TRUE;
}

void CDC::LimitVisible(const RECT* rects, int count)
{
    State& s = *m_state;
    if (s.kind != DcKind::Window)
        return;
    const RECT all = s.GetSurface().Bounds();
    s.base.clear();
    // Null rects or a count of zero leave the visible part empty, and the DC then draws nowhere.
    for (int i = 0; rects && i < count; ++i) {
        const RECT r = Intersect(rects[i], all);
        if (!IsEmpty(r))
            s.base.push_back(r);
    }
    if (s.a.clipSelected)
        s.a.clip = IntersectRects(s.a.clip, BoundingBox(s.base));
    // Children are cut out before the fill, so tiles lying wholly under them are not filled for
    // this paint.
    ExcludeChildren(s);
    FillVisible(s);
}

void CDC::PresentDrawn(const RECT* also)
{
    State& s = *m_state;
    if (also)
        s.MarkDrawn(*also);
    if (s.kind != DcKind::Window || !s.window || IsEmpty(s.drawn))
        return;
    PresentWindowBuffer(*s.window, Intersect(s.drawn, s.GetSurface().Bounds()));
    // Reset so that a later call, such as the one in Detach, does not present the same area again.
    s.drawn = RECT{0, 0, 0, 0};
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_hDC)
        return FALSE;
    HDC dc = ::CreateCompatibleDC(nullptr);
    if (!dc || !Attach(dc)) {
        // Attach may refuse a DC that was created; nobody else knows the handle, so it is deleted
        // here.
        if (dc)
            ::DeleteDC(dc);
        return FALSE;
    }
    // Set after Attach has succeeded; from here on the destructor deletes the DC.
    m_state->ownsDc = true;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    // Both facts are read before Detach, which resets them. A DC that was merely attached is let
    // go and still answers TRUE.
    const bool owns = m_state->ownsDc;
    const bool memory = m_state->kind == DcKind::Memory;
    HDC dc = Detach();
    return owns && memory ? ::DeleteDC(dc) : TRUE;
}

HWND CDC::GetWindowHandle() const { return m_state->kind == DcKind::Window ? m_state->hwnd : nullptr; }

bool CDC::IsWindowDC() const { return m_state->kind == DcKind::Window; }

int CDC::SaveDC()
{
    // Copies all attributes; the answer is the new depth, so the first save is level 1.
    m_state->saved.push_back(m_state->a);
    return int(m_state->saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    State& s = *m_state;
    const int count = int(s.saved.size());
    // Negative levels count back from the latest: with three saved, -1 is level 3, -3 is level 1,
    // and -4 gives 0 and is refused.
    const int level = savedDC < 0 ? count + savedDC + 1 : savedDC;
    if (level <= 0 || level > count)
        return FALSE;
    // Moved out before the resize destroys it. The restored level and all later ones go: restoring
    // 2 of 3 leaves 1.
    Attributes restored = std::move(s.saved[size_t(level - 1)]);
    s.saved.resize(size_t(level - 1));
    // The bitmap goes back into the DC as well.
    if (s.kind == DcKind::Memory && restored.bitmap != s.a.bitmap && restored.bitmap)
        ::SelectObject(m_hDC, restored.bitmap);
    s.a = std::move(restored);
    // Read back from the DC, so the state names the bitmap it really holds even when the selection
    // above was refused.
    if (s.kind == DcKind::Memory)
        s.a.bitmap = GetSelectedBitmap(m_hDC);
    return TRUE;
}

// ---- Objects ----

HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    // A bare handle does not tell its kind, so it is tried as a recorded object, then as a bitmap,
    // then as a region. Null changes nothing.
    if (!object || !m_hDC)
        return nullptr;
    Attributes& a = m_state->a;
    if (RecordPtr record = FindObject(object)) {
        HGDIOBJ previous = nullptr;
        switch (record->kind) {
        case ObjectKind::Pen:
            previous = a.pen;
            a.pen = static_cast<HPEN>(object);
            a.penRecord = std::move(record);
            break;
        case ObjectKind::Brush:
            previous = a.brush;
            a.brush = static_cast<HBRUSH>(object);
            a.brushRecord = std::move(record);
            break;
        case ObjectKind::Font:
            previous = a.font;
            a.font = static_cast<HFONT>(object);
            a.fontRecord = std::move(record);
            break;
        case ObjectKind::Palette:
            previous = a.palette;
            a.palette = static_cast<HPALETTE>(object);
            break;
        }
        return previous;
    }
    DibView view;
    if (GetDibView(static_cast<HBITMAP>(object), &view)) {
        // A window DC draws into its window's buffer and takes no bitmap.
        if (m_state->kind != DcKind::Memory)
            return nullptr;
        HGDIOBJ previous = ::SelectObject(m_hDC, object);
        // The state changes after the DC has accepted the bitmap, so a refusal leaves surface and
        // clip as they were.
        if (!previous)
            return nullptr;
        a.bitmap = static_cast<HBITMAP>(object);
        // A new surface: the clip starts again from all of it.
        m_state->base = {m_state->GetSurface().Bounds()};
        a.clipSelected = false;
        a.clip.clear();
        return previous;
    }
    RECT box;
    if (GetRgnBox(static_cast<HRGN>(object), &box) != RGN_ERROR) {
        CRgn* region = CRgn::FromHandle(static_cast<HRGN>(object));
        // For a region the answer is its kind cast to a handle, not the previous object: a clip of
        // one rectangle gives SIMPLEREGION, 2. It must not be selected back.
        return reinterpret_cast<HGDIOBJ>(intptr_t(SelectClipRgn(region)));
    }
    return nullptr;
}

CPen* CDC::SelectObject(CPen* pen)
{
    // The answer wraps the previous pen, ready to be selected back; a null pen answers null and
    // leaves the current one.
    return pen ? CPen::FromHandle(static_cast<HPEN>(SelectObject(pen->m_hObject))) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return brush ? CBrush::FromHandle(static_cast<HBRUSH>(SelectObject(brush->m_hObject))) : nullptr;
}

CFont* CDC::SelectObject(CFont* font)
{
    return font ? CFont::FromHandle(static_cast<HFONT>(SelectObject(font->m_hObject))) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return bitmap ? CBitmap::FromHandle(static_cast<HBITMAP>(SelectObject(bitmap->m_hObject))) : nullptr;
}

int CDC::SelectObject(CRgn* region) { return region ? SelectClipRgn(region) : RGN_ERROR; }

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    return object ? CGdiObject::FromHandle(SelectObject(object->m_hObject)) : nullptr;
}

CGdiObject* CDC::SelectStockObject(int index)
{
    HGDIOBJ stock = StockObject(index);
    return stock ? CGdiObject::FromHandle(SelectObject(stock)) : nullptr;
}

CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(m_state->a.pen); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle(m_state->a.brush); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(m_state->a.font); }
CBitmap* CDC::GetCurrentBitmap() const { return CBitmap::FromHandle(m_state->a.bitmap); }

CPalette* CDC::SelectPalette(CPalette* palette, BOOL)
{
    if (!palette || !palette->m_hObject)
        return nullptr;
    return CPalette::FromHandle(static_cast<HPALETTE>(SelectObject(palette->m_hObject)));
}

// Surfaces hold 32-bit colours, so no palette entries are mapped and the count is zero.
UINT CDC::RealizePalette() { return 0; }

// ---- Colours and modes ----

namespace {

// Stores the new value and answers the old one, which is how the setters below let a caller
// restore a setting.
template <class T>
T Exchange(T& slot, T value)
{
    T old = slot;
    slot = value;
    return old;
}

}  // namespace

// The top byte is dropped: 0xFF112233 is stored, and later answered, as 0x00112233.
COLORREF CDC::SetTextColor(COLORREF colour) { return Exchange(m_state->a.textColour, colour & 0x00FFFFFF); }
COLORREF CDC::GetTextColor() const { return m_state->a.textColour; }
COLORREF CDC::SetBkColor(COLORREF colour) { return Exchange(m_state->a.bkColour, colour & 0x00FFFFFF); }
COLORREF CDC::GetBkColor() const { return m_state->a.bkColour; }

int CDC::SetBkMode(int mode)
{
    // An unknown mode answers 0 and leaves the current one; neither valid mode is 0, so the answer
    // is unambiguous.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return Exchange(m_state->a.bkMode, mode);
}

int CDC::GetBkMode() const { return m_state->a.bkMode; }

int CDC::SetROP2(int mode)
{
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return Exchange(m_state->a.rop2, mode);
}

int CDC::GetROP2() const { return m_state->a.rop2; }

int CDC::SetStretchBltMode(int mode)
{
    if (mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    return Exchange(m_state->a.stretchMode, mode);
}

int CDC::GetStretchBltMode() const { return m_state->a.stretchMode; }
UINT CDC::SetTextAlign(UINT flags) { return Exchange(m_state->a.textAlign, flags); }
UINT CDC::GetTextAlign() const { return m_state->a.textAlign; }
CPoint CDC::SetBrushOrg(int x, int y)
{
    return Exchange<POINT>(m_state->a.brushOrg, POINT{ClampCoord(x), ClampCoord(y)});
}

CPoint CDC::GetBrushOrg() const { return m_state->a.brushOrg; }

COLORREF CDC::SetDCBrushColor(COLORREF colour) { return Exchange(m_state->a.dcBrushColour, colour & 0x00FFFFFF); }
COLORREF CDC::SetDCPenColor(COLORREF colour) { return Exchange(m_state->a.dcPenColour, colour & 0x00FFFFFF); }

int CDC::SetPolyFillMode(int mode)
{
    if (mode != ALTERNATE && mode != WINDING)
        return 0;
    return Exchange(m_state->a.polyFillMode, mode);
}

int CDC::GetPolyFillMode() const { return m_state->a.polyFillMode; }

// ---- Coordinates ----

int CDC::SetMapMode(int mode)
{
    // Only MM_TEXT: every caller of the framework draws in pixels.
    if (mode != MM_TEXT)
        return 0;
    return Exchange(m_state->a.mapMode, mode);
}

int CDC::GetMapMode() const { return m_state->a.mapMode; }

CPoint CDC::SetViewportOrg(int x, int y)
{
    return Exchange<POINT>(m_state->a.viewportOrg, POINT{ClampCoord(x), ClampCoord(y)});
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    const POINT old = m_state->a.viewportOrg;
    // The sum is formed in 64 bits, so a large offset is clamped instead of overflowing an int.
    return SetViewportOrg(ClampCoord(int64_t(old.x) + dx), ClampCoord(int64_t(old.y) + dy));
}

CPoint CDC::GetViewportOrg() const { return m_state->a.viewportOrg; }
CPoint CDC::SetWindowOrg(int x, int y)
{
    return Exchange<POINT>(m_state->a.windowOrg, POINT{ClampCoord(x), ClampCoord(y)});
}

CPoint CDC::OffsetWindowOrg(int dx, int dy)
{
    const POINT old = m_state->a.windowOrg;
    return SetWindowOrg(ClampCoord(int64_t(old.x) + dx), ClampCoord(int64_t(old.y) + dy));
}

CPoint CDC::GetWindowOrg() const { return m_state->a.windowOrg; }

void CDC::LPtoDP(LPPOINT points, int count) const
{
    for (int i = 0; points && i < count; ++i)
        points[i] = POINT{m_state->DX(points[i].x), m_state->DY(points[i].y)};
}

void CDC::LPtoDP(LPRECT rect) const
{
    if (rect)
        *rect = m_state->DeviceRect(*rect);
}

void CDC::DPtoLP(LPPOINT points, int count) const
{
    const Attributes& a = m_state->a;
    // Adds the window origin and takes off the viewport origin: with window 10 and viewport 30,
    // device 50 becomes logical 30.
    for (int i = 0; points && i < count; ++i)
        points[i] = POINT{ClampCoord(int64_t(points[i].x) + a.windowOrg.x - a.viewportOrg.x),
                          ClampCoord(int64_t(points[i].y) + a.windowOrg.y - a.viewportOrg.y)};
}

void CDC::DPtoLP(LPRECT rect) const
{
    if (rect)
        DPtoLP(reinterpret_cast<LPPOINT>(rect), 2);
}

// ---- Clipping ----

int CDC::SelectClipRgn(CRgn* region) { return SelectClipRgn(region, RGN_COPY); }

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    State& s = *m_state;
    if (!m_hDC)
        return RGN_ERROR;
    if (!region || !region->m_hObject) {
        // With no region, RGN_COPY lifts the clip and opens the whole visible part again; the
        // other modes have nothing to combine with.
        if (mode != RGN_COPY)
            return RGN_ERROR;
        s.a.clipSelected = false;
        s.a.clip.clear();
        return KindOfRects(s.base);
    }
    std::vector<RECT> given;
    // The region is taken in device pixels: the origins are not applied, unlike in
    // IntersectClipRect.
    if (!plat::GetRegionRects(*region, &given))
        return RGN_ERROR;
    std::vector<RECT> combined;
    if (mode == RGN_COPY) {
        combined = std::move(given);
    } else {
        // Combined in scratch regions, so a failure returns with the DC's clip untouched; both are
        // deleted either way.
        HRGN current = RegionOfRects(s.Clip());
        HRGN result = CreateRectRgn(0, 0, 0, 0);
        const bool ok = current && result && CombineRgn(result, current, *region, mode) != RGN_ERROR;
        if (ok)
            combined = RectsOfRegion(result);
        DeleteObject(current);
        DeleteObject(result);
        if (!ok)
            return RGN_ERROR;
    }
    // The clip never reaches past the visible part of the surface.
    std::vector<RECT> clip;
    for (const RECT& visible : s.base) {
        std::vector<RECT> part = IntersectRects(combined, visible);
        clip.insert(clip.end(), part.begin(), part.end());
    }
    s.a.clip = std::move(clip);
    s.a.clipSelected = true;
    return KindOfRects(s.a.clip);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    State& s = *m_state;
    if (!m_hDC)
        return RGN_ERROR;
    // Normalised so that corners given in reverse still name the same area.
    const RECT device = Normalized(s.DeviceRect(RECT{left, top, right, bottom}));
    s.a.clip = IntersectRects(s.Clip(), device);
    s.a.clipSelected = true;
    return KindOfRects(s.a.clip);
}

int CDC::IntersectClipRect(LPCRECT rect)
{
    return rect ? IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom) : RGN_ERROR;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    State& s = *m_state;
    if (!m_hDC)
        return RGN_ERROR;
    const RECT device = Normalized(s.DeviceRect(RECT{left, top, right, bottom}));
    // Cutting a hole can split one rectangle into four, so the answer is often COMPLEXREGION.
    s.a.clip = SubtractRect(s.Clip(), device);
    s.a.clipSelected = true;
    return KindOfRects(s.a.clip);
}

int CDC::ExcludeClipRect(LPCRECT rect)
{
    return rect ? ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom) : RGN_ERROR;
}

int CDC::OffsetClipRgn(int dx, int dy)
{
    State& s = *m_state;
    if (!m_hDC)
        return RGN_ERROR;
    std::vector<RECT> moved;
    // The offset is in device pixels. Position is clamped, while width and height are kept.
    for (const RECT& r : s.Clip())
        moved.push_back(RectOfSize(ClampCoord(int64_t(r.left) + dx), ClampCoord(int64_t(r.top) + dy),
                                   r.right - r.left, r.bottom - r.top));
    std::vector<RECT> clip;
    // What moves out of the visible part is lost: with 0 to 100 visible, a clip of 80 to 100 moved
    // by 10 becomes 90 to 100, and moving it back gives 80 to 90.
    for (const RECT& visible : s.base) {
        std::vector<RECT> part = IntersectRects(moved, visible);
        clip.insert(clip.end(), part.begin(), part.end());
    }
    s.a.clip = std::move(clip);
    s.a.clipSelected = true;
    return KindOfRects(s.a.clip);
}

int CDC::GetClipBox(LPRECT rect) const
{
    if (!rect || !m_hDC)
        return RGN_ERROR;
    // The box is found in device pixels and answered in logical ones. For a clip of several
    // rectangles it can cover places where nothing is drawn.
    RECT box = BoundingBox(m_state->Clip());
    DPtoLP(&box);
    *rect = box;
    return KindOfRects(m_state->Clip());
}

BOOL CDC::PtVisible(int x, int y) const
{
    const POINT p{m_state->DX(x), m_state->DY(y)};
    // Right and bottom edges lie outside: a clip from 0 to 10 holds 9 but not 10.
    for (const RECT& r : m_state->Clip())
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom)
            return TRUE;
    return FALSE;
}

BOOL CDC::RectVisible(LPCRECT rect) const
{
    if (!rect)
        return FALSE;
    const RECT device = Normalized(m_state->DeviceRect(*rect));
    // One shared pixel is enough; touching edges give an empty intersection and do not count.
    for (const RECT& r : m_state->Clip())
        if (!IsEmpty(Intersect(r, device)))
            return TRUE;
    return FALSE;
}

int CDC::GetDeviceCaps(int index) const
{
    // The sizes answered are those of the window's buffer or the selected bitmap, not of the
    // monitor.
    const Surface s = m_state->GetSurface();
    switch (index) {
    case HORZRES: return s.width;
    case VERTRES: return s.height;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case LOGPIXELSX:
    // A fixed 96 dots per inch, whatever the display's scaling.
    case LOGPIXELSY: return 96;
    case SIZEPALETTE: return 0;
    case RASTERCAPS: return 0x0001 | 0x0008 | 0x0800;  // RC_BITBLT, RC_BITMAP64, RC_STRETCHBLT
    default: return 0;
    }
}
