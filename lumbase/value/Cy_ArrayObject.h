// The array objects: those of counted objects, untyped pointers, integers
// and named items declared here with their handles and static null
// elements, and (through the headers included) the value, variable and
// string arrays, so that this one header reaches every array class.
//
// The two object arrays (Cy_ObjectArrayObject, Cy_ObjectHashArrayObject) are
// script-visible: they publish "length" and the methods get_item, set_item,
// clear, add, insert, delete and descendant. Owning rules for both:
//
//   1. Storing an object takes a reference; removing, replacing or clearing
//      releases it.
//   2. OnDestroy tells every element it is being torn down (its OnDestroy,
//      then SetParentObject(nullptr)) and then releases them all.
#pragma once

#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>

// --- counted objects ---------------------------------------------------------------

class Cy_ObjectArrayObject : public Cy_ArrayObjectT<Cy_ObjectPtr, Cy_ObjectPtrArrayT<Cy_Object>> {
    CY_DECLARE_ARRAY_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // Another object array: this one releases everything and then holds the
    // other's objects (referenced again).
    void FromObject(const Cy_Object* other) override;
    // Elements' texts joined by ","; null elements add nothing.
    int ConvToString(Cy_XString& out) const override;
    int ConvToLocaleString(Cy_XString& out, const char* locale) const override;
    // Positions named by decimal text; an empty name for a null element.
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;

