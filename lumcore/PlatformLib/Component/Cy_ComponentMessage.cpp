// How an engine message record reaches a component's handlers: the
// dispatch of ProcessMessageMap (double-click folding, one event info lent
// per message, the notify handlers that always consume, the answer
// handlers that decide), the bubbling of an unconsumed message to the
// component of the parent container canvas, the super-object fallback, and
// the engine calls posted to the component.
//
// Dispatch is re-entrant: a handler may close or destroy the component, or
// cause focus, capture and redraw messages that come back through here
// before it returns. The dispatcher therefore holds the component, the
// target canvas and the wrapper for its whole length and touches nothing of
// the component once the last reference has gone.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/value/Cy_Variant.h"

namespace {

// The canvas status bits that turn a double click into a second press.
constexpr uint32_t kLeftDblClkOff = 0x01000000;
constexpr uint32_t kRightDblClkOff = 0x02000000;

// A canvas that switched double clicks off gets a press instead; the
// record keeps the new code for whoever reads it later.
void FoldDoubleClick(CY_WINDOW_MESSAGE_ARGUMENT& record)
{
    if (!record.target)
        return;
    const uint32_t status = record.target->GetStatus();
    if (record.code == CYWM_LBUTTONDBLCLK && (status & kLeftDblClkOff))
        record.code = CYWM_LBUTTONDOWN;
    else if (record.code == CYWM_RBUTTONDBLCLK && (status & kRightDblClkOff))
        record.code = CYWM_RBUTTONDOWN;
}

}  // namespace

