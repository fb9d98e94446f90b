// The image node's frame command and its animator target.
#include "lumengine/scenegraph/Cy_SGImageFrameCommand.h"

#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/window/Cy_Window.h"

namespace lumrt {

Cy_SGCMD_SetCurrentImageFrameIdx::Cy_SGCMD_SetCurrentImageFrameIdx(Cy_SceneGraph* graph, Cy_SGImageNode* node,
                                                                   int32_t frame)
    : Cy_SGNodeCommand(graph, node), m_frame(frame)
{
}

Cy_SGCMD_SetCurrentImageFrameIdx::~Cy_SGCMD_SetCurrentImageFrameIdx() = default;

int Cy_SGCMD_SetCurrentImageFrameIdx::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGImageNode* node, int32_t frame)
{
    if (!graph || !node)
        return -1;
    plat::CriticalSectionLock lock(graph->GetLock());
    if (node->GetFrameIndex() == frame)
        return 0;
    node->SetFrameIndex(frame);
    Cy_Rect real{};
    node->GetRealBoundRect(real, 1);
    graph->ExpendDirtyRect(real);
    return 0;
}

int Cy_SGCMD_SetCurrentImageFrameIdx::Execute()
{
    return Finish(ExecuteCommand(m_graph, static_cast<Cy_SGImageNode*>(m_node), m_frame));
}

bool Cy_SGImageFrameTarget::CanShow() const
{
    Cy_Window* window = m_node ? m_node->GetWindow() : nullptr;
    return window && window->painter;
}

void Cy_SGImageFrameTarget::ShowFrame(int32_t index)
{
    Cy_Window* window = m_node ? m_node->GetWindow() : nullptr;
    if (!window)
        return;
    // Both commands count the window while they wait in the queue.
    Cy_SceneGraph* graph = &window->scene;
    auto* frame = new (std::nothrow) Cy_SGCMD_SetCurrentImageFrameIdx(graph, m_node, index);
    if (frame && Cy_SGCommand::RequestToPreRander(frame) != 0)
        delete frame;
    auto* refresh = new (std::nothrow) Cy_SGCMD_RefreshDirtyRect(graph);
    if (refresh && Cy_SGCommand::RequestToPreRander(refresh) != 0)
        delete refresh;
}

}  // namespace lumrt
