// How a "ScrollBar" window draws itself.
#include "controls/ScrollBarControl_p.h"

namespace lummfc::controls {

void ScrollBarControl::Paint()
{
    PAINTSTRUCT paint;
    BeginPaint(m_hwnd, &paint);
    EndPaint(m_hwnd, &paint);
}

}  // namespace lummfc::controls
