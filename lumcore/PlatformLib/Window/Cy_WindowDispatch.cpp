// Dispatch: a converted record goes to the window's own message maps, then
// through the keyboard filter, then, for pointer messages, through the
// window's bookkeeping of which canvas is under the pointer (enter and
// leave) and of the engine's own drag between canvases, and finally to its
// target canvas.
//
// The engine drag of one left-button press:
//   press (1041)       left button down = 1, drag started = 0
//   first move         1217 offered to the pressed canvas; drag started = 1
//   later moves        1219 to the canvas under the pointer, in whichever
//                      engine window it lies
//   release (1042)     1218 to the canvas under the pointer when a drag
//                      runs; the drag state is cleared in every case
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Input/Cy_InputHandler.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinUser.h"

#include <cstring>
#include <optional>

namespace {

// Whether a canvas held for the length of a call was let go of by everyone
// else meanwhile (or is on its way out).
bool LostDuringCall(Cy_Canvas* canvas, int32_t countBefore)
{
    // No canvas means nothing was lost, so callers may pass a null pointer with a count of 0.
    if (!canvas)
        return false;
    if (canvas->GetLifeState() == CY_CANVAS_STATE_DESTROYING)
        return true;
    // The caller's own hold accounts for one reference, so a count of 1 means everyone else has
    // let go. A canvas that had no references before the call is not judged this way, since its
    // count would be 1 from the hold alone.
    return countBefore > 0 && canvas->GetRefCount() <= 1;
}

// A drag record sent to a canvas carries the running drag's source and data.
void FillDragRecord(CY_WINMSG_DRAG_ARG& drag, uint32_t code)
{
    // Call this after the pointer part has been copied in: that copy brings the size, code and
    // result of the shorter record, and these lines replace them.
    drag.size = sizeof(CY_WINMSG_DRAG_ARG);
    drag.code = code;
    drag.result = 0;
    drag.dragSource = g_DragDropMgr.GetDragSourceCanvas();
    drag.dragData = g_DragDropMgr.GetDragData();
    drag.dragUserData = g_DragDropMgr.GetDragUserData();
}

// The pointer part of a record, whatever form it has.
CY_WINMSG_MOUSE_ARG DragCopyOf(const CY_WINDOW_MESSAGE_ARGUMENT& record)
{
    CY_WINMSG_MOUSE_ARG copy;
    // Copies no more than the record really holds. A shorter record leaves the remaining pointer
    // fields at their defaults, and a longer one is cut to the pointer part.
    std::memcpy(static_cast<void*>(&copy), &record, std::min<size_t>(record.size, sizeof(CY_WINMSG_MOUSE_ARG)));
    return copy;
}

}  // namespace

// GetKeyState gives the button as of the last message taken from the queue, so it agrees with the
// move being dispatched. CyGetAsyncKeyState below reads the state at the moment of the call.
int Cy_Window::CyGetKeyStateLButton()
{
    return (GetKeyState(VK_LBUTTON) & 0x8000) ? 1 : 0;
}

int Cy_Window::CyGetKeyStateCtrl()
{
    return GetKeyState(VK_CONTROL) < 0 ? 1 : 0;
}

int Cy_Window::CyGetKeyStateMenu()
{
    return GetKeyState(VK_MENU) < 0 ? 1 : 0;
}

int Cy_Window::CyGetKeyStateModeChange()
{
    return GetKeyState(VK_MODECHANGE) < 0 ? 1 : 0;
}

SHORT Cy_Window::CyGetAsyncKeyState(int virtualKey)
{
    // GetAsyncKeyState reports the physical buttons, so with swapped buttons a question about the
    // left one has to ask for the right one, and the reverse.
    if ((virtualKey == VK_LBUTTON || virtualKey == VK_RBUTTON) && ::GetSystemMetrics(SM_SWAPBUTTON))
        virtualKey = virtualKey == VK_LBUTTON ? VK_RBUTTON : VK_LBUTTON;
    return ::GetAsyncKeyState(virtualKey);
}

