// How a "Button" window draws itself.
#include "controls/ButtonControl_p.h"

namespace lummfc::controls {

void ButtonControl::Paint()
{
    PAINTSTRUCT paint;
    BeginPaint(m_hwnd, &paint);
    EndPaint(m_hwnd, &paint);
}

}  // namespace lummfc::controls
