// How natives hand work to the pre-render thread: a command naming the
// node's window queued in the order posted, and the window refresh that
// makes new pixels reach the screen.
#pragma once

#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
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

}  // namespace lumrt
