// Member tables and member maps.
//
// Every script-visible class publishes its properties and methods in static
// tables of rows (_MAP_OBJPROP_INFO, _MAP_OBJMETHOD_INFO); status and
// pseudo-class tables (_MAP_OBJSTATUS_INFO, _MAP_OBJPSEUDO_INFO) and the event
// row format (_MAP_OBJEVENT_INFO) are kept sorted and searched by name.
//
// Rows hold pointers, so they take their natural 64-bit layout: code that
// walks a table steps by sizeof(row), never by a fixed byte count. Every row
// begins with the common head _MAP_OBJITEM_INFO as its first member, so a row
// and its head convert into each other; a description (_OBJECTPROPINFO,
// _OBJECTMETHODINFO) is the member after the head, and CyPropInfoRow /
// CyMethodInfoRow lead back from it to its row and name.
//
// Handlers are members of the owning class stored as pointers to members of
// Cy_Object (a pointer to a virtual member dispatches to the override, which
// is how one "get_item" row in a base class reaches every derived class):
//
//   callKind 1  property: getter(Cy_Variant& out) const, setter(const Cy_Variant&)
//               method:   handler(const Cy_Variant* args, int argc, Cy_Variant& result)
//               (a property bound to a data member gets handlers generated per
//               member: CyMemberPropRow)
//   callKind 2  the same with the row's name as a first argument
//   otherwise   a typed native member reached through a CyTypedInvoker that the
//               script-member layer generates per signature
//
// Maps: each class turns its property table and its method table into a
// Cy_ObjectMapObject on first request (CY_IMPLEMENT_MEMBER_MAPS):
//
//   1. The class's own rows are added in table order; a repeated name keeps
//      its first row.
//   2. The base class's map is merged in its order; names the class already
//      has keep the class's row, so a derived row overrides a base row.
//   3. Building runs under the map's own critical section. A map that holds an
//      item, or that is empty with its base's map final (or no base), is
//      final: it is never changed again, and from then on requests and
//      lookups read it without taking the lock. Only a map left empty because
//      memory ran out is built again.
#pragma once

#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "platform/sync/CriticalSection.h"

#include <atomic>
#include <cstring>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <span>
#include <type_traits>

class Cy_Variant;

enum : uint32_t {
    CY_MAP_PROPERTY = 0x11,
    CY_MAP_METHOD = 0x12,
    CY_MAP_STATUS = 0x16,
    CY_MAP_PSEUDO = 0x17,
};

// Property flag bits the object model reads.
enum : uint32_t {
    CY_PROPFLAG_READONLY = 0x40,
    CY_PROPFLAG_EVENT = 0x1000,
    CY_PROPFLAG_ACCESS_1 = 0x10000,
    CY_PROPFLAG_ACCESS_2 = 0x20000,
};

// Argument and result type codes of typed native members.
enum : int32_t {
    CY_ARG_NONE = 0,
    CY_ARG_INT32 = 1,
    CY_ARG_LONG = 2,
    CY_ARG_PSTR = 3,
    CY_ARG_XSTRING = 4,
    CY_ARG_DOUBLE = 5,
    CY_ARG_BOOL = 7,
    CY_ARG_BUFFER = 8,
    CY_ARG_OBJECT = 10,
    CY_ARG_VARIANT = 20,
    CY_ARG_UINT32 = 31,
};

using CY_PROP_GETTER = int32_t (Cy_Object::*)(Cy_Variant& out) const;
using CY_PROP_SETTER = int32_t (Cy_Object::*)(const Cy_Variant& value);
using CY_PROP_NAMED_GETTER = int32_t (Cy_Object::*)(const char* name, Cy_Variant& out) const;
using CY_PROP_NAMED_SETTER = int32_t (Cy_Object::*)(const char* name, const Cy_Variant& value);
using CY_METHOD_HANDLER = int32_t (Cy_Object::*)(const Cy_Variant* args, int argc, Cy_Variant& result);
using CY_METHOD_NAMED_HANDLER = int32_t (Cy_Object::*)(const char* name, const Cy_Variant* args, int argc,
                                                       Cy_Variant& result);
// A typed native member behind a generated thunk: the arguments (already in
// values) in, the result value out (null for a setter).
using CyTypedInvoker = int32_t (*)(Cy_Object* self, Cy_Variant* args, int argc, Cy_Variant* result);

