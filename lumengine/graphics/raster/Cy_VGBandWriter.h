// Adds a shape's spans, cells and cover runs to a band either clipped to
// the clip box's columns or, under a coverage clip region, masked by the
// region band of the current rows (each pixel then gets the smaller of the
// two covers). The shape rasterisers write every row through one of these,
// so the two roads never differ in anything but the mask.
#pragma once

#include "lumengine/graphics/bands/Cy_VGScanlineBand.h"

#include <algorithm>
#include <cstdint>

namespace lumrt {

class Cy_VGBandWriter
{
public:
    // mask null: clipped to [clipLeft, clipRight) only. The mask's spans
    // lie inside the clip box's columns already (a region is clipped to
    // the device), but clipping first keeps the walk short.
    Cy_VGBandWriter(Cy_VGScanlineBand& band, int32_t clipLeft, int32_t clipRight, const Cy_VGScanlineBand* mask)
        : m_band(band), m_clipLeft(clipLeft), m_clipRight(clipRight), m_mask(mask)
    {
    }

    // [left, right) at one cover; an empty or inverted range adds nothing.
    void Span(int32_t left, int32_t right, uint8_t cover)
    {
        if (!m_mask) {
            m_band.AddSpanClipped(m_clipLeft, m_clipRight, left, right, cover);
            return;
        }
        m_band.AddSpanMasked(*m_mask, m_cursor, std::max(left, m_clipLeft), std::min(right, m_clipRight), cover);
    }

    // One pixel: columns outside the clip box are left out.
    void Cell(int32_t x, uint8_t cover)
    {
        if (x < m_clipLeft || x >= m_clipRight)
            return;
        if (m_mask) {
            // As AddCell: a pixel left of what the band holds is dropped.
            if (m_band.count > 0 && m_band.spans[m_band.count - 1]->right > x)
                return;
            m_band.AddSpanMasked(*m_mask, m_cursor, x, x + 1, cover);
        } else {
            m_band.AddCell(x, cover);
        }
    }

    // covers[0] is column left's.
    void Covers(int32_t left, int32_t right, const uint8_t* covers)
    {
        const int32_t from = std::max(left, m_clipLeft), to = std::min(right, m_clipRight);
        if (from >= to)
            return;
        if (m_mask)
            m_band.AddCoversMasked(*m_mask, m_cursor, from, to, covers + (from - left));
        else
            m_band.AddCovers(from, to, covers + (from - left));
    }

    // Mirrored: column right - 1 gets covers[0], column right - 1 - k
    // covers[k].
    void CoversMirrored(int32_t left, int32_t right, const uint8_t* covers)
    {
        const int32_t from = std::max(left, m_clipLeft), to = std::min(right, m_clipRight);
        if (from >= to)
            return;
        const uint8_t* first = covers + (right - 1 - from);
        if (m_mask)
            m_band.AddCoversReversedMasked(*m_mask, m_cursor, from, to, first);
        else
            m_band.AddCoversReversed(from, to, first);
    }

private:
    Cy_VGScanlineBand& m_band;
    int32_t m_clipLeft;
    int32_t m_clipRight;
    const Cy_VGScanlineBand* m_mask;
    int32_t m_cursor = 0;
};

}  // namespace lumrt
