// The portable stack blur and the choice between it and the 128-bit build.
#include "lumcore/PlatformLib/Raster/Cy_VGStackBlur.h"

#include "lumcore/PlatformLib/Raster/Cy_VGSurface.h"

#include <algorithm>
#include <vector>

namespace {

// One pass over count pixels step apart, four channels.
void BlurLine(uint32_t* line, int count, int step, int radius, uint32_t* stack)
{
    const uint32_t mul = g_VGStackBlurTables.mul[radius];
    const int shr = g_VGStackBlurTables.shr[radius];
    const int div = 2 * radius + 1;
    uint32_t sum[4] = {}, sumIn[4] = {}, sumOut[4] = {};
    auto channels = [](uint32_t p, int c) { return (p >> (8 * c)) & 0xFFu; };
    // The window starts centred on line[0], so its left half repeats that pixel with weights 1 to
    // radius + 1. sumOut holds the entries from the oldest up to and including the centre, sumIn
    // those after it.
    for (int i = 0; i <= radius; ++i) {
        const uint32_t p = line[0];
        stack[i] = p;
        for (int c = 0; c < 4; ++c) {
            sum[c] += channels(p, c) * uint32_t(i + 1);
            sumOut[c] += channels(p, c);
        }
    }
    // The min repeats the last pixel when the line is shorter than the radius.
    for (int i = 1; i <= radius; ++i) {
        const uint32_t p = line[int64_t(std::min(i, count - 1)) * step];
        stack[i + radius] = p;
        for (int c = 0; c < 4; ++c) {
            sum[c] += channels(p, c) * uint32_t(radius + 1 - i);
            sumIn[c] += channels(p, c);
        }
    }
    int sp = radius;
    for (int x = 0; x < count; ++x) {
        uint32_t out = 0;
        for (int c = 0; c < 4; ++c)
            out |= ((sum[c] * mul) >> shr) << (8 * c);
        line[int64_t(x) * step] = out;

        // sp is the slot of the centre, so the oldest pixel sits radius slots behind it in the
        // ring.
        int start = sp + div - radius;
        if (start >= div)
            start -= div;
        const uint32_t leaving = stack[start];
        // This is still the unblurred value: the index lies ahead of x, except at the last pixel,
        // after which the sums are no longer used.
        const uint32_t entering = line[int64_t(std::min(x + radius + 1, count - 1)) * step];
        stack[start] = entering;
        for (int c = 0; c < 4; ++c) {
            // Taking off sumOut lowers the left weights by one, and adding sumIn raises the right
            // ones. For 10, 20, 30 with radius 1 the first sum is 1×10 + 2×10 + 1×20 = 50; the
            // step gives 50 - 20 + (20 + 30) = 80, which is 1×10 + 2×20 + 1×30.
            sum[c] -= sumOut[c];
            sumOut[c] -= channels(leaving, c);
            sumIn[c] += channels(entering, c);
            sum[c] += sumIn[c];
        }
        if (++sp >= div)
            sp = 0;
        const uint32_t middle = stack[sp];
        for (int c = 0; c < 4; ++c) {
            sumOut[c] += channels(middle, c);
            sumIn[c] -= channels(middle, c);
        }
    }
}

}  // namespace

void StackBlur(uint32_t* pixels, int width, int height, int radius)
{
    if (!pixels || width <= 0 || height <= 0)
        return;
    // The tables have entries for 0 to 254. Radius 0 has multiplier 512 and shift 9, which writes
    // each pixel back unchanged.
    radius = std::clamp(radius, 0, 254);
    std::vector<uint32_t> stack(size_t(2 * radius + 1));
    for (int y = 0; y < height; ++y)
        BlurLine(pixels + int64_t(y) * width, width, 1, radius, stack.data());
    for (int x = 0; x < width; ++x)
        BlurLine(pixels + x, height, width, radius, stack.data());
}

void Cy_VGStackBlur(uint32_t* pixels, int width, int height, int radius)
{
    if (CyGetSimdLevel() >= 2)
        StackBlurSse2(pixels, width, height, radius);
    else
        StackBlur(pixels, width, height, radius);
}
