// Canvas bitmap storage and box resampling.
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

// Sizes a canvas's pixel buffer, tracks its dirty rectangle, copies it, lifts its alpha into an
// 8-bit plane and scales 32-bit pixels. A size recorded by RequestResize takes effect when Resize
// runs Init, which goes through the base record's SetFormat and AllocPixels; allocation can fail
// without a return value, so pixels must be tested afterwards. The resampler sizes its result
// directly and filters in two passes: source rows into one accumulator row, then its columns into
// output pixels.
void Cy_CanvasOwnBitmap::ExtractAlpha(uint8_t* plane, int32_t marginX, int32_t marginY) const
{
    if (!plane || !pixels || format != 4 || width <= 0 || height <= 0 || marginX < 0 || marginY < 0)
        return;
    // Rounds the padded width up to 4 bytes: width 5 with marginX 1 gives 7 + 3 = 10, masked to 8.
    // The caller's plane must use this same stride.
    const int64_t stride = (int64_t(width) + 2 * int64_t(marginX) + 3) & ~int64_t(3);
    uint8_t* out = plane + int64_t(marginY) * stride + marginX;
    for (int32_t y = 0; y < height; ++y, out += stride) {
        const uint8_t* in = pixels + int64_t(y) * rowLength;
        for (int32_t x = 0; x < width; ++x)
            out[x] = in[4 * x + 3];  // bytes blue, green, red, alpha
    }
}

void Cy_CanvasOwnBitmap::Init(int32_t newWidth, int32_t newHeight)
{
    Free();
    m_requestedWidth = newWidth;
    m_requestedHeight = newHeight;
    // Free keeps the recorded size, so SetFormat must not see "no change".
    format = 0;
    SetFormat(newWidth, newHeight, m_cacheFormat);
    AllocPixels();
}

void Cy_CanvasOwnBitmap::Resize()
{
    // SetFormat stores a side of 0 or less as 1, so the request is clamped alike before comparing;
    // otherwise a 0 request would reallocate on each call. Missing pixels also lead to Init, which
    // retries a failed allocation.
    const int32_t w = m_requestedWidth > 0 ? m_requestedWidth : 1;
    const int32_t h = m_requestedHeight > 0 ? m_requestedHeight : 1;
    if (w != width || h != height || !pixels)
        Init(m_requestedWidth, m_requestedHeight);
}

void Cy_CanvasOwnBitmap::ExpandUpdateRect(const Cy_Rect& r)
{
    // A plain union with the all-zero rectangle would stretch the area to the origin: (10, 10, 20,
    // 20) would become (0, 0, 20, 20).
    if (m_updateRect == Cy_Rect::CyEmptyRect) {
        m_updateRect = r;
        return;
    }
    m_updateRect = Cy_Rect(std::min(m_updateRect.left, r.left), std::min(m_updateRect.top, r.top),
                           std::max(m_updateRect.right, r.right), std::max(m_updateRect.bottom, r.bottom));
}

std::unique_ptr<Cy_CanvasOwnBitmap> Cy_CanvasOwnBitmap::Clone() const
{
    std::unique_ptr<Cy_CanvasOwnBitmap> copy(new (std::nothrow) Cy_CanvasOwnBitmap);
    if (!copy)
        return nullptr;
    // This also makes the current size the copy's requested size, so a resize still pending on the
    // source is not carried over.
    copy->Init(width, height);
    if (!copy->pixels)
        return nullptr;
    if (pixels && format == copy->format && size == copy->size)
        std::memcpy(copy->pixels, pixels, size_t(size));
    copy->m_updateRect = m_updateRect;
    copy->m_snapshotLock = m_snapshotLock;
    copy->m_updateComplete = m_updateComplete;
    return copy;
}

namespace {

// Source pixels per output pixel in 16.16 fixed point, rounded to nearest: 3 to 2 gives 98304.
int64_t RoundStep(int32_t from, int32_t to)
{
    const double v = double(from) / double(to) * 65536.0;
    return int64_t(std::floor(v + 0.5));
}

}  // namespace

