// The control node's decorations: the setters of background, border, focus
// border, shadow and dot matrix, and their painting. Shadow masks are
// shared between controls of the same shape, size, offsets and blur through
// a process-wide cache keyed by text, each entry counting its users.
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/platform/Cy_HandleMapT.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGServices.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace lumrt {

namespace {

// Stores a control's decorations and draws them through Cy_Painter. The setters take ownership of
// the records handed in, create the border or background record on first use, and mostly return 0
// for an unchanged value and 1 for a change. Border sides are normalised before they are compared
// or stored, and the painting relies on the widths worked out there. A shadow mask belongs either
// to a cache entry or to one node, and its cache key tells which, so masks must be taken and given
// back through SetShadowEffect and ReleaseShadowMask. ShadowLock guards the cache and its use
// counts.
bool SamePen(const Cy_Pen& a, const Cy_Pen& b)
{
    return a.style == b.style && a.colour == b.colour && a.width == b.width && a.lineJoin == b.lineJoin &&
           a.lineCap == b.lineCap;
}

bool SameSide(const tagCY_SG_BORDER_EACHSIDE_INFO* a, const tagCY_SG_BORDER_EACHSIDE_INFO* b)
{
    // Two missing sides are equal, a missing and a present one are not.
    if (!a || !b)
        return a == b;
    // The inner pen counts for style 2 alone, the one style that draws it. The inner width is left
    // out because NormalizeSide derives it from style and width.
    return a->style == b->style && a->width == b->width && SamePen(a->outerPen, b->outerPen) &&
           (a->style != 2 || SamePen(a->innerPen, b->innerPen));
}

// Stores side in slot unless it equals the stored one; 0 (side freed) then.
int ReplaceSide(tagCY_SG_BORDER_EACHSIDE_INFO*& slot, tagCY_SG_BORDER_EACHSIDE_INFO* side)
{
    // The stored side was normalised when it came in, so the new one must be too before they are
    // compared; otherwise a style 2 side of width 1, stored as style 1, would look different each
    // time.
    if (side)
        Cy_SGControlNode::NormalizeSide(*side);
    if (SameSide(slot, side)) {
        // The caller has given side away, so an equal one is freed here. It must therefore be a
        // separate object from the stored one.
        delete side;
        return 0;
    }
    delete slot;
    slot = side;
    return 1;
}

// Keeps the mask of drawn sides in step with the pointers: left 1, right 2, top 4, bottom 8. Left
// and top alone give 5, and a uniform side gives 15. Call it after each change to the sides, as
// PaintBorder hands the mask to the painter.
void RecomputeSides(tagCY_SG_BORDER_INFO& b)
{
    if (b.uniform && b.uniformSide) {
        b.sides = 15;
        return;
    }
    b.sides = (b.left ? 1 : 0) | (b.right ? 2 : 0) | (b.top ? 4 : 0) | (b.bottom ? 8 : 0);
}

// The entry owns the mask. Shadow records of several controls may point to it, and uses counts
// them.
struct ShadowEntry
{
    Cy_RawImage* mask = nullptr;
    int32_t uses = 0;
};

std::mutex& ShadowLock()
{
    static std::mutex lock;
    return lock;
}

// Hold ShadowLock for the lookup and for as long as an entry found in it is used.
Cy_TextMapT<ShadowEntry>& ShadowCache()
{
    static Cy_TextMapT<ShadowEntry> cache;
    return cache;
}

// Fills a w x h rectangle at (ox, oy) of an 8-bit mask, its flagged corners
// cut by an ellipse quarter of rx x ry (coverage from 4 x 4 samples).
void FillShape(Cy_RawImage& mask, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t rx, int32_t ry,
               int32_t corners)
{
    // Corner bits are top left 1, top right 2, bottom left 4 and bottom right 8, a different
    // layout from the side bits.
    const bool tl = corners & 1, tr = corners & 2, bl = corners & 4, br = corners & 8;
    rx = std::min(rx, ((tl && bl) || (tr && br)) ? w / 2 : w);
    ry = std::min(ry, ((tl && tr) || (bl && br)) ? h / 2 : h);
    // Without an extent on both axes there is no ellipse, so the corners become square. This also
    // keeps the divisions by rx and ry below from being reached with 0.
    if (rx <= 0 || ry <= 0)
        corners = 0;
    // The loops are clipped to the mask, since the shape may start at a negative place or run past
    // the edge. Pixels outside the shape are left as they were.
    for (int32_t y = std::max(0, oy); y < std::min(mask.height, oy + h); ++y) {
        uint8_t* row = mask.pixels + static_cast<size_t>(y) * static_cast<size_t>(mask.stride);
        for (int32_t x = std::max(0, ox); x < std::min(mask.width, ox + w); ++x) {
            const int32_t lx = x - ox, ly = y - oy;
            const bool left = lx < rx, right = lx >= w - rx, top = ly < ry, bottom = ly >= h - ry;
            const bool corner = corners && ((tl && left && top) || (tr && right && top) || (bl && left && bottom) ||
                                            (br && right && bottom));
            if (!corner) {
                row[x] = 255;
                continue;
            }
            // The centre of the corner's ellipse, in the rectangle's own coordinates: for w 10 and
            // rx 3 it is 3 on the left and 7 on the right.
            const double cx = left ? rx : w - rx, cy = top ? ry : h - ry;
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel, scaled so that the
                    // ellipse becomes the unit circle.
                    const double px = (lx + (sx + 0.5) / 4 - cx) / rx, py = (ly + (sy + 0.5) / 4 - cy) / ry;
                    inside += px * px + py * py <= 1.0;
                }
            // The 16 samples map to 0 to 255; 8 inside give 127, which smooths the curve.
            row[x] = static_cast<uint8_t>(inside * 255 / 16);
        }
    }
}

}  // namespace

