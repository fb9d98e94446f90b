// Cy_AsyncLiteDBParameters: the script class "AsyncLiteDBParameters", the
// named parameters of a local-database statement: an object array of
// LiteDBParameter items that also answers every name as a property.
//
// Reading a name gives the value of the first parameter of that name
// (exact case), NULL with -1 when there is none; writing a name sets that
// parameter's value, appending a new parameter the first time; the name
// "id" is the object's own and is never a parameter. The list's own
// members ("length", get_item, ...) come first.
#pragma once

#include "lumdevice/LiteDB/Cy_AsyncLiteDBParameter.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_AsyncLiteDBParameters : public Cy_ObjectArrayObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncLiteDBParameters)
    CY_DECLARE_MEMBER_MAPS()
public:
    using ElementType = Cy_AsyncLiteDBParameter;

    Cy_AsyncLiteDBParameters() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    // The first parameter named name (exact case), or null.
    Cy_AsyncLiteDBParameter* Find(const char* name) const;
    // A list of new parameters with the same names and values, for a
    // request to bind while this one goes on changing.
    Cy_ObjectPtrT<Cy_AsyncLiteDBParameters> Copy() const;

    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;

private:
    Cy_ClassObjectBasePtr m_classObject;
};