    int32_t method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t method_set_item(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t method_clear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_add(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insert(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_delete(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_descendant(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;
};

struct Cy_NamedObject {
    Cy_XString name;
    Cy_ObjectPtr object;
};

class Cy_ObjectHashArrayBase : public Cy_HashArrayT<Cy_NamedObject> {
public:
    Cy_Object* GetObjectAt(int index) const { return GetAt(index).object.Get(); }
    Cy_Object* LookupObject(const char* name) const;
    // Adds object under a new name: its index, -1 when the name is present
    // (nothing changes), -2 when memory runs out.
    [[nodiscard]] int Add(const char* name, Cy_Object* object);
    // The item of name (appended when absent) takes object; its index, or -2.
    [[nodiscard]] int SetAt(const char* name, Cy_Object* object);
    // Stores object under name at an existing index, renaming the item when
    // the name differs; 0 for an index outside the array or an empty name,
    // else 1. Whether name is present elsewhere is not tested.
    int SetAt(int index, const char* name, Cy_Object* object);
    // The index of object: under its own name when it is filed there, else
    // the first item holding it; -1 when absent or null.
    int IndexOfObject(const Cy_Object* object) const;
};

// Named objects; its type name is the root's ("ArrayBase").
class Cy_ObjectHashArrayObject : public Cy_HashArrayObjectT<Cy_NamedObject, Cy_ObjectHashArrayBase> {
    CY_DECLARE_MEMBER_MAPS()
public:
    void FromObject(const Cy_Object* other) override;
    int ConvToString(Cy_XString& out) const override;
    int ConvToLocaleString(Cy_XString& out, const char* locale) const override;
    // Positions named by their item's name.
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;

    int32_t method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t method_set_item(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t method_clear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_add(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_delete(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_descendant(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;
};

class Cy_ObjectArray : public Cy_ArrayHandleT<Cy_ObjectArrayObject> {
public:
    using Cy_ArrayHandleT::Cy_ArrayHandleT;
    using Cy_ArrayHandleT::operator=;
    Cy_ObjectArray() = default;

    [[nodiscard]] int Add(Cy_Object* object)
    {
        Cy_ObjectArrayObject* array = Create();
        return array ? array->Add(Cy_ObjectPtr(object)) : -1;
    }
    Cy_Object* GetAt(int index) const { return Get() ? Get()->GetObjectAt(index) : nullptr; }
};

class Cy_ObjectHashArray : public Cy_ArrayHandleT<Cy_ObjectHashArrayObject> {
public:
    using Cy_ArrayHandleT::Cy_ArrayHandleT;
    using Cy_ArrayHandleT::operator=;
    Cy_ObjectHashArray() = default;

    [[nodiscard]] int SetAt(const char* name, Cy_Object* object)
    {
        Cy_ObjectHashArrayObject* array = Create();
        return array ? array->SetAt(name, object) : -2;
    }
    Cy_Object* Lookup(const char* name) const { return Get() ? Get()->LookupObject(name) : nullptr; }
    Cy_Object* GetAt(int index) const { return Get() ? Get()->GetObjectAt(index) : nullptr; }
    int IndexOf(const char* name) const { return Get() ? Get()->IndexOf(name) : -1; }
    int IndexOfObject(const Cy_Object* object) const { return Get() ? Get()->IndexOfObject(object) : -1; }
    int Remove(const char* name) { return Get() ? Get()->Remove(name) : 0; }
};

// Class objects of a library, held counted.
class Cy_ClassObjectBaseArrayObject : public Cy_ArrayObjectT<Cy_ObjectPtr, Cy_ObjectPtrArrayT<Cy_Object>> {
    CY_DECLARE_ARRAY_TYPE()
};

// --- untyped pointers --------------------------------------------------------------

// Raw pointers; their owner frees what they point to.
class Cy_PVOIDArrayObject : public Cy_ArrayObjectT<void*> {
    CY_DECLARE_ARRAY_TYPE()
};

class Cy_PVOIDArray : public Cy_ArrayHandleT<Cy_PVOIDArrayObject> {
public:
    using Cy_ArrayHandleT::Cy_ArrayHandleT;
    using Cy_ArrayHandleT::operator=;
    Cy_PVOIDArray() = default;

    [[nodiscard]] int Add(void* pointer)
    {
        Cy_PVOIDArrayObject* array = Create();
        return array ? array->Add(pointer) : -1;
    }
    void* GetAt(int index) const { return Get() ? Get()->GetAt(index) : nullptr; }
    int RemoveAt(int index, int n = 1) { return Get() ? Get()->RemoveAt(index, n) : 0; }
    void RemoveAll()
    {
        if (Get())
            Get()->RemoveAll();
    }
};

// --- integers ------------------------------------------------------------------------

// An ordered list of non-negative indexes kept in step with the positions of
// another list; -1 marks an entry deleted during a bulk operation. Entries
// compare as signed 32-bit integers; additions wrap.
class Cy_IntArrayBase : public Cy_ArrayT<int32_t> {
public:
    // Drops every negative entry, keeping order; the new count.
    int RemoveDeletedValues();
    // Drops every entry e with low <= e < high; how many were dropped.
    int DeleteAllValues(int32_t low, int32_t high);
    // 1 when some entry is >= value, else 0.
    int CheckAllValues(int32_t value) const;
    // from <= 0: adds delta to every entry, returns the count; otherwise adds
    // it to every entry >= from and returns how many changed.
    int ChangeAllValues(int32_t from, int32_t delta);
    // Drops entries in [start, start + n) and lowers those >= start + n by n;
    // dropped plus lowered.
    int DeleteAndChangeAllValues(int32_t start, int32_t n);
    // Inserts value before the first entry >= value (or at the end) and adds
    // delta to every entry after it; the insertion position, -1 for a
    // negative value or when memory runs out.
    [[nodiscard]] int InsertAndChangeAllValues(int32_t value, int32_t delta);
    // Size n holding 0, 1, ..., n - 1: 1, or 0 (nothing changed) for a
    // negative n or when memory runs out.
    [[nodiscard]] int Reset(int n);
};

class Cy_IntArrayObject : public Cy_ArrayObjectT<int32_t, Cy_IntArrayBase> {
    CY_DECLARE_ARRAY_TYPE()
};

// --- named items ---------------------------------------------------------------------
// The value words are given meaning by the libraries that keep these lists.

struct Cy_NamedItem {
    Cy_XString name;
    void* data;
    static const Cy_NamedItem _CyNullNamedItem;
};

struct Cy_NamedRefItem {
    Cy_XString name;
    int32_t value;
    int32_t extra;
    static const Cy_NamedRefItem _CyNullNamedRefItem;
};

// Found by name regardless of ASCII case.
struct Cy_NoCaseNamedRefItem {
    Cy_XString name;
    int32_t value;
    int32_t extra;
    static const Cy_NoCaseNamedRefItem _CyNullNoCaseNamedRefItem;
};

struct Cy_NamedFloatRefItem {
    Cy_XString name;
    int32_t value;
    double values[4];
    static const Cy_NamedFloatRefItem _CyNullNamedFloatRefItem;
};

struct Cy_PriorRefItem {
    int32_t prior;
    int32_t value;
    int32_t extra;
    static const Cy_PriorRefItem _CyNullPriorRefItem;
};

template <>
struct Cy_TraitT<Cy_NamedItem> {
    static const Cy_NamedItem& Null() { return Cy_NamedItem::_CyNullNamedItem; }
};
template <>
struct Cy_TraitT<Cy_NamedRefItem> {
    static const Cy_NamedRefItem& Null() { return Cy_NamedRefItem::_CyNullNamedRefItem; }
};
template <>
struct Cy_TraitT<Cy_NoCaseNamedRefItem> {
    static const Cy_NoCaseNamedRefItem& Null() { return Cy_NoCaseNamedRefItem::_CyNullNoCaseNamedRefItem; }
};
template <>
struct Cy_TraitT<Cy_NamedFloatRefItem> {
    static const Cy_NamedFloatRefItem& Null() { return Cy_NamedFloatRefItem::_CyNullNamedFloatRefItem; }
};
template <>
struct Cy_TraitT<Cy_PriorRefItem> {
    static const Cy_PriorRefItem& Null() { return Cy_PriorRefItem::_CyNullPriorRefItem; }
};

// A plain array of named items searched front to back by name.
template <class ITEM, class KEY = Cy_NameKeyT<ITEM>>
class Cy_NamedArrayT : public Cy_ArrayT<ITEM> {
public:
    int IndexOf(const char* name, int start = 0) const
    {
        for (int i = start < 0 ? 0 : start; i < this->m_nCount; ++i)
            if (KEY::Equal(KEY::GetKey(this->m_pItems[i]), name))
                return i;
        return -1;
    }
    ITEM* Lookup(const char* name)
    {
        const int index = IndexOf(name);
        return index >= 0 ? this->m_pItems + index : nullptr;
    }
};

class Cy_NamedItemArrayObject : public Cy_ArrayObjectT<Cy_NamedItem, Cy_NamedArrayT<Cy_NamedItem>> {
    CY_DECLARE_ARRAY_TYPE()
};

class Cy_NamedRefItemArrayObject : public Cy_ArrayObjectT<Cy_NamedRefItem, Cy_NamedArrayT<Cy_NamedRefItem>> {
    CY_DECLARE_ARRAY_TYPE()
};

// Shares its type name, and so its type code, with Cy_NamedRefItemArrayObject.
class Cy_NamedFloatRefItemArrayObject
    : public Cy_ArrayObjectT<Cy_NamedFloatRefItem, Cy_NamedArrayT<Cy_NamedFloatRefItem>> {
    CY_DECLARE_ARRAY_TYPE()
};

class Cy_NoCaseNamedRefItemArrayObject
    : public Cy_ArrayObjectT<Cy_NoCaseNamedRefItem,
                             Cy_NamedArrayT<Cy_NoCaseNamedRefItem, Cy_NoCaseNameKeyT<Cy_NoCaseNamedRefItem>>> {
    CY_DECLARE_ARRAY_TYPE()
};

class Cy_PriorRefItemArrayObject : public Cy_ArrayObjectT<Cy_PriorRefItem> {
    CY_DECLARE_ARRAY_TYPE()
};

class Cy_NamedRefItemHashArrayObject : public Cy_HashArrayObjectT<Cy_NamedRefItem> {
    CY_DECLARE_ARRAY_TYPE()
};

// Shares its type name with Cy_NamedRefItemHashArrayObject.
class Cy_NamedFloatRefItemHashArrayObject : public Cy_HashArrayObjectT<Cy_NamedFloatRefItem> {
    CY_DECLARE_ARRAY_TYPE()
};

class Cy_NoCaseNamedRefItemHashArrayObject
    : public Cy_HashArrayObjectT<Cy_NoCaseNamedRefItem,
                                 Cy_HashArrayT<Cy_NoCaseNamedRefItem, Cy_NoCaseNameKeyT<Cy_NoCaseNamedRefItem>>> {
    CY_DECLARE_ARRAY_TYPE()
};
