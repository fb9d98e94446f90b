// Painting a control and its subtree into an image of its own: the real
// bound rectangle (shadow included) as a 32-bit picture, white with zero
// alpha where nothing is painted.
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/window/Cy_Window.h"

#include <algorithm>
#include <cstdint>

namespace lumrt {

int Cy_SGControlNode::MakeImage(Cy_RawImage& image)
{
    Cy_Rect R;
    GetRealBoundRect(R, 1);
    const int32_t width = std::max(R.right - R.left, 1), height = std::max(R.bottom - R.top, 1);
    if (!image.Create(width, height, 4, 256) && !(image.width == width && image.height == height && image.pixels))
        return 1;
    // The painter draws straight into the image's own pixels: no second
    // buffer to fill, copy row by row and give back on every capture.
    Cy_Painter painter;
    if (painter.AttachRawImage(&image, 1) != 0)
        return 1;
    std::fill_n(reinterpret_cast<uint32_t*>(image.pixels), size_t(width) * size_t(height), 0x00FFFFFFu);
    const int32_t ax = m_shadow ? std::min(0, m_shadow->offsetX - m_shadow->blur) : 0;
    const int32_t ay = m_shadow ? std::min(0, m_shadow->offsetY - m_shadow->blur) : 0;
    if (m_window)
        m_window->scene.CullForImage(this);
    painter.PushTransform();
    painter.Translate(-ax - m_bound.left, -ay - m_bound.top);
    PrepareMakeImage();
    MakeRenderRequest(&painter);
    painter.PopTransform();
    return 1;
}

}  // namespace lumrt
