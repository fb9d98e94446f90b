// The solid-colour source and the device mapping shared by the sources.
#include "lumpaint/PlatformLib/Raster/Cy_VGColorSource.h"

#include <cstddef>

// Supplies the constant colour of a solid source, and gives derived sources their geometry and a
// reusable span buffer. SetGeometry keeps the mapping in both directions, along with the target's
// bounds on the device.
bool Cy_VGColorSource::GenerateSpan(int32_t, int32_t, int32_t, int32_t, Cy_VGSpanColors& answer)
{
    answer.colour = colour;
    answer.colours = nullptr;
    return false;
}

void Cy_VGColorSource::SetGeometry(const Cy_VGTransform& current, const Cy_VGRect& source, const Cy_VGRect& target)
{
    sourceRect = source;
    targetRect = target;
    Cy_VGTransform mapping = current;
    if (source.left != target.left || source.top != target.top || source.right != target.right ||
        source.bottom != target.bottom) {
        // Corners as x, y pairs: left top, right top, right bottom, left bottom.
        const double quad[8] = {double(target.left), double(target.top), double(target.right), double(target.top),
                                double(target.right), double(target.bottom), double(target.left), double(target.bottom)};
        mapping.SetRectToQuad(source.left, source.top, source.right, source.bottom, quad);
        mapping.Normalize();
        mapping.Multiply(current);
    }
    forward = mapping;
    // The target already lies in the space current maps from, so the rectangle mapping must not be
    // applied to it again.
    deviceBounds = current.GetBounds(target);
    inverse = forward;
    inverse.Invert();
}

uint32_t* Cy_VGColorSource::SpanBuffer(int32_t count)
{
    const size_t need = size_t(count < 1 ? 1 : count);
    // Rounds up to whole blocks: 1 to 64 entries give 64, 65 gives 128. Growing may move the
    // storage, which ends earlier pointers into it.
    if (spanBuffer_.size() < need)
        spanBuffer_.resize((need + 63) & ~size_t(63));
    return spanBuffer_.data();
}
