// The placeholder: the current pen (black, one pixel) and brush (white)
// of a fresh device context, the text at the centre with its baseline
// there, everything clipped to the bounds. The glyphs are the engine's
// font faces' coverage masks, laid on the white in black.
#include "Cy_AxPlaceholder.h"

#include "lumengine/graphics/font/Cy_VGFontFace.h"
#include "lumengine/graphics/font/Cy_VGFontInfo.h"

#include <algorithm>

namespace lumrt {

namespace {

constexpr uint32_t kInk = 0xFF000000u;
constexpr uint32_t kGround = 0xFFFFFFFFu;

Cy_VGFontFace* PlaceholderFace()
{
    Cy_VGFontInfo font;
    (void)font.face.Set(u"Arial");
    font.height = Cy_VGFontInfo::GetFontHeight(10);
    font.flags = Cy_VGFontInfo::kSmooth;
    return Cy_VGFontFace::GetFontFace(font);
}

// The pixels a paint may touch: the bounds cut to the image.
struct Canvas {
    uint32_t* pixels;
    int width;
    RECT box;

    void Put(int x, int y, uint32_t pixel) const
    {
        if (x >= box.left && x < box.right && y >= box.top && y < box.bottom)
            pixels[size_t(y) * size_t(width) + size_t(x)] = pixel;
    }
    // Black laid over what is there with the coverage as its opacity.
    void Ink(int x, int y, uint8_t coverage) const
    {
        if (x < box.left || x >= box.right || y < box.top || y >= box.bottom || coverage == 0)
            return;
        uint32_t& pixel = pixels[size_t(y) * size_t(width) + size_t(x)];
        uint32_t out = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t channel = (pixel >> shift) & 0xFFu;
            out |= (channel * (255u - coverage) / 255u) << shift;
        }
        pixel = out;
    }
};

int TextWidth(Cy_VGFontFace* face, const char16_t* text)
{
    int width = 0;
    for (const char16_t* unit = text; *unit; ++unit)
        if (const Cy_VGGlyph* glyph = face->GetGlyph(*unit))
            width += glyph->advance;
    return width;
}

void DrawText(const Canvas& canvas, Cy_VGFontFace* face, int x, int baseline, const char16_t* text)
{
    for (const char16_t* unit = text; *unit; ++unit) {
        const Cy_VGGlyph* glyph = face->GetGlyph(*unit);
        if (!glyph)
            continue;
        if (glyph->mask) {
            const int rowBytes = (glyph->width + 3) & ~3;
            const int top = baseline - glyph->baselineOffset;
            for (int row = 0; row < glyph->height; ++row)
                for (int column = 0; column < glyph->width; ++column)
                    canvas.Ink(x + glyph->left + column, top + row, glyph->mask[row * rowBytes + column]);
        }
        x += glyph->advance;
    }
}

}  // namespace

void CyAxPaintPlaceholder(uint32_t* pixels, int width, int height, const RECT& bounds)
{
    if (!pixels || width <= 0 || height <= 0)
        return;
    const Canvas canvas {pixels, width,
                         RECT {std::max<LONG>(bounds.left, 0), std::max<LONG>(bounds.top, 0),
                               std::min<LONG>(bounds.right, width), std::min<LONG>(bounds.bottom, height)}};
    if (canvas.box.right <= canvas.box.left || canvas.box.bottom <= canvas.box.top)
        return;
    // The rectangle: the brush inside, the pen on its edge pixels.
    for (int y = bounds.top; y < bounds.bottom; ++y)
        for (int x = bounds.left; x < bounds.right; ++x) {
            const bool edge = x == bounds.left || x == bounds.right - 1 || y == bounds.top || y == bounds.bottom - 1;
            if (y >= canvas.box.top && y < canvas.box.bottom && x >= canvas.box.left && x < canvas.box.right)
                canvas.Put(x, y, edge ? kInk : kGround);
        }
    Cy_VGFontFace* face = PlaceholderFace();
    if (!face || !face->HasFont())
        return;
    const int centreX = int((bounds.left + bounds.right) / 2), centreY = int((bounds.top + bounds.bottom) / 2);
    DrawText(canvas, face, centreX - TextWidth(face, kAxPlaceholderText) / 2, centreY, kAxPlaceholderText);
}

}  // namespace lumrt
