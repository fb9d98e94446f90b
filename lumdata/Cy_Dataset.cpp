// Dataset lifecycle and structure: construction, clearing, columns and
// constant columns, visible-row moves, whole-dataset sharing and the
// enumeration of script-visible names.
#include "lumdata/Cy_Dataset.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <algorithm>

// Runs a dataset in two layers: the base class works with visible rows and combined column
// numbers, raises the events and keeps the current row position, while the concrete class holds
// the records, columns, constants and variables and answers the raw calls. A column change goes to
// a raw method first and is announced by a layout event afterwards. When an index exists, a
// visible row is translated to a raw row before the store is touched. An event may change the row
// position, so row moves and clears save it first and adjust it only if it is unchanged. Datasets
// can share their stores, so changes go through the Writable accessors.
CY_IMPLEMENT_TYPE(Cy_Dataset, Cy_Object, "Dataset")
CY_IMPLEMENT_TYPE(Cy_NormalDataset, Cy_Dataset, "NormalDataset")

Cy_Dataset::Cy_Dataset()
{
    // Both string objects get a pointer back to this dataset, which is why the destructor and
    // OnDestroy have to detach them.
    m_filterString = new Cy_DatasetFilterStringInfo(this);
    m_keyString = new Cy_DatasetKeyStringInfo(this);
}

Cy_Dataset::~Cy_Dataset()
{
    // A virtual call made here would no longer reach a derived class, so derived members must
    // already have been released by their own destructor.
    Cy_Dataset::Clear();
    // A script may still hold the string objects: they must not reach back.
    if (m_filterString && m_filterString->IsInstanceOf(Cy_DatasetFilterStringInfo::_TypeCode())) {
        m_filterString->Destroy();
        m_filterString->SetParentObject(nullptr);
    }
    if (m_keyString && m_keyString->IsInstanceOf(Cy_DatasetKeyStringInfo::_TypeCode())) {
        m_keyString->Destroy();
        m_keyString->SetParentObject(nullptr);
    }
    m_filterString.Release();
    m_keyString.Release();
}

const char* Cy_Dataset::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_Dataset::GetName() const
{
    // A dataset without a string name reports the text "undefined", so callers get a printable
    // name and never null from here. IsNameEmpty is the test for a missing name.
    return m_name.GetTag() == CY_VT_STRING ? m_name.GetStringRaw().GetString() : "undefined";
}

void Cy_Dataset::SetName(const Cy_XString& name)
{
    // An empty name is stored as no value at all, so GetName then answers "undefined" and not an
    // empty text.
    if (name.IsEmpty())
        m_name = Cy_Variant();
    else
        m_name = name;
}

bool Cy_Dataset::IsNameEmpty() const
{
    const Cy_Variant& value = m_name.Deref();
    // A name held as another kind of value is judged by its text, so a number counts as a name.
    return value.IsEmptyOrNull() || value.ToString().IsEmpty();
}

void Cy_Dataset::OnSystemError(int, int32_t, const char*, int, const char*, const char*) const {}

// The base class's OnCreate runs between setting the state and recording the defaults. If it
// fails, -1 is returned and the default key and filter texts stay as they were.
int32_t Cy_Dataset::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // Key and filter texts the definition sets are recorded, not applied,
    // while the state is 1 (see set_keystring).
    m_creationState = 1;
    m_parent = parent;
    if (Cy_Object::OnCreate(parent, node, args, argc) != 0)
        return -1;
    // What the definition set is what a load in reset mode returns to.
    SetDefaultKeyStr(GetCurrentKeyStr());
    SetDefaultFilterStr(GetCurrentFilterStr());
    return 0;
}

void Cy_Dataset::OnDestroy()
{
    // Clear empties the string objects but leaves them attached, so they are detached separately
    // below. The pointers themselves are kept until the destructor releases them.
    Clear();
    m_creationState = 3;
    m_parent = nullptr;
    // A script may still hold the string objects: they must not reach back.
    if (m_keyString) {
        m_keyString->Destroy();
        m_keyString->SetParentObject(nullptr);
    }
    if (m_filterString) {
        m_filterString->Destroy();
        m_filterString->SetParentObject(nullptr);
    }
}

