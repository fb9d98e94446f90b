// The parts the filtered and the pivot view share: the refused layout
// changes, the raw reads and writes answered by the source, and the moves
// and swaps of the view's own index.
#include "lumdata/Cy_DatasetView.h"

// Sends row and cell reads to the visible-row calls of the dataset in m_source, so that dataset's
// own order and hiding already apply to what arrives here. With no source bound, the forwarding
// methods answer 0, -1, null or a shared empty array. Row order is what the view keeps itself:
// once m_indexed is set, m_index decides the row count and the positions. MoveRow and ExchangeRow
// take raw rows, run CreateIndex, translate the rows with ViewRowOf, edit m_index and then call
// IndexChanged.
CY_IMPLEMENT_TYPE(Cy_DatasetView, Cy_Dataset, "DatasetView")

namespace {

// The shared empty layout of a view without a source.
const Cy_ColArray& EmptyColumns()
{
    // Callers get a reference, so the array has to outlive the call; one static instance serves
    // every view.
    static const Cy_ColArray columns;
    return columns;
}

}  // namespace

const Cy_VariableArray& Cy_DatasetView::NoConstants()
{
    static const Cy_VariableArray constants;
    return constants;
}

// A null object answers false, so callers need no check of their own.
bool CyIsDatasetObject(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode());
}

Cy_DatasetView::~Cy_DatasetView()
{
    m_source.Release();
    m_sourceName.Release();
    m_classObject.Release();
}

// A null name skips the comparison and goes to the base class.
int Cy_DatasetView::IsDerivedFrom(const char* name) const
{
    if (name && cy_strcmp(name, "Dataset") == 0)
        return 1;
    return Cy_Dataset::IsDerivedFrom(name);
}

void Cy_DatasetView::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

// Follows GetBindedDataset from src and answers true as soon as this view turns up, src itself
// included. A null src gives false. The step limit ends the walk on a chain that circles without
// passing through this view.
bool Cy_DatasetView::WouldLoop(const Cy_Dataset* src) const
{
    int steps = 0;
    for (const Cy_Dataset* link = src; link && steps < 1024; link = link->GetBindedDataset(), ++steps)
        if (link == this)
            return true;
    return false;
}

// Each text is handled by itself: one whose info object is missing, or whose load mode is not
// CY_LOADMODE_RESET, keeps its current value.
void Cy_DatasetView::ResetOptionStrings()
{
    if (m_keyString && m_keyString->GetApplyMode() == CY_LOADMODE_RESET)
        SetCurrentKeyStr(GetDefaultKeyStr());
    if (m_filterString && m_filterString->GetApplyMode() == CY_LOADMODE_RESET)
        SetCurrentFilterStr(GetDefaultFilterStr());
}

// Settings that other does not have leave this view's own as they are.
void Cy_DatasetView::TakeSettingsOf(const Cy_DatasetView& other)
{
    if (IsNameEmpty())
        m_name = other.m_name;
    if (other.m_keyString)
        if (Cy_DatasetKeyStringInfo* keys = GetKeyStringInfo())
            keys->Set(*other.m_keyString);
    if (other.m_filterString)
        if (Cy_DatasetFilterStringInfo* filter = GetFilterStringInfo())
            filter->Set(*other.m_filterString);
    // Released even when only the key text was taken: a filter compiled from the earlier text must
    // not stay in use with the new one.
    m_compiledFilter.Release();
}

void Cy_DatasetView::FireBound()
{
    // Handlers are checked before the event object is made, so a bind nobody listens to allocates
    // nothing.
    const Cy_EventObject* onload = m_events[CY_DSEVENT_ONLOAD].Get();
    if (!m_enableEvent || !onload || onload->GetHandlerCount() <= 0)
        return;
    Cy_ObjectPtrT<Cy_DSLoadEventInfo> info(new Cy_DSLoadEventInfo());
    if (info)
        info->reason = 90;
    FireSlot(CY_DSEVENT_ONLOAD, info.Get(), 0);
}

