// Painting of "SysHeader32": the custom-draw conversation and the items.
#include "controls/Header_p.h"

namespace lummfc::controls {

void Header::Paint()
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(m_hwnd, &paint);
    if (!dc)
        return;
    if (!m_redraw.IsOn()) {
        EndPaint(m_hwnd, &paint);
        return;
    }
    EndPaint(m_hwnd, &paint);
}

} // namespace lummfc::controls
