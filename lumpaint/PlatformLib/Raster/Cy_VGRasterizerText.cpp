// Text through the rasteriser context: the glyphs of a line laid out from
// the pen (one per character, shaped runs where the script needs them),
// drawn as coverage masks, the line's measure, and lines laid out once to
// be measured and then drawn.
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include "PlatformLib/Raster/Cy_VGFontFace_p.h"
#include "PlatformLib/Raster/Cy_VGTextUnits_p.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontFace.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGGlyphLine.h"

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
void LayOutGlyphs(Cy_VGFontFace& face, const char* text, int32_t length, Place place)
{
    std::vector<uint32_t> run;
    std::vector<Cy_VGPlacedGlyph> shaped;
    const Cy_VGFontFaceData* data = face.Data();
    for (int32_t pos = 0; pos < length;) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead < 0x80 && (pos + 1 == length || static_cast<unsigned char>(text[pos + 1]) < 0x80)) {
            // ASCII before ASCII or the end: no shaping, no mark to join.
            bool known = false;
            const Cy_VGGlyph* g = Cy_VGDirectGlyph(data, lead, known);
            if (!known)
                g = face.GetGlyph(lead);
            if (g)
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

// Draws glyphs one after another from a pen, the decisions that hold for
// the whole line made once: the style's bars, and whether glyphs are blended
// straight into the target. That road is taken in one colour at whole
// pixels with nothing but the clip box in the way (no permit bands, no clip
// region with rows, full opacity); each glyph is then cut to the visible
// box, computed here once, and only its visible rows reach the span
// routine, as the mask fill would leave them. Anything else goes through
// the mask fill or, for a colour source or another matrix, the mask
// renderer.
class GlyphPen {
public:
    GlyphPen(Cy_VGRasterizer& c, const Cy_VGFontFace& face, int32_t x, int32_t y, uint32_t colour,
             Cy_VGColorSource* source)
        : c_(c), colour_(colour), source_(source), style_(face.info.style), penX_(x), penY_(y)
    {
        // Bar thickness from the description's size; at least one row.
        thickness_ = face.info.size / 20 + 1;
        if (thickness_ == 0)
            thickness_ = 1;
        base_ = y + face.descent;
        middle_ = base_ - face.height / 2;
        bars_ = (style_ & (Cy_VGFontInfo::kUnderline | Cy_VGFontInfo::kStrikeout)) != 0;
        direct_ = !source && c.WholePixelOffset(offsetX_, offsetY_);
        const Cy_VGSurface& s = c.surface;
        straight_ = direct_ && Cy_VGOpacity == 255 && c.skipRegion.RectCount() == 0 &&
                    !(c.clipRegion && !c.clipRegion->noRows) && s.pixels && s.width > 0 && s.height > 0;
        if (straight_) {
            left_ = std::max({c.clipBox.left, c.bound.left, 0});
            top_ = std::max({c.clipBox.top, c.bound.top, 0});
            right_ = std::min({c.clipBox.right, c.bound.right, s.width});
            bottom_ = std::min({c.clipBox.bottom, c.bound.bottom, s.height});
            // A clear colour changes no pixel (the bars still take their road).
            if ((colour >> 24) == 0)
                right_ = left_;
        }
    }

    int64_t PenX() const { return penX_; }

    void Place(const Cy_VGGlyph* g, int32_t dx, int32_t dy, int32_t ax, int32_t ay)
    {
        const int32_t px = int32_t(penX_), py = int32_t(penY_);
        if (g && g->bitmap) {
            const int64_t left = int64_t(px) + dx + g->originX, top = int64_t(py) - dy - g->originY;
            if (straight_) {
                Blend(*g, left + offsetX_, top + offsetY_);
            } else if (direct_) {
                const Cy_VGRect box{Clamp32(left + offsetX_), Clamp32(top + offsetY_),
                                    Clamp32(left + offsetX_ + int64_t(g->blackBoxX)),
                                    Clamp32(top + offsetY_ + int64_t(g->blackBoxY))};
                c_.FillMaskWithColor(g->bitmap, g->Stride(), box, nullptr, colour_);
            } else {
                c_.maskSource.SetMask(int32_t(left), int32_t(top), int32_t(g->blackBoxX), int32_t(g->blackBoxY),
                                      nullptr, g->bitmap);
                c_.FillBands(&c_.maskSource, &colour_, source_);
            }
        }
        if (bars_)
            Bars(px, ax);
        penX_ += ax;
        penY_ += ay;
    }

private:
    // The glyph with its top-left pixel at (left, top) on the target, cut
    // to the visible box (in 64 bits, so no position needs clamping), its
    // visible rows as they are.
    void Blend(const Cy_VGGlyph& g, int64_t left, int64_t top)
    {
        const int64_t x0 = std::max<int64_t>(left, left_), x1 = std::min<int64_t>(left + g.blackBoxX, right_);
        const int64_t y0 = std::max<int64_t>(top, top_), y1 = std::min<int64_t>(top + g.blackBoxY, bottom_);
        if (x0 >= x1 || y0 >= y1)
            return;
        Cy_VGSurface& s = c_.surface;
        const int32_t stride = g.Stride();
        uint32_t* dst = s.pixels + y0 * s.width + x0;
        const uint8_t* bytes = g.bitmap + (y0 - top) * stride + (x0 - left);
        const int count = int(x1 - x0), rows = int(y1 - y0);
        if (s.BlendColorMaskRows) {
            s.BlendColorMaskRows(dst, s.width, count, rows, int(s.width - x0), &colour_, bytes, stride);
            return;
        }
        for (int y = 0; y < rows; ++y, dst += s.width, bytes += stride)
            s.BlendColorMask(dst, count, &colour_, bytes);
    }

    void Bars(int32_t px, int32_t ax)
    {
        if (style_ & Cy_VGFontInfo::kUnderline)
            FillBarRows(c_, px, px + ax, base_ - thickness_, base_, colour_);
        if (style_ & Cy_VGFontInfo::kStrikeout)
            FillBarRows(c_, px, px + ax, middle_ - thickness_, middle_, colour_);
    }

    Cy_VGRasterizer& c_;
    uint32_t colour_;
    Cy_VGColorSource* source_;
    uint32_t style_;
    int32_t thickness_ = 1, base_ = 0, middle_ = 0;
    bool bars_ = false, direct_ = false, straight_ = false;
    int64_t offsetX_ = 0, offsetY_ = 0;
    int32_t left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;  // the visible box of the straight road
    int64_t penX_, penY_;
};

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
    GlyphPen pen(*this, *face, x, y, colour, source);
    try {
        bool stopped = false;
        LayOutGlyphs(*face, text, length, [&](const Cy_VGGlyph* g, int32_t dx, int32_t dy, int32_t ax, int32_t ay) {
            // The run ends before the first glyph that would pass the limit.
            stopped = stopped || pen.PenX() + ax > limit;
            if (!stopped)
                pen.Place(g, dx, dy, ax, ay);
        });
    } catch (const std::bad_alloc&) {
        // The rest of the line is not drawn.
    }
}

