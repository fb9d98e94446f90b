// How a "UpDown" window draws itself.
#include "controls/UpDownControl_p.h"

namespace lummfc::controls {

void UpDownControl::Paint()
{
    PAINTSTRUCT paint;
    BeginPaint(m_hwnd, &paint);
    EndPaint(m_hwnd, &paint);
}

}  // namespace lummfc::controls
