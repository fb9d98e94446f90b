// fontconfig matching and FreeType rendering for the font faces.
#include "graphics/font/Cy_VGSystemFont_p.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cstring>

namespace lumrt {
namespace {

// The library stays for the process: faces come and go with the cache.
FT_Library Library()
{
    // Initialised once, even with several threads arriving together. A failed start is remembered
    // as null, and OpenMatch then gives no font.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            made = nullptr;
        return made;
    }();
    return library;
}

// The default size of a height-0 font, as a character height.
constexpr int kDefaultPixels = 16;

// The caller owns the pattern. The configuration's rules and then the defaults are filled in here,
// because fontconfig expects both before matching or sorting.
FcPattern* MakePattern(const char* name, const Cy_VGFontInfo& info)
{
    if (!FcInit())
        return nullptr;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return nullptr;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    FcPatternAddInteger(pattern, FC_WEIGHT, (info.flags & Cy_VGFontInfo::kBold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT,
                        (info.flags & Cy_VGFontInfo::kItalic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

bool SizeFace(FT_Face face, const Cy_VGFontInfo& info)
{
    FT_Size_RequestRec request{};
    // A negative height is the em in pixels; a positive one the cell,
    // ascender to descender.
    request.type = info.height > 0 ? FT_SIZE_REQUEST_TYPE_CELL : FT_SIZE_REQUEST_TYPE_NOMINAL;
    // Widened before the negation, so the lowest 32-bit height does not overflow. FreeType takes
    // 26.6 fixed point: height -16 becomes 16 << 6 = 1024.
    const int64_t pixels = info.height > 0 ? info.height : info.height < 0 ? -int64_t(info.height) : kDefaultPixels;
    request.height = FT_Long(std::min<int64_t>(pixels, 4096) << 6);
    if (FT_Request_Size(face, &request) == 0)
        return true;
    // A font with only fixed bitmap sizes may refuse the request; its first size is then taken,
    // whatever its height.
    return face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) == 0;
}

// Turns a matched pattern into a sized font that the caller must Close. The pattern stays the
// caller's. Null when it names no file, or when the file cannot be loaded or sized.
Cy_VGSystemFont* OpenMatch(FcPattern* match, const Cy_VGFontInfo& info)
{
    FcChar8* file = nullptr;
    // These values stand when the pattern lacks the property.
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file)
        return nullptr;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    FT_Library library = Library();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0)
        return nullptr;
    if (!SizeFace(face, info)) {
        FT_Done_Face(face);
        return nullptr;
    }
    auto* font = new Cy_VGSystemFont;
    font->face = face;
    FcCharSet* chars = nullptr;
    // The copy holds its own reference, since Open destroys the match as soon as this returns.
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && chars)
        font->charset = FcCharSetCopy(chars);
    // Bold and italic are synthesised only where the matched font falls short: lighter than
    // demibold, or upright.
    font->embolden = (info.flags & Cy_VGFontInfo::kBold) && weight < FC_WEIGHT_DEMIBOLD;
    font->oblique = (info.flags & Cy_VGFontInfo::kItalic) && slant == FC_SLANT_ROMAN;
    const FT_Size_Metrics& m = face->size->metrics;
    // Metrics are in 1/64 pixel and are rounded up so that no ink row is lost: 909 (14.2 pixels)
    // gives 972 >> 6 = 15. The descender is negative below the baseline, hence the sign change.
    font->ascent = int32_t((m.ascender + 63) >> 6);
    font->descent = int32_t((-m.descender + 63) >> 6);
    font->height = font->ascent + font->descent;
    if (info.height > 0 && info.height <= 4096) {
        // A cell height is the line's height exactly; the rounding goes to
        // the ascent.
        font->height = info.height;
        // Rounded to nearest here: with height 20 and a descender of -275, descent is 307 >> 6 = 4
        // and ascent 16. The min keeps the ascent from going negative.
        font->descent = std::min(int32_t((-m.descender + 32) >> 6), font->height);
        font->ascent = font->height - font->descent;
    }
    font->maxCharWidth = int32_t((m.max_advance + 63) >> 6);
    return font;
}

}  // namespace

Cy_VGSystemFont* Cy_VGSystemFont::Open(const char* name, const Cy_VGFontInfo& info)
{
    FcPattern* pattern = MakePattern(name, info);
    if (!pattern)
        return nullptr;
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    // The match is a pattern of its own, so the request can go before the font is opened.
    FcPatternDestroy(pattern);
    if (!match)
        return nullptr;
    Cy_VGSystemFont* font = OpenMatch(match, info);
    FcPatternDestroy(match);
    return font;
}

void* Cy_VGSystemFont::SortedFallback(const char* name, const Cy_VGFontInfo& info)
{
    FcPattern* pattern = MakePattern(name, info);
    if (!pattern)
        return nullptr;
    FcResult result = FcResultNoMatch;
    // FcTrue trims fonts that add no characters beyond those ranked before them, which keeps the
    // list short to search.
    FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    if (set) {
        // Each candidate carries the request's properties, as a match does.
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* rendered = FcFontRenderPrepare(nullptr, pattern, set->fonts[i]);
            if (rendered) {
                // The set owns its entries: the old one is released as the prepared one takes its
                // place, and FreeFallback later destroys the latter. If preparing fails, the
                // original entry stays.
                FcPatternDestroy(set->fonts[i]);
                set->fonts[i] = rendered;
            }
        }
    }
    FcPatternDestroy(pattern);
    return set;
}

