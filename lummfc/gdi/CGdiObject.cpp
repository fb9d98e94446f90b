// CGdiObject and the pens, brushes, fonts, regions and palettes over the
// object table and the window layer's regions; the wrapper maps of
// FromHandle.
#include "lummfc/gdi/CGdiObject.h"

#include "lummfc/gdi/CBitmap.h"
#include "gdi/GdiMaps_p.h"
#include "gdi/GdiTable_p.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

using namespace lummfc::gdi;

namespace lummfc::gdi {
namespace {

// Ties the life of a drawing object to the wrapper that holds its handle, and finds a wrapper
// again from a bare handle. The Create methods check their input, build an object record or a
// window layer region, and hand the new handle to Replace, which deletes the old object and
// attaches the new one. Attach and Detach keep the permanent map in step with m_hObject;
// FromHandle looks there first and only then among the temporary wrappers. Queries go from the
// handle back to its record. One non-recursive mutex guards both maps, so code that holds it must
// not attach or detach a wrapper.
struct WrapperMaps {
    std::mutex mutex;
    std::map<HGDIOBJ, CGdiObject*> permanent;
    // By handle and wrapper class (its maker), so that each FromHandle
    // answers its own class.
    std::map<std::pair<HGDIOBJ, CGdiObject* (*)()>, std::unique_ptr<CGdiObject>> temporary;
};

// The maps are built on first use and never freed. Callers lock the mutex themselves before they
// touch either map.
WrapperMaps& Maps()
{
    static WrapperMaps* maps = new WrapperMaps;  // outlives static destructors of callers
    return *maps;
}

}  // namespace

void RegisterWrapper(CGdiObject* wrapper)
{
    if (!wrapper->m_hObject)
        return;
    WrapperMaps& m = Maps();
    std::lock_guard lock(m.mutex);
    // A second wrapper attached to the same handle takes over the entry; the earlier one stays
    // attached but is no longer found.
    m.permanent[wrapper->m_hObject] = wrapper;
}

void UnregisterWrapper(CGdiObject* wrapper)
{
    if (!wrapper->m_hObject)
        return;
    WrapperMaps& m = Maps();
    std::lock_guard lock(m.mutex);
    auto it = m.permanent.find(wrapper->m_hObject);
    // The entry may belong to a wrapper registered later for the same handle, and that one must
    // stay findable, so only the wrapper's own entry is erased.
    if (it != m.permanent.end() && it->second == wrapper)
        m.permanent.erase(it);
}

// A permanent wrapper wins over a temporary one. Without either, make builds a temporary wrapper
// that the map owns, so the pointer is good only until DeleteTemporaryWrappers runs.
CGdiObject* FindWrapper(HGDIOBJ object, CGdiObject* (*make)())
{
    if (!object)
        return nullptr;
    WrapperMaps& m = Maps();
    std::lock_guard lock(m.mutex);
    if (auto it = m.permanent.find(object); it != m.permanent.end())
        return it->second;
    if (auto it = m.temporary.find({object, make}); it != m.temporary.end())
        return it->second.get();
    std::unique_ptr<CGdiObject> wrapper(make());
    // The handle is set directly, not through Attach, which would lock the held mutex again and
    // list the wrapper as permanent.
    wrapper->m_hObject = object;
    CGdiObject* answer = wrapper.get();
    m.temporary[{object, make}] = std::move(wrapper);
    return answer;
}

void DeleteTemporaryWrappers()
{
    // The wrappers are moved out under the lock and destroyed when this local goes out of scope,
    // after the loop below has cleared their handles. Each destructor then finds no handle and
    // returns before it reaches the object or the mutex.
    decltype(WrapperMaps::temporary) gone;
    {
        WrapperMaps& m = Maps();
        std::lock_guard lock(m.mutex);
        gone.swap(m.temporary);
    }
    // A temporary wrapper only names the object: it must not delete it.
    for (auto& [handle, wrapper] : gone)
        wrapper->m_hObject = nullptr;
}

// A handle the object table does not know, such as a region's, counts as not stock.
bool IsStockHandle(HGDIOBJ object)
{
    const RecordPtr record = FindObject(object);
    return record && record->stock;
}

}  // namespace lummfc::gdi

