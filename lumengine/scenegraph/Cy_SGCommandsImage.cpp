// The image node's picture. Its frame index comes from the animated-frame
// thread's own command (Cy_SGImageFrameCommand.cpp); its alignment from
// the text family's alignment command, which serves both.
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "scenegraph/Cy_SGCommandShape_p.h"

namespace lumrt {

// Run without the scene graph's lock, like every image change.
int Cy_SGCMD_SetImage::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_ImageObject* image)
{
    const bool accepted = CySGHasBits(node, NODE_IMAGE);
    return CySGRunNodeOp(graph, node, accepted, Cy_SGLock::No,
                         [&] { return static_cast<Cy_SGImageNode*>(node)->SetImage(image); });
}
LUM_SG_EXECUTE(SetImage, m_image.Get())

}  // namespace lumrt