void Cy_VGSystemFont::FreeFallback(void* fallback)
{
    if (fallback)
        FcFontSetDestroy(static_cast<FcFontSet*>(fallback));
}

// Walks the list in rank order. A font that has the character but cannot be opened is passed over
// for the next one; a null list gives null.
Cy_VGSystemFont* Cy_VGSystemFont::OpenFallback(void* fallback, uint32_t codePoint, const Cy_VGFontInfo& info)
{
    auto* set = static_cast<FcFontSet*>(fallback);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcCharSet* chars = nullptr;
        if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch ||
            !FcCharSetHasChar(chars, codePoint))
            continue;
        if (Cy_VGSystemFont* font = OpenMatch(set->fonts[i], info))
            return font;
    }
    return nullptr;
}

// Accepts null, so callers can pass on a failed Open. The charset reference taken in OpenMatch is
// dropped here.
void Cy_VGSystemFont::Close(Cy_VGSystemFont* font)
{
    if (!font)
        return;
    if (font->face)
        FT_Done_Face(static_cast<FT_Face>(font->face));
    if (font->charset)
        FcCharSetDestroy(static_cast<FcCharSet*>(font->charset));
    delete font;
}

bool Cy_VGSystemFont::HasChar(uint32_t codePoint) const
{
    // fontconfig's character set answers when there is one; otherwise the font's own character map
    // does, where index 0 means the glyph is missing.
    if (charset)
        return FcCharSetHasChar(static_cast<FcCharSet*>(charset), codePoint);
    return FT_Get_Char_Index(static_cast<FT_Face>(face), codePoint) != 0;
}

// Measures without rasterising, for glyphs whose cell is too large to make. Emboldening widens the
// advance, so it is repeated here to agree with Render; slanting leaves the advance alone and is
// left out.
int32_t Cy_VGSystemFont::Advance(uint32_t codePoint) const
{
    auto* ftFace = static_cast<FT_Face>(face);
    if (FT_Load_Glyph(ftFace, FT_Get_Char_Index(ftFace, codePoint), FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0)
        return 0;
    if (embolden && ftFace->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_GlyphSlot_Embolden(ftFace->glyph);
    return int32_t((ftFace->glyph->advance.x + 32) >> 6);
}

// Draws one character into a zeroed width x height cell, one coverage byte per pixel. False means
// the glyph could not be loaded. True may still come with a blank cell, and a 0 x 0 cell serves to
// get the advance alone.
bool Cy_VGSystemFont::Render(uint32_t codePoint, int32_t width, int32_t height, int32_t descentRows,
                             std::vector<uint8_t>& cell, int32_t& advance) const
{
    cell.assign(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), 0);
    advance = 0;
    auto* ftFace = static_cast<FT_Face>(face);
    const FT_UInt index = FT_Get_Char_Index(ftFace, codePoint);
    if (FT_Load_Glyph(ftFace, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0)
        return false;
    FT_GlyphSlot slot = ftFace->glyph;
    // Only outlines can be reshaped; an embedded bitmap is drawn as it is.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (embolden)
            FT_GlyphSlot_Embolden(slot);
        if (oblique)
            FT_GlyphSlot_Oblique(slot);
    }
    // Taken after emboldening and before rasterising, so a glyph that fails to rasterise still
    // moves the pen. Adding 32 rounds to the nearest pixel.
    advance = int32_t((slot->advance.x + 32) >> 6);
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return true;
    const FT_Bitmap& bitmap = slot->bitmap;
    // Other pixel formats, such as colour bitmaps, leave the cell blank and keep the advance.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return true;
    // bitmap_top counts rows upwards from the baseline. With height 20, descent 4 and bitmap_top
    // 12, the baseline is row 16 and the bitmap starts at row 4.
    const int32_t baseline = height - descentRows;
    const int32_t top = baseline - slot->bitmap_top;
    for (int32_t row = 0; row < int32_t(bitmap.rows); ++row) {
        const int32_t y = top + row;
        // Ink outside the cell is clipped, as accents or slanted strokes can reach past it.
        if (y < 0 || y >= height)
            continue;
        const unsigned char* source = bitmap.buffer + int64_t(row) * bitmap.pitch;
        for (int32_t column = 0; column < int32_t(bitmap.width); ++column) {
            const int32_t x = slot->bitmap_left + column;
            if (x < 0 || x >= width)
                continue;
            // Mono bitmaps pack eight pixels a byte, leftmost in the highest bit: column 10 is
            // byte 1 shifted right by 5. A set bit becomes full coverage, 255.
            const uint8_t cover = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY
                                      ? source[column]
                                      : ((source[column >> 3] >> (7 - (column & 7))) & 1) * 255;
            cell[size_t(y) * size_t(width) + size_t(x)] = cover;
        }
    }
    return true;
}

}  // namespace lumrt
