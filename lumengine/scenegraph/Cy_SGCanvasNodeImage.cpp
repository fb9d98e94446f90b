// The canvas node's image drawing: the first frame of an image, scaled to
// a rectangle through the current transform.
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"

#include "lumengine/graphics/painter/Cy_PainterImageFlat.h"

namespace lumrt {

void Cy_SGCanvasNode::DrawImage(const void* image, int32_t x, int32_t y, int32_t width, int32_t height)
{
    plat::CriticalSectionLock hold(m_lock);
    Cy_Rect own{};
    if (Cy_Painter::GetImageSize(image, own, 0) != 0)
        return;
    if (width <= 0)
        width = own.right - own.left;
    if (height <= 0)
        height = own.bottom - own.top;
    const Cy_Rect to{x, y, int32_t(std::min<int64_t>(int64_t(x) + width, INT32_MAX)),
                     int32_t(std::min<int64_t>(int64_t(y) + height, INT32_MAX))};
    Draw([&](Cy_Painter& p) { CyPainterDrawImage(&p, to, image, 1, 0, 0); });
}

}  // namespace lumrt