// Brings a side into the form that the comparison and the painting expect, with inner width and
// pens derived from style and width. Style 2 is the double line; other styles have one line of the
// full width.
void Cy_SGControlNode::NormalizeSide(tagCY_SG_BORDER_EACHSIDE_INFO& side)
{
    if (side.style == 2) {
        if (side.innerPen.colour.Pixel() == 0)
            side.innerPen.colour = side.outerPen.colour;
        // A width below 2 has no room for two lines, so the side becomes a single solid one.
        if (side.width < 2) {
            side.style = 1;
            side.innerWidth = side.width;
            side.outerPen.width = side.width;
            side.outerPen.style = Cy_Pen::kStyleSolid;
            CySGRebuildPenDashes(side.outerPen);
            return;
        }
        // About a third for each line, the rest being the gap: width 3 gives 1 with a gap of 1,
        // width 6 gives 2 with a gap of 2, and width 2 gives two lines of 1 with no gap.
        side.innerWidth = (side.width + 1) / 3;
        side.outerPen.width = side.innerPen.width = side.innerWidth;
        side.outerPen.style = side.innerPen.style = Cy_Pen::kStyleSolid;
        CySGRebuildPenDashes(side.outerPen);
        CySGRebuildPenDashes(side.innerPen);
        return;
    }
    // With inner width equal to the full width, PaintBorder can ask any side for either width.
    side.innerWidth = side.width;
    side.outerPen.width = side.width;
    side.outerPen.style = side.style;
    CySGRebuildPenDashes(side.outerPen);
}

int Cy_SGControlNode::SetBorderType(int32_t type, int32_t corners, int32_t radiusX, int32_t radiusY)
{
    if (!m_border)
        m_border = new tagCY_SG_BORDER_INFO;
    tagCY_SG_BORDER_INFO& b = *m_border;
    if (b.type == type && b.corners == corners && b.radiusX == radiusX && b.radiusY == radiusY)
        return 0;
    b.type = type, b.corners = corners, b.radiusX = radiusX, b.radiusY = radiusY;
    return 1;
}

// Takes ownership of side and makes it the border for all four edges. Null removes the border.
int Cy_SGControlNode::SetBorder(tagCY_SG_BORDER_EACHSIDE_INFO* side)
{
    if (side)
        NormalizeSide(*side);
    if (!m_border)
        m_border = new tagCY_SG_BORDER_INFO;
    tagCY_SG_BORDER_INFO& b = *m_border;
    if (!side) {
        // No side removes the border, the uniform one too: only a border
        // that is already uniform and empty stays as it is.
        if (b.uniform && !b.uniformSide)
            return 0;
        for (auto** slot : {&b.uniformSide, &b.left, &b.top, &b.right, &b.bottom}) {
            delete *slot;
            *slot = nullptr;
        }
        b.uniform = 1;
        RecomputeSides(b);
        return 1;
    }
    // Compared only while the border is uniform: after a single side was set, the same uniform
    // side is a real change.
    if (b.uniform && SameSide(b.uniformSide, side)) {
        delete side;
        return 0;
    }
    // The uniform side replaces the four separate ones, so all five slots are emptied before it is
    // stored.
    for (auto** slot : {&b.uniformSide, &b.left, &b.top, &b.right, &b.bottom}) {
        delete *slot;
        *slot = nullptr;
    }
    b.uniformSide = side;
    b.uniform = 1;
    RecomputeSides(b);
    return 1;
}

