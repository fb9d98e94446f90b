// The script array: elements are own members named by their index text, the
// length a separate counter. An array keeps its elements in a slot vector of
// their own while it can (the dense form), else in its member table (the
// sparse form); methods reach elements through GetElement, PutElement and
// RemoveElement, which serve both. In the sparse form an element that sits
// in its own slot of the member table (an array filled in order) is reached
// by that slot, any other by its name.
#include "lumbase/ScriptLib/Cy_JArrayObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr _MAP_OBJPROP_INFO kArrayProperties[] = {
    CyPropRow<&Cy_JArrayObject::get_length, &Cy_JArrayObject::set_length>("length", 101),
};

constexpr _MAP_OBJMETHOD_INFO kArrayMethods[] = {
    CyMethodRow<&Cy_JArrayObject::method_concat>("concat", "concat([varItemN[, varItemN]*])", 1001, 0),
    CyMethodRow<&Cy_JArrayObject::method_join>("join", "join(strSeparator)", 1003, 0),
    CyMethodRow<&Cy_JArrayObject::method_pop>("pop", "pop()", 1004, 0),
    CyMethodRow<&Cy_JArrayObject::method_push>("push", "push([varItemN[, varItemN]*])", 1005, 0),
    CyMethodRow<&Cy_JArrayObject::method_reverse>("reverse", "reverse()", 1006, 0),
    CyMethodRow<&Cy_JArrayObject::method_shift>("shift", "shift()", 1007, 0),
    CyMethodRow<&Cy_JArrayObject::method_slice>("slice", "slice(nStart[, nEnd])", 1008, 0),
    CyMethodRow<&Cy_JArrayObject::method_sort>("sort", "sort([objSortFunction])", 1009, 0),
    CyMethodRow<&Cy_JArrayObject::method_splice>("splice", "splice(nStart, nSeleteCount, [varItemN[, varItemN]*])",
                                                 1010, 0),
    CyMethodRow<&Cy_JObjectObject::method_toLocaleString>("toLocaleString", "toLocaleString([locale])", 1011, 0),
    CyMethodRow<&Cy_JObjectObject::method_toString>("toString", "toString([nRadix])", 1012, 0),
    CyMethodRow<&Cy_JArrayObject::method_unshift>("unshift", "unshift([varItemN[, varItemN]*])", 1013, 0),
    CyMethodRow<&Cy_JObjectObject::method_valueOf>("valueOf", "valueOf()", 1014, 0),
};

// The attribute bits of a member that is not enumerated and of one that
// cannot be deleted (Cy_JObjectObject.h).
constexpr uint8_t kNotEnumerable = 0x01;
constexpr uint8_t kNotDeletable = 0x02;


// Growing the length materialises empty elements; past this many new ones a
// longer array keeps holes instead, so one assignment cannot exhaust memory.
constexpr int32_t kMaxMaterialised = 1 << 16;

// An element's name; a small index shares the thread's text of it instead
// of making its own.
Cy_XString IndexName(int32_t index)
{
    if (const Cy_XString* shared = CyScriptIndexName(index))
        return *shared;
    return Cy_XString::FromInteger(index);
}

// The name hashes of the indexes 0..count-1, made without their texts: a
// digit appended to a text steps its hash as CyHashName does (times 33 plus
// the digit), so each follows from the hash of its index divided by ten.
// Null when memory runs out, or when the names' own hashes (names[k] for
// index k) say the table's hash no longer steps that way.
std::unique_ptr<uint32_t[]> IndexHashes(const Cy_XString* names, int32_t count)
{
    if (count <= 0)
        return nullptr;
    std::unique_ptr<uint32_t[]> hashes(new (std::nothrow) uint32_t[size_t(count)]);
    if (!hashes)
        return nullptr;
    const uint32_t empty = CyHashName("");
    for (int32_t d = 0; d < 10 && d < count; ++d)
        hashes[size_t(d)] = empty * 33 + uint32_t('0' + d);
    for (int32_t prefix = 1; int64_t(prefix) * 10 < count; ++prefix) {
        const uint32_t stepped = hashes[size_t(prefix)] * 33;
        for (int32_t d = 0; d < 10 && int64_t(prefix) * 10 + d < count; ++d)
            hashes[size_t(prefix * 10 + d)] = stepped + uint32_t('0' + d);
    }
    if (hashes[0] != CyHashName(names[0].GetString()) ||
        hashes[size_t(count - 1)] != CyHashName(names[count - 1].GetString()))
        return nullptr;
    return hashes;
}

bool IsShown(const Cy_Variant& value)
{
    return !value.IsEmptyOrNull();
}

// Bytewise comparison as unsigned bytes; an empty text is lowest.
int CompareTexts(const Cy_XString& a, const Cy_XString& b)
{
    return std::strcmp(a.GetString(), b.GetString());
}

// Index argument rule of Array.slice / splice: negative counts from the end.
int32_t ClampIndex(int32_t value, int32_t length)
{
    int64_t v = value;
    if (v < 0) {
        v += length;
        if (v < 0)
            v = 0;
    }
    if (v > length)
        v = length;
    return int32_t(v);
}

// The arrays whose text this thread is making, outermost first. An array
// met again inside its own text (it holds itself, at any depth) shows as
// empty, and so does one nested past kMaxTextNesting, so that no chain of
// arrays runs the native stack out.
constexpr size_t kMaxTextNesting = 256;
thread_local std::vector<const Cy_JArrayObject*> t_arraysInText;

