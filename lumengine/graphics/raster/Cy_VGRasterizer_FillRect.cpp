// Sweeps of the whole-pixel fill and frame and of the fractional fill.
#include "lumengine/graphics/raster/Cy_VGRasterizer_FillRect.h"

#include "lumengine/graphics/raster/Cy_VGBandWriter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumrt {

namespace {

// Half away from zero, then truncated.
int32_t RoundCover(double value)
{
    // The cast drops the fraction, so the half goes on first: a share of 0.25 gives 63.75, then
    // 64.25, and the cover 64.
    return int32_t(value < 0 ? value - 0.5 : value + 0.5);
}

// Scales cover a by cover b with a shift in place of a division by 255. The b + 1 makes b = 255
// return a unchanged and b = 0 return 0; 191 weighed by 128 is 191 * 129 >> 8 = 96.
uint8_t Weigh(uint8_t a, uint8_t b)
{
    return uint8_t((a * (b + 1)) >> 8);
}

}  // namespace

bool Cy_VGRasterizer_FillRect::NextBand(Cy_VGScanlineBand& band)
{
    EmptyBand(band);
    const int32_t limit = std::min(ClipBox().bottom, m_y2);
    while (m_currentRow < limit) {
        const Cy_VGScanlineBand* mask = nullptr;
        if (!RegionForRun(limit, mask))
            return false;
        const int32_t end = mask ? std::min(limit, mask->bottom) : limit;
        Cy_VGBandWriter out(band, ClipBox().left, ClipBox().right, mask);
        out.Span(m_x1, m_x2, 255);
        band.top = m_currentRow;
        band.bottom = end;
        m_currentRow = end;
        // A stretch the clip leaves empty is passed over; m_currentRow already stands at its end,
        // so the loop goes on below it.
        if (band.count > 0)
            return true;
    }
    return false;
}

bool Cy_VGRasterizer_SimpleRect::NextBand(Cy_VGScanlineBand& band)
{
    EmptyBand(band);
    const int32_t limit = std::min(ClipBox().bottom, m_y2);
    const int32_t w = m_lineWidth;
    while (m_currentRow < limit) {
        const Cy_VGScanlineBand* mask = nullptr;
        if (!RegionForRun(limit, mask))
            return false;
        Cy_VGBandWriter out(band, ClipBox().left, ClipBox().right, mask);
        // Read after RegionForRun, which can move m_currentRow down over a gap in the region; the
        // zone must fit the row really drawn.
        const int32_t y = m_currentRow;
        int32_t end;
        // With rows 0 to 10 and width 3 the bands are 0-3, 3-7 and 7-10. In a frame only 4 rows
        // high, row 3 fails the middle test (3 < 1) and is drawn full, so the frame comes out
        // solid.
        if (y < m_y1 + w) {
            out.Span(m_x1, m_x2, 255);
            end = m_y1 + w;
        } else if (y < m_y2 - w) {
            out.Span(m_x1, m_x1 + w, 255);
            out.Span(m_x2 - w, m_x2, 255);
            end = m_y2 - w;
        } else {
            out.Span(m_x1, m_x2, 255);
            end = m_y2;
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

bool Cy_VGRasterizer_FillRect_Float::SetRectF(double x1, double y1, double x2, double y2)
{
    // Cleared before the test, so refused coordinates leave an empty rectangle and not the one set
    // before.
    m_x1 = m_y1 = m_x2 = m_y2 = 0;
    m_left = m_right = m_top = m_bottom = 0;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    const auto clamp = [](double v) { return std::clamp(v, -kVGCoordLimit, kVGCoordLimit); };
    x1 = clamp(x1), y1 = clamp(y1), x2 = clamp(x2), y2 = clamp(y2);
    const double fx1 = std::floor(x1), fy1 = std::floor(y1), cx2 = std::ceil(x2), cy2 = std::ceil(y2);
    // x1 = 2.25 floors to 2 and covers 0.75 of column 2, which gives 191. The far side counts from
    // ceil - 1, so x2 = 5.5 gives 128 in column 5 and a whole x2 = 5 gives the full 255 in column
    // 4.
    m_left = uint8_t(std::clamp(RoundCover((fx1 + 1 - x1) * 255), 0, 255));
    m_top = uint8_t(std::clamp(RoundCover((fy1 + 1 - y1) * 255), 0, 255));
    m_right = uint8_t(std::clamp(RoundCover((x2 - (cx2 - 1)) * 255), 0, 255));
    m_bottom = uint8_t(std::clamp(RoundCover((y2 - (cy2 - 1)) * 255), 0, 255));
    m_x1 = int32_t(fx1), m_y1 = int32_t(fy1), m_x2 = int32_t(cx2), m_y2 = int32_t(cy2);
    // The covers stay with their sides of the given rectangle.
    if (m_x2 < m_x1)
        std::swap(m_x1, m_x2);
    if (m_y2 < m_y1)
        std::swap(m_y1, m_y2);
    return true;
}

bool Cy_VGRasterizer_FillRect_Float::PrepareScan()
{
    m_currentRow = std::max(ClipBox().top, m_y1);
    m_regionCursor = 0;
    return m_currentRow < ClipBox().bottom;
}

bool Cy_VGRasterizer_FillRect_Float::NextBand(Cy_VGScanlineBand& band)
{
    EmptyBand(band);
    const int32_t limit = std::min(ClipBox().bottom, m_y2);
    while (m_currentRow < limit) {
        const Cy_VGScanlineBand* mask = nullptr;
        if (!RegionForRun(limit, mask))
            return false;
        Cy_VGBandWriter out(band, ClipBox().left, ClipBox().right, mask);
        const int32_t y = m_currentRow;
        // The top and bottom rows stand alone because their share can differ; the middle rows have
        // the same covers and run on to y2 - 1.
        int32_t end = y + 1;
        uint8_t edge = 255;  // the row's share: top, bottom or a middle row's
        if (y == m_y1)
            edge = m_top;
        else if (y == m_y2 - 1)
            edge = m_bottom;
        else
            end = std::min(m_y2 - 1, mask ? std::min(limit, mask->bottom) : limit);
        if (edge == 255) {
            out.Cell(m_x1, m_left);
            out.Span(m_x1 + 1, m_x2 - 1, 255);
            out.Cell(m_x2 - 1, m_right);
        } else {
            // A corner pixel takes the product of its column's and its row's share.
            out.Cell(m_x1, Weigh(m_left, edge));
            out.Span(m_x1 + 1, m_x2 - 1, edge);
            out.Cell(m_x2 - 1, Weigh(m_right, edge));
        }
        band.top = y;
        band.bottom = end;
        m_currentRow = end;
        if (band.count > 0)
            return true;
    }
    return false;
}

}  // namespace lumrt
