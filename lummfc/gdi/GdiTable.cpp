// The object table, the stock objects and the LOGFONTW to fontconfig
// mapping.
#include "gdi/GdiTable_p.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <string_view>

namespace lummfc::gdi {
namespace {

// A range of its own, far from the window layer's regions, DIBs and DCs.
constexpr uintptr_t kObjectBase = uintptr_t{0x7D30} << 32;
// Stock handles need no table entry, because the index can be worked out from the handle itself.
// Slots are 4 apart: 0 to 19 are the stock indexes and 20 to 50 the system colours. Stock index 17
// is base + 68, and system colour 5 is slot 25, base + 100.
constexpr uintptr_t kStockBase = uintptr_t{0x7D2F} << 32;
constexpr int kStockCount = 20;
constexpr int kSysColours = 31;

// The mutex guards both the map and the counter. Records are held through pointers to const, so
// whoever has fetched one may read it after the lock is gone.
class ObjectTable {
public:
    std::mutex mutex;
    std::map<uintptr_t, RecordPtr> objects;
    // Ids rise by 4 and are not handed out again, so a handle kept after its deletion finds
    // nothing instead of a newer object.
    uintptr_t next = kObjectBase + 4;
};

ObjectTable& Objects()
{
    static ObjectTable* table = new ObjectTable;  // outlives static destructors of callers
    return *table;
}

bool DeleteFromLayer(HGDIOBJ object) { return DeleteTableObject(object); }

// Installs the deleter once, when the first object is made.
void InstallDeleter()
{
    // The initialiser of a local static runs once even when several threads arrive together, so no
    // further lock is needed.
    static const bool installed = [] {
        plat::SetGdiObjectDeleter(&DeleteFromLayer);
        return true;
    }();
    (void)installed;
}

LOGFONTW MakeLogFont(int height, int weight, const char16_t* face)
{
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    std::u16string_view name(face);
    // At most 31 units are copied into the zeroed array, so the name stays terminated.
    std::copy_n(name.data(), std::min<size_t>(name.size(), LF_FACESIZE - 1), font.lfFaceName);
    return font;
}

// Fills the kind and the one description that goes with it; the other fields keep their defaults.
// FindObject calls this while holding its stock lock, so nothing reached from here may look up a
// stock handle, or the thread would block on itself.
ObjectRecord StockRecord(int index)
{
    ObjectRecord r;
    r.stock = true;
    auto brush = [&r](UINT style, COLORREF colour) {
        r.kind = ObjectKind::Brush;
        r.brush = LOGBRUSH{style, colour, 0};
    };
    auto pen = [&r](UINT style, COLORREF colour) {
        r.kind = ObjectKind::Pen;
        r.pen = LOGPEN{style, POINT{1, 0}, colour};
    };
    auto font = [&r](const LOGFONTW& lf) {
        r.kind = ObjectKind::Font;
        r.font = lf;
        // The engine font is worked out with the record, so later uses of the object need no
        // mapping or measuring.
        r.face = ResolveFont(lf);
    };
    switch (index) {
    case WHITE_BRUSH: brush(BS_SOLID, RGB(255, 255, 255)); break;
    case LTGRAY_BRUSH: brush(BS_SOLID, RGB(192, 192, 192)); break;
    case GRAY_BRUSH: brush(BS_SOLID, RGB(128, 128, 128)); break;
    case DKGRAY_BRUSH: brush(BS_SOLID, RGB(64, 64, 64)); break;
    case BLACK_BRUSH: brush(BS_SOLID, RGB(0, 0, 0)); break;
    case NULL_BRUSH: brush(BS_NULL, 0); break;
    case DC_BRUSH: brush(BS_SOLID, RGB(255, 255, 255)); break;
    case WHITE_PEN: pen(PS_SOLID, RGB(255, 255, 255)); break;
    case BLACK_PEN: pen(PS_SOLID, RGB(0, 0, 0)); break;
    case NULL_PEN: pen(PS_NULL, 0); break;
    case DC_PEN: pen(PS_SOLID, RGB(0, 0, 0)); break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: font(MakeLogFont(-13, FW_NORMAL, u"Courier New")); break;
    case ANSI_VAR_FONT: font(MakeLogFont(-13, FW_NORMAL, u"MS Sans Serif")); break;
    case SYSTEM_FONT:
    // This height is positive, a cell height, so ResolveFont measures the face with the thread's
    // painter. The other stock fonts give a negative em height and skip that step.
    case DEVICE_DEFAULT_FONT: font(MakeLogFont(16, FW_BOLD, u"System")); break;
    case DEFAULT_GUI_FONT: font(MakeLogFont(-11, FW_NORMAL, u"MS Shell Dlg")); break;
    case DEFAULT_PALETTE: {
        r.kind = ObjectKind::Palette;
        // The 20 static colours.
        static constexpr COLORREF kColours[20] = {
            RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
            RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
            RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
            RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
        for (COLORREF c : kColours)
            r.palette.push_back(PALETTEENTRY{GetRValue(c), GetGValue(c), GetBValue(c), 0});
        break;
    }
    default: r.kind = ObjectKind::Pen; r.stock = false; break;
    }
    return r;
}

// Index 9 is the gap in the numbering between NULL_PEN (8) and OEM_FIXED_FONT (10). Each index let
// through here needs its own case in StockRecord.
bool IsStockIndex(int index)
{
    return index >= 0 && index < kStockCount && index != 9;
}

// Compares whole names, ignoring case for the letters A to Z only, so the locale has no influence:
// "TAHOMA" matches "Tahoma", while Hangul names must match exactly.
bool FaceIs(const WCHAR* face, std::u16string_view name)
{
    std::u16string_view f(face);
    if (f.size() != name.size())
        return false;
    for (size_t i = 0; i < f.size(); ++i) {
        char16_t a = f[i], b = name[i];
        if (a >= u'A' && a <= u'Z')
            a = char16_t(a + 32);
        if (b >= u'A' && b <= u'Z')
            b = char16_t(b + 32);
        if (a != b)
            return false;
    }
    return true;
}

// The face of a LOGFONTW: its name, ended within the array.
std::u16string FaceOf(const LOGFONTW& font)
{
    // A name that fills all 32 units has no terminator; the search then stops at the end of the
    // array and does not run into memory behind it.
    const WCHAR* end = std::find(font.lfFaceName, font.lfFaceName + LF_FACESIZE, u'\0');
    return std::u16string(font.lfFaceName, end);
}

}  // namespace

// The record is allocated before the lock is taken, so other threads wait only for the insertion.
HGDIOBJ AddObject(ObjectRecord record)
{
    // Must come before a handle is given out, so that the window layer's delete call can already
    // reach this table.
    InstallDeleter();
    std::shared_ptr<ObjectRecord> shared(new (std::nothrow) ObjectRecord(std::move(record)));
    if (!shared)
        return nullptr;
    ObjectTable& t = Objects();
    std::lock_guard lock(t.mutex);
    const uintptr_t id = t.next;
    t.next += 4;
    t.objects[id] = std::move(shared);
    return reinterpret_cast<HGDIOBJ>(id);
}

RecordPtr FindObject(HGDIOBJ object)
{
    const uintptr_t id = reinterpret_cast<uintptr_t>(object);
    // Covers 51 slots of 4, offsets 0 to 203. Handles outside it are looked up in the object
    // table, where an unknown or null one gives null.
    if (id >= kStockBase && id < kStockBase + 4 * (kStockCount + kSysColours)) {
        const int index = int((id - kStockBase) / 4);
        if (index < kStockCount && !IsStockIndex(index))
            return nullptr;
        // Stock objects are made once each, on first use.
        static std::mutex stockMutex;
        static RecordPtr stock[kStockCount + kSysColours];
        // A lock apart from the table's, so building a stock font does not hold up lookups of
        // ordinary objects.
        std::lock_guard lock(stockMutex);
        if (!stock[index]) {
            if (index < kStockCount) {
                stock[index] = std::make_shared<ObjectRecord>(StockRecord(index));
            } else {
                // Slots from 20 up are system colours: slot 35 is the brush of colour 15.
                ObjectRecord r;
                r.kind = ObjectKind::Brush;
                r.stock = true;
                r.brush = LOGBRUSH{BS_SOLID, GetSysColor(index - kStockCount), 0};
                stock[index] = std::make_shared<ObjectRecord>(std::move(r));
            }
        }
        return stock[index];
    }
    ObjectTable& t = Objects();
    std::lock_guard lock(t.mutex);
    auto it = t.objects.find(id);
    // The pointer is copied while the lock is held, so the caller's record survives a delete on
    // another thread.
    return it == t.objects.end() ? nullptr : it->second;
}

// Drops only the table's reference; the record goes when its last holder lets go. Stock handles
// are not in this map, so they give false and stay usable.
bool DeleteTableObject(HGDIOBJ object)
{
    ObjectTable& t = Objects();
    std::lock_guard lock(t.mutex);
    return t.objects.erase(reinterpret_cast<uintptr_t>(object)) != 0;
}

bool SetPaletteRecord(HGDIOBJ object, std::vector<PALETTEENTRY> entries)
{
    ObjectTable& t = Objects();
    std::lock_guard lock(t.mutex);
    auto it = t.objects.find(reinterpret_cast<uintptr_t>(object));
    if (it == t.objects.end() || it->second->kind != ObjectKind::Palette)
        return false;
    // Other holders read their record without a lock, so it is not changed in place. A copy gets
    // the new entries and takes over the handle; a holder of the old record sees the old entries
    // until it looks the handle up again.
    auto changed = std::make_shared<ObjectRecord>(*it->second);
    changed->palette = std::move(entries);
    it->second = std::move(changed);
    return true;
}

// Only computes the handle; the record behind it is built by the first FindObject.
HGDIOBJ StockObject(int index)
{
    if (!IsStockIndex(index))
        return nullptr;
    InstallDeleter();
    return reinterpret_cast<HGDIOBJ>(kStockBase + 4 * uintptr_t(index));
}

HBRUSH SysColorBrush(int index)
{
    if (index < 0 || index >= kSysColours)
        return nullptr;
    return reinterpret_cast<HBRUSH>(kStockBase + 4 * uintptr_t(kStockCount + index));
}

// The order of the tests matters: the charset wins over the name, so "Arial" with HANGUL_CHARSET
// gets the Korean list and not plain sans-serif.
Cy_XString MapFaceName(const WCHAR* face, BYTE charSet)
{
    static constexpr std::u16string_view kSans[] = {
        u"",       u"MS Shell Dlg", u"MS Shell Dlg 2",       u"Tahoma",   u"Segoe UI", u"MS Sans Serif",
        u"System", u"Arial",        u"Microsoft Sans Serif", u"Verdana", u"Helvetica"};
    static constexpr std::u16string_view kMono[] = {u"Courier New", u"Courier", u"Consolas", u"Lucida Console",
                                                    u"Fixedsys", u"Terminal"};
    static constexpr std::u16string_view kSerif[] = {u"Times New Roman", u"Times", u"Georgia"};
    static constexpr std::u16string_view kHangul[] = {u"Gulim", u"GulimChe", u"Dotum", u"DotumChe", u"Batang",
                                                      u"Malgun Gothic", u"\uAD74\uB9BC", u"\uB3CB\uC6C0",
                                                      u"\uB9D1\uC740 \uACE0\uB515"};
    auto any = [face](const auto& names) {
        return std::any_of(std::begin(names), std::end(names), [face](std::u16string_view n) { return FaceIs(face, n); });
    };
    // A Hangul face first, sans for what it lacks: fontconfig takes the
    // first installed one.
    if (charSet == HANGUL_CHARSET || any(kHangul))
        return Cy_XString("Noto Sans CJK KR,NanumGothic,UnDotum,Baekmuk Gulim,sans-serif");
    if (any(kSans))
        return Cy_XString("sans-serif");
    if (any(kMono))
        return Cy_XString("monospace");
    if (any(kSerif))
        return Cy_XString("serif");
    // An unlisted name is passed on with a fallback behind it: "Impact" becomes
    // "Impact,sans-serif".
    Cy_XString name(face);
    name += ",sans-serif";
    return name;
}

// Made on the thread's first call. Callers borrow the pointer: the holder's reference is released
// when the thread ends, so it must not be kept beyond that or handed to another thread.
Cy_Painter* ThreadPainter()
{
    struct Holder {
        Cy_Painter* painter = nullptr;
        ~Holder()
        {
            if (painter)
                painter->Release();
        }
    };
    thread_local Holder holder;
    if (!holder.painter) {
        holder.painter = new Cy_Painter();
        holder.painter->AddRef();
    }
    return holder.painter;
}

Cy_VGFontInfo ResolveFont(const LOGFONTW& font)
{
    Cy_VGFontInfo info;
    const std::u16string face = FaceOf(font);
    info.faceName = MapFaceName(face.c_str(), font.lfCharSet);
    info.style = 0;
    // The engine style has a single bold flag, so weights collapse to two: 500 stays regular, 600
    // and up are bold.
    if (font.lfWeight >= FW_SEMIBOLD)
        info.style |= Cy_VGFontInfo::kBold;
    if (font.lfItalic)
        info.style |= Cy_VGFontInfo::kItalic;
    if (font.lfUnderline)
        info.style |= Cy_VGFontInfo::kUnderline;
    if (font.lfStrikeOut)
        info.style |= Cy_VGFontInfo::kStrikeout;
    if (font.lfQuality != NONANTIALIASED_QUALITY)
        info.style |= Cy_VGFontInfo::kAntialias;
    // Negative: the em in pixels, as the engine takes it. Zero: the
    // default 8-point text. Positive: a cell height, scaled to the em
    // whose ascent and descent fill it.
    constexpr int kMaxEm = 2048;
    if (font.lfHeight < 0) {
        // Limits the size while keeping the sign: -3000 becomes -2048.
        info.size = std::max<LONG>(font.lfHeight, -kMaxEm);
    } else if (font.lfHeight == 0) {
        // 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
        info.size = -11;
    } else {
        const int cell = std::min<LONG>(font.lfHeight, kMaxEm);
        Cy_VGFontInfo probe = info;
        // The same face and style are measured at an em of 100, and the wanted cell is scaled by
        // the result. If the probe line is 125 high, a cell of 16 gives (1600 + 62) / 125 = 13,
        // stored as -13; adding half the divisor rounds to nearest. If measuring fails, the cell
        // height itself serves as the em, and the size is at least 1 pixel.
        probe.size = -100;
        int height = 0, ascent = 0, descent = 0;
        const bool measured =
            ThreadPainter()->GetTextLineHeight(probe, &height, &ascent, &descent) == 1 && height > 0;
        info.size = -std::max(1, measured ? (cell * 100 + height / 2) / height : cell);
    }
    return info;
}

}  // namespace lummfc::gdi
