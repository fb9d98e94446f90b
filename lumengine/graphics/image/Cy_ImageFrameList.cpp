// Growing the frame list of an image handle.
#include "lumengine/graphics/image/Cy_ImageFrameList.h"

#include "lummem/CyMem.h"

#include <cstring>

namespace lumrt {

// Appends a frame pointer, replacing the pointer array only when it is full or absent; after
// DeleteAll the kept array is refilled from slot 0.
bool Cy_ImageFrameList::AddImageLoadInfo(Cy_RawImage* frame)
{
    if (count < 0)
        count = 0;
    if (count >= capacity || !frames) {
        const int32_t grown = count + 1;
        auto* array = static_cast<Cy_RawImage**>(CyMemAlloc(sizeof(Cy_RawImage*) * size_t(grown)));
        if (!array)
            return false;
        if (frames && count > 0)
            std::memcpy(array, frames, sizeof(Cy_RawImage*) * size_t(count));
        // Frees only the old pointer array; the frames live on through the copied pointers.
        CyMemFree(frames);
        frames = array;
        capacity = grown;
    }
    frames[count++] = frame;
    return true;
}

}  // namespace lumrt
