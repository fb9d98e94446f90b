// The canvas node's buffer: making and resizing it, painting it into the
// window from the copy taken when it changed, and the node's end.
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"

#include "lumengine/graphics/painter/Cy_PainterImageFlat.h"
#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/graphics/source/Cy_HatchPattern.h"
#include "platform/clock/Clock.h"
#include "platform/thread/Thread.h"
#include "scenegraph/Cy_SGCanvasState_p.h"

#include <cstring>
#include <new>

namespace lumrt {

Cy_SGCanvasNode::Cy_SGCanvasNode() : Cy_SGNode(NODE_CANVAS), m_pen(Cy_Colorref{0, 0, 0, 255})
{
    CySGRebuildPenDashes(m_pen);
    m_images.capacity = 1;
    m_images.frames = m_imageFrames;
    m_shownImages.capacity = 1;
    m_shownImages.frames = m_shownFrames;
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
    ++m_pixelsVersion;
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

bool Cy_SGCanvasNode::TakeShownCopy()
{
    plat::CriticalSectionLock hold(m_lock);
    if (m_images.count < 1 || !m_buffer)
        return false;
    if (m_shown && m_shownVersion == m_pixelsVersion)
        return true;
    const Cy_RawImage& from = *m_buffer;
    if (!m_shown || m_shown->width != from.width || m_shown->height != from.height) {
        m_shownImages.count = 0;
        m_shownFrames[0] = nullptr;
        m_shown.reset(new (std::nothrow) Cy_RawImage);
        // 256: the pixels are not cleared, the copy overwrites them.
        if (!m_shown || !m_shown->Create(from.width, from.height, 4, 256) || !m_shown->pixels ||
            m_shown->stride != from.stride) {
            m_shown.reset();
            return false;
        }
        m_shown->premultiplied = from.premultiplied;
        m_shownFrames[0] = m_shown.get();
        m_shownImages.count = 1;
    }
    std::memcpy(m_shown->pixels, from.pixels, size_t(from.stride) * size_t(from.height));
    m_shownVersion = m_pixelsVersion;
    return true;
}

void Cy_SGCanvasNode::WaitForFrame()
{
    const uint64_t now = plat::GetTickCount64();
    if (m_lastUpdateTick != 0 && now >= m_lastUpdateTick && now - m_lastUpdateTick < kFrameMs)
        plat::Sleep(uint32_t(kFrameMs - (now - m_lastUpdateTick)));
    m_lastUpdateTick = plat::GetTickCount64();
}

int Cy_SGCanvasNode::MakeRenderRequest(Cy_Painter* painter)
{
    if (!painter)
        return 0;
    Cy_Rect r{};
    GetClientRectForParent(r);
    plat::CriticalSectionLock shown(m_shownLock);
    if (TakeShownCopy()) {
        CyPainterDrawImage(painter, r, &m_shownImages, 0, 0, 0);
        return 0;
    }
    // No memory for the copy: painted from the buffer itself, the script
    // waiting meanwhile.
    plat::CriticalSectionLock hold(m_lock);
    if (m_images.count >= 1)
        CyPainterDrawImage(painter, r, &m_images, 0, 0, 0);
    return 0;
}

void Cy_SGCanvasNode::Destroy()
{
    {
        plat::CriticalSectionLock shown(m_shownLock);
        plat::CriticalSectionLock hold(m_lock);
        m_shownImages.count = 0;
        m_shownFrames[0] = nullptr;
        m_shown.reset();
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
