// The dialogs' places (DialogPlaces.h).
#include "lumide/wizards/ui/DialogPlaces.h"

#include "lummfc/window/CWnd.h"
#include "platform/window/WinUser.h"

namespace lumide::wizards {

CRect HiddenPlaceOf(CWnd& dialog, HWND except)
{
    CRect place(0, 0, 0, 0);
    for (HWND child = ::GetWindow(dialog.GetSafeHwnd(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (child != except && int(::GetWindowLongW(child, GWL_ID)) == -1 &&
            !(::GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)) {
            ::GetWindowRect(child, &place);
            dialog.ScreenToClient(&place);
            break;
        }
    return place;
}

}  // namespace lumide::wizards