namespace {

// The member pointer picks the slot, so the four setters share the ownership and comparison rules
// of ReplaceSide.
int SetOneSide(tagCY_SG_BORDER_INFO*& border, tagCY_SG_BORDER_EACHSIDE_INFO* tagCY_SG_BORDER_INFO::*slot,
               tagCY_SG_BORDER_EACHSIDE_INFO* side)
{
    if (!border)
        border = new tagCY_SG_BORDER_INFO;
    if (!ReplaceSide(border->*slot, side))
        return 0;
    // From here on PaintBorder draws the separate sides. The uniform side is not freed here;
    // SetBorder does that when it next replaces the border.
    border->uniform = 0;
    RecomputeSides(*border);
    return 1;
}

}  // namespace

int Cy_SGControlNode::SetLeftBorder(tagCY_SG_BORDER_EACHSIDE_INFO* side)
{
    return SetOneSide(m_border, &tagCY_SG_BORDER_INFO::left, side);
}
int Cy_SGControlNode::SetTopBorder(tagCY_SG_BORDER_EACHSIDE_INFO* side)
{
    return SetOneSide(m_border, &tagCY_SG_BORDER_INFO::top, side);
}
int Cy_SGControlNode::SetRightBorder(tagCY_SG_BORDER_EACHSIDE_INFO* side)
{
    return SetOneSide(m_border, &tagCY_SG_BORDER_INFO::right, side);
}
int Cy_SGControlNode::SetBottomBorder(tagCY_SG_BORDER_EACHSIDE_INFO* side)
{
    return SetOneSide(m_border, &tagCY_SG_BORDER_INFO::bottom, side);
}

// One side record serves the whole focus frame, so there is no uniform flag or side mask to keep.
int Cy_SGControlNode::SetFocusBorder(tagCY_SG_BORDER_EACHSIDE_INFO* side)
{
    return ReplaceSide(m_focusBorder, side);
}

int Cy_SGControlNode::SetBackGroundColor(Cy_Colorref colour)
{
    if (!m_background)
        m_background = new tagCY_SG_BACKGROUND_INFO;
    tagCY_SG_BACKGROUND_INFO& g = *m_background;
    if (!(g.brush.colour == colour)) {
        delete g.gradient;
        g.gradient = nullptr;
        delete g.hatch;
        g.hatch = nullptr;
        // The brush borrows the pointers that the background record owns, so they must be cleared
        // together with the deletes.
        g.brush.gradient = nullptr;
        g.brush.hatch = nullptr;
        // The brush style says what is filled: 0 nothing, 1 the colour, 2 the gradient, 3 the
        // hatch. A colour whose Pixel() is 0 therefore fills nothing.
        g.brush.style = colour.Pixel() ? 1 : 0;
        g.brush.colour = colour;
    }
    // 1 is returned for an equal colour too.
    return 1;
}

// Takes ownership of gradient, which must not be the one already stored, since that is deleted
// first. Null turns the fill off unless there was no gradient, which counts as no change.
int Cy_SGControlNode::SetBackGroundGradation(Cy_Gradient* gradient)
{
    if (!m_background)
        m_background = new tagCY_SG_BACKGROUND_INFO;
    tagCY_SG_BACKGROUND_INFO& g = *m_background;
    if (!gradient && !g.gradient)
        return 0;
    delete g.gradient;
    g.gradient = gradient;
    g.brush.gradient = gradient;
    g.brush.style = gradient ? 2 : 0;
    return 1;
}

int Cy_SGControlNode::SetBackGroundHatchPattern(Cy_HatchPattern* pattern)
{
    if (!m_background)
        m_background = new tagCY_SG_BACKGROUND_INFO;
    tagCY_SG_BACKGROUND_INFO& g = *m_background;
    // Two patterns are compared by colour and style; if one is missing the pointers are compared,
    // so only two nulls are the same.
    const bool same = pattern && g.hatch ? pattern->colour == g.hatch->colour && pattern->style == g.hatch->style
                                         : pattern == g.hatch;
    if (same) {
        delete pattern;
        return 0;
    }
    delete g.hatch;
    g.hatch = pattern;
    g.brush.hatch = pattern;
    // Resetting the colour lets a later SetBackGroundColor with the earlier colour be seen as a
    // change.
    g.brush.colour = Cy_Colorref{};
    g.brush.style = pattern ? 3 : 0;
    return 1;
}

int Cy_SGControlNode::SetBackGroundImage(Cy_ImageObject* image, int32_t mode, int32_t x, int32_t y, int32_t splitX,
                                         int32_t splitY)
{
    if (!m_background)
        m_background = new tagCY_SG_BACKGROUND_INFO;
    tagCY_SG_BACKGROUND_INFO& g = *m_background;
    // The image is compared by identity, not by its picture. The brush is left alone because the
    // image is drawn over the fill.
    if (g.image.Get() == image && g.imageMode == mode && g.imageX == x && g.imageY == y && g.splitX == splitX &&
        g.splitY == splitY)
        return 0;
    g.image = image, g.imageMode = mode, g.imageX = x, g.imageY = y, g.splitX = splitX, g.splitY = splitY;
    return 1;
}

