// Text through the rasteriser context: the glyphs of a line laid out from
// the pen (one per character, shaped runs where the script needs them),
// drawn as coverage masks, and the line's measure.
#include "lumcore/PlatformLib/Raster/Cy_VGRasterizer.h"

#include "PlatformLib/Raster/Cy_VGFontFace_p.h"
#include "PlatformLib/Raster/Cy_VGTextUnits_p.h"
#include "lumcore/PlatformLib/Raster/Cy_VGFontFace.h"

#include <algorithm>
#include <climits>
#include <new>
#include <vector>

namespace {

uint32_t CodePointOf(uint32_t code)
{
    return code > 0xFFFF ? 0x10000 + (((code >> 16) - 0xD800) << 10) + ((code & 0xFFFF) - 0xDC00) : code;
}

// Calls place(glyph or null, dx, dy, advance x, advance y) for each glyph of
// the line in drawing order.
template <typename Place>
void LayOut(Cy_VGFontFace& face, const char* text, int32_t length, Place place)
{
    std::vector<uint32_t> run;
    std::vector<Cy_VGPlacedGlyph> shaped;
    for (int32_t pos = 0; pos < length;) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead < 0x80 && (pos + 1 == length || static_cast<unsigned char>(text[pos + 1]) < 0x80)) {
            // ASCII before ASCII or the end: no shaping, no mark to join.
            if (const Cy_VGGlyph* g = face.GetGlyph(lead))
                place(g, 0, 0, g->advanceX, g->advanceY);
            ++pos;
            continue;
        }
        const Cy_VGTextChar c = Cy_VGNextChar(text, pos, length);
        const uint32_t cp = CodePointOf(c.code);
        bool shape = Cy_VGNeedsShaping(cp);
        if (!shape && pos + c.bytes < length) {
            // A base letter followed by a combining mark is shaped with it.
            const Cy_VGTextChar next = Cy_VGNextChar(text, pos + c.bytes, length);
            shape = Cy_VGIsMark(CodePointOf(next.code));
        }
        if (!shape) {
            if (const Cy_VGGlyph* g = face.GetGlyph(c.code))
                place(g, 0, 0, g->advanceX, g->advanceY);
            pos += c.bytes;
            continue;
        }
        run.clear();
        shaped.clear();
        const int32_t start = pos;
        run.push_back(cp);
        pos += c.bytes;
        while (pos < length) {
            const Cy_VGTextChar next = Cy_VGNextChar(text, pos, length);
            const uint32_t ncp = CodePointOf(next.code);
            if (!Cy_VGNeedsShaping(ncp))
                break;
            run.push_back(ncp);
            pos += next.bytes;
        }
        if (Cy_VGShapeRun(face, run.data(), int32_t(run.size()), shaped)) {
            for (const Cy_VGPlacedGlyph& g : shaped)
                place(g.glyph, g.dx, g.dy, g.advance, 0);
            continue;
        }
        // No font shapes the run: its characters one by one.
        for (int32_t p = start; p < pos;) {
            const Cy_VGTextChar one = Cy_VGNextChar(text, p, pos);
            if (const Cy_VGGlyph* g = face.GetGlyph(one.code))
                place(g, 0, 0, g->advanceX, g->advanceY);
            p += one.bytes;
        }
    }
}

int32_t Clamp32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// A whole-pixel rectangle through the matrix, in one colour.
void FillBar(Cy_VGRasterizer& c, int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour)
{
    if (left >= right || top >= bottom)
        return;
    if (c.matrix.kind <= Cy_VGTransform::kTranslate) {
        const int32_t dx = int32_t(c.matrix.tx), dy = int32_t(c.matrix.ty);
        c.rectSource.SetRect(left + dx, top + dy, right + dx, bottom + dy);
        c.FillBands(&c.rectSource, &colour, nullptr);
        return;
    }
    c.cellRasterizer.AddVertex(left, top, Cy_VGPathRenderer::kMoveTo);
    c.cellRasterizer.AddVertex(right, top, 2);
    c.cellRasterizer.AddVertex(right, bottom, 2);
    c.cellRasterizer.AddVertex(left, bottom, 2);
    c.cellRasterizer.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
    c.FillBands(&c.cellRasterizer, &colour, nullptr);
}

