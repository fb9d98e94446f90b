// How the chart and its parts start a drag from their ondrag handlers.
//
// The drag record is the message record when it is large enough; the part's
// canvas becomes the drag source and its text the drag data before the
// handlers run. When they answer 1 the drag goes on: with a data object of
// theirs the system carries it, otherwise the engine does with the part's
// text. Any other answer leaves nothing of a started drag behind.
#pragma once

#include "lumplot/EventInfo/Cy_ChartDragEventInfo.h"

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

// The drag record of a pointer message, or none.
CY_WINMSG_DRAG_ARG* CyChartDragOf(CY_WINDOW_MESSAGE_ARGUMENT* record);

// Before ondrag fires: the canvas is the source, the text the data.
void CyChartOfferDrag(CY_WINMSG_DRAG_ARG* drag, Cy_Canvas* source, const Cy_XString& text);

// After ondrag fired (fired null when nothing fired): start the drag for an
// answer of 1, else clear what was offered. owner is the component the
// handler's data object is checked against (none for the chart itself).
void CyChartSettleDrag(CY_WINMSG_DRAG_ARG* drag, Cy_Canvas* source, const Cy_XString& text,
                       Cy_ChartDragEventInfo* fired, int result, Cy_Component* owner);