class ArrayTextScope {
public:
    explicit ArrayTextScope(const Cy_JArrayObject* array)
    {
        m_entered = t_arraysInText.size() < kMaxTextNesting &&
                    std::find(t_arraysInText.begin(), t_arraysInText.end(), array) == t_arraysInText.end();
        if (m_entered)
            t_arraysInText.push_back(array);
    }
    ~ArrayTextScope()
    {
        if (m_entered)
            t_arraysInText.pop_back();
    }
    ArrayTextScope(const ArrayTextScope&) = delete;
    ArrayTextScope& operator=(const ArrayTextScope&) = delete;
    bool Entered() const { return m_entered; }

private:
    bool m_entered = false;
};

}  // namespace

CY_IMPLEMENT_TYPE(Cy_JArrayObject, Cy_JObjectObject, "JArrayObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_JArrayObject, Cy_Object, kArrayProperties, kArrayMethods)

const char* Cy_JArrayObject::GetTypeName() const
{
    return _TypeName();
}

void Cy_JArrayObject::OnDestroy()
{
    Cy_JObjectObject::OnDestroy();
    // Elements may hold the array itself: they go with the members.
    m_elements.ReleaseValues();
}

// --- the dense form -----------------------------------------------------------------------

Cy_Variable* Cy_JObjectObject::FindElementMember(const char* name) const
{
    return static_cast<const Cy_JArrayObject*>(this)->DenseElementNamed(name);
}

void Cy_JObjectObject::BeforeNamedMember()
{
    static_cast<Cy_JArrayObject*>(this)->NoteNamedMember();
}

int32_t Cy_JArrayObject::DenseIndexOf(const char* name)
{
    const int32_t index = CyIndexOfDigits(name);
    // An element's own name has no leading zero ("07" is a named member).
    return index >= 0 && (name[0] != '0' || name[1] == 0) ? index : -1;
}

Cy_Variable* Cy_JArrayObject::DenseElementNamed(const char* name) const
{
    // A reader changes nothing, as a table's lookup does not: the slot's own
    // name is made only where the array changes (RemoveDense, MakeSparse).
    const int32_t index = m_hasElements ? DenseIndexOf(name) : -1;
    return index >= 0 ? m_elements.Present(index) : nullptr;
}

int Cy_JArrayObject::GetMemberCount() const
{
    return Cy_JObjectObject::GetMemberCount() + (m_hasElements ? m_elements.Count() : 0);
}

void Cy_JArrayObject::NoteNamedMember()
{
    // The table's members come after the elements made so far; once an
    // element has come after them, a new member would have to go between,
    // which only the table itself can hold.
    if (Cy_JObjectObject::GetMemberCount() == 0)
        m_split = m_elements.Count();
    else if (m_split != m_elements.Count())
        MakeSparse();
}

bool Cy_JArrayObject::PutDense(int32_t index, const Cy_Variant& value)
{
    const int32_t count = m_elements.Count();
    if (index < count) {
        Cy_Variant& stored = m_elements.Slot(index).value;
        const uint8_t attrib = stored.GetVarAttrib();
        Cy_Variant copy;
        copy.SetValue(value);
        stored = copy;
        stored.SetVarAttrib(attrib);
        return true;
    }
    // Past the end would leave a hole.
    if (index > count || !m_elements.Append(value))
        return false;
    if (index >= m_length)
        m_length = index + 1;
    return true;
}

bool Cy_JArrayObject::RemoveDense(int32_t index)
{
    // Only the last element goes without leaving a hole.
    if (index != m_elements.Count() - 1)
        return false;
    Cy_Variable& slot = m_elements.Slot(index);
    if (slot.name.IsEmpty())
        slot.name = IndexName(index);
    CyScriptMemberLeaving(&slot);
    m_elements.DropLast();
    // Elements made again past the end come after the table's members.
    m_split = std::min(m_split, m_elements.Count());
    return true;
}

void Cy_JArrayObject::MakeSparse()
{
    if (!m_hasElements)
        return;
    const int32_t count = m_elements.Count();
    for (int32_t i = 0; i < count; ++i)
        if (Cy_Variable* element = m_elements.Present(i); element && element->name.IsEmpty())
            element->name = IndexName(i);
    // Entries that refer to a slot keep its value and store by name later.
    CyScriptElementsLeaving(m_elements);
    const int tableCount = Cy_JObjectObject::GetMemberCount();
    const int32_t split = tableCount > 0 ? std::min(m_split, count) : count;
    m_hasElements = false;
    const auto add = [](Cy_VariableArrayObject& table, const Cy_Variable& member) {
        const int at = table.AddShared(member.name, member.value);
        if (at >= 0)
            table.ElementAt(at).value.SetVarAttrib(member.value.GetVarAttrib());
    };
    if (split == 0 || tableCount == 0) {
        // Every element comes after the table's members: they are appended.
        if (Cy_VariableArrayObject* table = count > 0 ? MembersToAdd() : nullptr) {
            table->ReserveBuckets(table->GetCount() + m_elements.Count());
            for (int32_t i = 0; i < count; ++i)
                if (const Cy_Variable* element = m_elements.Present(i))
                    add(*table, *element);
        }
    } else {
        Cy_VariableArray fresh;
        if (Cy_VariableArrayObject* table = fresh.Create()) {
            table->ReserveBuckets(tableCount + m_elements.Count());
            for (int32_t i = 0; i < split; ++i)
                if (const Cy_Variable* element = m_elements.Present(i))
                    add(*table, *element);
            for (int k = 0; k < tableCount; ++k)
                add(*table, *m_members.GetAt(k));
            for (int32_t i = split; i < count; ++i)
                if (const Cy_Variable* element = m_elements.Present(i))
                    add(*table, *element);
            CyScriptMembersLeaving(m_members);
            m_members = fresh;
        }
    }
    // The slots stay where they are until the array goes.
    m_elements.ReleaseValues();
}

// --- members and the length ----------------------------------------------------------------

void Cy_JArrayObject::RaiseLength(const Cy_XString& name)
{
    // An element's own name, the usual one, is read by its digits.
    if (const int32_t index = CyIndexOfDigits(name.GetString()); index >= 0) {
        if (index >= m_length)
            m_length = index + 1;
        return;
    }
    const double number = name.ToDouble();
    if (!std::isfinite(number) || number != std::floor(number))
        return;
    // An index the 32-bit length cannot follow leaves the length alone.
    if (number >= m_length && number < 2147483647.0)
        m_length = int32_t(number) + 1;
}

int32_t Cy_JArrayObject::AddVariable(const Cy_XString& name)
{
    return AddVariable(name, Cy_Variant::_CyNullVariant, 0);
}

int32_t Cy_JArrayObject::AddVariable(const Cy_XString& name, const Cy_Variant& value)
{
    return AddVariable(name, value, 0);
}

int32_t Cy_JArrayObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    if (m_hasElements) {
        if (const int32_t index = DenseIndexOf(name.GetString()); index >= 0) {
            if ((flags & 0xFF) == 0 && PutDense(index, value)) {
                m_elements.Slot(index).value.SetVarAttrib(0);
                return CY_OK;
            }
            MakeSparse();
        } else if (!m_members.Lookup(name.GetString())) {
            NoteNamedMember();
        }
    }
    if (Cy_JObjectObject::AddVariable(name, value, flags) != CY_OK)
        return -1;
    RaiseLength(name);
    return CY_OK;
}

