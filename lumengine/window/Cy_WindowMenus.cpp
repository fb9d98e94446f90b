// The window's two popup menus, loaded once a process from the engine's
// tables, and the message box centred over the foreground window.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/resources/Cy_EngineResources.h"
#include "lumengine/window/Cy_WindowInput.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumrt {
namespace {

// Loaded on first use and kept for the life of the process.
HMENU ProcessMenu(int id)
{
    static std::mutex mutex;
    static HMENU menus[2] = {nullptr, nullptr};
    std::lock_guard lock(mutex);
    // Every id other than kEditMenuId lands in slot 0, so a third menu would need a slot of its
    // own.
    HMENU& menu = menus[id == kEditMenuId ? 1 : 0];
    // A failed load leaves the slot null, so the next call tries again.
    if (!menu) {
        CyRegisterEngineMenus();
        menu = LoadMenuW(CyEngineModule(), MAKEINTRESOURCEW(id));
    }
    return menu;
}

constexpr UINT kAlwaysOnTop = 40003;

}  // namespace

int Cy_Window::ShowQuickviewMenu(int x, int y)
{
    if (!CyWindowInputSettings().quickViewMode)
        return 0;
    HMENU menu = ProcessMenu(kQuickviewMenuId);
    // LoadMenuW gives a menu bar, which TrackPopupMenu cannot show; its first submenu is the
    // popup.
    HMENU popup = menu ? GetSubMenu(menu, 0) : nullptr;
    if (!popup)
        return 0;
    // Without TPM_RETURNCMD the result tells only success or failure; the chosen item reaches hwnd
    // as WM_COMMAND.
    return TrackPopupMenu(popup, TPM_RIGHTBUTTON, x, y, 0, hwnd, nullptr);
}

int Cy_Window::ShowEditContextMenu(int x, int y, unsigned int disabled)
{
    if (!CyWindowInputSettings().platformGlobal)
        return 0;
    HMENU menu = ProcessMenu(kEditMenuId);
    HMENU popup = menu ? GetSubMenu(menu, 0) : nullptr;
    if (!popup)
        return 0;
    // Bit n of disabled greys entry n: 5 (binary 101) greys 40004 and 40006.
    static constexpr UINT kItems[] = {40004, 40005, 40006, 40007, 40008};
    // The menu is shared and keeps its item states between showings, so each item is set either
    // way here.
    for (int bit = 0; bit < 5; ++bit)
        EnableMenuItem(popup, kItems[bit],
                       MF_BYCOMMAND | ((disabled >> bit) & 1 ? (MF_DISABLED | MF_GRAYED) : MF_ENABLED));
    return TrackPopupMenu(popup, TPM_RIGHTBUTTON, x, y, 0, hwnd, nullptr);
}

void Cy_Window::ToggleAlwaysOnTop()
{
    if (closing.load())
        return;
    HMENU menu = ProcessMenu(kQuickviewMenuId);
    HMENU popup = menu ? GetSubMenu(menu, 0) : nullptr;
    if (!popup)
        return;
    // The tick in the shared menu is the stored state: a ticked item gives checked = false and
    // HWND_NOTOPMOST. For a missing item GetMenuState returns all bits set, which also reads as
    // ticked.
    const bool checked = !(GetMenuState(popup, kAlwaysOnTop, MF_BYCOMMAND) & MF_CHECKED);
    CheckMenuItem(popup, kAlwaysOnTop, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
    ::SetWindowPos(hwnd, checked ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER |
                       (IsWindowVisible(hwnd) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

int Cy_Window::MessageBoxW(const char16_t* text, const char16_t* caption, unsigned int type)
{
    // The layer centres the box itself: no hook outlives the box.
    return ::MessageBoxW(hwnd, text, caption, type | MB_CENTERFOREGROUND);
}

}  // namespace lumrt
