// Font faces: the cache, opening a face through fontconfig and FreeType,
// the fallback search for characters a face lacks, and glyph rendering.
#include "lumpaint/PlatformLib/Raster/Cy_VGFontFace.h"

#include "PlatformLib/Raster/Cy_VGFontFace_p.h"
#include "lumbase/text/Cy_XStrArray.h"

#include FT_OUTLINE_H
#include <hb-ft.h>
#include FT_SYNTHESIS_H

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <mutex>
#include <new>
#include <unordered_map>

namespace {

// Turns a font description into a cached face, and a character or run of code points into coverage
// bitmaps with metrics. Find opens a face once and keeps it in the cache; GetGlyph then picks a
// font for each character, renders through Cy_VGRenderFontGlyph and stores the result in the
// face's table. Cy_VGShapeRun fills the same table with glyphs chosen by HarfBuzz. Faces only
// borrow their sized fonts, which the library object owns and shares between faces, so that object
// must outlive the cache. Lookups try lock-free slots first, then a shared lock, then an exclusive
// one under which the search is repeated before anything is made.
std::atomic<int32_t> g_logPixelsY{96};

// FreeType's library object and the sized fonts opened on it, by file,
// size and style; opening fonts and making shapers is serialised by the
// library lock.
struct Library {
    std::mutex lock;
    FT_Library library = nullptr;
    bool tried = false;
    // Faces keep raw pointers to these fonts, so an entry must stay put once added. The unique_ptr
    // keeps the address fixed, and entries go only in the destructor.
    std::map<std::string, std::unique_ptr<Cy_VGSizedFont>> fonts;

    FT_Library Get()  // under lock
    {
        // A failed start is remembered as well: later calls return null without trying FreeType
        // again.
        if (!tried) {
            tried = true;
            if (FT_Init_FreeType(&library) != 0)
                library = nullptr;
        }
        return library;
    }
    // Closes the shapers and faces before FreeType itself, because FT_Done_FreeType must come
    // after the last use of anything opened on the library. Entries whose file failed to open have
    // a null face and are passed over.
    ~Library()
    {
        for (auto& [key, font] : fonts) {
            if (font->shaper)
                hb_font_destroy(font->shaper);  // drops its reference to the face
            if (font->face)
                FT_Done_Face(font->face);
        }
        if (library)
            FT_Done_FreeType(library);
    }
};

Library& TheLibrary()
{
    static Library library;
    return library;
}

bool SameDescription(const Cy_VGFontInfo& a, const Cy_VGFontInfo& b)
{
    if (a.size != b.size || a.style != b.style)
        return false;
    // Copies of one font value share the name's block: no bytes to compare.
    const char* x = a.faceName.GetString();
    const char* y = b.faceName.GetString();
    if (x == y)
        return true;
    // The comparison is by exact bytes, so names that differ only in case are different
    // descriptions and get separate faces.
    const int length = a.faceName.GetLength();
    return length == b.faceName.GetLength() && std::memcmp(x, y, size_t(length)) == 0;
}

// The faces found last, by a slot from the description's size, style, name
// length and first name byte, read without the cache lock. A slot only ever
// holds a face of the cache, which never moves or changes its description,
// and a hit is confirmed against that description, so a description edited
// after a lookup finds its new face. The cache empties the slots before it
// destroys its faces.
constexpr size_t kRecentFaces = 64;
std::array<std::atomic<Cy_VGFontFace*>, kRecentFaces> g_recentFaces{};

// Mixes cheap parts of the description without reading the whole name. Size 9, style 0 and a
// five-letter name starting with 'A' (65) give 63 + 0 + 15 + 65 = 143, then 143 ^ 2 = 141, then
// slot 13. Descriptions that collide just replace each other, since Find compares the full
// description. An empty name contributes its terminating zero.
size_t RecentFaceSlot(const Cy_VGFontInfo& info)
{
    const uint32_t length = uint32_t(info.faceName.GetLength());
    const uint32_t first = static_cast<unsigned char>(info.faceName.GetString()[0]);
    const uint32_t mix = uint32_t(info.size) * 7 + info.style * 13 + length * 3 + first;
    return (mix ^ (mix >> 6)) % kRecentFaces;
}

void ForgetRecentFaces()
{
    for (std::atomic<Cy_VGFontFace*>& slot : g_recentFaces)
        slot.store(nullptr, std::memory_order_release);
}

// Owns the faces. The map is a multimap because different descriptions can have the same hash, and
// Lookup tells them apart by the description itself.
struct FontCache {
    std::shared_mutex lock;
    std::unordered_multimap<uint32_t, std::unique_ptr<Cy_VGFontFace>> faces;

