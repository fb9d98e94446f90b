// The filtered view of a source dataset: binding and the handlers that keep
// the view's index in step with the source, clearing, copying, the user
// variables and the script members.
#include "lumdata/Cy_FilteredDataset.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"

#include <limits>

namespace {

constexpr _MAP_OBJPROP_INFO kFilteredDatasetProps[] = {
    CyPropRow<&Cy_FilteredDataset::get_binddataset, &Cy_FilteredDataset::set_binddataset>("binddataset", 0, 0,
                                                                                           "Bind Property"),
    CyPropRow<&Cy_FilteredDataset::get_updatecontrol, &Cy_FilteredDataset::set_updatecontrol>("updatecontrol", 0),
};

// The source events a view listens to, with the handler of each.
struct SourceHandler {
    int slot;
    CY_EVENT_HANDLER handler;
};

const SourceHandler kSourceHandlers[] = {
    {CY_DSEVENT_ONLOAD, CyEventHandler(&Cy_FilteredDataset::OnSourceLoad)},
    {CY_DSEVENT_ONLOADSTART, CyEventHandler(&Cy_FilteredDataset::OnSourceLoadStart)},
    {CY_DSEVENT_ONCOLUMNCHANGED, CyEventHandler(&Cy_FilteredDataset::OnSourceColumnChanged)},
    {CY_DSEVENT_ONROWSETCHANGED, CyEventHandler(&Cy_FilteredDataset::OnSourceRowsetChanged)},
    {CY_DSEVENT_ONROWPOSCHANGED, CyEventHandler(&Cy_FilteredDataset::OnSourceRowPosChanged)},
};

template <class INFO>
const INFO* InfoAs(const Cy_Object* info)
{
    return info && info->IsInstanceOf(INFO::_TypeCode()) ? static_cast<const INFO*>(info) : nullptr;
}

// The view's handlers get copies of the source's information: a firing marks
// its information with its own sender, and the source's script handlers,
// which run after the view's, must still see the source there.
Cy_ObjectPtrT<Cy_DSLoadEventInfo> CopyLoadInfo(const Cy_DSLoadEventInfo& from)
{
    Cy_ObjectPtrT<Cy_DSLoadEventInfo> info(new Cy_DSLoadEventInfo());
    if (info) {
        info->reason = from.reason;
        info->errorcode = from.errorcode;
        info->errormsg = from.errormsg;
    }
    return info;
}

Cy_ObjectPtrT<Cy_DSRowsetChangeEventInfo> NewRowsetInfo(int32_t reason, int32_t row, int32_t count)
{
    Cy_ObjectPtrT<Cy_DSRowsetChangeEventInfo> info(new Cy_DSRowsetChangeEventInfo());
    if (info) {
        info->reason = reason;
        info->row = row;
        info->count = count;
    }
    return info;
}

Cy_ObjectPtrT<Cy_DSColChangeEventInfo> CopyColChangeInfo(const Cy_DSColChangeEventInfo& from, int32_t row)
{
    Cy_ObjectPtrT<Cy_DSColChangeEventInfo> info(new Cy_DSColChangeEventInfo());
    if (info) {
        info->row = row;
        info->col = from.col;
        info->colidx = from.colidx;
        info->columnid = from.columnid;
        info->oldvalue = from.oldvalue;
        info->newvalue = from.newvalue;
    }
    return info;
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_FilteredDataset, Cy_DatasetView, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FilteredDataset, Cy_Dataset, kFilteredDatasetProps, {})

Cy_FilteredDataset::Cy_FilteredDataset() = default;

Cy_FilteredDataset::~Cy_FilteredDataset()
{
    // The source's handler records point at this view: they go first.
    Unbind();
    Clear();
}

const char* Cy_FilteredDataset::GetTypeName() const
{
    return _TypeName();
}

// --- binding -------------------------------------------------------------------------------

void Cy_FilteredDataset::Unbind()
{
    if (!m_source)
        return;
    Cy_ObjectPtrT<Cy_Dataset> source(std::move(m_source));
    for (const SourceHandler& entry : kSourceHandlers)
        if (Cy_EventObject* event = source->GetEventObject(entry.slot, 0))
            event->RemoveHandler(this, entry.handler);
}

int Cy_FilteredDataset::BindDataset(Cy_Dataset* src, int mode)
{
    // Asking again for the same source with another mode rebinds, so that
    // the position handler comes or goes with the mode.
    if (src == m_source.Get() && (!src || mode == m_bindMode))
        return 0;
    // A view shown through itself would ask itself for its rows forever.
    if (WouldLoop(src))
        return -1;

    const Cy_ObjectPtrT<Cy_Dataset> hold(src);
    m_bindMode = mode;
    Unbind();
    m_rowPosition = -1;
    if (src) {
        m_source = src;
        for (const SourceHandler& entry : kSourceHandlers) {
            if (entry.slot == CY_DSEVENT_ONROWPOSCHANGED && mode != CY_DSBIND_FOLLOW_POSITION)
                continue;
            if (Cy_EventObject* event = src->GetEventObject(entry.slot, 1))
                event->SetHandlerBeforeScript(this, entry.handler);
        }
        ResetOptionStrings();
    }
    DropIndex();
    if (!src)
        return 0;
    ApplyKeysAndFilter();
    FireBound();
    return 0;
}

Cy_ObjectPtr Cy_FilteredDataset::ResolveSourceName(const Cy_XString& name) const
{
    if (name.IsEmpty())
        return Cy_ObjectPtr();
    // Variables of the parents, nearest first; a chain that loops back ends
    // the walk.
    Cy_Object* parent = GetParentObject();
    int steps = 0;
    for (Cy_Object* p = parent; p && p != this && steps < 1024; p = p->GetParentObject(), ++steps) {
        Cy_Variant value;
        p->GetVariable(name, value, 0);
        if (Cy_Object* object = value.ToObject())
            return Cy_ObjectPtr(object);
    }
    // Then whatever the nearest parent's scope knows by that name.
    if (parent)
        if (Cy_Object* scope = parent->GetGlobalObject()) {
            Cy_Variant holder;
            _InvokeFuncInfo info;
            if (scope->GetObjectByName(name, &holder, info, 2) == 3)
                return Cy_ObjectPtr(holder.ToObject());
        }
    return Cy_ObjectPtr();
}

int32_t Cy_FilteredDataset::OnCreated()
{
    Cy_Dataset::OnCreated();
    m_creationState = 2;
    if (!GetParentObject())
        return -1;
    if (!m_source) {
        if (m_sourceName.IsEmpty())
            return 0;
        const Cy_ObjectPtr found = ResolveSourceName(m_sourceName);
        if (!CyIsDatasetObject(found.Get()))
            return 0;
        return BindDataset(static_cast<Cy_Dataset*>(found.Get()), CY_DSBIND_PLAIN);
    }
    // A source given before creation was only kept: binding it now
    // registers the handlers.
    const Cy_ObjectPtrT<Cy_Dataset> kept(std::move(m_source));
    return BindDataset(kept.Get(), CY_DSBIND_PLAIN);
}

int32_t Cy_FilteredDataset::get_binddataset(Cy_Variant& out) const
{
    if (m_source)
        out.SetObject(m_source.Get(), 0);
    else
        out.SetNULL();
    return CY_OK;
}

int32_t Cy_FilteredDataset::set_binddataset(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    Cy_ObjectPtr target;
    if (v.GetTag() == CY_VT_STRING) {
        m_sourceName = v.GetStringRaw();
        target = ResolveSourceName(m_sourceName);
    } else {
        m_sourceName.Release();
        target = v.ToObject();
    }
    if (!CyIsDatasetObject(target.Get())) {
        BindDataset(nullptr, CY_DSBIND_PLAIN);
        return CY_OK;
    }
    Cy_Dataset* dataset = static_cast<Cy_Dataset*>(target.Get());
    if (m_creationState != 2) {
        // Bound when the view is created; a source bound until now lets go
        // of its handlers first.
        if (dataset != m_source.Get()) {
            Unbind();
            m_source = dataset;
        }
        return CY_OK;
    }
    BindDataset(dataset, CY_DSBIND_PLAIN);
    return CY_OK;
}

int32_t Cy_FilteredDataset::get_updatecontrol(Cy_Variant& out) const
{
    out = bool(m_updateControl != 0);
    return CY_OK;
}

int32_t Cy_FilteredDataset::set_updatecontrol(const Cy_Variant& value)
{
    SetUpdateControl(value.ToBoolean());
    return CY_OK;
}

// --- source events -------------------------------------------------------------------------

void Cy_FilteredDataset::Forward(int slot, Cy_EventInfo* info)
{
    if (IsEventAllowed(slot))
        FireSlot(slot, info, 0);
}

int32_t Cy_FilteredDataset::OnSourceLoadStart(const Cy_Object*, Cy_Object* object)
{
    const Cy_DSLoadEventInfo* info = InfoAs<Cy_DSLoadEventInfo>(object);
    if (!info || info->reason != 0)
        return 0;
    ResetOptionStrings();
    DropIndex();
    Forward(CY_DSEVENT_ONLOADSTART, CopyLoadInfo(*info).Get());
    return 0;
}

int32_t Cy_FilteredDataset::OnSourceLoad(const Cy_Object*, Cy_Object* object)
{
    const Cy_DSLoadEventInfo* info = InfoAs<Cy_DSLoadEventInfo>(object);
    if (!info)
        return 0;
    switch (info->reason) {
    case 0:
    case 2:
    case 3:
    case 12:
    case 90:
        ResetOptionStrings();
        RebuildIndex();
        break;
    case 1:
        ResetOptionStrings();
        break;
    default:
        return 0;
    }
    Forward(CY_DSEVENT_ONLOAD, CopyLoadInfo(*info).Get());
    return 0;
}

int32_t Cy_FilteredDataset::OnSourceColumnChanged(const Cy_Object*, Cy_Object* object)
{
    const Cy_DSColChangeEventInfo* info = InfoAs<Cy_DSColChangeEventInfo>(object);
    if (!info || (!IsEventAllowed(CY_DSEVENT_ONCOLUMNCHANGED) && !IsEventAllowed(CY_DSEVENT_ONVALUECHANGED)))
        return 0;
    if (info->row < 0) {
        // A constant changed: it belongs to every row.
        const Cy_ObjectPtrT<Cy_DSColChangeEventInfo> copy = CopyColChangeInfo(*info, info->row);
        Forward(CY_DSEVENT_ONCOLUMNCHANGED, copy.Get());
        Forward(CY_DSEVENT_ONVALUECHANGED, copy.Get());
        return 0;
    }
    const int row = ViewRowOf(info->row);
    if (row < 0)
        return 0;
    const Cy_ObjectPtrT<Cy_DSColChangeEventInfo> copy = CopyColChangeInfo(*info, row);
    Forward(CY_DSEVENT_ONCOLUMNCHANGED, copy.Get());
    if (row == m_rowPosition)
        Forward(CY_DSEVENT_ONVALUECHANGED, copy.Get());
    return 0;
}

int32_t Cy_FilteredDataset::OnSourceRowPosChanged(const Cy_Object*, Cy_Object* object)
{
    const Cy_DSRowPosChangeEventInfo* info = InfoAs<Cy_DSRowPosChangeEventInfo>(object);
    if (!info || m_bindMode != CY_DSBIND_FOLLOW_POSITION)
        return 0;
    // A refresh (events back on, the source still on the same row) usually
    // finds the view on that row already; only a move needs the search
    // through the index, which costs a pass over every row.
    const bool stays = info->newrow >= 0 && m_rowPosition >= 0 && GetRawIndex(m_rowPosition, -1) == info->newrow;
    const int newRow = stays ? m_rowPosition : ViewRowOf(info->newrow);
    m_rowPosition = newRow;
    if (!IsEventAllowed(CY_DSEVENT_ONROWPOSCHANGED))
        return 0;
    Cy_ObjectPtrT<Cy_DSRowPosChangeEventInfo> mine(new Cy_DSRowPosChangeEventInfo());
    if (mine) {
        mine->oldrow = m_indexed ? ViewRowOf(info->oldrow) : info->oldrow;
        mine->newrow = m_indexed ? newRow : info->newrow;
        mine->reason = info->reason;
    }
    FireSlot(CY_DSEVENT_ONROWPOSCHANGED, mine.Get(), 0);
    return 0;
}

int32_t Cy_FilteredDataset::OnSourceRowsetChanged(const Cy_Object*, Cy_Object* object)
{
    if (const Cy_DSRowsetChangeEventInfo* info = InfoAs<Cy_DSRowsetChangeEventInfo>(object))
        OnSourceRowsetReason(*info);
    return 0;
}

void Cy_FilteredDataset::TrackAddedRows(int row, int count)
{
    if (m_bindMode != CY_DSBIND_TRACK_ROWS) {
        DropIndex();
        return;
    }
    if (!m_indexed) {
        CreateIndex();
        return;
    }
    if (row < 0 || count < 0) {
        DropIndex();
        return;
    }
    // New empty entries at row (the index first padded up to it); every
    // entry from the first one touched on shows the source row of its own
    // position, and the entries that moved keep their selection.
    const int old = m_index.GetCount();
    const int first = row < old ? row : old;
    const int64_t total = int64_t(row > old ? row : old) + count;
    Cy_IndexArray built;
    if (total > std::numeric_limits<int32_t>::max() || !built.SetCapacity(int(total))) {
        DropIndex();
        return;
    }
    for (int i = 0; i < int(total); ++i) {
        Cy_IndexInfo entry;
        if (i < first)
            entry = m_index.GetAt(i);
        else if (i >= row + count && i - count < old)
            entry = m_index.GetAt(i - count);
        entry.value = i < first ? entry.value : i;
        (void)built.Add(entry);  // room was made above
    }
    m_index = std::move(built);
    IndexChanged();
}

void Cy_FilteredDataset::RebuildIndex()
{
    DropIndex();
    ApplyKeysAndFilter();
    ++m_indexRebuilds;
}

void Cy_FilteredDataset::OnSourceRowsetReason(const Cy_DSRowsetChangeEventInfo& info)
{
    const int32_t reason = info.reason;
    switch (reason) {
    case 10:
    case 11:
    case 12:
    case 13:
        TrackAddedRows(info.row, info.count);
        ApplyKeysAndFilter();
        break;
    case CY_DSREASON_ROWDELETED:
    case CY_DSREASON_FILTER: {
        const int viewRow = info.count == 1 && m_indexed ? ViewRowOf(info.row) : -1;
        if (viewRow >= 0) {
            FilterRow(viewRow, 0);
            // The source's visible rows above the one that went are one
            // lower now, whatever order the view shows them in.
            Cy_IndexInfo* entries = m_index.GetData();
            for (int i = 0; i < m_index.GetCount(); ++i)
                if (entries[i].kind == 0 && entries[i].value > info.row)
                    --entries[i].value;
            IndexChanged();
        } else {
            RebuildIndex();
        }
        break;
    }
    case CY_DSREASON_ALLDELETED:
        if (GetRowCount() <= 0)
            return;
        m_index.RemoveAll();
        m_indexed = 1;
        IndexChanged();
        break;
    case CY_DSREASON_CLEARDATA:
    case CY_DSREASON_CLEARLAYOUT:
        ClearData(1);
        return;
    case CY_DSREASON_SORTGROUP: {
        RebuildIndex();
        Forward(CY_DSEVENT_ONROWSETCHANGED, NewRowsetInfo(reason, info.row, info.count).Get());
        // Bound components learn where the current row went; the view's
        // position itself stays.
        const Cy_ObjectPtrT<Cy_EventObject> event(m_events[CY_DSEVENT_ONROWPOSCHANGED]);
        if (!event || !event->HasMemberType())
            return;
        const int rows = GetRowCount();
        int target = m_rowPosition;
        if (rows <= 0 || target >= rows)
            target = -1;
        else if (m_indexed && (target = ViewRowOf(m_rowPosition)) < 0)
            target = 0;
        Cy_ObjectPtrT<Cy_DSRowPosChangeEventInfo> moved(new Cy_DSRowPosChangeEventInfo());
        if (moved) {
            moved->oldrow = m_rowPosition;
            moved->newrow = target;
        }
        event->FireMemberHandler(this, moved.Get(), 0);
        return;
    }
    case CY_DSREASON_MOVEROW:
        ApplyKeysAndFilter();
        break;
    case CY_DSREASON_EXCHANGEROW:
    case CY_DSREASON_ROWSTATE: {
        const int viewRow = info.count == 1 ? ViewRowOf(info.row) : -1;
        if (viewRow >= 0)
            FireRowsetChanged(reason, viewRow, 1);
        return;
    }
    case CY_DSREASON_LAYOUT:
        break;
    case CY_DSREASON_ENABLEEVENT:
        // The rebuild catches up with whatever the source did while its
        // events were off. When it wrote nothing but select flags (a grid
        // marking a range), the index still shows the same rows in the same
        // order, and a rebuild would only cost a pass over every row and
        // drop the view's own marks.
        if (!m_source || !m_source->IsSelectOnlyCatchUp())
            RebuildIndex();
        break;
    default:
        return;
    }
    Forward(CY_DSEVENT_ONROWSETCHANGED, NewRowsetInfo(reason, info.row, info.count).Get());
}

// --- clearing --------------------------------------------------------------------------------

int Cy_FilteredDataset::ClearData(int fire)
{
    const int before = GetRowCount();
    // An active empty index: no rows until the source loads again.
    m_index.RemoveAll();
    m_indexed = 1;
    IndexChanged();
    if (before <= 0) {
        m_rowPosition = -1;
        return before;
    }
    const int position = m_rowPosition;
    if (!fire) {
        m_rowPosition = -1;
        return before;
    }
    FireRowsetChanged(CY_DSREASON_CLEARDATA, -1, -1);
    if (position >= 0 && m_rowPosition == position)
        RefreshPosition(-1, 0);
    return before;
}

int Cy_FilteredDataset::ClearLayout(int fire)
{
    const int before = GetRowCount();
    DropIndex();
    m_compiledFilter.Release();
    m_keyColumns.RemoveAll();
    Unbind();
    if (!fire) {
        m_rowPosition = -1;
        return before;
    }
    const int position = m_rowPosition;
    FireRowsetChanged(CY_DSREASON_CLEARLAYOUT, -1, -1);
    if (position >= 0 && m_rowPosition == position)
        RefreshPosition(-1, 0);
    return before;
}

void Cy_FilteredDataset::Clear()
{
    // The core's part lets go of the event objects, so nothing is announced.
    DropIndex();
    Unbind();
    Cy_Dataset::Clear();
    m_variables.Release();
}

// --- raw operations ----------------------------------------------------------------------------

int Cy_FilteredDataset::SetRawConstColumn(int pos, const Cy_Variant& value, Cy_Variant&)
{
    return m_source ? m_source->SetConstColumn(pos, value) : 0;
}

const Cy_VariableArray& Cy_FilteredDataset::GetConsts() const
{
    return m_source ? m_source->GetConsts() : NoConstants();
}

int Cy_FilteredDataset::GetColumnNF(int raw, int col, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetColumn(raw, col, out, pivot) : 0;
}

int Cy_FilteredDataset::SetColumnNF(int raw, int col, const Cy_Variant& value, int pivot)
{
    return m_source ? m_source->SetColumn(raw, col, value, pivot) : -1;
}

// --- aggregates ----------------------------------------------------------------------------
// Over the source's visible rows; an unbound view answers as the core does
// over no rows.

int Cy_FilteredDataset::GetCountNF(int col, int) const
{
    return m_source ? m_source->GetCount(col, 0, -1, -1) : 0;
}

int Cy_FilteredDataset::GetSumNF(int col, int start, int end, Cy_Variant& out, int pivot) const
{
    if (m_source)
        return m_source->GetSum(col, start, end, out, pivot);
    out = 0.0;
    return 0;
}

int Cy_FilteredDataset::GetMaxNF(int col, int start, int end, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetMax(col, start, end, out, pivot) : 0;
}

int Cy_FilteredDataset::GetMinNF(int col, int start, int end, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetMin(col, start, end, out, pivot) : 0;
}

int Cy_FilteredDataset::GetAvgNF(int col, int start, int end, Cy_Variant& out, int pivot) const
{
    if (m_source)
        return m_source->GetAvg(col, start, end, out, pivot);
    out = std::numeric_limits<double>::infinity();
    return 0;
}

int Cy_FilteredDataset::GetExprSumNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    if (m_source)
        return m_source->GetExprSum(expr, start, end, out, pivot);
    out = 0.0;
    return 0;
}

