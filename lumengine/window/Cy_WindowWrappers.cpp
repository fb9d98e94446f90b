// The window's list of embedded controls (its wrapper nodes) and what the
// window does with them: the drag snapshot's end on the control window's
// timer, hiding windowed controls while the window is moved or sized, and
// giving the focus back from a control that asked for it.
//
// The list is read on the window's thread and changed there and on the
// pre-render thread (a wrapper leaves it as its hosted object goes). The
// walks below hold the scene's lock around the list's, the order the
// pre-render thread keeps while it destroys nodes, so no node walked is
// freed under the walk.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace lumrt {

void Cy_Window::AppendWrapperList(Cy_SGNode* node)
{
    if (!node || node->GetKind() != NODE_WRAPPER)
        return;
    plat::CriticalSectionLock hold(m_wrapperLock);
    m_wrapperList.push_back(static_cast<Cy_SGWrapperNode*>(node));
}

void Cy_Window::DeleteWrapperList(Cy_SGNode* node)
{
    plat::CriticalSectionLock hold(m_wrapperLock);
    auto found = std::find(m_wrapperList.begin(), m_wrapperList.end(), node);
    if (found != m_wrapperList.end())
        m_wrapperList.erase(found);
}

std::vector<Cy_SGWrapperNode*> Cy_Window::GetWrapperList() const
{
    plat::CriticalSectionLock hold(m_wrapperLock);
    return m_wrapperList;
}

bool Cy_Window::HasWrapper(const Cy_SGNode* node) const
{
    plat::CriticalSectionLock hold(m_wrapperLock);
    return node && std::find(m_wrapperList.begin(), m_wrapperList.end(), node) != m_wrapperList.end();
}

void Cy_Window::TickParentWrappers()
{
    Cy_Window* parent = GetWindowObject(parentHwnd);
    if (!parent)
        return;
    plat::CriticalSectionLock scene(parent->scene.GetLock());
    for (Cy_SGWrapperNode* node : parent->GetWrapperList())
        node->Wrapper().EndDeactivate();
}

void Cy_Window::SuspendWrappersForMove(bool entering)
{
    plat::CriticalSectionLock lock(scene.GetLock());
    for (Cy_SGWrapperNode* node : GetWrapperList()) {
        Cy_WrapperObject& wrapper = node->Wrapper();
        if (!wrapper.GetControlWindowHandle())
            continue;
        if (entering)
            wrapper.HideForWindowMove();
        else
            wrapper.ShowAfterWindowMove();
    }
}

bool Cy_Window::RestoreFocusFromWrapper()
{
    plat::CriticalSectionLock lock(scene.GetLock());
    const Cy_SGNode* focused = Cy_ElementHandleManager::FindNode(int32_t(lastFocusedElement));
    if (focused && focused->GetKind() == NODE_WRAPPER)
        return false;
    for (Cy_SGWrapperNode* node : GetWrapperList()) {
        if (node->GetRestoreWindowFocus()) {
            node->SetRestoreWindowFocus(0);
            ::SetFocus(hwnd);
            return true;
        }
    }
    return false;
}

}  // namespace lumrt
