// Sweeps of the corner-map frames and of the rounded fill, and their
// set-ups from the map tables.
//
// Rows fall into three zones: the top corner rows (y < y1 + ch, when the
// top has a rounded corner or the row is above the bottom corners), the
// middle, and the bottom corner rows (y >= y2 - ch). A corner row takes
// its covers from map row y - y1 at the top and y2 - 1 - y at the bottom,
// as they stand on the left and mirrored on the right.
#include "lumengine/graphics/raster/Cy_VGRasterizer_RoundRect.h"

#include <algorithm>

namespace lumrt {

namespace {

int32_t Reach(const Cy_VGCMapRow& row)
{
    return row.start + row.count;
}

}  // namespace

int32_t Cy_VGRasterizer_CMapStroke::CornerZone(Cy_VGBandWriter& out, const Cy_VGCMapRow& row, int32_t y, bool left,
                                               bool right, bool inBorder, bool sideSet, int32_t borderEnd,
                                               int32_t otherEnd) const
{
    const int32_t w = m_lineWidth, cw = m_cornerWidth, c = Reach(row);
    const bool sideL = m_side[L], sideR = m_side[R];
    if (left && right) {
        LeftCorner(out, row);
        if (inBorder && sideSet) {
            out.Span(m_x1 + c, m_x2 - c, 255);
        } else if (inBorder) {
            out.Span(m_x1 + c, m_x1 + cw, 255);
            out.Span(m_x2 - cw, m_x2 - c, 255);
        }
        RightCorner(out, row);
        return y + 1;
    }
    if (left) {
        LeftCorner(out, row);
        if (inBorder && sideSet) {
            out.Span(m_x1 + c, m_x2, 255);
        } else if (inBorder) {
            out.Span(m_x1 + c, m_x1 + cw, 255);
            out.Span(m_x2 - w, m_x2, 255);
        } else if (sideR) {
            out.Span(m_x2 - w, m_x2, 255);
        }
        return y + 1;
    }
    if (right) {
        if (inBorder && sideSet) {
            out.Span(m_x1, m_x2 - c, 255);
        } else if (inBorder) {
            out.Span(m_x1, m_x1 + w, 255);
            out.Span(m_x2 - cw, m_x2 - c, 255);
        } else if (sideL) {
            out.Span(m_x1, m_x1 + w, 255);
        }
        RightCorner(out, row);
        return y + 1;
    }
    if (inBorder && sideSet) {
        out.Span(m_x1, m_x2, 255);
        return borderEnd;
    }
    if (sideL)
        out.Span(m_x1, m_x1 + w, 255);
    if (sideR)
        out.Span(m_x2 - w, m_x2, 255);
    return inBorder ? borderEnd : otherEnd;
}

int32_t Cy_VGRasterizer_CMapStroke::Middle(Cy_VGBandWriter& out, int32_t y) const
{
    const int32_t w = m_lineWidth, bottomZone = m_y2 - m_cornerHeight;
    if (y < m_y1 + w) {
        out.Span(m_x1, m_x2, 255);
        return std::min(m_y1 + w, bottomZone);
    }
    if (y < m_y2 - w) {
        if (m_side[L])
            out.Span(m_x1, m_x1 + w, 255);
        if (m_side[R])
            out.Span(m_x2 - w, m_x2, 255);
        return std::min(m_y2 - w, bottomZone);
    }
    out.Span(m_x1, m_x2, 255);
    return bottomZone;
}

bool Cy_VGRasterizer_CMapStroke::NextBand(Cy_VGScanlineBand& band)
{
    EmptyBand(band);
    const int32_t limit = std::min(ClipBox().bottom, m_y2);
    const int32_t w = m_lineWidth, ch = m_cornerHeight;
    while (m_currentRow < limit) {
        const Cy_VGScanlineBand* mask = nullptr;
        if (!RegionForRun(limit, mask))
            return false;
        Cy_VGBandWriter out(band, ClipBox().left, ClipBox().right, mask);
        const int32_t y = m_currentRow;
        int32_t end;
        if (y < m_y1 + ch && (y < m_y2 - ch || m_corner[TL] || m_corner[TR])) {
            // A plain top band stops where the bottom corners begin (a
            // plain top row is always above them).
            end = CornerZone(out, TopRow(y), y, m_corner[TL], m_corner[TR], y < m_y1 + w, m_side[T],
                             std::min(m_y1 + w, m_y2 - ch), m_y2 - ch);
        } else if (y < m_y2 - ch) {
            end = Middle(out, y);
        } else {
            end = CornerZone(out, BottomRow(y), y, m_corner[BL], m_corner[BR], y >= m_y2 - w, m_side[B], m_y2,
                             m_y2 - w);
        }
        end = std::min(end, mask ? std::min(limit, mask->bottom) : limit);
        band.top = y;
        band.bottom = end;
        m_currentRow = end;
        if (band.count > 0)
            return true;
    }
    return false;
}

int32_t Cy_VGRasterizer_CMapFill::CornerRow(Cy_VGBandWriter& out, const Cy_VGCMapRow& row, int32_t y, bool left,
                                            bool right, int32_t plainEnd) const
{
    const int32_t c = Reach(row);
    if (!left && !right) {
        out.Span(m_x1, m_x2, 255);
        return plainEnd;
    }
    if (left)
        LeftCorner(out, row);
    out.Span(left ? m_x1 + c : m_x1, right ? m_x2 - c : m_x2, 255);
    if (right)
        RightCorner(out, row);
    return y + 1;
}

bool Cy_VGRasterizer_CMapFill::NextBand(Cy_VGScanlineBand& band)
{
    EmptyBand(band);
    const int32_t limit = std::min(ClipBox().bottom, m_y2);
    const int32_t ch = m_cornerHeight;
    while (m_currentRow < limit) {
        const Cy_VGScanlineBand* mask = nullptr;
        if (!RegionForRun(limit, mask))
            return false;
        Cy_VGBandWriter out(band, ClipBox().left, ClipBox().right, mask);
        const int32_t y = m_currentRow;
        int32_t end;
        // As in the frames, a row that only the bottom corners may claim
        // belongs to them, so a lone bottom corner taller than half the
        // shape is still drawn.
        if (y < m_y1 + ch && (y < m_y2 - ch || m_corner[TL] || m_corner[TR])) {
            end = CornerRow(out, TopRow(y), y, m_corner[TL], m_corner[TR], std::min(m_y1 + ch, m_y2 - ch));
        } else if (y < m_y2 - ch) {
            out.Span(m_x1, m_x2, 255);
            end = m_y2 - ch;
        } else {
            end = CornerRow(out, BottomRow(y), y, m_corner[BL], m_corner[BR], m_y2);
        }
        end = std::min(end, mask ? std::min(limit, mask->bottom) : limit);
        band.top = y;
        band.bottom = end;
        m_currentRow = end;
        if (band.count > 0)
            return true;
    }
    return false;
}

bool Cy_VGRasterizer_Rectangle::SetJoinFrame(const Cy_Rect& rect, int32_t w, int32_t join)
{
    if (join != kVGJoinRound && join != kVGJoinBevel) {
        SetFrame(rect, w);
        return true;
    }
    const Cy_VGCMap* map = CyVGJoinMap(w, join);
    return SetFrame(rect, w, map, map ? map->rowCount : 0, 15);
}

bool Cy_VGRasterizer_RoundRect::SetRoundFrame(const Cy_Rect& rect, int32_t radius, int32_t w, int32_t sideMask)
{
    return SetFrame(rect, w, CyVGFrameMap(radius, w), radius, sideMask);
}

bool Cy_VGRasterizer_RoundRect::SetRoundFrameCorners(const Cy_Rect& rect, int32_t radius, int32_t w, uint8_t tl,
                                                     uint8_t tr, uint8_t br, uint8_t bl, int32_t sideMask)
{
    return SetFrameCorners(rect, w, CyVGFrameMap(radius, w), radius, tl, tr, br, bl, sideMask);
}

bool Cy_VGRasterizer_FillRoundRect::SetRoundFill(const Cy_Rect& rect, int32_t radius)
{
    return SetFrame(rect, 0, CyVGFillMap(radius), radius, 15);
}

bool Cy_VGRasterizer_FillRoundRect::SetRoundFillCorners(const Cy_Rect& rect, int32_t radius, uint8_t tl, uint8_t tr,
                                                         uint8_t br, uint8_t bl)
{
    return SetFrameCorners(rect, 0, CyVGFillMap(radius), radius, tl, tr, br, bl, 15);
}

}  // namespace lumrt