// Returns the base part to an unnamed dataset without parent, keys, filter or current row. The
// string objects are emptied but kept, so the dataset can be given new texts afterwards. The
// position is set directly, without RefreshPosition.
void Cy_Dataset::Clear()
{
    for (auto& event : m_events)
        event.Release();
    DropIndex();
    m_compiledFilter.Release();
    if (m_filterString)
        m_filterString->Clear();
    if (m_keyString)
        m_keyString->Clear();
    m_keyColumns.RemoveAll();
    m_rowPosition = -1;
    m_parent = nullptr;
    m_name = Cy_Variant();
}

void Cy_Dataset::SetReverseSubsum(int on)
{
    // Any nonzero argument counts as 1, so passing 2 when the option is already on does not sort
    // again.
    const int value = on ? 1 : 0;
    if (value == m_reverseSubsum)
        return;
    m_reverseSubsum = value;
    // The option matters to the row order only when there are key columns, so an ungrouped dataset
    // just remembers it.
    if (m_keyColumns.GetCount() > 0)
        SortOrGroup();
}

// --- option strings -----------------------------------------------------------------------

Cy_DatasetKeyStringInfo* Cy_Dataset::GetKeyStringInfo()
{
    // The object is made on demand if it is absent. The const getters below cannot create it and
    // answer with an empty text instead.
    if (!m_keyString)
        m_keyString = new Cy_DatasetKeyStringInfo(this);
    return m_keyString.Get();
}

Cy_DatasetFilterStringInfo* Cy_Dataset::GetFilterStringInfo()
{
    if (!m_filterString)
        m_filterString = new Cy_DatasetFilterStringInfo(this);
    return m_filterString.Get();
}

Cy_XString Cy_Dataset::GetCurrentKeyStr() const
{
    return m_keyString ? m_keyString->GetCurrent() : Cy_XString();
}

Cy_XString Cy_Dataset::GetDefaultKeyStr() const
{
    return m_keyString ? m_keyString->GetDefault() : Cy_XString();
}

void Cy_Dataset::SetCurrentKeyStr(const Cy_XString& text)
{
    Cy_DatasetKeyStringInfo* info = GetKeyStringInfo();
    // An unchanged text is not stored again. Storing a new one does not sort the rows here.
    if (info && info->Compare(text.GetString()) != 0)
        info->SetCurrent(text);
}

void Cy_Dataset::SetDefaultKeyStr(const Cy_XString& text)
{
    if (Cy_DatasetKeyStringInfo* info = GetKeyStringInfo())
        info->SetDefault(text);
}

Cy_XString Cy_Dataset::GetCurrentFilterStr() const
{
    return m_filterString ? m_filterString->GetCurrent() : Cy_XString();
}

Cy_XString Cy_Dataset::GetDefaultFilterStr() const
{
    return m_filterString ? m_filterString->GetDefault() : Cy_XString();
}

void Cy_Dataset::SetCurrentFilterStr(const Cy_XString& text)
{
    Cy_DatasetFilterStringInfo* info = GetFilterStringInfo();
    // The comparison also protects the compiled filter: setting the same text again keeps it, and
    // only a different text throws it away.
    if (info && info->Compare(text.GetString()) != 0) {
        info->SetCurrent(text);
        // The next filtering compiles the new text.
        m_compiledFilter.Release();
    }
}

void Cy_Dataset::SetDefaultFilterStr(const Cy_XString& text)
{
    if (Cy_DatasetFilterStringInfo* info = GetFilterStringInfo())
        info->SetDefault(text);
}

int Cy_Dataset::IsFilterCompiled() const
{
    // The answer falls to 0 as soon as SetCurrentFilterStr stores a different text, and stays
    // there until a new filter has been compiled.
    return m_compiledFilter && m_compiledFilter->IsCompiled() ? 1 : 0;
}

// --- columns ----------------------------------------------------------------------------

int Cy_Dataset::GetColIndex(const char* id) const
{
    const int col = GetRawColFind(id);
    if (col >= 0)
        return col;
    // Constants are numbered behind the columns: with three columns, the constant at position 1
    // has index 4. Adding a column therefore raises the index of every constant by one.
    const int pos = GetConsts().IndexOf(id);
    return pos >= 0 ? GetRawColCount() + pos : -1;
}

