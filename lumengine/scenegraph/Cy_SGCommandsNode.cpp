// The node state commands (visible, enabled, focused, scale, overflow
// clip) and the scrolling ones of scrollable containers.
#include "scenegraph/Cy_SGCommandShape_p.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"

namespace lumrt {

int Cy_SGCMD_SetVisible::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t flag)
{
    return CySGRunNodeOp(graph, node, true, Cy_SGLock::Yes, [&] { return node->SetVisible(flag); });
}
LUM_SG_EXECUTE(SetVisible, m_flag)

int Cy_SGCMD_SetEnable::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t flag)
{
    return CySGRunNodeOp(graph, node, true, Cy_SGLock::Yes, [&] { return node->SetEnable(flag); });
}
LUM_SG_EXECUTE(SetEnable, m_flag)

int Cy_SGCMD_SetFocus::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t flag)
{
    return CySGRunNodeOp(graph, node, true, Cy_SGLock::Yes, [&] { return node->SetFocus(flag); });
}
LUM_SG_EXECUTE(SetFocus, m_flag)

int Cy_SGCMD_SetScale::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t percent)
{
    return CySGRunNodeOp(graph, node, CySGHasBits(node, kNodeBitContainer), Cy_SGLock::No,
                         [&] { return node->SetScale(percent); });
}
LUM_SG_EXECUTE(SetScale, m_percent)

// Switching the clip off or on changes what the node covers both ways.
int Cy_SGCMD_SetOverflowClip::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t flag)
{
    return CySGRunNodeOp(graph, node, CySGHasBits(node, kNodeBitContainer), Cy_SGLock::No,
                         [&] { return node->SetOverflowClip(flag); }, Cy_SGDirty::Both);
}
LUM_SG_EXECUTE(SetOverflowClip, m_flag)

namespace {

bool IsScrollable(const Cy_SGNode* node)
{
    return CySGHasBits(node, kNodeBitScrollable);
}

int ScrollTo(Cy_SceneGraph* graph, Cy_SGNode* node, const int32_t* x, const int32_t* y)
{
    return CySGRunNodeOp(graph, node, IsScrollable(node), Cy_SGLock::Yes, [&] {
        Cy_Point now;
        node->GetScrollOffset(now);
        return node->SetScrollOffset(x ? *x : now.x, y ? *y : now.y);
    });
}

}  // namespace

int Cy_SGCMD_SetScrollableMaxSize::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t width,
                                                  int32_t height)
{
    return CySGRunNodeOp(graph, node, IsScrollable(node), Cy_SGLock::Yes,
                         [&] { return node->SetScrollableMaxSize(width, height); });
}
LUM_SG_EXECUTE(SetScrollableMaxSize, m_width, m_height)

int Cy_SGCMD_SetScrollableOffset::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t x, int32_t y)
{
    return ScrollTo(graph, node, &x, &y);
}
LUM_SG_EXECUTE(SetScrollableOffset, m_x, m_y)

int Cy_SGCMD_SetHScrollPos::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t x)
{
    return ScrollTo(graph, node, &x, nullptr);
}
LUM_SG_EXECUTE(SetHScrollPos, m_x)

int Cy_SGCMD_SetVScrollPos::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t y)
{
    return ScrollTo(graph, node, nullptr, &y);
}
LUM_SG_EXECUTE(SetVScrollPos, m_y)

}  // namespace lumrt
