// A whole-pixel frame whose four sides follow one dash pattern running on
// clockwise around it: the top side left to right from the pattern's
// offset, the right side down, then the bottom side and the left side,
// which are drawn left to right and top to bottom and so read the
// pattern backwards from its end. Each side starts at the beginning of the
// dash or gap that holds its position in the pattern.
#pragma once

#include "lumengine/graphics/raster/Cy_VGBandWriter.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer.h"

#include <cstdint>

namespace lumrt {

// A pen's dash pattern as the frame reads it (borrowed until the sweep
// ends): even entries are dashes, odd ones gaps, in pixels.
struct Cy_VGFrameDashes {
    int32_t count = 0;
    int32_t offset = 0;  // pattern position at the top-left corner
    int32_t total = 0;   // the sum of the lengths
    const int32_t* lengths = nullptr;
};

class Cy_VGRasterizer_DashedRectangle : public Cy_VGRasterizer
{
public:
    Cy_VGRasterizer_DashedRectangle(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
        : Cy_VGRasterizer(painter, transform)
    {
    }

    // A pattern that cannot walk (no entries, an entry of zero or less, a
    // total that is not their positive sum) draws the frame solid; the
    // answer is then false.
    bool SetDashedFrame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidth,
                        const Cy_VGFrameDashes& pattern);
    bool SetDashedFrame(const Cy_Rect& rect, int32_t lineWidth, const Cy_VGFrameDashes& pattern)
    {
        return SetDashedFrame(rect.left, rect.top, rect.right, rect.bottom, lineWidth, pattern);
    }

    bool PrepareScan() override;
    bool NextBand(Cy_VGScanlineBand& band) override;

private:
    struct Entry {
        int32_t index;
        int32_t length;
    };
    Entry Forward(int64_t position) const;
    Entry Backward(int64_t position) const;
    int32_t Next(int32_t index) const { return index + 1 < m_count ? index + 1 : 0; }
    int32_t Previous(int32_t index) const { return index > 0 ? index - 1 : m_count - 1; }
    void TopRow(Cy_VGBandWriter& out) const;
    void BottomRow(Cy_VGBandWriter& out) const;
    void SideRow(Cy_VGBandWriter& out);

    int32_t m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int32_t m_lineWidth = 0;
    int32_t m_count = 0;
    int64_t m_total = 1;
    const int32_t* m_lengths = nullptr;
    int64_t m_topPhase = 0, m_rightPhase = 0, m_leftPhase = 0, m_bottomPhase = 0;
    int32_t m_rightEntry = 0, m_rightRowsLeft = 0;
    int32_t m_leftEntry = 0, m_leftRowsLeft = 0;
};

}  // namespace lumrt
