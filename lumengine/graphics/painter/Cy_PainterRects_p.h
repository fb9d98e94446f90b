// The rectangle rules the painter's core files share: normalising,
// intersecting and the empty test, and the plain store of one pixel word
// over a rectangle of a render buffer (the attach clear and the clear of a
// dirty rectangle).
#pragma once

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/span/Cy_VGRenderBuffer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace lumrt::painterrects {

inline Cy_Rect Normalized(Cy_Rect r)
{
    if (r.right < r.left)
        std::swap(r.left, r.right);
    if (r.bottom < r.top)
        std::swap(r.top, r.bottom);
    return r;
}

inline Cy_Rect Intersect(const Cy_Rect& a, const Cy_Rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

inline bool IsEmpty(const Cy_Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

// word into every pixel of r inside (0, 0, stride, height); rows that span
// the whole buffer lie end to end and go as one run.
inline void StoreWord(const Cy_VGRenderBuffer& buffer, const Cy_Rect& r, uint32_t word)
{
    const Cy_Rect area = Intersect(r, Cy_Rect{0, 0, buffer.stride, buffer.height});
    if (!buffer.pixels || IsEmpty(area))
        return;
    uint32_t* first = buffer.pixels + ptrdiff_t(area.top) * buffer.stride + area.left;
    const ptrdiff_t run = area.right - area.left, rows = area.bottom - area.top;
    if (run == buffer.stride) {
        std::fill_n(first, run * rows, word);
        return;
    }
    for (ptrdiff_t y = 0; y < rows; ++y)
        std::fill_n(first + y * buffer.stride, run, word);
}

}  // namespace lumrt::painterrects
