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

    // Appends a frame, the array grown to the new count when it is full
    // (its block from CyMemAlloc); false, the list unchanged, when memory
    // runs out.
    bool AddImageLoadInfo(Cy_RawImage* frame);
    // Null at an index not below the count.
    Cy_RawImage* GetImageLoadInfo(unsigned index) const
    {
        return index < unsigned(count > 0 ? count : 0) ? frames[index] : nullptr;
    }
    int32_t Count() const { return count > 0 ? count : 0; }
    // Forgets the frames (their owners free them) and keeps the array.
    void DeleteAll() { count = 0; }
};

// The names the loader's callers know the frame and its list by.
using Cy_ImageLoadInfo = Cy_RawImage;
using Cy_ImageLoadInfoList = Cy_ImageFrameList;

}  // namespace lumrt