int Cy_DatasetView::ViewRowOf(int sourceRow) const
{
    if (sourceRow < 0)
        return -1;
    // Without an index, view rows and source rows carry the same numbers and only the upper bound
    // needs a check: with 5 raw rows, 4 gives 4 and 5 gives -1.
    if (!m_indexed)
        return sourceRow < GetRawCount() ? sourceRow : -1;
    return FirstEntryShowing(sourceRow);
}

// --- layout ----------------------------------------------------------------------------------

int Cy_DatasetView::AddRawConstColumn(const char*, const Cy_Variant&) { return -1; }
int Cy_DatasetView::AddRawConstColumn(const Cy_XString&, const Cy_Variant&) { return -1; }
int Cy_DatasetView::AddRawColumn(const char*, const Cy_ColInfo*) { return -1; }
// Refused deletes answer 0, while refused adds and renames answer -1.
int Cy_DatasetView::DeleteRawColumn(int) { return 0; }
int Cy_DatasetView::DeleteRawConstColumn(int) { return 0; }
int Cy_DatasetView::UpdateRawConstColumnID(int, const char*) { return -1; }
int Cy_DatasetView::UpdateRawColumnID(int, const char*) { return -1; }

int Cy_DatasetView::GetRawColCount() const
{
    return m_source ? m_source->GetRawColCount() : 0;
}

// Asks the source's GetColIndex, not its GetRawColFind; an unbound view finds no column.
int Cy_DatasetView::GetRawColFind(const char* id) const
{
    return m_source ? m_source->GetColIndex(id) : -1;
}

Cy_ColInfo* Cy_DatasetView::GetRawColInfo(int col) const
{
    return m_source ? m_source->GetRawColInfo(col) : nullptr;
}

const Cy_ColArray& Cy_DatasetView::GetColInfos() const
{
    return m_source ? m_source->GetColInfos() : EmptyColumns();
}

// --- rows and cells --------------------------------------------------------------------------

int Cy_DatasetView::GetRawCount() const
{
    return m_source ? m_source->GetRowCount() : 0;
}

int Cy_DatasetView::GetRawRowType(int raw) const
{
    return m_source ? m_source->GetRowType(raw) : 0;
}

int Cy_DatasetView::SetRawRowType(int raw, int type)
{
    // The change lands in the source, so whatever else shows that row sees the new type too.
    return m_source ? m_source->SetRowType(raw, type) : 0;
}

int Cy_DatasetView::GetRawColumn(int raw, int col, int pivot, Cy_Variant& out) const
{
    return m_source ? m_source->GetColumn(raw, col, out, pivot) : 0;
}

int Cy_DatasetView::GetRawOrgColumn(int raw, int col, int pivot, Cy_Variant& out) const
{
    return m_source ? m_source->GetOrgColumn(raw, col, out, pivot) : 0;
}

int Cy_DatasetView::UpdateRawColumn(int raw, int col, int pivot, const Cy_Variant& value)
{
    // SetColumn reports success as 0 and this method reports it as 1, so the result is turned
    // round here.
    return m_source && m_source->SetColumn(raw, col, value, pivot) == 0 ? 1 : 0;
}

// An indexed view counts index entries, which may be fewer or more than the source's rows; only an
// unindexed view shows the source's count.
int Cy_DatasetView::GetRowCount() const
{
    if (m_indexed)
        return m_index.GetCount();
    return m_source ? m_source->GetRowCount() : 0;
}

Cy_RecordObject* Cy_DatasetView::GetRawRecordObject(int raw) const
{
    // The view's raw row is the source's visible row: the record is the one
    // the source shows there.
    const int sourceRaw = m_source ? m_source->GetRawIndex(raw) : -1;
    // sourceRaw stays -1 without a source, so this one test also guards the use of m_source.
    return sourceRaw >= 0 ? m_source->GetRawRecordObject(sourceRaw) : nullptr;
}

// Like GetRawColumn, but an empty or null cell comes back as an empty string. The value is read
// into a local first, so a failed read leaves out untouched.
int Cy_DatasetView::GetRawColumnNN(int raw, int col, int pivot, Cy_Variant& out) const
{
    Cy_Variant value;
    if (!GetRawColumn(raw, col, pivot, value))
        return 0;
    if (value.Deref().IsEmptyOrNull())
        out = Cy_XString();
    else
        out = value;
    return 1;
}