int Cy_SGControlNode::SetDotMatrixPosition(const Cy_Rect& rect)
{
    if (m_dotMatrix.left == rect.left && m_dotMatrix.top == rect.top && m_dotMatrix.right == rect.right &&
        m_dotMatrix.bottom == rect.bottom)
        return 0;
    m_dotMatrix = rect;
    return 1;
}

// Shadow masks.

void Cy_SGControlNode::ShadowRadii(int32_t& rx, int32_t& ry) const
{
    rx = ry = 0;
    if (!m_border || m_border->type != 1)
        return;
    // The radii are at least as large as the uniform border's width: radius 2 with width 5 counts
    // as 5. A border that is not of type 1 has radii of 0.
    const int32_t w = m_border->uniformSide ? m_border->uniformSide->width : 0;
    rx = std::max(m_border->radiusX, w);
    ry = std::max(m_border->radiusY, w);
}

Cy_XString Cy_SGControlNode::ShadowKey(const tagCY_SG_EFFECT_SHADOW_INFO& s) const
{
    Cy_XString border;
    if (m_border && m_border->type != 0)
        border.Format(u"R%d[%d,%d]", m_border->corners, m_border->radiusX, m_border->radiusY);
    Cy_XString key;
    // A 100 x 20 control without a shaped border, with offsets 3 and 3 and blur 4, gives
    // ShadowImage::100x20_(3-3)_4. The colour is left out because the mask holds coverage alone,
    // so shadows of different colours can share it.
    key.Format(u"ShadowImage::%s%dx%d_(%d-%d)_%d", border.GetString(), m_bound.right - m_bound.left,
               m_bound.bottom - m_bound.top, s.offsetX, s.offsetY, s.blur);
    return key;
}

// Leaves s.mask null when nothing can be built: negative blur, an empty control, a size past
// int32_t or no mask image. Callers must test for that.
void Cy_SGControlNode::BuildShadowMask(tagCY_SG_EFFECT_SHADOW_INFO& s)
{
    if (s.mask || s.blur < 0)
        return;
    // 64-bit sums, so that neither the extent nor the added blur margin can wrap before the range
    // check.
    const int64_t W = int64_t(m_bound.right) - m_bound.left, H = int64_t(m_bound.bottom) - m_bound.top;
    const int64_t b = s.blur;
    if (W <= 0 || H <= 0 || W + 4 * b > INT32_MAX || H + 4 * b > INT32_MAX)
        return;
    auto* mask = new Cy_RawImage;
    // The margin is twice the blur on each side: a 100 x 20 control with blur 4 gets a 116 x 36
    // mask with the shape at 8, 8.
    if (!mask->Create(int32_t(W + 4 * b), int32_t(H + 4 * b), 1, 0)) {
        delete mask;
        return;
    }
    int32_t rx, ry;
    ShadowRadii(rx, ry);
    const int32_t corners = m_border && m_border->type == 1 ? m_border->corners : 0;
    FillShape(*mask, int32_t(2 * b), int32_t(2 * b), int32_t(W), int32_t(H), rx, ry, corners);
    Cy_RawImage::BlurMask(mask->pixels, mask->width, mask->height, s.blur);
    Cy_RawImage cut;
    if (cut.Create(mask->width, mask->height, 1, 0)) {
        // The control's own shape is taken out of the shadow. The mask will be drawn moved by the
        // offsets, so in mask coordinates the control lies that much back: with offset 3 and blur
        // 4 at 5, not 8.
        FillShape(cut, int32_t(2 * b - s.offsetX), int32_t(2 * b - s.offsetY), int32_t(W), int32_t(H), rx, ry,
                  corners);
        for (int32_t y = 0; y < mask->height; ++y) {
            uint8_t* m = mask->pixels + size_t(y) * size_t(mask->stride);
            const uint8_t* c = cut.pixels + size_t(y) * size_t(cut.stride);
            // The shadow is weakened by the coverage of the control: 200 under a cut of 127
            // becomes 200 * 129 / 256 = 100, so the smooth edge of a corner stays smooth.
            for (int32_t x = 0; x < mask->width; ++x)
                m[x] = c[x] == 255 ? 0 : uint8_t(m[x] * (256 - c[x]) / 256);
        }
    }
    s.mask = mask;
}