// One handler slot; callKind says which member is in use.
union CY_PROPGETTER_FUNC {
    CY_PROP_GETTER byValue;
    CY_PROP_NAMED_GETTER byName;
    CyTypedInvoker typed;
};

union CY_PROPSETTER_FUNC {
    CY_PROP_SETTER byValue;
    CY_PROP_NAMED_SETTER byName;
    CyTypedInvoker typed;
};

union CY_METHOD_FUNC {
    CY_METHOD_HANDLER byValue;
    CY_METHOD_NAMED_HANDLER byName;
    CyTypedInvoker typed;
};

// The common head of every row.
struct _MAP_OBJITEM_INFO {
    uint32_t kind;
    const char* name;
};

struct _OBJECTPROPINFO {
    int32_t callKind;
    int32_t valueType;
    CY_PROPGETTER_FUNC getter;
    CY_PROPSETTER_FUNC setter;
    int32_t propertyId;
    int32_t reserved7;
    int32_t designFlag;
    uint32_t flags;
    const char* typeName;
    int32_t typeCode;
    // The keyword or unit table of the property's values, or null. A row
    // whose typeName is "Enum" carries a keyword table of the style system
    // (style sheets parse the property's values through it), no other; the
    // row builders of the libraries above see to that.
    const void* valueTable;
    const char* defaultText;
    int32_t reserved14;
    const char* helpText;
    int32_t category;
    // The group as written, for a category the design tools have no number
    // for; null otherwise.
    const char* categoryText;
};

struct _MAP_OBJPROP_INFO {
    _MAP_OBJITEM_INFO item;
    _OBJECTPROPINFO info;
};

struct _CY_FUNC_ARG_INFO {
    int32_t argCount;
    int32_t resultType;
    int32_t argTypes[16];
};

struct _OBJECTMETHODINFO {
    int32_t callKind;
    _CY_FUNC_ARG_INFO argInfo;
    CY_METHOD_FUNC handler;
    int32_t methodTag;
    int32_t methodCount;
    int32_t methodFlag;
    uint32_t accessFlags;
    const char* helpText;
};

struct _MAP_OBJMETHOD_INFO {
    _MAP_OBJITEM_INFO item;
    _OBJECTMETHODINFO info;
};

struct _MAP_OBJSTATUS_INFO {
    _MAP_OBJITEM_INFO item;
    int32_t statusGroup;
    int32_t statusValue;
    int32_t statusFlag;
    const char* statusText;
};

struct _MAP_OBJPSEUDO_INFO {
    _MAP_OBJITEM_INFO item;
    int32_t reserved;
    int32_t pseudoValue;
    int32_t pseudoFlag;
    const char* pseudoText;
};

// No library fills event tables (events are property rows with 0x1000); the
// format is kept sortable and searchable. The words may carry pointers.
struct _MAP_OBJEVENT_INFO {
    _MAP_OBJITEM_INFO item;
    uintptr_t words[3];
};

// A message row, found by message id by the libraries that define tables of
// them; the method description follows the id.
struct _MAP_OBJMESSAGE_INFO {
    _MAP_OBJITEM_INFO item;
    int32_t messageId;
    _OBJECTMETHODINFO info;
};

static_assert(std::is_standard_layout_v<_MAP_OBJPROP_INFO> && std::is_standard_layout_v<_MAP_OBJMETHOD_INFO> &&
                  std::is_standard_layout_v<_MAP_OBJMESSAGE_INFO>,
              "rows convert to their head and back from their description");

// --- from a description back to its row -------------------------------------

inline const _MAP_OBJPROP_INFO* CyPropInfoRow(const _OBJECTPROPINFO* info)
{
    return info ? reinterpret_cast<const _MAP_OBJPROP_INFO*>(reinterpret_cast<const char*>(info) -
                                                             offsetof(_MAP_OBJPROP_INFO, info))
                : nullptr;
}

inline const _MAP_OBJMETHOD_INFO* CyMethodInfoRow(const _OBJECTMETHODINFO* info)
{
    return info ? reinterpret_cast<const _MAP_OBJMETHOD_INFO*>(reinterpret_cast<const char*>(info) -
                                                               offsetof(_MAP_OBJMETHOD_INFO, info))
                : nullptr;
}