    // The caller must hold the cache lock, shared or exclusive, while this walks the bucket.
    Cy_VGFontFace* Lookup(const Cy_VGFontInfo& info, uint32_t hash) const
    {
        auto [first, last] = faces.equal_range(hash);
        for (auto it = first; it != last; ++it)
            if (SameDescription(it->second->info, info))
                return it->second.get();
        return nullptr;
    }
    ~FontCache()
    {
        std::unique_lock guard(lock);
        ForgetRecentFaces();
        faces.clear();
    }
};

FontCache& TheCache()
{
    // The library is constructed first, so it is destroyed after the faces.
    TheLibrary();
    static FontCache cache;
    return cache;
}

// Opens a font file at the face's size; null when FreeType cannot. Under
// the library lock.
FT_Face OpenFile(FT_Library library, const char* file, int index, const Cy_VGFontFaceData& data)
{
    // The caller owns the returned face. A library that failed to start is treated like a file
    // that cannot be opened.
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, file, index, &face) != 0)
        return nullptr;
    FT_Size_RequestRec request{};
    // A nominal request scales the em square to the height, while a real-dimension request scales
    // ascender minus descender to it.
    request.type = data.cellHeight > 0 ? FT_SIZE_REQUEST_TYPE_REAL_DIM : FT_SIZE_REQUEST_TYPE_NOMINAL;
    // FreeType takes 26.6 fixed point, so 12 pixels become 768. The width stays 0, which makes it
    // follow the height.
    request.height = FT_Long(data.cellHeight > 0 ? data.cellHeight : data.em) << 6;
    // A font made of fixed bitmap strikes may refuse the requested size; its first strike is then
    // used, so the real size can differ from the one asked for. The face is closed only when that
    // fails too.
    if (FT_Request_Size(face, &request) != 0 && (face->num_fixed_sizes == 0 || FT_Select_Size(face, 0) != 0)) {
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

// The fontconfig pattern of a face name with the description's weight,
// slant and size, substituted and defaulted for matching.
FcPattern* MakePattern(const char* name, const Cy_VGFontInfo& info, int32_t em)
{
    // The caller owns the pattern and must destroy it.
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return nullptr;
    // Without a name no family is added, and the fontconfig configuration decides which one is
    // used.
    if (name && *name)
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    FcPatternAddInteger(pattern, FC_WEIGHT, (info.style & Cy_VGFontInfo::kBold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, (info.style & Cy_VGFontInfo::kItalic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, double(em));
    // Both substitutions have to run before FcFontMatch or FcFontSort sees the pattern: the first
    // applies the configuration's rules, the second fills in what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

// The sized font of the file a matched pattern names, opened once per
// size and style in the process.
Cy_VGSizedFont* OpenMatched(FcPattern* match, const Cy_VGFontInfo& info, Cy_VGFontFaceData& data)
{
    FcChar8* file = nullptr;
    int index = 0;
    // The file name points into the pattern, so it is valid only while the match exists; the key
    // below takes a copy.
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file)
        return nullptr;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // These values stand when the pattern gives no integer weight or slant, so such a file counts
    // as regular and upright.
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    // Effects are synthesised only where the file falls short: a bold request matched by a regular
    // file is emboldened, while one matched by a demibold or heavier file is left alone.
    const bool embolden = (info.style & Cy_VGFontInfo::kBold) && weight < FC_WEIGHT_DEMIBOLD;
    const bool oblique = (info.style & Cy_VGFontInfo::kItalic) && slant == FC_SLANT_ROMAN;
    const bool antialias = (info.style & Cy_VGFontInfo::kAntialias) != 0;
    // The key holds everything that makes two sized fonts differ. File f.ttf, index 0, em 12, no
    // synthetic effects and anti-aliasing on gives "f.ttf#0#e12001". Anti-aliasing belongs in it
    // because the font's shaper is made once, with load flags for a single mode.
    std::string key = reinterpret_cast<const char*>(file);
    key += '#' + std::to_string(index) + (data.cellHeight > 0 ? "#c" : "#e") +
           std::to_string(data.cellHeight > 0 ? data.cellHeight : data.em) + char('0' + embolden) +
           char('0' + oblique) + char('0' + antialias);
    Library& lib = TheLibrary();
    std::lock_guard guard(lib.lock);
    auto found = lib.fonts.find(key);
    if (found == lib.fonts.end()) {
        auto font = std::make_unique<Cy_VGSizedFont>();
        // A file that cannot be opened is stored too, with a null face, so later requests get null
        // from the map instead of trying the file again.
        font->face = OpenFile(lib.Get(), reinterpret_cast<const char*>(file), index, data);
        font->embolden = embolden;
        font->oblique = oblique;
        found = lib.fonts.emplace(std::move(key), std::move(font)).first;
    }
    return found->second->face ? found->second.get() : nullptr;
}

// FcFontMatch returns the closest font, not necessarily the named one, so a name that is not
// installed usually still yields a font. The match can be destroyed at the end because the sized
// font belongs to the library object.
Cy_VGSizedFont* OpenByName(const char* name, const Cy_VGFontInfo& info, Cy_VGFontFaceData& data)
{
    FcPattern* pattern = MakePattern(name, info, data.em);
    if (!pattern)
        return nullptr;
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return nullptr;
    Cy_VGSizedFont* font = OpenMatched(match, info, data);
    FcPatternDestroy(match);
    return font;
}

// Glyph index 0 is FreeType's answer for an unmapped character. Null fonts are accepted because
// the list of fallback fonts may contain them.
bool HasChar(const Cy_VGSizedFont* font, uint32_t codePoint)
{
    return font && font->face && FT_Get_Char_Index(font->face, codePoint) != 0;
}

// Unpacks a surrogate pair: 0xD83DDE00 has lead offset 0x3D and trail offset 0x200, giving 0x10000
// + 0xF400 + 0x200 = 0x1F600. Any value that is not a valid pair, a lone surrogate included, comes
// back unchanged.
uint32_t CodePointOf(uint32_t character)
{
    const uint32_t lead = character >> 16, trail = character & 0xFFFF;
    if (lead >= 0xD800 && lead <= 0xDBFF && trail >= 0xDC00 && trail <= 0xDFFF)
        return 0x10000 + ((lead - 0xD800) << 10) + (trail - 0xDC00);
    return character;
}

}  // namespace

std::shared_mutex& Cy_VGGlyphLock()
{
    static std::shared_mutex lock;
    return lock;
}

// The name "A" with style 0 and size 9 gives (5381 × 33 + 65) × 33 + 9 = 5862063. A negative size
// such as -12 sets all the high bits, so the OR swallows the style and bold and regular share a
// hash; the cache still separates them by description.
uint32_t Cy_VGFontKeyHash(const Cy_VGFontInfo& info)
{
    uint32_t h = 5381;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(info.faceName.GetString()); *p; ++p)
        h = h * 33 + *p;
    h = h * 33;  // the terminating zero
    return h + ((info.style << 4) | uint32_t(info.size));
}

// Only the sorted set is owned here. The sized fonts are shared with other faces and must not be
// closed.
Cy_VGFontFaceData::~Cy_VGFontFaceData()
{
    if (sortedSet)
        FcFontSetDestroy(sortedSet);
}

Cy_VGFontFace::Cy_VGFontFace(const Cy_VGFontInfo& description) : info(description) {}

// Defined here, where Cy_VGFontFaceData is complete, because the header only declares that type
// and the unique_ptr needs its full definition to delete it.
Cy_VGFontFace::~Cy_VGFontFace() = default;

// At 96 dpi a size of 9 gives (864 + 36) / 72 = 12, returned as -12. A negative size is already a
// pixel height and passes through, as does 0, which Open replaces with a default.
int32_t Cy_VGFontFace::GdiHeight(int32_t size)
{
    if (size <= 0)
        return size;
    // MulDiv: rounded half away from zero in 64 bits.
    const int64_t product = int64_t(size) * GetLogPixelsY();
    return -int32_t((product + 36) / 72);
}

void Cy_VGFontFace::SetLogPixelsY(int32_t dpi)
{
    if (dpi > 0)
        g_logPixelsY.store(dpi);
}

int32_t Cy_VGFontFace::GetLogPixelsY()
{
    return g_logPixelsY.load();
}

Cy_VGFontFace* Cy_VGFontFace::Find(const Cy_VGFontInfo& description)
{
    FontCache& cache = TheCache();
    std::atomic<Cy_VGFontFace*>& recent = g_recentFaces[RecentFaceSlot(description)];
    // The acquire load pairs with the release store in remember, so a thread that sees the pointer
    // also sees the face fully opened.
    if (Cy_VGFontFace* face = recent.load(std::memory_order_acquire); face && SameDescription(face->info, description))
        return face;
    const uint32_t hash = Cy_VGFontKeyHash(description);
    auto remember = [&recent](Cy_VGFontFace* face) {
        recent.store(face, std::memory_order_release);
        return face;
    };
    {
        std::shared_lock guard(cache.lock);
        if (Cy_VGFontFace* face = cache.Lookup(description, hash))
            return remember(face);
    }
    std::unique_lock guard(cache.lock);
    // Another thread may have inserted the same description between the two locks; without this
    // second search the cache could hold it twice.
    if (Cy_VGFontFace* face = cache.Lookup(description, hash))
        return remember(face);
    std::unique_ptr<Cy_VGFontFace> face(new (std::nothrow) Cy_VGFontFace(description));
    if (!face)
        return nullptr;
    try {
        // The result is ignored on purpose: a face with no font is cached as well, so the
        // fontconfig search is not repeated for it.
        face->Open();
        // The face enters the map and the slot only after Open has finished, so readers never meet
        // one that is half set up.
        return remember(cache.faces.emplace(hash, std::move(face))->second.get());
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Runs once per face, from Find, under the exclusive cache lock. A false return leaves the metrics
// at zero and primary null, which is what IsOpen tests.
bool Cy_VGFontFace::Open()
{
    data_ = std::make_unique<Cy_VGFontFaceData>();
    int32_t h = GdiHeight(info.size);
    if (h == 0)
        h = GdiHeight(12);  // the screen's default text height
    // A negative height means em pixels: -12 becomes an em of 12. It is negated in 64 bits because
    // the lowest 32-bit value has no positive counterpart.
    if (h < 0)
        data_->em = std::min(-int64_t(h), int64_t(kMaxEmPixels));
    else
        data_->cellHeight = std::min(h, kMaxEmPixels);
    if (data_->em == 0)
        data_->em = data_->cellHeight;
    const Cy_XString name = GetFaceName(0);
    Cy_VGSizedFont* font = OpenByName(name.GetString(), info, *data_);
    if (!font)
        return false;
    data_->primary = font;
    const FT_Size_Metrics& m = font->face->size->metrics;
    // The metrics are in 26.6 units and are rounded up so that no part of a line is cut off. An
    // ascender of 700 gives 11 and a descender of -200 gives 4, for a height of 15.
    ascent = int32_t((m.ascender + 63) >> 6);
    descent = int32_t((-m.descender + 63) >> 6);
    height = ascent + descent;
    if (data_->cellHeight > 0)
        data_->em = int32_t((m.y_ppem));
    return true;
}

bool Cy_VGFontFace::IsOpen() const
{
    return data_ && data_->primary && data_->primary->face;
}

int32_t Cy_VGFontFace::EmPixels() const
{
    // Read back from FreeType rather than from the request, since a bitmap strike may have
    // replaced the requested size.
    return IsOpen() ? int32_t(data_->primary->face->size->metrics.y_ppem) : 0;
}

Cy_XString Cy_VGFontFace::GetFaceName(int index) const
{
    const char* name = info.faceName.GetString();
    // An empty name must be caught first, or name + 1 would point past its terminator. A name
    // without a comma is returned for every index, so callers that loop until an empty name must
    // check for a comma themselves.
    if (!name[0] || !std::strchr(name + 1, ','))
        return info.faceName;
    Cy_XStrArray parts;
    if (parts.Parse(name, -1, ",", 0, 0, 0, 0, 1, 0) <= 0)
        return index == 0 ? info.faceName : Cy_XString();
    Cy_XString part = parts.GetAt(index);
    part.Trim(" \t");
    return part;
}

// Tries the face's own font, then the named list, then fontconfig's sorted set. The last two are
// prepared on first need and kept, which changes the face's data; that is why the glyph lock must
// be held exclusively.
const Cy_VGSizedFont* Cy_VGFindFontForChar(Cy_VGFontFace& face, uint32_t codePoint)
{
    Cy_VGFontFaceData* data = face.Data();
    if (!data || !data->primary)
        return nullptr;
    if (HasChar(data->primary, codePoint))
        return data->primary;
    const char* name = face.info.faceName.GetString();
    // This is the same comma test as in GetFaceName, and the loop below depends on it: for a
    // single name GetFaceName never returns an empty text, so the loop would not end.
    if (name[0] && std::strchr(name + 1, ',')) {
        if (!data->listOpened) {
            data->listOpened = true;
            for (int i = 0;; ++i) {
                const Cy_XString listName = face.GetFaceName(i);
                // An empty name marks the end of the list, so a blank entry also stops it and
                // names after it are not opened.
                if (listName.GetLength() == 0)
                    break;
                // A name that fails to open adds a null, which HasChar skips.
                data->listFonts.push_back(OpenByName(listName.GetString(), face.info, *data));
            }
        }
        for (const Cy_VGSizedFont* font : data->listFonts)
            if (HasChar(font, codePoint))
                return font;
    }
    if (!data->sortedSearched) {
        // Set before the search, so a sort that fails is not tried again for every missing
        // character.
        data->sortedSearched = true;
        const Cy_XString first = face.GetFaceName(0);
        if (FcPattern* pattern = MakePattern(first.GetString(), face.info, data->em)) {
            FcResult result = FcResultNoMatch;
            // The FcTrue argument trims fonts that add no characters beyond those earlier in the
            // order, which keeps the walk below short.
            data->sortedSet = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
            FcPatternDestroy(pattern);
        }
    }
    if (!data->sortedSet)
        return nullptr;
    for (int i = 0; i < data->sortedSet->nfont; ++i) {
        FcPattern* candidate = data->sortedSet->fonts[i];
        FcCharSet* chars = nullptr;
        // The character set recorded in the pattern rules out most candidates without opening
        // their files. HasChar still checks the opened font, because opening may fail or its
        // character map may disagree.
        if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, codePoint))
            continue;
        const Cy_VGSizedFont* font = OpenMatched(candidate, face.info, *data);
        if (HasChar(font, codePoint))
            return font;
    }
    return nullptr;
}

bool Cy_VGRenderFontGlyph(const Cy_VGSizedFont& font, uint32_t glyphIndex, bool antialias, Cy_VGGlyphEntry& out)
{
    FT_Face face = font.face;
    // Cy_VGShapeRun gives the shaper the same load flags, so both work from glyphs hinted the same
    // way.
    const FT_Int32 load = FT_LOAD_DEFAULT | (antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (!face || FT_Load_Glyph(face, glyphIndex, load) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    if (font.embolden)
        FT_GlyphSlot_Embolden(slot);
    if (font.oblique)
        FT_GlyphSlot_Oblique(slot);
    Cy_VGGlyph& g = out.glyph;
    g = Cy_VGGlyph{};
    out.bits.reset();
    // From here on every return is true with the glyph present: when a bitmap cannot be made or
    // kept, the metrics are still recorded.
    out.present = true;
    // Read after the synthetic effects because emboldening can widen the advance. It is rounded
    // from 26.6 units: 455 gives 7 and 480 gives 8.
    const int64_t advance = (int64_t(slot->advance.x) + 32) >> 6;
    g.advanceX = int16_t(std::clamp<int64_t>(advance, -32768, 32767));

    // The bitmap's size is known from the outline before FreeType allocates
    // it; glyphs beyond the limit keep their metrics only.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_BBox box;
        FT_Outline_Get_CBox(&slot->outline, &box);
        // The box is widened to whole pixels plus a margin of 2. With xMin -10 and xMax 300 the
        // width is 5 - (-1) + 2 = 8.
        const int64_t w = ((int64_t(box.xMax) + 63) >> 6) - (int64_t(box.xMin) >> 6) + 2;
        const int64_t h = ((int64_t(box.yMax) + 63) >> 6) - (int64_t(box.yMin) >> 6) + 2;
        if (w * h > Cy_VGFontFace::kMaxGlyphBytes)
            return true;
    }
    // Blank outlines (spaces) render as one empty pixel: keep no bitmap.
    const bool blank = slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points == 0;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(slot, antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
        return true;
    const FT_Bitmap& bm = slot->bitmap;
    g.originX = slot->bitmap_left;
    g.originY = slot->bitmap_top;
    if (blank || bm.width == 0 || bm.rows == 0 || !bm.buffer)
        return true;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO)
        return true;  // colour bitmaps are not coverage
    // Rows are padded to a multiple of 4, so a width of 13 takes 16 bytes. This must agree with
    // Cy_VGGlyph::Stride.
    const int64_t stride = (int64_t(bm.width) + 3) & ~int64_t(3);
    if (stride * bm.rows > Cy_VGFontFace::kMaxGlyphBytes)
        return true;
    // The trailing parentheses zero the buffer, so the padding bytes are defined.
    out.bits.reset(new (std::nothrow) uint8_t[size_t(stride * bm.rows)]());
    if (!out.bits)
        return true;
    // The black box is set only once the buffer exists, so a glyph without a bitmap has a
    // zero-sized box.
    g.blackBoxX = bm.width;
    g.blackBoxY = bm.rows;
    for (unsigned row = 0; row < bm.rows; ++row) {
        const unsigned char* src = bm.buffer + int64_t(row) * bm.pitch;
        uint8_t* dst = out.bits.get() + row * stride;
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            // Grey values are stretched to 0..255. With 17 grey levels, a value of 8 becomes (8 ×
            // 255 + 8) / 16 = 128; the usual 256 levels are copied as they are.
            const int levels = bm.num_grays > 1 ? bm.num_grays - 1 : 255;
            for (unsigned x = 0; x < bm.width; ++x)
                dst[x] = levels == 255 ? src[x] : uint8_t((src[x] * 255 + levels / 2) / levels);
        } else {
            // One-bit rows hold the leftmost pixel in the highest bit: pixel 10 is bit 0x20 of
            // byte 1.
            for (unsigned x = 0; x < bm.width; ++x)
                dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        }
    }
    g.bitmap = out.bits.get();
    return true;
}

const Cy_VGGlyph* Cy_VGFontFace::GetGlyph(uint32_t character)
{
    if (!IsOpen())
        return nullptr;
    const bool direct = character < Cy_VGFontFaceData::kDirectGlyphs;
    if (direct) {
        // A null slot means the character has not been looked up yet, while an entry that is not
        // present is a remembered miss and answers null at once.
        if (const Cy_VGGlyphEntry* entry = data_->direct[character].load(std::memory_order_acquire))
            return entry->present ? &entry->glyph : nullptr;
    }
    std::atomic<const Cy_VGFontFaceData::GlyphNode*>& slot = data_->recent[character & 255];
    // Publishes an entry to the lock-free tables and returns its glyph. It must be given an entry
    // already in the map and complete, since other threads may read it straight away.
    auto answer = [&](const Cy_VGFontFaceData::GlyphNode& node) -> const Cy_VGGlyph* {
        if (direct)
            data_->direct[character].store(&node.second, std::memory_order_release);
        else
            slot.store(&node, std::memory_order_release);
        return node.second.present ? &node.second.glyph : nullptr;
    };
    // Characters with the same low byte share a slot, U+0141 and U+0241 for example, so the stored
    // character must be compared.
    if (const Cy_VGFontFaceData::GlyphNode* recent = slot.load(std::memory_order_acquire);
        recent && recent->first == character)
        return recent->second.present ? &recent->second.glyph : nullptr;
    std::shared_mutex& lock = Cy_VGGlyphLock();
    {
        std::shared_lock guard(lock);
        auto found = data_->glyphs.find(character);
        if (found != data_->glyphs.end())
            return answer(*found);
    }
    std::unique_lock guard(lock);
    auto found = data_->glyphs.find(character);
    if (found != data_->glyphs.end())
        return answer(*found);
    try {
        Cy_VGGlyphEntry entry;
        uint32_t codePoint = CodePointOf(character);
        const Cy_VGSizedFont* font = Cy_VGFindFontForChar(*this, codePoint);
        if (!font && character == '\t') {
            // Fonts rarely map the tab: it measures as a space, as the
            // painter draws it when tabs are expanded.
            codePoint = ' ';
            font = Cy_VGFindFontForChar(*this, codePoint);
        }
        // Without a font, or when loading fails, the entry stays marked as not present. It is
        // inserted all the same, so the fallback search runs once per character.
        if (font)
            Cy_VGRenderFontGlyph(*font, FT_Get_Char_Index(font->face, codePoint),
                                 (info.style & Cy_VGFontInfo::kAntialias) != 0, entry);
        // The map's nodes keep their addresses when it grows, which is what lets glyph pointers
        // and the lock-free slots stay valid.
        auto inserted = data_->glyphs.emplace(character, std::move(entry)).first;
        inserted->second.glyph.bitmap = inserted->second.bits.get();
        return answer(*inserted);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool Cy_VGIsMark(uint32_t codePoint)
{
    if (codePoint < 0x300)
        return false;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), codePoint)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        return false;
    }
}