namespace {

// Serves as factory and as map key: each T gives a function with its own address, so a handle
// asked for as a CPen and as a CBrush gets two temporary wrappers.
template <class T>
CGdiObject* Make()
{
    return new T;
}

// The record of a table object of the kind, null for another.
RecordPtr RecordOf(HGDIOBJ object, ObjectKind kind)
{
    RecordPtr record = FindObject(object);
    return record && record->kind == kind ? record : nullptr;
}

// Shared end of GetObject. A null buffer asks for the full size; otherwise the smaller of size and
// count is copied, so a short buffer gets a cut record, and a zero or negative count writes
// nothing and gives 0.
int CopyOut(const void* record, int size, int count, LPVOID buffer)
{
    if (!buffer)
        return size;
    const int n = std::min(size, count);
    if (n <= 0)
        return 0;
    std::memcpy(buffer, record, size_t(n));
    return n;
}

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) { return FindWrapper(object, &Make<CGdiObject>); }

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (m_hObject || !object)
        return FALSE;
    m_hObject = object;
    RegisterWrapper(this);
    return TRUE;
}

// Gives the handle to the caller without deleting the object. The map entry goes first, because
// UnregisterWrapper looks it up by m_hObject.
HGDIOBJ CGdiObject::Detach()
{
    UnregisterWrapper(this);
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

// The wrapper is empty after this whatever the deletion answers. The handle's origin is then tried
// in order: stock, object table, and last the window layer.
BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    HGDIOBJ object = Detach();
    if (IsStockHandle(object))
        return TRUE;
    if (DeleteTableObject(object))
        return TRUE;
    DibView view;
    // A bitmap is taken out of wherever it is selected before its handle is destroyed.
    if (GetDibView(static_cast<HBITMAP>(object), &view))
        DeselectBitmapEverywhere(object);
    return ::DeleteObject(object);
}

// The old object is deleted even when the new handle is null, so a creation that fails at this
// point leaves the wrapper empty. Input refused before Replace is called leaves the old object in
// place.
BOOL CGdiObject::Replace(HGDIOBJ object)
{
    DeleteObject();
    if (!object)
        return FALSE;
    return Attach(object);
}

int CGdiObject::GetObject(int count, LPVOID buffer) const
{
    if (!m_hObject)
        return 0;
    if (const RecordPtr r = FindObject(m_hObject)) {
        switch (r->kind) {
        case ObjectKind::Pen: return CopyOut(&r->pen, sizeof(LOGPEN), count, buffer);
        case ObjectKind::Brush: return CopyOut(&r->brush, sizeof(LOGBRUSH), count, buffer);
        case ObjectKind::Font: return CopyOut(&r->font, sizeof(LOGFONTW), count, buffer);
        case ObjectKind::Palette: {
            // The answer is the number of entries, not the entries: a palette of 20 gives the WORD
            // 20 and a result of 2 bytes.
            const WORD entries = WORD(r->palette.size());
            return CopyOut(&entries, sizeof(WORD), count, buffer);
        }
        }
    }
    DibView view;
    if (GetDibView(static_cast<HBITMAP>(m_hObject), &view)) {
        // Bitmaps are described as one plane of 32 bits a pixel with unpadded rows: a width of 10
        // gives 40 bytes a row.
        const BITMAP record{0, view.width, view.height, view.width * 4, 1, 32, view.pixels};
        return CopyOut(&record, sizeof(BITMAP), count, buffer);
    }
    return 0;
}

// The handle carries no type that is read here, so each holder is asked in turn: the object table,
// the DIB sections, then the regions.
UINT CGdiObject::GetObjectType() const
{
    if (const RecordPtr r = FindObject(m_hObject)) {
        switch (r->kind) {
        case ObjectKind::Pen: return OBJ_PEN;
        case ObjectKind::Brush: return OBJ_BRUSH;
        case ObjectKind::Font: return OBJ_FONT;
        case ObjectKind::Palette: return OBJ_PAL;
        }
    }
    DibView view;
    if (m_hObject && GetDibView(static_cast<HBITMAP>(m_hObject), &view))
        return OBJ_BITMAP;
    RECT box;
    if (m_hObject && ::GetRgnBox(static_cast<HRGN>(m_hObject), &box) != RGN_ERROR)
        return OBJ_REGION;
    return 0;
}

