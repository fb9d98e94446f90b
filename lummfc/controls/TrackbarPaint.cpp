// How a "Trackbar" window draws itself.
#include "controls/TrackbarControl_p.h"

namespace lummfc::controls {

void TrackbarControl::Paint()
{
    PAINTSTRUCT paint;
    BeginPaint(m_hwnd, &paint);
    EndPaint(m_hwnd, &paint);
}

}  // namespace lummfc::controls
