// The band refill: whatever spans the band held before, it writes the
// records AddCell and AddSpan would add, reusing the held records first.
#include "lumengine/graphics/raster/Cy_VGBandRefill.h"

#include "RasterSweep.h"

#include <gtest/gtest.h>

#include <random>

using lumrt::Cy_VGBandRefill;
using lumrt::Cy_VGScanlineBand;

TEST(Cy_VGBandRefill, WritesWhatTheBandsOwnAddsWouldOverAnyHeldSpans)
{
    std::mt19937 rng(7);
    for (int held : {0, 1, 3, 40, 300}) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(testing::Message() << "held " << held << " round " << round);
            Cy_VGScanlineBand expected{}, band{};
            for (int i = 0; i < held; ++i)
                band.AddSpan(i * 2, i * 2 + 1, 9);
            lumrt::Cy_VGSpan* const first = held ? band.spans[0] : nullptr;
            {
                Cy_VGBandRefill out(band);
                // Cells and runs left to right, cells often adjacent (and
                // sometimes of one cover) so that every merge is taken.
                int x = int(rng() % 5);
                const int steps = int(rng() % 400);
                for (int s = 0; s < steps; ++s) {
                    const uint8_t cover = uint8_t(rng() % 3 == 0 ? 255 : 1 + rng() % 255);
                    if (rng() % 4 == 0) {
                        const int width = 1 + int(rng() % 6);
                        out.Run(x, x + width, cover);
                        expected.AddSpan(x, x + width, cover);
                        x += width;
                    } else {
                        out.Cell(x, cover);
                        expected.AddCell(x, cover);
                        ++x;
                    }
                    x += rng() % 3 == 0 ? int(rng() % 4) : 0;
                }
            }
            EXPECT_EQ(rastertest::DescribeBand(band), rastertest::DescribeBand(expected));
            if (held && band.count)
                EXPECT_EQ(band.spans[0], first) << "a held record is written first";
            band.Release();
            expected.Release();
        }
    }
}