int32_t Cy_Window::ProcessMessageMap(void* message, int& handled)
{
    // An attached object takes over the maps completely: while one is set, the window's own two
    // tables are not run from here.
    if (m_attachedObject)
        return m_attachedObject->ProcessMessageMap(message, handled);
    return RunWindowMessageMaps(static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message), handled);
}

// The two tables follow different rules. In the first, the first matching row ends the search with
// handled 1 and answer 0. In the second, every matching row runs, the first non-zero result is the
// answer and handled follows the last row: results 0 and then 5 give answer 5 and handled 1.
int Cy_Window::RunWindowMessageMaps(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled)
{
    handled = 0;
    if (!record)
        return 0;
    if (auto* rows = static_cast<const CY_WINDOW_MSGMAP_ENTRY*>(_GetMessageMap())) {
        // A table ends at the row with a null handler; there is no separate count.
        for (; rows->handler; ++rows) {
            if (rows->code != record->code)
                continue;
            // A window without references runs no handler, because the AddRef and Release around
            // the call would take its count up and back to zero.
            if (GetRefCount() < 1)
                return 0;
            AddRef();
            // Rows of the first table are given the root canvas, those of the second the record's
            // target. After the Release below no member is touched, as the window may be gone.
            rows->handler(this, m_rootCanvas, record);
            handled = 1;
            Release();
            return 0;
        }
    }
    int32_t answer = 0;
    if (auto* rows = static_cast<const CY_WINDOW_MSGMAP_ENTRY*>(_GetMessageMap2())) {
        for (; rows->handler; ++rows) {
            if (rows->code != record->code)
                continue;
            if (GetRefCount() < 1)
                break;
            AddRef();
            const int32_t result = rows->handler(this, record->target, record);
            handled = result ? 1 : 0;
            if (!answer)
                answer = result;
            // The handler may have let go of the window: when ours was the
            // last reference it is gone now, and so is the dispatch.
            if (Release() <= 0)
                return static_cast<int>(answer);
        }
    }
    return static_cast<int>(answer);
}

// Redirects the record to the given canvas and holds that canvas for the length of the call. The
// record's target and bubble canvas are overwritten, so a caller that still needs them must save
// them. A null canvas answers 0 and leaves handled alone.
LRESULT Cy_Window::SendToCanvas(Cy_Canvas* canvas, CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled)
{
    if (!canvas)
        return 0;
    record->target = canvas;
    record->bubbleCanvas = nullptr;
    Cy_ObjectPtrT<Cy_Canvas> hold(canvas);
    canvas->DispatchWindowMessage(record, handled);
    return record->result;
}

LRESULT Cy_Window::SendEnterLeave(Cy_Canvas* canvas, CY_WINMSG_MOUSE_ARG* record, uint32_t code)
{
    int handled = 0;
    // Drag codes go out in a wider copy, so the caller's record stays as it was. Enter and leave
    // codes are written into the record itself, which is why ProcessMouseEnterLeave restores it at
    // the end.
    if (code == CYWM_DRAGENTER || code == CYWM_DRAGLEAVE) {
        CY_WINMSG_DRAG_ARG drag;
        static_cast<CY_WINMSG_MOUSE_ARG&>(drag) = *record;
        FillDragRecord(drag, code);
        return SendToCanvas(canvas, &drag, handled);
    }
    record->code = code;
    record->result = 0;
    return SendToCanvas(canvas, record, handled);
}

// Used when the pointer enters a canvas with the left button already up: the release was not seen
// here, so the manager's drag state and this window's press flags are cleared together.
void Cy_Window::EndEngineDrag()
{
    g_DragDropMgr.SetDragMode(0);
    g_DragDropMgr.SetDragDataObject(nullptr);
    g_DragDropMgr.SetDragCanvas(nullptr);
    g_DragDropMgr.SetDragSourceCanvas(nullptr);
    m_dragStarted = 0;
    m_leftButtonDown = 0;
}