bool Cy_VGNeedsShaping(uint32_t codePoint)
{
    if (codePoint < 0x300)
        return false;  // Latin and its punctuation never need it
    // Marks are tested before the script because many of them, such as U+0301, have the inherited
    // script, which the switch does not list.
    if (Cy_VGIsMark(codePoint))
        return true;
    switch (hb_unicode_script(hb_unicode_funcs_get_default(), codePoint)) {
    case HB_SCRIPT_ARABIC:
    case HB_SCRIPT_HEBREW:
    case HB_SCRIPT_SYRIAC:
    case HB_SCRIPT_THAANA:
    case HB_SCRIPT_NKO:
    case HB_SCRIPT_DEVANAGARI:
    case HB_SCRIPT_BENGALI:
    case HB_SCRIPT_GURMUKHI:
    case HB_SCRIPT_GUJARATI:
    case HB_SCRIPT_ORIYA:
    case HB_SCRIPT_TAMIL:
    case HB_SCRIPT_TELUGU:
    case HB_SCRIPT_KANNADA:
    case HB_SCRIPT_MALAYALAM:
    case HB_SCRIPT_SINHALA:
    case HB_SCRIPT_THAI:
    case HB_SCRIPT_LAO:
    case HB_SCRIPT_TIBETAN:
    case HB_SCRIPT_MYANMAR:
    case HB_SCRIPT_KHMER:
    case HB_SCRIPT_MONGOLIAN:
        return true;
    default:
        return false;
    }
}

