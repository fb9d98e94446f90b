// The window's render step and its dirty rectangle.
#include "lumengine/scenegraph/Cy_SceneGraph.h"

#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/window/Cy_Window.h"

#include <algorithm>
#include <new>

namespace lumrt {

Cy_SceneGraph::~Cy_SceneGraph() = default;

void Cy_SceneGraph::AddDirtyRect(const Cy_Rect& r)
{
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    plat::CriticalSectionLock lock(m_lock);
    if (m_dirty.right <= m_dirty.left || m_dirty.bottom <= m_dirty.top) {
        m_dirty = r;
        return;
    }
    m_dirty = {std::min(m_dirty.left, r.left), std::min(m_dirty.top, r.top), std::max(m_dirty.right, r.right),
               std::max(m_dirty.bottom, r.bottom)};
}

Cy_Rect Cy_SceneGraph::GetDirtyRect()
{
    plat::CriticalSectionLock lock(m_lock);
    return m_dirty;
}

void Cy_SceneGraph::SetSceneSize(int32_t width, int32_t height)
{
    plat::CriticalSectionLock lock(m_lock);
    m_scene = {0, 0, width, height};
}

Cy_Rect Cy_SceneGraph::GetSceneRect()
{
    plat::CriticalSectionLock lock(m_lock);
    return m_scene;
}

int Cy_SceneGraph::PreRenderDirtyRect()
{
    Cy_Painter* painter = m_window ? m_window->painter : nullptr;
    // A buffer resized to nothing (a minimised window) has no pixels, and
    // its painter still points where the old ones were: nothing is drawn
    // until a size with pixels comes.
    if (!painter || !m_window->backBuffer.HasBits())
        return -1;
    Cy_Rect dirty;
    {
        plat::CriticalSectionLock lock(m_lock);
        dirty = m_dirty;
        m_dirty = {};
    }
    if (dirty.right <= dirty.left || dirty.bottom <= dirty.top)
        return -1;
    CyPainterClearRect(painter, dirty, m_window->layered);
    DrawNodes(painter, dirty);
    CyPainterPostRendered(painter, m_window, dirty);
    return 0;
}

void Cy_SceneGraph::DrawNodes(Cy_Painter*, const Cy_Rect&) {}

namespace {

// Hands a new command to the manager, or takes it back when refused.
int Queue(Cy_SGCommand* command)
{
    if (!command)
        return -1;
    const int result = Cy_SGCommand::RequestToPreRander(command);
    if (result != 0)
        delete command;
    return result;
}

}  // namespace

int Cy_SceneGraph::RequestRefresh()
{
    return Queue(new (std::nothrow) Cy_SGCMD_RefreshDirtyRect(this));
}

int Cy_SceneGraph::RequestResize(int32_t width, int32_t height)
{
    return Queue(new (std::nothrow) Cy_SGCMD_ResizeWindowImageBitmap(this, width, height));
}

}  // namespace lumrt