int32_t Cy_JArrayObject::AddElement(int32_t index, const Cy_Variant& value)
{
    if (m_hasElements) {
        if (index >= 0 && PutDense(index, value)) {
            m_elements.Slot(index).value.SetVarAttrib(0);
            return CY_OK;
        }
        MakeSparse();
    }
    if (Cy_JObjectObject::AddVariable(IndexName(index), value, 0) != CY_OK)
        return -1;
    // The length follows the index itself; its name need not be read back.
    if (index >= m_length && index < INT32_MAX)
        m_length = index + 1;
    return CY_OK;
}

int32_t Cy_JArrayObject::DelVariable(const Cy_XString& name)
{
    if (m_hasElements) {
        if (const int32_t index = DenseIndexOf(name.GetString()); index >= 0) {
            const Cy_Variable* element = m_elements.Present(index);
            if (!element)
                return CY_NO_MEMBER;
            if (element->value.GetVarAttrib() & kNotDeletable)
                return CY_NOT_FOUND;
            if (RemoveDense(index))
                return CY_OK;
            MakeSparse();
        }
    }
    return Cy_JObjectObject::DelVariable(name);
}

int Cy_JArrayObject::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    if (!m_hasElements)
        return Cy_JObjectObject::GetNextEnumerable(index, name, visibleOnly);
    if (index < -1) {
        name = "";
        return -2;
    }
    // Positions: the elements below the split, the table's members, the
    // elements from the split (class comment).
    const int tableCount = Cy_JObjectObject::GetMemberCount();
    const int32_t count = m_elements.Count();
    const int32_t split = tableCount > 0 ? std::min(m_split, count) : count;
    for (int64_t at = int64_t(index) + 1; at < int64_t(count) + tableCount && at < INT32_MAX; ++at) {
        if (at >= split && at < int64_t(split) + tableCount) {
            const Cy_Variable* member = m_members.GetAt(int(at - split));
            if (!(member->value.GetVarAttrib() & kNotEnumerable)) {
                name = member->name;
                return int(at);
            }
            continue;
        }
        const int32_t element = int32_t(at < split ? at : at - tableCount);
        if (const Cy_Variable* slot = m_elements.Present(element);
            slot && !(slot->value.GetVarAttrib() & kNotEnumerable)) {
            name = IndexName(element);
            return int(at);
        }
    }
    name = "";
    return -2;
}

Cy_Variable* Cy_JArrayObject::ElementInSlot(int32_t index) const
{
    Cy_VariableArrayObject* table = m_members.Get();
    Cy_Variable* member = table ? table->GetPtrAtClosed(index) : nullptr;
    return member && CyIsIndexText(member->name.GetString(), index) ? member : nullptr;
}

bool Cy_JArrayObject::GetElement(int32_t index, Cy_Variant& value) const
{
    if (m_hasElements) {
        const Cy_Variable* element = m_elements.Present(index);
        if (element)
            value.SetValue(element->value.Deref());
        return element != nullptr;
    }
    const Cy_Variable* member = ElementInSlot(index);
    if (!member)
        member = FindMember(IndexName(index).GetString());
    if (!member)
        return false;
    value.SetValue(member->value.Deref());
    return true;
}

void Cy_JArrayObject::PutElement(int32_t index, const Cy_Variant& value)
{
    if (m_hasElements) {
        if (index >= 0 && PutDense(index, value))
            return;
        MakeSparse();
    }
    Cy_Variable* member = ElementInSlot(index);
    if (!member)
        member = FindMember(IndexName(index).GetString());
    if (member) {
        const uint8_t attrib = member->value.GetVarAttrib();
        Cy_Variant copy;
        copy.SetValue(value);
        member->value = copy;
        member->value.SetVarAttrib(attrib);
        return;
    }
    AddElement(index, value);
}