// Gives the mask back under the key it was stored with, so it must run before the key is
// recomputed.
void Cy_SGControlNode::ReleaseShadowMask(tagCY_SG_EFFECT_SHADOW_INFO& s)
{
    std::lock_guard<std::mutex> hold(ShadowLock());
    ShadowEntry* entry = s.cacheKey.IsEmpty() ? nullptr : ShadowCache().Lookup(s.cacheKey);
    // The pointer is compared as well as the key, since a mask that is not the entry's belongs to
    // this record and is deleted below.
    if (entry && entry->mask == s.mask) {
        if (entry->uses > 1) {
            --entry->uses;
        } else {
            // The last user frees the mask first, because the entry cannot be read after Remove.
            delete entry->mask;
            ShadowCache().Remove(s.cacheKey);
        }
    } else {
        delete s.mask;
    }
    s.mask = nullptr;
}

int32_t Cy_SGControlNode::ShadowCacheUses(const Cy_XString& key)
{
    std::lock_guard<std::mutex> hold(ShadowLock());
    ShadowEntry* entry = ShadowCache().Lookup(key);
    return entry ? entry->uses : 0;
}

// Takes over shadow and finds or builds its mask. With rebuild set, shadow may be the stored
// record itself, as PaintShadow passes it; then the equality test is skipped and the record is not
// deleted, while its mask is renewed.
int Cy_SGControlNode::SetShadowEffect(tagCY_SG_EFFECT_SHADOW_INFO* shadow, int rebuild)
{
    if (!rebuild) {
        if (!shadow && !m_shadow)
            return 0;
        if (shadow && m_shadow && shadow->blur == m_shadow->blur && shadow->offsetX == m_shadow->offsetX &&
            shadow->offsetY == m_shadow->offsetY && shadow->colour == m_shadow->colour &&
            shadow->type == m_shadow->type) {
            delete shadow;
            return 0;
        }
    }
    if (m_shadow) {
        // Comes before the new key is written: on a rebuild both are the same record, and the old
        // key is needed to find the old entry.
        ReleaseShadowMask(*m_shadow);
        if (!rebuild && m_shadow != shadow)
            delete m_shadow;
    }
    m_shadow = shadow;
    if (!shadow)
        return 1;
    // Computed from the control's present bounds and border, so a resized control looks for a mask
    // of its new size.
    shadow->cacheKey = ShadowKey(*shadow);
    {
        // The count is raised in the same locked section as the lookup; otherwise another control
        // could free the mask in between.
        std::lock_guard<std::mutex> hold(ShadowLock());
        if (ShadowEntry* entry = ShadowCache().Lookup(shadow->cacheKey)) {
            shadow->mask = entry->mask;
            ++entry->uses;
            return 1;
        }
    }
    // Built without the lock, so the pixel work does not hold up other controls that use the
    // cache.
    BuildShadowMask(*shadow);
    if (shadow->mask) {
        std::lock_guard<std::mutex> hold(ShadowLock());
        // The new entry starts with this record as its one user. An empty key makes
        // ReleaseShadowMask delete the mask directly.
        if (!ShadowCache().Insert(shadow->cacheKey, ShadowEntry{shadow->mask, 1}))
            shadow->cacheKey.Empty();  // kept as the node's own
    }
    return 1;
}

// Painting.

bool Cy_SGControlNode::IsRounded() const
{
    // Type 1 alone is not enough: a radius of 0 on either axis means square corners.
    return m_border && m_border->type == 1 && m_border->radiusX > 0 && m_border->radiusY > 0;
}

void Cy_SGControlNode::ClipToClientShape(Cy_Painter* p, const Cy_Rect& c)
{
    if (IsRounded()) {
        const int32_t w = m_border->uniformSide ? m_border->uniformSide->width : 0;
        // The client area lies inside the border, so its curve is tighter: radius 8 with a uniform
        // width of 3 clips with 5. When nothing is left of a radius, the plain rectangle is used.
        const int32_t rx = m_border->radiusX - w, ry = m_border->radiusY - w;
        if (rx > 0 && ry > 0) {
            p->SetClippingRoundRect(c, rx, ry, m_border->corners);
            return;
        }
    }
    p->SetClippingRect(c);
}