std::unique_ptr<Cy_CanvasOwnBitmap> Cy_VGResampleBitmap(const uint8_t* src, int32_t srcW, int32_t srcH,
                                                        int32_t srcRow, int32_t width, int32_t height)
{
    if (!src || srcW <= 0 || srcH <= 0 || srcRow < 4 * int64_t(srcW))
        return nullptr;
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    const int64_t sx = RoundStep(srcW, width), sy = RoundStep(srcH, height);
    // The span of one output pixel in 1/256 source pixels, which is also what its weights normally
    // add up to: 384 for a step of 1.5.
    const int64_t u = sx >> 8, t = sy >> 8;
    if (u < 1 || t < 1)
        return nullptr;  // more than 256 times larger: no 8.8 step
    auto out = std::make_unique<Cy_CanvasOwnBitmap>();
    out->SetFormat(width, height, 4);
    out->AllocPixels();
    if (!out->pixels)
        return nullptr;
    const int64_t v = t * u;
    auto srcByte = [&](int64_t row, int64_t col, int b) -> uint32_t {
        return src[row * srcRow + col * 4 + b];
    };

    // Sums are 64-bit: a strong reduction adds up many rows.
    std::vector<uint64_t> acc(size_t(srcW) * 4);
    for (int32_t i = 0; i < height; ++i) {
        const int64_t y = int64_t(i) * sy;
        int64_t y0 = y >> 16;
        const int64_t f0 = (y >> 8) & 255;
        int64_t ye = ((y >> 8) + t) >> 8;
        int64_t fe = ((y >> 8) + t) & 255;
        // A span ending exactly on a row border takes the row before it whole, not the next at
        // weight 0. Reducing 3 rows to 2, output row 1 starts at 384 and ends at 768, so source
        // rows 1 and 2 weigh 128 and 256.
        if (fe == 0) {
            --ye;
            fe = 256;
        }
        // Rounded steps may reach one row past the source; read its last.
        if (y0 > srcH - 1)
            y0 = srcH - 1;
        if (ye > srcH - 1) {
            ye = srcH - 1;
            fe = 256;
        }
        const bool rows = ye != y0;
        for (int64_t col = 0; col < srcW; ++col)
            for (int b = 0; b < 4; ++b) {
                uint64_t sum;
                // A span inside one source row keeps the plain byte, so the column pass must then
                // leave t out of its divisor.
                if (!rows) {
                    sum = srcByte(y0, col, b);
                } else {
                    sum = uint64_t(srcByte(y0, col, b)) * uint64_t(256 - f0);
                    for (int64_t j = y0 + 1; j < ye; ++j)
                        sum += uint64_t(srcByte(j, col, b)) * 256;
                    sum += uint64_t(srcByte(ye, col, b)) * uint64_t(fe);
                }
                acc[size_t(col * 4 + b)] = sum;
            }
        uint8_t* dst = out->pixels + int64_t(i) * out->rowLength;
        for (int32_t k = 0; k < width; ++k) {
            const int64_t x = int64_t(k) * sx;
            int64_t x0 = x >> 16;
            const int64_t g0 = (x >> 8) & 255;
            int64_t xe = ((x >> 8) + u) >> 8;
            int64_t ge = ((x >> 8) + u) & 255;
            if (ge == 0) {
                --xe;
                ge = 256;
            }
            if (x0 > srcW - 1)
                x0 = srcW - 1;
            if (xe > srcW - 1) {
                xe = srcW - 1;
                ge = 256;
            }
            const bool cols = xe != x0;
            for (int b = 0; b < 4; ++b) {
                int64_t value;
                if (!cols) {
                    value = int64_t(rows ? acc[size_t(x0 * 4 + b)] / uint64_t(t) : acc[size_t(x0 * 4 + b)]);
                } else {
                    int64_t sum = int64_t(acc[size_t(x0 * 4 + b)]) * (256 - g0);
                    for (int64_t j = x0 + 1; j < xe; ++j)
                        sum += int64_t(acc[size_t(j * 4 + b)]) * 256;
                    sum += int64_t(acc[size_t(xe * 4 + b)]) * ge;
                    // Divides by the weights actually applied: both axes here, or columns alone
                    // when the row pass stored plain bytes.
                    value = sum / (rows ? v : u);
                }
                dst[k * 4 + b] = uint8_t(value > 255 ? 255 : value);
            }
        }
    }
    return out;
}
