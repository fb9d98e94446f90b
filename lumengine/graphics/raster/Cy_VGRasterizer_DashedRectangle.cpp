// The dashed frame: its four phases, the pattern lookups and the sweep.
//
// The top and bottom sides are one band each. The side rows are one band
// a row, because the left and right dash state moves on with every row
// produced (not with rows skipped above the clip box or in region gaps).
#include "lumengine/graphics/raster/Cy_VGRasterizer_DashedRectangle.h"

#include "lumengine/graphics/raster/Cy_VGRasterizer_CMap.h"

#include <algorithm>
#include <utility>

namespace lumrt {

namespace {

// A solid frame is a pattern of one dash longer than any frame can be.
constexpr int32_t kSolidLength = 1 << 30;
constexpr int32_t kSolid[1] = {kSolidLength};

}  // namespace

bool Cy_VGRasterizer_DashedRectangle::SetDashedFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                                     int32_t lineWidth, const Cy_VGFrameDashes& pattern)
{
    m_x1 = CyVGClampCoord(x1), m_y1 = CyVGClampCoord(y1), m_x2 = CyVGClampCoord(x2), m_y2 = CyVGClampCoord(y2);
    if (m_x2 < m_x1)
        std::swap(m_x1, m_x2);
    if (m_y2 < m_y1)
        std::swap(m_y1, m_y2);
    const int64_t W = int64_t(m_x2) - m_x1, H = int64_t(m_y2) - m_y1;
    m_lineWidth = int32_t(std::clamp<int64_t>(lineWidth, 0, std::max(W, H)));

    int64_t sum = 0;
    bool walks = pattern.count > 0 && pattern.lengths;
    for (int32_t i = 0; walks && i < pattern.count; ++i) {
        walks = pattern.lengths[i] > 0;
        sum += pattern.lengths[i];
    }
    walks = walks && sum == pattern.total;
    int64_t P = pattern.offset;
    if (walks) {
        m_count = pattern.count, m_lengths = pattern.lengths, m_total = sum;
    } else {
        m_count = 1, m_lengths = kSolid, m_total = kSolidLength, P = 0;
    }
    const int64_t L = m_total, w = m_lineWidth;
    m_topPhase = P;
    m_rightPhase = (P + W) % L;
    const int64_t f = (((m_rightPhase + H - w) % L) + W - w) % L;
    m_bottomPhase = f == 0 ? 0 : L - f;
    const int64_t g = (f + H - 2 * w) % L;
    m_leftPhase = g == 0 ? 0 : L - g;
    return walks;
}

Cy_VGRasterizer_DashedRectangle::Entry Cy_VGRasterizer_DashedRectangle::Forward(int64_t position) const
{
    // Whole periods come back to the same entry; taking them off first
    // keeps a large offset from walking for long.
    if (position >= m_total)
        position %= m_total;
    int32_t index = 0;
    while (position > 0 && position >= m_lengths[index]) {
        position -= m_lengths[index];
        index = Next(index);
    }
    return {index, m_lengths[index]};
}

Cy_VGRasterizer_DashedRectangle::Entry Cy_VGRasterizer_DashedRectangle::Backward(int64_t position) const
{
    if (position >= m_total)
        position %= m_total;
    int32_t index = m_count - 1;
    while (position > 0 && position >= m_lengths[index]) {
        position -= m_lengths[index];
        index = Previous(index);
    }
    return {index, m_lengths[index]};
}

bool Cy_VGRasterizer_DashedRectangle::PrepareScan()
{
    m_currentRow = std::max(ClipBox().top, m_y1);
    m_regionCursor = 0;
    const Entry right = Forward(m_rightPhase), left = Backward(m_leftPhase);
    m_rightEntry = right.index, m_rightRowsLeft = right.length;
    m_leftEntry = left.index, m_leftRowsLeft = left.length;
    return m_currentRow < ClipBox().bottom;
}

void Cy_VGRasterizer_DashedRectangle::TopRow(Cy_VGBandWriter& out) const
{
    const int64_t clipLeft = ClipBox().left, clipRight = std::min<int64_t>(ClipBox().right, m_x2);
    Entry e = Forward(m_topPhase);
    int64_t x = m_x1;
    // From the start of an entry, one period later the same entry starts
    // again: periods wholly left of the clip box are stepped over at once.
    if (clipLeft - x > m_total)
        x += (clipLeft - x) / m_total * m_total;
    while (x < clipRight) {
        if (e.index % 2 == 0)
            out.Span(int32_t(x), int32_t(std::min<int64_t>(x + e.length, m_x2)), 255);
        x += e.length;
        e.index = Next(e.index);
        e.length = m_lengths[e.index];
    }
}

void Cy_VGRasterizer_DashedRectangle::BottomRow(Cy_VGBandWriter& out) const
{
    const int64_t clipLeft = ClipBox().left, clipRight = std::min<int64_t>(ClipBox().right, m_x2);
    Entry e = Backward(m_bottomPhase);
    int64_t x = m_x1;
    if (clipLeft - x > m_total)
        x += (clipLeft - x) / m_total * m_total;
    while (x < clipRight) {
        const int64_t m = x + e.length;
        if (e.index % 2 == 0)
            out.Span(int32_t(x), int32_t(std::min<int64_t>(m, m_x2)), 255);
        e.index = Previous(e.index);
        e.length = m_lengths[e.index];
        x = m;
    }
}

void Cy_VGRasterizer_DashedRectangle::SideRow(Cy_VGBandWriter& out)
{
    const int32_t w = m_lineWidth;
    if (m_leftEntry % 2 == 0)
        out.Span(m_x1, m_x1 + w, 255);
    if (--m_leftRowsLeft == 0) {
        m_leftEntry = Previous(m_leftEntry);
        m_leftRowsLeft = m_lengths[m_leftEntry];
    }
    if (m_rightEntry % 2 == 0)
        out.Span(m_x2 - w, m_x2, 255);
    if (--m_rightRowsLeft == 0) {
        m_rightEntry = Next(m_rightEntry);
        m_rightRowsLeft = m_lengths[m_rightEntry];
    }
}

bool Cy_VGRasterizer_DashedRectangle::NextBand(Cy_VGScanlineBand& band)
{
    EmptyBand(band);
    const int32_t limit = std::min(ClipBox().bottom, m_y2);
    const int32_t w = m_lineWidth;
    while (m_currentRow < limit) {
        const Cy_VGScanlineBand* mask = nullptr;
        if (!RegionForRun(limit, mask))
            return false;
        Cy_VGBandWriter out(band, ClipBox().left, ClipBox().right, mask);
        const int32_t y = m_currentRow;
        int32_t end;
        if (y < m_y1 + w) {
            TopRow(out);
            end = m_y1 + w;
        } else if (y < m_y2 - w) {
            SideRow(out);
            end = y + 1;
        } else {
            BottomRow(out);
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

}  // namespace lumrt
