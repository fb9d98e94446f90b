// The colour source of a bitmap: the pixels of a 32-bit raw image under a
// source box, mapped onto a destination box and through the painter's
// transform, handed to the render core one span at a time.
//
// Attach picks one span generator for the mapping and the sampling asked
// for: a whole-pixel translation reads the image rows in place, affine
// maps step a 16.16 source position per pixel, projective maps are exact
// only every block of pixels. Pixels that fall outside the source box take
// the constant colour (transparent unless set, so they draw nothing).
//
// While attached the image carries its in-use bit, so that its owner,
// perhaps a scene-graph node on another thread, keeps the pixels alive; the
// bit is given back when another image is attached and at destruction.
#pragma once

#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/graphics/source/Cy_VGColorSource.h"

#include <cstdint>

namespace lumrt {

class Cy_VGImageColorSource : public Cy_VGColorSource
{
public:
    enum : int32_t { kDirect = 0, kNearest = 1, kBilinear = 2 };

    Cy_VGImageColorSource();
    ~Cy_VGImageColorSource() override;

    // Maps the image's source box (cut to the image) onto the destination
    // box and through the transform, and picks the span generator. A
    // sampling other than the three, an image of another pixel size or one
    // without pixels gives empty spans.
    void Attach(const Cy_VGTransform& transform, Cy_RawImage* image, const Cy_Rect& sourceBox,
                const Cy_Rect& destBox, bool premultiplied, int32_t sampling, bool flipVertical,
                bool flipHorizontal);
    // Lets the attached image go (its owner may free it from now on).
    void Release();

    bool GenerateSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result) override;
    bool IsPremultiplied() const override;

    Cy_RawImage* Image() const { return image; }
    int32_t Sampling() const { return sampling; }
    int32_t XStep() const { return xStep; }
    int32_t YStep() const { return yStep; }

private:
    using Sampler = bool (Cy_VGImageColorSource::*)(int32_t y, int32_t yEnd, int32_t x0, int32_t x1,
                                                   Cy_VGSourceSpan& result);

    // The span generators Attach chooses from. Every one but the direct
    // one answers row y alone in the span buffer.
    bool DirectSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    bool NearestSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    bool BilinearSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    bool BilinearSpanSimd(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    bool NearestProjective16(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    bool NearestProjective4(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    bool BilinearProjective4(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    bool BilinearProjective4Simd(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    bool EmptySpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    bool OutsideSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);

    // Device point (x, y) in source space: inverse-mapped, then flipped.
    void Unmap(double& x, double& y) const;
    // The 16.16 source position of device point (x, y): inverse-mapped,
    // flipped, less half a pixel for the bilinear samplers.
    void SourcePosition(double x, double y, bool bilinear, int64_t& px, int64_t& py) const;
    // The span buffer filled along a walk of n positions; false with an
    // empty answer when no buffer could be had.
    template <typename Walk, typename Sample>
    bool FillSpan(int32_t y, int32_t x0, int32_t x1, Walk walk, Sample sample, Cy_VGSourceSpan& result);
    template <int BlockShift, bool Bilinear, bool Simd>
    bool ProjectiveSpan(int32_t y, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    template <bool Simd>
    bool AffineBilinear(int32_t y, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);

    uint32_t NearestPixel(int64_t x, int64_t y) const;
    template <bool Simd>
    uint32_t BilinearPixel(int64_t x, int64_t y) const;
    const uint32_t* Row(int32_t row) const
    {
        return reinterpret_cast<const uint32_t*>(image->pixels + ptrdiff_t(row) * image->stride);
    }
    bool Empty(int32_t y, int32_t yEnd, Cy_VGSourceSpan& result) const;

    Cy_RawImage* image = nullptr;
    uint8_t premultiplied = 0;
    int32_t sampling = kBilinear;
    uint8_t flipVertical = 0;
    uint8_t flipHorizontal = 0;
    int32_t xStep = 0;
    int32_t yStep = 0;
    Sampler sampler = &Cy_VGImageColorSource::EmptySpan;
};

}  // namespace lumrt
