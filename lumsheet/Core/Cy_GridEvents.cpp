// Cy_Grid: firing the grid's script events. The event objects live in the
// grid's slots (Core/Cy_Grid.cpp makes them on first read); this file holds
// the rule every firing follows (Cy_Grid::FireGridEvent in the header) and
// the resize firing that fills the grid's info; the click, sizing and
// moving firings are with the mouse actions (Input/Cy_GridMouse.cpp).
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

// Turns an action in the grid into a script event: each firing method picks the event object by a
// code, leaves it null for a code it does not know, and hands FireGridEvent a lambda that builds
// the info object. CanFireEvent says no while enableEvent is off, for a null event, and for an
// event without handlers.
bool Cy_Grid::CanFireEvent(const Cy_EventObject* event) const
{
    return enableEvent && event && event->GetHandlerCount() > 0;
}

int32_t Cy_Grid::FireEditClickEvent(int dbl, int32_t row, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    // The row only picks the event. The position the handler sees comes from m_current, so the
    // current cell must have been changed before this call.
    Cy_EventObject* event = row >= 0        ? (dbl ? m_evtOnCellDblClick : m_evtOnCellClick).Get()
                            : row == kRowHead ? (dbl ? m_evtOnHeadDblClick : m_evtOnHeadClick).Get()
                            : row == kRowSumm ? (dbl ? m_evtOnSummDblClick : m_evtOnSummClick).Get()
                                              : nullptr;
    return FireGridEvent(
        event, kFiringClick,
        [this, record] {
            auto* info = new Cy_GridClickEventInfo;
            if (!info)
                return info;
            // Mouse details are taken over from a mouse record; a record of another kind is
            // attached as the message argument instead.
            if (const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(record))
                info->TakeMouseRecord(mouse);
            else if (record)
                info->SetMessageArgument(record);
            using I = Cy_GridClickEventInfo;
            const Current& c = m_current;
            const std::pair<I::Field, int32_t> values[] = {
                {I::kRow, c.m_nRow},         {I::kCell, c.m_nCell},         {I::kPivotindex, c.m_nPivot},
                {I::kCol, c.m_nCol},         {I::kSubrow, c.m_nSubRow},     {I::kOldrow, c.m_nPrevRow},
                {I::kOldcell, c.m_nPrevCell}, {I::kOldpivotindex, c.m_nPrevPivot}, {I::kOldcol, c.m_nPrevCol},
                {I::kOldsubrow, c.m_nPrevSubRow},
            };
            for (const auto& [field, value] : values)
                info->SetField(field, Cy_Variant(value));
            info->SetGrid(this);
            return info;
        },
        0);
}

int32_t Cy_Grid::FireRealSizeEvent(int32_t kind, int32_t band, int32_t position, int32_t entry, int32_t oldSize,
                                   int32_t newSize)
{
    Cy_EventObject* event = kind == 1 ? m_evtOnColResized.Get() : kind == 2 ? m_evtOnRowResized.Get() : nullptr;
    (void)FireGridEvent(
        event, kFiringRealSize,
        [=] {
            auto* info = new Cy_GridSizeChangedEventInfo;
            if (!info)
                return info;
            using F = Cy_GridFormatChangedEventInfo;
            // Reason, index, old and new value are fields of the base info, numbered there, so
            // they go through a base reference; sub-index and format index belong to the derived
            // info.
            F& format = *info;
            format.SetField(F::kReason, Cy_Variant(kind));
            format.SetField(F::kIndex, Cy_Variant(band));
            format.SetField(F::kOldvalue, Cy_Variant(oldSize));
            format.SetField(F::kNewvalue, Cy_Variant(newSize));
            info->SetField(Cy_GridSizeChangedEventInfo::kSubindex, Cy_Variant(position));
            info->SetField(Cy_GridSizeChangedEventInfo::kFormatindex, Cy_Variant(entry));
            return info;
        },
        0);
    // What the handlers answer is dropped; the new size is already stored when a resize is
    // reported.
    return 0;
}

bool Cy_Grid::IsEditorCanvas(const Cy_Canvas* target, Cy_Component* control)
{
    // A control without a canvas gives null here and so false; a canvas below the control's own
    // counts as the editor's too.
    const Cy_Canvas* own = control ? dynamic_cast<const Cy_Canvas*>(control->GetCanvas()) : nullptr;
    return target && own && (target == own || Cy_Canvas::IsChild(own, target));
}
