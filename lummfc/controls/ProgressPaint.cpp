// How a "Progress" window draws itself.
#include "controls/ProgressControl_p.h"

namespace lummfc::controls {

void ProgressControl::Paint()
{
    PAINTSTRUCT paint;
    BeginPaint(m_hwnd, &paint);
    EndPaint(m_hwnd, &paint);
}

}  // namespace lummfc::controls