void Cy_SGControlNode::PaintShadow(Cy_Painter* p)
{
    if (!m_shadow || m_shadow->blur < 0)
        return;
    // A size set without the size command leaves a mask of the old size:
    // the mask follows the control here too.
    const int64_t wantW = int64_t(m_bound.right) - m_bound.left + 4 * int64_t(m_shadow->blur);
    const int64_t wantH = int64_t(m_bound.bottom) - m_bound.top + 4 * int64_t(m_shadow->blur);
    const Cy_RawImage* held = m_shadow->mask;
    // A missing mask is built here as well. The first two tests mean that the control has a
    // positive size; without one no mask could be made.
    if (wantW > 4 * int64_t(m_shadow->blur) && wantH > 4 * int64_t(m_shadow->blur) &&
        (!held || held->width != wantW || held->height != wantH))
        SetShadowEffect(m_shadow, 1);
    // Read again after the rebuild, as held may point to a mask that has been freed.
    const Cy_RawImage* mask = m_shadow->mask;
    if (!mask)
        return;
    const tagCY_SG_EFFECT_SHADOW_INFO& s = *m_shadow;
    const Cy_Rect& B = m_bound;
    // Undoes the margin of the mask: left 10, offset 3 and blur 4 put its edge at 10 + 3 - 8 = 5.
    const int32_t x0 = B.left + s.offsetX - 2 * s.blur, y0 = B.top + s.offsetY - 2 * s.blur;
    int32_t rx, ry;
    ShadowRadii(rx, ry);
    const int32_t k = std::abs(s.offsetX) + rx + 2 * s.blur, m = std::abs(s.offsetY) + ry + 2 * s.blur;
    Cy_Rect E;
    // E and then X bound the area under the control that need not be filled. For a control from 10
    // to 110 with offset 3, blur 4 and no radius, x0 is 5, the mask 116 wide and k 11, so X runs
    // from 10 to 110. A radius of 5 makes k 16 and pulls the right edge in to 105.
    E.left = s.offsetX > 0 ? x0 : x0 + k;
    E.right = s.offsetX < 0 ? x0 + mask->width : x0 + mask->width - k;
    E.top = s.offsetY > 0 ? y0 : y0 + m;
    E.bottom = s.offsetY < 0 ? y0 + mask->height : y0 + mask->height - m;
    Cy_Rect X{std::max(E.left, B.left), std::max(E.top, B.top), std::min(E.right, B.right),
              std::min(E.bottom, B.bottom)};
    // With no overlap the rectangle would be inverted; an empty one is passed instead.
    if (X.right < X.left || X.bottom < X.top)
        X = Cy_Rect{};
    p->FillMaskExcluding(x0, y0, mask->width, mask->height, X, mask->pixels, s.colour);
}

namespace {

// A side's second line: the inner pen on r shrunk by (width - inner width).
void DrawInnerLine(Cy_Painter* p, const tagCY_SG_BORDER_EACHSIDE_INFO& side, Cy_Rect r, bool rounded, int32_t rx,
                   int32_t ry, int32_t corners, int32_t sides)
{
    // For width 6 and inner width 2 the second line starts 4 further in, and the radii shrink by
    // the same 4 so that both curves stay parallel.
    const int32_t d = side.width - side.innerWidth;
    r = {r.left + d, r.top + d, r.right - d, r.bottom - d};
    const int32_t irx = rx + side.innerWidth - side.width, iry = ry + side.innerWidth - side.width;
    if (rounded && irx > 0 && iry > 0)
        p->DrawRoundRectInset(side.innerPen, r, irx, iry, corners, sides);
    else
        p->DrawRectangleInset(side.innerPen, r);
}

}  // namespace