int Cy_Dataset::GetColType(int col) const
{
    const Cy_ColInfo* info = GetRawColInfo(col);
    // An index without a column description reads as STRING, so the caller cannot tell it from a
    // real string column by this answer.
    return info ? int(info->GetColType()) : int(CY_COLTYPE_STRING);
}

int Cy_Dataset::AddColumn(const Cy_XString& id, int16_t type, int16_t size, int16_t flags)
{
    // The search covers constants too, so an id used by a constant returns that constant's
    // combined index and adds nothing.
    const int existing = GetColIndex(id.GetString());
    if (existing >= 0)
        return existing;
    Cy_ColInfoPtr info(new Cy_ColInfo(id, int16_t(type | flags), size));
    if (!info)
        return -1;
    const int col = AddRawColumn(id.GetString(), info.Get());
    if (col >= 0)
        FireRowsetChanged(CY_DSREASON_LAYOUT, -1, -1);
    return col;
}

int Cy_Dataset::AddColumn(const Cy_XString& id, const Cy_ColInfo* info)
{
    // An id already taken is the raw add's refusal (-1), unlike the typed
    // form above, which answers with the existing column.
    const int col = AddRawColumn(id.GetString(), info);
    if (col >= 0)
        FireRowsetChanged(CY_DSREASON_LAYOUT, -1, -1);
    return col;
}

int Cy_Dataset::AppendColList(const Cy_ColArray& list)
{
    // Empty slots are skipped, and an id already in use is refused by AddColumn without stopping
    // the loop.
    for (int i = 0; i < list.GetCount(); ++i) {
        const Cy_ColInfo* info = list.GetColInfo(i);
        if (info)
            AddColumn(info->GetId(), info);
    }
    // This event comes on top of the one AddColumn raises for each column added, and is raised
    // even if nothing was added. The result is the total number of columns, not the number
    // appended.
    FireRowsetChanged(CY_DSREASON_LAYOUT, -1, -1);
    return GetRawColCount();
}

int Cy_Dataset::DeleteColumn(int col)
{
    if (col < 0)
        return 0;
    const int rawColumns = GetRawColCount();
    // An index past the columns selects a constant: with three columns, 4 deletes the constant at
    // position 1.
    const int result = col < rawColumns ? DeleteRawColumn(col) : DeleteRawConstColumn(col - rawColumns);
    if (result <= 0)
        return 0;
    FireRowsetChanged(CY_DSREASON_LAYOUT, -1, -1);
    // Once the last column and constant are gone, rows may still be counted but have nothing to
    // show, so the current position is taken back to none.
    if (GetRawColCount() == 0 && GetConstCount() == 0 && m_rowPosition != -1 && GetRowCount() > 0)
        RefreshPosition(-1, 0);
    return 1;
}

int Cy_Dataset::UpdateColumnID(int col, const char* id)
{
    const int rawColumns = GetRawColCount();
    int result;
    if (col < rawColumns) {
        result = UpdateRawColumnID(col, id);
    } else {
        // The constant list counts from 0, so the combined index is reduced by the number of
        // columns on the way in and raised again on the way out.
        result = UpdateRawConstColumnID(col - rawColumns, id);
        if (result >= 0)
            result += rawColumns;
    }
    if (result < 0)
        return result;
    // During a load the rename is made silently. Otherwise the layout event comes before the one
    // for the current row's values.
    if (!m_loadStatus) {
        FireRowsetChanged(CY_DSREASON_LAYOUT, -1, -1);
        FireValueChangedRow();
    }
    return col;
}

int Cy_Dataset::UpdateConstColumnID(int constIndex, const char* id)
{
    // Takes and returns a position within the constants, unlike UpdateColumnID, which works with
    // the combined index.
    const int result = UpdateRawConstColumnID(constIndex, id);
    if (result < 0)
        return result;
    if (!m_loadStatus) {
        FireRowsetChanged(CY_DSREASON_LAYOUT, -1, -1);
        FireValueChangedRow();
    }
    return result;
}

int Cy_Dataset::ClearKeyCols()
{
    // Only the list of key columns is emptied. The rows are not put in another order here, and the
    // result tells the caller whether there were any keys.
    const int had = m_keyColumns.GetCount() > 0 ? 1 : 0;
    m_keyColumns.RemoveAll();
    return had;
}

