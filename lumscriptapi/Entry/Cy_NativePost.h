// How natives hand work to the pre-render thread (a command naming the
// node's window queued in the order posted, and the window refresh that
// makes new pixels reach the screen) and how a node they make becomes an
// element.
#pragma once

#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/scenegraph/Cy_SGScriptElement.h"
#include "lumscriptapi/Conventions/Cy_NativeArgs.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumengine/window/Cy_Window.h"

#include <new>
#include <utility>

namespace lumrt {

inline Cy_SceneGraph* CyNodeGraph(Cy_SGNode* node)
{
    Cy_Window* window = node->GetWindow();
    return window ? &window->scene : nullptr;
}

// Queues a command; one the queue refuses (or none made) stays ours and
// goes.
inline void CyPostCommand(Cy_SGCommand* command)
{
    if (command && Cy_SGCommand::RequestToPreRander(command) != 0)
        delete command;
}

template <class Command, class... Values>
void CyPostNodeCommand(Cy_SGNode* node, Values&&... values)
{
    CyPostCommand(new (std::nothrow) Command(CyNodeGraph(node), node, std::forward<Values>(values)...));
}

// Marks the window for refresh and queues the refresh command (the
// pre-render thread runs only the last one queued).
inline void CyQueueWindowRefresh(Cy_Window* window)
{
    window->refreshPending = 1;
    window->scene.RequestRefresh();
}

// Registers node as the create natives do, its arguments read as the
// creation arguments (element object, window handle, left, top, width,
// height; negative sizes count as 0): the handle, or 0 with the node
// deleted when the map takes no entry.
inline int32_t CyAdoptCreatedNode(const Cy_NativeArgs& args, Cy_SGNode* node)
{
    const int32_t handle = CyRegisterElementNode(node);
    if (!handle) {
        delete node;
        return 0;
    }
    const int32_t left = CyArgInt(args, 2);
    const int32_t top = CyArgInt(args, 3);
    const int32_t width = CyArgInt(args, 4) < 0 ? 0 : CyArgInt(args, 4);
    const int32_t height = CyArgInt(args, 5) < 0 ? 0 : CyArgInt(args, 5);
    node->SetElement(args[0]->IsObject() ? CySGMakeElement(args[0]) : nullptr);
    node->SetBoundRect(CySGNormalize(
        Cy_Rect{left, top, int32_t(uint32_t(left) + uint32_t(width)), int32_t(uint32_t(top) + uint32_t(height))}));
    node->SetElementHandle(handle);
    node->SetWindow(CyFindWindow(CyArgInt(args, 1)));
    return handle;
}

}  // namespace lumrt
