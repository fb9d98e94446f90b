// Member maps: building each class's map once, lookups in it, Cy_Object's own
// maps and map operations, and the sort and search of static row tables.
#include "lumbase/object/Cy_ObjectMap.h"

#include "lumbase/core/Cy_CString.h"

#include <cstdlib>

// The getter is a union, so only the member that callKind selects may be read: pointers to members
// and the plain function pointer of typed have different representations. Each callKind other than
// 1 and 2 counts as typed.
bool CyHasGetter(const _OBJECTPROPINFO* info)
{
    if (!info)
        return false;
    switch (info->callKind) {
    case 1:
        return info->getter.byValue != nullptr;
    case 2:
        return info->getter.byName != nullptr;
    default:
        return info->getter.typed != nullptr;
    }
}

// A row built by CyPropRow without a Setter answers false here. LoadPropertyItem then stores the
// value by name, and SerializeXML_Properties leaves the row out unless it is the "name" row.
bool CyHasSetter(const _OBJECTPROPINFO* info)
{
    if (!info)
        return false;
    switch (info->callKind) {
    case 1:
        return info->setter.byValue != nullptr;
    case 2:
        return info->setter.byName != nullptr;
    default:
        return info->setter.typed != nullptr;
    }
}

bool CyHasHandler(const _OBJECTMETHODINFO* info)
{
    if (!info)
        return false;
    switch (info->callKind) {
    case 1:
        return info->handler.byValue != nullptr;
    case 2:
        return info->handler.byName != nullptr;
    default:
        return info->handler.typed != nullptr;
    }
}

bool CyPropertyRowNameAndFlags(const _MAP_OBJPROP_INFO* row, const char*& name, uint32_t& flags)
{
    if (!row)
        return false;
    name = row->item.name;
    flags = row->info.flags;
    return true;
}

// To list everything, a caller starts at 0 and passes the returned index plus one. With three rows
// and flag 0x1000 skipped on row 0, from 0 gives 1, and the next call starts at 2.
int CyNextEnumerableProperty(const Cy_Object& object, int from, uint32_t skipFlags, Cy_XString& name)
{
    const int properties = object.GetObjPropMapCount();
    for (int i = from < 0 ? 0 : from; i < properties; ++i) {
        const char* rowName = nullptr;
        uint32_t flags = 0;
        if (!CyPropertyRowNameAndFlags(object.GetObjPropInfo(i), rowName, flags) || (flags & skipFlags))
            continue;
        name = rowName;
        return i;
    }
    // An answer at or past the row count means the end, and name is then unchanged. With three
    // rows, from 3 gives 3 and from 5 gives 5.
    return from > properties ? from : properties;
}

// --- sorted tables --------------------------------------------------------------