int Cy_FilteredDataset::GetExprMaxNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetExprMax(expr, start, end, out, pivot) : 0;
}

int Cy_FilteredDataset::GetExprMinNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetExprMin(expr, start, end, out, pivot) : 0;
}

int Cy_FilteredDataset::GetExprAvgNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    if (m_source)
        return m_source->GetExprAvg(expr, start, end, out, pivot);
    out = std::numeric_limits<double>::infinity();
    return 0;
}

// --- whole view ------------------------------------------------------------------------------

int Cy_FilteredDataset::Copy(const Cy_Dataset* src, int)
{
    ClearLayout(0);
    if (!src || !src->IsInstanceOf(_TypeCode()))
        return 0;
    const Cy_FilteredDataset* other = static_cast<const Cy_FilteredDataset*>(src);
    TakeSettingsOf(*other);
    BindDataset(other->m_source.Get(), CY_DSBIND_PLAIN);
    return GetRowCount();
}

void Cy_FilteredDataset::FromObject(const Cy_Object* other)
{
    if (!other || other == this)
        return;
    Copy(other->IsInstanceOf(_TypeCode()) ? static_cast<const Cy_Dataset*>(other) : nullptr, 0);
}

// --- user variables ------------------------------------------------------------------------------

int32_t Cy_FilteredDataset::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    if (const Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        out = variable->value;
        return CY_OK;
    }
    return Cy_Dataset::GetVariable(name, out, flags);
}