void Cy_JArrayObject::RemoveElement(int32_t index)
{
    if (m_hasElements) {
        const Cy_Variable* element = m_elements.Present(index);
        if (!element || (element->value.GetVarAttrib() & kNotDeletable) || RemoveDense(index))
            return;
        MakeSparse();
    }
    // An element in its own slot goes by its slot, as DelVariable would
    // remove it by its name.
    if (const Cy_Variable* member = ElementInSlot(index); member && !(member->value.GetVarAttrib() & kNotDeletable)) {
        CyScriptMemberLeaving(member);
        m_members.RemoveAt(index);
        return;
    }
    DelVariable(IndexName(index));
}

void Cy_JArrayObject::MoveElement(int32_t from, int32_t to)
{
    Cy_Variant value;
    if (GetElement(from, value))
        PutElement(to, value);
    else
        RemoveElement(to);
}

void Cy_JArrayObject::ExchangeElements(int32_t a, int32_t b)
{
    Cy_Variant first, second;
    const bool hasFirst = GetElement(a, first);
    const bool hasSecond = GetElement(b, second);
    if (hasSecond)
        PutElement(a, second);
    else
        RemoveElement(a);
    if (hasFirst)
        PutElement(b, first);
    else
        RemoveElement(b);
}

bool Cy_JArrayObject::SparseIndexes(std::vector<int32_t>& indexes) const
{
    const int members = GetMemberCount();
    if (int64_t(members) * 4 >= m_length)
        return false;
    indexes.clear();
    if (m_hasElements) {
        // The table holds no element's own name in the dense form.
        for (int32_t i = 0; i < m_elements.Count(); ++i)
            if (m_elements.Present(i))
                indexes.push_back(i);
        return true;
    }
    for (int i = 0; i < members; ++i) {
        const Cy_XString& name = m_members.GetAt(i)->name;
        const double number = name.ToDouble();
        if (std::isfinite(number) && number >= 0 && number < m_length && number == std::floor(number) &&
            name == IndexName(int32_t(number)))
            indexes.push_back(int32_t(number));
    }
    std::sort(indexes.begin(), indexes.end());
    return true;
}

Cy_JArrayObject* Cy_JArrayObject::MakeSibling() const
{
    auto* array = new Cy_JArrayObject;
    if (!array)
        return nullptr;
    array->SetPrototype(m_prototype.Get());
    array->SetRunBaseObject(m_runBase);
    array->SetModuleContext(m_moduleContext);
    return array;
}

int32_t Cy_JArrayObject::SetLength(int32_t n)
{
    if (n < 0)
        return CY_E_NEGATIVE_ARRAY_LENGTH;
    const int32_t old = m_length;
    const int64_t work = n < old ? std::min<int64_t>(int64_t(old) - n, GetMemberCount())
                                 : std::min<int64_t>(int64_t(n) - old, kMaxMaterialised);
    if (!CyScriptChargeSteps(work))
        return CY_SCRIPT_STOP;
    m_length = n;
    if (m_hasElements && SetDenseLength(old, n))
        return CY_OK;
    if (n < old) {
        if (int64_t(old) - n > GetMemberCount()) {
            // A long, sparse tail: walk the members rather than the indexes.
            std::vector<Cy_XString> doomed;
            for (int i = 0; i < GetMemberCount(); ++i) {
                const Cy_XString& name = m_members.GetAt(i)->name;
                const double number = name.ToDouble();
                // A name past the largest index is an ordinary member, and
                // converting it to an index would not be defined.
                if (std::isfinite(number) && number == std::floor(number) && number >= n &&
                    number <= double(INT32_MAX) && name == IndexName(int32_t(number)))
                    doomed.push_back(name);
            }
            // Newest members first: removing from the end of the table is cheap.
            for (auto name = doomed.rbegin(); name != doomed.rend(); ++name)
                DelVariable(*name);
        } else {
            for (int32_t i = old - 1; i >= n; --i)
                RemoveElement(i);
        }
    } else {
        const int32_t last = int32_t(std::min<int64_t>(n, int64_t(old) + kMaxMaterialised));
        // One search per element: an element already present keeps its value.
        // The table and its buckets are sized for them all at once, and the
        // names come from the thread's shared run when the range has one.
        if (Cy_VariableArrayObject* members = last > old ? m_members.Create() : nullptr) {
            (void)members->SetCapacity(members->GetCount() + (last - old));
            members->ReserveBuckets(members->GetCount() + (last - old));
            const Cy_XString* names = CyScriptIndexNames(old, last);
            int32_t first = old;
            // An array with no members yet (`new Array(n)`) has none to keep:
            // its elements are appended without a search.
            if (names && members->GetCount() == 0) {
                // From index 0 the name hashes follow from one another.
                const std::unique_ptr<uint32_t[]> hashes = old == 0 ? IndexHashes(names, last) : nullptr;
                first += members->AppendAbsentShared(names, last - old, hashes.get());
            }
            for (int32_t i = first; i < last; ++i) {
                const Cy_XString* shared = names ? &names[i - old] : CyScriptIndexName(i);
                const int added = shared ? members->AddShared(*shared, Cy_Variant::_CyNullVariant)
                                         : members->Add(IndexName(i).GetString(), Cy_Variant::_CyNullVariant);
                if (added == -2)
                    break;
            }
        }
    }
    return CY_OK;
}