// --- the view's own order -------------------------------------------------------------------

int Cy_DatasetView::MoveRow(int from, int to, int)
{
    // from and to are raw rows, not view positions, so they are checked against the raw count
    // before being translated.
    const int raws = GetRawCount();
    if (from < 0 || from >= raws || to < 0 || to >= raws)
        return -1;
    // The index must exist before the rows are looked up, because the positions found are used to
    // edit its entries.
    CreateIndex();
    const int at = ViewRowOf(from);
    const int target = ViewRowOf(to);
    // A row in range may still be hidden by the index; then nothing is moved.
    if (at < 0 || target < 0)
        return -1;
    if (at != target) {
        // Copied before the removal, since the entry is put back from this copy. target is not
        // adjusted after the removal, so the row ends at the position the target row had: with
        // entries 0,1,2,3, moving 0 to 2 gives 1,2,0,3 and moving 3 to 1 gives 0,3,1,2.
        const Cy_IndexInfo entry = m_index.GetAt(at);
        m_index.RemoveAt(at, 1);
        const int inserted = m_index.InsertAt(target, entry);
        // Called before the insert is checked, because the removal has changed the index even when
        // the insert fails.
        IndexChanged();
        if (inserted < 0)
            return -1;
    }
    return to;
}

int Cy_DatasetView::ExchangeRow(int a, int b, int)
{
    const int raws = GetRawCount();
    if (a < 0 || b < 0 || a >= raws || b >= raws)
        return 0;
    // Swapping a row with itself succeeds without creating an index.
    if (a == b)
        return 1;
    CreateIndex();
    const int rowA = ViewRowOf(a);
    const int rowB = ViewRowOf(b);
    if (rowA < 0 || rowB < 0)
        return 0;
    // The rows trade places; each position keeps its selection.
    m_index.ElementAt(rowA).value = b;
    // Only the value fields are rewritten, the rest of each entry stays in place: entries 0,1,2
    // with rows 0 and 2 swapped become 2,1,0.
    m_index.ElementAt(rowB).value = a;
    IndexChanged();
    return 1;
}

// --- aggregates and lookups ---------------------------------------------------------------

// A pivot view answers with its source's own stored-row operations; the
// filtered view replaces all but the lookup with the source's visible-row
// ones.

int Cy_DatasetView::LookupDataRowNF(int col, const Cy_XString& value, int start, int end, int pivot) const
{
    // Uses the source's visible-row lookup, so start, end and the row found are in the numbering
    // of this view's raw rows.
    return m_source ? m_source->LookupDataRow(col, value, start, end, pivot) : -1;
}

int Cy_DatasetView::GetCountNF(int col, int ignored) const
{
    return m_source ? m_source->GetCountNF(col, ignored) : 0;
}

int Cy_DatasetView::GetSumNF(int col, int start, int end, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetSumNF(col, start, end, out, pivot) : 0;
}

int Cy_DatasetView::GetMaxNF(int col, int start, int end, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetMaxNF(col, start, end, out, pivot) : 0;
}

int Cy_DatasetView::GetMinNF(int col, int start, int end, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetMinNF(col, start, end, out, pivot) : 0;
}

int Cy_DatasetView::GetAvgNF(int col, int start, int end, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetAvgNF(col, start, end, out, pivot) : 0;
}

// The expression text is handed on as it is, so the source evaluates it, not this view.
int Cy_DatasetView::GetExprSumNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetExprSumNF(expr, start, end, out, pivot) : 0;
}

int Cy_DatasetView::GetExprMaxNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetExprMaxNF(expr, start, end, out, pivot) : 0;
}

int Cy_DatasetView::GetExprMinNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetExprMinNF(expr, start, end, out, pivot) : 0;
}

int Cy_DatasetView::GetExprAvgNF(const Cy_XString& expr, int start, int end, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetExprAvgNF(expr, start, end, out, pivot) : 0;
}