int32_t Cy_FilteredDataset::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        // The value changes; the variable's attribute byte stays.
        const uint8_t attributes = variable->value.GetVarAttrib();
        variable->value = value;
        variable->value.SetVarAttrib(attributes);
        return CY_OK;
    }
    return Cy_Dataset::SetVariable(name, value);
}

int32_t Cy_FilteredDataset::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    const int index = m_variables.Set(name.GetString(), value);
    if (index < 0)
        return -1;
    if (Cy_Variable* variable = m_variables.GetAt(index))
        variable->value.SetVarAttrib(uint8_t(flags & 0xFF));
    return CY_OK;
}

int32_t Cy_FilteredDataset::DelVariable(const Cy_XString& name)
{
    const Cy_Variable* variable = m_variables.Lookup(name.GetString());
    if (!variable)
        return -5;
    if (variable->value.GetVarAttrib() & 0x02)
        return -1;
    m_variables.Delete(name.GetString());
    return CY_OK;
}

int Cy_FilteredDataset::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                        CY_OBJECT_RELATION relation) const
{
    const int found = Cy_Dataset::GetObjectByName(name, holder, info, relation);
    if (found == CY_MAP_PROPERTY || found == CY_MAP_METHOD || found == CY_NO_VARIABLE)
        return found;
    if (m_variables.Lookup(name.GetString())) {
        // A variable: the caller reads it with GetVariable.
        if (holder)
            holder->SetObjectValue(this, 0);
        info.any = nullptr;
        return 1;
    }
    return found;
}

int Cy_FilteredDataset::GetNextEnumerable(int index, Cy_XString& name, int skipHidden) const
{
    const int properties = GetObjPropMapCount();
    if (index < -1) {
        name.Release();
        return -2;
    }
    if (index + 1 < properties) {
        // The core walks the properties; past them it would go on to the
        // children.
        const int next = Cy_Dataset::GetNextEnumerable(index, name, skipHidden);
        if (next >= 0 && next < properties)
            return next;
    }
    const int variableCount = m_variables.GetCount();
    const int start = index + 1 > properties ? index + 1 : properties;
    for (int i = start; i < properties + variableCount; ++i) {
        const Cy_Variable* variable = m_variables.GetAt(i - properties);
        if (!variable || (variable->value.GetVarAttrib() & 1))
            continue;
        name = variable->name;
        return i;
    }
    const int firstChild = properties + variableCount;
    const int child = (start > firstChild ? start : firstChild) - firstChild;
    if (child < GetChildCount()) {
        const char* id = GetChildObjectID(child);
        name = id ? id : "";
        return firstChild + child;
    }
    name.Release();
    return -2;
}