bool Cy_JArrayObject::SetDenseLength(int32_t old, int32_t n)
{
    const int32_t count = m_elements.Count();
    if (n < old) {
        // An element that cannot be deleted stays: the table's road keeps it.
        for (int32_t i = n; i < count; ++i)
            if (const Cy_Variable* element = m_elements.Present(i);
                element && (element->value.GetVarAttrib() & kNotDeletable)) {
                MakeSparse();
                return false;
            }
        // Last to first, as the table's road lets them go.
        while (m_elements.Count() > n)
            RemoveDense(m_elements.Count() - 1);
        return true;
    }
    const int32_t last = int32_t(std::min<int64_t>(n, int64_t(old) + kMaxMaterialised));
    if (last <= old)
        return true;
    // The new elements are present and empty; a length already past the
    // slots would leave holes before them.
    if (count < old || last > Cy_ArrayElements::kMaxCount || !m_elements.AppendEmpty(last - old)) {
        MakeSparse();
        return false;
    }
    return true;
}

void Cy_JArrayObject::FromVariantList(const Cy_VariantArray& list)
{
    CyScriptMembersLeaving(m_members);
    m_members.Release();
    // The table is empty now: the elements may take the dense form again.
    CyScriptElementsLeaving(m_elements);
    m_elements.ReleaseValues();
    m_hasElements = true;
    m_split = 0;
    const int count = list.Get() ? list.Get()->GetCount() : 0;
    for (int i = 0; i < count; ++i)
        AddElement(i, list.GetAt(i));
    if (m_length < count)
        m_length = count;
}

int Cy_JArrayObject::ConvToString(Cy_XString& out) const
{
    out = Cy_XString();
    const ArrayTextScope scope(this);
    if (!scope.Entered())
        return 1;
    const int64_t limit = int64_t(CyScriptTextLimit());
    Cy_Variant value;
    std::vector<int32_t> sparse;
    const bool isSparse = SparseIndexes(sparse);
    // Element loops are charged to a step budget the host may have set.
    if (!CyScriptChargeSteps(isSparse ? int64_t(sparse.size()) : int64_t(m_length)))
        return 1;
    if (isSparse) {
        for (int32_t i : sparse) {
            if (!GetElement(i, value) || !IsShown(value))
                continue;
            const Cy_XString item = value.ToString();
            if (int64_t(out.GetLength()) + item.GetLength() + 1 > limit)
                break;
            if (i > 0)
                out += ",";
            out += item;
        }
        return 1;
    }
    for (int32_t i = 0; i < m_length; ++i) {
        if (!GetElement(i, value) || !IsShown(value))
            continue;
        const Cy_XString item = value.ToString();
        if (int64_t(out.GetLength()) + item.GetLength() + 1 > limit)
            break;
        if (i > 0)
            out += ",";
        out += item;
    }
    return 1;
}

int Cy_JArrayObject::ConvToValue(Cy_Variant& out) const
{
    Cy_XString text;
    ConvToString(text);
    out.Set(text);
    return 1;
}

namespace {

// An element index given to get_item / set_item: a whole, non-negative
// INT32 or DOUBLE below 2^31 - 1.
bool ItemIndex(const Cy_Variant& given, int32_t& index)
{
    const Cy_Variant& v = given.Deref();
    double number;
    if (v.GetTag() == CY_VT_INT32)
        number = v.GetInt32Raw();
    else if (v.GetTag() == CY_VT_DOUBLE)
        number = v.GetDoubleRaw();
    else
        return false;
    if (!(number >= 0 && number < 2147483647.0 && number == std::floor(number)))
        return false;
    index = int32_t(number);
    return true;
}

}  // namespace

int32_t Cy_JArrayObject::method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return -2;
    int32_t index = 0;
    if (!ItemIndex(args[0], index))
        return -2;
    Cy_Variant value;
    if (GetElement(index, value))
        result.SetValue(value);
    else
        result.SetValue(Cy_Variant());
    return CY_OK;
}

int32_t Cy_JArrayObject::method_set_item(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (!args || argc < 2)
        return -2;
    int32_t index = 0;
    if (!ItemIndex(args[0], index))
        return -2;
    PutElement(index, args[argc - 1]);
    return CY_OK;
}

// --- script members ----------------------------------------------------------------------------

int32_t Cy_JArrayObject::get_length(Cy_Variant& out) const
{
    out.Set(m_length);
    return CY_OK;
}

int32_t Cy_JArrayObject::set_length(const Cy_Variant& value)
{
    return SetLength(value.ToInt32());
}