BOOL CGdiObject::CreateStockObject(int index)
{
    HGDIOBJ stock = StockObject(index);
    // An index with no stock object leaves the held object untouched.
    return stock ? Replace(stock) : FALSE;
}

// ---- Pens ----

CPen* CPen::FromHandle(HPEN pen) { return static_cast<CPen*>(FindWrapper(pen, &Make<CPen>)); }

BOOL CPen::CreatePen(int style, int width, COLORREF colour)
{
    const LOGPEN record{UINT(style), POINT{std::max(width, 0), 0}, colour};
    return CreatePenIndirect(&record);
}

BOOL CPen::CreatePenIndirect(const LOGPEN* record)
{
    // Only the bits under PS_STYLE_MASK are checked; other style bits are stored as given.
    if (!record || (record->lopnStyle & PS_STYLE_MASK) > PS_INSIDEFRAME)
        return FALSE;
    ObjectRecord r;
    r.kind = ObjectKind::Pen;
    r.pen = *record;
    // A width of -3 is stored as 0 and one of 5000 as 1024.
    r.pen.lopnWidth.x = std::clamp<LONG>(r.pen.lopnWidth.x, 0, 1024);
    return Replace(AddObject(std::move(r)));
}

int CPen::GetLogPen(LOGPEN* record) const { return GetObject(sizeof(LOGPEN), record); }

// ---- Brushes ----

CBrush* CBrush::FromHandle(HBRUSH brush) { return static_cast<CBrush*>(FindWrapper(brush, &Make<CBrush>)); }

BOOL CBrush::CreateSolidBrush(COLORREF colour)
{
    const LOGBRUSH record{BS_SOLID, colour, 0};
    return CreateBrushIndirect(&record);
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF colour)
{
    // A negative hatch turns into a huge unsigned value, which CreateBrushIndirect refuses as
    // above HS_DIAGCROSS.
    const LOGBRUSH record{BS_HATCHED, colour, ULONG_PTR(hatch)};
    return CreateBrushIndirect(&record);
}

BOOL CBrush::CreatePatternBrush(CBitmap* pattern)
{
    if (!pattern || pattern->IsEmpty())
        return FALSE;
    ObjectRecord r;
    r.kind = ObjectKind::Brush;
    // lbHatch only reports the bitmap's handle to GetLogBrush.
    r.brush = LOGBRUSH{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(pattern->m_hObject)};
    r.patternWidth = pattern->GetWidth();
    r.patternHeight = pattern->GetHeight();
    const uint8_t* pixels = pattern->GetPixels();
    r.pattern.resize(size_t(r.patternWidth) * size_t(r.patternHeight));
    // Four bytes a pixel, rows without gaps: an 8 by 8 pattern copies 64 pixels, 256 bytes.
    std::memcpy(r.pattern.data(), pixels, r.pattern.size() * 4);
    return Replace(AddObject(std::move(r)));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* record)
{
    // Pattern brushes are refused here, since a LOGBRUSH brings no pixels; they come from
    // CreatePatternBrush.
    if (!record || record->lbStyle > BS_HATCHED || (record->lbStyle == BS_HATCHED && record->lbHatch > HS_DIAGCROSS))
        return FALSE;
    ObjectRecord r;
    r.kind = ObjectKind::Brush;
    r.brush = *record;
    return Replace(AddObject(std::move(r)));
}

BOOL CBrush::CreateSysColorBrush(int index) { return CreateSolidBrush(GetSysColor(index)); }

int CBrush::GetLogBrush(LOGBRUSH* record) const { return GetObject(sizeof(LOGBRUSH), record); }

// ---- Fonts ----