// Draws a uniform border in one call, a rounded one of separate sides with one side's pen, and
// otherwise side by side with matched joints.
void Cy_SGControlNode::PaintBorder(Cy_Painter* p)
{
    if (!m_border)
        return;
    const tagCY_SG_BORDER_INFO& b = *m_border;
    const Cy_Rect& B = m_bound;
    const bool rounded = b.type == 1;
    if (b.uniform && b.uniformSide) {
        const tagCY_SG_BORDER_EACHSIDE_INFO& s = *b.uniformSide;
        if (rounded)
            p->DrawRoundRectInset(s.outerPen, B, b.radiusX, b.radiusY, b.corners, 15);
        else
            p->DrawRectangleInset(s.outerPen, B);
        if (s.style == 2)
            DrawInnerLine(p, s, B, rounded, b.radiusX, b.radiusY, b.corners, 15);
        return;
    }
    if (rounded && b.corners) {
        // One rounded outline takes one pen, so the first side present lends its own, in the order
        // top, right, left, bottom.
        const tagCY_SG_BORDER_EACHSIDE_INFO* one = b.top ? b.top : b.right ? b.right : b.left ? b.left : b.bottom;
        if (!one)
            return;
        // A corner stays rounded only where both of its sides are drawn.
        int32_t corners = 0;
        corners |= (b.corners & 1) && b.left && b.top ? 1 : 0;
        corners |= (b.corners & 2) && b.top && b.right ? 2 : 0;
        corners |= (b.corners & 4) && b.left && b.bottom ? 4 : 0;
        corners |= (b.corners & 8) && b.right && b.bottom ? 8 : 0;
        p->DrawRoundRectInset(one->outerPen, B, b.radiusX, b.radiusY, corners, b.sides);
        if (one->style == 2)
            DrawInnerLine(p, *one, B, true, b.radiusX, b.radiusY, corners, b.sides);
        return;
    }
    // A missing side counts as 0 wide, so its neighbours run right to the edge.
    auto w = [](const tagCY_SG_BORDER_EACHSIDE_INFO* s) { return s ? s->width : 0; };
    auto iw = [](const tagCY_SG_BORDER_EACHSIDE_INFO* s) { return s ? s->innerWidth : 0; };
    // Skips empty or inverted stretches, which arise when the neighbours' widths use up a short
    // edge.
    auto line = [&](auto draw, const Cy_Pen& pen, int32_t at, int32_t from, int32_t to) {
        if (to > from)
            (p->*draw)(pen, at, from, to);
    };
    // Single lines share the corners in turn, so none is painted twice: top has the top left
    // corner, right the top right, bottom the bottom right and left the bottom left.
    if (const auto* s = b.left) {
        if (s->style == 2) {
            line(&Cy_Painter::DrawLineVL, s->outerPen, B.left, B.top + iw(b.top), B.bottom);
            // The second lines keep that turn one step further in. On a 100 high control with
            // sides of width 6 and inner width 2, the outer left line runs from 2 to 100 and the
            // inner one from 6 to 96.
            line(&Cy_Painter::DrawLineVR, s->innerPen, B.left + s->width, B.top + w(b.top),
                 B.bottom + iw(b.bottom) - w(b.bottom));
        } else {
            line(&Cy_Painter::DrawLineVL, s->outerPen, B.left, B.top + w(b.top), B.bottom);
        }
    }
    if (const auto* s = b.top) {
        if (s->style == 2) {
            line(&Cy_Painter::DrawLineHT, s->outerPen, B.top, B.left, B.right - iw(b.right));
            line(&Cy_Painter::DrawLineHB, s->innerPen, B.top + s->width, B.left + w(b.left) - iw(b.left),
                 B.right - w(b.right));
        } else {
            line(&Cy_Painter::DrawLineHT, s->outerPen, B.top, B.left, B.right - w(b.right));
        }
    }
    if (const auto* s = b.right) {
        if (s->style == 2) {
            line(&Cy_Painter::DrawLineVR, s->outerPen, B.right, B.top, B.bottom - iw(b.bottom));
            line(&Cy_Painter::DrawLineVL, s->innerPen, B.right - s->width, B.top + w(b.top) - iw(b.top),
                 B.bottom - w(b.bottom));
        } else {
            line(&Cy_Painter::DrawLineVR, s->outerPen, B.right, B.top, B.bottom - w(b.bottom));
        }
    }
    if (const auto* s = b.bottom) {
        if (s->style == 2) {
            line(&Cy_Painter::DrawLineHB, s->outerPen, B.bottom, B.left + iw(b.left), B.right);
            line(&Cy_Painter::DrawLineHT, s->innerPen, B.bottom - s->width, B.left + w(b.left),
                 B.right + iw(b.right) - w(b.right));
        } else {
            line(&Cy_Painter::DrawLineHB, s->outerPen, B.bottom, B.left + w(b.left), B.right);
        }
    }
}

void Cy_SGControlNode::PaintFocusBorder(Cy_Painter* p, const Cy_Rect& c)
{
    if (!m_focusBorder)
        return;
    const tagCY_SG_BORDER_EACHSIDE_INFO& f = *m_focusBorder;
    // The frame sits one pixel inside the client rectangle.
    const Cy_Rect r{c.left + 1, c.top + 1, c.right - 1, c.bottom - 1};
    const bool rounded = IsRounded();
    const int32_t uw = m_border && m_border->uniformSide ? m_border->uniformSide->width : 0;
    // The radii lose the uniform border width and that one pixel: radius 8 with width 2 gives 5.
    // IsRounded has already established that the border exists.
    const int32_t rx = rounded ? m_border->radiusX - uw - 1 : 0, ry = rounded ? m_border->radiusY - uw - 1 : 0;
    if (rounded && rx > 0 && ry > 0)
        p->DrawRoundRectInset(f.outerPen, r, rx, ry, 15, 15);
    else
        p->DrawRectangleInset(f.outerPen, r);
    if (f.style == 2)
        DrawInnerLine(p, f, r, rounded, rounded ? m_border->radiusX : 0, rounded ? m_border->radiusY : 0, 15, 15);
}

