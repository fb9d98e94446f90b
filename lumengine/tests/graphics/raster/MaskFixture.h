// Test helpers for the alpha-mask rasterisers: 8-bit masks held in raw
// images (the rows the painter hands over), transforms built from their
// entries, and a painter's clip and transform for a rasteriser to read.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGTransform.h"
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/graphics/raster/Cy_VGRasterizer.h"

#include <cstdint>
#include <functional>

namespace masktest {

// A width x height mask whose pixel (x, y) is value(x, y).
struct Mask {
    Mask(int width, int height, const std::function<int(int, int)>& value)
    {
        image.Create(width, height, 1, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.pixels[size_t(y) * size_t(image.stride) + size_t(x)] = uint8_t(value(x, y));
    }
    int operator()(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height)
            return 0;
        return image.pixels[size_t(y) * size_t(image.stride) + size_t(x)];
    }
    const uint8_t* Data() const { return image.pixels; }
    int Width() const { return image.width; }
    int Height() const { return image.height; }

    lumrt::Cy_RawImage image;
};

// x' = sx x + shx y + tx, y' = shy x + sy y + ty, classified.
inline lumrt::Cy_VGTransform Affine(double sx, double shy, double shx, double sy, double tx, double ty)
{
    lumrt::Cy_VGTransform t;
    t.sx = sx, t.shy = shy, t.shx = shx, t.sy = sy, t.tx = tx, t.ty = ty;
    t.Normalize();
    return t;
}

inline lumrt::Cy_VGTransform Translate(double tx, double ty)
{
    return Affine(1, 0, 0, 1, tx, ty);
}

inline lumrt::Cy_VGTransform Scale(double sx, double sy, double tx = 0, double ty = 0)
{
    return Affine(sx, 0, 0, sy, tx, ty);
}

// Every entry of the identity times two: the perspective kind (the last
// entry is not 1) for a mapping that is the identity all the same.
inline lumrt::Cy_VGTransform IdentityAsPerspective()
{
    lumrt::Cy_VGTransform t;
    t.sx = t.sy = t.w2 = 2;
    t.Normalize();
    return t;
}

// The painter's side: clip box, optional region, current transform.
struct Painter {
    lumrt::Cy_VGPainterClip clip;
    lumrt::Cy_VGTransform transform;
};

}  // namespace masktest
