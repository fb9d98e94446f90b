// Cy_Grid: the relays of the editor controls' events. The editor hooks
// them when it makes a control; each receives the control as sender and
// the control's own event info, and its answer goes back to the control.
//
// Keys and text: the editor's keys that leave it for a neighbouring cell,
// Alt+arrows opening a drop-down and Alt+Right the expand event, Enter
// committing the edit with "onenterdown", the combo's and calendar's
// choices committing under "autoupdatetype", and the controls' character
// and text events raised as the grid's "onchar", "ontextchange" and
// "ontextchanged" over the control's own character data. The control asks
// leave for a character and a text change: a relay that has nothing to ask
// its own handlers lets the control go on (1).
//
// The button editor's clicks become the grid's click events of the current
// row's band; the expand button's presses and releases, and Alt+Right on an
// open expand editor, become "onexpanddown" and "onexpandup". Each relay
// first checks that the sender is the control it serves: the same relay is
// hooked to several controls' events.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "lumsheet/Format/Cy_CellProps.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharObject.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

using cy_widget_events::MouseOf;
using cy_widget_events::VirtualKeyOf;

namespace {

constexpr int kVkTab = 0x09, kVkEnter = 0x0D, kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12;
constexpr int kVkPrior = 0x21, kVkNext = 0x22, kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;

bool IsVerticalKey(int key) { return key == kVkPrior || key == kVkNext || key == kVkUp || key == kVkDown; }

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

// An edit info that shares the control's text record while it fires and
// keeps a copy of it afterwards: the control's record lives only for the
// control's own firing, and a script may keep the info.
template <class Info>
class KeptTextInfo : public Info {
public:
    using Info::Info;
    void KeepTexts()
    {
        if (const Cy_CharObject* shared = this->GetTextRecord())
            m_kept = *shared;
        this->SetTextRecord(&m_kept);
        this->SetMessageArgument(nullptr);
    }

private:
    Cy_CharObject m_kept;
};

}  // namespace

template <class Info>
void Cy_Grid::PlaceAtCurrent(Info& info)
{
    const Current& c = m_current;
    info.SetGrid(this);
    info.SetField(Info::kRow, Cy_Variant(c.m_nRow));
    info.SetField(Info::kCell, Cy_Variant(c.m_nCell));
    info.SetField(Info::kCol, Cy_Variant(c.m_nCol));
    info.SetField(Info::kPivotindex, Cy_Variant(c.m_nPivot));
    info.SetField(Info::kSubrow, Cy_Variant(c.m_nSubRow));
}

// --- keys of the shown editor -----------------------------------------------------------------------

int32_t Cy_Grid::oneditkeydown(const Cy_Object* sender, Cy_Object* info)
{
    if (!info)
        return 0;
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return -1;
    const int key = VirtualKeyOf(record);
    const bool alt = CheckKeyStatus(kVkMenu, 0), ctrl = CheckKeyStatus(kVkControl, 0);
    const bool shift = CheckKeyStatus(kVkShift, 0);
    if (alt && !ctrl && !shift)
        return OnEditAltKey(sender, info);
    const Cy_Combo* combo = m_cellEdit.m_pCombo.Get();
    const bool fromCombo = combo && sender == combo;
    // The open list takes the vertical keys of its own; an open calendar
    // takes the arrows and pages as well, which move its day and month.
    if (fromCombo && IsVerticalKey(key))
        return 0;
    const Cy_Calendar* calendar = m_cellEdit.m_pCalendar.Get();
    if (calendar && sender == calendar && calendar->IsPopupOpen() &&
        (IsVerticalKey(key) || key == kVkLeft || key == kVkRight))
        return 0;

    int32_t handled = 0;
    if (!alt && !ctrl && !shift) {
        const int32_t type = m_cellEdit.m_nEditType;
        const bool textArea = type == Cy_CellEdit::kEditTextArea || type == Cy_CellEdit::kEditReadOnly;
        if (IsVerticalKey(key) && m_current.m_nRow >= 0 && !textArea)
            handled = LeaveEditorByKey(key);
        else if (key == kVkLeft || key == kVkRight)
            handled = CaretAtEdge(key, fromCombo) ? LeaveEditorByKey(key) : 0;
    }
    // Tab belongs to the grid (its pre-translation moves the edit), except
    // on the button, where it moves the focus as anywhere else.
    const Cy_Button* button = m_cellEdit.m_pButton.Get();
    if (key == kVkTab && !ctrl && !(button && sender == button))
        return 1;
    if (handled)
        return handled;
    if (key != kVkShift && key != kVkControl && key != kVkMenu)
        KeepEditCellInView();
    return 0;
}

// Left at the text's start, Right at its end, or either in a combo: the
// key leaves the editor. Without an edit context (the button editors) it
// always does.
bool Cy_Grid::CaretAtEdge(int key, bool fromCombo)
{
    int32_t kind = 0;
    Cy_EditCompCtx* context = m_cellEdit.GetEditContext(kind);
    if (!context || fromCombo || kind == Cy_CellEdit::kEditCombo)
        return true;
    int caret = 0;
    context->GetCaretPos(caret);
    return key == kVkLeft ? caret <= 0 : caret >= context->GetLength();
}

