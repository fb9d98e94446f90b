// The nodes' deferred notifications. A posted notification names its node
// by element handle, never by pointer: the node may be destroyed on the
// pre-render thread before the window's thread gets to it, and is then
// simply not found.
#include "lumengine/scenegraph/Cy_SGNode.h"

#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/window/Cy_Window.h"
#include "lumengine/window/Cy_WindowNodeNotify.h"
#include "lummem/CyMem.h"

namespace lumrt {

namespace {

bool NotifyNode(Cy_Window* window, intptr_t elementHandle, intptr_t event, intptr_t argument)
{
    // The node is looked up and notified outside the spin lock: nothing
    // else runs while it is held.
    Cy_SGNode* node = Cy_ElementHandleManager::FindNode(static_cast<int32_t>(elementHandle));
    if (!node || node->GetWindow() != window)
        return false;
    node->ProcessNotifyEvent(static_cast<int32_t>(event), static_cast<int32_t>(argument));
    return true;
}

// Installed when the library loads, before any window can receive one.
const bool s_installed = [] {
    CyWindowSceneHooks().notifyNode = NotifyNode;
    return true;
}();

}  // namespace

int Cy_SGNode::NotifyEvent(int32_t event, int32_t childId, int32_t immediate)
{
    if (!m_window || IsAccessibilityOff())
        return 0;
    if (immediate == 1) {
        ProcessNotifyEvent(event, childId);
        return 0;
    }
    auto* words = static_cast<intptr_t*>(CyMemAlloc(2 * sizeof(intptr_t)));
    if (!words)
        return 0;
    words[0] = event;
    words[1] = childId;
    // A window that takes nothing more (closing) keeps nothing: the block
    // is ours again.
    if (m_window->PostWindowMessage(Cy_Window::kMsgNodeNotify, Cy_WndMsgParam::Integer(m_elementHandle),
                                    Cy_WndMsgParam::Integer(reinterpret_cast<intptr_t>(words))) != 0)
        CyMemFree(words);
    return 0;
}

}  // namespace lumrt