// The name of the row a description belongs to (null for no description).
inline const char* CyPropInfoName(const _OBJECTPROPINFO* info)
{
    return info ? CyPropInfoRow(info)->item.name : nullptr;
}

inline const char* CyMethodInfoName(const _OBJECTMETHODINFO* info)
{
    return info ? CyMethodInfoRow(info)->item.name : nullptr;
}

// Whether a description has a getter / setter / handler for its callKind.
bool CyHasGetter(const _OBJECTPROPINFO* info);
bool CyHasSetter(const _OBJECTPROPINFO* info);
bool CyHasHandler(const _OBJECTMETHODINFO* info);

// Name and flags of a property row; false (outputs untouched) for no row.
bool CyPropertyRowNameAndFlags(const _MAP_OBJPROP_INFO* row, const char*& name, uint32_t& flags);

// The first property row of object at or after index from whose flags carry
// none of skipFlags: its index, with its name in name. When no such row is
// left, the row count, or from itself when it already lies past the rows.
// Script loops list an object's properties this way before their variables
// and children.
int CyNextEnumerableProperty(const Cy_Object& object, int from, uint32_t skipFlags, Cy_XString& name);

// --- building rows ----------------------------------------------------------

// A property row of callKind 1: Getter and Setter are members of the owning
// class (a null Setter makes the property read-only by having none). The
// members are template arguments so that rows stay constant data.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO CyPropRow(const char* name, int32_t propertyId, uint32_t flags = 0,
                                      const char* helpText = "", const char* defaultText = "", int32_t category = 8)
{
    _MAP_OBJPROP_INFO row{};
    row.item = {CY_MAP_PROPERTY, name};
    row.info.callKind = 1;
    row.info.getter.byValue = static_cast<CY_PROP_GETTER>(Getter);
    row.info.setter.byValue = static_cast<CY_PROP_SETTER>(Setter);
    row.info.propertyId = propertyId;
    row.info.flags = flags;
    row.info.typeName = "";
    row.info.defaultText = defaultText;
    row.info.helpText = helpText;
    row.info.category = category;
    return row;
}

// A method row of callKind 1; Handler is a member of the owning class.
template <auto Handler>
constexpr _MAP_OBJMETHOD_INFO CyMethodRow(const char* name, const char* helpText, int32_t methodTag = 0,
                                          int32_t methodCount = 0, int32_t methodFlag = 1, uint32_t accessFlags = 0)
{
    _MAP_OBJMETHOD_INFO row{};
    row.item = {CY_MAP_METHOD, name};
    row.info.callKind = 1;
    row.info.handler.byValue = static_cast<CY_METHOD_HANDLER>(Handler);
    row.info.methodTag = methodTag;
    row.info.methodCount = methodCount;
    row.info.methodFlag = methodFlag;
    row.info.accessFlags = accessFlags;
    row.info.helpText = helpText;
    return row;
}

// --- sorted tables ------------------------------------------------------------
// Rows order by name with cy_strcmp (unsigned bytes, null equal to empty).
// The Find functions binary-search a sorted table: the row's index, or -1
// (also for a null table).

void SortObjPropMap(_MAP_OBJPROP_INFO* table, int count);
void SortObjMethodMap(_MAP_OBJMETHOD_INFO* table, int count);
void SortObjEventMap(_MAP_OBJEVENT_INFO* table, int count);
void SortObjStatusMap(_MAP_OBJSTATUS_INFO* table, int count);
void SortObjPseudoMap(_MAP_OBJPSEUDO_INFO* table, int count);

int FindObjPropFuncIdx(const _MAP_OBJPROP_INFO* table, int count, const char* name);
int FindObjMethodFuncIdx(const _MAP_OBJMETHOD_INFO* table, int count, const char* name);
int FindObjEventFuncIdx(const _MAP_OBJEVENT_INFO* table, int count, const char* name);
int FindObjStatusFuncIdx(const _MAP_OBJSTATUS_INFO* table, int count, const char* name);
int FindObjPseudoFuncIdx(const _MAP_OBJPSEUDO_INFO* table, int count, const char* name);