bool Cy_VGShapeRun(Cy_VGFontFace& face, const uint32_t* codePoints, int32_t count,
                   std::vector<Cy_VGPlacedGlyph>& out)
{
    if (!face.IsOpen() || count <= 0)
        return false;
    // Held exclusively to the end, since the run uses FreeType and adds glyphs. The lock is not
    // recursive, so the caller must not hold it.
    std::unique_lock guard(Cy_VGGlyphLock());
    Cy_VGFontFaceData& data = *face.Data();
    // The run's font is the one that has its first letter (not a mark).
    int32_t first = 0;
    // For U+0301 followed by U+05D0 this stops at index 1. A run of marks alone ends on its last
    // one.
    while (first + 1 < count && Cy_VGIsMark(codePoints[first]))
        ++first;
    // This one font serves the whole run; a character it lacks is shaped as glyph 0, the font's
    // missing-glyph shape, unless shaping replaces it.
    Cy_VGSizedFont* font = const_cast<Cy_VGSizedFont*>(Cy_VGFindFontForChar(face, codePoints[first]));
    if (!font)
        return false;
    size_t slot = std::find(data.shapingFonts.begin(), data.shapingFonts.end(), font) - data.shapingFonts.begin();
    if (slot == data.shapingFonts.size()) {
        // The slot number has 12 bits in the glyph key, so a slot of 4096 would spill into the top
        // bits that mark shaped glyphs.
        if (slot >= 4096)
            return false;
        data.shapingFonts.push_back(font);
    }
    if (!font->shaper) {
        Library& lib = TheLibrary();
        std::lock_guard libGuard(lib.lock);
        font->shaper = hb_ft_font_create_referenced(font->face);
        const bool antialias = (face.info.style & Cy_VGFontInfo::kAntialias) != 0;
        hb_ft_font_set_load_flags(font->shaper, FT_LOAD_DEFAULT | (antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO));
    }
    std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> owned(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owned.get();
    hb_buffer_add_utf32(buffer, codePoints, count, 0, count);
    // Script and direction are guessed from the text for the buffer as a whole, so a run should
    // not mix scripts or directions.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font->shaper, buffer, nullptr, 0);
    unsigned n = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &n);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const bool antialias = (face.info.style & Cy_VGFontInfo::kAntialias) != 0;
    // If HarfBuzz ran out of memory, the loop is skipped and nothing is appended to out.
    bool ok = hb_buffer_allocation_successful(buffer);
    for (unsigned i = 0; ok && i < n; ++i) {
        // After shaping, this field holds a glyph index and no longer a character.
        const uint32_t gid = infos[i].codepoint & 0xFFFF;
        // Slot 2 with glyph 0x41 gives 0xF0020041. Packed surrogate pairs reach at most
        // 0xDBFFDFFF, so these keys cannot meet a character's key in the same table.
        const uint32_t key = 0xF0000000u | (uint32_t(slot) << 16) | gid;
        auto found = data.glyphs.find(key);
        if (found == data.glyphs.end()) {
            Cy_VGGlyphEntry entry;
            Cy_VGRenderFontGlyph(*font, gid, antialias, entry);
            found = data.glyphs.emplace(key, std::move(entry)).first;
            found->second.glyph.bitmap = found->second.bits.get();
        }
        Cy_VGPlacedGlyph placed;
        // A glyph that could not be loaded is placed as null but keeps its advance, so the glyphs
        // after it stay in position.
        placed.glyph = found->second.present ? &found->second.glyph : nullptr;
        // Positions are in 26.6 units and are rounded to whole pixels: 330 gives 5 and -100 gives
        // -2.
        placed.dx = int32_t((int64_t(positions[i].x_offset) + 32) >> 6);
        placed.dy = int32_t((int64_t(positions[i].y_offset) + 32) >> 6);
        placed.advance = int32_t((int64_t(positions[i].x_advance) + 32) >> 6);
        out.push_back(placed);
    }
    return ok;
}
