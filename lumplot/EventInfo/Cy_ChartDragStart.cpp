// The drag start shared by the chart and its parts (Cy_ChartDragStart.h).
#include "lumplot/EventInfo/Cy_ChartDragStart.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"

namespace {

// Prepares a drag before the ondrag handlers run and starts or clears it afterwards. The caller
// gets the record from CyChartDragOf, passes it to CyChartOfferDrag, fires the event and hands the
// answer to CyChartSettleDrag. The last two accept a null record, so the caller need not test for
// one.
constexpr int kStartDrag = 1;

}  // namespace

CY_WINMSG_DRAG_ARG* CyChartDragOf(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    // The record states its own size; casting a smaller pointer record would read drag fields past
    // its end.
    return cy_widget_events::MouseOf(record) && record->size >= sizeof(CY_WINMSG_DRAG_ARG)
               ? static_cast<CY_WINMSG_DRAG_ARG*>(record)
               : nullptr;
}

void CyChartOfferDrag(CY_WINMSG_DRAG_ARG* drag, Cy_Canvas* source, const Cy_XString& text)
{
    if (!drag)
        return;
    drag->dragSource = source;
    if (drag->dragData)
        *drag->dragData = Cy_Variant(text);
}

void CyChartSettleDrag(CY_WINMSG_DRAG_ARG* drag, Cy_Canvas* source, const Cy_XString& text,
                       Cy_ChartDragEventInfo* fired, int result, Cy_Component* owner)
{
    if (fired && result == kStartDrag) {
        // Written again because handlers have run since the offer.
        if (drag)
            drag->dragSource = source;
        if (fired->ChkDragDataObject(owner)) {
            // The handler gave a data object: the system carries the drag.
            const Cy_Align* align = fired->GetDragImageAlign();
            // Without an align object the defaults 4 and 1 combine to 5.
            const int alignment = align ? align->GetValue(4, 1) : (4 | 1);
            (void)g_DragDropMgr.DoDragDrop(source, fired->GetDragDataObject(), fired->GetDragImageObject(),
                                           alignment);
        } else if (drag && drag->dragData) {
            // The text replaces whatever the handlers left in the drag data.
            g_DragDropMgr.SetDragMode(CY_DRAGMODE_ENGINE);
            *drag->dragData = Cy_Variant(text);
        }
        return;
    }
    // No drag: nothing of a started one stays behind.
    if (drag) {
        // Also reached when nothing fired, whatever the result says.
        drag->dragSource = nullptr;
        if (drag->dragData) {
            g_DragDropMgr.SetDragMode(CY_DRAGMODE_NONE);
            (void)drag->dragData->SetNULL();
        }
    }
}
