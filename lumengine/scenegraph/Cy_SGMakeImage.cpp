// Painting a control and its subtree into an image of its own: the real
// bound rectangle (shadow included) as a 32-bit picture, white with zero
// alpha where nothing is painted.
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/window/Cy_Window.h"

#include <algorithm>
#include <cstring>

namespace lumrt {

int Cy_SGControlNode::MakeImage(Cy_RawImage& image)
{
    Cy_Rect R;
    GetRealBoundRect(R, 1);
    const int32_t width = std::max(R.right - R.left, 1), height = std::max(R.bottom - R.top, 1);
    if (!image.Create(width, height, 4, 256) && !(image.width == width && image.height == height && image.pixels))
        return 1;
    Cy_WindowImageBitmap target;
    if (!target.Init(width, height) || !target.bits)
        return 1;
    Cy_Painter painter;
    const Cy_Rect all{0, 0, width, height};
    painter.AttachWindowBitmap(&target, &all, Cy_Colorref::FromPixel(0x00FFFFFFu), 1);
    const int32_t ax = m_shadow ? std::min(0, m_shadow->offsetX - m_shadow->blur) : 0;
    const int32_t ay = m_shadow ? std::min(0, m_shadow->offsetY - m_shadow->blur) : 0;
    if (m_window)
        m_window->scene.CullForImage(this);
    painter.PushTransform();
    painter.Translate(-ax - m_bound.left, -ay - m_bound.top);
    PrepareMakeImage();
    MakeRenderRequest(&painter);
    painter.PopTransform();
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(image.pixels + size_t(y) * size_t(image.stride), target.bits + size_t(y) * size_t(width),
                    size_t(width) * 4);
    target.Finalize();
    return 1;
}

}  // namespace lumrt
