// How natives hand work to the pre-render thread (a command naming the
// node's window queued in the order posted, and the window refresh that
// makes new pixels reach the screen) and how a node they make becomes an
// element.
#pragma once

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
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

// Posts a command into this thread's outbox (the pre-render manager's
// Post); one the manager refuses (or none made) stays ours and goes.
// property names what the command sets on its node, for a later post of
// the same to supersede it.
inline void CyPostCommand(Cy_SGCommand* command, const void* property = nullptr)
{
    if (command && Cy_PreRenderManager::GetManager()->Post(command, property) != 0)
        delete command;
}

// The commands that set one property of a node to a value wholly given by
// their arguments, which no command in between reads back: a later one of
// the same class for the same node makes an earlier one still unpublished
// needless. (Visibility, enabling and focus are left out: input and focus
// commands in between act on them.)
template <class Command>
inline constexpr bool kCySupersedes = false;
template <> inline constexpr bool kCySupersedes<Cy_SGCMD_SetArea> = true;
template <> inline constexpr bool kCySupersedes<Cy_SGCMD_SetPosition> = true;
template <> inline constexpr bool kCySupersedes<Cy_SGCMD_SetSize> = true;
template <> inline constexpr bool kCySupersedes<Cy_SGCMD_SetText> = true;
template <> inline constexpr bool kCySupersedes<Cy_SGCMD_SetColor> = true;
template <> inline constexpr bool kCySupersedes<Cy_SGCMD_SetBackGroundColor> = true;
template <> inline constexpr bool kCySupersedes<Cy_SGCMD_SetOpacity> = true;
template <> inline constexpr bool kCySupersedes<Cy_SGCMD_SetScale> = true;
template <> inline constexpr bool kCySupersedes<Cy_SGCMD_SetHScrollPos> = true;
template <> inline constexpr bool kCySupersedes<Cy_SGCMD_SetVScrollPos> = true;
template <> inline constexpr bool kCySupersedes<Cy_SGCMD_SetScrollableOffset> = true;

// One object per command class: its address names the class's property.
template <class Command>
inline const char kCyCommandProperty = 0;

template <class Command, class... Values>
void CyPostNodeCommand(Cy_SGNode* node, Values&&... values)
{
    Cy_SceneGraph* graph = CyNodeGraph(node);
    if constexpr (kCySupersedes<Command>) {
        // The same property of the same node still in the outbox: it takes
        // the new values in the newest place (what superseding it would
        // give, without a command freed and another made).
        const void* property = &kCyCommandProperty<Command>;
        if (Cy_SGCommand* earlier =
                graph ? Cy_PreRenderManager::PostedToRenew(node, property, graph->GetWindow()) : nullptr) {
            static_cast<Command*>(earlier)->Renew(std::forward<Values>(values)...);
            return;
        }
        CyPostCommand(new (std::nothrow) Command(graph, node, std::forward<Values>(values)...), property);
    } else {
        CyPostCommand(new (std::nothrow) Command(graph, node, std::forward<Values>(values)...));
    }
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