// The editor's arrow and page keys go the selection's key road: an arrow
// commits and steps the current cell, a page key pages the rows. A refused
// commit keeps the editor and the position, and the key is still taken so
// that the control does not act on it as well. A key that found nothing
// to move to is left to the control (0).
int32_t Cy_Grid::LeaveEditorByKey(int key)
{
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    int handled = 1;
    const int32_t moved = SelectCellKeyUpdate(handled, static_cast<uint32_t>(key), 0, 1, 0);
    if (!handled)
        return 1;
    // A page leaves the edit open on a cell the rows moved under: the
    // control goes with its cell (out of sight when that left the view),
    // so that it never stands over another row's cell.
    if ((key == kVkPrior || key == kVkNext) && m_cellEdit.IsEditing())
        (void)m_cellEdit.MoveEditor();
    return moved;
}

// The edit cell of the current position scrolled fully into view, the
// editor following it.
void Cy_Grid::KeepEditCellInView()
{
    const Current& c = m_current;
    if (!m_cellEdit.IsEditing() || c.m_nRow < 0)
        return;
    Cy_RawCell* cell = m_pBody ? GetEditCell(m_pBody->Get(c.m_nCell), c.m_nRow, c.m_nPivot, 0) : nullptr;
    if (!cell || GetCellHiddenHeight(c.m_nRow, c.m_nPivot, cell, nullptr) == 0)
        return;
    (void)ChangeScroll(c.m_nCell, c.m_nRow, c.m_nPivot, 0);
    (void)m_cellEdit.MoveEditor();
}

int32_t Cy_Grid::OnEditAltKey(const Cy_Object* sender, Cy_Object* info)
{
    if (!info)
        return 0;
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return -1;
    const int key = VirtualKeyOf(record);
    const Current& c = m_current;
    if (m_bReadOnly || !m_pBody)
        return 0;
    if (IsVerticalKey(key)) {
        if (c.m_nRow < 0 || c.m_nRow >= m_nRowCount || !m_cellEdit.IsEditing())
            return 0;
        Cy_RawCell* cell = GetEditCell(m_pBody->Get(c.m_nCell), c.m_nRow, c.m_nPivot, 0);
        const int32_t type = m_cellEdit.m_nEditType;
        // The key goes on to the control, and the combo opens on Alt+Down
        // by itself (asking "ondropdown", taking the capture and moving in
        // the list it opened): opening it here too asked twice whenever the
        // list could not open. The other keys only the grid opens it with.
        const bool comboTakesIt = type == Cy_CellEdit::kEditCombo && key == kVkDown;
        if (cell && !comboTakesIt && (type == Cy_CellEdit::kEditCombo || type == Cy_CellEdit::kEditDate))
            (void)m_cellEdit.DropDown(cell);
        return 0;
    }
    const Cy_Button* expand = m_cellEdit.m_pExpandButton.Get();
    const bool onExpand = (expand && sender == expand) || m_cellEdit.IsExpandShown();
    if (key == kVkRight && onExpand && m_cellEdit.m_nEditType != Cy_CellEdit::kEditNone)
        (void)FireExpandEvent(m_evtOnExpandDown, record, c.m_nRow, c.m_nCell, c.m_nPivot, c.m_nCol, c.m_nSubRow);
    return 0;
}

// --- Enter and the choices that commit ------------------------------------------------------------

int32_t Cy_Grid::oneditenter(const Cy_Object*, Cy_Object* info)
{
    const bool ctrl = CheckKeyStatus(kVkControl, 0);
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? RecordOf(info) : nullptr;
    if (!record || VirtualKeyOf(record) != kVkEnter)
        return 0;
    int32_t kind = 0;
    Cy_EditCompCtx* context = m_cellEdit.GetEditContext(kind);
    if (!context)
        return 1;
    // A text area that takes Enter keeps it as a new line and commits on
    // Ctrl+Enter; every other control keeps Ctrl+Enter.
    if (ctrl != (context->GetPropAcceptsEnter() != 0))
        return 0;
    const Cy_ObjectPtrT<Cy_EditCompCtx> keep(context);
    // A refused commit keeps the editor open: the event fires regardless.
    (void)m_cellEdit.UpdateValue();
    const Cy_Variant value = context->GetValue();
    (void)FireEditEvent(m_evtOnEnterDown, value, 0);
    return 1;
}

