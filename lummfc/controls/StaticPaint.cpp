// How a "Static" window draws itself.
#include "controls/StaticControl_p.h"

namespace lummfc::controls {

void StaticControl::Paint()
{
    PAINTSTRUCT paint;
    BeginPaint(m_hwnd, &paint);
    EndPaint(m_hwnd, &paint);
}

}  // namespace lummfc::controls
