// The wrapper node commands: the repaint after the hosted object drew its
// snapshot, and the hosted object's move, visibility and snapshot picture.
// None touches the hosted control's window here: the moves and shows go
// to the window's thread as the wrapper object's codes.
#include "scenegraph/Cy_SGCommandShape_p.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/window/Cy_Window.h"

namespace lumrt {

namespace {

Cy_SGWrapperNode* AsWrapper(Cy_SceneGraph* graph, Cy_SGNode* node)
{
    return graph && CySGIsExact(node, NODE_WRAPPER) ? static_cast<Cy_SGWrapperNode*>(node) : nullptr;
}

// What the window's paint queued names a node that may have gone since:
// one that left the window's wrapper list is not touched.
bool StillListed(Cy_Window* window, Cy_SGNode* node)
{
    return !window || window->HasWrapper(node);
}

}  // namespace

int Cy_SGCMD_UpdateWrapper::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Rect& rect)
{
    if (!graph || !CySGHasBits(node, NODE_WRAPPER))
        return -1;
    CySGDirtyGiven(graph, node, rect);
    return 0;
}

Cy_SGCMD_UpdateWrapper::~Cy_SGCMD_UpdateWrapper() = default;
int Cy_SGCMD_UpdateWrapper::Execute()
{
    return Finish(StillListed(m_receiver, m_node) ? ExecuteCommand(m_graph, m_node, m_rect) : 0);
}

int Cy_SGCMD_UpdateWrapperPosition::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node)
{
    Cy_SGWrapperNode* wrapper = AsWrapper(graph, node);
    if (!wrapper)
        return -1;
    wrapper->Wrapper().RequestUpdatePosition();
    return 0;
}

Cy_SGCMD_UpdateWrapperPosition::~Cy_SGCMD_UpdateWrapperPosition() = default;
int Cy_SGCMD_UpdateWrapperPosition::Execute()
{
    return Finish(ExecuteCommand(m_graph, m_node));
}

int Cy_SGCMD_UpdateWrapperVisible::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node)
{
    Cy_SGWrapperNode* wrapper = AsWrapper(graph, node);
    return wrapper ? wrapper->UpdateWrapperVisible() : -1;
}

Cy_SGCMD_UpdateWrapperVisible::~Cy_SGCMD_UpdateWrapperVisible() = default;
int Cy_SGCMD_UpdateWrapperVisible::Execute()
{
    return Finish(ExecuteCommand(m_graph, m_node));
}

int Cy_SGCMD_CreateWrapperDeactivateBitmap::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node)
{
    Cy_SGWrapperNode* wrapper = AsWrapper(graph, node);
    if (!wrapper)
        return -1;
    wrapper->InitImageBuffer();
    return 0;
}

Cy_SGCMD_CreateWrapperDeactivateBitmap::~Cy_SGCMD_CreateWrapperDeactivateBitmap() = default;
int Cy_SGCMD_CreateWrapperDeactivateBitmap::Execute()
{
    return Finish(StillListed(m_receiver, m_node) ? ExecuteCommand(m_graph, m_node) : 0);
}

}  // namespace lumrt
