// Dataset events: the event objects, the "allowed" rule, the row position,
// switching events back on, and the hand-over of load events to the thread
// that owns the form.
#include "lumdata/Cy_Dataset.h"

// Creates a dataset's event objects on demand, decides whether they may fire, and moves the
// current row. The senders ask IsEventAllowed, build an information and pass it to FireSlot.
// SetRowPosition first lets a handler refuse or redirect the move, then stores the position, then
// notifies; EnableEvent catches up once when events come back on. SendDatasetMessage and
// OnCallBack are the two ends of a delivery to a receiver, joined by the result word in the
// information. The names here are indexed by slot, so their order must follow the CY_DSEVENT
// constants.
static const char* const kEventNames[CY_DSEVENT_COUNT] = {
    "onload",          "cancolumnchange", "oncolumnchanged", "onvaluechanged",
    "canrowposchange", "onrowposchanged", "onrowsetchanged", "onloadstart",
};

// With create at 0 this is a plain lookup that yields null for a slot not used yet. The slot keeps
// the reference; the caller gets a bare pointer.
Cy_EventObject* Cy_Dataset::GetEventObject(int slot, int create)
{
    if (slot < 0 || slot >= CY_DSEVENT_COUNT)
        return nullptr;
    if (!m_events[slot] && create) {
        Cy_ObjectPtrT<Cy_EventObject> event(new Cy_EventObject());
        if (event) {
            event->SetName(kEventNames[slot]);
            m_events[slot] = event;
        }
    }
    return m_events[slot].Get();
}

bool Cy_Dataset::IsEventAllowed(int slot) const
{
    // The slot is not range-checked here, so callers pass a CY_DSEVENT constant. The test for the
    // object must stay ahead of the handler count, which dereferences it.
    return !m_loadStatus && m_enableEvent && m_events[slot] && m_events[slot]->GetHandlerCount() > 0;
}

int32_t Cy_Dataset::FireSlot(int slot, Cy_EventInfo* info, int cancellable)
{
    // A handler may drop the dataset's reference to its own event.
    Cy_ObjectPtrT<Cy_EventObject> event(m_events[slot]);
    // Permission is not tested again here: callers ask IsEventAllowed first. Without an event
    // object the answer is -1, which a cancellable caller does not take for a refusal, since that
    // is 0.
    if (!event)
        return -1;
    return event->FireEvent(this, info, cancellable);
}

void Cy_Dataset::FireRowsetChanged(int32_t reason, int32_t row, int32_t count)
{
    if (!IsEventAllowed(CY_DSEVENT_ONROWSETCHANGED))
        return;
    Cy_ObjectPtrT<Cy_DSRowsetChangeEventInfo> info(new Cy_DSRowsetChangeEventInfo());
    if (info) {
        info->reason = reason;
        info->row = row;
        info->count = count;
    }
    FireSlot(CY_DSEVENT_ONROWSETCHANGED, info.Get(), 0);
}

// A notification about the current row as a whole, not about one cell.
static Cy_ObjectPtrT<Cy_DSColChangeEventInfo> NewRowNotification(int row)
{
    // Column and column index -1 with an empty column id mark the whole row.
    return Cy_ObjectPtrT<Cy_DSColChangeEventInfo>(
        new Cy_DSColChangeEventInfo(row, -1, -1, Cy_XString(), Cy_Variant(), Cy_Variant()));
}

void Cy_Dataset::FireValueChangedRow()
{
    if (!IsEventAllowed(CY_DSEVENT_ONVALUECHANGED))
        return;
    // The position is read at this moment, so if an earlier handler has moved the row, the
    // notification names the newer row.
    Cy_ObjectPtrT<Cy_DSColChangeEventInfo> info = NewRowNotification(m_rowPosition);
    FireSlot(CY_DSEVENT_ONVALUECHANGED, info.Get(), 0);
}

void Cy_Dataset::FireRowPosChanged(Cy_DSRowPosChangeEventInfo* info)
{
    if (IsEventAllowed(CY_DSEVENT_ONROWPOSCHANGED))
        FireSlot(CY_DSEVENT_ONROWPOSCHANGED, info, 0);
    FireValueChangedRow();
}

