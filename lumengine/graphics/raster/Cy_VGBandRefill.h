// Refilling a band row by row without a trip to the span pool per span:
// the refill takes over the span records the band already holds and
// writes the new spans into them, drawing on the pool only for spans
// beyond those, and gives back the ones left over when it is done. The
// spans it writes are those AddCell and AddSpan would add, record for
// record.
//
// While a refill is open, nothing else may add to its band.
#pragma once

#include "lumengine/graphics/bands/Cy_VGScanlineBand.h"
#include "lumengine/graphics/bands/Cy_VGSpan.h"

#include <cstdint>

namespace lumrt {

class Cy_VGBandRefill
{
public:
    explicit Cy_VGBandRefill(Cy_VGScanlineBand& band) : m_band(band), m_held(band.count) { band.count = 0; }
    ~Cy_VGBandRefill()
    {
        for (int32_t i = m_band.count; i < m_held; ++i)
            Cy_VGScanlineBand::s_SpanPool.Free(m_band.spans[i]);
    }
    Cy_VGBandRefill(const Cy_VGBandRefill&) = delete;
    Cy_VGBandRefill& operator=(const Cy_VGBandRefill&) = delete;

    // One pixel of a non-zero cover, right of every span written: it
    // lengthens the last span where that one ends at x and can take it.
    void Cell(int32_t x, uint8_t cover)
    {
        if (m_band.count > 0) {
            Cy_VGSpan* last = m_band.spans[m_band.count - 1];
            if (last->right == x) {
                if (last->IsPerPixel() && last->Width() < Cy_VGSpan::kMaxCovers) {
                    last->covers[last->Width()] = cover;
                    ++last->right;
                    return;
                }
                if (last->cover == cover) {
                    ++last->right;
                    return;
                }
            }
        }
        if (Cy_VGSpan* span = Next()) {
            span->left = x;
            span->right = x + 1;
            span->cover = 0;
            span->covers[0] = cover;
        }
    }

    // A uniform run of a non-zero cover, left < right, never merged.
    void Run(int32_t left, int32_t right, uint8_t cover)
    {
        if (Cy_VGSpan* span = Next()) {
            span->left = left;
            span->right = right;
            span->cover = cover;
        }
    }

private:
    // The next record: a held one while there are, else a new one from the
    // pool (null, nothing written, when memory ran out).
    Cy_VGSpan* Next()
    {
        if (m_band.count < m_held)
            return m_band.spans[m_band.count++];
        if (m_band.count == m_band.capacity) {
            m_band.ReserveSpans(m_band.count + 1);
            if (m_band.count == m_band.capacity)
                return nullptr;
        }
        auto* span = static_cast<Cy_VGSpan*>(Cy_VGScanlineBand::s_SpanPool.Allocate());
        if (span) {
            m_band.spans[m_band.count++] = span;
            ++m_held;
        }
        return span;
    }

    Cy_VGScanlineBand& m_band;
    int32_t m_held;  // records in the band's array, written or not
};

}  // namespace lumrt
