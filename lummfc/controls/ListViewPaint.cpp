// Painting of "SysListView32": the custom-draw conversation with the
// parent (per item and, when asked, per subitem) and the rows.
#include "controls/ListView_p.h"

namespace lummfc::controls {

void ListView::Paint()
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(m_hwnd, &paint);
    if (!dc)
        return;
    EndPaint(m_hwnd, &paint);
}

} // namespace lummfc::controls