// Fills rows [a, b) or [b, a) over the columns.
void FillBarRows(Cy_VGRasterizer& c, int32_t left, int32_t right, int32_t a, int32_t b, uint32_t colour)
{
    FillBar(c, left, std::min(a, b), right, std::max(a, b), colour);
}

}  // namespace

void Cy_VGRasterizer::DrawText(Cy_VGFontFace* face, int32_t x, int32_t y, const char* text, int32_t length,
                               uint32_t colour, Cy_VGColorSource* source)
{
    DrawGlyphRun(face, x, y, text, length, INT64_MAX, colour, source);
}

void Cy_VGRasterizer::DrawGlyphRun(Cy_VGFontFace* face, int32_t x, int32_t y, const char* text, int32_t length,
                                   int64_t limit, uint32_t colour, Cy_VGColorSource* source)
{
    if (!face || !text || length <= 0 || Cy_VGOpacity == 0)
        return;
    const uint32_t style = face->info.style;
    // Bar thickness from the description's size; at least one row.
    int32_t t = face->info.size / 20 + 1;
    if (t == 0)
        t = 1;
    const int32_t base = y + face->descent;
    const int32_t middle = base - face->height / 2;
    // In one colour at whole pixels, glyph rows are blended straight into
    // the target; a colour source or any other matrix takes the mask
    // renderer.
    int64_t offsetX = 0, offsetY = 0;
    const bool direct = !source && WholePixelOffset(offsetX, offsetY);
    int64_t penX = x, penY = y;
    try {
        bool stopped = false;
        LayOut(*face, text, length, [&](const Cy_VGGlyph* g, int32_t dx, int32_t dy, int32_t ax, int32_t ay) {
            // The run ends before the first glyph that would pass the limit.
            stopped = stopped || penX + ax > limit;
            if (stopped)
                return;
            const int32_t px = int32_t(penX), py = int32_t(penY);
            if (g && g->bitmap && direct) {
                const int64_t left = int64_t(px) + dx + g->originX + offsetX;
                const int64_t top = int64_t(py) - dy - g->originY + offsetY;
                const Cy_VGRect box{Clamp32(left), Clamp32(top), Clamp32(left + int64_t(g->blackBoxX)),
                                    Clamp32(top + int64_t(g->blackBoxY))};
                FillMaskWithColor(g->bitmap, g->Stride(), box, nullptr, colour);
            } else if (g && g->bitmap) {
                maskSource.SetMask(px + dx + g->originX, py - dy - g->originY, int32_t(g->blackBoxX),
                                   int32_t(g->blackBoxY), nullptr, g->bitmap);
                FillBands(&maskSource, &colour, source);
            }
            if (style & Cy_VGFontInfo::kUnderline)
                FillBarRows(*this, px, px + ax, base - t, base, colour);
            if (style & Cy_VGFontInfo::kStrikeout)
                FillBarRows(*this, px, px + ax, middle - t, middle, colour);
            penX += ax;
            penY += ay;
        });
    } catch (const std::bad_alloc&) {
        // The rest of the line is not drawn.
    }
}

int32_t Cy_VGRasterizer::MeasureText(Cy_VGFontFace* face, const char* text, int32_t length, Cy_VGRect* out)
{
    if (!face || !text || length <= 0 || !out)
        return -1;
    int64_t width = 0;
    try {
        LayOut(*face, text, length,
               [&](const Cy_VGGlyph*, int32_t, int32_t, int32_t ax, int32_t) { width += ax; });
    } catch (const std::bad_alloc&) {
        return -1;
    }
    *out = Cy_VGRect{0, 0, int32_t(std::clamp<int64_t>(width, INT32_MIN, INT32_MAX)), face->height};
    const Cy_VGGlyph* g = face->GetGlyph(Cy_VGNextChar(text, 0, length).code);
    if (!g)
        return -1;
    return g->advanceX - g->originX - int32_t(g->blackBoxX);
}