namespace {

// SortRows and FindRowIndex have to agree on the order, so both compare with cy_strcmp.
template <class ROW>
int CompareRows(const void* a, const void* b)
{
    return cy_strcmp(static_cast<const ROW*>(a)->item.name, static_cast<const ROW*>(b)->item.name);
}

template <class ROW>
void SortRows(ROW* table, int count)
{
    // qsort moves rows as raw bytes, which suits these plain structs, and does not keep the order
    // of rows with equal names.
    if (table && count > 1)
        std::qsort(table, static_cast<size_t>(count), sizeof(ROW), &CompareRows<ROW>);
}

// Needs a table sorted by SortRows. With five rows and the name at index 3, mid is 2, the row
// sorts lower, low becomes 3, and the next mid is 3. A count of 0 makes high -1, so the loop never
// runs.
template <class ROW>
int FindRowIndex(const ROW* table, int count, const char* name)
{
    if (!table)
        return -1;
    int low = 0, high = count - 1;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const int order = cy_strcmp(table[mid].item.name, name);
        if (order == 0)
            return mid;
        if (order < 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return -1;
}

}  // namespace

// Sorting moves the rows themselves, so the table must be writable, and row pointers or indexes
// taken earlier no longer refer to the same rows. CySortedStatusRows does its sort under call_once
// for that reason.
void SortObjPropMap(_MAP_OBJPROP_INFO* table, int count) { SortRows(table, count); }
void SortObjMethodMap(_MAP_OBJMETHOD_INFO* table, int count) { SortRows(table, count); }
void SortObjEventMap(_MAP_OBJEVENT_INFO* table, int count) { SortRows(table, count); }
void SortObjStatusMap(_MAP_OBJSTATUS_INFO* table, int count) { SortRows(table, count); }
void SortObjPseudoMap(_MAP_OBJPSEUDO_INFO* table, int count) { SortRows(table, count); }

int FindObjPropFuncIdx(const _MAP_OBJPROP_INFO* table, int count, const char* name)
{
    return FindRowIndex(table, count, name);
}

int FindObjMethodFuncIdx(const _MAP_OBJMETHOD_INFO* table, int count, const char* name)
{
    return FindRowIndex(table, count, name);
}

int FindObjEventFuncIdx(const _MAP_OBJEVENT_INFO* table, int count, const char* name)
{
    return FindRowIndex(table, count, name);
}

int FindObjStatusFuncIdx(const _MAP_OBJSTATUS_INFO* table, int count, const char* name)
{
    return FindRowIndex(table, count, name);
}

int FindObjPseudoFuncIdx(const _MAP_OBJPSEUDO_INFO* table, int count, const char* name)
{
    return FindRowIndex(table, count, name);
}

// --- the map object ---------------------------------------------------------------

int Cy_ObjectMapBase::AddRow(const _MAP_OBJITEM_INFO* row)
{
    // A null row gets the same answer as a name already present, so MergeMap passes over it
    // instead of reporting failure.
    if (!row)
        return -1;
    const int index = AddKey(row->name);
    // The map's SetKey stores nothing because the name is read from the row. Until this assignment
    // the new element has no usable key, so it must directly follow AddKey.
    if (index >= 0)
        ElementAt(index) = row;
    return index;
}

// Only -2 ends the merge; -1 means this map already has the name. Own row "width" merged with base
// rows "width" and "height" keeps its own "width" and gains "height" after it.
bool Cy_ObjectMapBase::MergeMap(const Cy_ObjectMapBase& other)
{
    if (&other == this)
        return true;
    for (int i = 0; i < other.GetCount(); ++i)
        if (AddRow(other.GetRow(i)) == -2)
            return false;
    return true;
}

const _MAP_OBJITEM_INFO* Cy_ObjectMapBase::GetRow(int index) const
{
    return IsValidIndex(index) ? NodeAt(index)->item : nullptr;
}

const _MAP_OBJITEM_INFO* Cy_ObjectMapBase::FindRow(const char* name) const
{
    // Script objects ask their (empty) native map on every member lookup:
    // no need to hash the name for that.
    if (IsEmpty())
        return nullptr;
    // Lookup yields the address of the stored element, which is itself a row pointer, hence the
    // second dereference.
    const _MAP_OBJITEM_INFO* const* row = Lookup(name);
    return row ? *row : nullptr;
}

CY_IMPLEMENT_TYPE(Cy_ObjectMapObject, Cy_ArrayObject, "ObjectMap")

const char* Cy_ObjectMapObject::GetTypeName() const
{
    return _TypeName();
}

namespace {

// The kind test must come before the cast, since a head of another kind starts a differently
// shaped row. The const is cast away, yet rows can be constant data, as kObjectMethods is, so
// callers must not write through the result.
_MAP_OBJPROP_INFO* AsPropertyRow(const _MAP_OBJITEM_INFO* row)
{
    // The head is the row's first member: the two addresses are one.
    return row && row->kind == CY_MAP_PROPERTY
               ? reinterpret_cast<_MAP_OBJPROP_INFO*>(const_cast<_MAP_OBJITEM_INFO*>(row))
               : nullptr;
}

_MAP_OBJMETHOD_INFO* AsMethodRow(const _MAP_OBJITEM_INFO* row)
{
    return row && row->kind == CY_MAP_METHOD
               ? reinterpret_cast<_MAP_OBJMETHOD_INFO*>(const_cast<_MAP_OBJITEM_INFO*>(row))
               : nullptr;
}

}  // namespace

// This and the four lookups below accept an empty holder, which a map request returns when the map
// object could not be allocated.
int CyObjMapCount(const Cy_ObjectMapPtr& map)
{
    return map ? map->GetCount() : 0;
}

_MAP_OBJPROP_INFO* CyObjMapPropAt(const Cy_ObjectMapPtr& map, int index)
{
    return map ? AsPropertyRow(map->GetRow(index)) : nullptr;
}

_MAP_OBJPROP_INFO* CyObjMapFindProp(const Cy_ObjectMapPtr& map, const char* name)
{
    return map ? AsPropertyRow(map->FindRow(name)) : nullptr;
}

_MAP_OBJMETHOD_INFO* CyObjMapMethodAt(const Cy_ObjectMapPtr& map, int index)
{
    return map ? AsMethodRow(map->GetRow(index)) : nullptr;
}

_MAP_OBJMETHOD_INFO* CyObjMapFindMethod(const Cy_ObjectMapPtr& map, const char* name)
{
    return map ? AsMethodRow(map->FindRow(name)) : nullptr;
}

// --- building -----------------------------------------------------------------------

Cy_MemberMapSlot::Cy_MemberMapSlot() = default;
Cy_MemberMapSlot::~Cy_MemberMapSlot() = default;

// Double-checked building: a final map is returned without the lock, and otherwise one thread
// fills the map while the rest wait. Rows are stored by address, so the tables behind the span
// must outlive the map, as static tables do.
template <class ROW>
const Cy_ObjectMapPtr& Cy_MemberMapSlot::BuildRows(std::span<const ROW> rows, CyMapListFunc base)
{
    // A final map is never written again: the acquire pairs with the release
    // below, so its nodes are visible without the lock.
    if (m_final.load(std::memory_order_acquire))
        return m_map;
    plat::CriticalSectionLock lock(m_section);
    // A thread that waited for the lock finds the map already filled by another. A build that ran
    // out of memory empties its map, so it is not mistaken for a filled one here.
    if (m_map && m_map->GetCount() > 0)
        return m_map;
    if (!m_map) {
        m_map = new Cy_ObjectMapObject;
        if (!m_map)
            return m_map;
    }
    // A map missing rows would answer "no such member" for good: when
    // memory runs out it is left empty, to be built again on the next request.
    bool complete = true;
    bool baseFinal = true;
    // After the first -2 the short circuit skips the remaining rows. A repeated name gives -1 and
    // does not count as failure.
    for (const ROW& row : rows)
        complete = complete && m_map->AddRow(&row.item) != -2;
    if (complete && base) {
        // The base's map is requested while this slot's lock is held. Locks are therefore taken
        // from derived to base, each class with its own slot, and that order cannot form a cycle.
        const Cy_ObjectMapPtr& baseMap = base();
        baseFinal = baseMap && baseMap->IsFinal();
        if (baseMap && baseMap.Get() != m_map.Get())
            complete = m_map->MergeMap(*baseMap);
    }
    if (!complete) {
        m_map->RemoveAll();
        return m_map;
    }
    // An empty map is final only when its base's map is: an empty base may
    // be one that memory ran out for, to be built again.
    if (m_map->GetCount() > 0 || baseFinal) {
        m_map->MarkFinal();
        // Set last: a thread that reads true here without the lock must already see m_map and all
        // its nodes.
        m_final.store(true, std::memory_order_release);
    }
    return m_map;
}

// BuildRows is a template defined only in this source file; these two plain functions give the
// inline Build overloads in the header something to call.
const Cy_ObjectMapPtr& Cy_MemberMapSlot::BuildProperties(std::span<const _MAP_OBJPROP_INFO> rows, CyMapListFunc base)
{
    return BuildRows(rows, base);
}

const Cy_ObjectMapPtr& Cy_MemberMapSlot::BuildMethods(std::span<const _MAP_OBJMETHOD_INFO> rows, CyMapListFunc base)
{
    return BuildRows(rows, base);
}

// --- Cy_Object's maps -------------------------------------------------------------

namespace {

// Every class's method map ends with these two unless the class lists its own.
constexpr _MAP_OBJMETHOD_INFO kObjectMethods[] = {
    CyMethodRow<&Cy_Object::method_getSetter>("getSetter", "getSetter(strPropName)", 0, 1),
    CyMethodRow<&Cy_Object::method_getNumSetter>("getNumSetter", "getNumSetter(strPropName)", 0, 1),
};

}  // namespace

// The root of the property chain: no rows and no base, so the empty map becomes final on the first
// request, and derived classes merge nothing from it.
const Cy_ObjectMapPtr& Cy_Object::GetPropertyMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJPROP_INFO>(), nullptr);
}