int32_t Cy_JArrayObject::method_join(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.Set(Cy_XString(""));
        return CY_OK;
    }
    const Cy_XString separator = args[0].ToString();
    const int64_t limit = int64_t(CyScriptTextLimit());
    if (m_length > 1 && int64_t(m_length - 1) * separator.GetLength() > limit)
        return CY_E_INTERNAL;
    const ArrayTextScope scope(this);
    if (!scope.Entered()) {
        result.Set(Cy_XString(""));
        return CY_OK;
    }
    Cy_XString text;
    Cy_Variant value;
    std::vector<int32_t> sparse;
    const bool isSparse = SparseIndexes(sparse);
    const int64_t work = isSparse && separator.GetLength() == 0 ? int64_t(sparse.size()) : int64_t(m_length);
    if (!CyScriptChargeSteps(work))
        return CY_SCRIPT_STOP;
    if (isSparse) {
        // Element i follows exactly i separators; there are length - 1.
        const bool withSeparator = separator.GetLength() > 0;
        int32_t written = 0;
        for (int32_t i : sparse) {
            for (; withSeparator && written < i; ++written)
                text += separator;
            if (GetElement(i, value) && IsShown(value)) {
                const Cy_XString item = value.ToString();
                if (int64_t(text.GetLength()) + item.GetLength() > limit)
                    return CY_E_INTERNAL;
                text += item;
            }
        }
        for (; withSeparator && written < m_length - 1; ++written)
            text += separator;
        if (!CyScriptChargeText(text.GetLength()))
            return CY_SCRIPT_STOP;
        result.Set(text);
        return CY_OK;
    }
    // The items' texts first (shared, not copied), then the whole text in
    // one block of its final length.
    std::vector<Cy_XString> items(static_cast<size_t>(m_length));
    int64_t total = m_length > 0 ? int64_t(m_length - 1) * separator.GetLength() : 0;
    for (int32_t i = 0; i < m_length; ++i) {
        if (GetElement(i, value) && IsShown(value))
            items[size_t(i)] = value.ToString();
        total += items[size_t(i)].GetLength();
        if (total > limit)
            return CY_E_INTERNAL;
    }
    if (total == 0 || m_length == 1) {
        result.Set(total == 0 ? text : items[0]);
        return CY_OK;
    }
    if (!CyScriptChargeText(total))
        return CY_SCRIPT_STOP;
    char* out = text.SetDataLength(int(total));
    if (!out)
        return CY_E_INTERNAL;
    for (int32_t i = 0; i < m_length; ++i) {
        if (i > 0) {
            std::memcpy(out, separator.GetString(), size_t(separator.GetLength()));
            out += separator.GetLength();
        }
        const Cy_XString& item = items[size_t(i)];
        std::memcpy(out, item.GetString(), size_t(item.GetLength()));
        out += item.GetLength();
    }
    result.Set(text);
    return CY_OK;
}

int32_t Cy_JArrayObject::method_push(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_OK;
    const int32_t start = m_length;
    if (!CyScriptChargeSteps(argc))
        return CY_SCRIPT_STOP;
    int k = 0;
    // A dense array appends straight to its storage; what it cannot take
    // goes the general way.
    while (k < argc && AppendDense(args[k]))
        ++k;
    for (; k < argc; ++k) {
        if (int64_t(start) + k >= 2147483647)
            break;
        AddElement(start + k, args[k]);
    }
    result.Set(m_length);
    return CY_OK;
}

namespace {

// push on an object of another class: the elements go to the members named
// from its length on (the length read through its prototypes, whole and not
// below 0), and the new length becomes its own member. As on an array, no
// element goes at or past index 2^31 - 1.
int32_t GenericPush(Cy_JObjectObject& target, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 0)
        argc = 0;
    if (!CyScriptChargeSteps(argc))
        return CY_SCRIPT_STOP;
    auto put = [&target](const Cy_XString& name, const Cy_Variant& value) {
        return target.SetVariable(name, value) == CY_OK || target.AddVariable(name, value, 0) == CY_OK;
    };
    const Cy_XString lengthName("length");
    Cy_Variant length;
    double start = 0;
    if (target.GetVariable(lengthName, length, 0) == CY_OK) {
        const double number = length.Deref().ToDouble();
        start = std::isnan(number) || number <= 0 ? 0 : std::floor(std::min(number, 2147483647.0));
    }
    int32_t end = int32_t(start);
    for (int k = 0; k < argc && end < 2147483647; ++k, ++end)
        if (!put(IndexName(end), args[k]))
            return CY_NOT_FOUND;
    if (!put(lengthName, Cy_Variant(end)))
        return CY_NOT_FOUND;
    result.Set(end);
    return CY_OK;
}

}  // namespace

Cy_JArrayObject::GenericMethod Cy_JArrayObject::GenericFormOf(const _MAP_OBJMETHOD_INFO* row)
{
    // The array's own row, not another class's method of the same name.
    if (!row || !row->item.name || std::strcmp(row->item.name, "push") != 0)
        return nullptr;
    return row == CyObjMapFindMethod(GetMethodMapList(), "push") ? &GenericPush : nullptr;
}

int32_t Cy_JArrayObject::method_pop(const Cy_Variant*, int, Cy_Variant& result)
{
    if (m_length == 0) {
        result.SetValue(Cy_Variant());
        return CY_OK;
    }
    --m_length;
    if (m_hasElements) {
        const Cy_Variable* element = m_elements.Present(m_length);
        result.SetValue(element ? element->value.Deref() : Cy_Variant());
        RemoveElement(m_length);
        return CY_OK;
    }
    if (const Cy_Variable* member = ElementInSlot(m_length)) {
        result.SetValue(member->value.Deref());
        RemoveElement(m_length);
        return CY_OK;
    }
    // One name and one search serve the read and the removal.
    const Cy_XString name = IndexName(m_length);
    if (const Cy_Variable* member = FindMember(name.GetString())) {
        result.SetValue(member->value.Deref());
        DelVariable(name);
    } else {
        result.SetValue(Cy_Variant());
    }
    return CY_OK;
}

int32_t Cy_JArrayObject::method_shift(const Cy_Variant*, int, Cy_Variant& result)
{
    if (m_length == 0) {
        result.SetValue(Cy_Variant());
        return CY_OK;
    }
    if (!CyScriptChargeSteps(m_length))
        return CY_SCRIPT_STOP;
    Cy_Variant first;
    if (!GetElement(0, first))
        first = Cy_Variant();
    for (int32_t i = 0; i + 1 < m_length; ++i)
        MoveElement(i + 1, i);
    RemoveElement(m_length - 1);
    --m_length;
    result.SetValue(first);
    return CY_OK;
}

