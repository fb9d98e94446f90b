// The canvas update: the canvas has drawn into its own buffer on the
// script thread, so only the rectangle to paint again travels.
#include "scenegraph/Cy_SGCommandShape_p.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"

namespace lumrt {

// The rectangle is in the coordinates of the real bound rectangle; an
// empty one stands for the whole node.
int Cy_SGCMD_UpdateCanvas::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Rect& rect)
{
    if (!graph || !CySGHasBits(node, NODE_CANVAS))
        return -1;
    CySGDirtyGiven(graph, node, rect);
    return 0;
}
LUM_SG_EXECUTE(UpdateCanvas, m_rect)

}  // namespace lumrt
