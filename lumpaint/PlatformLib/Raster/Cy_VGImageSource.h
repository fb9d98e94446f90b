// The image colour source: a rectangle of a 32-bit image frame or canvas
// bitmap mapped onto
// a target rectangle under the current transform. Runs are answered by
// pointing into the bitmap rows (whole-pixel placements), by nearest-pixel
// or by bilinear sampling; samples outside the source rectangle take the
// source's colour, so the bitmap is never read outside it.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_RawImage.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGColorSource.h"

#include <cstdint>
#include <vector>

class Cy_VGImageSource : public Cy_VGColorSource {
public:
    enum Mode : int32_t { kDirect = 0, kNearest = 1, kBilinear = 2 };

    Cy_VGImageSource() = default;
    ~Cy_VGImageSource() override;

    // Attaches a bitmap (released again by the next Attach or Destroy) and
    // maps its source rectangle onto the target rectangle. Whole-pixel
    // mappings always use direct mode. A bitmap that is not 32-bit or has no
    // pixels draws nothing.
    void Attach(const Cy_VGTransform& current, Cy_RawImage* bitmap, const Cy_VGRect& source,
                const Cy_VGRect& target, bool premultiplied, int32_t mode, bool flipVertical, bool flipHorizontal);
    void Destroy();

    bool GenerateSpan(int32_t y0, int32_t y1, int32_t x0, int32_t x1, Cy_VGSpanColors& answer) override;
    bool IsPremultiplied() const override { return premultiplied; }

    Cy_RawImage* bitmap = nullptr;
    bool premultiplied = false;
    int32_t mode = kBilinear;
    bool flipVertical = false;
    bool flipHorizontal = false;
    int32_t xStepU = 0;
    int32_t xStepV = 0;

private:
    uint32_t Pixel(int64_t column, int64_t row) const;
    uint32_t Sample(int64_t u, int64_t v) const;
    void SampleRun(int64_t u, int64_t v, int32_t n, uint32_t* out) const;
    bool Direct(int32_t y0, int32_t y1, int32_t x0, int32_t x1, Cy_VGSpanColors& answer);
    void Flip(double& u, double& v) const;

    bool usable_ = false;
    bool twoStageBilinear_ = false;  // the packed-integer rounding of SIMD levels 1 and 2
    void (*bilinearRow_)(const uint8_t*, int64_t, int64_t, int64_t, int64_t, int64_t, int32_t, uint32_t*) = nullptr;
    std::vector<int64_t> samplesU_;
    std::vector<int64_t> samplesV_;
};