// --- visible-row moves ---------------------------------------------------------------------

// Whether a raw row still counts as a row (neither deleted nor discarded).
static bool IsLiveType(int type)
{
    return type != CY_ROWTYPE_DELETE && type != CY_ROWTYPE_NONE;
}

// Moves a visible row and returns the place it took, or -1. Rows ordered by key columns cannot be
// moved by hand. A target past the end means the last row: with five rows, 9 becomes 4.
int Cy_Dataset::MoveRow(int from, int to)
{
    if (m_keyColumns.GetCount() > 0)
        return -1;
    const int rows = GetRowCount();
    if (from < 0 || from >= rows || to < 0)
        return -1;
    if (to >= rows)
        to = rows - 1;
    if (from == to)
        return to;

    if (!m_indexed) {
        // Without an index the visible numbers serve directly as raw numbers. The index is built
        // only after the store has accepted the move.
        if (MoveRow(from, to, -1) < 0)
            return -1;
        CreateIndex();
    } else {
        if (m_index.GetAt(from).kind == 3)
            return -1;
        // Both raw numbers are taken before the store changes, because the pass below needs them
        // to know the direction of the move.
        const int rawFrom = GetRawIndex(from);
        const int rawTo = GetRawIndex(to);
        const int moved = MoveRow(rawFrom, rawTo, -1);
        // Entries in the touched span that now show a deleted row point at
        // the nearest live raw row instead.
        const int low = to < from ? to + 1 : from;
        // The span leaves out the target's own entry: a move from 2 to 5 checks entries 2 to 4,
        // and a move from 5 to 2 checks entries 3 to 5.
        const int high = to < from ? from : to - 1;
        const int rawCount = GetRawCount();
        for (int i = low; i <= high; ++i) {
            Cy_IndexInfo& entry = m_index.ElementAt(i);
            if (entry.kind != 0 || entry.value < 0 || IsLiveType(GetRawRowType(entry.value)))
                continue;
            int raw = entry.value;
            // The search goes the way the move went. Take raw rows A, B, a deleted row and D,
            // shown by entries 0, 1 and 3. Moving A to the end leaves B, the deleted row, D, A, so
            // entry 1 shows the deleted row and steps up to 2. The entries 0, 2 and 3 then show B,
            // D and A.
            if (rawTo < rawFrom) {
                while (raw > 0 && !IsLiveType(GetRawRowType(raw)))
                    --raw;
            } else {
                while (raw < rawCount - 1 && !IsLiveType(GetRawRowType(raw)))
                    ++raw;
            }
            entry.value = raw;
        }
        IndexChanged();
        if (moved < 0)
            return -1;
    }

    // Saved because handling the event may change the position. If it did, the new position stands
    // and none of the adjustments below is made.
    const int position = m_rowPosition;
    // The event carries the lowest row of the span and its length, so a move from 5 to 2 reports
    // row 2 and 4 rows.
    FireRowsetChanged(CY_DSREASON_MOVEROW, from < to ? from : to, (from < to ? to - from : from - to) + 1);
    if (m_rowPosition == position && position >= 0) {
        // The position goes along with the moved row: with a move from 2 to 5, position 2 becomes
        // 5. With a move from 5 to 2, the rows at 2 to 4 make room, so position 3 becomes 4.
        if (position == from)
            RefreshPosition(to, 1);
        else if (to < from && position >= to && position < from)
            RefreshPosition(position + 1, 1);
        else if (to > from && position > from && position < to)
            RefreshPosition(position - 1, 1);
        else if (to > from && position == to)
            FireValueChangedRow();
    }
    return to;
}

// Swaps two visible rows and returns 1, or 0 when nothing was swapped. Equal rows, rows out of
// range and a dataset with key columns are turned away before the store is asked.
int Cy_Dataset::ExchangeRow(int a, int b)
{
    const int rows = GetRowCount();
    if (m_keyColumns.GetCount() > 0 || a < 0 || b < 0 || a >= rows || b >= rows || a == b)
        return 0;
    // The raw numbers of the two entries are left as they are: the records change places beneath
    // them, which is what swaps the visible rows.
    if (ExchangeRow(GetRawIndex(a), GetRawIndex(b), -1) <= 0)
        return 0;
    if (!m_indexed)
        CreateIndex();
    const int position = m_rowPosition;
    FireRowsetChanged(CY_DSREASON_EXCHANGEROW, a, 1);
    FireRowsetChanged(CY_DSREASON_EXCHANGEROW, b, 1);
    // The current position stays with its record, so if it was on one of the two rows it goes to
    // the other, unless the events have already changed it.
    if (m_rowPosition == position) {
        if (position == a)
            RefreshPosition(b, 1);
        else if (position == b)
            RefreshPosition(a, 1);
    }
    return 1;
}

