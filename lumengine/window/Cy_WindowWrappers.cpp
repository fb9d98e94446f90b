// The window's list of embedded controls (its wrapper nodes) and what the
// window does with them: the drag snapshot's end on the control window's
// timer, hiding windowed controls while the window is moved or sized,
// giving the focus back from a control that asked for it, and the press
// inside a control's own window that the form sees as its own.
//
// The list is read on the window's thread and changed there and on the
// pre-render thread (a wrapper leaves it as its hosted object goes). The
// walks below hold the scene's lock around the list's, the order the
// pre-render thread keeps while it destroys nodes, so no node walked is
// freed under the walk.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "platform/window/WinMessages.h"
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

void Cy_Window::OnParentNotify(WPARAM wParam)
{
    if ((wParam & 0xFFFF) != WM_LBUTTONDOWN || closing.load())
        return;
    const HWND focus = ::GetFocus();
    if (focus == hwnd)
        return;
    // The chain of first children: a control that keeps the focus in its
    // own window has it there.
    for (HWND child = ::GetWindow(hwnd, GW_CHILD); child; child = ::GetWindow(child, GW_CHILD)) {
        if (child == focus)
            return;
    }
    Cy_Window* form = GetWindowObject(parentHwnd);
    if (!form)
        return;
    POINT at{};
    ::GetCursorPos(&at);
    ::ScreenToClient(form->hwnd, &at);
    const int32_t element = form->ElementAt(at);
    const Cy_SGNode* node = Cy_ElementHandleManager::FindNode(element);
    if (node && (node->GetKind() & NODE_WRAPPER))
        form->FireMouse(u"onlbuttondown", element, at);
}

}  // namespace lumrt
