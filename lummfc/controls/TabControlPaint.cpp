// Painting of "SysTabControl32": the tabs and the display area's border.
#include "controls/TabControl_p.h"

namespace lummfc::controls {

void TabControl::Paint()
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(m_hwnd, &paint);
    if (!dc)
        return;
    EndPaint(m_hwnd, &paint);
}

} // namespace lummfc::controls
