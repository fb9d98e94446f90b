// A runtime window's answer to WM_GETOBJECT: its client object is the
// accessible object of the scene root's first child; any other id must be
// one an event announced and the window's platform global still lists.
// Everything handed out travels as an exchange handle, never an address.
#include "lumengine/accessibility/Cy_OleAcc.h"
#include "lumengine/accessibility/Cy_WinAccessible.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace lumrt {

namespace {

constexpr uint32_t kFirstStandardId = 0xFFFFFF00u;

}  // namespace

LRESULT Cy_Window::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    // Object ids are 32-bit, as the events that name them.
    const auto id = static_cast<LONG>(lParam);
    Cy_SGContainerNode* root = scene.GetRoot();
    Cy_SGNode* client = root ? root->GetChild(0) : nullptr;
    if (id == OBJID_CLIENT) {
        if (!client)
            return DefWindowProcW(hwnd, WM_GETOBJECT, wParam, lParam);
        Cy_Accessible* object = client->GetAccessible();
        void* face = nullptr;
        if (object)
            (void)object->GetAccessibleInterface(hwnd, &face);
        if (!face)
            return 0;
        auto* accessible = static_cast<IAccessible*>(face);
        const LRESULT answer = LresultFromObject(IID_IAccessible, wParam, accessible);
        (void)accessible->Release();
        return answer;
    }
    if (id == OBJID_CURSOR || id == OBJID_WINDOW || static_cast<uint32_t>(id) >= kFirstStandardId)
        return 0;
    Cy_Window* owner = client ? client->GetWindow() : nullptr;
    Cy_PlatformGlobal* global = owner ? owner->GetPlatformGlobal() : nullptr;
    std::vector<void*>* announced = global ? global->m_accessibleObjects : nullptr;
    Cy_WinAccessible* object = announced ? Cy_WinAccessible::FromObjectId(id) : nullptr;
    if (!object || !std::binary_search(announced->begin(), announced->end(),
                                       static_cast<void*>(object->GetIAccessible())))
        return 0;
    return LresultFromObject(IID_IAccessible, wParam, object->GetIAccessible());
}

}  // namespace lumrt
