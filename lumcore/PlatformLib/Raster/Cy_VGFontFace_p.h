// What a font face keeps of FreeType and fontconfig, for the face's own
// code, the rasteriser's text shaping and the tests that compare glyphs with
// another renderer over the same face.
#pragma once

#include "lumcore/PlatformLib/Raster/Cy_VGFontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

// One font file opened at the face's size.
struct Cy_VGSizedFont {
    FT_Face face = nullptr;
    bool embolden = false;  // bold asked for, the file is not
    bool oblique = false;   // italic asked for, the file is upright
};

struct Cy_VGGlyphEntry {
    Cy_VGGlyph glyph;
    std::unique_ptr<uint8_t[]> bits;
    bool present = false;  // false: no font has the character
};

struct Cy_VGFontFaceData {
    Cy_VGSizedFont primary;
    int32_t em = 0;            // em in pixels (nominal request)
    int32_t cellHeight = 0;    // when above 0, the request is for this cell height instead

    // Fallback fonts, opened on first need: the fonts of the face list by
    // index, then fontconfig's sorted set; each file is opened once.
    std::vector<Cy_VGSizedFont*> listFonts;
    bool listOpened = false;
    FcFontSet* sortedSet = nullptr;
    bool sortedSearched = false;
    std::map<std::string, std::unique_ptr<Cy_VGSizedFont>> openFiles;

    std::unordered_map<uint32_t, Cy_VGGlyphEntry> glyphs;

    ~Cy_VGFontFaceData();
};

// The font a character is drawn from: the face's own font when it has the
// character, else the first fallback that does; null when none has it.
// Takes the glyph lock exclusively from the caller.
const Cy_VGSizedFont* Cy_VGFindFontForChar(Cy_VGFontFace& face, uint32_t codePoint);

// Renders glyph index of a sized font into a glyph record; false when
// FreeType cannot load it. Callers hold the glyph lock exclusively.
bool Cy_VGRenderFontGlyph(const Cy_VGSizedFont& font, uint32_t glyphIndex, bool antialias, Cy_VGGlyphEntry& out);

// The process-wide glyph lock (shared to read glyph tables).
std::shared_mutex& Cy_VGGlyphLock();