// Paints the fill and then the image over it, both inside the client shape. Pass clipped as true
// when the caller has already set that clip.
void Cy_SGControlNode::PaintBackground(Cy_Painter* p, const Cy_Rect& c, bool clipped)
{
    if (!m_background)
        return;
    tagCY_SG_BACKGROUND_INFO& g = *m_background;
    p->PushClip();
    if (!clipped)
        ClipToClientShape(p, c);
    if (g.brush.style != 0) {
        // The gradient's positions depend on the rectangle, so they are worked out before each
        // fill.
        if (g.gradient)
            g.gradient->CalcGradientPosition(c);
        p->FillClipRegion(g.brush, c);
    }
    if (const void* frames = g.image ? g.image->GetImage() : nullptr) {
        Cy_Rect size;
        // Only the result is used: an image whose size cannot be read is not drawn.
        if (Cy_Painter::GetImageSize(frames, size, 0) == 0) {
            // The stored modes differ from the painter's numbers, for instance 4 is passed as 3
            // and 16 as 256. Mode 8 stretches, in split parts when either split value is set.
            switch (g.imageMode) {
            case 1: p->DrawOffsetImage(c, frames, 0, 1, g.imageX, g.imageY, 0); break;
            case 2: p->DrawOffsetImage(c, frames, 0, 2, g.imageX, g.imageY, 0); break;
            case 4: p->DrawOffsetImage(c, frames, 0, 3, g.imageX, g.imageY, 0); break;
            case 16: p->DrawOffsetImage(c, frames, 0, 256, g.imageX, g.imageY, 0); break;
            case 8:
                if (g.splitX || g.splitY)
                    p->DrawSplitStrechImage(c, frames, g.splitX, g.splitY, 0, 0);
                else
                    p->DrawImage(c, frames, 1, 0, 0);
                break;
            default: p->DrawOffsetImage(c, frames, 0, 0, g.imageX, g.imageY, 0); break;
            }
        }
    }
    // Balances the PushClip above, so do not return from the lines between them.
    p->PopClip();
}

void Cy_SGControlNode::PaintDotMatrix(Cy_Painter* p, const Cy_Rect& c)
{
    const int32_t d = m_dotSize;
    // A step of 0 or less would keep the loops below from ending.
    if (d <= 0)
        return;
    auto grey = [](uint8_t v) { return Cy_Colorref{v, v, v, 255}; };
    const Cy_Colorref black{0, 0, 0, 255};
    switch (m_dotStyle) {
    case 0: {
        Cy_Pen pen(black);
        p->DrawDotGrid(pen, c, d, d);
        break;
    }
    case 1:
        // Counted in 64 bits, since the last step may pass the int32_t range near its end. The
        // loops skip the left and top edges, which the darker lines cover.
        for (int64_t x = int64_t(c.left) + d; x < c.right; x += d)
            p->FillRectShape(Cy_Rect{int32_t(x), c.top, int32_t(x) + 1, c.bottom}, grey(206));
        for (int64_t y = int64_t(c.top) + d; y < c.bottom; y += d)
            p->FillRectShape(Cy_Rect{c.left, int32_t(y), c.right, int32_t(y) + 1}, grey(206));
        // Each fifth line is drawn again in a darker grey, after the light ones so that it stays
        // on top: with d 8 they lie at 0, 40 and 80.
        for (int64_t x = c.left; x < c.right; x += 5 * int64_t(d))
            p->FillRectShape(Cy_Rect{int32_t(x), c.top, int32_t(x) + 1, c.bottom}, grey(160));
        for (int64_t y = c.top; y < c.bottom; y += 5 * int64_t(d))
            p->FillRectShape(Cy_Rect{c.left, int32_t(y), c.right, int32_t(y) + 1}, grey(160));
        break;
    case 2:
        // Dotted lines: columns 10 steps apart with a dot at each step, then rows in the same way.
        // With d 4 the columns stand at 0, 40 and 80 and the dots 4 apart.
        for (int64_t x = c.left; x < c.right; x += 10 * int64_t(d))
            for (int64_t y = c.top; y < c.bottom; y += d)
                p->FillRectShape(Cy_Rect{int32_t(x), int32_t(y), int32_t(x) + 1, int32_t(y) + 1}, black);
        for (int64_t y = c.top; y < c.bottom; y += 10 * int64_t(d))
            for (int64_t x = c.left; x < c.right; x += d)
                p->FillRectShape(Cy_Rect{int32_t(x), int32_t(y), int32_t(x) + 1, int32_t(y) + 1}, black);
        break;
    case 3: {
        int64_t row = 0;
        for (int64_t y = c.top; y < c.bottom; y += d, ++row) {
            int64_t column = 0;
            // A chequerboard that fills the cells whose row and column add up to an even number.
            // Cells at the right and bottom are cut off at the rectangle: 10 wide with d 4 gives 0
            // to 4, 4 to 8 and 8 to 10.
            for (int64_t x = c.left; x < c.right; x += d, ++column)
                if ((row + column) % 2 == 0)
                    p->FillRectShape(Cy_Rect{int32_t(x), int32_t(y), int32_t(std::min<int64_t>(x + d, c.right)),
                                             int32_t(std::min<int64_t>(y + d, c.bottom))},
                                     grey(214));
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace lumrt
