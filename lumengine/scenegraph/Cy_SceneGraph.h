// The least scene graph of a runtime window: the dirty rectangle that
// changes accumulate into, the scene size, and the render step that the
// refresh and resize commands run on the pre-render thread:
//   1. clear the dirty rectangle of the back buffer (CyPainterClearRect);
//   2. draw the nodes that touch it through the flat painter functions;
//   3. announce it to the window (CyPainterPostRendered: invalidate and
//      post the rendered message).
// The nodes themselves come with the scene graph proper; DrawNodes is
// where they draw.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "platform/sync/CriticalSection.h"

#include <cstdint>

namespace lumrt {

class Cy_Painter;
class Cy_Window;

class LUMRT_API Cy_SceneGraph {
public:
    explicit Cy_SceneGraph(Cy_Window* window) : m_window(window) {}
    virtual ~Cy_SceneGraph();
    Cy_SceneGraph(const Cy_SceneGraph&) = delete;
    Cy_SceneGraph& operator=(const Cy_SceneGraph&) = delete;

    Cy_Window* GetWindow() const { return m_window; }

    // Adds r to the dirty rectangle (any thread); an empty r adds nothing.
    void AddDirtyRect(const Cy_Rect& r);
    Cy_Rect GetDirtyRect();
    void SetSceneSize(int32_t width, int32_t height);
    Cy_Rect GetSceneRect();

    // Renders the accumulated dirty rectangle and empties it; -1 without a
    // painter, without back-buffer pixels or when nothing is dirty, else 0.
    // Pre-render thread only.
    int PreRenderDirtyRect();

    // Queues a refresh of the dirty rectangle to the pre-render thread; the
    // manager's answer (-1: refused, nothing queued).
    int RequestRefresh();
    // Queues a resize of the back buffer.
    int RequestResize(int32_t width, int32_t height);

protected:
    // The nodes' drawing of the dirty rectangle; the painter's clip box is
    // the rectangle already.
    virtual void DrawNodes(Cy_Painter* painter, const Cy_Rect& dirty);

private:
    Cy_Window* m_window;
    plat::CriticalSection m_lock;
    Cy_Rect m_dirty;
    Cy_Rect m_scene;
};

}  // namespace lumrt
