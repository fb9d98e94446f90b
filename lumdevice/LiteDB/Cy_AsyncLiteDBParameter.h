// Cy_AsyncLiteDBParameter: the script class "LiteDBParameter", one named
// value of a local-database statement's parameter list: its name (from
// the content item) and its value, bound to the SQL's ":name" as data.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_ContentsItem_Interface.h"

#include <cstdint>

class Cy_AsyncLiteDBParameter : public Cy_ContentsItem_Interface {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncLiteDBParameter)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncLiteDBParameter() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    // The list holding the parameter (not counted).
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }

    const Cy_Variant& GetValue() const { return m_value; }
    void SetValue(const Cy_Variant& value) { m_value.SetValue(value.Deref()); }

    int32_t get_value(Cy_Variant& out) const;
    int32_t set_value(const Cy_Variant& value);

private:
    Cy_ClassObjectBasePtr m_classObject;
    Cy_Object* m_parent = nullptr;
    Cy_Variant m_value;
};
