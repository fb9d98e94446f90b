// Drawing pieces the header, list view, tree view, tab and tooltip faces
// share, on CDC, beside ControlDraw_p.h's: expand buttons, dotted lines,
// sort arrows and the first stage of a custom-drawn paint.
#pragma once

#include "controlwindows/ControlDraw_p.h"
#include "controlwindows/ControlSupport_p.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinDef.h"

namespace lummfc::controls {

// A tree's 9 x 9 expand button: a minus, and with collapsed a plus.
void DrawExpandButton(CDC& dc, const RECT& box, bool collapsed);
// Every other pixel of a horizontal or vertical line, from (x, y) over
// length pixels.
void DrawDottedLine(CDC& dc, int x, int y, int length, bool vertical, COLORREF colour);
// A small filled triangle pointing up or down, centred at (x, y).
void DrawSortArrow(CDC& dc, int x, int y, bool up, COLORREF colour);
// The colour, or the system colour when it is CLR_DEFAULT or CLR_NONE.
COLORREF OrDefault(COLORREF colour, int sysColor);

// A whole-control stage of a custom-drawn paint (CDDS_PREPAINT or
// CDDS_POSTPAINT): the control's record (NMCUSTOMDRAW first) goes to the
// parent for the client area; the parent's answer.
template <class Record>
LRESULT SendPaintStage(HWND control, CDC& dc, const RECT& client, DWORD stage)
{
    Record draw{};
    draw.nmcd.dwDrawStage = stage;
    draw.nmcd.hdc = dc.GetSafeHdc();
    draw.nmcd.rc = client;
    return SendNotify(control, NM_CUSTOMDRAW, &draw.nmcd.hdr);
}

} // namespace lummfc::controls
