// The pointer handling the edit and the text area share: where a pointer
// record lies, whether the component holds the capture, the edit-click
// events, the right button with the context menu, and the moves that
// only the edit context acts on. The components keep their own
// handlers, which call these after what is theirs alone; `redraw` is the
// kind the component repaints with.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>

class Cy_Canvas;
class Cy_Component;
class Cy_EditCompCtx;
class Cy_WinMsgEventInfo;

namespace cy_edit_pointer {

// 1 when the record is a pointer message inside the component's region.
int PointInside(Cy_Component& owner, const CY_WINDOW_MESSAGE_ARGUMENT* record);
// 1 when the component's canvas holds its window's capture.
int HoldsCapture(Cy_Component& owner);
// The record's point in the component's coordinates; (0, 0) without one.
Cy_Point ComponentPoint(Cy_Component& owner, const CY_WINDOW_MESSAGE_ARGUMENT* record);
// Fires an edit-click event (caret position in the info) for a point
// inside the component.
int32_t FireEditClick(Cy_Component& owner, Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record,
                      int caret);

// onrbuttondown, then the capture the context menu's release needs.
int RButtonDown(Cy_Component& owner, Cy_EditCompCtx* context, int useContextMenu, Cy_Canvas* target,
                Cy_WinMsgEventInfo* info);
// onrbuttonup, then the context menu when nothing handled the release
// inside the component and `usecontextmenu` allows it (menuValue bit 2).
int RButtonUp(Cy_Component& owner, Cy_EditCompCtx* context, int useContextMenu, int menuValue, Cy_Canvas* target,
              Cy_WinMsgEventInfo* info);
int RButtonDblClk(Cy_Component& owner, Cy_EditCompCtx* context, int redraw, Cy_WinMsgEventInfo* info);
// The context's part of a move over the component's own canvas.
void MouseMoved(Cy_Component& owner, Cy_EditCompCtx* context, int redraw, Cy_Canvas* target,
                Cy_WinMsgEventInfo* info);

}  // namespace cy_edit_pointer
