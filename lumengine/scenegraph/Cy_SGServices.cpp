// The scene-graph nodes' small helpers.
#include "lumengine/scenegraph/Cy_SGServices.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace lumrt {

void* CyMemCopy(void* destination, const void* source, size_t length)
{
    if (destination && source && length)
        std::memmove(destination, source, length);
    return destination;
}

int CyRectContains(const Cy_Rect& r, const Cy_Rect& inner)
{
    auto within = [](int32_t low, int32_t v, int32_t high) { return low <= v && v <= high; };
    return within(r.left, inner.left, r.right) && within(r.top, inner.top, r.bottom) &&
                   within(r.left, inner.right, r.right) && within(r.top, inner.bottom, r.bottom)
               ? 1
               : 0;
}

bool CyRectDeflate(Cy_Rect& r, int32_t dx, int32_t dy)
{
    r.left += dx;
    r.right -= dx;
    r.top += dy;
    r.bottom -= dy;
    return r.right > r.left && r.bottom > r.top;
}

void CyRectZoom(Cy_Rect& r, int32_t percent)
{
    // In 64 bits: a far coordinate times a large percent stays exact.
    auto scale = [percent](int32_t v, int32_t bias) {
        return static_cast<int32_t>((static_cast<int64_t>(v) * percent + bias) / 100);
    };
    r.left = scale(r.left, 0);
    r.top = scale(r.top, 0);
    r.right = scale(r.right, 50);
    r.bottom = scale(r.bottom, 50);
}

int CySetBox(int32_t (&stored)[4], const int32_t (&value)[4])
{
    if (std::memcmp(stored, value, sizeof stored) == 0)
        return 0;
    std::memcpy(stored, value, sizeof stored);
    return 1;
}

int CySetRect(Cy_Rect& stored, const Cy_Rect& value)
{
    if (stored == value)
        return 0;
    stored = value;
    return 1;
}

int CySetFont(Cy_VGFontInfo& stored, const Cy_VGFontInfo& value)
{
    if (stored == value)
        return 0;
    stored = value;
    return 1;
}

int CySetText(Cy_XString& stored, const Cy_XString& value)
{
    if (stored.GetHeap() == value.GetHeap())
        return 0;
    stored = value;
    return 1;
}

// The pen's dash list from its style and width w, as pairs of on and off
// lengths, with their total.
void CySGRebuildPenDashes(Cy_Pen& pen)
{
    // Widths come from script: bounded so that 4w stays an int.
    const int32_t w = std::clamp(pen.width, -(1 << 24), 1 << 24);
    Cy_VGDashPattern& d = pen.dashes;
    d = Cy_VGDashPattern{};
    const auto set = [&d](std::initializer_list<int32_t> lengths) {
        for (int32_t length : lengths) {
            d.lengths[d.count++] = length;
            d.period += length;
        }
    };
    switch (pen.style) {
    case 8: set({3 * w, 2 * w}); break;
    case 16: set({2 * w, w, 4 * w, w}); break;
    case 32: set({3 * w, w, w, w, w, w, w, w}); break;
    default: set({w, w}); break;
    }
}

}  // namespace lumrt
