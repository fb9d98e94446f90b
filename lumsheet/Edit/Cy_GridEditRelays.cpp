// Cy_Grid: the relays of the editor controls' events. The editor hooks
// them when it makes a control; each receives the control as sender and
// the control's own event info, and answers 0 so that the control goes on
// with its own processing.
//
// The button editor's clicks become the grid's click events of the current
// row's band; the expand button's presses and releases, and Alt+Right on an
// open expand editor, become "onexpanddown" and "onexpandup". Each relay
// first checks that the sender is the control it serves: the same relay is
// hooked to several controls' events.
//
// The key and character handling of an edit in progress is not built yet:
// those relays take the events and change nothing (the drop-down's lets the
// list open).
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Class/Cy_GridEventInfos.h"
#include "lumsheet/Format/Cy_CellProps.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

using cy_widget_events::MouseOf;
using cy_widget_events::VirtualKeyOf;

namespace {

constexpr int kVkMenu = 0x12;
constexpr int kVkRight = 0x27;

// The message record a control's event info carries; null for an info of
// another kind.
CY_WINDOW_MESSAGE_ARGUMENT* RecordOf(Cy_Object* info)
{
    auto* message = dynamic_cast<Cy_WinMsgEventInfo*>(info);
    return message ? message->GetMessageArgument() : nullptr;
}

// Where an expand event happened: the cell hit, or -1 (rows and pivots -9)
// for none.
struct ExpandAt {
    int32_t row = Cy_Grid::kNoRow, pivot = Cy_Grid::kNoPivot, cell = -1, col = -1, subRow = -1;
};

}  // namespace

int32_t Cy_Grid::oneditenter(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::oneditkeydown(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::oneditchar(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::onedittextchange(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::onedittextchanged(const Cy_Object*, Cy_Object*) { return 0; }
int32_t Cy_Grid::onedititemchanged(const Cy_Object*, Cy_Object*) { return 0; }
// The drop-down is asked for leave to open: 0 would keep every combo and
// calendar editor shut.
int32_t Cy_Grid::oneditdropdown(const Cy_Object*, Cy_Object*) { return 1; }
int32_t Cy_Grid::oneditcloseup(const Cy_Object*, Cy_Object*) { return 0; }

// --- the button editor's clicks -----------------------------------------------------------------------

int32_t Cy_Grid::oneditclick(const Cy_Object* sender, Cy_Object* info) { return RelayEditClick(0, sender, info); }

int32_t Cy_Grid::oneditdblclick(const Cy_Object* sender, Cy_Object* info)
{
    return RelayEditClick(1, sender, info);
}

int32_t Cy_Grid::RelayEditClick(int dbl, const Cy_Object* sender, Cy_Object* info)
{
    const Cy_Button* button = m_cellEdit.m_pButton.Get();
    if (!info || !button || sender != button)
        return 0;
    (void)FireEditClickEvent(dbl, m_current.m_nRow, RecordOf(info));
    return 0;
}

// --- the expand button ----------------------------------------------------------------------------------

int32_t Cy_Grid::oneditlbtndown(const Cy_Object* sender, Cy_Object* info)
{
    return RelayExpandButton(m_evtOnExpandDown, sender, info);
}

int32_t Cy_Grid::oneditlbtnup(const Cy_Object* sender, Cy_Object* info)
{
    return RelayExpandButton(m_evtOnExpandUp, sender, info);
}

// A press or release on the expand button names the cell under the
// pointer. A body cell must have an editor of some kind: the button may
// still stand beside a cell that lost its edit type.
int32_t Cy_Grid::RelayExpandButton(const Cy_ObjectPtrT<Cy_EventObject>& slot, const Cy_Object* sender,
                                   Cy_Object* info)
{
    const Cy_Button* expand = m_cellEdit.m_pExpandButton.Get();
    if (!info || !expand || sender != expand || m_bReadOnly || !CanFireEvent(slot.Get()))
        return 0;
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    ExpandAt at;
    if (const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record)) {
        Cy_RawCell* cell = nullptr;
        int32_t band = kNoBand;
        const Cy_Point point = Window2Component(Cy_Point(mouse->x, mouse->y));
        (void)CheckBoundCell(&cell, nullptr, at.row, at.pivot, at.cell, band, point, 1, 0);
        if (cell && at.row >= 0 && !HasEditType(at.cell, at.row, at.pivot))
            return 0;
        at.col = cell ? cell->GetCol() : -1;
        at.subRow = cell ? cell->GetRow() : -1;
    }
    (void)FireExpandEvent(slot, record, at.row, at.cell, at.pivot, at.col, at.subRow);
    return 0;
}

// The body cell at the position has an edit type set and other than
// "none" ("normal" counts as the type its column gives).
bool Cy_Grid::HasEditType(int32_t cellIndex, int32_t row, int32_t pivot)
{
    Cy_RawCell* cell = m_pBody ? GetEditCell(m_pBody->Get(cellIndex), row, pivot, 0) : nullptr;
    int32_t type = cell ? cell->GetEnumValue(kEdittype) : Cy_CellEdit::kEditNone;
    if (type == Cy_CellEdit::kEditNormal)
        type = GetDefEditType(static_cast<Cy_Cell*>(cell));
    return type > Cy_CellEdit::kEditNone;
}

// Alt+Right on an open expand editor (its button, or the editor beside
// which the button shows) releases the expand button as a click would.
int32_t Cy_Grid::oneditkeyup(const Cy_Object* sender, Cy_Object* info)
{
    if (!info)
        return 0;
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return -1;
    const Cy_Button* expand = m_cellEdit.m_pExpandButton.Get();
    const bool onExpand = (expand && sender == expand) || m_cellEdit.IsExpandShown();
    if (VirtualKeyOf(record) != kVkRight || !CheckKeyStatus(kVkMenu, 0) || m_bReadOnly || !m_pBody || !onExpand ||
        m_cellEdit.m_nEditType == Cy_CellEdit::kEditNone)
        return 0;
    const Current& c = m_current;
    (void)FireExpandEvent(m_evtOnExpandUp, record, c.m_nRow, c.m_nCell, c.m_nPivot, c.m_nCol, c.m_nSubRow);
    return 0;
}

int32_t Cy_Grid::FireExpandEvent(const Cy_ObjectPtrT<Cy_EventObject>& slot, CY_WINDOW_MESSAGE_ARGUMENT* record,
                                 int32_t row, int32_t cell, int32_t pivot, int32_t col, int32_t subRow)
{
    return FireGridEvent(
        slot.Get(), 0,
        [=, this] {
            auto* made = new Cy_GridMouseEventInfo;
            if (!made)
                return made;
            if (const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record))
                made->TakeMouseRecord(mouse);
            else
                made->SetMessageArgument(record);
            using I = Cy_GridMouseEventInfo;
            const std::pair<I::Field, int32_t> values[] = {
                {I::kRow, row}, {I::kCell, cell}, {I::kPivotindex, pivot}, {I::kCol, col}, {I::kSubrow, subRow},
            };
            for (const auto& [field, value] : values)
                made->SetField(field, Cy_Variant(value));
            made->SetGrid(this);
            // The position is the firing's, not the one under the record's
            // point.
            made->SetResolved();
            return made;
        },
        0);
}
