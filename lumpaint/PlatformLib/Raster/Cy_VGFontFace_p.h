// What a font face keeps of FreeType and fontconfig, for the face's own
// code, the rasteriser's text shaping and the tests that compare glyphs with
// another renderer over the same face.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGFontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

// One font file opened at one size. Sized fonts are shared by every face
// that needs that file at that size and style, and live until the library
// is unloaded; FreeType is only used on them under the glyph lock (or the
// font-cache lock while a face opens).
struct Cy_VGSizedFont {
    FT_Face face = nullptr;
    bool embolden = false;  // bold asked for, the file is not
    bool oblique = false;   // italic asked for, the file is upright
    hb_font_t* shaper = nullptr;  // made on the first run shaped with this font
};

struct Cy_VGGlyphEntry {
    Cy_VGGlyph glyph;
    std::unique_ptr<uint8_t[]> bits;
    bool present = false;  // false: no font has the character
};

struct Cy_VGFontFaceData {
    Cy_VGSizedFont* primary = nullptr;
    int32_t em = 0;            // em in pixels (nominal request)
    int32_t cellHeight = 0;    // when above 0, the request is for this cell height instead

    // Fallback fonts, opened on first need: the fonts of the face list by
    // index, then fontconfig's sorted set.
    std::vector<Cy_VGSizedFont*> listFonts;
    bool listOpened = false;
    FcFontSet* sortedSet = nullptr;
    bool sortedSearched = false;

    // Glyphs by character, and glyphs of shaped runs by font (its index in
    // shapingFonts) and glyph index: keys from 0xF0000000 up, beyond every
    // character code.
    std::unordered_map<uint32_t, Cy_VGGlyphEntry> glyphs;
    std::vector<Cy_VGSizedFont*> shapingFonts;

    // Entries read without the glyph lock: a table entry never moves or
    // changes once inserted, and a slot is only given an entry that is
    // complete.
    //   direct: the entry of each character below 256 once it has been
    //     looked up, by the character itself, so Latin text finds its
    //     glyphs without a compare or a call;
    //   recent: the entry last looked up for any other character in each
    //     of 256 slots (by the character's low byte), checked against the
    //     character.
    using GlyphNode = std::pair<const uint32_t, Cy_VGGlyphEntry>;
    static constexpr uint32_t kDirectGlyphs = 256;
    std::array<std::atomic<const Cy_VGGlyphEntry*>, kDirectGlyphs> direct{};
    std::array<std::atomic<const GlyphNode*>, 256> recent{};

    ~Cy_VGFontFaceData();
};

// The glyph of a character already looked up in the direct table, without
// the call: found is false when the character is not below 256 or has not
// been looked up yet (then GetGlyph answers); otherwise the glyph, null
// when no font has the character.
inline const Cy_VGGlyph* Cy_VGDirectGlyph(const Cy_VGFontFaceData* data, uint32_t character, bool& found)
{
    found = false;
    if (!data || character >= Cy_VGFontFaceData::kDirectGlyphs)
        return nullptr;
    const Cy_VGGlyphEntry* entry = data->direct[character].load(std::memory_order_acquire);
    if (!entry)
        return nullptr;
    found = true;
    return entry->present ? &entry->glyph : nullptr;
}

// The font a character is drawn from: the face's own font when it has the
// character, else the first fallback that does; null when none has it.
// Takes the glyph lock exclusively from the caller.
const Cy_VGSizedFont* Cy_VGFindFontForChar(Cy_VGFontFace& face, uint32_t codePoint);

// Renders glyph index of a sized font into a glyph record; false when
// FreeType cannot load it. Callers hold the glyph lock exclusively.
bool Cy_VGRenderFontGlyph(const Cy_VGSizedFont& font, uint32_t glyphIndex, bool antialias, Cy_VGGlyphEntry& out);

// The process-wide glyph lock (shared to read glyph tables).
std::shared_mutex& Cy_VGGlyphLock();

// Whether a character is drawn through the shaper: combining marks and the
// characters of scripts whose letters join, reorder or stack.
bool Cy_VGNeedsShaping(uint32_t codePoint);
bool Cy_VGIsMark(uint32_t codePoint);

// One glyph of a shaped run, placed relative to the pen.
struct Cy_VGPlacedGlyph {
    const Cy_VGGlyph* glyph = nullptr;
    int32_t dx = 0;  // right of the pen
    int32_t dy = 0;  // above the baseline
    int32_t advance = 0;
};

// Shapes a run of code points with the font that has its first character
// and appends its glyphs in visual order; false when no font has it. Takes
// the glyph lock itself.
bool Cy_VGShapeRun(Cy_VGFontFace& face, const uint32_t* codePoints, int32_t count,
                   std::vector<Cy_VGPlacedGlyph>& out);
