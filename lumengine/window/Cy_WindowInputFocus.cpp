// Focus: "onactivate" when the window takes the focus and "ondeactivate"
// when it goes to a window outside this one, with the sub-popup rules
// (a popup's focus loss is its root window's).
#include "lumengine/window/Cy_Window.h"

#include "platform/window/WinUser.h"

#include <algorithm>
#include <string_view>

namespace lumrt {
namespace {

bool Lists(const Cy_Window* owner, const Cy_Window* child)
{
    return std::find(owner->childWindows.begin(), owner->childWindows.end(), child) != owner->childWindows.end();
}

bool IsShellEmbedding(HWND hwnd)
{
    char16_t name[32] = {};
    const int n = GetClassNameW(hwnd, reinterpret_cast<LPWSTR>(name), 32);
    return n > 0 && std::u16string_view(name, size_t(n)) == u"Shell Embedding";
}

}  // namespace

void Cy_Window::OnSetFocus(HWND lost)
{
    Cy_Window* from = GetWindowObject(lost);
    if (from && from->subPopup && Lists(this, from))
        return;
    Fire(u"onactivate", {Cy_EventArg::Handle(scriptObject)}, true);
}

void Cy_Window::OnKillFocus(HWND gaining)
{
    Cy_Window* to = GetWindowObject(gaining);
    const bool toRoot = to ? (subPopup && !Lists(to, this)) : subPopup != 0;
    if (to && to->subPopup && Lists(this, to))
        return;
    if (toRoot) {
        Cy_Window* root = GetRootWindow();
        if (root && root != this)
            root->OnKillFocus(gaining);
        return;
    }
    if (!to && RestoreFocusFromWrapper())
        return;
    if (!to && gaining && IsChild(hwnd, gaining) && IsShellEmbedding(gaining)) {
        ::SetFocus(hwnd);
        return;
    }
    if (!eventTable || (gaining && IsChild(hwnd, gaining)))
        return;
    Fire(u"ondeactivate", {Cy_EventArg::Handle(scriptObject)}, true);
}

}  // namespace lumrt
