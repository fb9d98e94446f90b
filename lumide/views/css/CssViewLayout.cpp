// CssViewLayout: the CSS view's window boxes for a client rectangle.
#include "lumide/views/css/CssViewLayout.h"

namespace lumide::css {

CssViewLayout CssViewLayout::For(int left, int top, int right, int bottom, int checkHeight)
{
    CssViewLayout layout;
    layout.tree = {left + 3, top + 3, kPreviewWidth, bottom - checkHeight - top - 200};
    layout.editor = {left + 300, top + 3, right - left - 303, bottom - top - 6};
    layout.preview = {left + 3, bottom - checkHeight - 194, kPreviewWidth, kPreviewHeight};
    layout.checkBox = {left + 3, bottom - checkHeight - 3, kPreviewWidth, checkHeight};
    return layout;
}

}  // namespace lumide::css
