// How a "Edit" window draws itself.
#include "controls/EditControl_p.h"

namespace lummfc::controls {

void EditControl::Paint()
{
    PAINTSTRUCT paint;
    BeginPaint(m_hwnd, &paint);
    EndPaint(m_hwnd, &paint);
}

}  // namespace lummfc::controls