// --- enumeration ------------------------------------------------------------------------

int Cy_Dataset::GetNextEnumerable(int index, Cy_XString& name, int skipHidden) const
{
    // A walk starts with -1 and passes each returned index back in. The end is reported as -2,
    // because -1 already means the start.
    if (index < -1) {
        name.Release();
        return -2;
    }
    const int properties = GetObjPropMapCount();
    // One numbering runs through properties, variables and children. Past the properties, i
    // carries the start for the loops below: with 10 properties, 11 begins at variable 1.
    int i = CyNextEnumerableProperty(*this, index + 1, skipHidden ? uint32_t(0x30000u | 0x80u | 0x08u) : 0u, name);
    if (i < properties)
        return i;
    // Named variables (the concrete dataset's), then child objects.
    const Cy_VariableArray* variables = nullptr;
    // The type test comes first because the variables belong to the concrete class and the cast is
    // valid for that class alone.
    if (IsInstanceOf(Cy_NormalDataset::_TypeCode()))
        variables = &static_cast<const Cy_NormalDataset*>(this)->GetVariables();
    const int variableCount = variables ? variables->GetCount() : 0;
    for (int k = i - properties; k < variableCount; ++k) {
        const Cy_Variable* variable = variables->GetAt(k);
        // Variables with this attribute bit are passed over whatever skipHidden says. The returned
        // index still counts them, so the next call continues behind the right one.
        if (!variable || (variable->value.GetVarAttrib() & 1))
            continue;
        name = variable->name;
        return properties + k;
    }
    const int children = GetChildCount();
    const int firstChild = properties + variableCount;
    // With 10 properties and 2 variables the children begin at 12. An i of 10 or 11 is raised to
    // 12, as k would otherwise start below zero.
    for (int k = (i > firstChild ? i : firstChild) - firstChild; k < children; ++k) {
        const char* id = GetChildObjectID(k);
        // A child without an id is still enumerated, with an empty name, so that it does not end
        // the walk early.
        name = id ? id : "";
        return firstChild + k;
    }
    name.Release();
    return -2;
}

// --- the concrete dataset -----------------------------------------------------------------

Cy_NormalDataset::Cy_NormalDataset() = default;

Cy_NormalDataset::~Cy_NormalDataset()
{
    // Released here, before the base destructor clears without events.
    m_records.Release();
    m_constants.Release();
    m_columns.Release();
    m_variables.Release();
}

const char* Cy_NormalDataset::GetTypeName() const
{
    return _TypeName();
}

// Drops the rows and keeps columns and constants. Returns how many rows were visible before, which
// is why they are counted before the release. If there were none, no event is raised even when
// fire is set.
int Cy_NormalDataset::ClearData(int fire)
{
    const int before = GetRowCount();
    m_records.Release();
    DropIndex();
    if (before > 0) {
        const int position = m_rowPosition;
        // The event is raised after the records are gone, so whoever handles it already sees the
        // emptied dataset.
        if (fire)
            FireRowsetChanged(CY_DSREASON_CLEARDATA, -1, -1);
        // With events on, the position is reset through RefreshPosition, and only if handling the
        // event left it alone. Without events it is simply overwritten.
        if (fire && position >= 0 && m_rowPosition == position)
            RefreshPosition(-1, 0);
        else if (!fire)
            m_rowPosition = -1;
    } else {
        m_rowPosition = -1;
    }
    return before;
}

// Works as ClearData does but drops columns and constants as well. The named variables are not
// touched.
int Cy_NormalDataset::ClearLayout(int fire)
{
    const int before = GetRowCount();
    m_records.Release();
    DropIndex();
    m_columns.Release();
    m_constants.Release();
    if (before > 0) {
        const int position = m_rowPosition;
        if (fire)
            FireRowsetChanged(CY_DSREASON_CLEARLAYOUT, -1, -1);
        if (fire && position >= 0 && m_rowPosition == position)
            RefreshPosition(-1, 0);
        else if (!fire)
            m_rowPosition = -1;
    } else {
        m_rowPosition = -1;
    }
    return before;
}