int32_t Cy_JArrayObject::method_unshift(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.SetValue(Cy_Variant());
        return CY_OK;
    }
    if (int64_t(m_length) + argc >= 2147483647)
        return CY_E_INTERNAL;
    const int32_t length = m_length;
    if (!CyScriptChargeSteps(int64_t(length) + argc))
        return CY_SCRIPT_STOP;
    for (int32_t n = length - 1; n >= 0; --n)
        MoveElement(n, n + argc);
    for (int j = 0; j < argc; ++j)
        PutElement(j, args[j]);
    m_length = length + argc;
    result.Set(m_length);
    return CY_OK;
}

int32_t Cy_JArrayObject::method_reverse(const Cy_Variant*, int, Cy_Variant& result)
{
    if (!CyScriptChargeSteps(m_length / 2))
        return CY_SCRIPT_STOP;
    for (int32_t a = 0; a < m_length / 2; ++a)
        ExchangeElements(a, m_length - 1 - a);
    result.SetObject(this, 0);
    return CY_OK;
}

int32_t Cy_JArrayObject::method_concat(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_OK;
    int64_t work = m_length;
    for (int k = 0; k < argc; ++k) {
        const Cy_Variant& item = args[k].Deref();
        Cy_Object* object = item.GetTag() == CY_VT_OBJECT ? item.GetObjectRaw() : nullptr;
        if (object && object->IsInstanceOf(Cy_JArrayObject::_TypeCode()))
            work += static_cast<const Cy_JArrayObject*>(object)->GetLength();
        else
            work += 1;
    }
    if (!CyScriptChargeSteps(work))
        return CY_SCRIPT_STOP;
    Cy_ObjectPtrT<Cy_JArrayObject> joined(MakeSibling());
    if (!joined.Get())
        return CY_E_INTERNAL;
    Cy_Variant value;
    for (int32_t i = 0; i < m_length; ++i)
        if (GetElement(i, value))
            joined->AddElement(i, value);
    int64_t next = m_length;
    for (int k = 0; k < argc && next < 2147483647; ++k) {
        const Cy_Variant& item = args[k].Deref();
        Cy_Object* object = item.GetTag() == CY_VT_OBJECT ? item.GetObjectRaw() : nullptr;
        if (object && object->IsInstanceOf(Cy_JArrayObject::_TypeCode())) {
            const auto* other = static_cast<const Cy_JArrayObject*>(object);
            const int32_t length = other->GetLength();
            for (int32_t l = 0; l < length && next + l < 2147483647; ++l)
                if (other->GetElement(l, value))
                    joined->AddElement(int32_t(next + l), value);
            next += length;
        } else if (item.GetTag() == CY_VT_ARRAY) {
            Cy_VariantArrayObject* list = item.GetArrayRaw();
            const int count = list ? list->GetCount() : 0;
            for (int l = 0; l < count && next + l < 2147483647; ++l)
                joined->AddElement(int32_t(next + l), list->GetAt(l));
            next += count;
        } else {
            joined->AddElement(int32_t(next), item);
            next += 1;
        }
    }
    result.SetObject(joined.Get(), 0);
    return CY_OK;
}

int32_t Cy_JArrayObject::method_slice(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return -1;
    const int32_t start = ClampIndex(args[0].ToInt32(), m_length);
    const int32_t end = argc < 2 ? m_length : ClampIndex(args[1].ToInt32(), m_length);
    if (!CyScriptChargeSteps(end > start ? end - start : 0))
        return CY_SCRIPT_STOP;
    Cy_ObjectPtrT<Cy_JArrayObject> part(MakeSibling());
    if (!part.Get())
        return CY_E_INTERNAL;
    Cy_Variant value;
    for (int32_t i = 0; i < end - start; ++i) {
        if (GetElement(start + i, value))
            part->AddElement(i, value);
        else
            ++part->m_length;
    }
    result.SetObject(part.Get(), 0);
    return CY_OK;
}

int32_t Cy_JArrayObject::method_splice(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 2)
        return -1;
    const int32_t length = m_length;
    const int32_t start = ClampIndex(args[0].ToInt32(), length);
    int32_t removed = args[1].ToInt32();
    if (removed < 0)
        removed = 0;
    if (removed > length - start)
        removed = length - start;
    const int32_t added = argc - 2;
    if (int64_t(length) - removed + added >= 2147483647)
        return CY_E_INTERNAL;
    if (!CyScriptChargeSteps(int64_t(length) + added))
        return CY_SCRIPT_STOP;
    Cy_ObjectPtrT<Cy_JArrayObject> cut(MakeSibling());
    if (!cut.Get())
        return CY_E_INTERNAL;
    Cy_Variant value;
    for (int32_t i = 0; i < removed; ++i) {
        if (GetElement(start + i, value))
            cut->AddElement(i, value);
        else
            ++cut->m_length;
    }
    const Cy_Variant* items = args + 2;
    if (added < removed) {
        const int32_t shift = removed - added;
        for (int32_t j = 0; j < added; ++j)
            PutElement(start + j, items[j]);
        for (int32_t j = start + added; j < length - shift; ++j)
            MoveElement(j + shift, j);
        for (int32_t j = length - shift; j < length; ++j)
            RemoveElement(j);
        m_length = length - shift;
    } else if (added > removed) {
        const int32_t shift = added - removed;
        for (int32_t j = length - 1; j >= start + removed; --j)
            MoveElement(j, j + shift);
        for (int32_t j = 0; j < added; ++j)
            PutElement(start + j, items[j]);
        m_length = length + shift;
    } else {
        for (int32_t j = 0; j < added; ++j)
            PutElement(start + j, items[j]);
    }
    result.SetObject(cut.Get(), 0);
    return CY_OK;
}