CFont* CFont::FromHandle(HFONT font) { return static_cast<CFont*>(FindWrapper(font, &Make<CFont>)); }

BOOL CFont::CreateFontIndirect(const LOGFONTW* record)
{
    if (!record)
        return FALSE;
    ObjectRecord r;
    r.kind = ObjectKind::Font;
    r.font = *record;
    // The caller's name may fill the whole array, so it is terminated before ResolveFont reads it.
    // The face is resolved once, here, and kept in the record.
    r.font.lfFaceName[LF_FACESIZE - 1] = 0;
    r.face = ResolveFont(r.font);
    return Replace(AddObject(std::move(r)));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName)
{
    LOGFONTW record{};
    record.lfHeight = height;
    record.lfWidth = width;
    record.lfEscapement = escapement;
    record.lfOrientation = orientation;
    record.lfWeight = weight;
    record.lfItalic = italic;
    record.lfUnderline = underline;
    record.lfStrikeOut = strikeOut;
    record.lfCharSet = charSet;
    record.lfOutPrecision = outPrecision;
    record.lfClipPrecision = clipPrecision;
    record.lfQuality = quality;
    record.lfPitchAndFamily = pitchAndFamily;
    // Copies at most LF_FACESIZE - 1 characters; the zeroed record supplies the terminator. A null
    // name leaves it empty.
    for (int i = 0; faceName && faceName[i] && i < LF_FACESIZE - 1; ++i)
        record.lfFaceName[i] = faceName[i];
    return CreateFontIndirect(&record);
}

BOOL CFont::CreatePointFont(int pointSize, LPCWSTR faceName, CDC* dc)
{
    LOGFONTW record{};
    // Still tenths of a point here; CreatePointFontIndirect turns it into pixels.
    record.lfHeight = pointSize;
    record.lfWeight = FW_NORMAL;
    record.lfCharSet = DEFAULT_CHARSET;
    for (int i = 0; faceName && faceName[i] && i < LF_FACESIZE - 1; ++i)
        record.lfFaceName[i] = faceName[i];
    return CreatePointFontIndirect(&record, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTW* record, CDC*)
{
    if (!record)
        return FALSE;
    LOGFONTW sized = *record;
    // Tenths of a point at 96 pixels an inch, rounded: 80 gives 11 pixels.
    const int64_t tenths = std::abs(int64_t(record->lfHeight));
    // An inch has 720 tenths of a point, and adding 360 rounds to nearest: 100 gives 9960 / 720,
    // so 13 pixels, stored as -13. The sign of the input is dropped, the result is negative to
    // mean character height, and 2048 is the cap.
    sized.lfHeight = -LONG(std::min<int64_t>((tenths * 96 + 360) / 720, 2048));
    return CreateFontIndirect(&sized);
}

int CFont::GetLogFont(LOGFONTW* record) const { return GetObject(sizeof(LOGFONTW), record); }

// ---- Regions ----

CRgn* CRgn::FromHandle(HRGN region) { return static_cast<CRgn*>(FindWrapper(region, &Make<CRgn>)); }

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    return Replace(::CreateRectRgn(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect) { return rect ? Replace(::CreateRectRgnIndirect(rect)) : FALSE; }

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return Replace(::CreateEllipticRgn(left, top, right, bottom));
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT rect)
{
    return rect ? Replace(::CreateEllipticRgnIndirect(rect)) : FALSE;
}

BOOL CRgn::CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    return Replace(::CreateRoundRectRgn(left, top, right, bottom, ellipseWidth, ellipseHeight));
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    return Replace(::CreatePolygonRgn(points, count, fillMode));
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    HRGN rect = ::CreateRectRgn(left, top, right, bottom);
    // An empty wrapper takes the new region as its own, so it is not deleted here. Otherwise the
    // shape is copied into the held region, whose handle stays the same, and the helper region is
    // deleted.
    if (!m_hObject) {
        Replace(rect);
        return;
    }
    ::CombineRgn(*this, rect, nullptr, RGN_COPY);
    ::DeleteObject(rect);
}