// Finds the canvas under a drag even in another engine window, going from this window's client
// coordinates to the screen and into the other window's. Client 900,40 with this client area at
// 100,100 is screen 1000,140; in a window whose client area starts at 950,100 that is 50,40. The
// record's x and y are rewritten to match, while lParam is not.
Cy_Canvas* Cy_Window::LocateDropCanvas(CY_WINMSG_MOUSE_ARG* record, Cy_Window** where)
{
    POINT point{GET_X_LPARAM(record->lParam), GET_Y_LPARAM(record->lParam)};
    if (m_hwnd)
        ::ClientToScreen(m_hwnd, &point);
    // With no engine window under the point, the search stays in this window. The result can then
    // be null, and callers check for that.
    Cy_Window* window = GetWindowObject(Cy_Point(point.x, point.y));
    if (!window)
        window = this;
    if (window->m_hwnd)
        ::ScreenToClient(window->m_hwnd, &point);
    record->x = point.x;
    record->y = point.y;
    if (where)
        *where = window;
    return window->HitTestCanvases(Cy_Point(point.x, point.y));
}

int32_t Cy_Window::DispatchWindowMessage(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled)
{
    // Handlers reached before the target's own turn (the maps, enter and
    // leave, drag start and over) may destroy the target and let it go: it
    // is held to the end, and a target destroyed meanwhile gets nothing.
    Cy_Canvas* const firstTarget = record->target;
    Cy_ObjectPtrT<Cy_Canvas> holdTarget(firstTarget && firstTarget->GetRefCount() > 0 ? firstTarget : nullptr);
    ProcessMessageMap(record, handled);
    // A record consumed by the maps goes no further, so the press flags and the enter and leave
    // bookkeeping below do not see it either.
    if (handled || m_canvasDispatchBlocked)
        return 0;

    // The drag copy: the pointer part of the record as it came, before the
    // input handler and the handlers below change it. Only the press, move
    // and release of a drag read it, so other records take none.
    std::optional<CY_WINMSG_MOUSE_ARG> dragCopy;
    if (CyIsPointerCode(record->code))
        dragCopy = DragCopyOf(*record);

    // A zero answer from the input handler means the record is not to go on. It is reported as
    // handled, and no canvas gets it.
    if (m_inputHandler && !m_inputHandler->IsInputMessage(m_hwnd, record)) {
        handled = 1;
        return 0;
    }

    // This cast is made for records of any form. The pointer fields are read only for moves; the
    // leave case passes the pointer on, but ProcessMouseLeaveMessage does not use its argument.
    auto* mouse = static_cast<CY_WINMSG_MOUSE_ARG*>(record);
    LRESULT lastResult = 0;
    switch (record->code) {
    case CYWM_LBUTTONDOWN:
        m_leftButtonDown = 1;
        m_dragStarted = 0;
        break;
    case CYWM_LBUTTONUP:
        // The drop is sent while the drag state is still set, because FillDragRecord takes the
        // source and data from the manager. Clearing comes after it. The release itself then
        // continues to its own target as well.
        if (g_DragDropMgr.GetDragMode()) {
            if (!dragCopy)
                dragCopy = DragCopyOf(*record);
            CY_WINMSG_DRAG_ARG drop;
            static_cast<CY_WINMSG_MOUSE_ARG&>(drop) = *dragCopy;
            Cy_Canvas* canvas = LocateDropCanvas(&drop, nullptr);
            if (canvas && g_DragDropMgr.GetDragSourceCanvas()) {
                FillDragRecord(drop, CYWM_DROP);
                int dropHandled = 0;
                SendToCanvas(canvas, &drop, dropHandled);
            }
            g_DragDropMgr.SetDragMode(0);
            g_DragDropMgr.SetDragDataObject(nullptr);
            g_DragDropMgr.SetDragCanvas(nullptr);
        }
        g_DragDropMgr.SetDragSourceCanvas(nullptr);
        m_dragStarted = 0;
        m_leftButtonDown = 0;
        break;
    case CYWM_MOUSEMOVE: {
        Cy_Canvas* target = record->target;
        Cy_Canvas* pointer = m_pointerCanvas;
        // The counts are taken before the holds below add their own reference; LostDuringCall
        // relies on that order.
        const int32_t targetCount = target ? target->GetRefCount() : 0;
        const int32_t pointerCount = pointer ? pointer->GetRefCount() : 0;
        {
            Cy_ObjectPtrT<Cy_Canvas> holdTarget(target);
            Cy_ObjectPtrT<Cy_Canvas> holdPointer(pointer);
            lastResult = ProcessMouseEnterLeave(mouse, 1);
            // Windows sends WM_MOUSELEAVE once per request, so tracking is asked for again on each
            // move.
            if (m_hwnd) {
                TRACKMOUSEEVENT track{};
                track.cbSize = sizeof(TRACKMOUSEEVENT);
                track.dwFlags = TME_LEAVE;
                track.hwndTrack = m_hwnd;
                track.dwHoverTime = HOVER_DEFAULT;
                TrackMouseEvent(&track);
            }
            // Both checks run while the holds are still alive. Once the holds end, a canvas that
            // only they kept would be gone and could not be asked for its count.
            if (LostDuringCall(target, targetCount))
                record->target = nullptr;
            if (LostDuringCall(pointer, pointerCount) && m_pointerCanvas == pointer)
                m_pointerCanvas = nullptr;
        }
        break;
    }
    case CYWM_MOUSELEAVE:
        // Only a leave that came from Windows itself clears the pointer canvas. The same code is
        // also used for leaves sent between canvases.
        if (record->message == WM_MOUSELEAVE)
            ProcessMouseLeaveMessage(mouse);
        break;
    default:
        break;
    }
    (void)lastResult;

    // The target was null from the conversion or was lost during enter and leave. The record is
    // reported as unhandled.
    if (!record->target) {
        handled = 0;
        return 0;
    }

    bool stop = false;
    // The copy's code is tested rather than the record's, as the handlers above may have changed
    // the record. The button must still be down; without it a move is an ordinary one.
    if (dragCopy && dragCopy->code == CYWM_MOUSEMOVE && CyGetKeyStateLButton()) {
        if (!m_dragStarted) {
            g_DragDropMgr.SetDragArg(*dragCopy);
            CY_WINMSG_DRAG_ARG* start = g_DragDropMgr.GetDragArg();
            start->code = CYWM_DRAGSTART;
            start->bubbleCanvas = nullptr;
            start->result = 0;
            // Clears the source and values of the previous drag, so whatever is found there after
            // the call comes from this start.
            g_DragDropMgr.SetDragSourceCanvas(nullptr);
            g_DragDropMgr.EnsureDragValues();
            g_DragDropMgr.GetDragData()->SetNULL();
            g_DragDropMgr.GetDragUserData()->SetNULL();
            start->dragSource = nullptr;
            start->dragData = g_DragDropMgr.GetDragData();
            start->dragUserData = g_DragDropMgr.GetDragUserData();
            // The canvas may end the press or the window meanwhile: the
            // record is sent from a copy.
            CY_WINMSG_DRAG_ARG sent = *start;
            // Always 0 here, since this branch runs only while no drag has started. A value of 1
            // afterwards therefore comes from the canvas.
            int accepted = m_dragStarted;
            Cy_ObjectPtrT<Cy_Canvas> hold(sent.target);
            if (sent.target)
                sent.target->DispatchWindowMessage(&sent, accepted);
            g_DragDropMgr.GetDragArg()->result = sent.result;
            // A component that takes the start names its canvas the source
            // in the record: the drag-overs and the drop follow that drag.
            if (accepted == 1 && sent.dragSource)
                g_DragDropMgr.SetDragSourceCanvas(sent.dragSource);
            // A drag needs both a result of 1 and a handled flag of 1. In either outcome
            // m_dragStarted becomes 1, so the start is offered only once per press. An accepted
            // start swallows the move, while a refused one lets it go on to its target.
            if (sent.result == 1 && accepted == 1) {
                g_DragDropMgr.SetDragValues(sent.dragData, sent.dragUserData);
                m_dragStarted = 1;
                stop = true;
            } else {
                m_leftButtonDown = 0;
                m_dragStarted = 1;
            }
        } else {
            CY_WINMSG_DRAG_ARG over;
            static_cast<CY_WINMSG_MOUSE_ARG&>(over) = *dragCopy;
            Cy_Canvas* canvas = LocateDropCanvas(&over, nullptr);
            if (canvas && !canvas->IsNCChild()) {
                FillDragRecord(over, CYWM_DRAGOVER);
                int overHandled = 0;
                SendToCanvas(canvas, &over, overHandled);
                // The drag's values are replaced only when the canvas both handled the drag-over
                // and answered 1; otherwise the earlier values stay.
                if (over.result == 1 && overHandled == 1)
                    g_DragDropMgr.SetDragValues(over.dragData, over.dragUserData);
            }
            // While a drag has a source, its moves are not also delivered as plain moves. Without
            // a source the target still gets them.
            if (g_DragDropMgr.GetDragSourceCanvas())
                stop = true;
        }
    }
    // If the target is still the one the record came with, it must still be created: a handler
    // above may have destroyed it, and the hold keeps only its memory.
    if (stop || (record->target == firstTarget && !firstTarget->IsCreated()))
        return 0;

    Cy_ObjectPtrT<Cy_Canvas> hold(record->target);
    record->target->DispatchWindowMessage(record, handled);
    return 0;
}

