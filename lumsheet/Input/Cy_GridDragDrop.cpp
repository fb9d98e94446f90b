// Cy_Grid: the grid in the engine's drag and drop. The window offers a
// drag start on the first move of a left press, then sends drag-overs and
// a drop to the canvas under the pointer; the grid answers each through a
// script event with a grid drag info that finds the cell under the point.
//
//   drag start ── "ondrag" answers exactly 1: a drag of the handler's data
//     │           object, or else of the grid's "text"; any other answer,
//     │           or no handler: no drag, and a press on a selected cell
//     │           that was waiting for its release selects now
//   drag over ─── "ondragmove", then the pointer tracked as a move (a press
//     │           still waiting keeps the selection as it is)
//   drop ──────── "ondrop"; a non-zero answer tells the manager the grid
//                 took it
//
// Entering and leaving are the component's own handlers. Nothing of this
// runs in touch mode.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

using cy_widget_events::MouseOf;
using cy_widget_events::RecordOf;

namespace {

// The drag image sits centred on the pointer unless the handler says.
constexpr int kCentre = 4, kMiddle = 1;

CY_WINMSG_DRAG_ARG* DragOf(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && record->size >= sizeof(CY_WINMSG_DRAG_ARG) ? static_cast<CY_WINMSG_DRAG_ARG*>(record)
                                                                  : nullptr;
}

// The info of one firing. The record it is made over lives only as long
// as its dispatch: once the grid has read the info back, a handler that
// kept it keeps the position it found and no pointer into the record.
class DragFiring {
public:
    ~DragFiring()
    {
        // The grid's own hold is the firing's; any other is a handler's.
        if (m_info && m_info->GetRefCount() > 1)
            m_info->KeepMessageRecord();
    }
    // Fires one of the grid's drag events with a new grid drag info over
    // the record; the answer, or 0 when it did not fire.
    int32_t Fire(Cy_Grid& grid, Cy_EventObject* event, CY_WINDOW_MESSAGE_ARGUMENT* record)
    {
        const int32_t result = grid.FireGridEvent(
            event, 0,
            [this, &grid, record] {
                m_info = new Cy_GridDragEventInfo(record);
                if (m_info)
                    m_info->SetGrid(&grid);
                return Cy_ObjectPtr(m_info.Get());
            },
            0);
        return result < 0 ? 0 : result;
    }
    Cy_GridDragEventInfo* Info() const { return m_info.Get(); }

private:
    Cy_ObjectPtrT<Cy_GridDragEventInfo> m_info;
};

}  // namespace

bool Cy_Grid::IsScrollBarCanvas(const Cy_Canvas* target)
{
    if (!target)
        return false;
    for (Cy_ScrollBar* bar : {GetVScrollBar(), GetHScrollBar()}) {
        const Cy_Canvas* own = bar ? bar->canvas.Get() : nullptr;
        if (own && (own == target || Cy_Canvas::IsChild(own, target)))
            return true;
    }
    return false;
}

int Cy_Grid::OnDrag(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || IsTouchMode())
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    CY_WINMSG_DRAG_ARG* drag = DragOf(record);
    int result = 0;
    if (CanFireEvent(ondrag.Get())) {
        if (drag) {
            drag->dragSource = canvas.Get();
            if (drag->dragData)
                *drag->dragData = Cy_Variant(text);
        }
        DragFiring firing;
        result = firing.Fire(*this, ondrag.Get(), record);
        Cy_GridDragEventInfo* made = firing.Info();
        if (result == 1) {
            if (drag)
                drag->dragSource = canvas.Get();
            if (made && made->ChkDragDataObject(this)) {
                // The handler gave a data object: the system carries it.
                const Cy_Align* align = made->GetDragImageAlign();
                const int alignment = align ? align->GetValue(kCentre, kMiddle) : (kCentre | kMiddle);
                (void)g_DragDropMgr.DoDragDrop(canvas.Get(), made->GetDragDataObject(), made->GetDragImageObject(),
                                               alignment);
            } else if (drag && drag->dragData) {
                g_DragDropMgr.SetDragMode(CY_DRAGMODE_ENGINE);
                *drag->dragData = Cy_Variant(text);
            }
        } else if (drag) {
            drag->dragSource = nullptr;
            if (drag->dragData) {
                g_DragDropMgr.SetDragMode(CY_DRAGMODE_NONE);
                drag->dragData->SetNULL();
            }
        }
    }
    // A gesture on a scroll bar, or on a control inside the grid, is the
    // bar's or the control's: the cells do not hear of it.
    if (IsScrollBarCanvas(record->target) || !IsOwnCanvas(record->target))
        return 0;
    // No drag (whatever the handler answered short of 1): the press that
    // waited on a selected cell to see whether it would become one selects
    // now.
    if (result != 1 && m_bPressOnSelected && !m_bSelectedAtPress) {
        const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
        (void)SelectCellMouse(0, mouse ? mouse->keys : 0);
        m_bPressOnSelected = 0;
    }
    return result;
}

int Cy_Grid::OnDragMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || !g_DragDropMgr.IsDragging() || IsTouchMode())
        return 0;
    if (m_wPaintStatus.current == kPainting)
        return 1;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    DragFiring firing;
    const int result = firing.Fire(*this, ondragmove.Get(), record);
    // Over a control of the grid (its editor's, a bar) the cells do not
    // follow the pointer, nor while the editor is open.
    if (!IsOwnCanvas(record->target))
        return 0;
    if (IsCellEditorShown())
        return result;
    if (const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record))
        TrackPointer(*mouse, info, 0);
    return result;
}

int Cy_Grid::OnDrop(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || !g_DragDropMgr.IsDragging() || IsTouchMode())
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    DragFiring firing;
    const int result = firing.Fire(*this, ondrop.Get(), record);
    if (result)
        (void)g_DragDropMgr.Dropped(this);
    return result;
}
