// Toolbar icons copied from the IDE's image lists.
#include "lumide/toolbars/ToolbarImages.h"

#include "lummfc/gdi/CImageList.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "platform/window/WinUser.h"

bool SetToolbarControlIcon(CXTPControl* control, CQDToolbarImages* images, int list, int icon, bool bDarkDisabled)
{
    CImageList* images_ = images && control ? images->GetImageList(list) : nullptr;
    // Valid icons run from 0 to the count minus 1. On this and the next early return the control
    // keeps the icon it had.
    if (!images_ || icon < 0 || icon >= images_->GetImageCount())
        return false;
    HICON handle = images_->ExtractIcon(icon);
    if (!handle)
        return false;
    // The extracted icon belongs to this function, so it is destroyed once the control has been
    // given it.
    control->SetCustomIcon(handle);
    ::DestroyIcon(handle);
    if (bDarkDisabled) {
        if (CXTPImageManagerIcon* custom = control->GetCustomIcon())
            custom->CreateDisabledIconDrak(COLORREF(-1), COLORREF(-1));
    }
    // Asks the control itself, so true means it really holds a custom icon.
    return control->GetCustomIcon() != nullptr;
}