// Builds its own leave record and does not use the argument, so it can be called with null, as
// ProcessMouseEnterLeave does. The canvas under the pointer is told first, then its ancestors.
int32_t Cy_Window::ProcessMouseLeaveMessage(CY_WINMSG_MOUSE_ARG*)
{
    Cy_Canvas* pointer = m_pointerCanvas;
    POINT cursor{};
    GetCursorPos(&cursor);
    if (pointer) {
        Cy_ObjectPtrT<Cy_Canvas> hold(pointer);
        CY_WINMSG_MOUSE_ARG leave;
        leave.size = sizeof(CY_WINMSG_MOUSE_ARG);
        leave.code = CYWM_MOUSELEAVE;
        leave.window = this;
        leave.hwnd = m_hwnd;
        leave.message = WM_MOUSELEAVE;
        leave.x = leave.y = -1;
        leave.screenX = cursor.x;
        leave.screenY = cursor.y;
        leave.target = pointer;
        // During the leave call no canvas counts as under the pointer, so a handler that looks
        // sees the leave as done. The pointer is set back for the steps that follow and cleared
        // for good at the end.
        m_pointerCanvas = nullptr;
        SendEnterLeave(pointer, &leave, CYWM_MOUSELEAVE);
        m_pointerCanvas = pointer;
        POINT client = cursor;
        if (m_hwnd)
            ::ScreenToClient(m_hwnd, &client);
        Cy_Canvas* under = HitTestCanvases(Cy_Point(client.x, client.y));
        // A running drag leaves the canvas only if no canvas of this window lies under the cursor
        // any more.
        if (g_DragDropMgr.GetDragMode() && !under)
            SendEnterLeave(pointer, &leave, CYWM_DRAGLEAVE);
        FireMouseEnterLeave(pointer, pointer->GetParentBaseCanvas(), &leave, 1);
        m_pointerCanvas = nullptr;
    }
    RECT rect{};
    // The hover and push timers stop only when the cursor is really outside the window rectangle;
    // right and bottom count as outside. A leave with the cursor still inside keeps them running.
    if (m_hwnd && ::GetWindowRect(m_hwnd, &rect) &&
        (cursor.x < rect.left || cursor.x >= rect.right || cursor.y < rect.top || cursor.y >= rect.bottom)) {
        ::KillTimer(m_hwnd, CY_TIMER_PUSH);
        ::KillTimer(m_hwnd, CY_TIMER_HOVER);
    }
    return 0;
}