// A class's status table, sorted once on first use: what GetObjStatusMap
// answers. The row of a name in it, or null: what FindObjStatusInfo answers.
template <auto& Rows>
_MAP_OBJSTATUS_INFO* CySortedStatusRows()
{
    static std::once_flag sorted;
    std::call_once(sorted, [] { SortObjStatusMap(Rows, static_cast<int>(std::size(Rows))); });
    return Rows;
}
inline _MAP_OBJSTATUS_INFO* CyFindStatusRow(_MAP_OBJSTATUS_INFO* map, int count, const char* name)
{
    const int index = FindObjStatusFuncIdx(map, count, name);
    return index < 0 ? nullptr : &map[index];
}

// --- the map object ---------------------------------------------------------------

// Row pointers keyed by the row's name.
struct Cy_ObjectMapKey {
    static const char* GetKey(const _MAP_OBJITEM_INFO* row) { return row ? row->name : nullptr; }
    // The name lives in the row, which the caller stores right after.
    static void SetKey(const _MAP_OBJITEM_INFO*&, const char*) {}
    static uint32_t Hash(const char* name) { return CyHashName(name); }
    static bool Equal(const char* a, const char* b) { return a == b || std::strcmp(a ? a : "", b ? b : "") == 0; }
};

class Cy_ObjectMapBase : public Cy_HashArrayT<const _MAP_OBJITEM_INFO*, Cy_ObjectMapKey> {
public:
    // Adds the row under its name: its index, -1 when the name is present
    // (the first row keeps it), -2 when memory runs out.
    [[nodiscard]] int AddRow(const _MAP_OBJITEM_INFO* row);
    // Adds every row of other, in its order, whose name is not present yet;
    // false when memory runs out (the rows added so far stay).
    [[nodiscard]] bool MergeMap(const Cy_ObjectMapBase& other);
    // The row at an insertion index / of a name (exact bytes), or null.
    const _MAP_OBJITEM_INFO* GetRow(int index) const;
    const _MAP_OBJITEM_INFO* FindRow(const char* name) const;
};

// The counted map a class's GetPropertyMapList / GetMethodMapList returns. It
// owns nothing of the rows (static data); destroying it frees its nodes.
class Cy_ObjectMapObject : public Cy_HashArrayObjectT<const _MAP_OBJITEM_INFO*, Cy_ObjectMapBase> {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    // Set once the map holds all its rows and its base's for good; a derived
    // class's map may only be final when its base's map is.
    bool IsFinal() const { return m_final.load(std::memory_order_acquire); }
    void MarkFinal() { m_final.store(true, std::memory_order_release); }

private:
    std::atomic<bool> m_final{false};
};

// Lookups on a map holder (0 / null for an empty holder, an index outside the
// map, or a row of another kind); what the Cy_Object map operations answer.
int CyObjMapCount(const Cy_ObjectMapPtr& map);
_MAP_OBJPROP_INFO* CyObjMapPropAt(const Cy_ObjectMapPtr& map, int index);
_MAP_OBJPROP_INFO* CyObjMapFindProp(const Cy_ObjectMapPtr& map, const char* name);
_MAP_OBJMETHOD_INFO* CyObjMapMethodAt(const Cy_ObjectMapPtr& map, int index);
_MAP_OBJMETHOD_INFO* CyObjMapFindMethod(const Cy_ObjectMapPtr& map, const char* name);

using CyMapListFunc = const Cy_ObjectMapPtr& (*)();

// The holder and lock of one class's map (one for properties, one for
// methods), created on first request through a function-local static, so
// its construction is itself thread-safe; destroyed at process exit.
class Cy_MemberMapSlot {
public:
    Cy_MemberMapSlot();
    ~Cy_MemberMapSlot();
    Cy_MemberMapSlot(const Cy_MemberMapSlot&) = delete;
    Cy_MemberMapSlot& operator=(const Cy_MemberMapSlot&) = delete;

