// The canvas update: the canvas has drawn into its own buffer on the
// script thread, so only the rectangle to paint again travels. Taking it
// lets the node's next drawing queue an update again.
#include "scenegraph/Cy_SGCommandShape_p.h"
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"

namespace lumrt {

// The rectangle is in the coordinates of the real bound rectangle; an
// empty one stands for the whole node.
int Cy_SGCMD_UpdateCanvas::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Rect& rect)
{
    if (!graph || !CySGHasBits(node, NODE_CANVAS))
        return -1;
    if (CySGIsExact(node, NODE_CANVAS))
        static_cast<Cy_SGCanvasNode*>(node)->UpdateTaken();
    CySGDirtyGiven(graph, node, rect);
    return 0;
}
Cy_SGCMD_UpdateCanvas::~Cy_SGCMD_UpdateCanvas() = default;

// Queued, the update keeps to the canvas's frames; run at once it does
// not wait.
int Cy_SGCMD_UpdateCanvas::Execute()
{
    if (CySGIsExact(m_node, NODE_CANVAS))
        static_cast<Cy_SGCanvasNode*>(m_node)->WaitForFrame();
    return Finish(ExecuteCommand(m_graph, m_node, m_rect));
}

}  // namespace lumrt