// Tells which messages a change of canvas needs, as bits: 1 for a leave to the old canvas, 2 for
// an enter to the new one, 4 for canvases in between. Moving from a parent to its direct child
// gives 2, to a grandchild 6, and between children of two different panels 7 with the panels'
// shared ancestor in common. common is written only when one is found, so the caller sets it to
// null first.
int Cy_Window::GetCommonBaseCanvas(Cy_Canvas* oldCanvas, Cy_Canvas* newCanvas, Cy_Canvas** common)
{
    if (!oldCanvas)
        return newCanvas ? 2 : 0;
    if (!newCanvas)
        return 1;
    if (oldCanvas == newCanvas) {
        *common = oldCanvas;
        return 0;
    }
    if (Cy_Canvas::IsChild(oldCanvas, newCanvas)) {
        *common = oldCanvas;
        return newCanvas->GetParent() == oldCanvas ? 2 : 6;
    }
    if (Cy_Canvas::IsChild(newCanvas, oldCanvas)) {
        *common = newCanvas;
        return oldCanvas->GetParent() == newCanvas ? 1 : 5;
    }
    // Walking up from the old canvas makes the first ancestor that also contains the new one the
    // nearest common one, so no canvas that still contains the pointer is told of a leave.
    for (Cy_Canvas* ancestor = oldCanvas->GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        if (Cy_Canvas::IsChild(ancestor, newCanvas)) {
            *common = ancestor;
            return 7;
        }
    }
    return 0;
}

