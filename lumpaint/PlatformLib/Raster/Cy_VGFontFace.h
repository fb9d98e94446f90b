// Font faces and their glyphs: the process-wide cache of faces keyed by
// font description, each face's metrics and its table of rendered glyphs.
// A face is a FreeType face chosen through fontconfig; a glyph is the
// character's 8-bit coverage bitmap (anti-aliased with style bit 16, else
// one level per bit) with its metrics. A character the face lacks is looked
// for in the further names of the face list, then in fontconfig's sorted
// set of fonts for the face.
//
// Locks, in the order they are taken:
//   1. the font-cache lock: shared to look a description up, exclusive to
//      insert a face or destroy the cache;
//   2. the glyph lock: shared to look a glyph up, exclusive to render one
//      and insert it into a face's table;
//   3. the library lock, inside either, around opening and closing faces.
// Faces and glyphs never move once inserted, so pointers handed out stay
// valid until the cache is destroyed when the library is unloaded. Found
// again, a description is answered from a small table of recent faces, and
// a glyph from per-face tables of earlier lookups, without taking a lock.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <memory>

// A rendered character. The bitmap holds one coverage byte per pixel, rows
// top to bottom, each row padded to a multiple of 4 bytes; it is null when
// the glyph has no pixels (or too many to keep, see Cy_VGFontFace).
struct Cy_VGGlyph {
    uint32_t blackBoxX = 0;
    uint32_t blackBoxY = 0;
    int32_t originX = 0;  // left bearing from the pen
    int32_t originY = 0;  // top of the bitmap above the baseline
    int16_t advanceX = 0;
    int16_t advanceY = 0;
    uint8_t* bitmap = nullptr;  // owned by the face's glyph table

    int32_t Stride() const { return int32_t((blackBoxX + 3) & ~3u); }
};

struct Cy_VGFontFaceData;

class Cy_VGFontFace {
public:
    // A glyph bitmap larger than this many bytes is not kept: the glyph
    // still measures and advances but draws nothing.
    static constexpr int64_t kMaxGlyphBytes = int64_t(4) << 20;
    // Em sizes are held to this many pixels.
    static constexpr int32_t kMaxEmPixels = 16384;

    // The cached face of a description, opened on first use; a face whose
    // font could not be opened is returned too (zero metrics, no glyphs).
    // Null only when memory runs out.
    static Cy_VGFontFace* Find(const Cy_VGFontInfo& info);

    // The character height a size stands for: -(size × dpi / 72) rounded
    // for a size in points, the size itself otherwise.
    static int32_t GdiHeight(int32_t size);
    // Vertical resolution of the screen, 96 until the window layer says
    // otherwise. Faces opened before a change keep their size.
    static void SetLogPixelsY(int32_t dpi);
    static int32_t GetLogPixelsY();

    // The glyph of a character (a UTF-16 unit, or a surrogate pair packed
    // as (lead << 16) | trail), rendered on first use; null when no font of
    // the face's list or fallback set has it. A tab no font maps is a
    // space.
    const Cy_VGGlyph* GetGlyph(uint32_t character);

    // The list name at index (an empty text past the end); the whole name
    // when it holds no comma after its first character.
    Cy_XString GetFaceName(int index) const;

    bool IsOpen() const;
    // The em the font was opened at, in pixels; 0 when not open.
    int32_t EmPixels() const;

    Cy_VGFontInfo info;
    int32_t height = 0;
    int32_t ascent = 0;
    int32_t descent = 0;

    // For the rasteriser's shaping and the tests: the face's own data.
    Cy_VGFontFaceData* Data() const { return data_.get(); }

    explicit Cy_VGFontFace(const Cy_VGFontInfo& description);
    ~Cy_VGFontFace();
    Cy_VGFontFace(const Cy_VGFontFace&) = delete;
    Cy_VGFontFace& operator=(const Cy_VGFontFace&) = delete;

private:
    bool Open();

    std::unique_ptr<Cy_VGFontFaceData> data_;
};

// Hash of a font description in the cache: the face name's bytes (and its
// terminating zero) folded by h × 33 + byte from 5381, plus (style << 4) |
// size, in 32-bit arithmetic.
uint32_t Cy_VGFontKeyHash(const Cy_VGFontInfo& info);