int32_t Cy_Grid::onedititemchanged(const Cy_Object*, Cy_Object* info)
{
    if (!info || !m_cellEdit.IsEditing())
        return 0;
    constexpr int32_t kComboSelect = 0x01, kDateSelect = 0x02;
    switch (m_cellEdit.m_nEditType) {
    case Cy_CellEdit::kEditCombo:
        if (m_nAutoUpdateType & kComboSelect)
            (void)m_cellEdit.UpdateValue();
        break;
    case Cy_CellEdit::kEditDate:
        // The calendar's own change events answer the commit's write: the
        // bit keeps that from committing again.
        if ((m_nAutoUpdateType & kDateSelect) && !m_wEventFireStatus.Has(kFiringItemChange)) {
            m_wEventFireStatus.Set(kFiringItemChange);
            (void)m_cellEdit.UpdateValue();
            m_wEventFireStatus.Clear(kFiringItemChange);
        }
        break;
    default: break;
    }
    return 0;
}

// --- the drop-down ------------------------------------------------------------------------------------

// The control's own value for the combo and the calendar, else the edit
// context's.
Cy_Variant Cy_Grid::EditControlValue()
{
    int32_t kind = 0;
    Cy_Component* control = m_cellEdit.GetEditControl(kind);
    if (control && (kind == Cy_CellEdit::kEditCombo || kind == Cy_CellEdit::kEditDate)) {
        Cy_Variant value;
        if (control->GetProperty(Cy_XString("value"), value) == 0)
            return value.Deref();
    }
    Cy_EditCompCtx* context = m_cellEdit.GetEditContext(kind);
    return context ? context->GetValue() : Cy_Variant();
}

int32_t Cy_Grid::oneditdropdown(const Cy_Object*, Cy_Object*)
{
    if (!CanFireEvent(m_evtOnDropDown.Get()))
        return 1;
    return FireEditEvent(m_evtOnDropDown, EditControlValue(), 1) == 0 ? 0 : 1;
}

int32_t Cy_Grid::oneditcloseup(const Cy_Object*, Cy_Object* info)
{
    if (!info || !CanFireEvent(m_evtOnCloseUp.Get()))
        return 0;
    int32_t kind = 0;
    (void)m_cellEdit.GetEditControl(kind);
    Cy_Variant value;
    // The combo and the calendar tell what they closed with.
    if (kind == Cy_CellEdit::kEditCombo || kind == Cy_CellEdit::kEditDate) {
        if (info->GetProperty(Cy_XString("postvalue"), value) != 0)
            value = Cy_Variant();
    } else {
        value = EditControlValue();
    }
    (void)FireEditEvent(m_evtOnCloseUp, value.Deref(), 0);
    return 0;
}

// "onenterdown", "ondropdown" or "oncloseup" at the current position with
// the value; the event's answer, -1 when it did not fire.
int32_t Cy_Grid::FireEditEvent(const Cy_ObjectPtrT<Cy_EventObject>& slot, const Cy_Variant& value, int cancel)
{
    return FireGridEvent(
        slot.Get(), 0,
        [&]() -> Cy_ObjectPtr {
            const Cy_ObjectPtrT<Cy_GridEditEventInfo> made(new Cy_GridEditEventInfo);
            if (!made)
                return {};
            PlaceAtCurrent(*made);
            made->SetField(Cy_GridEditEventInfo::kValue, value);
            return Cy_ObjectPtr(made.Get());
        },
        cancel);
}

// --- characters and text changes ---------------------------------------------------------------------

int32_t Cy_Grid::oneditchar(const Cy_Object*, Cy_Object* info)
{
    return RelayTextEvent<Cy_GridEditCharEventInfo>(m_evtOnChar, info, 1);
}

int32_t Cy_Grid::onedittextchange(const Cy_Object*, Cy_Object* info)
{
    return RelayTextEvent<Cy_GridEditTextChangeEventInfo>(m_evtOnTextChange, info, 1);
}

int32_t Cy_Grid::onedittextchanged(const Cy_Object*, Cy_Object* info)
{
    return RelayTextEvent<Cy_GridEditTextChangedEventInfo>(m_evtOnTextChanged, info, 0);
}

// The grid's event over the control event's character data (the info
// reads the control's text record, so a handler's change of "chartext"
// reaches the control). Asking events answer 0 when a handler refused,
// else 1; the told event answers 0.
template <class Info>
int32_t Cy_Grid::RelayTextEvent(const Cy_ObjectPtrT<Cy_EventObject>& slot, Cy_Object* info, int asks)
{
    auto* control = dynamic_cast<Cy_CharMsgEventInfo*>(info);
    if (!control || !CanFireEvent(slot.Get()))
        return asks;
    Cy_ObjectPtrT<KeptTextInfo<Info>> made;
    const int32_t answer = FireGridEvent(
        slot.Get(), 0,
        [&]() -> Cy_ObjectPtr {
            made = new KeptTextInfo<Info>(control->GetMessageArgument(), control->GetTextRecord());
            if (!made)
                return {};
            PlaceAtCurrent(*made);
            return Cy_ObjectPtr(made.Get());
        },
        asks);
    if (made)
        made->KeepTexts();
    return asks && answer == 0 ? 0 : asks;
}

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