// Tells the canvases strictly between from and to; neither end gets a message here. For a button
// in a group in a tab in the root, leaving sends to the group and then the tab, and entering to
// the tab and then the group.
LRESULT Cy_Window::FireMouseEnterLeave(Cy_Canvas* from, Cy_Canvas* to, CY_WINMSG_MOUSE_ARG* record, int leaving)
{
    if (!from || !to || from == to)
        return 0;
    Cy_Canvas* parent = from->GetParent();
    // Reaching to ends the recursion. A null parent ends it as well, in case to is not an ancestor
    // of from.
    if (!parent || parent == to)
        return 0;
    LRESULT result = 0;
    Cy_ObjectPtrT<Cy_Canvas> hold(parent);
    if (leaving) {
        result = SendEnterLeave(parent, record, CYWM_MOUSELEAVE);
        if (g_DragDropMgr.GetDragMode())
            result = SendEnterLeave(parent, record, CYWM_DRAGLEAVE);
        const LRESULT further = FireMouseEnterLeave(parent, to, record, leaving);
        return further ? further : result;
    }
    // Entering recurses before it sends, so outer canvases are entered before the ones inside
    // them.
    FireMouseEnterLeave(parent, to, record, leaving);
    result = SendEnterLeave(parent, record, CYWM_MOUSEENTER);
    if (g_DragDropMgr.GetDragMode())
        result = SendEnterLeave(parent, record, CYWM_DRAGENTER);
    return result;
}

