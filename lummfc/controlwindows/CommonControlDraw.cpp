// Drawing pieces shared by the header, list, tree, tab and tooltip faces.
#include "controlwindows/CommonControlDraw_p.h"

#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/gdi/CImageList.h"
#include "lummfc/gdi/GdiCalls.h"
#include "platform/window/WinUser.h"

namespace lummfc::controls {

COLORREF OrDefault(COLORREF colour, int sysColor)
{
    return colour == CLR_DEFAULT || colour == CLR_NONE ? GetSysColor(sysColor) : colour;
}

void DrawExpandButton(CDC& dc, const RECT& box, bool collapsed)
{
    const int x = box.left, y = box.top;
    dc.FillSolidRect(x, y, 9, 9, GetSysColor(COLOR_BTNSHADOW));
    dc.FillSolidRect(x + 1, y + 1, 7, 7, GetSysColor(COLOR_WINDOW));
    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    dc.FillSolidRect(x + 2, y + 4, 5, 1, ink);
    if (collapsed)
        dc.FillSolidRect(x + 4, y + 2, 1, 5, ink);
}

void DrawDottedLine(CDC& dc, int x, int y, int length, bool vertical, COLORREF colour)
{
    // Dots on even coordinates, so lines of neighbouring rows meet.
    for (int i = 0; i < length; ++i) {
        const int px = vertical ? x : x + i, py = vertical ? y + i : y;
        if (((px + py) & 1) == 0)
            dc.SetPixelV(px, py, colour);
    }
}

void DrawSortArrow(CDC& dc, int x, int y, bool up, COLORREF colour)
{
    for (int row = 0; row < 4; ++row) {
        const int half = up ? row : 3 - row;
        dc.FillSolidRect(x - half, y - 2 + row, 2 * half + 1, 1, colour);
    }
}

} // namespace lummfc::controls
