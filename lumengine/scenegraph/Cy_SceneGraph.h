// The scene graph of one runtime window: its two root containers (the
// shown tree and the unlinked pool, never painted), the lock under which
// tree edits, measurements and hit tests run, and the window's dirty
// rectangle, which changes grow and the refresh command paints:
//   1. clear the rectangle of the back buffer, which becomes the clip;
//   2. mark the nodes that miss it culled (their subtrees unvisited) and
//      let the root draw what is left;
//   3. invalidate the rectangle and post the rendered message.
//
// The hit tests answer nodes (HitTestNode) and their script elements
// (HitTest); the script layer turns elements into script values. The
// window's size, to which the dirty rectangle is clipped, is the scene
// size the back-buffer resize sets.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "platform/sync/CriticalSection.h"

#include <v8.h>

#include <cstdint>
#include <vector>

namespace lumrt {

class Cy_Painter;
class Cy_Window;
class Cy_SGNode;
class Cy_SGContainerNode;
struct Cy_SGElement;

class LUMRT_API Cy_SceneGraph {
public:
    explicit Cy_SceneGraph(Cy_Window* window = nullptr);
    Cy_SceneGraph(Cy_Window* window, int32_t width, int32_t height);
    virtual ~Cy_SceneGraph();
    Cy_SceneGraph(const Cy_SceneGraph&) = delete;
    Cy_SceneGraph& operator=(const Cy_SceneGraph&) = delete;

    Cy_Window* GetWindow() const { return m_window; }
    void SetWindow(Cy_Window* window) { m_window = window; }
    Cy_SGContainerNode* GetRoot() const { return m_root; }
    Cy_SGContainerNode* GetUnlinkedPool() const { return m_pool; }
    plat::CriticalSection& GetLock() { return m_lock; }

    // Tears both roots down (element, handle, node, in three passes); 0.
    int Destroy();

    // The root's bound rectangle, normalised (0, 0, width, height).
    void SetSceneSize(int32_t width, int32_t height);
    Cy_Rect GetSceneRect();
    void SetSceneZoom(int32_t percent);

    Cy_SGNode* GetNodeFromElement(const Cy_SGElement* element);
    int GetElementRect(Cy_SGNode* node, Cy_Rect& rect);
    int GetClientRect(Cy_SGNode* node, Cy_Rect& rect);
    int GetClientRectForParent(Cy_SGNode* node, Cy_Rect& rect);

    // Grows the dirty rectangle by r (also when r is empty, unless nothing
    // is dirty yet) and clips it to the window; 0. Any thread.
    int ExpendDirtyRect(const Cy_Rect& r);
    // The same for a caller that holds GetLock() already (a node command
    // dirtying its node twice would enter the lock twice more).
    int ExpendDirtyRectHeld(const Cy_Rect& r);
    Cy_Rect GetDirtyRect();

    // Takes and paints the dirty rectangle: 0 when nothing is dirty
    // (nothing painted), else what RenderRect answers. Pre-render thread.
    int PreRenderDirtyRect();
    // Paints r whether or not it is dirty: 0, or -1 when the window has no
    // painter or no back-buffer pixels (nothing drawn).
    int RenderRect(const Cy_Rect& r);
    // Marks the nodes below node culled or not against painted.
    void CullPass(Cy_SGNode* node, const Cy_Rect& painted);
    void CullForImage(Cy_SGNode* node);

    // The node under a window point searched from node, null for nothing
    // or the root; byControl answers a container's parent instead.
    Cy_SGNode* HitTestNode(Cy_SGNode* node, const Cy_Point& point, bool byControl);
    Cy_SGElement* HitTest(Cy_SGNode* node, const Cy_Point& point);
    Cy_SGElement* HitTestByControl(Cy_SGNode* node, const Cy_Point& point);
    // The control nodes under a window rectangle in walk order (partial 0:
    // only those wholly inside); false for a null node.
    bool HitTestNodes(Cy_SGNode* node, const Cy_Rect& rect, int partial, std::vector<Cy_SGNode*>& out);
    // The same walk as a new script array of the nodes' elements (null for
    // an element the script layer did not make); the null value for a null
    // node, an empty handle off the script thread or without a context.
    v8::Local<v8::Value> HitTest(Cy_SGNode* node, const Cy_Rect& rect, int partial);
    Cy_SGElement* HitTestAtPoint(const Cy_Point& point);
    Cy_SGNode* FindHitAreaNode(const Cy_Point& point);
    Cy_SGNode* FindTooltipNode(const Cy_Point& point);
    static Cy_SGNode* FindTooltipOwner(Cy_SGNode* node);

    // Queues a refresh of the dirty rectangle, or a resize of the back
    // buffer, to the pre-render thread: the manager's answer (-1: refused,
    // nothing queued).
    int RequestRefresh();
    int RequestResize(int32_t width, int32_t height);

protected:
    // Draws the tree into the painted rectangle: the culling pass, then
    // the root when it is shown (or in design mode).
    virtual void DrawNodes(Cy_Painter* painter, const Cy_Rect& dirty);

private:
    // The deepest node the point reaches from the root, null for the root.
    Cy_SGNode* DescendAt(const Cy_Point& point);

    // Read by every thread that makes a command (the window, the root)
    // and never changed, apart from what the pre-render thread writes for
    // each command it runs (the lock, the dirty rectangle): a cache line's
    // width lies between them. (Padding: the graph lives inside its
    // window, which comes from the shared heap.)
    Cy_Window* m_window;
    Cy_SGContainerNode* m_root;
    Cy_SGContainerNode* m_pool;
    char m_readSideGap[64] = {};
    plat::CriticalSection m_lock;
    Cy_Rect m_dirty;
};

}  // namespace lumrt