void Cy_VGRasterizer::DrawGlyphLine(const Cy_VGGlyphLine& line, int32_t x, int32_t y, uint32_t colour,
                                    Cy_VGColorSource* source)
{
    if (!line.Face() || line.Count() == 0 || Cy_VGOpacity == 0)
        return;
    GlyphPen pen(*this, *line.Face(), x, y, colour, source);
    const Cy_VGLineGlyph* glyphs = line.Glyphs();
    for (int32_t i = 0; i < line.Count(); ++i)
        pen.Place(glyphs[i].glyph, glyphs[i].dx, glyphs[i].dy, glyphs[i].advanceX, glyphs[i].advanceY);
}

void Cy_VGGlyphLine::AddBeyondInline(const Cy_VGGlyph* glyph, int32_t dx, int32_t dy, int32_t advanceX,
                                     int32_t advanceY)
{
    if (more_.empty())
        more_.assign(inline_, inline_ + kInlineGlyphs);
    more_.push_back(Cy_VGLineGlyph{glyph, dx, dy, advanceX, advanceY});
    ++count_;
    width_ += advanceX;
}

bool Cy_VGGlyphLine::LayOut(Cy_VGFontFace* face, const char* text, int32_t length)
{
    count_ = 0;
    width_ = 0;
    more_.clear();
    face_ = face;
    if (!face)
        return false;
    if (!text || length <= 0)
        return true;
    try {
        LayOutGlyphs(*face, text, length, [this](const Cy_VGGlyph* g, int32_t dx, int32_t dy, int32_t ax, int32_t ay) {
            Add(g, dx, dy, ax, ay);
        });
    } catch (const std::bad_alloc&) {
        count_ = 0;
        width_ = 0;
        more_.clear();
        return false;
    }
    return true;
}

int32_t Cy_VGRasterizer::MeasureText(Cy_VGFontFace* face, const char* text, int32_t length, Cy_VGRect* out)
{
    if (!face || !text || length <= 0 || !out)
        return -1;
    int64_t width = 0;
    try {
        LayOutGlyphs(*face, text, length,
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
