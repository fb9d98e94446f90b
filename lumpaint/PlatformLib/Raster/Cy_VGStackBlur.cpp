// The portable four-channel stack blur, the 8-bit plane blurs and the
// routine table filled at load.
#include "lumpaint/PlatformLib/Raster/Cy_VGStackBlur.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

#include <algorithm>
#include <memory>
#include <new>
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
    for (int i = 0; i <= radius; ++i) {
        const uint32_t p = line[0];
        stack[i] = p;
        for (int c = 0; c < 4; ++c) {
            sum[c] += channels(p, c) * uint32_t(i + 1);
            sumOut[c] += channels(p, c);
        }
    }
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

        int start = sp + div - radius;
        if (start >= div)
            start -= div;
        const uint32_t leaving = stack[start];
        const uint32_t entering = line[int64_t(std::min(x + radius + 1, count - 1)) * step];
        stack[start] = entering;
        for (int c = 0; c < 4; ++c) {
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

// Blurs positions [from, to) of a line of n bytes, step apart. The values
// the span reads (r beyond each end, the line's end values standing in past
// its ends) are gathered into work before anything is written, so the span
// sees the line as it was.
void BlurAlphaSpan(uint8_t* line, int64_t step, int n, int r, int from, int to, uint8_t* work)
{
    const uint32_t mul = g_VGStackBlurTables.mul[r];
    const int shr = g_VGStackBlurTables.shr[r];
    const int count = to - from + 2 * r;
    for (int i = 0; i < count; ++i)
        work[i] = line[int64_t(std::clamp(from - r + i, 0, n - 1)) * step];

    // work[r] holds P[from]. sumOut covers the weights rising to the
    // centre, sumIn those falling after it.
    uint32_t sum = 0, sumIn = 0, sumOut = 0;
    for (int j = 0; j <= r; ++j) {
        sumOut += work[j];
        sum += uint32_t(j + 1) * work[j];
    }
    for (int j = 1; j <= r; ++j) {
        sumIn += work[r + j];
        sum += uint32_t(r + 1 - j) * work[r + j];
    }
    for (int k = from, i = r;; ++k, ++i) {
        line[int64_t(k) * step] = uint8_t((sum * mul) >> shr);
        if (k + 1 == to)
            break;
        sumIn += work[i + r + 1];
        sum += sumIn;
        sum -= sumOut;
        sumOut += work[i + 1];
        sumOut -= work[i - r];
        sumIn -= work[i + 1];
    }
}

// One pass over lines of length n, count of them: line l starts at
// plane + l × lineStep and its positions are posStep apart. edge(l) gives
// how many positions at each end of line l to blur, or -1 for the whole
// line.
template <typename Edge>
void BlurAlphaPass(uint8_t* plane, int count, int64_t lineStep, int n, int64_t posStep, int r, uint8_t* work,
                   Edge edge)
{
    for (int l = 0; l < count; ++l) {
        uint8_t* line = plane + int64_t(l) * lineStep;
        const int m = edge(l);
        if (m < 0) {
            BlurAlphaSpan(line, posStep, n, r, 0, n, work);
        } else if (m > 0) {
            BlurAlphaSpan(line, posStep, n, r, 0, m, work);
            BlurAlphaSpan(line, posStep, n, r, n - m, n, work);
        }
    }
}

int64_t PlaneStride(int width)
{
    return (int64_t(width) + 3) & ~int64_t(3);
}

// The work buffer of one call: the longer side and r values beyond each
// end. Null when memory is short (the plane is then left as it is).
std::unique_ptr<uint8_t[]> AlphaWork(int width, int height, int r)
{
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size_t(std::max(width, height)) + 2 * size_t(r)]);
}

}  // namespace

void Cy_VGStackBlurRGBA(uint32_t* pixels, int width, int height, int radius)
{
    if (!pixels || width <= 0 || height <= 0 || radius < 1)
        return;
    radius = std::min(radius, 254);
    std::vector<uint32_t> stack(size_t(2 * radius + 1));
    for (int y = 0; y < height; ++y)
        BlurLine(pixels + int64_t(y) * width, width, 1, radius, stack.data());
    for (int x = 0; x < width; ++x)
        BlurLine(pixels + x, height, width, radius, stack.data());
}

const Cy_VGEffectFunctions g_VGEffectFunctions = {
    CyGetSimdLevel() >= 2 ? Cy_VGStackBlurRGBA128 : Cy_VGStackBlurRGBA,
};

void Cy_VGStackBlurAlpha(uint8_t* plane, int width, int height, int radius)
{
    if (!plane || width <= 0 || height <= 0 || radius < 1)
        return;
    radius = std::min(radius, 254);
    const std::unique_ptr<uint8_t[]> work = AlphaWork(width, height, radius);
    if (!work)
        return;
    const int64_t stride = PlaneStride(width);
    auto whole = [](int) { return -1; };
    BlurAlphaPass(plane, height, stride, width, 1, radius, work.get(), whole);
    BlurAlphaPass(plane, width, 1, height, stride, radius, work.get(), whole);
}

void Cy_VGStackBlurAlphaInset(uint8_t* plane, int width, int height, int radius, int inner, int band)
{
    if (!plane || width <= 0 || height <= 0 || radius < 1)
        return;
    radius = std::min(radius, 254);
    inner = std::max(inner, 0);
    const int b = std::max(band, inner);
    const std::unique_ptr<uint8_t[]> work = AlphaWork(width, height, radius);
    if (!work)
        return;
    // How much of line l (of count lines, each n long) to blur at each end.
    auto edges = [&](int count, int n) {
        const bool banded = 2 * (int64_t(radius) + b) < n;
        return [=](int l) {
            if (l < inner || l >= int64_t(count) - inner || !banded)
                return -1;
            return l < b || l >= int64_t(count) - b ? b : inner;
        };
    };
    const int64_t stride = PlaneStride(width);
    BlurAlphaPass(plane, height, stride, width, 1, radius, work.get(), edges(height, width));
    BlurAlphaPass(plane, width, 1, height, stride, radius, work.get(), edges(width, height));
}