    // The map built from rows and the base's map (base may be null). A final
    // map is answered here, without a call: classes ask for their maps on
    // every member lookup.
    const Cy_ObjectMapPtr& Build(std::span<const _MAP_OBJPROP_INFO> rows, CyMapListFunc base)
    {
        return m_final.load(std::memory_order_acquire) ? m_map : BuildProperties(rows, base);
    }
    const Cy_ObjectMapPtr& Build(std::span<const _MAP_OBJMETHOD_INFO> rows, CyMapListFunc base)
    {
        return m_final.load(std::memory_order_acquire) ? m_map : BuildMethods(rows, base);
    }

private:
    const Cy_ObjectMapPtr& BuildProperties(std::span<const _MAP_OBJPROP_INFO> rows, CyMapListFunc base);
    const Cy_ObjectMapPtr& BuildMethods(std::span<const _MAP_OBJMETHOD_INFO> rows, CyMapListFunc base);
    template <class ROW>
    const Cy_ObjectMapPtr& BuildRows(std::span<const ROW> rows, CyMapListFunc base);

    std::atomic<bool> m_final{false};
    plat::CriticalSection m_section;
    Cy_ObjectMapPtr m_map;
};

// A class may keep its script tables in a specialisation of
// Cy_ScriptTable for itself, which may name the class's private members.
template <class Class>
struct Cy_ScriptTable;

// In a class body: the static map builders and the overrides of the eight
// map operations of Cy_Object.
#define CY_DECLARE_MEMBER_MAPS()                                         \
    template <class>                                                     \
    friend struct ::Cy_ScriptTable;                                      \
                                                                         \
public:                                                                  \
    static const Cy_ObjectMapPtr& GetPropertyMapList();                  \
    static const Cy_ObjectMapPtr& GetMethodMapList();                    \
    int GetObjPropMapCount() const override;                             \
    const Cy_ObjectMapPtr& GetObjPropertyMap() const override;           \
    _MAP_OBJPROP_INFO* GetObjPropInfo(int index) const override;         \
    _MAP_OBJPROP_INFO* FindObjPropInfo(const char* name) const override; \
    int GetObjMethodMapCount() const override;                           \
    const Cy_ObjectMapPtr& GetObjMethodMap() const override;             \
    _MAP_OBJMETHOD_INFO* GetObjMethodInfo(int index) const override;     \
    _MAP_OBJMETHOD_INFO* FindObjMethodInfo(const char* name) const override;

// In a source file: the maps of Class from its tables (arrays of rows, or {}
// for none), merged with Base's maps.
#define CY_IMPLEMENT_MEMBER_MAPS(Class, Base, propRows, methodRows)                                    \
    const Cy_ObjectMapPtr& Class::GetPropertyMapList()                                                 \
    {                                                                                                  \
        static Cy_MemberMapSlot slot;                                                                  \
        return slot.Build(std::span<const _MAP_OBJPROP_INFO>(propRows), &Base::GetPropertyMapList);    \
    }                                                                                                  \
    const Cy_ObjectMapPtr& Class::GetMethodMapList()                                                   \
    {                                                                                                  \
        static Cy_MemberMapSlot slot;                                                                  \
        return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(methodRows), &Base::GetMethodMapList);  \
    }                                                                                                  \
    int Class::GetObjPropMapCount() const { return CyObjMapCount(GetPropertyMapList()); }             \
    const Cy_ObjectMapPtr& Class::GetObjPropertyMap() const { return GetPropertyMapList(); }           \
    _MAP_OBJPROP_INFO* Class::GetObjPropInfo(int index) const                                         \
    {                                                                                                  \
        return CyObjMapPropAt(GetPropertyMapList(), index);                                            \
    }                                                                                                  \
    _MAP_OBJPROP_INFO* Class::FindObjPropInfo(const char* name) const                                 \
    {                                                                                                  \
        return CyObjMapFindProp(GetPropertyMapList(), name);                                           \
    }                                                                                                  \
    int Class::GetObjMethodMapCount() const { return CyObjMapCount(GetMethodMapList()); }             \
    const Cy_ObjectMapPtr& Class::GetObjMethodMap() const { return GetMethodMapList(); }               \
    _MAP_OBJMETHOD_INFO* Class::GetObjMethodInfo(int index) const                                     \
    {                                                                                                  \
        return CyObjMapMethodAt(GetMethodMapList(), index);                                            \
    }                                                                                                  \
    _MAP_OBJMETHOD_INFO* Class::FindObjMethodInfo(const char* name) const                             \
    {                                                                                                  \
        return CyObjMapFindMethod(GetMethodMapList(), name);                                           \
    }