void Cy_NormalDataset::Clear()
{
    m_records.Release();
    DropIndex();
    m_constants.Release();
    m_columns.Release();
    // The base part goes after the stores and also resets name, parent, keys and filter, so this
    // clears far more than ClearLayout.
    Cy_Dataset::Clear();
    m_variables.Release();
}

int Cy_NormalDataset::AddRawConstColumn(const char* id, const Cy_Variant& value)
{
    // An id must be unique among columns and constants together. GetColIndex looks through the
    // columns first, so a constant with a column's id could not be found by name.
    if (!id || !id[0] || m_columns.IndexOf(id) >= 0 || m_constants.IndexOf(id) >= 0)
        return -1;
    Cy_VariableArrayObject* constants = WritableConstants();
    const int pos = constants ? constants->Add(id, value) : -1;
    return pos < 0 ? -1 : pos;
}

int Cy_NormalDataset::AddRawConstColumn(const Cy_XString& id, const Cy_Variant& value)
{
    return AddRawConstColumn(id.GetString(), value);
}

int Cy_NormalDataset::SetRawConstColumn(int pos, const Cy_Variant& value, Cy_Variant& oldValue)
{
    // The position is checked on the present list first, so a wrong one returns before a writable
    // list is requested. In that case oldValue is left unset.
    if (!m_constants.GetAt(pos))
        return 0;
    Cy_VariableArrayObject* constants = WritableConstants();
    Cy_Variable* variable = constants ? constants->GetPtrAt(pos) : nullptr;
    if (!variable)
        return 0;
    oldValue = variable->value;
    variable->value = value;
    return 1;
}

int Cy_NormalDataset::AddRawColumn(const char* id, const Cy_ColInfo* info)
{
    if (!id || !id[0] || m_columns.IndexOf(id) >= 0 || m_constants.IndexOf(id) >= 0)
        return -1;
    Cy_ColInfoPtr column(new Cy_ColInfo());
    Cy_ColArrayObject* columns = WritableColumns();
    if (!column || !columns)
        return -1;
    // The description is copied, so the caller keeps its own object and later changes to it do not
    // reach this dataset. Without one, the column is a STRING of size 0.
    if (info)
        column->Set(*info);
    // This has to follow Set, which copies the description's own id. The column must carry the id
    // it is keyed by in the list.
    column->SetId(Cy_XString(id));
    const int col = columns->Add(id, column.Get());
    return col < 0 ? -1 : col;
}

int Cy_NormalDataset::GetRawRowType(int raw) const
{
    // A negative answer from the store is turned into 0, so callers never see a negative row type.
    const int type = m_records.GetRowType(raw);
    return type < 0 ? 0 : type;
}

int Cy_NormalDataset::SetRawRowType(int raw, int type)
{
    if (raw < 0 || raw >= m_records.GetRowCount())
        return 0;
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    if (!store)
        return 0;
    // The store leaves a record whose type is already the given one alone.
    if (store->GetRowType(raw) == type)
        return 1;
    return store->SetRowType(raw, type) ? 1 : 0;
}

int Cy_NormalDataset::GetRawColumn(int raw, int col, int, Cy_Variant& out) const
{
    if (!m_records || raw < 0 || raw >= m_records->GetRowCount())
        return 0;
    // A row in range that has no record still succeeds and reads as an empty value. Only a row out
    // of range returns 0, and out then keeps what it held.
    if (const Cy_RecordObject* record = m_records->GetRecord(raw))
        record->ReadAt(col, out);
    else
        out = Cy_Variant();
    return 1;
}

void Cy_NormalDataset::PrefetchRaw(int near, int far) const
{
    // The lines of a packed record of this layout's width; a plain record
    // keeps its values elsewhere and gains only its first line.
    if (const Cy_RecordsetObject* store = m_records.Get())
        store->Prefetch(near, far, Cy_RecordObject::PackedBlockSize(m_columns.GetCount()));
}

