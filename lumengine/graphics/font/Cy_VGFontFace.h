// Font faces and their glyph masks. A face is made once per font
// description and kept in one process-wide cache until FreeFontManager;
// each face renders a character once into an 8-bit coverage mask placed in
// a cell 1.3 x the widest advance wide and one line high, and keeps the
// record. A character the face's font lacks is taken from the next name of
// the face list that has it, else from the font fontconfig ranks first
// among those that have it.
//
// One lock, the font lock, guards the face cache, every glyph cache and
// the FreeType faces they render with. Faces and records are not counted:
// callers use them while the cache lives. The records of the first 256
// codes are also published in a table read without the lock: a record
// never moves or changes once made, so a reader that finds it there needs
// nothing more, and text in Latin scripts takes no lock per character.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/font/Cy_VGFontInfo.h"

#include <atomic>
#include <cstdint>
#include <unordered_map>

namespace lumrt {

struct Cy_VGSystemFont;

struct Cy_VGGlyph
{
    int32_t width = 0;   // ink box
    int32_t height = 0;
    int32_t left = 0;            // the ink box's first column in the cell
    int32_t baselineOffset = 0;  // rows from the ink box's top to the baseline
    int16_t advance = 0;
    int16_t reserved = 0;
    // width x height coverage bytes in rows (width + 3) & ~3 apart; null
    // when the box is empty.
    uint8_t* mask = nullptr;
};

class LUMRT_API Cy_VGFontFace
{
public:
    // Null when the first name of the list is empty. A face whose font
    // cannot be made stays cached without one (GetGlyph then gives null).
    static Cy_VGFontFace* GetFontFace(const Cy_VGFontInfo& info);
    // Destroys every face; also run when the library unloads.
    static void FreeFontManager();

    // Scaled faces are made no larger than this line height (and no
    // smaller than the face's own): past it, masks would cost megabytes a
    // glyph, and the capped face's masks are enlarged on drawing instead.
    static constexpr int32_t kMaxScaledHeight = 1024;
    // A glyph whose cell would take more bytes than this (a face far past
    // any the painter makes) keeps its advance and has no mask.
    static constexpr int64_t kMaxCellBytes = int64_t(8) << 20;

    // The face of the same names and flags at height x scale for scale
    // above 1 (rounded half away from zero, capped at kMaxScaledHeight);
    // this face when the height stays or no such face can be had.
    Cy_VGFontFace* GetScaledFace(double scale);

    // The record of one UTF-16 unit, or of a surrogate pair packed as high
    // << 16 | low; null when the face has no font.
    const Cy_VGGlyph* GetGlyph(uint32_t code);

    const Cy_VGFontInfo& GetFontInfo() const { return m_info; }
    int32_t GetHeight() const { return m_height; }
    int32_t GetAscent() const { return m_ascent; }
    int32_t GetDescent() const { return m_descent; }
    int32_t GetMaxCharWidth() const { return m_maxCharWidth; }
    bool HasFont() const { return m_font != nullptr; }

    Cy_VGFontFace(const Cy_VGFontFace&) = delete;
    Cy_VGFontFace& operator=(const Cy_VGFontFace&) = delete;

private:
    struct Metrics
    {
        int32_t height, ascent, descent, maxCharWidth;
    };

    explicit Cy_VGFontFace(const Cy_VGFontInfo& info);
    ~Cy_VGFontFace();

    // All under the font lock.
    bool CreateFontHandle();
    Cy_VGSystemFont* FindLinkedFont(uint32_t codePoint, bool& owned);
    const Cy_VGGlyph* RenderGlyph(uint32_t code);
    Metrics GetMetrics() const { return {m_height, m_ascent, m_descent, m_maxCharWidth}; }

    Cy_VGFontInfo m_info;
    int32_t m_height = 0;
    int32_t m_ascent = 0;
    int32_t m_descent = 0;
    int32_t m_maxCharWidth = 0;
    std::unordered_map<uint32_t, Cy_VGGlyph> m_glyphs;
    // Records of m_glyphs for codes below kDirectCodes, once made.
    static constexpr uint32_t kDirectCodes = 256;
    std::atomic<const Cy_VGGlyph*> m_direct[kDirectCodes] = {};
    Cy_VGSystemFont* m_font = nullptr;
    // fontconfig's fallback list for this face, made on first need.
    void* m_fallback = nullptr;
};

}  // namespace lumrt
