// The placeholder picture of the plug-in window.
//
// The text is laid out as the system's text call does with baseline and
// centre alignment: the pen starts half the text's advance left of the
// inner rectangle's centre, on a baseline through the centre's row.
#include "Cy_NPPlaceholder.h"

#include "lumengine/graphics/font/Cy_VGFontFace.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace lumrt {

namespace {

Cy_VGFontFace* PlaceholderFace()
{
    Cy_VGFontInfo info;
    info.face = Cy_XString(u"Arial,DejaVu Sans");
    info.height = -13;
    return Cy_VGFontFace::GetFontFace(info);
}

void Fill(uint8_t* bgra, int width, int left, int top, int right, int bottom, uint8_t value)
{
    for (int y = top; y < bottom; ++y)
        std::fill(bgra + (static_cast<size_t>(y) * width + left) * 4, bgra + (static_cast<size_t>(y) * width + right) * 4,
                  value);
}

}  // namespace

void DrawPlaceholder(uint8_t* bgra, int width, int height, const char16_t* text)
{
    if (width <= 0 || height <= 0)
        return;
    Fill(bgra, width, 0, 0, width, height, 0x00);
    for (size_t i = 3; i < static_cast<size_t>(width) * height * 4; i += 4)
        bgra[i] = 0xFF;
    if (width <= 2 || height <= 2)
        return;
    Fill(bgra, width, 1, 1, width - 1, height - 1, 0xFF);
    Cy_VGFontFace* face = PlaceholderFace();
    if (!face || !face->HasFont())
        return;
    int advance = 0;
    for (const char16_t* p = text; *p; ++p)
        if (const Cy_VGGlyph* glyph = face->GetGlyph(*p))
            advance += glyph->advance;
    // Inside the frame only.
    const int left = 1, top = 1, right = width - 1, bottom = height - 1;
    int pen = (left + right) / 2 - advance / 2;
    const int baseline = (top + bottom) / 2;
    for (const char16_t* p = text; *p; ++p) {
        const Cy_VGGlyph* glyph = face->GetGlyph(*p);
        if (!glyph)
            continue;
        const int stride = (glyph->width + 3) & ~3;
        for (int gy = 0; glyph->mask && gy < glyph->height; ++gy) {
            const int y = baseline - glyph->baselineOffset + gy;
            if (y < top || y >= bottom)
                continue;
            for (int gx = 0; gx < glyph->width; ++gx) {
                const int x = pen + glyph->left + gx;
                const uint8_t cover = glyph->mask[gy * stride + gx];
                if (x < left || x >= right || !cover)
                    continue;
                uint8_t* pixel = bgra + (static_cast<size_t>(y) * width + x) * 4;
                for (int c = 0; c < 3; ++c)
                    pixel[c] = static_cast<uint8_t>(pixel[c] * (255 - cover) / 255);
            }
        }
        pen += glyph->advance;
    }
}

bool PaintPlaceholder(HWND hwnd, const char16_t* text)
{
    RECT client{};
    if (!GetClientRect(hwnd, &client) || client.right <= 0 || client.bottom <= 0)
        return false;
    std::vector<uint8_t> pixels(static_cast<size_t>(client.right) * client.bottom * 4);
    DrawPlaceholder(pixels.data(), client.right, client.bottom, text);
    return plat::PresentWindow(hwnd, client, pixels.data(), client.right * 4, client.right, client.bottom, false);
}

}  // namespace lumrt