namespace {

// A stable merge sort of order by a comparison that may fail: outOfOrder(a,
// b) answers 1 when a belongs after b, 0 when not, anything else ends the
// sort with that answer (order is then some arrangement of what it held).
// At most n log2 n comparisons.
template <class OutOfOrder>
int32_t MergeSort(std::vector<int32_t>& order, OutOfOrder&& outOfOrder)
{
    const size_t n = order.size();
    std::vector<int32_t> merged(n);
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t left = 0; left < n; left += 2 * width) {
            const size_t middle = std::min(left + width, n);
            const size_t right = std::min(left + 2 * width, n);
            size_t i = left, j = middle, k = left;
            while (i < middle && j < right) {
                const int32_t answer = outOfOrder(order[i], order[j]);
                if (answer < 0 || answer > 1)
                    return answer;
                merged[k++] = answer == 1 ? order[j++] : order[i++];
            }
            while (i < middle)
                merged[k++] = order[i++];
            while (j < right)
                merged[k++] = order[j++];
        }
        order.swap(merged);
    }
    return 0;
}

}  // namespace

int32_t Cy_JArrayObject::method_sort(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_ObjectPtrT<Cy_JFunctionObject> compare;
    if (args && argc > 0) {
        const Cy_Variant& given = args[0].Deref();
        Cy_Object* object = given.GetTag() == CY_VT_OBJECT ? given.GetObjectRaw() : nullptr;
        if (!object || !object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()) || !m_runBase)
            return -1;
        compare = static_cast<Cy_JFunctionObject*>(object);
    }
    // The array may be called back into by the comparison: keep it alive,
    // and sort copies of its elements, so that a failed or stopped sort
    // leaves it as it was. A missing element is compared as the empty
    // value; all of them are alike, so they are sorted as one group that
    // stands for every one of them (a sparse array costs its elements, not
    // its length).
    Cy_ObjectPtrT<Cy_JArrayObject> self(this);
    const int32_t length = m_length;
    std::vector<int32_t> indexes;
    const bool sparse = SparseIndexes(indexes);
    // Taking the elements out is a turn each; every comparison is one more.
    if (!CyScriptChargeSteps(sparse ? int64_t(indexes.size()) : int64_t(length)))
        return CY_SCRIPT_STOP;
    std::vector<Cy_Variant> values;
    std::vector<int32_t> from;  // each value's index before the sort
    for (int32_t i = 0, next = 0; sparse ? next < int32_t(indexes.size()) : i < length; ++i) {
        const int32_t at = sparse ? indexes[size_t(next++)] : i;
        Cy_Variant value;
        if (GetElement(at, value)) {
            values.push_back(value);
            from.push_back(at);
        }
    }
    const int32_t count = int32_t(values.size());
    const int32_t missing = length - count;
    // Entry count stands for the missing elements.
    std::vector<int32_t> order(size_t(count + (missing > 0 ? 1 : 0)));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int32_t(i);

    int32_t sorted = 0;
    if (compare.Get()) {
        // The comparator's answer is read as a number: above 0 puts the
        // pair out of order; NaN and anything else at or below 0 does not.
        sorted = MergeSort(order, [&](int32_t a, int32_t b) -> int32_t {
            if (!CyScriptChargeSteps(1))
                return CY_SCRIPT_STOP;
            Cy_Variant pair[2];
            if (a < count)
                pair[0].SetValue(values[size_t(a)]);
            if (b < count)
                pair[1].SetValue(values[size_t(b)]);
            Cy_Variant answer;
            // The sort holds the comparator, and the pair is this call's own.
            int32_t called = 0;
            if (!CyScriptCallHeldFromNative(*compare, m_runBase, m_runBase, pair, 2, answer, called))
                called = compare->CallMethod(m_runBase, m_runBase, nullptr, pair, 2, answer);
            // A stop request passes up unchanged; any other failure ends
            // the sort as failed.
            if (called == CY_SCRIPT_STOP)
                return CY_SCRIPT_STOP;
            if (called != CY_OK)
                return -1;
            return answer.ToDouble(0, 0) > 0 ? 1 : 0;
        });
    } else {
        // Texts in byte order, each element's text made once.
        std::vector<Cy_XString> texts(order.size());
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i] = int32_t(i) < count ? values[i].ToString() : Cy_XString("undefined");
        sorted = MergeSort(order, [&](int32_t a, int32_t b) -> int32_t {
            if (!CyScriptChargeSteps(1))
                return CY_SCRIPT_STOP;
            return CompareTexts(texts[size_t(a)], texts[size_t(b)]) > 0 ? 1 : 0;
        });
    }
    if (sorted != 0)
        return sorted;
    // Each value takes its place; the missing ones fill a run of their own,
    // where any element that stood there before is taken away.
    int32_t position = 0, holesFrom = length, holesTo = length;
    for (const int32_t entry : order) {
        if (entry == count) {
            holesFrom = position;
            holesTo = position + missing;
            position = holesTo;
            continue;
        }
        PutElement(position++, values[size_t(entry)]);
    }
    for (const int32_t at : from)
        if (at >= holesFrom && at < holesTo)
            RemoveElement(at);
    result.SetObject(this, 0);
    return CY_OK;
}