LRESULT Cy_Window::ProcessMouseEnterLeave(CY_WINMSG_MOUSE_ARG* record, int checkCapture)
{
    // The canvas is looked up again because the record's target may be the captured canvas rather
    // than the one under the pointer.
    Cy_Canvas* next = record ? HitTestCanvases(Cy_Point(record->x, record->y)) : nullptr;
    Cy_Canvas* captured = CapturedCanvas();
    Cy_Canvas* pointer = m_pointerCanvas;

    // While a canvas that is not the current pointer canvas holds the capture, moving over other
    // canvases causes no enter or leave. A started drag is exempt, as it must be able to cross
    // canvases.
    if (checkCapture && !m_dragStarted && next && captured && captured != pointer && next != captured)
        return 0;
    if (!record) {
        ProcessMouseLeaveMessage(nullptr);
        m_pointerCanvas = nullptr;
        return 0;
    }
    if (pointer == next)
        return 0;

    // Saved because SendToCanvas overwrites the record's target with each receiver.
    Cy_Canvas* const originalTarget = record->target;
    const bool leftDown = CyGetKeyStateLButton() != 0;
    LRESULT result = 0;
    Cy_ObjectPtrT<Cy_Canvas> holdNext(next);
    Cy_ObjectPtrT<Cy_Canvas> holdPointer(pointer);

    // Coming from no canvas at all, the enters run from the outside in: the root, the canvases in
    // between, then the canvas itself. If that canvas is the root, it is told just once.
    if (!pointer && next) {
        Cy_Canvas* root = next->GetRootCanvas();
        m_pointerCanvas = next;
        if (root && root != next) {
            result = SendEnterLeave(root, record, CYWM_MOUSEENTER);
            // Must come before the drag mode is tested, so that a drag whose button is already up
            // sends no drag-enter.
            if (!leftDown)
                EndEngineDrag();
            if (g_DragDropMgr.GetDragMode())
                result = SendEnterLeave(root, record, CYWM_DRAGENTER);
            FireMouseEnterLeave(next, root, record, 0);
        }
        // Set again because the handlers just called may have changed it.
        m_pointerCanvas = next;
        result = SendEnterLeave(next, record, CYWM_MOUSEENTER);
        if (!leftDown)
            EndEngineDrag();
        if (g_DragDropMgr.GetDragMode())
            result = SendEnterLeave(next, record, CYWM_DRAGENTER);
    } else {
        Cy_Canvas* common = nullptr;
        // This branch also covers a pointer that now lies over no canvas: next is null, the answer
        // is 1 and only the leave is sent. For 7 the order is old canvas, its ancestors, the new
        // canvas's ancestors, new canvas.
        const int bits = GetCommonBaseCanvas(pointer, next, &common);
        if (bits & 1) {
            result = SendEnterLeave(pointer, record, CYWM_MOUSELEAVE);
            if (g_DragDropMgr.GetDragMode())
                result = SendEnterLeave(pointer, record, CYWM_DRAGLEAVE);
        }
        if ((bits & 4) && common) {
            FireMouseEnterLeave(pointer, common, record, 1);
            FireMouseEnterLeave(next, common, record, 0);
        }
        if (bits & 2) {
            m_pointerCanvas = next;
            result = SendEnterLeave(next, record, CYWM_MOUSEENTER);
            if (!leftDown)
                EndEngineDrag();
            if (g_DragDropMgr.GetDragMode())
                result = SendEnterLeave(next, record, CYWM_DRAGENTER);
        }
    }

    m_pointerCanvas = next;
    // The caller goes on to dispatch this same record as a move, so the target and code it came
    // with are put back and the bubble canvas is cleared.
    record->target = originalTarget;
    record->code = CYWM_MOUSEMOVE;
    record->bubbleCanvas = nullptr;
    return result;
}

int32_t Cy_Window::ProcessMouseHover(CY_WINMSG_MOUSE_ARG* record)
{
    // Setting a timer with an id already in use restarts it, so the hover delay counts from the
    // latest pointer message. When it fires, ConverToMouseMessage turns the timer into
    // CYWM_MOUSEHOVER if the button is still up.
    if (record && CyIsPointerCode(record->code) && !IsPrimaryButtonDown() && m_hwnd)
        ::SetTimer(m_hwnd, CY_TIMER_HOVER, HoverDelay(false), nullptr);
    return 0;
}