int32_t Cy_Dataset::SetRowPosition(int row, int allowCancel)
{
    // Done before the comparison: with 5 rows, asking for row 5 or -3 means no row, and is no
    // change when the position is already -1.
    if (row < 0 || row >= GetRowCount())
        row = -1;
    if (row == m_rowPosition)
        return m_rowPosition;

    ContextGuard guard(*this);
    // With neither row event to fire, the move needs no information and cannot be refused.
    // FireValueChangedRow makes its own check, so nothing is sent while loading or with events
    // off.
    if (m_loadStatus || !m_enableEvent ||
        (!IsEventAllowed(CY_DSEVENT_ONROWPOSCHANGED) && !IsEventAllowed(CY_DSEVENT_CANROWPOSCHANGE))) {
        m_rowPosition = row;
        FireValueChangedRow();
        return m_rowPosition;
    }

    const int oldRow = m_rowPosition;
    // One information serves both events, so a newrow written by the "can" handler is carried into
    // the move and the later notification.
    Cy_ObjectPtrT<Cy_DSRowPosChangeEventInfo> info(new Cy_DSRowPosChangeEventInfo());
    if (info) {
        info->oldrow = oldRow;
        info->newrow = row;
    }
    if (allowCancel && IsEventAllowed(CY_DSEVENT_CANROWPOSCHANGE)) {
        guard.Set(1, 0, row, -1, -1);
        // Saved() is the state from before this call: a move requested while a can-change event is
        // running is dropped, which stops the handler from triggering itself again.
        if (guard.Saved().inCanChange)
            return m_rowPosition;
        // Zero is the refusal and leaves the position as it was; other results let the move go on.
        if (FireSlot(CY_DSEVENT_CANROWPOSCHANGE, info.Get(), 1) == 0)
            return m_rowPosition;
        guard.Set(0, 1, row, -1, -1);
        int target = info ? info->newrow : row;
        // A handler may name any row: one outside the rows means none.
        if (target < -1 || target >= GetRowCount())
            target = -1;
        m_rowPosition = target;
        // A handler that sets newrow back to the old row ends the move without a notification.
        if (target != oldRow && target < GetRowCount())
            FireRowPosChanged(info.Get());
        return m_rowPosition;
    }
    guard.Set(0, 1, row, -1, -1);
    m_rowPosition = row;
    FireRowPosChanged(info.Get());
    return m_rowPosition;
}

// For callers whose rows may have changed under an unchanged index: the same position still sends
// a value change, which SetRowPosition would skip. The result is the position after the handlers
// ran and may differ from the target.
int Cy_Dataset::RefreshPosition(int target, int allowCancel)
{
    if (target < 0 || target >= GetRowCount())
        target = -1;
    if (target != m_rowPosition)
        SetRowPosition(target, allowCancel);
    else
        FireValueChangedRow();
    return m_rowPosition;
}

void Cy_Dataset::EnableEvent(int enable)
{
    const int old = m_enableEvent;
    m_enableEvent = enable ? 1 : 0;
    // Only the step from off to on catches up. The flag is reduced to 0 or 1 first, so enabling
    // with 5 while it is 1 counts as no change.
    if (!m_enableEvent || old == m_enableEvent)
        return;
    FireEventsBackOn(0);
}

void Cy_Dataset::FireEventsBackOn(int selectOnly)
{
    // The mark holds for this one rowset event: a handler that switches
    // events off and on again around changes of its own is not covered.
    const int outer = m_selectOnlyCatchUp;
    // The outer value is restored afterwards because a handler can get back in here and set the
    // mark for itself.
    m_selectOnlyCatchUp = selectOnly ? 1 : 0;
    FireRowsetChanged(CY_DSREASON_ENABLEEVENT, -1, -1);
    m_selectOnlyCatchUp = outer;
    // Bound components refresh through their native handlers; the script
    // hears only the rowset event.
    if (Cy_ObjectPtrT<Cy_EventObject> event = m_events[CY_DSEVENT_ONROWPOSCHANGED]) {
        Cy_ObjectPtrT<Cy_DSRowPosChangeEventInfo> info(new Cy_DSRowPosChangeEventInfo());
        if (info) {
            // An old row of -1 presents the refresh as a move from no row to the current one.
            info->oldrow = -1;
            info->newrow = m_rowPosition;
        }
        event->FireMemberHandler(this, info.Get(), 0);
    }
    if (Cy_ObjectPtrT<Cy_EventObject> event = m_events[CY_DSEVENT_ONVALUECHANGED]) {
        Cy_ObjectPtrT<Cy_DSColChangeEventInfo> info = NewRowNotification(m_rowPosition);
        event->FireMemberHandler(this, info.Get(), 0);
    }
}

int32_t Cy_Dataset::SendCallbackMessage(int, Cy_Variant*)
{
    return -2;
}

int32_t Cy_Dataset::SendDatasetMessage(Cy_EventObject* event, Cy_EventInfo* info, int cancellable)
{
    if (!event || !info)
        return -1;
    // The information lives until the receiver has answered.
    Cy_ObjectPtrT<Cy_EventInfo> hold(info);
    // The receiver finds the arguments by position: dataset, event, information, cancellable flag.
    Cy_Variant values[4];
    values[0].SetObject(this, 0);
    values[1].SetObject(event, 0);
    values[2].SetObject(info, 0);
    values[3] = bool(cancellable != 0);
    const int32_t result = SendCallbackMessage(4, values);
    if (!cancellable)
        return result;
    // For a cancellable event the answer is the word OnCallBack stored in the information, not the
    // return of the send. An information of another class has no such word and gives 0.
    const Cy_DSEventInfo* dsInfo = dynamic_cast<const Cy_DSEventInfo*>(info);
    return dsInfo ? dsInfo->GetResult() : 0;
}

int32_t Cy_Dataset::OnCallBack(Cy_EventObject* event, Cy_EventInfo* info, int cancellable)
{
    if (!event || !info)
        return -1;
    Cy_ObjectPtrT<Cy_EventInfo> hold(info);
    const int32_t result = event->FireEvent(this, info, cancellable);
    // SendDatasetMessage reads this word after the delivery; without it a handler's refusal would
    // not reach the sender.
    if (cancellable)
        if (Cy_DSEventInfo* dsInfo = dynamic_cast<Cy_DSEventInfo*>(info))
            dsInfo->SetResult(result);
    return result;
}