void CRgn::SetRectRgn(LPCRECT rect)
{
    if (rect)
        SetRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    if (!a)
        return RGN_ERROR;
    // The result goes into the region already held; none is created here. A null b is passed on
    // for modes that need one source, such as RGN_COPY.
    return ::CombineRgn(*this, *a, b ? HRGN(*b) : nullptr, mode);
}

int CRgn::CopyRgn(const CRgn* source) { return source ? ::CombineRgn(*this, *source, nullptr, RGN_COPY) : RGN_ERROR; }

int CRgn::OffsetRgn(int dx, int dy) { return ::OffsetRgn(*this, dx, dy); }

int CRgn::GetRgnBox(LPRECT box) const { return ::GetRgnBox(*this, box); }

BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion(*this, x, y); }

BOOL CRgn::RectInRegion(LPCRECT rect) const { return ::RectInRegion(*this, rect); }

BOOL CRgn::EqualRgn(const CRgn* other) const { return other ? ::EqualRgn(*this, *other) : FALSE; }

// ---- Palettes ----

CPalette* CPalette::FromHandle(HPALETTE palette)
{
    return static_cast<CPalette*>(FindWrapper(palette, &Make<CPalette>));
}

BOOL CPalette::CreatePalette(const LOGPALETTE* record)
{
    if (!record || record->palNumEntries == 0)
        return FALSE;
    ObjectRecord r;
    r.kind = ObjectKind::Palette;
    // palPalEntry is the head of a variable-length array: the caller must supply palNumEntries
    // entries behind it.
    r.palette.assign(record->palPalEntry, record->palPalEntry + record->palNumEntries);
    return Replace(AddObject(std::move(r)));
}

BOOL CPalette::CreateHalftonePalette(CDC*)
{
    const RecordPtr standard = FindObject(StockObject(DEFAULT_PALETTE));
    if (!standard)
        return FALSE;
    ObjectRecord r;
    r.kind = ObjectKind::Palette;
    // The entries are copied into a record of its own, so SetPaletteEntries may change this
    // palette while it refuses the stock one.
    r.palette = standard->palette;
    return Replace(AddObject(std::move(r)));
}

int CPalette::GetEntryCount() const
{
    const RecordPtr r = RecordOf(m_hObject, ObjectKind::Palette);
    return r ? int(r->palette.size()) : 0;
}

UINT CPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const
{
    const RecordPtr r = RecordOf(m_hObject, ObjectKind::Palette);
    if (!r || start >= r->palette.size())
        return 0;
    // start is below the size by now, so the subtraction cannot wrap. With 20 entries, start 18
    // and count 5 give 2. A null entries still answers that number.
    const UINT n = std::min<UINT>(count, UINT(r->palette.size()) - start);
    if (entries)
        std::copy_n(r->palette.begin() + start, n, entries);
    return n;
}

UINT CPalette::SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* entries)
{
    const RecordPtr r = RecordOf(m_hObject, ObjectKind::Palette);
    if (!r || r->stock || !entries || start >= r->palette.size())
        return 0;
    // Changes are made on a copy, which SetPaletteRecord then puts in place; the record held by r
    // is not edited.
    std::vector<PALETTEENTRY> changed = r->palette;
    const UINT n = std::min<UINT>(count, UINT(changed.size()) - start);
    std::copy_n(entries, n, changed.begin() + start);
    return SetPaletteRecord(m_hObject, std::move(changed)) ? n : 0;
}

UINT CPalette::GetNearestPaletteIndex(COLORREF colour) const
{
    const RecordPtr r = RecordOf(m_hObject, ObjectKind::Palette);
    if (!r || r->palette.empty())
        return CLR_INVALID;
    UINT best = 0;
    // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry is always
    // taken.
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < r->palette.size(); ++i) {
        const PALETTEENTRY& e = r->palette[i];
        const int dr = e.peRed - GetRValue(colour), dg = e.peGreen - GetGValue(colour),
                  db = e.peBlue - GetBValue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        // Strictly less, so the lowest index wins a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = UINT(i);
        }
    }
    return best;
}