int Cy_NormalDataset::GetRawOrgColumn(int raw, int col, int, Cy_Variant& out) const
{
    if (!m_records || raw < 0 || raw >= m_records->GetRowCount())
        return 0;
    out = m_records->GetOrgColumn(raw, col);
    return 1;
}

int Cy_NormalDataset::UpdateRawColumn(int raw, int col, int, const Cy_Variant& value)
{
    if (raw < 0 || raw >= m_records.GetRowCount() || col < 0)
        return 0;
    // During a load, or with update control off, the value goes straight into the record.
    // Otherwise the store makes the change, since it also answers for the original values that
    // GetRawOrgColumn reads.
    if (m_loadStatus || !m_updateControl) {
        Cy_RecordObject* record = m_records.WritableRecord(raw);
        return record && record->SetColumnValue(col, value) ? 1 : 0;
    }
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    return store && store->UpdateColumnValue(raw, col, value) ? 1 : 0;
}

int Cy_NormalDataset::GetColumnNF(int raw, int col, Cy_Variant& out, int pivot) const
{
    const int rawColumns = GetRawColCount();
    // A constant has the same value in every row, so raw is not checked on this path. With three
    // columns, col 4 reads the constant at position 1.
    if (col >= rawColumns) {
        const Cy_Variable* constant = m_constants.GetAt(col - rawColumns);
        if (!constant)
            return 0;
        out = constant->value;
        return 1;
    }
    if (col < 0)
        return 0;
    return GetRawColumn(raw, col, pivot, out);
}

int Cy_NormalDataset::GetRawColumnNN(int raw, int col, int pivot, Cy_Variant& out) const
{
    // Read into a local first, so out is unchanged when the row does not exist. An empty or null
    // value is then handed out as an empty string.
    Cy_Variant value;
    if (!GetRawColumn(raw, col, pivot, value))
        return 0;
    if (value.IsEmptyOrNull())
        out = Cy_XString();
    else
        out = value;
    return 1;
}

int Cy_NormalDataset::MoveRow(int from, int to, int)
{
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    return store ? store->MoveRow(from, to, -1) : -1;
}

int Cy_NormalDataset::ExchangeRow(int a, int b, int)
{
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    // A refused swap gives -1 and not 0. The caller above treats anything up to 0 as a failure.
    return store && store->ExchangeRow(a, b, -1) ? 1 : -1;
}

Cy_Variant Cy_NormalDataset::GetDelColumn(int deletedRow, const char* id) const
{
    if (!m_records)
        return Cy_Variant();
    // The id is looked up in the present column list, and constants are not searched. An id that
    // is not found goes to the store as a negative index.
    return m_records->GetDeletedColumn(deletedRow, m_columns.IndexOf(id));
}

Cy_RecordsetPtr Cy_NormalDataset::GetDeletedRecordset() const
{
    return m_records ? m_records->GetDeletedRecordset() : Cy_RecordsetPtr();
}

// Takes over the source's records, columns and constants by sharing its stores, and returns the
// number of rows. A null source just clears this dataset. Keys, filter and named variables are not
// taken over.
int Cy_NormalDataset::AssignRaw(const Cy_NormalDataset* source)
{
    // The load status is raised for the length of the call and put back on both ways out. A new
    // early return must restore it too.
    const int savedLoadStatus = m_loadStatus;
    m_loadStatus = 1;
    ClearLayout(0);
    if (!source) {
        m_loadStatus = savedLoadStatus;
        return 0;
    }
    const Cy_Variant& name = m_name.Deref();
    // The source's name is taken only if this dataset has none, so a named dataset keeps its own.
    if (name.IsEmptyOrNull() || (name.GetTag() == CY_VT_STRING && name.GetStringRaw().IsEmpty()))
        m_name = source->m_name;
    if (m_constants.Get() != source->m_constants.Get())
        m_constants = source->m_constants;
    if (m_columns.Get() != source->m_columns.Get())
        m_columns = source->m_columns;
    if (m_records.Get() != source->m_records.Get())
        m_records = source->m_records;
    // Any index describes the previous rows, so it is dropped before the rows are counted and the
    // position is set to the first one.
    DropIndex();
    const int rows = GetRowCount();
    m_rowPosition = rows > 0 ? 0 : -1;
    m_loadStatus = savedLoadStatus;
    return rows;
}