// The root of the method chain. Since own rows are added before the base's, these two reach each
// derived map last, and a class listing the same name keeps its own row.
const Cy_ObjectMapPtr& Cy_Object::GetMethodMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(kObjectMethods), nullptr);
}

// The count, index and name lookups go through the virtual GetObjPropertyMap, so a class that
// overrides only that one has them all answer from its own map.
int Cy_Object::GetObjPropMapCount() const { return CyObjMapCount(GetObjPropertyMap()); }
const Cy_ObjectMapPtr& Cy_Object::GetObjPropertyMap() const { return GetPropertyMapList(); }
// Indexes follow insertion order: a class's own rows first, then those inherited from its base.
_MAP_OBJPROP_INFO* Cy_Object::GetObjPropInfo(int index) const { return CyObjMapPropAt(GetObjPropertyMap(), index); }

// LoadPropertyItem relies on null here to tell an attribute without a row from a declared
// property.
_MAP_OBJPROP_INFO* Cy_Object::FindObjPropInfo(const char* name) const
{
    return CyObjMapFindProp(GetObjPropertyMap(), name);
}

// The method operations mirror the property ones: they read the virtual GetObjMethodMap and give
// null for an unknown name or an index outside the map.
int Cy_Object::GetObjMethodMapCount() const { return CyObjMapCount(GetObjMethodMap()); }
const Cy_ObjectMapPtr& Cy_Object::GetObjMethodMap() const { return GetMethodMapList(); }

_MAP_OBJMETHOD_INFO* Cy_Object::GetObjMethodInfo(int index) const
{
    return CyObjMapMethodAt(GetObjMethodMap(), index);
}

_MAP_OBJMETHOD_INFO* Cy_Object::FindObjMethodInfo(const char* name) const
{
    return CyObjMapFindMethod(GetObjMethodMap(), name);
}
