// Sizing, allocation and state of raw images, and the two shadow-mask
// operations: the alpha plane of a 32-bit image and the stack blur.
#include "lumengine/graphics/image/Cy_RawImage.h"

#include "lumengine/graphics/image/Cy_StackBlurTables.h"
#include "lummem/CyMem.h"

#include <algorithm>
#include <cstring>

namespace lumrt {

int64_t Cy_RawImage::StrideFor(int64_t width, int32_t format)
{
    int64_t stride;
    switch (format) {
    case 1: stride = (width + 3) & ~int64_t(3); break;
    case 2: stride = 2 * width + 2 * (width & 1); break;
    case 3: stride = (3 * width + 3) & ~int64_t(3); break;
    default: stride = 4 * width; break;
    }
    return stride > INT32_MAX ? -1 : stride;
}

bool Cy_RawImage::SetFormat(int32_t newWidth, int32_t newHeight, int32_t newFormat)
{
    if (newWidth == width && newHeight == height && newFormat == format)
        return false;
    if (newWidth < 0 || newHeight < 0)
        return false;
    newWidth = std::max(newWidth, 1);
    newHeight = std::max(newHeight, 1);
    // Sizes may come from outside data: the length is formed in 64 bits and
    // an image above the limit is refused before anything is freed or had.
    const int64_t newStride = StrideFor(newWidth, newFormat);
    if (newStride < 0 || newStride * newHeight > kMaxLength)
        return false;
    Clear();
    width = newWidth;
    height = newHeight;
    format = newFormat;
    stride = int32_t(newStride);
    length = int32_t(newStride * newHeight);
    return true;
}

void Cy_RawImage::AllocatePixels()
{
    if (pixels)
        return;
    pixels = static_cast<uint8_t*>(CyMemAlloc(size_t(length)));
    if (!pixels)
        return;
    SetState(kLowBits, kAllocated);
    ownsPixels = 1;
}

bool Cy_RawImage::Create(int32_t newWidth, int32_t newHeight, int32_t newFormat, unsigned fill)
{
    if (!SetFormat(newWidth, newHeight, newFormat))
        return false;
    AllocatePixels();
    if (!pixels)
        return false;
    if (fill < 256)
        std::memset(pixels, int(fill), size_t(length));
    return true;
}

void Cy_RawImage::Clear()
{
    if (pixels && ownsPixels)
        CyMemFree(pixels);
    if (auxiliary)
        CyMemFree(auxiliary);
    pixels = nullptr;
    auxiliary = nullptr;
    ownsPixels = 0;
}

bool Cy_RawImage::EndUse()
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    const uint32_t was = state_;
    state_ = (state_ & ~uint32_t(kInUse | 0x40 | 0x80)) | kIdle;
    if ((was & kLowBits) != kClearWhenIdle)
        return false;
    Clear();
    return true;
}

uint32_t Cy_RawImage::State() const
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    return state_;
}

void Cy_RawImage::SetState(uint32_t mask, uint32_t bits)
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    state_ = (state_ & ~mask) | (bits & mask);
}

void Cy_RawImage::CopyAlphaToMask(const Cy_RawImage& source, uint8_t* mask)
{
    if (!source.pixels || !mask || source.format == 1 || source.format == 2 || source.format == 3)
        return;
    const size_t maskStride = size_t(StrideFor(source.width, 1));
    for (int32_t y = 0; y < source.height; ++y) {
        const uint8_t* from = source.pixels + size_t(y) * size_t(source.stride) + 3;
        uint8_t* to = mask + size_t(y) * maskStride;
        for (int32_t x = 0; x < source.width; ++x)
            to[x] = from[4 * x];
    }
}

namespace {

// One row or column of n values step bytes apart, blurred in place. line
// holds n + 2r + 1 bytes: r copies of the first value, the values, then
// r + 1 copies of the last, so that the running sums never test an edge.
// The sums wrap in 32 bits exactly as the published algorithm's do.
void BlurRun(uint8_t* first, ptrdiff_t step, int32_t n, int32_t r, uint8_t* line)
{
    const uint32_t mul = kStackBlurTables.mul[r], shr = kStackBlurTables.shr[r];
    const uint8_t head = first[0], tail = first[(n - 1) * step];
    std::memset(line, head, size_t(r));
    for (int32_t i = 0; i < n; ++i)
        line[r + i] = first[i * step];
    std::memset(line + r + n, tail, size_t(r) + 1);

    uint32_t sum = head * uint32_t(r + 1) * uint32_t(r + 2) / 2, sumIn = 0, sumOut = head * uint32_t(r + 1);
    for (int32_t i = 1; i <= r; ++i) {
        sum += line[r + i] * uint32_t(r + 1 - i);
        sumIn += line[r + i];
    }
    for (int32_t k = 0; k < n; ++k) {
        first[k * step] = uint8_t((sum * mul) >> shr);
        sum -= sumOut;
        sumOut -= line[k];
        sumIn += line[k + 2 * r + 1];
        sum += sumIn;
        const uint8_t centre = line[k + r + 1];
        sumOut += centre;
        sumIn -= centre;
    }
}

}  // namespace

void Cy_RawImage::BlurMask(uint8_t* pixels, int32_t width, int32_t height, int32_t radius)
{
    if (!pixels || width <= 0 || height <= 0 || radius <= 0)
        return;
    const int32_t r = std::min(radius, kStackBlurMaxRadius);
    auto* line = static_cast<uint8_t*>(CyMemAlloc(size_t(std::max(width, height)) + 2 * size_t(r) + 1));
    if (!line)
        return;
    const ptrdiff_t rowStride = StrideFor(width, 1);
    for (int32_t y = 0; y < height; ++y)
        BlurRun(pixels + y * rowStride, 1, width, r, line);
    for (int32_t x = 0; x < width; ++x)
        BlurRun(pixels + x, rowStride, height, r, line);
    CyMemFree(line);
}

}  // namespace lumrt
