// The image handle the image loader gives out and the painter's image
// drawing reads: the frames of one picture, one for a still image and
// several for an animation, each a raw 32-bit image. Callers pass it
// around untyped; only the loader and the painter look inside.
#pragma once

#include "lumengine/graphics/image/Cy_RawImage.h"

#include <cstdint>

namespace lumrt {

struct Cy_ImageFrameList {
    int32_t capacity = 0;
    int32_t count = 0;
    Cy_RawImage** frames = nullptr;  // count entries; an entry may be null
};

}  // namespace lumrt