int32_t Cy_Component::ProcessMessageMap(void* message, int& handled)
{
    handled = 0;
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    if (record)
        FoldDoubleClick(*record);

    // A component on its way out handles nothing itself.
    if (record && GetRefCount() >= 1) {
        const Cy_WinMsgEventInfoLease info(record);
        // A canvas telling of its own end holds no reference any more and
        // must not be given one to lose.
        Cy_Canvas* held = record->target && record->target->GetRefCount() > 0 ? record->target : nullptr;
        Cy_ObjectPtrT<Cy_Canvas> target(held);
        if (!info)
            return 0;  // no memory for the wrapper: the message is left unhandled
        Cy_Canvas* canvasArg = record->target;
        Cy_WinMsgEventInfo* infoArg = info.Get();
        const uint32_t code = record->code;

        AddRef();
        bool notified = true;
        switch (code) {
        case 1536: OnSetFocus(canvasArg, infoArg); break;
        case 1537: OnKillFocus(canvasArg, infoArg); break;
        case 1538: OnFocusSet(canvasArg, infoArg); break;
        case 1600: OnCaptureChanged(canvasArg, infoArg); break;
        case 1667: OnTimer(canvasArg, infoArg); break;
        case 1668: OnSize(canvasArg, infoArg); break;
        case 1669: OnDraw(canvasArg, infoArg); break;
        case 1670: OnNcDraw(canvasArg, infoArg); break;
        case 1672: OnNcMeasure(canvasArg, infoArg); break;
        case 1673: OnRegion(canvasArg, infoArg); break;
        case 1680: OnNcRegion(canvasArg, infoArg); break;
        case 1681: OnSkipRegion(canvasArg, infoArg); break;
        case 1682: OnVisible(canvasArg, infoArg); break;
        case 1683: OnEnable(canvasArg, infoArg); break;
        case 1684: OnHScroll(canvasArg, infoArg); break;
        case 1685: OnVScroll(canvasArg, infoArg); break;
        case 1686: OnBeginAnimation(canvasArg, infoArg); break;
        case 1687: OnEndAnimation(canvasArg, infoArg); break;
        case 1792: OnCreatedCanvas(canvasArg, infoArg); break;
        case 1793: OnDestroyedCanvas(canvasArg, infoArg); break;
        case 1794: OnCreatedSubCanvas(canvasArg, infoArg); break;
        case 1795: OnDestroyedSubCanvas(canvasArg, infoArg); break;
        case 1796: OnWndPosChanging(canvasArg, infoArg); break;
        case 1798: OnMove(canvasArg, infoArg); break;
        case 1801: OnNcLButtonDblClk(canvasArg, infoArg); break;
        case 1802: OnEnterSizeMove(canvasArg, infoArg); break;
        case 1803: OnExitSizeMove(canvasArg, infoArg); break;
        case 1807: OnNcCalcSize(canvasArg, infoArg); break;
        case 1812: OnCreateWnd(canvasArg, infoArg); break;
        case 1814: OnGetMinMaxInfo(canvasArg, infoArg); break;
        case 2051: OnChar(canvasArg, infoArg); break;
        case 2052: OnCharChange(canvasArg, infoArg); break;
        case 2053: OnCharChangeEnd(canvasArg, infoArg); break;
        case 2056: OnCaretPos(canvasArg, infoArg); break;
        case 2057: OnCaretChar(canvasArg, infoArg); break;
        case 2874: OnCopyData(canvasArg, infoArg); break;
        default: notified = WindowMessageHandler(code, canvasArg, infoArg) != -2; break;
        }
        if (notified) {
            handled = 1;
            Release();  // may delete this; nothing of it is touched after
            return 0;
        }

        bool matched = true;
        switch (code) {
        case 1024: handled = OnMouseMove(canvasArg, infoArg); break;
        case 1025: handled = OnMouseEnter(canvasArg, infoArg); break;
        case 1026: handled = OnMouseLeave(canvasArg, infoArg); break;
        case 1027: handled = OnMouseHover(canvasArg, infoArg); break;
        case 1028: handled = OnMousePush(canvasArg, infoArg); break;
        case 1041: handled = OnLButtonDown(canvasArg, infoArg); break;
        case 1042: handled = OnLButtonUp(canvasArg, infoArg); break;
        case 1047: handled = OnLButtonDblClk(canvasArg, infoArg); break;
        case 1057: handled = OnRButtonDown(canvasArg, infoArg); break;
        case 1058: handled = OnRButtonUp(canvasArg, infoArg); break;
        case 1063: handled = OnRButtonDblClk(canvasArg, infoArg); break;
        case 1121: handled = OnMouseDown(canvasArg, infoArg); break;
        case 1122: handled = OnMouseUp(canvasArg, infoArg); break;
        case 1152: handled = OnMouseWheel(canvasArg, infoArg); break;
        case 1217: handled = OnDrag(canvasArg, infoArg); break;
        case 1218: handled = OnDrop(canvasArg, infoArg); break;
        case 1219: handled = OnDragMove(canvasArg, infoArg); break;
        case 1220: handled = OnDragEnter(canvasArg, infoArg); break;
        case 1221: handled = OnDragLeave(canvasArg, infoArg); break;
        case 1264: handled = OnSetCursor(canvasArg, infoArg); break;
        case 1280: handled = OnKeyDown(canvasArg, infoArg); break;
        case 1281: handled = OnKeyUp(canvasArg, infoArg); break;
        case 1664: handled = OnActivate(canvasArg, infoArg); break;
        case 1665: handled = OnDeActivate(canvasArg, infoArg); break;
        case 1666: handled = OnActivateApp(canvasArg, infoArg); break;
        case 1797: handled = OnNcHittest(canvasArg, infoArg); break;
        case 1799: handled = OnNcLButtonDown(canvasArg, infoArg); break;
        case 1810: handled = OnSysCommand(canvasArg, infoArg); break;
        case 1811: handled = OnClose(canvasArg, infoArg); break;
        case 1813: handled = OnBeforeClose(canvasArg, infoArg); break;
        case 1815: handled = OnGetIcon(canvasArg, infoArg); break;
        case 2875: handled = OnGesture(canvasArg, infoArg); break;
        case 2876: handled = OnTouch(canvasArg, infoArg); break;
        case 2878: handled = OnHotKeyDown(canvasArg, infoArg); break;
        case 2880: handled = OnHTouchScroll(canvasArg, infoArg); break;
        case 2881: handled = OnVTouchScroll(canvasArg, infoArg); break;
        case 2882: handled = OnKineticScroll(canvasArg, infoArg); break;
        case 2896: handled = OnDeviceButtonDown(canvasArg, infoArg); break;
        case 2897: handled = OnDeviceButtonUp(canvasArg, infoArg); break;
        case 2898: handled = OnDeviceButtonPush(canvasArg, infoArg); break;
        default: {
            const int32_t answer = WindowMessageHandler(code, canvasArg, infoArg);
            matched = answer != -2;
            handled = matched ? answer : 0;
            break;
        }
        }

        if (Release() <= 0)
            return 0;  // the handler let the last reference go: the component is gone
        if (matched) {
            if (handled)
                return handled;
            if (record->target)
                return ProcessMessageMapParent(record, handled);
        }
    }

    // Unmatched, dying or without a target: the base-class instance of a
    // user-defined form may know the message.
    Cy_Object* super = GetSuperObject();
    if (super && super != this)
        return super->ProcessMessageMap(message, handled);
    handled = 0;
    return 0;
}

int32_t Cy_Component::ProcessMessageMapParent(void* message, int& handled)
{
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    if (!record || !record->target)
        return 0;
    if (!record->bubbleCanvas)
        record->bubbleCanvas = record->target;
    Cy_Canvas* parent = record->bubbleCanvas->GetParent();
    Cy_ContainerCanvas* container = parent ? parent->ContainerCanvas() : nullptr;
    Cy_Object* attached = container ? container->GetAttachedObject() : nullptr;
    if (attached) {
        if (container == record->bubbleCanvas)
            return 0;
        // Held while its component handles the message: a handler that
        // destroys its own canvas must not leave the walk on a freed one.
        const Cy_ObjectPtrT<Cy_Canvas> hold(container);
        record->bubbleCanvas = container;
        return attached->ProcessMessageMap(record, handled);
    }
    // The top of the tree: a drop nobody took lands on the last component
    // it reached, so the drag ends here rather than hanging on.
    if (record->code == CYWM_DROP)
        g_DragDropMgr.Dropped(this);
    handled = 0;
    return 0;
}

int32_t Cy_Component::MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (id == CY_COMPONENT_MSG_ACCESSIBILITY && argc == 2 && args)
        ReportAccessibleEvent(static_cast<uint32_t>(args[0].ToInt32()), args[1].ToInt32());
    return 0;
}
