// The counted script-object wrappers of the containers: the array object
// root every script array derives from (Cy_ArrayObject), the counted holders
// of one array (Cy_ArrayObjectT, Cy_HashArrayObjectT), the handle that
// creates its object on first use (Cy_ArrayHandleT) and arrays of counted
// objects (Cy_ObjectPtrArrayT).
#pragma once

#include "lumbase/core/Cy_Array.h"
#include "lumbase/core/Cy_CString.h"
#include "lumbase/object/Cy_Object.h"

#include <cstdint>

class Cy_Variant;

// An array of counted objects, found by identity or by name.
template <class T>
class Cy_ObjectPtrArrayT : public Cy_ArrayT<Cy_ObjectPtrT<T>> {
public:
    T* GetObjectAt(int index) const { return this->GetAt(index).Get(); }

    int IndexOfObject(const T* object, int start = 0) const
    {
        for (int i = start < 0 ? 0 : start; i < this->m_nCount; ++i)
            if (this->m_pItems[i].Get() == object)
                return i;
        return -1;
    }

    // The first non-null element from start whose GetName equals name.
    int IndexOfName(const char* name, int start = 0) const
    {
        for (int i = start < 0 ? 0 : start; i < this->m_nCount; ++i) {
            const T* object = this->m_pItems[i].Get();
            if (object && cy_strcmp(object->GetName(), name) == 0)
                return i;
        }
        return -1;
    }
};

// The script-object face of every array: its count and its positions as the
// names a script's for-in loop walks.
class Cy_ArrayObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    // Positions 0 to count - 1, named by their decimal text.
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;

    virtual int IsArrayObject() const;
    // Script indexers; the arrays that publish "get_item" and "set_item"
    // override them (-2: not served).
    virtual int32_t method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int32_t method_set_item(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int GetCount() const;

    // Getter of the read-only "length" property the script arrays publish.
    int32_t get_length(Cy_Variant& out) const;
};

using Cy_ArrayObjectPtr = Cy_ObjectPtrT<Cy_ArrayObject>;

// Type identity plus the script-facing name for the array classes.
#define CY_DECLARE_ARRAY_TYPE() \
    CY_DECLARE_TYPE()           \
    const char* GetTypeName() const override;

#define CY_IMPLEMENT_ARRAY_TYPE(Class, name)          \
    CY_IMPLEMENT_TYPE(Class, Cy_ArrayObject, name)    \
    const char* Class::GetTypeName() const { return _TypeName(); }

// The same for classes that share one name object, and so one type code.
#define CY_IMPLEMENT_ARRAY_TYPE_SHARED(Class, nameObject)         \
    CY_IMPLEMENT_TYPE_WITH(Class, Cy_ArrayObject, nameObject)     \
    const char* Class::GetTypeName() const { return _TypeName(); }

// A counted object holding one array. BASE is the array class (Cy_ArrayT or a
// trait class deriving from it, such as Cy_XStrArrayBase).
template <class T, class BASE = Cy_ArrayT<T>>
class Cy_ArrayObjectT : public BASE, public Cy_ArrayObject {
public:
    using BASE::GetSize;
    using Cy_ArrayObject::GetSize;
    int GetCount() const override { return BASE::GetCount(); }
};

// A counted object holding one name-hashed array.
template <class ITEM, class BASE = Cy_HashArrayT<ITEM>>
class Cy_HashArrayObjectT : public BASE, public Cy_ArrayObject {
public:
    using BASE::GetSize;
    using Cy_ArrayObject::GetSize;
    int GetCount() const override { return BASE::GetCount(); }
};

// A counted handle on an array object that creates the object on first use;
// a handle without an object reads as an empty list, copies share the object.
template <class OBJ>
class Cy_ArrayHandleT : public Cy_ObjectPtrT<OBJ> {
public:
    using Cy_ObjectPtrT<OBJ>::Cy_ObjectPtrT;
    using Cy_ObjectPtrT<OBJ>::operator=;
    Cy_ArrayHandleT() = default;

    // The held object, created (count 1) when there is none; null only when
    // memory runs out.
    OBJ* Create()
    {
        if (!this->Get())
            if (OBJ* object = new OBJ)
                *this = Cy_ObjectPtrT<OBJ>::Fresh(object);
        return this->Get();
    }

    int GetSize() const { return this->Get() ? this->Get()->GetCount() : 0; }
    int GetCount() const { return GetSize(); }

    // Tears the held object down (OnDestroy, then no parent); the handle
    // keeps its reference until it is released.
    void OnDestroy()
    {
        if (OBJ* object = this->Get()) {
            object->Destroy();
            object->SetParentObject(nullptr);
        }
    }
};
