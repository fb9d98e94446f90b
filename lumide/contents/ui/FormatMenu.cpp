// The format tabs' menu (FormatMenu.h).
#include "lumide/contents/ui/FormatMenu.h"

#include "lumide/resources/GridCtseResources.h"

#include "lummfc/controls/CMenu.h"
#include "lummfc/resource/MenuTable.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

namespace lumide::contents {

bool TrackFormatMenu(CWnd* owner, bool renameOn, bool deleteOn)
{
    constexpr UINT kRightButtonTracking = 0x80;
    constexpr UINT kDisabled = MF_BYCOMMAND | MF_GRAYED | MF_DISABLED;
    RegisterGridCtseResources();
    const HMENU loaded = lummfc::LoadMenuFromModules(kIdGridCtseFormatMenu);
    if (!loaded)
        return false;
    CMenu bar;
    (void)bar.Attach(loaded);
    if (CMenu* popup = bar.GetSubMenu(0)) {
        for (const UINT id : {33126u, 33124u, 33125u})
            (void)popup->EnableMenuItem(id, MF_BYCOMMAND | MF_ENABLED);
        if (!renameOn)
            (void)popup->EnableMenuItem(33126, kDisabled);
        if (!deleteOn)
            (void)popup->EnableMenuItem(33124, kDisabled);
        CPoint cursor;
        (void)::GetCursorPos(&cursor);
        (void)CXTPCommandBars::TrackPopupMenu(popup, kRightButtonTracking, cursor.x, cursor.y, owner);
    }
    (void)bar.DestroyMenu();
    return true;
}

}  // namespace lumide::contents
