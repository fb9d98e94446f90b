// How a "ListBox" window draws itself.
#include "controls/ListBoxControl_p.h"

namespace lummfc::controls {

void ListBoxControl::Paint()
{
    PAINTSTRUCT paint;
    BeginPaint(m_hwnd, &paint);
    EndPaint(m_hwnd, &paint);
}

}  // namespace lummfc::controls
