// Cy_VGGlyphLine: one line of engine text laid out once, each glyph with its
// place from the pen and its advance, and the sum of the advances. A painter
// that aligns a line measures it by this layout and draws these same glyphs
// (Cy_VGRasterizer::DrawGlyphLine), so the characters are decoded and their
// glyphs looked up once per line. A short line (the common label or cell
// text) lives in the object itself, with no allocation.
#pragma once

#include <cstdint>
#include <vector>

class Cy_VGFontFace;
struct Cy_VGGlyph;

// Left without initialisers, so a line's inline glyphs cost nothing until
// they are laid out.
struct Cy_VGLineGlyph {
    const Cy_VGGlyph* glyph;  // null: a shaped glyph that only advances
    int32_t dx;               // right of the pen
    int32_t dy;               // above the baseline
    int32_t advanceX;
    int32_t advanceY;
};

class Cy_VGGlyphLine {
public:
    Cy_VGGlyphLine() = default;
    Cy_VGGlyphLine(const Cy_VGGlyphLine&) = delete;
    Cy_VGGlyphLine& operator=(const Cy_VGGlyphLine&) = delete;

    // Lays out length bytes of text with the face, as the rasteriser's
    // DrawText places them (characters without a glyph take no place).
    // False, leaving the line empty, for no face or when memory runs out.
    bool LayOut(Cy_VGFontFace* face, const char* text, int32_t length);

    Cy_VGFontFace* Face() const { return face_; }
    // The sum of the advances.
    int64_t Width() const { return width_; }
    int32_t Count() const { return count_; }
    const Cy_VGLineGlyph* Glyphs() const { return more_.empty() ? inline_ : more_.data(); }

    // For the layout: appends one glyph (may throw std::bad_alloc).
    void Add(const Cy_VGGlyph* glyph, int32_t dx, int32_t dy, int32_t advanceX, int32_t advanceY)
    {
        if (count_ >= kInlineGlyphs) {
            AddBeyondInline(glyph, dx, dy, advanceX, advanceY);
            return;
        }
        inline_[count_++] = Cy_VGLineGlyph{glyph, dx, dy, advanceX, advanceY};
        width_ += advanceX;
    }

private:
    static constexpr int32_t kInlineGlyphs = 48;

    void AddBeyondInline(const Cy_VGGlyph* glyph, int32_t dx, int32_t dy, int32_t advanceX, int32_t advanceY);

    Cy_VGLineGlyph inline_[kInlineGlyphs];
    std::vector<Cy_VGLineGlyph> more_;  // the whole line once it outgrows inline_
    int32_t count_ = 0;
    int64_t width_ = 0;
    Cy_VGFontFace* face_ = nullptr;
};
