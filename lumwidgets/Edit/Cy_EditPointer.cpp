// The shared pointer roads of the edit components. Each holds the
// component for its length: an event handler may let it go.
#include "lumwidgets/Edit/Cy_EditPointer.h"

#include "lumwidgets/Common/Cy_ContextMenuHost.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Edit/Cy_EditClickEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

namespace cy_edit_pointer {

using namespace cy_widget_events;

namespace {

// Whether a message aimed at target is for the component's own canvas
// (not one of its parts').
bool OnOwnCanvas(Cy_Component& owner, Cy_Canvas* target)
{
    // A null target counts as the component's own canvas. A component without a canvas gives false
    // for any target, so code past this test can use owner.canvas without checking it again.
    return owner.canvas && (!target || target == owner.canvas.Get());
}

}  // namespace

int PointInside(Cy_Component& owner, const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    // A record that is no pointer message yields null here and counts as outside, not as a hit at
    // (0, 0).
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    return mouse && owner.CheckRegion(Cy_Point(mouse->x, mouse->y), 0) ? 1 : 0;
}

int HoldsCapture(Cy_Component& owner)
{
    // The capture is compared by canvas, so one held by a part's canvas does not count. A
    // component without a canvas or a window holds nothing.
    Cy_Window* window = owner.GetWindow();
    return owner.canvas && window && window->GetCapture() == owner.canvas.Get() ? 1 : 0;
}

Cy_Point ComponentPoint(Cy_Component& owner, const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    // (0, 0) is also a real point of the component, so a caller that must tell the two apart has
    // to ask PointInside first.
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    return mouse ? owner.Window2Component(Cy_Point(mouse->x, mouse->y)) : Cy_Point(0, 0);
}

int32_t FireEditClick(Cy_Component& owner, Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record,
                      int caret)
{
    // Both tests come before the info is allocated. The 0 returned here cannot be told from a
    // handler's own 0.
    if (!CanFire(owner, event) || !PointInside(owner, record))
        return 0;
    // `event` refers to the caller's own pointer, which a handler may replace or clear while it
    // runs; this second reference keeps the event object alive until FireEvent returns.
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Cy_EditClickEventInfo> info(new Cy_EditClickEventInfo(record, caret));
    if (!info)
        return 0;
    const Cy_KeptAfterFiring<Cy_EditClickEventInfo> kept(info.Get());
    return hold->FireEvent(&owner, info.Get(), 0);
}

int RButtonDown(Cy_Component& owner, Cy_EditCompCtx* context, int useContextMenu, Cy_Canvas* target,
                Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = ArgumentOf<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse)
        return 0;
    // Both references are taken before the event fires, because the lines after it still use the
    // component and the context. A null context is allowed and tested below.
    const Cy_ObjectPtrT<Cy_Component> keep(&owner);
    const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
    // The event is fired for a part's canvas too; the capture and the context's share are limited
    // to the component's own. Testing the canvas after the event also catches a handler that took
    // the canvas away.
    const int result = Fire<Cy_MouseEventInfo>(owner, owner.onrbuttondown, mouse);
    if (!OnOwnCanvas(owner, target))
        return result;
    // RButtonUp opens the menu only if this capture is still held, so without it a release would
    // open nothing.
    if (useContextMenu)
        (void)owner.canvas->SetCapture();
    if (hold)
        (void)hold->OnRButtonDown(mouse, ComponentPoint(owner, mouse));
    return result;
}

int RButtonUp(Cy_Component& owner, Cy_EditCompCtx* context, int useContextMenu, int menuValue, Cy_Canvas* target,
              Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = ArgumentOf<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse)
        return 0;
    const Cy_ObjectPtrT<Cy_Component> keep(&owner);
    const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
    int result = Fire<Cy_MouseEventInfo>(owner, owner.onrbuttonup, mouse);
    if (!OnOwnCanvas(owner, target))
        return result;
    // Holding the capture ties the release to an earlier press: a button pressed elsewhere and let
    // go here opens no menu.
    if (HoldsCapture(owner)) {
        // The capture is given back even when a handler took the release or the pointer has left.
        // The menu then needs bit value 2 in menuValue: 3 & 2 is 2 and allows it, 1 & 2 is 0 and
        // does not.
        owner.canvas->ReleaseCapture();
        // The menu opens at the pointer's screen point; the request counts
        // as handled whether or not a form shows it.
        if (result == 0 && PointInside(owner, mouse) && useContextMenu && (menuValue & 2)) {
            // The point goes from window to component to screen coordinates, since
            // Component2Screen starts from a component point.
            CyOpenContextMenu(owner, owner.Component2Screen(ComponentPoint(owner, mouse)));
            result = 1;
        }
    }
    // The context gets the release after a menu as well, so the press it was given in RButtonDown
    // is matched.
    if (hold)
        (void)hold->OnRButtonUp(mouse, ComponentPoint(owner, mouse));
    return result;
}

int RButtonDblClk(Cy_Component& owner, Cy_EditCompCtx* context, int redraw, Cy_WinMsgEventInfo* info)
{
    // No script event is fired here and the answer is 0 on every path, with or without a context.
    CY_WINMSG_MOUSE_ARG* mouse = ArgumentOf<CY_WINMSG_MOUSE_ARG>(info);
    if (mouse && context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
        (void)hold->OnRButtonDblClk(mouse, ComponentPoint(owner, mouse));
        owner.Redraw(redraw);
    }
    return 0;
}

void MouseMoved(Cy_Component& owner, Cy_EditCompCtx* context, int redraw, Cy_Canvas* target,
                Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = ArgumentOf<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse || !context || !OnOwnCanvas(owner, target))
        return;
    const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
    // `moved` stays 0 unless the context sets it, so a move that changes nothing costs no repaint.
    int moved = 0;
    (void)hold->OnMouseMove(mouse, ComponentPoint(owner, mouse), moved);
    if (moved)
        owner.Redraw(redraw);
}

}  // namespace cy_edit_pointer
