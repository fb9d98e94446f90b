// The canvas node's buffer: making and resizing it, painting it into the
// window, and the node's end.
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"

#include "lumengine/graphics/painter/Cy_PainterImageFlat.h"
#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/graphics/source/Cy_HatchPattern.h"
#include "scenegraph/Cy_SGCanvasState_p.h"

#include <cstring>
#include <new>

namespace lumrt {

Cy_SGCanvasNode::Cy_SGCanvasNode() : Cy_SGNode(NODE_CANVAS), m_pen(Cy_Colorref{0, 0, 0, 255})
{
    CySGRebuildPenDashes(m_pen);
    m_images.capacity = 1;
    m_images.frames = m_imageFrames;
}

Cy_SGCanvasNode::~Cy_SGCanvasNode()
{
    // Restored to the end so the painter gets back the clips it saved.
    while (!m_saved.empty())
        Restore();
}

bool Cy_SGCanvasNode::MakeBuffer(int32_t width, int32_t height)
{
    // Sizes come from script: the byte count is checked before anything
    // is allocated (two int32 sides times four bytes can pass int64), and
    // a refused size keeps the buffer there is.
    if (width <= 0 || height <= 0 || int64_t(width) * int64_t(height) > kMaxBufferBytes / 4)
        return false;
    auto buffer = std::unique_ptr<Cy_RawImage>(new (std::nothrow) Cy_RawImage);
    if (!buffer || !buffer->Create(width, height, 4, 0) || !buffer->pixels)
        return false;
    buffer->premultiplied = 1;
    m_buffer = std::move(buffer);
    m_imageFrames[0] = m_buffer.get();
    m_images.count = 1;
    // Transform, clip region and opacity stay; the clip box becomes the
    // new buffer.
    m_painter.AttachRawImage(m_buffer.get(), 1);
    return true;
}

int Cy_SGCanvasNode::Init(int32_t width, int32_t height)
{
    plat::CriticalSectionLock hold(m_lock);
    return MakeBuffer(width, height) ? 0 : -1;
}

int Cy_SGCanvasNode::Resize(int32_t width, int32_t height)
{
    plat::CriticalSectionLock hold(m_lock);
    return MakeBuffer(width, height) ? 0 : -1;
}

int Cy_SGCanvasNode::MakeRenderRequest(Cy_Painter* painter)
{
    if (!painter)
        return 0;
    plat::CriticalSectionLock hold(m_lock);
    if (m_images.count < 1)
        return 0;
    Cy_Rect r{};
    GetClientRectForParent(r);
    CyPainterDrawImage(painter, r, &m_images, 0, 0, 0);
    return 0;
}

void Cy_SGCanvasNode::Destroy()
{
    {
        plat::CriticalSectionLock hold(m_lock);
        m_images.count = 0;
        m_imageFrames[0] = nullptr;
        m_buffer.reset();
        while (!m_saved.empty())
            Restore();
        m_gradient.reset();
        m_hatch.reset();
        m_paths.clear();
    }
    Cy_SGNode::Destroy();
}

}  // namespace lumrt
